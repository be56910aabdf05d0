/*
 * Calls the wire router's methods by number on small wires and compares the resulting vertices as
 * text such as "0,0 150,0 150,120". The first tests join a wire's end to a pin lying elsewhere,
 * call RouteEnd for one pin and read the points back; a derived generator makes the single steps
 * callable without a full pass. The running margin is state kept in the generator between calls,
 * so StartCall comes before the routes that depend on it. The remaining tests cover pin
 * orientation, the order of the grid route's edit list, and a complete reroute inside an undoable
 * command group.
 */
#include "TestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/canvas/d2aManhattanRouter.h>
#include <derav2a/canvas/d2aRouteData.h>

#include <gtest/gtest.h>

using namespace wiretest;

namespace
{

// Reaches the route methods one wire end at a time, as a pass does.
class MethodGenerator : public d2aConnectionGenerator
{
public:
    using d2aConnectionGenerator::PrepareGridRoute;
    using d2aConnectionGenerator::RouteEnd;
    // Resets the margin that method 5 widens from wire to wire. One call before a group of wires
    // lets the margin grow across them; a call before each wire would start them all from the same
    // value.
    void StartCall() { m_runningDistance = m_rerouteDistance; }
    // Replaces the parent and the edit list that PrepareGridRoute works on. The list is cleared
    // first, so a second call starts afresh instead of adding to the earlier objects.
    void SetUp(d2aCanvasObject* parent, std::initializer_list<d2aCanvasObject*> edits)
    {
        m_parent = parent;
        m_editList.clear();
        for (d2aCanvasObject* object : edits)
            m_editList.push_back(object);
    }
    std::vector<std::string> EditNames() const
    {
        std::vector<std::string> names;
        for (const d2aCanvasObjectPtr& object : m_editList)
            names.push_back(object->GetName().ToStdString());
        return names;
    }
    bool HasRouteData() const { return m_routeData.Get() != nullptr; }
};

class RouteMethodsTest : public WireFixture
{
protected:
    // A pin of its own block at (x, y), pointing at angle.
    d2aPin* PinAt(double x, double y, double angle = 0)
    {
        // The pin sits at the block's own origin, so its absolute position is exactly (x, y), and
        // moving the block later puts the pin at the block's new position.
        canvastest::Box* block = AddBlock(wxString::Format("at%g,%g", x, y), x, y, {{"p", {0, 0}}});
        d2aPin* pin = PinOf(block, "p");
        pin->SetRotation(angle);
        return pin;
    }
    // A wire through the points whose ends are joined to pins there, the
    // end's pin then to peer instead.
    d2aWirePolylineL* WireTo(std::initializer_list<wxPoint2DDouble> points, d2aPin* peer,
                             bool beginJoined = true)
    {
        d2aWirePolylineL* wire = AddWire(points);
        if (beginJoined)
            wire->FindBeginPin()->ConnectTo(PinAt(points.begin()->m_x, points.begin()->m_y));
        wire->FindEndPin()->ConnectTo(peer);
        return wire;
    }
    d2aSmrtPtr<MethodGenerator> m_methods = new MethodGenerator;
};

} // namespace

TEST_F(RouteMethodsTest, StayMethodsKeepTheWireManhattan)
{
    struct Case {
        const char* what;
        int method;
        std::initializer_list<wxPoint2DDouble> points;
        wxPoint2DDouble peer;
        bool beginJoined;
        const char* expected;
    };
    // In the first case the last segment is vertical, so the corner (100,0) takes the peer's x and
    // becomes (150,0) while the end goes to (150,120). Method 8 with two points adds a corner from
    // the begin's x and the peer's y, (0,50), which keeps the last segment horizontal. Where the
    // end moves alone the other points stay put and the last segment may slant, as from (100,0) to
    // (150,120).
    const Case cases[] = {
        {"7: vertical end, horizontal before",
         7,
         {{0, 0}, {100, 0}, {100, 100}},
         {150, 120},
         true,
         "0,0 150,0 150,120"},
        {"8: two points get a corner", 8, {{0, 0}, {100, 0}}, {150, 50}, true, "0,0 0,50 150,50"},
        {"7: two points, the end alone", 7, {{0, 0}, {100, 0}}, {150, 50}, true, "0,0 150,50"},
        {"7: other end free, the end alone",
         7,
         {{0, 0}, {100, 0}, {100, 100}},
         {150, 120},
         false,
         "0,0 100,0 150,120"},
        {"8: other end free, the end alone", 8, {{0, 0}, {100, 0}}, {150, 50}, false, "0,0 150,50"},
    };
    for (const Case& c : cases) {
        d2aWirePolylineL* wire = WireTo(c.points, PinAt(c.peer.m_x, c.peer.m_y), c.beginJoined);
        d2aPin* end = wire->FindEndPin();
        // The result of FindApartConnectedPin is dereferenced at once, so the end has to be joined
        // to a pin it can find before this call.
        m_methods->RouteEnd(c.method, *wire, *end, *end->FindApartConnectedPin());
        EXPECT_EQ(Points(*wire), c.expected) << c.what;
        EXPECT_EQ(end->GetAbsXY(), c.peer) << c.what;
    }
}

TEST_F(RouteMethodsTest, ManhattanSegmentsWidenTheMarginForEachWire)
{
    // Both peers point along plus x, so the route runs past the peer and comes back to it from the
    // right. The first wire turns at 1000 + 100 = 1100, the second at 1000 + 200 = 1200, because
    // the margin has grown by 100 in between.
    d2aWirePolylineL* first = WireTo({{0, 0}, {500, 0}}, PinAt(1000, 500));
    d2aWirePolylineL* second = WireTo({{0, 2000}, {500, 2000}}, PinAt(1000, 2500));
    m_methods->StartCall();
    for (d2aWirePolylineL* wire : {first, second})
        m_methods->RouteEnd(5, *wire, *wire->FindEndPin(), *wire->FindEndPin()->FindApartConnectedPin());
    EXPECT_EQ(Points(*first), "0,0 1100,0 1100,500 1000,500");
    EXPECT_EQ(Points(*second), "0,2000 1200,2000 1200,2500 1000,2500");
}

TEST_F(RouteMethodsTest, ManhattanEndSegmentsReplaceExactlyTheirMarkedPoints)
{
    d2aPin* peer = PinAt(300, 300);
    // With the peer at (300,300) the last two points give way to (300,100) and (300,300), while
    // the first three stay as they are.
    d2aWirePolylineL* wire = WireTo({{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}}, peer);
    d2aPin* end = wire->FindEndPin();
    m_methods->StartCall();
    m_methods->RouteEnd(6, *wire, *end, *peer);
    EXPECT_EQ(Points(*wire), "0,0 100,0 100,100 300,100 300,300");
    std::vector<int> marks;
    for (const d2aLineSegment* point : *wire->GetSegments())
        marks.push_back(point->m_mark);
    // The marks tell the next call which points it may drop. After the peer moves to (400,350)
    // those two are replaced by (400,100) and (400,350), and the unmarked three survive again.
    EXPECT_EQ(marks, (std::vector<int>{0, 0, 0, 1, 1}));

    peer->GetParent()->SetPosXY(400, 350);
    m_methods->RouteEnd(6, *wire, *end, *peer);
    EXPECT_EQ(Points(*wire), "0,0 100,0 100,100 400,100 400,350");
}

TEST_F(RouteMethodsTest, ManhattanEndSegmentsRebuildAShortWireFromBeginToEnd)
{
    d2aPin* peer = PinAt(300, 300);
    d2aWirePolylineL* wire = WireTo({{0, 0}, {100, 0}, {100, 100}}, peer);
    m_methods->StartCall();
    m_methods->RouteEnd(6, *wire, *wire->FindEndPin(), *peer);
    // The points in between are left open; the two ends are what has to hold. The size is asserted
    // first because front() and back() need a filled list.
    ASSERT_GE(wire->GetSegments()->size(), 2u);
    EXPECT_EQ(wire->GetSegments()->front()->GetPoint(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(wire->GetSegments()->back()->GetPoint(), wxPoint2DDouble(300, 300));
}

// A pin in the middle of a wire routes nothing, but method 6 still drops
// the points an earlier route marked and methods 7 and 8 still take out a
// turn straight back.
TEST_F(RouteMethodsTest, AMiddlePinTidiesTheWireWithoutRoutingIt)
{
    struct Case {
        int method;
        std::initializer_list<wxPoint2DDouble> points;
        int marked;
        const char* expected;
    };
    // The first case marks index 1, so (100,0) goes and the wire runs straight from (0,0) to
    // (100,100). In the others the wire runs to x 100 and back to 50 on the same line, so (100,0)
    // is taken out; -1 means that no point is marked.
    const Case cases[] = {
        {6, {{0, 0}, {100, 0}, {100, 100}}, 1, "0,0 100,100"},
        {7, {{0, 0}, {100, 0}, {50, 0}, {50, 100}}, -1, "0,0 50,0 50,100"},
        {8, {{0, 0}, {100, 0}, {50, 0}, {50, 100}}, -1, "0,0 50,0 50,100"},
    };
    for (const Case& c : cases) {
        d2aWirePolylineL* wire = WireTo(c.points, PinAt(500, 500));
        if (c.marked >= 0)
            wire->GetSegments()->Item(c.marked)->m_mark = true;
        // The middle pin's peer at (70,80) and the end's peer at (500,500) both lie off the wire.
        // Neither appears in the expected points, which shows that no route was made to them.
        d2aPin* middle = wire->AddPin("middle", 50, 50, 0, d2aPinClass::Standard);
        middle->ConnectTo(PinAt(70, 80));
        m_methods->StartCall();
        m_methods->RouteEnd(c.method, *wire, *middle, *middle->FindApartConnectedPin());
        EXPECT_EQ(Points(*wire), c.expected) << c.method;
    }
}

TEST_F(RouteMethodsTest, OrientEndPinsTurnsThemOutwards)
{
    d2aWirePolylineL* wire = AddWire({{0, 0}, {0, 50}, {80, 50}});
    // Moves the pin off its vertex, so that OrientEndPins has to put it back at (0,0) as well as
    // turn it.
    wire->FindBeginPin()->SetPosXY(5, 5);
    wire->OrientEndPins();
    // The first segment leaves the begin towards plus y, so outwards is minus y there; the last
    // one arrives going plus x, so outwards at the end is plus x.
    EXPECT_EQ(d2aManhattanRouter::DirectionOf(wire->FindBeginPin()->GetAbsAngle()),
              d2aManhattanRouter::MinusY);
    EXPECT_EQ(d2aManhattanRouter::DirectionOf(wire->FindEndPin()->GetAbsAngle()), d2aManhattanRouter::PlusX);
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(0, 0));
}

TEST_F(RouteMethodsTest, BranchesAreGridRoutedAfterTheirWireAndCyclesEnd)
{
    d2aWirePolylineL* trunk = AddWire({{0, 0}, {100, 0}}, "trunk");
    d2aWirePolylineL* branch = AddWire({{50, 0}, {50, 80}}, "branch");
    d2aPin* middle = trunk->AddPin("m", 50, 0, 0, d2aPinClass::Standard);
    branch->FindBeginPin()->ConnectTo(middle);
    // The branch is listed ahead of the trunk, so the expected order comes about only if
    // PrepareGridRoute rearranges the list.
    m_methods->SetUp(Parent(), {branch, trunk});
    m_methods->PrepareGridRoute();
    EXPECT_EQ(m_methods->EditNames(), (std::vector<std::string>{"trunk", "branch"}));
    EXPECT_EQ(branch->GetRerouteOrder(), 1);
    EXPECT_TRUE(trunk->GetReroutePending() && branch->GetReroutePending());
    EXPECT_TRUE(m_methods->HasRouteData());

    // Each starts on the other's middle: the orders would climb for ever.
    d2aPin* back = branch->AddPin("m", 50, 40, 0, d2aPinClass::Standard);
    trunk->FindBeginPin()->ConnectTo(back);
    // The first thing checked here is that the call returns at all; both wires must still be in
    // the list afterwards.
    m_methods->PrepareGridRoute();
    EXPECT_EQ(m_methods->EditNames().size(), 2u);
}

TEST_F(RouteMethodsTest, GridRoutedMoveIsUndone)
{
    // The pins lie at (10,4) and (100,4), so the wire starts out straight. Moving B to y 60 takes
    // its pin to 60 + 4 = 64.
    canvastest::Box* a = AddBlock("A", 0, 0, {{"p", {10, 4}}});
    canvastest::Box* b = AddBlock("B", 100, 0, {{"p", {0, 4}}});
    d2aWirePolylineL* wire = AddWire({{10, 4}, {100, 4}});
    wire->FindBeginPin()->ConnectTo(PinOf(a, "p"));
    wire->FindEndPin()->ConnectTo(PinOf(b, "p"));
    m_generator->SetRouteMethod(d2aConnectionGenerator::GridRouting);
    // The group gathers what the reroute submits, so the single Undo at the end is enough to bring
    // the old points back.
    d2aCommandGroup* group = Processor()->CommandGroupStart("move");
    b->SetPosXY(100, 60);
    d2aCanvasObjectList moved;
    moved.push_back(b);
    m_generator->RerouteWiresOfObjects(Parent(), moved);
    Processor()->CommandGroupEnd(group);

    ASSERT_EQ(Wires().size(), 1u);
    // The wire is looked up again after the reroute instead of being reached through the earlier
    // pointer, and the size check above keeps front() valid.
    d2aWirePolylineL* routed = Wires().front();
    const d2aVertexList& points = *routed->GetSegments();
    EXPECT_EQ(points.front()->GetPoint(), wxPoint2DDouble(10, 4));
    EXPECT_EQ(points.back()->GetPoint(), wxPoint2DDouble(100, 64));
    // Every segment is horizontal or vertical.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const d2aLineSegment* p = points.Item(i - 1);
        const d2aLineSegment* q = points.Item(i);
        EXPECT_TRUE(p->m_x == q->m_x || p->m_y == q->m_y) << Points(*routed);
    }
    EXPECT_EQ(routed->FindEndPin()->GetAbsXY(), wxPoint2DDouble(100, 64));

    Processor()->Undo();
    EXPECT_EQ(Points(*wire), "10,4 100,4");
}
