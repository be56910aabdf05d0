// The M-Bus dialog as the user opens it from an M-Bus element: the settings
// of the page "Gerät" and an input edited, "OK, ohne Zuweisen" applying both
// while the element keeps its input, one undo step, Cancel applying
// neither; the rows of a measured value and of a device-information field,
// and a value of a device read twice.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/bus/DataMBusDlg.h"
#include "Rgl700/bus/DataMBusSettingsPanel.h"
#include "SpeicherTestSupport.h"
#include "ZocoTestSupport.h"
#include "common/ZOPropertyGrid.h"

#include <gtest/gtest.h>

namespace rgltest
{
namespace
{

using MBE = r700MBusEinDlg;

// Each test gets a controller with the M-Bus enabled and a bus object built on it. Both steps come
// before any dialog opens, because Bus() dereferences m_MBus without a check.
struct MBusDlg : BusDlgTest {
    MBusDlg()
    {
        regler->m_Ausstattung.mbus = true;
        regler->m_MBus = std::make_unique<r700MBus>(regler.Get());
    }
    r700MBus& Bus() { return *regler->m_MBus; }
    // The index is the input number: inputs start at 1, and 0 stands for no input, which the
    // dialog titles "unbenutzt".
    r700MBusEingang& Ein(size_t n) { return Bus().m_MBEs[n]; }
    static bool Versteckt(const r700BusDlg& dlg, size_t z)
    {
        // Hidden and empty are separate states. A row can stay visible and still have no content,
        // so the tests ask for this flag and IsInhalt separately.
        return dlg.GetRow(z)->HasFlag(wxPG_PROP_HIDDEN);
    }
};

TEST_F(MBusDlg, SettingsAndInputsApplyWithoutAssigningInOneUndoStepCancelAppliesNeither)
{
    auto* element = rgltest::Platziere<r700ZocoMBusEingang>(*regler, 2);
    const int32_t baudVorher = Bus().m_Settings.m_Baud.GetWert();
    // One set of edits serves both runs, so the different outcome can only come from the id that
    // closes the dialog.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700MBusEinDlg&>(*shown);
        EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
        EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("M-Bus Eingänge - Eing. 2"));
        ZOPropertyGrid& grid = *dlg.GetSettingsPage()->GetGrid();
        wxPGProperty* baud = grid.GetProperty("Baudrate");
        ASSERT_TRUE(baud);
        // Picks a choice that differs from the current one, whatever that is: selection 0 becomes
        // 1, anything else becomes 0. Otherwise the later comparison with baudVorher could fail
        // without a fault.
        pelkotest::ChangeRow(grid, baud, long(baud->GetChoiceSelection() == 0 ? 1 : 0));
        // The dialog opened on input 2 because of the element. Moving to input 4 makes the check
        // of GetNum() meaningful: 4 is edited, yet the element must still hold 2.
        Zeige(dlg, 4);
        Waehle(dlg, MBE::ZTyp, "Analog");
        Aendere(dlg, MBE::ZWert, "9");
    };
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_NO, treiben));
    EXPECT_EQ(element->GetNum(), 2);
    EXPECT_NE(Bus().m_Settings.m_Baud.GetWert(), baudVorher);
    EXPECT_EQ(Ein(4).GetNWTyp(), r700NWEinAus::Analog);
    EXPECT_EQ(Ein(4).m_Wert.GetWert(), 9);
    // The baud rate and input 4 changed together, but only one command may be stored. The single
    // Undo below must therefore bring back both.
    ASSERT_EQ(regler->Processor()->GetRootGroup()->GetCommands().size(), 1u);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(Bus().m_Settings.m_Baud.GetWert(), baudVorher);
    EXPECT_TRUE(Ein(4).IsUnbenutzt());
    // Empties the history so that the CanUndo check after Cancel sees only what the second run
    // leaves behind.
    regler->Processor()->ClearCommands();

    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    EXPECT_EQ(Bus().m_Settings.m_Baud.GetWert(), baudVorher);
    EXPECT_TRUE(Ein(4).IsUnbenutzt());
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(MBusDlg, RowsFollowKindAndDataKind)
{
    r700MBusEinDlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetMBusEin(regler.Get(), 0));
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("M-Bus Eingänge - unbenutzt"));
    EXPECT_EQ(dlg.GetNrChoice()->GetSelection(), 0);
    // The dialog's own rows and the shared value rows are numbered through, so the sum of both
    // counts covers them all.
    for (size_t z = 0; z < size_t(MBE::ZAnz) + size_t(r700BusDlg::WAnz); ++z)
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;

    Zeige(dlg, 1);
    Waehle(dlg, MBE::ZTyp, "Analog");
    const size_t analogZeilen[] = {MBE::ZWTyp,
                                   MBE::ZWert,
                                   MBE::ZTeil,
                                   MBE::ZFakt,
                                   dlg.GetWerteZeile(r700BusDlg::WMess),
                                   dlg.GetWerteZeile(r700BusDlg::WSchk)};
    for (size_t z : analogZeilen)
        EXPECT_TRUE(dlg.IsInhalt(z)) << z;
    EXPECT_FALSE(Versteckt(dlg, MBE::ZWert));
    EXPECT_TRUE(Versteckt(dlg, MBE::ZGerIn));

    // A field of the device information has no unit, scaling or check.
    Waehle(dlg, MBE::ZWTyp, wxGetTranslation(wxString::FromUTF8("Geräteinformation")));
    // Value number and device information share the place of "what is read": changing the data
    // kind hides one row and shows the other.
    EXPECT_TRUE(Versteckt(dlg, MBE::ZWert));
    EXPECT_FALSE(Versteckt(dlg, MBE::ZGerIn));
    EXPECT_TRUE(dlg.IsInhalt(MBE::ZGerIn));
    for (size_t z : {size_t(MBE::ZTeil), size_t(MBE::ZFakt), dlg.GetWerteZeile(r700BusDlg::WMess),
                     dlg.GetWerteZeile(r700BusDlg::WSchk)})
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;

    // A digital input reads a value number and has no data kind.
    Waehle(dlg, MBE::ZTyp, "Digital");
    // The data kind last chosen was device information, yet the value row returns, so a digital
    // input does not go by that choice.
    EXPECT_TRUE(Versteckt(dlg, MBE::ZWTyp));
    EXPECT_FALSE(Versteckt(dlg, MBE::ZWert));
    EXPECT_TRUE(dlg.IsInhalt(MBE::ZWert));
    for (size_t z :
         {size_t(MBE::ZTeil), dlg.GetWerteZeile(r700BusDlg::WSenk), dlg.GetWerteZeile(r700BusDlg::WSchk)})
        EXPECT_FALSE(dlg.IsInhalt(z)) << z;
}

TEST_F(MBusDlg, AValueOfADeviceReadTwiceIsMarked)
{
    // The fields that, besides the device, describe what an input reads.
    struct Kanal {
        int32_t typ, wtyp, wert, info;
    };
    struct Fall {
        Kanal a, b;
        bool gelb;
        size_t zeile; // the row that shows the value read
    };
    const int32_t An = r700NWEinAus::Analog, Di = r700NWEinAus::Digital;
    const int32_t W = r700MBusEingang::DtWert, G = r700MBusEingang::DtGeraeteinfo;
    // Row 1 counts as a duplicate although one input is analog and the other digital, since both
    // read value 5. Row 3 has the value numbers 5 and 7 but the same information field 1, which is
    // what counts there. In the last row the number 1 agrees but the data kinds differ.
    const Fall faelle[] = {
        {{An, W, 5, 0}, {Di, W, 5, 0}, true, MBE::ZWert},  {{An, W, 5, 0}, {An, W, 6, 0}, false, MBE::ZWert},
        {{An, G, 5, 1}, {An, G, 7, 1}, true, MBE::ZGerIn}, {{An, G, 5, 1}, {An, G, 5, 2}, false, MBE::ZGerIn},
        {{An, W, 1, 0}, {An, G, 1, 0}, false, MBE::ZWert},
    };
    for (const Fall& f : faelle) {
        // Both inputs are on device 2, and every field that matters is set anew, so no case
        // inherits from the one before.
        for (auto [n, k] : {std::pair{size_t(1), f.a}, std::pair{size_t(3), f.b}}) {
            Ein(n).SetNWTyp(k.typ);
            Ein(n).m_Ger = 2;
            Ein(n).m_WTyp = k.wtyp;
            Ein(n).m_Wert = k.wert;
            Ein(n).m_GerInfo = k.info;
        }
        r700MBusEinDlg dlg(nullptr);
        ASSERT_TRUE(dlg.SetMBusEin(regler.Get(), 1));
        EXPECT_EQ(IstGelb(dlg, MBE::ZGer), f.gelb) << &f - faelle;
        EXPECT_EQ(IstGelb(dlg, f.zeile), f.gelb) << &f - faelle;
        if (f.gelb) {
            // Input 3 stays on device 2, so moving the shown input to device 3 ends the clash, and
            // the mark must go at once, without reopening the dialog.
            Aendere(dlg, MBE::ZGer, "3");
            EXPECT_FALSE(IstGelb(dlg, f.zeile));
        }
    }
}

} // namespace
} // namespace rgltest
