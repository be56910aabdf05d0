/*
 * Moves a pin by dragging a clone of it. SetUp puts the clone on a small temporary square, links
 * it to the pin and the pin's neighbours, and hands the square to d2aDragTool for the drag.
 * FinishBusyMode submits the move, connects the pin to a partner found close by and closes the
 * command group; AbortBusyMode and DropSquare take the square and the clone's links away. The pin
 * comes either from the constructor or from a click while the tool is idle.
 */
#include <derav2a/canvas/src/edit/d2aMovePinTool.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aMovePinTool, d2aDragTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMovePinTool, d2aDragTool)
    EVT_MOUSE_EVENTS(d2aMovePinTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aMovePinTool::d2aMovePinTool(d2aStToolContr* controller, d2aPin* pin, double x, double y,
                                   bool disconnectFirst)
    : d2aDragTool(controller), m_pin(pin), m_xStart(x), m_yStart(y), m_disconnectFirst(disconnectFirst)
{
    m_snapSourceFeatures = 0x400;
    m_snapFeatureMask = 0x10030400;
    SetFill(*d2aStockFillTransparent);
    SetStroke(d2aStroke(*wxRED, 1, d2aSTROKE_SOLID));
}

d2aMovePinTool::~d2aMovePinTool() = default;

wxString d2aMovePinTool::GetCommandGroupName() const
{
    return _("Move Pin object");
}

bool d2aMovePinTool::StartTool(d2aBaseTool* currentFirstTool)
{
    if (!d2aDragTool::StartTool(currentFirstTool))
        return false;
    // Without a pin the tool just starts and waits for OnMouseEvent to find one.
    if (m_pin && !GetBusy()) {
        d2aPin* partner = m_pin->FindConnectedNonWirePin();
        if (m_disconnectFirst && partner && m_pin->GetParent()) {
            // The group is opened before the disconnect, so that undoing the move also brings back
            // the old connection.
            OpenCommandGroup(false);
            m_pin->GetParent()->DisConnectAt(m_pin.Get(), true);
        }
        SetUp(m_xStart, m_yStart);
    }
    return true;
}

bool d2aMovePinTool::SetUp(double x, double y)
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    if (!m_pin || !root)
        return false;
    if (d2aHabitat* habitat = GetHabitat())
        habitat->SetCursorPosition(wxPoint2DDouble(x, y));
    // The square scales with the hit margin: a margin of 5 gives a side of 20.
    const double side = 4 * GetHitMargin();
    m_square = new d2aRectC(x, y, side, side);
    m_square->SetToolOwned(true);
    m_clone = wxDynamicCast(m_pin->Clone(clone_deep), d2aPin);
    // Nothing has been appended to the drawing and no link made yet, so clearing m_square is
    // enough here.
    if (!m_clone) {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
        m_square = nullptr;
        return false;
    }
    // The position is relative to the square, so the clone sits at its centre, on the point passed
    // in.
    m_clone->SetPosXY(0, 0);
    m_clone->SetTemporaryPin(false);
    m_square->Append(m_clone.Get());
    m_clone->SetParent(m_square.Get());
    m_square->SetHasPins(true);
    m_square->SetPendingSelect(true);
    m_square->SetSelected(true);
    m_square->SetFill(m_fill);
    m_square->SetStroke(m_stroke);
    m_square->SetRoot(GetDrawing(), true);
    // The whole move is one step: the links between the pin's neighbours
    // are made by command, so that undo parts them again.
    OpenCommandGroup(false);
    m_pin->ConnectConnectionsTogether(true);
    // A copy taken before the pin is linked to the clone. Otherwise the clone would be among its
    // own peers, and the loop would walk a list that ConnectTo may change.
    const d2aPin::Connections peers = m_pin->GetConnections();
    m_pin->ConnectTo(m_clone.Get());
    for (d2aPin* peer : peers)
        if (peer && !peer->GetRelease())
            m_clone->ConnectTo(peer);
    root->Append(m_square.Get());
    const wxPoint pixel = part->GetDrawer2D() ? part->WorldToDevice(x, y) : wxPoint(0, 0);
    // Dragging starts from device coordinates, hence the conversion above. If it is refused,
    // DropSquare undoes the temporary links.
    if (!StartDragging(pixel.x, pixel.y, m_square.Get())) {
        DropSquare();
        return false;
    }
    return true;
}

void d2aMovePinTool::DropSquare()
{
    // The clone is disconnected before the square is given up, so that the pin and its neighbours
    // keep no link to it. The square is only flagged for release here, not taken out of the root
    // directly.
    if (m_square) {
        if (m_clone)
            m_clone->Disconnect(nullptr);
        m_square->SetRelease(true);
        m_square->SetPending(true);
    }
    m_square = nullptr;
    m_clone = nullptr;
}

void d2aMovePinTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    const wxEventType type = event.GetEventType();
    // A left press while idle picks a pin within the hit margin. It is used up even when there is
    // no pin there.
    if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        d2aDrawingPart* part = GetDrawingPart();
        d2aConnectionGenerator* generator = GetConnectionGenerator();
        d2aPin* pin = part && generator ? generator->FindPinAtPoint(part->GetShowObject(), m_xWorld, m_yWorld,
                                                                    d2aPinClass::Any, GetHitMargin())
                                        : nullptr;
        if (pin) {
            m_pin = pin;
            // The pin's own position is passed, not the mouse's, so the square is centred on the
            // pin even after a slightly missed click.
            SetUp(pin->GetAbsX(), pin->GetAbsY());
        }
        return;
    }
    PassToDrag(event, [this, &event] { d2aDragTool::OnMouseEvent(event); });
}

// The argument is ignored: the command group is closed in any case.
void d2aMovePinTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    // Holds a reference to the tool itself, so that it outlives the calls below even if one of
    // them drops the last other reference.
    d2aSmrtPtr<d2aMovePinTool> keep(this);
    d2aCanvasObjectPtr dragged = m_original;
    if (m_square)
        m_square->SetRelease(true);
    dragged->SetDoConnect(m_originalDoConnect);
    ReleaseCapture();
    RestoreOriginalMatrix();
    // The move is submitted before the partner search, which looks around m_pin.
    SubmitCopyMatrix(dragged.Get());
    CommitWires();
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aDrawingPart* part = GetDrawingPart();
    d2aPinClass* pinClass = m_pin ? m_pin->GetPinClass() : nullptr;
    d2aConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    d2aCanvasObject* owner = m_pin ? m_pin->GetParent() : nullptr;
    if (part && generator && processor && owner) {
        // Neither the pin's own object nor the square are partners.
        for (d2aCanvasObject* object : {owner, dragged.Get(), m_canvasobject.Get()})
            if (object)
                object->SetToolOwned(true);
        // The reach is a tenth of the margin used for picking a pin: with a margin of 5, a partner
        // must lie within 0.5.
        d2aPin* found =
            generator->FindPinToConnectToPin(part->GetShowObject(), m_pin.Get(), GetHitMargin() / 10);
        // The dragged square keeps its mark, which it has had since SetUp; only the owner and the
        // edit copy get theirs cleared.
        for (d2aCanvasObject* object : {owner, m_canvasobject.Get()})
            if (object)
                object->SetToolOwned(false);
        // Submitted while the group is still open, so the new connection is undone together with
        // the move.
        if (found && !m_pin->IsConnectedTo(found))
            processor->Submit(new d2aCommand_ConnectPins(m_pin.Get(), found), true);
    }
    if (m_clone)
        m_clone->Disconnect(nullptr);
    ReleaseOriginalLinks();
    m_square = nullptr;
    m_clone = nullptr;
    // Calls d2aStTool directly and passes over d2aDragTool, because the steps above have already
    // ended the drag.
    d2aStTool::FinishBusyMode(true);
}

void d2aMovePinTool::AbortBusyMode()
{
    if (!GetBusy())
        return;
    // The square and the clone are let go before the base class aborts, so no member refers to
    // them afterwards.
    if (m_square)
        m_square->SetRelease(true);
    if (m_clone)
        m_clone->Disconnect(nullptr);
    m_square = nullptr;
    m_clone = nullptr;
    d2aDragTool::AbortBusyMode();
}

void d2aMovePinTool::DoStopTool(bool abort)
{
    // Runs whatever the abort flag says, so a drag still going on is given up before the base
    // class stops the tool.
    AbortAndCloseGroup();
    d2aDragTool::DoStopTool(abort);
}
