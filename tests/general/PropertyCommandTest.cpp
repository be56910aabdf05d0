/*
 * Sets properties through d2aCommand_SetProperty and checks that undo and redo restore the object,
 * whether the id stores its value in the property list, in a member or behind accessors. Each
 * fixture case starts with a new processor and a new Holder: Submit carries a command out and
 * records it, and Undo and Redo then exchange the value the command holds with the object's. Other
 * cases cover the processor's shortcut, commands whose object is gone and the copying of a
 * d2aPropertyEditEvent.
 */
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aPropertyCommand.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

#include "PropertyTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using proptest::Holder;

namespace
{

class PropertyCommand : public ::testing::Test
{
protected:
    // The number of recorded commands. It tells a set that entered the history from one that went
    // past it or failed.
    size_t History() const { return processor->GetRootGroup()->GetCount(); }

    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aSmrtPtr<Holder> holder = new Holder;
};

} // namespace

TEST_F(PropertyCommand, AnIdKeptInTheListIsRemovedAgainByUndo)
{
    const d2aPropertyIdUint32* mask = Holder::PROPID_Mask();
    // The case depends on this: with no property there before, undo has to remove the one that was
    // added instead of writing a former value back.
    ASSERT_EQ(holder->FindLocalProperty(mask), nullptr);
    ASSERT_TRUE(processor->Submit(new d2aCommand_SetProperty(holder, new d2aUint32Property(mask, 5))));
    EXPECT_EQ(mask->GetPropertyValue(holder), 5u);

    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(holder->FindLocalProperty(mask), nullptr);
    // A second round, since redo adds the property anew and the next undo has to take it away
    // again.
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(mask->GetPropertyValue(holder), 5u);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(holder->FindLocalProperty(mask), nullptr);
}

TEST_F(PropertyCommand, AMemberBoundIdGoesBackToItsValue)
{
    holder->m_count = 3;
    ASSERT_TRUE(processor->Submit(
        new d2aCommand_SetProperty(holder, new d2aInt32Property(Holder::PROPID_Count(), 5))));
    EXPECT_EQ(holder->m_count, 5);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(holder->m_count, 3);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(holder->m_count, 5);
    EXPECT_EQ(processor->GetUndoMenuLabel(), "&Undo SetProperty\tCtrl+Z");
}

// Undo and redo swap the value held with the object's: the held property
// then carries the object's former value, whether the id binds a member or
// accessors, and a property its giver still holds is never written into.
TEST_F(PropertyCommand, TheHeldValueIsTheObjectsFormerOneAndAGivenPropertyStaysItsGivers)
{
    holder->m_count = 3;
    holder->SetWidth(1.5);
    // The test keeps its own pointers to these two properties, so the commands made from them must
    // not swap values into them. setWidth is given a plain number instead.
    const d2aSmrtPtr<d2aInt32Property> count = new d2aInt32Property(Holder::PROPID_Count(), 5);
    const d2aSmrtPtr<d2aDoubleProperty> width = new d2aDoubleProperty(Holder::PROPID_Width(), 6.0);
    d2aSmrtPtr<d2aCommand_SetProperty> setCount = new d2aCommand_SetProperty(holder, count.Get());
    d2aSmrtPtr<d2aCommand_SetProperty> setWidth =
        new d2aCommand_SetProperty(holder, Holder::PROPID_Width(), 4.0);
    d2aSmrtPtr<d2aCommand_SetProperty> setGivenWidth = new d2aCommand_SetProperty(holder, width.Get());
    ASSERT_TRUE(processor->Submit(setCount.Get()));
    ASSERT_TRUE(processor->Submit(setWidth.Get()));
    EXPECT_EQ(holder->m_count, 5);
    EXPECT_EQ(holder->GetWidth(), 4.0);
    // After the swap the object has 5 and the command holds the former 3, while the given property
    // still reads 5.
    EXPECT_EQ(setCount->GetProperty()->GetInt32(), 3);
    EXPECT_EQ(setWidth->GetProperty()->GetDouble(), 1.5);
    EXPECT_EQ(count->GetValue(), 5);

    // Each step swaps again: object 5 and held 3 become 3 and 5 on undo, and change back on redo.
    // Going round twice shows that no value is lost on the way. The width command was submitted
    // last and is therefore undone first.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(processor->Undo());
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(holder->m_count, 3);
        EXPECT_EQ(holder->GetWidth(), 1.5);
        EXPECT_EQ(setCount->GetProperty()->GetInt32(), 5);
        EXPECT_EQ(setWidth->GetProperty()->GetDouble(), 4.0);
        ASSERT_TRUE(processor->Redo());
        ASSERT_TRUE(processor->Redo());
        EXPECT_EQ(holder->m_count, 5);
        EXPECT_EQ(holder->GetWidth(), 4.0);
        EXPECT_EQ(count->GetValue(), 5);
    }

    // Submitted when the width is 4.0, so undo returns to 4.0 and not to the 1.5 of the start. The
    // given property reads 6.0 throughout.
    ASSERT_TRUE(processor->Submit(setGivenWidth.Get()));
    EXPECT_EQ(holder->GetWidth(), 6.0);
    EXPECT_EQ(width->GetValue(), 6.0);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(holder->GetWidth(), 4.0);
    EXPECT_EQ(width->GetValue(), 6.0);
}

TEST_F(PropertyCommand, TheNumberFormNamesTheId)
{
    holder->SetWidth(1.5);
    ASSERT_TRUE(processor->Submit(new d2aCommand_SetProperty(holder, Holder::PROPID_Width(), 4.0)));
    EXPECT_EQ(holder->GetWidth(), 4.0);
    // Made from an id and a number, the command takes the id's name for its label. Made from a
    // finished property, it shows SetProperty.
    EXPECT_EQ(processor->GetUndoMenuLabel(), "&Undo Width\tCtrl+Z");
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(holder->GetWidth(), 1.5);
}

TEST_F(PropertyCommand, ShortcutsOfTheProcessor)
{
    // With false as the last argument the value is set but nothing is recorded.
    EXPECT_TRUE(
        processor->SetOrAddPropertyToObject(holder, new d2aInt32Property(Holder::PROPID_Count(), 9), false));
    EXPECT_EQ(holder->m_count, 9);
    EXPECT_EQ(History(), 0u);

    EXPECT_TRUE(processor->SetOrAddPropertyToObject(holder, "Count", "7"));
    EXPECT_EQ(holder->m_count, 7);
    EXPECT_EQ(History(), 1u);

    // A failed call must neither add to the history nor touch the object, as the two checks below
    // confirm.
    EXPECT_FALSE(processor->SetOrAddPropertyToObject(holder, "NoSuchProperty", "7"));
    // Object references have no text form.
    EXPECT_FALSE(processor->SetOrAddPropertyToObject(holder, "Ref", "7"));
    EXPECT_EQ(History(), 1u);
    EXPECT_EQ(holder->m_count, 7);

    pelkotest::ExpectAsserts expect;
    // A null object raises an assert, which expect takes in, and the call still returns false.
    EXPECT_FALSE(processor->SetOrAddPropertyToObject(nullptr, "Count", "7"));
    EXPECT_TRUE(expect.Saw("d2aObject not NULL"));
}

TEST_F(PropertyCommand, AnObjectThatDiedIsLeftAlone)
{
    ASSERT_TRUE(processor->Submit(
        new d2aCommand_SetProperty(holder, new d2aInt32Property(Holder::PROPID_Count(), 5))));
    // Drops the object while its command is in the history. Undo and redo then have nothing to
    // change but still report success, so one dead object does not block the steps around it.
    holder = nullptr;
    EXPECT_TRUE(processor->Undo());
    EXPECT_TRUE(processor->Redo());

    // Made by class name, the command has neither an object nor a property, and both directions
    // have to cope with that.
    d2aSmrtPtr<d2aObject> made = wxDynamicCast(wxCreateDynamicObject("d2aCommand_SetProperty"), d2aObject);
    auto* command = dynamic_cast<d2aCommand_SetProperty*>(made.Get());
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->Do());
    EXPECT_TRUE(command->Undo());
    EXPECT_EQ(command->GetCommandId(), &SetPropertyCommandId);
}

TEST(PropertyEditEvent, CopiesKeepTheListAndTheFlag)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    d2aNamedPropertyList list;
    d2aPropertyEditEvent event(holder, &list);
    EXPECT_EQ(event.GetEventType(), d2aEVT_EDIT_PROPERTIES);
    EXPECT_EQ(event.GetId(), -1);
    EXPECT_EQ(event.GetEventObject(), holder.Get());
    EXPECT_FALSE(event.GetEdited());
    // Moved away from its default, so that a copy can be told from a newly made event.
    event.SetEdited(true);
    // Clone hands over a new event that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* edit = dynamic_cast<d2aPropertyEditEvent*>(copy.get());
    ASSERT_NE(edit, nullptr);
    // The copy points to the same list instead of having its own, so the list has to outlive both
    // events.
    EXPECT_EQ(edit->GetPropertyList(), &list);
    EXPECT_TRUE(edit->GetEdited());
    EXPECT_EQ(edit->GetTimestamp(), event.GetTimestamp());
}
