#include "Rgl700/simulation/SimZahlFeld.h"

#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/textctrl.h>

bool r700SimNimmText(wxTextCtrl& field, Wert& wert, bool tell)
{
    if (wert.SetWertFromString(field.GetValue()))
        return true;
    r700SimAblehnen(field, wert, tell);
    return false;
}

void r700SimAblehnen(wxTextCtrl& field, const Wert& wert, bool tell)
{
    field.ChangeValue(wert.GetTextZahl());
    if (tell)
        d2aTellRefusedNumber(field, wert.GetEingabeRegel());
    else
        field.SelectAll();
}
