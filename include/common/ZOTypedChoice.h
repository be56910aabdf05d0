// What the user types into one of the program's read-only drop-down lists,
// closed or open. The toolkit's own search chose an entry at every key, with
// the list's selection event each time (so a dialog that keeps two values
// in order pushed the other one along at every step), rang the bell and
// started again at the next key when the text matched nothing (1 000 became
// 0,0 K), and took Alt with a button's letter as one more key.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <optional>

class wxDialog;
class wxOwnerDrawnComboBox;
class wxWindow;

// The keys typed within a second of each other are one text. In a list of
// numbers a typed number chooses the entry of that number (-0 the entry of
// 0, never -0,9 K); any other text the first entry that starts with it, as
// typed, or with the other decimal mark where none does (HK 1.O stays
// HK 1.OG, 2.5 finds 2,5 K). The list shows the entry as the keys come and
// sends its selection event once, for the entry chosen, when the text ends:
// a second without a key, Enter, Tab, an arrow key, the focus leaving, the
// list opening or closing, a button of the dialog. A text that matches no
// entry is refused then: the choice the list had stays, and a balloon names
// the text and the entries from first to last; Enter, Tab and the dialog's
// buttons do nothing more then, so that the user sees why. The open list
// only shows the entry typed: Enter or a click chooses it. Escape drops the
// text and closes the open list. Alt with the letter of a button of the
// dialog presses the button as Enter and then the button would: a confirming
// button takes the entry the open list shows, a cancelling one drops it.
class ZOTypedChoice : public wxEvtHandler
{
public:
    explicit ZOTypedChoice(wxOwnerDrawnComboBox& list);
    ~ZOTypedChoice() override;

    // The entry a text typed into entries chooses, as described above, or
    // nothing.
    static std::optional<int> Match(const wxArrayString& entries, const wxString& typed);
    // What the list tells for a refused text.
    static wxString RefusalMessage(const wxArrayString& entries, const wxString& typed);

    // Whether a text is being typed.
    bool IsTyping() const { return m_typing; }

private:
    enum class End { Quietly, Telling, TellingLater };

    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnDialogButton(wxCommandEvent& event);
    void WatchOpenList();
    // The list's entries as it shows them.
    wxArrayString Entries() const;
    // Shows the entry without its event, in the closed list, or in the
    // open list that the text was typed into.
    void Show(int index);
    // The entry chosen, with the list's selection event when it is another.
    void Choose(int index);
    // The list's selection event for the entry it shows.
    void Announce(int index);
    // The open list closed with the entry it shows chosen, as at Enter.
    void TakeShownEntry();
    // The text dropped and the open list closed, choosing nothing.
    void DropOpenList();
    // Ends the text; false when it was refused.
    bool EndTyping(End how);
    void TellRefusal();

    wxOwnerDrawnComboBox& m_list;
    wxDialog* m_dialog = nullptr;
    // The open list, once its keys are watched.
    wxWeakRef<wxWindow> m_openList;
    wxTimer m_pause;
    wxString m_typed;
    bool m_typing = false;
    bool m_refused = false;
    // Whether the text was typed into the open list, which takes it only
    // by Enter or a click.
    bool m_inOpenList = false;
    // The choice before the text, which a refused text leaves.
    int m_before = -1;
    // A text refused as the focus left, not yet told: a click on a button
    // of the dialog tells it and does nothing else.
    wxString m_untold;
    // The message of the last refused text, and when the focus left with
    // it (ms of the clock, 0 for not so).
    wxString m_refusal;
    long long m_leftRefusedAt = 0;
};
