// qel-demo: draws the library's primitives on one screen.
//
// With a display it opens a 640 x 480 window and waits for Escape or the
// window's close button. With no display, or with --headless, it draws on
// SDL's dummy video driver and writes the picture to a BMP file instead:
//   qel-demo [--headless] [--screenshots DIR]
#include <qel/qel.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const int kWidth = 640;
const int kHeight = 480;

// A small picture for the double-size blit: a ring on magenta (which the
// blit treats as transparent).
SDL_Surface* MakeBadge(SDL_PixelFormat* fmt)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 24, fmt->BitsPerPixel, fmt->Rmask,
                                          fmt->Gmask, fmt->Bmask, fmt->Amask);
    if (!s)
        return 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            int dx = x - 12, dy = y - 12, d = dx * dx + dy * dy;
            if (d < 40 || d > 130)
                QEL_SetPixel(s, x, y, 255, 0, 255);
            else
                QEL_SetPixel(s, x, y, 40 + x * 8, 120, 240 - y * 8);
        }
    return s;
}

void Draw(SDL_Surface* screen)
{
    // Background: one shaded span per row, from dark blue to teal.
    for (int y = 0; y < kHeight; ++y)
        QEL_HorzLineShade(screen, 0, y, kWidth, QEL_RGB(20, 24, 60 + y / 8),
                          QEL_RGB(10, 90 + y / 6, 110));

    // Opaque and translucent fills, overlapping.
    QEL_FillRect(screen, 30, 30, 160, 110, QEL_RGB(200, 60, 40));
    QEL_FillRectAlpha(screen, 110, 80, 160, 110, QEL_RGB(255, 255, 255, 128));
    QEL_FillRectAlpha(screen, 60, 120, 120, 90, QEL_RGB(40, 200, 90, 64));
    QEL_Rect(screen, 20, 20, 260, 200, QEL_RGB(255, 255, 255));

    // Bevel frames, raised and sunken, as the widgets draw them.
    QEL_RGBA light = QEL_RGB(230, 230, 240), mid = QEL_RGB(140, 140, 160),
             dark = QEL_RGB(50, 50, 70);
    for (int i = 0; i < 4; ++i) {
        int x = 320 + i * 75;
        QEL_FillRectAlpha(screen, x, 30, 60, 40, QEL_RGB(180, 180, 200, 96));
        if (i % 2 == 0)
            QEL_RectShade(screen, x, 30, 60, 40, light, mid, dark);
        else
            QEL_RectShade(screen, x, 30, 60, 40, dark, mid, light);
    }

    // Spans: a comb of horizontal and vertical lines.
    for (int i = 0; i < 10; ++i) {
        QEL_HorzLine(screen, 320, 100 + i * 6, 140 - i * 12, QEL_RGB(250, 220, 80));
        QEL_VertLine(screen, 480 + i * 6, 100, 60 - i * 5, QEL_RGB(120, 220, 250));
    }

    // Anti-aliased lines: a fan from one corner.
    for (int i = 0; i <= 12; ++i) {
        int a = i * 20;
        QEL_Line(screen, 40, 460, 40 + 260 - a, 460 - 20 - a, QEL_RGB(255, 255, 255));
    }

    // Shaded spans of every length direction.
    for (int i = 0; i < 8; ++i)
        QEL_VertLineShade(screen, 330 + i * 12, 200, 100, QEL_RGB(255, 40 * i, 0),
                          QEL_RGB(0, 0, 255));

    // The same picture at normal and at double size.
    if (SDL_Surface* badge = MakeBadge(screen->format)) {
        SDL_Rect at = {460, 220, 0, 0};
        SDL_SetColorKey(badge, SDL_SRCCOLORKEY, SDL_MapRGB(screen->format, 255, 0, 255));
        SDL_BlitSurface(badge, 0, screen, &at);
        QEL_DoubleSizeBlit(badge, screen, 500, 200);
        SDL_FreeSurface(badge);
    }

    // Save a corner, scribble over it, and put it back: nothing shows.
    QEL_RegionSaver saver;
    saver.SaveRegion(screen, 560, 380, 60, 60);
    QEL_FillRect(screen, 560, 380, 60, 60, QEL_RGB(255, 0, 0));
    saver.RestaurRegion(screen);
}

} // namespace

int main(int argc, char** argv)
{
    bool headless = getenv("DISPLAY") == 0 || *getenv("DISPLAY") == '\0';
    std::string shots = ".";
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--headless")) {
            headless = true;
        } else if (!strcmp(argv[i], "--screenshots") && i + 1 < argc) {
            shots = argv[++i];
        } else {
            fprintf(stderr, "usage: qel-demo [--headless] [--screenshots DIR]\n");
            return 2;
        }
    }
    if (headless)
        setenv("SDL_VIDEODRIVER", "dummy", 1);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "qel-demo: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* screen = SDL_SetVideoMode(kWidth, kHeight, 32, SDL_SWSURFACE);
    if (!screen) {
        fprintf(stderr, "qel-demo: cannot open a %dx%d screen: %s\n", kWidth, kHeight,
                SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_WM_SetCaption("qel demo", "qel demo");

    Draw(screen);
    SDL_UpdateRect(screen, 0, 0, 0, 0);

    int rc = 0;
    if (headless) {
        std::string file = shots + "/qel-demo.bmp";
        if (SDL_SaveBMP(screen, file.c_str()) == 0) {
            printf("qel-demo: picture written to %s\n", file.c_str());
        } else {
            fprintf(stderr, "qel-demo: cannot write %s\n", file.c_str());
            rc = 1;
        }
    } else {
        SDL_Event e;
        while (SDL_WaitEvent(&e)) {
            if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE))
                break;
        }
    }
    SDL_Quit();
    return rc;
}
