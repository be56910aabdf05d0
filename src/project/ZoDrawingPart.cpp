#include "project/ZoDrawingPart.h"

#include "shell/AppPelko.h"

#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include "Rgl700/controller/ReglerQ9.h"
#include "model/ZoDrawing.h"
#include "project/ZoPrintOut.h"
#include "project/ZoView.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasObject.h>

#include <wx/window.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(ZoDrawingPart, d2aDrawingPartTiled);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoDrawingPart, d2aDrawingPartTiled)
    EVT_IDLE(ZoDrawingPart::OnIdle)
    EVT_ENTER_WINDOW(ZoDrawingPart::OnEnterWindow)
wxEND_EVENT_TABLE();
// clang-format on

ZoDrawingPart::ZoDrawingPart(int width, int height) : d2aDrawingPartTiled(width, height) {}

ZoDrawing* ZoDrawingPart::GetZoDrawing() const
{
    return wxDynamicCast(GetDrawing(), ZoDrawing);
}

void ZoDrawingPart::SetDisplayWindow(wxWindow* window)
{
    StoreDisplayWindow(window);
}

wxPrintout* ZoDrawingPart::CreatePrintOut(std::int16_t printType, wxPageSetupDialogData* pageSetup)
{
    d2aDrawing* drawing = GetDrawing();
    const wxString title = GetTitleFromDrawing() && drawing ? drawing->GetDescription() : wxString();
    return new ZoDrawingPrintOut(pageSetup, this, title, printType);
}

void ZoDrawingPart::DrawBackground(int x, int y, int width, int height)
{
    ZoDrawing* drawing = GetZoDrawing();
    d2aDrawer2D* drawer = GetDrawer2D();
    d2aDrawingPartTiled::DrawBackground(x, y, width, height);
    if (!drawing || !drawer)
        return;
    const double pageW = drawing->GetCellWidth(), pageH = drawing->GetCellHeight();
    const int pagesX = drawing->GetPagesX(), pagesY = drawing->GetPagesY();
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer->SetDrawerFill(*d2aStockFillWhite);
    drawer->DrawRoundedRectangle(0, 0, pagesX * pageW, pagesY * pageH, 0);
    drawer->SetDrawerStroke(d2aStroke(wxColour(139, 139, 139), 1, d2aSTROKE_DOT));
    drawer->SetDrawerFill(*d2aStockFillTransparent);
    if (s_showPageGrid) {
        for (int i = 0; i <= pagesY; ++i)
            drawer->DrawLine(0, i * pageH, pagesX * pageW, i * pageH);
        for (int i = 0; i <= pagesX; ++i)
            drawer->DrawLine(i * pageW, 0, i * pageW, pagesY * pageH);
    }
    if (s_showPageNumbers && m_pageNumbers) {
        // 6 mm high, made once with the units of the first drawing shown.
        static const std::unique_ptr<d2aFont> font = std::make_unique<d2aFont>(
            6 / drawing->GetUnitsScale(), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
        drawer->SetFont(*font);
        for (int i = 0; i < pagesY; ++i)
            for (int j = 0; j < pagesX; ++j)
                drawer->DrawText(wxString::Format(" %d", i * pagesX + j + 1), j * pageW, i * pageH,
                                 wxMINX | wxMINY);
    }
    drawer->SetDrawerFill(*d2aStockFillTransparent);
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
}

void ZoDrawingPart::DrawGridInArea(int x, int y, int width, int height)
{
    if (!s_showGrid)
        return;
    ZoDrawing* drawing = GetZoDrawing();
    d2aDrawer2D* drawer = GetDrawer2D();
    // A symbol being edited is drawn anywhere around its origin: it gets
    // the grid everywhere, not only on its page.
    if (!drawing || !drawer || wxDynamicCast(drawing->GetParent(), d2aSymbol)) {
        d2aDrawingPartTiled::DrawGridInArea(x, y, width, height);
        return;
    }
    // The grid stays inside the pages, however far the view is scrolled.
    // Cut in world units: a page edge mapped to a whole pixel and back lies
    // a little outside, and would bring a row of points beyond it.
    d2aBoundingBox area = drawer->DeviceToWorld(wxRect(x, y, width, height));
    const d2aBoundingBox pages(0, 0, drawing->GetPagesX() * drawing->GetCellWidth(),
                               drawing->GetPagesY() * drawing->GetCellHeight());
    if (area.And(pages))
        DrawGridInWorld(area);
}

void ZoDrawingPart::OnIdle(wxIdleEvent& event)
{
    wxWindow* window = GetDisplayWindow();
    const bool hidden = !window || window->IsFrozen() || !window->IsShownOnScreen();
    if (hidden && !IsFrozen())
        Freeze();
    else if (!hidden && IsFrozen())
        Thaw(true);
    // A running simulation of the shown controller waits while its view
    // is hidden.
    d2aDrawing* drawing = GetDrawing();
    auto* controller = drawing ? wxDynamicCast(drawing->GetParent(), ReglerQ9) : nullptr;
    if (controller)
        HoldWhileHidden(controller->GetQ9Simulation(), hidden || IsFrozen());
    event.Skip();
}

void ZoDrawingPart::HoldWhileHidden(Q9SimulationAccess* simulation, bool hidden)
{
    if (!simulation || !simulation->IsRunning())
        return;
    if (hidden && !simulation->IsHeld())
        simulation->Hold();
    else if (!hidden && simulation->IsHeld())
        simulation->Resume();
}

ZoDrawingPart::ElementPlacer ZoDrawingPart::s_elementPlacer = nullptr;

void ZoDrawingPart::SetElementPlacer(ElementPlacer placer)
{
    s_elementPlacer = placer;
}

void ZoDrawingPart::OnEnterWindow(wxMouseEvent& event)
{
    event.Skip();
    TakePendingLibElement();
}

void ZoDrawingPart::TakePendingLibElement()
{
    AppPelko* app = AppPelko::Get();
    auto* controller = wxDynamicCast(GetCanvasToolContr(), d2aStToolContr);
    d2aDrawing* drawing = GetDrawing();
    if (!app || !controller || !drawing || !s_elementPlacer || !app->m_pendingLibElement ||
        drawing->GetDrawingId().GetId() != app->m_pendingLibDrawingId.GetId())
        return;
    // An inactive view of the same kind leaves it for the active one.
    if (auto* canvas = wxDynamicCast(GetDisplayWindow(), ZoViewCanvas))
        if (d2aView* view = canvas->GetView(); view && !view->GetActive())
            return;
    // Taken once: the kind stays, so that the preview can arm the next copy.
    d2aSmrtPtr<d2aCanvasObject> element = app->m_pendingLibElement;
    app->m_pendingLibElement = nullptr;
    s_elementPlacer(controller, element.Get());
}
