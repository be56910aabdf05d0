// The profile block's own rules: the defaults and pins, its record with all
// 64 steps and the two constant bytes, the quantity taken over and read
// first, bad image fields kept, the project element's order, the
// documentation of the steps in use and its simulation button.
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "FunkBlockTestSupport.h"
#include "Rgl700/simulation/DataSimulation.h"

#include <gtest/gtest.h>

namespace
{

using PrTF = r700FunkProfil;

// Registration runs before each test, so it has to bear being called repeatedly in one process.
struct FunkProfilTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<PrTF> Neu() { return funktest::Neu<PrTF>(*regler); }
    // Wraps a plain number in the value type that SetFktGr takes, so the tests can name a quantity
    // by its number.
    static r700WertFktGr FktGr(int32_t wert)
    {
        r700WertFktGr fktGr("FGr", 0, U8);
        fktGr = wert;
        return fktGr;
    }

    // GoogleTest constructs a new fixture for each test, so blocks and changes from one test do
    // not reach the next.
    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkProfilTest, NewBlockAndItsPins)
{
    d2aSmrtPtr<PrTF> funk = Neu();
    EXPECT_EQ(funk->GetAnz().GetWert(), 2);
    EXPECT_EQ(funk->GetIntTakt().GetTextZahlEh(), "00:01:00 [hh:mm:ss]");
    EXPECT_EQ(funk->GetFGr().GetText(), "Temperatur °C");
    EXPECT_EQ(funk->GetZykl().GetText(), "Nein");
    // Covers all 64 steps, not just the two in use. The XML names count from 1, so index 0 is
    // "St1" and index 63 is "St64".
    for (int i = 0; i < PrTF::AnzStufenMax; ++i) {
        EXPECT_EQ(funk->GetQuelle(i).GetText(), "Aus") << i;
        EXPECT_EQ(funk->GetStufe(i).GetWert(), 0) << i;
        EXPECT_EQ(funk->GetStufe(i).GetXmlName(), wxString::Format("St%d", i + 1));
    }
    // One character per pin, the 16 inputs first and then the 4 outputs. The expected text reads
    // as six shown inputs, ten hidden ones, three shown outputs and one hidden.
    std::string shown;
    for (int32_t ev = 0; ev < PrTF::AnzEingaenge; ++ev)
        shown += funk->GetEV(ev)->IsShowPin() ? '1' : '0';
    for (int32_t av = 0; av < PrTF::AnzAusgaenge; ++av)
        shown += funk->GetAV(av)->IsShowPin() ? '1' : '0';
    EXPECT_EQ(shown, "11111100000000001110");
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Sollwert (Frg.=Aus)");
    EXPECT_EQ(funk->GetFipDatas()[15].m_Label, "Eingangsvariable 10");
    EXPECT_EQ(funk->GetFGr().GetTexte().GetCount(), 37u);
    EXPECT_EQ(funk->GetFGr().GetTexte().Index("Sekunden"), wxNOT_FOUND);
    EXPECT_EQ(funk->GetFGr().GetTexte().Last(), "Radonkonzentration");

    const r700SimButtonListe buttons = funk->GetSimButtons();
    // Stops the test here if the list is empty, because the next lines index its first element.
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(dynamic_cast<r700SimWertButtonToggle*>(buttons[0].get()));
    // The temporary array lives until the end of the full expression, and wxArrayString copies the
    // strings from it, so the pointer is valid for as long as it is needed.
    EXPECT_EQ(buttons[0]->GetLabels(),
              wxArrayString(2, std::array<wxString, 2>{"Profil starten", "Profil stoppen"}.data()));
}

TEST_F(FunkProfilTest, RecordCarriesAllStepsAndTheConstantBytes)
{
    d2aSmrtPtr<PrTF> funk = Neu();
    funk->GetAnz() = 3;
    funk->GetZykl() = 1;
    funk->GetIntTakt() = 259199;
    funk->GetStufe(0) = -2732;
    funk->GetQuelle(0) = 1;
    // Beyond the steps in use, still written.
    funk->GetStufe(63) = 20000;
    funk->GetQuelle(63) = 11;
    funk->GetAV(PrTF::Stat)->SetAusgang(1, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 510);
    // From byte 176: count 3, cyclic 1, quantity 4, then two 4-byte values with the low byte
    // first. 7F F4 03 00 is 0x0003F47F = 259199, and 54 F5 FF FF is -2732 in two's complement.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 176, record.begin() + 187),
              (std::vector<uint8_t>{3, 1, 4, 0x7F, 0xF4, 0x03, 0, 0x54, 0xF5, 0xFF, 0xFF}));
    // Step values start at byte 183 with 4 bytes each, so step 64 lies at 183 + 63 * 4 = 435 and
    // holds 0x4E20 = 20000. The sources follow from byte 439, one byte each, beginning with step
    // 1.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 435, record.begin() + 440),
              (std::vector<uint8_t>{0x20, 0x4E, 0, 0, 1}));
    // The source of step 64 is at 439 + 63 = 502. The final 0xA5 is the filler beyond the block's
    // own data, which shows that the record ends after 509 bytes.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 502, record.end()),
              (std::vector<uint8_t>{11, 1, 0, 1, 0, 0, 0, 0xA5}));
    // The sources of steps 2 to 63 were not touched, so they must be written as 0 rather than left
    // as filler.
    for (size_t i = 440; i < 502; ++i)
        EXPECT_EQ(record[i], 0) << i;
}

TEST_F(FunkProfilTest, TheQuantityHoldsEveryValueToItsRange)
{
    d2aSmrtPtr<PrTF> funk = Neu();
    funk->GetStufe(0) = 20000;
    funk->GetStufe(1) = -2732;
    funk->GetStufe(2) = 500;
    funk->GetEingang(PrTF::EFgA).GetWert() = 20000;
    // The block itself does the clamping here, with no dialog involved: 20000 becomes 2000, -2732
    // becomes 0 and 500 stays. The own value of the input EFgA is held to the same range as the
    // steps.
    funk->SetFktGr(FktGr(5));
    EXPECT_EQ(funk->GetFGr().GetWert(), 5);
    EXPECT_EQ(funk->GetStufe(0).GetWert(), 2000);
    EXPECT_EQ(funk->GetStufe(1).GetWert(), 0);
    EXPECT_EQ(funk->GetStufe(2).GetWert(), 500);
    EXPECT_EQ(funk->GetStufe(63).GetEinheit(), funk->GetEingang(PrTF::EFgA).GetWert().GetEinheit());
    EXPECT_EQ(funk->GetEingang(PrTF::EFgA).GetWert().GetWert(), 2000);
}

TEST_F(FunkProfilTest, ImageFieldsOutOfRangeAreReportedAndKept)
{
    // Written in "Solarstrahlung": a step value of 2000 is read in that
    // range even by a block still in "Temperatur °C".
    d2aSmrtPtr<PrTF> quelle = Neu();
    quelle->SetFktGr(FktGr(5));
    quelle->GetStufe(4) = 2000;
    const std::vector<uint8_t> gut = funktest::Record(*quelle, 1008);
    // One altered field: its byte offset in the record, the number written there, its width in
    // bytes and how many errors reading must report.
    struct Fall {
        size_t offset;
        int32_t wert;
        size_t breite;
        size_t fehler;
    };
    // Count 0 and 65 lie just outside 1 to 64, quantity 9 is not offered, and source 12 is one
    // past the highest, 11. A clock of 0 is refused, while 259199 is the accepted counterexample
    // with no error.
    const Fall faelle[] = {
        {176, 0, 1, 1}, {176, 65, 1, 1}, {178, 9, 1, 1}, {179, 0, 4, 1}, {179, 259199, 4, 0}, {439, 12, 1, 1},
    };
    for (const Fall& fall : faelle) {
        // Each case starts again from the good record, so exactly one field differs and the
        // reported error can be tied to it.
        std::vector<uint8_t> bytes = gut;
        funktest::Setze(bytes, fall.offset, fall.wert, fall.breite);
        d2aSmrtPtr<PrTF> gelesen = Neu();
        funktest::RecordImage image(bytes);
        image.Lies(*gelesen);
        EXPECT_EQ(image.Errors().size(), fall.fehler) << fall.offset << " " << fall.wert;
        EXPECT_EQ(gelesen->GetAnz().GetWert(), 2) << fall.offset;
        // Only the accepted clock case yields 259199. In the others the field holds 60, either as
        // stored in the good record or as the default kept after the refused 0.
        EXPECT_EQ(gelesen->GetIntTakt().GetWert(), fall.offset == 179 && !fall.fehler ? 259199 : 60);
        EXPECT_EQ(gelesen->GetQuelle(0).GetWert(), 0);
        // A quantity not offered keeps the one the block had, with its
        // range: the stored 2000 then reads as 200.0 °C.
        EXPECT_EQ(gelesen->GetFGr().GetWert(), fall.offset == 178 ? 4 : 5) << fall.offset;
        EXPECT_EQ(gelesen->GetStufe(4).GetWert(), 2000) << fall.offset;
    }
}

TEST_F(FunkProfilTest, ProjectElementHoldsTheQuantityFirstAndStepsInPairs)
{
    d2aSmrtPtr<PrTF> funk = Neu();
    funk->SetFktGr(FktGr(5));
    funk->GetStufe(9) = 1500;
    funk->GetQuelle(9) = 5;
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // One quantity, 16 inputs, the three values Anz, IntTakt and Zykl, 64 pairs of source and
    // value, and 4 outputs make 152 children. The fixed indices below depend on this number.
    ASSERT_EQ(kinder.size(), 1u + 16 + 3 + 128 + 4);
    EXPECT_EQ(kinder[0], "wert FGr");
    EXPECT_EQ(kinder[1], "ev Fg");
    EXPECT_EQ(kinder[16], "ev EV10");
    EXPECT_EQ(std::vector<std::string>(kinder.begin() + 17, kinder.begin() + 22),
              (std::vector<std::string>{"wert Anz", "wert IntTakt", "wert Zykl", "wert QSt1", "wert St1"}));
    // Pairs start at index 20, so the value of step n is at 19 + 2n. For step 64 that gives 147,
    // directly before the first output.
    EXPECT_EQ(kinder[147], "wert St64");
    EXPECT_EQ(kinder[148], "av Soll");
    // With the quantity first in the element, a reader knows the range and unit before it meets a
    // step value. The loaded step must therefore carry the same unit as the saved one.
    d2aSmrtPtr<PrTF> gelesen = funktest::Geladen<PrTF>(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetFGr().GetWert(), 5);
    EXPECT_EQ(gelesen->GetStufe(9).GetWert(), 1500);
    EXPECT_EQ(gelesen->GetStufe(9).GetEinheit(), funk->GetStufe(9).GetEinheit());
    EXPECT_EQ(gelesen->GetQuelle(9).GetText(), "E4");
}

TEST_F(FunkProfilTest, DocumentationListsTheStepsInUse)
{
    d2aSmrtPtr<PrTF> funk = Neu();
    funk->GetAnz() = 3;
    funk->GetQuelle(0) = 1;
    funk->GetStufe(0) = 215;
    // Step 2 takes its value from an input, so its own 333 must not appear as 33.3. Step 4 is
    // user-defined but lies beyond the count of 3, so it must not be listed at all.
    funk->GetQuelle(1) = 5;
    funk->GetStufe(1) = 333;
    funk->GetQuelle(3) = 1;
    std::string text = funktest::Doku(*funk);
    for (const char* zeile : {"Funktionsgröße: Temperatur °C", "Zyklisch: Nein", "Interner Takt: 00:01:00",
                              "Sollwert (Freigabe = Aus): 0.0", "Stufen:", "Anzahl Stufen: 3",
                              "Stufe 1: Benutzerdef.", "Wert: 21.5", "Stufe 2: E4", "Stufe 3: Aus"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    EXPECT_EQ(text.find("33.3"), std::string::npos) << "a step from an input has no value line\n" << text;
    EXPECT_EQ(text.find("Stufe 4"), std::string::npos) << text;
    // Once the input is fed, its own value is no longer in use and its line has to disappear from
    // the text.
    funk->GetEingang(PrTF::EFgA).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    text = funktest::Doku(*funk);
    EXPECT_EQ(text.find("Sollwert (Freigabe = Aus): 0"), std::string::npos) << text;
}

} // namespace
