/*
 * Gives Holder a single table of property ids and turns objects into XML text and back. The static
 * accessors, the lookup by name and the collecting of properties all go through that table, which
 * is made at first use and shared by all Holders. Lookups and collecting ask the table first and
 * the base class second. Saving and loading go the other way round: the base class does its part
 * before the children are handled.
 */
#include "PropertyTestObjects.h"

#include <gtest/gtest.h>

#include <sstream>

namespace proptest
{

wxIMPLEMENT_DYNAMIC_CLASS(Holder, d2aObject);

namespace
{

// The member initializers run before the constructor body, so each id exists by the time it is
// added to the table.
struct HolderIds {
    d2aPropertyIdTable table;
    d2aPropertyIdInt32* count = new d2aPropertyIdInt32("Count", 0, &Holder::m_count);
    // Width goes through the getter and setter because m_width is private, whereas Count is bound
    // straight to the public member.
    d2aPropertyIdDouble* width = new d2aPropertyIdDouble("Width", 0, &Holder::GetWidth, &Holder::SetWidth);
    d2aPropertyIdString* tag = new d2aPropertyIdString("Tag", d2aPropertyId::Multiple, wxString());
    d2aPropertyIdBool* visible = new d2aPropertyIdBool("Visible", d2aPropertyId::NotifyChange, true);
    d2aPropertyIdInt32* locked = new d2aPropertyIdInt32("Locked", d2aPropertyId::MemberOnly, 0);
    d2aPropertyIdUint32* mask = new d2aPropertyIdUint32("Mask", 0, 0);
    d2aPropertyIdRefObject* ref = new d2aPropertyIdRefObject("Ref", 0, nullptr);
    d2aPropertyIdRefObject* owned =
        new d2aPropertyIdRefObject("Owned", d2aPropertyId::CloneHeldObject, nullptr);
    d2aPropertyIdRefObjectAutoZero* weak = new d2aPropertyIdRefObjectAutoZero("Weak", 0, nullptr);
    d2aPropertyIdString* secret = new d2aPropertyIdString("Secret", d2aPropertyId::NotSaved, wxString());
    d2aPropertyIdColour* tint = new d2aPropertyIdColour("Tint", 0, wxColour());
    d2aPropertyIdDateTime* when = new d2aPropertyIdDateTime("When", 0, wxDateTime());
    d2aPropertyIdProp<d2aArrayStringProperty>* items =
        new d2aPropertyIdProp<d2aArrayStringProperty>("Items", 0);
    d2aPropertyIdUint16* small = new d2aPropertyIdUint16("Small", 0, 0);

    HolderIds()
    {
        // The element type is spelled out because the pointers have different derived types and no
        // common type could be deduced. A new id must be added here too: its accessor would work
        // without it, but the table would not find or collect it.
        for (d2aPropertyId* id :
             std::initializer_list<d2aPropertyId*>{count, width, tag, visible, locked, mask, ref, owned, weak,
                                                   secret, tint, when, items, small})
            table.Add(id);
    }
};

// A local static is built on the first call, so ids may be requested during static initialization
// of another source file.
HolderIds& Ids()
{
    static HolderIds ids;
    return ids;
}

} // namespace

d2aPropertyIdInt32* Holder::PROPID_Count()
{
    return Ids().count;
}
d2aPropertyIdDouble* Holder::PROPID_Width()
{
    return Ids().width;
}
d2aPropertyIdString* Holder::PROPID_Tag()
{
    return Ids().tag;
}
d2aPropertyIdBool* Holder::PROPID_Visible()
{
    return Ids().visible;
}
d2aPropertyIdInt32* Holder::PROPID_Locked()
{
    return Ids().locked;
}
d2aPropertyIdUint32* Holder::PROPID_Mask()
{
    return Ids().mask;
}
d2aPropertyIdUint16* Holder::PROPID_Small()
{
    return Ids().small;
}
d2aPropertyIdRefObject* Holder::PROPID_Ref()
{
    return Ids().ref;
}
d2aPropertyIdRefObject* Holder::PROPID_Owned()
{
    return Ids().owned;
}
d2aPropertyIdRefObjectAutoZero* Holder::PROPID_Weak()
{
    return Ids().weak;
}
d2aPropertyIdString* Holder::PROPID_Secret()
{
    return Ids().secret;
}
d2aPropertyIdColour* Holder::PROPID_Tint()
{
    return Ids().tint;
}
d2aPropertyIdDateTime* Holder::PROPID_When()
{
    return Ids().when;
}
d2aPropertyIdProp<d2aArrayStringProperty>* Holder::PROPID_Items()
{
    return Ids().items;
}

const d2aPropertyId* Holder::GetPropertyIdByName(const wxString& name) const
{
    // The table comes first, so an id declared here wins over a base class id of the same name.
    if (const d2aPropertyId* id = Ids().table.Find(name))
        return id;
    return d2aObject::GetPropertyIdByName(name);
}

bool Holder::HasPropertyId(const d2aPropertyId* id) const
{
    return Ids().table.Has(id) || d2aObject::HasPropertyId(id);
}

void Holder::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id, std::uint32_t mask)
{
    // Both calls get the same id and mask, so a filter applies alike to Holder's own properties
    // and to inherited ones.
    Ids().table.Collect(this, list, id, mask);
    d2aObject::CollectProperties(list, id, mask);
}

void Holder::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                    d2aObjectList* towrite)
{
    d2aObject::DoSave(parent, out, part, towrite);
    // The children are handled with the same part value as the base class, and towrite is passed
    // on to them as well.
    pelkotest::SaveChildObjects(*this, children, out, part, towrite);
}

void Holder::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aObject::DoLoad(parent, in, part);
    pelkotest::LoadChildObjects(*this, children, in, part);
}

std::string SaveToText(d2aObject& object)
{
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    // A failed save marks the test as failed but does not end it; the caller still gets whatever
    // reached the stream.
    EXPECT_TRUE(out.Save(stream, &object));
    return stream.str();
}

d2aSmrtPtr<Holder> LoadFromText(const std::string& text)
{
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    // The object is created here and the reader fills it in, so the caller gets a Holder and not
    // null even when loading fails.
    d2aSmrtPtr<Holder> holder = new Holder;
    EXPECT_TRUE(in.Load(stream, holder.Get()));
    return holder;
}

} // namespace proptest
