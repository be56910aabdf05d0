// Escape and Enter in the main window's dialogs as the user presses them:
// Escape ends the page setup as Abbrechen does at any moment, the moment it
// opens too, and Enter in a field of the page setup or of the font dialog
// confirms it as OK does, Return as the keypad's Enter.
#include "GestureJourney.h"
#include "LayoutCheck.h"
#include "ToolkitMessages.h"
#include "UserKeys.h"

#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"
#include "Rgl700/fixed/DataDatLogDlg.h"
#include "common/ConfigPelko.h"
#include "dialogs/DialogFind.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "project/ZoPageSetup.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/odcombo.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

namespace
{

using pelkotest::UserKeys;
using programtest::ProgramDriver;

// How each modal dialog ended, in order.
class DialogEndings : public wxModalDialogHook
{
public:
    DialogEndings() { Register(); }
    ~DialogEndings() override { Unregister(); }
    DialogEndings(const DialogEndings&) = delete;
    DialogEndings& operator=(const DialogEndings&) = delete;

    const std::vector<int>& Codes() const { return m_codes; }

protected:
    int Enter(wxDialog*) override { return wxID_NONE; }
    void Exit(wxDialog* dialog) override { m_codes.push_back(dialog->GetReturnCode()); }

private:
    std::vector<int> m_codes;
};

struct EnterCase {
    const char* name;
    int key;

    friend void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }
};

const EnterCase EnterCases[] = {{"Return", WXK_RETURN}, {"KeypadEnter", WXK_NUMPAD_ENTER}};

class DialogKeys : public programtest::GestureJourney
{
protected:
    ZoDrawing* Drawing() { return wxDynamicCast(m_drive.Part()->GetDrawing(), ZoDrawing); }

    // The dialog the menu command opens, driven from inside its loop, and
    // how it ended (a dialog still open a while after fails the test and
    // is cancelled). Messages it shows meanwhile are answered OK from their
    // loop.
    int ThroughMenu(int command, std::function<void(wxDialog&)> drive, int messages = 0)
    {
        DialogEndings endings;
        pelkotest::ModalAnswers answers;
        answers.Then(Driven(std::move(drive)));
        for (int i = 0; i < messages; ++i)
            answers.Then(int(wxID_OK));
        Menu(command);
        ProgramDriver::Settle();
        return endings.Codes().empty() ? int(wxID_NONE) : endings.Codes().back();
    }
    // The pointer over the dialog, where keys go without a window manager.
    void PointerOver(wxDialog& dialog)
    {
        m_drive.Simulator().MouseMove(dialog.GetScreenRect().GetPosition() + wxPoint(20, 20));
        ProgramDriver::Settle(2);
    }
};

} // namespace

TEST_F(DialogKeys, EscapeEndsThePageSetupTheMomentItOpens)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    ZoDrawing* drawing = Drawing();
    ASSERT_TRUE(drawing);
    const std::int32_t left = drawing->GetMarginLeft();
    pelkotest::ToolkitMessageCount messages;
    const int ending = ThroughMenu(CmdMenu_ZoPrintSetup().GetId(), [this](wxDialog& dialog) {
        PointerOver(dialog);
        UserKeys::Press(WXK_ESCAPE);
    });
    EXPECT_EQ(ending, wxID_CANCEL);
    EXPECT_EQ(messages.Count(), 0) << messages.Last();
    EXPECT_EQ(drawing->GetMarginLeft(), left);
    CloseProjectUnsaved();
}

class DialogEnter : public DialogKeys, public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(DialogEnter, ConfirmsThePageSetupAndTheFontDialog)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    ZoDrawing* drawing = Drawing();
    ASSERT_TRUE(drawing);
    const int key = GetParam().key;

    const int setup = ThroughMenu(
        CmdMenu_ZoPrintSetup().GetId(),
        [this, key](wxDialog& dialog) {
            auto* page = dynamic_cast<ZoPageSetupDialog*>(&dialog);
            ASSERT_TRUE(page) << "another dialog came: " << dialog.GetTitle();
            EXPECT_EQ(programtest::OkNotDefault(dialog), "");
            // An empty margin keeps it open with its message.
            wxTextCtrl& left = *page->GetField(ZoPageSetupDialog::ID_MARGIN_LEFT);
            TypeIntoField(left, "9");
            UserKeys::Press(WXK_BACK);
            ProgramDriver::Until([&] { return left.IsEmpty(); }, 2000);
            UserKeys::Press(key);
            ProgramDriver::Settle(20);
            EXPECT_TRUE(dialog.IsModal()) << "the page setup took an empty margin";
            TypeIntoField(*page->GetField(ZoPageSetupDialog::ID_MARGIN_LEFT), "9.5");
            UserKeys::Press(key);
        },
        1);
    EXPECT_EQ(setup, wxID_OK) << "the page setup";
    EXPECT_EQ(drawing->GetMarginLeft(), 95);

    // In a field of the header's texts, which takes no line break.
    const int header = ThroughMenu(CmdMenu_ZoPrintSetup().GetId(), [this, key](wxDialog& dialog) {
        auto* page = dynamic_cast<ZoPageSetupDialog*>(&dialog);
        ASSERT_TRUE(page) << "another dialog came: " << dialog.GetTitle();
        wxTextCtrl& left = *page->GetField(ZoPageSetupDialog::ID_HEADER_LEFT);
        ASSERT_TRUE(ShowPageOf(left));
        TypeIntoField(left, "Plan");
        UserKeys::Press(key);
    });
    EXPECT_EQ(header, wxID_OK) << "the page setup from its header";
    EXPECT_EQ(drawing->GetHeader().GetLeft(), "Plan");

    const int font = ThroughMenu(CmdMenu_Selected_SetTextChanges().GetId(), [this, key](wxDialog& dialog) {
        auto* fonts = dynamic_cast<d2aTextPropDlgExt*>(&dialog);
        ASSERT_TRUE(fonts) << "another dialog came: " << dialog.GetTitle();
        EXPECT_EQ(programtest::OkNotDefault(dialog), "");
        TypeIntoField(*fonts->GetSizeField(), "14");
        UserKeys::Press(key);
    });
    EXPECT_EQ(font, wxID_OK) << "the font dialog";
    CloseProjectUnsaved();
}

// The small boxes that show a link above their OK: the keyboard starts on
// OK, so that Enter ends them as it ends every message box.
struct LinkBoxCase {
    const char* name;
    // The gesture that opens the box.
    std::function<void(ProgramDriver&)> open;

    friend void PrintTo(const LinkBoxCase& c, std::ostream* out) { *out << c.name; }
};

const LinkBoxCase LinkBoxCases[] = {
    {"MissingSimulator",
     [](ProgramDriver& drive) { drive.ClickTool(drive.Frame().GetFileToolBar(), ID_SIMULATION); }},
    {"About", [](ProgramDriver& drive) {
         wxCommandEvent about(wxEVT_MENU, wxID_ABOUT);
         drive.Frame().GetEventHandler()->ProcessEvent(about);
     }}};

class LinkBoxEnter : public DialogKeys, public ::testing::WithParamInterface<LinkBoxCase>
{
};

TEST_P(LinkBoxEnter, EndsTheBoxAsItsOk)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    DialogEndings endings;
    pelkotest::ModalAnswers answers;
    answers.Then(Driven([this](wxDialog& dialog) {
        PointerOver(dialog);
        wxWindow* focus = wxWindow::FindFocus();
        EXPECT_TRUE(focus && focus->GetId() == wxID_OK)
            << "the keyboard starts on " << (focus ? focus->GetClassInfo()->GetClassName() : L"nothing");
        UserKeys::Press(WXK_RETURN);
    }));
    GetParam().open(m_drive);
    ProgramDriver::Until([&] { return !endings.Codes().empty(); }, 5000);
    ASSERT_EQ(endings.Codes().size(), 1u) << "no box came";
    EXPECT_EQ(endings.Codes().back(), wxID_OK);
    CloseProjectUnsaved();
}

// The trees of several selections with a hidden root, reached by the
// keyboard, after a search typed first built the tree anew: Tab into the
// tree, then Down, Home and Right (then Down) choose rows as clicks would,
// what the dialog offers for a chosen row follows, and the last key ends
// the dialog from the tree.
struct TreeCase {
    const char* name;
    int command;
    wxTreeCtrl* (*tree)(wxDialog&);
    // The control the keyboard is in before Tab, or null for the tree
    // taking it at once.
    wxWindow* (*before)(wxDialog&);
    // Whether the dialog offers its action for the rows chosen, where it
    // needs no more than a row.
    bool (*offered)(wxDialog&);
    int lastKey;
    int ending;

    friend void PrintTo(const TreeCase& c, std::ostream* out) { *out << c.name; }
};

const TreeCase TreeCases[] = {
    {"Find", wxID_FIND, [](wxDialog& d) { return dynamic_cast<DialogFind&>(d).GetTree(); },
     [](wxDialog& d) -> wxWindow* { return dynamic_cast<DialogFind&>(d).GetSearchField(); },
     [](wxDialog& d) { return dynamic_cast<DialogFind&>(d).GetOkButton()->IsEnabled(); }, WXK_RETURN,
     wxID_OK},
    {"DataLogging", ID_DATENLOGGING, [](wxDialog& d) { return dynamic_cast<r700DatLogDlg&>(d).GetTree(); },
     nullptr, nullptr, WXK_ESCAPE, wxID_CANCEL},
};

class TreeKeys : public DialogKeys, public ::testing::WithParamInterface<TreeCase>
{
protected:
    static wxTreeItemId Chosen(wxTreeCtrl& tree)
    {
        wxArrayTreeItemIds chosen;
        return tree.GetSelections(chosen) == 1 ? chosen[0] : wxTreeItemId();
    }
};

TEST_P(TreeKeys, ChooseRowsWithoutAClick)
{
    const TreeCase& c = GetParam();
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(PlaceEntry(wxGetTranslation("Eingang"), Middle()));
    const int ending = ThroughMenu(c.command, [this, &c](wxDialog& dialog) {
        wxTreeCtrl& tree = *c.tree(dialog);
        PointerOver(dialog);
        if (c.before) {
            ASSERT_TRUE(UserKeys::Focus(*c.before(dialog)));
            // A search typed first builds the tree anew.
            UserKeys::Type(wxGetTranslation("Eingang"));
            ProgramDriver::Settle();
            UserKeys::Press(WXK_TAB);
            ASSERT_TRUE(ProgramDriver::Until([&] { return wxWindow::FindFocus() == &tree; }, 2000))
                << "Tab did not reach the tree";
        } else
            ASSERT_TRUE(UserKeys::Focus(tree));
        const wxTreeItemId first = tree.GetFirstVisibleItem();
        ASSERT_TRUE(first.IsOk());
        const auto press = [](int key) {
            UserKeys::Press(key);
            ProgramDriver::Settle(5);
        };
        press(WXK_DOWN);
        EXPECT_EQ(Chosen(tree), tree.GetNextVisible(first)) << "Down chose no row";
        press(WXK_HOME);
        EXPECT_EQ(Chosen(tree), first) << "Home chose no row";
        // Right opens a closed row, or goes into an open one.
        press(WXK_RIGHT);
        if (Chosen(tree) == first)
            press(WXK_DOWN);
        wxTreeItemIdValue cookie;
        EXPECT_EQ(Chosen(tree), tree.GetFirstChild(first, cookie)) << "Right chose no entry";
        EXPECT_TRUE(!c.offered || c.offered(dialog))
            << "the dialog does not offer its action for the entry chosen";
        UserKeys::Press(c.lastKey);
    });
    EXPECT_EQ(ending, c.ending);
    CloseProjectUnsaved();
}

// Every dialog of a block or peripheral device of the current controller,
// whose pages are property grids, opens with the keyboard on OK, where the
// focus shows, so that the first Enter confirms it. The catalogue's entries
// are dealt out over a few runs.
constexpr int gridDialogSlices = 4;

class GridDialogEnter : public DialogKeys, public ::testing::WithParamInterface<int>
{
};

TEST_P(GridDialogEnter, ConfirmsTheBlockDialogsFromTheStart)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    size_t row = 0, ran = 0;
    for (const programtest::CatalogueEntry& entry : programtest::CatalogueEntries(*tree)) {
        if (entry.kind != "block" && entry.kind != "device")
            continue;
        if (int(row++ % gridDialogSlices) != GetParam())
            continue;
        SCOPED_TRACE(entry.label.utf8_string());
        d2aCanvasObject* element = PlaceEntry(entry.label, Middle());
        ASSERT_TRUE(element) << "nothing was placed";
        DialogEndings endings;
        std::string focused;
        DriveDialog(*element, [&](wxDialog& dialog) {
            PointerOver(dialog);
            wxWindow* focus = wxWindow::FindFocus();
            if (!focus || focus->GetId() != wxID_OK)
                focused = focus ? wxString(focus->GetClassInfo()->GetClassName()).utf8_string() : "nothing";
            UserKeys::Press(WXK_RETURN);
        });
        EXPECT_EQ(focused, "") << "the keyboard starts not on OK";
        ASSERT_FALSE(endings.Codes().empty()) << "no dialog came";
        EXPECT_EQ(endings.Codes().back(), wxID_OK) << "the first Enter did not confirm the dialog";
        ++ran;
    }
    EXPECT_GT(ran, 0u);
    CloseProjectUnsaved();
}

INSTANTIATE_TEST_SUITE_P(Keys, GridDialogEnter, ::testing::Range(0, gridDialogSlices));

INSTANTIATE_TEST_SUITE_P(Keys, TreeKeys, ::testing::ValuesIn(TreeCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Keys, LinkBoxEnter, ::testing::ValuesIn(LinkBoxCases),
                         [](const ::testing::TestParamInfo<LinkBoxCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Keys, DialogEnter, ::testing::ValuesIn(EnterCases),
                         [](const ::testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

// After Datei > Neu the keyboard is in the drawing, so the catalogue beside
// it must not look as if it held the keys: no row of it shows the colour of
// a chosen row in a focused list. Once the user clicks into the catalogue,
// its keys reach it at once: Down moves to the next row, a typed name
// chooses the row it begins.
TEST_F(DialogKeys, TheCatalogueClaimsNoKeysAfterANewProject)
{
    m_drive.Frame().Raise();
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<ZoNewDocumentDialog>(
        answers, [](ZoNewDocumentDialog& dialog) { dialog.SetSelDevType(1); }, wxID_OK);
    ASSERT_TRUE(ChooseByKeys(0, CmdMenu_FileNew().GetId()));
    ASSERT_TRUE(ProgramDriver::Until([&] {
        return Controller() && m_drive.Part() && m_drive.Part()->GetDrawing() == Controller()->GetDrawing() &&
               m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
    }));
    ProgramDriver::Settle();
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    EXPECT_NE(wxWindow::FindFocus(), tree);
    wxImage shot(wxString::FromUTF8(m_drive.Shot("catalogue-after-new", tree)));
    ASSERT_TRUE(shot.IsOk());
    const wxColour chosen = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const auto near = [](int a, int b) { return std::abs(a - b) < 24; };
    int chosenPixels = 0;
    for (int y = 0; y < shot.GetHeight(); ++y)
        for (int x = 0; x < shot.GetWidth(); ++x)
            chosenPixels += near(shot.GetRed(x, y), chosen.Red()) &&
                            near(shot.GetGreen(x, y), chosen.Green()) &&
                            near(shot.GetBlue(x, y), chosen.Blue());
    EXPECT_LT(chosenPixels, 20)
        << "a row of the catalogue shows chosen in a focused list while the drawing has the keys";

    // Into the catalogue as Tab goes (the keyboard alone), then with a
    // click on its chosen row; its keys reach it either way.
    ASSERT_TRUE(UserKeys::Focus(*tree));
    const wxTreeItemId before = tree->GetSelection();
    UserKeys::Press(WXK_DOWN);
    ProgramDriver::Settle(5);
    EXPECT_TRUE(tree->GetSelection().IsOk() && tree->GetSelection() != before)
        << "Down did not reach the catalogue";
    m_drive.Shot("catalogue-focused", tree);
    const wxTreeItemId clicked = tree->GetSelection();
    ASSERT_TRUE(clicked.IsOk());
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickTreeItem(tree->GetItemText(clicked)));
    ASSERT_TRUE(ProgramDriver::Until([&] { return wxWindow::FindFocus() == tree; }, 2000));
    UserKeys::Press(WXK_DOWN);
    ProgramDriver::Settle(5);
    EXPECT_EQ(tree->GetSelection(), tree->GetNextVisible(clicked)) << "Down did not reach the catalogue";
    const wxString functions = _("Funktionen");
    UserKeys::Type(functions.Left(4));
    ProgramDriver::Settle(5);
    const wxTreeItemId typed = tree->GetSelection();
    EXPECT_TRUE(typed.IsOk() && tree->GetItemText(typed) == functions)
        << "the name typed did not reach the catalogue";
    m_drive.Shot("catalogue-keys", tree);
    CloseProjectUnsaved();
}

namespace
{

// What the lists, boxes and buttons of a dialog that keep a choice show,
// one after the other: the same text before and after a key means the key
// changed none of them.
std::string ChoicesShown(wxWindow& dialog)
{
    std::string shown;
    for (wxWindow* window : dialog.GetChildren()) {
        shown += ChoicesShown(*window);
        wxString value;
        if (auto* box = wxDynamicCast(window, wxCheckBox))
            value = box->GetValue() ? "1" : "0";
        else if (auto* radio = wxDynamicCast(window, wxRadioButton))
            value = radio->GetValue() ? "1" : "0";
        else if (auto* radios = wxDynamicCast(window, wxRadioBox))
            value << radios->GetSelection();
        else if (auto* choice = wxDynamicCast(window, wxChoice))
            value << choice->GetSelection();
        else if (auto* combo = wxDynamicCast(window, wxComboBox))
            value = combo->GetValue();
        else if (auto* drawn = wxDynamicCast(window, wxOwnerDrawnComboBox))
            value << drawn->GetSelection();
        else if (auto* list = wxDynamicCast(window, wxListBox))
            value << list->GetSelection();
        else
            continue;
        shown +=
            wxString(window->GetClassInfo()->GetClassName()).utf8_string() + "=" + value.utf8_string() + ";";
    }
    return shown;
}

// The dialogs whose keyboard starts in a check box, a radio box or a list,
// which take Enter for themselves where the user means the dialog's
// default button.
struct FirstControlCase {
    const char* name;
    // The menu command that opens the dialog.
    int command;
    // A setting the dialog changes, as text, and what OK makes of it
    // (null: OK leaves it as it was).
    std::function<std::string()> setting;
    std::function<std::string(const std::string&)> afterOk;
    // How Enter and Escape end it.
    int enterEnds;
    int escapeEnds;

    friend void PrintTo(const FirstControlCase& c, std::ostream* out) { *out << c.name; }
};

std::size_t OpenDocuments()
{
    const d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    return processor ? processor->GetDocuments().size() : 0;
}

const FirstControlCase FirstControlCases[] = {
    {"GlobalDesignations", ID_GLOBAL_BEZEICHNUNGEN,
     [] { return std::string(ConfigPelko::Get()->m_translateBDB ? "mehrsprachig" : "einsprachig"); }, nullptr,
     r700GlobalBenDefBezDlg::ID_SCHLIESSEN, r700GlobalBenDefBezDlg::ID_SCHLIESSEN},
    {"NewDocument", CmdMenu_FileNew().GetId(), [] { return std::to_string(OpenDocuments()) + " documents"; },
     [](const std::string& before) { return std::to_string(std::stoi(before) + 1) + " documents"; }, wxID_OK,
     wxID_CANCEL},
    {"ExtendedFillAndStroke", CmdMenu_Selected_SetExtStyle().GetId(), nullptr, nullptr, wxID_OK, wxID_CANCEL},
    {"PageSetup", CmdMenu_ZoPrintSetup().GetId(),
     [] {
         auto* drawing = wxDynamicCast(
             ZoDocument::GetCurrent() ? ZoDocument::GetCurrent()->GetDrawing() : nullptr, ZoDrawing);
         return drawing ? std::to_string(drawing->GetMarginLeft()) : std::string();
     },
     nullptr, wxID_OK, wxID_CANCEL},
};

class FirstControlKeys : public DialogKeys, public ::testing::WithParamInterface<FirstControlCase>
{
};

} // namespace

// Enter in the control the keyboard starts in presses the dialog's default
// button and changes nothing in the control; Escape ends the dialog as its
// Abbrechen (or Schließen) does, every setting as it was.
TEST_P(FirstControlKeys, EnterPressesTheDefaultButtonAndEscapeChangesNothing)
{
    const FirstControlCase& c = GetParam();
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(PlaceEntry(wxGetTranslation("Eingang"), Middle()));
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key == WXK_ESCAPE ? "Escape" : "Enter");
        const std::string setting = c.setting ? c.setting() : std::string();
        const std::size_t documents = OpenDocuments();
        DialogEndings endings;
        std::string before, after, focused;
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&](wxDialog& dialog) {
            PointerOver(dialog);
            ProgramDriver::Until(
                [&] {
                    wxWindow* focus = wxWindow::FindFocus();
                    return dialog.IsActive() && (!focus || wxGetTopLevelParent(focus) == &dialog);
                },
                2000);
            ProgramDriver::Settle(10);
            wxWindow* focus = wxWindow::FindFocus();
            focused = focus ? wxString(focus->GetClassInfo()->GetClassName()).utf8_string() : "a list";
            before = ChoicesShown(dialog);
            UserKeys::Press(key);
            ProgramDriver::Until([&] { return !dialog.IsModal(); }, 2000);
            after = ChoicesShown(dialog);
        }));
        Menu(c.command);
        ProgramDriver::Until([&] { return !endings.Codes().empty(); }, 5000);
        ASSERT_EQ(endings.Codes().size(), 1u) << "the dialog stayed open after the key in " << focused;
        EXPECT_EQ(endings.Codes().back(), key == WXK_ESCAPE ? c.escapeEnds : c.enterEnds)
            << "from " << focused;
        EXPECT_EQ(after, before) << "the key changed a choice of the dialog, from " << focused;
        if (c.setting) {
            const std::string expected = key == WXK_RETURN && c.afterOk ? c.afterOk(setting) : setting;
            EXPECT_EQ(c.setting(), expected) << "the key changed the setting, from " << focused;
        }
        ProgramDriver::Settle();
        // Datei > Neu confirmed made a project, which goes again.
        if (OpenDocuments() > documents)
            CloseProjectUnsaved();
    }
    CloseProjectUnsaved();
}

INSTANTIATE_TEST_SUITE_P(Keys, FirstControlKeys, ::testing::ValuesIn(FirstControlCases),
                         [](const ::testing::TestParamInfo<FirstControlCase>& info) {
                             return info.param.name;
                         });

// Every dialog of the menus opens over the main window, also where the
// main window does not fill the screen: a dialog made without its owner as
// parent was centred on the screen instead (Bildschirmausschnitt at 655,446
// beside a main window at 2,40 of 1000 x 700).
TEST_F(DialogKeys, TheMenusDialogsOpenOverTheMainWindow)
{
    FrameApp& frame = m_drive.Frame();
    frame.Raise();
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(PlaceEntry(wxGetTranslation("Eingang"), Middle()));
    const bool maximised = frame.IsMaximized();
    const wxRect before = frame.GetRect();
    frame.Maximize(false);
    frame.SetSize(wxRect(2, 40, 1000, 700));
    ProgramDriver::Until([&] { return frame.GetScreenRect().GetSize() == wxSize(1000, 700); }, 3000);
    ProgramDriver::Settle();
    const struct {
        const char* name;
        int command;
    } rows[] = {{"Datei > Neu", CmdMenu_FileNew().GetId()},
                {"Geräteeinstellungen", ID_GERAETE_EINST},
                {"Ein-/Ausgänge ordnen", ID_EINAUS_ORDNEN},
                {"Datenlogging", ID_DATENLOGGING},
                {"Seite einrichten", CmdMenu_ZoPrintSetup().GetId()},
                {"Exportieren > Funktionsdaten", ID_EXPORT_FUNKTIONSDATEN},
                {"Exportieren > Dokumentation", ID_DOKUMENTATION},
                {"Exportieren > Bildschirmausschnitt", CmdMenu_ImageExport().GetId()},
                {"Suchen", wxID_FIND},
                {"Erweiterte Füllung und Linie", CmdMenu_Selected_SetExtStyle().GetId()},
                {"Erweiterte Texteigenschaften", CmdMenu_Selected_SetTextChanges().GetId()},
                {"Globale benutzerdef. Bezeichnungen", ID_GLOBAL_BEZEICHNUNGEN},
                {"Info", wxID_ABOUT}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const wxRect main = frame.GetScreenRect();
        wxRect shown;
        const int ending = ThroughMenu(row.command, [&](wxDialog& dialog) {
            // Where the window manager put it, once it has.
            ProgramDriver::Until([&] { return dialog.IsShownOnScreen(); }, 2000);
            ProgramDriver::Settle(20);
            shown = dialog.GetScreenRect();
            dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(ending, wxID_CANCEL);
        ASSERT_FALSE(shown.IsEmpty()) << "no dialog came";
        const wxPoint centre(shown.x + shown.width / 2, shown.y + shown.height / 2);
        EXPECT_TRUE(main.Contains(centre)) << "at " << shown.x << "," << shown.y << " " << shown.width << "x"
                                           << shown.height << " beside the main window at " << main.x << ","
                                           << main.y << " " << main.width << "x" << main.height;
        // Within the main window where it fits, give or take a frame.
        constexpr int frameWidth = 30;
        const bool fits = shown.width < main.width && shown.height < main.height;
        EXPECT_TRUE(!fits || wxRect(main).Inflate(frameWidth).Contains(shown))
            << "at " << shown.x << "," << shown.y << " to " << shown.GetRight() << "," << shown.GetBottom()
            << " beside the main window from " << main.x << "," << main.y << " to " << main.GetRight() << ","
            << main.GetBottom();
    }
    frame.SetSize(before);
    if (maximised)
        frame.Maximize(true);
    ProgramDriver::Settle();
    CloseProjectUnsaved();
}
