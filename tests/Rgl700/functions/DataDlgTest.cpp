// The data dialog's confirmation during a simulation, the module dialog's
// frame and the routines that keep two value rows in order.
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/simulation/SimulationCommand.h"
#include "Rgl700/values/DataWertProperty.h"
#include "TestSupport.h"

#include <derav2a/general/d2aCommandProcessor.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/richmsgdlg.h>

#include <string>
#include <vector>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// Stands in for the simulation and logs start and stop calls in order. Neither call changes state:
// a test that sets Running still sees a running simulation after "stop 0", until it sets something
// else.
class DlgFakeSimulation : public Q9SimulationAccess
{
public:
    int GetState() const override { return state; }
    bool IsWithGui() const override { return false; }
    // Logs the delay alone, so "start 50" means a delay of 50; the first argument is ignored.
    // Start reports success in every case.
    bool Start(bool, int delayMs) override
    {
        calls.push_back("start " + std::to_string(delayMs));
        return true;
    }
    void Stop(int mode) override { calls.push_back("stop " + std::to_string(mode)); }
    void SetOpenModuleDialog(wxDialog*) override {}

    int state = Halted;
    std::vector<std::string> calls;
};

// Joins the fake simulation with a real command processor, so the tests can check both the calls
// that reached the simulation and what the undo history kept. There is no controller object behind
// it.
class FakeRegler : public ReglerQ9SimAccess
{
public:
    d2aObject* GetReglerObject() override { return nullptr; }
    Q9SimulationAccess* GetQ9Simulation() override { return &sim; }
    d2aCommandProcessor* GetDrawingCommandProcessor() override { return processor.Get(); }

    DlgFakeSimulation sim;
    d2aSmrtPtr<d2aCommandProcessor> processor{new d2aCommandProcessor()};
};

using Calls = std::vector<std::string>;

// Runs the dialog's real modal loop and confirms it from inside; what the
// confirmation shows is answered by the further answers.
struct ConfirmFixture : ::testing::Test {
    // The flag is reached through a static function and outlives the dialogs. Without this reset,
    // a test that ticks the box would suppress the notice in the tests after it.
    void TearDown() override { r700DataDlg::ShowSimRestartNotice() = true; }

    // Answer for the data dialog itself: let it run and end it with code.
    static ModalAnswers::Answer RunAndEnd(int code)
    {
        // wxID_NONE lets the dialog go on into its own modal loop instead of being answered from
        // outside. EndModal is therefore queued with CallAfter and runs once that loop handles
        // events, so the dialog's own confirmation code is exercised.
        return [code](wxDialog* dlg) {
            dlg->CallAfter([dlg, code] { dlg->EndModal(code); });
            return static_cast<int>(wxID_NONE);
        };
    }
    // Answer for the restart notice.
    ModalAnswers::Answer Notice(int answer, bool tick, wxDialog* cancelTarget = nullptr)
    {
        // Keeps the message and checkbox text in the fixture for later checks. The answer holds a
        // pointer to the fixture and to cancelTarget, so both must still exist when the notice
        // appears.
        return [this, answer, tick, cancelTarget](wxDialog* dlg) {
            if (auto* box = dynamic_cast<wxMessageDialogBase*>(dlg))
                noticeText = box->GetMessage().utf8_string();
            if (auto* rich = dynamic_cast<wxRichMessageDialogBase*>(dlg)) {
                checkText = rich->GetCheckBoxText().utf8_string();
                rich->ShowCheckBox(rich->GetCheckBoxText(), tick);
            }
            // Ticks a checkbox that exists as a child window too, so the tick does not depend on
            // the rich dialog's stored state alone.
            for (wxWindow* child : dlg->GetChildren())
                if (auto* check = dynamic_cast<wxCheckBox*>(child))
                    check->SetValue(tick);
            // The data dialog stays open after a cancelled notice: the user
            // then cancels it.
            if (cancelTarget)
                cancelTarget->CallAfter([cancelTarget] { cancelTarget->EndModal(wxID_CANCEL); });
            // Here the code is returned directly, so the notice ends with this answer and needs no
            // queued EndModal of its own.
            return answer;
        };
    }

    FakeRegler regler;
    std::string noticeText;
    std::string checkText;
};

// The fake starts out Halted, so wxID_OK closes the dialog directly: one dialog is shown, no
// notice, and the simulation gets no call.
TEST_F(ConfirmFixture, WithoutARunTheDialogEndsAtOnce)
{
    r700DataDlg dlg(nullptr, false, false);
    EXPECT_EQ(dlg.GetId(), 11100);
    dlg.SetRegler(&regler, "Heizkreisregelung");
    EXPECT_EQ(dlg.GetTitlePrefix(), "Heizkreisregelung - ");
    ModalAnswers answers;
    answers.Then(RunAndEnd(wxID_OK));
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(regler.sim.calls.empty());
}

// EndModal(wxID_OK) brings up the notice, and cancelling that leaves the data dialog open. It
// closes only through the wxID_CANCEL queued by the notice's answer, which is why ShowModal
// returns Cancel although OK came first.
TEST_F(ConfirmFixture, CancelledNoticeKeepsDialogAndRun)
{
    regler.sim.state = Q9SimulationAccess::Running;
    r700DataDlg dlg(nullptr, false, false);
    dlg.SetRegler(&regler, "Ausgang");
    ModalAnswers answers;
    answers.Then(RunAndEnd(wxID_OK)).Then(Notice(wxID_CANCEL, false, &dlg));
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(noticeText, "Zum Übernehmen der Änderungen wird die Simulation neu gestartet.");
    EXPECT_EQ(answers.Titles()[1], "Pelko2");
    EXPECT_EQ(checkText, "Diese Meldung nicht mehr anzeigen");
    EXPECT_TRUE(regler.sim.calls.empty());
    EXPECT_EQ(dlg.GetSimStopCommand(), nullptr);
}

// The two halves of a restart lie in different hands: ending the dialog stops the run, while the
// caller starts it again with SubmitSimRestart once its own changes are made.
TEST_F(ConfirmFixture, ConfirmedNoticeStopsTheRunAndTheCallerRestartsIt)
{
    regler.sim.state = Q9SimulationAccess::Running;
    r700DataDlg dlg(nullptr, true, false);
    dlg.SetRegler(&regler, "Ausgang");
    ModalAnswers answers;
    answers.Then(RunAndEnd(wxID_NO)).Then(Notice(wxID_OK, false)); // "OK, ohne Zuweisen" confirms too
    EXPECT_EQ(dlg.ShowModal(), wxID_NO);
    EXPECT_EQ(regler.sim.calls, Calls{"stop 0"});
    // The dialog keeps the stop command itself; the processor's history stays empty.
    ASSERT_NE(dlg.GetSimStopCommand(), nullptr);
    EXPECT_TRUE(regler.processor->GetRootGroup()->IsEmpty()); // the stop is not kept for undo

    // Unlike the stop, the restart goes into the history, so the count rises from 0 to 1 and a
    // later undo can reach it.
    dlg.SubmitSimRestart(*regler.processor);
    EXPECT_EQ(regler.sim.calls, (Calls{"stop 0", "start 50"}));
    EXPECT_EQ(regler.processor->GetRootGroup()->GetCount(), 1u);
    EXPECT_TRUE(r700DataDlg::ShowSimRestartNotice()); // not ticked: shown again next time
}

// The first dialog ticks the box, the second must then confirm without asking. Since the fake
// still reports Running, the second confirmation stops the run again, which gives two "stop 0"
// entries but just one dialog shown in the second round.
TEST_F(ConfirmFixture, TickedNoticeIsNotShownAgainThisRun)
{
    regler.sim.state = Q9SimulationAccess::Running;
    {
        r700DataDlg dlg(nullptr, false, false);
        dlg.SetRegler(&regler, "Ausgang");
        ModalAnswers answers;
        answers.Then(RunAndEnd(wxID_OK)).Then(Notice(wxID_OK, true));
        EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    }
    EXPECT_FALSE(r700DataDlg::ShowSimRestartNotice());
    r700DataDlg dlg(nullptr, false, false);
    dlg.SetRegler(&regler, "Ausgang");
    ModalAnswers answers;
    answers.Then(RunAndEnd(wxID_OK));
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(regler.sim.calls, (Calls{"stop 0", "stop 0"}));
}

// Cancel never asks about the run, even while it is Running. The second dialog has no controller
// set: its OK raises an assertion and is refused, and the Cancel that follows closes it.
TEST_F(ConfirmFixture, CancelEndsAtOnceAndAMissingControllerKeepsTheDialogOpen)
{
    regler.sim.state = Q9SimulationAccess::Running;
    r700DataDlg dlg(nullptr, false, false);
    dlg.SetRegler(&regler, "Ausgang");
    {
        ModalAnswers answers;
        answers.Then(RunAndEnd(wxID_CANCEL));
        EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
        EXPECT_TRUE(regler.sim.calls.empty());
    }
    r700DataDlg ohne(nullptr, false, false);
    // Must be in place before ShowModal, because the assertion is raised inside the modal loop.
    ExpectAsserts asserts;
    ModalAnswers answers;
    answers.Then([&ohne](wxDialog*) {
        ohne.CallAfter([&ohne] {
            ohne.EndModal(wxID_OK);
            // Still open: the user cancels.
            ohne.EndModal(wxID_CANCEL);
        });
        return static_cast<int>(wxID_NONE);
    });
    EXPECT_EQ(ohne.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(asserts.Saw("Regler not set, status of simulation cannot be checked!"));
}

// A change that writes into a journal what it did.
class Aenderung : public d2aCommand
{
public:
    // The base class is initialised first, so it reads name before the move into m_name empties
    // it. The journal is held by reference and must exist whenever the command is done or undone.
    Aenderung(std::vector<std::string>& journal, std::string name)
        : d2aCommand(true, NoCommandId, NoCommandTypeId, wxString::FromUTF8(name)), m_journal(journal),
          m_name(std::move(name))
    {
    }
    bool Do() override
    {
        m_journal.push_back("do " + m_name);
        return true;
    }
    bool Undo() override
    {
        m_journal.push_back("undo " + m_name);
        return true;
    }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

// Every test starts with A done and B undone, so there is both a current command and a redo tail
// that an edit may drop or must keep. The journal is cleared afterwards and shows only what the
// test itself caused.
struct EditFixture : ConfirmFixture {
    void SetUp() override
    {
        d2aCommandProcessor& p = *regler.processor;
        p.Submit(new Aenderung(journal, "A"));
        p.Submit(new Aenderung(journal, "B"));
        p.Undo(); // B can be redone
        journal.clear();
    }

    // Supplies the four steps r700EditModul works with. writeBackOk decides whether writing the
    // values back succeeds; the change is a journal command, so a test can see whether it was done
    // at all.
    r700EditSchritte Schritte(bool writeBackOk)
    {
        r700EditSchritte s;
        s.create = [this] {
            auto dlg = std::make_unique<r700DataDlg>(nullptr, false, false);
            dlg->SetRegler(&regler, "Block");
            return dlg;
        };
        s.fill = [this](r700DataDlg&) { filled = true; };
        s.writeBack = [writeBackOk](r700DataDlg&) { return writeBackOk; };
        s.change = [this] { return new Aenderung(journal, "change"); };
        return s;
    }
    // Puts the history into one comparable string: each command's name cut to six characters, then
    // the current command in full, or "-" when there is none. "Heizkreis edit" thus appears as
    // "Heizkr;".
    std::string History() const
    {
        std::string text;
        for (const auto& c : regler.processor->GetRootGroup()->GetCommands())
            text += c->GetName().utf8_string().substr(0, 6) + ";";
        d2aCommand* current = regler.processor->GetCurrentCommand();
        return text + "current " + (current ? current->GetName().utf8_string() : "-");
    }

    std::vector<std::string> journal;
    bool filled = false;
};

// Stop, change and restart take place in one confirmed edit, but the history gains a single entry
// after A. Undoing that entry reverts the change and also stops the restarted run.
TEST_F(EditFixture, ConfirmingIsOneUndoStep)
{
    regler.sim.state = Q9SimulationAccess::Running;
    ModalAnswers answers;
    answers.Then(RunAndEnd(wxID_OK)).Then(Notice(wxID_OK, false));
    EXPECT_TRUE(r700EditModul(*regler.processor, "Heizkreis edit", Schritte(true)));
    EXPECT_TRUE(filled);
    EXPECT_EQ(journal, Calls{"do change"});
    EXPECT_EQ(regler.sim.calls, (Calls{"stop 0", "start 50"}));
    EXPECT_EQ(History().substr(0, 9), "A;Heizkr;"); // the redo tail went with the change
    EXPECT_FALSE(regler.processor->CanRedo());

    journal.clear();
    regler.sim.calls.clear();
    ASSERT_TRUE(regler.processor->Undo());
    EXPECT_EQ(journal, Calls{"undo change"});
    EXPECT_EQ(regler.sim.calls, Calls{"stop 0"}); // the restart is undone with it
    // The last nine characters are "current A": one Undo leads back to the command before the
    // edit.
    EXPECT_EQ(History().substr(History().size() - 9), "current A");
}

// Covers two ways an edit can fail, a cancelled dialog and a write-back that returns false. Both
// must leave the commands, the current position and the redo tail untouched, although submitting a
// new command would normally cost B its redo.
TEST_F(EditFixture, CancelOrAFailedWriteBackLeavesTheHistoryAsItWas)
{
    const std::string before = History();
    {
        ModalAnswers answers;
        answers.Then([this](wxDialog*) {
            // A command the dialog submitted on the way is dropped as well.
            regler.processor->Submit(new Aenderung(journal, "inside"));
            return static_cast<int>(wxID_CANCEL);
        });
        EXPECT_FALSE(r700EditModul(*regler.processor, "Block edit", Schritte(true)));
    }
    // The inner command really ran and was then undone; it did not merely vanish from the list.
    EXPECT_EQ(journal, (Calls{"do inside", "undo inside"}));
    EXPECT_EQ(History(), before);
    EXPECT_TRUE(regler.processor->CanRedo());

    // OK during a run, but a value could not be written back: nothing is
    // submitted and the stopped run goes on.
    journal.clear();
    regler.sim.state = Q9SimulationAccess::Running;
    ModalAnswers answers;
    answers.Then(RunAndEnd(wxID_OK)).Then(Notice(wxID_OK, false));
    EXPECT_FALSE(r700EditModul(*regler.processor, "Block edit", Schritte(false)));
    EXPECT_TRUE(journal.empty());
    // The notice was confirmed, so the run had been stopped before the write-back failed. It has
    // to be started again even though no change was submitted.
    EXPECT_EQ(regler.sim.calls, (Calls{"stop 0", "start 50"}));
    EXPECT_EQ(History(), before);
    // CanRedo alone would not show which command is left; redoing it proves that B survived both
    // failures.
    ASSERT_TRUE(regler.processor->Redo());
    EXPECT_EQ(journal, Calls{"do B"});
}

TEST(DlgZocoModul, ThreePagesWithTheirGridsAndHiddenPinRows)
{
    r700DlgZocoModul dlg(nullptr);
    wxNotebook* book = dlg.GetNotebook();
    ASSERT_EQ(book->GetPageCount(), 3u);
    EXPECT_EQ(book->GetPageText(0), "Eingangsvariablen");
    EXPECT_EQ(book->GetPageText(1), "Parameter");
    EXPECT_EQ(book->GetPageText(2), "Ausgangsvariablen");
    ASSERT_NE(dlg.GetPGParam(), nullptr);
    EXPECT_EQ(dlg.GetPGParam()->GetId(), ID_R700_MODUL_PARAM_GRID);
    EXPECT_EQ(dlg.GetPGAusVar()->GetId(), ID_R700_MODUL_AUSVAR_GRID);
    EXPECT_EQ(dlg.GetPGParam()->GetParent(), book->GetPage(1));
    for (int id :
         {ID_R700_MODUL_EV_ALLE, ID_R700_MODUL_EV_KEINE, ID_R700_MODUL_AV_ALLE, ID_R700_MODUL_AV_KEINE})
        EXPECT_NE(dlg.FindWindow(id), nullptr) << id;
    EXPECT_EQ(dlg.FindWindow(ID_R700_MODUL_EV_ALLE)->GetLabel(), "Alle auswählen");
    EXPECT_EQ(dlg.FindWindow(ID_R700_MODUL_EV_KEINE)->GetLabel(), "Auswahl aufheben");
    // Both pin rows exist from the start with three items each, all hidden. The count is asserted
    // first because the loop then asks for items 0 to 2.
    for (wxBoxSizer* row : {dlg.GetEinVarPinRow(), dlg.GetAusVarPinRow()}) {
        ASSERT_EQ(row->GetItemCount(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_FALSE(row->GetItem(i)->IsShown());
    }
    EXPECT_TRUE(dlg.HasFlag(wxRESIZE_BORDER));
    EXPECT_GT(dlg.GetMaxSize().GetHeight(), 0);

    // The default constructor builds no controls, so the notebook pointer is null and must not be
    // used on such a dialog.
    r700DlgZocoModul leer;
    EXPECT_EQ(leer.GetNotebook(), nullptr);
}

// The row the user changed keeps its value and the other one follows. With "greater or equal" and
// 10, 20, changing the first pulls the second down to 10, while changing the second lifts the
// first to 20. Strict "less" keeps a distance of one: 5, 5 becomes 4, 5 or 5, 6.
TEST(EnsureProp, OrderingRoutines)
{
    // The grid needs a parent window, though the frame is never shown. The frame owns the grid and
    // the grid its rows, so destroying the frame at the end releases them all.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "f");
    auto* grid = new wxPropertyGrid(frame);
    auto* first = new WertProperty("a", "a", "");
    auto* second = new WertProperty("b", "b", "");
    grid->Append(first);
    grid->Append(second);

    using Routine = bool (*)(wxPGProperty*, wxPGProperty*, wxPGProperty*);
    // corrected is the expected return value: true when a row had to be adjusted, false when the
    // pair was already in order and stays as it is.
    struct Case {
        Routine routine;
        int32_t a, b;
        bool changedFirst;
        bool corrected;
        int32_t wantA, wantB;
    } cases[] = {
        {r700EnsurePropGreaterEqual, 10, 20, true, true, 10, 10},
        {r700EnsurePropGreaterEqual, 10, 20, false, true, 20, 20},
        {r700EnsurePropGreaterEqual, 20, 10, true, false, 20, 10},
        {r700EnsurePropLessEqual, 30, 20, true, true, 30, 30},
        {r700EnsurePropLessEqual, 30, 20, false, true, 20, 20},
        {r700EnsurePropLessEqual, 20, 20, true, false, 20, 20},
        {r700EnsurePropLess, 5, 5, false, true, 4, 5},
        {r700EnsurePropLess, 5, 5, true, true, 5, 6},
        {r700EnsurePropLess, 4, 5, true, false, 4, 5},
    };
    // Both rows are set anew for each case, since the routines write into them. The range of -100
    // to 100 leaves room for every correction in the table, so no limit interferes.
    for (const Case& c : cases) {
        first->SetWert(Wert("a", c.a, Einheit(0), {-100, 100}, S16));
        second->SetWert(Wert("b", c.b, Einheit(0), {-100, 100}, S16));
        EXPECT_EQ(c.routine(first, second, c.changedFirst ? first : second), c.corrected)
            << c.a << " " << c.b;
        Wert a, b;
        first->GetWert(a);
        second->GetWert(b);
        EXPECT_EQ(a.GetWert(), c.wantA) << c.a << " " << c.b;
        EXPECT_EQ(b.GetWert(), c.wantB) << c.a << " " << c.b;
        // The displayed text must follow the corrected number too, not just the stored value.
        EXPECT_EQ(first->GetValueAsString(), wxString::Format("%d", c.wantA));
    }
    frame->Destroy();
}

} // namespace
