/*
 * Provides two sample elements, one showing text in growing sizes and one showing a board. The
 * text sample builds its lines once, as child objects in the constructor. The board has no
 * children and paints itself from the constants on each render.
 */
#include "model/ZocoDemo.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aFontMatch.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aText.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZocoDemo, Zoco);
wxIMPLEMENT_DYNAMIC_CLASS(ZocoChess, Zoco);

namespace
{

// Points to drawing units (hundredths of a millimetre).
constexpr double PointSize = 100 * 25.4 / 72;

constexpr int Squares = 8;
constexpr double Square = 100;

// The file of the face through the system's stand-ins; none found, the
// canvas's default font.
d2aFont SweepFont(double size)
{
    wxString name, file;
    if (FindFontFileByFaceName("Arial", name, file))
        return d2aFont(file, size);
    d2aFont font = d2aDefaultFont ? *d2aDefaultFont : d2aFont();
    // The fallback is a copy, so resizing it leaves the shared default font alone.
    font.SetSize(size);
    return font;
}

} // namespace

ZocoDemo::ZocoDemo()
{
    double y = 0;
    // Makes 23 lines from 1.5 to 7 points in quarter steps; step 4 gives 2.5.
    for (int step = 0; step <= 22; ++step) {
        const double s = 1.5 + 0.25 * step;
        const double size = s * PointSize;
        const d2aFont font = SweepFont(size);
        Append(new d2aText(wxString::Format("Heizkreispumpe %0.2f \u00C4", s), 0, y, font));
        // Moving on by twice the size makes the gaps grow with the text.
        y += 2 * size;
    }
}

ZocoDemo::ZocoDemo(const ZocoDemo& other, d2aCloneOptions options, d2aRefMap* refs) : Zoco(other, options, refs)
{
}

d2aObject* ZocoDemo::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZocoDemo(*this, options, refs);
}

ZocoChess::ZocoChess()
{
    // Spans 800 by 800. It must match what DoRender paints, because the base reports this stored
    // box as the element's extent.
    m_box = d2aBoundingBox(0, 0, Squares * Square, Squares * Square);
}

ZocoChess::ZocoChess(const ZocoChess& other, d2aCloneOptions options, d2aRefMap* refs)
    : Zoco(other, options, refs)
{
}

d2aObject* ZocoChess::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new ZocoChess(*this, options, refs);
}

void ZocoChess::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // Paints the squares whose row and column add up to an odd number: (0,1) is painted, (1,1)
    // isn't. They use the style already in the drawer, so this loop has to run before the green
    // stroke is set for the crosses.
    for (int row = 0; row < Squares; ++row)
        for (int column = 0; column < Squares; ++column)
            if ((row + column) % 2 == 1)
                drawer->DrawRoundedRectangle(column * Square, row * Square, Square, Square, 0);
    drawer->SetDrawerStroke(d2aStroke(wxColour(0, 128, 0), 0, d2aSTROKE_SOLID));
    for (int row = 0; row < Squares; ++row)
        for (int column = 0; column < Squares; ++column) {
            const double x = column * Square, y = row * Square;
            drawer->DrawLine(x, y, x + Square, y + Square);
            drawer->DrawLine(x + Square, y, x, y + Square);
        }
}
