// The PID block's own rules: its record and the shorter layouts of older
// images with the quantity read first, the threshold's differences
// reported, the heading rows of the input pins, the P, I and D of older
// files and the documentation by sources.
#include "Rgl700/FunkPID/FunkPID.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// Fixture with a new model for each test; Neu creates its blocks in that model, and SetUp
// registers the functions first.
struct FunkPIDTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkPID> Neu() { return funktest::Neu<r700FunkPID>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// "1" for each shown input record, headings included.
std::string PidZeilen(const r700FunkPID& funk)
{
    std::string s;
    for (const FPinData& d : funk.GetFipDatas())
        s += d.m_Show ? '1' : '0';
    return s;
}

TEST_F(FunkPIDTest, NewBlockAndItsHeadings)
{
    d2aSmrtPtr<r700FunkPID> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " PID-Regelung ");
    const std::vector<uint8_t> record = funktest::Record(*funk, 197);
    // Sixteen inputs of 11 bytes end at 175. Then come four modes, the quantity 4, two differences
    // of two bytes each, the cycle time 1 in two bytes and the reset 1. The outputs fill 188 to
    // 195.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 176, record.begin() + 188),
              (std::vector<uint8_t>{0, 0, 0, 0, 4, 0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(record[196], 0xA5);
    EXPECT_EQ(funk->GetFipDatas().size(), 21u);
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label.utf8_string(), "Absolutwertregelung");
    // A heading is an entry in the list of input pins without a pin, so code that walks the list
    // has to expect null here. Sixteen inputs and five headings make the 21 entries.
    EXPECT_EQ(funk->GetFipDatas()[1].m_Pin, nullptr);
    EXPECT_EQ(funk->GetFipPinByRank(10)->GetName(), "ESchw");
    EXPECT_EQ(funk->GetFipDatas()[10].m_Label.utf8_string(), "Aktivierungsschw.");
    EXPECT_EQ(PidZeilen(*funk), "11111111111110000000"
                                "0");
    EXPECT_EQ(funk->GetFopDatas()[5].m_Label.utf8_string(), "Stellgr. > 0");

    // Showing a pin does not complete the image by itself: the headings are brought up to date
    // first, then the rows are laid out, so that a heading just shown gets a row as well. StStart
    // is the last entry, 20, and brings up its heading at 17, while 18 and 19 stay hidden.
    funk->GetEingang(r700FunkPID::StStart).SetShowPin(true);
    funk->UpdatePinHeadings();
    funk->Relayout();
    EXPECT_EQ(PidZeilen(*funk), "11111111111110000"
                                "1001");
    EXPECT_GT(funk->GetFipDatas()[20].m_Row, 0);
}

TEST_F(FunkPIDTest, QuantityRangesTheSetValues)
{
    d2aSmrtPtr<r700FunkPID> funk = Neu();
    // A copy, so changing it leaves the block alone until SetFktGr applies it together with the
    // ranges of the set values.
    r700WertFktGr fktGr = funk->GetFktGr();
    fktGr = 0;
    funk->SetFktGr(fktGr);
    EXPECT_EQ(funk->GetEingang(r700FunkPID::ASoll).GetWert().GetTextZahlEh(), "500");
    fktGr = 6;
    funk->SetFktGr(fktGr);
    // The raw 500 stays while the decimals follow the quantity: "500" under 0, "50.0" under 6. The
    // P part is no set value and keeps its 100.
    EXPECT_EQ(funk->GetEingang(r700FunkPID::ASoll).GetWert().GetTextZahl(), "50.0");
    EXPECT_EQ(funk->GetEingang(r700FunkPID::P).GetWert().GetWert(), 100);
    EXPECT_EQ(funk->GetFktGr().GetMask().GetSize(), 35);
}

TEST_F(FunkPIDTest, OlderImagesHaveShorterLayouts)
{
    d2aSmrtPtr<r700FunkPID> funk = Neu();
    funk->GetAMod() = 2;
    funk->GetESchwDE() = 30;
    funk->GetAV(0)->SetAusgang(1, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // Version 4: no start value, cycle time and reset.
    std::vector<uint8_t> v4(record.begin(), record.begin() + 165);
    // Skipping 165 to 175 drops the record of StStart, input 15. The next step skips 185 to 187,
    // the cycle time and the reset, which leaves 165 + 9 + 8 = 182 bytes before the filling.
    v4.insert(v4.end(), record.begin() + 176, record.begin() + 185);
    v4.insert(v4.end(), record.begin() + 188, record.begin() + 196);
    v4.resize(1008, 0xA5);
    // Version 2: no P, I, D inputs; P, I and D as numbers after the modes.
    std::vector<uint8_t> v2(record.begin(), record.begin() + 110);
    v2.insert(v2.end(), record.begin() + 143, record.begin() + 165);
    v2.insert(v2.end(), record.begin() + 176, record.begin() + 180);
    v2.insert(v2.end(), {55, 0, 7, 0, 9, 0});
    v2.insert(v2.end(), record.begin() + 180, record.begin() + 185);
    v2.insert(v2.end(), record.begin() + 188, record.begin() + 192);
    v2.resize(1008, 0xA5);
    for (const auto& [version, bytes] : {std::pair{4, v4}, std::pair{2, v2}}) {
        d2aSmrtPtr<r700FunkPID> gelesen = Neu();
        // The record holds the default cycle time 1. The 50 set beforehand has to survive, since
        // neither older layout contains that field.
        gelesen->GetZykl() = 50;
        funktest::RecordImage image(bytes, version);
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << version << ": " << image.Errors().front();
        EXPECT_EQ(gelesen->GetAMod().GetWert(), 2) << version;
        EXPECT_EQ(gelesen->GetESchwDE().GetWert(), 30) << version;
        EXPECT_EQ(gelesen->GetZykl().GetWert(), 50) << version;
        EXPECT_TRUE(gelesen->GetAV(0)->HatAusgang(1)) << version;
        // Version 2 passes its number on to the input's value; version 4 has a record for the
        // input and brings the 100 from there.
        EXPECT_EQ(gelesen->GetEingang(r700FunkPID::P).GetWert().GetWert(), version == 2 ? 55 : 100)
            << version;
        EXPECT_EQ(gelesen->GetEingang(r700FunkPID::D).GetWert().GetWert(), version == 2 ? 9 : 0) << version;
    }
}

TEST_F(FunkPIDTest, ThresholdDifferencesOutOfOrderAreReported)
{
    d2aSmrtPtr<r700FunkPID> funk = Neu();
    // The difference for on is smaller than the one for off, which breaks the order the block
    // demands.
    funk->GetESchwDE() = 5;
    funk->GetESchwDA() = 10;
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    std::vector<uint8_t> v4(record.begin(), record.begin() + 165);
    v4.insert(v4.end(), record.begin() + 176, record.begin() + 185);
    v4.insert(v4.end(), record.begin() + 188, record.begin() + 196);
    v4.resize(1008, 0xA5);
    const std::string text =
        funk->GetBez().utf8_string() +
        ", Aktivierungsschwelle Ereignisregelung: Diff. Ein nicht größer oder gleich Diff. Aus";
    // The reported address follows the layout: version 4 lacks the 11 bytes of StStart ahead of
    // the differences, and 0x01C7 - 0x01BC is 11.
    for (const auto& [version, bytes, adresse] :
         {std::tuple{21, record, "0x01C7"}, std::tuple{4, v4, "0x01BC"}}) {
        d2aSmrtPtr<r700FunkPID> gelesen = Neu();
        funktest::RecordImage image(bytes, version);
        image.Lies(*gelesen);
        // Comparing the whole list also proves that the error is reported once.
        EXPECT_EQ(image.Errors(), (std::vector<std::string>{std::string("Adresse ") + adresse + ": " + text}))
            << version;
        // The report does not change the difference for off; it is taken over as it stands in the
        // image.
        EXPECT_EQ(gelesen->GetESchwDA().GetWert(), 10);
    }
}

TEST_F(FunkPIDTest, OlderFilesGiveTheirPidToTheInputs)
{
    d2aSmrtPtr<r700FunkPID> funk = Neu();
    // Both pins are shown before saving, so that hiding them can be traced to the version on
    // loading.
    funk->GetEingang(r700FunkPID::P).SetShowPin(true);
    funk->GetAV(5)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_EQ(funktest::Kinder(text)[0], "wert FktGr");
    EXPECT_EQ(text.find("<wert name=\"P\""), std::string::npos);
    // A current file holds no P or D as values, so they are put in front of "Zykl" to imitate an
    // older one; $1 puts the matched text back behind them.
    const std::string alt =
        std::regex_replace(text, std::regex("(<wert name=\"Zykl\")"),
                           "<wert name=\"P\" val=\"250\"/>\n<wert name=\"D\" val=\"30\"/>\n$1");
    d2aSmrtPtr<r700FunkPID> v102 = funktest::Geladen<r700FunkPID>(alt, "1.0.2");
    ASSERT_TRUE(v102);
    EXPECT_EQ(v102->GetEingang(r700FunkPID::P).GetWert().GetWert(), 250);
    EXPECT_EQ(v102->GetEingang(r700FunkPID::D).GetWert().GetWert(), 30);
    EXPECT_FALSE(v102->GetEingang(r700FunkPID::P).IsShowPin());
    EXPECT_FALSE(v102->GetAV(5)->IsShowPin());
    EXPECT_FALSE(v102->GetFipDatas()[13].m_Show) << "no heading without its pins";
    d2aSmrtPtr<r700FunkPID> v103 = funktest::Geladen<r700FunkPID>(alt, "1.0.3");
    ASSERT_TRUE(v103);
    // From 1.0.3 the number is still read, as GetAlt shows, but no longer handed on: the input
    // keeps its own 100 and its shown pin.
    EXPECT_EQ(v103->GetEingang(r700FunkPID::P).GetWert().GetWert(), 100);
    EXPECT_EQ(v103->GetAlt(0).GetWert(), 250);
    EXPECT_TRUE(v103->GetEingang(r700FunkPID::P).IsShowPin());
    EXPECT_TRUE(v103->GetFipDatas()[13].m_Show);
}

TEST_F(FunkPIDTest, DocumentationLeavesOutWhatInputsGive)
{
    d2aSmrtPtr<r700FunkPID> funk = Neu();
    const std::string neu = funktest::Doku(*funk);
    EXPECT_NE(neu.find("Sollwert Abs.: 50.0 [°C]"), std::string::npos) << neu;
    EXPECT_NE(neu.find("Integralzähler zurücksetzen: Ja"), std::string::npos) << neu;
    EXPECT_NE(neu.find("\nRegelparameter:"), std::string::npos);
    // D is left unfed at first. As long as one of the three parts has a value to print, the
    // heading "Regelparameter" has to stay; it goes when D is fed as well.
    for (int32_t i : {r700FunkPID::P, r700FunkPID::I, r700FunkPID::StStart})
        funk->GetEingang(i).SetQuelle(r700EinVar::QEingang, i, 0, 0);
    std::string text = funktest::Doku(*funk);
    // Feeding StStart also takes the reset of the integral counter out of the text, as it empties
    // that row in the dialog.
    EXPECT_EQ(text.find("Integralzähler"), std::string::npos) << text;
    EXPECT_NE(text.find("\nRegelparameter:"), std::string::npos) << text;
    // The colon and blank tie the search to a printed value, so the bare name elsewhere in the
    // text does not count.
    EXPECT_EQ(text.find("Proportionalteil: "), std::string::npos) << text;
    EXPECT_NE(text.find("Differentialteil: 0.0"), std::string::npos) << text;
    funk->GetEingang(r700FunkPID::D).SetQuelle(r700EinVar::QEingang, 4, 0, 0);
    text = funktest::Doku(*funk);
    EXPECT_EQ(text.find("\nRegelparameter:"), std::string::npos) << text;
}

} // namespace
