// Widget storm: the input is a setup and a stream of SDL events (see
// storm_events.h). The events go through CUIScreen::ProcessDefaultEvent to a
// screen holding every widget of the library and an empty slot, then to a
// screen of the widgets for whole programs on tabbed pages, or through
// their event-taking SendMessage to an open-file box or a save-file box
// listing a scratch directory, or to all three in turn, as the first byte
// says. After every event the focus must name a filled slot and every value
// must lie within its bounds, and a shadow of the target that receives only
// the rectangles of the screens' partial display updates must equal it; a
// drop-down list that closes must have put back what it covered.
// Everything is built and destroyed per input.
#include "fuzz_support.h"
#include "storm_events.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qel_fuzz;
using namespace storm;

namespace {

const int kTargetW = 320;
const int kTargetH = 240;

SDL_Surface* g_targets[kFmtCount];
// What a display would show of the target being fuzzed: the updates copy
// the rectangles they name onto it.
SDL_Surface* g_shadows[kFmtCount];
SDL_Surface* g_shown;   // the target whose updates count
SDL_Surface* g_shadow;  // its shadow
QEL_Sprite g_noFrames;  // what a sprite file with a frame count of 0 loads as
CUITheme g_theme;
char g_dir[64];  // the scratch directory the lists and boxes read

// Strings of the string list: short rows, a row wider than any list, bytes
// the font has no glyph for.
char g_rows[40][300];

// A text longer than a text edit holds.
char g_longText[TEXT_EDIT_MAX + 40];

// Entries of the scratch directory: enough matching names to scroll, a
// directory, names without the extension, a hidden one, a name with bytes
// of 128 and above and one of the longest length a file system allows.
const char* const kFiles[] = {"alpha.spr", "beta.spr",   "gamma.txt",  "noext",     ".hidden.spr",
                              "x.spr.bak", "f00.spr",    "f01.spr",    "f02.spr",   "f03.spr",
                              "f04.spr",   "f05.spr",    "f06.spr",    "f07.spr",   "f08.spr",
                              "f09.spr",   "caf\xe9.spr", "\x80\xff.txt", "r",        "a.r"};

void RemoveDir()
{
    char path[400];
    for (size_t i = 0; i < sizeof kFiles / sizeof kFiles[0]; ++i) {
        snprintf(path, sizeof path, "%s/%s", g_dir, kFiles[i]);
        unlink(path);
    }
    char longName[256];
    memset(longName, 'n', 251);
    memcpy(longName + 251, ".spr", 5);
    snprintf(path, sizeof path, "%s/%s", g_dir, longName);
    unlink(path);
    snprintf(path, sizeof path, "%s/sub.spr", g_dir);
    rmdir(path);
    rmdir(g_dir);
}

void MakeDir()
{
    const char* tmp = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    snprintf(g_dir, sizeof g_dir, "%s/qel-storm-XXXXXX", tmp);
    if (!mkdtemp(g_dir)) {
        perror("storm: mkdtemp");
        abort();
    }
    char path[400];
    for (size_t i = 0; i < sizeof kFiles / sizeof kFiles[0]; ++i) {
        snprintf(path, sizeof path, "%s/%s", g_dir, kFiles[i]);
        FILE* f = fopen(path, "wb");
        if (f)
            fclose(f);
    }
    char longName[256];
    memset(longName, 'n', 251);
    memcpy(longName + 251, ".spr", 5);  // 255 characters
    snprintf(path, sizeof path, "%s/%s", g_dir, longName);
    if (FILE* f = fopen(path, "wb"))
        fclose(f);
    snprintf(path, sizeof path, "%s/sub.spr", g_dir);
    mkdir(path, 0700);
    atexit(RemoveDir);
}

// Runs the directory scans inside the scratch directory without leaving
// libFuzzer's relative paths (corpus, artifacts) pointing elsewhere.
class InScratchDir {
public:
    InScratchDir()
    {
        if (!getcwd(old_, sizeof old_) || chdir(g_dir) != 0) {
            perror("storm: chdir");
            abort();
        }
    }
    ~InScratchDir()
    {
        if (chdir(old_) != 0)
            abort();
    }

private:
    char old_[PATH_MAX];
};

// ---------------------------------------------------------------------------
// The shadow of the display
// ---------------------------------------------------------------------------

// Copies the bytes of (x, y, w, h), cut to the target, onto the shadow.
void Show(SDL_Surface* s, int x, int y, int w, int h)
{
    if (s != g_shown || !g_shadow)
        return;
    const int x0 = x > 0 ? x : 0, y0 = y > 0 ? y : 0;
    const int x1 = x + w < s->w ? x + w : s->w, y1 = y + h < s->h ? y + h : s->h;
    const int bpp = s->format->BytesPerPixel;
    for (int row = y0; row < y1 && x1 > x0; ++row)
        memcpy((Uint8*)g_shadow->pixels + row * g_shadow->pitch + x0 * bpp,
               (const Uint8*)s->pixels + row * s->pitch + x0 * bpp, (size_t)(x1 - x0) * bpp);
}

// The owner's whole update after drawing outside the event handling.
void ShowWhole()
{
    if (g_shown)
        Show(g_shown, 0, 0, g_shown->w, g_shown->h);
}

bool ShadowShowsTarget()
{
    SDL_Surface* s = g_shown;
    const size_t bytes = (size_t)s->w * s->format->BytesPerPixel;
    for (int row = 0; row < s->h; ++row)
        if (memcmp((const Uint8*)g_shadow->pixels + row * g_shadow->pitch,
                   (const Uint8*)s->pixels + row * s->pitch, bytes) != 0)
            return false;
    return true;
}

// Copies the pixels of s onto c, of the same size and layout, row by row.
void CopyPixels(SDL_Surface* s, SDL_Surface* c)
{
    for (int y = 0; y < s->h; ++y)
        memcpy((Uint8*)c->pixels + y * c->pitch, (Uint8*)s->pixels + y * s->pitch,
               (size_t)s->w * s->format->BytesPerPixel);
}

// A surface of the same size and layout holding the same pixels.
SDL_Surface* CopyOf(SDL_Surface* s)
{
    SDL_PixelFormat* f = s->format;
    SDL_Surface* c = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, f->BitsPerPixel, f->Rmask,
                                          f->Gmask, f->Bmask, f->Amask);
    QEL_FUZZ_CHECK(c != 0);
    CopyPixels(s, c);
    return c;
}

// Checks that a and b (of the same size and layout) hold the same bytes
// outside the columns x0 .. x1 - 1 of the rows y0 .. y1 - 1.
void CheckSameOutside(SDL_Surface* a, SDL_Surface* b, long long x0, long long y0, long long x1,
                      long long y1)
{
    const int bpp = a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y) {
        const Uint8* p = (const Uint8*)a->pixels + y * a->pitch;
        const Uint8* q = (const Uint8*)b->pixels + y * b->pitch;
        long long l = a->w, r = a->w;  // the excluded columns on this row
        if (y >= y0 && y < y1) {
            l = x0 < 0 ? 0 : x0 > a->w ? a->w : x0;
            r = x1 < l ? l : x1 > a->w ? a->w : x1;
        }
        QEL_FUZZ_CHECK(memcmp(p, q, (size_t)l * bpp) == 0);
        QEL_FUZZ_CHECK(memcmp(p + r * bpp, q + r * bpp, (size_t)(a->w - r) * bpp) == 0);
    }
}

} // namespace

extern "C" void SDL_UpdateRect(SDL_Surface* s, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    if (!s)
        return;
    if (x == 0 && y == 0 && w == 0 && h == 0)
        Show(s, 0, 0, s->w, s->h);
    else
        Show(s, x, y, (int)w, (int)h);
}

extern "C" void SDL_UpdateRects(SDL_Surface* s, int n, SDL_Rect* rects)
{
    for (int i = 0; s && i < n; ++i) {
        // SDL takes only rectangles wholly on the surface.
        const SDL_Rect& r = rects[i];
        QEL_FUZZ_CHECK(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= s->w &&
                       r.y + r.h <= s->h);
        Show(s, r.x, r.y, r.w, r.h);
    }
}

namespace {

// ---------------------------------------------------------------------------
// Invariants
// ---------------------------------------------------------------------------

void CheckScreen(CUIScreen* s)
{
    const int n = s->nbWidgets;
    QEL_FUZZ_CHECK(n > 0 && s->widgets);
    QEL_FUZZ_CHECK(s->focus >= 0 && s->focus < n && s->widgets[s->focus]);
    QEL_FUZZ_CHECK(s->lastOver >= -1 && s->lastOver < n);
    QEL_FUZZ_CHECK(s->lastOver < 0 || s->widgets[s->lastOver]);
    QEL_FUZZ_CHECK(s->clicked == -1 || (s->clicked >= 0 && s->clicked < n &&
                                        s->widgets[s->clicked]));
    QEL_FUZZ_CHECK(s->keyWidget == -1 || s->keyWidget == s->focus);
}

bool ValidBool(const bool* b)
{
    unsigned char raw;
    memcpy(&raw, b, 1);
    return raw <= 1;
}

// A bar that never wraps keeps its value within its bounds, or at minVal
// when the bounds are reversed (every value is refused then).
void CheckBarValue(CUIGenericIntBar* b)
{
    QEL_FUZZ_CHECK(b->decButton && b->incButton);
    if (b->minVal <= b->maxVal)
        QEL_FUZZ_CHECK(b->val >= b->minVal && b->val <= b->maxVal);
    else
        QEL_FUZZ_CHECK(b->val == b->minVal);
}

void CheckScrollBar(CUIVertScrollBar* sb)
{
    const long long lo = sb->minVal;
    const long long last = (long long)sb->maxVal - sb->nbVisible + 1;
    const long long hi = last > lo ? last : lo;
    QEL_FUZZ_CHECK(sb->baseVal >= lo && sb->baseVal <= hi);
    QEL_FUZZ_CHECK(sb->thumbLen >= -1);
    if (sb->thumbLen >= 0 && sb->trackLen >= sb->thumbLen)
        QEL_FUZZ_CHECK(sb->thumbPos >= 0 && sb->thumbPos <= sb->trackLen - sb->thumbLen);
    QEL_FUZZ_CHECK(sb->grabOffset >= -1);
}

void CheckValueBar(CUIHorzValueBar* b)
{
    CheckBarValue(b);
    QEL_FUZZ_CHECK(b->fillLen >= 0 && b->fillLen <= (b->trackLen > 0 ? b->trackLen : 0));
}

// The length of the well-formed UTF-8 character at s (at most n bytes) of a
// printable code point, else 0.
int PrintableChar(const char* s, int n)
{
    const unsigned char c = (unsigned char)s[0];
    if (c < 0x80)
        return c >= 32 && c != 127;
    const int len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (!len || len > n)
        return 0;
    Uint32 cp = c & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        if (((unsigned char)s[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | ((unsigned char)s[i] & 0x3F);
    }
    const Uint32 least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000) || (cp >= 0x80 && cp < 0xA0) ||
        (cp & 0xFFFE) == 0xFFFE)
        return 0;
    return len;
}

// Every character of a typed text is one the widget accepts from the
// keyboard (UTF-8 of printable code points with a font that has a code
// point table, printable ASCII without; lines: '\n' too), and the insertion
// point and the selection's other end lie on boundaries between them.
void CheckTyped(const char* text, int length, int cursor, int anchor, QEL_Sprite* font,
                bool lines)
{
    QEL_FUZZ_CHECK(cursor >= 0 && cursor <= length && anchor >= 0 && anchor <= length);
    const bool utf8 = font && font->ranges;
    bool cursorSeen = false, anchorSeen = false;
    for (int i = 0;; ) {
        cursorSeen = cursorSeen || i == cursor;
        anchorSeen = anchorSeen || i == anchor;
        if (i >= length)
            break;
        const int len = lines && text[i] == '\n' ? 1
                        : utf8                   ? PrintableChar(text + i, length - i)
                                                 : text[i] >= 32 && text[i] < 127;
        QEL_FUZZ_CHECK(len > 0);
        i += len;
    }
    QEL_FUZZ_CHECK(cursorSeen && anchorSeen);
}

// Length, terminator and insertion point agree; with printableOnly every
// character is one the field accepts from the keyboard.
void CheckTextEdit(CUITextEdit* e, bool printableOnly)
{
    QEL_FUZZ_CHECK(e->length <= TEXT_EDIT_MAX);
    QEL_FUZZ_CHECK(strnlen(e->text, sizeof e->text) == e->length);
    QEL_FUZZ_CHECK(e->cursor <= e->length);
    if (printableOnly)
        CheckTyped(e->text, e->length, e->cursor, e->anchor, e->font, false);
}

void CheckList(CUIGenericList* l, int nbEl)
{
    QEL_FUZZ_CHECK(l->scrollBar);
    const int n = nbEl > 0 ? nbEl : 0;
    QEL_FUZZ_CHECK(l->GetNbEl() == n);
    const int sel = l->GetSelectedElement();
    QEL_FUZZ_CHECK(sel >= 0 && sel <= (n > 0 ? n - 1 : 0));
    QEL_FUZZ_CHECK(l->elHeight >= 1 && l->nbVisibleEl == l->h / l->elHeight);
    CheckScrollBar(l->scrollBar);
}

void CheckFileLister(CUIFileLister* l)
{
    CheckList(l, l->names.GetNbElement());
    QEL_FUZZ_CHECK(strlen(l->extension) <= (size_t)FILE_LISTER_EXT_MAX);
    char* name = l->GetSelectedName();
    QEL_FUZZ_CHECK((name != 0) == (l->names.GetNbElement() > 0));
}

void CheckFileChooser(CUIFileChooser* c)
{
    const int n = c->names.GetNbElement();
    QEL_FUZZ_CHECK(c->nameWidget);
    QEL_FUZZ_CHECK(strlen(c->extension) <= (size_t)FILE_CHOOSER_EXT_MAX);
    if (n > 0) {
        QEL_FUZZ_CHECK(c->minVal == 0 && c->maxVal == n - 1);
        QEL_FUZZ_CHECK(c->val >= 0 && c->val < n);
        QEL_FUZZ_CHECK(c->GetChosenName() != 0);
    } else {
        QEL_FUZZ_CHECK(c->GetChosenName() == 0);
    }
    QEL_FUZZ_CHECK(c->decButton && c->incButton);
    CheckTextEdit(c->nameWidget, false);
    QEL_FUZZ_CHECK(c->nameWidget->readOnly);
}

// ---------------------------------------------------------------------------
// Setup
// ---------------------------------------------------------------------------

struct Rect {
    int x, y, w, h;
};

// Default rectangles on the 320 x 240 target, in widget order.
enum {
    W_CAPTION, W_PICTURE, W_CYCLER, W_SIGN, W_SWITCH, W_VALUE_BAR, W_SCROLL_BAR, W_EDIT,
    W_STRINGS, W_FILES, W_CHOOSER, W_COUNT
};
// Small widgets keep the pixel work of every input low; rectangles read
// from the input cover the large and the odd sizes.
const Rect kDefaults[W_COUNT] = {
    {4, 4, 30, 14},   {36, 4, 14, 14},   {52, 4, 14, 14},  {68, 4, 10, 10},
    {80, 2, 40, 20},  {4, 20, 60, 10},   {150, 4, 8, 60},  {4, 32, 60, 14},
    {4, 48, 50, 36},  {60, 48, 50, 36},  {4, 88, 80, 12},
};
const Rect kDefaultBox = {170, 20, 100, 130};

// Positions and sizes at the extremes: past what 16 bits hold (65536 + 10
// wraps onto the target), at the ends of int, no or negative sizes. A
// rectangle value past the top of its ordinary range takes one of them, so
// ordinary values decode as before.
const int kFarPlaces[] = {INT_MIN, INT_MIN + 5, -70000, -65536 + 10, -32769, 32767,
                          65536 + 10, 70000, INT_MAX - 10, INT_MAX};
const int kFarSizes[] = {INT_MIN, -70000, -5, -1, 32768, 40000, 65536 + 10, INT_MAX - 1, INT_MAX};
const int kNFarPlaces = (int)(sizeof kFarPlaces / sizeof kFarPlaces[0]);
const int kNFarSizes = (int)(sizeof kFarSizes / sizeof kFarSizes[0]);

int ReadValue(Bytes& in, int lo, int hi, const int* far, int nFar)
{
    const int v = in.Range(lo, hi + nFar);
    return v > hi ? far[v - hi - 1] : v;
}

Rect ReadRect(Bytes& in)
{
    Rect r;
    r.x = ReadValue(in, -40, kTargetW + 40, kFarPlaces, kNFarPlaces);
    r.y = ReadValue(in, -40, kTargetH + 40, kFarPlaces, kNFarPlaces);
    r.w = ReadValue(in, 0, 260, kFarSizes, kNFarSizes);
    r.h = ReadValue(in, 0, 200, kFarSizes, kNFarSizes);
    return r;
}

// Who gets the events of an input.
enum { kScreenOnly, kOpenBoxOnly, kSaveBoxOnly, kAll };

struct Setup {
    Fmt fmt;
    int receivers;  // kAll ... kSaveBoxOnly
    bool utf8Font;  // the font gets kStormRanges for the run
    int emptySlot;
    int sign;
    bool pictureDouble, cyclerDouble, cyclerNoFrames, hideExt, readOnly, wrap, switchOn;
    int frame;
    int vbMin, vbMax, vbVal;
    int sbMin, sbMax, sbVisible;
    int nbEl, nbStrings, rowHeight, stripWidth;
    int filesRowHeight, filesStripWidth;
    const char* listerExt;
    const char* chooserExt;
    const char* boxExt;
    bool sortBoxes;
    Rect rects[W_COUNT];
    Rect box;
};

void ReadSetup(Bytes& in, Setup* s)
{
    // Mostly 32-bit: blending on 8-bit surfaces searches the palette for
    // every pixel and would take most of the run.
    const Uint8 f = in.U8();
    const int depth = f & 15;
    s->fmt = depth < 12 ? kARGB32 : depth < 14 ? kRGB565 : depth == 14 ? kRGB24 : kP8;
    s->receivers = (f >> 4) & 3;
    s->utf8Font = f & 0x40;
    const Uint8 layout = in.U8();
    s->emptySlot = layout % kSlots;
    s->sign = 1 + (layout / kSlots) % 6;  // 5 and 6 are no sign at all
    const Uint8 flags = in.U8();
    s->pictureDouble = flags & 1;
    s->cyclerDouble = flags & 2;
    s->cyclerNoFrames = flags & 4;
    s->hideExt = flags & 8;
    s->readOnly = (flags & 0x30) == 0x30;
    s->wrap = flags & 0x40;
    s->switchOn = flags & 0x80;
    s->frame = in.Range(-2, 300);
    s->vbMin = kInts[in.U8() % 16];
    s->vbMax = kInts[in.U8() % 16];
    s->vbVal = kInts[in.U8() % 16];
    s->sbMin = kInts[in.U8() % 16];
    s->sbMax = kInts[in.U8() % 16];
    s->sbVisible = (signed char)in.U8();
    s->nbEl = in.U8() % 40;
    s->nbStrings = in.U8() % 40;
    s->rowHeight = in.U8() % 24;
    s->stripWidth = in.U8() % 40;
    s->filesRowHeight = in.U8() % 24;
    s->filesStripWidth = in.U8() % 40;
    const Uint8 e1 = in.U8(), e2 = in.U8();
    s->listerExt = kExts[e1 & 7];
    s->chooserExt = kExts[(e1 >> 3) & 7];
    s->boxExt = kExts[e2 & 7];
    s->sortBoxes = e2 & 8;
    for (int i = 0; i < W_COUNT; ++i)
        s->rects[i] = kDefaults[i];
    s->box = kDefaultBox;
    if (layout & 0x80) {
        for (int i = 0; i < W_COUNT; ++i)
            s->rects[i] = ReadRect(in);
        s->box = ReadRect(in);
    }
}

// Feeds one step to a receiver: events with the Shift keys held as the step
// says, a redraw, a rescan or a long text. Check runs after every event.
template <class Receiver>
void Play(const Step& st, Receiver& r)
{
    switch (st.action) {
    case kRedraw:
        r.Redraw();
        ShowWhole();
        break;
    case kRescan:
        r.Rescan();
        ShowWhole();
        break;
    case kLongText:
        r.LongText();
        ShowWhole();
        break;
    case kEvent: {
        Uint8* keys = SDL_GetKeyState(0);
        for (int i = 0; i < st.count; ++i) {
            keys[SDLK_LSHIFT] = st.leftShift;
            keys[SDLK_RSHIFT] = st.rightShift;
            SDL_Event e = st.events[i];
            r.Feed(&e);
            // Every pixel the event changed was updated.
            QEL_FUZZ_CHECK(ShadowShowsTarget());
            keys[SDLK_LSHIFT] = 0;
            keys[SDLK_RSHIFT] = 0;
            r.Check();
        }
        break;
    }
    }
    r.Check();
}

template <class Receiver>
void PlayAll(const uint8_t* data, size_t size, Receiver& r)
{
    Bytes in(data, size);
    Step st;
    int redraws = 0;
    ShowWhole();  // the receiver drew itself: its owner updates the display
    for (int made = 0; made < kMaxEvents && NextStep(in, &st); made += st.count ? st.count : 1) {
        // Redrawing costs as much as the setup: a few per input are enough.
        if (st.action != kEvent && ++redraws > kMaxRedraws)
            continue;
        Play(st, r);
    }
}

// ---------------------------------------------------------------------------
// The screen of every widget
// ---------------------------------------------------------------------------

class WidgetScreen {
public:
    WidgetScreen(const Setup& s, SDL_Surface* target, QEL_Sprite* font)
        : s_(s), target_(target),
          caption_(R(W_CAPTION).x, R(W_CAPTION).y, R(W_CAPTION).w, R(W_CAPTION).h, &g_theme,
                   font, "Open", true),
          picture_(R(W_PICTURE).x, R(W_PICTURE).y, R(W_PICTURE).w, R(W_PICTURE).h, &g_theme,
                   font, s.frame, s.pictureDouble),
          cycler_(R(W_CYCLER).x, R(W_CYCLER).y, R(W_CYCLER).w, R(W_CYCLER).h, &g_theme,
                  s.cyclerNoFrames ? &g_noFrames : font, s.cyclerDouble),
          sign_(R(W_SIGN).x, R(W_SIGN).y, R(W_SIGN).w, R(W_SIGN).h, &g_theme, s.sign),
          switch_(R(W_SWITCH).x, R(W_SWITCH).y, R(W_SWITCH).w, R(W_SWITCH).h, &g_theme, font,
                  "Sound", s.switchOn),
          valueBar_(R(W_VALUE_BAR).x, R(W_VALUE_BAR).y, R(W_VALUE_BAR).w, R(W_VALUE_BAR).h,
                    &g_theme, s.vbMin, s.vbMax, s.vbVal),
          scrollBar_(R(W_SCROLL_BAR).x, R(W_SCROLL_BAR).y, R(W_SCROLL_BAR).w,
                     R(W_SCROLL_BAR).h, &g_theme, s.sbMin, s.sbMax, s.sbMin, s.sbVisible, 8),
          edit_(R(W_EDIT).x, R(W_EDIT).y, R(W_EDIT).w, R(W_EDIT).h, &g_theme, font, "name.spr",
                s.readOnly),
          strings_(R(W_STRINGS).x, R(W_STRINGS).y, R(W_STRINGS).w, R(W_STRINGS).h, &g_theme,
                   s.nbEl, s.rowHeight, s.stripWidth),
          files_(R(W_FILES).x, R(W_FILES).y, R(W_FILES).w, R(W_FILES).h, &g_theme,
                 s.filesRowHeight, s.filesStripWidth, font),
          chooser_(R(W_CHOOSER).x, R(W_CHOOSER).y, R(W_CHOOSER).w, R(W_CHOOSER).h, &g_theme,
                   font, s.hideExt),
          screen_(kSlots)
    {
        // The first nbStrings rows of the table, row 0 first.
        for (int i = s.nbStrings - 1; i >= 0; --i)
            rows_.AddElement(g_rows[i]);
        strings_.SetFont(font);
        strings_.SetStringList(&rows_);
        chooser_.wrap = s.wrap;
        {
            InScratchDir in;
            files_.Scan(s.listerExt);
            chooser_.Scan(s.chooserExt);
        }
        CUIObject* all[W_COUNT] = {&caption_,  &picture_,   &cycler_, &sign_,    &switch_,
                                   &valueBar_, &scrollBar_, &edit_,   &strings_, &files_,
                                   &chooser_};
        for (int i = 0; i < W_COUNT; ++i)
            screen_.widgets[i < s.emptySlot ? i : i + 1] = all[i];
        screen_.partialUpdates = true;
        screen_.DrawScreen(target_);
        Check();
    }

    void Feed(SDL_Event* e) { screen_.ProcessDefaultEvent(e, target_); }
    void Redraw() { screen_.DrawScreen(target_); }
    void Rescan()
    {
        {
            InScratchDir in;
            files_.Scan(s_.listerExt);
            chooser_.Scan(s_.chooserExt);
        }
        strings_.ResetNbEl(s_.nbEl);
        screen_.DrawScreen(target_);
    }
    void LongText()
    {
        edit_.SetText(g_longText);
        screen_.DrawScreen(target_);
    }

    void Check()
    {
        CheckScreen(&screen_);
        QEL_FUZZ_CHECK(screen_.widgets[s_.emptySlot] == 0);
        QEL_FUZZ_CHECK(picture_.frame == s_.frame && sign_.sign == s_.sign);
        const int frames = cycler_.sprite ? cycler_.sprite->GetNbFrames() : 0;
        QEL_FUZZ_CHECK(frames == 0 ? cycler_.frame == 0
                                   : cycler_.frame >= 0 && cycler_.frame < frames);
        QEL_FUZZ_CHECK(ValidBool(&switch_.value));
        CheckValueBar(&valueBar_);
        CheckScrollBar(&scrollBar_);
        // A scroll bar of its own: nothing but its window moves.
        QEL_FUZZ_CHECK(scrollBar_.val == s_.sbMin);
        CheckTextEdit(&edit_, true);
        CheckList(&strings_, s_.nbEl);
        CheckFileLister(&files_);
        CheckFileChooser(&chooser_);
    }

private:
    const Rect& R(int i) const { return s_.rects[i]; }

    const Setup& s_;
    SDL_Surface* target_;
    CUINormalButton caption_;
    CUIGfxButton picture_;
    CUIMultiGfxButton cycler_;
    CUISignButton sign_;
    CUIBoolChooser switch_;
    CUIHorzValueBar valueBar_;
    CUIVertScrollBar scrollBar_;
    CUITextEdit edit_;
    CUIStringList strings_;
    CUIFileLister files_;
    CUIFileChooser chooser_;
    CUIScreen screen_;
    List rows_;
};

// ---------------------------------------------------------------------------
// The screen of the widgets for whole programs
// ---------------------------------------------------------------------------

// Tabbed pages (slot 0) over a label, a check box and a radio group (page
// 0), a drop-down list of the rows and an editable or read-only text box
// (page 1); below them a progress bar, a read-only log, a drop-down list of
// nothing near the bottom, and an empty slot. Sizes and values come from the
// setup's fields, so the input's format stays as it was: the drop-down's
// strings, height, row count and scroll bar width each from a field of its
// own (nbStrings, rowHeight, filesRowHeight, stripWidth), so that short
// lists meet wide bars.
// When the focused drop-down opens and later closes with the focus still on
// it, every pixel outside the box and its focus frame is as before it opened.
class ProgramScreen {
public:
    enum { TABS, LABEL, CHECK, RADIO, DROP, TEXT, BAR, LOG, EMPTY_DROP, EMPTY, SLOTS };

    ProgramScreen(const Setup& s, SDL_Surface* target, QEL_Sprite* font)
        : target_(target), screen_(SLOTS),
          tabs_(4, 110, 150, 12, &g_theme, font, &screen_, 4, 122, 150, 60),
          label_(8, 126, 60, 10 + s.rowHeight, &g_theme, font, g_rows[s.nbStrings % 40],
                 s.sign % 3),
          check_(8, 140, 60, s.rowHeight, &g_theme, font, "Hints", s.switchOn),
          radio_(70, 126, 80, 36, &g_theme, font, kRadioCaptions, s.nbEl % 6 - 1, s.wrap),
          drop_(8, 126, 80, 2 + s.rowHeight, &g_theme, font, &rows_, s.filesRowHeight - 1,
                s.stripWidth),
          text_(8, 142, 140, 38, &g_theme, font, g_longText, s.readOnly, s.filesStripWidth),
          bar_(4, 186, 100, 8, &g_theme, s.vbMax, s.hideExt),
          log_(110, 186, 100, 50, &g_theme, font, 0, true, 10),
          emptyDrop_(4, 226, 80, 12, &g_theme, font, &none_)
    {
        for (int i = s.nbStrings - 1; i >= 0; --i)
            rows_.AddElement(g_rows[i]);
        label_.wrap = s.pictureDouble;
        bar_.SetValue(s.vbVal);
        text_.handOverEnds = s.cyclerDouble;
        CUIObject* all[EMPTY] = {&tabs_, &label_, &check_, &radio_,     &drop_,
                                 &text_, &bar_,   &log_,   &emptyDrop_};
        for (int i = 0; i < EMPTY; ++i)
            screen_.widgets[i] = all[i];
        screen_.directionalFocus = s.cyclerNoFrames;
        screen_.partialUpdates = true;
        tabs_.AddPage("One", LABEL, 3);
        tabs_.AddPage("Two", DROP, 2);
        tabs_.SetPage(s.switchOn ? 1 : 0, 0);
        screen_.DrawScreen(target_);
        Check();
    }

    ~ProgramScreen()
    {
        if (beforeOpen_)
            SDL_FreeSurface(beforeOpen_);
    }

    void Feed(SDL_Event* e)
    {
        // While the list is open only the box gets messages, so an event
        // that opens it on the focused box finds the target as the list
        // must leave it.
        const bool watch = !drop_.IsOpen() && screen_.focus == DROP;
        if (watch)
            KeepBeforeOpen();
        screen_.ProcessDefaultEvent(e, target_);
        if (watch) {
            opened_ = drop_.IsOpen();
        } else if (opened_ && !drop_.IsOpen()) {
            opened_ = false;
            // Tab moved the focus, and with it the focus frames.
            if (screen_.focus == DROP)
                CheckSameOutside(target_, beforeOpen_, drop_.x - 1LL, drop_.y - 1LL,
                                 drop_.x + drop_.w + 1LL, drop_.y + drop_.h + 1LL);
        }
        // A log line per event, so that the log fills and scrolls.
        log_.AppendLine(g_rows[(fed_++ * 7 + e->type) % 40]);
    }
    void Redraw()
    {
        opened_ = false;
        screen_.DrawScreen(target_);
    }
    void Rescan()
    {
        opened_ = false;
        // The owner drops rows from the List and tells the box.
        drop_.Close(target_);
        if (rows_.count > 0)
            rows_.DeleteElement(rows_.head->element);
        drop_.Refresh();
        screen_.DrawScreen(target_);
    }
    void LongText()
    {
        opened_ = false;
        text_.SetText(g_longText);
        log_.AppendLine(g_longText);
        screen_.DrawScreen(target_);
    }

    void Check()
    {
        CheckScreen(&screen_);
        CUIObject* f = screen_.widgets[screen_.focus];
        QEL_FUZZ_CHECK(f->visible);
        for (int i = 0; i < EMPTY; ++i) {
            CUIObject* o = screen_.widgets[i];
            // Only the focused widget may grab the pointer, and only while open.
            QEL_FUZZ_CHECK(!o->grabsPointer || i == screen_.focus);
        }
        QEL_FUZZ_CHECK(drop_.grabsPointer == drop_.IsOpen());
        QEL_FUZZ_CHECK(!emptyDrop_.IsOpen());
        QEL_FUZZ_CHECK(emptyDrop_.GetSelected() == -1);
        QEL_FUZZ_CHECK(drop_.GetSelected() >= -1 && drop_.GetSelected() < rows_.count);
        QEL_FUZZ_CHECK(tabs_.GetPage() >= 0 && tabs_.GetPage() < tabs_.nbPages);
        QEL_FUZZ_CHECK(label_.visible == (tabs_.GetPage() == 0));
        QEL_FUZZ_CHECK(text_.visible == (tabs_.GetPage() == 1));
        QEL_FUZZ_CHECK(ValidBool(&check_.checked));
        const int options = radio_.count;
        QEL_FUZZ_CHECK(options > 0 ? radio_.GetSelected() >= 0 && radio_.GetSelected() < options
                                   : radio_.GetSelected() == -1);
        QEL_FUZZ_CHECK(bar_.FilledLength() >= 0 && bar_.FilledLength() <= 98);
        CheckTextBox(&text_);
        CheckTextBox(&log_);
    }

private:
    static void CheckTextBox(CUITextBox* b)
    {
        QEL_FUZZ_CHECK(b->length >= 0 && b->length <= TEXT_BOX_MAX);
        QEL_FUZZ_CHECK(strnlen(b->text, sizeof b->text) == (size_t)b->length);
        QEL_FUZZ_CHECK(b->cursor >= 0 && b->cursor <= b->length);
        if (!b->readOnly)
            CheckTyped(b->text, b->length, b->cursor, b->anchor, b->font, true);
        const int top = b->GetNbLines() - b->GetNbVisibleLines();
        QEL_FUZZ_CHECK(b->topLine >= 0 && b->topLine <= (top > 0 ? top : 0));
        QEL_FUZZ_CHECK(b->scrollBar != 0);
    }

    // Copies the target into beforeOpen_, made once.
    void KeepBeforeOpen()
    {
        if (beforeOpen_)
            CopyPixels(target_, beforeOpen_);
        else
            beforeOpen_ = CopyOf(target_);
    }

    static const char* const kRadioCaptions[5];

    SDL_Surface* target_;
    SDL_Surface* beforeOpen_ = 0;  // the target before the drop-down last opened
    bool opened_ = false;          // it opened on the focused box, nothing redrawn since
    int fed_ = 0;
    List rows_;
    List none_;
    CUIScreen screen_;
    CUITabPages tabs_;
    CUILabel label_;
    CUICheckBox check_;
    CUIRadioGroup radio_;
    CUIDropDownList drop_;
    CUITextBox text_;
    CUIProgressBar bar_;
    CUITextBox log_;
    CUIDropDownList emptyDrop_;
};

const char* const ProgramScreen::kRadioCaptions[5] = {"Easy", 0, g_rows[7], "Hard", ""};

// ---------------------------------------------------------------------------
// The dialog boxes
// ---------------------------------------------------------------------------

void CheckBoxList(CUISDBTemplate* box, List* names)
{
    CheckScreen(box->screen);
    CUIStringList* list = static_cast<CUIStringList*>(box->screen->widgets[0]);
    QEL_FUZZ_CHECK(list != 0);
    CheckList(list, names->GetNbElement());
    QEL_FUZZ_CHECK(list->stringList == names);
    // Sorted rows stay in byte order through every rescan.
    if (box->sortNames)
        for (ListNode* n = names->GetHead(); n && n->next; n = n->next)
            QEL_FUZZ_CHECK(strcmp((const char*)n->element, (const char*)n->next->element) < 0);
}

// What both boxes share: built on the setup's rectangle over a scan of the
// scratch directory, drawn whole on a redraw.
// Every pixel outside the box, and for a box that does not fit every pixel
// at all, stays as the target was before the box was made.
template <class Box>
class BoxReceiver {
public:
    BoxReceiver(const Setup& s, SDL_Surface* target, QEL_Sprite* font, const char* title,
                const char* ok)
        : s_(s), target_(target), before_(CopyOf(target)),
          box_(s.box.x, s.box.y, s.box.w, s.box.h, &g_theme, font, title, ok, "Cancel")
    {
        QEL_FileDialogOptions options;
        options.sortNames = s.sortBoxes;
        options.partialUpdates = true;
        box_.SetOptions(&options);
        Scan();
        box_.FullDraw(target_);
        CheckOutside();
    }
    ~BoxReceiver() { SDL_FreeSurface(before_); }

    void Redraw()
    {
        box_.FullDraw(target_);
        CheckOutside();
    }
    void Rescan()
    {
        Scan();
        box_.FullDraw(target_);
        CheckOutside();
    }

protected:
    // Compares the target with the copy outside the box.
    void CheckOutside() const
    {
        const bool fits = Box::Fits(s_.box.x, s_.box.y, s_.box.w, s_.box.h);
        const long long bx0 = s_.box.x, by0 = s_.box.y;
        const long long bx1 = fits ? bx0 + s_.box.w : bx0, by1 = fits ? by0 + s_.box.h : by0;
        CheckSameOutside(target_, before_, bx0, by0, bx1, by1);
    }

    void Scan()
    {
        InScratchDir in;
        box_.ScanDir(s_.boxExt);
    }

    const Setup& s_;
    SDL_Surface* target_;
    SDL_Surface* before_;
    Box box_;
};

class OpenBox : public BoxReceiver<CUISDBOpenFile> {
public:
    OpenBox(const Setup& s, SDL_Surface* target, QEL_Sprite* font)
        : BoxReceiver(s, target, font, "Open a sprite", "Open")
    {
        Check();
    }

    void Feed(SDL_Event* e)
    {
        // Where the box listed: confirming checks that the entry is still
        // there, and from anywhere else it would be gone (a notice that waits
        // for events no storm sends).
        InScratchDir in;
        if (box_.SendMessage(*e, target_)) {
            // Finished: a confirmed name is one of the listed ones.
            char* name = box_.GetFileName();
            if (name)
                QEL_FUZZ_CHECK(box_.names->IsElementInList(name));
        }
    }
    void LongText() { Redraw(); }

    void Check()
    {
        CheckOutside();
        CheckBoxList(&box_, box_.names);
        const int n = box_.names->GetNbElement();
        // -1, or the list's selection when confirmed (0 for an empty list).
        QEL_FUZZ_CHECK(box_.selected >= -1 && box_.selected < (n > 0 ? n : 1));
        char* name = box_.GetFileName();
        QEL_FUZZ_CHECK((name != 0) == (box_.selected >= 0 && box_.selected < n));
        if (name)
            QEL_FUZZ_CHECK(strlen(name) <= (size_t)QEL_FILE_NAME_MAX);
    }
};

class SaveBox : public BoxReceiver<CUISDBSaveFile> {
public:
    SaveBox(const Setup& s, SDL_Surface* target, QEL_Sprite* font)
        : BoxReceiver(s, target, font, "Save the sprite", "Save")
    {
        Check();
    }

    void Feed(SDL_Event* e)
    {
        InScratchDir in;  // where the box listed, as for the open box
        if (box_.SendMessage(*e, target_))
            QEL_FUZZ_CHECK(ValidBool(&box_.state));
    }
    void LongText()
    {
        Edit()->SetText(g_longText);
        Redraw();
    }

    void Check()
    {
        CheckOutside();
        CheckBoxList(&box_, box_.names);
        CUITextEdit* edit = Edit();
        QEL_FUZZ_CHECK(edit != 0);
        // Names picked from the list may hold any byte.
        CheckTextEdit(edit, false);
        const char* name = box_.GetFileName();
        QEL_FUZZ_CHECK(name == edit->text);
        QEL_FUZZ_CHECK(strlen(name) <= (size_t)QEL_FILE_NAME_MAX);
    }

private:
    CUITextEdit* Edit() { return static_cast<CUITextEdit*>(box_.screen->widgets[1]); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Init();
    for (int f = 0; f < kFmtCount; ++f) {
        g_targets[f] = MakeSurface((Fmt)f, kTargetW, kTargetH);
        g_shadows[f] = MakeSurface((Fmt)f, kTargetW, kTargetH);
    }
    // SDL_MapRGB searches the whole palette for every translucent pixel the
    // library blends on an 8-bit surface; a 16-colour palette (2-2-1 levels
    // of the 3-3-2 one) keeps that search short and the code paths the same.
    SDL_Palette* pal = g_targets[kP8]->format->palette;
    for (int i = 0; i < 16; ++i) {
        SDL_Color& c = pal->colors[i];
        c.r = (Uint8)(((i >> 3) & 1) * 255);
        c.g = (Uint8)(((i >> 1) & 3) * 85);
        c.b = (Uint8)((i & 1) * 255);
    }
    pal->ncolors = 16;
    g_theme.hiliteFirst = QEL_RGB(250, 240, 200, 0);
    g_theme.hiliteLast = QEL_RGB(90, 80, 40, 0);
    g_theme.normalFirst = QEL_RGB(180, 180, 180, 0);
    g_theme.normalLast = QEL_RGB(40, 40, 40, 0);
    g_theme.faceColor = QEL_RGB(30, 60, 120, 100);
    g_theme.RepackColor();
    for (int i = 0; i < 40; ++i)
        snprintf(g_rows[i], sizeof g_rows[i], "row %d", i);
    memset(g_rows[7], 'W', 290);
    g_rows[7][290] = 0;
    strcpy(g_rows[13], "\x80\xff caf\xe9 \x7f\x01");
    g_rows[21][0] = 0;
    memset(g_longText, 'x', sizeof g_longText - 1);
    g_longText[sizeof g_longText - 1] = 0;
    MakeDir();
    return 0;
}

// The code point table a run with utf8Font gives the font: ASCII, and
// Latin-1 letters, Greek, the euro and an emoji drawn with its letters'
// and signs' frames (which every font of 95 frames has).
const QEL_GlyphRange kStormRanges[] = {
    {32, 126, 0},        {0xC0, 0xDF, 33},      {0xE0, 0xFD, 65},   {0x391, 0x3A9, 33},
    {0x3B1, 0x3C9, 65},  {0x20AC, 0x20AC, 5},   {0x1F600, 0x1F600, 26},
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    Setup setup;
    ReadSetup(in, &setup);
    const size_t used = size - in.Left();
    const uint8_t* events = data + used;
    const size_t nEvents = size - used;

    SDL_Surface* target = g_targets[setup.fmt];
    g_shown = target;
    g_shadow = g_shadows[setup.fmt];
    SDL_FillRect(target, 0, SDL_MapRGB(target->format, 20, 90, 40));
    QEL_Sprite* font = DefaultFont(setup.fmt);
    // Taken off again at the end: the font is shared by the runs.
    struct Table {
        QEL_Sprite* font;
        ~Table()
        {
            if (font)
                QEL_SetGlyphRanges(font, 0, 0);
        }
    } table{setup.utf8Font && font &&
                    QEL_SetGlyphRanges(font, kStormRanges,
                                       (int)(sizeof kStormRanges / sizeof kStormRanges[0]))
                ? font
                : 0};

    if (setup.receivers == kAll || setup.receivers == kScreenOnly) {
        WidgetScreen screen(setup, target, font);
        PlayAll(events, nEvents, screen);
    }
    if (setup.receivers == kAll || setup.receivers == kScreenOnly) {
        ProgramScreen screen(setup, target, font);
        PlayAll(events, nEvents, screen);
    }
    if (setup.receivers == kAll || setup.receivers == kOpenBoxOnly) {
        OpenBox box(setup, target, font);
        PlayAll(events, nEvents, box);
    }
    if (setup.receivers == kAll || setup.receivers == kSaveBoxOnly) {
        SaveBox box(setup, target, font);
        PlayAll(events, nEvents, box);
    }
    return 0;
}
