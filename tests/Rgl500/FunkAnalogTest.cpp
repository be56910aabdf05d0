// The analog-function block: its values typed by the process quantity, the
// input count that only rises, its record with the offsets on the even
// bytes, the documentation and the dialog that re-types on the spot.
#include "Rgl500/FunkAnalog.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"
#include "common/ZOComboBox.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Empty on purpose: it gives the tests below a suite name of their own, while Platziere, Bearbeite
// and Processor come from the shared fixture.
struct R500FunkAnalog : r500test::FunkFixture {
};

// The block here is held by a smart pointer and placed in no controller, so typing its values must
// work without one. With the count at 1, input 1 has an own set value and input 2 is unused.
TEST_F(R500FunkAnalog, NewBlockAndItsProcessQuantities)
{
    d2aSmrtPtr<r500FunkAnalog> analog = new r500FunkAnalog;
    EXPECT_EQ(analog->GetPGr().GetText().utf8_string(), "Temperatur");
    EXPECT_EQ(analog->GetFunk().GetText().utf8_string(), "Maximum");
    EXPECT_EQ(analog->GetAnz().GetWert(), 1);
    EXPECT_EQ(analog->GetEingang(1).GetBenTyp(), r500BenTyp::Sollwert);
    EXPECT_EQ(analog->GetEingang(2).GetBenTyp(), r500BenTyp::Unbenutzt);
    EXPECT_EQ(analog->GetEFgA().GetWert().GetText().utf8_string(), "0 °C");

    // One row of expectations per process quantity. An input's value has two allowed byte ranges
    // because negative values are stored as bytes above 127: for temperature, 131 to 255 stands
    // for -125 to -1, and 126 to 130 is allowed in neither range.
    struct Case {
        uint8_t pgr;
        int skala, einheit;
        uint8_t min1, max1, min2, max2;
        int efgaSkala;
        uint8_t efgaMax;
        int offSkala;
    };
    // Quantity 2 has no negative values: its second range is 0 to 0, and its own values run from 0
    // to 200.
    for (const Case& c :
         {Case{0, 11, 0, 0, 125, 131, 255, 5, 250, 11}, Case{1, 16, 2, 0, 200, 206, 255, 16, 200, 13},
          Case{2, 7, 13, 0, 200, 0, 0, 7, 200, 5}}) {
        // The same block goes through all three quantities in turn, so a scale or limit left over
        // from the previous round would show up in the next one. SetProzgr has to re-type the six
        // inputs, their offsets and both EFgA values together.
        analog->SetProzgr(r500WertAnaPrGr("PGr", c.pgr));
        EXPECT_EQ(analog->GetPGr().GetWert(), c.pgr);
        for (int n = 1; n <= 6; ++n) {
            const r500Wert& w = analog->GetEingang(n).GetWert();
            EXPECT_EQ(w.GetSkala(), c.skala) << int(c.pgr) << " EV" << n;
            EXPECT_EQ(w.GetEinheit(), c.einheit);
            EXPECT_EQ(w.GetMin1(), c.min1);
            EXPECT_EQ(w.GetMax1(), c.max1);
            EXPECT_EQ(w.GetMin2(), c.min2);
            EXPECT_EQ(w.GetMax2(), c.max2);
            EXPECT_EQ(analog->GetOffset(n).GetSkala(), c.offSkala);
        }
        // The offset of EFgA follows the same scale as the input offsets, whereas EFgA itself can
        // have a scale of its own: 5 against the inputs' 11 for temperature.
        EXPECT_EQ(analog->GetEFgAO().GetSkala(), c.offSkala);
        EXPECT_EQ(analog->GetEFgA().GetWert().GetSkala(), c.efgaSkala);
        EXPECT_EQ(analog->GetEFgA().GetWert().GetMax1(), c.efgaMax);
    }
}

// AnzUpdate raises the count to the highest fed input and does not lower it again. Feeding input 4
// alone gives a count of 4, which also turns the unfed inputs 1 to 3 into set values.
TEST_F(R500FunkAnalog, CountOnlyRises)
{
    auto* analog = Platziere<r500FunkAnalog>();
    analog->GetEingang(4).SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    analog->AnzUpdate();
    EXPECT_EQ(analog->GetAnz().GetWert(), 4);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(analog->GetEingang(n).GetBenTyp(), n <= 4 ? r500BenTyp::Sollwert : r500BenTyp::Unbenutzt)
            << n;
    int a = 0, b = 0;
    analog->GetRam(a, b);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 22);
    // No input is fed any more, yet the count stays at 4: a lower one would switch inputs 2 to 4
    // back to unused.
    analog->GetEingang(4).ResetQuelle();
    analog->AnzUpdate();
    EXPECT_EQ(analog->GetAnz().GetWert(), 4);
}

// Writes a record, then reads altered copies of it into fresh blocks. The limits for the own
// values depend on the process quantity stored in the same record, so the quantity must be
// evaluated before the values are checked.
TEST_F(R500FunkAnalog, RecordKeepsTheOddBytesAndReadsInTheStoredQuantity)
{
    auto* analog = Platziere<r500FunkAnalog>();
    analog->GetOffset(1).SetWert(5);
    analog->GetOffset(2).SetWert(250);
    const std::vector<uint8_t> slot = r500test::Slot(*analog);
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 0x0A),
              (std::vector<uint8_t>{0x01, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
    // Offset n lies at 0x60 + 2 * (n - 1), so offset 2 is at 0x62 and offset 6 at 0x6A. The odd
    // bytes between and after them are not written and keep the 0xA5 that the slot shows wherever
    // a block leaves a byte alone.
    EXPECT_EQ(slot[0x60], 5);
    EXPECT_EQ(slot[0x61], 0xA5);
    EXPECT_EQ(slot[0x62], 250);
    EXPECT_EQ(slot[0x6B], 0xA5);

    // An own value of 210 is -46 °C, but no radiation.
    std::vector<uint8_t> record = slot;
    // 0x41 holds the own value of input 1. As a temperature, 210 means 210 - 256 = -46 and lies
    // within 131 to 255, so it is read without a message.
    record[0x41] = 210;
    auto* temperatur = Platziere<r500FunkAnalog>();
    EXPECT_TRUE(r500test::Lies(*temperatur, record).empty());
    EXPECT_EQ(temperatur->GetEingang(1).GetWert().GetWert(), 210);
    // Byte 0x03 carries the quantity in a coding that differs from GetWert: the new temperature
    // block wrote 1 there although its value is 0.
    record[0x03] = 2;
    // Offset 2 still held 250. It is cleared so that the own value of input 1 is the one thing
    // left to complain about.
    record[0x62] = 0;
    auto* strahlung = Platziere<r500FunkAnalog>();
    const std::vector<std::string> meldungen = r500test::Lies(*strahlung, record);
    ASSERT_EQ(meldungen.size(), 1u);
    // The address in the message is the place in the record, 0x41, on top of 0x0100.
    EXPECT_EQ(meldungen[0], "Adresse 0x0141: Byte hat Wert 210, erlaubt 0 bis 200");
    EXPECT_EQ(strahlung->GetEingang(1).GetWert().GetEinheit(), 13);
}

// Saves a radiation block to project text and loads it, then loads the same text with a quantity
// that does not exist. The order matters on loading, since the quantity decides how a stored value
// byte is to be understood.
TEST_F(R500FunkAnalog, ProjectElementTypesBeforeItReadsTheValues)
{
    auto* analog = Platziere<r500FunkAnalog>();
    analog->SetProzgr(r500WertAnaPrGr("PGr", r500WertAnaPrGr::Strahlung));
    analog->GetEingang(2).GetWert().SetWert(150);
    analog->GetEingang(5).SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    // The sheet gets a clone, so the original stays in the controller of the fixture.
    d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(analog->Clone(0)));
    sheet->Append(kopie.Get());
    std::string text = r500test::SaveText(*sheet);
    d2aSmrtPtr<d2aCanvasObject> gelesen;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    auto* block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkAnalog);
    ASSERT_TRUE(block);
    // Radiation counts in steps of 10 W/m², so 150 is 1500 W/m². Typed as a temperature the same
    // byte would read -106 °C.
    EXPECT_EQ(block->GetEingang(2).GetWert().GetText().utf8_string(), "1500 W/m²");
    // AnzUpdate was not called by the test before saving; the count of 5 comes from input 5 being
    // fed.
    EXPECT_EQ(block->GetAnz().GetWert(), 5) << "the count follows the load";

    // A quantity outside its labels is refused before it types anything.
    const size_t pgr = text.find("<wert name=\"PGr\" val=\"2\"");
    // Without this check a missing text would hand npos to replace, which throws. The 24 there is
    // the length of the searched text and must change with it.
    ASSERT_NE(pgr, std::string::npos);
    text.replace(pgr, 24, "<wert name=\"PGr\" val=\"9\"");
    // The capture has to exist before the load, because the message is logged during it. The load
    // as a whole still succeeds, and the block falls back to temperature.
    pelkotest::LogCapture log;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    // The second load put another sheet into gelesen, so the pointer into the first one must not
    // be used any longer and is fetched again.
    block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkAnalog);
    EXPECT_EQ(block->GetPGr().GetWert(), r500WertAnaPrGr::Temperatur);
    EXPECT_TRUE(log.Contains("PGr"));
}

// Input 1 is fed and gets an offset line, input 2 is not fed and gets its own value instead. The
// filter time appears once the function is Filter, which is why the text is taken both before and
// after that change.
TEST_F(R500FunkAnalog, DocumentsOffsetsOfFedInputsAndTheFilterTime)
{
    auto* analog = Platziere<r500FunkAnalog>();
    analog->GetEingang(1).SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    analog->GetOffset(1).SetWert(15);
    analog->GetEingang(2).GetWert().SetWert(30);
    analog->GetAnz().SetWert(2);
    const std::string maximum = r500test::Doku(*analog);
    EXPECT_EQ(maximum.find("Mittelwert"), std::string::npos);
    analog->GetFunk().SetWert(r500WertAnaFunk::Filter);
    analog->GetFilt().SetWert(100);
    const std::string doku = r500test::Doku(*analog);
    const std::string ende = "Ausgangsvariable:\n"
                             "    Ergebnis:\n"
                             "        Drehz.Ausg.: Keiner\n"
                             "Funk.gr.: Temperatur\n"
                             "Funktion: Filter\n"
                             "Mittelwert: 6.5 Min\n"
                             "Ergebnis (Freig.=Aus): 0 °C\n"
                             "Variable 2: 30 °C\n";
    // Keeps the subtraction below from wrapping round to a huge start position, at which substr
    // would throw.
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    EXPECT_NE(doku.find("Offset: 1.5 K"), std::string::npos) << doku;
    // Looks for a second "Offset" behind the first one. Offsets count in tenths, so the 15 set
    // above is the single hit, "1.5 K".
    EXPECT_EQ(doku.find("Offset", doku.find("Offset") + 1), std::string::npos)
        << "only fed inputs have offsets";
}

// The answer runs while the dialog is open and works on the dialog's copies; the block changes
// after OK. The quantity is switched from temperature to radiation, back and again to radiation,
// to show that re-typing works repeatedly within one dialog.
TEST_F(R500FunkAnalog, DialogRetypesOnTheSpot)
{
    auto* analog = Platziere<r500FunkAnalog>();
    analog->GetEingang(3).SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    analog->AnzUpdate();
    analog->GetEingang(1).GetWert().SetWert(20);
    // -10 is stored as byte 246, which is a valid temperature but lies above the 200 allowed for
    // radiation.
    analog->GetEingang(2).GetWert().SetWert(uint8_t(-10));
    ModalAnswers answers;
    // If another dialog came up, the cast gives null and the answer is Cancel, so nothing is read
    // through a null pointer.
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgAnalog*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_EQ(dlg->GetAnzZeile()->GetKopie().GetMin1(), 3) << "not fewer than the highest fed input";
        EXPECT_FALSE(dlg->GetFiltZeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetVariablenZeile(3)->IsEnabled()) << "a fed input has no own value";
        EXPECT_TRUE(dlg->GetVariablenZeile(2)->IsEnabled());
        EXPECT_FALSE(dlg->GetVariablenZeile(4)->IsEnabled()) << "beyond the count";
        // Entry 5 is the filter function, which enables the row for the filter time.
        r500test::Waehle(*dlg, dlg->GetFunktionZeile(), 5, r500DlgAnalog::IdFunktion);
        EXPECT_TRUE(dlg->GetFiltZeile()->IsEnabled());

        // Re-typing keeps the byte where the new range allows it: 20 stays 20 and now reads 200
        // W/m². Byte 246 is out of range and becomes 0.
        r500test::Waehle(*dlg, dlg->GetPGrZeile(), 2, r500DlgAnalog::IdPGr);
        EXPECT_EQ(dlg->GetAktPGr(), 2);
        EXPECT_EQ(dlg->GetVariablenZeile(1)->GetKopie().GetText().utf8_string(), "200 W/m²");
        EXPECT_EQ(dlg->GetVariablenZeile(2)->GetKopie().GetText().utf8_string(), "0 W/m²");
        r500test::Waehle(*dlg, dlg->GetPGrZeile(), 1, r500DlgAnalog::IdPGr);
        EXPECT_EQ(dlg->GetVariablenZeile(1)->GetKopie().GetText().utf8_string(), "20 °C");
        r500test::Waehle(*dlg, dlg->GetPGrZeile(), 2, r500DlgAnalog::IdPGr);
        // The list starts at the minimum of 3, so entry 1 means a count of 4. Input box 5 is then
        // the last enabled one and box 6 stays disabled.
        r500test::Waehle(*dlg, dlg->GetAnzZeile(), 1, r500DlgAnalog::IdAnz);
        EXPECT_TRUE(dlg->GetEinVarBox(5)->IsEnabled());
        EXPECT_FALSE(dlg->GetEinVarBox(6)->IsEnabled());
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(analog));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(analog->GetPGr().GetWert(), r500WertAnaPrGr::Strahlung);
    EXPECT_EQ(analog->GetFunk().GetWert(), r500WertAnaFunk::Filter);
    EXPECT_EQ(analog->GetAnz().GetWert(), 4);
    EXPECT_EQ(analog->GetEingang(1).GetWert().GetText().utf8_string(), "200 W/m²");
    EXPECT_EQ(analog->GetOffset(6).GetEinheit(), 13) << "the block's values arrive typed";
    // Input 4 is not fed; it became a set value because the dialog raised the count from 3 to 4.
    EXPECT_EQ(analog->GetEingang(4).GetBenTyp(), r500BenTyp::Sollwert);
    // One step takes back the whole dialog, quantity and values together: byte 20 reads as 20 °C
    // again.
    Processor()->Undo();
    EXPECT_EQ(analog->GetPGr().GetWert(), r500WertAnaPrGr::Temperatur);
    EXPECT_EQ(analog->GetEingang(1).GetWert().GetText().utf8_string(), "20 °C");
}

} // namespace
