// The gallery's second page: the widgets for whole programs (labels, a check
// box, a radio group, a drop-down list, progress bars, a read-only and an
// editable text box) on two tabbed pages, "Choices" and "Texts". F2 switches
// between the first page and this one (examples/qel-demo.cpp), which has a
// screen of its own, so the first page stays exactly as it was.
//
// Laid out, as the first page, for directional focus: from the tab row Down
// enters the page; on "Choices" the radio group keeps Up and Down but at its
// ends, and the closed drop-down list and the Work button none, so the arrows
// reach everything; on "Texts" both boxes hand Up and Down on at their ends,
// and the log leaves Left and Right to the screen. Work adds a tenth to the
// progress bars, says so in the label beside it and adds a line to the log.
#ifndef QEL_DEMO_PAGE2_H
#define QEL_DEMO_PAGE2_H

#include "frame.h"
#include "status.h"

#include <qel/ui.h>

#include <string>

// The key that switches between the gallery's two pages.
const SDLKey DEMO_PAGE_KEY = SDLK_F2;

// The second page's widgets, its screen and the values read back.
class DemoSecondPage {
public:
    // The page's widgets. The screen's slots, the order of drawing and of
    // Tab, follow the layout: the title and the tab row, the widgets of
    // "Choices" in reading order, those of "Texts", then the keys.
    enum Part {
        SLOT_TITLE,
        SLOT_HELP,
        SLOT_TABS,
        SLOT_DIFFICULTY_LABEL,
        SLOT_DIFFICULTY,
        SLOT_HINTS,
        SLOT_LANGUAGE_LABEL,
        SLOT_LANGUAGE,
        SLOT_WORK,
        SLOT_WORK_LABEL,
        SLOT_PROGRESS,
        SLOT_PROGRESS_UP,
        SLOT_NOTE,
        SLOT_LOG_LABEL,
        SLOT_LOG,
        SLOT_NOTES_LABEL,
        SLOT_NOTES,
        SLOT_COUNT
    };
    // Where the parts went in the screen: slotOf[part].
    int slotOf[SLOT_COUNT];

    // The page laid out on a screen of screenW x screenH with the sizes of
    // m, drawn with theme and font, both the caller's. The screen has the
    // first page's keys: directional focus, Left Ctrl to confirm and Left
    // Alt to cancel.
    DemoSecondPage(const DemoMetrics& m, CUITheme* theme, QEL_Sprite* font, int screenW,
                   int screenH);
    ~DemoSecondPage();

    // Prints where each widget went, as DemoPrintWidgets, named "p2:...".
    void PrintWidgets();
    // Closes an open drop-down list without drawing, before another page
    // covers this one.
    void Leave();
    // Acts on a click the screen reported (the Work button).
    void OnClick(int slot, SDL_Surface* display);
    // The status line: "page=2 tab=... ..." for stdout (font null), or the
    // box's lines, as DemoStatusText.
    std::string Status(QEL_Sprite* font, int width);

    std::string fit;  // what the layout's report said: empty when it fits

    CUIScreen* screen;
    CUITabPages* tabs;
    CUIRadioGroup* difficulty;
    CUICheckBox* hints;
    CUIDropDownList* language;
    CUINormalButton* work;
    CUILabel* workLabel;
    CUIProgressBar* progress;
    CUIProgressBar* progressUp;
    CUITextBox* log;
    CUITextBox* notes;

    DemoSecondPage(const DemoSecondPage&) = delete;
    DemoSecondPage& operator=(const DemoSecondPage&) = delete;

private:
    void ReadValues(DemoValue* v);

    // The title, the help, the names beside widgets and the note: the
    // labels that never change.
    static const int kLabels = 7;

    void Arrange(const DemoMetrics& m, int screenW, int screenH);

    CUIObject* parts_[SLOT_COUNT];  // every widget, by Part
    List languages_;             // the drop-down's strings, first on row 0
    CUILabel* labels_[kLabels];
    char workText_[32];       // the label beside Work
    std::string clicked_;     // name of the widget clicked last
};

#endif
