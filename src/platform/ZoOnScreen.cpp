#include "platform/ZoOnScreen.h"

#include "common/ZoToolkitFunction.h"

#include <wx/window.h>

bool ZoIsOnScreen(const wxWindow& window)
{
    // The toolkit maps a window only once all windows around it are
    // mapped: that is the toolkit's own word that it is on the screen.
    static int (*mapped)(void*) = [] {
        int (*function)(void*) = nullptr;
        ZoToolkitFunction(function, "gtk_widget_get_mapped");
        return function;
    }();
    if (!window.IsShownOnScreen())
        return false;
    void* native = window.GetHandle();
    return !mapped || (native && mapped(native));
}
