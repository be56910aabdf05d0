/*
 * Holds a drawing and its layer table as one document and keeps the two tied together through
 * creation, cloning, loading and saving. The drawing has its own command processor, so its changes
 * reach the document's modification count by drawing events, while commands from elsewhere are
 * counted directly. Loading runs through an I/O handler, then brings layers and objects up to date
 * and announces the result by an event. The drawing points back to the document as its parent, a
 * link that has to be cut whenever the two separate.
 */
#include <derav2a/editor/d2aCanvasDocument.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/intl.h>

#include <fstream>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasDocument, d2aDocument);

const d2aSignal d2aCanvasDocument_sig_layersChanged = wxNewEventType();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasDocument, d2aDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_OPEN, d2aCanvasDocument::OnOpenDocument)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aCanvasDocument::OnDoCommand)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aCanvasDocument::OnDoCommand)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aCanvasDocument::OnUndoCommand)
    EVT_D2A_DRAWING_MODIFIED(d2aCanvasDocument::OnModificationCount)
    EVT_D2A_CAMELEON(d2aCanvasDocument::OnCameleonEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Null when the canvas globals do not exist or have no habitat, so callers must check.
    d2aHabitat* DocumentHabitat()
    {
        return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    }

} // namespace

// Layer table and drawing are deep clones of the habitat's models, so edits in this document do
// not reach the models. Without a habitat the document starts with a plain new drawing and no
// layers.
d2aCanvasDocument::d2aCanvasDocument() : m_lastModified(wxDateTime::Now()), m_lastAccess(m_lastModified)
{
    SetDocumentTypeName("d2aCanvasDocument");
    d2aHabitat* habitat = DocumentHabitat();
    if (habitat && habitat->GetLayerSetup())
        m_layers = static_cast<d2aLayers*>(habitat->GetLayerSetup()->Clone(clone_deep));
    d2aDrawing* model = habitat ? habitat->GetDrawingTemplate() : nullptr;
    AdoptDrawing(model ? static_cast<d2aDrawing*>(model->Clone(clone_deep)) : new d2aDrawing);
    m_drawing->SetName("top");
    m_drawing->SetDrawingId(d2aDrawingId_physical());
    if (m_layers)
        m_layers->SetRoot(nullptr, true);
}

d2aCanvasDocument::d2aCanvasDocument(const d2aCanvasDocument& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aDocument(other, options, refs), m_multiRoot(other.m_multiRoot),
      m_unitsAccuracy(other.m_unitsAccuracy), m_unitsScale(other.m_unitsScale),
      m_normalizeFactor(other.m_normalizeFactor), m_units(other.m_units),
      m_unitsMeasure(other.m_unitsMeasure), m_lastModified(other.m_lastModified),
      m_lastAccess(other.m_lastAccess), m_libraryName(other.m_libraryName),
      m_description(other.m_description), m_version(other.m_version), m_mayEdit(other.m_mayEdit)
{
    SetDocumentTypeName(other.GetDocumentTypeName());
    // One map serves both the drawing and the layers, so references that cross between them can be
    // resolved to the clones rather than to the source document.
    d2aRefMap map;
    // The clones of show, start and main are found under the sources' ids.
    for (auto [source, target] : {std::pair{&other.m_show, &m_show}, std::pair{&other.m_start, &m_start},
                                  std::pair{&other.m_main, &m_main}}) {
        if (!*source)
            continue;
        wxASSERT_MSG((*source)->GetUniqueId() != 0, "id != 0 in d2aCanvasDocument::d2aCanvasDocument");
        // Only registers the member as a place to fill; the clone it is to point to does not exist
        // yet. A source pointer that is null was skipped above, and its member stays null.
        map.ResolveOrAdd(target, d2aIdText((*source)->GetUniqueId()));
    }
    AdoptDrawing(static_cast<d2aDrawing*>(other.m_drawing->Clone(clone_deep, &map)));
    if (other.m_layers)
        m_layers = static_cast<d2aLayers*>(other.m_layers->Clone(clone_deep, &map));
    // Runs after both clones have gone through the map, since a reference may lead to an object
    // that is cloned later than the one holding it.
    map.LinkReferences(true);
    if (m_layers)
        m_layers->SetRoot(m_drawing.Get(), true);
}

d2aCanvasDocument::~d2aCanvasDocument()
{
    // The drawing is counted and may outlive the document, so global pointers to it and its links
    // back to the document are cleared here. The globals themselves may already be gone at
    // shutdown.
    if (d2aCanvasGlobals)
        if (d2aDrawingPart* part = d2aCanvasGlobals->GetActiveDrawingPart();
            part && part->GetDrawing() == m_drawing)
            d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    if (m_drawing) {
        // The cameleon root must not outlive the drawing it lies in.
        if (d2aCameleon::GetCameleonRoot() == m_drawing->GetRootObject())
            d2aCameleon::SetCameleonRoot(nullptr);
        // The drawing may have been given another parent meanwhile, and that link must stay.
        if (m_drawing->GetParent() == this)
            m_drawing->SetParent(nullptr);
        m_drawing->DisconnectEventAll(this);
    }
}

d2aObject* d2aCanvasDocument::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCanvasDocument(*this, options, refs);
}

// The new drawing must not be null. The old one loses its parent link before the assignment, which
// may free it, and only if the link still leads to this document.
void d2aCanvasDocument::AdoptDrawing(d2aDrawing* drawing)
{
    if (m_drawing && m_drawing->GetParent() == this)
        m_drawing->SetParent(nullptr);
    m_drawing = drawing;
    m_drawing->SetParent(this);
}

// Null is accepted and leaves the document without layers; the change event is sent in that case
// too, carrying a null table.
void d2aCanvasDocument::SetLayerSetup(d2aLayers* layers)
{
    m_layers = layers;
    if (m_layers)
        m_layers->SetRoot(m_drawing.Get(), true);
    d2aComEvent event(this, m_layers.Get(), d2aCanvasDocument_sig_layersChanged);
    ProcessEvent(event);
}

void d2aCanvasDocument::CreateCommandProcessor()
{
    if (m_drawing)
        m_drawing->CreateCommandProcessor();
    // Undo and redo of the canvas belong to the drawing's processor, so the document keeps none of
    // its own.
    SetCommandProcessor(nullptr);
}

// Empties the drawing but keeps the drawing and its root object, so pointers to either stay valid.
// The layer table is not touched.
void d2aCanvasDocument::DeleteContents()
{
    if (!m_drawing)
        return;
    m_drawing->CreateCommandProcessor();
    m_drawing->GetRootObject()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
}

// Tells whether a command came from the drawing's own processor. Those changes are counted in
// OnModificationCount, and counting them in the command handlers as well would count them twice.
bool d2aCanvasDocument::FromDrawing(const d2aCommandProcessorEvent& event) const
{
    return m_drawing && event.GetEventObject() == m_drawing->GetCanvasCommandProcessor();
}

void d2aCanvasDocument::OnOpenDocument(d2aDocumentEvent& event)
{
    d2aDocument::OnOpenDocument(event);
    UpdateAllViews(nullptr, 4, nullptr);
}

void d2aCanvasDocument::OnDoCommand(d2aCommandProcessorEvent& event)
{
    // The last argument marks a fresh change and is true for a first run, not for a redo. Doing,
    // undoing and redoing one modifying command adds 1, -1 and 1, and only the first of these is
    // fresh.
    if (!FromDrawing(event) && event.GetCommand() && event.GetCommand()->GetModifies())
        AddModifications(1, event.GetEventObject(), event.GetEventType() == d2aEVT_COMMAND_DONE);
    event.Skip();
}

void d2aCanvasDocument::OnUndoCommand(d2aCommandProcessorEvent& event)
{
    if (!FromDrawing(event) && event.GetCommand() && event.GetCommand()->GetModifies())
        AddModifications(-1, event.GetEventObject(), false);
    event.Skip();
}

void d2aCanvasDocument::OnModificationCount(d2aDrawingEvent& event)
{
    AddModifications(event.GetModificationDelta(), event.GetEventObject(), event.IsFreshModification());
    event.Skip();
}

void d2aCanvasDocument::OnCameleonEvent(d2aCameleonEvent& event)
{
    // The cameleon root is shared by all documents, so it is pointed at this drawing before the
    // cameleon is added to it. The destructor clears it again if it still lies in this drawing.
    d2aCameleon::SetCameleonRoot(m_drawing->GetRootObject());
    if (d2aCameleon* cameleon = event.GetCameleon())
        cameleon->AddToRoot(true);
    event.Skip();
}

// A failed load shows in the document's last error, not necessarily in the state of the returned
// stream. Layers and objects are brought up to date only after a successful load.
std::istream& d2aCanvasDocument::LoadFromStream(std::istream& stream, d2aIOHandlerStrIn* reader)
{
    // A reader passed in stays the caller's; the default one is freed on return.
    std::unique_ptr<d2aIOHandlerStrIn> own(reader ? nullptr : new d2aIOHandlerCVGIn);
    d2aIOHandlerStrIn* in = reader ? reader : own.get();
    const wxClassInfo* documentClass =
        GetDocumentTemplate() ? GetDocumentTemplate()->GetDocumentClassInfo() : nullptr;
    if (stream.fail() || stream.bad()) {
        TheGeneralGlobal->ReportError(d2aError_ImportObject, _("bad stream"));
    } else if (!in->CanLoad(stream, this, documentClass)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("I/O handler not capable of loading in this format."));
        SetLastError(d2aError_IOHandler);
    } else if (!in->Load(stream, this)) {
        TheGeneralGlobal->ReportError(d2aError_CouldNotLoad,
                                      _("I/O handler error during loading this format."));
        SetLastError(d2aError_CouldNotLoad);
    } else {
        FinishLoad(7);
        return stream;
    }
    // All failing branches meet here, so the last error is d2aError_CouldNotLoad whichever step
    // failed; the closer reason is in the report made before.
    TheGeneralGlobal->ReportError(d2aError_CouldNotLoad, _("bad stream"));
    SetLastError(d2aError_CouldNotLoad);
    return stream;
}

std::ostream& d2aCanvasDocument::SaveToStream(std::ostream& stream, d2aIOHandlerStrOut* writer)
{
    // The layers are matched to the drawing's objects before anything is written, even if the
    // stream then turns out to be unusable.
    if (m_layers)
        m_layers->SetAvailable(m_drawing->GetRootObject());
    if (stream.fail() || stream.bad()) {
        TheGeneralGlobal->ReportError(d2aError_SaveObject, _("bad stream"));
        SetLastError(d2aError_SaveObject);
        return stream;
    }
    std::unique_ptr<d2aIOHandlerStrOut> own(writer ? nullptr : new d2aIOHandlerCVGOut);
    d2aIOHandlerStrOut* out = writer ? writer : own.get();
    // Asked before saving, so that a writer that cannot handle this document writes nothing to the
    // stream.
    if (!out->CanSave(this)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not capable of saving in this format."));
        SetLastError(d2aError_IOHandler);
    } else if (!out->Save(stream, this)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler error during saving in this format"));
        SetLastError(d2aError_IOHandler);
    }
    return stream;
}

// The update comes first, so listeners to the loaded event find layers and objects already in
// order. The mode is handed through to the root object's update.
void d2aCanvasDocument::FinishLoad(int mode)
{
    UpdateLoadedDrawing(mode);
    d2aDocumentEvent loaded(d2aEVT_DOC_LOADED, wxFileName(), 1, GetId());
    loaded.SetEventObject(this);
    ProcessEvent(loaded);
}

void d2aCanvasDocument::UpdateLoadedDrawing(int mode)
{
    if (m_layers) {
        m_layers->SetRoot(m_drawing.Get(), true);
        m_layers->SetAvailableAll(true);
        m_layers->AddDefaultLayer();
    }
    if (!m_drawing)
        return;
    m_drawing->GetRootObject()->Update(mode);
    // Done last, so that it works on the objects as their update has left them.
    if (m_layers && m_drawing->GetLayerSetup())
        m_layers->SetAvailable(m_drawing->GetRootObject());
}

// Resets the last error at the start, so after a false return it belongs to this call. The file
// name becomes the name of the new table.
bool d2aCanvasDocument::LoadLayers(const wxString& filename)
{
    SetLastError(d2aError_NoError);
    std::ifstream stream(filename.fn_str(), std::ios::binary);
    if (!stream) {
        TheGeneralGlobal->ReportErrorF(d2aError_LoadLayers, _("Sorry, could not open file %s for loading"),
                                       filename);
        SetLastError(d2aError_LoadLayers);
        return false;
    }
    // Read into a table of its own: a file that breaks off halfway leaves
    // the document's table as it was.
    d2aSmrtPtr<d2aLayers> layers = new d2aLayers;
    layers->SetName(filename);
    d2aIOHandlerCVGIn in;
    if (!in.CanLoad(stream, layers.Get()) || !in.LoadLayers(stream, layers.Get())) {
        TheGeneralGlobal->ReportError(d2aError_LoadLayers,
                                      _("template I/O handler not capable of loading this format."));
        SetLastError(d2aError_LoadLayers);
        return false;
    }
    // The indexes are brought up to date before the table is installed, because SetLayerSetup
    // tells listeners about it at once.
    layers->UpdateIndexes();
    SetLayerSetup(layers.Get());
    return true;
}

// Needs a writer from the caller; there is no default one as in SaveToStream. Failures are
// reported and returned as false, without setting the document's last error.
bool d2aCanvasDocument::ExportToFile(const wxString& filename, d2aIOHandlerStrOut* writer)
{
    d2aAtomicFile file(filename);
    if (!file.IsOk()) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, file.GetError());
        return false;
    }
    if (!writer) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not set in document template"));
        return false;
    }
    if (!writer->CanSave(this)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not capable of saving in this format."));
        return false;
    }
    // Declared after the file, so stream and buffer are destroyed before the file they write to.
    d2aAtomicFileBuf buffer(file);
    std::ostream stream(&buffer);
    // The order matters: flushing pushes the buffered bytes into the file before the commit, and a
    // failed save or flush stops the chain so that Commit is not called.
    const bool written = writer->Save(stream, this) && stream.flush() && file.Commit();
    // The file's own failure names the file and the system's reason.
    if (!written)
        TheGeneralGlobal->ReportError(
            d2aError_SaveFile,
            !file.GetError().empty()
                ? file.GetError()
                : wxString::Format(_("template I/O handler not succeeded to save in this format to file %s"),
                                   filename));
    return written;
}
