// Records given field by field: gaps the block leaves unwritten, an area
// written from fixed bytes, fields an older data-format version lacks, and
// output variables of no controller output kept out of record and
// documentation.
#include "FunkTestSupport.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

struct FunkSatz : ::testing::Test {
    void SetUp() override { funk->SetRegler(regler.Get()); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
    d2aSmrtPtr<rgltest::TestFunk> funk{new rgltest::TestFunk(9)};
    r700AusVar erg{funk.Get(), 0, r700AusVarTyp::Schaltend, "Erg", "Ergebnis", true};
    r700AusVar wert{funk.Get(), 1, r700AusVarTyp::KeinAusgang, "AWert", "Wert", true};
    const uint8_t fest[3] = {1, 2, 3};

    r700FunkGlieder Glieder()
    {
        using namespace r700FunkRahmen;
        r700FunkGlieder g{{&funk->GetFreigabe()}, {&funk->m_W}, {&wert, &erg}};
        g.satz = {Feld(funk->GetFreigabe()), Luecke(2), Feld(funk->m_W, 5), Fest(fest, 3), Feld(erg)};
        return g;
    }
};

TEST_F(FunkSatz, WritesTheCurrentLayoutAndLeavesGapsAlone)
{
    funk->m_W = 0x42;
    erg.SetAusgang(2, true);
    std::vector<uint8_t> bytes(32, 0xA5);
    char* pos = reinterpret_cast<char*>(bytes.data());
    r700FunkRahmen::SchreibGlieder(Glieder(), pos);
    EXPECT_EQ(pos - reinterpret_cast<char*>(bytes.data()), 11 + 2 + 2 + 3 + 4);
    const std::vector<uint8_t> ab11(bytes.begin() + 11, bytes.begin() + 23);
    EXPECT_EQ(ab11, (std::vector<uint8_t>{0xA5, 0xA5, 0x42, 0, 1, 2, 3, 0x02, 0, 0, 0, 0xA5}));
    EXPECT_EQ(r700FunkRahmen::GliedOffset(Glieder(), erg), 18);
    EXPECT_EQ(r700FunkRahmen::GliedOffset(Glieder(), erg, 4), 16);
    EXPECT_EQ(r700FunkRahmen::SatzGroesse(Glieder(), 4), 20);
}

TEST_F(FunkSatz, AnOlderImageLacksTheNewerFields)
{
    // Version 4: the gap, the fixed bytes, then the output variable at 16.
    std::vector<uint8_t> bytes(32, 0);
    bytes[11 + 2] = 0x55; // would be "W" from version 5 on
    bytes[16] = 0x04;
    pelkotest::Image image(bytes);
    image.image.SetDataFormatVersion(4);
    const char* pos = image.Start();
    r700FunkRahmen::LiesGlieder(image.image, Glieder(), pos);
    EXPECT_EQ(pos - image.Start(), 20);
    EXPECT_EQ(funk->m_W.GetWert(), 5);
    EXPECT_TRUE(erg.HatAusgang(3));
    EXPECT_TRUE(image.Errors().empty());
}

TEST_F(FunkSatz, ByDefaultOnlySwitchingOutputsHaveARecordAndDocumentation)
{
    r700FunkGlieder g{{&funk->GetFreigabe()}, {&funk->m_W}, {&wert, &erg}};
    EXPECT_EQ(r700FunkRahmen::SatzGroesse(g), 11 + 2 + 4);
    EXPECT_EQ(r700FunkRahmen::GliedOffset(g, erg), 13);
    const std::string doku = pelkotest::Doku([&](DokuTextFile& d) { r700FunkRahmen::ZuTextVariablen(d, g); });
    EXPECT_NE(doku.find("Ausgangsvariable:"), std::string::npos);
    EXPECT_NE(doku.find("Ergebnis"), std::string::npos);
    EXPECT_EQ(doku.find("Wert:"), std::string::npos);

    g.av = {&wert};
    const std::string ohne = pelkotest::Doku([&](DokuTextFile& d) { r700FunkRahmen::ZuTextVariablen(d, g); });
    EXPECT_EQ(ohne.find("Ausgangsvariable"), std::string::npos);
    EXPECT_NE(ohne.find("Freigabe Funktion"), std::string::npos);
}

} // namespace
