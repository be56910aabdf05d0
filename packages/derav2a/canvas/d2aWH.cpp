#include <derav2a/canvas/d2aWH.h>

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_ABSTRACT_CLASS(d2aWH, d2aCanvasObject);
// clang-format off
wxIMPLEMENT_ABSTRACT_CLASS(d2aWHCenter, d2aWH);
wxBEGIN_EVENT_TABLE(d2aWH, d2aCanvasObject)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aWH::OnHandleEvent)
    EVT_CANVASOBJECT_RESIZE_EVENT(d2aWH::OnResizeEvent)
wxEND_EVENT_TABLE()
    // clang-format on
    D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aWH, d2aCanvasObject)
        D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aWHCenter, d2aWH)

            d2aPropertyIdDouble* d2aWH::PropIdWidth = nullptr;
d2aPropertyIdDouble* d2aWH::PropIdHeight = nullptr;
d2aPropertyIdDouble* d2aWHCenter::PropIdWidth = nullptr;
d2aPropertyIdDouble* d2aWHCenter::PropIdHeight = nullptr;

// Through the setters, so that an undoable change of a size also redraws.
bool d2aWH::RegisterIds()
{
    PropIdWidth = new d2aPropertyIdDouble("Width", 0, &d2aWH::GetWidth, &d2aWH::SetWidth);
    PropIdHeight = new d2aPropertyIdDouble("Height", 0, &d2aWH::GetHeight, &d2aWH::SetHeight);
    AddPropertyId(PropIdWidth);
    AddPropertyId(PropIdHeight);
    return true;
}

bool d2aWHCenter::RegisterIds()
{
    PropIdWidth = new d2aPropertyIdDouble("Width", 0, &d2aWH::GetWidth, &d2aWH::SetWidth);
    PropIdHeight = new d2aPropertyIdDouble("Height", 0, &d2aWH::GetHeight, &d2aWH::SetHeight);
    AddPropertyId(PropIdWidth);
    AddPropertyId(PropIdHeight);
    return true;
}

const bool d2aWH::sm_idsRegistered = d2aWH::RegisterIds();
const bool d2aWHCenter::sm_idsRegistered = d2aWHCenter::RegisterIds();

d2aWH::d2aWH(double x, double y, double width, double height)
    : d2aCanvasObject(x, y), m_width(width), m_height(height)
{
}

d2aWH::d2aWH(const d2aWH& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height)
{
}

void d2aWH::SetWidth(double width)
{
    m_width = width;
    SetPending(true);
}

void d2aWH::OnResizeEvent(d2aCanvasObjectEvent& event)
{
    // The box's minimum corner and width; its height is taken negated.
    const d2aBoundingBox& box = event.GetBbox();
    SetPosXY(box.GetMinX(), box.GetMinY());
    SetWidth(box.GetWidth());
    SetHeight(-box.GetHeight());
}

void d2aWH::SetHeight(double height)
{
    m_height = height;
    SetPending(true);
}

void d2aWH::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    d2aShape::WriteLength(out, "width", m_width);
    d2aShape::WriteLength(out, "height", m_height);
}

void d2aWH::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_width = d2aShape::RequireLength(in, "width");
    m_height = d2aShape::RequireLength(in, "height");
}

d2aBoundingBox d2aWH::DoGetUnTransformedBbox(int) const
{
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(m_width, m_height);
    return box;
}

double d2aWH::HitMargin(const d2aIterC& ic)
{
    return ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
}

bool d2aWH::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aHitResult result =
        HitTestRectangle(hitEvent.x, hitEvent.y, 0, 0, m_width, m_height, HitMargin(ic));
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

d2aCanvasObjectList* d2aWH::GetAsCanvasVpaths(bool transform) const
{
    auto* segments = new d2aVpath();
    segments->MoveTo(0, 0);
    segments->LineTo(0, m_height);
    segments->LineTo(m_width, m_height);
    segments->LineTo(m_width, 0);
    segments->Close();
    return d2aShape::OutlineList(*this, segments, transform);
}

d2aVertexList* d2aWH::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}

// ---------------------------------------------------------------- editing

bool d2aWH::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    return d2aShape::StartBoxEdit(*this, editmode, editstyle);
}

void d2aWH::OnHandleEvent(d2aHandleMouseEvent& event)
{
    d2aHandle* handle = d2aShape::OwnModeHandle(*this, event);
    if (!handle || !d2aShape::FollowsDrag(event, [this] {
            // Only a width/height shape takes the matrix of its copy.
            if (wxDynamicCast(GetOriginal(), d2aWH))
                SubmitTransformToOriginal(
                    "setproperty __M_Transform { matrix ( %s %s %s %s %s %s ) } transform");
        }))
        return;
    const wxPoint2DDouble local = d2aShape::RestrictedLocal(*this, event, 0xFE3FFFFF);
    const double lx = local.m_x, ly = local.m_y;
    const d2aBoundingBox box = GetUnTransformedBbox(1);
    const d2aAffineMatrix before = m_lworld;
    const wxString& name = handle->GetName();
    // The rotation turns the matrix within the copy's parent: the pointer there.
    wxPoint2DDouble inParent;
    m_lworld.TransformPoint(lx, ly, inParent.m_x, inParent.m_y);
    if (name == "rotate")
        RotateByHandle(inParent.m_x, inParent.m_y, box);
    else if (name == "skewx" || name == "skewy")
        SkewByHandle(name == "skewx", lx, ly, box);
    else if (!ScaleByHandle(name, lx, ly, box, false))
        event.Skip();
    // A side without extent, or a skew through a right angle, would leave
    // the copy flat: it stays as it was.
    const double det = m_lworld.GetDeterminant();
    if (!std::isfinite(det) || det == 0)
        SetTransformMatrix(before);
    SetPending(true);
}
