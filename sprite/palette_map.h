// SDL_MapRGB on an 8-bit palette, the same index without scanning every
// entry for every colour. Private to the library.
#ifndef QEL_SPRITE_PALETTE_MAP_H
#define QEL_SPRITE_PALETTE_MAP_H

#include <SDL/SDL.h>

namespace qel_sprite {

// SDL_MapRGB on a palette gives the entry of least squared distance (the sum
// of the squared differences of r, g and b), the lowest index among equal
// ones: it scans every entry, keeps one only when it is strictly nearer and
// stops at an exact match. PaletteMap gives that index from a few entries:
// the colour cube is cut into 8 x 8 x 8 cells of 32 values a side, and each
// cell lists, in index order, the entries that can be the nearest to some
// colour in it; a colour's answer is the same scan over its cell's list. A
// cell's list is made the first time one of its colours is asked for.
//
// The list is enough: let M be the least, over all entries, of an entry's
// distance to the farthest corner of the cell. Every colour of the cell has
// an entry within M, so its nearest entries lie within M, and an entry whose
// distance to the nearest point of the cell is above M is never one of them.
// The list keeps every entry whose nearest distance is at most M, so its scan
// meets a colour's nearest entries in SDL's order and keeps the same first one.
class PaletteMap {
public:
    PaletteMap();
    ~PaletteMap();

    // Takes the colours of f's palette (forgetting any earlier ones) and
    // checks SDL_MapRGB's rule, as the map reads it, at a few colours.
    // False, with the map unusable, when f has no palette, the palette has no
    // entry or more than 256, memory is short or SDL answered otherwise: then
    // SDL_MapRGB is the way. (sdl12-compat adds the distance of an entry's
    // unused byte from 255, as alpha, on a palette it did not set itself; the
    // palettes of SDL's surfaces, set with SDL_SetColors, have them alike.)
    bool Take(const SDL_PixelFormat* f);
    // SDL_MapRGB's index for the colour; only after Take returned true.
    Uint8 Map(Uint8 r, Uint8 g, Uint8 b)
    {
        const unsigned cell = (unsigned)(r >> 5) << 6 | (unsigned)(g >> 5) << 3 | (b >> 5);
        if (count_[cell] == kUnmade)
            MakeCell(cell);
        const Uint8* list = lists_ + cell * 256;
        const unsigned n = count_[cell];
        unsigned smallest = ~0u;
        Uint8 pixel = list[0];
        for (unsigned k = 0; k < n; ++k) {
            const SDL_Color& e = colors_[list[k]];
            const int rd = e.r - r, gd = e.g - g, bd = e.b - b;
            const unsigned d = (unsigned)(rd * rd + gd * gd + bd * bd);
            if (d < smallest) {
                pixel = list[k];
                if (!d)
                    break;
                smallest = d;
            }
        }
        return pixel;
    }

private:
    static const int kCells = 512;
    static const Uint16 kUnmade = 0xFFFF;
    void MakeCell(unsigned cell);
    // SDL's rule over every entry.
    Uint8 Scan(Uint8 r, Uint8 g, Uint8 b) const;

    int n_;  // entries taken; 0 when none
    SDL_Color colors_[256];
    Uint16 count_[kCells];  // the length of each cell's list, kUnmade before it is made
    Uint8* lists_;          // 256 places a cell, in cell order; null until taken

    PaletteMap(const PaletteMap&);
    PaletteMap& operator=(const PaletteMap&);
};

} // namespace qel_sprite

#endif
