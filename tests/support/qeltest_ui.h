// Fixtures shared by the widget, list and dialog suites: the theme they draw
// with, sprites and fonts built in memory in a surface's pixel format, text
// read back from glyph colours, packed points, pixel comparisons over a
// rectangle, the look a bevel shows, SDL events made by hand, and the names
// a list or a directory scan holds.
#ifndef QELTEST_UI_H
#define QELTEST_UI_H

#include <qel/ui.h>

#include "qeltest.h"

#include <functional>
#include <string>
#include <vector>

namespace qeltest {

// ---- Theme and colours --------------------------------------------------------

// Colours the widget suites draw with and look for: white, pure red, green
// and blue (exact entries of the 8-bit palette too), and the background
// their surfaces are filled with.
const RGB kWhite = {255, 255, 255};
const RGB kRed = {255, 0, 0};
const RGB kGreen = {0, 255, 0};
const RGB kBlue = {0, 0, 255};
const RGB kBackground = {30, 60, 90};

// A theme with a distinct colour for every shade (so a look can be told by
// its pixels), middles derived, and the given face colour.
CUITheme TestTheme(QEL_RGBA face = QEL_RGB(100, 40, 40, 0));

// The colour part of a theme colour.
RGB Of(QEL_RGBA c);

// The packed point (x, y) of the message protocol.
int Pt(int x, int y);

// Pixels of the rectangle (x, y, w, h) whose raw values differ between a and b.
int DiffsIn(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h);

// Pixels whose raw values differ between a and b outside the two parts a
// list at (x, y, w, h) with a scroll bar strip `strip` wide redraws: the
// strip and the rows area inside the frame. What is counted is the rows
// area's frame and everything around the list.
int DiffsOutsideListParts(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h, int strip);

// Which look the bevel on (x, y, w, .) shows, by its top-left and top-right
// pixels (the first and middle colour of the shade): LOOK_RESTING,
// LOOK_HOVERED, LOOK_PRESSED or LOOK_SUNKEN; -1 for none of them.
int LookOf(SDL_Surface* s, const CUITheme& t, int x, int y, int w);

// ---- Widgets ------------------------------------------------------------------

// A widget that draws nothing of its own: only CUIObject's base handling.
class BareWidget : public CUIObject {
public:
    BareWidget(int x_, int y_, int w_, int h_, CUITheme* t = 0)
    {
        x = x_;
        y = y_;
        w = w_;
        h = h_;
        theme = t;
    }
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override
    {
        return DefaultSendMessage(msg, p1, p2, target);
    }
};

// ---- Sprites and fonts built in memory ----------------------------------------

// A sprite whose frames are made here in the pixel format (and palette) of a
// surface, each with magenta as its transparent colour key.
class SpriteFixture {
public:
    explicit SpriteFixture(SDL_Surface* like) : like_(like) {}
    ~SpriteFixture() { sprite.FreeFrames(); }
    SpriteFixture(const SpriteFixture&) = delete;
    SpriteFixture& operator=(const SpriteFixture&) = delete;

    // Appends a w x h frame of one colour (magenta: all transparent) with its
    // hot spot; returns the frame's surface (null, and a test failure, when
    // SDL cannot make one).
    SDL_Surface* Add(int w, int h, RGB c, int hotX = 0, int hotY = 0);

    QEL_Sprite sprite;

private:
    SDL_Surface* like_;
};

// Glyph colour rules for TestFont: every glyph white, or the glyph of code c
// in (2c, 7, 99) so that ReadText can tell the characters apart.
RGB WhiteGlyph(int code);
RGB CodeGlyph(int code);

// A font of frames for codes 32 to 126, all w x h with hot spot (0, 0).
class TestFont : public SpriteFixture {
public:
    // Paints the glyph of a code on its surface, which starts transparent.
    typedef std::function<void(SDL_Surface* glyph, int code)> Painter;

    // The space transparent, every other glyph a solid block of colour(code).
    TestFont(SDL_Surface* like, int w, int h, RGB (*colour)(int code) = WhiteGlyph);
    TestFont(SDL_Surface* like, int w, int h, const Painter& paint);
};

// The text drawn with a CodeGlyph font of glyphs glyphW wide and at least 5
// rows tall, its origin at (x, y), read back glyph by glyph up to the first
// place that shows no character.
std::string ReadText(SDL_Surface* s, int x, int y, int glyphW = 4);

// ---- Events --------------------------------------------------------------------

// A key press with its symbol and Unicode character.
SDL_Event KeyEvent(SDLKey sym, Uint16 unicode = 0);
// A press (down) or release of a mouse button at (x, y).
SDL_Event ButtonEvent(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT);
// A pointer move to (x, y) with the given button state.
SDL_Event MotionEvent(int x, int y, Uint8 buttons = 0);
// Joystick events of device 0: a hat moved to value (SDL_HAT_*), an axis
// moved to value, a press (down) or release of a button.
SDL_Event HatEvent(Uint8 value, Uint8 hat = 0);
SDL_Event AxisEvent(Uint8 axis, Sint16 value);
SDL_Event JoyButtonEvent(Uint8 button, bool down = true);

// ---- Names ---------------------------------------------------------------------

// The strings a list holds, head first.
std::vector<std::string> Names(List& list);
std::vector<std::string> Names(List* list);

// The names a directory lister gives for the working directory, in the
// order the stream delivers them, "." and ".." left out.
std::vector<std::string> StreamOrder(const char* extension);

// The names a scan of the working directory must give, read without the
// library: the entries that end with suffix, less "." and "..", in the
// reverse of the order the stream delivers them (the entry read last comes
// first).
std::vector<std::string> NewestFirst(const std::string& suffix);

} // namespace qeltest

#endif
