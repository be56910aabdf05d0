// The sample-and-hold block: a record without output bytes, the quantity
// read before the own value it ranges, its project element, documentation
// without output section, and its dialog with the 47 quantities.
#include "Rgl700/FunkSampleHold/FunkSampleHold.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"

#include <gtest/gtest.h>

namespace
{

// Counts how often teil occurs in text. The search resumes one character after each hit, so
// overlapping hits count too: "aa" occurs twice in "aaa".
size_t SampleHoldVorkommen(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    for (size_t pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1))
        ++n;
    return n;
}

using FunkSampleHoldTest = funktest::MitDlg<r700FunkSampleHold>;

TEST_F(FunkSampleHoldTest, RecordHasNoOutputBytes)
{
    d2aSmrtPtr<r700FunkSampleHold> funk = Neu();
    // Four input records of 11 bytes fill bytes 0 to 43, followed by the edge and the quantity.
    // Byte 46 is filler, so a 46-byte record leaves no room for the one output that the block does
    // have as a pin.
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(47); // "Fg" on
    erwartet[45] = 0x04; // "Temperatur °C"; "Flank" 0 at 44
    erwartet[46] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 47), erwartet);
    EXPECT_EQ(funk->GetEFgA().GetWert().GetEinheit(), Einheit(1));
    EXPECT_EQ(funk->GetFipDatas().size(), 4u);
    EXPECT_EQ(funk->GetFopDatas().size(), 1u);
}

TEST_F(FunkSampleHoldTest, StoredQuantityRangesTheOwnValueReadAfterIt)
{
    // The limits come from the quantity's own range rather than from fixed numbers, so the test
    // tries exactly the highest permitted value and then the one above it.
    r700WertFktGr prozent("FktGr", 6, U8);
    const WertRange range = r700GetFktGrRange(prozent);
    std::vector<uint8_t> record = funktest::Record(*Neu(), 46);
    record[45] = 6;
    record[44] = 1;
    // EFgA is the second input, and its own value starts at byte 7 of its 11-byte record, hence
    // offset 18. That is ahead of the quantity at byte 45, so the reader has to fetch the quantity
    // out of order to judge this value by it.
    funktest::Setze(record, 11 + 7, range.Max, 4);
    {
        funktest::RecordImage image(record);
        d2aSmrtPtr<r700FunkSampleHold> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty());
        EXPECT_EQ(funk->GetEFgA().GetWert().GetWert(), range.Max);
        EXPECT_EQ(funk->GetEFgA().GetWert().GetEinheit(), r700GetFktGrEinh(prozent));
        EXPECT_EQ(funk->GetFlank().GetWert(), 1);
    }
    // One above the maximum must yield exactly one error and leave the own value at its default 0.
    // The reported 0x0122 is 290, an address in the whole image and not the record offset 18.
    funktest::Setze(record, 11 + 7, range.Max + 1, 4);
    funktest::RecordImage image(record);
    d2aSmrtPtr<r700FunkSampleHold> funk = Neu();
    image.Lies(*funk);
    ASSERT_EQ(image.Errors().size(), 1u);
    EXPECT_NE(image.Errors()[0].find("Adresse 0x0122: Parameter hat Wert"), std::string::npos);
    EXPECT_EQ(funk->GetEFgA().GetWert().GetWert(), 0);
}

TEST_F(FunkSampleHoldTest, ElementHoldsTheQuantityFirst)
{
    d2aSmrtPtr<r700FunkSampleHold> funk = Neu();
    // FktGr stands before EFgA, so on loading the range is known when the own value arrives. The
    // edge follows the four inputs, and the output comes last although the binary record has no
    // bytes for it.
    EXPECT_EQ(funktest::Kinder(funktest::Gespeichert(*funk)),
              (std::vector<std::string>{"wert FktGr", "ev Fg", "ev EFgA", "ev Wert", "ev Trig", "wert Flank",
                                        "av Erg"}));
}

TEST_F(FunkSampleHoldTest, DocumentationWithoutOutputsAndTheOwnValueWhileUnfed)
{
    d2aSmrtPtr<r700FunkSampleHold> funk = Neu();
    const std::string frei = funktest::Doku(*funk);
    EXPECT_EQ(frei.find("Ausgangsvariable"), std::string::npos);
    EXPECT_LT(frei.find("Trigger"), frei.find("Flanke"));
    EXPECT_NE(frei.find("pos. / neg."), std::string::npos);
    // While the input is unfed its label appears twice, the second time for the own value. Feeding
    // the input below leaves a single mention, because the own value is then not in use.
    EXPECT_EQ(SampleHoldVorkommen(frei, "Ergebnis (Freigabe = Aus)"), 2u);
    EXPECT_NE(frei.find("0.0 [°C]"), std::string::npos);

    funk->GetEFgA().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(SampleHoldVorkommen(funktest::Doku(*funk), "Ergebnis (Freigabe = Aus)"), 1u);
}

TEST_F(FunkSampleHoldTest, DialogOffers47QuantitiesAndTheOwnValueFollowsOne)
{
    auto* funk = funktest::ImRegler<r700FunkSampleHold>(*dlgRegler);
    funk->GetEFgA().GetWert() = 1500;
    std::unique_ptr<r700DlgSampleHold> dlg = funktest::Dlg<r700DlgSampleHold>(*funk);
    const wxPGChoices& choices = dlg->GetPropFktGr()->GetChoices();
    ASSERT_EQ(choices.GetCount(), 47u);
    EXPECT_EQ(choices.GetLabel(7), "Konzentration ppb");
    // These quantity numbers are left out of the choices, so a position in the list and a quantity
    // number need not agree.
    for (int fehlt : {32, 37, 46, 47, 48})
        EXPECT_EQ(choices.Index(r700WertFktGr::GetText(fehlt)), wxNOT_FOUND) << fehlt;
    EXPECT_TRUE(dlg->GetPropErg()->IsContentEnabled());

    r700WertFktGr solar("FktGr", 5, U8);
    // The row takes a position in the list, so quantity 5 is first converted through the mask that
    // defines the offered quantities.
    funktest::Aendere(*dlg, dlg->GetPropFktGr(), long(r700SampleHoldFktGrMaske().GetIndex(5)));
    const Wert& erg = dlg->GetPropErg()->GetEditWert();
    EXPECT_EQ(erg.GetEinheit(), r700GetFktGrEinh(solar));
    // The expected result is computed from the new range: 1500 stays if it lies within the range
    // and otherwise moves to the nearer limit.
    EXPECT_EQ(erg.GetWert(), std::clamp(1500, r700GetFktGrRange(solar).Min, r700GetFktGrRange(solar).Max));

    funk->GetEFgA().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgSampleHold> verbunden = funktest::Dlg<r700DlgSampleHold>(*funk);
    EXPECT_FALSE(verbunden->GetPropErg()->IsContentEnabled());
    EXPECT_EQ(verbunden->GetPropErg()->GetValueAsString(), "E.V.");
}

TEST_F(FunkSampleHoldTest, OkTakesTheEdgeAsOneUndoStep)
{
    auto* funk = funktest::ImRegler<r700FunkSampleHold>(*dlgRegler);
    EXPECT_TRUE(funktest::Edit<r700DlgSampleHold>(
        *funk, wxID_OK, [](r700DlgSampleHold& dlg) { funktest::Aendere(dlg, dlg.GetPropFlanke(), 2L); }));
    EXPECT_EQ(funk->GetFlank().GetWert(), 2);
    // Undo must report success, which shows that OK left a step to take back. The edge then
    // returns from 2 to the 0 of a new block.
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetFlank().GetWert(), 0);
}

} // namespace
