#include "TextTestFont.h"

#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>

#include <gtest/gtest.h>

using canvastest::FixedFont;

namespace
{

// The full font list as the test sets it; put back empty afterwards.
class TextChanges : public ::testing::Test
{
protected:
    void SetUp() override
    {
        d2aAllFontInfos.clear();
        for (const auto& [name, style] : {std::pair{"Sans", "Regular"},
                                          {"Sans", "Bold"},
                                          {"Sans", "Italic"},
                                          {"Serif", "Italic"},
                                          {"Serif", "Regular"},
                                          {"Serif", "Light"}})
            d2aAllFontInfos.push_back(
                std::make_unique<d2aFontInfo>("Freetype font", name, style, 0, wxString(style) + ".ttf"));
    }
    void TearDown() override
    {
        d2aAllFontInfos.clear();
        d2aRecentFontInfos.clear();
    }
};

wxArrayString Strings(std::initializer_list<const char*> items)
{
    wxArrayString strings;
    for (const char* item : items)
        strings.Add(item);
    return strings;
}

} // namespace

TEST_F(TextChanges, MergeLeavesCommonValuesAndStyles)
{
    d2aTextChanges changes(FixedFont(10, "Sans", "Bold"), 0x1a, 9);
    EXPECT_EQ(changes.GetStyles(), Strings({"Regular", "Bold", "Italic"}));
    changes.Merge(FixedFont(12, "Serif", "Bold"), 0x0a, 9);
    EXPECT_FALSE(changes.GetSameName());
    EXPECT_TRUE(changes.GetSameStyle());
    EXPECT_FALSE(changes.GetSameSize());
    // In the order of the second family's list.
    EXPECT_EQ(changes.GetStyles(), Strings({"Italic", "Regular"}));
    EXPECT_EQ(changes.GetTextFlags(7), 7u);
    EXPECT_EQ(changes.GetAlignment(5), 9);
    EXPECT_EQ(d2aRecentFontInfos.size(), 3u) << "the Serif entries found";
}

TEST_F(TextChanges, NewFamilyKeepsTheStyleItHasElseRegular)
{
    d2aTextChanges changes(FixedFont(10, "Serif", "Regular"), 0x1a, 9);
    changes.SetSameStyle(false);
    const wxArrayString styles = Strings({"Bold", "Regular", "Italic"});
    const wxArrayString extras = Strings({"b", "r", "i"});
    const struct {
        const char* style;
        const char* chosen;
        const char* extra;
    } cases[] = {{"Italic", "Italic", "i"}, {"Bold Oblique", "Regular", "r"}};
    for (const auto& c : cases) {
        const d2aFontInfo made =
            changes.MakeFontInfo(d2aFontInfo("Freetype font", "Sans", c.style, 10, "x"), styles, extras);
        EXPECT_EQ(made.GetName(), "Serif");
        EXPECT_EQ(made.GetStyle(), c.chosen);
        EXPECT_EQ(made.GetExtra(), c.extra);
    }
    const d2aFontInfo none = changes.MakeFontInfo(d2aFontInfo("Freetype font", "Sans", "Thin", 10, "x"),
                                                  Strings({"Bold"}), Strings({"b"}));
    EXPECT_EQ(none.GetStyle(), "");
    EXPECT_EQ(none.GetExtra(), "");
}

TEST_F(TextChanges, CommonStyleOfAnotherFamilyLooksUpItsExtra)
{
    d2aTextChanges changes(FixedFont(10, "Serif", "Light"), 0x1a, 9);
    changes.SetSameName(false);
    const d2aFontInfo made =
        changes.MakeFontInfo(d2aFontInfo("Freetype font", "Sans", "Regular", 8, "Regular.ttf"), {}, {});
    EXPECT_EQ(made.GetName(), "Sans");
    EXPECT_EQ(made.GetStyle(), "Light");
    EXPECT_EQ(made.GetExtra(), "") << "Sans has no Light";
    EXPECT_EQ(made.GetSize(), 10);
}

TEST_F(TextChanges, FontListIsFilledOnce)
{
    const size_t before = d2aAllFontInfos.size();
    d2aInitTextFontList(Strings({"Sans"}), "Freetype font");
    EXPECT_EQ(d2aAllFontInfos.size(), before);
}

TEST_F(TextChanges, CollectRecordsTextsOnly)
{
    d2aCanvasObjectList list;
    auto* a = new d2aText("a", 0, 0, FixedFont(10, "Sans", "Bold"));
    auto* b = new d2aText("b", 0, 0, FixedFont(10, "Sans", "Bold"), 0, true, wxMAXX);
    list.push_back(a);
    list.push_back(new d2aCanvasObject());
    list.push_back(b);
    d2aTextChanges changes;
    EXPECT_EQ(changes.Collect(list, d2aCanvasOFlags::AllFlags), 2);
    EXPECT_TRUE(a->GetBin2());
    EXPECT_TRUE(changes.GetSameName());
    EXPECT_EQ(changes.GetAlignment(0), 0) << "alignments differ";
}
