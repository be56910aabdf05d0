#include <derav2a/canvas/d2aStyleProperties.h>

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aFillProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aStrokeProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aFontProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aStyleProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aShadowStyleProperty, d2aStyleProperty);

namespace
{

// The style's own element goes in the child stage of the property element.
template <class Style>
void SaveStyle(const Style& style, wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_Content && style.GetData())
        style.Save(parent, out);
}

// Reads the style element when the property element holds one.
template <class Style>
void LoadStyle(Style& style, wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    if (part == d2aXmlSer_Content && in.GetEventType() == START_TAG)
        style.Load(parent, in);
}

} // namespace

void d2aFillProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                             d2aObjectList*)
{
    SaveStyle(m_value, parent, out, part);
}

void d2aFillProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    LoadStyle(m_value, parent, in, part);
}

void d2aStrokeProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                               d2aObjectList*)
{
    SaveStyle(m_value, parent, out, part);
}

void d2aStrokeProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    LoadStyle(m_value, parent, in, part);
}

void d2aStyleProperty::Assign(const d2aNamedProperty& other)
{
    const auto* same = dynamic_cast<const d2aStyleProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    m_stroke = same->m_stroke;
    m_fill = same->m_fill;
}

void d2aShadowStyleProperty::Assign(const d2aNamedProperty& other)
{
    const auto* same = dynamic_cast<const d2aShadowStyleProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    d2aStyleProperty::Assign(other);
    m_depth = same->m_depth;
    m_angle = same->m_angle;
}
