// Decimal numbers as the user types them. People write the decimal mark of
// the convention they grew up with, whatever the program's locale says, and
// no number field of the program groups digits: so either mark, the full
// stop or the comma, is taken as the decimal separator, and the locale's is
// the one shown. Dropping the mark the locale does not use would turn 2,5
// into 25 without a word.
#pragma once

#include <derav2a/general/d2aNumberInsertion.h>

#include <wx/event.h>
#include <wx/string.h>
#include <wx/valnum.h>
#include <wx/valtext.h>

#include <optional>

class wxKeyEvent;
class wxSpinCtrl;
class wxSpinCtrlDouble;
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

// Whether the whole text (blanks around it allowed) is a number of a field
// with at most digits decimals (none: a whole number) within min and max;
// value is only written on success.
bool d2aReadFieldNumber(const wxString& text, int digits, double min, double max, double& value);
// The field's rule as the user is told it: the range, in whole numbers or
// with the field's decimals.
wxString d2aNumberRule(double min, double max, int digits);
// What the user is told of a text the field refuses: a number of its range
// with more decimals than the field takes is refused for its decimals,
// which the range alone does not tell (3,25 of a field from 0,0 to 148,5);
// any other text with the field's rule.
wxString d2aNumberRefusal(const wxString& text, double min, double max, int digits);
// Whether the text is a number of the range with more decimals than digits.
bool d2aHasDecimalsTooMany(const wxString& text, int digits, double min, double max);
// What the user is told of a character no number of the field has (a
// blank or a plus sign, a letter): the character, named.
wxString d2aCharacterRefusal(wxUniChar c);
// The first character of text that no number of a field has: anything but
// digits, a minus in front where minus says so, and the characters of the
// field's form (its decimal marks, a colon). No number has a blank or a
// plus sign, wherever it stands.
std::optional<wxUniChar> d2aForeignCharacter(const wxString& text, bool minus, const wxString& form);
// What the user is told of a refused text: the foreign character named, if
// there is one, then the field's rule.
wxString d2aRefusalOf(std::optional<wxUniChar> foreign, const wxString& rule);
// Tells the user that field refused what was entered: the bell, a message
// with the rule, and the field has the keyboard again with its whole text
// selected, so that it is taken as it shows or the digits typed next
// replace it (the 5 of 2,5 typed on must not make 25).
void d2aTellRefusedNumber(wxWindow& field, const wxString& rule);

// A key whose character is a decimal mark: shown goes in at the caret of
// entry in place of the selection, and true says the key is done with. Any
// other key gives false. A decimal field shows its separator; a whole
// number shows the mark as typed, so that its check refuses the text with
// its message rather than read 2,5 as 25.
bool d2aTypeDecimalMark(const wxKeyEvent& event, wxTextEntry& entry, wxUniChar shown);
// A spin control of decimal numbers takes either mark, typed or pasted, as
// the locale's separator; a text that is no number (letters, a second mark)
// is refused whole with the control's range, and what it was to replace
// stays. An emptied control stays empty and keeps its value, where the
// toolkit would make its least value of it.
void d2aTakeEitherDecimalMark(wxSpinCtrlDouble& spin);
// Tells the user that a spin control of either kind holds no number it
// takes (an emptied field, say), as it tells a refused text, with shown in
// the control again.
void d2aRefuseNumber(wxWindow& spin, const wxString& shown);
// Shows the text in a spin control of either kind as it is, also where the
// control's value is the number the text gives already, which setting the
// value would leave unshown.
void d2aShowSpinText(wxWindow& spin, const wxString& shown);

// Whether a spin control of either kind shows a number of its range (with
// at most its decimals); if not, the user is told its rule, with the value
// it keeps shown again: for OK, which must not take a value the toolkit
// made of the text by clamping or cutting it.
bool d2aCheckNumber(wxWindow& spin);
// The number a spin control shows, if its text is one of its range.
std::optional<double> d2aNumberShown(const wxWindow& spin);

// A whole-number spin control refuses a decimal mark, typed or pasted, and
// every other text that is no whole number. Its native field drops the mark
// and keeps the digits around it, so 2,5 would be 25: instead the text that
// was to go in is refused whole, the text the field had stays (the digits
// typed before the mark, or what a paste was to replace), the user hears
// the bell and is told that the control takes whole numbers within its
// range, and gets the keyboard back with the caret where it was.
void d2aRefuseDecimalMark(wxSpinCtrl& spin);
// The same for every whole-number spin control among window's children,
// as the toolkit's number entry dialog holds one.
void d2aRefuseDecimalMarks(wxWindow& window);
// The toolkit's question for a whole number, whose spin control refuses a
// decimal mark: the number given, or -1 when the question was cancelled.
long d2aGetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                          long value, long min, long max, wxWindow* parent = nullptr);

// A filter by a list of characters that drops no key. The toolkit's filter
// drops a key the list does not take and lets the rest go in, so a typed
// -5 of a field without a sign became 5 and 1e3 became 13: here whatever
// goes in, typed key by key, pasted or dropped, is judged as a whole, and
// a text with a character the list does not take is refused whole at once,
// with the character and the field's rule told. The refusal goes to the
// field first as a d2aEVT_TEXT_REFUSED event (what the user is told as its
// string, the refused character as its number), which a window
// around it can tell in its own way (a grid whose cell it is, with the
// row's message); where none does, the field tells it as every number
// field does.
class d2aCharacterListValidator : public wxTextValidator, public d2aNumberInsertion::Rule
{
public:
    explicit d2aCharacterListValidator(const wxString& characters, const wxString& rule = wxString());
    d2aCharacterListValidator(const d2aCharacterListValidator& other);

    wxObject* Clone() const override { return new d2aCharacterListValidator(*this); }
    void SetWindow(wxWindow* window) override;
    // Judged as it goes in, whole: a text the toolkit's own check would
    // refuse cannot be in the field.
    wxString IsValid(const wxString&) const override { return wxString(); }
    wxString Inserted(const wxString& inserted) const override { return inserted; }
    bool Refuses(const wxString& whole) const override;
    void Tell(wxWindow& field) const override;
    // The field's rule, which the user is told of a refused text.
    virtual wxString GetRule() const { return m_rule; }
    // What the user is told of the last refused text: the character the
    // field does not take, named, then the rule.
    wxString Refusal() const;

protected:
    // Whether the field takes the character at all.
    virtual bool Takes(wxUniChar c) const;

private:
    void OnKey(wxKeyEvent& event);

    wxString m_rule;
    mutable std::optional<wxUniChar> m_refused;
};

wxDECLARE_EVENT(d2aEVT_TEXT_REFUSED, wxCommandEvent);

// A character filter for the text of a number: the characters of the list,
// and either decimal mark, typed as the locale's separator where the list
// holds it and as typed where it does not (for the field's check to refuse
// it with its rule, that it takes whole numbers).
class d2aDecimalTextValidator : public d2aCharacterListValidator
{
public:
    explicit d2aDecimalTextValidator(const wxString& characters, const wxString& rule = wxString());
    d2aDecimalTextValidator(const d2aDecimalTextValidator& other);

    wxObject* Clone() const override { return new d2aDecimalTextValidator(*this); }
    // A decimal field shows either mark pasted or dropped into it as its
    // separator, as it shows a typed one.
    wxString Inserted(const wxString& inserted) const override;

protected:
    bool Takes(wxUniChar c) const override;

private:
    void OnMark(wxKeyEvent& event);
};

// The toolkit's floating-point validator, which takes only the mark of its
// number formatter, with the other mark typed as that one. Its own filter
// drops a key without a word where the text would leave the range or have
// more decimals than precision (99 of a typed 999, "," of a typed 0.5 in a
// field from 1): here what can still become a number goes in, typed or
// pasted, anything else is refused whole with the field's range, and
// Validate refuses a text that is no number of the range.
class d2aFloatValidator : public wxFloatingPointValidator<double>, public d2aNumberInsertion::Rule
{
public:
    d2aFloatValidator(int precision, double* value = nullptr, int style = wxNUM_VAL_DEFAULT);
    d2aFloatValidator(const d2aFloatValidator& other);

    wxObject* Clone() const override { return new d2aFloatValidator(*this); }
    void SetWindow(wxWindow* window) override;
    wxString Inserted(const wxString& inserted) const override;
    bool Refuses(const wxString& whole) const override;
    void Tell(wxWindow& field) const override;
    // The field's text as a number of its range, with the rule told when
    // it is none.
    bool Validate(wxWindow* parent) override;
    // The number the field shows, if it is one of its range.
    std::optional<double> Number() const;
    int GetDigits() const { return m_digits; }

private:
    bool IsCharOk(const wxString& val, int pos, wxChar ch) const override;
    wxString NormalizeString(const wxString& text) const override;
    void OnMark(wxKeyEvent& event);

    int m_digits;
    // The character of the last refused text that no number has, to name.
    mutable std::optional<wxUniChar> m_refused;
};

// The toolkit's integer validator, which drops a decimal mark, a digit that
// would leave the range (the 6 of 16 in a field up to 15) and any other key
// without a word, and empties a text it cannot read when the field is left:
// here a mark stays, and the field's check refuses it; a digit goes in,
// typed or pasted, and the check refuses a number out of the range; any
// other text is refused whole as it goes in, with the range.
class d2aIntegerValidator : public wxIntegerValidator<int>, public d2aNumberInsertion::Rule
{
public:
    explicit d2aIntegerValidator(int* value = nullptr, int style = wxNUM_VAL_DEFAULT);
    d2aIntegerValidator(const d2aIntegerValidator& other);

    wxObject* Clone() const override { return new d2aIntegerValidator(*this); }
    void SetWindow(wxWindow* window) override;
    wxString Inserted(const wxString& inserted) const override { return inserted; }
    bool Refuses(const wxString& whole) const override;
    void Tell(wxWindow& field) const override;

private:
    bool IsCharOk(const wxString& val, int pos, wxChar ch) const override;
    wxString NormalizeString(const wxString& text) const override;
    void OnMark(wxKeyEvent& event);

    mutable std::optional<wxUniChar> m_refused;
};
