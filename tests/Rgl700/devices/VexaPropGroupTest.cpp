// The dialog rows of device inputs, outputs and their anti-blocking
// protection: names, states that follow the type, changes that run the
// records' setters, the two input values kept apart, multiple use of a
// designation and the rows written back.
#include "FakeReglerQ9.h"
#include "GridTestSupport.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/devices/DataVexaAusgPropGroup.h"
#include "Rgl700/devices/DataVexaBlockierSchutzPropGroup.h"
#include "Rgl700/devices/DataVexaEingPropGroup.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "TestRegler.h"
#include "TestSupport.h"
#include "VexaKanalTestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::GridTest;

namespace
{

const wxColour Gelb(255, 250, 150);

struct VexaRows : GridTest, rgltest::VexaTestGeraet {
};

} // namespace

TEST_F(VexaRows, InputRowsFollowTypeAndQuantity)
{
    r700AusVarVexaGe ausVar(&zoco, 1, r700AusVarTyp::KeinAusgang, "E1", "Eingang 1", true,
                            r700VexaGeBenTyp("", 1, U8), Wert("E1", 0, Einheit(1), {-2732, 20000}, S32));
    std::vector<r700VexaEingang> eingaenge;
    eingaenge.emplace_back(&zoco, &ausVar, 1, 0x1F);
    eingaenge[0].UpdateAusVar();
    r700AusVarVexaGePropGroup ausVarRows(1);
    ausVarRows.AppendTo(*grid);
    ausVarRows.SetAusVar(ausVar);
    r700VexaEingPropGroup rows(1, nullptr);
    {
        ExpectAsserts expect;
        EXPECT_FALSE(rows.Set(eingaenge[0]));
        EXPECT_TRUE(expect.Saw("PropGroup must be appended to PropertyGrid first"));
        EXPECT_FALSE(rows.Set(&regler, eingaenge, 1, &ausVarRows));
        EXPECT_TRUE(expect.Saw("idx < eingaenge.size() && idx == m_Nr - 1"));
    }
    rows.AppendTo(*grid);
    ASSERT_TRUE(rows.Set(&regler, eingaenge, 0, &ausVarRows));
    for (const char* name : {"E1", "BezE1", "AllgE1", "SkalE1", "TypE1", "MessgrE1", "ProzgrE1", "SenskorrE1",
                             "Ew1E1", "Zw1E1", "Ew2E1", "Zw2E1", "BezGrpE1"})
        EXPECT_NE(grid->GetProperty(name), nullptr) << name;
    EXPECT_EQ(rows.GetHead()->GetLabel(), "Eingang 1");
    EXPECT_FALSE(rows.GetMessgrRow()->IsContentEnabled());
    EXPECT_FALSE(rows.GetEw1Row()->IsContentEnabled());
    EXPECT_TRUE(rows.IsOwnProperty(rows.GetBezGrp().GetPropBez()));
    EXPECT_FALSE(rows.IsOwnProperty(ausVarRows.GetTimeoutRow()));

    // Analog, then current: the setters run, the output variable follows.
    eingaenge[0].SetBez(0, 1, 0);
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetTypRow(), 2L));
    rows.OnChanged(rows.GetTypRow());
    EXPECT_EQ(eingaenge[0].GetTyp().GetWert(), r700VexaEingang::Analog);
    EXPECT_EQ(eingaenge[0].GetBezNr(), 0) << "a new type starts a new designation";
    EXPECT_TRUE(rows.GetSkorrRow()->IsContentEnabled());
    EXPECT_FALSE(rows.GetProzgrRow()->IsContentEnabled());
    EXPECT_EQ(ausVarRows.GetWorkingCopy()->GetBenTyp().GetWert(), 1);
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetMessgrRow(), 2L));
    rows.OnChanged(rows.GetMessgrRow());
    EXPECT_EQ(eingaenge[0].GetMessgr().GetWert(), r700VexaEingang::Strom);
    EXPECT_TRUE(rows.GetEw1Row()->IsContentEnabled());
    EXPECT_EQ(rows.GetEw1Row()->GetEditWert().GetTextZahlEh(), "4.0 [mA]");

    // Input value 1 at 20.0 mA pushes input value 2 up; input value 2 at
    // 0.1 mA pushes input value 1 down.
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetEw1Row(), "19.9"));
    rows.OnChanged(rows.GetEw1Row());
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetEw2Row(), "15.0"));
    rows.OnChanged(rows.GetEw2Row());
    EXPECT_EQ(rows.GetEw1Row()->GetEditWert().GetWert(), 149);
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetEw1Row(), "18.0"));
    rows.OnChanged(rows.GetEw1Row());
    EXPECT_EQ(rows.GetEw2Row()->GetEditWert().GetWert(), 181);
    ASSERT_TRUE(rows.Get(eingaenge, 0));
    EXPECT_EQ(eingaenge[0].GetMgrS1().GetWert(), 180);
    EXPECT_EQ(eingaenge[0].GetMgrS2().GetWert(), 181);
    EXPECT_EQ(rows.GetHead()->GetLabel(), "Eingang 1 - ------------");
}

TEST_F(VexaRows, InputDesignationUsedTwice)
{
    std::vector<r700VexaEingang> eingaenge;
    for (int nr = 1; nr <= 3; ++nr) {
        eingaenge.emplace_back(&zoco, nullptr, nr, 0x07);
        eingaenge.back().SetTyp(nr == 3 ? r700VexaEingang::TypUnbenutzt : r700VexaEingang::Digital);
    }
    eingaenge[0].SetBez(0, 2, 0);
    eingaenge[1].SetBez(0, 2, 0);
    r700VexaEingPropGroup rows(1, nullptr);
    rows.AppendTo(*grid);
    rows.Set(&regler, eingaenge, 0, nullptr);
    rows.CheckForMultiBez(&eingaenge);
    EXPECT_EQ(rows.GetBezGrp().GetPropBez()->GetCell(1).GetBgCol(), Gelb);
    eingaenge[1].SetTyp(r700VexaEingang::TypUnbenutzt);
    rows.CheckForMultiBez(&eingaenge);
    EXPECT_EQ(rows.GetBezGrp().GetPropBez()->GetCell(1).GetBgCol(), *wxWHITE);
    ExpectAsserts expect;
    rows.CheckForMultiBez(nullptr);
    EXPECT_TRUE(expect.Saw("vexaGe.GetEingaenge()"));
}

TEST_F(VexaRows, OutputRowsFollowTheType)
{
    std::vector<r700VexaAusgang> ausgaenge;
    ausgaenge.emplace_back(&zoco, 1, 3);
    ausgaenge.emplace_back(&zoco, 2, 51);
    r700VexaAusgPropGroup rows(2, nullptr);
    rows.AppendTo(*grid);
    ASSERT_TRUE(rows.Set(&regler, ausgaenge, 1));
    for (const char* name :
         {"Ausgang 2", "BezA2", "AllgA2", "TypA2", "VerzA2", "NachlA2", "AgwDigA2", "DomAusA2", "DigEinA2",
          "SkalA2", "Ew1A2", "Zw1A2", "Ew2A2", "Zw2A2", "HandbA2", "BetrA2", "AgwA2"})
        EXPECT_NE(grid->GetProperty(name), nullptr) << name;
    EXPECT_FALSE(rows.GetBetrRow()->IsContentEnabled());

    // Switched output with a user-defined designation, then 0-10V: the
    // designation moves to the last group.
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetTypRow(), 1L));
    rows.OnChanged(rows.GetTypRow());
    EXPECT_TRUE(rows.GetVerzRow()->IsContentEnabled());
    EXPECT_FALSE(rows.GetAwaRow()->IsContentEnabled());
    EXPECT_EQ(rows.GetBetrRow()->GetChoices().GetCount(), 3u);
    regler.bdb.SetText(5, "Lüfter");
    ausgaenge[1].SetBez(2, 5, 0);
    rows.Set(ausgaenge[1]);
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetTypRow(), 2L));
    rows.OnChanged(rows.GetTypRow());
    EXPECT_EQ(ausgaenge[1].GetTyp().GetWert(), r700VexaAusgang::Analog010);
    EXPECT_EQ(ausgaenge[1].GetBezGrp(), 3);
    EXPECT_EQ(rows.GetHead()->GetLabel(), "Ausgang 2 - Lüfter");
    EXPECT_TRUE(rows.GetAwaRow()->IsContentEnabled());
    EXPECT_FALSE(rows.GetHwRow()->IsContentEnabled());

    // "Hand" enables the manual value.
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetBetrRow(), 1L));
    rows.OnChanged(rows.GetBetrRow());
    EXPECT_EQ(ausgaenge[1].GetBetr().GetWert(), r700Ausgang::Hand);
    EXPECT_TRUE(rows.GetHwRow()->IsContentEnabled());

    // Input value 1 of 500 against 300 gives 501; input value 2 of 200
    // against 200 gives 199.
    ausgaenge[1].GetMgrS2() = 300;
    rows.Set(ausgaenge[1]);
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetEw1Row(), "500"));
    rows.OnChanged(rows.GetEw1Row());
    EXPECT_EQ(rows.GetEw2Row()->GetEditWert().GetWert(), 501);
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetEw1Row(), "200"));
    rows.OnChanged(rows.GetEw1Row());
    ASSERT_TRUE(grid->ChangePropertyValue(rows.GetEw2Row(), "200"));
    rows.OnChanged(rows.GetEw2Row());
    EXPECT_EQ(rows.GetEw1Row()->GetEditWert().GetWert(), 199);
    ASSERT_TRUE(rows.Get(ausgaenge, 1));
    EXPECT_EQ(ausgaenge[1].GetMgrS1().GetWert(), 199);
    EXPECT_EQ(ausgaenge[1].GetMgrS2().GetWert(), 200);
}

TEST_F(VexaRows, OutputDesignationUsedTwice)
{
    std::vector<r700VexaAusgang> ausgaenge;
    for (int nr = 1; nr <= 3; ++nr) {
        ausgaenge.emplace_back(&zoco, nr, 3);
        ausgaenge.back().SetBez(0, 1, 0);
    }
    ausgaenge[0].SetTyp(r700VexaAusgang::Schaltausgang);
    ausgaenge[2].SetTyp(r700VexaAusgang::Schaltausgang);
    ausgaenge[2].SetBez(0, 1, 0);
    r700VexaAusgPropGroup rows(1, nullptr);
    rows.AppendTo(*grid);
    rows.Set(&regler, ausgaenge, 0);
    rows.CheckForMultiBez(&ausgaenge);
    EXPECT_EQ(rows.GetBezGrp().GetPropIdx()->GetCell(1).GetBgCol(), Gelb);
    ausgaenge[2].SetTyp(r700VexaAusgang::TypUnbenutzt);
    rows.CheckForMultiBez(&ausgaenge);
    EXPECT_EQ(rows.GetBezGrp().GetPropIdx()->GetCell(1).GetBgCol(), *wxWHITE)
        << "an unused output does not count";
}

TEST_F(VexaRows, ProtectionRows)
{
    r700VexaBlockierSchutzPropGroup rows(2);
    r700VexaBlockierSchutz bs(2);
    {
        ExpectAsserts expect;
        EXPECT_FALSE(rows.Set(bs));
        EXPECT_TRUE(expect.Saw("PropGroup must be appended to PropertyGrid first"));
    }
    rows.AppendTo(*grid);
    for (const char* name : {"WBsTage", "WBsZeit", "WBsSchalt", "A1", "A2"})
        EXPECT_NE(grid->GetProperty(name), nullptr) << name;
    EXPECT_EQ(rows.GetGemSchaltRows()[1]->GetAttribute("DialogTitle").GetString(), "Gemeinsam mit A2");
    bs.GetWt() = 0x41;
    bs.GetAz() = 600;
    bs.GetSch() = 3;
    bs.GetGemSchalt()[1] = 1;
    ASSERT_TRUE(rows.Set(bs));
    EXPECT_EQ(rows.GetTageRow()->GetValueAsString(), "Mo, So");
    r700VexaBlockierSchutz out(2);
    ASSERT_TRUE(rows.Get(out));
    EXPECT_EQ(out.GetWt().GetWert(), 0x41);
    EXPECT_EQ(out.GetAz().GetWert(), 600);
    EXPECT_EQ(out.GetSch().GetWert(), 3);
    EXPECT_EQ(out.GetGemSchalt()[1].GetWert(), 1);

    ExpectAsserts expect;
    r700VexaBlockierSchutz anders(3);
    EXPECT_FALSE(rows.Get(anders));
    EXPECT_TRUE(expect.Saw("bs.m_GemSchalt.size() == m_AnzAusg"));
}
