// Every command of the menus, tool bars and context menus that changes a
// project, done on a small project of each controller generation, and then
// the project saved under a new name, closed and opened again: what the
// opened project shows (the element classes and their counts on its pages,
// and what the command changed) is what it showed before the save, and
// nothing is reported as it opens. Alt+X after the command asks to save.
// Undo and redo of the command are saved and opened again the same way.
// One row of each generation opens its files in a fresh start of the
// program, the others after everything was closed.
#include "GestureJourney.h"
#include "ModalDrive.h"

#include "Rgl500/DataFunkUeber.h"
#include "Rgl500/DataFunkUeberDlg.h"
#include "Rgl500/DataFunktionen.h"
#include "Rgl500/DataGeraet/GeraetDlg.h"
#include "Rgl500/DataMeldungen.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/RearrangeIosDlg.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/controller/DataGeraetDlg.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/fixed/DataDatLogDlg.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "common/ZOComboBox.h"
#include "common/ZORearrangeList.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/Zoco.h"
#include "project/ZoPageSetup.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

using programtest::ProgramDriver;

namespace
{

// Set in the fresh start of the program that opens a row's files: their
// folder.
constexpr char FreshStartDir[] = "PELKO_SAVED_COMMANDS_DIR";
// Type 0 of the new-project dialog is the older controller, 1 the current.
constexpr int Older = 0;
constexpr int Current = 1;

class SavedCommands;

struct Row {
    const char* name;
    int devType;
    // Whether the row's files are opened in a fresh start of the program.
    bool fresh;
    // What the project holds before its first save.
    std::function<void(SavedCommands&)> prepare;
    std::function<void(SavedCommands&)> command;
    // What the command changed that no count of elements shows.
    std::function<std::string(SavedCommands&)> detail;
    bool undoable = true;
};

const std::vector<Row>& Rows();

// A project file and what the project showed as it was saved.
struct Saved {
    std::string path;
    std::string shown;
};

class SavedCommands : public programtest::GestureJourney, public ::testing::WithParamInterface<int>
{
public:
    using GestureJourney::ClickEmptyPaper;
    using GestureJourney::Driven;
    using GestureJourney::EndDialogBy;
    using GestureJourney::Ending;
    using GestureJourney::KeyOnPaper;
    using GestureJourney::ShowPageOf;
    using GestureJourney::TypeIntoField;
    using GestureJourney::TypeIntoRow;
    using GestureJourney::TypeText;

    // What a row copied does not stay for the journeys after it.
    void TearDown() override
    {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        programtest::GestureJourney::TearDown();
    }

    const Row& TheRow() const { return Rows()[size_t(GetParam())]; }
    Regler* DeviceNow() { return Device(); }
    std::vector<d2aCanvasObject*> ElementsNow() { return Elements(); }

    // What the project shows: the classes of the elements on its pages and
    // their counts, the page setup of the program drawing, and the row's
    // own detail.
    std::string Shown()
    {
        std::ostringstream shown;
        auto* document = wxDynamicCast(Document(), ZoDocument);
        const auto page = [&](const char* name, d2aDrawing* drawing) {
            std::map<std::string, int> classes;
            if (d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr)
                for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                    if (child && !child->GetRelease())
                        ++classes[wxString(child->GetClassInfo()->GetClassName()).utf8_string()];
            shown << name << ":";
            for (const auto& [name, count] : classes)
                shown << " " << name << " " << count;
            shown << "\n";
            if (auto* zo = wxDynamicCast(drawing, ZoDrawing))
                shown << name << " Seite: " << zo->GetMarginLeft() << " " << zo->GetMarginTop() << " "
                      << zo->GetMarginRight() << " " << zo->GetMarginBottom() << " \""
                      << zo->GetFooter().GetLeft().utf8_string() << "\"\n";
        };
        page("Hydraulik", document ? ZoGetOutsideWorldDrawing(document) : nullptr);
        page("Programmierung", Device() ? Device()->GetDrawing() : nullptr);
        if (TheRow().detail)
            shown << TheRow().detail(*this) << "\n";
        return shown.str();
    }

    // A second project of the same controller, in front; the first stays
    // open.
    void SecondProject()
    {
        Regler* first = Device();
        ASSERT_TRUE(NewProjectWith(TheRow().devType));
        ASSERT_NE(Device(), first);
        m_zoomed = false;
    }

    // Datei > Speichern unter, a new name in the row's folder.
    std::string SaveAs(const std::string& name)
    {
        const std::string path = m_dir.Path(name + ".pdw");
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSaveAs().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path) && answers.Remaining() == 0; }))
            << path << " was not saved";
        ProgramDriver::Settle();
        EXPECT_FALSE(Document() && Document()->IsModified()) << "still modified after saving " << name;
        return path;
    }

    // The tool bar's Speichern saves the project into its file, which is
    // then kept as a copy of that name.
    std::string SaveAgainAs(const std::string& name)
    {
        const wxString file = Document() ? Document()->GetFilename().GetFullPath() : wxString();
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return Document() && !Document()->IsModified(); }))
            << "Speichern did not save " << name;
        const std::string copy = m_dir.Path(name + ".pdw");
        EXPECT_TRUE(wxCopyFile(file, copy)) << file;
        return copy;
    }

    // Alt+X typed: the program asks whether to save, and
    // Abbrechen keeps it running with the project.
    void ExpectExitAsks(const char* after)
    {
        // Unmodified, Alt+X ends the program at once, and this run with it.
        ASSERT_TRUE(Document() && Document()->IsModified())
            << "the project is not modified " << after << ": Alt+X would end the program without asking";
        pelkotest::ModalAnswers answers;
        answers.Then([](wxDialog* shown) {
            EXPECT_TRUE(dynamic_cast<wxMessageDialog*>(shown))
                << "another dialog came: " << shown->GetTitle();
            return int(wxID_CANCEL);
        });
        m_drive.Key('X', wxMOD_ALT);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        if (answers.Remaining() != 0) {
            ADD_FAILURE() << "Alt+X did not ask to save " << after;
            // No question: the program is on its way out, unless the
            // command is not taken.
            answers.Then(wxID_CANCEL);
        }
        ProgramDriver::Settle();
        ASSERT_TRUE(ZoGetFrameApp()) << "the program ended";
        ASSERT_TRUE(Device()) << "the project was closed";
    }

    // Datei > Alle schließen: nothing is asked, since all is saved.
    void CloseAll()
    {
        pelkotest::ModalAnswers answers;
        Menu(CmdMenu_FileCloseAll().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return Device() == nullptr; })) << "the project stayed open";
        EXPECT_EQ(answers.Shown(), 0u) << "a saved project asked at its close";
    }

    // Datei > Öffnen of the file; what the project then shows, with what
    // was reported as it opened.
    std::string Reopened(const std::string& path, std::string& told)
    {
        pelkotest::LogCapture log;
        {
            pelkotest::ModalAnswers answers;
            answers.Then(pelkotest::ChooseFile(path));
            Menu(CmdMenu_FileOpen().GetId());
            EXPECT_TRUE(ProgramDriver::Until([&] { return Device() && m_drive.Part(); }, 10000))
                << path << " did not open";
            ProgramDriver::Settle();
            for (size_t i = 1; i < answers.Titles().size(); ++i)
                told += "dialog: " + answers.Titles()[i] + "\n";
        }
        for (const auto& entry : log.Entries())
            if (entry.level <= wxLOG_Warning)
                told += entry.text + "\n";
        std::string shown = Device() ? Shown() : std::string();
        CloseAll();
        return shown;
    }

    // The fresh start: each file named in the folder's list opened, and
    // what it showed written beside it.
    void OpenInFreshStart(const std::string& dir)
    {
        std::ifstream list(dir + "/files");
        for (std::string path; std::getline(list, path);) {
            std::string told;
            const std::string shown = Reopened(path, told);
            std::ofstream(path + ".shown") << shown;
            std::ofstream(path + ".told") << told;
        }
    }

    // The catalogue entry placed at a share of the view's width and height.
    d2aCanvasObject* PlaceAt(const wxString& entry, double across, double down)
    {
        // Zoomed in at the first, so that the elements are large enough to
        // be met by a click.
        if (!m_zoomed)
            ZoomedIn();
        m_zoomed = true;
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const double x =
            drawer->GetVisibleMinX() + (drawer->GetVisibleMaxX() - drawer->GetVisibleMinX()) * across;
        const double y =
            drawer->GetVisibleMinY() + (drawer->GetVisibleMaxY() - drawer->GetVisibleMinY()) * down;
        d2aCanvasObject* placed = PlaceEntry(entry, {x, y});
        EXPECT_TRUE(placed) << entry << " was not placed";
        return placed;
    }

    // The placed input made input 1, an analog input, in its dialog opened
    // by a double click.
    void AnalogInput1(d2aCanvasObject& input)
    {
        EXPECT_EQ(DriveDialog(input,
                              [this](wxDialog& shown) {
                                  auto* dialog = dynamic_cast<r700EingangDlg*>(&shown);
                                  EXPECT_TRUE(dialog) << "another dialog came: " << shown.GetTitle();
                                  if (dialog) {
                                      pelkotest::Choose(dialog->GetAuswahl(), wxEVT_COMBOBOX, 1);
                                      pelkotest::ChooseRow(*dialog->GetPGParam(),
                                                           dialog->GetRow(r700EingangDlg::ZTyp), "Analog");
                                  }
                                  EndDialogBy(shown, Ending::Ok);
                              }),
                  1u)
            << "no dialog on a double click on the input";
        ProgramDriver::Settle();
    }

    // Everything on the drawing shown chosen with Bearbeiten > Alles
    // markieren.
    void ChooseAll()
    {
        Menu(CmdMenu_Selected_SelectAll_NoUndo().GetId());
        ProgramDriver::Settle();
        size_t chosen = 0;
        for (const d2aCanvasObjectPtr& child : *m_drive.Part()->GetShowObject()->GetChildObjectList())
            chosen += !child->GetRelease() && child->GetSelected();
        EXPECT_GT(chosen, 0u) << "nothing chosen by Alles markieren";
    }
    // Everything chosen, then the key typed.
    void ChooseAllAndKey(int keycode, int modifiers = 0)
    {
        ChooseAll();
        m_drive.Key(keycode, modifiers);
        ProgramDriver::Settle();
    }
    // Everything chosen, then the tool of the main window's bars clicked.
    void ChooseAllAndClick(int tool)
    {
        ChooseAll();
        m_drive.ClickTool(tool);
        ProgramDriver::Settle();
    }

    // In a dialog's loop: a click into the spin control's field, its text
    // chosen whole with Ctrl+A and replaced by the typed one.
    void TypeIntoSpin(wxSpinCtrlDouble& spin, const wxString& text)
    {
        const wxRect area = spin.GetScreenRect();
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickScreen(wxPoint(area.x + area.width / 4, area.y + area.height / 2));
        m_drive.Key('A', wxMOD_CONTROL);
        for (const wxUniChar c : text)
            m_drive.Key(int(c));
        ProgramDriver::Settle();
        EXPECT_EQ(spin.GetTextValue(), text) << "the field does not show what was typed";
    }

    // In the function overview's loop: the first value of the left tree
    // clicked, then Hinzufügen.
    void AddFirstValue(r500FunkUeberDlg& dialog)
    {
        wxTreeCtrl& tree = *dialog.GetParaTree();
        std::function<wxTreeItemId(const wxTreeItemId&)> firstValue = [&](const wxTreeItemId& item) {
            if (auto* data = dynamic_cast<r500FunkUeberTreeItemData*>(tree.GetItemData(item));
                data && data->m_Zeile.m_Typ == 0 && !tree.ItemHasChildren(item))
                return item;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
                 child = tree.GetNextChild(item, cookie))
                if (const wxTreeItemId found = firstValue(child); found.IsOk())
                    return found;
            return wxTreeItemId();
        };
        const wxTreeItemId value = firstValue(tree.GetRootItem());
        ASSERT_TRUE(value.IsOk()) << "the overview offers no value";
        tree.EnsureVisible(value);
        ProgramDriver::Settle();
        wxRect row;
        ASSERT_TRUE(tree.GetBoundingRect(value, row, true));
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickScreen(tree.ClientToScreen(row.GetPosition() + row.GetSize() / 2));
        EXPECT_EQ(tree.GetSelection(), value) << "the click did not choose the value";
        auto* add = wxDynamicCast(dialog.FindWindow(r500FunkUeberDlg::IdAdd), wxButton);
        ASSERT_TRUE(add) << "no Hinzufügen";
        const wxRect area = add->GetScreenRect();
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickScreen(area.GetPosition() + area.GetSize() / 2);
        ProgramDriver::Settle();
    }

    // The texts of both pages.
    std::string Texts()
    {
        std::string texts = "Texte:";
        auto* document = wxDynamicCast(Document(), ZoDocument);
        for (d2aDrawing* drawing :
             {document ? static_cast<d2aDrawing*>(ZoGetOutsideWorldDrawing(document)) : nullptr,
              Device() ? Device()->GetDrawing() : nullptr})
            if (d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr)
                for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                    if (auto* text = wxDynamicCast(child.Get(), d2aText); text && !text->GetRelease())
                        texts += " \"" + text->GetText().utf8_string() + "\" " +
                                 text->GetFont().GetDescription().utf8_string() + " " +
                                 std::to_string(text->GetFont().GetSize());
        return texts;
    }

    // Where the elements of both pages lie, in their order on the page.
    std::string Places()
    {
        std::ostringstream places;
        auto* document = wxDynamicCast(Document(), ZoDocument);
        for (d2aDrawing* drawing :
             {document ? static_cast<d2aDrawing*>(ZoGetOutsideWorldDrawing(document)) : nullptr,
              Device() ? Device()->GetDrawing() : nullptr})
            if (d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr)
                for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                    if (child && !child->GetRelease()) {
                        const d2aBoundingBox box = child->GetBbox();
                        places << wxString(child->GetClassInfo()->GetClassName()).utf8_string() << " "
                               << std::lround(box.GetMinX()) << " " << std::lround(box.GetMinY()) << " "
                               << std::lround(box.GetMaxX()) << " " << std::lround(box.GetMaxY())
                               << " stroke " << child->GetStroke().GetWidth() << "\n";
                    }
        return places.str();
    }
    // The fill and line each shape of the drawing has of its own ("-" for
    // none): what it takes from its layer is not its own.
    std::string Styles()
    {
        std::ostringstream styles;
        for (const d2aCanvasObjectPtr& child : *Device()->GetDrawing()->GetRootObject()->GetChildObjectList())
            if (child && !child->GetRelease()) {
                const d2aFill fill = child->GetFill();
                const d2aStroke stroke = child->GetStroke();
                styles << wxString(child->GetClassInfo()->GetClassName()).utf8_string() << " fill "
                       << (!fill.GetData() ? std::string("-")
                           : fill.GetStyle() == d2aFILL_TRANSPARENT
                               ? std::string("transparent")
                               : fill.GetColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + " " +
                                     std::to_string(fill.GetStyle()))
                       << " line "
                       << (stroke.GetData()
                               ? stroke.GetColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + " " +
                                     std::to_string(stroke.GetWidth())
                               : "-")
                       << "\n";
            }
        return styles.str();
    }
    // An open polyline of three points drawn with the tool of the main
    // window's bar, ended by a double click; then the selection mode.
    void DrawPolylineHere()
    {
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const double left = drawer->GetVisibleMinX(), width = drawer->GetVisibleMaxX() - left;
        const double top = drawer->GetVisibleMinY(), height = drawer->GetVisibleMaxY() - top;
        m_drive.ClickTool(CmdMenu_PushTool_DrawPolylineL().GetId());
        const wxPoint2DDouble points[] = {{left + width * 0.2, top + height * 0.2},
                                          {left + width * 0.3, top + height * 0.3},
                                          {left + width * 0.4, top + height * 0.2}};
        for (const wxPoint2DDouble& point : points) {
            m_drive.AwaitClickOfItsOwn();
            if (&point == &points[2])
                m_drive.DoubleClickAt(point.m_x, point.m_y);
            else
                m_drive.ClickAt(point.m_x, point.m_y);
        }
        m_drive.ClickTool(CmdMenu_PushTool_Ma1().GetId());
        ProgramDriver::Settle();
    }
    // A rectangle drawn with the tool of the main window's bar: a click,
    // a move, a click; then the selection mode.
    void DrawRectangleHere()
    {
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const double left = drawer->GetVisibleMinX(), width = drawer->GetVisibleMaxX() - left;
        const double top = drawer->GetVisibleMinY(), height = drawer->GetVisibleMaxY() - top;
        m_drive.ClickTool(CmdMenu_PushTool_DrawRectangle().GetId());
        for (const double share : {0.55, 0.7}) {
            m_drive.MoveTo(left + width * share - 10, top + height * share - 10);
            m_drive.AwaitClickOfItsOwn();
            m_drive.ClickAt(left + width * share, top + height * share);
        }
        m_drive.ClickTool(CmdMenu_PushTool_Ma1().GetId());
        ProgramDriver::Settle();
    }

    // What was copied, pasted with the keys and placed by a click at a
    // share of the view.
    void PasteAt(int keycode, int modifiers, double across, double down, int wizard = wxID_NONE)
    {
        const size_t before = Elements().size();
        pelkotest::ModalAnswers answers;
        if (wizard != wxID_NONE)
            answers.Then(wizard);
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const double x =
            drawer->GetVisibleMinX() + (drawer->GetVisibleMaxX() - drawer->GetVisibleMinX()) * across;
        const double y =
            drawer->GetVisibleMinY() + (drawer->GetVisibleMaxY() - drawer->GetVisibleMinY()) * down;
        m_drive.MoveTo(x - 1200, y - 1200);
        m_drive.Key(keycode, modifiers);
        ProgramDriver::Settle();
        for (int i = 1; i <= 4; ++i)
            m_drive.MoveTo(x - 1200 + 300 * i, y - 1200 + 300 * i);
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseClick();
        EXPECT_TRUE(ProgramDriver::Until(
            [&] { return Elements().size() > before && answers.Remaining() == 0; }, 5000))
            << "nothing was pasted";
    }

    // A command of the main window's menu whose dialog answer drives.
    void MenuWithDialog(int id, pelkotest::ModalAnswers::Answer answer, size_t dialogs = 1)
    {
        pelkotest::ModalAnswers answers;
        answers.Then(std::move(answer));
        Menu(id);
        EXPECT_TRUE(ProgramDriver::Until(
            [&] { return answers.Shown() >= dialogs && answers.Remaining() == 0; }, 10000))
            << "the dialog of menu command " << id << " did not come";
        ProgramDriver::Settle();
    }

    // The menu command's dialog, of class D, filled in from inside its
    // loop and confirmed with a click on OK.
    template <class D> void OkInDialogOf(int id, std::function<void(D&)> fill)
    {
        MenuWithDialog(id, Driven([this, fill](wxDialog& shown) {
                           auto* dialog = dynamic_cast<D*>(&shown);
                           EXPECT_TRUE(dialog) << "another dialog came: " << shown.GetTitle();
                           if (dialog)
                               fill(*dialog);
                           EndDialogBy(shown, Ending::Ok);
                       }));
    }

    // The button of the dialog with that label clicked by the pointer.
    void ClickButtonLabelled(wxDialog& dialog, const wxString& label)
    {
        for (wxWindow* window : DescendantsOf(&dialog))
            if (auto* button = dynamic_cast<wxButton*>(window); button && button->GetLabel() == label) {
                const wxRect area = button->GetScreenRect();
                m_drive.AwaitClickOfItsOwn();
                m_drive.ClickScreen(area.GetPosition() + area.GetSize() / 2);
                return;
            }
        ADD_FAILURE() << "no button " << label;
    }

    // The Hydraulik page shown by a click on its tab.
    bool ShowHydraulik()
    {
        auto* document = wxDynamicCast(Document(), ZoDocument);
        return document && ShowProjectPage(wxGetTranslation("Hydraulik"), ZoGetOutsideWorldDrawing(document));
    }

    // The placed symbol of the Hydraulik page, and the shapes of its
    // symbol.
    d2aCameleonInst* PlacedSymbol()
    {
        auto* document = wxDynamicCast(Document(), ZoDocument);
        d2aDrawing* outside = document ? ZoGetOutsideWorldDrawing(document) : nullptr;
        if (d2aCanvasObject* root = outside ? outside->GetRootObject() : nullptr)
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (auto* instance = wxDynamicCast(child.Get(), d2aCameleonInst);
                    instance && !instance->GetRelease())
                    return instance;
        return nullptr;
    }
    std::string SymbolShapes()
    {
        d2aCameleonInst* instance = PlacedSymbol();
        d2aCameleon* cameleon = instance ? instance->GetCameleon() : nullptr;
        d2aSymbol* symbol = cameleon ? cameleon->GetSymbol(false) : nullptr;
        d2aCanvasObject* root =
            symbol && symbol->GetDrawing() ? symbol->GetDrawing()->GetRootObject() : nullptr;
        std::map<std::string, int> classes;
        if (root)
            for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
                if (child && !child->GetRelease())
                    ++classes[wxString(child->GetClassInfo()->GetClassName()).utf8_string()];
        std::string shown = "Symbol:";
        for (const auto& [name, count] : classes)
            shown += " " + name + " " + std::to_string(count);
        return shown;
    }

    // A symbol of the catalogue placed in the middle of the Hydraulik page.
    void PlaceSymbol(const wxString& entry)
    {
        ASSERT_TRUE(m_drive.ClickTreeItem(entry)) << entry;
        const wxPoint2DDouble middle = Middle();
        m_drive.MoveTo(middle.m_x - 3000, middle.m_y - 2000);
        m_drive.MoveTo(middle.m_x - 1000, middle.m_y - 1000);
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickAt(middle.m_x, middle.m_y);
        EXPECT_TRUE(ProgramDriver::Until([&] { return PlacedSymbol() != nullptr; }, 3000))
            << entry << " was not placed";
    }

    // The symbol editor a double click on the placed symbol opens: body
    // acts in its running loop and ends it.
    void EditPlacedSymbol(const std::function<void(ZoDrawingEditorModal&)>& body)
    {
        d2aCameleonInst* instance = PlacedSymbol();
        ASSERT_TRUE(instance) << "no symbol placed";
        const wxPoint2DDouble at = CentreOf(*instance);
        bool stored = false;
        EXPECT_TRUE(InSymbolEditorOpenedBy(
            [&] {
                m_drive.AwaitClickOfItsOwn();
                m_drive.DoubleClickAt(at.m_x, at.m_y);
            },
            [&](ZoDrawingEditorModal& editor) {
                body(editor);
                stored = RunningSymbolEditor() != &editor;
            }))
            << "no symbol editor came";
        EXPECT_TRUE(stored) << "the symbol editor stayed open";
    }

    // In the symbol editor: a rectangle drawn with its tool, a click at
    // one corner and one at the other, then the selection mode again.
    void DrawRectangle(ZoDrawingEditorModal& editor)
    {
        const auto tool = [&](int id) {
            for (wxWindow* child : editor.GetChildren())
                if (auto* bar = wxDynamicCast(child, wxAuiToolBar); bar && bar->FindTool(id)) {
                    m_drive.ClickTool(bar, id);
                    return;
                }
            ADD_FAILURE() << "the editor has no tool " << id;
        };
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const double left = drawer->GetVisibleMinX(), width = drawer->GetVisibleMaxX() - left;
        const double top = drawer->GetVisibleMinY(), height = drawer->GetVisibleMaxY() - top;
        tool(CmdMenu_PushTool_DrawRectangle().GetId());
        for (const double share : {0.1, 0.25}) {
            m_drive.MoveTo(left + width * share - 10, top + height * share - 10);
            m_drive.AwaitClickOfItsOwn();
            m_drive.ClickAt(left + width * share, top + height * share);
        }
        tool(CmdMenu_PushTool_MaSymbol1().GetId());
    }

    // F7 of the shown controller, its dialog confirmed and its file
    // dialog answered with path.
    void WriteFunctionData(const std::string& path)
    {
        pelkotest::ModalAnswers answers;
        answers.Then(ClickOk());
        answers.Then(pelkotest::ChooseFile(path));
        m_drive.Frame().SetFocus();
        m_drive.Key(WXK_F7);
        ProgramDriver::Until([&] { return answers.Remaining() == 0 && wxFileExists(path); }, 10000);
        ASSERT_TRUE(wxFileExists(path)) << "no function-data file";
    }

    std::string Path(const std::string& name) { return m_dir.Path(name); }
    void ClickUndo()
    {
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
        ProgramDriver::Settle();
    }
    void ClickRedo()
    {
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_REDO);
        ProgramDriver::Settle();
    }

private:
    // Whether the view was zoomed in for the elements placed.
    bool m_zoomed = false;
};

// The function blocks of the controller shown, in their order.
std::string FunctionOrder(SavedCommands& journey)
{
    std::string order = "Funktionen:";
    if (auto* q9 = wxDynamicCast(journey.DeviceNow(), ReglerQ9)) {
        if (const r700Funktionen* funks = q9->GetFunktionen())
            for (int i = 0; i < funks->GetAnz(); ++i)
                if (const r700Funktion* funk = funks->GetFunk(i); funk && funk->GetTyp().GetWert() != 0)
                    order += " " + std::to_string(funk->GetTyp().GetWert());
    } else if (auto* older = wxDynamicCast(journey.DeviceNow(), RGL500))
        for (int i = 0; i < older->m_Funktionen.GetAnz(); ++i)
            if (const r500Funktion* funk = older->m_Funktionen.GetFunk(i);
                funk && funk->GetTyp().GetWert() != 0)
                order += " " + std::to_string(funk->GetTyp().GetWert());
    return order;
}

// The messages of the older controller, in their order.
std::string MessageOrder(SavedCommands& journey)
{
    std::string order = "Meldungen:";
    if (auto* older = wxDynamicCast(journey.DeviceNow(), RGL500))
        for (int i = 0; i < older->m_Meldungen.GetAnz(); ++i)
            if (const r500Funktion* message = older->m_Meldungen.GetMeld(i))
                order += " " + std::to_string(message->GetFunkId());
    return order;
}

// The numbers of the inputs and outputs placed.
std::string ElementNumbers(SavedCommands& journey)
{
    std::string numbers = "Nummern:";
    for (d2aCanvasObject* element : journey.ElementsNow())
        if (auto* zoco = wxDynamicCast(element, Zoco))
            numbers += " " + wxString(zoco->GetClassInfo()->GetClassName()).utf8_string() + " " +
                       std::to_string(zoco->GetNum());
    // And the kinds of the current controller's first inputs, which the
    // numbers stand for.
    if (auto* q9 = wxDynamicCast(journey.DeviceNow(), ReglerQ9))
        for (size_t nr = 1; nr <= 4; ++nr)
            numbers +=
                " E" + std::to_string(nr) + " " + std::to_string(int((*q9->GetEingaenge())[nr].GetTyp()));
    return numbers;
}

// A picture of its own in the row's folder.
std::string Picture(SavedCommands& journey)
{
    wxImage red(48, 24);
    red.SetRGB(wxRect(0, 0, 48, 24), 200, 30, 30);
    const std::string path = journey.Path("rot.png");
    EXPECT_TRUE(red.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// The order of a rearranging dialog changed as the user changes it: the
// second row chosen with a click, then Hinauf, then OK.
pelkotest::ModalAnswers::Answer SecondRowUp(SavedCommands& journey)
{
    return SavedCommands::Driven([&journey](wxDialog& dialog) {
        auto* rearrange = dynamic_cast<ZORearrangeDlg*>(&dialog);
        EXPECT_TRUE(rearrange) << "another dialog came: " << dialog.GetTitle();
        if (rearrange) {
            ZORearrangeList* list = rearrange->GetCtrl()->GetList();
            list->SelectRow(1);
            wxDataViewEvent chosen(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->RowToItem(1));
            list->GetEventHandler()->ProcessEvent(chosen);
            ProgramDriver::Settle();
            journey.ClickButtonLabelled(dialog, wxGetTranslation("Hinauf"));
            ProgramDriver::Settle();
        }
        journey.EndDialogBy(dialog, SavedCommands::Ending::Ok);
    });
}

// Datei > Seite einrichten, a footer typed into its left field, then OK.
void FooterInPageSetup(SavedCommands& journey)
{
    journey.OkInDialogOf<ZoPageSetupDialog>(
        CmdMenu_ZoPrintSetup().GetId(), [&journey](ZoPageSetupDialog& dialog) {
            wxTextCtrl& footer = *dialog.GetField(ZoPageSetupDialog::ID_FOOTER_LEFT);
            journey.ShowPageOf(footer);
            journey.TypeIntoField(footer, "Anlage 7");
        });
}

void TwoBlocks(SavedCommands& journey, const char* first, const char* second)
{
    journey.PlaceAt(first, 0.3, 0.4);
    journey.PlaceAt(second, 0.6, 0.4);
}

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const int devType : {Current, Older}) {
            const bool current = devType == Current;
            const char* block = current ? "Analogfunktion" : "Logikfunktion";
            const char* other = current ? "Vergleichsfunktion" : "Analogfunktion";
            all.push_back({current ? "RGL700_Einfuegen" : "RGL500_Einfuegen", devType, true,
                           [block](SavedCommands& j) { j.PlaceAt(block, 0.3, 0.4); },
                           [](SavedCommands& j) {
                               j.ChooseAllAndKey('C', wxMOD_CONTROL);
                               j.PasteAt('V', wxMOD_CONTROL, 0.6, 0.6);
                           },
                           nullptr});
            all.push_back({current ? "RGL700_Bild" : "RGL500_Bild", devType, false, nullptr,
                           [](SavedCommands& j) {
                               const std::string picture = Picture(j);
                               j.MenuWithDialog(CmdMenu_FileImport().GetId(), pelkotest::ChooseFile(picture));
                           },
                           nullptr});
            all.push_back({current ? "RGL700_Funktionsdaten" : "RGL500_Funktionsdaten", devType, false,
                           // The function data of a block, which then is
                           // taken back: the import brings it again.
                           [block](SavedCommands& j) {
                               j.PlaceAt(block, 0.3, 0.4);
                               j.WriteFunctionData(j.Path("block.dat"));
                               j.ClickUndo();
                               EXPECT_TRUE(j.ElementsNow().empty()) << "undo left the block";
                           },
                           [](SavedCommands& j) {
                               j.MenuWithDialog(ID_IMPORT_FUNKTIONSDATEN,
                                                pelkotest::ChooseFile(j.Path("block.dat")));
                           },
                           nullptr});
            all.push_back({current ? "RGL700_FunktionenOrdnen" : "RGL500_FunktionenOrdnen", devType, false,
                           [block, other](SavedCommands& j) { TwoBlocks(j, block, other); },
                           [](SavedCommands& j) { j.MenuWithDialog(ID_FUNKTIONEN_ORDNEN, SecondRowUp(j)); },
                           FunctionOrder});
            // The page setup of the program page, and of the Hydraulik page
            // of the older controller's project.
            all.push_back({current ? "RGL700_Seite" : "RGL500_SeiteHydraulik", devType, false,
                           [current](SavedCommands& j) {
                               if (!current) {
                                   ASSERT_TRUE(j.ShowHydraulik());
                               }
                           },
                           FooterInPageSetup, nullptr});
        }
        all.push_back({"RGL700_Ausschneiden", Current, false,
                       [](SavedCommands& j) { TwoBlocks(j, "Analogfunktion", "Vergleichsfunktion"); },
                       [](SavedCommands& j) { j.ChooseAllAndKey('X', wxMOD_CONTROL); }, nullptr});
        all.push_back({"RGL500_Loeschen", Older, false,
                       [](SavedCommands& j) { TwoBlocks(j, "Logikfunktion", "Analogfunktion"); },
                       [](SavedCommands& j) { j.ChooseAllAndKey(WXK_DELETE); }, nullptr});
        all.push_back(
            {"RGL500_Ausrichten", Older, false,
             [](SavedCommands& j) {
                 j.PlaceAt("Logikfunktion", 0.3, 0.3);
                 j.PlaceAt("Analogfunktion", 0.6, 0.6);
             },
             [](SavedCommands& j) { j.ChooseAllAndClick(CmdMenu_Selected_Align_MinY_Dest().GetId()); },
             [](SavedCommands& j) { return j.Places(); }});
        all.push_back({"RGL500_Rechteck", Older, false, nullptr,
                       [](SavedCommands& j) { j.DrawRectangleHere(); },
                       [](SavedCommands& j) { return j.Places(); }});
        all.push_back({"RGL500_Text", Older, false, nullptr, [](SavedCommands& j) { j.TypeText("Anlage 7"); },
                       [](SavedCommands& j) { return j.Texts(); }});
        all.push_back({"RGL700_Schrift", Current, false, [](SavedCommands& j) { j.TypeText("Anlage"); },
                       [](SavedCommands& j) {
                           j.ChooseAll();
                           j.OkInDialogOf<d2aTextPropDlgExt>(
                               CmdMenu_Selected_SetTextChanges().GetId(), [&j](d2aTextPropDlgExt& dialog) {
                                   j.TypeIntoField(*dialog.GetSizeField(), "20");
                               });
                       },
                       [](SavedCommands& j) { return j.Texts(); }});
        all.push_back({"RGL700_Linie", Current, false, [](SavedCommands& j) { j.DrawRectangleHere(); },
                       [](SavedCommands& j) {
                           j.ChooseAll();
                           j.OkInDialogOf<d2aDialogStyle>(CmdMenu_Selected_SetExtStyle().GetId(),
                                                          [&j](d2aDialogStyle& dialog) {
                                                              j.TypeIntoSpin(*dialog.GetWidthControl(), "3");
                                                          });
                       },
                       [](SavedCommands& j) { return j.Places(); }});
        // A rectangle, an open polyline and a text, each without a fill or
        // line of its own: the undo gives each none again.
        all.push_back({"RGL700_FuellungUndLinie", Current, false,
                       [](SavedCommands& j) {
                           j.DrawRectangleHere();
                           j.DrawPolylineHere();
                           j.TypeText("Anlage");
                       },
                       [](SavedCommands& j) {
                           j.ChooseAll();
                           j.OkInDialogOf<d2aDialogStyle>(CmdMenu_Selected_SetExtStyle().GetId(),
                                                          [&j](d2aDialogStyle& dialog) {
                                                              j.TypeIntoSpin(*dialog.GetWidthControl(), "3");
                                                          });
                       },
                       [](SavedCommands& j) { return j.Styles(); }});
        all.push_back(
            {"RGL700_Drehen", Current, false,
             [](SavedCommands& j) {
                 ASSERT_TRUE(j.ShowHydraulik());
                 j.PlaceSymbol(wxGetTranslation("Pumpe"));
             },
             [](SavedCommands& j) { j.ChooseAllAndClick(CmdMenu_Selected_Rotate90LeftBbox().GetId()); },
             [](SavedCommands& j) { return j.Places(); }});
        all.push_back({"RGL500_MeldungenOrdnen", Older, false,
                       [](SavedCommands& j) { TwoBlocks(j, "Meldung", "Meldung"); },
                       [](SavedCommands& j) { j.MenuWithDialog(ID_MELDUNGEN_ORDNEN, SecondRowUp(j)); },
                       MessageOrder});
        all.push_back({"RGL500_Funktionsuebersicht", Older, false,
                       [](SavedCommands& j) { j.PlaceAt("Logikfunktion", 0.3, 0.4); },
                       [](SavedCommands& j) {
                           j.OkInDialogOf<r500FunkUeberDlg>(
                               ID_FUNKTIONSUEBERSICHT,
                               [&j](r500FunkUeberDlg& dialog) { j.AddFirstValue(dialog); });
                       },
                       [](SavedCommands& j) {
                           auto* older = wxDynamicCast(j.DeviceNow(), RGL500);
                           std::string lines = "Uebersicht:";
                           if (older)
                               for (size_t i = 0; i < older->m_FunkUeber.m_Zeilen.size(); ++i)
                                   lines += " \"" + older->m_FunkUeber.GetText(i).utf8_string() + "\"";
                           return lines;
                       }});
        all.push_back({"RGL500_Geraeteeinstellungen", Older, false, nullptr,
                       [](SavedCommands& j) {
                           j.OkInDialogOf<r500GeraetDlg>(ID_GERAETE_EINST, [&j](r500GeraetDlg& dialog) {
                               j.ShowPageOf(*dialog.GetKnoten()->GetCombo());
                               dialog.GetKnoten()->SetIndex(4);
                           });
                       },
                       [](SavedCommands& j) {
                           auto* older = wxDynamicCast(j.DeviceNow(), RGL500);
                           return "Knoten: " +
                                  std::to_string(older ? older->m_Netzwerk.m_Knoten.GetWert() : -1);
                       }});
        all.push_back({"RGL700_EinfuegenAlsCAN", Current, false,
                       [](SavedCommands& j) { j.PlaceAt("CAN-Ausgang", 0.3, 0.4); },
                       [](SavedCommands& j) {
                           j.ChooseAllAndKey('C', wxMOD_CONTROL);
                           j.PasteAt('V', wxMOD_CONTROL | wxMOD_ALT, 0.6, 0.6);
                       },
                       ElementNumbers});
        // Into another project, whose inputs the copy's input joins.
        all.push_back({"RGL700_EinfuegenAusAnderemProjekt", Current, true,
                       [](SavedCommands& j) {
                           j.AnalogInput1(*j.PlaceAt("Eingang", 0.3, 0.4));
                           j.PlaceAt("Analogfunktion", 0.6, 0.4);
                           j.ChooseAllAndKey('C', wxMOD_CONTROL);
                           j.SaveAs("quelle");
                           j.SecondProject();
                       },
                       [](SavedCommands& j) { j.PasteAt('V', wxMOD_CONTROL, 0.5, 0.6, int(wxID_OK)); },
                       ElementNumbers});
        all.push_back({"RGL700_EinAusgaengeOrdnen", Current, false,
                       [](SavedCommands& j) { j.AnalogInput1(*j.PlaceAt("Eingang", 0.3, 0.4)); },
                       [](SavedCommands& j) {
                           j.OkInDialogOf<r700RearrangeIosDlg>(
                               ID_EINAUS_ORDNEN, [](r700RearrangeIosDlg& dialog) {
                                   dialog.GetModel().ZeiVerschieben(r700cp::Eingang, 0, 3);
                               });
                       },
                       ElementNumbers});
        all.push_back({"RGL700_Geraeteeinstellungen", Current, false, nullptr,
                       [](SavedCommands& j) {
                           j.OkInDialogOf<r700GeraetDlg>(ID_GERAETE_EINST, [&j](r700GeraetDlg& dialog) {
                               j.TypeIntoRow(*dialog.GetGrid(), dialog.GetRow("WZeitzone"), "3");
                           });
                       },
                       [](SavedCommands& j) {
                           auto* q9 = wxDynamicCast(j.DeviceNow(), ReglerQ9);
                           return "Zeitzone: " +
                                  std::to_string(q9 ? q9->GetGeraeteEinst()->m_Zeitz.GetWert() : -1);
                       }});
        all.push_back({"RGL700_Datenlogging", Current, false, nullptr,
                       [](SavedCommands& j) {
                           j.OkInDialogOf<r700DatLogDlg>(ID_DATENLOGGING, [&j](r700DatLogDlg& dialog) {
                               wxPropertyGrid* grid = dialog.GetIntervRow()->GetGrid();
                               j.ShowPageOf(*grid);
                               pelkotest::ChooseRow(*grid, dialog.GetSDRow(), wxGetTranslation("Ja"));
                               ProgramDriver::Settle();
                               j.TypeIntoRow(*grid, dialog.GetIntervRow(), "45");
                           });
                       },
                       [](SavedCommands& j) {
                           auto* q9 = wxDynamicCast(j.DeviceNow(), ReglerQ9);
                           return "Intervall: " +
                                  std::to_string(q9 ? q9->GetDatLog()->m_Interv.GetWert() : -1);
                       }});
        all.push_back({"RGL700_Symbol", Current, true,
                       [](SavedCommands& j) {
                           ASSERT_TRUE(j.ShowHydraulik());
                           j.PlaceSymbol(wxGetTranslation("Pumpe"));
                       },
                       [](SavedCommands& j) {
                           j.EditPlacedSymbol([&j](ZoDrawingEditorModal& editor) {
                               j.DrawRectangle(editor);
                               wxCommandEvent store(wxEVT_MENU, ID_EDITOR_STORE_EXIT);
                               editor.GetEventHandler()->ProcessEvent(store);
                           });
                       },
                       [](SavedCommands& j) { return j.SymbolShapes(); }, false});
        return all;
    }();
    return rows;
}

TEST_P(SavedCommands, WhatTheCommandDidIsSavedAndOpenedAgain)
{
    const Row& row = TheRow();
    if (const char* dir = std::getenv(FreshStartDir)) {
        OpenInFreshStart(dir);
        return;
    }
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(row.devType));
    if (row.prepare)
        row.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    SaveAs("vorher");
    const std::string before = Shown();

    row.command(*this);
    ASSERT_FALSE(HasFatalFailure());
    const std::string after = Shown();
    EXPECT_NE(after, before) << "the command changed nothing that shows";
    m_drive.Shot(std::string("saved-commands-") + row.name);
    ExpectExitAsks("after the command");
    std::vector<Saved> saved = {{SaveAs("befehl"), after}};
    if (row.undoable) {
        ClickUndo();
        EXPECT_EQ(Shown(), before) << "undo did not take the command back";
        EXPECT_TRUE(Document()->IsModified()) << "undo left nothing to save";
        saved.push_back({SaveAgainAs("rueckgaengig"), before});
        ClickRedo();
        EXPECT_EQ(Shown(), after) << "redo did not bring the command again";
        EXPECT_TRUE(Document()->IsModified()) << "redo left nothing to save";
        saved.push_back({SaveAgainAs("wiederhergestellt"), after});
    }
    CloseAll();

    if (row.fresh) {
        const std::string dir = m_dir.Path("fresh");
        ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        {
            std::ofstream list(dir + "/files");
            for (const Saved& each : saved)
                list << each.path << "\n";
        }
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        const std::string log = dir + "/run.log";
        const pid_t child = ProgramDriver::StartSelf(name.c_str(), FreshStartDir, dir, log);
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the fresh start failed:\n"
                                                                            << pelkotest::TempDir::Read(log);
        for (const Saved& each : saved) {
            EXPECT_EQ(pelkotest::TempDir::Read(each.path + ".shown"), each.shown)
                << each.path << " in a fresh start";
            EXPECT_EQ(pelkotest::TempDir::Read(each.path + ".told"), "") << each.path << " in a fresh start";
        }
        return;
    }
    for (const Saved& each : saved) {
        std::string told;
        EXPECT_EQ(Reopened(each.path, told), each.shown) << each.path;
        EXPECT_EQ(told, "") << each.path;
    }
}

std::string RowName(const ::testing::TestParamInfo<int>& info)
{
    return Rows()[size_t(info.param)].name;
}

std::vector<int> RowIndexes()
{
    std::vector<int> indexes;
    for (size_t i = 0; i < Rows().size(); ++i)
        indexes.push_back(int(i));
    return indexes;
}

INSTANTIATE_TEST_SUITE_P(Commands, SavedCommands, ::testing::ValuesIn(RowIndexes()), RowName);

} // namespace
