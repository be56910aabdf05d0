/*
 * Runs the command processor on small drawings and checks each time both the children and the undo
 * history. The tests submit one command template for several objects, add objects and make them
 * current, and edit an object's values through events. PickyFlag is a command that succeeds or
 * fails by the name of its object and counts its living instances, which shows what the history
 * keeps. Drawings are compared as short strings, in which a star marks a selected child.
 */
#include "CommandTestSupport.h"

#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

#include "TestSupport.h"

using canvastest::CommandFixture;
using OF = d2aCanvasOFlags;

namespace
{

// Selects the object it is bound to; every part of its submission fails for
// an object named "B".
class PickyFlag : public d2aCommand
{
public:
    // Without an object this is a prototype that cannot run and only serves for cloning. Each
    // instance raises the shared counter here and lowers it in the destructor, so the counter
    // gives the number still alive.
    explicit PickyFlag(d2aCanvasObject* object = nullptr, int* alive = nullptr)
        : d2aCommand(true, d2aCommandId_SetFlag, NoCommandTypeId, "Picky"), m_object(object), m_alive(alive)
    {
        if (m_alive)
            ++*m_alive;
    }
    ~PickyFlag() override
    {
        if (m_alive)
            --*m_alive;
    }
    // The clone shares the prototype's counter. An object that is no d2aCanvasObject casts to
    // null, and Accepts then refuses the clone.
    d2aCommand* CloneAndBind(d2aObject* object) override
    {
        return new PickyFlag(wxDynamicCast(object, d2aCanvasObject), m_alive);
    }
    bool PreDo() override { return Accepts(); }
    bool Do() override
    {
        // Refusing before the object is touched means that a failed run leaves nothing to take
        // back.
        if (!Accepts())
            return false;
        m_object->SetSelected(true);
        return true;
    }
    bool PostDo() override { return Accepts(); }
    bool Undo() override
    {
        // Clears the flag without recalling its earlier state, which is enough because the tests
        // start with unselected objects.
        m_object->SetSelected(false);
        return true;
    }

private:
    // The null test comes first, so an unbound prototype is refused without reading a name.
    bool Accepts() const { return m_object && m_object->GetName() != "B"; }

    d2aCanvasObjectPtr m_object;
    int* m_alive;
};

// Keeps the order of the arguments, which is the order in which the objects are handed to
// SubmitMultiple.
d2aCanvasObjectList ListOf(std::initializer_list<d2aCanvasObject*> objects)
{
    d2aCanvasObjectList list;
    for (d2aCanvasObject* object : objects)
        list.push_back(object);
    return list;
}

} // namespace

TEST_F(CommandFixture, SubmitMultipleGroupsOneBoundCloneForEachObject)
{
    AddNamed("ABC");
    int alive = 0;
    d2aCanvasCommandProcessor* processor = Processor();
    // B is refused between two accepted objects. The false result reports that, yet C is still
    // handled after the failure and A is not rolled back.
    const bool all = processor->SubmitMultiple(new PickyFlag(nullptr, &alive),
                                               ListOf({Child("A"), Child("B"), Child("C")}), true);
    EXPECT_FALSE(all);
    EXPECT_EQ(Flags(), "A* B C*");
    d2aCommandGroup* root = processor->GetRootGroup();
    ASSERT_EQ(root->GetCount(), 1u);
    // IsCommandGroup gives the group itself or null, so it serves as both test and cast.
    d2aCommandGroup* group = root->GetNewest()->IsCommandGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetGroupName(), "Multiple Picky");
    EXPECT_EQ(group->GetCount(), 2u);
    // The processor must step back out of the new group, or the next command would be recorded
    // inside it.
    EXPECT_EQ(processor->GetCurrentGroup(), root);
    // The prototype is gone; the two clones live on in the history.
    EXPECT_EQ(alive, 2);
    // One undo takes back both selections because the root holds the group as a single step.
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Flags(), "A B C");
}

TEST_F(CommandFixture, SubmitMultipleOverNothingSubmitsNothingAndDropsThePrototype)
{
    int alive = 0;
    d2aCanvasCommandProcessor* processor = Processor();
    // With no object there is nothing that could fail, so the result is true. The prototype is
    // still deleted, and no empty group is left in the history.
    EXPECT_TRUE(processor->SubmitMultiple(new PickyFlag(nullptr, &alive), d2aCanvasObjectList(), true));
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(processor->GetRootGroup()->IsEmpty());
}

TEST_F(CommandFixture, SubmitMultipleBindsTheSelectFlagTemplate)
{
    AddNamed("AB");
    d2aCanvasCommandProcessor* processor = Processor();
    // The template carries no object of its own. Each clone gets one when it is bound, as with
    // PickyFlag.
    EXPECT_TRUE(processor->SubmitMultiple(new d2aCommand_SetSelectFlag(nullptr, true),
                                          ListOf({Child("A"), Child("B")}), true));
    EXPECT_EQ(Flags(), "A* B*");
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Flags(), "A B");
}

TEST_F(CommandFixture, AddCurrentWithUndoGoesUnderTheParentObject)
{
    AddNamed("AG");
    d2aCanvasCommandProcessor* processor = Processor();
    // This reference keeps the box alive, so its release flag can still be read after the undo.
    d2aSmrtPtr<canvastest::Box> x(new canvastest::Box("X"));
    EXPECT_EQ(processor->AddCurrent(x.Get(), true, nullptr, Child("G")), x.Get());
    EXPECT_EQ(processor->GetCurrentCanvasObject(), x.Get());
    EXPECT_EQ(processor->GetParentObject(), Child("G"));
    EXPECT_EQ(Child("G")->Find(x.Get()), x.Get());
    ASSERT_EQ(processor->GetRootGroup()->GetCount(), 1u);
    d2aCommand* add = processor->GetRootGroup()->GetNewest();
    // Command ids are compared by address, so the id object itself must match and not merely its
    // content.
    EXPECT_EQ(add->GetCommandId(), &d2aCommandId_AddObject);
    EXPECT_FALSE(add->GetSendBusyEvent());
    ASSERT_TRUE(processor->Undo());
    EXPECT_TRUE(x->GetRelease());
}

TEST_F(CommandFixture, AddCurrentWithoutUndoAppendsOrPrependsToTheRoot)
{
    AddNamed("AG");
    d2aCanvasCommandProcessor* processor = Processor();
    // G is passed as parent but gets no child, because without undo the object goes to the root. Z
    // is appended after A and G, then F is put in front, which gives "F A G Z".
    processor->AddCurrent(new canvastest::Box("Z"), false, nullptr, Child("G"));
    processor->SetAppend(false);
    processor->AddCurrent(new canvastest::Box("F"), false, nullptr, Child("G"));
    EXPECT_EQ(Live(), "F A G Z");
    EXPECT_FALSE(Child("G")->HasChildren());
    EXPECT_TRUE(processor->GetRootGroup()->IsEmpty());
}

TEST_F(CommandFixture, AddCurrentAnnouncesACameleonOrTheCameleonOfAnInstanceOnce)
{
    std::vector<d2aCameleon*> announced;
    // Skip lets further handlers see the event, so listening here does not change how it is
    // handled.
    Drawing()->Bind(d2aEVT_CAMELEON, [&](d2aCameleonEvent& event) {
        announced.push_back(event.GetCameleon());
        event.Skip();
    });
    d2aSmrtPtr<d2aCameleon> pump = new d2aCameleon("pump");
    d2aSmrtPtr<d2aCameleon> valve = new d2aCameleon("valve");
    Processor()->AddCurrent(new canvastest::Box("plain"), true, nullptr, nullptr);
    EXPECT_TRUE(announced.empty());
    // The instance is built on pump's diagram, and the event names pump rather than the instance.
    // Adding valve directly names valve itself, also without undo, while the plain box before them
    // announces nothing.
    Processor()->AddCurrent(new d2aCameleonInst(0, 0, pump->GetDiagram(true)), true, nullptr, nullptr);
    Processor()->AddCurrent(valve.Get(), false, nullptr, nullptr);
    EXPECT_EQ(announced, (std::vector<d2aCameleon*>{pump.Get(), valve.Get()}));
}

TEST_F(CommandFixture, CurrentObjectHandsItsStyleOnToTheNextNewObject)
{
    d2aCanvasCommandProcessor* processor = Processor();
    auto* styled = Add("S");
    styled->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    processor->SetCurrentCanvasObject(styled, true);
    EXPECT_EQ(processor->GetCurrentCanvasObject(), styled);
    // Only the values listed here are handed on. The new box has no red fill of its own, so the
    // colour found below must come from the current object.
    const d2aPropertyIdList ids{d2aCanvasObject::PropIdFill};
    auto* next = new canvastest::Box("N");
    processor->AddCurrent(next, false, &ids);
    EXPECT_EQ(next->GetFill().GetColour(), *wxRED);
    processor->SetCurrentCanvasObject(nullptr, true);
    EXPECT_EQ(processor->GetCurrentCanvasObject(), nullptr);
}

namespace
{

// An edit of the object's values moves it to (7, 8).
void MoveToSevenEightWhenEdited(d2aCanvasObject& object)
{
    object.Bind(d2aEVT_EDIT_PROPERTIES, [](d2aPropertyEditEvent& event) {
        for (const d2aNamedPropertyPtr& property : *event.GetPropertyList())
            if (auto* matrix = dynamic_cast<d2aMatrixProperty*>(property.Get())) {
                // Values of other kinds fail the cast and stay as they are. The new matrix
                // replaces the old one, so the object lands on (7, 8) from wherever it was.
                d2aAffineMatrix moved;
                moved.Translate(7, 8);
                matrix->SetValue(moved);
            }
        event.SetEdited(true);
    });
}

} // namespace

TEST_F(CommandFixture, EditPropertiesWithUndoIsOneUndoableStep)
{
    auto* a = Add("A", 1, 2);
    MoveToSevenEightWhenEdited(*a);
    d2aCanvasCommandProcessor* processor = Processor();
    // A single property id is asked for, so the edit makes one step and one undo leads back to (1,
    // 2).
    ASSERT_TRUE(a->EditProperties(d2aCanvasObject::PropIdTransformMatrix, true));
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(7, 8));
    ASSERT_EQ(processor->GetRootGroup()->GetCount(), 1u);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(1, 2));
    ASSERT_TRUE(a->EditProperties(d2aCanvasObject::PropIdTransformMatrix, false));
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(7, 8));
    // The undone step may still be open to redo, so CanRedo alone proves nothing. Together with
    // the count it shows that the edit without undo added no second step.
    EXPECT_FALSE(processor->CanRedo() && processor->GetRootGroup()->GetCount() > 1);
}

TEST_F(CommandFixture, EditPropertiesWithUndoIsAStepForEachValue)
{
    auto* a = Add("A", 1, 2);
    MoveToSevenEightWhenEdited(*a);
    d2aNamedPropertyList werte;
    a->CollectProperties(werte, nullptr, 0);
    // With a single value this test could not tell a step for each value from one step for the
    // whole edit.
    ASSERT_GT(werte.size(), 1u);
    d2aCanvasCommandProcessor* processor = Processor();
    const size_t vorher = processor->GetRootGroup()->GetCount();
    ASSERT_TRUE(a->EditProperties(nullptr, true));
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(7, 8));
    EXPECT_EQ(processor->GetRootGroup()->GetCount() - vorher, werte.size());
    // One undo for each recorded value. The position is checked only after the last, since the
    // matrix is just one of the values and its place in the order is not assumed.
    for (size_t n = 0; n < werte.size(); ++n)
        ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(1, 2));
}
