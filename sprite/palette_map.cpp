// SDL_MapRGB on an 8-bit palette through cells of the colour cube.
#include "palette_map.h"

#include <stdlib.h>
#include <string.h>

namespace qel_sprite {

namespace {

const int kSide = 32;  // values along each side of a cell

// The squared distance from v to the nearest and to the farthest value of
// [lo, lo + kSide - 1].
inline unsigned NearSq(int v, int lo)
{
    const int d = v < lo ? lo - v : v > lo + kSide - 1 ? v - (lo + kSide - 1) : 0;
    return (unsigned)(d * d);
}
inline unsigned FarSq(int v, int lo)
{
    const int a = v > lo ? v - lo : lo - v;
    const int b = v > lo + kSide - 1 ? v - (lo + kSide - 1) : lo + kSide - 1 - v;
    const int d = a > b ? a : b;
    return (unsigned)(d * d);
}

} // namespace

PaletteMap::PaletteMap() : n_(0), lists_(0) {}

PaletteMap::~PaletteMap()
{
    free(lists_);
}

bool PaletteMap::Take(const SDL_PixelFormat* f)
{
    n_ = 0;
    const SDL_Palette* pal = f ? f->palette : 0;
    if (!pal || !pal->colors || pal->ncolors < 1 || pal->ncolors > 256)
        return false;
    if (!lists_ && !(lists_ = (Uint8*)malloc(kCells * 256)))
        return false;
    const int n = pal->ncolors;
    memcpy(colors_, pal->colors, n * sizeof *colors_);
    for (int c = 0; c < kCells; ++c)
        count_[c] = kUnmade;
    n_ = n;
    // SDL's rule as Scan reads it (the cells give Scan's answers) at exact
    // matches (the first of duplicates), the cube's corners and middle and a
    // point halfway between two entries, where ties fall.
    const SDL_Color& first = colors_[0];
    const SDL_Color& last = colors_[n - 1];
    const SDL_Color& middle = colors_[n / 2];
    const int probes[][3] = {{last.r, last.g, last.b},
                             {middle.r, middle.g, middle.b},
                             {0, 0, 0},
                             {255, 255, 255},
                             {127, 128, 129},
                             {(first.r + last.r) / 2, (first.g + last.g) / 2, (first.b + last.b) / 2}};
    for (size_t k = 0; k < sizeof probes / sizeof probes[0]; ++k) {
        const Uint8 r = (Uint8)probes[k][0], g = (Uint8)probes[k][1], b = (Uint8)probes[k][2];
        if (SDL_MapRGB(f, r, g, b) != Scan(r, g, b)) {
            n_ = 0;
            return false;
        }
    }
    return true;
}

Uint8 PaletteMap::Scan(Uint8 r, Uint8 g, Uint8 b) const
{
    unsigned smallest = ~0u;
    Uint8 pixel = 0;
    for (int i = 0; i < n_; ++i) {
        const int rd = colors_[i].r - r, gd = colors_[i].g - g, bd = colors_[i].b - b;
        const unsigned d = (unsigned)(rd * rd + gd * gd + bd * bd);
        if (d < smallest) {
            pixel = (Uint8)i;
            if (!d)
                break;
            smallest = d;
        }
    }
    return pixel;
}

void PaletteMap::MakeCell(unsigned cell)
{
    const int lr = (int)(cell >> 6) * kSide, lg = (int)(cell >> 3 & 7) * kSide,
              lb = (int)(cell & 7) * kSide;
    unsigned near[256];
    unsigned bound = ~0u;  // M: the least distance to a farthest corner
    for (int i = 0; i < n_; ++i) {
        const SDL_Color& e = colors_[i];
        near[i] = NearSq(e.r, lr) + NearSq(e.g, lg) + NearSq(e.b, lb);
        const unsigned far = FarSq(e.r, lr) + FarSq(e.g, lg) + FarSq(e.b, lb);
        if (far < bound)
            bound = far;
    }
    Uint8* list = lists_ + cell * 256;
    unsigned n = 0;
    for (int i = 0; i < n_; ++i)
        if (near[i] <= bound)
            list[n++] = (Uint8)i;
    count_[cell] = (Uint16)n;
}

} // namespace qel_sprite
