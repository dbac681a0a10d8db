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

Peer* BuildPeer(int bits, bool translucent, const char* assets, const char** why)
{
    // GUIChan converts its images to the display's format: a display of the
    // case's depth, so that its glyphs and pictures are in the screen's
    // format as qel's are.
    SDL_Surface* display = SDL_GetVideoSurface();
    if ((!display || display->format->BitsPerPixel != bits) &&
        !SDL_SetVideoMode(kWidth, kHeight, bits, SDL_SWSURFACE)) {
        *why = "cannot set a display of that depth";
        return 0;
    }
    Peer* p = new Peer;
    p->screen = MakeScreen(bits);
    const std::string dir = assets;
    SDL_Surface* bmp = SDL_LoadBMP((dir + "/background.bmp").c_str());
    if (bmp && p->screen) {
        p->tile = SDL_ConvertSurface(bmp, p->screen->format, SDL_SWSURFACE);
        SDL_FreeSurface(bmp);
    }
    CUITheme theme;
    if (!p->screen || !p->tile || !theme.Load((dir + "/default.theme").c_str()) ||
        !p->qelFont.Load((dir + "/font.spr").c_str(), p->screen->format)) {
        *why = "cannot load the theme, its tile or the font";
        delete p;
        return 0;
    }
    DemoLoadPictures(&p->badge, "", PICTURE_BADGE, 1, p->screen->format);
    DemoLoadPictures(&p->weather, "", PICTURE_SUN, 4, p->screen->format);
    p->font = MakeFont(&p->qelFont, p->screen->format, &p->glyphs);
    gcn::Widget::setGlobalFont(p->font);
    p->badgeImage = new gcn::SDLImage(p->badge.GetFrameSurface(0), false);
    p->weatherImage = new gcn::SDLImage(p->weather.GetFrameSurface(0), false);

    p->graphics.setTarget(p->screen);
    p->gui.setGraphics(&p->graphics);
    p->gui.setInput(&p->input);
    p->top.setDimension(gcn::Rectangle(0, 0, kWidth, kHeight));
    p->top.setOpaque(false);
    p->gui.setTop(&p->top);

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
};

} // namespace

QEL_EXPORT_SCREEN_CASES(kCases)
