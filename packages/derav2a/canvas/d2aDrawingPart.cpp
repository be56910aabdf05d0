/*
 * Holds the state of one view and keeps it in step when the shown object, drawer, window or tool
 * controller changes. DoSetShowObject is the centre: it drops what belonged to the old object,
 * stores the new one, then takes settings and event connections from its drawing. Redraw requests
 * leave through Update as events, while changed rectangles pass through the AddPendingUpdateArea
 * overloads, from object to world box to device rectangle, into m_areas. The corridor is kept
 * partly as flags on the objects themselves, so it has to be cleared while the old tree is still
 * known.
 */
#include <derav2a/canvas/d2aDrawingPart.h>

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectDropTarget.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/window.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawingPart, d2aObject);

// The ids are drawn at run time, so compare signals through these constants and do not store their
// values.
const d2aSignal sig_changedShowObject = wxNewId();
const d2aSignal sig_changedLayerAvailable = wxNewId();
const d2aSignal sig_drawingPartBlitted = wxNewId();
const d2aSignal sig_layersChanged = wxNewId();

namespace
{

void PartClearCorridorFlags(d2aCanvasObject* object)
{
    object->SetIsOnCorridorPath(false);
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child)
            PartClearCorridorFlags(child);
}

// Flags the objects from the parent down to the object; false when the
// object is not in the parent's tree.
bool PartMarkPathTo(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        if (!child)
            continue;
        // Flags are set as the recursion returns, so a failed search sets none. The parent passed
        // in first is not flagged itself: looking for B in top > A > B flags B, then A, but not
        // top.
        if (child.Get() == object || PartMarkPathTo(child.Get(), object)) {
            child->SetIsOnCorridorPath(true);
            return true;
        }
    }
    return false;
}

// The command events the tools listen to, relayed by the drawing.
const wxEventType* PartCommandEventTypes(std::size_t& count)
{
    static const wxEventType types[] = {d2aEVT_COMMAND_DONE, d2aEVT_COMMAND_UNDONE, d2aEVT_COMMAND_REDONE,
                                        d2aEVT_QUERY_UNDO,   d2aEVT_QUERY_REDO,     d2aEVT_UNDO_REDO_LABELS};
    // The count comes from the array, so a type added above is connected by ConnectDrawing without
    // further changes.
    count = std::size(types);
    return types;
}

} // namespace

d2aDrawingPart::d2aDrawingPart() : d2aDrawingPart(1000, 1000) {}

bool d2aDrawingPart::ClipToBuffer(int& x, int& y, int& width, int& height, int bufferWidth, int bufferHeight)
{
    // A negative start cuts off the part outside: x = -5 with width 20 becomes x = 0 with width
    // 15. A start past the far edge ends with a negative width, at most -20 for x = 120 in a
    // buffer of 100, and the result is false. The arguments are changed in that case too.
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

d2aDrawingPart::d2aDrawingPart(int width, int height)
    : d2aDrawingPart(width, height, new d2aMemDcDrawer(width, height))
{
}

d2aDrawingPart::d2aDrawingPart(int width, int height, d2aDrawer2D* drawer)
    : m_backgroundFill(*d2aStockFillWhite), m_crossStroke(wxColour(200, 30, 30, 255), 0, d2aSTROKE_DOT),
      m_gridStroke(*d2aStockStrokeBlack), m_gridFill(*d2aStockFillTransparent),
      m_fixedStroke(*d2aStockStrokeBlack), m_fixedFill(*d2aStockFillBlack),
      m_highlightStroke(wxColour(0, 255, 255), 2, d2aSTROKE_SOLID), m_width(width), m_height(height),
      m_drawer(drawer ? drawer : new d2aBlindDrawer2D(width, height))
{
    // Set in the body because DrawerHasAlpha asks m_drawer, which is declared after
    // m_highlightFill and therefore initialised later.
    m_highlightFill =
        DrawerHasAlpha() ? d2aFill(wxColour(255, 122, 0, 165), d2aFILL_SOLID) : *d2aStockFillTransparent;
    // Nothing is shown yet, so the settings can come only from the global habitat; without one the
    // member defaults stay.
    TakeHabitatSettings();
}

// A member missing from this list takes its default initialiser, so the copy starts without
// corridor, pending areas or cursors. A new view setting must be added here to reach copies.
d2aDrawingPart::d2aDrawingPart(const d2aDrawingPart& other)
    : d2aObject(other, 0, nullptr), m_top(other.m_top), m_backgroundFill(other.m_backgroundFill),
      m_border(other.m_border), m_showOrigin(other.m_showOrigin), m_gridAtFront(other.m_gridAtFront),
      m_crosshair(other.m_crosshair), m_crossLengthX(other.m_crossLengthX),
      m_crossLengthY(other.m_crossLengthY), m_crossStroke(other.m_crossStroke),
      m_gridStroke(other.m_gridStroke), m_gridFill(other.m_gridFill), m_fixedStroke(other.m_fixedStroke),
      m_fixedFill(other.m_fixedFill), m_selectStroke(other.m_selectStroke), m_selectFill(other.m_selectFill),
      m_select2Stroke(other.m_select2Stroke), m_select2Fill(other.m_select2Fill),
      m_highlightStroke(other.m_highlightStroke), m_highlightFill(other.m_highlightFill),
      m_gridX(other.m_gridX), m_gridY(other.m_gridY), m_gridSize(other.m_gridSize),
      m_gridLines(other.m_gridLines), m_gridThreshold(other.m_gridThreshold), m_grid(other.m_grid),
      m_hitMargin(other.m_hitMargin), m_drawStyle(other.m_drawStyle),
      m_previousDrawStyle(other.m_previousDrawStyle), m_titleFromDrawing(other.m_titleFromDrawing),
      m_reverseLayerOrder(other.m_reverseLayerOrder), m_minUpp(other.m_minUpp)
{
}

d2aDrawingPart::~d2aDrawingPart()
{
    // The globals hold plain pointers to the active part and to the ones
    // active before it: none may outlive the part, whatever the part showed.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->ReleaseDrawingPart(this);
    DisconnectDrawing();
    // Others may still hold the controller, so it is told to let go of this part before the part
    // drops its own reference.
    if (m_toolcontroller)
        m_toolcontroller->DetachDrawingPart();
    m_toolcontroller = nullptr;
    // The flags sit on objects that can outlive the part, so they are taken off here.
    ClearCorridor();
}

d2aObject* d2aDrawingPart::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // A copy draws blind until it is given a drawer of its own.
    auto* copy = new d2aDrawingPart(*this);
    // The copy constructor leaves the buffer size at 0; it is set here so that the part and its
    // blind drawer agree.
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_drawer.reset(new d2aBlindDrawer2D(m_width, m_height));
    return copy;
}

void d2aDrawingPart::SetDrawer(d2aDrawer2D* drawer, bool keepOld)
{
    // release() gives the old drawer up without deleting it, which reset() would do. The caller
    // must have fetched its pointer beforehand.
    if (keepOld)
        (void)m_drawer.release();
    m_drawer.reset(drawer);
    // A null drawer leaves the part without one and keeps the old buffer size, which is why other
    // methods test m_drawer before using it.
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

bool d2aDrawingPart::DrawerHasAlpha() const
{
    return m_drawer && m_drawer->HasAlpha();
}

void d2aDrawingPart::TakeHabitatSettings()
{
    // The shown drawing's habitat goes first, then the global one. With neither, all settings stay
    // as they were.
    d2aHabitat* habitat = nullptr;
    if (d2aDrawing* drawing = GetDrawing())
        habitat = drawing->GetHabitat();
    if (!habitat && d2aCanvasGlobals)
        habitat = d2aCanvasGlobals->GetHabitat();
    if (!habitat)
        return;
    // Without the lower bound of 0, a distance of -1 would become 65535 in the unsigned type.
    m_hitMargin = static_cast<std::uint16_t>(std::max(0, habitat->GetSelectionDistance()));
    m_drawStyle = habitat->GetRenderStyle();
    m_selectStroke = habitat->GetSelectStroke();
    m_selectFill = habitat->GetSelectFill();
    m_select2Stroke = habitat->GetSelect2Stroke();
    m_select2Fill = habitat->GetSelect2Fill();
    SetGridSpacing(habitat->GetGridX(), habitat->GetGridY());
}

void d2aDrawingPart::DisconnectDrawing()
{
    // Uses the drawing remembered by ConnectDrawing, not GetDrawing(), because the shown object
    // may have a different root by now.
    d2aDrawing* drawing = m_connectedDrawing.Get();
    m_connectedDrawing = nullptr;
    if (!drawing)
        return;
    drawing->DisconnectEvent(wxEVT_NULL, this);
    if (d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
        processor->DisconnectEvent(wxEVT_NULL, this);
}

void d2aDrawingPart::ConnectDrawing(bool withCommands)
{
    d2aDrawing* drawing = GetDrawing();
    if (!drawing)
        return;
    m_connectedDrawing = drawing;
    drawing->ConnectEvent(d2aEVT_DRAWING_UPDATE, this);
    if (!withCommands)
        return;
    std::size_t count = 0;
    const wxEventType* types = PartCommandEventTypes(count);
    for (std::size_t i = 0; i < count; ++i)
        drawing->ConnectEvent(types[i], this);
    // The busy events come from the command processor rather than the drawing, so it needs
    // connections of its own, and DisconnectDrawing has to drop both.
    if (d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor()) {
        processor->ConnectEvent(d2aEVT_PROCESSOR_BUSY_BEGIN, this);
        processor->ConnectEvent(d2aEVT_PROCESSOR_BUSY_END, this);
    }
}

bool d2aDrawingPart::DoSetShowObject(d2aCanvasObject* object, bool quiet)
{
    // Must run before m_top changes: ClearCorridor walks the tree under the old show object, whose
    // flags would otherwise stay set.
    ClearCorridor();
    DisconnectDrawing();
    m_cursors.clear();
    m_top = object;
    // The layer states described the old tree; GetLayerRenderInfo enters layers again as they are
    // asked for.
    m_layerRenderMap.clear();
    if (d2aDrawing* drawing = GetDrawing()) {
        if (d2aCanvasGlobals && drawing->GetHabitat())
            d2aCanvasGlobals->SetHabitat(drawing->GetHabitat());
        TakeHabitatSettings();
        // The part becomes the active one only for a drawing with a command processor, and not on
        // a quiet change. The habitat above is made global in both cases.
        if (!quiet && drawing->GetCanvasCommandProcessor() && d2aCanvasGlobals)
            d2aCanvasGlobals->SetActiveDrawingPart(this, true);
        ConnectDrawing(!quiet);
    }
    // Update does nothing without a drawing, so showing null requests no redraw, but the signal
    // below is still sent unless quiet.
    Update(d2aUPD_DRAWING | d2aUPD_ALL);
    if (!quiet) {
        d2aComEvent event(this, m_top.Get(), sig_changedShowObject);
        ProcessEvent(event);
        if (m_toolcontroller)
            m_toolcontroller->SetStatusText(wxEmptyString, 0);
    }
    return m_top;
}

bool d2aDrawingPart::SetShowObject(d2aCanvasObject* object)
{
    return DoSetShowObject(object, false);
}

bool d2aDrawingPart::SetShowObjectQuiet(d2aCanvasObject* object)
{
    return DoSetShowObject(object, true);
}

void d2aDrawingPart::PushShowObject(d2aCanvasObject* object)
{
    m_showObjectStack.emplace_back(m_top);
    SetShowObject(object);
}

d2aCanvasObject* d2aDrawingPart::PopShowObject()
{
    if (m_showObjectStack.empty())
        return nullptr;
    // The counted copy keeps the object alive while its stack entry goes. A null pushed earlier
    // comes back as null, just like an empty stack; GetShowObjectStackSize tells the two apart.
    d2aSmrtPtr<d2aCanvasObject> top = m_showObjectStack.back();
    SetShowObject(top.Get());
    m_showObjectStack.pop_back();
    return top.Get();
}

d2aDrawing* d2aDrawingPart::GetDrawing() const
{
    return m_top ? m_top->GetRoot() : nullptr;
}

void d2aDrawingPart::Thaw(bool refresh)
{
    wxASSERT_MSG(m_freezeCount > 0, "Thaw() without matching Freeze()");
    if (m_freezeCount <= 0)
        return;
    // The wish is remembered across nested freezes: after two Freeze() calls, Thaw(true) followed
    // by Thaw(false) still refreshes, once, when the count reaches 0.
    if (refresh)
        m_refreshOnThaw = true;
    if (--m_freezeCount == 0 && m_refreshOnThaw) {
        // Reset before Update, so that a freeze and thaw made while the event is handled starts
        // with a clear mark.
        m_refreshOnThaw = false;
        Update(d2aUPD_ALL);
    }
}

void d2aDrawingPart::Update(unsigned flags)
{
    d2aDrawing* drawing = GetDrawing();
    if (!drawing)
        return;
    d2aDrawingEvent event(static_cast<std::int32_t>(flags), drawing);
    // Wraps from INT_MAX to 1, which avoids signed overflow and keeps 0 for a part that has sent
    // no update.
    m_updateNumber = m_updateNumber == INT_MAX ? 1 : m_updateNumber + 1;
    ProcessEvent(event);
}

double d2aDrawingPart::GetHitMarginWorld() const
{
    // The horizontal scale alone is used: a margin of 2 pixels at 4 pixels per world unit gives
    // 0.5. A scale of 0 cannot be divided by, so the pixel value is returned.
    const double scale = m_drawer ? m_drawer->GetWorldToDevice().GetValue(0, 0) : 1.0;
    return scale ? m_hitMargin / scale : m_hitMargin;
}

d2aLayerViewInfo& d2aDrawingPart::GetLayerRenderInfo(std::uint16_t layer)
{
    // A known layer keeps its switches and counts. Merely asking about an unknown one, through
    // IsLayerDrawn for example, adds an entry. The reference holds until the map is cleared by
    // SetAvailable or a new show object.
    auto [it, added] = m_layerRenderMap.try_emplace(layer);
    if (added)
        it->second.available = true;
    return it->second;
}

void d2aDrawingPart::SetAvailable()
{
    m_layerRenderMap.clear();
    GetLayerRenderInfo(0);
    if (m_top) {
        d2aWalker_SetAvailable walker(this);
        walker.Start(m_top.Get());
    }
}

void d2aDrawingPart::SetDrawStyle(std::uint32_t flags)
{
    // One earlier style is remembered, so a second call overwrites the first one's. Unlike the
    // setters below, this sends no update; the caller has to request the redraw.
    m_previousDrawStyle = m_drawStyle;
    m_drawStyle = flags;
}

void d2aDrawingPart::SetReverseLayerOrder(bool reverse)
{
    m_reverseLayerOrder = reverse;
    Update(d2aUPD_ALL);
}

void d2aDrawingPart::SetBackgroundFill(const d2aFill& fill)
{
    m_backgroundFill = fill;
    Update(d2aUPD_ALL);
}

void d2aDrawingPart::SetGridStroke(const d2aStroke& stroke)
{
    m_gridStroke = stroke;
    Update(d2aUPD_ALL);
}

void d2aDrawingPart::SetCrossHair(bool on)
{
    m_crosshair = on;
    Update(d2aUPD_ALL);
}

void d2aDrawingPart::SetCorridorCapture(d2aCanvasObject* start, d2aCanvasObject* captured)
{
    // The old ends lose their flags before the new ones get theirs, so an object in both pairs
    // ends up flagged. Objects between the ends are left to SetCorridor and SetCorridorPath.
    for (d2aCanvasObject* old : {m_corridorStart.Get(), m_captured.Get()})
        if (old)
            old->SetIsOnCorridorPath(false);
    m_corridorStart = start;
    m_captured = captured;
    for (d2aCanvasObject* object : {start, captured})
        if (object)
            object->SetIsOnCorridorPath(true);
}

void d2aDrawingPart::SetCorridor(const std::vector<d2aCanvasObject*>& path)
{
    // Flags of the previous path would otherwise mix with the new ones. The path runs from start
    // to captured object and must hold no null; with a single entry, both ends are the same
    // object.
    ClearCorridor();
    for (d2aCanvasObject* object : path)
        object->SetIsOnCorridorPath(true);
    if (!path.empty())
        SetCorridorCapture(path.front(), path.back());
}

bool d2aDrawingPart::SetCorridorPath(d2aCanvasObject* object)
{
    if (!m_top || !object)
        return false;
    // The previous corridor is gone even when the search below fails. The search covers what lies
    // under the show object, so passing the show object itself gives false.
    ClearCorridor();
    if (!PartMarkPathTo(m_top.Get(), object))
        return false;
    // The start is the direct child of the show object through which the path runs; when the
    // wanted object is itself a direct child, it is both start and captured object.
    d2aCanvasObject* start = nullptr;
    for (const d2aCanvasObjectPtr& child : *m_top->GetChildObjectList())
        if (child && child->GetIsOnCorridorPath()) {
            start = child.Get();
            break;
        }
    SetCorridorCapture(start, object);
    return true;
}

void d2aDrawingPart::ClearCorridor()
{
    // Without a start object the walk over the whole tree is spared.
    if (!m_corridorStart)
        return;
    // This unflags the two ends, even if they have left the tree; the walk then reaches the
    // objects between them.
    SetCorridorCapture(nullptr, nullptr);
    if (m_top)
        PartClearCorridorFlags(m_top);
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
    // The two marks are handled separately, so an object with both adds two areas: one with id 1
    // for the selection and one for the object itself.
    if (object->GetPendingSelect())
        AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, 1);
    if (!object->GetPending())
        return;
    // Both marks live in the object's own property list: asking the list
    // directly spares a registry search and a copy of the property for every
    // pending object of a redraw.
    const bool toolOrEdit = object->FindLocalProperty(d2aCanvasObject::PropIdToolObject) ||
                            object->FindLocalProperty(d2aCanvasObject::PropIdToolDecoration) ||
                            object->GetEditingRender();
    AddPendingUpdateArea(rect.x, rect.y, rect.width, rect.height, toolOrEdit ? 1 : 0);
}

void d2aDrawingPart::AddPendingUpdateArea(d2aCanvasObject* object, const d2aBoundingBox& box)
{
    if (!box.GetValid() || !m_drawer)
        return;
    // Only the scale and offset entries are read, so this relies on a mapping without rotation.
    const d2aAffineMatrix& m = m_drawer->GetWorldToDevice();
    const double sx = m.GetValue(0, 0), sy = m.GetValue(1, 1);
    // floor(v + 0.5) rounds to the nearest pixel for negative values too: -3.7 gives -4, where a
    // plain cast would give -3.
    int x = static_cast<int>(std::floor(sx * box.GetMinX() + m.GetValue(2, 0) + 0.5));
    int y = static_cast<int>(std::floor(sy * box.GetMinY() + m.GetValue(2, 1) + 0.5));
    const int width = static_cast<int>(std::floor(sx * box.GetWidth() + 0.5));
    int height = static_cast<int>(std::floor(sy * box.GetHeight() + 0.5));
    // With sy = -2, a box 10 high whose minimum maps to y = 100 has height -20 here and becomes y
    // = 80 with height 20.
    if (height < 0) {
        // The y axis points up: the box's minimum is the rectangle's bottom.
        y += height;
        height = -height;
    }
    // The margin also keeps flat boxes alive: a vertical line has width 0 and would be dropped by
    // the clipping, but arrives there 4 pixels wide.
    AddPendingUpdateArea(object, wxRect(x - 2, y - 2, width + 4, height + 4));
}

void d2aDrawingPart::AddPendingUpdateArea(d2aCanvasObject* object)
{
    if (!object)
        return;
    d2aIterC ic(this);
    AddPendingUpdateArea(object, object->GetAbsoluteArea(ic, 2));
}

void d2aDrawingPart::DeleteAllPendingAreas()
{
    wxASSERT_MSG(!m_recur, "recursive calls in updating not allowed");
    // The former value is put back, rather than false, so this call cannot lift a guard that was
    // set outside it.
    const bool recur = m_recur;
    m_recur = true;
    m_areas.clear();
    m_recur = recur;
}

void d2aDrawingPart::SetDisplayWindow(wxWindow* window)
{
    // Compared before StoreDisplayWindow overwrites m_display. Giving the same window again keeps
    // its drop target; a new window takes ownership of the one made here.
    const bool fresh = window && window != m_display;
    StoreDisplayWindow(window);
    // Canvas objects dragged from here or from another program land here.
    if (fresh)
        window->SetDropTarget(new d2aDnDCanvasObjectDropTarget(this));
}

void d2aDrawingPart::StoreDisplayWindow(wxWindow* window)
{
    m_display = window;
    // A drawer that arrives later gets the window from SetDrawer instead.
    if (m_drawer)
        m_drawer->SetDisplayWindow(window);
}

wxPrintout* d2aDrawingPart::CreatePrintOut(std::int16_t printType, wxPageSetupDialogData* pageSetup)
{
    d2aDrawing* drawing = GetDrawing();
    const wxString title = m_titleFromDrawing && drawing ? drawing->GetDescription() : wxString();
    return new d2aDrawingPrintOut(pageSetup, this, title, wxEmptyString, printType, false, 0, false);
}

void d2aDrawingPart::ShowTopCursor()
{
    // With an empty stack, wxNullCursor puts the window back to its default cursor.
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
    // Replaces the top cursor, so the depth stays the same, except that an empty stack grows to 1.
    // The cursor beneath is not shown in between.
    if (!m_cursors.empty())
        m_cursors.pop_back();
    PushCursor(cursor);
}

bool d2aDrawingPart::SetCanvasToolContr(d2aToolContr* controller)
{
    const bool had = m_toolcontroller;
    if (m_toolcontroller) {
        wxASSERT_MSG(m_toolcontroller->GetDrawingPart() == this,
                     "d2aToolContr has different d2aDrawingPart set for it");
        // Keep the old controller alive while it lets go of its tools.
        d2aSmrtPtr<d2aToolContr> old = m_toolcontroller;
        // Cleared before the detaching, so that a call back into this part meets no controller.
        // Setting the same controller again skips the detaching and keeps its tools.
        m_toolcontroller = nullptr;
        if (old != controller)
            old->DetachDrawingPart();
    }
    if (controller)
        wxASSERT_MSG(controller->GetDrawingPart() == this,
                     "d2aToolContr has different d2aDrawingPart set for it");
    // The controller must already name this part as its drawing part, as checked above. The result
    // tells whether there was a controller before, not whether there is one now.
    m_toolcontroller = controller;
    return had;
}
