#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aFileHistory.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/cmndata.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <initializer_list>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDocumentCommandProcessor, d2aCommandProcessor);

// The event table, with the menu commands it binds, is with the file
// commands.

namespace
{

template <class List, class Item> bool Contains(const List& list, Item* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

d2aDocumentCommandProcessor::d2aDocumentCommandProcessor(std::uint32_t processorFlags, bool, int maxCommands)
    : d2aCommandProcessor(maxCommands), m_flags(processorFlags), m_pageSetupData(new wxPageSetupDialogData)
{
    d2aCommandProcessor::Initialize();
    m_fileHistory.reset(CreateFileHistory());
}

d2aDocumentCommandProcessor::~d2aDocumentCommandProcessor()
{
    m_exiting = true;
    if (CloseDocuments(true))
        ClearTemplates();
}

void d2aDocumentCommandProcessor::Initialize()
{
    d2aCommandProcessor::Initialize();
    m_fileHistory.reset(CreateFileHistory());
}

bool d2aDocumentCommandProcessor::SubmitToCurrentDocument(d2aCommand* command, bool storeIt)
{
    d2aDocument* document = GetCurrentDocument();
    if (!document || !document->GetCommandProcessor())
        return false;
    return document->GetCommandProcessor()->Submit(command, storeIt);
}

d2aDocumentTemplate* d2aDocumentCommandProcessor::GetPreferredOpenTemplate() const
{
    return m_preferredOpen;
}

void d2aDocumentCommandProcessor::SetPreferredOpenTemplate(d2aDocumentTemplate* docTemplate)
{
    m_preferredOpen = docTemplate;
}

d2aDocumentTemplate* d2aDocumentCommandProcessor::GetPreferredImportTemplate() const
{
    return m_preferredImport;
}

void d2aDocumentCommandProcessor::SetPreferredImportTemplate(d2aDocumentTemplate* docTemplate)
{
    m_preferredImport = docTemplate;
}

void d2aDocumentCommandProcessor::SetDefaultPageSetupData(wxPageSetupDialogData* data)
{
    m_pageSetupData.reset(data);
}

void d2aDocumentCommandProcessor::SendDocumentEvent(wxEventType type, d2aDocument* document)
{
    d2aCommandEvent event(type, document);
    event.SetEventObject(this);
    ProcessEvent(event);
}

// ---------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------

void d2aDocumentCommandProcessor::AddDocumentTemplate(d2aDocumentTemplate* docTemplate)
{
    if (docTemplate && !Contains(m_docTemplates, docTemplate))
        m_docTemplates.emplace_back(docTemplate);
}

void d2aDocumentCommandProcessor::AddViewTemplate(d2aViewTemplate* viewTemplate)
{
    if (viewTemplate && !Contains(m_viewTemplates, viewTemplate))
        m_viewTemplates.emplace_back(viewTemplate);
}

void d2aDocumentCommandProcessor::ClearTemplates()
{
    m_docTemplates.clear();
    m_viewTemplates.clear();
}

d2aDocumentTemplate*
d2aDocumentCommandProcessor::FindTemplateForFile(const d2aDocumentTemplateList& templates,
                                                 const wxString& path, std::uint32_t templateMask)
{
    for (d2aDocumentTemplate* docTemplate : templates)
        if (docTemplate->FileMatchesTemplate(path) && docTemplate->GetFlags().CheckMask(templateMask))
            return docTemplate;
    return nullptr;
}

d2aDocumentTemplate* d2aDocumentCommandProcessor::FindTemplateForFile(const wxString& path)
{
    return FindTemplateForFile(m_docTemplates, path, d2aTemplateFlag::visible);
}

int d2aDocumentCommandProcessor::AskChoice(const wxString& message, const wxString& caption,
                                           const wxArrayString& texts) const
{
    return wxGetSingleChoiceIndex(message, caption, texts, d2aFindDialogParent(), -1, -1, true, 200, 150, 0);
}

d2aDocumentTemplate* d2aDocumentCommandProcessor::ChooseDocumentTemplate(bool sort,
                                                                         std::uint32_t templateMask)
{
    std::vector<d2aDocumentTemplate*> kept;
    wxArrayString texts;
    for (d2aDocumentTemplate* docTemplate : m_docTemplates) {
        if (!docTemplate->GetFlags().CheckMask(templateMask))
            continue;
        const bool typeKept = std::any_of(kept.begin(), kept.end(), [&](d2aDocumentTemplate* other) {
            return other->GetDocumentTypeName() == docTemplate->GetDocumentTypeName();
        });
        if (typeKept)
            continue;
        kept.push_back(docTemplate);
        texts.Add(docTemplate->GetDescription());
    }
    if (sort) {
        texts.Sort();
        for (size_t i = 0; i < texts.size(); ++i)
            for (d2aDocumentTemplate* docTemplate : m_docTemplates)
                if (docTemplate->GetDescription() == texts[i])
                    kept[i] = docTemplate;
    }
    if (kept.empty())
        return nullptr;
    if (kept.size() == 1)
        return kept.front();
    const int chosen = AskChoice(_("Select a document template"), _("Templates"), texts);
    return chosen >= 0 && static_cast<size_t>(chosen) < kept.size() ? kept[static_cast<size_t>(chosen)]
                                                                    : nullptr;
}

d2aViewTemplate* d2aDocumentCommandProcessor::ChooseViewTemplate(d2aDocument* document,
                                                                 const d2aViewTemplateList& viewTemplates,
                                                                 const wxString& viewTypeName, bool sort,
                                                                 std::uint32_t templateMask)
{
    if (!viewTypeName.empty()) {
        for (d2aViewTemplate* viewTemplate : viewTemplates)
            if (viewTemplate->GetViewTypeName() == viewTypeName)
                return viewTemplate;
        return nullptr;
    }
    if (!document)
        return nullptr;
    std::vector<d2aViewTemplate*> kept;
    wxArrayString texts;
    for (d2aViewTemplate* viewTemplate : viewTemplates) {
        if (!viewTemplate->GetViewTypeName().empty() && viewTemplate->GetFlags().CheckMask(templateMask) &&
            viewTemplate->GetDocumentTypeName() == document->GetDocumentTypeName()) {
            kept.push_back(viewTemplate);
            texts.Add(viewTemplate->GetViewTypeName());
        }
    }
    if (sort) {
        texts.Sort();
        for (size_t i = 0; i < texts.size(); ++i)
            for (d2aViewTemplate* viewTemplate : viewTemplates)
                if (viewTemplate->GetViewTypeName() == texts[i])
                    kept[i] = viewTemplate;
    }
    if (kept.empty())
        return nullptr;
    if (kept.size() == 1)
        return kept.front();
    const int chosen = AskChoice(
        wxString::Format(_("Select a document view for the file %s"), document->GetFilename().GetFullName()),
        _("Views"), texts);
    return chosen >= 0 && static_cast<size_t>(chosen) < kept.size() ? kept[static_cast<size_t>(chosen)]
                                                                    : nullptr;
}

d2aView* d2aDocumentCommandProcessor::CreateView(d2aDocument* document, const wxString& viewTypeName,
                                                 std::uint32_t viewFlags, std::uint32_t templateMask)
{
    if (d2aViewTemplate* viewTemplate =
            ChooseViewTemplate(document, m_viewTemplates, viewTypeName, false, templateMask))
        return viewTemplate->CreateView(document, viewFlags);
    wxASSERT_MSG(viewTypeName.IsEmpty(),
                 "d2aDocumentCommandProcessor::CreateView could not find template of given type");
    return nullptr;
}

// ---------------------------------------------------------------------------
// Documents and views
// ---------------------------------------------------------------------------

d2aDocument* d2aDocumentCommandProcessor::GetCurrentDocument() const
{
    return static_cast<d2aDocument*>(m_currentDocument.Get());
}

d2aView* d2aDocumentCommandProcessor::GetCurrentView() const
{
    return static_cast<d2aView*>(m_currentView.Get());
}

void d2aDocumentCommandProcessor::AddDocument(d2aDocument* document)
{
    if (!document)
        return;
    if (Contains(m_documents, document)) {
        SetCurrentDocument(document);
        return;
    }
    m_documents.emplace_back(document);
    SetCurrentDocument(document);
    SendDocumentEvent(d2aEVT_DOCUMENT_ADDED, document);
}

void d2aDocumentCommandProcessor::RemoveDocument(d2aDocument* document)
{
    // The list may hold the last reference; the event still names the
    // document, so it stays alive until the event is out.
    d2aSmrtPtr<d2aDocument> keep(document);
    if (document == GetCurrentDocument())
        SetCurrentDocument(nullptr);
    auto found = std::find(m_documents.begin(), m_documents.end(), document);
    if (found == m_documents.end())
        return;
    m_documents.erase(found);
    SendDocumentEvent(d2aEVT_DOCUMENT_REMOVED, document);
}

void d2aDocumentCommandProcessor::SetCurrentDocument(d2aDocument* document)
{
    d2aDocument* previous = GetCurrentDocument();
    m_currentDocument = document;
    if (previous != document)
        SendDocumentEvent(d2aEVT_CURRENT_DOCUMENT_CHANGED, document);
}

void d2aDocumentCommandProcessor::SetCurrentView(d2aView* view)
{
    // One guard for the whole process: deactivating the old view sends
    // events that would come back here.
    static bool busy = false;
    if (busy)
        return;
    busy = true;
    d2aView* current = GetCurrentView();
    if (current && current->IsClosed()) {
        m_currentView = nullptr;
    } else if (current && current != view) {
        if (current->GetActive())
            current->Activate(false);
        if (!view) {
            SetCurrentDocument(current->GetDocument());
            busy = false;
            return;
        }
    }
    // A closing view deactivates itself on the way out; it must not come
    // back as the current view.
    if (view && view != GetCurrentView() && !view->IsClosed()) {
        m_currentView = view;
        for (wxEventType type : std::initializer_list<wxEventType>{
                 d2aEVT_VIEW_CLOSE, d2aEVT_VIEW_SET_ENABLED, d2aEVT_DOC_SET_VIEWS_ENABLED,
                 d2aEVT_DOC_FILENAME_CHANGED, d2aEVT_DOC_TITLE_CHANGED, d2aEVT_DOC_COLLECT_VIEWS,
                 d2aEVT_DOC_DETACH_VIEWS})
            view->ConnectEvent(type, this);
    }
    if (d2aView* now = GetCurrentView())
        SetCurrentDocument(now->GetDocument());
    busy = false;
}

void d2aDocumentCommandProcessor::ForgetView(d2aView* view)
{
    if (!view || view == GetCurrentView())
        m_currentView = nullptr;
}

void d2aDocumentCommandProcessor::OnActivateView(d2aViewEvent& event)
{
    SetCurrentView(event.GetView());
    event.Skip();
}

bool d2aDocumentCommandProcessor::MakeRoom()
{
    if (m_documents.size() < static_cast<size_t>(std::max(m_maxDocsOpen, 0)) || m_documents.empty())
        return true;
    d2aSmrtPtr<d2aDocument> oldest = m_documents.front();
    if (!oldest->Close(false))
        return false;
    oldest->DisConnectAllViews();
    RemoveDocument(oldest);
    return true;
}

d2aError d2aDocumentCommandProcessor::AddCreatedDocument(d2aDocument* document, bool sendPreAddEvent,
                                                         bool sendPostCreateEvent,
                                                         std::uint32_t documentFlags,
                                                         std::uint32_t templateMask)
{
    d2aSmrtPtr<d2aDocument> keep(document);
    d2aSmrtPtr<d2aDocumentTemplate> found = document->GetDocumentTemplate();
    if (!found) {
        for (d2aDocumentTemplate* docTemplate : m_docTemplates) {
            if (docTemplate->GetFlags().CheckMask(templateMask) &&
                docTemplate->GetDocumentTypeName() == document->GetDocumentTypeName()) {
                found = docTemplate;
                break;
            }
        }
    }
    if (!found) {
        wxFAIL_MSG(
            "d2aDocumentCommandProcessor::AddCreatedDocument Could not find template for document type name");
        return d2aError_NoDocTemplateRef;
    }
    wxASSERT_MSG(
        found->GetDocumentTypeName() == document->GetDocumentTypeName(),
        "d2aDocumentCommandProcessor::AddCreatedDocument template DocumentTypeName different from document");
    if (!MakeRoom())
        return d2aError_Canceled;

    document->SetFilename(wxFileName(), false);
    document->CreateCommandProcessor();
    document->SetDocumentTypeName(found->GetDocumentTypeName());
    document->SetDocumentTemplate(found);
    d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(), documentFlags, document->GetId());
    created.SetEventObject(document);
    document->ProcessEvent(created);
    if (!created.IsSuccess())
        return d2aError_Canceled;

    if (sendPreAddEvent)
        found->SendPreAddCreatedDocumentEvent(document, documentFlags);
    AddDocument(document);
    if (sendPostCreateEvent) {
        found->SendPostCreateDocumentEvent(document, documentFlags);
        document->UpdateAllViews(nullptr, d2aDocument::hintLoaded, nullptr);
    }
    return d2aError_NoError;
}

d2aError d2aDocumentCommandProcessor::CreateDocument(const wxString& path, std::uint32_t documentFlags,
                                                     d2aDocumentTemplate* docTemplate, int dialogFlags,
                                                     std::uint32_t templateMask)
{
    d2aDocumentTemplate* candidate = docTemplate;
    if (!candidate) {
        if (m_docTemplates.empty())
            return d2aError_NoDocTemplateRef;
        size_t count = 0;
        for (d2aDocumentTemplate* each : m_docTemplates) {
            if (each->GetFlags().CheckMask(templateMask)) {
                if (count++ == 0)
                    candidate = each;
            }
        }
        if (count == 0)
            return d2aError_NoDocTemplateRef;
        if (count > 1)
            candidate = nullptr;
    }
    if (!MakeRoom())
        return d2aError_ToManyOpen;

    if (documentFlags & d2aDOC_NEW) {
        d2aSmrtPtr<d2aDocumentTemplate> chosen =
            candidate ? candidate : ChooseDocumentTemplate(false, templateMask);
        if (!chosen)
            return d2aError_NoDocTemplateRef;
        d2aSmrtPtr<d2aDocument> document = chosen->CreateDocument(wxFileName(path), documentFlags);
        if (!document)
            return d2aError_CouldNotCreateDocument;
        d2aDocumentEvent created(d2aEVT_DOC_NEW, wxFileName(path), documentFlags, document->GetId());
        created.SetEventObject(document);
        document->ProcessEvent(created);
        if (!created.IsSuccess()) {
            SetCurrentView(GetCurrentView());
            return d2aError_Canceled;
        }
        if (chosen->SendPreAddCreatedDocumentEvent(document, documentFlags) == document &&
            !document->IsClosed()) {
            AddDocument(document);
            chosen->SendPostCreateDocumentEvent(document, documentFlags);
            document->SetFilename(document->GetFilename(), true);
            document->SetTitle(document->GetTitle(), true);
            document->UpdateAllViews(nullptr, d2aDocument::hintLoaded, nullptr);
        }
        return d2aError_NoError;
    }

    wxArrayString paths;
    d2aDocumentTemplate* chosen = nullptr;
    if (documentFlags & d2aDOC_SILENT) {
        chosen = candidate ? candidate : FindTemplateForFile(m_docTemplates, path, d2aTemplateFlag::visible);
        if (!chosen)
            return d2aError_NoDocTemplateRef;
        paths.Add(path);
    } else {
        // The one template that may open files is offered alone, so that
        // the dialog starts in its folder.
        d2aDocumentTemplateList offered;
        if (candidate)
            offered.emplace_back(candidate);
        wxString directory = path;
        const d2aError result =
            ChooseDocumentFiles(_("File Open"), candidate ? offered : m_docTemplates, directory,
                                documentFlags, paths, chosen, dialogFlags, templateMask, m_preferredOpen);
        if (result != d2aError_NoError)
            return d2aError_Canceled;
        m_preferredOpen = chosen;
        m_lastDirectory = directory;
    }
    if (!chosen)
        return d2aError_NoDocTemplateRef;
    chosen->SetDirectory(m_lastDirectory);
    return OpenFiles(paths, chosen, documentFlags);
}

d2aError d2aDocumentCommandProcessor::OpenFiles(const wxArrayString& paths, d2aDocumentTemplate* docTemplate,
                                                std::uint32_t documentFlags)
{
    d2aSmrtPtr<d2aDocumentTemplate> keepTemplate(docTemplate);
    d2aDocumentList opened;
    for (const wxString& path : paths) {
        if (!m_allowDuplicates) {
            auto open = std::find_if(m_documents.begin(), m_documents.end(), [&](d2aDocument* document) {
                return document->GetFilename().GetFullPath() == path;
            });
            if (open != m_documents.end()) {
                d2aViewList views;
                (*open)->ReportViews(&views);
                if (!views.empty())
                    views.front()->Activate(true);
                continue;
            }
        }
        d2aSmrtPtr<d2aDocument> document = docTemplate->CreateDocument(wxFileName(path), documentFlags);
        if (!document)
            return d2aError_CouldNotCreateDocument;
        d2aDocumentEvent open(d2aEVT_DOC_OPEN, wxFileName(path), documentFlags, document->GetId());
        open.SetEventObject(document);
        if (!document->ProcessEvent(open) || !open.IsSuccess()) {
            SendDocumentEvent(d2aEVT_DOCUMENT_OPEN_FAILED, document);
            return open.GetError();
        }
        if (docTemplate->SendPreAddCreatedDocumentEvent(document, documentFlags) == document &&
            !document->IsClosed()) {
            AddDocument(document);
            AddFileToHistory(wxFileName(path), docTemplate, nullptr);
            docTemplate->SendPostCreateDocumentEvent(document, documentFlags);
            document->SetFilename(document->GetFilename(), true);
            document->SetTitle(document->GetTitle(), true);
            opened.push_back(document);
        }
    }
    for (d2aDocument* document : opened)
        document->UpdateAllViews(nullptr, d2aDocument::hintLoaded, nullptr);
    return d2aError_NoError;
}

// ---------------------------------------------------------------------------
// File dialogs
// ---------------------------------------------------------------------------

wxWindow* d2aFindDialogParent()
{
    return d2aDialogParent();
}

d2aError d2aFileSelectorEx(const wxString& title, const wxString& directory, const wxString& defaultFile,
                           int* filterIndex, const wxString& wildcard, int style, wxWindow* parent,
                           wxArrayString* paths, int, int)
{
    wxCHECK_MSG(paths, d2aError_Canceled, "must have return path wxArrayString");
    paths->clear();
    d2aFileChoice choice;
    choice.parent = parent;
    choice.title = title;
    choice.folder = directory;
    choice.name = defaultFile;
    choice.wildcard = wildcard;
    choice.filter = filterIndex && *filterIndex > 0 ? *filterIndex : 0;
    if (style & wxFD_SAVE) {
        if (const wxString path = d2aChooseFileToSave(choice); !path.empty())
            paths->Add(path);
    } else if (style & wxFD_MULTIPLE)
        *paths = d2aChooseFilesToOpen(choice);
    else if (const wxString path = d2aChooseFileToOpen(choice); !path.empty())
        paths->Add(path);
    if (paths->empty())
        return d2aError_Canceled;
    // A dialog without filters has no filter to hand back.
    if (filterIndex)
        *filterIndex = wildcard.empty() ? -1 : choice.filter;
    return d2aError_NoError;
}

d2aError d2aDocumentCommandProcessor::ChooseDocumentFiles(
    const wxString& title, const d2aDocumentTemplateList& templates, wxString& path, std::uint32_t,
    wxArrayString& chosenPaths, d2aDocumentTemplate*& chosenTemplate, int dialogFlags,
    std::uint32_t templateMask, d2aDocumentTemplate* preferredTemplate)
{
    wxString filter;
    std::vector<d2aDocumentTemplate*> entries;
    int filterIndex = -1;
    for (d2aDocumentTemplate* docTemplate : templates) {
        if (!docTemplate->GetFlags().CheckMask(templateMask))
            continue;
        if (!filter.empty())
            filter += "|";
        filter += docTemplate->GetDescription() + " (" + docTemplate->GetFileFilter() + ") |" +
                  docTemplate->GetFileFilter();
        if (docTemplate == preferredTemplate)
            filterIndex = static_cast<int>(entries.size());
        entries.push_back(docTemplate);
    }
    if (path.empty()) {
        if (preferredTemplate)
            path = preferredTemplate->GetDirectory();
        else if (!templates.empty())
            path = templates.front()->GetDirectory();
    }
    if (d2aFileSelectorEx(title, path, wxString(), &filterIndex, filter, dialogFlags, d2aFindDialogParent(),
                          &chosenPaths) == d2aError_Canceled)
        return d2aError_Canceled;
    if (chosenPaths.empty())
        return d2aError_NoSelection;
    if (dialogFlags & wxFD_OPEN) {
        for (const wxString& chosen : chosenPaths) {
            if (!wxFileExists(chosen)) {
                wxString caption = wxTheApp ? wxTheApp->GetAppName() : wxString();
                if (caption.empty())
                    caption = _("File error");
                wxMessageBox(wxString::Format(_("Sorry, could not open the file: %s\n"), chosen), caption,
                             wxOK | wxICON_EXCLAMATION, d2aDialogParent());
                return d2aError_FileCouldNotOpen;
            }
        }
    }
    path = wxFileName(chosenPaths.front()).GetPath();
    if (filterIndex >= 0 && static_cast<size_t>(filterIndex) < entries.size())
        chosenTemplate = entries[static_cast<size_t>(filterIndex)];
    // Without a chosen filter the template is found by the file itself, not
    // by its folder, which no template would match.
    if ((dialogFlags & wxFD_OPEN) && !chosenTemplate)
        chosenTemplate = FindTemplateForFile(templates, chosenPaths.front(), d2aTemplateFlag::visible);
    return d2aError_NoError;
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

bool d2aDocumentCommandProcessor::CloseCurrentDocument(bool force)
{
    d2aSmrtPtr<d2aDocument> document = GetCurrentDocument();
    if (!document || !document->Close(force))
        return false;
    RemoveDocument(document);
    return true;
}

bool d2aDocumentCommandProcessor::CloseDocuments(bool force)
{
    bool result = true;
    const d2aDocumentList documents = m_documents;
    for (d2aDocument* document : documents) {
        if (!Contains(m_documents, document))
            continue;
        if (document->Close(force) || force) {
            document->DisConnectAllViews();
            RemoveDocument(document);
            if (document == GetCurrentDocument())
                m_currentDocument = nullptr;
            if (d2aView* view = GetCurrentView(); view && view->GetDocument() == document)
                m_currentView = nullptr;
        } else {
            result = false;
        }
    }
    if (result) {
        m_currentView = nullptr;
        m_currentDocument = nullptr;
    }
    return result;
}

bool d2aDocumentCommandProcessor::Clear(bool force)
{
    if (!CloseDocuments(force))
        return false;
    ClearTemplates();
    return true;
}

bool d2aDocumentCommandProcessor::Exit(bool force)
{
    if (m_exiting)
        return true;
    m_exiting = true;
    if (!CloseDocuments(force)) {
        m_exiting = false;
        if (!GetCurrentDocument() && !m_documents.empty())
            SetCurrentDocument(m_documents.front());
        return false;
    }
    OnBeforeExit();
    if (!CloseDocuments(force))
        return false;
    ClearTemplates();
    if (wxTheApp) {
        auto* top = wxDynamicCast(wxTheApp->GetTopWindow(), wxTopLevelWindow);
        if (top && !wxTheApp->IsScheduledForDestruction(top))
            top->Close(true);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------

bool d2aDocumentCommandProcessor::NextDefaultName(wxString& name)
{
    name = wxString::Format(_("unnamed%d"), m_defaultDocumentNameCounter++);
    return true;
}

wxString d2aDocumentCommandProcessor::ComposeFrameTitle(d2aDocument* document, const wxString& modifiedMarker)
{
    const wxString appName = wxTheApp ? wxTheApp->GetAppName() : wxString();
    if (!document)
        return appName;
    wxString title = document->GetPrintableName();
    if (document->IsModified())
        title += modifiedMarker;
    return title + " - " + appName;
}

// ---------------------------------------------------------------------------
// File history
// ---------------------------------------------------------------------------

d2aFileHistory* d2aDocumentCommandProcessor::CreateFileHistory()
{
    return new d2aFileHistory;
}

void d2aDocumentCommandProcessor::AddFileToHistory(const wxFileName& file, d2aDocumentTemplate* docTemplate,
                                                   d2aViewTemplate* viewTemplate)
{
    if (m_fileHistory)
        m_fileHistory->AddFileToHistory(file, docTemplate, viewTemplate);
}

void d2aDocumentCommandProcessor::RemoveFileFromHistory(size_t index)
{
    if (m_fileHistory)
        m_fileHistory->RemoveFileFromHistory(index);
}

size_t d2aDocumentCommandProcessor::GetHistoryFilesCount() const
{
    return m_fileHistory ? m_fileHistory->GetCount() : 0;
}

d2aFileHistoryItem* d2aDocumentCommandProcessor::GetHistoryFileItem(size_t index) const
{
    return m_fileHistory ? m_fileHistory->GetHistoryFileItem(index) : nullptr;
}

wxString d2aDocumentCommandProcessor::GetHistoryFile(size_t index) const
{
    d2aFileHistoryItem* item = GetHistoryFileItem(index);
    return item ? item->GetFileName().GetFullPath() : wxString();
}

void d2aDocumentCommandProcessor::HistoryUseMenu(wxMenu* menu)
{
    if (m_fileHistory)
        m_fileHistory->UseMenu(menu);
}

void d2aDocumentCommandProcessor::HistoryRemoveMenu(wxMenu* menu)
{
    if (m_fileHistory)
        m_fileHistory->RemoveMenu(menu);
}

void d2aDocumentCommandProcessor::HistoryLoad(wxConfigBase& config)
{
    if (m_fileHistory)
        m_fileHistory->Load(config);
}

void d2aDocumentCommandProcessor::HistorySave(wxConfigBase& config)
{
    if (m_fileHistory)
        m_fileHistory->Save(config);
}

void d2aDocumentCommandProcessor::HistoryAddFilesToMenu(wxMenu* menu)
{
    if (m_fileHistory)
        m_fileHistory->AddFilesToMenu(menu);
}

void d2aDocumentCommandProcessor::HistoryAddFilesToMenu()
{
    if (m_fileHistory)
        m_fileHistory->AddFilesToMenu();
}
