// The conservatory block's own rules: its record from the defaults in the
// record's own value order, the three differential pairs reported out of
// order and the documentation by the inputs' sources.
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using WgTF = r700FunkWintergarten;

struct FunkWintergartenTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<WgTF> Neu() { return funktest::Neu<WgTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkWintergartenTest, RecordOfTheDefaults)
{
    // Only the tail from byte 143 is compared, 43 bytes up to byte 185. The block made by Neu
    // lives until the end of this statement, long enough for its record to be copied out.
    const std::vector<uint8_t> record = funktest::Record(*Neu(), 186);
    EXPECT_EQ(
        std::vector<uint8_t>(record.begin() + 143, record.end()),
        (std::vector<uint8_t>{0x2C, 0x01, 0, 0,    0x0A, 0, 0,    0, 0x1E, 0,    0,    0, 0xB0, 0x04, 0x0A,
                              0,    0x05, 0, 0x08, 0x07, 1, 0x0A, 0, 0x2C, 0x01, 0x0A, 0, 0,    0,    0,
                              0,    0x0A, 0, 2,    0,    0, 0,    0, 0,    0,    0,    0, 0xA5}));
}

TEST_F(FunkWintergartenTest, DifferentialPairsOutOfOrderAreReported)
{
    // Each case sets one pair and names the group and the record address expected in the error; no
    // group means the pair is in order. The lambdas capture nothing, so they convert to the plain
    // function pointer.
    struct Fall {
        const char* gruppe;
        size_t adresse;
        void (*setze)(WgTF&);
    };
    const Fall faelle[] = {
        {"Differenz Regen", 149,
         [](WgTF& f) {
             f.GetRegDE() = 0;
             f.GetRegDA() = 5;
         }},
        {"Differenz Wind", 159,
         [](WgTF& f) {
             f.GetWindDE() = 1;
             f.GetWindDA() = 2;
         }},
        {"Differenz Wintergartentemp.", 170,
         [](WgTF& f) {
             // Negative values are compared with their sign: -10 lies below 0 and is reported,
             // whereas its bit pattern read as unsigned would pass as the larger one.
             f.GetRaumDE() = -10;
             f.GetRaumDA() = 0;
         }},
        {nullptr, 0,
         [](WgTF& f) {
             // Equal values are still in order, the boundary of "größer oder gleich".
             f.GetRegDE() = 5;
             f.GetRegDA() = 5;
         }},
    };
    for (const Fall& fall : faelle) {
        d2aSmrtPtr<WgTF> funk = Neu();
        fall.setze(*funk);
        funktest::RecordImage image(funktest::Record(*funk, 1008));
        d2aSmrtPtr<WgTF> gelesen = Neu();
        image.Lies(*gelesen);
        if (!fall.gruppe) {
            // The streamed text is evaluated only when the check fails, that is when the list has
            // a first entry.
            EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
            continue;
        }
        const std::string adresse =
            wxString::Format("Adresse 0x%04X: ", unsigned(funktest::Bereich + funktest::Def + fall.adresse))
                .utf8_string();
        // The whole list is compared, so the two pairs left at their defaults must stay silent.
        EXPECT_EQ(image.Errors(),
                  (std::vector<std::string>{adresse + funk->GetBez().utf8_string() + ", " + fall.gruppe +
                                            ": Diff. Ein nicht größer oder gleich Diff. Aus"}));
        // Reading reports the pair but corrects neither value, unlike the dialog, which moves the
        // partner.
        EXPECT_EQ(funktest::Record(*gelesen, 186), funktest::Record(*funk, 186)) << "both values kept";
    }
}

TEST_F(FunkWintergartenTest, DocumentationBySources)
{
    d2aSmrtPtr<WgTF> funk = Neu();
    std::string text = funktest::Doku(*funk);
    for (const char* zeile : {"Solltemperatur: 20.0 [°C]", "Diff. Ein: 1.0 [K]",
                              "Motorlaufzeit pro Aktion: ", "wenn Freigabe = Aus: Schließen",
                              "wenn Freigabe Autobetrieb = Aus: Unverändert"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    EXPECT_EQ(text.find("Regenschwelle"), std::string::npos);
    EXPECT_EQ(text.find("Windsensor:"), std::string::npos);
    // Each of the three inputs gets a source; the fed setpoint then vanishes from the text while
    // the sensor sections appear.
    for (int32_t ev : {WgTF::Sollt, WgTF::Regens, WgTF::Winds})
        funk->GetEingang(ev).SetQuelle(r700EinVar::QEingang, ev, 0, 0);
    text = funktest::Doku(*funk);
    for (const char* zeile : {"Regensensor:\r", "Regenschwelle: 300", "Windsensor:\r", "Max Windgeschw.: 30"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    EXPECT_EQ(text.find("Solltemperatur: "), std::string::npos) << text;
    // An index behind the last input or output gives null.
    EXPECT_EQ(funk->GetEV(13), nullptr);
    EXPECT_EQ(funk->GetAV(12), nullptr);
}

} // namespace
