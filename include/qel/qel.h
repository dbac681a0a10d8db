/// \file
/// qel: a lightweight themed user interface for SDL 1.2 programs.
/// Including this header gives every public part of the library, and its
/// version (<qel/version.h>).
///
/// ~~~
///   <qel/version.h> .............. the headers' version, QEL_LinkedVersion
///   <qel/gfx.h> .................. colours and drawing primitives
///   <qel/sprite.h> ............... sprites, bitmap text, the built-in fonts
///   <qel/util.h> ................. pointer list, directory lister, vectors, matrices,
///                                  the built-in files
///   <qel/ui.h> ................... the widget framework and every widget family
///   <qel/dialogs.h> .............. file and message boxes and the modal functions
/// ~~~
///
/// Each of them can also be included alone.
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
