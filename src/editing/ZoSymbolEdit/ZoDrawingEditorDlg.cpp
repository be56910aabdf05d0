/*
 * Runs a drawing part inside a modal wxDialog with undo, clipboard and tool bar support.
 * SetDrawingPart supplies the part, its canvas and its drawing, and subscribes to the drawing's
 * label events; these fill m_menuStringsProcessor, from which undo and redo work. ProcessEvent
 * first blocks commands whose tool is disabled, then tries the dialog, then the central document
 * processor. OnStore and OnCancel stop the running tools before they end the modal run.
 */
#include "editing/ZoSymbolEdit/ZoDrawingEditorDlg.h"

#include "editing/ZoSymbolEdit/ZoEditorHistory.h"
#include "editing/ZoSymbolEdit/ZoShapeClipboard.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aComEvent.h>

#include <wx/aui/auibar.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoDrawingEditorDlg, wxDialog);

wxBEGIN_EVENT_TABLE(ZoDrawingEditorDlg, wxDialog) EVT_MENU(wxID_CUT, ZoDrawingEditorDlg::OnCutShape)
    EVT_MENU(wxID_COPY, ZoDrawingEditorDlg::OnCopyShape)
        EVT_MENU(wxID_PASTE, ZoDrawingEditorDlg::OnPasteShape)
            EVT_UPDATE_UI(wxID_PASTE, ZoDrawingEditorDlg::OnUpdatePaste)
                EVT_UPDATE_UI(wxID_CUT, ZoDrawingEditorDlg::OnUpdateCutCopy)
                    EVT_UPDATE_UI(wxID_COPY, ZoDrawingEditorDlg::OnUpdateCutCopy)
                        EVT_BUTTON(10002, ZoDrawingEditorDlg::OnStore)
                            EVT_BUTTON(10003, ZoDrawingEditorDlg::OnCancel)
                                EVT_MENU(wxID_UNDO, ZoDrawingEditorDlg::OnUndo)
                                    EVT_MENU(wxID_REDO, ZoDrawingEditorDlg::OnRedo)
                                        EVT_UPDATE_UI(wxID_UNDO, ZoDrawingEditorDlg::OnUpdateUndo)
                                            EVT_UPDATE_UI(wxID_REDO, ZoDrawingEditorDlg::OnUpdateRedo)
                                                wxEND_EVENT_TABLE()

                                                    ZoDrawingEditorDlg::ZoDrawingEditorDlg()
{
    m_auiManager.SetFlags(wxAUI_MGR_DEFAULT);
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &ZoDrawingEditorDlg::OnComEvent, this);
}

ZoDrawingEditorDlg::~ZoDrawingEditorDlg()
{
    // This mirrors the Bind in the constructor with the same method and object. The globals can
    // outlive the dialog, and a handler left bound would be called on a destroyed window.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &ZoDrawingEditorDlg::OnComEvent, this);
    ConnectDrawing(false);
    // wxAuiManager hooks into the window it manages and has to be detached before that window is
    // gone.
    m_auiManager.UnInit();
}

void ZoDrawingEditorDlg::SetDrawingPart(d2aDrawingPart* part, d2aCanvas* canvas)
{
    // The old drawing must be released while m_drawing still names it; after the assignment below
    // there would be no way to reach its handler. A null part leaves m_drawing null, and the
    // second ConnectDrawing then does nothing.
    ConnectDrawing(false);
    m_drawingPart = part;
    m_canvas = canvas;
    m_drawing = part ? part->GetDrawing() : nullptr;
    ConnectDrawing(true);
}

// Not handled here: the communication events take the route of
// ProcessEvent.
void ZoDrawingEditorDlg::OnComEvent(d2aComEvent& event)
{
    event.Skip();
}

void ZoDrawingEditorDlg::SetToolBar(int slot, wxAuiToolBar* bar)
{
    // A slot outside 0 to ToolBarSlots - 1 is ignored without a message.
    if (slot >= 0 && slot < ToolBarSlots)
        m_toolBars[slot] = bar;
}

void ZoDrawingEditorDlg::ConnectDrawing(bool connect)
{
    if (!m_drawing)
        return;
    if (connect)
        m_drawing->Bind(d2aEVT_UNDO_REDO_LABELS, &ZoDrawingEditorDlg::OnMenuStrings, this);
    else
        m_drawing->Unbind(d2aEVT_UNDO_REDO_LABELS, &ZoDrawingEditorDlg::OnMenuStrings, this);
}

int ZoDrawingEditorDlg::ShowModal()
{
    m_auiManager.Update();
    if (m_canvas)
        m_canvas->SetMappingShowAll(true);
    return wxDialog::ShowModal();
}

// Slots never filled are null and are skipped. If two bars carry the same id, the one in the lower
// slot is returned.
wxAuiToolBar* ZoDrawingEditorDlg::FindToolBarWithTool(int id) const
{
    for (wxAuiToolBar* bar : m_toolBars)
        if (bar && bar->FindTool(id))
            return bar;
    return nullptr;
}

// For example, a wxID_PASTE menu event whose tool is greyed returns false at once, and neither the
// event table nor the central processor sees it. An id found on no tool bar passes this gate and
// is handled normally.
bool ZoDrawingEditorDlg::ProcessEvent(wxEvent& event)
{
    // A disabled tool does nothing.
    if (event.GetEventType() == wxEVT_MENU)
        if (wxAuiToolBar* bar = FindToolBarWithTool(event.GetId());
            bar && !bar->GetToolEnabled(event.GetId()))
            return false;
    if (wxDialog::ProcessEvent(event))
        return true;
    d2aDocumentCommandProcessor* central = d2aDocviewProcessor();
    return central && central->ProcessEvent(event);
}

void ZoDrawingEditorDlg::OnStore(wxCommandEvent&)
{
    if (d2aToolContr* tools = m_drawingPart ? m_drawingPart->GetCanvasToolContr() : nullptr)
        tools->StopAllTools(false);
    // The tools are stopped first, while the part still has its edit state.
    ZoShapeClipboard::ForgetEditState(m_drawingPart);
    EndModal(wxID_OK);
}

void ZoDrawingEditorDlg::OnCancel(wxCommandEvent&)
{
    if (d2aToolContr* tools = m_drawingPart ? m_drawingPart->GetCanvasToolContr() : nullptr)
        tools->StopAllTools(true);
    EndModal(wxID_CANCEL);
}

void ZoDrawingEditorDlg::OnMenuStrings(d2aCommandProcessorEvent& event)
{
    // Skipping lets other handlers bound to the drawing receive the same event.
    event.Skip();
    ZoEditorHistory::Remember(event, m_menuStringsProcessor);
}
