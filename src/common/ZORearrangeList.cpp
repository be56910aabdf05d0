/*
 * Shows a list whose rows the user can reorder and optionally tick, as a bare control, as a panel
 * with up and down buttons, and as a dialog that numbers the rows. The order is a vector of
 * int32_t in display order: an entry is the index of an item, or its bitwise complement when the
 * item is unchecked. Buttons and drag and drop both end in SwapRows, which moves the order entry
 * and the cells of a row together. A drag carries a small byte record naming process, list and
 * row, and a drop is taken only by the list it began in.
 */
#include "common/ZORearrangeList.h"

#include "common/ZOTranslation.h"

#include <derav2a/general/d2aFitToText.h>

#include <wx/button.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

// ------------------------------------------------------------ drag record

namespace
{

// Writes the low byte first, whatever the machine's byte order: 0x1234 with width 2 gives 0x34,
// 0x12. The width may be at most 8, as a larger one would shift by 64 bits or more.
void PutLE(std::vector<uint8_t>& bytes, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

uint64_t GetLE(const uint8_t* bytes, size_t width)
{
    uint64_t value = 0;
    // The cast comes before the shift because a byte promotes to int, which is too narrow for the
    // shifts of 32 and more that an 8-byte address needs.
    for (size_t i = 0; i < width; ++i)
        value |= uint64_t(bytes[i]) << (8 * i);
    return value;
}

// The row an order entry stands for: its complement when negative.
int32_t EntryIndex(int32_t entry)
{
    return entry < 0 ? ~entry : entry;
}

// True when the entries, complements taken, are 0 .. count - 1 once each.
bool IsPermutation(const std::vector<int32_t>& order, size_t count)
{
    if (order.size() != count)
        return false;
    std::vector<bool> seen(count, false);
    for (int32_t entry : order) {
        const int32_t index = EntryIndex(entry);
        // With count 3, {2, ~0, 1} passes, while {0, ~0, 1} fails because index 0 turns up twice.
        // The range test must come first, as it guards the access to seen.
        if (size_t(index) >= count || seen[index])
            return false;
        seen[index] = true;
    }
    return true;
}

ZORearrangeList::Row MakeRow(std::initializer_list<wxVariant> values)
{
    ZORearrangeList::Row row;
    for (const wxVariant& value : values)
        row.push_back(value);
    return row;
}

int VerticalScrollbarWidth(const wxWindow* window)
{
    return wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, window);
}

} // namespace

// Lays out the process id in 4 bytes, the list address in pointer size and the row in 4 bytes,
// without padding: 16 bytes where pointers take 8. Decode reads by the same offsets, so both must
// change together.
std::vector<uint8_t> ZORearrangeDnDRecord::Encode() const
{
    std::vector<uint8_t> bytes;
    bytes.reserve(kSize);
    PutLE(bytes, processId, 4);
    PutLE(bytes, list, sizeof(uintptr_t));
    PutLE(bytes, uint32_t(sourceRow), 4);
    return bytes;
}

// Null data or any length but kSize gives nullopt. The contents are not judged here; OnDrop
// compares process, list and row range itself.
std::optional<ZORearrangeDnDRecord> ZORearrangeDnDRecord::Decode(const void* data, size_t size)
{
    if (!data || size != kSize)
        return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(data);
    ZORearrangeDnDRecord record;
    record.processId = uint32_t(GetLE(bytes, 4));
    record.list = uintptr_t(GetLE(bytes + 4, sizeof(uintptr_t)));
    record.sourceRow = int32_t(uint32_t(GetLE(bytes + 4 + sizeof(uintptr_t), 4)));
    return record;
}

const wxDataFormat& ZORearrangeListDnDFormat()
{
    // Created on the first call and shared afterwards, so drag source, drop target and the
    // comparisons in the handlers all use one format.
    static const wxDataFormat format(wxASCII_STR("ZORearrangeListDnDFormat"));
    return format;
}

// Breaks a move into swaps of neighbours, so the rows passed over keep their order among
// themselves. Source 1 and target 3 give (1,2), (2,3); source 3 and target 1 give (3,2), (2,1).
// Equal rows give no swaps.
std::vector<std::pair<int, int>> ZORearrangeMoveSwaps(int source, int target)
{
    std::vector<std::pair<int, int>> swaps;
    const int step = source < target ? 1 : -1;
    for (int row = source; row != target; row += step)
        swaps.emplace_back(row, row + step);
    return swaps;
}

// What the other columns, and the scrollbar if there is one, leave over. Outer width 300, minimum
// 80, others 120 and a scrollbar of 17 give max(300, 200) - 4 = 296, then 296 - 120 - 17 = 159.
int ZOLastColumnWidth(int outerWidth, int lastMinWidth, int others, bool rowsOverflow, int scrollbarWidth)
{
    const int w = std::max(outerWidth, lastMinWidth + others) - 4;
    return w - others - (rowsOverflow ? scrollbarWidth : 0);
}

// Entry 2 becomes ~2 = -3 when unchecked and 2 again when checked; an entry already in the wanted
// state comes back unchanged. The complement is used because a minus sign could not mark entry 0.
int32_t ZOOrderEntryForCheck(int32_t entry, bool checked)
{
    return (entry >= 0) == checked ? entry : ~entry;
}

// ------------------------------------------------------------------- list

wxBEGIN_EVENT_TABLE(ZORearrangeList,
                    wxDataViewListCtrl) EVT_DATAVIEW_ITEM_VALUE_CHANGED(wxID_ANY, ZORearrangeList::OnCheck)
    EVT_DATAVIEW_ITEM_BEGIN_DRAG(wxID_ANY, ZORearrangeList::OnBeginDrag)
        EVT_DATAVIEW_ITEM_DROP_POSSIBLE(wxID_ANY, ZORearrangeList::OnDropPossible)
            EVT_DATAVIEW_ITEM_DROP(wxID_ANY, ZORearrangeList::OnDrop) EVT_SIZE(ZORearrangeList::OnSize)
                wxEND_EVENT_TABLE()

                    ZORearrangeList::ZORearrangeList(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, const std::vector<int32_t>& order,
                                                     const wxArrayString& items, long style,
                                                     const wxValidator& validator, const wxString& name)
    : wxDataViewListCtrl(parent, id, pos, size, wxDV_SINGLE | ((style & ZORL_HEADER) ? 0 : wxDV_NO_HEADER),
                         validator)
{
    SetName(name);
    if (!(style & ZORL_NO_CHECKBOXES)) {
        // The toggle column is appended first, which moves the text to column 1. Set puts the
        // check value at the front of each row to match.
        m_checkColumn = 0;
        m_textColumn = 1;
        const int width = wxRendererNative::Get().GetCheckBoxSize(this).x + 6;
        AppendToggleColumn(wxString(), wxDATAVIEW_CELL_ACTIVATABLE, width, wxALIGN_CENTER, 0);
    }
    AppendTextColumn("Item", wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                     wxDATAVIEW_COL_RESIZABLE);
    // The columns must exist by now, since each appended row brings one value per column. The
    // initial size follows the filling so that a default size is worked out from the items.
    Set(order, items);
    SetInitialSize(size);
    EnableDragSource(ZORearrangeListDnDFormat());
    EnableDropTarget(ZORearrangeListDnDFormat());
}

// Replaces all rows. The rows come in item order and without a check value; order decides where
// they appear. Rows A, B, C with order {2, ~0, 1} show C, then A unchecked, then B.
void ZORearrangeList::Set(const std::vector<int32_t>& order, const std::vector<Row>& rows)
{
    DeleteAllItems();
    const size_t count = rows.size();
    wxCHECK_RET(order.size() == count, "arrays not in sync");
    // Lets the loop below index rows without a range test of its own.
    wxCHECK_RET(IsPermutation(order, count), "order is no permutation of the rows");
    for (int32_t entry : order) {
        Row row = rows[EntryIndex(entry)];
        if (HasCheckboxes())
            row.insert(row.begin(), wxVariant(entry >= 0));
        AppendItem(row);
    }
    // From here on m_order[k] describes display row k, which SwapRows and OnCheck keep up.
    m_order = order;
    FitLastColumn();
    InvalidateBestSize();
}

void ZORearrangeList::Set(const std::vector<int32_t>& order, const wxArrayString& items)
{
    std::vector<Row> rows;
    for (const wxString& item : items)
        rows.push_back(MakeRow({wxVariant(item)}));
    Set(order, rows);
}

// Reads the store and not m_order, so OnCheck can use it to learn the state the user has just set.
bool ZORearrangeList::IsChecked(int row) const
{
    wxCHECK_MSG(HasCheckboxes(), false, "checkboxes disabled");
    wxCHECK_MSG(row >= 0 && row < GetItemCount(), false, "row out of range");
    wxVariant value;
    GetStore()->GetValueByRow(value, row, m_checkColumn);
    return value.GetBool();
}

// Both rows must exist; otherwise nothing is changed. The caller has to move the selection itself,
// as the swap exchanges contents and not items.
void ZORearrangeList::SwapRows(int i, int j)
{
    const int count = GetItemCount();
    wxCHECK_RET(i >= 0 && j >= 0 && i < count && j < count, "row out of range");
    std::swap(m_order[i], m_order[j]);
    wxDataViewListStore* store = GetStore();
    // Goes over every column of the store, so a check mark or a number travels with its text.
    for (unsigned col = 0; col < store->m_cols.size(); ++col) {
        wxVariant a, b;
        store->GetValueByRow(a, i, col);
        store->GetValueByRow(b, j, col);
        store->SetValueByRow(b, i, col);
        store->SetValueByRow(a, j, col);
    }
    // SetValueByRow changes the store without telling the view. RowChanged redraws the row and
    // leads to the value-changed event on which the dialog renumbers.
    store->RowChanged(i);
    store->RowChanged(j);
}

// Gives the last column the width left by the visible columns before it. Runs after each filling
// and on each size event, since row count and window size both decide whether a scrollbar takes
// room.
void ZORearrangeList::FitLastColumn()
{
    const unsigned columns = GetColumnCount();
    if (columns == 0)
        return;
    int others = 0;
    for (unsigned c = 0; c + 1 < columns; ++c)
        if (!GetColumn(c)->IsHidden())
            others += GetColumn(c)->GetWidth();
    wxDataViewColumn* last = GetColumn(columns - 1);
    bool overflow = false;
    const int rows = GetItemCount();
    // Row places exist only once the list is on the screen; until then the
    // next size event fits the column again.
    if (rows > 0 && IsShownOnScreen()) {
        const wxRect first = GetItemRect(RowToItem(0));
        const wxRect bottom = GetItemRect(RowToItem(rows - 1));
        overflow = bottom.GetBottom() - first.GetTop() - 1 > GetClientSize().y;
    }
    last->SetWidth(
        ZOLastColumnWidth(GetSize().x, last->GetMinWidth(), others, overflow, VerticalScrollbarWidth(this)));
}

// Wide enough for the longest text plus three characters, or for the heading if that is wider,
// with the other visible columns and a scrollbar added. The height is held between 3 and 10
// character heights: an empty list still gets 3, one of 40 rows gets 10.
wxSize ZORearrangeList::DoGetBestClientSize() const
{
    int widest = 0;
    int heading = 0;
    const int rows = GetItemCount();
    if (m_textColumn >= 0 && unsigned(m_textColumn) < GetColumnCount()) {
        const wxDataViewColumn* column = GetColumn(m_textColumn);
        // The store is asked by model column, which need not equal the position of the column in
        // the view.
        const unsigned modelColumn = column->GetModelColumn();
        for (int row = 0; row < rows; ++row) {
            wxVariant value;
            GetStore()->GetValueByRow(value, row, modelColumn);
            widest = std::max(widest, GetTextExtent(value.GetString()).x);
        }
        // Short items under a long heading: the heading shows whole too.
        if (!HasFlag(wxDV_NO_HEADER))
            heading = d2aHeadingWidth(*this, column->GetTitle());
    }
    if (widest == 0)
        widest = 100;
    int others = 0;
    for (unsigned c = 0; c < GetColumnCount(); ++c)
        if (int(c) != m_textColumn && !GetColumn(c)->IsHidden())
            others += GetColumn(c)->GetWidth();
    const wxSize best(VerticalScrollbarWidth(this) + std::max(widest + 3 * GetCharWidth(), heading) + others,
                      GetCharHeight() * std::clamp(rows, 3, 10));
    // The cached size holds until InvalidateBestSize, which Set calls after new rows are in.
    CacheBestSize(best);
    return best;
}

// Carries a tick from the store into m_order. Skip comes first so that the event goes on to other
// handlers whichever way this one returns.
void ZORearrangeList::OnCheck(wxDataViewEvent& event)
{
    event.Skip();
    if (!HasCheckboxes() || event.GetColumn() != m_checkColumn)
        return;
    const int row = ItemToRow(event.GetItem());
    if (row < 0 || size_t(row) >= m_order.size())
        return;
    m_order[row] = ZOOrderEntryForCheck(m_order[row], IsChecked(row));
    wxASSERT_MSG((m_order[row] >= 0) == IsChecked(row), "discrepancy between internal state and GUI");
}

void ZORearrangeList::OnBeginDrag(wxDataViewEvent& event)
{
    if (!event.GetItem().IsOk()) {
        event.Veto();
        return;
    }
    ZORearrangeDnDRecord record;
    record.processId = uint32_t(wxGetProcessId());
    // The address serves only as an identity to compare in OnDrop; it is never turned back into a
    // pointer.
    record.list = reinterpret_cast<uintptr_t>(this);
    record.sourceRow = ItemToRow(event.GetItem());
    const std::vector<uint8_t> bytes = record.Encode();
    auto* data = new wxCustomDataObject(ZORearrangeListDnDFormat());
    // SetData copies the bytes, so the local vector may end with this handler.
    data->SetData(bytes.size(), bytes.data());
    event.SetDataObject(data);
}

// Refuses other formats and places where there is no row, such as the space below the last one.
void ZORearrangeList::OnDropPossible(wxDataViewEvent& event)
{
    if (!event.GetItem().IsOk() || event.GetDataFormat() != ZORearrangeListDnDFormat())
        event.Veto();
}

void ZORearrangeList::OnDrop(wxDataViewEvent& event)
{
    if (!event.GetItem().IsOk() || event.GetDataFormat() != ZORearrangeListDnDFormat()) {
        event.Veto();
        return;
    }
    const auto record = ZORearrangeDnDRecord::Decode(event.GetDataBuffer(), event.GetDataSize());
    // The process id is compared as well because another process may have a list at the same
    // address.
    if (!record || record->processId != uint32_t(wxGetProcessId()) ||
        record->list != reinterpret_cast<uintptr_t>(this)) {
        event.Veto();
        return;
    }
    const int source = record->sourceRow;
    const int target = ItemToRow(event.GetItem());
    // The source row comes out of the transferred bytes, so its range is tested before any swap
    // uses it.
    if (source == target || source < 0 || source >= GetItemCount()) {
        event.Veto();
        return;
    }
    for (const auto& [a, b] : ZORearrangeMoveSwaps(source, target))
        SwapRows(a, b);
    // The swaps have carried the dragged row to target, and the selection follows it there.
    SelectRow(target);
}

void ZORearrangeList::OnSize(wxSizeEvent& event)
{
    FitLastColumn();
    // Lets the base control go on with its own layout for the new size.
    event.Skip();
}

// ---------------------------------------------------------------- control

wxBEGIN_EVENT_TABLE(ZORearrangeCtrl, wxPanel) EVT_UPDATE_UI(wxID_UP, ZORearrangeCtrl::OnUpdateButtonUI)
    EVT_UPDATE_UI(wxID_DOWN, ZORearrangeCtrl::OnUpdateButtonUI) EVT_BUTTON(wxID_UP, ZORearrangeCtrl::OnButton)
        EVT_BUTTON(wxID_DOWN, ZORearrangeCtrl::OnButton) wxEND_EVENT_TABLE()

            ZORearrangeCtrl::ZORearrangeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, const std::vector<int32_t>& order,
                                             const wxArrayString& items, long style,
                                             const wxValidator& validator, const wxString& name)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL, name)
{
    // Style and validator go to the list; the panel itself takes only wxTAB_TRAVERSAL.
    m_list = new ZORearrangeList(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, order, items, style,
                                 validator, "ZORearrangeList");
    auto* up = new wxButton(this, wxID_UP, _("Hinauf"));
    auto* down = new wxButton(this, wxID_DOWN, _("Hinunter"));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(up, 0, wxALIGN_CENTER | wxBOTTOM, wxSizerFlags::GetDefaultBorder());
    buttons->Add(down, 0, wxALIGN_CENTER | wxTOP, wxSizerFlags::GetDefaultBorder());
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, 1, wxEXPAND | wxRIGHT, wxSizerFlags::GetDefaultBorder());
    row->Add(buttons, 0, wxALIGN_CENTER | wxLEFT, wxSizerFlags::GetDefaultBorder());
    SetSizer(row);
    m_list->SetFocus();
}

// Up needs a row above the selected one, Down a row below. With no selection, or with a single
// row, both are off.
void ZORearrangeCtrl::OnUpdateButtonUI(wxUpdateUIEvent& event)
{
    const int row = m_list->GetSelectedRow();
    if (event.GetId() == wxID_UP)
        event.Enable(row != wxNOT_FOUND && row > 0);
    else
        event.Enable(row != wxNOT_FOUND && row + 1 < m_list->GetItemCount());
}

void ZORearrangeCtrl::OnButton(wxCommandEvent& event)
{
    const int row = m_list->GetSelectedRow();
    const int target = event.GetId() == wxID_UP ? row - 1 : row + 1;
    // The missing selection needs its own test: row is -1 then, and Down would give target 0, a
    // valid row.
    if (row == wxNOT_FOUND || target < 0 || target >= m_list->GetItemCount())
        return;
    m_list->SwapRows(row, target);
    // Keeps the moved row selected, so pressing the button again moves the same row on.
    m_list->SelectRow(target);
    m_list->EnsureVisible(m_list->RowToItem(target));
}

// ----------------------------------------------------------------- dialog

ZORearrangeDlg::ZORearrangeDlg(wxWindow* parent, const wxString& title, const wxString& heading,
                               const std::vector<int32_t>& order, const wxArrayString& items)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    // Starts empty because the columns are replaced below. ZORL_NO_CHECKBOXES also keeps Set from
    // putting a check value before the number cell.
    m_ctrl = new ZORearrangeCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(wxDefaultCoord, FromDIP(500)), {},
                                 wxArrayString(), ZORL_HEADER | ZORL_NO_CHECKBOXES, wxDefaultValidator,
                                 "ZORearrangeCtrl");
    ZORearrangeList* list = m_ctrl->GetList();
    list->ClearColumns();
    auto* store = new wxDataViewListStore();
    list->AssociateModel(store);
    // AssociateModel holds a reference of its own; this gives up the one from new, so the store
    // ends with the list.
    store->DecRef();

    auto* number = new wxDataViewColumn(_("Nr"), new wxDataViewTextRenderer("string", wxDATAVIEW_CELL_INERT),
                                        0, 5 * list->GetCharWidth(), wxALIGN_CENTER, 0);
    list->AppendColumn(number, "string");
    list->AppendTextColumn(heading, wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                           wxDATAVIEW_COL_RESIZABLE);
    // The numbers are column 0, so the best size has to measure texts and heading in column 1.
    list->SetTextColumn(1);

    // Row i holds item i numbered by the position the order gives it, so
    // that row k shows item order[k] as number k + 1 for any initial order.
    std::vector<ZORearrangeList::Row> rows;
    for (size_t i = 0; i < items.size(); ++i)
        rows.push_back(MakeRow({wxVariant(wxString()), wxVariant(items[i])}));
    // Order {2, 0, 1} gives item 2 the number 1, item 0 the number 2 and item 1 the number 3.
    for (size_t k = 0; k < order.size(); ++k) {
        const int32_t index = order[k] < 0 ? ~order[k] : order[k];
        // Set tests the order only after this loop, so an index out of range has to be caught
        // here.
        if (size_t(index) < rows.size())
            rows[index][0] = wxString::Format("%d", int(k + 1));
    }
    list->Set(order, rows);
    // Bound after the filling, so only later changes such as swaps renumber rows.
    list->Bind(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, &ZORearrangeDlg::OnValueChanged, this);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_ctrl, 1, wxEXPAND | wxALL, wxSizerFlags::GetDefaultBorder());
    top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL,
             wxSizerFlags::GetDefaultBorder());
    SetSizerAndFit(top);
}

// A swap carries the old numbers along with the rows; this writes the position back into column 0,
// so the numbers keep running from 1 downwards.
void ZORearrangeDlg::OnValueChanged(wxDataViewEvent& event)
{
    event.Skip();
    ZORearrangeList* list = m_ctrl->GetList();
    const int row = list->ItemToRow(event.GetItem());
    if (row < 0)
        return;
    const wxString number = wxString::Format("%d", row + 1);
    // SetTextValue raises the same event again. The comparison ends that second round, as the
    // number then fits.
    if (list->GetTextValue(row, 0) != number)
        list->SetTextValue(number, row, 0);
}

// Entry k is the item now at position k, so the result can be passed in again as an initial order.
std::vector<int32_t> ZORearrangeDlg::GetOrder() const
{
    wxCHECK_MSG(m_ctrl, {}, "m_ctrl");
    return m_ctrl->GetList()->GetOrder();
}

void ZORearrangeTellEmpty(wxWindow* parent, const wxString& title)
{
    wxMessageBox(ZOTr("In diesem Projekt gibt es nichts zu ordnen."), title, wxOK | wxICON_INFORMATION,
                 parent);
}
