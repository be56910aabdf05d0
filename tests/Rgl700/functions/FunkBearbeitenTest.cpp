// Editing a block through its dialog: the dialog opens at the block's own
// height in dialog units, and OK leaves one undo step, the command group
// named after the block's class.
#include "FunkBlockTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkAnalog/FunkAnalog.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "Rgl700/FunkBereich/FunkBereich.h"
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"
#include "Rgl700/FunkEManager/FunkEManager.h"
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"
#include "Rgl700/FunkGradient/FunkGradient.h"
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "Rgl700/FunkLogik/FunkLogik.h"
#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "Rgl700/FunkMeldung/FunkMeldung.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkPID/FunkPID.h"
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "Rgl700/FunkSampleHold/FunkSampleHold.h"
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/FunkSkalier/FunkSkalier.h"
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/FunkStichtag/FunkStichtag.h"
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "Rgl700/FunkSync/FunkSync.h"
#include "Rgl700/FunkTimer/FunkTimer.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "Rgl700/FunkWartung/FunkWartung.h"
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"
#include "Rgl700/FunkZaehler/FunkZaehler.h"
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Two table-driven tests open the edit dialogs of block classes under a scripted answer. For each
// row a fresh model gets one block, an edit copy of it is cloned, and DoStartEdit on that copy
// runs the dialog modally while the answer inspects it. The first test ends with OK and then
// checks the dialog's height, the undo history and the release of the model; the second looks at
// one row of the parameter grid and cancels. The answer has to be queued before DoStartEdit, and
// commands and copy are dropped before the model goes.
struct EditFall {
    const char* klasse;
    r700Funktion* (*neu)(rgltest::FunkTestModell&);
    // The dialog's client height in dialog units.
    int hoehe;
};

// Gives each block class a creation function of one common signature, so the tables can hold a
// plain function pointer and the loops need not know the concrete class.
template <class F> r700Funktion* Neu(rgltest::FunkTestModell& regler)
{
    return funktest::ImRegler<F>(regler);
}

TEST(FunkBearbeiten, DialogOpensAtItsHeightAndOkIsOneStepNamedAfterTheBlock)
{
    r700RegistriereFunktionen();
    // The string and the class given to Neu must agree, since the string is also the expected
    // beginning of the undo step's name.
    const EditFall faelle[] = {
        {"r700FunkVergleich", Neu<r700FunkVergleich>, 230},
        {"r700FunkLogik", Neu<r700FunkLogik>, 230},
        {"r700FunkAnalog", Neu<r700FunkAnalog>, 290},
        {"r700FunkStartStop", Neu<r700FunkStartStop>, 230},
        {"r700FunkSkalier", Neu<r700FunkSkalier>, 240},
        {"r700FunkMathematik", Neu<r700FunkMathematik>, 275},
        {"r700FunkBereich", Neu<r700FunkBereich>, 230},
        {"r700FunkSampleHold", Neu<r700FunkSampleHold>, 240},
        {"r700FunkGradient", Neu<r700FunkGradient>, 230},
        {"r700FunkStichtag", Neu<r700FunkStichtag>, 230},
        {"r700FunkHeizkreis", Neu<r700FunkHeizkreis>, 410},
        {"r700FunkEinzelraum", Neu<r700FunkEinzelraum>, 410},
        {"r700FunkMischer", Neu<r700FunkMischer>, 230},
        {"r700FunkWartung", Neu<r700FunkWartung>, 230},
        {"r700FunkKaskade", Neu<r700FunkKaskade>, 410},
        {"r700FunkLegionellen", Neu<r700FunkLegionellen>, 230},
        {"r700FunkAnfHeiz", Neu<r700FunkAnfHeiz>, 295},
        {"r700FunkAnfWW", Neu<r700FunkAnfWW>, 230},
        {"r700FunkLadepumpe", Neu<r700FunkLadepumpe>, 230},
        {"r700FunkZirku", Neu<r700FunkZirku>, 230},
        {"r700FunkSolReg", Neu<r700FunkSolReg>, 340},
        {"r700FunkSolVor", Neu<r700FunkSolVor>, 260},
        {"r700FunkSolStart", Neu<r700FunkSolStart>, 300},
        {"r700FunkSolKuehl", Neu<r700FunkSolKuehl>, 230},
        {"r700FunkKuehlkreis", Neu<r700FunkKuehlkreis>, 385},
        {"r700FunkAnfKuehl", Neu<r700FunkAnfKuehl>, 275},
        {"r700FunkWMZ", Neu<r700FunkWMZ>, 240},
        {"r700FunkZaehler", Neu<r700FunkZaehler>, 325},
        {"r700FunkEZaehler", Neu<r700FunkEZaehler>, 260},
        {"r700FunkEManager", Neu<r700FunkEManager>, 260},
        {"r700FunkLeistReg", Neu<r700FunkLeistReg>, 260},
        {"r700FunkKontrFunk", Neu<r700FunkKontrFunk>, 230},
        {"r700FunkMeldung", Neu<r700FunkMeldung>, 230},
        {"r700FunkKennlinie", Neu<r700FunkKennlinie>, 410},
        {"r700FunkKennlin2d", Neu<r700FunkKennlin2d>, 410},
        {"r700FunkStufen", Neu<r700FunkStufen>, 250},
        {"r700FunkPID", Neu<r700FunkPID>, 350},
        {"r700FunkSchaltuhr", Neu<r700FunkSchaltuhr>, 230},
        {"r700FunkTimer", Neu<r700FunkTimer>, 230},
        {"r700FunkSync", Neu<r700FunkSync>, 385},
        {"r700FunkProfil", Neu<r700FunkProfil>, 340},
        {"r700FunkKalender", Neu<r700FunkKalender>, 410},
        {"r700FunkBeschattung", Neu<r700FunkBeschattung>, 320},
        {"r700FunkJalousie", Neu<r700FunkJalousie>, 280},
        {"r700FunkWintergarten", Neu<r700FunkWintergarten>, 350},
    };
    for (const EditFall& fall : faelle) {
        // A new model per row, so that the command count below covers this block's edit alone.
        d2aSmrtPtr<rgltest::DlgTestModell> regler(new rgltest::DlgTestModell);
        r700Funktion* funk = fall.neu(*regler);
        // The edit is started on this clone, not on the drawn block; CloneSetOriginal ties the
        // clone to the block that OK has to change.
        d2aSmrtPtr<r700Funktion> editCopy(
            static_cast<r700Funktion*>(funk->Clone(d2aCanvasObject::CloneSetOriginal)));
        // Deliberately unequal, so a dialog that never opens fails the height comparison instead
        // of passing with two untouched values.
        int hoehe = -1, erwartet = -2;
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            hoehe = shown->GetClientSize().GetHeight();
            // Converted by the shown dialog itself, because a vertical dialog unit is an eighth of
            // the character height of its font: at 16 pixels, 230 units make 230 * 16 / 8 = 460
            // pixels.
            erwartet = shown->ConvertDialogToPixels(wxSize(0, fall.hoehe)).GetHeight();
            // The pointer is captured by value, as the queued call runs after this lambda has
            // returned. Answering wxID_NONE lets the modal loop start, and the queued EndModal
            // then ends it with OK.
            shown->CallAfter([shown] { shown->EndModal(wxID_OK); });
            return static_cast<int>(wxID_NONE);
        });
        // Comes back only once the dialog has closed, so both heights are filled in from here on.
        EXPECT_TRUE(editCopy->DoStartEdit(0, 0)) << fall.klasse;
        EXPECT_EQ(answers.Shown(), 1u) << fall.klasse;
        EXPECT_EQ(hoehe, erwartet) << fall.klasse;
        const auto& schritte = regler->Processor()->GetRootGroup()->GetCommands();
        // No field was changed in the dialog, yet OK still has to leave exactly one step. The
        // assertion also keeps front() from being called on an empty list; its failure ends the
        // whole test, so later rows are then not checked.
        ASSERT_EQ(schritte.size(), 1u) << fall.klasse;
        d2aCommandGroup* gruppe = schritte.front()->IsCommandGroup();
        ASSERT_TRUE(gruppe) << fall.klasse;
        EXPECT_EQ(gruppe->GetGroupName(), wxString(fall.klasse) + " edit");
        // Undo steps and edit copy go first, so that neither can still hold on to the block or its
        // model when the release of the model is checked.
        regler->ClearCommands();
        editCopy = nullptr;
        EXPECT_TRUE(pelkotest::LetGoFrees(regler)) << fall.klasse;
    }
}

// A row of the second test. Its class name only labels failures and is not compared with anything,
// unlike the one in EditFall.
struct ErsteZeile {
    const char* klasse;
    r700Funktion* (*neu)(rgltest::FunkTestModell&);
    // The label of the parameter page's row after the designation rows.
    const char* label;
};

// Copies label and category flag out of the grid while the dialog is open and compares them after
// it has closed.
TEST(FunkBearbeiten, ParameterPageOpensWithTheBlocksOwnFirstRow)
{
    r700RegistriereFunktionen();
    const ErsteZeile faelle[] = {
        {"r700FunkHeizkreis", Neu<r700FunkHeizkreis>, ""},
        // Its table opens with the untitled category, above "Anzahl
        // Sollwerte".
        {"r700FunkSchaltuhr", Neu<r700FunkSchaltuhr>, ""},
        {"r700FunkKaskade", Neu<r700FunkKaskade>, "Zeitverzögerung Kaskadenstufen"},
        {"r700FunkKennlin2d", Neu<r700FunkKennlin2d>, "Funktionsgröße"},
        {"r700FunkBeschattung", Neu<r700FunkBeschattung>, "Allgemein"},
        {"r700FunkJalousie", Neu<r700FunkJalousie>, "Jalousieeinstellungen"},
        {"r700FunkWintergarten", Neu<r700FunkWintergarten>, "Wintergartentemperatur"},
    };
    for (const ErsteZeile& fall : faelle) {
        d2aSmrtPtr<rgltest::DlgTestModell> regler(new rgltest::DlgTestModell);
        r700Funktion* funk = fall.neu(*regler);
        d2aSmrtPtr<r700Funktion> editCopy(
            static_cast<r700Funktion*>(funk->Clone(d2aCanvasObject::CloneSetOriginal)));
        // Must differ from the empty label some rows expect; otherwise a row that was never read
        // would look like an untitled category.
        wxString label = "(none)";
        bool kategorie = false;
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            // Another kind of dialog gives null here, which leaves label and flag at their start
            // values and fails the row without a crash.
            auto* dlg = dynamic_cast<r700DlgFunktion*>(shown);
            wxPGProperty* wurzel = dlg ? dlg->GetPGParam()->GetRoot() : nullptr;
            // Children count from 0: items 0 to 2 are the designation rows, so the block's own
            // first row is item 3 and at least four children are needed.
            if (wurzel && wurzel->GetChildCount() > 3) {
                label = wurzel->Item(3)->GetLabel();
                kategorie = wurzel->Item(3)->IsCategory();
            }
            // The answer itself is the result here, so no EndModal is queued as in the first test.
            return static_cast<int>(wxID_CANCEL);
        });
        // True is expected although the dialog was cancelled, so this result does not tell OK from
        // Cancel.
        EXPECT_TRUE(editCopy->DoStartEdit(0, 0)) << fall.klasse;
        // The labels contain umlauts; decoding them explicitly as UTF-8 keeps the comparison
        // independent of the current locale.
        EXPECT_EQ(label, wxString::FromUTF8(fall.label)) << fall.klasse;
        EXPECT_TRUE(kategorie) << fall.klasse;
        regler->ClearCommands();
        editCopy = nullptr;
    }
}

} // namespace
