// A number with a unit multiplier (metres per unit), as grids and distances
// are entered and stored.
#pragma once

#include <wx/string.h>

class d2aUnitValue
{
public:
    d2aUnitValue() = default;
    explicit d2aUnitValue(double number) : m_number(number) {}
    d2aUnitValue(double number, const wxString& unit);

    // With normalise set, the multiplier moves to the decimal unit of its
    // range (inch, mil and foot stay) and the number follows; the value stays.
    void Set(double number, double multiplier, bool normalise = false);
    double GetValue() const { return m_number * m_multiplier; }
    double GetNumber() const { return m_number; }
    double GetMultiplier() const { return m_multiplier; }

    // Reads "<number> <unit>"; false for empty text or an unknown unit.
    // Unit values are a file form: the number is read in the C locale.
    bool FromString(const wxString& text);
    wxString GetNumberString() const;
    wxString GetMultiplierString() const { return MultiplierToUnit(m_multiplier); }
    wxString GetValueString() const { return GetNumberString() + " " + GetMultiplierString(); }

    static bool UnitToMultiplier(const wxString& unit, double& multiplier);
    static wxString MultiplierToUnit(double multiplier);

private:
    double m_multiplier = 1.0;
    double m_number = 0.0;
};
