// What an English user reads of the older controller where the program
// writes texts of its own: the output kind below a block's output pin and a
// time of day, in the program's built catalog.
#include "BuiltCatalogLoader.h"
#include "Rgl500/DataWert.h"
#include "common/ZoSprachSetup.h"
#include "model/Zoco.h"

#include <gtest/gtest.h>
#include <wx/translation.h>

namespace
{

// The program in English for the test's span, set up as a language change
// sets it up; German again afterwards.
class InEnglish
{
public:
    InEnglish()
    {
        auto* english = new wxTranslations;
        english->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
        english->SetLanguage("en");
        wxTranslations::Set(english);
        m_loaded = english->AddCatalog("pelko2");
        ZoSprachSetup::Run();
    }
    ~InEnglish()
    {
        wxTranslations::Set(nullptr);
        ZoSprachSetup::Run();
    }
    bool Loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

TEST(R500EnglishTexts, OutputKindsAndTimesOfDayAreEnglish)
{
    {
        InEnglish english;
        ASSERT_TRUE(english.Loaded());
        EXPECT_EQ(Zoco::GetAusArtText(2), "(Switch outp.)");
        EXPECT_EQ(Zoco::GetAusArtText(3), "(Speed outp.)");
        EXPECT_EQ(Zoco::GetAusArtText(4), "(Mixer outp.)");
        // The start block's switch-on time: 42 steps of ten minutes.
        const r500Wert ein("Ein", 42, 15, 4, 0, 143);
        EXPECT_EQ(ein.GetText(), "07:00");
    }
    EXPECT_EQ(Zoco::GetAusArtText(2), "(Schaltausg.)");
    EXPECT_EQ(r500Wert("Ein", 45, 15, 4, 0, 143).GetText(), "07:30 Uhr");
}

} // namespace
