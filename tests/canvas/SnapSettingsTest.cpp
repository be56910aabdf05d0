// The snap settings dialog editing a restriction engine and following it.
#include <TestSupport.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/snap/d2aSnapSettings.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace
{

using E = d2aRestrictionEngine;

// The habitat is held by a smart pointer, the dialog by a plain one that ends through Destroy().
// The destructor body runs before the members go, so the habitat is still held at that call.
struct SnapSettingsTest : ::testing::Test {
    SnapSettingsTest() : habitat(new d2aHabitat)
    {
        habitat->SetRestrictionEngine(new d2aRestrictionEngine);
        dialog = new d2aSnapSettings(habitat.Get(), nullptr, 10011, "Dialog");
    }
    ~SnapSettingsTest() override { dialog->Destroy(); }
    E& Engine() { return *habitat->GetRestrictionEngine(); }
    // SetValue() on a check box sends no event, so the click is built by hand. The box has its new
    // state before the event goes out, as after a real click.
    void Click(wxCheckBox* box, bool on)
    {
        box->SetValue(on);
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(click);
    }
    // ChangeValue() sends no text event, unlike SetValue(), so the dialog hears of the new text
    // with the enter event. ProcessEvent() runs the handlers before it returns, and a test can
    // check the engine on the next line.
    void Enter(d2aSnapSettings::Field field, const wxString& text)
    {
        wxTextCtrl* control = dialog->GetField(field);
        control->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, control->GetId());
        enter.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(enter);
    }
    // Does at once what idle time does in a running program; the recurse flag takes the update
    // events down to the child controls.
    void UpdatePass() { dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    d2aSmrtPtr<d2aHabitat> habitat;
    d2aSnapSettings* dialog = nullptr;
};

TEST_F(SnapSettingsTest, TargetBoxSetsOnlyItsBit)
{
    // Two other bits are set first: a box that wrote the mask afresh instead of changing its own
    // bit would lose them.
    Engine().SetSnapTargetFeatures(E::SnapAngleStep | E::SnapPins);
    Click(dialog->GetTargetBox(E::SnapGridX), true);
    EXPECT_EQ(Engine().GetSnapTargetFeatures(), E::SnapAngleStep | E::SnapPins | E::SnapGridX);
    Click(dialog->GetTargetBox(E::SnapPins), false);
    EXPECT_EQ(Engine().GetSnapTargetFeatures(), E::SnapAngleStep | E::SnapGridX);
    Click(dialog->GetEnable(), false);
    EXPECT_FALSE(Engine().GetSnap());
}

TEST_F(SnapSettingsTest, ControlsFollowTheEngineWithoutANotice)
{
    Engine().SetSnapTargetFeatures(E::SnapPointXY);
    Engine().SetSnap(true);
    Engine().SetRotationAngle(15);
    // The engine was changed directly, so up to here the controls may still show old values.
    UpdatePass();
    EXPECT_TRUE(dialog->GetTargetBox(E::SnapPointXY)->GetValue());
    EXPECT_FALSE(dialog->GetTargetBox(E::SnapGridX)->GetValue());
    EXPECT_TRUE(dialog->GetEnable()->GetValue());
    EXPECT_EQ(dialog->GetField(d2aSnapSettings::Rotation)->GetValue(), "15.000000");
}

TEST_F(SnapSettingsTest, TypingWithoutEnterIsUndoneByTheNextPass)
{
    Engine().SetRotationAngle(15);
    UpdatePass();
    wxTextCtrl* rotation = dialog->GetField(d2aSnapSettings::Rotation);
    rotation->SetValue("40"); // sends the text event typing sends
    UpdatePass();
    EXPECT_EQ(rotation->GetValue(), "15.000000");
    // A second angle shows that the field still follows the engine after the typed text was
    // dropped.
    Engine().SetRotationAngle(20);
    UpdatePass();
    EXPECT_EQ(rotation->GetValue(), "20.000000");
}

TEST_F(SnapSettingsTest, EnterReadsTheWholeRow)
{
    // No enter event is sent for GridX: its 2 can reach the engine just through the enter in
    // GridY, which reads both.
    dialog->GetField(d2aSnapSettings::GridX)->ChangeValue("2");
    Enter(d2aSnapSettings::GridY, "5 mm");
    EXPECT_DOUBLE_EQ(Engine().GetSnapGridX().GetValue(), 2);
    // 5 times the multiplier 0.001 for mm; the plain 2 above stays 2.
    EXPECT_DOUBLE_EQ(Engine().GetSnapGridY().GetValue(), 0.005);
    // The origin reads its unit as the grid does.
    dialog->GetField(d2aSnapSettings::OriginX)->ChangeValue("0");
    Enter(d2aSnapSettings::OriginY, "5 mm");
    EXPECT_DOUBLE_EQ(Engine().GetSnapGridOriginY().GetValue(), 0.005);
    dialog->GetField(d2aSnapSettings::PointX)->ChangeValue("1.5");
    Enter(d2aSnapSettings::PointY, "-2");
    EXPECT_EQ(Engine().GetPointToRestrictTo(), wxPoint2DDouble(1.5, -2));
}

TEST_F(SnapSettingsTest, UnusableValuesLeaveTheEngineValue)
{
    Engine().SetRotationAngle(10);
    Engine().SetSnapThresHold(6);
    // Zero, a negative number, nan and a text without a number are all refused, and the 10 stays.
    for (const char* text : {"0", "-5", "nan", "many"})
        Enter(d2aSnapSettings::Rotation, text);
    EXPECT_EQ(Engine().GetRotationAngle(), 10);
    Enter(d2aSnapSettings::Threshold, "-1");
    EXPECT_EQ(Engine().GetSnapThresHold(), 6);
    // A usable value after the refused one shows that the field still writes to the engine.
    Enter(d2aSnapSettings::Threshold, "9");
    EXPECT_EQ(Engine().GetSnapThresHold(), 9);
}

TEST_F(SnapSettingsTest, FieldsReadTheNumberTheirTextStartsWith)
{
    // A grid text without a leading number counts as 0, where the rotation field keeps the old
    // value. An unknown unit gives the multiplier 1.
    struct GridCase {
        const char* text;
        double number, multiplier;
    } grids[] = {{"5mm", 5, 0.001}, {"5 furlong", 5, 1}, {"grid", 0, 1}, {"", 0, 1}};
    for (const GridCase& c : grids) {
        // Starting each case from 3 by 3 proves that the 2 and the expected number come from this
        // enter and not from the case before.
        Engine().SetSnapGrid(d2aUnitValue(3), d2aUnitValue(3));
        dialog->GetField(d2aSnapSettings::GridX)->ChangeValue("2");
        Enter(d2aSnapSettings::GridY, c.text);
        EXPECT_EQ(Engine().GetSnapGridY().GetNumber(), c.number) << c.text;
        EXPECT_EQ(Engine().GetSnapGridY().GetMultiplier(), c.multiplier) << c.text;
        EXPECT_EQ(Engine().GetSnapGridX().GetNumber(), 2) << c.text;
    }
    Enter(d2aSnapSettings::Rotation, "12abc");
    EXPECT_EQ(Engine().GetRotationAngle(), 12);
    // The threshold is a whole number and the fraction is cut off, not rounded: 7.9 gives 7.
    Enter(d2aSnapSettings::Threshold, "7.9");
    EXPECT_EQ(Engine().GetSnapThresHold(), 7);
    Enter(d2aSnapSettings::Threshold, "12px");
    EXPECT_EQ(Engine().GetSnapThresHold(), 12);
    dialog->GetField(d2aSnapSettings::PointX)->ChangeValue("1.5mm");
    // Leading blanks are skipped and reading stops at the comma.
    Enter(d2aSnapSettings::PointY, " -2,");
    EXPECT_EQ(Engine().GetPointToRestrictTo(), wxPoint2DDouble(1.5, -2));
}

} // namespace
