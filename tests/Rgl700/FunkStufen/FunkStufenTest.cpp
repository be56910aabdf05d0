// The stage switch's own rules: the defaults of both modes, the one-byte
// layout of older images, limits out of order reported at the maximum's
// last byte, older files in mode "Stufen", the buttons per stage, manual
// operation and the documentation.
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

struct FunkStufenTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkStufen> Neu() { return funktest::Neu<r700FunkStufen>(*regler); }

    // GoogleTest makes a new fixture object for each test, so no test sees the blocks of another.
    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// Mode, quantity, minimum, maximum, manual stage, forced stage, step.
std::vector<int32_t> StufenWerte(r700FunkStufen& f)
{
    // Raw integers: in the temperature mode 150 means 15.0, in the stage mode the number is the
    // stage itself.
    return {f.GetModus().GetWert(), f.GetFktGr().GetWert(),      f.GetMin().GetWert(), f.GetMax().GetWert(),
            f.GetStHa().GetWert(),  f.GetStufeZwang().GetWert(), f.GetSchr().GetWert()};
}

TEST_F(FunkStufenTest, ModesGiveTheirDefaults)
{
    d2aSmrtPtr<r700FunkStufen> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Stufenschalter ");
    EXPECT_EQ(StufenWerte(*funk), (std::vector<int32_t>{0, 0, 0, 3, 0, 0, 1}));
    EXPECT_EQ(funk->GetBetr().GetText(), "Automatik");
    std::string pins;
    // A pin is shown if its row is not negative. Of the five inputs the first two are shown. Of
    // the nine outputs, stage 0 sits at index 2, so stages 0 to 3 end at index 5 and six outputs
    // are shown.
    for (size_t i = 0; i < 5; ++i)
        pins += funk->GetFipDatas()[i].m_Row >= 0 ? '1' : '0';
    for (size_t i = 0; i < 9; ++i)
        pins += funk->GetFopDatas()[i].m_Row >= 0 ? '1' : '0';
    EXPECT_EQ(pins, "11000"
                    "111111000");
    EXPECT_EQ(funk->GetFopDatas()[2].m_Label.utf8_string(), "Stufe 0");
    // Stage n has output n + 2, so index 8 is stage 6, the last one. The next index gives null, as
    // does input 5.
    EXPECT_EQ(funk->GetFopPinByRank(8)->GetName(), "Stat6");
    EXPECT_EQ(funk->GetAV(8)->GetLabel().utf8_string(), "Status Stufe 6");
    EXPECT_EQ(funk->GetEV(5), nullptr);
    EXPECT_EQ(funk->GetAV(9), nullptr);

    // Works on a copy and hands it to SetModus, which also brings the quantity, limits, stages and
    // step of the new mode.
    r700StufenModus werte = funk->GetModus();
    werte = 1;
    funk->SetModus(werte);
    EXPECT_EQ(StufenWerte(*funk), (std::vector<int32_t>{1, 4, 150, 250, 200, 200, 5}));
    EXPECT_EQ(funk->GetMin().GetTextZahlEh(), "15.0 [°C]");
    EXPECT_EQ(funk->GetMax().GetMax(), 20000);
    // The range of the manual stage follows the limits: its lower end is now the minimum, 150.
    EXPECT_EQ(funk->GetStHa().GetMin(), 150);
    werte = 0;
    funk->SetModus(werte);
    EXPECT_EQ(StufenWerte(*funk), (std::vector<int32_t>{0, 0, 0, 3, 0, 0, 1}));
    EXPECT_EQ(funk->GetMax().GetRange().Max, 6);

    // A quantity in mode "Stufen" is an internal error and becomes 0.
    pelkotest::ExpectAsserts asserts;
    r700WertFktGr temperatur = funk->GetFktGr();
    temperatur = 4;
    funk->SetFktGr(temperatur);
    EXPECT_EQ(funk->GetFktGr().GetWert(), 0);
    // Exactly one assertion: the refused quantity is reported once and not dropped silently.
    EXPECT_EQ(asserts.Count(), 1u);
}

TEST_F(FunkStufenTest, RecordOfBothLayouts)
{
    d2aSmrtPtr<r700FunkStufen> funk = Neu();
    // The values 1, 5 and 4 differ so that swapped fields would show. The limits come before the
    // manual stage because 4 lies above the default maximum of 3.
    funk->GetMin() = 1;
    funk->GetMax() = 5;
    funk->SetMinMax(funk->GetMin(), funk->GetMax());
    funk->GetStHa() = 4;
    funk->GetBetr() = 1;
    funk->GetAV(8)->SetAusgang(6, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 107);
    // Minimum at 55 and maximum at 59 take four bytes each, low byte first. The operation is one
    // byte at 63, the manual stage starts at 64, and the step of 1 fills the last four bytes from
    // 70.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 55, record.begin() + 74),
              (std::vector<uint8_t>{1, 0, 0, 0, 5, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    // Output 6 is bit 5 of its byte: 1 << 5 = 0x20.
    EXPECT_EQ(record[102], 0x20);
    EXPECT_EQ(record[106], 0xA5);

    // Version 19: one byte per limit, operation and manual stage, outputs
    // from 59, the step as the mode gives it.
    std::vector<uint8_t> alt(record.begin(), record.begin() + 55);
    // The old layout is cut together from the new one: 55 bytes of inputs, then minimum, maximum,
    // operation and manual stage in one byte each, then the 32 output bytes, which so move from 74
    // to 59.
    alt.insert(alt.end(), {1, 5, 1, 4});
    alt.insert(alt.end(), record.begin() + 74, record.begin() + 106);
    alt.resize(1008, 0xA5);
    d2aSmrtPtr<r700FunkStufen> gelesen = Neu();
    funktest::RecordImage image(alt, 19);
    image.Lies(*gelesen);
    // The message is evaluated only when the check fails, and then the list has a first element.
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    // Mode and quantity are not in the old layout and stay 0. The forced stage comes out as 1, the
    // minimum, since 0 would lie below it.
    EXPECT_EQ(StufenWerte(*gelesen), (std::vector<int32_t>{0, 0, 1, 5, 4, 1, 1}));
    EXPECT_EQ(gelesen->GetBetr().GetWert(), 1);
    EXPECT_TRUE(gelesen->GetAV(8)->HatAusgang(6));
}

TEST_F(FunkStufenTest, LimitsOutOfOrderAreReportedAtTheMaximum)
{
    // The version selects the layout the limits are written in; the messages are compared as a
    // whole list, so an additional one fails too.
    struct Fall {
        int32_t version;
        int32_t min, max;
        std::vector<std::string> fehler;
    };
    // Stages inside every range the cases give.
    d2aSmrtPtr<r700FunkStufen> vorlage = Neu();
    vorlage->GetStHa() = 1;
    vorlage->GetStufeZwang() = 1;
    const std::string melde = vorlage->GetBez().utf8_string() + ": Maximalstufe nicht größer als Minimalstufe";
    // The addresses show the record starting at 0x0110. The maximum's last byte is 62 in the new
    // layout, giving 0x014E, and 56 in the old one, giving 0x0148. A refused minimum is reported
    // at its first byte, 55, which is 0x0147.
    const Fall faelle[] = {
        {21, 1, 1, {"Adresse 0x014E: " + melde}},
        {19, 1, 1, {"Adresse 0x0148: " + melde}},
        // A minimum of 3 is refused and stays 0: then no order message.
        {21, 3, 3, {"Adresse 0x0147: Parameter hat Wert 3, erlaubt 0 bis 1"}},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> record = funktest::Record(*vorlage, 1008);
        // From version 20 on a limit takes four bytes, before that one.
        if (f.version >= 20) {
            funktest::Setze(record, 55, f.min, 4);
            funktest::Setze(record, 59, f.max, 4);
        } else {
            record[55] = uint8_t(f.min);
            record[56] = uint8_t(f.max);
        }
        d2aSmrtPtr<r700FunkStufen> gelesen = Neu();
        funktest::RecordImage image(record, f.version);
        image.Lies(*gelesen);
        EXPECT_EQ(image.Errors(), f.fehler) << f.version << " " << f.min;
    }
}

TEST_F(FunkStufenTest, OlderFilesAreInModeStufen)
{
    d2aSmrtPtr<r700FunkStufen> funk = Neu();
    r700StufenModus werte = funk->GetModus();
    werte = 1;
    funk->SetModus(werte);
    const std::string text = funktest::Gespeichert(*funk);
    // The mode has to stand first in the file, because it decides the range in which the limits
    // after it are read.
    EXPECT_EQ(funktest::Kinder(text)[0], "wert Mode");
    EXPECT_EQ(funktest::Kinder(text)[4], "ev Fg");
    EXPECT_EQ(funktest::Kinder(text)[9], "wert Schr");
    d2aSmrtPtr<r700FunkStufen> neu = funktest::Geladen<r700FunkStufen>(text, "1.0.19");
    ASSERT_TRUE(neu);
    EXPECT_EQ(StufenWerte(*neu), StufenWerte(*funk));

    // Without mode and quantity the limits are moved into the stages'.
    const std::string alt =
        std::regex_replace(text, std::regex("<wert name=\"(Mode|FktGr)\"[^>]*/>\\s*"), std::string());
    // Makes sure the expression matched; otherwise the unchanged text would be loaded and the case
    // not tested.
    ASSERT_NE(alt, text);
    d2aSmrtPtr<r700FunkStufen> gelesen = funktest::Geladen<r700FunkStufen>(alt, "1.0.18");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetModus().GetWert(), 0);
    // The file still holds 150 and 250 from the temperature mode. Read as stages they are out of
    // range, and the block ends with 1 and 6, 6 being the highest stage.
    EXPECT_EQ(gelesen->GetMin().GetWert(), 1);
    EXPECT_EQ(gelesen->GetMax().GetWert(), 6);
}

TEST_F(FunkStufenTest, ButtonsManualOperationAndDocumentation)
{
    d2aSmrtPtr<r700FunkStufen> funk = Neu();
    // Fetches the list at each call, since it depends on the limits and the mode.
    const auto anzahl = [&funk] { return funk->GetSimButtons().size(); };
    EXPECT_EQ(funk->GetSimButtons()[0]->GetLabel(), "Auf Automatikbetrieb umschalten");
    EXPECT_EQ(funk->GetSimButtons()[4]->GetLabel(), "Stufe 0");
    funk->GetMin() = 1;
    // Four fixed buttons, then one per stage from 0 to the maximum. Stage 0 keeps its button
    // although the minimum is 1: 4 + 4 = 8, and with maximum 6 it is 4 + 7 = 11.
    EXPECT_EQ(anzahl(), 8u);
    funk->GetMax() = 6;
    EXPECT_EQ(anzahl(), 11u);

    funk->GetBetr() = 1;
    // Manual operation needs both the setting and a source at the input. The documentation shows
    // the setting alone, hence "Hand/0" although the block is not in manual operation.
    EXPECT_FALSE(funk->IsHandbetrieb());
    std::string text = funktest::Doku(*funk);
    EXPECT_NE(text.find("Betrieb:      Hand/0"), std::string::npos) << text;
    EXPECT_EQ(text.find("Schrittweite"), std::string::npos);
    EXPECT_EQ(text.find("Stufe Zwangsbetrieb: "), std::string::npos) << text;
    funk->GetEingang(r700FunkStufen::StAu).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetEingang(r700FunkStufen::ZwBe).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    EXPECT_TRUE(funk->IsHandbetrieb());
    funk->GetBetr() = 0;
    EXPECT_FALSE(funk->IsHandbetrieb());
    text = funktest::Doku(*funk);
    // Values line up behind the longest label. "Stufe Zwangsbetrieb:" is now printed and has 20
    // characters, so values start after 21, and "Betrieb:" gets 13 spaces instead of 6.
    EXPECT_NE(text.find("Betrieb:             Automatik"), std::string::npos) << text;
    EXPECT_EQ(text.find("Automatik/"), std::string::npos) << text;
    EXPECT_NE(text.find("Stufe Zwangsbetrieb: 0"), std::string::npos) << text;

    r700StufenModus werte = funk->GetModus();
    werte = 1;
    funk->SetModus(werte);
    // In the temperature mode there are no stages to choose, so the four fixed buttons remain.
    EXPECT_EQ(anzahl(), 4u);
    text = funktest::Doku(*funk);
    EXPECT_NE(text.find("Schrittweite:        0.5 [K]"), std::string::npos) << text;
}

} // namespace
