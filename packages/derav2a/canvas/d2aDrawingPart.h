// One view of a drawing: the object it shows, the drawer it draws with into
// an off-screen buffer, the per-layer render state of the view, the hit
// margin, the corridor that routes captured events, the areas waiting to be
// redrawn, the render passes that redraw them, the tool controller that sees
// the window's events first and the cursor stack of its display window.
// The passes over the object tree (rendering, hit tests, event routing) read
// all of it through their iteration context.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/cursor.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

class d2aCanvas;
class d2aCanvasObject;
class d2aCommandProcessorEvent;
class d2aDrawer2D;
class d2aDrawing;
class d2aDrawingEvent;
class d2aHitEvent;
class d2aLayerInfo;
class d2aLayers;
class d2aToolContr;
class wxPageSetupDialogData;
class wxPrintout;
class wxWindow;

// Render state of one layer in one view.
struct d2aLayerViewInfo {
    int objectCount = 0;
    int previousObjectCount = 0;
    bool shown = true;
    bool available = false;
    bool renderMark = true;

    // Shown with objects on it, or marked for rendering.
    bool IsDrawn() const { return (shown && available) || renderMark; }
};

// A device rectangle waiting to be redrawn; id 0 for ordinary objects, 1
// for selection, tool and edit objects.
struct d2aUpdateArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool updated = false;
    std::uint8_t id = 0;
    // While redrawing: inside another area of the same redraw.
    bool covered = false;
};

using d2aUpdateList = std::list<d2aUpdateArea>;

// What an update request asks of a drawing part; 0 means ALL | BLIT.
enum d2aUpdateFlags : unsigned {
    d2aUPD_DRAWING = 0x0001,
    d2aUPD_PENDING = 0x0002,
    d2aUPD_ALL = 0x0004,
    d2aUPD_AREAS = 0x0008,
    d2aUPD_AREAS_NOBLIT = 0x0010,
    d2aUPD_BLIT = 0x0020,
    d2aUPD_PRE = 0x0100,
    d2aUPD_POST = 0x0200,
};

// Bits of the draw-style flags: the render passes a part runs.
enum d2aRenderPassBits : std::uint32_t {
    d2aRENDER_LAYERED = 0x00001,
    d2aRENDER_WIREFRAME = 0x00002,
    d2aRENDER_WIREFRAME_ZERO = 0x00004,
    d2aRENDER_INVERT = 0x00008,
    d2aRENDER_INVERT_ZERO = 0x00010,
    d2aRENDER_FIXED = 0x00020,
    d2aRENDER_FIXED_BOXES = 0x00040,
    d2aRENDER_SELECTED = 0x00200,
    d2aRENDER_SELECTED_INVERT = 0x00400,
    d2aRENDER_TOOL_FIXED = 0x01000,
    d2aRENDER_TOOL = 0x02000,
    d2aRENDER_TOOL_DECORATION = 0x04000,
    d2aRENDER_TOOL_BOXES = 0x08000,
    d2aRENDER_HIGHLIGHT = 0x10000,
    d2aRENDER_ALL_LAYERS = 0x20000,
    d2aRENDER_SELECTED2 = 0x40000,
};

// Signals a drawing part sends through its own event processing.
extern const d2aSignal sig_changedShowObject;
extern const d2aSignal sig_changedLayerAvailable;
extern const d2aSignal sig_drawingPartBlitted;
// The layer dialogs' notice that layers changed.
extern const d2aSignal sig_layersChanged;

class d2aDrawingPart : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aDrawingPart);
    wxDECLARE_EVENT_TABLE();

public:
    // A part made by class name draws into a 1000 x 1000 buffer.
    d2aDrawingPart();
    // A memory-bitmap drawer of that size.
    d2aDrawingPart(int width, int height);
    explicit d2aDrawingPart(const wxSize& size) : d2aDrawingPart(size.x, size.y) {}
    // Takes ownership of the drawer (null: a blind drawer of that size).
    d2aDrawingPart(int width, int height, d2aDrawer2D* drawer);
    // Styles, grid, origin, crosshair, draw style and the show object; no
    // drawer, window, controller or buffer size until they are given.
    d2aDrawingPart(const d2aDrawingPart& other);
    ~d2aDrawingPart() override;

    d2aDrawer2D* GetDrawer2D() const { return m_drawer.get(); }
    // Deletes the previous drawer unless keepOld (the caller then owns it)
    // and takes the buffer size from the new one.
    virtual void SetDrawer(d2aDrawer2D* drawer, bool keepOld = false);
    int GetBufferWidth() const { return m_width; }
    int GetBufferHeight() const { return m_height; }
    virtual void SetBufferSize(int width, int height);
    virtual bool DrawerHasAlpha() const;

    // The show object and the drawing it belongs to. Showing an object
    // clears the corridor, empties the cursor stack, takes the view
    // settings of its drawing's habitat and connects the part to the
    // drawing's update and command events.
    d2aCanvasObject* GetShowObject() const { return m_top.Get(); }
    bool SetShowObject(d2aCanvasObject* object);
    // Without activating the part, command connections or signals.
    bool SetShowObjectQuiet(d2aCanvasObject* object);
    void PushShowObject(d2aCanvasObject* object);
    d2aCanvasObject* PopShowObject();
    // How many earlier show objects PopShowObject can go back to.
    std::size_t GetShowObjectStackSize() const { return m_showObjectStack.size(); }
    d2aDrawing* GetDrawing() const;
    // The display window as a canvas; another kind of window is reported
    // and gives null.
    d2aCanvas* GetCanvas() const;
    // Lets a canvas display window show the whole show object.
    void ShowAllInCanvas();
    // The show object's box in its own coordinates, brought up to date
    // first; a box without width or height spans the extent from its
    // minimum (from 0 when there is no box) in that direction.
    d2aBoundingBox GetShowObjectBox(double emptyExtent);
    // Redraws the pending areas for the display window's paint, with the
    // part's own event handling switched on for the call.
    void UpdateForPaint();

    // Freezing: areas accumulate but are neither redrawn nor blitted.
    void Freeze() { ++m_freezeCount; }
    void Thaw(bool refresh);
    int GetFreezeCount() const { return m_freezeCount; }
    bool IsFrozen() const { return m_freezeCount > 0; }

    // Update requests travel as drawing events through the part's own event
    // processing, so that the tools see them first.
    void Update(unsigned flags);

    // Hit tolerance in pixels, and in world units at the current mapping.
    std::uint16_t GetHitMargin() const { return m_hitMargin; }
    void SetHitMargin(std::uint16_t pixels) { m_hitMargin = pixels; }
    double GetHitMarginWorld() const;

    // Render state of a layer; a layer the view does not know yet is
    // entered with every switch on.
    d2aLayerViewInfo& GetLayerRenderInfo(std::uint16_t layer);
    bool IsLayerDrawn(std::uint16_t layer) { return GetLayerRenderInfo(layer).IsDrawn(); }
    std::map<std::uint16_t, d2aLayerViewInfo>& GetLayerRenderMap() { return m_layerRenderMap; }
    // Rebuilds the map: every layer used under the show object, and 0.
    void SetAvailable();
    bool GetLayersChanged() const { return m_layersChanged; }
    void SetLayersChanged(bool changed) { m_layersChanged = changed; }
    bool GetReverseLayerOrder() const { return m_reverseLayerOrder; }
    void SetReverseLayerOrder(bool reverse);
    std::uint32_t GetDrawStyle() const { return m_drawStyle; }
    std::uint32_t GetPreviousDrawStyle() const { return m_previousDrawStyle; }
    void SetDrawStyle(std::uint32_t flags);

    // Styles and view switches.
    const d2aFill& GetBackgroundFill() const { return m_backgroundFill; }
    void SetBackgroundFill(const d2aFill& fill);
    void SetGridStroke(const d2aStroke& stroke);
    void SetGridFill(const d2aFill& fill) { m_gridFill = fill; }
    // The style of the fixed-style passes (tool objects among them).
    const d2aFill& GetFixedStyleFill() const { return m_fixedFill; }
    void SetFixedStyleFill(const d2aFill& fill) { m_fixedFill = fill; }
    const d2aStroke& GetFixedStyleStroke() const { return m_fixedStroke; }
    void SetFixedStyleStroke(const d2aStroke& stroke) { m_fixedStroke = stroke; }
    void SetGrid(bool grid) { m_grid = grid; }
    bool GetGrid() const { return m_grid; }
    void SetGridLines(bool lines) { m_gridLines = lines; }
    bool GetGridLines() const { return m_gridLines; }
    void SetGridAtFront(bool front) { m_gridAtFront = front; }
    bool GetGridAtFront() const { return m_gridAtFront; }
    double GetGridX() const { return m_gridX; }
    double GetGridY() const { return m_gridY; }
    void SetGridSpacing(double x, double y)
    {
        m_gridX = x;
        m_gridY = y;
    }
    void SetGridSize(std::uint16_t size) { m_gridSize = size; }
    void SetGridThreshold(std::uint16_t pixels) { m_gridThreshold = pixels; }
    void SetShowOrigin(bool show) { m_showOrigin = show; }
    bool GetShowOrigin() const { return m_showOrigin; }
    void SetCrossHair(bool on);
    bool GetCrossHair() const { return m_crosshair; }
    wxPoint GetCrossHairPosition() const { return wxPoint(m_crossX, m_crossY); }
    void SetCrossHairLength(int x, int y)
    {
        m_crossLengthX = x;
        m_crossLengthY = y;
    }
    std::uint16_t GetBorder() const { return m_border; }
    void SetBorder(std::uint16_t pixels) { m_border = pixels; }
    bool GetPassive() const { return m_passive; }
    void SetPassive(bool passive) { m_passive = passive; }
    bool GetTitleFromDrawing() const { return m_titleFromDrawing; }
    void SetTitleFromDrawing(bool fromDrawing) { m_titleFromDrawing = fromDrawing; }
    bool GetViewDependent() const { return m_viewDependent; }
    void SetViewDependent(bool dependent) { m_viewDependent = dependent; }

    // Mapping between world and device pixels.
    wxPoint WorldToDevice(double x, double y) const;
    wxPoint2DDouble DeviceToWorld(double x, double y) const;
    void SetMappingShowAll();
    void SetMappingShowSelected(double minWidth, double minHeight);
    // Centre -1 is the buffer centre; the zoom-in limit applies.
    void SetMappingUpp(double x, double y, double uppX, double uppY, double centreX = -1,
                       double centreY = -1);
    void SetMappingWidthHeight(double x, double y, double width, double height);
    double GetMinimumUpp() const { return m_minUpp; }
    void SetMinimumUpp(double upp) { m_minUpp = upp; }
    void UpdateViewDependents();

    // The corridor: events go to its start object and travel along the
    // objects flagged on the corridor path to the captured object.
    void SetCorridorCapture(d2aCanvasObject* start, d2aCanvasObject* captured);
    void SetCorridor(const std::vector<d2aCanvasObject*>& path);
    bool SetCorridorPath(d2aCanvasObject* object);
    d2aCanvasObject* GetCorridorStartObject() const { return m_corridorStart.Get(); }
    d2aCanvasObject* GetCaptureObject() const { return m_captured.Get(); }
    // Clears the corridor flags of the show object's tree too.
    void ClearCorridor();

    // Areas to redraw, clipped to the buffer; empty ones are dropped. The
    // plain part lists them; the tiled part marks its tiles.
    virtual void AddPendingUpdateArea(int x, int y, int width, int height, std::uint8_t id = 0);
    void AddPendingUpdateArea(const wxRect& rect)
    {
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height);
    }
    // Device rectangle of a changed object: selection, tool and edit objects
    // go with id 1, other pending objects with id 0; without an object both.
    virtual void AddPendingUpdateArea(d2aCanvasObject* object, const wxRect& rect);
    // A world box mapped to device pixels and widened by 2 on every side.
    void AddPendingUpdateArea(d2aCanvasObject* object, const d2aBoundingBox& box);
    // The device area of a child of the shown object, widened by 2.
    void AddPendingUpdateArea(d2aCanvasObject* object);
    // The areas of the pending objects of the shown tree; false without
    // pending updates.
    bool AddObjectPendingUpdates(unsigned flags);
    // Whether every pixel of the buffer is marked for the next redraw
    // already (tiled part): no area can add to that redraw then.
    virtual bool WholeBufferPending() const { return false; }
    // While the walk of AddObjectPendingUpdates runs: the whole buffer was
    // marked when it began, so the objects only count themselves.
    bool GetWholeBufferWalk() const { return m_wholeBufferWalk; }
    // While that walk runs: an object of the layer counts itself in this
    // view and on the layer of its setup (when it has one); the count of
    // the view is returned.
    int& CountPendingObject(std::uint16_t layer, d2aLayers* layers);
    const d2aUpdateList& GetPendingAreas() const { return m_areas; }
    virtual void DeleteAllPendingAreas();
    // Turns marked tiles into areas (tiled part).
    virtual void CollectPendingAreas() {}
    // Redraws the areas not yet redrawn; noBlit drops them afterwards.
    void RedrawPendingAreas(bool noBlit);

    // Rendering into the buffer.
    virtual void UpdateArea(int x, int y, int width, int height, std::uint8_t id = 0);
    virtual void ClearArea(int x, int y, int width, int height);
    virtual void DrawBackground(int x, int y, int width, int height);
    virtual void DrawGridInArea(int x, int y, int width, int height);
    // The grid positions inside a world area: the device area's, or less.
    void DrawGridInWorld(const d2aBoundingBox& area);
    virtual void DrawOriginCross();
    virtual void DrawCrossHair(int x, int y);
    virtual void RenderAllPasses(std::uint32_t flags, std::uint8_t id);
    virtual void RenderPass(std::uint64_t mask, std::uint32_t pass, std::uint8_t id);
    // Scrolling: only the strip that came free is redrawn (tiled part).
    virtual void ShiftBufferAndUpdate(int distance, bool vertical, bool noShift = false);
    // Called after the tool controller has had the idle event.
    virtual void AfterToolIdle() {}

    // A one-page print-out of the show object for a print type (20 to 23):
    // the drawing's description as its title unless the title-from-drawing
    // switch is off; the caller owns it.
    virtual wxPrintout* CreatePrintOut(std::int16_t printType, wxPageSetupDialogData* pageSetup);

    // The display window shows the top cursor of the stack and gets a drop
    // target for canvas objects.
    wxWindow* GetDisplayWindow() const { return m_display; }
    virtual void SetDisplayWindow(wxWindow* window);
    void PushCursor(const wxCursor& cursor);
    void PopCursor();
    void SetCursor(const wxCursor& cursor);
    std::size_t GetCursorCount() const { return m_cursors.size(); }

    // Events: the tool controller first, then the part, then the objects.
    bool ProcessEvent(wxEvent& event) override;
    bool SetCanvasToolContr(d2aToolContr* controller);
    d2aToolContr* GetCanvasToolContr() const { return m_toolcontroller.Get(); }
    bool GetMouseEvents() const { return m_mouseEvents; }
    void SetMouseEvents(bool on) { m_mouseEvents = on; }
    bool GetPassOn() const { return m_passOn; }
    void SetPassOn(bool passOn) { m_passOn = passOn; }
    wxPoint GetLastMouse() const { return wxPoint(m_lastMouseX, m_lastMouseY); }

    // Hit tests at world points; the show object's matrix is not undone.
    d2aCanvasObject* IsHitWorld(double x, double y, std::uint16_t layer = 0x7fff, int hitOptions = 0);
    d2aCanvasObject* IsHitWorld(d2aHitEvent& hitEvent, std::uint16_t layer = 0x7fff);
    // The same, passing over every object that lacks a flag of mask (the
    // shown object itself is always entered).
    d2aCanvasObject* IsHitWorldMasked(d2aHitEvent& hitEvent, std::uint64_t mask,
                                      std::uint16_t layer = 0x7fff);
    bool ProcessCanvasObjectEvent(wxEvent& event, bool& processed, double x, double y, int margin);

    // Cuts a rectangle to a buffer of that size (negative starts shorten
    // it); false when nothing is left.
    static bool ClipToBuffer(int& x, int& y, int& width, int& height, int bufferWidth, int bufferHeight);

    // Property ids of the part's view settings.
    static d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* PropIdDrawStyle;
    static d2aPropertyIdTyped<bool, d2aBoolProperty>* PropIdGridLines;
    static d2aPropertyIdTyped<bool, d2aBoolProperty>* PropIdGrid;
    static d2aPropertyIdTyped<bool, d2aBoolProperty>* PropIdShowOrigin;
    static d2aPropertyIdTyped<bool, d2aBoolProperty>* PropIdGridAtFront;
    static d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* PropIdHitMargin;
    static d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* PropIdGridSize;
    static d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* PropIdGridThreshold;
    static d2aPropertyIdTyped<double, d2aDoubleProperty>* PropIdGridX;
    static d2aPropertyIdTyped<double, d2aDoubleProperty>* PropIdGridY;
    D2A_DECLARE_PROPERTY_ID_LOOKUPS()
    void OnPropertyChanged(const d2aPropertyId* id) override;

    // Handlers of the part's event table.
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnBeginBusy(d2aCommandProcessorEvent& event);
    void OnEndBusy(d2aCommandProcessorEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event) { event.Skip(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Stores the window and hands it to the drawer, with no drop target:
    // for parts whose program handles drops on its own.
    void StoreDisplayWindow(wxWindow* window);
    // The drawing's update and command events reach the part through these
    // connections; a new show object drops them first.
    void ConnectDrawing(bool withCommands);
    void DisconnectDrawing();
    // The areas list is the tiled part's update list too.
    d2aUpdateList m_areas;
    bool m_recur = false;

private:
    static bool RegisterPropertyIds();
    static const bool sm_propertyIdsRegistered;

    void TakeHabitatSettings();
    // Whether another area not yet redrawn holds this one whole.
    bool CoveredByAnotherNew(d2aUpdateList::const_iterator area) const;
    void ShowTopCursor();
    bool DoSetShowObject(d2aCanvasObject* object, bool quiet);
    void RenderLayered(class d2aIterC& ic, bool allInOne, std::uint64_t mask);
    void RenderBoxes(std::uint64_t mask, bool toolObjectsOnly);
    bool ProcessPaint(wxEvent& event);
    d2aCanvasObject* HitTest(d2aHitEvent& hitEvent, std::uint16_t layer, class d2aCanvasObjectFilter* filter);
    // Background, grid, the passes when withObjects, the tools and the
    // origin cross, clipped to the area.
    void RenderArea(int x, int y, int width, int height, bool withObjects);

    bool m_wholeBufferWalk = false;
    // The counts the last object of the walk went to. Neighbours mostly lie
    // on one layer, and each one would search the view's table and the
    // setup's table again; the entries stay where they are while the walk
    // runs (entries are only added then).
    struct PendingLayerCount {
        std::uint16_t layer = 0;
        d2aLayers* layers = nullptr;
        d2aLayerViewInfo* view = nullptr;
        d2aLayerInfo* info = nullptr;
    };
    PendingLayerCount m_pendingLayer;
    bool m_pendingWalk = false;
    int m_freezeCount = 0;
    bool m_refreshOnThaw = false;
    d2aSmrtPtr<d2aCanvasObject> m_corridorStart;
    d2aSmrtPtr<d2aCanvasObject> m_captured;
    bool m_mouseEvents = true;
    d2aSmrtPtr<d2aCanvasObject> m_top;
    d2aFill m_backgroundFill;
    std::uint16_t m_border = 0;
    bool m_showOrigin = true;
    bool m_gridAtFront = false;
    bool m_crosshair = false;
    int m_crossX = 0;
    int m_crossY = 0;
    int m_crossLengthX = 300;
    int m_crossLengthY = 300;
    d2aStroke m_crossStroke;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    d2aStroke m_gridStroke;
    d2aFill m_gridFill;
    d2aStroke m_fixedStroke;
    d2aFill m_fixedFill;
    d2aStroke m_selectStroke;
    d2aFill m_selectFill;
    d2aStroke m_select2Stroke;
    d2aFill m_select2Fill;
    d2aStroke m_highlightStroke;
    d2aFill m_highlightFill;
    double m_gridX = 100;
    double m_gridY = 100;
    std::uint16_t m_gridSize = 1;
    bool m_gridLines = false;
    std::uint16_t m_gridThreshold = 5;
    bool m_grid = false;
    bool m_passive = false;
    int m_width = 0;
    int m_height = 0;
    d2aSmrtPtr<d2aToolContr> m_toolcontroller;
    std::unique_ptr<d2aDrawer2D> m_drawer;
    wxWindow* m_display = nullptr;
    std::uint16_t m_hitMargin = 2;
    std::uint32_t m_drawStyle = 0;
    std::uint32_t m_previousDrawStyle = 0;
    bool m_titleFromDrawing = true;
    std::map<std::uint16_t, d2aLayerViewInfo> m_layerRenderMap;
    bool m_layersChanged = true;
    bool m_reverseLayerOrder = false;
    bool m_viewDependent = false;
    std::vector<wxCursor> m_cursors;
    std::vector<d2aSmrtPtr<d2aCanvasObject>> m_showObjectStack;
    bool m_passOn = false;
    double m_minUpp = 0;
    // The drawing whose events are connected to this part; not held.
    d2aAutoZeroPtr<d2aDrawing> m_connectedDrawing;
    int m_updateNumber = 0;
};
