// Frames as plain RGB pictures, and their conversion to and from sprite files
// and image files. Used by the sprite and font commands of the qel tool.
#ifndef QEL_TOOLS_SPRITE_CODEC_H
#define QEL_TOOLS_SPRITE_CODEC_H

#include <qel/sprite.h>

#include <string>
#include <vector>

namespace qel_tool {

// A pixel as 0xRRGGBB; magenta is the transparent colour.
const Uint32 kTransparent = 0xFF00FF;

// One frame: its picture, row by row, and the header values it is stored with.
struct Frame {
    int w = 0, h = 0;
    Sint32 hotX = 0, hotY = 0;
    Uint32 info = 0;
    std::vector<Uint32> pixels;  // w * h, row 0 first

    Uint32 At(int x, int y) const { return pixels[(size_t)y * w + x]; }
};

// The smallest encoding of the frames: magenta spans become transparent runs,
// other spans literal runs, and each frame's buffer size is its block's size.
std::string EncodeSprite(const std::vector<Frame>& frames);

// Reads a sprite file back into frames (what the library loads, before any
// pixel-format mapping). On failure (a directory, a file that cannot be
// opened or is malformed) *error says what is wrong and where;
// *trailing gets the count of ignored bytes after the last frame (and after
// the code point table, which *ranges gets: empty without one). A file
// over the limits (null: the library's defaults) is refused as the library
// refuses it, before any frame is decoded, and so is a malformed table.
bool ReadSprite(const char* path, std::vector<Frame>* frames, std::string* error,
                long* trailing = 0, const QEL_SpriteLimits* limits = 0,
                std::vector<QEL_GlyphRange>* ranges = 0);

// Reads a BMP (always) or a PNG (when built with SDL_image). Magenta pixels,
// colour-keyed pixels and pixels with alpha below 128 become transparent.
// A picture without pixels (width or height 0 or less) is refused.
bool LoadImage(const char* path, Frame* frame, std::string* error);
// The bytes SDL_SaveBMP would write for the surface; path is the file they
// are meant for, named in *error on failure.
bool EncodeBMP(SDL_Surface* s, const char* path, std::string* bytes, std::string* error);
// The frame as a 24-bit BMP, magenta where transparent.
bool FrameToBMP(const Frame& frame, const char* path, std::string* bytes, std::string* error);

// Parses a decimal integer within [lo, hi]; false for anything else.
bool ParseInt(const char* text, long lo, long hi, long* out);
// Parses "A,B" of two integers within [lo, hi].
bool ParsePair(const char* text, long lo, long hi, long* a, long* b);

} // namespace qel_tool

#endif
