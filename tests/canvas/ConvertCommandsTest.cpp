// Shape conversions: the vector paths of the primitive shapes, the
// points-at-distance walker, and the undoable conversion of the chosen
// children.
#include "CommandTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aConvertCommands.h>
#include <derav2a/canvas/src/drawing/d2aConvertPointsAtDistance.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// Allocates the list with new and keeps the given order. Both callers hand the pointer straight to
// a shape constructor, so nothing in these tests deletes it.
d2aVertexList* ConvertedVertices(std::initializer_list<wxPoint2DDouble> points)
{
    auto* list = new d2aVertexList();
    for (const wxPoint2DDouble& p : points)
        list->AddPoint(p.m_x, p.m_y);
    return list;
}

// Lists the four corners in turn without repeating the first one. A size of 5 gives (0,0), (5,0),
// (5,5) and (0,5), and the closing edge is implied by the polygon.
d2aPolygonL* ConvertedSquare(double size)
{
    return new d2aPolygonL(ConvertedVertices({{0, 0}, {size, 0}, {size, size}, {0, size}}));
}

// The points are joined in order and the last is not led back to the first, so two points make a
// single segment.
d2aPolylineL* OpenLine(std::initializer_list<wxPoint2DDouble> points)
{
    return new d2aPolylineL(ConvertedVertices(points));
}

// ConvertToVectorPaths returns either a list the caller must delete or the shared
// wxNullCanvasObjectList. Deleting the shared one would break every later comparison against it,
// so this deleter frees only the other lists.
struct KeepSharedEmpty {
    void operator()(d2aCanvasObjectList* list) const
    {
        if (list != wxNullCanvasObjectList)
            delete list;
    }
};

} // namespace

TEST(ConvertToVectorPaths, PrimitiveShapesOnlyAndTheSharedEmptyListElse)
{
    // Declared outside the block so that the made path outlives the list it came from. The list is
    // deleted at the closing brace, and this pointer then keeps the path alive for the table
    // below.
    d2aSmrtPtr<d2aCanvasObject> path;
    {
        const d2aSmrtPtr<d2aCanvasObject> square = new d2aRect(0, 0, 4, 4);
        const std::unique_ptr<d2aCanvasObjectList, KeepSharedEmpty> paths(
            ConvertToVectorPaths(square.Get(), true));
        ASSERT_NE(paths.get(), wxNullCanvasObjectList);
        path = paths->front();
    }
    // Each entry makes its shape only when its turn comes. The entry returning path is the
    // exception: it hands out the one object made above, to show that a vector path is itself
    // accepted as input.
    const std::function<d2aCanvasObject*()> shapes[] = {
        [] { return new d2aRect(0, 0, 10, 5); },
        [] { return new d2aRectC(0, 0, 10, 5); },
        [] { return new d2aArrow(0, 0, 10, 5, 4); },
        [] { return new d2aCircle(0, 0, 5); },
        [] { return new d2aEllipse(0, 0, 10, 5); },
        [] { return new d2aEllipticArc(0, 0, 10, 5, 0, 90); },
        [] { return new d2aArc(0, 0, 5, 0, 90); },
        [] { return ConvertedSquare(5); },
        [&] { return path.Get(); },
        [] { return new d2aEndsLine(0, 0, 10, 0); },
        [] { return new d2aSLine(0, 0, 10, 0); },
        [] {
            return OpenLine({{0, 0}, {5, 0}, {5, 5}});
        },
    };
    for (const auto& make : shapes) {
        // Holding the shape in a counted pointer frees the new ones at the end of each pass. For
        // the existing path it only adds a second reference, so the path survives the pass.
        d2aSmrtPtr<d2aCanvasObject> shape = make();
        const std::unique_ptr<d2aCanvasObjectList, KeepSharedEmpty> paths(
            ConvertToVectorPaths(shape.Get(), true));
        // Both checks must stop the test. The shared list would otherwise count as a result, and
        // an empty list would let the loop below pass without looking at anything.
        ASSERT_NE(paths.get(), wxNullCanvasObjectList) << shape->GetClassInfo()->GetClassName();
        ASSERT_FALSE(paths->empty()) << shape->GetClassInfo()->GetClassName();
        for (const d2aCanvasObjectPtr& made : *paths)
            EXPECT_TRUE(wxDynamicCast(made.Get(), d2aVectorPath));
    }

    // The group holds a rectangle that would convert on its own. The group still yields the shared
    // empty list, so the conversion does not reach down into children.
    d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject();
    group->Append(new d2aRect(0, 0, 1, 1));
    d2aSmrtPtr<d2aCanvasObject> others[] = {
        group, new d2aImage(wxImage(2, 2), 0, 0, 2, 2),
        new d2aPin(group.Get(), "p", d2aPinClass::Standard, 0, 0, 0, 0, 0, 0)};
    for (const d2aSmrtPtr<d2aCanvasObject>& other : others)
        EXPECT_EQ(ConvertToVectorPaths(other.Get(), true), wxNullCanvasObjectList);
    // Null is a valid argument and gives the same shared list, so a caller can compare the result
    // without testing its input first.
    EXPECT_EQ(ConvertToVectorPaths(nullptr, true), wxNullCanvasObjectList);
}

TEST(ConvertPointsAtDistance, OutlinesOfTheSourceLayersOnly)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
    d2aSmrtPtr<d2aPolygonL> square = ConvertedSquare(10);
    square->SetLayer(1);
    // The shift sits in the shape's transform and not in its vertices. That makes it visible below
    // whether the outline takes the transform into account exactly once.
    square->Translate(100, 0);
    d2aSmrtPtr<d2aPolylineL> line = OpenLine({{0, 0}, {10, 0}, {10, 10}});
    line->SetLayer(1);
    d2aSmrtPtr<d2aRect> other = new d2aRect(0, 0, 5, 5);
    other->SetLayer(2);
    root->Append(square.Get());
    root->Append(line.Get());
    root->Append(other.Get());

    // No child is selected here, so although two of them are on layer 1 the walk finds nothing,
    // reports false and leaves the three children as they were.
    d2aWalker_ForEachCanvasObject<d2aConvertPointsAtDistance> selectedOnly(d2aConvertPointsAtDistance(2.5));
    selectedOnly.SetGroupA({1});
    selectedOnly.SetSelectedOnly(true);
    EXPECT_FALSE(selectedOnly.Start(root.Get()));
    EXPECT_EQ(root->GetChildObjectsCount(), 3u);

    d2aWalker_ForEachCanvasObject<d2aConvertPointsAtDistance> walker(
        d2aConvertPointsAtDistance(2.5, false, true));
    walker.SetGroupA({1});
    // The source layer is 1 and the made outlines go to layer 3, so sources and results can be
    // told apart by layer.
    walker.SetTarget(3);
    EXPECT_TRUE(walker.Start(root.Get()));
    ASSERT_EQ(root->GetChildObjectsCount(), 5u);
    // Three sources plus two outlines make five children. The rectangle on layer 2 adds none.
    auto made = root->GetChildObjectList()->begin();
    // Prepended in turn: the line's outline comes first.
    const auto* lineOutline = wxDynamicCast((made++)->Get(), d2aPolylineL);
    const auto* squareOutline = wxDynamicCast((made++)->Get(), d2aPolygonL);
    ASSERT_TRUE(lineOutline && squareOutline);
    // A d2aPolylineL also passes a cast to d2aPolygonL, so the cast above does not prove that the
    // outline is closed. This check rules the polyline out.
    EXPECT_FALSE(wxDynamicCast(squareOutline, d2aPolylineL));
    EXPECT_EQ(lineOutline->GetLayer(), 3);
    EXPECT_EQ(squareOutline->GetLayer(), 3);
    // The line is 10 + 10 = 20 long, which is 8 steps of 2.5 and so 9 points with both ends. The
    // square's closed outline is 40 long and needs 16 points, as the end falls on the start.
    EXPECT_GE(lineOutline->GetSegments()->size(), 9u);
    EXPECT_GE(squareOutline->GetSegments()->size(), 16u);
    // The square's points lie where the square lies, moved once.
    const d2aBoundingBox box = const_cast<d2aPolygonL*>(squareOutline)->GetBbox();
    // The square spans 0 to 10 in its own coordinates and is moved by 100. Leaving the move out
    // would give 0 to 10, and applying it twice would give 200 to 210.
    EXPECT_NEAR(box.GetMinX(), 100, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 110, 1e-9);
    EXPECT_EQ(other->GetLayer(), 2);
    // New outlines go in at the front, so the last source appended is still the last child.
    EXPECT_EQ(root->GetChildObjectList()->back().Get(), other.Get());
}

// The distance is measured where the shape lies: a shape drawn twice its
// size gets its points 2.5 apart in the drawing, not 5.
TEST(ConvertPointsAtDistance, AScaledShapeIsSpacedInTheDrawing)
{
    // One closed and one open shape, since the two are walked differently at their ends. The
    // polyline fits into this array because it derives from d2aPolygonL.
    const d2aSmrtPtr<d2aPolygonL> shapes[] = {ConvertedSquare(10), OpenLine({{0, 0}, {10, 0}, {10, 10}})};
    for (const d2aSmrtPtr<d2aPolygonL>& shape : shapes) {
        d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
        shape->SetLayer(1);
        // A side of 10 is now drawn 20 long. Spacing measured before scaling would come out as 5
        // in the drawing.
        shape->Scale(2, 2);
        root->Append(shape.Get());
        d2aWalker_ForEachCanvasObject<d2aConvertPointsAtDistance> walker(d2aConvertPointsAtDistance(2.5));
        walker.SetGroupA({1});
        ASSERT_TRUE(walker.Start(root.Get()));
        const auto* made = wxDynamicCast(root->GetChildObjectList()->front().Get(), d2aPolygonL);
        // The front child must be a new outline. Without the second condition the source itself
        // would pass if nothing had been put in front of it.
        ASSERT_TRUE(made && made != shape.Get());
        const d2aVertexList& points = *made->GetSegments();
        ASSERT_GE(points.size(), 3u);
        wxPoint2DDouble first, second;
        // Both points go through the outline's own matrix before they are measured. The check
        // therefore holds whether the scale was worked into the points or left in the matrix.
        made->GetTransformMatrix().TransformPoint(points.front()->GetPoint(), first);
        made->GetTransformMatrix().TransformPoint((*std::next(points.begin()))->GetPoint(), second);
        EXPECT_NEAR(first.GetDistance(second), 2.5, 1e-9) << points.size();
    }
}

namespace
{

// Adds selected shapes to the fixture's drawing, runs a conversion on the selection and reads the
// outcome back as one string, so that a test can compare the state before, after, undone and
// redone.
class ConvertTest : public canvastest::CommandFixture
{
protected:
    // The drawing's child list holds its own reference once the shape is appended, so the plain
    // pointer returned stays usable after the argument is gone. Selecting the shape is what makes
    // Convert pick it up.
    template <class T> T* AddShape(d2aSmrtPtr<T> shape, std::uint16_t layer)
    {
        shape->SetLayer(layer);
        shape->SetName("s");
        Drawing()->Append(shape.Get());
        shape->SetSelected(true);
        return shape.Get();
    }
    // Only the conversion number varies between calls. The result is what Submit reports, which is
    // false when the command refuses to run.
    bool Convert(std::int32_t conversion)
    {
        return Processor()->Submit(
            new d2aCommand_ConvertMask(Parent(), conversion, -1, d2aCanvasOFlags::Selected, true, true));
    }
    // Class and layer of each live child, in list order.
    std::string Children() const
    {
        // Released children can still be in the list while the undo history needs them, so they
        // are passed over. A box and a rectangle on layer 4 read "canvastest::Box:0 d2aRect:4".
        std::string text;
        for (const d2aCanvasObjectPtr& child : *Parent()->GetChildObjectList())
            if (!child->GetRelease())
                text += (text.empty() ? "" : " ") +
                        wxString(child->GetClassInfo()->GetClassName()).utf8_string() + ":" +
                        std::to_string(child->GetLayer());
        return text;
    }
};

} // namespace

TEST_F(ConvertTest, ConversionsReplaceWhatTheyConvert)
{
    struct Case {
        std::int32_t conversion;
        std::function<d2aCanvasObject*()> make;
        const char* after;
    } cases[] = {
        {0, [] { return new d2aRect(0, 0, 10, 5); }, "canvastest::Box:0 d2aPolygonL:4"},
        {1,
         [] {
             // Three points that are not in one line can enclose an area, so this line becomes a
             // polygon, while the two-point line of the next case stays a polyline.
             return OpenLine({{0, 0}, {10, 0}, {10, 10}});
         },
         "canvastest::Box:0 d2aPolygonL:4"},
        {1,
         [] {
             return OpenLine({{0, 0}, {10, 0}});
         },
         "canvastest::Box:0 d2aPolylineL:4"},
        {6, [] { return ConvertedSquare(5); }, "canvastest::Box:0 d2aPolylineL:4"},
        {3, [] { return ConvertedSquare(5); }, "canvastest::Box:0 d2aPolygonL:4"},
        {2, [] { return ConvertedSquare(5); }, "canvastest::Box:0 d2aPolygonL:4"},
        // A plain polyline keeps its kind; one with a contour width becomes
        // the polygon of its outline.
        {2,
         [] {
             return OpenLine({{0, 0}, {10, 0}, {10, 10}});
         },
         "canvastest::Box:0 d2aPolylineL:4"},
        {2,
         [] {
             d2aPolylineL* line = OpenLine({{0, 0}, {10, 0}, {10, 10}});
             // The width of 2 is the only difference from the case before, and it alone turns the
             // result from a polyline into a polygon.
             line->SetContourWidth(2);
             return line;
         },
         "canvastest::Box:0 d2aPolygonL:4"},
        {4, [] { return new d2aRect(0, 0, 10, 5); }, "canvastest::Box:0 d2aVectorPath:4"},
        {5, [] { return new d2aRect(0, 0, 10, 5); },
         "canvastest::Box:0 d2aSLine:4 d2aSLine:4 d2aSLine:4 d2aSLine:4"},
    };
    // This box is never selected. It opens every expected string and so shows that a conversion
    // leaves its neighbours alone.
    Add("a");
    for (const Case& c : cases) {
        d2aCanvasObject* source = AddShape(d2aSmrtPtr<d2aCanvasObject>(c.make()), 4);
        const std::string before = Children();
        ASSERT_TRUE(Convert(c.conversion)) << c.after;
        EXPECT_EQ(Children(), c.after) << c.conversion;
        // The second round starts from what the first redo left behind, which a single undo and
        // redo would not exercise.
        for (int round = 0; round < 2; ++round) {
            Processor()->Undo();
            EXPECT_EQ(Children(), before) << c.conversion;
            // Undo has to bring back the very same object at its old place, not an equal copy,
            // because other holders may still point to it.
            EXPECT_EQ(Parent()->GetChildObjectList()->back().Get(), source);
            Processor()->Redo();
            EXPECT_EQ(Children(), c.after) << c.conversion;
        }
        // The loop ends in the converted state. One more undo makes the source live again, so that
        // it can be taken out and the next case starts with the box alone.
        Processor()->Undo();
        Parent()->ReleaseChild(source, false, false, true);
    }
}

TEST_F(ConvertTest, AGroupWithoutOutlineStaysAndARefusedLayerChangesNothing)
{
    d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject();
    group->Append(new d2aRect(0, 0, 1, 1));
    AddShape(group, 0);
    AddShape(d2aSmrtPtr<d2aCanvasObject>(new d2aRect(0, 0, 10, 5)), 2);
    // The result is not checked, since the selection mixes a group that cannot be converted with a
    // rectangle that can. The string below shows that the first does not hold up the second.
    Convert(0);
    EXPECT_EQ(Children(), "d2aCanvasObject:0 d2aPolygonL:2");

    Processor()->Undo();
    // The undo before this restores the rectangle, so there is something to convert. With this
    // target layer the command is refused after one dialog, which the queued OK answers.
    Drawing()->GetHabitat()->SetTarget(32767);
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    EXPECT_FALSE(Convert(0));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(Children(), "d2aCanvasObject:0 d2aRect:2");
    // Puts the target layer back so that the refused value does not outlast this test.
    Drawing()->GetHabitat()->SetTarget(0);
}

TEST_F(ConvertTest, AConvertedShapeIsPartedFromItsPinsAndJoinedAgainByUndo)
{
    d2aCanvasObject* block = AddShape(d2aSmrtPtr<d2aCanvasObject>(new canvastest::Box("b", 10, 0)), 0);
    // AddShape selects what it adds. The block is only the far end of the connection, so it must
    // be left out of the conversion.
    block->SetSelected(false);
    d2aPin* q = block->AddPin("q", 0, 5, 0, d2aPinClass::Standard);
    d2aCanvasObject* rect = AddShape(d2aSmrtPtr<d2aCanvasObject>(new d2aRect(0, 0, 10, 10)), 4);
    d2aPin* p = rect->AddPin("p", 10, 5, 0, d2aPinClass::Standard);
    p->ConnectTo(q);

    // Each round trip leaves the slots of the parted connection behind; a
    // redo must pass over them.
    ASSERT_TRUE(Convert(0));
    // Each pass begins converted, with the pins parted, and ends with a redo that leads into the
    // next. The connection is checked from both pins, as a half-joined pair would pass a check
    // from one side.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(p->IsConnectedTo(q)) << round;
        EXPECT_FALSE(q->IsConnectedTo(p)) << round;
        EXPECT_EQ(Children(), "canvastest::Box:0 d2aPolygonL:4") << round;
        Processor()->Undo();
        EXPECT_TRUE(p->IsConnectedTo(q)) << round;
        EXPECT_TRUE(q->IsConnectedTo(p)) << round;
        EXPECT_EQ(Children(), "canvastest::Box:0 d2aRect:4") << round;
        Processor()->Redo();
    }
}

TEST_F(ConvertTest, TheOffsetFamilyRecordsTheChosenAndChangesNothing)
{
    AddShape(d2aSmrtPtr<d2aCanvasObject>(new d2aRect(0, 0, 10, 5)), 2);
    AddShape(d2aSmrtPtr<d2aCanvasObject>(ConvertedSquare(5)), 3);
    // The box is not selected, so of three children only the rectangle and the square are chosen,
    // which gives the count of 2 below.
    Add("c");
    const std::string before = Children();
    // Factories, because each submission needs a command of its own. The first one is called again
    // at the end for the refused case.
    const std::function<d2aCommand_OffsetFamilyMask*()> commands[] = {
        [&] { return new d2aCommand_OffsetMask(Parent(), d2aCanvasOFlags::Selected, -1, false, true, 20); },
        [&] { return new d2aCommand_MergeMask(Parent(), d2aCanvasOFlags::Selected, -1, false, true, 20); },
        [&] {
            return new d2aCommand_CreateRingMask(Parent(), d2aCanvasOFlags::Selected, -1, false, true, 20);
        },
        [&] {
            return new d2aCommand_PolygonToSurfaceMask(Parent(), d2aCanvasOFlags::Selected, -1, false, true,
                                                       20);
        },
        [&] {
            return new d2aCommand_SurfaceToPolygonMask(Parent(), d2aCanvasOFlags::Selected, -1, false, true,
                                                       20);
        },
    };
    Drawing()->GetHabitat()->SetTarget(7);
    for (const auto& make : commands) {
        // Keeping a reference lets the test ask the command for its layer and chosen objects after
        // it was submitted.
        d2aSmrtPtr<d2aCommand_OffsetFamilyMask> command = make();
        ASSERT_TRUE(Processor()->Submit(command.Get()));
        EXPECT_EQ(command->GetTargetLayer(), 7);
        EXPECT_EQ(command->GetChosenObjects().size(), 2u);
        EXPECT_EQ(Children(), before);
        Processor()->Undo();
        EXPECT_EQ(Children(), before);
        Processor()->Redo();
        EXPECT_EQ(Children(), before);
    }
    Drawing()->GetHabitat()->SetTarget(32767);
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    // Counted just before the refused submission, so an unchanged count shows that the refused
    // command left no step in the history.
    const std::size_t steps = Processor()->GetRootGroup()->GetCommands().size();
    d2aSmrtPtr<d2aCommand_OffsetFamilyMask> refused = commands[0]();
    EXPECT_FALSE(Processor()->Submit(refused.Get()));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(Children(), before);
    EXPECT_EQ(Processor()->GetRootGroup()->GetCommands().size(), steps);
    Drawing()->GetHabitat()->SetTarget(0);
}
