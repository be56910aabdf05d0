#include <derav2a/general/d2aDecimalEntry.h>

#include <derav2a/general/d2aNumberText.h>

#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/numformatter.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <clocale>
#include <cmath>
#include <dlfcn.h>
#include <functional>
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

bool d2aReadDecimal(const wxString& text, double& value)
{
    const wxString stopped = d2aWithDecimalSeparator(text, '.');
    if (stopped.Freq('.') > 1)
        return false;
    double number = 0;
    if (!d2aTextToNumber(stopped, number) || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

void d2aTypeMarkAsSeparator(wxKeyEvent& event)
{
    if (!d2aIsDecimalMark(event.GetUnicodeKey()) || event.HasAnyModifiers())
        return;
    const wxUniChar separator = d2aDecimalSeparator();
    event.m_uniChar = wxChar(separator.GetValue());
    event.m_keyCode = long(separator.GetValue());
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

wxTextEntry* TextEntryOf(wxWindow* window)
{
    if (auto* text = wxDynamicCast(window, wxTextCtrl))
        return text;
    if (auto* combo = wxDynamicCast(window, wxComboBox))
        return combo;
    return nullptr;
}

// Whether text, as far as it goes, can still be a number of a field that
// takes a sign when signed and, where separator is given, one decimal mark.
bool IsNumberSoFar(const wxString& text, bool signed_, std::optional<wxUniChar> separator)
{
    bool marked = false;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9')
            continue;
        if (c == '-' && signed_ && i == 0)
            continue;
        if (separator && c == *separator && !marked) {
            marked = true;
            continue;
        }
        return false;
    }
    return true;
}

// The insertion refused is told: the bell, and a message with the field's
// rule; then the field has the keyboard again with its whole text selected,
// so that it is taken as it shows or the digits typed next replace it (the
// 5 of 2,5 typed on must not make 25).
template <class Spin> d2aNumberInsertion::Tell TellRefused(Spin& spin, std::function<wxString()> rule)
{
    return [&spin, rule] {
        wxBell();
        wxMessageBox(rule(), _("Invalid input"), wxOK | wxICON_WARNING, wxGetTopLevelParent(&spin));
        spin.SetFocus();
        spin.SetSelection(-1, -1);
    };
}

} // namespace

namespace
{

wxString DecimalRule(const wxSpinCtrlDouble& spin)
{
    const int digits = int(spin.GetDigits());
    return wxString::Format(_("Value must be a number between %s and %s."),
                            wxString::Format("%.*f", digits, spin.GetMin()),
                            wxString::Format("%.*f", digits, spin.GetMax()));
}

} // namespace

namespace
{

// The toolkit's spin button reads its text as it loses the keyboard, takes
// Enter or is asked for its value, and makes its least value of an empty
// one (0,1 mm of an emptied stroke width, written to every object): an
// empty text keeps the value and stays empty, for the dialog to refuse or
// to take as no change.
struct KeptEmpty {
    using Native = void;
    const char* (*text)(Native*) = nullptr;
    void (*setText)(Native*, const char*) = nullptr;
    double (*value)(Native*) = nullptr;
    unsigned long (*connect)(Native*, const char*, void (*)(), void*, void (*)(void*, void*), int) = nullptr;
    bool keep = false;

    KeptEmpty()
    {
        text = reinterpret_cast<decltype(text)>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text"));
        setText = reinterpret_cast<decltype(setText)>(dlsym(RTLD_DEFAULT, "gtk_entry_set_text"));
        value = reinterpret_cast<decltype(value)>(dlsym(RTLD_DEFAULT, "gtk_spin_button_get_value"));
        connect = reinterpret_cast<decltype(connect)>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    }
    static int OnInput(Native* spin, double* newValue, void* self)
    {
        auto* kept = static_cast<KeptEmpty*>(self);
        const char* shown = kept->text(spin);
        if (shown && *shown)
            return 0; // read as the toolkit reads it
        *newValue = kept->value(spin);
        kept->keep = true;
        return 1;
    }
    static int OnOutput(Native*, void* self)
    {
        auto* kept = static_cast<KeptEmpty*>(self);
        const bool keep = kept->keep;
        kept->keep = false;
        return keep ? 1 : 0;
    }
    static void Forget(void* self, void*) { delete static_cast<KeptEmpty*>(self); }

    static void Watch(wxSpinCtrlDouble& spin)
    {
        auto* kept = new KeptEmpty;
        void* native = spin.GetHandle();
        if (!native || !kept->text || !kept->value || !kept->connect) {
            delete kept;
            return;
        }
        kept->connect(native, "input", reinterpret_cast<void (*)()>(&OnInput), kept, &Forget, 0);
        kept->connect(native, "output", reinterpret_cast<void (*)()>(&OnOutput), kept, nullptr, 0);
    }
};

} // namespace

void d2aTakeEitherDecimalMark(wxSpinCtrlDouble& spin)
{
    KeptEmpty::Watch(spin);
    const auto number = [&spin](const wxString& inserted, const wxString& text,
                                int pos) -> std::optional<wxString> {
        const wxString shown = d2aWithDecimalSeparator(inserted, d2aDecimalSeparator());
        const wxString whole = text.Left(size_t(pos)) + shown + text.Mid(size_t(pos));
        if (!IsNumberSoFar(whole, spin.GetMin() < 0, d2aDecimalSeparator()))
            return std::nullopt;
        return shown;
    };
    d2aNumberInsertion::Watch(spin, number, TellRefused(spin, [&spin] { return DecimalRule(spin); }));
}

void d2aRefuseNumber(wxSpinCtrlDouble& spin, const wxString& shown)
{
    // The text itself: the control's value may be the one shown already,
    // which setting it again would leave unshown.
    static const KeptEmpty toolkit;
    if (toolkit.setText && spin.GetHandle())
        toolkit.setText(spin.GetHandle(), shown.utf8_str());
    TellRefused(spin, [&spin] { return DecimalRule(spin); })();
}

void d2aRefuseDecimalMark(wxSpinCtrl& spin)
{
    const auto number = [&spin](const wxString& inserted, const wxString& text,
                                int pos) -> std::optional<wxString> {
        const wxString whole = text.Left(size_t(pos)) + inserted + text.Mid(size_t(pos));
        if (!IsNumberSoFar(whole, spin.GetMin() < 0, std::nullopt))
            return std::nullopt;
        return inserted;
    };
    const auto rule = [&spin] {
        return wxString::Format(_("Only whole numbers between %d and %d."), spin.GetMin(), spin.GetMax());
    };
    d2aNumberInsertion::Watch(spin, number, TellRefused(spin, rule));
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

d2aDecimalTextValidator::d2aDecimalTextValidator(const wxString& characters)
    : wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST)
{
    SetCharIncludes(characters);
    Bind(wxEVT_CHAR, &d2aDecimalTextValidator::OnMark, this);
}

d2aDecimalTextValidator::d2aDecimalTextValidator(const d2aDecimalTextValidator& other)
    : wxTextValidator(other)
{
    Bind(wxEVT_CHAR, &d2aDecimalTextValidator::OnMark, this);
}

void d2aDecimalTextValidator::SetWindow(wxWindow* window)
{
    wxTextValidator::SetWindow(window);
    if (window)
        d2aNumberInsertion::WatchValidated(*window);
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
    event.Skip(); // on to the character filter
}

d2aFloatValidator::d2aFloatValidator(int precision, double* value, int style)
    : wxFloatingPointValidator<double>(precision, value, style)
{
    Bind(wxEVT_CHAR, &d2aFloatValidator::OnMark, this);
}

d2aFloatValidator::d2aFloatValidator(const d2aFloatValidator& other) : wxFloatingPointValidator<double>(other)
{
    Bind(wxEVT_CHAR, &d2aFloatValidator::OnMark, this);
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
