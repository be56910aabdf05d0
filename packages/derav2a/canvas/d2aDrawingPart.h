// One view of a drawing: the object it shows, the drawer it draws with, the
// per-layer render state of the view, the hit margin, the corridor that
// routes captured events, the areas waiting to be redrawn and the cursor
// stack of its display window. The passes over the object tree (rendering,
// hit tests, event routing) read all of it through their iteration context.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/general/d2aObject.h>

#include <wx/cursor.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

class d2aCanvasObject;
class d2aDrawer2D;
class d2aDrawing;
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
};

class d2aDrawingPart : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aDrawingPart);

public:
    // A part made by class name draws into a 1000 x 1000 buffer.
    d2aDrawingPart();
    // A memory-bitmap drawer of that size.
    d2aDrawingPart(int width, int height);
    // Takes ownership of the drawer (null: a blind drawer of that size).
    d2aDrawingPart(int width, int height, d2aDrawer2D* drawer);
    ~d2aDrawingPart() override;

    d2aDrawer2D* GetDrawer2D() const { return m_drawer.get(); }
    // Deletes the previous drawer unless keepOld (the caller then owns it)
    // and takes the buffer size from the new one.
    void SetDrawer(d2aDrawer2D* drawer, bool keepOld = false);
    int GetBufferWidth() const { return m_width; }
    int GetBufferHeight() const { return m_height; }
    void SetBufferSize(int width, int height);

    // The show object and the drawing it belongs to. Showing an object
    // clears the corridor, empties the cursor stack and takes the view
    // settings of its drawing's habitat.
    d2aCanvasObject* GetShowObject() const { return m_top.Get(); }
    bool SetShowObject(d2aCanvasObject* object);
    d2aDrawing* GetDrawing() const;

    // Hit tolerance in pixels, and in world units at the current mapping.
    std::uint16_t GetHitMargin() const { return m_hitMargin; }
    void SetHitMargin(std::uint16_t pixels) { m_hitMargin = pixels; }
    double GetHitMarginWorld() const;

    // Render state of a layer; a layer the view does not know yet is
    // entered with every switch on.
    d2aLayerViewInfo& GetLayerRenderInfo(std::uint16_t layer);
    bool IsLayerDrawn(std::uint16_t layer) { return GetLayerRenderInfo(layer).IsDrawn(); }
    std::map<std::uint16_t, d2aLayerViewInfo>& GetLayerRenderMap() { return m_layerRenderMap; }
    bool GetReverseLayerOrder() const { return m_reverseLayerOrder; }
    void SetReverseLayerOrder(bool reverse) { m_reverseLayerOrder = reverse; }
    std::uint32_t GetDrawStyle() const { return m_drawStyle; }
    void SetDrawStyle(std::uint32_t flags);

    // The corridor: events go to its start object and travel along the
    // objects flagged on the corridor path to the captured object.
    void SetCorridorCapture(d2aCanvasObject* start, d2aCanvasObject* captured);
    d2aCanvasObject* GetCorridorStartObject() const { return m_corridorStart.Get(); }
    d2aCanvasObject* GetCaptureObject() const { return m_captured.Get(); }
    // Clears the corridor flags of the show object's tree too.
    void ClearCorridor();

    // Areas to redraw, clipped to the buffer; empty ones are dropped.
    void AddPendingUpdateArea(int x, int y, int width, int height, std::uint8_t id = 0);
    void AddPendingUpdateArea(const wxRect& rect)
    {
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height);
    }
    // Device rectangle of a changed object: selection, tool and edit objects
    // go with id 1, other pending objects with id 0; without an object both.
    void AddPendingUpdateArea(d2aCanvasObject* object, const wxRect& rect);
    // A world box mapped to device pixels and widened by 2 on every side.
    void AddPendingUpdateArea(d2aCanvasObject* object, const d2aBoundingBox& box);
    const std::list<d2aUpdateArea>& GetPendingAreas() const { return m_areas; }
    void DeleteAllPendingAreas() { m_areas.clear(); }

    // The display window shows the top cursor of the stack.
    wxWindow* GetDisplayWindow() const { return m_display; }
    void SetDisplayWindow(wxWindow* window);
    void PushCursor(const wxCursor& cursor);
    void PopCursor();
    void SetCursor(const wxCursor& cursor);
    std::size_t GetCursorCount() const { return m_cursors.size(); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void TakeHabitatSettings();
    void ShowTopCursor();

    d2aSmrtPtr<d2aCanvasObject> m_corridorStart;
    d2aSmrtPtr<d2aCanvasObject> m_captured;
    d2aSmrtPtr<d2aCanvasObject> m_top;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<d2aDrawer2D> m_drawer;
    wxWindow* m_display = nullptr;
    std::uint16_t m_hitMargin = 2;
    std::uint32_t m_drawStyle = 0;
    std::uint32_t m_previousDrawStyle = 0;
    std::map<std::uint16_t, d2aLayerViewInfo> m_layerRenderMap;
    bool m_reverseLayerOrder = false;
    std::vector<wxCursor> m_cursors;
    std::list<d2aUpdateArea> m_areas;
};
