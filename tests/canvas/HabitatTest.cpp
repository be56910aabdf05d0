/*
 * Checks the defaults of a new habitat, the signals its setters send, how it finds a layer file,
 * and the constructors of the text object. SignalLog listens on the process-wide canvas globals,
 * so each test opens one just before the calls it wants counted, after any setup that should stay
 * out of the list. Text styles take one of two paths, depending on whether the text template is in
 * use. Settings shared by the whole process, such as the search path, are touched here too, so the
 * order of setting and restoring matters.
 */
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using pelkotest::LogCapture;
using pelkotest::TempDir;

namespace
{

// Records the signals the canvas globals receive while it lives.
class SignalLog
{
public:
    // The globals keep a pointer to this object, so the destructor has to unbind with the same
    // arguments, or a later signal would call a dead log.
    SignalLog() { d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &SignalLog::OnSignal, this); }
    ~SignalLog() { d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &SignalLog::OnSignal, this); }
    std::vector<d2aSignal> signals;

private:
    void OnSignal(d2aComEvent& event)
    {
        signals.push_back(event.GetId());
        // Skipping lets the event go on to other handlers, so that listening does not change what
        // the canvas does.
        event.Skip();
    }
};

} // namespace

TEST(Habitat, StartsWithTwentyLayersAndItsDefaults)
{
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    d2aLayers* layers = habitat->GetLayerSetup();
    ASSERT_TRUE(layers);
    ASSERT_EQ(layers->GetLayerIndex().size(), 20u);
    EXPECT_EQ(layers->GetLayerName(0), "default");
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(layers->GetLayerName(static_cast<std::uint16_t>(i)), wxString::Format("layer %d", i));
    EXPECT_DOUBLE_EQ(habitat->ACCUR(), 1e-10);
    EXPECT_EQ(habitat->GetUnits(), "non");
    EXPECT_EQ(habitat->GetSelectStroke().GetColour(), wxColour(255, 255, 0));
    EXPECT_TRUE(habitat->GetSelectStroke().GetPixelStroke());
    EXPECT_EQ(habitat->GetSelectStroke().GetWidth(), 2);
    ASSERT_TRUE(habitat->GetDrawingTemplate());
    // In a new habitat one and the same drawing serves as both templates.
    EXPECT_EQ(habitat->GetDrawingTemplate(), habitat->GetSymbolTemplate());
    EXPECT_EQ(habitat->GetDrawingTemplate()->GetHabitat(), habitat.Get());
    // A drawing gets its own copy of the table.
    EXPECT_NE(habitat->GetDrawingTemplate()->GetLayerSetup(), layers);
    EXPECT_EQ(habitat->GetTextTemplateObject()->GetAlignment(), 9);
}

TEST(Habitat, SetLayerWithLayerStyleSignalsOnce)
{
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    // Done before the log is opened, so nothing this call may send is counted.
    habitat->SetTextTemplateInUse(false);
    SignalLog log;
    habitat->SetLayer(3, true);
    EXPECT_EQ(habitat->GetLayer(), 3);
    // Comparing GetData() asks for the very same shared data as the stock object, which is
    // stricter than an equal colour.
    EXPECT_EQ(habitat->GetFill().GetData(), d2aStockFillNull->GetData());
    EXPECT_EQ(habitat->GetStroke().GetData(), d2aStockStrokeNull->GetData());
    // Layer, fill and stroke have all been set by one call, yet a single signal is expected.
    EXPECT_EQ(log.signals, std::vector<d2aSignal>{d2aHabitat::LayerChanged});
}

TEST(Habitat, TextStylesGoToTheTemplateOrAlsoToTheHabitat)
{
    const d2aFill red(wxColour(255, 0, 0), d2aFILL_SOLID);
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    {
        // The inner scope ends this log before the second one is opened, so each counts its own
        // signals.
        SignalLog log;
        habitat->SetTextFill(red);
        EXPECT_EQ(log.signals, std::vector<d2aSignal>{d2aHabitat::TextFillChanged});
        EXPECT_EQ(habitat->GetTextTemplateObject()->GetFill().GetColour(), wxColour(255, 0, 0));
        habitat->SetTextTemplateInUse(false);
        // The habitat's own fill still has its earlier colour: while the template was in use, red
        // went to the template alone.
        EXPECT_EQ(habitat->GetFill().GetColour(), wxColour(0, 149, 25));
    }
    SignalLog log;
    const d2aFill blue(wxColour(0, 0, 255), d2aFILL_SOLID);
    habitat->SetTextFill(blue);
    // With the template out of use the same setter changes both fills and sends FillChanged in
    // place of TextFillChanged, once for the two.
    EXPECT_EQ(log.signals, std::vector<d2aSignal>{d2aHabitat::FillChanged});
    EXPECT_EQ(habitat->GetFill().GetColour(), wxColour(0, 0, 255));
    EXPECT_EQ(habitat->GetTextTemplateObject()->GetFill().GetColour(), wxColour(0, 0, 255));
}

TEST(Habitat, TextFontTakesATenthOfItsSizeAsLineSpacing)
{
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    const d2aFont font(2.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    SignalLog log;
    habitat->SetTextFont(font);
    // The font size of 2.0 gives a spacing of 2.0 / 10 = 0.2.
    EXPECT_DOUBLE_EQ(habitat->GetTextTemplateObject()->GetLineSpacing(), 0.2);
    EXPECT_EQ(habitat->GetFont().GetData(), font.GetData());
    EXPECT_EQ(log.signals, std::vector<d2aSignal>{d2aHabitat::TextFontChanged});
}

TEST(Habitat, LayerFileIsFoundOnTheConfigurationPath)
{
    TempDir dir;
    d2aSmrtPtr<d2aLayers> source(new d2aLayers);
    source->Append(new d2aLayerInfo(4, "pipes"));
    ASSERT_TRUE(source->SaveLayers(dir.Path("habitat-layers.cvg")));

    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    {
        LogCapture log;
        // The bare file name is not enough while its directory is off the path: the load fails
        // with a message and the 20 layers stay.
        EXPECT_FALSE(habitat->LoadLayers("habitat-layers.cvg"));
        EXPECT_TRUE(log.Contains("Path to layers settings file habitat-layers.cvg not found in path"));
        EXPECT_EQ(habitat->GetLayerSetup()->GetLayerIndex().size(), 20u);
    }
    // The path is static and outlives the habitat, so the directory is taken off again right after
    // the load. EXPECT_TRUE does not leave the test on failure, so the removal is reached either
    // way.
    d2aCanvasGlobal::GetConfigSearchPath().Add(dir.Path());
    EXPECT_TRUE(habitat->LoadLayers("habitat-layers.cvg"));
    d2aCanvasGlobal::GetConfigSearchPath().Remove(dir.Path());
    // A load replaces the table and does not merge into it: 20 layers before, 2 after.
    EXPECT_EQ(habitat->GetLayerSetup()->GetLayerIndex().size(), 2u);
    EXPECT_EQ(habitat->GetLayerSetup()->GetLayerName(4), "pipes");
}

TEST(Habitat, ConversionAberrationsAreProcessWide)
{
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    // The value is a static that other tests share, so it is kept here and put back at the end.
    const double before = d2aGlobal::ArcToLineAberration;
    habitat->SetArcConversionAberration(d2aUnitValue(0.25));
    EXPECT_DOUBLE_EQ(d2aGlobal::ArcToLineAberration, 0.25);
    habitat->SetConversionAberration(d2aUnitValue(0.5));
    EXPECT_DOUBLE_EQ(d2aHabitat::GetPolygonToArcAberration(), 0.5);
    d2aGlobal::ArcToLineAberration = before;
}

TEST(TextTemplate, ConstructorsSetFontSpacingAndFlags)
{
    d2aText plain("a");
    EXPECT_EQ(plain.GetAlignment(), wxMINX | wxMAXY);
    EXPECT_EQ(plain.GetTextFlags(), 0x1a);
    const d2aFont font(1.0, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    d2aText down("b", 3, 4, font, 90, false, wxMINX);
    // Differs from the flags of plain in the bit 0x10 alone: 0x1a there, 0x0a here.
    EXPECT_EQ(down.GetTextFlags(), 0x0a);
    EXPECT_EQ(down.GetPosition(), wxPoint2DDouble(3, 4));
    EXPECT_TRUE(down.GetPending());
    // Clone() hands back a new object as a base pointer. The cast holds because the source is a
    // d2aText, and the smart pointer takes the copy over.
    d2aSmrtPtr<d2aText> copy(static_cast<d2aText*>(down.Clone(0)));
    EXPECT_EQ(copy->GetText(), "b");
    EXPECT_EQ(copy->GetAlignment(), wxMINX);
    copy->SetAlignment(wxMINX);
    EXPECT_EQ(copy->GetCaret(), -1);
}
