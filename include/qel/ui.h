// qel widget framework and buttons.
//
//   CUITheme ..................... shade colours, face colour, background tile
//   MSG_* ........................ message codes of the widget protocol
//   QEL_PackPoint, QEL_PointX,
//   QEL_PointY ................... a pointer position carried in one int
//   QEL_PackPointer,
//   QEL_UnpackPointer ............ a pointer carried in two ints (MSG_SET_TEXT)
//   CUIObject .................... widget base: focus frame, hit test
//   CUIScreen .................... a table of widgets fed with SDL events
//   LOOK_*, QEL_DrawFrameLook,
//   QEL_ButtonLookMessage ........ the frame looks shared by every button
//   CUINormalButton .............. caption button
//   CUIGfxButton ................. picture button
//   CUIMultiGfxButton ............ picture button stepping through its frames
//   SIGN_*, CUISignButton ........ arrow button
//   CUIBoolChooser ............... on/off box with a caption
//
// Widgets are driven only through SendMessage; setters never redraw. Widgets
// keep pointers to the theme, fonts, sprites and captions they are given and
// never copy or free them. The base destructor is not virtual: destroy every
// widget through its own class.
#ifndef QEL_UI_H
#define QEL_UI_H

#include <qel/gfx.h>
#include <qel/sprite.h>

#include <stdint.h>

// ---------------------------------------------------------------------------
// Theme
// ---------------------------------------------------------------------------

// The look shared by widgets: two three-colour shades for bevel frames, the
// translucent face colour and a background picture tiled behind dialogs.
// The theme file is 20 bytes: hiliteFirst, hiliteLast, normalFirst,
// normalLast and faceColor, each as r, g, b, a. The middles are derived.
class CUITheme {
public:
    QEL_RGBA hiliteFirst;   // highlight shade: focus frame, hovered and pressed looks
    QEL_RGBA hiliteMiddle;  // derived by RepackColor, never stored
    QEL_RGBA hiliteLast;
    QEL_RGBA normalFirst;   // normal shade: resting frames
    QEL_RGBA normalMiddle;  // derived by RepackColor, never stored
    QEL_RGBA normalLast;
    QEL_RGBA faceColor;     // widget faces; its a byte is the face's translucency
    SDL_Surface* background;  // tile of DrawBackground; the caller's, never freed here

    // Every colour starts as opaque black (0, 0, 0, 0); background null.
    CUITheme();
    ~CUITheme() {}

    // Reads a theme file into the five stored colours, then derives the
    // middles. False only when the file cannot be opened (nothing changes);
    // a colour the file does not hold in full keeps its value. `surface` is unused.
    bool Load(const char* path, SDL_Surface* surface = 0);
    // Writes the five stored colours as a theme file, then derives the
    // middles. False only when the file cannot be opened. `surface` is unused.
    bool Save(const char* path, SDL_Surface* surface = 0);
    // Recomputes the r, g, b of both middles as the rounded-down means of
    // their firsts and lasts; their a bytes are left alone. `surface` is unused.
    void RepackColor(SDL_Surface* surface = 0);
    // Tiles background over area of target (null area: the whole target), on
    // a grid anchored at the target's origin so neighbouring areas line up.
    // Draws nothing without a background or with an empty one or empty area.
    void DrawBackground(SDL_Surface* target, SDL_Rect* area);
};

// ---------------------------------------------------------------------------
// Message protocol
// ---------------------------------------------------------------------------
//
// SendMessage(msg, p1, p2, target) returns true when the widget handled the
// message (drew something, or for MSG_KEY_DOWN used the key). Positions travel
// as packed points (QEL_PackPoint). MSG_SET_TEXT carries a string pointer
// split over both ints: p1 holds its low 32 bits and p2 its high 32 bits (0 on
// a 32-bit system), so 64-bit pointers survive; senders use QEL_PackPointer
// and receivers QEL_UnpackPointer.

const int MSG_MOUSE_DOWN = 1;     // p1 packed point, p2 button state byte (1)
const int MSG_MOUSE_UP = 2;       // p1 packed point, p2 button state byte (0)
const int MSG_MOUSE_MOVE = 12;    // p1 packed point, p2 button mask
const int MSG_KEY_DOWN = 13;      // p1 SDL key symbol; true = the key was used
const int MSG_CHAR = 15;          // p1 typed character as a signed char (0 for none)
const int MSG_DRAW = 16;          // draw the whole widget
const int MSG_FOCUS = 17;         // gains the focus; p1 packed point or 0, p2 buttons or 0
const int MSG_UNFOCUS = 18;       // loses the focus; p1 packed point or 0, p2 state or 0
const int MSG_MOUSE_ENTER = 19;   // pointer came over it; p2 != 0: button held while focused
const int MSG_MOUSE_LEAVE = 20;   // pointer left it
const int MSG_UPDATE = 100;       // redraw only the part that shows the value
const int MSG_SET_TEXT = 101;     // replace the text; pointer in (p1, p2), see above

// A position in one int: x in the low 16 bits, y in the high 16 bits.
inline int QEL_PackPoint(int x, int y)
{
    return (int)(((Uint32)y << 16) | ((Uint32)x & 0xFFFFu));
}
// The x of a packed point, unsigned 0 .. 65535.
inline int QEL_PointX(int packed)
{
    return packed & 0xFFFF;
}
// The y of a packed point, sign-extended.
inline int QEL_PointY(int packed)
{
    return packed >> 16;
}

// Splits a pointer over two message parameters: p1 = low 32 bits, p2 = high 32 bits.
inline void QEL_PackPointer(const void* ptr, int* p1, int* p2)
{
    uint64_t v = (uint64_t)(uintptr_t)ptr;
    *p1 = (int)(Uint32)v;
    *p2 = (int)(Uint32)(v >> 32);
}
// Joins the two message parameters of QEL_PackPointer back into the pointer.
inline void* QEL_UnpackPointer(int p1, int p2)
{
    uint64_t v = ((uint64_t)(Uint32)p2 << 32) | (uint64_t)(Uint32)p1;
    return (void*)(uintptr_t)v;
}

// ---------------------------------------------------------------------------
// Widget base
// ---------------------------------------------------------------------------

// Base of every widget: its rectangle, theme and focus frame. The focus
// frame is a 1-pixel highlight bevel just outside the rectangle, erased by
// putting back the four strips saved at the last MSG_DRAW.
class CUIObject {
public:
    QEL_RegionSaver topStrip;     // row above, x - 1 .. x + w
    QEL_RegionSaver bottomStrip;  // row below, x - 1 .. x + w
    QEL_RegionSaver leftStrip;    // column left, y .. y + h - 1
    QEL_RegionSaver rightStrip;   // column right, y .. y + h - 1
    bool focused;                 // true while the focus frame is drawn
    int x, y, w, h;               // rectangle on the target, set by the subclass
    CUITheme* theme;              // colours; not owned

    // Empty strips, no theme, not focused; the subclass sets the rectangle.
    CUIObject();
    // Releases the strips. Not virtual: destroy widgets through their own class.
    ~CUIObject() {}

    // The widget's reaction to a message; true when it handled it.
    virtual bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) = 0;
    // Base handling: MSG_DRAW saves the strips, MSG_FOCUS draws the focus
    // frame, MSG_UNFOCUS puts the strips back (all true); false for the rest.
    bool DefaultSendMessage(int msg, int p1, int p2, SDL_Surface* target);
    // True when x < px < x + w and y < py < y + h: the left column and top
    // row are not on the widget, the right and bottom ones are.
    bool IsPtOnObject(int px, int py);
};

// ---------------------------------------------------------------------------
// Screen
// ---------------------------------------------------------------------------

// A fixed table of widgets on one surface: keeps the keyboard focus, tracks
// the pointer, turns SDL events into messages and reports clicks. It owns the
// table, not the widgets. Null slots are skipped everywhere and never focused.
class CUIScreen {
public:
    int lastOver;        // widget under the pointer after the last motion; -1 none
    int curOver;         // hit of the motion being handled
    int hitWidget;       // result of the latest GetMouseOverWidget
    int focus;           // widget with the keyboard focus
    int clicked;         // widget clicked by the last event; -1 none
    int keyWidget;       // focused widget if the last event was a key press; -1 otherwise
    bool firstDraw;      // true until the first DrawScreen
    CUIObject** widgets; // nbWidgets slots (malloc), filled by the owner, start null
    int nbWidgets;       // number of slots

    // A table of n null slots (none for n <= 0); focus 0, nothing hovered or clicked.
    explicit CUIScreen(int n);
    // Frees the table; the widgets are the owner's.
    ~CUIScreen();

    // Index of the first widget under (px, py) in table order, or -1; also
    // stored in hitWidget.
    int GetMouseOverWidget(int px, int py);
    // Sends MSG_DRAW to every widget, then MSG_FOCUS to the focused one (the
    // first widget after the first call). Does not update the display.
    void DrawScreen(SDL_Surface* target);
    // Handles one SDL event: key presses (Tab, left Shift + Tab, Return,
    // typed characters), pointer motion, button presses and releases. Updates
    // the display surface `target` with SDL_UpdateRect when pixels changed.
    void ProcessDefaultEvent(SDL_Event* event, SDL_Surface* target);
    // Index of the widget clicked by the event last processed, or -1.
    int GetClicked() { return clicked; }

private:
    CUIScreen(const CUIScreen&);
    CUIScreen& operator=(const CUIScreen&);
};

// ---------------------------------------------------------------------------
// Button frame looks
// ---------------------------------------------------------------------------

const int LOOK_RESTING = 0;  // normal shade: normalFirst, normalMiddle, normalLast
const int LOOK_HOVERED = 1;  // highlight shade: hiliteFirst, hiliteMiddle, hiliteLast
const int LOOK_PRESSED = 2;  // highlight reversed: hiliteLast, hiliteMiddle, hiliteFirst
const int LOOK_SUNKEN = 3;   // normal reversed: normalLast, normalMiddle, normalFirst

// Draws the bevel of a look on the rectangle (x, y, w, h); an unknown look draws nothing.
void QEL_DrawFrameLook(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h,
                       int look);
// The push-button reaction shared by the buttons, on the button's own
// rectangle: MSG_MOUSE_DOWN pressed; MSG_MOUSE_UP hovered if the release
// point is on the button, else resting; MSG_MOUSE_ENTER pressed if p2 != 0,
// else hovered; MSG_MOUSE_LEAVE resting. True for those four, false (and
// nothing drawn) for any other message.
bool QEL_ButtonLookMessage(CUIObject* button, int msg, int p1, int p2, SDL_Surface* target);

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------

// Push button with a one-line caption on a translucent face. Clicks are
// reported by the screen. Final: the base destructor is not virtual.
class CUINormalButton final : public CUIObject {
public:
    QEL_Sprite* font;     // caption font; not owned
    const char* caption;  // caption, not copied: keep it alive and unchanged
    int textX;            // caption offset from x
    bool centered;        // true: caption centred; false: 2 pixels from the left

    CUINormalButton(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                    const char* caption, bool centered);
    // Stores a new caption and recomputes textX; draws nothing.
    void SetCaption(const char* caption);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// Push button showing one frame of a sprite, cut to its interior or at twice
// its size. A frame number outside the sprite draws no picture.
class CUIGfxButton final : public CUIObject {
public:
    QEL_Sprite* sprite;  // pictures; not owned
    int frame;           // frame shown
    bool doubleSize;     // true: drawn at twice its size, not cut

    CUIGfxButton(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* sprite, int frame,
                 bool doubleSize);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// Picture button that steps to the next frame of its sprite on every press
// and on Return; the owner reads `frame`. A sprite without frames shows nothing.
class CUIMultiGfxButton final : public CUIObject {
public:
    QEL_RegionSaver frameSaver;  // bare interior, saved at MSG_DRAW, wipes the picture
    QEL_Sprite* sprite;          // pictures; not owned
    int frame;                   // frame shown, 0 at first
    bool doubleSize;             // true: drawn at twice their size, not cut

    CUIMultiGfxButton(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* sprite,
                      bool doubleSize);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// Sign codes of CUISignButton; any other code draws no triangle.
const int SIGN_RIGHT = 1;  // tip in the rightmost column
const int SIGN_UP = 2;     // tip in the top row
const int SIGN_LEFT = 3;   // tip in the leftmost column
const int SIGN_DOWN = 4;   // tip in the bottom row

// Push button showing a filled triangle in hiliteFirst (the arrow buttons of
// the integer bars).
class CUISignButton final : public CUIObject {
public:
    int sign;  // SIGN_* code

    CUISignButton(int x, int y, int w, int h, CUITheme* theme, int sign);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// On/off switch: a 20 x 20 box, green when on and red when off, with the
// caption to its right. A press or Return flips it; the owner reads `value`.
// The rectangle (w, h) serves only the focus frame and the hit test.
class CUIBoolChooser final : public CUIObject {
public:
    bool value;           // the chosen state
    QEL_Sprite* font;     // caption font; not owned
    const char* caption;  // caption, not copied

    CUIBoolChooser(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   const char* caption, bool value = false);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

#endif
