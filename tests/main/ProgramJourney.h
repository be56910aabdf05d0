// What every journey through the running program needs: the controller the
// user works on, the elements placed in its drawing, placing one from the
// library by mouse, a new project from the tool bar, and the save question
// of a closing document answered from inside its running loop.
#pragma once

#include "FileSizeLimit.h"
#include "ModalDrive.h"
#include "ProgramDriver.h"
#include "TempDir.h"

#include "Rgl700/controller/RGL700.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>

#include <gtest/gtest.h>

#include <vector>

namespace programtest
{

using pelkotest::FileSizeLimit;

class ProgramJourney : public ::testing::Test
{
protected:
    RGL700* Controller() { return wxDynamicCast(m_drive.Frame().GetActiveRegler(), RGL700); }
    d2aCanvasObject* Root()
    {
        RGL700* rgl = Controller();
        return rgl && rgl->GetDrawing() ? rgl->GetDrawing()->GetRootObject() : nullptr;
    }
    template <class T> std::vector<T*> Placed()
    {
        std::vector<T*> found;
        if (d2aCanvasObject* root = Root())
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (auto* object = wxDynamicCast(child.Get(), T); object && !object->GetRelease())
                    found.push_back(object);
        return found;
    }
    // From the library onto the drawing: the element chosen in the
    // catalogue follows the pointer into the drawing and lands on a click.
    template <class T> T* Place(const wxString& label, double x, double y)
    {
        const size_t before = Placed<T>().size();
        EXPECT_TRUE(m_drive.ClickTreeItem(label)) << label;
        m_drive.LeaveDrawing();
        EXPECT_TRUE(m_drive.MoveTo(x - 500, y - 500));
        EXPECT_TRUE(m_drive.ClickAt(x, y));
        ProgramDriver::Until([&] { return Placed<T>().size() > before; }, 2000);
        const std::vector<T*> now = Placed<T>();
        EXPECT_EQ(now.size(), before + 1) << label << " was not placed";
        return now.size() > before ? now.back() : nullptr;
    }
    // A new project with an RGL700 from the tool bar, its drawing shown.
    bool NewProject()
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoNewDocumentDialog>(
            answers, [](ZoNewDocumentDialog& dialog) { dialog.SetSelDevType(1); }, wxID_OK);
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileNew().GetId());
        return ProgramDriver::Until([&] {
            return Controller() && m_drive.Part() &&
                   m_drive.Part()->GetDrawing() == Controller()->GetDrawing() &&
                   m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
        });
    }
    // The middle of the drawing's visible area.
    wxPoint2DDouble Middle()
    {
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return {(drawer->GetVisibleMinX() + drawer->GetVisibleMaxX()) / 2,
                (drawer->GetVisibleMinY() + drawer->GetVisibleMaxY()) / 2};
    }
    // A menu command of the main window, as its menu item sends it.
    void Menu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(&m_drive.Frame());
        m_drive.Frame().GetEventHandler()->ProcessEvent(event);
    }

    // Closed with the menu, its changes not saved, so that the next test
    // starts without it.
    void CloseProjectUnsaved()
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        Menu(CmdMenu_FileClose().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }))
            << "the project stayed open";
    }

    pelkotest::TempDir m_dir;
    ProgramDriver m_drive;
};

} // namespace programtest
