// A property grid in a shown frame for the tests of the parameter rows, and
// the click on a row's button as the grid's editor delivers it.
#pragma once

#include "common/ZOPropertyGrid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace pelkotest
{

struct GridTest : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f", wxDefaultPosition, wxSize(400, 500));
        grid = new ZOPropertyGrid(frame);
        frame->Show();
    }
    void TearDown() override { frame->Destroy(); }

    wxFrame* frame = nullptr;
    ZOPropertyGrid* grid = nullptr;
};

// Whether the row is not hidden (a collapsed parent aside).
inline bool Shown(const wxPGProperty* row)
{
    return !row->HasFlag(wxPG_PROP_HIDDEN);
}

// Selects the row and clicks the button beside its editor.
inline void ClickButton(wxPropertyGrid* grid, wxPGProperty* row)
{
    grid->SelectProperty(row, false);
    wxWindow* button = grid->GetEditorControlSecondary();
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

} // namespace pelkotest
