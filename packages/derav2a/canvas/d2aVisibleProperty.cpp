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

    d2aVisibleProperty::d2aVisibleProperty()
    : d2aText("not specified")
{
    SetVisible(true);
    SetSubEditAsChild(true);
    SetPrerenderaschild(false);
}

d2aVisibleProperty::d2aVisibleProperty(const d2aVisibleProperty& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : d2aText(other, options, refs), m_owner(other.m_owner.Get()), m_shown(other.m_shown),
      m_showName(other.m_showName)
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

void d2aVisibleProperty::RebuildText()
{
    wxString text;
    if (m_showName && m_shown)
        text = m_shown->GetName() + " = ";
    m_firstEditable = int(text.length());
    if (m_caret >= 0 && m_caret < m_firstEditable)
        m_caret = m_firstEditable;
    if (d2aCanvasObject* owner = m_owner.Get(); owner && m_shown)
        if (const d2aNamedPropertyPtr property = owner->FindProperty(m_shown))
            text += property->StringValueRepresentation();
    m_text = text;
    m_changed = true;
}

bool d2aVisibleProperty::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                                  const d2aBoundingBox& propbox)
{
    if (!m_bbox.GetValid())
        RebuildText();
    return d2aText::DoUpdate(mode, childbox, clipbox, propbox);
}

void d2aVisibleProperty::DoEndEdit()
{
    d2aCanvasObject* owner = m_owner.Get();
    // Without an owner, an id, or a value the id can read, there is nothing
    // to set.
    if (owner && m_shown) {
        const wxString value = m_text.Mid(std::min<size_t>(m_firstEditable, m_text.length()));
        d2aNamedPropertyPtr property(m_shown->CreatePropertyFromString(value));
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
    out.WriteAttribute("showname", m_showName, true);
    if (m_shown)
        out.WriteAttribute("propertyId", m_shown->GetName());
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
    m_showName = in.GetAttributeValueBool("showname", false);
    SetPending(true);
}
