// The timer block's own rules: its record, the retrigger choices by mode,
// the layouts of older images (no time inputs below version 7, whole
// seconds below 3, multiplied without overflow), older project files, the
// documentation by mode and sources and its simulation button.
#include "Rgl700/FunkTimer/FunkTimer.h"
#include "FunkBlockTestSupport.h"
#include "Rgl700/simulation/DataSimulation.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using TiTF = r700FunkTimer;

// The fixture registers the block types before each test and holds one controller model that every
// block from Neu belongs to.
struct FunkTimerTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<TiTF> Neu() { return funktest::Neu<TiTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkTimerTest, RecordAndTheRetriggerChoicesByMode)
{
    d2aSmrtPtr<TiTF> funk = Neu();
    EXPECT_EQ(funk->GetEingang(TiTF::Verh).GetWert().GetTextZahlEh(), "100.0 [%]");
    funk->GetRetr() = 2;
    funk->GetEin() = 600;
    // Four different bytes make the byte order visible: 0x01020304 must appear in the record as 4,
    // 3, 2, 1.
    funk->GetAus() = 0x01020304;
    funk->GetFgA() = 2;
    funk->GetAV(1)->SetAusgang(1, true);
    // The block's record is 75 bytes long. One byte more is fetched so that the trailing 0xA5
    // filler shows that nothing is written past the end.
    const std::vector<uint8_t> record = funktest::Record(*funk, 76);
    // From byte 55 on: mode, flank, retrigger, release choice, then on time at 59 (600 is 0x0258)
    // and off time at 63, four bytes each. The 1 at byte 71 comes from the output set above.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 55, record.end()),
              (std::vector<uint8_t>{0, 0, 2, 2, 0x58, 0x02, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0xA5}));

    funk->GetMod() = 2;
    // The rule is applied after the mode is set: it cuts the list to two choices and moves the
    // stored 2 to 1. Back in mode 0 the third choice returns.
    funk->RetriggerRegel();
    EXPECT_EQ(funk->GetRetr().GetWert(), 1);
    EXPECT_EQ(funk->GetRetr().GetTexte().GetCount(), 2u);
    funk->GetMod() = 0;
    funk->RetriggerRegel();
    EXPECT_EQ(funk->GetRetr().GetTexte().GetCount(), 3u);
}

TEST_F(FunkTimerTest, OlderImageLayouts)
{
    d2aSmrtPtr<TiTF> funk = Neu();
    funk->GetMod() = 5;
    funk->GetFlank() = 1;
    funk->GetFgA() = 3;
    const std::vector<uint8_t> record = funktest::Record(*funk, 75);
    // Version 6: no time inputs, the mode at 33.
    std::vector<uint8_t> v6(record.begin(), record.begin() + 33);
    // Dropping bytes 33 to 54 moves everything behind them down by 22, so the mode goes from 55 to
    // 33, the on time from 59 to 37 and the off time from 63 to 41.
    v6.insert(v6.end(), record.begin() + 55, record.end());
    struct Fall {
        int32_t version;
        int32_t ein, aus;
        int32_t erwartetEin, erwartetAus;
    };
    // Version 6 values are taken as they are. Version 2 values are multiplied by ten and held at
    // 317087999: 5 becomes 50, and 40000000 would be 400000000 and is capped. In the last case the
    // product 3170879990 no longer fits in 32 signed bits, so a plain int32_t multiplication would
    // not reach the cap.
    const Fall faelle[] = {
        {6, 5, 40000000, 5, 40000000},
        {2, 5, 40000000, 50, 317087999},
        {2, 317087999, 0, 317087999, 0},
    };
    for (const Fall& fall : faelle) {
        std::vector<uint8_t> bytes = v6;
        funktest::Setze(bytes, 37, fall.ein, 4);
        funktest::Setze(bytes, 41, fall.aus, 4);
        bytes.resize(1008, 0xA5);
        d2aSmrtPtr<TiTF> gelesen = Neu();
        funktest::RecordImage image(bytes, fall.version);
        image.Lies(*gelesen);
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(image.Errors().empty()) << fall.version << ": " << image.Errors().front();
        EXPECT_EQ(gelesen->GetMod().GetWert(), 5) << fall.version;
        EXPECT_EQ(gelesen->GetFlank().GetWert(), 1) << fall.version;
        EXPECT_EQ(gelesen->GetFgA().GetWert(), 3) << fall.version;
        EXPECT_EQ(gelesen->GetEin().GetWert(), fall.erwartetEin) << fall.version;
        EXPECT_EQ(gelesen->GetAus().GetWert(), fall.erwartetAus) << fall.version;
        // An image without time inputs must leave the on-time input of the new block unused.
        EXPECT_FALSE(gelesen->GetEingang(TiTF::EinZ).IsBenutzt());
    }
}

TEST_F(FunkTimerTest, StoppenOutsidePulseModeIsReportedInAnImage)
{
    d2aSmrtPtr<TiTF> funk = Neu();
    std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // Byte 55 is the mode and byte 57 the retrigger choice. Mode 3 has two choices, so 2 is out of
    // range: the reader reports it once and keeps 0, whereas a project file turns the same value
    // into 1.
    record[55] = 3;
    record[57] = 2;
    d2aSmrtPtr<TiTF> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    EXPECT_EQ(image.Errors().size(), 1u);
    EXPECT_EQ(gelesen->GetRetr().GetWert(), 0);
    EXPECT_EQ(gelesen->GetRetr().GetTexte().GetCount(), 2u);
}

TEST_F(FunkTimerTest, OlderProjectFiles)
{
    d2aSmrtPtr<TiTF> funk = Neu();
    funk->GetEingang(TiTF::EinZ).SetShowPin(true);
    funk->GetRetr() = 2;
    // Times ten this exceeds the limit, so the oldest file version below must load the capped
    // value and the newer ones the number itself.
    funk->GetEin() = 40000000;
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // Asserted first, because the range below runs up to begin() + 11 and would pass the end of a
    // shorter list.
    ASSERT_GE(kinder.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(kinder.begin() + 5, kinder.begin() + 11),
              (std::vector<std::string>{"wert Mod", "wert Flank", "wert Retr", "wert Ein", "wert Aus",
                                        "wert FgA"}));
    // The same text is loaded under three versions, so any difference comes from the version
    // alone: 1.0.2 scales the time by ten and caps it, 1.0.7 takes it unchanged but ignores the
    // pin flag of the time input, and 1.0.8 reads both.
    for (const auto& [version, ein, pin] :
         {std::tuple{"1.0.2", 317087999, false}, std::tuple{"1.0.7", 40000000, false},
          std::tuple{"1.0.8", 40000000, true}}) {
        d2aSmrtPtr<TiTF> gelesen = funktest::Geladen<TiTF>(text, version);
        ASSERT_TRUE(gelesen) << version;
        EXPECT_EQ(gelesen->GetEin().GetWert(), ein) << version;
        EXPECT_EQ(gelesen->GetEingang(TiTF::EinZ).IsShowPin(), pin) << version;
        EXPECT_EQ(gelesen->GetRetr().GetWert(), 2) << version;
    }
    // "Stoppen" from a file in another mode becomes "Ja".
    d2aSmrtPtr<TiTF> verz = funktest::Geladen<TiTF>(
        std::regex_replace(text, std::regex("name=\"Mod\" val=\"0\""), "name=\"Mod\" val=\"2\""));
    ASSERT_TRUE(verz);
    // If the pattern did not match, the mode would stay 0 and the value 2, so this check also
    // covers the replacement.
    EXPECT_EQ(verz->GetRetr().GetWert(), 1);
}

TEST_F(FunkTimerTest, DocumentationByModeAndSources)
{
    d2aSmrtPtr<TiTF> funk = Neu();
    std::string text = funktest::Doku(*funk);
    for (const char* zeile :
         {"Modus: Impuls", "Flanke: Pos/Neg", "Retriggern: Nein", "Impulszeit: ", "Tastverhältnis: 100.0",
          "wenn Freigabe Timer = Aus:", "Restlaufzeit: Wird 0 gesetzt"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    funk->GetMod() = 5;
    funk->RetriggerRegel();
    EXPECT_NE(funktest::Doku(*funk).find("Ein: "), std::string::npos);
    // A connected on-time input takes the on time's line, not the off time's.
    funk->GetEingang(TiTF::EinZ).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    text = funktest::Doku(*funk);
    // The line breaks on both sides demand a line holding the heading alone. It stays while one of
    // the two times is still documented and goes once both inputs are connected.
    EXPECT_NE(text.find("\nImpulszeit:\r"), std::string::npos) << text;
    EXPECT_NE(text.find("Aus: "), std::string::npos) << text;
    EXPECT_EQ(text.find("Ein: "), std::string::npos) << text;
    funk->GetEingang(TiTF::AusZ).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    text = funktest::Doku(*funk);
    // With both times fed by inputs no time line is left, and mode 5 uses neither the flank nor
    // the retrigger setting.
    for (const char* zeile : {"Impulszeit", "Retriggern", "Flanke"})
        EXPECT_EQ(text.find(zeile), std::string::npos) << zeile << "\n" << text;

    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(dynamic_cast<r700SimWertButtonToggle*>(buttons[0].get()));
    EXPECT_EQ(buttons[0]->GetLabels(),
              wxArrayString(2, std::array<wxString, 2>{"Timer starten", "Timer stoppen"}.data()));
}

} // namespace
