/// \file
/// qel drawing primitives.
///
/// ~~~
///   [SECTION] Colours
///     QEL_RGBA, QEL_RGB ............ the colour value passed everywhere
///   [SECTION] Pixels
///     QEL_SetPixel, QEL_GetPixel,
///     QEL_SetPixelAlpha ............ single pixels (inline)
///   [SECTION] Lines and rectangles
///     QEL_HorzLine, QEL_VertLine,
///     QEL_Line, QEL_Rect,
///     QEL_FillRect, QEL_FillRectAlpha  lines and rectangles
///   [SECTION] Shades
///     QEL_HorzLineShade,
///     QEL_VertLineShade,
///     QEL_RectShade ................ two-colour spans and bevel frames
///   [SECTION] Region saver
///     QEL_RegionSaver .............. save and restore a rectangle of a surface
///   [SECTION] Double-size blit
///     QEL_DoubleSizeBlit ........... double-size blit with interpolation
///   [SECTION] Random
///     QEL_Random ................... always 0
/// ~~~
///
/// Primitives never lock a surface: pass software surfaces or lock them first.
/// Primitives that write pixels themselves clip against the surface's full size;
/// those that go through SDL clip against its clipping rectangle.
#ifndef QEL_GFX_H
#define QEL_GFX_H

#include <SDL/SDL.h>
#include <string.h>

// ---------------------------------------------------------------------------
// [SECTION] Colours
// ---------------------------------------------------------------------------

/// A colour. `a` is a translucency: the weight the old pixel keeps when the
/// colour is blended over it (0 paints the colour, 255 keeps the old pixel).
struct QEL_RGBA {
    /// Red, green, blue and the translucency. @{
    unsigned char r, g, b, a;
    /// @}
};

/// Builds a colour from its four bytes, unchanged.
inline QEL_RGBA QEL_RGB(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 0)
{
    QEL_RGBA c;
    c.r = r;
    c.g = g;
    c.b = b;
    c.a = a;
    return c;
}

// ---------------------------------------------------------------------------
// [SECTION] Pixels
// ---------------------------------------------------------------------------

/// The one place that knows how a pixel value is laid out for 1, 2, 3 and 4
/// bytes per pixel. Every primitive stores and loads pixels through it.
namespace qel_pixel {

/// Address of pixel (x, y); no bounds test.
inline Uint8* Address(SDL_Surface* s, int x, int y)
{
    return (Uint8*)s->pixels + y * (int)s->pitch + x * s->format->BytesPerPixel;
}

/// True when (x, y) lies on the surface (the whole surface, not its clip rectangle).
inline bool Inside(SDL_Surface* s, int x, int y)
{
    return x >= 0 && x < s->w && y >= 0 && y < s->h;
}

/// True for the pixel sizes the library can read and write.
inline bool Supported(const SDL_PixelFormat* f)
{
    return f->BytesPerPixel >= 1 && f->BytesPerPixel <= 4;
}

/// Where byte k (bits 8k to 8k + 7) of a 3-byte pixel value lies in memory.
/// SDL keeps 3-byte pixels in the machine's byte order, as it does 2- and
/// 4-byte ones: least significant byte first on little-endian machines, last
/// on big-endian ones.
inline int Offset3(int k)
{
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    return 2 - k;
#else
    return k;
#endif
}

/// Stores a mapped pixel value. For 3 bytes each component byte goes to the
/// offset of the value byte its shift names, so every 24-bit layout works.
inline void Store(Uint8* p, const SDL_PixelFormat* f, Uint32 value)
{
    switch (f->BytesPerPixel) {
    case 1:
        *p = (Uint8)value;
        break;
    case 2: {
        Uint16 v = (Uint16)value;
        memcpy(p, &v, 2);
        break;
    }
    case 3:
        p[Offset3(f->Rshift >> 3)] = (Uint8)(value >> f->Rshift);
        p[Offset3(f->Gshift >> 3)] = (Uint8)(value >> f->Gshift);
        p[Offset3(f->Bshift >> 3)] = (Uint8)(value >> f->Bshift);
        break;
    case 4:
        memcpy(p, &value, 4);
        break;
    default:
        break;
    }
}

/// Loads a pixel value; reads exactly the pixel's own bytes.
inline Uint32 Load(const Uint8* p, const SDL_PixelFormat* f)
{
    switch (f->BytesPerPixel) {
    case 1:
        return *p;
    case 2: {
        Uint16 v;
        memcpy(&v, p, 2);
        return v;
    }
    case 3:
        return (Uint32)p[Offset3(0)] | ((Uint32)p[Offset3(1)] << 8) |
               ((Uint32)p[Offset3(2)] << 16);
    case 4: {
        Uint32 v;
        memcpy(&v, p, 4);
        return v;
    }
    default:
        return 0;
    }
}

/// Stores an RGB colour: through SDL_MapRGB, except for 3 bytes per pixel
/// where the component bytes are written directly where their shifts put them.
inline void StoreRGB(Uint8* p, SDL_PixelFormat* f, Uint8 r, Uint8 g, Uint8 b)
{
    if (f->BytesPerPixel == 3) {
        p[Offset3(f->Rshift >> 3)] = r;
        p[Offset3(f->Gshift >> 3)] = g;
        p[Offset3(f->Bshift >> 3)] = b;
    } else {
        Store(p, f, SDL_MapRGB(f, r, g, b));
    }
}

/// Reads the colour of the pixel at p (the palette entry for 8 bits).
inline void LoadRGB(const Uint8* p, SDL_PixelFormat* f, Uint8* r, Uint8* g, Uint8* b)
{
    SDL_GetRGB(Load(p, f), f, r, g, b);
}

/// The blend shared by every translucent primitive: divide by 256 with a
/// shift (not by 255), so a blended component never exceeds 254.
inline Uint8 Blend(Uint8 colour, Uint8 old, Uint8 a)
{
    return (Uint8)((colour * (255 - a) + old * a) >> 8);
}

} // namespace qel_pixel

/// Writes the opaque colour (r, g, b) at (x, y); outside the surface, or on a
/// surface of another pixel size than 1 to 4 bytes, it does nothing.
inline void QEL_SetPixel(SDL_Surface* s, short x, short y, unsigned char r, unsigned char g,
                         unsigned char b)
{
    if (!qel_pixel::Inside(s, x, y) || !qel_pixel::Supported(s->format))
        return;
    qel_pixel::Store(qel_pixel::Address(s, x, y), s->format, SDL_MapRGB(s->format, r, g, b));
}

/// Reads the colour at (x, y) into *r, *g, *b; outside the surface, or on an
/// unsupported pixel size, the outputs are left untouched.
inline void QEL_GetPixel(SDL_Surface* s, short x, short y, unsigned char* r, unsigned char* g,
                         unsigned char* b)
{
    if (!qel_pixel::Inside(s, x, y) || !qel_pixel::Supported(s->format))
        return;
    qel_pixel::LoadRGB(qel_pixel::Address(s, x, y), s->format, r, g, b);
}

/// Blends (r, g, b) over the pixel at (x, y) with translucency a
/// (0 paints the colour, 255 keeps the old pixel).
inline void QEL_SetPixelAlpha(SDL_Surface* s, short x, short y, unsigned char r, unsigned char g,
                              unsigned char b, unsigned char a)
{
    if (!qel_pixel::Inside(s, x, y) || !qel_pixel::Supported(s->format))
        return;
    Uint8* p = qel_pixel::Address(s, x, y);
    Uint8 or_, og, ob;
    qel_pixel::LoadRGB(p, s->format, &or_, &og, &ob);
    qel_pixel::StoreRGB(p, s->format, qel_pixel::Blend(r, or_, a), qel_pixel::Blend(g, og, a),
                        qel_pixel::Blend(b, ob, a));
}

// ---------------------------------------------------------------------------
// [SECTION] Lines and rectangles
// ---------------------------------------------------------------------------

/// Span of row y from column x: len >= 0 covers x .. x+len-1, len < 0 covers
/// x+len .. x-1. Clipped to the surface.
void QEL_HorzLine(SDL_Surface* s, short x, short y, short len, QEL_RGBA c);
/// Span of column x from row y, with the same length convention.
void QEL_VertLine(SDL_Surface* s, short x, short y, short len, QEL_RGBA c);
/// Anti-aliased line from (x1, y1) to (x2, y2), both end points included;
/// c.a is ignored. A purely horizontal or vertical line is drawn as a span
/// (without the end point with the larger coordinate). Clipped to the surface.
void QEL_Line(SDL_Surface* s, int x1, int y1, int x2, int y2, QEL_RGBA c);
/// One-pixel outline of the rectangle x .. x+w-1, y .. y+h-1, drawn as four
/// spans (so w or h = 0 still draws the vertical or horizontal edges).
void QEL_Rect(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c);
/// Opaque fill through SDL_FillRect (clipped to the clipping rectangle);
/// w or h <= 0 draws nothing.
void QEL_FillRect(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c);
/// Translucent fill, blended pixel by pixel with translucency c.a; clipped to
/// the whole surface.
void QEL_FillRectAlpha(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c);

// ---------------------------------------------------------------------------
// [SECTION] Shades
// ---------------------------------------------------------------------------

/// Span of row y shading from c1 at its left end towards c2 at its right end
/// (spans as for QEL_HorzLine; the gradient covers the visible part only).
void QEL_HorzLineShade(SDL_Surface* s, short x, short y, short len, QEL_RGBA c1, QEL_RGBA c2);
/// Span of column x shading from c1 at its top towards c2 at its bottom.
void QEL_VertLineShade(SDL_Surface* s, short x, short y, short len, QEL_RGBA c1, QEL_RGBA c2);
/// Bevel frame: top and left edges shade c1 -> c2, bottom and right c2 -> c3.
void QEL_RectShade(SDL_Surface* s, int x, int y, int w, int h, QEL_RGBA c1, QEL_RGBA c2,
                   QEL_RGBA c3);

// ---------------------------------------------------------------------------
// [SECTION] Region saver
// ---------------------------------------------------------------------------

/// A rectangle of a surface and a private copy of the pixels under it. The
/// copy is exact: same pixel bytes, and for 8 bits the source's palette.
class QEL_RegionSaver {
public:
    SDL_Rect rect;         ///< the saved area; after a restore, the rectangle SDL clipped
    SDL_Surface* saved;    ///< the private copy, owned; null until the first save
    SDL_Rect savedRect;    ///< the area as it was saved, so every restore lands there

    QEL_RegionSaver() : saved(0)
    {
        rect.x = rect.y = 0;
        rect.w = rect.h = 0;
        savedRect = rect;
    }
    ~QEL_RegionSaver()
    {
        if (saved)
            SDL_FreeSurface(saved);
    }

    /// Copies the rectangle (x, y, w, h) of src, replacing any earlier copy; the
    /// part outside src is not taken. False, with nothing saved, for a null src,
    /// w or h <= 0, or when the copy cannot be made.
    bool SaveRegion(SDL_Surface* src, int x, int y, int w, int h);
    /// Blits the saved copy back where it was taken from (clipped by dst's
    /// clipping rectangle), as often as wanted; false when nothing is saved,
    /// dst is null or the blit failed.
    bool RestaurRegion(SDL_Surface* dst);

private:
    QEL_RegionSaver(const QEL_RegionSaver&);
    QEL_RegionSaver& operator=(const QEL_RegionSaver&);
};

// ---------------------------------------------------------------------------
// [SECTION] Double-size blit
// ---------------------------------------------------------------------------

/// Draws src at twice its size with its top-left corner at (x, y) of dst, with
/// interpolated in-between pixels; near-magenta source pixels show dst through.
/// Draws nothing unless the doubled image fits wholly inside dst.
void QEL_DoubleSizeBlit(SDL_Surface* src, SDL_Surface* dst, int x, int y);

// ---------------------------------------------------------------------------
// [SECTION] Random
// ---------------------------------------------------------------------------

/// Always returns 0.
int QEL_Random();

#endif
