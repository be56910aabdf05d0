// The solar start's dialog under a display: the rows of a new block, the
// times of each mode following the mode at once, the start condition by the
// inputs' sources, only solar control blocks offered, a lower count
// clearing the entries behind it, and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "Rgl700/functions/FunkRahmen.h"

#include <gtest/gtest.h>

namespace
{

// Each test opens the dialog for a block in the fixture's controller and works on its rows
// directly. Gezeigt reduces the eight mode-dependent rows to the names of those shown, so that one
// comparison covers the whole set.
struct FunkSolStartDlg : funktest::SelbstFuellendDlgTest<r700FunkSolStart, r700DlgSolStart> {
    // The rows showing their values; the others are empty.
    static std::vector<std::string> Gezeigt(const r700DlgSolStart& dlg)
    {
        // The names come out in the order of the list below, whatever the dialog's own order, so
        // expected vectors must keep that order: the start and end first, the activation rows
        // last.
        std::vector<std::string> gezeigt;
        for (const char* name :
             {"WAnfang", "WEnde", "WSpuel", "WInt", "WFuell", "WBlock", "WAktG", "WAktS"}) {
            const WertProperty* row = dlg.GetZeile(name);
            // A row with its content disabled must also show no text. A value left standing in a
            // hidden row therefore fails here, even when the returned list is the expected one.
            if (row->IsContentEnabled())
                gezeigt.push_back(name);
            else
                EXPECT_EQ(row->GetValueAsString(), "") << name;
        }
        return gezeigt;
    }
};

TEST_F(FunkSolStartDlg, NewBlockShowsTheSolarStartTimes)
{
    std::unique_ptr<r700DlgSolStart> dlg = Dlg(funktest::ImRegler<r700FunkSolStart>(*regler));
    EXPECT_EQ(dlg->GetPropModus()->GetValueAsString(), "Solarstart");
    EXPECT_EQ(dlg->GetZeile("WAnfang")->GetValueAsString(), "08:00");
    EXPECT_EQ(dlg->GetZeile("WEnde")->GetValueAsString(), "16:00");
    // No input of the new block has been given a source, so neither WAktG nor WAktS is among the
    // rows shown.
    EXPECT_EQ(Gezeigt(*dlg), (std::vector<std::string>{"WAnfang", "WEnde", "WSpuel", "WInt"}));
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    // With a count of 1 only the first selector is visible, and it stands on the entry for no
    // participant.
    EXPECT_EQ(bet.GetAnzRow()->GetValueAsString(), "1");
    EXPECT_EQ(bet.GetSelector(0)->GetValueAsString(), "-------");
    EXPECT_FALSE(bet.GetSelector(1)->IsVisible());
    EXPECT_EQ(bet.GetSelector(0)->GetParent()->GetLabel(), "Beteiligte Funktionen");
    // Participants of this block carry no priority, so even the first slot has no priority row.
    EXPECT_EQ(bet.GetPrioRow(0), nullptr);

    // wxWidgets finds a class by name only if it is registered for dynamic creation. For an
    // unknown name the result is null and the cast below fails with it.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgSolStart"));
    EXPECT_TRUE(dynamic_cast<r700DlgSolStart*>(byName.get()));
}

// Input 2 alone brings WAktG, and only in mode 0. Once input 1 is fed too, WAktS takes its place
// and stays in both modes.
TEST_F(FunkSolStartDlg, ModeAndSourcesDecideTheRowsShown)
{
    // "gespeist" holds the indexes of the inputs to feed, "modus" the choice index set in the
    // dialog, and "gezeigt" the rows expected afterwards in the order Gezeigt returns them.
    struct Case {
        std::vector<int32_t> gespeist;
        long modus;
        std::vector<std::string> gezeigt;
    };
    const Case cases[] = {
        {{2}, 0, {"WAnfang", "WEnde", "WSpuel", "WInt", "WAktG"}},
        {{2}, 1, {"WAnfang", "WEnde", "WFuell", "WBlock"}},
        {{1, 2}, 0, {"WAnfang", "WEnde", "WSpuel", "WInt", "WAktS"}},
        {{1, 2}, 1, {"WAnfang", "WEnde", "WFuell", "WBlock", "WAktS"}},
    };
    for (const Case& c : cases) {
        // A new block for each case keeps the sources set by one case out of the next.
        r700FunkSolStart* funk = funktest::ImRegler<r700FunkSolStart>(*regler);
        for (int32_t ev : c.gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        std::unique_ptr<r700DlgSolStart> dlg = Dlg(funk);
        // The mode changed in the dialog takes effect at once.
        funktest::Aendere(*dlg, dlg->GetPropModus(), wxVariant(c.modus));
        EXPECT_EQ(Gezeigt(*dlg), c.gezeigt) << c.gespeist.size() << " " << c.modus;
    }
    r700FunkSolStart* funk = funktest::ImRegler<r700FunkSolStart>(*regler);
    std::unique_ptr<r700DlgSolStart> dlg = Dlg(funk);
    funktest::Aendere(*dlg, dlg->GetPropModus(), wxVariant(long(1)));
    // WFuell is empty while the dialog stands in mode 0. Its text after the switch must therefore
    // be filled in from the block's value at that moment, not when the dialog opens.
    EXPECT_EQ(dlg->GetZeile("WFuell")->GetValueAsString(), funk->GetFuell().GetTextZahl());
    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
}

TEST_F(FunkSolStartDlg, OnlySolarControlBlocksAreOfferedAndALowerCountClears)
{
    r700FunkSolStart* funk = funktest::ImRegler<r700FunkSolStart>(*regler);
    // At this point the controller holds no solar control block, which leaves the entry for no
    // participant as the only choice.
    EXPECT_EQ(pelkotest::Utf8(Dlg(funk)->GetBetGroup().GetSelector(0)->GetChoices().GetLabels()),
              (std::vector<std::string>{"-------"}));
    // Of the three blocks added here only the solar control may join the list; the solar priority
    // and the second solar start must stay out of it.
    r700FunkSolReg* solar = funktest::ImRegler<r700FunkSolReg>(*regler);
    funktest::ImRegler<r700FunkSolVor>(*regler);
    funktest::ImRegler<r700FunkSolStart>(*regler);
    // The same block fills all three slots, so the dialog must also open with duplicate
    // participants.
    funk->GetBetF() = 3;
    for (int i = 0; i < 3; ++i)
        funk->GetBetFunks().SetId(i, solar->GetId());
    std::unique_ptr<r700DlgSolStart> dlg = Dlg(funk);
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    EXPECT_EQ(pelkotest::Utf8(bet.GetSelector(0)->GetChoices().GetLabels()),
              (std::vector<std::string>{"-------", solar->GetBez().utf8_string()}));
    EXPECT_TRUE(bet.GetSelector(2)->IsVisible());
    // The value passed is a choice index, not the count. Index 0 is the count 1, as the write-back
    // below confirms.
    funktest::Aendere(*dlg, bet.GetAnzRow(), wxVariant(long(0)));
    EXPECT_FALSE(bet.GetSelector(1)->IsVisible());
    EXPECT_FALSE(bet.GetSelector(2)->IsVisible());
    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetBetF().GetWert(), 1);
    EXPECT_EQ(funk->GetBetFunks().GetId(0), solar->GetId());
    // Slot 0 lies within the new count and keeps its id. Slots 1 and 2 held the same id and must
    // now be -1, like the slots that were empty from the start.
    for (int i = 1; i < 12; ++i)
        EXPECT_EQ(funk->GetBetFunks().GetId(i), -1) << i;
}

TEST_F(FunkSolStartDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkSolStart* funk = funktest::ImRegler<r700FunkSolStart>(*regler);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // This runs on the dialog while it is shown modally. The cast to a reference throws if a
    // different dialog comes up, so the test cannot pass on the wrong one.
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgSolStart&>(*shown);
        funktest::Aendere(dlg, dlg.GetPropModus(), wxVariant(long(1)));
        rgltest::AendereZeile(dlg, dlg.GetZeile("WEnde"), "18:30");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
    // Times of day are held in minutes: 18:30 is 18 * 60 + 30 = 1110, and the 16:00 expected after
    // the undo is 960.
    EXPECT_EQ(funk->GetEnde().GetWert(), 1110);
    // Two rows were changed, and a single undo must take both back and leave nothing more to undo.
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetModus().GetWert(), 0);
    EXPECT_EQ(funk->GetEnde().GetWert(), 960);
    EXPECT_FALSE(processor->CanUndo());

    // Bearbeite returns true after Cancel as well, so only the block and the processor tell
    // whether anything was submitted. The redo step left by the undo above must survive.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetModus().GetWert(), 0);
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_TRUE(processor->CanRedo());
}

// The solar start's edit takes the dialog's values whatever the write-back
// reported; an edit that does not ask for that submits nothing then.
TEST_F(FunkSolStartDlg, OkSubmitsTheBlockWhateverTheWriteBackReported)
{
    r700FunkSolStart* funk = funktest::ImRegler<r700FunkSolStart>(*regler);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The forced pass comes first and undoes its step at the end, so the second pass starts with
    // mode 0 and an empty undo history. Without that undo, CanUndo would be true in the second
    // pass whatever the edit did.
    for (const bool immer : {true, false}) {
        r700FunkRahmen::EditSchritte schritte;
        schritte.create = [](wxWindow* parent) -> std::unique_ptr<r700DlgFunktion> {
            return std::make_unique<r700DlgSolStart>(parent);
        };
        schritte.fill = [](r700DlgFunktion& dlg, const r700Funktion& f) {
            // The static casts here and in the write-back hold because the create step returns an
            // r700DlgSolStart and the edited block is an r700FunkSolStart.
            return static_cast<r700DlgSolStart&>(dlg).Fuellen(static_cast<const r700FunkSolStart&>(f));
        };
        schritte.writeBack = [](r700DlgFunktion& dlg, r700Funktion& f) {
            // The values do reach the block passed in; only the result is forced to false, which
            // separates the report from the data.
            static_cast<r700DlgSolStart&>(dlg).GetFunktion(static_cast<r700FunkSolStart&>(f));
            return false;
        };
        schritte.immerUebernehmen = immer;
        // The edit runs on a clone that knows its original, while the expectations look at the
        // original. They see only what the edit has submitted.
        d2aSmrtPtr<r700FunkSolStart> copy(
            static_cast<r700FunkSolStart*>(funk->Clone(d2aCanvasObject::CloneSetOriginal)));
        pelkotest::ModalAnswers answers;
        // The answer has to be in place before StartEdit, which shows the dialog.
        answers.Then(rgltest::Treibe(wxID_OK, [](wxDialog* shown) {
            auto& dlg = dynamic_cast<r700DlgSolStart&>(*shown);
            funktest::Aendere(dlg, dlg.GetPropModus(), wxVariant(long(1)));
        }));
        // StartEdit returns true in both passes, also when nothing is submitted.
        EXPECT_TRUE(r700FunkRahmen::StartEdit(*copy, schritte));
        EXPECT_EQ(funk->GetModus().GetWert(), immer ? 1 : 0) << immer;
        EXPECT_EQ(processor->CanUndo(), immer) << immer;
        if (immer) {
            ASSERT_TRUE(processor->Undo());
        }
    }
}

} // namespace
