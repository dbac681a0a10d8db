/// \file
/// qel: a lightweight themed user interface for SDL 1.2 programs.
/// Including this header gives every public part of the library, and its
/// version (<qel/version.h>).
#ifndef QEL_H
#define QEL_H

#include <qel/version.h>
#include <qel/gfx.h>
#include <qel/sprite.h>
#include <qel/util.h>
#include <qel/ui.h>
#include <qel/ui_widgets.h>  // kept: the same widgets, by family, through ui.h
#include <qel/dialogs.h>

#endif
