// The gallery's layouts: where every widget, label and box goes on each
// screen size the demo knows, and which font fits it. The 640 x 480 layout
// uses the default font (15-pixel cells); the 320 x 240 one, for handheld
// consoles and small boards, uses the small font (5 x 10 cells), 16-pixel
// widgets and 12-pixel list rows.
//
// Both are laid out for directional focus: every widget can be reached with
// the arrows alone. The bar, the edit and the chooser keep Left and Right
// and the lists Up and Down, so each of them needs a neighbour the other
// way: the two lists stand side by side (stacked, the lower one could only
// be reached with Tab), and the bar, the edit and the chooser form a column
// under the picture buttons.
#ifndef QEL_DEMO_LAYOUT_H
#define QEL_DEMO_LAYOUT_H

// A rectangle in screen pixels.
struct DemoBox {
    int x, y, w, h;
};

// A text at (x, y); x < 0 centres it on the screen's width.
struct DemoLabel {
    int x, y;
    const char* text;
};

// Labels of a layout: "Buttons", "Volume", ... (null text: no label).
const int DEMO_LABEL_COUNT = 6;
// Lines of the status box at most.
const int DEMO_STATUS_LINES = 3;

struct DemoLayout {
    const char* size;      // "WxH", as --size takes it
    int width, height;     // the screen
    const char* fontFile;  // file name in the asset directory

    DemoLabel title;                      // the gallery's title
    DemoLabel labels[DEMO_LABEL_COUNT];   // names beside the widgets
    DemoLabel help;                       // the keys, above the status box

    DemoBox hello, openButton, saveButton, themeButton;
    DemoBox sound;         // the on/off chooser (its box is always 20 x 20)
    DemoBox picture;       // the badge (16 x 16), shown at twice its size when pictureDouble
    bool pictureDouble;
    DemoBox weather;       // the four 32 x 32 weather pictures, at their own size
    DemoBox firstSign;     // the first of the four arrow buttons
    int signStep;          // from one arrow button to the next, to the right
    DemoBox bar, edit, chooser;
    DemoBox list, files;   // the two lists, with rows rowHeight tall
    int rowHeight;
    int scrollBarWidth;    // of both lists

    DemoBox dialog;  // where both file dialogs open
    DemoBox status;  // the status box at the bottom
    // Index of the value that starts each status line after the first
    // (DEMO_STATUS_VALUES: no such line), the first line's top from the
    // box's top, and the distance between lines.
    int statusBreaks[DEMO_STATUS_LINES - 1];
    int statusTop, statusLineHeight;
};

// Values the status box shows.
const int DEMO_STATUS_VALUES = 8;

// The layout for a "WxH" size, or null when the demo has none.
const DemoLayout* DemoFindLayout(const char* size);
// The default layout, 640 x 480.
const DemoLayout* DemoDefaultLayout();
// The sizes the demo knows, for a usage message: "640x480, 320x240".
const char* DemoLayoutSizes();

#endif
