/// \file
/// qel widget toolkit: the framework and every widget. Including this header
/// gives them all; each family also has a header of its own.
///
/// ~~~
///   <qel/ui_core.h> .............. the framework: theme, message protocol,
///                                  widget base, screen (focus, pointer, keys,
///                                  gamepad, display updates)
///   <qel/ui_buttons.h> ........... frame looks, caption, picture and arrow
///                                  buttons, on/off chooser, check box, radio group
///   <qel/ui_values.h> ............ integer bars, slider, scroll bar, progress bar
///   <qel/ui_text.h> .............. label, one-line text edit, multi-line text box
///   <qel/ui_lists.h> ............. generic and string lists, file lister and
///                                  chooser, drop-down list
///   <qel/ui_pages.h> ............. tabbed pages, scroll area
///   <qel/ui_layout.h> ............ rows, columns and grids placing the
///                                  widgets from their fonts, for any size
/// ~~~
///
/// After each event the screen tells which widget's value it changed
/// (CUIScreen::GetChanged; each widget names its value kind from its
/// constructor, so it counts however it went into the table); what
/// counts as a change for each widget is said at QEL_ValueKindOf in
/// <qel/ui_core.h>.
///
/// The headers include one another only downwards, in the order above (the
/// values use the arrow buttons, the text box a scroll bar, the lists the
/// text edit and the scroll bar, the scroll area every widget it moves), so
/// any one of them can be included alone.
#ifndef QEL_UI_H
#define QEL_UI_H

#include <qel/ui_core.h>
#include <qel/ui_buttons.h>
#include <qel/ui_values.h>
#include <qel/ui_text.h>
#include <qel/ui_lists.h>
#include <qel/ui_pages.h>
#include <qel/ui_layout.h>

#endif
