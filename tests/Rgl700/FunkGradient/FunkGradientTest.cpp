// The gradient detection block: its 61-byte record and the layouts of
// data-format versions 20 and 1, the shifted time base below version 4,
// the conversions of files before 1.0.2, 1.0.4 and 1.0.20, documentation by
// mode, and the dialog whose rows follow the mode and the quasi peak.
#include "Rgl700/FunkGradient/FunkGradient.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using FunkGradientTest = funktest::MitDlg<r700FunkGradient>;

// The comparison covers 62 bytes although the record has 61: the last one must still hold the fill
// byte 0xA5, which shows that writing stops at the record's end.
TEST_F(FunkGradientTest, NewBlockRecord)
{
    d2aSmrtPtr<r700FunkGradient> funk = Neu();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(62); // "Fg" on
    // Offset 33 + 7 is byte 40, so the difference fills 40-43 and "AbsW" starts right behind it at
    // 44. The raw 10 is in tenths, which is why the same block shows "1.0 [K]" further down.
    funktest::Setze(erwartet, 33 + 7, 10, 4); // "Diff" 1.0 K
    funktest::Setze(erwartet, 44, 10, 4);     // "AbsW"
    erwartet[51] = 1;                         // "IntZt" "/10 Sek"
    erwartet[52] = 4;                         // "FGr"
    funktest::Setze(erwartet, 53, 60, 4);     // "ZeQP"; "Status" 57-60
    erwartet[61] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 62), erwartet);
    EXPECT_EQ(funk->GetDiff().GetWert().GetTextZahlEh(), "1.0 [K]");
    ASSERT_EQ(funk->GetFopDatas().size(), 4u);
    EXPECT_EQ(funk->GetFopDatas()[2].m_Label, "Max Wert");
}

// The old images are built by hand: the head that is the same in the layouts is cut from a current
// record, and the tail is laid out anew. Each image is then read into a fresh block, so a field
// the layout lacks shows what the reader puts there.
TEST_F(FunkGradientTest, OlderImageLayouts)
{
    // Version 1: "AbsW" at 33, the 2-byte difference at 37, "FGr" at 43,
    // "Status" at 44.
    std::vector<uint8_t> v1 = funktest::Record(*Neu(), 33);
    // 48 bytes are the four of "Status" from 44 on plus all that comes before them. The zeros
    // leave the bytes not set below at a known value.
    v1.resize(48, 0);
    funktest::Setze(v1, 33, 30, 4);
    // Two bytes wide here, not four as in the current record. The unit is still a tenth, so 25
    // must come out as "2.5 [K]".
    funktest::Setze(v1, 37, 25, 2);
    v1[39] = 1;  // "Modus"
    // Versions below 4 get one added on reading, so 13 turns into 14. The read is expected to
    // settle on 0 and to report no error.
    v1[42] = 13; // "IntZt" shifted out of range
    v1[43] = 4;
    v1[44] = 0x01;
    {
        funktest::RecordImage image(v1, 1);
        d2aSmrtPtr<r700FunkGradient> funk = Neu();
        image.Lies(*funk);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
        EXPECT_EQ(funk->GetDiff().GetWert().GetTextZahlEh(), "2.5 [K]");
        // Version 1 holds the difference as a bare number, so the input that carries it today must
        // come out as not in use.
        EXPECT_FALSE(funk->GetDiff().IsBenutzt());
        EXPECT_EQ(funk->GetAbsW().GetWert(), 30);
        EXPECT_EQ(funk->GetModus().GetWert(), 1);
        EXPECT_EQ(funk->GetIntZt().GetWert(), 0);
        // A new block starts with 60 in "ZeQP". The 6 therefore comes from reading the older
        // layout and is not simply the default left in place.
        EXPECT_EQ(funk->GetZeQP().GetWert(), 6);
        EXPECT_TRUE(funk->GetAV(1)->HatAusgang(1));
    }
    // Versions 3 and 20: no "ZeQP", "Status" at 53; below 4 the time base
    // moves up by one.
    std::vector<uint8_t> v20 = funktest::Record(*Neu(), 53);
    // 57 is 53 plus the four bytes of "Status", which sits where the current record has "ZeQP".
    v20.resize(57, 0);
    // A new block would have 1 here. With 0 stored, version 3 must read 0 + 1 = 1 and version 20
    // must read 0, so the two cases can be told apart.
    v20[51] = 0;
    v20[53] = 0x01;
    for (int32_t version : {3, 20}) {
        funktest::RecordImage image(v20, version);
        d2aSmrtPtr<r700FunkGradient> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << version;
        EXPECT_EQ(funk->GetIntZt().GetWert(), version == 3 ? 1 : 0) << version;
        EXPECT_EQ(funk->GetZeQP().GetWert(), 6) << version;
        EXPECT_TRUE(funk->GetAV(1)->HatAusgang(1)) << version;
    }
    // A quantity outside the block's own list is refused.
    std::vector<uint8_t> v21 = funktest::Record(*Neu(), 61);
    // Byte 52 is "FGr". The value 9 must yield exactly one error and leave the quantity at 4, the
    // value of a new block.
    v21[52] = 9;
    funktest::RecordImage image(v21);
    d2aSmrtPtr<r700FunkGradient> funk = Neu();
    image.Lies(*funk);
    EXPECT_EQ(image.Errors().size(), 1u);
    EXPECT_EQ(funk->GetFktGr().GetWert(), 4);
}

// The block is saved once, the former parameters are put into the text by hand, and the same text
// is then loaded under several version numbers. Only the version differs between the cases, so a
// difference in the result comes from the conversions.
TEST_F(FunkGradientTest, OlderFilesConverted)
{
    d2aSmrtPtr<r700FunkGradient> funk = Neu();
    // The values differ from both the defaults and the converted results: 40 against 10 or 25, 5
    // against 6, 90 against 6 or 60. The result thus tells whether a conversion ran.
    funk->GetModus() = 1;
    funk->GetDiff().GetWert() = 40;
    funk->GetIntZt() = 5;
    funk->GetZeQP() = 90;
    std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    EXPECT_EQ(kinder[0], "wert FGr");
    EXPECT_EQ(std::count(kinder.begin(), kinder.end(), "wert Diff"), 0) << "former parameters never written";
    EXPECT_EQ(std::count(kinder.begin(), kinder.end(), "wert WAend"), 0);
    // An old file holds the former parameters among the values.
    text = std::regex_replace(text, std::regex("(<wert name=\"QuPe\")"),
                              "<wert name=\"Diff\" val=\"10\"/><wert name=\"WAend\" val=\"25\"/>$1");

    // Reading the rows: 1.0.1 takes 25 from "WAend", not 10 from "Diff", because the mode is 1,
    // and hides the pin. Below 1.0.4 the time base 5 becomes 6. Below 1.0.20 "ZeQP" becomes 6
    // instead of 90. Each limit is tested with the last version before it and the first one at it.
    struct Case {
        const char* version;
        int32_t diff, intZt, zeQP;
        bool pin;
    } cases[] = {{"1.0.1", 25, 6, 6, false}, {"1.0.2", 40, 6, 6, true},  {"1.0.3", 40, 6, 6, true},
                 {"1.0.4", 40, 5, 6, true},  {"1.0.19", 40, 5, 6, true}, {"1.0.20", 40, 5, 90, true}};
    for (const Case& c : cases) {
        d2aSmrtPtr<r700FunkGradient> gelesen = funktest::Geladen<r700FunkGradient>(text, c.version);
        ASSERT_TRUE(gelesen) << c.version;
        EXPECT_EQ(gelesen->GetDiff().GetWert().GetWert(), c.diff) << c.version;
        EXPECT_EQ(gelesen->GetDiff().IsShowPin(), c.pin) << c.version;
        EXPECT_EQ(gelesen->GetIntZt().GetWert(), c.intZt) << c.version;
        EXPECT_EQ(gelesen->GetZeQP().GetWert(), c.zeQP) << c.version;
    }
}

TEST_F(FunkGradientTest, DocumentationByMode)
{
    d2aSmrtPtr<r700FunkGradient> funk = Neu();
    // Switched on so that the indented value and time lines appear. The time comes from the
    // default 60, printed as 00:01:00.
    funk->GetQuPe() = 1;
    std::string doku = funktest::Doku(*funk);
    for (const char* zeile : {"Flanke: Positiv", "Differenz: 1.0 [K]", "Quasi Peak: Ja", "    Wert: 1.0 [K]",
                              "    Zeiteinheit: 00:01:00"})
        EXPECT_NE(doku.find(zeile), std::string::npos) << zeile << "\n" << doku;
    EXPECT_EQ(doku.find("Max Wert"), std::string::npos) << "only Status is documented";

    // "QuPe" is still 1 from above, yet no "Quasi Peak" line may appear below: the mode decides
    // before the switch does.
    funk->GetModus() = 1;
    funk->GetDiff().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("Zeiteinheit: /10 Sek"), std::string::npos) << doku;
    // The searched text starts after the umlaut of "Wertänderung", so the check does not depend on
    // how that letter is encoded.
    EXPECT_EQ(doku.find("nderung: "), std::string::npos) << "fed: no value line";
    EXPECT_EQ(doku.find("Quasi Peak"), std::string::npos);
}

TEST_F(FunkGradientTest, DialogRowsFollowModeAndQuasiPeak)
{
    auto* funk = funktest::ImRegler<r700FunkGradient>(*dlgRegler);
    // Large enough that a narrower range of another quantity would show: the row must later hold
    // 1500 limited to the range of quantity 6.
    funk->GetDiff().GetWert() = 1500;
    std::unique_ptr<r700DlgGradient> dlg = funktest::Dlg<r700DlgGradient>(*funk);
    EXPECT_EQ(dlg->GetPropFktGr()->GetChoices().GetCount(), 35u);
    EXPECT_EQ(dlg->GetPropDiff()->GetLabel(), "Differenz");
    EXPECT_TRUE(dlg->GetPropQuasiPeak()->IsVisible());
    EXPECT_FALSE(dlg->GetPropIntervZeit()->IsVisible());
    EXPECT_FALSE(dlg->GetPropAbsenkwert()->IsEnabled());
    // Until this choice the value row is visible but disabled. In the other mode, further down,
    // the rows of the quasi peak are hidden altogether.
    funktest::Aendere(*dlg, dlg->GetPropQuasiPeak(), 1L);
    EXPECT_TRUE(dlg->GetPropAbsenkwert()->IsEnabled());
    EXPECT_TRUE(dlg->GetPropZeiteinhQP()->IsEnabled());

    funktest::Aendere(*dlg, dlg->GetPropModus(), 1L);
    EXPECT_EQ(dlg->GetPropDiff()->GetLabel().utf8_string(), "Wertänderung");
    EXPECT_FALSE(dlg->GetPropFlanke()->IsVisible());
    EXPECT_FALSE(dlg->GetPropQuasiPeak()->IsVisible());
    EXPECT_FALSE(dlg->GetPropAbsenkwert()->IsVisible());
    EXPECT_TRUE(dlg->GetPropIntervZeit()->IsVisible());

    // A quantity without an offset unit of its own: the numbers stay, held.
    r700WertFktGr prozent("FktGr", 6, U8);
    // The row takes the position in its list and not the quantity's number, so GetIndex turns
    // quantity 6 into that position first.
    funktest::Aendere(*dlg, dlg->GetPropFktGr(), long(r700GradientFktGrMaske().GetIndex(6)));
    const Wert& diff = dlg->GetPropDiff()->GetEditWert();
    EXPECT_EQ(diff.GetEinheit(), r700GetFktGrOffsetEinh(prozent));
    // The expected value is computed from the range the block itself uses, so the check holds
    // whether or not 1500 has to be limited.
    EXPECT_EQ(diff.GetWert(),
              std::clamp(1500, r700GetFktGrOffsetRange(prozent).Min, r700GetFktGrOffsetRange(prozent).Max));
    EXPECT_EQ(dlg->GetPropZeiteinhQP()->GetEditWert().GetEinheit(), Einheit(4));

    funk->GetDiff().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    // A second dialog is needed because the source was changed in the block, behind the back of
    // the first one. The new dialog finds the difference fed and locks its content.
    std::unique_ptr<r700DlgGradient> verbunden = funktest::Dlg<r700DlgGradient>(*funk);
    EXPECT_FALSE(verbunden->GetPropDiff()->IsContentEnabled());
}

TEST_F(FunkGradientTest, OkIsOneUndoStep)
{
    auto* funk = funktest::ImRegler<r700FunkGradient>(*dlgRegler);
    EXPECT_TRUE(funktest::Edit<r700DlgGradient>(
        *funk, wxID_OK, [](r700DlgGradient& dlg) { funktest::Aendere(dlg, dlg.GetPropModus(), 1L); }));
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
    // The mode must be back at 0 after a single Undo, so the edit may not be split over several
    // commands.
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetModus().GetWert(), 0);
}

} // namespace
