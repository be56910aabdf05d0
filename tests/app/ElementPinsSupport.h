// What the element and pin tests share: the program's connection rules set
// up once, pins and elements drawn into a memory image.
#pragma once

#include "ZoConnectionRules.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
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

// Draws the object on a white square device of size pixels, scale pixels
// per drawing unit, with the drawing origin at the device's top left.
inline wxImage Draw(d2aCanvasObject* object, int size, double scale, d2aCanvasObject* shown = nullptr)
{
    auto* drawer = new d2aAggDrawer(size, size);
    drawer->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
    drawer->DestroyClippingRegion();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(size, size, drawer);
    if (shown)
        part->SetShowObject(shown);
    drawer->BeginDraw();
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
    return drawer->GetImageBuffer().Copy();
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

} // namespace elementtest
