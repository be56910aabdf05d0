// The style and layer commands: one object's fill or stroke, the central
// style of the habitat, the layer groups and the masked children.
#include "CommandTestSupport.h"

#include <TestSupport.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>

#include <gtest/gtest.h>

using namespace canvastest;

namespace
{

using StyleCommandsTest = CommandFixture;

// Shared style data, so that a test can tell the very style it gave.
const d2aFill& RedFill()
{
    static const d2aFill fill(wxColour(255, 0, 0), d2aFILL_SOLID);
    return fill;
}
const d2aFill& BlueFill()
{
    static const d2aFill fill(wxColour(0, 0, 255), d2aFILL_SOLID);
    return fill;
}
const d2aStroke& GreenStroke()
{
    static const d2aStroke stroke(wxColour(0, 255, 0), 2.0, d2aSTROKE_SOLID);
    return stroke;
}

TEST_F(StyleCommandsTest, OneObjectGetsAFillOrAStrokeAndLosesItAgain)
{
    CommandBox* box = Add("a");
    box->SetStroke(GreenStroke());
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_ChangeCanvasObjectStyle(box, RedFill())));
    EXPECT_EQ(box->GetFillColour(), *wxRED);
    EXPECT_EQ(box->GetStroke().GetData(), GreenStroke().GetData());
    // The box had no fill of its own and has none after the undo.
    Processor()->Undo();
    EXPECT_FALSE(box->GetFill().GetData());
    Processor()->Redo();
    EXPECT_EQ(box->GetFillColour(), *wxRED);

    box->SetFill(BlueFill());
    ASSERT_TRUE(
        Processor()->Submit(new d2aCommand_ChangeCanvasObjectStyle(box, d2aStroke(*wxBLACK, 1.0, 0))));
    EXPECT_EQ(box->GetFill().GetData(), BlueFill().GetData());
    Processor()->Undo();
    EXPECT_EQ(box->GetStroke().GetData(), GreenStroke().GetData());
}

TEST_F(StyleCommandsTest, CentralStyleAlternatesWithEveryStep)
{
    d2aHabitat* habitat = Drawing()->GetHabitat();
    int signals = 0;
    auto count = [&signals](d2aComEvent& event) {
        ++signals;
        event.Skip();
    };
    // The habitat announces its changes through the canvas globals.
    d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, count);
    habitat->SetFill(RedFill());
    signals = 0;

    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetFill(BlueFill())));
    EXPECT_EQ(habitat->GetOwnFill().GetColour(), *wxBLUE);
    Processor()->Undo();
    EXPECT_EQ(habitat->GetOwnFill().GetColour(), *wxRED);
    Processor()->Redo();
    EXPECT_EQ(habitat->GetOwnFill().GetColour(), *wxBLUE);
    EXPECT_EQ(signals, 3);

    // Only the colour of the fill changes.
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetFillColour(wxColour(1, 2, 3))));
    EXPECT_EQ(habitat->GetOwnFill().GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(habitat->GetOwnFill().GetType(), BlueFill().GetType());
    Processor()->Undo();
    EXPECT_EQ(habitat->GetOwnFill().GetColour(), *wxBLUE);

    habitat->SetStroke(GreenStroke());
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetStrokeColour(*wxRED)));
    EXPECT_EQ(habitat->GetOwnStroke().GetColour(), *wxRED);
    EXPECT_EQ(habitat->GetOwnStroke().GetWidth(), 2.0);
    Processor()->Undo();
    EXPECT_EQ(habitat->GetOwnStroke().GetColour(), wxColour(0, 255, 0));
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetStroke(d2aStroke(*wxBLUE, 3.0, d2aSTROKE_SOLID))));
    Processor()->Undo();
    EXPECT_EQ(habitat->GetOwnStroke().GetWidth(), 2.0);
    d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, count);

    // The classes are made by name for the scripts.
    for (const char* name : {"d2aCommand_SetFill", "d2aCommand_SetStroke", "d2aCommand_SetFillColour",
                             "d2aCommand_SetStrokeColour", "d2aCommand_SetLayerGroup"}) {
        wxObject* made = wxCreateDynamicObject(name);
        EXPECT_TRUE(dynamic_cast<d2aCommand*>(made)) << name;
        delete made;
    }
}

TEST_F(StyleCommandsTest, LayerGroupsChangeWithoutAStep)
{
    d2aHabitat* habitat = Drawing()->GetHabitat();
    habitat->GetGroupALayers().clear();
    habitat->GetGroupBLayers().clear();
    auto change = [this](int action, std::uint16_t layer, std::vector<std::uint16_t> layers = {}) {
        d2aLayerGroupChange c;
        c.action = action;
        c.layer = layer;
        c.layers = std::move(layers);
        // It changes the habitat but is never kept as a step.
        EXPECT_FALSE(Processor()->Submit(new d2aCommand_SetLayerGroup(c)));
        EXPECT_FALSE(Processor()->CanUndo());
    };
    change(0, 0, {1, 2});
    change(2, 2);
    change(3, 7);
    change(9, 5);
    EXPECT_EQ(habitat->GetGroupALayers(), (std::vector<std::uint16_t>{1, 2, 2}));
    EXPECT_EQ(habitat->GetGroupBLayers(), (std::vector<std::uint16_t>{7}));
    change(4, 0);
    change(1, 0, {3});
    EXPECT_TRUE(habitat->GetGroupALayers().empty());
    EXPECT_EQ(habitat->GetGroupBLayers(), (std::vector<std::uint16_t>{3}));
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(StyleCommandsTest, MaskedChildrenTakeTheCentralStyleAndGiveItBack)
{
    d2aHabitat* habitat = Drawing()->GetHabitat();
    habitat->SetFill(RedFill());
    habitat->SetStroke(GreenStroke());
    AddNamed("a*bc*");
    d2aCanvasObject* a = Parent()->Find("a");
    d2aCanvasObject* b = Parent()->Find("b");
    a->SetFill(BlueFill());
    const d2aCanvasObjectPtr keep(a);

    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetFillStrokeMask(Parent(), d2aCanvasOFlags::Selected)));
    EXPECT_EQ(a->GetFillColour(), *wxRED);
    EXPECT_EQ(Parent()->Find("c")->GetStroke().GetData(), habitat->GetOwnStroke().GetData());
    EXPECT_FALSE(b->GetFill().GetData());
    Processor()->Undo();
    // The same objects, each with its own former style.
    EXPECT_EQ(Parent()->Find("a"), a);
    EXPECT_EQ(a->GetFillColour(), *wxBLUE);
    EXPECT_FALSE(a->GetStroke().GetData());
    EXPECT_FALSE(Parent()->Find("c")->GetFill().GetData());
    Processor()->Redo();
    EXPECT_EQ(a->GetFillColour(), *wxRED);
}

TEST_F(StyleCommandsTest, LayerMaskMovesTheChosenOrRefusesAMissingLayer)
{
    AddNamed("a*b");
    d2aCanvasObject* a = Parent()->Find("a");
    a->SetLayer(2);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetLayerMask(Parent(), 30000, d2aCanvasOFlags::Selected)));
    EXPECT_EQ(a->GetLayer(), 30000);
    EXPECT_EQ(Parent()->Find("b")->GetLayer(), 0);
    Processor()->Undo();
    EXPECT_EQ(a->GetLayer(), 2);
    Processor()->Redo();
    EXPECT_EQ(a->GetLayer(), 30000);

    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    EXPECT_FALSE(
        Processor()->Submit(new d2aCommand_SetLayerMask(Parent(), 32767, d2aCanvasOFlags::Selected)));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(a->GetLayer(), 30000);
    // The refused step is not kept: undo takes back the move before it.
    Processor()->Undo();
    EXPECT_EQ(a->GetLayer(), 2);
}

TEST_F(StyleCommandsTest, ExtendedStyleChangesOnlyTheMarkedAttributes)
{
    AddNamed("a*b*c*d");
    d2aCanvasObject* a = Parent()->Find("a");
    d2aCanvasObject* b = Parent()->Find("b");
    d2aCanvasObject* c = Parent()->Find("c");
    a->SetStroke(GreenStroke());
    a->SetFill(BlueFill());
    // b has no style of its own: it starts from its layer's red stroke.
    d2aLayers* layers = Drawing()->GetLayerSetup();
    ASSERT_TRUE(layers);
    layers->SetStroke(0, d2aStroke(*wxRED, 1.0, d2aSTROKE_SOLID));
    c->SetFilled(false);

    d2aExtStroke stroke;
    stroke.SetWidth(5);
    d2aExtFill fill;
    fill.Set(RedFill());
    ASSERT_TRUE(Processor()->Submit(
        new d2aCommand_SetFillStrokeExtMask(Parent(), stroke, fill, d2aCanvasOFlags::Selected)));
    EXPECT_EQ(a->GetStroke().GetWidth(), 5);
    EXPECT_EQ(a->GetStrokeColour(), wxColour(0, 255, 0));
    EXPECT_EQ(a->GetFillColour(), *wxRED);
    EXPECT_EQ(b->GetStroke().GetWidth(), 5);
    EXPECT_EQ(b->GetStrokeColour(), *wxRED);
    // Not filled: the stroke changes, the fill never does.
    EXPECT_FALSE(c->GetFill().GetData());
    EXPECT_FALSE(Parent()->Find("d")->GetStroke().GetData());

    Processor()->Undo();
    EXPECT_EQ(a->GetStroke().GetWidth(), 2);
    EXPECT_EQ(a->GetFillColour(), *wxBLUE);
    // The undo gives back what each had of its own: b and c had no style,
    // and take none of their layer's.
    EXPECT_FALSE(b->GetStroke().GetData());
    EXPECT_FALSE(b->GetFill().GetData());
    EXPECT_FALSE(c->GetStroke().GetData());
    EXPECT_FALSE(c->GetFill().GetData());
    Processor()->Redo();
    EXPECT_EQ(a->GetStroke().GetWidth(), 5);
    EXPECT_EQ(a->GetFillColour(), *wxRED);
}

} // namespace
