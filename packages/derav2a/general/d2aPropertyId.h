// Property ids: the typed names under which objects carry their properties,
// and the per-class tables in which classes register them.
#pragma once

#include <wx/log.h>
#include <wx/string.h>

#include <cstdint>
#include <map>
#include <vector>

#include <derav2a/general/d2aObject.h>

class d2aNamedProperty;

class d2aPropertyId
{
public:
    // Flags fixed at construction; they decide how properties of the id are
    // saved, set, cloned and announced.
    enum : uint32_t {
        NotSaved = 0x1,
        MemberOnly = 0x4,
        Multiple = 0x20,
        CloneHeldObject = 0x40,
        NoRedraw = 0x100,
        CreatedOnLoad = 0x200,
        NotifyChange = 0x800,
    };
    // Flags of one SetPropertyToObject call.
    enum : uint32_t {
        SetMemberOnly = 0x10,
        SetRemoveExisting = 0x40,
    };

    d2aPropertyId(const wxString& name, uint32_t flags) : m_name(name), m_flags(flags) {}
    virtual ~d2aPropertyId() = default;
    d2aPropertyId(const d2aPropertyId&) = delete;
    d2aPropertyId& operator=(const d2aPropertyId&) = delete;

    virtual const wxString& GetName() const { return m_name; }
    virtual const d2aPropertyId* GetOwnId() const { return this; }
    virtual const d2aPropertyId* GetLinkedId() const { return nullptr; }
    virtual bool IsSameId(const d2aPropertyId* id) const { return id == this; }

    virtual d2aNamedProperty* CreatePropertyFromString(const wxString& text) const;
    virtual d2aNamedProperty* CreatePropertyFromObject(d2aObject* object) const;
    virtual void SetPropertyToObject(d2aObject* object, d2aNamedProperty* property,
                                     uint32_t setFlags = 0) const;
    // Whether a property of this class can carry the id's value; a loaded
    // property of another class must not be bound to the id.
    virtual bool AcceptsProperty(const d2aNamedProperty* property) const;
    // Whether a set stores the value in the object's property list (no
    // member, no accessors, not MemberOnly).
    virtual bool KeepsValueInList() const { return false; }
    // Sets the value of held on the object and leaves in held the value the
    // object had, as taking a property of the object's value, setting held
    // and keeping the taken one would, but without making a property: undo
    // and redo swap values this way. False, with nothing done, where that
    // would not give the same (the value lives in the property list, held is
    // shared or of another class).
    virtual bool SwapWithObject(d2aObject*, d2aNamedProperty&) const { return false; }

    uint32_t GetFlags() const { return m_flags; }
    bool CheckFlags(uint32_t mask) const { return (m_flags & mask) == mask; }

    void SmrtPtrOwn() { ++m_refcount; }
    bool SmrtPtrRelease();
    int32_t GetRefCount() const { return m_refcount; }

protected:
    // The common checks of every store (steps before the value is taken);
    // false when the store must not go on.
    bool CheckSetTarget(d2aObject* object, d2aNamedProperty* property, uint32_t setFlags) const;
    // Stores a property in the object's own list: assigns to the one already
    // there unless the id is Multiple, else appends a clone; announces it.
    void StoreInList(d2aObject* object, d2aNamedProperty* property) const;
    // A deep copy of the object's own property of this id; none when it has
    // none or holds one of a class that does not fit the id.
    d2aNamedProperty* CloneOwnProperty(d2aObject* object) const;
    // Reports the assertion of a property of the wrong class.
    static void WrongClass();

private:
    wxString m_name;
    uint32_t m_flags;
    int32_t m_refcount = 0;
};

using d2aPropertyIdPtr = d2aSmrtPtr<d2aPropertyId>;

// A class's table of registered ids, ordered by name.
class d2aPropertyIdTable
{
public:
    // Registers an id; a name taken already keeps its first id (assertion).
    bool Add(d2aPropertyId* id);
    d2aPropertyId* Find(const wxString& name) const;
    bool Has(const d2aPropertyId* id) const { return id && m_ids.count(id->GetName()) != 0; }
    // Appends, in name order, the current value of every id that is the given
    // one (any when null) and whose flags hold the mask.
    void Collect(d2aObject* object, d2aNamedPropertyList& list, const d2aPropertyId* id, uint32_t mask) const;

private:
    std::map<wxString, d2aPropertyIdPtr> m_ids;
};
