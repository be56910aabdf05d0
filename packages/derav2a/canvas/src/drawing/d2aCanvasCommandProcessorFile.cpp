// The command processor's file work: the drawing's layer files, printing
// and print preview of the active drawing part.
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/general/d2aFileChooser.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aPreviewFrame.h>
#include <derav2a/docview/d2aPrintToFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPathList.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/print.h>

#include <fstream>

namespace
{

bool PreviewIsOk(wxPrintPreviewBase& preview)
{
    return preview.IsOk();
}

// The check lives in a function-local static handed out by reference, so SetPreviewCheck can
// replace it and PrintPreview picks up whichever one is set at the moment of the call.
d2aCanvasCommandProcessor::PreviewCheck& ThePreviewCheck()
{
    static d2aCanvasCommandProcessor::PreviewCheck check = &PreviewIsOk;
    return check;
}

// The layer file's path with its variables expanded; empty, reported, when
// it does not expand or names nothing.
wxString ExpandLayerFile(const wxFileName& filename)
{
    d2aPathList paths;
    paths.Add(".");
    wxString path = filename.GetFullPath();
    // ExpandPath works on path itself, so the name as it was given is kept for the error report.
    const wxString before = path;
    if (!paths.ExpandPath(path)) {
        TheGeneralGlobal->ReportErrorF(d2aError_CouldNotEvaluatePath, _("Could not expand %s resulted in %s"),
                                       before, paths.GetExpandOutput());
        return wxString();
    }
    // An empty result is reported but still returned, so callers need a single test for empty to
    // catch both this case and a failed expansion.
    if (path.empty())
        TheGeneralGlobal->ReportErrorF(d2aError_NotSpecified, _("Filename %s not in %s"), path,
                                       paths.GetAsString());
    return path;
}

d2aDrawingPart* ActiveDrawingPart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

} // namespace

d2aCanvasCommandProcessor::PreviewCheck d2aCanvasCommandProcessor::SetPreviewCheck(PreviewCheck check)
{
    const PreviewCheck before = ThePreviewCheck();
    // Null puts PreviewIsOk back, so the stored pointer is never null and PrintPreview can call it
    // without a test. The earlier check is returned so that the caller can restore it afterwards.
    ThePreviewCheck() = check ? check : &PreviewIsOk;
    return before;
}

bool d2aCanvasCommandProcessor::LoadLayersDrawing(const wxFileName& filename)
{
    d2aDrawing* drawing = GetDrawing();
    // Without a drawing the path stays empty, so the one test below covers both a missing drawing
    // and a name that did not expand. Past that test drawing is not null.
    const wxString path = drawing ? ExpandLayerFile(filename) : wxString();
    if (path.empty())
        return false;
    std::ifstream stream(path.fn_str());
    if (!stream.good()) {
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("Sorry, could not open file %s for import"), path);
        return false;
    }
    // Read into a table of its own: a broken file must not cost the
    // drawing its layers.
    const d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    d2aIOHandlerCVGIn reader;
    if (!reader.LoadLayers(stream, layers.Get()))
        return false;
    // The indexes are brought up to date before the drawing receives the table, so it never holds
    // one that is only half prepared.
    layers->UpdateIndexes();
    drawing->SetLayerSetup(layers.Get());
    return true;
}

bool d2aCanvasCommandProcessor::SaveLayersDrawing(const wxFileName& filename)
{
    d2aDrawing* drawing = GetDrawing();
    const wxString path = drawing ? ExpandLayerFile(filename) : wxString();
    if (path.empty())
        return false;
    if (!drawing->GetLayerSetup()) {
        // Nothing was written, so the save does not count as done.
        TheGeneralGlobal->ReportError(d2aError_NotSpecified, _("Document does not have layer setup"));
        return false;
    }
    return drawing->GetLayerSetup()->SaveLayers(path);
}

bool d2aCanvasCommandProcessor::PrintPreview(std::int16_t printWhat, const wxString& offered)
{
    d2aDrawingPart* part = ActiveDrawingPart();
    if (!part)
        return false;
    wxPrintDialogData data(GetPageSetupData()->GetPrintData());
    // No printout means there is nothing to preview for this code, which counts as success. Only a
    // missing active part or a failed preview check gives false.
    wxPrintout* printout = part->CreatePrintOut(printWhat, GetPageSetupData());
    if (!printout)
        return true;
    d2aWindowsPrintPreview::SetOffered(offered);
    // The preview needs two separate printouts, one to show and one to print from its window, and
    // it owns both. The offered name is set just for this construction and reset right after, so
    // that it cannot carry over to a later preview.
    auto* preview = new wxPrintPreview(printout, part->CreatePrintOut(printWhat, GetPageSetupData()), &data);
    d2aWindowsPrintPreview::SetOffered(wxString());
    if (!ThePreviewCheck()(*preview)) {
        // No frame has taken the preview yet, so it is deleted here, and both printouts go with
        // it.
        delete preview;
        wxMessageBox(_("Sorry, print preview needs a printer to be installed."), _("Message"),
                     wxOK | wxCENTRE, d2aDialogParent());
        return false;
    }
    d2aShowPreviewFrame(preview, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    return true;
}

bool d2aCanvasCommandProcessor::Print(std::int16_t printWhat, const wxString& offered)
{
    d2aDrawingPart* part = ActiveDrawingPart();
    if (!part)
        return false;
    wxPrintDialogData data(GetPageSetupData()->GetPrintData());
    // Unlike in PrintPreview, nothing takes over the printout, so it is released here on every
    // path.
    std::unique_ptr<wxPrintout> printout(part->CreatePrintOut(printWhat, GetPageSetupData()));
    // The dialog works on the local copy of the print data. The settings go back into the page
    // setup only after a print that succeeded, so the next print or preview starts from them;
    // after a cancel the page setup keeps its old values.
    if (printout && d2aPrintWithDialog(part->GetDisplayWindow(), *printout, data, offered))
        GetPageSetupData()->SetPrintData(data.GetPrintData());
    return true;
}
