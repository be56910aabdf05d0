// The cascade's dialog under a display: stage counts that move the later
// ones along as one changes, letters at the positions where a generator
// starts, the rows of covered positions hidden and their order rows greyed
// and numbered on, the groups renamed after the stages, and the edit as one
// undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;
using KaskDlgZaehler = std::array<int32_t, 8>;

struct FunkKaskadeDlg : funktest::SelbstFuellendDlgTest<r700FunkKaskade, r700DlgKaskade> {
    // Builds a cascade with the given stage counts and hangs it into the model's drawing, as the
    // dialog tests need a block that can be edited and undone.
    r700FunkKaskade* Neu(const KaskDlgZaehler& zaehler = {1, 1, 1, 1, 1, 1, 1, 1})
    {
        auto* funk = new r700FunkKaskade(true);
        funk->SetRegler(regler.Get());
        regler->GetDrawing()->GetRootObject()->Append(funk);
        regler->m_Funks.FunkAdded(funk, true);
        for (size_t k = 0; k < 8; ++k) {
            // The empty mask lifts the restriction to the counts now on offer. With the old mask
            // in place a count such as 0 might not be taken.
            funk->GetZuErz(k).SetMask(WertEnumMask());
            funk->GetZuErz(k) = zaehler[k];
        }
        // This order is needed: the counts are put right first, the order values then follow the
        // counts, and the pins take their names from the finished result.
        funk->UpdateZuordErz();
        funk->UpdateErzReihenfolge();
        funk->UpdatePins();
        return funk;
    }
    static std::vector<std::string> Angebot(const WertEnumProperty* row)
    {
        // The texts a row offers, in the order of its list.
        std::vector<std::string> labels;
        for (unsigned i = 0; i < row->GetChoices().GetCount(); ++i)
            labels.push_back(row->GetChoices().GetLabel(i).utf8_string());
        return labels;
    }
    static std::string Label(const wxPGProperty* row) { return row->GetLabel().utf8_string(); }
    static bool Versteckt(const wxPGProperty* row) { return row->HasFlag(wxPG_PROP_HIDDEN); }
    static KaskDlgZaehler Zaehlung(const r700FunkKaskade& funk)
    {
        KaskDlgZaehler z{};
        for (size_t k = 0; k < 8; ++k)
            z[k] = funk.GetZuErz(k).GetWert();
        return z;
    }
};

TEST_F(FunkKaskadeDlg, NewCascadeShowsEveryPositionLabelledAToH)
{
    std::unique_ptr<r700DlgKaskade> dlg = Dlg(Neu());
    // With one stage each, every position is a generator of its own: nothing is hidden and each
    // letter matches its position.
    for (size_t k = 0; k < 8; ++k) {
        const std::string name(1, char('A' + k));
        EXPECT_FALSE(Versteckt(dlg->GetPropZuErz(k)));
        EXPECT_FALSE(Versteckt(dlg->GetPropTausch(k)));
        EXPECT_TRUE(dlg->GetPropZuord(k)->IsEnabled());
        EXPECT_EQ(Label(dlg->GetPropZuErz(k)), "Erzeuger " + name);
        EXPECT_EQ(Label(dlg->GetPropTausch(k)), "Erzeuger " + name);
        EXPECT_EQ(Label(dlg->GetPropLfzt(k)), "Erzeuger " + name);
        EXPECT_EQ(Label(dlg->GetPropZuord(k)), "Erzeuger " + name);
        // A position can take the stages from itself to the end, so A offers 1 to 8 and H only 1.
        EXPECT_EQ(Angebot(dlg->GetPropZuErz(k)).size(), 8 - k);
    }
    EXPECT_EQ(Angebot(dlg->GetPropZuErz(0)).back(), "8-stufig");
    EXPECT_EQ(Angebot(dlg->GetPropZuErz(7)), (std::vector<std::string>{"1-stufig"}));
    EXPECT_EQ(Label(dlg->GetPropVerz(7)), "Stufe 8");
    // Property names keep the letter of the position, while the labels follow the generators.
    // After a count changes the two can differ.
    EXPECT_EQ(dlg->GetPropZuErz(0)->GetName(), "ZuordErzA");
    EXPECT_EQ(dlg->GetPropLfzt(7)->GetName(), "MinlaufH");

    // Created by class name through wxWidgets the dialog has no block, so it must cope with empty
    // groups.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgKaskade"));
    auto* leer = dynamic_cast<r700DlgKaskade*>(byName.get());
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->GetEVP().empty());
}

TEST_F(FunkKaskadeDlg, OneGeneratorOfEightStagesGreysTheOrderOfTheOthers)
{
    std::unique_ptr<r700DlgKaskade> dlg = Dlg(Neu());
    // A takes all eight stages and covers every other position.
    AendereZeile(*dlg, dlg->GetPropZuErz(0), "8-stufig");
    EXPECT_EQ(Zaehlung(dlg->GetArbeitsKaskade()), (KaskDlgZaehler{8, 0, 0, 0, 0, 0, 0, 0}));
    for (size_t k = 1; k < 8; ++k) {
        EXPECT_TRUE(Versteckt(dlg->GetPropZuErz(k))) << k;
        EXPECT_TRUE(Versteckt(dlg->GetPropTausch(k))) << k;
        // Run times belong to a stage and stay visible, while count and exchange belong to a
        // generator and are hidden.
        EXPECT_FALSE(Versteckt(dlg->GetPropLfzt(k))) << k;
        EXPECT_FALSE(dlg->GetPropZuord(k)->IsEnabled()) << k;
        // The greyed order rows continue from A's rank: 1 at position 0 gives 2 to 8 for the
        // others.
        EXPECT_EQ(ZeilenZahl(dlg->GetPropZuord(k)), int32_t(k + 1)) << k;
        EXPECT_EQ(Label(dlg->GetPropZuord(k)), "Erzeuger A" + std::to_string(k + 1));
    }
    // The highest rank is 8 less the stages plus 1, so that the last stage still fits: 8 - 8 + 1 =
    // 1.
    EXPECT_EQ(dlg->GetPropZuord(0)->GetEditWert().GetMax(), 1);
    // Input group 0 is the cascade's own enable, so the eighth generator enable has index 8.
    EXPECT_EQ(dlg->GetEVP()[8]->GetHead()->GetLabel(), "Freigabe Erzeuger A8");
    EXPECT_EQ(dlg->GetAVP()[40]->GetHead()->GetLabel(), "Rang Erzeuger A8");
    EXPECT_EQ(dlg->GetAVP()[41]->GetHead()->GetLabel(), "Kaskadenstufe");
}

TEST_F(FunkKaskadeDlg, CountsMoveAlongAndComeBack)
{
    r700FunkKaskade* funk = Neu();
    // Set on a position that is about to be covered, to see what happens to its exchange setting.
    funk->GetTausch(1) = 1;
    std::unique_ptr<r700DlgKaskade> dlg = Dlg(funk);
    AendereZeile(*dlg, dlg->GetPropZuErz(0), "3-stufig");
    // A grows from one stage to three and takes in positions 1 and 2. The sum stays at 3 + 5 = 8.
    EXPECT_EQ(Zaehlung(dlg->GetArbeitsKaskade()), (KaskDlgZaehler{3, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(Versteckt(dlg->GetPropZuErz(1)));
    EXPECT_TRUE(Versteckt(dlg->GetPropZuErz(2)));
    // Letters count generators and not positions, so the fourth position becomes B.
    const char* const labels[] = {"A1", "A2", "A3", "B", "C", "D", "E", "F"};
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(Label(dlg->GetPropLfzt(k)), std::string("Erzeuger ") + labels[k]);
    EXPECT_EQ(Label(dlg->GetPropZuErz(3)), "Erzeuger B");
    EXPECT_EQ(Label(dlg->GetPropZuErz(7)), "Erzeuger F");
    // Position 3 has 8 - 3 = 5 stages left to offer.
    EXPECT_EQ(Angebot(dlg->GetPropZuErz(3)).size(), 5u);
    // The exchange stays with its position, hidden.
    EXPECT_TRUE(Versteckt(dlg->GetPropTausch(1)));
    EXPECT_EQ(dlg->GetPropTausch(1)->GetValueAsString(), "Ja");
    EXPECT_EQ(dlg->GetPropTausch(3)->GetValueAsString(), "Nein");

    AendereZeile(*dlg, dlg->GetPropZuErz(0), "1-stufig");
    // Positions set free come back as generators of one stage.
    EXPECT_EQ(Zaehlung(dlg->GetArbeitsKaskade()), (KaskDlgZaehler{1, 1, 1, 1, 1, 1, 1, 1}));
    for (size_t k = 0; k < 8; ++k)
        EXPECT_FALSE(Versteckt(dlg->GetPropZuErz(k))) << k;

    // A generator of two stages moves as one.
    std::unique_ptr<r700DlgKaskade> zwei = Dlg(Neu({1, 2, 0, 1, 1, 1, 1, 1}));
    AendereZeile(*zwei, zwei->GetPropZuErz(0), "2-stufig");
    // A now covers position 1, where B started. B keeps its two stages, starts at position 2 and
    // takes in the generator at position 3: 2 + 2 + 4 = 8.
    EXPECT_EQ(Zaehlung(zwei->GetArbeitsKaskade()), (KaskDlgZaehler{2, 0, 2, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Label(zwei->GetPropZuErz(2)), "Erzeuger B");
}

TEST_F(FunkKaskadeDlg, OpenedOnACoveredPositionAndAnOrderChange)
{
    // A covered position must also be recognised when the dialog opens, without any edit to
    // trigger it.
    std::unique_ptr<r700DlgKaskade> dlg = Dlg(Neu({2, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(Versteckt(dlg->GetPropZuErz(1)));
    EXPECT_TRUE(Versteckt(dlg->GetPropTausch(1)));
    EXPECT_FALSE(Versteckt(dlg->GetPropLfzt(1)));
    EXPECT_FALSE(dlg->GetPropZuord(1)->IsEnabled());
    EXPECT_EQ(ZeilenZahl(dlg->GetPropZuord(1)), 2);
    EXPECT_EQ(Label(dlg->GetPropZuErz(2)), "Erzeuger B");
    // From position 2 on six stages are left, although this generator is only the second.
    EXPECT_EQ(Angebot(dlg->GetPropZuErz(2)).back(), "6-stufig");
    EXPECT_EQ(Angebot(dlg->GetPropZuErz(2)).size(), 6u);

    std::unique_ptr<r700DlgKaskade> ordnung = Dlg(Neu({1, 1, 2, 0, 1, 1, 1, 1}));
    // The generator at position 2 has two stages. Rank 4 for its first moves the greyed second to
    // 5, and the highest rank is 8 - 2 + 1 = 7.
    AendereZeile(*ordnung, ordnung->GetPropZuord(2), "4");
    EXPECT_EQ(ZeilenZahl(ordnung->GetPropZuord(3)), 5);
    EXPECT_EQ(ordnung->GetPropZuord(2)->GetEditWert().GetMax(), 7);
    // A minimum run time changes nothing else.
    AendereZeile(*ordnung, ordnung->GetPropLfzt(0), "00:01:00");
    EXPECT_EQ(ZeilenZahl(ordnung->GetPropZuord(3)), 5);
    EXPECT_EQ(Zaehlung(ordnung->GetArbeitsKaskade()), (KaskDlgZaehler{1, 1, 2, 0, 1, 1, 1, 1}));
}

TEST_F(FunkKaskadeDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkKaskade* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // One set of edits for both runs. It receives whatever dialog is shown, so the type is checked
    // before the rows are used.
    const auto aendern = [](wxDialog* shown) {
        auto* dlg = dynamic_cast<r700DlgKaskade*>(shown);
        ASSERT_TRUE(dlg);
        AendereZeile(*dlg, dlg->GetPropZuErz(0), "3-stufig");
        AendereZeile(*dlg, dlg->GetPropZuord(0), "4");
        AendereZeile(*dlg, dlg->GetPropTausch(5), "Ja");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    // Cancel leaves the block as it was, because the edits went to the dialog's working copy.
    EXPECT_EQ(Zaehlung(*funk), (KaskDlgZaehler{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(Zaehlung(*funk), (KaskDlgZaehler{3, 0, 0, 1, 1, 1, 1, 1}));
    // Rank 4 for the first of A's three stages gives the other two 5 and 6.
    EXPECT_EQ(funk->GetZuord(1).GetWert(), 5);
    EXPECT_EQ(funk->GetZuord(2).GetWert(), 6);
    EXPECT_EQ(funk->GetTausch(5).GetWert(), 1);
    // A covered position allows the single count 0.
    EXPECT_EQ(funk->GetZuErz(1).GetMask().GetSize(), 1);
    // The pin labels are renamed with the edit and have to come back with Undo, although they are
    // derived from the counts.
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Freigabe Erz. A1");
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(Zaehlung(*funk), (KaskDlgZaehler{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Freigabe Erz. A");
    // Nothing is left to undo, so the three edits made one step.
    EXPECT_FALSE(processor->CanUndo());
}

} // namespace
