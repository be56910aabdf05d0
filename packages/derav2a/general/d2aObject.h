// The base of every model object: an intrusive reference count, a unique id
// that increases in creation order, a name, cloning through a reference map,
// and event dispatch with subscriptions of one object to another.
#pragma once

#include <derav2a/general/d2aRevision.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/event.h>
#include <wx/object.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <vector>

class d2aRefMap;
class d2aNamedProperty;
class d2aPropertyId;
template <class T, class P> class d2aPropertyIdTyped;
class d2aBoolProperty;
class d2aStringProperty;
class d2aUriProperty;
class d2aVoidPtrProperty;
class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;
class d2aWalkerIOHandler;
class wxURI;

// Counted references to properties: an object's own list, and the results of
// collecting an object's current values.
using d2aNamedPropertyPtr = d2aSmrtPtr<d2aNamedProperty>;
using d2aNamedPropertyList = std::vector<d2aNamedPropertyPtr>;
using d2aPropertyIdList = std::vector<const d2aPropertyId*>;
// Objects still to be written in one save.
using d2aObjectList = std::list<d2aObject*>;
// The two passes of DoSave and DoLoad: attributes, then child elements.
enum d2aXmlSerIOMode { d2aXmlSer_attrib = 0, d2aXmlSer_Content = 1 };

// Bit set passed unchanged through Clone, DoClone and the copy constructors.
using d2aCloneOptions = std::uint32_t;
inline constexpr d2aCloneOptions clone_deep = 7;

// In the body of an object class, under the access it gives them: the
// overrides every stored object declares alike, its copy and its XML (the
// attributes and child elements it writes and reads).
#define D2A_DECLARE_COPY_AND_XML()                                                                           \
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;                             \
    D2A_DECLARE_XML()

// The attributes and child elements a stored object or property writes and
// reads: the same two overrides in each.
#define D2A_DECLARE_XML()                                                                                    \
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part, d2aObjectList* towrite)  \
        override;                                                                                            \
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;

// The registration and lookups of a class with property ids of its own
// before its base's: the same list in every such class.
#define D2A_DECLARE_PROPERTY_ID_LOOKUPS()                                                                    \
    static bool AddPropertyId(d2aPropertyId* id);                                                            \
    const d2aPropertyId* GetPropertyIdByName(const wxString& name) const override;                           \
    bool HasPropertyId(const d2aPropertyId* id) const override;                                              \
    void CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id = nullptr,                    \
                           std::uint32_t mask = 0) override;                                                 \
    d2aNamedProperty* FindPropertyByName(const wxString& name) override;

// The clock behind unique ids: microseconds since 1970-01-01 UTC.
using d2aIdClock = std::function<std::int64_t()>;

// Draws the next unique id: the clock's time when it is later than the last
// id handed out, else the last id plus one, so ids strictly increase even
// when the clock stands still or goes back.
std::int64_t d2aNewUniqueId();
// Makes sure no later d2aNewUniqueId() returns id or anything below it;
// used when objects take their ids from a file. Ids above d2aMaxUniqueId
// are ignored, so that no file can push the generator to its end.
void d2aReserveUniqueId(std::int64_t id);
// The largest id a file may give an object: microseconds up to the year
// 33658, far beyond any clock, yet far below the end of the type.
inline constexpr std::int64_t d2aMaxUniqueId = 1'000'000'000'000'000'000;
// Replaces the clock (tests set it back); an empty function restores the
// system clock. Returns the clock used before.
d2aIdClock d2aSetIdClock(d2aIdClock clock);

class d2aObject : public wxEvtHandler
{
public:
    static constexpr std::int32_t refcount_nondynamic = 0x76543210;

    d2aObject();
    // Copies what a clone takes over: a new id, clear flags, no count, no
    // subscriptions, no auto-zero pointers; the name is copied.
    d2aObject(const d2aObject& other, d2aCloneOptions options, d2aRefMap* refs);
    ~d2aObject() override;

    d2aObject(const d2aObject&) = delete;
    d2aObject& operator=(const d2aObject&) = delete;

    virtual std::int64_t GetUniqueId() const { return m_uniqueId; }
    // Takes an id a file gave the object, when the generator could have
    // made it (later ids of the run stay above it); false otherwise.
    bool TakeFileId(std::int64_t id)
    {
        if (id <= 0 || id > d2aMaxUniqueId)
            return false;
        SetUniqueId(id);
        return true;
    }
    // Marks an object on the stack or in static storage, so counted pointers
    // can own and release it without ever deleting it.
    virtual d2aObject* SetNonDynamic();
    // The own "Name" property, else the unique id as decimal text.
    virtual wxString GetName() const;
    // True where a class answers GetName from a name it keeps itself: every
    // class that overrides GetName says so here, or a save would not write
    // its name. Without it an object's only name is its "Name" property, and
    // a save need not build the id text to learn that it has none.
    virtual bool KeepsNameOfItsOwn() const { return false; }
    virtual void SetName(const wxString& name);
    // True keeps the object out of every file.
    virtual bool IsTemporary() const { return false; }
    // True makes a save write the id even for an object with one reference.
    virtual bool AlwaysWriteId() const { return false; }
    // Receives an object that was referred to by id; classes that record
    // such links override it.
    virtual bool LinkReference(d2aObject* other);
    // Told that the object of id will not be linked: it is unknown at the
    // end of a read, or LinkReference refused it. Classes that keep a
    // stand-in for it until the link drop it here.
    virtual void UnlinkReference(const wxString& id);
    // Told that the references recorded for this object were resolved.
    virtual void ResolveInform();

    virtual d2aObject* SmrtPtrOwn();
    // Drops one reference; true when that deleted the object.
    virtual bool SmrtPtrRelease();
    // Drops one reference without deleting at none: hands an object that a
    // counted pointer held while it loaded on to its caller as a new one.
    d2aObject* SmrtPtrDisown();

    // Properties (d2aObjectProperties.cpp). Ids registered by this class:
    static d2aPropertyIdTyped<bool, d2aBoolProperty>* PROPID_Check();
    static d2aPropertyIdTyped<wxURI, d2aUriProperty>* PROPID_URI();
    static d2aPropertyIdTyped<wxString, d2aStringProperty>* PROPID_Name();
    static d2aPropertyIdTyped<void*, d2aVoidPtrProperty>* PROPID_autozeroptrlist();
    // Registers an id in d2aObject's class table; always true.
    static bool AddPropertyId(d2aPropertyId* id);
    // From now on counts the properties of the id that objects hold, so that
    // looking for one or removing it ends at once while no object holds any:
    // for the few ids that are asked of many objects and mostly held by none.
    // Called when the id is made, before anything can hold one.
    static void CountHoldersOf(const d2aPropertyId* id);
    // Whether no object holds a property of the id; false for an id that is
    // not counted.
    static bool NoneHolds(const d2aPropertyId* id)
    {
        if (id)
            for (const HeldCount& count : s_heldCounts)
                if (count.id == id)
                    return count.held == 0;
        return false;
    }

    // Whether the id carries the MemberOnly flag.
    virtual bool TestPropertyIdFlag(const d2aPropertyId* id) const;
    virtual d2aNamedProperty* FindPropertyByName(const wxString& name);
    // The list's own property of the id (not a copy), when the id's flags
    // hold the mask.
    virtual d2aNamedProperty* FindLocalProperty(const d2aPropertyId* id, std::uint32_t mask = 0) const;
    virtual bool HasPropertyValue(const d2aPropertyId* id, const wxString& value);
    // Sends the property-change event for ids that ask for it.
    virtual void OnPropertyChanged(const d2aPropertyId* id);
    virtual bool EditProperties(const d2aPropertyId* id, bool withUndo);
    virtual bool RemoveProperty(const d2aPropertyId* id, bool all = false);
    virtual bool AddProperty(d2aNamedProperty* property);
    virtual const d2aPropertyId* GetPropertyIdByName(const wxString& name) const;
    virtual bool HasPropertyId(const d2aPropertyId* id) const;
    // Appends, in name order, a new property holding the current value of
    // each id of the class (only the given one when not null).
    virtual void CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id = nullptr,
                                   std::uint32_t mask = 0);

    // A new property holding the current value of the id. It lives until the
    // next FindProperty anywhere, or as long as the caller holds the result.
    d2aNamedPropertyPtr FindProperty(const d2aPropertyId* id, std::uint32_t mask = 0);
    // Stores a copy of the property. Given by pointer, a property nobody holds
    // is freed afterwards, so SetProperty(new ...) leaks nothing.
    void SetProperty(d2aNamedProperty* property, std::uint32_t setFlags = 0);
    void SetProperty(d2aNamedProperty& property, std::uint32_t setFlags = 0);
    void TakePropertiesFrom(d2aObject* source, const d2aPropertyIdList* ids);
    wxURI GetURI();
    void SetURI(const wxURI& uri);
    const d2aNamedPropertyList& GetPropertyList() const { return m_properties; }

    // XML persistence (d2aObjectXml.cpp): one `o` element per object, a
    // reference element for an object written before in the same save.
    virtual void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite);
    virtual void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in);

    // Visits by walkers (d2aWalkerIOHandler.cpp).
    bool Walker(wxObject* parent, d2aWalkerIOHandler& walker);
    // Takes a fresh unique id (pasted copies must not share ids).
    void Renumber();
    virtual void DoWalker(wxObject* parent, d2aWalkerIOHandler& walker);

    // A copy made by the class's copy constructor. With a reference map an
    // object reached twice during one clone is copied once.
    d2aObject* Clone(d2aCloneOptions options, d2aRefMap* refs = nullptr) const;

    std::int32_t GetRefCount() const { return m_refcount; }
    // Set by a walk, or by a save that has written the object and has not
    // ended yet (a written object met again is written as a reference).
    // The walk's flag is looked at only while some object carries it: a save
    // asks every object, and the flag lies apart from the save's mark.
    bool GetCheck() const
    {
        return (s_checkedObjects != 0 && m_check) || (m_savedIn != 0 && IsOpenSave(m_savedIn));
    }
    // Clearing also takes the mark of a save under way, as a walk that
    // clears a tree before writing it expects.
    void SetCheck(bool check)
    {
        if (GetCheck() == check)
            return;
        if (!check)
            m_savedIn = 0;
        if (m_check == check)
            return;
        m_check = check;
        s_checkedObjects += check ? 1 : -1;
    }
    // A save marks what it has written with a number of its own instead of
    // the flag: the marks need no pass of their own to go when it ends, and
    // an object that dies meanwhile takes its mark with it.
    static std::uint32_t BeginSaveMarks();
    static void EndSaveMarks(std::uint32_t save);
    void MarkSaved(std::uint32_t save) { m_savedIn = save; }
    // How many live objects carry the check flag: clearing the flags of a
    // whole tree before a save is needed only while some object does.
    static std::ptrdiff_t CheckedObjects() { return s_checkedObjects; }
    bool GetRelease() const { return m_release; }
    // Released objects drop out of every derived result: a change raises the
    // revision.
    void SetRelease(bool release)
    {
        if (m_release != release)
            d2aRevision::Bump();
        m_release = release;
    }

    // Event dispatch: the toolkit's order of lookups, with a search of the
    // dynamic table that keeps subscribers alive and defers removals while
    // this object dispatches.
    bool ProcessEvent(wxEvent& event) override;
    bool SearchDynamicEventTable(wxEvent& event);
    // The handler bound by ConnectEvent; runs on the subscriber and always
    // leaves the event skipped, so older subscribers still get it.
    void ProcessConnectedEvent(wxEvent& event);

    // Subscribes sink to every event of the type this object processes.
    void ConnectEvent(wxEventType type, d2aObject* sink);
    // Removes subscriptions of sink (every sink when null) of the type
    // (every type for wxEVT_NULL).
    bool DisconnectEvent(wxEventType type, d2aObject* sink);
    // Removes every entry whose handler object is sink, whatever made it.
    bool DisconnectEventAll(wxEvtHandler* sink);
    // Appends a table entry and the link that tells this object when the
    // functor's handler dies; the functor and user data are taken over.
    void AddConnection(int first, int last, wxEventType type, wxEventFunctor* functor, wxObject* userData);
    // Marks the first entry matching the toolkit's unbind arguments; the
    // entry is deleted by the next removal run.
    bool DisconnectBinding(int first, int last, wxEventType type, const wxEventFunctor& functor,
                           wxObject* userData = nullptr);

protected:
    // For the destructor of a class that names itself in the report of an
    // object deleted while still referenced: reports what, and the
    // generic report of this base stays silent.
    void ReportDeletedWhileReferenced(const char* what);
    virtual d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const = 0;
    virtual void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite);
    virtual void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part);
    // One property element of the properties block.
    void LoadProperty(d2aIOHandlerXmlSerIn& in);
    // The id attribute of the object's start tag.
    void LoadId(d2aIOHandlerXmlSerIn& in);
    void SetLoadedProperty(d2aNamedProperty* property);

    // Drops one reference and deletes the object when none is left; an extra
    // release reports unmatchedMessage (each counted class names itself).
    bool ReleaseReference(const char* unmatchedMessage);

    // An id read from a file; later ids of the run stay above it.
    void SetUniqueId(std::int64_t id);

    void RemoveMarkedConnections();
    bool OnDynamicBind(wxDynamicEventTableEntry& entry) override;

private:
    friend class d2aAutoZeroPtrBase;

    bool TryOwnTables(wxEvent& event);
    bool IsMarked(const wxDynamicEventTableEntry* entry) const;
    void Mark(wxDynamicEventTableEntry* entry);
    void Unmark(const wxDynamicEventTableEntry* entry);
    void DropConnection(wxDynamicEventTableEntry* entry);
    void PruneEmptySlots();
    template <class Match> bool MarkMatching(Match match);

    static bool IsOpenSave(std::uint32_t save)
    {
        for (const std::uint32_t open : s_openSaves)
            if (open == save)
                return true;
        return false;
    }

    // Keeps the counts of CountHoldersOf as a property enters an object's
    // list (+1) or leaves it (-1).
    static void CountHeld(const d2aNamedProperty* property, int change);

    inline static std::ptrdiff_t s_checkedObjects = 0;
    struct HeldCount {
        const d2aPropertyId* id;
        std::int64_t held;
    };
    inline static std::array<HeldCount, 4> s_heldCounts{};
    // The saves under way, mostly none or one.
    inline static std::vector<std::uint32_t> s_openSaves;
    inline static std::uint32_t s_lastSave = 0;

    // What the walks over many objects read of every one (the count of
    // its holders and its release mark) stands last, next to what derived
    // classes keep first; what only dispatch, saving and the pointers that
    // clear themselves use stands before it.
    // The save that wrote the object last; it counts while that save lasts.
    std::uint32_t m_savedIn = 0;
    // Entries disconnected while a search was running; deleted when the
    // outermost search ends.
    std::vector<const wxDynamicEventTableEntry*> m_markedConnections;
    d2aAutoZeroPtrBase* m_autoZeroPointers = nullptr;
    std::int64_t m_uniqueId;
    // Own properties in insertion order; the name is one of them.
    d2aNamedPropertyList m_properties;
    std::int32_t m_refcount = 0;
    // A derived class reported the deletion under its own name.
    bool m_referencedReported = false;
    bool m_check : 1 = false;
    bool m_release : 1 = false;
    bool m_recursion_active : 1 = false;
    // How deep the object's own dispatch is nested; the stack would run out
    // long before this count does. Narrow, so that the object keeps the
    // room it has always had.
    std::uint16_t m_dispatchDepth = 0;

    wxDECLARE_ABSTRACT_CLASS(d2aObject);
};
