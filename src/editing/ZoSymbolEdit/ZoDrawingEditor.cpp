/*
 * Edits one drawing in a frame of its own, with its own canvas, drawing part, tool controller,
 * menus and status bar. The constructor builds these parts in a fixed order and then binds to the
 * drawing's command events. Those events keep the undo and redo menu items current and feed a
 * count of the commands done since opening. Closing uses that count: when the user declines the
 * changes, the drawing is undone back to where it started. Events the frame does not handle itself
 * go on to the central command processor.
 */
#include "editing/ZoSymbolEdit/ZoDrawingEditor.h"

#include "editing/ZoMasterTools/ZoMaster12.h"
#include "editing/ZoSymbolEdit/ZoEditorHistory.h"
#include "editing/ZoSymbolEdit/ZoShapeClipboard.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "platform/ZoMenuBarFit.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoNotebookConnector.h"
#include "project/ZoView.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/msgdlg.h>

wxBEGIN_EVENT_TABLE(ZoDrawingEditor, wxFrame) EVT_CLOSE(ZoDrawingEditor::OnCloseWindow)
    EVT_MENU(wxID_UNDO, ZoDrawingEditor::OnUndo) EVT_MENU(wxID_REDO, ZoDrawingEditor::OnRedo)
        EVT_MENU(wxID_CUT, ZoDrawingEditor::OnCutShape) EVT_MENU(wxID_COPY, ZoDrawingEditor::OnCopyShape)
            EVT_MENU(wxID_PASTE, ZoDrawingEditor::OnPasteShape) EVT_UPDATE_UI(wxID_UNDO,
                                                                              ZoDrawingEditor::OnUpdateUndo)
                EVT_UPDATE_UI(wxID_REDO, ZoDrawingEditor::OnUpdateRedo)
                    EVT_COM_EVENT(ZoDrawingEditor::OnComEvent) EVT_UPDATE_UI(wxID_PASTE,
                                                                             ZoDrawingEditor::OnUpdatePaste)
                        EVT_UPDATE_UI(wxID_CUT, ZoDrawingEditor::OnUpdateCutCopy)
                            EVT_UPDATE_UI(wxID_COPY, ZoDrawingEditor::OnUpdateCutCopy)
                                EVT_MENU_HIGHLIGHT_ALL(ZoDrawingEditor::OnMenuHighlight) wxEND_EVENT_TABLE()

                                    ZoDrawingEditor::ZoDrawingEditor(d2aDrawing* drawing, wxWindow* parent,
                                                                     wxWindowID id, const wxString& title,
                                                                     const wxPoint& pos, const wxSize& size,
                                                                     long style)
{
    // Set before CreateControls, which already hands the drawing to the canvas and the tools.
    m_drawing = drawing;
    m_auiManager.SetFlags(wxAUI_MGR_DEFAULT);
    // The window is made the way a dialog's window is.
    SetExtraStyle(GetExtraStyle() | wxTOPLEVEL_EX_DIALOG);
    // The extra style has to be in place before the window is created, hence the separate Create
    // call.
    Create(parent, id, title, pos, size, style, "frame");
    SetClientSize(FromDIP(wxSize(910, 650)));
    CreateControls();
    Centre(wxBOTH);
    // From now on the central processor applies canvas commands here.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->SetActiveDrawingPart(m_drawingPart);
    const wxBitmapBundle icon = d2aMenuIdItem::LoadArtBitmap("AppIcon");
    if (icon.IsOk())
        SetIcon(icon.GetIcon(FromDIP(wxSize(32, 32))));
    m_constructed = true;
    // Bound only now, so commands that ran while the window was being built are not counted as the
    // user's.
    ConnectDrawing(true);
    // SetUpTools made the same call, but at that time OnMenuStrings was not bound yet.
    if (m_drawing && m_drawing->GetCanvasCommandProcessor())
        m_drawing->GetCanvasCommandProcessor()->SetMenuStrings();
}

ZoDrawingEditor::~ZoDrawingEditor()
{
    wxASSERT_MSG(wxDynamicCast(m_drawingPart, ZoDrawingPart), "wxStaticCast() used incorrectly");
    // The handlers are bound to this frame, and the drawing can outlive it; left bound, the next
    // command would call into a destroyed window.
    ConnectDrawing(false);
    // The view that was active before the editor's takes over again.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->ReleaseDrawingPart(m_drawingPart);
    // The AUI manager has hooked itself into the frame and must be detached before the frame is
    // gone.
    m_auiManager.UnInit();
}

// Unbind finds a handler only by the same event, method and object, so every Bind needs its exact
// twin in the other branch. Done, undone and redone commands share one handler, which tells them
// apart by event type.
void ZoDrawingEditor::ConnectDrawing(bool connect)
{
    if (!m_drawing)
        return;
    if (connect) {
        m_drawing->Bind(d2aEVT_UNDO_REDO_LABELS, &ZoDrawingEditor::OnMenuStrings, this);
        m_drawing->Bind(d2aEVT_COMMAND_DONE, &ZoDrawingEditor::OnCommandDone, this);
        m_drawing->Bind(d2aEVT_COMMAND_UNDONE, &ZoDrawingEditor::OnCommandDone, this);
        m_drawing->Bind(d2aEVT_COMMAND_REDONE, &ZoDrawingEditor::OnCommandDone, this);
    } else {
        m_drawing->Unbind(d2aEVT_UNDO_REDO_LABELS, &ZoDrawingEditor::OnMenuStrings, this);
        m_drawing->Unbind(d2aEVT_COMMAND_DONE, &ZoDrawingEditor::OnCommandDone, this);
        m_drawing->Unbind(d2aEVT_COMMAND_UNDONE, &ZoDrawingEditor::OnCommandDone, this);
        m_drawing->Unbind(d2aEVT_COMMAND_REDONE, &ZoDrawingEditor::OnCommandDone, this);
    }
}

d2aStToolContr* ZoDrawingEditor::GetToolController() const
{
    // Null before the part exists, or if its controller is of another class; callers have to test
    // for it.
    return m_drawingPart ? dynamic_cast<d2aStToolContr*>(m_drawingPart->GetCanvasToolContr()) : nullptr;
}

// --------------------------------------------------------------- controls

void ZoDrawingEditor::CreateControls()
{
    // The manager needs its window before any pane can be added.
    m_auiManager.SetManagedWindow(this);
    CreateMenuBar();
    ZoKeepMenuBarFit(*this);
    CreateToolBars();
    const wxSize size = GetSize();
    auto* part = new ZoDrawingPart(size.x, size.y);
    part->SetShowOrigin(false);
    // SetUpCanvas and SetUpTools both work through this member, so it is set before either runs.
    m_drawingPart = part;
    part->SetPageNumbers(false);
    // wxWANTS_CHARS makes keys such as Tab and Enter reach the canvas instead of moving the focus.
    m_canvas = new d2aCanvas(part, this, wxID_ANY, wxDefaultPosition, size, wxWANTS_CHARS);
    m_auiManager.AddPane(m_canvas, wxAuiPaneInfo()
                                       .Name("Canvas")
                                       .CentrePane()
                                       .Row(1)
                                       .Position(1)
                                       .CaptionVisible(false)
                                       .CloseButton(false)
                                       .DestroyOnClose(false)
                                       .Resizable(true)
                                       .PaneBorder(false));
    m_canvas->SetFocus();
    // SetUpCanvas holds the mapping events and SetUpTools resumes them, so both must run, in this
    // order.
    SetUpCanvas();
    SetUpTools();
    CreateStatusFields();
    // Panes only take their place on screen with this call.
    m_auiManager.Update();
}

void ZoDrawingEditor::SetUpCanvas()
{
    d2aDrawer2D* drawer = m_drawingPart->GetDrawer2D();
    // One mapping-change event at the end of the set-up.
    drawer->HoldMappingEvents();
    drawer->SetSplineAberration(1000.0);
    if (m_drawing) {
        m_canvas->SetDrawing(m_drawing.Get());
        m_drawingPart->SetShowObject(m_drawing->GetRootObject());
    }
    drawer->SetFontHeightThreshold(100);
    d2aSetFreetypeLoadFlags(32);
    m_drawingPart->SetBorder(25);
    m_canvas->SetScrollbars(20, 20, 50, 50, 0, 0);
    m_canvas->SetMappingWidthHeight(-1000, -1000, 50, 50);
    m_drawingPart->SetMinimumUpp(0.2);
    m_canvas->SetLimitToScrollMaximum(true);
    // The scroll limits come from the pages of a ZoDrawing. With another class, or with no
    // drawing, the check fails and no limits are set here.
    if (auto* pages = wxDynamicCast(m_drawing.Get(), ZoDrawing)) {
        double minX, minY, maxX, maxY;
        ZoViewCanvas::PageScrollArea(*pages, minX, minY, maxX, maxY);
        m_canvas->SetScrollMaximum(minX, minY, maxX, maxY);
    } else {
        wxFAIL_MSG("wxStaticCast() used incorrectly");
    }
    m_canvas->SetScrollStepX(10);
    m_canvas->SetScrollStepY(10);
    m_canvas->SetBackgroundFill(d2aFill(wxColour(220, 220, 220), d2aFILL_SOLID));
    m_drawingPart->SetGridStroke(d2aStroke(wxColour(129, 129, 129), 0, d2aSTROKE_DOT));
    m_drawingPart->SetGridSize(0);
    // A grid point every 100 world units in x and y.
    m_drawingPart->SetGridSpacing(100.0, 100.0);
    m_drawingPart->SetGrid(true);
    m_drawingPart->SetGridAtFront(false);
    m_drawingPart->SetGridThreshold(5);
    m_canvas->SetCursor(wxCursor(wxCURSOR_PENCIL));
    m_canvas->ClearBackground();
}

void ZoDrawingEditor::SetUpTools()
{
    // Reached again later through the drawing part, see GetToolController.
    auto* tools = new d2aStToolContr(m_drawingPart, this);
    // As the project views have them.
    ZoNotebookConnector::SetUpToolController(*tools);
    tools->RestoreTopTool(true);
    tools->RestoreTopTool(false);
    // The symbol selection mode: shapes are edited in dialogs, pins start
    // no wires.
    d2aSmrtPtr<ZoMaster12> master = new ZoMaster12(tools);
    // The same id that ZoPushMasterTool gives its plain selection master.
    master->SetInitiatingMenuId(CmdMenu_PushTool_Ma1());
    master->SetDlgEdit(true);
    master->SetDlgModal(true);
    master->SetWiringAllowed(false);
    master->SetAllowMultiEdit(false);
    // A static setting, so it reaches beyond the master made here.
    d2aMasterTagGroups3::DeselectOnPress = true;
    if (d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr)
        master->SetWireMode(habitat->GetWireMode());
    // Whatever tool is running is stopped before the new master becomes the top tool.
    tools->StopAllTools(true);
    tools->SetTopTool(master.Get());
    if (m_drawing && m_drawing->GetCanvasCommandProcessor())
        m_drawing->GetCanvasCommandProcessor()->SetMenuStrings();
    // Ends the hold begun in SetUpCanvas; until this call the drawer keeps its mapping events
    // back.
    m_drawingPart->GetDrawer2D()->ResumeMappingEvents();
}

void ZoDrawingEditor::CreateStatusFields()
{
    m_statusBar = new wxStatusBar(this, wxID_ANY, wxSTB_SIZEGRIP | wxNO_BORDER, "statusBar");
    // Three fixed widths scaled to the display, and -1 for a last field that takes the remaining
    // space. OnMenuHighlight writes the menu help into that last field, index 3.
    const int widths[] = {FromDIP(57), FromDIP(60), FromDIP(114), -1};
    m_statusBar->SetFieldsCount(4, widths);
    SetStatusBar(m_statusBar);
}

// ---------------------------------------------------------------- routing

bool ZoDrawingEditor::ProcessEvent(wxEvent& event)
{
    // The frame's own table comes first, so undo, redo and the clipboard commands act on this
    // editor and not on the main program.
    if (wxFrame::ProcessEvent(event))
        return true;
    // The central processor carries out the program's commands and hands
    // the framework's to the active drawing part's drawing, which is ours.
    d2aDocumentCommandProcessor* central = d2aDocviewProcessor();
    return central && central->ProcessEvent(event);
}

// ------------------------------------------------------------- undo, redo

void ZoDrawingEditor::OnMenuStrings(d2aCommandProcessorEvent& event)
{
    // Skipped first, so other handlers bound to the drawing see the event even when this one
    // returns early.
    event.Skip();
    if (!m_drawingPart || !ZoEditorHistory::Remember(event, m_menuStringsProcessor))
        return;
    // The menu follows only a processor that is known to belong to this editor's drawing; events
    // from others must not switch its items.
    if (!m_editMenu || !m_drawingPart->GetDrawing() ||
        !ZoEditorHistory::Known(m_menuStringsProcessor, m_drawing.Get()))
        return;
    m_editMenu->Enable(wxID_UNDO, event.CanUndo());
    m_editMenu->Enable(wxID_REDO, event.CanRedo());
}

void ZoDrawingEditor::OnCommandDone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    // A redo counts like a new command. Two commands, one undo and one redo give 1, 2, 1, 2.
    // Undoing work from before the opening makes the count negative.
    m_doneSinceOpening += event.GetEventType() == d2aEVT_COMMAND_UNDONE ? -1 : 1;
}

// Each Undo raises an undone event, and OnCommandDone lowers the count by one, so a count of 3
// takes three rounds. A count of zero or less undoes nothing, which leaves work from before the
// opening alone.
void ZoDrawingEditor::UndoToOpening()
{
    d2aCanvasCommandProcessor* processor = m_drawing ? m_drawing->GetCanvasCommandProcessor() : nullptr;
    while (processor && m_doneSinceOpening > 0 && processor->CanUndo()) {
        const int before = m_doneSinceOpening;
        processor->Undo();
        // If an undo did not lower the count, the loop condition might never change, so it ends
        // here.
        if (m_doneSinceOpening >= before)
            break;
    }
}

// ----------------------------------------------------------------- status

void ZoDrawingEditor::OnComEvent(d2aComEvent& event)
{
    // The cast gives null for an event from any other source, which is then passed on with Skip.
    auto* tools = dynamic_cast<d2aStToolContr*>(event.GetEventObject());
    if (event.GetId() != sig_changedStatusText || !m_statusBar || !tools) {
        event.Skip();
        return;
    }
    tools->ShowStatusFields(*m_statusBar);
}

void ZoDrawingEditor::OnMenuHighlight(wxMenuEvent& event)
{
    const int id = event.GetMenuId();
    if (id == wxID_SEPARATOR || id == wxID_NONE || !m_statusBar)
        return;
    // Stays empty for an id the menu bar does not know, and the text of the item highlighted
    // before is cleared.
    wxString help;
    if (wxMenuBar* bar = GetMenuBar())
        if (wxMenuItem* item = bar->FindItem(id); item && !item->IsSeparator())
            help = item->GetHelp();
    m_statusBar->SetStatusText(help, 3);
}

// ---------------------------------------------------------------- closing

int ZoDrawingEditor::AskToKeepChanges()
{
    // Answers wxYES, wxNO or wxCANCEL, which OnCloseWindow compares directly.
    return wxMessageBox(_("Möchten Sie die Änderungen am Symbol übernehmen?"), "Pelko2",
                        wxYES_NO | wxCANCEL | wxICON_QUESTION, d2aDialogParent());
}

void ZoDrawingEditor::StopToolsAndDeselect(bool abort)
{
    // The tools stop before the edit state is forgotten, since a running tool may still be using
    // it.
    if (d2aStToolContr* tools = GetToolController())
        tools->StopAllTools(abort);
    ZoShapeClipboard::ForgetEditState(m_drawingPart);
}

void ZoDrawingEditor::OnCloseWindow(wxCloseEvent& event)
{
    // The user is asked only if the close can be refused and the drawing has been modified. A
    // forced close skips the question and also the undo.
    if (event.CanVeto() && m_drawing && m_drawing->GetModificationCount() != 0) {
        const int answer = AskToKeepChanges();
        // Cancel leaves before anything is undone or stopped, so editing goes on as it was.
        if (answer == wxCANCEL) {
            event.Veto();
            return;
        }
        // No keeps nothing: the drawing goes back to what it was.
        if (answer == wxNO)
            UndoToOpening();
    }
    // Runs after a possible undo and for every close that goes ahead, so no tool is left active on
    // the canvas when the window goes.
    if (d2aStToolContr* tools = GetToolController())
        tools->StopAllTools(true);
    // Destroy deletes a top-level window only after pending events are handled, so the frame is
    // still valid while this handler returns.
    Destroy();
}
