// file_tool: a one-line note editor that keeps its notes in files, picked
// with the library's two modal file dialogs.
//
//   file_tool [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel (the installed examples also come with
// a CMakeLists.txt that builds them all):
//   c++ -o file_tool file_tool.cpp $(pkg-config --cflags --libs qel)
//
// Without --assets it draws with the looks built into the library, so it
// needs no file; --assets DIR loads the same looks from the files in DIR
// (the installed share/qel, for instance).
//
// Type a note, "Save..." asks for a name (the dialog adds ".note") and
// writes the note there, "Open..." lists the .note files of the working
// directory and reads the chosen one back. The dialogs run their own event
// loop and put back the pixels they covered. With --headless it plays a
// script: a note typed and saved as shopping.note, more typed, an Open
// cancelled with Escape, then an Open of shopping.note with the mouse.
#include <qel/qel.h>

#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Around the library's use, the same in every example so that each one
// stands alone: the command line, the start of SDL with the looks built into
// the library (or those of --assets DIR), and the scripted user of
// --headless.
// ---------------------------------------------------------------------------
namespace example {

// A scripted user: the events a person would make, pushed onto SDL's queue.
// A program with an SDL_WaitEvent loop pushes the whole script before its
// loop (PushAll); the modal file dialogs then read their part of it from the
// same queue. A program that draws frames pushes, before it polls the events
// of frame n, those due by then (PushDue); At(n) says when the events added
// after it are due.
class Script {
public:
    void At(int frame) { frame_ = frame; }
    void Move(int x, int y)
    {
        SDL_Event e = Blank(SDL_MOUSEMOTION);
        e.motion.x = (Uint16)x;
        e.motion.y = (Uint16)y;
        Add(e);
    }
    void Press(int x, int y) { Add(Button(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x, y)); }
    void Release(int x, int y) { Add(Button(SDL_MOUSEBUTTONUP, SDL_RELEASED, x, y)); }
    void Click(int x, int y)
    {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // A key press; `character` is what SDL puts in the event's unicode field.
    void Key(SDLKey sym, Uint16 character = 0)
    {
        SDL_Event e = Blank(SDL_KEYDOWN);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.unicode = character;
        Add(e);
    }
    // One key press per character of the (ASCII) text.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
            Key((SDLKey)tolower((unsigned char)*c), (Uint16)(unsigned char)*c);
    }
    // Pushes every event due by `frame` not pushed yet; false, saying so,
    // when SDL's queue (128 events) is full.
    bool PushDue(int frame)
    {
        for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
            if (SDL_PushEvent(&events_[next_].event) != 0) {
                fprintf(stderr, "script: SDL's event queue is full\n");
                return false;
            }
        }
        return true;
    }
    bool PushAll() { return PushDue(INT_MAX); }

private:
    struct Due {
        int frame;
        SDL_Event event;
    };
    std::vector<Due> events_;
    size_t next_ = 0;
    int frame_ = 0;

    static SDL_Event Blank(Uint8 type)
    {
        SDL_Event e;
        memset(&e, 0, sizeof e);
        e.type = type;
        return e;
    }
    static SDL_Event Button(Uint8 type, Uint8 state, int x, int y)
    {
        SDL_Event e = Blank(type);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = state;
        e.button.x = (Uint16)x;
        e.button.y = (Uint16)y;
        return e;
    }
    void Add(const SDL_Event& e)
    {
        Due d = {frame_, e};
        events_.push_back(d);
    }
};

// The name of the video driver SDL took when it is one that draws with
// characters in the terminal (caca, aalib), where SDL 1.2 falls back when it
// reaches no display; empty for any other, and for one that SDL_VIDEODRIVER
// asked for by name.
std::string TextModeDriver()
{
    const char* asked = getenv("SDL_VIDEODRIVER");
    char name[32];
    if ((asked && *asked) || !SDL_VideoDriverName(name, sizeof name))
        return "";
    return !strcmp(name, "caca") || !strcmp(name, "aalib") ? name : "";
}

// The start and the end: the command line (`help` is the --help text), SDL's
// video with a w x h software display, the default theme with its
// background tile in the display's format, and the font. With --headless,
// `script` holds what writeScript put in it; without, it stays empty.
class Example {
public:
    bool headless = false;
    std::string assets;  // --assets DIR; empty: the looks built into the library
    SDL_Surface* display = 0;
    CUITheme theme;
    QEL_Sprite font;
    Script script;
    int status = 0;  // after a failed Start: 0 after --help, 2 for bad arguments, 1 otherwise

    // False, saying why on stderr (or after printing the help), when the
    // program cannot go on.
    bool Start(int argc, char** argv, const char* name, const char* help, int w, int h,
               void (*writeScript)(Script*))
    {
        status = 2;
        for (int i = 1; i < argc; ++i) {
            if (!strcmp(argv[i], "--headless")) {
                headless = true;
            } else if (!strcmp(argv[i], "--assets") && i + 1 < argc) {
                assets = argv[++i];
            } else if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
                fputs(help, stdout);
                status = 0;
                return false;
            } else {
                fprintf(stderr, "%s: unknown argument '%s' (see '%s --help')\n", name, argv[i],
                        name);
                return false;
            }
        }
        status = 1;
        if (headless) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);  // no window: SDL reads it at SDL_Init
            writeScript(&script);
        }
        // No display (or none but the terminal's characters): one line that
        // says so, rather than a program drawn in characters or waiting for
        // events that never come.
        std::string problem;
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            problem = SDL_GetError();
        else if (!(problem = TextModeDriver()).empty())
            problem = "SDL offers only its text-mode driver " + problem;
        else if (!(display = SDL_SetVideoMode(w, h, 32, SDL_SWSURFACE)))
            problem = SDL_GetError();
        if (!problem.empty()) {
            fprintf(stderr, "%s: no usable display (%s); run '%s --headless' to play its script "
                    "without one\n", name, problem.c_str(), name);
            return false;
        }
        SDL_WM_SetCaption(name, 0);
        if (!LoadLooks()) {
            fprintf(stderr, "%s: cannot load the theme, background or font%s%s\n", name,
                    assets.empty() ? " built into the library" : " from ", assets.c_str());
            return false;
        }
        status = 0;
        return true;
    }

    // Frees the font's frames and the background, and stops SDL. Delete the
    // widgets before: they may hold surfaces too.
    ~Example()
    {
        font.FreeFrames();
        if (theme.background)
            SDL_FreeSurface(theme.background);
        SDL_Quit();
    }

private:
    bool LoadLooks()
    {
        if (assets.empty()) {
            theme.background = QEL_LoadDefaultBackground(display->format);
            return theme.background && QEL_LoadDefaultTheme(&theme) &&
                   QEL_LoadDefaultFont(&font, display->format);
        }
        SDL_Surface* tile = SDL_LoadBMP((assets + "/background.bmp").c_str());
        theme.background = tile ? SDL_DisplayFormat(tile) : 0;
        if (tile)
            SDL_FreeSurface(tile);
        return theme.background && theme.Load((assets + "/default.theme").c_str()) &&
               font.Load((assets + "/font.spr").c_str(), display->format);
    }
};

} // namespace example

namespace {

const char kHelp[] =
    "usage: file_tool [--headless] [--assets DIR] [--help]\n"
    "\n"
    "file_tool: a one-line note editor that keeps its notes in files, picked\n"
    "with the library's two modal file dialogs.\n"
    "\n"
    "Type a note, \"Save...\" asks for a name (the dialog adds \".note\") and\n"
    "writes the note there, \"Open...\" lists the .note files of the working\n"
    "directory and reads the chosen one back. The dialogs run their own event\n"
    "loop and put back the pixels they covered. With --headless it plays a\n"
    "script: a note typed and saved as shopping.note, more typed, an Open\n"
    "cancelled with Escape, then an Open of shopping.note with the mouse.\n";

} // namespace

namespace {

const int kWidth = 320, kHeight = 240;
const int kNoteX = 10, kNoteY = 30, kNoteW = 300, kEditH = 24;
const int kButtonY = 70, kButtonW = 96, kButtonH = 28;
const int kOpenX = 10, kSaveX = 112, kQuitX = 214;
const int kStatusY = 206;
// Where the dialogs open, over the program's own widgets.
const int kDialogX = 20, kDialogY = 16, kDialogW = 280, kDialogH = 208;
// The extension of note files, without its dot.
const char kExtension[] = "note";

enum { NOTE, OPEN, SAVE, QUIT, SLOTS };

bool ReadNote(const char* path, char* text, int size);
bool WriteNote(const char* path, const char* text);
void WriteScript(example::Script* script);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "file_tool", kHelp, kWidth, kHeight, WriteScript))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);  // the note field and the save dialog's name field

    CUITextEdit* note =
        new CUITextEdit(kNoteX, kNoteY, kNoteW, kEditH, &app.theme, &app.font, "", false);
    CUINormalButton* open = new CUINormalButton(kOpenX, kButtonY, kButtonW, kButtonH, &app.theme,
                                                &app.font, "Open...", true);
    CUINormalButton* save = new CUINormalButton(kSaveX, kButtonY, kButtonW, kButtonH, &app.theme,
                                                &app.font, "Save...", true);
    CUINormalButton* quit = new CUINormalButton(kQuitX, kButtonY, kButtonW, kButtonH, &app.theme,
                                                &app.font, "Quit", true);
    // A read-only field outside the screen's table: it only shows what happened.
    CUITextEdit* status =
        new CUITextEdit(kNoteX, kStatusY, kNoteW, kEditH, &app.theme, &app.font, "", true);
    CUIScreen screen(SLOTS);
    screen.widgets[NOTE] = note;
    screen.widgets[OPEN] = open;
    screen.widgets[SAVE] = save;
    screen.widgets[QUIT] = quit;

    app.theme.DrawBackground(display, 0);
    QEL_DisplayText(display, &app.font, kNoteX, kNoteY - 18, "Note");
    screen.DrawScreen(display);
    status->SendMessage(MSG_DRAW, 0, 0, display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    app.script.PushAll();  // the headless user's events (none without --headless)

    // Buffers for the names the dialogs give back, as big as they need.
    char openName[QEL_OPEN_FILE_NAME_SIZE];
    char saveName[QEL_FILE_NAME_MAX + 1 + sizeof kExtension];  // QEL_SaveFileNameSize
    char text[TEXT_EDIT_MAX + 1];
    std::string message;
    SDL_Event event;
    bool running = true;
    while (running && SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT)
            break;
        screen.ProcessDefaultEvent(&event, display);
        message.clear();
        switch (screen.GetClicked()) {
        case OPEN:
            if (!QEL_OpenFileDialog(display, kDialogX, kDialogY, kDialogW, kDialogH, &app.theme,
                                    &app.font, "Open a note", "Open", "Cancel", openName,
                                    kExtension))
                message = "nothing opened";  // cancelled, or no note to pick
            else if (!ReadNote(openName, text, sizeof text))
                message = std::string("cannot read ") + openName;
            else {
                // SetText draws nothing: MSG_UPDATE shows the new text.
                note->SetText(text);
                note->SendMessage(MSG_UPDATE, 0, 0, display);
                message = std::string("opened ") + openName + ": " + note->GetText();
            }
            break;
        case SAVE:
            if (!QEL_SaveFileDialog(display, kDialogX, kDialogY, kDialogW, kDialogH, &app.theme,
                                    &app.font, "Save the note as", "Save", "Cancel", saveName,
                                    kExtension))
                message = "nothing saved";  // cancelled, or no name given
            else if (!WriteNote(saveName, note->GetText()))
                message = std::string("cannot write ") + saveName;
            else
                message = std::string("saved ") + saveName;
            break;
        case QUIT:
            running = false;
            break;
        default:
            break;
        }
        if (!message.empty()) {
            printf("%s\n", message.c_str());
            status->SetText(message.c_str());
            status->SendMessage(MSG_UPDATE, 0, 0, display);
            SDL_UpdateRect(display, 0, 0, 0, 0);
        }
    }
    printf("quit\n");

    delete note;
    delete open;
    delete save;
    delete quit;
    delete status;
    return 0;
}

namespace {

// Reads the first line of the file into text (size bytes), without its end
// of line.
bool ReadNote(const char* path, char* text, int size)
{
    FILE* f = fopen(path, "r");
    if (!f)
        return false;
    bool ok = fgets(text, size, f) != 0;
    fclose(f);
    if (ok)
        text[strcspn(text, "\n")] = 0;
    return ok;
}

// Writes the text as one line; false when any part of it failed.
bool WriteNote(const char* path, const char* text)
{
    FILE* f = fopen(path, "w");
    if (!f)
        return false;
    bool ok = fprintf(f, "%s\n", text) >= 0;
    return fclose(f) == 0 && ok;
}

// What the headless user does.
void WriteScript(example::Script* script)
{
    const int buttonMiddle = kButtonY + kButtonH / 2;
    script->Click(kNoteX + 20, kNoteY + kEditH / 2);
    script->Type("buy milk");
    // Save: the dialog's list is empty and has the focus; Tab to its name
    // field, type, Tab to its confirming button, Return.
    script->Click(kSaveX + kButtonW / 2, buttonMiddle);
    script->Key(SDLK_TAB);
    script->Type("shopping");
    script->Key(SDLK_TAB);
    script->Key(SDLK_RETURN);
    // More text, not saved, then an Open that Escape cancels.
    script->Click(kNoteX + 20, kNoteY + kEditH / 2);
    script->Type(" and eggs");
    script->Click(kOpenX + kButtonW / 2, buttonMiddle);
    script->Key(SDLK_ESCAPE);
    // Open again: a click on the first row of the list, one on the
    // confirming button (the left one along the dialog's bottom edge).
    script->Click(kOpenX + kButtonW / 2, buttonMiddle);
    script->Click(kDialogX + DIALOG_MARGIN + DIALOG_SCROLL_BAR_WIDTH + 40,
                  kDialogY + DIALOG_LIST_TOP + DIALOG_ROW_HEIGHT / 2);
    script->Click(kDialogX + 40, kDialogY + kDialogH - DIALOG_MARGIN - DIALOG_BUTTON_HEIGHT / 2);
    script->Click(kQuitX + kButtonW / 2, buttonMiddle);
}

} // namespace
