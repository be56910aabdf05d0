// The function-control block: its record with the store flag in the value
// error's bytes, the enable input after the control values, the threshold
// that follows control value b's source in documentation and dialog.
#include "Rgl500/FunkFunkKontr.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Adds no members; the derived type only gives the tests below a suite name of their own.
struct R500FunkFunkKontr : r500test::FunkFixture {
};

TEST_F(R500FunkFunkKontr, RecordAndStoreFlag)
{
    auto* f = Platziere<r500FunkFunkKontr>();
    std::vector<uint8_t> slot = r500test::Slot(*f);
    // The first two bytes are the defaults 30 (0x1E) and 50 (0x32), which the end of this test
    // finds again in GetVerz() and GetDiff().
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 12),
              (std::vector<uint8_t>{0x1E, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    // The record ends after 12 bytes; the rest of the slot must keep its fill.
    for (size_t i = 12; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    f->GetSpei().SetWert(1);
    EXPECT_EQ(r500test::Slot(*f)[3], 0x80);
    // Outputs count from 1, so output 15 is bit 14 of the mask: 0x40 in byte 3, next to the flag's
    // 0x80, gives 0xC0.
    f->GetWertFehler().SetAusgang(15, true);
    slot = r500test::Slot(*f);
    EXPECT_EQ(slot[3], 0xC0);

    auto* gelesen = Platziere<r500FunkFunkKontr>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetSpei().GetWert(), 1);
    EXPECT_EQ(gelesen->GetWertFehler().GetAlle(), f->GetWertFehler().GetAlle()) << "bit 15 is no output";
    EXPECT_EQ(gelesen->GetEV(0), &gelesen->GetKwA());
    EXPECT_EQ(gelesen->GetEV(2), &gelesen->GetFreigabe());
    EXPECT_EQ(gelesen->GetFreigabe().GetWert().GetWert(), 0) << "off unless fed";
    EXPECT_EQ(gelesen->GetFreigabe().GetName(), "Freigabe Diff.-Kontr.");

    // One value lies below its range and one above; both must be reported, in address order.
    slot[0] = 0;
    slot[1] = 100;
    auto* falsch = Platziere<r500FunkFunkKontr>();
    EXPECT_EQ(r500test::Lies(*falsch, slot),
              (std::vector<std::string>{"Adresse 0x0100: Byte hat Wert 0, erlaubt 1 bis 120",
                                        "Adresse 0x0101: Byte hat Wert 100, erlaubt 0 bis 99"}));
    // A refused byte does not reach the member, so the defaults of the new block stay.
    EXPECT_EQ(falsch->GetVerz().GetWert(), 30);
    EXPECT_EQ(falsch->GetDiff().GetWert(), 50);
}

TEST_F(R500FunkFunkKontr, EnablePinAndDocumentationByControlValueB)
{
    auto* f = Platziere<r500FunkFunkKontr>();
    bool gefunden = false;
    for (const d2aCanvasObjectPtr& child : *f->GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), FunkPin); pin && pin->GetName() == "Fg")
            gefunden = true;
    EXPECT_TRUE(gefunden);
    std::string doku = r500test::Doku(*f);
    // A match at position 0 makes this a test of how the text begins.
    EXPECT_EQ(doku.rfind("Eingangsvariable:\n    Kontrollwert a:\n", 0), 0u) << doku;
    EXPECT_LT(doku.find("Kontrollwert b:"), doku.find("Freigabe Diff.-Kontr.:")) << doku;
    // Without a source for control value b, a threshold on a alone is documented.
    const std::string ohne = "Parameter:\n"
                             "    Fehler wenn über:\n"
                             "        mindestens: 30 Min\n"
                             "        KWa >: 1 °C\n"
                             "Fehler speich.: Nein\n";
    // Without this check a shorter text would let the subtraction below wrap around and substr
    // throw.
    ASSERT_GE(doku.size(), ohne.size());
    EXPECT_EQ(doku.substr(doku.size() - ohne.size()), ohne) << doku;
    // A source for b switches the line to the difference of both values, with the default 50.
    f->GetKwB().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    doku = r500test::Doku(*f);
    EXPECT_NE(doku.find("        KWa - KWb >: 50 K\n"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("KWa >:"), std::string::npos) << doku;
}

TEST_F(R500FunkFunkKontr, DialogEnablesTheThresholdByControlValueB)
{
    auto* f = Platziere<r500FunkFunkKontr>();
    f->GetKwB().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgFunkKontr*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetDiffZeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetAZeile()->IsEnabled());
        // The dialog numbers its boxes differently from GetEV(): the enable is box 0 here but
        // input 2 of the block.
        EXPECT_EQ(dlg->GetEinVarBox(0)->GetKopie()->GetName(), "Freigabe Diff.-Kontr.");
        EXPECT_EQ(dlg->GetEinVarBox(2)->GetKopie()->GetXmlName(), "KwB");
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(f));
    EXPECT_EQ(answers.Shown(), 1u);
    // OK must not lose the source that was set before the dialog opened.
    EXPECT_TRUE(f->GetKwB().HatQuelle());
}

} // namespace
