// A saved group holding one controller, placed from the library into
// another controller's program: the saved program comes in and its inputs
// and outputs merge with the target's, through the paste wizard where they
// do not fit, in one undo step with the drop.
#include "../Rgl700/ConnTestSupport.h"
#include "../Rgl700/PasteTestSupport.h"
#include "CanvasGestureKit.h"
#include "TestSupport.h"
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoMasterTools/ZoMaster12.h"
#include "editing/ZoMasterTools/ZoPlaceElement.h"

#include "Rgl500/RGL500.h"
#include "Rgl700/CopyPasteWiz.h"
#include "model/PelkoFixedTools.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

namespace
{

using pelkotest::ModalAnswers;

// Places a saved controller into the program of another one and follows it from the wizard to the
// undo. ZoPlaceElement shows the wizard inside the call, so a test queues its ModalAnswers
// beforehand. Cancelling leaves the target as it was; accepting merges the inputs at once, starts
// the drag tool, and the click then closes merge and drop into a single step. The last test asks
// ZoSavedController directly which saved groups qualify for such a merge.
class ZoPlaceSavedControllerTest : public ::testing::Test
{
protected:
    ZoPlaceSavedControllerTest() : m_kit(canvastest::CanvasGestureKit::Options{false, wxSize(600, 400)})
    {
        // The canvas shows the target's program before the tool controller is built on its part.
        m_kit.Canvas()->SetDrawing(f.ziel.Rgl().GetDrawing());
        m_kit.Canvas()->SetMappingUpp(0, 0, 20, 20);
        m_contr = new d2aStToolContr(m_kit.Part());
        ZoMaster12::InstallForView(m_contr.Get());
        // As the library saves a controller: alone in the diagram of a
        // template cameleon.
        m_saved = new d2aCameleon("saved");
        m_saved->SetTemplate(true);
        d2aDiagram* diagram = m_saved->GetDiagram(true);
        // The source controller is taken from the fixture's pair, so the tests can still reach it
        // through f.quelle.
        diagram->GetDrawing()->Append(&f.quelle.Rgl());
        m_element = new d2aCameleonInst(0, 0, diagram);
        // Taken last, so that steps made by the set-up do not count.
        m_steps = Steps();
    }
    // Runs before the members are destroyed, so the tools stop while their canvas and drawing
    // still exist.
    ~ZoPlaceSavedControllerTest() override { m_contr->StopAllTools(true); }

    d2aCanvasCommandProcessor* Processor() { return f.ziel.Rgl().GetDrawing()->GetCanvasCommandProcessor(); }
    std::size_t Steps() { return Processor()->GetRootGroup()->GetCommands().size(); }
    int Input(int number) { return rgltest::PasteZeichnungen::Eingang(f.ziel, number).GetTyp().GetWert(); }
    // Leaves out released objects, such as those an undo has taken away, and those a tool merely
    // owns during a drag. The count is therefore of what really lies in the program.
    std::size_t Live()
    {
        std::size_t live = 0;
        for (const d2aCanvasObjectPtr& child : *f.ziel.Root()->GetChildObjectList())
            live += !child->GetRelease() && !child->GetToolOwned();
        return live;
    }

    // Declared first and so destroyed last: the canvas and the tool controller below work on its
    // drawing.
    rgltest::PasteZeichnungen f;
    canvastest::CanvasGestureKit m_kit;
    d2aSmrtPtr<d2aStToolContr> m_contr;
    d2aSmrtPtr<d2aCameleon> m_saved;
    d2aSmrtPtr<d2aCameleonInst> m_element;
    std::size_t m_steps = 0;
};

} // namespace

TEST_F(ZoPlaceSavedControllerTest, CancellingTheWizardPlacesNothing)
{
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    const std::size_t live = Live();
    EXPECT_FALSE(ZoPlaceElement(m_contr.Get(), m_element.Get()));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(wxDynamicCast(m_contr->GetFirstTool(), ZoMaster12));
    // Input 7 is where the accepted merge of the next test puts the saved input; unused here means
    // that nothing was merged.
    EXPECT_EQ(Input(7), r700Eingang::TypUnbenutzt);
    EXPECT_EQ(Steps(), m_steps);
    EXPECT_EQ(Live(), live);
}

TEST_F(ZoPlaceSavedControllerTest, TheSavedProgramAndItsMergedInputsComeAndGoAsOneStep)
{
    ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        auto* wizard = dynamic_cast<r700CopyPasteWiz*>(shown);
        // Any other dialog is cancelled, so that it cannot block the test; the checks after the
        // call then fail. Both returns are converted to int because the lambda needs a single
        // return type.
        if (!wizard)
            return int(wxID_CANCEL);
        // The saved input 2 cannot take the target's digital input 2.
        wizard->GetSeite(r700cp::Eingang)->DoZuweisen(0, 6);
        return int(wxID_OK);
    });
    const std::size_t live = Live();
    ASSERT_TRUE(ZoPlaceElement(m_contr.Get(), m_element.Get()));
    EXPECT_EQ(answers.Shown(), 1u);
    auto* tool = wxDynamicCast(m_contr->GetFirstTool(), ZoDragMultiNewTool);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetRegler(), &f.ziel.Rgl());
    EXPECT_EQ(tool->GetSourceRegler(), &f.quelle.Rgl());
    // Marks the source as being carried over while its objects hang on the tool.
    EXPECT_TRUE(f.quelle.Rgl().GetTransfer());
    // Set up as the paste tool.
    EXPECT_TRUE(wxDynamicCast(tool->GetEventHandler(), PelkoFixedTools));
    EXPECT_TRUE(tool->GetOneShot());
    EXPECT_EQ(tool->GetSnapSourceFeatures(), d2aDragTool::PinSnapSourceFeatures);
    EXPECT_EQ(tool->GetStroke().GetColour(), *wxRED);
    EXPECT_EQ(tool->GetFill().GetColour(), wxColour(192, 255, 255));
    // The wizard's answer counted from zero, so its 6 is input 7 here. The merge is already in the
    // target before the click.
    EXPECT_EQ(Input(7), r700Eingang::Analog);

    m_kit.Move(6000, 4000);
    m_kit.Click(6000, 4000);
    // The block, the input element and their wire.
    EXPECT_EQ(Live(), live + 3);
    EXPECT_EQ(f.element->GetNum(), 7) << "the saved element carries the target's number";
    // An ASSERT, as the last command is taken from this list next. Merge and drop share one group,
    // so the count rises by 1 and not by 2.
    ASSERT_EQ(Steps(), m_steps + 1);
    EXPECT_EQ(Processor()->GetRootGroup()->GetCommands().back()->IsCommandGroup()->GetGroupName(),
              "paste objects and merge IOs");
    // The target's own input 2 keeps its type; the saved one went to 7 and did not replace it.
    EXPECT_EQ(Input(2), r700Eingang::Digital);

    // One undo has to take back both halves: the three objects and the type of input 7.
    Processor()->Undo();
    EXPECT_EQ(Live(), live);
    EXPECT_EQ(Input(7), r700Eingang::TypUnbenutzt);
}

TEST(ZoSavedControllerTest, OnlyAControllerOfTheTargetsGenerationSavedAloneMerges)
{
    // The temporary RGL700 serves to create the real object and is gone after this line; the smart
    // pointer keeps the new one.
    d2aSmrtPtr<Regler> current = static_cast<RGL700*>(RGL700().CreateNewObject());
    d2aSmrtPtr<Regler> older = new RGL500(0, 0, "RGL500", true);
    struct Case {
        Regler* target;
        std::vector<Regler*> saved;
        bool merges;
    };
    // Separate objects for the saved side, so that a target is never a member of the group it is
    // compared with.
    d2aSmrtPtr<Regler> current2 = static_cast<RGL700*>(RGL700().CreateNewObject());
    d2aSmrtPtr<Regler> older2 = new RGL500(0, 0, "RGL500", true);
    // Two conditions must hold together: the generation matches and the controller is alone. In
    // the fifth row current2 would fit, but older2 beside it makes the answer null. A null target
    // is a valid question and also gives null.
    const Case cases[] = {
        {current.Get(), {current2.Get()}, true},
        {older.Get(), {older2.Get()}, true},
        {current.Get(), {older2.Get()}, false},
        {older.Get(), {current2.Get()}, false},
        {current.Get(), {current2.Get(), older2.Get()}, false},
        {nullptr, {current2.Get()}, false},
    };
    for (const Case& c : cases) {
        // A new group for each row, so controllers appended in earlier rows are not found in this
        // one.
        d2aSmrtPtr<d2aDrawing> group = new d2aDrawing;
        for (Regler* saved : c.saved)
            group->Append(saved);
        Regler* found = ZoSavedController(*group->GetRootObject(), c.target);
        // A merge must return the saved controller itself, compared by address. The difference of
        // the pointers is the row's index, counted from zero.
        EXPECT_EQ(found, c.merges ? c.saved.front() : nullptr) << &c - cases;
    }
}
