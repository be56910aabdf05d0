// The synchronisation block: its configuration byte and windows, the
// windows read in the ranges of the mode read with them, the documentation
// forms by mode, and the dialog that starts the windows anew with a mode.
#include "Rgl500/FunkSync.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/stattext.h>

using pelkotest::ModalAnswers;

namespace
{

// The fixture places blocks, opens their dialog through Bearbeite and offers the undo processor.
// The record helpers work in pairs: Slot returns the bytes a block writes, Lies feeds such bytes
// to a block and returns the messages, so an empty list means that nothing was refused.
struct R500FunkSync : r500test::FunkFixture {
};

TEST_F(R500FunkSync, ConfigurationByteWindowsAndMemory)
{
    auto* sync = Platziere<r500FunkSync>();
    std::vector<uint8_t> satz = r500test::Slot(*sync);
    // A new block has one window in mode "Stunde", hence 0x01. Its five windows of four fields
    // fill 0x40 to 0x53. The filler 0xA5 at 0x05 and 0x54 shows that the block leaves the bytes
    // outside its own areas alone.
    EXPECT_EQ(satz[0], 0x01);
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 0x40, satz.begin() + 0x54), std::vector<uint8_t>(20, 0x00));
    EXPECT_EQ(satz[0x05], 0xA5);
    EXPECT_EQ(satz[0x54], 0xA5);
    int a = 0, b = 0;
    // The second number depends on the window count: 9 for one window here and 25 for five below,
    // which fits four more per window.
    EXPECT_TRUE(sync->GetRam(a, b));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 9);

    r500WertSyncModus jahr("", r500WertSyncModus::Jahr);
    sync->SetZeitModus(jahr, true);
    sync->GetEinm().SetWert(1);
    sync->GetAnz().SetWert(5);
    sync->GetFeld(4, 3).SetWert(12);
    satz = r500test::Slot(*sync);
    // 0x3D packs three settings: count 5 in bits 0-2, the single-run flag in bit 3 and mode 3 in
    // bits 4-5, so 5 + 8 + 48 = 61.
    EXPECT_EQ(satz[0], 0x3D);
    EXPECT_EQ(satz[0x40], 0x01) << "reset to day 1";
    // Field 3 of window index 4 lies at 0x40 + 4 * 4 + 3 = 0x53, the last byte of the window area.
    EXPECT_EQ(satz[0x53], 12);
    a = b = 0;
    EXPECT_TRUE(sync->GetRam(a, b));
    EXPECT_EQ(b, 25);
}

TEST_F(R500FunkSync, WindowsInUseAreReadInTheModesRanges)
{
    auto* quelle = Platziere<r500FunkSync>();
    r500WertSyncModus monat("", r500WertSyncModus::Monat);
    quelle->SetZeitModus(monat, true);
    quelle->GetAnz().SetWert(2);
    std::vector<uint8_t> satz = r500test::Slot(*quelle);
    satz[0x41] = 60;  // second field of window 1 in mode "Monat"
    satz[0x48] = 200; // window 3: not in use, not read
    auto* sync = Platziere<r500FunkSync>();
    // The 7 is a marker in the third window. The record has a count of 2, so the 200 at 0x48 must
    // neither raise a message nor replace it.
    sync->GetFeld(2, 0).SetWert(7);
    // Messages count addresses from 0x0100, so offset 0x41 appears as 0x0141. The refused field
    // does not stop the reading: mode and first field are still taken over.
    EXPECT_EQ(r500test::Lies(*sync, satz),
              (std::vector<std::string>{"Adresse 0x0141: Byte hat Wert 60, erlaubt 0 bis 59"}));
    EXPECT_EQ(sync->GetMod().GetWert(), r500WertSyncModus::Monat);
    EXPECT_EQ(sync->GetFeld(0, 0).GetWert(), 1);
    EXPECT_EQ(sync->GetFeld(2, 0).GetWert(), 7) << "beyond the count: kept";

    struct Fall {
        uint8_t byte0, zweites;
        std::vector<std::string> meldungen;
    };
    // Byte 0x00 holds a count of 0, which is refused, so the new block keeps its count of 1. Byte
    // 0x31 is mode 3 with one window; there the second field is a month, so 0 is refused and 12
    // passes, while mode "Monat" checked the same byte against 0 to 59.
    for (const Fall& f :
         {Fall{0x00, 1, {"Adresse 0x0100: Bits 0-2 haben Wert 0, erlaubt 1 bis 5"}},
          Fall{0x31, 0, {"Adresse 0x0141: Byte hat Wert 0, erlaubt 1 bis 12"}}, Fall{0x31, 12, {}}}) {
        satz[0x00] = f.byte0;
        satz[0x40] = 1;
        satz[0x41] = f.zweites;
        auto* gelesen = Platziere<r500FunkSync>();
        EXPECT_EQ(r500test::Lies(*gelesen, satz), f.meldungen) << int(f.byte0);
        EXPECT_EQ(gelesen->GetAnz().GetWert(), 1) << int(f.byte0);
    }
}

TEST_F(R500FunkSync, DocumentationFormsByMode)
{
    auto* sync = Platziere<r500FunkSync>();
    sync->GetStat().SetAusgang(2, true);
    struct Fall {
        uint8_t modus;
        int ze1, ze2, za1, za2;
        std::string zeile;
    };
    // The expected December comes from wxWidgets because its abbreviation depends on the language
    // in use.
    const std::string dez = wxDateTime::GetMonthName(wxDateTime::Dec, wxDateTime::Name_Abbr).utf8_string();
    for (const Fall& f :
         {Fall{0, 0, 5, 0, 30, "Modus: Stunde - Zyklisch\n    ZF1: Minute 05 - Minute 30\n"},
          Fall{1, 6, 30, 7, 15, "Modus: Tag - Zyklisch\n    ZF1: 06:30 Uhr - 07:15 Uhr\n"},
          Fall{2, 1, 1, 15, 1, "Modus: Monat - Zyklisch\n    ZF1: 01. Tag - 15. Tag\n"},
          Fall{3, 24, 12, 1, 1, "Modus: Jahr - Zyklisch\n    ZF1: 24. " + dez + " - 01. Jan"}}) {
        r500WertSyncModus modus("", f.modus);
        // The mode goes first: changing it can replace field values, as 0 became day 1 in the
        // first test, and it sets the ranges the four values must fit.
        sync->SetZeitModus(modus, true);
        sync->GetFeld(0, 0).SetWert(uint8_t(f.ze1));
        sync->GetFeld(0, 1).SetWert(uint8_t(f.ze2));
        sync->GetFeld(0, 2).SetWert(uint8_t(f.za1));
        sync->GetFeld(0, 3).SetWert(uint8_t(f.za2));
        const std::string doku = r500test::Doku(*sync);
        EXPECT_NE(doku.find(f.zeile), std::string::npos) << doku;
        EXPECT_NE(doku.find("Ausgangsvariable:\n    Status Sync:\n        Ausgang: 2\n"), std::string::npos)
            << doku;
        EXPECT_EQ(doku.find("ZF2"), std::string::npos);
    }
}

TEST_F(R500FunkSync, ProjectElementChecksTheWindowsAgainstItsMode)
{
    auto* sync = Platziere<r500FunkSync>();
    r500WertSyncModus jahr("", r500WertSyncModus::Jahr);
    sync->SetZeitModus(jahr, true);
    sync->GetFeld(1, 3).SetWert(11);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // The sheet gets a clone, so the placed block stays where the fixture put it.
    d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(sync->Clone(0)));
    sheet->Append(kopie.Get());
    std::string text = r500test::SaveText(*sheet);
    d2aSmrtPtr<d2aCanvasObject> gelesen;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    auto* g = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkSync);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetFeld(1, 3).GetWert(), 11);
    // The upper limit 12 shows that the loaded field was typed by the stored mode, not just filled
    // with a number.
    EXPECT_EQ(g->GetFeld(1, 3).GetMax1(), 12);

    // A month 13 is no month: the field keeps its start value.
    const size_t at = text.find("name=\"ZA2_1\" val=\"11\"");
    // Without this stop a changed attribute name would make the replace below throw. "ZA2_1" is
    // field 3 of window index 1, the one set to 11 above.
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, std::string("name=\"ZA2_1\" val=\"11\"").size(), "name=\"ZA2_1\" val=\"13\"");
    pelkotest::LogCapture log;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    // The block is fetched again because g is a plain pointer into the previously loaded elements.
    g = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkSync);
    ASSERT_TRUE(g);
    EXPECT_LE(g->GetFeld(1, 3).GetWert(), 12);
}

TEST_F(R500FunkSync, DialogStartsTheWindowsAnewWithAMode)
{
    auto* sync = Platziere<r500FunkSync>();
    r500WertSyncModus tag("", r500WertSyncModus::Tag);
    sync->SetZeitModus(tag, true);
    sync->GetAnz().SetWert(3);
    sync->GetFeld(0, 0).SetWert(6);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgSync*>(d);
        // A plain test with a return stands here because GoogleTest's ASSERT macros return without
        // a value and do not compile in a function returning int.
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_EQ(dlg->GetKopf(0)->GetLabel(), "Stunde");
        EXPECT_TRUE(dlg->GetFeldZeile(2, 0)->IsEnabled());
        EXPECT_FALSE(dlg->GetFeldZeile(3, 0)->IsEnabled()) << "window 4 of 3";
        r500test::Waehle(*dlg, dlg->GetModZeile(), r500WertSyncModus::Jahr, r500DlgSync::IdModus);
        EXPECT_EQ(dlg->GetKopf(0)->GetLabel(), "Tag");
        EXPECT_EQ(dlg->GetKopf(3)->GetLabel(), "Monat");
        // The new mode resets the fields of windows 4 and 5 too, although the count is 3.
        for (int n = 0; n < r500FunkSync::AnzFenster; ++n)
            for (int f = 0; f < r500FunkSync::FelderProFenster; ++f)
                EXPECT_EQ(dlg->GetFeldZeile(n, f)->GetAuswahlWert(), 1) << n << "/" << f;
        r500test::Waehle(*dlg, dlg->GetModZeile(), r500WertSyncModus::Stunde, r500DlgSync::IdModus);
        // In mode "Stunde" just the minute fields apply, so the hour field is locked and the
        // minute starts at 0 instead of 1.
        EXPECT_FALSE(dlg->GetFeldZeile(0, 0)->IsEnabled());
        EXPECT_TRUE(dlg->GetFeldZeile(0, 1)->IsEnabled());
        EXPECT_EQ(dlg->GetFeldZeile(0, 1)->GetAuswahlWert(), 0);
        r500test::Waehle(*dlg, dlg->GetModZeile(), r500WertSyncModus::Jahr, r500DlgSync::IdModus);
        // SetIndex counts from 0 and months start at 1, so index 11 is December, stored as 12.
        dlg->GetFeldZeile(0, 3)->SetIndex(11);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(sync));
    EXPECT_EQ(sync->GetMod().GetWert(), r500WertSyncModus::Jahr);
    EXPECT_EQ(sync->GetFeld(0, 0).GetWert(), 1);
    EXPECT_EQ(sync->GetFeld(0, 3).GetWert(), 12);
    EXPECT_EQ(sync->GetFeld(0, 3).GetMax1(), 12) << "the rows' ranges came along";
    ASSERT_TRUE(Processor()->CanUndo());
    Processor()->Undo();
    // One undo step takes back the whole dialog, so the hour 6 from mode "Tag" returns.
    EXPECT_EQ(sync->GetFeld(0, 0).GetWert(), 6);
}

} // namespace
