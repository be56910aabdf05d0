// Named properties that carry geometric values in canvas files: a transform
// and a point with an index and a flag.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

#include <wx/geometry.h>

class d2aMatrixProperty : public d2aValuePropertyT<d2aMatrixProperty, d2aAffineMatrix>
{
    wxDECLARE_DYNAMIC_CLASS(d2aMatrixProperty);

public:
    D2A_VALUE_PROPERTY_CTORS(d2aMatrixProperty, d2aAffineMatrix, d2aAffineMatrix())
    // Assign copies the whole transform, all the property holds.
    static constexpr bool AssignCopiesAll = true;

    // A new property from a transform text, or null when it does not parse.
    static d2aMatrixProperty* CreatePropertyFromString(const d2aPropertyId* id, const wxString& text);

    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;

protected:
    D2A_DECLARE_XML()
};

class d2aPoint2DProperty : public d2aNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aPoint2DProperty);

public:
    d2aPoint2DProperty() = default;
    d2aPoint2DProperty(const d2aPropertyId* id, const wxPoint2DDouble& point, int32_t index = 0,
                       bool afterInversion = false);
    d2aPoint2DProperty(const d2aPoint2DProperty& other) = default;
    // Assign copies the point, the index and the flag: all the property holds.
    static constexpr bool AssignCopiesAll = true;

    const wxPoint2DDouble& GetValue() const { return m_point; }
    void SetValue(const wxPoint2DDouble& point) { m_point = point; }
    int32_t GetIndex() const { return m_index; }
    bool GetAfterInversion() const { return m_afterInversion; }

    void Assign(const d2aNamedProperty& other) override;
    wxString StringRepresentation() const override;
    wxString StringValueRepresentation() const override;

protected:
    D2A_DECLARE_XML()
    d2aNamedProperty* DoClone(uint32_t options, d2aRefMap* refs) const override;

private:
    wxPoint2DDouble m_point{0, 0};
    int32_t m_index = 0;
    bool m_afterInversion = false;
};

using d2aPropertyIdMatrix = d2aPropertyIdTyped<d2aAffineMatrix, d2aMatrixProperty>;
using d2aPropertyIdPoint2D = d2aPropertyIdTyped<wxPoint2DDouble, d2aPoint2DProperty>;
