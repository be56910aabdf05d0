// System values: groups allowed by a set's mask, one value kept per group,
// the project attributes, the cells shared between copies and the routing of
// simulator replies.
#include "BusTestSupport.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;

TEST(Systemwert, NewSetAndCells)
{
    r700Systemwert rgl(r700Systemwert::MaskeRegler);
    EXPECT_EQ(rgl.GetGruppe(), 0);
    EXPECT_EQ(rgl.GetWert(), 0);
    EXPECT_EQ(rgl.GetText(), "unbenutzt");
    EXPECT_EQ(rgl.GetAnzGruppen(), 5);
    EXPECT_EQ(r700Systemwert(r700Systemwert::MaskeEnergie).GetAnzGruppen(), 6);
    EXPECT_FALSE(rgl.ImBereich(5));
    EXPECT_FALSE(rgl.ImBereich(0, 0));
    EXPECT_TRUE(rgl.ImBereich(4, 12));
    EXPECT_FALSE(rgl.ImBereich(4, 13));

    // Cell lists of 17, 8, 10 and 13 after the empty one of group 0; a
    // fifth of 33 on an energy meter.
    r700SimPollListe rglListe, mozaListe;
    rgl.GetSimCanObjects(rglListe);
    r700Systemwert moza(r700Systemwert::MaskeEnergie);
    moza.GetSimCanObjects(mozaListe);
    EXPECT_EQ(rglListe.size(), 48u);
    EXPECT_EQ(mozaListe.size(), 81u);
    EXPECT_EQ(rglListe[17], std::make_pair(uint16_t(9360), uint8_t(1)));
    EXPECT_EQ(mozaListe.back(), std::make_pair(uint16_t(9392), uint8_t(4)));
    EXPECT_NE(rgl.GetWertIndex(4, 12), nullptr);
    EXPECT_NE(moza.GetWertIndex(5, 4), nullptr);
    {
        ExpectAsserts expect;
        EXPECT_EQ(rgl.GetWertIndex(5, 4), nullptr);
        EXPECT_EQ(rgl.GetWertIndex(2, 8), nullptr);
        EXPECT_EQ(r700Systemwert(r700Systemwert::MaskeEnergie, true).GetWertIndex(1, 0), nullptr);
        EXPECT_GE(expect.Count(), 3u);
    }
}

TEST(Systemwert, EachGroupKeepsItsValue)
{
    r700Systemwert s(r700Systemwert::MaskeRegler);
    s.SetGruppe(4);
    s.SetWert(7);
    EXPECT_EQ(s.GetText(), "Sonnenrichtung");
    s.SetGruppe(1);
    EXPECT_EQ(s.GetWert(), 0);
    s.SetGruppe(4);
    EXPECT_EQ(s.GetWert(), 7);

    // A stored group is kept where the set's mask does not offer it (the
    // controller's set has no power values); a number past the six groups
    // is refused. A value past its table selects the group's first value.
    {
        ExpectAsserts expect;
        s.SetGruppe(5);
        EXPECT_EQ(s.GetGruppe(), 5);
        EXPECT_EQ(expect.Count(), 0u);
        s.SetGruppe(6);
        EXPECT_EQ(s.GetGruppe(), 5);
        EXPECT_EQ(expect.Count(), 1u);
    }
    s.SetGruppe(2);
    s.SetWert(20);
    EXPECT_EQ(s.GetWert(), 0);

    EXPECT_EQ(s.GetGruppeAt(3), 3);
    EXPECT_EQ(s.GetWertTexte(2).size(), 8u);
    EXPECT_EQ(s.GetWertTexte(0).size(), 0u);
    EXPECT_EQ(r700Systemwert::GetWertText(5, 19), wxString::FromUTF8("Leistungsfaktor cos φ gesamt"));
    EXPECT_EQ(r700Systemwert::GetWertText(9, 0), "unbenutzt");
}

TEST(Systemwert, ProjectAttributes)
{
    r700Systemwert s;
    const std::string xml = bustest::Saved([&](d2aIOHandlerXMLWrite& w) {
        w.WriteStartElementAttributes("sys");
        s.SaveAttr(w);
        w.WriteEndAttributes(true);
    });
    EXPECT_EQ(xml, "<sys typ=\"0\" tAllg=\"0\" tZeit=\"0\" tDatum=\"0\" tSonne=\"0\" tLeist=\"0\"/>");

    r700Systemwert l(r700Systemwert::MaskeRegler);
    l.m_Sonne = 9;
    bustest::Reader r;
    // No "tSonne": the sun value stays; a group the set does not allow and
    // a value past its table are refused.
    r.Start("<sys typ=\"2\" tAllg=\"99\" tZeit=\"6\" tDatum=\"1\" tLeist=\"3\"/>");
    l.LoadAttr(r);
    EXPECT_EQ(l.GetGruppe(), 2);
    EXPECT_EQ(l.GetWert(), 6);
    EXPECT_EQ(l.m_Sonne.GetWert(), 9);
    EXPECT_EQ(l.m_Allg.GetWert(), 0);
    bustest::Reader g;
    g.Start("<sys typ=\"5\"/>");
    l.LoadAttr(g);
    EXPECT_EQ(l.GetGruppe(), 0);
}

TEST(Systemwert, SimulatorRepliesAndSharedCells)
{
    r700Systemwert s(r700Systemwert::MaskeRegler);
    r700Systemwert kopie(r700Systemwert::MaskeEnergie, true);
    kopie = s;
    s.InterpretSimCanObject({9362, 1, 14, 15});
    const auto stunde = kopie.GetWertIndex(2, 2);
    ASSERT_NE(stunde, nullptr);
    EXPECT_EQ(stunde->GetCanValue().GetValue(), 14);
    EXPECT_EQ(stunde->GetCanValue().GetUnit(), 15);
    // Past the time group's eight values, and the power group of a
    // controller: ignored.
    s.InterpretSimCanObject({9368, 1, 3, 0});
    s.InterpretSimCanObject({9360, 4, 3, 0});
    s.InterpretSimCanObject({9359, 0, 3, 0});
    int geaendert = 0;
    for (int g = 1; g <= 4; ++g)
        for (int v = 0; v < s.GetGruppePtr(g)->GetAnz(); ++v)
            geaendert += s.GetWertIndex(g, v)->GetCanValue().GetChangeCounter() != 0;
    EXPECT_EQ(geaendert, 1);
}
