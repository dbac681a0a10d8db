// What both pages of the gallery share around the layout helper
// (<qel/ui_layout.h>): sizes worked out from the font, the frame of a page
// (title, body, keys, status box), the focus order read from a layout, and a
// layout's fit report in words. No position is written down for any screen
// size: one description serves 320 x 240, 640 x 480 and larger screens.
#ifndef QEL_DEMO_FRAME_H
#define QEL_DEMO_FRAME_H

#include <qel/ui.h>

#include <string>

// Sizes of the gallery's widgets, all from the font's line height.
struct DemoMetrics {
    int line;       // the font's line height
    int control;    // height of the theme button: line + 5
    int row;        // list rows: line + 2
    int scrollBar;  // lists' and text boxes' scroll bars: line + 1, 12 at least
    int gap;        // between neighbours: a quarter line, 2 at least (focus frames stay apart)
    int margin;     // around the screen: half a line
};
DemoMetrics DemoMetricsFor(QEL_Sprite* font);

// Lines of the status box.
const int DEMO_STATUS_LINES = 3;

// The frame of a page on the whole screen, top to bottom: the title, the
// body (taking the height left), the keys and the status box. The title and
// the keys are labels the caller made; the keys get the first of its texts
// that fits the screen's width.
class DemoFrame {
public:
    CUILayout outer;
    QEL_LayoutCell* status;  // the status box's cell: where DrawStatus draws

    DemoFrame(const DemoMetrics& m, CUILabel* title, CUILayout* body, CUILabel* keys,
              const char* wideKeys, const char* narrowKeys, int screenW);
    // Places the page on a screen of w x h.
    QEL_LayoutFit Place(int w, int h) { return outer.Place(0, 0, w, h); }
};

// Appends the widgets of layout to out (at most max of them, from *n on),
// in the order of its cells, nested layouts in their place: the order in
// which they read, each row left to right and the rows top to bottom.
void DemoLayoutOrder(const CUILayout& layout, CUIObject** out, int max, int* n);
// The widgets of out[0 .. n - 1] that take the focus: the Tab presses of a
// full round.
int DemoTabStops(CUIObject* const* widgets, int n);

// The name given to widget among n (widgets[i] is names[i]), or "?".
const char* DemoNameOf(const CUIObject* widget, CUIObject* const* widgets,
                       const char* const* names, int n);
// What a fit report says, empty when everything fits: the cut cell's widget
// (named as DemoNameOf does) or index, what it lacks, and what the screen
// lacks.
std::string DemoFitProblem(const QEL_LayoutFit& fit, CUIObject* const* widgets,
                           const char* const* names, int n);

// Prints a line "widget PREFIXNAME x y w h" for each of the n widgets
// (spaces in a name as '-'), for --layout.
void DemoPrintWidgets(const char* prefix, CUIObject* const* widgets, const char* const* names,
                      int n);

// Where both file dialogs open on a w x h screen: 360 x 300, centred, or
// the screen but for an 8-pixel margin where that is smaller.
SDL_Rect DemoDialogBox(int w, int h);

#endif
