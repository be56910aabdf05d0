/*
 * Checks the shared stock styles and the d2aExtFill and d2aExtStroke records that gather what
 * several objects' styles have in common. A record is started with Set, narrowed by Mix wherever
 * another object differs, and applied with Get, which returns the style for one object. The stock
 * objects are global pointers that exist only between module start and exit. The last test ends
 * the module and starts it again, so it has to leave those pointers filled for whatever runs after
 * it.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aArtBaseModule.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <functional>

namespace
{

const wxColour stockRed(255, 0, 0), stockBlue(0, 0, 255);

} // namespace

// The module system started FreeType and the canvas base before the tests.
TEST(StockStyles, MadeAtModuleStart)
{
    EXPECT_NE(d2aFreetypeLibrary(), nullptr);
    // An assertion rather than an expectation, since the lines below dereference the stock
    // pointers.
    ASSERT_NE(d2aStockFillBlack, nullptr);
    EXPECT_EQ(d2aStockFillNull->GetData(), nullptr);
    EXPECT_EQ(d2aStockStrokeNull->GetData(), nullptr);
    EXPECT_EQ(d2aStockFontNull->GetData(), nullptr);
    EXPECT_EQ(d2aStockFillInherit->GetStyle(), d2aFILL_SOLID);
    // The inherit fill is solid like the black one, so only its separate data object tells the two
    // apart.
    EXPECT_NE(d2aStockFillInherit->GetData(), d2aStockFillBlack->GetData());
    EXPECT_EQ(d2aStockFillTransparent->GetStyle(), d2aFILL_TRANSPARENT);
    EXPECT_EQ(d2aStockFillTransparent->GetColour(), *wxWHITE);
    EXPECT_TRUE(d2aStockStrokeInherit->GetPixelStroke());
    EXPECT_FALSE(d2aStockStrokeBlack->GetPixelStroke());
    EXPECT_EQ(d2aStockStrokeYellow->GetWidth(), 2);
    EXPECT_EQ(d2aStockStrokeYellow->GetColour(), wxTheColourDatabase->Find("YELLOW"));

    ASSERT_EQ(d2aStockFontDefault->GetType(), 1);
    EXPECT_TRUE(d2aStockFontDefault->Ok());
    EXPECT_EQ(d2aStockFontDefault->GetSize(), 100);
    // A font asked for with the same description must share the stock font's data, not merely
    // equal it, so the data pointers are compared.
    const d2aFont same(100, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(same.GetData(), d2aStockFontDefault->GetData());

    EXPECT_GT(d2aFontPath().GetCount(), 1u);
    EXPECT_NE(d2aImagePath().Index("./images"), wxNOT_FOUND);
}

TEST(StockStyles, FillMask)
{
    d2aExtFill hatch;
    const d2aFill vertical(stockRed, d2aFILL_VERTICAL_HATCH);
    hatch.Set(vertical);
    // A hatch fill cannot be held by the record, which stays unset; Get then hands back the
    // object's own fill with the same data.
    EXPECT_FALSE(hatch.IsSet());
    EXPECT_EQ(hatch.Get(vertical).GetData(), vertical.GetData());

    struct Case {
        d2aFill first;
        d2aFill second;
        bool set;
    };
    // Equal solid fills stay set, while a different colour or a solid and transparent pair clears
    // the record. Two transparent fills agree although one is red and the other blue, because
    // their colour does not count. Two empty fills leave nothing set.
    const Case cases[] = {
        {d2aFill(stockRed, d2aFILL_SOLID), d2aFill(stockRed, d2aFILL_SOLID), true},
        {d2aFill(stockRed, d2aFILL_SOLID), d2aFill(stockBlue, d2aFILL_SOLID), false},
        {d2aFill(stockRed, d2aFILL_TRANSPARENT), d2aFill(stockRed, d2aFILL_SOLID), false},
        {d2aFill(stockRed, d2aFILL_TRANSPARENT), d2aFill(stockBlue, d2aFILL_TRANSPARENT), true},
        {d2aFill(), d2aFill(), false},
    };
    for (const Case& c : cases) {
        d2aExtFill mask;
        mask.Set(c.first);
        mask.Mix(c.second);
        EXPECT_EQ(mask.IsSet(), c.set);
    }
}

TEST(StockStyles, StrokeMask)
{
    d2aExtStroke mixed;
    mixed.Set(d2aStroke(stockRed, 1.0, d2aSTROKE_SOLID));
    // Widths 1 and 2 differ, so only the width drops out; colour and style still agree.
    mixed.Mix(d2aStroke(stockRed, 2.0, d2aSTROKE_SOLID));
    EXPECT_TRUE(mixed.IsColourSet());
    EXPECT_FALSE(mixed.IsWidthSet());
    EXPECT_TRUE(mixed.IsStyleSet());
    mixed.Mix(d2aStroke(stockRed, 2.0, d2aSTROKE_DOT));
    EXPECT_FALSE(mixed.IsStyleSet());

    d2aExtStroke transparent;
    transparent.SetStyle(d2aSTROKE_TRANSPARENT);
    // A transparent style replaces the whole stroke by the stock one, whatever colour the object
    // had.
    EXPECT_EQ(transparent.Get(d2aStroke(stockRed, d2aSTROKE_SOLID)).GetData(),
              d2aStockStrokeTransparent->GetData());

    d2aExtStroke widthOnly;
    widthOnly.SetWidth(4);
    const d2aStroke empty;
    // A width alone does not turn an empty stroke into a real one, while a style does, as the
    // dotted record below shows.
    EXPECT_EQ(widthOnly.Get(empty).GetData(), nullptr);

    // Only the colour is set: each object keeps width and style, and the
    // object's stroke itself is not changed.
    d2aExtStroke colourOnly;
    colourOnly.SetColour(stockBlue);
    const d2aStroke dashed(stockRed, 3.0, d2aSTROKE_LONG_DASH);
    const d2aStroke recoloured = colourOnly.Get(dashed);
    EXPECT_EQ(recoloured.GetColour(), stockBlue);
    EXPECT_EQ(recoloured.GetWidth(), 3);
    EXPECT_EQ(recoloured.GetStyle(), d2aSTROKE_LONG_DASH);
    EXPECT_EQ(dashed.GetColour(), stockRed);

    d2aExtStroke dotted;
    dotted.SetStyle(d2aSTROKE_DOT);
    dotted.SetColour(stockBlue);
    const d2aStroke made = dotted.Get(empty);
    EXPECT_EQ(made.GetStyle(), d2aSTROKE_DOT);
    EXPECT_EQ(made.GetColour(), stockBlue);

    d2aExtStroke inherit;
    inherit.SetStyle(d2aSTROKE_INHERIT);
    // The inherit style yields an empty stroke even for an object that has a dashed one.
    EXPECT_EQ(inherit.Get(dashed).GetData(), nullptr);
}

// A width in the record is a world width: chosen for a pixel stroke, also
// one of the same number, it makes a world stroke; a pixel stroke whose
// width the record only took from it stays a pixel stroke.
TEST(StockStyles, AChosenWidthMakesAPixelStrokeAWorldStroke)
{
    // The integer 2 selects the pixel-width constructor; 2.0 would make a world stroke.
    const d2aStroke pixels(stockRed, 2, d2aSTROKE_SOLID);
    ASSERT_TRUE(pixels.GetPixelStroke());
    struct Case {
        const char* name;
        std::function<void(d2aExtStroke&)> edit;
        bool pixel;
        float width;
    };
    const Case cases[] = {
        {"a new width", [](d2aExtStroke& ext) { ext.SetWidth(100); }, false, 100},
        {"the same number", [](d2aExtStroke& ext) { ext.SetWidth(2); }, false, 2},
        {"a colour only", [](d2aExtStroke& ext) { ext.SetColour(stockBlue); }, true, 2},
    };
    for (const Case& c : cases) {
        d2aExtStroke ext;
        // Set loads width 2 into the record before the edit, so Get has to tell a width that was
        // loaded from one that was chosen, even when both are 2.
        ext.Set(pixels);
        c.edit(ext);
        const d2aStroke given = ext.Get(pixels);
        EXPECT_EQ(given.GetPixelStroke(), c.pixel) << c.name;
        EXPECT_FLOAT_EQ(given.GetWidth(), c.width) << c.name;
        // Get must work on a copy: the stroke it was given stays a pixel stroke in all three
        // cases.
        EXPECT_TRUE(pixels.GetPixelStroke()) << c.name;
    }
}

TEST(StockStyles, ModuleEndsAndStartsAgain)
{
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    // Plants an old value that constructing the module must replace; OnInit has not been called on
    // it when the variables are checked.
    variables.SetVariableString("derav2alayers", "earlier.cvg");
    d2aArtBaseModule module;
    EXPECT_EQ(variables.GetVariableString("derav2alayers"), wxString("derav2alayers.cvg"));
    EXPECT_EQ(variables.GetVariableString("layerFileSavePath"), wxGetHomeDir());
    // The copy shares the data, so it must keep its colour after OnExit has dropped the stock
    // object and set the pointer to null.
    const d2aFill kept = *d2aStockFillBlack;
    module.OnExit();
    EXPECT_EQ(d2aStockFillBlack, nullptr);
    EXPECT_EQ(kept.GetColour(), *wxBLACK);
    // Besides being checked, this restores the stock styles for other tests in the same process.
    EXPECT_TRUE(module.OnInit());
    EXPECT_NE(d2aStockFillBlack, nullptr);
    EXPECT_NE(d2aStockFontDefault, nullptr);
}
