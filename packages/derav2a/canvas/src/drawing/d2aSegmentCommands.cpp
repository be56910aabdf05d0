#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>

#include <derav2a/canvas/d2aShape.h>
#include <derav2a/general/d2aPropertyCommand.h>

#include <utility>

namespace
{

d2aPolygonL* SegmentCommandsAsPolygon(d2aCanvasObject* object)
{
    auto* polygon = wxDynamicCast(object, d2aPolygonL);
    wxASSERT_MSG(polygon || !object, "wxStaticCast() used incorrectly");
    return polygon;
}

// The vertex at index, null (reported) when there is none.
d2aLineSegment* VertexAt(d2aPolygonL* polygon, int index)
{
    d2aVertexList::iterator position;
    return polygon && polygon->GetSegmentAt(position, index) ? position->Get() : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// d2aSegmentCommand
// ---------------------------------------------------------------------------

d2aSegmentCommand::d2aSegmentCommand(const d2aCommandId& id, d2aCanvasObject* object)
    : d2aCommand(true, id, NoCommandTypeId), m_object(object)
{
}

d2aPolygonL* d2aSegmentCommand::Polygon() const
{
    return wxDynamicCast(m_object.Get(), d2aPolygonL);
}

bool d2aSegmentCommand::Changed() const
{
    m_object->SetPending(true);
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_AddPoint
// ---------------------------------------------------------------------------

d2aCommand_AddPoint::d2aCommand_AddPoint(d2aCanvasObject* object, double x, double y, int index,
                                         bool afterInversion)
    : d2aSegmentCommand(d2aCommandId_AddPoint, object), m_x(x), m_y(y), m_afterInversion(afterInversion)
{
    d2aPolygonL* polygon = SegmentCommandsAsPolygon(object);
    const int count = polygon ? static_cast<int>(polygon->GetSegments()->size()) : 0;
    if (index == -1 || index == count)
        return;
    m_position = VertexAt(polygon, index);
    // A vertex that is not there would add the point somewhere else.
    m_valid = m_position || !polygon;
}

d2aCommand_AddPoint::d2aCommand_AddPoint(const Args& args)
    : d2aSegmentCommand(d2aCommandId_AddPoint, args.object.Get()), m_x(args.x), m_y(args.y),
      m_position(args.segment), m_afterInversion(args.afterInversion)
{
    SegmentCommandsAsPolygon(args.object.Get());
}

bool d2aCommand_AddPoint::Do()
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon)
        return true;
    if (!m_valid)
        return false;
    d2aLineSegment* added = polygon->AddPoint(m_x, m_y, m_position.Get(), m_afterInversion);
    if (!added)
        return false;
    m_added = added;
    return Changed();
}

bool d2aCommand_AddPoint::Undo()
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon || !m_added)
        return true;
    double x = 0, y = 0;
    polygon->RemoveSegment(x, y, m_added.Get(), m_afterInversion);
    return Changed();
}

bool d2aCommand_AddPoint::Redo()
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon || !m_added)
        return true;
    const int index = m_position ? polygon->GetIndexSegment(m_position.Get())
                                 : static_cast<int>(polygon->GetSegments()->size());
    wxCHECK_MSG(index >= 0, false, "the vertex to insert before is not part of the polygon");
    polygon->InsertSegment(index, m_added.Get());
    return Changed();
}

// ---------------------------------------------------------------------------
// d2aCommand_RemoveSegment
// ---------------------------------------------------------------------------

d2aCommand_RemoveSegment::d2aCommand_RemoveSegment(d2aCanvasObject* object, int index)
    : d2aSegmentCommand(d2aCommandId_RemoveSegment, object), m_index(index),
      m_segment(VertexAt(SegmentCommandsAsPolygon(object), index))
{
}

d2aCommand_RemoveSegment::d2aCommand_RemoveSegment(const Args& args)
    : d2aSegmentCommand(d2aCommandId_RemoveSegment, args.object.Get()), m_segment(args.segment)
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon) {
        m_index = 0;
        return;
    }
    // Without a vertex the last one is meant: taken now, so that undo has
    // a vertex to put back.
    if (!m_segment)
        m_segment = polygon->GetSegments()->empty() ? nullptr : polygon->GetSegments()->back();
    m_index = m_segment ? polygon->GetIndexSegment(m_segment.Get()) : -1;
}

bool d2aCommand_RemoveSegment::Do()
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon)
        return true;
    // Other commands may have moved the vertex since: its place now is
    // where undo puts it back.
    m_index = m_segment ? polygon->GetIndexSegment(m_segment.Get()) : -1;
    wxCHECK_MSG(m_index >= 0, false, "the vertex to remove is not part of the polygon");
    double x = 0, y = 0;
    polygon->RemoveSegment(x, y, m_segment.Get(), false);
    return Changed();
}

bool d2aCommand_RemoveSegment::Undo()
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon)
        return true;
    if (!m_segment || !polygon->InsertSegment(m_index, m_segment.Get()))
        return false;
    return Changed();
}

// ---------------------------------------------------------------------------
// d2aSegmentExchangeCommand and the moving commands
// ---------------------------------------------------------------------------

d2aSegmentExchangeCommand::d2aSegmentExchangeCommand(const d2aCommandId& id, const d2aSegmentArgs& args)
    : d2aSegmentCommand(id, args.object.Get()), m_segment(args.segment),
      m_afterInversion(args.afterInversion), m_x(args.x), m_y(args.y)
{
}

bool d2aSegmentExchangeCommand::Do()
{
    d2aPolygonL* polygon = Polygon();
    if (!polygon)
        return true;
    wxCHECK_MSG(m_segment && polygon->GetIndexSegment(m_segment.Get()) >= 0, false,
                "the vertex to move is not part of the polygon");
    double x = m_x, y = m_y;
    if (!Exchange(*polygon, x, y))
        return true;
    m_x = x;
    m_y = y;
    return Changed();
}

d2aCommand_MoveSegment::d2aCommand_MoveSegment(const Args& args)
    : d2aSegmentExchangeCommand(d2aCommandId_MoveSegment, args)
{
}

bool d2aCommand_MoveSegment::Exchange(d2aPolygonL& polygon, double& x, double& y)
{
    double oldX = 0, oldY = 0;
    polygon.GetPosXYSegment(m_segment.Get(), oldX, oldY, m_afterInversion);
    polygon.SetPosXYSegment(m_segment.Get(), x, y, m_afterInversion);
    x = oldX;
    y = oldY;
    return true;
}

d2aCommand_MoveMidSegment::d2aCommand_MoveMidSegment(const Args& args)
    : d2aSegmentExchangeCommand(d2aCommandId_MoveMidSegment, args)
{
}

bool d2aCommand_MoveMidSegment::Exchange(d2aPolygonL& polygon, double& x, double& y)
{
    double oldX = 0, oldY = 0;
    // A straight vertex is reported there and has no middle to move.
    polygon.GetPosXYMidSegment(m_segment.Get(), oldX, oldY, m_afterInversion);
    if (!m_segment->GetArc())
        return false;
    polygon.SetPosXYMidSegment(m_segment.Get(), x, y, m_afterInversion);
    x = oldX;
    y = oldY;
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_SetSegments
// ---------------------------------------------------------------------------

d2aCommand_SetSegments::d2aCommand_SetSegments(d2aCanvasObject* object, d2aVertexList* segments,
                                               bool afterInversion)
    : d2aSegmentCommand(d2aCommandId_SetSegments, object), m_segments(segments)
{
    if (afterInversion && object && segments && !object->GetTransformMatrix().IsIdentityFlagged()) {
        d2aAffineMatrix inverse = object->GetTransformMatrix();
        inverse.Invert();
        segments->Transform(inverse);
    }
}

bool d2aCommand_SetSegments::Exchange()
{
    d2aPolygonL* polygon = Polygon();
    wxCHECK_MSG(polygon, false, "0");
    d2aSmrtPtr<d2aVertexList> previous = polygon->GetSegments();
    polygon->SetSegments(m_segments.Get());
    m_segments = std::move(previous);
    return true;
}

void d2aCommand_SetSegments::AddPinPosition(d2aCanvasObject* pin, const wxPoint2DDouble& position)
{
    m_pinPositions.push_back(
        {pin, new d2aPoint2DProperty(d2aCanvasObject::PropIdPosition, position, -1, false)});
}

bool d2aCommand_SetSegments::Do()
{
    if (!Exchange())
        return true;
    for (PinPosition& entry : m_pinPositions)
        d2aCommand_SetProperty::Swap(entry.pin.Get(), d2aCanvasObject::PropIdPosition, entry.value);
    return Changed();
}

bool d2aCommand_SetSegments::Undo()
{
    for (auto it = m_pinPositions.rbegin(); it != m_pinPositions.rend(); ++it)
        d2aCommand_SetProperty::Swap(it->pin.Get(), d2aCanvasObject::PropIdPosition, it->value);
    if (!Exchange())
        return true;
    return Changed();
}
