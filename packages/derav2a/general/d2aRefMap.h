// Records loaded or cloned objects under the text of their ids and the links
// that cannot be made yet, and makes those links once everything is read or
// copied. Readers, writers and walkers are reference maps.
#pragma once

#include <derav2a/general/d2aObject.h>

#include <wx/hashmap.h>
#include <wx/string.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// One pending link: what to do with the object of id m_id once it is known.
struct d2aResolveIdInfo {
    enum Kind {
        SmrtPtrHolder = 0,     // the counted pointer takes the object
        AutoZeroPtrHolder = 1, // the auto-zero pointer is aimed at it
        LinkHolder = 2,        // m_object->LinkReference(found)
        InformHolder = 3,      // m_object->ResolveInform()
    };

    explicit d2aResolveIdInfo(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    wxString m_id;
    d2aSmrtPtr<d2aObject>* m_smrtPtr = nullptr;
    d2aAutoZeroPtr<d2aObject>* m_autoZeroPtr = nullptr;
    // The object that wants the link; an object that dies before linking is
    // skipped instead of being called.
    d2aAutoZeroPtr<d2aObject> m_object;
    // The object whose holder it is, when the map knows it (a reader knows
    // the object it is reading): the link must not make it hold itself.
    d2aAutoZeroPtr<d2aObject> m_owner;
};

using d2aResolveIdList = std::list<d2aResolveIdInfo>;

class d2aRefMap : public d2aObject
{
public:
    d2aRefMap();
    ~d2aRefMap() override;

    // Empties the id table and the pending links and clears the last
    // reference id; class-name replacements stay.
    virtual void Initialize();
    // Makes every pending link whose id is known. Unknown ones stay pending,
    // with a warning each unless ignoreUnresolved. Always true.
    virtual bool LinkReferences(bool ignoreUnresolved = false);

    // The holder takes the object of the id (or of the pending reference id
    // when id is empty) and the result is true; when the object is not known
    // yet, the link is recorded and the result is false.
    bool ResolveOrAdd(d2aSmrtPtr<d2aObject>* holder, const wxString& id = wxEmptyString);
    bool ResolveOrAdd(d2aAutoZeroPtr<d2aObject>* holder, const wxString& id = wxEmptyString);
    // As ResolveOrAdd, calling object->LinkReference(found).
    bool ResolveOrAddLink(d2aObject* object, const wxString& id = wxEmptyString);
    // As ResolveOrAdd, calling object->ResolveInform().
    bool ResolveOrAddInform(d2aObject* object, const wxString& id = wxEmptyString);

    // The refid of the reference element read last, until a caller takes it.
    void SetLastObjectLoadedId(const wxString& id);
    const wxString& GetLastObjectLoadedId() const { return m_lastObjectId; }

    // Deletes the first pending link of the id.
    bool RemoveReference(const wxString& id);
    const d2aResolveIdList& GetPendingLinks() const { return m_pendingLinks; }
    void ClearPendingLinks() { m_pendingLinks.clear(); }

    // The id table. The table does not own its objects; an object that dies
    // while it is listed reads as unknown, so a later reference to its id
    // stays unresolved instead of reaching a dead object.
    d2aObject* FindObject(const wxString& id) const;
    // The same for the id's decimal text (d2aIdText), without making it.
    d2aObject* FindObject(std::int64_t id) const;
    // Records object under id, unless id already names another live object:
    // the first one stays and the result is false.
    bool RegisterObject(const wxString& id, d2aObject* object);
    // Records object under id, replacing what the id named.
    void SetObject(const wxString& id, d2aObject* object);
    // The same under the id's decimal text (d2aIdText), without making it.
    void SetObject(std::int64_t id, d2aObject* object);
    void ClearIdTable();
    // Makes room for about that many ids at once, so that a reader that
    // knows how large its input is does not grow the table as it goes.
    void ReserveIds(size_t count);

    // While a link is made (LinkReference), the id its reference element
    // named, which differs from the object's own id when the file's id was
    // refused; empty otherwise.
    static const wxString& GetLinkingId();

    // Class names to create instead of others while reading.
    void SetClassNameReplacement(const wxString& className, const wxString& replacement);
    // The replacement of className, or className itself when it has none.
    wxString GetClassNameReplacement(const wxString& className) const;
    // The registered class that a class name in a file (UTF-8) stands for,
    // after its replacement; none when there is no such class. Kept per
    // name, so that reading many objects of a few classes looks each up once.
    const wxClassInfo* FindClassForName(std::string_view utf8Name);

protected:
    // The object whose holders the links recorded now belong to; none here.
    virtual d2aObject* LinkOwner() const { return nullptr; }
    // Whether linking found would make an object hold itself; a refused
    // link is dropped and its holder stays empty. Never here.
    virtual bool RefusesLink(const d2aResolveIdInfo&, d2aObject*) { return false; }

    // A reference map is a working object of one load, save or clone.
    D2A_DECLARE_COPY_AND_XML()

private:
    // Nearly every id is a long run of digits: those are kept under their
    // number, which costs no text per id and hashes at once. Any other text
    // (a sign, leading zeros, letters, more digits than a number holds) is
    // kept as text, so that two texts name the same object only when they
    // are the same.
    static bool IdNumber(const wxString& id, std::uint64_t& number);
    d2aAutoZeroPtr<d2aObject>& Slot(const wxString& id);

    // A clone looks up every object it copies: a hash over the whole text
    // at once, not character by character.
    struct IdHash {
        std::size_t operator()(const wxString& id) const
        {
            return std::hash<std::wstring_view>()(std::wstring_view(id.wc_str(), id.length()));
        }
    };
    using IdTable = std::unordered_map<wxString, d2aAutoZeroPtr<d2aObject>, IdHash, wxStringEqual>;

    // Objects under their id numbers, by open addressing over the number:
    // a lookup reads one place of one array, mostly, and recording an id
    // allocates nothing. A load records every object of a project: a table
    // of nodes reached through buckets is two misses of the cache a lookup
    // once the project is larger than the cache.
    class IdNumberTable
    {
    public:
        IdNumberTable() = default;
        IdNumberTable(const IdNumberTable&) = delete;
        IdNumberTable& operator=(const IdNumberTable&) = delete;

        // Null when the id is not recorded or its object is gone.
        d2aObject* Find(std::uint64_t id) const;
        // The place of the id, recorded empty when it was not.
        d2aAutoZeroPtr<d2aObject>& operator[](std::uint64_t id);
        void Reserve(size_t count);
        void Clear();

    private:
        // No id number reaches it: they have at most 19 digits.
        static constexpr std::uint64_t Unused = ~std::uint64_t(0);
        struct Entry {
            std::uint64_t id = Unused;
            d2aAutoZeroPtr<d2aObject> object;
        };

        size_t Home(std::uint64_t id) const;
        // A table of that many entries (a power of two) with the recorded ids.
        void Rebuild(size_t capacity);

        std::unique_ptr<Entry[]> m_entries;
        size_t m_capacity = 0;
        size_t m_count = 0;
        int m_shift = 64;
    };
    using NameTable = std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual>;

    // Resolves link at once when its id (the pending reference id when id is
    // empty) is known, else records it.
    bool ResolveOrRecord(d2aResolveIdInfo link, const wxString& id);
    bool ResolveOrAddObject(d2aResolveIdInfo::Kind kind, d2aObject* object, const wxString& id);
    // False when a holder refused the link it asked for.
    bool Resolve(d2aResolveIdInfo& link, d2aObject* found);
    bool ResolveNow(d2aResolveIdInfo& link, d2aObject* found);
    // Tells the holder of a link that will not be made.
    void GiveUp(const d2aResolveIdInfo& link);
    void WarnUnresolved(const d2aResolveIdInfo& link) const;

    IdNumberTable m_idNumbers;
    IdTable m_idTable;
    NameTable m_classNameReplacements;
    std::vector<std::pair<std::string, const wxClassInfo*>> m_classesByName;
    d2aResolveIdList m_pendingLinks;
    wxString m_lastObjectId;

    wxDECLARE_CLASS(d2aRefMap);
};
