// The RGL500's block base and function list: the type tables, the
// designation code of a definition, participating functions, the list's ids
// and numbers, the two image passes, pasting and rearranging, and the block
// drawn into a buffer.
#include "../model/ElementPinsSupport.h"
#include "../model/SelectionFlagsSupport.h"
#include "R500TestBlocks.h"
#include "R500TestSupport.h"
#include "Rgl500/FunkSync.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <set>

using pelkotest::ExpectAsserts;

namespace
{

// Each test gets a fresh controller, but the table of block classes is shared by the whole
// program. SetUp therefore registers the test classes again before every test, whatever an earlier
// one left there.
struct R500Funk : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);

    void SetUp() override { r500RegistriereTestFunks(); }

    // Creates a block of the given type and puts it into the controller, where it gets the next
    // number and a free id. Tests that need other ids set them afterwards.
    template <class T = r500TestFunk> T* Neu(uint8_t typ = 1) { return r500test::Platziere<T>(*rgl, typ); }

    // A full image of the controller, every byte 0xFF.
    static std::vector<uint8_t> LeeresImage() { return std::vector<uint8_t>(0x8400, 0xFF); }

    // Definition slot i at 0x1D00 with type, code, factory flag and id.
    static void Def(std::vector<uint8_t>& bytes, int i, uint8_t typ, uint8_t code, uint8_t id)
    {
        // Eight bytes per slot, so slot 5 starts at 0x1D28. The last four bytes of a slot keep
        // their 0xFF, and reading has to cope with that.
        const size_t p = 0x1D00 + size_t(i) * 8;
        bytes[p] = typ;
        bytes[p + 1] = code;
        bytes[p + 2] = 0;
        bytes[p + 3] = id;
    }

    // Runs the definition pass over an image and returns its messages. The position must end
    // behind all 44 slots, at 0x1E60, however early the list stops, because the caller goes on
    // reading from there.
    std::vector<std::string> LiesDefs(const std::vector<uint8_t>& bytes)
    {
        pelkotest::Image image(bytes);
        const char* pos = image.Start() + 0x1D00;
        rgl->m_Funktionen.LiesEepromDefs(image.image, pos);
        EXPECT_EQ(pos, image.Start() + 0x1D00 + 44 * 8);
        return image.Errors();
    }
};

TEST_F(R500Funk, TypeTables)
{
    // Label 10 is the last one of type 23. Index 0 is valid for every type asked here and gives
    // the placeholder, so real labels count from 1.
    EXPECT_EQ(r500FunkTypen::AusVarBez(23, 10), "Stat. 3. Kessel");
    EXPECT_EQ(r500FunkTypen::AusVarBez(4, 0), "RIV500:------------");
    // Message blocks have no labels of their own, past the end of the
    // tables: label 0 is still the placeholder.
    EXPECT_EQ(r500FunkTypen::AusVarBez(r500FunkTyp::Meldung, 0), "RIV500:------------");
    EXPECT_EQ(r500FunkTypen::FMAusVarAnz(23), 10);
    // The count leaves out the dashes at index 0: with 8 designations the last one is at index 8
    // and the list holds 9 entries.
    EXPECT_EQ(r500FunkTypen::FMBezAnz(17), 8);
    EXPECT_EQ(r500FunkTypen::StdBezListe(17)[8], "BTR.H.ZIR");
    EXPECT_EQ(r500FunkTyp(12).GetText(), wxString::FromUTF8("Wärmemengenzähler"));
    EXPECT_EQ(r500FunkTypen::BezGruppen()[1], "Benutzerdef.");
    // Type 4 has one label and the message type none, so indexes 2 and 1 are each one past the
    // end. Both give an empty text, and the first is shown to raise the assert.
    ExpectAsserts asserts;
    EXPECT_EQ(r500FunkTypen::AusVarBez(4, 2), "");
    EXPECT_TRUE(asserts.Saw("ausIndex <= FMAusVarAnz[m_Typ]"));
    EXPECT_EQ(r500FunkTypen::AusVarBez(r500FunkTyp::Meldung, 1), "");
}

// The counts bound the designation codes of the image, so every type's
// label, counts and the ends of its two lists stand here as the tables
// give them.
TEST_F(R500Funk, EveryTypesLabelCountsAndListEnds)
{
    // One row per type, with the row number as the type number. The first and last entry of each
    // list are enough to show a list that is shifted or cut short, as the counts are checked
    // beside them.
    struct Typ {
        const char* label;
        int ausAnz, bezAnz;
        const char *bezErst, *bezLetzt, *ausErst, *ausLetzt;
    } typen[] = {
        {"unbenutzt", 0, 0, nullptr, nullptr, nullptr, nullptr},
        {"Heizkreisregler", 6, 2, "HEIZKR.", "FBHEIZ.", "VL.Solltemp.", "Frostschutzb."},
        {"Anf. Heizung", 2, 1, "HZ_ANF.", "HZ_ANF.", "Anford.Ein", "Anford.Aus"},
        {"Anforderung WW", 5, 1, "WW_ANF.", "WW_ANF.", "Eff.Solltemp", "Solltemp."},
        {"Ladepumpe", 1, 1, "LDPUMPE", "LDPUMPE", "Stat.Ladepumpe", "Stat.Ladepumpe"},
        {"Zirkulation", 2, 3, "ZIRKU", "WW-ZAPF.", "Status Zirku", "T.Zrl.Eff"},
        {"Solarregelung", 2, 3, "SOLAR", "SOLAR SW", "Solarkr.Ein", "Max.Begr."},
        {"Solarvorrang", 1, 1, "SOLVORR.", "SOLVORR.", "Spülvorgang", "Spülvorgang"},
        {"PID-Regelung", 1, 5, "PIDREG.", "PID SOLAR", "Stellgröße", "Stellgröße"},
        {"Vergleich", 2, 4, "VERGL.", "DIFFUNKT.", "Wa > Wb + Diff", "Wa < Wb + Diff"},
        {"Logikfunktion", 2, 4, "LOGIK", "FLIP FLOP", "Ergebnis", "Inv.Ergebnis"},
        {"Analogfunktion", 1, 6, "ANALOG", "FILTER", "Ergebnis", "Ergebnis"},
        {"Wärmemengenzähler", 3, 3, "WMZ", "WMZ HZK.", "Leistung", "Megawattstd."},
        {"Wartungsfunktion", 2, 2, "SCHORNSTF", "WARTUNG", "Brenneranf.", "Br.Leistung"},
        {"Timerfunktion", 2, 6, "TIMER", "ASTABIL", "Timerausg.", "Inv.Ausgang"},
        {"Schaltuhr", 2, 1, "ZEIT", "ZEIT", "Stat.Zeitbed.", "Sollwert"},
        {"Startfunktion", 1, 1, "SOLSTART", "SOLSTART", "Spülvorgang", "Spülvorgang"},
        {"Zähler", 1, 8, "ZAEHLER", "BTR.H.ZIR", "Zählerstand", "Zählerstand"},
        {"Kühlfunktion", 2, 1, "KUEHLFKT.", "KUEHLFKT.", "Stellgröße", "Stat.Kühlfkt."},
        {"Mischerregelung", 2, 2, "M-REG.", "RL-ANH.", "Eff.Reg.Temp", "Stat.Mischer"},
        {"Funktionskontrolle", 2, 3, "KONTR.FUN", "KONTR.HZ.", "Fehler Wert", "Fehler Diff."},
        {"Synchronisation", 3, 3, "SYNC.", "ABWESEND", "Stat.Sync.", "Reglerstart"},
        {"Profilfunktion", 3, 3, "PROFIL", "FB-Trock.", "Profil Aktiv", "Akt. Stufe"},
        {"Kesselkaskade", 10, 1, "KESSELK.", "KESSELK.", "Sollwert", "Stat. 3. Kessel"},
    };
    for (int t = 0; t < int(std::size(typen)); ++t) {
        const Typ& typ = typen[t];
        EXPECT_EQ(r500FunkTyp(uint8_t(t)).GetText().utf8_string(), typ.label) << t;
        EXPECT_EQ(r500FunkTypen::FMAusVarAnz(t), typ.ausAnz) << t;
        EXPECT_EQ(r500FunkTypen::FMBezAnz(t), typ.bezAnz) << t;
        // Type 0 has no lists, so its row holds null pointers that must not reach the comparisons
        // below.
        if (!typ.bezErst)
            continue;
        const wxArrayString& bez = r500FunkTypen::StdBezListe(t);
        // Has to stop the test on a wrong size, since the next lines index the list up to bezAnz.
        ASSERT_EQ(bez.size(), size_t(typ.bezAnz) + 1) << t;
        EXPECT_EQ(bez[0], "------------") << t;
        EXPECT_EQ(bez[1].utf8_string(), typ.bezErst) << t;
        EXPECT_EQ(bez[size_t(typ.bezAnz)].utf8_string(), typ.bezLetzt) << t;
        EXPECT_EQ(r500FunkTypen::AusVarBez(t, 1).utf8_string(), typ.ausErst) << t;
        EXPECT_EQ(r500FunkTypen::AusVarBez(t, typ.ausAnz).utf8_string(), typ.ausLetzt) << t;
    }
    // The message type follows directly after the last row of the table and has a name although it
    // has no labels.
    EXPECT_EQ(r500FunkTyp(24).GetText(), "Meldung");
}

TEST_F(R500Funk, SizeFactoryAndDisplayTexts)
{
    EXPECT_EQ(r500TestBetFunk(7).GetHeight(), 3200);
    EXPECT_EQ(r500TestBetFunk(7).GetWidth(), 4800);
    {
        // The block limits the assert capture to the two refused types, 0 and 24. An assert from
        // the valid type further down would not be swallowed by it.
        ExpectAsserts asserts;
        EXPECT_EQ(r500Funktion::ErzeugeFunktion(r500FunkTyp(0), true), nullptr);
        EXPECT_EQ(r500Funktion::ErzeugeFunktion(r500FunkTyp(24), true), nullptr);
        EXPECT_TRUE(asserts.Saw("funk"));
    }
    d2aSmrtPtr<r500Funktion> funk = r500Funktion::ErzeugeFunktion(r500FunkTyp(8), true);
    ASSERT_TRUE(funk);
    EXPECT_EQ(funk->GetFunkTyp(), 8);
    // The type name for drawing has a blank on each side; the long designation of the same block
    // has none.
    EXPECT_EQ(funk->GetTypName(), " PID-Regelung ");
    EXPECT_EQ(funk->GetZocoLongBez(), "PID-Regelung");

    r500TestFunk* block = Neu(1);
    // Group 0, number 2, index 3: the second standard designation of type 1 with a 3 appended,
    // hence "FBHEIZ.3".
    block->SetBez(0, 2, 3);
    block->SetModified();
    block->m_A.GetWert().SetWert(0);
    // The drawn texts are brought up to date here. The pin's text checked below comes from the
    // value 0 set just before.
    block->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(block->GetBez(), "FBHEIZ.3");
    // The qualified call reaches the base class and gets the text as drawn, with blanks around it.
    EXPECT_EQ(block->Zoco::GetBez(), " FBHEIZ.3 ");
    EXPECT_EQ(block->GetNumText(), "1");
    auto* pinA = wxDynamicCast(block->Find("A"), FunkInPin);
    ASSERT_TRUE(pinA);
    EXPECT_EQ(pinA->GetSourceText(), " (AUS)");
}

TEST_F(R500Funk, DesignationCodes)
{
    // A designation takes ten codes, one per index: code = 1 + (nr - 1) * 10 + idx. Number 2 with
    // index 3 gives 14, and index 9 gives 20, the last before the next group. Group 1 starts
    // behind the two standard designations of type 1, so its number 5 gives 21 + 40 = 61. No
    // designation at all is 181 for this type.
    struct Case {
        uint8_t grp, nr, idx, code;
    } faelle[] = {{0, 2, 0, 11}, {0, 2, 3, 14}, {1, 5, 0, 61}, {0, 0, 0, 181}, {1, 1, 0, 21}, {0, 2, 9, 20}};
    r500TestFunk funk(1);
    for (const Case& c : faelle) {
        funk.SetBez(c.grp, c.nr, c.idx);
        EXPECT_EQ(funk.BezCode(), c.code) << int(c.code);
        // Overwrites all three parts, so a part that SetBezCode failed to set would show as 7 and
        // not pass on the old value.
        funk.SetBez(7, 7, 7);
        funk.SetBezCode(c.code);
        EXPECT_EQ(funk.GetBezGrp(), c.grp) << int(c.code);
        EXPECT_EQ(funk.GetBezNr(), c.nr) << int(c.code);
        EXPECT_EQ(funk.GetBezIdx(), c.idx) << int(c.code);
    }
}

TEST_F(R500Funk, ParticipatingFunctions)
{
    // Ids 4 and 7 differ from the list positions 0 and 1 on purpose: participants are named by id,
    // and a lookup by position would find other blocks or none.
    Neu(6)->SetFunkId(4);
    r500TestFunk* f7 = Neu(6);
    f7->SetFunkId(7);
    f7->SetBez(0, 2, 0);
    rgl->m_Funktionen.GetFunk(0)->SetBez(0, 1, 0);
    auto* bet = Neu<r500TestBetFunk>(13);
    EXPECT_EQ(bet->GetLaenge(), 5);
    // -1 marks a free place and is shown as dashes. The list always has the full length of 5.
    bet->GetBetFunks() = {4, 7, -1, -1, -1};
    bet->SetModified();
    bet->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(bet->GetBetNamen(), (std::vector<wxString>{"SOLAR", "SOLAR SO", "- - - - - - -",
                                                         "- - - - - - -", "- - - - - - -"}));
    // The count limits which participants are named, not which are stored. With a count of 1 the
    // second name turns to dashes, while id 7 stays in the list and still counts as the highest
    // one.
    bet->GetAnzahl().SetWert(1);
    bet->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(bet->GetBetNamen()[1], "- - - - - - -");
    EXPECT_TRUE(bet->IsBetFunk(7));
    EXPECT_EQ(bet->GetMaxBetFunk(), 7);

    // Ids that map to nothing: kept with keepForeign, dropped without.
    r500TestBetFunk fremd(13);
    fremd.SetRegler(rgl.Get());
    fremd.GetBetFunks() = {4, 7, -1, -1, -1};
    // The map knows just id 0, so 4 and 7 are both foreign to it. Keeping them also fixes the
    // names shown for them.
    fremd.MapBetFunks({{0, 5}}, true, rgl.Get());
    EXPECT_EQ(fremd.GetBetFunks()[1], 7);
    EXPECT_TRUE(fremd.GetTextsFixed());
    // The same map without keepForeign: both ids become -1, and the list keeps its length.
    fremd.MapBetFunks({{0, 5}}, false, rgl.Get());
    EXPECT_EQ(fremd.GetBetFunks(), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_TRUE(rgl->m_Funktionen.IsBetFunkTypMgl(13, 4) == false);
    EXPECT_TRUE(rgl->m_Funktionen.IsBetFunkTypMgl(7, 4));
}

TEST_F(R500Funk, IdsAndNumbersOfTheList)
{
    r500TestFunk* a = Neu();
    EXPECT_EQ(a->GetFunkId(), 0);
    EXPECT_EQ(a->GetNr(), 1);
    r500TestFunk* b = Neu();
    // The third block first gets id 2 and then moves to 3. That leaves 2 free, and the next block
    // takes this lowest gap, not 4.
    Neu()->SetFunkId(3);
    r500TestFunk* d = Neu();
    EXPECT_EQ(d->GetFunkId(), 2);
    EXPECT_EQ(d->GetNr(), 4);

    // Numbers have no gaps: taking out number 2 moves the blocks behind it down by one. Ids stay
    // as they are, since sources and participants refer to them.
    rgl->m_Funktionen.FunkRemoved(b);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1)->GetNr(), 2);
    EXPECT_EQ(d->GetNr(), 3);
    // Puts b back in its old place at index 1, not at the end, and the blocks behind it move up
    // again. Undoing a deletion depends on this.
    rgl->m_Funktionen.FunkAdded(b, false);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1), b);
    EXPECT_EQ(d->GetNr(), 4);
    // Id and number agree here: the block with id 3 stands third. The lookup goes by id.
    EXPECT_EQ(rgl->m_Funktionen.GetFunkById(3)->GetNr(), 3);
    ExpectAsserts asserts;
    // An unknown id raises an assert and gives null, so callers have to know that the id exists.
    EXPECT_EQ(rgl->m_Funktionen.GetFunkById(40), nullptr);
    EXPECT_TRUE(asserts.Saw("i < anz"));
}

TEST_F(R500Funk, LoadedNumbersAndIdsAreMended)
{
    std::vector<r500Funktion*> funks;
    // FunksLoaded takes plain pointers. These smart pointers keep the blocks alive and remember
    // the order of creation for the checks below.
    std::vector<d2aSmrtPtr<r500TestFunk>> halter;
    // The blocks carry the numbers 2, 9, 2, 1 and the ids 7, 1, 7, 7, so a number is doubled, one
    // is too high, and one id occurs three times.
    for (int nr : {2, 9, 2, 1}) {
        halter.push_back(new r500TestFunk(1));
        halter.back()->SetNr(nr);
        halter.back()->SetFunkId(nr == 9 ? 1 : 7);
        funks.push_back(halter.back().Get());
    }
    pelkotest::LogCapture log;
    // Sorts by number, then renumbers without gaps. The order becomes 1, 2, 2, 9, where the second
    // 2 turns into 3 and the 9 into 4. Of the three blocks with id 7 one keeps it, and the others
    // take the free ids 0 and 2.
    rgl->m_Funktionen.FunksLoaded(funks);
    ASSERT_EQ(rgl->m_Funktionen.GetAnz(), 4);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(0), halter[3].Get());
    // Of two blocks with the same number the one given first stays in front.
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1), halter[0].Get());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rgl->m_Funktionen.GetFunk(i)->GetNr(), i + 1);
    std::set<int> ids;
    for (const auto& f : rgl->m_Funktionen.GetListe())
        ids.insert(f->GetFunkId());
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 7}));
    EXPECT_EQ(log.Entries().size(), 4u) << "two numbers and two ids";
}

TEST_F(R500Funk, DefinitionPass)
{
    std::vector<uint8_t> bytes = LeeresImage();
    for (int i = 0; i < 5; ++i)
        Def(bytes, i, 1, 11, uint8_t(i));
    // Type 0 ends the list. The valid definition in slot 6 behind it must not be read, which is
    // why five blocks are expected and no message.
    Def(bytes, 5, 0, 0, 0);
    Def(bytes, 6, 1, 11, 9);
    EXPECT_TRUE(LiesDefs(bytes).empty());
    ASSERT_EQ(rgl->m_Funktionen.GetAnz(), 5);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(4)->GetNr(), 5);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1)->GetBez(), "FBHEIZ.");

    bytes = LeeresImage();
    // Slots 1 and 3 are refused for a doubled id and for a missing class, and reading goes on
    // behind them. The type 25 in slot 5 is out of range and ends the pass: the 0xFF slots after
    // it give no further message.
    Def(bytes, 0, 1, 11, 7);
    Def(bytes, 1, 8, 11, 7);
    // Code 201 names no designation of type 9. The block is still created, just without one, and
    // no message is given.
    Def(bytes, 2, 9, 201, 2);
    Def(bytes, 3, 21, 11, 3);
    Def(bytes, 4, 1, 11, 5);
    Def(bytes, 5, 25, 11, 6);
    // Every type has its class; one taken out stands for a type this
    // program would not know.
    r500Funktion::RegistriereTyp(r500FunkSync::Typ, nullptr);
    EXPECT_EQ(LiesDefs(bytes),
              (std::vector<std::string>{"Adresse 0x1D0B: FunktionsID 7 doppelt vergeben",
                                        "Adresse 0x1D18: Funktionstyp 21 nicht verfügbar",
                                        "Adresse 0x1D28: Byte hat Wert 25, erlaubt 0 bis 23"}));
    // Put back before the next ASSERT, which could leave the test early. The table outlives the
    // test, so later ones would otherwise miss this type.
    r500Funktion::RegistriereTyp(r500FunkSync::Typ,
                                 [](bool mitPins) -> r500Funktion* { return new r500FunkSync(mitPins); });
    // Slots 0, 2 and 4 made it into the list. Their numbers run 1 to 3 without the gaps of the
    // slots.
    ASSERT_EQ(rgl->m_Funktionen.GetAnz(), 3);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1)->GetFunkTyp(), 9);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1)->GetNr(), 2);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(1)->GetBezNr(), 0) << "no designation";
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(2)->GetFunkId(), 5);

    // Each block reads the record of its own slot, also behind a refused one.
    for (int slot = 0; slot < 5; ++slot) {
        // Byte 2 of a record picks the source of input A, 0 being the block's own value, and byte
        // 3 is that value. Slot 4 alone gets a 1: the block at list index 2 came from slot 4, so
        // reading the record by list index would give 0.
        bytes[0x100 + size_t(slot) * 0x80 + 2] = 0;
        bytes[0x100 + size_t(slot) * 0x80 + 3] = slot == 4 ? 1 : 0;
    }
    pelkotest::Image image(bytes);
    const char* pos = image.Start() + 0x100;
    auto* dritter = dynamic_cast<r500TestFunk*>(rgl->m_Funktionen.GetFunk(2));
    ASSERT_TRUE(dritter);
    rgl->m_Funktionen.LiesEeprom(image.image, pos);
    // The record pass also moves on over all 44 records of 0x80 bytes, to 0x1700, however many
    // blocks there are.
    EXPECT_EQ(pos, image.Start() + 0x100 + 44 * 0x80);
    EXPECT_EQ(dritter->m_A.GetQuelleTyp(), r500QuelleTyp::Benutzer);
    EXPECT_EQ(dritter->m_A.GetWert().GetWert(), 1) << "the own value of slot 5's record";

    // From slot 41 on, 0xFF ends the list without a message.
    bytes = LeeresImage();
    for (int i = 0; i < 40; ++i)
        Def(bytes, i, 1, 11, uint8_t(i));
    EXPECT_TRUE(LiesDefs(bytes).empty());
    EXPECT_EQ(rgl->m_Funktionen.GetAnz(), 40);
}

TEST_F(R500Funk, WritingTheAreas)
{
    for (int i = 0; i < 3; ++i)
        Neu()->SetBez(0, 1, 0);
    // The 0xA5 fill tells bytes that were written, even with zero, from bytes left alone.
    std::vector<char> bytes(0x8400, char(0xA5));
    char* pos = bytes.data() + 0x1D00;
    EXPECT_TRUE(rgl->m_Funktionen.SchreibEepromDefs(pos));
    EXPECT_EQ(pos, bytes.data() + 0x1D00 + 44 * 8);
    // Slots 1 and 2 with type, code, flag and id. The first standard designation with index 0 is
    // code 1, and the last four bytes of a slot are not touched.
    const std::vector<uint8_t> def(bytes.begin() + 0x1D08, bytes.begin() + 0x1D18);
    EXPECT_EQ(def,
              (std::vector<uint8_t>{1, 1, 0, 1, 0xA5, 0xA5, 0xA5, 0xA5, 1, 1, 0, 2, 0xA5, 0xA5, 0xA5, 0xA5}));
    // Unused slots get four zero bytes. Type 0 is the end mark for reading, so old definitions
    // left there would come back as blocks.
    for (int i = 3; i < 44; ++i) {
        const size_t p = 0x1D00 + size_t(i) * 8;
        EXPECT_EQ(std::vector<char>(bytes.begin() + long(p), bytes.begin() + long(p) + 5),
                  (std::vector<char>{0, 0, 0, 0, char(0xA5)}))
            << i;
    }
    // Unlike the definitions, records are written for existing blocks only. The position still
    // runs to the end of the area.
    pos = bytes.data() + 0x100;
    rgl->m_Funktionen.SchreibEeprom(pos);
    EXPECT_EQ(pos, bytes.data() + 0x100 + 44 * 0x80);
    EXPECT_EQ(uint8_t(bytes[0x100 + 2 * 0x80]), 0x00) << "record 3";
    EXPECT_EQ(uint8_t(bytes[0x100 + 3 * 0x80]), 0xA5) << "record 4 left alone";
}

TEST_F(R500Funk, PasteGivesFreeIdsAndMapsParticipants)
{
    for (int i = 0; i < 5; ++i)
        Neu(6);
    d2aSmrtPtr<RGL500> quelle = new RGL500(0, 0, "Q", true);
    // Marks the source as a transfer controller, the kind that carries blocks to be pasted, before
    // any block is put into it.
    quelle->SetTransfer(true);
    auto* erster = new r500TestFunk(6, true);
    erster->SetNr(1);
    auto* zweiter = new r500TestBetFunk(7, true);
    zweiter->SetNr(2);
    zweiter->SetFunkId(1);
    // Names the first block by the id it has in the source, which is 0. Pasting must rewrite it
    // along with the block's own id.
    zweiter->GetBetFunks()[0] = 0;
    for (r500Funktion* f : std::initializer_list<r500Funktion*>{erster, zweiter}) {
        f->SetRegler(quelle.Get());
        quelle->GetDrawing()->GetRootObject()->Append(f);
    }
    // The target already uses ids 0 to 4 and numbers 1 to 5. The two blocks become ids 5 and 6
    // with numbers 6 and 7, and the participant 0 follows its block to 5.
    quelle->m_Funktionen.MapPasteFunks(rgl.Get(), true);
    EXPECT_EQ(erster->GetFunkId(), 5);
    EXPECT_EQ(zweiter->GetFunkId(), 6);
    EXPECT_EQ(zweiter->GetBetFunks()[0], 5);
    EXPECT_EQ(erster->GetNr(), 6);
    EXPECT_EQ(zweiter->GetNr(), 7);
}

// A block whose data assignment takes the other block's selection flags.
class r500FlagsAssignFunk : public r500TestFunk
{
public:
    using r500TestFunk::r500TestFunk;
    // Copies the flags after the data, so a command that merely calls Assign would change the
    // block's selection. The test below shows that the command puts it back.
    void Assign(const r500Funktion& src) override
    {
        r500TestFunk::Assign(src);
        selectiontest::TakeSelectionFlags(*this, src);
    }
};

TEST_F(R500Funk, CommandsSwapDataAndOrder)
{
    auto* a = Neu<r500FlagsAssignFunk>();
    Neu();
    r500TestFunk* c = Neu();
    a->SetSelectable(true);
    a->SetSelected(true);
    // The copy differs from the block in its data and in both selection flags, so each of them
    // shows separately whether it was swapped or kept.
    d2aSmrtPtr<r500TestFunk> kopie(static_cast<r500TestFunk*>(a->Clone(0)));
    kopie->SetBez(0, 2, 0);
    kopie->m_A.SetInvers(true);
    kopie->SetSelected(false);
    kopie->SetSelected2(true);
    d2aCommand_r500Funktion befehl(a, kopie.Get());
    // The data come from the copy, while the selection stays the block's own: selected, not in the
    // second way.
    ASSERT_TRUE(befehl.Do());
    EXPECT_EQ(a->GetBez(), "FBHEIZ.");
    EXPECT_TRUE(a->m_A.IsInvers());
    EXPECT_TRUE(a->GetSelected());
    EXPECT_FALSE(a->GetSelected2());
    // Undo keeps the selection the block has by then, not the one it had
    // before the change.
    a->SetSelected2(true);
    ASSERT_TRUE(befehl.Undo());
    EXPECT_FALSE(a->m_A.IsInvers());
    EXPECT_TRUE(a->GetSelected());
    EXPECT_TRUE(a->GetSelected2());
    // A block that cannot be selected keeps what the data brought along.
    a->SetSelectable(false);
    a->SetSelected2(false);
    ASSERT_TRUE(befehl.Do());
    EXPECT_TRUE(a->GetSelected2());
    a->SetSelected2(false);

    // The list gives the old index for each new place: {2, 0, 1} puts the third block first and
    // the former first one second. Undo applies the reverse order.
    d2aCommand_r500RearrangeFunks ordnen(rgl.Get(), {2, 0, 1});
    ASSERT_TRUE(ordnen.Do());
    EXPECT_EQ(c->GetNr(), 1);
    EXPECT_EQ(rgl->m_Funktionen.GetFunk(0), c);
    ASSERT_TRUE(ordnen.Undo());
    EXPECT_EQ(c->GetNr(), 3);
    EXPECT_EQ(a->GetNr(), 1);
    ExpectAsserts asserts;
    // Index 0 twice and index 2 missing is no valid order, so Do refuses it with an assert and
    // returns false.
    EXPECT_FALSE(d2aCommand_r500RearrangeFunks(rgl.Get(), {0, 0, 1}).Do());
    EXPECT_TRUE(asserts.Saw("idx < m_size"));
}

TEST_F(R500Funk, SourceChoiceListsTheBlocks)
{
    Neu()->SetBez(0, 1, 2);
    wxArrayString texte;
    std::vector<int> codes;
    // Seven fixed choices come first, then one entry per block output. The single block adds the
    // eighth, named by its designation and index.
    EXPECT_EQ(rgl->GetQuellenAuswahl(texte, codes, true), 8);
    EXPECT_EQ(texte[2], "Pflicht!");
    EXPECT_EQ(texte[7], "HEIZKR.2");
    EXPECT_EQ(codes, (std::vector<int>{2, 1, 0, 7, 6, 5, 4, 10}));
}

TEST_F(R500Funk, DrawnIntoABuffer)
{
    using elementtest::HasColour;
    elementtest::UseConnectionRules();
    r500TestFunk* funk = Neu();
    // At a scale of 0.1 ten drawing units make one pixel, so the areas below are in pixels. Each
    // is a few pixels wide to allow for rounding and smoothing of the lines.
    const wxImage bild = elementtest::DrawOnWhite(funk, 500, 0.1);
    const wxColour black(0, 0, 0);
    EXPECT_TRUE(HasColour(bild, 18, 0, 23, 100, black)) << "the body's left edge";
    EXPECT_TRUE(HasColour(bild, 30, 10, 200, 20, black)) << "the type name";
    EXPECT_TRUE(HasColour(bild, 0, 118, 20, 122, black)) << "the line of pin A";
    // A white point outside the body shows that the black found above belongs to the block and not
    // to a filled picture.
    EXPECT_TRUE(elementtest::Like(elementtest::At(bild, 300, 130), wxColour(255, 255, 255)))
        << "below the block";
}

} // namespace
