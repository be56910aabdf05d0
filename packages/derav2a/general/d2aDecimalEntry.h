// Decimal numbers as the user types them. People write the decimal mark of
// the convention they grew up with, whatever the program's locale says, and
// no number field of the program groups digits: so either mark, the full
// stop or the comma, is taken as the decimal separator, and the locale's is
// the one shown. Dropping the mark the locale does not use would turn 2,5
// into 25 without a word.
#pragma once

#include <wx/string.h>
#include <wx/valnum.h>
#include <wx/valtext.h>

class wxKeyEvent;
class wxSpinCtrl;
class wxTextEntry;
class wxWindow;

// The decimal separator of the C library's current locale.
wxUniChar d2aDecimalSeparator();
// A full stop or a comma.
bool d2aIsDecimalMark(wxUniChar c);
// The text with every decimal mark written as separator.
wxString d2aWithDecimalSeparator(const wxString& text, wxUniChar separator = d2aDecimalSeparator());
// The whole text (blanks around it allowed) as a finite number with at most
// one decimal mark of either kind; value is only written on success.
bool d2aReadDecimal(const wxString& text, double& value);

// A key whose character is a decimal mark: shown goes in at the caret of
// entry in place of the selection, and true says the key is done with. Any
// other key gives false. A decimal field shows its separator; a whole
// number shows the mark as typed, so that its check refuses the text with
// its message rather than read 2,5 as 25.
bool d2aTypeDecimalMark(const wxKeyEvent& event, wxTextEntry& entry, wxUniChar shown);
// Decimal marks typed as the locale's separator into a control that has no
// validator of its own to do it: a text entry, or a spin control, whose
// native field refuses the other mark.
void d2aTakeEitherDecimalMark(wxWindow& control);

// A whole-number spin control refuses a typed decimal mark. Its native
// field drops the mark and keeps the digits around it, so 2,5 would be 25:
// instead the whole entry is refused, the control goes back to the value it
// had when it got the focus, its whole text is selected so that the next
// digits replace it, and the user hears the bell and is told its range.
void d2aRefuseDecimalMark(wxSpinCtrl& spin);
// The same for every whole-number spin control among window's children,
// as the toolkit's number entry dialog holds one.
void d2aRefuseDecimalMarks(wxWindow& window);
// The toolkit's question for a whole number, whose spin control refuses a
// decimal mark: the number given, or -1 when the question was cancelled.
long d2aGetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                          long value, long min, long max, wxWindow* parent = nullptr);

// A character filter for the text of a number: the characters of the list,
// and either decimal mark, typed as the locale's separator where the list
// holds it and as typed where it does not.
class d2aDecimalTextValidator : public wxTextValidator
{
public:
    explicit d2aDecimalTextValidator(const wxString& characters);
    d2aDecimalTextValidator(const d2aDecimalTextValidator& other);

    wxObject* Clone() const override { return new d2aDecimalTextValidator(*this); }

private:
    void OnMark(wxKeyEvent& event);
};

// The toolkit's floating-point validator, which takes only the mark of its
// number formatter, with the other mark typed as that one.
class d2aFloatValidator : public wxFloatingPointValidator<double>
{
public:
    d2aFloatValidator(int precision, double* value = nullptr, int style = wxNUM_VAL_DEFAULT);
    d2aFloatValidator(const d2aFloatValidator& other);

    wxObject* Clone() const override { return new d2aFloatValidator(*this); }

private:
    void OnMark(wxKeyEvent& event);
};

// The toolkit's integer validator, which drops a decimal mark: here the mark
// stays, and the field's check refuses it.
class d2aIntegerValidator : public wxIntegerValidator<int>
{
public:
    explicit d2aIntegerValidator(int* value = nullptr, int style = wxNUM_VAL_DEFAULT);
    d2aIntegerValidator(const d2aIntegerValidator& other);

    wxObject* Clone() const override { return new d2aIntegerValidator(*this); }

private:
    void OnMark(wxKeyEvent& event);
};
