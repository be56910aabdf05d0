// The number fields of a simulation run (the value popup's text and the
// tool bar's surplus power) take a text as every number field does: a
// number of the value's form and range is taken; any other text is refused
// with the value's rule, and the field shows the value it keeps again.
#pragma once

class Wert;
class wxTextCtrl;

// The field's text into the value (a step starts from it). A text it does
// not take leaves the value as it was and is refused (r700SimAblehnen).
bool r700SimNimmText(wxTextCtrl& field, Wert& wert, bool tell);
// The field shows the value's text again, selected; with tell the user is
// told the rule and the field has the keyboard, so that the digits typed
// next replace the text. The rule is the value's own, as its rows tell it.
void r700SimAblehnen(wxTextCtrl& field, const Wert& wert, bool tell);
