/// \file
/// The widgets for whole programs (labels, check boxes, radio groups,
/// drop-down lists, progress bars, multi-line text boxes and tabbed pages),
/// kept for programs that include this header: the widgets now live by
/// family beside the older ones, and this header includes them all through
/// <qel/ui.h>.
#ifndef QEL_UI_WIDGETS_H
#define QEL_UI_WIDGETS_H

#include <qel/ui.h>

#endif
