#include <derav2a/general/d2aDecimalEntry.h>

#include <derav2a/general/d2aNumberText.h>

#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <clocale>
#include <cmath>
#include <dlfcn.h>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

wxUniChar d2aDecimalSeparator()
{
    const char* point = std::localeconv()->decimal_point;
    // A separator of more than one byte is no mark a key types.
    return point && point[0] && !point[1] ? wxUniChar(point[0]) : wxUniChar('.');
}

bool d2aIsDecimalMark(wxUniChar c)
{
    return c == '.' || c == ',';
}

wxString d2aWithDecimalSeparator(const wxString& text, wxUniChar separator)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar c : text)
        result += d2aIsDecimalMark(c) ? separator : c;
    return result;
}

std::optional<wxUniChar> d2aForeignCharacter(const wxString& text, bool minus, const wxString& form)
{
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if ((c >= '0' && c <= '9') || (c == '-' && minus && i == 0) || form.Find(c) != wxNOT_FOUND)
            continue;
        return c;
    }
    return std::nullopt;
}

wxString d2aRefusalOf(std::optional<wxUniChar> foreign, const wxString& rule)
{
    return foreign ? d2aCharacterRefusal(*foreign) + "\n" + rule : rule;
}

namespace
{

wxTextEntry* TextEntryOf(wxWindow* window)
{
    if (auto* text = wxDynamicCast(window, wxTextCtrl))
        return text;
    if (auto* combo = wxDynamicCast(window, wxComboBox))
        return combo;
    return nullptr;
}

// Whether text, as far as it goes, can still be a number of a field that
// takes a sign when signed and, where separator is given, one decimal mark
// with at most digits decimals: a minus first, digits, one mark. A number
// the user enters has no plus sign, no exponent and no blanks inside it.
// No separator (0) takes no mark.
bool IsNumberSoFar(const wxString& text, bool signed_, wxUniChar separator,
                   int digits = std::numeric_limits<int>::max())
{
    bool marked = false;
    int decimals = 0;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9') {
            if (marked && ++decimals > digits)
                return false;
            continue;
        }
        if (c == '-' && signed_ && i == 0)
            continue;
        if (separator != 0 && c == separator && !marked) {
            marked = true;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

bool d2aReadDecimal(const wxString& text, double& value)
{
    wxString stopped = d2aWithDecimalSeparator(text, '.');
    stopped.Trim(true).Trim(false);
    // A typed e or + never goes into a number field: a pasted 1e1 must not
    // read as the 10 that typing it cannot give.
    if (!IsNumberSoFar(stopped, true, '.'))
        return false;
    double number = 0;
    if (!d2aTextToNumber(stopped, number) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool d2aReadFieldNumber(const wxString& text, int digits, double min, double max, double& value)
{
    wxString stopped = d2aWithDecimalSeparator(text, '.');
    stopped.Trim(true).Trim(false);
    const bool negative = min < 0;
    const wxUniChar mark = digits > 0 ? wxUniChar('.') : wxUniChar(0);
    double number = 0;
    if (!IsNumberSoFar(stopped, negative, mark, digits) || !d2aReadDecimal(stopped, number))
        return false;
    // The range as the field shows it: 5,0 is the greatest of a field of
    // one decimal up to 5, whatever the binary digits of its bounds.
    const double slack = 0.5 * std::pow(10.0, -std::max(digits, 0) - 3);
    if (number < min - slack || number > max + slack)
        return false;
    value = number;
    return true;
}

wxString d2aNumberRule(double min, double max, int digits)
{
    if (digits <= 0)
        return wxString::Format(_("Only whole numbers between %d and %d."), int(std::lround(min)),
                                int(std::lround(max)));
    return wxString::Format(_("Value must be a number between %s and %s."),
                            d2aWithDecimalSeparator(wxString::Format("%.*f", digits, min)),
                            d2aWithDecimalSeparator(wxString::Format("%.*f", digits, max)));
}

bool d2aHasDecimalsTooMany(const wxString& text, int digits, double min, double max)
{
    // More decimals than any field shows: a number of the range for all that.
    constexpr int anyDecimals = 15;
    double number = 0;
    return digits > 0 && digits < anyDecimals && !d2aReadFieldNumber(text, digits, min, max, number) &&
           d2aReadFieldNumber(text, anyDecimals, min, max, number);
}

wxString d2aNumberRefusal(const wxString& text, double min, double max, int digits)
{
    if (!d2aHasDecimalsTooMany(text, digits, min, max))
        return d2aRefusalOf(d2aForeignCharacter(d2aWithDecimalSeparator(text, '.'), min < 0, "."),
                            d2aNumberRule(min, max, digits));
    return wxString::Format(_("Value must be a number between %s and %s with at most %d decimal place(s)."),
                            d2aWithDecimalSeparator(wxString::Format("%.*f", digits, min)),
                            d2aWithDecimalSeparator(wxString::Format("%.*f", digits, max)), digits);
}

wxString d2aCharacterRefusal(wxUniChar c)
{
    // A blank shows as nothing between quotes.
    if (c == ' ' || c == '\t' || c == 0xA0)
        return _("A blank does not belong in this field.");
    return wxString::Format(_("The character \"%s\" does not belong in this field."), wxString(c));
}

void d2aTellRefusedNumber(wxWindow& field, const wxString& rule)
{
    wxBell();
    // The field's window may go while the message shows.
    const wxWeakRef<wxWindow> alive(&field);
    wxMessageBox(rule, _("Invalid input"), wxOK | wxICON_WARNING, wxGetTopLevelParent(&field));
    if (!alive)
        return;
    field.SetFocus();
    if (wxTextEntry* entry = TextEntryOf(&field))
        entry->SelectAll();
    else if (auto* spin = wxDynamicCast(&field, wxSpinCtrlDouble))
        spin->SetSelection(-1, -1);
    else if (auto* whole = wxDynamicCast(&field, wxSpinCtrl))
        whole->SetSelection(-1, -1);
}

bool d2aTypeDecimalMark(const wxKeyEvent& event, wxTextEntry& entry, wxUniChar shown)
{
    if (!d2aIsDecimalMark(event.GetUnicodeKey()) || event.HasAnyModifiers())
        return false;
    entry.WriteText(wxString(shown));
    return true;
}

namespace
{

// The toolkit's spin button reads its text as it loses the keyboard, takes
// Enter or is asked for its value, and makes a number of its range of
// whatever it reads: its least value of an empty text (0,1 mm of an
// emptied stroke width, written to every object), 5,0 of a typed 5,1, the
// digits before an e. A text that is no number of the field keeps the
// value and stays as typed, for the dialog to refuse at OK or to take an
// emptied field as no change; a number of the field is read by the same
// rule the dialog checks it with.
struct SpinRule {
    using Native = void;
    const char* (*text)(Native*) = nullptr;
    void (*setText)(Native*, const char*) = nullptr;
    double (*value)(Native*) = nullptr;
    unsigned (*digits)(Native*) = nullptr;
    void (*range)(Native*, double*, double*) = nullptr;
    void (*numeric)(Native*, int) = nullptr;
    unsigned long (*connect)(Native*, const char*, void (*)(), void*, void (*)(void*, void*), int) = nullptr;
    bool keep = false;

    template <class F> static void Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    }
    SpinRule()
    {
        Find(text, "gtk_entry_get_text");
        Find(setText, "gtk_entry_set_text");
        Find(value, "gtk_spin_button_get_value");
        Find(digits, "gtk_spin_button_get_digits");
        Find(range, "gtk_spin_button_get_range");
        Find(numeric, "gtk_spin_button_set_numeric");
        Find(connect, "g_signal_connect_data");
    }
    bool Complete() const { return text && setText && value && digits && range && numeric && connect; }

    static const SpinRule& Toolkit()
    {
        static const SpinRule toolkit;
        return toolkit;
    }
    // The number the spin button's text gives by its rule, if it is one.
    static std::optional<double> Number(Native* spin)
    {
        const SpinRule& toolkit = Toolkit();
        const char* shown = toolkit.text(spin);
        double min = 0, max = 0, number = 0;
        toolkit.range(spin, &min, &max);
        if (!shown ||
            !d2aReadFieldNumber(wxString::FromUTF8(shown), int(toolkit.digits(spin)), min, max, number))
            return std::nullopt;
        return number;
    }
    static wxString Rule(Native* spin)
    {
        const SpinRule& toolkit = Toolkit();
        double min = 0, max = 0;
        toolkit.range(spin, &min, &max);
        return d2aNumberRule(min, max, int(toolkit.digits(spin)));
    }
    // What the user is told of the text the spin button shows now.
    static wxString Refusal(Native* spin)
    {
        const SpinRule& toolkit = Toolkit();
        const char* shown = toolkit.text(spin);
        double min = 0, max = 0;
        toolkit.range(spin, &min, &max);
        return d2aNumberRefusal(shown ? wxString::FromUTF8(shown) : wxString(), min, max,
                                int(toolkit.digits(spin)));
    }
    static int OnInput(Native* spin, double* newValue, void* self)
    {
        auto* kept = static_cast<SpinRule*>(self);
        if (const std::optional<double> number = Number(spin)) {
            *newValue = *number;
            return 1;
        }
        *newValue = kept->value(spin);
        kept->keep = true;
        return 1;
    }
    static int OnOutput(Native*, void* self)
    {
        auto* kept = static_cast<SpinRule*>(self);
        const bool keep = kept->keep;
        kept->keep = false;
        return keep ? 1 : 0;
    }
    static void Forget(void* self, void*) { delete static_cast<SpinRule*>(self); }

    static void Watch(wxWindow& spin)
    {
        void* native = spin.GetHandle();
        if (!native || !Toolkit().Complete())
            return;
        // The native field's own filter drops a key or a paste without a
        // word (the second decimal of 0,05 in a field of one, a whole
        // pasted 2,55 over the selection it took out): the insertions are
        // judged by the field's watch instead.
        Toolkit().numeric(native, 0);
        auto* kept = new SpinRule;
        kept->connect(native, "input", reinterpret_cast<void (*)()>(&OnInput), kept, &Forget, 0);
        kept->connect(native, "output", reinterpret_cast<void (*)()>(&OnOutput), kept, nullptr, 0);
    }
    // The text of the value the spin button holds.
    static wxString ValueText(Native* spin)
    {
        const SpinRule& toolkit = Toolkit();
        return d2aWithDecimalSeparator(
            wxString::Format("%.*f", int(toolkit.digits(spin)), toolkit.value(spin)));
    }
};

// Watches what goes into a spin control: what can still become a number of
// it is taken, anything else is refused whole at once with its rule.
void WatchSpin(wxWindow& spin, bool decimal, bool signed_)
{
    SpinRule::Watch(spin);
    // The character the last refusal met, for the message to name.
    auto foreign = std::make_shared<std::optional<wxUniChar>>();
    const auto number = [decimal, signed_, foreign](const wxString& inserted, const wxString& text,
                                                    int pos) -> std::optional<wxString> {
        // A whole number keeps a mark as it came, to refuse it.
        const wxString shown = decimal ? d2aWithDecimalSeparator(inserted, d2aDecimalSeparator()) : inserted;
        const wxString whole = text.Left(size_t(pos)) + shown + text.Mid(size_t(pos));
        const wxUniChar mark = decimal ? d2aDecimalSeparator() : wxUniChar(0);
        if (!IsNumberSoFar(whole, signed_, mark)) {
            // A mark of a whole number is told by the rule, which says so.
            *foreign = d2aForeignCharacter(d2aWithDecimalSeparator(whole, '.'), signed_, ".");
            return std::nullopt;
        }
        return shown;
    };
    d2aNumberInsertion::Watch(spin, number, [&spin, foreign] {
        if (void* native = spin.GetHandle())
            d2aTellRefusedNumber(spin, d2aRefusalOf(*foreign, SpinRule::Rule(native)));
    });
}

} // namespace

void d2aTakeEitherDecimalMark(wxSpinCtrlDouble& spin)
{
    WatchSpin(spin, true, spin.GetMin() < 0);
}

void d2aRefuseNumber(wxWindow& spin, const wxString& shown)
{
    void* native = spin.GetHandle();
    if (!native || !SpinRule::Toolkit().Complete())
        return;
    const wxString rule = SpinRule::Refusal(native);
    d2aShowSpinText(spin, shown);
    d2aTellRefusedNumber(spin, rule);
}

void d2aShowSpinText(wxWindow& spin, const wxString& shown)
{
    // The text itself: the control's value may be the one shown already,
    // which setting it again would leave unshown.
    if (void* native = spin.GetHandle(); native && SpinRule::Toolkit().Complete())
        SpinRule::Toolkit().setText(native, shown.utf8_str());
}

bool d2aCheckNumber(wxWindow& spin)
{
    void* native = spin.GetHandle();
    if (!native || !SpinRule::Toolkit().Complete() || SpinRule::Number(native))
        return true;
    // Told with the value it keeps shown again.
    const wxString rule = SpinRule::Refusal(native);
    SpinRule::Toolkit().setText(native, SpinRule::ValueText(native).utf8_str());
    d2aTellRefusedNumber(spin, rule);
    return false;
}

std::optional<double> d2aNumberShown(const wxWindow& spin)
{
    void* native = spin.GetHandle();
    if (!native || !SpinRule::Toolkit().Complete())
        return std::nullopt;
    return SpinRule::Number(native);
}

void d2aRefuseDecimalMark(wxSpinCtrl& spin)
{
    WatchSpin(spin, false, spin.GetMin() < 0);
    // OK of its dialog (the toolkit's number question too) would read the
    // value the toolkit makes of the text, clamped into the range: it is
    // refused with the range instead, before the dialog's own handler.
    if (auto* dialog = wxDynamicCast(wxGetTopLevelParent(&spin), wxDialog))
        dialog->Bind(
            wxEVT_BUTTON,
            [control = wxWeakRef<wxSpinCtrl>(&spin)](wxCommandEvent& event) {
                if (!control || d2aCheckNumber(*control))
                    event.Skip();
            },
            wxID_OK);
}

void d2aRefuseDecimalMarks(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
            d2aRefuseDecimalMark(*spin);
        else
            d2aRefuseDecimalMarks(*child);
    }
}

long d2aGetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption,
                          long value, long min, long max, wxWindow* parent)
{
    wxNumberEntryDialog dialog(parent, message, prompt, caption, value, min, max);
    d2aRefuseDecimalMarks(dialog);
    return dialog.ShowModal() == wxID_OK ? dialog.GetValue() : -1;
}

wxDEFINE_EVENT(d2aEVT_TEXT_REFUSED, wxCommandEvent);

d2aCharacterListValidator::d2aCharacterListValidator(const wxString& characters, const wxString& rule)
    : wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST), m_rule(rule)
{
    SetCharIncludes(characters);
    Bind(wxEVT_CHAR, &d2aCharacterListValidator::OnKey, this);
}

d2aCharacterListValidator::d2aCharacterListValidator(const d2aCharacterListValidator& other)
    : wxTextValidator(other), d2aNumberInsertion::Rule(other), m_rule(other.m_rule)
{
    Bind(wxEVT_CHAR, &d2aCharacterListValidator::OnKey, this);
}

void d2aCharacterListValidator::OnKey(wxKeyEvent& event)
{
    // The toolkit's key filter, whose handler comes after this one, would
    // drop the key and leave the rest of the text to go in. The key goes
    // in as a text, which the field's watch refuses and tells.
    const wxChar typed = event.GetUnicodeKey();
    wxTextEntry* entry = TextEntryOf(GetWindow());
    // Shift is part of typing the character (a plus sign, a capital E); a
    // key with Ctrl or Alt is a command, not text.
    const bool command = (event.GetModifiers() & ~wxMOD_SHIFT) != wxMOD_NONE;
    if (entry && typed >= WXK_SPACE && typed != WXK_DELETE && !command && !IsValidChar(typed)) {
        entry->WriteText(wxString(typed));
        return;
    }
    event.Skip();
}

void d2aCharacterListValidator::SetWindow(wxWindow* window)
{
    wxTextValidator::SetWindow(window);
    if (window)
        d2aNumberInsertion::WatchValidated(*window);
}

bool d2aCharacterListValidator::Takes(wxUniChar c) const
{
    // By the filter's style, as the toolkit's key filter judges a key.
    return IsValidChar(c);
}

bool d2aCharacterListValidator::Refuses(const wxString& whole) const
{
    for (wxUniChar c : whole)
        if (!Takes(c)) {
            m_refused = c;
            return true;
        }
    return false;
}

wxString d2aCharacterListValidator::Refusal() const
{
    return d2aRefusalOf(m_refused, GetRule());
}

void d2aCharacterListValidator::Tell(wxWindow& field) const
{
    wxCommandEvent refused(d2aEVT_TEXT_REFUSED, field.GetId());
    refused.SetEventObject(&field);
    refused.SetString(Refusal());
    // The character on its own, for a window that tells its own rule.
    refused.SetInt(m_refused ? int(m_refused->GetValue()) : 0);
    if (!field.GetEventHandler()->ProcessEvent(refused))
        d2aTellRefusedNumber(field, Refusal());
}

d2aDecimalTextValidator::d2aDecimalTextValidator(const wxString& characters, const wxString& rule)
    : d2aCharacterListValidator(characters, rule)
{
    Bind(wxEVT_CHAR, &d2aDecimalTextValidator::OnMark, this);
}

d2aDecimalTextValidator::d2aDecimalTextValidator(const d2aDecimalTextValidator& other)
    : d2aCharacterListValidator(other)
{
    Bind(wxEVT_CHAR, &d2aDecimalTextValidator::OnMark, this);
}

bool d2aDecimalTextValidator::Takes(wxUniChar c) const
{
    // A mark the list lacks stays as it came, for the field's check.
    return d2aIsDecimalMark(c) || d2aCharacterListValidator::Takes(c);
}

wxString d2aDecimalTextValidator::Inserted(const wxString& inserted) const
{
    const wxUniChar separator = d2aDecimalSeparator();
    // In a whole number a mark stays as it came, for the check to refuse.
    return GetCharIncludes().Contains(wxString(separator)) ? d2aWithDecimalSeparator(inserted, separator)
                                                           : inserted;
}

void d2aDecimalTextValidator::OnMark(wxKeyEvent& event)
{
    wxTextEntry* entry = TextEntryOf(GetWindow());
    const wxUniChar separator = d2aDecimalSeparator();
    const bool decimal = GetCharIncludes().Contains(wxString(separator));
    if (entry && d2aTypeDecimalMark(event, *entry, decimal ? separator : wxUniChar(event.GetUnicodeKey())))
        return;
    event.Skip(); // on to the toolkit's own handling
}

d2aFloatValidator::d2aFloatValidator(int precision, double* value, int style)
    : wxFloatingPointValidator<double>(precision, value, style), m_digits(precision)
{
    Bind(wxEVT_CHAR, &d2aFloatValidator::OnMark, this);
}

d2aFloatValidator::d2aFloatValidator(const d2aFloatValidator& other)
    : wxFloatingPointValidator<double>(other), m_digits(other.m_digits)
{
    Bind(wxEVT_CHAR, &d2aFloatValidator::OnMark, this);
}

bool d2aFloatValidator::IsCharOk(const wxString&, int, wxChar) const
{
    // Judged as it goes in, where a paste is judged too.
    return true;
}

wxString d2aFloatValidator::NormalizeString(const wxString& text) const
{
    // Leaving the field shows a number of it as the field writes it; any
    // other text stays as it is for OK to refuse, where the toolkit would
    // empty it.
    double number = 0;
    return d2aReadFieldNumber(text, m_digits, GetMin(), GetMax(), number)
               ? wxNumberFormatter::ToString(number, m_digits, wxNumberFormatter::Style_None)
               : text;
}

bool d2aFloatValidator::Refuses(const wxString& whole) const
{
    // The decimals and the range are checked once the number is whole.
    const wxUniChar mark = m_digits > 0 ? wxUniChar(wxNumberFormatter::GetDecimalSeparator()) : wxUniChar(0);
    if (IsNumberSoFar(whole, GetMin() < 0, mark))
        return false;
    m_refused = d2aForeignCharacter(whole, GetMin() < 0, mark ? wxString(mark) : wxString());
    return true;
}

void d2aFloatValidator::Tell(wxWindow& field) const
{
    d2aTellRefusedNumber(field, d2aRefusalOf(m_refused, d2aNumberRule(GetMin(), GetMax(), m_digits)));
}

std::optional<double> d2aFloatValidator::Number() const
{
    const wxTextEntry* entry = TextEntryOf(GetWindow());
    double value = 0;
    if (!entry || !d2aReadFieldNumber(entry->GetValue(), m_digits, GetMin(), GetMax(), value))
        return std::nullopt;
    return value;
}

bool d2aFloatValidator::Validate(wxWindow*)
{
    if (!GetWindow() || !GetWindow()->IsEnabled() || Number())
        return true;
    const wxTextEntry* entry = TextEntryOf(GetWindow());
    d2aTellRefusedNumber(
        *GetWindow(), d2aNumberRefusal(entry ? entry->GetValue() : wxString(), GetMin(), GetMax(), m_digits));
    return false;
}

void d2aFloatValidator::SetWindow(wxWindow* window)
{
    wxFloatingPointValidator<double>::SetWindow(window);
    if (window)
        d2aNumberInsertion::WatchValidated(*window);
}

wxString d2aFloatValidator::Inserted(const wxString& inserted) const
{
    return d2aWithDecimalSeparator(inserted, wxNumberFormatter::GetDecimalSeparator());
}

void d2aFloatValidator::OnMark(wxKeyEvent& event)
{
    wxTextEntry* entry = TextEntryOf(GetWindow());
    if (!entry || !d2aTypeDecimalMark(event, *entry, wxNumberFormatter::GetDecimalSeparator()))
        event.Skip();
}

d2aIntegerValidator::d2aIntegerValidator(int* value, int style) : wxIntegerValidator<int>(value, style)
{
    Bind(wxEVT_CHAR, &d2aIntegerValidator::OnMark, this);
}

d2aIntegerValidator::d2aIntegerValidator(const d2aIntegerValidator& other) : wxIntegerValidator<int>(other)
{
    Bind(wxEVT_CHAR, &d2aIntegerValidator::OnMark, this);
}

void d2aIntegerValidator::SetWindow(wxWindow* window)
{
    wxIntegerValidator<int>::SetWindow(window);
    if (window)
        d2aNumberInsertion::WatchValidated(*window);
}

bool d2aIntegerValidator::IsCharOk(const wxString&, int, wxChar) const
{
    // Judged as it goes in, where a paste is judged too.
    return true;
}

bool d2aIntegerValidator::Refuses(const wxString& whole) const
{
    // A mark of either kind stays for the check, which tells that the field
    // takes whole numbers.
    const wxString marked = d2aWithDecimalSeparator(whole, '.');
    if (IsNumberSoFar(marked, GetMin() < 0, '.'))
        return false;
    m_refused = d2aForeignCharacter(marked, GetMin() < 0, ".");
    return true;
}

void d2aIntegerValidator::Tell(wxWindow& field) const
{
    d2aTellRefusedNumber(field, d2aRefusalOf(m_refused, d2aNumberRule(GetMin(), GetMax(), 0)));
}

wxString d2aIntegerValidator::NormalizeString(const wxString& text) const
{
    // A text that is no number of the field stays for the check to refuse.
    double number = 0;
    return d2aReadFieldNumber(text, 0, GetMin(), GetMax(), number) ? wxString::Format("%d", int(number))
                                                                   : text;
}

void d2aIntegerValidator::OnMark(wxKeyEvent& event)
{
    wxTextEntry* entry = TextEntryOf(GetWindow());
    if (!entry) {
        event.Skip();
        return;
    }
    const wxChar typed = event.GetUnicodeKey();
    if (d2aTypeDecimalMark(event, *entry, typed))
        return;
    // The toolkit's filter takes a digit only where the text stays a whole
    // number: behind a mark it would drop the digits the user types.
    const wxString text = entry->GetValue();
    if (typed >= '0' && typed <= '9' && !event.HasAnyModifiers() &&
        (text.Contains('.') || text.Contains(','))) {
        entry->WriteText(wxString(typed));
        return;
    }
    event.Skip();
}
