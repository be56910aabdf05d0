// The KNX dialogs as the user opens them from a KNX element: the choice of
// the channel, two inputs edited in one opening, "OK" binding and "OK, ohne
// Zuweisen" keeping the number, one undo step restoring the whole bus;
// the rows greyed by the input shown, the group address used twice, the
// ordered thresholds, and the output's send conditions.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/bus/DataKNXDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "SpeicherTestSupport.h"
#include "ZocoTestSupport.h"
#include "common/ZOComboBox.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace
{

// Gives the controller of the base fixture a KNX bus. Both the equipment flag and the bus object
// are set here, before a test places an element or opens a dialog.
struct KnxDlg : rgltest::BusDlgTest {
    KnxDlg()
    {
        regler->m_Ausstattung.knx = true;
        regler->m_Knx = std::make_unique<r700KnxBus>(regler.Get());
    }
    r700KnxBus& Bus() { return *regler->m_Knx; }

    static void Aendere(r700KnxDlgBase& dlg, size_t zeile, const wxVariant& value)
    {
        pelkotest::ChangeRow(*dlg.GetPGParam(), dlg.GetRow(zeile), value);
    }
    static void Waehle(r700KnxDlgBase& dlg, size_t zeile, const wxString& text)
    {
        pelkotest::ChooseRow(*dlg.GetPGParam(), dlg.GetRow(zeile), text);
    }
    // Shows another channel the way a user would. SetSelection sends no event of its own, so the
    // combobox event is sent by hand; without it the dialog would stay on the old channel. The
    // selection index is the channel number, entry 0 being "unbenutzt".
    static void Zeige(r700KnxDlgBase& dlg, int nr)
    {
        dlg.GetNrChoice()->SetSelection(nr);
        wxCommandEvent event(wxEVT_COMBOBOX, ID_R700_KNX_NR);
        event.SetEventObject(dlg.GetNrChoice());
        dlg.GetNrChoice()->GetEventHandler()->ProcessEvent(event);
    }
    // Tells whether a row's content can be edited. The rows come in two classes that are asked
    // separately; the static_cast relies on each row that is not a WertProperty being a
    // WertEnumProperty, so a row of a third class needs its own branch here.
    static bool Inhalt(const r700KnxDlgBase& dlg, size_t zeile)
    {
        wxPGProperty* row = dlg.GetRow(zeile);
        if (auto* w = dynamic_cast<WertProperty*>(row))
            return w->IsContentEnabled();
        return static_cast<WertEnumProperty*>(row)->IsContentEnabled();
    }
};

using E = r700KnxEinDlg;

TEST_F(KnxDlg, TwoInputsEditedOkBindsNoAssignKeepsTheNumberOneUndoRestores)
{
    auto* element = rgltest::Platziere<r700ZocoKnxEingang>(*regler, 3);
    // A copy of the bus, against which the state after each undo is compared.
    const r700KnxBus vorher = Bus();
    // The same edits serve all three ways of closing the dialog. Input 3 is changed first and
    // input 5 after switching to it, so the dialog has to hold the changes of a channel that is no
    // longer shown.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700KnxEinDlg&>(*shown);
        // 64 channels and the entry for none.
        EXPECT_EQ(dlg.GetNrChoice()->GetCount(), 65u);
        EXPECT_EQ(dlg.GetTitle(), "KNX-Eingänge - Eing. 3");
        Waehle(dlg, E::ZTyp, "Digital");
        Aendere(dlg, E::ZUnG, "17");
        Zeige(dlg, 5);
        Waehle(dlg, E::ZTyp, "Analog");
        Aendere(dlg, E::ZHaG, "4");
        EXPECT_EQ(dlg.GetIndex(), 5);
    };
    // wxID_NO stores both inputs but leaves the element on number 3; wxID_OK also binds it to 5,
    // the channel shown last. The info text follows the number: input 3 has the address 0 / 0 /
    // 17, input 5 has 4 / 0 / 0.
    for (int code : {wxID_NO, wxID_OK}) {
        ASSERT_TRUE(rgltest::Bearbeite(element, code, treiben));
        EXPECT_EQ(element->GetNum(), code == wxID_OK ? 5 : 3);
        EXPECT_EQ(Bus().m_Eingaenge[3].GetNWTyp(), r700NWEinAus::Digital);
        EXPECT_EQ(Bus().m_Eingaenge[3].m_UnG.GetWert(), 17);
        EXPECT_EQ(Bus().m_Eingaenge[5].GetNWTyp(), r700NWEinAus::Analog);
        EXPECT_EQ(Bus().m_Eingaenge[5].m_HaG.GetWert(), 4);
        EXPECT_EQ(element->GetInfo(), code == wxID_OK ? "Eing. 5 (4 / 0 / 0)" : "Eing. 3 (0 / 0 / 17)");

        d2aCanvasCommandProcessor* processor = regler->Processor();
        // Both inputs and the element's number go into a single command, so one Undo has to bring
        // back all of them.
        ASSERT_EQ(processor->GetRootGroup()->GetCommands().size(), 1u);
        ASSERT_TRUE(processor->Undo());
        EXPECT_EQ(element->GetNum(), 3);
        for (size_t n = 1; n < vorher.m_Eingaenge.size(); ++n)
            EXPECT_TRUE(Bus().m_Eingaenge[n].IsGleich(vorher.m_Eingaenge[n])) << n;
        // Empties the command list so that the count of one in the next pass, and CanUndo after
        // the cancelled dialog, speak of that opening alone.
        processor->ClearCommands();
    }
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_TRUE(Bus().m_Eingaenge[5].IsUnbenutzt());
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(KnxDlg, RowsFollowTheInputShown)
{
    // Both inputs get the address 1 / 0 / 0, one analog and one digital: the clash does not depend
    // on the kind.
    Bus().m_Eingaenge[2].SetNWTyp(r700NWEinAus::Analog);
    Bus().m_Eingaenge[2].m_HaG = 1;
    Bus().m_Eingaenge[4].SetNWTyp(r700NWEinAus::Digital);
    Bus().m_Eingaenge[4].m_HaG = 1;
    r700KnxEinDlg dlg(nullptr);
    dlg.SetKnxEin(regler.Get(), 0);
    EXPECT_EQ(dlg.GetTitle(), "KNX-Eingänge - unbenutzt");
    for (size_t z = 0; z < E::ZAnz; ++z)
        EXPECT_FALSE(Inhalt(dlg, z)) << z;

    // An unused channel offers its kind only; digital shows the digital
    // start value.
    Zeige(dlg, 1);
    EXPECT_TRUE(Inhalt(dlg, E::ZTyp));
    EXPECT_FALSE(Inhalt(dlg, E::ZHaG));
    Waehle(dlg, E::ZTyp, "Digital");
    EXPECT_TRUE(Inhalt(dlg, E::ZHaG));
    EXPECT_TRUE(Inhalt(dlg, E::ZEinheit));
    EXPECT_FALSE(Inhalt(dlg, E::ZDpt));
    // The digital and the analog start value are separate rows, of which the one that does not fit
    // the kind is hidden rather than greyed.
    EXPECT_FALSE(dlg.GetRow(E::ZStartDig)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg.GetRow(E::ZStartAna)->HasFlag(wxPG_PROP_HIDDEN));

    // Inputs 2 and 4 share their group address: pale yellow on either.
    Zeige(dlg, 2);
    EXPECT_EQ(dlg.GetRow(E::ZHaG)->GetCell(1).GetBgCol(), wxColour(255, 250, 150));
    EXPECT_TRUE(dlg.GetRow(E::ZStartDig)->HasFlag(wxPG_PROP_HIDDEN));
    // Input 2 moves to 1 / 0 / 9 and no longer meets input 4, so the colour has to go back to
    // white at once.
    Aendere(dlg, E::ZUnG, "9");
    EXPECT_EQ(dlg.GetRow(E::ZHaG)->GetCell(1).GetBgCol(), wxColour(255, 255, 255));

    // The sensor check opens the limits; a threshold raised to the other
    // lifts it by one step.
    EXPECT_FALSE(Inhalt(dlg, E::ZNkss));
    // The rows open in two steps: the sensor check frees the choice of the limit's use, and
    // "Benutzerdef." there frees the threshold itself.
    Waehle(dlg, E::ZSchk, "Ja");
    EXPECT_TRUE(Inhalt(dlg, E::ZNkss));
    EXPECT_FALSE(Inhalt(dlg, E::ZKss));
    Waehle(dlg, E::ZNkss, "Benutzerdef.");
    Waehle(dlg, E::ZNubs, "Benutzerdef.");
    EXPECT_TRUE(Inhalt(dlg, E::ZKss));
    Aendere(dlg, E::ZUbs, "5");
    // The short-circuit threshold must stay below the interruption threshold. Setting it to 5
    // while the other is 5 pushes the other to 6.
    Aendere(dlg, E::ZKss, "5");
    r700KnxBus bus(nullptr);
    int nr = 0;
    // Fetches the dialog's state into a separate bus. The change made to input 1 is in it too,
    // although input 2 is the one shown.
    ASSERT_TRUE(dlg.GetKnxEin(bus, nr));
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(bus.m_Eingaenge[2].m_Werte.m_KsSchwelle.GetWert(), 5);
    EXPECT_EQ(bus.m_Eingaenge[2].m_Werte.m_UbSchwelle.GetWert(), 6);
    EXPECT_EQ(bus.m_Eingaenge[1].GetNWTyp(), r700NWEinAus::Digital);
}

// A use switched to "Benutzerdef." moves its own threshold below (above) the
// other one: the short-circuit threshold goes to one under the interruption
// threshold, the interruption threshold to one over the short-circuit one.
TEST_F(KnxDlg, AThresholdSwitchedToUserDefinedMovesItself)
{
    struct Fall {
        size_t zeile;
        int32_t kss, ubs;
    };
    // Both rounds start from the reversed pair 50 and 10. Switching the short-circuit use gives 10
    // - 1 = 9 and leaves 10; switching the interruption use gives 50 + 1 = 51 and leaves 50.
    for (const Fall& fall : {Fall{E::ZNkss, 9, 10}, Fall{E::ZNubs, 50, 51}}) {
        r700KnxEingang& e = Bus().m_Eingaenge[2];
        e.SetNWTyp(r700NWEinAus::Analog);
        r700NWEingWerte& w = e.m_Werte;
        // Without the sensor check the rows for the use of the limits would be greyed.
        w.m_SensorCheck = 1;
        w.m_KsSchwelle = 50;
        w.m_UbSchwelle = 10;
        // The use under test starts at 0 so that choosing "Benutzerdef." is a real change; the
        // other one is user-defined already.
        w.m_NutzKsSchwelle = fall.zeile == E::ZNkss ? 0 : 1;
        w.m_NutzUbSchwelle = fall.zeile == E::ZNubs ? 0 : 1;
        r700KnxEinDlg dlg(nullptr);
        dlg.SetKnxEin(regler.Get(), 2);
        Waehle(dlg, fall.zeile, "Benutzerdef.");
        r700KnxBus bus(nullptr);
        int nr = 0;
        ASSERT_TRUE(dlg.GetKnxEin(bus, nr));
        EXPECT_EQ(bus.m_Eingaenge[2].m_Werte.m_KsSchwelle.GetWert(), fall.kss) << fall.zeile;
        EXPECT_EQ(bus.m_Eingaenge[2].m_Werte.m_UbSchwelle.GetWert(), fall.ubs) << fall.zeile;
    }
}

TEST_F(KnxDlg, TheOutputShowsTheSendConditionsOfItsKind)
{
    using A = r700KnxAusDlg;
    auto* element = rgltest::Platziere<r700ZocoKnxAusgang>(*regler, 2);
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700KnxAusDlg&>(*shown);
        EXPECT_TRUE(dlg.GetTitle().StartsWith(wxString::FromUTF8("KNX-Ausgänge - Ausg. 2")))
            << dlg.GetTitle();
        EXPECT_EQ(dlg.GetNrChoice()->GetString(2), "Ausgang 2");
        // A new output is digital, so the digital send condition is open and the analog one is
        // hidden until the kind changes.
        EXPECT_TRUE(Inhalt(dlg, A::ZSendDig));
        EXPECT_TRUE(dlg.GetRow(A::ZSendAna)->HasFlag(wxPG_PROP_HIDDEN));
        // The interval time can be edited once sending at intervals is switched on.
        EXPECT_FALSE(Inhalt(dlg, A::ZIvzt));
        Waehle(dlg, A::ZIvs, "Ja");
        EXPECT_TRUE(Inhalt(dlg, A::ZIvzt));
        Waehle(dlg, A::ZTyp, "Analog");
        EXPECT_FALSE(dlg.GetRow(A::ZSendAna)->HasFlag(wxPG_PROP_HIDDEN));
        EXPECT_TRUE(dlg.GetRow(A::ZSendDig)->HasFlag(wxPG_PROP_HIDDEN));
        Aendere(dlg, A::ZSendAna, "250");
    }));
    EXPECT_EQ(Bus().m_Ausgaenge[2].GetNWTyp(), r700NWEinAus::Analog);
    EXPECT_EQ(Bus().m_Ausgaenge[2].m_SendAna.GetWert(), 250);
    EXPECT_EQ(Bus().m_Ausgaenge[2].m_IntervallSenden.GetWert(), 1);
    // One Undo takes back the kind together with the values entered after it.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(Bus().m_Ausgaenge[2].GetNWTyp(), r700NWEinAus::Digital);
}

} // namespace

namespace
{

// The channel choice is as wide as every other bus dialog's: the standard
// width of 21 characters.
TEST_F(KnxDlg, TheChannelChoiceHasTheStandardWidth)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    // The standard width is measured with the help of a window. The frame is needed for that alone
    // and can go before the dialog is built.
    ZOInitTextWidths(frame);
    frame->Destroy();
    // Rules out that two widths of zero make the comparison below pass.
    ASSERT_GT(ZoChoiceWidth(), 0);
    r700KnxEinDlg ein(nullptr);
    ein.SetKnxEin(regler.Get(), 0);
    EXPECT_EQ(ein.GetNrChoice()->GetMinSize().x, ZoChoiceWidth());
    // The width must come from the text measure and not from a fixed 150 dialog units.
    EXPECT_NE(ein.GetNrChoice()->GetMinSize().x, ein.ConvertDialogToPixels(wxSize(150, 0)).x);
}

} // namespace
