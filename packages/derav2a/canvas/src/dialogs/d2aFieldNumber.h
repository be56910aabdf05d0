// The real number a user typed into a dialog's field, with a full stop or
// the locale's decimal separator and blanks around it allowed.
#pragma once

class wxTextCtrl;

// False, with the value untouched, for text that is no finite number.
bool d2aFieldNumber(const wxTextCtrl* field, double& value);
