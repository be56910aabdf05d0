// The rows of one input variable in an RGL500 dialog: source and index
// texts, the mode, offset or status row, enabling and the change of the
// value row routed through the dialog.
#include "R500TestBlocks.h"
#include "Rgl500/DataDlg.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

namespace
{

// A dialog that holds boxes the tests put in.
class r500TestDataDlg : public r500DataDlg
{
public:
    r500TestDataDlg() : r500DataDlg(nullptr, false) {}
    r500EinVarBox* Neu(int n)
    {
        auto* box = new r500EinVarBox(this, this, n);
        GetMainSizer()->Add(box);
        m_EinVarBoxen[n] = box;
        return box;
    }
};

struct R500EinVarBox : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    d2aSmrtPtr<r500TestFunk> funk = new r500TestFunk(1, true);
    r500TestDataDlg* dlg = new r500TestDataDlg;

    void SetUp() override
    {
        funk->SetRegler(rgl.Get());
        rgl->GetDrawing()->GetRootObject()->Append(funk.Get());
        rgl->m_Funktionen.FunkAdded(funk.Get(), true);
        funk->SetBez(0, 1, 0);
    }
    void TearDown() override { dlg->Destroy(); }
};

TEST_F(R500EinVarBox, RowsBySourceAndType)
{
    r500EinVarBox* box = dlg->Neu(1);
    EXPECT_EQ(box->GetWertBox()->GetCombo()->GetId(), 11212);

    // No source, unused: "Pflicht!" for a mandatory variable, no value row.
    box->SetEinVar(funk->m_B);
    EXPECT_EQ(box->GetQuelleText()->GetLabel(), "Pflicht!");
    EXPECT_EQ(box->GetIndexText()->GetLabel(), "unbenutzt");
    EXPECT_FALSE(box->GetIndexLabel()->IsShown());
    EXPECT_FALSE(box->IsWertGezeigt());

    // An analog source without an offset: only the two texts.
    funk->m_B.SetQuelle(3, 2, funk->GetFunkId());
    box->SetEinVar(funk->m_B);
    EXPECT_EQ(box->GetQuelleText()->GetLabel(), "HEIZKR.");
    EXPECT_EQ(box->GetIndexText()->GetLabel(), "Status Pumpe");
    EXPECT_EQ(box->GetIndexLabel()->GetLabel(), "2:");
    EXPECT_FALSE(box->IsWertGezeigt());
    // With an offset the value row shows it.
    const r500Wert offset("off", 3, 5, 0, 0, 20);
    box->SetEinVar(funk->m_B, &offset);
    EXPECT_TRUE(box->IsWertGezeigt());
    EXPECT_EQ(box->GetWertLabel()->GetLabel(), "Offset:");

    // A digital source: the mode; a free variable without mode: nothing.
    funk->m_A.SetQuelle(1, 4, 0);
    funk->m_A.SetInvers(true);
    box->SetEinVar(funk->m_A);
    EXPECT_EQ(box->GetWertLabel()->GetLabel(), "Modus:");
    EXPECT_EQ(box->GetWertBox()->GetIndex(), 1);
    r500EinVar frei(rgl.Get(), "NWA1", "NW", r500EinVarTyp::Digital, true);
    frei.SetQuelle(2, 3, 0);
    box->SetEinVar(frei);
    EXPECT_FALSE(box->IsWertGezeigt());
    EXPECT_EQ(box->GetIndexText()->GetLabel(), rgl->m_AusgangListe[3].GetBez());
}

TEST_F(R500EinVarBox, ValueRowChangesTheCopyOnly)
{
    r500EinVarBox* box = dlg->Neu(0);
    funk->m_A.GetWert().SetWert(1);
    box->SetEinVar(funk->m_A);
    EXPECT_EQ(box->GetWertLabel()->GetLabel(), "Status:");
    box->GetWertBox()->SetIndex(0);
    wxCommandEvent ereignis(wxEVT_COMBOBOX, r500EinVarBox::IdWert(0));
    dlg->ProcessWindowEvent(ereignis);
    EXPECT_EQ(funk->m_A.GetWert().GetWert(), 1) << "the block is untouched";
    r500EinVar zurueck(funk->m_A);
    box->GetEinVar(zurueck);
    EXPECT_EQ(zurueck.GetWert().GetWert(), 0);

    // Disabling hides the index label and disables the row; twice changes nothing.
    funk->m_A.SetQuelle(1, 4, 0);
    box->SetEinVar(funk->m_A);
    EXPECT_TRUE(box->Enable(false));
    EXPECT_FALSE(box->Enable(false));
    EXPECT_FALSE(box->GetIndexLabel()->IsShown());
    EXPECT_FALSE(box->GetWertBox()->IsEnabled());
    EXPECT_TRUE(box->Enable(true));
    EXPECT_TRUE(box->GetIndexLabel()->IsShown());
    EXPECT_TRUE(box->GetWertBox()->IsEnabled());
}

} // namespace
