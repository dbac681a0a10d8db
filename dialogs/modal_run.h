// The modal frame shared by every dialog: the area under the box saved and
// painted with the theme's background, the box fed SDL events until it is
// done, then a quit request given back to the application and every pixel
// put back. Private to the library.
#ifndef QEL_DIALOGS_MODAL_RUN_H
#define QEL_DIALOGS_MODAL_RUN_H

#include <qel/dialogs.h>

namespace qel_dialogs {

// Puts an event back at the head of SDL's queue, ahead of those that came
// after it, so that the application reads them in the order they arrived.
void PutBackFirst(SDL_Event event);

// Construct it before the box, over the box's rectangle; it saves the
// pixels there and tiles the theme's background over them. Run then draws
// the box and runs the loop. Destroyed after the box, it puts a quit request
// that ended the loop back on the queue, restores the pixels and updates
// the display.
class ModalRun {
public:
    ModalRun(SDL_Surface* s, int x, int y, int w, int h, CUITheme* theme);
    ~ModalRun();

    // Draws the box, updates the display and hands it every event until it
    // finishes and done() agrees (done() reads the result, and may ask the
    // user something; false keeps the box running). A quit request ends the
    // box whatever done() gives. False, done() not called, when waiting for
    // an event fails.
    template <class Done>
    bool Run(CUISDBTemplate* box, Done done)
    {
        box->FullDraw(s_);
        SDL_UpdateRect(s_, 0, 0, 0, 0);
        SDL_Event event;
        while (SDL_WaitEvent(&event)) {
            if (!box->SendMessage(event, s_))
                continue;
            if (event.type == SDL_QUIT) {
                // The box is cancelled: done() reads that, and asks nothing.
                quit_ = true;
                quitEvent_ = event;
                done();
                return true;
            }
            if (done())
                return true;
        }
        return false;
    }

private:
    SDL_Surface* s_;
    QEL_RegionSaver saver_;
    bool quit_;
    SDL_Event quitEvent_;
    ModalRun(const ModalRun&);
    ModalRun& operator=(const ModalRun&);
};

} // namespace qel_dialogs

#endif
