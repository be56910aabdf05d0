/*
 * Checks d2aManhattanRouter with plain numbers, without a drawing. Init sets the margin and the
 * swing-out distance, then Route builds the points between two directed pins, or SetPoints
 * supplies them and AvoidRect shifts segments off a rectangle. The finished points are copied into
 * pairs, so that a whole route is compared at once and printed when it differs.
 */
#include <derav2a/canvas/d2aManhattanRouter.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{

using RouterPoints = std::vector<std::pair<double, double>>;

// Copies the points out through GetCount and GetPoint, in route order from start to end.
RouterPoints RouterPointsOf(const d2aManhattanRouter& router)
{
    RouterPoints points;
    for (int i = 0; i < router.GetCount(); ++i)
        points.emplace_back(router.GetPoint(i).x, router.GetPoint(i).y);
    return points;
}

// The values must equal the codes DirectionOf returns and Route takes, since the tests pass them
// on as plain ints.
enum { MinusX = 0, PlusX = 1, MinusY = 2, PlusY = 3 };

} // namespace

TEST(ManhattanRouter, DirectionCodesOfAngles)
{
    // An angle between the axes goes to a near one: 30 gives PlusX, and 135, halfway between two
    // axes, gives PlusY. A negative angle wraps, so -90 matches 270.
    const std::pair<double, int> cases[] = {
        {0, PlusX}, {90, PlusY}, {180, MinusX}, {270, MinusY}, {-90, MinusY}, {30, PlusX}, {135, PlusY},
    };
    for (const auto& [angle, code] : cases)
        EXPECT_EQ(d2aManhattanRouter::DirectionOf(angle), code) << angle;
}

// The margin is the length of the stub leaving each pin. Facing pins at (0,0) and (100,50) with
// margin 20 give (20,0), then (20,50); the end stub at x 80 lies on the last segment and adds no
// point. Pins that point the same way and are 100 apart sideways swing out to y -400, the second
// value of Init, while 500 apart needs no swing.
TEST(ManhattanRouter, RoutesBetweenPinDirections)
{
    struct Case {
        const char* what;
        double margin;
        double xs, ys;
        int ds;
        double xe, ye;
        int de;
        RouterPoints expected;
    };
    const Case cases[] = {
        {"facing in line", 0, 0, 0, PlusX, 100, 0, MinusX, {{0, 0}, {100, 0}}},
        {"facing in line, margin", 20, 0, 0, PlusX, 100, 0, MinusX, {{0, 0}, {20, 0}, {100, 0}}},
        {"facing offset", 20, 0, 0, PlusX, 100, 50, MinusX, {{0, 0}, {20, 0}, {20, 50}, {100, 50}}},
        {"facing offset, no margin", 0, 0, 0, PlusX, 100, 50, MinusX, {{0, 0}, {0, 50}, {100, 50}}},
        {"same way, far apart sideways",
         20,
         0,
         0,
         PlusX,
         200,
         500,
         PlusX,
         {{0, 0}, {220, 0}, {220, 500}, {200, 500}}},
        {"same way, end behind, far apart",
         20,
         0,
         0,
         PlusX,
         -200,
         500,
         PlusX,
         {{0, 0}, {20, 0}, {20, 500}, {-200, 500}}},
        {"same way, near sideways: swing out 400",
         0,
         0,
         0,
         PlusX,
         200,
         100,
         PlusX,
         {{0, 0}, {0, -400}, {200, -400}, {200, 100}}},
        {"same way, near sideways, margin",
         20,
         0,
         0,
         PlusX,
         200,
         100,
         PlusX,
         {{0, 0}, {20, 0}, {20, -400}, {220, -400}, {220, 100}, {200, 100}}},
        {"end turned sideways", 0, 0, 0, PlusX, 100, 50, PlusY, {{0, 0}, {0, 50}, {100, 50}}},
        {"end behind, turned sideways",
         20,
         0,
         0,
         PlusX,
         -100,
         50,
         PlusY,
         {{0, 0}, {20, 0}, {20, 70}, {-100, 70}, {-100, 50}}},
        {"third point collinear: last point stays",
         20,
         0,
         0,
         PlusX,
         20,
         -50,
         MinusY,
         {{0, 0}, {20, 0}, {20, -50}}},
        {"start pointing up", 0, 0, 0, MinusY, 50, -100, PlusY, {{0, 0}, {50, 0}, {50, -100}}},
    };
    for (const Case& c : cases) {
        // A new router for each row, so no points of an earlier route can take part.
        d2aManhattanRouter router;
        router.Init(c.margin, 400.0);
        router.Route(c.xs, c.ys, c.ds, c.xe, c.ye, c.de);
        EXPECT_EQ(RouterPointsOf(router), c.expected) << c.what;
        // back() on an empty vector is undefined, so an empty route has to end the test here.
        ASSERT_GT(router.GetCount(), 0) << c.what;
        EXPECT_EQ(RouterPointsOf(router).back(), std::make_pair(c.xe, c.ye)) << c.what;
    }
}

// Only a segment with neighbours on both sides may move, since the first and last are tied to the
// pins; three points therefore stay as they are.
TEST(ManhattanRouter, AvoidRectPushesInteriorSegmentsOut)
{
    // The rectangle spans x 30 to 70 and y 40 to 60.
    struct Case {
        const char* what;
        std::initializer_list<d2aManhattanRouter::Point> route;
        double margin;
        RouterPoints expected;
    };
    // Traced with margin 20: the Z shape moves its segment from x 50 to 30 - 20 + 2 = 12, the U
    // shape to 70 + 20 - 3 = 87, and the horizontal one to y 40 - 20 + 2 = 22. With margin 0 the
    // low side gives 32.
    const Case cases[] = {
        {"three points stay", {{0, 0}, {50, 0}, {50, 100}}, 20, {{0, 0}, {50, 0}, {50, 100}}},
        {"Z shape goes to the low side",
         {{0, 0}, {50, 0}, {50, 100}, {100, 100}},
         20,
         {{0, 0}, {12, 0}, {12, 100}, {100, 100}}},
        {"U shape goes beyond the far side",
         {{0, 0}, {50, 0}, {50, 100}, {0, 100}},
         20,
         {{0, 0}, {87, 0}, {87, 100}, {0, 100}}},
        {"segment beside the rectangle stays",
         {{0, 0}, {90, 0}, {90, 100}, {100, 100}},
         20,
         {{0, 0}, {90, 0}, {90, 100}, {100, 100}}},
        {"end segments never move",
         {{0, 50}, {50, 50}, {50, 200}, {200, 200}},
         0,
         {{0, 50}, {32, 50}, {32, 200}, {200, 200}}},
        {"horizontal segment moves in y",
         {{0, 0}, {0, 50}, {100, 50}, {100, 100}},
         20,
         {{0, 0}, {0, 22}, {100, 22}, {100, 100}}},
    };
    for (const Case& c : cases) {
        d2aManhattanRouter router;
        router.Init(c.margin, 400.0);
        router.SetPoints(c.route);
        // The arguments are left, top, width and height, not two corners.
        router.AvoidRect(30, 40, 40, 20);
        EXPECT_EQ(RouterPointsOf(router), c.expected) << c.what;
    }
}
