// What the element and pin tests share: the program's connection rules set
// up once, pins and elements drawn into a memory image.
#pragma once

#include "model/ZoConnectionRules.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>

#include <wx/image.h>

#include <cstdlib>

namespace elementtest
{

inline void UseConnectionRules()
{
    ZoInitConnectionRules();
}

// Draws the object with the drawer (made for size by size pixels, and taken
// over) on a square device of size pixels, scale pixels per drawing unit,
// with the drawing origin at the device's top left; the device is black
// unless white is asked for.
inline wxImage DrawWith(d2aDrawer2D* drawer, d2aCanvasObject* object, int size, double scale,
                        d2aCanvasObject* shown = nullptr, bool white = false)
{
    drawer->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
    drawer->DestroyClippingRegion();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(size, size, drawer);
    if (shown)
        part->SetShowObject(shown);
    drawer->BeginDraw();
    if (white) {
        drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
        drawer->SetDrawerFill(*d2aStockFillWhite);
        drawer->DrawRoundedRectangle(-10 / scale, -10 / scale, (size + 20) / scale, (size + 20) / scale, 0);
    }
    d2aIterC ic(part);
    object->Update(d2aCanvasObject::UpdateAll);
    {
        const d2aIterCU level(ic, object);
        // The object's own style is in effect, as its rendering sets it.
        drawer->SetDrawerStroke(object->GetStroke());
        drawer->SetDrawerFill(object->GetFill());
        object->DoRender(ic, 1);
    }
    drawer->EndDraw();
    if (auto* agg = dynamic_cast<d2aAggDrawer*>(drawer))
        return agg->GetImageBuffer().Copy();
    return drawer->GetBuffer().ConvertToImage();
}

// The same with the anti-aliased drawer.
inline wxImage Draw(d2aCanvasObject* object, int size, double scale, d2aCanvasObject* shown = nullptr,
                    bool white = false)
{
    return DrawWith(new d2aAggDrawer(size, size), object, size, scale, shown, white);
}

// The object on white.
inline wxImage DrawOnWhite(d2aCanvasObject* object, int size, double scale)
{
    return Draw(object, size, scale, nullptr, true);
}

inline wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Anti-aliased edges give way: a colour within 24 of each channel.
inline bool Like(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) < 24 && std::abs(a.Green() - b.Green()) < 24 &&
           std::abs(a.Blue() - b.Blue()) < 24;
}

// Whether some pixel of the rectangle [x0, x1) x [y0, y1) is like the
// colour.
inline bool HasColour(const wxImage& image, int x0, int y0, int x1, int y1, const wxColour& colour)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Like(At(image, x, y), colour))
                return true;
    return false;
}

} // namespace elementtest
