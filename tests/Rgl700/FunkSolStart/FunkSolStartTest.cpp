// The solar start's own rules: its record with the twelve participants and
// the times of the mode in force, participants that are no solar control
// refused, its mode's labels, its documentation by mode and sources, and
// the participants following a deleted solar control block.
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

#include <regex>

namespace
{

using rgltest::SlotBytes;

struct FunkSolStartTest : funktest::PlatzTest {
    // Makes a block to read a record into. It is not placed in the drawing, so it is given the
    // controller by hand, and values the record does not set stay as the constructor left them.
    d2aSmrtPtr<r700FunkSolStart> ZumLesen()
    {
        d2aSmrtPtr<r700FunkSolStart> funk(new r700FunkSolStart(true));
        funk->SetRegler(regler.Get());
        return funk;
    }
};

TEST_F(FunkSolStartTest, NewBlockWritesItsDefaults)
{
    r700FunkSolStart* funk = Platziere<r700FunkSolStart>();
    EXPECT_EQ(funk->GetTypName(), " Solarstart / Drainback ");
    // The record is asked for with 100 bytes although the block owns 99. The extra byte must keep
    // its filler, which shows that the block writes nothing past its end.
    const std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 100);
    EXPECT_EQ(record[33], 0x01);
    // Twelve ids of four bytes each fill bytes 34 to 81, whatever the count in byte 33. An empty
    // slot's id is -1, which has all bits set.
    EXPECT_EQ(SlotBytes(record, 34, 48), std::vector<uint8_t>(48, 0xFF));
    EXPECT_EQ(record[82], 0x00);
    EXPECT_EQ(SlotBytes(record, 83, 16),
              (std::vector<uint8_t>{0xE0, 0x01, 0xC0, 0x03, 0x0F, 0x00, 0xB0, 0x04, 0x14, 0x00, 0xC8, 0x00,
                                    0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(record[99], 0xA5) << "byte 99 is not the block's";
    funk->GetBetF() = 3;
    // The second figure is 14 plus the count, here 14 + 3 = 17. The project file test checks the
    // same rule for other counts.
    funktest::ErwarteRam(*funk, 11, 17);
}

TEST_F(FunkSolStartTest, DrainbackStoresItsOwnTimes)
{
    r700FunkSolStart* funk = Platziere<r700FunkSolStart>();
    funk->GetModus() = 1;
    // These two times belong to the other mode. They are moved off their initial values to show
    // that a record in mode 1 does not carry them.
    funk->GetSpuel() = 20;
    funk->GetInt() = 900;
    const std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 99);
    EXPECT_EQ(SlotBytes(record, 82, 9),
              (std::vector<uint8_t>{0x01, 0xE0, 0x01, 0xC0, 0x03, 0x78, 0x00, 0xB0, 0x04}));
    d2aSmrtPtr<r700FunkSolStart> gelesen = ZumLesen();
    // The 7 is there to be overwritten: finding 1200 afterwards proves that the value came from
    // the record.
    gelesen->GetBlock() = 7;
    EXPECT_TRUE(rgltest::SlotLies(*gelesen, record, 21).empty());
    EXPECT_EQ(gelesen->GetModus().GetWert(), 1);
    EXPECT_EQ(gelesen->GetFuell().GetWert(), 120);
    EXPECT_EQ(gelesen->GetBlock().GetWert(), 1200);
    // 15 and 1200 are the values of a freshly made block, not the 20 and 900 set on the written
    // one, because a mode 1 record holds only the times of its own mode.
    EXPECT_EQ(gelesen->GetSpuel().GetWert(), 15);
    EXPECT_EQ(gelesen->GetInt().GetWert(), 1200);

    // A mode the labels do not know keeps "Solarstart", whose times are read.
    std::vector<uint8_t> falsch = record;
    // Both modes keep their times in the same bytes. With the mode refused, the 120 written as
    // WFuell's value is read into Spuel instead, while Fuell still shows 120 because that is its
    // initial value.
    falsch[82] = 2;
    d2aSmrtPtr<r700FunkSolStart> zwei = ZumLesen();
    EXPECT_EQ(rgltest::SlotLies(*zwei, falsch, 21).size(), 1u);
    EXPECT_EQ(zwei->GetModus().GetWert(), 0);
    EXPECT_EQ(zwei->GetSpuel().GetWert(), 120);
    EXPECT_EQ(zwei->GetFuell().GetWert(), 120);
}

// Bad ids and a bad count are reported one by one, and each leaves its own field at the initial
// value. The rest of the record is still taken over.
TEST_F(FunkSolStartTest, ReadRefusesParticipantsAndCountsThatDoNotFit)
{
    r700FunkSolReg* solar = Platziere<r700FunkSolReg>();
    r700FunkSolVor* vorrang = Platziere<r700FunkSolVor>();
    r700FunkSolStart* funk = Platziere<r700FunkSolStart>();
    funk->GetBetF() = 2;
    funk->GetBetFunks().SetId(0, solar->GetId());
    // Two kinds of id must be refused: this one names an existing block of the wrong type, and 99
    // below names no block of the expected type either.
    funk->GetBetFunks().SetId(1, vorrang->GetId());
    funk->GetBetFunks().SetId(3, 99);
    // Slot 5 lies behind the count of 2 and holds a valid id, which the read must keep.
    funk->GetBetFunks().SetId(5, solar->GetId());
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 99);
    // 2 is within the range, while 0 and 13 lie just outside either end of it. Only the count byte
    // differs between the cases.
    const struct {
        uint8_t anz;
        std::vector<std::string> bereich;
    } faelle[] = {{2, {}},
                  {0, {"Adresse 0x0131: Parameter hat Wert 0, erlaubt 1 bis 12"}},
                  {13, {"Adresse 0x0131: Parameter hat Wert 13, erlaubt 1 bis 12"}}};
    for (const auto& fall : faelle) {
        record[33] = fall.anz;
        d2aSmrtPtr<r700FunkSolStart> gelesen = ZumLesen();
        // The vectors are compared as a whole, so the order counts too: first the count, then the
        // ids by slot. Messages number the slots from 1. The count in byte 33 is reported as
        // 0x0131, so slot 1, at byte 34 + 4 * 1 = 38, is 0x0136.
        std::vector<std::string> erwartet = fall.bereich;
        erwartet.push_back(wxString::Format("Adresse 0x0136: %s, Beteiligte Funktion Nr. 2, ungültige ID %d",
                                            gelesen->GetBez(), vorrang->GetId())
                               .utf8_string());
        erwartet.push_back(wxString::Format("Adresse 0x013E: %s, Beteiligte Funktion Nr. 4, ungültige ID 99",
                                            gelesen->GetBez())
                               .utf8_string());
        EXPECT_EQ(rgltest::SlotLies(*gelesen, record, 21), erwartet) << int(fall.anz);
        // A refused count is not pulled to the nearest limit: 13 leaves the initial 1, not 12.
        // Project files are treated differently, as the next test shows.
        EXPECT_EQ(gelesen->GetBetF().GetWert(), fall.anz == 2 ? 2 : 1);
        EXPECT_EQ(gelesen->GetBetFunks().GetId(0), solar->GetId());
        EXPECT_EQ(gelesen->GetBetFunks().GetId(1), -1);
        EXPECT_EQ(gelesen->GetBetFunks().GetId(3), -1);
        EXPECT_EQ(gelesen->GetBetFunks().GetId(5), solar->GetId()) << "entries behind the count are read too";
    }
}

TEST_F(FunkSolStartTest, ProjectFileCountsAreHeldToTheirRange)
{
    r700FunkSolStart* funk = Platziere<r700FunkSolStart>();
    const std::string text = funktest::Gespeichert(*funk);
    // Here 13 is lowered to 12 and 0 raised to 1. The expected rows are half the count, rounded
    // up, plus one: 12 gives 7, 3 gives 3 and 1 gives 2.
    const struct {
        const char* wert;
        int32_t anz, zeilen;
    } faelle[] = {{"13", 12, 7}, {"0", 1, 2}, {"3", 3, 3}};
    for (const auto& fall : faelle) {
        // regex_replace returns the text unchanged if nothing matches. Should the element ever be
        // saved in another form, the cases 13 and 3 would load a count of 1 and fail.
        const std::string geaendert =
            std::regex_replace(text, std::regex("<wert name=\"BetF\" val=\"1\"/>"),
                               std::string("<wert name=\"BetF\" val=\"") + fall.wert + "\"/>");
        d2aSmrtPtr<r700FunkSolStart> gelesen = funktest::Geladen<r700FunkSolStart>(geaendert);
        ASSERT_TRUE(gelesen) << fall.wert;
        EXPECT_EQ(gelesen->GetBetF().GetWert(), fall.anz) << fall.wert;
        EXPECT_EQ(gelesen->GetBetFunks().GetRows(), fall.zeilen) << fall.wert;
        int a = 0, b = 0;
        EXPECT_TRUE(gelesen->GetRam(a, b));
        // The second figure follows the count after it was held to the range, so the file's 13
        // gives 14 + 12 = 26.
        EXPECT_EQ(b, 14 + fall.anz);
    }
}

TEST_F(FunkSolStartTest, ModeLabelsAndPins)
{
    r700StartModus modus("Modus", 1, U8);
    EXPECT_EQ(pelkotest::Utf8(modus.GetTexte()), (std::vector<std::string>{"Solarstart", "Drainback"}));
    EXPECT_EQ(modus.GetText(), "Drainback");
    r700FunkSolStart* funk = Platziere<r700FunkSolStart>();
    // The pairs are the pin's internal name and its visible label, listed by output rank.
    const char* const aus[][2] = {{"Spuel", "Spülvorgang"},   {"Fenster", "Zeitfenster"},
                                  {"Lfzz", "Spülzeitz."},     {"Warte", "Intervallzeitz."},
                                  {"Tages", "Startv. heute"}, {"Fehl", "Startv. erfolglos"},
                                  {"Anz", "Startversuche"}};
    // Pins, label data and output variables are all indexed by the same rank, so a change of order
    // in just one of them fails here. Only the first output shows its pin on a new block.
    for (size_t i = 0; i < std::size(aus); ++i) {
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i][0]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label.utf8_string(), aus[i][1]);
        EXPECT_EQ(funk->GetAV(int32_t(i))->IsShowPin(), i == 0) << i;
    }
    EXPECT_EQ(funk->GetFipPinByRank(2)->GetName(), "Temp");
    EXPECT_EQ(funk->GetFipDatas()[2].m_Label, "Bezugstemperatur");
    EXPECT_EQ(funk->GetBetFunks().GetRows(), 2);
}

TEST_F(FunkSolStartTest, DocumentationByModeAndSources)
{
    r700FunkSolReg* solar = Platziere<r700FunkSolReg>();
    r700FunkSolStart* funk = Platziere<r700FunkSolStart>();
    funk->GetBetF() = 3;
    funk->GetBetFunks().SetId(0, solar->GetId());
    // The text is produced anew on each call from the block's current state, so every change below
    // shows in the next call.
    const auto doku = [&funk] { return pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); }); };
    const std::string frei = doku();
    const size_t kopf = rgltest::DokuKopf(frei, "Beteiligte Funktionen");
    const size_t name = frei.find(solar->GetBez().utf8_string(), kopf);
    // A count of 3 with one slot filled must give two placeholder entries after the participant's
    // name; the second search starts just behind the first hit.
    const size_t leer1 = frei.find("- - - - - - -", name);
    EXPECT_NE(frei.find("- - - - - - -", leer1 + 1), std::string::npos) << frei;
    EXPECT_LT(kopf, name);
    EXPECT_LT(frei.find("Modus"), rgltest::DokuKopf(frei, "Aktivierungszeit"));
    EXPECT_NE(frei.find("08:00"), std::string::npos);
    EXPECT_NE(frei.find("Spülzeit"), std::string::npos);
    EXPECT_EQ(frei.find("Füllzeit"), std::string::npos);
    EXPECT_EQ(frei.find("Aktivierungsgradient"), std::string::npos);
    EXPECT_EQ(frei.find("Strahlungsschwelle"), std::string::npos);

    // Feeding the temperature brings in the gradient. Switching the mode removes it again although
    // the source stays set.
    funk->GetTemp().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_NE(doku().find("Aktivierungsgradient"), std::string::npos);
    funk->GetModus() = 1;
    const std::string drainback = doku();
    EXPECT_EQ(drainback.find("Aktivierungsgradient"), std::string::npos);
    EXPECT_LT(drainback.find("Füllzeit"), drainback.find("Blockierzeit"));
    EXPECT_EQ(drainback.find("Spülzeit"), std::string::npos);
    funk->GetModus() = 0;
    // The temperature is still fed at this point, so this also shows that the radiation input
    // takes precedence: the threshold is documented and the gradient is not.
    funk->GetStr().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    const std::string strahlung = doku();
    EXPECT_NE(strahlung.find("Strahlungsschwelle"), std::string::npos);
    EXPECT_EQ(strahlung.find("Aktivierungsgradient"), std::string::npos);
}

TEST_F(FunkSolStartTest, DeletingASolarControlClearsItFromEveryParticipantList)
{
    Platziere<r700FunkSolReg>();
    r700FunkSolReg* solar = Platziere<r700FunkSolReg>();
    r700FunkSolVor* vorrang = Platziere<r700FunkSolVor>();
    r700FunkSolStart* start = Platziere<r700FunkSolStart>();
    // The id is taken before the deletion because the checks afterwards need it when the block has
    // left the drawing.
    const int id = solar->GetId();
    vorrang->GetBetFunks().SetId(1, id);
    start->GetBetFunks().SetId(0, id);
    // Slot 9 is far behind the new block's count of 1. It must be cleared too, or the id of a
    // deleted block would remain in the record, which holds all twelve slots.
    start->GetBetFunks().SetId(9, id);

    d2aCanvasCommandProcessor* processor = regler->Processor();
    ASSERT_TRUE(
        processor->Submit(new d2aCommand_ReleaseObject(regler->GetDrawing()->GetRootObject(), solar), true));
    EXPECT_FALSE(vorrang->HatBetFunk(id));
    EXPECT_FALSE(start->HatBetFunk(id));
    EXPECT_EQ(start->GetBetFunks().GetId(9), -1);
    // The one undo must bring back the block's id in both lists, including the slot behind the
    // count.
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(vorrang->GetBetFunks().GetId(1), id);
    EXPECT_EQ(start->GetBetFunks().GetId(0), id);
    EXPECT_EQ(start->GetBetFunks().GetId(9), id);
    EXPECT_FALSE(processor->CanUndo()) << "one step with the deletion";
}

} // namespace
