// A drawing of every shape kind written as SVG: a valid XML document with
// unique ids that an SVG renderer draws as the drawer draws the view.
#include "ImageCompare.h"
#include "SvgScene.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <expat.h>

#include <cstdlib>
#include <fstream>
#include <set>

using svgtest::Scene;

namespace
{

// The initialiser of the function-local static runs once, so the id is made and registered on the
// first call only, and the y-down and y-up passes of the test share it.
const d2aPropertyIdClipPath& RenderClipId()
{
    static d2aPropertyIdClipPath* id = [] {
        auto* made = new d2aPropertyIdClipPath("svgclip", 0);
        d2aObject::AddPropertyId(made);
        return made;
    }();
    return *id;
}

// Returns the object it was given, so that a shape can be styled inside a call to Add or Append.
d2aCanvasObject* Painted(d2aCanvasObject* object, const wxColour& fill, const d2aStroke& stroke)
{
    object->SetFill(d2aFill(fill, d2aFILL_SOLID));
    object->SetStroke(stroke);
    return object;
}

// Shapes of every kind over the area -50 .. 50 in both directions.
void EveryShape(Scene& s)
{
    const d2aStroke black(*wxBLACK, 0.8, d2aSTROKE_SOLID);
    Painted(s.Add(new d2aRect(-45, -45, 20, 12)), *wxRED, black);
    Painted(s.Add(new d2aRectC(-10, -38, 16, 10, 0, 2)), *wxGREEN, black);
    // An integer width counts pixels and a floating one world units: at this scene's 2 pixels a
    // unit the 3 here is 1.5 units wide, while the 0.8 of the black stroke is 0.8 units.
    Painted(s.Add(new d2aCircle(20, -38, 7)), *wxBLUE, d2aStroke(*wxRED, 3, d2aSTROKE_SOLID));
    s.Add(new d2aEllipse(38, -38, 16, 10))
        ->SetFill(d2aFill(*wxRED, *wxBLUE, wxPoint2DDouble(-8, 0), wxPoint2DDouble(8, 0)));
    Painted(s.Add(new d2aEllipticArc(-38, -15, 18, 12, 30, 300)), wxColour(255, 200, 0), black);
    auto* chord = new d2aArc(-10, -15, 8, 0, 200, true);
    chord->SetStroke(d2aStroke(*wxBLACK, 1.5, d2aSTROKE_SOLID));
    s.Add(chord);
    Painted(s.Add(new d2aArc(15, -15, 8, 20, 110)), wxColour(0, 160, 160), black);
    auto* star = new d2aVertexList;
    // Each step turns by 144 degrees (90, 234, 18, 162, 306), so every edge skips a corner and the
    // outline crosses itself. Whether the middle is filled then depends on the fill rule, and a
    // rule that differs between the two pictures shows up.
    for (int i = 0; i < 5; ++i)
        star->AddPoint(38 + 9 * std::cos(M_PI / 2 + i * 4 * M_PI / 5),
                       -15 + 9 * std::sin(M_PI / 2 + i * 4 * M_PI / 5));
    Painted(s.Add(new d2aPolygonL(star)), wxColour(200, 0, 200), black);
    auto* wave = new d2aVertexList;
    for (int i = 0; i < 5; ++i)
        wave->AddPoint(-45 + 8 * i, i % 2 ? 12 : 2);
    s.Add(new d2aPolylineL(wave, true))->SetStroke(d2aStroke(wxColour(0, 0, 160), 3, d2aSTROKE_SOLID));
    s.Add(new d2aSLine(-5, 2, 10, 12))->SetStroke(d2aStroke(*wxRED, 1.0, d2aSTROKE_LONG_DASH));
    Painted(s.Add(new d2aArrow(20, 8, 8, 6, 8)), *wxBLACK, black);
    auto* path = new d2aVpath;
    path->MoveTo(30, 2);
    // The end point (48, 2) comes first and the control point (39, 14) second, the reverse of the
    // order in SVG's Q command.
    path->QBCurveTo(48, 2, 39, 14);
    path->LineTo(48, 12);
    path->push_back(new d2aVpathArcSegment(30, 12, 39, 16));
    path->Close();
    Painted(s.Add(new d2aVectorPath(path)), wxColour(160, 80, 0), black);
    Painted(s.Add(new d2aRect(-45, 20, 22, 14)), wxColour(0, 0, 255, 96), black);
    // The last argument is a radius of 0, for which the writer takes a radius from the object's
    // box.
    s.Add(new d2aCircle(-8, 28, 8))->SetFill(d2aFill(*wxWHITE, *wxBLACK, -8, 28, -8, 28, 0));
    // A shadow under a circle, a group cut by a clip path.
    // The shadow first: the drawer keeps its style for what follows it.
    d2aCanvasObject* shadowed = s.Add(new d2aCircle(15, 28, 6));
    shadowed->SetProperty(new d2aShadowStyleProperty(d2aCanvasObject::PropIdShadowstyle, black,
                                                     d2aFill(wxColour(90, 90, 90), d2aFILL_SOLID), 3, 0.5));
    Painted(shadowed, *wxGREEN, black);
    auto* group = new d2aCanvasObject;
    group->SetPosXY(38, 28);
    group->Append(Painted(new d2aRect(-8, -8, 16, 16), *wxRED, black));
    // The triangle lies within the group's square of -8 .. 8 and leaves its corners out, so a clip
    // path that one side ignored would show as extra red.
    auto* clip = new d2aPolygonL;
    clip->AddPoint(-6, -6), clip->AddPoint(6, -6), clip->AddPoint(0, 8);
    group->SetProperty(new d2aClipPathProperty(&RenderClipId(), clip));
    s.Add(group);
    wxImage pixels(4, 2);
    pixels.SetRGB(wxRect(0, 0, 2, 2), 255, 0, 0);
    pixels.SetRGB(wxRect(2, 0, 2, 2), 0, 0, 255);
    d2aImage* image = s.Add(new d2aImage(pixels, -30, 43, 20, 10));
    image->SetStroke(*d2aStockStrokeTransparent);
    auto* text = new d2aText("Tx", 5, 38,
                             d2aFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", 8));
    text->SetStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    s.Add(text);
}

// A multiset keeps repeated ids, so that a count above 1 reveals a duplicate; a plain set would
// hide it.
struct Parsed {
    bool ok = false;
    std::multiset<std::string> ids;
};

Parsed ParseWithExpat(const std::string& text)
{
    Parsed parsed;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &parsed);
    // Expat passes names and values in turn, ended by a null pointer, hence the step of 2. The
    // callback captures nothing, as it must convert to a plain function pointer, and reaches the
    // result through the user data.
    XML_SetStartElementHandler(parser, [](void* data, const XML_Char*, const XML_Char** attributes) {
        for (int i = 0; attributes[i]; i += 2)
            if (std::string(attributes[i]) == "id")
                static_cast<Parsed*>(data)->ids.insert(attributes[i + 1]);
    });
    // The final 1 marks the text as complete, so an element left open counts as an error too.
    parsed.ok = XML_Parse(parser, text.data(), int(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

// Returns 0 only if the command succeeded. The shell also gives a nonzero status for a tool that
// is not installed, so the checks then fail and are not skipped.
int RunTool(const std::string& command)
{
    return std::system((command + " 2>&1").c_str());
}

} // namespace

TEST(SvgRender, EveryShapeParsesAndLooksAsTheDrawerDrawsIt)
{
    wxInitAllImageHandlers();
    pelkotest::TempDir dir;
    for (bool yUp : {false, true}) {
        Scene scene(yUp, 200, 2, -50, -50);
        EveryShape(scene);
        const std::string svg = scene.Svg();
        const Parsed parsed = ParseWithExpat(svg);
        ASSERT_TRUE(parsed.ok) << svg;
        for (const std::string& id : parsed.ids)
            EXPECT_EQ(parsed.ids.count(id), 1u) << id;

        const std::string name = dir.Path() + (yUp ? "/up" : "/down");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the tools read it. Binary mode keeps the line ends as the writer made them.
        std::ofstream(name + ".svg", std::ios::binary) << svg;
        EXPECT_EQ(RunTool("xmllint --noout " + name + ".svg"), 0);
        // The size equals the drawer's 200 x 200 buffer, so the two images can be compared pixel
        // for pixel. A failure ends the test here, since there would be no picture to load.
        ASSERT_EQ(RunTool("rsvg-convert -w 200 -h 200 -b white -o " + name + ".png " + name + ".svg"), 0);
        wxImage drawn(wxString(name + ".png"), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(drawn.IsOk());
        if (drawn.HasAlpha())
            drawn.ClearAlpha();
        const wxImage agg = scene.Agg();
        wxImage marks;
        const double share = pelkotest::DifferingShare(agg, drawn, &marks);
        EXPECT_LT(share, 0.02) << (yUp ? "y up" : "y down");
        wxString dump;
        // With this variable set to an existing directory, both pictures, the marked differences
        // and the SVG are kept there. That also happens after a failed comparison, because
        // EXPECT_LT does not end the test.
        if (wxGetEnv("PELKO_DUMP_PAGES", &dump)) {
            agg.SaveFile(dump + (yUp ? "/svg_up_agg.png" : "/svg_down_agg.png"), wxBITMAP_TYPE_PNG);
            drawn.SaveFile(dump + (yUp ? "/svg_up_rsvg.png" : "/svg_down_rsvg.png"), wxBITMAP_TYPE_PNG);
            marks.SaveFile(dump + (yUp ? "/svg_up_marks.png" : "/svg_down_marks.png"), wxBITMAP_TYPE_PNG);
            std::ofstream(std::string(dump.utf8_str()) + (yUp ? "/up.svg" : "/down.svg")) << svg;
        }
    }
}
