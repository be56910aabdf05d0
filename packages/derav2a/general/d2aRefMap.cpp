/*
 * Keeps the objects of one load or clone findable by id and fills in references, whichever of
 * object and reference comes first. An id made of plain digits goes to a hashed number table,
 * other text to a map. A ResolveOrAdd call links at once when the object is known, else it queues
 * the link, and LinkReferences works through the queue later. Both ways end in Resolve, which
 * writes to the holder or calls the object. Links and tables do not own the objects they name.
 */
#include <derav2a/general/d2aRefMap.h>

#include <derav2a/general/d2aValueUtils.h>

#include <wx/intl.h>
#include <wx/log.h>

wxIMPLEMENT_CLASS(d2aRefMap, d2aObject);

// The tables start empty: every walker is a map too, and nearly all of
// them never record an id.
d2aRefMap::d2aRefMap() = default;

d2aRefMap::~d2aRefMap() = default;

d2aObject* d2aRefMap::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("cannot clone d2aRefMap");
    return nullptr;
}

void d2aRefMap::Initialize()
{
    ClearIdTable();
    m_pendingLinks.clear();
    m_lastObjectId.clear();
}

void d2aRefMap::ClearIdTable()
{
    m_idNumbers.Clear();
    m_idTable.clear();
}

void d2aRefMap::ReserveIds(size_t count)
{
    m_idNumbers.Reserve(count);
}

// ---------------------------------------------------------------------------

size_t d2aRefMap::IdNumberTable::Home(std::uint64_t id) const
{
    // Ids are mostly close together (a clock's microseconds, a file's run):
    // the multiplication spreads them over the whole table.
    return size_t((id * 0x9E3779B97F4A7C15ull) >> m_shift);
}

d2aObject* d2aRefMap::IdNumberTable::Find(std::uint64_t id) const
{
    // Also covers the table without storage, for which the mask and the shift in Home would make
    // no sense.
    if (m_count == 0)
        return nullptr;
    const size_t mask = m_capacity - 1;
    // A search past the last place wraps to the first: with 16 places the mask is 15, and 15 goes
    // on to 0. It ends because at least half the places are unused. Single ids are not taken out,
    // so a chain of places has no gaps that could stop a search early.
    for (size_t at = Home(id);; at = (at + 1) & mask) {
        const Entry& entry = m_entries[at];
        if (entry.id == id)
            return entry.object.Get();
        if (entry.id == Unused)
            return nullptr;
    }
}

// The first id makes 16 places; with 8 recorded, the next call finds 2 * 9 > 16 and doubles them
// to 32. A call may thus move the entries, so a returned reference is good only until the next
// one.
d2aAutoZeroPtr<d2aObject>& d2aRefMap::IdNumberTable::operator[](std::uint64_t id)
{
    // At most half full, so that a search for an id that is not there
    // stops after a few places.
    if (2 * (m_count + 1) > m_capacity)
        Rebuild(m_capacity ? 2 * m_capacity : 16);
    const size_t mask = m_capacity - 1;
    for (size_t at = Home(id);; at = (at + 1) & mask) {
        Entry& entry = m_entries[at];
        if (entry.id == id)
            return entry.object;
        if (entry.id == Unused) {
            entry.id = id;
            ++m_count;
            return entry.object;
        }
    }
}

void d2aRefMap::IdNumberTable::Reserve(size_t count)
{
    size_t capacity = 16;
    // Twice the count, rounded up to a power of two: 100 ids need 200 places and get 256. An
    // existing larger table is kept.
    while (capacity < 2 * count)
        capacity *= 2;
    if (capacity > m_capacity)
        Rebuild(capacity);
}

void d2aRefMap::IdNumberTable::Clear()
{
    m_entries.reset();
    m_capacity = 0;
    m_count = 0;
    m_shift = 64;
}

void d2aRefMap::IdNumberTable::Rebuild(size_t capacity)
{
    std::unique_ptr<Entry[]> old = std::move(m_entries);
    const size_t oldCapacity = m_capacity;
    m_entries = std::make_unique<Entry[]>(capacity);
    m_capacity = capacity;
    m_count = 0;
    m_shift = 64;
    // Home has to keep as many top bits as the capacity needs: 16 halves four times, the shift
    // becomes 60, and the 4 bits left give places 0 to 15.
    for (size_t size = capacity; size > 1; size /= 2)
        --m_shift;
    // An id whose object is gone reads as unknown either way: it moves
    // only with a live object.
    for (size_t i = 0; i < oldCapacity; ++i)
        if (old[i].id != Unused && old[i].object)
            (*this)[old[i].id] = old[i].object.Get();
}

// Reads "42" as 4, then 4 * 10 + 2. Nineteen nines are still below 2 to the power of 64, so the
// sum cannot overflow. Number is written only on success.
bool d2aRefMap::IdNumber(const wxString& id, std::uint64_t& number)
{
    // Up to 19 digits always fit; "0" is a number, "007" is not.
    const size_t length = id.length();
    if (length == 0 || length > 19)
        return false;
    const wchar_t* text = id.wc_str();
    if (text[0] == L'0' && length > 1)
        return false;
    std::uint64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (c < L'0' || c > L'9')
            return false;
        value = value * 10 + std::uint64_t(c - L'0');
    }
    number = value;
    return true;
}

// Records an unknown id with an empty pointer, so it suits recording; lookups go through
// FindObject, which adds nothing.
d2aAutoZeroPtr<d2aObject>& d2aRefMap::Slot(const wxString& id)
{
    std::uint64_t number;
    return IdNumber(id, number) ? m_idNumbers[number] : m_idTable[id];
}

d2aObject* d2aRefMap::FindObject(const wxString& id) const
{
    std::uint64_t number;
    if (IdNumber(id, number))
        return m_idNumbers.Find(number);
    const auto found = m_idTable.find(id);
    return found == m_idTable.end() ? nullptr : found->second.Get();
}

d2aObject* d2aRefMap::FindObject(std::int64_t id) const
{
    // The text of a negative id has a sign, so IdNumber refuses it and the object is kept in the
    // text table, where the text form of the call finds it as well.
    if (id < 0)
        return FindObject(d2aIdText(id));
    return m_idNumbers.Find(std::uint64_t(id));
}

bool d2aRefMap::RegisterObject(const wxString& id, d2aObject* object)
{
    d2aAutoZeroPtr<d2aObject>& slot = Slot(id);
    // A slot whose object has died reads as empty and may be taken again; registering the same
    // object twice succeeds.
    if (slot && slot != object)
        return false;
    slot = object;
    return true;
}

void d2aRefMap::SetObject(const wxString& id, d2aObject* object)
{
    Slot(id) = object;
}

void d2aRefMap::SetObject(std::int64_t id, d2aObject* object)
{
    if (id < 0)
        SetObject(d2aIdText(id), object);
    else
        m_idNumbers[std::uint64_t(id)] = object;
}

void d2aRefMap::SetClassNameReplacement(const wxString& className, const wxString& replacement)
{
    m_classNameReplacements[className] = replacement;
    // The kept classes were found through the old replacements and would outlive them.
    m_classesByName.clear();
}

wxString d2aRefMap::GetClassNameReplacement(const wxString& className) const
{
    const auto found = m_classNameReplacements.find(className);
    return found == m_classNameReplacements.end() ? className : found->second;
}

// A linear search is enough for at most 64 names. Names without a class are kept too, as null, so
// a class registered afterwards stays unknown under that name until the list is cleared.
const wxClassInfo* d2aRefMap::FindClassForName(std::string_view utf8Name)
{
    for (const auto& [name, info] : m_classesByName)
        if (name == utf8Name)
            return info;
    const wxClassInfo* info =
        wxClassInfo::FindClass(GetClassNameReplacement(wxString::FromUTF8(utf8Name.data(), utf8Name.size())));
    // Files name few classes; a file that names very many is read without help.
    if (m_classesByName.size() < 64)
        m_classesByName.emplace_back(utf8Name, info);
    return info;
}

void d2aRefMap::SetLastObjectLoadedId(const wxString& id)
{
    // Clearing is always allowed: a reference element that nobody took
    // (a damaged file) is simply forgotten by the next object.
    wxASSERT_MSG(id.empty() || m_lastObjectId.IsEmpty(), "last refid not resolved");
    m_lastObjectId = id;
}

bool d2aRefMap::RemoveReference(const wxString& id)
{
    for (auto link = m_pendingLinks.begin(); link != m_pendingLinks.end(); ++link) {
        if (link->m_id == id) {
            m_pendingLinks.erase(link);
            // Returns at once, as the erased iterator cannot be advanced.
            return true;
        }
    }
    return false;
}

// False covers three outcomes: no id was given or pending, the link was refused, or it was queued.
// Taking the pending id clears it, so that the next reference element can set its own.
bool d2aRefMap::ResolveOrRecord(d2aResolveIdInfo link, const wxString& id)
{
    const bool pendingId = id.empty();
    if (pendingId && m_lastObjectId.empty())
        return false;
    link.m_id = pendingId ? m_lastObjectId : id;
    if (pendingId)
        m_lastObjectId.clear();
    // Noted now, because by the time of LinkReferences the owner may be a different object.
    link.m_owner = LinkOwner();
    if (d2aObject* found = FindObject(link.m_id)) {
        if (RefusesLink(link, found)) {
            GiveUp(link);
            return false;
        }
        return Resolve(link, found);
    }
    m_pendingLinks.push_back(std::move(link));
    return false;
}

bool d2aRefMap::ResolveOrAdd(d2aSmrtPtr<d2aObject>* holder, const wxString& id)
{
    if (!holder)
        return false;
    // The link keeps the bare address of the holder and is written through later, so the holder
    // must stay where it is until the link is made or removed.
    d2aResolveIdInfo link(d2aResolveIdInfo::SmrtPtrHolder);
    link.m_smrtPtr = holder;
    return ResolveOrRecord(std::move(link), id);
}

bool d2aRefMap::ResolveOrAdd(d2aAutoZeroPtr<d2aObject>* holder, const wxString& id)
{
    if (!holder)
        return false;
    d2aResolveIdInfo link(d2aResolveIdInfo::AutoZeroPtrHolder);
    link.m_autoZeroPtr = holder;
    return ResolveOrRecord(std::move(link), id);
}

bool d2aRefMap::ResolveOrAddObject(d2aResolveIdInfo::Kind kind, d2aObject* object, const wxString& id)
{
    if (!object)
        return false;
    d2aResolveIdInfo link(kind);
    link.m_object = object;
    return ResolveOrRecord(std::move(link), id);
}

bool d2aRefMap::ResolveOrAddLink(d2aObject* object, const wxString& id)
{
    return ResolveOrAddObject(d2aResolveIdInfo::LinkHolder, object, id);
}

bool d2aRefMap::ResolveOrAddInform(d2aObject* object, const wxString& id)
{
    return ResolveOrAddObject(d2aResolveIdInfo::InformHolder, object, id);
}

// Just the objects that asked for LinkReference are told; pointer holders are left as they are.
void d2aRefMap::GiveUp(const d2aResolveIdInfo& link)
{
    if (link.m_kind == d2aResolveIdInfo::LinkHolder && link.m_object)
        link.m_object->UnlinkReference(link.m_id);
}

namespace
{
// One string for all maps, so that GetLinkingId can be called without knowing which map is
// linking.
wxString refMapLinkingId;
} // namespace

const wxString& d2aRefMap::GetLinkingId()
{
    return refMapLinkingId;
}

bool d2aRefMap::Resolve(d2aResolveIdInfo& link, d2aObject* found)
{
    // Set for the link's call, restored after it (a link may make others).
    const wxString outerId = refMapLinkingId;
    refMapLinkingId = link.m_id;
    const bool linked = ResolveNow(link, found);
    refMapLinkingId = outerId;
    return linked;
}

bool d2aRefMap::ResolveNow(d2aResolveIdInfo& link, d2aObject* found)
{
    switch (link.m_kind) {
    case d2aResolveIdInfo::SmrtPtrHolder:
        *link.m_smrtPtr = found;
        break;
    case d2aResolveIdInfo::AutoZeroPtrHolder:
        *link.m_autoZeroPtr = found;
        break;
    case d2aResolveIdInfo::LinkHolder:
        // An object that died meanwhile is passed over and the link counts as made.
        if (link.m_object && !link.m_object->LinkReference(found)) {
            GiveUp(link);
            return false;
        }
        break;
    case d2aResolveIdInfo::InformHolder:
        if (link.m_object)
            link.m_object->ResolveInform();
        break;
    default:
        wxFAIL_MSG("unknown kind of pending link");
    }
    return true;
}

bool d2aRefMap::LinkReferences(bool ignoreUnresolved)
{
    // Work on a list of our own: linking calls into the objects, which may
    // record or remove links of this map meanwhile.
    d2aResolveIdList work;
    // Links recorded during the calls land in the emptied member list and wait for the next
    // LinkReferences.
    work.swap(m_pendingLinks);
    d2aResolveIdList kept;
    while (!work.empty()) {
        d2aResolveIdInfo link = std::move(work.front());
        work.pop_front();
        // Found links leave the queue for good, whether made or refused. Unknown ones go to kept,
        // even after their holder was told, so a later call tries them again.
        if (d2aObject* found = FindObject(link.m_id)) {
            if (!RefusesLink(link, found))
                Resolve(link, found);
            else
                GiveUp(link);
            continue;
        }
        if (!ignoreUnresolved) {
            WarnUnresolved(link);
            GiveUp(link);
        }
        kept.push_back(std::move(link));
    }
    // Puts the older links back ahead of any recorded meanwhile, which keeps the order in which
    // they were asked for.
    m_pendingLinks.splice(m_pendingLinks.begin(), kept);
    return true;
}

void d2aRefMap::WarnUnresolved(const d2aResolveIdInfo& link) const
{
    const wxString intro = _("Reference not resolved: ");
    // The holder itself is not looked at: it may belong to a property that
    // was dropped meanwhile.
    const d2aObject* wanting =
        link.m_kind == d2aResolveIdInfo::LinkHolder ? link.m_object.Get() : link.m_owner.Get();
    if (wanting)
        wxLogWarning("%s %s %s", intro, wanting->GetClassInfo()->GetClassName(), link.m_id);
    else
        wxLogWarning("%s%s", intro, link.m_id);
}

void d2aRefMap::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxFAIL_MSG("cannot Save d2aRefMap");
}

void d2aRefMap::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxFAIL_MSG("cannot Load d2aRefMap");
}
