// The participating-module rows of a module dialog: the choices offered by
// the owner's type, the selection of ids (gone modules fall back to none),
// the count hiding selectors, priorities following the count and block
// inputs, and what is read back.
#include "FunkTestSupport.h"
#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/functions/DataDlg.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using rgltest::FunkVexaTestModell;
using rgltest::TestFunk;

namespace
{

// A data dialog with one grid that counts the count-changed calls.
class BetTestDlg : public r700DataDlg
{
public:
    // The dialog has to be the grid's parent, since wxWidgets then deletes the grid together with
    // the dialog. The tests append the rows to this grid through GetPGParam.
    explicit BetTestDlg(ReglerQ9* regler) : r700DataDlg(nullptr, false, true)
    {
        SetRegler(regler, "Test");
        m_PGParam = new wxPropertyGrid(this, wxID_ANY);
    }
    // Reached through the group's OnAnzChanged, which calls back the dialog handed to Init. A
    // single count change must raise hook by exactly one.
    void OnBetAnzChanged() override { ++hook; }
    int hook = 0;
};

// regler is declared before dlg because the dialog's constructor already takes its pointer.
// Members are destroyed in reverse order, so the dialog goes while the fixture still holds the
// controller.
struct BetModulPropGroupTest : ::testing::Test {
    // Blocks of the types given, in list order.
    std::vector<int> Blocks(std::initializer_list<int> typen)
    {
        std::vector<int> ids;
        int idx = 0;
        for (int typ : typen) {
            TestFunk* funk = regler->Neu(typ);
            // Distinct designations, so that labels tell the blocks apart.
            funk->r700Bezeichnung::SetBez(0, 1, ++idx);
            ids.push_back(funk->GetId());
        }
        return ids;
    }
    wxArrayString Labels(const wxEnumProperty* row) const { return row->GetChoices().GetLabels(); }
    // The id must belong to an existing block: the result of the lookup is dereferenced without a
    // null check.
    wxString Label(int id) const { return regler->m_Funks.GetFunkById(id)->GetBez(); }

    d2aSmrtPtr<FunkVexaTestModell> regler{new FunkVexaTestModell};
    BetTestDlg dlg{regler.Get()};
};

// The limits matter as much as the value, because the group builds the choices of the count row
// from them. Anzahl(2, 12, 4) gives the labels 2 to 12, with 4 at index 2.
Wert Anzahl(int minAnz, int maxAnz, int anz)
{
    return Wert("anz", anz, Einheit::dimlos, {minAnz, maxAnz}, U8);
}

} // namespace

// For an owner of type 7 the blocks of type 6 qualify and the one of type 9 does not. The choices
// are therefore "-------", ids[0], ids[2] and ids[3] at the indexes 0 to 3, and the later checks
// refer to these indexes.
TEST_F(BetModulPropGroupTest, BlockOwnerOffersQualifyingBlocksAndDropsGoneOnes)
{
    const std::vector<int> ids = Blocks({6, 9, 6, 6});
    r700BetModulPropGroup grp(r700ZocoModul::Funktion, false);
    grp.AppendToGrid(*dlg.GetPGParam());
    grp.Init(&dlg, r700FunkTyp("typ", 7, S8));
    // Slot 1 holds the block of type 9 and slot 2 an id that no block has, so two different
    // reasons for falling back to none are covered between two valid slots.
    const int stored[12] = {ids[2], ids[1], 77, ids[0], -1, -1, -1, -1, -1, -1, -1, -1};
    grp.Set(Anzahl(2, 12, 4), stored);

    const wxArrayString expected{4, std::array<wxString, 4>{"-------", Label(ids[0]), Label(ids[2]),
                                                            Label(ids[3])}.data()};
    EXPECT_EQ(Labels(grp.GetSelector(0)), expected);
    EXPECT_EQ(Labels(grp.GetAnzRow()).front(), "2");
    EXPECT_EQ(Labels(grp.GetAnzRow()).back(), "12");
    // The choices start at the minimum 2, so the count 4 sits at index 4 - 2 = 2.
    EXPECT_EQ(grp.GetAnzRow()->GetChoiceSelection(), 2);
    // A block of another type and an id no block has show "-------".
    EXPECT_EQ(grp.GetSelector(0)->GetChoiceSelection(), 2);
    EXPECT_EQ(grp.GetSelector(1)->GetChoiceSelection(), 0);
    EXPECT_EQ(grp.GetSelector(2)->GetChoiceSelection(), 0);
    // With a count of 4 the rows 0 to 3 are shown and hiding starts at row 4, even though row 3 is
    // the last one with a valid id.
    EXPECT_FALSE(grp.GetSelector(3)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(grp.GetSelector(4)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_EQ(grp.GetSelector(3)->GetLabel(), "Funktion 4");

    // Index 3 is ids[3]. Slot 1 showed none before, so reading that id back proves that the row's
    // selection is used and not the stored array.
    grp.GetSelector(1)->SetChoiceSelection(3);
    int out[12];
    // The filler 5 would stay visible in an entry that Get did not write. The count likewise
    // starts at 2, so that the 4 read back has to come from the row.
    std::fill(std::begin(out), std::end(out), 5);
    Wert anz = Anzahl(2, 12, 2);
    grp.Get(anz, out);
    EXPECT_EQ(anz.GetWert(), 4);
    EXPECT_EQ(std::vector<int>(out, out + 12),
              (std::vector<int>{ids[2], ids[3], -1, ids[0], -1, -1, -1, -1, -1, -1, -1, -1}));

    // Fewer modules in use: the entries past the count read as none.
    grp.GetAnzRow()->SetChoiceSelection(0);
    // Setting a selection in code sends no change event in wxWidgets, so the test has to call the
    // handler itself before the rows follow the new count.
    grp.OnAnzChanged();
    EXPECT_EQ(dlg.hook, 1);
    EXPECT_TRUE(grp.GetSelector(2)->HasFlag(wxPG_PROP_HIDDEN));
    grp.Get(anz, out);
    EXPECT_EQ(anz.GetWert(), 2);
    EXPECT_EQ(out[2], -1);
    // Slot 3 still had ids[0] selected while the count was 4. It reads as -1 now because the
    // count, not the selection, decides which slots are in use.
    EXPECT_EQ(out[3], -1);
}

TEST_F(BetModulPropGroupTest, OneModuleHidesTheCountAndNamesTheSelectorPlainly)
{
    // Both devices are registered with the controller, yet the selector ends up with two choices:
    // "-------" and stab. The Vls device is not offered to an owner of type 43.
    d2aSmrtPtr<rgltest::TestVexaGe> sensor(new rgltest::TestVexaGe(r700VexaGeTyp::Vls));
    d2aSmrtPtr<rgltest::TestVexaGe> stab(new rgltest::TestVexaGe(r700VexaGeTyp::Hzr));
    for (rgltest::TestVexaGe* g : {sensor.Get(), stab.Get()}) {
        g->SetRegler(regler.Get());
        regler->m_Vexa.AddVexaGe(*g, true);
    }
    r700BetModulPropGroup grp(r700ZocoModul::VexaGeraet, false);
    grp.AppendToGrid(*dlg.GetPGParam());
    grp.Init(&dlg, r700FunkTyp("typ", 43, S8));
    // The entries behind the first are zero here, not -1. They play no part because the count is
    // fixed at 1.
    const int stored[12] = {stab->GetId()};
    grp.Set(Anzahl(1, 1, 1), stored);
    EXPECT_TRUE(grp.GetAnzRow()->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_EQ(grp.GetSelector(0)->GetLabel(), "Gerät");
    EXPECT_EQ(grp.GetSelector(0)->GetChoices().GetCount(), 2u);
    EXPECT_EQ(grp.GetSelector(0)->GetChoiceSelection(), 1);
    EXPECT_TRUE(grp.GetSelector(1)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(grp.GetSelector(11)->HasFlag(wxPG_PROP_HIDDEN));
    // The smart pointers are locals and are released before the fixture's controller, so the
    // devices leave its list first. The checks above are EXPECTs, which let the test run on to
    // this point; a failing ASSERT would return before the removal.
    regler->m_Vexa.RemoveVexaGe(*stab);
    regler->m_Vexa.RemoveVexaGe(*sensor);
}

TEST_F(BetModulPropGroupTest, RoomSensorOwnerAlternatesTwoLists)
{
    // Even rows offer the types 1 and 28, odd rows the two blocks of type 15. The block of type 6
    // belongs to neither list, which is why both have three labels.
    const std::vector<int> ids = Blocks({1, 15, 28, 6, 15});
    r700BetModulPropGroup grp(r700ZocoModul::Funktion, false);
    grp.AppendToGrid(*dlg.GetPGParam());
    grp.Init(&dlg, r700VexaGeTyp("typ", r700VexaGeTyp::RmfK9));
    // ids[1], a time switch, is stored in slot 2 and again in slot 3. The same id is dropped in
    // the even row and found at index 1 in the odd one.
    const int stored[12] = {ids[2], ids[4], ids[1], ids[1], -1, -1, -1, -1, -1, -1, -1, -1};
    grp.Set(Anzahl(0, 6, 4), stored);
    EXPECT_EQ(Labels(grp.GetSelector(0)).size(), 3u); // -------, types 1 and 28
    EXPECT_EQ(Labels(grp.GetSelector(1)).size(), 3u); // -------, both time switches
    EXPECT_EQ(grp.GetSelector(0)->GetChoiceSelection(), 2);
    EXPECT_EQ(grp.GetSelector(1)->GetChoiceSelection(), 2);
    // A time switch is no choice of an even row.
    EXPECT_EQ(grp.GetSelector(2)->GetChoiceSelection(), 0);
    EXPECT_EQ(grp.GetSelector(3)->GetChoiceSelection(), 1);
    EXPECT_TRUE(grp.GetSelector(6)->HasFlag(wxPG_PROP_HIDDEN));

    ExpectAsserts asserts;
    r700BetModulPropGroup geraete(r700ZocoModul::VexaGeraet, false);
    // This owner type works with function blocks. A group for devices reports an assertion in
    // Init, so the recorder has to exist before the call.
    geraete.Init(&dlg, r700VexaGeTyp("typ", r700VexaGeTyp::RmfK9));
    EXPECT_TRUE(asserts.Saw("Assert failure in r700BetModulPropGroup::Init"));
}

TEST_F(BetModulPropGroupTest, PrioritiesFollowTheCountAndTheirInputs)
{
    const std::vector<int> ids = Blocks({6, 6, 6, 6, 6});
    r700BetModulPropGroup grp(r700ZocoModul::Funktion, true);
    grp.AppendToGrid(*dlg.GetPGParam());
    grp.Init(&dlg, r700FunkTyp("typ", 7, S8));
    int stored[12];
    std::fill(std::begin(stored), std::end(stored), -1);
    std::copy(ids.begin(), ids.end(), stored);
    std::vector<Wert> prios(12, Wert("p", 0, Einheit::dimlos, {0, 12}, U8));
    // In a priority row "Aus" is index 0, so the index equals the priority: the 4 in slot 3 is
    // expected as selection 4.
    prios[0] = 2;
    prios[1] = 1;
    prios[3] = 4;
    r700EinVar ev(regler->m_Funks.GetFunkById(ids[0])->GetFreigabe());
    ev.SetQuelle(r700EinVar::QFixwert, 3, 0, 0);
    // Slot 2 alone has an input. Its priority row is cut down to one label and disabled, whatever
    // the count is.
    r700EinVar* vars[12] = {nullptr, nullptr, &ev};
    grp.Set(Anzahl(2, 12, 5), stored, prios.data(), vars);

    EXPECT_EQ(Labels(grp.GetPrioRow(0)).size(), 6u); // "Aus", 1..5
    EXPECT_EQ(grp.GetPrioRow(3)->GetChoiceSelection(), 4);
    EXPECT_EQ(Labels(grp.GetPrioRow(2)).size(), 1u);
    EXPECT_FALSE(grp.GetPrioRow(2)->IsEnabled());

    grp.GetAnzRow()->SetChoiceSelection(2); // count 4
    grp.OnAnzChanged();
    // Priority 4 still fits a count of 4 and survives. With a count of 2 the labels are "Aus", 1
    // and 2, so the same row falls back to 0, while the 2 in row 0 stays.
    EXPECT_EQ(grp.GetPrioRow(3)->GetChoiceSelection(), 4);
    grp.GetAnzRow()->SetChoiceSelection(0); // count 2
    grp.OnAnzChanged();
    EXPECT_EQ(Labels(grp.GetPrioRow(3)).size(), 3u);
    EXPECT_EQ(grp.GetPrioRow(3)->GetChoiceSelection(), 0);
    EXPECT_EQ(grp.GetPrioRow(0)->GetChoiceSelection(), 2);
    EXPECT_TRUE(grp.GetPrioRow(3)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_EQ(Labels(grp.GetPrioRow(2)).size(), 1u);

    grp.GetAnzRow()->SetChoiceSelection(1); // count 3
    grp.OnAnzChanged();
    Wert anz = Anzahl(2, 12, 2);
    int out[12];
    grp.Get(anz, out, prios.data());
    EXPECT_EQ(anz.GetWert(), 3);
    EXPECT_EQ(prios[0].GetWert(), 2);
    EXPECT_EQ(prios[1].GetWert(), 1);
    EXPECT_EQ(prios[2].GetWert(), 0); // fed by its input
    EXPECT_EQ(prios[3].GetWert(), 0); // past the count
}

TEST_F(BetModulPropGroupTest, MisuseIsReportedAndHandlesCountAndIdsOnly)
{
    r700BetModulPropGroup grp(r700ZocoModul::Funktion, false);
    grp.Init(&dlg, r700FunkTyp("typ", 13, S8));
    int stored[12];
    std::fill(std::begin(stored), std::end(stored), -1);
    std::vector<Wert> prios(12, Wert("p", 3, Einheit::dimlos, {0, 12}, U8));
    ExpectAsserts asserts;
    // Priorities are passed to a group created without them. The assertion is recorded and the
    // call carries on: the count 2 is still taken over, as the Get below shows.
    grp.Set(Anzahl(1, 12, 2), stored, prios.data(), nullptr);
    EXPECT_TRUE(asserts.Saw("m_bWithPrio in r700BetModulPropGroup::Set"));
    Wert anz = Anzahl(1, 12, 1);
    grp.Get(anz, stored, prios.data());
    EXPECT_TRUE(asserts.Saw("m_bWithPrio in r700BetModulPropGroup::Get"));
    EXPECT_EQ(anz.GetWert(), 2);
    // Get leaves the caller's priorities alone in such a group, so the initial 3 survives.
    EXPECT_EQ(prios[0].GetWert(), 3);

    // A maximum of 20 exceeds the twelve slots. The count row is limited to 0 to 12, which makes
    // 13 choices.
    grp.Set(Anzahl(0, 20, 14), stored);
    EXPECT_TRUE(asserts.Saw("anz.GetMaxWert() <= AnzBetMax"));
    EXPECT_EQ(grp.GetAnzRow()->GetChoices().GetCount(), 13u);
    // The group was never appended: it frees its own rows.
}
