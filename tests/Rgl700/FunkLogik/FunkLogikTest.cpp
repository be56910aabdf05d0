// The logic block: its 153-byte record, the count derived from the fed
// inputs with a stored one winning on reading, its pins, project element,
// documentation, memory demand, and the dialog's question when the
// designation names another mode.
#include "Rgl700/FunkLogik/FunkLogik.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/designations/DataBenDefBez.h"

#include <gtest/gtest.h>

namespace
{

using FunkLogikTest = funktest::MitDlg<r700FunkLogik>;

TEST_F(FunkLogikTest, NewBlockRecordAndPins)
{
    d2aSmrtPtr<r700FunkLogik> funk = Neu();
    // The record ends at 152; the byte at 153 is the filler that must stay untouched.
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(154); // "Fg" on; "EFgA", "IFgA" off
    erwartet[144] = 0x01; // "Typ" 0 "Oder" at 143, "Anz" 1
    erwartet[153] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 154), erwartet);

    ASSERT_EQ(funk->GetFipDatas().size(), 13u);
    // Three enable inputs come first, so input n stands at index n + 2: input 1 at 3 and input 10
    // at 12. Index 8 is input 6, the last one with a row.
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Ergebnis (Frg.=Aus)");
    EXPECT_EQ(funk->GetFipDatas()[3].m_Label, "Eingangsvariable 1");
    EXPECT_EQ(funk->GetFipDatas()[12].m_Label, "Eingangsvariable 10");
    EXPECT_EQ(funk->GetFipDatas()[8].m_Row, 8);
    for (size_t i = 9; i < 13; ++i)
        EXPECT_EQ(funk->GetFipDatas()[i].m_Row, -1) << "inputs 7 to 10 start hidden";
    EXPECT_EQ(funk->GetFopDatas()[1].m_Label, "Inv. Erg.");
}

TEST_F(FunkLogikTest, CountFollowsTheHighestFedInput)
{
    d2aSmrtPtr<r700FunkLogik> funk = Neu();
    // A stale 9 is set to show that the update replaces it. With nothing fed the count falls to 1,
    // not 0.
    funk->GetAnz() = 9;
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetAnz().GetWert(), 1);
    funk->GetEingang(3).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetEingang(7).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->UpdateEinVarStates();
    // The highest fed number counts, not how many are fed: inputs 3 and 7 give 7, so the gaps
    // between them are part of the count.
    EXPECT_EQ(funk->GetAnz().GetWert(), 7);

    funk->GetAnz() = 10;
    // With ten inputs the second figure is 8 + 2 * 10 = 28, the largest this block can need.
    funktest::ErwarteRam(*funk, 2, 28);
}

TEST_F(FunkLogikTest, ConnectionCheckDerivesTheCountBeforeAddingTheMemory)
{
    // Sources set without wires: the stand-in check keeps them.
    r700ConnCheckScope standIn(r700ConnCheckOhnePruefung);
    auto* funk = regler->Neu<r700FunkLogik>(r700FunkLogik::Typ);
    funk->GetEingang(7).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    // Setting a source does not touch the count; it stays 1 until the connection check runs.
    EXPECT_EQ(funk->GetAnz().GetWert(), 1);
    wxString report;
    int a = 0, b = 0;
    regler->ConnUpdateReport(report, a, b);
    EXPECT_EQ(funk->GetAnz().GetWert(), 7);
    EXPECT_EQ(a, 2);
    // The sum uses the new count: 8 + 2 * 7 = 22. Added up before the derivation, it would be 8 +
    // 2 * 1 = 10, too little for the inputs in use.
    EXPECT_EQ(b, 8 + 2 * 7);
}

TEST_F(FunkLogikTest, StoredCountWinsWhenInRange)
{
    struct Case {
        uint8_t gespeichert;
        int32_t anz;
        size_t meldungen;
    } cases[] = {{4, 4, 0}, {10, 10, 0}, {0, 1, 1}, {11, 1, 1}};
    for (const Case& c : cases) {
        std::vector<uint8_t> record = funktest::Record(*Neu(), 153);
        record[143] = 2;
        record[144] = c.gespeichert;
        funktest::RecordImage image(record);
        d2aSmrtPtr<r700FunkLogik> funk = Neu();
        image.Lies(*funk);
        EXPECT_EQ(funk->GetAnz().GetWert(), c.anz) << int(c.gespeichert);
        // The mode at 143 is taken even when the count behind it is refused.
        EXPECT_EQ(funk->GetModus().GetWert(), 2);
        ASSERT_EQ(image.Errors().size(), c.meldungen) << int(c.gespeichert);
        if (c.meldungen) {
            // 0x01A0 is 416: the record's start at 272 plus the count's offset 144.
            EXPECT_EQ(image.Errors()[0].substr(0, 20), "Adresse 0x01A0: Para");
        }
    }
}

TEST_F(FunkLogikTest, ElementDocumentationAndCountKeptOnLoad)
{
    d2aSmrtPtr<r700FunkLogik> funk = Neu();
    funk->GetAnz() = 4;
    funk->GetModus() = 3;
    const std::string text = funktest::Gespeichert(*funk);
    std::vector<std::string> kinder = funktest::Kinder(text);
    // Thirteen inputs, two values and two outputs.
    ASSERT_EQ(kinder.size(), 17u);
    EXPECT_EQ(kinder[2], "ev IFgA");
    EXPECT_EQ(kinder[12], "ev EV10");
    EXPECT_EQ(std::vector<std::string>(kinder.begin() + 13, kinder.end()),
              (std::vector<std::string>{"wert Anz", "wert Typ", "av Erg", "av Inv"}));
    d2aSmrtPtr<r700FunkLogik> gelesen = funktest::Geladen<r700FunkLogik>(text);
    ASSERT_TRUE(gelesen);
    // Nothing is fed, so UpdateEinVarStates() would have made this 1.
    EXPECT_EQ(gelesen->GetAnz().GetWert(), 4) << "no derivation on loading";

    const std::string doku = funktest::Doku(*funk);
    EXPECT_LT(doku.find("Inv. Ergebnis (Freigabe = Aus)"), doku.find("Eingangsvariable 10"));
    EXPECT_LT(doku.find("Inverses Ergebnis"), doku.find("Modus"));
    EXPECT_NE(doku.find("Exklusiv Oder"), std::string::npos);
}

TEST_F(FunkLogikTest, OkAsksOnlyWhenAStandardDesignationNamesAnotherMode)
{
    dlgRegler->GetBenDefBezListe()->SetText(3, "Halle");
    struct Case {
        int grp, nr, modus, antwort;
        bool genommen;
    } cases[] = {
        {0, 0, 0, 0, true},        {0, 1, 2, 0, true},        {0, 3, 1, 0, true},        {1, 3, 2, 0, true},
        {0, 5, 0, wxID_NO, false}, {0, 5, 0, wxID_YES, true}, {0, 2, 3, wxID_YES, true},
    };
    for (const Case& c : cases) {
        auto* funk = funktest::ImRegler<r700FunkLogik>(*dlgRegler);
        // The qualified call goes straight to the base class's SetBez, past any version the block
        // has itself.
        funk->r700Bezeichnung::SetBez(c.grp, c.nr, 0);
        funk->GetModus() = c.modus;
        EXPECT_EQ(funktest::OkGenommen(*dlgRegler, *funk, c.antwort), c.genommen)
            << c.grp << " " << c.nr << " " << c.modus;
    }
}

TEST_F(FunkLogikTest, DialogModeRowAndCountFromTheGroups)
{
    auto* funk = funktest::ImRegler<r700FunkLogik>(*dlgRegler);
    std::unique_ptr<r700DlgLogik> dlg = funktest::Dlg<r700DlgLogik>(*funk);
    EXPECT_EQ(dlg->GetEVP().size(), 13u);
    EXPECT_EQ(dlg->GetPropModus()->GetChoices().GetCount(), 4u);
    funktest::Aendere(*dlg, dlg->GetPropModus(), 2L);
    // The 6 is set after the dialog was filled. Taking the dialog over must replace it with the
    // count from the input groups, which is 1 because none is fed.
    funk->GetAnz() = 6;
    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetModus().GetWert(), 2);
    EXPECT_EQ(funk->GetAnz().GetWert(), 1) << "derived from the groups";
}

} // namespace
