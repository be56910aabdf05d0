// The controller's parameter documentation: which sections the options
// select, their order, and the entries the sub-options leave out.
#include "FunkTestSupport.h"
#include "Q9TestModell.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "common/Version.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using O = r700DokuOptBase;
using rgltest::Q9AlleDokuOpt;
using rgltest::Q9TestModell;

namespace
{

const std::string E(35, '=');
const std::string Strichzeile(35, '-');
const std::string S(30, '-');

std::vector<std::string> Zeilen(const ReglerQ9& regler, const r700DokuOptBase& opt)
{
    const std::string text = pelkotest::Doku([&](DokuTextFile& d) { EXPECT_TRUE(regler.ZuText(opt, d)); });
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r')
            z.pop_back();
        zeilen.push_back(z);
    }
    return zeilen;
}

// The lines of the section under the heading, up to its closing line.
std::vector<std::string> Abschnitt(const std::vector<std::string>& zeilen, const std::string& heading)
{
    auto start = std::find(zeilen.begin(), zeilen.end(), heading);
    if (start == zeilen.end())
        return {};
    auto ende = std::find(start, zeilen.end(), E);
    return {start + 1, ende};
}

size_t DokuAnzahl(const std::vector<std::string>& zeilen, const std::string& zeile)
{
    return size_t(std::count(zeilen.begin(), zeilen.end(), zeile));
}

bool Hat(const std::vector<std::string>& zeilen, const std::string& zeile)
{
    return DokuAnzahl(zeilen, zeile) > 0;
}

std::vector<std::string> Titel()
{
    return {E, "PELKO2 - Version " + GetVersionString().utf8_string(), E};
}

// Only the rows given take effect.
template <class Opt> void NurZeilen(Opt& opt, std::initializer_list<O::Zeile> zeilen)
{
    for (int32_t z = 0; z < O::AnzZeilen; ++z)
        opt.SetChecked(O::Zeile(z), false);
    for (O::Zeile z : zeilen)
        opt.SetChecked(z, true);
}

// The writer leaves the variables' switches as its last section set them;
// other tests expect them off.
struct ReglerQ9Doku : ::testing::Test {
    void TearDown() override
    {
        r700EinVar::OhneUnbenutzte = false;
        r700AusVar::OhneUnbenutzte = false;
    }
};

} // namespace

TEST_F(ReglerQ9Doku, EveryRowUncheckedWritesTheTitleOnly)
{
    Q9TestModell regler;
    Q9AlleDokuOpt opt;
    NurZeilen(opt, {});
    EXPECT_EQ(Zeilen(regler, opt), Titel());
}

TEST_F(ReglerQ9Doku, SectionsInTheirOrder)
{
    Q9TestModell regler({.mbus = true, .modbus = true, .can2 = true});
    Q9AlleDokuOpt opt;
    const std::vector<std::string> zeilen = Zeilen(regler, opt);
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + 3), Titel());
    std::vector<std::string> headings;
    for (size_t i = 1; i < zeilen.size(); ++i)
        if (zeilen[i - 1] == E && i + 1 < zeilen.size() && zeilen[i] != E)
            headings.push_back(zeilen[i]);
    const std::vector<std::string> expected = {"MINDESTANFORDERUNGEN:",
                                               "EINGÄNGE:",
                                               "AUSGÄNGE:",
                                               "FIXWERTE:",
                                               "SX-BUS:",
                                               "CAN-BUS:",
                                               "CAN-BUS2:",
                                               "M-BUS:",
                                               "MODBUS:",
                                               "DATENLOGGING:"};
    // The title's own line sits between its two separators.
    headings.erase(headings.begin());
    EXPECT_EQ(headings, expected);
    // Bus sections open with the long dashes.
    EXPECT_EQ(Abschnitt(zeilen, "M-BUS:").at(0), Strichzeile);
    EXPECT_EQ(zeilen.back(), E);
}

TEST_F(ReglerQ9Doku, RequirementsOfTheDocumentedVariant)
{
    Q9TestModell regler;
    r700DokuOpt& opt = regler.m_DokuOpt;
    NurZeilen(opt, {O::Anforderungen});
    std::vector<ZOArrayString> kurz(1), lang(1);
    int fehler = 0, warnungen = 0;
    ASSERT_TRUE(regler.GetMinAnf(kurz, lang, fehler, warnungen));
    regler.m_ErzInfo.Set(true, "", kurz, lang);

    std::vector<std::string> zeilen = Zeilen(regler, opt);
    std::vector<std::string> expected = Titel();
    const std::vector<std::string> abschnitt = {"MINDESTANFORDERUNGEN:", S, "RGL700-A:"};
    expected.insert(expected.end(), abschnitt.begin(), abschnitt.end());
    ASSERT_EQ(zeilen.size(), expected.size() + 4);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + long(expected.size())), expected);
    EXPECT_EQ(zeilen[expected.size()].rfind("Betriebssystem:", 0), 0u);
    EXPECT_NE(zeilen[expected.size()].find("ab V1.77"), std::string::npos);
    EXPECT_NE(zeilen[expected.size() + 1].find("jedes Gerät"), std::string::npos);
    EXPECT_EQ(zeilen[expected.size() + 2], S);
    EXPECT_EQ(zeilen.back(), E);

    // The generation info has no lines for the second variant.
    opt.GetRglTyp() = 1;
    zeilen = Zeilen(regler, opt);
    const std::vector<std::string> ohne = {"RGL700-D:", E};
    EXPECT_EQ(std::vector<std::string>(zeilen.end() - 2, zeilen.end()), ohne);
}

TEST_F(ReglerQ9Doku, PairDocumentsItsSecondOutput)
{
    Q9TestModell regler;
    NurZeilen(regler.m_DokuOpt, {O::Ausgaenge});
    regler.m_Ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    regler.m_Ausgaenge[4].PruefePaarTeil();
    const std::vector<std::string> abschnitt = Abschnitt(Zeilen(regler, regler.m_DokuOpt), "AUSGÄNGE:");
    EXPECT_TRUE(Hat(abschnitt, "Ausgang 2:"));
    EXPECT_TRUE(Hat(abschnitt, "Ausgang 3, 4:"));
    EXPECT_FALSE(Hat(abschnitt, "Ausgang 4:"));
    EXPECT_TRUE(Hat(abschnitt, "Ausgang 5:"));
    EXPECT_TRUE(Hat(abschnitt, "Ausgang 16:"));
    // 15 records, then the anti-blocking protection.
    EXPECT_EQ(DokuAnzahl(abschnitt, S), 16u);
    EXPECT_TRUE(Hat(abschnitt, "BLOCKIERSCHUTZ:"));
}

TEST_F(ReglerQ9Doku, UnusedRecordsLeftOutWithTheirSeparators)
{
    Q9TestModell regler;
    regler.m_Eingaenge[2].SetTyp(r700Eingang::Analog);
    regler.m_Ausgaenge[5].SetTyp(r700Ausgang::Schaltausgang);
    regler.m_Fixwerte[7].m_Typ = r700Fixwert::Analog;
    struct Case {
        O::Zeile haupt, ohne;
        const char* heading;
        const char* benutzt;
        const char* unbenutzt;
        size_t alle, ohneUnbenutzte;
    } cases[] = {
        {O::Eingaenge, O::OhneUnbEingaenge, "EINGÄNGE:", "Eingang 2:", "Eingang 1:", 16, 1},
        // The protection's separator stays.
        {O::Ausgaenge, O::OhneUnbAusgaenge, "AUSGÄNGE:", "Ausgang 5:", "Ausgang 1:", 17, 2},
        {O::Fixwerte, O::OhneUnbFixwerte, "FIXWERTE:", "Fixwert 7:", "Fixwert 1:", 64, 1},
    };
    r700DokuOpt& opt = regler.m_DokuOpt;
    for (const Case& c : cases) {
        NurZeilen(opt, {c.haupt});
        std::vector<std::string> abschnitt = Abschnitt(Zeilen(regler, opt), c.heading);
        EXPECT_EQ(DokuAnzahl(abschnitt, S), c.alle) << c.heading;
        EXPECT_TRUE(Hat(abschnitt, c.unbenutzt)) << c.heading;

        NurZeilen(opt, {c.haupt, c.ohne});
        abschnitt = Abschnitt(Zeilen(regler, opt), c.heading);
        EXPECT_EQ(DokuAnzahl(abschnitt, S), c.ohneUnbenutzte) << c.heading;
        EXPECT_TRUE(Hat(abschnitt, c.benutzt)) << c.heading;
        EXPECT_FALSE(Hat(abschnitt, c.unbenutzt)) << c.heading;
    }
}

TEST_F(ReglerQ9Doku, BusSubOptionLeavesOutUnusedChannels)
{
    Q9TestModell regler;
    r700DokuOpt& opt = regler.m_DokuOpt;
    NurZeilen(opt, {O::CANBus});
    const std::vector<std::string> alle = Abschnitt(Zeilen(regler, opt), "CAN-BUS:");
    NurZeilen(opt, {O::CANBus, O::OhneUnbCAN});
    const std::vector<std::string> benutzte = Abschnitt(Zeilen(regler, opt), "CAN-BUS:");
    const auto eingang1 = [](const std::vector<std::string>& z) {
        return std::any_of(z.begin(), z.end(), [](const std::string& s) { return s == "    Eingang 1:"; });
    };
    EXPECT_TRUE(eingang1(alle));
    EXPECT_FALSE(eingang1(benutzte));
    EXPECT_LT(benutzte.size(), alle.size());
}

TEST_F(ReglerQ9Doku, RowsNotOfferedOrWithoutTheirAreaHaveNoEffect)
{
    // The RGL700's options never offer the M-Bus, whatever is checked.
    Q9TestModell mitMBus({.mbus = true});
    r700DokuOpt& opt = mitMBus.m_DokuOpt;
    NurZeilen(opt, {O::MBus, O::OhneUnbMBus, O::KNX, O::CANBus2});
    EXPECT_EQ(Zeilen(mitMBus, opt), Titel());

    // Options of a larger model on a controller without those buses.
    Q9TestModell ohneBusse({.sx = false});
    Q9AlleDokuOpt alle;
    NurZeilen(alle, {O::SXBus, O::CANBus2, O::MBus, O::Modbus, O::KNX});
    EXPECT_EQ(Zeilen(ohneBusse, alle), Titel());
}

TEST_F(ReglerQ9Doku, FunctionsAndDevicesNumberedInListOrder)
{
    const rgltest::TestFunksRegistriert testFunks;
    rgltest::FunkTestModell regler;
    regler.Neu(9)->m_W = 17;
    regler.Neu(9);
    NurZeilen(regler.m_DokuOpt, {O::Funktionen});
    const std::vector<std::string> abschnitt = Abschnitt(Zeilen(regler, regler.m_DokuOpt), "FUNKTIONEN:");
    EXPECT_EQ(DokuAnzahl(abschnitt, S), 2u);
    const auto f1 = std::find(abschnitt.begin(), abschnitt.end(), "Funktion 1:");
    const auto f2 = std::find(abschnitt.begin(), abschnitt.end(), "Funktion 2:");
    ASSERT_NE(f1, abschnitt.end());
    ASSERT_NE(f2, abschnitt.end());
    EXPECT_LT(f1, f2);
    EXPECT_TRUE(std::any_of(f1, f2, [](const std::string& z) {
        return z.rfind("W", 0) == 0 && z.find("17") != std::string::npos;
    }));
    regler.ClearCommands();

    rgltest::VexaTestRegler vexa;
    vexa.Neu();
    vexa.Neu();
    NurZeilen(vexa.m_DokuOpt, {O::VexaGeraete});
    const std::vector<std::string> geraete = Abschnitt(Zeilen(vexa, vexa.m_DokuOpt), "VEXA-GERÄTE:");
    EXPECT_TRUE(Hat(geraete, "VEXA-Gerät 1:"));
    EXPECT_TRUE(Hat(geraete, "VEXA-Gerät 2:"));
    EXPECT_EQ(DokuAnzahl(geraete, S), 2u);
}
