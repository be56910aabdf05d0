// The output dialog as the user opens it from an output element: paging
// through outputs, "OK" binding the element to the output shown last and
// "OK, ohne Zuweisen" keeping its number, one undo step for outputs and
// protection, the designation across type changes, the pair-part rule, the
// row states and the time of the anti-blocking run.
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/io/DataAusgangDlg.h"
#include "Rgl700/values/DataAusSchaltBox.h"
#include "Rgl700/values/DataWertProperty.h"
#include "ZocoTestSupport.h"
#include "common/ZOComboBox.h"

#include <gtest/gtest.h>

namespace
{

struct AusgangDlg : ::testing::Test {
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    std::vector<r700Ausgang>& Aus() { return regler->m_Ausgaenge; }
    // The dialog is filled but not shown, so a test can work on its rows and fetch the result with
    // Get without a modal loop. The last argument is the kind of element it is opened for: 2 is
    // used below for pairs, and 0 is refused.
    std::unique_ptr<r700AusgangDlg> Dlg(int nr, int32_t gruppe = 1)
    {
        auto dlg = std::make_unique<r700AusgangDlg>(nullptr, *regler);
        dlg->Set(*regler, nr, gruppe);
        return dlg;
    }

    // The grid's change event after the row took value, as a user's edit.
    static void Aendere(r700AusgangDlg& dlg, const wxString& label, const wxVariant& value)
    {
        wxPGProperty* row = dlg.GetRow(label);
        // A failing assertion leaves only this helper and not the calling test, so the test goes
        // on without the change having been made.
        ASSERT_NE(row, nullptr) << label;
        pelkotest::ChangeRow(*dlg.GetPGParam(), row, value);
    }
    // A choice row set to the entry with that text.
    static void Waehle(r700AusgangDlg& dlg, const wxString& label, const wxString& text)
    {
        wxPGProperty* row = dlg.GetRow(label);
        ASSERT_NE(row, nullptr) << label;
        pelkotest::ChooseRow(*dlg.GetPGParam(), row, text);
    }
    // The choice "Zeichnungsobjekt" moved to the entry standing for nr.
    static void Zeige(r700AusgangDlg& dlg, int nr)
    {
        // The numbers run parallel to the entries of the choice, but an entry's position is not
        // its output number when the list is filtered. In the pair list 0, 1, 3, 6 output 6 is
        // entry 3.
        const auto& nrn = dlg.GetAuswahlNr();
        const auto it = std::find(nrn.begin(), nrn.end(), nr);
        ASSERT_NE(it, nrn.end()) << nr;
        // Setting the selection from code sends no event in wxWidgets, so the event a user's
        // choice would cause is built and processed here. Without it the dialog would not change
        // to the other output.
        dlg.GetAuswahl()->SetSelection(int(it - nrn.begin()));
        wxCommandEvent event(wxEVT_COMBOBOX, ID_R700_AUSGANG_AUSWAHL);
        event.SetEventObject(dlg.GetAuswahl());
        dlg.GetAuswahl()->GetEventHandler()->ProcessEvent(event);
    }
    static bool Aktiv(r700AusgangDlg& dlg, const wxString& label)
    {
        wxPGProperty* row = dlg.GetRow(label);
        // The two row classes each have their own IsContentEnabled. A row that is not a
        // WertProperty is taken to be a WertEnumProperty, so the label must name an existing row
        // of one of these kinds.
        if (auto* w = dynamic_cast<WertProperty*>(row))
            return w->IsContentEnabled();
        return static_cast<WertEnumProperty*>(row)->IsContentEnabled();
    }
    bool AlleGleich(const std::vector<r700Ausgang>& vorher)
    {
        // The pair-part mark is compared in addition to IstGleich, so that a mark left behind is
        // noticed too.
        for (size_t n = 0; n < vorher.size(); ++n)
            if (!Aus()[n].IstGleich(vorher[n]) || Aus()[n].IsPaarTeil() != vorher[n].IsPaarTeil())
                return false;
        return true;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(AusgangDlg, OkAfterPagingBindsTheElementAndOneUndoRestoresAllOutputsAndTheProtection)
{
    Aus()[3].SetTyp(r700Ausgang::Schaltausgang);
    auto* element = rgltest::Platziere<r700ZocoAusgang>(*regler, 3);
    // This is a copy of the outputs, as the originals are changed in place by the commands.
    const std::vector<r700Ausgang> vorher = Aus();
    const int32_t wt = regler->m_BS.GetWt().GetWert();
    // The same steps run for all three buttons. Output 3 is cleared before the dialog moves on to
    // 7, so its change has to survive the paging.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700AusgangDlg&>(*shown);
        Waehle(dlg, "Typ", "unbenutzt");
        Zeige(dlg, 7);
        Waehle(dlg, "Typ", "Drehzahlregelung");
        // The day is inverted rather than set, so the step is a real change whatever the
        // protection holds at the start. Box 0 is bit 0 of the weekdays, which is why wt ^ 1 is
        // expected below.
        dlg.GetWochentage()[0]->SetValue(!dlg.GetWochentage()[0]->GetValue());
    };
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, treiben));
    EXPECT_EQ(element->GetNum(), 7);
    EXPECT_EQ(Aus()[3].GetTyp().GetWert(), r700Ausgang::TypUnbenutzt);
    EXPECT_EQ(Aus()[7].GetTyp().GetWert(), r700Ausgang::Drehzahlregelung);
    EXPECT_EQ(regler->m_BS.GetWt().GetWert(), wt ^ 1);

    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The two outputs, the protection and the element's number together make one command, so a
    // single Undo has to restore all of them.
    ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(element->GetNum(), 3);
    EXPECT_TRUE(AlleGleich(vorher));
    EXPECT_EQ(regler->m_BS.GetWt().GetWert(), wt);

    // "OK, ohne Zuweisen": every output visited comes back, the number stays.
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_NO, treiben));
    EXPECT_EQ(element->GetNum(), 3);
    EXPECT_EQ(Aus()[7].GetTyp().GetWert(), r700Ausgang::Drehzahlregelung);
    EXPECT_EQ(Aus()[3].GetTyp().GetWert(), r700Ausgang::TypUnbenutzt);

    // Cancel leaves no trace.
    processor->Undo();
    // The Undo just before restores the starting state, so the saved outputs are valid for
    // comparison and no command is left. A command created by cancelling would therefore show in
    // CanUndo.
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_TRUE(AlleGleich(vorher));
    EXPECT_FALSE(processor->CanUndo());
}

TEST_F(AusgangDlg, TheDesignationFollowsTheGroupsAcrossTypeChanges)
{
    struct Case {
        int32_t von;
        int32_t nach;
        int grp, nr;
        int grpDanach, nrDanach; // -1: cleared
    };
    // Groups are matched by their texts, not by their position. Group 2 of a switching output
    // becomes group 3 of a 0-10V output and back, with number 4 kept. From 0-10V to PWM number 11
    // of group 2 survives, but 12 is cleared. Changes to or from a pair clear the designation.
    const Case cases[] = {
        {r700Ausgang::Schaltausgang, r700Ausgang::Analog010, 2, 4, 3, 4},
        {r700Ausgang::Schaltausgang, r700Ausgang::PWM, 1, 2, 1, 2},
        {r700Ausgang::Analog010, r700Ausgang::Schaltausgang, 3, 4, 2, 4},
        {r700Ausgang::Analog010, r700Ausgang::Schaltausgang, 2, 5, -1, -1},
        {r700Ausgang::Analog010, r700Ausgang::PWM, 2, 12, -1, -1},
        {r700Ausgang::Analog010, r700Ausgang::PWM, 2, 11, 2, 11},
        {r700Ausgang::PWM, r700Ausgang::Analog010, 2, 11, 2, 11},
        {r700Ausgang::Schaltausgang, r700Ausgang::Ausgangspaar, 0, 3, -1, -1},
        {r700Ausgang::Ausgangspaar, r700Ausgang::Schaltausgang, 0, 3, -1, -1},
    };
    // The array is indexed by the type's value, so its order has to match the numbering of the
    // output types.
    const char* namen[] = {"unbenutzt", "Schaltausgang", "Drehzahlregelung", "Ausgangspaar", "0-10V", "PWM"};
    for (const Case& c : cases) {
        Aus()[12].SetTyp(c.von);
        Aus()[12].SetBez(c.grp, c.nr, 2);
        auto dlg = Dlg(12);
        Waehle(*dlg, "Typ", wxString::FromUTF8(namen[c.nach]));
        std::vector<r700Ausgang> neu;
        r700BlockierSchutz schutz;
        int nr = 0;
        // Get hands out the edited outputs of the dialog. The outputs of the model are not what is
        // tested here.
        dlg->Get(neu, schutz, nr);
        const r700Ausgang& aus = neu[12];
        EXPECT_EQ(aus.GetTyp().GetWert(), c.nach);
        // A cleared designation has group, number and index 0. The index 2 set above must not
        // remain without its text.
        const bool leer = c.grpDanach < 0;
        EXPECT_EQ(aus.GetBezGrp(), leer ? 0 : c.grpDanach) << c.von << "->" << c.nach << " " << c.grp;
        EXPECT_EQ(aus.GetBezNr(), leer ? 0 : c.nrDanach) << c.von << "->" << c.nach << " " << c.grp;
        EXPECT_EQ(aus.GetBezIdx(), leer ? 0 : 2);
    }
}

TEST_F(AusgangDlg, PairPartsUnusedOutputsAndRowStates)
{
    // Output 1 a pair: output 2 shown is reset, marked, all rows disabled.
    Aus()[1].SetTyp(r700Ausgang::Ausgangspaar);
    rgltest::Benenne(*regler, Aus()[1], 3, "Mischer");
    Aus()[2].SetTyp(r700Ausgang::Drehzahlregelung);
    auto dlg = Dlg(2);
    // The row shows the type of the pair that output 2 belongs to, while the output's own type,
    // checked further down, has been reset to unused.
    EXPECT_EQ(dlg->GetRow("Typ")->GetValueAsString(), "Ausgangspaar");
    EXPECT_FALSE(dlg->GetRow("Typ")->IsEnabled());
    for (const char* label : {"Modus", "Betrieb", "Verzögerung"})
        EXPECT_FALSE(Aktiv(*dlg, wxString::FromUTF8(label))) << label;
    EXPECT_EQ(dlg->GetBezPropGroup()->GetBezText(), "Mischer");
    EXPECT_EQ(dlg->GetAusgaenge()[2].GetTyp().GetWert(), r700Ausgang::TypUnbenutzt);
    EXPECT_EQ(dlg->GetAuswahl()->GetString(2), "Ausgang 2 - Mischer");

    // Pair elements list only outputs that may be pairs.
    auto paar = Dlg(3, 2);
    // Entry 0 is "unbenutzt", and the others are the first outputs of possible pairs. Output 2,
    // for instance, is missing because it can only be the second half of 1/2.
    EXPECT_EQ(paar->GetAuswahlNr(), (std::vector<int>{0, 1, 3, 6, 8, 10, 12, 14}));
    EXPECT_EQ(paar->GetAuswahl()->GetString(1), "Ausgang 1/2 - Mischer");
    EXPECT_EQ(paar->GetAuswahl()->GetString(2), "Ausgang 3/4");
    // A number that is not a listed pair selects no entry.
    EXPECT_EQ(Dlg(4, 2)->GetAuswahl()->GetSelection(), wxNOT_FOUND);

    // The refused kind "unbenutzt" is reported and offers nothing else.
    {
        // The braces end the assertion watch before the following dialogs are opened.
        pelkotest::ExpectAsserts asserts;
        auto unbenutzt = Dlg(0, 0);
        EXPECT_TRUE(asserts.Saw("grp != r700AusGruppe::Unbenutzt"));
        EXPECT_EQ(unbenutzt->GetAuswahlNr(), std::vector<int>{0});
        EXPECT_EQ(unbenutzt->GetAuswahl()->GetCount(), 1u);
        EXPECT_EQ(unbenutzt->GetAuswahl()->GetString(0), "unbenutzt");
    }

    // Number 0: "unbenutzt", everything disabled, OK gives 0.
    auto leer = Dlg(0);
    EXPECT_EQ(leer->GetTitle(), "Ausgänge - unbenutzt");
    // Without an output there is nothing to choose, not even a type.
    for (const char* label :
         {"Typ", "Modus", "Verzögerung", "Nachlauf", "Laufzeit", "Laufzeitbegrenzung", "Dominant Aus",
          "Digital Ein", "Eingangswert 1", "Zielwert 1", "Eingangswert 2", "Zielwert 2", "EIN wenn",
          "Schwelle", "Änderbar durch", "Betrieb", "Ausgabewert"}) {
        ASSERT_NE(leer->GetRow(wxString::FromUTF8(label)), nullptr) << label;
        // Two states are checked: whether the row shows a value and whether the row itself can be
        // edited. For output 2 above the label "Typ" still showed a text although its row was
        // disabled.
        EXPECT_FALSE(Aktiv(*leer, wxString::FromUTF8(label))) << label << " shows a value";
        EXPECT_FALSE(leer->GetRow(wxString::FromUTF8(label))->IsEnabled()) << label << " can be edited";
    }
    EXPECT_FALSE(leer->GetBezPropGroup()->GetPropGrp()->IsEnabled());
    std::vector<r700Ausgang> neu;
    r700BlockierSchutz schutz;
    // The start value -1 makes sure that the 0 really comes from Get.
    int nr = -1;
    leer->Get(neu, schutz, nr);
    EXPECT_EQ(nr, 0);

    // "Hand" enables "Ausgabewert" for speed control, not for switching.
    struct Case {
        int nr;
        const char* typ;
        const char* hand;
        bool ausgabewert;
    };
    for (const Case& c :
         {Case{7, "Drehzahlregelung", "Hand", true}, Case{7, "Schaltausgang", "Hand/Ein", false},
          Case{13, "0-10V", "Hand", true}, Case{13, "PWM", "Hand", true}}) {
        auto d = Dlg(c.nr);
        Waehle(*d, "Typ", c.typ);
        // Choosing the type alone does not open the output value. It depends on the manual mode
        // chosen next, which is called "Hand/Ein" for a switching output and leaves nothing to set
        // there.
        EXPECT_FALSE(Aktiv(*d, "Ausgabewert")) << c.typ;
        Waehle(*d, "Betrieb", c.hand);
        EXPECT_EQ(Aktiv(*d, "Ausgabewert"), c.ausgabewert) << c.typ;
    }

    // Output 3 made a pair comes back with output 4 reset and marked.
    Aus()[4].SetTyp(r700Ausgang::Schaltausgang);
    auto drei = Dlg(3);
    Waehle(*drei, "Typ", "Ausgangspaar");
    drei->Get(neu, schutz, nr);
    // The pair takes exactly the following output: 4 loses its former type and is marked, 5 stays
    // free.
    EXPECT_TRUE(neu[4].IsPaarTeil());
    EXPECT_EQ(neu[4].GetTyp().GetWert(), r700Ausgang::TypUnbenutzt);
    EXPECT_FALSE(neu[5].IsPaarTeil());
}

TEST_F(AusgangDlg, InputValuesStayOrderedAndTheLinksListShowsTheProtection)
{
    Aus()[13].SetTyp(r700Ausgang::Analog010);
    auto dlg = Dlg(13);
    // The first input value has to stay below the second. The row just edited wins and the other
    // gives way by the smallest step: raising value 1 pushes value 2 to one above it, and lowering
    // value 2 pulls value 1 to one below it.
    Aendere(*dlg, "Eingangswert 1", "150");
    EXPECT_EQ(static_cast<WertProperty*>(dlg->GetRow("Eingangswert 2"))->GetEditWert().GetWert(),
              static_cast<WertProperty*>(dlg->GetRow("Eingangswert 1"))->GetEditWert().GetWert() + 1);
    Aendere(*dlg, "Eingangswert 2", "20");
    EXPECT_EQ(static_cast<WertProperty*>(dlg->GetRow("Eingangswert 1"))->GetEditWert().GetWert(),
              static_cast<WertProperty*>(dlg->GetRow("Eingangswert 2"))->GetEditWert().GetWert() - 1);

    // The boxes count from 0 and the outputs from 1, so box 12 belongs to output 13, the one
    // shown.
    dlg->GetSchaltBox()->GetCheckBoxes()[12]->SetValue(true);
    // Setting a check box from code sends no event, but changing the page with SetSelection does.
    // The list of links is looked at after this change.
    dlg->GetNotebook()->SetSelection(0);
    ASSERT_EQ(dlg->GetVerknuepfungen()->GetItemCount(), 1);
    EXPECT_EQ(dlg->GetVerknuepfungen()->GetItemText(0), "Blockierschutz");
}

TEST_F(AusgangDlg, OnlyUsedOutputsThatAreNoPairPartsCountAsMultipleUse)
{
    const wxColour markiert(255, 250, 150);
    // Column 1 of the property grid holds the value, so this is the background behind the
    // designation text.
    auto farbe = [](r700AusgangDlg& dlg) {
        return dlg.GetBezPropGroup()->GetPropBez()->GetCell(1).GetBgCol();
    };
    // The pair part 7 shows the pair's text but is no second use of it.
    Aus()[6].SetTyp(r700Ausgang::Ausgangspaar);
    rgltest::Benenne(*regler, Aus()[6], 5, "Mischer");
    // Output 7 is made a pair part by hand, so that it carries the same text as 6. The check of
    // its text below ensures that there really is a duplicate for the dialog to pass over.
    Aus()[7].PruefePaarTeil(&Aus()[6]);
    ASSERT_EQ(Aus()[7].GetBez(), "Mischer");
    EXPECT_NE(farbe(*Dlg(6)), markiert);

    // Unused outputs show "unbenutzt" and do not count either.
    Aus()[3].SetTyp(r700Ausgang::Schaltausgang);
    // The name is chosen to equal the text that unused outputs show. If these counted, the
    // designation would appear to be used many times.
    rgltest::Benenne(*regler, Aus()[3], 6, "unbenutzt");
    EXPECT_NE(farbe(*Dlg(3)), markiert);

    // A second used output with the text marks the rows.
    Aus()[5].SetTyp(r700Ausgang::Schaltausgang);
    rgltest::Benenne(*regler, Aus()[5], 6, "unbenutzt");
    // A new dialog is opened for each check, so the colour is worked out from the current outputs.
    EXPECT_EQ(farbe(*Dlg(3)), markiert);
}

TEST_F(AusgangDlg, AnInvalidTimeKeepsTheDialogOpenOnTheProtectionPage)
{
    Aus()[3].SetTyp(r700Ausgang::Schaltausgang);
    auto* element = rgltest::Platziere<r700ZocoAusgang>(*regler, 3);
    for (int knopf : {wxID_OK, wxID_NO}) {
        // These start values fail the checks below if the deferred steps never run.
        bool offen = false;
        int seite = -1;
        auto treiben = [&](wxDialog* shown) {
            auto& dlg = dynamic_cast<r700AusgangDlg&>(*shown);
            // Typed once the dialog runs: showing it fills the field.
            dlg.CallAfter([&dlg, &offen, &seite, knopf] {
                // ChangeValue sets the text without sending a text event. The check of the time is
                // thus left to the button click that follows.
                dlg.GetZeitFeld()->ChangeValue("25:00");
                wxCommandEvent click(wxEVT_BUTTON, knopf);
                click.SetEventObject(knopf == wxID_OK ? dlg.GetOKButton() : dlg.GetNoAssignButton());
                static_cast<wxWindow*>(click.GetEventObject())->GetEventHandler()->ProcessEvent(click);
                // The click is processed at once, so the dialog still being modal here means that
                // the button was refused.
                offen = dlg.IsModal();
                seite = dlg.GetNotebook()->GetSelection();
            });
        };
        size_t shown = 0;
        // Cancel closes the dialog after the refused click, so the loop can go on with the other
        // button and no command may have been created.
        ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben, &shown));
        EXPECT_TRUE(offen) << knopf;
        // Page 2, counted from 0, is the protection page. The dialog opens it so that the user
        // sees the field with the invalid time.
        EXPECT_EQ(seite, 2) << knopf;
        EXPECT_FALSE(regler->Processor()->CanUndo());
    }
}

} // namespace
