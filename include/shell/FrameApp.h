// The program's main window: menus, four tool bars, the project/library
// notebook on the left, the controller notebook in the centre and a status
// bar of four fields. It follows the active drawing so that the library
// notebook and the controller menu fit it, and it closes the documents
// before it goes.
#pragma once

#include "common/WindowGeometry.h"

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/docview/d2aDocFrame.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/aui/aui.h>
#include <wx/bmpbndl.h>
#include <wx/dnd.h>
#include <wx/filename.h>

#include <vector>

class d2aCanvasObject;
class d2aComEvent;
class d2aDrawing;
class d2aDrawingPart;
class d2aMenuIdItem;
class Regler;
class wxAuiNotebook;
class wxAuiToolBar;

// What the frame's panes offer beyond a notebook. The project/library and
// the controller notebook are made by class name ("AuiNotebookPrjBib",
// "AuiNotebookRegelungen") by the rooms that build them; a notebook of such
// a class that derives from this hears of the frame's drawing changes.
class ZoFramePane
{
public:
    virtual ~ZoFramePane() = default;
    // Called once the notebook's window exists.
    virtual void CreatePages() {}
    // The drawing shown by the active view changed (none when there is no
    // drawing).
    virtual void UpdateForDrawing(d2aDrawing* /*drawing*/) {}
    // Called once the frame is shown, before the files named at start-up
    // are opened.
    virtual void FrameShown() {}
};

// Ids of the frame's own commands.
enum FrameAppId : int {
    ID_GERAETE_EINST = 6000,
    ID_FUNKTIONEN_ORDNEN = 6001,
    ID_VEXA_ORDNEN = 6002,
    ID_MELDUNGEN_ORDNEN = 6003,
    ID_EINAUS_ORDNEN = 6004,
    ID_FUNKTIONSUEBERSICHT = 6005,
    ID_DATENLOGGING = 6006,
    ID_IMPORT_FUNKTIONSDATEN = 6007,
    ID_EXPORT_FUNKTIONSDATEN = 6008,
    ID_DOKUMENTATION = 6009,
    ID_PASTE_CAN = 6010,
    ID_MARK_CONNECTIONS = 6011,
    ID_LANG_DE = 6013,
    ID_LANG_EN = 6014,
    ID_LANG_FR = 6015,
    ID_LANG_IT = 6016,
    ID_LANG_ES = 6017,
    ID_LANG_NL = 6020,
    ID_LANG_CS = 6021,
    ID_LANG_HU = 6022,
    ID_LANG_RO = 6023,
    ID_GLOBAL_BEZEICHNUNGEN = 6024,
    ID_SIMULATION = 6025,
};

// The width the project/library notebook starts with: the stored width (130
// when none is stored, -1), at most frameWidth - 150 and at least the pane's
// minimum of 174.
int FrameAppNotebookStartWidth(int storedWidth, int frameWidth);
// The frame width that start width is measured against: the stored frame
// width, or the client width of the display a maximised frame was on.
int FrameAppReferenceWidth(const FrameGeometry& frame, const DisplayList& displays);

// A row of the language menu: its entry, the language it configures, the
// entry's label and help, and the restart message in that language (UTF-8).
struct FrameAppLanguageEntry {
    int id;
    int language;
    const char* label;
    const char* help;
    const char* message;
};
const std::vector<FrameAppLanguageEntry>& FrameAppLanguages();

// The order a rearrange command takes for a list of listSize entries of
// which those at shownIndexes (in list order) were shown: shownOrder gives,
// for each shown slot, the shown entry that now stands there; the entries
// not shown keep their places. Empty when the orders do not fit.
std::vector<int> FrameAppFullOrder(const std::vector<int>& shownIndexes, const std::vector<int>& shownOrder,
                                   int listSize);
// The file name the generation dialogs propose: the document's, or for a
// document never saved (no folder) its name in the folder used last.
wxString FrameAppProposedFileName(const wxFileName& documentFile, const wxString& lastDirectory);

// Whether cut and copy have something to take from the active part: the
// selected characters of an edited text, else a selected object; while
// the shown controller is simulated no element of it and no wire between
// its pins.
bool FrameAppCanCutOrCopy();
// The selection part of that rule for the children of the shown object.
bool FrameAppCanTakeSelection(const d2aCanvasObject& shown, bool simulated);

// Copy (or cut) of the active part's selection to the clipboard; a cut
// removes what the clipboard took. True when the clipboard took it.
bool FrameAppCopySelection(bool cut);
// Paste from the clipboard into the active part: a text being edited takes
// text, else the objects follow the mouse until a click places them. id is
// wxID_PASTE or ID_PASTE_CAN. The clipboard is read without waiting for its
// owner: the paste happens once it has answered (at once when it is this
// program); true when the paste was begun.
bool FrameAppPaste(int id);

// Where the manual in the language of that ISO 639 code lies.
wxString FrameAppManualPath(const wxString& programDir, const wxString& iso639);

// The language entry the configured language checks; 0 for a language the
// menu does not offer.
int FrameAppLanguageMenuId(int wxLanguage);

class FrameApp : public d2aDocumentFrame
{
public:
    static constexpr int notebookMinWidth = 174;

    FrameApp();
    ~FrameApp() override;

    Regler* GetActiveRegler();
    void SetFollowActivePart(bool follow) { m_followActivePart = follow; }
    bool GetFollowActivePart() const { return m_followActivePart; }

    void CreateMenuBar();
    void CreateToolBars();
    void AddCmdMenu(wxMenu* menu, d2aMenuIdItem& item);
    void AddCmdToToolbar(wxAuiToolBar* toolbar, d2aMenuIdItem& item);
    void InitMenuLang(wxMenu* languageMenu);
    void UpdateSettingsMenu(d2aDrawing* drawing);

    wxAuiManager& GetAuiManager() { return m_auiManager; }
    wxAuiNotebook* GetNotebookPrjBib() const { return m_nbPrjBib; }
    wxAuiNotebook* GetNotebookRegelungen() const { return m_nbRegelungen; }
    wxMenu* GetSettingsMenu() const { return m_settingsMenu; }
    wxMenu* GetEditMenu() const { return m_editMenu; }
    wxMenu* GetHistoryMenu() const { return m_historyMenu; }
    const d2aDrawingId& GetMenuDrawingId() const { return m_menuDrawingId; }

    void OnCloseWindow(wxCloseEvent& event);
    void OnComEvent(d2aComEvent& event);
    // The signals of a view's drawing part reach this frame's own handlers,
    // once each however often the part is handed in; the part's own
    // handling of them goes on.
    void HearDrawingPart(d2aDrawingPart& part);

    // The processor whose undo and redo the frame offers: the one that
    // announced its state last, or the shown drawing's.
    d2aCommandProcessor* GetActiveCommandProcessor() const { return m_activeProcessor.Get(); }
    void SetActiveCommandProcessor(d2aCommandProcessor* processor) { m_activeProcessor = processor; }
    // A processor announced its undo and redo state.
    void OnMenuStrings(d2aCommandProcessorEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdateCutCopy(wxUpdateUIEvent& event);
    void OnCutShape(wxCommandEvent& event);
    void OnCopyShape(wxCommandEvent& event);
    void OnPasteShape(wxCommandEvent& event);
    void OnUpdatePasteShape(wxUpdateUIEvent& event);
    void OnFind(wxCommandEvent& event);
    void OnUpdateFind(wxUpdateUIEvent& event);
    void OnMarkConnections(wxCommandEvent& event);
    void OnUpdateMarkConnections(wxUpdateUIEvent& event);
    void OnSelectedStyle(wxCommandEvent& event);

    void OnControllerCommand(wxCommandEvent& event);

    // Import of function data (6007): into the selected controller while
    // the outside world is shown, else into the active one; one undoable
    // step of the processor of the drawing the command acts on.
    void OnImportFunctionData(wxCommandEvent& event);
    // Asks for a function-data file and reads it into a new controller of
    // controller's model; none when cancelled or refused, the reason shown.
    d2aSmrtPtr<Regler> ImportFunctionData(Regler* controller);
    // The reading alone, of the file at path.
    d2aSmrtPtr<Regler> ImportFunctionDataFrom(Regler* controller, const wxString& path);
    // The drawing of the current project's outside world; none without a
    // project document.
    d2aDrawing* GetOutsideWorld() const;

    void OnLanguage(wxCommandEvent& event);
    void OnGlobalDesignations(wxCommandEvent& event);
    void OnManual(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSimulation(wxCommandEvent& event);
    void OnUpdateSimulation(wxUpdateUIEvent& event);
    bool GetSimToolState() const { return m_simToolState; }
    wxAuiToolBar* GetFileToolBar() const { return m_fileToolBar; }

private:
    void BindEditCommands();
    void BindExtraCommands();
    void OnPartSignal(d2aComEvent& event);
    // Listens to the processors of the shown drawing and of the current
    // document, and to none of those followed before.
    void WatchProcessors(d2aDrawing* drawing);
    void UnwatchProcessors();
    // The undo rule of both entries: false with nothing decided when the
    // event was passed on or left alone.
    bool UndoRedoProcessor(wxUpdateUIEvent& event, d2aCommandProcessor*& processor);

    void CreateLayout();
    // A notebook of the named class when one is registered, else a plain
    // notebook of the same style.
    wxAuiNotebook* CreateNotebook(const char* className, long style);
    // Hands the drawing to the library notebook and rebuilds the settings
    // submenu for it.
    void FollowDrawing(d2aDrawing* drawing);
    // A simulation run started or ended: the library panel looks at the
    // active view's drawing again.
    void FollowRunOfActiveView();
    // The top tool bars in as many rows as the window's width needs.
    void FlowToolBars();
    // The window is named after the current project, as its tab is.
    void ShowTitleOfCurrentDocument();
    // The title and status bar of a main window with no project open.
    void ShowWithoutProject();
    void OnMenuHighlight(wxMenuEvent& event);
    void OnMenuClose(wxMenuEvent& event);
    void OnSizeWhileStartMaximised(wxSizeEvent& event);
    void OnPassOn(wxCommandEvent& event);
    void OnUpdateControllerCommand(wxUpdateUIEvent& event);

    wxAuiManager m_auiManager;
    wxMenu* m_settingsMenu = nullptr;
    wxMenu* m_importMenu = nullptr;
    wxMenu* m_exportMenu = nullptr;
    wxMenu* m_historyMenu = nullptr;
    // While a menu shows the help of its entries in the status bar, and
    // the field's text before it.
    bool m_helpShown = false;
    wxString m_textBeforeHelp;
    // The stored size the first restore of a window started maximised
    // takes (wxDefaultSize once taken), and whether it was seen maximised.
    wxSize m_restoreToStored = wxDefaultSize;
    bool m_seenMaximised = false;
    d2aDrawingId m_menuDrawingId;
    wxAuiNotebook* m_nbPrjBib = nullptr;
    wxAuiNotebook* m_nbRegelungen = nullptr;
    wxStatusBar* m_statusBar = nullptr;
    wxMenu* m_editMenu = nullptr;
    bool m_followActivePart = true;
    wxBitmapBundle m_simStopBitmap;
    wxBitmapBundle m_simStartBitmap;
    bool m_simToolState = false;
    wxAuiToolBar* m_fileToolBar = nullptr;
    d2aSmrtPtr<d2aCommandProcessor> m_activeProcessor;
    std::vector<d2aSmrtPtr<d2aCommandProcessor>> m_watched;

    wxDECLARE_CLASS(FrameApp);
};

// Files dropped on the main frame become pending files of the application,
// unless a modal dialog is open.
class FrameAppDropTarget : public wxFileDropTarget
{
public:
    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult proposed) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult proposed) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
};

// The main frame, or null before it exists and after it closed.
FrameApp* ZoGetFrameApp();
void ZoSetFrameApp(FrameApp* frame);
