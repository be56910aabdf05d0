/*
 * Checks what a property id does when it sets a value on an object or reads one from it. Depending
 * on the id and the mode of the call, a set goes to the property list, to a bound member or to
 * accessors, or is dropped; the changes map of Holder counts how often each name was announced.
 * SetPropertyToObject compares the id first and logs a mismatch, then casts to the property class,
 * where a mismatch is an assert. The last cases cover the lifetime of ids and an id that holds a
 * list of strings.
 */
#include "PropertyTestObjects.h"
#include "TestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace proptest;
using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

TEST(PropertyId, PropertyOfAnotherIdIsRefused)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    LogCapture log;
    // The class fits Visible and just the id differs, so the refusal can come only from the check
    // of the id.
    d2aBoolProperty other(d2aObject::PROPID_Check(), true);
    Holder::PROPID_Visible()->SetPropertyToObject(holder, &other);
    EXPECT_TRUE(log.Contains(
        "d2aNamedProperty Id with name Check does not fit propertyId to set with name: Visible"));
    EXPECT_TRUE(holder->GetPropertyList().empty());
    // A refused set must not be announced either.
    EXPECT_TRUE(holder->changes.empty());
}

TEST(PropertyId, ObjectWithoutTheIdIsLeftAlone)
{
    d2aSmrtPtr<generaltest::Thing> thing = new generaltest::Thing;
    thing->SetName("Pumpe");
    LogCapture log;
    Holder::PROPID_Tag()->SetValue(thing, "x");
    EXPECT_TRUE(log.Contains("object with name Pumpe does not have propertyId with name: Tag"));
    // The one entry is the Name set above; Tag has added nothing.
    EXPECT_EQ(thing->GetPropertyList().size(), 1u);
}

TEST(PropertyId, WhereASetGoes)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // List-stored: the second set assigns to the first property.
    Holder::PROPID_Visible()->SetValue(holder, false);
    Holder::PROPID_Visible()->SetValue(holder, true);
    EXPECT_EQ(holder->GetPropertyList().size(), 1u);
    // Two announcements for one stored property: assigning to an existing one counts as a change
    // as well.
    EXPECT_EQ(holder->changes["Visible"], 2);
    // Multiple: every set appends.
    Holder::PROPID_Tag()->SetValue(holder, "a");
    Holder::PROPID_Tag()->SetValue(holder, "b");
    EXPECT_EQ(holder->GetPropertyList().size(), 3u);
    // Member and accessors: nothing in the list, one announcement.
    Holder::PROPID_Count()->SetValue(holder, 9);
    Holder::PROPID_Width()->SetValue(holder, 2.5);
    EXPECT_EQ(holder->m_count, 9);
    EXPECT_EQ(holder->GetWidth(), 2.5);
    EXPECT_EQ(holder->GetPropertyList().size(), 3u);
    EXPECT_EQ(holder->changes["Count"], 1);
    EXPECT_EQ(holder->changes["Width"], 1);
    // MemberOnly without a member: nothing at all.
    Holder::PROPID_Locked()->SetValue(holder, 5);
    EXPECT_EQ(holder->changes.count("Locked"), 0u);
    EXPECT_EQ(holder->GetPropertyList().size(), 3u);
    // SetMemberOnly for one call, and removal of what was there.
    Holder::PROPID_Mask()->SetValue(holder, 1, d2aPropertyId::SetMemberOnly);
    // Without the flag a set of Mask goes to the list. With it the value is dropped, because there
    // is no member to take it.
    EXPECT_EQ(holder->FindLocalProperty(Holder::PROPID_Mask()), nullptr);
    Holder::PROPID_Tag()->SetValue(holder, "c", d2aPropertyId::SetRemoveExisting);
    // From three entries both tags are removed and c is added, 3 - 2 + 1 = 2: Visible and the new
    // Tag.
    EXPECT_EQ(holder->GetPropertyList().size(), 2u);
    EXPECT_EQ(Holder::PROPID_Tag()->GetPropertyValue(holder), "c");
}

TEST(PropertyId, ValuesAndCopiesOfValues)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    EXPECT_TRUE(Holder::PROPID_Visible()->GetPropertyValue(holder)) << "the id's default";
    // A default is not a stored property: reading the value gives true, but there is nothing to
    // copy, so the result is null.
    EXPECT_EQ(Holder::PROPID_Visible()->CreatePropertyFromObject(holder), nullptr);
    Holder::PROPID_Visible()->SetValue(holder, false);
    d2aNamedPropertyPtr copy = Holder::PROPID_Visible()->CreatePropertyFromObject(holder);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), holder->FindLocalProperty(Holder::PROPID_Visible()));
    // Writes to the copy, which must not reach the object: Visible stays false there.
    static_cast<d2aBoolProperty*>(copy.Get())->SetValue(true);
    EXPECT_FALSE(Holder::PROPID_Visible()->GetPropertyValue(holder));
    holder->m_count = 4;
    // A member-bound id has no entry in the list, so this property is built from the member's
    // present value. The smart pointer around it frees it.
    EXPECT_EQ(d2aNamedPropertyPtr(Holder::PROPID_Count()->CreatePropertyFromObject(holder))->GetInt32(), 4);
}

TEST(PropertyId, PropertyOfAnotherClassIsAProgrammingError)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    ExpectAsserts expect;
    // The id fits this time and the class does not, so the call gets past the check of the id and
    // fails at the cast.
    d2aInt32Property wrong(Holder::PROPID_Visible(), 1);
    Holder::PROPID_Visible()->SetPropertyToObject(holder, &wrong);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    EXPECT_TRUE(holder->GetPropertyList().empty());
}

// The id is checked before the class: a property of another id is told
// as not fitting, whatever its class; one of this id but of another class
// still has "remove first" applied before the cast refuses it.
TEST(PropertyId, TheIdIsCheckedBeforeTheClass)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    {
        ExpectAsserts expect;
        LogCapture log;
        d2aInt32Property other(d2aObject::PROPID_Check(), 1);
        Holder::PROPID_Visible()->SetPropertyToObject(holder, &other);
        EXPECT_TRUE(log.Contains(
            "d2aNamedProperty Id with name Check does not fit propertyId to set with name: Visible"));
        // This property is wrong in both ways, id and class. No assert means that the call ended
        // at the id and did not get to the cast.
        EXPECT_EQ(expect.Count(), 0u);
    }
    Holder::PROPID_Tag()->SetValue(holder, "a");
    ASSERT_EQ(holder->GetPropertyList().size(), 1u);
    ExpectAsserts expect;
    d2aInt32Property wrong(Holder::PROPID_Tag(), 1);
    Holder::PROPID_Tag()->SetPropertyToObject(holder, &wrong, d2aPropertyId::SetRemoveExisting);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    // The old value a is gone although the new one was refused, so a set with SetRemoveExisting
    // that fails at the cast leaves the object without any Tag.
    EXPECT_TRUE(holder->GetPropertyList().empty());
}

namespace
{
// Counts destructions in a static member, since the id itself can no longer be asked once it is
// deleted.
struct CountedId : d2aPropertyIdBool {
    using d2aPropertyIdBool::d2aPropertyIdBool;
    ~CountedId() override { ++gone; }
    inline static int gone = 0;
};
} // namespace

TEST(PropertyId, LastReleaseDeletesTheId)
{
    {
        // held is the sole owner, so the end of the block is the last release.
        d2aPropertyIdPtr held = new CountedId("Temp", 0, false);
        EXPECT_EQ(CountedId::gone, 0);
    }
    EXPECT_EQ(CountedId::gone, 1);
}

TEST(PropertyId, PropertyKindIds)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // With nothing stored, a list id gives null just like Visible above, not an empty list.
    EXPECT_EQ(Holder::PROPID_Items()->CreatePropertyFromObject(holder), nullptr);
    wxArrayString items;
    items.Add("x");
    d2aArrayStringProperty list(Holder::PROPID_Items(), items);
    holder->SetProperty(list);
    d2aNamedPropertyPtr found = holder->FindProperty(Holder::PROPID_Items());
    ASSERT_TRUE(found);
    // The text form of a list with one entry is that entry alone, without brackets or a separator.
    EXPECT_EQ(found->StringValueRepresentation(), "x");
}
