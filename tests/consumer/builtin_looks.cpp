// An outside program that needs no file: it draws a themed screen (the
// tiled background, a caption, a list and a button) with only the looks
// built into the installed library, and checks a few pixels.
//   builtin_looks            draws with the built-in looks and checks them
//   builtin_looks DATADIR    also checks that the built-in files are the
//                            installed ones of DATADIR byte for byte, and that
//                            the same screen drawn from those files is the same
// Exit status 0 on success.
#include <qel/qel.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const int kW = 240, kH = 160;
const int kButtonX = 150, kButtonY = 110, kButtonW = 70, kButtonH = 24;
const int kListX = 10, kListY = 40, kListW = 120, kListH = 100;
const char* const kNames[] = {"apple", "banana", "cherry", "damson", "elder", "fig"};
const int kNameCount = 6;

bool g_ok = true;

void Fail(const char* what)
{
    printf("builtin_looks: %s\n", what);
    g_ok = false;
}

struct Looks {
    CUITheme theme;
    QEL_Sprite font;
    SDL_Surface* tile;
};

// Draws the screen on a fresh 32-bit surface with the given looks.
SDL_Surface* DrawScreen(Looks* looks)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, kW, kH, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    if (!s)
        return 0;
    looks->theme.background = looks->tile;
    looks->theme.DrawBackground(s, 0);
    QEL_DisplayText(s, &looks->font, 10, 10, "Fruit");

    List names;
    for (int i = kNameCount - 1; i >= 0; --i)  // the head is position 0
        names.AddElement((void*)kNames[i]);
    CUIStringList list(kListX, kListY, kListW, kListH, &looks->theme, kNameCount, 16, 12);
    list.SetFont(&looks->font);
    list.SetStringList(&names);
    CUINormalButton button(kButtonX, kButtonY, kButtonW, kButtonH, &looks->theme, &looks->font,
                           "Eat", true);
    CUIScreen screen(2);
    screen.widgets[0] = &list;
    screen.widgets[1] = &button;
    screen.DrawScreen(s);
    return s;
}

Uint32 Pixel(SDL_Surface* s, int x, int y)
{
    return *(Uint32*)((Uint8*)s->pixels + y * s->pitch + 4 * x);
}

// The tile's own pixel under (x, y), as DrawBackground lays the grid.
Uint32 TilePixel(SDL_Surface* s, SDL_Surface* tile, int x, int y)
{
    Uint8 r, g, b;
    SDL_GetRGB(*(Uint32*)((Uint8*)tile->pixels + (y % tile->h) * tile->pitch +
                          4 * (x % tile->w)),
               tile->format, &r, &g, &b);
    return SDL_MapRGB(s->format, r, g, b);
}

// Pixels of the rectangle that are not the background tile's.
int Drawn(SDL_Surface* s, SDL_Surface* tile, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += Pixel(s, x, y) != TilePixel(s, tile, x, y);
    return n;
}

// Pixels of the rectangle in the font's glyph colour (white).
int Glyphs(SDL_Surface* s, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += Pixel(s, x, y) == SDL_MapRGB(s->format, 255, 255, 255);
    return n;
}

// True when the file at path holds exactly the size bytes at data.
bool FileHolds(const std::string& path, const void* data, size_t size)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::string bytes(size + 1, '\0');  // one more, to see a longer file
    const size_t got = fread(&bytes[0], 1, bytes.size(), f);
    fclose(f);
    return got == size && memcmp(bytes.data(), data, size) == 0;
}

// The built-in files against the installed ones, and the screen drawn from
// those files against the one drawn with the built-in looks.
void CompareWithFiles(const std::string& dir, SDL_Surface* builtin)
{
    const char* files[] = {"font.spr", "font-small.spr", "default.theme", "light.theme",
                           "dark.theme", "background.bmp"};
    for (const char* name : files) {
        size_t size = 0;
        const void* bytes = QEL_GetBuiltinFile(name, &size);
        if (!bytes || !size || !FileHolds(dir + "/" + name, bytes, size)) {
            printf("builtin_looks: %s differs from %s/%s\n", name, dir.c_str(), name);
            g_ok = false;
        }
    }
    Looks looks;
    SDL_Surface* bmp = SDL_LoadBMP((dir + "/background.bmp").c_str());
    looks.tile = bmp ? SDL_ConvertSurface(bmp, builtin->format, SDL_SWSURFACE) : 0;
    if (bmp)
        SDL_FreeSurface(bmp);
    if (!looks.tile || !looks.theme.Load((dir + "/default.theme").c_str()) ||
        !looks.font.Load((dir + "/font.spr").c_str(), builtin->format)) {
        Fail("cannot load the installed looks");
    } else {
        SDL_Surface* s = DrawScreen(&looks);
        if (!s || memcmp(s->pixels, builtin->pixels, (size_t)s->pitch * kH) != 0)
            Fail("the screen drawn from the installed files is not the built-in one");
        if (s)
            SDL_FreeSurface(s);
    }
    looks.font.FreeFrames();
    if (looks.tile)
        SDL_FreeSurface(looks.tile);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Surface* probe = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    Looks looks;
    looks.tile = QEL_LoadDefaultBackground(probe->format);
    if (!looks.tile || !QEL_LoadDefaultTheme(&looks.theme) ||
        !QEL_LoadDefaultFont(&looks.font, probe->format) || looks.font.GetNbFrames() != 95) {
        Fail("cannot load the built-in looks");
    } else {
        SDL_Surface* s = DrawScreen(&looks);
        if (!s) {
            Fail("cannot make the screen");
        } else {
            // The caption's glyphs, the list's rows and frame, the button's
            // face, frame and caption all show over the tile; the corner
            // away from every widget is the tile itself.
            if (Glyphs(s, 10, 10, 60, 20) < 20)
                Fail("no caption text");
            if (Glyphs(s, kListX, kListY, kListW - 12, kListH) < 50)
                Fail("no text in the list");
            if (Drawn(s, looks.tile, kListX, kListY, kListW, kListH) < kListW * kListH / 2)
                Fail("no list");
            const int face = Drawn(s, looks.tile, kButtonX + 3, kButtonY + 3, kButtonW - 6,
                                   kButtonH - 6);
            if (face < (kButtonW - 6) * (kButtonH - 6) * 3 / 4)
                Fail("no button face");
            if (Glyphs(s, kButtonX, kButtonY, kButtonW, kButtonH) < 10)
                Fail("no button caption");
            if (Drawn(s, looks.tile, kW - 10, 0, 10, 10) != 0)
                Fail("the background is not the tile");
            if (argc > 1)
                CompareWithFiles(argv[1], s);
            SDL_FreeSurface(s);
        }
    }
    looks.font.FreeFrames();
    if (looks.tile)
        SDL_FreeSurface(looks.tile);
    SDL_FreeSurface(probe);
    SDL_Quit();
    if (g_ok)
        printf("builtin_looks: ok\n");
    return g_ok ? 0 : 1;
}
