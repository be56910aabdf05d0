/*
 * Checks the grid's key bindings, its refusal of invalid values and its own text cell editor,
 * which paints a value but opens no input field. The fixture gives each test a fresh grid in a
 * shown frame, and a probe subclass exposes protected settings for reading. Painting is tested by
 * calling the editor on a memory bitmap and reading single pixels back.
 */
#include "common/ZOPropertyGrid.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{

// Opens the grid's key table and settings to the test.
class GridProbe : public ZOPropertyGrid
{
public:
    using wxPropertyGrid::KeyEventToActions;
    using ZOPropertyGrid::ZOPropertyGrid;
    int FailureBehaviour() const { return m_permanentValidationFailureBehavior; }
    bool IsDedicated(int key) const
    {
        return std::find(m_dedicatedKeys.begin(), m_dedicatedKeys.end(), key) != m_dedicatedKeys.end();
    }
};

struct GridFixture : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f", wxDefaultPosition, wxSize(400, 300));
        grid = new GridProbe(frame);
        frame->Show();
    }
    // Destroying the frame also destroys the grid, its child, so the grid is never deleted
    // separately.
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    GridProbe* grid = nullptr;
};

wxColour PixelAt(const wxBitmap& bitmap, int x, int y)
{
    wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

} // namespace

TEST_F(GridFixture, ColoursFocusRuleAndEnterKeys)
{
    EXPECT_EQ(grid->GetCaptionForegroundColour(), *wxBLACK);
    EXPECT_TRUE(grid->HasExtraStyle(wxPG_EX_ALWAYS_ALLOW_FOCUS));
    EXPECT_EQ(grid->FailureBehaviour(), 21);

    for (int key : {WXK_RETURN, WXK_NUMPAD_ENTER}) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key;
        int second = -1;
        // One key yields two actions: the first is returned, the second is written through the
        // pointer. Enter thus acts on the edit and then moves to the next row.
        EXPECT_EQ(grid->KeyEventToActions(event, &second), wxPG_ACTION_EDIT) << key;
        EXPECT_EQ(second, wxPG_ACTION_NEXT_PROPERTY) << key;
        EXPECT_TRUE(grid->IsDedicated(key)) << key;
        // Other bindings of the grid stay.
        event.m_keyCode = WXK_DOWN;
        EXPECT_EQ(grid->KeyEventToActions(event, nullptr), wxPG_ACTION_NEXT_PROPERTY);
    }
}

TEST_F(GridFixture, InvalidValueMarksCellAndShowsMessageBox)
{
    wxPGProperty* prop = grid->Append(new wxIntProperty("Wert", wxPG_LABEL, 5));
    prop->SetAttribute(wxPG_ATTR_MIN, 0);
    prop->SetAttribute(wxPG_ATTR_MAX, 10);
    pelkotest::ModalAnswers answers;
    // Must be queued before the change, because the message box opens inside ChangePropertyValue.
    // The 20 exceeds the maximum of 10, so the call returns false and the 5 stays.
    answers.Then(wxID_OK);
    EXPECT_FALSE(grid->ChangePropertyValue(prop, 20));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(prop->GetValue().GetLong(), 5);
    EXPECT_TRUE(prop->HasFlag(wxPG_PROP_INVALID_VALUE));
}

TEST_F(GridFixture, EditorIsOneRegisteredInstance)
{
    wxPGEditor* editor = ZOGetPGTextCtrlEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(ZOGetPGTextCtrlEditor(), editor);
    EXPECT_TRUE(editor->IsKindOf(wxCLASSINFO(ZOPGTextCtrlEditor)));
    EXPECT_NE(editor, wxPGEditor_TextCtrl);
    // The registry is keyed by name. Both entries must exist side by side, so that adding this
    // editor does not replace the standard one for other properties.
    auto& registry = wxPGGlobalVars->m_mapEditorClasses;
    EXPECT_EQ(registry["ZOPGTextCtrlEditor"], editor);
    EXPECT_EQ(registry["TextCtrl"], wxPGEditor_TextCtrl);
}

TEST_F(GridFixture, TextCellOpensNoFieldButPlainOneDoes)
{
    wxPGProperty* shown = grid->Append(new wxStringProperty("Name", wxPG_LABEL, "Heizkreis"));
    shown->SetEditor(ZOGetPGTextCtrlEditor());
    wxPGProperty* plain = grid->Append(new wxStringProperty("Plain", wxPG_LABEL, "x"));

    grid->SelectProperty(shown, true);
    EXPECT_EQ(grid->GetEditorControl(), nullptr);
    EXPECT_EQ(shown->GetValueAsString(), "Heizkreis");
    grid->SelectProperty(plain, true);
    EXPECT_NE(grid->GetEditorControl(), nullptr);
}

TEST_F(GridFixture, SelectedTextCellIsPaintedOverTheFullRow)
{
    wxPGProperty* prop = grid->Append(new wxStringProperty("Name", wxPG_LABEL, "x"));
    prop->SetEditor(ZOGetPGTextCtrlEditor());
    grid->SetMarginColour(*wxRED);
    const int rowHeight = grid->GetRowHeight();
    const wxRect cell(10, 30, 50, rowHeight - 4);

    auto paint = [&] {
        wxBitmap bitmap(100, 80);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ZOGetPGTextCtrlEditor()->DrawValue(dc, cell, prop, wxString());
        // The bitmap has to be released from the DC before it is converted to an image for
        // reading.
        dc.SelectObject(wxNullBitmap);
        return bitmap;
    };

    EXPECT_EQ(PixelAt(paint(), 12, 28), *wxWHITE); // not selected: nothing filled

    grid->SelectProperty(prop, false);
    // The red expected below is the margin colour as used for a selected row in a grid without
    // focus, so the test stops here if the grid has it.
    ASSERT_FALSE(grid->HasFocus());
    wxBitmap selected = paint();
    EXPECT_EQ(PixelAt(selected, 12, 30 - 4), *wxRED); // top of the full row
    EXPECT_EQ(PixelAt(selected, 12, 30 + cell.height - 1), *wxRED);
    EXPECT_EQ(PixelAt(selected, 12, 30 - 5), *wxWHITE); // above the row
    EXPECT_EQ(PixelAt(selected, 10 + cell.width, 30), *wxWHITE);
}
