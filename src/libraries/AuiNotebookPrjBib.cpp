#include "libraries/AuiNotebookPrjBib.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "common/ConfigPelko.h"
#include "common/ZOFixedColours.h"
#include "common/ZOTranslation.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoHabitat.h"
#include "project/ZoPreviewCanvas.h"
#include "shell/AppPelko.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stdpaths.h>

// ---------------------------------------------------------------- notebook

wxIMPLEMENT_DYNAMIC_CLASS(AuiNotebookPrjBib, wxAuiNotebook);

AuiNotebookPrjBib::AuiNotebookPrjBib(wxWindow* parent, int id)
    : wxAuiNotebook(parent, id, wxDefaultPosition, wxDefaultSize,
                    wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxNO_BORDER)
{
    CreatePages();
}

void AuiNotebookPrjBib::CreatePages()
{
    if (m_panel)
        return;
    m_panel = new BibliothekenPanel;
    m_panel->InitLibDirs();
    m_panel->Create(this);
    AddPage(m_panel, _("Bibliothek"), true);
    if (AppPelko* app = AppPelko::Get())
        app->SetBibliothekenPanel(m_panel);
}

void AuiNotebookPrjBib::UpdateForDrawing(d2aDrawing* drawing)
{
    if (m_panel)
        m_panel->UpdateForDrawing(drawing);
}

void AuiNotebookPrjBib::FrameShown()
{
    if (m_panel)
        m_panel->LoadAllLibraries();
}

// ------------------------------------------------------------------- panel

wxBEGIN_EVENT_TABLE(BibliothekenPanel, wxPanel)
    EVT_TREE_SEL_CHANGED(ID_BIB_TREE, BibliothekenPanel::OnBibTreeSelChanged)
        EVT_TREE_BEGIN_DRAG(ID_BIB_TREE, BibliothekenPanel::OnBibTreeBeginDrag)
            EVT_TREE_ITEM_MENU(ID_BIB_TREE, BibliothekenPanel::OnBibTreeItemMenu)
                EVT_TREE_KEY_DOWN(ID_BIB_TREE, BibliothekenPanel::OnBibTreeKeyDown)
                    EVT_TREE_BEGIN_LABEL_EDIT(ID_BIB_TREE, BibliothekenPanel::OnBibTreeBeginLabelEdit)
                        EVT_TREE_END_LABEL_EDIT(ID_BIB_TREE, BibliothekenPanel::OnBibTreeEndLabelEdit)
                            EVT_MENU(ID_BIB_SELECT_DIR, BibliothekenPanel::OnSelectDirectory)
                                EVT_MENU(ID_BIB_REFRESH, BibliothekenPanel::OnLibsRefresh)
                                    EVT_MENU(ID_BIB_NEW_LIB, BibliothekenPanel::OnNewLibrary)
                                        EVT_MENU(ID_BIB_NEW_ELEMENT, BibliothekenPanel::OnNewElement)
                                            EVT_MENU(ID_BIB_EDIT_ELEMENT, BibliothekenPanel::OnEditElement)
                                                EVT_MENU(ID_BIB_REPLACE_ELEMENT,
                                                         BibliothekenPanel::OnReplaceElement)
                                                    EVT_MENU(ID_BIB_RENAME, BibliothekenPanel::OnRename)
                                                        EVT_MENU(ID_BIB_DELETE, BibliothekenPanel::OnDelete)
                                                            EVT_MENU(ID_BIB_DUPLICATE,
                                                                     BibliothekenPanel::OnDuplicateElement)
                                                                EVT_MENU(ID_BIB_IMPORT,
                                                                         BibliothekenPanel::OnImportLibraries)
                                                                    EVT_MENU(ID_BIB_EXPORT,
                                                                             BibliothekenPanel::OnExport)
                                                                        wxEND_EVENT_TABLE()

                                                                            namespace
{

    BibliothekenPanel*& LastPanel()
    {
        static BibliothekenPanel* panel = nullptr;
        return panel;
    }

} // namespace

BibliothekenPanel::BibliothekenPanel() = default;

BibliothekenPanel* BibliothekenPanel::Get()
{
    if (AppPelko* app = AppPelko::Get(); app && app->GetBibliothekenPanel())
        return app->GetBibliothekenPanel();
    return LastPanel();
}

BibliothekenPanel::~BibliothekenPanel()
{
    if (LastPanel() == this)
        LastPanel() = nullptr;
    if (AppPelko* app = AppPelko::Get(); app && app->GetBibliothekenPanel() == this) {
        ResetPendingLibElement();
        app->SetBibliothekenPanel(nullptr);
    }
    for (BibTreeCtrl* tree : m_bibTrees)
        if (tree != m_bibTree)
            tree->Destroy();
    if (ConfigPelko::Exists()) {
        ConfigPelko* config = ConfigPelko::Get();
        if (m_userLibDir)
            config->m_userLibDir = m_userLibDir->GetPath();
        if (m_sharedLibDir)
            config->m_sharedLibDir = m_sharedLibDir->GetPath();
    }
    // Whoever drops a loaded library unloads it.
    for (const auto& dir : m_libDirs)
        for (const LibraryFilePtr& file : dir->GetLibFiles())
            if (file->IsLoaded())
                file->Unload();
}

bool BibliothekenPanel::Create(wxWindow* parent)
{
    if (!wxPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                         "panel"))
        return false;
    m_messageParent = this;
    LastPanel() = this;
    CreateControls();
    UpdateToolBar();
    return true;
}

void BibliothekenPanel::InitLibDirs()
{
    wxString userPath;
    wxString sharedPath;
    if (ConfigPelko::Exists()) {
        userPath = ConfigPelko::Get()->m_userLibDir;
        sharedPath = ConfigPelko::Get()->m_sharedLibDir;
    }
    if (userPath.empty())
        userPath = ConfigPelko::GetLibrariesDir(true);
    wxString stdPath = ZoGetProgramRoot();
    if (!stdPath.empty() && !wxFileName::IsPathSeparator(stdPath.Last()))
        stdPath += wxFileName::GetPathSeparator();
    stdPath += "libraries";
    m_libDirs.push_back(std::make_unique<LibrariesDirectory>(ZOTr("Standardbibliotheken"), stdPath, true));
    m_libDirs.push_back(std::make_unique<LibrariesDirectory>(ZOTr("Eigene Bibliotheken"), userPath, false));
    m_libDirs.push_back(
        std::make_unique<LibrariesDirectory>(ZOTr("Gemeinsame Bibliotheken"), sharedPath, false));
    m_stdLibDir = m_libDirs[0].get();
    m_userLibDir = m_libDirs[1].get();
    m_sharedLibDir = m_libDirs[2].get();
    m_messageParent = this;
    m_lastFileDialogDir = wxStandardPaths::Get().GetDocumentsDir();
}

namespace
{

wxBitmapBundle BibToolImage(const char* name)
{
    const wxSize previous = d2aMenuIdItem::GetSvgSize();
    d2aMenuIdItem::SetSvgSize(wxSize(20, 20));
    wxBitmapBundle image = d2aMenuIdItem::LoadArtBitmap(name);
    d2aMenuIdItem::SetSvgSize(previous);
    return image;
}

} // namespace

void BibliothekenPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    m_toolBar = new wxAuiToolBar(this, wxID_ANY);
    const struct {
        int id;
        const char* image;
        const char* help;
    } tools[] = {
        {ID_BIB_NEW_LIB, "Lib_NewLib", PTR_("Neue Bibliothek hinzufügen")},
        {ID_BIB_NEW_ELEMENT, "Lib_NewElement", PTR_("Neues Element hinzufügen")},
        {ID_BIB_EDIT_ELEMENT, "Lib_EditElement", PTR_("Element bearbeiten")},
        {ID_BIB_RENAME, "Lib_Rename", PTR_("Bibliothek bzw. Element umbenennen")},
        {ID_BIB_DELETE, "Lib_Delete", PTR_("Bibliothek bzw. Element löschen")},
    };
    for (const auto& tool : tools)
        m_toolBar->AddTool(tool.id, wxString(), BibToolImage(tool.image), ZOTr(tool.help), wxITEM_NORMAL);
    m_toolBar->Realize();
    ZODimGreyedTools(*m_toolBar);
    sizer->Add(m_toolBar, 0, wxEXPAND | wxALL, 0);

    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter");
    m_splitter->SetMinimumPaneSize(FromDIP(160));
    CreatePreview();
    m_bibTree = CreateBibTree(nullptr);
    m_splitter->SplitHorizontally(m_previewCanvas, m_bibTree, 160);
    sizer->Add(m_splitter, 1, wxEXPAND | wxALL, 0);
}

void BibliothekenPanel::CreatePreview()
{
    d2aHabitat* habitat = ZoGetHabitatRgl();
    const d2aDrawing* model = habitat ? habitat->GetDrawingTemplate() : nullptr;
    d2aDrawing* drawing = model ? wxStaticCast(model->Clone(clone_deep), d2aDrawing) : new d2aDrawing;
    m_previewDrawing = drawing;
    // Nothing done in the preview is a step of anyone's history.
    drawing->ReleaseCommandProcessor();
    drawing->SetName("RGL500_preview Diagram");
    drawing->SetDrawingId(d2aDrawingId_previewCanvas());
    drawing->SetParent(nullptr);

    m_previewCanvas = new ZoPreviewCanvas(m_splitter, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_SUNKEN | wxALWAYS_SHOW_SB);
    d2aDrawingPart* part = m_previewCanvas->GetDrawingPart();
    part->SetBorder(10);
    part->SetShowOrigin(false);
    // Clicking the preview never makes it the drawing the frame follows.
    part->SetPassive(true);
    m_previewCanvas->SetDrawing(drawing);
    // Texts up to 100 pixels high are drawn at their own size, not scaled
    // from a large one: the preview shows elements big.
    if (d2aDrawer2D* drawer = part->GetDrawer2D())
        drawer->SetFontHeightThreshold(100);
    m_previewCanvas->SetShowObject(drawing->GetRootObject());
    part->SetGrid(true);
    part->SetGridSpacing(100.0, 100.0);
    part->SetGridLines(true);
    part->SetGridStroke(d2aStroke(wxColour(240, 240, 240, 255), 1, d2aSTROKE_SOLID));
    m_previewCanvas->SetYaxis(false);
    m_previewCanvas->SetMappingWidthHeight(10, 10, 0.25, 0.25);
    if (d2aLayers* layers = drawing->GetLayerSetup()) {
        layers->UpdateIndexes();
        layers->SetStroke(0, d2aStroke(*wxBLACK, 0.5, d2aSTROKE_SOLID));
        layers->SetFill(0, d2aFill(wxColour(255, 255, 192), d2aFILL_SOLID));
    }
}

// ------------------------------------------------------ drawing in front

void BibliothekenPanel::UpdateForDrawing(d2aDrawing* drawing)
{
    const d2aDrawingId id = drawing ? drawing->GetDrawingId() : d2aDrawingId_noId();
    bool changed = false;
    if (id.GetId() != m_drawingId.GetId()) {
        m_drawingId = id;
        changed = true;
        Freeze();
        BibTreeCtrl* tree = nullptr;
        for (BibTreeCtrl* candidate : m_bibTrees)
            if (candidate->GetDrawingId().GetId() == id.GetId()) {
                tree = candidate;
                break;
            }
        if (!tree)
            tree = CreateBibTree(drawing);
        if (tree != m_bibTree) {
            m_splitter->ReplaceWindow(m_bibTree, tree);
            m_bibTree->Hide();
            tree->Show();
            m_bibTree = tree;
        }
        Thaw();
    }
    bool enabled = true;
    if (drawing)
        if (auto* regler = wxDynamicCast(drawing->GetParent(), ReglerQ9))
            enabled = regler->GetSimulation().GetState() != Q9SimulationAccess::Running;
    if (!enabled || changed)
        ClearPreview();
    m_previewCanvas->Enable(enabled);
    m_bibTree->Enable(enabled);
    UpdateToolBar();
}

void BibliothekenPanel::ClearPreview()
{
    if (d2aCanvasObject* root = m_previewDrawing ? m_previewDrawing->GetRootObject() : nullptr)
        root->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
    m_previewCanvas->m_previewObject = nullptr;
    ResetPendingLibElement();
    m_previewCanvas->Refresh();
}

wxSharedPtr<BibTreeItemDataSummary_Lib> BibliothekenPanel::SelectedSummary() const
{
    const wxTreeItemId selected = m_bibTree ? m_bibTree->GetSelection() : wxTreeItemId();
    return selected.IsOk() ? m_bibTree->GetItemDataSummary(selected)
                           : wxSharedPtr<BibTreeItemDataSummary_Lib>();
}

void BibliothekenPanel::UpdateToolBar()
{
    bool newLibrary = false;
    bool writable = false;
    bool edit = false;
    const int treeId = m_bibTree ? m_bibTree->GetDrawingId().GetId() : d2aDrawingId_noId().GetId();
    const bool physical = treeId == d2aDrawingId_physical().GetId();
    if (m_bibTree && m_bibTree->IsThisEnabled() && treeId != d2aDrawingId_noId().GetId()) {
        newLibrary = true;
        if (const auto summary = SelectedSummary()) {
            if (summary->IsFile()) {
                writable = !summary->GetLibFile()->IsReadOnly();
            } else if (summary->IsElement() && !summary->GetLibFile()->IsReadOnly()) {
                writable = true;
                edit = physical;
            }
        }
    }
    const bool plainNew = physical || treeId == d2aDrawingId_noId().GetId();
    m_toolBar->SetToolShortHelp(
        ID_BIB_NEW_ELEMENT, plainNew ? ZOTr("Neues Element hinzufügen")
                                     : ZOTr("Neues Element aus markierten Zeichnungsobjekten hinzufügen"));
    m_toolBar->EnableTool(ID_BIB_NEW_LIB, newLibrary);
    m_toolBar->EnableTool(ID_BIB_NEW_ELEMENT, writable);
    m_toolBar->EnableTool(ID_BIB_RENAME, writable);
    m_toolBar->EnableTool(ID_BIB_DELETE, writable);
    m_toolBar->EnableTool(ID_BIB_EDIT_ELEMENT, edit);
    m_toolBar->Refresh(true);
}

// ------------------------------------------------------------ context menu

std::vector<int> BibliothekenPanel::ContextMenuEntries(const wxTreeItemId& item) const
{
    const auto summary = m_bibTree->GetItemDataSummary(item);
    if (!summary)
        return {};
    const bool physical = m_bibTree->GetDrawingId().GetId() == d2aDrawingId_physical().GetId();
    if (summary->IsDir()) {
        const LibrariesDirectory* dir = summary->GetLibDir();
        if (dir->IsReadOnly())
            return {};
        if (dir->GetPath().empty())
            return {ID_BIB_SELECT_DIR};
        return {ID_BIB_NEW_LIB, 0, ID_BIB_SELECT_DIR, ID_BIB_REFRESH, 0, ID_BIB_IMPORT, ID_BIB_EXPORT};
    }
    const bool readOnly = summary->GetLibFile()->IsReadOnly();
    if (summary->IsFile()) {
        if (readOnly)
            return {};
        return {ID_BIB_NEW_ELEMENT, 0, ID_BIB_REFRESH, 0, ID_BIB_RENAME, ID_BIB_DELETE, 0, ID_BIB_EXPORT};
    }
    if (readOnly)
        return physical ? std::vector<int>{ID_BIB_DUPLICATE} : std::vector<int>{};
    if (physical)
        return {ID_BIB_EDIT_ELEMENT, 0, ID_BIB_RENAME, ID_BIB_DELETE, 0, ID_BIB_DUPLICATE};
    return {ID_BIB_REPLACE_ELEMENT, 0, ID_BIB_RENAME, ID_BIB_DELETE};
}

wxString BibliothekenPanel::ContextMenuText(int id) const
{
    const bool physical = m_bibTree->GetDrawingId().GetId() == d2aDrawingId_physical().GetId();
    switch (id) {
    case ID_BIB_NEW_LIB:
        return ZOTr("Neue Bibliothek hinzufügen") + "...";
    case ID_BIB_NEW_ELEMENT:
        return (physical ? ZOTr("Neues Element hinzufügen") : ZOTr("Hinzufügen aus Zeichnung")) + "...";
    case ID_BIB_EDIT_ELEMENT:
        return ZOTr("Bearbeiten");
    case ID_BIB_REPLACE_ELEMENT:
        return ZOTr("Ersetzen aus Zeichnung");
    case ID_BIB_RENAME:
        return ZOTr("Umbenennen");
    case ID_BIB_DELETE:
        return ZOTr("Löschen");
    case ID_BIB_DUPLICATE:
        return ZOTr("Duplizieren") + "...";
    case ID_BIB_IMPORT:
        return ZOTr("Importieren") + "...";
    case ID_BIB_EXPORT:
        return ZOTr("Exportieren") + "...";
    case ID_BIB_SELECT_DIR:
        return ZOTr("Verzeichnis wählen") + "...";
    case ID_BIB_REFRESH:
        return ZOTr("Aktualisieren");
    default:
        wxFAIL_MSG("Assert failure");
        return wxString();
    }
}

void BibliothekenPanel::OnBibTreeItemMenu(wxTreeEvent& event)
{
    if (!m_bibTree || event.GetItem() != m_bibTree->GetSelection())
        return;
    const std::vector<int> entries = ContextMenuEntries(event.GetItem());
    if (entries.empty())
        return;
    wxMenu menu;
    for (const int id : entries) {
        if (id == 0)
            menu.AppendSeparator();
        else
            menu.Append(id, ContextMenuText(id), wxString());
    }
    m_bibTree->PopupMenu(&menu);
}

// ----------------------------------------------------------- tree events

void BibliothekenPanel::OnBibTreeSelChanged(wxTreeEvent& event)
{
    if (event.GetEventObject() != m_bibTree)
        return;
    BibTreeSelected(event.GetItem());
    UpdateToolBar();
}

void BibliothekenPanel::OnBibTreeBeginDrag(wxTreeEvent& event)
{
    m_bibTree->SetFocus();
    m_bibTree->SelectItem(event.GetItem());
    event.Veto();
}

void BibliothekenPanel::OnBibTreeBeginLabelEdit(wxTreeEvent& event)
{
    event.Veto();
    if (m_pressArmed)
        return;
    const auto summary = m_bibTree->GetItemDataSummary(event.GetItem());
    if (!summary || summary->IsDir() || summary->GetLibFile()->IsReadOnly())
        return;
    ResetPendingLibElement();
    event.Allow();
}

void BibliothekenPanel::OnBibTreeEndLabelEdit(wxTreeEvent& event)
{
    if (event.IsEditCancelled())
        return;
    event.Veto();
    const auto summary = m_bibTree->GetItemDataSummary(event.GetItem());
    if (!summary || summary->IsDir())
        return;
    // The rename runs once the tree has finished the edit; by then a
    // refresh may have rebuilt the items, so it names what to rename.
    LibrariesDirectory* dir = summary->GetLibDir();
    const wxString fileName = summary->GetLibFile()->GetName();
    std::shared_ptr<LibElementCharacteristics> element;
    if (summary->IsElement())
        element = std::make_shared<LibElementCharacteristics>(*summary->GetLibElement());
    const wxString label = event.GetLabel();
    CallAfter([this, dir, fileName, element, label] { RenameLater(dir, fileName, element, label); });
}

void BibliothekenPanel::OnBibTreeLeftDown(wxMouseEvent& event)
{
    auto* tree = wxDynamicCast(event.GetEventObject(), BibTreeCtrl);
    int flags = 0;
    const wxTreeItemId item = tree ? tree->HitTest(event.GetPosition(), flags) : wxTreeItemId();
    // The tree reports no change when the selected item is pressed again.
    // With the focus in the tree the press arms the item only while nothing
    // is armed: a new element is selected with the focus and not armed, and
    // the user's press on it is meant to place it.
    // The tree itself begins editing the label of its selected item half a
    // second after such a press; a press that armed the element leaves
    // the label alone (Umbenennen, or a press on the armed item, edits it).
    const AppPelko* app = AppPelko::Get();
    const bool armed = app && app->m_pendingLibElement;
    m_pressArmed = false;
    if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEMLABEL) && (!tree->HasFocus() || !armed) &&
        item == tree->GetSelection()) {
        BibTreeSelected(item);
        m_pressArmed = app && app->m_pendingLibElement;
    }
    event.Skip();
}

void BibliothekenPanel::OnBibTreeRightDown(wxMouseEvent& event)
{
    auto* tree = wxDynamicCast(event.GetEventObject(), BibTreeCtrl);
    int flags = 0;
    const wxTreeItemId item = tree ? tree->HitTest(event.GetPosition(), flags) : wxTreeItemId();
    if (!item.IsOk() || !(flags & wxTREE_HITTEST_ONITEMLABEL))
        return;
    tree->SetFocus();
    tree->SelectItem(item);
    ResetPendingLibElement();
    event.Skip();
}

// --------------------------------------------------------------- messages

void BibliothekenPanel::ShowMessage(const wxString& text) const
{
    if (text.empty())
        return;
    wxMessageBox(text, "Pelko2", wxOK | wxCENTRE | wxICON_EXCLAMATION, m_messageParent);
}
