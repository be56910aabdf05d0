// The drawing part as the hub of its window's events: the tool controller
// sees them first, the part's own table next, and mouse events end in the
// object tree at the world point under the mouse. Hit tests, the update
// bookkeeping of pending objects and the mapping operations live here too.
#include <derav2a/canvas/d2aDrawingPart.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectFilter.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/canvas/d2aCanvasSim.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/window.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawingPart, d2aObject)
    EVT_MOUSE_EVENTS(d2aDrawingPart::OnMouseEvent)
    EVT_CHAR(d2aDrawingPart::OnChar)
    EVT_COM_EVENT(d2aDrawingPart::OnComEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_PROCESSOR_BUSY_BEGIN, d2aDrawingPart::OnBeginBusy)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_PROCESSOR_BUSY_END, d2aDrawingPart::OnEndBusy)
    EVT_SET_FOCUS(d2aDrawingPart::OnSetFocus)
    EVT_KILL_FOCUS(d2aDrawingPart::OnKillFocus)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The objects strictly between `parent` and `object`, outermost first;
    // false when `object` does not stand below `parent`.
    bool PartPathBelow(d2aCanvasObject * parent, d2aCanvasObject * object,
                       std::vector<d2aCanvasObject*> & path)
    {
        // Searches depth first, with path holding the ancestors of the child being looked at. For
        // parent > A > B > object the path ends as A, B; for a direct child it stays empty. A
        // branch without the object is popped again, so a failed search leaves path as it was.
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
            if (!child)
                continue;
            if (child.Get() == object)
                return true;
            path.push_back(child.Get());
            if (PartPathBelow(child.Get(), object, path))
                return true;
            path.pop_back();
        }
        return false;
    }

    // Pushes the levels of the objects above a corridor start, as a walk from
    // the shown object down to it would: each object's own matrix, or only its
    // translation for a child that follows nothing else of it.
    void PartPushLevelsAbove(d2aIterC & ic, const std::vector<d2aCanvasObject*>& above,
                             d2aCanvasObject* start, std::vector<std::unique_ptr<d2aIterCU>>& levels)
    {
        // Whether an object passes on its whole matrix is decided by the object below it on the
        // path, and for the last one by the corridor start itself.
        for (std::size_t i = 0; i < above.size(); ++i) {
            d2aCanvasObject* object = above[i];
            const d2aCanvasObject* next = i + 1 < above.size() ? above[i + 1] : start;
            levels.push_back(std::make_unique<d2aIterCU>(ic, object));
            if (!next->GetChildOnlyTranslate())
                continue;
            // The matrix just pushed is cancelled by its inverse and replaced by its translation.
            // A parent that scales by 2 and moves by (10, 5) thus hands down only the move by (10,
            // 5).
            d2aAffineMatrix inverse = object->GetTransformMatrix();
            inverse.Invert();
            levels.push_back(std::make_unique<d2aIterCU>(ic, inverse));
            const d2aAffineMatrix& local = object->GetTransformMatrix();
            levels.push_back(
                std::make_unique<d2aIterCU>(ic, d2aAffineMatrix(local.GetValue(2, 0), local.GetValue(2, 1))));
        }
    }

} // namespace

d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* d2aDrawingPart::PropIdDrawStyle = nullptr;
d2aPropertyIdTyped<bool, d2aBoolProperty>* d2aDrawingPart::PropIdGridLines = nullptr;
d2aPropertyIdTyped<bool, d2aBoolProperty>* d2aDrawingPart::PropIdGrid = nullptr;
d2aPropertyIdTyped<bool, d2aBoolProperty>* d2aDrawingPart::PropIdShowOrigin = nullptr;
d2aPropertyIdTyped<bool, d2aBoolProperty>* d2aDrawingPart::PropIdGridAtFront = nullptr;
d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* d2aDrawingPart::PropIdHitMargin = nullptr;
d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* d2aDrawingPart::PropIdGridSize = nullptr;
d2aPropertyIdTyped<std::uint16_t, d2aUint16Property>* d2aDrawingPart::PropIdGridThreshold = nullptr;
d2aPropertyIdTyped<double, d2aDoubleProperty>* d2aDrawingPart::PropIdGridX = nullptr;
d2aPropertyIdTyped<double, d2aDoubleProperty>* d2aDrawingPart::PropIdGridY = nullptr;

namespace
{

d2aPropertyIdTable& DrawingPartIds()
{
    // A local static is built on first use, so the table exists when registration runs during
    // static initialisation, whatever the order of the source files.
    static d2aPropertyIdTable table;
    return table;
}

template <class Id, class... Args> Id* DrawingPartId(Id*& slot, Args&&... args)
{
    // The slot and the table share one id object; nothing here deletes it, so pointers to it can
    // be compared for as long as the program runs.
    slot = new Id(std::forward<Args>(args)...);
    d2aDrawingPart::AddPropertyId(slot);
    return slot;
}

} // namespace

bool d2aDrawingPart::RegisterPropertyIds()
{
    using P = d2aDrawingPart;
    // The draw style is registered with a value, whereas the ids below are tied to the member that
    // stores theirs.
    DrawingPartId(P::PropIdDrawStyle, "drawstyle", 0, std::uint16_t(0));
    DrawingPartId(P::PropIdGridLines, "gridlines", 0, &P::m_gridLines);
    DrawingPartId(P::PropIdGrid, "grid", 0, &P::m_grid);
    DrawingPartId(P::PropIdShowOrigin, "showorigin", 0, &P::m_showOrigin);
    DrawingPartId(P::PropIdGridAtFront, "gridatfront", 0, &P::m_gridAtFront);
    DrawingPartId(P::PropIdHitMargin, "hitmargin", 0, &P::m_hitMargin);
    DrawingPartId(P::PropIdGridSize, "gridsize", 0, &P::m_gridSize);
    DrawingPartId(P::PropIdGridThreshold, "gridthres", 0, &P::m_gridThreshold);
    DrawingPartId(P::PropIdGridX, "gridx", 0, &P::m_gridX);
    DrawingPartId(P::PropIdGridY, "gridy", 0, &P::m_gridY);
    return true;
}

// Registration runs as this constant is initialised. The id pointers above have constant
// initialisers, which take effect earlier, so they cannot reset a slot that has been filled.
const bool d2aDrawingPart::sm_propertyIdsRegistered = d2aDrawingPart::RegisterPropertyIds();

bool d2aDrawingPart::AddPropertyId(d2aPropertyId* id)
{
    return DrawingPartIds().Add(id);
}

const d2aPropertyId* d2aDrawingPart::GetPropertyIdByName(const wxString& name) const
{
    // The part's own ids are looked up first, so a name that the base class also knows resolves to
    // the part's property.
    if (const d2aPropertyId* id = DrawingPartIds().Find(name))
        return id;
    return d2aObject::GetPropertyIdByName(name);
}

bool d2aDrawingPart::HasPropertyId(const d2aPropertyId* id) const
{
    return DrawingPartIds().Has(id) || d2aObject::HasPropertyId(id);
}

void d2aDrawingPart::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id,
                                       std::uint32_t mask)
{
    DrawingPartIds().Collect(this, list, id, mask);
    d2aObject::CollectProperties(list, id, mask);
}

d2aNamedProperty* d2aDrawingPart::FindPropertyByName(const wxString& name)
{
    if (const d2aPropertyId* id = DrawingPartIds().Find(name))
        return FindProperty(id, 0).Get();
    return d2aObject::FindPropertyByName(name);
}

void d2aDrawingPart::OnPropertyChanged(const d2aPropertyId* id)
{
    d2aObject::OnPropertyChanged(id);
    // Only a property from the part's own table forces a full redraw; a base class property has
    // been dealt with by the call above.
    if (DrawingPartIds().Has(id))
        Update(d2aUPD_ALL | d2aUPD_BLIT);
}

// ----------------------------------------------------------- event routing

bool d2aDrawingPart::ProcessEvent(wxEvent& event)
{
    // ProcessPaint relies on this test: it switches the handler off while the window paints, so an
    // event sent back here ends at once.
    if (!GetEvtHandlerEnabled())
        return false;
    // A handler may drop the last other reference to the part.
    d2aSmrtPtr<d2aDrawingPart> keep(GetRefCount() != 0 ? this : nullptr);
    const wxEventType type = event.GetEventType();
    // Also what the window sends to the part while it paints itself.
    const bool paint = type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND || type == wxEVT_NC_PAINT;
    // The scope gets the tool controller for the three paint events and null otherwise, and it
    // lasts until this method returns, whichever path is taken.
    const d2aToolContr::PaintScope painting(paint ? m_toolcontroller.Get() : nullptr);
    // Idle time goes to the drawing, then the part's own table, then the tools, none of them able
    // to keep it from the next. With a tool controller, the answer returned is the one the tools
    // gave.
    if (type == wxEVT_IDLE) {
        if (d2aDrawing* drawing = GetDrawing())
            drawing->ProcessEvent(event);
        event.Skip();
        bool handled = d2aObject::ProcessEvent(event);
        if (m_toolcontroller) {
            event.Skip();
            handled = m_toolcontroller->ProcessEvent(event);
            // What the tools changed at idle time is drawn now, not at the
            // next mouse move.
            AfterToolIdle();
        }
        return handled;
    }
    if (!m_toolcontroller)
        return d2aObject::ProcessEvent(event);
    if (type == wxEVT_PAINT)
        return ProcessPaint(event);
    // The tools' answer is ignored for these events: the part has to see them even when a tool has
    // handled them, as OnComEvent keeps the layer state current.
    if (type == d2aEVT_COM_EVENT) {
        m_toolcontroller->ProcessEvent(event);
        event.Skip();
        return d2aObject::ProcessEvent(event);
    }
    bool handled = m_toolcontroller->ProcessEvent(event);
    // With m_passOn set, the part's table sees an event that a tool has already handled. The flag
    // is cleared before the event goes on, so it counts for one event only.
    if (!handled || m_passOn) {
        m_passOn = false;
        event.Skip();
        // The call stands left of the "or" so that it is made even when handled is already true.
        handled = d2aObject::ProcessEvent(event) || handled;
    }
    return handled;
}

bool d2aDrawingPart::ProcessPaint(wxEvent& event)
{
    if (m_display) {
        // The window paints itself from the buffer; it must not send the
        // event back here.
        SetEvtHandlerEnabled(false);
        // The level is put back to 0, not to its former value, so the event does not climb to
        // parent windows later either.
        event.StopPropagation();
        m_display->GetEventHandler()->ProcessEvent(event);
        event.ResumePropagation(0);
        // Plain true restores the former state, because ProcessEvent gets this far only with the
        // handler enabled.
        SetEvtHandlerEnabled(true);
    }
    // The order is the reverse of other events: the window paints first, then the part's table
    // runs, and the tools come last if the event is unhandled or m_passOn is set.
    bool handled = d2aObject::ProcessEvent(event);
    if (!handled || m_passOn) {
        event.Skip();
        handled = m_toolcontroller->ProcessEvent(event) || handled;
        m_passOn = false;
    }
    return handled;
}

void d2aDrawingPart::OnMouseEvent(wxMouseEvent& event)
{
    m_lastMouseX = event.GetX();
    m_lastMouseY = event.GetY();
    DrawCrossHair(m_lastMouseX, m_lastMouseY);
    if (GetDrawing() && m_mouseEvents && m_drawer) {
        const d2aAffineMatrix& m = m_drawer->GetWorldToDevice();
        // Undoes the scale and shift of the mapping: with a scale of 2 and a shift of 10, pixel 30
        // is world 10. The matrix is taken to hold no rotation.
        const double x = (m_lastMouseX - m.GetValue(2, 0)) / m.GetValue(0, 0);
        const double y = (m_lastMouseY - m.GetValue(2, 1)) / m.GetValue(1, 1);
        bool processed = false;
        // An event the objects consumed stops here; otherwise it is skipped, so that other
        // handlers still get it.
        if (ProcessCanvasObjectEvent(event, processed, x, y, m_hitMargin))
            return;
    }
    event.Skip();
}

bool d2aDrawingPart::ProcessCanvasObjectEvent(wxEvent& event, bool& processed, double x, double y, int margin)
{
    processed = false;
    if (!m_top)
        return false;
    d2aIterC ic(this);
    ic.SetHitMarginDevice(margin);
    // All layers at once, as the hit tests do: children on their parent's
    // layer are then walked in one go, not layer by layer.
    ic.SetLayer(d2aIterC::AllLayers);
    ic.SetPerLayerMode(false);
    d2aHitEvent hit(x, y, false, 0, &event);
    bool result = false;
    if (m_corridorStart && m_corridorStart != m_top) {
        // A start deeper than the shown object's children (an edit copy in a
        // group) lives in the coordinates of the objects above it: without
        // their matrices a shape in a moved group would take the mouse at
        // its unmoved place, away from where it and its handles are drawn.
        std::vector<d2aCanvasObject*> above;
        std::vector<std::unique_ptr<d2aIterCU>> levels;
        // If the start does not stand below the shown object, no levels are pushed and the point
        // is used as it is. The levels live in the vector, which must outlast the call into the
        // start object.
        if (PartPathBelow(m_top.Get(), m_corridorStart.Get(), above))
            PartPushLevelsAbove(ic, above, m_corridorStart.Get(), levels);
        result = m_corridorStart->ProcessCanvasObjectEvent(ic, hit);
    } else {
        // The shown object applies its own matrix during the walk; the inverse pushed first
        // cancels it, so x and y count in that object's own coordinates.
        d2aAffineMatrix inverse = m_top->GetTransformMatrix();
        inverse.Invert();
        d2aIterCU level(ic, inverse);
        result = m_top->ProcessCanvasObjectEvent(ic, hit);
    }
    // Two answers go back: the return value says whether the walk consumed the event, while
    // processed passes on what was noted in the hit event.
    processed = hit.processed;
    return result;
}

void d2aDrawingPart::OnChar(wxKeyEvent& event)
{
    if (m_captured) {
        // A captured object keeps the keyboard: typing goes to the text
        // being edited.
        d2aSmrtPtr<d2aCanvasObject> captured = m_captured;
        // The key stops here whether or not the object used it, since the event is not skipped.
        // The local reference keeps the object alive if handling the key ends the capture.
        if (captured->ProcessEvent(event))
            return;
        return;
    }
    event.Skip();
}

void d2aDrawingPart::OnComEvent(d2aComEvent& event)
{
    const d2aSignal signal = event.GetId();
    d2aDrawing* drawing = GetDrawing();
    const d2aNamedProperty* property = event.GetProperty();
    if (signal == sig_layersChanged) {
        // The change is only noted; this branch redraws nothing by itself.
        m_layersChanged = true;
    } else if (signal == d2aSIG_LAYERS_CHANGED && drawing && event.GetEventObject() == drawing) {
        Update(d2aUPD_ALL);
    } else if (signal == d2aLayers::LayersChanged && drawing && event.GetEventObject() == drawing) {
        // The property carries the number of the changed layer, and without one the change counts
        // for all layers. A single layer has just its own render entry marked.
        const std::uint16_t layer = property ? property->GetUint16() : d2aIterC::AllLayers;
        if (layer == d2aIterC::AllLayers)
            m_layersChanged = true;
        else
            GetLayerRenderInfo(layer).renderMark = true;
    } else if (signal == d2aLayers::AvailableChanged && drawing &&
               event.GetEventObject() == drawing->GetLayerSetup()) {
        Update(d2aUPD_ALL);
    } else {
        event.Skip();
    }
}

void d2aDrawingPart::OnBeginBusy(d2aCommandProcessorEvent&)
{
    // Pushes exactly one cursor on either path, which OnEndBusy takes off again; begin and end
    // events therefore have to come in pairs.
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        PushCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_WAIT));
    else
        PushCursor(wxCursor(wxCURSOR_WAIT));
}

void d2aDrawingPart::OnEndBusy(d2aCommandProcessorEvent&)
{
    PopCursor();
}

void d2aDrawingPart::OnSetFocus(wxFocusEvent& event)
{
    // A passive part never makes itself the active one. The event is skipped in any case, so the
    // window's own focus handling still runs.
    if (!m_passive && GetDrawing() && d2aCanvasGlobals)
        d2aCanvasGlobals->SetActiveDrawingPart(this);
    event.Skip();
}

// ---------------------------------------------------------------- hit tests

d2aCanvasObject* d2aDrawingPart::IsHitWorld(double x, double y, std::uint16_t layer, int hitOptions)
{
    // Limits the hit to objects that are visible and selectable; the smart pointer keeps the
    // filter alive until the test is done.
    d2aSmrtPtr<d2aCanvasObjectFilter> filter =
        new d2aCanvasObjectFilterLayerMask(layer, d2aCanvasOFlags::Visible | d2aCanvasOFlags::Selectable);
    d2aHitEvent hit(x, y, false, static_cast<std::uint32_t>(hitOptions));
    return HitTest(hit, layer, filter.Get());
}

d2aCanvasObject* d2aDrawingPart::IsHitWorld(d2aHitEvent& hitEvent, std::uint16_t layer)
{
    // No filter is set here, so the choice of objects rests with the hit event and the layer.
    return HitTest(hitEvent, layer, nullptr);
}

d2aCanvasObject* d2aDrawingPart::IsHitWorldMasked(d2aHitEvent& hitEvent, std::uint64_t mask,
                                                  std::uint16_t layer)
{
    d2aSmrtPtr<d2aCanvasObjectFilter> filter = new d2aCanvasObjectFilterLayerMask(layer, mask);
    return HitTest(hitEvent, layer, filter.Get());
}

d2aCanvasObject* d2aDrawingPart::HitTest(d2aHitEvent& hitEvent, std::uint16_t layer,
                                         d2aCanvasObjectFilter* filter)
{
    if (!m_top)
        return nullptr;
    // Pending changes are worked in first, so that the test meets the objects where they now are.
    Update(d2aUPD_PENDING);
    d2aIterC ic(this);
    ic.SetLayer(layer);
    // A single layer is walked by itself; for all layers the tree is walked in one go.
    ic.SetPerLayerMode(layer != d2aIterC::AllLayers);
    ic.SetObjectFilter(filter);
    // The point lies in the show object's own coordinates, where the part
    // draws its content and sends the mouse events.
    hitEvent.relative = true;
    return m_top->IsHitWorld(ic, hitEvent);
}

// ---------------------------------------------------------- pending objects

bool d2aDrawingPart::AddObjectPendingUpdates(unsigned flags)
{
    d2aDrawing* drawing = GetDrawing();
    wxASSERT_MSG(drawing, "invalid d2aCanvasDocument in d2aDrawingPart");
    // False tells the caller that no walk took place, be it for lack of a drawing or of pending
    // updates.
    if (!drawing || !drawing->GetUpdatesPending())
        return false;
    d2aIterC ic(this);
    ic.SetUpdateHint(static_cast<std::int32_t>(flags));
    // Cancels the shown object's own matrix, as in the mouse and hit walks, so areas are found in
    // the coordinates the content is drawn in.
    d2aAffineMatrix inverse = m_top->GetTransformMatrix();
    inverse.Invert();
    d2aIterCU level(ic, inverse);
    // Marks only add to the tiles: a buffer marked whole at the start stays
    // so for the whole walk.
    m_wholeBufferWalk = WholeBufferPending();
    // The remembered layer entry is dropped before and after the walk, because its pointers lead
    // into tables that may change in between. CountPendingObject stores an entry only while
    // m_pendingWalk is true.
    m_pendingLayer = {};
    m_pendingWalk = true;
    m_top->AddPending(ic);
    m_pendingWalk = false;
    m_pendingLayer = {};
    m_wholeBufferWalk = false;
    return true;
}

int& d2aDrawingPart::CountPendingObject(std::uint16_t layer, d2aLayers* layers)
{
    // Neighbouring objects mostly share a layer, so the entry of the last one is reused until the
    // layer or the layer setup differs, which saves both lookups.
    PendingLayerCount counts = m_pendingLayer;
    if (!counts.view || counts.layer != layer || counts.layers != layers) {
        // A layer used but missing from the setup is added, so that it is
        // counted and shown like the others.
        counts = {layer, layers, &GetLayerRenderInfo(layer), layers ? layers->GetLayerInfo(layer) : nullptr};
        // Kept for the walk alone: after it the tables may lose entries.
        if (m_pendingWalk)
            m_pendingLayer = counts;
    }
    // Two counts are kept: one in the drawing's layer setup, if there is an entry, and one for
    // this view. The reference returned is to the view's count, already raised.
    if (counts.info)
        counts.info->AddToObjectCount(1);
    return ++counts.view->objectCount;
}

void d2aDrawingPart::RedrawPendingAreas(bool noBlit)
{
    // Areas are collected even when the part is frozen or already redrawing, so they wait in the
    // list for a later call.
    CollectPendingAreas();
    if (IsFrozen() || m_recur)
        return;
    // Guards against a redraw that leads back here while the list is being walked.
    m_recur = true;
    // An area inside another one of this redraw gets the same pixels from
    // that one's redraw: the selection and the objects often mark the same
    // region, and a wire across the view marks all of it.
    for (auto it = m_areas.begin(); it != m_areas.end(); ++it)
        if (!it->updated && CoveredByAnotherNew(it))
            it->covered = true;
    for (auto it = m_areas.begin(); it != m_areas.end();) {
        // Left over from an earlier redraw that kept its areas; those pixels are already in the
        // buffer.
        if (it->updated) {
            ++it;
            continue;
        }
        // The area grows by 2 pixels on each side, so 20 by 20 at (10, 10) is redrawn as 24 by 24
        // at (8, 8).
        if (!it->covered)
            UpdateArea(it->x - 2, it->y - 2, it->width + 4, it->height + 4, it->id);
        it->covered = false;
        it->updated = true;
        // With noBlit the entry goes at once. Otherwise it stays, marked as updated, and the next
        // call passes over it. Erasing returns the following iterator, so the loop must not
        // advance by itself.
        it = noBlit ? m_areas.erase(it) : std::next(it);
    }
    m_recur = false;
}

bool d2aDrawingPart::CoveredByAnotherNew(d2aUpdateList::const_iterator area) const
{
    for (auto other = m_areas.begin(); other != m_areas.end(); ++other) {
        // Areas already found to be covered do not count as cover. Of two equal areas the first is
        // dropped in favour of the second, and the second then finds no cover and is drawn;
        // without this test both would be dropped.
        if (other == area || other->updated || other->covered)
            continue;
        const bool inside = other->x <= area->x && other->y <= area->y &&
                            other->x + other->width >= area->x + area->width &&
                            other->y + other->height >= area->y + area->height;
        if (inside)
            return true;
    }
    return false;
}

void d2aDrawingPart::ShiftBufferAndUpdate(int, bool, bool) {}

// ------------------------------------------------------------------ mapping

wxPoint d2aDrawingPart::WorldToDevice(double x, double y) const
{
    const d2aAffineMatrix& m = m_drawer->GetWorldToDevice();
    // Adding 0.5 before floor rounds to the nearest pixel for negative values too: -2.7 becomes
    // -3, where a bare cast would give -2. A drawer must be set, as it is used without a test.
    const wxPoint device(static_cast<int>(std::floor(m.GetValue(0, 0) * x + m.GetValue(2, 0) + 0.5)),
                         static_cast<int>(std::floor(m.GetValue(1, 1) * y + m.GetValue(2, 1) + 0.5)));
    // The scrolled window shows the buffer moved by its scroll position.
    if (auto* sim = wxDynamicCast(m_display, d2aCanvasSim))
        return sim->CalcScrolledPosition(device);
    return device;
}

wxPoint2DDouble d2aDrawingPart::DeviceToWorld(double x, double y) const
{
    // The scroll offset comes off before the mapping is undone, the reverse of the order in
    // WorldToDevice. On this path a fractional position is first rounded to a whole pixel.
    if (auto* sim = wxDynamicCast(m_display, d2aCanvasSim)) {
        const wxPoint unscrolled =
            sim->CalcUnscrolledPosition(wxPoint(int(std::lround(x)), int(std::lround(y))));
        x = unscrolled.x;
        y = unscrolled.y;
    }
    const d2aAffineMatrix& m = m_drawer->GetWorldToDevice();
    return wxPoint2DDouble((x - m.GetValue(2, 0)) / m.GetValue(0, 0),
                           (y - m.GetValue(2, 1)) / m.GetValue(1, 1));
}

void d2aDrawingPart::SetMappingShowAll()
{
    d2aDrawing* drawing = GetDrawing();
    if (!drawing || !m_drawer)
        return;
    d2aAffineMatrix inverse = m_top->GetTransformMatrix();
    inverse.Invert();
    // A copy of the box is mapped, so the box held by the object stays unchanged.
    d2aBoundingBox box = m_top->GetBbox();
    box.MapBbox(inverse);
    // The border is a length in pixels, turned into world units with the scale in force before the
    // new mapping: 10 pixels at scale 2 add 5 units. A scale of 0 skips the step, avoiding the
    // division.
    const double sx = m_drawer->GetWorldToDevice().GetValue(0, 0);
    if (sx)
        box.Enlarge(m_border / sx);
    // An empty drawing, or one that is flat in one direction, would give no usable scale, so the
    // drawing's initial size is shown instead.
    if (!box.GetValid() || box.GetWidth() == 0 || box.GetHeight() == 0)
        box = d2aBoundingBox(0, 0, drawing->GetInitialSizeX(), drawing->GetInitialSizeY());
    m_drawer->SetMappingWidthHeight(box);
}

void d2aDrawingPart::SetMappingShowSelected(double minWidth, double minHeight)
{
    if (!m_top || !m_drawer)
        return;
    d2aBoundingBox box;
    for (const d2aCanvasObjectPtr& child : *m_top->GetChildObjectList())
        if (child && child->GetSelected())
            box.Expand(child->GetBbox());
    // With nothing selected the present view stays as it is.
    if (!box.GetValid())
        return;
    const double sx = m_drawer->GetWorldToDevice().GetValue(0, 0);
    if (sx)
        box.Enlarge(m_border / sx);
    // A selection smaller than the minimum is widened equally on both sides: a width of 60 with a
    // minimum of 100 grows by 20 left and right. A larger one is left alone, since the growth
    // never falls below 0.
    const double growX = std::max(0.0, minWidth - box.GetWidth()) / 2;
    const double growY = std::max(0.0, minHeight - box.GetHeight()) / 2;
    box = d2aBoundingBox(box.GetMinX() - growX, box.GetMinY() - growY, box.GetMaxX() + growX,
                         box.GetMaxY() + growY);
    m_drawer->SetMappingWidthHeight(box);
}

void d2aDrawingPart::SetMappingUpp(double x, double y, double uppX, double uppY, double centreX,
                                   double centreY)
{
    if (!m_drawer)
        return;
    // A centre of -1 means that none was given, and the middle of the view is used: x = 0, 800
    // pixels and 0.5 units per pixel give 200.
    if (centreX == -1)
        centreX = x + m_width / 2.0 * uppX;
    if (centreY == -1)
        centreY = y + m_height / 2.0 * uppY;
    if (m_minUpp != 0 && (uppX < m_minUpp || uppY < m_minUpp)) {
        // At the limit already: a further zoom-in changes nothing.
        if (m_drawer->GetUppX() == m_minUpp || m_drawer->GetUppY() == m_minUpp)
            return;
        // Moves the corner so that the centre stays on the same pixel at the limited scale. With x
        // = 0, centre 100, uppX 0.5 and a limit of 1, x becomes -100: the centre was at pixel 100
        // / 0.5 = 200 and is now at 200 / 1. This needs the requested uppX, so it has to come
        // before the limit is assigned.
        if (uppX < m_minUpp)
            x -= (centreX - x) / uppX * (m_minUpp - uppX);
        if (uppY < m_minUpp)
            y -= (centreY - y) / uppY * (m_minUpp - uppY);
        uppX = uppY = m_minUpp;
    }
    m_drawer->SetMappingUpp(x, y, uppX, uppY);
}

void d2aDrawingPart::SetMappingWidthHeight(double x, double y, double width, double height)
{
    const double ux = m_width ? width / m_width : 0;
    const double uy = m_height ? height / m_height : 0;
    // The larger ratio makes the whole area fit: 400 units over 800 pixels give 0.5, 600 over 600
    // give 1, so 1 is used for both axes. A zero size of the area or the view falls back to 1.
    const double upp = (ux == 0 || uy == 0) ? 1 : std::max(ux, uy);
    SetMappingUpp(x, y, upp, upp);
}

d2aCanvas* d2aDrawingPart::GetCanvas() const
{
    if (!m_display)
        return nullptr;
    // A display of another class trips the assertion in debug builds and yields null otherwise, so
    // callers have to expect null.
    auto* canvas = wxDynamicCast(m_display, d2aCanvas);
    wxASSERT_MSG(canvas, "wxStaticCast() used incorrectly");
    return canvas;
}

void d2aDrawingPart::ShowAllInCanvas()
{
    // Unlike GetCanvas, a display of another class is quietly passed over here.
    if (auto* canvas = m_display ? wxDynamicCast(m_display, d2aCanvas) : nullptr)
        canvas->SetMappingShowAll(true);
}

d2aBoundingBox d2aDrawingPart::GetShowObjectBox(double emptyExtent)
{
    if (!m_top)
        return d2aBoundingBox();
    // The drawing is brought up to date first, as the box is read straight afterwards.
    Update(d2aUPD_DRAWING);
    d2aAffineMatrix inverse = m_top->GetTransformMatrix();
    inverse.Invert();
    d2aBoundingBox box = m_top->GetBbox();
    box.MapBbox(inverse);
    // Each side is replaced separately: a box of width 0 and height 30 with emptyExtent 100
    // becomes 100 by 30 from its own corner. An invalid box becomes a square of emptyExtent at the
    // origin.
    const double minX = box.GetValid() ? box.GetMinX() : 0, minY = box.GetValid() ? box.GetMinY() : 0;
    const double width = box.GetValid() && box.GetWidth() != 0 ? box.GetWidth() : emptyExtent;
    const double height = box.GetValid() && box.GetHeight() != 0 ? box.GetHeight() : emptyExtent;
    return d2aBoundingBox(minX, minY, minX + width, minY + height);
}

void d2aDrawingPart::UpdateForPaint()
{
    // The handler may be off at this point, as ProcessPaint disables it while the window paints.
    // It is on for the update alone and then returns to its former state, so that the window's
    // paint event still cannot come back into the part.
    const bool enabled = GetEvtHandlerEnabled();
    SetEvtHandlerEnabled(true);
    Update(d2aUPD_AREAS);
    SetEvtHandlerEnabled(enabled);
}

void d2aDrawingPart::UpdateViewDependents()
{
    // Without view-dependent objects noted in m_viewDependent, the walk through the tree is
    // spared.
    if (!m_viewDependent || !m_top || !GetDrawing())
        return;
    d2aIterC ic(this);
    m_top->UpdateViewDependentObjects(ic);
}
