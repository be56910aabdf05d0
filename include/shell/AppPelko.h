// The application object: decides whether this process becomes the running
// instance or hands its files to the one already running, sets up the
// canvas defaults, templates, settings and language, shows the main frame,
// opens the files it was given and, at exit, stores the recent files and
// the settings.
#pragma once

#include "common/ZoModalDialogHook.h"
#include "platform/ZoIpc.h"
#include "platform/ZoProgramRoot.h"
#include "shell/ZoPendingFiles.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/intl.h>

#include <memory>

class BibliothekenPanel;
class d2aViewConnector;
class wxSingleInstanceChecker;
class ZoCommandProcessor;
class ZoIpcServer;

class AppPelko : public wxApp, public ZoIpcHost
{
public:
    AppPelko();
    ~AppPelko() override;

    // The running application object when it is ours, else null (tests run
    // under an application of their own).
    static AppPelko* Get();

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // ZoIpcHost
    bool IsModalDialogOpen() const override { return m_modalHook.IsModalDialogOpen(); }
    void AddPendingFiles(const wxArrayString& files) override;

    // Replaces the pending files by the names of a list joined with "|".
    void SetFileList(const wxString& list);
    // Appends the dropped files that are existing project drawings; reports
    // every other one.
    void AddFilesToOpen(const wxArrayString& files);
    // Opens the pending files unless a modal dialog is open; those then
    // wait until it closes.
    void OpenCommandLineFiles();
    const wxArrayString& GetPendingFiles() const { return m_pendingFiles.Get(); }

    ZoCommandProcessor* GetCommandProcessor() const { return m_commandProcessor; }
    d2aViewConnector* GetViewConnector() const;
    BibliothekenPanel* GetBibliothekenPanel() const { return m_bibPanel; }
    void SetBibliothekenPanel(BibliothekenPanel* panel) { m_bibPanel = panel; }
    ZoModalDialogHook& GetModalDialogHook() { return m_modalHook; }

    // The library element a user carries from the library panel to a
    // drawing, and the drawing kind it may be placed in; a drawing of that
    // kind takes the element when the mouse enters it (the kind stays, so
    // that a press in the preview arms the next copy).
    d2aSmrtPtr<d2aCanvasObject> m_pendingLibElement;
    d2aDrawingId m_pendingLibDrawingId;

    // Start-up steps, public for the tests that run them one by one.
    void CreateDocTemplates();
    void ApplyConfig();
    void InitLanguage();
    void TranslateDocTemplatesDescription();

private:
    void OnOpenFilesEvent(wxCommandEvent& event);

    ZoModalDialogHook m_modalHook;
    std::unique_ptr<wxLocale> m_locale;
    d2aSmrtPtr<d2aViewConnector> m_viewConnector;
    ZoCommandProcessor* m_commandProcessor = nullptr;
    BibliothekenPanel* m_bibPanel = nullptr;
    ZoPendingFiles m_pendingFiles;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<ZoIpcServer> m_ipcServer;
    bool m_hookRegistered = false;
    // Set when a running instance took this start's files.
    bool m_handedOver = false;
};

// Loads the three catalogs for the language from the catalog folder and
// reports each that is missing, as start-up does ("wxstd" only when the
// language is not English).
void ZoLoadCatalogs(int language, const wxString& catalogDir);

