// The demo's pictures, drawn pixel by pixel from a few circles and lines so
// that the build needs no image files.
#include "pictures.h"

#include <stdlib.h>

namespace {

struct Rgb {
    Uint8 r, g, b;
};

const Rgb kClear = {255, 0, 255};  // the sprites' transparent colour

int Dist2(int x, int y, int cx, int cy)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy);
}

// A gem: a diamond shaded from its top-left to its bottom-right, with a rim.
Rgb Badge(int x, int y)
{
    int d = abs(x - 8) + abs(y - 8);
    if (d > 7)
        return kClear;
    if (d == 7) {
        Rgb rim = {30, 40, 110};
        return rim;
    }
    Rgb c = {(Uint8)(90 + 8 * (15 - x)), (Uint8)(130 + 6 * (15 - y)), 250};
    return c;
}

// A white, grey-edged cloud made of three discs and a flat bottom.
bool InCloud(int x, int y, int dy)
{
    return Dist2(x, y, 10, 19 + dy) <= 36 || Dist2(x, y, 17, 14 + dy) <= 64 ||
           Dist2(x, y, 24, 19 + dy) <= 30 || (x >= 10 && x <= 24 && y >= 15 + dy && y <= 25 + dy);
}

Rgb Cloud(int x, int y, int dy)
{
    if (!InCloud(x, y, dy))
        return kClear;
    bool edge = !InCloud(x - 1, y, dy) || !InCloud(x + 1, y, dy) || !InCloud(x, y - 1, dy) ||
                !InCloud(x, y + 1, dy);
    // Copied from constants, not from locals filled just before: GCC 12 for
    // armhf at -O2 schedules the load of such a 3-byte return above its stores.
    static const Rgb kInk = {250, 250, 252}, kEdge = {120, 130, 150};
    return edge ? kEdge : kInk;
}

Rgb Sun(int x, int y)
{
    int d2 = Dist2(x, y, 16, 16);
    if (d2 <= 64) {
        Rgb c = {255, (Uint8)(200 + d2 / 2), 40};
        return c;
    }
    int dx = abs(x - 16), dy = abs(y - 16);
    bool onRay = dx <= 1 || dy <= 1 || abs(dx - dy) <= 1;
    if (onRay && d2 >= 121 && d2 <= 210) {
        Rgb ray = {255, 160, 20};
        return ray;
    }
    return kClear;
}

Rgb Rain(int x, int y)
{
    Rgb c = Cloud(x, y, -5);
    if (c.r != 255 || c.g != 0)
        return c;
    // Three slanted drops under the cloud.
    for (int i = 0; i < 3; ++i) {
        int top = 23 + (i % 2) * 2, left = 10 + i * 6;
        if (y >= top && y < top + 6 && x == left + (top + 5 - y) / 2) {
            Rgb drop = {40, 110, 230};
            return drop;
        }
    }
    return kClear;
}

// A pale crescent: one disc less another, shifted up and right.
Rgb Moon(int x, int y)
{
    if (Dist2(x, y, 15, 17) <= 121 && Dist2(x, y, 21, 12) > 90) {
        Rgb c = {240, 235, (Uint8)(150 + 3 * y)};
        return c;
    }
    return kClear;
}

Rgb PixelOf(int picture, int x, int y)
{
    switch (picture) {
    case PICTURE_BADGE:
        return Badge(x, y);
    case PICTURE_SUN:
        return Sun(x, y);
    case PICTURE_CLOUD:
        return Cloud(x, y, 0);
    case PICTURE_RAIN:
        return Rain(x, y);
    case PICTURE_MOON:
        return Moon(x, y);
    default:
        return kClear;
    }
}

} // namespace

const char* DemoPictureName(int picture)
{
    static const char* const names[PICTURE_COUNT] = {"badge", "sun", "cloud", "rain", "moon"};
    return picture >= 0 && picture < PICTURE_COUNT ? names[picture] : "?";
}

SDL_Surface* DemoDrawPicture(int picture, SDL_PixelFormat* format)
{
    int size = picture == PICTURE_BADGE ? 16 : 32;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, size, size, format->BitsPerPixel,
                                          format->Rmask, format->Gmask, format->Bmask,
                                          format->Amask);
    if (!s)
        return 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Rgb c = PixelOf(picture, x, y);
            QEL_SetPixel(s, x, y, c.r, c.g, c.b);
        }
    return s;
}

bool DemoMakePictures(QEL_Sprite* sprite, int first, int count, SDL_PixelFormat* format)
{
    // The same frames as the sprite file would give: colour-keyed on magenta,
    // hot spot at the top-left corner, table and surfaces as FreeFrames expects.
    sprite->frames = (QEL_SpriteFrame*)calloc((size_t)count, sizeof(QEL_SpriteFrame));
    sprite->count = 0;
    if (!sprite->frames)
        return false;
    for (int i = 0; i < count; ++i) {
        SDL_Surface* s = DemoDrawPicture(first + i, format);
        if (!s)
            return false;
        SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(format, 255, 0, 255));
        sprite->frames[i].surface = s;
        sprite->count = (Uint32)(i + 1);
    }
    return true;
}

bool DemoLoadPictures(QEL_Sprite* sprite, const std::string& spriteFile, int first, int count,
                      SDL_PixelFormat* format)
{
    if (sprite->Load(spriteFile.c_str(), format))
        return true;
    DemoMakePictures(sprite, first, count, format);
    return false;
}
