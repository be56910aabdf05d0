/*
 * Resizes a top-level window of this process through an X connection separate from the toolkit's.
 * The window is searched for from the root downwards by process id and title, then resized by a
 * plain request. The connection is opened on first use and kept for later calls.
 */
#include "WindowManagerResize.h"

#include <wx/toplevel.h>

#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

Display* Server()
{
    static Display* server = XOpenDisplay(nullptr);
    return server;
}

bool OfThisProcess(Display* server, Window window)
{
    const Atom pid = XInternAtom(server, "_NET_WM_PID", True);
    // With True, XInternAtom only looks the name up; it gives 0 when no client ever made the atom,
    // and then no window can carry the property.
    if (pid == 0)
        return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Xlib hands 32-bit property items over as an array of unsigned long, whatever the size of a
    // long, so the value is read as one.
    const bool mine = XGetWindowProperty(server, window, pid, 0, 1, False, XA_CARDINAL, &type, &format,
                                         &count, &after, &data) == Success &&
                      data && count == 1 && format == 32 &&
                      *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(getpid());
    if (data)
        XFree(data);
    return mine;
}

bool Titled(Display* server, Window window, const wxString& title)
{
    char* name = nullptr;
    const bool same = XFetchName(server, window, &name) && name && wxString::FromUTF8(name) == title;
    if (name)
        XFree(name);
    return same;
}

// The program's window of that title among the windows below parent; a
// window manager puts each top-level window into a frame of its own.
Window Find(Display* server, Window parent, const wxString& title, int depth)
{
    Window root = 0, above = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(server, parent, &root, &above, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        if (OfThisProcess(server, children[i]) && Titled(server, children[i], title))
            found = children[i];
    // Depth 2 from the root reaches three levels: its children, theirs, and theirs again. A whole
    // level of siblings is tested before any of them is entered.
    for (unsigned i = 0; i < count && !found && depth > 0; ++i)
        found = Find(server, children[i], title, depth - 1);
    if (children)
        XFree(children);
    return found;
}

} // namespace

namespace pelkotest
{

bool ResizeAsWindowManager(const wxTopLevelWindow& window, const wxSize& size)
{
    Display* server = Server();
    if (!server)
        return false;
    const Window shown = Find(server, DefaultRootWindow(server), window.GetTitle(), 2);
    if (!shown)
        return false;
    XResizeWindow(server, shown, unsigned(size.x), unsigned(size.y));
    XSync(server, False);
    return true;
}

} // namespace pelkotest
