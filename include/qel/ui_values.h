/// \file
/// qel value widgets: the integer bars with their two arrow buttons, the
/// slider, the scroll bar and the progress bar. They follow the protocol,
/// screen and ownership rules of <qel/ui_core.h>.
///
/// ~~~
///   [SECTION] Integer bars
///     CUIGenericIntBar ............. routing shared by the two integer bars
///     CUIGenericHorzIntBar ......... abstract bar with left and right arrows
///     CUIGenericVertIntBar ......... abstract bar with up and down arrows
///   [SECTION] Horizontal value bar
///     CUIHorzValueBar .............. slider: a fill whose edge can be dragged
///   [SECTION] Vertical scroll bar
///     CUIVertScrollBar ............. scroll bar: a window of values and a thumb
///   [SECTION] Progress bar
///     CUIProgressBar ............... a filled part of a track; no input, no focus
/// ~~~
///
/// The integer bars own their two arrow buttons and route every message
/// themselves; what concerns the area between the arrows goes to
/// SendChildMessage of the derived class.
#ifndef QEL_UI_VALUES_H
#define QEL_UI_VALUES_H

#include <qel/ui_buttons.h>

// ---------------------------------------------------------------------------
// [SECTION] Integer bars
// ---------------------------------------------------------------------------

/// An integer between two bounds with a decrement button at the start of the
/// bar and an increment button at its end; derive from one of the two twins
/// below. A press on an arrow or an arrow key steps the value once and tells
/// the derived class MSG_UPDATE; the area between the arrows belongs to the
/// derived class. Values outside [minVal, maxVal] are refused silently.
/// SendMessage routes the messages; "passed on" is to SendChildMessage,
/// whose answer SendMessage gives where the table names none.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, both arrows, then passed on | true |
/// | MSG_MOUSE_DOWN | on an arrow: a step, its pressed look, MSG_UPDATE passed on; else passed on | true on an arrow |
/// | MSG_MOUSE_UP | on an arrow: its look; passed on wherever it is (a drag ends) | true on an arrow |
/// | MSG_MOUSE_MOVE | on the bar: arrow looks, passed on off the arrows; else passed on | true on the bar |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | arrow looks, passed on | true |
/// | MSG_KEY_DOWN | an arrow key along the axis: a step, MSG_UPDATE passed on; else passed on | true for those |
/// | MSG_FOCUS | focus frame | true |
/// | MSG_UNFOCUS | passed on, focus frame erased | true |
/// | any other | nothing (the area gets MSG_UPDATE through SendChildMessage only) | false |
class CUIGenericIntBar : public CUIObject {
public:
    int minVal;                ///< lowest allowed value
    int maxVal;                ///< highest allowed value
    int val;                   ///< current value
    int buttonSize;            ///< extent of each arrow button along the bar
    bool wrap;                 ///< true: Inc and Dec wrap around at the bounds
    CUISignButton* decButton;  ///< left or top arrow, owned
    CUISignButton* incButton;  ///< right or bottom arrow, owned
    const bool vertical;       ///< axis: false left to right, true top to bottom

    /// Deletes both arrow buttons.
    ~CUIGenericIntBar();

    /// The current value.
    int GetVal() { return val; }
    /// Stores v when minVal <= v <= maxVal; otherwise nothing changes. Draws
    /// nothing: send MSG_DRAW to show the new value.
    void SetVal(int v);
    /// New bounds; the value becomes min unless min > max (then it stays).
    void ResetInterval(int min, int max);

    /// Routes the messages as the table above says.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
    /// The derived class's reaction to what concerns the area between the arrows.
    virtual bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* target) = 0;
    /// One step up; at maxVal wraps to minVal only when wrap is true.
    virtual void Inc();
    /// One step down; at minVal wraps to maxVal only when wrap is true.
    virtual void Dec();

protected:
    /// Shared by the twins: stores the fields, sets the value (min when val is
    /// refused) and creates both arrow buttons along the axis.
    CUIGenericIntBar(bool vertical, int x, int y, int w, int h, CUITheme* theme, int min,
                     int max, int val, int buttonSize);
    /// The one step of every bar's Inc (by 1) and Dec (by -1): v moves by
    /// one within lo .. hi; at that end it goes to the other end when
    /// wrapAround is true, and otherwise stays.
    static void Step(int* v, int by, long long lo, long long hi, bool wrapAround);
    /// A derived bar's MSG_MOUSE_ENTER or MSG_MOUSE_LEAVE: notes in *hover
    /// whether the pointer is over the bar, then redraws the area between
    /// the arrows (SendChildMessage MSG_UPDATE); true.
    bool HoverMessage(bool* hover, int msg, SDL_Surface* target);

private:
    CUIGenericIntBar(const CUIGenericIntBar&);
    CUIGenericIntBar& operator=(const CUIGenericIntBar&);
};

/// Integer bar laid out left to right: a SIGN_LEFT button, the derived
/// class's area, a SIGN_RIGHT button; Left and Right keys step the value.
///
/// | message | does | returns |
/// |---|---|---|
/// | every message | as CUIGenericIntBar, Left and Right the arrow keys | as CUIGenericIntBar |
class CUIGenericHorzIntBar : public CUIGenericIntBar {
public:
    /// Square buttons: buttonSize = h. A val outside [min, max] leaves min.
    CUIGenericHorzIntBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val);
    /// Buttons buttonSize wide. A val outside [min, max] leaves min.
    CUIGenericHorzIntBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val,
                         int buttonSize);
};

/// Integer bar laid out top to bottom: a SIGN_UP button, the derived class's
/// area, a SIGN_DOWN button; the value grows downwards (Up decrements).
///
/// | message | does | returns |
/// |---|---|---|
/// | every message | as CUIGenericIntBar, Up and Down the arrow keys | as CUIGenericIntBar |
class CUIGenericVertIntBar : public CUIGenericIntBar {
public:
    /// Square buttons: buttonSize = w. A val outside [min, max] leaves min.
    CUIGenericVertIntBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val);
    /// Buttons buttonSize tall. A val outside [min, max] leaves min.
    CUIGenericVertIntBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val,
                         int buttonSize);

    /// maxVal - minVal: one less than the number of values.
    int GetInterval() { return maxVal - minVal; }
};

// ---------------------------------------------------------------------------
// [SECTION] Horizontal value bar
// ---------------------------------------------------------------------------

/// Slider: the track between the arrows shows the value as a translucent fill
/// growing from its left end; the fill's right edge can be dragged. The track
/// itself is not painted: what lies under it at MSG_DRAW shows through. An
/// empty range (maxVal <= minVal) or a track of no width shows no fill and
/// cannot be dragged. Never wraps.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, arrows, track saved, fill | true |
/// | MSG_UPDATE | nothing; through SendChildMessage, the fill | false (SendChildMessage: true) |
/// | MSG_MOUSE_DOWN | on an arrow: a step; within 3 pixels of the fill's edge: grabs it | true |
/// | MSG_MOUSE_MOVE | dragging, anywhere: the value follows; on the bar: arrow looks | true on the bar or dragging |
/// | MSG_MOUSE_UP | ends a drag; on an arrow, its look | true on an arrow |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | arrow looks, fill framed hovered or resting | true |
/// | MSG_KEY_DOWN | Left and Right: a step | true for Left and Right |
/// | MSG_FOCUS | focus frame | true |
/// | MSG_UNFOCUS | ends a drag, erases the focus frame | true |
/// | any other | nothing | false |
class CUIHorzValueBar final : public CUIGenericHorzIntBar {
public:
    int trackLen;                ///< track width, w - 2 * buttonSize, as of MSG_DRAW
    int fillLen;                 ///< fill width, as of MSG_UPDATE
    bool dragging;               ///< the fill's edge is being dragged
    bool hover;                  ///< pointer over the bar: highlight frame on the fill
    QEL_RegionSaver trackSaver;  ///< the track as it was at MSG_DRAW, wipes the fill

    /// Square buttons (buttonSize = h).
    CUIHorzValueBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val);
    /// Buttons buttonSize wide.
    CUIHorzValueBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val,
                    int buttonSize);

    /// The track's part of the messages in the table above.
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* target) override;
    /// One step up, never past maxVal.
    void Inc() override;
    /// One step down, never past minVal.
    void Dec() override;
};

// ---------------------------------------------------------------------------
// [SECTION] Vertical scroll bar
// ---------------------------------------------------------------------------

/// Scroll bar over a window of nbVisible consecutive values of [minVal,
/// maxVal]: baseVal is the first value shown; the arrows, Up and Down, presses
/// in the track (page steps) and drags of the thumb move it. val is the
/// owner's and never changed by the bar itself. The thumb is shown only while
/// there are more than nbVisible + 1 values and the track is tall enough.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, arrows, track saved, thumb | true |
/// | MSG_UPDATE | nothing; through SendChildMessage, the thumb | false (see SendChildMessage) |
/// | MSG_MOUSE_DOWN | on an arrow: a value; above or below the thumb: a page; on it: grabs it | true |
/// | MSG_MOUSE_MOVE | dragging, anywhere: the thumb follows; on the bar: arrow looks | true on the bar or dragging |
/// | MSG_MOUSE_UP | ends a drag; on an arrow, its look | true on an arrow or ending a drag |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | arrow looks, thumb framed hovered or resting | true |
/// | MSG_KEY_DOWN | Up and Down: a value | true for Up and Down |
/// | MSG_FOCUS | focus frame | true |
/// | MSG_UNFOCUS | ends a drag, erases the focus frame | true |
/// | any other | nothing | false |
class CUIVertScrollBar final : public CUIGenericVertIntBar {
public:
    int thumbLen;                ///< thumb height; -1 while no thumb is shown
    int thumbPos;                ///< thumb top, from the top of the track
    int trackLen;                ///< track height, h - 2 * buttonSize, as of MSG_DRAW
    int nbVisible;               ///< page size: values the owner shows at once
    int interval;                ///< maxVal - minVal, as of MSG_DRAW
    int baseVal;                 ///< first visible value
    int grabOffset;              ///< while dragging, grabbed row from the thumb top; -1 idle
    bool hover;                  ///< pointer over the bar: highlight frame on the thumb
    QEL_RegionSaver trackSaver;  ///< the track as it was at MSG_DRAW, wipes the thumb

    /// Buttons buttonSize tall; val and baseVal start at min whatever val is.
    CUIVertScrollBar(int x, int y, int w, int h, CUITheme* theme, int min, int max, int val,
                     int nbVisible, int buttonSize);

    /// The first visible value.
    int GetBaseVal() { return baseVal; }
    /// Stores v when minVal <= v <= maxVal - nbVisible + 1; otherwise nothing changes.
    void SetBaseVal(int v);

    /// The track's part of the messages in the table above. MSG_UPDATE
    /// redraws the thumb (false, nothing drawn, while no thumb is shown).
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* target) override;
    /// Scrolls one value down, never past maxVal - nbVisible + 1; val untouched.
    void Inc() override;
    /// Scrolls one value up, never past minVal; val untouched.
    void Dec() override;
};

// ---------------------------------------------------------------------------
// [SECTION] Progress bar
// ---------------------------------------------------------------------------

/// A value between 0 and maxValue as the filled part of a sunken track: from
/// the left end of a horizontal bar, from the bottom of a vertical one. The
/// track is the theme's face colour (opaque), the fill hiliteMiddle; a
/// maxValue of 0 or less draws an empty track, values outside 0 .. maxValue
/// draw as the nearer end. No input and no focus (takesFocus false).
///
/// The track is the interior, a pixel in from every edge, inside the sunken
/// frame: (x + 1, y + 1, w - 2, h - 2). Its filled length is track length ×
/// value / maxValue rounded down (computed in 64 bits): the track is full
/// only at maxValue, and a value too small for a pixel fills none.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | sunken frame, track and fill | true |
/// | MSG_UPDATE | track and fill | true |
/// | any other | nothing | false |
class CUIProgressBar final : public CUIObject {
public:
    int value;      ///< the value shown
    int maxValue;   ///< the value of a full track
    bool vertical;  ///< true: fills upwards; false: fills rightwards

    /// A bar over (x, y, w, h) at value 0.
    CUIProgressBar(int x, int y, int w, int h, CUITheme* theme, int maxValue,
                   bool vertical = false);
    /// Stores v, kept within 0 .. maxValue. Draws nothing: send MSG_UPDATE.
    void SetValue(int v);
    /// Pixels of the track that the value fills, 0 .. track length (w - 2,
    /// or h - 2 when vertical): the length × value / maxValue, rounded down.
    int FilledLength();

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

#endif
