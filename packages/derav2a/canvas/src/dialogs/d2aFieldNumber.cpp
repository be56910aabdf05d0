/*
 * Reads a text field as a double, either from the whole trimmed text or from its leading part
 * alone.
 */
#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>

#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/textctrl.h>

#include <cmath>

bool d2aFieldNumber(const wxTextCtrl* field, double& value)
{
    wxString text = field->GetValue();
    text.Trim().Trim(false);
    return d2aReadDecimal(text, value);
}

bool d2aFieldLeadingNumber(const wxTextCtrl* field, double& value)
{
    wxString text = field->GetValue();
    text.Trim(false);
    // Either decimal mark counts as a full stop does.
    text = d2aWithDecimalSeparator(text, '.');
    // Parsing goes into a local, so an infinite or NaN result can be rejected before the caller's
    // value is touched.
    double number = 0;
    if (!d2aTextToNumber(text, number, d2aNumberEnd::Prefix) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}
