#include <derav2a/canvas/d2aVisibleProperty.h>

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aPropertyId.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aVisibleProperty, d2aText);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aVisibleProperty, d2aText)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aVisibleProperty::OnMouse)
    EVT_COM_EVENT(d2aVisibleProperty::OnOwnerChange)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aVisibleProperty::d2aVisibleProperty() = default;

d2aVisibleProperty::d2aVisibleProperty(const d2aVisibleProperty& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : d2aShownValueText(other, options, refs), m_owner(other.m_owner.Get()), m_shown(other.m_shown)
{
}

d2aObject* d2aVisibleProperty::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aVisibleProperty(*this, options, refs);
}

void d2aVisibleProperty::SetParent(d2aCanvasObject* owner)
{
    m_owner = owner;
    SetPending(true);
}

wxString d2aVisibleProperty::ShownValueText() const
{
    if (d2aCanvasObject* owner = m_owner.Get(); owner && m_shown)
        if (const d2aNamedPropertyPtr property = owner->FindProperty(m_shown))
            return property->StringValueRepresentation();
    return wxString();
}

void d2aVisibleProperty::DoEndEdit()
{
    d2aCanvasObject* owner = m_owner.Get();
    // Without an owner, an id, or a value the id can read, there is nothing
    // to set.
    if (owner && m_shown) {
        d2aNamedPropertyPtr property(m_shown->CreatePropertyFromString(EditedValue()));
        d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
        if (property && processor)
            processor->Submit(new d2aCommand_SetCanvasProperty(owner, property.Get()));
    }
    d2aText::DoEndEdit();
}

void d2aVisibleProperty::OnMouse(d2aCanvasObjectMouseEvent& event)
{
    event.Skip();
}

void d2aVisibleProperty::OnOwnerChange(d2aComEvent& event)
{
    if (event.GetId() == d2aComEvent::sm_propertyChanged && m_shown && event.GetPropertyId() == m_shown)
        SetPending(true);
}

void d2aVisibleProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                d2aObjectList* towrite)
{
    d2aText::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    WriteShownAttributes(out, true);
}

void d2aVisibleProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aText::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    auto* owner = wxDynamicCast(parent, d2aCanvasObject);
    wxASSERT_MSG(owner || !parent, "wxStaticCast() used incorrectly");
    m_owner = owner;
    if (owner && in.HasAttribute("propertyId"))
        m_shown = owner->GetPropertyIdByName(in.GetAttributeValue("propertyId"));
    ReadShowName(in);
}
