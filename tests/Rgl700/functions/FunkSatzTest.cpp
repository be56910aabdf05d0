// Records given field by field: gaps the block leaves unwritten, an area
// written from fixed bytes, fields an older data-format version lacks,
// output variables of no controller output kept out of record and
// documentation, and the ids of participating functions checked as read.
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

TEST_F(FunkSatz, ParticipantIdsAreCheckedAsRead)
{
    // A solar priority (type 7) may name solar control blocks (type 6) only.
    rgltest::TestFunk* solar = regler->Neu(6);
    rgltest::TestFunk* anderer = regler->Neu(9);
    d2aSmrtPtr<rgltest::TestFunk> vorrang(new rgltest::TestFunk(7));
    vorrang->SetRegler(regler.Get());
    r700BetModulList bet(vorrang.Get(), r700ZocoModul::Funktion, "BetF", 2, 12);
    r700FunkGlieder g{{}, {}, {}};
    for (int32_t i = 0; i < 5; ++i)
        g.satz.push_back(r700FunkRahmen::BetFeld(bet, i));

    bet.SetId(0, solar->GetId());
    bet.SetId(3, 0x01020304);
    std::vector<uint8_t> bytes(24, 0xA5);
    char* to = reinterpret_cast<char*>(bytes.data());
    r700FunkRahmen::SchreibGlieder(g, to);
    EXPECT_EQ(to - reinterpret_cast<char*>(bytes.data()), 20);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 16),
              (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(bytes[20], 0xA5);

    // Entry 2 names a block of another type, entry 4 none at all: both keep
    // their ids; a negative id is taken as it stands.
    const auto setze = [&bytes](size_t nr, int32_t id) {
        for (size_t i = 0; i < 4; ++i)
            bytes[4 * nr + i] = uint8_t(uint32_t(id) >> (8 * i));
    };
    setze(1, anderer->GetId());
    setze(2, -7);
    setze(3, 77);
    bet.SetId(1, -1);
    bet.SetId(2, solar->GetId());
    bet.SetId(3, solar->GetId());
    pelkotest::Image image(bytes);
    const char* pos = image.Start();
    r700FunkRahmen::LiesGlieder(image.image, g, pos);
    EXPECT_EQ(pos - image.Start(), 20);
    const wxString bez = vorrang->GetBez();
    EXPECT_EQ(image.Errors(),
              (std::vector<std::string>{
                  wxString::Format("Adresse 0x0004: %s, Beteiligte Funktion Nr. 2, ungültige ID %d", bez,
                                   anderer->GetId())
                      .utf8_string(),
                  wxString::Format("Adresse 0x000C: %s, Beteiligte Funktion Nr. 4, ungültige ID 77", bez)
                      .utf8_string()}));
    EXPECT_EQ(bet.GetId(0), solar->GetId());
    EXPECT_EQ(bet.GetId(1), -1);
    EXPECT_EQ(bet.GetId(2), -7);
    EXPECT_EQ(bet.GetId(3), solar->GetId());
    EXPECT_EQ(r700FunkRahmen::BetFunkText(bet, 2), "- - - - - - -");
    // A list whose negative ids stand for none reads every one as -1.
    bet.SetNegativLeer(true);
    pos = image.Start();
    r700FunkRahmen::LiesGlieder(image.image, g, pos);
    EXPECT_EQ(bet.GetId(2), -1);

    EXPECT_EQ(r700FunkRahmen::BetFunkText(bet, 0), solar->GetBez());
    bet.SetId(0, 77);
    EXPECT_EQ(r700FunkRahmen::BetFunkText(bet, 0), "- - - - - - -");
    EXPECT_EQ(r700FunkRahmen::BetFunkText(bet, 1), "- - - - - - -");
}

// A file whose members stand in another order than the block writes them
// is read by name: every member gets its own element.
TEST_F(FunkSatz, MembersInAnotherOrderThanWrittenAreReadByName)
{
    r700FunkGlieder g = Glieder();
    funk->GetFreigabe().SetQuelle(r700EinVar::QEingang, 4, 0, 0);
    funk->m_W = 5;
    erg.SetAlle(2);
    wert.SetShowPin(false);
    const std::string text =
        pelkotest::Gespeichert([&](d2aIOHandlerXMLWrite& w) { r700FunkRahmen::SaveGlieder(w, g); });
    // The members inside the root, the two output variables swapped.
    const size_t ev = text.find("<ev "), av = text.find("<av "), zweites = text.find("<av ", av + 1),
                 ende = text.find("</r>");
    ASSERT_NE(zweites, std::string::npos) << text;
    const std::string getauscht =
        text.substr(ev, av - ev) + text.substr(zweites, ende - zweites) + text.substr(av, zweites - av);

    r700AusVar erg2{funk.Get(), 0, r700AusVarTyp::Schaltend, "Erg", "Ergebnis", true};
    r700AusVar wert2{funk.Get(), 1, r700AusVarTyp::KeinAusgang, "AWert", "Wert", true};
    d2aSmrtPtr<rgltest::TestFunk> neu{new rgltest::TestFunk(9)};
    neu->SetRegler(regler.Get());
    r700FunkGlieder h{{&neu->GetFreigabe()}, {&neu->m_W}, {&wert2, &erg2}};
    pelkotest::ExpectAsserts keine;
    pelkotest::Leser leser(getauscht);
    r700FunkRahmen::LoadGlieder(leser.reader, h);
    EXPECT_EQ(keine.Count(), 0u);
    EXPECT_EQ(neu->GetFreigabe().GetQEANr(), 4);
    EXPECT_EQ(neu->m_W.GetWert(), 5);
    EXPECT_EQ(erg2.GetAusgaenge(), 2u);
    EXPECT_FALSE(wert2.IsShowPin());
    EXPECT_TRUE(erg2.IsShowPin());
    EXPECT_EQ(pelkotest::Gespeichert([&](d2aIOHandlerXMLWrite& w) { r700FunkRahmen::SaveGlieder(w, h); }),
              text);
}

TEST_F(FunkSatz, ParticipantsStandInTheirElementAfterTheParameters)
{
    r700BetModulList bet(funk.Get(), r700ZocoModul::Funktion, "BetF", 1, 12);
    r700FunkGlieder g{{}, {&bet.GetAnz()}, {&erg}};
    g.bet = &bet;
    bet.GetAnz() = 3;
    bet.SetId(0, 5);
    bet.SetId(11, 8);
    const std::string text =
        pelkotest::Gespeichert([&](d2aIOHandlerXMLWrite& w) { r700FunkRahmen::SaveGlieder(w, g); });
    const size_t wert = text.find("<wert name=\"BetF\" val=\"3\"/>");
    const size_t bf = text.find("<bf f1=\"5\" f2=\"-1\" f3=\"-1\" f4=\"-1\" f5=\"-1\" f6=\"-1\" f7=\"-1\" "
                                "f8=\"-1\" f9=\"-1\" f10=\"-1\" f11=\"-1\" f12=\"8\"/>");
    ASSERT_NE(bf, std::string::npos) << text;
    EXPECT_LT(wert, bf);
    EXPECT_LT(bf, text.find("<av name=\"Erg\""));

    // An absent entry is none, a negative one is taken as it stands; the ids
    // are not checked.
    pelkotest::Leser leser("<wert name=\"BetF\" val=\"2\"/><bf f1=\"77\" f2=\"-9\" f12=\"4\"/>"
                           "<av name=\"Erg\" bits=\"0\"/>");
    r700FunkRahmen::LoadGlieder(leser.reader, g);
    EXPECT_EQ(bet.GetAnz().GetWert(), 2);
    EXPECT_EQ(bet.GetId(0), 77);
    EXPECT_EQ(bet.GetId(1), -9);
    EXPECT_EQ(bet.GetId(5), -1);
    EXPECT_EQ(bet.GetId(11), 4);
    bet.SetNegativLeer(true);
    pelkotest::Leser leer("<wert name=\"BetF\" val=\"2\"/><bf f1=\"77\" f2=\"-9\" f12=\"4\"/>"
                          "<av name=\"Erg\" bits=\"0\"/>");
    r700FunkRahmen::LoadGlieder(leer.reader, g);
    EXPECT_EQ(bet.GetId(1), -1);

    pelkotest::Leser ohne("<wert name=\"BetF\" val=\"2\"/><av name=\"Erg\" bits=\"0\"/>");
    EXPECT_ANY_THROW(r700FunkRahmen::LoadGlieder(ohne.reader, g));
}

// A block's member lists are handed on when they are listed: whether they
// hold their members in place or on the heap, the list that takes them over
// holds the same members in the same order, and the one handed on none.
TEST(FunkGliedListe, ListsHandedOnKeepTheirMembers)
{
    using Liste = r700GliedListe<int, 4>;
    for (const size_t anz : {size_t(0), size_t(1), size_t(4), size_t(5), size_t(9)}) {
        const auto voll = [&] {
            Liste liste;
            for (size_t i = 0; i < anz; ++i)
                liste.push_back(int(i) * 10 + 1);
            return liste;
        };
        const std::vector<int> erwartet = voll();
        Liste quelle = voll();
        Liste genommen(std::move(quelle));
        EXPECT_EQ(std::vector<int>(genommen), erwartet) << anz;
        EXPECT_TRUE(quelle.empty()) << anz;
        // Onto a list that held members of its own, in place and on the heap.
        for (const size_t vorher : {size_t(2), size_t(7)}) {
            Liste ziel;
            for (size_t i = 0; i < vorher; ++i)
                ziel.push_back(-1);
            Liste zweite = voll();
            ziel = std::move(zweite);
            EXPECT_EQ(std::vector<int>(ziel), erwartet) << anz << " " << vorher;
            EXPECT_TRUE(zweite.empty());
            // Still a list of its own: it grows as any list does.
            ziel.push_back(99);
            EXPECT_EQ(ziel.size(), anz + 1);
            EXPECT_EQ(ziel.back(), 99);
        }
    }
}

} // namespace
