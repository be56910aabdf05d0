// The three request blocks in a project file, byte for byte as the files
// under tests/data/Rgl700 hold them (pin ids aside, which are the
// objects' own): a block with changed values, a fed switch-off or bottom
// temperature and its last pin shown.
#include "FunkTestSupport.h"
#include "ModulTestSupport.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

namespace
{

struct AnforderungDatei : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    // The block's element, its pins' ids left out.
    std::string Text(r700Funktion& funk, int32_t letzterAusgang)
    {
        funk.SetRegler(regler.Get());
        funk.GetEV(2)->SetQuelle(r700EinVar::QEingang, 3, 0, 0);
        funk.GetAV(letzterAusgang)->SetShowPin(true);
        funk.UpdateEinVarStates();
        return std::regex_replace(pelkotest::SaveText(funk), std::regex(" id=\"[0-9]+\""), "");
    }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(AnforderungDatei, BlocksAreSavedAsTheFilesHoldThem)
{
    d2aSmrtPtr<r700FunkAnfHeiz> heiz(new r700FunkAnfHeiz(true));
    heiz->GetDEin() = 20;
    heiz->GetBr() = 600;
    heiz->GetUdk().GetWert() = 15;
    d2aSmrtPtr<r700FunkAnfKuehl> kuehl(new r700FunkAnfKuehl(true));
    kuehl->GetDAErz() = 5;
    kuehl->GetSock() = 450;
    kuehl->GetErzM().GetWert() = 70;
    d2aSmrtPtr<r700FunkAnfWW> ww(new r700FunkAnfWW(true));
    ww->GetODE() = 30;
    ww->GetP() = 2;
    EXPECT_EQ(Text(*heiz, 7), pelkotest::DatenText("Rgl700/anforderung-heizung.xml"));
    EXPECT_EQ(Text(*kuehl, 7), pelkotest::DatenText("Rgl700/anforderung-kuehlung.xml"));
    EXPECT_EQ(Text(*ww, 6), pelkotest::DatenText("Rgl700/anforderung-warmwasser.xml"));
}

} // namespace
