#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>

#include <wx/textctrl.h>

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
