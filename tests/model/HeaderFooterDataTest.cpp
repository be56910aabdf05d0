// Header and footer texts: the stored and the on-screen form of their
// fields under two interface languages, the expansion for a printed page,
// and the page count printed into them.
#include "model/HeaderFooterData.h"
#include "MmHabitat.h"
#include "TestCatalog.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <gtest/gtest.h>

#include <random>

namespace
{

std::string ToGui(const char* stored)
{
    wxString text = wxString::FromUTF8(stored);
    HeaderFooterData::ToGUIFormat(text);
    return text.utf8_string();
}

std::string FromGui(const char* shown)
{
    wxString text = wxString::FromUTF8(shown);
    HeaderFooterData::FromGUIFormat(text);
    return text.utf8_string();
}

// A rectangle of the drawing's root at (x, y) in world units.
void PutRect(ZoDrawing& drawing, double x, double y, double w = 100, double h = 100)
{
    drawing.Append(new d2aRect(x, y, w, h));
}

} // namespace

TEST(HeaderFooterData, StoredAndShownFormsInGerman)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Both ways: what is stored shows as the second and typing the second
    // stores the first.
    const Case both[] = {
        {"$[Seite] / $[Seiten]", "&[Seite] / &[Seiten]"},
        {"Preis 5$$ & mehr", "Preis 5$ & mehr"},
        {"&[Unbekannt]", "&[Unbekannt]"},
        {"Ende &", "Ende &"},
        {"Ende &[", "Ende &["},
        {"$[Datum] $[Zeit] $[Datei] $[Pfad]", "&[Datum] &[Zeit] &[Datei] &[Pfad]"},
        {"$$$[Seite]$$", "$&[Seite]$"},
        {"a&&b &[Seite", "a&&b &[Seite"},
        {"", ""},
    };
    for (const Case& c : both) {
        EXPECT_EQ(FromGui(c.shown), c.stored) << c.shown;
        EXPECT_EQ(ToGui(c.stored), c.shown) << c.stored;
    }
    // Only shown: a lone "$" before no field is dropped; a doubled "$"
    // before brackets is text, not a field.
    EXPECT_EQ(ToGui("$x"), "x");
    EXPECT_EQ(ToGui("$$[Seite]"), "$[Seite]");
    EXPECT_EQ(ToGui("Summe $"), "Summe ");
    EXPECT_EQ(ToGui("$[Seite]]x"), "&[Seite]]x");
}

TEST(HeaderFooterData, FieldNamesFollowTheInterfaceLanguage)
{
    pelkotest::TestCatalog english({{"Seite", "Page"}, {"Seiten", "Pages"}});
    EXPECT_EQ(ToGui("$[Seite] / $[Seiten]"), "&[Page] / &[Pages]");
    EXPECT_EQ(FromGui("&[Page] of &[Pages]"), "$[Seite] of $[Seiten]");
    // The German name is no field in English: it stays text, in print too.
    EXPECT_EQ(FromGui("&[Seite]"), "&[Seite]");
    HeaderFooterData::FieldValues values;
    values.pageCount = 9;
    EXPECT_EQ(HeaderFooterData::ExpandFields("&[Seite] $[Seite]", 2, values), "&[Seite] 2");
}

TEST(HeaderFooterData, ExpandsFieldsForThePrintedPage)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing(wxString(), pelkotest::MmHabitat());
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    document->SetFilename(wxFileName("/plans/haus/anlage.pdw"));
    // The default 4 x 2 grid with page 5 the last one used: pages 1-4 empty.
    PutRect(*drawing, 10, drawing->GetCellHeight() + 10);
    HeaderFooterData::FieldValues values = HeaderFooterData::MakeFieldValues(drawing.Get(), document.Get());
    values.now = wxDateTime(24, wxDateTime::Dec, 2026, 17, 5, 9);
    EXPECT_EQ(HeaderFooterData::ExpandFields("$[Seite] / $[Seiten]", 3, values), "3 / 5");
    EXPECT_EQ(HeaderFooterData::ExpandFields("$[Datei]|$[Pfad]|&[Unbekannt]|5$$", 1, values),
              "anlage|/plans/haus/anlage.pdw|&[Unbekannt]|5$");
    EXPECT_EQ(HeaderFooterData::ExpandFields("$[Datum] $[Zeit]", 1, values),
              values.now.Format("%x") + " " + values.now.Format("%X"));

    // Nothing printed from: the fields of the missing parts expand to nothing.
    const HeaderFooterData::FieldValues none = HeaderFooterData::MakeFieldValues(nullptr, nullptr);
    EXPECT_EQ(HeaderFooterData::ExpandFields("[$[Seite]/$[Seiten]] $[Datei]$[Pfad].", 4, none), "[4/] .");
}

TEST(HeaderFooterData, LastUsedPageAgreesWithThePageTest)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing(wxString(), pelkotest::MmHabitat());
    // All pages empty count 1.
    EXPECT_EQ(drawing->GetLastUsedPage(), 1);
    const double w = drawing->GetCellWidth(), h = drawing->GetCellHeight();
    // Boxes on page edges, outside the grid, over many pages, at random.
    std::mt19937 random(68);
    std::uniform_real_distribution<double> x(-w, 5 * w), y(-h, 3 * h), size(0, 1.5 * w);
    for (int round = 0; round < 200; ++round) {
        d2aSmrtPtr<ZoDrawing> d = new ZoDrawing(wxString(), pelkotest::MmHabitat());
        d->SetPagesX(1 + round % 5);
        d->SetPagesY(1 + round % 3);
        const int count = round % 4;
        for (int i = 0; i < count; ++i) {
            if (round % 7 == 0)
                PutRect(*d, std::floor(x(random) / w) * w, std::floor(y(random) / h) * h, 0, 0);
            else
                PutRect(*d, x(random), y(random), size(random), size(random));
        }
        std::int32_t expected = d->GetPageCount();
        while (expected > 1 && !d->PageHasObjects(expected))
            --expected;
        ASSERT_EQ(d->GetLastUsedPage(), expected) << "round " << round;
    }
}
