#include "shell/FrameApp.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "common/ConfigPelko.h"
#include "common/CoveredPaintFilter.h"
#include "common/ZOComboBox.h"
#include "model/RGLGeneric.h"
#include "model/ZoDocument.h"
#include "platform/ZoMenuBarFit.h"
#include "shell/AppPelko.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include <algorithm>

wxIMPLEMENT_CLASS(FrameApp, d2aDocumentFrame);

namespace
{

FrameApp*& FrameAppInstanceSlot()
{
    static FrameApp* frame = nullptr;
    return frame;
}

constexpr int frameAppNotebookDefaultWidth = 130;
constexpr int frameAppNotebookSpare = 150;
constexpr int frameAppRegelungenMinWidth = 200;
// The state of a controller's simulation session while it runs.
constexpr int frameAppSimulationRunning = 2;
constexpr int frameAppChooseDialogId = 10090;

// The notebook styles of the two panes, also used for the plain notebook
// that stands in while a room has not registered its class.
constexpr long frameAppPrjBibStyle = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxNO_BORDER;
constexpr long frameAppRegelungenStyle =
    wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
    wxAUI_NB_WINDOWLIST_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_MIDDLE_CLICK_CLOSE | wxNO_BORDER;

wxAuiPaneInfo FrameAppNotebookPane(const char* name, int position, int minWidth)
{
    return wxAuiPaneInfo()
        .Name(name)
        .Row(1)
        .Position(position)
        .MinSize(wxSize(minWidth, -1))
        .CaptionVisible(false)
        .CloseButton(false)
        .DestroyOnClose(false)
        .Resizable(true)
        .PaneBorder(false);
}

} // namespace

FrameApp* ZoGetFrameApp()
{
    return FrameAppInstanceSlot();
}

void ZoSetFrameApp(FrameApp* frame)
{
    FrameAppInstanceSlot() = frame;
}

int FrameAppNotebookStartWidth(int storedWidth, int frameWidth)
{
    int width = storedWidth == -1 ? frameAppNotebookDefaultWidth : storedWidth;
    width = std::min(width, frameWidth - frameAppNotebookSpare);
    return std::max(width, int(FrameApp::notebookMinWidth));
}

int FrameAppReferenceWidth(const FrameGeometry& frame, const DisplayList& displays)
{
    if (frame.m_maximised) {
        const int display = frame.GetDisplayIndex(displays);
        if (display >= 0)
            return displays[size_t(display)].clientArea.width;
    }
    return frame.m_width;
}

FrameApp::FrameApp()
{
    m_auiManager.SetFlags(wxAUI_MGR_DEFAULT);
    const ConfigPelko* config = ConfigPelko::Get();
    const wxRect rect = config->m_mainFrame.FitToDisplays();
    Create(true, nullptr, nullptr, wxID_ANY, "Pelko2", rect.GetPosition(), rect.GetSize(),
           wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN, "frame");
    // A window mapped maximised leaves the window manager no size to restore
    // it to but the least its menu bar needs: a double-click on the title
    // bar shrank it to that. The first restore takes the stored size.
    if (config->m_mainFrame.m_maximised) {
        Maximize(true);
        m_restoreToStored = config->m_mainFrame.FitToDisplays().GetSize();
        Bind(wxEVT_SIZE, &FrameApp::OnSizeWhileStartMaximised, this);
    }

    CreateLayout();

    const wxBitmapBundle icon = d2aMenuIdItem::LoadArtBitmap("AppIcon");
    if (icon.IsOk())
        SetIcon(icon.GetIcon(FromDIP(wxSize(32, 32))));

    ZOInitTextWidths(this);
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &FrameApp::OnComEvent, this);
    Bind(d2aEVT_COM_EVENT, &FrameApp::OnComEvent, this);
    SetDropTarget(new FrameAppDropTarget);

    Bind(wxEVT_CLOSE_WINDOW, &FrameApp::OnCloseWindow, this);
    Bind(wxEVT_MENU_HIGHLIGHT, &FrameApp::OnMenuHighlight, this);
    Bind(wxEVT_MENU_CLOSE, &FrameApp::OnMenuClose, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { FlowToolBars(); });
    });
    for (int id : {ID_GERAETE_EINST, ID_FUNKTIONEN_ORDNEN, ID_VEXA_ORDNEN, ID_EINAUS_ORDNEN, ID_DATENLOGGING,
                   ID_IMPORT_FUNKTIONSDATEN, ID_EXPORT_FUNKTIONSDATEN, ID_DOKUMENTATION})
        Bind(wxEVT_UPDATE_UI, &FrameApp::OnUpdateControllerCommand, this, id);
    for (int id :
         {ID_GERAETE_EINST, ID_FUNKTIONEN_ORDNEN, ID_VEXA_ORDNEN, ID_EINAUS_ORDNEN, ID_MELDUNGEN_ORDNEN,
          ID_FUNKTIONSUEBERSICHT, ID_DATENLOGGING, ID_EXPORT_FUNKTIONSDATEN, ID_DOKUMENTATION})
        Bind(wxEVT_MENU, &FrameApp::OnControllerCommand, this, id);
    BindEditCommands();
    BindExtraCommands();
    Q9Simulation::RunChanged() = [this] { FollowRunOfActiveView(); };
}

FrameApp::~FrameApp()
{
    Q9Simulation::RunChanged() = nullptr;
    UnwatchProcessors();
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &FrameApp::OnComEvent, this);
    m_auiManager.UnInit();
    if (ZoGetFrameApp() == this)
        ZoSetFrameApp(nullptr);
}

wxAuiNotebook* FrameApp::CreateNotebook(const char* className, long style)
{
    wxObject* made = wxCreateDynamicObject(className);
    auto* notebook = dynamic_cast<wxAuiNotebook*>(made);
    if (!notebook) {
        delete made;
        notebook = new wxAuiNotebook;
    }
    notebook->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    CoveredPaintFilter::Install(notebook);
    if (auto* pane = dynamic_cast<ZoFramePane*>(notebook))
        pane->CreatePages();
    return notebook;
}

void FrameApp::CreateLayout()
{
    m_auiManager.SetManagedWindow(this);
    CoveredPaintFilter::Install(this);
    CreateMenuBar();
    ZoKeepMenuBarFit(*this);
    CreateToolBars();

    const int minWidth = FromDIP(notebookMinWidth);
    m_nbPrjBib = CreateNotebook("AuiNotebookPrjBib", frameAppPrjBibStyle);
    wxAuiPaneInfo prjBib = FrameAppNotebookPane("NBPrjBib", 1, minWidth).Left();
    m_auiManager.AddPane(m_nbPrjBib, prjBib);

    const ConfigPelko* config = ConfigPelko::Get();
    const int frameWidth = FrameAppReferenceWidth(config->m_mainFrame, SystemDisplays());
    wxSize stored = config->m_nbPrjBib.GetSizeFromDIP(*this);
    const int width =
        FrameAppNotebookStartWidth(stored.x, frameWidth == -1 ? GetSize().x : FromDIP(frameWidth));
    m_auiManager.GetPane("NBPrjBib").MinSize(wxSize(width, std::max(stored.y, -1)));

    m_nbRegelungen = CreateNotebook("AuiNotebookRegelungen", frameAppRegelungenStyle);
    // The notebook's own handling makes the tab's project the current
    // document; the title follows once that is done.
    m_nbRegelungen->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
        CallAfter([this] { ShowTitleOfCurrentDocument(); });
        event.Skip();
    });
    m_auiManager.AddPane(
        m_nbRegelungen,
        FrameAppNotebookPane("NBRegelungen", 2, FromDIP(frameAppRegelungenMinWidth)).Center());

    m_statusBar = new wxStatusBar(this, wxID_ANY, wxSTB_SIZEGRIP | wxBORDER_NONE, "statusBar");
    m_statusBar->SetFieldsCount(4);
    SetStatusBar(m_statusBar);
    // At least as wide as the widest text the tools tell in each field, in
    // the font the bar has here: a place, a place, a size or a tool's name.
    const auto fit = [this](int least, const char* widest) {
        return std::max(FromDIP(least), m_statusBar->GetTextExtent(widest).x + FromDIP(16));
    };
    const int widths[] = {fit(57, "-88888.8 : -88888.8"), fit(60, "-88888.8 -88888.8"),
                          fit(114, "width = 88888.8 height = 88888.8"), -1};
    m_statusBar->SetStatusWidths(4, widths);

    m_auiManager.Update();
    // The stored width applies once; afterwards the user may shrink the
    // pane down to its real minimum.
    m_auiManager.GetPane("NBPrjBib").MinSize(wxSize(minWidth, -1));
}

void FrameApp::FollowDrawing(d2aDrawing* drawing)
{
    if (auto* pane = dynamic_cast<ZoFramePane*>(m_nbPrjBib))
        pane->UpdateForDrawing(drawing);
    UpdateSettingsMenu(drawing);
    WatchProcessors(drawing);
    // The last project may be on its way out; once it is gone the window
    // looks as it did at the start.
    if (!drawing)
        CallAfter([this] { ShowWithoutProject(); });
}

void FrameApp::ShowTitleOfCurrentDocument()
{
    const d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    if (d2aDocument* document = processor ? processor->GetCurrentDocument() : nullptr)
        SetTitle(document->GetPrintableName());
}

void FrameApp::ShowWithoutProject()
{
    const d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    if (processor)
        for (const d2aDocument* document : processor->GetDocuments())
            if (ZoCommandProcessor::IsProjectDocument(document))
                return;
    SetTitle("Pelko2");
    if (m_statusBar)
        for (int field = 0; field < m_statusBar->GetFieldsCount(); ++field)
            m_statusBar->SetStatusText(wxString(), field);
}

void FrameApp::FollowRunOfActiveView()
{
    if (!wxTheApp || wxTheApp->GetTopWindow() != this || !m_followActivePart)
        return;
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    // The library's own preview is no view of a controller.
    const d2aDrawingId& preview = d2aDrawingId::GetItemByName("d2aDrawingId_previewCanvas");
    if (!drawing || (!(preview == d2aDrawingId_noId()) && drawing->GetDrawingId() == preview))
        return;
    if (auto* pane = dynamic_cast<ZoFramePane*>(m_nbPrjBib))
        pane->UpdateForDrawing(drawing);
}

void FrameApp::OnComEvent(d2aComEvent& event)
{
    // The tool controller of a project view tells its texts to this frame.
    if (event.GetId() == sig_changedStatusText) {
        auto* tools = wxDynamicCast(event.GetEventObject(), d2aStToolContr);
        if (tools && m_statusBar)
            tools->ShowStatusFields(*m_statusBar);
        else
            event.Skip();
        return;
    }
    if (event.GetId() != d2aCanvasGlobal::ActiveDrawingPartChanged || !m_followActivePart) {
        event.Skip();
        return;
    }
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    // A text-property canvas keeps what the frame shows; the preview and
    // no drawing at all show none.
    const d2aDrawingId& textProp = d2aDrawingId::GetItemByName("d2aDrawingId_textPropCanvas");
    const d2aDrawingId& preview = d2aDrawingId::GetItemByName("d2aDrawingId_previewCanvas");
    if (drawing && !(textProp == d2aDrawingId_noId()) && drawing->GetDrawingId() == textProp)
        return;
    if (drawing && (preview == d2aDrawingId_noId() || !(drawing->GetDrawingId() == preview)))
        FollowDrawing(drawing);
    else
        FollowDrawing(nullptr);
}

void FrameApp::HearDrawingPart(d2aDrawingPart& part)
{
    part.Unbind(d2aEVT_COM_EVENT, &FrameApp::OnPartSignal, this);
    part.Bind(d2aEVT_COM_EVENT, &FrameApp::OnPartSignal, this);
}

void FrameApp::OnPartSignal(d2aComEvent& event)
{
    // Only this frame's own handlers: what it leaves would otherwise go on
    // to the document processor and from there back to the views.
    ProcessEventLocally(event);
    event.Skip();
}

void FrameApp::OnMenuHighlight(wxMenuEvent& event)
{
    const int id = event.GetMenuId();
    if (id == wxID_SEPARATOR || id == wxID_NONE)
        return;
    wxString help;
    if (wxMenuBar* bar = GetMenuBar())
        if (wxMenuItem* item = bar->FindItem(id))
            help = item->GetHelp();
    if (!m_statusBar)
        return;
    if (!m_helpShown)
        m_textBeforeHelp = m_statusBar->GetStatusText(3);
    m_helpShown = true;
    m_statusBar->SetStatusText(help, 3);
}

void FrameApp::OnSizeWhileStartMaximised(wxSizeEvent& event)
{
    event.Skip();
    // The state follows the size in the toolkit's events: looked at once
    // both are in.
    CallAfter([this] {
        if (m_restoreToStored == wxDefaultSize || IsIconized())
            return;
        if (IsMaximized()) {
            m_seenMaximised = true;
            return;
        }
        if (!m_seenMaximised)
            return;
        const wxSize stored = m_restoreToStored;
        m_restoreToStored = wxDefaultSize;
        Unbind(wxEVT_SIZE, &FrameApp::OnSizeWhileStartMaximised, this);
        if (stored.x > 0 && stored.y > 0 && GetSize() != stored)
            SetSize(stored);
    });
}

void FrameApp::OnMenuClose(wxMenuEvent& event)
{
    event.Skip();
    // The help of the menu's entries goes with the menu, and the field shows
    // again what it showed before: a command that opens a window of its
    // own, the print preview say, left the help there for as long as that
    // window was open, and after.
    if (m_helpShown && m_statusBar)
        m_statusBar->SetStatusText(m_textBeforeHelp, 3);
    m_helpShown = false;
}

void FrameApp::OnPassOn(wxCommandEvent& event)
{
    // Menu-id items are executed by the command processors behind the
    // frame; the frame's base routes what it does not handle to them.
    event.Skip();
}

void FrameApp::OnUpdateControllerCommand(wxUpdateUIEvent& event)
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    bool enable = drawing && drawing->GetCanvasCommandProcessor() &&
                  !(drawing->GetDrawingId() == d2aDrawingId_physical());
    if (enable)
        if (auto* regler = wxDynamicCast(drawing->GetParent(), ReglerQ9))
            enable = regler->GetSimulation().GetState() != frameAppSimulationRunning;
    event.Enable(enable);
}

Regler* FrameApp::GetActiveRegler()
{
    // The controllers stand in the diagrams of the symbols on the
    // document's top drawing.
    auto* document = ZoDocument::GetCurrent();
    if (!ZoCommandProcessor::IsProjectDocument(document))
        return nullptr;
    d2aDrawing* top = document->GetDrawing();
    d2aCanvasObject* root = top ? top->GetRootObject() : nullptr;
    d2aCanvasObjectList found;
    if (root && root->GetChildObjectList())
        for (const auto& child : *root->GetChildObjectList()) {
            auto* cameleon = wxDynamicCast(child.Get(), d2aCameleon);
            if (!cameleon || cameleon->GetBuildIn(false))
                continue;
            d2aDiagram* diagram = cameleon->GetDiagram(false);
            d2aDrawing* drawing = diagram ? diagram->GetDrawing() : nullptr;
            d2aCanvasObject* diagramRoot = drawing ? drawing->GetRootObject() : nullptr;
            if (diagramRoot && diagramRoot->GetChildObjectList())
                for (const auto& object : *diagramRoot->GetChildObjectList())
                    if (wxDynamicCast(object.Get(), Regler))
                        found.push_back(object.Get());
        }
    if (found.size() <= 1)
        return found.empty() ? nullptr : wxDynamicCast(found.front().Get(), Regler);
    d2aCanvasObjectsChooseDialog choose(this, &found, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                                        frameAppChooseDialogId, _("Choose Canvas Object"), wxDefaultPosition,
                                        wxSize(400, 800));
    if (choose.ShowModal() != wxID_OK)
        return nullptr;
    return wxDynamicCast(choose.GetChosenObject(), Regler);
}

void FrameApp::OnCloseWindow(wxCloseEvent& event)
{
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    if (processor) {
        if (event.CanVeto()) {
            if (!processor->CloseDocuments(false)) {
                event.Veto();
                return;
            }
        } else {
            processor->CloseDocuments(true);
        }
    }
    // Emptied only now that the close goes ahead: a cancelled close keeps
    // what the user copied.
    if (wxTheClipboard && wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    if (ConfigPelko::Exists()) {
        ConfigPelko* config = ConfigPelko::Get();
        config->m_nbPrjBib.CaptureFromWindow(*m_nbPrjBib);
        config->m_mainFrame.CaptureFromFrame(*this);
    }
    Destroy();
}

wxDragResult FrameAppDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult proposed)
{
    return OnDragOver(x, y, proposed);
}

wxDragResult FrameAppDropTarget::OnDragOver(wxCoord /*x*/, wxCoord /*y*/, wxDragResult proposed)
{
    AppPelko* app = AppPelko::Get();
    return app && app->GetModalDialogHook().IsModalDialogOpen() ? wxDragNone : proposed;
}

bool FrameAppDropTarget::OnDropFiles(wxCoord /*x*/, wxCoord /*y*/, const wxArrayString& files)
{
    AppPelko* app = AppPelko::Get();
    if (!app || app->GetModalDialogHook().IsModalDialogOpen())
        return false;
    app->AddFilesToOpen(files);
    wxCommandEvent open(ZoEvtOpenFiles, ZoIdOpenFiles());
    wxPostEvent(app, open);
    return true;
}
