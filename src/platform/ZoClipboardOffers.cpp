#include "platform/ZoClipboardOffers.h"

#include <derav2a/general/d2aClipboardRead.h>

#include <wx/app.h>
#include <wx/time.h>

#include <algorithm>
#include <cstdint>

namespace
{

using ClipNative = d2aClipboardToolkit::Native;

const d2aClipboardToolkit& TheClipToolkit()
{
    return d2aTheClipboardToolkit();
}

// Without change notices from the display the clipboard is asked again at
// most this often, and, while its owner has not answered the last question,
// only after this long: a slow owner's answer is waited for, a hung one's
// questions do not pile up.
constexpr long long clipPollMs = 500;
constexpr long long clipAwaitMs = 5000;

long long ClipNowMs()
{
    return wxGetUTCTimeMillis().GetValue();
}

// A request and what it asked for, handed through the toolkit's callback.
struct ClipAsk {
    unsigned long request;
    wxString name;
};

void OnClipTargets(ClipNative*, ClipNative** atoms, int count, void* data)
{
    const d2aClipboardToolkit& toolkit = TheClipToolkit();
    std::vector<wxString> names;
    for (int i = 0; atoms && i < count; ++i)
        if (char* name = toolkit.atomName(atoms[i])) {
            names.push_back(wxString::FromUTF8(name));
            toolkit.release(name);
        }
    ZoClipboardOffers::Get().TakeTargets(static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(data)),
                                         std::move(names));
}

void OnClipContents(ClipNative*, ClipNative* selection, void* data)
{
    const d2aClipboardToolkit& toolkit = TheClipToolkit();
    ClipAsk* ask = static_cast<ClipAsk*>(data);
    std::string bytes;
    const int length = selection ? toolkit.lengthOf(selection) : -1;
    if (const unsigned char* start = length > 0 ? toolkit.bytesOf(selection) : nullptr)
        bytes.assign(reinterpret_cast<const char*>(start), size_t(length));
    if (length >= 0)
        ZoClipboardOffers::Get().TakeContents(ask->request, ask->name, std::move(bytes));
    delete ask;
}

void OnClipOwnerChange(ClipNative*, ClipNative*, void*)
{
    ZoClipboardOffers::Get().Refresh();
}

} // namespace

ZoClipboardOffers& ZoClipboardOffers::Get()
{
    // Never destroyed: an answer of the toolkit may still arrive at exit.
    static ZoClipboardOffers* const offers = new ZoClipboardOffers;
    // Asked only once the instance is there: the toolkit answers at once
    // when this program owns the clipboard, and the answer comes here.
    const bool first = offers->m_askedAtMs == 0;
    const long long since = ClipNowMs() - offers->m_askedAtMs;
    const bool poll = !offers->m_notified && since >= (offers->m_awaiting ? clipAwaitMs : clipPollMs);
    if (offers->m_clipboard && (first || poll))
        offers->AskTargets();
    return *offers;
}

ZoClipboardOffers::ZoClipboardOffers()
{
    Watch();
}

bool ZoClipboardOffers::Watch()
{
    const d2aClipboardToolkit& toolkit = TheClipToolkit();
    if (!toolkit.Complete() || !toolkit.display())
        return false;
    m_clipboard = toolkit.clipboardOf(toolkit.intern("CLIPBOARD", 0));
    if (!m_clipboard)
        return false;
    m_notifies = m_notified = toolkit.notifies(toolkit.display()) != 0;
    if (m_notified)
        toolkit.connect(m_clipboard, "owner-change",
                        reinterpret_cast<d2aClipboardToolkit::Callback>(&OnClipOwnerChange), nullptr, nullptr, 0);
    return true;
}

bool ZoClipboardOffers::Offers(const wxString& formatName) const
{
    return m_targets.count(formatName) != 0;
}

bool ZoClipboardOffers::Offers(const wxDataFormat& format) const
{
    // As the window library asks for a text: in its own format or as a
    // plain string.
    if (format.GetType() == wxDF_UNICODETEXT || format.GetType() == wxDF_TEXT)
        return OffersText();
    return Offers(format.GetId());
}

bool ZoClipboardOffers::OffersText() const
{
    return Offers(wxDataFormat(wxDF_UNICODETEXT).GetId()) || Offers(wxDataFormat(wxDF_TEXT).GetId());
}

bool ZoClipboardOffers::OffersOneOf(const wxDataObject& data) const
{
    std::vector<wxDataFormat> formats(data.GetFormatCount(wxDataObject::Set));
    if (!formats.empty())
        data.GetAllFormats(formats.data(), wxDataObject::Set);
    return std::any_of(formats.begin(), formats.end(), [this](const wxDataFormat& format) { return Offers(format); });
}

const std::string* ZoClipboardOffers::Contents(const wxString& formatName) const
{
    for (const auto& [name, bytes] : m_contents)
        if (name == formatName)
            return &bytes;
    return nullptr;
}

void ZoClipboardOffers::FetchContents(const wxString& formatName)
{
    if (!m_fetched.insert(formatName).second)
        return;
    if (Offers(formatName))
        AskContents(formatName);
}

void ZoClipboardOffers::PollOnly(bool poll)
{
    m_notified = m_notifies && !poll;
}

void ZoClipboardOffers::Refresh()
{
    if (!m_clipboard)
        return;
    // What another owner offered says nothing of the new one.
    m_targets.clear();
    m_contents.clear();
    m_changedAt = m_request;
    Changed();
    AskTargets();
}

void ZoClipboardOffers::AskTargets()
{
    m_askedAtMs = ClipNowMs();
    m_awaiting = true;
    const unsigned long request = ++m_request;
    // The toolkit answers at once when this program owns the clipboard,
    // else from the main loop once the owner has answered.
    TheClipToolkit().requestTargets(m_clipboard, &OnClipTargets,
                                reinterpret_cast<void*>(static_cast<std::uintptr_t>(request)));
}

void ZoClipboardOffers::AskContents(const wxString& name)
{
    const d2aClipboardToolkit& toolkit = TheClipToolkit();
    toolkit.requestContents(m_clipboard, toolkit.intern(name.utf8_str(), 0), &OnClipContents,
                            new ClipAsk{m_request, name});
}

bool ZoClipboardOffers::Stale(unsigned long request) const
{
    // Asked before the owner changed; an answer that comes after the owner
    // answered a later question says nothing newer.
    return request <= m_changedAt || request < m_answered;
}

void ZoClipboardOffers::TakeTargets(unsigned long request, std::vector<wxString> names)
{
    if (Stale(request))
        return;
    m_answered = request;
    if (request == m_request)
        m_awaiting = false;
    std::set<wxString> targets(names.begin(), names.end());
    const bool same = targets == m_targets;
    m_targets = std::move(targets);
    std::erase_if(m_contents, [this](const auto& kept) { return !Offers(kept.first); });
    for (const wxString& name : m_fetched)
        // Without change notices the owner may have changed unseen.
        if (Offers(name) && (!m_notified || !Contents(name)))
            AskContents(name);
    if (!same)
        Changed();
}

void ZoClipboardOffers::TakeContents(unsigned long request, const wxString& name, std::string bytes)
{
    if (request <= m_changedAt || !Offers(name))
        return;
    auto kept = std::find_if(m_contents.begin(), m_contents.end(),
                             [&name](const auto& content) { return content.first == name; });
    if (kept == m_contents.end())
        m_contents.emplace_back(name, std::move(bytes));
    else if (kept->second != bytes)
        kept->second = std::move(bytes);
    else
        return;
    Changed();
}

void ZoClipboardOffers::Changed()
{
    ++m_generation;
    // The entries that show what can be pasted are brought up to date at
    // the next idle time, which an answer alone would not bring.
    wxWakeUpIdle();
}
