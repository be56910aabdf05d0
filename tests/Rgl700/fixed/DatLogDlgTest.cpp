// The data-logging dialog under Xvfb: the tree of loggable sources, the
// buttons and their states, inserting and dropping items into the rows with
// the message when rows run out, the keys and buttons that empty rows, the
// colours, the general page, and the command as one undo step.
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "Rgl700/fixed/DataDatLogDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>

using pelkotest::ModalAnswers;

namespace
{

// Background of the rows from the first to the highest entry in use; the rows after that are
// white.
const wxColour DLBlau(230, 230, 255);

// A model without SX-Bus and without SD-card logging.
class OhneSDModell : public rgltest::Q9TestModell
{
public:
    OhneSDModell() : Q9TestModell(Ausstattung{.sx = false}) {}
    bool HasDatLog() const override { return false; }
};

// Drives the dialog without showing it: rows, clicks and tree selections go straight to its
// controls and handlers.
struct DatLogDlg : ::testing::Test {
    void SetUp() override
    {
        dlg = new r700DatLogDlg(nullptr, r700DatLogDlg::IdDlg, "Datenlogging");
        // Fills the dialog from the controller's log settings; edits stay in the dialog's own
        // copy, which GetDatLog returns.
        dlg->Set(*regler->GetDatLog());
    }
    void TearDown() override
    {
        // wx windows are removed with Destroy and not with delete, so the fixture holds a plain
        // pointer.
        dlg->Destroy();
        regler->ClearCommands();
    }

    // Page 0 has the analogue rows "A:1" onwards, page 1 the digital ones "D:1" onwards.
    wxPGProperty* Row(int page, const wxString& name) const
    {
        return dlg->GetGrid(page)->GetPropertyByName(name);
    }
    void Click(int id)
    {
        // Handled at once by the dialog. The button itself is not asked, so this works even while
        // it is disabled; a test has to check IsEnabled itself.
        wxCommandEvent event(wxEVT_BUTTON, id);
        dlg->ProcessWindowEvent(event);
    }
    // Selects the tree items (category and child positions) alone.
    void Waehle(const std::vector<std::pair<wxString, std::vector<int>>>& items)
    {
        dlg->GetTree()->UnselectAll();
        for (const auto& [kategorie, pfad] : items) {
            const wxTreeItemId item = dlg->FindItem(kategorie, pfad);
            // A failed ASSERT leaves only this helper; the test that called it goes on.
            ASSERT_TRUE(item.IsOk()) << kategorie;
            dlg->GetTree()->SelectItem(item, true);
        }
        // Called by hand, so the button states do not depend on events from the tree.
        dlg->UpdateButtons();
    }
    std::vector<wxString> Kategorien() const
    {
        std::vector<wxString> texte;
        wxTreeItemIdValue cookie;
        const wxTreeCtrl* tree = dlg->GetTree();
        // The cookie holds the place in the walk and has to be the same variable for both calls.
        for (wxTreeItemId i = tree->GetFirstChild(tree->GetRootItem(), cookie); i.IsOk();
             i = tree->GetNextChild(tree->GetRootItem(), cookie))
            texte.push_back(tree->GetItemText(i));
        return texte;
    }
    const r700DLTreeItemData* Data(const wxString& kategorie, const std::vector<int>& pfad) const
    {
        // Gives null for an item that carries no source, such as a system-value group.
        return dynamic_cast<const r700DLTreeItemData*>(
            dlg->GetTree()->GetItemData(dlg->FindItem(kategorie, pfad)));
    }
    // A point of the grid over the row, as a drop finds it.
    wxPoint Punkt(wxPGProperty* row) const
    {
        // Searches the page now open, so the row has to belong to that page.
        wxPropertyGrid* grid = dlg->GetGrid(dlg->GetPage());
        // The dialog is not shown: the grid gets room for some rows.
        grid->SetClientSize(300, 200);
        // Scrolls the row into view. The returned point is right only until the grid scrolls
        // again.
        grid->EnsureVisible(row);
        for (int y = 0; y < grid->GetClientSize().y; ++y)
            if (dlg->RowAt(wxPoint(5, y)) == row)
                return wxPoint(5, y);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded and
        // an origin point returned.
        ADD_FAILURE() << "no point over the row";
        return wxPoint();
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
    r700DatLogDlg* dlg = nullptr;
};

} // namespace

TEST_F(DatLogDlg, TheTreeListsWhatTheControllerCanLog)
{
    EXPECT_EQ(Kategorien(),
              (std::vector<wxString>{"Eingänge", "Ausgänge", "Fixwerte", "Systemwerte", "SX-Eingänge",
                                     "CAN-Eingänge Analog", "CAN-Eingänge Digital"}));
    // Positions in the tree start at 0, numbers at 1, and variables at 0 again: path {15, 9} is
    // output 16, variable 9. A path with one step means variable 0.
    const struct {
        const char* kategorie;
        std::vector<int> pfad;
        int typ, nr, var;
    } faelle[] = {
        {"Eingänge", {2}, 1, 3, 0},
        {"Eingänge", {2, 2}, 1, 3, 2},
        {"Ausgänge", {15, 9}, 2, 16, 9},
        {"Fixwerte", {63}, 4, 64, 0},
        {"SX-Eingänge", {0, 3}, 6, 1, 3},
        {"CAN-Eingänge Digital", {63, 1}, 8, 64, 1},
        {"CAN-Eingänge Analog", {4}, 7, 5, 0},
    };
    for (const auto& f : faelle) {
        const r700DLTreeItemData* data = Data(f.kategorie, f.pfad);
        ASSERT_TRUE(data) << f.kategorie;
        EXPECT_EQ(std::tuple(data->m_Typ, data->m_Nr, data->m_Var), std::tuple(f.typ, f.nr, f.var))
            << f.kategorie;
    }
    EXPECT_FALSE(dlg->FindItem("CAN-Eingänge Digital", {0, 2}).IsOk()) << "two variables";
    EXPECT_EQ(dlg->GetTree()->GetItemText(dlg->FindItem("Eingänge", {2})).BeforeFirst(':'), "3");
    // A system-value group has no source, its values have group and value.
    EXPECT_EQ(Data("Systemwerte", {0}), nullptr);
    const r700DLTreeItemData* sw = Data("Systemwerte", {1, 2});
    ASSERT_TRUE(sw);
    EXPECT_EQ(sw->m_Typ, 5);
    // For system values the number is the group and the variable the value, so the pair is checked
    // against the controller's own range.
    EXPECT_TRUE(regler->GetSystemwerte()->ImBereich(sw->m_Nr, sw->m_Var));
    EXPECT_EQ(dlg->GetNotebook()->GetPageCount(), 3u);

    d2aSmrtPtr<OhneSDModell> ohne(new OhneSDModell);
    r700DatLogDlg zweiter(nullptr, r700DatLogDlg::IdDlg, "Datenlogging");
    zweiter.Set(*ohne->GetDatLog());
    EXPECT_EQ(zweiter.FindItem("SX-Eingänge", {}).IsOk(), false);
    EXPECT_TRUE(zweiter.FindItem("CAN-Eingänge Analog", {}).IsOk());
    EXPECT_EQ(zweiter.GetNotebook()->GetPageCount(), 2u) << "no page \"Allgemein\"";
    // The 99 is a marker: with no general page to edit the interval, Get has to overwrite it with
    // the controller's value.
    r700DatLog neu(ohne.Get());
    neu.m_Interv = 99;
    zweiter.Get(neu);
    EXPECT_EQ(neu.m_Interv.GetWert(), ohne->GetDatLog()->m_Interv.GetWert())
        << "the controller's interval stays";
}

TEST_F(DatLogDlg, ButtonsFollowTreeAndRowsAndInsertMovesOn)
{
    EXPECT_FALSE(dlg->GetInsertButton()->IsEnabled());
    EXPECT_FALSE(dlg->GetRemoveButton()->IsEnabled());
    wxPropertyGrid* grid = dlg->GetGrid(0);
    grid->SelectProperty(Row(0, "A:10"), false);
    dlg->GetTree()->UnselectAll();
    dlg->UpdateButtons();
    // Remove needs a selected tree item as well as a row; a category is enough for it, but not for
    // Insert, which needs a source.
    EXPECT_FALSE(dlg->GetRemoveButton()->IsEnabled()) << "no tree item selected";
    Waehle({{"Eingänge", {}}});
    EXPECT_FALSE(dlg->GetInsertButton()->IsEnabled()) << "only a category";
    EXPECT_TRUE(dlg->GetRemoveButton()->IsEnabled());

    // Selected with the fixed values first, but inserted in the order of the tree: row 10 gets
    // input 5, rows 11 and 12 fixed values 1 and 2.
    Waehle({{"Fixwerte", {0}}, {"Fixwerte", {1}}, {"Eingänge", {4, 2}}});
    ASSERT_TRUE(dlg->GetInsertButton()->IsEnabled());
    Click(r700DatLogDlg::IdInsert);
    r700DatLog& dl = dlg->GetDatLog();
    EXPECT_EQ(dl.GetAnalog(10).GetQTyp(), 1);
    EXPECT_EQ(dl.GetAnalog(10).GetQEANr(), 5);
    EXPECT_EQ(dl.GetAnalog(10).GetQAvIndex(), 2);
    EXPECT_EQ(dl.GetAnalog(11).GetQTyp(), 4);
    EXPECT_EQ(dl.GetAnalog(12).GetQEANr(), 2);
    // Three rows were filled from 10 on, so the selection moves to the next free place, ready for
    // another insert.
    EXPECT_EQ(grid->GetSelection(), Row(0, "A:13"));
    EXPECT_EQ(Row(0, "A:11")->GetValueAsString(), dl.GetAnalog(11).GetQuelleText());
    EXPECT_EQ(regler->GetDatLog()->GetAnalog(11).GetQTyp(), 1) << "the controller's stays";

    // ChangeSelection sends no page event, hence the call of UpdateButtons. The general page has
    // no rows to fill or empty.
    dlg->GetNotebook()->ChangeSelection(2);
    dlg->UpdateButtons();
    EXPECT_FALSE(dlg->GetInsertButton()->IsEnabled());
    EXPECT_FALSE(dlg->GetRemoveButton()->IsEnabled());
}

TEST_F(DatLogDlg, DropsFillRowsUntilTheyRunOut)
{
    Waehle({{"Fixwerte", {0}}, {"Fixwerte", {1}}, {"Fixwerte", {2}}, {"Fixwerte", {3}}, {"Fixwerte", {4}}});
    // 62 is chosen because 64 is the last row: three rows are left for five items.
    const wxPoint bei62 = Punkt(Row(0, "A:62"));
    EXPECT_EQ(dlg->DropData(bei62, 1, wxDragCopy), wxDragError) << "no drag of this dialog runs";
    const uint32_t token = dlg->BeginDrag();
    // 0 would mean that no drag was started; the drop is accepted only with the token handed out
    // here.
    ASSERT_NE(token, 0u);
    EXPECT_EQ(dlg->DropData(bei62, token + 1, wxDragCopy), wxDragError) << "another drag's data";

    wxString meldung;
    {
        ModalAnswers answers;
        // Runs when the message box opens. It keeps the text in a variable outside the block,
        // since the dialog is gone when the text is compared.
        answers.Then([&meldung](wxDialog* shown) {
            if (auto* msg = dynamic_cast<wxMessageDialog*>(shown))
                meldung = msg->GetMessage();
            return static_cast<int>(wxID_OK);
        });
        EXPECT_EQ(dlg->DropData(bei62, token, wxDragCopy), wxDragCopy);
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_EQ(meldung, "Es können nur 3 der 5 Werte eingefügt werden.");
    r700DatLog& dl = dlg->GetDatLog();
    for (int n : {62, 63, 64})
        EXPECT_EQ(dl.GetAnalog(n).GetQEANr(), n - 61) << n;
    // Rows up to the highest entry in use are coloured, empty ones too.
    EXPECT_EQ(Row(0, "A:40")->GetCell(0).GetBgCol(), DLBlau);

    {
        // Has no answer prepared, since no message may appear; it only counts.
        ModalAnswers keine;
        Waehle({{"Fixwerte", {7}}, {"Fixwerte", {8}}, {"Fixwerte", {9}}});
        // Ends the first drag before the next begins, which then gets its own token for the new
        // selection.
        dlg->EndDrag();
        const uint32_t zweiter = dlg->BeginDrag();
        EXPECT_EQ(dlg->DropData(Punkt(Row(0, "A:62")), zweiter, wxDragMove), wxDragMove);
        EXPECT_EQ(keine.Shown(), 0u) << "exactly as many items as rows";
    }
    // Tree position 9 is fixed value 10, and it replaces the 3 left there by the first drop.
    EXPECT_EQ(dl.GetAnalog(64).GetQEANr(), 10);
    dlg->EndDrag();
}

TEST_F(DatLogDlg, KeysAndButtonsEmptyEntries)
{
    r700DatLog& dl = dlg->GetDatLog();
    wxPropertyGrid* grid = dlg->GetGrid(0);
    grid->SelectProperty(Row(0, "A:3"), false);
    wxKeyEvent pfeil(wxEVT_CHAR);
    pfeil.m_keyCode = WXK_DOWN;
    grid->ProcessWindowEvent(pfeil);
    EXPECT_TRUE(dl.GetAnalog(3).IsBenutzt()) << "an arrow moves";
    wxKeyEvent buchstabe(wxEVT_CHAR);
    // Key code and character are both set, as a real key press would have them.
    buchstabe.m_keyCode = 'x';
    buchstabe.m_uniChar = 'x';
    grid->ProcessWindowEvent(buchstabe);
    EXPECT_FALSE(dl.GetAnalog(3).IsBenutzt());
    EXPECT_EQ(Row(0, "A:3")->GetValueAsString(), "unbenutzt");
    EXPECT_EQ(Row(0, "A:3")->GetCell(0).GetBgCol(), DLBlau) << "below entry 16 in use";
    EXPECT_EQ(Row(0, "A:17")->GetCell(0).GetBgCol(), *wxWHITE);
    // Stops at the null entry and returns false: row 4 before it is emptied, row 5 after it stays.
    EXPECT_FALSE(dlg->DeletePara({Row(0, "A:4"), nullptr, Row(0, "A:5")}));
    EXPECT_FALSE(dl.GetAnalog(4).IsBenutzt());
    EXPECT_TRUE(dl.GetAnalog(5).IsBenutzt());

    dlg->GetNotebook()->ChangeSelection(1);
    Click(r700DatLogDlg::IdAlleLoeschenDigital);
    EXPECT_FALSE(dl.GetDigital(1).IsBenutzt());
    EXPECT_TRUE(dl.GetAnalog(1).IsBenutzt()) << "only the digital list";
    // With no digital entry left in use even the first row loses its colour.
    EXPECT_EQ(Row(1, "D:1")->GetCell(0).GetBgCol(), *wxWHITE);
    Click(r700DatLogDlg::IdStandardDigital);
    // The standard puts output n into row n, so row 16 has output 16 and row 17 stays empty.
    EXPECT_EQ(dl.GetDigital(16).GetQTyp(), 2);
    EXPECT_EQ(dl.GetDigital(16).GetQEANr(), 16);
    EXPECT_FALSE(dl.GetDigital(17).IsBenutzt()) << "beyond the outputs";
}

TEST_F(DatLogDlg, TheIntervalFollowsTheSDCardSwitch)
{
    ASSERT_TRUE(dlg->GetSDRow());
    EXPECT_FALSE(dlg->GetIntervRow()->IsEnabled());
    wxPropertyGrid* allgemein = dlg->GetSDRow()->GetGrid();
    // Acts like an entry by the user and sends the change event, to which the interval row
    // responds; setting the value silently would not show this.
    ASSERT_TRUE(allgemein->ChangePropertyValue(dlg->GetSDRow(), wxVariant(1L)));
    EXPECT_TRUE(dlg->GetIntervRow()->IsEnabled());
    ASSERT_TRUE(allgemein->ChangePropertyValue(dlg->GetIntervRow(), "120"));
    r700DatLog neu(regler.Get());
    dlg->Get(neu);
    // Get carries both values from the general page into a fresh object, the typed "120" as a
    // number.
    EXPECT_EQ(neu.m_SDLog.GetWert(), 1);
    EXPECT_EQ(neu.m_Interv.GetWert(), 120);
}

TEST_F(DatLogDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The change made in both runs, emptying row A:2; only the button that closes the dialog
    // differs.
    const auto leere = [](wxDialog* shown) {
        auto* d = dynamic_cast<r700DatLogDlg*>(shown);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->GetTitle(), "Datenlogging");
        d->DeletePara({d->GetGrid(0)->GetPropertyByName("A:2")});
    };
    {
        ModalAnswers answers;
        answers.Then(rgltest::Treibe(wxID_CANCEL, leere));
        EXPECT_FALSE(r700EditDatLog(*regler, nullptr));
    }
    // After Cancel there is no command at all, not even one without effect.
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_TRUE(regler->GetDatLog()->GetAnalog(2).IsBenutzt());
    {
        ModalAnswers answers;
        answers.Then(rgltest::Treibe(wxID_OK, leere));
        EXPECT_TRUE(r700EditDatLog(*regler, nullptr));
    }
    EXPECT_FALSE(regler->GetDatLog()->GetAnalog(2).IsBenutzt());
    EXPECT_TRUE(regler->GetDatLog()->GetAnalog(3).IsBenutzt());
    ASSERT_TRUE(processor->Undo());
    EXPECT_TRUE(regler->GetDatLog()->GetAnalog(2).IsBenutzt());
    // One Undo used up everything, so OK submitted exactly one command.
    EXPECT_FALSE(processor->CanUndo());
}
