// The two characteristic blocks in a project file and in an image, byte for
// byte as the files under tests/data/Rgl700 hold them (pin ids aside): a
// block with other quantities, counts and points, a fed input and its
// result pin shown. The record read back into a fresh block gives the
// same block.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <sstream>

namespace
{

struct KennlinieDatei : funktest::BlockTest<r700FunkKennlin2d> {
    // The block's element, its pins' ids left out.
    std::string Text(r700Funktion& funk)
    {
        funk.SetRegler(regler.Get());
        funk.GetEV(2)->SetQuelle(r700EinVar::QEingang, 3, 0, 0);
        funk.GetAV(0)->SetShowPin(true);
        funk.UpdateEinVarStates();
        return std::regex_replace(pelkotest::SaveText(funk), std::regex(" id=\"[0-9]+\""), "");
    }

    // The record read into a fresh block of F is written again unchanged,
    // without a message.
    template <class F> void GelesenGleich(const std::vector<uint8_t>& record)
    {
        d2aSmrtPtr<F> gelesen = funktest::Neu<F>(*regler);
        funktest::RecordImage image(record);
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
        EXPECT_EQ(funktest::Record(*gelesen, F::RecordSize), record);
    }
};

std::vector<uint8_t> KlDateiBytes(const std::string& name)
{
    const std::string text = pelkotest::DatenText("Rgl700/" + name);
    return std::vector<uint8_t>(text.begin(), text.end());
}

r700WertFktGr KlDateiGroesse(const r700WertFktGr& vorlage, int32_t wert)
{
    r700WertFktGr fktGr = vorlage;
    fktGr = wert;
    return fktGr;
}

TEST_F(KennlinieDatei, BlocksAreSavedAndWrittenAsTheFilesHoldThem)
{
    d2aSmrtPtr<r700FunkKennlin2d> zwei(new r700FunkKennlin2d(true));
    zwei->SetFktGrY(KlDateiGroesse(zwei->GetFktGrY(), 6));
    zwei->GetAnz() = 5;
    zwei->SetzeAnzahl();
    zwei->GetWerteX()[4] = 35;
    zwei->GetWerteY()[4] = 875;
    zwei->GetEFgA().GetWert() = 120;

    d2aSmrtPtr<r700FunkKennlinie> drei(new r700FunkKennlinie(true));
    drei->SetFktGrX(KlDateiGroesse(drei->GetFktGrX(), 6));
    drei->SetFktGrZ(KlDateiGroesse(drei->GetFktGrZ(), 6));
    drei->GetAnzX() = 4;
    drei->GetAnzY() = 3;
    drei->SetzeAnzahlen();
    drei->GetWerteY()[2] = 150;
    drei->GetWerteZ()[r700FunkKennlinie::AnzMax * 3 + 2] = 640;
    drei->GetEVy().GetWert() = -25;

    EXPECT_EQ(Text(*zwei), pelkotest::DatenText("Rgl700/kennlinie-2d.xml"));
    EXPECT_EQ(Text(*drei), pelkotest::DatenText("Rgl700/kennlinie-3d.xml"));
    const std::vector<uint8_t> satz2 = funktest::Record(*zwei, r700FunkKennlin2d::RecordSize);
    const std::vector<uint8_t> satz3 = funktest::Record(*drei, r700FunkKennlinie::RecordSize);
    EXPECT_EQ(satz2, KlDateiBytes("kennlinie-2d.rec"));
    EXPECT_EQ(satz3, KlDateiBytes("kennlinie-3d.rec"));
    GelesenGleich<r700FunkKennlin2d>(satz2);
    GelesenGleich<r700FunkKennlinie>(satz3);
}

} // namespace
