#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aIterC.h>

#include <gtest/gtest.h>

#include <cfloat>

using canvastest::Box;
using pintest::Block;
using pintest::PinOf;

namespace
{

const wxPoint2DDouble Far{DBL_MAX, DBL_MAX};

// What the object offers to a point at p with the mask and threshold.
std::pair<bool, wxPoint2DDouble> Snap(d2aCanvasObject* object, wxPoint2DDouble p, std::uint32_t mask,
                                      double threshold)
{
    d2aIterC ic;
    wxPoint2DDouble best = Far;
    const bool moved = object->RestrictToObject(ic, p, best, mask, threshold);
    return {moved, best};
}

} // namespace

TEST(Snap, SetPointIfCloserNeedsBothAxes)
{
    struct Case {
        wxPoint2DDouble candidate;
        wxPoint2DDouble best;
        double threshold;
        bool taken;
    };
    const Case cases[] = {
        {{1, 5}, Far, 4, false},                              // within in x only
        {{1, 2}, Far, 4, true},                               //
        {{2, 1}, {1, 2}, 3, false},                           // nearer in y, farther in x
        {{1, 1}, {1, 2}, 3, false},                           // equal in x is not nearer
        {{0.5, 1}, {1, 2}, 3, true}, {{4, 0}, Far, 4, false}, // the threshold itself is out
    };
    for (const Case& c : cases) {
        wxPoint2DDouble best = c.best;
        EXPECT_EQ(d2aCanvasObject::SetPointIfCloser({0, 0}, c.candidate, best, c.threshold), c.taken)
            << c.candidate.m_x << "," << c.candidate.m_y;
        EXPECT_EQ(best, c.taken ? c.candidate : c.best);
    }
}

TEST(Snap, PinsComeBeforePositionAndTheEarlierEqualOneWins)
{
    d2aSmrtPtr<Box> box = Block("box", 0, 0, {{"a", {1, 2}}, {"b", {2, 1}}});
    auto [moved, best] = Snap(box.Get(), {0, 0}, 0x400, 3);
    EXPECT_TRUE(moved);
    EXPECT_EQ(best, wxPoint2DDouble(1, 2));
    // The position (0, 0) lies on the point itself and beats both pins.
    std::tie(moved, best) = Snap(box.Get(), {0, 0}, 0x401, 3);
    EXPECT_EQ(best, wxPoint2DDouble(0, 0));
}

TEST(Snap, ConnectedPinsCountOnlyForAllPins)
{
    d2aSmrtPtr<Box> box = Block("box", 0, 0, {{"a", {1, 1}}});
    d2aSmrtPtr<Box> other = Block("other", 1, 1, {{"b", {0, 0}}});
    PinOf(box.Get(), "a")->ConnectTo(PinOf(other.Get(), "b"));
    EXPECT_FALSE(Snap(box.Get(), {0.5, 0.5}, 0x800, 3).first);
    EXPECT_TRUE(Snap(box.Get(), {0.5, 0.5}, 0x400, 3).first);
    box->SetDoConnect(false);
    EXPECT_FALSE(Snap(box.Get(), {0.5, 0.5}, 0x400, 3).first);
}

TEST(Snap, NoTargetWithoutSnapTo)
{
    d2aSmrtPtr<Box> box = Block("box", 0, 0, {{"a", {1, 1}}});
    box->SetSnapTo(false);
    for (std::uint32_t mask : {0x1u, 0x400u, 0x2000000u, 0xFFFFFFFFu})
        EXPECT_FALSE(Snap(box.Get(), {0.5, 0.5}, mask, 3).first) << mask;
}

TEST(Snap, BoxCornersAndMidpointsInOrder)
{
    struct Case {
        wxPoint2DDouble point;
        wxPoint2DDouble expected;
    };
    // A 10 x 10 box at (20, 30).
    const Case cases[] = {{{20.5, 30.5}, {20, 30}},
                          {{29.5, 40.2}, {30, 40}},
                          {{20.4, 35.3}, {20, 35}},
                          {{25.2, 29.9}, {25, 30}}};
    d2aSmrtPtr<Box> box = new Box("box", 20, 30);
    for (const Case& c : cases) {
        auto [moved, best] = Snap(box.Get(), c.point, 0x2000000, 1);
        EXPECT_TRUE(moved);
        EXPECT_EQ(best, c.expected);
    }
}

TEST(Snap, ZeroHeightBoxTakesTheChildren)
{
    d2aSmrtPtr<Box> line = new Box("line", 0, 0, 10, 0);
    line->Append(new Box("child", 0, 0, 10, 4));
    auto [moved, best] = Snap(line.Get(), {10.2, 3.9}, 0x2000000, 1);
    EXPECT_TRUE(moved);
    EXPECT_EQ(best, wxPoint2DDouble(10, 4));
}
