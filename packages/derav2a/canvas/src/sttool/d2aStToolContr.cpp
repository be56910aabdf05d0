/*
 * Steers the interactive tools of one drawing part: it decides which tool is on the stack, and
 * turns keys, mouse events and menu commands into tool changes, zooms, undo and redo. Keys and
 * mouse events arrive here first; what the controller doesn't take is skipped, so that wxWidgets
 * goes on looking for a handler. Mouse events store the pixel position, which the status texts,
 * the zooms at the mouse and the property command read later. Pushing and popping tools both
 * refresh the status fields, and a pop that empties the stack brings the top tool back unless a
 * stop of all tools is running. The zoom commands compute a new corner and scale from the window
 * size and the drawer's mapping, then hand both to one function that sets and records them.
 */
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/canvas/d2aCanvasSim.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/edit/d2aPropertyTool.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/general/d2aFitToText.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aKeypadKey.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/translation.h>

#include <algorithm>
#include <cmath>
#include <cstring>

wxIMPLEMENT_CLASS(d2aStToolContr, d2aToolContr);

const d2aSignal sig_changedStatusText = wxNewEventType();

// The ids are made at start-up, and the event table below copies their values. Statics of one
// source file are initialised in order, so these definitions have to stay above the table.
const int d2aStToolContr::MENU_ENDTOOL = wxNewId();
const int d2aStToolContr::MENU_UNDO = wxNewId();
const int d2aStToolContr::MENU_REDO = wxNewId();
const int d2aStToolContr::MENU_ZOOMWINDOW = wxNewId();
const int d2aStToolContr::MENU_ZOOMUNDO = wxNewId();
const int d2aStToolContr::MENU_ZOOMOUT = wxNewId();
const int d2aStToolContr::MENU_ZOOMOUT2X = wxNewId();
const int d2aStToolContr::MENU_ZOOMIN2X = wxNewId();
const int d2aStToolContr::MENU_PANXY = wxNewId();
const int d2aStToolContr::MENU_EDITPROPERTIES = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aStToolContr, d2aToolContr)
    EVT_COM_EVENT(d2aStToolContr::OnComEvent)
    EVT_MOUSE_EVENTS(d2aStToolContr::OnMouseEvent)
    EVT_KEY_DOWN(d2aStToolContr::OnKeyDown)
    EVT_KEY_UP(d2aStToolContr::OnKeyUp)
    EVT_MENU(MENU_UNDO, d2aStToolContr::OnUndo)
    EVT_MENU(MENU_REDO, d2aStToolContr::OnRedo)
    EVT_MENU(MENU_ENDTOOL, d2aStToolContr::OnEndTool)
    EVT_MENU(MENU_ZOOMWINDOW, d2aStToolContr::OnZoomWindow)
    EVT_MENU(MENU_ZOOMUNDO, d2aStToolContr::OnZoomUndo)
    EVT_MENU(MENU_ZOOMOUT, d2aStToolContr::OnZoomOut)
    EVT_MENU(MENU_PANXY, d2aStToolContr::OnPanXY)
    EVT_MENU(MENU_ZOOMOUT2X, d2aStToolContr::OnZoomOut2)
    EVT_MENU(MENU_ZOOMIN2X, d2aStToolContr::OnZoomIn2)
    EVT_MENU(MENU_EDITPROPERTIES, d2aStToolContr::OnEditProperties)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_UNDO_REDO_LABELS, d2aStToolContr::OnMenuStrings)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    wxCursor StToolContrArrow()
    {
        // The art provider's cursor wins; without the canvas globals or a provider the stock arrow
        // serves, so a controller can be built before either exists.
        if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
            return d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_ARROW);
        return wxCursor(wxCURSOR_ARROW);
    }

} // namespace

// Both part and frame may be null. The status fields get their full count here and are never
// resized, so every index from 0 to StatusFieldCount - 1 is valid from the start.
d2aStToolContr::d2aStToolContr(d2aDrawingPart* part, wxFrame* frame, bool frameStatusLine)
    : d2aToolContr(part), m_frameStatusLine(frameStatusLine), m_frame(frame), m_statusFields(StatusFieldCount)
{
    SetDefaultToolEventHandler(new d2aStToolEvtHandler(this));
    SetFixedStyleEventHandler(new d2aStToolFixedToolStyleEvtHandler(this));
    if (part)
        part->SetCursor(StToolContrArrow());
    // This zoom tool is made but not pushed. PushZoomClone copies it for single zooms, and
    // RestoreTopTool uses it as the default tool.
    m_zoomTool = new d2aZoomTool(this);
    // The controller owns the menu; showing it with PopupMenu does not hand it over.
    m_toolMenu = std::make_unique<wxMenu>(_("ZOOM"));
    m_toolMenu->Append(MENU_ENDTOOL, _("end tool"));
    m_toolMenu->AppendSeparator();
    m_toolMenu->Append(MENU_UNDO, _("undo"));
    m_toolMenu->Append(MENU_REDO, _("redo"));
    m_toolMenu->AppendSeparator();
    m_toolMenu->Append(MENU_ZOOMWINDOW, _("Zoom Window"));
    m_toolMenu->Append(MENU_ZOOMUNDO, _("Zoom Undo"));
    m_toolMenu->Append(MENU_ZOOMOUT, _("Zoom out"));
    m_toolMenu->Append(MENU_ZOOMOUT2X, _("Zoom out 2X"));
    m_toolMenu->Append(MENU_ZOOMIN2X, _("Zoom in 2X"));
    m_toolMenu->Append(MENU_PANXY, _("Pan to XY"));
    m_toolMenu->Append(MENU_EDITPROPERTIES, _("Edit Properties"));
}

d2aStToolContr::~d2aStToolContr()
{
    // The menu goes first. Stopping the tools below may still cause label events, and
    // OnMenuStrings and ShowMenuAt both return when they find no menu.
    m_toolMenu.reset();
    // The tools are aborted while they still reach their part; no top tool
    // may come back in the meantime.
    m_topTool = nullptr;
    // In a destructor the call reaches this class's own StopAllTools, not an override of a derived
    // class.
    if (GetDrawingPart())
        StopAllTools(true);
    m_zoomTool = nullptr;
}

// ------------------------------------------------------------------ stack

bool d2aStToolContr::PushTool(d2aBaseTool* tool)
{
    // The texts of the tool on top so far must not linger under the new one.
    ClearStatusFields();
    if (tool && !wxDynamicCast(tool, d2aStTool))
        wxFAIL_MSG("Only d2aStTool can be pushed into d2aStToolContr");
    const bool pushed = d2aToolContr::PushTool(tool);
    // Besides emptying the hint in field 3, this call rebuilds fields 0 to 2, so the name of the
    // tool now on top appears.
    SetStatusText("", 3);
    return pushed;
}

// After the pop one of three things follows: the tool below becomes active, the top tool is pushed
// again onto the empty stack, or the part gets the plain arrow. The caller receives only the tool
// it asked to pop, even when more tools go.
bool d2aStToolContr::PopTool(d2aSmrtPtr<d2aBaseTool>& popped, bool abort)
{
    ClearStatusFields();
    if (!d2aToolContr::PopTool(popped, abort))
        return false;
    if (d2aBaseTool* first = GetFirstTool()) {
        // A tool below that asks to stop goes too, and the nested call repeats the test for the
        // next one. With B on A, and A asking to stop, popping B also pops A, after which an empty
        // stack gets the top tool back.
        if (first->GetStopTool()) {
            d2aSmrtPtr<d2aBaseTool> stopped;
            PopTool(stopped, true);
        } else {
            ActivateFirstTool(true);
        }
    } else if (m_topTool && !m_stoppingAll && GetEvtHandlerEnabled()) {
        PushTool(m_topTool.Get());
        ActivateFirstTool(true);
    } else if (d2aDrawingPart* part = GetDrawingPart()) {
        // Reached with an empty stack and no tool coming back, so the cursor of the popped tool
        // has to be replaced.
        part->SetCursor(StToolContrArrow());
    }
    SetStatusText("", 3);
    return true;
}

void d2aStToolContr::StopAllTools(bool abort)
{
    // Only the outermost call clears the flag. If stopping a tool leads to another StopAllTools,
    // the inner call must not let PopTool push the top tool while the outer one is still emptying
    // the stack.
    const bool outer = !m_stoppingAll;
    m_stoppingAll = true;
    d2aToolContr::StopAllTools(abort);
    if (outer)
        m_stoppingAll = false;
}

void d2aStToolContr::ReStart()
{
    // The top tool does not return by itself during this stop, so it is pushed by hand below, once
    // it has taken its corridor from the part again.
    StopAllTools(true);
    if (m_topTool) {
        m_topTool->TakeCorridorFromDrawingPart();
        PushTool(m_topTool.Get());
    }
}

// With a tool active the new top tool waits until the stack runs empty; an earlier top tool
// already on the stack stays there. Null means that nothing comes back after the last pop.
void d2aStToolContr::SetTopTool(d2aStTool* tool)
{
    m_topTool = tool;
    if (!GetFirstTool() && m_topTool)
        PushTool(m_topTool.Get());
}

// This replaces whatever top tool was set before, and does so only on an empty stack. With push
// false nothing changes at all.
void d2aStToolContr::RestoreTopTool(bool push)
{
    if (GetFirstTool() || !push)
        return;
    m_topTool = m_zoomTool.Get();
    PushTool(m_topTool.Get());
}

bool d2aStToolContr::Rotate(bool request)
{
    d2aBaseTool* first = GetFirstTool();
    return first && first->Rotate(request);
}

bool d2aStToolContr::FirstToolBusy() const
{
    d2aBaseTool* first = GetFirstTool();
    return first && first->GetBusy();
}

void d2aStToolContr::PushZoomClone()
{
    if (!m_zoomTool)
        return;
    // A clone is pushed so that the one-shot setting does not stick to m_zoomTool, which may
    // itself be on the stack as the top tool. The smart pointer releases the clone if the push is
    // refused.
    d2aSmrtPtr<d2aZoomTool> zoom(static_cast<d2aZoomTool*>(m_zoomTool->Clone(clone_deep)));
    zoom->SetOneShot(true);
    PushTool(zoom.Get());
}

// ----------------------------------------------------------------- status

void d2aStToolContr::ClearStatusFields()
{
    for (wxString& field : m_statusFields)
        field.clear();
}

// Returns a reference, hence the static empty string for an index out of range. The text behind it
// changes with the next status update, so a caller that needs it longer has to copy it.
const wxString& d2aStToolContr::GetStatusField(int field) const
{
    static const wxString none;
    return field >= 0 && field < StatusFieldCount ? m_statusFields[std::size_t(field)] : none;
}

void d2aStToolContr::ShowStatusFields(wxStatusBar& bar) const
{
    // Bar field 0 takes the scaled world position from field 1. The pixel text of field 0 is not
    // shown here, and fields 10 and 11 stay empty unless someone passes them to SetStatusText.
    bar.SetStatusText(GetStatusField(1), 0);
    bar.SetStatusText(GetStatusField(10), 1);
    const wxString& size = GetStatusField(11);
    bar.SetStatusText(size.empty() ? GetStatusField(2) : size, 2);
    bar.SetStatusText(GetStatusField(3), 3);
    d2aWidenStatusFields(bar);
}

// Stores one text, then rebuilds the pixel, world and tool name fields and announces the result. A
// text passed for field 0 or 2 is therefore overwritten at once, and callers pass an empty one
// just to refresh. An index out of range stores nothing but still refreshes.
void d2aStToolContr::SetStatusText(const wxString& text, int field)
{
    if (field >= 0 && field < StatusFieldCount)
        m_statusFields[std::size_t(field)] = text;
    PointTexts& kept = m_pointTexts;
    const wxPoint pixel(m_mouseX, m_mouseY);
    if (!kept.made || kept.pixel != pixel) {
        kept.texts[0] = wxString::Format("%d : %d", m_mouseX, m_mouseY);
        kept.pixel = pixel;
        // A new pixel also makes the world text stale, so both are made again.
        kept.made = false;
    }
    m_statusFields[0] = kept.texts[0];
    d2aDrawingPart* part = GetDrawingPart();
    if (part && part->GetDrawer2D()) {
        wxPoint2DDouble world = part->DeviceToWorld(m_mouseX, m_mouseY);
        // The drawing's units scale turns world units into shown units: a world x of 1250 with a
        // scale of 0.01 shows as 12.5.
        if (d2aDrawing* drawing = part->GetDrawing()) {
            world.m_x *= drawing->GetUnitsScale();
            world.m_y *= drawing->GetUnitsScale();
        }
        // Compared bit for bit, as the text shows them.
        if (!kept.made || std::memcmp(&kept.world, &world, sizeof world) != 0 ||
            kept.format != m_coordinateFormat) {
            // The world point can change under a still mouse, as after a zoom, so the pixel alone
            // does not decide. The format is used twice in one string and must hold exactly one
            // conversion for a double, such as the default "%6.1f".
            kept.texts[1] =
                wxString::Format(m_coordinateFormat + " : " + m_coordinateFormat, world.m_x, world.m_y);
            kept.world = world;
            kept.format = m_coordinateFormat;
            kept.made = true;
        }
        // Without a drawer this line is not reached and field 1 keeps its earlier text.
        m_statusFields[1] = kept.texts[1];
    }
    d2aBaseTool* first = GetFirstTool();
    m_statusFields[2] = first ? first->GetToolName() : wxString();
    // The frame either gets one joined line written into its bar or is told by an event and reads
    // the fields itself. Without a frame the texts are only stored.
    if (m_frame && m_frameStatusLine)
        UpdateFrameStatus();
    else if (m_frame)
        NotifyStatus();
}

void d2aStToolContr::UpdateFrameStatus()
{
    if (wxStatusBar* bar = m_frame->GetStatusBar())
        bar->SetStatusText(m_statusFields[0] + " : " + m_statusFields[1] + " : " + m_statusFields[2], 0);
}

void d2aStToolContr::NotifyStatus()
{
    // The smart pointer keeps the tool alive while its handlers run, since one of them may pop it.
    // The tool is asked first and the frame only gets the event if the tool leaves it unhandled;
    // with no tool nothing is sent.
    d2aSmrtPtr<d2aBaseTool> first = GetFirstTool();
    if (!first)
        return;
    d2aComEvent event(this, sig_changedStatusText);
    if (!first->ProcessEvent(event))
        m_frame->GetEventHandler()->ProcessEvent(event);
}

// ------------------------------------------------------------------- zoom

void d2aStToolContr::SetMappingAndRecord(double x, double y, double uppX, double uppY)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    // A canvas has to set the mapping itself when it is the display window; for other windows, or
    // none, the part does it directly. x and y are the smallest visible world coordinates, uppX
    // and uppY the world units per pixel.
    if (d2aCanvas* canvas = wxDynamicCast(part->GetDisplayWindow(), d2aCanvas))
        canvas->SetMappingUpp(x, y, uppX, uppY);
    else
        part->SetMappingUpp(x, y, uppX, uppY);
    TheGeneralGlobal->SendCommandTextF("zoom %f %f %f %f upp", x, y, uppX, uppY);
}

namespace
{

// The client size of the part's window and the drawer's mapping.
struct ZoomFrame {
    // w and h are pixels; multiplied by uppX and uppY they give the visible size in world units.
    double w = 0;
    double h = 0;
    double uppX = 1;
    double uppY = 1;
    double minX = 0;
    double minY = 0;
    double Larger() const { return std::max(w, h); }
};

bool StToolZoomFrame(d2aDrawingPart* part, ZoomFrame& frame)
{
    d2aDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return false;
    // A part without a display window is measured by its buffer instead.
    wxSize client(part->GetBufferWidth(), part->GetBufferHeight());
    if (wxWindow* window = part->GetDisplayWindow())
        client = window->GetClientSize();
    frame.w = client.x;
    frame.h = client.y;
    frame.uppX = drawer->GetUppX();
    frame.uppY = drawer->GetUppY();
    frame.minX = drawer->GetVisibleMinX();
    frame.minY = drawer->GetVisibleMinY();
    return true;
}

} // namespace

// The zooms by two measure x on the larger of the window's width and
// height, y on its height: a window as wide as high or wider keeps its
// centre, a taller one moves its view sideways by the difference.
void d2aStToolContr::ZoomIn2()
{
    // A window of 800 by 600 with its corner at 0, 0 and 2 units per pixel shows 1600 by 1200. The
    // new corner is 400, 300 at 1 unit per pixel, so x runs from 400 to 1200 and y from 300 to
    // 900, around the same centre 800, 600.
    ZoomFrame f;
    if (StToolZoomFrame(GetDrawingPart(), f))
        SetMappingAndRecord(f.minX + f.Larger() * f.uppX * 0.25, f.minY + f.h * f.uppY * 0.25, f.uppX / 2,
                            f.uppY / 2);
}

void d2aStToolContr::ZoomOut2()
{
    // The reverse of ZoomIn2: the same window at corner 400, 300 with 1 unit per pixel goes back
    // to corner 0, 0 with 2.
    ZoomFrame f;
    if (StToolZoomFrame(GetDrawingPart(), f))
        SetMappingAndRecord(f.minX - f.Larger() * f.uppX * 0.5, f.minY - f.h * f.uppY * 0.5, f.uppX * 2,
                            f.uppY * 2);
}

void d2aStToolContr::ZoomInAtMouse()
{
    ZoomFrame f;
    if (!StToolZoomFrame(GetDrawingPart(), f))
        return;
    // The point under the mouse moves to the middle of a window at least as wide as high; it does
    // not stay under the pointer. At 800 by 600 and 1 unit per pixel, a mouse at world 500, 400
    // gives the corner 300, 250 and a view of 400 by 300.
    const wxPoint2DDouble m = GetDrawingPart()->DeviceToWorld(m_mouseX, m_mouseY);
    SetMappingAndRecord(m.m_x - f.Larger() * f.uppX * 0.25, m.m_y - f.h * f.uppY * 0.25, f.uppX / 2,
                        f.uppY / 2);
}

void d2aStToolContr::ZoomOutAtMouse()
{
    ZoomFrame f;
    if (!StToolZoomFrame(GetDrawingPart(), f))
        return;
    const wxPoint2DDouble m = GetDrawingPart()->DeviceToWorld(m_mouseX, m_mouseY);
    SetMappingAndRecord(m.m_x - f.Larger() * f.uppX * 0.5, m.m_y - f.h * f.uppY * 0.5, f.uppX * 2,
                        f.uppY * 2);
}

// Centres the point under the mouse and keeps the scale. It uses the real width, not the larger
// side, so the point is centred in a tall window too.
void d2aStToolContr::PanToXY()
{
    ZoomFrame f;
    if (!StToolZoomFrame(GetDrawingPart(), f))
        return;
    const wxPoint2DDouble m = GetDrawingPart()->DeviceToWorld(m_mouseX, m_mouseY);
    SetMappingAndRecord(m.m_x - f.w * f.uppX * 0.5, m.m_y - f.h * f.uppY * 0.5, f.uppX, f.uppY);
}

void d2aStToolContr::ZoomUndo()
{
    // With no earlier view left, showing everything is the last step back.
    if (m_zoomStack.empty()) {
        Zoomout();
        return;
    }
    // The box is copied because pop_front destroys the element. This class only takes views off
    // the stack; they are put on through GetZoomStack.
    const d2aBoundingBox box = m_zoomStack.front();
    m_zoomStack.pop_front();
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    if (d2aCanvas* canvas = wxDynamicCast(part->GetDisplayWindow(), d2aCanvas))
        canvas->SetMappingWidthHeight(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
    else
        part->SetMappingWidthHeight(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
}

void d2aStToolContr::Zoomout()
{
    d2aDrawingPart* part = GetDrawingPart();
    // A null window passes through both casts as null and ends in the assertion, like a window of
    // another type.
    wxWindow* window = part ? part->GetDisplayWindow() : nullptr;
    if (auto* canvas = wxDynamicCast(window, d2aCanvas))
        canvas->SetMappingShowAll(m_centreOnZoomOut);
    else if (auto* sim = wxDynamicCast(window, d2aCanvasSim))
        sim->SetMappingShowAll(m_centreOnZoomOut);
    else
        wxFAIL_MSG("not implemented for this type of canvas");
    TheGeneralGlobal->SendCommandTextF("zoomout");
}

// Here the numeric-pad minus goes back one view, whereas in OnKeyDown it zooms out by two. A false
// result lets the caller pass the key on.
bool d2aStToolContr::ViewKey(const wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN)
        Zoomout();
    else if (d2aKeypadKey(event) == WXK_NUMPAD_SUBTRACT)
        ZoomUndo();
    else
        return false;
    return true;
}

// ------------------------------------------------------------- commands

d2aCanvasCommandProcessor* d2aStToolContr::Processor() const
{
    // The processor is looked up at each use and not kept, so a part that shows another drawing
    // gets that drawing's commands.
    d2aDrawingPart* part = GetDrawingPart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

d2aHabitat* d2aStToolContr::Habitat() const
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing ? drawing->GetHabitat() : nullptr;
}

void d2aStToolContr::Undo()
{
    if (d2aCanvasCommandProcessor* processor = Processor())
        processor->Undo();
}

void d2aStToolContr::Redo()
{
    if (d2aCanvasCommandProcessor* processor = Processor())
        processor->Redo();
}

void d2aStToolContr::OnUndo(wxCommandEvent&)
{
    Undo();
}

void d2aStToolContr::OnRedo(wxCommandEvent&)
{
    Redo();
}

void d2aStToolContr::OnEndTool(wxCommandEvent&)
{
    // A tool may refuse to end. The local pointer holds the popped tool until this handler
    // returns.
    d2aBaseTool* first = GetFirstTool();
    if (!first || !first->AllowPop())
        return;
    d2aSmrtPtr<d2aBaseTool> popped;
    PopTool(popped, true);
}

void d2aStToolContr::OnZoomWindow(wxCommandEvent&)
{
    PushZoomClone();
}

void d2aStToolContr::OnEditProperties(wxCommandEvent&)
{
    // The property tool edits the object under the mouse at once.
    d2aSmrtPtr<d2aPropertyTool> tool = new d2aPropertyTool(this);
    if (!PushTool(tool.Get()))
        return;
    tool->SetOneShot(true);
    // A left press is made up at the last known mouse position and given straight to the tool, so
    // OnMouseEvent and its choice of mouse mode don't see it.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(wxPoint(m_mouseX, m_mouseY));
    press.SetLeftDown(true);
    tool->ProcessEvent(press);
}

void d2aStToolContr::OnMenuStrings(d2aCommandProcessorEvent& event)
{
    // Skipped first, because other receivers of the labels need the event whether or not it
    // concerns this menu.
    event.Skip();
    d2aCanvasCommandProcessor* processor = Processor();
    // Labels from the processor of another drawing must not reach this menu.
    if (!processor || event.GetEventObject() != processor || !m_toolMenu)
        return;
    // The labels come with every stored command, also the many of one
    // gesture: a native menu item is only touched when it changes.
    ShowMenuEntry(m_toolMenu->FindItem(MENU_UNDO), event.GetUndoLabel(), event.CanUndo());
    ShowMenuEntry(m_toolMenu->FindItem(MENU_REDO), event.GetRedoLabel(), event.CanRedo());
}

void d2aStToolContr::ShowMenuEntry(wxMenuItem* item, const wxString& label, bool enable)
{
    if (!item)
        return;
    if (item->GetItemLabel() != label)
        item->SetItemLabel(label);
    if (item->IsEnabled() != enable)
        item->Enable(enable);
}

void d2aStToolContr::OnComEvent(d2aComEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    // Only the own part's change of its shown object matters; everything else goes on to other
    // handlers.
    if (!GetEvtHandlerEnabled() || !part || event.GetId() != sig_changedShowObject ||
        event.GetEventObject() != part) {
        event.Skip();
        return;
    }
    auto* object =
        event.GetProperty() ? dynamic_cast<d2aCanvasObject*>(event.GetProperty()->GetRefObject()) : nullptr;
    if (!object || !m_topTool)
        return;
    // The path holds just the newly shown object, so the top tool and the zoom tool both start
    // from it.
    d2aCorridor corridor(part);
    corridor.push_back(object);
    m_topTool->SetCorridor(corridor);
    if (m_zoomTool)
        m_zoomTool->SetCorridor(corridor);
    event.Skip();
}

// ------------------------------------------------------------------- keys

void d2aStToolContr::CycleRouteMethod()
{
    d2aHabitat* habitat = Habitat();
    if (d2aConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr)
        generator->NextRouteMethod();
}

void d2aStToolContr::ToggleAutoReroute()
{
    d2aHabitat* habitat = Habitat();
    if (d2aConnectionGenerator* generator = habitat ? habitat->GetConnectionGenerator() : nullptr)
        generator->SetRerouteWhileDragging(!generator->GetRerouteWhileDragging());
}

// The state is kept in the restriction engine of the drawing's habitat, not in this controller.
void d2aStToolContr::SuspendSnapping(bool suspend)
{
    d2aHabitat* habitat = Habitat();
    if (d2aRestrictionEngine* engine = habitat ? habitat->GetRestrictionEngine() : nullptr)
        engine->SetSnapSuspended(suspend);
}

void d2aStToolContr::OnKeyDown(wxKeyEvent& event)
{
    if (m_switches & IgnoreKeys) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    const bool busy = FirstToolBusy();
    // Tested before the switch, so a key chosen for suspending the snapping loses its other
    // meaning below. Zero means that no key is set.
    if (m_snapSuspendKey != 0 && key == m_snapSuspendKey) {
        SuspendSnapping(true);
        return;
    }
    switch (key) {
    case WXK_ESCAPE:
        // Escape counts as taken even if the tool refuses to go; then only the hint is cleared.
        if (d2aBaseTool* first = GetFirstTool(); first && first->AllowPop()) {
            d2aSmrtPtr<d2aBaseTool> popped;
            PopTool(popped, true);
        }
        SetStatusText("", 3);
        return;
    case 'R':
    case 'r':
        // While a tool is busy, R and T leave the switch and are skipped, so routing does not
        // change in the middle of a gesture.
        if (busy)
            break;
        CycleRouteMethod();
        return;
    case 'T':
    case 't':
        if (busy)
            break;
        ToggleAutoReroute();
        return;
    case 'Y':
    case 'y':
        if (!event.ControlDown())
            break;
        Redo();
        return;
    case 'Z':
    case 'z':
        // Control with Shift has to be tested before Control alone, or redo would never be
        // reached. Undo and redo work with a busy tool; the plain Z, which pushes a zoom tool,
        // needs an idle one and no modifier.
        if (event.ControlDown() && event.ShiftDown())
            Redo();
        else if (event.ControlDown())
            Undo();
        else if (!busy && !event.HasAnyModifiers())
            PushZoomClone();
        else
            break;
        return;
    case WXK_CONTROL:
        // A held Control key can repeat this event; PushControlDragTool refuses while a drag tool
        // is on top, so the repeats don't pile up tools.
        if (!busy)
            PushControlDragTool();
        return;
    case WXK_NUMPAD_ENTER:
        Zoomout();
        return;
    case WXK_NUMPAD_ADD:
        // With Control the zoom is placed by the mouse, without it by the present view.
        event.ControlDown() ? ZoomInAtMouse() : ZoomIn2();
        return;
    case WXK_NUMPAD_SUBTRACT:
        event.ControlDown() ? ZoomOutAtMouse() : ZoomOut2();
        return;
    default:
        break;
    }
    event.Skip();
}

void d2aStToolContr::OnKeyUp(wxKeyEvent& event)
{
    // With no tool or a busy one the release is passed on, so letting go of Control during a drag
    // does not take the drag tool away.
    if ((m_switches & IgnoreKeys) || !GetFirstTool() || FirstToolBusy()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (m_snapSuspendKey != 0 && key == m_snapSuspendKey) {
        SuspendSnapping(false);
        return;
    }
    if (key == WXK_CONTROL) {
        // Only the plain drag tool that Control brought goes: a placement
        // or a copy that derives from it stays.
        d2aBaseTool* first = GetFirstTool();
        if (first && first->GetClassInfo() == wxCLASSINFO(d2aDragTool)) {
            d2aSmrtPtr<d2aBaseTool> popped;
            PopTool(popped, true);
        }
        return;
    }
    if (key == WXK_F1)
        return;
    event.Skip();
}

bool d2aStToolContr::PushControlDragTool()
{
    // The cast also matches classes derived from the drag tool, so none of those gets a second one
    // on top. False tells MouseModeB that no new tool needs the press.
    if (wxDynamicCast(GetFirstTool(), d2aDragTool))
        return false;
    d2aSmrtPtr<d2aDragTool> tool = new d2aDragTool(this);
    tool->SetOneShot(true);
    return PushTool(tool.Get());
}

bool d2aStToolContr::StartEditingObject(d2aCanvasObject* object, d2aIterC& ic)
{
    d2aSmrtPtr<d2aObjectEditTool> tool = new d2aObjectEditTool(this, ic, 1, true);
    // Editing starts only once the tool is on the stack.
    if (PushTool(tool.Get()))
        tool->StartToEdit(object);
    return true;
}

bool d2aStToolContr::StartEditingObject(d2aCanvasObject* object)
{
    d2aSmrtPtr<d2aObjectEditTool> tool = new d2aObjectEditTool(this, 1, true);
    if (PushTool(tool.Get()))
        tool->StartToEdit(object);
    return true;
}

bool d2aStToolContr::ForwardToEditTool(int request)
{
    // Only the tool on top is asked; an edit tool further down gets no request.
    auto* tool = wxDynamicCast(GetFirstTool(), d2aObjectEditTool);
    if (!tool)
        return false;
    tool->RequestRestartEdit(request);
    return true;
}

// ------------------------------------------------------------------ mouse

void d2aStToolContr::PopupToolMenu(wxWindow* window, const wxPoint& position)
{
    window->PopupMenu(m_toolMenu.get(), position);
}

void d2aStToolContr::ShowMenuAt(int x, int y)
{
    d2aDrawingPart* part = GetDrawingPart();
    if ((m_switches & NoPopupMenu) || !part || !part->GetDisplayWindow() || !m_toolMenu)
        return;
    PopupToolMenu(part->GetDisplayWindow(), wxPoint(x, y));
}

// A right press starts panning, motion scrolls the canvas and the release ends it. A right click
// without movement goes to the tools, and opens the menu if they leave it. True means the event is
// used up. The caller has already checked that part and drawer exist.
bool d2aStToolContr::MouseModeA(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    wxWindow* window = part->GetDisplayWindow();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION && m_panning && event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        const d2aAffineMatrix& m = part->GetDrawer2D()->GetUserToDevice();
        // Pixels divided by the matrix scale give world units: from pixel 100 to 90 at a scale of
        // 2 the view scrolls by 10 / 2 = 5 units.
        const double dx = std::floor(m_lastPanX - event.GetX() + 0.5) / m.GetValue(0, 0);
        const double dy = std::floor(m_lastPanY - event.GetY() + 0.5) / m.GetValue(1, 1);
        if (auto* canvas = wxDynamicCast(window, d2aCanvas))
            canvas->ScrollWindowConstrained(dx, dy);
        // Each motion is measured from the one before, so the distances add up without counting
        // any part twice.
        m_lastPanX = event.GetX();
        m_lastPanY = event.GetY();
        return true;
    }
    if (type == wxEVT_RIGHT_DOWN && !event.LeftIsDown() && !m_panning) {
        // Pushed here and popped at the release; the two have to stay paired or the move cursor
        // remains.
        part->PushCursor(d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider()
                             ? d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_MOVE)
                             : wxCursor(wxCURSOR_HAND));
        m_panning = true;
        // With the mouse captured, the release arrives even outside the window. The test avoids
        // capturing twice.
        if (window && !window->HasCapture())
            window->CaptureMouse();
        m_panStartX = m_lastPanX = event.GetX();
        m_panStartY = m_lastPanY = event.GetY();
        return true;
    }
    if (type == wxEVT_RIGHT_UP && m_panning) {
        if (window && window->HasCapture())
            window->ReleaseMouse();
        m_panning = false;
        part->PopCursor();
        // Start and last panned position are compared, so a drag that returns to its starting
        // pixel counts as a click too. Panning is already over here, before a tool or the menu
        // takes control.
        if (m_panStartX == m_lastPanX && m_panStartY == m_lastPanY && !DispatchToTools(event))
            ShowMenuAt(event.GetX(), event.GetY());
        return true;
    }
    return false;
}

bool d2aStToolContr::MouseModeB(wxMouseEvent& event)
{
    // Without right-button panning the press itself opens the menu, unless a window holds the
    // mouse, as during a drag.
    if (event.GetEventType() == wxEVT_RIGHT_DOWN && !wxWindow::GetCapture()) {
        if (!DispatchToTools(event))
            ShowMenuAt(event.GetX(), event.GetY());
        return true;
    }
    d2aBaseTool* first = GetFirstTool();
    if (!first || first->GetBusy() || (m_switches & NoMouseModeTools))
        return false;
    // Only a pushed tool takes the event: the idle tools still get their
    // presses in this mode.
    if (event.ControlDown() && event.ShiftDown() && !wxDynamicCast(first, d2aZoomTool)) {
        // Any mouse event with Control and Shift held brings the zoom tool, even plain motion. The
        // clone is then on top, which keeps the next event from adding another.
        PushZoomClone();
        return true;
    }
    // With Control held the press drags what it hits.
    if (event.ControlDown() && !event.ShiftDown() && event.GetEventType() == wxEVT_LEFT_DOWN &&
        PushControlDragTool()) {
        // The new tool was not there when the press arrived, so the same press is sent on to it.
        DispatchToTools(event);
        return true;
    }
    return false;
}

void d2aStToolContr::OnMouseEvent(wxMouseEvent& event)
{
    // Stored before anything else, because the status refresh on the next step and later menu and
    // key commands read the position from here.
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    SetStatusText("", 0);
    d2aDrawingPart* part = GetDrawingPart();
    if (!part || !part->GetDrawer2D()) {
        event.Skip();
        return;
    }
    // A click on the drawing gives it the keyboard, with whichever tool.
    // Asked even where the window library reports the focus here already:
    // it reports a focus asked for that the toolkit dropped (its window
    // disabled for a while), and the keys then went nowhere.
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        if (wxWindow* window = part->GetDisplayWindow())
            window->SetFocus();
    if (m_rightButtonPanning ? MouseModeA(event) : MouseModeB(event))
        return;
    event.Skip();
}
