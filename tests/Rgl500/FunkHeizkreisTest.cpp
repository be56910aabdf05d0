// The heating-circuit block: its record with the curve byte, the mode in
// both nibbles and the time programs, what reading checks and decides, the
// documentation, and the dialog's rules between control mode, curve type
// and curve points.
#include "Rgl500/FunkHeizkreis.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/DataZeitProgDlg.h"
#include "TestSupport.h"

#include <wx/radiobut.h>

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

struct R500FunkHeizkreis : r500test::FunkFixture {
};

TEST_F(R500FunkHeizkreis, NewRecordGolden)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    std::vector<uint8_t> slot = r500test::Slot(*hk);
    EXPECT_EQ(slot[0], 0x22) << "2 programs of 2 windows, no set value";
    EXPECT_EQ(slot[1], 0x01);
    // Byte 7 is 0x23, the +10 °C point at 35 °C; byte 8 is 0x3C, the -20 °C point at 60 °C; byte
    // 19 is 0x11, mode 1 in both nibbles.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin() + 2, slot.begin() + 21),
              (std::vector<uint8_t>{0x00, 0x00, 0x14, 0x10, 0x0A, 0x23, 0x3C, 0x41, 0x14, 0x14, 0x6B, 0x7F,
                                    0x14, 0x14, 0x05, 0x14, 0x01, 0x11, 0x00}));
    // No outputs, the enable inputs "Ein", the analog inputs' own value 1.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin() + 21, slot.begin() + 41),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00,
                                    0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x05, 0x05, 0x00}));
    // Program 1: every day, 06:00 to 22:00.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin() + 64, slot.begin() + 67),
              (std::vector<uint8_t>{0x7F, 36, 132}));
    // No field covers these bytes, so writing the record must leave the fill in them.
    for (size_t i : {41u, 52u, 63u, 114u, 120u, 127u})
        EXPECT_EQ(slot[i], 0xA5) << i;

    hk->GetKurve().SetWert(1);
    hk->GetSteil().SetWert(120);
    hk->GetModus().SetWert(3);
    hk->GetIE().SetWert(1);
    hk->GetVLMaxAb().SetWert(1);
    slot = r500test::Slot(*hk);
    // Bit 7 is the curve type; the low bits still hold control mode 1.
    EXPECT_EQ(slot[1], 0x81);
    EXPECT_EQ(slot[8], 120) << "the slope replaces the -20 °C point";
    // The 0x80 comes from GetVLMaxAb(). IE would be 0x08, the bit that the reading test sets by
    // hand.
    EXPECT_EQ(slot[18], 0x81) << "IE is never written";
    // Mode 3 goes into the high and the low nibble alike: 0x33.
    EXPECT_EQ(slot[19], 0x33);
}

TEST_F(R500FunkHeizkreis, ReadingDecidesModeAndChecksTheCurve)
{
    auto* vorlage = Platziere<r500FunkHeizkreis>();
    const std::vector<uint8_t> neu = r500test::Slot(*vorlage);
    // The switch's source comes from the record too.
    vorlage->GetExt().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    const std::vector<uint8_t> mitExt = r500test::Slot(*vorlage);
    // One case: the byte to overwrite and its new value, whether the IE bit is set and whether the
    // record has a source for the switch, then the mode and the message expected after reading. An
    // empty message means that none may appear.
    struct Fall {
        const char* was;
        size_t byte;
        uint8_t wert;
        bool ie;
        bool ext;
        int modus;
        std::string meldung;
    };
    // The expected messages use the template's designation, so each block read below must carry
    // the same one.
    const std::string bez = vorlage->GetBez().utf8_string();
    // In 0x21 the high nibble says 2 and the low nibble 1. The high one counts only when IE and
    // the switch's source are both there; with either missing, the mode is 1. A low nibble of 5 is
    // a mode of the controller itself and is read as 1, without a message.
    const Fall faelle[] = {
        {"high nibble with IE and a switch", 19, 0x21, true, true, 2, ""},
        {"IE without a switch", 19, 0x21, true, false, 1, ""},
        {"a switch without IE", 19, 0x21, false, true, 1, ""},
        {"the controller's own modes", 19, 0x05, false, false, 1, ""},
        {"+10 above -20", 7, 70, false, false, 1,
         "Adresse 0x0107: " + bez + ": T.Vorl.+10°C größer als T.Vorl.-20°C"},
        {"control mode out of range", 1, 0x05, false, false, 1,
         "Adresse 0x0101: Bits 0-2 haben Wert 5, erlaubt 0 bis 1"},
    };
    for (const Fall& f : faelle) {
        // Each case changes a fresh copy, so no case sees the bytes of the one before.
        std::vector<uint8_t> slot = f.ext ? mitExt : neu;
        slot[f.byte] = f.wert;
        if (f.byte == 7)
            slot[8] = 50;
        // The block does not write IE, so the bit has to be put into the record here.
        if (f.ie)
            slot[18] |= 0x08;
        auto* hk = Platziere<r500FunkHeizkreis>();
        // A new block already has mode 1. Starting from 0 shows that the expected 1 was set by
        // reading.
        hk->GetModus().SetWert(0);
        const std::vector<std::string> meldungen = r500test::Lies(*hk, slot);
        EXPECT_EQ(meldungen,
                  f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung})
            << f.was;
        EXPECT_EQ(hk->GetModus().GetWert(), f.modus) << f.was;
        // The control mode keeps its default 1 even in the last case, where the record holds 5.
        EXPECT_EQ(hk->GetHzReg().GetWert(), 1) << f.was;
        // Unlike a value out of range, points in the wrong order are reported but still taken
        // over, both of them.
        if (f.byte == 7) {
            EXPECT_EQ(hk->GetP10().GetWert(), 70);
            EXPECT_EQ(hk->GetM20().GetWert(), 50);
        }
    }

    // With the slope, byte 8 is the slope's and the points are not checked.
    std::vector<uint8_t> slot = neu;
    // Bit 7 selects the slope. As points, 99 above 200 would be no conflict of order, but 200 is
    // beyond a point's range; as a slope it is accepted.
    slot[1] |= 0x80;
    slot[7] = 99;
    slot[8] = 200;
    auto* hk = Platziere<r500FunkHeizkreis>();
    EXPECT_TRUE(r500test::Lies(*hk, slot).empty());
    EXPECT_EQ(hk->GetSteil().GetWert(), 200);
    // The -20 °C point keeps its default 60, since byte 8 was not meant for it.
    EXPECT_EQ(hk->GetM20().GetWert(), 60);
    EXPECT_EQ(hk->GetIE().GetWert(), 0);

    // Byte 8 is read and its points compared in its place: before the
    // message about byte 9.
    slot = neu;
    // 70 above 50 breaks the order of the points, and 120 at byte 9 is out of range: two messages,
    // sorted by address.
    slot[7] = 70;
    slot[8] = 50;
    slot[9] = 120;
    auto* folge = Platziere<r500FunkHeizkreis>();
    EXPECT_EQ(r500test::Lies(*folge, slot),
              (std::vector<std::string>{"Adresse 0x0107: " + folge->GetBez().utf8_string() +
                                            ": T.Vorl.+10°C größer als T.Vorl.-20°C",
                                        "Adresse 0x0109: Byte hat Wert 120, erlaubt 0 bis 99"}));
}

TEST_F(R500FunkHeizkreis, DocumentationAndMemory)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    std::string doku = r500test::Doku(*hk);
    const std::string mitte = "Ausgangsvariable:\n"
                              "    Heizkreispumpe:\n"
                              "        Ausgang: Keiner\n"
                              "    Mischer:\n";
    EXPECT_NE(doku.find(mitte), std::string::npos) << doku;
    // Fragments from several sections, each checked on its own, so a failure names the missing
    // one.
    for (const char* teil : {"Betrieb: Zeit/Auto\nRaumtemperatur:\n    T.Raum.Absenk: 16 °C\n",
                             "            Regelung: Außentemp.\n            Heizkurve: Temp.\n",
                             "        T.Vorl.+10°C: 35 °C\n        T.Vorl.-20°C: 60 °C\n",
                             "Wenn Hzkr Aus:\n        Mischer: Schließen\n",
                             "Frostschutz:\n    Aktivierung wenn:\n        T.Außen.MWr <: 5 °C\n"})
        EXPECT_NE(doku.find(teil), std::string::npos) << teil << "\n" << doku;
    EXPECT_EQ(doku.find("Steilheit:"), std::string::npos);
    // The curve type decides which values are documented: the two points or the slope, not both.
    // The slope counts in hundredths, so its default 60 reads "0.60".
    hk->GetKurve().SetWert(1);
    doku = r500test::Doku(*hk);
    EXPECT_NE(doku.find("        Steilheit: 0.60\n"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("T.Vorl.+10°C"), std::string::npos);

    // Needs more than the default two programs of two windows, for which the conformance table
    // expects 24 and 55. Only the second number grows with the programs, here to 91.
    hk->GetZeitProg()->m_AnzZP.SetWert(5);
    hk->GetZeitProg()->m_AnzZF.SetWert(3);
    int a = 0, b = 0;
    EXPECT_TRUE(hk->GetRam(a, b));
    EXPECT_EQ(a, 24);
    EXPECT_EQ(b, 91);
}

TEST_F(R500FunkHeizkreis, ProjectFileKeepsBothCurveValuesAndThePrograms)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    // With the slope chosen, a record has no room for the -20 °C point, as both use byte 8. The
    // project file must keep the two apart: 77 for the point and the default 60 for the slope.
    hk->GetKurve().SetWert(1);
    hk->GetM20().SetWert(77);
    // Index 3 and window index 2 lie beyond the two programs and two windows in use, so this
    // checks that unused entries are stored too. In the record's steps of ten minutes, 99 would be
    // 16:30.
    hk->GetZeitProg()->m_Programme[3].m_Fenster[2].m_Ein.SetWert(99);
    hk->GetIE().SetWert(1);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // The sheet gets a copy; the original stays on its own drawing.
    d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(hk->Clone(0)));
    sheet->Append(kopie.Get());
    const std::string text = r500test::SaveText(*sheet);
    // IE was set to 1 above but is not saved, so the block read back has it at 0.
    EXPECT_EQ(text.find("\"IE\""), std::string::npos) << text;
    EXPECT_EQ(text.find("<av name=\"VLST\""), std::string::npos) << text;
    d2aSmrtPtr<d2aCanvasObject> gelesen;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    auto* block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkHeizkreis);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetM20().GetWert(), 77);
    EXPECT_EQ(block->GetSteil().GetWert(), 60);
    EXPECT_EQ(block->GetZeitProg()->m_Programme[3].m_Fenster[2].m_Ein.GetWert(), 99);
    EXPECT_EQ(block->GetIE().GetWert(), 0);
}

// Chooses a radio button as a user would. SetValue() sends no event in wxWidgets, so the event is
// made here and handed to the dialog. The buttons of a box must have consecutive ids from firstId
// on, as the dialog learns the choice from firstId + index.
void Klicke(wxDialog& dlg, r500WertRadioBox* box, int index, int firstId)
{
    box->GetButton(size_t(index))->SetValue(true);
    wxCommandEvent ereignis(wxEVT_RADIOBUTTON, firstId + index);
    dlg.ProcessWindowEvent(ereignis);
}

TEST_F(R500FunkHeizkreis, DialogRulesAndOneUndoStep)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgHeizkreis*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetRegelungBox()->GetButton(1)->GetValue());
        r500WertHzBetrieb modus;
        EXPECT_EQ(modus.GetAuswahl().size(), 4u) << "the controller's own modes are no choices";
        // Mode 5 is not offered, yet it still has a text of its own.
        EXPECT_EQ(modus.GetText(5), "Urlaub");
        EXPECT_TRUE(dlg->GetKurveBox()->GetButton(0)->GetValue());
        EXPECT_TRUE(dlg->GetP10Zeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetSteilZeile()->IsEnabled());
        // The disabled row keeps showing its value.
        EXPECT_EQ(dlg->GetSteilZeile()->GetKopie().GetText(dlg->GetSteilZeile()->GetAuswahlWert()), "0.60");

        // "Steilheit", then "Fixwert": no curve type; back to "Außentemp.": "Temp.".
        Klicke(*dlg, dlg->GetKurveBox(), 1, r500DlgHeizkreis::IdKurve);
        EXPECT_TRUE(dlg->GetSteilZeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetM20Zeile()->IsEnabled());
        // A fixed value needs no curve type: both buttons go grey and lose their mark, and the
        // rows change back from slope to points.
        Klicke(*dlg, dlg->GetRegelungBox(), 0, r500DlgHeizkreis::IdRegelung);
        EXPECT_FALSE(dlg->GetKurveBox()->IsBoxEnabled());
        EXPECT_FALSE(dlg->GetKurveBox()->GetButton(0)->IsEnabled());
        EXPECT_FALSE(dlg->GetKurveBox()->GetButton(1)->IsEnabled());
        EXPECT_FALSE(dlg->GetKurveBox()->GetButton(0)->GetValue()) << "no choice shown";
        EXPECT_FALSE(dlg->GetKurveBox()->GetButton(1)->GetValue());
        EXPECT_TRUE(dlg->GetP10Zeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetSteilZeile()->IsEnabled());
        // The earlier choice of the slope is not brought back; the box starts again with button 0,
        // the points.
        Klicke(*dlg, dlg->GetRegelungBox(), 1, r500DlgHeizkreis::IdRegelung);
        EXPECT_TRUE(dlg->GetKurveBox()->GetButton(0)->GetValue());
        EXPECT_FALSE(dlg->GetEffKurve());

        // Both point rows list 20..99 °C: index 50 is 70 °C, 30 is 50 °C.
        r500test::Waehle(*dlg, dlg->GetP10Zeile(), 50, r500DlgHeizkreis::IdP10);
        // Raising the +10 °C point to 70 pulls the -20 °C point up from 60, so the first never
        // exceeds the second.
        EXPECT_EQ(dlg->GetM20Zeile()->GetKopie().GetText(dlg->GetM20Zeile()->GetAuswahlWert()), "70 °C");
        // The same rule from the other side: lowering the -20 °C point to 50 pulls the +10 °C
        // point down from 70.
        r500test::Waehle(*dlg, dlg->GetM20Zeile(), 30, r500DlgHeizkreis::IdM20);
        EXPECT_EQ(dlg->GetP10Zeile()->GetKopie().GetText(dlg->GetP10Zeile()->GetAuswahlWert()), "50 °C");
        // The slope is chosen last, so OK has to take over the points from rows that are disabled
        // by then.
        Klicke(*dlg, dlg->GetKurveBox(), 1, r500DlgHeizkreis::IdKurve);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(hk));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(hk->GetKurve().GetWert(), 1);
    EXPECT_EQ(hk->GetP10().GetWert(), 50);
    EXPECT_EQ(hk->GetM20().GetWert(), 50);
    // Both points are 50 now, so 60 at byte 8 can only be the slope.
    EXPECT_EQ(r500test::Slot(*hk)[8], 60) << "the slope at byte 8";
    ASSERT_TRUE(Processor()->CanUndo());
    // One undo restores curve type and points together, and nothing is left to undo: the whole
    // dialog is a single step.
    Processor()->Undo();
    EXPECT_EQ(hk->GetKurve().GetWert(), 0);
    EXPECT_EQ(hk->GetP10().GetWert(), 35);
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(R500FunkHeizkreis, CancelLeavesBlockAndProgramsAlone)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    const std::vector<uint8_t> vorher = r500test::Slot(*hk);
    ModalAnswers answers;
    // The answers are used in the order in which dialogs open. The second belongs to the program
    // dialog, which opens while the first answer is still running.
    answers
        .Then([](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500DlgHeizkreis*>(d);
            if (!dlg)
                return wxID_CANCEL;
            wxCommandEvent knopf(wxEVT_BUTTON, r500DlgRahmen::IdZeitProgramme);
            // Returns only after the nested dialog has been answered, so its result can be checked
            // on the next line.
            dlg->ProcessWindowEvent(knopf);
            EXPECT_EQ(dlg->GetZeitProg()->m_AnzZP.GetWert(), 1) << "the dialog's copy took the edit";
            return wxID_CANCEL;
        })
        .Then([](wxDialog* d) -> int {
            auto* zp = dynamic_cast<r500ZeitProgDlg*>(d);
            if (!zp)
                return wxID_CANCEL;
            // Index 1 stands for one program; the block itself has two.
            zp->GetAnzZPRow()->SetIndex(1);
            return wxID_OK;
        });
    // The result is true after Cancel as well, so it does not tell whether anything changed. The
    // record and the undo state below do.
    EXPECT_TRUE(Bearbeite(hk));
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(r500test::Slot(*hk), vorher);
    EXPECT_FALSE(Processor()->CanUndo());
}

} // namespace
