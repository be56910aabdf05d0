// The real number a user typed into a dialog's field, with a full stop or
// the locale's decimal separator and blanks around it allowed.
#pragma once

class wxTextCtrl;

// False, with the value untouched, for text that is no finite number.
bool d2aFieldNumber(const wxTextCtrl* field, double& value);
// The number the field's text starts with, as C's strtod reads it: "12mm"
// gives 12; blanks before it are skipped. False, with the value untouched,
// when the text starts with no finite number.
bool d2aFieldLeadingNumber(const wxTextCtrl* field, double& value);
