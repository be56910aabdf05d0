// Printing, print preview and page setup of the document command processor.
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aPreviewFrame.h>
#include <derav2a/docview/d2aPrintToFile.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>

// Finds the page setup for a purpose in the template of the current view or document. The methods
// below use the result without a null check, so a path that finds no data ends at the processor's
// default.
wxPageSetupDialogData* d2aDocumentCommandProcessor::GetPageSetupData(std::uint16_t what) const
{
    d2aView* view = GetCurrentView();
    d2aViewTemplate* viewTemplate = view ? view->GetViewTemplate() : nullptr;
    d2aDocument* document = GetCurrentDocument();
    d2aDocumentTemplate* docTemplate = document ? document->GetDocumentTemplate() : nullptr;
    wxPageSetupDialogData* data = nullptr;
    switch (what) {
    case d2aPAGE_SETUP:
        // The document's template is asked only when there is no view template; a view template
        // without data leads to the default, not to the document's.
        data = viewTemplate ? viewTemplate->GetPageSetupData()
                            : (docTemplate ? docTemplate->GetPageSetupData() : nullptr);
        break;
    case d2aPRINT_VIEW:
        data = viewTemplate ? viewTemplate->GetPageSetupData() : nullptr;
        break;
    case d2aPRINT_DOCUMENT:
    case d2aPREVIEW_DOCUMENT:
        data = docTemplate ? docTemplate->GetPageSetupData() : nullptr;
        break;
    default:
        break;
    }
    return data ? data : GetDefaultPageSetupData();
}

bool d2aDocumentCommandProcessor::Print(std::uint16_t what)
{
    d2aSmrtPtr<d2aView> view = GetCurrentView();
    if (!view)
        return false;
    wxPageSetupDialogData* pageSetup = GetPageSetupData(d2aPAGE_SETUP);
    // The dialog works on this copy; the page setup takes over the chosen printer settings only
    // after something was printed.
    wxPrintDialogData printData(pageSetup->GetPrintData());
    // The answer says whether something was printed: a view without a
    // printout or a cancelled print dialog answers false, not success.
    wxPrintout* printout = view->OnCreatePrintout(what, pageSetup);
    if (!printout)
        return false;
    // A print to file offers the document's folder and name.
    d2aDocument* document = GetCurrentDocument();
    wxFileName offered = document ? document->GetFilename() : wxFileName();
    // A document file report.txt is offered as report.pdf in the same folder. A name that is not
    // absolute is not offered at all, and an empty string goes to the dialog instead.
    if (offered.IsOk() && !offered.GetName().empty())
        offered.SetExt("pdf");
    const bool printed = d2aPrintWithDialog(view->GetDisplayWindow(), *printout, printData,
                                            offered.IsAbsolute() ? offered.GetFullPath() : wxString());
    if (printed)
        pageSetup->SetPrintData(printData.GetPrintData());
    // The printout belongs to this method and is deleted whether or not it was printed.
    delete printout;
    return printed;
}

bool d2aDocumentCommandProcessor::Preview(std::uint16_t what)
{
    d2aSmrtPtr<d2aView> view = GetCurrentView();
    if (!view)
        return false;
    wxPageSetupDialogData* pageSetup = GetPageSetupData(d2aPAGE_SETUP);
    wxPrintDialogData printData(pageSetup->GetPrintData());
    wxPrintout* shown = view->OnCreatePrintout(what, pageSetup);
    // wxPrintPreview takes over two printouts: one draws the pages on screen, the other prints
    // from the preview window. Both are made with the same arguments so that paper and screen
    // agree.
    wxPrintout* forPrinting = view->OnCreatePrintout(what, pageSetup);
    // A view without a printout shows no preview, so it is no success.
    if (!shown) {
        delete forPrinting;
        return false;
    }
    auto* preview = new wxPrintPreview(shown, forPrinting, &printData);
    if (!preview->IsOk()) {
        // Deleting the preview deletes both printouts with it, so they must not be deleted here as
        // well.
        delete preview;
        wxMessageBox(_("Sorry, print preview needs a printer to be installed."), _("Message"),
                     wxOK | wxCENTRE, d2aDialogParent());
        return false;
    }
    d2aShowPreviewFrame(preview, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    return true;
}

void d2aDocumentCommandProcessor::PageSetup()
{
    // This points at the same setup that Print and Preview look up, so writing the dialog's answer
    // through it changes what they use next.
    wxPageSetupDialogData* data = GetPageSetupData(d2aPAGE_SETUP);
    wxPageSetupDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, data);
    // Cancel keeps the page setup as it was.
    if (dialog.ShowModal() == wxID_OK)
        *data = dialog.GetPageSetupDialogData();
}
