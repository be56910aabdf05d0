// The symbol editor as a new user meets it: opened from the library panel of
// the Hydraulik page for a new element of an own library, shapes drawn with
// its tools, chosen with the selection mode, moved, deleted and taken back,
// copied and pasted; and a paste there and at every other place that reads
// the clipboard while the program that owns it hangs.
#include "GestureJourney.h"
#include "LayoutCheck.h"
#include "ModalDrive.h"
#include "ShownTexts.h"
#include "UserKeys.h"

#include "ForeignClipboard.h"

#include "common/ZoToolkitFunction.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/BibTreeCtrl.h"
#include "libraries/LibraryFile.h"
#include "model/ZoPin.h"
#include "project/AuiNotebookRegelungen.h"
#include "project/ZoPageSetup.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/docview/d2aDocCommands.h>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>

using programtest::ProgramDriver;

namespace
{

class SymbolEditor : public programtest::GestureJourney
{
protected:
    using Body = std::function<void(ZoDrawingEditorModal&)>;

    // A new project, its Hydraulik page shown by a click on the page's tab.
    bool ShowHydraulik() { return NewProject() && ShowHydraulikTab(); }
    // The Hydraulik page of the project in front, by a click on its tab.
    bool ShowHydraulikTab()
    {
        for (wxWindow* views : DescendantsOf(&m_drive.Frame()))
            if (auto* pages = dynamic_cast<ZoDocumentViews*>(views); pages && pages->IsShownOnScreen())
                for (wxWindow* child : pages->GetChildren())
                    if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child))
                        for (size_t i = 0; i < tabs->GetPageCount(); ++i)
                            if (const wxAuiNotebookPage& page = tabs->GetPage(i);
                                page.caption == wxGetTranslation("Hydraulik")) {
                                m_drive.MoveToScreen(
                                    tabs->ClientToScreen(page.rect.GetPosition() + page.rect.GetSize() / 2));
                                m_drive.Simulator().MouseClick();
                                ProgramDriver::Settle();
                            }
        return ProgramDriver::Until([&] {
            d2aDrawingPart* part = m_drive.Part();
            return part && part->GetDrawing() &&
                   part->GetDrawing()->GetDrawingId().GetId() == d2aDrawingId_physical().GetId();
        });
    }

    // The library "Gezeichnete Symbole" of the user's own folder, chosen in the tree;
    // the panel's "new element" button asks for the name and opens the
    // editor, in whose running loop body acts; the body ends the editor.
    void InNewSymbol(const wxString& name, const Body& body)
    {
        BibliothekenPanel* panel = BibliothekenPanel::Get();
        ASSERT_TRUE(panel && panel->GetUserLibDir());
        LibrariesDirectory* dir = panel->GetUserLibDir();
        LibraryFilePtr file = dir->FindLibFile("Gezeichnete Symbole");
        if (!file)
            file = panel->NewLibrary(dir, "Gezeichnete Symbole");
        ASSERT_TRUE(file);
        ASSERT_TRUE(m_drive.ClickTreeItem("Gezeichnete Symbole"));
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<wxTextEntryDialog>(
            answers, [name](wxTextEntryDialog& prompt) { prompt.SetValue(name); }, wxID_OK);
        bool ran = false;
        answers.Then([&](wxDialog*) {
            wxTheApp->CallAfter([&] {
                ZoDrawingEditorModal* editor = RunningSymbolEditor();
                EXPECT_TRUE(editor) << "no symbol editor came";
                if (!editor)
                    return;
                ProgramDriver::Settle();
                body(*editor);
                ran = true;
                if (RunningSymbolEditor() == editor)
                    editor->EndModal(wxID_CANCEL);
            });
            return static_cast<int>(wxID_NONE);
        });
        m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_ELEMENT);
        EXPECT_TRUE(ProgramDriver::Until([&] { return ran && !RunningSymbolEditor(); }, 60000));
        ProgramDriver::Settle();
    }

    // The shapes of the element of "Gezeichnete Symbole", each with what it
    // carries of an edit: "polyline chosen markers" for a polyline stored
    // chosen and with its vertex markers shown.
    static std::string EditStateOf(const wxString& name)
    {
        BibliothekenPanel* panel = BibliothekenPanel::Get();
        LibraryFilePtr file = panel ? panel->GetUserLibDir()->FindLibFile("Gezeichnete Symbole") : nullptr;
        std::string state;
        for (d2aCameleon* element : file ? file->GetElements() : std::vector<d2aCameleon*>{})
            if (element->GetName() == name && element->GetSymbol(false))
                for (const d2aCanvasObjectPtr& shape :
                     *element->GetSymbol(false)->GetDrawing()->GetRootObject()->GetChildObjectList()) {
                    auto* line = wxDynamicCast(shape.Get(), d2aPolylineL);
                    if (!line || line->GetRelease())
                        continue;
                    state += state.empty() ? "polyline" : " polyline";
                    if (line->GetSelected() || line->GetSelected2())
                        state += " chosen";
                    if (line->GetShowVertexMarkers())
                        state += " markers";
                }
        return state;
    }

    void ClickEditorTool(ZoDrawingEditorModal& editor, int id)
    {
        for (wxWindow* child : editor.GetChildren())
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar); bar && bar->FindTool(id)) {
                m_drive.ClickTool(bar, id);
                return;
            }
        ADD_FAILURE() << "the editor has no tool " << id;
    }

    // The shapes of the edited symbol, not released.
    std::vector<d2aCanvasObject*> Shapes()
    {
        std::vector<d2aCanvasObject*> shapes;
        d2aDrawingPart* part = m_drive.Part();
        if (d2aCanvasObject* root = part ? part->GetShowObject() : nullptr)
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (child && !child->GetRelease())
                    shapes.push_back(child.Get());
        return shapes;
    }

    // The visible area of the editor's canvas.
    wxRect2DDouble Visible()
    {
        const d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return wxRect2DDouble(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(),
                              drawer->GetVisibleMaxX() - drawer->GetVisibleMinX(),
                              drawer->GetVisibleMaxY() - drawer->GetVisibleMinY());
    }

    // A rectangle drawn with the editor's tool, a click at one corner and
    // one at the other, and the Selektionsmodus chosen again; the new
    // rectangle stays chosen.
    d2aRect* DrawRectangle(ZoDrawingEditorModal& editor, const wxPoint2DDouble& from,
                           const wxPoint2DDouble& to)
    {
        const size_t before = Shapes().size();
        ClickEditorTool(editor, CmdMenu_PushTool_DrawRectangle().GetId());
        m_drive.MoveTo(from.m_x - 10, from.m_y - 10);
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.ClickAt(from.m_x, from.m_y));
        m_drive.MoveTo((from.m_x + to.m_x) / 2, (from.m_y + to.m_y) / 2);
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.ClickAt(to.m_x, to.m_y));
        ClickEditorTool(editor, CmdMenu_PushTool_MaSymbol1().GetId());
        const std::vector<d2aCanvasObject*> now = Shapes();
        std::string drawn;
        for (d2aCanvasObject* shape : now)
            drawn += " " + wxString(shape->GetClassInfo()->GetClassName()).utf8_string();
        EXPECT_EQ(now.size(), before + 1) << "not one rectangle was drawn; the symbol holds" << drawn;
        auto* rect = now.size() == before + 1 ? wxDynamicCast(now.back(), d2aRect) : nullptr;
        EXPECT_TRUE(rect && rect->GetSelected()) << "the Selektionsmodus let go of the new rectangle";
        return rect;
    }

    // A click on empty paper, then one on the shape's left edge: the shape
    // alone is chosen.
    bool PickByEdge(d2aCanvasObject& object)
    {
        m_drive.AwaitClickOfItsOwn();
        ClickEmptyPaper();
        return ClickEdge(object);
    }

    // The rectangle drawn in the middle of the view, then edited once with
    // the Editiermodus (a click on its edge), and the Selektionsmodus
    // chosen again: what a user does before selecting the shape.
    d2aRect* RectangleAfterAnEdit(ZoDrawingEditorModal& editor)
    {
        const wxRect2DDouble view = Visible();
        const wxPoint2DDouble from(view.m_x + view.m_width * 0.4, view.m_y + view.m_height * 0.4);
        const wxPoint2DDouble to(view.m_x + view.m_width * 0.6, view.m_y + view.m_height * 0.6);
        d2aRect* rect = DrawRectangle(editor, from, to);
        if (!rect)
            return nullptr;
        ClickEditorTool(editor, CmdMenu_PushTool_MaSymbol3().GetId());
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickAt(from.m_x, (from.m_y + to.m_y) / 2);
        ClickEditorTool(editor, CmdMenu_PushTool_MaSymbol1().GetId());
        EXPECT_EQ(Shapes().size(), 1u) << "the edit left more than the rectangle";
        return rect;
    }

    // A click on the shape's left edge, as a user picks a frame.
    bool ClickEdge(d2aCanvasObject& object)
    {
        const d2aBoundingBox box = object.GetBbox();
        m_drive.AwaitClickOfItsOwn();
        return m_drive.ClickAt(box.GetMinX(), (box.GetMinY() + box.GetMaxY()) / 2);
    }
};

class StandardSymbols : public SymbolEditor
{
protected:
    size_t Pumps()
    {
        size_t count = 0;
        for (d2aCanvasObject* object : Shapes())
            if (auto* instance = wxDynamicCast(object, d2aCameleonInst))
                count += instance->GetCameleon() && instance->GetCameleon()->GetName() == "Pumpe";
        return count;
    }
    // A click on the entry, then one on the middle of the drawing, as a
    // new user places an element: one pump more afterwards.
    bool PlacedFromLibrary(const wxString& entry)
    {
        const size_t before = Pumps();
        if (!m_drive.ClickTreeItem(entry))
            return false;
        const wxPoint2DDouble middle = Middle();
        m_drive.MoveTo(middle.m_x - 3000, middle.m_y - 2000);
        m_drive.MoveTo(middle.m_x - 1000, middle.m_y - 1000);
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickAt(middle.m_x, middle.m_y);
        ProgramDriver::Until([&] { return Pumps() > before; }, 2000);
        return Pumps() == before + 1;
    }
    // A double-click on the pump placed last, as a user opens it.
    void DoubleClickOnThePump()
    {
        d2aCameleonInst* pump = nullptr;
        for (d2aCanvasObject* object : Shapes())
            if (auto* instance = wxDynamicCast(object, d2aCameleonInst))
                pump = instance;
        ASSERT_TRUE(pump);
        const wxPoint2DDouble at = CentreOf(*pump);
        m_drive.AwaitClickOfItsOwn();
        m_drive.DoubleClickAt(at.m_x, at.m_y);
    }
    static int SelectAllId() { return CmdMenu_Selected_SelectAll_NoUndo().GetId(); }
    // The shapes the placed pump draws.
    size_t ShapesOfThePump()
    {
        for (d2aCanvasObject* object : Shapes())
            if (auto* instance = wxDynamicCast(object, d2aCameleonInst)) {
                const auto* diagram = wxDynamicCast(instance->GetAppearance(), d2aDiagram);
                const d2aDrawing* drawing = diagram ? diagram->GetDrawing() : nullptr;
                size_t count = 0;
                if (drawing && drawing->GetRootObject()->HasChildren())
                    for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
                        count += child && !child->GetRelease();
                return count;
            }
        return 0;
    }
    // The drawing's window as the screen shows it.
    wxImage ShownDrawing(const std::string& name)
    {
        return wxImage(wxString::FromUTF8(m_drive.Shot(name, m_drive.Part()->GetDisplayWindow())));
    }
    // What the drawing shows now is what a full redraw of it shows. The
    // pointer is off the drawing (the tool marks where it is), and the edges
    // where the toolkit's bars show on their own are left out.
    void ExpectDrawnAsAFullRedraw(const std::string& step)
    {
        m_drive.LeaveDrawing();
        ProgramDriver::Settle();
        const wxImage shown = ShownDrawing(step);
        m_drive.Part()->Update(d2aUPD_ALL);
        m_drive.Part()->GetDisplayWindow()->Refresh();
        ProgramDriver::Settle();
        const wxImage full = ShownDrawing(step + "-full");
        ASSERT_TRUE(shown.IsOk() && full.IsOk() && shown.GetSize() == full.GetSize()) << step;
        size_t differing = 0;
        wxRect where;
        constexpr int bars = 12;
        // The edges of a pin redrawn on its own blend a few levels apart
        // from the whole picture's; what is drawn or missing differs more.
        const auto apart = [&](int x, int y) {
            return std::abs(shown.GetRed(x, y) - full.GetRed(x, y)) > 16 ||
                   std::abs(shown.GetGreen(x, y) - full.GetGreen(x, y)) > 16 ||
                   std::abs(shown.GetBlue(x, y) - full.GetBlue(x, y)) > 16;
        };
        for (int y = 0; y < shown.GetHeight() - bars; ++y)
            for (int x = 0; x < shown.GetWidth() - bars; ++x)
                if (apart(x, y)) {
                    ++differing;
                    where = where.IsEmpty() ? wxRect(x, y, 1, 1) : where.Union(wxRect(x, y, 1, 1));
                }
        if (differing) {
            wxImage marked = full.Copy();
            for (int y = 0; y < shown.GetHeight() - bars; ++y)
                for (int x = 0; x < shown.GetWidth() - bars; ++x)
                    if (apart(x, y))
                        marked.SetRGB(x, y, 255, 0, 0);
            marked.SaveFile(wxString::FromUTF8(m_drive.Shot(step + "-differences", &m_drive.Frame())),
                            wxBITMAP_TYPE_PNG);
        }
        EXPECT_EQ(differing, 0u) << step << ": pixels the drawing shows otherwise than a full redraw, within "
                                 << where.x << "," << where.y << " " << where.width << " x " << where.height;
    }
    static size_t PumpsIn(const d2aDrawing* drawing)
    {
        size_t count = 0;
        if (const d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr)
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (auto* instance = wxDynamicCast(child.Get(), d2aCameleonInst);
                    instance && !instance->GetRelease())
                    count += instance->GetCameleon() && instance->GetCameleon()->GetName() == "Pumpe";
        return count;
    }
};

constexpr char StandardSymbolsEnglishDir[] = "PELKO_STANDARD_SYMBOLS_ENGLISH_DIR";

// The status bar of the symbol editor shows its texts whole: a rectangle
// drawn in a placed pump tells its place and its size, each in a field of
// its own, and no field cuts its text or runs into the next.
TEST_F(StandardSymbols, TheStatusBarShowsThePlaceAndSizeWhole)
{
    ASSERT_TRUE(ShowHydraulik());
    ASSERT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe")));
    const auto drawAndLook = [&](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = Visible();
        ASSERT_TRUE(DrawRectangle(editor, {view.m_x + view.m_width * 0.3, view.m_y + view.m_height * 0.3},
                                  {view.m_x + view.m_width * 0.7, view.m_y + view.m_height * 0.6}));
        ProgramDriver::Settle(5);
        wxStatusBar* status = editor.GetStatusBar();
        ASSERT_TRUE(status);
        EXPECT_FALSE(status->GetStatusText(2).empty()) << "the size is not told";
        // In the program's language, as every text a user reads.
        const programtest::CatalogLanguages catalogs(PELKO_PO_DIR);
        for (const wxString& text : catalogs.Foreign(programtest::ShownStatusTexts(*status), false))
            ADD_FAILURE() << "the status bar shows \"" << text.utf8_string() << "\" of the other language";
        m_drive.Shot("symbol-editor-status-bar", &editor);
        for (const std::string& fault : programtest::LayoutFaults(editor))
            if (fault.find("status bar") != std::string::npos)
                ADD_FAILURE() << fault;
        for (int i = 0; i + 1 < status->GetFieldsCount(); ++i) {
            wxRect field;
            ASSERT_TRUE(status->GetFieldRect(i, field));
            EXPECT_GE(field.width, status->GetTextExtent(status->GetStatusText(i)).x)
                << "the field " << i + 1 << " cuts " << status->GetStatusText(i).utf8_string();
        }
    };
    EXPECT_TRUE(InSymbolEditorOpenedBy([&] { DoubleClickOnThePump(); }, drawAndLook))
        << "no symbol editor came";
    CloseProjectUnsaved();
}

// A pump of the shipped library, placed and double-clicked, opens in the
// symbol editor, which shows its shapes; so it does once the project is
// saved and opened again.
TEST_F(StandardSymbols, ADoubleClickOnAPlacedPumpOpensItInTheSymbolEditor)
{
    ASSERT_TRUE(ShowHydraulik());
    ASSERT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe")));
    const auto doubleClickOnThePump = [&] { DoubleClickOnThePump(); };
    const auto showsShapes = [&](ZoDrawingEditorModal& editor) {
        m_drive.Shot("standard-symbols-pump-in-the-editor", &editor);
        EXPECT_GT(Shapes().size(), 2u) << "the editor does not show the pump's shapes";
    };
    EXPECT_TRUE(InSymbolEditorOpenedBy(doubleClickOnThePump, showsShapes)) << "no symbol editor came";

    const std::string path = m_dir.Path("pumpe") + "/anlage.pdw";
    wxFileName::Mkdir(m_dir.Path("pumpe"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); })) << path << " was not saved";
    }
    CloseProjectUnsaved();
    m_drive.DropFile(path);
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; })) << "the project did not open";
    ASSERT_TRUE(ShowHydraulikTab());
    EXPECT_TRUE(InSymbolEditorOpenedBy(doubleClickOnThePump, showsShapes))
        << "no symbol editor came after the reopen";
    CloseProjectUnsaved();
}

// Undo and redo of an applied symbol change redraw what they change: a
// placed pump emptied in the symbol editor (Bearbeiten > Alles markieren,
// Entf, Escape, Ja), then Strg+Z and Strg+Y on the Hydraulik page: each
// time the drawing shows the pixels a full redraw gives, the pump's circle
// and triangle with its pins after the undo.
TEST_F(StandardSymbols, UndoAndRedoOfAnAppliedSymbolChangeRedrawTheSymbol)
{
    ASSERT_TRUE(ShowHydraulik());
    ASSERT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe")));
    ClickEmptyPaper();
    ExpectDrawnAsAFullRedraw("symbol-placed");
    const auto emptyAndApply = [&](ZoDrawingEditorModal& editor) {
        ASSERT_TRUE(editor.GetMenuBar() && editor.GetMenuBar()->FindItem(SelectAllId()))
            << "the editor's menu has no Alles markieren";
        wxCommandEvent choose(wxEVT_MENU, SelectAllId());
        choose.SetEventObject(&editor);
        editor.GetEventHandler()->ProcessEvent(choose);
        ProgramDriver::Settle();
        m_drive.Key(WXK_DELETE);
        EXPECT_TRUE(Shapes().empty()) << "Entf left shapes in the editor";
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_YES);
        pelkotest::UserKeys::Press(WXK_ESCAPE);
        EXPECT_TRUE(ProgramDriver::Until([] { return RunningSymbolEditor() == nullptr; }, 3000))
            << "Escape left the editor open";
        EXPECT_EQ(answers.Shown(), 1u) << "the changes were not asked about";
    };
    ASSERT_TRUE(InSymbolEditorOpenedBy([&] { DoubleClickOnThePump(); }, emptyAndApply))
        << "no symbol editor came";
    ExpectDrawnAsAFullRedraw("symbol-applied");
    // The keys reach the drawing, which has the keyboard since the click
    // on it, while the pointer is away: its mark is no part of the step.
    ClickEmptyPaper();
    ExpectDrawnAsAFullRedraw("symbol-before-undo");
    m_drive.Key('Z', wxMOD_CONTROL);
    ExpectDrawnAsAFullRedraw("symbol-change-undone");
    EXPECT_GT(ShapesOfThePump(), 2u) << "the undo did not bring the pump's shapes back";
    m_drive.Key('Y', wxMOD_CONTROL);
    ExpectDrawnAsAFullRedraw("symbol-change-redone");
    EXPECT_EQ(ShapesOfThePump(), 0u) << "the redo did not empty the pump again";
    CloseProjectUnsaved();
}

// A new user on the Hydraulik page finds both standard symbol libraries in
// the catalogue, in the language of the program, and places a pump by a
// click on its entry and one on the drawing; the same again in English.
TEST_F(StandardSymbols, ANewUserPlacesAPumpOnTheHydraulikPage)
{
    const bool english = std::getenv(StandardSymbolsEnglishDir) != nullptr;
    ASSERT_TRUE(ShowHydraulik());
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    std::set<std::string> labels;
    std::function<void(const wxTreeItemId&)> collect = [&](const wxTreeItemId& item) {
        labels.insert(tree->GetItemText(item).utf8_string());
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            collect(child);
    };
    collect(tree->GetRootItem());
    for (const char* shown :
         english ? std::vector<const char*>{"Hydraulic symbols", "Ventilation symbols", "Pump"}
                 : std::vector<const char*>{"Hydrauliksymbole", "Lüftungssymbole", "Pumpe"})
        EXPECT_TRUE(labels.count(shown)) << "the catalogue does not show \"" << shown << "\"";
    ASSERT_EQ(Pumps(), 0u);
    EXPECT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe"))) << "no pump was placed";
    m_drive.Shot(english ? "standard-symbols-pump-en" : "standard-symbols-pump-de");
    CloseProjectUnsaved();
    if (english)
        return;

    RunAgainInEnglish("StandardSymbols.ANewUserPlacesAPumpOnTheHydraulikPage", StandardSymbolsEnglishDir);
}

// Every menu of a menu bar has a letter of its own for Alt, and every row of
// a menu a letter of its own within it, in the main window and in the
// symbol editor, in German and again in English: two of one letter leave
// the second one out of reach of the keyboard. Each row is written as a
// menu item is, with a capital first.
constexpr char MenuLettersEnglishDir[] = "PELKO_MENU_LETTERS_ENGLISH_DIR";

// The letter of a label that Alt or a key in the open menu reaches,
// lower case; 0 for a label without one.
wxUniChar MenuLetter(const wxString& label)
{
    for (size_t at = label.find('&'); at != wxString::npos && at + 1 < label.length();
         at = label.find('&', at + 2))
        if (label[at + 1] != '&')
            return wxString(label[at + 1]).Lower()[0];
    return 0;
}

// The labels of one menu that share a letter: "where: A and B; ".
std::string SharedLetters(const std::vector<wxString>& labels, const wxString& where)
{
    std::string shared;
    std::map<wxUniChar, wxString> seen;
    for (const wxString& label : labels) {
        const wxUniChar letter = MenuLetter(label);
        if (letter == 0)
            continue;
        if (const auto found = seen.find(letter); found != seen.end())
            shared += (where + ": " + found->second + " and " + label + "; ").utf8_string();
        else
            seen.emplace(letter, label);
    }
    return shared;
}

std::string RowFaults(const wxMenu& menu, const wxString& path)
{
    std::string faults;
    std::vector<wxString> labels;
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        const wxString label = item->GetItemLabel().BeforeFirst('\t');
        labels.push_back(label);
        const wxString text = wxStripMenuCodes(label, wxStrip_All);
        if (!text.empty() && text.Lower()[0] != text.Upper()[0] && text[0] != text.Upper()[0])
            faults += (path + " > " + text + ": not written as a menu item; ").utf8_string();
        if (const wxMenu* sub = item->GetSubMenu())
            faults += RowFaults(*sub, path + " > " + wxStripMenuCodes(label, wxStrip_All));
    }
    return SharedLetters(labels, path) + faults;
}

std::string SharedMenuLetters(const wxMenuBar& bar)
{
    std::vector<wxString> titles;
    std::string rows;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
        titles.push_back(bar.GetMenuLabel(i));
        rows += RowFaults(*bar.GetMenu(i), bar.GetMenuLabelText(i));
    }
    return SharedLetters(titles, "the menu bar") + rows;
}

TEST_F(SymbolEditor, EveryMenuOfABarHasALetterOfItsOwn)
{
    const bool english = std::getenv(MenuLettersEnglishDir) != nullptr;
    ASSERT_TRUE(ShowHydraulik());
    ASSERT_TRUE(m_drive.Frame().GetMenuBar());
    EXPECT_EQ(SharedMenuLetters(*m_drive.Frame().GetMenuBar()), "") << "in the main window";
    InNewSymbol("Buchstaben", [](ZoDrawingEditorModal& editor) {
        ASSERT_TRUE(editor.GetMenuBar());
        EXPECT_EQ(SharedMenuLetters(*editor.GetMenuBar()), "") << "in the symbol editor";
    });
    CloseProjectUnsaved();
    if (!english)
        RunAgainInEnglish("SymbolEditor.EveryMenuOfABarHasALetterOfItsOwn", MenuLettersEnglishDir);
}

// Escape in the symbol editor ends a tool first, as before; with no tool to
// end it does what the close box does: the editor ends at once when nothing
// changed, and asks first when something did.
TEST_F(SymbolEditor, EscapeEndsTheEditorAsItsCloseBox)
{
    ASSERT_TRUE(ShowHydraulik());
    InNewSymbol("Escape", [this](ZoDrawingEditorModal& editor) {
        const d2aStToolContr* tools = editor.GetToolController();
        ASSERT_TRUE(tools);
        ClickEditorTool(editor, CmdMenu_PushTool_DrawRectangle().GetId());
        const wxRect2DDouble view = Visible();
        m_drive.MoveTo(view.m_x + view.m_width / 2, view.m_y + view.m_height / 2);
        ASSERT_GT(tools->GetToolStack().size(), 1u) << "the rectangle tool did not start";
        pelkotest::UserKeys::Press(WXK_ESCAPE);
        ProgramDriver::Settle();
        EXPECT_EQ(RunningSymbolEditor(), &editor) << "Escape ended the editor, not the rectangle tool";
        EXPECT_EQ(tools->GetToolStack().size(), 1u) << "Escape did not end the rectangle tool";
        pelkotest::UserKeys::Press(WXK_ESCAPE);
        EXPECT_TRUE(ProgramDriver::Until([] { return RunningSymbolEditor() == nullptr; }, 3000))
            << "Escape left the unchanged editor open";
        // As the close box ends an editor without changes: with no code set.
        EXPECT_EQ(editor.GetReturnCode(), 0);
    });
    CloseProjectUnsaved();
}

TEST_F(SymbolEditor, EscapeAsksAboutTheChangesAsTheCloseBox)
{
    ASSERT_TRUE(ShowHydraulik());
    InNewSymbol("Escape geändert", [this](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = Visible();
        ASSERT_TRUE(DrawRectangle(editor, {view.m_x + view.m_width * 0.4, view.m_y + view.m_height * 0.4},
                                  {view.m_x + view.m_width * 0.6, view.m_y + view.m_height * 0.6}));
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        pelkotest::UserKeys::Press(WXK_ESCAPE);
        EXPECT_TRUE(ProgramDriver::Until([] { return RunningSymbolEditor() == nullptr; }, 3000))
            << "Escape left the changed editor open";
        EXPECT_EQ(answers.Shown(), 1u) << "the changes were not asked about";
        EXPECT_EQ(editor.GetReturnCode(), wxID_CANCEL);
    });
    CloseProjectUnsaved();
}

// Counts the menus that show and close, in any window.
class MenusShown : public wxEventFilter
{
public:
    MenusShown() { wxEvtHandler::AddFilter(this); }
    ~MenusShown() override { wxEvtHandler::RemoveFilter(this); }
    MenusShown(const MenusShown&) = delete;
    MenusShown& operator=(const MenusShown&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_OPEN)
            ++m_opened;
        else if (event.GetEventType() == wxEVT_MENU_CLOSE)
            ++m_closed;
        return Event_Skip;
    }
    int Opened() const { return m_opened; }
    bool AnyOpen() const { return m_opened > m_closed; }

private:
    int m_opened = 0, m_closed = 0;
};

// The middle of a menu's title in its bar, on the screen; (-1, -1) where
// the toolkit does not tell.
wxPoint MenuTitleMiddle(const wxMenu& menu)
{
    struct Allocation {
        int x, y, width, height;
    };
    static void* (*windowOf)(void*) = nullptr;
    static void (*allocationOf)(void*, Allocation*) = nullptr;
    static void (*originOf)(void*, int*, int*) = nullptr;
    ZoToolkitFunction(windowOf, "gtk_widget_get_window");
    ZoToolkitFunction(allocationOf, "gtk_widget_get_allocation");
    ZoToolkitFunction(originOf, "gdk_window_get_origin");
    void* title = menu.m_owner;
    void* window = windowOf && title ? windowOf(title) : nullptr;
    if (!window || !allocationOf || !originOf)
        return {-1, -1};
    Allocation at{};
    allocationOf(title, &at);
    int x = 0, y = 0;
    originOf(window, &x, &y);
    return {x + at.x + at.width / 2, y + at.y + at.height / 2};
}

constexpr char MenuEscapeEnglishDir[] = "PELKO_MENU_ESCAPE_ENGLISH_DIR";

// Escape in an open menu closes the menu alone, in each window with a menu
// bar and keys of its own: the main window, where Escape lets go of the
// chosen pump, and the symbol editor of the pump, which Escape ends. Every
// menu of the bar, opened by a click on its title (in the editor also with
// Alt and its letter and with F10 and the arrows), and Escape pressed once
// the menu shows and in one burst with what opened it. An Escape with no menu open
// then ends the unchanged editor as before. German, and again in English.
TEST_F(StandardSymbols, EscapeInAnOpenMenuClosesTheMenuAlone)
{
    enum class Opening { Click, Letter, F10 };
    const auto nameOf = [](Opening opening) {
        return opening == Opening::Click    ? "a click on its title"
               : opening == Opening::Letter ? "Alt with its letter"
                                            : "F10 and the arrows";
    };
    const bool english = std::getenv(MenuEscapeEnglishDir) != nullptr;
    ASSERT_TRUE(ShowHydraulik());
    ASSERT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe")));
    // What the window shows that an Escape of its own would change.
    using State = std::function<std::string()>;
    const auto escapeEachMenu = [&](wxFrame& window, const State& state, std::vector<Opening> openings) {
        wxMenuBar* bar = window.GetMenuBar();
        ASSERT_TRUE(bar);
        ASSERT_TRUE(pelkotest::UserKeys::Focus(*m_drive.Part()->GetDisplayWindow()));
        const std::string before = state();
        for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu)
            for (const Opening opening : openings)
                for (const bool burst : {false, true}) {
                    const wxUniChar letter = MenuLetter(bar->GetMenuLabel(menu));
                    if (opening == Opening::Letter && letter == 0)
                        continue;
                    SCOPED_TRACE(testing::Message()
                                 << window.GetTitle() << ", " << bar->GetMenuLabelText(menu) << ", "
                                 << nameOf(opening) << (burst ? ", Escape in the burst" : ", Escape later"));
                    MenusShown menus;
                    switch (opening) {
                    case Opening::Click: {
                        const wxPoint at = MenuTitleMiddle(*bar->GetMenu(menu));
                        ASSERT_NE(at, wxPoint(-1, -1)) << "the toolkit does not tell where the title is";
                        m_drive.AwaitClickOfItsOwn();
                        m_drive.MoveToScreen(at);
                        m_drive.Simulator().MouseClick();
                        break;
                    }
                    case Opening::Letter:
                        pelkotest::UserKeys::Hit(int(wxString(letter).Upper()[0].GetValue()), wxMOD_ALT);
                        break;
                    case Opening::F10:
                        pelkotest::UserKeys::Hit(WXK_F10);
                        for (size_t i = 0; i < menu; ++i)
                            pelkotest::UserKeys::Hit(WXK_RIGHT);
                        break;
                    }
                    if (!burst) {
                        EXPECT_TRUE(ProgramDriver::Until([&] { return menus.AnyOpen(); }, 2000))
                            << "no menu showed";
                    }
                    pelkotest::UserKeys::Press(WXK_ESCAPE);
                    ProgramDriver::Settle(20);
                    EXPECT_GT(menus.Opened(), 0) << "no menu showed";
                    EXPECT_FALSE(menus.AnyOpen()) << "Escape left the menu open";
                    ASSERT_EQ(state(), before) << "Escape in the open menu went to the window";
                }
    };
    // Every shape chosen, which an Escape in the drawing lets go; the tools
    // at work, which it ends.
    const auto chooseAll = [&](wxFrame& window) {
        wxCommandEvent choose(wxEVT_MENU, SelectAllId());
        choose.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(choose);
        ProgramDriver::Settle();
    };
    const auto drawingState = [&] {
        size_t chosen = 0;
        for (d2aCanvasObject* shape : Shapes())
            chosen += shape->GetSelected();
        const d2aToolContr* tools = m_drive.Part()->GetCanvasToolContr();
        return std::to_string(Shapes().size()) + " shapes, " + std::to_string(chosen) + " chosen, " +
               std::to_string(tools ? tools->GetToolStack().size() : 0) + " tools";
    };
    chooseAll(m_drive.Frame());
    ASSERT_EQ(drawingState().find(" 0 chosen"), std::string::npos) << drawingState();
    // The main window's bar hands the keys of a menu opened by a click to
    // the window as the editor's does.
    escapeEachMenu(m_drive.Frame(), drawingState, {Opening::Click});

    const auto inTheEditor = [&](ZoDrawingEditorModal& editor) {
        chooseAll(editor);
        escapeEachMenu(editor,
                       [&] {
                           return (RunningSymbolEditor() == &editor ? "editor running, " : "editor ended, ") +
                                  drawingState();
                       },
                       {Opening::Click, Opening::Letter, Opening::F10});
        pelkotest::UserKeys::Press(WXK_ESCAPE);
        EXPECT_TRUE(ProgramDriver::Until([] { return RunningSymbolEditor() == nullptr; }, 3000))
            << "Escape with no menu open left the unchanged editor open";
    };
    EXPECT_TRUE(InSymbolEditorOpenedBy([&] { DoubleClickOnThePump(); }, inTheEditor))
        << "no symbol editor came";
    CloseProjectUnsaved();
    if (!english)
        RunAgainInEnglish("StandardSymbols.EscapeInAnOpenMenuClosesTheMenuAlone", MenuEscapeEnglishDir);
}

// Back from the symbol editor, the drawing takes the library entry chosen
// by a single click when the pointer comes in, and a click places it.
TEST_F(StandardSymbols, AfterTheSymbolEditorASingleClickChoosesTheElement)
{
    ASSERT_TRUE(ShowHydraulik());
    InNewSymbol("Leer",
                [&](ZoDrawingEditorModal& editor) { ClickEditorTool(editor, ID_EDITOR_DISCARD_EXIT); });
    EXPECT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe"))) << "no pump was placed";
    m_drive.Shot("standard-symbols-pump-after-the-editor");
    CloseProjectUnsaved();
}

// Two projects side by side, the pump chosen while the second one is
// active: the pointer passes into the first project's drawing, whose view
// is not active then, and the click there, which activates it, places the
// pump where it was made; the second project gets none.
TEST_F(StandardSymbols, TheClickThatActivatesAProjectBesidePlacesTheChosenElement)
{
    ASSERT_TRUE(ShowHydraulik());
    d2aDrawingPart* first = m_drive.Part();
    ASSERT_TRUE(ShowHydraulik());
    d2aDrawingPart* second = m_drive.Part();
    ASSERT_NE(first, second);
    ASSERT_TRUE(ProjectsSideBySide()) << "the projects do not show side by side";
    ASSERT_EQ(m_drive.Part(), second);
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickTreeItem(wxGetTranslation("Pumpe")));
    wxWindow* window = first->GetDisplayWindow();
    const wxPoint at =
        window->ClientToScreen(wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
    Glide(at);
    m_drive.AwaitClickOfItsOwn();
    m_drive.Simulator().MouseClick();
    ProgramDriver::Until([&] { return PumpsIn(first->GetDrawing()) > 0; }, 2000);
    m_drive.Shot("standard-symbols-pump-in-the-project-beside");
    EXPECT_EQ(PumpsIn(first->GetDrawing()), 1u) << "the click on the project beside placed no pump";
    EXPECT_EQ(PumpsIn(second->GetDrawing()), 0u);
    const wxPoint device = window->ScreenToClient(at);
    const wxPoint2DDouble clicked = first->DeviceToWorld(device.x, device.y);
    for (const d2aCanvasObjectPtr& child : *first->GetDrawing()->GetRootObject()->GetChildObjectList())
        if (auto* pump = wxDynamicCast(child.Get(), d2aCameleonInst); pump && !pump->GetRelease()) {
            const d2aBoundingBox box = pump->GetBbox();
            const wxPoint2DDouble centre = box.GetCentre();
            EXPECT_LT(std::hypot(centre.m_x - clicked.m_x, centre.m_y - clicked.m_y),
                      std::max(box.GetWidth(), box.GetHeight()))
                << "the pump landed away from the click";
        }
    // Closed, the project left beside it is the one worked on, and closes
    // too.
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        Menu(CmdMenu_FileClose().GetId());
    }
    ProgramDriver::Settle();
    auto* projects = dynamic_cast<AuiNotebookRegelungen*>(m_drive.Frame().GetNotebookRegelungen());
    ASSERT_TRUE(projects);
    ASSERT_EQ(projects->GetPageCount(), 1u);
    ASSERT_TRUE(Controller()) << "the project left beside is not the current one";
    CloseProjectUnsaved();
    EXPECT_TRUE(ProgramDriver::Until([&] { return projects->GetPageCount() == 0; }));
}

// After an edit with the Editiermodus, the Selektionsmodus picks the
// rectangle by its edge, the Delete key deletes it, and Ctrl+Z brings it
// back as the Undo button does.
TEST_F(SymbolEditor, DeleteKeyDeletesAndCtrlZBringsBack)
{
    ASSERT_TRUE(ShowHydraulik());
    InNewSymbol("Rechteck", [&](ZoDrawingEditorModal& editor) {
        d2aRect* rect = RectangleAfterAnEdit(editor);
        ASSERT_TRUE(rect);
        ASSERT_TRUE(ClickEdge(*rect));
        EXPECT_TRUE(rect->GetSelected()) << "a click on the edge did not choose the rectangle";
        for (d2aCanvasObject* other : Shapes())
            EXPECT_TRUE(other == rect || !other->GetSelected()) << "another object was chosen";
        m_drive.Key(WXK_DELETE);
        EXPECT_TRUE(Shapes().empty()) << "the Delete key deleted nothing";
        m_drive.Shot("symbol-editor-deleted-by-key", &editor);
        m_drive.Key('Z', wxMOD_CONTROL);
        EXPECT_EQ(Shapes().size(), 1u) << "Ctrl+Z did not bring the rectangle back";
    });
    CloseProjectUnsaved();
}

// The symbol editor's buttons say what its menu says and what its drawing
// runs: after a rectangle is drawn the Undo button is offered as
// Bearbeiten > Rückgängig is, and while the editor's rectangle tool runs,
// the main window's rectangle button below stays up.
TEST_F(SymbolEditor, ButtonsFollowTheEditorsOwnState)
{
    ASSERT_TRUE(ShowHydraulik());
    // The state of the tool of that id on the window's tool bars: -1 when
    // none has it, else whether it is enabled, plus 2 when it shows pressed.
    const auto toolState = [](wxWindow& window, int id) {
        for (wxWindow* child : DescendantsOf(&window))
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar))
                if (wxAuiToolBarItem* tool = bar->FindTool(id))
                    return int(tool->GetState() & wxAUI_BUTTON_STATE_DISABLED ? 0 : 1) +
                           int(tool->GetState() & wxAUI_BUTTON_STATE_CHECKED ? 2 : 0);
        return -1;
    };
    InNewSymbol("Knöpfe", [&](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = Visible();
        ASSERT_TRUE(DrawRectangle(editor, {view.m_x + view.m_width * 0.4, view.m_y + view.m_height * 0.4},
                                  {view.m_x + view.m_width * 0.6, view.m_y + view.m_height * 0.6}));
        ProgramDriver::Settle();
        wxMenuBar* bar = editor.GetMenuBar();
        ASSERT_TRUE(bar && bar->FindItem(wxID_UNDO));
        editor.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ProgramDriver::Settle();
        EXPECT_TRUE(bar->FindItem(wxID_UNDO)->IsEnabled()) << "Bearbeiten > Rückgängig is greyed";
        EXPECT_EQ(toolState(editor, wxID_UNDO) & 1, 1)
            << "the Undo button is greyed while its menu entry is not";

        const int rectangle = CmdMenu_PushTool_DrawRectangle().GetId();
        ClickEditorTool(editor, rectangle);
        m_drive.MoveTo(view.m_x + view.m_width / 2, view.m_y + view.m_height / 2);
        ProgramDriver::Settle();
        m_drive.Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ProgramDriver::Settle();
        EXPECT_GE(toolState(editor, rectangle), 2) << "the editor's rectangle button does not show its tool";
        const int main = toolState(m_drive.Frame(), rectangle);
        ASSERT_GE(main, 0) << "the main window has no rectangle button";
        EXPECT_LT(main, 2) << "the main window's rectangle button shows the editor's tool";
        pelkotest::UserKeys::Press(WXK_ESCAPE);
        ProgramDriver::Settle();
    });
    CloseProjectUnsaved();
}

// What the symbol editor stores carries nothing of the editing: a polyline
// picked before the green tick, in a new element and again through
// "Element bearbeiten", is stored neither chosen nor with its vertex
// markers, so that the library's preview, each new use and the editor
// opened again show it plain.
TEST_F(SymbolEditor, AStoredSymbolCarriesNoEditState)
{
    ASSERT_TRUE(ShowHydraulik());
    const auto pickThePolylineAndStore = [&](ZoDrawingEditorModal& editor) {
        d2aPolylineL* line = nullptr;
        for (d2aCanvasObject* shape : Shapes())
            if (auto* found = wxDynamicCast(shape, d2aPolylineL))
                line = found;
        ASSERT_TRUE(line) << "the editor shows no polyline";
        wxPoint2DDouble at = line->GetSegments()->Item(1)->GetPoint();
        line->GetTransformMatrix().TransformPoint(at);
        // A polyline just drawn is still chosen: the pick starts from none.
        m_drive.AwaitClickOfItsOwn();
        ClickEmptyPaper();
        m_drive.MoveTo(at.m_x - 200, at.m_y - 200);
        m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
        EXPECT_TRUE(line->GetSelected()) << "a click on the polyline did not choose it";
        m_drive.Shot("symbol-editor-polyline-chosen", &editor);
        ClickEditorTool(editor, ID_EDITOR_STORE_EXIT);
    };
    InNewSymbol("Linie", [&](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = Visible();
        const double x = view.m_x + view.m_width * 0.3, y = view.m_y + view.m_height * 0.5;
        const double step = view.m_width / 8;
        ClickEditorTool(editor, CmdMenu_PushTool_DrawPolylineL().GetId());
        for (const wxPoint2DDouble& point : {wxPoint2DDouble(x, y), wxPoint2DDouble(x + step, y + step)}) {
            m_drive.AwaitClickOfItsOwn();
            EXPECT_TRUE(m_drive.ClickAt(point.m_x, point.m_y));
        }
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.DoubleClickAt(x + 2 * step, y));
        ClickEditorTool(editor, CmdMenu_PushTool_MaSymbol1().GetId());
        pickThePolylineAndStore(editor);
    });
    EXPECT_EQ(EditStateOf("Linie"), "polyline") << "the new element was stored as the editor showed it";

    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(m_drive.ClickTreeItem("Linie"));
    EXPECT_TRUE(InSymbolEditorOpenedBy([&] { m_drive.ClickTool(panel->GetToolBar(), ID_BIB_EDIT_ELEMENT); },
                                       pickThePolylineAndStore))
        << "Element bearbeiten opened no symbol editor";
    EXPECT_EQ(EditStateOf("Linie"), "polyline") << "the edited element was stored as the editor showed it";
    CloseProjectUnsaved();
}

// A pin placed with the pin button, and straight away the arrow, in a new
// element and in a placed pump: the click on the arrow ends the pin tool
// before the pointer comes back to the drawing. The selection mode alone is
// on the stack, the arrow alone shows pressed, the status bar tells what
// the selection mode tells, a click on the drawing places no further pin,
// and the next click, on the red X, ends the editor. The arrow is clicked
// as the kit moves there and clicks, and as a program such as xdotool
// jumps there and clicks at once, the press in the same batch as the jump.
TEST_F(StandardSymbols, TheArrowEndsThePinToolAtItsClick)
{
    ASSERT_TRUE(ShowHydraulik());
    bool ended = false;
    const auto pinThenArrow = [&](ZoDrawingEditorModal& editor, bool jump) {
        ended = false;
        const int pin = CmdMenu_PushTool_WaterPort().GetId(), arrow = CmdMenu_PushTool_MaSymbol1().GetId();
        auto* tools = wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr);
        wxStatusBar* status = editor.GetStatusBar();
        ASSERT_TRUE(tools && status);
        const auto pins = [&] {
            size_t count = 0;
            for (d2aCanvasObject* shape : Shapes())
                count += wxDynamicCast(shape, ZoPort) != nullptr;
            return count;
        };
        const size_t before = pins();
        ClickEditorTool(editor, pin);
        wxWindow* canvas = editor.GetCanvas();
        const wxSize fifth = canvas->GetClientSize() / 5;
        // A click in the drawing at so many fifths of it, the pointer come
        // from above left.
        const auto clickDrawing = [&](int fifths) {
            const wxPoint at = canvas->ClientToScreen(wxPoint(fifths * fifth.x, fifths * fifth.y));
            m_drive.MoveToScreen(at - wxPoint(30, 30));
            m_drive.MoveToScreen(at);
            m_drive.AwaitClickOfItsOwn();
            m_drive.Simulator().MouseClick();
            ProgramDriver::Settle();
        };
        clickDrawing(1);
        ASSERT_EQ(pins(), before + 1) << "a click in the drawing placed no pin";

        if (jump) {
            wxAuiToolBar* bar = nullptr;
            for (wxWindow* child : editor.GetChildren())
                if (auto* found = wxDynamicCast(child, wxAuiToolBar); found && found->FindTool(arrow))
                    bar = found;
            ASSERT_TRUE(bar);
            const wxRect rect = bar->GetToolRect(arrow);
            pelkotest::UserKeys::JumpAndClick(bar->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2));
            ProgramDriver::Settle();
        } else {
            // From here on the pointer moves over the tool bars only.
            ClickEditorTool(editor, arrow);
        }
        std::string stack;
        for (const d2aSmrtPtr<d2aBaseTool>& tool : tools->GetToolStack())
            stack += (stack.empty() ? "" : " ") +
                     std::string(wxString(tool->GetClassInfo()->GetClassName()).utf8_string());
        EXPECT_EQ(stack, "ZoMaster12") << "the tools after the click on the arrow";
        d2aBaseTool* first = tools->GetFirstTool();
        ASSERT_TRUE(first);
        EXPECT_EQ(&first->GetInitiatingMenuId(), &CmdMenu_PushTool_Ma1());
        editor.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        std::string pressed;
        for (wxWindow* child : editor.GetChildren())
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar))
                for (int id : {arrow, pin})
                    if (bar->FindTool(id) && bar->GetToolToggled(id))
                        pressed += id == arrow ? " arrow" : " pin";
        EXPECT_EQ(pressed, " arrow") << "the buttons shown pressed";
        // The size there is the chosen pin's, as the selection mode tells it.
        EXPECT_EQ(tools->GetStatusField(2), first->GetToolName()) << "the status names another tool";
        const wxString& size = tools->GetStatusField(11);
        EXPECT_EQ(status->GetStatusText(2), size.empty() ? first->GetToolName() : size);
        m_drive.Shot(jump ? "symbol-editor-arrow-jumped-to-after-a-pin" : "symbol-editor-arrow-after-a-pin",
                     &editor);

        clickDrawing(3);
        EXPECT_EQ(pins(), before + 1) << "a click in the drawing after the arrow placed a pin";

        m_drive.AwaitClickOfItsOwn();
        ClickEditorTool(editor, ID_EDITOR_DISCARD_EXIT);
        ended = ProgramDriver::Until([&] { return RunningSymbolEditor() != &editor; }, 2000);
        EXPECT_TRUE(ended) << "the red X did not end the editor";
    };
    for (const bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "the arrow jumped to and clicked at once" : "the arrow moved to, then clicked");
        InNewSymbol(jump ? "Pin2" : "Pin", [&](ZoDrawingEditorModal& editor) { pinThenArrow(editor, jump); });
        EXPECT_TRUE(ended) << "in a new element";

        ASSERT_TRUE(PlacedFromLibrary(wxGetTranslation("Pumpe")));
        EXPECT_TRUE(InSymbolEditorOpenedBy([&] { DoubleClickOnThePump(); },
                                           [&](ZoDrawingEditorModal& editor) { pinThenArrow(editor, jump); }))
            << "no symbol editor came";
        EXPECT_TRUE(ended) << "in a placed pump";
    }
    CloseProjectUnsaved();
}

// A press on the selected rectangle and a drag move it, after an edit with
// the Editiermodus too; the selection stays.
TEST_F(SymbolEditor, SelectionModeMovesASelectedShape)
{
    ASSERT_TRUE(ShowHydraulik());
    InNewSymbol("Verschoben", [&](ZoDrawingEditorModal& editor) {
        d2aRect* rect = RectangleAfterAnEdit(editor);
        ASSERT_TRUE(rect);
        ASSERT_TRUE(ClickEdge(*rect));
        ASSERT_TRUE(rect->GetSelected());
        const d2aBoundingBox before = rect->GetBbox();
        const double dx = before.GetWidth() / 2;
        m_drive.AwaitClickOfItsOwn();
        m_drive.DragFromTo(before.GetMinX(), (before.GetMinY() + before.GetMaxY()) / 2, before.GetMinX() + dx,
                           (before.GetMinY() + before.GetMaxY()) / 2);
        m_drive.Shot("symbol-editor-moved", &editor);
        EXPECT_NEAR(rect->GetBbox().GetMinX(), before.GetMinX() + dx, before.GetWidth() / 10)
            << "the drag did not move the rectangle";
        EXPECT_TRUE(rect->GetSelected()) << "the drag deselected the rectangle";
    });
    CloseProjectUnsaved();
}

// A paste while the zoom tool waits for its click: once the copy is placed
// the selection mode is back, not the zoom tool.
TEST_F(SymbolEditor, APasteLeavesTheSelectionModeBehind)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble middle = Middle();
    auto* input = Place<r700ZocoEingang>("Eingang", middle.m_x, middle.m_y);
    ASSERT_TRUE(input);
    const wxPoint2DDouble at = CentreOf(*input);
    m_drive.AwaitClickOfItsOwn();
    ClickEmptyPaper();
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
    ASSERT_TRUE(input->GetSelected());
    m_drive.Key('C', wxMOD_CONTROL);
    m_drive.ClickTool(CmdMenu_PushTool_Zoom_OneShot().GetId());
    auto* tools = wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr);
    ASSERT_TRUE(tools);
    ASSERT_FALSE(wxDynamicCast(tools->GetFirstTool(), d2aMasterDrawBase)) << "the zoom tool did not start";
    m_drive.MoveTo(middle.m_x + 2000, middle.m_y);
    m_drive.Key('V', wxMOD_CONTROL);
    m_drive.MoveTo(middle.m_x + 3000, middle.m_y + 1000);
    m_drive.Simulator().MouseClick();
    ProgramDriver::Settle();
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 2u) << "the copy was not placed";
    EXPECT_TRUE(wxDynamicCast(tools->GetFirstTool(), d2aMasterDrawBase))
        << "after the paste the tool is " << tools->GetFirstTool()->GetClassInfo()->GetClassName();
    CloseProjectUnsaved();
}

// Copied in the editor, the rectangle alone pastes into the Hydraulik
// drawing: the main window's Paste is offered and places it.
TEST_F(SymbolEditor, ARectangleCopiedInTheEditorPastesIntoTheDrawing)
{
    ASSERT_TRUE(ShowHydraulik());
    InNewSymbol("Kopiert", [&](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = Visible();
        d2aRect* rect = DrawRectangle(editor, {view.m_x + view.m_width * 0.4, view.m_y + view.m_height * 0.4},
                                      {view.m_x + view.m_width * 0.6, view.m_y + view.m_height * 0.6});
        ASSERT_TRUE(rect);
        ASSERT_TRUE(PickByEdge(*rect));
        ASSERT_TRUE(rect->GetSelected());
        m_drive.Key('C', wxMOD_CONTROL);
        ClickEditorTool(editor, ID_EDITOR_STORE_EXIT);
    });
    const size_t before = Shapes().size();
    FrameApp& frame = m_drive.Frame();
    const wxPoint2DDouble middle = Middle();
    m_drive.MoveTo(middle.m_x, middle.m_y);
    ProgramDriver::Settle();
    wxMenuItem* paste = frame.GetMenuBar()->FindItem(wxID_PASTE);
    ASSERT_TRUE(paste);
    // GTK brings a menu's entries up to date when the menu opens; an entry
    // read without that shows what it was when its menu last opened.
    frame.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    ProgramDriver::Settle();
    EXPECT_TRUE(paste->IsEnabled()) << "Einfügen is not offered for the rectangle";
    m_drive.Key('V', wxMOD_CONTROL);
    m_drive.MoveTo(middle.m_x + 100, middle.m_y + 100);
    m_drive.Simulator().MouseClick();
    ProgramDriver::Settle();
    const std::vector<d2aCanvasObject*> now = Shapes();
    ASSERT_EQ(now.size(), before + 1) << "the rectangle was not pasted";
    EXPECT_TRUE(wxDynamicCast(now.back(), d2aRect));
    m_drive.Shot("symbol-editor-rectangle-pasted-into-drawing");
    CloseProjectUnsaved();
}

// A shape copied and pasted into the same symbol brings no reference out
// of its drawing: storing the symbol and choosing the new element in the
// library warn of nothing.
TEST_F(SymbolEditor, APastedShapeLeavesNoUnresolvedReference)
{
    ASSERT_TRUE(ShowHydraulik());
    pelkotest::LogCapture log;
    InNewSymbol("Eingefuegt", [&](ZoDrawingEditorModal& editor) {
        const wxRect2DDouble view = Visible();
        d2aRect* rect = DrawRectangle(editor, {view.m_x + view.m_width * 0.3, view.m_y + view.m_height * 0.3},
                                      {view.m_x + view.m_width * 0.5, view.m_y + view.m_height * 0.5});
        ASSERT_TRUE(rect);
        ASSERT_TRUE(PickByEdge(*rect));
        m_drive.Key('C', wxMOD_CONTROL);
        m_drive.MoveTo(view.m_x + view.m_width * 0.7, view.m_y + view.m_height * 0.7);
        m_drive.Key('V', wxMOD_CONTROL);
        m_drive.MoveTo(view.m_x + view.m_width * 0.75, view.m_y + view.m_height * 0.75);
        m_drive.Simulator().MouseClick();
        ProgramDriver::Settle();
        EXPECT_EQ(Shapes().size(), 2u) << "the copy was not pasted";
        ClickEditorTool(editor, ID_EDITOR_STORE_EXIT);
    });
    EXPECT_TRUE(m_drive.ClickTreeItem("Eingefuegt"));
    ProgramDriver::Settle();
    for (const pelkotest::LogCapture::Entry& entry : log.Entries())
        EXPECT_GT(entry.level, static_cast<wxLogLevel>(wxLOG_Warning)) << "warned: " << entry.text;
    CloseProjectUnsaved();
}

} // namespace

namespace
{

// Every place of the program that reads what the clipboard holds, met with
// another program's copy while that program hangs (stopped, as by a
// debugger): the window goes on at once; where the program reads the
// clipboard itself its status bar tells within a few seconds that the
// paste was given up, and the answer that comes once the other program
// goes on pastes nothing; a paste after that takes the text.
class HungClipboardOwner;
struct HungOwnerCase {
    const char* name;
    const char* where;
    // Brings the program to the place and runs the check there with the
    // window whose status bar tells (null where the toolkit reads: a text
    // field's own paste waits for the answer without holding the window).
    std::function<void(HungClipboardOwner&, const std::function<void(wxFrame*)>& check)> at;
    std::function<void(HungClipboardOwner&)> paste;
    std::function<bool(HungClipboardOwner&)> pasted;
};

class HungClipboardOwner : public SymbolEditor, public ::testing::WithParamInterface<HungOwnerCase>
{
public:
    void PressPaste() { m_drive.Key('V', wxMOD_CONTROL); }
    void MenuPaste() { Menu(wxID_PASTE); }
    // A placing tool holds the pasted text in the drawing shown.
    bool Placing()
    {
        auto* tools =
            m_drive.Part() ? wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr) : nullptr;
        return tools && wxDynamicCast(tools->GetFirstTool(), d2aDragMultiNewTool);
    }
    // The text being edited has the pasted text.
    bool EditedTextHasIt()
    {
        auto* tools =
            m_drive.Part() ? wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr) : nullptr;
        auto* edit = tools ? wxDynamicCast(tools->GetFirstTool(), d2aObjectEditTool) : nullptr;
        auto* text = edit ? wxDynamicCast(edit->GetTargetObject(), d2aText) : nullptr;
        return text && text->GetText().Contains("Kessel");
    }
    void InProgrammierung(const std::function<void(wxFrame*)>& check)
    {
        ASSERT_TRUE(NewProject());
        const wxPoint2DDouble middle = Middle();
        m_drive.MoveTo(middle.m_x, middle.m_y);
        check(&m_drive.Frame());
        m_drive.Key(WXK_ESCAPE);
        CloseProjectUnsaved();
    }
    void InAText(const std::function<void(wxFrame*)>& check)
    {
        ASSERT_TRUE(ShowHydraulik());
        const wxPoint2DDouble middle = Middle();
        m_drive.ClickTool(CmdMenu_PushTool_DrawText().GetId());
        m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(middle.m_x, middle.m_y));
        for (const char key : std::string("ab"))
            m_drive.Key(key);
        check(&m_drive.Frame());
        m_drive.Key(WXK_ESCAPE);
        CloseProjectUnsaved();
    }
    void InTheSymbolEditor(const std::function<void(wxFrame*)>& check)
    {
        ASSERT_TRUE(ShowHydraulik());
        InNewSymbol("Haengt", [&](ZoDrawingEditorModal& editor) {
            const wxRect2DDouble view = Visible();
            m_drive.MoveTo(view.m_x + view.m_width / 2, view.m_y + view.m_height / 2);
            check(&editor);
            m_drive.Key(WXK_ESCAPE);
        });
        CloseProjectUnsaved();
    }
    void InAField(const std::function<void(wxFrame*)>& check)
    {
        ASSERT_TRUE(NewProject());
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoPageSetupDialog>(
            answers,
            [&](ZoPageSetupDialog& dialog) {
                wxTextCtrl& field = *dialog.GetField(ZoPageSetupDialog::ID_HEADER_LEFT);
                ASSERT_TRUE(pelkotest::UserKeys::Focus(field));
                field.SelectAll();
                m_field = &field;
                check(nullptr);
                m_field = nullptr;
            },
            wxID_CANCEL);
        Menu(CmdMenu_ZoPrintSetup().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return answers.Shown() == 1; }));
        CloseProjectUnsaved();
    }
    bool FieldHasIt() { return m_field && m_field->GetValue().Contains("Kessel"); }

    // One field of the window's status bar tells that a paste was given up.
    static bool Tells(wxFrame& window)
    {
        const wxString giveUp = wxGetTranslation("The clipboard does not answer: nothing was pasted.");
        wxStatusBar* bar = window.GetStatusBar();
        for (int i = 0; bar && i < bar->GetFieldsCount(); ++i)
            if (bar->GetStatusText(i) == giveUp)
                return true;
        return false;
    }

    // The check at the place: the paste while the owner hangs, and again
    // once it answers.
    void Check(wxFrame* tells)
    {
        const HungOwnerCase& place = GetParam();
        pelkotest::ForeignClipboard owner("Kessel");
        ASSERT_TRUE(owner.Owns());
        // The program has heard of the copy and what it offers.
        ProgramDriver::Settle(50);
        owner.Hang();
        // Should the program wait for it, it goes on after a while, so that
        // the test ends.
        std::mutex lock;
        std::condition_variable ended;
        bool over = false;
        std::thread waker([&] {
            std::unique_lock<std::mutex> held(lock);
            if (!ended.wait_for(held, std::chrono::seconds(12), [&] { return over; }))
                owner.Wake();
        });
        wxStopWatch watch;
        place.paste(*this);
        const long took = watch.Time();
        const bool told = !tells || ProgramDriver::Until([&] { return Tells(*tells); }, 8000);
        m_drive.Shot(std::string("hung-clipboard-owner-") + place.name, tells ? tells : &m_drive.Frame());
        {
            const std::lock_guard<std::mutex> held(lock);
            over = true;
        }
        ended.notify_all();
        waker.join();
        EXPECT_LT(took, 1500) << place.where << ": the paste held the window while the owner hung";
        EXPECT_TRUE(told) << place.where << ": the status bar does not tell that the paste was given up";
        if (tells) {
            EXPECT_FALSE(place.pasted(*this)) << place.where << ": pasted before the owner answered";
        }
        owner.Wake();
        ProgramDriver::Settle(50);
        if (tells) {
            EXPECT_FALSE(place.pasted(*this))
                << place.where << ": the late answer was pasted after the give-up";
        }
        if (!place.pasted(*this))
            place.paste(*this);
        EXPECT_TRUE(ProgramDriver::Until([&] { return place.pasted(*this); }, 3000))
            << place.where << ": nothing pasted from the owner that answers again";
    }

private:
    wxTextCtrl* m_field = nullptr;
};

using Owner = HungClipboardOwner;
using Checked = std::function<void(wxFrame*)>;

const HungOwnerCase hungOwnerCases[] = {
    {"ProgrammierungKey", "Programmierung, Strg+V", [](Owner& o, const Checked& c) { o.InProgrammierung(c); },
     [](Owner& o) { o.PressPaste(); }, [](Owner& o) { return o.Placing(); }},
    {"ProgrammierungMenu", "Programmierung, Bearbeiten > Einfügen",
     [](Owner& o, const Checked& c) { o.InProgrammierung(c); }, [](Owner& o) { o.MenuPaste(); },
     [](Owner& o) { return o.Placing(); }},
    {"EditedText", "a text being edited, Strg+V", [](Owner& o, const Checked& c) { o.InAText(c); },
     [](Owner& o) { o.PressPaste(); }, [](Owner& o) { return o.EditedTextHasIt(); }},
    {"SymbolEditor", "the symbol editor, Strg+V", [](Owner& o, const Checked& c) { o.InTheSymbolEditor(c); },
     [](Owner& o) { o.PressPaste(); }, [](Owner& o) { return o.Placing(); }},
    {"DialogField", "a text field of a dialog, Strg+V", [](Owner& o, const Checked& c) { o.InAField(c); },
     [](Owner& o) { o.PressPaste(); }, [](Owner& o) { return o.FieldHasIt(); }},
};

} // namespace

TEST_P(HungClipboardOwner, APasteGivesUpAndTheWindowGoesOn)
{
    GetParam().at(*this, [this](wxFrame* tells) { Check(tells); });
}

INSTANTIATE_TEST_SUITE_P(EveryReader, HungClipboardOwner, ::testing::ValuesIn(hungOwnerCases),
                         [](const ::testing::TestParamInfo<HungOwnerCase>& info) {
                             return std::string(info.param.name);
                         });

// A drop reads its data through the toolkit's drag, which never holds the
// window: another program drags a project file over the drawing and drops
// it; when it answers, the project opens, and when it hangs on the drop's
// question the window goes on at once and opens nothing.
TEST_F(SymbolEditor, ADropFromAProgramThatHangsLeavesTheWindowGoing)
{
    ASSERT_TRUE(NewProject());
    using WindowOf = void* (*)(void*);
    using IdOf = unsigned long (*)(void*);
    const auto windowOf = reinterpret_cast<WindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const auto idOf = reinterpret_cast<IdOf>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    ASSERT_TRUE(windowOf && idOf);
    const unsigned long frameId = idOf(windowOf(m_drive.Frame().GetHandle()));
    const wxPoint2DDouble middle = Middle();
    const wxPoint at = m_drive.ToScreen(middle.m_x, middle.m_y);
    m_drive.MoveTo(middle.m_x, middle.m_y);
    wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
    const size_t before = tabs->GetPageCount();
    const wxString file = "file://" + wxString::FromUTF8(PELKO_TEST_DATA_DIR) + "/anlage.pdw\r\n";
    {
        pelkotest::ForeignClipboard answering(file, pelkotest::ForeignClipboard::Answers::AtOnce,
                                              {frameId, at.x, at.y});
        ASSERT_TRUE(answering.Owns());
        EXPECT_TRUE(ProgramDriver::Until([&] { return tabs->GetPageCount() == before + 1; }, 8000))
            << "the dropped project did not open";
    }
    CloseProjectUnsaved();
    ASSERT_TRUE(ProgramDriver::Until([&] { return tabs->GetPageCount() == before; }));
    pelkotest::ForeignClipboard hanging(file, pelkotest::ForeignClipboard::Answers::Never,
                                        {frameId, at.x, at.y});
    ASSERT_TRUE(hanging.Owns());
    wxStopWatch watch;
    ProgramDriver::Settle(50);
    m_drive.Key(WXK_ESCAPE);
    EXPECT_LT(watch.Time(), 1500) << "the drop held the window while its program hung";
    EXPECT_EQ(tabs->GetPageCount(), before) << "a project opened from a drop that brought nothing";
    CloseProjectUnsaved();
}
