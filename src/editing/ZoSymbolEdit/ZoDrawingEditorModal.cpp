/*
 * Lets the frame-based symbol editor run like a modal dialog, with its own event loop and the
 * other windows disabled. ShowModal blocks in that loop until EndModal leaves it, and then returns
 * m_returnCode. The exit commands preset this code and force a close, while the close box and
 * Escape ask about changes first; both ways meet in OnCloseWindow. Saving as a library element
 * copies the content into a new d2aCameleon and ends the editor as cancelled.
 */
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"

#include "editing/ZoSymbolEdit/ZoShapeClipboard.h"
#include "model/ZoDrawing.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

wxBEGIN_EVENT_TABLE(ZoDrawingEditorModal, ZoDrawingEditor)
    EVT_MENU(ID_EDITOR_DISCARD_EXIT, ZoDrawingEditorModal::OnDiscardAndExit)
        EVT_MENU(ID_EDITOR_STORE_EXIT, ZoDrawingEditorModal::OnStoreAndExit)
            EVT_MENU(ID_EDITOR_SAVEAS_EXIT, ZoDrawingEditorModal::OnSaveAsLibraryElement)
                EVT_CLOSE(ZoDrawingEditorModal::OnCloseWindow) EVT_CHAR_HOOK(ZoDrawingEditorModal::OnCharHook)
                    wxEND_EVENT_TABLE()

                        ZoDrawingEditorModal::SaveAsDialog& ZoDrawingEditorModal::SaveAs()
{
    // One callback serves all editors. It is created empty on the first call, and the reference
    // lets the program install its dialog; until then, saving as a library element stops early.
    static SaveAsDialog dialog;
    return dialog;
}

ZoDrawingEditorModal::ZoDrawingEditorModal(d2aDrawing* drawing, wxWindow* parent, wxWindowID id,
                                           const wxString& title, const wxPoint& pos, const wxSize& size,
                                           long style)
    : ZoDrawingEditor(drawing, parent, id, title, pos, size, style)
{
}

ZoDrawingEditorModal::~ZoDrawingEditorModal()
{
    // A run still open is ended while the loop exists, as EndModal has to tell it to exit.
    if (m_modal)
        EndModal(wxID_CANCEL);
    m_eventLoop.reset();
}

void ZoDrawingEditorModal::SetElementName(const wxString& name)
{
    m_elementName = name;
    SetTitle(_("Symboleditor") + " - " + name);
}

void ZoDrawingEditorModal::SetLibrary(LibrariesDirectory* folder, LibraryFile* file)
{
    m_libraryFolder = folder;
    m_libraryFile = file;
}

int ZoDrawingEditorModal::ShowModal()
{
    // Refused before the hooks hear of it: a run they were told of must end
    // once for each time they were.
    if (m_modal) {
        wxFAIL_MSG("ZoDrawingEditorModal::ShowModal called twice");
        return m_returnCode;
    }
    // An answer other than wxID_NONE means that a hook prevents the run. The caller then gets 0,
    // which is neither wxID_OK nor wxID_CANCEL, and the window is not shown.
    if (wxModalDialogHook::CallEnter(nullptr) != wxID_NONE)
        return 0;
    GetAuiManager().Update();
    if (GetCanvas())
        GetCanvas()->SetMappingShowAll(true);
    if (d2aStToolContr* tools = GetToolController(); tools && !tools->GetFirstTool())
        tools->ReStart();
    // Without a parent the editor attaches itself to the application's top window, unless it is
    // that window.
    if (!GetParent()) {
        wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        if (top && top != this)
            SetParent(top);
    }
    Show(true);
    // Must be set before the loop runs, because EndModal refuses to act without it.
    m_modal = true;
    wxASSERT_MSG(!m_windowDisabler, "disabling windows twice?");
    // Disables the program's other top-level windows until Show(false) drops the object.
    m_windowDisabler = std::make_unique<wxWindowDisabler>(this);
    if (!m_eventLoop)
        m_eventLoop = std::make_unique<wxEventLoop>();
    m_eventLoop->Run();
    return m_returnCode;
}

void ZoDrawingEditorModal::EndModal(int code)
{
    wxASSERT_MSG(m_eventLoop, "ZoDrawingEditorModal is not modal");
    m_returnCode = code;
    if (!m_modal) {
        wxFAIL_MSG("ZoDrawingEditorModal::EndModal called twice");
        return;
    }
    wxModalDialogHook::CallExit(nullptr);
    // Cleared before Show(false) below, which would otherwise see an open run and call EndModal
    // again.
    m_modal = false;
    if (m_eventLoop)
        m_eventLoop->Exit(0);
    Show(false);
}

bool ZoDrawingEditorModal::Show(bool show)
{
    if (!show) {
        // The other windows are enabled again before this one hides, so that the system can
        // activate one of them rather than a window of another program.
        m_windowDisabler.reset();
        // Hiding the window from outside during a run counts as cancelling it; otherwise the loop
        // would go on without a visible window.
        if (m_modal)
            EndModal(wxID_CANCEL);
    }
    return ZoDrawingEditor::Show(show);
}

void ZoDrawingEditorModal::OnDiscardAndExit(wxCommandEvent&)
{
    m_returnCode = wxID_CANCEL;
    // A forced close cannot be vetoed, so OnCloseWindow skips its question and keeps the code set
    // here.
    Close(true);
}

void ZoDrawingEditorModal::OnStoreAndExit(wxCommandEvent&)
{
    m_returnCode = wxID_OK;
    Close(true);
}

void ZoDrawingEditorModal::OnCloseWindow(wxCloseEvent& event)
{
    // Yes gives wxID_OK and No gives wxID_CANCEL. Cancel vetoes the close, and the loop keeps
    // running with the tools untouched.
    if (event.CanVeto() && GetDrawing() && GetDrawing()->GetModificationCount() != 0) {
        const int answer = AskToKeepChanges();
        if (answer == wxCANCEL) {
            event.Veto();
            return;
        }
        m_returnCode = answer == wxYES ? wxID_OK : wxID_CANCEL;
    }
    // The stored drawing carries no selection.
    StopToolsAndDeselect(false);
    EndModal(m_returnCode);
}

void ZoDrawingEditorModal::OnCharHook(wxKeyEvent& event)
{
    // A tool above the selection mode, or one in the middle of a shape or
    // a text, takes Escape for itself; with none, Escape ends the editor as
    // its close box does, asking about changes first.
    const d2aStToolContr* tools = GetToolController();
    // With one idle tool on the stack, Escape closes the editor. With two, or with a single busy
    // one, the key is passed on, as is Escape with a modifier such as Shift.
    const d2aBaseTool* first = tools ? tools->GetFirstTool() : nullptr;
    const bool toolTakesIt = tools && (tools->GetToolStack().size() > 1 || (first && first->GetBusy()));
    if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers() || toolTakesIt || !m_modal) {
        event.Skip();
        return;
    }
    Close();
}

void ZoDrawingEditorModal::OnSaveAsLibraryElement(wxCommandEvent&)
{
    if (d2aStToolContr* tools = GetToolController()) {
        tools->StopAllTools(false);
        // The tools start again because the editor stays open if no dialog is installed or the
        // user does not confirm.
        tools->ReStart();
    }
    if (!SaveAs())
        return;
    d2aSmrtPtr<d2aCameleon> cameleon = NewCameleonOfContent();
    // The content now lives in the new element: the caller stores nothing.
    if (SaveAs()(cameleon.Get(), m_elementName, m_libraryFolder, m_libraryFile) == wxID_OK) {
        m_returnCode = wxID_CANCEL;
        Close(true);
    }
}

// Returns a newly allocated element that the caller must take charge of. It holds a copy, so the
// edited drawing stays as it is if saving is called off.
d2aCameleon* ZoDrawingEditorModal::NewCameleonOfContent() const
{
    auto* cameleon =
        new d2aCameleon(wxString(), 0, 0, d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr);
    auto* symbol = new d2aSymbol(cameleon, 0, 0);
    d2aDrawing* edited = GetDrawing();
    d2aDrawing* target = symbol->GetDrawing();
    if (edited && target) {
        // Both the symbol's drawing and the element take over the id of the edited drawing.
        target->SetDrawingId(edited->GetDrawingId());
        cameleon->SetDrawingId(edited->GetDrawingId());
    }
    cameleon->AddAppearance(symbol);
    if (edited && target) {
        ZoDrawing::CopyContent(*target, *edited);
        // Applied to the copy's root only, so the editor keeps its own edit state.
        ZoShapeClipboard::ForgetEditState(target->GetRootObject());
    }
    return cameleon;
}
