// Private to the library: narrowing a surface's clipping rectangle while a
// widget or a box draws, for the widgets and the dialog boxes.
#ifndef QEL_UI_CLIP_H
#define QEL_UI_CLIP_H

#include <qel/ui_core.h>

#include <limits.h>

class CUIGenericIntBar;
class CUIGenericList;

namespace qel_ui {

// A coordinate or size worked out in 64 bits, kept within int. One past the
// int range lies far off every surface, and so does the int it becomes, so
// widgets at the ends of the range draw what they would with wider ints.
inline int SatInt(long long v)
{
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : (int)v;
}

// Narrows the clipping rectangle of a surface to its intersection with
// (x, y, w, h) for the object's lifetime, then puts the old one back, so
// that whatever goes through SDL's blits stays inside. A null surface is
// left alone.
class ScopedClip {
public:
    ScopedClip(SDL_Surface* s, int x, int y, int w, int h);
    ~ScopedClip();

private:
    SDL_Surface* s_;
    SDL_Rect old_;
    ScopedClip(const ScopedClip&);
    ScopedClip& operator=(const ScopedClip&);
};

// Grows the box [x0, x1) x [y0, y1) to hold what drawing on the rectangle
// (x, y, w, h) may touch: with a size of 0 or less, the edges a bevel still
// draws at x - 1 .. x and x + w - 1 (rows alike).
void Hold(long long x, long long y, long long w, long long h, long long* x0, long long* y0,
          long long* x1, long long* y1);
// The same for the rectangle of o, and for its outsideArea.
void Hold(const CUIObject* o, long long* x0, long long* y0, long long* x1, long long* y1);

// Set the outsideArea of an integer bar (its arrows and the area between
// them, which may reach past a short bar) and of a list (its scroll bar as
// last noted, the edges of its rows-area frame): what each may draw on past
// its rectangle. Each notes it at every message; the drop-down asks its
// open list for it before the list first draws.
void NoteBarReach(CUIGenericIntBar* b);
void NoteListReach(CUIGenericList* l);

// (x, y, w, h) cut to what an SDL_Rect holds; empty (all 0) when it is.
SDL_Rect CutRect(long long x, long long y, long long w, long long h);

} // namespace qel_ui

#endif
