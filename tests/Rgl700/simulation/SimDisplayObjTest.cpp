// The value displays beside the pins: where they stand, what they show and
// that they follow their element.
#include "Rgl700/simulation/SimDisplayObj.h"
#include "Q9TestModell.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "ZocoTestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using rgltest::Platziere;
using rgltest::Q9TestModell;

namespace
{

// Collects the value displays among the root's children in list order, skipping the elements on
// the same root by the cast. The tests rely on that order matching the order of creation when they
// index the result. The pointers are raw; the root's child list holds the objects.
std::vector<r700SimDisplayObjCan*> SimDisplays(ReglerQ9& rgl)
{
    std::vector<r700SimDisplayObjCan*> displays;
    for (const d2aCanvasObjectPtr& child : *rgl.GetDrawing()->GetRootObject()->GetChildObjectList())
        if (auto* d = wxDynamicCast(child.Get(), r700SimDisplayObjCan))
            displays.push_back(d);
    return displays;
}

} // namespace

// Two elements with three pins between them are placed, then the same displays are checked at
// rest, with changing values and after a move.
TEST(r700SimDisplayObj, StandsBesideItsPinAndFollowsTheElement)
{
    Q9TestModell rgl({.drawing = true});
    // The record needs its type before the displays are made: an input or output that is unused
    // gets none.
    rgl.m_Eingaenge[3].SetTyp(r700Eingang::Analog);
    rgl.m_Ausgaenge[5].SetTyp(r700Ausgang::Schaltausgang);
    auto* ein = Platziere<r700ZocoEingang>(rgl, 3, 1000, 2000);
    auto* aus = Platziere<r700ZocoAusgang>(rgl, 5, 8000, 2000);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    // The return value is the number of displays made, here one for each pin with a value. The
    // root itself carries no value and yields 0.
    EXPECT_EQ(r700CreateSimDisplayObjects(root, *ein), 1);
    EXPECT_EQ(r700CreateSimDisplayObjects(root, *aus), 2);
    EXPECT_EQ(r700CreateSimDisplayObjects(root, root), 0);
    const auto displays = SimDisplays(rgl);
    // The input was handled first, so index 0 is its display and 1 and 2 are the output's. The
    // indices below need all three to exist.
    ASSERT_EQ(displays.size(), 3u);

    // The distances dx and dy are measured from the pin's absolute position, so the rows hold
    // wherever the element stands.
    struct Case {
        r700SimDisplayObjCan* display;
        bool shifted;
        double dx, dy;
        int alignment;
    };
    // The input's pin lies at x = 1000 + 3200 = 4200, so its display stands at 4200 - 170 = 4030,
    // and shifted at 4200 - 230 = 3970 with the horizontal alignment reversed. The shifted row
    // comes last because it leaves that display shifted.
    const Case cases[] = {
        {displays[1], false, 170, -30, wxMAXX | wxMAXY},  // the output's pin on its left
        {displays[2], false, -170, -30, wxMINX | wxMAXY}, // and the one on its right
        {displays[0], false, -170, -30, wxMINX | wxMAXY}, // the input's pin on its right
        {displays[0], true, -230, 85, wxMAXX | wxMAXY},
    };
    for (const Case& c : cases) {
        // No update pass runs before the position is read, so the switch to shifted has to move
        // the display by itself.
        c.display->SetShifted(c.shifted);
        const d2aPin* pin = c.display->GetRelatedPin();
        EXPECT_DOUBLE_EQ(c.display->GetPosition().m_x, pin->GetAbsX() + c.dx);
        EXPECT_DOUBLE_EQ(c.display->GetPosition().m_y, pin->GetAbsY() + c.dy);
        EXPECT_EQ(c.display->GetAlignment(), c.alignment);
    }
    EXPECT_EQ(displays[0]->GetText(), " "); // nothing received yet
    // An input's value can be changed during a run, while an output's is only shown.
    EXPECT_FALSE(displays[0]->IsReadOnly());
    EXPECT_TRUE(displays[1]->IsReadOnly());

    // A switched output shows its state, on light green while it is on.
    r700SimCanValue& wert = rgl.m_Ausgaenge[5].GetSimWert1().GetCanValue();
    // Writing the cell does not touch the display; the text and fill are checked only after its
    // Update.
    wert.SetValue(1, 43);
    displays[1]->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(displays[1]->GetText(), "Ein");
    EXPECT_EQ(displays[1]->GetFill().GetColour(), r700SimDigitalEinFarbe);
    // Going back to 0 checks that the green fill is taken away again and does not stick from the
    // state before.
    wert.SetValue(0, 43);
    displays[1]->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(displays[1]->GetText(), "Aus");
    EXPECT_EQ(displays[1]->GetFill().GetColour(), *wxWHITE);

    // The input moves: its display follows in the next update pass.
    displays[0]->SetShifted(false);
    ein->Translate(500, -300);
    ein->SetPending(true);
    // Only the display is updated, not the root, so it has to fetch its pin's new place on its
    // own.
    displays[0]->Update(d2aCanvasObject::UpdateAll);
    EXPECT_DOUBLE_EQ(displays[0]->GetPosition().m_x, displays[0]->GetRelatedPin()->GetAbsX() - 170);
    EXPECT_DOUBLE_EQ(displays[0]->GetPosition().m_y, displays[0]->GetRelatedPin()->GetAbsY() - 30);
    // The two checks above are relative to the pin and would also pass if neither had moved. This
    // one pins the absolute place: 1000 + 500 + 3200 = 4700.
    EXPECT_DOUBLE_EQ(displays[0]->GetRelatedPin()->GetAbsX(), 1000 + 500 + 3200);
}

// Starting an edit hands back a separate copy and records a group in the drawing's command
// history. The original must come through untouched.
TEST(r700SimDisplayObj, AnEditStartChangesNothingAndLeavesOneEmptyStep)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[3].SetTyp(r700Eingang::Analog);
    auto* ein = Platziere<r700ZocoEingang>(rgl, 3, 1000, 2000);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    ASSERT_EQ(r700CreateSimDisplayObjects(root, *ein), 1);
    r700SimDisplayObjCan* display = SimDisplays(rgl).front();
    const d2aCommandGroup& history = *rgl.GetDrawing()->GetCanvasCommandProcessor()->GetRootGroup();
    // The history is compared with this count, as placing the element may already have left steps
    // in it.
    const size_t before = history.GetCount();
    const wxPoint2DDouble at = display->GetPosition();

    d2aCanvasObject* copy = display->StartEdit(nullptr, 0, 0);
    EXPECT_TRUE(copy);
    // Fatal on failure, because the newest entry is taken below to be the step this edit added.
    ASSERT_EQ(history.GetCount(), before + 1);
    auto* step = wxDynamicCast(history.GetNewest(), d2aCommandGroup);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->GetGroupName(), "ZoSimDisplayObject edit");
    EXPECT_TRUE(step->IsEmpty());
    // The original is neither marked as edited nor selected (it cannot be),
    // and stays where it was with its text.
    EXPECT_FALSE(display->GetEditing());
    EXPECT_FALSE(display->GetSelected());
    EXPECT_EQ(display->GetPosition(), at);
    EXPECT_EQ(display->GetText(), " ");

    // One that is not editable starts nothing.
    display->SetEditable(false);
    EXPECT_FALSE(display->StartEdit(nullptr, 0, 0));
    // The refused start must not leave a step either, so the count still includes just the one
    // from the first edit.
    EXPECT_EQ(history.GetCount(), before + 1);
    // The edit copy and its original hold each other until the edit ends.
    if (copy)
        copy->EndEdit();
}

// Each row pairs an element with the number of displays expected for it; what decides is the state
// of the record behind the element, and whether it has a controller.
TEST(r700SimDisplayObj, InputsAndOutputsShowValuesOfRecordsInUse)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[2].SetTyp(r700Eingang::Digital);
    rgl.m_Ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    rgl.m_Ausgaenge[4].PruefePaarTeil(&rgl.m_Ausgaenge[3]);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    // It carries number 2, whose record is in use, but is appended directly instead of being
    // placed through the model. The 0 expected for it therefore comes from the missing controller
    // and not from the record.
    auto* unplaced = new r700ZocoEingang(true);
    unplaced->SetNum(2);
    root.Append(unplaced);

    struct Case {
        const char* name;
        d2aCanvasObject* element;
        int displays;
    };
    // All elements are placed while this table is initialised, before the loop makes the first
    // display.
    const Case cases[] = {
        {"input in use", Platziere<r700ZocoEingang>(rgl, 2), 1},
        {"input unused", Platziere<r700ZocoEingang>(rgl, 1), 0},
        {"input number 0", Platziere<r700ZocoEingang>(rgl, 0), 0},
        {"input of no controller", unplaced, 0},
        {"output unused", Platziere<r700ZocoAusgang>(rgl, 1), 0},
        {"output that is a pair's second part", Platziere<r700ZocoAusgang>(rgl, 4), 2},
        {"pair", Platziere<r700ZocoAusPaar>(rgl, 3), 1},
        {"pair unused", Platziere<r700ZocoAusPaar>(rgl, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r700CreateSimDisplayObjects(root, *c.element), c.displays) << c.name;

    // The pair shows its output's second value at its one pin.
    const auto displays = SimDisplays(rgl);
    // The rows add up to 1 + 2 + 1 = 4: index 0 is the input's, 1 and 2 belong to the pair's
    // second part, and 3 is the pair's own.
    ASSERT_EQ(displays.size(), 4u);
    rgl.m_Ausgaenge[3].GetSimWert2().GetCanValue().SetValue(1, 43);
    displays[3]->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(displays[3]->GetText(), "Ein");
    EXPECT_EQ(displays[3]->GetRelatedPin()->GetName(), "In");
}

// Covers three ways of having nothing to show: a record not in use, the number 0, and a group that
// the controller does not have.
TEST(r700SimDisplayObj, FixedAndSystemValuesShowTheirCells)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Fixwerte[7].m_Typ = r700Fixwert::Analog;
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    auto* stunde = rgltest::PlatziereSystemwert(rgl, 2, 2);
    struct Case {
        const char* name;
        d2aCanvasObject* element;
        int displays;
    };
    const Case cases[] = {
        {"fixed value in use", Platziere<r700ZocoFixwert>(rgl, 7), 1},
        {"fixed value unused", Platziere<r700ZocoFixwert>(rgl, 8), 0},
        {"fixed value number 0", Platziere<r700ZocoFixwert>(rgl, 0), 0},
        {"system value", stunde, 1},
        {"system value unused", Platziere<r700ZocoSystemwert>(rgl, 0), 0},
        {"group the controller lacks", rgltest::PlatziereSystemwert(rgl, 5, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r700CreateSimDisplayObjects(root, *c.element), c.displays) << c.name;

    const auto displays = SimDisplays(rgl);
    ASSERT_EQ(displays.size(), 2u);
    // Addresses are compared, not values: the display has to refer to the model's own cell, or it
    // would miss what is written there later.
    EXPECT_EQ(displays[0]->GetSimWert(), &rgl.m_Fixwerte[7].GetSimWert());
    EXPECT_EQ(displays[1]->GetSimWert(), rgl.GetSystemwerte()->GetWertIndex(2, 2).get());
    for (r700SimDisplayObjCan* d : displays) {
        EXPECT_EQ(d->GetRelatedPin()->GetName(), "Out");
        EXPECT_TRUE(d->IsElement());
    }
}

// A bus channel counts as in use by different signs: a CAN input by its sending node, an SX-Bus
// output by its source.
TEST(r700SimDisplayObj, BusChannelsShowWhatTheyReceiveAndSend)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_CAN.m_CanAnaEs[5].SetNWTyp(r700NWEinAus::Analog);
    rgl.m_CAN.m_CanAnaEs[5].m_Knoten = 12;
    // Same type as channel 5, so the missing node is the only difference in setup between the two
    // CAN rows.
    rgl.m_CAN.m_CanAnaEs[6].SetNWTyp(r700NWEinAus::Analog); // no sending node
    // Only output 3 gets a source; output 4 keeps its initial state and is expected to show
    // nothing.
    rgl.m_SX->m_Ausgaenge[3].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    struct Case {
        const char* name;
        d2aCanvasObject* element;
        int displays;
    };
    auto* can = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 5, r700NWEinAus::Analog);
    auto* sx = Platziere<r700ZocoSXAusgang>(rgl, 3);
    const Case cases[] = {
        {"CAN input in use", can, 1},
        {"CAN input without node", rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 6, r700NWEinAus::Analog),
         0},
        {"SX-Bus output with a source", sx, 1},
        {"SX-Bus output without one", Platziere<r700ZocoSXAusgang>(rgl, 4), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r700CreateSimDisplayObjects(root, *c.element), c.displays) << c.name;
    const auto displays = SimDisplays(rgl);
    // The rows without a display add nothing to the list, so index 0 is the CAN input's and index
    // 1 the SX-Bus output's.
    ASSERT_EQ(displays.size(), 2u);
    // Inputs on the right of their pin, outputs on the left; an output hides
    // its display where it would cover another.
    EXPECT_EQ(displays[0]->GetSimWert(), &rgl.m_CAN.m_CanAnaEs[5].m_SimWert);
    EXPECT_EQ(displays[0]->GetSide(), wxRIGHT);
    EXPECT_FALSE(displays[0]->IsElement());
    EXPECT_EQ(displays[1]->GetSimWert(), &rgl.m_SX->m_Ausgaenge[3].m_SimWert);
    EXPECT_EQ(displays[1]->GetSide(), wxLEFT);
    // True is not peculiar to outputs: the displays of fixed and system values, at pins named
    // "Out", report it as well.
    EXPECT_TRUE(displays[1]->IsElement());
}
