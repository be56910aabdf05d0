// The scaling block: its record with the scaling values in their own order
// and only the result's output bytes, the shorter layout of images before
// data-format version 16, files before 1.0.15 hiding the scaling pins, the
// documentation with "E.V." for fed values, and the dialog whose quantity
// rows carry their side's values into new units.
#include "Rgl700/FunkSkalier/FunkSkalier.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"

#include <gtest/gtest.h>

namespace
{

using FunkSkalierTest = funktest::MitDlg<r700FunkSkalier>;

// Byte offsets follow from nine inputs of 11 bytes (0 to 98), then the two quantities at 99 and
// 100, "SkIn1", "SkIn2", "SkOut1" and "SkOut2" at 101, 105, 109 and 113, "Begr" at 117 and "Erg"
// at 118. That makes 122 bytes; asking for one more lets the untouched 0xA5 at 122 show where the
// block stops writing.
TEST_F(FunkSkalierTest, NewBlockRecordAndPins)
{
    d2aSmrtPtr<r700FunkSkalier> funk = Neu();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(123); // "Fg" on
    // Input 4 starts at 4 * 11 = 44, and an input's own value stands 7 bytes into it, so it lies
    // at 51.
    funktest::Setze(erwartet, 44 + 7, 100, 4); // "ErgMax" 100
    erwartet[99] = 4;                          // "FktGrIn"; "FktGrOut" 0
    funktest::Setze(erwartet, 105, 10, 4);     // "SkIn2" 1.0 °C
    funktest::Setze(erwartet, 113, 100, 4);    // "SkOut2"; "Begr" 0 at 117, "Erg" 118-121
    erwartet[122] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 123), erwartet);
    EXPECT_EQ(funk->GetSkIn2().GetTextZahlEh().utf8_string(), "1.0 [°C]");

    ASSERT_EQ(funk->GetFipDatas().size(), 9u);
    EXPECT_EQ(funk->GetFipDatas()[5].m_Label, "Skal. Eingangswert 1");
    // A negative row marks a hidden pin: inputs 0 to 4 have a row, the scaling inputs 5 to 8 do
    // not.
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(funk->GetFipDatas()[i].m_Row < 0, i >= 5) << "scaling pins start hidden: " << i;
    EXPECT_EQ(funk->GetFopDatas()[2].m_Label, "Ergebnis < Max");
}

// One set of values is read from both layouts. The fields behind the inputs must arrive at their
// shifted places, while input 5 can carry its source over only where the image holds it.
TEST_F(FunkSkalierTest, ImagesBeforeVersion16LackTheScalingInputs)
{
    d2aSmrtPtr<r700FunkSkalier> quelle = Neu();
    quelle->GetSkOut1() = 77;
    quelle->GetBegr() = 3;
    // The source makes input 5 count as used, which is how the loop below tells whether the
    // scaling inputs were read at all.
    quelle->GetEingang(5).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    std::vector<uint8_t> aktuell = funktest::Record(*quelle, 122);
    // The version-15 layout: the 44 bytes of the scaling inputs left out.
    std::vector<uint8_t> alt = aktuell;
    // Inputs 5 to 8 take 4 * 11 = 44 bytes, from 5 * 11 = 55 up to 9 * 11 = 99.
    alt.erase(alt.begin() + 55, alt.begin() + 99);
    // Everything behind the gap moves down by 44: the input quantity from 99 to 55, "Begr" from
    // 117 to 73. These two checks prove the cut before the block reads it.
    ASSERT_EQ(alt[55], 4);
    ASSERT_EQ(alt[73], 3);

    struct Case {
        int32_t version;
        const std::vector<uint8_t>* record;
        bool skalEingang;
    } cases[] = {{16, &aktuell, true}, {15, &alt, false}};
    for (const Case& c : cases) {
        funktest::RecordImage image(*c.record, c.version);
        d2aSmrtPtr<r700FunkSkalier> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetSkOut1().GetWert(), 77) << c.version;
        EXPECT_EQ(funk->GetBegr().GetWert(), 3) << c.version;
        EXPECT_EQ(funk->GetEingang(5).IsBenutzt(), c.skalEingang) << c.version;
    }

    // "SkIn1" beyond the range of the quantity read before it: reported, kept.
    r700WertFktGr prozent("FktGr", 6, U8);
    // The loop is done with this record, so it can be changed here; the cases point to it rather
    // than hold a copy. Quantity 6 must be set along with the value, because its range decides
    // whether "SkIn1" at 101 is accepted.
    aktuell[99] = 6;
    funktest::Setze(aktuell, 101, r700GetFktGrRange(prozent).Max + 1, 4);
    funktest::RecordImage image(aktuell);
    d2aSmrtPtr<r700FunkSkalier> funk = Neu();
    image.Lies(*funk);
    EXPECT_EQ(image.Errors().size(), 1u);
    // The rejected value leaves the new block's 0 standing, but the unit still changes to that of
    // quantity 6.
    EXPECT_EQ(funk->GetSkIn1().GetWert(), 0);
    EXPECT_EQ(funk->GetSkIn1().GetEinheit(), r700GetFktGrEinh(prozent));
}

// The file order is not the record order: here "Begr" comes before "SkIn2", in the record it
// follows at 117 after 105. Changing one order does not permit changing the other.
TEST_F(FunkSkalierTest, ElementOrderAndFilesBefore1015HideTheScalingPins)
{
    d2aSmrtPtr<r700FunkSkalier> funk = Neu();
    funk->GetEingang(5).SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    ASSERT_EQ(kinder.size(), 19u);
    EXPECT_EQ(kinder[0], "wert FktGrIn");
    EXPECT_EQ(kinder[1], "wert FktGrOut");
    EXPECT_EQ(kinder[11], "wert Begr");
    EXPECT_EQ(kinder[13], "wert SkIn2");
    EXPECT_EQ(kinder[18], "av ErgKlMax");
    // The same text is loaded twice under different versions, so the differing pin state can come
    // only from the version rule.
    for (const char* version : {"1.0.14", "1.0.15"}) {
        d2aSmrtPtr<r700FunkSkalier> gelesen = funktest::Geladen<r700FunkSkalier>(text, version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetEingang(5).IsShowPin(), std::string(version) == "1.0.15") << version;
    }
}

TEST_F(FunkSkalierTest, DocumentationShowsFedValuesAsEV)
{
    d2aSmrtPtr<r700FunkSkalier> funk = Neu();
    // 3 limits the result on both sides, so the minimum would count here; its value line is
    // missing because input 3 is fed, not because the limit is off.
    funk->GetBegr() = 3;
    funk->GetEingang(5).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    for (int32_t i : {1, 3, 4})
        funk->GetEingang(i).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    const std::string doku = funktest::Doku(*funk);
    // A scaling pair is written as input value, colon, output value. Input 5 feeds "SkIn1", so
    // "E.V." replaces its number while "SkOut1" keeps its 0; the second pair shows the defaults 10
    // (as 1.0) and 100.
    EXPECT_NE(doku.find("E.V. : 0\r\n"), std::string::npos) << doku;
    EXPECT_NE(doku.find("1.0 [°C] : 100\r\n"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Begrenzung: Min. und Max."), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Ergebnis Minimum: "), std::string::npos) << "fed: no value line";
    EXPECT_EQ(doku.find("Ergebnis > Minimum"), std::string::npos) << "no status outputs";
    EXPECT_LT(doku.find("Eingang: Temperatur"), doku.find("Ausgang: dimensionslos"));
}

TEST_F(FunkSkalierTest, DialogQuantityCarriesItsSideIntoTheNewUnit)
{
    auto* funk = funktest::ImRegler<r700FunkSkalier>(*dlgRegler);
    // A value that fits the dimensionless output of a new block but lies beyond the range of the
    // quantity chosen below.
    funk->GetSkOut2() = 100000;
    funk->GetEingang(4).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    std::unique_ptr<r700DlgSkalier> dlg = funktest::Dlg<r700DlgSkalier>(*funk);
    ASSERT_EQ(dlg->GetPropFktGrOut()->GetChoices().GetCount(), 47u);
    EXPECT_FALSE(dlg->GetPropWert(4)->IsContentEnabled());
    EXPECT_TRUE(dlg->GetPropWert(3)->IsContentEnabled());

    // The choice is passed as the quantity's index in the mask without angles, not as the quantity
    // number 4 itself.
    funktest::Aendere(*dlg, dlg->GetPropFktGrOut(), long(r700FktGrMaskeOhneWinkel().GetIndex(4)));
    // These rows belong to the output side. Row 4 does too, but it is fed and therefore left out
    // here.
    for (int32_t i : {1, 3, 6, 8}) {
        const Wert& wert = dlg->GetPropWert(i)->GetEditWert();
        EXPECT_EQ(wert.GetEinheit(), Einheit(1)) << i;
        EXPECT_EQ(wert.GetRange().Max, 20000) << i;
    }
    // 100000 exceeds the new maximum, so the row is pulled back to 20000 instead of keeping a
    // value out of range.
    EXPECT_EQ(dlg->GetPropWert(8)->GetEditWert().GetWert(), 20000);
    EXPECT_EQ(dlg->GetPropWert(5)->GetEditWert().GetEinheit(), Einheit(1)) << "the input side keeps its own";
}

TEST_F(FunkSkalierTest, OkIsOneUndoStep)
{
    auto* funk = funktest::ImRegler<r700FunkSkalier>(*dlgRegler);
    EXPECT_TRUE(funktest::Edit<r700DlgSkalier>(*funk, wxID_OK, [](r700DlgSkalier& dlg) {
        funktest::Aendere(dlg, dlg.GetPropFktGrIn(), long(r700FktGrMaskeOhneWinkel().GetIndex(6)));
    }));
    // The quantity goes from the default 4 to 6, and a single undo must bring the 4 back.
    EXPECT_EQ(funk->GetFktGrIn().GetWert(), 6);
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetFktGrIn().GetWert(), 4);
}

} // namespace
