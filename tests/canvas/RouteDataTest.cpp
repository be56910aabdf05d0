#include "TestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/canvas/d2aRouteData.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace wiretest;

namespace
{

// Runs with the grid distance given and puts the framework's back.
class GridDistance
{
public:
    explicit GridDistance(double pitch) : m_old(d2aRouteData::GridDistance)
    {
        d2aRouteData::GridDistance = pitch;
    }
    ~GridDistance() { d2aRouteData::GridDistance = m_old; }
    GridDistance(const GridDistance&) = delete;
    GridDistance& operator=(const GridDistance&) = delete;

private:
    double m_old;
};

class RouteDataTest : public WireFixture
{
protected:
    canvastest::Box* AddBox(const wxString& name, double x, double y, double w, double h,
                            std::initializer_list<std::pair<const char*, wxPoint2DDouble>> pins = {})
    {
        d2aSmrtPtr<canvastest::Box> box = new canvastest::Box(name, x, y, w, h);
        for (const auto& [pinName, at] : pins)
            box->AddPin(pinName, at.m_x, at.m_y, 0, d2aPinClass::Standard);
        Drawing()->Append(box.Get());
        return box.Get();
    }
    // A wire from the pin of a fixed block to where the moved pin was,
    // joined at both ends, and pending for rerouting.
    d2aWirePolylineL* Joined(d2aPin* from, d2aPin* to, wxPoint2DDouble was)
    {
        d2aWirePolylineL* wire = AddWire({from->GetAbsXY(), was});
        wire->FindBeginPin()->ConnectTo(from);
        wire->FindEndPin()->ConnectTo(to);
        wire->SetReroutePending(true);
        return wire;
    }
};

std::string Scaled(std::initializer_list<wxPoint2DDouble> points, double k)
{
    std::string text;
    for (const wxPoint2DDouble& p : points) {
        if (!text.empty())
            text += " ";
        text += wxString::Format("%g,%g", p.m_x * k, p.m_y * k).ToStdString();
    }
    return text;
}

} // namespace

// The same scene at the framework's grid distance and at the
// application's (25 times larger): the route keeps to the old path up to
// the wall, goes round it and reaches the moved pin.
TEST_F(RouteDataTest, RouteGoesAroundAnObjectAtBothGridDistances)
{
    for (const double k : {1.0, 25.0}) {
        GridDistance pitch(4 * k);
        Parent()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        Parent()->PurgeReleasedChildren();
        canvastest::Box* a = AddBox("A", 0, 0, 40 * k, 40 * k, {{"p", {40 * k, 20 * k}}});
        AddBox("wall", 60 * k, 0, 20 * k, 40 * k);
        canvastest::Box* b = AddBox("B", 100 * k, 60 * k, 40 * k, 40 * k, {{"p", {0, 20 * k}}});
        d2aWirePolylineL* wire = Joined(PinOf(a, "p"), PinOf(b, "p"), {100 * k, 20 * k});

        d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
        ASSERT_TRUE(data->IsValid()) << k;
        EXPECT_TRUE(data->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false)) << k;
        EXPECT_EQ(Points(*wire), Scaled({{40, 20}, {56, 20}, {56, 80}, {100, 80}}, k)) << k;
        EXPECT_TRUE(wire->GetRerouted());
        // The new path is entered: later wires keep off it.
        EXPECT_TRUE(data->IsVerticalOccupied(14 - data->GetGrid().GetMinX(), 12 - data->GetGrid().GetMinY()));
    }
}

TEST_F(RouteDataTest, StartAndOffGridTargetOnOneNode)
{
    canvastest::Box* a = AddBox("A", 0, 0, 40, 40, {{"p", {40, 20}}});
    canvastest::Box* b = AddBox("B", 41, 21, 0, 0, {{"p", {0, 0}}});
    d2aWirePolylineL* wire = Joined(PinOf(a, "p"), PinOf(b, "p"), {60, 20});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    EXPECT_TRUE(data->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    EXPECT_EQ(Points(*wire), "40,20 40,21 41,21");
}

// A pin far outside its object's box, and beyond the margin round all the
// boxes, still lies on the grid: the route starts at it.
TEST_F(RouteDataTest, APinBeyondTheMarginIsStillReached)
{
    canvastest::Box* a = AddBox("A", 0, 0, 40, 40, {{"p", {-60, 20}}});
    canvastest::Box* b = AddBox("B", 100, 0, 40, 40, {{"p", {0, 20}}});
    d2aWirePolylineL* wire = Joined(PinOf(a, "p"), PinOf(b, "p"), {60, 20});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    ASSERT_TRUE(data->IsValid());
    EXPECT_TRUE(data->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    const std::string points = Points(*wire);
    EXPECT_EQ(points.substr(0, 7), "-60,20 ") << points;
    EXPECT_EQ(points.substr(points.size() - 7), " 100,20") << points;
}

TEST_F(RouteDataTest, EnclosedTargetGivesAStraightLine)
{
    canvastest::Box* a = AddBox("A", 0, 0, 40, 40, {{"p", {40, 20}}});
    canvastest::Box* b = AddBox("B", 100, 0, 80, 80, {{"p", {40, 40}}});
    d2aWirePolylineL* wire = Joined(PinOf(a, "p"), PinOf(b, "p"), {100, 20});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    EXPECT_FALSE(data->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    EXPECT_EQ(Points(*wire), "40,20 140,40");
    EXPECT_TRUE(wire->GetRerouted());
}

TEST_F(RouteDataTest, InternalPinFreesItsObjectForTheRouteOnly)
{
    canvastest::Box* a = AddBox("A", 0, 0, 40, 40, {{"p", {40, 20}}});
    canvastest::Box* b = AddBox("B", 100, 0, 80, 80, {{"p", {40, 40}}});
    PinOf(b, "p")->SetInternal(true);
    d2aWirePolylineL* wire = Joined(PinOf(a, "p"), PinOf(b, "p"), {100, 20});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    const auto& grid = data->GetGrid();
    EXPECT_TRUE(data->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    EXPECT_EQ(wire->GetSegments()->back()->GetPoint(), wxPoint2DDouble(140, 40));
    // Blocked again afterwards.
    EXPECT_TRUE(data->IsHorizontalOccupied(30 - grid.GetMinX(), 3 - grid.GetMinY()));
}

TEST_F(RouteDataTest, GridTooLargeLeavesTheWireAsItWas)
{
    canvastest::Box* a = AddBox("A", 0, 0, 40, 40, {{"p", {40, 20}}});
    canvastest::Box* b = AddBox("B", 100, 60, 40, 40, {{"p", {0, 20}}});
    AddBox("far", 40010, 0, 10, 10);
    d2aWirePolylineL* wire = Joined(PinOf(a, "p"), PinOf(b, "p"), {100, 20});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    EXPECT_FALSE(data->IsValid());
    EXPECT_FALSE(data->RerouteWire(wire, wire->FindEndPin(), wire->FindBeginPin(), true, false));
    EXPECT_EQ(Points(*wire), "40,20 100,20");
    EXPECT_FALSE(wire->GetRerouted());

    // Route data are never made by class name.
    EXPECT_EQ(wxClassInfo::FindClass("d2aRouteData")->CreateObject(), nullptr);
}

TEST_F(RouteDataTest, SecondWireKeepsOffTheFirst)
{
    canvastest::Box* a = AddBox("A", 0, 0, 40, 80, {{"p", {40, 20}}, {"q", {40, 60}}});
    canvastest::Box* b = AddBox("B", 200, 0, 40, 80, {{"p", {0, 60}}, {"q", {0, 20}}});
    d2aWirePolylineL* first = Joined(PinOf(a, "p"), PinOf(b, "p"), {120, 20});
    d2aWirePolylineL* second = Joined(PinOf(a, "q"), PinOf(b, "q"), {120, 60});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    ASSERT_TRUE(data->RerouteWire(first, first->FindEndPin(), first->FindBeginPin(), true, false));
    ASSERT_TRUE(data->RerouteWire(second, second->FindEndPin(), second->FindBeginPin(), true, false));
    // The first takes its old path to its corner; the second keeps to its
    // own old path, steps off before the first's corner (which it may not
    // enter along its way) and crosses the first once.
    EXPECT_EQ(Points(*first), "40,20 120,20 120,60 200,60");
    EXPECT_EQ(Points(*second), "40,60 116,60 116,56 124,56 124,20 200,20");
}

// The moved end is joined to the middle of another wire: the route may end
// on any node of that wire, and keeps its end at the pin on it.
TEST_F(RouteDataTest, RouteEndsOnTheWireItIsJoinedTo)
{
    canvastest::Box* a = AddBox("A", 80, 0, 40, 20, {{"p", {20, 20}}});
    d2aWirePolylineL* trunk = AddWire({{0, 100}, {200, 100}}, "trunk");
    d2aPin* middle = trunk->AddPin("m", 100, 100, 0, d2aPinClass::Standard);
    d2aWirePolylineL* branch = Joined(PinOf(a, "p"), middle, {100, 60});
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(Parent(), true);
    EXPECT_TRUE(data->RerouteWire(branch, branch->FindEndPin(), branch->FindBeginPin(), true, false));
    EXPECT_EQ(Points(*branch), "100,20 100,100");

    // Met off the pin: the route runs along the wire to the pin.
    middle->SetPosXY(140, 100);
    EXPECT_TRUE(data->RerouteWire(branch, branch->FindEndPin(), branch->FindBeginPin(), true, false));
    EXPECT_EQ(Points(*branch), "100,20 100,100 140,100");
}

TEST(RouteData, IsNeverStored)
{
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    d2aSmrtPtr<d2aRouteData> data = new d2aRouteData(parent.Get(), false);
    EXPECT_FALSE(data->IsValid());
    pelkotest::ExpectAsserts asserts;
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    out.SetStream(&stream);
    out.InitializeSave();
    d2aObjectList towrite;
    data->Save(nullptr, out, &towrite);
    EXPECT_TRUE(asserts.Saw("0"));
}
