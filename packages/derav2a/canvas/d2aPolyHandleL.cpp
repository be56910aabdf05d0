/*
 * Creates, copies and rebinds the handles that tie a vertex of an edit copy to the same vertex of
 * the edited polygon. Each handle holds one pointer to either vertex, and SetSegments replaces
 * both together so that a drag does not pair vertices of different edges. Six unsaved properties,
 * registered at static initialisation, hold the start of an edge drag.
 */
#include <derav2a/canvas/d2aPolyHandleL.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>

#include <iterator>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPolyHandleL, d2aHandle);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aPolyHandleL, d2aHandle)

d2aPropertyIdDouble* d2aPolyHandleL::PropIdTmpXIH = nullptr;
d2aPropertyIdDouble* d2aPolyHandleL::PropIdTmpYIH = nullptr;
d2aPropertyIdDouble* d2aPolyHandleL::PropIdTmpXIV1 = nullptr;
d2aPropertyIdDouble* d2aPolyHandleL::PropIdTmpYIV1 = nullptr;
d2aPropertyIdDouble* d2aPolyHandleL::PropIdTmpXIV2 = nullptr;
d2aPropertyIdDouble* d2aPolyHandleL::PropIdTmpYIV2 = nullptr;

bool d2aPolyHandleL::RegisterIds()
{
    d2aPropertyIdDouble** ids[] = {&PropIdTmpXIH,  &PropIdTmpYIH,  &PropIdTmpXIV1,
                                   &PropIdTmpYIV1, &PropIdTmpXIV2, &PropIdTmpYIV2};
    const char* names[] = {"tmpXIH", "tmpYIH", "tmpXIV1", "tmpYIV1", "tmpXIV2", "tmpYIV2"};
    // Both arrays are read by the same index, so a new id needs its name at the same position.
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        *ids[i] = new d2aPropertyIdDouble(names[i], d2aPropertyId::NotSaved, 0.0);
        AddPropertyId(*ids[i]);
    }
    return true;
}

// The flag exists to run RegisterIds once; until then the six id pointers are null.
const bool d2aPolyHandleL::sm_idsRegistered = d2aPolyHandleL::RegisterIds();

d2aPolyHandleL::d2aPolyHandleL() : d2aHandle(nullptr, 0, 0, "dummy", 0, 0)
{
    if (const d2aHabitat* habitat = GetHabitat())
        m_width = m_height = habitat->GetHandleSize();
}

// Reads the vertex's position at once, so segment must not be null here.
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

// The copy points at the same two vertices as its source until SetSegments binds it to others.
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
    // Gives null both for an empty pointer and for an object that is no d2aPin.
    return wxDynamicCast(m_pin.Get(), d2aPin);
}

void d2aPolyHandleL::SetPin(d2aPin* pin)
{
    m_pin = pin;
}
