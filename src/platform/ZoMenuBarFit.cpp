#include "platform/ZoMenuBarFit.h"

#include "common/ZoToolkitFunction.h"

#include <wx/frame.h>
#include <wx/menu.h>

namespace
{

// The toolkit's own functions, looked up by name in the toolkit already
// loaded: the frame's native window lays itself out in its "check-resize"
// signal, whose handlers run before that layout.
using Native = void;
using Callback = void (*)();
struct Toolkit {
    unsigned long (*connect)(Native*, const char*, Callback, void*, void*, int) = nullptr;
    Native* (*windowOf)(Native*) = nullptr;
    int (*widthOf)(Native*) = nullptr;
    void (*preferredWidth)(Native*, int*, int*) = nullptr;
    int (*visible)(Native*) = nullptr;
    void (*show)(Native*) = nullptr;
    void (*hide)(Native*) = nullptr;

    Toolkit()
    {
        ZoToolkitFunction(connect, "g_signal_connect_data");
        ZoToolkitFunction(windowOf, "gtk_widget_get_window");
        ZoToolkitFunction(widthOf, "gdk_window_get_width");
        ZoToolkitFunction(preferredWidth, "gtk_widget_get_preferred_width");
        ZoToolkitFunction(visible, "gtk_widget_get_visible");
        ZoToolkitFunction(show, "gtk_widget_show");
        ZoToolkitFunction(hide, "gtk_widget_hide");
    }
    bool Complete() const
    {
        return connect && windowOf && widthOf && preferredWidth && visible && show && hide;
    }
};

const Toolkit& TheToolkit()
{
    static const Toolkit toolkit;
    return toolkit;
}

// Before the frame lays itself out at the width its native window has now.
void BeforeLayout(Native* window, void* data)
{
    const Toolkit& toolkit = TheToolkit();
    auto* frame = static_cast<wxFrame*>(data);
    wxMenuBar* bar = frame->IsBeingDeleted() ? nullptr : frame->GetMenuBar();
    // A bar the program hid stays hidden.
    Native* shown = toolkit.windowOf(window);
    if (!bar || !bar->IsShown() || !bar->GetHandle() || !shown)
        return;
    int least = 0, natural = 0;
    toolkit.preferredWidth(bar->GetHandle(), &least, &natural);
    const bool fits = toolkit.widthOf(shown) >= least;
    if (fits != bool(toolkit.visible(bar->GetHandle())))
        (fits ? toolkit.show : toolkit.hide)(bar->GetHandle());
}

} // namespace

void ZoKeepMenuBarFit(wxFrame& frame)
{
    const Toolkit& toolkit = TheToolkit();
    if (!toolkit.Complete() || !frame.GetHandle())
        return;
    toolkit.connect(frame.GetHandle(), "check-resize", reinterpret_cast<Callback>(&BeforeLayout), &frame,
                    nullptr, 0);
}
