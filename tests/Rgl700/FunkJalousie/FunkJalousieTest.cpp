// The blind block's own rules: its record from the defaults, the shorter
// layouts of older images, older project files hiding later pins, the
// documentation by slats and source, and its six simulation buttons.
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "FunkBlockTestSupport.h"
#include "Rgl700/simulation/DataSimulation.h"

#include <gtest/gtest.h>

namespace
{

using JaTF = r700FunkJalousie;

// Built anew for each test, with the block functions registered in SetUp before Neu creates a
// block in the model.
struct FunkJalousieTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<JaTF> Neu() { return funktest::Neu<JaTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkJalousieTest, RecordOfTheDefaults)
{
    d2aSmrtPtr<JaTF> funk = Neu();
    // Sets the 1 at byte 163 of the expected tail, where the outputs begin.
    funk->GetAV(0)->SetAusgang(1, true);
    // One byte more than the record's 167, so the 0xA5 at the end shows that nothing is written
    // behind it. Only the part after the 13 inputs of 11 bytes is compared, hence the start at
    // 143.
    const std::vector<uint8_t> record = funktest::Record(*funk, 168);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 143, record.end()),
              (std::vector<uint8_t>{0, 0, 10, 0, 10, 0, 1, 0, 0, 2, 0, 0,   2,
                                    0, 0, 0,  2, 0,  1, 0, 1, 0, 0, 0, 0xA5}));
    // The block has inputs 0 to 12 and outputs 0 to 6. The first index past the end gives null.
    EXPECT_EQ(funk->GetEV(13), nullptr);
    EXPECT_EQ(funk->GetAV(7), nullptr);
    EXPECT_FALSE(funk->GetVerzZt().ImBereich(1860));
    EXPECT_TRUE(funk->GetVerzZt().ImBereich(1859));
}

TEST_F(FunkJalousieTest, OlderImageLayouts)
{
    d2aSmrtPtr<JaTF> funk = Neu();
    // The values differ from the defaults, 2 for the reversal delay, 1 for the slats and 0 for
    // LWb, so a field that was not read shows up as its default.
    funk->GetVerzRw() = 40;
    funk->GetLam() = 0;
    funk->GetLWb() = 70;
    funk->GetHandNe() = 33;
    funk->GetAV(0)->SetAusgang(1, true);
    const std::vector<uint8_t> r = funktest::Record(*funk, 167);
    // Joins pieces of the current record into an older one. A piece runs from its first offset up
    // to but not including its second.
    const auto teile = [&r](std::initializer_list<std::pair<size_t, size_t>> stuecke) {
        std::vector<uint8_t> v;
        for (const auto& [von, bis] : stuecke)
            v.insert(v.end(), r.begin() + long(von), r.begin() + long(bis));
        return v;
    };
    struct Fall {
        int32_t version;
        std::vector<uint8_t> bytes;
        int32_t verzRw, lam, lwb;
    };
    // Version 18 lacks the last input, bytes 132 to 142. Version 6 lacks the last two inputs and
    // bytes 161 and 162, so Lam and LWb fall back to 1 and 0. Version 2 also lacks 159 and 160,
    // and the delay falls back to 2.
    const Fall faelle[] = {
        {18, teile({{0, 132}, {143, 167}}), 40, 0, 70},
        {6, teile({{0, 121}, {143, 161}, {163, 167}}), 40, 1, 0},
        {2, teile({{0, 121}, {143, 159}, {163, 167}}), 2, 1, 0},
    };
    for (const Fall& fall : faelle) {
        std::vector<uint8_t> bytes = fall.bytes;
        // Padded with 0xA5 and not with zeros, so that reading past the short layout would bring
        // in a conspicuous value.
        bytes.resize(1008, 0xA5);
        d2aSmrtPtr<JaTF> gelesen = Neu();
        funktest::RecordImage image(bytes, fall.version);
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << fall.version << ": " << image.Errors().front();
        EXPECT_EQ(gelesen->GetVerzRw().GetWert(), fall.verzRw) << fall.version;
        EXPECT_EQ(gelesen->GetLam().GetWert(), fall.lam) << fall.version;
        EXPECT_EQ(gelesen->GetLWb().GetWert(), fall.lwb) << fall.version;
        // This field and the output below are present in all three layouts at shifted places, so
        // they show that the reader skips exactly the missing bytes.
        EXPECT_EQ(gelesen->GetHandNe().GetWert(), 33) << fall.version;
        EXPECT_TRUE(gelesen->GetAV(0)->HatAusgang(1)) << fall.version;
    }
}

TEST_F(FunkJalousieTest, OlderProjectFilesHideLaterPins)
{
    d2aSmrtPtr<JaTF> funk = Neu();
    // The pins are shown on purpose before saving. A hidden one after loading is then the work of
    // the version and not of the file.
    for (int32_t ev : {JaTF::WaSt, JaTF::JalAZS})
        funk->GetEingang(ev).SetShowPin(true);
    funk->GetAV(5)->SetShowPin(true);
    funk->GetAV(6)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    struct Fall {
        const char* version;
        bool waSt, jalAZS, sollpJ;
    };
    // 1.0.7 hides all the later pins, 1.0.17 only JalAZS, and 1.0.18 none.
    for (const Fall& fall : {Fall{"1.0.7", false, false, false}, Fall{"1.0.17", true, false, true},
                             Fall{"1.0.18", true, true, true}}) {
        d2aSmrtPtr<JaTF> gelesen = funktest::Geladen<JaTF>(text, fall.version);
        ASSERT_TRUE(gelesen) << fall.version;
        EXPECT_EQ(gelesen->GetEingang(JaTF::WaSt).IsShowPin(), fall.waSt) << fall.version;
        EXPECT_EQ(gelesen->GetEingang(JaTF::JalAZS).IsShowPin(), fall.jalAZS) << fall.version;
        EXPECT_EQ(gelesen->GetAV(5)->IsShowPin(), fall.sollpJ) << fall.version;
        EXPECT_EQ(gelesen->GetAV(6)->IsShowPin(), fall.sollpJ) << fall.version;
    }
}

TEST_F(FunkJalousieTest, DocumentationAndSimulationButtons)
{
    d2aSmrtPtr<JaTF> funk = Neu();
    funk->GetLam() = 0;
    std::string text = funktest::Doku(*funk);
    for (const char* zeile : {"Lamellen: Nein", "Verzögerung Richtungswechsel: 0.2",
                              "Autobetrieb:", "Umschalten auf Autobetrieb um: 00:00",
                              "Handstellung Neigung: 0", "wenn Sicherheitsabsch.: Öffnen"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    for (const char* zeile : {"Lamellenzeit:", "Totzeit Lamelle:", "Lamellen waagrecht bei:"})
        EXPECT_EQ(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    // With the time coming from a source, the heading must go. The line break before it and the
    // carriage return after it keep the search from matching "Autobetrieb" inside another line.
    funk->GetEingang(JaTF::UmschA).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(funktest::Doku(*funk).find("\nAutobetrieb:\r"), std::string::npos);

    const r700SimButtonListe buttons = funk->GetSimButtons();
    // Fatal, since the loops below index up to 5.
    ASSERT_EQ(buttons.size(), 6u);
    // The cast gives null for another kind of button, so the two loops fix the kind of all six:
    // pulse buttons at 0, 3, 4 and 5, push buttons at 1 and 2.
    for (size_t i : {0u, 3u, 4u, 5u})
        EXPECT_TRUE(dynamic_cast<r700SimWertButtonImpuls*>(buttons[i].get())) << i;
    for (size_t i : {1u, 2u})
        EXPECT_TRUE(dynamic_cast<r700SimWertButtonTaster*>(buttons[i].get())) << i;
    EXPECT_EQ(buttons[5]->GetLabels()[0], "Jalousie waagrecht stellen");
}

} // namespace
