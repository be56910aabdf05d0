// The Modbus dialogs as the user opens them from a Modbus element: two
// inputs edited with "OK, ohne Zuweisen" in one undo step, Cancel leaving
// no trace, the role changed on the page "Gerät" reaching the channel rows;
// the rows by kind and role, the slave's display rows, register ranges
// that meet, and the outputs' functions, data types and send conditions.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/bus/DataModbusDlg.h"
#include "Rgl700/bus/DataModbusSettingsPanel.h"
#include "SpeicherTestSupport.h"
#include "ZocoTestSupport.h"
#include "common/ZOPropertyGrid.h"

#include <wx/notebook.h>

#include <gtest/gtest.h>

#include <initializer_list>

namespace rgltest
{
namespace
{

using MoE = r700ModbusEinDlg;
using MoA = r700ModbusAusDlg;

// Drives the Modbus input and output dialogs against a controller that has Modbus fitted and a
// fresh bus block. A test either opens the dialog from a placed element through Bearbeite and then
// reads the controller's block and its undo history, or builds a dialog itself, binds it with
// SetModbus and looks at rows, marks and GetBus(). Role and channels are prepared in the
// controller's block before the dialog is bound, because titles, rows and marks are checked
// against that state. Row checks after a change of role go through Seite, which replays a click on
// a tab.
struct ModbusDlg : BusDlgTest {
    ModbusDlg()
    {
        // The equipment flag and the block are set together here, so each test starts with unused
        // inputs, digital outputs without a source and the role Master.
        regler->m_Ausstattung.modbus = true;
        regler->m_Modbus = std::make_unique<r700Modbus>(regler.Get());
    }
    r700Modbus& Bus() { return *regler->m_Modbus; }
    // Looks the channel up through m_Modbus at every call, so a check after OK or Undo reads the
    // block the controller holds at that moment. Index 0 stands for "unbenutzt"; real channels
    // start at 1.
    r700ModbusEingang& Ein(size_t n) { return Bus().m_Eingaenge[n]; }
    r700ModbusAusgang& Aus(size_t n) { return Bus().m_Ausgaenge[n]; }
    void Slave() { Bus().SetMasterSlave(r700ModbSettings::Slave); }
    static bool Versteckt(const r700BusDlg& dlg, size_t z)
    {
        return dlg.GetRow(z)->HasFlag(wxPG_PROP_HIDDEN);
    }
    static wxString Text(const r700BusDlg& dlg, size_t z) { return dlg.GetRow(z)->GetValueAsString(); }
    // The page of the notebook, with the events a click on its tab sends.
    static void Seite(r700BusDlg& dlg, int seite)
    {
        // ChangeSelection sends no page events, so the event is built by hand. It has to be built
        // before the switch, while GetSelection still gives the old page, and is processed after
        // it, so the handler finds the new page already selected, as with a real click.
        wxBookCtrlEvent event(wxEVT_NOTEBOOK_PAGE_CHANGED, dlg.GetNotebook()->GetId(), seite,
                              dlg.GetNotebook()->GetSelection());
        event.SetEventObject(dlg.GetNotebook());
        dlg.GetNotebook()->ChangeSelection(size_t(seite));
        dlg.GetNotebook()->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(ModbusDlg, TwoInputsEditedWithoutAssigningOneUndoStepCancelLeavesNoTrace)
{
    auto* element = rgltest::Platziere<r700ZocoModbusEingang>(*regler, 3);
    // The same steps run twice, once closed with wxID_NO and once with wxID_CANCEL, so the two
    // outcomes differ only by the closing button.
    auto treiben = [](wxDialog* shown) {
        // The cast to a reference throws std::bad_cast if another dialog opens, so a wrong dialog
        // cannot pass unnoticed.
        auto& dlg = dynamic_cast<r700ModbusEinDlg&>(*shown);
        EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Modbus-Eingänge - Eing. 3"));
        Waehle(dlg, MoE::ZTyp, "Analog");
        Aendere(dlg, MoE::ZAdr, "40");
        // Switches the open dialog to input 5. The edits made to input 3 must survive this switch,
        // and those that follow must reach input 5 alone.
        Zeige(dlg, 5);
        Waehle(dlg, MoE::ZTyp, "Digital");
        Aendere(dlg, MoE::ZGer, "7");
    };
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_NO, treiben));
    // The dialog was left on input 5, yet the element still belongs to input 3: this way of
    // closing keeps the edits but does not reassign the element.
    EXPECT_EQ(element->GetNum(), 3);
    EXPECT_EQ(Ein(3).GetNWTyp(), r700NWEinAus::Analog);
    // Nobody chose a function here; 3 is what the kind Analog brings with it.
    EXPECT_EQ(Ein(3).m_Funktion.GetWert(), 3);
    EXPECT_EQ(Ein(3).m_Adr.GetWert(), 40);
    EXPECT_EQ(Ein(5).GetNWTyp(), r700NWEinAus::Digital);
    EXPECT_EQ(Ein(5).m_Geraet.GetWert(), 7);
    EXPECT_TRUE(element->GetInfo().StartsWith("Eing. 3")) << element->GetInfo();
    // Both inputs must sit in one command, so the single Undo below has to empty inputs 3 and 5
    // together.
    ASSERT_EQ(regler->Processor()->GetRootGroup()->GetCommands().size(), 1u);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_TRUE(Ein(3).IsUnbenutzt());
    EXPECT_TRUE(Ein(5).IsUnbenutzt());
    // Clears the undone command as well, so the history is empty before the Cancel run and CanUndo
    // can only report something that run left behind.
    regler->Processor()->ClearCommands();

    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_TRUE(Ein(3).IsUnbenutzt());
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(ModbusDlg, TheRoleChangedOnTheDevicePageReachesTheChannelRowsAndTheBus)
{
    Ein(2).SetTyp(r700NWEinAus::Analog);
    Ein(2).m_Datentyp = 6;
    auto* element = rgltest::Platziere<r700ZocoModbusEingang>(*regler, 2);
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700ModbusEinDlg&>(*shown);
        // Device and function each have two rows, one for a master and one for a slave, and only
        // the one that suits the role is visible. The time-out is a slave's matter and starts
        // hidden.
        EXPECT_FALSE(Versteckt(dlg, MoE::ZGer));
        EXPECT_TRUE(Versteckt(dlg, MoE::ZGerSlave));
        EXPECT_TRUE(Versteckt(dlg, MoE::ZTmot));
        EXPECT_TRUE(dlg.IsInhalt(MoE::ZRuhe));
        // The role lives on page 0 and the channel rows on page 1, so the test walks there and
        // back before it looks at the rows again.
        Seite(dlg, 0);
        ZOPropertyGrid& grid = *dlg.GetSettingsPage()->GetGrid();
        pelkotest::ChooseRow(grid, grid.GetProperty("MaSl"), "Slave");
        Seite(dlg, 1);
        EXPECT_TRUE(Versteckt(dlg, MoE::ZGer));
        EXPECT_TRUE(Versteckt(dlg, MoE::ZFunk));
        EXPECT_FALSE(Versteckt(dlg, MoE::ZFunkSlave));
        // In a slave the function is shown but cannot be chosen, as it follows from the data type:
        // type 6 fills two registers, which gives function 16.
        EXPECT_FALSE(dlg.GetRow(MoE::ZFunkSlave)->IsEnabled());
        EXPECT_EQ(Text(dlg, MoE::ZFunkSlave), "16 - Write multiple registers");
        EXPECT_EQ(Text(dlg, MoE::ZGerSlave), "1");
        EXPECT_FALSE(dlg.IsInhalt(MoE::ZRuhe));
        EXPECT_FALSE(dlg.IsInhalt(MoE::ZIvzt));
        EXPECT_FALSE(Versteckt(dlg, MoE::ZTmot));
        EXPECT_TRUE(dlg.IsInhalt(MoE::ZTmot));
        // One register: the external master writes a single one.
        Waehle(dlg, MoE::ZDtyp, "16-bit signed integer");
        EXPECT_EQ(Text(dlg, MoE::ZFunkSlave), "6 - Write single register");
    }));
    EXPECT_TRUE(Bus().m_Settings.IsSlave());
    // The value is the label's position in the list counted from 0, so "16-bit signed integer" is
    // stored as 2.
    EXPECT_EQ(Ein(2).m_Datentyp.GetWert(), 2);
    // The role and the data type were changed in one dialog session; one Undo must bring back the
    // master.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_FALSE(Bus().m_Settings.IsSlave());
}

TEST_F(ModbusDlg, AnInputWithoutChannelAndANewKind)
{
    r700ModbusEinDlg dlg(nullptr);
    // Channel 0 means that no channel is chosen: the dialog still opens, but no row may have
    // content and the slave's device row stays empty.
    ASSERT_TRUE(dlg.SetModbus(regler.Get(), 0));
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Modbus-Eingänge - unbenutzt"));
    for (size_t z = 0; z < MoE::ZAnz; ++z)
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;
    EXPECT_EQ(Text(dlg, MoE::ZGerSlave), "");

    Zeige(dlg, 4);
    Waehle(dlg, MoE::ZTyp, "Analog");
    for (size_t z : std::initializer_list<size_t>{MoE::ZDtyp, MoE::ZBord, MoE::ZTeil, MoE::ZFakt, MoE::ZSenk,
                                                  MoE::ZSchk})
        EXPECT_TRUE(dlg.IsInhalt(z)) << z;
    // GetBus() gives read access only, and the test needs to plant a designation in the dialog's
    // own channel and watch its values, hence the cast.
    auto& kanal = const_cast<r700ModbusEingang&>(dlg.GetBus().m_Eingaenge[4]);
    // Number 3 differs from 0, so the check after the switch to Digital shows that a change of
    // kind resets the designation.
    kanal.r700Bezeichnung::SetBez(0, 3, 0);
    Waehle(dlg, MoE::ZTyp, "Digital");
    EXPECT_EQ(kanal.GetBezNr(), 0);
    EXPECT_EQ(kanal.m_Funktion.GetWert(), 1);
    EXPECT_TRUE(Versteckt(dlg, MoE::ZStartAna));
    EXPECT_FALSE(Versteckt(dlg, MoE::ZStartDig));
    for (size_t z : std::initializer_list<size_t>{MoE::ZDtyp, MoE::ZBord, MoE::ZTeil, MoE::ZFakt, MoE::ZSenk,
                                                  MoE::ZSchk, MoE::ZNkss, MoE::ZKss})
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;

    // The thresholds keep their order.
    Waehle(dlg, MoE::ZTyp, "Analog");
    // The sensor check and both user-defined thresholds are turned on first, so that the two
    // limits really compete.
    Waehle(dlg, MoE::ZSchk, "Ja");
    Waehle(dlg, MoE::ZNkss, "Benutzerdef.");
    Waehle(dlg, MoE::ZNubs, "Benutzerdef.");
    // Entering the upper limit's text as the lower one would make both equal. The lower value is
    // kept and m_UbSchwelle moves to one above it.
    Aendere(dlg, MoE::ZKss, Text(dlg, MoE::ZUbs));
    EXPECT_EQ(kanal.m_Werte.m_UbSchwelle.GetWert(), kanal.m_Werte.m_KsSchwelle.GetWert() + 1);
}

TEST_F(ModbusDlg, InputsWhoseRegistersMeetAreMarked)
{
    // One case holds the address and device of input 2, the role, and whether a mark is expected.
    // Input 1 covers registers 10 and 11, so address 11 meets it and 12 does not. Device 2
    // separates the inputs under a master, but not in a slave, where the device of a channel does
    // not count.
    struct Fall {
        int32_t adr2, ger2;
        bool slave, gelb;
    };
    const Fall faelle[] = {
        {11, 1, false, true}, {12, 1, false, false}, {11, 2, false, false}, {11, 2, true, true}};
    for (const Fall& f : faelle) {
        Bus().SetMasterSlave(f.slave ? r700ModbSettings::Slave : r700ModbSettings::Master);
        for (size_t n : {1, 2}) {
            Ein(n).SetTyp(r700NWEinAus::Analog);
            Ein(n).m_Funktion = 3;
        }
        Ein(1).m_Geraet = 1;
        Ein(1).m_Adr = 10;
        Ein(1).m_Datentyp = 6; // 32 bits: registers 10 and 11
        Ein(2).m_Geraet = f.ger2;
        Ein(2).m_Adr = f.adr2;
        Ein(2).m_Datentyp = 2;
        // The dialog is opened on either input, because the mark must show from both sides and on
        // all three rows that name the registers.
        for (int k : {1, 2}) {
            r700ModbusEinDlg dlg(nullptr);
            ASSERT_TRUE(dlg.SetModbus(regler.Get(), k));
            for (size_t z : {MoE::ZGer, MoE::ZFunk, MoE::ZAdr})
                EXPECT_EQ(IstGelb(dlg, z), f.gelb) << (&f - faelle) << " " << k << " " << z;
        }
    }
    // Moving the second input away clears the mark at once.
    Bus().SetMasterSlave(r700ModbSettings::Master);
    Ein(2).m_Geraet = 1;
    Ein(2).m_Adr = 11;
    r700ModbusEinDlg dlg(nullptr);
    dlg.SetModbus(regler.Get(), 2);
    ASSERT_TRUE(IstGelb(dlg, MoE::ZAdr));
    // Register 12 is the first one behind input 1, so this is the smallest move that ends the
    // overlap.
    Aendere(dlg, MoE::ZAdr, "12");
    EXPECT_FALSE(IstGelb(dlg, MoE::ZAdr));
}

TEST_F(ModbusDlg, ChannelChoiceAndNotebookCarryTheDialogsIds)
{
    MoE ein(nullptr);
    MoA aus(nullptr);
    // The reference to the common base lets one loop check both dialogs. No bus is bound, so the
    // ids must be in place from construction on.
    const struct {
        r700BusDlg& dlg;
        int nr, notebook;
    } faelle[] = {{ein, 10173, 10176}, {aus, 10174, 10178}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.dlg.FindWindow(fall.nr), fall.dlg.GetNrChoice()) << fall.nr;
        EXPECT_EQ(fall.dlg.FindWindow(fall.notebook), fall.dlg.GetNotebook()) << fall.notebook;
    }
}

TEST_F(ModbusDlg, OutputsOfferFunctionsAndDataTypesByKindAndRole)
{
    auto choices = [](const r700BusDlg& dlg, size_t z) { return dlg.GetRow(z)->GetChoices().GetCount(); };
    r700ModbusAusDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetModbus(regler.Get(), 0));
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Modbus-Ausgänge - unbenutzt"));
    EXPECT_FALSE(dlg.IsInhalt(MoA::ZTyp));

    Zeige(dlg, 1);
    // An output starts as Digital, unlike an input, which starts unused.
    ASSERT_EQ(dlg.GetBus().m_Ausgaenge[1].GetNWTyp(), r700NWEinAus::Digital);
    EXPECT_TRUE(Versteckt(dlg, MoA::ZSendAna));
    EXPECT_FALSE(dlg.IsInhalt(MoA::ZDtyp));
    Waehle(dlg, MoA::ZTyp, "Analog");
    EXPECT_EQ(dlg.GetBus().m_Ausgaenge[1].m_Funktion.GetWert(), 6);
    EXPECT_TRUE(Versteckt(dlg, MoA::ZSendDig));
    EXPECT_FALSE(Versteckt(dlg, MoA::ZSendAna));
    EXPECT_TRUE(dlg.IsInhalt(MoA::ZDtyp));
    EXPECT_EQ(choices(dlg, MoA::ZDtyp), 4u);
    EXPECT_EQ(choices(dlg, MoA::ZBord), 2u);
    // Function 6 writes one register and leaves 4 data types and 2 byte orders; function 16 opens
    // all 8 and 4.
    Waehle(dlg, MoA::ZFunk, "16 - Write multiple registers");
    EXPECT_EQ(choices(dlg, MoA::ZDtyp), 8u);
    EXPECT_EQ(choices(dlg, MoA::ZBord), 4u);

    EXPECT_FALSE(dlg.IsInhalt(MoA::ZIvzt));
    Waehle(dlg, MoA::ZIvs, "Ja");
    EXPECT_TRUE(dlg.IsInhalt(MoA::ZIvzt));

    // An output at the same address counts once it has a source.
    Aus(2).SetTyp(r700NWEinAus::Analog);
    Aus(2).m_Adr = dlg.GetBus().m_Ausgaenge[1].m_Adr.GetWert();
    Seite(dlg, 0);
    Seite(dlg, 1);
    r700ModbusAusDlg zweiter(nullptr);
    zweiter.SetModbus(regler.Get(), 2);
    // Output 2 shares its address only with outputs that have no source, so nothing is marked.
    EXPECT_FALSE(IstGelb(zweiter, MoA::ZAdr));
    Aus(3).SetTyp(r700NWEinAus::Analog);
    Aus(3).m_Adr = Aus(2).m_Adr.GetWert();
    Aus(3).GetEinVar().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    r700ModbusAusDlg dritter(nullptr);
    dritter.SetModbus(regler.Get(), 2);
    // Output 3 now has a source and marks output 2, although output 2 has none itself: the source
    // of the other output decides.
    EXPECT_TRUE(IstGelb(dritter, MoA::ZAdr));
    EXPECT_TRUE(dritter.GetNrChoice()->GetString(3).StartsWith("Ausgang 3 - "));
}

TEST_F(ModbusDlg, ASlaveOutputShowsWhatAnExternalMasterReads)
{
    Slave();
    Aus(1).SetTyp(r700NWEinAus::Analog);
    r700ModbusAusDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetModbus(regler.Get(), 2));
    // Output 2 is still digital and is read with function 2; output 1 was made analog and is read
    // with function 4.
    EXPECT_EQ(Text(dlg, MoA::ZFunkSlave), "2 - Read discrete inputs");
    EXPECT_TRUE(Versteckt(dlg, MoA::ZFunk));
    for (size_t z :
         std::initializer_list<size_t>{MoA::ZRuhe, MoA::ZSendDig, MoA::ZBlo, MoA::ZIvs, MoA::ZIvzt})
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;
    Zeige(dlg, 1);
    EXPECT_EQ(Text(dlg, MoA::ZFunkSlave), "4 - Read input registers");
    // A slave may send every data type whatever the function.
    EXPECT_EQ(dlg.GetRow(MoA::ZDtyp)->GetChoices().GetCount(), 8u);
}

} // namespace
} // namespace rgltest
