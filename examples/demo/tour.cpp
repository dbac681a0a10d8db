// The headless tour: a thread that pushes the events of each step, waits
// until they have been handled, then records the values and a screenshot.
#include "tour.h"

#include "scratch_dir.h"

#include <SDL/SDL_thread.h>

#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>


#ifdef QEL_DEMO_HAVE_PNG
#include "png_file.h"
#endif

namespace {

// The files of the tour's directory: one name per extension the gallery
// lists, since the order in which a directory hands out names differs
// between file systems.
const char* const kTourFiles[] = {"level1.dat", "notes.txt"};
const int kTourFileCount = 2;

// How long a step may take before the tour gives up (the gallery or a
// dialog stopped reading events).
const Uint32 kStepTimeoutMs = 10000;

int TourThread(void* tour)
{
    return static_cast<HeadlessTour*>(tour)->Run();
}

bool IsDir(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates dir and its missing parents.
bool MakeDirs(const std::string& dir)
{
    for (std::string::size_type at = 1; at <= dir.size(); ++at)
        if (at == dir.size() || dir[at] == '/') {
            std::string part = dir.substr(0, at);
            if (!IsDir(part) && mkdir(part.c_str(), 0777) != 0)
                return false;
        }
    return true;
}

std::string Absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char buf[PATH_MAX];
    return std::string(getcwd(buf, sizeof buf) ? buf : ".") + "/" + path;
}

} // namespace

bool TourPrepare(std::string* shotDir, std::string* assetDir, std::string* home,
                 std::string* tourDir)
{
    if (!shotDir->empty())
        *shotDir = Absolute(*shotDir);
    *assetDir = Absolute(*assetDir);
    *home = Absolute(".");
    if (!shotDir->empty() && !MakeDirs(*shotDir)) {
        fprintf(stderr, "qel-demo: cannot make %s: %s\n", shotDir->c_str(), strerror(errno));
        return false;
    }
    return TourEnterDirectory(tourDir);
}

bool TourEnterDirectory(std::string* dir)
{
    return DemoEnterScratchDirectory("qel-demo", kTourFiles, kTourFileCount, dir);
}

void TourLeaveDirectory(const std::string& dir, const std::string& back)
{
    DemoLeaveScratchDirectory(dir, kTourFiles, kTourFileCount, back);
}

bool TourWriteScreenshot(SDL_Surface* s, const std::string& pathStem, std::string* written)
{
#ifdef QEL_DEMO_HAVE_PNG
    *written = pathStem + ".png";
    return DemoWritePng(s, written->c_str());
#else
    *written = pathStem + ".bmp";
    return SDL_SaveBMP(s, written->c_str()) == 0;
#endif
}

HeadlessTour::HeadlessTour()
    : display_(0), status_(0), context_(0), thread_(0), events_(0), step_(0), ok_(true)
{
    memset(&w_, 0, sizeof w_);
}

bool HeadlessTour::Start(SDL_Surface* display, const std::string& shotDir,
                         const TourWidgets& widgets, TourStatusFn status, void* context)
{
    display_ = display;
    shotDir_ = shotDir;
    w_ = widgets;
    status_ = status;
    context_ = context;
    const char* events = getenv("QEL_DEMO_TOUR_EVENTS");
    if (events && *events && !(events_ = fopen(events, "w"))) {
        fprintf(stderr, "qel-demo: cannot write %s: %s\n", events, strerror(errno));
        ok_ = false;
        return false;
    }
    thread_ = SDL_CreateThread(TourThread, this);
    if (!thread_)
        ok_ = false;
    return thread_ != 0;
}

bool HeadlessTour::Finish()
{
    if (thread_) {
        SDL_WaitThread(thread_, 0);
        thread_ = 0;
    }
    if (events_ && fclose(events_) != 0)
        ok_ = false;
    events_ = 0;
    return ok_;
}

// Waits until the event queue is empty: whoever reads events has taken the
// step's marker, so it has handled everything pushed before it.
bool HeadlessTour::WaitIdle()
{
    Uint32 start = SDL_GetTicks();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0) {
        if (SDL_GetTicks() - start > kStepTimeoutMs)
            return false;
        SDL_Delay(2);
    }
    return true;
}

void HeadlessTour::Step(const char* name)
{
    if (!ok_)
        return;
    ++step_;
    SDL_Event marker;
    memset(&marker, 0, sizeof marker);
    marker.type = SDL_USEREVENT;
    marker.user.code = step_;
    SDL_PushEvent(&marker);
    if (!WaitIdle()) {
        fprintf(stderr, "qel-demo: step %d (%s) did not finish\n", step_, name);
        ok_ = false;
        return;
    }
    if (events_)
        fprintf(events_, "step %02d %s\n", step_, name);
    char stem[64];
    snprintf(stem, sizeof stem, "/%02d-%s", step_, name);
    std::string file;
    if (!shotDir_.empty() && !TourWriteScreenshot(display_, shotDir_ + stem, &file)) {
        fprintf(stderr, "qel-demo: cannot write %s\n", file.c_str());
        ok_ = false;
    }
    printf("step %02d %-13s %s\n", step_, name, status_(context_).c_str());
    fflush(stdout);
}

void HeadlessTour::Move(int x, int y, Uint8 buttons)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.state = buttons;
    e.motion.x = (Uint16)x;
    e.motion.y = (Uint16)y;
    SDL_PushEvent(&e);
    if (events_)
        fprintf(events_, "move %d %d %d\n", x, y, buttons);
}

void HeadlessTour::Button(int x, int y, bool down)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = (Uint16)x;
    e.button.y = (Uint16)y;
    SDL_PushEvent(&e);
    if (events_)
        fprintf(events_, "button %d %d %d\n", x, y, down ? 1 : 0);
}

// The pointer comes over (x, y), then a press and a release there.
void HeadlessTour::Click(int x, int y)
{
    Move(x, y, 0);
    Button(x, y, true);
    Button(x, y, false);
}

void HeadlessTour::ClickOn(CUIObject* w)
{
    Click(w->x + w->w / 2, w->y + w->h / 2);
}

// A key press with the character SDL's Unicode translation would give.
void HeadlessTour::Key(SDLKey sym, Uint16 unicode)
{
    SDL_Event e;
    memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.unicode = unicode;
    SDL_PushEvent(&e);
    if (events_)
        fprintf(events_, "key %d %d\n", (int)sym, (int)unicode);
}

// End, then Backspace over the longest start name the tour leaves in a
// file dialog's name field.
void HeadlessTour::ClearField()
{
    Key(SDLK_END, 0);
    for (int i = 0; i < 12; ++i)
        Key(SDLK_BACKSPACE, '\b');
}

void HeadlessTour::Type(const char* text)
{
    for (const char* c = text; *c; ++c)
        Key((SDLKey)tolower((unsigned char)*c), (Uint16)(unsigned char)*c);
}

int HeadlessTour::Run()
{
    const SDL_Rect& d = w_.dialog;
    // Where the boxes of both dialogs put their widgets.
    const int dialogButtonY = d.y + d.h - DIALOG_MARGIN - DIALOG_BUTTON_HEIGHT / 2;
    const int dialogOkX = d.x + DIALOG_MARGIN + (d.w - 16) / 4;
    const int dialogRowX = d.x + DIALOG_MARGIN + DIALOG_SCROLL_BAR_WIDTH + 40;
    const int dialogRow0Y = d.y + DIALOG_LIST_TOP + DIALOG_ROW_HEIGHT / 2;
    const int saveEditY = d.y + d.h - DIALOG_MARGIN - DIALOG_BUTTON_HEIGHT - DIALOG_EDIT_GAP -
                          DIALOG_EDIT_HEIGHT / 2;

    Step("rest");

    // Tab once round every widget, back to the first.
    for (int i = 1; i <= w_.tabStops; ++i) {
        Key(SDLK_TAB, '\t');
        char name[16];
        snprintf(name, sizeof name, "tab-%02d", i);
        Step(name);
    }

    // Grab the fill's right edge of the value bar and drag it to the right,
    // in four moves over 4/9 of the track (80 pixels of a 180-pixel track).
    int edge = w_.bar->x + w_.bar->buttonSize + w_.bar->fillLen;
    int barY = w_.bar->y + w_.bar->h / 2;
    int reach = w_.bar->trackLen * 4 / 9;
    Move(edge, barY, 0);
    Button(edge, barY, true);
    for (int part = 1; part <= 4; ++part)
        Move(edge + reach * part / 4, barY, SDL_BUTTON(1));
    Button(edge + reach, barY, false);
    Step("drag-bar");

    // Focus the text edit with a click, clear it and type.
    ClickOn(w_.edit);
    for (int n = w_.edit->length; n > 0; --n)
        Key(SDLK_BACKSPACE, '\b');
    Type("Hello, qel!");
    Step("edit-typed");

    ClickOn(w_.hello);
    Step("click-hello");
    ClickOn(w_.weather);
    Step("weather");
    ClickOn(w_.sound);
    Step("sound-on");
    ClickOn(w_.signRight);
    Step("sign-right");

    // Pick the second row of the list, then walk down past its last visible row.
    CUIStringList* l = w_.list;
    Click(l->x + l->scrollBarWidth + 30, l->y + l->elHeight + l->elHeight / 2);
    for (int i = 0; i < l->nbVisibleEl; ++i)
        Key(SDLK_DOWN, 0);
    Step("list-down");

    CUIFileLister* f = w_.files;
    Click(f->x + f->scrollBarWidth + 30, f->y + f->elHeight / 2);
    Step("files-row");
    ClickOn(w_.chooser->incButton);
    Step("chooser-next");

    // The save dialog: focus its name field, which starts with the name of
    // the file chosen last, clear it, type, confirm.
    ClickOn(w_.saveButton);
    Step("save-dialog");
    Click(d.x + d.w / 2, saveEditY);
    ClearField();
    Type("mysave");
    Step("save-typed");
    Click(dialogOkX, dialogButtonY);
    Step("saved");

    // The open dialog: pick the first row and confirm.
    ClickOn(w_.openButton);
    Step("open-dialog");
    Click(dialogRowX, dialogRow0Y);
    Click(dialogOkX, dialogButtonY);
    Step("opened");

    // Round the three themes, back to the first.
    ClickOn(w_.themeButton);
    Step("theme-light");
    ClickOn(w_.themeButton);
    Step("theme-dark");
    ClickOn(w_.themeButton);
    Step("theme-default");

    // Keys alone, as on a handheld: the arrows move the focus where the
    // focused widget does not use them, Left Ctrl presses, Left Alt cancels.
    Key(SDLK_DOWN, 0);  // from the theme button to the weather button
    Key(SDLK_LCTRL, 0);
    Step("keys-weather");
    Key(SDLK_UP, 0);  // the theme button, Hello, Open..., Save...
    Key(SDLK_UP, 0);
    Key(SDLK_RIGHT, 0);
    Key(SDLK_RIGHT, 0);
    Key(SDLK_LCTRL, 0);
    Step("keys-save");
    Key(SDLK_RIGHT, 0);  // in the box: from the list to the name field
    ClearField();
    Type("keys");
    Key(SDLK_DOWN, 0);  // to the confirming button
    Key(SDLK_LCTRL, 0);
    Step("keys-saved");
    Key(SDLK_LCTRL, 0);  // Save... again, then cancel the box
    Key(SDLK_LALT, 0);
    Step("keys-cancel");

    RunSecondPage();

    Key(SDLK_ESCAPE, 27);
    return ok_ ? 0 : 1;
}
