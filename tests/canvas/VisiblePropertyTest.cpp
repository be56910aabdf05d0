// A visible property shows one property of its owner as text and hands an
// edited value back to the owner as one undoable command.
#include "CommandTestSupport.h"

#include <derav2a/canvas/d2aVisibleProperty.h>
#include <derav2a/general/d2aComEvent.h>

#include <gtest/gtest.h>

using namespace canvastest;
using C = d2aCanvasObject;

namespace
{

class VisiblePropertyTest : public CommandFixture
{
protected:
    d2aVisibleProperty* Show(C* owner, const d2aPropertyId* id, bool showName = true)
    {
        auto* shown = new d2aVisibleProperty;
        shown->SetShownPropertyId(id);
        shown->SetShowName(showName);
        shown->SetParent(owner);
        owner->Append(shown);
        owner->Update(C::UpdateAll);
        return shown;
    }
};

TEST_F(VisiblePropertyTest, ShowsNameAndValueAndFollowsTheOwner)
{
    CommandBox* box = Add("box");
    box->SetLayer(3);
    d2aVisibleProperty* shown = Show(box, C::PropIdLayer);
    EXPECT_EQ(shown->GetText(), "Layer = 3");
    EXPECT_EQ(shown->GetFirstEditable(), 8);
    EXPECT_TRUE(shown->GetVisible() && shown->GetSubEditAsChild());

    // Editing the value part sets the owner's value as one step.
    shown->SetText("Layer = 5");
    shown->DoEndEdit();
    EXPECT_EQ(box->GetLayer(), 5);
    box->Update(C::UpdateAll);
    EXPECT_EQ(shown->GetText(), "Layer = 5");
    Processor()->Undo();
    EXPECT_EQ(box->GetLayer(), 3);
    box->Update(C::UpdateAll);
    EXPECT_EQ(shown->GetText(), "Layer = 3");
}

TEST_F(VisiblePropertyTest, OnlyNoticesOfTheShownIdReachIt)
{
    CommandBox* box = Add("box");
    box->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    box->SetStroke(d2aStroke(*wxRED, 1.0, d2aSTROKE_SOLID));
    d2aVisibleProperty* shown = Show(box, C::PropIdFill);
    shown->SetPending(false);
    // The owner passes on the change notices of the shown id only.
    d2aComEvent strokeChanged(box, C::PropIdStroke, d2aComEvent::sm_propertyChanged);
    box->ProcessEvent(strokeChanged);
    EXPECT_FALSE(shown->GetPending());
    d2aComEvent fillChanged(box, C::PropIdFill, d2aComEvent::sm_propertyChanged);
    box->ProcessEvent(fillChanged);
    EXPECT_TRUE(shown->GetPending());
}

TEST_F(VisiblePropertyTest, ValuesItCannotReadSubmitNothing)
{
    CommandBox* box = Add("box");
    // An object pointer cannot be read from text.
    d2aVisibleProperty* shown = Show(box, C::PropIdObjecttip);
    EXPECT_EQ(shown->GetText(), "Objecttip = ");
    shown->SetText("Objecttip = box");
    shown->DoEndEdit();
    EXPECT_FALSE(Processor()->CanUndo());

    // Without an id the text is empty and an edit sets nothing.
    d2aVisibleProperty* blank = Show(box, nullptr);
    EXPECT_EQ(blank->GetText(), "");
    blank->DoEndEdit();
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(VisiblePropertyTest, FileFormKeepsTheIdAndTheNameSwitch)
{
    for (bool showName : {true, false}) {
        d2aSmrtPtr<Box> box = new Box("box");
        box->SetLayer(7);
        Show(box.Get(), C::PropIdLayer, showName);
        const std::string text = SaveText(*box);
        EXPECT_NE(text.find("propertyId=\"Layer\""), std::string::npos) << text;
        EXPECT_EQ(text.find("showname") != std::string::npos, showName) << text;

        d2aSmrtPtr<Box> read = LoadText<Box>(text);
        auto* shown = wxDynamicCast(read->Find(wxEmptyString, "d2aVisibleProperty"), d2aVisibleProperty);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetParent(), read.Get());
        EXPECT_EQ(shown->GetShownPropertyId(), C::PropIdLayer);
        read->Update(C::UpdateAll);
        EXPECT_EQ(shown->GetText(), showName ? "Layer = 7" : "7");
    }
}

} // namespace
