// The comparison block's own rules: its defaults and record bytes, the
// quantity read before the values, the check of the differentials, its
// project element's children and its documentation.
#include "FunkTestSupport.h"
#include "ModulTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <regex>

using pelkotest::ExpectAsserts;

namespace
{

// Offset of the block's own record within its slot. Record, Image and Lies all add it, so byte
// numbers in the tests count from the start of that record.
constexpr size_t VergleichDef = r700Funktion::FunkDefEepromSize;

// The helpers work as a chain: Record turns a block into bytes, Image places them in slot 0 of an
// otherwise zeroed image, and Lies reads them into another block. A test can alter bytes between
// the first two steps.
struct FunkVergleichTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkVergleich> Neu()
    {
        d2aSmrtPtr<r700FunkVergleich> funk(new r700FunkVergleich(true));
        funk->SetRegler(regler.Get());
        return funk;
    }
    // The record bytes 0 to n - 1 of a slot filled with 0xA5.
    static std::vector<uint8_t> Record(const r700FunkVergleich& funk, size_t n)
    {
        // The filler makes bytes that the block does not write recognisable. A test that asks for
        // one byte more than the record can thus see where writing stopped.
        std::vector<uint8_t> slot(r700Funktion::FunkEepromSize, 0xA5);
        char* pos = reinterpret_cast<char*>(slot.data()) + VergleichDef;
        funk.SchreibEeprom(pos);
        return std::vector<uint8_t>(slot.begin() + VergleichDef, slot.begin() + VergleichDef + long(n));
    }
    // An image whose function area starts at 0x100, slot 0 holding record.
    static std::vector<uint8_t> Image(const std::vector<uint8_t>& record)
    {
        std::vector<uint8_t> bytes(0x100 + r700Funktion::FunkEepromSize, 0);
        std::copy(record.begin(), record.end(), bytes.begin() + 0x100 + VergleichDef);
        return bytes;
    }
    static void Lies(r700FunkVergleich& funk, pelkotest::Image& image)
    {
        // Must name the same place where Image put the record, or the block would be read from the
        // zeros around it.
        const char* pos = image.Start() + 0x100 + VergleichDef;
        funk.LiesEeprom(image.image, pos);
    }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkVergleichTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    EXPECT_EQ(funk->GetTypName(), " Vergleichsfunktion ");
    EXPECT_EQ(funk->GetFktGr().GetWert(), 4);
    EXPECT_EQ(funk->GetFktGr().GetText().utf8_string(), "Temperatur °C");
    EXPECT_EQ(funk->GetWertB().GetWert().GetTextZahlEh().utf8_string(), "60.0 [°C]");
    EXPECT_EQ(funk->GetDEin().GetTextZahlEh(), "5.0 [K]");
    EXPECT_EQ(funk->GetDAus().GetTextZahlEh(), "0.0 [K]");
    EXPECT_TRUE(funk->GetWertA().IsPflicht());
    EXPECT_FALSE(funk->GetWertB().IsPflicht());

    // Starts from the common record of a new block and sets just the bytes in which this type
    // differs. Numbers are stored low byte first in tenths, so 60.0 is 600, or 0x0258, and appears
    // as 0x58, 0x02.
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(54); // "Fg" on
    erwartet[29] = 0x58; // B 60.0 °C
    erwartet[30] = 0x02;
    erwartet[33] = 0x04; // "Temperatur °C"
    erwartet[34] = 0x32; // "Diff. Ein" 5.0 K
    EXPECT_EQ(Record(*funk, 54), erwartet);
    EXPECT_EQ(Record(*funk, 55).back(), 0xA5) << "byte 54 is not the block's";
}

TEST_F(FunkVergleichTest, PinsStandOnTheRowsOfTheirIndex)
{
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    const char* const ein[] = {"Freigabe Funktion", "Wert A", "Wert B"};
    const char* const aus[] = {"A > B + diff", "Inv. (A > B + diff)", "A = B"};
    // Label, row and pin are checked under the same index, because a shift in one of the tables
    // would connect a pin to the wrong variable.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(funk->GetFipDatas()[i].m_Row, int(i));
        EXPECT_EQ(funk->GetFipDatas()[i].m_Label, ein[i]);
        EXPECT_EQ(funk->GetFipPinByRank(i)->GetName(), funk->GetEV(int32_t(i))->GetXmlName());
        EXPECT_EQ(funk->GetFopDatas()[i].m_Row, int(i));
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label, aus[i]);
    }
    // Three input pins and three output pins, with no further child objects.
    EXPECT_EQ(funk->GetChildObjectsCount(), 6u);
}

TEST_F(FunkVergleichTest, QuantityGivesUnitsAndRangesAndHoldsTheValues)
{
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    // Both values are set high while the temperature ranges apply, so that changing the quantity
    // has to hold them to the new maximum.
    funk->GetWertB().GetWert() = 20000;
    funk->GetDEin() = 2000;
    r700WertFktGr prozent = funk->GetFktGr();
    prozent = 6;
    // Assigning the changed copy through SetFktGr is what passes units and ranges on to B and both
    // differentials and clamps the numbers they hold.
    funk->SetFktGr(prozent);
    const Wert& b = funk->GetWertB().GetWert();
    EXPECT_EQ(b.GetEinheit(), r700GetFktGrEinh(prozent));
    EXPECT_EQ(b.GetMax(), r700GetFktGrRange(prozent).Max);
    EXPECT_EQ(b.GetWert(), std::min(20000, r700GetFktGrRange(prozent).Max));
    EXPECT_EQ(funk->GetDEin().GetEinheit(), r700GetFktGrOffsetEinh(prozent));
    EXPECT_EQ(funk->GetDEin().GetWert(), std::min(2000, r700GetFktGrOffsetRange(prozent).Max));
    EXPECT_EQ(funk->GetDAus().GetRange().Min, r700GetFktGrOffsetRange(prozent).Min);
    // A quantity outside the mask is not taken.
    r700WertFktGr rmf = funk->GetFktGr();
    rmf = 48;
    // A number without a choice falls to the first entry of the mask. Reading an image behaves
    // differently: there the error is reported and the block keeps its quantity.
    EXPECT_EQ(rmf.GetWert(), r700FktGrMaske().GetWert(0));
}

TEST_F(FunkVergleichTest, ReversedDifferentialsAreReadAsTheyAreAndReportedOnce)
{
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    // Set on the block directly, the two values may stand in the wrong order. The dialog would
    // have pulled one of them along.
    funk->GetDEin() = 10;
    funk->GetDAus() = 20;
    pelkotest::Image image(Image(Record(*funk, 54)));
    d2aSmrtPtr<r700FunkVergleich> gelesen = Neu();
    Lies(*gelesen, image);
    // The address leads to the off differential: the record starts at 0x0110 in the image and the
    // value at byte 38, which gives 0x0136. The pair is checked once both are read, hence a single
    // message.
    EXPECT_EQ(image.Errors(), (std::vector<std::string>{
                                  "Adresse 0x0136: " + gelesen->GetBez().utf8_string() +
                                  ", Vergleichsfunktion: Diff. Ein nicht größer oder gleich Diff. Aus"}));
    // The check reports but does not repair, so both numbers stay as stored.
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 10);
    EXPECT_EQ(gelesen->GetDAus().GetWert(), 20);
}

TEST_F(FunkVergleichTest, StoredQuantityIsReadFirstAndAForbiddenOneKeepsTemperature)
{
    d2aSmrtPtr<r700FunkVergleich> prozent = Neu();
    r700WertFktGr fktGr = prozent->GetFktGr();
    fktGr = 6;
    // The quantity has to be set before the differential, whose permitted range depends on it.
    prozent->SetFktGr(fktGr);
    prozent->GetDEin() = r700GetFktGrOffsetRange(fktGr).Max;
    {
        pelkotest::Image image(Image(Record(*prozent, 54)));
        d2aSmrtPtr<r700FunkVergleich> gelesen = Neu();
        Lies(*gelesen, image);
        // The largest percent differential must come back without a message and in the percent
        // unit, so the stored quantity has to be in force before the value is checked.
        EXPECT_TRUE(image.Errors().empty());
        EXPECT_EQ(gelesen->GetFktGr().GetWert(), 6);
        EXPECT_EQ(gelesen->GetDEin().GetWert(), prozent->GetDEin().GetWert());
        EXPECT_EQ(gelesen->GetDEin().GetEinheit(), r700GetFktGrOffsetEinh(fktGr));
    }
    // 48 ("RMF") is no choice; B = 2500.0 lies beyond the temperature range.
    std::vector<uint8_t> record = Record(*Neu(), 54);
    record[33] = 48;
    // 0x61A8 is 25000, that is 2500.0, which exceeds the upper limit of 2000.0 for a temperature.
    record[29] = 0xA8;
    record[30] = 0x61;
    pelkotest::Image image(Image(record));
    d2aSmrtPtr<r700FunkVergleich> gelesen = Neu();
    Lies(*gelesen, image);
    // The order of the messages proves the order of reading: the quantity at 0x0131 is reported
    // before B at 0x012D, although B has the lower address. B is then judged by the temperature
    // range, since the refused quantity leaves 4 in force.
    EXPECT_EQ(image.Errors(), (std::vector<std::string>{"Adresse 0x0131: Parameter hat unzulässigen Wert 48",
                                                        "Adresse 0x012D: Parameter hat Wert 2500.0, erlaubt "
                                                        "-273.2 bis 2000.0"}));
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 4);
    EXPECT_EQ(gelesen->GetWertB().GetWert().GetWert(), 600);
}

// The "wert", "ev" and "av" children of the saved element, in file order.
std::vector<std::string> Kinder(const std::string& text)
{
    std::vector<std::string> kinder;
    // Kept as a named object because the iterators refer to the expression while the loop runs.
    // The first group is the kind of element, the second its name.
    const std::regex kind("<(wert|ev|av) name=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kind); it != std::sregex_iterator(); ++it)
        kinder.push_back((*it)[1].str() + " " + (*it)[2].str());
    return kinder;
}

TEST_F(FunkVergleichTest, ProjectElementHoldsTheQuantityFirst)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    sheet->Append(Neu().Get());
    // The quantity has to precede the inputs and differentials in the file, because reading them
    // applies the range it sets.
    EXPECT_EQ(Kinder(pelkotest::SaveText(*sheet)),
              (std::vector<std::string>{"wert FktGr", "ev Fg", "ev WertA", "ev WertB", "wert DEin", "wert DAus",
                                        "av AgrB", "av AklB", "av AistB"}));
}

TEST_F(FunkVergleichTest, ElementReadsTheQuantityBeforeTheValues)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    sheet->Append(funk.Get());
    std::string text = pelkotest::SaveText(*sheet);
    // 25.0 % fits only the range of the quantity before it.
    text = std::regex_replace(text, std::regex("name=\"FktGr\" val=\"4\""), "name=\"FktGr\" val=\"6\"");
    // A number beyond the range of either quantity shows which one was used: it must end at the
    // maximum of the new one, not of temperature.
    text = std::regex_replace(text, std::regex("name=\"DEin\" val=\"50\""), "name=\"DEin\" val=\"99999\"");
    d2aSmrtPtr<d2aCanvasObject> read = pelkotest::LoadText(text);
    auto* gelesen = dynamic_cast<r700FunkVergleich*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 6);
    EXPECT_EQ(gelesen->GetDEin().GetEinheit(), r700GetFktGrOffsetEinh(gelesen->GetFktGr()));
    EXPECT_EQ(gelesen->GetDEin().GetWert(), r700GetFktGrOffsetRange(gelesen->GetFktGr()).Max);
}

TEST_F(FunkVergleichTest, UnmatchedChildrenAreReportedOnceEachAndDefaultsKept)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    // Both values differ from the defaults, so a child that was matched after all would show up as
    // 20 or 100 instead of 0 or 600.
    funk->GetDAus() = 20;
    funk->GetWertB().GetWert() = 100;
    sheet->Append(funk.Get());
    std::string text = pelkotest::SaveText(*sheet);
    // Each renamed child causes two effects to check: the unknown name is reported, and the member
    // it belonged to keeps its default.
    text = std::regex_replace(text, std::regex("name=\"DAus\""), "name=\"DAusX\"");
    text = std::regex_replace(text, std::regex("ev name=\"WertB\""), "ev name=\"WertC\"");
    text = std::regex_replace(text, std::regex("av name=\"AistB\""), "av name=\"AistC\"");
    // A quantity among the other values is one they do not know.
    text = std::regex_replace(text, std::regex("(<wert name=\"DEin\"[^>]*>)"), "$1<wert name=\"FktGr\" val=\"6\"/>");

    // Has to exist before the text is loaded, since it collects the asserts raised while reading.
    ExpectAsserts expect;
    d2aSmrtPtr<d2aCanvasObject> read = pelkotest::LoadText(text);
    auto* gelesen = dynamic_cast<r700FunkVergleich*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(gelesen);
    std::vector<std::string> meldungen;
    for (const pelkotest::AssertRecord& r : expect.Records())
        meldungen.push_back(std::regex_replace(r.msg, std::regex(" at line [0-9]+"), ""));
    // The messages come in file order: the input, then the two values, then the output. The second
    // "FktGr" is reported like any unknown name.
    EXPECT_EQ(meldungen, (std::vector<std::string>{"No corresponding object for EinVar 'WertC'.",
                                                   "No corresponding object for Wert 'FktGr'.",
                                                   "No corresponding object for Wert 'DAusX'.",
                                                   "No corresponding object for AusVar 'AistC'."}));
    // The quantity inserted after "DEin" must not take effect, so the one read first stays.
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 4);
    EXPECT_EQ(gelesen->GetDAus().GetWert(), 0);
    EXPECT_EQ(gelesen->GetWertB().GetWert().GetWert(), 600);
}

TEST_F(FunkVergleichTest, DocumentationLeavesOutBWhileItHasASource)
{
    d2aSmrtPtr<r700FunkVergleich> funk = Neu();
    const std::string frei = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    EXPECT_NE(frei.find("Eingangsvariable:"), std::string::npos);
    EXPECT_LT(frei.find("Freigabe Funktion"), frei.find("Wert A"));
    EXPECT_LT(frei.find("Ausgangsvariable:"), frei.find("A > (B + Diff.)"));
    EXPECT_NE(frei.find("Funktionsgröße"), std::string::npos);
    EXPECT_NE(frei.find("Temperatur °C"), std::string::npos);
    EXPECT_NE(frei.find("60.0 [°C]"), std::string::npos);
    EXPECT_NE(frei.find("5.0 [K]"), std::string::npos);

    // Once B has a source, its stored 60.0 no longer matters to the block and must vanish from the
    // text, while the differentials are still printed.
    funk->GetWertB().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    const std::string verbunden = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    EXPECT_EQ(verbunden.find("60.0 [°C]"), std::string::npos);
    EXPECT_NE(verbunden.find("Diff. Aus"), std::string::npos);
}

} // namespace
