// The pieces of SVG the writer makes of each kind of shape and style.
#include "SvgScene.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aStyleProperties.h>
#include <derav2a/canvas/d2aText.h>

#include <functional>
#include <regex>

using svgtest::Scene;

namespace
{

// Makes a zigzag: x counts up from 0 and y is 0 at even and 5 at odd points, so 3 points are
// (0,0), (1,5), (2,0).
d2aVertexList* ShapePoints(int count)
{
    auto* points = new d2aVertexList;
    for (int i = 0; i < count; ++i)
        points->AddPoint(i, i % 2 ? 5 : 0);
    return points;
}

// The commands of the first path's d attribute after the given marker.
std::string PathCommands(const std::string& svg, const std::string& marker)
{
    // A missing marker gives a text that equals no command string, so the comparison in the test
    // fails and names the marker.
    const size_t at = svg.find(marker);
    if (at == std::string::npos)
        return "no " + marker;
    const size_t d = svg.find("d=\"", at);
    const size_t end = svg.find('"', d + 3);
    std::string commands;
    // Keeps the letters and drops numbers and separators: "M 0 0 Q 5 5 10 0 Z" becomes "MQZ". The
    // cast is needed because isalpha is undefined for negative char values.
    for (char c : svg.substr(d + 3, end - d - 3))
        if (std::isalpha(static_cast<unsigned char>(c)))
            commands += c;
    return commands;
}

// One row of the table: build fills an empty scene, and each expected piece must occur somewhere
// in the SVG, in no set order. The name serves only the failure message.
struct ShapeCase {
    const char* name;
    std::function<void(Scene&)> build;
    std::vector<std::string> expected;
};

// Gives a red fill and a blue stroke, so that a case can tell the filled part of a shape from its
// outline, as the arc of 90 degrees does with its two styles.
d2aCanvasObject* Styled(d2aCanvasObject* object)
{
    object->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    object->SetStroke(d2aStroke(*wxBLUE, 1.0, d2aSTROKE_SOLID));
    return object;
}

} // namespace

// Runs every row through the same steps. The pieces are compared as exact text, so a change in the
// writer's spacing, number format or line ends fails here even if the drawing looks the same.
TEST(SvgShapes, EachKindAsWritten)
{
    const std::vector<ShapeCase> cases = {
        {"negative height",
         [](Scene& s) { s.Add(new d2aRect(0, 0, 10, -4)); },
         {"<rect x=\"0\" y=\"-4\" width=\"10\" height=\"4\"/>"}},
        {"centred rect",
         [](Scene& s) { s.Add(new d2aRectC(0, 0, 10, 6)); },
         {"<rect x=\"-5\" y=\"-3\" width=\"10\" height=\"6\"/>"}},
        // The drawer rounds the corners outside the given size.
        {"centred rect rounded",
         [](Scene& s) { s.Add(new d2aRectC(0, 0, 10, 6, 0, 2)); },
         {"<rect x=\"-7\" y=\"-5\" width=\"14\" height=\"10\" rx=\"2\"/>"}},
        {"circle", [](Scene& s) { s.Add(new d2aCircle(0, 0, 5)); }, {"<circle cx=\"0\" cy=\"0\" r=\"5\"/>"}},
        {"13 points",
         [](Scene& s) { s.Add(new d2aPolygonL(ShapePoints(13))); },
         {"points=\"\r\n0.000000,0.000000 ", " 5.000000,5.000000 \r\n6.000000,0.000000 ",
          " 11.000000,5.000000 \r\n12.000000,0.000000 \r\n\""}},
        {"spline polyline",
         [](Scene& s) { s.Add(new d2aPolylineL(ShapePoints(3), true)); },
         {"<path style=\"fill:none;\"", "M 0.000000,0.000000\r\nL 0.500000,2.500000\r\nQ 1.000000,5.000000,"
                                        "1.500000,2.500000\r\nL 2.000000,0.000000\r\n\""}},
        {"arc of 90 degrees",
         [](Scene& s) { Styled(s.Add(new d2aArc(0, 0, 10, 0, 90))); },
         {"M10.000000 0.000000 A10.000000 10.000000 0.0 0 1  0.000000 10.000000 L0.000000 0.000000 Z",
          "style=\"stroke:none; \"", "style=\"fill:none; \""}},
        {"arc of 270 degrees",
         [](Scene& s) { Styled(s.Add(new d2aArc(0, 0, 10, 0, 270))); },
         {"A10.000000 10.000000 0.0 1 1  -0.000000 -10.000000 L"}},
        {"dashes",
         [](Scene& s) {
             // The width 1.0 is in world units and is written unchanged at 4 pixels a unit, unlike
             // the integer 2 of the pixel stroke case, which is divided by 4.
             s.Add(new d2aRect(0, 0, 1, 1))->SetStroke(d2aStroke(*wxRED, 1.0, d2aSTROKE_SHORT_DASH));
         },
         {" stroke:#FF0000; stroke-width:1.000000; stroke-dasharray: 1 0.5;"}},
        // 4 pixels a unit: 2 pixels are half a unit.
        {"pixel stroke",
         [](Scene& s) { s.Add(new d2aRect(0, 0, 1, 1))->SetStroke(d2aStroke(*wxRED, 2, d2aSTROKE_SOLID)); },
         {" stroke:#FF0000; stroke-width:0.500000; "}},
        {"alpha",
         [](Scene& s) {
             // The alpha leaves the colour and becomes an opacity of its own: 128 / 255 =
             // 0.501961, beside #0080FF for 0, 128, 255.
             s.Add(new d2aRect(0, 0, 1, 1))->SetFill(d2aFill(wxColour(0, 128, 255, 128), d2aFILL_SOLID));
         },
         {" fill:#0080FF; fill-opacity:0.501961; "}},
        {"not filled",
         [](Scene& s) { Styled(s.Add(new d2aRect(0, 0, 1, 1)))->SetFilled(false); },
         {" fill:none; "}},
        // A shadow's gradient is not fitted to the object when it is set.
        {"linear gradient over the box",
         [](Scene& s) {
             // Both gradient points are (1, 1), which gives no direction, so the writer runs the
             // gradient across the box, from (0, 0) to (10, 4). The position (2, 3) does not
             // enter, as the coordinates are the object's own.
             d2aCanvasObject* rect = s.Add(new d2aRect(2, 3, 10, 4));
             rect->SetProperty(new d2aShadowStyleProperty(
                 d2aCanvasObject::PropIdShadowstyle, *d2aStockStrokeTransparent,
                 d2aFill(*wxRED, *wxBLUE, wxPoint2DDouble(1, 1), wxPoint2DDouble(1, 1)), 1, 0));
         },
         {"gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"10\" y2=\"4\">",
          "<stop offset=\"0\" style=\"stop-color:#FF0000\"></stop>", "fill:url(#grad_"}},
        {"radial gradient of radius 0",
         [](Scene& s) { s.Add(new d2aRect(0, 0, 10, 4))->SetFill(d2aFill(*wxRED, *wxBLUE, 1, 2, 3, 4, 0)); },
         {"<radialGradient id=\"grad_", "cx=\"3\" cy=\"4\" r=\"5\" fx=\"1\" fy=\"2\">"}},
        {"array 2 x 3",
         [](Scene& s) {
             // Three columns 5 apart and two rows 7 apart make six copies, numbered 0 to 5. The
             // last stands in column 2 and row 1, which gives the offset 2 * 5 = 10 and 1 * 7 = 7.
             d2aCanvasObject* cell = new d2aCircle(0, 0, 1);
             cell->SetName("cell");
             s.Add(new d2aCanvasObjectArrayReference(0, 0, 3, 2, 5, 7, cell));
         },
         {"id=\"obj_cell_0\"", "id=\"obj_cell_5\" transform=\"matrix( 1 0 0 1 10 7 )\""}},
        {"names fit ids",
         [](Scene& s) { s.Add(new d2aCircle(0, 0, 1))->SetName("a b<c"); },
         {"id=\"obj_a_b_c_0\""}},
        {"translated",
         [](Scene& s) { s.Add(new d2aCircle(10, 20, 1)); },
         {"transform=\"matrix( 1 0 0 1 10 20 )\""}},
    };
    // Each case gets a scene of its own, so the numbers in the ids start at 0 and no piece can be
    // found in the output of another case. The scale of 4 pixels a unit is what the pixel stroke
    // case counts on.
    for (const ShapeCase& c : cases) {
        Scene scene(false, 200, 4);
        c.build(scene);
        const std::string svg = scene.Svg();
        for (const std::string& piece : c.expected)
            EXPECT_NE(svg.find(piece), std::string::npos) << c.name << ": " << piece << "\n" << svg;
    }
}

TEST(SvgShapes, ClosedSplineAndPathCommands)
{
    Scene scene;
    // Closed, the 4 points give 4 curves and no straight piece. The open spline in the table
    // differs: it has a line from its first point to the middle of the first edge, (0.5, 2.5), and
    // another to its last point.
    scene.Add(new d2aPolygonL(ShapePoints(4), true))->SetName("spline");
    auto* path = new d2aVpath;
    path->MoveTo(0, 0);
    path->QBCurveTo(10, 0, 5, 5);
    path->LineTo(10, 10);
    // Runs from (10, 10) to (0, 10) through (5, 12). The chord is 10 and the height 2, so the
    // radius is (25 + 4) / 4 = 7.25. That is less than a half circle, hence the flags 0 and 1 in
    // the expression below, which leaves the radii open.
    path->push_back(new d2aVpathArcSegment(0, 10, 5, 12));
    path->Close();
    scene.Add(new d2aVectorPath(path))->SetName("vpath");
    const std::string svg = scene.Svg();
    EXPECT_EQ(PathCommands(svg, "obj_spline_0"), "MQQQQ");
    // The quadratic piece keeps its control point, the arc runs through
    // its mid point.
    EXPECT_EQ(PathCommands(svg, "obj_vpath_0"), "MQLAZ");
    EXPECT_NE(svg.find("Q 5.000000 5.000000 10.000000 0.000000"), std::string::npos) << svg;
    EXPECT_TRUE(std::regex_search(svg, std::regex("A [0-9.]+ [0-9.]+ 0 0 1 0.000000 10.000000"))) << svg;
}

TEST(SvgShapes, FrameTitleIdsAndFlip)
{
    for (bool yUp : {false, true}) {
        // 100 pixels at 1 pixel a unit show x from -10 to 90 and y from 20 to 120. Mirrored for y
        // up, that range becomes -120 to -20, so the view box starts at -120. The objects at (0,
        // 0) lie outside the range and are written all the same.
        Scene scene(yUp, 100, 1, -10, 20);
        // The title holds characters with a meaning in XML, which must come out as entities or the
        // document would not parse.
        scene.document->SetTitle("R&D <plan>");
        // Two objects share a name on purpose: the running number, obj_pump_0 and obj_pump_1, is
        // what keeps their ids apart.
        scene.Add(new d2aCircle(0, 0, 1))->SetName("pump");
        scene.Add(new d2aCircle(0, 0, 1))->SetName("pump");
        scene.Add(new d2aText("Kessel", 0, 0,
                              d2aFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL), 0,
                              true, wxMAXX | wxMINY));
        const std::string svg = scene.Svg();
        // Letters read upright either way; the box hangs below the origin
        // on the page.
        EXPECT_EQ(svg.find("<text x=\"0\" y=\"0\" transform=\"scale(1,-1)\"") != std::string::npos, yUp)
            << svg;
        EXPECT_NE(svg.find("text-anchor:end; "), std::string::npos);
        EXPECT_NE(svg.find(yUp ? "baseline-shift:0%" : "baseline-shift:-100%"), std::string::npos);
        EXPECT_NE(svg.find(">Kessel</text>"), std::string::npos);
        EXPECT_NE(svg.find("<title>R&amp;D &lt;plan&gt;</title>"), std::string::npos);
        EXPECT_NE(svg.find("<desc>"), std::string::npos);
        EXPECT_NE(svg.find("id=\"obj_pump_1\""), std::string::npos);
        // Ids start again in every save.
        EXPECT_EQ(scene.Svg(), svg);
        // The box shown, mirrored with the drawing when y points up.
        const std::string box = yUp ? "viewBox=\"-10.000000 -120.000000 100.000000 100.000000 \""
                                    : "viewBox=\"-10.000000 20.000000 100.000000 100.000000 \"";
        EXPECT_NE(svg.find(box), std::string::npos) << svg;
        // The blank after the bracket matters: the text's own flip is written "scale(1,-1)", so
        // this search finds only the flip of the whole drawing.
        EXPECT_EQ(svg.find("scale( 1,-1)") != std::string::npos, yUp);
        // The first circle element must not come before the id of the first pump.
        EXPECT_EQ(svg.find("<circle") < svg.find("id=\"obj_pump_0\""), false);
    }
}

TEST(SvgShapes, LayersInvisibleTemporaryAndReverse)
{
    Scene scene;
    d2aLayers* layers = scene.document->GetLayerSetup();
    ASSERT_TRUE(layers);
    for (std::uint16_t number : {1, 2, 3})
        layers->AddIfMissing(number);
    // The lower order is written first, so layer 1 comes before layer 2 until the order is
    // reversed.
    layers->GetLayerIndex().at(1)->SetOrder(0);
    layers->GetLayerIndex().at(2)->SetOrder(10);
    layers->GetLayerIndex().at(3)->SetVisible(false);
    layers->SetPending(true);
    // Layer 2 is added before layer 1, so the order of adding contradicts the order of the layers
    // and the check below cannot pass by chance.
    for (std::uint16_t number : {2, 1, 3}) {
        d2aCanvasObject* object = scene.Add(new d2aCircle(0, 0, 1));
        object->SetName(wxString::Format("on%d", int(number)));
        object->SetLayer(number);
    }
    const std::string svg = scene.Svg();
    EXPECT_LT(svg.find("obj_on1_0"), svg.find("obj_on2_0"));
    EXPECT_EQ(svg.find("obj_on3_0"), std::string::npos);
    // The flag belongs to the drawing part, and the writer learns of it through the iterator that
    // Svg() builds from that part on each call.
    scene.part->SetReverseLayerOrder(true);
    const std::string reversed = scene.Svg();
    EXPECT_GT(reversed.find("obj_on1_0"), reversed.find("obj_on2_0"));
}
