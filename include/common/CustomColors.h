// The 16 custom colours every colour dialog of the program offers; the
// settings keep them from one run to the next.
#pragma once

#include <wx/colour.h>
#include <wx/colourdata.h>

#include <array>

class CustomColors
{
public:
    CustomColors() { Reset(); }

    // Colour i (0 to 15); an index out of range asserts and gives an invalid colour.
    wxColour Get(unsigned int i) const;
    // Replaces colour i (0 to 15); an index out of range asserts and changes nothing.
    void Set(unsigned int i, const wxColour& colour);
    // All colours white.
    void Reset();

    // The 16 colours in order, for choosers that take them as an array.
    wxColour* Data() { return m_colours.data(); }

    void ToColourData(wxColourData& data) const;
    void FromColourData(const wxColourData& data);

private:
    std::array<wxColour, wxColourData::NUM_CUSTOM> m_colours;
};
