// The desktop side of QEL_Clipboard: the X11 CLIPBOARD selection as UTF-8.
//
// The program owns the CLIPBOARD on SDL's own window, so that a request from
// another program reaches SDL's connection and wakes a program waiting in
// SDL_WaitEvent (as an SDL_SYSWMEVENT, turned on while the CLIPBOARD is
// owned); the screen hands it to HandleEvent, which answers. Reading another
// program's text goes through a connection of the clipboard's own, with a
// window of its own, so that the answer is waited for with a deadline and
// nothing of SDL's event queue is taken or added to.
//
// libX11 is loaded at first use with dlopen("libX11.so.6"): SDL 1.2 does not
// give its programs libX11 to link, and a machine without it keeps the own
// copy alone. X11's headers give the types only (SDL_syswm.h includes them
// wherever SDL has its X11 driver).
#include "text_clipboard_x11.h"

#include <qel/ui_text.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(QEL_NO_X11_CLIPBOARD)

#include <SDL_syswm.h>

#include <dlfcn.h>
#include <limits.h>
#include <new>
#include <poll.h>
#include <stdlib.h>
#include <string.h>

#include "../util/internal.h"

namespace {

// The functions of libX11 used here, their types taken from its header
// (decltype: nothing is linked).
#define QEL_XLIB_FUNCTIONS(F)                                                          \
    F(XOpenDisplay) F(XCloseDisplay) F(XDisplayString) F(XDefaultRootWindow)           \
    F(XConnectionNumber) F(XMaxRequestSize) F(XExtendedMaxRequestSize) F(XInternAtom)  \
    F(XSetSelectionOwner) F(XGetSelectionOwner) F(XConvertSelection) F(XChangeProperty) \
    F(XGetWindowProperty) F(XDeleteProperty) F(XSendEvent) F(XCreateSimpleWindow)      \
    F(XDestroyWindow) F(XSelectInput) F(XPending) F(XNextEvent) F(XFlush) F(XSync)     \
    F(XFree) F(XSetErrorHandler)

struct Xlib {
#define QEL_XLIB_FIELD(name) decltype(&::name) name;
    QEL_XLIB_FUNCTIONS(QEL_XLIB_FIELD)
#undef QEL_XLIB_FIELD
};

// The atoms, interned once per server.
enum {
    kClipboard,
    kTargets,
    kUtf8,
    kTextPlainUtf8,
    kIncr,
    kProperty,  // where another program puts the text for us
    kAtoms
};
const char* const kAtomNames[kAtoms] = {
    "CLIPBOARD", "TARGETS", "UTF8_STRING", "text/plain;charset=utf-8", "INCR", "QEL_CLIPBOARD",
};

// What the clipboard's system pointer holds.
struct Desktop {
    void* library = nullptr;  // libX11, loaded
    Xlib x;
    Display* display = nullptr;  // SDL's connection, as last seen
    Atom atoms[kAtoms];
    Window owner = None;          // SDL's window, while it owns the CLIPBOARD
    bool turnedOnSysWm = false;   // SDL_SYSWMEVENT turned on by the clipboard
    Display* reader = nullptr;    // the connection that reads other programs' text
    Window readerWindow = None;
    char* readerName = nullptr;   // the display string reader was opened for
    char* pasted = nullptr;       // the last text read (malloc), NUL-terminated
};

// SDL's display and window when SDL runs on X11.
bool SdlOnX11(SDL_SysWMinfo* info)
{
    SDL_VERSION(&info->version);
    return SDL_GetWMInfo(info) > 0 && info->subsystem == SDL_SYSWM_X11 &&
           info->info.x11.display && info->info.x11.window != None;
}

// SDL 1.2's event thread, if any, kept off SDL's connection while in scope.
class SdlLock {
public:
    explicit SdlLock(const SDL_SysWMinfo& info) : unlock(info.info.x11.unlock_func)
    {
        if (info.info.x11.lock_func)
            info.info.x11.lock_func();
    }
    ~SdlLock()
    {
        if (unlock)
            unlock();
    }

private:
    void (*unlock)(void);
};

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The clipboard's desktop state, made (and libX11 loaded) when SDL runs on
// X11; null elsewhere or when libX11 cannot be loaded. Atoms follow SDL's
// connection, which changes when SDL's video is started anew.
Desktop* DesktopFor(QEL_Clipboard* clip, const SDL_SysWMinfo& info)
{
    Desktop* d = (Desktop*)clip->system;
    if (!d) {
        void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        d = new (std::nothrow) Desktop;
        if (!d) {
            dlclose(library);
            return nullptr;
        }
        d->library = library;
        bool complete = true;
#define QEL_XLIB_LOAD(name)                                                 \
    d->x.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    complete = complete && d->x.name;
        QEL_XLIB_FUNCTIONS(QEL_XLIB_LOAD)
#undef QEL_XLIB_LOAD
        if (!complete) {
            dlclose(library);
            delete d;
            return nullptr;
        }
        clip->system = d;
    }
    if (d->display != info.info.x11.display) {
        SdlLock lock(info);
        for (int i = 0; i < kAtoms; ++i)
            d->atoms[i] = d->x.XInternAtom(info.info.x11.display, kAtomNames[i], False);
        d->display = info.info.x11.display;
        d->owner = None;
    }
    return d;
}

void TurnOffSysWm(Desktop* d)
{
    if (d->turnedOnSysWm)
        SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
    d->turnedOnSysWm = false;
}

// Gives up the CLIPBOARD if SDL's window still owns it.
void Disown(Desktop* d, const SDL_SysWMinfo& info)
{
    if (d->owner != None && info.info.x11.display == d->display) {
        SdlLock lock(info);
        if (d->x.XGetSelectionOwner(d->display, d->atoms[kClipboard]) == d->owner)
            d->x.XSetSelectionOwner(d->display, d->atoms[kClipboard], None, CurrentTime);
        d->x.XFlush(d->display);
    }
    d->owner = None;
    TurnOffSysWm(d);
}

void CloseReader(Desktop* d)
{
    if (d->reader) {
        d->x.XDestroyWindow(d->reader, d->readerWindow);
        d->x.XCloseDisplay(d->reader);
    }
    d->reader = nullptr;
    d->readerWindow = None;
    free(d->readerName);
    d->readerName = nullptr;
}

// The reading connection to SDL's server, opened on first use.
bool OpenReader(Desktop* d, const SDL_SysWMinfo& info)
{
    const char* name;
    {
        SdlLock lock(info);
        name = d->x.XDisplayString(info.info.x11.display);
    }
    if (!name)
        return false;
    if (d->reader && strcmp(name, d->readerName) == 0)
        return true;
    CloseReader(d);
    char* copy = qel_util::CopyString(name);
    if (!copy)
        return false;
    Display* r = d->x.XOpenDisplay(copy);
    if (!r) {
        free(copy);
        return false;
    }
    d->reader = r;
    d->readerName = copy;
    d->readerWindow = d->x.XCreateSimpleWindow(r, d->x.XDefaultRootWindow(r), 0, 0, 1, 1, 0, 0, 0);
    d->x.XSelectInput(r, d->readerWindow, PropertyChangeMask);
    return true;
}

// The next event of the reader's window of this type (for PropertyNotify:
// a new value of the text's property), waiting until the deadline.
bool WaitFor(Desktop* d, int type, Uint32 deadline, XEvent* event)
{
    const int fd = d->x.XConnectionNumber(d->reader);
    for (;;) {
        while (d->x.XPending(d->reader)) {
            d->x.XNextEvent(d->reader, event);
            if (event->type != type || event->xany.window != d->readerWindow)
                continue;
            if (type == PropertyNotify && (event->xproperty.atom != d->atoms[kProperty] ||
                                           event->xproperty.state != PropertyNewValue))
                continue;
            return true;
        }
        const Uint32 now = SDL_GetTicks();
        if ((Sint32)(deadline - now) <= 0)
            return false;
        struct pollfd p;
        p.fd = fd;
        p.events = POLLIN;
        p.revents = 0;
        poll(&p, 1, (int)(deadline - now));
    }
}

// Appends the bytes of the text's property on the reader's window to
// *text (malloc, *n bytes), deleting it; its type goes to *type. False when
// memory runs out or the property cannot be read.
bool TakeProperty(Desktop* d, Atom* type, char** text, int* n)
{
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (d->x.XGetWindowProperty(d->reader, d->readerWindow, d->atoms[kProperty], 0, LONG_MAX / 4,
                                True, AnyPropertyType, type, &format, &items, &after,
                                &data) != Success)
        return false;
    bool ok = true;
    if (*type != d->atoms[kIncr] && format == 8 && items > 0) {
        char* grown = items <= (unsigned long)(INT_MAX - 1 - *n)
                          ? (char*)realloc(*text, (size_t)*n + items + 1)
                          : nullptr;
        if (grown) {
            memcpy(grown + *n, data, items);
            *n += (int)items;
            grown[*n] = 0;
            *text = grown;
        } else {
            ok = false;
        }
    }
    if (data)
        d->x.XFree(data);
    return ok;
}

// Latin-1 bytes (the STRING target) as UTF-8, in place of *text.
bool Latin1ToUtf8(char** text, int* n)
{
    char* out = (char*)malloc((size_t)*n * 2 + 1);
    if (!out)
        return false;
    int k = 0;
    for (int i = 0; i < *n; ++i)
        k += qel_utf8::Encode((unsigned char)(*text)[i], out + k);
    out[k] = 0;
    free(*text);
    *text = out;
    *n = k;
    return true;
}

// Asks the CLIPBOARD's owner for the text as target; 1 with the text in
// *text (malloc, maybe null when empty), 0 when the owner refuses the
// target, -1 when no complete answer came by the deadline.
int Convert(Desktop* d, Atom target, Uint32 deadline, char** text, int* n)
{
    *text = nullptr;
    *n = 0;
    d->x.XDeleteProperty(d->reader, d->readerWindow, d->atoms[kProperty]);
    d->x.XConvertSelection(d->reader, d->atoms[kClipboard], target, d->atoms[kProperty],
                           d->readerWindow, CurrentTime);
    d->x.XFlush(d->reader);
    XEvent event;
    do {
        if (!WaitFor(d, SelectionNotify, deadline, &event))
            return -1;
    } while (event.xselection.selection != d->atoms[kClipboard] ||
             event.xselection.target != target);
    if (event.xselection.property == None)
        return 0;
    Atom type = None;
    if (!TakeProperty(d, &type, text, n))
        return 0;
    if (type == d->atoms[kIncr]) {
        // Sent in pieces: each new value of the property is one, the empty
        // one ends it (deleting the property asks for the next).
        d->x.XFlush(d->reader);
        for (;;) {
            if (!WaitFor(d, PropertyNotify, deadline, &event)) {
                free(*text);
                *text = nullptr;
                return -1;
            }
            const int before = *n;
            if (!TakeProperty(d, &type, text, n)) {
                free(*text);
                *text = nullptr;
                return 0;
            }
            d->x.XFlush(d->reader);
            if (*n == before)
                break;
        }
    }
    if (type == XA_STRING && *n > 0 && !Latin1ToUtf8(text, n)) {
        free(*text);
        *text = nullptr;
        return 0;
    }
    return 1;
}

// The text as Latin-1 for the STRING target: what Latin-1 lacks becomes '?'.
char* Utf8ToLatin1(const char* text, int n, int* out)
{
    char* latin = (char*)malloc((size_t)n + 1);
    if (!latin)
        return nullptr;
    int k = 0;
    for (int i = 0; i < n;) {
        Uint32 cp;
        i += qel_utf8::Decode(text + i, n - i, &cp);
        latin[k++] = cp <= 0xFF ? (char)cp : '?';
    }
    latin[k] = 0;
    *out = k;
    return latin;
}

// Answers another program's request for the text (the ICCCM's conversion):
// the targets, or the text as UTF-8 or Latin-1; a refusal for anything
// else, and for a text too long for one request.
void Answer(QEL_Clipboard* clip, Desktop* d, const XSelectionRequestEvent& request)
{
    XEvent reply;
    memset(&reply, 0, sizeof reply);
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    // Clients older than the ICCCM name no property: the target serves.
    const Atom property = request.property != None ? request.property : request.target;
    const char* text = clip->text ? clip->text : "";
    const int length = clip->text ? clip->length : 0;
    long limit = d->x.XExtendedMaxRequestSize(request.display);
    if (limit <= 0)
        limit = d->x.XMaxRequestSize(request.display);
    const bool fits = (long)length / 4 < limit - 64;

    SDL_SysWMinfo info;
    if (!SdlOnX11(&info))
        memset(&info, 0, sizeof info);
    SdlLock lock(info);
    // The requestor may be gone by now: its errors are ignored, not fatal.
    XErrorHandler before = d->x.XSetErrorHandler(IgnoreXError);
    if (request.target == d->atoms[kTargets]) {
        const Atom targets[] = {d->atoms[kTargets], d->atoms[kUtf8], d->atoms[kTextPlainUtf8],
                                XA_STRING};
        d->x.XChangeProperty(request.display, request.requestor, property, XA_ATOM, 32,
                             PropModeReplace, (const unsigned char*)targets,
                             (int)(sizeof targets / sizeof targets[0]));
        reply.xselection.property = property;
    } else if ((request.target == d->atoms[kUtf8] || request.target == d->atoms[kTextPlainUtf8]) &&
               fits) {
        d->x.XChangeProperty(request.display, request.requestor, property, request.target, 8,
                             PropModeReplace, (const unsigned char*)text, length);
        reply.xselection.property = property;
    } else if (request.target == XA_STRING && fits) {
        int n = 0;
        char* latin = Utf8ToLatin1(text, length, &n);
        if (latin) {
            d->x.XChangeProperty(request.display, request.requestor, property, XA_STRING, 8,
                                 PropModeReplace, (const unsigned char*)latin, n);
            reply.xselection.property = property;
            free(latin);
        }
    }
    d->x.XSendEvent(request.display, request.requestor, False, 0, &reply);
    d->x.XSync(request.display, False);
    d->x.XSetErrorHandler(before);
}

} // namespace

namespace qel_clip {

bool Offer(QEL_Clipboard* clip)
{
    SDL_SysWMinfo info;
    const bool x11 = SdlOnX11(&info);
    Desktop* d = (Desktop*)clip->system;
    if (!clip->useSystem || !x11) {
        if (d && x11)
            Disown(d, info);
        else if (d)
            d->owner = None;  // SDL's window is gone, and the CLIPBOARD with it
        return false;
    }
    d = DesktopFor(clip, info);
    if (!d)
        return false;
    // Requests come as SDL_SYSWMEVENTs: on before the CLIPBOARD is taken.
    if (SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY) != SDL_ENABLE) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        d->turnedOnSysWm = true;
    }
    const Window window = info.info.x11.window;
    bool owned;
    {
        SdlLock lock(info);
        d->x.XSetSelectionOwner(d->display, d->atoms[kClipboard], window, CurrentTime);
        owned = d->x.XGetSelectionOwner(d->display, d->atoms[kClipboard]) == window;
    }
    d->owner = owned ? window : None;
    if (!owned)
        TurnOffSysWm(d);
    return owned;
}

bool Read(QEL_Clipboard* clip, const char** text, int* n)
{
    SDL_SysWMinfo info;
    if (!clip->useSystem || !SdlOnX11(&info))
        return false;
    Desktop* d = DesktopFor(clip, info);
    if (!d)
        return false;
    Window owner;
    {
        SdlLock lock(info);
        owner = d->x.XGetSelectionOwner(d->display, d->atoms[kClipboard]);
    }
    // Nobody, or this program's window (this clipboard or another of its own).
    if (owner == None || owner == info.info.x11.window)
        return false;
    if (!OpenReader(d, info))
        return false;
    // Late answers to an earlier call are dropped.
    XEvent stale;
    while (d->x.XPending(d->reader))
        d->x.XNextEvent(d->reader, &stale);
    const Uint32 deadline = SDL_GetTicks() + (Uint32)(clip->waitMs > 0 ? clip->waitMs : 0);
    char* got = nullptr;
    int length = 0;
    int status = Convert(d, d->atoms[kUtf8], deadline, &got, &length);
    if (status == 0)
        status = Convert(d, XA_STRING, deadline, &got, &length);
    if (status < 0)
        return false;
    free(d->pasted);
    d->pasted = got;
    *text = got ? got : "";
    *n = got ? length : 0;
    return true;
}

bool Event(QEL_Clipboard* clip, const SDL_Event* event)
{
    Desktop* d = (Desktop*)clip->system;
    if (!d || d->owner == None || event->type != SDL_SYSWMEVENT || !event->syswm.msg ||
        event->syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = event->syswm.msg->event.xevent;
    if (x.xany.display != d->display)
        return false;
    if (x.type == SelectionRequest && x.xselectionrequest.owner == d->owner &&
        x.xselectionrequest.selection == d->atoms[kClipboard]) {
        Answer(clip, d, x.xselectionrequest);
        return true;
    }
    if (x.type == SelectionClear && x.xselectionclear.window == d->owner &&
        x.xselectionclear.selection == d->atoms[kClipboard]) {
        d->owner = None;  // another program took it
        TurnOffSysWm(d);
        return true;
    }
    return false;
}

void Release(QEL_Clipboard* clip)
{
    Desktop* d = (Desktop*)clip->system;
    if (!d)
        return;
    SDL_SysWMinfo info;
    if (SdlOnX11(&info))
        Disown(d, info);
    CloseReader(d);
    free(d->pasted);
    dlclose(d->library);
    delete d;
    clip->system = nullptr;
}

} // namespace qel_clip

#else  // no X11: the own copy alone

namespace qel_clip {

bool Offer(QEL_Clipboard*)
{
    return false;
}

bool Read(QEL_Clipboard*, const char**, int*)
{
    return false;
}

bool Event(QEL_Clipboard*, const SDL_Event*)
{
    return false;
}

void Release(QEL_Clipboard*) {}

} // namespace qel_clip

#endif
