/// \file
/// qel widget toolkit: framework, buttons, value widgets and lists.
///
/// ~~~
///   CUITheme ..................... shade colours, face colour, background tile
///     Load, LoadRW, LoadMem,
///     Save, SaveRW ............... the theme file from or to a path, an SDL stream, memory
///   QEL_LoadDefaultTheme,
///   QEL_LoadDefaultBackground .... the built-in theme colours and background tile
///   MSG_* ........................ message codes of the widget protocol
///   QEL_PackPoint, QEL_PointX,
///   QEL_PointY ................... a pointer position carried in one int
///   QEL_PackPointer,
///   QEL_UnpackPointer ............ a pointer carried in two ints (MSG_SET_TEXT)
///   CUIObject .................... widget base: focus frame, hit test
///   QEL_EXTRA_KEYS,
///   QEL_GamepadButton,
///   QEL_GamepadMap ............... extra confirm and cancel keys, joystick events as keys
///   QEL_LINK_*, QEL_FocusLinks ... explicit arrow moves of the focus
///   CUIScreen .................... a table of widgets fed with SDL events
///   LOOK_*, QEL_DrawFrameLook,
///   QEL_ButtonLookMessage ........ the frame looks shared by every button
///   CUINormalButton .............. caption button
///   CUIGfxButton ................. picture button
///   CUIMultiGfxButton ............ picture button stepping through its frames
///   SIGN_*, CUISignButton ........ arrow button
///   CUIBoolChooser ............... on/off box with a caption
///   CUIGenericIntBar ............. routing shared by the two integer bars
///   CUIGenericHorzIntBar ......... abstract bar with left and right arrows
///   CUIGenericVertIntBar ......... abstract bar with up and down arrows
///   CUIHorzValueBar .............. slider: a fill whose edge can be dragged
///   CUIVertScrollBar ............. scroll bar: a window of values and a thumb
///   TEXT_EDIT_MAX, CUITextEdit ... one-line text entry field
///   CUIGenericList ............... rows beside a scroll bar; the subclass draws a row
///   CUIStringList ................ a row per string of a List
///   FILE_LISTER_EXT_MAX,
///   CUIFileLister ................ a row per name of the working directory (or a folder) with an extension
///   FILE_CHOOSER_EXT_MAX,
///   FILE_CHOOSER_NAME_MAX,
///   CUIFileChooser ............... arrows stepping through those names, one shown at a time
///   <qel/ui_widgets.h> ........... labels, check boxes, radio groups, drop-down lists,
///                                  progress bars, multi-line text boxes, tabbed pages
/// ~~~
///
/// The integer bars own their two arrow buttons and route every message
/// themselves; what concerns the area between the arrows goes to
/// SendChildMessage of the derived class. The lists keep their selection in
/// the value of the scroll bar they own and their top row in its base value;
/// the file lister and chooser own a malloc'ed copy of every name they list.
///
/// Widgets are driven only through SendMessage; setters never redraw: send
/// MSG_DRAW afterwards (an integer bar whose value was set with SetVal, too:
/// the bars answer MSG_UPDATE only through SendChildMessage). Widgets keep
/// pointers to the theme, fonts, sprites and captions they are given and never
/// copy or free them. The base destructor is not virtual: destroy every widget
/// through its own class (delete a CUINormalButton* as a CUINormalButton*,
/// never through a CUIObject*).
///
/// Typed characters reach a text edit only when the application has called
/// SDL_EnableUNICODE(1): SDL fills a key event's unicode field only then, and
/// the screen sends MSG_CHAR from it.
#ifndef QEL_UI_H
#define QEL_UI_H

#include <qel/gfx.h>
#include <qel/sprite.h>
#include <qel/util.h>

#include <stdint.h>

// ---------------------------------------------------------------------------
// Theme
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
// Message protocol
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
const int MSG_KEY_DOWN = 13;      ///< p1 SDL key symbol; true = the key was used
const int MSG_CHAR = 15;          ///< p1 typed character as a signed char (0 for none)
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
// Widget base
// ---------------------------------------------------------------------------

/// Base of every widget: its rectangle, theme and focus frame. The focus
/// frame is a 1-pixel highlight bevel just outside the rectangle, erased by
/// putting back the four strips saved at the last MSG_DRAW.
///
/// Three fields tell a screen how to treat the widget; their defaults are
/// what every widget did before they existed. A widget with takesFocus false
/// (a label, a progress bar) is passed over by Tab, Shift+Tab and the arrows
/// and never focused by a press; one with visible false (on a hidden tabbed
/// page) is neither drawn, hit by the pointer nor focused; one that sets
/// grabsPointer while it has the focus (an open drop-down list) gets every
/// pointer message wherever the pointer is, and keeps Escape from cancelling.
class CUIObject {
public:
    QEL_RegionSaver topStrip;     ///< row above, x - 1 .. x + w
    QEL_RegionSaver bottomStrip;  ///< row below, x - 1 .. x + w
    QEL_RegionSaver leftStrip;    ///< column left, y .. y + h - 1
    QEL_RegionSaver rightStrip;   ///< column right, y .. y + h - 1
    bool focused;                 ///< true while the focus frame is drawn
    /// Rectangle on the target, set by the subclass. @{
    int x, y, w, h;
    /// @}
    CUITheme* theme;              ///< colours; not owned
    bool takesFocus = true;       ///< false: the screen never gives it the focus
    bool visible = true;          ///< false: the screen does not draw, hit or focus it
    bool grabsPointer = false;    ///< true while focused: every pointer message goes to it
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
};

// ---------------------------------------------------------------------------
// Screen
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
/// Keys. Every key press goes to the focused widget as MSG_KEY_DOWN, then as
/// MSG_CHAR. A key in confirmKeys goes as SDLK_RETURN and one in cancelKeys as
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
/// each other; when they cover half of the target or more, or need more than
/// QEL_UPDATE_RECTS rectangles, it updates the whole target instead. A widget
/// that the screen does not send a message to draws nothing on its own, so
/// this covers every pixel an event changes, provided each widget draws only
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

    /// A table of n null slots (none for n <= 0); focus 0, nothing hovered or
    /// clicked; no directional focus, extra key, gamepad or link; whole updates.
    explicit CUIScreen(int n);
    /// Frees the table; the widgets are the owner's.
    ~CUIScreen();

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
    /// Index of the widget clicked by the event last processed, or -1.
    int GetClicked() { return clicked; }
    /// True when the event last processed was Escape, a cancel key or a
    /// gamepad button acting as Escape.
    bool GetCancelled() { return cancelled; }

private:
    CUIScreen(const CUIScreen&);
    CUIScreen& operator=(const CUIScreen&);
};

// ---------------------------------------------------------------------------
// Button frame looks
// ---------------------------------------------------------------------------

const int LOOK_RESTING = 0;  ///< normal shade: normalFirst, normalMiddle, normalLast
const int LOOK_HOVERED = 1;  ///< highlight shade: hiliteFirst, hiliteMiddle, hiliteLast
const int LOOK_PRESSED = 2;  ///< highlight reversed: hiliteLast, hiliteMiddle, hiliteFirst
const int LOOK_SUNKEN = 3;   ///< normal reversed: normalLast, normalMiddle, normalFirst

/// Draws the bevel of a look on the rectangle (x, y, w, h); an unknown look draws nothing.
void QEL_DrawFrameLook(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h,
                       int look);
/// The push-button reaction shared by the buttons, on the button's own
/// rectangle: MSG_MOUSE_DOWN pressed; MSG_MOUSE_UP hovered if the release
/// point is on the button, else resting; MSG_MOUSE_ENTER pressed if p2 != 0,
/// else hovered; MSG_MOUSE_LEAVE resting. True for those four, false (and
/// nothing drawn) for any other message.
bool QEL_ButtonLookMessage(CUIObject* button, int msg, int p1, int p2, SDL_Surface* target);

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

/// Push button with a one-line caption on a translucent face. Clicks are
/// reported by the screen. Final: the base destructor is not virtual.
class CUINormalButton final : public CUIObject {
public:
    QEL_Sprite* font;     ///< caption font; not owned
    const char* caption;  ///< caption, not copied: keep it alive and unchanged
    int textX;            ///< caption offset from x
    bool centered;        ///< true: caption centred; false: 2 pixels from the left

    /// A button over (x, y, w, h) with caption drawn in font, centred or not.
    CUINormalButton(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                    const char* caption, bool centered);
    /// Stores a new caption and recomputes textX; draws nothing.
    void SetCaption(const char* caption);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

/// Push button showing one frame of a sprite, cut to its interior or at twice
/// its size. A frame number outside the sprite draws no picture.
class CUIGfxButton final : public CUIObject {
public:
    QEL_Sprite* sprite;  ///< pictures; not owned
    int frame;           ///< frame shown
    bool doubleSize;     ///< true: drawn at twice its size, not cut

    /// A button over (x, y, w, h) showing frame of sprite.
    CUIGfxButton(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* sprite, int frame,
                 bool doubleSize);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

/// Picture button that steps to the next frame of its sprite on every press
/// and on Return; the owner reads `frame`. A sprite without frames shows nothing.
class CUIMultiGfxButton final : public CUIObject {
public:
    QEL_RegionSaver frameSaver;  ///< bare interior, saved at MSG_DRAW, wipes the picture
    QEL_Sprite* sprite;          ///< pictures; not owned
    int frame;                   ///< frame shown, 0 at first
    bool doubleSize;             ///< true: drawn at twice their size, not cut

    /// A button over (x, y, w, h) showing frame 0 of sprite.
    CUIMultiGfxButton(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* sprite,
                      bool doubleSize);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

/// Sign codes of CUISignButton; any other code draws no triangle.
const int SIGN_RIGHT = 1;  ///< tip in the rightmost column
const int SIGN_UP = 2;     ///< tip in the top row
const int SIGN_LEFT = 3;   ///< tip in the leftmost column
const int SIGN_DOWN = 4;   ///< tip in the bottom row

/// Push button showing a filled triangle in hiliteFirst (the arrow buttons of
/// the integer bars).
class CUISignButton final : public CUIObject {
public:
    int sign;  ///< SIGN_* code

    /// A button over (x, y, w, h) showing the SIGN_* code sign.
    CUISignButton(int x, int y, int w, int h, CUITheme* theme, int sign);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

/// On/off switch: a 20 x 20 box, green when on and red when off, with the
/// caption to its right. A press or Return flips it; the owner reads `value`.
/// The rectangle (w, h) serves only the focus frame and the hit test.
class CUIBoolChooser final : public CUIObject {
public:
    bool value;           ///< the chosen state
    QEL_Sprite* font;     ///< caption font; not owned
    const char* caption;  ///< caption, not copied

    /// A chooser with its box at (x, y), caption drawn in font, starting at value.
    CUIBoolChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   const char* caption, bool value = false);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// Integer bars
// ---------------------------------------------------------------------------

/// An integer between two bounds with a decrement button at the start of the
/// bar and an increment button at its end; derive from one of the two twins
/// below. A press on an arrow or an arrow key steps the value once and tells
/// the derived class MSG_UPDATE; the area between the arrows belongs to the
/// derived class. Values outside [minVal, maxVal] are refused silently.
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

    /// Routes a message to the arrow buttons, Inc, Dec and SendChildMessage.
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

private:
    CUIGenericIntBar(const CUIGenericIntBar&);
    CUIGenericIntBar& operator=(const CUIGenericIntBar&);
};

/// Integer bar laid out left to right: a SIGN_LEFT button, the derived
/// class's area, a SIGN_RIGHT button; Left and Right keys step the value.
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
// Horizontal value bar
// ---------------------------------------------------------------------------

/// Slider: the track between the arrows shows the value as a translucent fill
/// growing from its left end; the fill's right edge can be dragged. The track
/// itself is not painted: what lies under it at MSG_DRAW shows through. An
/// empty range (maxVal <= minVal) or a track of no width shows no fill and
/// cannot be dragged. Never wraps.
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

    /// Draws the fill, starts, follows and ends a drag of its edge, hover look.
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* target) override;
    /// One step up, never past maxVal.
    void Inc() override;
    /// One step down, never past minVal.
    void Dec() override;
};

// ---------------------------------------------------------------------------
// Vertical scroll bar
// ---------------------------------------------------------------------------

/// Scroll bar over a window of nbVisible consecutive values of [minVal,
/// maxVal]: baseVal is the first value shown; the arrows, Up and Down, presses
/// in the track (page steps) and drags of the thumb move it. val is the
/// owner's and never changed by the bar itself. The thumb is shown only while
/// there are more than nbVisible + 1 values and the track is tall enough.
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

    /// Draws the thumb, pages, drags, hover look. MSG_UPDATE redraws the thumb
    /// (false, nothing drawn, while no thumb is shown).
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* target) override;
    /// Scrolls one value down, never past maxVal - nbVisible + 1; val untouched.
    void Inc() override;
    /// Scrolls one value up, never past minVal; val untouched.
    void Dec() override;
};

// ---------------------------------------------------------------------------
// Text edit
// ---------------------------------------------------------------------------

/// Characters a text edit holds at most (its buffer has one more for the NUL).
const int TEXT_EDIT_MAX = 255;

/// One-line text field of at most TEXT_EDIT_MAX characters: Left, Right,
/// Backspace and Delete edit, typed characters (MSG_CHAR) are inserted at the
/// insertion point, shown as an underscore while focused. When the text is
/// wider than the box its beginning is hidden; nothing is drawn outside the
/// box's interior. Control characters, DEL and bytes 128 to 255 are dropped,
/// as is any character past the limit. MSG_SET_TEXT carries its string as
/// QEL_PackPointer splits it (null: empty). The screen sends MSG_CHAR only
/// for key events whose unicode SDL filled in: call SDL_EnableUNICODE(1).
/// With homeEndClick set, Home and End also move the insertion point to the
/// start and the end, and a press on the field (MSG_MOUSE_DOWN) puts it at
/// the character boundary nearest the pointer among the characters shown: a
/// press on the right half of a character goes after it, one left of the
/// text before the first shown character, one right of it at the end.
class CUITextEdit final : public CUIObject {
public:
    char text[TEXT_EDIT_MAX + 1];  ///< the text, NUL-terminated at length
    bool readOnly;                 ///< true: typing refused, no underscore, no room kept for it
    QEL_RegionSaver textSaver;     ///< the bare interior as of MSG_DRAW, wipes the text
    QEL_Sprite* font;              ///< font of the text; not owned
    Uint8 cursor;                  ///< insertion point: characters before it
    Uint8 length;                  ///< characters in text
    bool homeEndClick;             ///< true: Home, End and presses move the insertion point

    /// Copies at most TEXT_EDIT_MAX characters of text (null: empty); the
    /// insertion point starts at the beginning; homeEndClick false.
    CUITextEdit(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font, const char* text,
                bool readOnly);

    /// Replaces the text with at most TEXT_EDIT_MAX characters of newText (null:
    /// empty); the insertion point goes to the end. Draws nothing.
    void SetText(const char* newText);
    /// The field's own buffer, NUL-terminated: it changes with every edit.
    char* GetText();

    /// Editing keys, typed characters, MSG_SET_TEXT, drawing and frame looks.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// Generic list
// ---------------------------------------------------------------------------

/// Single-selection list of equally tall rows, with its scroll bar as a strip
/// along the left edge. Up and Down move the selection (scrolling one row when
/// it leaves the window), a click on a row selects it, the strip scrolls. The
/// selected row gets a highlight frame. What a row shows is the subclass's
/// DisplayListElement. The element count is fixed by the constructor and by
/// ResetNbEl; clicks on rows that hold no element change nothing.
class CUIGenericList : public CUIObject {
public:
    CUIVertScrollBar* scrollBar;   ///< owned; val = selection, baseVal = top row
    int elHeight;                  ///< row height in pixels (at least 1)
    int nbVisibleEl;               ///< rows that fit: h / elHeight
    int scrollBarWidth;            ///< width of the scroll bar strip at the left
    QEL_RegionSaver contentSaver;  ///< the bare rows area as of MSG_DRAW, wipes the rows
    /// true: Up on the first row and Down on the last are not used, so that
    /// with directional focus they move the focus out; false (the default):
    /// the list keeps them, as before.
    bool handOverEnds = false;

    /// A list of nbEl elements (none for nbEl <= 0), the first one selected and
    /// on top. A row height below 1 counts as 1.
    CUIGenericList(int x, int y, int w, int h, CUITheme* theme, int nbEl, int elHeight,
                   int scrollBarWidth);
    /// Deletes the scroll bar.
    ~CUIGenericList();

    /// New element count: a new, undrawn scroll bar, the selection and the top
    /// row back on element 0. Draws nothing: send MSG_DRAW before anything else.
    void ResetNbEl(int nbEl);
    /// Index of the selected element; 0 for an empty list, so check it against
    /// the element count.
    int GetSelectedElement();
    /// Number of elements, as given to the constructor or ResetNbEl (0 for none).
    int GetNbEl();

    /// Keys, clicks, the strip's mouse messages, drawing and the hover frame.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;
    /// Draws element index with its top-left corner at (x, y); called only for
    /// the rows in view, with the surface clipped to the rows area.
    virtual void DisplayListElement(int index, int x, int y, SDL_Surface* s) = 0;

    CUIGenericList(const CUIGenericList&) = delete;
    CUIGenericList& operator=(const CUIGenericList&) = delete;

protected:
    /// What a list of the library shows in its rows: string i of `list`, in
    /// `font`, on row i, exactly as its DisplayListElement draws it.
    struct TextRows {
        List* list;        ///< the strings, position i on row i
        QEL_Sprite* font;  ///< font of the rows
    };
    /// Puts back the bare rows area, draws the rows in view and the highlight.
    /// The rows go through DisplayListElement, or for `text` straight from the
    /// List: its nodes walked from the first row in view, which is reached
    /// from the nearer end of the List, so the cost does not grow with the
    /// List's length at its top or at its end. Nothing of the List is kept
    /// between two draws: changes made to it in between, through its
    /// operations or on its nodes (keeping the List's invariants), are seen
    /// at the next MSG_UPDATE or MSG_DRAW.
    ///
    /// Two draws do less, with the same pixels: the one MSG_DRAW asks for
    /// right after saving the bare area does not put that area back, and the
    /// one after Up, Down or a click on a row that moved the selection
    /// without scrolling puts back and redraws only the row that lost the
    /// highlight and the row that gained it (the rows whose text reaches
    /// into them included). Strings changed in the List therefore show once
    /// the caller sends MSG_UPDATE or MSG_DRAW, as after any setter.
    void DrawRows(SDL_Surface* s, const TextRows* text = 0);
    /// SendMessage of a list of the library whose rows are `rows`: MSG_UPDATE
    /// draws them straight from the List, every other message goes to this
    /// class, and what was drawn is given as the drawnArea.
    bool SendTextRowsMessage(int msg, int p1, int p2, SDL_Surface* s, const TextRows& rows);

    /// What the next DrawRows may leave out. @{
    static const int ROWS_ALL = 0;      ///< everything, as always
    static const int ROWS_BARE = 1;     ///< the area is bare already: no restore
    static const int ROWS_CHANGED = 2;  ///< only the rows of drawnSel and the selection
    int rowsPlan = ROWS_ALL;            ///< set by SendMessage around its own MSG_UPDATE
    /// @}
    /// The top row and the selection the rows showed when last drawn; -1
    /// when unknown (never drawn, or the scroll bar replaced). @{
    int drawnBase = -1;
    int drawnSel = -1;
    /// @}
    /// True when all the latest message drew lies in rowsDrawn (the rows that
    /// lost and gained the highlight, the scroll bar and rows after a scroll
    /// by a key; w or h 0 for nothing); the library's lists pass it on as
    /// their drawnArea. @{
    bool rowsDrawnOnly = false;
    SDL_Rect rowsDrawn = SDL_Rect();
    /// @}

private:
    /// Sends itself MSG_UPDATE (through the virtual SendMessage, so that
    /// subclasses still see it) with DrawRows allowed to do only `plan`.
    void UpdateRows(SDL_Surface* s, int plan);
    /// Draws, inside rows-area rows [y0, y1) of the surface, the rows in view
    /// and the highlight, over whatever is there.
    void PaintRows(SDL_Surface* s, const TextRows* text, int y0, int y1);
    /// Notes that the message drew nothing; false, for a message not used.
    bool DrewNothing();
};

// ---------------------------------------------------------------------------
// String list
// ---------------------------------------------------------------------------

/// A list whose row i shows string i of a List of char*. Give it the strings
/// and the font before it is drawn; without them it draws no text.
class CUIStringList final : public CUIGenericList {
public:
    List* stringList;  ///< the strings, position 0 on row 0; not owned
    QEL_Sprite* font;  ///< font of the rows; not owned

    /// As CUIGenericList; no strings and no font yet.
    CUIStringList(int x, int y, int w, int h, CUITheme* theme, int nbEl, int elHeight,
                  int scrollBarWidth);

    /// Stores the font (not copied).
    void SetFont(QEL_Sprite* font);
    /// Stores the list of strings (not copied); call ResetNbEl when its count changes.
    void SetStringList(List* strings);
    /// Draws string index at (x, y); an index the list does not hold, or a
    /// null string, draws nothing.
    void DisplayListElement(int index, int x, int y, SDL_Surface* s) override;
    /// As CUIGenericList; the rows in view are drawn without a search from the
    /// head of the List per row (the same pixels as DisplayListElement gives).
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;
};

// ---------------------------------------------------------------------------
// File lister
// ---------------------------------------------------------------------------

/// Characters of the extension a file lister records.
const int FILE_LISTER_EXT_MAX = 15;

/// A list of the names in the working directory that end with an extension,
/// the entry read last from the directory first. "." and ".." are left out;
/// directories are listed like files. Empty until the first Scan.
class CUIFileLister final : public CUIGenericList {
public:
    char extension[FILE_LISTER_EXT_MAX + 1];  ///< extension of the last scan, cut to fit
    List names;                               ///< malloc'ed copies of the names, owned
    QEL_Sprite* font;                         ///< font of the rows; not owned

    /// An empty lister with rows elHeight tall beside a scroll bar
    /// scrollBarWidth wide.
    CUIFileLister(int x, int y, int w, int h, CUITheme* theme, int elHeight,
                  int scrollBarWidth, QEL_Sprite* font);
    /// Frees the names.
    ~CUIFileLister();

    /// Lists the names ending with extension (null or "": every name), the
    /// selection and top row back on the first one. A directory that cannot be
    /// read lists nothing. Matching always uses the whole extension; only the
    /// recorded copy in `extension` is cut to FILE_LISTER_EXT_MAX characters.
    /// Draws nothing.
    void Scan(const char* extension);
    /// As Scan(extension), over the folder at path (null or "": the working
    /// directory; relative paths from the working directory, which is never
    /// changed). A folder that cannot be read lists nothing.
    void Scan(const char* extension, const char* folder);
    /// Frees every name and empties the list (element count 0); the widget
    /// stays usable.
    void DeleteListContent();
    /// The selected name, owned by the lister until the next scan; null when
    /// nothing is listed.
    char* GetSelectedName();

    /// Draws names[index] at (x, y).
    void DisplayListElement(int index, int x, int y, SDL_Surface* s) override;
    /// As CUIGenericList; the rows in view are drawn without a search from the
    /// head of the names per row (the same pixels as DisplayListElement gives).
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* s) override;

private:
    /// Frees the names and deletes the nodes.
    void FreeNames();
};

// ---------------------------------------------------------------------------
// File chooser
// ---------------------------------------------------------------------------

/// Characters of the extension a file chooser records.
const int FILE_CHOOSER_EXT_MAX = 18;
/// Characters of a name a file chooser shows; longer names are cut.
const int FILE_CHOOSER_NAME_MAX = 255;

/// One-line chooser: the arrows (and Left, Right) step its value through the
/// names of the working directory that end with an extension; a read-only
/// text field between the arrows, created and owned by the chooser, shows the
/// current name, optionally without its extension. Shows an empty text while
/// nothing is listed. Empty until the first Scan.
class CUIFileChooser final : public CUIGenericHorzIntBar {
public:
    bool hideExtension;                        ///< true: name shown without its last dot and tail
    char extension[FILE_CHOOSER_EXT_MAX + 1];  ///< extension of the last scan, cut to fit
    List names;                                ///< malloc'ed copies of the names, owned
    CUITextEdit* nameWidget;                   ///< shows the name; owned

    /// A chooser over (x, y, w, h) with square arrow buttons (h wide) and the
    /// name field between them, drawn in font.
    CUIFileChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   bool hideExtension);
    /// The same with arrow buttons buttonSize wide.
    CUIFileChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   bool hideExtension, int buttonSize);
    /// Frees the names and deletes the name field.
    ~CUIFileChooser();

    /// Lists the names ending with extension (null or "": every name), the
    /// value back on the first one; with no name the value stays and the
    /// field shows an empty text. Matching always uses the whole extension;
    /// only the recorded copy in `extension` is cut to FILE_CHOOSER_EXT_MAX
    /// characters. Draws nothing.
    void Scan(const char* extension);
    /// As Scan(extension), over the folder at path (null or "": the working
    /// directory; relative paths from the working directory, which is never
    /// changed). A folder that cannot be read lists nothing.
    void Scan(const char* extension, const char* folder);
    /// Frees every name and empties the list (bounds 0 .. -1); the widget
    /// stays usable.
    void DeleteListContent();
    /// The name of the current value (whole, extension included), owned by the
    /// chooser until the next scan; null when nothing is listed.
    char* GetChosenName();

    /// Draws and updates the name field; hover messages go to it. Keys and
    /// clicks between the arrows are not used.
    bool SendChildMessage(int msg, int p1, int p2, SDL_Surface* s) override;

private:
    /// Frees the names and deletes the nodes.
    void FreeNames();
    /// Sends the current name (or an empty text) to the name field.
    void ShowName(SDL_Surface* s);
};

// The widgets for whole programs, declared in a header of their own.
#include <qel/ui_widgets.h>

#endif
