/// \file
/// qel buttons and toggles: the frame looks every button shares, the caption,
/// picture and arrow buttons, the on/off chooser, the check box and the radio
/// group. They follow the protocol, screen and ownership rules of
/// <qel/ui_core.h>.
///
/// ~~~
///   [SECTION] Button frame looks
///     LOOK_*, QEL_DrawFrameLook,
///     QEL_ButtonLookMessage ........ the frame looks shared by every button
///   [SECTION] Caption button
///     CUINormalButton .............. push button with a caption
///   [SECTION] Picture buttons
///     CUIGfxButton ................. picture button
///     CUIMultiGfxButton ............ picture button stepping through its frames
///   [SECTION] Sign button
///     SIGN_*, CUISignButton ........ arrow button
///   [SECTION] On/off chooser
///     CUIBoolChooser ............... on/off box with a caption
///   [SECTION] Check box
///     CUICheckBox .................. a square with a tick when on, and a caption
///   [SECTION] Radio group
///     CUIRadioGroup ................ exclusive options in a column or a row, one slot
/// ~~~
///
/// Clicks on the push buttons are reported by the screen (CUIScreen::GetClicked);
/// the toggles keep their state in a public field the owner reads.
#ifndef QEL_UI_BUTTONS_H
#define QEL_UI_BUTTONS_H

#include <qel/ui_core.h>

// ---------------------------------------------------------------------------
// [SECTION] Button frame looks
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
// [SECTION] Caption button
// ---------------------------------------------------------------------------

/// Push button with a one-line caption on a translucent face. Clicks are
/// reported by the screen. Final: the base destructor is not virtual.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, face, resting frame, caption | true |
/// | MSG_MOUSE_DOWN | pressed frame | true |
/// | MSG_MOUSE_UP | hovered frame when released over it, else resting | true |
/// | MSG_MOUSE_ENTER | pressed frame while a button is held on it (p2 not 0), else hovered | true |
/// | MSG_MOUSE_LEAVE | resting frame | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing (so Return on the focused button is a click) | false |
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

// ---------------------------------------------------------------------------
// [SECTION] Picture buttons
// ---------------------------------------------------------------------------

/// Push button showing one frame of a sprite, cut to its interior or at twice
/// its size. A frame number outside the sprite draws no picture.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, face, resting frame, picture | true |
/// | MSG_MOUSE_DOWN, MSG_MOUSE_UP, MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | as CUINormalButton | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing | false |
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
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, face, bare interior saved, frame, picture | true |
/// | MSG_UPDATE | the bare interior back, the picture of `frame` | true |
/// | MSG_MOUSE_DOWN | next frame, pressed frame, picture | true |
/// | MSG_KEY_DOWN | Return: next frame, picture (so no click) | true for Return |
/// | MSG_MOUSE_UP, MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | as CUINormalButton | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing | false |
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

// ---------------------------------------------------------------------------
// [SECTION] Sign button
// ---------------------------------------------------------------------------

/// Sign codes of CUISignButton; any other code draws no triangle.
const int SIGN_RIGHT = 1;  ///< tip in the rightmost column
const int SIGN_UP = 2;     ///< tip in the top row
const int SIGN_LEFT = 3;   ///< tip in the leftmost column
const int SIGN_DOWN = 4;   ///< tip in the bottom row

/// Push button showing a filled triangle in hiliteFirst (the arrow buttons of
/// the integer bars).
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, face, resting frame, triangle | true |
/// | MSG_MOUSE_DOWN, MSG_MOUSE_UP, MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | as CUINormalButton | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing | false |
class CUISignButton final : public CUIObject {
public:
    int sign;  ///< SIGN_* code

    /// A button over (x, y, w, h) showing the SIGN_* code sign.
    CUISignButton(int x, int y, int w, int h, CUITheme* theme, int sign);
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// [SECTION] On/off chooser
// ---------------------------------------------------------------------------

/// On/off switch: a 20 x 20 box, green when on and red when off, with the
/// caption to its right. A press or Return flips it; the owner reads `value`.
/// The rectangle (w, h) serves only the focus frame and the hit test.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, box, its frame, caption on what lies behind | true |
/// | MSG_UPDATE | the box refilled in the colour of `value` | true |
/// | MSG_MOUSE_DOWN | flips `value`, refills the box, hovered frame | true |
/// | MSG_KEY_DOWN | Return flips `value`, refills the box (so no click) | true for Return |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | box frame hovered or resting, reversed while `value` | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing | false |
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
// [SECTION] Check box
// ---------------------------------------------------------------------------

/// A check box: a sunken square as tall as the widget (at most as wide)
/// with a tick in hiliteFirst when checked, and the caption to its right,
/// clipped to the rectangle. Return (and so the screen's confirm keys and the
/// gamepad's confirm button) or a press on it flips it; the owner reads
/// `checked`. Return is the box's own: it flips it and reports no click
/// (CUIScreen::GetClicked gives -1), while a press and release on it, as on
/// any widget, report one as well as flipping it. The pointer over it
/// highlights the square. The on/off chooser
/// CUIBoolChooser stays as it is beside it. A check box of no area (w or h
/// 0 or less) draws nothing and answers only MSG_DRAW and MSG_UPDATE.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | focus strips saved, square, tick, caption | true |
/// | MSG_UPDATE | square and tick | true |
/// | MSG_MOUSE_DOWN | flips `checked`, square and tick | true |
/// | MSG_KEY_DOWN | Return flips `checked` (so no click) | true for Return |
/// | MSG_MOUSE_ENTER, MSG_MOUSE_LEAVE | the square's frame hovered or sunken | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus frame drawn or erased | true |
/// | any other | nothing | false |
class CUICheckBox final : public CUIObject {
public:
    bool checked;         ///< the state shown
    QEL_Sprite* font;     ///< caption font; not owned
    const char* caption;  ///< caption, not copied; null: none

    /// A check box over (x, y, w, h) with caption in font, starting at checked.
    CUICheckBox(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                const char* caption, bool checked = false);

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

// ---------------------------------------------------------------------------
// [SECTION] Radio group
// ---------------------------------------------------------------------------

/// Exclusive options in one screen slot: the rectangle is cut into count
/// equal cells along the group (top to bottom for a column, left to right for
/// a row), each a round mark, filled for the chosen option, and its caption
/// clipped to the cell. The arrows along the group (Up and Down for a
/// column, Left and Right for a row) move the choice; at either end, and for
/// the arrows across it, they are not used, so that with directional focus
/// the focus leaves the group. A press on a cell chooses it. Return is not
/// used (the screen reports a click). The owner reads GetSelected. A group
/// of no area draws nothing, not even the focus ring.
///
/// The focus shows on the chosen option, not as a frame around the group: a
/// dotted ring in the theme's hiliteFirst around its caption, from the gap
/// after its mark to a pixel past the text and from a row above the line to
/// a row below it, inside the option's cell (without a caption, the cell
/// beside the mark; the whole cell when that leaves no room). A dot that
/// would not stand 3 : 1 from what lies beside it is drawn in normalLast.
/// The ring saves what it covers (underRing) and follows the choice;
/// losing the focus puts those pixels back.
///
/// | message | does | returns |
/// |---|---|---|
/// | MSG_DRAW | captions, marks (and the focus ring while focused) | true |
/// | MSG_UPDATE | marks, the focus ring moved to the choice while focused | true |
/// | MSG_KEY_DOWN | an arrow along the group moves the choice, never past an end | true when it moved |
/// | MSG_MOUSE_DOWN | chooses the option under the pointer, marks | true |
/// | MSG_FOCUS, MSG_UNFOCUS | focus ring drawn or erased | true |
/// | any other | nothing | false |
class CUIRadioGroup final : public CUIObject {
public:
    QEL_Sprite* font;              ///< caption font; not owned
    const char* const* captions;   ///< count captions, not copied (null ones show none)
    int count;                     ///< number of options (0 or less: none)
    int selected;                  ///< the chosen option, 0 .. count - 1; 0 when none
    bool column;                   ///< true: options top to bottom; false: left to right
    QEL_RegionSaver underRing;     ///< what the focus ring covers; a copy only while it is drawn

    /// A group over (x, y, w, h) of count options with the first chosen.
    CUIRadioGroup(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                  const char* const* captions, int count, bool column = true);

    /// The chosen option; -1 for a group without options.
    int GetSelected();
    /// Chooses option i when 0 <= i < count; otherwise nothing changes. Draws nothing.
    void SetSelected(int i);

    /// See the message table above.
    bool SendMessage(int msg, int p1, int p2, SDL_Surface* target) override;
};

#endif
