/*
 * Asks GTK itself whether a page's tab label is laid out visibly, through functions looked up by
 * name on the first call and kept for later ones.
 */
#include "NotebookTabs.h"

#include "common/ZoToolkitFunction.h"

#include <wx/notebook.h>

namespace pelkotest
{

namespace
{

// The toolkit's notebook, reached by name as the program never calls it.
struct Toolkit {
    using Native = void;
    Native* (*nthPage)(Native*, int) = nullptr;
    Native* (*tabLabel)(Native*, Native*) = nullptr;
    int (*childVisible)(Native*) = nullptr;

    Toolkit()
    {
        ZoToolkitFunction(nthPage, "gtk_notebook_get_nth_page");
        ZoToolkitFunction(tabLabel, "gtk_notebook_get_tab_label");
        ZoToolkitFunction(childVisible, "gtk_widget_get_child_visible");
    }
};

} // namespace

bool TabShown(wxNotebook& book, std::size_t n)
{
    static const Toolkit toolkit;
    // With a function not found, or no native handle, page or label, the answer is true: false
    // comes only when GTK reports the label hidden.
    if (!toolkit.nthPage || !toolkit.tabLabel || !toolkit.childVisible || !book.GetHandle())
        return true;
    void* page = toolkit.nthPage(book.GetHandle(), int(n));
    void* label = page ? toolkit.tabLabel(book.GetHandle(), page) : nullptr;
    return !label || toolkit.childVisible(label);
}

} // namespace pelkotest
