#include "ForeignClipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace pelkotest
{
namespace
{

void ForeignAnswer(Display* display, const XSelectionRequestEvent& request, const char* text)
{
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    answer.property = request.property != None ? request.property : request.target;
    if (request.target == targets) {
        const Atom offered[] = {targets, utf8, XA_STRING};
        XChangeProperty(display, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), 3);
    } else if (request.target == utf8 || request.target == XA_STRING) {
        XChangeProperty(display, request.requestor, answer.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text), int(std::strlen(text)));
    } else {
        answer.property = None;
    }
    XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
    XFlush(display);
}

// The child's whole life: own the clipboard, tell the parent, answer.
void ForeignServe(const char* text, bool silent, int ready)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, clipboard) != window || write(ready, "1", 1) != 1)
        return;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear)
            return;
        if (event.type == SelectionRequest && !silent)
            ForeignAnswer(display, event.xselectionrequest, text);
    }
}

} // namespace

ForeignClipboard::ForeignClipboard(const char* text, bool silent)
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    m_child = fork();
    if (m_child == 0) {
        close(ready[0]);
        ForeignServe(text, silent, ready[1]);
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    m_owns = m_child > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
}

ForeignClipboard::~ForeignClipboard()
{
    if (m_child <= 0)
        return;
    kill(m_child, SIGTERM);
    int status = 0;
    waitpid(m_child, &status, 0);
}

} // namespace pelkotest
