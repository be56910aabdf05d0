// The three-dimensional characteristic's dialog under a display: counts that
// hide X, Y and Z rows and renumber the Z rows, the rising order kept as
// the user enters points, a quantity that re-units its axis and the
// coordinate texts, "E.V." for a fed input, and the edit as one undo step
// or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"

#include <gtest/gtest.h>

namespace
{

using FunkKennlinieDlg = funktest::DlgTest<r700FunkKennlinie, r700DlgKennlinie>;

bool KlVersteckt(const wxPGProperty* row)
{
    return row->HasFlag(wxPG_PROP_HIDDEN);
}

// "1" for each shown X row.
std::string XZeilen(const r700DlgKennlinie& dlg)
{
    std::string s;
    for (int32_t i = 0; i < r700FunkKennlinie::AnzMax; ++i)
        s += KlVersteckt(dlg.GetZeileX(i)) ? '0' : '1';
    return s;
}

TEST_F(FunkKennlinieDlg, CountsHideRowsAndRenumberTheGrid)
{
    std::unique_ptr<r700DlgKennlinie> dlg = Dlg(Neu());
    EXPECT_EQ(XZeilen(*dlg), "1111111111");
    EXPECT_TRUE(KlVersteckt(dlg->GetZeileY(1)));
    EXPECT_FALSE(KlVersteckt(dlg->GetZeileXY(9, 0)));
    EXPECT_TRUE(KlVersteckt(dlg->GetZeileXY(0, 1)));
    EXPECT_EQ(dlg->GetZeileXY(9, 0)->GetLabel(), "X 10, Y 1");
    EXPECT_EQ(dlg->GetZeileZ(9, 0)->GetLabel(), "Z 10");

    funktest::Aendere(*dlg, dlg->GetZeileAnzY(), long(1));
    funktest::Aendere(*dlg, dlg->GetZeileAnzX(), long(1));
    EXPECT_EQ(XZeilen(*dlg), "1110000000");
    std::string z;
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 3; ++y)
            z += KlVersteckt(dlg->GetZeileXY(x, y)) ? "-"
                                                    : dlg->GetZeileZ(x, y)->GetLabel().utf8_string() + ",";
    EXPECT_EQ(z, "Z 1,Z 2,-Z 3,Z 4,-Z 5,Z 6,----");
    EXPECT_EQ(dlg->GetZeileXY(2, 1)->GetValueAsString().utf8_string(), "X = 0.2 [°C]  Y = 0.1 [°C]");
}

TEST_F(FunkKennlinieDlg, EnteredPointsKeepTheOrder)
{
    std::unique_ptr<r700DlgKennlinie> dlg = Dlg(Neu());
    // Row 5 below row 4: rows 4 and before are lowered, one step apart.
    funktest::Aendere(*dlg, dlg->GetZeileX(4), "0.1");
    std::string werte;
    for (int32_t i = 0; i < 6; ++i)
        werte += dlg->GetZeileX(i)->GetValueAsString().utf8_string() + " ";
    EXPECT_EQ(werte, "-0.3 -0.2 -0.1 0.0 0.1 0.5 ");
    EXPECT_EQ(dlg->GetZeileXY(4, 0)->GetValueAsString().utf8_string(), "X = 0.1 [°C]  Y = 0.0 [°C]");
    // Row 5 above row 6: the rows after it are raised.
    funktest::Aendere(*dlg, dlg->GetZeileX(4), "0.7");
    EXPECT_EQ(dlg->GetZeileX(5)->GetValueAsString(), "0.8");
    EXPECT_EQ(dlg->GetZeileX(9)->GetValueAsString(), "1.2");
}

TEST_F(FunkKennlinieDlg, QuantityYReUnitsItsAxisNotTheGrid)
{
    std::unique_ptr<r700DlgKennlinie> dlg = Dlg(Neu({2}));
    EXPECT_FALSE(dlg->GetZeileEVx()->IsContentEnabled());
    EXPECT_EQ(dlg->GetZeileEVx()->GetValueAsString(), "E.V.");
    EXPECT_TRUE(dlg->GetZeileEVy()->IsContentEnabled());
    const wxString zVorher = dlg->GetZeileZ(0, 0)->GetValueAsString();
    funktest::Aendere(*dlg, dlg->GetZeileFktGrY(), long(r700FktGrMaskeOhneWinkel().GetIndex(6)));
    EXPECT_EQ(dlg->GetZeileY(0)->GetEditWert().GetEinheit(), dlg->GetZeileEVy()->GetEditWert().GetEinheit());
    EXPECT_NE(dlg->GetZeileY(0)->GetEditWert().GetEinheit(), Einheit(1));
    EXPECT_EQ(dlg->GetZeileX(0)->GetEditWert().GetEinheit(), Einheit(1));
    EXPECT_EQ(dlg->GetZeileXY(0, 0)->GetValueAsString().utf8_string().find("Y = 0.0 [°C]"),
              std::string::npos);
    EXPECT_EQ(dlg->GetZeileZ(0, 0)->GetValueAsString(), zVorher);
}

TEST_F(FunkKennlinieDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkKennlinie* funk = Neu();
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](r700DlgKennlinie& dlg) {
        funktest::Aendere(dlg, dlg.GetZeileAnzX(), long(1));
        funktest::Aendere(dlg, dlg.GetZeileX(1), "0.5");
        funktest::Aendere(dlg, dlg.GetZeileZ(2, 0), "7.5");
    };
    EXPECT_TRUE(funktest::Edit<r700DlgKennlinie>(*funk, wxID_CANCEL,
                                                 std::function<void(r700DlgKennlinie&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());

    EXPECT_TRUE(
        funktest::Edit<r700DlgKennlinie>(*funk, wxID_OK, std::function<void(r700DlgKennlinie&)>(aendern)));
    EXPECT_EQ(funk->GetAnzX().GetWert(), 3);
    EXPECT_EQ(funk->GetWerteX().GetAnz(), 3);
    EXPECT_EQ(funk->GetWerteX()[1].GetWert(), 5);
    EXPECT_EQ(funk->GetWerteZ()[20].GetWert(), 75);
    // The hidden points went back, raised by the rising pass.
    EXPECT_EQ(funk->GetWerteX()[9].GetWert(), 13);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
