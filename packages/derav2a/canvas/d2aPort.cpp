/*
 * Implements a named arrow-shaped object that carries a pin at its tip, the local origin. One set
 * of proportions, shared by all ports and multiplied by the habitat's grid distance, gives the
 * outline for drawing and hit testing as well as the box, so these must change together. The port
 * keeps a pin class of its own besides that of its child pin, and saves it by name. Editing is a
 * modal dialog that submits a rename command for the original port.
 */
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <derav2a/canvas/d2aCameleonCommands.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/intl.h>
#include <wx/textdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPort, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aPort, d2aCanvasObject)

d2aPropertyIdCanvasObject* d2aPort::PropIdWasConnectedTo = nullptr;

// Creates the id before adding it to the class's properties. Until this has run
// PropIdWasConnectedTo is null, and the two accessors below dereference it without a test.
bool d2aPort::RegisterIds()
{
    // A link to a pin of the drawing around the port, never written.
    PropIdWasConnectedTo = new d2aPropertyIdCanvasObject("wasConnectedTo", d2aPropertyId::NotSaved,
                                                         d2aSmrtPtr<d2aCanvasObject>());
    AddPropertyId(PropIdWasConnectedTo);
    return true;
}

// Initialising this constant is what calls RegisterIds, once, during static initialisation.
const bool d2aPort::sm_idsRegistered = d2aPort::RegisterIds();

d2aCanvasObject* d2aPort::GetWasConnectedTo() const
{
    // The cast is needed because the property is read through a non-const object.
    return PropIdWasConnectedTo->GetPropertyValue(const_cast<d2aPort*>(this)).Get();
}

void d2aPort::SetWasConnectedTo(d2aCanvasObject* pin)
{
    // Null removes the property instead of storing an empty link.
    if (pin)
        PropIdWasConnectedTo->SetValue(this, d2aSmrtPtr<d2aCanvasObject>(pin));
    else
        RemoveProperty(PropIdWasConnectedTo, true);
}

namespace
{

// Proportions in grid units along x: a is where the sides begin, b the notch in the tail, c the
// tail's far corners. h is the full height.
struct PortShape {
    double a = 1, b = 2, c = 3, h = 2;
};

// One instance serves all ports, so SetPortShape changes the existing ones too.
PortShape& ShapeValues()
{
    static PortShape shape;
    return shape;
}

wxString IdName(const d2aObject& object)
{
    return d2aIdText(object.GetUniqueId());
}

d2aPinClass* PortStandardClass()
{
    return d2aPinClass::Standard ? d2aPinClass::Standard : d2aPinClass::GetClassByName("standard");
}

} // namespace

void d2aPort::SetPortShape(double a, double b, double c, double h)
{
    ShapeValues() = PortShape{a, b, c, h};
}

// A port made this way has no pin yet, and GetPin returns null until one is added as a child.
d2aPort::d2aPort() : m_name(IdName(*this)), m_pinClass(PortStandardClass()) {}

// pinClass is for the child pin and portPinClass for the port itself; either falls back to the
// standard class when null. The parent is remembered here, but the port is not added to its
// children.
d2aPort::d2aPort(d2aCanvasObject* parent, double x, double y, const wxString& name, d2aPinClass* pinClass,
                 d2aPinClass* portPinClass)
    : m_name(name.empty() ? IdName(*this) : name),
      m_pinClass(portPinClass ? portPinClass : PortStandardClass()), m_parent(parent)
{
    SetPosXY(x, y);
    Append(new d2aPin(this, "1", pinClass ? pinClass : PortStandardClass(), 0, 0));
}

// Option bit 8 keeps the source's name. Without it the copy is named after its own id, so the two
// stay distinguishable.
d2aPort::d2aPort(const d2aPort& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_name((options & 8) ? other.m_name : IdName(*this)),
      m_pinClass(other.m_pinClass), m_parent(other.m_parent)
{
    if (!refs)
        return;
    // References to the source made in the same copy find the copy.
    wxASSERT_MSG(other.GetUniqueId() != 0, "id != 0");
    if (other.GetUniqueId() != 0)
        refs->SetObject(other.GetUniqueId(), this);
}

d2aObject* d2aPort::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPort(*this, options, refs);
}

void d2aPort::SetPinClass(d2aPinClass* pinClass)
{
    // A null class is refused and the old one kept, because DoSave dereferences m_pinClass.
    wxCHECK_RET(pinClass, "pinClass may not be NULL");
    m_pinClass = pinClass;
}

d2aPin* d2aPort::GetPin() const
{
    if (GetChildObjectList() == wxNullCanvasObjectList)
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin))
            return pin;
    return nullptr;
}

double d2aPort::GridUnit() const
{
    const d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetCameleonGridDistance() : 1;
}

// The outline runs from the tip along one side, into the notch and back along the other. With the
// default proportions and a grid unit of 10 it is (0, 0), (10, 10), (30, 10), (20, 0), (30, -10),
// (10, -10).
d2aVertexArray d2aPort::Shape() const
{
    const PortShape& s = ShapeValues();
    const double u = GridUnit();
    d2aVertexArray points;
    points.AddPoint(0, 0);
    points.AddPoint(s.a * u, s.h * u / 2);
    points.AddPoint(s.c * u, s.h * u / 2);
    points.AddPoint(s.b * u, 0);
    points.AddPoint(s.c * u, -s.h * u / 2);
    points.AddPoint(s.a * u, -s.h * u / 2);
    return points;
}

d2aBoundingBox d2aPort::DoGetUnTransformedBbox(int) const
{
    // Computed from the proportions directly, not from the points of Shape. It encloses the
    // outline as long as a and b lie between 0 and c and h is not negative; the defaults with a
    // unit of 10 give (0, -10) to (30, 10).
    const PortShape& s = ShapeValues();
    const double u = GridUnit();
    return d2aBoundingBox(0, -s.h * u / 2, s.c * u, s.h * u / 2);
}

bool d2aPort::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const double margin = ic.GetTransformedHitMargin() + ic.GetStrokeWorldExtend();
    const d2aHitResult result = Shape().HitTestPolygon(wxPoint2DDouble(hitEvent.x, hitEvent.y), margin);
    // The result is stored for a miss as well, replacing what the event held.
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void d2aPort::DoRender(d2aIterC& ic, int)
{
    // RenderPorts hides the drawing alone; box and hit test do not look at it.
    if (!RenderPorts)
        return;
    const d2aVertexArray shape = Shape();
    ic.GetDrawer2D()->DrawPolygon(&shape, false, wxWINDING_RULE);
}

void d2aPort::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("pinclass", m_pinClass->GetName());
}

void d2aPort::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        LoadPortAttributes(in);
}

void d2aPort::LoadPortAttributes(d2aIOHandlerXmlSerIn& in)
{
    // The name is read first because the error report below quotes it; a port stored without one
    // is named after its id.
    m_name = in.GetAttributeValue("name", IdName(*this));
    const wxString className = in.GetAttributeValue("pinclass", wxEmptyString);
    if (d2aPinClass* pinClass = d2aPinClass::GetClassByName(className)) {
        m_pinClass = pinClass;
        return;
    }
    // An unknown class does not stop the load: the port goes on with the standard class and the
    // replacement is reported.
    m_pinClass = PortStandardClass();
    TheGeneralGlobal->ReportErrorF(
        d2aError_NoPinClass, _("d2aPin with name %s \n Pin class %s not found (replaced with Standard)"),
        m_name, className);
}

bool d2aPort::DoStartEdit(std::uint16_t, std::uint16_t)
{
    if (!GetEditable())
        return false;
    // An edit copy passes selection and renaming on to its original; a port that has no original
    // is edited itself.
    auto* original = wxDynamicCast(GetOriginal(), d2aPort);
    wxASSERT_MSG(original || !GetOriginal(), "wxStaticCast() used incorrectly");
    if (!original)
        original = this;
    if (original->GetSelectable())
        original->SetSelected(true);
    wxTextEntryDialog dialog(d2aDialogParent(), _("give name for the port:"), _("Port Naming"),
                             original->GetName());
    dialog.Centre();
    // Cancel or an empty text leaves the name alone. The rename goes through the drawing's command
    // processor; without a drawing or processor the text entered is dropped.
    if (dialog.ShowModal() == wxID_OK && !dialog.GetValue().empty())
        if (d2aDrawing* drawing = original->GetRoot(); drawing && drawing->GetCanvasCommandProcessor())
            drawing->GetCanvasCommandProcessor()->Submit(new d2aCommand_Port(original, dialog.GetValue()));
    // Editing ends here whatever the answer was, since the dialog is the entire edit.
    original->SetEditing(false);
    return true;
}
