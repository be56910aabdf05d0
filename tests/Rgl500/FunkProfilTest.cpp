// The profile block: its eight process quantities over 64 steps, the record
// with the quantity and the cyclic flag in one byte, documentation, and the
// dialog that re-types every step with the quantity.
#include "Rgl500/FunkProfil.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Tests a block whose 64 steps take their unit and range from one process quantity. That quantity
// therefore has to be known before a step can be checked, whether the steps come from the record,
// from the project text or from the dialog. The step count limits what is documented and which
// dialog rows are enabled, but not what the record holds. The dialog works on copies, which reach
// the block on OK.
struct R500FunkProfil : r500test::FunkFixture {
};

TEST_F(R500FunkProfil, NewBlockAndMemory)
{
    d2aSmrtPtr<r500FunkProfil> p = new r500FunkProfil;
    EXPECT_EQ(p->GetPGr().GetText().utf8_string(), "Temperatur");
    EXPECT_EQ(p->GetAnz().GetWert(), 2);
    EXPECT_EQ(p->GetStufe(1).GetText().utf8_string(), "Aus");
    EXPECT_EQ(p->GetStufe(64).GetEinheit(), 2);
    EXPECT_EQ(p->GetZykl().GetText().utf8_string(), "Nein");
    EXPECT_EQ(p->GetTakt().GetWert().GetText().utf8_string(), "60 Sek");
    EXPECT_EQ(p->GetSFgA().GetWert().GetEinheit(), 2);
    // The memory is asked for at the largest count. GetRam adds to its arguments, so starting from
    // 0 gives the need of this block alone.
    p->GetAnz().SetWert(64);
    int a = 0, b = 0;
    p->GetRam(a, b);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 80);
}

TEST_F(R500FunkProfil, RecordSharesTheQuantityByteAndWritesAllSteps)
{
    auto* p = Platziere<r500FunkProfil>();
    p->SetProzgr(r500WertProfilPrGr("PGr", 3), true);
    p->GetZykl().SetWert(1);
    p->GetStufe(1).SetWert(7);
    // The count is still 2 here, so step 64 lies far above it.
    p->GetStufe(64).SetWert(250);
    std::vector<uint8_t> slot = r500test::Slot(*p);
    // 3 in the lower bits plus 0x80 for the cyclic flag gives 0x83.
    EXPECT_EQ(slot[0x01], 0x83) << "quantity 3 in bits 0-6, cyclic in bit 7";
    EXPECT_EQ(slot[0x3F], 0x00);
    for (size_t i = 0x10; i < 0x3F; ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    // Step n stands at 0x3F + n, which puts step 1 at 0x40 and step 64 in the last byte of the
    // slot.
    EXPECT_EQ(slot[0x40], 7);
    EXPECT_EQ(slot[0x7F], 250) << "steps above the count are written too";

    // This byte is written as 0 but not evaluated on reading: a foreign 0x33 causes no message and
    // is not carried along. It is set back to 0 below so that the whole slots can be compared.
    slot[0x3F] = 0x33;
    auto* gelesen = Platziere<r500FunkProfil>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    slot[0x3F] = 0;
    EXPECT_EQ(r500test::Slot(*gelesen), slot);

    // Bits 0-6 hold 9: reported, the quantity stays "Temperatur" and the
    // steps are read against its range.
    slot[0x01] = 0x09;
    // 0x41 is step 2, and 251 is one above the range of the temperature. Step 64 still holds 250,
    // the highest value allowed, and must not be reported.
    slot[0x41] = 251;
    auto* falsch = Platziere<r500FunkProfil>();
    const std::vector<std::string> meldungen = r500test::Lies(*falsch, slot);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], "Adresse 0x0101: Bits 0-6 haben Wert 9, erlaubt 0 bis 7");
    EXPECT_EQ(meldungen[1], "Adresse 0x0141: Byte hat Wert 251, erlaubt 0 bis 250");
    EXPECT_EQ(falsch->GetPGr().GetWert(), r500WertProfilPrGr::Temperatur);
}

TEST_F(R500FunkProfil, ProjectElementRefusesStepsOutsideTheStoredQuantity)
{
    auto* p = Platziere<r500FunkProfil>();
    p->SetProzgr(r500WertProfilPrGr("PGr", r500WertProfilPrGr::DimLos), true);
    p->GetStufe(5).SetWert(80);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(p->Clone(0)));
    sheet->Append(kopie.Get());
    std::string text = r500test::SaveText(*sheet);
    // The names in the project count from 0, so step 5 is stored as St4. The closing quote belongs
    // to the search text and keeps it from matching a longer number.
    const std::string st4 = "<wert name=\"St4\" val=\"80\"";
    const size_t pos = text.find(st4);
    ASSERT_NE(pos, std::string::npos) << text;
    // 180 would pass as a temperature step but not under the stored dimensionless quantity, so the
    // refusal proves which range was applied.
    text.replace(pos, st4.size(), "<wert name=\"St4\" val=\"180\"");
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aCanvasObject> gelesen;
    // The load as a whole succeeds. A value out of range is logged and left out, unlike a wrong
    // order of children, which ends the load.
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    auto* block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkProfil);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetStufe(5).GetWert(), 0) << "a step outside 0..100 keeps its default";
    EXPECT_TRUE(log.Contains("St4"));
    EXPECT_EQ(block->GetStufe(1).GetEinheit(), 0) << "typed by the stored quantity";
}

TEST_F(R500FunkProfil, DocumentsTheStepsUpToTheCount)
{
    auto* p = Platziere<r500FunkProfil>();
    p->GetStufe(1).SetWert(100);
    // Step 3 has a value but lies above the count of 2, so it must not appear. Step 2 is within
    // the count and is listed although it is off.
    p->GetStufe(3).SetWert(20);
    const std::string ende = "Ausgangsvariable:\n"
                             "    Profil aktiv:\n"
                             "        Ausgang: Keiner\n"
                             "Funk.gr.: Temperatur\n"
                             "Zyklisch: Nein\n"
                             "Int. Takt: 60 Sek\n"
                             "Sollwert (Freig.=Aus): 0.0 °C\n"
                             "Profilstufen:\n"
                             "    Stufe 1: 50.0 °C\n"
                             "    Stufe 2: Aus\n";
    std::string doku = r500test::Doku(*p);
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    p->GetTakt().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    EXPECT_EQ(r500test::Doku(*p).find("Int. Takt"), std::string::npos);
}

TEST_F(R500FunkProfil, DialogRetypesEveryStep)
{
    auto* p = Platziere<r500FunkProfil>();
    p->GetStufe(1).SetWert(200);
    p->GetStufe(40).SetWert(100);
    ModalAnswers answers;
    // Builds the same handler for both runs, with the closing button as the only difference. The
    // second run can expect the same start values because Cancel left the block as it was.
    const auto umschalten = [](int id) {
        return [id](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500DlgProfil*>(d);
            if (!dlg)
                return wxID_CANCEL;
            EXPECT_TRUE(dlg->GetStufenZeile(2)->IsEnabled());
            EXPECT_FALSE(dlg->GetStufenZeile(3)->IsEnabled()) << "above the count";
            r500test::Waehle(*dlg, dlg->GetPGrZeile(), 0, r500DlgProfil::IdPGr);
            // The change to the dimensionless quantity cuts 200 down to its maximum of 100. This
            // loses information: back at temperature the step shows 50.0 °C, which is raw 100, and
            // not the former 200.
            EXPECT_EQ(dlg->GetStufenZeile(1)->GetKopie().GetText().utf8_string(), "100");
            // Step 40 is above the count and disabled at this point, yet it is re-typed with the
            // others.
            EXPECT_EQ(dlg->GetStufenZeile(40)->GetKopie().GetText().utf8_string(), "100");
            r500test::Waehle(*dlg, dlg->GetPGrZeile(), 1, r500DlgProfil::IdPGr);
            EXPECT_EQ(dlg->GetStufenZeile(1)->GetKopie().GetText().utf8_string(), "50.0 °C");
            // The count starts at 2, so index 38 means 40 steps.
            r500test::Waehle(*dlg, dlg->GetAnzZeile(), 38, r500DlgProfil::IdAnz);
            EXPECT_TRUE(dlg->GetStufenZeile(40)->IsEnabled());
            r500test::Waehle(*dlg, dlg->GetPGrZeile(), 0, r500DlgProfil::IdPGr);
            return id;
        };
    };
    answers.Then(umschalten(wxID_CANCEL)).Then(umschalten(wxID_OK));
    EXPECT_TRUE(Bearbeite(p));
    EXPECT_EQ(p->GetStufe(1).GetWert(), 200) << "Cancel leaves the block";
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_TRUE(Bearbeite(p));
    EXPECT_EQ(p->GetPGr().GetWert(), r500WertProfilPrGr::DimLos);
    EXPECT_EQ(p->GetAnz().GetWert(), 40);
    EXPECT_EQ(p->GetStufe(1).GetText().utf8_string(), "100");
    EXPECT_EQ(p->GetSFgA().GetWert().GetMax1(), 100) << "the set value arrives typed";
}

} // namespace
