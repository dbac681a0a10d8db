/*
 * Scripts input for a modal dialog and checks what the dialog leaves behind. The event helpers go
 * through Push into SDL's single queue, so a script must be pushed before the dialog is called.
 * ModalFixture sets up the display, font and theme; Begin then takes a copy of the display, and
 * End compares the display with that copy after the dialog returns. The fixture empties the queue
 * when built and when destroyed, which keeps events from passing between tests.
 */
#include "qeltest_modal.h"

#include <string.h>
#include <unistd.h>

#include <algorithm>

namespace qeltest {

void Push(SDL_Event e)
{
    ASSERT_EQ(0, SDL_PushEvent(&e)) << "event queue full: shorten the script";
}

void Key(SDLKey sym, Uint16 unicode)
{
    Push(KeyEvent(sym, unicode));
}

void Type(const std::string& text)
{
    // Going through unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
    for (char c : text)
        Key((SDLKey)(unsigned char)c, (Uint16)(unsigned char)c);
}

void Click(int x, int y)
{
    Push(ButtonEvent(true, x, y));
    Push(ButtonEvent(false, x, y));
}

void Move(int x, int y)
{
    Push(MotionEvent(x, y));
}

void Quit()
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    Push(e);
}

void Hat(Uint8 value)
{
    Push(HatEvent(value));
}

void Stick(Uint8 axis, Sint16 value)
{
    Push(AxisEvent(axis, value));
}

void PadButton(Uint8 button)
{
    Push(JoyButtonEvent(button));
}

std::vector<SDL_Event> TakeQueue()
{
    std::vector<SDL_Event> left;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        left.push_back(e);
    return left;
}

SDL_Rect DiffBounds(SDL_Surface* a, SDL_Surface* b)
{
    // The bounds start inside out, so the first differing pixel sets all four, and x1 still at -1
    // means no difference.
    int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (RawPixel(a, x, y) != RawPixel(b, x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    SDL_Rect r = {0, 0, 0, 0};
    if (x1 >= 0) {
        r.x = (Sint16)x0;
        r.y = (Sint16)y0;
        // Both bounds are inclusive, hence the + 1: a single pixel at (5, 3) gives {5, 3, 1, 1}.
        r.w = (Uint16)(x1 - x0 + 1);
        r.h = (Uint16)(y1 - y0 + 1);
    }
    return r;
}

std::string WorkingDir()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

ModalFixture::ModalFixture(int depth, int w, int h, RGB (*glyph)(int code))
{
    display = SDL_SetVideoMode(w, h, depth, SDL_SWSURFACE);
    if (!display) {
        ADD_FAILURE() << SDL_GetError();
        return;
    }
    // The palette has to be in place before FillPattern, which maps its colours through it.
    if (display->format->palette) {
        SDL_Color pal[256];
        for (int i = 0; i < 256; ++i)
            pal[i] = PaletteColor(i);
        SDL_SetColors(display, pal, 0, 256);
    }
    FillPattern(display, 7);  // the application's picture
    font.reset(new TestFont(display, 4, 8, glyph));

    SDL_PixelFormat* f = display->format;
    tile.reset(SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, f->BitsPerPixel, f->Rmask, f->Gmask,
                                    f->Bmask, f->Amask));
    if (f->palette)
        SDL_SetColors(tile.get(), f->palette->colors, 0, f->palette->ncolors);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            RawSetPixel(tile.get(), x, y,
                        ((x ^ y) & 4) ? SDL_MapRGB(f, 0, 64, 128) : SDL_MapRGB(f, 128, 64, 0));
    theme = TestTheme(QEL_RGB(100, 40, 40, 64));
    // The fixture's tile keeps ownership, so it must outlive every use of the theme.
    theme.background = tile.get();
    TakeQueue();
}

ModalFixture::~ModalFixture()
{
    RecordUpdates(0);
    font.reset();
    TakeQueue();
}

SurfacePtr ModalFixture::Begin()
{
    RecordUpdates(display);
    cwd = WorkingDir();
    return CopySurface(display);
}

std::vector<SDL_Event> ModalFixture::End(SDL_Surface* before, size_t left)
{
    Updates().display = 0;
    // Empties the queue before the checks; these are non-fatal, so one failure does not hide the
    // others.
    std::vector<SDL_Event> queued = TakeQueue();
    EXPECT_EQ(left, queued.size()) << "the dialog did not end where the script ends";
    EXPECT_EQ(0, CountDiffs(before, display)) << "pixels not put back";
    EXPECT_EQ(0, display->clip_rect.x);
    EXPECT_EQ(display->w, display->clip_rect.w) << "clipping not given back";
    EXPECT_EQ(cwd, WorkingDir()) << "the working directory changed";
    return queued;
}

} // namespace qeltest
