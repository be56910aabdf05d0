// The request and result record of one hit search or one routed event: the
// point, the options, how the object was hit, the hits found on the way and
// the event being routed.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <cstdint>
#include <vector>

class wxEvent;

// One object hit on the way, in the order the hits were found.
struct d2aNestedHit {
    d2aCanvasObjectPtr object;
    int level = 0;
    d2aHitHow how{};
    int count = 0;
};

class d2aHitEvent
{
public:
    // Option bits.
    enum : std::uint32_t {
        // Children per layer even without ChildrenOnSameLayer.
        ChildrenPerLayer = 0x1,
        // Only the children: the object's own shape and property objects
        // are not tested.
        ChildrenOnly = 0x2,
        SkipSelected = 0x4,
        // All candidates are tested; the last one found is kept.
        ContinueAfterHit = 0x8,
    };
    // Bits of the first word of how.
    enum : std::uint32_t {
        HowStroke = 0x1,
        HowFill = 0x2,
        HowDeeper = 0x4,
    };

    d2aHitEvent(double worldX = 0, double worldY = 0, bool relative = false, std::uint32_t options = 0,
                wxEvent* event = nullptr)
        : x(worldX), y(worldY), worldX(worldX), worldY(worldY), relative(relative), options(options),
          event(event)
    {
    }

    // The point in the coordinates of the level being tested.
    double x;
    double y;
    double worldX;
    double worldY;
    // The first object tested takes the point as relative to itself.
    bool relative;
    std::uint32_t options;
    d2aHitHow how{};
    std::vector<d2aNestedHit> nestedHits;
    bool recordNested = false;
    // The event being routed; null for a plain hit search.
    wxEvent* event;
    bool processed = false;
    bool isHit = false;
};
