// custom_widget: widgets of the program's own, next to the library's.
//
//   custom_widget [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
//   c++ -o custom_widget custom_widget.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// Knob derives from CUIObject and answers the message protocol itself: it
// draws on MSG_DRAW, redraws only its needle on MSG_UPDATE (putting back the
// bare face from a region saver first), follows a drag on MSG_MOUSE_MOVE and
// steps on the arrow keys. Swatch derives from an integer bar, which routes
// every message and handles the arrows; Swatch only draws the area between
// them, in SendChildMessage. Done prints the values. With --headless it plays
// a script: the first knob dragged up, the second turned with Left, the
// swatch stepped with Right and with clicks on its left arrow, Done.
#include <qel/qel.h>

#include "example.h"

#include <math.h>
#include <stdio.h>

namespace {

const char kHelp[] =
    "usage: custom_widget [--headless] [--assets DIR] [--help]\n"
    "\n"
    "custom_widget: widgets of the program's own, next to the library's.\n"
    "\n"
    "Knob derives from CUIObject and answers the message protocol itself: it\n"
    "draws on MSG_DRAW, redraws only its needle on MSG_UPDATE (putting back the\n"
    "bare face from a region saver first), follows a drag on MSG_MOUSE_MOVE and\n"
    "steps on the arrow keys. Swatch derives from an integer bar, which routes\n"
    "every message and handles the arrows; Swatch only draws the area between\n"
    "them, in SendChildMessage. Done prints the values. With --headless it plays\n"
    "a script: the first knob dragged up, the second turned with Left, the\n"
    "swatch stepped with Right and with clicks on its left arrow, Done.\n";

} // namespace

namespace {

// A dial with a needle showing a value between minVal and maxVal. A drag
// up or down turns it (kDragPixels per step), and so do the arrows while it
// has the focus. Final, as widgets are destroyed through their own class.
class Knob final : public CUIObject {
public:
    int minVal, maxVal, val;
    QEL_Sprite* font;           // font of the value; not owned
    QEL_RegionSaver dialSaver;  // the bare face as of MSG_DRAW: wipes the needle
    bool dragging;              // a press on the knob is being dragged
    int dragY, dragVal;         // where the drag started, and the value then

    Knob(int x, int y, int size, CUITheme* theme, QEL_Sprite* font, int min, int max, int val);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

private:
    void SetAndShow(int v, SDL_Surface* target);
    void DrawScale(SDL_Surface* target);
    void DrawNeedle(SDL_Surface* target);
};

// One colour of a palette between two arrows; the value is the colour's
// index, and the arrows wrap around.
class Swatch final : public CUIGenericHorzIntBar {
public:
    Swatch(int x, int y, int w, int h, CUITheme* theme);
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

struct PaletteColour {
    const char* name;
    Uint8 r, g, b;
};
const PaletteColour kPalette[] = {
    {"black", 0, 0, 0},      {"red", 220, 40, 40},     {"green", 40, 180, 60},
    {"blue", 50, 80, 220},   {"yellow", 240, 210, 40}, {"white", 255, 255, 255},
};
const int kPaletteSize = sizeof kPalette / sizeof kPalette[0];

const int kWidth = 320, kHeight = 240;
const int kKnobSize = 80;  // a knob's side: the size it asks the layout for
const int kDragPixels = 4;

enum { VOLUME, BALANCE, LIGHT, DONE, SLOTS };

void WriteScript(example::Script* script, Knob* volume, Swatch* light, CUINormalButton* done);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "custom_widget", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);

    // Own widgets go into a screen like the library's.
    Knob* volume = new Knob(0, 0, kKnobSize, &app.theme, &app.font, 0, 10, 5);
    Knob* balance = new Knob(0, 0, kKnobSize, &app.theme, &app.font, -5, 5, 0);
    Swatch* light = new Swatch(0, 0, 0, 0, &app.theme);
    CUINormalButton* done = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Done", true);
    CUIScreen screen(SLOTS);
    screen.widgets[VOLUME] = volume;
    screen.widgets[BALANCE] = balance;
    screen.widgets[LIGHT] = light;
    screen.widgets[DONE] = done;
    // The names: labels outside the table, drawn once over the background.
    CUILabel volumeName(0, 0, 0, 0, &app.theme, &app.font, "Volume", ALIGN_CENTER);
    CUILabel balanceName(0, 0, 0, 0, &app.theme, &app.font, "Balance", ALIGN_CENTER);
    CUILabel lightName(0, 0, 0, 0, &app.theme, &app.font, "Light");

    // The knobs side by side in the middle, their names under them; the
    // swatch beside its name, a line of the font tall with square arrows;
    // Done at the bottom right. A widget of your own asks for its size.
    CUILayout volumeColumn(LAYOUT_COLUMN, 4);
    volumeColumn.Add(volume);
    volumeColumn.Add(&volumeName);
    CUILayout balanceColumn(LAYOUT_COLUMN, 4);
    balanceColumn.Add(balance);
    balanceColumn.Add(&balanceName);
    CUILayout knobRow(LAYOUT_ROW, 30);
    knobRow.AddSpace(0, 0).Stretch(1, 0);
    knobRow.Add(&volumeColumn);
    knobRow.Add(&balanceColumn);
    knobRow.AddSpace(0, 0).Stretch(1, 0);
    CUILayout swatchRow(LAYOUT_ROW, 8);
    swatchRow.Add(&lightName).Align(LAYOUT_START, LAYOUT_CENTER);
    swatchRow.Add(light, &app.font).Stretch(1, 0);
    CUILayout doneRow(LAYOUT_ROW, 0);
    doneRow.AddSpace(0, 0).Stretch(1, 0);
    doneRow.Add(done).Min(90, 28);
    CUILayout layout(LAYOUT_COLUMN, 12, 10);
    layout.AddSpace(0, 0).Stretch(0, 1);
    layout.Add(&knobRow);
    layout.Add(&swatchRow);
    layout.AddSpace(0, 0).Stretch(0, 1);
    layout.Add(&doneRow);
    layout.Place(0, 0, kWidth, kHeight);
    if (app.headless)
        WriteScript(&app.script, volume, light, done);

    app.theme.DrawBackground(display, 0);
    volumeName.SendMessage(MSG_DRAW, 0, 0, display);
    balanceName.SendMessage(MSG_DRAW, 0, 0, display);
    lightName.SendMessage(MSG_DRAW, 0, 0, display);
    screen.DrawScreen(display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    app.script.PushAll();  // the headless user's events (none without --headless)

    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        screen.ProcessDefaultEvent(&event, display);
        if (screen.GetCancelled())
            break;
        if (screen.GetClicked() == DONE) {
            printf("volume=%d balance=%d light=%s\n", volume->val, balance->val,
                   kPalette[light->GetVal()].name);
            break;
        }
    }

    delete volume;
    delete balance;
    delete light;
    delete done;
    return 0;
}

namespace {

// ---- Knob ------------------------------------------------------------------

Knob::Knob(int x_, int y_, int size, CUITheme* theme_, QEL_Sprite* font_, int min, int max,
           int val_)
    : minVal(min), maxVal(max), val(val_), font(font_), dragging(false), dragY(0), dragVal(0)
{
    // The base leaves the rectangle and the theme to the subclass.
    x = x_;
    y = y_;
    w = h = size;
    theme = theme_;
}

bool Knob::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    switch (msg) {
    case MSG_DRAW:
        // The base saves the strips under the focus frame; then the face,
        // which the saver keeps so that MSG_UPDATE can wipe the needle.
        DefaultSendMessage(MSG_DRAW, 0, 0, target);
        QEL_FillRectAlpha(target, x, y, w, h, theme->faceColor);
        QEL_DrawFrameLook(target, theme, x, y, w, h, LOOK_RESTING);
        DrawScale(target);
        dialSaver.SaveRegion(target, x + 1, y + 1, w - 2, h - 2);
        SendMessage(MSG_UPDATE, 0, 0, target);
        return true;

    case MSG_UPDATE:
        dialSaver.RestaurRegion(target);
        DrawNeedle(target);
        return true;

    case MSG_KEY_DOWN:
        if (p1 == SDLK_LEFT || p1 == SDLK_DOWN)
            SetAndShow(val - 1, target);
        else if (p1 == SDLK_RIGHT || p1 == SDLK_UP)
            SetAndShow(val + 1, target);
        else
            return false;  // Tab and Return stay the screen's
        return true;

    case MSG_MOUSE_DOWN:
        dragging = true;
        dragY = QEL_PointY(p1);
        dragVal = val;
        break;

    case MSG_MOUSE_MOVE: {
        // The screen sends every motion to the focused widget, so the drag
        // goes on outside the knob. True only when something was drawn.
        if (!dragging)
            return false;
        int before = val;
        SetAndShow(dragVal + (dragY - QEL_PointY(p1)) / kDragPixels, target);
        return val != before;
    }

    case MSG_MOUSE_UP:
        dragging = false;
        break;

    case MSG_UNFOCUS:
        dragging = false;
        return DefaultSendMessage(msg, p1, p2, target);

    default:
        break;
    }
    // The frame looks of a push button: pressed, hovered, resting.
    if (QEL_ButtonLookMessage(this, msg, p1, p2, target))
        return true;
    return DefaultSendMessage(msg, p1, p2, target);
}

// The value within the bounds; redraws the needle when it changed.
void Knob::SetAndShow(int v, SDL_Surface* target)
{
    v = v < minVal ? minVal : v > maxVal ? maxVal : v;
    if (v == val)
        return;
    val = v;
    SendMessage(MSG_UPDATE, 0, 0, target);
}

// Angle of a value: from -135 degrees (minVal) to 135 (maxVal), 0 is up.
double Angle(int v, int min, int max)
{
    const double pi = 3.14159265358979;
    return max > min ? (-0.75 + 1.5 * (v - min) / (max - min)) * pi : 0;
}

// A dot for each value, around the dial.
void Knob::DrawScale(SDL_Surface* target)
{
    const int cx = x + w / 2, cy = y + h / 2, r = w / 2 - 6;
    for (int v = minVal; v <= maxVal; ++v) {
        double a = Angle(v, minVal, maxVal);
        QEL_FillRect(target, cx + (int)lround(r * sin(a)) - 1, cy - (int)lround(r * cos(a)) - 1,
                     2, 2, theme->normalFirst);
    }
}

// The needle from a hub in the centre towards the value's dot, and the
// value below.
void Knob::DrawNeedle(SDL_Surface* target)
{
    const int cx = x + w / 2, cy = y + h / 2, r = w / 2 - 12;
    double a = Angle(val, minVal, maxVal);
    QEL_Line(target, cx, cy, cx + (int)lround(r * sin(a)), cy - (int)lround(r * cos(a)),
             theme->hiliteFirst);
    QEL_FillRect(target, cx - 2, cy - 2, 5, 5, theme->hiliteFirst);
    char text[16];
    snprintf(text, sizeof text, "%d", val);
    QEL_DisplayTextCenter(target, font, x, y + h - 20, w, text);
}

// ---- Swatch ----------------------------------------------------------------

Swatch::Swatch(int x_, int y_, int w_, int h_, CUITheme* theme_)
    : CUIGenericHorzIntBar(x_, y_, w_, h_, theme_, 0, kPaletteSize - 1, 0)
{
    wrap = true;
}

// The bar has drawn its arrows and stepped the value already; what is left
// is the area between the arrows. An opaque fill needs no saver: it covers
// all it drew before.
bool Swatch::SendChildMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    (void)p1;
    (void)p2;
    if (msg != MSG_DRAW && msg != MSG_UPDATE)
        return false;  // presses, drags and other keys mean nothing here
    const PaletteColour& c = kPalette[val];
    const int left = x + buttonSize, width = w - 2 * buttonSize;
    QEL_FillRect(target, left, y, width, h, QEL_RGB(c.r, c.g, c.b));
    QEL_DrawFrameLook(target, theme, left, y, width, h, LOOK_SUNKEN);
    return true;
}

// ---- The headless user -------------------------------------------------------

void WriteScript(example::Script* script, Knob* volume, Swatch* light, CUINormalButton* done)
{
    // Volume: pressed and dragged 20 pixels up, 5 steps: 5 -> 10.
    const int vx = volume->x + volume->w / 2, vy = volume->y + volume->h / 2;
    script->Move(vx, vy);
    script->Press(vx, vy);
    script->Move(vx, vy - 10);
    script->Move(vx, vy - 20);
    script->Release(vx, vy - 20);
    // Balance: Tab to it, Left three times: 0 -> -3.
    script->Key(SDLK_TAB);
    for (int i = 0; i < 3; ++i)
        script->Key(SDLK_LEFT);
    // Light: Tab, Right twice (green), then three clicks on the left arrow,
    // the last one wrapping round to the end of the palette (white).
    script->Key(SDLK_TAB);
    script->Key(SDLK_RIGHT);
    script->Key(SDLK_RIGHT);
    for (int i = 0; i < 3; ++i)
        script->ClickOn(light->decButton);
    script->ClickOn(done);
}

} // namespace
