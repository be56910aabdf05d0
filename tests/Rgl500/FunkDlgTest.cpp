// The base of the RGL500's block dialogs and the participating-function
// boxes, driven under Xvfb.
#include "R500TestBlocks.h"
#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/FunkRahmen.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"
#include "common/ZOComboBox.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <memory>
#include <set>

using pelkotest::ExpectAsserts;

namespace
{

// A block dialog as the participating-function blocks build theirs.
class r500TestBetDlg : public r500DlgFunktion
{
public:
    // The boxes are built on the parameter page and joined to its sizer. The rank box is
    // initialised with the participating-function box, so that one must exist first. The ids are
    // filled in last, when both boxes are ready.
    explicit r500TestBetDlg(r500TestBetFunk* funk) : r500DlgFunktion(nullptr)
    {
        SetFunktion(funk);
        m_BetFunkBox = new r500BetFunkBox(m_Panels[SeiteParameter]);
        m_Sizer[SeiteParameter]->Add(m_BetFunkBox);
        m_RangBox = new r500BetFunkRangBox(m_Panels[SeiteParameter]);
        m_Sizer[SeiteParameter]->Add(m_RangBox);
        m_BetFunkBox->Init(this, funk->GetTyp(), funk->GetLaenge());
        m_RangBox->Init(funk->GetLaenge(), m_BetFunkBox);
        m_BetFunkBox->SetBetFunks(funk->GetAnzahl(), funk->GetBetFunks());
    }
    // Counts the calls, so a test can tell that the dialog was informed. The counter has its start
    // value before the constructor's body runs, so calls from there are counted too.
    void BetFunkAnzUpdate() override { ++m_Updates; }

    r500BetFunkRangBox* m_RangBox = nullptr;
    int m_Updates = 0;
};

// Opens dialogs on blocks of a real controller, because the warning about repeated designations
// and the choice of participating functions depend on the other blocks in it.
struct R500FunkDlg : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);

    void SetUp() override { r500RegistriereTestFunks(); }

    template <class T = r500TestFunk> T* Neu(uint8_t typ = 1) { return r500test::Platziere<T>(*rgl, typ); }
};

// The warning compares the chosen designation with those of the other blocks. Block b itself
// carries 2, so returning to 2 must not warn, while 1 belongs to block a.
TEST_F(R500FunkDlg, OpensOnParametersAndWarnsOfARepeatedDesignation)
{
    r500TestFunk* a = Neu();
    a->SetBez(0, 1, 0);
    r500TestFunk* b = Neu();
    b->SetBez(0, 2, 0);
    auto* dlg = new r500DlgFunktion(nullptr);
    dlg->SetFunktion(b);
    EXPECT_EQ(dlg->GetNotebook()->GetSelection(), r500DlgFunktion::SeiteParameter);
    EXPECT_EQ(dlg->GetTitle(), "Heizkreisregler - FBHEIZ.");
    EXPECT_FALSE(dlg->GetBezBox()->GetWarnung()->IsShown());
    // SetSelection sends no event in wxWidgets, so the one that a user's choice would cause is
    // built and sent by hand.
    const auto waehle = [dlg](int nr) {
        dlg->GetBezBox()->GetBezCombo()->SetSelection(nr);
        wxCommandEvent ereignis(wxEVT_COMBOBOX, r500BezBox::IdBez);
        ereignis.SetInt(nr);
        dlg->ProcessWindowEvent(ereignis);
    };
    waehle(1);
    EXPECT_EQ(dlg->GetTitle(), "Heizkreisregler - HEIZKR.");
    EXPECT_TRUE(dlg->GetBezBox()->GetWarnung()->IsShown()) << "block a has it";
    waehle(2);
    EXPECT_FALSE(dlg->GetBezBox()->GetWarnung()->IsShown()) << "its own designation is no duplicate";
    waehle(1);
    // The choice is written into a copy, which shows that the dialog fills whatever block it is
    // handed.
    r500TestFunk kopie(*b, 0, nullptr);
    dlg->TakeOverFunktion(&kopie);
    EXPECT_EQ(kopie.GetBezNr(), 1);

    r500EinVarBox* box = dlg->NeueEinVarBox(0, dlg->GetSeitenSizer(r500DlgFunktion::SeiteEingaenge), b->m_A);
    ASSERT_TRUE(box);
    box->SetEinVar(b->m_A);
    EXPECT_EQ(dlg->GetEinVarBox(0), box);
    {
        ExpectAsserts asserts;
        // Number 9 is outside the range for input boxes: the call asserts and gives null.
        EXPECT_EQ(dlg->NeueEinVarBox(9, dlg->GetSeitenSizer(r500DlgFunktion::SeiteEingaenge), b->m_A), nullptr);
        EXPECT_TRUE(asserts.Saw("nummer>=0 && nummer<AnzEVB"));
    }
    // Top-level windows are removed with Destroy and not with delete, since events may still be
    // waiting for them.
    dlg->Destroy();
}

// A block's list of user designations starts at 1, so entry n stands for number n + 1. Mixing up
// the two would store the neighbouring designation.
TEST_F(R500FunkDlg, DesignationBoxOfABlockCountsUserDesignationsFromOne)
{
    r500TestFunk* f = Neu();
    rgl->m_BenDefBez.SetText(1, "Eigene");
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bez");
    auto* box = new r500BezBox(frame, f->GetBezGruppen(), true);
    // The box is a sizer; the frame owns it from here on and frees it.
    frame->SetSizer(box);

    box->SetBez(rgl.Get(), *f);
    EXPECT_EQ(box->GetBezCombo()->GetValue(), "------------");
    EXPECT_FALSE(box->GetIndexCombo()->IsEnabled());
    EXPECT_FALSE(box->GetBenDefButton()->IsEnabled());

    // A block lists the user designations without the empty entry: its
    // first entry is user designation 1, which takes an index.
    f->SetBez(1, 1, 3);
    box->SetBez(rgl.Get(), *f);
    EXPECT_EQ(box->GetBezCombo()->GetSelection(), 0);
    EXPECT_EQ(box->GetBezCombo()->GetValue(), "Eigene");
    EXPECT_TRUE(box->GetIndexCombo()->IsEnabled());
    EXPECT_TRUE(box->GetBenDefButton()->IsEnabled());
    EXPECT_EQ(box->GetText(), "Eigene3");
    // The block is emptied first, so the values checked below can only have come from the box.
    f->SetBez(0, 0, 0);
    box->GetBez(*f);
    EXPECT_EQ(f->GetBezGrp(), 1);
    EXPECT_EQ(f->GetBezNr(), 1);
    EXPECT_EQ(f->GetBezIdx(), 3);

    // Changing the group drops the chosen user designation and falls back to the empty entry,
    // which takes no index.
    box->OnGruppe(0);
    EXPECT_EQ(box->GetBezCombo()->GetValue(), "------------");
    EXPECT_FALSE(box->GetIndexCombo()->IsEnabled());
    EXPECT_EQ(box->GetText(), "------------");
    frame->Destroy();
}

// Choices run from 0 for none through the blocks of a suitable type: s1 is 1 and s2 is 2, while
// the type 1 block between them is left out.
TEST_F(R500FunkDlg, ParticipatingFunctionBoxes)
{
    r500TestFunk* s1 = Neu(6);
    s1->SetBez(0, 1, 0);
    Neu(1);
    r500TestFunk* s2 = Neu(6);
    s2->SetBez(0, 2, 0);
    auto* bet = Neu<r500TestBetFunk>(7);
    bet->GetAnzahl().SetWert(3);
    // Stored are ids, not choices: s2 first, then 33, which matches no block, then s1. With a
    // count of 3 the fourth row is disabled.
    bet->GetBetFunks() = {s2->GetFunkId(), 33, s1->GetFunkId(), -1, -1, -1, -1, -1, -1, -1};
    auto* dlg = new r500TestBetDlg(bet);
    r500BetFunkBox* box = dlg->GetBetFunkBox();
    EXPECT_EQ(box->GetAuswahl().size(), 3u) << "\"-------\" and the two solar blocks";
    EXPECT_EQ(box->GetGrid()->GetCols(), 2);
    EXPECT_EQ(dlg->m_RangBox->GetGrid()->GetCols(), 5);
    EXPECT_EQ(box->GetZeile(0)->GetChoice(), 2);
    EXPECT_EQ(box->GetZeile(1)->GetChoice(), 0) << "an id no block carries";
    EXPECT_TRUE(box->GetZeile(2)->IsEnabled());
    EXPECT_FALSE(box->GetZeile(3)->IsEnabled());
    EXPECT_EQ(dlg->m_RangBox->GetLabel(0)->GetLabel(), "SOLAR SO");
    EXPECT_GE(dlg->m_Updates, 1);

    // Lowering the count to 2 disables row 3 and sets its rank to "Aus".
    dlg->m_RangBox->GetZeile(2)->SetChoice(1);
    dlg->m_RangBox->GetZeile(1)->SetChoice(3);
    // The count has a minimum of 2, so entry 0 means 2. SetIndex is followed by a hand-made event,
    // which starts the update.
    box->GetAnzahlZeile()->SetIndex(0);
    wxCommandEvent anzahl(wxEVT_COMBOBOX, r500DlgFunktion::IdBetFunkAnzahl);
    dlg->ProcessWindowEvent(anzahl);
    EXPECT_FALSE(box->GetZeile(2)->IsEnabled());
    EXPECT_EQ(dlg->m_RangBox->GetZeile(2)->GetChoice(), 0);
    EXPECT_EQ(dlg->m_RangBox->GetZeile(1)->GetChoice(), 0) << "a rank above the new count";
    EXPECT_EQ(dlg->m_RangBox->GetLabel(2)->GetLabel(), "");
    // Off, 1 and 2 remain as ranks.
    EXPECT_EQ(dlg->m_RangBox->GetAuswahl().size(), 3u);

    // Reads back into copies, so the block keeps its own values. The unknown 33 was shown as no
    // choice and therefore comes back as -1.
    r500Wert anzahlWert = bet->GetAnzahl();
    std::vector<int> ids = bet->GetBetFunks();
    box->GetBetFunks(anzahlWert, ids);
    EXPECT_EQ(ids[0], s2->GetFunkId());
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(anzahlWert.GetWert(), 2) << "choice 0 of a count with minimum 2";
    dlg->Destroy();

    // Type 13 lays out its boxes in fewer columns than type 7: 1 and 2 instead of 2 and 5.
    auto* wartung = Neu<r500TestBetFunk>(13);
    auto* dlg5 = new r500TestBetDlg(wartung);
    EXPECT_EQ(dlg5->GetBetFunkBox()->GetGrid()->GetCols(), 1);
    EXPECT_EQ(dlg5->m_RangBox->GetGrid()->GetCols(), 2);
    dlg5->Destroy();
}

// Every block's dialog is known by its class name, the block's with r500Dlg
// for r500Funk, with the dialog base as its base, as the project loader and
// the other generation's dialogs are; made by name it is an empty dialog
// without a parent. The blocks are every type the factory makes and the
// message block.
TEST(R500FunkDlgKlassen, EveryBlocksDialogIsKnownByItsName)
{
    // The real block types must be registered before the factory can make them by number.
    r500RegistriereFunktionen();
    std::vector<d2aSmrtPtr<r500Funktion>> bloecke;
    for (int typ = 1; typ < r500FunkTyp::Meldung; ++typ)
        bloecke.emplace_back(r500Funktion::ErzeugeFunktion(r500FunkTyp(uint8_t(typ)), false));
    bloecke.emplace_back(new r500FunkMeldung(false));
    std::set<wxString> namen;
    for (const d2aSmrtPtr<r500Funktion>& block : bloecke) {
        ASSERT_TRUE(block);
        wxString name = block->GetClassInfo()->GetClassName();
        ASSERT_TRUE(name.StartsWith("r500Funk")) << name;
        // Replaces the 8 characters of "r500Funk", which the check above has confirmed to be
        // there.
        name.replace(0, 8, "r500Dlg");
        // Adds the class name to failures in this round, since the loop runs the same checks for
        // many blocks.
        SCOPED_TRACE(name.utf8_string());
        // A set drops duplicates, so the final count of 24 also shows that no two blocks share a
        // dialog name.
        namen.insert(name);
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_TRUE(info) << "no class-info record";
        EXPECT_EQ(wxString(info->GetBaseClassName1()), "r500DlgFunktion");
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(r500DlgFunktion)));
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
        auto* leer = dynamic_cast<r500DlgFunktion*>(made.get());
        ASSERT_TRUE(leer);
        // Shows that the object is of the named class itself. A class without a record of its own
        // would report that of its base.
        EXPECT_EQ(leer->GetClassInfo(), info);
        EXPECT_FALSE(leer->GetParent());
        // In wxWidgets a default-constructed window has no handle until Create is called, which is
        // why the smart pointer may delete it directly.
        EXPECT_FALSE(leer->GetHandle()) << "made by name, the dialog is not created";
        // The dialog the block opens is the class of that name.
        if (auto* rahmen = dynamic_cast<r500FunkRahmen*>(block.Get())) {
            // Reached for blocks derived from r500FunkRahmen. It ties the name to practice: the
            // dialog the block really builds must have the same class record as the one found by
            // name.
            std::unique_ptr<r500DlgRahmen> offen = rahmen->NeuerDialog(nullptr);
            ASSERT_TRUE(offen);
            EXPECT_EQ(offen->GetClassInfo(), info);
        }
    }
    EXPECT_EQ(namen.size(), 24u);
}

} // namespace
