// Grouping, ungrouping, new groups and images to rectangles: each undo gives
// back exactly what its step changed, and a redo does the step again.
#include "CommandTestSupport.h"
#include "TestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonCommands.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/src/drawing/d2aConvertCommands.h>
#include <derav2a/canvas/src/drawing/d2aGroupCommands.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawing/d2aTextCommands.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>

#include <gtest/gtest.h>

#include <wx/image.h>

using canvastest::CommandFixture;

namespace
{

// Runs drawing commands through a command processor and compares the object tree after each do,
// undo and redo. The first tests check grouping, ungrouping, new groups and image conversion
// against exact positions, orders and name references. The last one walks a table of commands that
// work on the selection: it builds a scene, writes the tree to a string and expects every undo and
// redo to reproduce the matching string. A scene has to be built and selected before its command
// is submitted, because the commands choose their objects by flag.
int NameReferences(const d2aCanvasObject& parent)
{
    int count = 0;
    // The && chain yields a bool, so each child adds 0 or 1. Released children can still stand in
    // the list and are not counted.
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList())
        count += child && !child->GetRelease() && wxDynamicCast(child.Get(), d2aNameReference);
    return count;
}

} // namespace

TEST_F(CommandFixture, GroupNamedAtTheMinimumCornerAndBack)
{
    // The selected boxes alternate with unselected ones, so undo has to put a and b back at their
    // own indices; appending them at the end would give \"c d a b\" instead of \"c a d b\".
    Add("c", 50, 50);
    auto* a = Add("a", 10, 10, 10, 10, true);
    Add("d", 70, 70);
    auto* b = Add("b", 30, 20, 10, 10, true);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_GroupMask(Parent(), "g", d2aCanvasOFlags::Selected)));
    d2aCanvasObject* group = Child("g");
    ASSERT_NE(group, nullptr);
    // The group takes the smallest x and y of its members, min(10, 30) and min(10, 20), and the
    // members become relative to it: b goes from (30, 20) to (30 - 10, 20 - 10) = (20, 10).
    EXPECT_EQ(group->GetPosition(), wxPoint2DDouble(10, 10));
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(b->GetPosition(), wxPoint2DDouble(20, 10));
    EXPECT_FALSE(a->GetSelected() || b->GetSelected());
    ASSERT_EQ(NameReferences(*Parent()), 1);
    EXPECT_EQ(static_cast<d2aNameReference*>(Parent()->GetChildObjectList()->back().Get())->GetCanvasObject(),
              group);

    // The second round undoes a redo rather than the first Do, so it fails if the redo does not
    // record again what it changed.
    for (int round = 0; round < 2; ++round) {
        Processor()->Undo();
        EXPECT_EQ(Live(), "c a d b") << round;
        EXPECT_EQ(Parent()->GetChildObjectsCount(), 4u) << round;
        EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(10, 10));
        EXPECT_EQ(b->GetPosition(), wxPoint2DDouble(30, 20));
        EXPECT_EQ(NameReferences(*Parent()), 0);
        // Grouping took the selection off both boxes. It is set by hand here, so this test does
        // not show whether a redo works without it; the table test at the end covers that case.
        a->SetSelected(true);
        b->SetSelected(true);
        // The update pass that runs between two steps.
        Drawing()->UpdatePendingObjects();
        Processor()->Redo();
        EXPECT_EQ(Child("g")->GetPosition(), wxPoint2DDouble(10, 10)) << round;
    }
}

TEST_F(CommandFixture, GroupWithoutNameOrChoiceMakesNoReference)
{
    Add("a", 10, 10, 10, 10, true);
    Processor()->Submit(new d2aCommand_GroupMask(Parent(), wxEmptyString, d2aCanvasOFlags::Selected));
    EXPECT_EQ(NameReferences(*Parent()), 0);
    EXPECT_EQ(Parent()->GetChildObjectsCount(), 1u);
    // The first command already took the selection off a, so this one finds nothing chosen. A name
    // alone must then create neither a group nor a reference, and the count stays at the one group
    // made before.
    Processor()->Submit(new d2aCommand_GroupMask(Parent(), "g", d2aCanvasOFlags::Selected));
    EXPECT_EQ(Parent()->GetChildObjectsCount(), 1u);
    EXPECT_EQ(NameReferences(*Parent()), 0);
}

namespace
{

// G { H { b }, pin gp } with a wire from gp, G chosen.
class UnGroupTest : public wiretest::WireFixture
{
protected:
    UnGroupTest()
    {
        m_outer = new d2aCanvasObject(100, 0);
        m_outer->SetName("G");
        m_inner = new d2aCanvasObject(10, 0);
        m_inner->SetName("H");
        m_box = new canvastest::Box("b", 0, 0);
        m_inner->Append(m_box);
        m_outer->Append(m_inner);
        m_outer->AddPin("gp", 0, 0, 0, d2aPinClass::Standard);
        Drawing()->Append(m_outer);
        // The wire begins at (100, 0), which is where gp lies in the drawing: G at (100, 0) plus
        // the pin's own (0, 0). The two pins therefore meet at the same place when they are
        // connected.
        m_wire = AddWire({{100, 0}, {100, -50}});
        wiretest::PinOf(m_outer, "gp")->ConnectTo(m_wire->FindBeginPin());
        m_outer->SetSelected(true);
    }

    // Plain pointers into the tree. The test keeps reading them while G is dissolved, which relies
    // on undo bringing back these same objects and not copies of them.
    d2aCanvasObject* m_outer;
    d2aCanvasObject* m_inner;
    canvastest::Box* m_box;
    d2aWirePolylineL* m_wire;
};

} // namespace

TEST_F(UnGroupTest, OneLevelOrDeepAndUndoGivesTheTreeBack)
{
    struct Case {
        bool deep;
        const char* live;
        wxPoint2DDouble boxAt;
    } cases[] = {{false, "w H gp", {0, 0}}, {true, "w gp b", {110, 0}}};
    // Both cases share one tree. The deep case can start only because the one-level case ends
    // undone, with G back in the drawing and selected again.
    for (const Case& c : cases) {
        ASSERT_TRUE(
            Processor()->Submit(new d2aCommand_UnGroupMask(Parent(), c.deep, d2aCanvasOFlags::Selected)));
        EXPECT_EQ(Live(), c.live) << c.deep;
        EXPECT_EQ(m_box->GetPosition(), c.boxAt) << c.deep;
        EXPECT_FALSE(wiretest::PinOf(m_outer, "gp"));
        for (int round = 0; round < 2; ++round) {
            Processor()->Undo();
            EXPECT_EQ(Live(), "G w") << c.deep;
            EXPECT_EQ(canvastest::Names(*m_outer->GetChildObjectList()), "H gp");
            EXPECT_EQ(canvastest::Names(*m_inner->GetChildObjectList()), "b");
            EXPECT_EQ(m_box->GetPosition(), wxPoint2DDouble(0, 0));
            EXPECT_EQ(m_inner->GetPosition(), wxPoint2DDouble(10, 0));
            ASSERT_NE(wiretest::PinOf(m_outer, "gp"), nullptr);
            // Restoring the pin is not enough: ungrouping took gp out of G, and undo must also
            // leave it joined to the wire's begin pin.
            EXPECT_TRUE(wiretest::PinOf(m_outer, "gp")->IsConnectedTo(m_wire->FindBeginPin()));
            EXPECT_TRUE(m_outer->GetSelected());
            // Only the first round redoes, so the loop ends on an undo and leaves the tree whole
            // for the next case.
            if (round == 0) {
                Processor()->Redo();
                EXPECT_EQ(Live(), c.live) << c.deep;
            }
        }
    }
}

TEST_F(CommandFixture, NewGroupCancelledIsNotSpecifiedAndCanBeUndone)
{
    Add("a");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_NewGroup(Parent(), d2aCommand_NewGroup::Args{})));
    EXPECT_EQ(answers.Shown(), 1u);
    // The new reference stands at the front of the list, before a. Cancelling the dialog does not
    // fail the command: the reference is still made and points to an object with a placeholder
    // name.
    auto* reference = wxDynamicCast(Parent()->GetChildObjectList()->front().Get(), d2aCanvasObjectReference);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetCanvasObject()->GetName(), "Not Specified");
    Processor()->Undo();
    EXPECT_EQ(Parent()->GetChildObjectsCount(), 1u);
    Processor()->Redo();
    // Redo puts the same reference object back and asks nothing: the dialog count stays at 1, and
    // only one answer was queued.
    EXPECT_EQ(Parent()->GetChildObjectList()->front().Get(), reference);
    EXPECT_EQ(answers.Shown(), 1u);
}

TEST_F(CommandFixture, ImagesBecomeRectanglesThatUndoTakesAway)
{
    wxImage pixels(2, 2);
    pixels.SetRGB(wxRect(0, 0, 2, 2), 255, 255, 255);
    pixels.SetRGB(wxRect(0, 0, 2, 1), 0, 0, 0);
    // The test holds its own reference to the image, so the pointer is valid for the comparison
    // after undo whatever the command did to the list.
    d2aSmrtPtr<d2aImage> image = new d2aImage(pixels, 0, 0, 2, 2);
    Drawing()->Append(image.Get());
    Add("a", 0, 0, 10, 10, true);
    // Nothing chosen is an image: nothing changes.
    Processor()->Submit(new d2aCommand_ImagesToRectMask(Parent(), d2aCanvasOFlags::Selected));
    EXPECT_EQ(Parent()->GetChildObjectsCount(), 2u);
    image->SetSelected(true);
    Processor()->Submit(new d2aCommand_ImagesToRectMask(Parent(), d2aCanvasOFlags::Selected));
    // The count is the image, a and a single new rectangle. The image is kept, the two white
    // pixels give nothing, and the two black ones side by side are joined into one.
    ASSERT_EQ(Parent()->GetChildObjectsCount(), 3u);
    auto* rect = wxDynamicCast(Parent()->GetChildObjectList()->back().Get(), d2aRect);
    ASSERT_NE(rect, nullptr);
    // The 2 by 2 image at (0, 0) spans -1 to 1 both ways. The black top row starts at its upper
    // left corner (-1, 1), runs 2 to the right and goes down by 1, hence the negative height.
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(-1, 1));
    EXPECT_EQ(rect->GetWidth(), 2);
    EXPECT_EQ(rect->GetHeight(), -1);
    Processor()->Undo();
    EXPECT_EQ(Parent()->GetChildObjectsCount(), 2u);
    EXPECT_EQ(Parent()->GetChildObjectList()->front().Get(), image.Get());
}

namespace
{

// Where an object stands (its matrix), its layer and its own fill and
// stroke.
std::string MaskedPlace(const d2aCanvasObject& object)
{
    // Row 2 of the matrix holds the translation, so a box at (10, 10) moved by (5, 7) reads
    // \"@1,0,0,1,15,17\". %g prints six significant digits, which keeps tiny rounding differences
    // between a do and a redo out of the comparison.
    const d2aAffineMatrix& m = object.GetTransformMatrix();
    wxString text =
        wxString::Format("@%g,%g,%g,%g,%g,%g L%d", m.GetValue(0, 0), m.GetValue(0, 1), m.GetValue(1, 0),
                         m.GetValue(1, 1), m.GetValue(2, 0), m.GetValue(2, 1), int(object.GetLayer()));
    const d2aFill fill = object.GetFill();
    // An object without fill data is written as \"F-\" and not as some colour, so an undo that
    // leaves an explicit fill behind on an object that had none is noticed. The stroke follows the
    // same rule.
    text += fill.GetData() ? " F" + fill.GetColour().GetAsString(wxC2S_HTML_SYNTAX) : wxString(" F-");
    const d2aStroke stroke = object.GetStroke();
    text += stroke.GetData() ? wxString::Format(" S%s/%g", stroke.GetColour().GetAsString(wxC2S_HTML_SYNTAX),
                                                double(stroke.GetWidth()))
                             : wxString(" S-");
    // Alignment is written for texts only. The text case of the table changes nothing but
    // alignment, so without this part its first Do would look like no change.
    if (const auto* shown = wxDynamicCast(&object, d2aText))
        text += wxString::Format(" A%d", shown->GetAlignment());
    return text.ToStdString();
}

// The tree below an object: the class and name of every live child, nested,
// with where it stands, its layer and its style.
// Names made up by number, and those of cameleon instances, each copy of
// which is named anew, are left out.
std::string GroupedTree(const d2aCanvasObject& parent)
{
    std::string text;
    // Leaves before the child list is dereferenced, and ends the recursion at objects without
    // children.
    if (!parent.HasChildren())
        return text;
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        // A released child may wait in the list for its removal; writing it would make an undone
        // drawing differ from the one before.
        if (!child || child->GetRelease())
            continue;
        text += wxString(child->GetClassInfo()->GetClassName()).ToStdString();
        if (!wxDynamicCast(child.Get(), d2aCameleonInst) && !child->GetName().IsNumber())
            text += ":" + child->GetName().ToStdString();
        text += MaskedPlace(*child);
        const std::string inner = GroupedTree(*child);
        // Children are written in list order and nested ones in braces. Commands that only reorder
        // therefore change the string, and so do those that only move an object to another level
        // of the tree.
        text += inner.empty() ? " " : "{" + inner + "} ";
    }
    return text;
}

// The drawing shown by the active drawing part, as the user works on it:
// the processor clears the selection before every undo and redo there.
class ShownDrawing : public CommandFixture
{
protected:
    ShownDrawing() : m_part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)))
    {
        m_part->SetShowObject(Parent());
        // Makes the processor treat this drawing as the one on screen, and with it clear the
        // selection before undo and redo. A command that looked at the selection again on redo
        // would then find nothing.
        d2aCanvasGlobals->SetActiveDrawingPart(m_part.Get());
    }
    // The active part is global, while m_part goes away right after this body. Without the reset
    // the next test would start with this part still active.
    ~ShownDrawing() override { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }

public:
    // The scenes, for the table of the test. Two selected boxes and one not.
    void Boxes()
    {
        // The unselected c stands between the two selected boxes, so order commands show in both
        // directions: a c b becomes c a b on the way to the top and a b c on the way to the back.
        Add("a", 10, 10, 10, 10, true);
        Add("c", 50, 50);
        Add("b", 30, 20, 10, 10, true);
    }
    // G { H { b } } selected beside a box.
    void Nested()
    {
        auto* outer = new d2aCanvasObject(100, 0);
        outer->SetName("G");
        auto* inner = new d2aCanvasObject(10, 0);
        inner->SetName("H");
        inner->Append(new canvastest::Box("b", 0, 0));
        outer->Append(inner);
        Drawing()->Append(outer);
        outer->SetSelected(true);
        Add("c", 50, 50);
    }
    void Image()
    {
        wxImage pixels(2, 2);
        pixels.SetRGB(wxRect(0, 0, 2, 2), 255, 255, 255);
        pixels.SetRGB(wxRect(0, 0, 2, 1), 0, 0, 0);
        auto* image = new d2aImage(pixels, 0, 0, 2, 2);
        image->SetName("picture");
        Drawing()->Append(image);
        image->SetSelected(true);
        Add("c", 50, 50);
    }
    // Two selected rectangles and a box.
    void Rectangles()
    {
        for (const auto& [name, x] : {std::pair{"r", 10.0}, std::pair{"s", 40.0}}) {
            auto* rect = new d2aRect(x, 10, 20, 10);
            rect->SetName(name);
            Drawing()->Append(rect);
            rect->SetSelected(true);
        }
        Add("c", 80, 50);
    }
    // Two selected texts and a box.
    void Texts()
    {
        for (const auto& [name, x] : {std::pair{"t", 10.0}, std::pair{"u", 40.0}}) {
            auto* text = new d2aText(name);
            text->SetPosXY(x, 10);
            text->SetName(name);
            // Starts from an alignment other than the wxMAXX that the text case applies, so the
            // change is visible.
            text->SetAlignment(wxMINX);
            Drawing()->Append(text);
            text->SetSelected(true);
        }
        Add("c", 80, 50);
    }
    // A selected instance of a cameleon whose diagram holds one box.
    void Instance()
    {
        // The fixture keeps a counted reference to the cameleon, because the instance below is
        // built on its diagram. A second call replaces it, by which time the loop has emptied the
        // drawing of the earlier instance.
        m_cameleon = new d2aCameleon("unit");
        d2aDiagram* diagram = m_cameleon->GetDiagram(true);
        diagram->GetDrawing()->Append(new canvastest::Box("inside", 1, 2));
        auto* instance = new d2aCameleonInst(50, 60, diagram);
        Drawing()->Append(instance);
        instance->SetSelected(true);
        Add("c", 0, 0);
    }

    d2aSmrtPtr<d2aDrawingPart> m_part;
    d2aSmrtPtr<d2aCameleon> m_cameleon;
};

} // namespace

// Every command that chooses by the selection, done, undone and redone in a
// drawing the user sees: the redo gives the drawing of the first Do, and a
// second undo the drawing before, whatever the processor cleared between.
TEST_F(ShownDrawing, EveryMaskedCommandIsRedoneOnWhatItsFirstDoChose)
{
    // The central style the habitat hands to the chosen objects.
    d2aHabitat* habitat = Drawing()->GetHabitat();
    ASSERT_TRUE(habitat);
    // The command of the central style case gets no style of its own, only the parent and the
    // flag, so these two values have to be in the habitat before the loop starts.
    habitat->SetFill(d2aFill(wxColour(0, 0, 255), d2aFILL_SOLID));
    habitat->SetStroke(d2aStroke(wxColour(0, 255, 0), 3.0, d2aSTROKE_SOLID));
    using Scene = void (ShownDrawing::*)();
    using Make = d2aCommand* (*)(d2aCanvasObject*);
    // The factories capture nothing and so convert to plain function pointers. They are called
    // with the parent once the scene stands, which lets a factory look up objects of that scene.
    struct Case {
        const char* name;
        Scene scene;
        Make make;
    } const cases[] = {
        {"Delete", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_DeleteMask(p, d2aCanvasOFlags::Selected);
         }},
        {"To top", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_ToTopMask(p, d2aCanvasOFlags::Selected);
         }},
        {"To back", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_ToBackMask(p, d2aCanvasOFlags::Selected);
         }},
        {"Copy", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_CopyMask(p, 5, 7, -1, 0, d2aCanvasOFlags::Selected);
         }},
        {"Copy onto a layer", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_CopyMask(p, 0, 0, 3, 1, d2aCanvasOFlags::Selected);
         }},
        {"Move", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_MoveMask(p, 5, 7, -1, 0, d2aCanvasOFlags::Selected);
         }},
        {"Move onto a layer", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             // With a shift of (0, 0) the matrices stay as they are, so the layer is the part of
             // the tree string that has to show this change.
             return new d2aCommand_MoveMask(p, 0, 0, 3, 1, d2aCanvasOFlags::Selected);
         }},
        {"Transform", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             d2aAffineMatrix matrix;
             matrix.Translate(5, 7);
             return new d2aCommand_TransformMask(p, matrix, d2aCanvasOFlags::Selected, true);
         }},
        {"Rotate", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_RotateMask(p, 90.0, 1, d2aCanvasOFlags::Selected);
         }},
        {"Align", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             // The two chosen boxes have the same size and stand at y 10 and 20, so lining them up
             // has to move at least one.
             return new d2aCommand_AlignMask(p, d2aCommand_AlignMask::MaxY, d2aCanvasOFlags::Selected, false);
         }},
        {"Central fill and stroke", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_SetFillStrokeMask(p, d2aCanvasOFlags::Selected);
         }},
        {"Extended fill and stroke", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             d2aExtStroke stroke;
             stroke.SetWidth(5);
             d2aExtFill fill;
             fill.Set(d2aFill(wxColour(255, 0, 0), d2aFILL_SOLID));
             return new d2aCommand_SetFillStrokeExtMask(p, stroke, fill, d2aCanvasOFlags::Selected);
         }},
        {"Layer", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_SetLayerMask(p, 3, d2aCanvasOFlags::Selected);
         }},
        {"Text changes", &ShownDrawing::Texts,
         [](d2aCanvasObject* p) -> d2aCommand* {
             // Needs the scene with the text \"t\" in it. Font and flags are taken from that text,
             // so alignment is the one setting that differs.
             const auto* text = wxDynamicCast(p->Find("t"), d2aText);
             return new d2aCommand_SetTextChangesMask(
                 p, d2aTextChanges(text->GetFont(), text->GetTextFlags(), wxMAXX), 0,
                 d2aCanvasOFlags::Selected);
         }},
        {"Convert to polygons", &ShownDrawing::Rectangles,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_ConvertMask(p, d2aCommand_ConvertMask::ToPolygonsWithoutArcs, -1,
                                               d2aCanvasOFlags::Selected, true, true);
         }},
        {"Convert to vector paths", &ShownDrawing::Rectangles,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_ConvertMask(p, d2aCommand_ConvertMask::ToVectorPaths, -1,
                                               d2aCanvasOFlags::Selected, false, true);
         }},
        {"Group", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_GroupMask(p, wxString(), d2aCanvasOFlags::Selected);
         }},
        {"Group named", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_GroupMask(p, "g", d2aCanvasOFlags::Selected);
         }},
        {"UnGroup one level", &ShownDrawing::Nested,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_UnGroupMask(p, false, d2aCanvasOFlags::Selected);
         }},
        {"UnGroup deep", &ShownDrawing::Nested,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_UnGroupMask(p, true, d2aCanvasOFlags::Selected);
         }},
        {"Images to rectangles", &ShownDrawing::Image,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_ImagesToRectMask(p, d2aCanvasOFlags::Selected);
         }},
        {"Cameleon symbol", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_CreateCameleonMask(p, "cam", d2aCanvasOFlags::Selected, 0);
         }},
        {"Cameleon diagram", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_CreateCameleonMask(p, "cam", d2aCanvasOFlags::Selected, 1);
         }},
        {"Cameleon symbol and diagram", &ShownDrawing::Boxes,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_CreateCameleonMask(p, "cam", d2aCanvasOFlags::Selected, 3);
         }},
        {"Copy instance", &ShownDrawing::Instance,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_CloneCameleonFromInstMask(p, d2aCanvasOFlags::Selected);
         }},
        {"Flatten instance", &ShownDrawing::Instance,
         [](d2aCanvasObject* p) -> d2aCommand* {
             return new d2aCommand_FlattenCameleonMask(p, d2aCanvasOFlags::Selected);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The history of the previous case goes before its objects do, so no undo can reach into
        // an earlier scene. The list is emptied directly and not by a command, which leaves
        // nothing to undo before the case's own step.
        Processor()->ClearCommands();
        Parent()->GetChildObjectList()->clear();
        (this->*c.scene)();
        const std::string before = GroupedTree(*Parent());
        // A cameleon asks for its name once, with the given one proposed.
        pelkotest::ModalAnswers answers;
        // The expected dialog is recognised by the start of the case name together with the scene,
        // so renaming one of the \"Cameleon\" cases would leave its dialog without an answer.
        const bool asks = c.scene == &ShownDrawing::Boxes && std::string(c.name).starts_with("Cameleon");
        if (asks)
            answers.Then(wxID_OK);
        ASSERT_TRUE(Processor()->Submit(c.make(Parent())));
        const std::string done = GroupedTree(*Parent());
        // Without this check a command that does nothing would pass every comparison below, as
        // both strings would be equal.
        ASSERT_NE(done, before) << "the first Do changed nothing";
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(Processor()->Undo());
            // The string does not include selection flags, so the selection cleared by the
            // processor cannot cause a difference here.
            EXPECT_EQ(GroupedTree(*Parent()), before);
            Drawing()->UpdatePendingObjects();
            // Must succeed with the selection already cleared and, in the cases that ask for a
            // name, without a second answer queued.
            ASSERT_TRUE(Processor()->Redo());
            EXPECT_EQ(GroupedTree(*Parent()), done);
        }
        // An exact match, so \"Move onto a layer\" stays out. The rounds end on a redo and only
        // compare strings with each other; this checks a real position. From (10, 10) one move by
        // (5, 7) gives (15, 17), while a shift applied twice would give (20, 24).
        if (std::string(c.name) == "Move") {
            const d2aAffineMatrix& moved = Parent()->Find("a")->GetTransformMatrix();
            EXPECT_EQ(wxPoint2DDouble(moved.GetValue(2, 0), moved.GetValue(2, 1)), wxPoint2DDouble(15, 17));
        }
    }
}
