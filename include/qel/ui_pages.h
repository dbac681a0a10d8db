/// \file
/// qel tabbed pages: a row of tabs, each showing its own slots of the screen.
/// The tabs draw with the frame looks of <qel/ui_buttons.h>; they follow the
/// protocol, screen and ownership rules of <qel/ui_core.h>.
///
/// ~~~
///   [SECTION] Limits ............... TAB_PAGES_MAX
///   [SECTION] Tabbed pages
///     QEL_TabPage, CUITabPages ..... a row of tabs over a page area
/// ~~~
#ifndef QEL_UI_PAGES_H
#define QEL_UI_PAGES_H

#include <qel/ui_buttons.h>  // the frame looks of the tabs

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// Pages a CUITabPages holds at most.
const int TAB_PAGES_MAX = 8;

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

/// A row of tabs, one per page, over a page area. Each page is a range of
/// slots of the same screen: only the current page's widgets are visible
/// (CUIObject::visible), so only they draw, take the pointer, the focus and
/// keys. Left and Right on the tab row switch pages (at the first and last
/// page they are not used, so that directional focus leaves the row); a
/// press on a tab switches to it. Switching puts back the bare page area and
/// draws the new page's widgets; a widget of the old page that had the focus
/// gives it to the tab row.
///
/// The widget's rectangle is the tab row alone; the page area (pageX, pageY,
/// pageW, pageH) is drawn by it (face and frame) at MSG_DRAW. Put it in a
/// slot before every slot of its pages, so that its MSG_DRAW comes first, and
/// keep the screen alive while the widget is used.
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
/// | MSG_DRAW | only the current page's slots visible, focus strips saved, tabs, page area | true |
/// | MSG_UPDATE | the tab row | true |
/// | MSG_KEY_DOWN | Left and Right: the page before or after, never past an end | true when switched |
/// | MSG_MOUSE_DOWN | on another tab: switches to its page | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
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
    /// The page shown.
    int GetPage() { return current; }
    /// Shows the slots of the current page and hides those of the others;
    /// done by AddPage, SetPage and MSG_DRAW, so needed only after the owner
    /// filled the slots later.
    void ApplyVisibility();

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;

private:
    /// Draws the tab row (what lay under it first).
    void DrawTabs(SDL_Surface* target);
    /// The tab under the pointer column px, or -1.
    int TabAt(int px);
};

#endif
