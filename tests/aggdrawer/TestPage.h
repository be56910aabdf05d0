// A page of everything the drawers draw, as a user sees it on a canvas: a
// grid, shapes with fills of every kind, stars and a square with a hole,
// wide polylines, dashes, a fan of thin lines, a clip box and text at many
// sizes and angles, on a world whose y axis points up. The same page drawn
// by two drawers must look the same.
#pragma once

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVpath.h>

#include <cmath>

namespace testpage
{

constexpr int kWidth = 800;
constexpr int kHeight = 600;

inline const char* FontFile()
{
    return "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
}

// Ready for drawing: y up, one world unit per pixel, stock styles there.
inline void Prepare(d2aDrawer2D& drawer)
{
    if (!d2aFreetypeLibrary())
        FT_Init_FreeType(&d2aFreetypeLibrary());
    if (!d2aStockFillBlack)
        d2aCreateStockStyles();
    drawer.SetYaxis(true);
    drawer.SetMapping(0, 0, kWidth, kHeight, 0, 0, 1, 1);
}

// A five-pointed star drawn in one stroke, so its centre is wound twice.
inline d2aVertexList Star(double cx, double cy, double r)
{
    d2aVertexList star;
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI / 2 + i * 4 * M_PI / 5;
        star.AddPoint(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return star;
}

inline d2aVertexList Square(double x, double y, double side)
{
    d2aVertexList square;
    square.AddPoint(x, y), square.AddPoint(x + side, y), square.AddPoint(x + side, y + side),
        square.AddPoint(x, y + side);
    return square;
}

inline void Grid(d2aDrawer2D& d)
{
    d.SetDrawerStroke(d2aStroke(wxColour(180, 180, 180), 1, d2aSTROKE_SOLID));
    for (int x = 0; x <= kWidth; x += 40)
        d.DrawLine(x, 0, x, kHeight);
    for (int y = 0; y <= kHeight; y += 40)
        d.DrawLine(0, y, kWidth, y);
}

inline void Shapes(d2aDrawer2D& d)
{
    d.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    d.SetDrawerFill(d2aFill(wxColour(255, 230, 150), d2aFILL_SOLID));
    d.DrawRoundedRectangle(20, 500, 100, 70, 0);
    d.SetDrawerStroke(d2aStroke(wxColour(0, 0, 160), 3, d2aSTROKE_SOLID));
    d.DrawRoundedRectangle(140, 500, 100, 70, 12);
    d.SetDrawerStroke(d2aStroke(wxColour(0, 120, 0), 2.0, d2aSTROKE_SOLID));
    d.SetDrawerFill(d2aFill(wxColour(200, 230, 255), d2aFILL_SOLID));
    d.DrawCircle(310, 535, 35);
    d.DrawEllipticArc(400, 535, 70, 70, 30, 240, false);
    d.SetDrawerFill(*d2aStockFillTransparent);
    d.DrawArc(520, 535, 480, 535, 500, 535, true);
}

inline void Gradients(d2aDrawer2D& d)
{
    d.SetDrawerStroke(*d2aStockStrokeTransparent);
    d.SetDrawerFill(
        d2aFill(wxColour(255, 0, 0), wxColour(0, 0, 255), wxPoint2DDouble(20, 0), wxPoint2DDouble(220, 0)));
    d.DrawRoundedRectangle(20, 400, 200, 80, 0);
    d.SetDrawerFill(d2aFill(wxColour(255, 255, 0), wxColour(0, 128, 0), 300, 440, 300, 440, 45));
    d.DrawCircle(300, 440, 45);
}

inline void Hatches(d2aDrawer2D& d)
{
    d.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    d.SetDrawerFill(d2aFill(wxColour(0, 0, 200), d2aFILL_CROSS_HATCH));
    d.DrawRoundedRectangle(600, 500, 80, 70, 0);
    d.SetDrawerFill(d2aFill(wxColour(200, 0, 0), wxColour(255, 255, 180), d2aFILL_TWOCOL_FDIAGONAL_HATCH));
    d.DrawRoundedRectangle(700, 500, 80, 70, 0);
}

inline void Holes(d2aDrawer2D& d)
{
    d.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    d.SetDrawerFill(d2aFill(wxColour(120, 0, 160), d2aFILL_SOLID));
    std::vector<d2aSmrtPtr<d2aVertexList>> rings;
    rings.emplace_back(new d2aVertexList(Square(380, 380, 80)));
    rings.emplace_back(new d2aVertexList(Square(400, 400, 40)));
    d.DrawPolyPolygon(rings, wxODDEVEN_RULE);
    d2aVertexList star = Star(540, 430, 50);
    d.DrawPolygon(&star, false, wxODDEVEN_RULE);
    star = Star(660, 430, 50);
    d.DrawPolygon(&star, false, wxWINDING_RULE);
}

inline void Lines(d2aDrawer2D& d)
{
    d2aStroke wide(wxColour(0, 100, 200), 5, d2aSTROKE_SOLID);
    d.SetDrawerStroke(wide);
    d2aVertexList zigzag;
    for (int i = 0; i < 6; ++i)
        zigzag.AddPoint(30 + i * 35, i % 2 ? 300 : 360);
    d.DrawLines(&zigzag);
    const int dashes[] = {d2aSTROKE_LONG_DASH, d2aSTROKE_DOT, d2aSTROKE_DOT_DASH};
    for (int i = 0; i < 3; ++i) {
        d2aStroke dash(*wxBLACK, 2, dashes[i]);
        dash.SetCap(wxCAP_BUTT);
        d.SetDrawerStroke(dash);
        d.DrawLine(30, 270 - i * 12, 230, 270 - i * 12);
    }
    // A fan of thin lines: two axis-parallel ones, the rest diagonal.
    d.SetDrawerStroke(d2aStroke(wxColour(160, 0, 0), 1, d2aSTROKE_SOLID));
    for (int i = 0; i <= 12; ++i) {
        const double a = i * M_PI / 24;
        d.DrawLine(260, 220, 260 + 110 * std::cos(a), 220 + 110 * std::sin(a));
    }
}

inline void ClipBox(d2aDrawer2D& d)
{
    d.SetClippingRegion(420, 220, 520, 320);
    d.SetDrawerStroke(d2aStroke(*wxBLACK, 2, d2aSTROKE_SOLID));
    d.SetDrawerFill(d2aFill(wxColour(0, 160, 160), d2aFILL_SOLID));
    d.DrawCircle(470, 270, 70);
    d.DestroyClippingRegion();
}

// A square seen through a pushed triangle, then one drawn after the pop,
// which must be whole again.
inline void ClipPath(d2aDrawer2D& d)
{
    d2aVertexList triangle;
    triangle.AddPoint(560, 220), triangle.AddPoint(680, 220), triangle.AddPoint(560, 340);
    d.ExtendAndPushClippingRegion(&triangle);
    d.SetDrawerStroke(*d2aStockStrokeTransparent);
    d.SetDrawerFill(d2aFill(wxColour(220, 120, 0), d2aFILL_SOLID));
    d.DrawRoundedRectangle(560, 220, 120, 120, 0);
    d.PopClippingRegion();
    d.SetDrawerFill(d2aFill(wxColour(0, 120, 40), d2aFILL_SOLID));
    d.DrawRoundedRectangle(650, 310, 40, 40, 0);
}

inline void Texts(d2aDrawer2D& d, const d2aFont& font)
{
    d.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    d.SetDrawerFill(*d2aStockFillTransparent);
    const double sizes[] = {8, 12, 16, 24, 32, 48};
    double y = 190;
    for (double size : sizes) {
        d2aFont sized = font;
        sized.SetSize(size);
        d.SetFont(sized);
        d.DrawText("Vorlauf 42", 20, y, wxMINX | wxMINY, false);
        y -= size + 4;
    }
    d2aFont label = font;
    label.SetSize(20);
    d.SetFont(label);
    for (double angle : {30.0, 90.0}) {
        d.PushTransform(d2aAffineMatrix(angle == 30 ? 560 : 760, 40, 1, 1, angle));
        d.DrawText("Kessel 7", 0, 0, wxMINX | wxMINY, false);
        d.PopTransform();
    }
}

// The page without hatches and round shapes, which the two drawers facet
// and pattern in their own ways, unless asked for.
inline void Draw(d2aDrawer2D& d, const d2aFont& font, bool everything = true)
{
    d.BeginDraw();
    d.SetDrawerStroke(*d2aStockStrokeTransparent);
    d.SetDrawerFill(d2aFill(*wxWHITE, d2aFILL_SOLID));
    d.DrawRoundedRectangle(0, 0, kWidth, kHeight, 0);
    Grid(d);
    if (everything) {
        Shapes(d);
        Hatches(d);
    }
    Gradients(d);
    Holes(d);
    Lines(d);
    ClipBox(d);
    ClipPath(d);
    Texts(d, font);
    d.EndDraw();
}

} // namespace testpage
