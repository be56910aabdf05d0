#include <derav2a/canvas/d2aCameleonXml.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasProperties.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aBoudingBoxProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aTagVecProperty, d2aNamedProperty);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasObjectPtrProperty, d2aNamedProperty);

d2aBoudingBoxProperty* d2aBoudingBoxProperty::CreateFromString(const d2aPropertyId* id, const wxString& text)
{
    d2aBoundingBox box;
    wxStringTokenizer numbers(text, " \t\r\n", wxTOKEN_STRTOK);
    while (numbers.HasMoreTokens()) {
        double x = 0;
        double y = 0;
        if (!numbers.GetNextToken().ToCDouble(&x) || !numbers.HasMoreTokens() ||
            !numbers.GetNextToken().ToCDouble(&y))
            break;
        box.Expand(x, y);
    }
    return new d2aBoudingBoxProperty(id, box);
}

wxString d2aBoudingBoxProperty::StringValueRepresentation() const
{
    if (!m_value.GetValid())
        return wxString();
    return wxString::FromCDouble(m_value.GetMinX()) + " " + wxString::FromCDouble(m_value.GetMinY()) + " " +
           wxString::FromCDouble(m_value.GetMaxX()) + " " + wxString::FromCDouble(m_value.GetMaxY());
}

void d2aBoudingBoxProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                   d2aObjectList*)
{
    if (part == d2aXmlSer_attrib)
        out.WriteAttribute("value", StringValueRepresentation());
}

void d2aTagVecProperty::DoSave(wxObject*, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList*)
{
    if (part != d2aXmlSer_Content)
        return;
    for (std::uint8_t tag : m_value) {
        out.WriteStartElementAttributes("tag");
        out.WriteAttribute("v", uint16_t(tag));
        out.WriteEndAttributes(true);
    }
}

void d2aTagVecProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part != d2aXmlSer_Content)
        return;
    m_value.clear();
    while (in.GetEventType() == START_TAG && in.GetTagName() == "tag") {
        m_value.push_back(std::uint8_t(in.GetAttributeValueInt("v", 0) & 0xff));
        in.SkipSubTree();
        in.Require(END_TAG, "tag");
        in.Next();
    }
}

d2aTagVecProperty* d2aTagVecProperty::CreateFromString(const d2aPropertyId* id, const wxString&)
{
    return new d2aTagVecProperty(id, d2aTagVec());
}

// ------------------------------------------------------- canvas object reference

d2aCanvasObjectPtrProperty::d2aCanvasObjectPtrProperty() = default;

d2aCanvasObjectPtrProperty::d2aCanvasObjectPtrProperty(const d2aPropertyId* id, const ValueType& object,
                                                       bool visible, bool canRender)
    : d2aNamedProperty(id), m_visible(visible), m_canRender(canRender), m_object(object.Get())
{
}

d2aCanvasObjectPtrProperty::d2aCanvasObjectPtrProperty(const d2aCanvasObjectPtrProperty& other)
    : d2aNamedProperty(other), m_preRender(other.m_preRender), m_selectedOnly(other.m_selectedOnly),
      m_visible(other.m_visible), m_canRender(other.m_canRender), m_object(other.m_object)
{
}

d2aCanvasObjectPtrProperty::~d2aCanvasObjectPtrProperty() = default;

d2aCanvasObjectPtrProperty::ValueType d2aCanvasObjectPtrProperty::GetValue() const
{
    return GetCanvasObject();
}

void d2aCanvasObjectPtrProperty::SetValue(const ValueType& object)
{
    m_object = object.Get();
}

d2aCanvasObject* d2aCanvasObjectPtrProperty::GetCanvasObject() const
{
    // A reference read from a file may name an object of another class.
    return dynamic_cast<d2aCanvasObject*>(m_object.Get());
}

void d2aCanvasObjectPtrProperty::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                        d2aObjectList* towrite)
{
    if (part == d2aXmlSer_Content && m_object)
        m_object->Save(parent, out, towrite);
}

void d2aCanvasObjectPtrProperty::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aNamedProperty::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_object = nullptr;
        return;
    }
    if (!in.AtStartTag("o"))
        return;
    // Only a canvas object can be held; anything else is skipped.
    wxObject* created = in.CreateTagObject(wxCLASSINFO(d2aCanvasObject));
    auto* object = wxDynamicCast(created, d2aCanvasObject);
    if (!object) {
        d2aSkipUncreatedObject(created, in, true);
        return;
    }
    m_object = object;
    object->Load(this, in);
    if (in.GetLastObjectLoadedId().empty())
        return;
    // A reference element is linked to its object once the file is read;
    // its stand-in is never held, so an unknown id leaves the pointer empty.
    m_object = nullptr;
    if (!in.ResolveOrAdd(&m_object))
        in.KeepUntilLinked(this);
}

void d2aCanvasObjectPtrProperty::Assign(const d2aNamedProperty& other)
{
    const auto* same = dynamic_cast<const d2aCanvasObjectPtrProperty*>(&other);
    if (!same) {
        WrongClass();
        return;
    }
    m_preRender = same->m_preRender;
    m_selectedOnly = same->m_selectedOnly;
    m_visible = same->m_visible;
    m_canRender = same->m_canRender;
    m_object = same->m_object;
}

d2aNamedProperty* d2aCanvasObjectPtrProperty::DoClone(uint32_t options, d2aRefMap* refs) const
{
    auto* copy = new d2aCanvasObjectPtrProperty(*this);
    if (!m_object)
        return copy;
    if ((options & 2) && m_id && m_id->CheckFlags(d2aPropertyId::CloneHeldObject)) {
        copy->m_object = m_object->Clone(options, refs);
        return copy;
    }
    if (refs)
        refs->ResolveOrAdd(&copy->m_object, d2aIdText(m_object->GetUniqueId()));
    return copy;
}
