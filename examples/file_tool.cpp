// file_tool: a one-line note editor that keeps its notes in files, picked
// with the library's two modal file dialogs.
//
//   file_tool [--headless] [--assets DIR] [--help]
//
// Build it against an installed qel, beside example.h (the command line,
// the start of SDL and the scripted user that every example shares; the
// installed examples also come with a CMakeLists.txt that builds them all):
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

#include "example.h"

#include <stdio.h>
#include <string.h>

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
