// The main window's "Extras" and "Hilfe" commands and its simulation tool:
// the language, the global designations, the manual, the about dialog and
// starting or stopping a controller's simulation.
#include "shell/FrameApp.h"
#include "shell/FrameAppServices.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/SimulationCommand.h"
#include "common/ConfigPelko.h"
#include "common/DialogAbout.h"
#include "common/ZOTranslation.h"
#include "platform/ZoStartProgram.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/aui/auibar.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <functional>

namespace
{

d2aDrawingPart* FrameExtrasActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

// The current-generation controller whose drawing the active part shows,
// when that drawing has a command processor.
ReglerQ9* FrameExtrasShownController()
{
    // Each step may yield null: no active part, no drawing, or a parent that is no ReglerQ9.
    // OnUpdateSimulation greys the tool in all these cases.
    d2aDrawingPart* part = FrameExtrasActivePart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || !drawing->GetCanvasCommandProcessor())
        return nullptr;
    return wxDynamicCast(drawing->GetParent(), ReglerQ9);
}

// Opens the file in the system's viewer; failed is called, now or later,
// when that did not work.
void FrameExtrasOpen(const wxString& path, const std::function<void()>& failed)
{
    // A hook that is set replaces the system viewer altogether and reports failure at once through
    // its result. Only the path through ZoOpenInViewer can call failed after this function has
    // returned.
    if (const auto& open = ZoFrameAppServices().openDocument) {
        if (!open(path))
            failed();
        return;
    }
    ZoOpenInViewer(path, failed);
}

// Whether the file exists is checked when the failure is reported, to tell a missing viewer
// program from a manual that was not installed. The parent may be null; the box then has no owner
// window.
void FrameExtrasTellManualFailed(wxWindow* parent, const wxString& path)
{
    const wxString message =
        wxFileExists(path)
            ? ZOTr("Das Manual konnte nicht geöffnet werden. Ein Programm zum Anzeigen von pdf "
                   "Dateien ist dafür erforderlich.")
            : ZOTr("Das Manual ist nicht verfügbar. Möglicherweise wurden nicht alle erforderlichen "
                   "Komponenten installiert.");
    wxMessageBox(message, "Pelko2", wxOK | wxICON_WARNING, parent);
}

} // namespace

// Puts the manual below the program directory, one folder per language: "/opt/app" and "de" give
// "/opt/app/manual/de/Pelko2.pdf". The path is only composed here; whether the file exists is not
// checked.
wxString FrameAppManualPath(const wxString& programDir, const wxString& iso639)
{
    wxFileName path(programDir, "Pelko2.pdf");
    path.AppendDir("manual");
    path.AppendDir(iso639);
    return path.GetFullPath();
}

void FrameApp::BindExtraCommands()
{
    // The ids come from the same table as the menu entries, so a language added there is bound
    // without a change here.
    for (const FrameAppLanguageEntry& entry : FrameAppLanguages())
        Bind(wxEVT_MENU, &FrameApp::OnLanguage, this, entry.id);
    Bind(wxEVT_MENU, &FrameApp::OnGlobalDesignations, this, ID_GLOBAL_BEZEICHNUNGEN);
    Bind(wxEVT_MENU, &FrameApp::OnImportFunctionData, this, ID_IMPORT_FUNKTIONSDATEN);
    Bind(wxEVT_MENU, &FrameApp::OnManual, this, wxID_HELP);
    Bind(wxEVT_MENU, &FrameApp::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &FrameApp::OnSimulation, this, ID_SIMULATION);
    Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateSimulation, this, ID_SIMULATION);
}

void FrameApp::OnLanguage(wxCommandEvent& event)
{
    const std::vector<FrameAppLanguageEntry>& entries = FrameAppLanguages();
    // Starting at the first row keeps the pointer valid even if no id matches. This relies on the
    // table never being empty.
    const FrameAppLanguageEntry* row = &entries.front();
    bool found = false;
    for (const FrameAppLanguageEntry& entry : entries)
        if (entry.id == event.GetId()) {
            row = &entry;
            found = true;
        }
    wxASSERT_MSG(found, "Assert failure");
    // The running program keeps its language; the next start loads this one.
    ConfigPelko::Get()->m_language = row->language;
    // The text comes straight from the table and is not translated, as it is already in the
    // language just chosen. It holds accented letters, hence the conversion from UTF-8.
    wxMessageBox(wxString::FromUTF8(row->message), "Pelko2", wxOK | wxICON_WARNING, this);
}

void FrameApp::OnGlobalDesignations(wxCommandEvent&)
{
    r700GlobalBenDefBezDlg dialog(this);
    // A dialog that did not load is dropped here, before Init and ShowModal would use it.
    if (!dialog.IsLoaded())
        return;
    // Stays null without an active part or when the active controller is of another class; the
    // dialog is opened in that case too.
    ReglerQ9* regler = nullptr;
    if (FrameExtrasActivePart())
        regler = wxDynamicCast(GetActiveRegler(), ReglerQ9);
    dialog.Init(regler);
    dialog.ShowModal();
}

void FrameApp::OnManual(wxCommandEvent&)
{
    // Taken from the location of the executable, so the manual is found whatever the working
    // directory is.
    const wxString programDir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxString path = FrameAppManualPath(programDir, ConfigPelko::Get()->GetLanguageIso639());
    // The viewer may say no after this command has returned; the window may
    // be gone by then.
    const wxWeakRef<wxWindow> frame(this);
    // Both values are captured by copy because the callback can outlive this call. If the window
    // has been destroyed, frame.get() gives null and the message appears without a parent.
    FrameExtrasOpen(path, [frame, path] { FrameExtrasTellManualFailed(frame.get(), path); });
}

void FrameApp::OnAbout(wxCommandEvent&)
{
    DialogAbout dialog(this);
    dialog.ShowModal();
}

// One command for both directions: a running simulation is stopped, otherwise a start is tried.
// The limit concerns starting only, so stopping works even when the maximum is reached.
void FrameApp::OnSimulation(wxCommandEvent&)
{
    d2aDrawingPart* part = FrameExtrasActivePart();
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    auto* regler = drawing ? wxDynamicCast(drawing->GetParent(), ReglerQ9) : nullptr;
    if (!regler)
        return;
    Q9Simulation& simulation = regler->GetSimulation();
    if (simulation.IsRunning()) {
        simulation.Stop(0);
        return;
    }
    // The new simulation must still fit below the limit: if MaxRunning were 4, a start would pass
    // with 3 running and be refused with 4.
    if (AnzLaufendeSimulationen() < Q9Simulation::MaxRunning) {
        // The tools are restarted before the start is submitted. part cannot be null here, since
        // regler was reached through it.
        if (d2aToolContr* tools = part->GetCanvasToolContr())
            tools->ReStart();
        // Starting is submitted as a command to the drawing's processor, whereas stopping calls
        // the simulation directly. Without a processor nothing is started.
        if (d2aCommandProcessor* processor = drawing->GetCanvasCommandProcessor())
            d2aCommand_r700Simulation::SubmitStart(*processor, regler, &simulation, false);
        return;
    }
    const wxString message =
        ZOTr("Ausführen der Simulation nicht möglich.") + "\n" +
        wxString::Format(ZOTr("Es können maximal %d Simulationen gleichzeitig ausgeführt werden."),
                         Q9Simulation::MaxRunning);
    wxMessageBox(message, "Pelko2", wxOK | wxICON_WARNING, this);
}

void FrameApp::OnUpdateSimulation(wxUpdateUIEvent& event)
{
    ReglerQ9* regler = FrameExtrasShownController();
    if (!regler) {
        event.Enable(false);
        return;
    }
    const Q9Simulation& simulation = regler->GetSimulation();
    const bool running = simulation.IsRunning();
    // A simulation running with its own GUI cannot be stopped from this tool. Picture and state
    // stay as they are while the tool is greyed.
    if (running && simulation.IsWithGui()) {
        event.Enable(false);
        return;
    }
    event.Enable(true);
    // The state says what the tool offers: true to start, false to stop.
    if (!m_fileToolBar || m_simToolState != running)
        return;
    // Reached only when the tool still shows the wrong offer, so the frequent update events do not
    // repaint the bar each time.
    m_fileToolBar->SetToolShortHelp(ID_SIMULATION,
                                    running ? _("Simulation beenden") : _("Simulation starten"));
    m_fileToolBar->SetToolBitmap(ID_SIMULATION, running ? m_simStopBitmap : m_simStartBitmap);
    // Holds the opposite of running, which makes the test above fail until the simulation changes.
    // From the initial false, an idle controller (running false) matches, gets the start picture
    // and sets true; further idle updates return early. Once running becomes true it matches
    // again, the stop picture appears and the state goes back to false.
    m_simToolState = !running;
    m_fileToolBar->Refresh();
}
