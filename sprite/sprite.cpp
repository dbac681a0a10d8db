// Loading, freeing and drawing sprite frames.
#include <qel/sprite.h>

#include <stdlib.h>

#include "sprite_file.h"

namespace {

// Paints decoded pixels into a frame surface.
struct SurfacePaint {
    SDL_Surface* s;
    int y;
    void operator()(int x, Uint8 r, Uint8 g, Uint8 b) const { QEL_SetPixel(s, x, y, r, g, b); }
};

// Builds the colour-keyed surface of one checked frame in the given format.
SDL_Surface* MakeFrameSurface(const qel_sprite::FrameData& f, SDL_PixelFormat* format)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SRCCOLORKEY | SDL_SRCALPHA, f.w, f.h,
                                          format->BitsPerPixel, format->Rmask, format->Gmask,
                                          format->Bmask, format->Amask);
    if (!s)
        return 0;
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(format, 255, 0, 255));
    // An 8-bit frame takes the format's colours before any pixel is mapped.
    if (format->BitsPerPixel == 8 && format->palette && s->format->palette) {
        int n = format->palette->ncolors;
        if (n > s->format->palette->ncolors)
            n = s->format->palette->ncolors;
        SDL_SetColors(s, format->palette->colors, 0, n);
    }
    for (int y = 0; y < f.h; ++y) {
        SurfacePaint paint = {s, y};
        qel_sprite::WalkRow(f.RowWords(y), f.RowCount(y), f.w, paint);
    }
    return s;
}

void FreeTable(QEL_SpriteFrame* table, Uint32 n)
{
    for (Uint32 i = 0; i < n; ++i)
        SDL_FreeSurface(table[i].surface);
    free(table);
}

// Sets the alpha bits of every pixel of a frame with an alpha channel: a for
// its colours, keyA for its key pixels.
void SetAlphaBits(SDL_Surface* s, Uint8 a, Uint8 keyA)
{
    SDL_PixelFormat* f = s->format;
    const Uint32 key = f->colorkey & ~f->Amask;
    const Uint32 on = ((Uint32)(a >> f->Aloss) << f->Ashift) & f->Amask;
    const Uint32 keyOn = ((Uint32)(keyA >> f->Aloss) << f->Ashift) & f->Amask;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = qel_pixel::Address(s, x, y);
            Uint32 v = qel_pixel::Load(p, f) & ~f->Amask;
            qel_pixel::Store(p, f, v | (v == key ? keyOn : on));
        }
}

// Per-surface alpha setting and blit shared by the three display operations.
// SDL ignores both the per-surface alpha and the colour key of a surface with
// an alpha channel, so for such frames the translucency goes into the pixels'
// alpha (0 on key pixels), and the next opaque draw makes them opaque again.
bool Blit(QEL_Sprite* sprite, SDL_Surface* dst, short x, short y, unsigned int frame,
          SDL_Rect* src, Uint32 alphaFlag, Uint8 alpha)
{
    if (frame >= sprite->count)
        return false;
    QEL_SpriteFrame& f = sprite->frames[frame];
    SDL_Rect to;
    // Computed in 16 bits, as signed 16-bit positions.
    to.x = (Sint16)(Uint16)(x - f.hotX);
    to.y = (Sint16)(Uint16)(y - f.hotY);
    to.w = src ? src->w : (Uint16)f.surface->w;
    to.h = src ? src->h : (Uint16)f.surface->h;
    if (f.surface->format->Amask) {
        if (alphaFlag) {
            SetAlphaBits(f.surface, alpha, 0);
            alpha = SDL_ALPHA_OPAQUE;
        } else if (f.surface->flags & SDL_SRCALPHA) {
            SetAlphaBits(f.surface, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE);
        }
    }
    SDL_SetAlpha(f.surface, alphaFlag, alpha);
    return SDL_BlitSurface(f.surface, src, dst, &to) == 0;
}

} // namespace

bool QEL_Sprite::Load(const char* filename, SDL_PixelFormat* format)
{
    if (!filename || !format)
        return false;
    qel_sprite::Reader reader;
    if (reader.Open(filename) != qel_sprite::kOk)
        return false;
    const Uint32 n = reader.Count();
    QEL_SpriteFrame* table = 0;
    if (n) {
        table = (QEL_SpriteFrame*)calloc(n, sizeof *table);
        if (!table)
            return false;
    }
    for (Uint32 i = 0; i < n; ++i) {
        qel_sprite::FrameData data;
        SDL_Surface* s = 0;
        if (reader.Next(&data) != qel_sprite::kOk || !(s = MakeFrameSurface(data, format))) {
            FreeTable(table, i);
            return false;
        }
        table[i].info = (unsigned short)data.info;
        table[i].hotX = (unsigned short)data.hotX;
        table[i].hotY = (unsigned short)data.hotY;
        table[i].surface = s;
    }
    frames = table;
    count = n;
    return true;
}

void QEL_Sprite::FreeFrames()
{
    // A sprite with no frames frees nothing: its table, if a caller set
    // one, is not ours.
    if (count)
        FreeTable(frames, count);
    frames = 0;
    count = 0;
}

bool QEL_Sprite::Display(SDL_Surface* dst, short x, short y, unsigned int frame)
{
    return Blit(this, dst, x, y, frame, 0, 0, 0);
}

bool QEL_Sprite::DisplayClipped(SDL_Surface* dst, short x, short y, unsigned short w,
                                unsigned short h, unsigned int frame)
{
    SDL_Rect src = {0, 0, w, h};
    return Blit(this, dst, x, y, frame, &src, 0, 0);
}

bool QEL_Sprite::DisplayAlpha(SDL_Surface* dst, short x, short y, unsigned int frame,
                              unsigned char alpha)
{
    return Blit(this, dst, x, y, frame, 0, SDL_SRCALPHA, alpha);
}
