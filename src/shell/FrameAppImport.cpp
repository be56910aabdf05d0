// The main window's import of function data: a file read back from a
// controller on site is read into a new controller of the target's model
// and merged into the target's program, which keeps its drawing where the
// file agrees; the merge is one undoable step.
#include "shell/FrameApp.h"

#include "codec/RGLDatDatei.h"
#include "common/ZODialog.h"
#include "common/ZOTranslation.h"
#include "model/RGLGeneric.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace
{

// The first selected object among the drawing's top objects when it is a
// controller; none otherwise.
Regler* FrameImportSelected(d2aDrawing& drawing)
{
    d2aCanvasObject* root = drawing.GetRootObject();
    if (!root || !root->GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (child && child->GetSelected() && !child->GetRelease())
            return wxDynamicCast(child.Get(), Regler);
    return nullptr;
}

void FrameImportRefused(const wxString& message)
{
    wxMessageBox(message, ZOTr("Import nicht möglich!"), wxOK | wxCENTRE | wxICON_ERROR, d2aDialogParent());
}

} // namespace

d2aDrawing* FrameApp::GetOutsideWorld() const
{
    auto* document = ZoDocument::GetCurrent();
    if (!ZoCommandProcessor::IsProjectDocument(document))
        return nullptr;
    return ZoGetOutsideWorldDrawing(document);
}

void FrameApp::OnImportFunctionData(wxCommandEvent&)
{
    d2aDrawing* outside = GetOutsideWorld();
    if (!outside)
        return;
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    Regler* target = nullptr;
    d2aCommandProcessor* processor = nullptr;
    if (part && part->GetDrawing() == outside) {
        target = FrameImportSelected(*outside);
        if (!target) {
            wxMessageBox("No selected Regler found", "RGL", wxOK | wxICON_ERROR, this);
            return;
        }
        processor = outside->GetCanvasCommandProcessor();
    } else {
        target = GetActiveRegler();
        if (!target) {
            wxMessageBox("No active Regler found", "RGL", wxOK | wxICON_ERROR, this);
            return;
        }
        processor = target->GetDrawing() ? target->GetDrawing()->GetCanvasCommandProcessor() : nullptr;
    }
    wxCHECK_RET(processor, "a command processor for the import");
    const d2aSmrtPtr<Regler> gelesen = ImportFunctionData(target);
    if (!gelesen)
        return;
    wxBusyCursor busy;
    ReglerImportProgram(*target, *gelesen, *processor);
}

d2aSmrtPtr<Regler> FrameApp::ImportFunctionData(Regler* controller)
{
    wxString path;
    if (!DatDatei::AskOpenPath(ZOTr("Funktionsdaten-Datei öffnen"), path))
        return nullptr;
    return ImportFunctionDataFrom(controller, path);
}

d2aSmrtPtr<Regler> FrameApp::ImportFunctionDataFrom(Regler* controller, const wxString& path)
{
    wxCHECK_MSG(controller, nullptr, "a controller to import into");
    // The file reports its own load errors.
    DatDatei dat;
    if (!dat.Load(path))
        return nullptr;
    d2aSmrtPtr<Regler> neu(controller->CreateNewObject());
    wxCHECK_MSG(neu, nullptr, "a new controller of the model");
    wxString errors, warnings;
    switch (neu->InterpretDatDatei(dat, errors, warnings, controller)) {
    case 0:
        // Read, with values the reader had to change: the user is told
        // which and why before the import stands in the drawing.
        if (!warnings.empty()) {
            ZOMessageDlg box(
                this, ZOTr("Hinweis"),
                wxString::Format(ZOTr("Die Datei %s wurde gelesen; dabei wurden Werte geändert:"),
                                 dat.GetFileName()),
                warnings, wxCENTRE | wxOK | wxICON_WARNING, 500);
            box.UseWarningIcon();
            box.ShowModal();
        }
        return neu;
    case 1:
        FrameImportRefused(ZOTr("Gerätetyp von Funktionsdaten und Zeichnung stimmt nicht überein."));
        break;
    case 4: {
        const wxString text = wxString::Format(
            ZOTr("Die Datei %s konnte nicht geladen werden.\nDie Funktionsdaten sind fehlerhaft oder werden "
                 "nicht unterstützt.\nMöglicherweise ist eine neuere Version von Pelko2 "
                 "erforderlich.\nStellen "
                 "Sie bitte sicher, dass Sie die aktuelle Version von Pelko2 verwenden."),
            dat.GetFileName());
        const wxString details = errors + warnings;
        ZOMessageDlg box(this, ZOTr("Fehler"), text, details,
                         wxCENTRE | wxOK | (details.empty() ? wxICON_WARNING : wxICON_ERROR), 500);
        if (details.empty())
            box.UseWarningIcon();
        box.ShowModal();
        break;
    }
    default:
        FrameImportRefused(ZOTr("Unbekannter Fehler."));
        break;
    }
    return nullptr;
}
