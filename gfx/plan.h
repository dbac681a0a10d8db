// Layout plans: the private half of the pixel layer in <qel/gfx.h>.
//
// A plan is worked out once per call from a surface's format and lets a
// primitive compute, for a whole span or rectangle, exactly what SDL_GetRGB
// and SDL_MapRGB would give for each pixel, without calling SDL per pixel.
//
//   MapDirect ........ SDL_MapRGB of a format without palette, from its fields
//   PixelBytes ....... the bytes qel_pixel::Store writes for one value
//   ByteCodec ........ 3 and 4 bytes per pixel with each component a whole byte
//   FieldCodec<T> .... 2 and 4 bytes per pixel with components of up to 8 bits,
//                      expanded through small tables taken from SDL_GetRGB
//   DirectCodec ...... 2 and 4 bytes per pixel: SDL_GetRGB, then MapDirect
//   Replication ...... 2 bytes per pixel with fields of 4 to 8 bits, when
//                      SDL_GetRGB widens them by repeating their top bits:
//                      the widening computed, with no table and no SDL call
//   Scaling .......... the same, when SDL_GetRGB scales them by 255 / max
//                      (sdl12-compat)
//   WidenedCodec ..... those formats read with their widening computed
//
// Palette formats have no plan: SDL_MapRGB searches the palette, and the
// primitives keep calling it pixel by pixel there.
#ifndef QEL_GFX_PLAN_H
#define QEL_GFX_PLAN_H

#include <qel/gfx.h>

// SDL's headers must be the target machine's: a cross compiler that falls
// back on the host's SDL_config.h would build every pixel store for the
// host's byte order.
#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__)
#if (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__) != (SDL_BYTEORDER == SDL_BIG_ENDIAN)
#error "SDL_config.h is for another byte order than the compiler's target: use the target's SDL headers"
#endif
#endif

namespace qel_pixel {

// SDL_MapRGB of a format without palette: each component truncated by its
// loss and moved to its shift, and the alpha mask set (opaque). Both SDL 1.2
// and sdl12-compat compute exactly this. The fields are copied so that a loop
// keeps them in registers while it stores bytes.
struct DirectMap {
    int rl, gl, bl, rs, gs, bs;
    Uint32 am;

    explicit DirectMap(const SDL_PixelFormat* f)
        : rl(f->Rloss), gl(f->Gloss), bl(f->Bloss), rs(f->Rshift), gs(f->Gshift),
          bs(f->Bshift), am(f->Amask)
    {
    }
    Uint32 operator()(unsigned r, unsigned g, unsigned b) const
    {
        return ((Uint32)(r >> rl) << rs) | ((Uint32)(g >> gl) << gs) | ((Uint32)(b >> bl) << bs) | am;
    }
};

inline Uint32 MapDirect(const SDL_PixelFormat* f, Uint8 r, Uint8 g, Uint8 b)
{
    return DirectMap(f)(r, g, b);
}

// qel_pixel::Store with the pixel size fixed at compile time (2, 3 or 4) and
// the 3-byte offsets copied out of the format.
template <int kBpp>
struct SizedStore {
    int rs, gs, bs;

    explicit SizedStore(const SDL_PixelFormat* f) : rs(f->Rshift), gs(f->Gshift), bs(f->Bshift) {}
    void operator()(Uint8* p, Uint32 value) const
    {
        if (kBpp == 2) {
            const Uint16 v = (Uint16)value;
            memcpy(p, &v, 2);
        } else if (kBpp == 3) {
            p[Offset3(rs >> 3)] = (Uint8)(value >> rs);
            p[Offset3(gs >> 3)] = (Uint8)(value >> gs);
            p[Offset3(bs >> 3)] = (Uint8)(value >> bs);
        } else {
            memcpy(p, &value, 4);
        }
    }
};

// The bytes qel_pixel::Store writes for value, into out[0 .. bpp-1]. False
// when Store would not define every byte of the pixel (a 3-byte format whose
// shifts do not name three distinct bytes, or a size other than 1 to 4), so
// that a repeated pattern cannot stand for the stores.
inline bool PixelBytes(const SDL_PixelFormat* f, Uint32 value, Uint8 out[4])
{
    const int bpp = f->BytesPerPixel;
    if (bpp < 1 || bpp > 4)
        return false;
    if (bpp == 3) {
        const int r = f->Rshift >> 3, g = f->Gshift >> 3, b = f->Bshift >> 3;
        if (r > 2 || g > 2 || b > 2 || r == g || r == b || g == b)
            return false;
    }
    Store(out, f, value);
    return true;
}

// A 3- or 4-byte format whose red, green and blue each fill one whole byte of
// the pixel (8-bit masks, loss 0, shifts on byte boundaries). SDL_GetRGB then
// reads those bytes unchanged and SDL_MapRGB puts them back, plus the alpha
// mask's bits in the fourth byte of a 4-byte pixel (0 without an alpha mask),
// so colours can be worked on byte by byte.
struct ByteCodec {
    int bpp;          // 3 or 4
    int off[3];       // byte offsets of red, green and blue within the pixel
    int rest;         // byte offset of the fourth byte (4 bytes), else -1
    Uint8 restValue;  // what SDL_MapRGB leaves in that byte

    // False when the format has no such layout.
    bool Init(const SDL_PixelFormat* f)
    {
        bpp = f->BytesPerPixel;
        if (f->palette || (bpp != 3 && bpp != 4))
            return false;
        const Uint32 masks[3] = {f->Rmask, f->Gmask, f->Bmask};
        const int shifts[3] = {f->Rshift, f->Gshift, f->Bshift};
        const int losses[3] = {f->Rloss, f->Gloss, f->Bloss};
        int used = 0;  // value bytes taken by a component, one bit each
        for (int c = 0; c < 3; ++c) {
            const int byte = shifts[c] >> 3;
            if (losses[c] != 0 || (shifts[c] & 7) != 0 || byte >= bpp ||
                masks[c] != (Uint32)0xFF << shifts[c] || (used & (1 << byte)))
                return false;
            used |= 1 << byte;
            off[c] = ByteOffset(byte);
        }
        rest = -1;
        restValue = 0;
        if (bpp == 4) {
            // Store writes the whole word: the byte left over gets what
            // SDL_MapRGB puts there, the alpha mask's bits.
            const Uint32 colours = f->Rmask | f->Gmask | f->Bmask;
            if (f->Amask & colours)
                return false;
            const int restByte = 6 - ((shifts[0] + shifts[1] + shifts[2]) >> 3);
            rest = ByteOffset(restByte);
            restValue = (Uint8)(f->Amask >> (8 * restByte));
        }
        return true;
    }

    // The colour of the pixel at p, as SDL_GetRGB gives it.
    void Get(const Uint8* p, Uint8* r, Uint8* g, Uint8* b) const
    {
        *r = p[off[0]];
        *g = p[off[1]];
        *b = p[off[2]];
    }

    // Stores the colour as qel_pixel::Store(SDL_MapRGB(...)) and
    // qel_pixel::StoreRGB both would.
    void Put(Uint8* p, Uint8 r, Uint8 g, Uint8 b) const
    {
        p[off[0]] = r;
        p[off[1]] = g;
        p[off[2]] = b;
        if (rest >= 0)
            p[rest] = restValue;
    }

private:
    // Where byte k of the pixel value lives: pixels of both sizes are in
    // the machine's byte order.
    int ByteOffset(int k) const
    {
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
        return bpp == 4 ? 3 - k : Offset3(k);
#else
        return k;
#endif
    }
};

// A 2- or 4-byte format without palette whose components are contiguous
// fields of 1 to 8 bits. SDL_GetRGB widens each field to 8 bits by a rule
// that differs between SDL versions, so the widening is read from SDL_GetRGB
// into a table per component once per call; SDL_MapRGB is MapDirect.
template <typename T>
struct FieldCodec {
    Uint8 r[256], g[256], b[256];  // SDL_GetRGB of each field value
    const SDL_PixelFormat* f;

    // True when the format has such a layout; Build must follow before use.
    static bool Fits(const SDL_PixelFormat* f)
    {
        if (f->palette || f->BytesPerPixel != sizeof(T))
            return false;
        // Build asks SDL about all three fields at once: they must not overlap.
        if ((f->Rmask & f->Gmask) || (f->Rmask & f->Bmask) || (f->Gmask & f->Bmask))
            return false;
        return FieldFits(f->Rmask, f->Rshift, f->Rloss) && FieldFits(f->Gmask, f->Gshift, f->Gloss) &&
               FieldFits(f->Bmask, f->Bshift, f->Bloss);
    }

    // Fills the tables: one SDL_GetRGB per level of the widest component
    // (each call answers for all three, since SDL widens every field on its own).
    void Build(SDL_PixelFormat* fmt)
    {
        f = fmt;
        const unsigned rmax = 0xFFu >> f->Rloss, gmax = 0xFFu >> f->Gloss, bmax = 0xFFu >> f->Bloss;
        unsigned top = rmax > gmax ? rmax : gmax;
        if (bmax > top)
            top = bmax;
        for (unsigned i = 0; i <= top; ++i) {
            const unsigned ri = i < rmax ? i : rmax, gi = i < gmax ? i : gmax, bi = i < bmax ? i : bmax;
            Uint8 cr, cg, cb;
            SDL_GetRGB((ri << f->Rshift) | (gi << f->Gshift) | (bi << f->Bshift), f, &cr, &cg, &cb);
            r[ri] = cr;
            g[gi] = cg;
            b[bi] = cb;
        }
    }

    // The field values of a pixel value.
    unsigned R(Uint32 v) const { return (v & f->Rmask) >> f->Rshift; }
    unsigned G(Uint32 v) const { return (v & f->Gmask) >> f->Gshift; }
    unsigned B(Uint32 v) const { return (v & f->Bmask) >> f->Bshift; }

    void Get(const Uint8* p, Uint8* cr, Uint8* cg, Uint8* cb) const
    {
        T v;
        memcpy(&v, p, sizeof v);
        *cr = r[R(v)];
        *cg = g[G(v)];
        *cb = b[B(v)];
    }

    void Put(Uint8* p, Uint8 cr, Uint8 cg, Uint8 cb) const
    {
        T v = (T)MapDirect(f, cr, cg, cb);
        memcpy(p, &v, sizeof v);
    }

private:
    static bool FieldFits(Uint32 mask, int shift, int loss)
    {
        return loss >= 0 && loss < 8 && shift >= 0 && shift + 8 - loss <= 32 &&
               mask == (Uint32)(0xFFu >> loss) << shift;
    }
};

// Number of levels of a format's widest component. SDL records a field
// wider than 8 bits as a loss that wrapped past 8; such a field counts as
// 256 levels (the tables do not take it anyway).
inline int Levels(const SDL_PixelFormat* f)
{
    int loss = f->Rloss < f->Gloss ? f->Rloss : f->Gloss;
    if (f->Bloss < loss)
        loss = f->Bloss;
    return loss > 8 ? 256 : 256 >> loss;
}

// The probes of the widening rules below: field values that tell the rules
// SDL versions have used or might use apart (replication, a plain shift,
// scaling by 255 / max truncated, rounded or rounded up). For every field
// size from 4 to 8 bits, any two of those rules that differ at some level
// differ at one of 3, 2^(n-1), 3 * 2^(n-2) and max.
struct WideningProbes {
    enum { kCount = 4 };

    // Probe k of a field whose largest value is max (2^n - 1).
    static unsigned Probe(unsigned k, unsigned max)
    {
        const unsigned half = (max + 1) >> 1;
        const unsigned probes[kCount] = {3, half, half + (half >> 1), max};
        return probes[k];
    }

    // True when SDL_GetRGB of the 2-byte format widens every field as
    // Rule::Widen does: at every level of every field when everyLevel (as
    // many SDL calls as the widest field has levels), else at the probes
    // (four calls), which is enough to tell the SDL versions apart.
    template <class Rule>
    static bool Hold(SDL_PixelFormat* f, bool everyLevel)
    {
        const unsigned rmax = 0xFFu >> f->Rloss, gmax = 0xFFu >> f->Gloss, bmax = 0xFFu >> f->Bloss;
        unsigned top = rmax > gmax ? rmax : gmax;
        if (bmax > top)
            top = bmax;
        const unsigned calls = everyLevel ? top + 1 : (unsigned)kCount;
        for (unsigned i = 0; i < calls; ++i) {
            const unsigned ri = everyLevel ? (i < rmax ? i : rmax) : Probe(i, rmax);
            const unsigned gi = everyLevel ? (i < gmax ? i : gmax) : Probe(i, gmax);
            const unsigned bi = everyLevel ? (i < bmax ? i : bmax) : Probe(i, bmax);
            Uint8 r, g, b;
            SDL_GetRGB((ri << f->Rshift) | (gi << f->Gshift) | (bi << f->Bshift), f, &r, &g, &b);
            if (r != Rule::Widen(ri, f->Rloss) || g != Rule::Widen(gi, f->Gloss) ||
                b != Rule::Widen(bi, f->Bloss))
                return false;
        }
        return true;
    }
};

// A 2-byte format without palette whose components are contiguous fields of
// 4 to 8 bits. SDL 1.2.15's SDL_GetRGB widens a field value v of n = 8 - loss
// bits to (v << loss) | (v >> (n - loss)), repeating its top bits below it;
// sdl12-compat scales it instead (Scaling below), which differs at about half
// the levels. Where SDL replicates, the widened colour can be computed from
// the pixel value alone, eight pixels at a time or one by one, with the same
// result as SDL_GetRGB. Holds asks SDL first, on every call.
struct Replication {
    enum { kProbes = WideningProbes::kCount };

    static bool Fits(const SDL_PixelFormat* f)
    {
        return FieldCodec<Uint16>::Fits(f) && f->Rloss <= 4 && f->Gloss <= 4 && f->Bloss <= 4;
    }

    // The widening of field value v by replication.
    static unsigned Widen(unsigned v, int loss) { return ((v << loss) | (v >> (8 - 2 * loss))) & 0xFF; }

    // True when SDL_GetRGB of the format (which must Fit) widens by
    // replication (see WideningProbes::Hold).
    static bool Holds(SDL_PixelFormat* f, bool everyLevel)
    {
        return WideningProbes::Hold<Replication>(f, everyLevel);
    }
};

// The same formats as Replication, where SDL_GetRGB scales a field value v
// of n bits to v * 255 / (2^n - 1), truncated: SDL2's expansion tables, and so
// sdl12-compat's. Holds asks SDL first, on every call.
struct Scaling {
    static bool Fits(const SDL_PixelFormat* f) { return Replication::Fits(f); }

    // The widening of field value v by scaling.
    static unsigned Widen(unsigned v, int loss) { return v * 255u / (0xFFu >> loss); }

    // True when SDL_GetRGB of the format (which must Fit) widens by scaling
    // (see WideningProbes::Hold).
    static bool Holds(SDL_PixelFormat* f, bool everyLevel)
    {
        return WideningProbes::Hold<Scaling>(f, everyLevel);
    }
};

// A 2-byte format that Rule fits and whose widening the caller has found to
// be Rule's (Rule::Holds): SDL_GetRGB computed from the pixel value, with
// no table to build, then MapDirect.
template <class Rule>
struct WidenedCodec {
    const SDL_PixelFormat* f;

    void Get(const Uint8* p, Uint8* cr, Uint8* cg, Uint8* cb) const
    {
        Uint16 v;
        memcpy(&v, p, sizeof v);
        *cr = (Uint8)Rule::Widen((v & f->Rmask) >> f->Rshift, f->Rloss);
        *cg = (Uint8)Rule::Widen((v & f->Gmask) >> f->Gshift, f->Gloss);
        *cb = (Uint8)Rule::Widen((v & f->Bmask) >> f->Bshift, f->Bloss);
    }

    void Put(Uint8* p, Uint8 cr, Uint8 cg, Uint8 cb) const
    {
        const Uint16 v = (Uint16)MapDirect(f, cr, cg, cb);
        memcpy(p, &v, sizeof v);
    }
};

// Any 2- or 4-byte format without palette whose losses are 0 to 8: colours
// read through SDL_GetRGB, written through MapDirect. Half the SDL calls of
// the plain form, with no set-up, for areas too small for FieldCodec's tables.
struct DirectCodec {
    SDL_PixelFormat* f;

    static bool Fits(const SDL_PixelFormat* f)
    {
        return !f->palette && (f->BytesPerPixel == 2 || f->BytesPerPixel == 4) && f->Rloss <= 8 &&
               f->Gloss <= 8 && f->Bloss <= 8;
    }
    void Get(const Uint8* p, Uint8* r, Uint8* g, Uint8* b) const { LoadRGB(p, f, r, g, b); }
    void Put(Uint8* p, Uint8 r, Uint8 g, Uint8 b) const { Store(p, f, MapDirect(f, r, g, b)); }
};

} // namespace qel_pixel

#endif
