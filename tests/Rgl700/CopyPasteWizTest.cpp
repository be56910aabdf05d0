// The paste wizard and the rearranging dialog under Xvfb: pages passed over,
// the result page's texts, the kind page's operations and status, the
// arrow that writes only 3 and 4, and drops that only the designation
// column takes.
#include "Rgl700/CopyPasteWiz.h"
#include "ControllerFileSupport.h"
#include "PasteTestSupport.h"
#include "Rgl700/RearrangeIosDlg.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "common/ConfigPelko.h"
#include "common/DVModelZeich.h"
#include "model/d2aIOHandlerPelko.h"

#include <wx/checkbox.h>
#include <wx/listbook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace
{

using rgltest::ReglerDateiOhneIds;

// The drawings are a base class, so they exist before the constructor body links the model to them
// and outlive the model when the test ends.
class CopyPasteWizTest : public ::testing::Test, protected rgltest::PasteZeichnungen
{
protected:
    CopyPasteWizTest() { model.InitZuordnung(&ziel.Rgl(), &quelle.Rgl()); }

    r700CopyPaste model;
};

// Moves the pointer over a cell of a list shown on screen and lets the
// toolkit see it.
void CpwZeigeAuf(wxDataViewListCtrl* liste, int row, int column)
{
    // The rectangle is in the list's own coordinates; the simulator wants the screen's, so the
    // middle of the cell is converted before the move.
    const wxRect rect = liste->GetItemRect(liste->RowToItem(row), liste->GetColumn(unsigned(column)));
    wxUIActionSimulator sim;
    sim.MouseMove(liste->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
    // A pointer reported at the list's corner (0, 0) is taken as not yet updated. The loop waits
    // for another position but gives up after 20 rounds, so that a display that never reports one
    // cannot hang the test.
    for (int i = 0; i < 20 && liste->ScreenToClient(wxGetMousePosition()) == wxPoint(); ++i)
        wxYield();
    // One more round runs in any case, so that pending pointer events are handled before the
    // caller goes on.
    wxYield();
}

} // namespace

// Only the inputs have something open, so the chain of pages is start, inputs, result. The wizard
// is not run; the pages are driven through their methods.
TEST_F(CopyPasteWizTest, OnlyUnsettledKindsAreShownAndTheResultPageSaysWhatIsOpen)
{
    r700CopyPasteWiz wizard(nullptr);
    wizard.SetCopyPaste(&model);
    EXPECT_EQ(wizard.GetTitle(), wxString("Einfügen - Konflikte lösen"));
    EXPECT_FALSE(wizard.GetStart()->GetSkip());
    r700WizardPageCPTyp* eingaenge = wizard.GetSeite(r700cp::Eingang);
    EXPECT_EQ(wizard.GetStart()->GetNext(), eingaenge);
    EXPECT_EQ(eingaenge->GetNext(), wizard.GetResult());
    EXPECT_EQ(wizard.GetResult()->GetPrev(), eingaenge);
    EXPECT_EQ(eingaenge->GetStatus()->GetLabel(), "(1 nicht zugewiesen)");

    // Nothing shows the result page in this test, so it is refreshed by hand, here and again after
    // the placement.
    wizard.GetResult()->Aktualisiere();
    EXPECT_EQ(wizard.GetResult()->GetCaption()->GetLabel(),
              wxString("Nicht zugewiesene Objekte werden als unbenutzt eingefügt:"));
    EXPECT_TRUE(wizard.GetResult()->GetReport()->IsShown());
    EXPECT_TRUE(wizard.GetResult()->GetReport()->GetValue().StartsWith(wxString("Eingänge: \n    2 - ")));

    // The first argument is a position in the list of open sources, not a source row: the list
    // holds only row 1, so position 0 means input 2. The second is the target row, here input 7.
    eingaenge->DoZuweisen(0, 6);
    EXPECT_TRUE(eingaenge->GetQuellZeilen().empty());
    EXPECT_EQ(eingaenge->GetStatus()->GetLabel(), "");
    // Column 1 of the list shows what the model gives as column 3, the designation of the pasted
    // source.
    EXPECT_EQ(eingaenge->GetZielListe()->GetTextValue(6, 1), model.GetZeiText(r700cp::Eingang, 3, 6));
    wizard.GetResult()->Aktualisiere();
    EXPECT_EQ(wizard.GetResult()->GetCaption()->GetLabel(),
              wxString("Alle Konflikte gelöst, Einfügen nun möglich."));
    EXPECT_FALSE(wizard.GetResult()->GetReport()->IsShown());

    // Taking back needs the target row only. The source returns to the open list and is selected
    // there, ready to be placed again.
    eingaenge->DoZurueck(6);
    EXPECT_EQ(eingaenge->GetQuellZeilen(), std::vector<int>{1});
    EXPECT_EQ(eingaenge->GetQuellListe()->GetSelectedRow(), 0);
    EXPECT_EQ(eingaenge->GetStatus()->GetLabel(), "(1 nicht zugewiesen)");
}

// Asking for a page or whether it is skipped must not build its controls. A page built later has
// to show the model of that moment, not the one given to the wizard at the start.
TEST_F(CopyPasteWizTest, APageIsMadeWhenFirstUsedWithTheModelAsItIsThen)
{
    r700CopyPasteWiz wizard(nullptr);
    wizard.SetCopyPaste(&model);
    r700WizardPageCPTyp* ausgaenge = wizard.GetSeite(r700cp::Ausgang);
    ASSERT_FALSE(ausgaenge->IstGebaut());
    EXPECT_TRUE(ausgaenge->GetSkip());
    r700WizardPageCPTyp* eingaenge = wizard.GetSeite(r700cp::Eingang);
    eingaenge->Baue();
    // The page that is not built takes its minimum size from the built one, so its size is known
    // without making its controls.
    EXPECT_EQ(ausgaenge->GetMinSize(), eingaenge->GetSizer()->GetMinSize());

    // The model changes behind the wizard's back, before the outputs page is first used. Target
    // row 4 must therefore show the new placement when its list is asked for.
    ASSERT_EQ(model.Zuweisen(r700cp::Ausgang, 0, 4), -1);
    EXPECT_EQ(ausgaenge->GetZielListe()->GetItemCount(), unsigned(model.GetAnz(r700cp::Ausgang)));
    EXPECT_EQ(ausgaenge->GetZielListe()->GetTextValue(4, 1), model.GetZeiText(r700cp::Ausgang, 3, 4));
    EXPECT_EQ(ausgaenge->GetTitel()->GetLabel(), r700cp::TypText(r700cp::Ausgang));
    EXPECT_TRUE(ausgaenge->GetSkip());
}

TEST_F(CopyPasteWizTest, TheStartPageIsPassedOverWithTheSetting)
{
    pelkotest::TempDir dir;
    pelkotest::TempDir::Put(dir.Path("UseLocalCfg.ini"), "");
    // The folders are set before the configuration is created, and the setting before the wizard,
    // whose check box already shows it straight after construction.
    ConfigPelko::SetFolders({dir.Path(), dir.Path("etc")});
    ConfigPelko::Create();
    ConfigPelko::Get()->m_dontShowCPWizStartpage = true;
    r700CopyPasteWiz wizard(nullptr);
    EXPECT_TRUE(wizard.GetStart()->GetCheck()->GetValue());
    wizard.SetCopyPaste(&model);
    wxWizardPage* gezeigt = nullptr;
    pelkotest::ModalAnswers answers;
    answers.Then([&gezeigt](wxDialog* shown) {
        // The start page moves on by an event of its own after it was shown. The second CallAfter
        // is queued only when the first runs, so the current page is read behind that step and not
        // before it.
        shown->CallAfter([shown, &gezeigt] {
            // The start page forwards itself once it was shown.
            shown->CallAfter([shown, &gezeigt] {
                gezeigt = static_cast<wxWizard*>(shown)->GetCurrentPage();
                shown->EndModal(wxID_CANCEL);
            });
        });
        // wxID_NONE lets the dialog really run; the queued call above ends it, and Run gives false
        // for wxID_CANCEL.
        return int(wxID_NONE);
    });
    EXPECT_FALSE(wizard.Run());
    EXPECT_EQ(gezeigt, wizard.GetSeite(r700cp::Eingang));
    // The configuration is shared by the whole program, so it is removed here and the changed
    // setting does not reach later tests.
    ConfigPelko::Destroy();
}

// An answer given before the wizard shows (a scripted paste) merges as the
// same answer given in the shown wizard, byte for byte in the target's
// file, and undo gives the file back; it makes neither the wizard's window
// nor the start or the result page.
TEST(CopyPasteWizRun, AnAnswerBeforeTheWizardShowsMergesAsInTheShownWizard)
{
    // Indexed by the flag of the loop: 0 holds the files of the shown wizard, 1 those of the
    // answer given before it shows.
    std::string vorher[2], nachher[2];
    for (const bool sofort : {false, true}) {
        // Each pass starts from new drawings, because the result renumbers the source's element.
        rgltest::PasteZeichnungen f;
        bool gebaut = false;
        const auto antwort = [&gebaut](wxDialog* shown) {
            auto* wizard = dynamic_cast<r700CopyPasteWiz*>(shown);
            if (!wizard)
                return int(wxID_CANCEL);
            // Read before the page is driven, so that it tells only what the paste itself had made
            // up to the moment of the answer.
            gebaut = wizard->HatFenster() || wizard->GetHandle() || wizard->GetStart()->IstGebaut() ||
                     wizard->GetResult()->IstGebaut();
            wizard->GetSeite(r700cp::Eingang)->DoZuweisen(0, 6);
            return int(wxID_OK);
        };
        pelkotest::ModalAnswers answers;
        if (sofort)
            answers.ThenImmediately(antwort);
        else
            answers.Then(antwort);
        // This returns the merge as a command that has not run yet, so the target's file can still
        // be taken as it was before. A null pointer would mean that there is nothing to run.
        std::unique_ptr<d2aCommand> merge = r700PasteIOs(nullptr, f.ziel.Rgl(), f.quelle.Rgl());
        EXPECT_EQ(answers.Shown(), 1u);
        ASSERT_NE(merge, nullptr);
        EXPECT_EQ(gebaut, !sofort);
        vorher[sofort] = ReglerDateiOhneIds(f.ziel.Rgl());
        ASSERT_TRUE(merge->Do());
        nachher[sofort] = ReglerDateiOhneIds(f.ziel.Rgl());
        ASSERT_TRUE(merge->Undo());
        // The files are compared inside EXPECT_TRUE, so a failure does not print two whole
        // controller files.
        EXPECT_TRUE(ReglerDateiOhneIds(f.ziel.Rgl()) == vorher[sofort]);
    }
    // Both passes must start alike and the merge must change something; only then does the
    // equality of the two results say anything.
    EXPECT_TRUE(vorher[1] == vorher[0]);
    EXPECT_FALSE(nachher[0] == vorher[0]);
    EXPECT_TRUE(nachher[1] == nachher[0]);
}

// The target's file after the merge, kept as today's program writes it: a
// paste that needs the wizard (input 2 is taken in the target and placed on
// input 7), and one of a block alone, which needs none.
TEST(CopyPasteWizRun, MergedControllersAreSavedAsKept)
{
    for (const bool fragen : {true, false}) {
        rgltest::PasteZeichnungen f;
        // A source of a block alone brings no inputs or outputs to place.
        rgltest::ConnZeichnung bloecke;
        bloecke.Block<r700FunkVergleich>();
        // The references choose the source for the pass without copying a drawing; the target is
        // the fixture's in both.
        rgltest::ConnZeichnung& quelle = fragen ? f.quelle : bloecke;
        rgltest::ConnZeichnung& ziel = f.ziel;
        pelkotest::ModalAnswers answers;
        if (fragen)
            answers.ThenImmediately([](wxDialog* shown) {
                auto* wizard = dynamic_cast<r700CopyPasteWiz*>(shown);
                if (!wizard)
                    return int(wxID_CANCEL);
                wizard->GetSeite(r700cp::Eingang)->DoZuweisen(0, 6);
                return int(wxID_OK);
            });
        std::unique_ptr<d2aCommand> merge = r700PasteIOs(nullptr, ziel.Rgl(), quelle.Rgl());
        // In the pass with the block alone no answer is registered, and the count of 0 proves that
        // no dialog asked for one.
        EXPECT_EQ(answers.Shown(), fragen ? 1u : 0u);
        ASSERT_NE(merge, nullptr);
        ASSERT_TRUE(merge->Do());
        const std::string file = pelkotest::DataDir() + (fragen ? "/Rgl700/paste-merge-wizard.xml"
                                                                : "/Rgl700/paste-merge-plain.xml");
        // Binary mode keeps the line ends as they are stored, since the comparison is byte for
        // byte.
        std::ifstream kept(file, std::ios::binary);
        ASSERT_TRUE(kept) << file;
        const std::string expected((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(ReglerDateiOhneIds(ziel.Rgl()) == expected) << file;
    }
}

TEST(PURenderer, AClickFlipsOnlyTheTwoDirections)
{
    // The store is reference counted and starts with one reference, which the DecRef at the end of
    // its use gives back.
    wxDataViewListStore* store = new wxDataViewListStore;
    store->AppendColumn("long");
    // Row 0 starts with state 3, one of the two directions; row 1 holds 2, which a click must
    // leave alone.
    for (long state : {3L, 2L}) {
        wxVector<wxVariant> zeile;
        zeile.push_back(wxVariant(state));
        store->AppendItem(zeile);
    }
    PURenderer renderer;
    EXPECT_EQ(renderer.GetSize(), wxSize(30, 20));
    wxMouseEvent klick(wxEVT_LEFT_DOWN);
    const auto wert = [store](unsigned row) {
        wxVariant v;
        store->GetValueByRow(v, row, 0);
        return v.GetLong();
    };
    // The first click turns 3 into 4, the second turns 4 back into 3.
    renderer.ActivateCell(wxRect(), store, store->GetItem(0), 0, &klick);
    EXPECT_EQ(wert(0), 4);
    renderer.ActivateCell(wxRect(), store, store->GetItem(0), 0, &klick);
    EXPECT_EQ(wert(0), 3);
    // A null mouse event is how the toolkit reports an activation from the keyboard.
    renderer.ActivateCell(wxRect(), store, store->GetItem(0), 0, nullptr);
    EXPECT_EQ(wert(0), 3) << "the keyboard changes nothing";
    renderer.ActivateCell(wxRect(), store, store->GetItem(1), 0, &klick);
    EXPECT_EQ(wert(1), 2);
    EXPECT_EQ(GetPuStateText(4), "<=");
    store->DecRef();

    DVModelZeich farben;
    // One colour for each row: black for row 0, green for row 1. Black yields no attribute at all,
    // and the green one applies to column 3 but not to column 1.
    farben.m_farben = {wxBLACK, &r700RearrangeIOs::Gruen()};
    wxDataViewItemAttr attr;
    EXPECT_FALSE(farben.GetAttrByRow(0, 3, attr));
    EXPECT_FALSE(farben.GetAttrByRow(1, 1, attr));
    ASSERT_TRUE(farben.GetAttrByRow(1, 3, attr));
    EXPECT_EQ(attr.GetColour(), wxColour(0, 159, 0));
}

TEST_F(CopyPasteWizTest, TheRearrangingDialogTakesDropsOnTheDesignationOnly)
{
    r700RearrangeIosDlg dialog(nullptr, &ziel.Rgl());
    EXPECT_EQ(dialog.GetTitle(), wxString("Ein-/Ausgänge ordnen"));
    EXPECT_EQ(dialog.GetSeite(r700cp::BenDefBez), nullptr);
    EXPECT_EQ(dialog.GetSeite(r700cp::MBusEin), nullptr) << "the RGL700 has no M-Bus";
    r700RearrangeIOsCtrl* seite = dialog.GetSeite(r700cp::Eingang);
    ASSERT_NE(seite, nullptr);
    // The dialog is shown without a modal loop and the events are run, so that the list has its
    // real layout; the cell rectangles used for the pointer depend on it.
    dialog.Show();
    dialog.GetListbook()->SetSelection(0);
    wxYield();
    wxDataViewListCtrl* liste = seite->GetListe();
    // The colours go by row: input 2 in row 1 is black and input 5 in row 4 is green before the
    // drop.
    EXPECT_EQ(*seite->GetDVModel()->m_farben[1], *wxBLACK);
    EXPECT_EQ(*seite->GetDVModel()->m_farben[4], wxColour(0, 159, 0));
    // Performs a drop as the toolkit would report it, with the dragged row as a 32-bit number. The
    // event is made without a column, so the pointer has to be over the wanted cell before it is
    // sent. The return value is the handler's verdict.
    const auto drop = [liste](int32_t from, int row, int column) {
        CpwZeigeAuf(liste, row, column);
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_DROP, liste, liste->RowToItem(row));
        event.SetDataFormat(r700RearrangeIOFormat());
        event.SetDataSize(sizeof(from));
        event.SetDataBuffer(&from);
        liste->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    };
    const wxString bez2 = liste->GetTextValue(1, 1);
    EXPECT_FALSE(drop(1, 4, 0)) << "a drop on Nr";
    EXPECT_EQ(liste->GetTextValue(1, 1), bez2);
    // Row 1 is dropped on row 4. The designation and its black colour arrive there, while the
    // number stays 5, because it belongs to the row and not to what is moved.
    EXPECT_TRUE(drop(1, 4, 1));
    EXPECT_EQ(liste->GetTextValue(4, 1), bez2);
    EXPECT_EQ(liste->GetTextValue(4, 0), "5");
    EXPECT_EQ(*seite->GetDVModel()->m_farben[4], *wxBLACK);
    dialog.Hide();
}

namespace
{

// A page and its controls as the user sees them: class, label or cells,
// whether shown and enabled, and the page's size (a control's size follows
// its font, which the display may give it a moment later).
void CpwBeschreibe(wxWindow* window, int tiefe, std::string& text)
{
    // Each level is indented by two spaces: the page at depth 1 by two, a list at depth 2 by four
    // and the cells of that list by six.
    text +=
        std::string(size_t(tiefe) * 2, ' ') + wxString(window->GetClassInfo()->GetClassName()).utf8_string();
    if (!window->GetLabel().empty())
        text += " \"" + window->GetLabel().utf8_string() + "\"";
    text += window->IsShown() ? " shown" : " hidden";
    text += window->IsEnabled() ? "" : " disabled";
    // Depth 1 is the page itself, as the caller starts there; only its size is written.
    if (tiefe == 1) {
        const wxSize size = window->GetSize();
        text += " " + std::to_string(size.x) + "x" + std::to_string(size.y);
    }
    text += "\n";
    if (auto* liste = dynamic_cast<wxDataViewListCtrl*>(window)) {
        for (int zeile = 0; zeile < liste->GetItemCount(); ++zeile) {
            text += std::string(size_t(tiefe) * 2 + 2, ' ') + "|";
            for (unsigned spalte = 0; spalte < liste->GetColumnCount(); ++spalte) {
                wxVariant wert;
                liste->GetValue(wert, unsigned(zeile), spalte);
                text += " " + wert.MakeString().utf8_string() + " |";
            }
            text += "\n";
        }
        // A list is described by its cells, so its inner windows are left out.
        return;
    }
    for (wxWindow* kind : window->GetChildren())
        CpwBeschreibe(kind, tiefe + 1, text);
}

} // namespace

// A paste whose wizard is shown leads the user through the pages of the
// kinds it brings, in order, with their titles, lists and buttons as kept
// in tests/data/Rgl700/paste-wizard-pages.txt; the pages of kinds it does
// not bring are never shown.
TEST(CopyPasteWizRun, AShownWizardLeadsThroughItsPagesAsKept)
{
    rgltest::PasteZeichnungen f;
    // Output 3 and fixed value 1 are taken in the target too.
    f.quelle.Element<r700ZocoAusgang>(3);
    // With inputs, outputs and fixed values all in conflict, the walk passes a page for each of
    // these kinds.
    f.quelle.Element<r700ZocoFixwert>(1);
    f.ziel.Element<r700ZocoAusgang>(3);
    f.ziel.Element<r700ZocoFixwert>(1);
    (*f.ziel.Rgl().GetFixwerte())[1].SetFktGrDigital(2);
    std::string seiten;
    pelkotest::ModalAnswers answers;
    answers.Then([&seiten](wxDialog* shown) {
        auto* wizard = dynamic_cast<wxWizard*>(shown);
        if (!wizard)
            return int(wxID_CANCEL);
        seiten += "wizard \"" + wizard->GetTitle().utf8_string() + "\"\n";
        // The loop ends when the wizard has no current page left after the last step. The limit of
        // 40 stops it if a page does not let the user go on.
        for (int seite = 0; seite < 40 && wizard->GetCurrentPage(); ++seite) {
            // The page's buttons follow its selection once events ran.
            wxYield();
            seiten += "page\n";
            CpwBeschreibe(wizard->GetCurrentPage(), 1, seiten);
            wxWindow* weiter = wizard->FindWindow(wxID_FORWARD);
            seiten += "forward \"" + weiter->GetLabel().utf8_string() + "\"\n";
            // The click is sent straight to the button's handler, so the page has changed by the
            // time the loop tests for it again.
            wxCommandEvent klick(wxEVT_BUTTON, wxID_FORWARD);
            klick.SetEventObject(weiter);
            weiter->GetEventHandler()->ProcessEvent(klick);
        }
        return int(wxID_NONE);
    });
    std::unique_ptr<d2aCommand> merge = r700PasteIOs(nullptr, f.ziel.Rgl(), f.quelle.Rgl());
    EXPECT_EQ(answers.Shown(), 1u);
    // Going forward to the end without placing anything still gives a merge; what stays open does
    // not stop the paste.
    EXPECT_NE(merge, nullptr);
    const std::string file = pelkotest::DataDir() + "/Rgl700/paste-wizard-pages.txt";
    std::ifstream kept(file, std::ios::binary);
    ASSERT_TRUE(kept) << file;
    const std::string expected((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // The whole text is printed on a failure, so that it can be held against the kept file.
    EXPECT_TRUE(seiten == expected) << seiten;
}
