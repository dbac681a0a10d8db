// Shared pieces of the libFuzzer targets.
#include "fuzz_support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace qel_fuzz {

namespace {

// Filled in by Init; InputFile reopens the file by this name for each input, and Cleanup unlinks
// it.
char g_path[64];
bool g_ready = false;
QEL_Sprite g_fonts[kFmtCount];
// Set before the load is tried, so a font that fails to load is not tried again for every input.
bool g_fontTried[kFmtCount];
SDL_Surface* g_fontFormat[kFmtCount];

void Cleanup()
{
    if (g_path[0])
        unlink(g_path);
    for (int f = 0; f < kFmtCount; ++f) {
        g_fonts[f].FreeFrames();
        if (g_fontFormat[f])
            SDL_FreeSurface(g_fontFormat[f]);
    }
    SDL_Quit();
}

} // namespace

void Init()
{
    if (g_ready)
        return;
    g_ready = true;
    // Must come before SDL_Init, which reads the variable; the 1 replaces any value already in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
        fprintf(stderr, "fuzz: SDL_Init failed: %s\n", SDL_GetError());
        abort();
    }
    // The input file is rewritten for every run: memory-backed /dev/shm keeps
    // that cheap. TMPDIR, when set, wins.
    const char* tmp = getenv("TMPDIR");
    // At most 40 characters of directory plus 16 for the slash and name template plus the
    // terminator make 57, which fits g_path.
    if (!tmp || !*tmp || strlen(tmp) > 40)
        tmp = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    snprintf(g_path, sizeof g_path, "%s/qel-fuzz-XXXXXX", tmp);
    int fd = mkstemp(g_path);
    if (fd < 0) {
        perror("fuzz: mkstemp");
        abort();
    }
    close(fd);
    atexit(Cleanup);
}

const char* InputFile(const uint8_t* data, size_t size)
{
    Init();
    FILE* f = fopen(g_path, "wb");
    // An empty input skips fwrite, and opening with "wb" has already cut the file to 0 bytes.
    // fclose is checked because buffered data may only fail to reach the file there.
    if (!f || (size && fwrite(data, 1, size, f) != size) || fclose(f) != 0) {
        perror("fuzz: writing the input file");
        abort();
    }
    return g_path;
}

SDL_Surface* MakeSurface(Fmt fmt, int w, int h)
{
    SDL_Surface* s = 0;
    switch (fmt) {
    case kP8:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
        if (s) {
            SDL_Color pal[256];
            for (int i = 0; i < 256; ++i) {
                // Bits 7-5 of the index give red, 4-2 green and 1-0 blue, each stretched to
                // 0..255: index 182 has levels 5, 5 and 2, giving 182, 182, 170.
                pal[i].r = (Uint8)(((i >> 5) & 7) * 255 / 7);
                pal[i].g = (Uint8)(((i >> 2) & 7) * 255 / 7);
                pal[i].b = (Uint8)((i & 3) * 255 / 3);
                pal[i].unused = 0;
            }
            SDL_SetColors(s, pal, 0, 256);
        }
        break;
    case kRGB565:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
        break;
    case kRGB24:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
        break;
    case kARGB32:
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF,
                                 0xFF000000);
        break;
    default:
        break;
    }
    if (!s) {
        fprintf(stderr, "fuzz: cannot create a surface: %s\n", SDL_GetError());
        abort();
    }
    // On the 8-bit surface 0 is a palette index, black in the palette above; on the 32-bit one it
    // also clears alpha.
    SDL_FillRect(s, 0, 0);
    return s;
}

QEL_Sprite* DefaultFont(Fmt fmt)
{
    Init();
    if (!g_fontTried[fmt]) {
        g_fontTried[fmt] = true;
        g_fontFormat[fmt] = MakeSurface(fmt, 1, 1);
        if (!g_fonts[fmt].Load(QEL_ASSET_DIR "/font.spr", g_fontFormat[fmt]->format))
            fprintf(stderr, "fuzz: cannot load %s; running without text\n",
                    QEL_ASSET_DIR "/font.spr");
    }
    // Testing count gives later calls, which skip the load, the same answer as the first.
    return g_fonts[fmt].count ? &g_fonts[fmt] : 0;
}

void CheckFailed(const char* what, const char* file, int line)
{
    fprintf(stderr, "fuzz: check failed at %s:%d: %s\n", file, line, what);
    abort();
}

} // namespace qel_fuzz
