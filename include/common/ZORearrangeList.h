// Reordering a list of named entries: the list control (rows move by two
// buttons or by dragging, optionally with a check box per row), the panel
// with the buttons, and the dialog that returns the new order.
#pragma once

#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// What a dragged row carries. The list identity is the source list's
// address, so the field is as wide as a pointer.
struct ZORearrangeDnDRecord {
    uint32_t processId = 0;
    uintptr_t list = 0;
    int32_t sourceRow = 0;

    static constexpr size_t kSize = 4 + sizeof(uintptr_t) + 4;
    // Little-endian bytes, kSize long.
    std::vector<uint8_t> Encode() const;
    // Only data of exactly kSize bytes reads as a record.
    static std::optional<ZORearrangeDnDRecord> Decode(const void* data, size_t size);
};

// The data format of dragged rows, made on first use (after the GUI is up).
const wxDataFormat& ZORearrangeListDnDFormat();

// The swaps of neighbouring rows that move row source to row target; the
// rows between move by one towards the source. Empty when they are equal.
std::vector<std::pair<int, int>> ZORearrangeMoveSwaps(int source, int target);

// The width that lets the last column fill the list: the outer width (or
// what the columns need at least) less 4 pixels, the other columns and,
// when the rows do not fit in height, the vertical scroll bar.
int ZOLastColumnWidth(int outerWidth, int lastMinWidth, int others, bool rowsOverflow, int scrollbarWidth);

// The order entry of a row whose check box now reads checked: an unchecked
// row stores the complement of its index.
int32_t ZOOrderEntryForCheck(int32_t entry, bool checked);

// Style bits of the list and the control.
enum : long {
    ZORL_HEADER = 1,        // show the column headers
    ZORL_NO_CHECKBOXES = 2, // no check box per row
};

// The list. m_order[k] is the caller's index of the item in row k, stored as
// its complement when the row's check box is unchecked.
class ZORearrangeList : public wxDataViewListCtrl
{
public:
    ZORearrangeList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    const std::vector<int32_t>& order, const wxArrayString& items, long style = 0,
                    const wxValidator& validator = wxDefaultValidator,
                    const wxString& name = "ZORearrangeList");

    using Row = wxVector<wxVariant>;
    // Shows rows[index] in row k for each order entry k. The order must be a
    // permutation of the row indices (complements allowed); otherwise this
    // asserts and leaves the list empty with its old order.
    void Set(const std::vector<int32_t>& order, const std::vector<Row>& rows);
    void Set(const std::vector<int32_t>& order, const wxArrayString& items);

    bool IsChecked(int row) const;
    bool HasCheckboxes() const { return m_checkColumn >= 0; }
    void SwapRows(int i, int j);
    void FitLastColumn();

    const std::vector<int32_t>& GetOrder() const { return m_order; }
    void SetTextColumn(int column) { m_textColumn = column; }
    int GetTextColumn() const { return m_textColumn; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnCheck(wxDataViewEvent& event);
    void OnBeginDrag(wxDataViewEvent& event);
    void OnDropPossible(wxDataViewEvent& event);
    void OnDrop(wxDataViewEvent& event);
    void OnSize(wxSizeEvent& event);

    std::vector<int32_t> m_order;
    int32_t m_checkColumn = -1;
    int32_t m_textColumn = 0;

    wxDECLARE_EVENT_TABLE();
};

// The list with the buttons "Hinauf" and "Hinunter" beside it.
class ZORearrangeCtrl : public wxPanel
{
public:
    ZORearrangeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    const std::vector<int32_t>& order, const wxArrayString& items, long style = 0,
                    const wxValidator& validator = wxDefaultValidator,
                    const wxString& name = "ZORearrangeCtrl");

    ZORearrangeList* GetList() const { return m_list; }

private:
    void OnUpdateButtonUI(wxUpdateUIEvent& event);
    void OnButton(wxCommandEvent& event);

    ZORearrangeList* m_list = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// Modal dialog: a numbered list of the items in the given order, OK and
// cancel. On wxID_OK, GetOrder()[k] is the index of the item now k-th.
class ZORearrangeDlg : public wxDialog
{
public:
    ZORearrangeDlg(wxWindow* parent, const wxString& title, const wxString& heading,
                   const std::vector<int32_t>& order, const wxArrayString& items);

    std::vector<int32_t> GetOrder() const;
    ZORearrangeCtrl* GetCtrl() const { return m_ctrl; }

private:
    void OnValueChanged(wxDataViewEvent& event);

    ZORearrangeCtrl* m_ctrl = nullptr;
};

// Tells the user that a list has nothing to arrange: a rearrange command says
// this instead of showing an empty dialog or doing nothing.
void ZORearrangeTellEmpty(wxWindow* parent, const wxString& title);
