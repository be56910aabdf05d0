// The maintenance block: the enable input as the external switch, its
// 83-byte record with all twelve ids, ids of blocks that are no heating
// circuit refused at their own address, the element "bf" with all twelve
// ids, memory by the count, pins and the list rows, the simulation's
// toggle, the documentation of the participants; the dialog offering only
// heating circuits, its selectors following the count, and the edit as one
// undo step or none.
#include "Rgl700/FunkWartung/FunkWartung.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "TestSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoLoadNotes.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using W = r700FunkWartung;

using FunkWartungTest = funktest::PlatzTest;

// A fresh block is written and compared byte by byte, then its record is read into a second block
// and written again. The first half pins the layout, the second shows that reading loses nothing
// of a default record.
TEST_F(FunkWartungTest, NewBlockRecordAndVariables)
{
    W* funk = Platziere<W>();
    // One byte more than the record is asked for, so that a record grown beyond 83 bytes changes
    // the last position and fails the comparison.
    std::vector<uint8_t> erwartet(84, 0);
    erwartet[22] = 0x01;
    // Twelve ids of 4 bytes fill bytes 23 to 70: 23 + 12 * 4 = 71. Four bytes of 0xFF read as -1,
    // the value of an empty entry, so a new block names no participant.
    std::fill(erwartet.begin() + 23, erwartet.begin() + 71, 0xFF);
    const uint8_t parameter[] = {0xB0, 0x04, 0xE8, 0x03};
    std::copy(std::begin(parameter), std::end(parameter), erwartet.begin() + 71);
    erwartet[83] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 84), erwartet);

    funktest::RecordImage image(funktest::Record(*funk, 83));
    d2aSmrtPtr<W> gelesen(new W(true));
    // The controller is set before reading because the ids in a record are checked against the
    // blocks of that controller.
    gelesen->SetRegler(regler.Get());
    image.Lies(*gelesen);
    EXPECT_TRUE(image.Errors().empty());
    EXPECT_EQ(funktest::Record(*gelesen, 83), funktest::Record(*funk, 83));

    r700EinVar& exS = funk->GetExS();
    EXPECT_EQ(exS.GetXmlName(), "ExS");
    EXPECT_EQ(exS.GetLabel(), "Externer Schalter");
    EXPECT_EQ(exS.GetBenTyp().GetWert(), 1);
    EXPECT_EQ(exS.GetWert().GetXmlName(), "Egal");
    // Indices count from 0: with two inputs and three outputs these are the first ones past the
    // end, and they give null.
    EXPECT_EQ(funk->GetEV(2), nullptr);
    EXPECT_EQ(funk->GetAV(3), nullptr);
    funk->GetBetF() = 5;
    funktest::ErwarteRam(*funk, 3, 13);
}

// Each case patches one entry of an otherwise empty id list and reads the record. What is no
// heating circuit ends as -1, but only a non-negative id is reported; a negative one passes
// silently as an empty entry.
TEST_F(FunkWartungTest, IdsThatNameNoHeatingCircuitAreRefused)
{
    r700FunkHeizkreis* heizkreis = Platziere<r700FunkHeizkreis>();
    r700FunkAnfHeiz* anf = Platziere<r700FunkAnfHeiz>();
    W* funk = Platziere<W>();
    const std::vector<uint8_t> leer = funktest::Record(*funk, 83);
    // One entry by its index from 0, the id written into it, the id expected after reading and
    // whether an error is expected.
    struct Case {
        size_t eintrag;
        int32_t id;
        int32_t gehalten;
        bool meldung;
    };
    // In turn: an existing block of another kind, an id without a heating circuit behind it, a
    // valid id in the last entry and a negative id other than -1.
    const Case cases[] = {
        {2, anf->GetId(), -1, true},
        {0, 5, -1, true},
        {11, heizkreis->GetId(), heizkreis->GetId(), false},
        {4, -7, -1, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> satz = leer;
        funktest::Setze(satz, 23 + 4 * c.eintrag, heizkreis->GetId(), 4);
        // The next entry gets a valid id to show that refusing one entry leaves its neighbour
        // alone. Behind entry 11 this wraps to entry 0, as (11 + 1) % 12 is 0.
        funktest::Setze(satz, 23 + 4 * ((c.eintrag + 1) % 12), heizkreis->GetId(), 4);
        funktest::Setze(satz, 23 + 4 * c.eintrag, c.id, 4);
        funktest::RecordImage image(satz);
        d2aSmrtPtr<W> gelesen(new W(true));
        gelesen->SetRegler(regler.Get());
        image.Lies(*gelesen);
        EXPECT_EQ(gelesen->GetBetFunks().GetId(int32_t(c.eintrag)), c.gehalten) << c.id;
        EXPECT_EQ(gelesen->GetBetFunks().GetId(int32_t(c.eintrag + 1) % 12), heizkreis->GetId()) << c.id;
        if (!c.meldung) {
            EXPECT_TRUE(image.Errors().empty()) << c.id;
            continue;
        }
        ASSERT_EQ(image.Errors().size(), 1u) << c.id;
        // The address points at the refused entry itself, while the text counts from 1: entry 2
        // lies at 23 + 4 * 2 = 31 in the record and is called number 3.
        EXPECT_EQ(image.Errors()[0],
                  wxString::Format("Adresse 0x%04X: %s, Beteiligte Funktion Nr. %d, ungültige ID %d",
                                   unsigned(funktest::Bereich + funktest::Def + 23 + 4 * c.eintrag),
                                   gelesen->GetBez(), int(c.eintrag) + 1, c.id)
                      .utf8_string());
    }
}

TEST_F(FunkWartungTest, ProjectFileHoldsAllTwelveIds)
{
    W* funk = Platziere<W>();
    // The count is 2 while three ids are set, so the third lies behind it. It has to be saved and
    // read back all the same: the file carries the list of twelve, whatever the count.
    funk->GetBetF() = 2;
    for (int32_t i : {0, 1, 2})
        funk->GetBetFunks().SetId(i, 4 + 3 * i);
    funk->GetLauf() = 600;
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_NE(text.find("<bf f1=\"4\" f2=\"7\" f3=\"10\" f4=\"-1\""), std::string::npos) << text;
    EXPECT_NE(text.find("f12=\"-1\""), std::string::npos);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    const std::vector<std::string> erwartet = {"ev ExS",    "ev ExT", "wert Lauf", "wert Br",
                                               "wert BetF", "av Anf", "av Br",     "av Lfzz"};
    EXPECT_EQ(kinder, erwartet);
    // The list above does not show the "bf" element, so its place before the outputs is checked by
    // position in the text.
    EXPECT_LT(text.find("<bf "), text.find("<av "));

    d2aSmrtPtr<W> gelesen = funktest::Geladen<W>(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetBetF().GetWert(), 2);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(2), 10);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(3), -1);
    EXPECT_EQ(gelesen->GetLauf().GetWert(), 600);
    // A negative id other than -1 stands for an empty entry here too.
    std::string negativ = text;
    negativ.replace(negativ.find("f2=\"7\""), 6, "f2=\"-7\"");
    gelesen = funktest::Geladen<W>(negativ);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(1), -1);

    // Without "bf" the element does not load.
    EXPECT_FALSE(funktest::LaedtOhne(text, "<bf "));
}

// In a whole controller's file every block is there to check against: an
// entry naming a block that is no heating circuit (a file edited by hand
// or damaged) is emptied and noted, as the image reader refuses it, so the
// program never writes an image it would refuse itself.
TEST(FunkWartungDatei, ParticipantsThatAreNoHeatingCircuitAreEmptiedWhenTheControllerIsRead)
{
    r700RegistriereFunktionen();
    ZoInitConnectionRules();
    const d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    // The ids are taken only after all three steps: the block knows its controller, hangs in the
    // drawing and is known to the function list.
    auto platziere = [&](r700Funktion* funk) {
        funk->SetRegler(rgl.Get());
        rgl->GetDrawing()->GetRootObject()->Append(funk);
        rgl->GetFunktionen()->FunkAdded(funk, true);
        return funk;
    };
    const int32_t heizkreis = platziere(new r700FunkHeizkreis(true))->GetId();
    const int32_t anf = platziere(new r700FunkAnfHeiz(true))->GetId();
    auto* wartung = static_cast<W*>(platziere(new W(true)));
    wartung->GetBetF() = 3;
    // One valid id, one of a block of another kind and one that no block here has; the count of 3
    // covers them all.
    wartung->GetBetFunks().SetId(0, heizkreis);
    wartung->GetBetFunks().SetId(1, anf);
    wartung->GetBetFunks().SetId(2, 99);
    const std::string text = pelkotest::SaveText(*rgl);

    const d2aSmrtPtr<RGL700> geladen(static_cast<RGL700*>(wxCreateDynamicObject("RGL700")));
    // The reading notes must exist before Load and be asked while still in scope, as they collect
    // what loading changes.
    ZoLoadNotes::Reading lesen;
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    ASSERT_TRUE(in.Load(stream, geladen.Get()));
    W* gelesen = nullptr;
    // The pointer from above belongs to the saved controller; the loaded one has its own block,
    // found here by its type.
    for (int i = 0; i < geladen->GetFunktionen()->GetAnz(); ++i)
        if (auto* w = dynamic_cast<W*>(geladen->GetFunktionen()->GetFunk(i)))
            gelesen = w;
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(0), heizkreis);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(1), -1);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(2), -1);
    // Two entries were emptied; the valid one and the nine already empty ones do not count.
    EXPECT_EQ(lesen.GetChangedValues(), 2);
    EXPECT_EQ(r700FunkRahmen::BetFunkText(gelesen->GetBetFunks(), 1), r700BetModulList::KeinModul);
}

TEST_F(FunkWartungTest, PinsListRowsAndSimulationButton)
{
    W* funk = Platziere<W>();
    const auto& fip = funk->GetFipDatas();
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fip.size(), 2u);
    ASSERT_EQ(fop.size(), 3u);
    EXPECT_EQ(funk->GetFipPinByRank(0)->GetName(), "ExS");
    EXPECT_EQ(fip[1].m_Label, "Externer Taster");
    EXPECT_EQ(fop[0].m_Label, "Anf. Erzeuger");
    EXPECT_EQ(fop[1].m_Row, 1);
    EXPECT_EQ(fop[2].m_Row, -1);
    EXPECT_EQ(funk->GetBetFunks().GetRows(), 2);
    funk->GetBetF() = 5;
    funk->Relayout();
    EXPECT_EQ(funk->GetBetFunks().GetRows(), 4);

    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(dynamic_cast<r700SimWertButtonToggle*>(buttons[0].get()));
    EXPECT_EQ(pelkotest::Utf8(buttons[0]->GetLabels()),
              (std::vector<std::string>{"Wartung starten", "Wartung stoppen"}));
}

TEST_F(FunkWartungTest, DocumentationNamesTheParticipants)
{
    r700FunkHeizkreis* heizkreis = Platziere<r700FunkHeizkreis>();
    W* funk = Platziere<W>();
    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(0, heizkreis->GetId());
    funk->GetBetFunks().SetId(2, 999);
    // Entry 3 lies behind the count of 3 but names the same circuit as entry 0, so writing it
    // would make the name appear twice.
    funk->GetBetFunks().SetId(3, heizkreis->GetId());
    const std::string doku = funktest::Doku(*funk);
    const size_t kopf = doku.find("Beteiligte Funktionen:");
    ASSERT_NE(kopf, std::string::npos) << doku;
    const std::string teil = doku.substr(kopf, doku.find("Gesamtlaufzeit") - kopf);
    const std::string bez = heizkreis->GetBez().Strip(wxString::both).utf8_string();
    // Equal first and last positions mean at most one hit; they are equal too when the name is
    // missing, hence the check that follows.
    EXPECT_EQ(teil.find(bez), teil.rfind(bez)) << "entries behind the count are not written\n" << teil;
    EXPECT_NE(teil.find(bez), std::string::npos) << teil;
    // The empty entry and the id of no block.
    const size_t leer = teil.find("- - - - - - -");
    EXPECT_NE(leer, std::string::npos);
    EXPECT_NE(teil.find("- - - - - - -", leer + 1), std::string::npos);
    EXPECT_LT(doku.find("Anforderung Erzeuger"), kopf);
    EXPECT_EQ(doku.find("Restlaufzeit"), std::string::npos);
    EXPECT_NE(doku.find("Erzeugerleistung", doku.find("Gesamtlaufzeit")), std::string::npos);
}

struct FunkWartungDlg : funktest::DlgTest<W, r700DlgWartung> {
    static std::vector<std::string> Labels(const wxEnumProperty* row)
    {
        return pelkotest::Utf8(row->GetChoices().GetLabels());
    }
};

TEST_F(FunkWartungDlg, OnlyHeatingCircuitsAreOfferedAndTheCountShowsSelectors)
{
    r700FunkHeizkreis* h1 = funktest::ImRegler<r700FunkHeizkreis>(*regler);
    // Placed between the two heating circuits, so the offer must skip it and h2 becomes choice 2,
    // behind the dashes and h1.
    funktest::ImRegler<r700FunkAnfHeiz>(*regler);
    r700FunkHeizkreis* h2 = funktest::ImRegler<r700FunkHeizkreis>(*regler);
    W* funk = Neu();
    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(1, h2->GetId());
    funk->GetBetFunks().SetId(2, 12345);
    std::unique_ptr<r700DlgWartung> dlg = Dlg(funk);
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    const std::vector<std::string> erwartet = {"-------", h1->GetBez().utf8_string(),
                                               h2->GetBez().utf8_string()};
    for (int i : {0, 11})
        EXPECT_EQ(Labels(bet.GetSelector(i)), erwartet) << i;
    EXPECT_EQ(bet.GetSelector(1)->GetChoiceSelection(), 2);
    EXPECT_EQ(bet.GetSelector(2)->GetChoiceSelection(), 0) << "an id of no heating circuit";
    // The row offers counts from 1, so choice 2 stands for 3 participants; choice 4 below makes it
    // 5 and shows selectors 0 to 4.
    EXPECT_EQ(bet.GetAnzRow()->GetChoiceSelection(), 2);
    EXPECT_TRUE(bet.GetSelector(2)->IsVisible());
    EXPECT_FALSE(bet.GetSelector(3)->IsVisible());
    EXPECT_EQ(bet.GetSelector(0)->GetParent()->GetLabel(), "Beteiligte Funktionen");
    EXPECT_EQ(dlg->GetWertZeile(2)->GetValueAsString(), "00:20:00");

    ASSERT_TRUE(dlg->GetPGParam()->ChangePropertyValue(bet.GetAnzRow(), 4L));
    EXPECT_TRUE(bet.GetSelector(3)->IsVisible());
    EXPECT_TRUE(bet.GetSelector(4)->IsVisible());
    EXPECT_FALSE(bet.GetSelector(5)->IsVisible());

    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgWartung"));
    EXPECT_TRUE(dynamic_cast<r700DlgWartung*>(byName.get()));
}

TEST_F(FunkWartungDlg, LoweringTheCountStoresEmptyEntriesBehindIt)
{
    r700FunkHeizkreis* h1 = funktest::ImRegler<r700FunkHeizkreis>(*regler);
    W* funk = Neu();
    funk->GetBetF() = 5;
    for (int32_t i = 0; i < 5; ++i)
        funk->GetBetFunks().SetId(i, h1->GetId());
    // The same edit runs twice, confirmed and then cancelled. Choice 1 lowers the count to 2,
    // choice 0 empties entry 1, and "50.0" is stored as 500.
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgWartung&>(*shown);
        r700BetModulPropGroup& bet = dlg.GetBetGroup();
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(bet.GetAnzRow(), 1L));
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(bet.GetSelector(1), 0L));
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetWertZeile(3), "50.0"));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetBetF().GetWert(), 2);
    EXPECT_EQ(funk->GetBetFunks().GetId(0), h1->GetId());
    // Entry 1 was emptied by its selector, 2 to 4 by the lowered count, and 5 to 11 never held an
    // id.
    for (int32_t i = 1; i < 12; ++i)
        EXPECT_EQ(funk->GetBetFunks().GetId(i), -1) << i;
    EXPECT_EQ(funk->GetBr().GetWert(), 500);
    // One undo must bring back the count and the entries emptied behind it; nothing may be left to
    // undo afterwards.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetBetF().GetWert(), 5);
    EXPECT_EQ(funk->GetBetFunks().GetId(4), h1->GetId());
    EXPECT_FALSE(regler->Processor()->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetBetF().GetWert(), 5);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
