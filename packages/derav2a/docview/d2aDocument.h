// The base of every document. A document knows its file, title, template and
// modification count, but no list of its views: views subscribe to the
// document's events, and whatever the document asks of them goes out as an
// event the document processes on itself. Opening, saving, exporting,
// importing, new and close are events handled in the document's own table,
// so a caller sends the event and reads back its success flag and error.
#pragma once

#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aObject.h>

#include <wx/datetime.h>
#include <wx/filename.h>

#include <cstdint>
#include <istream>
#include <map>
#include <ostream>

class d2aDocumentTemplate;
class d2aIOHandlerStrIn;
class d2aIOHandlerStrOut;
class wxWindow;

class d2aDocument : public d2aObject
{
public:
    // Answers of SaveModified, the toolkit's message-box codes.
    static constexpr int answerYes = 2;
    static constexpr int answerNo = 8;
    static constexpr int answerCancel = 16;
    // Save-as flag: use the event's file as it is, without a file dialog.
    static constexpr std::uint32_t saveAsNoDialog = 2;
    // Update hint sent to the views after a load.
    static constexpr std::uint32_t hintLoaded = 4;

    explicit d2aDocument(std::uint32_t documentFlags = 0);
    d2aDocument(const d2aDocument& other, d2aCloneOptions options = clone_deep, d2aRefMap* refs = nullptr);
    ~d2aDocument() override;

    bool SmrtPtrRelease() override;

    virtual bool Revert() { return false; }
    virtual std::istream& LoadFromStream(std::istream& stream, d2aIOHandlerStrIn* reader);
    virtual std::ostream& SaveToStream(std::ostream& stream, d2aIOHandlerStrOut* writer);
    // Asks whether to save changes: answerYes, answerNo or answerCancel.
    virtual int SaveModified(bool mayCancel = true);
    // Gives the document a new command processor without a command limit
    // and listens to its done, undone, redone and label events.
    virtual void CreateCommandProcessor();
    virtual void DeleteContents() {}
    virtual bool IsDocumentQuery() const { return true; }
    virtual void UpdateAllViews(d2aView* sender = nullptr, std::uint32_t hint = 0,
                                d2aObject* objectHint = nullptr);
    virtual wxWindow* GetAssociatedWindow() const;

    // The file head of a document: the XML declaration and a "cvg" root
    // element naming the class, with the printable name as its title.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;
    void Load(wxObject* parent, d2aIOHandlerXmlSerIn& in) override;

    bool Close(bool force = false);
    // True counts a change made outside any command history (it can only be
    // taken back by a save); false makes the present state the saved one.
    void Modify(bool modified);
    // Whether the content differs from what was last saved or loaded: some
    // history stands away from the point of the last save, or that point can
    // no longer be reached (a change outside the histories, or a new edit
    // after an undo past it, which dropped the redo that led back).
    bool IsModified() const { return m_savePointLost || !m_unsavedBySource.empty(); }
    // The net number of modifying steps since the last save, over all
    // histories; negative after an undo past the save.
    std::int32_t GetModificationCount() const { return m_modificationCount; }

    wxFileName GetFilename() const { return m_file; }
    void SetFilename(const wxFileName& file, bool notifyViews = false);
    const wxString& GetTitle() const { return m_title; }
    void SetTitle(const wxString& title, bool notifyViews = false);
    // The title, else the file's full path, else "unnamed".
    wxString GetPrintableName() const;
    const wxString& GetDocumentTypeName() const { return m_documentTypeName; }
    void SetDocumentTypeName(const wxString& name) { m_documentTypeName = name; }
    d2aDocumentTemplate* GetDocumentTemplate() const;
    void SetDocumentTemplate(d2aDocumentTemplate* docTemplate);
    d2aCommandProcessor* GetCommandProcessor() const { return m_commandProcessor; }
    void SetCommandProcessor(d2aCommandProcessor* processor) { m_commandProcessor = processor; }
    std::uint32_t GetFlags() const { return m_documentFlags; }
    void SetFlags(std::uint32_t flags) { m_documentFlags = flags; }
    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const d2aError& GetLastError() const { return m_lastError; }
    void SetLastError(const d2aError& error) { m_lastError = error; }
    bool GetDocumentSaved() const { return m_savedYet; }
    void SetDocumentSaved(bool saved) { m_savedYet = saved; }
    bool GetAskSaveOnViewClose() const { return m_askSaveOnViewClose; }
    void SetAskSaveOnViewClose(bool ask) { m_askSaveOnViewClose = ask; }
    bool IsClosed() const { return m_closed; }
    // True while Close is still deciding: the closed flag is set, but the
    // user may yet keep the document (the save question is up).
    bool IsClosing() const { return m_closing; }
    const wxDateTime& GetCreationTime() const { return m_creationTime; }
    // The modification time the file had when the document last read or
    // wrote it; invalid before the first.
    const wxDateTime& GetFileTime() const { return m_fileTime; }

    bool Save();
    bool SaveAs(const wxFileName& file = wxFileName(), std::uint32_t flags = 0);
    bool Export(d2aDocumentTemplate* docTemplate, const wxFileName& file = wxFileName(),
                std::uint32_t flags = 0);
    bool Import(d2aDocumentTemplate* docTemplate, const wxFileName& file, std::uint32_t flags = 0);
    void DisConnectAllViews();
    void ReportViews(d2aViewList* views);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Moves the modification count of one history (source: its command
    // processor or drawing) by delta and tells the views when the modified
    // state changed. fresh marks a step done for the first time, which drops
    // that history's redo steps: when the history stood before its save point,
    // the saved state is then out of reach.
    void AddModifications(std::int32_t delta, const void* source, bool fresh);

    void OnCloseView(d2aCloseViewEvent& event);
    void OnRemoveView(d2aDocumentEvent& event);
    void OnCloseDocument(d2aCloseDocumentEvent& event);
    void OnOpenDocument(d2aDocumentEvent& event);
    void OnSaveDocument(d2aDocumentEvent& event);
    void OnSaveAsDocument(d2aDocumentEvent& event);
    void OnExportDocument(d2aDocumentEvent& event);
    void OnImportDocument(d2aDocumentEvent& event);
    void OnNewDocument(d2aDocumentEvent& event);
    void OnHandledNoEffect(d2aDocumentEvent& event);

private:
    // Sends a document event to the document itself; true when it was
    // processed and still successful.
    bool SendToSelf(d2aDocumentEvent& event);
    void SendModifiedChanged();
    enum class IoResult { ok, cannotOpen, noTemplate, failed };
    // Writes the document through the template's writer to path by way of a
    // temporary file, so a failing writer leaves the old file intact.
    IoResult WriteFile(const wxString& path, d2aDocumentTemplate* docTemplate, bool exporting);
    IoResult ReadFile(const wxString& path, d2aDocumentTemplate* docTemplate);
    // Reports the error and keeps it as the last error.
    void Fail(const d2aError& error, const wxString& text = wxString());
    // A stream that failed already fails the transfer with streamError, a
    // missing handler with the I/O handler error and noHandler; false then.
    bool StreamReady(const std::ios& stream, bool hasHandler, const d2aError& streamError,
                     const wxString& noHandler);
    // True when the last error is set or the stream failed before its end.
    bool LoadFailed(const std::istream& stream) const;
    // The message followed by the system's reason of the last failure, if any.
    wxString WithReason(const wxString& message) const;
    // What a file operation says when it goes wrong, the formats taking the
    // path: a file that cannot be opened (and a missing template, unless
    // ownNoTemplate reports that as itself), and a reader or writer that
    // failed, followed by the system's reason when failReason.
    struct IoTexts {
        wxString cannotOpen;
        bool ownNoTemplate;
        d2aError failCode;
        wxString failed;
        bool failReason = true;
    };
    // Reports result as texts say and fails event; true when it went well.
    bool ReportIo(IoResult result, const wxString& path, d2aDocumentEvent& event, const IoTexts& texts);
    // A save to path went well; notifyViews as SetFilename takes it.
    void Saved(const wxString& path, bool notifyViews);
    // The event's template; none, reported with noTemplate (which takes the
    // path) and the event failed, when it has none.
    d2aDocumentTemplate* EventTemplate(d2aDocumentEvent& event, const wxString& noTemplate);
    // The template and the file of an export or import event, the file with
    // the template's default extension. False when there is no template (as
    // above) or the event names no file (the event failed with noFile).
    bool EventTarget(d2aDocumentEvent& event, const wxString& noTemplate, const d2aError& noFile,
                     d2aDocumentTemplate*& docTemplate, wxString& path);
    // The save-changes question itself.
    int AskToSave(bool mayCancel);
    // The present state becomes the saved one, the views are told.
    void ClearModifications();
    void RememberFileTime();

    bool m_askSaveOnViewClose = true;
    wxFileName m_file;
    wxDateTime m_creationTime;
    wxDateTime m_fileTime;
    wxString m_title;
    wxString m_documentTypeName;
    d2aSmrtPtr<d2aObject> m_documentTemplate;
    std::int32_t m_modificationCount = 0;
    // Per history, the steps it stands away from the last save (only those
    // that are not there); each history has its own undo, so one history's
    // undo does not cancel another's edit.
    std::map<const void*, std::int32_t> m_unsavedBySource;
    bool m_savePointLost = false;
    std::uint32_t m_documentFlags;
    d2aSmrtPtr<d2aCommandProcessor> m_commandProcessor;
    bool m_savedYet = false;
    bool m_closed = false;
    bool m_closing = false;
    int m_id;
    d2aError m_lastError = d2aError_NoError;
    // The system's reason of the last failed read or write ("No space left
    // on device"); the messages of a failed save, load or export end with it.
    wxString m_ioReason;

    wxDECLARE_ABSTRACT_CLASS(d2aDocument);
    wxDECLARE_EVENT_TABLE();
};
