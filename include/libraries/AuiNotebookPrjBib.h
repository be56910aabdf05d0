// The library notebook of the main window and its only page, the library
// panel: a tool bar, the preview of the chosen element above and below it
// the library tree of the drawing kind in front. The panel keeps one tree
// per drawing kind, hidden ones included, and applies every library change
// to all of them; it owns the three library folders.
#pragma once

#include "libraries/BibTreeCtrl.h"
#include "libraries/LibraryFile.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/aui/auibook.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class d2aCanvasObject;
class d2aDrawing;
class wxAuiToolBar;
class wxSplitterWindow;
class ZoPreviewCanvas;
class ZoDrawingEditorModal;

// Command ids of the panel; a tool and a menu entry of one command share
// one id.
enum BibPanelId : int {
    ID_BIB_NEW_LIB = 6028,
    ID_BIB_NEW_ELEMENT = 6029,
    ID_BIB_EDIT_ELEMENT = 6030,
    ID_BIB_REPLACE_ELEMENT = 6031,
    ID_BIB_RENAME = 6032,
    ID_BIB_DELETE = 6033,
    ID_BIB_DUPLICATE = 6034,
    ID_BIB_IMPORT = 6035,
    ID_BIB_EXPORT = 6036,
    ID_BIB_SELECT_DIR = 6037,
    ID_BIB_REFRESH = 6038,
};

class BibliothekenPanel : public wxPanel
{
public:
    BibliothekenPanel();
    ~BibliothekenPanel() override;

    // Makes the folders, the window and its controls.
    bool Create(wxWindow* parent);
    // The application's panel; where no application object of ours runs
    // (tools, tests), the panel made last.
    static BibliothekenPanel* Get();

    // ----- folders and libraries
    void InitLibDirs();
    // Start-up: every library of every folder; one that does not load
    // leaves its folder.
    void LoadAllLibraries();
    bool PrepareForWrite(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon** element);
    bool ReloadLibFile(LibrariesDirectory* dir, LibraryFile* file);
    LibraryFilePtr PrepareNewLibFile(LibrariesDirectory* dir, const wxString& name);
    // A message box over m_messageParent; an empty text shows nothing.
    void ShowMessage(const wxString& text) const;

    // ----- trees
    void UpdateForDrawing(d2aDrawing* drawing);
    void UpdateToolBar();
    BibTreeCtrl* CreateBibTree(d2aDrawing* drawing);
    void FillWithLibs(BibTreeCtrl* tree, d2aDrawing* drawing);
    wxTreeItemId AddLibFile(BibTreeCtrl* tree, const wxTreeItemId& parent, LibraryFile* file, bool translate);
    wxTreeItemId AddLibElement(BibTreeCtrl* tree, const wxTreeItemId& parent, d2aCameleon* element,
                               bool translate);
    // The element's label in this tree, or none when it does not suit the tree.
    static std::optional<wxString> LibElementLabel(BibTreeCtrl* tree, d2aCameleon* element, bool translate);
    void InsertLibFileInTrees(LibrariesDirectory* dir, LibraryFile* file);
    void RemoveLibFileFromTrees(LibrariesDirectory* dir, LibraryFile* file);
    void SelectElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element);
    // Whether the standard folder's files are shown translated.
    bool IsStandard(const LibrariesDirectory* dir) const { return dir == m_stdLibDir; }

    // ----- selection and preview
    void BibTreeSelected(const wxTreeItemId& item);
    d2aSmrtPtr<d2aCanvasObject> BibTreeSelectedLibs(const wxTreeItemId& item);
    void ResetPendingLibElement();
    void ClearPreview();

    // ----- commands (their handlers call these)
    void BibTreeItemLabelEdited(const wxTreeItemId& item, const wxString& label);
    // The rename the tree posts: the item is looked up again by folder,
    // file and element, since a refresh may have rebuilt the tree meanwhile.
    // (An element of null identity renames the library.)
    void RenameLater(LibrariesDirectory* dir, const wxString& fileName,
                     const std::shared_ptr<LibElementCharacteristics>& element, const wxString& label);
    bool RenameLibrary(LibrariesDirectory* dir, LibraryFile* file, const wxString& name);
    bool RenameElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element,
                       const wxString& name);
    bool DeleteLibrary(LibrariesDirectory* dir, LibraryFile* file);
    bool DeleteElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element);
    // The three changes of a library's content, each saved at once; a
    // failed save puts the content back and leaves the trees as they were.
    bool AddElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element);
    bool ReplaceElement(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* oldElement,
                        d2aCameleon* newElement);
    // A copy of the selected, visible objects of the drawing as a template
    // element; its diagram is empty when nothing was copied.
    static d2aSmrtPtr<d2aCameleon> CreateLibElementFromSelection(d2aDrawing* drawing);
    // The save-as step: the element added to the library, or put in place
    // of one of the same identity when the user agrees.
    bool SaveElementAs(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element);
    // A new, empty library in the folder, shown in every tree.
    LibraryFilePtr NewLibrary(LibrariesDirectory* dir, const wxString& name);
    // Folder: scanned again, new files loaded, vanished ones dropped and
    // changed ones reloaded.
    void RefreshLibDir(LibrariesDirectory* dir);
    void SelectDirectory(LibrariesDirectory* dir, const wxString& path);
    // One library: reloaded when changed on disk, loaded when it was not,
    // dropped (with the message) when its file is gone; false when nothing
    // changed.
    bool RefreshLibFile(LibrariesDirectory* dir, LibraryFile* file);
    // Copies the library files into the folder, each under the lock of its
    // new name; a library of that name is replaced only when the user says so.
    void ImportLibraries(LibrariesDirectory* dir, const wxArrayString& paths);
    // Copies the library files into the folder, asking before each file
    // there that would be replaced.
    void ExportLibraries(const std::vector<LibraryFile*>& files, const wxString& folder);

    // ----- state
    BibTreeCtrl* GetBibTree() const { return m_bibTree; }
    const std::vector<BibTreeCtrl*>& GetBibTrees() const { return m_bibTrees; }
    const std::vector<std::unique_ptr<LibrariesDirectory>>& GetLibDirs() const { return m_libDirs; }
    LibrariesDirectory* GetStdLibDir() const { return m_stdLibDir; }
    LibrariesDirectory* GetUserLibDir() const { return m_userLibDir; }
    LibrariesDirectory* GetSharedLibDir() const { return m_sharedLibDir; }
    wxAuiToolBar* GetToolBar() const { return m_toolBar; }
    ZoPreviewCanvas* GetPreviewCanvas() const { return m_previewCanvas; }
    d2aDrawing* GetPreviewDrawing() const { return m_previewDrawing.Get(); }
    const d2aDrawingId& GetDrawingId() const { return m_drawingId; }
    wxWindow* GetMessageParent() const { return m_messageParent; }
    void SetMessageParent(wxWindow* parent) { m_messageParent = parent ? parent : this; }
    // Lets the messages of one step appear over a dialog; the parent before
    // it comes back when the step ends, on every path.
    class MessageParentScope
    {
    public:
        MessageParentScope(BibliothekenPanel* panel, wxWindow* parent)
            : m_panel(panel), m_previous(panel->GetMessageParent())
        {
            m_panel->SetMessageParent(parent);
        }
        ~MessageParentScope() { m_panel->SetMessageParent(m_previous); }
        MessageParentScope(const MessageParentScope&) = delete;
        MessageParentScope& operator=(const MessageParentScope&) = delete;

    private:
        BibliothekenPanel* m_panel;
        wxWindow* m_previous;
    };
    // The context menu entries of an item: ids, 0 for a separator.
    std::vector<int> ContextMenuEntries(const wxTreeItemId& item) const;
    wxString ContextMenuText(int id) const;

    void OnBibTreeSelChanged(wxTreeEvent& event);
    void OnBibTreeBeginDrag(wxTreeEvent& event);
    void OnBibTreeItemMenu(wxTreeEvent& event);
    void OnBibTreeKeyDown(wxTreeEvent& event);
    void OnBibTreeBeginLabelEdit(wxTreeEvent& event);
    void OnBibTreeEndLabelEdit(wxTreeEvent& event);
    void OnBibTreeLeftDown(wxMouseEvent& event);
    void OnBibTreeRightDown(wxMouseEvent& event);
    void OnNewLibrary(wxCommandEvent& event);
    void OnNewElement(wxCommandEvent& event);
    void OnEditElement(wxCommandEvent& event);
    void OnReplaceElement(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnDuplicateElement(wxCommandEvent& event);
    void OnImportLibraries(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnSelectDirectory(wxCommandEvent& event);
    void OnLibsRefresh(wxCommandEvent& event);

private:
    void CreateControls();
    void CreatePreview();
    void FillR700Catalogue(BibTreeCtrl* tree, Regler* owner);
    void FillR500Catalogue(BibTreeCtrl* tree);
    // The summary of the current tree's selection; empty without one.
    wxSharedPtr<BibTreeItemDataSummary_Lib> SelectedSummary() const;
    // The element made from the drawing's selection; none, with the
    // message, when nothing is selected.
    d2aSmrtPtr<d2aCameleon> ElementFromSelection(d2aDrawing* drawing);
    // Calls fn with every tree that shows the file and the file's item.
    void ForEachFileItem(LibrariesDirectory* dir, LibraryFile* file,
                         const std::function<void(BibTreeCtrl*, const wxTreeItemId&)>& fn);
    // Asks for the name of a new element until it is free; false on Cancel.
    bool AskElementName(LibraryFile* file, d2aCameleon* element, wxString& name);
    // The two ways of a new element, each added to the library; none when
    // the user gave up or the library refused it.
    d2aSmrtPtr<d2aCameleon> AddElementFromSelection(LibrariesDirectory* dir, LibraryFile* file,
                                                    d2aDrawing* drawing);
    d2aSmrtPtr<d2aCameleon> DrawNewSymbol(LibrariesDirectory* dir, LibraryFile* file,
                                          const d2aDrawingId& drawingId);
    // The element's symbol drawing edited on a working copy, which it takes
    // over and saves each time the editor ends with store; a failed save
    // gives the drawing its old content back and opens the editor again.
    bool EditSymbol(LibrariesDirectory* dir, LibraryFile* file, d2aCameleon* element, d2aDrawing& drawing);
    ZoDrawingEditorModal* NewSymbolEditor(d2aDrawing* drawing, LibrariesDirectory* dir, LibraryFile* file,
                                          const wxString& name);
    void RebuildLibFileItems(LibrariesDirectory* dir, LibraryFile* file);

    wxAuiToolBar* m_toolBar = nullptr;
    wxSplitterWindow* m_splitter = nullptr;
    ZoPreviewCanvas* m_previewCanvas = nullptr;
    d2aSmrtPtr<d2aDrawing> m_previewDrawing;
    d2aDrawingId m_drawingId;
    BibTreeCtrl* m_bibTree = nullptr;
    std::vector<BibTreeCtrl*> m_bibTrees;
    wxWindow* m_messageParent = nullptr;
    std::vector<std::unique_ptr<LibrariesDirectory>> m_libDirs;
    LibrariesDirectory* m_stdLibDir = nullptr;
    LibrariesDirectory* m_userLibDir = nullptr;
    LibrariesDirectory* m_sharedLibDir = nullptr;
    wxString m_lastFileDialogDir;
    // The last press on a tree armed the selected element: the in-place
    // rename the tree starts after that click is not the user's wish.
    bool m_pressArmed = false;

    wxDECLARE_EVENT_TABLE();
};

class AuiNotebookPrjBib : public wxAuiNotebook, public ZoFramePane
{
    wxDECLARE_DYNAMIC_CLASS(AuiNotebookPrjBib);

public:
    AuiNotebookPrjBib() = default;
    AuiNotebookPrjBib(wxWindow* parent, int id);

    void CreatePages() override;
    void UpdateForDrawing(d2aDrawing* drawing) override;
    void FrameShown() override;

    BibliothekenPanel* GetPanel() const { return m_panel; }

private:
    BibliothekenPanel* m_panel = nullptr;
};

// Element counts of the standard symbol libraries, whose element names and
// symbol texts the catalogs translate; 0 for any other library.
int ZoLibElementTranslationsCount(const wxString& libName);
// The German element names of a standard symbol library (none for another
// name), and the texts inside its symbols.
const std::vector<const char*>& ZoLibElementTexts(const wxString& libName);
const std::vector<const char*>& ZoLibSymbolTexts();
// The name under which a standard library's display name is translated.
wxString ZoLibNameForTranslation(const wxString& libName);
// Texts of the appearance's own text objects translated, for the standard
// symbols shown from the library.
void TranslateAppearanceTexts(d2aCanvasObject* appearance);
