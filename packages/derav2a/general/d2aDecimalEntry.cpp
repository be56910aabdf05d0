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

// The toolkit gives a spin control no caret of its own; its native field is
// an editable entry of the toolkit already loaded, so its functions are
// looked up by name there.
bool InsertIntoNativeEntry(wxWindow& control, const wxString& text)
{
    using Editable = void;
    using DeleteSelection = void (*)(Editable*);
    using GetPosition = int (*)(Editable*);
    using InsertText = void (*)(Editable*, const char*, int, int*);
    using SetPosition = void (*)(Editable*, int);
    static const auto deleteSelection =
        reinterpret_cast<DeleteSelection>(dlsym(RTLD_DEFAULT, "gtk_editable_delete_selection"));
    static const auto getPosition =
        reinterpret_cast<GetPosition>(dlsym(RTLD_DEFAULT, "gtk_editable_get_position"));
    static const auto insertText =
        reinterpret_cast<InsertText>(dlsym(RTLD_DEFAULT, "gtk_editable_insert_text"));
    static const auto setPosition =
        reinterpret_cast<SetPosition>(dlsym(RTLD_DEFAULT, "gtk_editable_set_position"));
    Editable* editable = control.GetHandle();
    if (!editable || !deleteSelection || !getPosition || !insertText || !setPosition)
        return false;
    deleteSelection(editable);
    int at = getPosition(editable);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    insertText(editable, utf8.data(), int(utf8.length()), &at);
    setPosition(editable, at);
    return true;
}

} // namespace

void d2aTakeEitherDecimalMark(wxWindow& control)
{
    control.Bind(wxEVT_CHAR, [&control](wxKeyEvent& event) {
        if (!d2aIsDecimalMark(event.GetUnicodeKey()) || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        const wxString separator(d2aDecimalSeparator());
        if (wxTextEntry* entry = TextEntryOf(&control))
            entry->WriteText(separator);
        else if (!InsertIntoNativeEntry(control, separator))
            event.Skip();
    });
}

namespace
{

void RefuseWholeText(wxSpinCtrl& spin, int before)
{
    spin.SetValue(before);
    // The text typed so far may have reached the dialog (a proportional
    // side follows it): the value set back is a change like any other.
    wxSpinEvent changed(wxEVT_SPINCTRL, spin.GetId());
    changed.SetEventObject(&spin);
    changed.SetPosition(before);
    spin.ProcessWindowEvent(changed);
    wxBell();
    wxMessageBox(wxString::Format(_("Value must be between %d and %d."), spin.GetMin(), spin.GetMax()),
                 _("Invalid input"), wxOK | wxICON_WARNING, wxGetTopLevelParent(&spin));
    // The message took the focus: the digits typed next replace the text.
    spin.SetFocus();
    spin.SetSelection(-1, -1);
}

} // namespace

void d2aRefuseDecimalMark(wxSpinCtrl& spin)
{
    // The value of the entry's start: what the control showed when the
    // user came to it.
    auto before = std::make_shared<std::optional<int>>();
    spin.Bind(wxEVT_SET_FOCUS, [&spin, before](wxFocusEvent& event) {
        *before = spin.GetValue();
        event.Skip();
    });
    spin.Bind(wxEVT_CHAR, [&spin, before](wxKeyEvent& event) {
        if (!d2aIsDecimalMark(event.GetUnicodeKey()) || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        RefuseWholeText(spin, before->value_or(spin.GetValue()));
    });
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
