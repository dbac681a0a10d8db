/// \file
/// qel standard dialogs: boxes that ask for a file name of the working
/// directory (or, browsing, of any folder), a message box, and the modal
/// functions that run them.
///
/// ~~~
///   [SECTION] Limits
///     DIALOG_* ..................... layout of the boxes (margins, rows, buttons)
///     MESSAGE_* .................... layout of the message box
///     DIALOG_MIN_* ................. the smallest boxes that hold their layout
///     QEL_FILE_NAME_MAX,
///     QEL_OPEN_FILE_NAME_SIZE,
///     QEL_SaveFileNameSize ......... how big a caller's name buffer must be
///     QEL_FILE_PATH_MAX,
///     QEL_FILE_PATH_SIZE ........... how big it must be for a browsing dialog
///     QEL_MESSAGE_BOX_BUTTONS_MAX .. most buttons of a message box
///   [SECTION] Options
///     QEL_FileDialogOptions ........ keyboard-only and gamepad use, browsing,
///                                    sorting, the overwrite question
///   [SECTION] Dialog boxes
///     CUISDBTemplate ............... abstract box: a screen of widgets, frame, title
///     CUISDBOpenFile ............... box that picks an existing entry
///     CUISDBSaveFile ............... box that types or picks a name to save under
///   [SECTION] Message box
///     QEL_MESSAGE_BOX_CANCELLED,
///     QEL_MESSAGE_BOX_FAILED,
///     QEL_MESSAGE_BOX_CENTRED ...... results, and the centred position
///     CUISDBMessage ................ box with a text and one to three buttons
///   [SECTION] Modal dialogs
///     QEL_OpenFileDialog ........... modal open dialog
///     QEL_SaveFileDialog ........... modal save dialog
///   [SECTION] Modal message box
///     QEL_MessageButtons,
///     QEL_MessageButtonCaptions .... the usual button sets
///     QEL_MessageBox ............... modal message box
/// ~~~
///
/// A box is not a widget: it owns a CUIScreen and its widgets, draws its frame
/// and title around them and turns SDL events into "finished or not". Escape
/// and a quit request (SDL_QUIT) cancel a box as its cancelling button does,
/// and so do the cancel keys and gamepad buttons acting as Escape that
/// SetOptions gives; none of them reaches the widgets, so Escape cancels even
/// while the name field or the list has the focus. Escape and the quit
/// request cancel whatever the confirm keys name: an Escape among them is
/// ignored, so a program cannot lock its user inside a box by accident.
/// A box smaller than its layout (see DIALOG_MIN_WIDTH), or one whose right
/// or bottom edge lies past INT_MAX, is refused: it draws nothing and its
/// SendMessage gives true at once, as cancelled, and the modal functions
/// give false before drawing or waiting. The modal functions build a box,
/// run their own SDL_WaitEvent loop and put back every pixel they covered.
/// Boxes list the entries of the current working directory whose names end
/// with an extension (or "." and it, see fileExtension); never "." or "..".
/// A box's texts are clipped to its rectangle, so long names, titles and
/// captions never spill over pixels the box does not cover.
///
/// With directional focus on (QEL_FileDialogOptions), the arrows that the
/// focused widget does not use move the focus by fixed links rather than by
/// the geometric rule of CUIScreen, the same for every box size:
///
/// ~~~
///   open box: list Right -> confirming button; confirming button Right ->
///             cancelling button, Left -> nothing; cancelling button Left ->
///             confirming button; either button Up -> list.
///   save box: list Right -> name field; field Up -> list, Down -> confirming
///             button; confirming button Right -> cancelling button;
///             cancelling button Left -> confirming button; either button
///             Up -> name field.
/// ~~~
/// Every other move keeps the focus (the list keeps Up and Down, the field
/// Left and Right). So the arrows, a confirm key and a cancel key alone finish
/// a box: in the open box Down to a row, Right, confirm; in the save box Down
/// to a row, confirm (the name goes into the field), Right, Down, confirm.
///
/// Browsing (QEL_FileDialogOptions::browseFolders, off by default). The list
/// then starts with a "../" row leading to the parent folder (none at "/"),
/// then the folders, each marked with a trailing '/', then the entries that
/// end with the extension; the folder listed is shown above the list, its
/// path shortened from the left with "..." when too wide, and the list moves
/// down by DIALOG_FOLDER_HEIGHT. Return or the confirm key on a folder row,
/// a double-click on it, or the confirming button while it is selected enter
/// the folder; the same on an entry confirms it in the open box (the save
/// box copies it into its field); in the save box, confirming a typed name
/// that is a folder enters it too (the field is emptied). A folder that
/// cannot be read (no permission, removed meanwhile) or whose path would
/// pass PATH_MAX is not entered: the box stays where it was. The boxes list
/// folders by path and never change the working directory. Names are shown
/// as they are, with the characters the font lacks skipped.
#ifndef QEL_DIALOGS_H
#define QEL_DIALOGS_H

#include <qel/sprite.h>
#include <qel/ui.h>
#include <qel/util.h>

#include <string.h>

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

// Layout of the file boxes, in pixels from the box's rectangle (x, y, w, h).
const int DIALOG_MARGIN = 4;             ///< left, right and bottom margin; title offset
const int DIALOG_TITLE_TOP = 4;          ///< title top, from y
const int DIALOG_LIST_TOP = 30;          ///< list top, from y
const int DIALOG_ROW_HEIGHT = 16;        ///< height of one list row
const int DIALOG_SCROLL_BAR_WIDTH = 21;  ///< width of the list's scroll bar
const int DIALOG_BUTTON_HEIGHT = 28;     ///< height of both buttons
const int DIALOG_BUTTON_GAP = 8;         ///< between the two buttons; list to buttons (open box)
const int DIALOG_EDIT_HEIGHT = 28;       ///< height of the save box's name field
const int DIALOG_EDIT_GAP = 10;          ///< list to field and field to buttons (save box)
const int DIALOG_FOLDER_HEIGHT = 16;     ///< line of the folder shown above the list, browsing
const int DIALOG_DOUBLE_CLICK_MS = 400;  ///< most time between the two clicks of a double-click

// Layout of the message box, in pixels from the box's rectangle.
const int MESSAGE_TEXT_TOP = 30;            ///< first text line's top, from y
const int MESSAGE_TEXT_MARGIN = 8;          ///< text from the left and right edges
const int MESSAGE_LINE_HEIGHT = 16;         ///< height of one text line
const int MESSAGE_TEXT_GAP = 8;             ///< last text line to the buttons
const int MESSAGE_BUTTON_MIN_WIDTH = 64;    ///< narrowest button
const int MESSAGE_BUTTON_PADDING = 16;      ///< button width beyond its widest caption
const int MESSAGE_MIN_WIDTH = 160;          ///< narrowest box, when the display allows it
/// Height of a box of one text line: the smallest one shown.
const int MESSAGE_MIN_HEIGHT = MESSAGE_TEXT_TOP + MESSAGE_LINE_HEIGHT + MESSAGE_TEXT_GAP +
                               DIALOG_BUTTON_HEIGHT + DIALOG_MARGIN;

// The smallest boxes that hold their layout.
/// Height of the smallest list a box lays out: two rows inside the list's
/// frame, which also leaves room for the scroll bar's two arrow buttons.
const int DIALOG_MIN_LIST_HEIGHT = 2 * DIALOG_ROW_HEIGHT + 2;
/// Width of the smallest box (47): the margins, the list's scroll bar and a
/// column of rows as wide as a row is high beside it.
const int DIALOG_MIN_WIDTH = 2 * DIALOG_MARGIN + DIALOG_SCROLL_BAR_WIDTH + 2 + DIALOG_ROW_HEIGHT;
/// Height of the smallest open box (104): title, smallest list, buttons.
const int DIALOG_MIN_OPEN_HEIGHT = DIALOG_LIST_TOP + DIALOG_MIN_LIST_HEIGHT + DIALOG_BUTTON_GAP +
                                   DIALOG_BUTTON_HEIGHT + DIALOG_MARGIN;
/// Height of the smallest save box (144): title, smallest list, name field, buttons.
const int DIALOG_MIN_SAVE_HEIGHT = DIALOG_LIST_TOP + DIALOG_MIN_LIST_HEIGHT + DIALOG_EDIT_GAP +
                                   DIALOG_EDIT_HEIGHT + DIALOG_EDIT_GAP + DIALOG_BUTTON_HEIGHT +
                                   DIALOG_MARGIN;

// Name buffers.
/// Longest name a box lists or returns, without the NUL: the text edit's limit,
/// which is also the longest entry name of the usual file systems. Longer
/// entries are not listed.
const int QEL_FILE_NAME_MAX = TEXT_EDIT_MAX;

/// Bytes a QEL_OpenFileDialog buffer needs: the longest name and its NUL.
const int QEL_OPEN_FILE_NAME_SIZE = QEL_FILE_NAME_MAX + 1;

/// Bytes a QEL_SaveFileDialog buffer needs for this extension: the longest
/// name, a dot, the extension and the NUL (a null extension counts as "").
inline int QEL_SaveFileNameSize(const char* extension)
{
    return QEL_FILE_NAME_MAX + 1 + (extension ? (int)strlen(extension) : 0) + 1;
}

/// Longest path a browsing dialog returns, without the NUL (the save dialog's
/// appended extension included). A longer one is refused: the dialog tells
/// the user (QEL_FileDialogOptions::tooLongText) and keeps running; nothing
/// is ever cut.
const int QEL_FILE_PATH_MAX = 1023;
/// Bytes the buffer of either dialog needs while browsing: the longest path and its NUL.
const int QEL_FILE_PATH_SIZE = QEL_FILE_PATH_MAX + 1;

/// Most buttons of a message box.
const int QEL_MESSAGE_BOX_BUTTONS_MAX = 3;

// ---------------------------------------------------------------------------
// [SECTION] Options
// ---------------------------------------------------------------------------

/// How a box is driven besides the mouse and the keys every box knows. Its
/// default value, and an all-zero one, give the behaviour of the calls
/// without options.
struct QEL_FileDialogOptions {
    bool directionalFocus;               ///< true: arrows move the focus (see above)
    SDLKey confirmKeys[QEL_EXTRA_KEYS];  ///< extra keys acting as Return; SDLK_UNKNOWN: unused
    SDLKey cancelKeys[QEL_EXTRA_KEYS];   ///< extra keys acting as Escape: they cancel the box
    QEL_GamepadMap gamepad;              ///< joystick events as keys; disabled by default
    bool editHomeEndClick;               ///< true: the save box's field takes Home, End, clicks
    /// true: folders are listed and entered (see above); the dialogs then
    /// return a path (QEL_FILE_PATH_SIZE bytes), relative to the working
    /// directory when the file lies below it, absolute otherwise.
    bool browseFolders;
    /// true: names in byte order (strcmp), folders first when browsing;
    /// false: in the order of the directory stream, as without options.
    bool sortNames;
    /// true: the save dialog asks (a message box, No focused) before it
    /// returns the name of an existing entry; No or Escape go back to the box
    /// with the name kept. A name that is a folder is refused (the box keeps
    /// running), or entered when browsing. QEL_SaveFileDialog's alone: a
    /// CUISDBSaveFile run in a program's own loop asks nothing.
    bool confirmOverwrite;
    const char* overwriteTitle;  ///< title of the question; null: "Replace file?"
    /// Text of the question, under the name in question; null: "This file
    /// already exists. Do you want to replace it?"
    const char* overwriteText;
    /// Text shown when a path would not fit QEL_FILE_PATH_MAX; null: "This
    /// path is too long."
    const char* tooLongText;
    const char* yesCaption;      ///< null: "Yes"
    const char* noCaption;       ///< null: "No"
    const char* okCaption;       ///< caption of the notices (too long, gone); null: "OK"
    /// true: while the box runs, the display updates after an event cover
    /// what the event drew (CUIScreen::partialUpdates), far cheaper where
    /// presenting costs; false: whole updates, as always. Drawing the whole
    /// box, its end and entering a folder still update the whole display.
    bool partialUpdates;
    /// Text shown when the entry confirmed in an open box is gone from its
    /// folder since it was listed; null: "This file no longer exists."
    const char* goneText;
    const char* startName;  ///< the save box's field starts with it (null: empty); not copied
    /// Browsing: the folder listed first, absolute or from the working
    /// directory; null, or one that cannot be read: the working directory.
    const char* startFolder;
    /// false: the extension is a suffix ("dat" lists a.dat, adat and dat; a
    /// name ending with it gets no dot), for one given with its dot (".dat")
    /// or a tail that is no extension ("_log"). true, for a file type: only
    /// names ending with "." and it are listed, byte for byte (b.NOTES is no
    /// .notes file), and a name gets "." and it unless it ends with both.
    /// An empty extension lists every entry and adds nothing either way.
    bool fileExtension;
    QEL_Clipboard* clipboard;  ///< the program's, for the name field (CUIScreen's); null: own

    /// No directional focus, no extra key, the gamepad disabled (with its
    /// default buttons), the field as without options, no browsing, sorting,
    /// question, start name or folder, the default texts, whole display
    /// updates, the extension as a suffix, the box's own clipboard.
    QEL_FileDialogOptions();
};

// ---------------------------------------------------------------------------
// [SECTION] Dialog boxes
// ---------------------------------------------------------------------------

/// Abstract base of the two boxes: a screen of widgets inside a rectangle,
/// with the theme and font every widget of the box uses. Destroy a box through
/// its own class (the destructor is not virtual).
class CUISDBTemplate {
public:
    CUIScreen* screen;  ///< the box's widgets; created by the derived class; owned
    /// The box's rectangle on the target surface. @{
    int x, y, w, h;
    /// @}
    CUITheme* theme;    ///< colours of the frame and every widget; not owned
    QEL_Sprite* font;   ///< font of the title and every widget; not owned
    bool sortNames;     ///< names in byte order (from SetOptions)
    /// Absolute path of the folder listed while browsing (malloc'ed, no
    /// trailing '/' but for "/"); null when not browsing.
    char* folder;
    char* start;        ///< the working directory as browsing began (malloc'ed); null when not browsing
    char* scanExtension;  ///< copy of the extension of the last ScanDir (malloc'ed), for rescans
    bool fileExtension;   ///< the extension as a file extension (from SetOptions)
    Uint32 lastClickTime; ///< time of the last click on a row (SDL_GetTicks)
    int lastClickRow;     ///< row of that click; -1 after a double-click or none

    /// Stores the rectangle, theme and font; the screen is the derived class's.
    CUISDBTemplate(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font);

    /// Copies directional focus, the extra keys and the gamepad map into the
    /// box's screen (null: the defaults). A cancel key, and a gamepad button
    /// acting as Escape, then end the box as Escape does. With browseFolders
    /// the box lists the folders of the working directory (or startFolder)
    /// too, from which it can go anywhere (browsing stays off when the working
    /// directory's path cannot be read); sortNames sorts the rows and
    /// fileExtension says how names match. Call it before ScanDir.
    void SetOptions(const QEL_FileDialogOptions* options);
    /// The folder listed while browsing (absolute), null otherwise.
    const char* GetFolder() { return folder; }
    /// Writes the path of entry `name` of the listed folder into out, as the
    /// modal dialogs return it: name itself when not browsing or in the
    /// working directory, relative to the working directory below it,
    /// absolute elsewhere; a name holding '/' is taken from the listed
    /// folder (or as it stands when it starts with '/'), "." and ".."
    /// steps resolved by their names. False, out untouched, when the path
    /// needs more than size bytes.
    bool MakePath(const char* name, char* out, int size);

    /// Draws the whole box: frame, title and widgets (no background).
    virtual void FullDraw(SDL_Surface* s) = 0;
    /// Handles one SDL event; true when the user confirmed or cancelled.
    virtual bool SendMessage(SDL_Event event, SDL_Surface* s) = 0;

protected:
    /// Only the boxes themselves are destroyed, each through its own class;
    /// frees the folder paths and the extension copy.
    ~CUISDBTemplate();

    /// FullDraw of a box that fits(x, y, w, h) may refuse (the box's own
    /// static Fits): frame, title and widgets, nothing for a refused box.
    void DrawIfFits(bool (*fits)(int, int, int, int), const char* title, SDL_Surface* s);
    /// The opening of such a box's SendMessage: hands the event to the
    /// widgets and gives the slot clicked (-1 none), or -2 for Escape, a
    /// cancel key, a gamepad button acting as Escape or a quit request (not
    /// handed on); a refused box gives -2 for every event: too small, cancelled.
    int HandleIfFits(bool (*fits)(int, int, int, int), SDL_Event* event, SDL_Surface* s);

private:
    CUISDBTemplate(const CUISDBTemplate&);
    CUISDBTemplate& operator=(const CUISDBTemplate&);
};

/// Box that picks an existing entry: a list of the matching names above a
/// confirming and a cancelling button. Slots: 0 list, 1 confirm, 2 cancel.
/// SendMessage takes SDL events; "Return" stands for the confirm keys too,
/// "Escape" for the cancel keys and the gamepad's Escape, and a click is a
/// release over the widget that the press focused.
///
/// | event | does | returns |
/// |---|---|---|
/// | any, on a box that does not fit | nothing: the box is refused | true, selected -1 |
/// | Escape, SDL_QUIT | cancels; no widget sees it | true, selected -1 |
/// | click or Return on the confirming button | confirms the list's selection | true, selected set |
/// | the same, or (browsing) Return or a double-click on an entry, when the entry is gone from its folder | tells the user, lists the folder again (see below) | false |
/// | click or Return on the cancelling button | cancels | true, selected -1 |
/// | click on a row, Up, Down in the list | selects the row | false |
/// | browsing: Return or a double-click on a folder row | enters the folder, draws the box again | false |
/// | browsing: the confirming button with a folder row selected | the same | false |
/// | browsing: Return, the confirm key or a double-click on an entry | confirms it | true, selected set |
/// | any other | handed to the box's screen | false |
///
/// An entry is confirmed only if it still exists (lstat finds it): one
/// removed since its folder was listed is never confirmed. SendMessage then
/// shows a notice over `s` (goneText, with the box's title and okCaption),
/// run as QEL_MessageBox runs it, with the box's keys and gamepad, every
/// pixel it covered put back; then it reads the folder again (one removed
/// with the entry shows as empty, its "../" row leading back), repaints the
/// box's area with the theme's background and draws the box again with the
/// focus on the list. The box keeps running, in QEL_OpenFileDialog and in a
/// program's own loop alike.
class CUISDBOpenFile final : public CUISDBTemplate {
public:
    const char* title;          ///< title text; the caller's, not copied
    const char* okCaption;      ///< confirming button's caption; not copied
    const char* cancelCaption;  ///< cancelling button's caption; not copied
    List* names;                ///< malloc'ed copies of the listed names; owned
    int selected;               ///< index in names of the confirmed entry; -1 none
    /// Text and caption of the notice that a confirmed entry is gone, from
    /// SetOptions (goneText, okCaption); not copied; null: the defaults. @{
    const char* goneText;
    const char* noticeCaption;
    /// @}

    /// Builds the screen with both buttons; the list comes with ScanDir.
    CUISDBOpenFile(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   const char* title, const char* okCaption, const char* cancelCaption);
    /// True when an open box at (x, y, w, h) holds its layout: at least
    /// DIALOG_MIN_WIDTH x DIALOG_MIN_OPEN_HEIGHT, its right and bottom edges
    /// within int. Any other box is refused.
    static bool Fits(int x, int y, int w, int h);
    /// Frees every name, destroys every widget and the screen.
    ~CUISDBOpenFile();

    /// As CUISDBTemplate::SetOptions, and the texts of the gone-entry notice.
    void SetOptions(const QEL_FileDialogOptions* options);
    /// Lists the working directory's entries ending with extension (null: all)
    /// and creates the list widget; row 0 is the entry read last (with
    /// browsing or sorting, the rows described above). Call it before
    /// FullDraw; a later call rescans and replaces the list (then draw the
    /// box again).
    void ScanDir(const char* extension);
    /// Frame, title, the folder when browsing, and widgets; the list gets
    /// the focus on the first draw. Nothing for a box that does not fit.
    void FullDraw(SDL_Surface* s) override;
    /// Handles one SDL event; see the event table above. Entering a folder,
    /// and listing it again after a gone entry, repaint the box's area with
    /// the theme's background first.
    bool SendMessage(SDL_Event event, SDL_Surface* s) override;
    /// The confirmed name, owned by the box; null after a cancel or when the
    /// selection names no entry (an empty list). Browsing, the entry's name
    /// in GetFolder(): MakePath gives its path.
    char* GetFileName();
};

/// Box that types a name to save under, or picks one from the list: the list,
/// a name field, a confirming and a cancelling button. Slots: 0 list, 1 name
/// field, 2 confirm, 3 cancel. A click (or Return) on the list copies the
/// selected name into the field. Return, Escape and a click stand for what
/// they do for CUISDBOpenFile.
///
/// | event | does | returns |
/// |---|---|---|
/// | any, on a box that does not fit | nothing: the box is refused | true, state false |
/// | Escape, SDL_QUIT | cancels, the field's text kept; no widget sees it | true, state false |
/// | click or Return on the confirming button | confirms the field's text | true, state true |
/// | click or Return on the cancelling button | cancels | true, state false |
/// | click or Return on a row of the list | copies its name into the field, updates the box's area | false |
/// | browsing: Return or a double-click on a folder row | enters the folder, never copied | false |
/// | browsing: confirming a typed name that is a folder | enters it, the field emptied | false |
/// | any other (typing, Up, Down) | handed to the box's screen | false |
///
/// Entering a folder, by a row (Return or a double-click on it) or by a
/// typed name confirmed, puts the focus on the list, the field empty: the next key goes to the list, and a name is typed after a
/// click on the field (or Tab). The box itself asks nothing before ending:
/// confirmOverwrite and the too-long notice are QEL_SaveFileDialog's, so a
/// box run in a program's own loop ends on its confirming button with any
/// name, an existing one too, whatever SetOptions was given; such a program
/// asks itself (MakePath, then QEL_MessageBox) if it wants to.
class CUISDBSaveFile final : public CUISDBTemplate {
public:
    const char* title;          ///< title text; the caller's, not copied
    const char* okCaption;      ///< confirming button's caption; not copied
    const char* cancelCaption;  ///< cancelling button's caption; not copied
    bool state;                 ///< true: ended by the confirming button; valid once finished
    List* names;                ///< malloc'ed copies of the listed names; owned

    /// Builds the screen with the empty name field and both buttons; the list
    /// comes with ScanDir.
    CUISDBSaveFile(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                   const char* title, const char* okCaption, const char* cancelCaption);
    /// As CUISDBOpenFile::Fits, at least DIALOG_MIN_WIDTH x DIALOG_MIN_SAVE_HEIGHT.
    static bool Fits(int x, int y, int w, int h);
    /// Frees every name, destroys every widget and the screen.
    ~CUISDBSaveFile();

    /// As CUISDBTemplate::SetOptions, and the name field's homeEndClick and startName.
    void SetOptions(const QEL_FileDialogOptions* options);
    /// As CUISDBOpenFile::ScanDir.
    void ScanDir(const char* extension);
    /// Frame, title and widgets; the list gets the focus on the first draw.
    /// Nothing for a box that does not fit.
    void FullDraw(SDL_Surface* s) override;
    /// Handles one SDL event; see the event table above.
    bool SendMessage(SDL_Event event, SDL_Surface* s) override;
    /// The field's text, owned by the field; never null, "" when empty.
    char* GetFileName();
    /// How the box ended: true for the confirming button. Read it only after
    /// SendMessage gave true.
    bool GetState() { return state; }
};

// ---------------------------------------------------------------------------
// [SECTION] Message box
// ---------------------------------------------------------------------------

/// What QEL_MessageBox gives when Escape, a cancel key, a gamepad button
/// acting as Escape or a quit request ended it.
const int QEL_MESSAGE_BOX_CANCELLED = -1;
/// What QEL_MessageBox gives when it could not run: a null surface, theme,
/// font or caption, a button count outside 1 .. QEL_MESSAGE_BOX_BUTTONS_MAX,
/// a display smaller than the smallest box, or a failed wait for an event.
const int QEL_MESSAGE_BOX_FAILED = -2;
/// As x or y of QEL_MessageBox: centre the box on the display along that axis.
const int QEL_MESSAGE_BOX_CENTRED = -32768;

/// Box with a title, a text of several lines and one to three buttons in a
/// row along the bottom, equally wide and centred; slot i is button i, left
/// to right. The text is wrapped to the box (QEL_WrapText, '\n' honoured);
/// lines that do not fit its height are left out, and the last line shown
/// then ends with "..." as the mark of the cut. The arrows always move the
/// focus between the buttons.
///
/// | event | does | returns |
/// |---|---|---|
/// | Escape, even named as a confirm key | cancels | true, chosen QEL_MESSAGE_BOX_CANCELLED |
/// | SDL_QUIT, a cancel key, the gamepad's Escape | cancels | true, chosen QEL_MESSAGE_BOX_CANCELLED |
/// | click or Return (a confirm key) on button i | chooses it | true, chosen i |
/// | any other (the arrows move the focus) | handed to the box's screen | false |
class CUISDBMessage final : public CUISDBTemplate {
public:
    const char* title;    ///< title text; the caller's, not copied
    const char* text;     ///< the message; the caller's, not copied
    /// Captions of the buttons, left to right; the caller's, not copied.
    const char* captions[QEL_MESSAGE_BOX_BUTTONS_MAX];
    int nbButtons;        ///< buttons shown, 1 .. QEL_MESSAGE_BOX_BUTTONS_MAX
    int defaultButton;    ///< button with the focus at first
    int chosen;           ///< button that ended the box, or QEL_MESSAGE_BOX_CANCELLED
    QEL_TextLine* lines;  ///< the wrapped lines shown (malloc'ed)
    int nbLines;          ///< lines shown: those that fit the box
    bool cut;             ///< true: the text had more lines than shown

    /// Builds the buttons (a count outside 1 .. QEL_MESSAGE_BOX_BUTTONS_MAX
    /// counts as the nearest bound; null captions as "") and wraps the text
    /// (null: "") to w; defaultButton outside the buttons counts as 0. Any
    /// rectangle is taken: the layout is worked out in 64 bits and kept
    /// within int, so nothing overflows; a box lying well off the surface
    /// draws nothing on it.
    CUISDBMessage(int x, int y, int w, int h, CUITheme* theme, QEL_Sprite* font,
                  const char* title, const char* text, const char* const* captions,
                  int nbButtons, int defaultButton);
    /// Destroys the buttons and the screen, frees the lines.
    ~CUISDBMessage();

    /// As CUISDBTemplate::SetOptions for the keys and the gamepad; the arrows
    /// move the focus between the buttons whatever directionalFocus says,
    /// and the browsing and sorting fields do not apply.
    void SetOptions(const QEL_FileDialogOptions* options);

    /// Width and height a box needs for this title, text and these buttons
    /// on a display of maxW x maxH pixels: as wide as its widest line, but no
    /// wider than three quarters of maxW unless the buttons need it, nor than
    /// maxW; as tall as its lines, but no taller than maxH. False when even a
    /// box of one line and the buttons does not fit maxW x maxH (a zero or
    /// negative size among others). Any int size is taken: three quarters of
    /// maxW is worked out in 64 bits, so a display of INT_MAX pixels sizes
    /// the box as any display wider than the text does.
    static bool Measure(QEL_Sprite* font, const char* title, const char* text,
                        const char* const* captions, int nbButtons, int maxW, int maxH, int* w,
                        int* h);

    /// Frame, title, text and buttons; the default button has the focus.
    void FullDraw(SDL_Surface* s) override;
    /// Handles one SDL event; see the event table above.
    bool SendMessage(SDL_Event event, SDL_Surface* s) override;
};

// ---------------------------------------------------------------------------
// [SECTION] Modal dialogs
// ---------------------------------------------------------------------------
//
/// \name Modal dialogs
/// Both run their own SDL_WaitEvent loop over `surface` (the display) until
/// the user presses one of the buttons or Escape, or a quit request arrives,
/// consuming every event meanwhile, then put back the pixels of (x, y, w, h)
/// and update the display. Escape (and, with options, a cancel key or a
/// gamepad button acting as Escape) and SDL_QUIT end a dialog as its
/// cancelling button does; the quit request is then put back at the head of the queue,
/// so the application's own loop still sees it. Events queued after the one
/// that ended a dialog are left for the application. theme->background is
/// tiled behind the box; `extension` is given without its dot (null: "").
/// A surface, theme or font that is null, or a box that does not fit
/// (CUISDBOpenFile::Fits, CUISDBSaveFile::Fits: a zero or negative width or
/// height among others), gives false at once: nothing is drawn, no event is
/// read and fileName is untouched. Only the part of the box on the surface
/// is drawn, and every pixel outside the box's rectangle stays as it was.
/// While browsing, the folder's line takes DIALOG_FOLDER_HEIGHT of the list's
/// height. With browsing on, fileName receives a path and needs
/// QEL_FILE_PATH_SIZE bytes.
/// @{

/// Asks for an existing entry. True with the name in fileName, which needs
/// QEL_OPEN_FILE_NAME_SIZE bytes. An entry gone from its folder when it is
/// confirmed is never returned: the dialog tells the user (goneText), lists
/// the folder again and keeps running (see CUISDBOpenFile). False after a cancel or with nothing to
/// confirm, fileName then ""; false with fileName untouched when waiting for
/// an event fails.
bool QEL_OpenFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension);
/// The same, driven as options says (null: as the call above).
bool QEL_OpenFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension,
                        const QEL_FileDialogOptions* options);

/// Asks for a name to save under. True with the typed or picked name in
/// fileName, followed by "." and extension unless it already ends with the
/// extension (with fileExtension, with "." and it); fileName needs
/// QEL_SaveFileNameSize(extension) bytes. False
/// with fileName "" when an empty name is confirmed; false with fileName
/// untouched after a cancel or when waiting for an event fails.
bool QEL_SaveFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension);
/// The same, driven as options says (null: as the call above).
bool QEL_SaveFileDialog(SDL_Surface* surface, int x, int y, int w, int h, CUITheme* theme,
                        QEL_Sprite* font, const char* title, const char* okCaption,
                        const char* cancelCaption, char* fileName, const char* extension,
                        const QEL_FileDialogOptions* options);

/// @}

// ---------------------------------------------------------------------------
// [SECTION] Modal message box
// ---------------------------------------------------------------------------

/// The usual sets of message box buttons.
enum QEL_MessageButtons {
    QEL_BUTTONS_OK,             ///< "OK"
    QEL_BUTTONS_OK_CANCEL,      ///< "OK", "Cancel"
    QEL_BUTTONS_YES_NO,         ///< "Yes", "No"
    QEL_BUTTONS_YES_NO_CANCEL   ///< "Yes", "No", "Cancel"
};

/// Fills captions with the set's captions, left to right, and gives their
/// count; an unknown set gives 0 and leaves captions alone.
int QEL_MessageButtonCaptions(QEL_MessageButtons set,
                              const char* captions[QEL_MESSAGE_BOX_BUTTONS_MAX]);

/// Shows a message box and waits for the user's answer, as the file dialogs
/// do: its own SDL_WaitEvent loop, the theme's background tiled behind the
/// box, every pixel it covered put back and the display updated afterwards,
/// a quit request put back at the head of the queue. The box is sized to
/// its text (CUISDBMessage::Measure) within the display, placed with its
/// top-left corner at (x, y), or centred along an axis given as
/// QEL_MESSAGE_BOX_CENTRED, and moved back inside the display where it
/// would pass an edge. options works as for the file dialogs (null: the
/// defaults): the confirm keys act as Return, the cancel keys and the
/// gamepad's Escape cancel; the arrows move between the buttons whatever
/// directionalFocus says. Gives the index of the chosen button,
/// QEL_MESSAGE_BOX_CANCELLED, or QEL_MESSAGE_BOX_FAILED with nothing drawn.
int QEL_MessageBox(SDL_Surface* surface, int x, int y, CUITheme* theme, QEL_Sprite* font,
                   const char* title, const char* text, const char* const* captions,
                   int nbButtons, int defaultButton, const QEL_FileDialogOptions* options);
/// The same, centred, with one of the usual button sets.
int QEL_MessageBox(SDL_Surface* surface, CUITheme* theme, QEL_Sprite* font, const char* title,
                   const char* text, QEL_MessageButtons buttons, int defaultButton,
                   const QEL_FileDialogOptions* options = 0);

#endif
