#include <derav2a/canvas/d2aVisibleParameter.h>

#include <derav2a/canvas/d2aHasParameters.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aPropertyId.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aVisibleParameter, d2aText);

d2aVisibleParameter::d2aVisibleParameter() = default;

d2aVisibleParameter::d2aVisibleParameter(const d2aVisibleParameter& other, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : d2aShownValueText(other, options, refs), m_id(other.m_id)
{
    SetParent(other.m_parent.Get());
}

d2aVisibleParameter::~d2aVisibleParameter()
{
    Subscribe(false);
}

d2aObject* d2aVisibleParameter::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aVisibleParameter(*this, options, refs);
}

d2aCanvasObject* d2aVisibleParameter::GetParent() const
{
    return m_parent.Get();
}

void d2aVisibleParameter::SetParent(d2aCanvasObject* parent)
{
    Subscribe(false);
    m_parent = dynamic_cast<d2aHasParameters*>(parent);
    Subscribe(true);
    SetPending(true);
}

void d2aVisibleParameter::Subscribe(bool on)
{
    if (!m_parent)
        return;
    if (on)
        m_parent->Bind(d2aEVT_COM_EVENT, &d2aVisibleParameter::OnParentChange, this);
    else
        m_parent->Unbind(d2aEVT_COM_EVENT, &d2aVisibleParameter::OnParentChange, this);
}

void d2aVisibleParameter::SetParameterId(const d2aPropertyId* id)
{
    m_id = const_cast<d2aPropertyId*>(id);
    SetPending(true);
}

void d2aVisibleParameter::SetShowName(bool show)
{
    m_showName = show;
    SetPending(true);
}

wxString d2aVisibleParameter::ShownValueText() const
{
    if (m_parent && m_id)
        if (const d2aNamedProperty* value = m_parent->GetParameter(m_id.Get()))
            return value->StringValueRepresentation();
    return wxString();
}

void d2aVisibleParameter::DoEndEdit()
{
    if (m_parent && m_id) {
        // An id that cannot read the text leaves the old value.
        if (d2aNamedPropertyPtr property(m_id->CreatePropertyFromString(EditedValue())); property)
            m_parent->SetParameter(m_id.Get(), property.Get());
    }
    d2aText::DoEndEdit();
}

void d2aVisibleParameter::OnParentChange(d2aComEvent& event)
{
    if (m_id && event.GetPropertyId() == m_id.Get())
        SetPending(true);
    event.Skip();
}

void d2aVisibleParameter::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                 d2aObjectList* towrite)
{
    d2aText::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    WriteShownAttributes(out, false);
}

void d2aVisibleParameter::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aText::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    if (auto* owner = dynamic_cast<d2aObject*>(parent); owner && in.HasAttribute("propertyId"))
        m_id = const_cast<d2aPropertyId*>(owner->GetPropertyIdByName(in.GetAttributeValue("propertyId")));
    ReadShowName(in);
}
