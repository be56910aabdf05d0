#include "common/ZoValidators.h"
#include "common/ZOTranslation.h"
#include "common/ZoWarningBalloon.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <clocale>
#include <functional>
#include <optional>

namespace
{

// The normal form of a field's text, or nothing when the text is invalid.
using NormalForm = std::function<std::optional<wxString>(const wxString&)>;

// Rewrites the field without a change event. Writing resets a text
// control's modified mark, which the dialogs read to see user edits, so the
// mark is put back.
void ChangeKeepingMark(wxWindow* window, wxTextEntry* entry, const wxString& text)
{
    auto* ctrl = wxDynamicCast(window, wxTextCtrl);
    const bool modified = ctrl && ctrl->IsModified();
    entry->ChangeValue(text);
    if (modified)
        ctrl->MarkDirty();
}

void NormaliseField(wxWindow* window, wxTextEntry* entry, const NormalForm& normal)
{
    if (!entry)
        return;
    if (std::optional<wxString> text = normal(entry->GetValue()))
        ChangeKeepingMark(window, entry, *text);
}

bool ValidateField(wxWindow* window, wxTextEntry* entry, const NormalForm& normal, const wxString& message)
{
    if (!entry)
        return false;
    // A field the user cannot reach cannot be mended: a disabled one, or one
    // its dialog hid with the rows of a layout it does not show.
    if (!window->IsEnabled() || !window->IsShown())
        return true;
    std::optional<wxString> text = normal(entry->GetValue());
    if (!text) {
        ZOShowWarningBalloon(window, ZOTr("Ungültige Eingabe"), message);
        return false;
    }
    ChangeKeepingMark(window, entry, *text);
    return true;
}

// The text without the current locale's thousands separators.
wxString WithoutThousands(const wxString& text)
{
    wxString sep(std::localeconv()->thousands_sep, wxConvLibc);
    if (sep.empty())
        return text;
    wxString result = text;
    result.Replace(sep, wxString());
    return result;
}

// Hours or minutes: decimal digits only, no sign or blanks; empty counts as 0.
bool ReadTimeField(const wxString& text, int limit, int& value)
{
    value = 0;
    for (wxUniChar c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > limit)
            return false;
    }
    return true;
}

// What the user is told of a text with a character no number has: the
// character, then the rule of the field; a minus goes in front only.
std::optional<wxString> CharacterMessage(const wxString& text, const wxString& form, const wxString& rule)
{
    if (const std::optional<wxUniChar> c = d2aForeignCharacter(text, true, form))
        return d2aRefusalOf(c, rule);
    return std::nullopt;
}

} // namespace

wxString ZORangeMessage(const wxString& minText, const wxString& maxText)
{
    return wxString::Format(_("Wert muss zwischen %s und %s liegen."), minText, maxText);
}

wxString ZODecimalsMessage(const wxString& minText, const wxString& maxText, unsigned decimals)
{
    return wxString::Format(_("Wert muss zwischen %s und %s liegen, mit höchstens %u Nachkommastelle(n)."),
                            minText, maxText, decimals);
}

wxString ZOWholeRangeMessage(const wxString& minText, const wxString& maxText)
{
    return wxString::Format(_("Nur ganze Zahlen zwischen %s und %s."), minText, maxText);
}

wxString ZOLengthMessage(const wxString& minText, const wxString& maxText, size_t length)
{
    return wxString::Format(_("Wert muss zwischen %s und %s liegen, mit höchstens %u Zeichen."), minText,
                            maxText, unsigned(length));
}

wxString ZOTimeFormMessage(const wxString& minText, const wxString& maxText)
{
    return wxString::Format(_("Uhrzeit als hh:mm, die Minuten zweistellig, zwischen %s und %s."), minText,
                            maxText);
}

// ---------------------------------------------------------------- time of day

// The characters are judged as they go in, typed or pasted, where the
// toolkit's key filter would drop a key and let the rest go in.
wxBEGIN_EVENT_TABLE(ZOUhrValidator, d2aCharacterListValidator) EVT_KILL_FOCUS(ZOUhrValidator::OnKillFocus)
    wxEND_EVENT_TABLE()

        ZOUhrValidator::ZOUhrValidator(long style, int32_t* value)
    : d2aCharacterListValidator(wxString()), m_value(value)
{
    SetStyle(style);
}

ZOUhrValidator::ZOUhrValidator(const ZOUhrValidator& other)
    : d2aCharacterListValidator(other), m_min(other.m_min), m_max(other.m_max), m_value(other.m_value)
{
}

wxString ZOUhrValidator::GetRule() const
{
    return ZORangeMessage(GetMinText(), GetMaxText());
}

void ZOUhrValidator::SetRange(int64_t min, int64_t max)
{
    m_min = min;
    m_max = max;
}

bool ZOUhrValidator::TextToValue(const wxString& text, int32_t& minutes) const
{
    if (text.empty())
        return false;
    const size_t colon = text.find(':');
    const wxString hoursText = text.substr(0, colon);
    const wxString minutesText = colon == wxString::npos ? wxString() : text.substr(colon + 1);
    int hours = 0, mins = 0;
    if (!ReadTimeField(hoursText, 24, hours))
        return false;
    if (!minutesText.empty() && minutesText.length() != 2)
        return false;
    if (!ReadTimeField(minutesText, 59, mins))
        return false;
    const int value = hours * 60 + mins;
    if (value < m_min || value > m_max)
        return false;
    minutes = value;
    return true;
}

wxString ZOUhrValidator::ValueToText(int64_t minutes) const
{
    return wxString::Format("%02d:%02d", int(minutes / 60), int(minutes % 60));
}

std::optional<wxString> ZOUhrValidator::NormalText(const wxString& text) const
{
    int32_t minutes = 0;
    if (!TextToValue(text, minutes))
        return std::nullopt;
    return ValueToText(minutes);
}

wxString ZOUhrValidator::Refusal(const wxString& text) const
{
    const wxString range = ZORangeMessage(GetMinText(), GetMaxText());
    if (std::optional<wxString> told = CharacterMessage(text, ":", range))
        return *told;
    // 1:3 lies inside the range: what is wrong is its form.
    const size_t colon = text.find(':');
    const bool formWrong =
        colon != wxString::npos && (text.find(':', colon + 1) != wxString::npos ||
                                    (colon + 1 < text.length() && text.length() - colon != 3));
    return formWrong ? ZOTimeFormMessage(GetMinText(), GetMaxText()) : range;
}

bool ZOUhrValidator::Validate(wxWindow*)
{
    wxTextEntry* entry = GetTextEntry();
    return ValidateField(
        GetWindow(), entry, [this](const wxString& text) { return NormalText(text); },
        entry ? Refusal(entry->GetValue()) : wxString());
}

void ZOUhrValidator::OnKillFocus(wxFocusEvent& event)
{
    NormaliseField(GetWindow(), GetTextEntry(), [this](const wxString& text) { return NormalText(text); });
    event.Skip();
}

bool ZOUhrValidator::TransferToWindow()
{
    wxTextEntry* entry = GetTextEntry();
    if (!entry)
        return false;
    if (m_value)
        entry->SetValue(ValueToText(*m_value));
    return true;
}

bool ZOUhrValidator::TransferFromWindow()
{
    if (!m_value)
        return true;
    wxTextEntry* entry = GetTextEntry();
    return entry && TextToValue(entry->GetValue(), *m_value);
}

// -------------------------------------------------------------------- numbers

wxBEGIN_EVENT_TABLE(ZONumberValidator, wxValidator) EVT_KILL_FOCUS(ZONumberValidator::OnKillFocus)
    wxEND_EVENT_TABLE()

        wxTextEntry* ZONumberValidator::GetTextEntry() const
{
    wxWindow* window = GetWindow();
    if (auto* text = wxDynamicCast(window, wxTextCtrl))
        return text;
    if (auto* combo = wxDynamicCast(window, wxComboBox))
        return combo;
    wxFAIL_MSG("Can only be used with wxTextCtrl or wxComboBox");
    return nullptr;
}

wxString ZONumberValidator::GetText() const
{
    wxTextEntry* entry = GetTextEntry();
    return entry ? entry->GetValue() : wxString();
}

ZONumberValidator::ZONumberValidator(const ZONumberValidator& other)
    : wxValidator(), m_maxLength(other.m_maxLength)
{
}

bool ZONumberValidator::IsTooLong() const
{
    return m_maxLength > 0 && GetText().length() > m_maxLength;
}

bool ZONumberValidator::IsValueValid() const
{
    return !d2aForeignCharacter(GetText(), true, ".,") && !IsTooLong() && IsNumberInRange();
}

std::optional<wxString> ZONumberValidator::NormalText(const wxString& text) const
{
    if (!IsValueValid())
        return std::nullopt;
    return NormalizeString(text);
}

bool ZONumberValidator::Validate(wxWindow*)
{
    return ValidateField(
        GetWindow(), GetTextEntry(), [this](const wxString& text) { return NormalText(text); },
        RangeMessage());
}

wxString ZONumberValidator::Rule() const
{
    return ZORangeMessage(GetMinText(), GetMaxText());
}

wxString ZONumberValidator::RangeMessage() const
{
    const wxString rule = Rule();
    if (std::optional<wxString> told = CharacterMessage(GetText(), ".,", rule))
        return *told;
    // 000001 is a number of the range all the same: its length is wrong.
    if (IsTooLong() && IsNumberInRange())
        return ZOLengthMessage(GetMinText(), GetMaxText(), m_maxLength);
    return rule;
}

void ZONumberValidator::OnKillFocus(wxFocusEvent& event)
{
    wxWindow* window = GetWindow();
    if (wxDynamicCast(window, wxTextCtrl) || wxDynamicCast(window, wxComboBox)) {
        NormaliseField(window, GetTextEntry(), [this](const wxString& text) { return NormalText(text); });
    }
    event.Skip();
}

ZOIntValidator::ZOIntValidator(const ZOIntValidator& other)
    : ZONumberValidator(other), m_min(other.m_min), m_max(other.m_max)
{
}

wxString ZOIntValidator::Rule() const
{
    return ZOWholeRangeMessage(GetMinText(), GetMaxText());
}

void ZOIntValidator::SetRange(int64_t min, int64_t max)
{
    m_min = min;
    m_max = max;
}

bool ZOIntValidator::IsNumberInRange() const
{
    // The C library's reading takes a blank and a plus sign in front,
    // which the field refuses wherever they stand.
    const wxString text = GetText();
    wxLongLong_t value = 0;
    return !d2aForeignCharacter(text, true, wxString()) && text.ToLongLong(&value, 10) &&
           !IsOutOfRange(value);
}

wxString ZOIntValidator::GetMinText() const
{
    return wxString::Format("%lld", (long long)m_min);
}

wxString ZOIntValidator::GetMaxText() const
{
    return wxString::Format("%lld", (long long)m_max);
}

wxString ZOIntValidator::NormalizeString(const wxString& text) const
{
    wxLongLong_t value = 0;
    if (!WithoutThousands(text).ToLongLong(&value, 10))
        return wxString();
    return wxString::Format("%lld", (long long)value);
}

ZOFloatingPointValidator::ZOFloatingPointValidator()
{
    Bind(wxEVT_CHAR, &ZOFloatingPointValidator::OnChar, this);
}

ZOFloatingPointValidator::ZOFloatingPointValidator(const ZOFloatingPointValidator& other)
    : ZONumberValidator(other), m_min(other.m_min), m_max(other.m_max), m_precision(other.m_precision)
{
    Bind(wxEVT_CHAR, &ZOFloatingPointValidator::OnChar, this);
}

void ZOFloatingPointValidator::SetWindow(wxWindow* window)
{
    ZONumberValidator::SetWindow(window);
    if (window)
        d2aNumberInsertion::WatchValidated(*window);
}

wxString ZOFloatingPointValidator::Inserted(const wxString& inserted) const
{
    return d2aWithDecimalSeparator(inserted, d2aDecimalSeparator());
}

void ZOFloatingPointValidator::OnChar(wxKeyEvent& event)
{
    wxTextEntry* entry = GetTextEntry();
    if (!entry || !d2aTypeDecimalMark(event, *entry, d2aDecimalSeparator()))
        event.Skip();
}

void ZOFloatingPointValidator::SetRange(double min, double max)
{
    m_min = min;
    m_max = max;
}

bool ZOFloatingPointValidator::IsNumberInRange() const
{
    // Never more decimals than the field takes: written in its form, 12,36
    // of a field of one decimal would be stored as 12,4 without a word.
    const wxString text = GetText();
    double value = 0;
    return !d2aForeignCharacter(text, true, ".,") &&
           d2aReadFieldNumber(text, int(m_precision), m_min, m_max, value) && !IsOutOfRange(value);
}

wxString ZOFloatingPointValidator::Rule() const
{
    if (d2aHasDecimalsTooMany(GetText(), int(m_precision), m_min, m_max))
        return ZODecimalsMessage(GetMinText(), GetMaxText(), m_precision);
    return ZONumberValidator::Rule();
}

wxString ZOFloatingPointValidator::Format(double value) const
{
    // The C library's formatting follows the current locale's decimal mark.
    return wxString::Format(wxString::Format("%%.%uf", m_precision), value);
}

wxString ZOFloatingPointValidator::NormalizeString(const wxString& text) const
{
    // Either mark is the decimal one: no field groups the digits of a
    // decimal number, so 5.5 and 5,5 are five and a half in any locale.
    double value = 0;
    if (!d2aReadDecimal(text, value))
        return wxString();
    return Format(value);
}
