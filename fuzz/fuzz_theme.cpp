// Theme loader: the input is a theme file. It is loaded by path, from memory
// and through an SDL memory stream, which must give the same colours, saved
// to a stream, which must give those colours' bytes, and then used by a
// screen of buttons and by the background tiler on every pixel size. The
// bytes after the 20 the theme reads place the widgets (on, across and off
// the target), pick their pictures and the tiled area.
#include "fuzz_support.h"

#include <string.h>

using namespace qel_fuzz;

namespace {

const int kTargetW = 160;
const int kTargetH = 100;

SDL_Surface* g_tiles[kFmtCount];
QEL_Sprite g_noFrames;  // a sprite file with a frame count of 0 loads as this

// A widget rectangle anywhere near the target, of any size up to half of it.
void Place(Bytes& in, int* x, int* y, int* w, int* h)
{
    *x = in.Range(-40, kTargetW + 40);
    *y = in.Range(-40, kTargetH + 40);
    *w = in.Range(0, kTargetW / 2);
    *h = in.Range(0, kTargetH / 2);
}

// What a user does to a widget: hover, press, release on and off it, keys.
void Exercise(CUIObject* o, SDL_Surface* target)
{
    int inside = QEL_PackPoint(o->x + o->w / 2, o->y + o->h / 2);
    o->SendMessage(MSG_MOUSE_ENTER, inside, 0, target);
    o->SendMessage(MSG_MOUSE_DOWN, inside, 1, target);
    o->SendMessage(MSG_MOUSE_LEAVE, 0, 0, target);
    o->SendMessage(MSG_MOUSE_ENTER, inside, 1, target);
    o->SendMessage(MSG_MOUSE_UP, inside, 0, target);
    o->SendMessage(MSG_MOUSE_DOWN, inside, 1, target);
    o->SendMessage(MSG_MOUSE_UP, QEL_PackPoint(-1, -1), 0, target);
    o->SendMessage(MSG_KEY_DOWN, SDLK_RETURN, 0, target);
    o->SendMessage(MSG_CHAR, 'a', 0, target);
    o->SendMessage(MSG_UPDATE, 0, 0, target);
    o->SendMessage(MSG_UNFOCUS, 0, 0, target);
    o->SendMessage(MSG_FOCUS, 0, 0, target);
}

void DrawWith(CUITheme* theme, Fmt fmt, const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    SDL_Surface* target = MakeSurface(fmt, kTargetW, kTargetH);
    QEL_Sprite* font = DefaultFont(fmt);
    QEL_Sprite* pictures = in.Bool() ? font : &g_noFrames;
    theme->background = in.Bool() ? g_tiles[fmt] : 0;

    SDL_Rect area;
    area.x = (Sint16)in.Range(-300, kTargetW + 20);
    area.y = (Sint16)in.Range(-300, kTargetH + 20);
    area.w = (Uint16)in.Range(0, 2 * kTargetW);
    area.h = (Uint16)in.Range(0, 2 * kTargetH);
    theme->DrawBackground(target, &area);
    QEL_FUZZ_CHECK(area.w <= 2 * kTargetW && area.h <= 2 * kTargetH);  // area left alone
    theme->DrawBackground(target, 0);

    int x, y, w, h;
    Place(in, &x, &y, &w, &h);
    CUINormalButton caption(x, y, w, h, theme, font, "Open", in.Bool());
    Place(in, &x, &y, &w, &h);
    int frame = in.Range(-2, 300);
    CUIGfxButton picture(x, y, w, h, theme, pictures, frame, in.Bool());
    Place(in, &x, &y, &w, &h);
    CUIMultiGfxButton cycler(x, y, w, h, theme, pictures, in.Bool());
    Place(in, &x, &y, &w, &h);
    CUISignButton sign(x, y, w, h, theme, in.Range(0, 5));
    Place(in, &x, &y, &w, &h);
    CUIBoolChooser chooser(x, y, w, h, theme, font, "Sound", in.Bool());

    CUIScreen screen(6);  // slot 5 stays empty
    screen.widgets[0] = &caption;
    screen.widgets[1] = &picture;
    screen.widgets[2] = &cycler;
    screen.widgets[3] = &sign;
    screen.widgets[4] = &chooser;
    screen.DrawScreen(target);
    for (int i = 0; i < 5; ++i)
        Exercise(screen.widgets[i], target);
    QEL_FUZZ_CHECK(cycler.frame >= 0 &&
                   (pictures->count == 0 ? cycler.frame == 0 : cycler.frame < (int)pictures->count));
    screen.DrawScreen(target);

    SDL_FreeSurface(target);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Init();
    for (int f = 0; f < kFmtCount; ++f) {
        // An odd-sized tile with a pattern, so misplaced tiles would show.
        SDL_Surface* t = MakeSurface((Fmt)f, 7, 5);
        for (int i = 0; i < 7 * 5; ++i)
            QEL_SetPixel(t, (short)(i % 7), (short)(i / 7), (Uint8)(i * 37), (Uint8)(i * 11), 200);
        g_tiles[f] = t;
    }
    return 0;
}

namespace {

// The seven colours of a theme, middles included, in field order.
void ColourBytes(const CUITheme& t, uint8_t out[28])
{
    const QEL_RGBA* all[] = {&t.hiliteFirst, &t.hiliteMiddle, &t.hiliteLast, &t.normalFirst,
                             &t.normalMiddle, &t.normalLast, &t.faceColor};
    for (int i = 0; i < 7; ++i) {
        out[4 * i] = all[i]->r;
        out[4 * i + 1] = all[i]->g;
        out[4 * i + 2] = all[i]->b;
        out[4 * i + 3] = all[i]->a;
    }
}

bool SameColours(const CUITheme& a, const CUITheme& b)
{
    uint8_t x[28], y[28];
    ColourBytes(a, x);
    ColourBytes(b, y);
    return memcmp(x, y, sizeof x) == 0;
}

// The memory and stream doors load the path loader's colours, and SaveRW
// writes the stored ones as a theme file.
void CheckOtherDoors(const CUITheme& byPath, const uint8_t* data, size_t size)
{
    CUITheme fromMemory, fromStream;
    QEL_FUZZ_CHECK(fromMemory.LoadMem(data, size));
    QEL_FUZZ_CHECK(SameColours(byPath, fromMemory));
    // SDL2's SDL 1.2 makes no memory stream over 0 bytes.
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, (int)size)) {
        QEL_FUZZ_CHECK(fromStream.LoadRW(rw, 1));
        QEL_FUZZ_CHECK(SameColours(byPath, fromStream));
    } else {
        QEL_FUZZ_CHECK(size == 0);
        fromStream = fromMemory;
    }

    uint8_t saved[24];
    memset(saved, 0xEE, sizeof saved);
    QEL_FUZZ_CHECK(fromStream.SaveRW(SDL_RWFromMem(saved, sizeof saved), 1));
    QEL_FUZZ_CHECK(saved[20] == 0xEE);  // exactly 20 bytes
    uint8_t colours[28];
    ColourBytes(byPath, colours);
    QEL_FUZZ_CHECK(memcmp(saved, colours, 4) == 0 && memcmp(saved + 4, colours + 8, 8) == 0 &&
                   memcmp(saved + 12, colours + 20, 8) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* path = InputFile(data, size);
    CUITheme theme;
    QEL_FUZZ_CHECK(theme.Load(path));
    CheckOtherDoors(theme, data, size);
    const uint8_t* rest = size > 20 ? data + 20 : data + size;
    for (int fmt = 0; fmt < kFmtCount; ++fmt)
        DrawWith(&theme, (Fmt)fmt, rest, (size_t)(data + size - rest));
    return 0;
}
