// The door of the widget room: what the dialog boxes may use of the widgets'
// private parts, and the one header of this directory they include.
//
//   qel_ui::SatInt, Hold, CutRect,
//   ScopedClip ......................... drawing held to a rectangle, in 64 bits
//   qel_ui::NodeAt ..................... a List's node reached from its nearer end
//   qel_dirnames::Rescan, FreeNames .... a folder's names as malloc'ed copies in a
//                                        List, and their freeing
//   qel_ui::KeyPress, EventKeyPress,
//   IsCancelEvent, FocusTowards ........ the key an SDL event makes on a screen,
//                                        and where an arrow moves the focus
//   qel_ui::WrappedLines, DrawTextN .... wrapped text, wrapped again after an
//                                        edit, and lines of it drawn
#ifndef QEL_UI_INTERNAL_H
#define QEL_UI_INTERNAL_H

#include "core_clip.h"
#include "core_screen_input.h"
#include "core_text_lines.h"
#include "lists_dir_names.h"
#include "lists_rows.h"

#endif
