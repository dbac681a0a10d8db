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
// Where the dialogs open, over the program's own widgets: the screen but
// for a margin.
const int kDialogX = 20, kDialogY = 16, kDialogW = kWidth - 2 * kDialogX,
          kDialogH = kHeight - 2 * kDialogY;
// The extension of note files, without its dot: a file type (the dialogs'
// fileExtension), so that only *.note files are listed and a typed name
// gets ".note".
const char kExtension[] = "note";

enum { NOTE, OPEN, SAVE, QUIT, SLOTS };

bool ReadNote(const char* path, char* text, int size);
bool WriteNote(const char* path, const char* text);
void WriteScript(example::Script* script, CUIObject* const* widgets);

} // namespace

int main(int argc, char** argv)
{
    // The display, the shipped theme and font, and with --headless the
    // script of a user.
    example::Example app;
    if (!app.Start(argc, argv, "file_tool", kHelp, kWidth, kHeight))
        return app.status;
    SDL_Surface* display = app.display;
    SDL_EnableUNICODE(1);  // the note field and the save dialog's name field

    CUILabel* label = new CUILabel(0, 0, 0, 0, &app.theme, &app.font, "Note");
    CUITextEdit* note = new CUITextEdit(0, 0, 0, 0, &app.theme, &app.font, "", false);
    CUINormalButton* open = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Open...", true);
    CUINormalButton* save = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Save...", true);
    CUINormalButton* quit = new CUINormalButton(0, 0, 0, 0, &app.theme, &app.font, "Quit", true);
    // A read-only field outside the screen's table: it only shows what happened.
    CUITextEdit* status = new CUITextEdit(0, 0, 0, 0, &app.theme, &app.font, "", true);

    // The note under its name, three equal buttons under it, the status
    // field at the bottom.
    CUILayout buttons(LAYOUT_ROW, 6);
    buttons.Add(open).Stretch(1, 0).Min(0, 28);
    buttons.Add(save).Stretch(1, 0);
    buttons.Add(quit).Stretch(1, 0);
    CUILayout page(LAYOUT_COLUMN, 4, 10);
    page.Add(label);
    page.Add(note).Min(0, 24);
    page.AddSpace(0, 8);
    page.Add(&buttons);
    page.AddSpace(0, 0).Stretch(0, 1);
    page.Add(status).Min(0, 24);
    page.Place(0, 0, kWidth, kHeight);

    CUIScreen screen(SLOTS);
    screen.widgets[NOTE] = note;
    screen.widgets[OPEN] = open;
    screen.widgets[SAVE] = save;
    screen.widgets[QUIT] = quit;
    if (app.headless)
        WriteScript(&app.script, screen.widgets);

    app.theme.DrawBackground(display, 0);
    label->SendMessage(MSG_DRAW, 0, 0, display);
    screen.DrawScreen(display);
    status->SendMessage(MSG_DRAW, 0, 0, display);
    SDL_UpdateRect(display, 0, 0, 0, 0);

    // Both dialogs take the extension as a file type; the save box starts
    // with the name of the note opened last (startName, kept in lastName).
    QEL_FileDialogOptions options;
    options.fileExtension = true;
    std::string lastName;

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
                                    kExtension, &options))
                message = "nothing opened";  // cancelled, or no note to pick
            else if (!ReadNote(openName, text, sizeof text))
                message = std::string("cannot read ") + openName;
            else {
                // SetText draws nothing: MSG_UPDATE shows the new text.
                note->SetText(text);
                note->SendMessage(MSG_UPDATE, 0, 0, display);
                message = std::string("opened ") + openName + ": " + note->GetText();
                lastName = openName;
                lastName.erase(lastName.size() - strlen(kExtension) - 1);  // ".note"
            }
            break;
        case SAVE:
            options.startName = lastName.c_str();
            if (!QEL_SaveFileDialog(display, kDialogX, kDialogY, kDialogW, kDialogH, &app.theme,
                                    &app.font, "Save the note as", "Save", "Cancel", saveName,
                                    kExtension, &options))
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

    delete label;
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
void WriteScript(example::Script* script, CUIObject* const* widgets)
{
    script->ClickOn(widgets[NOTE]);
    script->Type("buy milk");
    // Save: the dialog's list is empty and has the focus; Tab to its name
    // field, type, Tab to its confirming button, Return.
    script->ClickOn(widgets[SAVE]);
    script->Key(SDLK_TAB);
    script->Type("shopping");
    script->Key(SDLK_TAB);
    script->Key(SDLK_RETURN);
    // More text, not saved, then an Open that Escape cancels.
    script->ClickOn(widgets[NOTE]);
    script->Type(" and eggs");
    script->ClickOn(widgets[OPEN]);
    script->Key(SDLK_ESCAPE);
    // Open again: a click on the first row of the list, one on the
    // confirming button (the left one along the dialog's bottom edge).
    script->ClickOn(widgets[OPEN]);
    script->Click(kDialogX + DIALOG_MARGIN + DIALOG_SCROLL_BAR_WIDTH + 40,
                  kDialogY + DIALOG_LIST_TOP + DIALOG_ROW_HEIGHT / 2);
    script->Click(kDialogX + 40, kDialogY + kDialogH - DIALOG_MARGIN - DIALOG_BUTTON_HEIGHT / 2);
    script->ClickOn(widgets[QUIT]);
}

} // namespace
