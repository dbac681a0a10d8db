// Private to the screen: the values of the widgets an event reaches, noted
// before its first message to each and compared once it is handled, so that
// the screen can tell which widget's value the event changed.
#ifndef QEL_UI_CORE_SCREEN_VALUES_H
#define QEL_UI_CORE_SCREEN_VALUES_H

#include <qel/ui_core.h>

#include <stddef.h>

// Widgets noted per event; the messages of one event reach far fewer (the
// focused one, the one losing the focus, the ones the pointer enters and leaves).
const int kWatchedWidgets = 8;

struct CUIScreen::Watch {
    bool on;                                  // an event is being handled
    int count;                                // widgets noted
    int slot[kWatchedWidgets];                // their slots
    QEL_WidgetValue before[kWatchedWidgets];  // their values before the event
    size_t textAt[kWatchedWidgets];           // where each one's text was copied
    bool textKept[kWatchedWidgets];           // false: no room for the copy
    char* text;                               // the copies (malloc)
    size_t used, capacity;
};

namespace qel_ui {

// Starts noting for an event (a watch is made on first use; none when it
// cannot be: then no change is reported).
void BeginWatch(CUIScreen* s);
// Notes the value of slot i before the event's first message to it.
void NoteValue(CUIScreen* s, int i);
// Ends the event: the lowest slot whose value changed, or -1.
int EndWatch(CUIScreen* s);
// Frees the watch.
void FreeWatch(CUIScreen* s);
// True when the widget is a field that Return submits.
bool Submits(CUIObject* w);

} // namespace qel_ui

#endif
