/*
 * Answers that it is not active, and Reset merely raises an assertion.
 */
#include "model/RglEinAus.h"

#include <wx/debug.h>

RglEinAus::~RglEinAus() = default;

bool RglEinAus::IsAktiv() const
{
    return false;
}

void RglEinAus::Reset()
{
    wxFAIL_COND_MSG("Assert failure", "RglEinAus::Reset");
}
