// The tool window: its pictures come from the icon path, and a button does
// what the tool's menu entry does in the active view.
#include "StToolTestSupport.h"

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/tooldlg/ToolDlg.h>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/panel.h>

namespace
{

class ToolDlgTest : public sttooltest::StToolFixture
{
protected:
    // Each test starts with an icon path that holds a single empty directory and with an empty
    // error list. The exact error counts in the tests depend on both.
    ToolDlgTest() : m_savedPath(d2aGlobal::IconPath)
    {
        d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
        TheGeneralGlobal->ClearErrors();
        m_dir = wxFileName::CreateTempFileName("tooldlg");
        // CreateTempFileName reserves its name by creating a file. That file has to go first,
        // because Mkdir can't make a directory where a file of the same name exists.
        wxRemoveFile(m_dir);
        wxFileName::Mkdir(m_dir);
        d2aGlobal::IconPath.Clear();
        d2aGlobal::IconPath.Add(m_dir);
        // Picture() can't write PNG or ICO files until their handlers are registered; wxWidgets
        // starts with the BMP handler alone.
        wxInitAllImageHandlers();
    }
    ~ToolDlgTest() override
    {
        // The slot for the tools window is global. Emptying it keeps the window that the menu test
        // opens from being found by a later test.
        d2aSharedDialogs::Set(d2aSharedDialog::Tools, nullptr);
        d2aGlobal::IconPath = m_savedPath;
        wxFileName::Rmdir(m_dir, wxPATH_RMDIR_RECURSIVE);
        TheGeneralGlobal->ClearErrors();
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    }
    void Picture(const wxString& file, int width, int height, wxBitmapType type) const
    {
        wxImage(width, height).SaveFile(m_dir + "/" + file, type);
    }
    // Relies on wxWidgets keeping children in creation order, so front() is the first button made
    // and back() the last. Children of other classes are left out.
    std::vector<wxBitmapButton*> Buttons(ToolDlg& window) const
    {
        std::vector<wxBitmapButton*> buttons;
        for (wxWindow* child : window.GetPanel()->GetChildren())
            if (auto* button = wxDynamicCast(child, wxBitmapButton))
                buttons.push_back(button);
        return buttons;
    }

    d2aPathList m_savedPath;
    wxString m_dir;
};

TEST_F(ToolDlgTest, PicturesComeFromTheIconPath)
{
    Picture("CmdMenu_PushTool_Zoom.png", 5, 7, wxBITMAP_TYPE_PNG);
    Picture("CmdMenu_PushTool_Zoom.ico", 16, 16, wxBITMAP_TYPE_ICO);
    Picture("CmdMenu_PushTool_Drag.bmp", 9, 9, wxBITMAP_TYPE_BMP);
    EXPECT_EQ(ToolDlg::GetToolBitmap("CmdMenu_PushTool_Zoom").GetSize(), wxSize(5, 7)); // PNG before ICO
    EXPECT_EQ(ToolDlg::GetToolBitmap("CmdMenu_PushTool_Drag").GetSize(), wxSize(9, 9));
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    // No file of this name exists under any extension. The caller still gets a usable 32 by 32
    // bitmap, and the failure shows up only as one recorded error.
    const wxBitmap blank = ToolDlg::GetToolBitmap("CmdMenu_PushTool_Nothing");
    EXPECT_EQ(blank.GetSize(), wxSize(32, 32));
    ASSERT_EQ(d2aGeneralGlobal::GetErrors().size(), 1u);
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().front(), d2aError_FileCouldNotOpen);
}

TEST_F(ToolDlgTest, WithoutPicturesTheWindowStillHasItsTwentyButtons)
{
    ToolDlg window(nullptr);
    const std::vector<wxBitmapButton*> buttons = Buttons(window);
    ASSERT_EQ(buttons.size(), 20u);
    // The icon directory is empty here, so each of the 20 buttons records one failed picture and
    // still gets created.
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().size(), 20u);
    EXPECT_EQ(buttons.front()->GetId(), CmdMenu_PushTool_Zoom().GetId());
    EXPECT_EQ(buttons.back()->GetId(), CmdMenu_PushTool_Select().GetId());
    EXPECT_EQ(buttons.front()->GetToolTipText(), CmdMenu_PushTool_Zoom().GetHelp());
}

TEST_F(ToolDlgTest, AButtonPushesItsToolInTheActiveView)
{
    ToolDlg window(nullptr);
    // No real click takes place, so the id and the event object are filled in by hand. A command
    // event that the button leaves unhandled climbs to its parent windows.
    wxCommandEvent click(wxEVT_BUTTON, CmdMenu_PushTool_Zoom().GetId());
    click.SetEventObject(Buttons(window).front());
    Buttons(window).front()->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), d2aZoomTool));

    // Without an active view a click does nothing.
    d2aBaseTool* top = Contr()->GetFirstTool();
    // The tool on top is remembered beforehand, so comparing pointers shows that the rotate click
    // neither pushed a tool nor replaced the one there.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    wxCommandEvent rotate(wxEVT_BUTTON, CmdMenu_PushTool_Rotate().GetId());
    window.GetEventHandler()->ProcessEvent(rotate);
    EXPECT_EQ(Contr()->GetFirstTool(), top);
}

TEST_F(ToolDlgTest, TheMenuTogglesOneWindowThatClosingHides)
{
    wxCommandEvent menu(wxEVT_MENU, CmdMenu_ShowDlgTools().GetId());
    Processor()->ProcessEvent(menu);
    auto* window = wxDynamicCast(d2aSharedDialogs::Get(d2aSharedDialog::Tools), ToolDlg);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsShown());
    // Closing must hide the window and not destroy it: the pointer is used again below, and the
    // next menu event has to show this same object. The states run shown, hidden by Close, shown
    // by the menu, hidden by the menu.
    window->Close();
    EXPECT_FALSE(window->IsShown());
    Processor()->ProcessEvent(menu);
    EXPECT_EQ(d2aSharedDialogs::Get(d2aSharedDialog::Tools), window);
    EXPECT_TRUE(window->IsShown());
    Processor()->ProcessEvent(menu);
    EXPECT_FALSE(window->IsShown());
}

} // namespace
