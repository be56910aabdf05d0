#include "common/ZOTypedChoice.h"

#include "common/ZOButtonLetter.h"
#include "common/ZOTranslation.h"
#include "common/ZoWarningBalloon.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/dialog.h>
#include <wx/odcombo.h>
#include <wx/time.h>
#include <wx/toplevel.h>

namespace
{

// The keys of one text come within this time of each other, as with the
// toolkit's own search.
constexpr int kTypingPauseMs = 1000;
// A click on a button of the dialog within this time after the focus left
// with a refused text is the click that took the focus.
constexpr int kLeavingClickMs = 1500;

// Digits with at most one leading minus and one decimal mark of either kind:
// what a user types as a number of a list (an exponent or a blank is none).
std::optional<double> StrictNumber(const wxString& text)
{
    bool digit = false;
    for (size_t i = 0; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '-' && i == 0) && !d2aIsDecimalMark(c))
            return std::nullopt;
    }
    double value = 0;
    if (!digit || !d2aReadDecimal(text, value))
        return std::nullopt;
    return value;
}

// The number an entry starts with ("2,5 K": 2.5), up to its first blank.
std::optional<double> LeadingNumber(const wxString& entry)
{
    size_t end = 0;
    while (end < entry.length() && entry[end] != ' ' && entry[end] != wxUniChar(0xA0))
        ++end;
    return StrictNumber(entry.substr(0, end));
}

// More than half of the entries start with a number: a list of values.
bool IsListOfNumbers(const wxArrayString& entries)
{
    size_t numbers = 0;
    for (const wxString& entry : entries)
        if (LeadingNumber(entry))
            ++numbers;
    return !entries.empty() && numbers * 2 > entries.size();
}

bool IsShown(const wxString& entry)
{
    return !entry.Strip(wxString::both).empty();
}

std::optional<int> StartingWith(const wxArrayString& entries, const wxString& typed)
{
    const wxString lower = typed.Lower();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Lower().StartsWith(lower))
            return int(i);
    return std::nullopt;
}

wxString WithMarksSwapped(const wxString& text)
{
    wxString swapped = text;
    for (size_t i = 0; i < swapped.length(); ++i) {
        if (swapped[i] == '.')
            swapped[i] = ',';
        else if (swapped[i] == ',')
            swapped[i] = '.';
    }
    return swapped;
}

wxVListBoxComboPopup* OpenListOf(wxOwnerDrawnComboBox& list)
{
    return list.IsPopupShown() ? dynamic_cast<wxVListBoxComboPopup*>(list.GetPopupControl()) : nullptr;
}

// The entry the open list shows chosen, which Enter or a click takes. The
// open list's own selection is the list's value: the list takes it when it
// closes, by whatever key, without its selection event.
int ShownIn(wxVListBoxComboPopup& open)
{
    return open.wxVListBox::GetSelection();
}

bool IsCancelling(const wxDialog& dialog, int id)
{
    return id == wxID_CANCEL || id == dialog.GetEscapeId();
}

} // namespace

ZOTypedChoice::ZOTypedChoice(wxOwnerDrawnComboBox& list) : m_list(list), m_pause(this)
{
    m_list.Bind(wxEVT_CHAR, &ZOTypedChoice::OnChar, this);
    m_list.Bind(wxEVT_KEY_DOWN, &ZOTypedChoice::OnKeyDown, this);
    m_list.Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        EndTyping(End::TellingLater);
        event.Skip();
    });
    m_list.Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        EndTyping(End::Telling);
        WatchOpenList();
        event.Skip();
    });
    // The list closed without a choice (Escape, a click elsewhere) keeps
    // the choice it had before the text.
    m_list.Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        EndTyping(End::Quietly);
        event.Skip();
    });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { EndTyping(End::Telling); });
    // Bound on the dialog, the list sees its buttons before the dialog's
    // own handlers do.
    m_dialog = wxDynamicCast(wxGetTopLevelParent(&m_list), wxDialog);
    if (m_dialog)
        m_dialog->Bind(wxEVT_BUTTON, &ZOTypedChoice::OnDialogButton, this);
}

ZOTypedChoice::~ZOTypedChoice()
{
    m_pause.Stop();
    if (m_dialog)
        m_dialog->Unbind(wxEVT_BUTTON, &ZOTypedChoice::OnDialogButton, this);
    m_list.Unbind(wxEVT_CHAR, &ZOTypedChoice::OnChar, this);
    m_list.Unbind(wxEVT_KEY_DOWN, &ZOTypedChoice::OnKeyDown, this);
    // A list that goes with its editor in a grid has lost its open list by
    // now.
    if (wxWindow* open = m_openList.get()) {
        open->Unbind(wxEVT_CHAR, &ZOTypedChoice::OnChar, this);
        open->Unbind(wxEVT_KEY_DOWN, &ZOTypedChoice::OnKeyDown, this);
    }
}

std::optional<int> ZOTypedChoice::Match(const wxArrayString& entries, const wxString& typed)
{
    if (typed.empty())
        return std::nullopt;
    if (const std::optional<double> number = StrictNumber(typed); number && IsListOfNumbers(entries)) {
        for (size_t i = 0; i < entries.size(); ++i)
            if (const std::optional<double> own = LeadingNumber(entries[i]); own && *own == *number)
                return int(i);
        return std::nullopt;
    }
    if (std::optional<int> found = StartingWith(entries, typed))
        return found;
    return StartingWith(entries, WithMarksSwapped(typed));
}

wxString ZOTypedChoice::RefusalMessage(const wxArrayString& entries, const wxString& typed)
{
    // An empty entry (a designation's index none) is no end of the range
    // to name.
    size_t first = 0, end = entries.size();
    while (first < end && !IsShown(entries[first]))
        ++first;
    while (end > first && !IsShown(entries[end - 1]))
        --end;
    if (IsListOfNumbers(entries) && first < end)
        return wxString::Format(ZOTr("„%s“ ist keine Wahl dieser Liste: wählbar ist %s bis %s."), typed,
                                entries[first], entries[end - 1]);
    return wxString::Format(ZOTr("„%s“ ist keine Wahl dieser Liste."), typed);
}

wxArrayString ZOTypedChoice::Entries() const
{
    wxArrayString entries;
    for (unsigned i = 0; i < m_list.GetCount(); ++i)
        entries.push_back(m_list.GetString(i));
    return entries;
}

void ZOTypedChoice::WatchOpenList()
{
    wxComboPopup* popup = m_list.GetPopupControl();
    if (m_openList || !popup || !popup->GetControl())
        return;
    wxWindow* open = popup->GetControl();
    open->Bind(wxEVT_CHAR, &ZOTypedChoice::OnChar, this);
    open->Bind(wxEVT_KEY_DOWN, &ZOTypedChoice::OnKeyDown, this);
    // A click on an entry chooses it, whatever was typed.
    open->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        m_pause.Stop();
        m_typing = false;
        event.Skip();
    });
    m_openList = open;
}

void ZOTypedChoice::Show(int index)
{
    if (wxVListBoxComboPopup* open = OpenListOf(m_list)) {
        if (index >= 0 && unsigned(index) < open->GetCount())
            open->wxVListBox::SetSelection(index);
    } else if (!m_inOpenList) {
        m_list.SetSelection(index);
    }
}

void ZOTypedChoice::Choose(int index)
{
    if (index < 0 || index == m_list.GetSelection())
        return;
    m_list.SetSelection(index);
    Announce(index);
}

void ZOTypedChoice::Announce(int index)
{
    wxCommandEvent selected(wxEVT_COMBOBOX, m_list.GetId());
    selected.SetEventObject(&m_list);
    selected.SetInt(index);
    selected.SetString(m_list.GetString(unsigned(index)));
    m_list.HandleWindowEvent(selected);
}

void ZOTypedChoice::TakeShownEntry()
{
    wxVListBoxComboPopup* open = OpenListOf(m_list);
    if (!open)
        return;
    const int shown = ShownIn(*open);
    m_list.Dismiss();
    Choose(shown);
}

void ZOTypedChoice::DropOpenList()
{
    EndTyping(End::Quietly);
    if (m_list.IsPopupShown())
        m_list.Dismiss();
}

void ZOTypedChoice::OnChar(wxKeyEvent& event)
{
    const wxUniChar c = event.GetUnicodeKey();
    const bool printable = c != WXK_NONE && c >= 32 && c != 127;
    // A letter with Alt is no entry's: it belongs to the dialog's buttons
    // (their key down pressed them).
    if (printable && event.AltDown() && !event.ControlDown())
        return;
    if (!printable || event.ControlDown() || event.MetaDown() || m_list.GetCount() == 0) {
        event.Skip();
        return;
    }
    if (!m_typing) {
        m_typing = true;
        m_typed.clear();
        wxVListBoxComboPopup* open = OpenListOf(m_list);
        m_inOpenList = open != nullptr;
        m_before = open ? ShownIn(*open) : m_list.GetSelection();
    }
    m_untold.clear();
    m_leftRefusedAt = 0;
    m_typed += wxString(c);
    const std::optional<int> found = Match(Entries(), m_typed);
    m_refused = !found;
    Show(found ? *found : m_before);
    m_pause.StartOnce(kTypingPauseMs);
}

void ZOTypedChoice::OnKeyDown(wxKeyEvent& event)
{
    // The open list takes no key with Alt: the key down is all there is of
    // it. The button acts on the list as it does after Enter.
    if (ZOPressButtonOfLetter(m_list, event))
        return;
    if (!m_typing) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
        // One Escape drops the text and closes the open list; the dialog
        // stays.
        DropOpenList();
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_TAB:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_HOME:
    case WXK_END:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_DOWN:
        if (EndTyping(End::Telling))
            event.Skip();
        return;
    default:
        event.Skip();
    }
}

void ZOTypedChoice::OnDialogButton(wxCommandEvent& event)
{
    if (m_dialog && IsCancelling(*m_dialog, event.GetId())) {
        DropOpenList();
    } else if (m_dialog) {
        if (m_typing && !EndTyping(End::Telling))
            return;
        // A button pressed while the list is open (Alt with its letter)
        // takes the entry the list shows, as Enter and then the button do.
        TakeShownEntry();
        // The click that took the focus from a refused text: it closed the
        // balloon, which shows again.
        const bool justLeft =
            m_leftRefusedAt != 0 && wxGetLocalTimeMillis().GetValue() - m_leftRefusedAt < kLeavingClickMs;
        m_leftRefusedAt = 0;
        if (!m_untold.empty() || justLeft) {
            m_untold = m_refusal;
            TellRefusal();
            return;
        }
    }
    m_untold.clear();
    event.Skip();
}

bool ZOTypedChoice::EndTyping(End how)
{
    if (!m_typing)
        return true;
    m_typing = false;
    m_pause.Stop();
    if (how == End::Quietly) {
        Show(m_before);
        return true;
    }
    if (m_refused) {
        Show(m_before);
        m_refusal = RefusalMessage(Entries(), m_typed);
        m_untold = m_refusal;
        if (how == End::Telling) {
            TellRefusal();
        } else {
            m_leftRefusedAt = wxGetLocalTimeMillis().GetValue();
            // Told out of the focus change, once the window system is done.
            CallAfter([this] { TellRefusal(); });
        }
        return false;
    }
    // The open list chooses the entry shown at Enter or a click, with its
    // own event.
    if (m_inOpenList)
        return true;
    const int chosen = m_list.GetSelection();
    if (chosen != m_before && chosen >= 0)
        Announce(chosen);
    return true;
}

void ZOTypedChoice::TellRefusal()
{
    if (m_untold.empty())
        return;
    const wxString message = m_untold;
    m_untold.clear();
    ZOShowWarningBalloon(&m_list, ZOTr("Ungültige Eingabe"), message);
}
