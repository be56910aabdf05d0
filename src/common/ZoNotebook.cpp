#include "common/ZoNotebook.h"

#include "common/ZoToolkitFunction.h"

#include <algorithm>

namespace
{

// The toolkit's notebook, looked up by name in the toolkit already loaded.
using Native = void;
struct NotebookToolkit {
    int (*scrollable)(Native*) = nullptr;
    void (*setScrollable)(Native*, int) = nullptr;
    void (*preferredWidth)(Native*, int*, int*) = nullptr;

    NotebookToolkit()
    {
        ZoToolkitFunction(scrollable, "gtk_notebook_get_scrollable");
        ZoToolkitFunction(setScrollable, "gtk_notebook_set_scrollable");
        ZoToolkitFunction(preferredWidth, "gtk_widget_get_preferred_width");
    }
    bool Complete() const { return scrollable && setScrollable && preferredWidth; }
};

const NotebookToolkit& TheToolkit()
{
    static const NotebookToolkit toolkit;
    return toolkit;
}

} // namespace

ZoNotebook::ZoNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : wxNotebook(parent, id, pos, size, style, name)
{
}

int ZoNotebook::TabRowWidth() const
{
    wxString texts;
    for (size_t n = 0; n < GetPageCount(); ++n)
        texts << GetPageText(n) << '\n';
    if (texts == m_measuredTexts)
        return m_measuredWidth;
    const NotebookToolkit& toolkit = TheToolkit();
    Native* book = GetHandle();
    if (!toolkit.Complete() || !book)
        return 0;
    // A row that does not scroll asks for its whole width; the pages ask
    // for none of their own, as the program's windows lay themselves out.
    const bool scrolls = toolkit.scrollable(book) != 0;
    if (scrolls)
        toolkit.setScrollable(book, 0);
    int least = 0, natural = 0;
    toolkit.preferredWidth(book, &least, &natural);
    if (scrolls)
        toolkit.setScrollable(book, 1);
    m_measuredTexts = texts;
    m_measuredWidth = least;
    return least;
}

wxSize ZoNotebook::DoGetBestSize() const
{
    wxSize best = wxNotebook::DoGetBestSize();
    best.x = std::max(best.x, TabRowWidth());
    return best;
}

wxSize ZoNotebook::GetMinSize() const
{
    // A width given where the notebook is made holds as its least, widened
    // to the row of tabs.
    wxSize least = wxNotebook::GetMinSize();
    if (least.x != wxDefaultCoord)
        least.x = std::max(least.x, TabRowWidth());
    return least;
}
