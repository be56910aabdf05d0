/*
 * Exercises r700ZocoModul through TestModul, a block built from a kind, a type number and two
 * lists of variable indices for inputs and outputs. The lists become rows of pins; switching a
 * variable's pin on or off takes effect when the layout is run again, and that decides the rows,
 * the height and how far the box reaches. Number, id and designation mark the module as changed,
 * and Update then makes the texts. The tests also follow this data through copying, Assign,
 * sorting, saving and loading, and finally check pixels of the drawn symbol.
 */
#include "../../model/ElementPinsSupport.h"
#include "ModulTestSupport.h"
#include "TestRegler.h"
#include "TestSupport.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

using pelkotest::ExpectAsserts;
using pelkotest::LoadText;
using pelkotest::SaveText;
using pelkotest::TestModul;

namespace
{

// The constructor runs before each test body, so the rules and pin classes are in place when a
// module makes its pins.
struct ZocoModulTest : ::testing::Test {
    ZocoModulTest() { elementtest::UseConnectionRules(); }
};

// The matrix keeps the translation in its third row, so (2, 1) is the pin's y relative to its
// module.
double PinY(const ZocoPin* pin)
{
    return pin->GetTransformMatrix().GetValue(2, 1);
}

// The x counterpart: 0 is the module's left edge, 4800 its right.
double PinX(const ZocoPin* pin)
{
    return pin->GetTransformMatrix().GetValue(2, 0);
}

} // namespace

TEST_F(ZocoModulTest, NewModuleHasItsDefaults)
{
    // The 7 is the type number, which is also written to the project file as typ; the two empty
    // lists give a module without inputs and outputs.
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {}, {});
    EXPECT_EQ(m->GetArt(), r700ZocoModul::Funktion);
    EXPECT_EQ(m->GetWidth(), 4800);
    EXPECT_EQ(m->GetId(), 0);
    EXPECT_EQ(m->GetNr(), 0);
    EXPECT_EQ(m->GetNumText(), "0");
    EXPECT_EQ(m->GetTypName(), "Funktion");
    // The element's text until the first update; the designation part's.
    EXPECT_EQ(m->Zoco::GetBez(), "ERROR");
    // The unqualified call reaches the module's own designation, whereas Zoco::GetBez above reads
    // the base element's stored text.
    EXPECT_EQ(m->GetBez(), "Heizkreis");
    EXPECT_TRUE(m->GetUpdateFlag());
    EXPECT_FALSE(m->IsRefsUngeloest());
    EXPECT_TRUE(m->GetSimButtonWerte().empty());
    EXPECT_EQ(r700ZocoModulArt::GetText(2), "VEXA-Gerät");
}

TEST_F(ZocoModulTest, ModuleWithoutShownRowsIsInsetOnBothSides)
{
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {}, {});
    m->UpdateSize();
    EXPECT_EQ(m->GetRowAnz(), 0);
    // 800 is the height without rows; each row adds 300.
    EXPECT_EQ(m->GetHeight(), 800);
    // A side without visible pins is drawn in by 200, leaving 200 to 4600 of the width of 4800.
    EXPECT_EQ(m->GetBox().GetMinX(), 200);
    EXPECT_EQ(m->GetBox().GetMaxX(), 4600);
    EXPECT_EQ(m->GetBox().GetMinY(), 0);
    EXPECT_EQ(m->GetBox().GetMaxY(), 800);
}

TEST_F(ZocoModulTest, ThreeInputsAndOneOutputStandInRows)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    EXPECT_EQ(m->GetRowAnz(), 3);
    // 800 + 3 * 300 = 1700. The output shares the first row with an input, so there are three rows
    // and not four.
    EXPECT_EQ(m->GetHeight(), 1700);
    EXPECT_EQ(m->GetBox().GetMinX(), 0);
    EXPECT_EQ(m->GetBox().GetMaxX(), 4800);
    // The first row lies at 900 and each further one 300 lower.
    const double ys[] = {900, 1200, 1500};
    for (size_t r = 0; r < 3; ++r) {
        const ZocoPin* pin = m->GetFipPinByRank(r);
        ASSERT_TRUE(pin);
        EXPECT_EQ(PinX(pin), 0);
        EXPECT_EQ(PinY(pin), ys[r]);
        EXPECT_EQ(pin->GetPinClass(), FunctionPinIn);
        EXPECT_EQ(m->GetFipDatas()[r].m_Row, int(r));
    }
    const ZocoPin* out = m->GetFopPinByRank(0);
    EXPECT_EQ(PinX(out), 4800);
    // Outputs are counted from the top on their own side, so the only one stands level with the
    // first input.
    EXPECT_EQ(PinY(out), 900);
    EXPECT_EQ(out->GetPinClass(), FunctionPinOut);
    EXPECT_TRUE(m->IsEingaengeSichtbar());
    EXPECT_TRUE(m->IsAusgaengeSichtbar());
    // Laid out again with nothing changed: no change.
    EXPECT_FALSE(m->Relayout());
}

TEST_F(ZocoModulTest, HidingAMiddleInputMovesTheLowerOneUp)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    m->GetEV(1)->SetShowPin(false);
    EXPECT_TRUE(m->Relayout());
    EXPECT_FALSE(m->GetFipPinByRank(1)->GetVisible());
    // A hidden pin has no row, and -1 marks that; the third input takes over row 1 and so y 1200.
    EXPECT_EQ(m->GetFipDatas()[1].m_Row, -1);
    EXPECT_EQ(PinY(m->GetFipPinByRank(2)), 1200);
    EXPECT_EQ(m->GetRowAnz(), 2);
    // The former row count stays readable after a layout: 3 before, 2 now, and a height of 800 + 2
    // * 300 = 1400.
    EXPECT_EQ(m->GetRowAnzAlt(), 3);
    EXPECT_EQ(m->GetHeight(), 1400);

    // Every switch counts, also back to where it was.
    m->GetEV(1)->SetShowPin(true);
    EXPECT_TRUE(m->Relayout());
    EXPECT_TRUE(m->GetFipPinByRank(1)->GetVisible());
    EXPECT_EQ(PinY(m->GetFipPinByRank(2)), 1500);
    m->GetEV(2)->SetShowPin(false);
    // Hiding and showing again are each reported by their own call; comparing only with the first
    // state would miss the second.
    EXPECT_TRUE(m->UpdatePinLayout());
    m->GetEV(2)->SetShowPin(true);
    EXPECT_TRUE(m->UpdatePinLayout());
}

TEST_F(ZocoModulTest, HiddenOutputsLeaveTheRightEdgeInset)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    m->GetAV(0)->SetShowPin(false);
    EXPECT_TRUE(m->Relayout());
    EXPECT_FALSE(m->IsAusgaengeSichtbar());
    // Only the right side is drawn in, from 4800 to 4600; the three inputs still hold the row
    // count.
    EXPECT_EQ(m->GetBox().GetMaxX(), 4600);
    EXPECT_EQ(m->GetRowAnz(), 3);
}

TEST_F(ZocoModulTest, PlaceholderRowKeepsItsRowWithoutPin)
{
    // A -1 in the list reserves a row without a variable. The ranks are then 0, 1 and 2, and
    // variable 1 has rank 2.
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {0, -1, 1}, {});
    const FPinData& d = m->GetFipDatas()[1];
    EXPECT_EQ(d.m_Pin, nullptr);
    EXPECT_EQ(d.m_EinVar, nullptr);
    EXPECT_TRUE(d.m_Show);
    EXPECT_EQ(d.m_Row, 1);
    EXPECT_EQ(d.m_Y, 1200);
    // The label belongs to the row and not to a variable, so the placeholder has a text and a
    // stroke although its pin and variable are null.
    EXPECT_EQ(d.m_Text, "Label E1");
    ASSERT_TRUE(d.m_TextStroke);
    EXPECT_EQ(d.m_TextStroke->GetColour(), *wxBLACK);
    EXPECT_EQ(PinY(m->GetFipPinByRank(2)), 1500);
    EXPECT_EQ(m->GetRowAnz(), 3);
    // Only the two real inputs made child objects.
    EXPECT_EQ(m->GetChildObjectsCount(), 2u);
}

TEST_F(ZocoModulTest, RowTextColours)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    // Looks the stroke up anew on each call, since UpdatePinLayout may have put another one there.
    auto colour = [&](size_t r) { return m->GetFipDatas()[r].m_TextStroke->GetColour(); };
    EXPECT_EQ(colour(0), wxColour(0, 128, 0));
    EXPECT_EQ(m->GetFopDatas()[0].m_TextStroke->GetColour(), wxColour(0, 0, 255));
    // An input that takes another than the first value of an input.
    m->GetEV(0)->SetQuelle(r700EinVar::QEingang, 1, 0, 2);
    m->UpdatePinLayout();
    EXPECT_EQ(colour(0), wxColour(0, 0, 255));
    // A block's value: its text keeps the usual colour.
    m->GetEV(0)->SetQuelle(r700EinVar::QFunktion, 0, 3, 2);
    m->UpdatePinLayout();
    // The last argument is 2 as in the case before; only the kind of source differs, so the blue
    // depends on both together.
    EXPECT_EQ(colour(0), wxColour(0, 128, 0));
}

TEST_F(ZocoModulTest, NumberAndIdMarkTheModuleOnlyWhenTheyChange)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    // Clears the flag a new module starts with, so that the checks below see only what the setters
    // do.
    m->Update(0);
    m->SetNr(0);
    // The number was already 0, so setting it again is no change.
    EXPECT_FALSE(m->GetUpdateFlag());
    m->SetId(4);
    EXPECT_TRUE(m->GetUpdateFlag());
    m->Update(0);
    m->SetNr(5);
    // Between a change and the next Update the text shows id and number together; Update(0)
    // reduces it to the number alone.
    EXPECT_EQ(m->GetNumText(), "id 4; nr 5");
    EXPECT_TRUE(m->GetUpdateFlag());
    EXPECT_TRUE(m->Update(0));
    EXPECT_EQ(m->GetNumText(), "5");
    // The element's own text gets a blank on either side, unlike the plain designation.
    EXPECT_EQ(m->Zoco::GetBez(), " Heizkreis ");
    EXPECT_FALSE(m->GetUpdateFlag());
    // A further update makes no texts of its own.
    m->Update(0);
    EXPECT_EQ(m->GetNumText(), "5");
    EXPECT_EQ(m->Zoco::GetBez(), " Heizkreis ");
}

TEST_F(ZocoModulTest, AMovedModulesBoxFollowsItWithoutNewTexts)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    m->Update(d2aCanvasObject::UpdateAll);
    // Were the flag still set, the next Update would rebuild everything and the test would say
    // nothing about a mere move.
    ASSERT_FALSE(m->GetUpdateFlag());
    const double before = m->GetBbox().GetMinX();
    m->Translate(100, 0);
    m->Update(d2aCanvasObject::UpdateAddOld);
    EXPECT_DOUBLE_EQ(m->GetBbox().GetMinX(), before + 100);
}

TEST_F(ZocoModulTest, UpdateGivesPinsTheirLabelAndSuffix)
{
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {0}, {0});
    // Swaps the constructor's input variable for one added by hand; SetPins has to follow so that
    // the row is tied to the new variable.
    m->m_EV.clear();
    m->AddEinVar(0, true);
    m->SetPins();
    m->GetEV(0)->SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    m->GetEV(0)->SetInvers(true);
    m->SetModified();
    EXPECT_TRUE(m->Update(0));
    // The suffix goes through wxGetTranslation here as well, so the comparison holds in any
    // language.
    EXPECT_EQ(m->GetFipDatas()[0].m_Text, "Label E0" + wxGetTranslation(" (inv.)"));
    EXPECT_EQ(m->GetFopDatas()[0].m_Text, "Label A0");
}

TEST_F(ZocoModulTest, RecordsByRankAndByVariable)
{
    // Rank is the position in the list, index the number of the variable. With {3, -1, 5} rank 2
    // is variable 5 and rank 1 is a placeholder.
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {0, 1}, {3, -1, 5});
    EXPECT_EQ(m->GetFipVarByRank(1), m->GetEV(1));
    EXPECT_EQ(m->GetFopVarByRank(0), m->GetAV(3));
    EXPECT_EQ(m->FindEinVar(m->GetFipPinByRank(1)), m->GetEV(1));
    EXPECT_EQ(m->FindAusVar(m->GetFopPinByRank(2)), m->GetAV(5));
    // An input's pin is not among the outputs, and the search answers null instead of asserting.
    EXPECT_EQ(m->FindAusVar(m->GetFipPinByRank(0)), nullptr);
    EXPECT_EQ(m->FindEinVar(nullptr), nullptr);
    EXPECT_EQ(m->GetFopVarByIndex(5), m->GetAV(5));
    EXPECT_EQ(m->GetFopPinByIndex(5), m->GetFopPinByRank(2));
    EXPECT_EQ(m->GetFopSimValueByIndex(5), m->GetFopSimValueByRank(2));
    EXPECT_NE(m->GetFopSimValueByRank(2), nullptr);
    EXPECT_EQ(m->GetFopSimValueByRank(1), nullptr); // the placeholder has no pin
    // An index that no output has is an ordinary question and gives null, while a rank past the
    // list asserts, as below.
    EXPECT_EQ(m->GetFopVarByIndex(4), nullptr);
    EXPECT_EQ(m->GetFopSimValueByIndex(4), nullptr);

    ExpectAsserts asserts;
    EXPECT_EQ(m->GetFipPinByRank(2), nullptr);
    EXPECT_EQ(m->GetFipVarByRank(9), nullptr);
    EXPECT_EQ(m->GetFopPinByRank(3), nullptr);
    EXPECT_EQ(m->GetFopVarByRank(3), nullptr);
    EXPECT_EQ(m->GetFopSimValueByRank(3), nullptr);
    EXPECT_TRUE(asserts.Saw("rank < m_FipDatas.size()"));
    EXPECT_TRUE(asserts.Saw("rank < m_FopDatas.size()"));
    // Five calls, one assert each: a getter that relies on another must not raise a second.
    EXPECT_EQ(asserts.Count(), 5u);
}

TEST_F(ZocoModulTest, OutputVariablesAreCountedUntilTheFirstGap)
{
    d2aSmrtPtr<TestModul> m = new TestModul(r700ZocoModul::Funktion, 7, {}, {0, 1, 3});
    // Index 2 is missing from {0, 1, 3}, so counting stops at 2 although three outputs exist.
    EXPECT_EQ(m->GetAusVarAnz(), 2);
    EXPECT_EQ(m->GetAusVarBez(1), "Aus 1");
    ExpectAsserts asserts;
    // 2 is not below the count of 2, so the call asserts and falls back to an empty text.
    EXPECT_EQ(m->GetAusVarBez(2), "");
    EXPECT_TRUE(asserts.Saw("ausIndex < GetAusVarAnz()"));
}

TEST_F(ZocoModulTest, ConnectionStateGoesToTheVariables)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    d2aSmrtPtr<TestModul> other = TestModul::Standard();
    m->GetFopPinByRank(0)->ConnectTo(other->GetFipPinByRank(1));
    // Connecting joins only the pins; each module has to pass the state on to its own variables,
    // hence a call on both sides.
    m->UpdateConnState();
    other->UpdateConnState();
    EXPECT_TRUE(m->GetAV(0)->IsPinConnected());
    EXPECT_FALSE(m->GetEV(0)->IsPinConnected());
    EXPECT_TRUE(other->GetEV(1)->IsPinConnected());
    EXPECT_FALSE(other->GetEV(0)->IsPinConnected());
    m->GetFopPinByRank(0)->Disconnect(nullptr);
    other->UpdateConnState();
    EXPECT_FALSE(other->GetEV(1)->IsPinConnected());
}

TEST_F(ZocoModulTest, CopiesRebuildTheirPinsAndKeepTheModuleData)
{
    d2aSmrtPtr<TestModul> m = TestModul::Standard();
    m->SetId(3);
    m->SetNr(2);
    m->SetBez(0, 4, 1);
    m->SetRefsUngeloest(true);
    // Set on the source only to show that a copy starts without simulation buttons.
    m->SetSimButtonWerte({std::make_shared<r700SimWertButtonImpuls>("Reset")});
    d2aSmrtPtr<TestModul> copy = wxDynamicCast(m->Clone(clone_deep), TestModul);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetId(), 3);
    EXPECT_EQ(copy->GetNr(), 2);
    EXPECT_EQ(copy->GetBezNr(), 4);
    EXPECT_EQ(copy->GetRowAnz(), 3);
    EXPECT_TRUE(copy->IsRefsUngeloest());
    EXPECT_TRUE(copy->GetSimButtonWerte().empty());
    ASSERT_EQ(copy->GetFipDatas().size(), 3u);
    // The copy's rows have to point to its own variables; rows still tied to the source would let
    // an edit of the copy change the original.
    EXPECT_EQ(copy->GetFipVarByRank(0), copy->GetEV(0));
    EXPECT_NE(copy->GetFipPinByRank(0), m->GetFipPinByRank(0));
}

TEST_F(ZocoModulTest, AssignTakesDataOfTheSameKindAndType)
{
    d2aSmrtPtr<TestModul> src = TestModul::Standard();
    src->SetId(9);
    src->SetNr(4);
    src->SetBez(1, 2, 3);
    d2aSmrtPtr<TestModul> dst = TestModul::Standard();
    // Clears the flag, so that the check at the end proves that Assign marks the module.
    dst->Update(0);
    dst->Assign(*src);
    EXPECT_EQ(dst->GetId(), 9);
    EXPECT_EQ(dst->GetNr(), 4);
    EXPECT_EQ(dst->GetBezGrp(), 1);
    EXPECT_EQ(dst->GetBezIdx(), 3);
    // The list index equals the designation number 2 because the group is not 0.
    EXPECT_EQ(dst->GetBezListIdx(), 2);
    EXPECT_TRUE(dst->GetUpdateFlag());

    d2aSmrtPtr<TestModul> device = new TestModul(r700ZocoModul::VexaGeraet, 7, {0}, {0});
    ExpectAsserts asserts;
    // Both have type 7, so the differing kind alone is enough to raise the assert.
    device->Assign(*src);
    EXPECT_TRUE(asserts.Saw("m_Art == src.m_Art && GetTyp() == src.GetTyp()"));
}

TEST_F(ZocoModulTest, EveryGroupButTheFirstIsAUserDefinedDesignation)
{
    // Blocks from a file or a controller image may carry any group; all but
    // the standard group 0 show the user-defined text, so all must count.
    const struct Case {
        int grp;
        int listIdx;
    } cases[] = {{0, -1}, {1, 3}, {2, 3}, {255, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grp);
        d2aSmrtPtr<TestModul> modul = TestModul::Standard();
        // Designation number 3 is the same in each case; only group 0 turns it into -1, meaning no
        // entry of the user's list.
        modul->SetBez(c.grp, 3, 0);
        EXPECT_EQ(modul->GetBezListIdx(), c.listIdx);

        rgltest::TestRegler regler;
        regler.halter[BDBErsatz::Funktion] = {modul.Get()};
        // The text counts as used exactly when the module's list index points to it. A wrong no
        // would make a text still on display look free.
        EXPECT_EQ(regler.bdb.IsUsed(3, nullptr), c.listIdx == 3);
    }
}

TEST_F(ZocoModulTest, ModuleListsOrderByNumber)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    auto add = [&](int nr) {
        auto* m = TestModul::Standard();
        m->SetNr(nr);
        root->Append(m);
        return m;
    };
    TestModul* m3 = add(3);
    TestModul* m1 = add(1);
    // A child that is no module: the list must skip it, leaving four entries from five children.
    root->Append(new d2aCanvasObject);
    TestModul* m2a = add(2);
    TestModul* m2b = add(2);
    const r700ModulListe liste(root->GetChildObjectList());
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].Get(), m1);
    // With equal numbers the one appended later comes first.
    EXPECT_EQ(liste[1].Get(), m2b);
    EXPECT_EQ(liste[2].Get(), m2a);
    EXPECT_EQ(liste[3].Get(), m3);
}

TEST_F(ZocoModulTest, ProjectFileKeepsTypeIdNumberDesignationAndPins)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    auto* m = TestModul::Standard();
    m->SetId(3);
    m->SetNr(2);
    m->SetBez(1, 5, 2);
    auto* other = TestModul::Standard();
    sheet->Append(m);
    sheet->Append(other);
    m->GetFopPinByRank(0)->ConnectTo(other->GetFipPinByRank(2));
    const std::string text = SaveText(*sheet);
    // The pattern also fixes the order of the attributes, so writing them in another order fails
    // here.
    EXPECT_TRUE(
        std::regex_search(text, std::regex("typ=\"7\" fid=\"3\" nr=\"2\" bgrp=\"1\" bnr=\"5\" bidx=\"2\"")))
        << text;

    d2aSmrtPtr<d2aCanvasObject> read = LoadText(text);
    ASSERT_EQ(read->GetChildObjectsCount(), 2u);
    auto* rm = wxDynamicCast(read->GetChildObjectList()->front().Get(), TestModul);
    auto* ro = wxDynamicCast(read->GetChildObjectList()->back().Get(), TestModul);
    ASSERT_TRUE(rm && ro);
    EXPECT_EQ(rm->GetId(), 3);
    EXPECT_EQ(rm->GetNr(), 2);
    EXPECT_EQ(rm->GetBezNr(), 5);
    // The pins are found again by name: none doubled, the wiring kept.
    EXPECT_EQ(rm->GetChildObjectsCount(), 4u);
    ASSERT_TRUE(rm->GetFopPinByRank(0));
    // The partner has to be the pin of the module that was read along with it, so the connection
    // is resolved between the loaded objects.
    EXPECT_TRUE(rm->GetFopPinByRank(0)->IsConnectedTo(ro->GetFipPinByRank(2)));
    EXPECT_EQ(rm->GetFopPinByRank(0)->GetPinClass(), FunctionPinOut);
}

TEST_F(ZocoModulTest, AnotherTypeInTheFileIsReportedAndLoadingGoesOn)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    auto* m = TestModul::Standard();
    m->SetNr(6);
    sheet->Append(m);
    // The module being read is built with type 7, so the altered 8 contradicts it.
    const std::string text = std::regex_replace(SaveText(*sheet), std::regex("typ=\"7\""), "typ=\"8\"");
    ExpectAsserts asserts;
    d2aSmrtPtr<d2aCanvasObject> read = LoadText(text);
    EXPECT_TRUE(asserts.Saw("GetTyp() == typ"));
    auto* rm = wxDynamicCast(read->GetChildObjectList()->front().Get(), TestModul);
    ASSERT_TRUE(rm);
    // The number stands after the type in the file; reading it shows that the mismatch did not end
    // the loading.
    EXPECT_EQ(rm->GetNr(), 6);
}

namespace
{

using elementtest::HasColour;

// The module drawn on white: a tenth of a pixel per unit.
wxImage DrawOnWhite(r700ZocoModul* modul, std::int32_t renderPass = 0)
{
    const int size = 512;
    auto* drawer = new d2aAggDrawer(size, size);
    // Ten units a pixel: 512 pixels show 5120 units, enough for the width of 4800.
    drawer->SetMappingUpp(0, 0, 10, 10);
    drawer->DestroyClippingRegion();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(size, size, drawer);
    drawer->BeginDraw();
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer->SetDrawerFill(*d2aStockFillWhite);
    // Reaches 100 units past the image on each side, so no edge pixel stays unpainted.
    drawer->DrawRoundedRectangle(-100, -100, 10 * size + 200, 10 * size + 200, 0);
    d2aIterC ic(part);
    ic.SetRenderPass(renderPass);
    // Brings texts, rows and box up to date first; DoRender is called directly here and draws what
    // it finds.
    modul->Update(d2aCanvasObject::UpdateAll);
    {
        // Lives only in this block, so the module's level is left again before EndDraw.
        const d2aIterCU level(ic, modul);
        modul->DoRender(ic, 1);
    }
    drawer->EndDraw();
    // wxImage shares its pixels when assigned; Copy gives the caller pixels that do not depend on
    // the drawer.
    return drawer->GetImageBuffer().Copy();
}

} // namespace

TEST_F(ZocoModulTest, SymbolShowsBoxStubsAndHeadColourOfItsKind)
{
    // A tenth of a pixel per unit: 480 by 170 pixels.
    d2aSmrtPtr<TestModul> block = TestModul::Standard();
    // Hiding the output clears the right margin, so the checks there can tell the shortened box
    // from a stub.
    block->GetAV(0)->SetShowPin(false);
    block->Relayout();
    const wxImage image = DrawOnWhite(block.Get());
    const wxColour black(0, 0, 0), white(255, 255, 255);
    // The stubs of the inputs at 900, 1200 and 1500; none of the hidden
    // output.
    for (int y : {90, 120, 150})
        EXPECT_TRUE(elementtest::Like(elementtest::At(image, 10, y), black)) << y;
    // Halfway between the stubs at 90 and 120 the left margin has to be empty.
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 10, 100), white));
    // The box ends at 4600, pixel 460; starting at 462 keeps its edge out of the area.
    EXPECT_FALSE(HasColour(image, 462, 80, 480, 100, black));
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 470, 100), white));
    // The box's left edge and its white inside.
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 20, 60), black));
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 300, 75), white));
    EXPECT_TRUE(HasColour(image, 27, 8, 200, 40, wxColour(255, 255, 0)));
    EXPECT_FALSE(HasColour(image, 27, 8, 200, 40, wxColour(0, 255, 255)));

    d2aSmrtPtr<TestModul> device = new TestModul(r700ZocoModul::VexaGeraet, 7, {0}, {0});
    const wxImage deviceImage = DrawOnWhite(device.Get());
    EXPECT_TRUE(HasColour(deviceImage, 27, 8, 200, 40, wxColour(0, 255, 255)));
    // The device shows its output, so the stub appears in the margin that was empty for the block.
    EXPECT_TRUE(elementtest::Like(elementtest::At(deviceImage, 470, 90), black));
}

TEST_F(ZocoModulTest, ThePassWithoutTextsDrawsOnlyBoxAndStubs)
{
    d2aSmrtPtr<TestModul> block = TestModul::Standard();
    const wxImage image = DrawOnWhite(block.Get(), 0x200);
    EXPECT_FALSE(HasColour(image, 27, 8, 200, 40, wxColour(255, 255, 0)));
    // The last check finds green in the same area when texts are drawn, so its absence here is due
    // to the pass.
    EXPECT_FALSE(HasColour(image, 25, 80, 200, 100, wxColour(0, 128, 0)));
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 10, 90), wxColour(0, 0, 0)));
    EXPECT_TRUE(elementtest::Like(elementtest::At(image, 470, 90), wxColour(0, 0, 0)));
    // Drawn with texts, the input's label is green.
    EXPECT_TRUE(HasColour(DrawOnWhite(block.Get()), 25, 80, 200, 100, wxColour(0, 128, 0)));
}
