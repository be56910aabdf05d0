// The library panel under a real window: the catalogue trees by model
// flags, the library items and their context menus and tools, selection
// and scroll kept around changes, changes guarded by the lock and put back
// when their save fails, and the new-library dialog.
#include "Brix4/BRIX4.h"
#include "Hvb30/HVB30.h"
#include "LibrarySupport.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl300/RGL300.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "TestSupport.h"
#include "common/ConfigPelko.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditor.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/DialogLibElementSaveAs.h"
#include "libraries/DialogNewLibrary.h"
#include "model/ZoDrawingIds.h"
#include "model/ZocoSignal.h"
#include "platform/FileLock.h"
#include "project/ZoPreviewCanvas.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <set>

using libtest::WriteLibrary;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;
using pelkotest::U;

namespace
{

// A current-generation controller whose model flags a test chooses; its
// model is no model the program builds.
class FlagsRegler : public RGL700
{
public:
    // While the RGL700 base is being built, a call of GetModelFlags still reaches the base's own
    // version, and m_flags is set only after that. The chosen flags therefore count from the end
    // of this constructor on.
    explicit FlagsRegler(uint32_t flags) : RGL700(0, 0, "Q9", true), m_flags(flags) {}
    uint32_t GetModelFlags() const override { return m_flags; }
    // Hands the flags on, so that an object made from this one answers GetModelFlags with the same
    // value instead of with RGL700's.
    Regler* CreateNewObject() const override { return new FlagsRegler(m_flags); }

private:
    uint32_t m_flags;
};

// Collects the labels of the direct children only, in the order the tree shows them, as UTF-8 so
// that they compare with the literals of the tests. The parent has to be a valid item, since
// wxWidgets asserts on an invalid one.
std::vector<std::string> ChildLabels(const wxTreeCtrl& tree, const wxTreeItemId& parent)
{
    std::vector<std::string> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie))
        labels.push_back(tree.GetItemText(child).utf8_string());
    return labels;
}

// The label goes through U because it may hold umlauts: wxString made straight from a char pointer
// would read the bytes in the encoding of the current locale.
wxTreeItemId ChildByLabel(const BibTreeCtrl& tree, const wxTreeItemId& parent, const char* label)
{
    return tree.FindChildByText(parent, U(label));
}

// The panel in a frame of its own, with its own and shared folders in
// fresh temporary folders.
class BibPanelTest : public ::testing::Test
{
protected:
    // Prepares the program's global state but no window. A test can therefore still write
    // libraries into the two folders, or change the configuration, before it calls MakePanel.
    void SetUp() override
    {
        // The function blocks listed in a controller's tree are counted against this registry, so
        // it is filled before any tree is built.
        r700RegistriereFunktionen();
        TheGeneralGlobal->GetVariableMap().SetVariableString("DERAV2A_ART", PELKO_SOURCE_DIR "/art");
        // With wxPATH_MKDIR_FULL the call also succeeds when the folder is there already.
        wxFileName::Mkdir(m_own.Path(), 0777, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(m_shared.Path(), 0777, wxPATH_MKDIR_FULL);
        if (!ConfigPelko::Exists())
            ConfigPelko::Create();
        // The configuration outlives a single test, and some tests clear the shared folder's path,
        // so both paths are set anew each time and not only when the configuration is created.
        ConfigPelko::Get()->m_userLibDir = m_own.Path();
        ConfigPelko::Get()->m_sharedLibDir = m_shared.Path();
    }

    // Takes the window down while the fixture's members still exist. The order matters: first the
    // global reference to a canvas, then the frame, then the deletion that Destroy has only
    // scheduled.
    void TearDown() override
    {
        // The active drawing part belongs to a canvas that is a child of the test's frame. Cleared
        // first, the global does not point at a destroyed canvas while the frame goes down or when
        // the next test starts.
        if (d2aCanvasGlobals)
            d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        if (m_frame)
            m_frame->Destroy();
        // Destroy only puts a top-level window on the list of objects to delete. Processing the
        // pending events deletes it now, before the drawings and the temporary folders of the
        // fixture are gone.
        wxTheApp->ProcessPendingEvents();
    }

    // Builds the notebook in a shown frame and takes the panel from it. The folders are read on
    // the way, so a library that should be listed from the start is written before this call. Show
    // and the other helpers need m_panel and can be used only after it.
    void MakePanel()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Bibliothek", wxDefaultPosition, wxSize(300, 500));
        m_notebook = new AuiNotebookPrjBib(m_frame, -1);
        m_frame->Show();
        m_frame->SendSizeEvent();
        // Lets the show and size events be handled before the notebook is told that its frame is
        // visible. The argument makes a nested call return quietly where a plain Yield would
        // assert.
        wxTheApp->Yield(true);
        m_notebook->FrameShown();
        m_panel = m_notebook->GetPanel();
    }

    // The tree of a drawing, shown.
    BibTreeCtrl* Show(d2aDrawing* drawing)
    {
        m_panel->UpdateForDrawing(drawing);
        return m_panel->GetBibTree();
    }

    // Shows a drawing that has the hydraulic kind but belongs to no project. The kind is set
    // before the panel sees the drawing, since it decides which tree is shown. m_physical keeps
    // the drawing alive after the call.
    BibTreeCtrl* ShowPhysical()
    {
        m_physical = new d2aDrawing;
        m_physical->SetDrawingId(d2aDrawingId_physical());
        return Show(m_physical.Get());
    }

    // The hydraulic tree, with a canvas on the project's drawing as the
    // active drawing part.
    BibTreeCtrl* ShowActivePhysical()
    {
        // The panel's tree comes first; the canvas made afterwards shows the same drawing, so the
        // commands for new and edited symbols find an active part with the kind of drawing the
        // tree belongs to.
        BibTreeCtrl* tree = ShowPhysical();
        // The symbol editor's tool bars.
        d2aMakeCanvasMenuIdItems();
        // The menu items are registered before their bitmaps are initialized, so that the bitmaps
        // of all of them can be prepared in the one call that follows.
        ZoCommandProcessor::GetOwnMenuItems();
        d2aMenuIdItem::InitializeBitmaps();
        auto* canvas = new d2aCanvas(m_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        canvas->SetDrawing(m_physical.Get());
        // Kept in a member and not in a local, so that the tool controller outlives this function
        // and serves the whole test.
        m_tools = new d2aStToolContr(canvas->GetDrawingPart());
        // This is the part that has to be active again after a run of the symbol editor; the test
        // of new symbols compares it with the part of m_tools.
        d2aCanvasGlobals->SetActiveDrawingPart(canvas->GetDrawingPart());
        return tree;
    }

    // Finds the item of a library in one particular tree: first the folder's item, then the file
    // below it. For a name the folder does not list, the file lookup gets a null pointer, and the
    // tests read the invalid item that results as proof that the library is gone. Items are
    // rebuilt by reloads, so tests call this again after a change and do not keep the result.
    wxTreeItemId FileItem(BibTreeCtrl* tree, LibrariesDirectory* dir, const char* name)
    {
        const wxTreeItemId dirItem = tree->FindLibDirItem(dir);
        return tree->FindLibFileItem(dirItem, dir->FindLibFile(name).get());
    }

    TempDir m_root;
    // Declared ahead of the drawings and so destroyed after them. TearDown has deleted the panel
    // by then, so the folders exist for as long as the panel does.
    TempDir m_own;
    TempDir m_shared;
    // wxWidgets owns the frame, and the notebook and panel below are its children, so none of the
    // three is deleted by the fixture directly. A test that destroys the frame itself sets this to
    // null, or TearDown would destroy it a second time.
    wxFrame* m_frame = nullptr;
    AuiNotebookPrjBib* m_notebook = nullptr;
    BibliothekenPanel* m_panel = nullptr;
    // Members go in reverse order of declaration: the tool controller is released before the
    // drawing its canvas showed.
    d2aSmrtPtr<d2aDrawing> m_physical;
    d2aSmrtPtr<d2aStToolContr> m_tools;
};

// The symbol editor of the current run.
ZoDrawingEditorModal* RunningEditor()
{
    // An editor window can exist without running, before its modal loop starts or after it ended.
    // Asking for IsModal leaves such a window out, so the result is null between two runs.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* editor = dynamic_cast<ZoDrawingEditorModal*>(window); editor && editor->IsModal())
            return editor;
    return nullptr;
}

// Counts the direct children of the root object only: a group would count as one, whatever it
// holds.
size_t Shapes(d2aDrawing* drawing)
{
    return drawing->GetRootObject()->GetChildObjectsCount();
}

// Acts on the running symbol editor and ends it with the menu command
// exit; showing the editor again may take events before its loop runs, so
// the call waits for the run.
void ActOnEditor(const std::function<void(ZoDrawingEditorModal&)>& act, int exit)
{
    // The call returns at once and the work is done later from an event loop, normally the one of
    // the editor itself. act and exit are copied into the posted call; what act captures by
    // reference still has to live until then, which holds where the test waits in the command that
    // opened the editor.
    wxTheApp->CallAfter([act, exit] {
        ZoDrawingEditorModal* editor = RunningEditor();
        if (!editor) {
            // Posting again gives control back to the loop that has yet to bring the editor up;
            // waiting in place here would keep it from ever starting.
            ActOnEditor(act, exit);
            return;
        }
        // act comes before the exit command, so what it draws is already in the drawing when the
        // command stores or discards it. Both run in the same posted call, with no other event
        // between them.
        act(*editor);
        wxCommandEvent menu(wxEVT_MENU, exit);
        editor->ProcessEvent(menu);
    });
}

// An answer for the symbol editor's run: the run goes on, and act sees it.
ModalAnswers::Answer EditorRun(std::function<void(ZoDrawingEditorModal&)> act, int exit)
{
    // wxID_NONE leaves the dialog open. The answer only posts the work, because at this moment the
    // editor's loop is not yet running and could not be ended by a menu command.
    return [act, exit](wxDialog*) {
        ActOnEditor(act, exit);
        return wxID_NONE;
    };
}

// Answers a text prompt with a name and OK. The dialog in this place has to be a
// wxTextEntryDialog, since the cast does not check it. Only the pointer to the name is captured,
// so it must outlive the answer; the callers pass literals.
ModalAnswers::Answer TypeName(const char* name)
{
    return [name](wxDialog* prompt) {
        static_cast<wxTextEntryDialog*>(prompt)->SetValue(U(name));
        return wxID_OK;
    };
}

// Checks the text of a message box and closes it with OK. EXPECT is used because a gtest ASSERT
// returns void and does not compile in a function with a result; a wrong text is reported and the
// run still goes on to the next dialog.
ModalAnswers::Answer ExpectMessage(const char* text)
{
    return [text](wxDialog* dialog) {
        EXPECT_EQ(static_cast<wxMessageDialog*>(dialog)->GetMessage(), U(text));
        return wxID_OK;
    };
}

// Makes one change that Shapes can count. The signature is the one EditorRun takes, so the
// function can be passed by its name.
void AddCircle(ZoDrawingEditorModal& editor)
{
    editor.GetDrawing()->Append(new d2aCircle(0, 0, 100));
}

} // namespace

// Builds one controller per set of flags and compares the tree it gets with the entries expected
// for them. The entries of the input and output group are compared without regard to order, the
// top level by its first two and last two labels.
TEST_F(BibPanelTest, InputsAndOutputsFollowTheModelFlags)
{
    MakePanel();
    // Added to the expected list of each case, whatever its flags: the last case names five
    // entries, so seven are expected in its tree.
    const std::vector<std::string> always = {"Signal-Übergabe", "Signal-Übernahme"};
    const struct {
        uint32_t flags;
        std::vector<std::string> shown;
        bool vexa;
    } cases[] = {
        {0x5FF7,
         {"Eingang", "Ausgang", "Ausgangspaar", "CAN-Eingang", "CAN-Ausgang", "SX-Eingang", "SX-Ausgang",
          "Fixwert", "Systemwert"},
         true},
        {0x67F8B,
         {"Eingang", "CAN-Eingang", "CAN-Ausgang", "SX-Eingang", "SX-Ausgang", "Fixwert", "Systemwert",
          "Modbus-Eingang", "Modbus-Ausgang"},
         true},
        {0x1FB3,
         {"Eingang", "Ausgang", "Ausgangspaar", "CAN-Eingang", "CAN-Ausgang", "SX-Eingang", "SX-Ausgang",
          "Fixwert", "Systemwert"},
         false},
        {0x5982, {"Eingang", "CAN-Eingang", "CAN-Ausgang", "Fixwert", "Systemwert"}, true},
    };
    // The number is taken from the registry, one type number at a time from 1 to 45, so the test
    // follows what is registered and holds no count of its own.
    int expectedBlocks = 0;
    for (int typ = 1; typ <= 45; ++typ)
        expectedBlocks += r700Funktion::IstRegistriert(typ) ? 1 : 0;
    // Keeps the controllers alive after their turn in the loop. The drawing of the first is shown
    // once more at the end, when the others have had theirs.
    std::vector<d2aSmrtPtr<FlagsRegler>> keep;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        keep.emplace_back(new FlagsRegler(c.flags));
        // Each model's drawing gets a kind of its own, as every model has.
        d2aDrawing* drawing = keep.back()->GetDrawing();
        ASSERT_NE(drawing, nullptr);
        // The panel keeps one tree per kind of drawing. Without an id of its own, a later
        // controller could be shown the tree built for an earlier one's flags. The first case gets
        // the id \"test flags 5ff7\".
        drawing->SetDrawingId(d2aDrawingId(wxString::Format("test flags %x", c.flags)));
        BibTreeCtrl* tree = Show(drawing);
        const wxTreeItemId root = tree->GetRootItem();
        ASSERT_TRUE(root.IsOk());
        const std::vector<std::string> top = ChildLabels(*tree, root);
        // The checks below index the first two entries and step back two from the end, which needs
        // at least two.
        ASSERT_GE(top.size(), 2u);
        EXPECT_EQ(top[0], "Ein- und Ausgänge");
        EXPECT_EQ(top[1], "Funktionen");
        EXPECT_EQ(std::count(top.begin(), top.end(), "VEXA-Geräte"), c.vexa ? 1 : 0);
        // No standard folder in a controller's tree.
        EXPECT_EQ(std::vector<std::string>(top.end() - 2, top.end()),
                  (std::vector<std::string>{"Eigene Bibliotheken", "Gemeinsame Bibliotheken"}));
        std::vector<std::string> shown = ChildLabels(*tree, ChildByLabel(*tree, root, "Ein- und Ausgänge"));
        std::vector<std::string> expected = c.shown;
        expected.insert(expected.end(), always.begin(), always.end());
        // Both lists are sorted because the expected one has the two fixed entries appended at its
        // end, which says nothing about their place in the tree.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        // false counts the direct children only, so that subgroups or their entries would not add
        // to the number of blocks.
        EXPECT_EQ(int(tree->GetChildrenCount(ChildByLabel(*tree, root, "Funktionen"), false)),
                  expectedBlocks);
    }
    // With an empty registry the comparison in the loop would be zero against zero and pass; this
    // makes sure that there was something to list.
    EXPECT_GT(expectedBlocks, 20);
    // Switching back shows the first tree again, not a new one.
    const size_t trees = m_panel->GetBibTrees().size();
    Show(keep.front()->GetDrawing());
    EXPECT_EQ(m_panel->GetBibTrees().size(), trees);
}

// A controller's tree is headed by the name of the model as it was
// chosen, the variant included, not by its family.
TEST_F(BibPanelTest, ControllerTreeIsHeadedByTheVariantsName)
{
    // Several cases share a family and the name given to the constructor and differ only in the
    // model value. The label at the root can match for all of them only if it comes from the
    // chosen model.
    MakePanel();
    std::vector<std::pair<d2aSmrtPtr<Regler>, std::string>> cases;
    cases.emplace_back(new RGL700(0, 0, "RGL700", true), "RGL700");
    cases.emplace_back(new RGL300(0, 0, "RGL300", true, r300ModelDaten::Rgl300), "RGL300");
    // The constructor is told \"RGL300\" here too, yet the tree has to say RGL300-MODB.
    cases.emplace_back(new RGL300(0, 0, "RGL300", true, r300ModelDaten::Rgl300Modb), "RGL300-MODB");
    cases.emplace_back(new HVB30(0, 0, "HVB30", true, HVB30::Hvb30), "HVB30");
    cases.emplace_back(new HVB30(0, 0, "HVB30", true, HVB30::Hvb30MBus), "HVB30-MBUS");
    cases.emplace_back(new BRIX4(0, 0, "BRIX4", true, BRIX4::Brix4Modb), "BRIX4-MODB");
    cases.emplace_back(new BRIX4(0, 0, "BRIX4", true, BRIX4::Brix4Knx), "BRIX4-KNX");
    for (auto& [regler, name] : cases) {
        SCOPED_TRACE(name);
        BibTreeCtrl* tree = Show(regler->GetDrawing());
        EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), name);
    }
}

TEST_F(BibPanelTest, HydraulicTreeListsTheFoldersAndChecksTheStandardCounts)
{
    TempDir standard;
    std::vector<libtest::Element> symbols;
    // The program's table counts 37 elements for this library, so with 36 the count check in the
    // panel has to raise its assertion.
    for (int i = 0; i < 36; ++i)
        symbols.push_back({"Symbol " + std::to_string(i), d2aDrawingId_physical()});
    WriteLibrary(standard.Path(), "Hydrauliksymbole", symbols);
    // The second element is made for another kind of drawing and has to stay out of the hydraulic
    // tree, although it is in the same file.
    WriteLibrary(m_own.Path(), "Meine",
                 {{"Pumpe", d2aDrawingId_physical()}, {"Anderswo", d2aDrawingId_normal()}});
    // Written in an order that is neither the German one nor that of the bytes. Sorted by bytes,
    // the capitals would come before all small letters, and \"Ölkessel\" would land behind
    // \"zulauf\".
    WriteLibrary(m_own.Path(), "Sortiert",
                 {{"zulauf", d2aDrawingId_physical()},
                  {"Ölkessel", d2aDrawingId_physical()},
                  {"Pumpe", d2aDrawingId_physical()},
                  {"Oberteil", d2aDrawingId_physical()},
                  {"pumpe", d2aDrawingId_physical()},
                  {"Abzweig", d2aDrawingId_physical()}});
    MakePanel();
    // The fixture configures only the user's own and the shared folder; the standard one is chosen
    // here, before the tree is built from it.
    m_panel->SelectDirectory(m_panel->GetStdLibDir(), standard.Path());

    // Has to exist before the tree is built, because the count check runs while the elements are
    // added. An assertion outside such a scope fails the test.
    pelkotest::ExpectAsserts asserts;
    BibTreeCtrl* tree = ShowPhysical();
    EXPECT_TRUE(asserts.Saw("count == ZoLibElementTranslationsCount( libFile->GetName() )"));
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ(tree->GetItemText(root), "Hydraulik");
    EXPECT_EQ(
        ChildLabels(*tree, root),
        (std::vector<std::string>{"Standardbibliotheken", "Eigene Bibliotheken", "Gemeinsame Bibliotheken"}));
    // The failed check is a report only: all 36 elements are listed nevertheless.
    EXPECT_EQ(tree->GetChildrenCount(FileItem(tree, m_panel->GetStdLibDir(), "Hydrauliksymbole"), false),
              36u);
    // Only elements made for the hydraulic drawing are listed.
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, m_panel->GetUserLibDir(), "Meine")),
              (std::vector<std::string>{"Pumpe"}));
    // A library's elements as German sorts them: an umlaut beside its plain
    // vowel, small and capital letters together, a capital first on a tie.
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, m_panel->GetUserLibDir(), "Sortiert")),
              (std::vector<std::string>{"Abzweig", "Oberteil", "Ölkessel", "Pumpe", "pumpe", "zulauf"}));
    // The names are looked up with exact case, and an unknown one gives 0: \"Lueftungssymbole\"
    // has ten elements, while the same name with a small first letter has none.
    EXPECT_EQ(ZoLibElementTranslationsCount("Hydrauliksymbole"), 37);
    EXPECT_EQ(ZoLibElementTranslationsCount("Lueftungssymbole"), 10);
    EXPECT_EQ(ZoLibElementTranslationsCount("lueftungssymbole"), 0);
    EXPECT_EQ(ZoLibNameForTranslation("Lueftungssymbole"), U("Lüftungssymbole"));
}

// The standard libraries the program ships list every element the program
// translates in the hydraulic tree, so that the check of their counts holds
// (an unexpected assertion fails the test).
TEST_F(BibPanelTest, ShippedStandardLibrariesListEveryTranslatedElement)
{
    // Uses the libraries in the source tree in place of written ones, and opens no scope for
    // expected assertions, so a library that lacks an element, or has one too many, already fails
    // while the tree is built.
    MakePanel();
    m_panel->SelectDirectory(m_panel->GetStdLibDir(), PELKO_SOURCE_DIR "/libraries");
    BibTreeCtrl* tree = ShowPhysical();
    for (const char* name : {"Hydrauliksymbole", "Lueftungssymbole"}) {
        const wxTreeItemId file = FileItem(tree, m_panel->GetStdLibDir(), name);
        ASSERT_TRUE(file.IsOk()) << name;
        // By the table this means 37 items for the first library and 10 for the second.
        EXPECT_EQ(tree->GetChildrenCount(file, false), size_t(ZoLibElementTranslationsCount(name))) << name;
    }
}

// Walks through one item of each sort in the hydraulic tree and checks menu and tools for it, then
// looks at the same library in a controller's tree, where a new element comes from the drawing's
// selection and not from the symbol editor.
TEST_F(BibPanelTest, ContextMenusAndToolsFollowTheItem)
{
    TempDir standard;
    WriteLibrary(standard.Path(), "Lueftungssymbole", {{"Filter", d2aDrawingId_physical()}});
    WriteLibrary(m_own.Path(), "Meine", {{"Pumpe", d2aDrawingId_physical()}});
    // Cleared before the panel is made, so that the shared folder has no place on disk. In the
    // table below, its menu then offers nothing but choosing one.
    ConfigPelko::Get()->m_sharedLibDir.clear();
    MakePanel();
    m_panel->SelectDirectory(m_panel->GetStdLibDir(), standard.Path());
    // One element where the table counts ten.
    pelkotest::ExpectAsserts asserts;

    // With no drawing the tree is empty and every tool is off.
    for (const int id :
         {ID_BIB_NEW_LIB, ID_BIB_NEW_ELEMENT, ID_BIB_EDIT_ELEMENT, ID_BIB_RENAME, ID_BIB_DELETE})
        EXPECT_FALSE(m_panel->GetToolBar()->GetToolEnabled(id)) << id;
    EXPECT_EQ(m_panel->GetToolBar()->GetToolShortHelp(ID_BIB_NEW_ELEMENT), "Neues Element hinzufügen");

    BibTreeCtrl* tree = ShowPhysical();
    const wxTreeItemId stdFile = FileItem(tree, m_panel->GetStdLibDir(), "Lueftungssymbole");
    const wxTreeItemId ownFile = FileItem(tree, m_panel->GetUserLibDir(), "Meine");
    wxTreeItemIdValue cookie;
    const wxTreeItemId stdElement = tree->GetFirstChild(stdFile, cookie);
    // A 0 in these lists stands between two groups of commands, and its position is compared like
    // that of a command.
    const std::vector<int> folderMenu = {
        ID_BIB_NEW_LIB, 0, ID_BIB_SELECT_DIR, ID_BIB_REFRESH, 0, ID_BIB_IMPORT, ID_BIB_EXPORT};
    // writable is compared with the rename tool and edit with the edit tool. The user's own
    // library can be renamed but not edited, an element in it can be both, and an element of the
    // standard library neither, though it can still be duplicated.
    const struct {
        wxTreeItemId item;
        std::vector<int> menu;
        bool writable;
        bool edit;
    } cases[] = {
        {tree->GetRootItem(), {}, false, false},
        {tree->FindLibDirItem(m_panel->GetStdLibDir()), {}, false, false},
        {tree->FindLibDirItem(m_panel->GetUserLibDir()), folderMenu, false, false},
        {tree->FindLibDirItem(m_panel->GetSharedLibDir()), {ID_BIB_SELECT_DIR}, false, false},
        {stdFile, {}, false, false},
        {stdElement, {ID_BIB_DUPLICATE}, false, false},
        {ownFile,
         {ID_BIB_NEW_ELEMENT, 0, ID_BIB_REFRESH, 0, ID_BIB_RENAME, ID_BIB_DELETE, 0, ID_BIB_EXPORT},
         true,
         false},
        {ChildByLabel(*tree, ownFile, "Pumpe"),
         {ID_BIB_EDIT_ELEMENT, 0, ID_BIB_RENAME, ID_BIB_DELETE, 0, ID_BIB_DUPLICATE},
         true,
         true},
    };
    for (const auto& c : cases) {
        // An item that was not found would otherwise be selected and asked for its text, which
        // hides the real cause behind errors of the tree control.
        ASSERT_TRUE(c.item.IsOk());
        SCOPED_TRACE(tree->GetItemText(c.item).utf8_string());
        tree->SelectItem(c.item);
        // Called directly, so that the state of the tools belongs to the item just selected and
        // does not wait for events to be processed.
        m_panel->UpdateToolBar();
        EXPECT_EQ(m_panel->ContextMenuEntries(c.item), c.menu);
        // A new library can be made whichever item is selected, even the root or an element of the
        // standard library.
        EXPECT_TRUE(m_panel->GetToolBar()->GetToolEnabled(ID_BIB_NEW_LIB));
        EXPECT_EQ(m_panel->GetToolBar()->GetToolEnabled(ID_BIB_RENAME), c.writable);
        EXPECT_EQ(m_panel->GetToolBar()->GetToolEnabled(ID_BIB_EDIT_ELEMENT), c.edit);
    }
    EXPECT_EQ(m_panel->ContextMenuText(ID_BIB_NEW_ELEMENT), "Neues Element hinzufügen...");

    // In a controller's tree the same library offers taking from the drawing.
    d2aSmrtPtr<FlagsRegler> regler(new FlagsRegler(0x5FF7));
    // The library has an item of its own in each tree, so it is looked up again in this one; an
    // item of the hydraulic tree would be meaningless here.
    BibTreeCtrl* controllerTree = Show(regler->GetDrawing());
    const wxTreeItemId file = FileItem(controllerTree, m_panel->GetUserLibDir(), "Meine");
    // The command id is the same as in the hydraulic tree. Only its text and the tool's help
    // follow the kind of drawing shown.
    EXPECT_EQ(m_panel->ContextMenuText(ID_BIB_NEW_ELEMENT), "Hinzufügen aus Zeichnung...");
    EXPECT_EQ(m_panel->GetToolBar()->GetToolShortHelp(ID_BIB_NEW_ELEMENT),
              "Neues Element aus markierten Zeichnungsobjekten hinzufügen");
    EXPECT_EQ(m_panel->ContextMenuEntries(file).front(), ID_BIB_NEW_ELEMENT);
}

// The reload throws the element items away and makes new ones, so the selection cannot survive as
// an item. It is found again by the labels of the element and its library, which is what the last
// two checks look at.
TEST_F(BibPanelTest, ReloadKeepsTheSelectedElementByItsLabels)
{
    WriteLibrary(m_own.Path(), "Meine",
                 {{"Mischer", d2aDrawingId_physical()}, {"Pumpe", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibraryFilePtr file = m_panel->GetUserLibDir()->FindLibFile("Meine");
    tree->SelectItem(ChildByLabel(*tree, FileItem(tree, m_panel->GetUserLibDir(), "Meine"), "Pumpe"));

    // Another user adds an element; the reload rebuilds the items.
    WriteLibrary(m_own.Path(), "Meine",
                 {{"Mischer", d2aDrawingId_physical()},
                  {"Pumpe", d2aDrawingId_physical()},
                  {"Ventil", d2aDrawingId_physical()}});
    // The panel is handed the same LibraryFile as before; the reload changes its content and not
    // the object, which is why the pointer taken above still serves.
    ASSERT_TRUE(m_panel->ReloadLibFile(m_panel->GetUserLibDir(), file.get()));
    // The item is looked up anew because ids from before the reload may be dead.
    const wxTreeItemId fileItem = FileItem(tree, m_panel->GetUserLibDir(), "Meine");
    EXPECT_EQ(ChildLabels(*tree, fileItem), (std::vector<std::string>{"Mischer", "Pumpe", "Ventil"}));
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Pumpe");
    // The element's label alone could also come from another library, so the parent is compared
    // too.
    EXPECT_EQ(tree->GetItemText(tree->GetItemParent(tree->GetSelection())), "Meine");
}

// Deletes a library while its row is the topmost one and checks that the following library takes
// that place, so that the view does not jump.
TEST_F(BibPanelTest, DeletingTheSelectedLibraryShowsTheNextOneFirst)
{
    for (const char* name : {"A", "B"}) {
        std::vector<libtest::Element> many;
        // Forty elements in each library make the opened tree several times as high as the frame,
        // so that there is something to scroll. The labels run from A100 to A139, all of one
        // length, and therefore sort in the order of their numbers.
        for (int i = 0; i < 40; ++i)
            many.push_back({std::string(name) + std::to_string(100 + i), d2aDrawingId_physical()});
        WriteLibrary(m_own.Path(), name, many);
    }
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    const wxTreeItemId a = FileItem(tree, m_panel->GetUserLibDir(), "A");
    tree->Expand(a);
    tree->Expand(FileItem(tree, m_panel->GetUserLibDir(), "B"));
    tree->SelectItem(a);
    // The opened rows have to be laid out before the tree can be scrolled to one of them.
    wxTheApp->Yield(true);
    tree->ScrollToRow(a, 0);
    // The starting point of the test: if A were not the first row, the last check would say
    // nothing about scrolling.
    ASSERT_EQ(tree->GetFirstRowItem(), a);

    ModalAnswers answers;
    answers.Then(wxID_YES);
    wxCommandEvent command(wxEVT_MENU, ID_BIB_DELETE);
    // The command is handled within this call, the question to the user included, so the answer
    // has to be queued before it.
    m_panel->ProcessWindowEvent(command);
    EXPECT_FALSE(wxFileName::FileExists(m_own.Path("A.lib")));
    EXPECT_EQ(m_panel->GetUserLibDir()->GetLibFiles().size(), 1u);
    EXPECT_EQ(tree->GetItemText(tree->GetFirstRowItem()), "B");
}

// Takes one library through the four things that can happen when a change begins: held by another
// user, element gone, free to change, and file gone. Each step relies on the state the one before
// it left behind.
TEST_F(BibPanelTest, ChangesAreGuardedByTheLockAndReloadFirst)
{
    WriteLibrary(m_own.Path(), "Meine",
                 {{"Mischer", d2aDrawingId_physical()}, {"Pumpe", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    LibraryFilePtr file = dir->FindLibFile("Meine");
    d2aCameleon* pumpe = file->FindElement(LibElementCharacteristics("Pumpe", d2aDrawingId_physical()));
    ASSERT_NE(pumpe, nullptr);

    {
        // Holds the library as another user would, under another name. The lock has to be gone
        // with the end of this block, since a later rename is expected to succeed.
        FileLock other;
        ASSERT_TRUE(other.Lock(file->GetFileName(), "kollege"));
        ModalAnswers answers;
        answers.Then([](wxDialog* dialog) {
            EXPECT_EQ(static_cast<wxMessageDialog*>(dialog)->GetMessage(),
                      U("Bibliothek 'Meine' ist zum Bearbeiten durch 'kollege' gesperrt."));
            return wxID_OK;
        });
        // The lock is tried before anything is reloaded or changed, so the element pointer can be
        // used again in the next step.
        EXPECT_FALSE(m_panel->RenameElement(dir, file.get(), pumpe, "Pumpe 2"));
        // The refusal is told exactly once.
        EXPECT_EQ(answers.Shown(), 1u);
    }

    // Another user removed the element meanwhile: the reload finds it gone
    // and nothing is written.
    WriteLibrary(m_own.Path(), "Meine", {{"Mischer", d2aDrawingId_physical()}});
    // Read after the other user's write, so the comparison shows whether the refused rename wrote
    // anything on top of it.
    const std::string before = TempDir::Read(m_own.Path("Meine.lib"));
    {
        ModalAnswers answers;
        answers.Then([](wxDialog* dialog) {
            EXPECT_EQ(static_cast<wxMessageDialog*>(dialog)->GetMessage(),
                      U("Element 'Pumpe' existiert nicht mehr."));
            return wxID_OK;
        });
        // The panel still knows the element, but the file does not. The change therefore has to
        // reload under the lock before it looks for its target.
        EXPECT_FALSE(m_panel->RenameElement(dir, file.get(), pumpe, "Pumpe 2"));
    }
    EXPECT_EQ(TempDir::Read(m_own.Path("Meine.lib")), before);
    // A change that gives up has to release the lock as well, or the library would stay closed to
    // other users and to the rename below.
    EXPECT_FALSE(file->IsLockedForExclusiveWriteAccess());
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, dir, "Meine")), (std::vector<std::string>{"Mischer"}));

    // A rename to a free name goes through and shows in the tree.
    d2aCameleon* mischer = file->FindElement(LibElementCharacteristics("Mischer", d2aDrawingId_physical()));
    // The element was looked up after the reload of the refused rename, not kept from before it.
    EXPECT_TRUE(m_panel->RenameElement(dir, file.get(), mischer, "Mischer neu"));
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, dir, "Meine")), (std::vector<std::string>{"Mischer neu"}));
    EXPECT_NE(TempDir::Read(m_own.Path("Meine.lib")).find("Mischer neu"), std::string::npos);

    // The library vanished: it leaves the folder and the trees.
    wxRemoveFile(m_own.Path("Meine.lib"));
    {
        ModalAnswers answers;
        // One message is expected here; its text is checked in the test of the refresh command,
        // not in this one.
        answers.Then(wxID_OK);
        EXPECT_FALSE(m_panel->DeleteElement(dir, file.get(), mischer));
    }
    // Three libraries' worth of state is not needed: the only library of the folder is gone, so
    // its list is empty.
    EXPECT_TRUE(dir->GetLibFiles().empty());
    EXPECT_FALSE(FileItem(tree, dir, "Meine").IsOk());
}

// Makes each write fail and checks the three kinds of change for being undone in memory, in the
// tree and on disk. Afterwards the same kinds of change run with real writes, so that a panel that
// refuses everything would not pass.
TEST_F(BibPanelTest, FailedSavesLeaveLibraryAndTreesAsTheyWere)
{
    WriteLibrary(
        m_own.Path(), "Meine",
        {{"A", d2aDrawingId_physical()}, {"B", d2aDrawingId_physical()}, {"C", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    LibraryFilePtr file = dir->FindLibFile("Meine");
    // Finds the library's item on each call, because a change and its undoing may both rebuild the
    // items.
    const auto labels = [&] { return ChildLabels(*tree, FileItem(tree, dir, "Meine")); };
    const std::vector<std::string> abc = {"A", "B", "C"};
    const std::string before = TempDir::Read(m_own.Path("Meine.lib"));

    // The interceptor belongs to the class, so it covers each LibraryFile and not just this one.
    // It has to be taken away again before the second half can save.
    LibraryFile::SetWriteInterceptor([](const LibraryFile&) { return false; });
    pelkotest::LogCapture log;
    {
        ModalAnswers answers;
        // One message for each of the three failing changes, in the order of the calls.
        answers.Then(wxID_OK).Then(wxID_OK).Then(wxID_OK);
        // Delete at its position.
        EXPECT_FALSE(m_panel->DeleteElement(dir, file.get(), file->GetElements()[1]));
        // The middle element is used on purpose of position: put back at the end in place of its
        // old index, it would give A, C, B.
        EXPECT_EQ(libtest::ElementNames(*file), abc);
        // Replace at its position.
        d2aSmrtPtr<d2aCameleon> replacement = libtest::MakeElement("B", d2aDrawingId_physical());
        d2aCameleon* b = file->GetElements()[1];
        EXPECT_FALSE(m_panel->ReplaceElement(dir, file.get(), b, replacement.Get()));
        // Compares pointers: the very object that was replaced has to be back, not an equal one.
        // The names alone would not show it, as the replacement is called B too.
        EXPECT_EQ(file->GetElements()[1], b);
        // Add.
        ASSERT_TRUE(file->LockForExclusiveWriteAccess());
        d2aSmrtPtr<d2aCameleon> added = libtest::MakeElement("D", d2aDrawingId_physical());
        EXPECT_FALSE(m_panel->AddElement(dir, file.get(), added.Get()));
        file->ReleaseExclusiveWriteAccess();
    }
    // From here on the writes are real again, in this test and in those that follow in the same
    // process.
    LibraryFile::SetWriteInterceptor(nullptr);
    EXPECT_EQ(libtest::ElementNames(*file), abc);
    EXPECT_EQ(labels(), abc);
    EXPECT_EQ(TempDir::Read(m_own.Path("Meine.lib")), before);

    // The same changes saved: replace keeps the place in the file.
    d2aSmrtPtr<d2aCameleon> replacement = libtest::MakeElement("B", d2aDrawingId_physical());
    EXPECT_TRUE(m_panel->ReplaceElement(dir, file.get(), file->GetElements()[1], replacement.Get()));
    // The library takes the given object itself and puts it at the old index, without copying it.
    EXPECT_EQ(file->GetElements()[1], replacement.Get());
    // Removes A from A, B, C and so leaves B, C, with the replaced B still in front.
    EXPECT_TRUE(m_panel->DeleteElement(dir, file.get(), file->GetElements()[0]));
    EXPECT_EQ(labels(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(BibPanelTest, NewLibraryDialogRefusesBadNamesAndKeepsTheDialogOpen)
{
    // An empty library is enough here, as only its name is needed for the clash below.
    WriteLibrary(m_own.Path(), "Meine", {});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    // The dialog is never shown modally. Its buttons get their events directly, so each handler
    // runs within the call and its result can be read at once.
    DialogNewLibrary dialog(m_frame, m_panel, m_panel->GetUserLibDir());
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());
    // The shared folder has a path too: both writable folders are offered.
    EXPECT_EQ(dialog.GetFolderChoice()->GetCount(), 2u);

    // The forbidden characters are reported in an order of their own and not as typed: \"wer?*\"
    // is answered with \"* ?\".
    const struct {
        const char* name;
        const char* message;
    } refused[] = {
        {"a:b", "Der Bibliotheksname enthält unzulässige Zeichen: :"},
        {"wer?*", "Der Bibliotheksname enthält unzulässige Zeichen: * ?"},
        {"Meine", "Eine Bibliothek mit diesem Namen existiert bereits."},
        {".versteckt", "Der Bibliotheksname ist ungültig."},
    };
    for (const auto& c : refused) {
        dialog.GetNameField()->SetValue(U(c.name));
        // OK depends only on the field being filled. Whether the name can be used is decided when
        // OK is pressed, which is why each of these names reaches a message.
        EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
        ModalAnswers answers;
        answers.Then([&c](wxDialog* shown) {
            EXPECT_EQ(static_cast<wxMessageDialog*>(shown)->GetMessage(), U(c.message));
            return wxID_OK;
        });
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(dialog.GetOkButton());
        dialog.GetOkButton()->ProcessWindowEvent(ok);
        EXPECT_EQ(answers.Shown(), 1u) << c.name;
        // No library object exists after a refusal, so a caller that asks for it cannot take the
        // attempt for a success.
        EXPECT_FALSE(dialog.GetLibFile());
    }
    dialog.GetNameField()->SetValue("");
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());

    dialog.GetNameField()->SetValue("Neu");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.GetOkButton()->ProcessWindowEvent(ok);
    // The checks below use the library, so a null pointer has to end the test here.
    ASSERT_TRUE(dialog.GetLibFile());
    EXPECT_TRUE(wxFileName::FileExists(m_own.Path("Neu.lib")));
    // The file is written under a lock, and the lock must not outlast the dialog.
    EXPECT_FALSE(dialog.GetLibFile()->IsLockedForExclusiveWriteAccess());
    // The dialog was given the panel, so the library is in the tree without a refresh.
    EXPECT_TRUE(FileItem(tree, m_panel->GetUserLibDir(), "Neu").IsOk());
}

// Runs the command from the panel to the end: the selection chooses the folder offered, the dialog
// makes the library, and the selection moves to it.
TEST_F(BibPanelTest, NewLibraryCommandOffersTheSelectedFolderAndSelectsTheNewLibrary)
{
    WriteLibrary(m_shared.Path(), "Gemeinsam", {{"A", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* shared = m_panel->GetSharedLibDir();
    // A library is selected and not its folder; the dialog still has to start with the folder it
    // lies in.
    tree->SelectItem(FileItem(tree, shared, "Gemeinsam"));
    {
        ModalAnswers answers;
        answers.Then([shared](wxDialog* shown) {
            auto* dialog = dynamic_cast<DialogNewLibrary*>(shown);
            EXPECT_NE(dialog, nullptr);
            // The cast can fail, and an ASSERT cannot be used in a function with a result, so the
            // answer cancels the dialog itself instead of going on with a null pointer.
            if (!dialog)
                return wxID_CANCEL;
            EXPECT_EQ(dialog->GetLibDir(), shared);
            EXPECT_TRUE(dialog->GetFolderChoice()->IsEnabled());
            dialog->GetNameField()->SetValue("Neu");
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            // The handler of OK makes the library here, inside the answer; the wxID_OK returned
            // afterwards is what ends the modal call for the command.
            dialog->GetOkButton()->ProcessWindowEvent(ok);
            return wxID_OK;
        });
        wxCommandEvent command(wxEVT_MENU, ID_BIB_NEW_LIB);
        m_panel->ProcessWindowEvent(command);
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_TRUE(wxFileName::FileExists(m_shared.Path("Neu.lib")));
    const wxTreeItemId created = FileItem(tree, shared, "Neu");
    ASSERT_TRUE(created.IsOk());
    // Compared as an item and not by its label, so a library of the same name in the other folder
    // would not do.
    EXPECT_EQ(tree->GetSelection(), created);
}

// The shared folder before its place on disk is chosen: the new-library
// command over it offers the user's own folder; a dialog held to it (the
// save-as dialog's "+") chooses nothing, and OK says why and stays open.
TEST_F(BibPanelTest, NewLibraryOverASharedFolderWithoutAPlace)
{
    // Has to precede MakePanel, so that the panel starts with a shared folder that has no path.
    ConfigPelko::Get()->m_sharedLibDir.clear();
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* shared = m_panel->GetSharedLibDir();
    ASSERT_TRUE(shared->GetPath().empty());
    tree->SelectItem(tree->FindLibDirItem(shared));
    {
        ModalAnswers answers;
        answers.Then([this](wxDialog* shown) {
            auto* dialog = dynamic_cast<DialogNewLibrary*>(shown);
            EXPECT_NE(dialog, nullptr);
            if (dialog) {
                // Of the two writable folders only the user's own has a path, so it is the only
                // choice, although the selection is on the shared one.
                EXPECT_EQ(dialog->GetFolderChoice()->GetCount(), 1u);
                EXPECT_EQ(dialog->GetLibDir(), m_panel->GetUserLibDir());
            }
            return wxID_CANCEL;
        });
        wxCommandEvent command(wxEVT_MENU, ID_BIB_NEW_LIB);
        m_panel->ProcessWindowEvent(command);
        EXPECT_EQ(answers.Shown(), 1u);
    }
    // false holds the dialog to the given folder. With no path there it cannot fall back to
    // another one, so it has no folder at all.
    DialogNewLibrary held(m_frame, m_panel, shared, false);
    EXPECT_EQ(held.GetLibDir(), nullptr);
    held.GetNameField()->SetValue("Neu");
    ModalAnswers answers;
    // Filled inside the answer and compared after it, so the test also fails when no message came
    // and the text stayed empty.
    std::string told;
    answers.Then([&told](wxDialog* shown) {
        told = static_cast<wxMessageDialog*>(shown)->GetMessage().utf8_string();
        return wxID_OK;
    });
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(held.GetOkButton());
    held.GetOkButton()->ProcessWindowEvent(ok);
    EXPECT_EQ(told, "Kein Verzeichnis für die neue Bibliothek gewählt.");
    EXPECT_FALSE(held.GetLibFile());
    // The dialog has not ended with OK, so a caller would not take the missing library for a made
    // one.
    EXPECT_NE(held.GetReturnCode(), wxID_OK);
}

// Renames are started from an event of the tree and carried out later, so they must not rely on
// pointers from the start. The folder, the library's name and the element's characteristics are
// enough to find the target again.
TEST_F(BibPanelTest, PostedRenameFindsItsItemAgainAfterARefresh)
{
    WriteLibrary(m_own.Path(), "Meine", {{"Pumpe", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    // Describes the element by name and kind of drawing. The description stays valid when the
    // library is loaded again, which a pointer to the element would not.
    auto identity = std::make_shared<LibElementCharacteristics>("Pumpe", d2aDrawingId_physical());
    // The library is rewritten and refreshed before the posted call runs:
    // the element object it was started on is gone.
    WriteLibrary(m_own.Path(), "Meine",
                 {{"Pumpe", d2aDrawingId_physical()}, {"Ventil", d2aDrawingId_physical()}});
    m_panel->RefreshLibDir(dir);
    // Called directly in place of the posted call, at the point where the refresh has already
    // happened.
    m_panel->RenameLater(dir, "Meine", identity, "Pumpe 1");
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, dir, "Meine")),
              (std::vector<std::string>{"Pumpe 1", "Ventil"}));

    // Without an element the library itself is meant: its file gets the new name, the old file is
    // gone, and the tree follows.
    m_panel->RenameLater(dir, "Meine", nullptr, "Umbenannt");
    EXPECT_TRUE(wxFileName::FileExists(m_own.Path("Umbenannt.lib")));
    EXPECT_FALSE(wxFileName::FileExists(m_own.Path("Meine.lib")));
    EXPECT_TRUE(FileItem(tree, dir, "Umbenannt").IsOk());
}

// First saves over an element of the same name, then makes a second library from within the dialog
// and saves into that. The two dialogs share the folder but start with different libraries
// selected.
TEST_F(BibPanelTest, SaveAsDialogAddsOrReplacesInPlaceAndMakesLibraries)
{
    WriteLibrary(m_own.Path(), "Meine", {{"A", d2aDrawingId_physical()}, {"Pumpe", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    LibraryFilePtr file = dir->FindLibFile("Meine");
    d2aCameleon* pumpe = file->GetElements()[1];

    // A copy of the element, saved under its own name in its own library:
    // the question, then the copy in the original's place.
    d2aSmrtPtr<d2aCameleon> copy = static_cast<d2aCameleon*>(pumpe->Clone(clone_deep));
    // The dialog starts with the name, folder and library passed here, so OK is available before
    // anything is typed.
    DialogLibElementSaveAs dialog(nullptr, copy.Get(), "Pumpe", dir, file.get());
    EXPECT_EQ(dialog.GetNameText()->GetStringSelection(), "Pumpe");
    EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
    // Only the writable folders with a path are offered.
    EXPECT_EQ(dialog.GetLibDirChoice()->GetCount(), 2u);
    {
        ModalAnswers answers;
        // The library holds an element of this name and kind already, so the save asks first; Yes
        // replaces it.
        answers.Then(wxID_YES);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog.GetOkButton()->ProcessWindowEvent(ok);
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    ASSERT_EQ(file->GetElements().size(), 2u);
    // Index 1 is where the replaced element was, and the object there is the copy itself, not
    // another clone of it.
    EXPECT_EQ(file->GetElements()[1], copy.Get());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Pumpe");

    // An empty name disables OK; "+" makes a library in the same folder and
    // selects it.
    dialog.GetNameText()->SetValue("");
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());
    {
        ModalAnswers answers;
        answers.Then([](wxDialog* shown) {
            auto* newLibrary = dynamic_cast<DialogNewLibrary*>(shown);
            EXPECT_NE(newLibrary, nullptr);
            if (!newLibrary)
                return wxID_CANCEL;
            // Opened by \"+\", the dialog is held to the folder already chosen for the element, so
            // the choice is shown but cannot be changed.
            EXPECT_FALSE(newLibrary->GetFolderChoice()->IsEnabled());
            newLibrary->GetNameField()->SetValue("Zweite");
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            newLibrary->GetOkButton()->ProcessWindowEvent(ok);
            // The modal result follows from whether a library was really made, as it does for a
            // user who gets past OK.
            return newLibrary->GetLibFile() ? wxID_OK : wxID_CANCEL;
        });
        wxCommandEvent plus(wxEVT_BUTTON, ID_SAVEAS_NEWLIB);
        dialog.FindWindow(ID_SAVEAS_NEWLIB)->ProcessWindowEvent(plus);
    }
    ASSERT_NE(dialog.GetSelectedLibFile(), nullptr);
    EXPECT_EQ(dialog.GetSelectedLibFile()->GetName(), "Zweite");
    dialog.GetNameText()->SetValue("Neu");
    // A name and a selected library are enough to enable OK again. This first dialog is not
    // confirmed a second time, however.
    EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    // (The original went with the replacement.)
    d2aSmrtPtr<d2aCameleon> other = static_cast<d2aCameleon*>(copy->Clone(clone_deep));
    // The new library is still empty, so the name Pumpe meets no clash there and no answer has to
    // be queued for a question.
    DialogLibElementSaveAs second(nullptr, other.Get(), "Pumpe", dir, dir->FindLibFile("Zweite").get());
    second.GetOkButton()->ProcessWindowEvent(ok);
    EXPECT_EQ(libtest::ElementNames(*dir->FindLibFile("Zweite")), (std::vector<std::string>{"Pumpe"}));
}

// The preview draws texts up to 100 pixels high at their own size; a
// drawer's default gives up at 10.
TEST_F(BibPanelTest, ThePreviewDrawsTextsAtTheirSizeUpTo100Pixels)
{
    MakePanel();
    d2aDrawer2D* drawer = m_panel->GetPreviewCanvas()->GetDrawingPart()->GetDrawer2D();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawer->GetFontHeightThreshold(), 100);
}

// Selecting an entry makes a new object of its kind and puts it alone into the preview. Both
// signal entries make the same class and differ in the signal type set on the new object, so the
// type is checked as well.
TEST_F(BibPanelTest, ChoosingAnEntryShowsAFreshElementInThePreview)
{
    MakePanel();
    d2aSmrtPtr<FlagsRegler> regler(new FlagsRegler(0x5FF7));
    auto* canvas = new d2aCanvas(m_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
    canvas->SetDrawing(regler->GetDrawing());
    d2aSmrtPtr<d2aStToolContr> tools = new d2aStToolContr(canvas->GetDrawingPart());
    d2aCanvasGlobals->SetActiveDrawingPart(canvas->GetDrawingPart());
    BibTreeCtrl* tree = Show(regler->GetDrawing());
    const wxTreeItemId einAus = ChildByLabel(*tree, tree->GetRootItem(), "Ein- und Ausgänge");
    const struct {
        const char* entry;
        int signalTyp;
    } cases[] = {{"Signal-Übergabe", SignalTyp::Nach}, {"Signal-Übernahme", SignalTyp::Von}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // No project is open: reported, and the entry is made all the same.
        pelkotest::ExpectAsserts asserts;
        // Calls the selection handler directly with the item, so the preview is up to date on
        // return and does not depend on events of the tree.
        m_panel->BibTreeSelected(ChildByLabel(*tree, einAus, c.entry));
        EXPECT_TRUE(asserts.Saw("current document not set"));
        // wxDynamicCast gives null for an object of another class as well as for an empty preview,
        // so the one check that follows covers both.
        auto* signal = wxDynamicCast(m_panel->GetPreviewCanvas()->m_previewObject.Get(), ZocoSignal);
        ASSERT_NE(signal, nullptr);
        EXPECT_EQ(signal->GetSignalTyp().Get(), c.signalTyp);
        EXPECT_GT(signal->GetPinCount(), 0);
        // The preview remembers the kind of drawing its object was made for; it has to be that of
        // the controller's drawing.
        EXPECT_EQ(m_panel->GetPreviewCanvas()->m_previewDrawingId.GetId(),
                  regler->GetDrawing()->GetDrawingId().GetId());
        // On the second pass this also shows that the first entry's object was removed and not
        // just covered.
        EXPECT_EQ(m_panel->GetPreviewDrawing()->GetRootObject()->GetChildObjectsCount(), 1u);
    }
    // A group clears the preview and makes nothing.
    {
        pelkotest::ExpectAsserts asserts;
        m_panel->BibTreeSelected(einAus);
    }
    EXPECT_FALSE(m_panel->GetPreviewCanvas()->m_previewObject);
    EXPECT_EQ(m_panel->GetPreviewDrawing()->GetRootObject()->GetChildObjectsCount(), 0u);
    // Switching to another drawing kind empties the preview too.
    {
        pelkotest::ExpectAsserts asserts;
        m_panel->BibTreeSelected(ChildByLabel(*tree, einAus, "Signal-Übergabe"));
    }
    ShowPhysical();
    EXPECT_FALSE(m_panel->GetPreviewCanvas()->m_previewObject);
    // The tool controller is a local and is destroyed when the test returns, before TearDown runs,
    // so the active part is cleared here already.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

// Needs no panel, since the function is static and works on the drawing alone. Three inputs cover
// the two conditions: one is selected and visible, one selected but hidden, one visible but not
// selected.
TEST(LibElementFromSelection, ControllerDrawingGivesATemplateHoldingACopyOfTheController)
{
    d2aSmrtPtr<RGL700> source(new RGL700(0, 0, "RGL700", true));
    d2aCanvasObject* root = source->GetDrawing()->GetRootObject();
    auto* chosen = new r700ZocoEingang(true);
    chosen->SetPosXY(500, 700);
    auto* hidden = new r700ZocoEingang(true);
    hidden->SetPosXY(100, 100);
    auto* unselected = new r700ZocoEingang(true);
    root->Append(chosen);
    root->Append(hidden);
    root->Append(unselected);
    chosen->SetSelected(true);
    // Hidden but selected as well, so only its visibility can be what keeps it out of the element.
    hidden->SetSelected(true);
    hidden->SetVisible(false);

    const d2aSmrtPtr<d2aCameleon> element =
        BibliothekenPanel::CreateLibElementFromSelection(source->GetDrawing());
    EXPECT_TRUE(element->IsTemplate());
    // The element counts as one for the hydraulic drawing although it was made from a controller's
    // program, because the program is wrapped in a copy of its controller.
    EXPECT_EQ(element->GetDrawingId().GetId(), d2aDrawingId_physical().GetId());
    d2aCanvasObject* diagramRoot = element->GetDiagram(false)->GetDrawing()->GetRootObject();
    ASSERT_EQ(diagramRoot->GetChildObjectsCount(), 1u);
    auto* copy = wxDynamicCast(diagramRoot->GetChildObjectList()->front().Get(), RGL700);
    ASSERT_NE(copy, nullptr);
    // The controller in the element has to be a copy: sharing the source would tie the library to
    // the open project.
    EXPECT_NE(copy, source.Get());
    EXPECT_FALSE(copy->GetTransfer());
    EXPECT_EQ(LibElementCharacteristics::DetermineReglerFamily(*element), ReglerFamily_Q9);
    // Only the selected, visible input, its box corner at the origin, owned
    // by no controller.
    d2aCanvasObject* program = copy->GetDrawing()->GetRootObject();
    std::vector<r700ZocoEingang*> inputs;
    for (const d2aCanvasObjectPtr& child : *program->GetChildObjectList())
        if (auto* input = wxDynamicCast(child.Get(), r700ZocoEingang))
            inputs.push_back(input);
    ASSERT_EQ(inputs.size(), 1u);
    // The input stood at 500, 700. What is moved to the origin is the corner of its bounding box,
    // not its position, so the box is measured, with a tolerance for the floating point shift.
    EXPECT_NEAR(inputs[0]->GetBbox().GetMinX(), 0.0, 1e-6);
    EXPECT_NEAR(inputs[0]->GetBbox().GetMinY(), 0.0, 1e-6);
    EXPECT_EQ(inputs[0]->GetRegler(), nullptr);

    // Nothing selected: an empty diagram.
    chosen->SetSelected(false);
    // The hidden input was selected too; with both flags taken back, nothing in the drawing is
    // selected any more.
    hidden->SetSelected(false);
    const d2aSmrtPtr<d2aCameleon> empty =
        BibliothekenPanel::CreateLibElementFromSelection(source->GetDrawing());
    // The diagram exists but is empty: not even the copy of the controller is put into it when
    // there is nothing for it to hold.
    EXPECT_EQ(empty->GetDiagram(false)->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 0u);
}

// Placed elements still point at the template they were cloned from; the
// element made of them must not, or every copy of it (the preview's among
// them) warns of references it cannot resolve.
TEST(LibElementFromSelection, KeepsNoLinkToTheDrawingItCameFrom)
{
    d2aSmrtPtr<RGL700> source(new RGL700(0, 0, "RGL700", true));
    d2aSmrtPtr<r700ZocoEingang> placedFrom(new r700ZocoEingang(true));
    // The clone stands for an input placed from the library: it keeps a reference to the object it
    // was cloned from.
    auto* placed = static_cast<r700ZocoEingang*>(placedFrom->Clone(0xF7));
    source->GetDrawing()->GetRootObject()->Append(placed);
    placed->SetSelected(true);
    // Guards the setup: if the placed input had no such reference, the check on its copy below
    // would pass without having tested anything.
    ASSERT_TRUE(placed->GetOriginal());

    const d2aSmrtPtr<d2aCameleon> element =
        BibliothekenPanel::CreateLibElementFromSelection(source->GetDrawing());
    d2aCanvasObject* diagramRoot = element->GetDiagram(false)->GetDrawing()->GetRootObject();
    ASSERT_EQ(diagramRoot->GetChildObjectsCount(), 1u);
    auto* copy = wxDynamicCast(diagramRoot->GetChildObjectList()->front().Get(), RGL700);
    ASSERT_TRUE(copy);
    for (const d2aCanvasObjectPtr& child : *copy->GetDrawing()->GetRootObject()->GetChildObjectList())
        EXPECT_FALSE(child->GetOriginal()) << "a copy still points into the source drawing";
    // Opened only now, so that it counts the warnings of the deep clone below and none from making
    // the element.
    pelkotest::LogCapture log;
    const d2aSmrtPtr<d2aObject> shown(element->Clone(clone_deep));
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 0u) << (log.Entries().empty() ? "" : log.Entries().front().text);
}

// Imports the same two files with each of the three answers in turn. The libraries called Heizung
// differ in their element, Alt in the folder and Neu outside, so the names tell which one
// survived.
TEST_F(BibPanelTest, ImportAsksBeforeReplacingAndRefusesTheFolderItself)
{
    TempDir outside;
    WriteLibrary(m_own.Path(), "Heizung", {{"Alt", d2aDrawingId_physical()}});
    WriteLibrary(outside.Path(), "Heizung", {{"Neu", d2aDrawingId_physical()}});
    WriteLibrary(outside.Path(), "Solar", {{"Kollektor", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    const std::string own = TempDir::Read(m_own.Path("Heizung.lib"));

    // The folder's own file is not imported over itself.
    {
        pelkotest::LogCapture log;
        // No answer is queued, as this import has to end with a log entry and without a question.
        m_panel->ImportLibraries(dir, wxArrayString(1, wxString(m_own.Path("Heizung.lib"))));
        EXPECT_TRUE(log.Contains("Heizung"));
    }
    EXPECT_EQ(TempDir::Read(m_own.Path("Heizung.lib")), own);

    // Cancel ends the whole import: Solar after it is not imported either.
    wxArrayString paths;
    // The clashing file comes first, so that Solar is still waiting when the question is
    // cancelled.
    paths.push_back(outside.Path("Heizung.lib"));
    paths.push_back(outside.Path("Solar.lib"));
    {
        ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        m_panel->ImportLibraries(dir, paths);
    }
    EXPECT_EQ(TempDir::Read(m_own.Path("Heizung.lib")), own);
    EXPECT_FALSE(wxFileName::FileExists(m_own.Path("Solar.lib")));

    // No: another name is asked for; then Solar comes as it is.
    {
        ModalAnswers answers;
        // No does not skip the file but leads to the prompt for another name, so two dialogs come
        // for Heizung and none for Solar, which has no clash.
        answers.Then(wxID_NO).Then([](wxDialog* prompt) {
            static_cast<wxTextEntryDialog*>(prompt)->SetValue("Heizung 2");
            return wxID_OK;
        });
        m_panel->ImportLibraries(dir, paths);
    }
    EXPECT_EQ(TempDir::Read(m_own.Path("Heizung.lib")), own);
    // The imported content is under the new name, and the folder's own library was not touched.
    EXPECT_EQ(libtest::ElementNames(*dir->FindLibFile("Heizung 2")), (std::vector<std::string>{"Neu"}));
    EXPECT_EQ(libtest::ElementNames(*dir->FindLibFile("Solar")), (std::vector<std::string>{"Kollektor"}));
    EXPECT_TRUE(FileItem(tree, dir, "Solar").IsOk());

    // Yes: the library is replaced by the imported one, in the trees too.
    {
        ModalAnswers answers;
        answers.Then(wxID_YES);
        m_panel->ImportLibraries(dir, wxArrayString(1, wxString(outside.Path("Heizung.lib"))));
    }
    // The files are compared whole: the import leaves the imported library's bytes as they were.
    EXPECT_EQ(TempDir::Read(m_own.Path("Heizung.lib")), TempDir::Read(outside.Path("Heizung.lib")));
    EXPECT_EQ(libtest::ElementNames(*dir->FindLibFile("Heizung")), (std::vector<std::string>{"Neu"}));
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, dir, "Heizung")), (std::vector<std::string>{"Neu"}));
    // Replacing the library needs its lock, which must be free again once the import is done.
    EXPECT_FALSE(dir->FindLibFile("Heizung")->IsLockedForExclusiveWriteAccess());
}

// A file that is no library, imported: the refusal names it.
TEST_F(BibPanelTest, ImportOfAFileThatIsNoLibraryNamesIt)
{
    TempDir outside;
    TempDir::Put(outside.Path("Notiz.lib"), "Einkaufsliste\n");
    MakePanel();
    ShowPhysical();
    pelkotest::LogCapture log;
    m_panel->ImportLibraries(m_panel->GetUserLibDir(), wxArrayString(1, wxString(outside.Path("Notiz.lib"))));
    EXPECT_TRUE(log.Contains("Die Datei Notiz.lib ist keine Projekt- oder Bibliotheksdatei von Pelko2."))
        << (log.Entries().empty() ? std::string("nothing logged") : log.Entries().front().text);
    // Two spaces in a row would mean that the message was put together with an empty file name.
    EXPECT_FALSE(log.Contains("Die Datei  ist"));
    // Nothing of it is left in the folder.
    EXPECT_FALSE(wxFileName::FileExists(m_own.Path("Notiz.lib")));
    EXPECT_FALSE(m_panel->GetUserLibDir()->FindLibFile("Notiz"));
}

// A file that is no library, or a project, imported under the name of a
// library of the folder: refused before anything is asked or replaced; the
// library stays, on disk, listed and in the trees.
TEST_F(BibPanelTest, ImportOfAFileThatIsNoLibraryKeepsTheLibraryOfItsName)
{
    // Tries two contents under the name of an existing library: plain text, and a project, which
    // is a file of the program but not a library.
    TempDir outside;
    WriteLibrary(m_own.Path(), "Heizung", {{"Alt", d2aDrawingId_physical()}});
    const std::string own = TempDir::Read(m_own.Path("Heizung.lib"));
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    const std::pair<const char*, std::string> imports[] = {
        {"no library", "Einkaufsliste\n"},
        {"a project", TempDir::Read(pelkotest::DataDir() + "/anlage.pdw")},
    };
    for (const auto& [what, content] : imports) {
        SCOPED_TRACE(what);
        TempDir::Put(outside.Path("Heizung.lib"), content);
        ModalAnswers answers;
        // Yes is queued although no question should come. If one did, it would be answered in
        // favour of replacing, and the checks below would show the damage.
        answers.Then(wxID_YES);
        pelkotest::LogCapture log;
        m_panel->ImportLibraries(dir, wxArrayString(1, wxString(outside.Path("Heizung.lib"))));
        EXPECT_FALSE(log.Entries().empty()) << "the refusal was not told";
        EXPECT_EQ(answers.Shown(), 0u) << "a question came for a file that cannot be imported";
        // Compares inside EXPECT_TRUE, so a failure prints the short message and not two whole
        // files.
        EXPECT_TRUE(TempDir::Read(m_own.Path("Heizung.lib")) == own) << "the library was replaced";
        // The next line dereferences the library, so it has to be listed for the test to go on.
        ASSERT_TRUE(dir->FindLibFile("Heizung"));
        EXPECT_EQ(libtest::ElementNames(*dir->FindLibFile("Heizung")), (std::vector<std::string>{"Alt"}));
        EXPECT_EQ(ChildLabels(*tree, FileItem(tree, dir, "Heizung")), (std::vector<std::string>{"Alt"}));
    }
}

// One locked name must not stop the files after it. Unlike a cancelled question, which ends the
// import, the refusal goes to the log and the next path is taken.
TEST_F(BibPanelTest, ImportPastANameAnotherUserHoldsLogsTheHolderAndGoesOn)
{
    TempDir outside;
    WriteLibrary(outside.Path(), "Heizung", {{"Neu", d2aDrawingId_physical()}});
    WriteLibrary(outside.Path(), "Solar", {{"Kollektor", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* shared = m_panel->GetSharedLibDir();
    FileLock other;
    // The lock is on the name of a file that does not exist in the folder yet: another user may be
    // about to create it, so the import has to respect the lock all the same.
    ASSERT_TRUE(other.Lock(wxFileName(m_shared.Path(), "Heizung", "lib"), "kollege"));
    wxArrayString paths;
    paths.push_back(outside.Path("Heizung.lib"));
    paths.push_back(outside.Path("Solar.lib"));
    {
        pelkotest::LogCapture log;
        m_panel->ImportLibraries(shared, paths);
        EXPECT_TRUE(log.Contains("Bibliothek 'Heizung' ist zum Bearbeiten durch 'kollege' gesperrt."));
    }
    // Given back before the folder is examined, so the missing file shows what the import did and
    // not what the lock still prevents.
    other.Unlock();
    EXPECT_FALSE(wxFileName::FileExists(m_shared.Path("Heizung.lib")));
    EXPECT_EQ(libtest::FileNames(*shared), (std::vector<std::string>{"Solar"}));
    EXPECT_TRUE(FileItem(tree, shared, "Solar").IsOk());
}

// The first part checks the choice of libraries by way of the menu command. The others call the
// export directly with a fixed list, so the order of the questions is known: A, then B, then C.
TEST_F(BibPanelTest, ExportOfAFolderAsksForAChoiceAndForEachTargetThatExists)
{
    for (const char* name : {"C", "A", "B"})
        WriteLibrary(m_own.Path(), name, {{name, d2aDrawingId_physical()}});
    TempDir out;
    wxFileName::Mkdir(out.Path(), 0777, wxPATH_MKDIR_FULL);
    // The short text marks the files that were there before; a target that still reads \"alt\" was
    // not overwritten.
    TempDir::Put(out.Path("A.lib"), "alt");
    TempDir::Put(out.Path("B.lib"), "alt");
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    tree->SelectItem(tree->FindLibDirItem(m_panel->GetUserLibDir()));

    auto choose = [](std::vector<int> picked) {
        return [picked](wxDialog* shown) {
            auto* dialog = dynamic_cast<wxMultiChoiceDialog*>(shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(wxID_CANCEL);
            wxArrayInt selections;
            for (int i : picked)
                selections.push_back(i);
            dialog->SetSelections(selections);
            // What the OK button does before the dialog ends.
            dialog->TransferDataFromWindow();
            return int(wxID_OK);
        };
    };
    auto replace = [](const std::string& target, int answer) {
        return [target, answer](wxDialog* shown) {
            auto* message = static_cast<wxMessageDialog*>(shown);
            EXPECT_EQ(
                message->GetMessage(),
                U(("'" + target + "' ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?").c_str()));
            // A question of the library commands: Yes, No, Cancel and the
            // exclamation icon, centred.
            const long style = message->GetMessageDialogStyle();
            EXPECT_TRUE(style & wxICON_EXCLAMATION);
            EXPECT_FALSE(style & wxICON_QUESTION);
            EXPECT_TRUE(style & wxCANCEL);
            EXPECT_TRUE(style & wxCENTRE);
            return answer;
        };
    };
    {
        // Nothing chosen: said so, and the choice again.
        ModalAnswers answers;
        // Three dialogs in all: the choice with nothing ticked, the message, and the choice again,
        // which is cancelled to end the command.
        answers.Then(choose({})).Then(ExpectMessage("Keine Bibliothek ausgewählt.")).Then(wxID_CANCEL);
        wxCommandEvent command(wxEVT_MENU, ID_BIB_EXPORT);
        m_panel->ProcessWindowEvent(command);
        EXPECT_EQ(answers.Shown(), 3u);
    }
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    const std::vector<LibraryFile*> all = {dir->FindLibFile("A").get(), dir->FindLibFile("B").get(),
                                           dir->FindLibFile("C").get()};
    {
        ModalAnswers answers;
        // No skips only this one library. C has no file in the target folder, so it is copied
        // without a question and two answers suffice.
        answers.Then(replace(out.Path("A.lib"), wxID_NO)).Then(replace(out.Path("B.lib"), wxID_YES));
        m_panel->ExportLibraries(all, wxString::FromUTF8(out.Path()));
        EXPECT_EQ(answers.Shown(), 2u);
    }
    EXPECT_EQ(TempDir::Read(out.Path("A.lib")), "alt");
    EXPECT_EQ(TempDir::Read(out.Path("B.lib")), TempDir::Read(m_own.Path("B.lib")));
    EXPECT_EQ(TempDir::Read(out.Path("C.lib")), TempDir::Read(m_own.Path("C.lib")));

    // Cancel stops the export: the libraries after it are not copied.
    TempDir::Put(out.Path("C.lib"), "alt");
    {
        ModalAnswers answers;
        // Cancelled at the first library, so no question may follow for B or C, and the count
        // below is 1.
        answers.Then(replace(out.Path("A.lib"), wxID_CANCEL));
        m_panel->ExportLibraries(all, wxString::FromUTF8(out.Path()));
        EXPECT_EQ(answers.Shown(), 1u);
    }
    // C was set back to the marker text before this run; a copy made in spite of the cancel would
    // have replaced it.
    EXPECT_EQ(TempDir::Read(out.Path("C.lib")), "alt");
}

// A library that cannot be read must not keep the others from loading, and closing the panel must
// not write over it, as its content may still be rescued by hand.
TEST_F(BibPanelTest, DamagedLibraryBesideGoodOnesIsLeftOutAndUntouched)
{
    WriteLibrary(m_own.Path(), "A", {{"E", d2aDrawingId_physical()}});
    WriteLibrary(m_own.Path(), "C", {{"E", d2aDrawingId_physical()}});
    // Half of a real library: it begins as a good file does, so the damage shows only while it is
    // read.
    std::string damaged = TempDir::Read(m_own.Path("A.lib"));
    damaged.resize(damaged.size() / 2);
    TempDir::Put(m_own.Path("B.lib"), damaged);
    // Opened before the panel is made, because the folder is loaded, and the bad file reported,
    // during that call.
    pelkotest::LogCapture log;
    MakePanel();
    EXPECT_TRUE(log.Contains(m_own.Path("B.lib")));
    EXPECT_EQ(libtest::FileNames(*m_panel->GetUserLibDir()), (std::vector<std::string>{"A", "C"}));
    m_frame->Destroy();
    // Set to null so that TearDown does not destroy the frame again. The panel has to be gone
    // before the file is compared, which covers writes made on closing too.
    m_frame = nullptr;
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(TempDir::Read(m_own.Path("B.lib")), damaged);
}

TEST_F(BibPanelTest, RefreshOfOneLibraryTakesInWhatChangedOnDisk)
{
    WriteLibrary(m_own.Path(), "Meine", {{"A", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowPhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    LibraryFile* file = dir->FindLibFile("Meine").get();
    // False means that the file on disk is the one already loaded and nothing had to be taken in.
    EXPECT_FALSE(m_panel->RefreshLibFile(dir, file));
    WriteLibrary(m_own.Path(), "Meine", {{"A", d2aDrawingId_physical()}, {"B", d2aDrawingId_physical()}});
    EXPECT_TRUE(m_panel->RefreshLibFile(dir, file));
    EXPECT_EQ(ChildLabels(*tree, FileItem(tree, dir, "Meine")), (std::vector<std::string>{"A", "B"}));

    wxRemoveFile(m_own.Path("Meine.lib"));
    ModalAnswers answers;
    answers.Then([](wxDialog* dialog) {
        EXPECT_EQ(static_cast<wxMessageDialog*>(dialog)->GetMessage(),
                  U("Bibliothek 'Meine' existiert nicht mehr."));
        return wxID_OK;
    });
    // A library that vanished counts as a change as well, so the result is true here too.
    EXPECT_TRUE(m_panel->RefreshLibFile(dir, file));
    EXPECT_TRUE(dir->GetLibFiles().empty());
    EXPECT_FALSE(tree->FindLibFileItem(tree->FindLibDirItem(dir), file).IsOk());
}

// The answers are queued in the order the dialogs will appear, and the command then runs through
// all of them in a single call. The editor's part is checked from inside its run, the result from
// the file afterwards.
TEST_F(BibPanelTest, NewSymbolIsDrawnInTheSymbolEditorAndAddedWhenStored)
{
    WriteLibrary(m_own.Path(), "Meine",
                 {{"Pumpe", d2aDrawingId_physical()}, {"Ventil", d2aDrawingId_normal()}});
    MakePanel();
    BibTreeCtrl* tree = ShowActivePhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    LibraryFilePtr file = dir->FindLibFile("Meine");
    // Selects the library anew for each run, since a successful one leaves the new element
    // selected.
    const auto newElement = [&] {
        // Choosing an element finds no current project to own it.
        pelkotest::ExpectAsserts asserts;
        tree->SelectItem(FileItem(tree, dir, "Meine"));
        wxCommandEvent command(wxEVT_MENU, ID_BIB_NEW_ELEMENT);
        m_panel->ProcessWindowEvent(command);
    };

    // An empty name and a clash ask again, the clash keeping the name; an
    // element of that name for another drawing kind is no clash.
    {
        ModalAnswers answers;
        answers.Then(TypeName(""))
            .Then(TypeName("Pumpe"))
            .Then(ExpectMessage("Ein Element mit diesem Namen existiert bereits."))
            .Then([](wxDialog* prompt) {
                EXPECT_EQ(static_cast<wxTextEntryDialog*>(prompt)->GetValue(), "Pumpe");
                static_cast<wxTextEntryDialog*>(prompt)->SetValue("Ventil");
                return wxID_OK;
            })
            .Then(EditorRun(
                [&](ZoDrawingEditorModal& editor) {
                    EXPECT_EQ(editor.GetTitle(), "Symboleditor - Ventil");
                    EXPECT_EQ(editor.GetLibraryFile(), file.get());
                    // The lock is held for as long as the editor is open, so no other user can
                    // change the library between drawing and saving.
                    EXPECT_TRUE(file->IsLockedForExclusiveWriteAccess());
                    EXPECT_EQ(editor.GetDrawing()->GetDrawingId().GetId(), d2aDrawingId_physical().GetId());
                    AddCircle(editor);
                },
                ID_EDITOR_STORE_EXIT));
        newElement();
        // All queued answers were used, so each of the expected dialogs really came.
        EXPECT_EQ(answers.Remaining(), 0u);
    }
    EXPECT_FALSE(file->IsLockedForExclusiveWriteAccess());
    // The editor makes its own drawing part active while it runs and has to give the former one
    // back.
    EXPECT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), m_tools->GetDrawingPart());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Ventil");
    {
        // Loaded into a separate object, so the checks see what was written to disk and not what
        // the panel holds in memory.
        LibraryFile reread(file->GetFileName(), true);
        ASSERT_TRUE(reread.Load());
        // Two elements are now called Ventil; the kind of drawing in the characteristics picks the
        // new one.
        d2aCameleon* added = reread.FindElement(LibElementCharacteristics("Ventil", d2aDrawingId_physical()));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(Shapes(added->GetSymbol(false)->GetDrawing()), 1u);
        EXPECT_EQ(reread.GetElements().size(), 3u);
    }

    // A failed save opens the editor again on the user's drawing; giving up
    // there adds nothing. Giving up in the first place adds nothing either.
    const std::string before = TempDir::Read(m_own.Path("Meine.lib"));
    LibraryFile::SetWriteInterceptor([](const LibraryFile&) { return false; });
    {
        // The failed write is reported once, through the error log.
        pelkotest::LogCapture log;
        ModalAnswers answers;
        // The first three answers belong to the first command: name, store, and the editor opened
        // again after the failed write, still with its one circle. The last two belong to the
        // second command, which is discarded at once.
        answers.Then(TypeName("Kessel"))
            .Then(EditorRun(AddCircle, ID_EDITOR_STORE_EXIT))
            .Then(EditorRun([](ZoDrawingEditorModal& editor) { EXPECT_EQ(Shapes(editor.GetDrawing()), 1u); },
                            ID_EDITOR_DISCARD_EXIT))
            .Then(TypeName("Kessel"))
            .Then(EditorRun(AddCircle, ID_EDITOR_DISCARD_EXIT));
        newElement();
        newElement();
        EXPECT_EQ(answers.Remaining(), 0u);
        EXPECT_TRUE(log.Contains("konnte nicht gespeichert werden"));
    }
    LibraryFile::SetWriteInterceptor(nullptr);
    // The first Ventil was in the file from the start, the second was stored above; no Kessel is
    // left from the failed or the discarded run.
    EXPECT_EQ(libtest::ElementNames(*file), (std::vector<std::string>{"Pumpe", "Ventil", "Ventil"}));
    EXPECT_EQ(TempDir::Read(m_own.Path("Meine.lib")), before);
    EXPECT_FALSE(file->IsLockedForExclusiveWriteAccess());
}

// Edits the same element three times: discarded, stored, and stored with a failing write. The
// number of circles goes 0, 1 and stays at 1, while the editor shows 2 in the last run.
TEST_F(BibPanelTest, EditedSymbolIsSavedFromAWorkingCopyAndPutBackWhenTheSaveFails)
{
    WriteLibrary(m_own.Path(), "Meine", {{"Pumpe", d2aDrawingId_physical()}});
    MakePanel();
    BibTreeCtrl* tree = ShowActivePhysical();
    LibrariesDirectory* dir = m_panel->GetUserLibDir();
    LibraryFilePtr file = dir->FindLibFile("Meine");
    d2aCameleon* pumpe = file->GetElements()[0];
    // The symbol's own drawing, taken before any edit, to compare with the one the editor works
    // on.
    d2aDrawing* symbol = pumpe->GetSymbol(false)->GetDrawing();
    const auto edit = [&] {
        // Choosing an element finds no current project to own it.
        pelkotest::ExpectAsserts asserts;
        tree->SelectItem(ChildByLabel(*tree, FileItem(tree, dir, "Meine"), "Pumpe"));
        wxCommandEvent command(wxEVT_MENU, ID_BIB_EDIT_ELEMENT);
        m_panel->ProcessWindowEvent(command);
    };

    // Discarded: nothing changes. Stored: the symbol takes the copy's
    // content and the library is written.
    {
        ModalAnswers answers;
        answers.Then(EditorRun(AddCircle, ID_EDITOR_DISCARD_EXIT))
            .Then(EditorRun(
                [&](ZoDrawingEditorModal& editor) {
                    EXPECT_EQ(editor.GetTitle(), "Symboleditor - Pumpe");
                    // The editor has a drawing of its own, so a discarded run has nothing to undo
                    // in the library.
                    EXPECT_NE(editor.GetDrawing(), symbol);
                    AddCircle(editor);
                },
                ID_EDITOR_STORE_EXIT));
        edit();
        // Checked between the two runs, when the discarded circle would still be the only one.
        EXPECT_EQ(Shapes(symbol), 0u);
        edit();
        EXPECT_EQ(answers.Remaining(), 0u);
    }
    // Asked for through the element again, so the check does not rely on the pointer from before
    // the symbol was stored.
    EXPECT_EQ(Shapes(pumpe->GetSymbol(false)->GetDrawing()), 1u);
    EXPECT_FALSE(file->IsLockedForExclusiveWriteAccess());
    {
        LibraryFile reread(file->GetFileName(), true);
        ASSERT_TRUE(reread.Load());
        EXPECT_EQ(Shapes(reread.GetElements()[0]->GetSymbol(false)->GetDrawing()), 1u);
    }

    // A failed save gives the symbol its content back and the editor the
    // user's drawing again.
    const std::string before = TempDir::Read(m_own.Path("Meine.lib"));
    LibraryFile::SetWriteInterceptor([](const LibraryFile&) { return false; });
    {
        pelkotest::LogCapture log;
        ModalAnswers answers;
        // One circle was saved earlier and one is added in this run, so the editor opened after
        // the failure has to show two.
        answers.Then(EditorRun(AddCircle, ID_EDITOR_STORE_EXIT))
            .Then(EditorRun([](ZoDrawingEditorModal& editor) { EXPECT_EQ(Shapes(editor.GetDrawing()), 2u); },
                            ID_EDITOR_DISCARD_EXIT));
        edit();
        EXPECT_EQ(answers.Remaining(), 0u);
        EXPECT_TRUE(log.Contains("konnte nicht gespeichert werden"));
    }
    LibraryFile::SetWriteInterceptor(nullptr);
    // Back to the one saved circle: the content the symbol had taken from the copy was undone.
    EXPECT_EQ(Shapes(pumpe->GetSymbol(false)->GetDrawing()), 1u);
    EXPECT_EQ(TempDir::Read(m_own.Path("Meine.lib")), before);
    EXPECT_FALSE(file->IsLockedForExclusiveWriteAccess());
}

// Checks the full catalogues of two generations of controllers against fixed numbers, so a block
// that drops out of a registry is noticed here, where a count taken from the registry itself would
// shrink along with it.
TEST_F(BibPanelTest, CataloguesListEveryBlockAndDevice)
{
    r500RegistriereFunktionen();
    MakePanel();
    d2aSmrtPtr<d2aDrawing> older = new d2aDrawing;
    // The kind of drawing alone brings up the catalogue; no controller has to exist for it. Only
    // the preview further down needs a real one.
    older->SetDrawingId(d2aDrawingId_Rgl500());
    BibTreeCtrl* tree = Show(older.Get());
    wxTreeItemId root = tree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(tree->GetItemText(root), "RGL500");
    EXPECT_EQ(tree->GetChildrenCount(ChildByLabel(*tree, root, "Ein- und Ausgänge"), false), 10u);
    const wxTreeItemId funktionen = ChildByLabel(*tree, root, "Funktionen");
    const std::vector<std::string> blocks = ChildLabels(*tree, funktionen);
    EXPECT_EQ(blocks.size(), 24u);
    for (const char* block : {"Kesselkaskade", "Meldung", "Schaltuhr", "Startfunktion", "Synchronisation"})
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), block), 1) << block;
    // The message, kept outside the block factory, is made all the same when
    // chosen for an RGL500's drawing.
    {
        // Made only for this block; the controller and its tools go at the closing brace.
        d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "RGL500", true);
        auto* canvas = new d2aCanvas(m_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        canvas->SetDrawing(rgl->GetDrawing());
        d2aSmrtPtr<d2aStToolContr> tools = new d2aStToolContr(canvas->GetDrawingPart());
        d2aCanvasGlobals->SetActiveDrawingPart(canvas->GetDrawingPart());
        BibTreeCtrl* shown = Show(rgl->GetDrawing());
        {
            pelkotest::ExpectAsserts asserts;
            m_panel->BibTreeSelected(
                ChildByLabel(*shown, ChildByLabel(*shown, shown->GetRootItem(), "Funktionen"), "Meldung"));
        }
        auto* meldung = wxDynamicCast(m_panel->GetPreviewCanvas()->m_previewObject.Get(), r500FunkMeldung);
        ASSERT_NE(meldung, nullptr);
        EXPECT_GT(meldung->GetPinCount(), 0);
        // Has to happen inside the block, before the tool controller and the RGL500 with its
        // drawing are released.
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    }

    // The current controller's catalogue: every block, and the devices its
    // links reach.
    d2aSmrtPtr<RGL700> current(new RGL700(0, 0, "RGL700", true));
    tree = Show(current->GetDrawing());
    root = tree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    // The full range of type numbers, 1 to 45, is registered, so each of them has its entry here.
    EXPECT_EQ(tree->GetChildrenCount(ChildByLabel(*tree, root, "Funktionen"), false), 45u);
    // Without the radio link: no socket, which only the radio reaches.
    EXPECT_EQ(
        ChildLabels(*tree, ChildByLabel(*tree, root, "VEXA-Geräte")),
        (std::vector<std::string>{"BRENVIK3", "Erweiterung KX310", "Erweiterung ZBN8", "Feuchtesensor HMS",
                                  "Heizstab HZR", "Pumpengruppe PGK", "Raumsensor RMF-K9", "Sensor VLS",
                                  "Stromsensor AMPX", "Thermostat TMK"}));
}

// Typing searches the labels, and the keys that open and close a folder
// keep doing so: a plus, a minus or a star typed before any letter is the
// tree's own, inside a typed text it is part of the label searched for.
TEST(BibTreeKeys, PlusMinusAndStarOpenAndCloseTheFolderBeforeAnyLetter)
{
    // The tree stands in a bare frame without the panel, because the keys are handled by the
    // control itself.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Baum");
    auto* tree = new BibTreeCtrl(frame, d2aDrawingId_normal());
    const wxTreeItemId root = tree->AddRoot("Bibliotheken");
    const wxTreeItemId folder = tree->AppendItem(root, "Ordner");
    const wxTreeItemId inner = tree->AppendItem(folder, "Unterordner");
    tree->AppendItem(inner, "CAN-Eingang");
    tree->Expand(root);
    frame->Show();
    tree->SelectItem(folder);
    // Sends the character to the tree's handler directly, so neither the keyboard focus nor the
    // display server is involved. Both fields are set because a handler may read the character
    // from either of them.
    const auto typed = [tree](wxChar c) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_uniChar = c;
        key.m_keyCode = c;
        key.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(key);
    };
    // The plus has to find the folder closed, or the next check would pass without it having done
    // anything.
    ASSERT_FALSE(tree->IsExpanded(folder));
    typed('+');
    EXPECT_TRUE(tree->IsExpanded(folder)) << "+ opens the folder";
    typed('-');
    EXPECT_FALSE(tree->IsExpanded(folder)) << "- closes the folder";
    typed('*');
    // The star is typed after the folder was closed again, so both levels have to be opened by it.
    EXPECT_TRUE(tree->IsExpanded(folder) && tree->IsExpanded(inner)) << "* opens the folder and all below";
    // None of the three characters was taken as the start of a search, which could have moved the
    // selection.
    EXPECT_EQ(tree->GetSelection(), folder);
    // The minus within the text is matched as part of the label, and the case of the letters does
    // not count: \"can-e\" finds the entry three levels below the root.
    EXPECT_EQ(tree->GetItemText(tree->FindTyped("can-e")), "CAN-Eingang");
    frame->Destroy();
    // Deletes the frame that Destroy has only scheduled, so that it does not last into the next
    // test.
    wxTheApp->ProcessPendingEvents();
}
