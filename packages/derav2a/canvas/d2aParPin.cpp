/*
 * Ties a pin to one port. A constructor or SetPort sets the binding directly, while loading, and a
 * copy that drops its binding, only register the port's id and leave the binding to LinkReference.
 * Saving writes that id beside the pin's own attributes.
 */
#include <derav2a/canvas/d2aParPin.h>

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aParPin, d2aPin);

namespace
{

// The members option without the one that copies ports along.
bool DropsBinding(d2aCloneOptions options)
{
    // True for options 1, false for 0x81 and for 0.
    return (options & 1) && !(options & 0x80);
}

double PortPinAngle(const d2aPort* port)
{
    const d2aPin* pin = port ? port->GetPin() : nullptr;
    return pin ? (port->GetTransformMatrix() * pin->GetTransformMatrix()).GetRotation() : 0;
}

} // namespace

d2aParPin::d2aParPin()
{
    SetVisible(true);
}

d2aParPin::d2aParPin(d2aPinClass* pinClass, double width, double height)
    : d2aPin(nullptr, "unDefined", pinClass, 0, 0, 0, width, height, 0)
{
    SetVisible(true);
}

d2aParPin::d2aParPin(d2aCanvasObject* parent, d2aPort* port, d2aPinClass* pinClass)
    : d2aPin(parent, port ? port->GetName() : wxString(), pinClass, 0, 0, PortPinAngle(port)), m_port(port)
{
    if (port)
        SetPosXY(port->GetTransformMatrix().GetValue(2, 0), port->GetTransformMatrix().GetValue(2, 1));
    // The class's parameter-pin template replaces the sizes the pin constructor filled in; without
    // a class they become 0.
    const d2aPin* look = pinClass ? pinClass->GetParPin() : nullptr;
    m_width = look ? look->GetWidth() : 0;
    m_height = look ? look->GetHeight() : 0;
    m_radius = look ? look->GetRadius() : 0;
    SetVisible(true);
    SetPending(true);
}

d2aParPin::d2aParPin(const d2aParPin& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aPin(other, options, refs), m_port(other.m_port)
{
    if (!DropsBinding(options) || !m_port)
        return;
    const d2aPort* port = m_port.Get();
    // Cleared first because LinkReference refuses a port when one is already bound. The other pin
    // still holds the port, so its id can be read below; without a map the copy stays unbound.
    m_port = nullptr;
    if (!refs)
        return;
    wxASSERT_MSG(port->GetUniqueId() != 0, "id != 0");
    if (port->GetUniqueId() != 0)
        refs->ResolveOrAddLink(this, d2aIdText(port->GetUniqueId()));
}

// Defined here because the header only forward-declares the type m_port points to.
d2aParPin::~d2aParPin() = default;

d2aObject* d2aParPin::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aParPin(*this, options, refs);
}

d2aPort* d2aParPin::GetPort() const
{
    return m_port.Get();
}

void d2aParPin::SetPort(d2aPort* port)
{
    m_port = port;
}

bool d2aParPin::LinkReference(d2aObject* other)
{
    if (wxDynamicCast(other, d2aPin))
        return d2aPin::LinkReference(other);
    auto* port = wxDynamicCast(other, d2aPort);
    // A second port is refused, and so is an object that is neither pin nor port.
    if (m_port || !port)
        return false;
    port->SetCheck(true);
    m_port = port;
    return true;
}

void d2aParPin::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    d2aPin::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib && m_port)
        out.WriteAttribute("portid", static_cast<long long>(m_port->GetUniqueId()));
}

void d2aParPin::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aPin::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib && in.HasAttribute("portid"))
        in.ResolveOrAddLink(this, in.GetAttributeValue("portid"));
}
