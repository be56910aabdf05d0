// A masked step with wires that moves the selected children by an offset,
// as the drag tools and the transform commands move objects; shared by the
// wire tests and the wire benchmark.
#pragma once

#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aCommandProcessor.h>

namespace wiretest
{

// Moves the selected children by (dx, dy) as one masked step with wires,
// as the drag tools and transform commands do.
class MoveWithWires : public d2aCommandMasked
{
public:
    MoveWithWires(d2aCanvasObject* parent, double dx, double dy)
        : d2aCommandMasked(parent, nullptr, d2aCanvasOFlags::Selected, d2aCanvasOFlags::Selected2, false,
                           true),
          m_dx(dx), m_dy(dy)
    {
    }
    bool Do() override
    {
        OpenGroup();
        d2aCommandMasked::Do();
        for (const d2aCanvasObjectPtr& object : d2aCanvasObjectList(GetRecordedObjects())) {
            const wxPoint2DDouble at = object->GetPosition();
            GetCommandProcessor()->Submit(new d2aCommand_SetCanvasProperty(
                object.Get(), d2aCanvasObject::PropIdPosition, at.m_x + m_dx, at.m_y + m_dy, -1, false));
        }
        CloseGroup();
        return true;
    }

private:
    double m_dx, m_dy;
};

} // namespace wiretest
