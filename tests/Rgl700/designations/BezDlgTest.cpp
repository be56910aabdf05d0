// The designation dialog: its categories and rows, the search, adding and
// re-using user-defined designations, deleting recently used ones, and the
// round trip from the designation rows of a data dialog with its undoable
// change of the user-defined list.
#include "common/ConfigPelko.h"
#include "GridTestSupport.h"
#include "Rgl700/designations/DataBezDlg.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/designations/Uebersetzungsspeicher.h"
#include "TempDir.h"
#include "TestRegler.h"
#include "TestSupport.h"
#include "UserKeys.h"
#include "common/ZoMaxLengthPaste.h"

#include <derav2a/general/d2aCommandProcessor.h>
#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/strconv.h>
#include <wx/textctrl.h>

#include <array>
#include <string>
#include <vector>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// A controller with a drawing whose history takes the list's changes.
class BezDlgRegler : public rgltest::TestRegler, public ReglerQ9SimAccess
{
public:
    explicit BezDlgRegler(int anz = 250) : TestRegler(anz) {}
    d2aObject* GetReglerObject() override { return nullptr; }
    Q9SimulationAccess* GetQ9Simulation() override { return nullptr; }
    d2aCommandProcessor* GetDrawingCommandProcessor() override { return processor.Get(); }
    const r700GeraeteEinst* GetGeraeteEinst() const override { return &einst; }

    r700GeraeteEinst einst;
    d2aSmrtPtr<d2aCommandProcessor> processor{new d2aCommandProcessor()};
};

// An element with two standard groups before the user-defined one.
class TestBez : public r700Bezeichnung
{
public:
    explicit TestBez(const ReglerQ9Access* regler) : m_Regler(regler) {}
    wxString GetBez() const override { return {}; }
    int GetBezListIdx() const override { return m_BezGrp == 2 ? m_BezNr : -1; }
    const wxArrayString& GetBezGruppen() const override
    {
        static const wxArrayString gruppen{
            3, std::array<wxString, 3>{"Allgemein", "Klima", "Benutzerdef."}.data()};
        return gruppen;
    }
    const std::vector<r700BezList>& GetBezListe() override
    {
        static const r700BezList::Paar allgemein[] = {
            {"Pumpe", ""}, {"Kesselpumpe", "Pumpe des Kessels"}, {"Mischer", "Mischer"}};
        static const r700BezList::Paar klima[] = {{"Lüftung", ""}, {"Kühlung", ""}};
        m_BezListen = {r700BezList(allgemein, 3, "22"), r700BezList(klima, 2, "22"), r700BezList()};
        r700GetBenDefBezList(m_Regler, m_BezListen.back());
        return m_BezListen;
    }

private:
    const ReglerQ9Access* m_Regler;
};

// The bytes of a memory file: byte-order mark, UTF-16 little-endian lines.
std::string MemoryFile(const std::vector<wxString>& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << line << "\r\n";
    const wxCharBuffer utf16 = text.mb_str(wxMBConvUTF16LE());
    return "\xFF\xFE" + std::string(utf16.data(), utf16.length());
}

// Each test has its own configuration folder with the recently used
// designations "Zirkulation" (also in English) and "Garage"; the program
// runs in German.
struct BezDlgTest : ::testing::Test {
    void SetUp() override
    {
        TempDir::Put(dir.Path("UseLocalCfg.ini"), "");
        ConfigPelko::SetFolders({dir.Path(), dir.Path("etc")});
        ConfigPelko::Create();
        ConfigPelko::Get()->SetLanguageIso639("de");
        TempDir::Put(LastFile(), MemoryFile({"de\ten\t[comment]\t[length]", "Zirkulation\tcirculation",
                                             "Garage", "Pumpe"}));
        regler.bdb.SetText(0, "Keller");
        regler.bdb.SetText(2, "Dach");
    }
    void TearDown() override
    {
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }
    std::string LastFile() const { return dir.Path("LastDesignations.csv"); }

    void Fill(r700BezDlg& dlg, int grp, int nr)
    {
        TestBez bez(&regler);
        dlg.FillGrid(bez.GetBezGruppen(), bez.GetBezListe(), regler.bdb, grp, nr, "none", nullptr);
    }
    std::vector<wxString> Shown(const r700BezDlg& dlg) const
    {
        std::vector<wxString> texts;
        for (const auto& rows : dlg.GetRows())
            for (wxPGProperty* row : rows)
                if (dlg.GetGrid()->IsPropertyShown(row))
                    texts.push_back(row->GetValueAsString());
        return texts;
    }

    TempDir dir;
    BezDlgRegler regler;
};

TEST_F(BezDlgTest, CategoriesAndRows)
{
    r700BezDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetId(), 11100);
    EXPECT_EQ(dlg.GetTitle(), "Bezeichnungen verwalten");
    Fill(dlg, 2, 2);
    wxPropertyGrid* grid = dlg.GetGrid();
    ASSERT_EQ(dlg.GetRows().size(), 4u);
    EXPECT_EQ(dlg.GetRows()[0].size(), 3u);
    EXPECT_EQ(dlg.GetRows()[2].size(), 250u);
    EXPECT_EQ(dlg.GetRows()[3].size(), 3u);

    wxPGProperty* kessel = grid->GetProperty("00001");
    ASSERT_NE(kessel, nullptr);
    EXPECT_EQ(kessel->GetValueAsString(), "Kesselpumpe");
    EXPECT_EQ(kessel->GetHelpString(), "Pumpe des Kessels");
    EXPECT_TRUE(kessel->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(grid->GetProperty("00002")->GetHelpString(), "") << "long text equal to the short one";
    EXPECT_EQ(grid->GetProperty("01001")->GetValueAsString(), wxString::FromUTF8("Kühlung"));
    EXPECT_EQ(grid->GetProperty("Allgemein")->GetLabel(), "Allgemein");
    EXPECT_EQ(grid->GetProperty("BDB")->GetLabel(), "Benutzerdefinierte Bezeichnungen (max. 24 Zeichen)");
    EXPECT_EQ(dlg.GetRecentCategory(), grid->GetProperty("BDB DB"));

    // User-defined rows are numbered from 1; none is used by an element.
    wxPGProperty* dach = grid->GetProperty("BDB3");
    ASSERT_NE(dach, nullptr);
    EXPECT_EQ(dach->GetLabel(), "3");
    EXPECT_EQ(dach->GetValueAsString(), "Dach");
    EXPECT_FALSE(dach->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(dach->GetHelpString(), "nicht verwendet");
    EXPECT_EQ(dach->GetCell(0).GetFgCol(), wxColour(0, 159, 0));
    EXPECT_EQ(grid->GetProperty("BDB DB2")->GetValueAsString(), "Garage");

    // The current designation is selected and may be taken.
    EXPECT_EQ(grid->GetSelection(), dach);
    EXPECT_TRUE(dlg.FindWindow(wxID_OK)->IsEnabled());
    EXPECT_EQ(dlg.GetSearchText()->GetValue(), "");
}

TEST_F(BezDlgTest, StandardDesignationFiltersTheListAtOnce)
{
    {
        r700BezDlg dlg(nullptr);
        Fill(dlg, 0, 1);
        EXPECT_EQ(dlg.GetSearchText()->GetValue(), "Kesselpumpe");
        EXPECT_EQ(Shown(dlg), std::vector<wxString>{"Kesselpumpe"});
        EXPECT_EQ(dlg.GetGrid()->GetSelection(), dlg.GetGrid()->GetProperty("00001"));
    }
    // The first text of a group is no search.
    r700BezDlg first(nullptr);
    Fill(first, 0, 0);
    EXPECT_EQ(first.GetSearchText()->GetValue(), "");
    EXPECT_EQ(first.GetGrid()->GetSelection(), first.GetGrid()->GetProperty("00000"));
}

TEST_F(BezDlgTest, SearchWordsInTextsAndLongTexts)
{
    r700BezDlg dlg(nullptr);
    Fill(dlg, 2, 0);
    struct Case {
        const char* text;
        std::vector<wxString> shown;
    };
    const Case cases[] = {
        // Words in any case and order; the long text counts as well.
        {"KESSELS pumpe", {"Kesselpumpe"}},
        {"misch", {"Mischer"}},
        // "nicht verwendet" of user-defined rows is no text to find.
        {"verwendet", {}},
        // A recently used text that also stands elsewhere is offered once.
        {"pumpe", {"Pumpe", "Kesselpumpe"}},
        {"zirk", {"Zirkulation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dlg.GetSearchText()->SetValue(c.text);
        EXPECT_EQ(Shown(dlg), c.shown);
    }
    // One row left is selected; the add button refuses texts too long.
    dlg.GetSearchText()->SetValue("zirk");
    EXPECT_EQ(dlg.GetGrid()->GetSelection(), dlg.GetGrid()->GetProperty("BDB DB1"));
    EXPECT_TRUE(dlg.GetAddButton()->IsEnabled());
    dlg.GetSearchText()->SetValue(wxString('x', 25));
    EXPECT_FALSE(dlg.GetAddButton()->IsEnabled());
    EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsEnabled());
    EXPECT_TRUE(dlg.GetRecentCategory()->HasFlag(wxPG_PROP_HIDDEN));
    dlg.GetSearchText()->SetValue("");
    EXPECT_EQ(Shown(dlg).size(), 3u + 2u + 250u + 3u);
}

TEST_F(BezDlgTest, AddingUserDefinedDesignations)
{
    r700BezDlg dlg(nullptr);
    Fill(dlg, 2, 0);
    ModalAnswers answers;
    std::vector<wxString> fragen;
    auto note = [&fragen](int id) {
        return [&fragen, id](wxDialog* box) {
            fragen.push_back(dynamic_cast<wxMessageDialogBase*>(box)->GetMessage());
            return id;
        };
    };
    // A text already there is added again only when the user says so.
    answers.Then(note(wxID_NO)).Then(note(wxID_YES));
    EXPECT_EQ(dlg.AddBenDefBez("Dach", false), -1);
    EXPECT_EQ(dlg.AddBenDefBez("Dach", false), 1);
    EXPECT_EQ(fragen.at(0),
              wxString::FromUTF8("Die benutzerdefinierte Bezeichnung \"Dach\" existiert bereits.\n"
                                 "Möchten Sie \"Dach\" ein weiteres Mal hinzufügen?"));
    // Quietly the existing entry is re-used; a new text takes the next free row.
    EXPECT_EQ(dlg.AddBenDefBez("Keller", true), 0);
    EXPECT_EQ(dlg.AddBenDefBez("Heizraum", true), 3);
    EXPECT_EQ(dlg.GetGrid()->GetProperty("BDB4")->GetValueAsString(), "Heizraum");
    EXPECT_EQ(dlg.AddBenDefBez("", true), -1);

    // Enter on a text that matches nothing offers to add it and selects it.
    answers.Then(note(wxID_YES));
    dlg.GetSearchText()->SetValue("Werkstatt");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, ID_R700_BEZDLG_SEARCH);
    dlg.GetSearchText()->GetEventHandler()->ProcessEvent(enter);
    EXPECT_EQ(fragen.back(),
              wxString::FromUTF8("Möchten Sie \"Werkstatt\" als benutzerdefinierte Bezeichnung hinzufügen?"));
    EXPECT_EQ(dlg.GetGrid()->GetSelection(), dlg.GetGrid()->GetProperty("BDB5"));
    EXPECT_EQ(answers.Remaining(), 0u);
}

TEST_F(BezDlgTest, FullListRefusesToAdd)
{
    BezDlgRegler klein(2);
    klein.bdb.SetText(0, "Keller");
    klein.bdb.SetText(1, "Dach");
    r700BezDlg dlg(nullptr);
    TestBez bez(&klein);
    dlg.FillGrid(bez.GetBezGruppen(), bez.GetBezListe(), klein.bdb, 2, 0, "none", nullptr);
    ModalAnswers answers;
    wxString meldung;
    answers.Then([&meldung](wxDialog* box) {
        meldung = dynamic_cast<wxMessageDialogBase*>(box)->GetMessage();
        return int(wxID_OK);
    });
    // OK on a recently used row keeps the dialog open.
    EXPECT_FALSE(dlg.AcceptSelection(dlg.GetGrid()->GetProperty("BDB DB2")));
    EXPECT_EQ(meldung,
              wxString::FromUTF8("Das Hinzufügen der Bezeichnung ist nicht möglich.\n"
                                 "Die maximale Anzahl der benutzerdefinierten Bezeichnungen ist erreicht."));
}

TEST_F(BezDlgTest, RecentRowBecomesAUserDefinedDesignation)
{
    {
        r700BezDlg dlg(nullptr);
        Fill(dlg, 2, 0);
        wxPropertyGrid* grid = dlg.GetGrid();
        EXPECT_TRUE(dlg.AcceptSelection(grid->GetProperty("BDB DB2")));
        EXPECT_EQ(grid->GetSelection(), grid->GetProperty("BDB2"));
        EXPECT_EQ(grid->GetProperty("BDB2")->GetValueAsString(), "Garage");

        r700BenDefBezListe liste(regler.bdb);
        int grp = -1, nr = -1;
        dlg.GetResult(liste, grp, nr);
        EXPECT_EQ(grp, 2);
        EXPECT_EQ(nr, 1);
        EXPECT_EQ(liste.GetText(1), "Garage");
        EXPECT_EQ(liste.GetText(2), "Dach");

        // Changed texts and the chosen one are recorded as recently used.
        liste.SetText(3, "Heizraum");
        dlg.UpdateLastDesignations(regler.bdb, liste, "none");
        EXPECT_EQ(dlg.GetLastBez().GetText(0, "de"), "Garage");
        EXPECT_EQ(dlg.GetLastBez().GetText(1, "de"), "Heizraum");

        // With the multilingual use on and no designation language, nothing.
        ConfigPelko::Get()->m_translateBDB = true;
        const int anzahl = dlg.GetLastBez().GetCount();
        liste.SetText(4, "Werkstatt");
        dlg.UpdateLastDesignations(regler.bdb, liste, "none");
        EXPECT_EQ(dlg.GetLastBez().GetCount(), anzahl);
    }
    {
        r700BezDlg leer(nullptr);
        Fill(leer, 2, 0);
        EXPECT_TRUE(leer.GetRows().back().empty());
    }
    // A designation language offers the texts of that language.
    r700BezDlg englisch(nullptr);
    TestBez bez(&regler);
    englisch.FillGrid(bez.GetBezGruppen(), bez.GetBezListe(), regler.bdb, 2, 0, "en", nullptr);
    ASSERT_EQ(englisch.GetRows().back().size(), 1u);
    EXPECT_EQ(englisch.GetRows().back()[0]->GetValueAsString(), "circulation");
}

TEST_F(BezDlgTest, DeletingRecentlyUsedDesignations)
{
    r700BezDlg dlg(nullptr);
    Fill(dlg, 2, 0);
    wxPropertyGrid* grid = dlg.GetGrid();
    auto drueckeEntf = [&](const char* name) {
        grid->SelectProperty(name);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_DELETE;
        grid->GetEventHandler()->ProcessEvent(key);
    };
    ModalAnswers answers;
    // "Zirkulation" has two languages: the user is asked first, No
    // preselected as the answer that loses nothing.
    long stil = 0;
    answers
        .Then([&stil](wxDialog* frage) {
            if (auto* box = dynamic_cast<wxMessageDialogBase*>(frage))
                stil = box->GetMessageDialogStyle();
            return int(wxID_NO);
        })
        .Then(wxID_YES);
    drueckeEntf("BDB DB1");
    EXPECT_EQ(dlg.GetLastBez().GetCount(), 3);
    EXPECT_TRUE(stil & wxNO_DEFAULT);
    drueckeEntf("BDB DB1");
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(dlg.GetLastBez().GetCount(), 2);
    EXPECT_EQ(grid->GetSelection(), grid->GetProperty("BDB DB2")) << "the next row";
    // The rows keep showing the entries they showed before.
    drueckeEntf("BDB DB3");
    EXPECT_EQ(dlg.GetLastBez().GetCount(), 1);
    EXPECT_EQ(dlg.GetLastBez().GetText(0, "de"), "Garage");
    EXPECT_EQ(grid->GetSelection(), grid->GetProperty("BDB DB2")) << "the previous row";
    drueckeEntf("BDB DB2");
    EXPECT_EQ(grid->GetSelection(), dlg.GetRecentCategory()) << "the only row";
    EXPECT_EQ(dlg.GetLastBez().GetCount(), 0);
    EXPECT_TRUE(dlg.GetRows().back().empty());
}

// ---------------------------------------------------------------- round trip

// The dialog of a designated element: its button opens the designation
// dialog for the rows, as the override of every such dialog does.
class BezModulDlg : public r700DlgZocoModul
{
public:
    using r700DlgZocoModul::r700DlgZocoModul;
    void ShowBezDlg(r700BezPropGroup* group) override { DoShowBezDlg(nullptr, group); }
};

struct BezRoundTrip : BezDlgTest {
    void SetUp() override
    {
        BezDlgTest::SetUp();
        dlg = new BezModulDlg(nullptr);
        dlg->SetRegler(&regler, "Pumpe");
        rows = dlg->GetBezPropGroup();
        rows->AppendTo(*dlg->GetPGParam());
        bez.SetBez(0, 1, 2);
        rows->LoadBez(&regler, bez);
        dlg->Show();
    }
    void TearDown() override
    {
        dlg->Destroy();
        BezDlgTest::TearDown();
    }
    // Runs the designation dialog for real: act inside it, then press the
    // button id (none for 0: the action ends the dialog).
    ModalAnswers::Answer Im(std::function<void(r700BezDlg&)> act, int id)
    {
        return [act, id](wxDialog* d) {
            d->CallAfter([d, act, id] {
                auto& bezDlg = dynamic_cast<r700BezDlg&>(*d);
                act(bezDlg);
                if (id == 0)
                    return;
                wxCommandEvent click(wxEVT_BUTTON, id);
                click.SetEventObject(d->FindWindow(id));
                d->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
            });
            return int(wxID_NONE);
        };
    }
    void Klick() { pelkotest::ClickButton(dlg->GetPGParam(), rows->GetPropBez()); }

    TestBez bez{&regler};
    BezModulDlg* dlg = nullptr;
    r700BezPropGroup* rows = nullptr;
};

TEST_F(BezRoundTrip, OkAssignsAndStoresTheTextsAsOneUndoableStep)
{
    ModalAnswers answers;
    answers.Then(Im(
        [](r700BezDlg& d) {
            wxPropertyGrid* grid = d.GetGrid();
            grid->SetPropertyValue("BDB3", "Dachboden");
            grid->SelectProperty("BDB DB2");
        },
        wxID_OK));
    Klick();
    ASSERT_EQ(answers.Remaining(), 0u);
    // The recently used "Garage" went into the first free entry, which the
    // rows now show, index kept.
    EXPECT_EQ(regler.bdb.GetText(1), "Garage");
    EXPECT_EQ(regler.bdb.GetText(2), "Dachboden");
    EXPECT_EQ(rows->GetSelGrp(), 2);
    EXPECT_EQ(rows->GetSelNr(), 1);
    EXPECT_EQ(rows->GetPropBez()->GetValueAsString(), "Garage");
    EXPECT_EQ(dlg->GetTitle(), "Pumpe - Garage 2");
    EXPECT_GT(regler.modified, 0);
    // The memory was written with the new texts in front.
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    EXPECT_EQ(mem.GetText(0, "de"), "Garage");
    EXPECT_EQ(mem.GetText(1, "de"), "Dachboden");

    ASSERT_TRUE(regler.processor->Undo());
    EXPECT_EQ(regler.bdb.GetText(1), "");
    EXPECT_EQ(regler.bdb.GetText(2), "Dach");
}

TEST_F(BezRoundTrip, EnterTakesTheOnlyRowTheSearchLeaves)
{
    ModalAnswers answers;
    answers.Then(Im(
        [](r700BezDlg& d) {
            d.GetSearchText()->SetValue("misch");
            wxCommandEvent enter(wxEVT_TEXT_ENTER, ID_R700_BEZDLG_SEARCH);
            d.GetSearchText()->GetEventHandler()->ProcessEvent(enter);
        },
        0));
    Klick();
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(rows->GetBezText(), "Mischer 2");
}

TEST_F(BezRoundTrip, MemoryHeldElsewhereKeepsTheDialogClosed)
{
    Uebersetzungsspeicher andere;
    ASSERT_TRUE(andere.Load(true));
    ModalAnswers answers;
    answers.Then(wxID_OK);
    Klick();
    EXPECT_EQ(answers.Shown(), 1u) << "only the memory's message";
    EXPECT_EQ(rows->GetBezText(), "Kesselpumpe 2");
    EXPECT_FALSE(regler.processor->CanUndo());
}

TEST_F(BezRoundTrip, OkWithoutAssigningKeepsTheChoice)
{
    ModalAnswers answers;
    answers.Then(Im(
        [](r700BezDlg& d) {
            d.GetGrid()->SetPropertyValue("BDB1", "Vorratskeller");
            d.GetGrid()->SelectProperty("BDB1");
        },
        wxID_NO));
    Klick();
    EXPECT_EQ(regler.bdb.GetText(0), "Vorratskeller");
    EXPECT_EQ(rows->GetBezText(), "Kesselpumpe 2");
    EXPECT_TRUE(regler.processor->CanUndo());
}

TEST_F(BezRoundTrip, CancelLeavesEverythingAsItWas)
{
    const std::string vorher = TempDir::Read(LastFile());
    ModalAnswers answers;
    answers.Then(Im(
        [](r700BezDlg& d) {
            d.GetGrid()->SetPropertyValue("BDB1", "Vorratskeller");
            d.GetGrid()->SelectProperty("BDB DB2");
            wxKeyEvent key(wxEVT_KEY_DOWN);
            key.m_keyCode = WXK_DELETE;
            d.GetGrid()->GetEventHandler()->ProcessEvent(key);
        },
        wxID_CANCEL));
    Klick();
    EXPECT_EQ(regler.bdb.GetText(0), "Keller");
    EXPECT_EQ(rows->GetBezText(), "Kesselpumpe 2");
    EXPECT_FALSE(regler.processor->CanUndo());
    EXPECT_EQ(TempDir::Read(LastFile()), vorher);
}

TEST_F(BezRoundTrip, TheDialogNeedsItsRowSelectedAndADrawing)
{
    ExpectAsserts expect;
    // The button of another row's editor reaches the dialog without its
    // designation row being the selected one.
    dlg->GetPGParam()->SelectProperty(rows->GetPropIdx());
    dlg->ShowBezDlg(rows);
    EXPECT_TRUE(expect.Saw(
        "m_PGParam && bezPropGrp && bezPropGrp->IsPropertyBez( m_PGParam->GetSelectedProperty() )"));
    regler.processor = nullptr;
    Klick();
    EXPECT_TRUE(expect.Saw("drawing"));
    EXPECT_EQ(expect.Count(), 2u);
}

TEST_F(BezRoundTrip, TheBaseDialogOnlyReportsTheButton)
{
    ExpectAsserts expect;
    ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    dlg->GetPGParam()->SelectProperty(rows->GetPropBez());
    dlg->r700DataDlg::ShowBezDlg(rows);
    EXPECT_TRUE(expect.Saw("Assert failure"));
    EXPECT_EQ(answers.Shown(), 0u);
}

// Types into the third user-defined row and presses Escape there; then ends
// the dialog with OK if it is still open.
void TypeAndEscape(r700BezDlg& dlg, bool& stayed, wxString& shown)
{
    wxPropertyGrid* grid = dlg.GetGrid();
    grid->SelectProperty("BDB3", true);
    auto* field = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
    if (!field) {
        ADD_FAILURE() << "no cell editor";
        dlg.EndModal(wxID_CANCEL);
        return;
    }
    field->SetFocus();
    field->SetValue("Dachboden");
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(escape);
    stayed = dlg.IsModal();
    if (auto* again = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl))
        shown = again->GetValue();
    if (dlg.IsModal())
        dlg.EndModal(wxID_OK);
}

} // namespace

// Escape while a user-defined designation is being typed ends the typing:
// the dialog stays with every other change made in it, and the row keeps
// its text, also when OK follows.
TEST_F(BezDlgTest, EscapeWhileTypingADesignationEndsTheTypingNotTheDialog)
{
    r700BezDlg dlg(nullptr);
    Fill(dlg, 2, 0);
    bool stayed = false;
    wxString shown;
    ModalAnswers answers;
    answers.Then([&](wxDialog*) {
        dlg.CallAfter([&] { TypeAndEscape(dlg, stayed, shown); });
        return int(wxID_NONE);
    });
    dlg.ShowModal();
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_TRUE(stayed) << "Escape in the cell closed the dialog";
    EXPECT_EQ(dlg.GetGrid()->GetProperty("BDB3")->GetValueAsString(), "Dach");
    EXPECT_TRUE(shown.empty() || shown == "Dach") << shown;
}

// A designation longer than its row pasted with Ctrl+V, over the row's
// text chosen whole: the row takes as much as typing takes (24
// characters), and typing on adds nothing more.
TEST_F(BezDlgTest, APastedDesignationLongerThanItsRowIsCut)
{
    // As the program installs it at its start.
    ZoMaxLengthPaste::Install();
    wxString pasted;
    for (int i = 0; pasted.length() < 1000; ++i)
        pasted << "Heizkreis Nord " << i << " ";
    pasted.Truncate(1000);
    r700BezDlg dlg(nullptr);
    Fill(dlg, 2, 0);
    wxString afterPaste, afterTyping;
    ModalAnswers answers;
    answers.Then([&](wxDialog*) {
        dlg.CallAfter([&] {
            wxPropertyGrid* grid = dlg.GetGrid();
            grid->SelectProperty("BDB3", true);
            auto* field = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
            if (field && pelkotest::UserKeys::Focus(*field)) {
                field->SelectAll();
                EXPECT_TRUE(pelkotest::UserKeys::Paste(pasted));
                for (int i = 0; i < 200 && field->GetValue() == "Dach"; ++i)
                    pelkotest::UserKeys::Settle();
                afterPaste = field->GetValue();
                pelkotest::UserKeys::Type("xyz");
                afterTyping = field->GetValue();
            } else {
                ADD_FAILURE() << "no cell editor with the focus";
            }
            dlg.EndModal(wxID_CANCEL);
        });
        return int(wxID_NONE);
    });
    dlg.ShowModal();
    EXPECT_EQ(afterPaste, pasted.Left(24));
    EXPECT_EQ(afterTyping, pasted.Left(24));
}
