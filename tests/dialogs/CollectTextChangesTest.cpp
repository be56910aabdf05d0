// The common text attributes of a selection, as a table of which texts the
// collector takes and what the record then says.
#include "dialogs/CollectTextChanges.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

struct Case {
    const char* what;
    // Shapes the second text (the first stays a plain selected text).
    std::function<d2aCanvasObject*(d2aText& first)> second;
    int count;
    bool secondTaken, alignmentSet, nameSet;
};

d2aText* Text(int alignment = 9)
{
    auto* text = new d2aText("a");
    text->SetAlignment(alignment);
    text->SetSelected(true);
    return text;
}

TEST(CollectTextChanges, TakesOnlyTheQualifyingTexts)
{
    const Case cases[] = {
        {"same", [](d2aText&) { return Text(); }, 2, true, true, true},
        {"other alignment", [](d2aText&) { return Text(6); }, 2, true, false, true},
        {"fixed style",
         [](d2aText&) {
             d2aText* t = Text(6);
             t->SetFixedStyle(true);
             return t;
         },
         1, false, true, true},
        {"released",
         [](d2aText&) {
             d2aText* t = Text(6);
             d2aCanvasObject::PropIdRelease->SetValue(t, true);
             return t;
         },
         1, false, true, true},
        {"unselected",
         [](d2aText&) {
             d2aText* t = Text(6);
             t->SetSelected(false);
             return t;
         },
         1, false, true, true},
        {"rectangle",
         [](d2aText&) {
             auto* r = new d2aRect(0, 0, 1, 1);
             r->SetSelected(true);
             return r;
         },
         1, false, true, true},
        {"substitute font",
         [](d2aText&) {
             d2aText* t = Text();
             t->SetFontSubstituted(true);
             return t;
         },
         2, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d2aSmrtPtr<d2aText> first = Text();
        d2aCanvasObjectPtr second = c.second(*first);
        d2aCanvasObjectList objects;
        objects.push_back(first.Get());
        objects.push_back(second);
        d2aTextChanges changes;
        EXPECT_EQ(CollectTextChanges(changes, objects, d2aCanvasOFlags::Selected), c.count);
        EXPECT_TRUE(first->GetBin2());
        EXPECT_EQ(second->GetBin2(), c.secondTaken);
        EXPECT_EQ(changes.GetSameAlignment(), c.alignmentSet);
        EXPECT_EQ(changes.GetAlignmentValue(), 9);
        EXPECT_EQ(changes.GetSameName(), c.nameSet);
        EXPECT_EQ(changes.GetSameStyle(), c.nameSet);
        EXPECT_TRUE(changes.GetSameSize());
        EXPECT_TRUE(changes.GetFontSet());
    }
}

TEST(CollectTextChanges, NothingTakenLeavesTheFreshRecord)
{
    d2aTextChanges changes;
    EXPECT_EQ(CollectTextChanges(changes, d2aCanvasObjectList(), d2aCanvasOFlags::Selected), 0);
    EXPECT_EQ(changes.GetAlignmentValue(), 9);
    EXPECT_EQ(changes.GetTextFlagsValue(), 0x1au);
    EXPECT_FALSE(changes.GetFontSet() || changes.GetSameName() || changes.GetSameType() ||
                 changes.GetSameStyle() || changes.GetSameSize() || changes.GetSameAlignment() ||
                 changes.GetSameTextFlags());
}

TEST(CollectTextChanges, SetStyleReplacesOnlyTheStyle)
{
    d2aTextChanges changes;
    d2aFontInfo info("Freetype font", "Liberation Sans", "Regular", 40,
                     "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    changes.SetFont(d2aFont(info, false));
    changes.SetStyle("Bold");
    // The description keeps its file, which decides what the font is.
    const d2aFontInfo& now = changes.GetFont().GetFontInfo();
    EXPECT_TRUE(changes.GetSameStyle());
    EXPECT_FALSE(changes.GetSameName());
    EXPECT_EQ(now.GetName(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(now.GetSize(), 40);
}

} // namespace
