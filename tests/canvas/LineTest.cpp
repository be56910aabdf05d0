/*
 * Exercises d2aSLine without a window: geometry and hit testing in memory, drawing through a part
 * whose drawer records its calls, saving and loading through text, and handle drags through an
 * edit copy with its own command processor. Positions recur in two forms, the points kept in the
 * line itself and those points after the line's matrix, so many tests translate or scale the line
 * first to tell the two apart. The last test turns to d2aPolygonL, whose edges come out as
 * d2aSLine objects.
 */
#include "../artbase/RecordingDrawer.h"
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

// Half the contour width is 1, so the box of (0,0)-(10,0) grows to (-1,-1)-(11,1) on every side,
// beyond the ends too. The drawn band grows sideways only: its corners keep x at 20 and 30 while y
// goes from 19 to 21.
TEST(Line, BandIsFlushWithTheEndsWhileTheBoxReachesPastThem)
{
    d2aSmrtPtr<d2aSLine> line = new d2aSLine(0, 0, 10, 0, 2);
    EXPECT_TRUE(SameBox(line->DoGetUnTransformedBbox(0), -1, -1, 11, 1));
    EXPECT_TRUE(SameBox(line->DoGetUnTransformedBbox(1), 0, 0, 10, 0));

    // Drawn where the recording drawer's pixels are world units.
    d2aSmrtPtr<d2aSLine> placed = new d2aSLine(20, 20, 30, 20, 2);
    // The part is needed just for its drawer: the line is never put in a drawing, and DoRender
    // reaches the recorder through the iterator made from the part.
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    pelkotest::RecordingDrawer* drawer = &passtest::Recorder(part.Get());
    d2aIterC ic(part.Get());
    placed->DoRender(ic, 0);
    ASSERT_EQ(drawer->Of("polygon").size(), 1u);
    const std::vector<wxPoint2DDouble> points = drawer->Of("polygon")[0].points;
    const std::vector<wxPoint2DDouble> expected = {{20, 21}, {30, 21}, {30, 19}, {20, 19}};
    // Must stop the test on a mismatch, as the loop below indexes four points.
    ASSERT_EQ(points.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].m_x, expected[i].m_x, 1e-9) << i;
        EXPECT_NEAR(points[i].m_y, expected[i].m_y, 1e-9) << i;
    }

    // Without a band: one plain line.
    placed->SetContourWidth(0);
    // Drops the polygon recorded by the first render; otherwise the count of 0 below could not
    // hold.
    drawer->calls.clear();
    placed->DoRender(ic, 0);
    EXPECT_EQ(drawer->Of("polygon").size(), 0u);
    const auto lines = drawer->Of("lines");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint2DDouble>{{20, 20}, {30, 20}}));
}

// Each row builds its own line and compares the hit with c.hit. With contour 2 and no margin the
// reach is 1: (10.5, 0) lies past the end yet inside the box that ends at x 11, while (11.5, 0)
// lies outside it.
TEST(Line, HitTest)
{
    struct Case {
        double x1, y1, x2, y2, contour, margin;
        double px, py;
        bool hit;
    } cases[] = {
        // Within half the band of the infinite line and the grown box.
        {0, 0, 10, 0, 2, 0, 5, 0.9, true},
        {0, 0, 10, 0, 2, 0, 10.5, 0, true},
        {0, 0, 10, 0, 2, 0, 11.5, 0, false},
        {0, 0, 10, 0, 2, 0, 5, 1.1, false},
        // A line of no length: the margin alone, the band takes no part.
        {3, 3, 3, 3, 4, 0.5, 3.4, 3.4, true},
        {3, 3, 3, 3, 4, 0.5, 3.6, 3, false},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aSLine> line = new d2aSLine(c.x1, c.y1, c.x2, c.y2, c.contour);
        d2aIterC ic;
        ic.SetHitMarginWorld(c.margin);
        d2aHitEvent event(c.px, c.py);
        EXPECT_EQ(line->DoIsHitWorld(ic, event), c.hit) << c.px << "," << c.py;
        // The row of no length that hits is left out: stroke, side and place are checked just for
        // a line with two distinct ends.
        if (c.hit && c.x1 != c.x2) {
            const d2aHitResult r = event.GetHitResult();
            EXPECT_EQ(r.m_hit, d2aHitResult::HIT_STROKE);
            EXPECT_EQ(r.m_side, d2aHitResult::SIDE_OUTSIDE);
            EXPECT_EQ(r.m_place, d2aHitResult::PLACE_EDGE);
        }
    }
}

// The final true of SetPosXY12 means the points are given after the matrix. With a shift of 10,
// the x values 10 and 20 are therefore stored as 0 and 10, and the getters return either form.
TEST(Line, EndPointsThroughTheLocalMatrix)
{
    d2aSmrtPtr<d2aSLine> line = new d2aSLine();
    line->Translate(10, 0);
    line->SetPosXY12(10, 0, 20, 0, true);
    EXPECT_EQ(line->GetPosX1(false), 0);
    EXPECT_EQ(line->GetPosX2(false), 10);
    EXPECT_EQ(line->GetPosX2(true), 20);

    d2aSmrtPtr<d2aSLine> scaled = new d2aSLine(0, 0, 3, 4);
    scaled->Scale(2, 2);
    // The stored points are 5 apart (3, 4, 5) and the scale of 2 counts, which gives 10.
    EXPECT_DOUBLE_EQ(scaled->GetLength(), 10);
    // EliminateMatrix works the scale into the points, (3, 4) becoming (6, 8), and leaves an
    // identity matrix, so the line stays where it was.
    EXPECT_TRUE(scaled->EliminateMatrix());
    EXPECT_DOUBLE_EQ(scaled->GetPosX2(false), 6);
    EXPECT_DOUBLE_EQ(scaled->GetPosY2(false), 8);
    EXPECT_TRUE(scaled->GetTransformMatrix().IsIdentity());
}

TEST(Line, FileKeepsPointsAndWritesTheBandOnlyWhenThere)
{
    d2aSmrtPtr<d2aSLine> line = new d2aSLine(1, 2, 3, 4);
    const std::string plain = SaveText(*line);
    EXPECT_NE(plain.find("x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\""), std::string::npos) << plain;
    EXPECT_EQ(plain.find("contourwidth"), std::string::npos);
    // A new object: one written in a save is written by reference after.
    d2aSmrtPtr<d2aSLine> second = new d2aSLine(1, 2, 3, 4, 1.5);
    const std::string banded = SaveText(*second);
    // Reads back what was just written, so the writer and the reader must agree on the attribute
    // names, the contour width included.
    d2aSmrtPtr<d2aSLine> read = LoadText<d2aSLine>(banded);
    EXPECT_EQ(read->GetPosX2(false), 3) << banded;
    EXPECT_EQ(read->GetPosY2(false), 4);
    EXPECT_EQ(read->GetContourWidth(), 1.5);
    // Missing points read as 0.
    d2aSmrtPtr<d2aSLine> bare = LoadText<d2aSLine>("<o classname=\"d2aSLine\"/>");
    EXPECT_EQ(bare->GetLength(), 0);
}

// After the shift the line runs from (5,5) to (15,5). Each query point lies within the distance 2
// of one end, so the refusal in the first call comes from SetSnapTo(false) and not from the
// distance.
TEST(Line, SnapsOnlyAsASnapTarget)
{
    d2aSmrtPtr<d2aSLine> line = new d2aSLine(0, 0, 10, 0);
    line->Translate(5, 5);
    d2aIterC ic;
    wxPoint2DDouble best(1000, 1000);
    line->SetSnapTo(false);
    EXPECT_FALSE(line->RestrictToObject(ic, {5.5, 5.5}, best, 0xFFFFFFFF, 2));
    line->SetSnapTo(true);
    EXPECT_TRUE(line->RestrictToObject(ic, {5.5, 5.5}, best, 0x100, 2));
    EXPECT_EQ(best, wxPoint2DDouble(5, 5));
    // Put far away again, so that the point compared next must come from the second call and not
    // from the first.
    best = {1000, 1000};
    EXPECT_TRUE(line->RestrictToObject(ic, {14, 5}, best, 0x200, 2));
    EXPECT_EQ(best, wxPoint2DDouble(15, 5));
}

TEST(Line, OutlineIsOneOpenPathWithRoundEnds)
{
    d2aSmrtPtr<d2aSLine> line = new d2aSLine(0, 0, 10, 0, 2);
    line->Translate(1, 1);
    // The caller owns the returned list, hence the unique_ptr.
    std::unique_ptr<d2aCanvasObjectList> list(line->GetAsCanvasVpaths(true));
    ASSERT_EQ(list->size(), 1u);
    auto* path = wxDynamicCast(list->front().Get(), d2aVectorPath);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetContourWidth(), 2);
    EXPECT_EQ(path->GetPathType(), 1);
    ASSERT_EQ(path->GetSegments()->size(), 2u);
    // Passing true gives points after the matrix: the end (10, 0) moved by (1, 1) is (11, 1).
    EXPECT_EQ(path->GetSegments()->Item(1)->GetPoint(), wxPoint2DDouble(11, 1));
    EXPECT_EQ(path->GetSegments()->Item(1)->GetClose(), d2aPATHSEG_END_OPEN);
}

// The handle is dragged to (5, 5) in the drawing, which the shift of (1, 1) turns into a stored
// end of (4, 4). Dragging writes to the copy; the release carries the result to the original as a
// command, so one Undo restores (10, 0).
TEST(Line, EndPointDragCommitsOneUndoableMove)
{
    d2aSLine* shape = new d2aSLine(0, 0, 10, 0);
    shape->Translate(1, 1);
    canvastest::EditCopy<d2aSLine> edit(shape, 1);
    ASSERT_NE(edit.Handle("__endpoint__"), nullptr);
    ASSERT_NE(edit.Handle("__startpoint__"), nullptr);

    edit.Drag("__endpoint__", 5, 5);
    EXPECT_EQ(edit.copy->GetPosX2(false), 4);
    EXPECT_EQ(edit.copy->GetPosY2(false), 4);
    EXPECT_EQ(edit.original->GetPosX2(false), 10) << "only the copy changes while dragging";
    edit.Release("__endpoint__");
    EXPECT_EQ(edit.original->GetPosX2(false), 4);
    EXPECT_EQ(edit.original->GetPosY2(false), 4);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetPosX2(false), 10);
    EXPECT_EQ(edit.original->GetPosY2(false), 0);
    ASSERT_TRUE(edit.Processor().Redo());
    EXPECT_EQ(edit.original->GetPosX2(false), 4);
}

// The copy's link to its original is pointed at a plain d2aCanvasObject. The release then finds no
// d2aSLine to change and must leave the history empty instead of submitting a command.
TEST(Line, ReleaseWithoutALineToEditSubmitsNothing)
{
    d2aSLine* shape = new d2aSLine(0, 0, 10, 0);
    canvastest::EditCopy<d2aSLine> edit(shape, 1);
    d2aCanvasObject::PropIdOriginal->SetValue(edit.copy.Get(),
                                              d2aSmrtPtr<d2aCanvasObject>(new d2aCanvasObject));
    edit.Drag("__startpoint__", 2, 2);
    edit.Release("__startpoint__");
    EXPECT_FALSE(edit.Processor().CanUndo());
}

TEST(Line, TabSwitchesBetweenBoxAndEndPointHandles)
{
    canvastest::EditCopy<d2aSLine> edit(new d2aSLine(0, 0, 10, 0), 0);
    // A handle that is taken away may still be found by name while it waits to be released, so one
    // marked for release counts as gone.
    auto live = [&edit](const char* name) {
        d2aCanvasObject* handle = edit.copy->Find(name);
        return handle && !handle->GetRelease();
    };
    auto key = [&edit](int code) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        return edit.copy->ProcessEvent(event);
    };
    EXPECT_TRUE(live("rotate"));
    EXPECT_FALSE(live("__endpoint__"));
    struct Step {
        std::uint16_t from, to;
    } const steps[] = {{0, 1}, {1, 0}, {5, 0}};
    for (const Step& step : steps) {
        d2aCanvasObject::PropIdEditmode->SetValue(edit.copy.Get(), step.from);
        EXPECT_TRUE(key(WXK_TAB));
        EXPECT_EQ(d2aCanvasObject::PropIdEditmode->GetPropertyValue(edit.copy.Get()), step.to);
        EXPECT_EQ(live("__endpoint__"), step.to == 1) << step.from;
        EXPECT_EQ(live("rotate"), step.to == 0) << step.from;
    }
    // ProcessEvent must return false for a key the line has no use for, so that others can still
    // handle it.
    EXPECT_FALSE(key('a'));
    // The edited line is no copy: Tab is not its key.
    wxKeyEvent tab(wxEVT_CHAR);
    tab.m_keyCode = WXK_TAB;
    EXPECT_FALSE(edit.original->ProcessEvent(tab));
}

// SetBegin has no effect on a plain line: GetBegin stays null even after an object was offered.
TEST(Line, PlainLineHasNoEndObjects)
{
    d2aSmrtPtr<d2aSLine> line = new d2aSLine(0, 0, 1, 1);
    d2aSmrtPtr<d2aCanvasObject> arrow = new d2aCanvasObject;
    line->SetBegin(arrow.Get());
    EXPECT_EQ(line->GetBegin(), nullptr);
}

TEST(Line, PolygonEdgesAsLinesStartWithTheClosingEdge)
{
    auto* vertices = new d2aVertexList();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}})
        vertices->AddPoint(x, y);
    d2aSmrtPtr<d2aPolygonL> triangle = new d2aPolygonL(vertices);
    triangle->SetLayer(3);
    triangle->Translate(1, 0);
    // The first line is the edge that closes the triangle, from the last vertex (0, 10) to the
    // first (0, 0). Passing true applies the shift of 1, so it runs from (1, 10) to (1, 0). Code
    // that pairs lines with vertices must allow for this order.
    std::unique_ptr<d2aCanvasObjectList> lines(triangle->GetAsLinesArcs(true));
    ASSERT_EQ(lines->size(), 3u);
    auto* first = wxDynamicCast(lines->front().Get(), d2aSLine);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPosX1(false), 1);
    EXPECT_EQ(first->GetPosY1(false), 10);
    EXPECT_EQ(first->GetPosX2(false), 1);
    EXPECT_EQ(first->GetPosY2(false), 0);
    EXPECT_EQ(first->GetLayer(), 3);
    d2aSmrtPtr<d2aPolygonL> empty = new d2aPolygonL();
    // An empty polygon must still return a list, as the result is dereferenced without a null
    // check.
    EXPECT_TRUE(std::unique_ptr<d2aCanvasObjectList>(empty->GetAsLinesArcs(true))->empty());
}
