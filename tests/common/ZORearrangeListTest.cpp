/*
 * Checks a list that the user reorders by dragging, by buttons or in a dialog, with optional check
 * boxes. Its state is an order vector with one entry a row: the item's index, or the bitwise
 * complement of that index when the row is unchecked. A move is expressed as a series of swaps, so
 * texts and entries travel together. A drag carries a small record naming the process, the list
 * and the source row, and a drop is accepted only if all of these fit the receiving list. The
 * tests build the drag, drop and button events themselves and pass them to the handlers.
 */
#include "common/ZORearrangeList.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/utils.h>

namespace
{

wxArrayString Items(std::initializer_list<const char*> texts)
{
    wxArrayString items;
    for (const char* t : texts)
        items.push_back(t);
    return items;
}

std::vector<int32_t> ApplySwaps(std::vector<int32_t> order, int source, int target)
{
    // The swaps are replayed in the given sequence, each on the result of the one before. They may
    // share rows, so another sequence could give another order.
    for (const auto& [a, b] : ZORearrangeMoveSwaps(source, target))
        std::swap(order[a], order[b]);
    return order;
}

// Texts of one column, top to bottom.
std::vector<wxString> Column(ZORearrangeList* list, unsigned column)
{
    std::vector<wxString> texts;
    for (int row = 0; row < list->GetItemCount(); ++row)
        texts.push_back(list->GetTextValue(row, column));
    return texts;
}

// Makes the protected best size callable from the tests; behaviour is unchanged.
class ListProbe : public ZORearrangeList
{
public:
    using ZORearrangeList::DoGetBestClientSize;
    using ZORearrangeList::ZORearrangeList;
};

struct ListFixture : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f", wxDefaultPosition, wxSize(400, 400));
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    // The frame owns the list and frees it in TearDown. The default order shows every item checked
    // and in its original place.
    ListProbe* MakeList(long style, std::vector<int32_t> order = {0, 1, 2, 3, 4})
    {
        return new ListProbe(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200), order,
                             Items({"A", "B", "C", "D", "E"}), style);
    }

    // Sends a drop of the given record bytes onto a row (-1: no row).
    bool Drop(ZORearrangeList* list, std::vector<uint8_t> bytes, int targetRow,
              const wxDataFormat& format = ZORearrangeListDnDFormat())
    {
        // Row -1 gives an invalid item, which is how a drop beside the rows looks to the handler.
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_DROP, list, list->RowToItem(targetRow));
        event.SetDataFormat(format);
        event.SetDataSize(bytes.size());
        // The event is given a pointer to the bytes; the parameter is held by value and lives
        // until the handler has returned.
        event.SetDataBuffer(bytes.data());
        list->GetEventHandler()->ProcessEvent(event);
        // An event starts out allowed, so false means that the list has vetoed it.
        return event.IsAllowed();
    }

    static std::vector<uint8_t> RecordFrom(ZORearrangeList* list, int row,
                                           uint32_t pid = uint32_t(wxGetProcessId()))
    {
        ZORearrangeDnDRecord record;
        record.processId = pid;
        // An address identifies a list only within one process, which is why the record carries
        // the process id beside it.
        record.list = reinterpret_cast<uintptr_t>(list);
        record.sourceRow = row;
        return record.Encode();
    }

    wxFrame* frame = nullptr;
};

} // namespace

TEST(ZORearrange, MoveSwapsShiftTheRowsBetween)
{
    struct Case {
        int source, target;
        std::vector<int32_t> expected;
    };
    // In the first case entry 0 lands at index 3 and the entries 1, 2 and 3 each move up by one.
    // The entry outside the range, 4, must not move.
    const Case cases[] = {
        {0, 3, {1, 2, 3, 0, 4}},
        {3, 0, {3, 0, 1, 2, 4}},
        {4, 3, {0, 1, 2, 4, 3}},
        {2, 2, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplySwaps({0, 1, 2, 3, 4}, c.source, c.target), c.expected) << c.source << c.target;
    // The case {2, 2} above would also pass with swaps that cancel out; this asks for no swaps at
    // all.
    EXPECT_TRUE(ZORearrangeMoveSwaps(2, 2).empty());
}

TEST(ZORearrange, CheckStateOfOrderEntries)
{
    // The complement is used rather than a minus sign because item 0 needs an unchecked form too:
    // ~3 is -4 and ~0 is -1. Asking for the state an entry already has returns it unchanged.
    EXPECT_EQ(ZOOrderEntryForCheck(3, false), -4);
    EXPECT_EQ(ZOOrderEntryForCheck(-4, true), 3);
    EXPECT_EQ(ZOOrderEntryForCheck(3, true), 3);
    EXPECT_EQ(ZOOrderEntryForCheck(-1, false), -1);
    EXPECT_EQ(ZOOrderEntryForCheck(0, false), -1);
}

TEST(ZORearrange, DragRecordIsPointerSizedLittleEndian)
{
    ZORearrangeDnDRecord record;
    record.processId = 0x01020304;
    record.list = uintptr_t(0x1122334455667788ull);
    record.sourceRow = -2;
    const std::vector<uint8_t> bytes = record.Encode();
    ASSERT_EQ(bytes.size(), ZORearrangeDnDRecord::kSize);
    ASSERT_EQ(ZORearrangeDnDRecord::kSize, 16u);
    // The fields follow each other without padding, 4 + 8 + 4 = 16 bytes, each with its lowest
    // byte first. The pointer therefore starts at offset 4, and the source row -2 ends the record
    // as FE FF FF FF.
    const std::vector<uint8_t> expected = {0x04, 0x03, 0x02, 0x01, 0x88, 0x77, 0x66, 0x55,
                                           0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(bytes, expected);

    const auto back = ZORearrangeDnDRecord::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->processId, record.processId);
    EXPECT_EQ(back->list, record.list);
    EXPECT_EQ(back->sourceRow, -2);
    // 12 bytes is what the record would take with a 4-byte pointer; a wrong length is refused, and
    // so is a null buffer of the right length.
    EXPECT_FALSE(ZORearrangeDnDRecord::Decode(bytes.data(), 12));
    EXPECT_FALSE(ZORearrangeDnDRecord::Decode(nullptr, 16));
}

TEST_F(ListFixture, DropMovesRowAndSelectsIt)
{
    ZORearrangeList* list = MakeList(ZORL_NO_CHECKBOXES);
    EXPECT_TRUE(Drop(list, RecordFrom(list, 0), 3));
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{1, 2, 3, 0, 4}));
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"B", "C", "D", "A", "E"}));
    EXPECT_EQ(list->GetSelectedRow(), 3);
}

TEST_F(ListFixture, ForeignOrBrokenDropsAreVetoed)
{
    ZORearrangeList* list = MakeList(ZORL_NO_CHECKBOXES);
    // Has the same items and order as the first list, so only the address in the record tells the
    // two apart.
    ZORearrangeList* other = MakeList(ZORL_NO_CHECKBOXES);
    std::vector<uint8_t> shortRecord = RecordFrom(list, 0);
    shortRecord.pop_back();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int target;
        wxDataFormat format;
    };
    // Each case departs from a valid drop in one respect, and the order must be untouched after
    // each. Row 9 lies outside the five rows, so the source row has to be checked before it is
    // used as an index.
    const Case cases[] = {
        {"onto itself", RecordFrom(list, 2), 2, ZORearrangeListDnDFormat()},
        {"other list", RecordFrom(other, 0), 3, ZORearrangeListDnDFormat()},
        {"other process", RecordFrom(list, 0, uint32_t(wxGetProcessId()) + 1), 3, ZORearrangeListDnDFormat()},
        {"wrong size", shortRecord, 3, ZORearrangeListDnDFormat()},
        {"no target row", RecordFrom(list, 0), -1, ZORearrangeListDnDFormat()},
        {"other format", RecordFrom(list, 0), 3, wxDataFormat(wxDF_UNICODETEXT)},
        {"source out of range", RecordFrom(list, 9), 3, ZORearrangeListDnDFormat()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Drop(list, c.bytes, c.target, c.format)) << c.what;
        EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4})) << c.what;
    }

    // Only rows of this format may be dropped, and only over a row.
    wxDataViewEvent possible(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, list, list->RowToItem(1));
    possible.SetDataFormat(wxDataFormat(wxDF_UNICODETEXT));
    list->GetEventHandler()->ProcessEvent(possible);
    EXPECT_FALSE(possible.IsAllowed());
    // The event is used a second time, and the veto from the first pass would otherwise still
    // stand.
    possible.Allow();
    possible.SetDataFormat(ZORearrangeListDnDFormat());
    list->GetEventHandler()->ProcessEvent(possible);
    EXPECT_TRUE(possible.IsAllowed());
}

TEST_F(ListFixture, BeginDragCarriesRecord)
{
    ZORearrangeList* list = MakeList(ZORL_NO_CHECKBOXES);
    // A drag that starts on no row has nothing to carry and is vetoed.
    wxDataViewEvent none(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, list, wxDataViewItem());
    list->GetEventHandler()->ProcessEvent(none);
    EXPECT_FALSE(none.IsAllowed());

    wxDataViewEvent drag(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, list, list->RowToItem(2));
    list->GetEventHandler()->ProcessEvent(drag);
    // The control that starts a real drag frees the data; here the test does.
    const std::unique_ptr<wxDataObject> dragged(drag.GetDataObject());
    auto* data = dynamic_cast<wxCustomDataObject*>(dragged.get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetFormat(), ZORearrangeListDnDFormat());
    EXPECT_EQ(data->GetSize(), ZORearrangeDnDRecord::kSize);
    // The bytes made by the drag go unchanged into a drop, so writer and reader are checked
    // against each other. Row 2 goes to the top and rows 0 and 1 move down.
    EXPECT_TRUE(Drop(list,
                     std::vector<uint8_t>(static_cast<const uint8_t*>(data->GetData()),
                                          static_cast<const uint8_t*>(data->GetData()) + data->GetSize()),
                     0));
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{2, 0, 1, 3, 4}));
}

TEST_F(ListFixture, CheckBoxesFollowOrderEntries)
{
    // Rows 1 and 3 hold complements, -2 and -4, and start unchecked. Their texts still come from
    // items 1 and 3, and they stand in column 1 because column 0 holds the check boxes.
    ZORearrangeList* list = MakeList(0, {0, ~1, 2, ~3, 4});
    EXPECT_TRUE(list->HasCheckboxes());
    EXPECT_EQ(Column(list, 1), (std::vector<wxString>{"A", "B", "C", "D", "E"}));
    const bool expected[] = {true, false, true, false, true};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(list->IsChecked(row), expected[row]) << row;

    list->SetToggleValue(false, 0, 0); // as a click on the check box does
    EXPECT_EQ(list->GetOrder()[0], ~0);
    list->SetToggleValue(true, 0, 0);
    EXPECT_EQ(list->GetOrder()[0], 0);
    list->SetToggleValue(true, 1, 0);
    EXPECT_EQ(list->GetOrder()[1], 1);

    // Moves keep every row's check state with its entry.
    list->SwapRows(2, 3);
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{0, 1, ~3, 2, 4}));
    EXPECT_FALSE(list->IsChecked(2));
    EXPECT_TRUE(list->IsChecked(3));
}

TEST_F(ListFixture, BadArraysAndMissingCheckBoxesAssert)
{
    ZORearrangeList* list = MakeList(ZORL_NO_CHECKBOXES);
    pelkotest::ExpectAsserts expect;
    // Three order entries do not match two items. After such a refused call the list has no rows,
    // while GetOrder still returns the former five entries.
    list->Set({0, 1, 2}, Items({"A", "B"}));
    EXPECT_TRUE(expect.Saw("arrays not in sync"));
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4}));

    expect.Clear();
    // The 5 is out of range for two items. The next call names item 1 twice, once checked and once
    // unchecked, which counts as a duplicate. Each call raises one assert, hence the count of 2.
    list->Set({0, 5}, Items({"A", "B"}));
    list->Set({1, ~1}, Items({"A", "B"}));
    EXPECT_EQ(expect.Count(), 2u);
    EXPECT_EQ(list->GetItemCount(), 0);

    expect.Clear();
    // Without check boxes the question raises an assert and the answer is false.
    EXPECT_FALSE(list->IsChecked(0));
    EXPECT_TRUE(expect.Saw("checkboxes disabled"));
}

TEST_F(ListFixture, BestHeightIsThreeToTenRows)
{
    ListProbe* list = MakeList(ZORL_NO_CHECKBOXES);
    const int charHeight = list->GetCharHeight();
    struct Case {
        int rows, lines;
    };
    // The number of rows is held between 3 and 10: an empty list still asks for 3 lines, and 14
    // rows ask for 10.
    for (const Case& c : {Case{0, 3}, Case{3, 3}, Case{5, 5}, Case{10, 10}, Case{14, 10}}) {
        wxArrayString items;
        std::vector<int32_t> order;
        for (int i = 0; i < c.rows; ++i) {
            items.push_back("x");
            order.push_back(i);
        }
        list->Set(order, items);
        EXPECT_EQ(list->DoGetBestClientSize().y, charHeight * c.lines) << c.rows;
    }
    // Width: the widest text (at least 100) with margins.
    list->Set({0}, Items({""}));
    // The room beside the text is the vertical scroll bar plus three character widths. An empty
    // text counts as 100 pixels wide; the 60 letters below are wider, so their own extent is used.
    const int base = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list) + 3 * list->GetCharWidth();
    EXPECT_EQ(list->DoGetBestClientSize().x, base + 100);
    const wxString wide('W', 60);
    list->Set({0}, Items({wide.c_str()}));
    EXPECT_EQ(list->DoGetBestClientSize().x, base + list->GetTextExtent(wide).x);
}

TEST(ZORearrange, LastColumnFillsTheList)
{
    // The other column's 22 and a fixed 4 come off the list's 320, which leaves 294; a visible
    // scroll bar of 15 brings it down to 279.
    EXPECT_EQ(ZOLastColumnWidth(320, 10, 22, false, 15), 320 - 4 - 22);
    EXPECT_EQ(ZOLastColumnWidth(320, 10, 22, true, 15), 320 - 4 - 22 - 15);
    // A narrow list still gives the last column its minimum width.
    EXPECT_EQ(ZOLastColumnWidth(20, 50, 22, false, 15), 50 + 22 - 4 - 22);
}

TEST(ZORearrangeCtrl, ButtonsFollowSelectionAndMoveRows)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    auto* ctrl = new ZORearrangeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, {0, 1, 2},
                                     Items({"A", "B", "C"}), ZORL_NO_CHECKBOXES);
    frame->Show();
    ZORearrangeList* list = ctrl->GetList();
    EXPECT_EQ(list->GetName(), "ZORearrangeList");
    wxWindow* up = ctrl->FindWindow(wxID_UP);
    wxWindow* down = ctrl->FindWindow(wxID_DOWN);
    EXPECT_EQ(up->GetLabel(), "Hinauf");
    EXPECT_EQ(down->GetLabel(), "Hinunter");

    struct Case {
        int selected;
        bool upEnabled, downEnabled;
    };
    // With three rows these are no selection, the top, the middle and the bottom. Each button is
    // enabled only when the selected row has a neighbour on its side.
    for (const Case& c :
         {Case{-1, false, false}, Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        list->UnselectAll();
        if (c.selected >= 0)
            list->SelectRow(c.selected);
        // The enabled states are set by update events that normally come in idle time. No event
        // loop runs here, so they are sent by hand, with the flag that includes the child buttons.
        ctrl->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(up->IsEnabled(), c.upEnabled) << c.selected;
        EXPECT_EQ(down->IsEnabled(), c.downEnabled) << c.selected;
    }

    auto click = [&](wxWindowID id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(ctrl->FindWindow(id));
        ctrl->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    };
    list->SelectRow(1);
    click(wxID_UP);
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(list->GetSelectedRow(), 0);
    // The event goes directly to the handler, even where the button itself would be disabled, so
    // the handler has to stop at the ends of the list.
    click(wxID_UP); // already at the top: nothing
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{1, 0, 2}));
    // The selection moves with the row, so the second click carries the same item on: {1, 0, 2}
    // becomes {0, 1, 2} and then {0, 2, 1}.
    click(wxID_DOWN);
    click(wxID_DOWN);
    EXPECT_EQ(list->GetOrder(), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(list->GetSelectedRow(), 2);
    frame->Destroy();
}

TEST(ZORearrangeDlg, NumbersStayInOrderAndResultListsItems)
{
    ZORearrangeDlg dlg(nullptr, "Reihenfolge", "Funktion", {0, 1, 2, 3}, Items({"A", "B", "C", "D"}));
    ZORearrangeList* list = dlg.GetCtrl()->GetList();
    EXPECT_EQ(list->GetColumnCount(), 2u);
    EXPECT_EQ(list->GetColumn(0)->GetTitle(), "Nr");
    EXPECT_EQ(list->GetColumn(1)->GetTitle(), "Funktion");
    EXPECT_FALSE(list->HasCheckboxes());
    EXPECT_TRUE(dlg.HasFlag(wxRESIZE_BORDER));

    pelkotest::ModalAnswers answers;
    answers.Then([list](wxDialog*) {
        // A B C D becomes B A C D, then B D C A. The numbers in column 0 belong to the positions
        // and stay 1 to 4, while the order ends as {1, 3, 2, 0}.
        list->SwapRows(0, 1);
        list->SwapRows(1, 3);
        return wxID_OK;
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"1", "2", "3", "4"}));
    EXPECT_EQ(Column(list, 1), (std::vector<wxString>{"B", "D", "C", "A"}));
    EXPECT_EQ(dlg.GetOrder(), (std::vector<int32_t>{1, 3, 2, 0}));
}

TEST(ZORearrangeDlg, AnyInitialOrderShowsItemsByPosition)
{
    // Entry i names the item shown in row i, so {2, 0, 1} gives C, A, B. Read the other way round,
    // as the row of item i, it would give B, C, A.
    ZORearrangeDlg dlg(nullptr, "t", "h", {2, 0, 1}, Items({"A", "B", "C"}));
    ZORearrangeList* list = dlg.GetCtrl()->GetList();
    EXPECT_EQ(Column(list, 0), (std::vector<wxString>{"1", "2", "3"}));
    EXPECT_EQ(Column(list, 1), (std::vector<wxString>{"C", "A", "B"}));
    EXPECT_EQ(dlg.GetOrder(), (std::vector<int32_t>{2, 0, 1}));
}
