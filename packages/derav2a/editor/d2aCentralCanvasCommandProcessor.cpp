/*
 * Manages the canvas editor's documents and links its menus to the drawing in the active part.
 * ProcessEvent tries the event table and the base class first and passes menu and update-UI events
 * left over to the active drawing's command processor. SetCurrentView moves the notice connections
 * from the old view to the new one and sets the cameleon root to match. The layer and image
 * methods share d2aExpandEditorFile, which reports a bad name itself and returns an empty string,
 * so their callers just test for empty.
 */
#include <derav2a/editor/d2aCentralCanvasCommandProcessor.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPathList.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/intl.h>
#include <wx/window.h>

#include <array>
#include <fstream>

// In the table below the undo and redo rows have to stand before the wxID_ANY row of the same
// event type, because rows are tried in order. A handler that skips its event passes it on to the
// next matching row.
wxIMPLEMENT_CLASS(d2aCentralCanvasCommandProcessor, d2aDocumentCommandProcessor);

using ChangedDocumentFunction = void (wxEvtHandler::*)(d2aCommandEvent&);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCentralCanvasCommandProcessor, d2aDocumentCommandProcessor)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_PROCESSOR_BUSY_BEGIN, d2aCentralCanvasCommandProcessor::OnBusyBegin)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_PROCESSOR_BUSY_END, d2aCentralCanvasCommandProcessor::OnBusyEnd)
    wx__DECLARE_EVT0(d2aEVT_CURRENT_DOCUMENT_CHANGED,
                     wxEVENT_HANDLER_CAST(ChangedDocumentFunction, d2aCentralCanvasCommandProcessor::OnChangedDocument))
    EVT_UPDATE_UI(wxID_UNDO, d2aCentralCanvasCommandProcessor::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, d2aCentralCanvasCommandProcessor::OnUpdateRedo)
    EVT_MENU(wxID_ANY, d2aCentralCanvasCommandProcessor::OnMenu)
    EVT_UPDATE_UI(wxID_ANY, d2aCentralCanvasCommandProcessor::OnUpdateMenu)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The notices of the current view the processor follows (asked for at run
    // time: the event types are numbered during static initialisation).
    std::array<wxEventType, 5> ViewNotices()
    {
        return {d2aEVT_COMMAND_DONE, d2aEVT_COMMAND_UNDONE, d2aEVT_COMMAND_REDONE, d2aEVT_QUERY_UNDO,
                d2aEVT_QUERY_REDO};
    }

    d2aDrawingPart* ActivePart()
    {
        return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    }

} // namespace

d2aCentralCanvasCommandProcessor* GetCentralCanvasCommandProcessor()
{
    return wxDynamicCast(d2aDocviewProcessor(), d2aCentralCanvasCommandProcessor);
}

d2aCentralCanvasCommandProcessor::d2aCentralCanvasCommandProcessor(std::uint32_t processorFlags,
                                                                   bool reserved, int maxCommands)
    : d2aDocumentCommandProcessor(processorFlags, reserved, maxCommands)
{
}

d2aCentralCanvasCommandProcessor::~d2aCentralCanvasCommandProcessor()
{
    DestroyDialogs();
}

void d2aCentralCanvasCommandProcessor::SetPointLibrary(d2aCanvasDocument* library)
{
    m_pointLibrary = library;
}

void d2aCentralCanvasCommandProcessor::DestroyDialogs()
{
    // The loop takes the addresses of the members so that it can null them as well. Both
    // OnBeforeExit and the destructor come here, and the second call then finds nothing left to
    // destroy.
    for (wxWindow** dialog : {&m_layerDialog, &m_layerOrderDialog, &m_structureDialog}) {
        if (*dialog)
            (*dialog)->Destroy();
        *dialog = nullptr;
    }
}

void d2aCentralCanvasCommandProcessor::OnBeforeExit()
{
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr, false);
    DestroyDialogs();
}

d2aCanvasDocument* d2aCentralCanvasCommandProcessor::GetCanvasDocument() const
{
    return wxDynamicCast(GetCurrentDocument(), d2aCanvasDocument);
}

d2aCanvasView* d2aCentralCanvasCommandProcessor::GetCanvasView() const
{
    if (!GetCurrentDocument() || !GetCurrentView())
        return nullptr;
    return wxDynamicCast(GetCurrentView(), d2aCanvasView);
}

bool d2aCentralCanvasCommandProcessor::ShowDlg(const d2aCommandId&, bool, bool)
{
    return false;
}

void d2aCentralCanvasCommandProcessor::UpdateAllDocumentViews()
{
    // The loop runs over a copy of the list, so a view update that opens or closes a document does
    // not disturb it.
    const d2aDocumentList documents = GetDocuments();
    for (const d2aSmrtPtr<d2aDocument>& document : documents)
        document->UpdateAllViews(nullptr, 4, nullptr);
}

void d2aCentralCanvasCommandProcessor::SetCurrentView(d2aView* view)
{
    d2aView* current = GetCurrentView();
    if (!current && !view)
        return;
    // Setting the same open view again is no leaving: nothing is disconnected or connected, and
    // each notice still arrives once. Going from view A to view B takes the notices off A and
    // connects them to B. A current view that is closed counts as left even when it is passed in
    // again.
    const bool leaving = current && (current != view || current->IsClosed());
    if (leaving)
        for (const wxEventType type : ViewNotices())
            current->DisconnectEvent(type, this);
    if (view && (leaving || !current)) {
        view->ConnectEvent(d2aEVT_COM_EVENT, this);
        for (const wxEventType type : ViewNotices())
            view->ConnectEvent(type, this);
    }
    // The base class has to take over the view before GetCanvasDocument is asked, or the cameleon
    // root would come from the document being left. The root becomes null when the new document is
    // no canvas document or has no drawing.
    d2aDocumentCommandProcessor::SetCurrentView(view);
    d2aCanvasDocument* document = GetCanvasDocument();
    d2aCameleon::SetCameleonRoot(document && document->GetDrawing() ? document->GetDrawing()->GetRootObject()
                                                                    : nullptr);
    RefillLayerOrderDialog();
}

d2aCommandProcessor* d2aCentralCanvasCommandProcessor::ActiveDrawingProcessor()
{
    d2aDrawingPart* part = ActivePart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

bool d2aCentralCanvasCommandProcessor::ProcessEvent(wxEvent& event)
{
    if (d2aDocumentCommandProcessor::ProcessEvent(event))
        return true;
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_MENU && type != wxEVT_UPDATE_UI)
        return false;
    if (d2aCommandProcessor* processor = ActiveDrawingProcessor())
        return processor->ProcessEvent(event);
    // Without an active drawing an update-UI event disables its item, and a menu event does
    // nothing. Both count as handled and go no further. The cast holds because wxEVT_UPDATE_UI is
    // the one type left at this point.
    if (type == wxEVT_UPDATE_UI)
        DisableCommandItems(static_cast<wxUpdateUIEvent&>(event));
    return true;
}

void d2aCentralCanvasCommandProcessor::OnBusyBegin(d2aCommandProcessorEvent& event)
{
    ShowActivePartCursor(d2aCURSOR_WAIT, wxCURSOR_WAIT);
    event.Skip();
}

void d2aCentralCanvasCommandProcessor::OnBusyEnd(d2aCommandProcessorEvent& event)
{
    ShowActivePartCursor(d2aCURSOR_ARROW, wxCURSOR_ARROW);
    event.Skip();
}

void d2aCentralCanvasCommandProcessor::OnChangedDocument(d2aCommandEvent& event)
{
    event.Skip();
    const d2aCanvasDocument* document = GetCanvasDocument();
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    // A scale of 0 would make the tolerances endless.
    if (!document || !habitat || document->GetUnitsScale() == 0)
        return;
    // The tolerances are divided by the document's scale: an aberration of 2 at a scale of 0.5 is
    // passed on as 4. They are set through a static method and not per document, so they must be
    // set anew at each change of document.
    const double scale = document->GetUnitsScale();
    d2aHabitat::SetCurveAberrations(habitat->GetConversionAberration().GetValue() / scale,
                                    habitat->GetArcConversionAberration().GetValue() / scale);
}

void d2aCentralCanvasCommandProcessor::UpdateHistoryItem(wxUpdateUIEvent& event, bool undo)
{
    // Without a canvas document or an active part the event is skipped and goes on to the wxID_ANY
    // row, OnUpdateMenu. Otherwise it is answered here, and a part without a command processor
    // gets a disabled item.
    if (!GetCanvasDocument() || !ActivePart()) {
        event.Skip();
        return;
    }
    d2aCommandProcessor* processor = ActiveDrawingProcessor();
    event.Enable(processor && (undo ? processor->CanUndo() : processor->CanRedo()));
}

void d2aCentralCanvasCommandProcessor::OnUpdateUndo(wxUpdateUIEvent& event)
{
    UpdateHistoryItem(event, true);
}

void d2aCentralCanvasCommandProcessor::OnUpdateRedo(wxUpdateUIEvent& event)
{
    UpdateHistoryItem(event, false);
}

wxString d2aExpandEditorFile(const wxString& filename, const wxString& notInFormat)
{
    d2aPathList paths;
    paths.Add(".");
    wxString expanded = wxFileName(filename).GetFullPath();
    if (!paths.ExpandPath(expanded)) {
        TheGeneralGlobal->ReportErrorF(d2aError_CouldNotEvaluatePath, _("Could not expand %s resulted in %s"),
                                       wxFileName(filename).GetFullPath(), paths.GetExpandOutput());
        return wxString();
    }
    // The expansion can also succeed and yield nothing, which gets its own report. Callers mark
    // notInFormat with wxTRANSLATE, which leaves the text unchanged, so the translation is looked
    // up here. Its two %s take the file name and the searched folders, in that order.
    if (expanded.empty())
        TheGeneralGlobal->ReportErrorF(d2aError_NotSpecified, wxGetTranslation(notInFormat), filename,
                                       paths.GetAsString());
    return expanded;
}

bool d2aCentralCanvasCommandProcessor::LoadLayers(const wxString& filename)
{
    d2aCanvasDocument* document = GetCanvasDocument();
    const wxString expanded =
        document ? d2aExpandEditorFile(filename, wxTRANSLATE("Filename %s not in %s")) : "";
    // An empty name stands for a missing document as well as a failed expansion, so document can
    // be used unchecked after this test. A missing document is not reported.
    if (expanded.empty())
        return false;
    std::ifstream stream(expanded.fn_str());
    if (!stream) {
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("Sorry, could not open file %s for import"), expanded);
        return false;
    }
    // A file the reader cannot read whole leaves the document's table as it
    // was: a half table would lose the user's layers.
    d2aSmrtPtr<d2aLayers> layers = new d2aLayers;
    d2aIOHandlerCVGIn in;
    if (!in.LoadLayers(stream, layers.Get()))
        return false;
    // The new table is indexed before the document receives it, so the document does not hold it
    // half prepared.
    layers->UpdateIndexes();
    document->SetLayerSetup(layers.Get());
    return true;
}

bool d2aCentralCanvasCommandProcessor::SaveLayers(const wxString& filename)
{
    d2aCanvasDocument* document = GetCanvasDocument();
    const wxString expanded =
        document ? d2aExpandEditorFile(filename, wxTRANSLATE("Filename %s not in %s")) : "";
    if (expanded.empty())
        return false;
    // A document without a layer setup gets a report, and no file is written.
    if (document->GetLayerSetup())
        document->GetLayerSetup()->SaveLayers(expanded);
    else
        TheGeneralGlobal->ReportError(d2aError_NotSpecified, _("Document does not have layer setup"));
    return true;
}

bool d2aCentralCanvasCommandProcessor::ExportImage(d2aCanvasDocument* document, const wxString& filename,
                                                   int type, d2aCanvasObject* object)
{
    const wxString expanded = d2aExpandEditorFile(filename, wxTRANSLATE("file name %s not in %s"));
    d2aDrawingPart* part = ActivePart();
    if (expanded.empty() || !document || !part || !part->GetDrawer2D())
        return false;
    d2aCanvasDocumentIOHandlerImageOut writer(type);
    writer.SetBorder(10, true);
    writer.SetShowObject(object);
    // The axis direction and the area are taken from the active part's drawer, so the image shows
    // the part of the drawing visible on screen.
    writer.SetYaxis(part->GetDrawer2D()->GetYaxis());
    writer.SetArea(part->GetDrawer2D()->GetVisibleBbox());
    d2aAtomicFile file(expanded);
    if (!file.IsOk()) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, file.GetError());
        return false;
    }
    // The stream writes through the buffer into the file. Declared in this order, they are
    // destroyed in reverse, so neither the stream nor the buffer outlives what it writes to.
    d2aAtomicFileBuf buffer(file);
    std::ostream stream(&buffer);
    const bool saved = writer.CanSave(document) && writer.Save(stream, document);
    // A cancelled size writes nothing and is no failure to report.
    if (writer.GetCancelled())
        return false;
    // The order of the tests matters. A failed save stops before Commit, so the existing file
    // stays as it was, and flush pushes the last buffered bytes into the file before Commit puts
    // it in place. A cancelled save has to be sorted out above, or it would be reported here as a
    // failure.
    if (!saved || !stream.flush() || !file.Commit()) {
        // The file's own failure names the file and the system's reason.
        TheGeneralGlobal->ReportError(
            d2aError_SaveFile, !file.GetError().empty()
                                   ? file.GetError()
                                   : wxString::Format(_("Sorry, could not save document to file %s"), filename));
        return false;
    }
    return true;
}
