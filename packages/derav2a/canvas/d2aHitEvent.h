// The request and result record of one hit search or one routed event: the
// point, the options, how the object was hit, the hits found on the way and
// the event being routed.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <bit>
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
        // With a hit of a line: met on its begin or end object.
        HowEndObject = 0x8,
    };

    d2aHitEvent(double worldX = 0, double worldY = 0, bool relative = false, std::uint32_t options = 0,
                wxEvent* event = nullptr)
        : x(worldX), y(worldY), worldX(worldX), worldY(worldY), relative(relative), options(options),
          event(event)
    {
    }

    // A shape's hit record goes into how: the kind as the stroke and fill
    // bits of the first word (the other bits of that word are kept), then
    // side, part, index and the distance's bits.
    void SetHitResult(const d2aHitResult& result)
    {
        how[0] = (how[0] & ~std::uint32_t(HowStroke | HowFill)) | std::uint32_t(result.m_hit & 3);
        how[1] = std::uint32_t(result.m_side);
        how[2] = std::uint32_t(result.m_place);
        how[3] = std::uint32_t(result.m_index);
        how[4] = std::bit_cast<std::uint32_t>(result.m_distance);
    }
    d2aHitResult GetHitResult() const
    {
        d2aHitResult result;
        result.m_hit = int(how[0] & (HowStroke | HowFill));
        result.m_side = int(how[1]);
        result.m_place = int(how[2]);
        result.m_index = int(how[3]);
        result.m_distance = std::bit_cast<float>(how[4]);
        return result;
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
