// The parent project's own settings_panel: a button drawn with the looks
// built into qel on a surface of its own. Exit status 0 when it drew.
#include <qel/qel.h>

#include <stdio.h>

int main()
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 120, 40, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    CUITheme theme;
    QEL_Sprite font;
    bool ok = s && QEL_LoadDefaultTheme(&theme) && QEL_LoadDefaultFont(&font, s->format);
    if (ok) {
        QEL_FillRect(s, 0, 0, 120, 40, QEL_RGB(0, 0, 0));
        CUINormalButton button(10, 5, 100, 30, &theme, &font, "Apply", true);
        CUIScreen screen(1);
        screen.widgets[0] = &button;
        screen.DrawScreen(s);
        Uint8 r, g, b;
        SDL_GetRGB(*(Uint32*)((Uint8*)s->pixels + 20 * s->pitch + 4 * 60), s->format, &r, &g, &b);
        ok = r || g || b;  // the button's face, not the black around it
    }
    font.FreeFrames();
    if (s)
        SDL_FreeSurface(s);
    SDL_Quit();
    printf("settings_panel: %s\n", ok ? "ok" : "nothing drawn");
    return ok ? 0 : 1;
}
