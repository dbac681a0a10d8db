// Draws with the installed library and checks a few pixels; exit status 0 on success.
#include <qel/qel.h>

#include <stdio.h>
#include <stdlib.h>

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
    // A sprite spelled as an aggregate, as C code around SDL often does.
    QEL_Sprite none = {0, 0};
    ok = ok && none.GetNbFrames() == 0;
    SDL_FreeSurface(s);
    SDL_Quit();
    printf("consumer: %s\n", ok ? "ok" : "wrong pixels");
    return ok ? 0 : 1;
}
