// The message block's own rules: its record with the fields of each
// data-format version, node masks, pins named apart from their keys, the
// status pins older files lacked, its buttons and its documentation.
#include "Rgl700/FunkMeldung/FunkMeldung.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

// Fixture for the tests that need no display. GoogleTest builds a new one for each test, so the
// model and its blocks are not carried from one test to the next. The member regler is constructed
// before SetUp runs.
struct FunkMeldungTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkMeldung> Neu() { return funktest::Neu<r700FunkMeldung>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkMeldungTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkMeldung> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Meldung ");
    EXPECT_EQ(funk->GetMeldungTyp().GetText(), "Fehler");
    EXPECT_EQ(funk->GetLed().GetText(), "orange");
    // The four input records take bytes 0 to 43, so the block's own values start at 44. Byte 114
    // lies just behind the record and has to keep the fill.
    const std::vector<uint8_t> record = funktest::Record(*funk, 115);
    // Zeros, kind, tone, priority, reset, zero, pop-up, delay, LED, zeros,
    // both masks, display, ten zeros.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 44, record.begin() + 78),
              (std::vector<uint8_t>{0, 0, 0, 0, 3, 0, 5, 0, 0, 1, 10, 0, 2, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 78, record.begin() + 114), std::vector<uint8_t>(36, 0));
    EXPECT_EQ(record[114], 0xA5);
    // Outputs 9 to 13 are the status pins. They exist in a new block but have no row in its image,
    // which -1 expresses.
    for (int32_t i = 9; i < r700FunkMeldung::AnzAusgaenge; ++i)
        EXPECT_EQ(funk->GetFopDatas()[size_t(i)].m_Row, -1) << i;
    // Inputs count from 0 to 3 and outputs from 0 to 13; the first index behind them gives a null
    // pointer.
    EXPECT_EQ(funk->GetEV(4), nullptr);
    EXPECT_EQ(funk->GetAV(14), nullptr);
}

// Images of older versions lack fields; those behind move up and the
// missing ones keep their defaults.
TEST_F(FunkMeldungTest, OlderImagesLackTheirVersionsFields)
{
    d2aSmrtPtr<r700FunkMeldung> funk = Neu();
    // Each value differs from its default (pop-up 1, delay 10, LED 2, the others 0), so the checks
    // below can tell a field that was read from one that was left alone.
    funk->GetPopUp() = 0;
    funk->GetVerz() = 99;
    funk->GetLed() = 5;
    funk->GetKn1_31() = 5;
    funk->GetKn32_62() = 7;
    funk->GetDiEin() = 1;
    funk->GetAV(8)->SetAusgang(4, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // Record ranges with the version that brought them.
    const struct {
        size_t von, bis;
        int32_t ab;
    } teile[] = {{0, 53, 0}, {53, 57, 3}, {57, 59, 6}, {59, 67, 7}, {67, 68, 15}, {68, 78, 20}, {78, 114, 0}};
    // The versions sit on both sides of the steps: 2 lacks whatever came with 3 or later, 6 has no
    // masks yet, 14 no display field, and 20 has the whole record.
    for (int32_t version : {2, 6, 14, 20}) {
        std::vector<uint8_t> alt;
        // Copies the ranges a version knew, one behind the other. Version 2 gets 53 + 36 = 89
        // bytes, version 6 95, version 14 103 and version 20 the full 114.
        for (const auto& t : teile)
            if (t.ab <= version)
                alt.insert(alt.end(), record.begin() + long(t.von), record.begin() + long(t.bis));
        // Fills the image up to its former size again, with a byte that would show up as a wrong
        // value if the reader went too far.
        alt.resize(1008, 0xA5);
        d2aSmrtPtr<r700FunkMeldung> gelesen = Neu();
        funktest::RecordImage image(alt, version);
        image.Lies(*gelesen);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(image.Errors().empty()) << version << ": " << image.Errors().front();
        EXPECT_EQ(gelesen->GetPopUp().GetWert(), version >= 3 ? 0 : 1) << version;
        EXPECT_EQ(gelesen->GetVerz().GetWert(), version >= 3 ? 99 : 10) << version;
        EXPECT_EQ(gelesen->GetLed().GetWert(), version >= 3 ? 5 : 2) << version;
        EXPECT_EQ(gelesen->GetKn1_31().GetWert(), version >= 7 ? 5 : 0) << version;
        EXPECT_EQ(gelesen->GetKn32_62().GetWert(), version >= 7 ? 7 : 0) << version;
        EXPECT_EQ(gelesen->GetDiEin().GetWert(), version >= 15 ? 1 : 0) << version;
        // The outputs come last in the record. This bit is found only if the reader skipped
        // exactly the ranges its version lacks.
        EXPECT_TRUE(gelesen->GetAV(8)->HatAusgang(4)) << version;
    }
}

TEST_F(FunkMeldungTest, NodeMaskWithBitThirtyOneIsRefused)
{
    std::vector<uint8_t> record = funktest::Record(*Neu(), 1008);
    // Bytes 63 to 66 hold the mask of nodes 32 to 62. These 31 nodes use bits 0 to 30, so bit 31
    // stands for no node. The mask is refused as a whole: bit 0, a valid node 32, is not taken
    // over either and the value stays 0.
    funktest::Setze(record, 63, int32_t(0x80000001u), 4);
    d2aSmrtPtr<r700FunkMeldung> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    EXPECT_EQ(image.Errors().size(), 1u);
    EXPECT_EQ(gelesen->GetKn32_62().GetWert(), 0);
}

TEST_F(FunkMeldungTest, NodesAndDocumentation)
{
    d2aSmrtPtr<r700FunkMeldung> funk = Neu();
    EXPECT_NE(funktest::Doku(*funk).find("CAN-Knoten: Keiner"), std::string::npos) << funktest::Doku(*funk);
    uint32_t kn1 = 0, kn2 = 0;
    // The nodes are set out of order on purpose of the listing below, which has to come out
    // ascending.
    for (int n : {62, 1, 32, 31})
        r700FunkMeldung::SetKnoten(kn1, kn2, n, true);
    EXPECT_EQ(kn1, 0x40000001u);
    EXPECT_EQ(kn2, 0x40000001u);
    EXPECT_FALSE(r700FunkMeldung::HatKnoten(kn1, kn2, 2));
    // With all bits set, node 63 would fall on bit 31 of the second mask; the answer has to be no
    // because nodes end at 62.
    EXPECT_FALSE(r700FunkMeldung::HatKnoten(~0u, ~0u, 63));
    funk->GetKn1_31() = int32_t(kn1);
    funk->GetKn32_62() = int32_t(kn2);
    // Kind 2 is "Störung"; a new block has 3, "Fehler".
    funk->GetMeldungTyp() = 2;
    const std::string text = funktest::Doku(*funk);
    EXPECT_NE(text.find("CAN-Knoten: 1, 31, 32, 62"), std::string::npos) << text;
    EXPECT_NE(text.find("Typ: Störung"), std::string::npos) << text;
    // The delay is held in seconds, so the default 10 reads 00:00:10.
    EXPECT_NE(text.find("Verzögerung: 00:00:10"), std::string::npos) << text;
    EXPECT_LT(text.find("Dom. autom. rücksetzen: Nein"), text.find("Anzeige auf anderen Geräten"));
    // Of the outputs only those in the image.
    const std::string ausgaenge = text.substr(rgltest::DokuKopf(text, "Ausgangsvariable"));
    // The search is confined to the section of the outputs, as the input "Warnton aus" would also
    // match "Warnton".
    EXPECT_NE(ausgaenge.find("Warnton"), std::string::npos);
    EXPECT_EQ(ausgaenge.find("Aktivierungsdatum"), std::string::npos);
}

TEST_F(FunkMeldungTest, PinsButtonsAndOlderFiles)
{
    d2aSmrtPtr<r700FunkMeldung> funk = Neu();
    const char* const ein[][2] = {
        {"Fg", "Freigabe Funktion"}, {"Akt", "Aktivieren"}, {"Loe", "Löschen"}, {"WarnA", "Warnton aus"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(funk->GetFipPinByRank(i)->GetName(), ein[i][0]);
        EXPECT_EQ(funk->GetFipDatas()[i].m_Label.utf8_string(), ein[i][1]);
    }
    // Key in the project file, pin name and label. Key and pin name differ in places, as "DEin"
    // and "DEein" do; each has to keep its own spelling.
    const char* const aus[][3] = {{"Meld", "Meld", "Meldung aktiv"},    {"DEin", "DEein", "Dominant Ein"},
                                  {"DAus", "DAus", "Dominant Aus"},     {"DEinE", "DEeinE", "Dom. Ein Exp."},
                                  {"DAusE", "DAusE", "Dom. Aus Exp."},  {"DEinF", "DEeinF", "Dom. Ein Fach."},
                                  {"DAusF", "DAusF", "Dom. Aus Fach."}, {"Entr", "Entr", "Störung entr."},
                                  {"AWarn", "AWarn", "Warnton"},        {"ADat", "ADat", "Aktivierdatum"},
                                  {"AZt", "AZt", "Aktivierzeit"},       {"AnzEr", "AnzEr", "Anz. Ereignisse"},
                                  {"LDat", "LDat", "Letztes Datum"},    {"LZt", "LZt", "Letzte Zeit"}};
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(funk->GetAV(int32_t(i))->GetXmlName(), aus[i][0]);
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i][1]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label.utf8_string(), aus[i][2]);
    }
    EXPECT_EQ(funk->GetEingang(1).GetWert().GetWert(), 0);

    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->GetLabel(), "Warnton aus");
    EXPECT_EQ(buttons[1]->GetLabel(), "Meldung löschen");
    EXPECT_EQ(buttons[2]->GetLabel(), "Störung entriegeln");
    EXPECT_TRUE(dynamic_cast<r700SimWertButtonImpuls*>(buttons[2].get()));

    // The pins hidden by default are shown before saving, so a pin hidden after loading was hidden
    // because of the file's version.
    for (int32_t i = 9; i < 14; ++i)
        funk->GetAV(i)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    // The four inputs are children 0 to 3, so the values start at 4, and the second node mask is
    // the tenth of them at 13.
    EXPECT_EQ(funktest::Kinder(text)[4], "wert Typ");
    EXPECT_EQ(funktest::Kinder(text)[13], "wert Kn32_62");
    // One digit for each of the outputs 9 to 13. From 1.0.6 the first two keep their shown state,
    // from 1.0.19 all five; the versions chosen lie directly on both sides of each step.
    const struct {
        const char* version;
        const char* pins;
    } faelle[] = {{"1.0.5", "00000"}, {"1.0.6", "11000"}, {"1.0.18", "11000"}, {"1.0.19", "11111"}};
    for (const auto& fall : faelle) {
        d2aSmrtPtr<r700FunkMeldung> gelesen = funktest::Geladen<r700FunkMeldung>(text, fall.version);
        ASSERT_TRUE(gelesen);
        std::string pins;
        for (int32_t i = 9; i < 14; ++i)
            pins += gelesen->GetAV(i)->IsShowPin() ? '1' : '0';
        EXPECT_EQ(pins, fall.pins) << fall.version;
    }
}

} // namespace
