// Another program that has copied a text: it owns an X selection (the
// clipboard, or the primary selection that a middle click pastes) and hands
// the text to whoever asks, until another owner takes the selection, its
// standard input ends (the test that started it is gone) or a few minutes
// went by. "ready" on standard output tells that it owns the selection.
// A program that is slow or hangs is played with --answer-after MS (each
// answer waits so long) and --never-answer (it keeps the selection and
// answers nothing); a program stopped by a signal is played by stopping
// this one. With --drop-on it drags its text as a list of files (the drag
// protocol's selection, XdndSelection) onto the top window of that id at
// the point of the screen, and drops it there.
//
//   selection-owner [--answer-after MS|--never-answer] [--drop-on WINDOW X Y]
//                   CLIPBOARD|PRIMARY|XdndSelection text
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace
{

struct Atoms {
    Atom targets, utf8, text, plain, plainUtf8, timestamp;
    explicit Atoms(Display* display)
        : targets(XInternAtom(display, "TARGETS", False)), utf8(XInternAtom(display, "UTF8_STRING", False)),
          text(XInternAtom(display, "TEXT", False)), plain(XInternAtom(display, "text/plain", False)),
          plainUtf8(XInternAtom(display, "text/plain;charset=utf-8", False)),
          timestamp(XInternAtom(display, "TIMESTAMP", False))
    {
    }
    bool IsText(Atom target) const
    {
        return target == utf8 || target == XA_STRING || target == text || target == plain ||
               target == plainUtf8;
    }
};

// A time of the server's clock, which the selection's owner must name.
Time ServerTime(Display* display, Window window)
{
    XSelectInput(display, window, PropertyChangeMask);
    const unsigned char none = 0;
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeAppend, &none, 0);
    XEvent event;
    XWindowEvent(display, window, PropertyChangeMask, &event);
    return event.xproperty.time;
}

void Answer(Display* display, const XSelectionRequestEvent& request, const Atoms& atoms,
            const std::string& text, Time owned, bool dragged)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    // An old client names no property: the target is the property then.
    reply.property = request.property == None ? request.target : request.property;
    if (request.target == atoms.targets) {
        const Atom offered[] = {atoms.targets, atoms.timestamp, atoms.utf8,     XA_STRING,
                                atoms.text,    atoms.plain,     atoms.plainUtf8};
        XChangeProperty(display, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(offered), int(std::size(offered)));
    } else if (request.target == atoms.timestamp) {
        const long time = long(owned);
        XChangeProperty(display, request.requestor, reply.property, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&time), 1);
    } else if (atoms.IsText(request.target) || dragged) {
        const Atom type =
            request.target == XA_STRING || request.target == atoms.text ? XA_STRING : request.target;
        XChangeProperty(display, request.requestor, reply.property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    } else {
        reply.property = None;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
}

// A message of the drag protocol from source to target.
void Tell(Display* display, Window target, Window source, const char* what, long a, long b, long c, long d)
{
    XClientMessageEvent message{};
    message.type = ClientMessage;
    message.display = display;
    message.window = target;
    message.message_type = XInternAtom(display, what, False);
    message.format = 32;
    message.data.l[0] = long(source);
    message.data.l[1] = a;
    message.data.l[2] = b;
    message.data.l[3] = c;
    message.data.l[4] = d;
    XSendEvent(display, target, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
    XFlush(display);
}

// The drag comes in over the target at the point and asks whether it may
// drop a list of files there; its answer (XdndStatus) brings the drop.
void DragOver(Display* display, Window target, Window source, int x, int y, Time time)
{
    const long version = 5;
    Tell(display, target, source, "XdndEnter", version << 24,
         long(XInternAtom(display, "text/uri-list", False)), 0, 0);
    Tell(display, target, source, "XdndPosition", 0, (long(x) << 16) | long(y), long(time),
         long(XInternAtom(display, "XdndActionCopy", False)));
}

} // namespace

int main(int argc, char** argv)
{
    // How long an answer waits; negative: none is ever given.
    long delayMs = 0;
    // Where a drag goes, when it is one.
    Window dropOn = 0;
    int dropX = 0, dropY = 0;
    int at = 1;
    bool wrong = false;
    for (; at < argc && std::strncmp(argv[at], "--", 2) == 0 && !wrong; ++at) {
        const std::string option = argv[at];
        if (option == "--never-answer") {
            delayMs = -1;
        } else if (option == "--answer-after" && at + 1 < argc) {
            delayMs = std::strtol(argv[++at], nullptr, 10);
        } else if (option == "--drop-on" && at + 3 < argc) {
            dropOn = Window(std::strtoul(argv[at + 1], nullptr, 0));
            dropX = std::atoi(argv[at + 2]);
            dropY = std::atoi(argv[at + 3]);
            at += 3;
        } else {
            wrong = true;
        }
    }
    if (wrong || argc - at != 2 || delayMs < -1) {
        std::fprintf(stderr,
                     "usage: selection-owner [--answer-after MS|--never-answer] [--drop-on WINDOW X Y] "
                     "CLIPBOARD|PRIMARY|XdndSelection text\n");
        return 2;
    }
    argv += at - 1;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    // The connection closed on every way out, so that a leak check of the
    // build has nothing to report when the owner ends.
    const auto done = [display](int code) {
        XCloseDisplay(display);
        return code;
    };
    const Atom selection = XInternAtom(display, argv[1], False);
    const std::string text = argv[2];
    const Atoms atoms(display);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Time owned = ServerTime(display, window);
    XSetSelectionOwner(display, selection, window, owned);
    if (XGetSelectionOwner(display, selection) != window)
        return done(1);
    std::printf("ready\n");
    std::fflush(stdout);
    if (dropOn)
        DragOver(display, dropOn, window, dropX, dropY, owned);
    bool dropped = false;

    pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (int idle = 0; idle < 300;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionClear)
                return done(0);
            if (dropOn && !dropped && event.type == ClientMessage &&
                event.xclient.message_type == XInternAtom(display, "XdndStatus", False)) {
                dropped = true;
                Tell(display, dropOn, window, "XdndDrop", 0, long(owned), 0, 0);
            }
            if (event.type != SelectionRequest || delayMs < 0)
                continue;
            if (delayMs > 0)
                usleep(useconds_t(delayMs) * 1000);
            Answer(display, event.xselectionrequest, atoms, text, owned, dropOn != 0);
        }
        const int ready = poll(watched, 2, 1000);
        idle = ready == 0 ? idle + 1 : 0;
        if (ready > 0 && (watched[1].revents & (POLLIN | POLLHUP))) {
            char byte;
            if (read(STDIN_FILENO, &byte, 1) <= 0)
                return done(0);
        }
    }
    return done(0);
}
