// The solar priority's own rules: its record with every participant's id
// and priority, ids of blocks that are no solar control refused, a priority
// above the count read with it refused, its memory by the count, its pins
// and its documentation with the participants' names padded alike.
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::SlotBytes;

using FunkSolVorTest = funktest::PlatzTest;

// All twelve participants go into the record even though a new block counts only two. One byte
// more than the block's 99 is requested, to show that the filler behind it stays.
TEST_F(FunkSolVorTest, NewBlockWritesAllTwelveParticipants)
{
    r700FunkSolVor* funk = Platziere<r700FunkSolVor>();
    EXPECT_EQ(funk->GetTypName(), " Solarvorrang ");
    EXPECT_EQ(funk->GetBetF().GetWert(), 2);
    EXPECT_EQ(funk->GetVorr().GetWert(), 1);
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 100);
    EXPECT_EQ(record[22], 2);
    // Each participant takes five bytes, a four-byte id and a one-byte priority. Slot i starts at
    // 23 + 5 * i, so the twelve slots fill bytes 23 to 82.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(SlotBytes(record, 23 + 5 * i, 5), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x00}))
            << i;
    EXPECT_EQ(SlotBytes(record, 83, 16),
              (std::vector<uint8_t>{0x01, 0x00, 0xC8, 0x00, 0x00, 0x00, 0xB0, 0x04, 0x2C, 0x01, 0x0F, 0x00,
                                    0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(record[99], 0xA5) << "byte 99 is not the block's";

    // A slot behind the count keeps its id and priority in the record.
    funk->GetBetFunks().SetId(10, 0x0405);
    funk->GetPrio(10) = 7;
    record = rgltest::SlotRecord(*funk, 100);
    // Slot 10 starts at 23 + 5 * 10 = 73, and its id is stored with the low byte first.
    EXPECT_EQ(SlotBytes(record, 73, 5), (std::vector<uint8_t>{0x05, 0x04, 0x00, 0x00, 0x07}));

    funk->GetBetF() = 5;
    funktest::ErwarteRam(*funk, 9, 21);
}

TEST_F(FunkSolVorTest, ReadRefusesParticipantsAndPrioritiesThatDoNotFit)
{
    r700FunkSolReg* solar = Platziere<r700FunkSolReg>();
    rgltest::TestFunk* heizkreis = regler->Neu(1);
    r700FunkSolVor* funk = Platziere<r700FunkSolVor>();
    // With a count of 3, the priority 5 set below is too high and 3 is just allowed. Slots 3 and 7
    // lie behind the count, one with a block of the wrong kind and one with a valid participant.
    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(0, solar->GetId());
    funk->GetBetFunks().SetId(3, heizkreis->GetId());
    funk->GetBetFunks().SetId(7, solar->GetId());
    funk->GetPrio(0) = 5;
    funk->GetPrio(1) = 3;
    const std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 99);

    // The reading block is not placed in the drawing and therefore gets the controller by hand.
    d2aSmrtPtr<r700FunkSolVor> gelesen(new r700FunkSolVor(true));
    gelesen->SetRegler(regler.Get());
    const std::vector<std::string> fehler = rgltest::SlotLies(*gelesen, record, 21);
    ASSERT_EQ(fehler.size(), 2u);
    // The limit in the message is the count read from the same record, not the general maximum of
    // 12, so the count has to be read before the priorities. Errors come in record order: the
    // priority of slot 0 at byte 27 precedes the id of slot 3 at byte 38.
    EXPECT_EQ(fehler[0], "Adresse 0x012B: Parameter hat Wert 5, erlaubt 0 bis 3");
    EXPECT_EQ(fehler[1], wxString::Format("Adresse 0x0136: %s, Beteiligte Funktion Nr. 4, ungültige ID %d",
                                          gelesen->GetBez(), heizkreis->GetId())
                             .utf8_string());
    EXPECT_EQ(gelesen->GetBetF().GetWert(), 3);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(0), solar->GetId());
    EXPECT_EQ(gelesen->GetBetFunks().GetId(3), -1);
    EXPECT_EQ(gelesen->GetBetFunks().GetId(7), solar->GetId()) << "slots behind the count are read too";
    // A refused priority keeps the initial 0; it is not lowered to the count.
    EXPECT_EQ(gelesen->GetPrio(0).GetWert(), 0);
    EXPECT_EQ(gelesen->GetPrio(1).GetWert(), 3);
    // The limit by the count applies only during the read. Afterwards both values allow up to 12
    // again, so a later, higher count is not blocked by it.
    EXPECT_EQ(gelesen->GetPrio(0).GetMax(), 12);
    EXPECT_EQ(gelesen->GetPrio(1).GetMax(), 12);
}

TEST_F(FunkSolVorTest, PinsAndVariables)
{
    r700FunkSolVor* funk = Platziere<r700FunkSolVor>();
    const char* const aus[][2] = {
        {"Spuel", "Spülvorgang"}, {"Lfzz", "Laufzeitz."}, {"Wzz", "Wartezeitz."}, {"AVrr", "Abs. Vorrang"}};
    EXPECT_EQ(funk->GetFipPinByRank(1)->GetName(), "Str");
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label, "Solarstrahlung");
    EXPECT_FALSE(funk->GetStr().IsPflicht());
    // One index serves pins, labels and variables alike, so their orders must agree. Only the
    // first output shows its pin.
    for (size_t i = 0; i < std::size(aus); ++i) {
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i][0]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label.utf8_string(), aus[i][1]);
        EXPECT_EQ(funk->GetAV(int32_t(i))->IsShowPin(), i == 0) << i;
    }
    EXPECT_EQ(funk->GetBetFunks().GetRows(), 2);
    funk->GetBetF() = 12;
    // The rows are checked after a new layout: 12 participants need 7 rows where 2 needed 2.
    funk->Relayout();
    EXPECT_EQ(funk->GetBetFunks().GetRows(), 7);
}

TEST_F(FunkSolVorTest, DocumentationPadsTheParticipants)
{
    r700FunkSolReg* solar = Platziere<r700FunkSolReg>();
    r700FunkSolVor* funk = Platziere<r700FunkSolVor>();
    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(0, solar->GetId());
    funk->GetBetFunks().SetId(1, 77); // names no block
    // The slots cover three cases: a block with a priority, an id without a block and no priority,
    // and an empty slot that still has priority 3.
    funk->GetPrio(0) = 2;
    funk->GetPrio(2) = 3;
    const std::string doku = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    const std::string keiner = "- - - - - - -";
    const std::string name = solar->GetBez().utf8_string();
    // The column is as wide as its longest entry, be it the block's name or the placeholder.
    const size_t breite = std::max(name.size(), keiner.size());
    // Builds the expected line by padding the text up to the column width. The text must not be
    // longer than that width, since the subtraction is unsigned; the name and the placeholder both
    // meet this.
    const auto zeile = [breite](std::string text, const char* prio) {
        return text.append(breite - text.size(), ' ') + " : " + prio;
    };
    const size_t kopf = rgltest::DokuKopf(doku, "Beteiligte Funktionen / Vorrangzuordnung");
    ASSERT_NE(kopf, std::string::npos);
    const size_t erste = doku.find(zeile(name, "2"), kopf);
    EXPECT_NE(erste, std::string::npos) << doku;
    // An id that names no block is printed with the same placeholder as an empty slot.
    EXPECT_LT(erste, doku.find(zeile(keiner, "Aus"), erste));
    EXPECT_LT(doku.find(zeile(keiner, "Aus")), doku.find(zeile(keiner, "3")));
    EXPECT_LT(doku.find(zeile(keiner, "3")), rgltest::DokuKopf(doku, "Nachrangzeitglied"));
    EXPECT_NE(doku.find("Ab Vorrangstufe"), std::string::npos);
    EXPECT_EQ(doku.find("Schwellwert"), std::string::npos);
    // The threshold is documented only once the radiation input has a source, and then ahead of
    // the running time.
    funk->GetStr().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    const std::string gespeist = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    EXPECT_LT(gespeist.find("Schwellwert"), gespeist.find("Laufzeit"));
}

} // namespace
