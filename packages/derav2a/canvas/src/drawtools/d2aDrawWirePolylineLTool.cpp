/*
 * Draws a wire from a pin, vertex by vertex, until it meets another pin or is ended loose. The
 * wire itself is changed through undoable commands in one command group, while a copy with one or
 * two rubber points at its end follows the mouse. Pins near the pointer are generated during moves
 * and must be put back with ResetPins on every way out. The free end pin of the wire is moved to
 * each candidate point first, because the search for a pin to connect to starts from it. The
 * snapped point is tried before the raw mouse point.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aWireCommands.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/msgdlg.h>
#include <wx/translation.h>

#include <cmath>
#include <cstdlib>

wxIMPLEMENT_CLASS(d2aDrawWirePolylineLTool, d2aDrawPolylineLTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawWirePolylineLTool, d2aDrawPolylineLTool)
    EVT_MOUSE_EVENTS(d2aDrawWirePolylineLTool::OnMouseEvent)
    EVT_KEY_DOWN(d2aDrawWirePolylineLTool::OnKeyDown)
    EVT_CHAR(d2aDrawWirePolylineLTool::OnChar)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aDrawWirePolylineLTool::OnUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aDrawWirePolylineLTool::OnUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_UNDO, d2aDrawPolygonLTool::OnCanRedoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_REDO, d2aDrawPolygonLTool::OnCanRedoEvent)
    EVT_IDLE(d2aDrawWirePolylineLTool::OnIdle)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Within this many pixels of the last vertex the corner follows the
    // direction the mouse goes.
    constexpr double cornerFlipPixels = 25.0;
    // Hover passes this number to the generator while no wire exists; FollowMouse passes the next
    // one while a wire is being drawn.
    constexpr int taskWireBegin = 5;
    constexpr int taskWireEnd = 6;
    const d2aCanvasOFlagsMask visibleMask = d2aCanvasOFlags::Visible;

} // namespace

d2aDrawWirePolylineLTool::d2aDrawWirePolylineLTool(d2aStToolContr* controller)
    : d2aDrawPolylineLTool(controller)
{
    SetBusyCursor(wxCursor(wxCURSOR_ARROW));
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    m_snapSourceFeatures = WireSnapSourceFeatures;
    m_snapFeatureMask = WireSnapFeatureMask;
    if (d2aHabitat* habitat = GetHabitat())
        m_wireMode = habitat->GetWireMode();
    // With no copy to show yet, this sets only the mode flags and builds no rubber band.
    SetMode(m_wireMode);
}

d2aDrawWirePolylineLTool::~d2aDrawWirePolylineLTool() = default;

wxString d2aDrawWirePolylineLTool::GetCommandGroupName() const
{
    return _("Draw wire");
}

void d2aDrawWirePolylineLTool::AdjustRenderOptions()
{
    m_showTarget = true;
    m_renderToolObjects = false;
    m_renderToolObjectsStyled = true;
    m_renderToolBoxes = false;
}

d2aWirePolylineL* d2aDrawWirePolylineLTool::GetWire() const
{
    return wxDynamicCast(m_original.Get(), d2aWirePolylineL);
}

d2aCanvasObject* d2aDrawWirePolylineLTool::Root() const
{
    // Pin searches and pin states cover the object the part currently shows. Without a part there
    // is no root, and the callers that look for pins then find none.
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->GetShowObject() : nullptr;
}

d2aConnectionGenerator* d2aDrawWirePolylineLTool::Generator() const
{
    d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetConnectionGenerator() : nullptr;
}

d2aPin* d2aDrawWirePolylineLTool::FreeEndPin() const
{
    d2aWirePolylineL* wire = GetWire();
    // A wire made in reverse has its fixed start at the pin named "end", so the pin that follows
    // the mouse is "begin".
    return wire ? wire->HasPinNamed(m_reverse ? "begin" : "end") : nullptr;
}

void d2aDrawWirePolylineLTool::MoveFreeEndTo(double x, double y)
{
    if (d2aPin* pin = FreeEndPin()) {
        pin->SetPosXY(x, y, false);
        pin->SetPending(true);
    }
}

void d2aDrawWirePolylineLTool::ResetPins()
{
    // Counterpart of the SetPinsToBeginState calls in Hover and FollowMouse. Ending, aborting and
    // deactivating all come through here.
    d2aConnectionGenerator* generator = Generator();
    if (d2aCanvasObject* root = Root(); root && generator)
        generator->SetPinsToEndState(root, visibleMask);
}

void d2aDrawWirePolylineLTool::Inform(const wxString& message)
{
    wxMessageBox(message, _("Connect"), wxOK | wxICON_INFORMATION, GetDisplayWindow());
}

void d2aDrawWirePolylineLTool::RestrictWithToolSettings(double& x, double& y)
{
    d2aRestrictionEngine* engine = GetRestrictionEngine();
    if (!engine)
        return;
    // The tool's snap sources are put in for this one call and the engine's own are restored after
    // it, so its other uses keep their settings. Each switch needs a SignalChange to take effect.
    const std::uint32_t sources = engine->GetSnapSourceFeatures();
    engine->SetSnapSourceFeatures(m_snapSourceFeatures);
    engine->SignalChange();
    engine->RestrictPoint(x, y, m_snapFeatureMask, true);
    engine->SetSnapSourceFeatures(sources);
    engine->SignalChange();
}

double d2aDrawWirePolylineLTool::HandleWidth() const
{
    d2aHabitat* habitat = GetHabitat();
    // Without a handle the width is 0, and EndOrAbandon then takes a movement of one pixel as
    // enough for a wire.
    return habitat && habitat->GetHandle() ? habitat->GetHandle()->GetWidth() : 0.0;
}

bool d2aDrawWirePolylineLTool::NearLastVertex() const
{
    return !FarFromInPixels(m_mouseX, m_mouseY, m_lastPoint);
}

void d2aDrawWirePolylineLTool::UpdateCorner(double x, double y)
{
    // With the last vertex at (2, 3) and the mouse at (10, 8), going x first puts the corner at
    // (10, 3), and y first puts it at (2, 8). The point is kept up to date in straight mode too,
    // but only Manhattan mode moves a segment to it.
    m_cornerPoint = m_xFirst ? wxPoint2DDouble(x, m_lastPoint.m_y) : wxPoint2DDouble(m_lastPoint.m_x, y);
    if (m_manhattan && m_cornerSegment)
        m_cornerSegment->SetPoint(m_cornerPoint.m_x, m_cornerPoint.m_y);
}

// ---------------------------------------------------------------- pins

d2aPin* d2aDrawWirePolylineLTool::FindStartPin(d2aCanvasObject* root, double x, double y)
{
    d2aConnectionGenerator* generator = Generator();
    // Connect mode 3 finds no pin here or in SearchEndPin, so with it no wire can start.
    if (!generator || !root || m_connectMode == 3)
        return nullptr;
    d2aPin* pin = generator->FindPinAtPoint(root, x, y, d2aPinClass::Any, GetHitMargin(), visibleMask);
    // The class remembered here is what FollowMouse searches for in modes other than 0 and 4. In
    // mode 0 it comes from the generator and not from the pin hit.
    if (pin)
        m_startPinClass = m_connectMode == 0 ? generator->GetStartWireClass() : pin->GetPinClass();
    return pin;
}

d2aPin* d2aDrawWirePolylineLTool::SearchEndPin(d2aPinClass* pinClass)
{
    d2aConnectionGenerator* generator = Generator();
    d2aPin* free = FreeEndPin();
    if (!generator || !free || m_connectMode == 3)
        return nullptr;
    // The class is passed on as given. AddPointOrConnect passes null and then checks with
    // CanConnectTo itself, so that it can tell the user about a pin that does not fit.
    return generator->FindPinToConnectToPin(Root(), free, GetHitMargin(), visibleMask, pinClass);
}

d2aPin* d2aDrawWirePolylineLTool::MakePermanent(d2aPin* pin)
{
    // A temporary pin is replaced by a permanent clone added through an undoable command. The
    // result may therefore be another object than the argument, and callers must go on with what
    // is returned.
    if (!pin || !pin->IsTemporaryPin() || !pin->GetParent())
        return pin;
    d2aSmrtPtr<d2aPin> permanent = wxDynamicCast(pin->Clone(clone_deep), d2aPin);
    if (!permanent)
        return pin;
    // The flag is cleared before the command gets the clone, so the pin enters the drawing as a
    // permanent one.
    permanent->SetTemporaryPin(false);
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new d2aCommand_AddObject(pin->GetParent(), permanent.Get()), true);
    return permanent.Get();
}

void d2aDrawWirePolylineLTool::SplitAt(d2aPin* pin)
{
    d2aCanvasObject* parent = pin ? pin->GetParent() : nullptr;
    // Only a dynamic pin lying on another polyline wire leads to a split; pins of other objects
    // are left as they are.
    if (!m_splitAtPin || !pin->IsDynamicPin() || !parent || !parent->IsConnect() ||
        !wxDynamicCast(parent, d2aWirePolylineL))
        return;
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new d2aCommand_SplitAtPin(Root(), pin, GetHitMargin()), true);
}

// ---------------------------------------------------------------- start

void d2aDrawWirePolylineLTool::StartWire()
{
    // The double click that ended the previous wire is followed by one more release. Without this
    // flag that release would start a new wire at once.
    if (m_skipLeftUp) {
        m_skipLeftUp = false;
        return;
    }
    // Two pixels of movement between press and release still count as a click; three are a drag
    // and start nothing.
    if (std::abs(m_mouseX - m_downDevice.x) >= 3 || std::abs(m_mouseY - m_downDevice.y) >= 3) {
        Inform(_("you can not drag a pin"));
        return;
    }
    double x = m_xWorld;
    double y = m_yWorld;
    RestrictWithToolSettings(x, y);
    m_xWorld = x;
    m_yWorld = y;
    WriteCursorPosition();
    d2aCanvasObject* root = Root();
    d2aSmrtPtr<d2aPin> pin = FindStartPin(root, x, y);
    // Snapping can carry the point away from a pin the user did hit, so the raw mouse point gets a
    // second try.
    if (!pin)
        pin = FindStartPin(root, m_xUnsnapped, m_yUnsnapped);
    if (!pin) {
        Inform(_("A connection must start at a pin or another connection"));
        if (GetOneShot())
            StopTool(false);
        return;
    }
    d2aCanvasObject* pinParent = pin->GetParent();
    if (!pinParent || !pinParent->GetDoConnect())
        return;
    // From here on the permanent pin, the split and the wire belong to one group. The returns
    // above change nothing in the drawing and so need no abandoning.
    OpenCommandGroupNamed(_("create connection"));
    pin = MakePermanent(pin.Get());
    SplitAt(pin.Get());
    // The wire starts exactly at the pin and not at the clicked point, which may be off by up to
    // the hit margin.
    const wxPoint2DDouble at = pin->GetAbsXY();
    x = at.m_x;
    y = at.m_y;
    // The generator of the pin's own class comes first; the habitat's is the fallback.
    d2aConnectionGenerator* generator =
        pin->GetPinClass() ? pin->GetPinClass()->GetConnectionGenerator() : nullptr;
    if (!generator)
        generator = Generator();
    d2aCanvasObject* made =
        generator ? generator->CreateWireBetweenPins(GetParentObject(), pin.Get(), nullptr, true) : nullptr;
    auto* wire = wxDynamicCast(made, d2aWirePolylineL);
    if (!wire) {
        wxFAIL_MSG("a connection object could not be created for the pin clicked");
        // Nothing of the start may stay: the pin made permanent, the split.
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor(); processor && m_commandgroup)
            processor->CommandGroupAbandon(m_commandgroup);
        m_commandgroup = nullptr;
        return;
    }
    // While it is being drawn the wire belongs to the tool and generates no pins. MarkWireEnded
    // turns both settings round again.
    wire->SetToolOwned(true);
    wire->SetGeneratePins(false);
    // FreeEndPin depends on this, so it has to be read from the generator that made the wire
    // before the rubber band is built.
    m_reverse = generator->GetReversed();
    wire->EliminateMatrix();
    SetTarget(wire);
    // If busy mode is refused, the target is cleared and the group abandoned, which takes back the
    // wire, the split and the added pin together.
    if (!EnterBusyMode()) {
        SetTarget(nullptr);
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor(); processor && m_commandgroup)
            processor->CommandGroupAbandon(m_commandgroup);
        m_commandgroup = nullptr;
        return;
    }
    RebuildRubberBand(x, y);
    d2aPin* free = FreeEndPin();
    m_endPinClass = free ? free->GetPinClass() : nullptr;
    TheGeneralGlobal->SendCommandTextF("polylinewire");
    TheGeneralGlobal->SendCommandTextF("addpoint %f %f ", x, y);
    m_lastPoint = wxPoint2DDouble(x, y);
    m_xWorld = x;
    m_yWorld = y;
    RestrictFrom(x, y);
    // EndOrAbandon measures from this screen position whether the mouse has gone far enough for a
    // wire.
    m_startDevice = wxPoint(m_mouseX, m_mouseY);
    m_pending = true;
}

void d2aDrawWirePolylineLTool::RebuildRubberBand(double x, double y)
{
    d2aWirePolylineL* wire = GetWire();
    if (!wire)
        return;
    // The copy is thrown away and made again from the wire, so it has the fixed vertices as they
    // now stand. The rubber points are then added after them.
    CleanupToolObjects();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_ALL | d2aUPD_AREAS | d2aUPD_BLIT);
    CreateToolObjects();
    if (m_canvasobject)
        m_canvasobject->RemovePins(true, false, true);
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolygonL);
    m_points = copy ? copy->GetSegments() : nullptr;
    if (m_points && m_points->empty())
        InsertPoint(new d2aLineSegment(x, y));
    m_cornerSegment = nullptr;
    // Manhattan mode needs two rubber points, the corner and the moving end, and straight mode
    // one. A wire of 3 vertices thus gives a copy of 5 or 4.
    if (m_manhattan) {
        UpdateCorner(x, y);
        m_cornerSegment = new d2aLineSegment(m_cornerPoint.m_x, m_cornerPoint.m_y);
        InsertPoint(m_cornerSegment.Get());
    }
    m_movingSegment = new d2aLineSegment(x, y);
    InsertPoint(m_movingSegment.Get());
    MoveFreeEndTo(x, y);
    wire->SetPending(true);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    m_pending = true;
}

// ---------------------------------------------------------------- drawing

void d2aDrawWirePolylineLTool::FollowMouse()
{
    double x = m_xWorld;
    double y = m_yWorld;
    RestrictWithToolSettings(x, y);
    // The free pin moves before the search below, which looks for partners around that pin.
    MoveFreeEndTo(x, y);
    d2aConnectionGenerator* generator = Generator();
    d2aPin* free = FreeEndPin();
    if (generator && free && Root()) {
        generator->SetPinsToBeginState(Root(), visibleMask);
        generator->GeneratePinsToConnect(GetDrawingPart(), Root(), free->GetPinClass(), taskWireEnd, x, y,
                                         visibleMask);
    }
    // The class is that of the free end in mode 0 as recorded at the start, in mode 4 as it is
    // now, and otherwise that of the start pin. The result only chooses the status text; the click
    // searches again.
    d2aPinClass* searchClass = m_connectMode == 0   ? m_endPinClass
                               : m_connectMode == 4 ? (free ? free->GetPinClass() : nullptr)
                                                    : m_startPinClass;
    SetStatusText(SearchEndPin(searchClass)
                      ? _("Click to end wire at this pin")
                      : _("Click to add vertex or end wire at other pin or at Double Click"),
                  3);
    if (d2aDrawingPart* part = GetDrawingPart(); part && part->GetDrawer2D()) {
        // Close to the last vertex the longer axis decides: a mouse 8 across and 3 up from it
        // makes the corner go x first. Farther out the choice is held, so the corner does not jump
        // while the end is being placed.
        const wxPoint last = part->WorldToDevice(m_lastPoint.m_x, m_lastPoint.m_y);
        if (std::hypot(double(m_mouseX - last.x), double(m_mouseY - last.y)) < cornerFlipPixels)
            m_xFirst = std::fabs(x - m_lastPoint.m_x) >= std::fabs(y - m_lastPoint.m_y);
    }
    UpdateCorner(x, y);
    if (m_movingSegment)
        m_movingSegment->SetPoint(x, y);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    m_xWorld = x;
    m_yWorld = y;
    m_pending = true;
    ShowVertexStatus(x, y);
}

void d2aDrawWirePolylineLTool::Hover()
{
    double x = m_xWorld;
    double y = m_yWorld;
    RestrictForEnd(x, y);
    d2aConnectionGenerator* generator = Generator();
    if (!generator || !Root())
        return;
    // Pins of any class are offered around the raw mouse point, which is also the second point
    // StartWire tries.
    generator->SetPinsToBeginState(Root(), visibleMask);
    generator->GeneratePinsToConnect(GetDrawingPart(), Root(), d2aPinClass::Any, taskWireBegin, m_xUnsnapped,
                                     m_yUnsnapped, visibleMask);
}

// Adds a vertex at the current point, or ends the wire if a pin is found there. The tests come
// first and may leave without any command submitted; after them the points are added, and only a
// found pin leads on to connecting, splitting and finishing. Callers can tell the two outcomes
// apart by GetBusy.
void d2aDrawWirePolylineLTool::AddPointOrConnect()
{
    d2aWirePolylineL* wire = GetWire();
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!wire || !processor)
        return;
    double x = m_xWorld;
    double y = m_yWorld;
    RestrictWithToolSettings(x, y);
    if (m_movingSegment)
        m_movingSegment->SetPoint(x, y);
    m_xWorld = x;
    m_yWorld = y;
    WriteCursorPosition();
    wire->RemovePins(true, true, false);
    MoveFreeEndTo(x, y);
    d2aSmrtPtr<d2aPin> found = SearchEndPin(nullptr);
    if (!found) {
        // The second search runs from the raw mouse point, in case snapping moved the end away
        // from the pin.
        MoveFreeEndTo(m_xUnsnapped, m_yUnsnapped);
        found = SearchEndPin(nullptr);
    }
    // A repeated click on the last vertex adds no tiny segment and makes no connection.
    if (NearLastVertex())
        return;
    d2aPin* free = FreeEndPin();
    if (found && free && found->GetPinClass() && !found->GetPinClass()->CanConnectTo(free->GetPinClass())) {
        Inform(_("You cannot connect to this end pin"));
        return;
    }
    RestrictFrom(x, y);
    if (found) {
        // The last vertex goes exactly onto the pin found, replacing the snapped point.
        const wxPoint2DDouble at = found->GetAbsXY();
        x = at.m_x;
        y = at.m_y;
    }
    MoveFreeEndTo(x, y);
    // A reversed wire grows at the front of its list. Adding the corner at 0 and then the end at 0
    // gives end, corner, start, so the same order of commands works in both directions.
    const int index = m_reverse ? 0 : -1;
    if (m_manhattan) {
        UpdateCorner(x, y);
        processor->Submit(new d2aCommand_AddPoint(wire, m_cornerPoint.m_x, m_cornerPoint.m_y, index, true),
                          true);
        // The old corner and moving segments stay in the copy as fixed vertices. New ones are
        // added at the same point, corner first, to follow the mouse from there.
        m_cornerSegment = new d2aLineSegment(x, y);
        InsertPoint(m_cornerSegment.Get());
    }
    processor->Submit(new d2aCommand_AddPoint(wire, x, y, index, true), true);
    if (m_movingSegment)
        m_movingSegment->SetPoint(x, y);
    m_movingSegment = new d2aLineSegment(x, y);
    InsertPoint(m_movingSegment.Get());
    m_lastPoint = wxPoint2DDouble(x, y);
    m_xWorld = x;
    m_yWorld = y;
    TheGeneralGlobal->SendCommandTextF("addpoint %f %f ", x, y);
    if (!found)
        return;
    // The pin is made permanent before it is connected, so the connection refers to a pin that
    // lasts. The wire it lies on is split after that.
    found = MakePermanent(found.Get());
    if (free)
        processor->Submit(new d2aCommand_ConnectPins(free, found.Get()), true);
    SplitAt(found.Get());
    MarkWireEnded();
    FinishWire();
}

void d2aDrawWirePolylineLTool::MarkWireEnded()
{
    // Takes back the settings made at the start, so the wire generates pins and no longer belongs
    // to the tool. It does not leave busy mode; the caller must go on to finish or abort.
    TheGeneralGlobal->SendCommandTextF("end");
    if (d2aWirePolylineL* wire = GetWire()) {
        wire->SetPending(true);
        wire->SetGeneratePins(true);
        wire->SetToolOwned(false);
    }
    ResetPins();
}

void d2aDrawWirePolylineLTool::FinishWire()
{
    // Redundant points are removed through the command processor before FinishCreation, while the
    // gesture is still open.
    if (d2aWirePolylineL* wire = GetWire())
        wire->RemoveRedundantAxisPoints(GetCanvasCommandProcessor());
    FinishCreation();
}

void d2aDrawWirePolylineLTool::EndOrAbandon()
{
    // The mouse must be farther from the start than the handle width along at least one axis. With
    // a width of 6, a distance of 6 pixels aborts and 7 finishes.
    if (std::abs(m_mouseX - m_startDevice.x) > HandleWidth() ||
        std::abs(m_mouseY - m_startDevice.y) > HandleWidth())
        FinishWire();
    else
        AbortBusyMode();
}

void d2aDrawWirePolylineLTool::EndAtLastVertex()
{
    d2aWirePolylineL* wire = GetWire();
    if (!wire)
        return;
    d2aVertexList* points = wire->GetSegments();
    // The free end goes back to the last fixed vertex, which drops the rubber part. In a reversed
    // wire that vertex is at the front of the list.
    wxPoint2DDouble last = m_lastPoint;
    if (m_reverse && points && !points->empty())
        last = points->front()->GetPoint();
    MoveFreeEndTo(last.m_x, last.m_y);
    WriteCursorPosition();
    MarkWireEnded();
    const std::size_t count = points ? points->size() : 0;
    // A straight click adds one point and a Manhattan click two. A wire that began with one point
    // has 2 or 3 after the first click and is kept; with only its start it is aborted.
    if (count > (m_manhattan ? 2u : 1u))
        FinishWire();
    else
        AbortBusyMode();
}

// ---------------------------------------------------------------- events

void d2aDrawWirePolylineLTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    // The raw point is saved before any restriction overwrites m_xWorld and m_yWorld, since the
    // pin searches need it as their second try.
    m_xUnsnapped = m_xWorld;
    m_yUnsnapped = m_yWorld;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        m_downDevice = wxPoint(m_mouseX, m_mouseY);
        // A new press clears the flag, so it can swallow only a release that has no press of its
        // own.
        m_skipLeftUp = false;
        m_leftPressed = true;
        return;
    }
    // The state is read before the release clears it, so each press allows at most one
    // AddPointOrConnect.
    const bool pressed = m_leftPressed;
    if (type == wxEVT_LEFT_UP)
        m_leftPressed = false;
    if (!GetBusy()) {
        if (type == wxEVT_LEFT_UP) {
            StartWire();
            return;
        }
        if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
            Hover();
            if (d2aDrawingPart* part = GetDrawingPart())
                part->Update(d2aUPD_PENDING);
        }
        event.Skip();
        return;
    }
    if (type == wxEVT_MOTION) {
        FollowMouse();
    } else if (type == wxEVT_LEFT_UP) {
        // The start snaps to the pin: a stray second release of the click
        // that started the wire, away from the pin by less than the hit
        // margin, would otherwise end the wire at its own start pin.
        if (m_skipLeftUp)
            m_skipLeftUp = false;
        else if (pressed)
            AddPointOrConnect();
    } else if (type == wxEVT_LEFT_DCLICK) {
        // The flag is set before the wire ends, because the release that closes the double click
        // arrives afterwards, whether the tool is still busy by then or not.
        m_skipLeftUp = true;
        RestrictForEnd(m_xWorld, m_yWorld);
        WriteCursorPosition();
        MarkWireEnded();
        EndOrAbandon();
    } else if (type == wxEVT_RIGHT_UP) {
        m_skipLeftUp = true;
        RestrictForEnd(m_xWorld, m_yWorld);
        EndAtLastVertex();
    } else if (type != wxEVT_RIGHT_DOWN) {
        event.Skip();
    }
}

void d2aDrawWirePolylineLTool::OnKeyDown(wxKeyEvent& event)
{
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_ESCAPE) {
        AbortBusyMode();
        return;
    }
    if (event.GetKeyCode() != WXK_SPACE) {
        event.Skip();
        return;
    }
    // Ending the wire may stop the tool and release it, yet GetBusy is still called afterwards.
    // The smart pointer keeps the tool alive until this handler returns.
    d2aSmrtPtr<d2aDrawWirePolylineLTool> keep(this);
    AddPointOrConnect();
    // If a pin was found the wire is already finished. Otherwise it ends loose at the current
    // point, as with a double click.
    if (!GetBusy())
        return;
    RestrictForEnd(m_xWorld, m_yWorld);
    WriteCursorPosition();
    MarkWireEnded();
    EndOrAbandon();
}

void d2aDrawWirePolylineLTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (key == WXK_TAB) {
        // Tab goes up by one and from WIREEND_MANHATTAN_Y back to straight, so the mode constants
        // must be consecutive with that one as the highest.
        SetMode(m_wireMode >= WIREEND_MANHATTAN_Y ? WIREEND_STRAIGHT : m_wireMode + 1);
        return;
    }
    double dx = 0;
    double dy = 0;
    if (!ArrowKeyMove(key, dx, dy)) {
        event.Skip();
        return;
    }
    // The arrow step is added without snapping. Corner, moving end and pointer all follow, so that
    // they agree on the new point.
    m_xWorld += dx;
    m_yWorld += dy;
    UpdateCorner(m_xWorld, m_yWorld);
    if (m_movingSegment)
        m_movingSegment->SetPoint(m_xWorld, m_yWorld);
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    WarpPointerTo(m_xWorld, m_yWorld);
    m_pending = true;
}

void d2aDrawWirePolylineLTool::SetMode(int mode)
{
    m_wireMode = mode;
    d2aBaseTool::SetMode(mode);
    m_manhattan = mode == WIREEND_MANHATTAN_X || mode == WIREEND_MANHATTAN_Y;
    // Straight mode also sets x first, but it has no corner segment for this to act on.
    m_xFirst = mode != WIREEND_MANHATTAN_Y;
    if (!m_canvasobject)
        return;
    UpdateCorner(m_xWorld, m_yWorld);
    d2aWirePolylineL* wire = GetWire();
    // Straight and Manhattan modes need different numbers of rubber points, so a change during
    // drawing builds the copy again and does not just move its points.
    if (wire && wire->GetSegments() && !wire->GetSegments()->empty())
        RebuildRubberBand(m_xWorld, m_yWorld);
    m_pending = true;
}

void d2aDrawWirePolylineLTool::OnUndoEvent(d2aCommandProcessorEvent& event)
{
    event.Skip();
    // Only the undo or redo of an added point rebuilds the rubber band; the event has already been
    // passed on in every case.
    if (!GetBusy() || GetHalted() || !dynamic_cast<d2aCommand_AddPoint*>(event.GetCommand()))
        return;
    d2aWirePolylineL* wire = GetWire();
    if (!wire || !wire->GetSegments() || wire->GetSegments()->empty())
        return;
    const wxPoint2DDouble last = wire->GetSegments()->back()->GetPoint();
    m_lastPoint = last;
    m_xWorld = last.m_x;
    m_yWorld = last.m_y;
    // The copy still shows the vertices from before the undo or redo, so it is made again from the
    // wire.
    RebuildRubberBand(last.m_x, last.m_y);
}

void d2aDrawWirePolylineLTool::OnIdle(wxIdleEvent& event)
{
    // No overlays: only the rubber band's redraw.
    d2aStTool::OnIdle(event);
}

// ---------------------------------------------------------------- busy mode

void d2aDrawWirePolylineLTool::SetActive(bool active)
{
    // The tool can be switched off while only hovering, when no busy mode ends to reset the pins.
    if (!active && GetDrawingPart())
        ResetPins();
    d2aDrawPolylineLTool::SetActive(active);
}

void d2aDrawWirePolylineLTool::FinishBusyMode(bool)
{
    // The argument is ignored and the base class is told true in every case.
    ResetPins();
    d2aDrawPolylineLTool::FinishBusyMode(true);
}

void d2aDrawWirePolylineLTool::AbortBusyMode()
{
    // The pins are reset before the base class takes the unfinished wire away.
    ResetPins();
    d2aDrawPolylineLTool::AbortBusyMode();
}
