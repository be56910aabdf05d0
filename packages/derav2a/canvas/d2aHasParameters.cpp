/*
 * Stores and finds an object's parameters in a map keyed by property id, where a missing id gives
 * null.
 */
#include <derav2a/canvas/d2aHasParameters.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aHasParameters, d2aCanvasObject);

d2aObject* d2aHasParameters::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aHasParameters(*this, options, refs);
}

d2aNamedProperty* d2aHasParameters::GetParameter(const d2aPropertyId* id) const
{
    const auto found = m_parameters.find(id);
    return found == m_parameters.end() ? nullptr : found->second.Get();
}

void d2aHasParameters::SetParameter(d2aNamedProperty* value)
{
    if (value)
        SetParameter(value->GetId(), value);
}

// The id given here decides the key, even if the value carries another. The cast only fits the
// key's pointer type.
void d2aHasParameters::SetParameter(const d2aPropertyId* id, d2aNamedProperty* value)
{
    wxCHECK_RET(id && value, "parameter without id or value");
    m_parameters[d2aPropertyIdPtr(const_cast<d2aPropertyId*>(id))] = value;
}
