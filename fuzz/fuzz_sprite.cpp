// Sprite loader: the input is a sprite file. It is loaded into every pixel
// size by path, from memory and through an SDL memory stream, and the three
// must agree (the same result, the same frames pixel for pixel). What a load
// takes stays within its limits: the default ones, and small ones under
// which a load succeeds exactly when the default load does and its frames
// fit them; each frame
// it yields is drawn whole, cut and translucent at a few places (inside,
// across the edges and far outside the target), then used as a font for
// text holding every byte value, and the frames are freed. A font with a
// code point table (its tag after the last frame) must hold a well-formed
// table, draw UTF-8 text of every form (good, cut short, overlong,
// surrogates, stray bytes) with only decoded frames while it decodes the
// others on first use, and give every loader's table and frames once all
// are decoded.
#include "fuzz_support.h"

#include <string.h>

using namespace qel_fuzz;

namespace {

const int kTargetW = 48;
const int kTargetH = 32;

// Places a frame is drawn at: ordinary, at the edges, and at the 16-bit limits
// where x - hotX wraps.
const short kPlaces[][2] = {
    {0, 0}, {20, 12}, {-5, -7}, {kTargetW - 1, kTargetH - 1}, {32767, 32767}, {-32768, -32768},
};

char g_allBytes[256];

void DrawFrames(QEL_Sprite* sprite, SDL_Surface* target)
{
    Uint32 n = sprite->count;
    for (Uint32 f = 0; f < n; ++f) {
        for (size_t p = 0; p < sizeof kPlaces / sizeof kPlaces[0]; ++p) {
            short x = kPlaces[p][0], y = kPlaces[p][1];
            sprite->Display(target, x, y, f);
            sprite->DisplayClipped(target, x, y, 5, 3, f);
            sprite->DisplayClipped(target, x, y, 0xFFFF, 0xFFFF, f);
            sprite->DisplayAlpha(target, x, y, f, 128);
        }
        // Every frame's accessors agree with the table.
        SDL_Surface* s = sprite->GetFrameSurface((int)f);
        QEL_FUZZ_CHECK(s != 0);
        QEL_FUZZ_CHECK(sprite->GetW((int)f) == s->w);
    }
    // Frame numbers the sprite does not have are refused.
    QEL_FUZZ_CHECK(!sprite->Display(target, 0, 0, n));
    QEL_FUZZ_CHECK(!sprite->DisplayClipped(target, 0, 0, 4, 4, n));
    QEL_FUZZ_CHECK(!sprite->DisplayAlpha(target, 0, 0, 0xFFFFFFFFu, 128));
}

void DrawText(QEL_Sprite* font, SDL_Surface* target)
{
    QEL_DisplayText(target, font, 0, 10, g_allBytes);
    QEL_DisplayText(target, font, -40, 0, g_allBytes + 64);
    QEL_DisplayText(target, font, kTargetW - 1, kTargetH - 1, "AB");
    QEL_DisplayTextCenter(target, font, 0, 4, kTargetW, "Ok \x7f\x80\xff");
    QEL_DisplayTextCenter(target, font, 10, 4, 3, g_allBytes + 96);
    QEL_DisplayText(target, font, 0, 0, "");
    QEL_GetTextWidth(font, g_allBytes);
}

// UTF-8 texts of every form, and the code points at a table's edges.
const char* const kUtf8Texts[] = {
    "A\xC3\xA9\xCE\xA9\xD0\xAF\xE2\x82\xAC\xF0\x9D\x84\x9E",
    "\x80\xBF\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF\xED\xA0\x80\xF4\x90\x80\x80\xFF",
    "\xE2\x82 \xF0\x9D\x84 \xC3",
    "\xC2\x80\xC2\x9F\x7F\x01 ok",
};

// Every frame below count is a decoded one.
bool FramesWhole(const QEL_Sprite& s)
{
    for (Uint32 f = 0; f < s.count; ++f)
        if (!s.frames[f].surface)
            return false;
    return s.count == 0 || s.frames != 0;
}

// A table as the loader must leave it: ranges in order, apart, within
// U+10FFFF; and text drawn with it, decoding frames as it goes.
void UseTable(QEL_Sprite* font, SDL_Surface* target)
{
    QEL_FUZZ_CHECK(font->nbRanges > 0 && font->ranges != 0 && font->glyphIndex != 0);
    for (Uint32 r = 0; r < font->nbRanges; ++r) {
        const QEL_GlyphRange& g = font->ranges[r];
        QEL_FUZZ_CHECK(g.first <= g.last && g.last <= 0x10FFFF);
        QEL_FUZZ_CHECK(r == 0 || g.first > font->ranges[r - 1].last);
    }
    for (const char* text : kUtf8Texts) {
        QEL_DisplayText(target, font, 1, 3, text);
        QEL_GetTextWidthN(font, text, 5);
        QEL_TextLine lines[8];
        QEL_WrapText(font, text, 7, lines, 8);
        QEL_FUZZ_CHECK(FramesWhole(*font));
    }
    for (Uint32 r = 0; r < font->nbRanges && r < 16; ++r) {
        const QEL_GlyphRange& g = font->ranges[r];
        const Uint32 edges[] = {g.first, g.last};
        for (Uint32 cp : edges) {
            const int k = QEL_GlyphFrame(font, cp);
            QEL_FUZZ_CHECK(k == (int)(g.frame + (cp - g.first)) && (Uint32)k < font->count);
            font->Display(target, 3, 3, (unsigned)k);
        }
    }
    QEL_FUZZ_CHECK(FramesWhole(*font));
    QEL_FUZZ_CHECK(QEL_DecodeAllFrames(font));
    QEL_FUZZ_CHECK(FramesWhole(*font));
    for (Uint32 r = 0; r < font->nbRanges; ++r) {
        const QEL_GlyphRange& g = font->ranges[r];
        QEL_FUZZ_CHECK(g.frame < font->count && g.last - g.first < font->count - g.frame);
    }
}

// The same table in two loads of one file.
bool SameTable(const QEL_Sprite& a, const QEL_Sprite& b)
{
    if (a.nbRanges != b.nbRanges || (a.ranges == 0) != (b.ranges == 0))
        return false;
    return a.nbRanges == 0 || memcmp(a.ranges, b.ranges, a.nbRanges * sizeof *a.ranges) == 0;
}

// True when two loads gave the same frames: header fields, sizes, formats
// and every pixel's bytes.
bool SameFrames(const QEL_Sprite& a, const QEL_Sprite& b)
{
    if (a.count != b.count || !SameTable(a, b))
        return false;
    for (Uint32 f = 0; f < a.count; ++f) {
        const QEL_SpriteFrame& x = a.frames[f];
        const QEL_SpriteFrame& y = b.frames[f];
        if (x.info != y.info || x.hotX != y.hotX || x.hotY != y.hotY)
            return false;
        SDL_Surface* s = x.surface;
        SDL_Surface* t = y.surface;
        if (s->w != t->w || s->h != t->h || s->format->BitsPerPixel != t->format->BitsPerPixel ||
            s->format->colorkey != t->format->colorkey)
            return false;
        // A frame 0 pixels wide or high has no pixels at all.
        const size_t row = (size_t)s->w * s->format->BytesPerPixel;
        for (int r = 0; row && r < s->h; ++r)
            if (memcmp((Uint8*)s->pixels + r * s->pitch, (Uint8*)t->pixels + r * t->pitch, row))
                return false;
    }
    return true;
}

// The memory and stream loaders give the path loader's result on the
// input's bytes, and leave the sprite as it was when they refuse them.
void ExpectLoadersAgree(const QEL_Sprite& byPath, bool loaded, const uint8_t* data, size_t size,
                        SDL_PixelFormat* format)
{
    QEL_Sprite fromMemory, fromStream;
    QEL_FUZZ_CHECK(fromMemory.LoadMem(data, size, format) == loaded);
    // SDL2's SDL 1.2 makes no memory stream over 0 bytes (which no loader takes).
    SDL_RWops* rw = SDL_RWFromConstMem(data, (int)size);
    QEL_FUZZ_CHECK(rw != 0 || size == 0);
    QEL_FUZZ_CHECK(fromStream.LoadRW(rw, 1, format) == loaded);
    if (loaded) {
        // Each keeps the same frames for first use.
        QEL_FUZZ_CHECK(fromMemory.count == fromStream.count);
        QEL_FUZZ_CHECK(QEL_DecodeAllFrames(&fromMemory) && QEL_DecodeAllFrames(&fromStream));
        QEL_FUZZ_CHECK(SameFrames(byPath, fromMemory));
        QEL_FUZZ_CHECK(SameFrames(byPath, fromStream));
    } else {
        QEL_FUZZ_CHECK(fromMemory.count == 0 && fromMemory.frames == 0);
        QEL_FUZZ_CHECK(fromStream.count == 0 && fromStream.frames == 0);
    }
    fromMemory.FreeFrames();
    fromStream.FreeFrames();
}

// The pixels of a loaded sprite's frames, the memory its surfaces take.
Uint64 Pixels(const QEL_Sprite& s, Uint64* largest)
{
    Uint64 total = 0;
    *largest = 0;
    for (Uint32 f = 0; f < s.count; ++f) {
        const Uint64 p = (Uint64)s.frames[f].surface->w * (Uint64)s.frames[f].surface->h;
        total += p;
        if (p > *largest)
            *largest = p;
    }
    return total;
}

bool Within(const QEL_Sprite& s, const QEL_SpriteLimits& l)
{
    Uint64 largest;
    const Uint64 total = Pixels(s, &largest);
    return s.count <= l.maxFrames && largest <= l.maxFramePixels && total <= l.maxTotalPixels;
}

// Small limits, which the inputs often pass, so both sides are reached.
QEL_SpriteLimits SmallLimits()
{
    QEL_SpriteLimits l;
    l.maxFramePixels = 64;
    l.maxTotalPixels = 256;
    l.maxFrames = 8;
    return l;
}

void ExpectWithinLimits(const QEL_Sprite& byPath, bool loaded, const uint8_t* data, size_t size,
                        SDL_PixelFormat* format)
{
    const QEL_SpriteLimits defaults;
    if (loaded)
        QEL_FUZZ_CHECK(Within(byPath, defaults));
    const QEL_SpriteLimits small = SmallLimits();
    const bool fits = loaded && Within(byPath, small) && size <= QEL_SpriteMaxBytes(&small);
    QEL_Sprite limited;
    QEL_FUZZ_CHECK(limited.LoadMem(data, size, format, &small) == fits);
    QEL_FUZZ_CHECK(fits || (limited.count == 0 && limited.frames == 0));
    if (fits) {
        QEL_FUZZ_CHECK(QEL_DecodeAllFrames(&limited));
        QEL_FUZZ_CHECK(SameFrames(byPath, limited));
    }
    limited.FreeFrames();
}

void LoadAndDraw(const char* path, const uint8_t* data, size_t size, Fmt fmt)
{
    SDL_Surface* target = MakeSurface(fmt, kTargetW, kTargetH);
    QEL_Sprite sprite;
    const bool loaded = sprite.Load(path, target->format);
    if (loaded && sprite.ranges)
        UseTable(&sprite, target);
    QEL_FUZZ_CHECK(QEL_DecodeAllFrames(&sprite));
    ExpectLoadersAgree(sprite, loaded, data, size, target->format);
    ExpectWithinLimits(sprite, loaded, data, size, target->format);
    if (loaded) {
        QEL_FUZZ_CHECK(sprite.GetNbFrames() == (int)sprite.count);
        QEL_FUZZ_CHECK(sprite.count == 0 || sprite.frames != 0);
        for (Uint32 f = 0; f < sprite.count; ++f) {
            SDL_Surface* s = sprite.frames[f].surface;
            QEL_FUZZ_CHECK(s != 0);
            QEL_FUZZ_CHECK(s->format->BitsPerPixel == target->format->BitsPerPixel);
        }
        DrawFrames(&sprite, target);
        DrawText(&sprite, target);
        sprite.FreeFrames();
        QEL_FUZZ_CHECK(sprite.count == 0 && sprite.frames == 0);
        sprite.FreeFrames();  // a second call on an empty sprite is harmless
    } else {
        // A refused file leaves the sprite as it was.
        QEL_FUZZ_CHECK(sprite.count == 0 && sprite.frames == 0 && sprite.ranges == 0);
    }
    SDL_FreeSurface(target);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Init();
    for (int i = 1; i < 256; ++i)
        g_allBytes[i - 1] = (char)i;
    g_allBytes[255] = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* path = InputFile(data, size);
    for (int fmt = 0; fmt < kFmtCount; ++fmt)
        LoadAndDraw(path, data, size, (Fmt)fmt);
    return 0;
}
