// Drives the running program as a user does: the real pointer and keyboard
// through the window system, dialogs through the modal-dialog hook, and
// screenshots of the main window into the build folder.
#pragma once

#include "TestSupport.h"

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

class FrameApp;
class d2aCanvasObject;
class d2aDrawingPart;
class wxAuiNotebook;
class wxAuiToolBar;
class wxTreeCtrl;
class wxWindow;

namespace programtest
{

class ProgramDriver
{
public:
    // Waits until the main window has the size the window system gives it
    // for good: a window manager maps it at a few pixels first and
    // maximises it only after, and a first step before that finds no tool
    // bar laid out.
    ProgramDriver();

    FrameApp& Frame() const;

    // Lets the program handle what is queued, for a while.
    static void Settle(int rounds = 20);
    // Settles until the condition holds; false when it did not within ms.
    static bool Until(const std::function<bool()>& condition, int ms = 5000);
    // Whether a window manager runs on the display (asked once).
    static bool UnderWindowManager();

    void ClickTool(wxAuiToolBar* bar, int id);
    // The tool of that id on whichever of the main window's tool bars has it.
    void ClickTool(int id);
    // The same on the tool bars of another window, an editor say.
    void ClickTool(wxWindow& window, int id);
    // Clicks the label of the first visible tree item with that text.
    bool ClickTreeItem(const wxString& label);
    wxTreeCtrl* CatalogueTree() const;
    // Clicks the tab with that label of a notebook of pages; false when no
    // such tab shows.
    bool ClickTab(wxAuiNotebook& notebook, const wxString& label);

    // The drawing part the user works in, and gestures at world points of it.
    d2aDrawingPart* Part() const;
    wxPoint ToScreen(double x, double y) const;
    // False when the pointer is not over the drawing's window there.
    bool MoveTo(double x, double y);
    bool MoveToScreen(const wxPoint& at);
    bool ClickAt(double x, double y);
    bool DoubleClickAt(double x, double y);
    // A click at a point of the screen, in a dialog say; without settle
    // the program handles it only when the caller lets it.
    void ClickScreen(const wxPoint& at, bool settle = true);
    // whileHeld, when given, runs after the last step, before the button
    // is let go.
    bool DragFromTo(double fromX, double fromY, double toX, double toY, int steps = 6,
                    const std::function<void()>& whileHeld = {});
    // Moves the pointer off the drawing, over the frame's status bar.
    void LeaveDrawing();
    // Waits until a press is a click of its own, not the second of a double
    // click or the third of a triple click with the presses before it: the
    // toolkit pairs a press with the one before within its double-click
    // time, and with the one before that within twice the time.
    void AwaitClickOfItsOwn() const;

    // Files dropped on the main window, as a user opens them from the
    // desktop.
    void DropFile(const std::string& path);
    // A file dropped on the drawing at a world point. The toolkit hands a
    // drop to the window under the pointer, or else to the nearest window
    // around it that takes drops: false when that window is not the main
    // window (the drop then never reaches its file handling).
    bool DropFileAt(double x, double y, const std::string& path);

    // A key with modifiers (wxMOD_*), to the window with the focus.
    void Key(int keycode, int modifiers = 0);

    // The main window's picture, saved as <build>/program-shots/<name>.png.
    std::string Shot(const std::string& name) const;
    // The same of another window, a dialog say, as the screen shows it.
    std::string Shot(const std::string& name, const wxWindow* window) const;
    // An area of the screen as the display shows it now (no settling
    // first); an invalid picture where it cannot be read.
    static wxImage ShownArea(const wxRect& area);

    wxUIActionSimulator& Simulator() { return m_sim; }

    // The formats the clipboard offers as another program sees them: its
    // own connection to the display asks the clipboard's owner for its
    // targets while this program's loop runs to answer. Empty when nobody
    // answered within ms.
    static std::vector<std::string> ClipboardFormatsSeenOutside(int ms = 3000);
    // The same, with the bytes another program gets for each target it is
    // offered (with withBytes; the targets that tell of the selection
    // itself, as TARGETS and TIMESTAMP, are not asked for).
    struct OutsideTarget {
        std::string name;
        std::string bytes;
        bool answered = false;
    };
    static std::vector<OutsideTarget> ClipboardSeenOutside(int ms = 3000, bool withBytes = true);

    // This test binary again, running only the test named, with marker set
    // to dir, home, configuration, cache and runtime folders of its own in
    // dir, and its output into the file output when given; -1 when it could
    // not start.
    // Each of variables ("NAME=value") is set in its environment too, and
    // arguments are the program's command line, the files a user starts
    // it with.
    static pid_t StartSelf(const char* test, const char* marker, const std::string& dir,
                           const std::string& output = std::string(),
                           const std::vector<std::string>& variables = {},
                           const std::vector<std::string>& arguments = {});
    // Whether child ended within ms (else it is killed); status as waitpid
    // gives it.
    static bool AwaitEnd(pid_t child, int ms, int& status);
    // The same for a run of StartSelf, given as long as one test may run:
    // its own watchdog ends it by then.
    static bool AwaitEnd(pid_t child, int& status);

private:
    // A button pressed now, for AwaitClickOfItsOwn. With PELKO_USER_PACE_MS
    // set, the journey first waits that long, as a slow user would: timers
    // of the toolkit (the tree's rename, the double-click time) run out.
    void Pressed();

    wxUIActionSimulator m_sim;
    // When the last two presses came, in ms of the wall clock.
    long long m_lastPress = 0;
    long long m_pressBefore = 0;
};

} // namespace programtest
