// The one object through which the program creates, opens, registers,
// activates and closes documents. It owns the open documents, the document
// and view templates, the current document and view, the recent-file
// history and the default page setup.
#pragma once

#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/docview/d2aViewConnector.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aObject.h>

#include <wx/arrstr.h>
#include <wx/filename.h>

#include <cstdint>
#include <memory>
#include <vector>

class d2aCommandEvent;
class d2aDocument;
class d2aDocumentTemplate;
class d2aFileHistory;
class d2aFileHistoryItem;
class d2aView;
class d2aViewTemplate;
class wxCommandEvent;
class wxConfigBase;
class wxMenu;
class wxPageSetupDialogData;
class wxUpdateUIEvent;
class wxWindow;

using d2aDocumentList = std::vector<d2aSmrtPtr<d2aDocument>>;
using d2aDocumentTemplateList = std::vector<d2aSmrtPtr<d2aDocumentTemplate>>;

// Document flags passed to CreateDocument and on to templates and views.
enum : std::uint32_t {
    d2aDOC_NEW = 1,
    d2aDOC_SILENT = 2,
};

class d2aDocumentCommandProcessor : public d2aCommandProcessor
{
public:
    static constexpr std::int32_t defaultMaxDocsOpen = 10000;

    explicit d2aDocumentCommandProcessor(std::uint32_t processorFlags = 0, bool reserved = true,
                                         int maxCommands = -1);
    ~d2aDocumentCommandProcessor() override;

    virtual void OnBeforeExit() {}
    // Submits to the current document's own processor.
    virtual bool SubmitToCurrentDocument(d2aCommand* command, bool storeIt = true);
    virtual d2aError CreateDocument(const wxString& path, std::uint32_t documentFlags = 0,
                                    d2aDocumentTemplate* docTemplate = nullptr, int dialogFlags = 1,
                                    std::uint32_t templateMask = 1);
    virtual d2aView* CreateView(d2aDocument* document, const wxString& viewTypeName = wxString(),
                                std::uint32_t viewFlags = 0, std::uint32_t templateMask = 61);
    virtual d2aError ChooseDocumentFiles(const wxString& title, const d2aDocumentTemplateList& templates,
                                         wxString& path, std::uint32_t documentFlags,
                                         wxArrayString& chosenPaths, d2aDocumentTemplate*& chosenTemplate,
                                         int dialogFlags, std::uint32_t templateMask,
                                         d2aDocumentTemplate* preferredTemplate);
    virtual d2aDocumentTemplate* ChooseDocumentTemplate(bool sort = false, std::uint32_t templateMask = 61);
    virtual d2aDocumentTemplate* FindTemplateForFile(const d2aDocumentTemplateList& templates,
                                                     const wxString& path, std::uint32_t templateMask);
    virtual d2aViewTemplate* ChooseViewTemplate(d2aDocument* document,
                                                const d2aViewTemplateList& viewTemplates,
                                                const wxString& viewTypeName = wxString(), bool sort = false,
                                                std::uint32_t templateMask = 61);
    virtual bool CloseDocuments(bool force = true);
    virtual bool NextDefaultName(wxString& name);
    virtual wxString ComposeFrameTitle(d2aDocument* document, const wxString& modifiedMarker = "*");
    virtual d2aFileHistory* CreateFileHistory();
    virtual d2aFileHistory* GetFileHistory() const { return m_fileHistory.get(); }
    virtual void AddFileToHistory(const wxFileName& file, d2aDocumentTemplate* docTemplate,
                                  d2aViewTemplate* viewTemplate);
    virtual void RemoveFileFromHistory(size_t index);
    virtual size_t GetHistoryFilesCount() const;
    virtual d2aFileHistoryItem* GetHistoryFileItem(size_t index) const;
    virtual wxString GetHistoryFile(size_t index) const;
    virtual void HistoryUseMenu(wxMenu* menu);
    virtual void HistoryRemoveMenu(wxMenu* menu);
    virtual void HistoryLoad(wxConfigBase& config);
    virtual void HistorySave(wxConfigBase& config);
    virtual void HistoryAddFilesToMenu(wxMenu* menu);
    virtual void HistoryAddFilesToMenu();
    virtual void SetCurrentView(d2aView* view);

    // Runs the base processor's start and begins a fresh file history.
    void Initialize() override;

    void AddDocumentTemplate(d2aDocumentTemplate* docTemplate);
    void AddViewTemplate(d2aViewTemplate* viewTemplate);
    // Registers a document made outside the templates.
    d2aError AddCreatedDocument(d2aDocument* document, bool sendPreAddEvent = true,
                                bool sendPostCreateEvent = true, std::uint32_t documentFlags = 0,
                                std::uint32_t templateMask = 61);
    void AddDocument(d2aDocument* document);
    void RemoveDocument(d2aDocument* document);
    void SetCurrentDocument(d2aDocument* document);
    d2aDocument* GetCurrentDocument() const;
    d2aView* GetCurrentView() const;
    // Clears the current view when it is view (or when view is null).
    void ForgetView(d2aView* view);
    // The first visible document template that matches the file.
    d2aDocumentTemplate* FindTemplateForFile(const wxString& path);
    bool CloseCurrentDocument(bool force);
    // Closes every document; when all closed, empties both template lists.
    bool Clear(bool force);
    bool Exit(bool force);

    const d2aDocumentList& GetDocuments() const { return m_documents; }
    const d2aDocumentTemplateList& GetDocumentTemplates() const { return m_docTemplates; }
    const d2aViewTemplateList& GetViewTemplates() const { return m_viewTemplates; }
    std::int32_t GetMaxDocsOpen() const { return m_maxDocsOpen; }
    void SetMaxDocsOpen(std::int32_t count) { m_maxDocsOpen = count; }
    bool GetAllowDuplicates() const { return m_allowDuplicates; }
    void SetAllowDuplicates(bool allow) { m_allowDuplicates = allow; }
    bool IsExiting() const { return m_exiting; }
    const wxString& GetLastDirectory() const { return m_lastDirectory; }
    void SetLastDirectory(const wxString& directory) { m_lastDirectory = directory; }
    d2aDocumentTemplate* GetPreferredOpenTemplate() const;
    void SetPreferredOpenTemplate(d2aDocumentTemplate* docTemplate);
    d2aDocumentTemplate* GetPreferredImportTemplate() const;
    void SetPreferredImportTemplate(d2aDocumentTemplate* docTemplate);
    std::uint32_t GetFlags() const { return m_flags; }
    wxPageSetupDialogData* GetDefaultPageSetupData() const { return m_pageSetupData.get(); }
    // Takes ownership of data.
    void SetDefaultPageSetupData(wxPageSetupDialogData* data);

    // The file commands behind the menus. The document arguments hand back
    // the document made or found; every failure but a cancel is reported.
    d2aError FileNew(d2aSmrtPtr<d2aDocument>& document, std::uint32_t templateMask = 1);
    // An empty file name asks for the file.
    d2aError FileOpen(d2aSmrtPtr<d2aDocument>& document, const wxFileName& file,
                      std::uint32_t templateMask = 5);
    // Brings the document of an open file forward instead of opening it
    // again, unless the file changed on disk since the document read or
    // wrote it.
    d2aError FileOpenCheck(d2aSmrtPtr<d2aDocument>& document, const wxFileName& file, bool reserved = true);
    bool FileSave();
    // False when any modified document could not be saved.
    bool FileSaveAll();
    bool FileSaveAs(const wxFileName& file = wxFileName(), std::uint32_t flags = 0);
    bool FileExport(const wxFileName& file = wxFileName(), const wxString& description = wxString(),
                    std::uint32_t flags = 0);
    bool FileImport(const wxFileName& file = wxFileName(), const wxString& description = wxString(),
                    std::uint32_t flags = 0);
    // False when there is nothing to print or printing failed or was
    // cancelled.
    bool Print(std::uint16_t what);
    bool Preview(std::uint16_t what);
    // The page setup a print of that kind (d2aPrintKind) uses: a template's
    // when there is one, else the processor's own.
    wxPageSetupDialogData* GetPageSetupData(std::uint16_t what) const;
    void SetPageSetupData(wxPageSetupDialogData* data) { SetDefaultPageSetupData(data); }
    // Shows the page-setup dialog for the page setup of kind d2aPAGE_SETUP.
    void PageSetup();

protected:
    void OnActivateView(d2aViewEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnUpdateAlwaysEnabled(wxUpdateUIEvent& event);
    void OnUpdateNeedsDocument(wxUpdateUIEvent& event);
    void OnUpdateCloseAll(wxUpdateUIEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);
    void OnUpdateSaveAll(wxUpdateUIEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnAddView(d2aDocumentEvent& event);
    void OnRemoveView(d2aDocumentEvent& event);
    void OnDocumentOpenFailed(d2aCommandEvent& event);

private:
    void SendDocumentEvent(wxEventType type, d2aDocument* document);
    // Makes room for one more document by closing the oldest; false when it
    // refused.
    bool MakeRoom();
    void ClearTemplates();
    // Shows a single-choice dialog of texts; -1 when cancelled.
    int AskChoice(const wxString& message, const wxString& caption, const wxArrayString& texts) const;
    d2aError OpenFiles(const wxArrayString& paths, d2aDocumentTemplate* docTemplate,
                       std::uint32_t documentFlags);
    // Opens the file, or asks for one when the name is empty, and reports
    // what went wrong unless the user cancelled.
    d2aError OpenReported(d2aSmrtPtr<d2aDocument>& document, const wxFileName& file,
                          std::uint32_t templateMask, bool reportFileVersion);
    // Remembers where a saved document went.
    void NoteSaved(d2aDocument* document);
    struct TransferKind;
    // The common course of import and export.
    bool TransferFile(const TransferKind& kind, const wxFileName& file, const wxString& description,
                      std::uint32_t flags);

    std::uint32_t m_flags;
    std::int32_t m_defaultDocumentNameCounter = 1;
    std::int32_t m_maxDocsOpen = defaultMaxDocsOpen;
    d2aDocumentList m_documents;
    d2aDocumentTemplateList m_docTemplates;
    d2aViewTemplateList m_viewTemplates;
    d2aAutoZeroPtr<d2aObject> m_currentView;
    d2aAutoZeroPtr<d2aObject> m_currentDocument;
    std::unique_ptr<d2aFileHistory> m_fileHistory;
    wxString m_lastDirectory;
    d2aAutoZeroPtr<d2aDocumentTemplate> m_preferredImport;
    d2aAutoZeroPtr<d2aDocumentTemplate> m_preferredExport;
    d2aAutoZeroPtr<d2aDocumentTemplate> m_preferredOpen;
    bool m_exiting = false;
    bool m_allowDuplicates = true;
    std::unique_ptr<wxPageSetupDialogData> m_pageSetupData;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(d2aDocumentCommandProcessor);
    wxDECLARE_EVENT_TABLE();
};

// The toolkit file dialog: fills paths with the chosen file or files.
d2aError d2aFileSelectorEx(const wxString& title, const wxString& directory, const wxString& defaultFile,
                           int* filterIndex, const wxString& wildcard, int style, wxWindow* parent,
                           wxArrayString* paths, int x = -1, int y = -1);
// The frame or dialog around the focused window, else the top window.
wxWindow* d2aFindDialogParent();
