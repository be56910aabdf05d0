// The energy manager: its 238-byte record with twelve participants and
// their priorities, the layouts of versions 17 and 18 to 20, priorities
// read against the count, ids of blocks that are no power control refused,
// the element "bf", files before 1.0.17 and 1.0.20, the documentation of
// the participants; the dialog offering only power control blocks, "E.V."
// for a priority an input supplies, and a lowered count emptying the
// entries behind it, as one undo step or none.
#include "Rgl700/FunkEManager/FunkEManager.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Em = r700FunkEManager;

using FunkEManagerTest = funktest::PlatzTest;

TEST_F(FunkEManagerTest, NewBlockRecord)
{
    // The drawing the block is placed in keeps it alive, so a plain pointer is enough here.
    Em* funk = Platziere<Em>();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(239); // enabled
    // Each input takes 11 bytes with its value at offset 7, so 22 + 7 is the value of input 2. The
    // default of -50 is the setpoint of -0.50 kW.
    funktest::Setze(erwartet, 22 + 7, -50, 4);
    // The 16 inputs end at byte 176, where the count of participants stands; a new block has one.
    erwartet[176] = 1;
    // Twelve entries of five bytes follow, a four-byte id and a one-byte priority. An id of -1
    // means no block, and the priority stays 0. Byte 237 after them is the mode.
    for (size_t i = 0; i < 12; ++i)
        funktest::Setze(erwartet, 177 + 5 * i, -1, 4);
    // Guard byte: the record must end at byte 237.
    erwartet[238] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 239), erwartet);
    EXPECT_EQ(funk->GetEV(16), nullptr);
    EXPECT_EQ(funk->GetAV(14), nullptr);
    // Mind the two ways of counting: inputs are addressed as Prio1 + 0 to Prio1 + 11, GetPrio
    // takes 1 to 12. Prio1 + 11 and GetPrio(12) both carry the name "Prio12".
    EXPECT_EQ(funk->GetEingang(Em::Prio1 + 11).GetXmlName(), "Prio12");
    EXPECT_EQ(funk->GetEingang(Em::Prio1 + 2).GetLabel(), "Priorität Funktion 3");
    EXPECT_EQ(funk->GetPrio(12).GetXmlName(), "Prio12");
    EXPECT_TRUE(funk->GetEingang(Em::Netz).IsPflicht());
    EXPECT_EQ(funk->GetMode().GetAnz(), 2);
    funk->GetBetF() = 4;
    funktest::ErwarteRam(*funk, 9, 19);
}

TEST_F(FunkEManagerTest, OlderLayoutsAndPrioritiesAgainstTheCount)
{
    r700FunkLeistReg* l1 = Platziere<r700FunkLeistReg>();
    r700FunkLeistReg* l2 = Platziere<r700FunkLeistReg>();
    r700FunkWMZ* wmz = Platziere<r700FunkWMZ>();
    Em* quelle = Platziere<Em>();
    quelle->GetBetF() = 3;
    // SetId counts entries from 0 but GetPrio from 1, so entry 0 goes with GetPrio(1) and entry 2
    // with GetPrio(3).
    quelle->GetBetFunks().SetId(0, l1->GetId());
    quelle->GetBetFunks().SetId(2, l2->GetId());
    quelle->GetPrio(1) = 2;
    quelle->GetPrio(3) = 3;
    quelle->GetMode() = 1;
    // Two inverted inputs mark the parts that came later: Off lies in bytes 33 to 43, which
    // version 17 lacks, and the priority input in the block that begins with version 21.
    quelle->GetEingang(Em::Off).SetInvers(true);
    quelle->GetEingang(Em::Prio1 + 4).SetInvers(true);
    const std::vector<uint8_t> v21 = funktest::Record(*quelle, Em::RecordSize);
    // The count follows the inputs directly, so its offset tells how many the version has: 33 is
    // three inputs of 11 bytes, 44 is four, 176 is sixteen.
    struct Case {
        int32_t version;
        size_t anz; // offset of the count
    } cases[] = {{17, 33}, {18, 44}, {20, 44}, {21, 176}};
    for (const Case& c : cases) {
        // The older records are cut from the current one: three inputs for every version, the
        // fourth from 18, the twelve priority inputs from 21, then the count with its 60 bytes of
        // entries, and the mode byte from 21.
        std::vector<uint8_t> satz(v21.begin(), v21.begin() + 33);
        if (c.version >= 18)
            satz.insert(satz.end(), v21.begin() + 33, v21.begin() + 44);
        if (c.version >= 21)
            satz.insert(satz.end(), v21.begin() + 44, v21.begin() + 176);
        satz.insert(satz.end(), v21.begin() + 176, v21.begin() + 237);
        if (c.version >= 21)
            satz.push_back(v21[237]);
        // Confirms that the pieces were joined correctly before bytes are overwritten relative to
        // this offset.
        ASSERT_EQ(satz[c.anz], 3) << c.version;
        // Entry 5 holds a priority above the count, entry 2 a heat meter.
        satz[c.anz + 1 + 4 * 5 + 4] = 4;
        // The second entry starts five bytes after the first, at count + 6. It gets the id of a
        // block that exists but is no power control.
        funktest::Setze(satz, c.anz + 1 + 5, wmz->GetId(), 4);
        funktest::RecordImage image(satz, c.version);
        d2aSmrtPtr<Em> funk(new Em(true));
        // The reading block gets the controller that holds l1, l2 and the heat meter, the blocks
        // the ids in the record refer to.
        funk->SetRegler(regler.Get());
        image.Lies(*funk);
        EXPECT_EQ(funk->GetBetF().GetWert(), 3) << c.version;
        EXPECT_EQ(funk->GetBetFunks().GetId(0), l1->GetId()) << c.version;
        // A refused id leaves its entry empty at -1 while the entries around it are read normally.
        EXPECT_EQ(funk->GetBetFunks().GetId(1), -1) << c.version;
        EXPECT_EQ(funk->GetBetFunks().GetId(2), l2->GetId()) << c.version;
        EXPECT_EQ(funk->GetPrio(1).GetWert(), 2) << c.version;
        EXPECT_EQ(funk->GetPrio(3).GetWert(), 3) << c.version;
        // Priority 4 exceeds the count of 3 and is dropped to 0. The upper limit of the value is
        // still 12 afterwards, so raising the count later leaves room for higher priorities.
        EXPECT_EQ(funk->GetPrio(5).GetWert(), 0) << c.version;
        EXPECT_EQ(funk->GetPrio(5).GetMax(), 12) << c.version;
        // Before version 21 there is no mode byte, and the block keeps mode 0.
        EXPECT_EQ(funk->GetMode().GetWert(), c.version >= 21 ? 1 : 0) << c.version;
        EXPECT_EQ(funk->GetEingang(Em::Off).IsInvers(), c.version >= 18) << c.version;
        EXPECT_EQ(funk->GetEingang(Em::Prio1 + 4).IsInvers(), c.version >= 21) << c.version;
        // Exactly two messages, in record order: the id in entry 2, then the priority in entry 5.
        // The size is asserted first because both are indexed below.
        ASSERT_EQ(image.Errors().size(), 2u) << c.version;
        // The address points at the id field itself, count + 6 within the record, and the entry is
        // numbered from 1 for the reader.
        EXPECT_EQ(image.Errors()[0],
                  wxString::Format("Adresse 0x%04X: %s, Beteiligte Funktion Nr. 2, ungültige ID %d",
                                   unsigned(funktest::Bereich + funktest::Def + c.anz + 6), funk->GetBez(),
                                   wmz->GetId())
                      .utf8_string());
        EXPECT_NE(image.Errors()[1].find("Parameter hat Wert 4"), std::string::npos) << image.Errors()[1];
    }
}

TEST_F(FunkEManagerTest, ProjectFileAndOlderFiles)
{
    Em* funk = Platziere<Em>();
    funk->GetBetF() = 2;
    funk->GetBetFunks().SetId(0, 4);
    // Entry index 5 lies behind the count of 2 and is saved all the same, as f6. Geladen reads
    // into a sheet without a controller, so 4 and 9 need not belong to blocks.
    funk->GetBetFunks().SetId(5, 9);
    funk->GetPrio(2) = 1;
    funk->GetMode() = 1;
    // The cast gives both list elements one type; an enumerator next to the int sum Prio1 + 1
    // would not deduce.
    for (int32_t ev : {int32_t(Em::Off), Em::Prio1 + 1})
        funk->GetEingang(ev).SetShowPin(true);
    funk->GetAusgang(Em::EfPr1 + 1).SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_NE(text.find("<bf f1=\"4\" f2=\"-1\" f3=\"-1\" f4=\"-1\" f5=\"-1\" f6=\"9\""), std::string::npos)
        << text;
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // Sixteen inputs come first, then fourteen values (Mode, BetF and the twelve priorities at
    // positions 16 to 29), then fourteen outputs. Kinder does not collect "bf", so its place
    // before the outputs is checked separately.
    ASSERT_EQ(kinder.size(), 16u + 14u + 14u);
    EXPECT_EQ(kinder[16], "wert Mode");
    EXPECT_EQ(kinder[17], "wert BetF");
    EXPECT_EQ(kinder[29], "wert Prio12");
    EXPECT_LT(text.find("<bf "), text.find("<av "));
    // The same text is read under three version numbers. What a version did not know is ignored
    // even though it stands in the file: at 1.0.19 the priority pins and the mode, at 1.0.16 the
    // Off pin too.
    struct Case {
        const char* version;
        bool off, prio;
    } cases[] = {{"1.0.20", true, true}, {"1.0.19", true, false}, {"1.0.16", false, false}};
    for (const Case& c : cases) {
        d2aSmrtPtr<Em> gelesen = funktest::Geladen<Em>(text, c.version);
        ASSERT_TRUE(gelesen) << c.version;
        // The participants and their priorities are read at each of the three versions.
        EXPECT_EQ(gelesen->GetBetFunks().GetId(5), 9) << c.version;
        EXPECT_EQ(gelesen->GetPrio(2).GetWert(), 1) << c.version;
        EXPECT_EQ(gelesen->GetEingang(Em::Off).IsShowPin(), c.off) << c.version;
        EXPECT_EQ(gelesen->GetEingang(Em::Prio1 + 1).IsShowPin(), c.prio) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(Em::EfPr1 + 1).IsShowPin(), c.prio) << c.version;
        EXPECT_EQ(gelesen->GetMode().GetWert(), c.prio ? 1 : 0) << c.version;
    }
}

TEST_F(FunkEManagerTest, PinsAndDocumentation)
{
    r700FunkLeistReg* l1 = Platziere<r700FunkLeistReg>();
    Em* funk = Platziere<Em>();
    const auto& fip = funk->GetFipDatas();
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fip.size(), 16u);
    ASSERT_EQ(fop.size(), 14u);
    EXPECT_EQ(fip[15].m_Label, "Priorität Funkt. 12");
    EXPECT_EQ(fip[3].m_Row, -1);
    EXPECT_EQ(fop[1].m_Label, "Genutzte Leist.");
    EXPECT_EQ(fop[13].m_Label, "Eff. Prio. Fkt.12");
    // Two other outputs come first, so the effective priority of participant n has rank n + 1, up
    // to rank 13 for the twelfth.
    EXPECT_EQ(funk->GetFopPinByRank(2)->GetName(), "EfPr1");

    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(0, l1->GetId());
    funk->GetBetFunks().SetId(1, l1->GetId());
    // This fourth entry lies behind the count of 3 and must not appear in the documentation. The
    // third entry within the count is left without a block.
    funk->GetBetFunks().SetId(3, l1->GetId());
    funk->GetPrio(1) = 2;
    funk->GetPrio(2) = 5;
    // With a source on the second priority input, the text shows "E.V." instead of the 5 set
    // above.
    funk->GetEingang(Em::Prio1 + 1).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::string doku = funktest::Doku(*funk);
    // Carriage returns are removed so that the comparison does not depend on the line ending.
    doku.erase(std::remove(doku.begin(), doku.end(), '\r'), doku.end());
    const size_t kopf = doku.find("Beteiligte Funktionen / Vorrangzuordnung:\n");
    ASSERT_NE(kopf, std::string::npos) << doku;
    const std::string bez = l1->GetBez().utf8_string();
    // Names are padded to 13 columns, the width of the dashes of an empty entry. A longer name
    // would make the subtraction below wrap around, as it is unsigned. Characters are counted, not
    // UTF-8 bytes.
    ASSERT_LT(wxString::FromUTF8(bez).length(), 13u);
    const std::string pad = bez + std::string(13 - wxString::FromUTF8(bez).length(), ' ');
    const std::string erwartet = "    " + pad + " : 2\n    " + pad + " : E.V.\n    - - - - - - - : Aus\n";
    // The heading is 42 characters long including its line feed. The rest is compared to the end
    // of the text, so a fourth participant line would fail here.
    EXPECT_EQ(doku.substr(kopf + 42), erwartet) << doku;
    EXPECT_NE(doku.find("Modus: Verbrauch"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Sollwert: -0.50 [kW]"), std::string::npos) << doku;

    // The symbol's list shows an id no block has as an empty entry.
    funk->GetBetFunks().SetId(2, 999);
    // The texts are refreshed after the id has changed and before they are read. The unknown id
    // 999 shows as an empty entry but is itself kept.
    funk->GetBetFunks().UpdateTexte();
    EXPECT_EQ(funk->GetBetFunks().GetText(0), l1->GetBez());
    EXPECT_EQ(funk->GetBetFunks().GetText(2), r700BetModulList::KeinModul);
    EXPECT_EQ(funk->GetBetFunks().GetId(2), 999);
}

struct FunkEManagerDlg : funktest::DlgTest<Em, r700DlgEManager> {
    // Static, so that the lambda in the count test can call it without capturing the fixture.
    static std::vector<std::string> Labels(const wxEnumProperty* row)
    {
        return pelkotest::Utf8(row->GetChoices().GetLabels());
    }
};

TEST_F(FunkEManagerDlg, OnlyPowerControlsAndEVForAFedPriority)
{
    Em* leer = Neu();
    std::unique_ptr<r700DlgEManager> dlg = Dlg(leer);
    // No power control stands in the controller yet, so the empty choice is the sole one.
    EXPECT_EQ(Labels(dlg->GetBetGroup().GetSelector(0)), std::vector<std::string>{"-------"});

    r700FunkLeistReg* l1 = funktest::ImRegler<r700FunkLeistReg>(*regler);
    // The heat meter is there to be left out of the choices checked below.
    funktest::ImRegler<r700FunkWMZ>(*regler);
    Em* funk = Neu({Em::Prio1 + 2, Em::Soll});
    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(2, l1->GetId());
    funk->GetPrio(1) = 3;
    // A new dialog is filled because the blocks and the sources were added after the first one.
    dlg = Dlg(funk);
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    // Selector 5 lies behind the count of 3 and still has its choices filled.
    EXPECT_EQ(Labels(bet.GetSelector(5)), (std::vector<std::string>{"-------", l1->GetBez().utf8_string()}));
    EXPECT_EQ(bet.GetSelector(2)->GetChoiceSelection(), 1);
    // A fed priority has "E.V." as its single choice and is disabled, so no number can be picked
    // that the input would override.
    EXPECT_EQ(Labels(bet.GetPrioRow(2)), std::vector<std::string>{"E.V."});
    EXPECT_FALSE(bet.GetPrioRow(2)->IsEnabled());
    // The choices run from "Aus" to the count, here 3, so the selected index equals the priority.
    EXPECT_EQ(Labels(bet.GetPrioRow(0)), (std::vector<std::string>{"Aus", "1", "2", "3"}));
    EXPECT_EQ(bet.GetPrioRow(0)->GetChoiceSelection(), 3);
    EXPECT_EQ(dlg->GetWertZeile(r700DlgEManager::SollZeile)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetEnumZeile(r700DlgEManager::ModusZeile)->GetValueAsString(), "Verbrauch");
    // wxWidgets creates the dialog by its class name and returns null if no class is registered
    // under it. The caller owns the object.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgEManager"));
    EXPECT_TRUE(dynamic_cast<r700DlgEManager*>(byName.get()));
}

TEST_F(FunkEManagerDlg, LoweringTheCountEmptiesTheEntriesBehindIt)
{
    r700FunkLeistReg* l1 = funktest::ImRegler<r700FunkLeistReg>(*regler);
    // The third priority input has a source, so the entries to be emptied include one whose row
    // shows "E.V.".
    Em* funk = Neu({Em::Prio1 + 2});
    funk->GetBetF() = 5;
    for (int32_t i = 0; i < 5; ++i) {
        funk->GetBetFunks().SetId(i, l1->GetId());
        funk->GetPrio(i + 1) = i + 1;
    }
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgEManager&>(*shown);
        r700BetModulPropGroup& bet = dlg.GetBetGroup();
        // The row takes the index of the choice, not the count itself: index 1 stands for two
        // participants.
        funktest::Aendere(dlg, bet.GetAnzRow(), 1L);
        // Selector 2 is the first one behind the new count; the priority choices shrink along with
        // it.
        EXPECT_FALSE(bet.GetSelector(2)->IsVisible());
        EXPECT_EQ(Labels(bet.GetPrioRow(0)), (std::vector<std::string>{"Aus", "1", "2"}));
        funktest::Aendere(dlg, dlg.GetZeile(r700DlgEManager::ModusZeile), 1L);
    };
    // Cancel runs first with the same changes and must leave both the block and the empty history
    // alone.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetBetF().GetWert(), 5);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetBetF().GetWert(), 2);
    EXPECT_EQ(funk->GetMode().GetWert(), 1);
    // Entries within the new count keep their block, and priority 2 is still allowed with two
    // participants.
    EXPECT_EQ(funk->GetBetFunks().GetId(1), l1->GetId());
    EXPECT_EQ(funk->GetPrio(2).GetWert(), 2);
    // Ids and priorities are cleared up to the twelfth entry, including the one with the fed
    // input.
    for (int32_t i = 2; i < 12; ++i) {
        EXPECT_EQ(funk->GetBetFunks().GetId(i), -1) << i;
        EXPECT_EQ(funk->GetPrio(i + 1).GetWert(), 0) << i;
    }
    // A single undo brings back the count together with the cleared entries, and nothing further
    // is left to undo.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetBetF().GetWert(), 5);
    EXPECT_EQ(funk->GetPrio(4).GetWert(), 4);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
