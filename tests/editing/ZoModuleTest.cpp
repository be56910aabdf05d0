// The canvas set-up as the program starts it: the registry started the
// module in this test binary as it does in the program.
#include "editing/ZoModule/ZoModule.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "editing/ZoModule/ZoHabitats.h"
#include "model/ZoDrawResources.h"
#include "model/ZoDrawing.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoHabitat.h"
#include "platform/ZoProgramRoot.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <gtest/gtest.h>
#include <wx/image.h>

#include <fstream>

namespace
{

// Checks what the module's start leaves behind: the canvas globals, the two controller habitats,
// the shared strokes, fills and fonts, and the icon lookup. The tests work on the live state of
// the whole test binary, so those that swap the default habitat, the search path or the art
// variable put the old value back, and the one that ends the module starts it again.
// DefaultHabitat asks the globals at each call and therefore follows such a swap.
d2aHabitat* DefaultHabitat()
{
    return d2aCanvasGlobals->GetHabitat();
}

} // namespace

TEST(ZoModule, StartedWithTheProgramsGlobalsAndStyles)
{
    // Stops the test when it fails, as the habitats and the settings below depend on these
    // globals. The library class is tested through the wxWidgets class information, the program's
    // own subclass through C++ type information.
    ASSERT_TRUE(wxDynamicCast(d2aCanvasGlobals, d2aCanvasGlobal));
    EXPECT_TRUE(dynamic_cast<ZoCanvasGlobal*>(d2aCanvasGlobals));
    EXPECT_TRUE(dynamic_cast<ZoHabitatRgl*>(ZoGetHabitatRgl()));
    EXPECT_TRUE(dynamic_cast<ZoHabitatOutRgl*>(ZoGetHabitatOutRgl()));
    const wxString root = ZoGetProgramRoot();
    // The trailing slash is part of the contract: the paths below are built as root + "art" with
    // no separator.
    EXPECT_TRUE(root.EndsWith("/"));
    EXPECT_TRUE(wxFileName::DirExists(root + "art"));
    // An unset variable becomes an empty string and fails the comparison, where reading the empty
    // optional would not be allowed.
    EXPECT_EQ(d2aGeneralGlobal::GetVariableMap().GetVariableString("DERAV2A_ART").value_or(""), root + "art");
    EXPECT_EQ(d2aGeneralGlobal::GetVariableMap().GetVariableString("derav2alayers").value_or(""),
              "pelko2layers.cvg");
    EXPECT_FALSE(d2aDrawing::SaveLayerSetupDefault);

    // Asked before the style getters are used: as the test of the module's end shows, a getter can
    // answer even after a release, so its value alone would not prove that the start made the
    // resources.
    ASSERT_TRUE(ZoDrawResourcesExist());
    EXPECT_DOUBLE_EQ(ZoGetFontTitle().GetSize(), 220);
    EXPECT_DOUBLE_EQ(ZoGetFontPinNote().GetSize(), 180);
    EXPECT_DOUBLE_EQ(ZoGetFontSim().GetSize(), 160);
    EXPECT_EQ(ZoGetStrokeSimButton().GetWidth(), 10);
    EXPECT_EQ(ZoGetFillSimButton().GetColour(), wxColour(25, 154, 239));
    EXPECT_EQ(ZoGetColourSimOn(), wxColour(135, 255, 135));

    // Both habitats share the text defaults.
    d2aHabitat* rgl = ZoGetHabitatRgl();
    d2aHabitat* outRgl = ZoGetHabitatOutRgl();
    EXPECT_DOUBLE_EQ(rgl->GetFont().GetSize(), 247);
    EXPECT_DOUBLE_EQ(outRgl->GetFont().GetSize(), 247);
    ASSERT_TRUE(rgl->GetTextTemplateObject());
    // Compares pointers: both habitats hold the same template object, so a change made through one
    // shows in the other, and the alignment and flags read through rgl below count for both.
    EXPECT_EQ(rgl->GetTextTemplateObject(), outRgl->GetTextTemplateObject());
    EXPECT_EQ(rgl->GetTextTemplateObject()->GetAlignment(), 41);
    EXPECT_EQ(rgl->GetTextTemplateObject()->GetTextFlags(), 90);
    EXPECT_DOUBLE_EQ(rgl->GetConversionAberration().GetValue(), 100);
    EXPECT_DOUBLE_EQ(d2aStockFontDefault->GetSize(), 247);
}

TEST(ZoModule, StrokesFillsAndFontsEveryElementDrawsWith)
{
    struct StrokeRow {
        const char* name;
        const d2aStroke& stroke;
        wxColour colour;
        float width;
        // Set for the strokes that have a width of their own; for those of width 0 the cap and
        // join are not compared.
        bool buttMiter;
    };
    const StrokeRow strokes[] = {
        {"outline", ZoGetStrokeOutline(), wxColour(0, 0, 0), 20, true},
        {"sim button", ZoGetStrokeSimButton(), wxColour(0, 0, 0), 10, true},
        {"io", ZoGetStrokeIO(), wxColour(0, 0, 255), 0, false},
        {"signal", ZoGetStrokeSignal(), wxColour(0, 128, 0), 20, true},
        {"network", ZoGetStrokeNetwork(), wxColour(128, 0, 128), 0, false},
        {"module", ZoGetStrokeModule(), wxColour(255, 255, 0), 0, false},
        {"module alt", ZoGetStrokeModuleAlt(), wxColour(0, 255, 255), 0, false},
        {"field bus", ZoGetStrokeFieldBus(), wxColour(255, 102, 0), 0, false},
    };
    for (const StrokeRow& row : strokes) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.stroke.GetStyle(), d2aSTROKE_SOLID);
        EXPECT_EQ(row.stroke.GetColour(), row.colour);
        EXPECT_FLOAT_EQ(row.stroke.GetWidth(), row.width);
        if (row.buttMiter) {
            EXPECT_EQ(row.stroke.GetCap(), 132);
            EXPECT_EQ(row.stroke.GetJoin(), 121);
        }
    }
    EXPECT_EQ(ZoGetFillDemo().GetColour(), wxColour(230, 230, 230));
    EXPECT_EQ(ZoGetFillSimDisplay().GetColour(), wxColour(255, 255, 255));
    EXPECT_EQ(ZoGetFillSimButton().GetColour(), wxColour(25, 154, 239));
    // A list of addresses, since a braced list of the fills themselves would copy them.
    for (const d2aFill* fill : {&ZoGetFillDemo(), &ZoGetFillSimDisplay(), &ZoGetFillSimButton()})
        EXPECT_EQ(fill->GetStyle(), d2aFILL_SOLID);
    EXPECT_DOUBLE_EQ(ZoGetFontText().GetSize(), 220);
    EXPECT_DOUBLE_EQ(ZoGetFontSmall().GetSize(), 190);
}

// Program drawings get the rgl habitat, the physical drawing the outRgl one, and the remaining ids
// fall back to the default.
TEST(ZoModule, HabitatByDrawingId)
{
    // A shown drawing makes its habitat the default one: a default of the
    // test's own.
    d2aSmrtPtr<d2aHabitat> saved = DefaultHabitat();
    // Has to come before the table, because DefaultHabitat() is evaluated while the rows are
    // built. The smart pointer above holds on to the old habitat until it is put back.
    d2aCanvasGlobals->SetHabitat(new d2aHabitat);
    d2aHabitat* rgl = ZoGetHabitatRgl();
    d2aHabitat* outRgl = ZoGetHabitatOutRgl();
    struct Row {
        const d2aDrawingId& id;
        d2aHabitat* habitat;
    };
    const Row rows[] = {
        {d2aDrawingId_noId(), DefaultHabitat()},
        {d2aDrawingId_cameleonrefs(), DefaultHabitat()},
        {d2aDrawingId_normal(), DefaultHabitat()},
        {d2aDrawingId_physical(), outRgl},
        {d2aDrawingId_programming(), rgl},
        {d2aDrawingId_appearances(), DefaultHabitat()},
        {d2aDrawingId_Rgl700(), rgl},
        {d2aDrawingId_Rgl500(), rgl},
        {d2aDrawingId_Hvb30MBus(), rgl},
        {d2aDrawingId_Brix4Knx(), rgl},
        {d2aDrawingId_Rgl300Modb(), rgl},
        {d2aDrawingId_DorV7(), rgl},
        {d2aDrawingId_NoDrawing(), DefaultHabitat()},
        {d2aDrawingId_textPropCanvas(), DefaultHabitat()},
        {d2aDrawingId_previewCanvas(), DefaultHabitat()},
    };
    // Compares addresses, so an equal but separate habitat would fail. The id's name tells which
    // row it was.
    for (const Row& row : rows)
        EXPECT_EQ(d2aCanvasGlobals->GetHabitatByDrawingId(row.id), row.habitat) << row.id.GetName();
    // If rgl were the same object as outRgl or as the default, the rows above could not tell a
    // right answer from a wrong one.
    EXPECT_NE(rgl, outRgl);
    EXPECT_NE(rgl, DefaultHabitat());
    // Reached even after a failed row, since this test uses EXPECT alone; an ASSERT added above
    // would leave the test's habitat behind as the default for later tests.
    d2aCanvasGlobals->SetHabitat(saved.Get());
}

// The two habitats differ in the columns of the table, such as a port distance of 300 against 3;
// what is compared with a literal below has to hold for both.
TEST(ZoModule, HabitatSettings)
{
    struct Row {
        d2aHabitat* habitat;
        double portDistance;
        double symbolWidth;
        const d2aDrawingId& templateId;
    };
    const Row rows[] = {{ZoGetHabitatRgl(), 300, 1000, d2aDrawingId_normal()},
                        {ZoGetHabitatOutRgl(), 3, 30, d2aDrawingId_physical()}};
    for (const Row& row : rows) {
        d2aHabitat& habitat = *row.habitat;
        SCOPED_TRACE(row.templateId.GetName().utf8_string());
        EXPECT_EQ(habitat.GetUnits(), "mm");
        EXPECT_EQ(habitat.GetUnitsMeasure(), "mm");
        EXPECT_DOUBLE_EQ(habitat.GetUnitsScale(), 0.01);
        // Pins of its drawings 0.05 apart coincide; 0.2 apart they do not.
        EXPECT_DOUBLE_EQ(habitat.ACCUR(), 0.11);
        // Made with the habitat under test, so that the pins added to it are compared with that
        // habitat's accuracy.
        const d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing(wxString(), &habitat);
        auto* element = new d2aCanvasObject(0, 0);
        drawing->Append(element);
        d2aPinClass* pinClass = habitat.GetPin()->GetPinClass();
        // A pin gets the element as its parent in the constructor and is also appended to it,
        // which places it in the drawing.
        const auto addPin = [&](const char* name, double x, double y) {
            auto* added = new d2aPin(element, name, pinClass, x, y, 0, 1, 1, 0);
            element->Append(added);
            return added;
        };
        const d2aPin* pin = addPin("a", 10, 10);
        // Off by 0.05 in x and in y, about 0.07 in a straight line, so it is within 0.11 whether
        // the distance is taken per axis or directly.
        const d2aPin* near = addPin("b", 10.05, 9.95);
        const d2aPin* apart = addPin("c", 10.2, 10);
        EXPECT_TRUE(pin->IsSameLocation(near));
        EXPECT_FALSE(pin->IsSameLocation(apart));
        EXPECT_DOUBLE_EQ(habitat.GetCameleonGridDistance(), 100);
        EXPECT_DOUBLE_EQ(habitat.GetPortDistance(), row.portDistance);
        EXPECT_DOUBLE_EQ(habitat.GetSymbolWidth(), row.symbolWidth);
        EXPECT_EQ(habitat.GetWireMode(), 1);
        EXPECT_EQ(habitat.GetRenderStyleB(), 0x60000u);
        // The layers of the program's layer file.
        ASSERT_TRUE(habitat.GetLayerSetup());
        // The layer information is a pointer that is used on the next lines, hence the ASSERT on
        // it.
        d2aLayerInfo* wires = habitat.GetLayerSetup()->GetLayerInfo(3);
        ASSERT_TRUE(wires);
        EXPECT_EQ(wires->GetName(), "Verbindungen");
        // Wires take their layer's stroke: a layer without one hides them.
        const d2aStroke& wireStroke = habitat.GetLayerSetup()->GetStroke(3);
        EXPECT_EQ(wireStroke.GetStyle(), d2aSTROKE_SOLID);
        EXPECT_EQ(wireStroke.GetColour(), *wxBLUE);
        EXPECT_TRUE(habitat.GetLayerSetup()->GetVisible(3));
        // The loop variable hides the drawing with the pins from above; inside this loop the name
        // means one of the four templates.
        for (d2aDrawing* drawing : {habitat.GetCameleonTemplate(), habitat.GetSymbolTemplate(),
                                    habitat.GetDrawingTemplate(), habitat.GetBuildInTemplate()}) {
            ASSERT_TRUE(wxDynamicCast(drawing, ZoDrawing));
            EXPECT_EQ(drawing->GetDrawingId(), row.templateId);
            EXPECT_EQ(drawing->GetHabitat(), row.habitat);
        }
        // The cast is valid because the loop above has stopped the test if this template is no
        // ZoDrawing.
        EXPECT_EQ(static_cast<ZoDrawing*>(habitat.GetSymbolTemplate())->GetPageCount(), 1);
        // Separate objects, so that what is put on one template does not turn up on the other.
        EXPECT_NE(habitat.GetSymbolTemplate(), habitat.GetDrawingTemplate());
    }
}

// Points the search path at an empty folder while both habitats are constructed, then checks that
// the fault is reported and the habitats are still complete.
TEST(ZoModule, MissingLayerFileIsReportedByEachHabitat)
{
    d2aPathList& config = d2aCanvasGlobal::GetConfigSearchPath();
    // A copy of the folder names, taken before Clear empties the list.
    const wxArrayString saved(config.begin(), config.end());
    pelkotest::TempDir empty;
    config.Clear();
    config.Add(empty.Path());
    // Earlier tests may have left errors in this list, so the test counts from here.
    const size_t before = d2aGeneralGlobal::GetErrors().size();
    {
        // Declared before the habitats and therefore destroyed after them, so it also catches what
        // they log when they are released.
        pelkotest::LogCapture log;
        d2aSmrtPtr<d2aHabitat> rgl = new ZoHabitatRgl;
        d2aSmrtPtr<d2aHabitat> outRgl = new ZoHabitatOutRgl;
        EXPECT_TRUE(log.Contains("Path to layers settings file pelko2layers.cvg not found in path"));
        // Still complete and usable.
        EXPECT_DOUBLE_EQ(rgl->GetUnitsScale(), 0.01);
        EXPECT_TRUE(wxDynamicCast(outRgl->GetDrawingTemplate(), ZoDrawing));
    }
    // The text found in the log does not tell one report from two. The count does: one error from
    // each of the two constructors.
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().size(), before + 2);
    // Removes the temporary folder from the path before the saved ones return in their old order.
    config.Clear();
    for (const wxString& folder : saved)
        config.Add(folder);
}

// The end and the new start go through a module object of the test's own, yet they act on the
// state the program's start made: that state is global and not held in the object.
TEST(ZoModule, EndReleasesWhatTheStartMade)
{
    ZoModule module;
    module.OnExit();
    EXPECT_FALSE(ZoDrawResourcesExist());
    // This getter shows the released habitat as null, while the two below fall back to the default
    // habitat, so their callers still get one.
    EXPECT_EQ(ZoModuleHabitatRgl(), nullptr);
    EXPECT_EQ(ZoGetHabitatRgl(), DefaultHabitat());
    EXPECT_EQ(ZoGetHabitatOutRgl(), DefaultHabitat());
    // A second end has nothing left to release.
    module.OnExit();
    EXPECT_FALSE(ZoDrawResourcesExist());
    // Elements drawn meanwhile still find their styles.
    EXPECT_DOUBLE_EQ(ZoGetFontSmall().GetSize(), 190);
    // Whatever the getter above needed to answer is released again, so that OnInit begins without
    // resources.
    ZoReleaseDrawResources();
    // Later tests in this binary rely on the habitats and styles, so the module must be running
    // again when this test ends.
    ASSERT_TRUE(module.OnInit());
    EXPECT_TRUE(dynamic_cast<ZoHabitatRgl*>(ZoGetHabitatRgl()));
    EXPECT_TRUE(ZoDrawResourcesExist());
}

// The file sizes reveal which file was taken. "both" exists as an SVG and as a 3 by 5 PNG; asked
// for at 16 by 16 it must come back as 16 by 16, which means the SVG won.
TEST(ZoModule, IconBundleTakesTheFirstFileOfTheOrder)
{
    pelkotest::TempDir art;
    ASSERT_TRUE(wxFileName::Mkdir(art.Path("resources")));
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                            "<rect width=\"4\" height=\"4\" fill=\"red\"/></svg>";
    // The stream is a temporary that closes at the end of the statement, so the file is fully
    // written before the loader reads it.
    for (const char* name : {"both.svg", "svgonly.svg"})
        std::ofstream(art.Path("resources/") + name) << svg;
    // Neither square nor near 16, so it cannot be mistaken for an icon made at the asked size.
    wxImage image(3, 5);
    // wxWidgets needs its PNG handler registered for this; the one for BMP is there from the
    // start.
    for (const char* name : {"both.png", "pngonly.png"})
        ASSERT_TRUE(image.SaveFile(art.Path("resources/") + name, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.SaveFile(art.Path("resources/bmponly.bmp"), wxBITMAP_TYPE_BMP));

    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    const wxString saved = variables.GetVariableString("DERAV2A_ART").value_or("");
    // Leads the icon lookup to the temporary folder, where the files lie under resources.
    variables.SetVariableString("DERAV2A_ART", art.Path());
    struct Row {
        const char* name;
        wxSize size;
    };
    // An SVG is made at the asked size, a bitmap keeps its own.
    const Row rows[] = {{"both", wxSize(16, 16)},
                        {"svgonly", wxSize(16, 16)},
                        {"pngonly", wxSize(3, 5)},
                        {"bmponly", wxSize(3, 5)}};
    for (const Row& row : rows) {
        const wxBitmapBundle bundle = ZoLoadBitmapBundle(row.name, wxSize(16, 16));
        ASSERT_TRUE(bundle.IsOk()) << row.name;
        EXPECT_EQ(bundle.GetDefaultSize(), row.size) << row.name;
    }
    {
        pelkotest::LogCapture log;
        // A missing icon gives an empty bundle and a log message that names it, so the caller has
        // to test IsOk.
        EXPECT_FALSE(ZoLoadBitmapBundle("none").IsOk());
        EXPECT_TRUE(log.Contains("Could not load icon 'none'."));
    }
    variables.SetVariableString("DERAV2A_ART", saved);
}
