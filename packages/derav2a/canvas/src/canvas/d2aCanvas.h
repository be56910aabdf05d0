// The window in which a drawing part shows a drawing. It owns nothing of the
// drawing's content: window events go to the drawing part first (and
// through it to the tools), the window paints the part's buffer, and it
// keeps the world area the part's drawer shows in step with the scroll
// bars, the window size, the keyboard and the wheel. The scroll bars move
// the visible world rectangle inside a scrollable world area, the scroll
// maximum; they never scroll the pixels of a big bitmap.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/geometry.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

class d2aCanvasObject;
class d2aDrawer2D;
class d2aDrawing;
class d2aDrawingPart;
class d2aFill;

class d2aCanvas : public wxWindow
{
    wxDECLARE_CLASS(d2aCanvas);
    wxDECLARE_EVENT_TABLE();

public:
    // Shows the given part.
    d2aCanvas(d2aDrawingPart* drawingPart, wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxHSCROLL | wxVSCROLL);
    // Makes its own empty drawing and a tiled part of the client size that
    // draws with the drawer (null: a memory-bitmap drawer).
    d2aCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
              d2aDrawer2D* drawer = nullptr);
    ~d2aCanvas() override;

protected:
    // No window yet and no part: for a subclass made by class name.
    d2aCanvas() = default;

public:
    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart.Get(); }
    d2aDrawing* GetDrawing() const;
    // With a drawing its root object is shown and the drawing held; null
    // lets go of the part and the drawing.
    void SetDrawing(d2aDrawing* drawing);
    bool SetShowObject(d2aCanvasObject* object);
    void SetBackgroundFill(const d2aFill& fill);
    void SetYaxis(bool up);
    bool GetYaxis() const;

    // The scrollable world area and the line steps of the bars (world units).
    bool SetScrollMaximum(double minX, double minY, double maxX, double maxY);
    double GetScrollMinX() const { return m_virtMinX; }
    double GetScrollMinY() const { return m_virtMinY; }
    double GetScrollMaxX() const { return m_virtMaxX; }
    double GetScrollMaxY() const { return m_virtMaxY; }
    void SetScrollStepX(double step);
    void SetScrollStepY(double step);
    double GetScrollStepX() const { return m_scrollStepX; }
    double GetScrollStepY() const { return m_scrollStepY; }
    // Whether the view stays inside the scroll maximum (pushed back into it
    // with keepInside) instead of growing it.
    void SetLimitToScrollMaximum(bool limit, bool keepInside = true);
    void SetScrollOnThumbTrack(bool on) { m_scrollOnThumbTrack = on; }
    void SetKeepScaleOnResize(bool keep) { m_keepScaleOnResize = keep; }
    bool GetKeepScaleOnResize() const { return m_keepScaleOnResize; }

    // Visible origin and units per pixel.
    void SetMappingUpp(double x, double y, double uppX, double uppY);
    void SetMappingWidthHeight(double x, double y, double width, double height,
                               bool setScrollMaximum = false);
    // Fits the show object into the window, centred when asked.
    void SetMappingShowAll(bool centre = true);
    // A y-down world of ux by uy steps, each a client size over the pixels
    // per unit, shown from (x, y) at one unit per pixel.
    void SetScrollbars(int pixelsPerUnitX, int pixelsPerUnitY, int unitsX, int unitsY, int x = 0, int y = 0);

    // Moves the view by whole pixels nearest to the world distances;
    // only the strips that come free are redrawn.
    bool ScrollWindowConstrained(double dx, double dy);
    // The world point under the pixel stays; the factor multiplies the
    // units per pixel.
    void ZoomAt(int x, int y, double factor);

    // Re-reads the visible area into the bars; true when that changed the
    // mapping.
    bool AdjustScrollBars();
    // Client size with 0 counted as 10 pixels.
    wxSize GetCanvasClientSize() const;

    bool ProcessEvent(wxEvent& event) override;
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // Scroll-bar state, as the last adjustment left it.
    bool GetHorizontalBarShown() const { return m_showX; }
    bool GetVerticalBarShown() const { return m_showY; }
    int GetScrollRangeX() const { return m_xScrollRange; }
    int GetScrollRangeY() const { return m_yScrollRange; }
    int GetThumbX() const { return m_thumbX; }
    int GetThumbY() const { return m_thumbY; }

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnScroll(wxScrollWinEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnActivate(wxActivateEvent&) {}

protected:
    void DoFreeze() override;
    void DoThaw() override;

private:
    void Init(d2aDrawingPart* drawingPart, const wxSize& size);
    void ScrollSetUp();
    d2aDrawer2D* Drawer() const;
    // The whole buffer redrawn and the window repainted.
    void RefreshAll();
    // The drawer's device rectangle follows the client area.
    void MapDeviceToClient(bool keepTop);
    // The world rectangle in view.
    wxRect2DDouble VisibleWorld() const;
    // The same, but a world area (the one that was in view) stays in view
    // around its centre, at one scale in both directions.
    void MapKeepingArea(const wxRect2DDouble& area);
    // Brings the visible area into (or the scroll maximum around) it.
    bool FitVisibleToScrollMaximum(const wxSize& client);
    void SetBars(const wxSize& client, bool& changed);
    void ScrollToBarPosition(int orient, int position);
    // One thumb of a direction in world units.
    double PageX() const;
    double PageY() const;

    double m_virtMinX = 0;
    double m_virtMinY = 0;
    double m_virtMaxX = 1000;
    double m_virtMaxY = 1000;
    bool m_scrolled = false;
    int m_xScrollRange = 100000;
    int m_yScrollRange = 100000;
    int m_thumbX = 1;
    int m_thumbY = 1;
    // Scroll units per world unit of each bar: scroll units per step over
    // the step, lowered where the range would pass what a bar can hold.
    double m_unitsX = 1;
    double m_unitsY = 1;
    double m_scrollStepX = 100;
    double m_scrollStepY = 100;
    bool m_barsChanged = false;
    bool m_settingX = false;
    bool m_settingY = false;
    bool m_showX = false;
    bool m_showY = false;
    bool m_limitToScrollMaximum = false;
    bool m_keepInside = true;
    bool m_scrollOnThumbTrack = true;
    int m_bufferWidth = 0;
    int m_bufferHeight = 0;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    int m_bufferMargin = 20;
    bool m_frozen = false;
    int m_borderX = 0;
    int m_borderY = 0;
    d2aSmrtPtr<d2aDrawingPart> m_drawingPart;
    bool m_adjusting = false;
    bool m_keepScaleOnResize = false;
    int m_scrollUnitsPerStep = 10000;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    // Set by OnPaint: the part has already had the window paint itself.
    bool m_painted = false;
};
