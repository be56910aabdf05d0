// A canvas object that carries parameters: property values by id, kept apart
// from its ordinary properties. Cameleons hand the flagged ones down to the
// symbol instances made of them, which show them through visible
// parameters.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aPropertyId.h>

#include <map>

class d2aHasParameters : public d2aCanvasObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aHasParameters);

public:
    // The flag of a property id whose parameters instances receive.
    static constexpr std::uint32_t InstanceParameter = 0x200;

    explicit d2aHasParameters(double x = 0, double y = 0) : d2aCanvasObject(x, y) {}
    // Parameters are not copied: the copy starts without any.
    d2aHasParameters(const d2aHasParameters& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aCanvasObject(other, options, refs)
    {
    }

    // Ordered by the identity of the id; looked up by plain pointer.
    using ParameterMap = std::map<d2aPropertyIdPtr, d2aNamedPropertyPtr, std::less<>>;

    const ParameterMap& GetParameters() const { return m_parameters; }
    // The value of the id, or null.
    d2aNamedProperty* GetParameter(const d2aPropertyId* id) const;
    // Stores the value under its id, replacing one there; the map holds it.
    void SetParameter(d2aNamedProperty* value);
    void SetParameter(const d2aPropertyId* id, d2aNamedProperty* value);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    ParameterMap m_parameters;
};
