// The requirement report of the RGL500: the lines of each device type for
// a plain program, the features that raise the needs of RGL500-A with
// their limits, and the option that rules RGL500-A out.
#include "R500FunkSupport.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkPID.h"
#include "Rgl500/FunkWMZ.h"

#include "BuiltCatalogLoader.h"

#include <gtest/gtest.h>
#include <wx/translation.h>

namespace
{

using MinAnfZeilen = std::vector<std::string>;

// Runs the report for the fixture's controller and turns it into plain strings. Index 0 of the
// results is RGL500-A and index 1 is RGL500-B.
struct R500MinAnf : r500test::FunkFixture {
    // Handed to GetMinAnf on every call, so a test can set it beforehand to imitate a program of a
    // given size.
    unsigned ram = 0;
    unsigned par = 0;

    // Returns the long report, which adds the reasons to the requirements. The short one is stored
    // in kurz if the caller passes a vector, replacing its previous content.
    std::vector<MinAnfZeilen> Lang(std::vector<MinAnfZeilen>* kurz = nullptr)
    {
        // The lists are created with one entry per device type before the call, short ones in k
        // and long ones in l.
        std::vector<ZOArrayString> k(3), l(3);
        EXPECT_TRUE(rgl->GetMinAnf(k, l, ram, par));
        auto text = [](const std::vector<ZOArrayString>& v) {
            std::vector<MinAnfZeilen> r;
            for (const ZOArrayString& a : v) {
                r.emplace_back();
                for (const wxString& s : a)
                    r.back().push_back(s.utf8_string());
            }
            return r;
        };
        if (kurz)
            *kurz = text(k);
        return text(l);
    }
    // Compares whole lines, including the indentation that separates headings from the entries
    // below them.
    static bool Hat(const MinAnfZeilen& z, const std::string& zeile)
    {
        return std::find(z.begin(), z.end(), zeile) != z.end();
    }
};

const std::string MinAnfTrenner(30, '-');

TEST_F(R500MinAnf, ReasonsAreShownInTheUsersLanguage)
{
    // A block with a user-defined designation lists the heading of its
    // reason; an English user must read it in English.
    Platziere<r500FunkLogik>()->SetBez(1, 1, 0);
    // wxTranslations takes ownership of its loader, and Set in turn takes ownership of this
    // object, so nothing is deleted here by hand.
    auto* englisch = new wxTranslations;
    englisch->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
    englisch->SetLanguage("en");
    wxTranslations::Set(englisch);
    ASSERT_TRUE(englisch->AddCatalog("pelko2"));
    // The report has to be built while the English catalogue is active, since its texts are
    // translated during the call.
    const std::vector<MinAnfZeilen> lang = Lang();
    // Deletes the English translations again, so that the tests which follow see the German texts
    // they compare with.
    wxTranslations::Set(nullptr);
    EXPECT_TRUE(Hat(lang[0], "    User-defined designations in functions:"))
        << ::testing::PrintToString(lang[0]);
}

TEST_F(R500MinAnf, PlainProgramNeedsTheBaseOfEachType)
{
    std::vector<MinAnfZeilen> kurz;
    const std::vector<MinAnfZeilen> lang = Lang(&kurz);
    EXPECT_EQ(kurz[0], (MinAnfZeilen{"Betriebssystem: ab A2.28", "Seriennummer: jedes Gerät"}));
    EXPECT_EQ(kurz[1], (MinAnfZeilen{"Betriebssystem: ab A3.20", "Seriennummer:",
                                     "    Prozessormodul: jedes Gerät", "    Leistungsteil: jedes Gerät"}));
    EXPECT_EQ(kurz[2], (MinAnfZeilen{"Betriebssystem: ab A3.20", "Seriennummer:",
                                     "    Bedienteil: jedes Gerät", "    Leistungsteil: jedes Gerät"}));
    // Without any special feature there are no reasons to list, so the long report equals the
    // short one. Other tests use a difference between the two as the sign that a feature was
    // detected.
    EXPECT_EQ(lang, kurz);
}

TEST_F(R500MinAnf, FeaturesGroupedForRgl500A)
{
    rgl->m_AusgangListe[15].m_AnaModus.SetWert(r500AusAnaModus::PWM);
    auto* logik = Platziere<r500FunkLogik>();
    logik->SetBez(0, 1, 0);
    // Both results of one block drive output 16. They must appear as two entries under a single
    // heading.
    logik->GetErg().SetAusgang(16, true);
    logik->GetInv().SetAusgang(16, true);
    // With the block above this makes 42 blocks with the ids 0 to 41. That exceeds the limit of 40
    // blocks, and the ids 40 and 41 exceed the highest free id of 39.
    for (int i = 1; i < 42; ++i)
        Platziere<r500FunkLogik>();
    std::vector<MinAnfZeilen> kurz;
    const std::vector<MinAnfZeilen> lang = Lang(&kurz);
    // Reasons are grouped by the requirement they lead to, the stricter serial number first. Each
    // group has two requirement lines, a separator, its reasons and an empty line at the end.
    const MinAnfZeilen erwartet = {"Betriebssystem: ab A3.20",
                                   "Seriennummer: ab 41674",
                                   MinAnfTrenner,
                                   "    Ausgang 15 per PWM gesteuert",
                                   "    Ausgang 16 angesteuert:",
                                   "        LOGIK  Ergebnis",
                                   "        LOGIK  Inverses Ergebnis",
                                   "",
                                   "Betriebssystem: ab A3.20",
                                   "Seriennummer: jedes Gerät",
                                   MinAnfTrenner,
                                   "    Programm hat über 40 Funktionen",
                                   "    Funktions-ID über 39:",
                                   "        " + rgl->m_Funktionen.GetFunk(40)->GetBez().utf8_string(),
                                   "        " + rgl->m_Funktionen.GetFunk(41)->GetBez().utf8_string(),
                                   ""};
    EXPECT_EQ(lang[0], erwartet);
    // The short report keeps only the strictest requirement, here that of the first group.
    EXPECT_EQ(kurz[0], (MinAnfZeilen{"Betriebssystem: ab A3.20", "Seriennummer: ab 41674"}));
    EXPECT_EQ(lang[1], kurz[1]) << "features other than the user lock leave RGL500-B alone";
    EXPECT_EQ(lang[2], kurz[2]);
}

TEST_F(R500MinAnf, LimitsOfTheFeatures)
{
    struct Fall {
        const char* was;
        std::function<void(R500MinAnf&)> setze;
        bool erkannt;
    };
    // The returned function is called long after this one has ended, so it must capture the number
    // by value; the same holds for the helpers below.
    auto bloecke = [](int anz) {
        return [anz](R500MinAnf& t) {
            for (int i = 0; i < anz; ++i)
                t.Platziere<r500FunkLogik>();
        };
    };
    // Places a single block, so that the id alone can trigger the requirement and not the number
    // of blocks.
    auto id = [](int id) { return [id](R500MinAnf& t) { t.Platziere<r500FunkLogik>()->SetFunkId(id); }; };
    auto bytes = [](unsigned n) { return [n](R500MinAnf& t) { t.ram = n; }; };
    auto spannung = [](uint8_t mgrs1, uint8_t pgrs1) {
        return [mgrs1, pgrs1](R500MinAnf& t) {
            t.rgl->m_AusgangListe[16].m_Mgrs1.SetWert(mgrs1);
            t.rgl->m_AusgangListe[16].m_Pgrs1.SetWert(pgrs1);
        };
    };
    // Each limit is tested with the last value that is still free and the first one that is not.
    // In the last case pgrs1 is 41 as before, but mgrs1 is 1, and nothing is detected: the value
    // counts only with mgrs1 at 0.
    const Fall faelle[] = {
        {"40 blocks", bloecke(40), false},
        {"41 blocks", bloecke(41), true},
        {"id 39", id(39), false},
        {"id 40", id(40), true},
        {"288 bytes", bytes(288), false},
        {"289 bytes", bytes(289), true},
        {"pgrs1 40", spannung(0, 40), false},
        {"pgrs1 41", spannung(0, 41), true},
        {"mgrs1 1", spannung(1, 41), false},
    };
    for (const Fall& f : faelle) {
        SetUp();
        // A new controller for each case, otherwise the 41 blocks of one case would still be there
        // in the next.
        rgl = new RGL500(0, 0, "R", true);
        f.setze(*this);
        std::vector<MinAnfZeilen> kurz;
        const std::vector<MinAnfZeilen> lang = Lang(&kurz);
        EXPECT_EQ(lang[0] != kurz[0], f.erkannt) << f.was;
        // ram belongs to the fixture and not to the controller. Left at 289 it would make the
        // following case, pgrs1 40, look detected.
        ram = 0;
    }
}

TEST_F(R500MinAnf, UserLockWithSxBusAndOptionD)
{
    rgl->m_KontrollFunk.m_ULM.SetWert(1);
    rgl->m_Netzwerk.m_Eingaenge[3].m_Bus.SetWert(2);
    std::vector<MinAnfZeilen> kurz;
    std::vector<MinAnfZeilen> lang = Lang(&kurz);
    EXPECT_EQ(kurz[0], (MinAnfZeilen{"Betriebssystem: ab A3.24", "Seriennummer: ab 13286"}));
    // Must stop the test on a shorter report, because the lines up to index 8 are accessed below.
    ASSERT_GE(lang[0].size(), 9u);
    EXPECT_EQ(lang[0][0], "Betriebssystem: ab A3.24");
    EXPECT_EQ(lang[0][3], "    Anwendersperre des Menüs");
    // Index 4 is the empty line that closes the first group, so the second one starts at 5 and its
    // first reason stands at 5 + 3 = 8.
    EXPECT_EQ(lang[0][5], "Betriebssystem: ab A3.20");
    EXPECT_EQ(lang[0][8], "    SX-Bus für Netzwerk-Eingang:");
    EXPECT_EQ(kurz[1][0], "Betriebssystem: ab A3.24");
    EXPECT_TRUE(Hat(lang[2], "    Anwendersperre des Menüs"));

    rgl->m_AusgangListe[14].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    // Together with the switching type this option excludes RGL500-A. The verdict replaces the
    // earlier groups in both reports, while RGL500-B keeps its requirement.
    rgl->m_AusgangListe[14].m_RglE.SetWert(1);
    lang = Lang(&kurz);
    const MinAnfZeilen nichtA = {"Programm läuft nicht auf RGL500-A:",
                                 "    Ausgang 14, Option RGL500-D aktiviert"};
    EXPECT_EQ(lang[0], nichtA);
    EXPECT_EQ(kurz[0], nichtA);
    EXPECT_EQ(kurz[1][0], "Betriebssystem: ab A3.24");
}

TEST_F(R500MinAnf, PidSetValuesAndEnergyCountersAreListed)
{
    auto* pid = Platziere<r500FunkPID>();
    auto* wmz = Platziere<r500FunkWMZ>();
    MinAnfZeilen a = Lang()[0];
    // A new WMZ block has no sources for VL and RL yet, and in this state it is listed as an
    // energy counter.
    EXPECT_TRUE(Hat(a, "    WMZ als Energiezähler genutzt:"));
    EXPECT_TRUE(Hat(a, "        " + wmz->GetBez().utf8_string()));
    EXPECT_FALSE(Hat(a, "    PID Sollwert über 150:"));
    // One above the limit of 150, so the smallest whole value that has to be reported.
    pid->GetVar(8).GetWert().SetWert(151);
    // With both VL and RL connected to inputs the block no longer counts as an energy counter, and
    // its heading disappears from the next report.
    wmz->GetVL().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    wmz->GetRL().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    a = Lang()[0];
    EXPECT_TRUE(Hat(a, "    PID Sollwert über 150:"));
    EXPECT_TRUE(Hat(a, "        " + pid->GetBez().utf8_string()));
    EXPECT_TRUE(Hat(a, "Betriebssystem: ab A3.20"));
    EXPECT_FALSE(Hat(a, "    WMZ als Energiezähler genutzt:"));
}

} // namespace
