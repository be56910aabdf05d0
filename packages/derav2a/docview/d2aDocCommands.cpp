/*
 * Carries out the document commands of the File and Print menus. A menu event arrives at OnMenu,
 * which matches its id and calls the method that does the work, while the update handlers enable
 * or grey entries from the current document, the document list and the undo state. Opening runs
 * through OpenReported, which decides whether a failure still has to be reported; a single save
 * ends in NoteSaved, which updates directories and history. Import and export share TransferFile
 * and differ only in a TransferKind record. Save, Save As, import and export act on the current
 * document and return false without one.
 */
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aIOHandler.h>

#include <wx/filedlg.h>
#include <wx/filename.h>

// Each entry gives an item's name, label, help text and kind, and the code reaches it through the
// CmdMenu_ accessor of that name. Text after a tab in the label is a shortcut, so Exit shows
// Alt-X. Undo and redo have no entry, because the event table uses the toolkit's own wxID_UNDO and
// wxID_REDO.
D2A_DEFINE_MENU_ITEM(CreateView, "&CreateView", "create a view on current document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(EmptyDocument, "Empty Document", "Remove contents of document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(Exit, "&Exit\tAlt-X", "Exit application", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileClose, "&Close", "Close current file", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileCloseAll, "&Close All", "Close all open files", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileExport, "&Export", "Export file to formatX", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileImport, "&Import", "Import file into current document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileNew, "&New", "Create new file", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileOpen, "&Open", "Open existing file", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileRevert, "&Revert", "reload file", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileSave, "Save", "Save file", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileSaveAll, "&Save All", "Save all open files", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(FileSaveAs, "Save &As", "Save file with different Name", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(Preview, "Preview", "Preview", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(PreviewDocument, "Preview Document", "Preview Print Document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(PreviewView, "Preview View", "Preview Print View", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(Print, "Print", "&Print", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(PrintDocument, "Print Document", "Print Document", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(PrintSetup, "Print Setup", "Setup Print", wxITEM_NORMAL)
D2A_DEFINE_MENU_ITEM(PrintView, "Print View", "Print View", wxITEM_NORMAL)

using d2aCommandEventFunction = void (wxEvtHandler::*)(d2aCommandEvent&);
// These events are told apart by type alone, hence wxID_ANY. The cast makes the compiler reject a
// handler that does not take a d2aCommandEvent.
#define EVT_D2A_COMMAND(type, func)                                                                          \
    wx__DECLARE_EVT1(type, wxID_ANY, wxEVENT_HANDLER_CAST(d2aCommandEventFunction, func))

// The ids come from the menu items' accessors, which make their items on
// first use, so the table does not depend on the order of static
// initialisation.
// clang-format off
wxBEGIN_EVENT_TABLE(d2aDocumentCommandProcessor, d2aCommandProcessor)
    EVT_MENU(CmdMenu_Exit().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileClose().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileCloseAll().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileOpen().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileNew().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileSave().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileSaveAll().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileSaveAs().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileImport().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileExport().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_FileRevert().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_CreateView().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_Print().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_Preview().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_PrintView().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_PreviewView().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_PrintDocument().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_PreviewDocument().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_PrintSetup().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_MENU(CmdMenu_EmptyDocument().GetId(), d2aDocumentCommandProcessor::OnMenu)
    EVT_UPDATE_UI(CmdMenu_FileOpen().GetId(), d2aDocumentCommandProcessor::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(CmdMenu_FileClose().GetId(), d2aDocumentCommandProcessor::OnUpdateNeedsDocument)
    EVT_UPDATE_UI(CmdMenu_FileCloseAll().GetId(), d2aDocumentCommandProcessor::OnUpdateCloseAll)
    EVT_UPDATE_UI(CmdMenu_FileRevert().GetId(), d2aDocumentCommandProcessor::OnUpdateNeedsDocument)
    EVT_UPDATE_UI(CmdMenu_FileNew().GetId(), d2aDocumentCommandProcessor::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(CmdMenu_FileSave().GetId(), d2aDocumentCommandProcessor::OnUpdateSave)
    EVT_UPDATE_UI(CmdMenu_FileSaveAll().GetId(), d2aDocumentCommandProcessor::OnUpdateSaveAll)
    EVT_UPDATE_UI(CmdMenu_FileSaveAs().GetId(), d2aDocumentCommandProcessor::OnUpdateNeedsDocument)
    EVT_UPDATE_UI(CmdMenu_CreateView().GetId(), d2aDocumentCommandProcessor::OnUpdateNeedsDocument)
    EVT_UPDATE_UI(wxID_UNDO, d2aDocumentCommandProcessor::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, d2aDocumentCommandProcessor::OnUpdateRedo)
    EVT_UPDATE_UI(CmdMenu_Print().GetId(), d2aDocumentCommandProcessor::OnUpdateNeedsDocument)
    EVT_UPDATE_UI(CmdMenu_Preview().GetId(), d2aDocumentCommandProcessor::OnUpdateNeedsDocument)
    EVT_D2A_VIEW(d2aEVT_VIEW_ACTIVATION, d2aDocumentCommandProcessor::OnActivateView)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_VIEW_DETACHED, d2aDocumentCommandProcessor::OnRemoveView)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_VIEW_ATTACHED, d2aDocumentCommandProcessor::OnAddView)
    EVT_D2A_COMMAND(d2aEVT_DOCUMENT_OPEN_FAILED, d2aDocumentCommandProcessor::OnDocumentOpenFailed)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Error reports and log output go to the docview global when there is one and to the general
    // global otherwise. The second is not tested, so one of the two must exist before a command
    // runs.
    d2aGeneralGlobal* Global()
    {
        if (TheDocviewGlobal)
            return TheDocviewGlobal;
        return TheGeneralGlobal;
    }

    void CommandReport(const d2aError& error, const wxString& text)
    {
        Global()->ReportError(error, text);
    }

    // The filter entry of one template: "description (filter) |filter".
    wxString FilterEntry(const d2aDocumentTemplate* docTemplate)
    {
        // File dialogs want the shown text and the pattern split by a bar: description "Drawing"
        // with filter "*.drw" gives "Drawing (*.drw) |*.drw".
        return docTemplate->GetDescription() + " (" + docTemplate->GetFileFilter() + ") |" +
               docTemplate->GetFileFilter();
    }

    // FileNew and OpenReported take the last document of the list as the one CreateDocument has
    // just added. An empty list gives null.
    d2aDocument* LastOf(const d2aDocumentList& documents)
    {
        return documents.empty() ? nullptr : documents.back().Get();
    }

} // namespace

// ---------------------------------------------------------------------------
// Menu and update handlers
// ---------------------------------------------------------------------------

void d2aDocumentCommandProcessor::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    // Holding the document in a smart pointer keeps it alive to the end of the handler, even after
    // RemoveDocument has taken it off the list.
    d2aSmrtPtr<d2aDocument> document = GetCurrentDocument();
    if (id == CmdMenu_Exit().GetId()) {
        Exit(false);
    } else if (id == CmdMenu_FileClose().GetId()) {
        // Close may answer false, and then the document stays in the list.
        if (document && document->Close(false))
            RemoveDocument(document);
    } else if (id == CmdMenu_FileCloseAll().GetId()) {
        CloseDocuments(false);
    } else if (id == CmdMenu_FileOpen().GetId()) {
        d2aSmrtPtr<d2aDocument> opened;
        FileOpen(opened, wxFileName(), d2aTemplateFlag::visible | d2aTemplateFlag::load);
    } else if (id == CmdMenu_FileNew().GetId()) {
        d2aSmrtPtr<d2aDocument> made;
        FileNew(made, d2aTemplateFlag::visible);
    } else if (id == CmdMenu_FileSave().GetId()) {
        FileSave();
    } else if (id == CmdMenu_FileSaveAll().GetId()) {
        FileSaveAll();
    } else if (id == CmdMenu_FileSaveAs().GetId()) {
        FileSaveAs(wxFileName(), 0);
    } else if (id == CmdMenu_FileImport().GetId()) {
        FileImport(wxFileName(), wxString(), 0);
    } else if (id == CmdMenu_FileExport().GetId()) {
        FileExport(wxFileName(), wxString(), 0);
    } else if (id == CmdMenu_FileRevert().GetId()) {
        if (document)
            document->Revert();
    } else if (id == CmdMenu_CreateView().GetId()) {
        CreateView(document, wxString(), 0, d2aTemplateFlag::visible);
    } else if (id == CmdMenu_Print().GetId() || id == CmdMenu_PrintView().GetId()) {
        Print(d2aPRINT_VIEW);
    } else if (id == CmdMenu_PreviewView().GetId()) {
        Preview(d2aPREVIEW_VIEW);
    } else if (id == CmdMenu_PrintDocument().GetId()) {
        Print(d2aPRINT_DOCUMENT);
    } else if (id == CmdMenu_PreviewDocument().GetId()) {
        Preview(d2aPREVIEW_DOCUMENT);
    } else if (id == CmdMenu_PrintSetup().GetId()) {
        PageSetup();
    } else if (id == CmdMenu_EmptyDocument().GetId()) {
        if (document) {
            document->DeleteContents();
            if (d2aCommandProcessor* commands = document->GetCommandProcessor())
                commands->Initialize();
        }
    }
    // CmdMenu_Preview has no action of its own: the application's
    // processors decide what a plain preview shows.
    Global()->SendToLogTarget();
}

void d2aDocumentCommandProcessor::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void d2aDocumentCommandProcessor::OnUpdateNeedsDocument(wxUpdateUIEvent& event)
{
    event.Enable(GetCurrentDocument() != nullptr);
}

void d2aDocumentCommandProcessor::OnUpdateCloseAll(wxUpdateUIEvent& event)
{
    // The list is asked, not the current document, so Close All stays available when documents are
    // open but none is current.
    event.Enable(!GetDocuments().empty());
}

void d2aDocumentCommandProcessor::OnUpdateSave(wxUpdateUIEvent& event)
{
    // Saving needs unsaved changes as well as a document; Save As asks for the document only and
    // so stays enabled for an unchanged one.
    d2aDocument* document = GetCurrentDocument();
    event.Enable(document && document->IsModified());
}

void d2aDocumentCommandProcessor::OnUpdateSaveAll(wxUpdateUIEvent& event)
{
    bool modified = false;
    for (d2aDocument* document : GetDocuments())
        modified = modified || document->IsModified();
    event.Enable(modified);
}

void d2aDocumentCommandProcessor::OnUpdateUndo(wxUpdateUIEvent& event)
{
    d2aDocument* document = GetCurrentDocument();
    // The undo state belongs to the document's own command processor, so the entry follows the
    // current document. A missing document or processor disables it.
    d2aCommandProcessor* commands = document ? document->GetCommandProcessor() : nullptr;
    event.Enable(commands && commands->CanUndo());
}

void d2aDocumentCommandProcessor::OnUpdateRedo(wxUpdateUIEvent& event)
{
    d2aDocument* document = GetCurrentDocument();
    d2aCommandProcessor* commands = document ? document->GetCommandProcessor() : nullptr;
    event.Enable(commands && commands->CanRedo());
}

void d2aDocumentCommandProcessor::OnAddView(d2aDocumentEvent& event)
{
    // Set only for a view that had another document before.
    if (event.GetEnable())
        SetCurrentView(event.GetView());
}

void d2aDocumentCommandProcessor::OnRemoveView(d2aDocumentEvent& event)
{
    // Clears the current view only if that is the one being detached; another view losing its
    // document leaves it alone. The first test skips events that carry no view.
    if (event.GetView() && event.GetView() == GetCurrentView())
        SetCurrentView(nullptr);
}

void d2aDocumentCommandProcessor::OnDocumentOpenFailed(d2aCommandEvent& event)
{
    // The smart pointer holds the document while its views let go of it. They are disconnected
    // before the contents are deleted, so no view is attached to a document being emptied.
    if (d2aSmrtPtr<d2aDocument> document = event.GetDocument()) {
        document->DisConnectAllViews();
        document->DeleteContents();
    }
}

// ---------------------------------------------------------------------------
// New and open
// ---------------------------------------------------------------------------

d2aError d2aDocumentCommandProcessor::FileNew(d2aSmrtPtr<d2aDocument>& document, std::uint32_t templateMask)
{
    document = nullptr;
    const d2aError result = CreateDocument(wxString(), 5, nullptr, wxFD_OPEN, templateMask);
    // A cancelled creation is returned but not reported, since the user caused it. After any
    // failure the caller's document pointer is null, as it was cleared at the start.
    if (result == d2aError_NoError)
        document = LastOf(GetDocuments());
    else if (result != d2aError_Canceled)
        CommandReport(result, _("could not create document, d2aDocumentCommandProcessor::FileNew"));
    return result;
}

// Shared by FileOpen and FileOpenCheck. A named file is opened with d2aDOC_SILENT; an empty name
// passes 0 instead, which lets CreateDocument ask for a file. On success document is the last in
// the list, on failure it is null.
d2aError d2aDocumentCommandProcessor::OpenReported(d2aSmrtPtr<d2aDocument>& document, const wxFileName& file,
                                                   std::uint32_t templateMask, bool reportFileVersion)
{
    document = nullptr;
    const wxString path = file.GetFullPath();
    // The length of the error list shows whether anything was reported during CreateDocument: 2
    // entries before and 3 after mean the user has had a message.
    const size_t reportedBefore = d2aGeneralGlobal::GetErrors().size();
    const d2aError result = path.empty()
                                ? CreateDocument(wxString(), 0, nullptr, wxFD_OPEN, templateMask)
                                : CreateDocument(path, d2aDOC_SILENT, nullptr, wxFD_OPEN, templateMask);
    // A document that could not read its file said why, naming the file,
    // whether the file was named here or chosen in the file dialog; a
    // report of this function's own after it would hide that message
    // behind an internal one.
    const bool documentTold = d2aGeneralGlobal::GetErrors().size() > reportedBefore;
    // Nothing is reported for a cancel, for a version mismatch when reportFileVersion is false, or
    // for errors already told. A missing template is the exception and is reported even after
    // other messages.
    if (result == d2aError_NoError)
        document = LastOf(GetDocuments());
    else if (result == d2aError_Canceled || (result == d2aError_FileVersion && !reportFileVersion) ||
             (documentTold && result != d2aError_NoDocTemplateRef))
        ; // the user knows already
    else if (result == d2aError_NoDocTemplateRef)
        CommandReport(d2aError_CouldNotCreateDocument,
                      _("No templates, could not create document, d2aDocumentCommandProcessor::FileOpen"));
    else
        CommandReport(result, _("could not create document, d2aDocumentCommandProcessor::FileOpen"));
    // The caller gets the code from CreateDocument, not the one reported: a missing template is
    // shown as d2aError_CouldNotCreateDocument but returned as d2aError_NoDocTemplateRef.
    return result;
}

d2aError d2aDocumentCommandProcessor::FileOpen(d2aSmrtPtr<d2aDocument>& document, const wxFileName& file,
                                               std::uint32_t templateMask)
{
    // The false keeps this function quiet about d2aError_FileVersion, so a caller has to look at
    // the returned code to notice it.
    return OpenReported(document, file, templateMask, false);
}

// Opens the file unless an open document already holds it and is up to date; then that document is
// returned and announced again. The last argument is not used.
d2aError d2aDocumentCommandProcessor::FileOpenCheck(d2aSmrtPtr<d2aDocument>& document, const wxFileName& file,
                                                    bool)
{
    const wxString path = file.GetFullPath();
    const std::uint32_t mask = d2aTemplateFlag::visible | d2aTemplateFlag::load;
    if (path.IsEmpty()) {
        // An empty name asserts, but a build without asserts goes on and lets the user choose a
        // file.
        wxFAIL_COND_MSG("! filename.IsEmpty()", "need a filename that is not empty");
        return OpenReported(document, file, mask, true);
    }

    d2aDocument* open = nullptr;
    // Full paths are compared as text, so case and spelling count. If two documents have the same
    // path, the later one in the list wins.
    for (d2aDocument* each : GetDocuments())
        if (each->GetFilename().GetFullPath() == path)
            open = each;
    if (!open)
        return FileOpen(document, file, mask);

    document = open;
    // A document that never read or wrote its file compares with its
    // creation; otherwise with the file time it last saw, since its own
    // saves make the file newer than the document.
    const wxDateTime known = open->GetFileTime().IsValid() ? open->GetFileTime() : open->GetCreationTime();
    // A file newer than the known time is opened afresh: known 10:00 and on disk 10:05 reads it
    // again, while equal times keep the open document. A file that no longer exists also keeps it.
    if (file.FileExists() && file.GetModificationTime() > known)
        return FileOpen(document, file, mask);

    // The event below is sent through a template. A document without one borrows the first visible
    // template; the test inside the loop keeps later ones from replacing it. If there is none,
    // document still points at the open document although an error is returned.
    d2aDocumentTemplate* docTemplate = open->GetDocumentTemplate();
    if (!docTemplate)
        for (d2aDocumentTemplate* each : GetDocumentTemplates())
            if (!docTemplate && each->IsVisible())
                docTemplate = each;
    if (!docTemplate)
        return d2aError_NoDocTemplateRef;
    // This is the event that follows a creation, sent here although nothing was created, so
    // listeners hear of the open document as they would of a new one.
    docTemplate->SendPostCreateDocumentEvent(open, 0);
    return d2aError_NoError;
}

// ---------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------

void d2aDocumentCommandProcessor::NoteSaved(d2aDocument* document)
{
    // Called only after a successful save, so a failed one leaves directory and history unchanged.
    // The path keeps its volume and has no trailing separator: on Windows C:\plans\a.drw gives
    // C:\plans.
    const wxFileName file = document->GetFilename();
    SetLastDirectory(file.GetPath(wxPATH_GET_VOLUME, wxPATH_NATIVE));
    if (d2aDocumentTemplate* docTemplate = document->GetDocumentTemplate())
        docTemplate->SetDirectory(GetLastDirectory());
    AddFileToHistory(file, nullptr, nullptr);
}

bool d2aDocumentCommandProcessor::FileSave()
{
    d2aSmrtPtr<d2aDocument> document = GetCurrentDocument();
    if (!document || !document->Save())
        return false;
    NoteSaved(document);
    return true;
}

bool d2aDocumentCommandProcessor::FileSaveAll()
{
    // False when a document could not be saved: a failed save must not
    // answer as if everything were on disk.
    bool allSaved = true;
    // The loop walks a copy of the list, so it is not disturbed if a save changes the documents
    // held by the processor.
    const d2aDocumentList documents = GetDocuments();
    for (d2aDocument* document : documents) {
        if (!document->IsModified())
            continue;
        // Only the history is updated here, not the last directory. A failure is noted and the
        // loop goes on, so the other modified documents still get their turn.
        if (document->Save())
            AddFileToHistory(document->GetFilename(), nullptr, nullptr);
        else
            allSaved = false;
    }
    return allSaved;
}

bool d2aDocumentCommandProcessor::FileSaveAs(const wxFileName& file, std::uint32_t flags)
{
    d2aSmrtPtr<d2aDocument> document = GetCurrentDocument();
    if (!document || !document->SaveAs(file, flags))
        return false;
    NoteSaved(document);
    return true;
}

// ---------------------------------------------------------------------------
// Import and export
// ---------------------------------------------------------------------------

struct d2aDocumentCommandProcessor::TransferKind {
    // Holds what sets an import apart from an export. This field picks the dialog for a single
    // template and the final call on the document.
    bool exporting;
    std::uint32_t requiredFlag;
    // Refers to m_preferredExport or m_preferredImport: assigning through it updates the processor
    // for the next call, even though the record itself is const.
    d2aAutoZeroPtr<d2aDocumentTemplate>& remembered;
    wxString dialogTitle;
    int dialogStyle;
    std::uint32_t dialogMask;
    wxString dialogFailure;
    wxString noTemplate;
};

bool d2aDocumentCommandProcessor::FileExport(const wxFileName& file, const wxString& description,
                                             std::uint32_t flags)
{
    // The values follow the order of the declarations in TransferKind, so a new field there needs
    // its value at the same place here and in FileImport.
    const TransferKind kind{
        true,
        d2aTemplateFlag::exportFlag,
        m_preferredExport,
        _("Export File"),
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
        d2aTemplateFlag::visible | d2aTemplateFlag::exportFlag,
        _("suitable template I/O handler for loading not available in document templates."),
        _("Sorry, there is no document template for exporting this document.")};
    return TransferFile(kind, file, description, flags);
}

bool d2aDocumentCommandProcessor::FileImport(const wxFileName& file, const wxString& description,
                                             std::uint32_t flags)
{
    const TransferKind kind{
        false,
        d2aTemplateFlag::import,
        m_preferredImport,
        _("File import"),
        wxFD_OPEN,
        d2aTemplateFlag::visible | d2aTemplateFlag::import,
        _("suitable template I/O handler for import not available in document templates."),
        _("Sorry, there is no document template for importing this document.")};
    return TransferFile(kind, file, description, flags);
}

// Works in three steps: collect the templates that fit, settle on one template and path, then hand
// both to the document. False comes back for a missing document or template, a cancel, a failed
// dialog, or when the document's own Export or Import returns it.
bool d2aDocumentCommandProcessor::TransferFile(const TransferKind& kind, const wxFileName& file,
                                               const wxString& description, std::uint32_t flags)
{
    d2aSmrtPtr<d2aDocument> document = GetCurrentDocument();
    if (!document)
        return false;
    const d2aDocumentTemplate* own = document->GetDocumentTemplate();
    const wxString typeName = own ? own->GetDocumentTypeName() : document->GetDocumentTypeName();

    d2aDocumentTemplateList candidates;
    d2aDocumentTemplate* remembered = kind.remembered;
    bool rememberedFound = false;
    for (d2aDocumentTemplate* docTemplate : GetDocumentTemplates()) {
        if (!docTemplate->GetFlags().GetFlag(kind.requiredFlag))
            continue;
        // Without a description the file's extension must equal the template's default, case
        // included, so plan.svg fits a template for svg but not one for SVG. A given description
        // has to match exactly. A name without an extension fits every template, which is the case
        // for the menu commands, as they pass an empty name.
        const bool matches =
            (description.empty() && file.HasExt() && file.GetExt() == docTemplate->GetDefaultExtension()) ||
            docTemplate->GetDescription() == description || !file.HasExt();
        if (!matches || docTemplate->GetDocumentTypeName() != typeName)
            continue;
        // Templates without a writer pass; one whose writer cannot save this document is left out.
        if (d2aIOHandlerStrOut* writer = docTemplate->GetDocumentIOHandlerOut())
            if (!writer->CanSave(document))
                continue;
        candidates.emplace_back(docTemplate);
        rememberedFound = rememberedFound || docTemplate == remembered;
    }
    if (candidates.empty()) {
        CommandReport(d2aError_NoDocTemplateRef, kind.noTemplate);
        return false;
    }

    wxString directory = file.GetPath(wxPATH_GET_VOLUME);
    wxString chosenPath = file.GetFullPath();
    d2aSmrtPtr<d2aDocumentTemplate> chosen = candidates.back();
    // Several candidates lead to the dialog even with d2aDOC_SILENT, since the template still has
    // to be chosen. That flag only spares the dialog when a single template fits.
    if (candidates.size() > 1) {
        // A template remembered from an earlier call is offered to the dialog only if it is among
        // the candidates. Its directory serves as the start when the file name gives none.
        if (!rememberedFound)
            kind.remembered = nullptr;
        else if (directory.empty() && !remembered->GetDirectory().empty())
            directory = remembered->GetDirectory();
        wxArrayString paths;
        d2aDocumentTemplate* picked = chosen;
        const d2aError result = ChooseDocumentFiles(kind.dialogTitle, candidates, directory, 0, paths, picked,
                                                    kind.dialogStyle, kind.dialogMask, kind.remembered);
        if (result == d2aError_Canceled)
            return false;
        // The order of the tests matters: paths[0] is read only after the result says that
        // something was chosen. A cancel has returned before this point and shows no message.
        if (result != d2aError_NoError || !picked || paths[0].empty()) {
            CommandReport(d2aError_IOHandler, kind.dialogFailure);
            return false;
        }
        chosen = picked;
        chosenPath = paths[0];
        // The chosen template and its folder are kept for the next transfer of the same kind.
        chosen->SetDirectory(wxFileName(chosenPath).GetPath(wxPATH_GET_VOLUME));
        kind.remembered = chosen;
    } else if (!(flags & d2aDOC_SILENT)) {
        wxWindow* parent = document->GetAssociatedWindow();
        if (kind.exporting) {
            if (directory.empty())
                directory = chosen->GetDirectory();
            // An extension the caller gave is kept, so plan.svg proposes svg, while plan takes the
            // template's default.
            const wxString extension = file.HasExt() ? file.GetExt() : chosen->GetDefaultExtension();
            d2aFileChoice choice{parent, _("Export as"), directory, file.GetFullName(),
                                 chosen->GetFileFilter()};
            choice.defaultExtension = extension;
            chosenPath = d2aChooseFileToSave(choice);
        } else {
            d2aFileChoice choice{parent, _("File import"), chosen->GetDirectory(), file.GetFullName(),
                                 FilterEntry(chosen)};
            chosenPath = d2aChooseFileToOpen(choice);
        }
        // An empty path means that no file was chosen, which ends the transfer without a report.
        if (chosenPath.empty())
            return false;
        if (!kind.exporting)
            chosen->SetDirectory(wxFileName(chosenPath).GetPath(wxPATH_GET_VOLUME));
    }
    // With d2aDOC_SILENT and a single template no dialog has run, so the caller's file name
    // arrives here unchanged, an empty one included.
    return kind.exporting ? document->Export(chosen, wxFileName(chosenPath), flags)
                          : document->Import(chosen, wxFileName(chosenPath), flags);
}
