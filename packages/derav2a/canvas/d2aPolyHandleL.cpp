#include <derav2a/canvas/d2aPolyHandleL.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPolyHandleL, d2aHandle);

d2aPolyHandleL::d2aPolyHandleL() : d2aHandle(nullptr, 0, 0, "dummy", 0, 0)
{
    if (const d2aHabitat* habitat = GetHabitat())
        m_width = m_height = habitat->GetHandleSize();
}

d2aPolyHandleL::d2aPolyHandleL(d2aCanvasObject* parent, d2aLineSegment* segment,
                               d2aLineSegment* originalSegment, const wxString& name)
    : d2aPolyHandleL(parent, segment, originalSegment, name, segment->m_x, segment->m_y)
{
}

d2aPolyHandleL::d2aPolyHandleL(d2aCanvasObject* parent, d2aLineSegment* segment,
                               d2aLineSegment* originalSegment, const wxString& name, double x, double y)
    : d2aHandle(parent, x, y, name, 0, 0), m_segment(segment), m_originalSegment(originalSegment)
{
}

d2aPolyHandleL::d2aPolyHandleL(const d2aPolyHandleL& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aHandle(other, options, refs), m_segment(other.m_segment), m_originalSegment(other.m_originalSegment),
      m_arcMid(other.m_arcMid)
{
}

d2aObject* d2aPolyHandleL::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPolyHandleL(*this, options, refs);
}

void d2aPolyHandleL::SetSegments(d2aLineSegment* segment, d2aLineSegment* originalSegment)
{
    m_segment = segment;
    m_originalSegment = originalSegment;
}

d2aPin* d2aPolyHandleL::GetPin() const
{
    return wxDynamicCast(m_pin.Get(), d2aPin);
}

void d2aPolyHandleL::SetPin(d2aPin* pin)
{
    m_pin = pin;
}
