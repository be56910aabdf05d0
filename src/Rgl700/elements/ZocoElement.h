// What the elements of a current-generation controller's drawing that show
// one numbered record share: their form, the pin stubs and text band they
// draw, the owning controller and the bounds-checked record lookup.
#pragma once

#include "Rgl700/controller/ReglerQ9.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"
#include "model/ZocoEinAus.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>

#include <wx/intl.h>

#include <initializer_list>
#include <vector>

namespace r700Element
{

// The owning controller when it is one of the current generation; none
// without owner (no assertion: elements in libraries and on the clipboard
// have none).
inline ReglerQ9* Q9(const Zoco& element)
{
    return dynamic_cast<ReglerQ9*>(element.GetRegler());
}

// Size, box (0, 0)-(width, height) and outline polygon.
inline void SetzeForm(ZocoEinAus& element, double width, double height,
                      std::initializer_list<wxPoint2DDouble> outline)
{
    element.SetSize(width, height);
    d2aBoundingBox box;
    box.Expand(0, 0);
    box.Expand(width, height);
    element.SetBox(box);
    element.GetOutline().Clear();
    for (const wxPoint2DDouble& p : outline)
        element.GetOutline().AddPoint(p);
}

// Entry nr of a record list whose entry 0 stands for no record (a const
// list gives a const entry). Numbers a damaged or foreign file may carry
// (below from, past the list) give none.
template <class Liste> auto Eintrag(Liste* liste, int nr, int from = 1) -> decltype(&(*liste)[0])
{
    if (!liste || nr < from || static_cast<std::size_t>(nr) >= liste->size())
        return nullptr;
    return &(*liste)[static_cast<std::size_t>(nr)];
}

// A pin stub in the outline stroke.
inline void ZeichneStummel(d2aDrawer2D* drawer, double x1, double y1, double x2, double y2)
{
    drawer->SetDrawerStroke(ZoGetStrokeOutline());
    drawer->DrawLine(x1, y1, x2, y2);
}

// Texts drawn between these two calls stay inside the rectangle.
inline void StartTextBand(d2aDrawer2D* drawer, double x1, double y1, double x2, double y2)
{
    d2aVertexList clip;
    clip.AddPoint(x1, y1);
    clip.AddPoint(x1, y2);
    clip.AddPoint(x2, y2);
    clip.AddPoint(x2, y1);
    drawer->ExtendAndPushClippingRegion(&clip, false, wxWINDING_RULE, wxRGN_AND);
    drawer->SetFont(ZoGetFontSmall());
}

inline void EndTextBand(d2aDrawer2D* drawer)
{
    drawer->PopClippingRegion();
}

inline void Text(d2aDrawer2D* drawer, const d2aStroke& stroke, const wxString& text, double x, double y)
{
    drawer->SetDrawerStroke(stroke);
    drawer->DrawText(text, x, y, wxMINX | wxMINY);
}

// A text the program makes that must show whole, up to right: where the
// band's font would run it past, it is drawn smaller about its anchor, not
// cut at the band's end (a bus channel's triple of device, function and
// address needs more room than the element has beside the bus name).
inline void WholeText(d2aDrawer2D* drawer, const d2aStroke& stroke, const wxString& text, double x, double y,
                      double right)
{
    double width = 0;
    drawer->GetFont().GetTextExtent(text, wxMINX | wxMINY, &width);
    if (width <= right - x) {
        Text(drawer, stroke, text, x, y);
        return;
    }
    const double factor = (right - x) / width;
    d2aAffineMatrix shrink;
    shrink.Scale(factor, factor, x, y);
    drawer->PushTransform(shrink);
    Text(drawer, stroke, text, x, y);
    drawer->PopTransform();
}

// The boxes of 3200 x 300 with one pin "Out" on the right that feed block
// inputs (inputs, fixed values, system values): the outline, the stub, and
// clipped to the box the number text at x 225 (when shown) in the
// input/output stroke, the prefix at 75 and the designation at 600 in the
// text stroke.
inline void ZeichneQuelle(d2aIterC& ic, ZocoEinAus& element, const wxString& prefix,
                          const d2aStroke& textStroke, bool mitNummer)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    element.DrawOutline(ic);
    ZeichneStummel(drawer, 3000, 150, 3200, 150);
    StartTextBand(drawer, 0, 0, 3000, 300);
    if (mitNummer)
        Text(drawer, ZoGetStrokeIO(), element.GetNumText(), 225, 40);
    Text(drawer, textStroke, prefix, 75, 40);
    Text(drawer, textStroke, element.GetBez(), 600, 40);
    EndTextBand(drawer);
}

// The form of those boxes; the pin comes with SetQuellPin.
inline void SetzeQuellForm(ZocoEinAus& element)
{
    SetzeForm(element, 3200, 300, {{0, 30}, {3000, 30}, {3000, 270}, {0, 270}});
}

inline void SetQuellPin(ZocoEinAus& element)
{
    element.AddZocoPin("Out", SensorPinOut, 3200, 150, 0);
}

// The designation of an element showing one record, while its update flag
// is set: "unbenutzt" for number 0 and for a number that finds no record,
// else the record's; without controller it stays. Returns whether it
// changed.
template <class Record> bool UpdateBez(Zoco& element, const Record* record)
{
    if (element.GetNum() == 0)
        return element.SetBez(_("unbenutzt"));
    if (!Q9(element))
        return false;
    return element.SetBez(record ? record->GetBez() : _("unbenutzt"));
}

// "Eingang 3 - T.Raum": the kind, the number text unless it is "0", a dash
// and the designation.
inline wxString LangBez(const wxString& art, const wxString& numText, const wxString& bez)
{
    wxString text = art;
    if (numText != "0")
        text << " " << numText;
    return text + " - " + bez;
}

} // namespace r700Element
