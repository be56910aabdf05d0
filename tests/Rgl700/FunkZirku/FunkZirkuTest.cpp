// The circulation's own rules: its record bytes, a mode the image may not
// hold, the mode's labels with and without the mask, its pins and its
// documentation by mode and sources; its pair check stands in the table of
// FunkDiffPaarTest.
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using FunkZirkuTest = funktest::BlockTest<r700FunkZirku>;

TEST_F(FunkZirkuTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkZirku> funk = Neu();
    EXPECT_EQ(funk->GetTypName(), " Zirkulation ");
    // One byte longer than the block needs: the 23 bytes from 66 end at 88, which leaves byte 89
    // to show whether the block writes past its end.
    const std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 90);
    EXPECT_EQ(rgltest::SlotBytes(record, 66, 23),
              (std::vector<uint8_t>{0x00, 0xCE, 0xFF, 0x00, 0x00, 0x14, 0x00, 0x5A, 0x00, 0x00, 0x00, 0x58,
                                    0x02, 0x00, 0x00, 0x2C, 0x01, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(rgltest::SlotBytes(record, 51, 4), (std::vector<uint8_t>{0x90, 0x01, 0x00, 0x00}));
    EXPECT_EQ(record[89], 0xA5) << "byte 89 is not the block's";
}

// A refused mode is reported and not clamped: after reading 3 the block still holds its default 0,
// not the upper limit 2.
TEST_F(FunkZirkuTest, ModeOutsideItsLabelsIsRefused)
{
    d2aSmrtPtr<r700FunkZirku> funk = Neu();
    // Written by a block with its defaults, so that byte 66, the mode, is the one thing wrong with
    // the record once it is changed.
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 89);
    record[66] = 3;
    d2aSmrtPtr<r700FunkZirku> gelesen = Neu();
    EXPECT_EQ(rgltest::SlotLies(*gelesen, record, 7),
              (std::vector<std::string>{"Adresse 0x0152: Parameter hat Wert 3, erlaubt 0 bis 2"}));
    EXPECT_EQ(gelesen->GetModus().GetWert(), 0);
    // The upper limit itself is accepted, by the same block that has just refused a 3, so a
    // refusal does not hinder a later read.
    record[66] = 2;
    EXPECT_TRUE(rgltest::SlotLies(*gelesen, record, 7).empty());
    EXPECT_EQ(gelesen->GetModus().GetWert(), 2);
}

TEST_F(FunkZirkuTest, ModeLabelsFollowTheMask)
{
    // Starts at the last of the three modes, so GetText has to return the third label and not the
    // first.
    r700WertZirkuModus modus("Modus", 2, U8);
    EXPECT_EQ(pelkotest::Utf8(modus.GetTexte()), (std::vector<std::string>{"Zeit", "Puls", "Zeit/Puls"}));
    EXPECT_EQ(modus.GetText(), "Zeit/Puls");
    EXPECT_EQ(modus.GetAnz(), 3);
    // The mask narrows both the label list and the count, here from three to one.
    modus.SetMask(r700ZirkuModusNurZeit());
    EXPECT_EQ(pelkotest::Utf8(modus.GetTexte()), (std::vector<std::string>{"Zeit"}));
    EXPECT_EQ(modus.GetAnz(), 1);
    // A copy keeps the mask; the block's mode starts without one.
    d2aSmrtPtr<r700FunkZirku> funk = Neu();
    // Size 0 means no restriction: the unmasked mode above offers its three labels.
    EXPECT_EQ(funk->GetModus().GetMask().GetSize(), 0);
    funk->GetModus().SetMask(r700ZirkuModusNurZeit());
    // The mask is set on the original before cloning, so the size of 1 found in the clone can only
    // come from the copy.
    d2aSmrtPtr<r700FunkZirku> klon(static_cast<r700FunkZirku*>(funk->Clone(clone_deep)));
    EXPECT_EQ(klon->GetModus().GetMask().GetSize(), 1);
}

TEST_F(FunkZirkuTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkZirku> funk = Neu();
    const funktest::Pin ein[] = {{"Fg", "Freigabe Funktion", true},  {"RL", "Rücklauftemp.", true},
                                 {"WWT", "Warmwassertemp.", true},   {"StatZb", "Status Zeitbed.", true},
                                 {"Soll", "Solltemp. Zirku.", true}, {"SpT", "Speichertemp.", true}};
    const funktest::Pin aus[] = {
        {"RLSoll", "Eff. RL Solltemp.", true},  {"Stat", "Status Zirkulation", true},
        {"Laufzz", "Restlaufzeit", false},      {"Pausenzz", "Pausenzeitz.", false},
        {"SpgrSpMin", "Speicher > Min", false}, {"ZrlklEff", "T.RL < Eff.Soll", false}};
    funktest::ErwartePins(*funk, ein, aus);
    // Compares the formatted texts of the default run time and of a value built here with 90,
    // which spares the test from spelling out the number and unit format.
    EXPECT_EQ(funk->GetLauf().GetTextZahlEh(), Wert("x", 90, Einheit(4), {0, 1859}, U32).GetTextZahlEh());
}

TEST_F(FunkZirkuTest, DocumentationByModeAndSources)
{
    d2aSmrtPtr<r700FunkZirku> funk = Neu();
    // Renders the block afresh on each call, so later changes of mode and sources show up, while
    // the strings already taken stay as they were.
    const auto doku = [&funk] { return pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); }); };
    const std::string zeit = doku();
    EXPECT_NE(zeit.find("Betriebsart"), std::string::npos);
    EXPECT_NE(zeit.find("T.Zirku. Soll"), std::string::npos);
    EXPECT_NE(rgltest::DokuKopf(zeit, "Zirkulation Rücklauf"), std::string::npos);
    // Without a pulse mode and without a store temperature source, neither of these two headings
    // may appear.
    EXPECT_EQ(rgltest::DokuKopf(zeit, "Pulsbetrieb"), std::string::npos);
    EXPECT_EQ(rgltest::DokuKopf(zeit, "Vermischungsschutz"), std::string::npos);
    EXPECT_EQ(zeit.find("Restlaufzeit"), std::string::npos);

    // Covers both modes that use pulses. The loop leaves the mode at 2, so the text taken after it
    // is still that of a pulse mode.
    for (int32_t modus : {1, 2}) {
        funk->GetModus() = modus;
        const std::string puls = doku();
        EXPECT_NE(puls.find(r700WertZirkuModus::GetText(modus).utf8_string()), std::string::npos);
        // A missing heading gives npos, the largest value, and fails the comparison; the check
        // thus covers the heading's presence as well as its place before the row.
        EXPECT_LT(rgltest::DokuKopf(puls, "Pulsbetrieb"), puls.find("Pausenzeit"));
    }
    // The two sources work in opposite directions: one for the store temperature adds the mixing
    // protection's section, one for the setpoint removes the fixed setpoint's row, which the first
    // text still had.
    funk->GetSpT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetSoll().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    const std::string gespeist = doku();
    EXPECT_LT(rgltest::DokuKopf(gespeist, "Vermischungsschutz"), gespeist.find("Diff. Vermischung"));
    EXPECT_EQ(gespeist.find("T.Zirku. Soll"), std::string::npos);
}

} // namespace
