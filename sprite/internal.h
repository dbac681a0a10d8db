// The door of the sprite room: what the qel tool may use of the sprites'
// private parts (it packs and checks sprite files with the library's own
// reader, so the two never disagree on the format), and the one header of
// this directory it includes.
//
//   qel_sprite::Reader, FrameData, WalkRow, Word ... the sprite file, read and
//                                                    checked frame by frame
//   qel_sprite::Error, ErrorText, kMaxSide,
//   kHeaderBytes ................................... its errors and limits
//   qel_sprite::PaletteMap ......................... SDL_MapRGB on a palette, by cells
//   qel_sprite::ByteGlyphs, CodeGlyphs,
//   ForEachGlyph ................................... a text's glyphs, bytes or UTF-8
//   qel_sprite::DrawText ........................... text drawn, at most n bytes
#ifndef QEL_SPRITE_INTERNAL_H
#define QEL_SPRITE_INTERNAL_H

#include "glyphs.h"
#include "palette_map.h"
#include "sprite_file.h"

#endif
