#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasProperties.h>

#include <derav2a/general/d2aRefMap.h>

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
    return static_cast<d2aCanvasObject*>(m_object.Get());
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
        refs->ResolveOrAdd(&copy->m_object,
                           wxString::Format("%lld", static_cast<long long>(m_object->GetUniqueId())));
    return copy;
}
