// A drawing part whose drawer notes the clips pushed and popped, in order,
// between the shapes it draws.
#pragma once

#include "PassTestObjects.h"

#include <string>

namespace cliptest
{

class ClipRecorder : public pelkotest::RecordingDrawer
{
public:
    using RecordingDrawer::RecordingDrawer;

    void ExtendAndPushClippingRegion(const d2aVertexList* list, bool spline, wxPolygonFillMode fillStyle,
                                     wxRegionOp operation) override
    {
        events += "push(" + std::to_string(list ? list->size() : 0) + (spline ? " spline" : "") + " rule " +
                  std::to_string(int(fillStyle)) + " op " + std::to_string(int(operation)) + ") ";
        // The world point of the first vertex, through the drawer's matrix.
        if (list && !list->empty())
            GetUserToWorld().TransformPoint(list->front()->GetPoint(), firstPushed);
    }
    void PopClippingRegion() override { events += "pop "; }
    void DeviceDrawPolygon(int n, bool spline, int fillStyle) override
    {
        events += "polygon(" + std::to_string(n) + ") ";
        RecordingDrawer::DeviceDrawPolygon(n, spline, fillStyle);
    }

    std::string events;
    wxPoint2DDouble firstPushed;
};

inline d2aSmrtPtr<d2aDrawingPart> ClipPart()
{
    auto* drawer = new ClipRecorder(200, 100);
    drawer->SetMappingUpp(0, 0, 1, 1);
    drawer->DestroyClippingRegion();
    return new d2aDrawingPart(200, 100, drawer);
}

inline ClipRecorder& Clips(d2aDrawingPart* part)
{
    return *static_cast<ClipRecorder*>(part->GetDrawer2D());
}

// Renders the object as the top of a pass and gives the drawer's events.
inline std::string RenderEvents(d2aDrawingPart* part, d2aCanvasObject* top)
{
    Clips(part).events.clear();
    passtest::trace.clear();
    d2aIterC ic(part);
    passtest::RenderTop(ic, top);
    return Clips(part).events;
}

} // namespace cliptest
