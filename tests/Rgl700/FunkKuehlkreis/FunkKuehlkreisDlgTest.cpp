// The cooling circuit's dialog under a display: the set values by their
// inputs' sources, each switch-off condition enabled by its temperature's
// source and its "Ja" at once, the differences kept "Diff. Ein" >= "Diff.
// Aus", and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"

#include <gtest/gtest.h>

namespace
{

using K = r700FunkKuehlkreis;
using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

using FunkKuehlkreisDlg = funktest::SelbstFuellendDlgTest<K, r700DlgKuehlkreis>;

// A set value can be edited only as long as its input has no source. The block is tried first with
// no source and then with RTSoll fed, each time in a dialog of its own opened after the block was
// set up.
TEST_F(FunkKuehlkreisDlg, SetValuesFollowTheirInputs)
{
    K* funk = funktest::ImRegler<K>(*regler);
    std::unique_ptr<r700DlgKuehlkreis> frei = Dlg(funk);
    EXPECT_EQ(frei->GetEVP().size(), 15u);
    EXPECT_EQ(frei->GetAVP().size(), 13u);
    EXPECT_EQ(frei->GetZeile("WRSoll")->GetValueAsString(), "20.0");
    EXPECT_TRUE(frei->GetZeile("WRSoll")->IsContentEnabled());
    EXPECT_EQ(frei->GetZeile("Off")->GetParent()->GetLabel(), "");
    // The row lies two levels below the heading, with its condition's own group in between; "Off"
    // has a parent without a label.
    EXPECT_EQ(frei->GetZeile("RaumDAus")->GetParent()->GetParent()->GetLabel(), "Abschaltbedingungen");
    EXPECT_EQ(frei->GetWahl("MischerAus")->GetValueAsString().utf8_string(), "Schließen");
    EXPECT_EQ(frei->GetWahl("FgMischerAus")->GetValueAsString().utf8_string(), "Unverändert");
    funk->GetEingang(K::RTSoll).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgKuehlkreis> gespeist = Dlg(funk);
    EXPECT_FALSE(gespeist->GetZeile("WRSoll")->IsContentEnabled());
    EXPECT_EQ(gespeist->GetZeile("WRSoll")->GetValueAsString(), "E.V.");
    // Each set value looks at its own input only: feeding RTSoll locks WRSoll and leaves WVLSoll
    // free.
    EXPECT_TRUE(gespeist->GetZeile("WVLSoll")->IsContentEnabled());
    // wxWidgets creates the dialog by its class name, which works only if the class is registered
    // for dynamic creation. A null result fails here too, since the cast of null is null.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgKuehlkreis"));
    EXPECT_TRUE(dynamic_cast<r700DlgKuehlkreis*>(byName.get()));
}

// Two locks in a row: the temperature's source frees the choice, and the choice's "Ja" frees the
// rows. A fed temperature with "Nein" therefore still leaves the rows locked.
TEST_F(FunkKuehlkreisDlg, ConditionsNeedTheirSourceAndTheirJa)
{
    // One condition: the input that feeds it, the name of its choice row, and the rows that depend
    // on both.
    struct Case {
        int32_t eingang;
        const char* wahl;
        std::vector<const char*> zeilen;
    };
    const Case cases[] = {{K::RT, "RaumIstKlSoll", {"RaumDEin", "RaumDAus"}},
                          {K::VLT, "Ist < Min", {"VLDEin", "VLDAus"}},
                          {K::AT, "MWa < Min", {"AussenMin", "AussenDEin", "AussenDAus"}}};
    for (const Case& c : cases) {
        // Each case starts with a new block, so a source set for an earlier condition cannot free
        // a later one.
        K* funk = funktest::ImRegler<K>(*regler);
        std::unique_ptr<r700DlgKuehlkreis> frei = Dlg(funk);
        EXPECT_FALSE(frei->GetWahl(c.wahl)->IsContentEnabled()) << c.wahl;
        for (const char* name : c.zeilen)
            EXPECT_FALSE(frei->GetZeile(name)->IsContentEnabled()) << name;

        funk->GetEingang(c.eingang).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
        std::unique_ptr<r700DlgKuehlkreis> dlg = Dlg(funk);
        EXPECT_TRUE(dlg->GetWahl(c.wahl)->IsContentEnabled()) << c.wahl;
        for (const char* name : c.zeilen)
            EXPECT_FALSE(dlg->GetZeile(name)->IsContentEnabled()) << name << " while Nein";
        // Choice 1 is "Ja". The rows must open in the dialog already shown, without it being built
        // again.
        funktest::Aendere(*dlg, dlg->GetWahl(c.wahl), wxVariant(long(1)));
        for (const char* name : c.zeilen)
            EXPECT_TRUE(dlg->GetZeile(name)->IsContentEnabled()) << name << " with Ja";
    }
}

// Each pair keeps Ein >= Aus, and the row that was not edited gives way. ZeilenZahl returns
// tenths, so "1.0" reads as 10.
TEST_F(FunkKuehlkreisDlg, DifferencesPullEachOther)
{
    K* funk = funktest::ImRegler<K>(*regler);
    std::unique_ptr<r700DlgKuehlkreis> dlg = Dlg(funk);
    AendereZeile(*dlg, dlg->GetZeile("RaumDAus"), "1.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("RaumDEin")), 10);
    // 0.2 is below the 1.0 now in RaumDEin, so this edit pulls nothing. It gives RaumDAus a value
    // above 0, which the next edit then has to pull down.
    AendereZeile(*dlg, dlg->GetZeile("RaumDAus"), "0.2");
    AendereZeile(*dlg, dlg->GetZeile("RaumDEin"), "0.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("RaumDAus")), 0);
    AendereZeile(*dlg, dlg->GetZeile("VLDEin"), "-1.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("VLDAus")), -10);
    AendereZeile(*dlg, dlg->GetZeile("AussenDAus"), "3.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("AussenDEin")), 30);
    AendereZeile(*dlg, dlg->GetZeile("AussenMin"), "-5.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("AussenDEin")), 30) << "the minimum is no part of the pair";
}

TEST_F(FunkKuehlkreisDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    K* funk = funktest::ImRegler<K>(*regler);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // Only VLDAus is typed in, but 6.0 is above VLDEin's 5.0 and pulls it along. The step thus
    // holds a typed value, a pulled one and a choice.
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgKuehlkreis&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("VLDAus"), "6.0");
        funktest::Aendere(dlg, dlg.GetWahl("MischerAus"), wxVariant(long(3)));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    // Checks the partner, not the typed row, to show that the pulled value reaches the block as
    // well.
    EXPECT_EQ(funk->GetVLDEin().GetWert(), 60);
    EXPECT_EQ(funk->GetMischerAus().GetWert(), 3);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetVLDEin().GetWert(), 50);
    EXPECT_EQ(funk->GetMischerAus().GetWert(), 1);
    // Nothing is left to undo after a single Undo, so OK had made exactly one step of all the
    // changes.
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetMischerAus().GetWert(), 1);
    EXPECT_FALSE(processor->CanUndo());
    // The undone OK step is still there to redo. A new command would normally drop it from the
    // history, so this shows that Cancel submitted none.
    EXPECT_TRUE(processor->CanRedo());
}

} // namespace
