/*
 * Drives an object's property list from end to end: ids are registered, properties are added,
 * found, replaced, cloned and removed, and the notices that follow are caught. An id serves both
 * as the key of a property and as its typed accessor, so SetValue and GetPropertyValue are called
 * on the id with the object as argument. The id table and the holder counts belong to the whole
 * process and outlive each test, so a test must leave no property of a counted id behind. The last
 * two tests look at the events themselves, which either point at the live property of an object or
 * own a copy of it.
 */
#include "PropertyTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

using namespace proptest;
using pelkotest::ExpectAsserts;

TEST(ObjectProperties, RegisteringANameTwiceKeepsTheFirst)
{
    ExpectAsserts expect;
    d2aPropertyIdBool* second = new d2aPropertyIdBool("Name", 0, false);
    // The call returns true although the name is taken, so the result does not reveal the clash;
    // the assertion text and the lookup below do.
    EXPECT_TRUE(d2aObject::AddPropertyId(second));
    EXPECT_TRUE(expect.Saw("The property id name 'Name' already exists in #classname"));
    EXPECT_EQ(Holder().GetPropertyIdByName("Name"), d2aObject::PROPID_Name());
    // The table still leads to the first id, so the second one stays with the test and has to be
    // freed here.
    delete second;
}

TEST(ObjectProperties, AddFindAndRemove)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    const d2aPropertyId* visible = Holder::PROPID_Visible();
    d2aBoolProperty* first = new d2aBoolProperty(visible, true);
    holder->AddProperty(first);
    // AddProperty does not replace: the holder now has two properties of one id, and a lookup
    // returns the one added first.
    holder->AddProperty(new d2aBoolProperty(visible, false));
    EXPECT_TRUE(holder->changes.empty()) << "adding announces nothing";
    EXPECT_EQ(holder->FindLocalProperty(visible), first);
    // The extra flag narrows the search: with it, neither of the two stored properties is found.
    EXPECT_EQ(holder->FindLocalProperty(visible, d2aPropertyId::NotSaved), nullptr);

    // With false one property goes (2 to 1), with true whatever is left. Each call takes away one
    // here and is announced once, which gives the 2 changes below.
    EXPECT_TRUE(holder->RemoveProperty(visible, false));
    EXPECT_EQ(holder->GetPropertyList().size(), 1u);
    EXPECT_TRUE(holder->RemoveProperty(visible, true));
    EXPECT_TRUE(holder->GetPropertyList().empty());
    EXPECT_EQ(holder->changes["Visible"], 2);
    // With nothing left to remove the call returns false and announces nothing, so the number of
    // changes stays at 2.
    EXPECT_FALSE(holder->RemoveProperty(visible, true));
    EXPECT_EQ(holder->changes["Visible"], 2);
}

namespace
{
// An id whose holders are counted from its making on, before anything can
// hold one; it lives as long as the program, as the counted ids do.
d2aPropertyIdBool* HeldCountedId()
{
    // The static local runs the lambda on the first call only, so the name is registered once even
    // if the test is repeated in one process; a second id of that name would be reported as a
    // duplicate.
    static d2aPropertyIdBool* const id = [] {
        auto* made = new d2aPropertyIdBool("HeldCounted", 0, false);
        d2aObject::AddPropertyId(made);
        d2aObject::CountHoldersOf(made);
        return made;
    }();
    return id;
}
} // namespace

// Lookups and removals of a counted id end at once while no object holds
// one; the count follows every way a property enters or leaves a list.
TEST(ObjectProperties, CountedIdsFollowEveryPropertyThatEntersOrLeavesAList)
{
    d2aPropertyIdBool* counted = HeldCountedId();
    EXPECT_TRUE(d2aObject::NoneHolds(counted));
    // False means "may be held": for an id that is not counted, or for null, nothing is known and
    // the caller has to search. Only true allows a lookup to be skipped.
    EXPECT_FALSE(d2aObject::NoneHolds(Holder::PROPID_Visible())) << "an id not counted";
    EXPECT_FALSE(d2aObject::NoneHolds(nullptr));

    d2aSmrtPtr<Holder> holder = new Holder;
    EXPECT_FALSE(holder->RemoveProperty(counted));
    auto* added = new d2aBoolProperty(counted, true);
    holder->AddProperty(added);
    EXPECT_FALSE(d2aObject::NoneHolds(counted));
    EXPECT_EQ(holder->FindLocalProperty(counted), added);

    // The deep clone brings its own property, so two lists now hold the id. The removal below
    // takes the count from 2 to 1, and freeing the copy takes it to 0.
    d2aSmrtPtr<d2aObject> copy = holder->Clone(clone_deep);
    EXPECT_TRUE(holder->RemoveProperty(counted, true));
    EXPECT_FALSE(d2aObject::NoneHolds(counted)) << "the copy holds one";
    ASSERT_NE(copy->FindLocalProperty(counted), nullptr);
    copy = nullptr;
    EXPECT_TRUE(d2aObject::NoneHolds(counted)) << "a freed object lets go of its properties";

    // Two properties in one list count as two: removing one must leave the id held, or a later
    // lookup would end early and miss the other.
    holder->AddProperty(new d2aBoolProperty(counted, true));
    holder->AddProperty(new d2aBoolProperty(counted, false));
    EXPECT_TRUE(holder->RemoveProperty(counted, false));
    EXPECT_FALSE(d2aObject::NoneHolds(counted));
    EXPECT_TRUE(holder->RemoveProperty(counted, true));
    EXPECT_TRUE(d2aObject::NoneHolds(counted));

    // A file that names the property twice: the second takes the first's place.
    d2aSmrtPtr<Holder> loaded =
        LoadFromText("<o classname=\"Holder\"><properties>\n"
                     "<o classname=\"d2aBoolProperty\" name=\"HeldCounted\" value=\"true\"/>\n"
                     "<o classname=\"d2aBoolProperty\" name=\"HeldCounted\" value=\"false\"/>\n"
                     "</properties></o>");
    ASSERT_TRUE(loaded);
    // Loading replaces a property of the same id, whereas AddProperty above kept both. The value
    // false shows that it is the second element that stayed.
    ASSERT_EQ(loaded->GetPropertyList().size(), 1u);
    EXPECT_FALSE(counted->GetPropertyValue(loaded));
    EXPECT_TRUE(loaded->RemoveProperty(counted));
    // Reaching 0 after one removal shows that the property displaced during the load was counted
    // out as well.
    EXPECT_TRUE(d2aObject::NoneHolds(counted));
    // SetValue makes the property when the object has none, so this way into the list must be
    // counted too.
    counted->SetValue(loaded, true);
    EXPECT_FALSE(d2aObject::NoneHolds(counted));
    loaded = nullptr;
    EXPECT_TRUE(d2aObject::NoneHolds(counted));
}

TEST(ObjectProperties, ValueTexts)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // An empty text asks whether there is a value at all: false while no Tag is stored, true once
    // it is "Vorlauf". Any other text must match exactly, including case.
    EXPECT_FALSE(holder->HasPropertyValue(Holder::PROPID_Tag(), ""));
    Holder::PROPID_Tag()->SetValue(holder, "Vorlauf");
    EXPECT_TRUE(holder->HasPropertyValue(Holder::PROPID_Tag(), ""));
    EXPECT_TRUE(holder->HasPropertyValue(Holder::PROPID_Tag(), "Vorlauf"));
    EXPECT_FALSE(holder->HasPropertyValue(Holder::PROPID_Tag(), "vorlauf"));
    // This id is never registered and no object holds it, so even the empty text finds nothing.
    d2aPropertyIdString stranger("Stranger", 0, wxString());
    EXPECT_FALSE(holder->HasPropertyValue(&stranger, ""));
    EXPECT_EQ(holder->FindPropertyByName("Tag")->GetString(), "Vorlauf");
    EXPECT_EQ(holder->FindPropertyByName("Nothing"), nullptr);
}

TEST(ObjectProperties, FoundPropertiesAreCopiesThatLiveWhileHeld)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    holder->SetCheck(true);
    // The list stays empty although the property is found: the check flag is not stored there, so
    // the result is an object made for the caller, which the counted pointer keeps alive.
    d2aNamedPropertyPtr check = holder->FindProperty(d2aObject::PROPID_Check());
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->GetBool());
    EXPECT_TRUE(holder->GetPropertyList().empty());
    Holder::PROPID_Tag()->SetValue(holder, "t");
    holder->FindProperty(Holder::PROPID_Tag()); // a later search must not free the held result
    EXPECT_TRUE(check->GetBool());
    d2aBoolProperty unchecked(d2aObject::PROPID_Check(), false);
    // Setting goes the other way: a property with the id of the flag changes the flag of the
    // object itself.
    holder->SetProperty(unchecked);
    EXPECT_FALSE(holder->GetCheck());
}

namespace
{
// Counts destroyed tags, to show when SetProperty frees what it was given. The counter is shared
// by all instances, so a test has to reset it first.
struct CountedTag : d2aStringProperty {
    using d2aStringProperty::d2aStringProperty;
    ~CountedTag() override { ++freed; }
    static inline int freed = 0;
};
} // namespace

TEST(ObjectProperties, SetPropertyStoresACopyAndFreesOnlyWhatNobodyHolds)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    CountedTag::freed = 0;
    // Nobody holds the new tag (count 0), so SetProperty frees it after storing a copy. That makes
    // one destruction, while the value "fresh" lives on in the list.
    holder->SetProperty(new CountedTag(Holder::PROPID_Tag(), "fresh"));
    EXPECT_EQ(CountedTag::freed, 1);
    EXPECT_EQ(Holder::PROPID_Tag()->GetPropertyValue(holder), "fresh");

    d2aSmrtPtr<CountedTag> held = new CountedTag(Holder::PROPID_Tag(), "held");
    holder->SetProperty(held.Get());
    // The count is back at the test's own 1: the list keeps a copy and no reference to the object
    // passed in.
    EXPECT_EQ(held->GetRefCount(), 1);
    CountedTag onStack(Holder::PROPID_Tag(), "stack");
    holder->SetProperty(onStack);
    // Still only the first tag is gone. Both held and onStack live until the test ends, so freeing
    // either inside SetProperty would destroy it twice.
    EXPECT_EQ(CountedTag::freed, 1);
    EXPECT_EQ(holder->GetPropertyList().size(), 3u); // tags are kept side by side
}

TEST(ObjectProperties, CollectingFollowsNameOrder)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    Holder::PROPID_Visible()->SetValue(holder, true);
    holder->SetName("n");
    d2aNamedPropertyList list;
    // Only Visible and Name were set here, yet Count, Width and Check are collected too, as they
    // have values without being set. Tag was never set and is missing. Within each table the order
    // is by name, not by the time of setting.
    holder->CollectProperties(list);
    std::vector<wxString> names;
    for (const d2aNamedPropertyPtr& p : list)
        names.push_back(p->GetName());
    // The holder's own table (Count, Visible, Width have values), then the base's.
    EXPECT_EQ(names, (std::vector<wxString>{"Count", "Visible", "Width", "Check", "Name"}));
}

TEST(ObjectProperties, EditingNeedsAHandlerThatMarksTheEdit)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    Holder::PROPID_Mask()->SetValue(holder, 1);
    // Nobody handles the event yet, so no edit is marked and the call returns false.
    EXPECT_FALSE(holder->EditProperties(Holder::PROPID_Mask(), true));
    holder->Bind(d2aEVT_EDIT_PROPERTIES, [](d2aPropertyEditEvent& event) {
        // The cast below has no check at run time. It holds because only the Mask property is
        // asked for, and that one is a uint32 property.
        for (d2aNamedPropertyPtr& p : *event.GetPropertyList())
            static_cast<d2aUint32Property*>(p.Get())->SetValue(2);
        // Changing the values is not enough: the flag tells EditProperties that there is a result.
        event.SetEdited(true);
    });
    EXPECT_TRUE(holder->EditProperties(Holder::PROPID_Mask(), false));
    EXPECT_EQ(Holder::PROPID_Mask()->GetPropertyValue(holder), 2u);
    // The edited value took the place of the old one, 1 becoming 2; no second Mask was put beside
    // it as happens with tags.
    EXPECT_EQ(holder->GetPropertyList().size(), 1u);
}

TEST(ObjectProperties, NameUriCloneAndTakingOver)
{
    d2aSmrtPtr<Holder> source = new Holder;
    EXPECT_EQ(source->GetName(), wxString::Format("%lld", static_cast<long long>(source->GetUniqueId())));
    source->SetName("Kessel");
    source->SetURI(wxURI("http://example.org/a"));
    EXPECT_EQ(source->GetURI().BuildURI(), "http://example.org/a");
    Holder::PROPID_Tag()->SetValue(source, "t");

    d2aSmrtPtr<d2aObject> copy = source->Clone(clone_deep);
    EXPECT_EQ(copy->GetName(), "Kessel");
    ASSERT_EQ(copy->GetPropertyList().size(), source->GetPropertyList().size());
    // The clone must own separate property objects, as a shared one would let a change to the copy
    // alter the source.
    EXPECT_NE(copy->GetPropertyList().front().Get(), source->GetPropertyList().front().Get());

    d2aSmrtPtr<Holder> target = new Holder;
    // The list limits what is taken over to these two ids.
    const d2aPropertyIdList ids{Holder::PROPID_Tag(), d2aObject::PROPID_Name()};
    target->TakePropertiesFrom(source, &ids);
    EXPECT_EQ(target->GetName(), "Kessel");
    EXPECT_EQ(Holder::PROPID_Tag()->GetPropertyValue(target), "t");
}

namespace
{

// Records the property-change events it gets through a subscription.
class Listener : public d2aObject
{
public:
    Listener() { Bind(d2aEVT_COM_EVENT, &Listener::OnCom, this); }
    // Takes down the text during delivery, because the event may point at a live property that
    // changes later. The callback runs last, so whatever it does to the property cannot affect
    // what was recorded.
    void OnCom(d2aComEvent& event)
    {
        signals.push_back(event.GetId());
        if (d2aNamedProperty* p = event.GetProperty())
            values.push_back(p->StringValueRepresentation());
        if (onEvent)
            onEvent(event);
    }
    std::vector<int> signals;
    std::vector<wxString> values;
    std::function<void(d2aComEvent&)> onEvent;

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

} // namespace

TEST(ComEvent, ChangeNoticeCarriesTheLiveProperty)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    d2aSmrtPtr<Listener> listener = new Listener;
    holder->ConnectEvent(d2aEVT_COM_EVENT, listener);
    // Setting a Tag sends no notice, while setting Visible does; the difference lies in the ids,
    // as both calls are made the same way.
    Holder::PROPID_Tag()->SetValue(holder, "no notice");
    EXPECT_TRUE(listener->signals.empty());
    Holder::PROPID_Visible()->SetValue(holder, false);
    ASSERT_EQ(listener->signals.size(), 1u);
    EXPECT_EQ(listener->signals[0], d2aComEvent::sm_propertyChanged);
    EXPECT_EQ(listener->values[0], "false");

    // A handler that removes the property while the event is delivered.
    listener->onEvent = [&](d2aComEvent&) { holder->RemoveProperty(Holder::PROPID_Visible(), true); };
    d2aComEvent event(holder.Get(), Holder::PROPID_Visible(), d2aComEvent::sm_propertyChanged);
    // Built from an id, the event refers to the very property in the holder's list and not to a
    // copy.
    EXPECT_EQ(event.GetProperty(), holder->FindLocalProperty(Holder::PROPID_Visible()));
    holder->ProcessEvent(event);
    // The handler has taken the property out of the holder by now, but the event must still be
    // able to read it. Without a hold of its own it would read freed memory here.
    EXPECT_EQ(event.GetProperty()->StringValueRepresentation(), "false");
    // Locals die in reverse order, the listener before the holder, so the subscription is cut
    // while both still exist.
    holder->DisconnectEventAll(listener);
}

TEST(ComEvent, ConstructorForms)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // The cast selects the form that carries a value; a plain integer alone, as with 43 below, is
    // the event id. The bare value has no property id of its own and gets a placeholder.
    d2aComEvent small(holder.Get(), uint16_t(7), 42);
    EXPECT_TRUE(small.OwnsProperty());
    EXPECT_EQ(small.GetProperty()->GetUint16(), 7);
    EXPECT_EQ(small.GetPropertyId()->GetName(), "__dummy__");
    EXPECT_EQ(small.GetId(), 42);

    d2aComEvent none(holder.Get(), 43);
    EXPECT_EQ(none.GetPropertyId(), nullptr);
    // The typed null selects the object form. Unlike the event without a property, this one has a
    // property, which refers to nothing.
    d2aComEvent noObject(holder.Get(), static_cast<d2aObject*>(nullptr), 44);
    ASSERT_NE(noObject.GetProperty(), nullptr);
    EXPECT_EQ(noObject.GetProperty()->FindRefObject(), nullptr);
    {
        d2aComEvent withObject(holder.Get(), holder.Get(), 45);
        // One count is ours and one belongs to the property inside the event. The sender is not
        // counted: three more events with this holder as sender are alive, and they add nothing.
        EXPECT_EQ(holder->GetRefCount(), 2);
    }
    EXPECT_EQ(holder->GetRefCount(), 1);

    d2aComEvent dynamic;
    EXPECT_EQ(dynamic.GetId(), d2aComEvent::sm_noSignal);
    EXPECT_EQ(dynamic.GetEventObject(), nullptr);

    Holder::PROPID_Visible()->SetValue(holder, true);
    d2aComEvent live(holder.Get(), Holder::PROPID_Visible(), 46);
    // wxWidgets clones events that are queued for later, when the live property may have changed
    // or gone. The clone therefore has to own its property.
    std::unique_ptr<wxEvent> clone(live.Clone());
    auto* copy = static_cast<d2aComEvent*>(clone.get());
    EXPECT_TRUE(copy->OwnsProperty());
    EXPECT_NE(copy->GetProperty(), live.GetProperty());
    Holder::PROPID_Visible()->SetValue(holder, false);
    EXPECT_TRUE(copy->GetProperty()->GetBool()) << "the clone keeps its own copy";
    std::unique_ptr<wxEvent> emptyClone(none.Clone());
    // A clone reports that it owns its property even when the source event had none.
    EXPECT_TRUE(static_cast<d2aComEvent*>(emptyClone.get())->OwnsProperty());
}
