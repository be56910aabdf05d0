/*
 * Draws, hit-tests, saves and loads a small grip centred on its own origin, and turns mouse events
 * on it into handle events for the parent. Sizes pass through ShownSize first, so drawing, hit
 * testing and the extension set in DoUpdate share one fallback, and SizeInWorld tells each of them
 * whether a size is a world length or a count of pixels. OnMouseEvent follows a drag from press to
 * release and keeps its state in the static HandleDragging and LastDragPosition, which handles
 * share. It leaves the handle's own position alone and leaves the editing to the parent.
 */
#include <derav2a/canvas/d2aHandle.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/general/d2aValueUtils.h>

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <utility>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aHandle, d2aCanvasObject);

// Numbered at start-up, so these are not compile-time constants: compare them with ==, as DoRender
// does, since a switch cannot take them as labels.
const int d2aHandle::HandleNormal = d2aNewId();
const int d2aHandle::HandleHighlight = d2aNewId();

// The entries point to virtual methods, so an override in a derived class is reached through this
// table without an entry of its own.
wxBEGIN_EVENT_TABLE(d2aHandle, d2aCanvasObject) EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aHandle::OnMouseEvent)
    EVT_CANVAS_OBJECT_ENTER_EVENT(d2aHandle::OnEnter) EVT_CANVAS_OBJECT_LEAVE_EVENT(d2aHandle::OnLeave)
        wxEND_EVENT_TABLE()

            namespace
{

    // The leading whole number of a size attribute; a text without one gives 0.
    double WholeNumber(const wxString& text)
    {
        long value = 0;
        wxString digits;
        size_t i = 0;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            digits << text[i++];
        // At most ten characters are collected, the sign included: "-12px" gives -12, and
        // "12345678901" is cut to 1234567890.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits.size() < 10)
            digits << text[i++];
        // A lone sign fails here, as do ten digits beyond the range of a 32-bit long; both count
        // as 0.
        if (!digits.ToLong(&value))
            return 0;
        return double(value);
    }

    const wxCursor& HandleDragCursor()
    {
        // The standard cursor stands in until there is an art provider, so a drag has a cursor to
        // push either way.
        if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
            return d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_DRAGHANDLE);
        return *wxSTANDARD_CURSOR;
    }

} // namespace

d2aHandle::d2aHandle() : m_mode(HandleNormal)
{
    // Without a habitat the sizes stay 0, and ShownSize asks for the habitat again when the handle
    // is drawn or hit.
    if (const d2aHabitat* habitat = GetHabitat()) {
        m_width = m_height = habitat->GetHandleSize();
        if (d2aHandle* handle = const_cast<d2aHabitat*>(habitat)->GetHandle())
            m_radius = handle->GetRadius();
    }
}

// The end name is worked out from the member m_name, which is initialized first because it is
// declared first in the class. Moving m_name below m_endName there would read a string not yet
// constructed.
d2aHandle::d2aHandle(d2aCanvasObject* parent, double x, double y, const wxString& name, double width,
                     double height, double angle, double radius)
    : m_name(name), m_width(width), m_height(height), m_radius(radius), m_parent(parent),
      m_mode(HandleNormal), m_endName(EndNameOf(m_name))
{
    m_lworld.Rotate(angle);
    m_lworld.Translate(x, y);
    SetPrerenderaschild(false);
    SetEditingRender(true);
    SetPending(true);
}

// The copy points to the same parent as the original until SetParent is called on it. The end name
// and the number of the plain name can be copied as they are, because they depend on the name
// alone.
d2aHandle::d2aHandle(const d2aHandle& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_name(other.m_name), m_width(other.m_width),
      m_height(other.m_height), m_radius(other.m_radius), m_parent(other.m_parent.Get()), m_mode(other.m_mode),
      m_endName(other.m_endName), m_plainName(other.m_plainName)
{
}

d2aHandle::EndName d2aHandle::EndNameOf(const wxString& name)
{
    if (name == wxS("begin"))
        return EndName::Begin;
    return name == wxS("end") ? EndName::End : EndName::None;
}

void d2aHandle::SetHandleName(wxString name)
{
    m_name = std::move(name);
    m_endName = EndNameOf(m_name);
    // The number belongs to the old text; left in place, GetPlainName would go on returning the
    // former name.
    m_plainName = d2aXMLPlainTexts::Unknown;
}

d2aObject* d2aHandle::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aHandle(*this, options, refs);
}

void d2aHandle::SetMode(int mode)
{
    m_mode = mode;
    SetPending(true);
}

// ------------------------------------------------------------ geometry

double d2aHandle::ShownSize(double size) const
{
    // A handle made without a size (the edit handles are) is drawn and hit
    // at the habitat's: one of no size could be neither seen nor grabbed.
    if (size != 0)
        return size;
    // A size of 0 is still possible here, when there is no habitat to ask.
    const d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetHandleSize() : 0;
}

// Takes the origin through the context's transform to world units and from there through the
// drawer to device units. The result already includes the parents' transforms, so it must be drawn
// under an identity transform.
void d2aHandle::DevicePosition(d2aIterC& ic, double& px, double& py) const
{
    double x = 0, y = 0;
    ic.GetTransform().TransformPoint(0, 0, x, y);
    const d2aDrawer2D* drawer = ic.GetDrawer2D();
    px = drawer->WorldToDeviceX(x);
    py = drawer->WorldToDeviceY(y);
}

void d2aHandle::DeviceSizes(d2aIterC& ic, double width, double height, double radius, double& w, double& h,
                            double& r) const
{
    // Sizes in world units are the handle's own: a handle inside a scaled
    // parent is drawn scaled with it.
    if (SizeInWorld()) {
        // Scales are negative when an axis is mirrored, hence the absolute values. The radius
        // follows the y scale alone: with scales 2 and 3, a 10 by 10 handle of radius 1 becomes 20
        // by 30 with radius 3.
        const d2aAffineMatrix& userToDevice = ic.GetUserToDeviceTransform();
        const double sx = userToDevice.GetScaleX(), sy = userToDevice.GetScaleY();
        w = std::fabs(sx * width);
        h = std::fabs(sy * height);
        r = std::fabs(sy * radius);
        return;
    }
    const double e = ic.GetStrokeWorldExtend();
    w = width + e;
    h = height + e;
    r = radius;
}

bool d2aHandle::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    double x = 0, y = 0;
    ic.GetTransform().TransformPoint(0, 0, x, y);
    const double e = ic.GetStrokeWorldExtend();
    const double width = ShownSize(m_width), height = ShownSize(m_height);
    double w = width + e, h = height + e;
    if (!SizeInWorld()) {
        // A size in pixels is drawn at that size whatever the parents' scale,
        // so the box in world units is that size through the mapping alone:
        // through the user-to-device scale a handle in a parent scaled by 2
        // would be hit on half its drawn width, in one scaled by 0.1 far
        // around it.
        const d2aAffineMatrix& map = ic.GetMappingTransform();
        // Dividing turns pixels into world units: at 2 pixels per unit a width of 10 gives 5, plus
        // the stroke extension. A zero scale leaves just the extension instead of dividing by
        // zero.
        const double sx = map.GetValue(0, 0), sy = map.GetValue(1, 1);
        w = (sx != 0 ? std::fabs(width / sx) : 0) + e;
        h = (sy != 0 ? std::fabs(height / sy) : 0) + e;
    }
    // The box is centred on the origin and parallel to the world axes, so a rotation of the handle
    // does not turn the area that is hit.
    const d2aBoundingBox box(x - w / 2, y - h / 2, x + w / 2, y + h / 2);
    if (!box.PointInBox(hitEvent.worldX, hitEvent.worldY, 0))
        return false;
    // Inside the square: a filled hit, as the rectangle test counts it.
    hitEvent.how[0] |= d2aHitEvent::HowFill;
    return true;
}

d2aBoundingBox d2aHandle::DoGetUnTransformedBbox(int) const
{
    // A single point, because a size in pixels covers a different world area at each zoom and
    // cannot be given here.
    return d2aBoundingBox(0, 0, 0, 0);
}

bool d2aHandle::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    // A valid box ends the update early, and SetWidth and SetHeight only store their value. The
    // extension therefore follows a new size once the box has been invalidated.
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    m_bbox.MapBbox(m_lworld);
    // The drawn size reaches the box through the extension only.
    const double half = std::max(ShownSize(m_width), ShownSize(m_height)) / 2;
    // The larger side counts, so 8 by 12 gives an extension of 6 in all directions. The pixel
    // extension is held in 16 bits, and the limit keeps a huge size from overflowing the
    // conversion.
    if (SizeInWorld())
        m_worldExtend = float(half);
    else
        m_pixelExtend = std::uint16_t(std::min(half, 65535.0));
    return true;
}

// ------------------------------------------------------------ drawing

void d2aHandle::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const d2aHabitat* habitat = GetHabitat();
    // Suspended so that the fill and stroke chosen below take effect; each path must reach
    // ResumeFixedStyle at the end.
    drawer->SuspendFixedStyle();
    if (habitat && GetSelected()) {
        drawer->SetDrawerFill(habitat->GetSelectFill());
        drawer->SetDrawerStroke(habitat->GetSelectStroke());
    } else if (habitat) {
        d2aHandle* look = const_cast<d2aHabitat*>(habitat)->GetHandle();
        drawer->SetDrawerFill(look->GetFill());
        drawer->SetDrawerStroke(look->GetStroke());
    }
    double px = 0, py = 0, w = 0, h = 0, r = 0;
    DevicePosition(ic, px, py);
    DeviceSizes(ic, ShownSize(m_width), ShownSize(m_height), m_radius, w, h, r);
    // The position and sizes are in device units already; under the current transform they would
    // be transformed a second time.
    drawer->PushIdentityTransform();
    if (m_mode == HandleHighlight) {
        if (d2aStockFillTransparent)
            drawer->SetDrawerFill(*d2aStockFillTransparent);
        drawer->DrawLine(px - w / 2, py, px + w / 2, py);
        drawer->DrawLine(px, py + h / 2, px, py - h / 2);
    } else if (m_mode == HandleNormal) {
        drawer->DrawCenterRoundedRectangle(px, py, w, h, r, true);
    } else {
        // Any other mode gives a circle sized by the diagonal: 6 by 8 gives 10.
        drawer->DrawCircle(px, py, std::sqrt(w * w + h * h));
    }
    drawer->PopTransform();
    drawer->ResumeFixedStyle();
}

// ---------------------------------------------------------------- files

void d2aHandle::SaveSizes(d2aIOHandlerXmlSerOut& out) const
{
    out.WriteAttribute("width", m_width);
    out.WriteAttribute("height", m_height);
    // A radius of 0 is left out of the file, which matches the default of "0" that LoadSizes uses.
    if (m_radius != 0)
        out.WriteAttribute("radius", m_radius);
}

void d2aHandle::LoadSizes(d2aIOHandlerXmlSerIn& in)
{
    // Sizes are whole numbers in the file's readers: a written 7.9 reads 7.
    m_width = WholeNumber(in.RequireAttributeValue("width"));
    m_height = WholeNumber(in.RequireAttributeValue("height"));
    m_radius = WholeNumber(in.GetAttributeValue("radius", "0"));
    // Goes through SetHandleName so that the end name follows a loaded "begin" or "end". Without
    // the attribute the present name is kept.
    SetHandleName(in.GetAttributeValue("name", m_name));
}

void d2aHandle::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        SaveSizes(out);
}

void d2aHandle::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        LoadSizes(in);
}

// --------------------------------------------------------------- events

void d2aHandle::SendToParent(d2aCanvasObjectMouseEvent& event, wxEventType type)
{
    // The pointer is null once the parent has died, and the event is then dropped.
    d2aCanvasObject* parent = m_parent.Get();
    if (!parent)
        return;
    d2aHandleMouseEvent handleEvent(event.GetIterC(), this, event.GetX(), event.GetY(), event.GetMouseEvent(),
                                    type);
    parent->ProcessEvent(handleEvent);
}

void d2aHandle::OnEnter(d2aCanvasObjectMouseEvent& event)
{
    // The look changes before the parent is told, so its handler already sees the highlighted
    // mode.
    SetMode(HandleHighlight);
    SendToParent(event, d2aEVT_HANDLE_ENTER);
}

void d2aHandle::OnLeave(d2aCanvasObjectMouseEvent& event)
{
    SetMode(HandleNormal);
    SendToParent(event, d2aEVT_HANDLE_LEAVE);
}

void d2aHandle::OnMouseEvent(d2aCanvasObjectMouseEvent& event)
{
    d2aCanvasObject* parent = m_parent.Get();
    d2aIterC* ic = event.GetIterC();
    // Only the handles of an edit copy (or of no object) edit anything.
    if ((parent && !parent->GetEditingRender()) || !ic) {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    d2aDrawingPart* part = ic->GetDrawingPart();
    if (mouse.LeftDown()) {
        ic->SetCorridorPathToObject(this);
        // Stored before the event is sent, so the parent's handler can read the position of this
        // very step.
        LastDragPosition = wxPoint2DDouble(event.GetX(), event.GetY());
        SetMode(HandleHighlight);
        HandleDragging = true;
        if (part)
            part->PushCursor(HandleDragCursor());
        SendToParent(event, d2aEVT_HANDLE_MOUSE);
    } else if (mouse.Dragging()) {
        LastDragPosition = wxPoint2DDouble(event.GetX(), event.GetY());
        SendToParent(event, d2aEVT_HANDLE_MOUSE);
    } else if (mouse.Moving()) {
        // Motion without a button is reported too, but leaves LastDragPosition as it was.
        SendToParent(event, d2aEVT_HANDLE_MOUSE);
    } else if (mouse.LeftUp() && part && part->GetCaptureObject() == this) {
        // A release counts only while this handle holds the capture; others are skipped below.
        // HandleDragging is tested before it is cleared, so the cursor pushed at the press is
        // popped once, and the parent gets the last event with the drag already over.
        // LastDragPosition keeps the point of the last press or drag.
        SetMode(HandleNormal);
        ic->SetCorridorPath();
        if (HandleDragging)
            part->PopCursor();
        HandleDragging = false;
        SendToParent(event, d2aEVT_HANDLE_MOUSE);
    } else {
        event.Skip();
    }
}
