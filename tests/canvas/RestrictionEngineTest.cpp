/*
 * Checks how the engine moves points, angles, vertex lists and whole objects to places they may
 * snap to, chosen by a mask of features. The restrict calls change their arguments in place and
 * return whether something was snapped. Most snapping has a reach set in pixels, which the engine
 * turns into world units through the globally active drawing part; without such a part the reach
 * is 0. Tests that need a reach therefore create a RestrictionActivePart first and keep it alive.
 * The true passed last to many calls sets aside the engine's own mask of target features.
 */
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using canvastest::Box;
using E = d2aRestrictionEngine;

namespace
{

constexpr double Pi = M_PI;

// Makes a blind drawing part of the scale (pixels per world unit) the
// active one while it lives.
class RestrictionActivePart
{
public:
    explicit RestrictionActivePart(double scale = 1.0)
        : m_part(new d2aDrawingPart(200, 100, new d2aBlindDrawer2D(200, 100)))
    {
        // The mapping takes units per pixel, the inverse of the scale: a scale of 2 gives 0.5
        // units per pixel.
        m_part->GetDrawer2D()->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
        d2aCanvasGlobals->SetActiveDrawingPart(m_part.Get());
    }
    // Clears the active part before the member lets go of it, so the globals don't point to a part
    // that is gone. It sets null and not the earlier part, so two of these must not overlap.
    ~RestrictionActivePart() { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }
    // The destructor of a copy would clear the active part while the original is still in use.
    RestrictionActivePart(const RestrictionActivePart&) = delete;
    RestrictionActivePart& operator=(const RestrictionActivePart&) = delete;

    d2aDrawingPart* Get() const { return m_part.Get(); }

private:
    d2aSmrtPtr<d2aDrawingPart> m_part;
};

// A grid of 1 by 1 makes the expected grid results whole numbers. The reference point is left at
// its default, the origin, which the shift and reference cases rely on.
d2aSmrtPtr<E> Engine()
{
    d2aSmrtPtr<E> engine = new E;
    engine->SetSnapGrid(d2aUnitValue(1), d2aUnitValue(1));
    return engine;
}

// Turns an angle in degrees and a distance into an offset from the origin; callers add the
// reference point themselves.
wxPoint2DDouble Polar(double degrees, double r)
{
    return {r * std::cos(degrees / 180 * Pi), r * std::sin(degrees / 180 * Pi)};
}

} // namespace

TEST(RestrictionEngine, PointsByFeatureGroup)
{
    struct Case {
        const char* what;
        std::uint32_t features;
        bool shift;
        wxPoint2DDouble in;
        // The expected return value. It says that a target was found and not that the point moved:
        // a point already on a grid column counts as snapped.
        bool snapped;
        wxPoint2DDouble out;
    };
    const std::uint32_t grid = E::SnapGridX | E::SnapGridY;
    // The reach is 6 units at scale 1. "reference x" pulls 2 to 0 but leaves 40 alone. "reference
    // lines" has no such limit: (40, 50) goes to the nearer line, x = 0. Halves round away from
    // zero on the grid, so 2.5 becomes 3. With shift, the smaller offset is dropped, and the grid
    // may then still round the other: (10.4, 3) becomes (10, 0).
    const Case cases[] = {
        {"forced grid", grid | E::SnapGridForced, false, {2.6, -0.4}, true, {3, 0}},
        {"grid column kept", E::SnapGridX, false, {3, 0.3}, true, {3, 0.3}},
        {"grid out of reach", grid, false, {2.5, 0.5}, true, {3, 1}},
        {"shift: horizontal line", 0, true, {10, 3}, true, {10, 0}},
        {"shift: vertical line", 0, true, {3, 10}, true, {0, 10}},
        {"shift: equal takes horizontal", 0, true, {5, 5}, true, {5, 0}},
        {"shift with grid", E::SnapGridX, true, {10.4, 3}, true, {10, 0}},
        {"reference x", E::SnapPointX, false, {2, 40}, true, {0, 40}},
        {"reference point", E::SnapPointX | E::SnapPointY, false, {2, 3}, true, {0, 0}},
        {"reference lines", E::SnapPointXY, false, {40, 50}, true, {0, 50}},
        {"nothing asked", 0, false, {2.6, 0.4}, false, {2.6, 0.4}},
    };
    RestrictionActivePart part;
    for (const Case& c : cases) {
        // A new engine for each case, so the shift state can't leak into the next one.
        d2aSmrtPtr<E> engine = Engine();
        engine->SetShiftDown(c.shift);
        double x = c.in.m_x, y = c.in.m_y;
        EXPECT_EQ(engine->RestrictPoint(x, y, c.features, true), c.snapped) << c.what;
        EXPECT_NEAR(x, c.out.m_x, 1e-12) << c.what;
        EXPECT_NEAR(y, c.out.m_y, 1e-12) << c.what;
    }
}

// Forced grid snapping ignores distance and works with no active part. Without the flag the reach
// is 0, and 2.6 is 0.4 away from the nearest column, so nothing happens.
TEST(RestrictionEngine, ForcedGridNeedsNoDrawingPart)
{
    d2aSmrtPtr<E> engine = Engine();
    double x = 2.6, y = -0.4;
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapGridX | E::SnapGridY | E::SnapGridForced, true));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(3, 0));
    x = 2.6;
    EXPECT_FALSE(engine->RestrictPoint(x, y, E::SnapGridX, true));
}

TEST(RestrictionEngine, OffOrAltChangesNothingButAnglesStillSnap)
{
    RestrictionActivePart part;
    // Holding alt and switching snapping off have the same effect on points, and even the forced
    // grid gives way.
    for (bool alt : {false, true}) {
        d2aSmrtPtr<E> engine = Engine();
        if (alt)
            engine->SetAltDown(true);
        else
            engine->SetSnap(false);
        double x = 2.6, y = -0.4;
        EXPECT_FALSE(engine->RestrictPoint(x, y, E::SnapGridX | E::SnapGridForced, true));
        EXPECT_EQ(x, 2.6);
        // 0.3 radians are about 17.2 degrees. The next step of 10 degrees is 20, less than 3 away
        // and close enough for the near variant.
        double angle = 0.3;
        EXPECT_TRUE(engine->RestrictAngle(angle, E::SnapAngleStepNear, true));
        EXPECT_NEAR(angle, 20.0 / 180 * Pi, 1e-12);
    }
}

TEST(RestrictionEngine, AngleSteps)
{
    d2aSmrtPtr<E> engine = Engine();
    // Angles are measured around this point, so the offset of (1, 1) has to be added to the polar
    // values before and after.
    engine->SetPointToRestrictTo({1, 1});
    const wxPoint2DDouble at406 = Polar(40.6, 5) + wxPoint2DDouble(1, 1);
    double x = at406.m_x, y = at406.m_y;
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapAngleStepNear, true));
    const wxPoint2DDouble at40 = Polar(40, 5) + wxPoint2DDouble(1, 1);
    // Only the direction changes, from 40.6 to 40 degrees; the distance of 5 from the reference
    // point is kept.
    EXPECT_NEAR(x, at40.m_x, 1e-12);
    EXPECT_NEAR(y, at40.m_y, 1e-12);

    const wxPoint2DDouble at445 = Polar(44.5, 5) + wxPoint2DDouble(1, 1);
    x = at445.m_x, y = at445.m_y;
    // 44.5 degrees is 4.5 away from 40 and 5.5 from 50, too far for the near variant, so the point
    // stays untouched.
    EXPECT_FALSE(engine->RestrictPoint(x, y, E::SnapAngleStepNear, true));
    EXPECT_EQ(x, at445.m_x);
    // The plain step has no such limit and takes the nearest one, 40, whatever the distance.
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapAngleStepNear | E::SnapAngleStep, true));
    const wxPoint2DDouble at40b = Polar(40, 5) + wxPoint2DDouble(1, 1);
    EXPECT_NEAR(x, at40b.m_x, 1e-12);

    // The reference point itself has angle 0 and distance 0.
    x = 1, y = 1;
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapAngleStep, true));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(1, 1));
    // Shift skips the angles for the reference lines.
    engine->SetShiftDown(true);
    x = at406.m_x, y = at406.m_y;
    // The offset from the reference point is about (3.8, 3.25). The x part is larger, so the point
    // lands on the horizontal line y = 1.
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapAngleStep, true));
    EXPECT_EQ(y, 1);
}

// The table holds angles with simple slopes, such as atan(1) and atan(1/2), in rising order from
// 0. Angles are also matched as mirrored or in other quadrants, as pi/2 - atan(1/2) and pi +
// atan(1/2) show.
TEST(RestrictionEngine, RationalAngles)
{
    d2aSmrtPtr<E> engine = Engine();
    const std::vector<double>& table = engine->GetRationalAngles();
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(table.front(), 0);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
    EXPECT_NE(std::find(table.begin(), table.end(), std::atan(1.0)), table.end());
    EXPECT_NE(std::find(table.begin(), table.end(), std::atan(0.5)), table.end());
    const std::size_t size = table.size();

    struct Case {
        double in;
        double out;
    };
    for (const Case& c :
         {Case{0.001, 0}, Case{Pi / 4 + 0.001, Pi / 4}, Case{std::atan(0.5) - 1e-4, std::atan(0.5)},
          Case{Pi / 2 - std::atan(0.5) + 1e-4, Pi / 2 - std::atan(0.5)},
          Case{Pi + std::atan(0.5), Pi + std::atan(0.5)}, Case{-0.001, 2 * Pi}}) {
        double angle = c.in;
        EXPECT_TRUE(engine->RestrictAngle(angle, E::SnapAngleRational, true));
        // -0.001 ends at 2 pi and not at 0: a small negative angle counts as one just short of a
        // full turn.
        EXPECT_NEAR(angle, c.out, 1e-12) << c.in;
    }
    // Built once: later masks change nothing.
    E::PropIdRotationRationalNom->SetValue(engine.Get(), 0x2u);
    EXPECT_EQ(engine->GetRationalAngles().size(), size);
}

TEST(RestrictionEngine, ThresholdFollowsTheViewScaleWhateverItsRotation)
{
    RestrictionActivePart part(2.0);
    d2aSmrtPtr<E> engine = Engine();
    // 6 pixels at 2 pixels per unit are 3 units.
    EXPECT_NEAR(engine->GetThresholdWorld(), 3, 1e-12);
    d2aAffineMatrix turned;
    turned.Scale(2, -2, 0, 0);
    // After a quarter turn the matrix has zeros where the two scales stood. The scale has to come
    // from the length of a transformed vector, or the threshold would break down here.
    turned.Rotate(90);
    part.Get()->GetDrawer2D()->SetMappingMatrix(turned);
    EXPECT_NEAR(engine->GetThresholdWorld(), 3, 1e-12);
    // Without an active part there is no scale to convert with, and the threshold is 0.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    EXPECT_EQ(engine->GetThresholdWorld(), 0);
}

TEST(RestrictionEngine, ObjectTargetsAreJudgedPerAxis)
{
    RestrictionActivePart part;
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    d2aSmrtPtr<Box> first = new Box("first", 1, 2);
    d2aSmrtPtr<Box> second = new Box("second", 2, 1);
    parent->Append(first.Get());
    parent->Append(second.Get());
    parent->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<E> engine = Engine();
    engine->SetSnapThresHold(3);
    engine->SetParentObject(parent.Get());
    double x = 0, y = 0;
    // Both objects are equally far from (0, 0), but along x the first is 1 away and the second 2.
    // The first wins, and the point takes its y as well.
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapObjectPosX, true));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(1, 2));

    // An object nothing may snap to is no target; a dead parent leaves none.
    first->SetSnapTo(false);
    x = 0, y = 0;
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapObjectPosX, true));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(2, 1));
    // The engine doesn't keep its parent object alive. Once the test lets go, the engine reports
    // null and finds no targets.
    parent = nullptr;
    first = second = nullptr;
    EXPECT_EQ(engine->GetParentObject(), nullptr);
    EXPECT_FALSE(engine->RestrictPoint(x, y, E::SnapObjectPosX, true));
}

// The engine's mask is combined with the caller's. Here it removes the forced flag, so what is
// left is a plain grid snap with a reach of 0, which fails. Ignoring the mask brings the flag
// back.
TEST(RestrictionEngine, TargetFeaturesMaskTheCallersUnlessIgnored)
{
    d2aSmrtPtr<E> engine = Engine();
    engine->SetSnapTargetFeatures(E::SnapGridX);
    double x = 2.6, y = -0.4;
    EXPECT_FALSE(engine->RestrictPoint(x, y, E::SnapGridForced | E::SnapGridX | E::SnapGridY));
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapGridForced | E::SnapGridX | E::SnapGridY, true));
}

TEST(RestrictionEngine, VertexListGivesTheBestAbsoluteDistance)
{
    d2aSmrtPtr<E> engine = Engine();
    d2aVertexArray points;
    points.AddPoint(2.6, 0.3);
    points.AddPoint(5.1, 7.05);
    wxPoint2DDouble vertex;
    double dx = 0, dy = 0;
    EXPECT_TRUE(engine->RestrictVertexArray(points, vertex, dx, dy,
                                            E::SnapGridX | E::SnapGridY | E::SnapGridForced, true));
    // The returned vertex is the point of the list that snaps best and not the place it snaps to.
    // (5.1, 7.05) is 0.1 and 0.05 off the grid, while (2.6, 0.3) is 0.4 and 0.3 off.
    EXPECT_EQ(vertex, wxPoint2DDouble(5.1, 7.05));
    // The distances come without a sign: the point would have to move by -0.1 to reach 5.
    EXPECT_NEAR(dx, 0.1, 1e-12);
    EXPECT_NEAR(dy, 0.05, 1e-12);
}

TEST(RestrictionEngine, SettersSignalAndPropertiesReachTheMembers)
{
    d2aSmrtPtr<E> engine = Engine();
    int signals = 0;
    // Bound after Engine() has set its grid, so that change is not counted.
    engine->Bind(d2aEVT_COM_EVENT, [&](d2aComEvent& event) {
        if (event.GetId() == E::ChangedEvent)
            ++signals;
    });
    // Snapping is already on, yet the setter signals: it reports the call and not a difference in
    // value.
    engine->SetSnap(true);
    engine->SetRotationAngle(5);
    engine->SetSnapGrid(d2aUnitValue(2), d2aUnitValue(2));
    EXPECT_EQ(signals, 3);
    // Through its property the threshold changes without a signal, while the target features below
    // do signal. Listeners can't count on hearing about a threshold set this way.
    E::PropIdSnapThresHold->SetValue(engine.Get(), 9);
    EXPECT_EQ(engine->GetSnapThresHold(), 9);
    EXPECT_EQ(signals, 3);
    E::PropIdSnapTargetFeatures->SetValue(engine.Get(), 0x10u);
    EXPECT_EQ(engine->GetSnapTargetFeatures(), 0x10u);
    EXPECT_EQ(signals, 4);
    EXPECT_EQ(engine->GetPropertyIdByName("ShiftDown"), E::PropIdShiftDown);

    pelkotest::ExpectAsserts asserts;
    d2aPropertyIdPtr twin = new d2aPropertyIdBool("Snap", 0);
    // A second property with a name already taken raises one assert and is turned away; the name
    // still leads to the first.
    E::AddPropertyId(twin.Get());
    EXPECT_EQ(asserts.Count(), 1u);
    EXPECT_EQ(engine->GetPropertyIdByName("Snap"), E::PropIdSnap);
}

TEST(RestrictionEngine, SetPosXYSnapsThroughTheHabitatsEngine)
{
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    d2aSmrtPtr<E> engine = Engine();
    // The forced grid lets this work without an active drawing part.
    engine->SetSnapTargetFeatures(E::SnapGridX | E::SnapGridY | E::SnapGridForced);
    habitat->SetRestrictionEngine(engine.Get());
    d2aSmrtPtr<Box> box = new Box("box");
    box->SetPosXY(2.6, -0.4, true);
    EXPECT_EQ(box->GetPosition(), wxPoint2DDouble(3, 0));
    box->SetPosXY(2.6, -0.4, false);
    EXPECT_EQ(box->GetPosition(), wxPoint2DDouble(2.6, -0.4));
    double x = 4.2, y = 1.1;
    // Corrects the caller's values in place: (4.2, 1.1) becomes (4, 1).
    EXPECT_TRUE(box->SetPosXYRestrict(x, y));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(4, 1));
    // An object can opt out by itself; the position is then taken as given even when snapping is
    // asked for.
    box->SetSnap(false);
    box->SetPosXY(2.6, -0.4, true);
    EXPECT_EQ(box->GetPosition(), wxPoint2DDouble(2.6, -0.4));
    // The habitat is shared by the whole program, so an engine left in it would snap objects in
    // later tests.
    habitat->SetRestrictionEngine(nullptr);
}

TEST(RestrictionEngine, NeverStored)
{
    d2aSmrtPtr<E> engine = Engine();
    // Has to exist before the save, so that it sees the assert the save raises.
    pelkotest::ExpectAsserts asserts;
    canvastest::SaveText(*engine);
    EXPECT_TRUE(asserts.Saw("0"));
}

TEST(RestrictionEngine, ObjectSnapsByItsBestSourcePoint)
{
    RestrictionActivePart part;
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    d2aSmrtPtr<Box> target = pintest::Block("target", 50, 50, {{"t", {0, 0}}});
    parent->Append(target.Get());
    parent->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<E> engine = Engine();
    engine->SetParentObject(parent.Get());
    // Source features choose which points of the dragged object are tried; the features passed to
    // the call choose what they may snap to.
    engine->SetSnapSourceFeatures(E::SnapPins);
    // The dragged object's pin lies 1 right of and 2 above the target's.
    d2aSmrtPtr<Box> dragged = pintest::Block("dragged", 0, 0, {{"d", {51, 48}}});
    wxPoint2DDouble vertex;
    double dx = 0, dy = 0;
    EXPECT_TRUE(engine->RestrictObject(dragged.Get(), vertex, dx, dy, E::SnapPins, true));
    EXPECT_EQ(vertex, wxPoint2DDouble(51, 48));
    // Here the distances are signed moves from source to target: 50 - 51 = -1 and 50 - 48 = 2.
    // Adding them to the object's position brings the pins together.
    EXPECT_EQ(dx, -1);
    EXPECT_EQ(dy, 2);

    dragged->SetSnap(false);
    EXPECT_FALSE(engine->RestrictObject(dragged.Get(), vertex, dx, dy, E::SnapPins, true));
    // DBL_MAX stands for no target found, so the value must not be used as a move when the call
    // returns false.
    EXPECT_EQ(dx, DBL_MAX);
    dragged->SetSnap(true);
    // The object may snap again at this point, so the refusal below is due to alt alone.
    engine->SetAltDown(true);
    EXPECT_FALSE(engine->RestrictObject(dragged.Get(), vertex, dx, dy, E::SnapPins, true));
}

TEST(RestrictionEngine, SnapPathsOfTheTargets)
{
    RestrictionActivePart part;
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    d2aSmrtPtr<Box> target = new Box("target", 50, 50);
    parent->Append(target.Get());
    parent->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<E> engine = Engine();
    engine->SetParentObject(parent.Get());
    double x = 59, y = 61;
    EXPECT_TRUE(engine->RestrictPoint(x, y, E::SnapObjectPaths | E::SnapObjectBbox, true));
    // The target covers (50, 50) to (60, 60). The nearest place on its edge would be (59, 60), but
    // the point goes to the corner, 1 away along both axes.
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(60, 60));
}
