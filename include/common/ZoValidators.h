// Validators for the entry fields of the program's dialogs: a time of day in
// hours and minutes, a whole number and a decimal number with a fixed number
// of decimals, each against a closed range. A valid text is rewritten in its
// normal form when the field loses the focus; an invalid one shows a warning
// balloon with the allowed range when the dialog validates.
#pragma once

#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aNumberInsertion.h>

#include <wx/textentry.h>
#include <wx/validate.h>
#include <wx/valtext.h>

#include <cstdint>
#include <optional>

// Time of day as minutes since midnight, from 00:00 to 24:00. A text with
// a character its style does not take is refused whole as it goes in,
// typed or pasted, and told with the range.
class ZOUhrValidator : public d2aCharacterListValidator
{
public:
    ZOUhrValidator(long style, int32_t* value);
    ZOUhrValidator(const ZOUhrValidator& other);

    wxObject* Clone() const override { return new ZOUhrValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    // "h", "h:mm", ":mm" (hours 0 to 24, minutes exactly two digits) within
    // the range; minutes is only written on success.
    virtual bool TextToValue(const wxString& text, int32_t& minutes) const;
    virtual wxString ValueToText(int64_t minutes) const;
    virtual wxString GetMinText() const { return ValueToText(m_min); }
    virtual wxString GetMaxText() const { return ValueToText(m_max); }

    void SetRange(int64_t min, int64_t max);
    wxString GetRule() const override;

private:
    std::optional<wxString> NormalText(const wxString& text) const;
    // What the balloon says of a text the field refuses: the character, the
    // form or the range.
    wxString Refusal(const wxString& text) const;
    void OnKillFocus(wxFocusEvent& event);

    int64_t m_min = 0;
    int64_t m_max = 1440;
    int32_t* m_value = nullptr;

    wxDECLARE_EVENT_TABLE();
};

// What the whole-number and decimal validators share: they check and
// normalise the field's text but never move a value into a variable. A
// number of the field has digits, a minus in front and a decimal mark
// only: a blank or a plus sign, wherever it stands, is refused and named,
// as every number field of the program refuses it.
class ZONumberValidator : public wxValidator
{
public:
    ZONumberValidator() = default;
    ZONumberValidator(const ZONumberValidator& other);

    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // True when the field's text is a number of the field within the range.
    bool IsValueValid() const;
    virtual wxString GetMinText() const = 0;
    virtual wxString GetMaxText() const = 0;
    // The text read as a number and written back in the current locale;
    // empty when it is no number.
    virtual wxString NormalizeString(const wxString& text) const = 0;
    // What the warning balloon says of the text the field has, when it is
    // refused: the character no number has, the length, or the field's rule.
    wxString RangeMessage() const;

    // The most characters the field takes (0: any number). The field itself
    // takes every key and paste whole, for the check to refuse a longer
    // text: a field that stopped at its length would cut 100000 to the
    // 10000 it then stores.
    void SetMaxLength(size_t length) { m_maxLength = length; }

    // The validated window's text entry; asserts for other windows.
    wxTextEntry* GetTextEntry() const;

protected:
    wxString GetText() const;
    // Whether the field's text reads as a number within the range, however
    // long it is.
    virtual bool IsNumberInRange() const = 0;
    // The field's rule, as the balloon tells it of a number it refuses.
    virtual wxString Rule() const;

private:
    std::optional<wxString> NormalText(const wxString& text) const;
    bool IsTooLong() const;
    void OnKillFocus(wxFocusEvent& event);

    size_t m_maxLength = 0;

    wxDECLARE_EVENT_TABLE();
};

class ZOIntValidator : public ZONumberValidator
{
public:
    ZOIntValidator() = default;
    ZOIntValidator(const ZOIntValidator& other);

    wxObject* Clone() const override { return new ZOIntValidator(*this); }
    virtual bool IsOutOfRange(int64_t value) const { return value < m_min || value > m_max; }
    wxString GetMinText() const override;
    wxString GetMaxText() const override;
    wxString NormalizeString(const wxString& text) const override;

    void SetRange(int64_t min, int64_t max);

protected:
    bool IsNumberInRange() const override;
    // A whole-number field says that it takes whole numbers only: 2,5 is
    // refused for its mark, not for its size.
    wxString Rule() const override;

private:
    int64_t m_min = 0;
    int64_t m_max = 0;
};

class ZOFloatingPointValidator : public ZONumberValidator, public d2aNumberInsertion::Rule
{
public:
    ZOFloatingPointValidator();
    ZOFloatingPointValidator(const ZOFloatingPointValidator& other);

    wxObject* Clone() const override { return new ZOFloatingPointValidator(*this); }
    // Either mark pasted or dropped into the field shows as the locale's
    // separator, as a typed one does.
    void SetWindow(wxWindow* window) override;
    wxString Inserted(const wxString& inserted) const override;
    // Written so that a text reading as not-a-number counts as outside.
    virtual bool IsOutOfRange(double value) const { return !(value >= m_min && value <= m_max); }
    wxString GetMinText() const override { return Format(m_min); }
    wxString GetMaxText() const override { return Format(m_max); }
    wxString NormalizeString(const wxString& text) const override;

    void SetRange(double min, double max);
    void SetPrecision(uint32_t precision) { m_precision = precision; }
    uint32_t GetPrecision() const { return m_precision; }

protected:
    bool IsNumberInRange() const override;
    // A number with a decimal too many is told so: the range alone names
    // no fault in 12,36 of a field from 0,0 to 999,9.
    wxString Rule() const override;

private:
    wxString Format(double value) const;
    // The decimal mark of the other convention goes in as the locale's.
    void OnChar(wxKeyEvent& event);

    double m_min = 0;
    double m_max = 0;
    uint32_t m_precision = 0;
};

// The text of the warning balloon for a value outside [min, max].
wxString ZORangeMessage(const wxString& minText, const wxString& maxText);
// The same for a number of the range with more decimals than the field's.
wxString ZODecimalsMessage(const wxString& minText, const wxString& maxText, unsigned decimals);
// The same for a field of whole numbers.
wxString ZOWholeRangeMessage(const wxString& minText, const wxString& maxText);
// The same for a number of the range longer than the field takes.
wxString ZOLengthMessage(const wxString& minText, const wxString& maxText, size_t length);
// The same for a time of day of the wrong form (7:5, whose minutes need two
// digits), which may lie inside the range.
wxString ZOTimeFormMessage(const wxString& minText, const wxString& maxText);
