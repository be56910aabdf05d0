#include "shell/ZoArtProvider.h"

#include <derav2a/general/d2aGeneralGlobal.h>


#include <array>

namespace
{

constexpr int zoArtNoStock = -1;

// What one cursor id gives: a stock cursor first, then with an art folder
// either a file of its "cursors/" folder or another stock cursor.
struct ZoArtCursorRow {
    const int* id;
    int stock;
    const char* file;
    int artStock;
};

// The framework's ids past the library's stock cursors, in declaration order.
const ZoArtCursorRow zoArtToolCursors[] = {
    {&d2aCURSOR_SELECT, wxCURSOR_ARROW, nullptr, zoArtNoStock},
    {&d2aCURSOR_SELECT2, wxCURSOR_ARROW, "edit_cur.cur", zoArtNoStock},
    {&d2aCURSOR_ZOOM, wxCURSOR_MAGNIFIER, nullptr, wxCURSOR_MAGNIFIER},
    {&d2aCURSOR_DRAG, wxCURSOR_HAND, "drag_cur.cur", zoArtNoStock},
    {&d2aCURSOR_MOVE, wxCURSOR_HAND, "move_cur.cur", zoArtNoStock},
    {&d2aCURSOR_COPY, wxCURSOR_HAND, nullptr, zoArtNoStock},
    {&d2aCURSOR_WIRESTART, wxCURSOR_PENCIL, nullptr, zoArtNoStock},
    {&d2aCURSOR_DRAGHANDLE, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_DRAGVERTEX, wxCURSOR_HAND, "drag_vertex.cur", zoArtNoStock},
    {&d2aCURSOR_DELETEVERTEX, zoArtNoStock, "delete_vertex.cur", zoArtNoStock},
    {&d2aCURSOR_DRAGSEGMENT, wxCURSOR_HAND, "drag_seg.cur", zoArtNoStock},
    {&d2aCURSOR_DRAGSEGMENT_HORIZONTAL, wxCURSOR_SIZENS, "drag_seg_horz.cur", zoArtNoStock},
    {&d2aCURSOR_DRAGSEGMENT_VERTICAL, wxCURSOR_SIZEWE, "drag_seg_vert.cur", zoArtNoStock},
    {&d2aCURSOR_INSERTSEGMENT, wxCURSOR_CROSS, "over_editable.cur", zoArtNoStock},
    {&d2aCURSOR_EDITSIZE, wxCURSOR_SIZEWE, "edit_cur.cur", zoArtNoStock},
    {&d2aCURSOR_EDITVERTEX, wxCURSOR_HAND, "edit_cur.cur", zoArtNoStock},
    {&d2aCURSOR_REMOVEVERTEX, zoArtNoStock, "delete_vertex.cur", zoArtNoStock},
    {&d2aCURSOR_EDIT, wxCURSOR_SIZENS, nullptr, wxCURSOR_SIZENS},
    {&d2aCURSOR_ROTATE, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_SKEW, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_SIZE, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aBITMAP_PATTERN, zoArtNoStock, nullptr, zoArtNoStock},
    {&d2aCURSOR_DRAWPOLYGON, zoArtNoStock, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_DRAWPOLYLINE, zoArtNoStock, "drag_vertex.cur", zoArtNoStock},
    {&d2aCURSOR_DRAWCIRCLE, zoArtNoStock, "edit_cur.cur", zoArtNoStock},
    {&d2aCURSOR_DRAWRECTANGLE, zoArtNoStock, "drag_vertex.cur", zoArtNoStock},
    {&d2aCURSOR_TEXT, zoArtNoStock, "drag_vertex.cur", zoArtNoStock},
    {&d2aCURSOR_IMAGE, zoArtNoStock, "over_editable.cur", zoArtNoStock},
    {&d2aCURSOR_TEXTEDIT, zoArtNoStock, "over_editable.cur", zoArtNoStock},
    {&d2aCURSOR_TOOL, zoArtNoStock, "edit_cur.cur", zoArtNoStock},
};

constexpr int zoArtStockCount = 28;

// Numbers 1 to 28 stand for the library's stock cursors in its portable
// order; GTK puts its own default cursor before the arrow with hour glass.
int ZoArtStockOfNumber(int number)
{
    return number == zoArtStockCount ? int(wxCURSOR_ARROWWAIT) : number - 1;
}

const ZoArtCursorRow* ZoArtFindRow(int id)
{
    for (const ZoArtCursorRow& row : zoArtToolCursors)
        if (*row.id == id)
            return &row;
    return nullptr;
}

wxCursor ZoArtStockCursor(int stock)
{
    if (stock == wxCURSOR_NONE)
        return wxNullCursor;
    return wxCursor(static_cast<wxStockCursor>(stock));
}

} // namespace

wxCursor ZoLoadCursorFile(const wxString& path)
{
    // The framework's loader already falls back to the arrow with the
    // message the program gives.
    return d2aArtProvider::LoadCursorFile(path);
}

int ZoArtProvider::CursorIdOfNumber(int number)
{
    if (number >= 1 && number <= zoArtStockCount)
        return d2aCURSOR_NONE + number - 1;
    const int index = number - zoArtStockCount - 1;
    if (index >= 0 && index < int(std::size(zoArtToolCursors)))
        return *zoArtToolCursors[index].id;
    return 0;
}

ZoArtProvider::Choice ZoArtProvider::ChooseCursor(int id, bool withArtFolder)
{
    // An id without any cursor of its own gets the arrow rather than
    // whatever was asked for last.
    Choice choice{wxCURSOR_ARROW, nullptr};
    const int number = id - d2aCURSOR_NONE + 1;
    const ZoArtCursorRow* row = ZoArtFindRow(id);
    if (number >= 1 && number <= zoArtStockCount)
        choice.stock = ZoArtStockOfNumber(number);
    else if (row && row->stock != zoArtNoStock)
        choice.stock = row->stock;
    if (withArtFolder && row) {
        if (row->file)
            choice.file = row->file;
        else if (row->artStock != zoArtNoStock)
            choice.stock = row->artStock;
    }
    return choice;
}

const wxCursor& ZoArtProvider::GetCursor(int id)
{
    const auto cached = m_cursors.find(id);
    if (cached != m_cursors.end())
        return cached->second;

    const wxString art = TheGeneralGlobal ? TheGeneralGlobal->d2aGetArtRoot(true, true) : wxString();
    const Choice choice = ChooseCursor(id, !art.empty());
    m_cursor = choice.file ? ZoLoadCursorFile(art + "cursors/" + choice.file) : ZoArtStockCursor(choice.stock);
    // Without an art folder nothing is kept: it may be set later.
    if (art.empty())
        return m_cursor;
    return m_cursors[id] = m_cursor;
}

const wxBitmap& ZoArtProvider::GetBitmap(int id)
{
    // The framework asks for one bitmap only, the checker pattern, which
    // the base provider builds; it is cached there as well.
    return d2aArtProvider::GetBitmap(id);
}
