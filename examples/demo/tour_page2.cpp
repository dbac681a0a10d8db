// The headless tour's steps on the second page: every widget for whole
// programs reached and used with the keys alone, as in the keys-only
// end-to-end run (tests/e2e/run.sh), then a few clicks, and back to the
// first page.
#include "tour.h"

#include "page2.h"

void HeadlessTour::RunSecondPage()
{
    DemoSecondPage* p = w_.second;
    if (!p)
        return;
    Key(DEMO_PAGE_KEY, 0);
    Step("page2");

    // From the tab row Down to the drop-down list; Return opens it.
    Key(SDLK_DOWN, 0);
    Key(SDLK_RETURN, '\r');
    Step("p2-open");
    // Down past the last row it shows (it scrolls), Left Ctrl chooses.
    for (int i = 0; i < 7; ++i)
        Key(SDLK_DOWN, 0);
    Key(SDLK_LCTRL, 0);
    Step("p2-language");

    // Left to the radio group, whose Down moves the choice to its end.
    Key(SDLK_LEFT, 0);
    Key(SDLK_DOWN, 0);
    Key(SDLK_DOWN, 0);
    Step("p2-difficulty");
    // Down at its end leaves it for the check box; Left Ctrl ticks it.
    Key(SDLK_DOWN, 0);
    Key(SDLK_LCTRL, 0);
    Step("p2-hints");
    // Right to Work, pressed three times: the bars, the label and the log.
    Key(SDLK_RIGHT, 0);
    for (int i = 0; i < 3; ++i)
        Key(SDLK_RETURN, '\r');
    Step("p2-work");

    // Up over the drop-down list to the tab row, Right to the texts.
    Key(SDLK_UP, 0);
    Key(SDLK_UP, 0);
    Key(SDLK_RIGHT, 0);
    Step("p2-texts");
    // Down into the log, which scrolls two lines.
    for (int i = 0; i < 3; ++i)
        Key(SDLK_DOWN, 0);
    Step("p2-log");
    // Right to the notes: two lines typed, the last character taken back.
    Key(SDLK_RIGHT, 0);
    Type("Hello");
    Key(SDLK_RETURN, '\r');
    Type("qel!");
    Key(SDLK_BACKSPACE, '\b');
    Step("p2-notes");
    // Up to the first line, Up again to the tab row, Left to the choices.
    Key(SDLK_UP, 0);
    Key(SDLK_UP, 0);
    Key(SDLK_LEFT, 0);
    Step("p2-choices");

    // The pointer: the first option, then the check box again.
    CUIRadioGroup* d = p->difficulty;
    Click(d->x + d->w / 2, d->y + d->h / (2 * d->count));
    ClickOn(p->hints);
    Step("p2-clicks");

    Key(DEMO_PAGE_KEY, 0);
    Step("page1");
}
