/// \file
/// qel pages: a row of tabs, each showing its own slots of the screen, and
/// a scroll area holding more widgets than fit its rectangle. The tabs draw
/// with the frame looks of <qel/ui_buttons.h>; the scroll area moves widgets
/// of every family. Both follow the protocol, screen and ownership rules of
/// <qel/ui_core.h>.
///
/// ~~~
///   [SECTION] Limits ............... TAB_PAGES_MAX, SCROLL_AREA_WIDGETS_MAX
///   [SECTION] Tabbed pages
///     QEL_TabPage, CUITabPages ..... a row of tabs over a page area
///   [SECTION] Scroll area
///     QEL_MoveWidget,
///     QEL_WidgetMover .............. moves a widget with the parts it owns
///     CUIScrollSlot ................ what stands for a widget in the screen's table
///     CUIScrollArea ................ a view over a column of widgets, a scroll bar
/// ~~~
#ifndef QEL_UI_PAGES_H
#define QEL_UI_PAGES_H

#include <qel/ui_buttons.h>  // the frame looks of the tabs
#include <qel/ui_lists.h>    // the widgets with parts, which the scroll area moves

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// Pages a CUITabPages holds at most.
const int TAB_PAGES_MAX = 8;
/// Widgets a CUIScrollArea holds at most.
const int SCROLL_AREA_WIDGETS_MAX = 64;

// ---------------------------------------------------------------------------
// [SECTION] Tabbed pages
// ---------------------------------------------------------------------------

/// One page of a CUITabPages: its tab's caption and the slots of the screen
/// that show on it.
struct QEL_TabPage {
    const char* caption;  ///< caption of the tab, not copied; null: none
    int firstSlot;        ///< first slot of the screen on the page
    int nbSlots;          ///< consecutive slots from firstSlot (0 or less: none)
};

/// What CUITabPages keeps of its pages (keepPages); private to the library.
struct QEL_KeptPages;

/// A row of tabs, one per page, over a page area. Each page is a range of
/// slots of the same screen: only the current page's widgets are visible
/// (CUIObject::visible), so only they draw, take the pointer, the focus and
/// keys. Left and Right on the tab row switch pages (at the first and last
/// page they are not used, so that directional focus leaves the row); a
/// press on a tab switches to it. Switching puts back the bare page area and
/// draws the new page's widgets; a widget of the old page that had the focus
/// gives it to the tab row.
///
/// The focus shows inside the row, not as a frame around it: a dotted ring
/// in the theme's hiliteFirst inside the current tab, with one pixel of the
/// tab's face between it and the tab's frame (a dot that would not stand
/// 3 : 1 from what lies beside it is drawn in normalLast). It moves with
/// the current tab and goes when the row draws its tabs anew; nothing
/// around the row is saved or drawn on, so a page frame right under the row
/// keeps its pixels.
///
/// The widget's rectangle is the tab row alone; the page area (pageX, pageY,
/// pageW, pageH) is drawn by it (face and frame) at MSG_DRAW. Put it in a
/// slot before every slot of its pages, so that its MSG_DRAW comes first, and
/// keep the screen alive while the widget is used.
///
/// With keepPages set, a switch keeps the page area as it drew it for the
/// page it switched to, and a later switch back to that page puts those
/// pixels back instead of drawing its widgets again, when nothing it can see
/// has changed since: the target (the same surface, size and layout), the
/// page area and the tabs' places, no MSG_DRAW of the tabs in between (a
/// new background, a new theme), and for every slot of the page the same
/// widget at the same place with the same outside area, visibility, focus,
/// theme and value (read through its valueKind, as CUIScreen::GetChanged
/// reads it), and the view of a text box (first line, insertion point), of
/// a list (first row, count) and of their scroll bars. Anything else, a
/// page whose widgets draw outside the page area, a page holding tabbed
/// pages of its own or an open drop-down list, draws as without it. What
/// the kept pixels cannot see is how a widget without a value kind (a
/// label's caption, a progress bar's value, a widget of your program) would
/// draw now: set keepPages only where those do not change while their page
/// is hidden, or call ForgetPages after changing them. The tab row is kept
/// alike, for each current page with and without the focus. Off at first.
///
/// A page's slots outside the screen's table (below 0, or from nbWidgets on)
/// are left alone: never read, shown or hidden. Only the part of the range
/// inside the table counts, as the table is at each call, whatever the count
/// (up to INT_MAX, with firstSlot + nbSlots past the ends of int too), so a
/// page costs no more than the table's slots; a page wholly outside it shows
/// the bare page area. Empty slots and the tab row's own slot are skipped.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | only the current page's slots visible, tabs (the focus ring while focused), page area | true |
/// | MSG_UPDATE | the tab row (the focus ring while focused) | true |
/// | MSG_KEY_DOWN | Left and Right: the page before or after, never past an end | true when switched |
/// | MSG_MOUSE_DOWN | on another tab: switches to its page | true |
/// | MSG_FOCUS | focus ring in the current tab | true |
/// | MSG_UNFOCUS | the tab row drawn anew, without the ring | true |
/// | any other | nothing | false |
class CUITabPages final : public CUIObject {
public:
    QEL_Sprite* font;                   ///< caption font; not owned
    CUIScreen* screen;                  ///< the screen holding the pages' slots; not owned
    QEL_TabPage pages[TAB_PAGES_MAX];   ///< the pages, nbPages of them
    int nbPages;                        ///< pages added
    int current;                        ///< the page shown
    int pageX;                          ///< left of the page area
    int pageY;                          ///< top of the page area
    int pageW;                          ///< width of the page area
    int pageH;                          ///< height of the page area
    QEL_RegionSaver rowSaver;           ///< what lay under the tab row at MSG_DRAW
    QEL_RegionSaver pageSaver;          ///< the bare page area as of MSG_DRAW
    /// true: switches put back the pixels kept of a page where nothing
    /// changed (see above); false (the default): every switch draws the page.
    bool keepPages = false;
    /// The pages' kept pixels and what they were drawn from; owned, null
    /// until a switch keeps a page.
    QEL_KeptPages* kept = nullptr;

    /// A tab row over (x, y, w, h) for the slots of screen, above the page
    /// area (pageX, pageY, pageW, pageH); no page yet.
    CUITabPages(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, CUIScreen* screen,
                int pageX, int pageY, int pageW, int pageH);

    /// Adds a page of the slots firstSlot .. firstSlot + nbSlots - 1 with
    /// its caption, hidden unless it is the current page; returns its index,
    /// or -1 when TAB_PAGES_MAX pages are there. Draws nothing. The page
    /// keeps firstSlot and nbSlots as given (a count of 0 or less as 0);
    /// slots outside the screen's table are left alone, as above.
    int AddPage(const char* caption, int firstSlot, int nbSlots);
    /// Makes page the current one (an index outside the pages changes
    /// nothing); with a target, redraws the tabs and the page area as above.
    void SetPage(int page, SDL_Surface* target);
    /// Frees the kept pages.
    ~CUITabPages();
    /// The page shown.
    int GetPage() { return current; }
    /// Drops every page's kept pixels: the next switch to each draws it.
    void ForgetPages();
    /// Shows the slots of the current page and hides those of the others;
    /// done by AddPage, SetPage and MSG_DRAW, so needed only after the owner
    /// filled the slots later.
    void ApplyVisibility();

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

private:
    CUITabPages(const CUITabPages&);
    CUITabPages& operator=(const CUITabPages&);
    /// Draws the tab row (what lay under it first).
    void DrawTabs(SDL_Surface* target);
    /// The same for a switch: with keepPages, the row's kept pixels where
    /// they stand for it.
    void DrawRow(SDL_Surface* target);
    /// The tab under the pointer column px, or -1.
    int TabAt(int px);
};

// ---------------------------------------------------------------------------
// [SECTION] Scroll area
// ---------------------------------------------------------------------------

/// Moves a widget by (dx, dy) with the parts it owns and places by itself
/// (the arrows of an integer bar, the scroll bar of a list or a text box,
/// the name field of a file chooser, an open drop-down's list). Draws
/// nothing: the widget is drawn anew where it goes. The overload of the
/// widget's own class is the one to call; CUIObject's moves x and y alone,
/// which is all the other widgets of the library need. @{
void QEL_MoveWidget(CUIObject* widget, int dx, int dy);
void QEL_MoveWidget(CUIGenericIntBar* widget, int dx, int dy);
void QEL_MoveWidget(CUIFileChooser* widget, int dx, int dy);
void QEL_MoveWidget(CUIGenericList* widget, int dx, int dy);
void QEL_MoveWidget(CUITextBox* widget, int dx, int dy);
void QEL_MoveWidget(CUIDropDownList* widget, int dx, int dy);
/// @}
/// How a scroll area moves one of its widgets (a widget of the program's
/// own with parts brings its own).
typedef void (*QEL_WidgetMover)(CUIObject* widget, int dx, int dy);

class CUIScrollArea;

/// What stands for a widget of a CUIScrollArea (or, with no widget, for the
/// area's back) in a slot of the screen: the screen draws, hits and focuses
/// it, and it hands every message on to its widget while the widget is in
/// view, taking back what the widget says (focus, grabsPointer, what it
/// drew). Its rectangle is the widget's while in view; out of view it is
/// one row of it (the bottom row above the view, the top row below it),
/// which the pointer never hits (see IsPtOnObject) but which keeps the
/// arrows' geometric rule of CUIScreen as it would be. Its value kind reads
/// its widget's value, so a change inside the area is reported by
/// CUIScreen::GetChanged (and a Return in a text field by GetSubmitted) as
/// the stand-in's slot, the one Add returned; ShowValue of that slot shows
/// the widget again only while it is in view. Made and owned by the area;
/// the program only reads it.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_FOCUS, MSG_KEY_DOWN, widget out of view | scrolls it into view first, then as below | the widget's |
/// | any other, widget out of view | nothing | false |
/// | any, widget in view | handed on; a wheel turn it does not use scrolls one step | the widget's, true for a scroll |
/// | MSG_DRAW, the area's back | saves the view as it is, bare | true |
class CUIScrollSlot final : public CUIObject {
public:
    CUIScrollArea* area;     ///< the area it belongs to
    CUIObject* widget;       ///< the widget it stands for; null for the area's back
    QEL_WidgetMover move;    ///< how the area moves the widget
    int top;                 ///< the widget's top in the column, from the area's top
    bool inView;             ///< whole in the view, so shown

    /// Nothing to stand for yet.
    CUIScrollSlot();
    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

/// A view over a column of widgets taller than it, with a CUIVertScrollBar
/// barWidth wide at its right edge: the view is (x, y, w - barWidth, h).
/// The area fills its slots of the screen itself: firstSlot holds its back
/// (which saves the bare view when drawn, so put the area after anything
/// that draws under it, a tab page's area included), the next slots stand
/// for the widgets in the order they were added (CUIScrollSlot), and the
/// last, firstSlot + nbSlots - 1, holds the area itself, so that the pointer
/// hits the widgets first and the area only between them and on the bar.
/// So nbSlots - 2 widgets fit (at most SCROLL_AREA_WIDGETS_MAX); slots
/// outside the screen's table stay unused. Put the whole range on a tab page
/// to show the area there (while the page is hidden the screen goes by the
/// stand-ins; the widgets' own visible follows at the area's next message).
/// Destroy the area before its screen: it empties
/// its slots as it goes. The widgets stay the program's, never freed here.
///
/// Scrolling goes by whole widgets, so every widget shown is whole: the
/// offset is always one of the steps that bring a widget's top where the
/// first (highest) widget's top is at the start, and a widget shows only
/// while all of it lies inside the view. One partly inside is not drawn,
/// hit or focused by the pointer (hidden: visible false), and one taller
/// than the view less that top margin never shows and takes no focus. A
/// widget's focus frame lies a pixel around it: leave a pixel between the
/// widgets and the view's edges. Moving the focus to a widget out of view
/// (Tab, the arrows with directional focus, the gamepad, a program's
/// MSG_FOCUS) scrolls just enough to show it whole; the wheel, the bar
/// and the area's keys scroll without moving the focus, and a focused
/// widget scrolled out of view keeps it, shown again by the next key. Each
/// scroll puts back the bare view, moves every widget (QEL_WidgetMover),
/// draws those in view and the thumb; a screen with partial updates gets
/// the whole area as drawn.
///
/// The area takes the focus (takesFocus, true at first: the screen gives a
/// press on the bar only to a widget that does); set it false to keep Tab
/// off it, and the wheel and focus moves still scroll.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, the bar | true |
/// | MSG_MOUSE_WHEEL | one step up (p2 -1) or down (1) | true |
/// | MSG_MOUSE_DOWN, MSG_MOUSE_MOVE, MSG_MOUSE_UP | on the bar: as the bar, the view following | the bar's |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | the bar's looks | true |
/// | MSG_KEY_DOWN | Up, Down: a step; Page Up, Page Down: a view; Home, End; never past an end | true when it scrolled |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame around the area | true |
/// | any other | nothing | false |
class CUIScrollArea final : public CUIObject {
public:
    CUIScreen* screen;         ///< the screen holding the slots; not owned
    int firstSlot;             ///< the back's slot
    int nbSlots;               ///< slots from firstSlot, the area's own last
    int barWidth;              ///< width of the scroll bar
    int nbWidgets;             ///< widgets added
    int offset;                ///< rows of the column scrolled above the view
    CUIScrollSlot back;        ///< the back, in firstSlot
    CUIScrollSlot slots[SCROLL_AREA_WIDGETS_MAX];  ///< one per widget, in the next slots
    CUIVertScrollBar* bar;     ///< owned; its base value is the step shown
    QEL_RegionSaver bareView;  ///< the view as the back's MSG_DRAW found it

    /// An area over (x, y, w, h) using the slots firstSlot .. firstSlot +
    /// nbSlots - 1 of screen (kept alive by the program), which it fills.
    CUIScrollArea(int x, int y, int w, int h, CUITheme* theme, CUIScreen* screen, int firstSlot,
                  int nbSlots, int barWidth);
    /// Empties its slots of the screen; deletes the bar.
    ~CUIScrollArea();

    /// Adds a widget placed where it shows with the view at the top (its y
    /// may lie below the view); returns the slot standing for it, or -1 when
    /// the area is full. Draws nothing. The template finds the widget's
    /// QEL_MoveWidget by its class; the other form takes any mover.
    /// @{
    template <class W>
    int Add(W* widget) { return Add(widget, &MoveAs<W>); }
    int Add(CUIObject* widget, QEL_WidgetMover move);
    /// @}
    /// The step shown (0: the top) and the last one there is. @{
    int GetStep();
    int GetLastStep();
    /// @}
    /// Scrolls to step (kept within 0 .. GetLastStep()); with a target,
    /// redraws the view as above. Without one it only places the widgets.
    void ScrollTo(int step, SDL_Surface* target);
    /// Scrolls the least that shows the widget of this slot whole (nothing
    /// for one in view, or one that never shows); true when it is shown.
    bool ScrollToSlot(int slot, SDL_Surface* target);
    /// Works out the steps, puts every widget at its place in the column
    /// (y + top - offset) and sets what is shown, as the back's MSG_DRAW
    /// does: needed only after the program changed a slot's top or a
    /// widget's size.
    void Layout();

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

private:
    template <class W>
    static void MoveAs(CUIObject* o, int dx, int dy) { QEL_MoveWidget(static_cast<W*>(o), dx, dy); }
    CUIScrollArea(const CUIScrollArea&);
    CUIScrollArea& operator=(const CUIScrollArea&);
};

#endif
