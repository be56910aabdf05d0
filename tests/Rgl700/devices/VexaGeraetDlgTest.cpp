// The dialog base of the peripheral devices on a device shaped like the
// extension module with 2 inputs, 16 outputs and an anti-blocking
// protection: the groups its model builds, the link rows that follow the
// link kind, designations used twice, the show-pin buttons, the open dialog
// in a running simulation, and the edit as one undo step.
#include "EditTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/devices/DataVexaAusgPropGroup.h"
#include "Rgl700/devices/DataVexaEingPropGroup.h"
#include "Rgl700/devices/DataVexaGeraetDlg.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "TestSupport.h"
#include "VexaGeTestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using rgltest::Bearbeite;
using rgltest::TestKx310;
using rgltest::TestVexaGe;

namespace
{

// Background of a designation row whose designation is used more than once; a unique one is white.
const wxColour VexaGelb(255, 250, 150);

// The model's dialog: its groups in the order every model builds them.
class Kx310Dlg : public r700DlgVexaGeraet
{
public:
    // A virtual call made in the base constructor would not reach this override, so the class
    // builds its groups itself once its base is complete.
    explicit Kx310Dlg(wxWindow* parent) : r700DlgVexaGeraet(parent) { Kx310Dlg::CreatePropGrid(); }

protected:
    void CreatePropGrid() override
    {
        // A sample device supplies the channels for building the groups and is released at the
        // end; the device to edit comes later through SetGeraet.
        d2aSmrtPtr<TestKx310> muster(new TestKx310);
        NeueEinVarPropGrps(0, *m_PGEinVar, *muster);
        NeueEingPropGroups(*m_PGParam, *muster);
        NeueAusgPropGroups(*m_PGParam, *muster);
        // The timeout variable takes index 0 and the channels' variables follow from 1. The index
        // must equal the number of groups already there, so these two calls cannot change places.
        NeueAusVarPropGrp(0, *m_PGAusVar, muster->GetTimeout());
        NeueAusVarPropGrps(1, *m_PGAusVar, *muster);
    }
};

// The device that edits itself through the dialog.
class EditKx310 : public TestKx310
{
public:
    EditKx310() = default;
    EditKx310(const EditKx310& other, d2aCloneOptions options, d2aRefMap* refs)
        : TestKx310(other, options, refs)
    {
    }
    bool DoStartEdit(std::uint16_t, std::uint16_t) override
    {
        // The steps carry a factory instead of a dialog, so the edit function creates the dialog
        // itself with the parent it chooses.
        r700VexaEditSchritte schritte;
        schritte.create = [](wxWindow* parent) { return std::make_unique<Kx310Dlg>(parent); };
        return r700EditVexaGeraet(*this, schritte);
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        // A clone must be an EditKx310 again; the test below casts clones to that type with
        // static_cast.
        return new EditKx310(*this, options, refs);
    }
};

// A controller with a drawing, a device list and a simulation the test runs.
using VexaDlgModell = vexatest::VexaDlgRegler;

struct VexaGeraetDlg : ::testing::Test {
    // After each test the controller must be freed once its reference is given up, which catches a
    // command or dialog that still holds it.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    // Members are initialised in order of declaration: the controller must stand before kx, which
    // is placed into it.
    d2aSmrtPtr<VexaDlgModell> regler{new VexaDlgModell};
    EditKx310* kx = regler->Platziere(new EditKx310);
};

bool VexaZeileVersteckt(const wxPGProperty* row)
{
    return row->HasFlag(wxPG_PROP_HIDDEN);
}

} // namespace

TEST_F(VexaGeraetDlg, AModelsGroupsShowItsDevice)
{
    kx->GetAnb().GetHopId(2) = 77;
    Kx310Dlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetGeraet(kx));
    // Sixteen outputs give 16 input variables; the three output variables are the timeout and one
    // for each of the two inputs.
    EXPECT_EQ(dlg.GetEVP().size(), 16u);
    EXPECT_EQ(dlg.GetAVP().size(), 3u);
    EXPECT_EQ(dlg.GetEingGrps().size(), 2u);
    EXPECT_EQ(dlg.GetAusgGrps().size(), 16u);
    ASSERT_NE(dlg.GetBlockierSchutzGrp(), nullptr);
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), 1);
    EXPECT_TRUE(dlg.GetTitle().StartsWith(r700VexaGeTyp::GetText(r700VexaGeTyp::Kx310) + " - "));
    for (const char* name : {"WAnbindung", "WVexaId", "WHop1Id", "WHop2Id", "WHop3Id", "WAutoVerb"})
        EXPECT_NE(dlg.GetPGParam()->GetProperty(name), nullptr) << name;
    // The id 77 was set before the dialog existed, so it can come only from SetGeraet and not from
    // the sample device.
    EXPECT_EQ(rgltest::ZeilenZahl(dlg.GetHopIdRow(2)), 77);
    EXPECT_TRUE(dlg.GetEinVarPinRow()->IsShown(size_t(0)));
    EXPECT_TRUE(dlg.GetAusVarPinRow()->IsShown(size_t(0)));

    // The groups edit a copy: the device changes only through GetGeraet.
    d2aSmrtPtr<EditKx310> ziel(static_cast<EditKx310*>(kx->Clone(clone_deep)));
    // Group 0 is the timeout, so group 1 shows the first channel variable, m_EingAusVars[0].
    dlg.GetAVP()[1]->GetShowPinRow()->SetValue(false);
    EXPECT_TRUE(kx->GetUniv()->m_EingAusVars[0]->IsShowPin());
    ASSERT_TRUE(dlg.GetGeraet(*ziel));
    EXPECT_FALSE(ziel->GetUniv()->m_EingAusVars[0]->IsShowPin());
    EXPECT_EQ(ziel->GetAnb().GetHopId(2).GetWert(), 77);
    // The variable must point to the device it was written into, and not to the dialog's own copy.
    EXPECT_EQ(ziel->GetUniv()->m_EingAusVars[0]->GetVexaGe(), ziel.Get());
}

TEST_F(VexaGeraetDlg, ADeviceWithoutChannelsHasOnlyItsLinkRows)
{
    TestVexaGe* hzr = regler->Platziere(new TestVexaGe(r700VexaGeTyp::Hzr));
    r700DlgVexaGeraet dlg(nullptr);
    ASSERT_TRUE(dlg.SetGeraet(hzr));
    EXPECT_TRUE(dlg.GetEVP().empty());
    EXPECT_TRUE(dlg.GetEingGrps().empty());
    // Without variables there is nothing for the show-pin buttons to switch, so their rows are
    // hidden.
    EXPECT_FALSE(dlg.GetEinVarPinRow()->IsShown(size_t(0)));
    EXPECT_FALSE(dlg.GetAusVarPinRow()->IsShown(size_t(0)));
    d2aSmrtPtr<TestVexaGe> ziel(static_cast<TestVexaGe*>(hzr->Clone(clone_deep)));
    EXPECT_TRUE(dlg.GetGeraet(*ziel));
    // The whole-device calls above accept a device without channels. The two channel functions
    // called directly require m_Univ: they raise an assertion and return false.
    ExpectAsserts expect;
    EXPECT_FALSE(dlg.SetEinAusgaenge(*hzr));
    EXPECT_TRUE(expect.Saw("vexaGe_.m_Univ"));
    EXPECT_FALSE(dlg.GetEinAusgaenge(*ziel));
    EXPECT_TRUE(expect.Saw("vexaGe.m_Univ"));
}

TEST_F(VexaGeraetDlg, RepeatersAndAutoConnectOnlyForRadio)
{
    Kx310Dlg dlg(nullptr);
    kx->GetAnb().GetHopId(1) = 12;
    dlg.SetGeraet(kx);
    // Three repeater ids and automatic connection make sense for radio alone, so they are checked
    // as one set.
    const std::vector<wxPGProperty*> funkRows{dlg.GetHopIdRow(1), dlg.GetHopIdRow(2), dlg.GetHopIdRow(3),
                                              dlg.GetAutoVerbRow()};
    for (wxPGProperty* row : funkRows)
        EXPECT_FALSE(VexaZeileVersteckt(row));
    wxPropertyGrid* grid = dlg.GetPGParam();
    // The device allows radio and the SX-Bus: position 1 is "VEXA-SX".
    ASSERT_TRUE(grid->ChangePropertyValue(dlg.GetAnbindungRow(), wxVariant(1L)));
    for (wxPGProperty* row : funkRows)
        EXPECT_TRUE(VexaZeileVersteckt(row));
    ASSERT_TRUE(grid->ChangePropertyValue(dlg.GetAnbindungRow(), wxVariant(0L)));
    for (wxPGProperty* row : funkRows)
        EXPECT_FALSE(VexaZeileVersteckt(row));
    // The rows were hidden and not emptied: the 12 is still there after switching to the bus and
    // back.
    EXPECT_EQ(rgltest::ZeilenZahl(dlg.GetHopIdRow(1)), 12);
}

TEST_F(VexaGeraetDlg, DesignationsUsedTwiceAreMarked)
{
    std::vector<r700VexaEingang>& eingaenge = kx->GetUniv()->m_Eingaenge;
    // Both inputs get the same designation, a clash within one device.
    for (r700VexaEingang& ein : eingaenge) {
        ein.SetTyp(r700VexaEingang::Digital);
        ein.SetBez(0, 2, 0);
    }
    EditKx310* zweites = regler->Platziere(new EditKx310);
    // The base class is named to call the designation's own SetBez; both devices now clash with
    // each other.
    zweites->r700Bezeichnung::SetBez(0, 1, 0);
    kx->r700Bezeichnung::SetBez(0, 1, 0);

    Kx310Dlg dlg(nullptr);
    dlg.SetGeraet(kx);
    // Cell 0 is the label column, where the mark is shown.
    const auto farbe = [](const r700BezPropGroup& rows) { return rows.GetPropBez()->GetCell(0).GetBgCol(); };
    EXPECT_EQ(farbe(*dlg.GetBezPropGroup()), VexaGelb) << "another device has the designation";
    EXPECT_EQ(farbe(dlg.GetEingGrps()[0]->GetBezGrp()), VexaGelb);
    EXPECT_EQ(farbe(dlg.GetEingGrps()[1]->GetBezGrp()), VexaGelb);

    // Another designation for input 2: both inputs are clear again.
    r700BezPropGroup& zwei = dlg.GetEingGrps()[1]->GetBezGrp();
    // Only input 2 is edited, but input 1 must turn white as well: a change has to re-check the
    // other rows and not just its own.
    ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(zwei.GetPropBez(), wxVariant(3L)));
    EXPECT_EQ(farbe(dlg.GetEingGrps()[0]->GetBezGrp()), *wxWHITE);
    EXPECT_EQ(farbe(zwei), *wxWHITE);
}

// After the designation dialog, cancelled, the output groups still edit the
// dialog's own copy of the device: "Hand" under "Betrieb" enables
// "Ausgabewert" for speed control, 0-10 V and PWM, not for switching.
TEST_F(VexaGeraetDlg, OutputsStayEditableAfterTheDesignationDialog)
{
    TestKx310* alle = regler->Platziere(new TestKx310(0x37));
    struct Case {
        int32_t typ;
        const char* betrieb;
        bool ausgabewert;
    };
    // The text to choose depends on the kind: a switching output offers "Hand/Ein", which already
    // fixes the value, while the other three offer "Hand" and need a number.
    const Case cases[] = {{r700VexaAusgang::Schaltausgang, "Hand/Ein", false},
                          {r700VexaAusgang::Drehzahlregelung, "Hand", true},
                          {r700VexaAusgang::Analog010, "Hand", true},
                          {r700VexaAusgang::PWM, "Hand", true}};
    // The first four outputs each take one of the kinds, so output i belongs to case i.
    for (size_t i = 0; i < std::size(cases); ++i)
        (*alle->GetAusgaenge())[i].SetTyp(cases[i].typ);
    Kx310Dlg dlg(nullptr);
    ASSERT_TRUE(dlg.SetGeraet(alle));
    r700BezPropGroup& bez = *dlg.GetBezPropGroup();
    dlg.GetPGParam()->SelectProperty(bez.GetPropBez());
    {
        // The prepared answer closes the modal dialog with Cancel; without it the test would wait
        // for a user.
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        dlg.ShowBezDlg(&bez);
        // If no dialog appeared, the checks below would pass without testing what happens after
        // it.
        ASSERT_EQ(answers.Shown(), 1u) << "no designation dialog";
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        r700VexaAusgPropGroup& ausgang = *dlg.GetAusgGrps()[i];
        pelkotest::ChooseRow(*dlg.GetPGParam(), ausgang.GetBetrRow(), cases[i].betrieb);
        EXPECT_EQ(ausgang.GetHwRow()->IsContentEnabled(), cases[i].ausgabewert) << "type " << cases[i].typ;
    }
    d2aSmrtPtr<TestKx310> ziel(static_cast<TestKx310*>(alle->Clone(clone_deep)));
    ASSERT_TRUE(dlg.GetGeraet(*ziel));
    // The mode chosen in the rows arrives in the target together with the kind set before, which
    // shows that the groups still write to the copy that GetGeraet reads.
    EXPECT_EQ((*ziel->GetAusgaenge())[3].GetBetr().GetWert(), r700Ausgang::Hand);
    EXPECT_EQ((*ziel->GetAusgaenge())[3].GetTyp().GetWert(), r700VexaAusgang::PWM);
}

TEST_F(VexaGeraetDlg, ShowPinButtonsReachEveryVariableGroup)
{
    Kx310Dlg dlg(nullptr);
    dlg.SetGeraet(kx);
    // Sends the event a click on the button would send, so the dialog's own event handling is
    // tested.
    const auto alle = [&dlg](int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        dlg.ProcessWindowEvent(event);
    };
    // All are switched off first, so that the next step proves that each group is switched on.
    alle(ID_R700_MODUL_AV_KEINE);
    for (const auto& group : dlg.GetAVP())
        EXPECT_FALSE(group->GetShowPinRow()->GetValue().GetBool());
    alle(ID_R700_MODUL_AV_ALLE);
    for (const auto& group : dlg.GetAVP())
        EXPECT_TRUE(group->GetShowPinRow()->GetValue().GetBool()) << "the timeout variable as well";
    alle(ID_R700_MODUL_EV_KEINE);
    for (const auto& group : dlg.GetEVP())
        EXPECT_FALSE(group->GetShowPinRow()->GetValue().GetBool());

    ExpectAsserts expect;
    // Index 7 with three groups present would leave a gap, so the call raises an assertion and
    // gives null.
    EXPECT_EQ(dlg.NeueAusVarPropGrp(7, *dlg.GetPGAusVar(), kx->GetTimeout()), nullptr);
    EXPECT_TRUE(expect.Saw("idx == m_AVP.Count()"));
}

TEST_F(VexaGeraetDlg, ARunningSimulationPollsTheOpenDevicesVariables)
{
    regler->sim.state = Q9SimulationAccess::Running;
    // A hidden pin is not in the normal poll request; the open dialog must add this variable all
    // the same.
    kx->GetTimeout().SetShowPin(false);
    kx->Relayout();
    Q9Simulation& echt = regler->GetSimulation();
    echt.BuildPollRequest();
    // The length without a dialog is the base for comparison below.
    const size_t ohne = echt.GetPollRequest().size();
    wxDialog* gezeigt = nullptr;
    {
        Kx310Dlg dlg(nullptr);
        dlg.SetGeraet(kx);
        // The address is kept just for comparison after the block, when the dialog no longer
        // exists.
        gezeigt = &dlg;
        pelkotest::ModalAnswers answers;
        answers.Then(rgltest::Treibe(wxID_CANCEL));
        EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
        echt.SetOpenModuleDialog(&dlg);
        // The three more are the device's output variables: the timeout and those of the two
        // inputs.
        EXPECT_EQ(echt.GetPollRequest().size(), ohne + 3) << "the hidden timeout output too";
        // The simulation holds a plain pointer, so it must be cleared before the dialog goes at
        // the end of the block.
        echt.SetOpenModuleDialog(nullptr);
    }
    // One opening and one closing were reported, in this order, with null for the closing.
    EXPECT_EQ(regler->sim.offen, (std::vector<wxDialog*>{gezeigt, nullptr}));
}

TEST_F(VexaGeraetDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The same edit serves both runs, so their different results come from the closing button
    // alone. It changes a link row and a pin, which lie on different grids.
    const auto aufSX = [](wxDialog* shown) {
        auto* dlg = dynamic_cast<Kx310Dlg*>(shown);
        ASSERT_TRUE(dlg);
        ASSERT_TRUE(dlg->GetPGParam()->ChangePropertyValue(dlg->GetAnbindungRow(), wxVariant(1L)));
        // Group 2 belongs to m_EingAusVars[1], as group 0 is the timeout.
        dlg->GetAVP()[2]->GetShowPinRow()->SetValue(false);
    };
    size_t shown = 0;
    EXPECT_FALSE(Bearbeite(kx, wxID_CANCEL, aufSX, &shown));
    EXPECT_EQ(shown, 1u);
    // Cancel must not even leave an empty command in the history.
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_EQ(kx->GetAnb().GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);

    EXPECT_TRUE(Bearbeite(kx, wxID_OK, aufSX));
    EXPECT_EQ(kx->GetAnb().GetAnbindung().GetWert(), r700VexaGeAnbindung::SX);
    EXPECT_FALSE(kx->GetUniv()->m_EingAusVars[1]->IsShowPin());
    // After the data is swapped in, the variable must belong to the placed device and not to the
    // edit copy.
    EXPECT_EQ(kx->GetUniv()->m_EingAusVars[1]->GetVexaGe(), kx);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(kx->GetAnb().GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);
    EXPECT_TRUE(kx->GetUniv()->m_EingAusVars[1]->IsShowPin());
    // Link and pin came back together, so OK made a single command.
    EXPECT_FALSE(processor->CanUndo());

    // This device was never placed with a controller, so the edit is refused and returns false.
    d2aSmrtPtr<EditKx310> lose(new EditKx310);
    EXPECT_FALSE(lose->DoStartEdit(0, 0)) << "an edit copy without its device";
}
