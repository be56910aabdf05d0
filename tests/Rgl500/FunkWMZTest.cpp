// The heat-meter block: its record with the two copies of calibration and
// counter, reading them back, the project element's number elements, the
// energy-counter requirement, documentation and both dialog layouts.
#include "Rgl500/FunkWMZ.h"
#include "ModalDrive.h"
#include "R500FunkSupport.h"
#include "Rgl500/FunkWMZDlg.h"
#include "Rgl500/RGL500Helfer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

using pelkotest::ModalAnswers;

namespace
{

// Blocks are placed on the fixture's sheet with Platziere. From there the tests go two ways: Text
// and Geladen carry a block through the project file, r500test::Slot and r500test::Lies through
// the controller's record. Comparing both ends shows whether a value survives, and which of share
// and factor is in use.
struct R500FunkWMZ : r500test::FunkFixture {
    // A copy of the block as one project-file text saves and reads it.
    r500FunkWMZ* Geladen(const std::string& text)
    {
        // Text that does not load gives a null pointer, so callers assert on the result before
        // using it.
        if (!r500test::LoadText(text, m_Gelesen))
            return nullptr;
        // The block belongs to the loaded sheet, which m_Gelesen holds. A pointer from one call is
        // therefore to be used up before the next call puts another sheet there. The cast gives
        // null if the first object is of another class.
        return wxDynamicCast(m_Gelesen->GetChildObjectList()->front().Get(), r500FunkWMZ);
    }
    std::string Text(r500FunkWMZ& wmz)
    {
        // A clone goes into a sheet of its own, so the block under test stays where the fixture
        // placed it and can be changed and saved again.
        d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
        d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(wmz.Clone(0)));
        sheet->Append(kopie.Get());
        return r500test::SaveText(*sheet);
    }
    // Writes a word low byte first, as the record keeps it: 9999 is 0x270F and becomes 0x0F, 0x27.
    // No parity bit is added, so it suits the counter words but not the calibration words.
    void Word(std::vector<uint8_t>& slot, size_t at, uint16_t wort)
    {
        slot[at] = uint8_t(wort & 0xFF);
        slot[at + 1] = uint8_t(wort >> 8);
    }

    // Keeps the sheet of the last Geladen call alive for as long as a test uses the block from it.
    d2aSmrtPtr<d2aCanvasObject> m_Gelesen;
};

TEST_F(R500FunkWMZ, RecordOfANewBlock)
{
    auto* w = Platziere<r500FunkWMZ>();
    const std::vector<uint8_t> slot = r500test::Slot(*w);
    // Byte 0 is the factor 1, since a new block has no temperature source, and byte 9 is the flow
    // rate 16, which the documentation shows as 800 l/h.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 12),
              (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00}));
    // The calibration words take 15 bits for the value and bit 15 for even parity. The upper
    // temperature 5000 is 0x1388 with five bits set, so bit 15 is added and 0x9388 is stored. The
    // lower one, 2499, is 0x09C3 with six bits set and stays as it is. The counter follows at
    // offsets 16 and 24 of the copy, written twice.
    const std::vector<uint8_t> kopie = {0x88, 0x93, 0x00, 0x00, 0xC3, 0x09, 0x00, 0x00, 0x00, 0xA5, 0xA5,
                                        0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0x00, 0x00, 0x00, 0x00, 0xA5, 0xA5,
                                        0xA5, 0xA5, 0x00, 0x00, 0x00, 0x00, 0xA5, 0xA5, 0xA5, 0xA5};
    for (const size_t start : {64u, 96u})
        EXPECT_EQ(std::vector<uint8_t>(slot.begin() + long(start), slot.begin() + long(start) + 32), kopie)
            << start;
    // The stretch between the head and the first copy holds no value of the block, so a byte that
    // strays into it shows up here.
    for (size_t i = 12; i < 64; ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
}

// The block is a heat meter only with both temperatures fed; with one or
// none it counts energy by its factor, and the dialog, the record, the
// project file, the documentation and the report agree on that, so the
// factor the dialog offers is the one kept.
TEST_F(R500FunkWMZ, OnlyBothTemperaturesFedMakeAHeatMeter)
{
    // All four combinations of the two sources, so that a rule asking for either temperature
    // instead of both fails in the second and third case.
    struct Case {
        bool vl, rl;
        bool heatMeter;
    } const cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VL " << c.vl << " RL " << c.rl);
        auto* w = Platziere<r500FunkWMZ>();
        // Share and factor get different numbers, both within their ranges, so that byte 0 alone
        // tells which of them was written: 30 for the share, 7 for the factor.
        w->GetFrost().SetWert(30);
        w->GetFaktor().SetWert(7);
        if (c.vl)
            w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
        if (c.rl)
            w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
        std::vector<uint8_t> slot = r500test::Slot(*w);
        EXPECT_EQ(slot[0], c.heatMeter ? 30 : 7);
        EXPECT_EQ(slot[9], 16) << "the flow rate while its input has no source";
        // The project file holds just the value in use. The other one is not expected to come
        // back, which is why the check after loading looks at one of the two.
        const std::string text = Text(*w);
        EXPECT_NE(text.find(c.heatMeter ? "<wert name=\"Frost\" val=\"30\"/>"
                                        : "<wert name=\"Faktor\" val=\"7\"/>"),
                  std::string::npos)
            << text;
        const std::string doku = r500test::Doku(*w);
        EXPECT_EQ(doku.find("Faktor: 7") != std::string::npos, !c.heatMeter) << doku;
        EXPECT_EQ(doku.find("Frostschutz") != std::string::npos, c.heatMeter) << doku;
        // The query starts at 228. GetMinAnf answers true when the block needs more than that,
        // which is the case for the energy counter and not for the heat meter.
        r500AnfAbfrage abfrage(r500RglTyp(r500RglTyp::A), 228, 0);
        EXPECT_EQ(w->GetMinAnf(abfrage), !c.heatMeter);
        r500FunkWMZ* geladen = Geladen(text);
        ASSERT_TRUE(geladen);
        EXPECT_EQ((c.heatMeter ? geladen->GetFrost() : geladen->GetFaktor()).GetWert(), c.heatMeter ? 30 : 7);

        // Read back, the byte goes into the value in use, with its range.
        auto* gelesen = Platziere<r500FunkWMZ>();
        gelesen->GetVL() = w->GetVL();
        gelesen->GetRL() = w->GetRL();
        // An empty list means that no byte was refused. A share of 30 and a factor of 7 must each
        // pass the range of the value they are read into.
        EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
        EXPECT_EQ((c.heatMeter ? gelesen->GetFrost() : gelesen->GetFaktor()).GetWert(), c.heatMeter ? 30 : 7);
    }
    // Without sources the byte is the factor, checked against its own range.
    std::vector<uint8_t> slot = r500test::Slot(*Platziere<r500FunkWMZ>());
    // 0 would be a valid antifreeze share but lies below the factor's range of 1 to 100. The error
    // shows which range was applied, and the factor keeps its default 1.
    slot[0] = 0;
    auto* zaehler = Platziere<r500FunkWMZ>();
    EXPECT_EQ(r500test::Lies(*zaehler, slot),
              (std::vector<std::string>{"Adresse 0x0100: Byte hat Wert 0, erlaubt 1 bis 100"}));
    EXPECT_EQ(zaehler->GetFaktor().GetWert(), 1);
}

// Files of earlier versions kept the antifreeze share of a block with one
// temperature fed and sent it as byte 0, which the controller counts energy
// by. Each file is opened, written by F7, saved, opened again and its
// record imported: the byte the controller got stays, or opening says once
// what changed and why, and nothing after it says more.
TEST_F(R500FunkWMZ, FilesOfEarlierVersionsKeepWhatTheControllerGot)
{
    // The stored element is what the old file holds, byte0 what the record must carry from then
    // on, and saved the element that the next save writes. The told flag is set where a share has
    // to become a factor. A share of 25 turns into factor 25, but a share of 0 is below the
    // factor's range and turns into 1.
    struct Case {
        const char* name;
        bool vl, rl;
        const char* stored;
        uint8_t byte0;
        const char* saved;
        bool told;
    } const cases[] = {
        {"only VL, share 25", true, false, "<wert name=\"Frost\" val=\"25\"/>", 25,
         "<wert name=\"Faktor\" val=\"25\"/>", true},
        {"only RL, share 25", false, true, "<wert name=\"Frost\" val=\"25\"/>", 25,
         "<wert name=\"Faktor\" val=\"25\"/>", true},
        {"only VL, share 0", true, false, "<wert name=\"Frost\" val=\"0\"/>", 1,
         "<wert name=\"Faktor\" val=\"1\"/>", true},
        {"only VL, factor 7", true, false, "<wert name=\"Faktor\" val=\"7\"/>", 7,
         "<wert name=\"Faktor\" val=\"7\"/>", false},
        {"both, share 25", true, true, "<wert name=\"Frost\" val=\"25\"/>", 25,
         "<wert name=\"Frost\" val=\"25\"/>", false},
        {"none, factor 7", false, false, "<wert name=\"Faktor\" val=\"7\"/>", 7,
         "<wert name=\"Faktor\" val=\"7\"/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = Platziere<r500FunkWMZ>();
        if (c.vl)
            w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
        if (c.rl)
            w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
        std::string text = Text(*w);
        // The old file is made from a present one: the first value element, from its start up to
        // and including the closing two characters, is replaced by the stored one. Everything else
        // in the text, the sources included, stays as saved.
        const size_t at = text.find("<wert name=");
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, text.find("/>", at) + 2 - at, c.stored);

        // Capturing starts just before loading, so the count covers the messages of opening alone.
        pelkotest::LogCapture opened;
        r500FunkWMZ* gelesen = Geladen(text);
        ASSERT_TRUE(gelesen);
        // Exactly one warning when a share was taken over as factor, and none when the file
        // already agrees with its sources.
        EXPECT_EQ(opened.CountAt(wxLOG_Warning), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_TRUE(opened.Contains("nur eine Temperatur mit Quelle und zählt Energie mit dem Faktor"));
        }
        EXPECT_EQ(r500test::Slot(*gelesen)[0], c.byte0) << "F7";
        // Saving comes before the second load because Geladen replaces the sheet this block
        // belongs to.
        const std::string saved = Text(*gelesen);
        EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;

        // The saved text now holds a factor, so there is nothing left to convert and a second
        // warning would mean that the first conversion was not kept.
        pelkotest::LogCapture reopened;
        r500FunkWMZ* wieder = Geladen(saved);
        ASSERT_TRUE(wieder);
        EXPECT_EQ(reopened.CountAt(wxLOG_Warning), 0u) << "told again";
        const std::vector<uint8_t> slot = r500test::Slot(*wieder);
        EXPECT_EQ(slot[0], c.byte0) << "F7 after opening again";
        // The last leg goes through the record instead of the file: the import must accept the
        // byte without an error and write the same one again.
        auto* importiert = Platziere<r500FunkWMZ>();
        EXPECT_TRUE(r500test::Lies(*importiert, slot).empty());
        EXPECT_EQ(r500test::Slot(*importiert)[0], c.byte0) << "F7 of the import";
    }
}

// Records that earlier versions wrote: byte 0 held the antifreeze share as
// soon as one temperature had a source, the factor only with none. The
// share's default 0 is no factor: the image is read, the factor keeps its
// default and a note at the record's address says why. A 0 where the
// factor always stood stays refused.
TEST_F(R500FunkWMZ, RecordsOfEarlierVersionsAreRead)
{
    // Byte 0 is put into the record, errors and notes are the counts expected on reading, and
    // written is byte 0 of the next record. With one source, 0 gives a note and the default factor
    // 1, while 25 is taken as factor 25. With both sources 0 is a valid share and comes back as 0.
    // With none it is an error.
    struct Case {
        bool vl, rl;
        uint8_t byte0;
        size_t errors, notes;
        uint8_t written;
    } const cases[] = {
        {true, false, 0, 0, 1, 1}, {false, true, 0, 0, 1, 1},  {true, false, 25, 0, 0, 25},
        {true, true, 0, 0, 0, 0},  {false, false, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "VL " << c.vl << " RL " << c.rl << " byte " << int(c.byte0));
        auto* w = Platziere<r500FunkWMZ>();
        if (c.vl)
            w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
        if (c.rl)
            w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
        // The image is padded in front up to the slot's place, so that positions in it match the
        // addresses named in messages: the slot's first byte is 0x0100.
        std::vector<uint8_t> bytes(r500test::SlotStart, 0xFF);
        std::vector<uint8_t> slot = r500test::Slot(*w);
        slot[0] = c.byte0;
        bytes.insert(bytes.end(), slot.begin(), slot.end());
        pelkotest::Image image(bytes);
        // This block gets no sources beforehand. The expected results differ between the cases for
        // the same byte 0, so the choice between share and factor has to come from what the record
        // says about the sources.
        auto* gelesen = Platziere<r500FunkWMZ>();
        const char* pos = image.Start() + r500test::SlotStart;
        // LiesEeprom is called directly because this test has to tell errors from notes, and the
        // image keeps them in separate lists.
        gelesen->LiesEeprom(image.image, pos);
        EXPECT_EQ(image.image.GetErrors().size(), c.errors) << image.image.GetErrors().Join();
        // The count must be right before the first note is accessed below, hence the assertion
        // that ends the test.
        ASSERT_EQ(image.image.GetNotes().size(), c.notes) << image.image.GetNotes().Join();
        if (c.notes) {
            // Searching backwards from position 0 can match at the very start alone, so this
            // checks that the note begins with the address.
            EXPECT_EQ(image.image.GetNotes()[0].utf8_string().rfind("Adresse 0x0100: ", 0), 0u)
                << image.image.GetNotes()[0];
        }
        EXPECT_EQ(r500test::Slot(*gelesen)[0], c.written) << "F7 after the import";
    }
}

// With a single difference the same number goes into both difference words of both copies. -50 is
// cut to 15 bits, giving 0x7FCE. That has twelve bits set, so the parity bit stays clear and the
// bytes are 0xCE, 0x7F. Offsets 66 and 70 belong to the first copy, 98 and 102 to the second.
TEST_F(R500FunkWMZ, CalibrationWordsCarryParityAndReadBack)
{
    auto* w = Platziere<r500FunkWMZ>();
    w->GetKal().calStat = true;
    w->GetKal().diff = -50;
    const std::vector<uint8_t> slot = r500test::Slot(*w);
    for (const size_t at : {66u, 70u, 98u, 102u}) {
        EXPECT_EQ(slot[at], 0xCE) << at;
        EXPECT_EQ(slot[at + 1], 0x7F) << at;
    }
    // 0xCA marks a copy as calibrated, whereas an uncalibrated block has 0 at this place. Each
    // copy carries its own mark.
    EXPECT_EQ(slot[72], 0xCA);
    EXPECT_EQ(slot[104], 0xCA);
    auto* gelesen = Platziere<r500FunkWMZ>();
    r500test::Lies(*gelesen, slot);
    EXPECT_TRUE(gelesen->GetKal().calStat);
    // The record has no byte for the version checked here. It follows from the two difference
    // words: equal ones are read as a single difference.
    EXPECT_EQ(gelesen->GetKal().version, 0);
    EXPECT_EQ(gelesen->GetKal().diff, -50);
    EXPECT_EQ(gelesen->GetKal().tMax, 5000);
}

TEST_F(R500FunkWMZ, ReadingChoosesTheCopies)
{
    using Kal = r500FunkWMZ::Kalibrierung;
    const Kal standard;
    // Builds a calibrated state with the given differences and leaves the temperatures and the
    // counter at their defaults, so the cases differ just in what decides the choice of copy.
    const auto mit = [](int32_t version, int32_t dMax, int32_t dMin) {
        Kal k;
        k.calStat = true;
        k.version = version;
        k.dMax = dMax;
        k.dMin = dMin;
        return k;
    };
    auto* quelle = Platziere<r500FunkWMZ>();
    // Each case writes one calibration, damages the record through aendere and names the
    // calibration that reading must deliver. The lambdas capture nothing and so convert to the
    // plain function pointer.
    struct Case {
        const char* name;
        Kal geschrieben;
        void (*aendere)(std::vector<uint8_t>&);
        Kal erwartet;
    };
    Kal gleich = mit(1, 20, 20);
    // Two equal differences of 20 cannot be told from a single one in the record. They come back
    // as version 0 with diff 20, while dMax and dMin keep the 20 that was read.
    Kal gleichGelesen = gleich;
    gleichGelesen.version = 0;
    gleichGelesen.diff = 20;
    Kal zweite = mit(1, 20, -30);
    // A cleared mark at 72 rules out the first copy and the second one is used. With both marks
    // cleared, or one flipped bit in each copy spoiling the parity, no copy is left and the block
    // keeps the default calibration.
    const Case cases[] = {
        {"older version", mit(1, 20, -30), [](std::vector<uint8_t>&) {}, mit(1, 20, -30)},
        {"equal differences", gleich, [](std::vector<uint8_t>&) {}, gleichGelesen},
        {"not calibrated", mit(1, 20, -30), [](std::vector<uint8_t>& s) { s[72] = s[104] = 0; }, standard},
        {"second copy", mit(1, 20, -30), [](std::vector<uint8_t>& s) { s[72] = 0; }, zweite},
        {"parity in both", mit(1, 20, -30),
         [](std::vector<uint8_t>& s) {
             s[64] ^= 0x01;
             s[96] ^= 0x01;
         },
         standard},
    };
    for (const Case& c : cases) {
        quelle->GetKal() = c.geschrieben;
        std::vector<uint8_t> slot = r500test::Slot(*quelle);
        c.aendere(slot);
        auto* gelesen = Platziere<r500FunkWMZ>();
        // A rejected copy is not reported. Falling back to the other copy or to the defaults
        // leaves the error list empty.
        EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty()) << c.name;
        EXPECT_EQ(gelesen->GetKal(), c.erwartet) << c.name;
    }
}

// The counter is stored as tenths of a kWh and whole MWh, twice in each copy. A copy counts when
// its two entries agree, and of two such copies the higher reading wins, compared by MWh first.
TEST_F(R500FunkWMZ, ReadingTakesTheHigherValidCounter)
{
    auto* w = Platziere<r500FunkWMZ>();
    struct Case {
        uint16_t kWh1, mWh1, kWh2, mWh2;
        bool ersteKaputt;
        uint32_t kWh, mWh;
    };
    for (const Case& c : {Case{200, 1, 199, 1, false, 200, 1}, Case{199, 1, 200, 1, false, 200, 1},
                          // One MWh is more than 999.9 kWh.
                          Case{0, 1, 9999, 0, false, 0, 1}, Case{9999, 0, 0, 1, false, 0, 1},
                          Case{500, 9, 100, 2, true, 100, 2}}) {
        std::vector<uint8_t> slot = r500test::Slot(*w);
        // Offsets 80 and 88 are the two entries in the first copy, and those of the second copy
        // lie 32 bytes further on. The kWh word stands before the MWh word.
        for (const size_t at : {80u, 88u}) {
            Word(slot, at, c.kWh1);
            Word(slot, at + 2, c.mWh1);
            Word(slot, at + 32, c.kWh2);
            Word(slot, at + 34, c.mWh2);
        }
        // Changes one of the two entries: 500 stays at offset 80 while 501 goes to 88. The first
        // copy is then out, so 2 MWh from the second is read although 9 MWh would be higher.
        if (c.ersteKaputt)
            Word(slot, 88, uint16_t(c.kWh1 + 1));
        auto* gelesen = Platziere<r500FunkWMZ>();
        r500test::Lies(*gelesen, slot);
        EXPECT_EQ(gelesen->GetKal().kWh, c.kWh) << c.kWh1 << "/" << c.kWh2;
        EXPECT_EQ(gelesen->GetKal().mWh, c.mWh) << c.kWh1 << "/" << c.kWh2;
    }
}

TEST_F(R500FunkWMZ, ProjectElementKeepsNumbersAndRefusesBadOnes)
{
    auto* w = Platziere<r500FunkWMZ>();
    // The order is calStat, version, tMax, dMax, tMin, dMin, diff, kWh, mWh, with temperatures and
    // differences in hundredths and kWh in tenths.
    w->GetKal() = {true, 1, 5100, -20, 2000, 30, 0, 345, 12};
    w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    w->GetFrost().SetWert(25);
    std::string text = Text(*w);
    EXPECT_NE(text.find("<wert name=\"Frost\" val=\"25\"/>"), std::string::npos) << text;
    // With both temperatures fed the share is in use, so the factor must not appear anywhere in
    // the text.
    EXPECT_EQ(text.find("Faktor"), std::string::npos);
    EXPECT_NE(text.find("<int RGL500Version=\"1\" TMax=\"5100\" DMax=\"-20\" TMin=\"2000\" DMin=\"30\" "
                        "Diff=\"0\" KWh=\"345\" MWh=\"12\"/>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<bool CalStat=\"true\"/>"), std::string::npos);
    r500FunkWMZ* gelesen = Geladen(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetKal(), w->GetKal());
    EXPECT_EQ(gelesen->GetFrost().GetWert(), 25);

    // Values just outside the limits: 10000 tenths would be a full MWh, 16384 no longer fits a
    // signed 15-bit word, and a counter cannot be negative. Each costs one warning, but the block
    // itself still loads.
    for (const auto& [von, nach] : {std::pair{"KWh=\"345\"", "KWh=\"10000\""},
                                    {"TMax=\"5100\"", "TMax=\"16384\""},
                                    {"MWh=\"12\"", "MWh=\"-1\""}}) {
        std::string kaputt = text;
        kaputt.replace(kaputt.find(von), strlen(von), nach);
        pelkotest::LogCapture log;
        gelesen = Geladen(kaputt);
        ASSERT_TRUE(gelesen) << nach;
        EXPECT_EQ(log.CountAt(wxLOG_Warning), 1u) << nach;
    }
    // The block at hand is the one from the last pass, where the MWh value was -1.
    EXPECT_EQ(gelesen->GetKal().mWh, 0u) << "the default";
    std::string version = text;
    // 17 is the length of the attribute with its quotes, so the whole of it is exchanged. An
    // unknown version 7 is read as 1.
    version.replace(version.find("RGL500Version=\"1\""), 17, "RGL500Version=\"7\"");
    gelesen = Geladen(version);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetKal().version, 1);
}

TEST_F(R500FunkWMZ, CloneAndAssignCarryCalibrationAndCounter)
{
    auto* w = Platziere<r500FunkWMZ>();
    w->GetKal() = {true, 1, 5100, -20, 2000, 30, 0, 345, 12};
    w->GetFaktor().SetWert(9);
    w->GetFluss().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    // The smart pointer holds the clone, which is on no sheet. Assign then copies from the clone
    // instead of the original, so a value that either step drops is missing in the target.
    d2aSmrtPtr<r500FunkWMZ> kopie(static_cast<r500FunkWMZ*>(w->Clone(0)));
    EXPECT_EQ(kopie->GetKal(), w->GetKal());
    auto* ziel = Platziere<r500FunkWMZ>();
    ziel->Assign(*kopie);
    EXPECT_EQ(ziel->GetKal(), w->GetKal());
    EXPECT_EQ(ziel->GetFaktor().GetWert(), 9);
    EXPECT_TRUE(ziel->GetFluss().HatQuelle());
    // An index past the last input or output gives a null pointer, and MWh sits at the last valid
    // output index.
    EXPECT_EQ(ziel->GetEV(5), nullptr);
    EXPECT_EQ(ziel->GetAV(4), nullptr);
    EXPECT_EQ(ziel->GetAV(3)->GetName(), "MWh");
}

TEST_F(R500FunkWMZ, EnergyCounterUseNeedsA320)
{
    auto* w = Platziere<r500FunkWMZ>();
    // Every question needs a fresh query, because GetMinAnf raises m_MinOs in the query it is
    // given: from 228 to 320 for an energy counter, and not at all for a heat meter.
    const auto frage = [w] {
        r500AnfAbfrage abfrage(r500RglTyp(r500RglTyp::A), 228, 0);
        const bool ja = w->GetMinAnf(abfrage);
        EXPECT_EQ(abfrage.m_MinOs, ja ? 320 : 228);
        return ja;
    };
    EXPECT_TRUE(frage());
    w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    EXPECT_TRUE(frage()) << "one temperature is not a heat meter for the report";
    w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    EXPECT_FALSE(frage());
}

TEST_F(R500FunkWMZ, Documentation)
{
    auto* w = Platziere<r500FunkWMZ>();
    w->GetKal().mWh = 12;
    w->GetKal().kWh = 3456;
    // Checks the end of the text, since what comes before depends on the inputs. The length is
    // compared first because the unsigned subtraction would wrap for a text shorter than the
    // ending.
    const auto ende = [](const std::string& doku, const std::string& schluss) {
        return doku.size() >= schluss.size() && doku.substr(doku.size() - schluss.size()) == schluss;
    };
    std::string doku = r500test::Doku(*w);
    // The kWh are kept in tenths, so 3456 is printed as 345.6 after the whole MWh.
    EXPECT_TRUE(ende(doku, "Faktor: 1\nZählerstand: 12 MWh 345.6 kWh\n")) << doku;
    EXPECT_EQ(doku.find("Ausgangsvariable"), std::string::npos);
    w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    doku = r500test::Doku(*w);
    EXPECT_TRUE(ende(doku, "Frostschutz: 0 %\nDurchfluss: 800 l/h\nKalibrierung:\n    unkalibiriert\n"
                           "Zählerstand: 12 MWh 345.6 kWh\n"))
        << doku;
    // Version 1 prints both columns, the lower temperature first: 2499 becomes 24.99 °C with -0.30
    // K, and 5000 becomes 50.00 °C with 0.20 K.
    w->GetKal() = {true, 1, 5000, 20, 2499, -30, 0, 0, 0};
    doku = r500test::Doku(*w);
    EXPECT_NE(doku.find("Kalibrierung:\n    Kalibriertemperatur:\n        untere: 24.99 °C\n"
                        "        obere: 50.00 °C\n    Differenz:\n        untere: -0.30 K\n"
                        "        obere: 0.20 K\n"),
              std::string::npos)
        << doku;
    // Version 0 replaces both columns by the single difference, where 5 hundredths are 0.05 K. The
    // temperatures drop out of the text.
    w->GetKal().version = 0;
    w->GetKal().diff = 5;
    EXPECT_NE(r500test::Doku(*w).find("Kalibrierung:\n    Differenz: 0.05 K\n"), std::string::npos);
}

// LiesFest turns a decimal text into an integer scaled by the given number of places. "1.15" with
// two places must give 115, where multiplying a double by 100 and cutting it off would give 114. A
// comma is taken like a point, missing places are filled with zeros and surplus ones cut off, so
// "1,239" gives 123.
TEST(R500WmzLiesFest, ReadsDecimalsExactly)
{
    struct Case {
        const char* text;
        int stellen;
        // Empty, so that a text which is no number can be told from a valid 0.
        std::optional<int32_t> wert;
    };
    for (const Case& c :
         {Case{"1.15", 2, 115}, Case{"999.9", 1, 9999}, Case{"-0.5", 2, -50}, Case{"50", 2, 5000},
          Case{"1,239", 2, 123}, Case{"-120", 2, -12000}, Case{"", 2, std::nullopt},
          Case{"1.2.3", 2, std::nullopt}, Case{"abc", 0, std::nullopt}, Case{"32767", 0, 32767}})
        EXPECT_EQ(r500DlgWMZ::LiesFest(c.text, c.stellen), c.wert) << c.text;
}

TEST_F(R500FunkWMZ, EnergyCounterDialogEditsFactorAndCounterOnly)
{
    auto* w = Platziere<r500FunkWMZ>();
    // A number other than the default 5000, so that a dialog writing back its hidden calibration
    // fields would be noticed.
    w->GetKal().tMax = 6000;
    ModalAnswers answers;
    // The handler runs while the dialog is modal and its return value ends it. Should another
    // dialog turn up, it is cancelled and the checks on the block fail afterwards.
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgWMZ*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetFaktorZeile()->GetCombo()->IsShown());
        EXPECT_FALSE(dlg->GetKalibrierung()->IsShown());
        EXPECT_FALSE(dlg->GetFrostZeile()->GetCombo()->IsShown());
        EXPECT_EQ(dlg->GetNotebook()->GetPageCount(), 2u);
        // The list starts at factor 1, so index 4 selects factor 5.
        dlg->GetFaktorZeile()->SetIndex(4);
        dlg->GetMWhFeld()->ChangeValue("32767");
        dlg->GetKWhFeld()->ChangeValue("999.9");
        EXPECT_TRUE(dlg->Pruefe());
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(w));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(w->GetFaktor().GetWert(), 5);
    EXPECT_EQ(w->GetKal().mWh, 32767u);
    EXPECT_EQ(w->GetKal().kWh, 9999u);
    EXPECT_EQ(w->GetKal().tMax, 6000) << "the calibration is left alone";
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500FunkWMZ, HeatMeterDialogCalibration)
{
    auto* w = Platziere<r500FunkWMZ>();
    w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    // The version is set while the block is still uncalibrated, so that switching the calibration
    // on opens the layout with two columns.
    w->GetKal().version = 1;
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgWMZ*>(d);
        if (!dlg)
            return wxID_CANCEL;
        using F = r500DlgWMZ::Feld;
        EXPECT_FALSE(dlg->GetFaktorZeile()->GetCombo()->IsShown());
        EXPECT_TRUE(dlg->GetFeld(F::TMax)->GetValue().empty());
        EXPECT_FALSE(dlg->GetFeld(F::TMax)->IsEnabled());
        EXPECT_FALSE(dlg->GetVersion()->IsEnabled());
        // Switched on, the fields show the block's numbers.
        dlg->GetKalibrierung()->SetValue(true);
        // Setting the checkbox from code sends no event, so the click is sent by hand. Without it
        // the dialog would not fill and enable its fields.
        wxCommandEvent klick(wxEVT_CHECKBOX, r500DlgWMZ::IdKalibrierung);
        dlg->ProcessWindowEvent(klick);
        EXPECT_EQ(dlg->GetFeld(F::TMax)->GetValue(), "50.00");
        EXPECT_EQ(dlg->GetFeld(F::TMin)->GetValue(), "24.99");
        EXPECT_TRUE(dlg->GetFeld(F::TMax)->IsShown());
        EXPECT_FALSE(dlg->GetFeld(F::Diff)->IsShown());
        // A field left out of range is reset before it is hidden.
        dlg->GetFeld(F::TMax)->ChangeValue("40");
        // Selection 0 is the version with a single difference. As with the checkbox, the choice
        // made from code needs its event sent separately before the layout changes.
        dlg->GetVersion()->SetSelection(0);
        wxCommandEvent wahl(wxEVT_CHOICE, r500DlgWMZ::IdVersion);
        dlg->ProcessWindowEvent(wahl);
        EXPECT_EQ(dlg->GetFeld(F::TMax)->GetValue(), "50.00");
        EXPECT_FALSE(dlg->GetFeld(F::TMax)->IsShown());
        EXPECT_TRUE(dlg->GetFeld(F::Diff)->IsShown());
        // A well-formed number can still be refused: -120 reads as -12000 hundredths, which is
        // outside the field's range.
        dlg->GetFeld(F::Diff)->ChangeValue("-120");
        EXPECT_FALSE(dlg->Pruefe());
        // Longer than the field's six characters: taken whole and refused,
        // where a field that stopped at six would hold -1.234 and store it.
        for (const char* longer : {"-1.2345", "+1.15", "1.15 "}) {
            dlg->GetFeld(F::Diff)->ChangeValue(longer);
            EXPECT_EQ(dlg->GetFeld(F::Diff)->GetValue(), longer);
            EXPECT_FALSE(dlg->Pruefe()) << longer;
        }
        dlg->GetFeld(F::Diff)->ChangeValue("1.15");
        EXPECT_TRUE(dlg->Pruefe());
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(w));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(w->GetKal().calStat);
    EXPECT_EQ(w->GetKal().version, 0);
    EXPECT_EQ(w->GetKal().diff, 115);
    // The upper temperature is what the reset put back, not the 40 typed before the layout
    // changed.
    EXPECT_EQ(w->GetKal().tMax, 5000);
}

TEST_F(R500FunkWMZ, DialogCancelLeavesNoTrace)
{
    auto* w = Platziere<r500FunkWMZ>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        if (auto* dlg = dynamic_cast<r500DlgWMZ*>(d))
            dlg->GetMWhFeld()->ChangeValue("7");
        return wxID_CANCEL;
    });
    // Bearbeite reports true for a cancelled dialog as well, so the unchanged counter and the
    // empty undo list are what show that nothing was applied.
    EXPECT_TRUE(Bearbeite(w));
    EXPECT_EQ(w->GetKal().mWh, 0u);
    EXPECT_FALSE(Processor()->CanUndo());
}

// A block whose stored calibration lies outside the fields' ranges (as an
// image or a file may bring it): OK on the dialog's own button ends it
// whenever the field out of range is one the layout does not show, and
// keeps it open when the user can see and mend it.
TEST_F(R500FunkWMZ, OkIsNeverBlockedByAFieldNobodySees)
{
    // The same bad lower temperature is used throughout, and the layout alone decides. An energy
    // counter shows no calibration and a single difference shows no temperatures, so OK goes
    // through. With two columns the field is visible and OK has to be refused.
    struct Case {
        const char* what;
        bool temperatures;
        int version;
        bool endsWithOk;
    };
    for (const Case& c : {Case{"energy counter", false, 1, true}, Case{"single difference", true, 0, true},
                          Case{"two columns", true, 1, false}}) {
        SCOPED_TRACE(c.what);
        auto* w = Platziere<r500FunkWMZ>();
        if (c.temperatures) {
            w->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
            w->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
        }
        r500FunkWMZ::Kalibrierung& kal = w->GetKal();
        kal.calStat = true;
        kal.version = c.version;
        // 30.00 °C lies outside what the field for the lower temperature accepts. It is set
        // directly on the block, past any check by the dialog.
        kal.tMin = 3000;
        ModalAnswers answers;
        pelkotest::Drive<r500DlgWMZ>(
            answers, [](r500DlgWMZ& dlg) { dlg.GetMWhFeld()->ChangeValue("12"); }, wxID_OK);
        EXPECT_TRUE(Bearbeite(w));
        EXPECT_EQ(answers.Shown(), 1u);
        // The typed 12 MWh reach the block just when OK was accepted, so they serve as the sign of
        // how the dialog ended.
        EXPECT_EQ(w->GetKal().mWh, c.endsWithOk ? 12u : 0u);
        EXPECT_EQ(w->GetKal().tMin, 3000) << "the stored calibration is kept";
        EXPECT_EQ(Processor()->CanUndo(), c.endsWithOk);
        // The fixture's processor is shared by the cases. Without clearing it, the undo entry of
        // an accepted case would still be there when the refused one is checked.
        Processor()->ClearCommands();
    }
}

} // namespace
