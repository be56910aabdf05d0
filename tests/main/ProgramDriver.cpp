/*
 * Drives the running program from outside its own code: a world point or a widget's rectangle is
 * turned into a screen point, the simulator moves the pointer there and clicks, and Settle runs
 * the program's event loop so that it reacts before the next step. Presses are noted through
 * Pressed just before they are sent, and AwaitClickOfItsOwn reads those notes to keep separate
 * clicks from being paired; a press sent straight through the simulator is not noted. Besides
 * gestures, the code starts this binary again as a child process and waits for its end, and it
 * opens display connections of its own for pictures and for asking the clipboard as a stranger
 * would.
 */
#include "ProgramDriver.h"

#include "TestWatchdog.h"

#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/time.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Last: its macros (None, Status) clash with names above.
#include "WindowShot.h"

namespace programtest
{

namespace
{

// Searches the window and its descendants depth first. With a label, a shown tree without such an
// item is passed over, so a returned tree comes with a valid found. With an empty label the first
// shown tree is returned whether or not found is valid.
wxWindow* FindShownTree(wxWindow* window, const wxString& label, wxTreeItemId& found)
{
    if (auto* tree = wxDynamicCast(window, wxTreeCtrl); tree && tree->IsShownOnScreen()) {
        // A std::function, so that the lambda can call itself. An item is compared before its
        // children, so among items of the same text the topmost is found.
        std::function<wxTreeItemId(const wxTreeItemId&)> walk = [&](const wxTreeItemId& item) {
            if (!item.IsOk())
                return wxTreeItemId();
            // A hidden root is no row that a user could click, so its text is not compared; its
            // children are still searched.
            if (item != tree->GetRootItem() || !(tree->GetWindowStyle() & wxTR_HIDE_ROOT))
                if (tree->GetItemText(item) == label)
                    return item;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
                 child = tree->GetNextChild(item, cookie))
                if (wxTreeItemId hit = walk(child); hit.IsOk())
                    return hit;
            return wxTreeItemId();
        };
        found = walk(tree->GetRootItem());
        if (found.IsOk() || label.empty())
            return tree;
    }
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* tree = FindShownTree(child, label, found))
            return tree;
    return nullptr;
}

// The main window, shown, room for its menu bar, its tool bars laid out.
bool RoomToWork(const FrameApp& frame)
{
    const wxMenuBar* bar = frame.GetMenuBar();
    const wxAuiToolBar* tools = frame.GetFileToolBar();
    // The order of the tests matters: both pointers are checked before they are used, and the tool
    // count before the first tool is asked for its id. A first tool with an empty rectangle means
    // that the bar is not laid out yet.
    return frame.IsShownOnScreen() && bar && tools && tools->IsShownOnScreen() &&
           frame.GetClientSize().x >= bar->GetBestSize().x && tools->GetToolCount() > 0 &&
           !tools->GetToolRect(tools->FindToolByIndex(0)->GetId()).IsEmpty();
}

} // namespace

ProgramDriver::ProgramDriver()
{
    FrameApp* frame = ZoGetFrameApp();
    // Without a main window the driver can still be constructed; Frame throws on first use
    // instead.
    if (!frame)
        return;
    // The window manager may resize it more than once: it has its size once
    // that has held for a while.
    wxSize size;
    wxStopWatch held;
    const bool sized = Until(
        [&] {
            // Any change of size, or a moment without room, starts the count again: a window
            // resized after 80 ms must hold its new size for another full 100 ms.
            if (!RoomToWork(*frame) || frame->GetSize() != size) {
                size = frame->GetSize();
                held.Start();
                return false;
            }
            return held.Time() >= 100;
        },
        20000);
    EXPECT_TRUE(sized) << "the main window got no size to work in: " << size.x << " x " << size.y;
}

FrameApp& ProgramDriver::Frame() const
{
    // Looked up on each call and not kept, so that no reference outlives the window here.
    FrameApp* frame = ZoGetFrameApp();
    if (!frame)
        throw std::runtime_error("the program has no main window");
    return *frame;
}

void ProgramDriver::Settle(int rounds)
{
    // The sleep gives the window system time to send the events that the next round handles. The
    // default 20 rounds take at least 100 ms.
    for (int i = 0; i < rounds; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
}

bool ProgramDriver::UnderWindowManager()
{
    // A static initialised by the lambda, so the display is asked on the first call and later
    // calls return the same answer.
    static const bool managed = [] {
        Display* server = XOpenDisplay(nullptr);
        if (!server)
            return false;
        // True asks for the atom only if it already exists. When no client ever named it, the
        // result is zero and no property is read.
        const Atom check = XInternAtom(server, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool found = check != 0 &&
                           XGetWindowProperty(server, DefaultRootWindow(server), check, 0, 1, False,
                                              AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
                           count == 1;
        // Xlib can hand back a buffer even for a property without items, so freeing depends on
        // data and not on found.
        if (data)
            XFree(data);
        XCloseDisplay(server);
        return found;
    }();
    return managed;
}

bool ProgramDriver::Until(const std::function<bool()>& condition, int ms)
{
    wxStopWatch watch;
    // The condition is tested before the clock, so one that already holds succeeds even with ms at
    // 0. Each turn settles for about 10 ms or more, so the wait can run somewhat past ms.
    while (!condition()) {
        if (watch.Time() > ms)
            return false;
        Settle(2);
    }
    return true;
}

void ProgramDriver::ClickTool(wxAuiToolBar* bar, int id)
{
    // A failed ASSERT records the failure and leaves only this function; the calling test runs on.
    ASSERT_TRUE(bar);
    const wxRect rect = bar->GetToolRect(id);
    ASSERT_FALSE(rect.IsEmpty()) << "no tool " << id;
    // The rectangle is in the bar's client coordinates: a tool at (40, 2) of 24 x 24 is pressed at
    // (52, 14), then converted to the screen.
    m_sim.MouseMove(bar->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
    Settle();
    Pressed();
    m_sim.MouseClick();
    Settle();
}

void ProgramDriver::ClickTool(int id)
{
    ClickTool(Frame(), id);
}

void ProgramDriver::ClickTool(wxWindow& window, int id)
{
    // Only direct children are looked at, and the first bar that has the tool takes the click.
    for (wxWindow* child : window.GetChildren())
        if (auto* bar = wxDynamicCast(child, wxAuiToolBar); bar && bar->FindTool(id)) {
            ClickTool(bar, id);
            return;
        }
    ADD_FAILURE() << "no tool bar has tool " << id;
}

wxTreeCtrl* ProgramDriver::CatalogueTree() const
{
    wxTreeItemId item;
    // The empty label makes the search stop at the first tree on screen; null when none shows.
    return wxDynamicCast(FindShownTree(&Frame(), wxString(), item), wxTreeCtrl);
}

bool ProgramDriver::ClickTreeItem(const wxString& label)
{
    wxTreeItemId item;
    auto* tree = wxDynamicCast(FindShownTree(&Frame(), label, item), wxTreeCtrl);
    if (!tree || !item.IsOk())
        return false;
    // Opens the item's parents and scrolls to it; an item out of sight has no rectangle to click.
    tree->EnsureVisible(item);
    Settle();
    wxRect rect;
    // True asks for the rectangle of the text alone, so that the click lands on the label and not
    // beside it.
    if (!tree->GetBoundingRect(item, rect, true))
        return false;
    // Where the user sees it: a long text may run past the tree's edge.
    rect.Intersect(wxRect(tree->GetClientSize()));
    // With a client width of 200, a label from 150 to 270 is cut to 150 to 200 and clicked at 175;
    // its uncut middle, 210, would lie outside the tree.
    if (rect.IsEmpty())
        return false;
    m_sim.MouseMove(tree->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
    Settle();
    Pressed();
    m_sim.MouseClick();
    Settle();
    // Judged by the tree's selection afterwards, so a click that selected something else counts as
    // a failure.
    return tree->GetSelection() == item;
}

bool ProgramDriver::ClickTab(wxAuiNotebook& notebook, const wxString& label)
{
    // A split notebook has a tab control for each pane, so the search goes on through all children
    // until a tab matches.
    for (wxWindow* child : notebook.GetChildren()) {
        auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child);
        if (!tabs || !tabs->IsShownOnScreen())
            continue;
        const wxAuiNotebookPageArray& pages = tabs->GetPages();
        for (size_t i = 0; i < pages.GetCount(); ++i) {
            const wxAuiNotebookPage& page = pages.Item(i);
            if (page.caption != label || page.rect.IsEmpty())
                continue;
            m_sim.MouseMove(tabs->ClientToScreen(page.rect.GetPosition() + page.rect.GetSize() / 2));
            Settle();
            Pressed();
            m_sim.MouseClick();
            Settle();
            // True tells only that the click was sent. A caller that needs the page must wait for
            // it, as ShowProjectPage does.
            return true;
        }
    }
    return false;
}

d2aDrawingPart* ProgramDriver::Part() const
{
    // Null before the canvas globals exist as well as when no part is active, so callers check the
    // result.
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

wxPoint ProgramDriver::ToScreen(double x, double y) const
{
    d2aDrawingPart* part = Part();
    if (!part || !part->GetDisplayWindow())
        return wxPoint();
    // World units become pixels of the drawing's window, then pixels of the screen.
    return part->GetDisplayWindow()->ClientToScreen(part->WorldToDevice(x, y));
}

bool ProgramDriver::MoveToScreen(const wxPoint& at)
{
    m_sim.MouseMove(at);
    Settle();
    wxPoint pointer;
    d2aDrawingPart* part = Part();
    // The pointer has moved even when this is false. The test catches a point scrolled out of
    // sight or covered by another window.
    return part && wxFindWindowAtPointer(pointer) == part->GetDisplayWindow();
}

bool ProgramDriver::MoveTo(double x, double y)
{
    return MoveToScreen(ToScreen(x, y));
}

bool ProgramDriver::ClickAt(double x, double y)
{
    // No button is pressed when the pointer is not over the drawing, so a wrong point cannot click
    // something else. Nor does this wait for earlier presses to age: a caller clicking the same
    // spot twice calls AwaitClickOfItsOwn in between, or the two may pair into a double click.
    if (!MoveTo(x, y))
        return false;
    Pressed();
    m_sim.MouseClick();
    Settle();
    return true;
}

void ProgramDriver::ClickScreen(const wxPoint& at, bool settle)
{
    // Unlike ClickAt, this waits out earlier presses itself, and it does not check which window
    // lies under the point.
    AwaitClickOfItsOwn();
    m_sim.MouseMove(at);
    Settle();
    Pressed();
    m_sim.MouseClick();
    if (settle)
        Settle();
}

bool ProgramDriver::DoubleClickAt(double x, double y)
{
    if (!MoveTo(x, y))
        return false;
    // Noted twice because a double click is two presses; the next AwaitClickOfItsOwn then waits
    // twice the double-click time from here.
    Pressed();
    Pressed();
    m_sim.MouseDblClick();
    Settle();
    return true;
}

bool ProgramDriver::DragFromTo(double fromX, double fromY, double toX, double toY, int steps,
                               const std::function<void()>& whileHeld)
{
    // A press soon after a double click on the same spot is the server's
    // third click, which the toolkit drops: the drag would never begin.
    AwaitClickOfItsOwn();
    if (!MoveTo(fromX, fromY))
        return false;
    Pressed();
    m_sim.MouseDown();
    Settle();
    // Evenly spaced moves, the last one on the end point: from 0 to 600 in 6 steps the pointer
    // stops at 100, 200 and so on to 600. The results are ignored, so a drag may leave the
    // drawing's window.
    for (int i = 1; i <= steps; ++i)
        MoveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    if (whileHeld)
        whileHeld();
    m_sim.MouseUp();
    Settle();
    return true;
}

void ProgramDriver::LeaveDrawing()
{
    wxWindow* bar = Frame().GetStatusBar();
    wxWindow* target = bar ? bar : static_cast<wxWindow*>(&Frame());
    // Four pixels below the top edge, in the middle of the width.
    m_sim.MouseMove(target->ClientToScreen(wxPoint(target->GetClientSize().x / 2, 4)));
    Settle();
}

void ProgramDriver::Pressed()
{
    // The wait comes before the time is noted, so that the note stays close to the real press. A
    // condition that never holds turns Until into a plain wait with the event loop running.
    if (const char* pace = std::getenv("PELKO_USER_PACE_MS"))
        Until([] { return false; }, std::atoi(pace));
    m_pressBefore = m_lastPress;
    m_lastPress = wxGetLocalTimeMillis().GetValue();
}

void ProgramDriver::AwaitClickOfItsOwn() const
{
    // A little more than the time, for the way from here to the server.
    const int known = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    // The metric is not positive where the system does not tell it; 500 ms is assumed then.
    const long long time = (known > 0 ? known : 500) + 100;
    // With a time of 600 and presses at 1000 and 1300, the last press asks for 1900 but the one
    // before for 1000 + 1200, so the wait ends at 2200. With no press noted both are 0 and nothing
    // is waited for.
    const long long until = std::max(m_lastPress + time, m_pressBefore + 2 * time);
    while (wxGetLocalTimeMillis().GetValue() < until)
        Settle(1);
}

void ProgramDriver::Key(int keycode, int modifiers)
{
    m_sim.Char(keycode, modifiers);
    Settle();
}

// This test binary again, running only the test named, with marker set
// to dir, home, configuration, cache and runtime folders of its own in
// dir, and its output into the file output when given.
pid_t ProgramDriver::StartSelf(const char* test, const char* marker, const std::string& dir,
                               const std::string& output, const std::vector<std::string>& variables,
                               const std::vector<std::string>& arguments)
{
    // By its own path: the program finds its root beside it.
    char self[PATH_MAX] = {};
    // readlink writes no terminating zero; the zeroed buffer, with one byte held back, supplies
    // it.
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return -1;
    std::vector<std::string> args = {self, std::string("--gtest_filter=") + test};
    if (!arguments.empty()) {
        args.emplace_back("--");
        args.insert(args.end(), arguments.begin(), arguments.end());
    }
    // A home and runtime folder of its own, or it would hand its start
    // to this running program as a second start of the program does.
    std::vector<std::string> env = {std::string(marker) + "=" + dir};
    env.insert(env.end(), variables.begin(), variables.end());
    // Compares with the equals sign included, so that a given HOME=/x does not also count as
    // HOMEPAGE.
    const auto given = [&variables](const std::string& name) {
        return std::any_of(variables.begin(), variables.end(),
                           [&name](const std::string& each) { return each.rfind(name + "=", 0) == 0; });
    };
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        // A folder that already exists is used as it is, which lets a caller put settings into it
        // beforehand, as RunAgainInEnglish does.
        const std::string path = dir + "/" + folder;
        ::mkdir(path.c_str(), 0700);
        env.push_back(std::string(folder) + "=" + path);
    }
    for (char** each = environ; *each; ++each) {
        const std::string entry(*each);
        const std::string name = entry.substr(0, entry.find('='));
        // The named test runs whichever shard this one is.
        const bool shard = name == "GTEST_TOTAL_SHARDS" || name == "GTEST_SHARD_INDEX";
        // Inherited variables come last and only where nothing above replaces them, so that the
        // child does not find an inherited value beside its own. Everything beginning with XDG_ is
        // dropped, not just the folders set here.
        if (name != marker && name != "HOME" && name.rfind("XDG_", 0) != 0 && !shard && !given(name))
            env.push_back(entry);
    }
    // These arrays point into the strings of args and env, so neither vector may change from here
    // until the child is started. Both end with a null pointer, as posix_spawn requires.
    std::vector<char*> argv, envp;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (std::string& each : env)
        envp.push_back(each.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // The actions run in the order added: standard output is opened on the file first, then
    // standard error becomes a copy of it.
    if (!output.empty()) {
        ::posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    // posix_spawn returns an error number, with 0 for success. The caller owns the child and must
    // collect it, which AwaitEnd does.
    const bool started = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    return started ? pid : -1;
}

bool ProgramDriver::AwaitEnd(pid_t child, int ms, int& status)
{
    status = -1;
    // The child does the work. This program stays answering its display
    // and its peers (the child may hand it a file or ask it for the
    // clipboard), but at a slower pace than Until's: each round of its
    // event loop brings every window's menus and tools up to date, and at
    // Until's pace that took a fifth of a core for as long as the child ran.
    const wxStopWatch watch;
    bool ended = false;
    // waitpid with WNOHANG returns 0 while the child runs. It is asked before the clock, so a
    // child that has already ended counts even when the time is up.
    while (!(ended = ::waitpid(child, &status, WNOHANG) == child) && watch.Time() <= ms) {
        wxYield();
        wxMilliSleep(20);
    }
    // After the kill a blocking waitpid collects the child, so that no zombie process stays
    // behind.
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    return ended;
}

bool ProgramDriver::AwaitEnd(pid_t child, int& status)
{
    // A little past the child's limit, so that the child tells of its own
    // hang before it is killed.
    const long long limit = pelkotest::TestWatchdog::LimitFromEnvironment().count();
    // A limit of 60 seconds gives 60 * 1000 + 10000 = 70000 ms. Without a positive limit the wait
    // is as long as an int can tell.
    const long long ms = limit > 0 ? limit * 1000 + 10000 : INT_MAX;
    return AwaitEnd(child, int(std::min<long long>(ms, INT_MAX)), status);
}

std::string ProgramDriver::Shot(const std::string& name) const
{
    return Shot(name, &Frame());
}

std::string ProgramDriver::Shot(const std::string& name, const wxWindow* window) const
{
    Settle();
    // The picture is cut from the root window at the window's place on screen, so whatever covers
    // the window is in it too. Settling first lets pending painting finish.
    const wxRect area = window->GetScreenRect();
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::string();
    const wxString path = wxFileName::DirName(PELKO_SHOT_DIR).GetPath() + "/" + name + ".png";
    pelkotest::SaveWindowArea(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height,
                              path);
    XCloseDisplay(display);
    return path.utf8_string();
}

wxImage ProgramDriver::ShownArea(const wxRect& area)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return wxImage();
    const wxImage picture = pelkotest::ReadWindowArea(display, DefaultRootWindow(display), area.x, area.y,
                                                      area.width, area.height);
    XCloseDisplay(display);
    return picture;
}

void ProgramDriver::DropFile(const std::string& path)
{
    wxArrayString files;
    files.Add(wxString::FromUTF8(path));
    // The drop target is called directly; no drag passes through the window system.
    auto* target = dynamic_cast<FrameAppDropTarget*>(Frame().GetDropTarget());
    ASSERT_TRUE(target);
    target->OnDropFiles(0, 0, files);
}

bool ProgramDriver::DropFileAt(double x, double y, const std::string& path)
{
    const wxPoint at = ToScreen(x, y);
    wxWindow* taker = wxFindWindowAtPoint(at);
    // Climbs from the window at the point to the nearest one that takes drops, as the toolkit
    // does.
    while (taker && !taker->GetDropTarget())
        taker = taker->GetParent();
    auto* target = taker ? dynamic_cast<FrameAppDropTarget*>(taker->GetDropTarget()) : nullptr;
    if (!target)
        return false;
    wxArrayString files;
    files.Add(wxString::FromUTF8(path));
    // Converted only now, because the taker may be a parent of the window at the point and the
    // target expects the taker's own coordinates.
    const wxPoint client = taker->ScreenToClient(at);
    target->OnDropFiles(client.x, client.y, files);
    return true;
}

namespace
{

// Another program's question to the clipboard's owner over a connection of
// its own: the bytes of one target, or nothing when no answer came within
// ms or the owner refused.
bool OutsideAsk(Display* display, Window window, Atom target, int ms, std::string& bytes, Atom& type)
{
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom into = XInternAtom(display, "PELKO_SEEN_OUTSIDE", False);
    // Asks the owner to write its answer into the property of this window; a SelectionNotify event
    // then tells that it is done.
    XConvertSelection(display, clipboard, target, into, window, CurrentTime);
    XFlush(display);
    XEvent event;
    bool answered = false;
    for (wxStopWatch watch; !answered && watch.Time() < ms;)
        if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event))
            answered = true;
        else
            wxMilliSleep(5);
    // An owner that refuses still sends the event, but with no property named in it.
    if (!answered || event.xselection.property == None)
        return false;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Lengths count in units of four bytes, so at most 4 MiB are read. True deletes the property
    // once it is read to its end.
    const bool read = XGetWindowProperty(display, window, into, 0, 1 << 20, True, AnyPropertyType, &type,
                                         &format, &count, &after, &data) == Success;
    // Three atoms of format 32 fill 3 * 8 = 24 bytes where a long has 8, although each carries
    // only 32 bits.
    if (read && data)
        // 32-bit items come as longs.
        bytes.assign(reinterpret_cast<const char*>(data),
                     count * (format == 32 ? sizeof(long) : std::size_t(format / 8)));
    if (data)
        XFree(data);
    return read;
}

} // namespace

std::vector<ProgramDriver::OutsideTarget> ProgramDriver::ClipboardSeenOutside(int ms, bool withBytes)
{
    std::vector<OutsideTarget> seen;
    std::atomic<bool> done = false;
    // Asked from a second thread because the clipboard's owner may be this very program, which
    // answers only while its event loop runs. Asking from the main thread would block the loop
    // that has to reply.
    std::thread asker([&] {
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            // Set on this path too, or the loop of the main thread would never end.
            done = true;
            return;
        }
        const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        std::string list;
        Atom type = 0;
        // The time applies to each question anew, so a silent owner with many targets can take
        // several times ms.
        if (OutsideAsk(display, window, XInternAtom(display, "TARGETS", False), ms, list, type)) {
            const auto* atoms = reinterpret_cast<const Atom*>(list.data());
            for (std::size_t i = 0; i < list.size() / sizeof(Atom); ++i)
                if (char* name = XGetAtomName(display, atoms[i])) {
                    seen.push_back({name, {}, false});
                    XFree(name);
                }
        }
        for (OutsideTarget& target : seen)
            if (withBytes && target.name != "TARGETS" && target.name != "MULTIPLE" &&
                target.name != "TIMESTAMP" && target.name != "SAVE_TARGETS")
                target.answered =
                    OutsideAsk(display, window, XInternAtom(display, target.name.c_str(), False), ms,
                               target.bytes, type);
        XDestroyWindow(display, window);
        XCloseDisplay(display);
        done = true;
    });
    while (!done)
        Settle(1);
    // Only after the join is seen read here; until then it belongs to the asking thread.
    asker.join();
    return seen;
}

std::vector<std::string> ProgramDriver::ClipboardFormatsSeenOutside(int ms)
{
    std::vector<std::string> formats;
    for (const OutsideTarget& target : ClipboardSeenOutside(ms, false))
        formats.push_back(target.name);
    return formats;
}

} // namespace programtest
