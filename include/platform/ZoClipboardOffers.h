// What the system clipboard offers, known without waiting for it.
//
// Asking the clipboard's owner which formats it has waits for the answer in
// an event loop of the toolkit's own that lets only clipboard events
// through. The toolkit runs its own questions (replace a file, a folder that
// does not exist, print to a file) in nested loops from callbacks that such
// a wait can dispatch, and those questions then never get their paint, key
// or click events: the program froze. The state of the paste entries is
// asked for at every idle time, so it must never wait. This keeps the
// formats on offer, and the bytes of the few formats whose content decides
// whether a paste can be taken, from the clipboard's change notices and
// from queries whose answers arrive later as events of the main loop.
#pragma once

#include <wx/dataobj.h>
#include <wx/string.h>

#include <set>
#include <string>
#include <vector>

class ZoClipboardOffers
{
public:
    // The one instance; it starts watching the clipboard at its first use.
    static ZoClipboardOffers& Get();

    // Whether the clipboard offered the format at the last answer. A text
    // is offered in either of the toolkit's text formats.
    bool Offers(const wxDataFormat& format) const;
    bool Offers(const wxString& formatName) const;
    bool OffersText() const;
    // Whether one of the formats the data object takes is offered.
    bool OffersOneOf(const wxDataObject& data) const;
    // The bytes of a format named to FetchContents; null while the
    // clipboard does not offer it or its bytes have not arrived yet.
    const std::string* Contents(const wxString& formatName) const;

    // The format's bytes are fetched whenever the clipboard offers it.
    void FetchContents(const wxString& formatName);
    // Asks the clipboard again, for a change this program made itself and
    // where the display tells no changes.
    void Refresh();

    // Asks by polling only, as on a display that tells no changes (one
    // without the fixes extension, which the test displays cannot do
    // without); false goes back to the notices where the display has them.
    void PollOnly(bool poll);

    // Counts the answers that changed what is known, for callers that keep
    // results worked out from them.
    unsigned long Generation() const { return m_generation; }

    // Called with the toolkit's answers (public for the callbacks only).
    void TakeTargets(unsigned long request, std::vector<wxString> names);
    void TakeContents(unsigned long request, const wxString& name, std::string bytes);

private:
    ZoClipboardOffers();
    bool Watch();
    void AskTargets();
    void AskContents(const wxString& name);
    void Changed();
    bool Stale(unsigned long request) const;

    void* m_clipboard = nullptr;
    bool m_notifies = false;
    bool m_notified = false;
    // Requests are numbered; an answer to a request asked before the last
    // change notice is dropped, a newer request being under way, and so is
    // one older than an answer already taken. A slow owner's answer to an
    // earlier poll is taken.
    unsigned long m_request = 0;
    unsigned long m_changedAt = 0;
    unsigned long m_answered = 0;
    bool m_awaiting = false;
    unsigned long m_generation = 0;
    long long m_askedAtMs = 0;
    std::set<wxString> m_targets;
    std::set<wxString> m_fetched;
    std::vector<std::pair<wxString, std::string>> m_contents;
};
