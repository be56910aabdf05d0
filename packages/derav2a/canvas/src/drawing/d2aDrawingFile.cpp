// Drawing files: reading a canvas XML file into a drawing, opening one in
// place of the drawing's objects, and saving the drawing.
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandler.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <wx/intl.h>

#include <fstream>

namespace
{

// Stores the error in the handler when it is the XML reader; for another kind of handler the cast
// gives null and nothing is recorded.
void NoteLoadError(d2aIOHandlerStrIn& handler, const d2aError& error)
{
    if (auto* xml = wxDynamicCast(&handler, d2aIOHandlerXmlSerIn))
        xml->SetError(error);
}

} // namespace

// Reads into this drawing directly and undoes nothing when the handler fails midway, which is why
// ReplaceFromFile calls it on a separate drawing.
bool d2aDrawing::LoadFromFile(const wxString& filename, d2aIOHandlerStrIn* handler)
{
    std::ifstream stream(filename.fn_str(), std::ios::binary);
    if (!stream.good()) {
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("Sorry, could not open file %s for loading"), filename);
        return false;
    }
    // A missing handler fails without a report, unlike the other failures here, and is noticed
    // only after the file could be opened.
    if (!handler)
        return false;
    if (!handler->CanLoad(stream, this, GetClassInfo())) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not capable of loading this format."));
        NoteLoadError(*handler, d2aError_IOHandler);
        return false;
    }
    if (!handler->Load(stream, this)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler failed loading from stream."));
        NoteLoadError(*handler, d2aError_CouldNotLoad);
        return false;
    }
    return true;
}

bool d2aDrawing::ReplaceFromFile(const wxString& filename, d2aIOHandlerStrIn* handler)
{
    // The file is read into a temporary drawing, so a failed load leaves the objects, settings and
    // command history of this one as they were.
    const d2aSmrtPtr<d2aDrawing> loaded(new d2aDrawing(wxString(), m_habitat));
    if (!loaded->LoadFromFile(filename, handler))
        return false;
    TakeOverLoaded(*loaded);
    return true;
}

void d2aDrawing::TakeOverLoaded(d2aDrawing& loaded)
{
    // The objects move into the drawing's own root, which the views show
    // and the processor adds to; the root of the loaded drawing stays there.
    m_rootObject->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    // wxNullCanvasObjectList is the marker for a root without a child list; it must not be cleared
    // or walked.
    if (d2aCanvasObjectList* children = loaded.m_rootObject->GetChildObjectList();
        children != wxNullCanvasObjectList) {
        // The list is copied before it is cleared, as the loop would otherwise find nothing to
        // append. Clearing first means a child is not listed under both roots while it moves, and
        // appending in list order keeps the children's order.
        const d2aCanvasObjectList moved = *children;
        children->clear();
        for (const d2aCanvasObjectPtr& child : moved)
            m_rootObject->Append(child.Get());
    }
    m_layersetup = loaded.Layers();
    m_drawingId = loaded.m_drawingId;
    m_habitat = loaded.m_habitat;
    m_initialSizeX = loaded.m_initialSizeX;
    m_initialSizeY = loaded.m_initialSizeY;
    m_unitsAccuracy = loaded.m_unitsAccuracy;
    m_unitsScale = loaded.m_unitsScale;
    m_normalizeScale = loaded.m_normalizeScale;
    m_units = loaded.m_units;
    m_unitsMeasure = loaded.m_unitsMeasure;
    m_mayEdit = loaded.m_mayEdit;
    m_title = loaded.m_title;
    m_description = loaded.m_description;
    SetRootRecursive();
    m_rootObject->SetPending(true);
    // Runs after the new objects and settings are in place, so handlers of the modification event
    // it sends already see the loaded content. The old commands have to go because they were made
    // for the objects released above.
    ForgetHistory();
    SetLayerSetup(m_layersetup.Get());
}

void d2aDrawing::ReleaseAllObjects()
{
    // Only the children go; the root object, layer setup, units and title stay.
    m_rootObject->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    ForgetHistory();
}

void d2aDrawing::ForgetHistory()
{
    if (m_commandProcessor)
        m_commandProcessor->ClearCommands();
    // The count goes up by one instead of back to zero, so emptying or replacing the content
    // counts as a change, with or without a command processor.
    Modify(true);
}

bool d2aDrawing::SaveToFile(const wxString& filename, d2aIOHandlerStrOut* handler)
{
    // This walk comes before the handler tests, so it takes place even when the save is then
    // refused.
    d2aWalker_SetCheck clear(false);
    clear.Start(this);
    // The handler is asked before the file is touched: a save that cannot
    // be made must not leave the user's file empty.
    if (!handler) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not set in document template"));
        return false;
    }
    if (!handler->CanSave(this)) {
        TheGeneralGlobal->ReportError(d2aError_IOHandler,
                                      _("template I/O handler not capable of saving in this format."));
        return false;
    }
    d2aAtomicFile file(filename);
    if (!file.IsOk()) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, file.GetError());
        return false;
    }
    d2aAtomicFileBuf buffer(file);
    std::ostream stream(&buffer);
    // The order matters: Commit is reached only when the handler reports success and the stream
    // shows no error. If Save returns true but a write has set the stream's bad bit, Commit is
    // skipped and the branch below discards the file.
    if (!handler->Save(stream, this) || !stream.good() || !file.Commit()) {
        // Fetched before Discard, so that the message describes the failure itself and not the
        // state after the clean-up. It is empty when the handler failed without a file error, and
        // the general text is used then.
        const wxString why = file.GetError();
        file.Discard();
        // The file's own failure names the file and the system's reason.
        TheGeneralGlobal->ReportError(
            d2aError_SaveFile,
            !why.empty() ? why
                         : wxString::Format(_("template I/O handler not succeeded to save in this format to file %s"),
                                            filename));
        return false;
    }
    return true;
}

void d2aDrawing::SetAvailable()
{
    // Without a layer setup there is nothing to mark and the call does nothing.
    if (d2aLayers* layers = Layers())
        layers->SetAvailable(m_rootObject.Get());
}
