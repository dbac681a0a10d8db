/// \file
/// qel widget framework: the theme, the message protocol, the widget base and
/// the screen that feeds widgets with SDL events (focus, pointer, keys,
/// gamepad, display updates). The widgets are declared by family in
/// <qel/ui_buttons.h>, <qel/ui_values.h>, <qel/ui_text.h>, <qel/ui_lists.h>
/// and <qel/ui_pages.h>; <qel/ui.h> includes them all.
///
/// ~~~
///   [SECTION] Limits ............... QEL_EXTRA_KEYS, QEL_UPDATE_RECTS,
///                                    QEL_UPDATE_MERGE_GAP, QEL_GAMEPAD_BUTTONS,
///                                    QEL_GAMEPAD_DEAD_ZONE
///   [SECTION] Theme
///     CUITheme ..................... shade colours, face colour, background tile
///       Load, LoadRW, LoadMem,
///       Save, SaveRW ............... the theme file from or to a path, an SDL stream, memory
///     QEL_LoadDefaultTheme,
///     QEL_LoadDefaultBackground .... the built-in theme colours and background tile
///   [SECTION] Message protocol
///     MSG_* ........................ message codes of the widget protocol
///     QEL_PackPoint, QEL_PointX,
///     QEL_PointY ................... a pointer position carried in one int
///     QEL_PackPointer,
///     QEL_UnpackPointer ............ a pointer carried in two ints (MSG_SET_TEXT)
///   [SECTION] Widget base
///     QEL_WidgetValue,
///     QEL_ValueKind ................ a widget's value as a screen compares it, and shows it
///     CUIObject .................... widget base: focus frame, hit test, what a message drew
///   [SECTION] Screen
///     QEL_ValueKindOf .............. the value kind of each widget class, what counts as a change
///     QEL_GamepadButton,
///     QEL_GamepadMap ............... extra confirm and cancel keys, joystick events as keys
///     QEL_LINK_*, QEL_FocusLinks ... explicit arrow moves of the focus
///     CUIScreen .................... a table of widgets fed with SDL events
/// ~~~
///
/// Widgets are driven only through SendMessage; setters never redraw: send
/// MSG_DRAW afterwards (an integer bar whose value was set with SetVal, too:
/// the bars answer MSG_UPDATE only through SendChildMessage). Widgets keep
/// pointers to the theme, fonts, sprites and captions they are given and never
/// copy or free them. The base destructor is not virtual: destroy every widget
/// through its own class (delete a CUINormalButton* as a CUINormalButton*,
/// never through a CUIObject*).
///
/// Typed characters reach a widget only when the application has called
/// SDL_EnableUNICODE(1): SDL fills a key event's unicode field only then, and
/// the screen sends MSG_CHAR (and, above U+00FF, MSG_CODE_POINT) from it.
#ifndef QEL_UI_CORE_H
#define QEL_UI_CORE_H

#include <qel/gfx.h>
#include <qel/sprite.h>
#include <qel/util.h>

#include <stdint.h>

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// Slots of CUIScreen::confirmKeys and CUIScreen::cancelKeys.
const int QEL_EXTRA_KEYS = 4;
/// Most rectangles of one partial display update; more make a whole update.
const int QEL_UPDATE_RECTS = 8;
/// Rectangles of a partial update this close (in pixels, on both axes) are merged.
const int QEL_UPDATE_MERGE_GAP = 8;
/// Buttons of a gamepad that QEL_GamepadMap can give a key; higher ones do nothing.
const int QEL_GAMEPAD_BUTTONS = 16;
/// Default dead zone of the gamepad's stick: half of SDL's axis range.
const int QEL_GAMEPAD_DEAD_ZONE = 16384;

// ---------------------------------------------------------------------------
// [SECTION] Theme
// ---------------------------------------------------------------------------

/// The look shared by widgets: two three-colour shades for bevel frames, the
/// translucent face colour and a background picture tiled behind dialogs.
/// The theme file is 20 bytes: hiliteFirst, hiliteLast, normalFirst,
/// normalLast and faceColor, each as r, g, b, a. The middles are derived.
class CUITheme {
public:
    QEL_RGBA hiliteFirst;   ///< highlight shade: focus frame, hovered and pressed looks
    QEL_RGBA hiliteMiddle;  ///< derived by RepackColor, never stored
    QEL_RGBA hiliteLast;    ///< end of the highlight shade
    QEL_RGBA normalFirst;   ///< normal shade: resting frames
    QEL_RGBA normalMiddle;  ///< derived by RepackColor, never stored
    QEL_RGBA normalLast;    ///< end of the normal shade
    QEL_RGBA faceColor;     ///< widget faces; its a byte is the face's translucency
    SDL_Surface* background;  ///< tile of DrawBackground; the caller's, never freed here

    /// Every colour starts as opaque black (0, 0, 0, 0); background null.
    CUITheme();
    ~CUITheme() {}

    /// Reads a theme file into the five stored colours, then derives the
    /// middles. False only when the file cannot be opened or is not a regular
    /// file (a directory, FIFO, socket or device, refused at once without
    /// waiting on it); nothing changes then. A colour the file does not hold
    /// in full keeps its value. `surface` is unused.
    bool Load(const char* path, SDL_Surface* surface = 0);
    /// Reads a theme file from an SDL stream: its first 20 bytes from the
    /// stream's position, with the results of Load on the same bytes (a
    /// shorter stream loads what it holds). False for a null stream or a
    /// failed read; nothing changes then. A non-zero freesrc closes the
    /// stream (SDL_RWclose) before returning, whatever the result.
    bool LoadRW(SDL_RWops* src, int freesrc, SDL_Surface* surface = 0);
    /// Reads the size bytes at data as a theme file, with the results of
    /// Load on a file holding them. False only for null data with a non-zero
    /// size; nothing changes then.
    bool LoadMem(const void* data, size_t size, SDL_Surface* surface = 0);
    /// Writes the five stored colours as a theme file, then derives the
    /// middles. False when the file cannot be opened (nothing changes) or a
    /// write fails, for instance on a full disk (the middles are derived all
    /// the same; the file may be left cut short). `surface` is unused.
    bool Save(const char* path, SDL_Surface* surface = 0);
    /// Writes the 20 bytes of the theme file to an SDL stream at its
    /// position, then derives the middles. False for a null stream (nothing
    /// changes), when a write fails or, with a non-zero freedst, when closing
    /// the stream (SDL_RWclose, done whatever the result) fails; the middles
    /// are derived all the same.
    bool SaveRW(SDL_RWops* dst, int freedst, SDL_Surface* surface = 0);
    /// Recomputes the r, g, b of both middles as the rounded-down means of
    /// their firsts and lasts; their a bytes are left alone. `surface` is unused.
    void RepackColor(SDL_Surface* surface = 0);
    /// Tiles background over area of target (null area: the whole target), on
    /// a grid anchored at the target's origin so neighbouring areas line up.
    /// Draws nothing without a background or with an empty one or empty area.
    void DrawBackground(SDL_Surface* target, SDL_Rect* area);
};

/// Loads the colours of the built-in default theme (default.theme) into
/// theme, as Load would from the installed file; background is left alone.
/// False only for a null theme.
bool QEL_LoadDefaultTheme(CUITheme* theme);
/// The built-in background tile (background.bmp) as a new surface that the
/// caller owns and frees with SDL_FreeSurface: converted to format when one
/// is given (for instance the display's, so that tiling is a plain copy),
/// otherwise in the picture's own 24-bit format. Null when SDL cannot make it.
SDL_Surface* QEL_LoadDefaultBackground(SDL_PixelFormat* format = 0);

// ---------------------------------------------------------------------------
// [SECTION] Message protocol
// ---------------------------------------------------------------------------

//
/// \name Message protocol
/// SendMessage(msg, p1, p2, target) returns true when the widget handled the
/// message (drew something, or for MSG_KEY_DOWN used the key). Positions travel
/// as packed points (QEL_PackPoint). MSG_SET_TEXT carries a string pointer
/// split over both ints: p1 holds its low 32 bits and p2 its high 32 bits (0 on
/// a 32-bit system), so 64-bit pointers survive; senders use QEL_PackPointer
/// and receivers QEL_UnpackPointer.
/// @{

const int MSG_MOUSE_DOWN = 1;     ///< p1 packed point, p2 button state byte (1)
const int MSG_MOUSE_UP = 2;       ///< p1 packed point, p2 button state byte (0)
const int MSG_MOUSE_MOVE = 12;    ///< p1 packed point, p2 button mask
const int MSG_KEY_DOWN = 13;      ///< p1 SDL key symbol, p2 modifiers (keysym.mod); true = used
/// p1 typed code point up to U+00FF as a signed char; 0 for none or above U+00FF (MSG_CODE_POINT)
const int MSG_CHAR = 15;
const int MSG_DRAW = 16;          ///< draw the whole widget
const int MSG_FOCUS = 17;         ///< gains the focus; p1 packed point or 0, p2 buttons or 0
const int MSG_UNFOCUS = 18;       ///< loses the focus; p1 packed point or 0, p2 state or 0
const int MSG_MOUSE_ENTER = 19;   ///< pointer came over it; p2 != 0: button held while focused
const int MSG_MOUSE_LEAVE = 20;   ///< pointer left it
const int MSG_UPDATE = 100;       ///< redraw only the part that shows the value
const int MSG_SET_TEXT = 101;     ///< replace the text; pointer in (p1, p2), see above
/// The mouse wheel turned over the widget (SDL's buttons 4 and 5): p1 packed
/// point, p2 -1 up or 1 down. Sent first to the widget under the pointer
/// (or to a widget holding the pointer); only when it answers false does the
/// press go on as any other button press, so widgets that do not know it
/// behave as before.
const int MSG_MOUSE_WHEEL = 102;
/// A typed code point above U+00FF (SDL 1.2: UCS-2), p2 the modifiers: sent after the key's
/// MSG_CHAR (then 0), so a widget written for MSG_CHAR alone sees no character and answers
/// false; the text widgets insert it as UTF-8 with a font that has a code point table.
const int MSG_CODE_POINT = 103;
/// Ctrl+C, X, V left by the focused widget (CUIScreen), with the clipboard (QEL_Clipboard*,
/// <qel/ui_text.h>) split over p1, p2 by QEL_PackPointer; true when the widget took it.
const int MSG_COPY = 104;   ///< puts the widget's selection into the clipboard
const int MSG_CUT = 105;    ///< as MSG_COPY, then removes the selection
const int MSG_PASTE = 106;  ///< puts the clipboard's text in place of the selection

/// A position in one int: x in the low 16 bits, y in the high 16 bits.
inline int QEL_PackPoint(int x, int y)
{
    return (int)(((Uint32)y << 16) | ((Uint32)x & 0xFFFFu));
}
/// The x of a packed point, unsigned 0 .. 65535.
inline int QEL_PointX(int packed)
{
    return packed & 0xFFFF;
}
/// The y of a packed point, sign-extended.
inline int QEL_PointY(int packed)
{
    return packed >> 16;
}

/// Splits a pointer over two message parameters: p1 = low 32 bits, p2 = high 32 bits.
inline void QEL_PackPointer(const void* ptr, int* p1, int* p2)
{
    uint64_t v = (uint64_t)(uintptr_t)ptr;
    *p1 = (int)(Uint32)v;
    *p2 = (int)(Uint32)(v >> 32);
}
/// Joins the two message parameters of QEL_PackPointer back into the pointer.
inline void* QEL_UnpackPointer(int p1, int p2)
{
    uint64_t v = ((uint64_t)(Uint32)p2 << 32) | (uint64_t)(Uint32)p1;
    return (void*)(uintptr_t)v;
}
/// @}

// ---------------------------------------------------------------------------
// [SECTION] Widget base
// ---------------------------------------------------------------------------

class CUIObject;

/// A widget's value as a screen compares it before and after an event
/// (CUIScreen::GetChanged): a number and, for the text widgets, the text.
struct QEL_WidgetValue {
    long long number;  ///< a state, a choice, a position
    const char* text;  ///< the widget's own text, not copied; null: none
    int textLength;    ///< bytes of text compared
    bool submits;      ///< true: an editable one-line field, which Return submits
};

/// What a screen knows of one class of widget: how to read its value, and
/// how to show it again after the program changed it. One constant per
/// class (QEL_ValueKindOf gives the library's); a widget names its own in
/// CUIObject::valueKind, so a widget of your program can have one too.
struct QEL_ValueKind {
    /// Reads the value of widget; every field is set.
    void (*read)(CUIObject* widget, QEL_WidgetValue* value);
    /// Redraws what shows the value on target; true when it drew. Null:
    /// MSG_UPDATE does it.
    bool (*show)(CUIObject* widget, SDL_Surface* target);
};

/// Base of every widget: its rectangle, theme and focus frame. The focus
/// frame is a 1-pixel highlight bevel just outside the rectangle, erased by
/// putting back the four strips saved at the last MSG_DRAW. (The tab row,
/// the radio group and the drop-down list show a dotted focus ring inside
/// their rectangle instead, and leave the strips unused.)
///
/// Three fields tell a screen how to treat the widget; their defaults are
/// what every widget did before they existed. A widget with takesFocus false
/// (a label, a progress bar) is passed over by Tab, Shift+Tab and the arrows
/// and never focused by a press; one with visible false (on a hidden tabbed
/// page) is neither drawn, hit by the pointer nor focused, and the library's
/// widgets draw nothing on any message sent to them then; one that sets
/// grabsPointer while it has the focus (an open drop-down list) gets every
/// pointer message wherever the pointer is, and keeps Escape from cancelling.
class CUIObject {
public:
    QEL_RegionSaver topStrip;     ///< row above, x - 1 .. x + w
    QEL_RegionSaver bottomStrip;  ///< row below, x - 1 .. x + w
    QEL_RegionSaver leftStrip;    ///< column left, y .. y + h - 1
    QEL_RegionSaver rightStrip;   ///< column right, y .. y + h - 1
    bool focused;                 ///< true while the focus frame is drawn
    /// Rectangle on the target, given to the constructor or set by the subclass. @{
    int x, y, w, h;
    /// @}
    CUITheme* theme;              ///< colours; not owned
    bool takesFocus = true;       ///< false: the screen never gives it the focus
    bool visible = true;          ///< false: the screen does not draw, hit or focus it
    bool grabsPointer = false;    ///< true while focused: every pointer message goes to it
    /// How a screen reads and shows its value: each class of the library
    /// sets its own in its constructor (QEL_ValueKindOf), so a widget counts
    /// however it got into a screen's table; null: its value never counts
    /// as changed.
    const QEL_ValueKind* valueKind = nullptr;
    /// An area beyond the rectangle and its focus frame that the widget draws
    /// on while handling a message (an open drop-down's list, the page area
    /// of a tab row); w or h 0 for none. A screen updating the display by
    /// parts (CUIScreen::partialUpdates) adds it, as it stands both before and
    /// after each message it sends, to what it updates.
    SDL_Rect outsideArea = SDL_Rect();
    /// A closer account of a message than the rectangle, the focus frame and
    /// outsideArea: a widget that knows that handling the message it was just
    /// sent drew only inside drawnArea (w or h 0: nothing at all) sets
    /// drawnArea and drawnAreaKnown. A screen updating the display by parts
    /// clears drawnAreaKnown before each message it sends and, when the widget
    /// set it, updates drawnArea alone for that message. The string list and
    /// the file lister set it for Up, Down and a click on a row (the rows that
    /// changed, or the scroll bar and rows when a key scrolls) and for the
    /// messages they do not use (nothing). @{
    bool drawnAreaKnown = false;
    SDL_Rect drawnArea = SDL_Rect();
    /// @}

    /// Empty strips, no theme, not focused; the subclass sets the rectangle.
    CUIObject();
    /// Empty strips, not focused, over the rectangle (x, y, w, h) with theme
    /// (not owned): what every widget's constructor starts from.
    CUIObject(int x, int y, int w, int h, CUITheme* theme);
    /// Releases the strips. Not virtual: destroy widgets through their own class.
    ~CUIObject() {}

    /// The widget's reaction to a message; true when it handled it.
    virtual bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) = 0;
    /// Base handling: MSG_DRAW saves the strips, MSG_FOCUS draws the focus
    /// frame, MSG_UNFOCUS puts the strips back (all true); false for the rest.
    bool DefaultSendMessage(int msg, int p1, int p2, SDL_Surface* target);
    /// True when x < px < x + w and y < py < y + h: the left column and top
    /// row are not on the widget, the right and bottom ones are.
    bool IsPtOnObject(int px, int py);

    /// What the widget tells a screen updating the display by parts, from
    /// its own SendMessage; rectangles are cut to what an SDL_Rect holds. @{
    /// Sets outsideArea to (x, y, w, h); w or h 0 or less: none.
    void SetOutsideArea(long long x, long long y, long long w, long long h);
    /// The message being handled drew only inside (x, y, w, h); w or h 0 or
    /// less: nothing. Sets drawnArea and drawnAreaKnown.
    void DrewOnly(long long x, long long y, long long w, long long h);
    /// The message being handled drew nothing at all.
    void DrewNothing();
    /// Withdraws the account: what the message drew is not known.
    void DrewUnknown();
    /// @}

protected:
    /// What a hidden widget (visible false) does with any message sent
    /// straight to it, the first thing each SendMessage of the library
    /// checks: draws nothing (DrewNothing), notes only that MSG_UNFOCUS
    /// took the focus (focused false), answers false.
    bool HiddenMessage(int msg);
    /// DefaultSendMessage for a widget that has no focus frame while it has
    /// no area: with w or h 0 or less, MSG_FOCUS and MSG_UNFOCUS are only
    /// noted and MSG_DRAW saves no strips (all true; false for the rest).
    bool DefaultAreaMessage(int msg, int p1, int p2, SDL_Surface* target);
};

// ---------------------------------------------------------------------------
// [SECTION] Screen
// ---------------------------------------------------------------------------

class CUICheckBox;
class CUIBoolChooser;
class CUIRadioGroup;
class CUIMultiGfxButton;
class CUIGenericIntBar;
class CUIVertScrollBar;
class CUITextEdit;
class CUITextBox;
class CUIGenericList;
class CUIDropDownList;
class CUITabPages;
class QEL_Clipboard;  // <qel/ui_text.h>

/// The value kind of each class of the library whose value an event can
/// change, and what counts as a change: the value differs after the event
/// from what it was before the screen's first message of that event, so a
/// value the program set between events never counts. Classes derived from
/// these (the string list, the file lister, the value bar, the file chooser,
/// your own bars and lists) take their base's kind. @{
/// Null: buttons, labels, progress bars and the widgets of your program.
const QEL_ValueKind* QEL_ValueKindOf(CUIObject* widget);
/// `checked` flipped (Return, a press).
const QEL_ValueKind* QEL_ValueKindOf(CUICheckBox* box);
/// `value` flipped.
const QEL_ValueKind* QEL_ValueKindOf(CUIBoolChooser* chooser);
/// Another option chosen.
const QEL_ValueKind* QEL_ValueKindOf(CUIRadioGroup* group);
/// Another frame shown.
const QEL_ValueKind* QEL_ValueKindOf(CUIMultiGfxButton* button);
/// `val` moved (the value bar, the file chooser's name, your own bars); the
/// value shows again through SendChildMessage(MSG_UPDATE).
const QEL_ValueKind* QEL_ValueKindOf(CUIGenericIntBar* bar);
/// The first value shown (baseVal) moved; `val` is the owner's.
const QEL_ValueKind* QEL_ValueKindOf(CUIVertScrollBar* bar);
/// Its text changed (typed, deleted, pasted, cut, undone; not the insertion point nor the selection).
/// Submits: Return in an editable field is reported by GetSubmitted.
const QEL_ValueKind* QEL_ValueKindOf(CUITextEdit* edit);
/// Its text changed (not the insertion point nor the view).
const QEL_ValueKind* QEL_ValueKindOf(CUITextBox* box);
/// The selection moved (not the rows scrolled); shown again with its scroll bar.
const QEL_ValueKind* QEL_ValueKindOf(CUIGenericList* list);
/// Another string chosen (Return or a click on a row of the open list; not
/// the highlight moving in it).
const QEL_ValueKind* QEL_ValueKindOf(CUIDropDownList* dropDown);
/// Another page shown; shown again with SetPage (tabs, page area, widgets).
const QEL_ValueKind* QEL_ValueKindOf(CUITabPages* tabs);
/// @}

/// The key a gamepad button presses. SDLK_UNKNOWN: the button does nothing.
struct QEL_GamepadButton {
    SDLKey key;  ///< the key the focused widget gets, as if typed (with no character)
    bool shift;  ///< true: pressed as with the left Shift held, so Tab moves the focus back
};

/// How a screen turns SDL's joystick events into key presses. The application
/// opens the joystick (SDL_JoystickOpen) so that SDL sends them; the library
/// never opens a device. Events of every joystick and every hat count alike.
///  - A hat (the D-pad) presses the arrow of the direction it is pushed to,
///    once per push. A diagonal presses nothing: a hat rolled from Up through
///    Up-Right on to Right presses Up then Right, and one that comes back
///    from the diagonal to Up presses nothing more: the same arrow comes
///    again only after the hat was centred or pushed another way.
///  - Axis 0 (Left, Right) and axis 1 (Up, Down) press an arrow when they pass
///    the dead zone, once per push: the stick must come back within the dead
///    zone, or cross to the other side, before that axis presses again.
///  - SDL_JOYBUTTONDOWN presses the key of buttons[button]; releases do nothing.
/// Presses made here carry no character (MSG_CHAR 0) and go on as keys do:
/// through confirmKeys and cancelKeys, Tab, Return, Escape and the arrows.
struct QEL_GamepadMap {
    bool enabled;  ///< false (the default): joystick events change nothing
    int deadZone;  ///< axis values from -deadZone to deadZone are the centre (negative: 0)
    QEL_GamepadButton buttons[QEL_GAMEPAD_BUTTONS];  ///< key pressed by each button

    /// Disabled; dead zone QEL_GAMEPAD_DEAD_ZONE; button 0 is Return (confirm),
    /// 1 Escape (cancel), 2 Tab, 3 Shift+Tab; the others do nothing.
    QEL_GamepadMap();
};

/// Values of QEL_FocusLinks besides slot indexes.
const int QEL_LINK_RULE = -1;  ///< move by the geometric rule of CUIScreen
const int QEL_LINK_NONE = -2;  ///< keep the focus

/// Where each arrow moves the focus from one slot: a slot index, QEL_LINK_RULE
/// or QEL_LINK_NONE. A link to an empty slot, to the slot itself, off the
/// table (any other negative value too) or to a widget that takes no focus
/// or is hidden keeps the focus.
struct QEL_FocusLinks {
    /// The move of each arrow. @{
    int left, right, up, down;
    /// @}
};

/// A fixed table of widgets on one surface: keeps the keyboard focus, tracks
/// the pointer, turns SDL events into messages and reports clicks. It owns the
/// table, not the widgets. Null slots are skipped everywhere and never focused;
/// so are, for the focus, widgets whose takesFocus is false (a press on one
/// does nothing) and, for drawing, the pointer and the focus, hidden ones
/// (visible false). While the focused widget grabs the pointer, presses,
/// releases and motion all go to it alone, as MSG_MOUSE_DOWN, MSG_MOUSE_UP
/// and MSG_MOUSE_MOVE, and report no click. A wheel turn (buttons 4 and 5)
/// is first offered as MSG_MOUSE_WHEEL, see there.
///
/// Keys. Every key press goes to the focused widget as MSG_KEY_DOWN (p2 the
/// modifiers), then as MSG_CHAR, then above U+00FF as MSG_CODE_POINT; with Ctrl
/// held and Alt not, with no character (MSG_CHAR 0). Ctrl+C, X and V that it
/// does not use go to it as MSG_COPY, MSG_CUT and MSG_PASTE with GetClipboard(),
/// before MSG_CHAR. Every event is first given to the clipboard (HandleEvent,
/// SDL_SYSWMEVENT included, once there is one); one it takes alone goes no further. A key in confirmKeys goes as SDLK_RETURN and one in cancelKeys as
/// SDLK_ESCAPE (confirmKeys first), both with the character 0. What the widget
/// does not use: Tab moves the focus to the next filled slot (left Shift held:
/// the previous one), Return reports the focused widget as clicked, and with
/// directionalFocus on an arrow moves the focus as below. Escape, or a key or
/// button acting as Escape, makes GetCancelled true whatever the widget did,
/// unless the focused widget grabs the pointer (an open drop-down list, which
/// Escape closes). A plain screen puts confirmKeys first, so an Escape among
/// them confirms; the dialog boxes (dialogs.h) do not: there Escape and the
/// quit request always cancel, whatever confirmKeys names.
///
/// Directional focus (directionalFocus true). An arrow that the focused widget
/// does not use (a value bar keeps Left and Right, a list Up and Down, a text
/// edit Left and Right) moves the focus as Tab does: MSG_UNFOCUS to the old
/// widget, MSG_FOCUS with the pointer's position to the new one, the display
/// updated. focusLinks, when set, names the move of each slot; otherwise, and
/// for QEL_LINK_RULE, the focus goes to the nearest filled slot that way:
///  - Candidates lie beyond the focused widget F in the arrow's direction: for
///    Right, both their left and their right edge are further right than F's
///    (x > F.x and x + w > F.x + F.w), likewise for the other arrows. So a
///    widget that contains F, or lies inside it, along that axis is never a
///    candidate, while one that overlaps F and reaches further that way is.
///  - Along the arrow the distance is the gap between the facing edges (for
///    Right x - (F.x + F.w)), across it the gap between the rectangles' spans
///    (for Right between [y, y + h) and F's); either is 0 where they overlap.
///  - Candidates whose span across the arrow overlaps the focused one's (in
///    line with it) come first, the smallest distance along winning. Without
///    any, the smallest distance along + 2 x the distance across wins.
///  - Ties go to the candidate whose centre is nearest the focused one's
///    centre across the arrow, then to the lowest slot.
/// Without a candidate the focus stays. The key press still sends MSG_CHAR
/// and updates the display.
///
/// Display updates. By default every update is of the whole target
/// (SDL_UpdateRect with a zero rectangle). With partialUpdates on, the screen
/// notes, for every widget it sends a message to while handling an event, the
/// widget's rectangle grown by the 1-pixel focus frame, and its outsideArea
/// as it is before and after the message, each cut to the target; or, when
/// the widget gives its drawnArea for the message, that alone. Where the
/// whole update would come, it calls SDL_UpdateRects with those rectangles,
/// merged where they overlap or come within QEL_UPDATE_MERGE_GAP pixels of
/// each other; when they cover three quarters of the target or more, or
/// need more than QEL_UPDATE_RECTS rectangles, it updates the whole target
/// instead. A widget that the screen does not send a message to draws
/// nothing on its own, so this covers every pixel an event changes, provided
/// each widget draws only
/// inside its rectangle and focus frame: a widget of the application's that
/// draws elsewhere (on other widgets' places, a page area, a pop-up) keeps
/// that area in its outsideArea from before it first draws there until it no
/// longer does, or leaves partialUpdates off. Drawing the application does
/// itself between events it updates itself, as before.
class CUIScreen {
public:
    int lastOver;        ///< widget under the pointer after the last motion; -1 none
    int curOver;         ///< hit of the motion being handled
    int hitWidget;       ///< result of the latest GetMouseOverWidget
    int focus;           ///< widget with the keyboard focus
    int clicked;         ///< widget clicked by the last event; -1 none
    int keyWidget;       ///< focused widget if the last event was a key press; -1 otherwise
    bool firstDraw;      ///< true until the first DrawScreen
    CUIObject** widgets; ///< nbWidgets slots (malloc), filled by the owner, start null
    int nbWidgets;       ///< number of slots
    bool directionalFocus;               ///< true: unused arrows move the focus; false at first
    SDLKey confirmKeys[QEL_EXTRA_KEYS];  ///< keys acting as Return; SDLK_UNKNOWN: unused slot
    SDLKey cancelKeys[QEL_EXTRA_KEYS];   ///< keys acting as Escape; SDLK_UNKNOWN: unused slot
    QEL_GamepadMap gamepad;              ///< joystick events as keys; disabled at first
    const QEL_FocusLinks* focusLinks;    ///< null, or nbWidgets explicit moves; the owner's
    bool cancelled;      ///< the last event was Escape or acted as it
    int stickState[2];   ///< axes 0 and 1 as last seen: -1, 0 (in the dead zone) or 1
    Uint8 hatState;      ///< direction a hat pressed since it was centred (SDL_HAT_*), 0 none
    /// true: display updates cover what the event drew (see above); false
    /// (the default): the whole target, as always.
    bool partialUpdates;
    int nbUpdateRects;                        ///< rectangles noted for the coming update
    bool updateWhole;                         ///< the coming update is of the whole target
    SDL_Rect updateRects[QEL_UPDATE_RECTS];   ///< the noted rectangles, merged, on the target
    int changed;         ///< widget whose value the last event changed; -1 none
    int submitted;       ///< text field that the last event's Return submitted; -1 none
    /// Where copy, cut and paste go (QEL_Clipboard, <qel/ui_text.h>): the program's clipboard (not owned),
    /// shared with its other screens and dialogs; null (the default): a
    /// clipboard of the screen's own, made on first use.
    QEL_Clipboard* clipboard = nullptr;
    /// The screen's own clipboard, made by the first copy, cut or paste while
    /// clipboard is null; owned, freed with the screen. Null until then.
    QEL_Clipboard* ownClipboard = nullptr;

    /// A table of n null slots (none for n <= 0); focus 0, nothing hovered or
    /// clicked; no directional focus, extra key, gamepad or link; whole updates.
    explicit CUIScreen(int n);
    /// Frees the table and the screen's own clipboard; the widgets are the owner's.
    ~CUIScreen();
    /// The clipboard copy, cut and paste go through: clipboard, else the
    /// screen's own (made now; null only when memory runs out).
    QEL_Clipboard* GetClipboard();

    /// Index of the first widget under (px, py) in table order, or -1; also
    /// stored in hitWidget.
    int GetMouseOverWidget(int px, int py);
    /// Sends MSG_DRAW to every widget, then MSG_FOCUS to the focused one (the
    /// first widget after the first call). Does not update the display.
    void DrawScreen(SDL_Surface* target);
    /// Handles one SDL event: key presses (Tab, left Shift + Tab, Return,
    /// typed characters, the extra keys and arrows above), pointer motion,
    /// button presses and releases, and joystick events when the gamepad is
    /// enabled. Updates the display surface `target` with SDL_UpdateRect when
    /// pixels changed.
    void ProcessDefaultEvent(SDL_Event* event, SDL_Surface* target);
    /// Puts widget in slot i (as widgets[i] = widget does) and gives it the
    /// value kind of its class (QEL_ValueKindOf) unless it has one, as the
    /// library's widgets have from their constructors. False, and nothing
    /// done, for a slot off the table.
    template <class W>
    bool Put(int i, W* widget)
    {
        if (i < 0 || i >= nbWidgets)
            return false;
        widgets[i] = widget;
        if (widget && !widget->valueKind)
            widget->valueKind = QEL_ValueKindOf(widget);
        return true;
    }
    /// Index of the widget clicked by the event last processed, or -1.
    int GetClicked() { return clicked; }
    /// Index of the widget whose value the event last processed changed
    /// (see QEL_ValueKindOf), or -1; the lowest when several did. Only the
    /// widgets the screen sent a message to while handling it count, and
    /// only those with a value kind. A change is reported by the one event
    /// that made it.
    int GetChanged() { return changed; }
    /// Index of the text field (an editable CUITextEdit with its value
    /// kind) where the event last processed pressed Return, or a key or
    /// button acting as it, or -1. GetClicked gives it too, as always.
    int GetSubmitted() { return submitted; }
    /// Shows again the value of the widget in slot i after the program
    /// changed it: its kind's show (else MSG_UPDATE), then the display
    /// updated as after an event, only what it drew with partialUpdates.
    /// Nothing for an empty slot, a hidden widget (visible false, as on a
    /// tabbed page not shown), before the first DrawScreen or without a
    /// target. True when it drew.
    bool ShowValue(int i, SDL_Surface* target);
    /// True when the event last processed was Escape, a cancel key or a
    /// gamepad button acting as Escape.
    bool GetCancelled() { return cancelled; }

    struct Watch;
    /// The screen's own record, while it handles an event, of the values
    /// of the widgets it sends messages to, as they were before; owned.
    Watch* watch;

private:
    CUIScreen(const CUIScreen&);
    CUIScreen& operator=(const CUIScreen&);
};

#endif
