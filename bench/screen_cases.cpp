// The cases of qel_bench_screen: a whole screen like the demo's redrawn, key
// presses in its text edit and list (also on the display, with whole and with
// partial updates), Down and Up in a list of 200 names, a line of text, lists
// of many names
// drawn and scrolled at their top and at their end, sprite loading, and tab
// pages of a huge slot count added, drawn and switched on a small screen.
// Built once against the library and once against its plain build (see
// screen_cases.h); nothing here knows which.
#include "screen_common.h"

#include "pictures.h"

#include <qel/qel.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// ---- the demo's screen --------------------------------------------------------

// The gallery's screen on the display itself (SDL_SetVideoMode, owned by SDL)
// rather than on a surface of its own, so that display updates cost what
// they cost there.
bool g_onDisplay = false;

// What a screen of widgets draws on and with: the screen (the display when
// g_onDisplay), the background tile in its format, the default theme with
// that tile and the default font.
struct CaseScreen {
    SDL_Surface* screen = 0;
    SDL_Surface* tile = 0;
    SDL_Surface* display = 0;  // the display when screen is it: SDL's, never freed
    CUITheme theme;
    QEL_Sprite font;

    // False, with the reason in *why, when something is missing.
    bool Open(int bits, const char* assets, const char** why)
    {
        if (g_onDisplay) {
            SDL_Surface* d = SDL_SetVideoMode(kWidth, kHeight, bits, SDL_SWSURFACE);
            if (!d || d->format->BitsPerPixel != bits) {
                *why = "no display of that depth";
                return false;
            }
            // Noted, so that the teardown leaves SDL's display alone.
            display = d;
        }
        screen = g_onDisplay ? display : MakeScreen(bits);
        const std::string dir = assets;
        SDL_Surface* bmp = SDL_LoadBMP((dir + "/background.bmp").c_str());
        if (bmp && screen) {
            tile = SDL_ConvertSurface(bmp, screen->format, SDL_SWSURFACE);
            SDL_FreeSurface(bmp);
        }
        if (!screen || !tile || !theme.Load((dir + "/default.theme").c_str()) ||
            !font.Load((dir + "/font.spr").c_str(), screen->format)) {
            *why = "cannot load the theme, its tile or the font";
            return false;
        }
        theme.background = tile;
        return true;
    }

    ~CaseScreen()
    {
        font.FreeFrames();
        if (tile)
            SDL_FreeSurface(tile);
        if (screen && screen != display)
            SDL_FreeSurface(screen);
    }
};


// The gallery of examples/qel-demo.cpp without its labels and status box: the
// same widgets at the same places, on the default theme with its tile.
struct Gallery : CaseScreen {
    QEL_Sprite badge, weather;
    List fruits;
    List manyNames;                 // the list's names when it holds many
    CUINormalButton* buttons[4] = {};
    CUIBoolChooser* sound = 0;
    CUIGfxButton* picture = 0;
    CUIMultiGfxButton* weatherButton = 0;
    CUISignButton* signs[4] = {};
    CUIHorzValueBar* bar = 0;
    CUITextEdit* edit = 0;
    CUIStringList* list = 0;
    CUIFileLister* files = 0;
    CUIFileChooser* chooser = 0;
    CUIScreen* ui = 0;
    int editSlot = 0, listSlot = 0;
    int step = 0;

    ~Gallery()
    {
        delete ui;
        for (CUINormalButton* b : buttons)
            delete b;
        delete sound;
        delete picture;
        delete weatherButton;
        for (CUISignButton* b : signs)
            delete b;
        delete bar;
        delete edit;
        delete list;
        delete files;
        delete chooser;
        badge.FreeFrames();
        weather.FreeFrames();
        for (ListNode* n = manyNames.GetHead(); n; n = n->next)
            free(n->element);
    }
};

// The names of a long string list: "name-000042.dat", malloc'ed.
void AddNames(List* names, int n);

Gallery* BuildGallery(int bits, const char* assets, const char** why)
{
    Gallery* g = new Gallery;
    if (!g->Open(bits, assets, why)) {
        delete g;
        return 0;
    }
    // No sprite files: the demo's pictures drawn in memory.
    DemoLoadPictures(&g->badge, "", PICTURE_BADGE, 1, g->screen->format);
    DemoLoadPictures(&g->weather, "", PICTURE_SUN, 4, g->screen->format);

    CUITheme* t = &g->theme;
    QEL_Sprite* f = &g->font;
    g->buttons[0] = new CUINormalButton(20, 56, 88, 28, t, f, "Hello", true);
    g->buttons[1] = new CUINormalButton(116, 56, 88, 28, t, f, "Open...", true);
    g->buttons[2] = new CUINormalButton(212, 56, 88, 28, t, f, "Save...", true);
    g->buttons[3] = new CUINormalButton(20, 100, 180, 28, t, f, "Theme: default", true);
    g->sound = new CUIBoolChooser(216, 104, 84, 22, t, f, "Sound", false);
    g->picture = new CUIGfxButton(20, 144, 36, 36, t, &g->badge, 0, true);
    g->weatherButton = new CUIMultiGfxButton(64, 144, 36, 36, t, &g->weather, false);
    const int signs[4] = {SIGN_RIGHT, SIGN_UP, SIGN_LEFT, SIGN_DOWN};
    for (int i = 0; i < 4; ++i)
        g->signs[i] = new CUISignButton(128 + i * 28, 152, 20, 20, t, signs[i]);
    g->bar = new CUIHorzValueBar(80, 204, 220, 20, t, 0, 100, 40);
    g->edit = new CUITextEdit(80, 244, 220, 28, t, f, 0, false);
    g->edit->SetText("edit me");
    for (int i = kFruitCount - 1; i >= 0; --i)
        g->fruits.AddElement((void*)kFruits[i]);
    g->list = new CUIStringList(330, 56, 290, 116, t, kFruitCount, 16, 16);
    g->list->SetFont(f);
    g->list->SetStringList(&g->fruits);
    // The lister and the chooser list the working directory's .dat files;
    // here, what the names of the fruits give as files.
    g->files = new CUIFileLister(330, 204, 290, 112, t, 16, 16, f);
    g->chooser = new CUIFileChooser(80, 292, 220, 24, t, f, true);
    for (int i = kFruitCount - 1; i >= 0; --i) {
        g->files->names.AddElement(strdup((std::string(kFruits[i]) + ".dat").c_str()));
        g->chooser->names.AddElement(strdup((std::string(kFruits[i]) + ".dat").c_str()));
    }
    g->files->ResetNbEl(kFruitCount);
    g->chooser->ResetInterval(0, kFruitCount - 1);

    CUIObject* slots[] = {g->buttons[0], g->buttons[1], g->buttons[2], g->buttons[3],
                          g->sound,      g->picture,    g->weatherButton, g->signs[0],
                          g->signs[1],   g->signs[2],   g->signs[3],   g->bar,
                          g->edit,       g->list,       g->files,      g->chooser};
    const int n = (int)(sizeof slots / sizeof slots[0]);
    g->ui = new CUIScreen(n);
    for (int i = 0; i < n; ++i) {
        g->ui->widgets[i] = slots[i];
        if (slots[i] == g->edit)
            g->editSlot = i;
        if (slots[i] == g->list)
            g->listSlot = i;
    }
    return g;
}

void Redraw(Gallery* g)
{
    g->theme.DrawBackground(g->screen, 0);
    g->ui->DrawScreen(g->screen);
}

template <int Bits>
void* SetupRedraw(const char* assets, const char** why)
{
    Gallery* g = BuildGallery(Bits, assets, why);
    if (g)
        Redraw(g);
    return g;
}

void StepRedraw(void* state)
{
    Redraw(static_cast<Gallery*>(state));
}

void TeardownGallery(void* state)
{
    delete static_cast<Gallery*>(state);
}

// The screen drawn, then the focus on one slot: a click on it, as a user does.
Gallery* FocusedGallery(int bits, const char* assets, const char** why, bool onEdit)
{
    Gallery* g = BuildGallery(bits, assets, why);
    if (!g)
        return 0;
    Redraw(g);
    CUIObject* w = onEdit ? (CUIObject*)g->edit : (CUIObject*)g->list;
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.button = SDL_BUTTON_LEFT;
    // Inside the edit; on the list's first row, right of its scroll bar.
    e.button.x = (Uint16)(w->x + (onEdit ? 10 : 40));
    e.button.y = (Uint16)(w->y + 5);
    g->ui->ProcessDefaultEvent(&e, g->screen);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    g->ui->ProcessDefaultEvent(&e, g->screen);
    return g;
}

// Typing: a character, then Backspace, over and over.
template <int Bits>
void* SetupEditKeys(const char* assets, const char** why)
{
    return FocusedGallery(Bits, assets, why, true);
}

// Partial display updates on or off; a build against a library before it
// had them (QEL_BENCH_BEFORE without QEL_BENCH_BEFORE_PARTIAL) updates
// whole, and its present cases are not compared.
void SetPartial(CUIScreen* ui, bool on)
{
#if defined(QEL_BENCH_BEFORE) && !defined(QEL_BENCH_BEFORE_PARTIAL)
    (void)ui;
    (void)on;
#else
    ui->partialUpdates = on;
#endif
}

// The same on the display, with whole or partial display updates.
template <int Bits, bool Partial, bool OnEdit>
void* SetupPresentKeys(const char* assets, const char** why)
{
    g_onDisplay = true;
    Gallery* g = FocusedGallery(Bits, assets, why, OnEdit);
    g_onDisplay = false;
    if (g)
        SetPartial(g->ui, Partial);
    return g;
}

// The string list holding 200 names, focused on its first row.
template <int Bits>
void* SetupLongListKeys(const char* assets, const char** why)
{
    Gallery* g = FocusedGallery(Bits, assets, why, false);
    if (!g)
        return 0;
    AddNames(&g->manyNames, 200);
    g->list->SetStringList(&g->manyNames);
    g->list->ResetNbEl(200);
    Redraw(g);
    return g;
}

// The same on the display, with whole or partial display updates.
template <int Bits, bool Partial>
void* SetupPresentLongList(const char* assets, const char** why)
{
    g_onDisplay = true;
    Gallery* g = static_cast<Gallery*>(SetupLongListKeys<Bits>(assets, why));
    g_onDisplay = false;
    if (g)
        SetPartial(g->ui, Partial);
    return g;
}

// Down, then Up, over and over: the highlight moves between the first two
// rows, the rows do not scroll.
void StepDownUp(void* state)
{
    Gallery* g = static_cast<Gallery*>(state);
    SDL_Event e = Key((g->step++ & 1) ? SDLK_UP : SDLK_DOWN, 0);
    g->ui->ProcessDefaultEvent(&e, g->screen);
}

void StepEditKey(void* state)
{
    Gallery* g = static_cast<Gallery*>(state);
    SDL_Event e = EditKey(g->step++);
    g->ui->ProcessDefaultEvent(&e, g->screen);
}

// Down to the last fruit, then Up to the first, over and over: the highlight
// moves, and the rows scroll near the ends.
template <int Bits>
void* SetupListKeys(const char* assets, const char** why)
{
    return FocusedGallery(Bits, assets, why, false);
}

void StepListKey(void* state)
{
    Gallery* g = static_cast<Gallery*>(state);
    SDL_Event e = ListKey(g->step++);
    g->ui->ProcessDefaultEvent(&e, g->screen);
}

// ---- text -------------------------------------------------------------------

const char kLine[] = "The quick brown fox jumps over the lazy.";  // 40 characters
// Lines of 40 characters in Latin-1 (German and French), Greek and Cyrillic,
// as UTF-8: with the default font's code point table, each character one
// glyph; the library before tables drew none of their bytes above 127.
const char* const kScriptLines[] = {
    "\xC3\x9C" "bergr\xC3\xB6\xC3\x9F" "entr\xC3\xA4ger \xC3\xA4\xC3\x9F" "en \xC3\xB6"
    "fter Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e",
    "\xCE\x97 \xCE\xB3\xCF\x81\xCE\xAE\xCE\xB3\xCE\xBF\xCF\x81\xCE\xB7 \xCE\xBA\xCE\xB1\xCF\x86\xCE\xAD "
    "\xCE\xB1\xCE\xBB\xCE\xB5\xCF\x80\xCE\xBF\xCF\x8D \xCF\x80\xCE\xB7\xCE\xB4\xCE\xAC \xCF\x80\xCE\xAC"
    "\xCE\xBD\xCF\x89 \xCE\xB1\xCF\x80\xCF\x8C \xCF\x84\xCE\xBF \xCF\x83",
    "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 \xD1\x8D\xD1\x82"
    "\xD0\xB8\xD1\x85 \xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 \xD1\x84\xD1\x80\xD0\xB0\xD0\xBD"
    "\xD1\x86\xD1\x83\xD0\xB7\xD1\x81\xD0\xBA\xD0\xB8\xD1\x85 \xD0\xB1\xD1\x83\xD0\xBB",
};

struct TextState {
    SDL_Surface* screen = 0;
    QEL_Sprite font;
    ~TextState()
    {
        font.FreeFrames();
        if (screen)
            SDL_FreeSurface(screen);
    }
};

template <int Bits>
void* SetupText(const char* assets, const char** why)
{
    TextState* t = new TextState;
    t->screen = MakeScreen(Bits);
    if (!t->screen || !t->font.Load((std::string(assets) + "/font.spr").c_str(), t->screen->format)) {
        *why = "cannot load the font";
        delete t;
        return 0;
    }
    SDL_FillRect(t->screen, 0, SDL_MapRGB(t->screen->format, 30, 90, 150));
    // Every glyph the lines use decoded before any timing.
    for (const char* line : kScriptLines)
        QEL_DisplayText(t->screen, &t->font, 10, 140, line);
    return t;
}

void StepText(void* state)
{
    TextState* t = static_cast<TextState*>(state);
    QEL_DisplayText(t->screen, &t->font, 10, 100, kLine);
}

// The line of kScriptLines[Line] (-1: the ASCII line) drawn, or measured.
template <int Line>
const char* TextLine()
{
    return Line < 0 ? kLine : kScriptLines[Line];
}

template <int Line>
void StepTextLine(void* state)
{
    TextState* t = static_cast<TextState*>(state);
    QEL_DisplayText(t->screen, &t->font, 10, 100, TextLine<Line>());
}

volatile int g_textWidth;

template <int Line>
void StepTextWidth(void* state)
{
    TextState* t = static_cast<TextState*>(state);
    g_textWidth = QEL_GetTextWidth(&t->font, TextLine<Line>());
}

void TeardownText(void* state)
{
    delete static_cast<TextState*>(state);
}

// ---- long lists -------------------------------------------------------------

// A list widget of the default look over n names, drawn once, its window at
// the top (first row 1) or at the end (last row n - 2) of the names. Each step
// clicks its lower arrow, then its upper one: one row down, one row back up.
enum ListKind { STRING_LIST, FILE_LISTER, OPEN_BOX, SAVE_BOX };

struct ListState {
    SDL_Surface* screen = 0;
    CUITheme theme;
    QEL_Sprite font;
    List strings;  // the string list's names (the others own theirs)
    CUIStringList* stringList = 0;
    CUIFileLister* lister = 0;
    CUISDBOpenFile* openBox = 0;
    CUISDBSaveFile* saveBox = 0;
    CUIGenericList* list = 0;  // the one of the above that is timed
    CUIScreen* boxScreen = 0;  // the box's screen, when it is a box
    bool rowsOnly = false;
    int step = 0;

    ~ListState()
    {
        delete stringList;
        delete lister;
        delete openBox;
        delete saveBox;
        for (ListNode* n = strings.GetHead(); n; n = n->next)
            free(n->element);
        font.FreeFrames();
        if (screen)
            SDL_FreeSurface(screen);
    }
};

// "name-000042.dat", malloc'ed: freed by the owner of the list it goes into.
void AddNames(List* names, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        char buf[32];
        snprintf(buf, sizeof buf, "name-%06d.dat", i);
        names->AddElement(strdup(buf));
    }
}

// Mouse events on the list's scroll bar arrows (top arrow: rows up).
SDL_Event Click(const CUIGenericList* l, bool down, bool lower)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = (Uint16)(l->x + 4);
    e.button.y = (Uint16)(lower ? l->y + l->h - 4 : l->y + 4);
    return e;
}

// Sends one event to the widget as its screen would (it has the focus).
void Deliver(ListState* s, const SDL_Event& e)
{
    if (s->openBox) {
        s->openBox->SendMessage(e, s->screen);
        return;
    }
    if (s->saveBox) {
        s->saveBox->SendMessage(e, s->screen);
        return;
    }
    const int p = QEL_PackPoint(e.button.x, e.button.y);
    s->list->SendMessage(e.type == SDL_MOUSEBUTTONDOWN ? MSG_MOUSE_DOWN : MSG_MOUSE_UP, p,
                         e.button.state, s->screen);
}

template <int Kind, int N, bool AtEnd, bool RowsOnly>
void* SetupList(const char* assets, const char** why)
{
    ListState* s = new ListState;
    s->rowsOnly = RowsOnly;
    s->screen = MakeScreen(32);
    std::string dir = assets;
    if (!s->screen || !s->theme.Load((dir + "/default.theme").c_str()) ||
        !s->font.Load((dir + "/font.spr").c_str(), s->screen->format)) {
        *why = "cannot load the theme or the font";
        delete s;
        return 0;
    }
    SDL_FillRect(s->screen, 0, SDL_MapRGB(s->screen->format, 30, 90, 150));
    // The boxes' rectangle is the demo's dialog.
    const int bx = 140, by = 70, bw = 360, bh = 300;
    switch (Kind) {
    case STRING_LIST:
        AddNames(&s->strings, N);
        s->stringList = new CUIStringList(330, 56, 290, 116, &s->theme, N, 16, 16);
        s->stringList->SetFont(&s->font);
        s->stringList->SetStringList(&s->strings);
        s->list = s->stringList;
        break;
    case FILE_LISTER:
        s->lister = new CUIFileLister(330, 204, 290, 112, &s->theme, 16, 16, &s->font);
        AddNames(&s->lister->names, N);
        s->lister->ResetNbEl(N);
        s->list = s->lister;
        break;
    case OPEN_BOX:
    case SAVE_BOX: {
        // Scanned for names nothing has, then given the names by hand.
        CUISDBTemplate* box;
        List* names;
        if (Kind == OPEN_BOX) {
            s->openBox = new CUISDBOpenFile(bx, by, bw, bh, &s->theme, &s->font, "Open", "Open",
                                            "Cancel");
            s->openBox->ScanDir("no-such-extension-here");
            box = s->openBox;
            names = s->openBox->names;
        } else {
            s->saveBox = new CUISDBSaveFile(bx, by, bw, bh, &s->theme, &s->font, "Save", "Save",
                                            "Cancel");
            s->saveBox->ScanDir("no-such-extension-here");
            box = s->saveBox;
            names = s->saveBox->names;
        }
        AddNames(names, N);
        s->list = static_cast<CUIStringList*>(box->screen->widgets[0]);
        s->list->ResetNbEl(N);
        s->boxScreen = box->screen;
        break;
    }
    }
    if (Kind == OPEN_BOX)
        s->openBox->FullDraw(s->screen);
    else if (Kind == SAVE_BOX)
        s->saveBox->FullDraw(s->screen);
    else
        s->list->SendMessage(MSG_DRAW, 0, 0, s->screen);
    // The window one row below the top, or one row above the end.
    CUIVertScrollBar* bar = s->list->scrollBar;
    bar->SetBaseVal(AtEnd ? N - s->list->nbVisibleEl - 1 : 1);
    bar->SetVal(bar->GetBaseVal());
    s->list->SendMessage(MSG_UPDATE, 0, 0, s->screen);
    return s;
}

void StepList(void* state)
{
    ListState* s = static_cast<ListState*>(state);
    if (s->rowsOnly) {
        s->list->SendMessage(MSG_UPDATE, 0, 0, s->screen);
        return;
    }
    const bool lower = (s->step++ & 1) == 0;
    Deliver(s, Click(s->list, true, lower));
    Deliver(s, Click(s->list, false, lower));
}

void TeardownList(void* state)
{
    delete static_cast<ListState*>(state);
}

// ---- tab pages of a huge slot count ------------------------------------------

#if !defined(QEL_BENCH_BEFORE) || defined(QEL_BENCH_BEFORE_WIDGETS)  // else no tab pages

// A 160 x 120 screen of three slots: a tab row and two buttons, with two
// pages of INT_MAX slots each (from slot 1 and from slot 2). What one call
// costs must follow the screen's table, not the count.
struct TabsState {
    SDL_Surface* screen = 0;
    CUITheme theme;
    QEL_Sprite font;
    CUIScreen ui{3};
    CUITabPages* tabs = 0;
    CUINormalButton* buttons[2] = {};
    int step = 0;
    ~TabsState()
    {
        delete tabs;
        for (CUINormalButton* b : buttons)
            delete b;
        font.FreeFrames();
        if (screen)
            SDL_FreeSurface(screen);
    }
};

const int kHugeCount = 0x7fffffff;

void* SetupTabs(const char* assets, const char** why)
{
    TabsState* t = new TabsState;
    const std::string dir = assets;
    t->screen = MakeScreen(32, 160, 120);
    if (!t->screen || !t->theme.Load((dir + "/default.theme").c_str()) ||
        !t->font.Load((dir + "/font.spr").c_str(), t->screen->format)) {
        *why = "cannot load the theme or the font";
        delete t;
        return 0;
    }
    t->tabs = new CUITabPages(10, 10, 140, 20, &t->theme, &t->font, &t->ui, 10, 30, 140, 80);
    t->buttons[0] = new CUINormalButton(20, 40, 80, 24, &t->theme, &t->font, "one", true);
    t->buttons[1] = new CUINormalButton(20, 74, 80, 24, &t->theme, &t->font, "two", true);
    t->ui.widgets[0] = t->tabs;
    t->ui.widgets[1] = t->buttons[0];
    t->ui.widgets[2] = t->buttons[1];
    t->tabs->AddPage("all", 1, kHugeCount);
    t->tabs->AddPage("last", 2, kHugeCount);
    t->ui.DrawScreen(t->screen);
    return t;
}

// The second page added again: AddPage walks both pages twice (visibility,
// then what switching may draw).
void StepTabsAdd(void* state)
{
    TabsState* t = static_cast<TabsState*>(state);
    t->tabs->nbPages = 1;
    t->tabs->AddPage("last", 2, kHugeCount);
}

void StepTabsDraw(void* state)
{
    TabsState* t = static_cast<TabsState*>(state);
    t->ui.DrawScreen(t->screen);
}

// The other page, drawn.
void StepTabsSwitch(void* state)
{
    TabsState* t = static_cast<TabsState*>(state);
    t->tabs->SetPage(++t->step & 1, t->screen);
}

void TeardownTabs(void* state)
{
    delete static_cast<TabsState*>(state);
}

#define TABS_CASES                                                                        \
    {"tabs/add_page/huge_count", 1, SetupTabs, StepTabsAdd, TeardownTabs},                \
    {"tabs/draw_screen/huge_count", 1, SetupTabs, StepTabsDraw, TeardownTabs},            \
    {"tabs/set_page/huge_count", 1, SetupTabs, StepTabsSwitch, TeardownTabs},
#else
#define TABS_CASES
#endif


// ---- a screen of the widgets for whole programs --------------------------------

#if !defined(QEL_BENCH_BEFORE) || defined(QEL_BENCH_BEFORE_WIDGETS)

// Two tab pages over 640 x 480. "Choices": labels, a radio group, two check
// boxes, a drop-down list, a progress bar and an editable text box; "Log": a
// label and a read-only text box. The text box holds a text of TextBytes
// bytes, the drop-down Entries strings: the content sizes of the growth table.
struct WidgetScreen : CaseScreen {
    List entries;  // the drop-down's strings, malloc'ed
    std::string text, logText;
    CUITabPages* tabs = 0;
    CUILabel* labels[3] = {};
    CUIRadioGroup* radio = 0;
    CUICheckBox* checks[2] = {};
    CUIDropDownList* drop = 0;
    CUIProgressBar* progress = 0;
    CUITextBox* box = 0;
    CUITextBox* logBox = 0;
    CUIScreen* ui = 0;
    int step = 0;

    ~WidgetScreen()
    {
        delete ui;
        delete tabs;
        for (CUILabel* l : labels)
            delete l;
        delete radio;
        for (CUICheckBox* c : checks)
            delete c;
        delete drop;
        delete progress;
        delete box;
        delete logBox;
        for (ListNode* n = entries.GetHead(); n; n = n->next)
            free(n->element);
    }
};

// The tab row and the page area below it: what a tab switch redraws.
const int kTabsX = 20, kTabsY = 20, kTabsW = 600, kTabsH = 26;
const int kPageX = 20, kPageY = 46, kPageW = 600, kPageH = 414;

const char* const kChoices[] = {"Easy", "Normal", "Hard"};

WidgetScreen* BuildWidgets(int bits, int textBytes, int entries, const char* assets,
                           const char** why)
{
    WidgetScreen* w = new WidgetScreen;
    if (!w->Open(bits, assets, why)) {
        delete w;
        return 0;
    }
    CUITheme* t = &w->theme;
    QEL_Sprite* f = &w->font;
    AddNames(&w->entries, entries);
    w->text = BoxText(textBytes);
    w->logText = BoxText(1000);

    enum { TABS, LABEL1, RADIO, CHECK1, CHECK2, LABEL2, DROP, PROGRESS, BOX, LABEL3, LOG, COUNT };
    w->ui = new CUIScreen(COUNT);
    CUIObject** s = w->ui->widgets;
    s[TABS] = w->tabs = new CUITabPages(kTabsX, kTabsY, kTabsW, kTabsH, t, f, w->ui, kPageX,
                                        kPageY, kPageW, kPageH);
    s[LABEL1] = w->labels[0] = new CUILabel(40, 60, 180, 18, t, f, "Difficulty");
    s[RADIO] = w->radio = new CUIRadioGroup(40, 80, 180, 78, t, f, kChoices, 3);
    s[CHECK1] = w->checks[0] = new CUICheckBox(40, 170, 180, 22, t, f, "Show hints", true);
    s[CHECK2] = w->checks[1] = new CUICheckBox(40, 200, 180, 22, t, f, "Music");
    s[LABEL2] = w->labels[1] = new CUILabel(260, 60, 200, 18, t, f, "Language");
    s[DROP] = w->drop = new CUIDropDownList(260, 80, 200, 24, t, f, &w->entries, 6, 16);
    s[PROGRESS] = w->progress = new CUIProgressBar(260, 130, 300, 16, t, 100);
    w->progress->SetValue(40);
    s[BOX] = w->box = new CUITextBox(40, 240, 560, 200, t, f, w->text.c_str(), false, 16);
    s[LABEL3] = w->labels[2] = new CUILabel(40, 60, 300, 18, t, f, "Log");
    s[LOG] = w->logBox = new CUITextBox(40, 80, 560, 360, t, f, w->logText.c_str(), true, 16);
    w->tabs->AddPage("Choices", LABEL1, BOX - LABEL1 + 1);
    w->tabs->AddPage("Log", LABEL3, LOG - LABEL3 + 1);
#if !defined(QEL_BENCH_BEFORE)
    // Nothing on a hidden page changes here, so a switch back may put back
    // the page's pixels (CUITabPages::keepPages; the revision before had no
    // such choice).
    w->tabs->keepPages = true;
#endif
    return w;
}

void RedrawWidgets(WidgetScreen* w)
{
    w->theme.DrawBackground(w->screen, 0);
    w->ui->DrawScreen(w->screen);
}

// A press and release of the left button at (x, y), through the screen.
void ClickAt(WidgetScreen* w, int x, int y)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.state = SDL_PRESSED;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    w->ui->ProcessDefaultEvent(&e, w->screen);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    w->ui->ProcessDefaultEvent(&e, w->screen);
}

void PressKey(WidgetScreen* w, SDLKey sym, Uint16 unicode = 0)
{
    SDL_Event e = Key(sym, unicode);
    w->ui->ProcessDefaultEvent(&e, w->screen);
}

// What a case starts from: the screen drawn, then the focus given as a user
// does, with a click: on the text box (insertion point then put in the middle
// of its text, in view), on the drop-down (open, or closed again), or on the
// current tab.
enum WidgetFocus { FOCUS_NONE, FOCUS_BOX, FOCUS_DROP_OPEN, FOCUS_DROP_CLOSED, FOCUS_TABS };

template <int Bits, int TextBytes, int Entries, int Focus, int Present = 0>
void* SetupWidgets(const char* assets, const char** why)
{
    g_onDisplay = Present != 0;
    WidgetScreen* w = BuildWidgets(Bits, TextBytes, Entries, assets, why);
    g_onDisplay = false;
    if (!w)
        return 0;
    RedrawWidgets(w);
    switch (Focus) {
    case FOCUS_BOX:
        ClickAt(w, w->box->x + 10, w->box->y + 5);
        w->box->cursor = w->box->length / 2;
        PressKey(w, SDLK_RIGHT);
        PressKey(w, SDLK_LEFT);
        break;
    case FOCUS_DROP_OPEN:
    case FOCUS_DROP_CLOSED:
        ClickAt(w, w->drop->x + 10, w->drop->y + 5);
        if (Focus == FOCUS_DROP_CLOSED)
            PressKey(w, SDLK_ESCAPE);
        break;
    case FOCUS_TABS:
        ClickAt(w, w->tabs->x + 10, w->tabs->y + 5);
        break;
    }
    if (Present)
        SetPartial(w->ui, Present == 2);
    return w;
}

void StepWidgetsRedraw(void* state)
{
    RedrawWidgets(static_cast<WidgetScreen*>(state));
}

// The drop-down opened with Return and closed with Escape.
void StepDropOpen(void* state)
{
    WidgetScreen* w = static_cast<WidgetScreen*>(state);
    PressKey(w, SDLK_RETURN, 13);
    PressKey(w, SDLK_ESCAPE, 27);
}

// Down, then Up, in the open list: the highlight between its first two rows.
void StepDropDown(void* state)
{
    WidgetScreen* w = static_cast<WidgetScreen*>(state);
    PressKey(w, (w->step++ & 1) ? SDLK_UP : SDLK_DOWN);
}

// A character typed in the middle of the text, then Backspace.
void StepBoxKey(void* state)
{
    WidgetScreen* w = static_cast<WidgetScreen*>(state);
    SDL_Event e = EditKey(w->step++);
    w->ui->ProcessDefaultEvent(&e, w->screen);
}

#if !defined(QEL_BENCH_BEFORE)
// The box key in Cyrillic: the font given a code point table (ASCII, and
// U+0410 to U+044D drawn with the frames of 'A' onwards and of 'a' onwards),
// the box's text BoxText with every letter a Cyrillic one of two bytes
// (TextBytes bytes in all, lines as long in characters), and 'ж' (U+0436)
// typed, then Backspace. Without Cyrillic, the same font and table over the
// ASCII text of widgets/box_key, 'x' typed: what every key costs once the
// fonts carry tables.
const QEL_GlyphRange kCyrillic[] = {{32, 126, 0}, {0x410, 0x42F, 33}, {0x430, 0x44D, 65}};

std::string CyrillicText(int bytes)
{
    const std::string latin = BoxText(bytes);
    std::string t;
    for (size_t i = 0; i < latin.size() && (int)t.size() + 2 <= bytes; ++i) {
        const unsigned char c = (unsigned char)latin[i];
        const Uint32 cp = c >= 'A' && c <= 'Z' ? 0x410 + (c - 'A') : c >= 'a' && c <= 'z' ? 0x430 + (c - 'a') : c;
        if (cp < 0x80) {
            t += (char)cp;
        } else {
            t += (char)(0xC0 | (cp >> 6));
            t += (char)(0x80 | (cp & 0x3F));
        }
    }
    return t;
}

template <int Bits, int TextBytes, bool Cyrillic>
void* SetupCyrillicBox(const char* assets, const char** why)
{
    WidgetScreen* w = static_cast<WidgetScreen*>(
        SetupWidgets<Bits, TextBytes, 12, FOCUS_NONE>(assets, why));
    if (!w)
        return 0;
    if (!QEL_SetGlyphRanges(&w->font, kCyrillic, 3)) {
        *why = "the font is too small for the table";
        delete w;
        return 0;
    }
    if (Cyrillic)
        w->text = CyrillicText(TextBytes);
    w->box->SetText(w->text.c_str());
    RedrawWidgets(w);
    ClickAt(w, w->box->x + 10, w->box->y + 5);
    // The middle of the text, on a character boundary.
    int mid = w->box->length / 2;
    while (mid > 0 && (w->box->text[mid] & 0xC0) == 0x80)
        --mid;
    w->box->cursor = mid;
    PressKey(w, SDLK_RIGHT);
    PressKey(w, SDLK_LEFT);
    return w;
}

template <bool Cyrillic>
void StepCyrillicKey(void* state)
{
    WidgetScreen* w = static_cast<WidgetScreen*>(state);
    PressKey(w, (w->step & 1) ? SDLK_BACKSPACE : SDLK_x,
             (w->step & 1) ? 8 : Cyrillic ? 0x436 : 'x');
    ++w->step;
}

#define CYRILLIC_CASE(what, bits, cyrillic)                                                  \
    {"widgets/" what "/" #bits "bit/8000", 1, SetupCyrillicBox<bits, 8000, cyrillic>,      \
     StepCyrillicKey<cyrillic>, TeardownWidgets}
#define CYRILLIC_CASES                                                                       \
    CYRILLIC_CASE("box_key_cyrillic", 32, true), CYRILLIC_CASE("box_key_cyrillic", 16, true), \
    CYRILLIC_CASE("box_key_table", 32, false), CYRILLIC_CASE("box_key_table", 16, false),
#else
#define CYRILLIC_CASES
#endif

// Right to the second page, then Left back to the first, on the tab row.
void StepTabSwitch(void* state)
{
    WidgetScreen* w = static_cast<WidgetScreen*>(state);
    PressKey(w, (w->step++ & 1) ? SDLK_LEFT : SDLK_RIGHT);
}

void TeardownWidgets(void* state)
{
    delete static_cast<WidgetScreen*>(state);
}

// Every case at 32 and 16 bits at the sizes of the goals (a text of 4 000
// bytes, 12 entries), and at other sizes for the growth table: the text box
// key at 100, 1 000 and 8 000 bytes at both depths, the rest at 32 bits.
#define WIDGET_CASE(what, bits, size, text, entries, focus, step)                            \
    {"widgets/" what "/" #bits "bit/" #size, 1, SetupWidgets<bits, text, entries, focus>,    \
     step, TeardownWidgets}
#define WIDGET_PRESENT(what, bits, size, text, focus, step)                                 \
    {"present/" what "/" #bits "bit" size "/whole", 1, SetupWidgets<bits, text, 12, focus, 1>, \
     step, TeardownWidgets},                                                                 \
    {"present/" what "/" #bits "bit" size "/partial", 1,                                     \
     SetupWidgets<bits, text, 12, focus, 2>, step, TeardownWidgets}
#define WIDGET_CASES                                                                         \
    WIDGET_CASE("redraw", 32, 4000, 4000, 12, FOCUS_NONE, StepWidgetsRedraw),                \
    WIDGET_CASE("redraw", 16, 4000, 4000, 12, FOCUS_NONE, StepWidgetsRedraw),                \
    WIDGET_CASE("redraw", 32, 100, 100, 12, FOCUS_NONE, StepWidgetsRedraw),                  \
    WIDGET_CASE("redraw", 32, 8000, 8000, 12, FOCUS_NONE, StepWidgetsRedraw),                \
    WIDGET_CASE("drop_open", 32, 12, 4000, 12, FOCUS_DROP_CLOSED, StepDropOpen),             \
    WIDGET_CASE("drop_open", 16, 12, 4000, 12, FOCUS_DROP_CLOSED, StepDropOpen),             \
    WIDGET_CASE("drop_open", 32, 1000, 4000, 1000, FOCUS_DROP_CLOSED, StepDropOpen),         \
    WIDGET_CASE("drop_open", 32, 100000, 4000, 100000, FOCUS_DROP_CLOSED, StepDropOpen),     \
    WIDGET_CASE("drop_down", 32, 12, 4000, 12, FOCUS_DROP_OPEN, StepDropDown),               \
    WIDGET_CASE("drop_down", 16, 12, 4000, 12, FOCUS_DROP_OPEN, StepDropDown),               \
    WIDGET_CASE("drop_down", 32, 1000, 4000, 1000, FOCUS_DROP_OPEN, StepDropDown),           \
    WIDGET_CASE("drop_down", 32, 100000, 4000, 100000, FOCUS_DROP_OPEN, StepDropDown),       \
    WIDGET_CASE("box_key", 32, 100, 100, 12, FOCUS_BOX, StepBoxKey),                         \
    WIDGET_CASE("box_key", 32, 1000, 1000, 12, FOCUS_BOX, StepBoxKey),                       \
    WIDGET_CASE("box_key", 32, 8000, 8000, 12, FOCUS_BOX, StepBoxKey),                       \
    WIDGET_CASE("box_key", 16, 100, 100, 12, FOCUS_BOX, StepBoxKey),                         \
    WIDGET_CASE("box_key", 16, 1000, 1000, 12, FOCUS_BOX, StepBoxKey),                       \
    WIDGET_CASE("box_key", 16, 8000, 8000, 12, FOCUS_BOX, StepBoxKey),                       \
    WIDGET_CASE("tab_switch", 32, 4000, 4000, 12, FOCUS_TABS, StepTabSwitch),                \
    WIDGET_CASE("tab_switch", 16, 4000, 4000, 12, FOCUS_TABS, StepTabSwitch),                \
    WIDGET_CASE("tab_switch", 32, 100, 100, 12, FOCUS_TABS, StepTabSwitch),                  \
    WIDGET_CASE("tab_switch", 32, 8000, 8000, 12, FOCUS_TABS, StepTabSwitch),                \
    WIDGET_PRESENT("box_key", 32, "/8000", 8000, FOCUS_BOX, StepBoxKey),                     \
    WIDGET_PRESENT("box_key", 16, "/8000", 8000, FOCUS_BOX, StepBoxKey),                     \
    WIDGET_PRESENT("tab_switch", 32, "/4000", 4000, FOCUS_TABS, StepTabSwitch),              \
    WIDGET_PRESENT("tab_switch", 16, "/4000", 4000, FOCUS_TABS, StepTabSwitch),           \
    CYRILLIC_CASES
#else
#define WIDGET_CASES
#endif

// ---- sprite loading ---------------------------------------------------------

// Writes a sprite file of one 256 x 256 picture to a new temporary file:
// rows of literal runs in many colours with transparent gaps, as a packed
// screenshot would be. Returns its path, empty when it cannot be written.
std::string WritePicture()
{
    char name[] = "/tmp/qel-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0)
        return "";
    FILE* f = fdopen(fd, "wb");
    const int w = 256, h = 256;
    std::vector<Uint32> words;
    words.push_back(1);  // one frame
    std::vector<Uint32> rows;
    for (int y = 0; y < h; ++y) {
        std::vector<Uint32> row;
        for (int x = 0; x < w;) {
            const int gap = (x * 7 + y * 3) % 11 == 0 ? 5 : 0;
            if (gap) {
                row.push_back((Uint32)-gap);
                x += gap;
                continue;
            }
            const int n = w - x < 24 ? w - x : 24;
            row.push_back((Uint32)n);
            for (int i = 0; i < n; ++i, ++x)
                row.push_back((Uint32)((x * 5 + y) & 0xFF) | (Uint32)((y * 3) & 0xFF) << 8 |
                              (Uint32)((x + y * 7) & 0xFF) << 16);
        }
        rows.push_back((Uint32)row.size());
        rows.insert(rows.end(), row.begin(), row.end());
    }
    const Uint32 block = 24 + 4 * (Uint32)rows.size();
    const Uint32 header[6] = {block, (Uint32)w, (Uint32)h, 0, 0, 0};
    words.insert(words.end(), header, header + 6);
    words.insert(words.end(), rows.begin(), rows.end());
    for (Uint32 v : words) {
        const Uint8 b[4] = {(Uint8)v, (Uint8)(v >> 8), (Uint8)(v >> 16), (Uint8)(v >> 24)};
        fwrite(b, 1, 4, f);
    }
    fclose(f);
    return name;
}

struct LoadState {
    SDL_Surface* screen = 0;
    std::string file;
    bool written = false;  // file is ours to remove
    ~LoadState()
    {
        if (written)
            remove(file.c_str());
        if (screen)
            SDL_FreeSurface(screen);
    }
};

template <int Bits, bool Font>
void* SetupLoad(const char* assets, const char** why)
{
    LoadState* s = new LoadState;
    s->screen = MakeScreen(Bits, 16, 16);
    s->file = Font ? std::string(assets) + "/font.spr" : WritePicture();
    s->written = !Font && !s->file.empty();
    QEL_Sprite probe;
    if (!s->screen || s->file.empty() || !probe.Load(s->file.c_str(), s->screen->format)) {
        *why = "cannot load the sprite";
        delete s;
        return 0;
    }
    probe.FreeFrames();
    return s;
}

void StepLoad(void* state)
{
    LoadState* s = static_cast<LoadState*>(state);
    QEL_Sprite sprite;
    sprite.Load(s->file.c_str(), s->screen->format);
    sprite.FreeFrames();
}

void TeardownLoad(void* state)
{
    delete static_cast<LoadState*>(state);
}

#define LIST_CASES(kind, label, n)                                                             \
    {"list_scroll/" label "/" #n "/top", 1, SetupList<kind, n, false, false>, StepList,        \
     TeardownList},                                                                            \
    {"list_scroll/" label "/" #n "/end", 1, SetupList<kind, n, true, false>, StepList,         \
     TeardownList}

const QelScreenCase kCases[] = {
    {"redraw/32bit/demo", 1, SetupRedraw<32>, StepRedraw, TeardownGallery},
    {"redraw/16bit/demo", 1, SetupRedraw<16>, StepRedraw, TeardownGallery},
    {"edit_key/32bit/demo", 1, SetupEditKeys<32>, StepEditKey, TeardownGallery},
    {"edit_key/16bit/demo", 1, SetupEditKeys<16>, StepEditKey, TeardownGallery},
    {"list_key/32bit/demo", 1, SetupListKeys<32>, StepListKey, TeardownGallery},
    {"list_key/16bit/demo", 1, SetupListKeys<16>, StepListKey, TeardownGallery},
    {"list_down/32bit/200_names", 1, SetupLongListKeys<32>, StepDownUp, TeardownGallery},
    {"list_down/16bit/200_names", 1, SetupLongListKeys<16>, StepDownUp, TeardownGallery},
    {"present/edit_key/32bit/whole", 1, SetupPresentKeys<32, false, true>, StepEditKey,
     TeardownGallery},
    {"present/edit_key/32bit/partial", 1, SetupPresentKeys<32, true, true>, StepEditKey,
     TeardownGallery},
    {"present/edit_key/16bit/whole", 1, SetupPresentKeys<16, false, true>, StepEditKey,
     TeardownGallery},
    {"present/edit_key/16bit/partial", 1, SetupPresentKeys<16, true, true>, StepEditKey,
     TeardownGallery},
    {"present/list_key/32bit/whole", 1, SetupPresentKeys<32, false, false>, StepListKey,
     TeardownGallery},
    {"present/list_key/32bit/partial", 1, SetupPresentKeys<32, true, false>, StepListKey,
     TeardownGallery},
    {"present/list_key/16bit/whole", 1, SetupPresentKeys<16, false, false>, StepListKey,
     TeardownGallery},
    {"present/list_key/16bit/partial", 1, SetupPresentKeys<16, true, false>, StepListKey,
     TeardownGallery},
    {"present/list_down/32bit/whole", 1, SetupPresentLongList<32, false>, StepDownUp,
     TeardownGallery},
    {"present/list_down/32bit/partial", 1, SetupPresentLongList<32, true>, StepDownUp,
     TeardownGallery},
    {"present/list_down/16bit/whole", 1, SetupPresentLongList<16, false>, StepDownUp,
     TeardownGallery},
    {"present/list_down/16bit/partial", 1, SetupPresentLongList<16, true>, StepDownUp,
     TeardownGallery},
    {"text/32bit/40_chars", 40, SetupText<32>, StepText, TeardownText},
    {"text/16bit/40_chars", 40, SetupText<16>, StepText, TeardownText},
    {"text/32bit/latin1_40", 40, SetupText<32>, StepTextLine<0>, TeardownText},
    {"text/32bit/greek_40", 40, SetupText<32>, StepTextLine<1>, TeardownText},
    {"text/32bit/cyrillic_40", 40, SetupText<32>, StepTextLine<2>, TeardownText},
    {"text_width/40_chars", 40, SetupText<32>, StepTextWidth<-1>, TeardownText},
    {"text_width/latin1_40", 40, SetupText<32>, StepTextWidth<0>, TeardownText},
    {"text_width/greek_40", 40, SetupText<32>, StepTextWidth<1>, TeardownText},
    {"text_width/cyrillic_40", 40, SetupText<32>, StepTextWidth<2>, TeardownText},
    LIST_CASES(STRING_LIST, "string_list", 1000),
    LIST_CASES(STRING_LIST, "string_list", 10000),
    LIST_CASES(STRING_LIST, "string_list", 100000),
    {"list_rows/string_list/100000/top", 1, SetupList<STRING_LIST, 100000, false, true>,
     StepList, TeardownList},
    {"list_rows/string_list/100000/end", 1, SetupList<STRING_LIST, 100000, true, true>,
     StepList, TeardownList},
    LIST_CASES(FILE_LISTER, "file_lister", 100000),
    LIST_CASES(OPEN_BOX, "open_box", 100000),
    LIST_CASES(SAVE_BOX, "save_box", 100000),
    {"sprite_load/32bit/font.spr", 1, SetupLoad<32, true>, StepLoad, TeardownLoad},
    {"sprite_load/16bit/font.spr", 1, SetupLoad<16, true>, StepLoad, TeardownLoad},
    {"sprite_load/8bit/font.spr", 1, SetupLoad<8, true>, StepLoad, TeardownLoad},
    {"sprite_load/32bit/256x256", 65536, SetupLoad<32, false>, StepLoad, TeardownLoad},
    {"sprite_load/16bit/256x256", 65536, SetupLoad<16, false>, StepLoad, TeardownLoad},
    {"sprite_load/8bit/256x256", 65536, SetupLoad<8, false>, StepLoad, TeardownLoad},
    TABS_CASES
    WIDGET_CASES
};

} // namespace

QEL_EXPORT_SCREEN_CASES(kCases)
