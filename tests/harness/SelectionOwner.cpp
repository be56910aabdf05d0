// Another program that has copied a text: it owns an X selection (the
// clipboard, or the primary selection that a middle click pastes) and hands
// the text to whoever asks, until another owner takes the selection, its
// standard input ends (the test that started it is gone) or a few minutes
// went by. "ready" on standard output tells that it owns the selection.
// A program that is slow or hangs is played with --answer-after MS (each
// answer waits so long) and --never-answer (it keeps the selection and
// answers nothing); a program stopped by a signal is played by stopping
// this one.
//
//   selection-owner [--answer-after MS|--never-answer] CLIPBOARD|PRIMARY text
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
            const std::string& text, Time owned)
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
    } else if (atoms.IsText(request.target)) {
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

} // namespace

int main(int argc, char** argv)
{
    // How long an answer waits; negative: none is ever given.
    long delayMs = 0;
    if (argc == 4 && std::string(argv[1]) == "--never-answer") {
        delayMs = -1;
        ++argv;
        --argc;
    } else if (argc == 5 && std::string(argv[1]) == "--answer-after") {
        delayMs = std::strtol(argv[2], nullptr, 10);
        argv += 2;
        argc -= 2;
    }
    if (argc != 3 || delayMs < -1) {
        std::fprintf(stderr,
                     "usage: selection-owner [--answer-after MS|--never-answer] CLIPBOARD|PRIMARY text\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Atom selection = XInternAtom(display, argv[1], False);
    const std::string text = argv[2];
    const Atoms atoms(display);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Time owned = ServerTime(display, window);
    XSetSelectionOwner(display, selection, window, owned);
    if (XGetSelectionOwner(display, selection) != window)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (int idle = 0; idle < 300;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionClear)
                return 0;
            if (event.type != SelectionRequest || delayMs < 0)
                continue;
            if (delayMs > 0)
                usleep(useconds_t(delayMs) * 1000);
            Answer(display, event.xselectionrequest, atoms, text, owned);
        }
        const int ready = poll(watched, 2, 1000);
        idle = ready == 0 ? idle + 1 : 0;
        if (ready > 0 && (watched[1].revents & (POLLIN | POLLHUP))) {
            char byte;
            if (read(STDIN_FILENO, &byte, 1) <= 0)
                return 0;
        }
    }
    return 0;
}
