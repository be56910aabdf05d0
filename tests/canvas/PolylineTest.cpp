/*
 * Checks a polyline through copying, XML, drawing, boxes, hit tests, walks and conversion to other
 * shapes. Two things recur: the contour width, which turns a thin line into a filled band, and the
 * objects attached to its two ends. An end object keeps its own coordinates and is brought to its
 * vertex by a placement matrix, which the drawing, box and hit tests rely on for their expected
 * values. Tests that render, hit or read a transformed box call Update beforehand.
 */
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"
#include "PolylineTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

using polylinetest::Line;

namespace
{

// A small triangle pointing along -x from its tip at the origin.
d2aSmrtPtr<d2aPolygonL> Arrow()
{
    // The body reaches from the tip at the origin to x = 2, because the placement maps the origin
    // to the end vertex and +x into the line; the tip thus touches the vertex.
    d2aSmrtPtr<d2aPolygonL> arrow = new d2aPolygonL();
    arrow->AddPoint(0, 0);
    arrow->AddPoint(2, 1);
    arrow->AddPoint(2, -1);
    return arrow;
}

wxPoint2DDouble Mapped(const d2aAffineMatrix& matrix, double x, double y)
{
    double mx = 0, my = 0;
    matrix.TransformPoint(x, y, mx, my);
    return {mx, my};
}

// Boxes of turned objects: equal but for rounding.
bool NearBox(const d2aBoundingBox& box, double minx, double miny, double maxx, double maxy)
{
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return box.GetValid() && near(box.GetMinX(), minx) && near(box.GetMinY(), miny) &&
           near(box.GetMaxX(), maxx) && near(box.GetMaxY(), maxy);
}

void ExpectNear(const wxPoint2DDouble& a, const wxPoint2DDouble& b, const char* name)
{
    EXPECT_NEAR(a.m_x, b.m_x, 1e-9) << name;
    EXPECT_NEAR(a.m_y, b.m_y, 1e-9) << name;
}

} // namespace

TEST(Polyline, NewLinesAreThinAndCopiesCloneTheirEndObjects)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    EXPECT_FALSE(line->GetFilled());
    EXPECT_FALSE(line->GetGeneratePins());
    line->SetContourWidth(2);
    EXPECT_TRUE(line->GetFilled());
    line->SetContourWidth(0);
    EXPECT_FALSE(line->GetFilled());

    d2aSmrtPtr<d2aPolygonL> arrow = Arrow();
    line->SetEnd(arrow.Get());
    line->SetEndScaleX(2);
    line->SetPathType(1);
    line->SetPathCornerType(3);
    line->SetGeneratePins(true);
    // Even with no clone flags the copy gets an end object of its own, so the two lines do not
    // share an arrow. Scales and path settings come along, but pin generation falls back to off.
    d2aSmrtPtr<d2aPolylineL> copy = static_cast<d2aPolylineL*>(line->Clone(0));
    ASSERT_TRUE(copy->GetEnd());
    EXPECT_NE(copy->GetEnd(), arrow.Get());
    EXPECT_TRUE(wxDynamicCast(copy->GetEnd(), d2aPolygonL));
    EXPECT_EQ(copy->GetBegin(), nullptr);
    EXPECT_EQ(copy->GetEndScaleX(), 2);
    EXPECT_EQ(copy->GetPathType(), 1);
    EXPECT_EQ(copy->GetPathCornerType(), 3);
    EXPECT_FALSE(copy->GetGeneratePins());

    // An end object joins the line's drawing.
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("lines");
    drawing->Append(line.Get());
    d2aSmrtPtr<d2aPolygonL> head = Arrow();
    // The line is in the drawing before the object is attached, so SetBegin itself has to pass the
    // drawing on.
    line->SetBegin(head.Get());
    EXPECT_EQ(head->GetRoot(), drawing.Get());
}

// The end object's x axis points from the end vertex into the line; repeated
// end vertices do not turn it, nor does a repeated first vertex.
TEST(Polyline, EndObjectsAreScaledTurnedAndPlaced)
{
    // The end at (10, 0) looks back along -x, so (1, 0) goes to (9, 0). With the last vertex
    // repeated, the direction comes from the earlier (5, 0), which gives (5, 9). The begin does
    // not search past a repeated vertex: it stays unturned, so (1, 0) goes to (6, 5) and not to
    // (5, 6).
    struct Case {
        const char* name;
        std::initializer_list<wxPoint2DDouble> points;
        bool begin;
        wxPoint2DDouble unitX; // where (1, 0) of the object goes
    } cases[] = {
        {"begin along +x", {{0, 0}, {10, 0}}, true, {1, 0}},
        {"end looks back", {{0, 0}, {10, 0}}, false, {9, 0}},
        {"end before repeated last", {{5, 0}, {5, 10}, {5, 10}}, false, {5, 9}},
        {"begin on repeated first", {{5, 5}, {5, 5}, {5, 10}}, true, {6, 5}},
        {"single vertex", {{3, 4}}, false, {4, 4}},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aPolylineL> line = Line(c.points);
        line->SetEndScaleX(1);
        line->SetEndScaleY(1);
        const d2aAffineMatrix placement = c.begin ? line->GetBeginPlacement() : line->GetEndPlacement();
        ExpectNear(Mapped(placement, 1, 0), c.unitX, c.name);
    }
    d2aSmrtPtr<d2aPolylineL> scaled = Line({{0, 0}, {0, 10}});
    scaled->SetEndScaleX(2);
    scaled->SetEndScaleY(3);
    // Scaling takes (1, 1) to (2, 3), and the quarter turn towards +y takes that to (-3, 2).
    // Turning first would give (-2, 3) instead.
    ExpectNear(Mapped(scaled->GetBeginPlacement(), 1, 1), {-3, 2}, "scaled then turned");
}

TEST(Polyline, CanvasXmlWithOnlyAnEndObject)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->SetPathType(2);
    // The temporary pointer ends with this statement, so the line has to hold a reference of its
    // own.
    line->SetEnd(Arrow().Get());
    line->SetEndScaleX(2);
    line->SetEndScaleY(0.5);
    const std::string text = SaveText(*line);
    // The pattern leaves no room for a begin attribute between the scales and the end, since no
    // begin object is set. Its two captures are the id the line refers to and the id of the object
    // in the derived section.
    const std::regex form("<o classname=\"d2aPolylineL\"[^>]* points=\"2\" pathtype=\"2\" xscale=\"2\" "
                          "yscale=\"0.5\" end=\"([0-9]+)\">\n.*\n    <derived>\n"
                          "        <o classname=\"d2aPolygonL\" id=\"([0-9]+)\"[^>]* points=\"3\">");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, form)) << text;
    EXPECT_EQ(match[1], match[2]);

    d2aSmrtPtr<d2aPolylineL> read = LoadText<d2aPolylineL>(text);
    EXPECT_EQ(read->GetBegin(), nullptr);
    ASSERT_TRUE(read->GetEnd());
    EXPECT_EQ(static_cast<d2aPolygonL*>(read->GetEnd())->GetSegments()->size(), 3u);
    EXPECT_EQ(read->GetEndScaleY(), 0.5);
    EXPECT_EQ(read->GetPathType(), 2);
}

// An object written before the line (here a child of the same parent) is
// not written again: the line finds it by its id.
TEST(Polyline, CanvasXmlSharesAnObjectWrittenBefore)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject();
    d2aSmrtPtr<d2aPolygonL> arrow = Arrow();
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->SetBegin(arrow.Get());
    line->SetEnd(arrow.Get());
    // The arrow has to come before the line in the child list; it is then written in full as a
    // child, and the line's begin and end just carry its id.
    root->Append(arrow.Get());
    root->Append(line.Get());
    const std::string text = SaveText(*root);
    EXPECT_EQ(text.find("<derived>"), std::string::npos) << text;

    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(text);
    ASSERT_EQ(read->GetChildObjectsCount(), 2u);
    d2aCanvasObject* first = read->GetChildObjectList()->front().Get();
    auto* readLine = wxDynamicCast(read->GetChildObjectList()->back().Get(), d2aPolylineL);
    ASSERT_TRUE(readLine);
    EXPECT_EQ(readLine->GetBegin(), first);
    EXPECT_EQ(readLine->GetEnd(), first);
}

TEST(Polyline, CanvasXmlScalesAndFill)
{
    // Scales that are not written read as 0.
    d2aSmrtPtr<d2aPolylineL> unscaled = LoadText<d2aPolylineL>(
        "<o classname=\"d2aPolylineL\" begin=\"77\"><xy x=\"0\" y=\"0\"/><xy x=\"5\" y=\"0\"/>"
        "<derived><o classname=\"d2aPolygonL\" id=\"77\"><xy x=\"1\" y=\"1\"/></o></derived></o>");
    ASSERT_TRUE(unscaled->GetBegin());
    EXPECT_EQ(unscaled->GetEndScaleX(), 0);
    EXPECT_EQ(unscaled->GetEndScaleY(), 0);

    // A band makes the line filled and keeps its fill; without one the fill
    // is dropped.
    d2aSmrtPtr<d2aPolylineL> band = Line({{0, 0}, {10, 0}});
    band->SetContourWidth(2);
    band->SetFill(*wxRED, d2aFILL_SOLID);
    const std::string text = SaveText(*band);
    d2aSmrtPtr<d2aPolylineL> filled = LoadText<d2aPolylineL>(text);
    EXPECT_TRUE(filled->GetFilled());
    EXPECT_TRUE(filled->FindLocalProperty(d2aCanvasObject::PropIdFill));
    std::string thinText = text;
    // The 17 characters are the attribute with its leading space. The fill is still in the text,
    // so the reader has to drop it.
    thinText.erase(thinText.find(" contourwidth=\"2\""), 17);
    d2aSmrtPtr<d2aPolylineL> thin = LoadText<d2aPolylineL>(thinText);
    EXPECT_FALSE(thin->GetFilled());
    EXPECT_FALSE(thin->FindLocalProperty(d2aCanvasObject::PropIdFill));
}

// A line that would hold itself through its end object is refused the link.
TEST(Polyline, CanvasXmlRefusesRingsThroughEndObjects)
{
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(
        "<o classname=\"d2aCanvasObject\">"
        "<o classname=\"d2aPolylineL\" id=\"11\" begin=\"11\"><xy x=\"0\" y=\"0\"/></o>"
        "<o classname=\"d2aPolylineL\" id=\"12\" end=\"13\"><xy x=\"0\" y=\"0\"/>"
        "<derived><o classname=\"d2aCanvasObject\" id=\"13\"><o classname=\"ref\" refid=\"12\"/></o>"
        "</derived></o></o>");
    ASSERT_EQ(read->GetChildObjectsCount(), 2u);
    auto* self = wxDynamicCast(read->GetChildObjectList()->front().Get(), d2aPolylineL);
    auto* ring = wxDynamicCast(read->GetChildObjectList()->back().Get(), d2aPolylineL);
    ASSERT_TRUE(self && ring);
    EXPECT_EQ(self->GetBegin(), nullptr);
    // The end object that holds the line is not taken.
    EXPECT_EQ(ring->GetEnd(), nullptr);
    EXPECT_FALSE(ring->HoldsInTree(read->GetChildObjectList()->front().Get()));
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    d2aIterC ic(part);
    // Updating and rendering descend into end objects, so a ring that slipped through would keep
    // them from coming to an end.
    read->Update(d2aCanvasObject::UpdateAll);
    passtest::RenderTop(ic, read);
}

TEST(Polyline, DrawsLinesBandsAndEndObjects)
{
    // A repeated vertex adds neither a circle nor a quadrangle, so two equal points draw as much
    // as one. The rectangular band over the same three vertices is one polygon instead of five.
    struct Case {
        const char* name;
        std::initializer_list<wxPoint2DDouble> points;
        double contour;
        int pathType;
        std::size_t lines;
        std::size_t polygons;
    } cases[] = {
        {"thin", {{10, 10}, {50, 10}, {50, 50}}, 0, 0, 1, 0},
        // Circles on the three vertices and quadrangles along the two edges.
        {"rounded", {{10, 10}, {50, 10}, {50, 50}}, 4, 1, 0, 5},
        {"rounded single vertex", {{10, 10}}, 4, 1, 0, 1},
        {"rounded repeated vertex", {{10, 10}, {10, 10}}, 4, 1, 0, 1},
        {"rectangular", {{10, 10}, {50, 10}, {50, 50}}, 4, 0, 0, 1},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
        d2aSmrtPtr<d2aPolylineL> line = Line(c.points);
        line->SetContourWidth(c.contour);
        line->SetPathType(c.pathType);
        line->Update(d2aCanvasObject::UpdateAll);
        d2aIterC ic(part);
        passtest::RenderTop(ic, line);
        const auto& recorder = passtest::Recorder(part);
        EXPECT_EQ(recorder.Of("lines").size(), c.lines) << c.name;
        const auto polygons = recorder.Of("polygon");
        EXPECT_EQ(polygons.size(), c.polygons) << c.name;
        // This picks out the rectangular band. The test for an empty list matters because a failed
        // count above does not stop the loop, and the index would then run past the end.
        if (c.pathType == 0 && c.contour != 0 && !polygons.empty()) {
            EXPECT_EQ(polygons[0].fillStyle, wxODDEVEN_RULE) << c.name;
        }
    }

    // The end object is drawn where its placement puts it.
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    d2aSmrtPtr<d2aPolylineL> line = Line({{10, 10}, {50, 10}});
    line->SetEndScaleX(1);
    line->SetEndScaleY(1);
    d2aSmrtPtr<passtest::Rect> head = new passtest::Rect("head", 0, 0, 4, 2);
    line->SetEnd(head.Get());
    line->Update(d2aCanvasObject::UpdateAll);
    d2aIterC ic(part);
    passtest::RenderTop(ic, line);
    // The end vertex is (50, 10) and the line comes from the left, so one unit into the line is
    // (49, 10).
    ExpectNear(Mapped(head->lastTransform, 1, 0), {49, 10}, "end object");
}

TEST(Polyline, BoxesHoldTheBandAndTheEndObjects)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->SetContourWidth(2);
    // Half the width lies on each side, and the band also reaches that far past both ends: x from
    // -1 to 11.
    EXPECT_TRUE(SameBox(line->GetUnTransformedBbox(0), -1, -1, 11, 1));
    // Back to a thin line, so that the box's height from -1 to 1 comes from the arrow alone.
    line->SetContourWidth(0);
    line->SetEndScaleX(1);
    line->SetEndScaleY(1);
    line->SetEnd(Arrow().Get());
    line->SetPosXY(100, 0);
    line->Update(d2aCanvasObject::UpdateAll);
    // The arrow at (10, 0) points back into the line: x from 8 to 10.
    EXPECT_TRUE(NearBox(line->GetBbox(), 100, -1, 110, 1));

    // Moving the last vertex moves the end object on the next update.
    line->SetPosXYSegment(line->GetSegments()->back(), 120, 0, true);
    line->Update(d2aCanvasObject::UpdateAll);
    // The vertex was set in the parent's coordinates: 120 is 20 locally, and the line's offset of
    // 100 puts the box edge at 120 again.
    EXPECT_TRUE(NearBox(line->GetBbox(), 100, -1, 120, 1));
}

TEST(Polyline, HitTestOnTheLineAndOnItsEndObjects)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}, {10, 10}});
    line->SetEndScaleX(1);
    line->SetEndScaleY(1);
    line->SetEnd(Arrow().Get());
    line->Update(d2aCanvasObject::UpdateAll);
    d2aIterC ic;
    using R = d2aHitResult;
    // In the last case the point is 0.4 beside the second edge and the margin is 0, so the edge is
    // missed. In the arrow's own coordinates it is (1.5, 0.4), which is inside, since the arrow
    // reaches 0.75 to each side there. The hit is reported as the last vertex, index 2, with the
    // end object flag set.
    struct Case {
        const char* name;
        wxPoint2DDouble point;
        double margin;
        bool hit;
        int place;
        int index;
        bool endObject;
    } cases[] = {
        {"first edge", {5, 0.2}, 0.5, true, R::PLACE_HORIZONTAL, 0, false},
        {"middle vertex", {10.1, 0.1}, 0.5, true, R::PLACE_VERTEX, 1, false},
        // Exactly on the line: met with no hit margin at all.
        {"no margin", {5, 0}, 0, true, R::PLACE_HORIZONTAL, 0, false},
        {"beside", {5, 1}, 0.5, false, 0, 0, false},
        // No closing edge from the last vertex to the first.
        {"closing edge", {5, 5}, 0.5, false, 0, 0, false},
        // Inside the arrow at (10, 10), which points down into the line.
        {"end object", {10.4, 8.5}, 0, true, R::PLACE_VERTEX, 2, true},
    };
    for (const Case& c : cases) {
        ic.SetHitMarginWorld(c.margin);
        d2aHitEvent hitEvent(c.point.m_x, c.point.m_y);
        EXPECT_EQ(line->IsHitWorld(ic, hitEvent) != nullptr, c.hit) << c.name;
        if (!c.hit)
            continue;
        const d2aHitResult result = hitEvent.GetHitResult();
        EXPECT_EQ(result.m_place, c.place) << c.name;
        EXPECT_EQ(result.m_index, c.index) << c.name;
        EXPECT_EQ((hitEvent.how[0] & d2aHitEvent::HowEndObject) != 0, c.endObject) << c.name;
    }
}

namespace
{

// Records the events of a walk, by name, for the line and its end objects.
class WalkLog : public d2aWalkerIOHandler
{
public:
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        // The line is told apart first, so its own start is not logged as an end object even if it
        // also passes for a d2aPolygonL.
        const bool line = wxDynamicCast(object, d2aPolylineL);
        if (event == d2aWalkEvent_DerivedMembersStart)
            text += "derived( ";
        else if (event == d2aWalkEvent_DerivedMembersEnd)
            text += ") ";
        else if (event == d2aWalkEvent_ObjectStart && !line && wxDynamicCast(object, d2aPolygonL))
            text += "end-object ";
        return true;
    }
    std::string text;
};

} // namespace

TEST(Polyline, WalkVisitsTheEndObjectsBetweenTheDerivedEvents)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->SetBegin(Arrow().Get());
    line->SetEnd(Arrow().Get());
    WalkLog log;
    log.Start(line.Get());
    EXPECT_EQ(log.text, "derived( end-object end-object ) ");
}

TEST(Polyline, ConversionsAreOpen)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}, {10, 10}});
    line->SetPosXY(5, 0);
    // Set to the opposite of the expected answer, so a call that leaves the flag alone fails the
    // check.
    bool isPolygon = true;
    // The returned list belongs to the caller, so a smart pointer takes it at once.
    std::unique_ptr<d2aVertexList> vertices(line->GetAsVertexList(isPolygon));
    EXPECT_FALSE(isPolygon);
    ASSERT_EQ(vertices->size(), 3u);
    EXPECT_EQ(vertices->front()->GetPoint(), wxPoint2DDouble(5, 0));

    // The open path through the vertices, moved with the line.
    std::unique_ptr<d2aCanvasObjectList> paths(line->GetAsCanvasVpaths(true));
    ASSERT_EQ(paths->size(), 1u);
    auto* path = wxDynamicCast(paths->front().Get(), d2aVectorPath);
    ASSERT_TRUE(path);
    EXPECT_TRUE(SameBox(path->GetUnTransformedBbox(0), 5, 0, 15, 10));

    // A band: its outline, without a contour width of its own.
    line->SetContourWidth(2);
    // The reset deletes the old list, and the path pointer taken from it must not be used
    // afterwards; it is fetched anew from the new list.
    paths.reset(line->GetAsCanvasVpaths(true));
    path = wxDynamicCast(paths->front().Get(), d2aVectorPath);
    ASSERT_TRUE(path);
    // The width is already part of the outline; keeping it as well would widen the shape twice.
    EXPECT_EQ(path->GetContourWidth(), 0);
    EXPECT_NEAR(path->GetUnTransformedBbox(0).GetMinY(), -1, 1e-9);
    isPolygon = false;
    vertices.reset(line->GetAsVertexList(isPolygon));
    // The band is closed explicitly for a caller that asked for a polyline.
    EXPECT_EQ(vertices->front()->GetPoint(), vertices->back()->GetPoint());
}
