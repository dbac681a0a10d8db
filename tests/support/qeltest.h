// Test support shared by every suite: SDL set up headless once (see
// qeltest_main.cpp), software surfaces of every pixel layout, pixel access that
// does not go through the library, and a private temporary directory.
#ifndef QELTEST_H
#define QELTEST_H

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qeltest {

// The surface layouts every drawing test runs over.
enum class Fmt {
    P8,      // 8 bits, palette of kPaletteSize known colours (3-3-2 levels)
    RGB565,  // 16 bits, R 0xF800 G 0x07E0 B 0x001F
    BGR565,  // 16 bits, B 0xF800 G 0x07E0 R 0x001F
    RGB24,   // 24 bits, Rshift 16 (bytes B, G, R)
    BGR24,   // 24 bits, Rshift 0 (bytes R, G, B)
    XRGB32,  // 32 bits, R 0xFF0000 G 0xFF00 B 0xFF, no alpha mask
    ARGB32,  // 32 bits, as XRGB32 with alpha mask 0xFF000000
    ABGR32,  // 32 bits, R 0xFF G 0xFF00 B 0xFF0000, alpha mask 0xFF000000
};

struct FormatInfo {
    Fmt fmt;
    const char* name;
    int bits;
    Uint32 rmask, gmask, bmask, amask;
};

// Every layout above, and the four the library is mainly exercised on
// (8, 16 565, both 24-bit orders, 32 with and without alpha).
const std::vector<Fmt>& AllFormats();
const std::vector<Fmt>& MainFormats();
const FormatInfo& Info(Fmt f);
std::string FormatName(const ::testing::TestParamInfo<Fmt>& info);
std::ostream& operator<<(std::ostream& os, Fmt f);

// The palette given to 8-bit surfaces: index i has red level i >> 5 (of 7),
// green level (i >> 2) & 7 (of 7) and blue level i & 3 (of 3). Black, white,
// pure red, green, blue and magenta (index 227) are exact entries.
SDL_Color PaletteColor(int index);

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A software surface of the layout, cleared to pixel value 0.
SurfacePtr MakeSurface(Fmt f, int w, int h);
// A suite run over pixel layouts (TEST_P), with a 1 x 1 surface of the
// layout whose format the test hands to loaders.
class LayoutTest : public ::testing::TestWithParam<Fmt> {
protected:
    void SetUp() override { probe_ = MakeSurface(GetParam(), 1, 1); }
    SDL_PixelFormat* format() { return probe_->format; }
    SurfacePtr probe_;
};

// A byte-for-byte copy of a surface (same layout, same palette).
SurfacePtr CopySurface(SDL_Surface* s);

// Raw pixel value at (x, y), read from the bytes without the library.
Uint32 RawPixel(SDL_Surface* s, int x, int y);
void RawSetPixel(SDL_Surface* s, int x, int y, Uint32 value);

struct RGB {
    Uint8 r, g, b;
    bool operator==(const RGB& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const RGB& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const RGB& c);

// The colour at (x, y) through SDL_GetRGB of the raw value.
RGB RawRGB(SDL_Surface* s, int x, int y);
// The colour the surface actually holds after storing (r, g, b) through
// SDL_MapRGB: what a test should expect, computed by the SDL in use.
RGB Stored(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b);
// Fills the whole surface with (r, g, b) mapped by SDL, without the library.
void FillRaw(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b);
// Fills every pixel with a different, deterministic pattern value.
void FillPattern(SDL_Surface* s, unsigned seed = 1);

// Count of pixels whose raw values differ between two surfaces of one size
// and layout; pixels inside the rectangle (x, y, w, h) are skipped.
int CountDiffs(SDL_Surface* a, SDL_Surface* b, int x = 0, int y = 0, int w = 0, int h = 0);

// names[i], or a marker and a test failure when the listing is shorter (a
// directory listing that comes back empty fails the test instead of crashing it).
std::string Nth(const std::vector<std::string>& names, size_t i);

// A fresh temporary directory that becomes the working directory for the
// object's lifetime; the old working directory comes back and the tree is
// removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    // Creates a file (with some content) or a directory inside it.
    void File(const std::string& name, const std::string& content = "x") const;
    void Dir(const std::string& name) const;

private:
    std::string path_;
    std::string old_;
};

// Bytes of a little-endian 32-bit word, for writing binary files by hand.
void PutLE32(std::string& out, Uint32 v);

} // namespace qeltest

#endif
