// The SX-Bus dialogs as the user opens them from an SX element: two inputs
// edited in one opening, "OK" binding and "OK, ohne Zuweisen" keeping the
// number, one undo step restoring bus and element, Cancel leaving no
// trace; the rows greyed by the input shown, a new kind clearing the
// designation, address and index used twice, and the outputs' target.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/bus/DataSXDlg.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "SpeicherTestSupport.h"
#include "ZocoTestSupport.h"

#include <gtest/gtest.h>

namespace rgltest
{
namespace
{

using SXE = r700SXEinDlg;
using SXA = r700SXAusDlg;

// The tests reach the dialogs in two ways. Two of them go through Bearbeite on a placed element,
// which covers binding, commands and undo; the other two build an r700SXEinDlg themselves, load it
// with SetSXEin and collect the edits with GetSXEin. Bus() returns the controller's live bus by
// reference, so a test's preparation bypasses the command processor and never counts as an undo
// step.
struct SXDlg : BusDlgTest {
    r700SX& Bus() { return *regler->m_SX; }
};

TEST_F(SXDlg, TwoInputsEditedOkBindsNoAssignKeepsTheNumberOneUndoRestores)
{
    // Input 3 needs a kind before the dialog opens: a used input is listed with " - " and more
    // text after its number, while the unused input 4 shows the bare number. It is set before the
    // copy below, so undo has to come back to Analog, not to unused.
    Bus().m_Eingaenge[3].SetNWTyp(r700NWEinAus::Analog);
    auto* element = rgltest::Platziere<r700ZocoSXEingang>(*regler, 3);
    const r700SX vorher = Bus();
    const wxString infoVorher = element->GetInfo();
    // The same edits run in all three openings. Each opening starts at input 3 again, because the
    // loop undoes its changes before the next one.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700SXEinDlg&>(*shown);
        // List position and input number are the same, with position 0 standing for unused, so 33
        // entries run from 0 to 32.
        EXPECT_EQ(dlg.GetNrChoice()->GetCount(), 33u);
        EXPECT_TRUE(dlg.GetTitle().StartsWith(wxString::FromUTF8("SX-Eingänge - Eingang 3 - ")))
            << dlg.GetTitle();
        EXPECT_TRUE(dlg.GetNrChoice()->GetString(3).StartsWith("Eingang 3 - "));
        EXPECT_EQ(dlg.GetNrChoice()->GetString(4), "Eingang 4");
        Aendere(dlg, SXE::ZAdr, "7");
        // Switching the input must not drop the address just entered for input 3; the loop below
        // expects both inputs changed. On the unused input 5 the kind comes first, since the index
        // row opens only after that.
        Zeige(dlg, 5);
        Waehle(dlg, SXE::ZTyp, "Digital");
        Aendere(dlg, SXE::ZIndx, "12");
        EXPECT_EQ(dlg.GetIndex(), 5);
    };
    // wxID_NO stands for "OK, ohne Zuweisen". Both codes write inputs 3 and 5 to the bus; the
    // element moves to 5 with wxID_OK alone.
    for (int code : {wxID_NO, wxID_OK}) {
        ASSERT_TRUE(rgltest::Bearbeite(element, code, treiben));
        EXPECT_EQ(element->GetNum(), code == wxID_OK ? 5 : 3);
        EXPECT_EQ(Bus().m_Eingaenge[3].m_Adr.GetWert(), 7);
        EXPECT_EQ(Bus().m_Eingaenge[5].GetNWTyp(), r700NWEinAus::Digital);
        EXPECT_EQ(Bus().m_Eingaenge[5].m_Indx.GetWert(), 12);
        EXPECT_TRUE(element->GetInfo().StartsWith(code == wxID_OK ? "Eingang 5" : "Eingang 3"))
            << element->GetInfo();

        d2aCanvasCommandProcessor* processor = regler->Processor();
        // Two changed inputs and, with OK, a changed element number still make a single command,
        // so one Undo has to bring all of it back.
        ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(element->GetNum(), 3);
        EXPECT_EQ(element->GetInfo(), infoVorher);
        for (size_t n = 1; n < vorher.m_Eingaenge.size(); ++n)
            EXPECT_TRUE(Bus().m_Eingaenge[n].IsGleich(vorher.m_Eingaenge[n])) << n;
        // Emptying the history lets the next pass count one command again. It also gives the
        // CanUndo check after Cancel its meaning: a command found there could only come from the
        // cancelled opening.
        processor->ClearCommands();
    }
    // A true result does not mean the edits were accepted, as it is expected for Cancel too. The
    // bus has to be checked separately.
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_TRUE(Bus().m_Eingaenge[5].IsUnbenutzt());
    EXPECT_EQ(Bus().m_Eingaenge[3].m_Adr.GetWert(), vorher.m_Eingaenge[3].m_Adr.GetWert());
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(SXDlg, RowsFollowTheInputShownAndAPairUsedTwiceIsMarked)
{
    // Both inputs get the pair 6 / 2. A match needs address and index together, which is why
    // changing one of them is enough to clear the marks later.
    for (size_t n : {2, 4}) {
        Bus().m_Eingaenge[n].SetNWTyp(r700NWEinAus::Analog);
        Bus().m_Eingaenge[n].m_Adr = 6;
        Bus().m_Eingaenge[n].m_Indx = 2;
    }
    r700SXEinDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetSXEin(regler.Get(), 0));
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("SX-Eingänge - unbenutzt"));
    // The dialog's own rows come first and the shared value rows follow, so the sum of both counts
    // runs over the whole grid. GetWerteZeile turns a value row into its index in that grid.
    for (size_t z = 0; z < size_t(SXE::ZAnz) + size_t(r700BusDlg::WAnz); ++z)
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;

    // An unused channel offers its kind only.
    Zeige(dlg, 1);
    EXPECT_TRUE(dlg.IsInhalt(SXE::ZTyp));
    EXPECT_FALSE(dlg.IsInhalt(SXE::ZAdr));
    Waehle(dlg, SXE::ZTyp, "Digital");
    EXPECT_TRUE(dlg.IsInhalt(SXE::ZAdr));
    EXPECT_FALSE(dlg.IsInhalt(dlg.GetWerteZeile(r700BusDlg::WSchk)));
    EXPECT_FALSE(dlg.GetRow(dlg.GetWerteZeile(r700BusDlg::WTmoDig))->HasFlag(wxPG_PROP_HIDDEN));

    // Inputs 2 and 4 share address and index.
    Zeige(dlg, 2);
    EXPECT_TRUE(IstGelb(dlg, SXE::ZAdr));
    EXPECT_TRUE(IstGelb(dlg, SXE::ZIndx));
    EXPECT_TRUE(dlg.IsInhalt(dlg.GetWerteZeile(r700BusDlg::WSchk)));
    // The pair becomes 6 / 3 against 6 / 2 of input 4. The address did not change, yet its mark
    // has to go as well.
    Aendere(dlg, SXE::ZIndx, "3");
    EXPECT_FALSE(IstGelb(dlg, SXE::ZAdr));

    // A new kind takes the designation away.
    auto& kanal = const_cast<r700SXEingang&>(dlg.GetBus().m_Eingaenge[2]);
    kanal.r700Bezeichnung::SetBez(0, 3, 0);
    Waehle(dlg, SXE::ZTyp, "Digital");
    EXPECT_EQ(kanal.GetBezNr(), 0);
    EXPECT_TRUE(dlg.GetRow(dlg.GetWerteZeile(r700BusDlg::WTmoAna))->HasFlag(wxPG_PROP_HIDDEN));

    r700SX bus(nullptr);
    int nr = 0;
    // GetSXEin returns the number shown last, here 2, and a bus with the edits of the whole
    // session, including input 1 left several steps ago.
    ASSERT_TRUE(dlg.GetSXEin(bus, nr));
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(bus.m_Eingaenge[1].GetNWTyp(), r700NWEinAus::Digital);
    EXPECT_EQ(bus.m_Eingaenge[2].m_Indx.GetWert(), 3);
}

// The short-circuit threshold stays below the interruption threshold: a use
// switched to "Benutzerdef." moves its own threshold, an entered threshold
// moves the other one, each to one step from the other.
TEST_F(SXDlg, TheLimitsKeepTheirOrder)
{
    struct Fall {
        r700BusDlg::WerteZeile zeile;
        const char* eingabe;
        int32_t kss, ubs;
    };
    // Traced from the starting values: switching on the short-circuit use finds 50 against 10 and
    // pulls 50 down to 9. Switching on the interruption use lifts 10 to 51. Entering 20 as
    // short-circuit threshold lifts 10 to 21. Entering 5 as interruption threshold pulls 8 down to
    // 4.
    const Fall faelle[] = {
        {r700BusDlg::WNkss, "Benutzerdef.", 9, 10},
        {r700BusDlg::WNubs, "Benutzerdef.", 50, 51},
        {r700BusDlg::WKss, "20", 20, 21},
        {r700BusDlg::WUbs, "5", 4, 5},
    };
    for (const Fall& fall : faelle) {
        r700SXEingang& e = Bus().m_Eingaenge[2];
        e.SetNWTyp(r700NWEinAus::Analog);
        r700NWEingWerte& w = e.m_Werte;
        w.m_EhNutzung = 1;
        w.m_SensorCheck = 1;
        // The use under test starts at 0, so that choosing "Benutzerdef." is a real change; the
        // other use is already on.
        w.m_NutzKsSchwelle = fall.zeile == r700BusDlg::WNkss ? 0 : 1;
        w.m_NutzUbSchwelle = fall.zeile == r700BusDlg::WNubs ? 0 : 1;
        // For the last case 8 lies below 10 at first, and only the entered 5 breaks the order.
        w.m_KsSchwelle = fall.zeile == r700BusDlg::WUbs ? 8 : 50;
        w.m_UbSchwelle = 10;
        r700SXEinDlg dlg(nullptr);
        ASSERT_TRUE(dlg.SetSXEin(regler.Get(), 2));
        const size_t zeile = dlg.GetWerteZeile(fall.zeile);
        if (fall.zeile == r700BusDlg::WNkss || fall.zeile == r700BusDlg::WNubs)
            Waehle(dlg, zeile, fall.eingabe);
        else
            Aendere(dlg, zeile, fall.eingabe);
        r700SX bus(nullptr);
        int nr = 0;
        ASSERT_TRUE(dlg.GetSXEin(bus, nr));
        EXPECT_EQ(bus.m_Eingaenge[2].m_Werte.m_KsSchwelle.GetWert(), fall.kss) << fall.zeile;
        EXPECT_EQ(bus.m_Eingaenge[2].m_Werte.m_UbSchwelle.GetWert(), fall.ubs) << fall.zeile;
    }
}

TEST_F(SXDlg, OutputsEditTheirTargetAndMarkATargetUsedTwice)
{
    // A fixed value as source makes the outputs count as used. Their index stays untouched and
    // therefore equal, so the common address 4 completes the double target.
    for (size_t n : {1, 2}) {
        Bus().m_Ausgaenge[n].GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
        Bus().m_Ausgaenge[n].m_Adr = 4;
    }
    // The element starts at number 0, so the dialog opens on "unbenutzt" and OK has to bind the
    // output chosen inside it.
    auto* element = rgltest::Platziere<r700ZocoSXAusgang>(*regler, 0);
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700SXAusDlg&>(*shown);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("SX-Ausgänge - unbenutzt"));
        EXPECT_FALSE(dlg.IsInhalt(SXA::ZAdr));
        EXPECT_TRUE(dlg.GetNrChoice()->GetString(1).StartsWith("Ausgang 1 - "));
        EXPECT_EQ(dlg.GetNrChoice()->GetString(3), "Ausgang 3");
        Zeige(dlg, 2);
        EXPECT_TRUE(dlg.IsInhalt(SXA::ZAdr));
        EXPECT_TRUE(IstGelb(dlg, SXA::ZAdr));
        Aendere(dlg, SXA::ZAdr, "9");
        EXPECT_FALSE(IstGelb(dlg, SXA::ZIndx));
    }));
    EXPECT_EQ(element->GetNum(), 2);
    EXPECT_EQ(Bus().m_Ausgaenge[2].m_Adr.GetWert(), 9);
    // Editing the address must leave the output's source in place.
    EXPECT_TRUE(Bus().m_Ausgaenge[2].GetEinVar().IsBenutzt());
    // The info ends with address and index; the 1 is the index this test never sets.
    EXPECT_TRUE(element->GetInfo().EndsWith("( 9 / 1 )")) << element->GetInfo();
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(Bus().m_Ausgaenge[2].m_Adr.GetWert(), 4);
    EXPECT_EQ(element->GetNum(), 0);
}

} // namespace
} // namespace rgltest
