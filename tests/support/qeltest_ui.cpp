/*
 * Builds in memory the themes, fonts and events the widget suites use, and reads back from pixels
 * what was drawn. SpriteFixture::Add makes each frame in the format of a model surface; both
 * TestFont constructors go through it, and ReadText later decodes the colours that CodeGlyph
 * gives. Checks against an expected colour go through Stored first, because a surface may not keep
 * a colour exactly. The event makers clear the whole SDL_Event before they set the fields they
 * need.
 */
#include "qeltest_ui.h"

#include <dirent.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

namespace qeltest {

CUITheme TestTheme(QEL_RGBA face)
{
    CUITheme t;
    t.hiliteFirst = QEL_RGB(250, 250, 250);
    t.hiliteLast = QEL_RGB(0, 0, 200);
    t.normalFirst = QEL_RGB(180, 180, 180);
    t.normalLast = QEL_RGB(60, 60, 60);
    t.faceColor = face;
    // Called after the shades and the face are assigned: LookOf also reads the two middles, which
    // nothing above sets.
    t.RepackColor(0);
    return t;
}

RGB Of(QEL_RGBA c)
{
    return RGB{c.r, c.g, c.b};
}

int Pt(int x, int y)
{
    return QEL_PackPoint(x, y);
}

// The rectangle is not clipped here, so it must lie on both surfaces; an empty one gives 0.
int DiffsIn(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h)
{
    int n = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (RawPixel(a, px, py) != RawPixel(b, px, py))
                ++n;
    return n;
}

int DiffsOutsideListParts(SDL_Surface* a, SDL_Surface* b, int x, int y, int w, int h, int strip)
{
    // For x = 104, w = 292 and strip = 16, the rows area is columns 121 to 394, so the frame
    // columns 120 and 395 are still counted.
    const int rowsX = x + strip + 1, rowsY = y + 1, rowsW = w - strip - 2;
    int n = 0;
    for (int py = 0; py < a->h; ++py)
        for (int px = 0; px < a->w; ++px) {
            bool inStrip = px >= x && px < x + strip && py >= y && py < y + h;
            bool inRows = px >= rowsX && px < rowsX + rowsW && py >= rowsY && py < y + h - 1;
            if (!inStrip && !inRows && RawPixel(a, px, py) != RawPixel(b, px, py))
                ++n;
        }
    return n;
}

int LookOf(SDL_Surface* s, const CUITheme& t, int x, int y, int w)
{
    // Rows run parallel to ids below. Two colours are needed because looks share a middle: resting
    // and sunken differ only in the first one.
    const QEL_RGBA looks[4][2] = {{t.normalFirst, t.normalMiddle},
                                  {t.hiliteFirst, t.hiliteMiddle},
                                  {t.hiliteLast, t.hiliteMiddle},
                                  {t.normalLast, t.normalMiddle}};
    const int ids[4] = {LOOK_RESTING, LOOK_HOVERED, LOOK_PRESSED, LOOK_SUNKEN};
    for (int i = 0; i < 4; ++i) {
        RGB c1 = Of(looks[i][0]), c2 = Of(looks[i][1]);
        if (RawRGB(s, x, y) == Stored(s, c1.r, c1.g, c1.b) &&
            RawRGB(s, x + w - 1, y) == Stored(s, c2.r, c2.g, c2.b))
            return ids[i];
    }
    return -1;
}

SDL_Surface* SpriteFixture::Add(int w, int h, RGB c, int hotX, int hotY)
{
    SDL_PixelFormat* f = like_->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask,
                                          f->Gmask, f->Bmask, f->Amask);
    if (!s) {
        ADD_FAILURE() << "cannot make a " << w << " x " << h << " frame: " << SDL_GetError();
        return 0;
    }
    // The palette has to be in place before the fill and the colour key, which both look their
    // colours up in it.
    if (f->palette)
        SDL_SetColors(s, f->palette->colors, 0, f->palette->ncolors);
    // Turns per-pixel alpha off. With it on, SDL would blend by the alpha channel and ignore the
    // colour key.
    SDL_SetAlpha(s, 0, 0);
    FillRaw(s, c.r, c.g, c.b);
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
    // The array may move when it grows, so a reference to an earlier frame does not outlive the
    // next Add; the frames' surfaces stay where they are.
    sprite.frames = (QEL_SpriteFrame*)realloc(sprite.frames,
                                              (sprite.count + 1) * sizeof(QEL_SpriteFrame));
    QEL_SpriteFrame& fr = sprite.frames[sprite.count++];
    fr.info = 0;
    fr.hotX = (unsigned short)hotX;
    fr.hotY = (unsigned short)hotY;
    fr.surface = s;
    return s;
}

RGB WhiteGlyph(int)
{
    return RGB{255, 255, 255};
}

// Code 126 gives red 252, so the doubled code fits a byte for the whole font. Green 7 and blue 99
// mark a pixel as a glyph for ReadText.
RGB CodeGlyph(int code)
{
    return RGB{(Uint8)(2 * code), 7, 99};
}

TestFont::TestFont(SDL_Surface* like, int w, int h, RGB (*colour)(int code))
    : TestFont(like, w, h, [colour](SDL_Surface* glyph, int code) {
          if (code != ' ') {
              RGB c = colour(code);
              FillRaw(glyph, c.r, c.g, c.b);
          }
      })
{
}

TestFont::TestFont(SDL_Surface* like, int w, int h, const Painter& paint) : SpriteFixture(like)
{
    // Frames are appended in code order, so code c is frame c - 32. The magenta fill equals the
    // colour key, which leaves unpainted pixels transparent.
    for (int code = 32; code < 127; ++code)
        if (SDL_Surface* glyph = Add(w, h, RGB{255, 0, 255}))
            paint(glyph, code);
}

std::string ReadText(SDL_Surface* s, int x, int y, int glyphW)
{
    std::string text;
    // Samples the middle column of each glyph, four rows down; that row must lie on the surface.
    for (int px = x + glyphW / 2; px < s->w; px += glyphW) {
        RGB c = RawRGB(s, px, y + 4);
        // 66 is twice 33, the code of '!', the first glyph that is painted. A space shows the
        // background, so reading ends there. Red 130 gives 65, 'A'.
        if (c.g != 7 || c.b != 99 || c.r < 66)
            break;
        text += (char)(c.r / 2);
    }
    return text;
}

SDL_Event KeyEvent(SDLKey sym, Uint16 unicode)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    return e;
}

SDL_Event ButtonEvent(bool down, int x, int y, Uint8 which)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    return e;
}

SDL_Event MotionEvent(int x, int y, Uint8 buttons)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.state = buttons;
    e.motion.x = (Uint16)x;
    e.motion.y = (Uint16)y;
    return e;
}

namespace {

// An event of the type with every other field 0.
SDL_Event Blank(Uint8 type)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

} // namespace

SDL_Event HatEvent(Uint8 value, Uint8 hat)
{
    SDL_Event e = Blank(SDL_JOYHATMOTION);
    e.jhat.hat = hat;
    e.jhat.value = value;
    return e;
}

SDL_Event AxisEvent(Uint8 axis, Sint16 value)
{
    SDL_Event e = Blank(SDL_JOYAXISMOTION);
    e.jaxis.axis = axis;
    e.jaxis.value = value;
    return e;
}

SDL_Event JoyButtonEvent(Uint8 button, bool down)
{
    SDL_Event e = Blank(down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP);
    e.jbutton.button = button;
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

std::vector<std::string> Names(List& list)
{
    std::vector<std::string> names;
    // Elements are taken as C strings and copied, so the result does not depend on the list
    // afterwards.
    for (ListNode* n = list.GetHead(); n; n = n->next)
        names.push_back((const char*)n->element);
    return names;
}

std::vector<std::string> Names(List* list)
{
    return Names(*list);
}

std::vector<std::string> StreamOrder(const char* extension)
{
    std::vector<std::string> names;
    QEL_DirLister lister(extension);
    while (const char* n = lister.GetNextName())
        if (strcmp(n, ".") != 0 && strcmp(n, "..") != 0)
            names.push_back(n);
    return names;
}

std::vector<std::string> NewestFirst(const std::string& suffix)
{
    std::vector<std::string> names;
    DIR* d = opendir(".");
    EXPECT_TRUE(d != nullptr);
    if (!d)
        return names;
    while (struct dirent* e = readdir(d)) {
        // Copied at once, since the next readdir may overwrite the entry.
        std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        // The length test comes first, or the subtraction would wrap for a name shorter than the
        // suffix. An empty suffix matches every name.
        if (n.size() >= suffix.size() &&
            n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(n);
    }
    closedir(d);
    std::reverse(names.begin(), names.end());
    return names;
}

} // namespace qeltest
