// Draws with the installed library and checks a few pixels, then loads the
// default font and theme from the package's data directory, given at build
// time as QEL_DATADIR (from pkg-config's datadir or CMake's qel_DATADIR).
// Exit status 0 on success.
#include <qel/qel.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

#ifndef QEL_DATADIR
#error "build with -DQEL_DATADIR=\"...\", the installed share/qel"
#endif
// The package's flags carry the large-file interfaces the library was built
// with: QEL_DirLister's public struct dirent depends on them.
#if !defined(_FILE_OFFSET_BITS) || _FILE_OFFSET_BITS != 64
#error "the qel package's compile flags must define _FILE_OFFSET_BITS=64"
#endif

int main()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    QEL_FillRect(s, 0, 0, 16, 16, QEL_RGB(0, 0, 0));
    QEL_HorzLine(s, 2, 3, 5, QEL_RGB(255, 255, 255));
    QEL_FillRectAlpha(s, 8, 8, 4, 4, QEL_RGB(255, 255, 255, 0));
    unsigned char r = 0, g = 0, b = 0;
    QEL_GetPixel(s, 4, 3, &r, &g, &b);
    int ok = r == 255 && g == 255 && b == 255;
    QEL_GetPixel(s, 9, 9, &r, &g, &b);
    ok = ok && r == 254 && g == 254 && b == 254;
    if (!ok)
        printf("consumer: wrong pixels\n");
    // A sprite spelled as an aggregate, as C code around SDL often does.
    QEL_Sprite font = {0, 0};
    ok = ok && font.GetNbFrames() == 0;

    // The library loaded is the one these headers describe.
    QEL_Version linked = QEL_LinkedVersion();
    if (linked.major != QEL_VERSION_MAJOR || linked.minor != QEL_VERSION_MINOR ||
        linked.patch != QEL_VERSION_PATCH) {
        printf("consumer: headers %s, library %d.%d.%d\n", QEL_VERSION, linked.major,
               linked.minor, linked.patch);
        ok = 0;
    }

    // The shipped looks, found through the package's data directory.
    const std::string dir = QEL_DATADIR;
    CUITheme theme;
    if (!font.Load((dir + "/font.spr").c_str(), s->format) || font.GetNbFrames() != 95 ||
        QEL_GetTextWidth(&font, "qel") <= 0) {
        printf("consumer: no font in '%s'\n", dir.c_str());
        ok = 0;
    }
    if (!theme.Load((dir + "/default.theme").c_str(), s)) {
        printf("consumer: no theme in '%s'\n", dir.c_str());
        ok = 0;
    }
    font.FreeFrames();
    SDL_FreeSurface(s);
    SDL_Quit();
    if (ok)
        printf("consumer: ok (qel %s, data in %s)\n", QEL_VERSION, dir.c_str());
    return ok ? 0 : 1;
}
