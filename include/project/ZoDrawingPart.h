// The drawing part of a project view: it shows the drawing as the grid of
// paper pages its page setup makes (white pages on the background, dotted
// page boundaries, page numbers), draws the grid only inside the pages and
// stops drawing (and holds the controller's simulation) while its window is
// hidden.
#pragma once

#include "shell/ZoViewSwitches.h"

#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>

class Q9SimulationAccess;
class ZoDrawing;
class d2aStToolContr;

class ZoDrawingPart : public d2aDrawingPartTiled
{
    wxDECLARE_DYNAMIC_CLASS(ZoDrawingPart);
    wxDECLARE_EVENT_TABLE();

public:
    // Display switches of every project view: the program's view switches
    // themselves, which its settings and its "Ansicht" menu set.
    static constexpr bool& s_showPageNumbers = zoViewSwitches.pageNumbers;
    static constexpr bool& s_showPageGrid = zoViewSwitches.pageGrid;
    static constexpr bool& s_showGrid = zoViewSwitches.gridCoarse;

    ZoDrawingPart() : ZoDrawingPart(1000, 1000) {}
    ZoDrawingPart(int width, int height);

    // The shown drawing when it is a project drawing.
    ZoDrawing* GetZoDrawing() const;

    // The page-by-page printout of the shown project drawing; its title is
    // the drawing's description unless the title switch is off.
    wxPrintout* CreatePrintOut(std::int16_t printType, wxPageSetupDialogData* pageSetup) override;

    // No drop target of its own: files dropped on a project view reach the
    // main window, which opens them, and elements come by the program's own
    // dragging.
    void SetDisplayWindow(wxWindow* window) override;

    // Whether this view numbers its pages (while the switch is on): a
    // symbol's drawing has no pages to number. A view of its own, so that
    // the views of the projects keep their numbers meanwhile.
    void SetPageNumbers(bool numbered) { m_pageNumbers = numbered; }

    void DrawBackground(int x, int y, int width, int height) override;
    void DrawGridInArea(int x, int y, int width, int height) override;

    // Hidden windows are not drawn into: frozen while hidden, thawed with a
    // refresh once shown again. A running simulation of the drawing's
    // controller is held meanwhile and resumes with the view.
    void OnIdle(wxIdleEvent& event);
    // Holds a running simulation while its view is hidden, resumes it when
    // the view shows again.
    static void HoldWhileHidden(Q9SimulationAccess* simulation, bool hidden);
    // The library element armed for this kind of drawing is placed when
    // the mouse comes in.
    void OnEnterWindow(wxMouseEvent& event);
    // Takes the armed library element of this kind of drawing and hands it
    // to the placing tool, unless the part shows an inactive view.
    void TakePendingLibElement();

    // Places an armed library element with the placing tool; the canvas
    // editing room, which holds the tool, sets it at start-up.
    using ElementPlacer = void (*)(d2aStToolContr* controller, d2aCanvasObject* element);
    static void SetElementPlacer(ElementPlacer placer);

private:
    static ElementPlacer s_elementPlacer;
    bool m_pageNumbers = true;
};
