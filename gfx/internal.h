// The door of the drawing room: what the sprites, widgets and dialogs may use
// of the primitives' private parts, and the one header of this directory
// they include. Everything else here is the primitives' own.
//
//   qel_gfx::Blit, CopyRows, Tile ........ copies that skip SDL's blitter where
//                                          the result is plainly the bytes
//   qel_gfx::FitsShort, FitsSDLRect,
//   ClipToSurface, ClipSpan,
//   HorzSpan, VertSpan ................... clipping and spans in 64-bit coordinates
//   qel_fill::FillRectAlpha,
//   FillRectAlphaSaved ................... the translucent fill, and the fill that
//                                          saves its area on the way
//   qel_pixel::* ......................... layout plans: SDL_MapRGB and SDL_GetRGB
//                                          worked out once per call (sprite decoding)
#ifndef QEL_GFX_INTERNAL_H
#define QEL_GFX_INTERNAL_H

#include "blit.h"
#include "lanes.h"
#include "plan.h"
#include "wide.h"

#endif
