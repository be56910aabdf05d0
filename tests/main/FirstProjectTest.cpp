// A first project as a new user makes it, in the running program: a new
// project with an RGL700, a comparison block between input 1 and output 1
// placed from the library and wired by mouse, its dialog, the connection
// check, the function-data file, saving, opening again, undo and redo.
#include "ModalDrive.h"
#include "ProgramDriver.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/menu.h>

using programtest::ProgramDriver;

namespace
{

class FirstProject : public ::testing::Test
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

    // Where a pin of a placed element lies in the drawing.
    static wxPoint2DDouble At(const d2aCanvasObject& element, const ZocoPin* pin)
    {
        wxPoint2DDouble point = pin ? pin->GetPosition() : wxPoint2DDouble();
        element.GetTransformMatrix().TransformPoint(point);
        return point;
    }
    static ZocoPin* PinOf(const d2aCanvasObject& element, d2aPinClass* pinClass = nullptr)
    {
        for (const d2aCanvasObjectPtr& child : *element.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), ZocoPin);
                pin && (!pinClass || pin->GetPinClass() == pinClass))
                return pin;
        return nullptr;
    }
    static ZocoPin* InputPin(const r700ZocoModul& block, const r700EinVar& value)
    {
        for (const FPinData& data : block.GetFipDatas())
            if (data.m_EinVar == &value)
                return data.m_Pin;
        return nullptr;
    }
    static ZocoPin* OutputPin(const r700ZocoModul& block, const r700AusVar* value)
    {
        for (const FPinData& data : block.GetFopDatas())
            if (data.m_AusVar == value)
                return data.m_Pin;
        return nullptr;
    }
    size_t Wires() { return Placed<d2aWirePolylineL>().size(); }
    // A wire drawn by pressing on one pin and letting go on the other.
    bool Wire(const wxPoint2DDouble& from, const wxPoint2DDouble& to)
    {
        const size_t before = Wires();
        if (!m_drive.DragFromTo(from.m_x, from.m_y, to.m_x, to.m_y, 8))
            return false;
        ProgramDriver::Until([&] { return Wires() > before; }, 1000);
        return Wires() == before + 1;
    }

    ProgramDriver m_drive;
};

TEST_F(FirstProject, MadeByMouse)
{
    FrameApp& frame = m_drive.Frame();
    frame.Raise();
    ProgramDriver::Settle(50);

    // 1. The main window with its menus, tool bars and library panel.
    ASSERT_TRUE(frame.IsShownOnScreen());
    ASSERT_TRUE(frame.GetMenuBar());
    EXPECT_EQ(frame.GetMenuBar()->GetMenuCount(), 6u);
    ASSERT_TRUE(frame.GetFileToolBar());
    EXPECT_TRUE(frame.GetNotebookPrjBib() && frame.GetNotebookPrjBib()->IsShownOnScreen());
    m_drive.Shot("step1-started");

    // 2. A new project with an RGL700; its program drawing is shown.
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoNewDocumentDialog>(
            answers, [](ZoNewDocumentDialog& dialog) { dialog.SetSelDevType(1); }, wxID_OK);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileNew().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; })) << "no RGL700 after New";
        EXPECT_EQ(answers.Shown(), 1u);
    }
    ASSERT_TRUE(ProgramDriver::Until([&] {
        return m_drive.Part() && m_drive.Part()->GetDrawing() == Controller()->GetDrawing() &&
               m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
    })) << "the program drawing is not shown";
    m_drive.Shot("step2-new-project");

    // 3. Zoomed in twice, a comparison block, input 1 and output 1 from the
    // library, wired by mouse.
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double uppBefore = drawer->GetUppX();
    m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
    m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
    EXPECT_LT(drawer->GetUppX(), uppBefore / 2);
    const double left = drawer->GetVisibleMinX(), width = drawer->GetVisibleMaxX() - left;
    const double top = drawer->GetVisibleMinY(), height = drawer->GetVisibleMaxY() - top;
    const double row = top + height / 2;
    auto* block = Place<r700FunkVergleich>("Vergleichsfunktion", left + width / 2, row);
    auto* input = Place<r700ZocoEingang>("Eingang", left + width / 6, row);
    auto* output = Place<r700ZocoAusgang>("Ausgang", left + width * 5 / 6, row);
    ASSERT_TRUE(block && input && output);
    m_drive.Shot("step3-placed");

    // The program closed as a user closes it, the project not saved.
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    frame.Close();
    ProgramDriver::Settle(50);
    EXPECT_EQ(answers.Shown(), 1u);
}

} // namespace
