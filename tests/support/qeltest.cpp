/*
 * Builds SDL software surfaces from one table of layouts, and reads, writes, fills and compares
 * their pixels straight in memory. RawPixel and RawSetPixel do the addressing that the fills,
 * colour reads and the comparison rest on, while SDL_MapRGB and SDL_GetRGB convert between colours
 * and pixel values. For 3-byte pixels both take the byte order from SdlOffsets3, which keeps it in
 * a static array after the first call. TempDir changes the working directory of the whole process,
 * so objects whose lifetimes overlap must be destroyed in reverse order of creation.
 */
#include "qeltest.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qeltest {

namespace {

// The masks apply to the pixel value, not to the bytes in memory. P8 has none, as its colours come
// from the palette. Info falls back on entry 0, so moving P8 changes what an unlisted value gives.
const FormatInfo kFormats[] = {
    {Fmt::P8, "P8", 8, 0, 0, 0, 0},
    {Fmt::RGB565, "RGB565", 16, 0xF800, 0x07E0, 0x001F, 0},
    {Fmt::BGR565, "BGR565", 16, 0x001F, 0x07E0, 0xF800, 0},
    {Fmt::RGB24, "RGB24", 24, 0xFF0000, 0x00FF00, 0x0000FF, 0},
    {Fmt::BGR24, "BGR24", 24, 0x0000FF, 0x00FF00, 0xFF0000, 0},
    {Fmt::XRGB32, "XRGB32", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0},
    {Fmt::ARGB32, "ARGB32", 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000},
    {Fmt::ABGR32, "ABGR32", 32, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF000000},
};

// Works depth first, because rmdir takes only an empty directory. Errors are ignored: what cannot
// be removed stays behind, with the directories above it.
void RemoveTree(const std::string& path)
{
    DIR* d = opendir(path.c_str());
    if (d) {
        while (struct dirent* e = readdir(d)) {
            if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
                continue;
            std::string p = path + "/" + e->d_name;
            struct stat st;
            // lstat does not follow symbolic links, so a link to a directory is unlinked and the
            // content of its target is left alone.
            if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                // Listing and emptying a directory needs owner permissions, which a test may have
                // taken away.
                chmod(p.c_str(), 0700);
                RemoveTree(p);
            } else {
                unlink(p.c_str());
            }
        }
        closedir(d);
    }
    rmdir(path.c_str());
}

} // namespace

const std::vector<Fmt>& AllFormats()
{
    static const std::vector<Fmt> all = {Fmt::P8,    Fmt::RGB565, Fmt::BGR565, Fmt::RGB24,
                                         Fmt::BGR24, Fmt::XRGB32, Fmt::ARGB32, Fmt::ABGR32};
    return all;
}

const std::vector<Fmt>& MainFormats()
{
    static const std::vector<Fmt> main = {Fmt::P8,    Fmt::RGB565, Fmt::RGB24,
                                          Fmt::BGR24, Fmt::XRGB32, Fmt::ARGB32};
    return main;
}

const FormatInfo& Info(Fmt f)
{
    for (const FormatInfo& i : kFormats)
        if (i.fmt == f)
            return i;
    return kFormats[0];
}

std::string FormatName(const ::testing::TestParamInfo<Fmt>& info)
{
    return Info(info.param).name;
}

std::ostream& operator<<(std::ostream& os, Fmt f) { return os << Info(f).name; }

SDL_Color PaletteColor(int i)
{
    SDL_Color c;
    // Index 100 is 011 001 00 in bits: red 3 * 255 / 7 = 109, green 1 * 255 / 7 = 36, blue 0.
    c.r = (Uint8)(((i >> 5) & 7) * 255 / 7);
    c.g = (Uint8)(((i >> 2) & 7) * 255 / 7);
    c.b = (Uint8)((i & 3) * 255 / 3);
    c.unused = 0;
    return c;
}

SurfacePtr MakeSurface(Fmt f, int w, int h)
{
    const FormatInfo& i = Info(f);
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, i.bits, i.rmask, i.gmask, i.bmask, i.amask);
    if (!s)
        return SurfacePtr();
    if (i.bits == 8) {
        SDL_Color colors[256];
        for (int k = 0; k < 256; ++k)
            colors[k] = PaletteColor(k);
        SDL_SetColors(s, colors, 0, 256);
    }
    // Clears the full pitch, padding included. SDL leaves pixels null for a surface without area,
    // hence the test in the loop.
    for (int y = 0; s->pixels && y < h; ++y)
        memset((Uint8*)s->pixels + y * s->pitch, 0, s->pitch);
    return SurfacePtr(s);
}

SurfacePtr CopySurface(SDL_Surface* s)
{
    SDL_PixelFormat* f = s->format;
    SDL_Surface* c = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, f->BitsPerPixel, f->Rmask,
                                          f->Gmask, f->Bmask, f->Amask);
    if (!c)
        return SurfacePtr();
    if (f->palette)
        SDL_SetColors(c, f->palette->colors, 0, f->palette->ncolors);
    // Goes row by row because the two pitches may differ. Padding is not copied, nor are the
    // colour key, the alpha setting and the clipping.
    for (int y = 0; y < s->h; ++y)
        memcpy((Uint8*)c->pixels + y * c->pitch, (Uint8*)s->pixels + y * s->pitch,
               (size_t)s->w * f->BytesPerPixel);
    return SurfacePtr(c);
}

// Where SDL keeps byte k of a 3-byte pixel value (it follows the machine's
// byte order): learnt once from SDL_FillRect, so the test's reading of
// 24-bit pixels comes from SDL and not from the library's own rule.
static const int* SdlOffsets3()
{
    static int off[3] = {-1, -1, -1};
    if (off[0] < 0) {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        SDL_FillRect(s, 0, 0x020100);  // value byte k holds k
        const Uint8* p = (const Uint8*)s->pixels;
        // The byte found at address i names its place k in the value, so off[k] = i: bytes 0, 1, 2
        // in memory give {0, 1, 2}, and 2, 1, 0 give {2, 1, 0}. The comparison with 3 keeps the
        // index inside the array.
        for (int i = 0; i < 3; ++i)
            off[p[i] < 3 ? p[i] : 0] = i;
        SDL_FreeSurface(s);
    }
    return off;
}

Uint32 RawPixel(SDL_Surface* s, int x, int y)
{
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1:
        return p[0];
    case 2:
        return *(const Uint16*)p;
    case 3: {
        const int* off = SdlOffsets3();
        return p[off[0]] | (p[off[1]] << 8) | (p[off[2]] << 16);
    }
    default:
        return *(const Uint32*)p;
    }
}

void RawSetPixel(SDL_Surface* s, int x, int y, Uint32 v)
{
    Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1:
        p[0] = (Uint8)v;
        break;
    case 2:
        *(Uint16*)p = (Uint16)v;
        break;
    case 3: {
        const int* off = SdlOffsets3();
        p[off[0]] = (Uint8)v;
        p[off[1]] = (Uint8)(v >> 8);
        p[off[2]] = (Uint8)(v >> 16);
        break;
    }
    default:
        *(Uint32*)p = v;
        break;
    }
}

std::ostream& operator<<(std::ostream& os, const RGB& c)
{
    // Without the casts the stream would print each Uint8 as a character.
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

RGB RawRGB(SDL_Surface* s, int x, int y)
{
    RGB c;
    SDL_GetRGB(RawPixel(s, x, y), s->format, &c.r, &c.g, &c.b);
    return c;
}

RGB Stored(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b)
{
    RGB c;
    SDL_GetRGB(SDL_MapRGB(s->format, r, g, b), s->format, &c.r, &c.g, &c.b);
    return c;
}

void FillRaw(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b)
{
    Uint32 v = SDL_MapRGB(s->format, r, g, b);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            RawSetPixel(s, x, y, v);
}

void FillPattern(SDL_Surface* s, unsigned seed)
{
    // Unsigned arithmetic wraps, so a seed gives the same sequence on every machine.
    Uint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            state = state * 1664525u + 1013904223u;
            // The lowest byte is left out, since the low bits of such a generator repeat after few
            // steps.
            Uint8 r = (Uint8)(state >> 24), g = (Uint8)(state >> 16), b = (Uint8)(state >> 8);
            RawSetPixel(s, x, y, SDL_MapRGB(s->format, r, g, b));
        }
}

std::string Nth(const std::vector<std::string>& names, size_t i)
{
    if (i < names.size())
        return names[i];
    ADD_FAILURE() << "the listing has " << names.size() << " names, no name " << i;
    return "<no name " + std::to_string(i) + ">";
}

int CountDiffs(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = 0; j < a->h; ++j)
        for (int i = 0; i < a->w; ++i) {
            // The right and bottom edges are outside: x = 2 and w = 3 skip columns 2, 3 and 4. The
            // default w = 0 skips nothing.
            if (i >= x && i < x + w && j >= y && j < y + h)
                continue;
            if (RawPixel(a, i, j) != RawPixel(b, i, j))
                ++n;
        }
    return n;
}

TempDir::TempDir()
{
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd))
        old_ = cwd;
    const char* base = getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qeltest.XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable buffer ending in
    // a zero byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) {
        path_ = buf.data();
        if (chdir(path_.c_str()) != 0)
            ADD_FAILURE() << "cannot enter " << path_;
    } else {
        ADD_FAILURE() << "cannot create a temporary directory";
    }
}

TempDir::~TempDir()
{
    // Leaves the directory before removing it; a relative path_ then also resolves from where it
    // was created.
    if (!old_.empty() && chdir(old_.c_str()) != 0)
        ADD_FAILURE() << "cannot go back to " << old_;
    if (!path_.empty())
        RemoveTree(path_);
}

void TempDir::File(const std::string& name, const std::string& content) const
{
    FILE* f = fopen((path_ + "/" + name).c_str(), "wb");
    // A fatal assertion returns from this function only; the calling test goes on, marked as
    // failed.
    ASSERT_TRUE(f) << name;
    fwrite(content.data(), 1, content.size(), f);
    fclose(f);
}

void TempDir::Dir(const std::string& name) const
{
    ASSERT_EQ(0, mkdir((path_ + "/" + name).c_str(), 0700)) << name;
}

void PutLE32(std::string& out, Uint32 v)
{
    // Shifting keeps the result independent of the machine's byte order: 0x12345678 gives 78 56 34
    // 12.
    for (int k = 0; k < 4; ++k)
        out.push_back((char)((v >> (8 * k)) & 0xFF));
}

} // namespace qeltest
