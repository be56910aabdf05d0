#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>

#include <wx/app.h>

#include <algorithm>
#include <chrono>

wxIMPLEMENT_ABSTRACT_CLASS(d2aObject, wxObject);

// ---------------------------------------------------------------------------
// Unique ids
// ---------------------------------------------------------------------------

namespace
{

std::int64_t SystemMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

d2aIdClock& IdClock()
{
    static d2aIdClock clock = SystemMicroseconds;
    return clock;
}

std::int64_t& LastUniqueId()
{
    static std::int64_t last = IdClock()();
    return last;
}

} // namespace

std::int64_t d2aNewUniqueId()
{
    std::int64_t& last = LastUniqueId();
    const std::int64_t now = IdClock()();
    // Files cannot push the last id beyond d2aMaxUniqueId, so adding one
    // never wraps; a clock beyond it is not taken either.
    last = now > last && now <= d2aMaxUniqueId ? now : last + 1;
    return last;
}

void d2aReserveUniqueId(std::int64_t id)
{
    if (id > d2aMaxUniqueId)
        return;
    std::int64_t& last = LastUniqueId();
    last = std::max(last, id);
}

d2aIdClock d2aSetIdClock(d2aIdClock clock)
{
    if (!clock)
        clock = SystemMicroseconds;
    return std::exchange(IdClock(), std::move(clock));
}

// ---------------------------------------------------------------------------
// Auto-zero pointers
// ---------------------------------------------------------------------------

void d2aAutoZeroPtrBase::Aim(d2aObject* target)
{
    if (m_target) {
        if (m_previous)
            m_previous->m_next = m_next;
        else
            m_target->m_autoZeroPointers = m_next;
        if (m_next)
            m_next->m_previous = m_previous;
        m_next = m_previous = nullptr;
    }
    m_target = target;
    if (target) {
        m_next = target->m_autoZeroPointers;
        if (m_next)
            m_next->m_previous = this;
        target->m_autoZeroPointers = this;
    }
}

// ---------------------------------------------------------------------------
// Counting, naming, cloning
// ---------------------------------------------------------------------------

d2aObject::d2aObject() : m_uniqueId(d2aNewUniqueId()) {}

d2aObject::d2aObject(const d2aObject& other, d2aCloneOptions options, d2aRefMap* refs)
    : wxEvtHandler(), m_uniqueId(d2aNewUniqueId())
{
    m_properties.reserve(other.m_properties.size());
    for (const d2aNamedPropertyPtr& property : other.m_properties) {
        m_properties.emplace_back(property->Clone(options, refs));
        CountHeld(m_properties.back().Get(), 1);
    }
}

std::uint32_t d2aObject::BeginSaveMarks()
{
    // Zero stands for "never written"; a number comes round again only
    // after four thousand million saves, long after its save has ended.
    if (++s_lastSave == 0)
        ++s_lastSave;
    s_openSaves.push_back(s_lastSave);
    return s_lastSave;
}

void d2aObject::EndSaveMarks(std::uint32_t save)
{
    std::erase(s_openSaves, save);
}

void d2aObject::ReportDeletedWhileReferenced(const char* what)
{
    if (m_refcount == 0 || m_refcount == refcount_nondynamic)
        return;
    wxFAIL_MSG(what);
    // The count stays: members that still release their reference while the
    // object goes must not take it below zero.
    m_referencedReported = true;
}

d2aObject::~d2aObject()
{
    wxASSERT_MSG(m_referencedReported || m_refcount == 0 || m_refcount == refcount_nondynamic,
                 "deleting d2aObject while referenced");
    SetCheck(false);
    for (const d2aNamedPropertyPtr& property : m_properties)
        CountHeld(property.Get(), -1);
    while (d2aAutoZeroPtrBase* pointer = m_autoZeroPointers) {
        m_autoZeroPointers = pointer->m_next;
        pointer->m_target = nullptr;
        pointer->m_next = nullptr;
        pointer->m_previous = nullptr;
    }
}

d2aObject* d2aObject::SetNonDynamic()
{
    wxASSERT_MSG(m_refcount == 0, "Setting a referenced d2aObject to non-dynamic");
    m_refcount += refcount_nondynamic;
    return this;
}

void d2aObject::SetUniqueId(std::int64_t id)
{
    m_uniqueId = id;
    d2aReserveUniqueId(id);
}

bool d2aObject::LinkReference(d2aObject*)
{
    wxFAIL_MSG("LinkReference is not overridden for this class");
    return false;
}

void d2aObject::UnlinkReference(const wxString&) {}

void d2aObject::ResolveInform()
{
    wxFAIL_MSG("ResolveInform is not overridden for this class");
}

d2aObject* d2aObject::SmrtPtrOwn()
{
    ++m_refcount;
    return this;
}

bool d2aObject::SmrtPtrRelease()
{
    return ReleaseReference("d2aObject Own/Release not matched (extra Release calls)");
}

d2aObject* d2aObject::SmrtPtrDisown()
{
    wxCHECK_MSG(m_refcount > 0, this, "d2aObject disowned without an owner");
    --m_refcount;
    return this;
}

bool d2aObject::ReleaseReference(const char* unmatchedMessage)
{
    --m_refcount;
    if (m_refcount < 0)
        wxFAIL_COND_MSG("m_refcount >= 0", unmatchedMessage);
    if (m_refcount > 0)
        return false;
    delete this;
    return true;
}

d2aObject* d2aObject::Clone(d2aCloneOptions options, d2aRefMap* refs) const
{
    if (!refs)
        return DoClone(options, nullptr);
    wxASSERT_MSG(m_uniqueId != 0, "id != 0");
    if (d2aObject* done = refs->FindObject(m_uniqueId))
        return done;
    d2aObject* copy = DoClone(options, refs);
    refs->SetObject(m_uniqueId, copy);
    return copy;
}

// ---------------------------------------------------------------------------
// Event dispatch
// ---------------------------------------------------------------------------

namespace
{

// Subscribers owned by the searches in progress, innermost last. Searches
// nest strictly, so one stack serves every object, and its capacity is kept
// so that dispatching allocates nothing once it has grown.
std::vector<d2aObject*>& HeldSubscribers()
{
    static std::vector<d2aObject*> held;
    return held;
}

// Keeps a counted object alive for the length of a scope. An object that no
// counted pointer owns is left alone: owning it would delete it on release.
class KeepAlive
{
public:
    explicit KeepAlive(d2aObject* object) : m_object(object->GetRefCount() > 0 ? object : nullptr)
    {
        if (m_object)
            m_object->SmrtPtrOwn();
    }
    ~KeepAlive()
    {
        if (m_object)
            m_object->SmrtPtrRelease();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    d2aObject* m_object;
};

wxObjectEventFunctor ConnectedFunctor(d2aObject* sink)
{
    return wxObjectEventFunctor(wxEventHandler(d2aObject::ProcessConnectedEvent), sink);
}

} // namespace

bool d2aObject::ProcessEvent(wxEvent& event)
{
    // The application's filter sees each event once, at the first handler.
    if (!event.WasProcessed() && wxTheApp) {
        const int rc = wxTheApp->FilterEvent(event);
        if (rc != -1) {
            wxASSERT_MSG(rc == 1 || rc == 0, "unexpected wxApp::FilterEvent return value");
            return rc != 0;
        }
    }

    // A handler may drop the last outside reference to this object.
    KeepAlive keep(this);

    if (event.ShouldProcessOnlyIn(this))
        return TryOwnTables(event);
    if (TryOwnTables(event))
        return !event.GetSkipped();

    for (wxEvtHandler* next = GetNextHandler(); next; next = next->GetNextHandler()) {
        wxEventProcessInHandlerOnly onlyIn(event, next);
        if (next->ProcessEvent(event)) {
            event.Skip(false);
            return true;
        }
        if (!event.ShouldProcessOnlyIn(next)) {
            // The handler walked the rest of the chain itself.
            event.Skip();
            return false;
        }
    }
    return TryAfter(event);
}

bool d2aObject::TryOwnTables(wxEvent& event)
{
    if (TryBefore(event))
        return true;
    if (!GetEvtHandlerEnabled())
        return false;
    if (m_dynamicEvents && SearchDynamicEventTable(event))
        return true;
    return GetEventHashTable().HandleEvent(event, this);
}

bool d2aObject::SearchDynamicEventTable(wxEvent& event)
{
    if (!m_dynamicEvents) {
        wxFAIL_MSG("caller should check that we have dynamic events");
        return false;
    }
    DynamicEvents& table = *m_dynamicEvents;

    std::vector<d2aObject*>& held = HeldSubscribers();
    const size_t heldBase = held.size();
    // Only the subscribers this event can reach are held: an object that
    // many kinds of events are connected to would otherwise pay for all of
    // them on every dispatch.
    const wxEventType type = event.GetEventType();
    for (const wxDynamicEventTableEntry* entry : table) {
        if (!entry || entry->m_eventType != type)
            continue;
        wxEvtHandler* handler = entry->m_fn->GetEvtHandler();
        if (!handler || handler == this)
            continue;
        auto* subscriber = dynamic_cast<d2aObject*>(handler);
        if (subscriber && subscriber->m_refcount > 0) {
            held.push_back(subscriber);
            subscriber->SmrtPtrOwn();
        }
    }

    ++m_dispatchDepth;
    bool handled = false;
    bool emptySlot = false;
    // Newest first. Entries appended by handlers lie beyond the start
    // position and are not reached; slots are only compacted when no search
    // of this object is running, so positions stay valid.
    for (size_t n = table.size(); n > 0 && !handled; --n) {
        if (n > table.size()) // a toolkit search of this object compacted the table
            continue;
        const wxDynamicEventTableEntry* entry = table[n - 1];
        if (!entry) {
            emptySlot = true;
            continue;
        }
        if (entry->m_eventType != event.GetEventType() || IsMarked(entry))
            continue;
        wxEvtHandler* handler = entry->m_fn->GetEvtHandler();
        handled = ProcessEventIfMatchesId(*entry, handler ? handler : this, event);
    }
    --m_dispatchDepth;

    while (held.size() > heldBase) {
        d2aObject* subscriber = held.back();
        held.pop_back();
        subscriber->SmrtPtrRelease();
    }

    if (m_dispatchDepth == 0) {
        if (emptySlot)
            PruneEmptySlots();
        if (!m_markedConnections.empty())
            RemoveMarkedConnections();
    }
    return handled;
}

void d2aObject::PruneEmptySlots()
{
    DynamicEvents& table = *m_dynamicEvents;
    const size_t before = table.size();
    table.erase(std::remove(table.begin(), table.end(), nullptr), table.end());
    wxASSERT_MSG(table.size() != before, "nNew != dynamicEvents.size()");
}

void d2aObject::ProcessConnectedEvent(wxEvent& event)
{
    ProcessEvent(event);
    event.Skip();
}

void d2aObject::ConnectEvent(wxEventType type, d2aObject* sink)
{
    wxCHECK_RET(sink, "ConnectEvent needs a sink");
    const wxObjectEventFunctor functor = ConnectedFunctor(sink);
    if (m_dynamicEvents) {
        for (const wxDynamicEventTableEntry* entry : *m_dynamicEvents) {
            // An entry waiting for removal is no subscription any more, so a
            // sink that reconnects during a dispatch gets a fresh entry.
            if (entry && (type == wxEVT_NULL || entry->m_eventType == type) &&
                entry->m_fn->IsMatching(functor) && !IsMarked(entry))
                return;
        }
    }
    AddConnection(wxID_ANY, wxID_ANY, type, new wxObjectEventFunctor(functor), nullptr);
}

namespace
{
// Whether an entry of the table, marked for removal or not, calls the
// handler: only then does the handler's tracker list hold a link from the
// table's object (marked entries still hold their count on it).
template <class Table> bool HasEntryOf(const Table* table, const wxEvtHandler* handler)
{
    if (table)
        for (const wxDynamicEventTableEntry* entry : *table)
            if (entry && entry->m_fn->GetEvtHandler() == handler)
                return true;
    return false;
}
} // namespace

void d2aObject::AddConnection(int first, int last, wxEventType type, wxEventFunctor* functor,
                              wxObject* userData)
{
    auto* entry = new wxDynamicEventTableEntry(type, first, last, functor, userData);
    // A new entry may sit where a deleted marked one was.
    Unmark(entry);
    wxEvtHandler* handler = functor->GetEvtHandler();
    const bool linked = handler && handler != this && HasEntryOf(m_dynamicEvents, handler);
    if (!m_dynamicEvents)
        m_dynamicEvents = new DynamicEvents;
    m_dynamicEvents->push_back(entry);

    if (handler && handler != this) {
        // The handler's tracker list holds a link from every object that
        // connected to it (a document: from each of its thousands of
        // drawings); it is searched only when this object has one.
        if (wxEventConnectionRef* link = linked ? FindRefInTrackerList(handler) : nullptr)
            link->IncRef();
        else
            new wxEventConnectionRef(this, handler); // the handler's tracker list owns it
    }
}

bool d2aObject::OnDynamicBind(wxDynamicEventTableEntry& entry)
{
    Unmark(&entry);
    return wxEvtHandler::OnDynamicBind(entry);
}

template <class Match> bool d2aObject::MarkMatching(Match match)
{
    if (!m_dynamicEvents)
        return false;
    bool marked = false;
    for (wxDynamicEventTableEntry* entry : *m_dynamicEvents) {
        if (entry && !IsMarked(entry) && match(*entry)) {
            Mark(entry);
            marked = true;
        }
    }
    if (m_dispatchDepth == 0)
        RemoveMarkedConnections();
    return marked;
}

bool d2aObject::DisconnectEvent(wxEventType type, d2aObject* sink)
{
    const wxObjectEventFunctor functor = ConnectedFunctor(sink);
    return MarkMatching([&](const wxDynamicEventTableEntry& entry) {
        return entry.m_id == wxID_ANY && (type == wxEVT_NULL || entry.m_eventType == type) &&
               entry.m_fn->IsMatching(functor);
    });
}

bool d2aObject::DisconnectEventAll(wxEvtHandler* sink)
{
    return MarkMatching(
        [&](const wxDynamicEventTableEntry& entry) { return entry.m_fn->GetEvtHandler() == sink; });
}

bool d2aObject::DisconnectBinding(int first, int last, wxEventType type, const wxEventFunctor& functor,
                                  wxObject* userData)
{
    if (!m_dynamicEvents)
        return false;
    for (wxDynamicEventTableEntry* entry : *m_dynamicEvents) {
        if (entry && !IsMarked(entry) && entry->m_id == first &&
            (last == wxID_ANY || entry->m_lastId == last) &&
            (type == wxEVT_NULL || entry->m_eventType == type) && entry->m_fn->IsMatching(functor) &&
            (!userData || entry->m_callbackUserData == userData)) {
            Mark(entry);
            return true;
        }
    }
    return false;
}

void d2aObject::RemoveMarkedConnections()
{
    if (m_dynamicEvents) {
        DynamicEvents& table = *m_dynamicEvents;
        size_t kept = 0;
        for (size_t n = 0; n < table.size(); ++n) {
            wxDynamicEventTableEntry* entry = table[n];
            if (!entry)
                continue;
            if (IsMarked(entry))
                DropConnection(entry);
            else
                table[kept++] = entry;
        }
        table.erase(table.begin() + kept, table.end());
    }
    m_markedConnections.clear();
}

void d2aObject::DropConnection(wxDynamicEventTableEntry* entry)
{
    wxEvtHandler* handler = entry->m_fn->GetEvtHandler();
    if (handler && handler != this) {
        if (wxEventConnectionRef* link = FindRefInTrackerList(handler))
            link->DecRef();
    }
    delete entry->m_callbackUserData;
    delete entry;
}

bool d2aObject::IsMarked(const wxDynamicEventTableEntry* entry) const
{
    return !m_markedConnections.empty() && std::find(m_markedConnections.begin(), m_markedConnections.end(),
                                                     entry) != m_markedConnections.end();
}

void d2aObject::Mark(wxDynamicEventTableEntry* entry)
{
    m_markedConnections.push_back(entry);
}

void d2aObject::Unmark(const wxDynamicEventTableEntry* entry)
{
    std::erase(m_markedConnections, entry);
}
