// Creating a cameleon through its dialog: the appearances it builds, and
// the opener that announces it once and lets the user place its diagram.
#include "StToolTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <UserKeys.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/camcreate/d2aCamCreate.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>

#include <cmath>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace
{

using pelkotest::ModalAnswers;

// Fills the dialog, then presses Oke.
void Answer(ModalAnswers& answers, const char* name, int ports, bool symbol = true, bool diagram = true)
{
    // The dialog opens later, when Menu() runs, and by then this function has returned. The lambda
    // therefore captures its arguments by value, while answers is held by the test and must live
    // until that call is over.
    pelkotest::Drive<d2aCamCreate>(
        answers,
        [=](d2aCamCreate& dialog) {
            // ChangeValue sets the text without sending a text event, which SetValue of a
            // wxTextCtrl would do.
            wxDynamicCast(dialog.FindWindow("d2aCameleon"), wxTextCtrl)->ChangeValue(name);
            wxDynamicCast(dialog.FindWindow("wxSpinCtrl"), wxSpinCtrl)->SetValue(ports);
            wxDynamicCast(dialog.FindWindow("symbol"), wxCheckBox)->SetValue(symbol);
            wxDynamicCast(dialog.FindWindow("diagram"), wxCheckBox)->SetValue(diagram);
        },
        wxID_OK);
}

// Gives the children of the drawing's root in list order, which the tests index directly. The
// result is empty when the root has none. The pointers are plain ones and stay good only while the
// drawing holds the objects.
std::vector<d2aCanvasObject*> Children(d2aAppear* appearance)
{
    std::vector<d2aCanvasObject*> children;
    d2aCanvasObject* root = appearance->GetDrawing()->GetRootObject();
    if (root->HasChildren())
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
            children.push_back(child.Get());
    return children;
}

// The dialog with a name given and its port count selected to be typed
// over, with the keyboard; null when the count did not get it.
wxSpinCtrl* NamedWithPortsToType(d2aCamCreate& dialog)
{
    wxDynamicCast(dialog.FindWindow("d2aCameleon"), wxTextCtrl)->ChangeValue("Valve");
    auto* ports = wxDynamicCast(dialog.FindWindow("wxSpinCtrl"), wxSpinCtrl);
    if (!ports || !pelkotest::UserKeys::Focus(*ports))
        return nullptr;
    // In wxWidgets -1, -1 selects the whole text, so the first key typed replaces the count
    // instead of being added to it.
    ports->SetSelection(-1, -1);
    return ports;
}

// Makes the kit's part the active drawing part and listens on the processor for announced
// cameleons. The destructor undoes both, so that no handler bound to a destroyed fixture and no
// stale active part remain for the next test.
class CamCreateTest : public sttooltest::StToolFixture
{
protected:
    CamCreateTest()
    {
        d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
        Processor()->Bind(d2aEVT_CAMELEON, &CamCreateTest::OnCameleon, this);
    }
    ~CamCreateTest() override
    {
        Processor()->Unbind(d2aEVT_CAMELEON, &CamCreateTest::OnCameleon, this);
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    }
    // Keeps each announced cameleon in a smart pointer, so that the test can look at it after the
    // event is gone. The length of the list is the number of announcements.
    void OnCameleon(d2aCameleonEvent& event) { m_announced.emplace_back(event.GetCameleon()); }
    void Menu()
    {
        // ProcessEvent handles the menu command before it returns, and the modal dialog runs
        // inside that call. The answers must be set up before Menu(), and the results can be read
        // right after it.
        wxCommandEvent event(wxEVT_MENU, CmdMenu_PushTool_Cameleon().GetId());
        Processor()->ProcessEvent(event);
    }

    std::vector<d2aSmrtPtr<d2aCameleon>> m_announced;
};

TEST_F(CamCreateTest, ASymbolWithPortsAndADiagram)
{
    ModalAnswers answers;
    Answer(answers, "Valve", 2);
    Menu();
    ASSERT_EQ(m_announced.size(), 1u);
    d2aCameleon* valve = m_announced.front().Get();
    EXPECT_EQ(valve->GetName(), "Valve");

    d2aSymbol* symbol = valve->GetSymbol(false);
    ASSERT_TRUE(symbol);
    const std::vector<d2aCanvasObject*> parts = Children(symbol);
    // One frame and two ports. The frame comes first in the list, and the loop below relies on
    // that when it reads parts[1 + i].
    ASSERT_EQ(parts.size(), 3u);
    auto* frame = wxDynamicCast(parts[0], d2aRect);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetWidth(), 30);
    EXPECT_EQ(frame->GetHeight(), 12);
    EXPECT_FALSE(frame->GetGeneratePins());
    for (int i = 0; i < 2; ++i) {
        auto* port = wxDynamicCast(parts[1 + i], d2aPort);
        ASSERT_TRUE(port);
        EXPECT_EQ(port->GetName(), wxString::Format("Valve_%d", i));
        EXPECT_NEAR(port->GetPosition().m_x, 0, 1e-9);
        // Port 0 lies at y = 3 and port 1 at y = 6, both on the left edge of the frame, which is
        // 12 high.
        EXPECT_NEAR(port->GetPosition().m_y, 3 * (i + 1), 1e-9);
        // A half turn may be reported as 180 or as -180, and both point the port to the left, so
        // the sign is dropped.
        EXPECT_NEAR(std::abs(port->GetTransformMatrix().GetRotation()), 180, 1e-9);
    }

    d2aDiagram* diagram = valve->GetDiagram(false);
    ASSERT_TRUE(diagram);
    EXPECT_EQ(diagram->GetPosition(), wxPoint2DDouble(0, -6));
    const std::vector<d2aCanvasObject*> hint = Children(diagram);
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(wxDynamicCast(hint[0], d2aText)->GetText(), "No contents yet, draw a diagram with port");

    // The user places an instance of the diagram.
    auto* place = wxDynamicCast(Contr()->GetFirstTool(), d2aDragNewTool);
    ASSERT_TRUE(place);
}

TEST_F(CamCreateTest, WithoutPortsOrDiagram)
{
    ModalAnswers answers;
    Answer(answers, "Box", 0, true, false);
    // Remembered before the dialog runs, because the check at the end is that the same tool is
    // still the first one.
    const d2aBaseTool* top = Contr()->GetFirstTool();
    Menu();
    ASSERT_EQ(m_announced.size(), 1u);
    const std::vector<d2aCanvasObject*> hint = Children(m_announced.front()->GetSymbol(false));
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(wxDynamicCast(hint[0], d2aText)->GetText(), "No contents yet, draw a symbol wih port here");
    EXPECT_FALSE(m_announced.front()->GetDiagram(false));
    // Without a diagram there is nothing to place.
    EXPECT_EQ(Contr()->GetFirstTool(), top);
}

TEST_F(CamCreateTest, AnEmptyNameKeepsItOpenAndCancelMakesNothing)
{
    ModalAnswers answers;
    // The empty function leaves the dialog as it opened, so Oke meets a name that was never filled
    // in.
    pelkotest::Drive<d2aCamCreate>(answers, {}, wxID_OK); // no name: Oke declines
    Menu();
    EXPECT_EQ(answers.Shown(), 1u);
    answers.Then(wxID_CANCEL);
    Menu();
    // Covers both runs: neither the declined Oke nor the cancelled dialog announced a cameleon.
    EXPECT_TRUE(m_announced.empty());
}

// The port count is whole: the comma of 2,5 typed with the keys is refused,
// the user told that it takes whole numbers within its range, and the 2
// typed before it stays selected; the 5 typed next replaces it.
TEST_F(CamCreateTest, ADecimalMarkTypedIntoThePortCountIsRefused)
{
    ModalAnswers answers;
    std::string message;
    wxString afterMark;
    // This lambda captures by reference, which works because Menu() runs it while the locals of
    // the test still exist. A failed ASSERT_TRUE in it leaves just the lambda, not the test.
    pelkotest::Drive<d2aCamCreate>(
        answers,
        [&](d2aCamCreate& dialog) {
            wxSpinCtrl* found = NamedWithPortsToType(dialog);
            ASSERT_TRUE(found);
            wxSpinCtrl& ports = *found;
            message = pelkotest::MessageOf(
                [&] {
                    pelkotest::UserKeys::Type("2,");
                    pelkotest::UserKeys::Settle();
                    // Read before the 5 is typed, since that key replaces the selected 2 and would
                    // hide what the refusal left behind.
                    afterMark = ports.GetTextValue();
                },
                "Invalid input");
            pelkotest::UserKeys::Type("5");
            // Tab takes the focus out of the field, so the typed count is finished by leaving it,
            // as a user would do, before Oke is pressed.
            pelkotest::UserKeys::Press(WXK_TAB);
            pelkotest::UserKeys::Settle();
        },
        wxID_OK);
    Menu();
    EXPECT_EQ(message, "Only whole numbers between 0 and 100.");
    EXPECT_EQ(afterMark, "2");
    ASSERT_EQ(m_announced.size(), 1u);
    d2aSymbol* symbol = m_announced.front()->GetSymbol(false);
    ASSERT_TRUE(symbol);
    size_t ports = 0;
    // Each comparison adds 0 or 1, so the frame is passed over. Had the 5 been added to the 2 the
    // count would be 25, and with the 5 lost it would be 2.
    for (d2aCanvasObject* part : Children(symbol))
        ports += wxDynamicCast(part, d2aPort) != nullptr;
    EXPECT_EQ(ports, 5u);
}

// A count past the range typed with the keys is refused at Oke with the
// range, never taken as the toolkit's clamped 100; nothing is made.
TEST_F(CamCreateTest, APortCountOutOfItsRangeIsRefusedAtOke)
{
    ModalAnswers answers;
    std::string message;
    wxString kept;
    pelkotest::Drive<d2aCamCreate>(
        answers,
        [&](d2aCamCreate& dialog) {
            wxSpinCtrl* found = NamedWithPortsToType(dialog);
            ASSERT_TRUE(found);
            wxSpinCtrl& ports = *found;
            pelkotest::UserKeys::Type("150");
            // Oke is sent from inside the dialog's own run, so that the message it raises can be
            // caught and the dialog inspected while it is still open. The wxID_CANCEL below then
            // closes it without a result.
            message = pelkotest::MessageOf(
                [&] {
                    wxCommandEvent oke(wxEVT_BUTTON, d2aCamCreate::ID_OKE);
                    dialog.ProcessWindowEvent(oke);
                },
                "Invalid input");
            kept = ports.GetTextValue();
            EXPECT_TRUE(dialog.IsModal()) << "Oke took 150";
        },
        wxID_CANCEL);
    Menu();
    EXPECT_EQ(message, "Only whole numbers between 0 and 100.");
    EXPECT_EQ(kept, "0") << "the count it keeps shown again";
    EXPECT_TRUE(m_announced.empty());
}

TEST_F(CamCreateTest, ThePortCountStaysWithinItsRange)
{
    // Constructed but not shown: the range is set by then, and there is no cameleon before Oke has
    // been accepted.
    d2aCamCreate dialog(nullptr, Habitat());
    auto* ports = wxDynamicCast(dialog.FindWindow("wxSpinCtrl"), wxSpinCtrl);
    EXPECT_EQ(ports->GetMin(), 0);
    EXPECT_EQ(ports->GetMax(), 100);
    EXPECT_FALSE(dialog.GetCameleon());
}

} // namespace
