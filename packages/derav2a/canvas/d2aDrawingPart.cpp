#include <derav2a/canvas/d2aDrawingPart.h>

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/window.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawingPart, d2aObject);

namespace
{

// Cuts the rectangle to the buffer; false when nothing is left.
bool ClipToBuffer(int& x, int& y, int& width, int& height, int bufferWidth, int bufferHeight)
{
    if (x < 0) {
        width += x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        y = 0;
    }
    width = std::min(width, bufferWidth - x);
    height = std::min(height, bufferHeight - y);
    return width > 0 && height > 0;
}

void ClearCorridorFlags(d2aCanvasObject* object)
{
    object->SetIsOnCorridorPath(false);
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child)
            ClearCorridorFlags(child);
}

} // namespace

d2aDrawingPart::d2aDrawingPart() : d2aDrawingPart(1000, 1000) {}

d2aDrawingPart::d2aDrawingPart(int width, int height)
    : d2aDrawingPart(width, height, new d2aMemDcDrawer(width, height))
{
}

d2aDrawingPart::d2aDrawingPart(int width, int height, d2aDrawer2D* drawer)
    : m_width(width), m_height(height), m_drawer(drawer ? drawer : new d2aBlindDrawer2D(width, height))
{
    TakeHabitatSettings();
}

d2aDrawingPart::~d2aDrawingPart()
{
    // The globals hold a plain pointer to the active part: it must not
    // outlive the part, whatever the part showed.
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetActiveDrawingPart() == this)
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    ClearCorridor();
}

d2aObject* d2aDrawingPart::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // A copy draws blind until it is given a drawer of its own.
    auto* copy = new d2aDrawingPart(m_width, m_height, nullptr);
    copy->m_top = m_top;
    copy->m_hitMargin = m_hitMargin;
    copy->m_drawStyle = m_drawStyle;
    copy->m_reverseLayerOrder = m_reverseLayerOrder;
    return copy;
}

void d2aDrawingPart::SetDrawer(d2aDrawer2D* drawer, bool keepOld)
{
    if (keepOld)
        (void)m_drawer.release();
    m_drawer.reset(drawer);
    if (!drawer)
        return;
    drawer->SetDisplayWindow(m_display);
    m_width = drawer->GetBufferWidth();
    m_height = drawer->GetBufferHeight();
}

void d2aDrawingPart::SetBufferSize(int width, int height)
{
    m_width = width;
    m_height = height;
    if (m_drawer)
        m_drawer->SetBufferSize(width, height);
}

void d2aDrawingPart::TakeHabitatSettings()
{
    d2aHabitat* habitat = nullptr;
    if (d2aDrawing* drawing = GetDrawing())
        habitat = drawing->GetHabitat();
    if (!habitat && d2aCanvasGlobals)
        habitat = d2aCanvasGlobals->GetHabitat();
    if (!habitat)
        return;
    m_hitMargin = static_cast<std::uint16_t>(std::max(0, habitat->GetSelectionDistance()));
    m_drawStyle = habitat->GetRenderStyle();
}

bool d2aDrawingPart::SetShowObject(d2aCanvasObject* object)
{
    ClearCorridor();
    m_cursors.clear();
    m_top = object;
    if (GetDrawing()) {
        if (d2aCanvasGlobals && GetDrawing()->GetHabitat())
            d2aCanvasGlobals->SetHabitat(GetDrawing()->GetHabitat());
        TakeHabitatSettings();
    }
    m_layerRenderMap.clear();
    return m_top;
}

d2aDrawing* d2aDrawingPart::GetDrawing() const
{
    return m_top ? m_top->GetRoot() : nullptr;
}

double d2aDrawingPart::GetHitMarginWorld() const
{
    const double scale = m_drawer ? m_drawer->GetWorldToDevice().GetValue(0, 0) : 1.0;
    return scale ? m_hitMargin / scale : m_hitMargin;
}

d2aLayerViewInfo& d2aDrawingPart::GetLayerRenderInfo(std::uint16_t layer)
{
    auto [it, added] = m_layerRenderMap.try_emplace(layer);
    if (added)
        it->second.available = true;
    return it->second;
}

void d2aDrawingPart::SetDrawStyle(std::uint32_t flags)
{
    m_previousDrawStyle = m_drawStyle;
    m_drawStyle = flags;
}

void d2aDrawingPart::SetCorridorCapture(d2aCanvasObject* start, d2aCanvasObject* captured)
{
    for (d2aCanvasObject* old : {m_corridorStart.Get(), m_captured.Get()})
        if (old)
            old->SetIsOnCorridorPath(false);
    m_corridorStart = start;
    m_captured = captured;
    for (d2aCanvasObject* object : {start, captured})
        if (object)
            object->SetIsOnCorridorPath(true);
}

void d2aDrawingPart::ClearCorridor()
{
    if (!m_corridorStart)
        return;
    SetCorridorCapture(nullptr, nullptr);
    if (m_top)
        ClearCorridorFlags(m_top);
}

void d2aDrawingPart::AddPendingUpdateArea(int x, int y, int width, int height, std::uint8_t id)
{
    if (!ClipToBuffer(x, y, width, height, m_width, m_height))
        return;
    m_areas.push_back({x, y, width, height, false, id});
}

void d2aDrawingPart::AddPendingUpdateArea(d2aCanvasObject* object, const wxRect& rect)
{
    if (!object) {
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 0);
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 1);
        return;
    }
    if (object->GetPendingSelect())
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 1);
    if (!object->GetPending())
        return;
    const bool toolOrEdit = object->HasPropertyValue(d2aCanvasObject::PropIdToolObject, wxEmptyString) ||
                            object->HasPropertyValue(d2aCanvasObject::PropIdToolDecoration, wxEmptyString) ||
                            object->GetEditingRender();
    AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, toolOrEdit ? 1 : 0);
}

void d2aDrawingPart::AddPendingUpdateArea(d2aCanvasObject* object, const d2aBoundingBox& box)
{
    if (!box.GetValid() || !m_drawer)
        return;
    const d2aAffineMatrix& m = m_drawer->GetWorldToDevice();
    const double sx = m.GetValue(0, 0), sy = m.GetValue(1, 1);
    int x = static_cast<int>(std::floor(sx * box.GetMinX() + m.GetValue(2, 0) + 0.5));
    int y = static_cast<int>(std::floor(sy * box.GetMinY() + m.GetValue(2, 1) + 0.5));
    const int width = static_cast<int>(std::floor(sx * box.GetWidth() + 0.5));
    int height = static_cast<int>(std::floor(sy * box.GetHeight() + 0.5));
    if (height < 0) {
        // The y axis points up: the box's minimum is the rectangle's bottom.
        y += height;
        height = -height;
    }
    AddPendingUpdateArea(object, wxRect(x - 2, y - 2, width + 4, height + 4));
}

void d2aDrawingPart::SetDisplayWindow(wxWindow* window)
{
    m_display = window;
    if (m_drawer)
        m_drawer->SetDisplayWindow(window);
}

void d2aDrawingPart::ShowTopCursor()
{
    if (m_display)
        m_display->SetCursor(m_cursors.empty() ? wxNullCursor : m_cursors.back());
}

void d2aDrawingPart::PushCursor(const wxCursor& cursor)
{
    m_cursors.push_back(cursor);
    ShowTopCursor();
}

void d2aDrawingPart::PopCursor()
{
    if (m_cursors.empty())
        return;
    m_cursors.pop_back();
    ShowTopCursor();
}

void d2aDrawingPart::SetCursor(const wxCursor& cursor)
{
    if (!m_cursors.empty())
        m_cursors.pop_back();
    PushCursor(cursor);
}
