// The message dialog under a display: its rows, the node dialog opened from
// the row "CAN-Knoten" only, its eight columns, the masks it gives on OK and
// keeps on Cancel, and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "GridTestSupport.h"
#include "Rgl700/FunkMeldung/FunkMeldung.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

using pelkotest::ModalAnswers;

namespace
{

using FunkMeldungDlg = funktest::DlgTest<r700FunkMeldung, r700DlgMeldung>;

// The node dialog's answer: the boxes of nodes ticked, then code.
ModalAnswers::Answer Knoten(std::vector<int> knoten, int code, uint32_t* vorher = nullptr)
{
    // The list and the code are captured by copy because the answer runs later, when the dialog is
    // shown and this call has long returned. The caller's vorher is written at that moment, so it
    // has to live until then.
    return [knoten, code, vorher](wxDialog* shown) {
        auto* dlg = dynamic_cast<r700MeldKnotenDlg*>(shown);
        EXPECT_TRUE(dlg);
        // A wrong dialog is answered with Cancel, so the test fails without waiting. The cast
        // gives this return the type int like the one below, as a lambda with a deduced type
        // needs.
        if (!dlg)
            return static_cast<int>(wxID_CANCEL);
        // Read before any box is ticked, so vorher shows what the dialog took from the block. The
        // remainder keeps the shift below 32: node 2 is box 1 and gives 0x2, while box 32 starts
        // again at bit 0.
        if (vorher)
            for (size_t i = 0; i < dlg->GetCheckBoxes().size(); ++i)
                if (dlg->GetCheckBoxes()[i]->GetValue())
                    *vorher |= uint32_t(1) << (i % 32);
        // Nodes count from 1, boxes from 0. Boxes are ticked but never cleared, so a node set
        // beforehand stays in the result.
        for (int n : knoten)
            dlg->GetCheckBoxes()[size_t(n - 1)]->SetValue(true);
        return code;
    };
}

TEST_F(FunkMeldungDlg, RowsOfTheParameterPage)
{
    std::unique_ptr<r700DlgMeldung> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 4u);
    EXPECT_EQ(dlg->GetAVP().size(), 14u);
    // The names start at row 2, so row n is compared with entry n - 2.
    const char* const namen[] = {"WTyp",        "WPrio", "WVerz", "WPopUp",
                                 "WDisplayEin", "WLed",  "WWarn", "WDomAutoReset"};
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(dlg->GetZeile(n)->GetName(), namen[n - 2]) << n;
    EXPECT_EQ(dlg->GetZeile(2)->GetValueAsString().utf8_string(), "Fehler");
    EXPECT_EQ(dlg->GetZeile(7)->GetValueAsString().utf8_string(), "orange");
    EXPECT_EQ(dlg->GetZeile(10)->GetLabel().utf8_string(), "Anzeige auf anderen Geräten");
    EXPECT_EQ(dlg->GetKnotenZeile()->GetName(), "WKn");
    EXPECT_EQ(dlg->GetKnotenZeile()->GetValueAsString(), "Hier klicken -->");
}

TEST_F(FunkMeldungDlg, NodeDialogTicksAndGivesTheMasks)
{
    r700FunkMeldung* funk = Neu();
    // Bit 1 is node 2. It has to appear ticked in the node dialog and survive the OK, since the
    // answer below does not name it.
    funk->GetKn1_31() = 0x2;
    std::unique_ptr<r700DlgMeldung> dlg = Dlg(funk);
    uint32_t vorher = 0;
    {
        ModalAnswers answers;
        // The answers are used in the order of the clicks: look at the layout and cancel, tick
        // four nodes with OK, then tick node 5 and cancel. The last one comes after the OK to show
        // that Cancel falls back to the masks just accepted, not to the first ones.
        answers.Then([](wxDialog* shown) {
            auto* knoten = dynamic_cast<r700MeldKnotenDlg*>(shown);
            EXPECT_TRUE(knoten);
            if (!knoten)
                return static_cast<int>(wxID_CANCEL);
            EXPECT_EQ(shown->GetTitle().utf8_string(), "Anzeige auf anderen Geräten");
            const auto& boxes = knoten->GetCheckBoxes();
            // Eight to a row: 1 and 9 share a column, 57 starts the last row.
            EXPECT_EQ(boxes[0]->GetPosition().x, boxes[8]->GetPosition().x);
            EXPECT_EQ(boxes[0]->GetPosition().y, boxes[7]->GetPosition().y);
            EXPECT_EQ(boxes[56]->GetPosition().x, boxes[0]->GetPosition().x);
            EXPECT_EQ(boxes[56]->GetPosition().y, boxes[61]->GetPosition().y);
            EXPECT_EQ(boxes[61]->GetLabel(), "62");
            return static_cast<int>(wxID_CANCEL);
        });
        answers.Then(Knoten({1, 31, 32, 62}, wxID_OK, &vorher));
        answers.Then(Knoten({5}, wxID_CANCEL));
        for (int i = 0; i < 3; ++i)
            pelkotest::ClickButton(dlg->GetPGParam(), dlg->GetKnotenZeile());
        EXPECT_EQ(answers.Shown(), 3u);
    }
    EXPECT_EQ(vorher, 0x2u) << "the block's node 2 ticked";
    // OK rebuilt the masks from the boxes, Cancel kept them.
    EXPECT_EQ(dlg->GetKn1_31(), 0x40000003u);
    // Node 32 is bit 0 and node 62 is bit 30 of the second mask, which gives 0x40000001. In the
    // first mask, nodes 1, 2 and 31 give 0x1 + 0x2 + 0x40000000. Node 5 of the cancelled round
    // would have added 0x10.
    EXPECT_EQ(dlg->GetKn32_62(), 0x40000001u);
    EXPECT_EQ(dlg->GetKnotenZeile()->GetValueAsString(), "Hier klicken -->");
    d2aSmrtPtr<r700FunkMeldung> ziel(new r700FunkMeldung(true));
    EXPECT_TRUE(dlg->DlgToFunk(*ziel));
    EXPECT_EQ(ziel->GetKn1_31().GetWert(), 0x40000003);
    EXPECT_EQ(ziel->GetKn32_62().GetWert(), 0x40000001);
}

TEST_F(FunkMeldungDlg, ButtonOfAnotherRowOpensNothing)
{
    std::unique_ptr<r700DlgMeldung> dlg = Dlg(Neu());
    ModalAnswers answers;
    // The bare event names no row, so the selection made here tells the handler which row the
    // button belongs to.
    dlg->GetPGParam()->SelectProperty(dlg->GetZeile(3), false);
    wxCommandEvent click(wxEVT_BUTTON);
    dlg->OnKnotenButton(click);
    EXPECT_EQ(answers.Shown(), 0u);
}

TEST_F(FunkMeldungDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkMeldung* funk = Neu();
    const auto aendern = [](r700DlgMeldung& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(2), wxVariant(long(1)));
        // The node dialog opens while the message dialog is still being edited, so its answer has
        // to be waiting before the click.
        ModalAnswers knoten;
        knoten.Then(Knoten({1, 31, 32, 62}, wxID_OK));
        pelkotest::ClickButton(dlg.GetPGParam(), dlg.GetKnotenZeile());
    };
    // Edit is expected to be true after Cancel as well, so its result does not tell the two
    // endings apart; the block's values and the undo list do.
    EXPECT_TRUE(
        funktest::Edit<r700DlgMeldung>(*funk, wxID_CANCEL, std::function<void(r700DlgMeldung&)>(aendern)));
    EXPECT_EQ(funk->GetKn1_31().GetWert(), 0);
    EXPECT_EQ(funk->GetMeldungTyp().GetWert(), 3);
    EXPECT_FALSE(regler->Processor()->CanUndo());

    EXPECT_TRUE(
        funktest::Edit<r700DlgMeldung>(*funk, wxID_OK, std::function<void(r700DlgMeldung&)>(aendern)));
    // Without node 2 set beforehand, the same ticks give 0x40000001 here.
    EXPECT_EQ(funk->GetKn1_31().GetWert(), 0x40000001);
    EXPECT_EQ(funk->GetKn32_62().GetWert(), 0x40000001);
    EXPECT_EQ(funk->GetMeldungTyp().GetWert(), 1);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funk->GetKn1_31().GetWert(), 0);
    // Kind and masks were both changed, yet after one Undo nothing is left to take back.
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
