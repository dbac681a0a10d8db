// The peer of qel_bench_screen: the demo's screen of screen_cases.cpp drawn
// with GUIChan 0.8.2 and its SDL back end (Debian's libguichan-dev), with the
// same rectangles, the same background tile, the same glyphs (qel's default
// font turned into a GUIChan image font) and the same pictures. A GUIChan
// program draws its whole screen for every frame, so a key press is the
// event handed to GUIChan, its logic, the tile and the whole screen drawn.
// Each case comes twice: with GUIChan's own opaque faces, and with its faces
// as translucent as qel's default theme makes them ("+translucent").
//
// The module exports the same case table as the qel builds, with the names of
// the qel cases it stands beside.
#include "screen_common.h"

#include "pictures.h"

#include <qel/qel.h>

#include <guichan.hpp>
#include <guichan/sdl.hpp>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// A list model of fixed names.
class Names : public gcn::ListModel {
public:
    std::vector<std::string> names;
    int getNumberOfElements() { return (int)names.size(); }
    std::string getElementAt(int i) { return i >= 0 && i < (int)names.size() ? names[i] : ""; }
};

// qel's default font as a GUIChan image font: the glyphs of codes 32 to 126
// side by side, each in a box of its advance, their hot spots on one
// baseline, boxes separated by columns of a colour no glyph uses; the
// background of the boxes is magenta, the colour key of both toolkits.
gcn::ImageFont* MakeFont(QEL_Sprite* font, SDL_PixelFormat* format, std::string* glyphs)
{
    const int n = (int)font->GetNbFrames();
    int width = 1, hotY = 0, below = 0;
    for (int k = 0; k < n; ++k) {
        width += font->GetW(k) + 1;
        const QEL_SpriteFrame& f = font->frames[k];
        if (f.hotY > hotY)
            hotY = f.hotY;
        if (f.surface && f.surface->h - f.hotY > below)
            below = f.surface->h - f.hotY;
    }
    const int height = hotY + below;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format->BitsPerPixel,
                                          format->Rmask, format->Gmask, format->Bmask, 0);
    SDL_FillRect(s, 0, SDL_MapRGB(s->format, 255, 255, 0));
    const Uint32 key = SDL_MapRGB(s->format, 255, 0, 255);
    glyphs->clear();
    for (int k = 0, x = 1; k < n; ++k) {
        SDL_Rect box = {(Sint16)x, 0, (Uint16)font->GetW(k), (Uint16)height};
        SDL_FillRect(s, &box, key);
        font->Display(s, (short)x, (short)hotY, (unsigned)k);
        glyphs->push_back((char)(32 + k));
        x += font->GetW(k) + 1;
    }
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
    return new gcn::ImageFont(new gcn::SDLImage(s, true), *glyphs);
}

struct Peer {
    SDL_Surface* screen = 0;
    SDL_Surface* tile = 0;
    QEL_Sprite qelFont, badge, weather;
    std::string glyphs;
    gcn::ImageFont* font = 0;
    gcn::SDLImage* badgeImage = 0;
    gcn::SDLImage* weatherImage = 0;
    gcn::SDLGraphics graphics;
    gcn::SDLInput input;
    gcn::Gui gui;
    gcn::Container top;
    Names fruits, files;
    std::vector<gcn::Widget*> widgets;  // owned
    gcn::TextField* edit = 0;
    gcn::ListBox* list = 0;
    int step = 0;

    template <class W>
    W* Add(W* w, int x, int y, int width, int height)
    {
        w->setDimension(gcn::Rectangle(x, y, width, height));
        top.add(w);
        widgets.push_back(w);
        return w;
    }

    ~Peer()
    {
        gui.setTop(0);
        top.clear();
        for (size_t i = widgets.size(); i-- > 0;)
            delete widgets[i];
        gcn::Widget::setGlobalFont(0);
        delete font;
        delete badgeImage;
        delete weatherImage;
        qelFont.FreeFrames();
        badge.FreeFrames();
        weather.FreeFrames();
        if (tile)
            SDL_FreeSurface(tile);
        if (screen)
            SDL_FreeSurface(screen);
    }
};

// The tile over the whole screen, as the qel cases draw it.
void DrawTile(Peer* p)
{
    for (int y = 0; y < kHeight; y += p->tile->h)
        for (int x = 0; x < kWidth; x += p->tile->w) {
            SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
            SDL_BlitSurface(p->tile, 0, p->screen, &at);
        }
}

void Frame(Peer* p)
{
    p->gui.logic();
    DrawTile(p);
    p->gui.draw();
}

// Opens what both screens of the peer draw on: a display of the case's depth
// (GUIChan converts its images to the display's format, so that its glyphs
// and pictures are in the screen's format as qel's are), the screen, the
// tile, the font and the Gui over the whole screen. False, with *why, when
// something is missing.
bool OpenPeer(Peer* p, int bits, const char* assets, const char** why)
{
    SDL_Surface* display = SDL_GetVideoSurface();
    if ((!display || display->format->BitsPerPixel != bits) &&
        !SDL_SetVideoMode(kWidth, kHeight, bits, SDL_SWSURFACE)) {
        *why = "cannot set a display of that depth";
        return false;
    }
    p->screen = MakeScreen(bits);
    const std::string dir = assets;
    SDL_Surface* bmp = SDL_LoadBMP((dir + "/background.bmp").c_str());
    if (bmp && p->screen) {
        p->tile = SDL_ConvertSurface(bmp, p->screen->format, SDL_SWSURFACE);
        SDL_FreeSurface(bmp);
    }
    if (!p->screen || !p->tile || !p->qelFont.Load((dir + "/font.spr").c_str(), p->screen->format)) {
        *why = "cannot load the tile or the font";
        return false;
    }
    p->font = MakeFont(&p->qelFont, p->screen->format, &p->glyphs);
    gcn::Widget::setGlobalFont(p->font);
    p->graphics.setTarget(p->screen);
    p->gui.setGraphics(&p->graphics);
    p->gui.setInput(&p->input);
    p->top.setDimension(gcn::Rectangle(0, 0, kWidth, kHeight));
    p->top.setOpaque(false);
    p->gui.setTop(&p->top);
    return true;
}

Peer* BuildPeer(int bits, bool translucent, const char* assets, const char** why)
{
    Peer* p = new Peer;
    CUITheme theme;
    if (!OpenPeer(p, bits, assets, why) ||
        !theme.Load((std::string(assets) + "/default.theme").c_str())) {
        *why = "cannot load the theme, its tile or the font";
        delete p;
        return 0;
    }
    DemoLoadPictures(&p->badge, "", PICTURE_BADGE, 1, p->screen->format);
    DemoLoadPictures(&p->weather, "", PICTURE_SUN, 4, p->screen->format);
    p->badgeImage = new gcn::SDLImage(p->badge.GetFrameSurface(0), false);
    p->weatherImage = new gcn::SDLImage(p->weather.GetFrameSurface(0), false);

    for (int i = 0; i < kFruitCount; ++i) {
        p->fruits.names.push_back(kFruits[i]);
        p->files.names.push_back(std::string(kFruits[i]) + ".dat");
    }
    // The qel gallery's rectangles (screen_cases.cpp).
    p->Add(new gcn::Button("Hello"), 20, 56, 88, 28);
    p->Add(new gcn::Button("Open..."), 116, 56, 88, 28);
    p->Add(new gcn::Button("Save..."), 212, 56, 88, 28);
    p->Add(new gcn::Button("Theme: default"), 20, 100, 180, 28);
    p->Add(new gcn::CheckBox("Sound", false), 216, 104, 84, 22);
    p->Add(new gcn::ImageButton(p->badgeImage), 20, 144, 36, 36);
    p->Add(new gcn::ImageButton(p->weatherImage), 64, 144, 36, 36);
    const char* const signs[4] = {">", "^", "<", "v"};
    for (int i = 0; i < 4; ++i)
        p->Add(new gcn::Button(signs[i]), 128 + i * 28, 152, 20, 20);
    gcn::Slider* bar = p->Add(new gcn::Slider(0, 100), 80, 204, 220, 20);
    bar->setValue(40);
    p->edit = p->Add(new gcn::TextField("edit me"), 80, 244, 220, 28);
    p->list = new gcn::ListBox(&p->fruits);
    p->widgets.push_back(p->list);
    p->Add(new gcn::ScrollArea(p->list), 330, 56, 290, 116);
    p->list->setWidth(270);
    p->list->setSelected(0);
    gcn::ListBox* fileList = new gcn::ListBox(&p->files);
    p->widgets.push_back(fileList);
    p->Add(new gcn::ScrollArea(fileList), 330, 204, 290, 112);
    fileList->setWidth(270);
    p->Add(new gcn::DropDown(&p->files), 80, 292, 220, 24);

    if (translucent) {
        // qel's faces: the theme's face colour at its translucency; GUIChan's
        // alpha is an opacity.
        const QEL_RGBA face = theme.faceColor;
        const gcn::Color base(face.r, face.g, face.b, 255 - face.a);
        for (gcn::Widget* w : p->widgets) {
            w->setBaseColor(base);
            w->setBackgroundColor(base);
        }
    }
    Frame(p);
    return p;
}

// A key press and the release that follows it, then a frame.
void Press(Peer* p, SDL_Event e)
{
    p->input.pushInput(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    p->input.pushInput(e);
    Frame(p);
}

template <int Bits, bool Translucent>
void* SetupRedraw(const char* assets, const char** why)
{
    try {
        return BuildPeer(Bits, Translucent, assets, why);
    } catch (const gcn::Exception& e) {
        static std::string message;
        message = e.getMessage();
        *why = message.c_str();
        return 0;
    }
}

void StepRedraw(void* state)
{
    Peer* p = static_cast<Peer*>(state);
    DrawTile(p);
    p->gui.draw();
}

template <int Bits, bool Translucent>
void* SetupEditKeys(const char* assets, const char** why)
{
    Peer* p = static_cast<Peer*>(SetupRedraw<Bits, Translucent>(assets, why));
    if (p)
        p->edit->requestFocus();
    return p;
}

void StepEditKey(void* state)
{
    Peer* p = static_cast<Peer*>(state);
    Press(p, EditKey(p->step++));
}

template <int Bits, bool Translucent>
void* SetupListKeys(const char* assets, const char** why)
{
    Peer* p = static_cast<Peer*>(SetupRedraw<Bits, Translucent>(assets, why));
    if (p)
        p->list->requestFocus();
    return p;
}

// Down to the last fruit, then Up to the first, as the qel case does.
void StepListKey(void* state)
{
    Peer* p = static_cast<Peer*>(state);
    Press(p, ListKey(p->step++));
}

void Teardown(void* state)
{
    delete static_cast<Peer*>(state);
}


// ---- the screen of the widgets for whole programs -------------------------------

// The widgets' screen of screen_cases.cpp: a TabbedArea over the same tab row
// and page area, its first page with labels, RadioButtons, CheckBoxes, a
// DropDown, a Slider where qel has its progress bar (GUIChan has none) and a
// TextBox of the same text in a ScrollArea, its second a label and a
// read-only TextBox, with the same texts (BoxText).
struct WidgetPeer : Peer {
    Names entries;
    gcn::TabbedArea* tabs = 0;
    gcn::DropDown* drop = 0;
    gcn::TextBox* box = 0;
};


template <class W>
W* AddTo(WidgetPeer* p, gcn::Container* page, W* w, int x, int y, int width, int height)
{
    w->setDimension(gcn::Rectangle(x, y, width, height));
    page->add(w);
    p->widgets.push_back(w);
    return w;
}

// What a case starts from, as the qel cases: nothing focused, the text box
// (caret in the middle of its text), the drop-down (open or closed), the tabs.
enum { PEER_NONE, PEER_BOX, PEER_DROP_OPEN, PEER_DROP_CLOSED, PEER_TABS };

WidgetPeer* BuildWidgetPeer(int bits, int textBytes, int entries, int focus, const char* assets,
                            const char** why)
{
    WidgetPeer* p = new WidgetPeer;
    if (!OpenPeer(p, bits, assets, why)) {
        delete p;
        return 0;
    }
    for (int i = 0; i < entries; ++i) {
        char name[32];
        snprintf(name, sizeof name, "name-%06d.dat", i);
        p->entries.names.push_back(name);
    }

    // The qel screen's rectangles, within the page area at (20, 46).
    gcn::Container* pages[2];
    for (gcn::Container*& page : pages) {
        page = new gcn::Container();
        page->setDimension(gcn::Rectangle(0, 0, 600, 414));
        page->setOpaque(false);
        p->widgets.push_back(page);
    }
    AddTo(p, pages[0], new gcn::Label("Difficulty"), 20, 14, 180, 18);
    const char* const choices[] = {"Easy", "Normal", "Hard"};
    for (int i = 0; i < 3; ++i)
        AddTo(p, pages[0], new gcn::RadioButton(choices[i], "difficulty", i == 0), 20, 34 + 26 * i,
              180, 22);
    AddTo(p, pages[0], new gcn::CheckBox("Show hints", true), 20, 124, 180, 22);
    AddTo(p, pages[0], new gcn::CheckBox("Music", false), 20, 154, 180, 22);
    AddTo(p, pages[0], new gcn::Label("Language"), 240, 14, 200, 18);
    gcn::Slider* progress = AddTo(p, pages[0], new gcn::Slider(0, 100), 240, 84, 300, 16);
    progress->setValue(40);
    p->box = new gcn::TextBox(BoxText(textBytes));
    p->widgets.push_back(p->box);
    AddTo(p, pages[0], new gcn::ScrollArea(p->box), 20, 194, 560, 200);
    // Last on its page, so that its open list draws over the rest.
    p->drop = AddTo(p, pages[0], new gcn::DropDown(&p->entries), 240, 34, 200, 24);
    AddTo(p, pages[1], new gcn::Label("Log"), 20, 14, 300, 18);
    gcn::TextBox* log = new gcn::TextBox(BoxText(1000));
    log->setEditable(false);
    p->widgets.push_back(log);
    AddTo(p, pages[1], new gcn::ScrollArea(log), 20, 34, 560, 360);
    p->tabs = p->Add(new gcn::TabbedArea(), 20, 20, 600, 440);
    p->tabs->addTab("Choices", pages[0]);
    p->tabs->addTab("Log", pages[1]);
    Frame(p);
    switch (focus) {
    case PEER_BOX:
        p->box->requestFocus();
        p->box->setCaretPosition((unsigned)textBytes / 2);
        break;
    case PEER_DROP_OPEN:
    case PEER_DROP_CLOSED:
        p->drop->requestFocus();
        if (focus == PEER_DROP_OPEN)
            Press(p, Key(SDLK_RETURN, 13));
        break;
    case PEER_TABS:
        p->tabs->requestFocus();
        break;
    }
    Frame(p);
    return p;
}

template <int Bits, int TextBytes, int Entries, int Focus>
void* SetupWidgets(const char* assets, const char** why)
{
    try {
        return BuildWidgetPeer(Bits, TextBytes, Entries, Focus, assets, why);
    } catch (const gcn::Exception& e) {
        static std::string message;
        message = e.getMessage();
        *why = message.c_str();
        return 0;
    }
}

// The drop-down opened with Return, and closed choosing the same entry.
void StepDropOpen(void* state)
{
    Peer* p = static_cast<Peer*>(state);
    Press(p, Key(SDLK_RETURN, 13));
    Press(p, Key(SDLK_RETURN, 13));
}

void StepDownUp(void* state)
{
    Peer* p = static_cast<Peer*>(state);
    Press(p, Key((p->step++ & 1) ? SDLK_UP : SDLK_DOWN, 0));
}

void StepTabSwitch(void* state)
{
    Peer* p = static_cast<Peer*>(state);
    Press(p, Key((p->step++ & 1) ? SDLK_LEFT : SDLK_RIGHT, 0));
}

void TeardownWidgets(void* state)
{
    delete static_cast<WidgetPeer*>(state);
}

#define WIDGET_CASE(what, bits, size, text, entries, focus, step)                            \
    {"widgets/" what "/" #bits "bit/" #size, 1, SetupWidgets<bits, text, entries, focus>,    \
     step, TeardownWidgets}

const QelScreenCase kCases[] = {
    {"redraw/32bit/demo", 1, SetupRedraw<32, false>, StepRedraw, Teardown},
    {"redraw/16bit/demo", 1, SetupRedraw<16, false>, StepRedraw, Teardown},
    {"edit_key/32bit/demo", 1, SetupEditKeys<32, false>, StepEditKey, Teardown},
    {"edit_key/16bit/demo", 1, SetupEditKeys<16, false>, StepEditKey, Teardown},
    {"list_key/32bit/demo", 1, SetupListKeys<32, false>, StepListKey, Teardown},
    {"list_key/16bit/demo", 1, SetupListKeys<16, false>, StepListKey, Teardown},
    {"redraw/32bit/demo+translucent", 1, SetupRedraw<32, true>, StepRedraw, Teardown},
    {"redraw/16bit/demo+translucent", 1, SetupRedraw<16, true>, StepRedraw, Teardown},
    {"edit_key/32bit/demo+translucent", 1, SetupEditKeys<32, true>, StepEditKey, Teardown},
    {"edit_key/16bit/demo+translucent", 1, SetupEditKeys<16, true>, StepEditKey, Teardown},
    {"list_key/32bit/demo+translucent", 1, SetupListKeys<32, true>, StepListKey, Teardown},
    {"list_key/16bit/demo+translucent", 1, SetupListKeys<16, true>, StepListKey, Teardown},
    WIDGET_CASE("redraw", 32, 4000, 4000, 12, PEER_NONE, StepRedraw),
    WIDGET_CASE("redraw", 16, 4000, 4000, 12, PEER_NONE, StepRedraw),
    WIDGET_CASE("redraw", 32, 100, 100, 12, PEER_NONE, StepRedraw),
    WIDGET_CASE("redraw", 32, 8000, 8000, 12, PEER_NONE, StepRedraw),
    WIDGET_CASE("drop_open", 32, 12, 4000, 12, PEER_DROP_CLOSED, StepDropOpen),
    WIDGET_CASE("drop_open", 16, 12, 4000, 12, PEER_DROP_CLOSED, StepDropOpen),
    WIDGET_CASE("drop_open", 32, 1000, 4000, 1000, PEER_DROP_CLOSED, StepDropOpen),
    WIDGET_CASE("drop_open", 32, 100000, 4000, 100000, PEER_DROP_CLOSED, StepDropOpen),
    WIDGET_CASE("drop_down", 32, 12, 4000, 12, PEER_DROP_OPEN, StepDownUp),
    WIDGET_CASE("drop_down", 16, 12, 4000, 12, PEER_DROP_OPEN, StepDownUp),
    WIDGET_CASE("drop_down", 32, 1000, 4000, 1000, PEER_DROP_OPEN, StepDownUp),
    WIDGET_CASE("drop_down", 32, 100000, 4000, 100000, PEER_DROP_OPEN, StepDownUp),
    WIDGET_CASE("box_key", 32, 100, 100, 12, PEER_BOX, StepEditKey),
    WIDGET_CASE("box_key", 32, 1000, 1000, 12, PEER_BOX, StepEditKey),
    WIDGET_CASE("box_key", 32, 8000, 8000, 12, PEER_BOX, StepEditKey),
    WIDGET_CASE("box_key", 16, 100, 100, 12, PEER_BOX, StepEditKey),
    WIDGET_CASE("box_key", 16, 1000, 1000, 12, PEER_BOX, StepEditKey),
    WIDGET_CASE("box_key", 16, 8000, 8000, 12, PEER_BOX, StepEditKey),
    WIDGET_CASE("tab_switch", 32, 4000, 4000, 12, PEER_TABS, StepTabSwitch),
    WIDGET_CASE("tab_switch", 16, 4000, 4000, 12, PEER_TABS, StepTabSwitch),
    WIDGET_CASE("tab_switch", 32, 100, 100, 12, PEER_TABS, StepTabSwitch),
    WIDGET_CASE("tab_switch", 32, 8000, 8000, 12, PEER_TABS, StepTabSwitch),
};

} // namespace

QEL_EXPORT_SCREEN_CASES(kCases)
