/*
 * Turns dirty rectangles of the buffer into redraws and window refreshes. Marks enter the two tile
 * sets through AddPendingUpdateArea, ShiftBufferAndUpdate or a full update; CollectPendingAreas
 * moves them into m_areas, and BlitPendingUpdateAreas passes on the entries flagged as updated.
 * IdleRedraw asks for this work when the program is idle, while OnUpdate carries out the steps
 * named by the hint bits of a drawing event. The tile grids must match the buffer, so the setters
 * for drawer and size end in ResizeTiles.
 */
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/window.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawingPartTiled, d2aDrawingPart);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawingPartTiled, d2aDrawingPart)
    EVT_IDLE(d2aDrawingPartTiled::OnIdle)
    EVT_D2A_DRAWING_UPDATE(d2aDrawingPartTiled::OnUpdate)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawingPartTiled::d2aDrawingPartTiled()
    : d2aDrawingPartTiled(1000, 1000)
{
}

d2aDrawingPartTiled::d2aDrawingPartTiled(int width, int height) : d2aDrawingPart(width, height)
{
    // The tile pointers start out null and other methods use them unchecked, so the sets have to
    // exist before a constructor returns.
    ResizeTiles();
}

d2aDrawingPartTiled::d2aDrawingPartTiled(int width, int height, d2aDrawer2D* drawer)
    : d2aDrawingPart(width, height, drawer)
{
    ResizeTiles();
}

d2aDrawingPartTiled::d2aDrawingPartTiled(const d2aDrawingPartTiled& other) : d2aDrawingPart(other)
{
    // The tile sets are not taken over from the other part: the copy gets empty ones of its own.
    ResizeTiles();
}

d2aDrawingPartTiled::~d2aDrawingPartTiled()
{
    m_recur = false;
    m_areas.clear();
}

d2aObject* d2aDrawingPartTiled::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aDrawingPartTiled(*this);
}

void d2aDrawingPartTiled::ResizeTiles()
{
    for (int id = 0; id < 2; ++id) {
        // An existing set is resized in place, which keeps its pending marks.
        if (m_tiles[id])
            m_tiles[id]->SetSize(GetBufferWidth(), GetBufferHeight());
        else
            m_tiles[id] = new d2aTiles(GetBufferWidth(), GetBufferHeight(), id);
    }
}

void d2aDrawingPartTiled::SetDrawer(d2aDrawer2D* drawer, bool keepOld)
{
    // The base goes first because ResizeTiles reads the buffer size that holds after the switch.
    d2aDrawingPart::SetDrawer(drawer, keepOld);
    ResizeTiles();
}

void d2aDrawingPartTiled::SetBufferSize(int width, int height)
{
    d2aDrawingPart::SetBufferSize(width, height);
    ResizeTiles();
}

void d2aDrawingPartTiled::AddPendingUpdateArea(int x, int y, int width, int height, std::uint8_t id)
{
    if (!ClipToBuffer(x, y, width, height, GetBufferWidth(), GetBufferHeight()))
        return;
    // Areas accumulate: only a full update starts the tiles afresh.
    m_tiles[id ? 1 : 0]->MarkArea(x, y, width, height, true);
}

bool d2aDrawingPartTiled::AnyTileFilled() const
{
    return m_tiles[0]->AnyFilled() || m_tiles[1]->AnyFilled();
}

bool d2aDrawingPartTiled::WholeBufferPending() const
{
    // Only the set of ordinary objects counts; marks in the second set have no say here.
    return m_tiles[0]->CoversAll(GetBufferWidth(), GetBufferHeight());
}

void d2aDrawingPartTiled::DeleteAllPendingAreas()
{
    for (auto& tiles : m_tiles)
        tiles->ClearAll();
    d2aDrawingPart::DeleteAllPendingAreas();
}

void d2aDrawingPartTiled::CollectPendingAreas()
{
    for (auto& tiles : m_tiles) {
        tiles->CollectAreas(m_areas);
        // Clearing at once keeps the same marks from being collected twice.
        tiles->ClearAll();
    }
}

bool d2aDrawingPartTiled::BlitPendingUpdateAreas()
{
    if (!GetDrawing() || IsFrozen() || m_areas.empty())
        return false;
    wxASSERT_MSG(!m_recur, "recursive calls in updating not allowed");
    // The old value is put back at the end, so a nested call does not reset the flag of the outer
    // one.
    const bool recur = m_recur;
    m_recur = true;
    bool blitted = false;
    if (std::any_of(m_areas.begin(), m_areas.end(), [](const d2aUpdateArea& a) { return a.updated; })) {
        d2aDrawer2D* drawer = GetDrawer2D();
        drawer->BeginDraw();
        for (auto it = m_areas.begin(); it != m_areas.end();) {
            if (!it->updated) {
                ++it;
                continue;
            }
            // RefreshRect only invalidates the rectangle; the window paints it when its paint
            // event comes. The entry is removed even when there is no window.
            if (GetDisplayWindow())
                GetDisplayWindow()->RefreshRect(wxRect(it->x, it->y, it->width, it->height), false);
            it = m_areas.erase(it);
            blitted = true;
        }
        if (GetDisplayWindow()) {
            d2aComEvent event(this, sig_drawingPartBlitted);
            GetDisplayWindow()->GetEventHandler()->ProcessEvent(event);
        }
        const wxPoint cross = GetCrossHairPosition();
        DrawCrossHair(cross.x, cross.y);
        drawer->EndDraw();
    }
    m_recur = recur;
    return blitted;
}

void d2aDrawingPartTiled::ShiftBufferAndUpdate(int distance, bool vertical, bool noShift)
{
    const int extent = vertical ? GetBufferHeight() : GetBufferWidth();
    const d2aFillType type = GetBackgroundFill().GetType();
    const bool gradient = type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL;
    int start = 0, length = extent;
    // Pixels can be reused only if the shift leaves some of them inside the buffer. With an extent
    // of 600, a distance of 50 leaves the strip from 0 to 50 to draw and -50 the strip from 550 to
    // 600, while 600 or more redraws everything. A gradient background is redrawn whole, since
    // moved pixels would no longer match it.
    if (!noShift && !gradient && distance != 0 && distance > -extent && distance < extent) {
        GetDrawer2D()->ShiftBuffer(distance, vertical);
        start = distance > 0 ? 0 : extent + distance;
        length = distance > 0 ? distance : -distance;
    }
    if (vertical)
        m_tiles[0]->MarkArea(0, start, GetBufferWidth(), length, true);
    else
        m_tiles[0]->MarkArea(start, 0, length, GetBufferHeight(), true);
    RedrawPendingAreas(false);
}

void d2aDrawingPartTiled::OnIdle(wxIdleEvent& event)
{
    IdleRedraw();
    event.Skip();
}

void d2aDrawingPartTiled::AfterToolIdle()
{
    IdleRedraw();
}

void d2aDrawingPartTiled::IdleRedraw()
{
    // While the window is hidden the marks stay in the tiles and wait for a later idle event.
    if (IsFrozen() || (GetDisplayWindow() && !GetDisplayWindow()->IsShownOnScreen()))
        return;
    if (GetLayersChanged())
        Update(d2aUPD_ALL);
    d2aDrawing* drawing = GetDrawing();
    // Entries left over in m_areas count as work too. As long as the drawing has updates pending
    // nothing is redrawn here, and a later idle event tries again.
    if ((AnyTileFilled() || !m_areas.empty()) && drawing && !drawing->GetUpdatesPending())
        Update(d2aUPD_AREAS | d2aUPD_BLIT);
}

void d2aDrawingPartTiled::OnUpdate(d2aDrawingEvent& event)
{
    d2aDrawing* drawing = GetDrawing();
    if (!GetShowObject() || !GetEvtHandlerEnabled())
        return;
    wxASSERT_MSG(drawing, "showobject without root set");
    if (!drawing || drawing != event.GetDrawing())
        return;
    unsigned flags = static_cast<unsigned>(event.GetUpdateHint());
    if (flags == 0)
        flags = d2aUPD_ALL | d2aUPD_BLIT;
    auto& map = GetLayerRenderMap();
    d2aLayers* layers = drawing->GetLayerSetup();
    auto resetCounts = [&] {
        if (layers) {
            if (map.size() != layers->GetLayerIndex().size())
                map.clear();
            for (const auto& [number, info] : layers->GetLayerIndex())
                GetLayerRenderInfo(number).objectCount = 0;
        }
    };
    // The counts from before a change are kept, so that the pass after it can tell which layers
    // became empty or got their first object.
    if ((flags & d2aUPD_PRE) && (flags & d2aUPD_PENDING)) {
        resetCounts();
        AddObjectPendingUpdates(flags);
        for (auto& [number, info] : map)
            info.previousObjectCount = info.objectCount;
    }
    if ((flags & d2aUPD_POST) && (flags & d2aUPD_PENDING)) {
        resetCounts();
        AddObjectPendingUpdates(flags);
        std::vector<std::uint16_t> changed;
        for (auto& [number, info] : map) {
            info.available = info.objectCount > 0;
            // Only a step between none and some is reported: 0 to 2 or 3 to 0 objects, but not 3
            // to 2. The signals wait until the loop has ended, so a handler that changes the map
            // cannot upset the iteration.
            if ((info.previousObjectCount == 0) != (info.objectCount == 0))
                changed.push_back(number);
        }
        for (const std::uint16_t layer : changed) {
            d2aComEvent signal(this, layer, sig_changedLayerAvailable);
            ProcessEvent(signal);
        }
    }
    if (flags & d2aUPD_DRAWING)
        drawing->UpdatePendingObjects();
    if (flags & d2aUPD_ALL) {
        SetAvailable();
        SetLayersChanged(false);
        // Old marks go first, or the full mark below would be deleted with them.
        DeleteAllPendingAreas();
        m_tiles[0]->MarkArea(0, 0, GetBufferWidth(), GetBufferHeight(), true);
    }
    if (flags & d2aUPD_AREAS)
        RedrawPendingAreas(false);
    if (flags & d2aUPD_AREAS_NOBLIT)
        RedrawPendingAreas(true);
    if (flags & d2aUPD_BLIT) {
        if (GetDisplayWindow() && GetDisplayWindow()->IsShown())
            BlitPendingUpdateAreas();
        else
            DeleteAllPendingAreas();
    }
}
