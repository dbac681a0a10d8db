/// \file
/// The widgets for whole programs (labels, check boxes, radio groups,
/// drop-down lists, progress bars, multi-line text boxes and tabbed pages),
/// kept for programs that include this header: the widgets now live by
/// family beside the older ones, and this header includes them all through
/// <qel/ui.h>.
///
/// ~~~
///   CUICheckBox, CUIRadioGroup ... <qel/ui_buttons.h>
///   CUIProgressBar ............... <qel/ui_values.h>
///   ALIGN_*, CUILabel,
///   TEXT_BOX_MAX, CUITextBox ..... <qel/ui_text.h>
///   CUIDropDownList .............. <qel/ui_lists.h>
///   TAB_PAGES_MAX, QEL_TabPage,
///   CUITabPages .................. <qel/ui_pages.h>
/// ~~~
#ifndef QEL_UI_WIDGETS_H
#define QEL_UI_WIDGETS_H

#include <qel/ui.h>

#endif
