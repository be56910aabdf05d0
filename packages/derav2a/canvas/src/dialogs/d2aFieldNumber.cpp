#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>

#include <derav2a/general/d2aNumberText.h>

#include <wx/textctrl.h>

#include <clocale>
#include <cmath>

bool d2aFieldNumber(const wxTextCtrl* field, double& value)
{
    wxString text = field->GetValue();
    text.Trim().Trim(false);
    double number = 0;
    if (!(text.ToCDouble(&number) || text.ToDouble(&number)) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool d2aFieldLeadingNumber(const wxTextCtrl* field, double& value)
{
    wxString text = field->GetValue();
    text.Trim(false);
    // The user's decimal separator counts as a full stop does.
    const char* point = std::localeconv()->decimal_point;
    if (point && point[0] && point[0] != '.' && !point[1])
        text.Replace(wxString(wxUniChar(point[0])), ".", false);
    double number = 0;
    if (!d2aTextToNumber(text, number, d2aNumberEnd::Prefix) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}
