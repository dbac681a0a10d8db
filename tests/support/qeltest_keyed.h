// Colour-keyed copies without SDL's blitter, for tests that must not take
// SDL's keyed blit as their reference where it is wrong (on ppc64el SDL 1.2
// shuffles the pixels of 32-bit keyed rows 16 pixels or wider).
#ifndef QELTEST_KEYED_H
#define QELTEST_KEYED_H

#include "qeltest.h"

namespace qeltest {

// Every pixel a raw value of its own, the bits outside the colour masks
// included (SDL's keyed 32-bit blit drops those).
void FillRawBits(SDL_Surface* s);

// SDL_BlitSurface of a colour-keyed, opaque surface onto one of its own
// layout (and palette), pixel by pixel: the same clipping, every pixel but
// the key's copied through its colour and alpha.
void KeyedBlitByPixel(SDL_Surface* src, const SDL_Rect* from, SDL_Surface* dst, int x, int y);

// Whether SDL's own keyed blit can be the reference for rows of any width on
// this machine and layout (checked against KeyedBlitByPixel, which must
// agree with SDL on narrow rows, or the test fails).
bool SdlKeyedBlitIsRightOnWideRows(Fmt f);

} // namespace qeltest

#endif
