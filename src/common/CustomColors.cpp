/*
 * Holds the custom colours of the colour dialog and copies them to and from wxColourData. Both
 * directions copy all slots, so a slot keeps its index in either store. Single access by index
 * goes through CHECK_INDEX.
 */
#include "common/CustomColors.h"

#include <wx/debug.h>

// A bad index is reported and refused: the array has no slot for it.
#define CHECK_INDEX(i, onFail)                                                                               \
    if ((i) >= wxColourData::NUM_CUSTOM) {                                                                   \
        wxFAIL_COND_MSG(i < wxColourData::NUM_CUSTOM, wxString());                                           \
        onFail;                                                                                              \
    }

wxColour CustomColors::Get(unsigned int i) const
{
    // An index equal to NUM_CUSTOM is already refused; the caller then gets an invalid colour, for
    // which IsOk() is false.
    CHECK_INDEX(i, return wxColour());
    return m_colours[i];
}

void CustomColors::Set(unsigned int i, const wxColour& colour)
{
    // A refused index leaves the stored colours as they were.
    CHECK_INDEX(i, return );
    m_colours[i] = colour;
}

void CustomColors::Reset()
{
    m_colours.fill(*wxWHITE);
}

void CustomColors::ToColourData(wxColourData& data) const
{
    for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
        data.SetCustomColour(i, m_colours[i]);
}

void CustomColors::FromColourData(const wxColourData& data)
{
    for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
        m_colours[i] = data.GetCustomColour(i);
}
