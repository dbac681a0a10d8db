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

#include "layout.h"
#include "status.h"

#include <qel/ui.h>

#include <string>

// Where the second page puts everything on one screen size.
struct DemoPage2Layout {
    const char* size;  // "WxH", as the first page's layout
    DemoBox title, help;
    const char* helpText;
    DemoBox tabs;      // the tab row
    DemoBox pageArea;  // the pages below it
    // The page "Choices".
    DemoBox difficultyLabel, difficulty, hints, languageLabel, language;
    int languageRows;    // rows of the open list at most
    int scrollBarWidth;  // of the open list and of both text boxes
    DemoBox work, workLabel, progress, progressUp, note;
    // The page "Texts".
    DemoBox logLabel, log, notesLabel, notes;
    // Index of the value that starts each status line after the first, as
    // DemoLayout::statusBreaks (the status box itself is the first page's).
    int statusBreaks[DEMO_STATUS_LINES - 1];
};

// The key that switches between the gallery's two pages.
const SDLKey DEMO_PAGE_KEY = SDLK_F2;

// Values the second page's status shows.
const int DEMO_PAGE2_VALUES = 10;

// The second page's widgets, its screen and the values read back.
class DemoSecondPage {
public:
    // The screen's slots: the order of drawing and of Tab. The tab row comes
    // before the slots of its pages, which follow page by page.
    enum Slot {
        SLOT_TITLE,
        SLOT_HELP,
        SLOT_TABS,
        SLOT_DIFFICULTY_LABEL,  // first slot of "Choices"
        SLOT_DIFFICULTY,
        SLOT_HINTS,
        SLOT_LANGUAGE_LABEL,
        SLOT_LANGUAGE,
        SLOT_WORK,
        SLOT_WORK_LABEL,
        SLOT_PROGRESS,
        SLOT_PROGRESS_UP,
        SLOT_NOTE,
        SLOT_LOG_LABEL,  // first slot of "Texts"
        SLOT_LOG,
        SLOT_NOTES_LABEL,
        SLOT_NOTES,
        SLOT_COUNT
    };

    // The page for the first page's layout (its size picks the second
    // page's), drawn with theme and font, both the caller's. The screen has
    // the first page's keys: directional focus, Left Ctrl to confirm and
    // Left Alt to cancel.
    DemoSecondPage(const DemoLayout& layout, CUITheme* theme, QEL_Sprite* font);
    ~DemoSecondPage();

    // What does not fit the screen (each tabbed page checked on its own);
    // empty when everything fits.
    std::string LayoutProblem();
    // Closes an open drop-down list without drawing, before another page
    // covers this one.
    void Leave();
    // Acts on a click the screen reported (the Work button).
    void OnClick(int slot, SDL_Surface* display);
    // The status line: "page=2 tab=... ..." for stdout, or the box's lines.
    std::string Status(bool forPrinting);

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

    const DemoLayout& first_;
    const DemoPage2Layout& layout_;
    List languages_;             // the drop-down's strings, first on row 0
    CUILabel* labels_[kLabels];
    char workText_[32];       // the label beside Work
    std::string clicked_;     // name of the widget clicked last
};

#endif
