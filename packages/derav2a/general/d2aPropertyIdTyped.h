// Typed property ids: the value type, the property class that holds it, and
// where an object keeps the value.
#pragma once

#include <functional>
#include <typeinfo>

#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aProperty.h>
#include <derav2a/general/d2aPropertyId.h>

// Where an object keeps the value of a typed id: a data member, accessors of
// its class, or (none of them) its property list.
template <class T, class P> class d2aPropertyIdTyped : public d2aPropertyId
{
public:
    using ValueType = T;
    using Getter = std::function<T(d2aObject*)>;
    using Setter = std::function<void(d2aObject*, const T&)>;
    using Member = std::function<T*(d2aObject*)>;

    // Leaves the member and the accessors empty, so values go to the object's property list unless
    // the id is MemberOnly. GetPropertyValue returns defaultValue while the list holds no property
    // of this id.
    d2aPropertyIdTyped(const wxString& name, uint32_t flags, const T& defaultValue = T())
        : d2aPropertyId(name, flags), m_default(defaultValue)
    {
    }
    // The lambda finds the member anew on each access, so one id serves every object of class C.
    // An object of another class yields null after an assertion, which callers of m_member must
    // test for.
    template <class C>
    d2aPropertyIdTyped(const wxString& name, uint32_t flags, T C::*member)
        : d2aPropertyId(name, flags), m_member([member](d2aObject* o) -> T* {
              C* c = Cast<C>(o);
              return c ? &(c->*member) : nullptr;
          })
    {
    }
    template <class C>
    d2aPropertyIdTyped(const wxString& name, uint32_t flags, T (C::*getter)() const, void (C::*setter)(T))
        : d2aPropertyId(name, flags), m_getter(MakeGetter(getter)), m_setter(MakeSetter(setter))
    {
    }
    // Accessors that pass const references go into fields of their own; the class asks the
    // by-value and the by-reference pair in turn.
    template <class C>
    d2aPropertyIdTyped(const wxString& name, uint32_t flags, const T& (C::*getter)() const,
                       void (C::*setter)(const T&))
        : d2aPropertyId(name, flags), m_crefGetter(MakeGetter(getter)), m_crefSetter(MakeSetter(setter))
    {
    }
    template <class C>
    d2aPropertyIdTyped(const wxString& name, uint32_t flags, T (C::*getter)() const,
                       void (C::*setter)(const T&))
        : d2aPropertyId(name, flags), m_getter(MakeGetter(getter)), m_crefSetter(MakeSetter(setter))
    {
    }

    const T& GetDefault() const { return m_default; }
    bool HasMember() const { return bool(m_member); }
    bool KeepsValueInList() const override
    {
        // Mirrors the branches of StoreTyped: with a member or a setter the list is not reached,
        // and MemberOnly shuts it off as well.
        return !m_member && !m_setter && !m_crefSetter && !CheckFlags(MemberOnly);
    }

    d2aNamedProperty* CreatePropertyFromString(const wxString& text) const override
    {
        // The choice is made at compile time by which factory P has, CreateFromString first. A P
        // with neither still compiles, and its ids then create nothing from text.
        if constexpr (requires { P::CreateFromString(this, text); })
            return P::CreateFromString(this, text);
        else if constexpr (requires { P::CreatePropertyFromString(this, text); })
            return P::CreatePropertyFromString(this, text);
        else
            return nullptr;
    }

    // The caller gets a new property with a copy of the value, so later changes to the object do
    // not reach it. Null comes back when the member cannot be reached or the list has no property
    // of this id.
    d2aNamedProperty* CreatePropertyFromObject(d2aObject* object) const override
    {
        if (m_member) {
            T* value = m_member(object);
            return value ? new P(this, *value) : nullptr;
        }
        if (m_getter)
            return new P(this, m_getter(object));
        return CloneOwnProperty(object);
    }

    // Asks the places in a fixed order: member, accessors, then the object's own list. The result
    // is a copy in each case. An object that has no value of its own in the list is not changed by
    // asking; it just reads as the default.
    T GetPropertyValue(d2aObject* object) const
    {
        if (m_member) {
            T* value = m_member(object);
            return value ? *value : m_default;
        }
        if (m_getter)
            return m_getter(object);
        if (m_crefGetter)
            return m_crefGetter(object);
        if (d2aNamedProperty* own = object->FindLocalProperty(this, 0)) {
            if (P* typed = dynamic_cast<P*>(own))
                return typed->GetValue();
            // A listed property of another class is asserted and then treated as if there were
            // none.
            WrongClass();
        }
        return m_default;
    }

    bool AcceptsProperty(const d2aNamedProperty* property) const override
    {
        // A null property is refused too, since the cast of null gives null.
        return dynamic_cast<const P*>(property) != nullptr;
    }

    bool SwapWithObject(d2aObject* object, d2aNamedProperty& held) const override
    {
        // Only where the property a search would make is new P(this, value)
        // and assigning it to held makes held just that: a class whose Assign
        // copies every field, held of that very class and in no other hands.
        if constexpr (!requires { P::AssignCopiesAll; }) {
            // Decided by whether P has a member of that name; its value is not looked at.
            return false;
        } else {
            // Another owner of held would see its value change, hence the count of exactly one.
            // The typeid comparison, unlike a dynamic_cast, also turns away classes derived from
            // P, whose extra fields the local P could not carry.
            if ((!m_member && !m_getter) || held.GetId() != this || held.GetRefCount() != 1 ||
                typeid(held) != typeid(P) || !object->HasPropertyId(this))
                return false;
            T* member = m_member ? m_member(object) : nullptr;
            if (m_member && !member)
                return false;
            // The object's value must be copied out before the set overwrites it. With 3 in the
            // object and 5 in held, before takes 3, the object is set to 5, and held then takes 3
            // from before.
            P before(this, member ? *member : m_getter(object));
            before.SmrtPtrOwn(); // on the stack: never deleted by a release
            object->SetProperty(held);
            held.Assign(before);
            return true;
        }
    }

    void SetPropertyToObject(d2aObject* object, d2aNamedProperty* property,
                             uint32_t setFlags = 0) const override
    {
        // The id and the target first, "remove first" included; the class
        // only then.
        if (!property) {
            WrongClass();
            return;
        }
        if (!CheckSetTarget(object, property, setFlags))
            return;
        P* typed = dynamic_cast<P*>(property);
        if (!typed) {
            WrongClass();
            return;
        }
        StoreTyped(object, typed, setFlags);
    }

    // For callers that know the class at compile time: the same checks and the same store as
    // SetPropertyToObject, without the cast. The property must not be null, as CheckSetTarget
    // reads its id at once.
    void SetTypedToObject(d2aObject* object, P* property, uint32_t setFlags = 0) const
    {
        if (CheckSetTarget(object, property, setFlags))
            StoreTyped(object, property, setFlags);
    }

    // Stores a value under this id, as a property holding it would.
    void SetValue(d2aObject* object, const T& value, uint32_t setFlags = 0) const
    {
        // A local property is enough here, because the member and setter branches take its value
        // and StoreInList assigns or clones it; none of them keeps the property itself.
        P property(this, value);
        property.SmrtPtrOwn(); // a stack property must never be deleted by a release
        SetTypedToObject(object, &property, setFlags);
    }

private:
    // Uses the first place that is set, in the order member, setter, const-reference setter, list.
    // The caller must have run CheckSetTarget before.
    void StoreTyped(d2aObject* object, P* property, uint32_t setFlags) const
    {
        if (m_member) {
            if (T* value = m_member(object))
                *value = property->GetValue();
        } else if (m_setter) {
            m_setter(object, property->GetValue());
        } else if (m_crefSetter) {
            m_crefSetter(object, property->GetValue());
        } else {
            // With MemberOnly on the id or SetMemberOnly in the call, an id without member and
            // setter stores nothing. The early return keeps the change from being announced twice,
            // since StoreInList announces it itself.
            if (!CheckFlags(MemberOnly) && !(setFlags & SetMemberOnly))
                StoreInList(object, property);
            return;
        }
        object->OnPropertyChanged(this);
    }

    // A null result has already been asserted; callers have to check for it and go on without the
    // object.
    template <class C> static C* Cast(d2aObject* object)
    {
        C* c = dynamic_cast<C*>(object);
        if (!c)
            WrongClass();
        return c;
    }
    template <class G> static Getter MakeGetter(G getter)
    {
        using C = typename MemberClass<G>::type;
        return [getter](d2aObject* o) -> T {
            C* c = Cast<C>(o);
            // The conversion to T copies what a const-reference getter returns, so the result does
            // not depend on the object's lifetime. An object of the wrong class reads as T().
            return c ? T((c->*getter)()) : T();
        };
    }
    template <class S> static Setter MakeSetter(S setter)
    {
        using C = typename MemberClass<S>::type;
        return [setter](d2aObject* o, const T& v) {
            // On an object of the wrong class the value is dropped after the assertion.
            if (C* c = Cast<C>(o))
                (c->*setter)(v);
        };
    }
    // Takes the class out of a member function pointer type: void (C::*)(int) gives C. The general
    // template has no body, so a pointer of another shape fails to compile.
    template <class M> struct MemberClass;
    template <class R, class C> struct MemberClass<R (C::*)() const> {
        using type = C;
    };
    template <class R, class C, class A> struct MemberClass<R (C::*)(A)> {
        using type = C;
    };

    // The constructors fill either m_member, or one getter with one setter, or none of these. The
    // code tells by the empty ones where the value lives.
    Getter m_getter;
    Getter m_crefGetter;
    Setter m_setter;
    Setter m_crefSetter;
    Member m_member;
    // Differs from T() only for ids made by the constructor that takes a default.
    T m_default{};
};

// Id of a property kind whose value is a whole property object of class P;
// such values live only in property lists.
template <class P> class d2aPropertyIdProp : public d2aPropertyId
{
public:
    using d2aPropertyId::d2aPropertyId;

    d2aNamedProperty* CreatePropertyFromObject(d2aObject* object) const override
    {
        return CloneOwnProperty(object);
    }

    bool AcceptsProperty(const d2aNamedProperty* property) const override
    {
        return dynamic_cast<const P*>(property) != nullptr;
    }
    // There is no member or accessor to fall back on, so a MemberOnly id of this kind stores
    // nothing at all.
    bool KeepsValueInList() const override { return !CheckFlags(MemberOnly); }

    void SetPropertyToObject(d2aObject* object, d2aNamedProperty* property,
                             uint32_t setFlags = 0) const override
    {
        if (!property) {
            WrongClass();
            return;
        }
        if (!CheckSetTarget(object, property, setFlags))
            return;
        // Checked after CheckSetTarget, so the order of checks is the same as for typed ids.
        if (!dynamic_cast<P*>(property)) {
            WrongClass();
            return;
        }
        if (!CheckFlags(MemberOnly) && !(setFlags & SetMemberOnly))
            StoreInList(object, property);
    }
};

using d2aPropertyIdBool = d2aPropertyIdTyped<bool, d2aBoolProperty>;
using d2aPropertyIdUint16 = d2aPropertyIdTyped<uint16_t, d2aUint16Property>;
using d2aPropertyIdInt32 = d2aPropertyIdTyped<int32_t, d2aInt32Property>;
using d2aPropertyIdUint32 = d2aPropertyIdTyped<uint32_t, d2aUint32Property>;
using d2aPropertyIdDouble = d2aPropertyIdTyped<double, d2aDoubleProperty>;
using d2aPropertyIdString = d2aPropertyIdTyped<wxString, d2aStringProperty>;
using d2aPropertyIdColour = d2aPropertyIdTyped<wxColour, d2aColourProperty>;
using d2aPropertyIdDateTime = d2aPropertyIdTyped<wxDateTime, d2aDateTimeProperty>;
using d2aPropertyIdUri = d2aPropertyIdTyped<wxURI, d2aUriProperty>;
using d2aPropertyIdPathList = d2aPropertyIdTyped<d2aPathList, d2aPathListProperty>;
using d2aPropertyIdVoidPtr = d2aPropertyIdTyped<void*, d2aVoidPtrProperty>;
using d2aPropertyIdMenu = d2aPropertyIdTyped<wxMenu*, d2aMenuProperty>;
using d2aPropertyIdWindow = d2aPropertyIdTyped<wxWindow*, d2aWindowProperty>;
using d2aPropertyIdRefObject = d2aPropertyIdTyped<d2aSmrtPtr<d2aObject>, d2aProperty>;
using d2aPropertyIdRefObjectAutoZero = d2aPropertyIdTyped<d2aAutoZeroPtr<d2aObject>, d2aAutoZeroProperty>;
