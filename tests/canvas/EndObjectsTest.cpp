// Lines and the elliptic chord with objects at their ends, and the wires
// object.
#include "CanvasGestureKit.h"
#include "CanvasTestObjects.h"
#include "ShapeCallRecorder.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aWires.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using canvastest::LoadText;
using canvastest::SaveText;

namespace
{

wxPoint2DDouble EndsMapped(const d2aAffineMatrix& m, double x, double y)
{
    wxPoint2DDouble p;
    m.TransformPoint(x, y, p.m_x, p.m_y);
    return p;
}

void ExpectEndsPoint(const wxPoint2DDouble& p, double x, double y)
{
    EXPECT_NEAR(p.m_x, x, 1e-9);
    EXPECT_NEAR(p.m_y, y, 1e-9);
}

bool EndsNearBox(const d2aBoundingBox& box, double minx, double miny, double maxx, double maxy)
{
    const double e = 1e-9;
    return box.GetValid() && std::fabs(box.GetMinX() - minx) < e && std::fabs(box.GetMinY() - miny) < e &&
           std::fabs(box.GetMaxX() - maxx) < e && std::fabs(box.GetMaxY() - maxy) < e;
}

// An arrow that notes, each time it is drawn, whether it was pending and drew
// its children on its own layer, and in its log every time it is drawn ("D")
// or marked pending ("P").
class EndsNotingArrow : public d2aArrow
{
public:
    struct Seen {
        bool pending;
        bool sameLayer;
    };
    std::vector<Seen> seen;
    std::string log;

    void DoRender(d2aIterC& ic, int clipparent) override
    {
        seen.push_back({GetPending(), GetChildrenOnSameLayer()});
        log += 'D';
        d2aArrow::DoRender(ic, clipparent);
    }
    void SetPending(bool pending) override
    {
        if (pending)
            log += 'P';
        d2aArrow::SetPending(pending);
    }
};

} // namespace

TEST(EndsLine, ArrowsPlacedAtBothEnds)
{
    d2aSmrtPtr<d2aEndsLine> line = new d2aEndsLine(0, 0, 10, 0);
    d2aSmrtPtr<d2aArrow> arrow = new d2aArrow();
    line->SetBegin(arrow.Get());
    line->SetEnd(arrow.Get());
    line->SetEndScaleX(0.1);
    line->SetEndScaleY(0.1);
    const d2aAffineMatrix begin = line->GetBeginPlacement(), end = line->GetEndPlacement();
    ExpectEndsPoint(EndsMapped(begin, 0, 0), 0, 0);
    ExpectEndsPoint(EndsMapped(begin, 40, 5), 4, 0.5);
    ExpectEndsPoint(EndsMapped(begin, 40, -5), 4, -0.5);
    ExpectEndsPoint(EndsMapped(end, 0, 0), 10, 0);
    ExpectEndsPoint(EndsMapped(end, 40, 5), 6, -0.5);
    ExpectEndsPoint(EndsMapped(end, 40, -5), 6, 0.5);
    EXPECT_TRUE(EndsNearBox(line->DoGetUnTransformedBbox(0), 0, -0.5, 10, 0.5));

    // A line of no length leaves its objects unturned.
    d2aSmrtPtr<d2aEndsLine> dot = new d2aEndsLine(3, 3, 3, 3);
    ExpectEndsPoint(EndsMapped(dot->GetEndPlacement(), 1, 0), 4, 3);

    // The arrow is hit where it stands, as a stroke from outside.
    line->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    d2aIterC ic(part.Get());
    ic.SetHitMarginWorld(0);
    d2aHitEvent event(5, 0.3);
    EXPECT_FALSE(line->DoIsHitWorld(ic, event));
    d2aHitEvent onArrow(1, 0.05);
    EXPECT_TRUE(line->DoIsHitWorld(ic, onArrow));
    EXPECT_EQ(onArrow.GetHitResult().m_side, d2aHitResult::SIDE_OUTSIDE);

    line->SetBegin(nullptr);
    EXPECT_EQ(line->GetBegin(), nullptr);
    EXPECT_EQ(line->GetDerivedObject(0), arrow.Get());
}

// A view that draws a line with arrowheads leaves the drawing settled: the
// drawing asks for no further update, so the view is not drawn again and
// again while nothing changes.
TEST(EndsLine, DrawingTheEndObjectsAsksForNoFurtherUpdate)
{
    canvastest::CanvasGestureKit kit;
    d2aEndsLine* line = new d2aEndsLine(20, 20, 120, 20);
    d2aSmrtPtr<d2aArrow> arrow = new d2aArrow(0, 0, 40, 20, 10, false);
    line->SetBegin(arrow.Get());
    line->SetEnd(arrow.Get());
    kit.Drawing()->Append(line);
    kit.Idle();
    kit.Idle();
    EXPECT_FALSE(arrow->GetPending());
    EXPECT_FALSE(kit.Drawing()->GetUpdatesPending());
}

// An end object is marked pending around its drawing, its children drawn on
// its own layer, also when it keeps them there anyway; in a view the drawing
// then asks for an update, and the pass that follows settles it without
// drawing the object again.
TEST(EndsLine, EndObjectsArePendingAroundTheirDrawing)
{
    // Each end object is marked pending before it is drawn and after, each
    // time once by the line and once by the change of its layer flag.
    {
        shapetest::ShapeCallRecorder* drawer = nullptr;
        d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
        d2aIterC ic(part.Get());
        d2aSmrtPtr<d2aEndsLine> line = new d2aEndsLine(0, 0, 10, 0);
        d2aSmrtPtr<EndsNotingArrow> begin = new EndsNotingArrow(), end = new EndsNotingArrow();
        line->SetBegin(begin.Get());
        line->SetEnd(end.Get());
        line->Update(d2aCanvasObject::UpdateAll);
        begin->log.clear();
        end->log.clear();
        line->DoRender(ic, 0);
        EXPECT_EQ(begin->log, "PPDPP");
        EXPECT_EQ(end->log, "PPDPP");
    }

    canvastest::CanvasGestureKit kit;
    d2aEndsLine* line = new d2aEndsLine(20, 20, 120, 20, 2);
    d2aSmrtPtr<EndsNotingArrow> begin = new EndsNotingArrow(), end = new EndsNotingArrow();
    begin->SetChildrenOnSameLayer(true);
    line->SetBegin(begin.Get());
    line->SetEnd(end.Get());
    kit.Drawing()->Append(line);
    kit.Idle();
    kit.Idle();
    ASSERT_FALSE(begin->GetPending());
    const std::size_t settled = begin->seen.size();

    line->SetPosXY(30, 40);
    kit.Idle();
    for (EndsNotingArrow* arrow : {begin.Get(), end.Get()}) {
        ASSERT_GT(arrow->seen.size(), settled);
        for (std::size_t i = settled; i < arrow->seen.size(); ++i) {
            EXPECT_TRUE(arrow->seen[i].pending);
            EXPECT_TRUE(arrow->seen[i].sameLayer);
        }
        EXPECT_TRUE(arrow->GetPending());
    }
    EXPECT_TRUE(begin->GetChildrenOnSameLayer());
    EXPECT_FALSE(end->GetChildrenOnSameLayer());
    EXPECT_TRUE(kit.Drawing()->GetUpdatesPending());

    const std::size_t drawn = begin->seen.size();
    kit.Idle();
    kit.Idle();
    EXPECT_FALSE(begin->GetPending());
    EXPECT_FALSE(end->GetPending());
    EXPECT_FALSE(kit.Drawing()->GetUpdatesPending());
    EXPECT_EQ(begin->seen.size(), drawn);
}

TEST(EndsLine, ScaledLineBandEndsInsideItsArrows)
{
    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    d2aSmrtPtr<d2aScaledEndLine> line = new d2aScaledEndLine();
    line->SetPosXY12(0, 0, 10, 0, false);
    line->Update(d2aCanvasObject::UpdateAll);
    line->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("line"), (std::vector<std::string>{"line 0 0 10 0"}));
    EXPECT_TRUE(drawer->Noted("polygonlist").empty());

    line->SetContourWidth(2);
    line->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(line->GetEndScaleX(), 2);
    drawer->world.clear();
    drawer->calls.clear();
    line->DoRender(ic, 0);
    // The band, then the two arrows.
    EXPECT_EQ(drawer->Noted("polygonlist").size(), 3u);
    const std::vector<wxPoint2DDouble> band = drawer->Of("polygon").front().points;
    d2aBoundingBox box;
    for (const wxPoint2DDouble& p : band)
        box.Expand(p.m_x, p.m_y);
    EXPECT_TRUE(EndsNearBox(box, 4, -1, 6, 1));

    // An arrow of no base does not shorten the band.
    d2aSmrtPtr<d2aScaledEndLine> flat = new d2aScaledEndLine();
    flat->SetPosXY12(0, 0, 10, 0, false);
    flat->SetBegin(new d2aArrow(0, 0, 2, 1, 0));
    flat->SetEnd(nullptr);
    flat->SetContourWidth(2);
    shapetest::ShapeCallRecorder* flatDrawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> flatPart = shapetest::ShapePart(flatDrawer);
    d2aIterC flatContext(flatPart.Get());
    flat->DoRender(flatContext, 0);
    box = d2aBoundingBox();
    // A copy: the recorded calls are a temporary.
    const std::vector<wxPoint2DDouble> flatBand = flatDrawer->Of("polygon").front().points;
    for (const wxPoint2DDouble& p : flatBand)
        box.Expand(p.m_x, p.m_y);
    EXPECT_NEAR(box.GetMinX(), 0, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 10, 1e-9);
}

TEST(EndsLine, SharedEndObjectWrittenOnceAndReadAtBothEnds)
{
    d2aSmrtPtr<d2aEndsLine> line = new d2aEndsLine(0, 0, 10, 0);
    d2aSmrtPtr<d2aArrow> arrow = new d2aArrow();
    line->SetBegin(arrow.Get());
    line->SetEnd(arrow.Get());
    const std::string text = SaveText(*line);
    size_t count = 0;
    for (size_t at = text.find("d2aArrow"); at != std::string::npos; at = text.find("d2aArrow", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << text;
    EXPECT_EQ(canvastest::Attribute(text, "begin"), canvastest::Attribute(text, "end"));
    d2aSmrtPtr<d2aEndsLine> read = LoadText<d2aEndsLine>(text);
    ASSERT_NE(read->GetBegin(), nullptr);
    EXPECT_EQ(read->GetBegin(), read->GetEnd());
    EXPECT_EQ(read->GetEndScaleX(), 1);

    // Only an end object: read back at the end.
    d2aSmrtPtr<d2aEndsLine> tail = new d2aEndsLine(0, 0, 10, 0);
    tail->SetEnd(new d2aArrow());
    d2aSmrtPtr<d2aEndsLine> back = LoadText<d2aEndsLine>(SaveText(*tail));
    EXPECT_EQ(back->GetBegin(), nullptr);
    EXPECT_NE(back->GetEnd(), nullptr);
    // Without end objects the scales are not written and read as 0.
    const d2aSmrtPtr<d2aEndsLine> plain = new d2aEndsLine(0, 0, 1, 1);
    d2aSmrtPtr<d2aEndsLine> bare = LoadText<d2aEndsLine>(SaveText(*plain));
    EXPECT_EQ(bare->GetEndScaleX(), 0);
}

TEST(EndsLine, ChordPlacesItsObjectsAlongTheArc)
{
    d2aSmrtPtr<d2aEndsEllipticChord> chord = LoadText<d2aEndsEllipticChord>(
        "<o classname=\"d2aEndsEllipticChord\" width=\"20\" height=\"10\" start=\"0\" end=\"90\" xscale=\"1\" "
        "yscale=\"1\" beginobj=\"7\" endobj=\"8\"><derived><o classname=\"d2aArrow\" id=\"7\" l1=\"4\" l2=\"2\" "
        "b=\"2\"/><o classname=\"d2aArrow\" id=\"8\" l1=\"4\" l2=\"2\" b=\"2\"/></derived></o>");
    ASSERT_NE(chord->GetBegin(), nullptr);
    ASSERT_NE(chord->GetEnd(), nullptr);
    EXPECT_NE(chord->GetBegin(), chord->GetEnd());
    const d2aAffineMatrix begin = chord->GetBeginPlacement(), end = chord->GetEndPlacement();
    ExpectEndsPoint(EndsMapped(begin, 0, 0), 10, 0);
    ExpectEndsPoint(EndsMapped(begin, 1, 0), 10, 1); // turned by 90°
    ExpectEndsPoint(EndsMapped(end, 0, 0), 0, 5);
    ExpectEndsPoint(EndsMapped(end, 1, 0), 1, 5); // not turned
    const std::string text = SaveText(*chord);
    EXPECT_NE(canvastest::Attribute(text, "beginobj"), "(none)");
    EXPECT_EQ(canvastest::Attribute(text, "end"), "90");
}

namespace
{

// Notes the walk events and the objects they are about.
class EndsWalkRecorder : public d2aWalkerIOHandler
{
public:
    std::vector<std::string> seen;
    bool WalkTask(wxObject*, wxObject* object, int event) override
    {
        if (event == d2aWalkEvent_DerivedMembersStart)
            seen.push_back("start");
        else if (event == d2aWalkEvent_DerivedMembersEnd)
            seen.push_back("end");
        else if (event == d2aWalkEvent_ObjectStart)
            seen.push_back(wxString(object->GetClassInfo()->GetClassName()).ToStdString());
        return true;
    }
};

} // namespace

TEST(EndsLine, WalkSeesTheEndObjectsBetweenItsEvents)
{
    d2aSmrtPtr<d2aEndsLine> line = new d2aEndsLine(0, 0, 10, 0);
    line->SetBegin(new d2aArrow());
    line->SetEnd(new d2aArrow());
    EndsWalkRecorder walker;
    line->Walker(nullptr, walker);
    const std::vector<std::string> expected = {"d2aEndsLine", "start", "d2aArrow", "d2aArrow", "end"};
    EXPECT_EQ(walker.seen, expected);
}

TEST(Wires, NetPinsJoinLinesAndCopies)
{
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject();
    d2aSmrtPtr<d2aCanvasObject> owner = new d2aCanvasObject();
    parent->Append(owner.Get());
    auto* foreign = new d2aPin(owner.Get(), "a", d2aPinClass::Standard, 10, 0, 0);
    owner->Append(foreign);
    auto* near = new d2aPin(owner.Get(), "b", d2aPinClass::Standard, 10.2, 0, 0);
    owner->Append(near);
    auto* far = new d2aPin(owner.Get(), "c", d2aPinClass::Standard, 0, 5, 90);
    owner->Append(far);

    d2aSmrtPtr<d2aWires> wires = new d2aWires();
    parent->Append(wires.Get());
    ASSERT_TRUE(wires->ConnectWithPin(parent.Get(), foreign, 0.5));
    d2aPin* pin1 = wires->HasPinNamed("pin1");
    ASSERT_NE(pin1, nullptr);
    EXPECT_EQ(pin1->GetPosition(), wxPoint2DDouble(10, 0));
    EXPECT_NEAR(pin1->GetTransformMatrix().GetRotation(), 180, 1e-9);
    EXPECT_TRUE(foreign->IsConnectedTo(pin1));
    ASSERT_TRUE(wires->ConnectWithPin(parent.Get(), near, 0.5));
    EXPECT_EQ(wires->GetPinCount(), 1);
    EXPECT_TRUE(near->IsConnectedTo(pin1));
    EXPECT_FALSE(wires->ConnectWithPin(parent.Get(), pin1, 0.5)) << "its own pin";
    ASSERT_TRUE(wires->ConnectWithPin(parent.Get(), far, 0.5));
    EXPECT_EQ(wires->GetPinCount(), 2);

    // A moved net keeps its pins in its own coordinates.
    d2aSmrtPtr<d2aWires> moved = new d2aWires();
    parent->Append(moved.Get());
    moved->Translate(100, 0);
    moved->ConnectWithPin(parent.Get(), foreign, 0.5);
    EXPECT_EQ(moved->HasPinNamed("pin1")->GetPosition(), wxPoint2DDouble(-90, 0));

    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    wires->DoRender(ic, 0);
    const int pins = wires->GetPinCount();
    EXPECT_EQ(drawer->Noted("line").size(), size_t(pins * (pins - 1)));

    d2aSmrtPtr<d2aWires> copy = static_cast<d2aWires*>(wires->Clone(d2aCanvasObject::CloneDeep));
    EXPECT_EQ(copy->GetPinCount(), pins);
    wires->LinesFromPins();
    EXPECT_EQ(wires->CollectObjects(nullptr, "d2aSLine"), pins * (pins - 1));
}
