// The CAN dialogs as the user opens them from a CAN element: kind and number
// with the number remembered across kinds, two channels edited in one
// opening, "OK" binding and "OK, ohne Zuweisen" keeping the channel, one
// undo step restoring bus and element; the node used twice, the ordered
// thresholds, the rows of a digital input and of the outputs.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/bus/DataCANDlg.h"
#include "Rgl700/bus/DataModbusDlg.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "SpeicherTestSupport.h"
#include "TestSupport.h"
#include "ZocoTestSupport.h"

#include <gtest/gtest.h>

namespace rgltest
{
namespace
{

using CE = r700CANEinDlg;
using CA = r700CANAusDlg;

// Two buses are in play: Bus() is the controller's own, while Gezeigt reaches into the one the
// dialog holds and edits. Values for a dialog to start from therefore go into Bus() before it is
// opened, and an edit is checked through Gezeigt as long as the dialog is open.
struct CANDlg : BusDlgTest {
    r700CANBus& Bus() { return regler->m_CAN; }
    static void Art(r700CANDlgBase& dlg, int typ) { rgltest::WaehleCombo(*dlg.GetTypChoice(), typ, ID_R700_BUS_TYP); }
    static r700NWTyp Typ(int typ) { return r700NWTyp("typ", typ); }
    // Gives the channel on display, writable although GetBus() is const, so that a test can also
    // plant a value in the open dialog. Any kind but Digital falls to the analog inputs; with the
    // kind unused the index is 0, an element that is no channel.
    static r700CANEingang& Gezeigt(const r700CANEinDlg& dlg)
    {
        auto& bus = const_cast<r700CANBus&>(dlg.GetBus());
        return (dlg.GetTyp() == r700NWEinAus::Digital ? bus.m_CanDigEs : bus.m_CanAnaEs)[size_t(dlg.GetIndex())];
    }
};

// Compares the analog inputs alone, the only channels the calling test edits. Element 0 is left
// out because channel n lives in element n. The loop runs to the length of a, so b must be at
// least as long.
bool GleicherBus(const r700CANBus& a, const r700CANBus& b)
{
    for (size_t n = 1; n < a.m_CanAnaEs.size(); ++n)
        if (!a.m_CanAnaEs[n].IsGleich(b.m_CanAnaEs[n]) || a.m_CanAnaEs[n].GetBez() != b.m_CanAnaEs[n].GetBez())
            return false;
    return true;
}

} // namespace

TEST_F(CANDlg, TwoInputsEditedOkBindsNoAssignKeepsTheChannelOneUndoRestores)
{
    Bus().m_CanAnaEs[3].m_Knoten = 2;
    Bus().m_CanAnaEs[3].r700Bezeichnung::SetBez(0, 2, 0);
    auto* element = rgltest::PlatziereCAN<r700ZocoCANEingang>(*regler, 3, r700NWEinAus::Analog);
    // A full copy taken before the first opening; each of the three ways to close the dialog is
    // measured against it, after an undo or after the cancel.
    const r700CANBus vorher = Bus();
    const wxString infoVorher = element->GetInfo(), bezVorher = element->GetBez();
    // Runs inside each opening and expects channel 3 untouched at the start, so the element and
    // the bus must be back in their first state before the next one. Entries count from 0 and
    // channels from 1: selection 2 is channel 3, and Zeige with 4 leads to channel 5.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700CANEinDlg&>(*shown);
        EXPECT_EQ(dlg.GetTitle(), "CAN-Eingänge - Analog 3 - " + Gezeigt(dlg).GetBez());
        EXPECT_EQ(dlg.GetNrChoice()->GetSelection(), 2);
        EXPECT_EQ(dlg.GetNrChoice()->GetString(0), "1");
        EXPECT_TRUE(dlg.GetNrChoice()->GetString(2).StartsWith("3 - "));
        Waehle(dlg, CE::ZKnot, "5");
        Aendere(dlg, CE::ZAusg, "7");
        // The change of channel happens with the edits of channel 3 still open; they must survive
        // in the dialog's bus, as both channels are checked after closing.
        Zeige(dlg, 4);
        Waehle(dlg, CE::ZKnot, "6");
        EXPECT_EQ(dlg.GetIndex(), 5);
    };
    // wxID_NO stands for "OK, ohne Zuweisen". Both codes write channels 3 and 5 to the bus; they
    // differ in the element, which stays on 3 with wxID_NO and moves to 5, the channel shown last,
    // with wxID_OK.
    for (int code : {wxID_NO, wxID_OK}) {
        ASSERT_TRUE(rgltest::Bearbeite(element, code, treiben));
        EXPECT_EQ(element->GetNum(), code == wxID_OK ? 5 : 3);
        EXPECT_EQ(element->GetNWTyp().GetWert(), r700NWEinAus::Analog);
        EXPECT_EQ(Bus().m_CanAnaEs[3].m_Knoten.GetWert(), 5);
        EXPECT_EQ(Bus().m_CanAnaEs[3].m_Ausgang.GetWert(), 7);
        EXPECT_EQ(Bus().m_CanAnaEs[5].m_Knoten.GetWert(), 6);
        // The text reads kind, number, node and output: channel 3 was given node 5 and output 7.
        // Channel 5 was only given node 6, so its output is still the 1 it had before.
        EXPECT_EQ(element->GetInfo(), code == wxID_OK ? "Analog 5 ( 6 / 1 )" : "Analog 3 ( 5 / 7 )");

        d2aCanvasCommandProcessor* processor = regler->Processor();
        // Two channels and possibly the element have changed, yet a single command may hold it
        // all; with more than one, the one Undo below would restore only a part.
        ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(element->GetNum(), 3);
        EXPECT_EQ(element->GetNWTyp().GetWert(), r700NWEinAus::Analog);
        EXPECT_EQ(element->GetInfo(), infoVorher);
        EXPECT_EQ(element->GetBez(), bezVorher);
        EXPECT_TRUE(GleicherBus(Bus(), vorher));
        // Empties the command list, so that the count of 1 holds for the second pass as well and
        // CanUndo after the cancel speaks for that opening alone.
        processor->ClearCommands();
    }
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_TRUE(GleicherBus(Bus(), vorher));
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(CANDlg, AnElementWithoutChannelOpensUnusedAndTheNumberIsRememberedAcrossKinds)
{
    r700CANEinDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetCANEin(regler.Get(), 0, Typ(r700NWEinAus::Unbenutzt)));
    EXPECT_EQ(dlg.GetTitle(), "CAN-Eingänge - unbenutzt");
    EXPECT_EQ(dlg.GetTypChoice()->GetSelection(), 0);
    EXPECT_FALSE(dlg.GetNrChoice()->IsEnabled());
    EXPECT_EQ(dlg.GetNrChoice()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dlg.GetRow(CE::ZKnot)->GetChoices().GetCount(), 0u);
    // The CAN rows and the general value rows share one run of indices, so this bound takes in
    // both groups.
    for (size_t z = 0; z < size_t(CE::ZAnz) + size_t(r700BusDlg::WAnz); ++z)
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;

    struct Schritt {
        int typ, nrWahl; // nrWahl: entry chosen afterwards, -1 none
        int index, merk;
    };
    // Entry 3 is channel 4, which becomes the remembered number, and Digital opens on 4 too.
    // Unused shows index 0 and sets the remembered number back to 1, so the last step opens Analog
    // 1 and not 4.
    const Schritt schritte[] = {{r700NWEinAus::Analog, 3, 4, 4},
                                {r700NWEinAus::Digital, -1, 4, 4},
                                {r700NWEinAus::Unbenutzt, -1, 0, 1},
                                {r700NWEinAus::Analog, -1, 1, 1}};
    for (const Schritt& s : schritte) {
        Art(dlg, s.typ);
        if (s.nrWahl >= 0)
            Zeige(dlg, s.nrWahl);
        EXPECT_EQ(dlg.GetTyp(), s.typ);
        EXPECT_EQ(dlg.GetIndex(), s.index) << s.typ;
        EXPECT_EQ(dlg.GetMerkNr(), s.merk) << s.typ;
    }
    EXPECT_TRUE(dlg.GetNrChoice()->IsEnabled());
    EXPECT_EQ(dlg.GetRow(CE::ZKnot)->GetChoices().GetCount(), 63u);
    // Having a number is not enough: channel 1 is still at node 0, so the node row has content
    // while the output row stays empty.
    EXPECT_TRUE(dlg.IsInhalt(CE::ZKnot));
    EXPECT_FALSE(dlg.IsInhalt(CE::ZAusg));
    EXPECT_EQ(dlg.GetTitle(), "CAN-Eingänge - Analog 1");

    // A node of its own brings the rest of the rows; node 0 again clears
    // the designation.
    Waehle(dlg, CE::ZKnot, "4");
    EXPECT_TRUE(dlg.IsInhalt(CE::ZAusg));
    // Planted directly in the dialog's bus, so that there is a designation for the return to node
    // 0 to clear.
    Gezeigt(dlg).r700Bezeichnung::SetBez(0, 3, 0);
    Waehle(dlg, CE::ZKnot, "unbenutzt");
    EXPECT_FALSE(dlg.IsInhalt(CE::ZAusg));
    EXPECT_EQ(Gezeigt(dlg).GetBezNr(), 0);
}

TEST_F(CANDlg, VectorsOfUnequalLengthKeepOneNumberClampedPerVector)
{
    // Leaves elements 0 to 10, which makes 10 digital channels, as element 0 is none. The analog
    // vector keeps its length.
    Bus().m_CanDigEs.erase(Bus().m_CanDigEs.begin() + 11, Bus().m_CanDigEs.end());
    r700CANEinDlg dlg(nullptr);
    // Has to exist before SetCANEin, which raises the assertion on the unequal lengths, and stays
    // in scope for the second dialog below.
    pelkotest::ExpectAsserts asserts;
    ASSERT_TRUE(dlg.SetCANEin(regler.Get(), 60, Typ(r700NWEinAus::Analog)));
    EXPECT_TRUE(asserts.Saw("m_CAN.m_CanAnaEs.size() == m_CAN.m_CanDigEs.size()"));
    Art(dlg, r700NWEinAus::Digital);
    // The wish for 60 is cut to the last digital channel for display only. The remembered number
    // stays 60, which is why going back to Analog shows 60 again and not 10.
    EXPECT_EQ(dlg.GetIndex(), 10);
    EXPECT_EQ(dlg.GetNrChoice()->GetCount(), 10u);
    EXPECT_EQ(dlg.GetTitle(), "CAN-Eingänge - Digital 10");
    Art(dlg, r700NWEinAus::Analog);
    EXPECT_EQ(dlg.GetIndex(), 60);

    // A number past the vector of the element's kind opens its last channel.
    r700CANEinDlg weit(nullptr);
    ASSERT_TRUE(weit.SetCANEin(regler.Get(), 40, Typ(r700NWEinAus::Digital)));
    EXPECT_EQ(weit.GetIndex(), 10);
}

TEST_F(CANDlg, AnInputOfTheSameNodeAndOutputMarksBothRows)
{
    // Channels 2 and 6 both listen to node 3, output 9. Only the pair counts as a clash: once
    // channel 2 moves to output 10, the node row loses its mark too, although both channels still
    // name node 3.
    for (size_t n : {2, 6}) {
        Bus().m_CanAnaEs[n].m_Knoten = 3;
        Bus().m_CanAnaEs[n].m_Ausgang = 9;
    }
    r700CANEinDlg dlg(nullptr);
    dlg.SetCANEin(regler.Get(), 2, Typ(r700NWEinAus::Analog));
    EXPECT_TRUE(IstGelb(dlg, CE::ZKnot));
    EXPECT_TRUE(IstGelb(dlg, CE::ZAusg));
    Aendere(dlg, CE::ZAusg, "10");
    EXPECT_FALSE(IstGelb(dlg, CE::ZKnot));
    EXPECT_FALSE(IstGelb(dlg, CE::ZAusg));
    // The digital input of the same numbers is another channel.
    Art(dlg, r700NWEinAus::Digital);
    EXPECT_FALSE(IstGelb(dlg, CE::ZKnot));
}

TEST_F(CANDlg, TheShortCircuitThresholdStaysBelowTheInterruptionThreshold)
{
    r700NWEingWerte& w = Bus().m_CanAnaEs[4].m_Werte;
    // The node, the user-defined unit, the sensor check and the use of both thresholds are set
    // before opening; the two assertions on IsInhalt confirm that both threshold rows then carry
    // content.
    Bus().m_CanAnaEs[4].m_Knoten = 1;
    w.m_EhNutzung = 1;
    w.m_SensorCheck = 1;
    w.m_NutzKsSchwelle = 1;
    w.m_NutzUbSchwelle = 1;
    r700CANEinDlg dlg(nullptr);
    dlg.SetCANEin(regler.Get(), 4, Typ(r700NWEinAus::Analog));
    const size_t kss = dlg.GetWerteZeile(r700BusDlg::WKss), ubs = dlg.GetWerteZeile(r700BusDlg::WUbs);
    ASSERT_TRUE(dlg.IsInhalt(kss));
    ASSERT_TRUE(dlg.IsInhalt(ubs));
    // Refers to the channel in the dialog's bus, so it follows each edit below; it would no longer
    // be the channel on display if the number or kind were changed.
    const r700NWEingWerte& d = Gezeigt(dlg).m_Werte;

    // The threshold changed stays, the other one moves by one step.
    Aendere(dlg, kss, dlg.GetRow(ubs)->GetValueAsString());
    EXPECT_EQ(d.m_UbSchwelle.GetWert(), d.m_KsSchwelle.GetWert() + 1);
    // With thresholds of 10 and 20, the first edit sets the lower one to 20 and pushes the upper
    // to 21. The second sets the upper to 20 and pushes the lower to 19. Keeping the 21 lets the
    // last check prove that the upper one really came down.
    const int32_t ub = d.m_UbSchwelle.GetWert();
    Aendere(dlg, ubs, dlg.GetRow(kss)->GetValueAsString());
    EXPECT_EQ(d.m_KsSchwelle.GetWert(), d.m_UbSchwelle.GetWert() - 1);
    EXPECT_LT(d.m_UbSchwelle.GetWert(), ub);
}

TEST_F(CANDlg, ADigitalInputShowsItsTimeoutValueAndNoAnalogRows)
{
    Bus().m_CanDigEs[1].m_Knoten = 1;
    Bus().m_CanDigEs[1].m_Werte.m_EhNutzung = 1;
    r700CANEinDlg dlg(nullptr);
    dlg.SetCANEin(regler.Get(), 1, Typ(r700NWEinAus::Digital));
    // Hidden and without content are two different states of a row: the timeout rows of both kinds
    // exist and one is hidden, whereas the sensor rows below are checked for content only.
    auto versteckt = [&dlg](r700BusDlg::WerteZeile w) {
        return dlg.GetRow(dlg.GetWerteZeile(w))->HasFlag(wxPG_PROP_HIDDEN);
    };
    EXPECT_FALSE(versteckt(r700BusDlg::WTmoDig));
    EXPECT_TRUE(versteckt(r700BusDlg::WTmoAna));
    EXPECT_TRUE(dlg.IsInhalt(dlg.GetWerteZeile(r700BusDlg::WEinheit)));
    for (auto w : {r700BusDlg::WSenk, r700BusDlg::WSchk, r700BusDlg::WNkss, r700BusDlg::WUbs})
        EXPECT_FALSE(dlg.IsInhalt(dlg.GetWerteZeile(w))) << w;

    // Another quantity reloads the rows with its values.
    Art(dlg, r700NWEinAus::Analog);
    // The analog channel starts at node 0, where the rows below the node have no content, so it
    // needs a node before its quantity can be chosen.
    Waehle(dlg, CE::ZKnot, "2");
    Waehle(dlg, dlg.GetWerteZeile(r700BusDlg::WMess), wxGetTranslation("Benutzerdef."));
    const size_t einheit = dlg.GetWerteZeile(r700BusDlg::WEinheit);
    const wxPGChoices& einheiten = dlg.GetRow(einheit)->GetChoices();
    ASSERT_GT(einheiten.GetCount(), 2u);
    Waehle(dlg, einheit, einheiten.GetLabel(2));
    // The value behind a choice entry, not its position, is the quantity stored in the channel.
    EXPECT_EQ(Gezeigt(dlg).m_Werte.m_FktGr.GetWert(), einheiten.GetValue(2));
    // The correction row must have been refilled after the change of quantity; otherwise its edit
    // value would still carry the former unit.
    EXPECT_EQ(Gezeigt(dlg).m_Werte.m_SensorKorr.GetEinheit(),
              static_cast<WertProperty*>(dlg.GetRow(dlg.GetWerteZeile(r700BusDlg::WSenk)))->GetEditWert().GetEinheit());
}

TEST_F(CANDlg, OutputsShowTheSendConditionOfTheirKind)
{
    r700CANAusDlg dlg(nullptr);
    auto versteckt = [&dlg](size_t z) { return dlg.GetRow(z)->HasFlag(wxPG_PROP_HIDDEN); };
    ASSERT_TRUE(dlg.SetCANAus(regler.Get(), 0, Typ(r700NWEinAus::Unbenutzt)));
    EXPECT_EQ(dlg.GetTitle(), "CAN-Ausgänge - unbenutzt");
    // With the kind unused, the digital send row remains visible but empty; it is not hidden as it
    // is for an analog output.
    EXPECT_FALSE(versteckt(CA::ZSendDig));
    EXPECT_FALSE(dlg.IsInhalt(CA::ZSendDig));
    EXPECT_FALSE(dlg.IsInhalt(CA::ZBlo));

    Art(dlg, r700NWEinAus::Analog);
    EXPECT_TRUE(versteckt(CA::ZSendDig));
    EXPECT_FALSE(versteckt(CA::ZSendAna));
    EXPECT_TRUE(dlg.IsInhalt(CA::ZSendAna));
    Aendere(dlg, CA::ZBlo, "30");
    Art(dlg, r700NWEinAus::Digital);
    EXPECT_TRUE(versteckt(CA::ZSendAna));
    EXPECT_TRUE(dlg.IsInhalt(CA::ZSendDig));
    // The blocking time was entered for analog output 1 and must still be there after the switch
    // to the digital kind.
    EXPECT_EQ(dlg.GetBus().m_CanAnaAs[1].m_Blockier.GetWert(), 30);

    // An output in use lists its designation in the choice.
    Bus().m_CanDigAs[2].GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    r700CANAusDlg zweiter(nullptr);
    zweiter.SetCANAus(regler.Get(), 1, Typ(r700NWEinAus::Digital));
    EXPECT_EQ(zweiter.GetNrChoice()->GetString(0), "1");
    EXPECT_TRUE(zweiter.GetNrChoice()->GetString(1).StartsWith("2 - "));
}

// The bus dialogs an element opens are made by class name too, as every
// dialog of the controller is: a dialog without window, with the bus copy
// of its default construction, that goes again without a trace.
TEST(BusDlgKlasse, CANAndModbusDialogsAreMadeByClassName)
{
    const r700CANBus leer(nullptr, 1, wxString());
    for (const char* name : {"r700CANEinDlg", "r700CANAusDlg", "r700ModbusEinDlg"}) {
        SCOPED_TRACE(name);
        // The result is null if no class is registered under the name; the cast then gives null as
        // well and the assertion ends the test. As no window is ever created, the object is simply
        // deleted at the end of each pass.
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
        auto* dlg = dynamic_cast<r700BusDlg*>(made.get());
        ASSERT_TRUE(dlg);
        EXPECT_EQ(made->GetClassInfo()->GetClassName(), wxString(name));
        // IsKindOf follows the base classes declared to wxWidgets, which the dynamic_cast above
        // does not look at.
        EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(r700DataDlg)));
        EXPECT_FALSE(dlg->GetHandle());
        EXPECT_FALSE(dlg->GetNrChoice());
        if (auto* can = dynamic_cast<r700CANDlgBase*>(dlg)) {
            EXPECT_EQ(can->GetBus().m_CanAnaEs.size(), leer.m_CanAnaEs.size());
            EXPECT_EQ(can->GetBus().m_CanDigAs.size(), leer.m_CanDigAs.size());
        }
        // The variable rows of an output dialog are there right after construction, whereas the
        // settings page of the Modbus dialog is still missing at that point.
        if (auto* aus = dynamic_cast<r700CANAusDlg*>(dlg)) {
            EXPECT_TRUE(aus->GetEinVarRows());
        }
        if (auto* modbus = dynamic_cast<r700ModbusEinDlg*>(dlg)) {
            EXPECT_FALSE(modbus->GetSettingsPage());
        }
    }
}

} // namespace rgltest
