// The start/stop block: its record with the four bytes it leaves alone, the
// older image without "Ein" and "Aus", older project files that hide their
// pins, its toggle button and its dialog without parameter rows.
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"

#include <gtest/gtest.h>

namespace
{

using FunkStartStopTest = funktest::MitDlg<r700FunkStartStop>;

// The expected record starts from the common one for a new block, and the bytes the block must not
// write are set to the filler. Byte 56 lies just behind its own 56 bytes and guards against
// writing past the end.
TEST_F(FunkStartStopTest, RecordLeavesBytes44To47Alone)
{
    d2aSmrtPtr<r700FunkStartStop> funk = Neu();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(57); // "Fg" on
    for (size_t i = 44; i < 48; ++i)
        erwartet[i] = 0xA5;
    erwartet[56] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 57), erwartet);
    EXPECT_EQ(funk->GetTypName(), " Start-Stop ");
}

TEST_F(FunkStartStopTest, ImagesBeforeVersion6HoldNeitherEinNorAus)
{
    // "erg" and "inv" are the byte positions of the two outputs. Without the two command inputs,
    // both lie 22 bytes earlier in the older image: 26 instead of 48, and 30 instead of 52.
    struct Case {
        int32_t version;
        size_t erg, inv;
        bool ausGelesen;
    } cases[] = {{5, 26, 30, false}, {6, 48, 52, true}, {21, 48, 52, true}};
    for (const Case& c : cases) {
        std::vector<uint8_t> record(56, 0);
        record[7] = 1;
        record[33 + 6] = 1; // "Aus" inverted where it is held
        // Only the positions valid for the version are filled. Reading an old image with the new
        // layout would find zeros there and miss both outputs.
        record[c.erg] = 0x01;
        record[c.inv] = 0x01;
        funktest::RecordImage image(record, c.version);
        d2aSmrtPtr<r700FunkStartStop> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_TRUE(funk->GetAV(0)->HatAusgang(1)) << c.version;
        EXPECT_TRUE(funk->GetAV(1)->HatAusgang(1)) << c.version;
        // The byte set for "Aus" is the same in all cases. In version 5 it must not be taken as
        // that input's inversion, so the input stays as the constructor made it.
        EXPECT_EQ(funk->GetAus().IsInvers(), c.ausGelesen) << c.version;
    }
}

TEST_F(FunkStartStopTest, FilesBefore106HideTheCommandPins)
{
    d2aSmrtPtr<r700FunkStartStop> funk = Neu();
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_EQ(funktest::Kinder(text),
              (std::vector<std::string>{"ev Fg", "ev EV", "ev Ein", "ev Aus", "av Erg", "av Inv"}));
    // Both passes load the same saved text and differ only in the version given, so a difference
    // in the pins comes from the version alone.
    for (const char* version : {"1.0.5", "1.0.6"}) {
        d2aSmrtPtr<r700FunkStartStop> gelesen = funktest::Geladen<r700FunkStartStop>(text, version);
        ASSERT_TRUE(gelesen);
        const bool neu = std::string(version) == "1.0.6";
        EXPECT_EQ(gelesen->GetEin().IsShowPin(), neu) << version;
        EXPECT_EQ(gelesen->GetAus().IsShowPin(), neu) << version;
        // The ordinary input must stay visible in both versions; only the two command pins are
        // hidden.
        EXPECT_TRUE(gelesen->GetEV(1)->IsShowPin()) << version;
    }
}

TEST_F(FunkStartStopTest, OneToggleButtonAndDocumentationOfTheVariablesOnly)
{
    d2aSmrtPtr<r700FunkStartStop> funk = Neu();
    const r700SimButtonListe buttons = funk->GetSimButtons();
    // The size is asserted first because the next lines access the first element.
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(dynamic_cast<r700SimWertButtonToggle*>(buttons[0].get()));
    EXPECT_EQ(buttons[0]->GetLabels(), wxArrayString(2, std::array<wxString, 2>{"Ein", "Aus"}.data()));

    const std::string doku = funktest::Doku(*funk);
    EXPECT_LT(doku.find("Umschalten"), doku.find("Ausschalten"));
    EXPECT_LT(doku.find("Ausgangsvariable:"), doku.find("Inverses Ergebnis"));
}

TEST_F(FunkStartStopTest, DialogWithoutParametersIsStillOneUndoStep)
{
    auto* funk = funktest::ImRegler<r700FunkStartStop>(*dlgRegler);
    std::unique_ptr<r700DlgStartStop> dlg = funktest::Dlg<r700DlgStartStop>(*funk);
    // The rows match the variables in the saved file: four inputs and two outputs.
    EXPECT_EQ(dlg->GetEVP().size(), 4u);
    EXPECT_EQ(dlg->GetAVP().size(), 2u);
    // This dialog served only to look at the rows; it is gone before the edit opens its own.
    dlg.reset();

    // OK counts as an edit even though nothing was changed, and it leaves exactly one step. Cancel
    // returns true as well but leaves none.
    EXPECT_TRUE(funktest::Edit<r700DlgStartStop>(*funk, wxID_OK));
    EXPECT_TRUE(dlgRegler->Processor()->CanUndo());
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_FALSE(dlgRegler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<r700DlgStartStop>(*funk, wxID_CANCEL));
    EXPECT_FALSE(dlgRegler->Processor()->CanUndo());
}

} // namespace
