/*
 * Hands out cursors and one pattern bitmap by id. Ids in the library's stock range become stock
 * cursors by subtraction; the framework's own are looked up in a table that names a stock cursor
 * for use without an art folder, and a file or stock cursor for use with one. Cursors found with
 * an art folder are cached per id, those found without one are not. An unknown cursor id gives the
 * arrow, an unknown bitmap id the null bitmap.
 */
#include <derav2a/canvas/d2aArtProvider.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aValueUtils.h>

#include <wx/filename.h>
#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aArtProvider, wxObject);

// Declaration order numbers the ids 1 to 58 (the bitmap is number 50).
const int d2aCURSOR_NONE = d2aNewId();
// From here to d2aCURSOR_BLANK the order has to follow wxStockCursor, because GetCursor subtracts
// d2aCURSOR_NONE to get the stock number: d2aCURSOR_HAND is six places on, and wxCURSOR_HAND is 6.
// An id added or moved among them would shift the later ones.
const int d2aCURSOR_ARROW = d2aNewId();
const int d2aCURSOR_RIGHT_ARROW = d2aNewId();
const int d2aCURSOR_BULLSEYE = d2aNewId();
const int d2aCURSOR_CHAR = d2aNewId();
const int d2aCURSOR_CROSS = d2aNewId();
const int d2aCURSOR_HAND = d2aNewId();
const int d2aCURSOR_IBEAM = d2aNewId();
const int d2aCURSOR_LEFT_BUTTON = d2aNewId();
const int d2aCURSOR_MAGNIFIER = d2aNewId();
const int d2aCURSOR_MIDDLE_BUTTON = d2aNewId();
const int d2aCURSOR_NO_ENTRY = d2aNewId();
const int d2aCURSOR_PAINT_BRUSH = d2aNewId();
const int d2aCURSOR_PENCIL = d2aNewId();
const int d2aCURSOR_POINT_LEFT = d2aNewId();
const int d2aCURSOR_POINT_RIGHT = d2aNewId();
const int d2aCURSOR_QUESTION_ARROW = d2aNewId();
const int d2aCURSOR_RIGHT_BUTTON = d2aNewId();
const int d2aCURSOR_SIZENESW = d2aNewId();
const int d2aCURSOR_SIZENS = d2aNewId();
const int d2aCURSOR_SIZENWSE = d2aNewId();
const int d2aCURSOR_SIZEWE = d2aNewId();
const int d2aCURSOR_SIZING = d2aNewId();
const int d2aCURSOR_SPRAYCAN = d2aNewId();
const int d2aCURSOR_WAIT = d2aNewId();
const int d2aCURSOR_WATCH = d2aNewId();
const int d2aCURSOR_BLANK = d2aNewId();
const int d2aCURSOR_DEFAULT = d2aNewId();
// The framework's own cursors start here; they get their look from toolCursors, and one without an
// entry there would show the arrow.
const int d2aCURSOR_SELECT = d2aNewId();
const int d2aCURSOR_SELECT2 = d2aNewId();
const int d2aCURSOR_ZOOM = d2aNewId();
const int d2aCURSOR_DRAG = d2aNewId();
const int d2aCURSOR_MOVE = d2aNewId();
const int d2aCURSOR_COPY = d2aNewId();
const int d2aCURSOR_WIRESTART = d2aNewId();
const int d2aCURSOR_DRAGHANDLE = d2aNewId();
const int d2aCURSOR_DRAGVERTEX = d2aNewId();
const int d2aCURSOR_DELETEVERTEX = d2aNewId();
const int d2aCURSOR_DRAGSEGMENT = d2aNewId();
const int d2aCURSOR_DRAGSEGMENT_HORIZONTAL = d2aNewId();
const int d2aCURSOR_DRAGSEGMENT_VERTICAL = d2aNewId();
const int d2aCURSOR_INSERTSEGMENT = d2aNewId();
const int d2aCURSOR_EDITSIZE = d2aNewId();
const int d2aCURSOR_EDITVERTEX = d2aNewId();
const int d2aCURSOR_REMOVEVERTEX = d2aNewId();
const int d2aCURSOR_EDIT = d2aNewId();
const int d2aCURSOR_ROTATE = d2aNewId();
const int d2aCURSOR_SKEW = d2aNewId();
const int d2aCURSOR_SIZE = d2aNewId();
// Not a cursor: GetCursor gives the arrow for it, and GetBitmap knows no other id.
const int d2aBITMAP_PATTERN = d2aNewId();
const int d2aCURSOR_DRAWPOLYGON = d2aNewId();
const int d2aCURSOR_DRAWPOLYLINE = d2aNewId();
const int d2aCURSOR_DRAWCIRCLE = d2aNewId();
const int d2aCURSOR_DRAWRECTANGLE = d2aNewId();
const int d2aCURSOR_TEXT = d2aNewId();
const int d2aCURSOR_IMAGE = d2aNewId();
const int d2aCURSOR_TEXTEDIT = d2aNewId();
const int d2aCURSOR_TOOL = d2aNewId();
const int d2aCURSOR_EDITCOPY_ENTER = d2aNewId();
const int d2aCURSOR_EDITCOPY_OVER = d2aNewId();
const int d2aCURSOR_EDITCOPY_LEAVE = d2aNewId();
const int d2aCURSOR_EDITCOPY_BESIDE = d2aNewId();
const int d2aCURSOR_EDITCOPY_HANDLE = d2aNewId();

namespace
{

// Marks a column of toolCursors that names no stock cursor. It is negative because 0 is
// wxCURSOR_NONE, a real value.
constexpr int noStock = -1;

// What an id of the framework's own range gives: its stock cursor without
// an art folder, and a file (or a stock cursor) with one.
struct CursorEntry {
    // The address, not the value: ids are numbered at start-up, and FindToolCursor reads them
    // through the pointer when it is called.
    const int* id;
    int stock;
    const char* file;
    // Read only when file is null, so an entry needs one of the two.
    int artStock;
};

// Two cases: d2aCURSOR_TEXTEDIT has no stock cursor and shows the arrow without an art folder,
// edit_cur.cur with one; d2aCURSOR_DRAWPOLYGON goes from the arrow to the cross.
const CursorEntry toolCursors[] = {
    {&d2aCURSOR_SELECT, wxCURSOR_CROSS, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_SELECT2, wxCURSOR_CROSS, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_ZOOM, wxCURSOR_MAGNIFIER, nullptr, wxCURSOR_MAGNIFIER},
    {&d2aCURSOR_DRAG, wxCURSOR_HAND, "drag_cur.cur", noStock},
    {&d2aCURSOR_MOVE, wxCURSOR_HAND, "move_cur.cur", noStock},
    {&d2aCURSOR_COPY, wxCURSOR_HAND, "copy_cur.cur", noStock},
    {&d2aCURSOR_WIRESTART, wxCURSOR_PENCIL, "start_wire.cur", noStock},
    {&d2aCURSOR_DRAGHANDLE, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_DRAGVERTEX, wxCURSOR_HAND, "drag_vertex.cur", noStock},
    {&d2aCURSOR_DELETEVERTEX, wxCURSOR_HAND, "delete_vertex.cur", noStock},
    {&d2aCURSOR_DRAGSEGMENT, wxCURSOR_HAND, "drag_seg.cur", noStock},
    {&d2aCURSOR_DRAGSEGMENT_HORIZONTAL, wxCURSOR_SIZENS, "drag_seg_horz.cur", noStock},
    {&d2aCURSOR_DRAGSEGMENT_VERTICAL, wxCURSOR_SIZEWE, "drag_seg_vert.cur", noStock},
    {&d2aCURSOR_INSERTSEGMENT, wxCURSOR_CROSS, "insert_seg.cur", noStock},
    {&d2aCURSOR_EDITSIZE, wxCURSOR_SIZEWE, "edit_cur.cur", noStock},
    {&d2aCURSOR_EDITVERTEX, wxCURSOR_HAND, "edit_cur.cur", noStock},
    {&d2aCURSOR_REMOVEVERTEX, noStock, "delete_vertex.cur", noStock},
    {&d2aCURSOR_EDIT, wxCURSOR_SIZENS, nullptr, wxCURSOR_SIZENS},
    {&d2aCURSOR_ROTATE, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_SKEW, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_SIZE, wxCURSOR_HAND, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_DRAWPOLYGON, noStock, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_DRAWPOLYLINE, noStock, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_DRAWCIRCLE, noStock, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_DRAWRECTANGLE, noStock, nullptr, wxCURSOR_CROSS},
    {&d2aCURSOR_TEXT, noStock, nullptr, wxCURSOR_ARROW},
    {&d2aCURSOR_IMAGE, noStock, nullptr, wxCURSOR_HAND},
    {&d2aCURSOR_TEXTEDIT, noStock, "edit_cur.cur", noStock},
    {&d2aCURSOR_TOOL, noStock, nullptr, wxCURSOR_ARROW},
    {&d2aCURSOR_EDITCOPY_ENTER, wxCURSOR_CROSS, "over_editable.cur", noStock},
    {&d2aCURSOR_EDITCOPY_OVER, wxCURSOR_CROSS, "over_editable.cur", noStock},
    {&d2aCURSOR_EDITCOPY_LEAVE, wxCURSOR_ARROW, "edit_cur.cur", noStock},
    {&d2aCURSOR_EDITCOPY_BESIDE, wxCURSOR_ARROW, "edit_cur.cur", noStock},
    {&d2aCURSOR_EDITCOPY_HANDLE, wxCURSOR_ARROW, "edit_cur.cur", noStock},
};

const CursorEntry* FindToolCursor(int id)
{
    for (const CursorEntry& entry : toolCursors)
        if (*entry.id == id)
            return &entry;
    return nullptr;
}

wxCursor StockCursor(int stock)
{
    // The library's "none" is no cursor at all.
    if (stock == wxCURSOR_NONE)
        return wxNullCursor;
    return wxCursor(static_cast<wxStockCursor>(stock));
}

} // namespace

wxCursor d2aArtProvider::LoadCursorFile(const wxString& path)
{
    // The handler is registered on first need and only if none is there, as the image library
    // takes it over and keeps it; without it no cursor file can be read.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_CUR))
        wxImage::AddHandler(new wxCURHandler);
    wxImage image;
    if (wxFileName::FileExists(path)) {
        // The image reader's own messages would repeat the one below.
        wxLogNull quiet;
        image.LoadFile(path, wxBITMAP_TYPE_CUR);
    }
    wxCursor cursor;
    if (image.IsOk())
        cursor = wxCursor(image);
    // A missing file, an unreadable one and a failed conversion all end here: one message, and the
    // arrow so that the caller still gets a cursor to show.
    if (!cursor.IsOk()) {
        wxLogError(_("Could not load cursor from file: %s"), path);
        return wxCursor(wxCURSOR_ARROW);
    }
    return cursor;
}

const wxCursor& d2aArtProvider::GetCursor(int id)
{
    const auto cached = m_cursors.find(id);
    if (cached != m_cursors.end())
        return cached->second;

    const int stockNumber = id - d2aCURSOR_NONE;
    const CursorEntry* entry = FindToolCursor(id);
    if (stockNumber >= wxCURSOR_NONE && stockNumber <= wxCURSOR_DEFAULT)
        m_cursor = StockCursor(stockNumber);
    else if (entry && entry->stock != noStock)
        m_cursor = StockCursor(entry->stock);
    else
        m_cursor = wxCursor(wxCURSOR_ARROW);

    const wxString art = TheGeneralGlobal->d2aGetArtRoot(true, true);
    // Returned without caching, so that an art folder set later still takes effect. The reference
    // is to m_cursor, which the next uncached call overwrites: a caller that needs the cursor for
    // longer has to copy it.
    if (art.empty())
        return m_cursor;
    // The root is joined without a separator, so it has to end in one. A file that fails to load
    // gives the arrow, not the entry's stock cursor.
    if (entry && entry->file)
        m_cursor = LoadCursorFile(art + "cursors/" + entry->file);
    else if (entry)
        m_cursor = StockCursor(entry->artStock);
    // The arrow of a failed load is cached too, so a bad file is reported once per id and not
    // tried again.
    return m_cursors[id] = m_cursor;
}

const wxBitmap& d2aArtProvider::GetBitmap(int id)
{
    const auto cached = m_bitmaps.find(id);
    if (cached != m_bitmaps.end())
        return cached->second;
    if (id != d2aBITMAP_PATTERN)
        return wxNullBitmap;
    // A checker of black and white with a mask over its upper half.
    static const char* const pattern[] = {"8 8 3 1",  "  c #000000", "! c #FFFFFF", "# c #FFFFFF",
                                          " # # # #", "# # # # ",    " # # # #",    "# # # # ",
                                          " # # # #", "# # # # ",    " # # # #",    "# # # # "};
    // One byte per row of eight pixels. The bytes are unsigned because 0xFF does not fit a signed
    // char in a braced list; the bitmap constructor takes plain char, hence the cast.
    static const unsigned char maskBits[] = {0x13, 0x00, 0x15, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    wxBitmap bitmap(pattern);
    // The bitmap takes over the mask, so it is not deleted here.
    bitmap.SetMask(new wxMask(wxBitmap(reinterpret_cast<const char*>(maskBits), 8, 8)));
    return m_bitmaps[id] = bitmap;
}
