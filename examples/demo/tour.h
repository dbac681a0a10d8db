// The demo's headless tour: with no display the gallery runs on SDL's dummy
// video driver and a second thread plays a script of pushed events, as a
// user would (Tab through the widgets, a drag, typing, both file dialogs,
// then arrows and the extra confirm and cancel keys alone, then every widget
// of the second page with keys and a few clicks), and writes a screenshot
// after each step.
//
// Steps are synchronised through the event queue: after its events a step
// pushes a marker event (SDL_USEREVENT), and once the queue is empty again
// the gallery, or the file dialog that runs its own loop, has handled every
// event before the marker and waits for the next one. Only then does the
// tour read the values and take the screenshot, so every run gives the same
// pictures.
//
// With QEL_DEMO_TOUR_EVENTS naming a file, the tour also writes there every
// event it pushes and every step, one a line ("key SYM UNICODE", "move X Y
// BUTTONS", "button X Y 1|0", "step NN NAME"): the web test
// (tests/web/) plays that script with a browser's real keys and clicks.
#ifndef QEL_DEMO_TOUR_H
#define QEL_DEMO_TOUR_H

#include <qel/dialogs.h>
#include <qel/ui.h>

#include <stdio.h>

#include <string>

class DemoSecondPage;

// The gallery's widgets the tour clicks, types into or drags.
struct TourWidgets {
    CUIObject* hello;
    CUIObject* openButton;
    CUIObject* saveButton;
    CUIObject* themeButton;
    CUIObject* sound;
    CUIObject* weather;
    CUIObject* signRight;
    CUIHorzValueBar* bar;
    CUITextEdit* edit;
    CUIStringList* list;
    CUIFileLister* files;
    CUIFileChooser* chooser;
    SDL_Rect dialog;  // rectangle of both file dialogs
    int tabStops;     // widgets in the screen: Tab presses for a full round
    DemoSecondPage* second;  // the second page (examples/demo/page2.h)
};

// The status line of the gallery, read after each step.
typedef std::string (*TourStatusFn)(void* context);

// Prepares a headless run: makes shotDir (when one is given) and assetDir
// absolute, creates shotDir and its parents, keeps the current directory in *home, then enters
// a fresh temporary directory (TourEnterDirectory) named in *tourDir. False,
// with a message on stderr, when any of it fails.
bool TourPrepare(std::string* shotDir, std::string* assetDir, std::string* home,
                 std::string* tourDir);
// Creates a fresh temporary directory holding the files the tour expects
// (one .dat file, so every listing has a known order), and makes it the
// current directory. False, with a message on stderr, when that fails.
bool TourEnterDirectory(std::string* dir);
// Goes back to `back` and removes the tour's directory and its files.
void TourLeaveDirectory(const std::string& dir, const std::string& back);

// Writes the surface to pathStem + ".png" (PNG support built in) or ".bmp";
// the name written goes to *written. False when the file cannot be written.
bool TourWriteScreenshot(SDL_Surface* s, const std::string& pathStem, std::string* written);

// The tour thread. Start it after the gallery is drawn and before its event
// loop; the script ends with Escape, which ends the loop; then call Finish.
class HeadlessTour {
public:
    HeadlessTour();
    // Starts the script; screenshots go to shotDir (none when it is empty). False when the thread
    // cannot be started.
    bool Start(SDL_Surface* display, const std::string& shotDir, const TourWidgets& widgets,
               TourStatusFn status, void* context);
    // Waits for the thread; true when every step ran and every screenshot
    // was written.
    bool Finish();

    // Used by the thread.
    int Run();

private:
    // The steps on the second page, which end back on the first.
    void RunSecondPage();
    void Step(const char* name);
    bool WaitIdle();
    void Click(int x, int y);
    void ClickOn(CUIObject* w);
    void Move(int x, int y, Uint8 buttons);
    void Button(int x, int y, bool down);
    void Key(SDLKey sym, Uint16 unicode);
    void Type(const char* text);
    void ClearField();

    SDL_Surface* display_;
    std::string shotDir_;
    TourWidgets w_;
    TourStatusFn status_;
    void* context_;
    SDL_Thread* thread_;
    FILE* events_;  // the script written for the web test, or null
    int step_;
    bool ok_;
};

#endif
