// The view, zoom and option actions of the canvas menus. None of them is a
// command: they change how the active part shows the drawing, or settings
// the habitat keeps for the tools.
#include <derav2a/canvas/src/drawing/d2aCanvasMenu.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/dialogs/d2aStyleDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDoubleNumberEntryDialog.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/intl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

using PartToggle = std::pair<bool (d2aDrawingPart::*)() const, void (d2aDrawingPart::*)(bool)>;

// The toggle pair holds the getter first and the setter second. The three grid entries share this
// function by handing in their own pair, and since the present value is read from the part at each
// call, no state is kept here.
d2aMenuEnd ToggleGrid(d2aMenuContext& context, const PartToggle& toggle)
{
    (context.part.*toggle.second)(!(context.part.*toggle.first)());
    context.part.Update(4);
    return d2aMenuEnd::Done;
}

d2aMenuEnd ToggleWireFrame(d2aMenuContext& context)
{
    // Only bit 0x4 decides, and the whole style is then replaced. From 0x40201 the test gives 0
    // and 0x40204 is set; the next call finds the bit and sets 0x40201 again. Any other flags the
    // style held before are lost.
    context.part.SetDrawStyle((context.part.GetDrawStyle() & 0x4) ? 0x40201 : 0x40204);
    context.part.Update(0x24);
    return d2aMenuEnd::Done;
}

// Zooms out (or in) by the processor's zoom factor about the view's centre;
// around the selection, the view is then centred on the selected objects
// when their centre lies too far from the new one.
d2aMenuEnd ZoomByFactor(d2aMenuContext& context, bool out, bool aroundSelection)
{
    // Everything is checked before the view changes. The shown object is only required around the
    // selection, as its child list is read after the zoom.
    d2aDrawer2D* drawer = context.Drawer();
    wxWindow* window = context.part.GetDisplayWindow();
    if (!drawer || !window || (aroundSelection && !context.shown))
        return d2aMenuEnd::Return;
    // The factor is also used as a divisor, so it must not be zero. A factor of 1 gives a shift of
    // 0 both ways and leaves the view as it is.
    const double n = context.processor.GetZoomFactor();
    const wxSize client = window->GetClientSize();
    const double w = client.GetWidth();
    const double h = client.GetHeight();
    // These are drawing units per pixel, so a pixel size times them is a size in the drawing. They
    // are read before the new mapping is set, because both the new scale and the new corner are
    // worked out from the old ones.
    const double ux = drawer->GetUppX();
    const double uy = drawer->GetUppY();
    // x moves by the larger of the window's sides, y by its height (around
    // the selection by the larger side too): a window at least as wide as
    // high keeps its centre.
    const double m = std::max(w, h);
    // The share of the old extent by which the minimum corner moves so that the centre stays. With
    // n = 2 and 800 units visible from 0, zooming out gives -0.5, so the view runs from -400 to
    // 1200; zooming in gives 0.25, so it runs from 200 to 600. The centre is 400 each time.
    const double shift = out ? -(n / 2 - 0.5) : 0.5 - 1 / (2 * n);
    const double newUx = out ? ux * n : ux / n;
    const double newUy = out ? uy * n : uy / n;
    const double x = drawer->GetVisibleMinX() + shift * m * ux;
    const double y = drawer->GetVisibleMinY() + shift * (aroundSelection ? m : h) * uy;
    // Through the canvas, so that its scroll bars follow.
    if (auto* canvas = wxDynamicCast(window, d2aCanvas))
        canvas->SetMappingUpp(x, y, newUx, newUy);
    else
        context.part.SetMappingUpp(x, y, newUx, newUy, -1, -1);
    // The zoom itself is already applied here. The plain variants end at this point, and so does a
    // shown object without a child list.
    if (!aroundSelection || !context.shown->GetChildObjectList())
        return d2aMenuEnd::Done;
    const d2aBoundingBox selected =
        context.shown->GetChildObjectList()->GetBBox(d2aCanvasOFlags::Selected | d2aCanvasOFlags::Visible);
    // Without a valid box around selected and visible objects there is no centre to move to, so
    // the zoom stands as it was made.
    if (!selected.GetValid())
        return d2aMenuEnd::Done;
    // The drawer is asked again, as these must be the corner and units of the new view and not the
    // ones saved above.
    const double cx = drawer->GetVisibleMinX() + w * drawer->GetUppX() / 2;
    const double cy = drawer->GetVisibleMinY() + h * drawer->GetUppY() / 2;
    const double bx = (selected.GetMinX() + selected.GetMaxX()) / 2;
    const double by = (selected.GetMinY() + selected.GetMaxY()) / 2;
    // The distance allowed on both axes comes from the width of the selection. For a selection 200
    // wide it is 20 when zooming out and 10 when zooming in, so a centre that is 15 off moves the
    // view only when zooming in.
    const double t = selected.GetWidth() / (out ? 10 : 20);
    if (std::fabs(cx - bx) > t || std::fabs(cy - by) > t) {
        const d2aBoundingBox visible = drawer->GetVisibleBbox();
        // The extent asked for is the one visible now; just the corner changes. With the selection
        // centred at 500 and 400 units visible, the view starts at 300 and ends at 700.
        context.part.SetMappingWidthHeight(bx - visible.GetWidth() / 2, by - visible.GetHeight() / 2,
                                           visible.GetWidth(), visible.GetHeight());
    }
    return d2aMenuEnd::Done;
}

d2aMenuEnd ToggleYAxis(d2aMenuContext& context)
{
    d2aDrawer2D* drawer = context.Drawer();
    if (!drawer)
        return d2aMenuEnd::Return;
    // Both shared flags are read before the drawer is switched, so they end as the opposite of its
    // new setting. Moving these lines below the switch would reverse them.
    d2aCameleon::YAxisUp = drawer->GetYaxis();
    d2aDiagram::YAxisUp = drawer->GetYaxis();
    drawer->SetYaxis(!drawer->GetYaxis());
    context.part.SetMappingShowAll();
    return d2aMenuEnd::Done;
}

// The engine's own switch is toggled: the tool controller's setting never
// follows it, so taking that one would never switch snapping back.
d2aMenuEnd ToggleSnap(d2aMenuContext& context)
{
    // Without a habitat or an engine nothing changes, yet the entry still counts as done.
    d2aRestrictionEngine* engine = context.Habitat() ? context.Habitat()->GetRestrictionEngine() : nullptr;
    if (engine)
        engine->SetSnap(!engine->GetSnap());
    return d2aMenuEnd::Done;
}

d2aMenuEnd SetRouteMethod(d2aMenuContext& context, int method)
{
    // The method is stored for the Manhattan entries too, before the return value is chosen. That
    // choice compares by order, so the Manhattan values must stay behind all the others in the
    // generator's enumeration.
    if (d2aHabitat* habitat = context.Habitat(); habitat && habitat->GetConnectionGenerator())
        habitat->GetConnectionGenerator()->SetRouteMethod(method);
    // The Manhattan methods go on to whoever else offers them.
    return method >= d2aConnectionGenerator::ManhattanSegments ? d2aMenuEnd::Skip : d2aMenuEnd::Done;
}

d2aMenuEnd AskLineScale(d2aMenuContext& context)
{
    d2aHabitat* habitat = context.Habitat();
    if (!habitat)
        return d2aMenuEnd::Done;
    // An answer of -1 lies below the allowed range and means that nothing was entered. The x scale
    // is stored before y is asked for, so leaving the second dialog keeps the first answer. An
    // entered 0 is stored as 1.0.
    const long x =
        d2aGetNumberFromUser(_("Give scalex:"), _("scalex:"), _("scale in x for point"), 1, 0, 100);
    if (x != -1)
        habitat->SetEndScaleX(x == 0 ? 1.0 : double(x));
    const long y =
        d2aGetNumberFromUser(_("Give scaley:"), _("scaley:"), _("scale in y for point"), 1, 0, 100);
    if (y != -1)
        habitat->SetEndScaleY(y == 0 ? 1.0 : double(y));
    return d2aMenuEnd::Done;
}

d2aMenuEnd AskNormalizeFactor(d2aMenuContext& context)
{
    const double factor = wxGetDoubleNumberFromUser(_("Give normalize factor:"), _("Normalize"),
                                                    _("Normalize factor"), 1.0, 0.0, 10000.0, nullptr);
    // This test must come first: DBL_MAX stands for a cancelled dialog and would otherwise fail
    // the range check below and bring up the message.
    if (factor == DBL_MAX)
        return d2aMenuEnd::Done;
    if (factor > 0 && factor < 10000)
        context.drawing.SetNormalizeScale(factor);
    else
        d2aMenuMessage(_("Normlaize factor must be > 0"), _("Normalize"));
    return d2aMenuEnd::Done;
}

d2aMenuEnd AskBackground(d2aMenuContext& context)
{
    d2aStyleDialog dialog(context.Habitat(), nullptr,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                              wxDIALOG_NO_PARENT,
                          true, true);
    // The dialog starts from the part's present fill, and the part is written to only after OK.
    dialog.SetFill(context.part.GetBackgroundFill());
    if (dialog.ShowModal() == wxID_OK)
        context.part.SetBackgroundFill(dialog.GetFill());
    return d2aMenuEnd::Done;
}

} // namespace

// Ties each menu id to an action that gets its context when it runs, so nothing about the active
// part is fixed here. Actions answer Return when the drawer or window they need is absent.
void d2aAddViewMenuActions(d2aMenuTable& table)
{
    table.Add(CmdMenu_SetDrawWireFrame(), &ToggleWireFrame);
    table.Add(CmdMenu_DrawGrid(), [](d2aMenuContext& c) {
        return ToggleGrid(c, {&d2aDrawingPart::GetGrid, &d2aDrawingPart::SetGrid});
    });
    table.Add(CmdMenu_DrawGridLines(), [](d2aMenuContext& c) {
        return ToggleGrid(c, {&d2aDrawingPart::GetGridLines, &d2aDrawingPart::SetGridLines});
    });
    table.Add(CmdMenu_DrawGridAtFront(), [](d2aMenuContext& c) {
        return ToggleGrid(c, {&d2aDrawingPart::GetGridAtFront, &d2aDrawingPart::SetGridAtFront});
    });
    table.Add(CmdMenu_Option_CursorCrosshair(), [](d2aMenuContext& c) {
        if (!c.Drawer())
            return d2aMenuEnd::Return;
        c.part.SetCrossHair(!c.part.GetCrossHair());
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_Option_ReverseLayers(), [](d2aMenuContext& c) {
        c.part.SetReverseLayerOrder(!c.part.GetReverseLayerOrder());
        return d2aMenuEnd::Done;
    });
    // The setting belongs to the canvas window and not to the part, so a part shown in another
    // kind of window has nothing to switch.
    table.Add(CmdMenu_Option_RescaleAtReSize(), [](d2aMenuContext& c) {
        auto* canvas = wxDynamicCast(c.part.GetDisplayWindow(), d2aCanvas);
        if (!canvas)
            return d2aMenuEnd::Return;
        canvas->SetKeepScaleOnResize(!canvas->GetKeepScaleOnResize());
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_Refresh(), [](d2aMenuContext& c) {
        c.drawing.GetRootObject()->Update(3);
        c.part.Update(5);
        return d2aMenuEnd::Done;
    });
    // Fits the whole drawing into the view, whereas the entries below zoom by a factor.
    table.Add(CmdMenu_ZoomOut(), [](d2aMenuContext& c) {
        c.part.SetMappingShowAll();
        return d2aMenuEnd::Done;
    });
    table.Add(CmdMenu_ZoomOut2(), [](d2aMenuContext& c) { return ZoomByFactor(c, true, false); });
    table.Add(CmdMenu_ZoomIn2(), [](d2aMenuContext& c) { return ZoomByFactor(c, false, false); });
    table.Add(CmdMenu_ZoomOut2CondSelected(), [](d2aMenuContext& c) { return ZoomByFactor(c, true, true); });
    table.Add(CmdMenu_ZoomIn2CondSelected(), [](d2aMenuContext& c) { return ZoomByFactor(c, false, true); });
    table.Add(CmdMenu_SetYAxis(), &ToggleYAxis);
    table.Add(CmdMenu_SetSnap(), &ToggleSnap);
    table.Add(CmdMenu_Option_SplinePoly(), [](d2aMenuContext& c) {
        if (d2aHabitat* habitat = c.Habitat())
            habitat->SetSpline(!habitat->GetSpline());
        return d2aMenuEnd::Done;
    });
    const std::pair<d2aMenuIdAccessor, int> routes[] = {
        {&CmdMenu_RouteMethod_StraightSegment, d2aConnectionGenerator::StraightSegment},
        {&CmdMenu_RouteMethod_StraightEndSegment, d2aConnectionGenerator::StraightEndSegment},
        {&CmdMenu_RouteMethod_GridRouting, d2aConnectionGenerator::GridRouting},
        {&CmdMenu_RouteMethod_StraightEndSegmentUnlessPins,
         d2aConnectionGenerator::StraightEndSegmentUnlessPins},
        {&CmdMenu_RouteMethod_StraightSegmentUnlessPins, d2aConnectionGenerator::StraightSegmentUnlessPins},
        {&CmdMenu_RouteMethod_ManhattanSegments, d2aConnectionGenerator::ManhattanSegments},
        {&CmdMenu_RouteMethod_ManhattanEndSegments, d2aConnectionGenerator::ManhattanEndSegments},
        {&CmdMenu_RouteMethod_ManhattanEndSegmentsStay, d2aConnectionGenerator::ManhattanEndSegmentsStay},
        {&CmdMenu_RouteMethod_ManhattanEndSegmentsConvertAndStay,
         d2aConnectionGenerator::ManhattanEndSegmentsConvertAndStay},
    };
    // The method is copied into each action, since the array of routes is gone once this function
    // returns.
    for (const auto& [item, method] : routes)
        table.Add(item(), [method = method](d2aMenuContext& c) { return SetRouteMethod(c, method); });
    for (const auto& [item, right] :
         {std::pair{&CmdMenu_RotateObject90Left, false}, std::pair{&CmdMenu_RotateObject90Right, true}})
        table.Add(item(), [right = right](d2aMenuContext& c) {
            if (d2aStToolContr* contr = c.StContr())
                contr->Rotate(right);
            return d2aMenuEnd::Done;
        });
    table.Add(CmdMenu_LineScale(), &AskLineScale);
    table.Add(CmdMenu_SetNormalizeFactor(), &AskNormalizeFactor);
    table.Add(CmdMenu_SetBackgroundStyle(), &AskBackground);
}
