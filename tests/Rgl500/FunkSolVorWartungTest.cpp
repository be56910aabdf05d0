// The blocks that name blocks of their controller: solar priority (its
// solar-control blocks with their priorities), maintenance (its heating
// circuits), the start function (its solar-control blocks) and the boiler
// cascade (its heat and hot-water requests). Their records and project elements, the checks
// on reading, the entry texts in drawing and documentation, and their dialogs.
#include "../model/ElementPinsSupport.h"
#include "ModalDrive.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkAnfHeiz.h"
#include "Rgl500/FunkAnfWW.h"
#include "Rgl500/FunkHeizkreis.h"
#include "Rgl500/FunkKesKas.h"
#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkSolVor.h"
#include "Rgl500/FunkStart.h"
#include "Rgl500/FunkWartung.h"
#include "TestSupport.h"
#include "common/ZOComboBox.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

#include <functional>
#include <regex>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// Gives the tests two round trips: Satz and LiesSatz go through the 128-byte record, Geladen
// through the project text. Each reads into a block other than the one written, so a value that is
// not carried over shows up as a default.
struct R500FunkBet : r500test::FunkFixture {
    // The 128 bytes a block writes into a slot of 0xA5.
    static std::vector<uint8_t> Satz(const r500Funktion& funk)
    {
        std::vector<uint8_t> slot(r500Funktion::RecordGroesse, 0xA5);
        char* pos = reinterpret_cast<char*>(slot.data());
        funk.SchreibEeprom(pos);
        return slot;
    }
    static std::vector<std::string> LiesSatz(r500Funktion& funk, const std::vector<uint8_t>& satz)
    {
        // The record is laid at its slot inside a larger image, so the addresses in messages count
        // from the image's start: byte 64 of a record is reported as 0x0140.
        std::vector<uint8_t> bytes(r500test::SlotStart + satz.size(), 0xFF);
        std::copy(satz.begin(), satz.end(), bytes.begin() + r500test::SlotStart);
        pelkotest::Image image(bytes);
        const char* pos = image.Start() + r500test::SlotStart;
        funk.LiesEeprom(image.image, pos);
        // Reading has to advance by the whole record, however few bytes the block uses, or the
        // next slot would be read from the wrong place.
        EXPECT_EQ(pos - image.Start(), ptrdiff_t(r500test::SlotStart + r500Funktion::RecordGroesse));
        return image.Errors();
    }
    // Saves a copy of the block and loads it again. Null comes back if the loaded object has
    // another class, so callers assert on the result before using it.
    template <class T> T* Geladen(T& funk)
    {
        d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
        // The sheet gets a clone, so the block under test is not put under a second parent.
        d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(funk.Clone(0)));
        sheet->Append(kopie.Get());
        m_Text = r500test::SaveText(*sheet);
        EXPECT_TRUE(r500test::LoadText(m_Text, m_Gelesen));
        // The pointer is only borrowed from the tree in m_Gelesen. Another call, or a LoadText
        // into m_Gelesen, replaces that tree, so finish with one result before loading the next.
        return wxDynamicCast(m_Gelesen->GetChildObjectList()->front().Get(), T);
    }
    // Kept after Geladen so that a test can look into the saved text, or damage it and load it
    // again.
    std::string m_Text;
    // Holds the loaded tree, and with it the block that Geladen returned.
    d2aSmrtPtr<d2aCanvasObject> m_Gelesen;
};

TEST_F(R500FunkBet, SolarPriorityRecordAndReading)
{
    Platziere<r500FunkSolReg>();
    auto* sol = Platziere<r500FunkSolReg>();
    auto* hk = Platziere<r500FunkHeizkreis>();
    auto* vor = Platziere<r500FunkSolVor>();
    std::vector<uint8_t> satz = Satz(*vor);
    EXPECT_EQ(std::vector<uint8_t>(satz.begin(), satz.begin() + 11),
              (std::vector<uint8_t>{0x02, 0x14, 0x14, 0x05, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}));
    // Ten pairs of entry and priority start at byte 64. An entry is stored as id plus 1, so 0
    // means that none is named.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 64, satz.begin() + 84), std::vector<uint8_t>(20, 0x00));
    EXPECT_EQ(satz[11], 0xA5);
    EXPECT_EQ(satz[84], 0xA5);
    // Entry 1 lies at 64 + 2 * 1 = 66: id 3 is written as 4, and its priority 2 follows in byte
    // 67.
    vor->GetBetFunks()[1] = 3;
    vor->GetPrio(1).SetWert(2);
    satz = Satz(*vor);
    EXPECT_EQ(satz[66], 0x04);
    EXPECT_EQ(satz[67], 0x02);

    // Entry 0 names the heating circuit, entry 5 (past the count) id 8,
    // and entry 1's priority 3 exceeds the two in use.
    satz[64] = uint8_t(hk->GetFunkId() + 1);
    satz[66] = uint8_t(sol->GetFunkId() + 1);
    // Entry 5 lies at 64 + 2 * 5 = 74, and the byte 9 stands for id 8.
    satz[74] = 9;
    satz[67] = 3;
    auto* gelesen = Platziere<r500FunkSolVor>();
    const std::string bez = gelesen->GetBez().utf8_string();
    // Just two messages: entries past the count are not checked. The text counts entries from 1,
    // and the addresses are the slot's 0x0100 plus 64 and plus 67.
    EXPECT_EQ(
        LiesSatz(*gelesen, satz),
        (std::vector<std::string>{"Adresse 0x0140: " + bez + ", Beteiligte Funktion Nr. 1, ungültige ID " +
                                      std::to_string(hk->GetFunkId()),
                                  "Adresse 0x0143: Byte hat Wert 3, erlaubt 0 bis 2"}));
    // A refused id leaves the entry empty, whereas the unchecked one past the count is kept as
    // read.
    EXPECT_EQ(gelesen->GetBetFunks()[0], -1);
    EXPECT_EQ(gelesen->GetBetFunks()[1], sol->GetFunkId());
    EXPECT_EQ(gelesen->GetBetFunks()[5], 8);
    // During reading the limit was the count of 2, as the message shows. It has to be opened again
    // afterwards, or a later, larger count could not use the higher ranks.
    EXPECT_EQ(gelesen->GetPrio(1).GetMax1(), 10) << "a priority ranks up to 10 again";

    int a = 0, b = 0;
    // The RAM figures are asked for at the full ten entries.
    vor->GetAnzahl().SetWert(10);
    EXPECT_TRUE(vor->GetRam(a, b));
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 31);
    // An input number past the last one quietly gives null, while asking this block for an output
    // also raises an assertion. The guard must stand before that call to catch it.
    EXPECT_EQ(vor->GetEV(2), nullptr);
    ExpectAsserts asserts;
    EXPECT_EQ(vor->GetAV(0), nullptr);
    EXPECT_TRUE(asserts.Saw("r500FunkSolVor::GetAV"));
}

TEST_F(R500FunkBet, SolarPriorityDocumentationPadsTheNames)
{
    auto* sol = Platziere<r500FunkSolReg>();
    auto* vor = Platziere<r500FunkSolVor>();
    vor->GetBetFunks()[0] = sol->GetFunkId();
    vor->GetPrio(0).SetWert(1);
    const std::string name = sol->GetBez().utf8_string();
    std::string doku = r500test::Doku(*vor);
    // The names are padded to the longest one in use, and 13 is the length of the dashes shown for
    // an empty entry. A shorter block name therefore gets blanks until the colons line up.
    const size_t breite = std::max<size_t>(name.size(), 13);
    const auto zeile = [breite](const std::string& text, const std::string& rang) {
        return "        " + text + std::string(breite - text.size(), ' ') + " : " + rang + "\n";
    };
    // Priority 0 is written as "Aus", not as a number.
    EXPECT_NE(
        doku.find("    Beteil. Funktionen / Priorität:\n" + zeile(name, "1") + zeile("- - - - - - -", "Aus")),
        std::string::npos)
        << doku;
    EXPECT_NE(doku.find("Nachrangzeitglied:\n    Ab Vorrangstufe: 1\n    Laufzeit: 20 Min\n"),
              std::string::npos)
        << doku;
    // The threshold is documented only once the radiation input has a source.
    EXPECT_EQ(doku.find("Schwellw."), std::string::npos);
    vor->GetStr().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    EXPECT_NE(r500test::Doku(*vor).find("    Schwellw.: 200 W/m²\n"), std::string::npos)
        << r500test::Doku(*vor);
}

TEST_F(R500FunkBet, ProjectElementsKeepEntriesAndPriorities)
{
    auto* vor = Platziere<r500FunkSolVor>();
    // Priority 9 lies past the count of 4 set below, so this also shows that the project text
    // keeps the unused entries.
    vor->GetBetFunks()[3] = 17;
    vor->GetPrio(9).SetWert(7);
    vor->GetAnzahl().SetWert(4);
    auto* v = Geladen(*vor);
    ASSERT_TRUE(v);
    // The project text stores the plain id and -1 for none, unlike the record with its id plus 1.
    EXPECT_NE(m_Text.find("<bf f0=\"-1\" f1=\"-1\" f2=\"-1\" f3=\"17\""), std::string::npos) << m_Text;
    EXPECT_EQ(v->GetBetFunks()[3], 17);
    EXPECT_EQ(v->GetPrio(9).GetWert(), 7);
    EXPECT_EQ(v->GetAnzahl().GetWert(), 4);

    // From here on v is not used any more, because the next Geladen replaces the tree it belongs
    // to.
    auto* w = Platziere<r500FunkWartung>();
    w->GetBetFunks() = {4, 9, -1, -1, 2};
    w->GetLauf().SetWert(90);
    // A missing id reads as none, one no record byte can carry too.
    const auto ersetze = [](std::string text, const std::string& von, const std::string& nach) {
        return std::regex_replace(text, std::regex(von), nach);
    };
    auto* gw = Geladen(*w);
    ASSERT_TRUE(gw);
    EXPECT_EQ(gw->GetBetFunks(), (std::vector<int>{4, 9, -1, -1, 2}));
    EXPECT_EQ(gw->GetLauf().GetWert(), 90);
    // Two kinds of damage at once: f4 is taken out altogether, and f1 gets 999, which plus 1 does
    // not fit into a byte.
    const std::string text = ersetze(ersetze(m_Text, " f4=\"2\"", ""), "f1=\"9\"", "f1=\"999\"");
    pelkotest::LogCapture log;
    ASSERT_TRUE(r500test::LoadText(text, m_Gelesen));
    auto* kaputt = wxDynamicCast(m_Gelesen->GetChildObjectList()->front().Get(), r500FunkWartung);
    ASSERT_TRUE(kaputt);
    // Only the damaged entries fall back to -1; the intact id 4 is still loaded.
    EXPECT_EQ(kaputt->GetBetFunks(), (std::vector<int>{4, -1, -1, -1, -1}));
}

TEST_F(R500FunkBet, MaintenanceRecordReadingAndDocumentation)
{
    auto* a = Platziere<r500FunkHeizkreis>();
    auto* b = Platziere<r500FunkHeizkreis>();
    auto* anf = Platziere<r500FunkAnfHeiz>();
    auto* w = Platziere<r500FunkWartung>();
    std::vector<uint8_t> satz = Satz(*w);
    // Count 2, then 20 minutes of total running time and 100 percent burner output, the same
    // figures that the documentation shows further down.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin(), satz.begin() + 8),
              (std::vector<uint8_t>{0x02, 0x14, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // Here the entries are five single bytes, with no priority between them.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 64, satz.begin() + 69), std::vector<uint8_t>(5, 0x00));
    EXPECT_EQ(satz[8], 0xA5);
    EXPECT_EQ(satz[69], 0xA5);
    w->GetBetFunks() = {7, 12, -1, -1, -1};
    w->GetBrAus().SetAusgang(7, true);
    satz = Satz(*w);
    // Ids 7 and 12 become 8 and 13. The last three stay 0 for none.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 64, satz.begin() + 69),
              (std::vector<uint8_t>{0x08, 0x0D, 0x00, 0x00, 0x00}));
    // The burner output has a coding of its own: 7 is written as 0x08, not as the seventh bit,
    // which the one-bit-per-output scheme of the solar block would give.
    EXPECT_EQ(satz[5], 0x08);
    int ra = 0, rb = 0;
    EXPECT_TRUE(w->GetRam(ra, rb));
    EXPECT_EQ(ra, 3);
    EXPECT_EQ(rb, 10);

    struct Fall {
        uint8_t betf;
        int erwartet;
    };
    // A count out of range is brought to the nearest limit without a message: 9 becomes 5 and 0
    // becomes 1, while 3 stays.
    for (const Fall& f : {Fall{9, 5}, Fall{0, 1}, Fall{3, 3}}) {
        satz[0] = f.betf;
        satz[64] = uint8_t(a->GetFunkId() + 1);
        satz[65] = uint8_t(b->GetFunkId() + 1);
        satz[66] = 0;
        auto* gelesen = Platziere<r500FunkWartung>();
        EXPECT_TRUE(LiesSatz(*gelesen, satz).empty()) << int(f.betf);
        EXPECT_EQ(gelesen->GetAnzahl().GetWert(), f.erwartet) << int(f.betf);
    }
    // A heating demand in slot 1, within the count and beyond it.
    satz[0] = 2;
    satz[64] = uint8_t(anf->GetFunkId() + 1);
    satz[67] = uint8_t(anf->GetFunkId() + 1);
    auto* gelesen = Platziere<r500FunkWartung>();
    // The same wrong kind of block is named twice, but only the entry within the count is
    // reported. The other one keeps its id.
    EXPECT_EQ(LiesSatz(*gelesen, satz),
              (std::vector<std::string>{"Adresse 0x0140: " + gelesen->GetBez().utf8_string() +
                                        ", Beteiligte Funktion Nr. 1, ungültige ID " +
                                        std::to_string(anf->GetFunkId())}));
    EXPECT_EQ(gelesen->GetBetFunks()[0], -1);
    EXPECT_EQ(gelesen->GetBetFunks()[1], b->GetFunkId());
    EXPECT_EQ(gelesen->GetBetFunks()[3], anf->GetFunkId());

    // The names are looked up from the ids by Update, so it has to run before they are compared.
    gelesen->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(gelesen->GetBetNamen()[1], b->GetBez());
    EXPECT_EQ(gelesen->GetBetNamen()[3], r500FunkMitBetFunk::Leer) << "beyond the count";
    const std::string doku = r500test::Doku(*gelesen);
    // Just the two entries in use are listed. The refused first one appears as dashes, so the
    // second keeps its place.
    EXPECT_NE(doku.find("    beteil. Funktionen:\n        - - - - - - -\n        " +
                        b->GetBez().utf8_string() + "\nAusgangsvariable:\n    Brenneranforderung:\n"),
              std::string::npos)
        << doku;
    EXPECT_NE(doku.find("Gesamtlfzt.: 20 Min\nBrennerleist.: 100 %\n"), std::string::npos) << doku;
    EXPECT_EQ(gelesen->GetEV(0)->GetXmlName(), "Ext");
}

TEST_F(R500FunkBet, SolarPriorityDialogLimitsTheLevel)
{
    auto* s1 = Platziere<r500FunkSolReg>();
    Platziere<r500FunkSolReg>();
    auto* vor = Platziere<r500FunkSolVor>();
    vor->GetAnzahl().SetWert(8);
    // The level's range is set to match the count of eight, so that 4 is a valid starting level.
    vor->GetVorr().SetTyp(5, 0, 1, 8);
    vor->GetVorr().SetWert(4);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgSolVor*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_FALSE(dlg->GetSchwZeile()->IsEnabled()) << "no radiation input";
        r500BetFunkBox* box = dlg->GetBetFunkBox();
        // Plays the user's choice of a count and returns the level shown afterwards. The list
        // starts at two entries, so n stands at index n - 2, and the event is handed to the dialog
        // by hand so that it reacts to the new count.
        const auto anzahl = [dlg, box](int n) {
            box->GetAnzahlZeile()->SetIndex(n - 2);
            wxCommandEvent e(wxEVT_COMBOBOX, r500DlgFunktion::IdBetFunkAnzahl);
            dlg->ProcessWindowEvent(e);
            return dlg->GetVorrZeile()->GetAuswahlWert();
        };
        EXPECT_EQ(anzahl(5), 4) << "4 of 5 levels stays";
        // With three levels left, 4 is no longer possible and is lowered to the highest one, 3.
        EXPECT_EQ(anzahl(3), 3);
        // Choice 0 means no block, so 1 is the first solar-control block of the controller.
        box->GetZeile(0)->SetChoice(1);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(vor));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(vor->GetAnzahl().GetWert(), 3);
    EXPECT_EQ(vor->GetVorr().GetWert(), 3);
    // The block's own limit has followed the count, not just the value.
    EXPECT_EQ(vor->GetVorr().GetMax1(), 3);
    EXPECT_EQ(vor->GetBetFunks()[0], s1->GetFunkId());
    ASSERT_TRUE(Processor()->CanUndo());
    // One undo takes back the count and the entry together, in the same object, so the pointer
    // stays usable.
    Processor()->Undo();
    EXPECT_EQ(vor->GetAnzahl().GetWert(), 8);
    EXPECT_EQ(vor->GetBetFunks()[0], -1);
}

TEST_F(R500FunkBet, SolarPriorityDialogRowsHaveTheirKindsOfWidth)
{
    // The widths are measured with a window's font. The frame serves only for that and can go
    // before the dialog is built, because the measured widths stay.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    ZOInitTextWidths(frame);
    frame->Destroy();
    r500DlgSolVor dlg(nullptr);
    const auto breite = [](r500WertJitBox* zeile) { return zeile->GetCombo()->GetMinSize().x; };
    // The level can reach 10, so its row needs room for two digits even while the count is small.
    EXPECT_EQ(breite(dlg.GetVorrZeile()), ZOTextWidth(ZOTextWidthIndexForDigits(2))) << "two digits";
    EXPECT_EQ(breite(dlg.GetLaufZeile()), ZOTextWidth(ZOTW_ZEIT));
    EXPECT_EQ(breite(dlg.GetWartZeile()), ZOTextWidth(ZOTW_ZEIT));
    EXPECT_EQ(breite(dlg.GetSchwZeile()), ZOTextWidth(ZOTW_STRAHLUNG));
}

TEST_F(R500FunkBet, MaintenanceDialogOkAndCancel)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    auto* w = Platziere<r500FunkWartung>();
    // The whole record serves as a snapshot: comparing it catches a change in any stored value
    // after the cancel.
    const std::vector<uint8_t> vorher = Satz(*w);
    ModalAnswers answers;
    // The answers are used up in order, one for each dialog shown: the first is cancelled, the
    // second is edited and confirmed.
    answers.Then(wxID_CANCEL).Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgWartung*>(d);
        if (!dlg)
            return wxID_CANCEL;
        dlg->GetBetFunkBox()->GetZeile(1)->SetChoice(1);
        // The list of running times starts at 0 and goes in single steps, so index and value are
        // equal.
        dlg->GetLaufZeile()->SetIndex(45);
        return wxID_OK;
    });
    // The call reports true after a cancel too. That nothing happened shows only in the unchanged
    // record and the missing undo step.
    EXPECT_TRUE(Bearbeite(w));
    EXPECT_EQ(Satz(*w), vorher);
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_TRUE(Bearbeite(w));
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(w->GetBetFunks()[1], hk->GetFunkId());
    EXPECT_EQ(w->GetLauf().GetWert(), 45);
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500FunkBet, StartRecordFollowsTheRadiationInput)
{
    auto* start = Platziere<r500FunkStart>();
    std::vector<uint8_t> satz = Satz(*start);
    // 15 seconds, 20 minutes, then the two times of day in steps of ten minutes: 0x2A is 42, or
    // 420 minutes for 07:00, and 0x78 is 120, or 1200 minutes for 20:00.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin(), satz.begin() + 14),
              (std::vector<uint8_t>{0x02, 0x0F, 0x14, 0x2A, 0x78, 0x14, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                    0x00, 0x01}));
    // The bytes between the values and the entries, and those after the ten entries, must keep the
    // filler.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 14, satz.begin() + 64), std::vector<uint8_t>(50, 0xA5));
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 64, satz.begin() + 74), std::vector<uint8_t>(10, 0x00));
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 74, satz.end()), std::vector<uint8_t>(54, 0xA5));

    // Byte 5 and the documentation take the reading in force; both values stay.
    start->GetAktGrad().SetWert(30);
    start->GetStrSchw().SetWert(50);
    EXPECT_EQ(Satz(*start)[5], 30);
    std::string doku = r500test::Doku(*start);
    EXPECT_NE(doku.find("\nAktiv.Grad.: 30\n"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Str.Schw."), std::string::npos);
    // Feeding the radiation input switches byte 5 from the gradient 30 to the threshold 50. The
    // threshold counts in tens, so the text says 500 W/m².
    start->GetStr().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    EXPECT_EQ(Satz(*start)[5], 50);
    doku = r500test::Doku(*start);
    EXPECT_NE(doku.find("\nStr.Schw.: 500 W/m²\n"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Aktivierungszeit: 07:00 Uhr - 20:00 Uhr\nLaufzeit: 15 Sek\nIntervall: 20 Min\n"),
              std::string::npos)
        << doku;
    // The gradient is out of force now but not overwritten, so it is there again when the source
    // is removed.
    EXPECT_EQ(start->GetAktGrad().GetWert(), 30);

    int a = 0, b = 0;
    start->GetAnzahl().SetWert(10);
    EXPECT_TRUE(start->GetRam(a, b));
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 24);
    // Input 2 is the last one: the next number gives null without an assertion.
    EXPECT_EQ(start->GetEV(2), &start->GetBezT());
    EXPECT_EQ(start->GetEV(3), nullptr);
    ExpectAsserts asserts;
    EXPECT_EQ(start->GetAV(0), nullptr);
    EXPECT_TRUE(asserts.Saw("r500FunkStart::GetAV"));
}

TEST_F(R500FunkBet, StartReadingChecksTheEntriesInUseAndDerivesTheThreshold)
{
    auto* sol = Platziere<r500FunkSolReg>();
    auto* hk = Platziere<r500FunkHeizkreis>();
    std::vector<uint8_t> satz = Satz(*Platziere<r500FunkStart>());
    // Five entries are in use, so those at bytes 64 to 68 are checked and byte 71, entry 7, is
    // not.
    satz[0] = 5;
    satz[64] = uint8_t(sol->GetFunkId() + 1);
    satz[65] = uint8_t(hk->GetFunkId() + 1);
    satz[71] = 40; // past the count: taken unchecked
    struct Fall {
        uint8_t akt;
        int grad, schw;
        bool meldung;
    };
    // Reading fills both values from byte 5. The threshold ends at 90, so 95 gives 95 and 90, and
    // 45 fits both. 120 is refused and leaves both at 20, the value a new block writes.
    for (const Fall& f : {Fall{95, 95, 90, false}, Fall{45, 45, 45, false}, Fall{120, 20, 20, true}}) {
        satz[5] = f.akt;
        // A fresh block for each case, so that the 20 expected after the refusal is not a leftover
        // of the case before.
        auto* gelesen = Platziere<r500FunkStart>();
        std::vector<std::string> erwartet = {"Adresse 0x0141: " + gelesen->GetBez().utf8_string() +
                                             ", Beteiligte Funktion Nr. 2, ungültige ID " +
                                             std::to_string(hk->GetFunkId())};
        // Messages come in the order of the record, so the one for byte 5 stands before the one
        // for the entry at byte 65.
        if (f.meldung)
            erwartet.insert(erwartet.begin(), "Adresse 0x0105: Byte hat Wert 120, erlaubt 0 bis 99");
        EXPECT_EQ(LiesSatz(*gelesen, satz), erwartet) << int(f.akt);
        EXPECT_EQ(gelesen->GetAktGrad().GetWert(), f.grad) << int(f.akt);
        EXPECT_EQ(gelesen->GetStrSchw().GetWert(), f.schw) << int(f.akt);
        EXPECT_EQ(gelesen->GetStrSchw().GetMax1(), 90);
        EXPECT_EQ(gelesen->GetBetFunks()[0], sol->GetFunkId());
        EXPECT_EQ(gelesen->GetBetFunks()[1], -1);
        // Byte 71 holds 40, so entry 7 keeps id 39 although no block of that id was placed here.
        EXPECT_EQ(gelesen->GetBetFunks()[7], 39);
    }
}

TEST_F(R500FunkBet, StartProjectElementKeepsOneActivationValue)
{
    auto* start = Platziere<r500FunkStart>();
    start->GetBetFunks()[7] = 12;
    start->GetAktGrad().SetWert(95);
    // This 60 is meant to get lost: without a radiation source only the gradient is saved, and
    // loading derives the threshold from it, 95 limited to 90.
    start->GetStrSchw().SetWert(60);
    auto* ohne = Geladen(*start);
    ASSERT_TRUE(ohne);
    EXPECT_NE(m_Text.find("<wert name=\"Akt\" val=\"95\"/>"), std::string::npos) << m_Text;
    EXPECT_EQ(ohne->GetAktGrad().GetWert(), 95);
    EXPECT_EQ(ohne->GetStrSchw().GetWert(), 90) << "derived from the gradient";
    EXPECT_EQ(ohne->GetBetFunks()[7], 12);

    // With a source the same element carries the threshold instead, so what "Akt" means depends on
    // the input saved with it.
    start->GetStr().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    // This load replaces the tree that the earlier result belongs to.
    auto* mit = Geladen(*start);
    ASSERT_TRUE(mit);
    EXPECT_NE(m_Text.find("<wert name=\"Akt\" val=\"60\"/>"), std::string::npos) << m_Text;
    EXPECT_EQ(mit->GetStrSchw().GetWert(), 60);
    EXPECT_EQ(mit->GetStr().GetIndex(), 2);
}

TEST_F(R500FunkBet, StartDialogEditsTheReadingInForce)
{
    auto* sol = Platziere<r500FunkSolReg>();
    auto* start = Platziere<r500FunkStart>();
    // The source must be set before the dialog opens, since it decides which of the two rows can
    // be edited.
    start->GetStr().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    const std::vector<uint8_t> vorher = Satz(*start);
    ModalAnswers answers;
    answers.Then(wxID_CANCEL).Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgStart*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetStrSchwZeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetAktGradZeile()->IsEnabled());
        dlg->GetBetFunkBox()->GetZeile(0)->SetChoice(1);
        dlg->GetStrSchwZeile()->SetIndex(70);
        // Ten-minute steps from midnight: index 48 is 480 minutes, or 08:00.
        dlg->GetEinZeile()->SetIndex(48);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(start));
    EXPECT_EQ(Satz(*start), vorher);
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_TRUE(Bearbeite(start));
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(start->GetBetFunks()[0], sol->GetFunkId());
    EXPECT_EQ(start->GetStrSchw().GetWert(), 70);
    EXPECT_EQ(start->GetEin().GetWert(), 48);
    ASSERT_TRUE(Processor()->CanUndo());
    // All three edits belong to one step, so a single undo restores the complete record.
    Processor()->Undo();
    EXPECT_EQ(Satz(*start), vorher);
}

TEST_F(R500FunkBet, CascadeRecordGroupsAndHourCopies)
{
    auto* kas = Platziere<r500FunkKesKas>();
    std::vector<uint8_t> satz = Satz(*kas);
    EXPECT_EQ(std::vector<uint8_t>(satz.begin(), satz.begin() + 10),
              (std::vector<uint8_t>{0x22, 0x00, 0x01, 0x00, 0x00, 0x64, 0x00, 0x01, 0x00, 0x01}));
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 10, satz.begin() + 32), std::vector<uint8_t>(22, 0xA5));
    // Six entries of one byte each start at byte 32.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 32, satz.begin() + 38), std::vector<uint8_t>(6, 0x00));
    // Each boiler has a group of six bytes from 48: the switch-on and switch-off difference, a
    // byte not touched here, two bytes of the request and the boiler's position. A new block
    // differs only in the position, 1 to 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 48 + 6 * i, satz.begin() + 54 + 6 * i),
                  (std::vector<uint8_t>{0x00, 0x01, 0x00, 0x00, 0x00, uint8_t(i + 1)}))
            << i;
    EXPECT_EQ(satz[66], 0xA5);
    EXPECT_EQ(satz[127], 0xA5);

    // The swap in bit 7 of the request's second byte; the hours four times.
    kas->GetAnf(0).SetAusgang(3, true);
    kas->GetTau(0).SetWert(1);
    kas->SetStd(1, 0x1234);
    satz = Satz(*kas);
    // Output 3 is bit 2 of the group's fourth byte, and the automatic swap shares the byte after
    // it.
    EXPECT_EQ(satz[51], 0x04);
    EXPECT_EQ(satz[52], 0x80);
    // Each copy holds two bytes per boiler, low byte first. Boiler B therefore starts 2 bytes in,
    // and 0x1234 appears as 0x34, 0x12.
    for (int kopie : {80, 90, 104, 114}) {
        EXPECT_EQ(satz[size_t(kopie + 2)], 0x34) << kopie;
        EXPECT_EQ(satz[size_t(kopie + 3)], 0x12) << kopie;
    }
    auto* gelesen = Platziere<r500FunkKesKas>();
    // A round trip through the record. The swap must come back apart from the output it shares its
    // bytes with, so output 3 is still read as "3".
    EXPECT_TRUE(LiesSatz(*gelesen, satz).empty());
    EXPECT_EQ(gelesen->GetTau(0).GetWert(), 1);
    EXPECT_EQ(gelesen->GetAnf(0).GetAusgText(), "3");
    EXPECT_EQ(gelesen->GetStd(1), 0x1234);

    int a = 0, b = 0;
    EXPECT_TRUE(kas->GetRam(a, b));
    EXPECT_EQ(a, 15);
    EXPECT_EQ(b, 24);
    EXPECT_EQ(kas->GetEV(3), &kas->GetVL());
    // The requests of boilers A and C stand at 2 and 8, three numbers apart per boiler. Past the
    // last one, 11 gives a quiet null, while 0 raises an assertion.
    EXPECT_EQ(kas->GetAV(2), &kas->GetAnf(0));
    EXPECT_EQ(kas->GetAV(8), &kas->GetAnf(2));
    EXPECT_EQ(kas->GetAV(11), nullptr);
    ExpectAsserts asserts;
    EXPECT_EQ(kas->GetAV(0), nullptr);
    EXPECT_TRUE(asserts.Saw("r500FunkKesKas::GetAV"));
}

TEST_F(R500FunkBet, CascadeReadingRules)
{
    auto* hk = Platziere<r500FunkHeizkreis>();
    auto* anf = Platziere<r500FunkAnfHeiz>();
    const std::vector<uint8_t> leer = Satz(*Platziere<r500FunkKesKas>());
    // Writes a 16-bit value low byte first, as the record stores the operating hours.
    const auto u16 = [](std::vector<uint8_t>& s, int at, int wert) {
        s[size_t(at)] = uint8_t(wert & 0xFF);
        s[size_t(at + 1)] = uint8_t(wert >> 8);
    };
    // Boiler A's copies: the larger pair whose copies agree.
    struct Stunden {
        int k1, k2, k3, k4, erwartet;
    };
    // The pairs are bytes 80 with 90 and 104 with 114. In the first case 90 and 91 differ, so 100
    // counts. In the second 100 and 99 differ, so 90 counts. With no matching pair the time starts
    // at 0, and no case gives a message.
    for (const Stunden& f :
         {Stunden{100, 100, 90, 91, 100}, Stunden{100, 99, 90, 90, 90}, Stunden{1, 2, 3, 4, 0}}) {
        std::vector<uint8_t> satz = leer;
        u16(satz, 80, f.k1);
        u16(satz, 90, f.k2);
        u16(satz, 104, f.k3);
        u16(satz, 114, f.k4);
        auto* gelesen = Platziere<r500FunkKesKas>();
        EXPECT_TRUE(LiesSatz(*gelesen, satz).empty());
        EXPECT_EQ(gelesen->GetStd(0), f.erwartet) << f.k1 << "/" << f.k2 << " " << f.k3 << "/" << f.k4;
    }

    // Stage 1 at 0/0 is reported, stage 3 at 0/0 becomes 0.1 K apart; slot
    // 1 names a heating circuit, slot 4 (past the count) anything.
    std::vector<uint8_t> satz = leer;
    // Bytes 49 and 61 are the switch-off differences of stages 1 and 3 (48 + 1 and 48 + 2 * 6 +
    // 1). The switch-on differences are 0 in the empty record already.
    satz[49] = 0;
    satz[61] = 0;
    satz[32] = uint8_t(anf->GetFunkId() + 1);
    satz[33] = uint8_t(hk->GetFunkId() + 1);
    satz[35] = 30;
    auto* gelesen = Platziere<r500FunkKesKas>();
    const std::string bez = gelesen->GetBez().utf8_string();
    // The entries are read before the stages, hence this order. The message about the pair carries
    // the address of its first byte, 48 or 0x30 into the slot.
    EXPECT_EQ(
        LiesSatz(*gelesen, satz),
        (std::vector<std::string>{"Adresse 0x0121: " + bez + ", Beteiligte Funktion Nr. 2, ungültige ID " +
                                      std::to_string(hk->GetFunkId()),
                                  "Adresse 0x0130: " + bez + ": Diff. Ein nicht kleiner Diff. Aus"}));
    EXPECT_EQ(gelesen->GetBetFunks(), (std::vector<int>{anf->GetFunkId(), -1, -1, 29, -1, -1}));
    // Stage 1 keeps its stored 0 because it is only reported. Stage 3 is raised to 1, a tenth of a
    // kelvin, without a message.
    EXPECT_EQ(gelesen->GetDAus(0).GetWert(), 0);
    EXPECT_EQ(gelesen->GetDAus(2).GetWert(), 1);

    // Two boilers read: "Fg3" loses its source, boiler A's position 3
    // becomes 1 and a 3 in the record is refused.
    gelesen = Platziere<r500FunkKesKas>();
    gelesen->GetKess().SetWert(3);
    // Called right after the count is raised, before the third sensor gets a source and boiler A
    // takes position 3: neither exists with two boilers.
    gelesen->KesAnzUpdate();
    gelesen->GetFg3().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    gelesen->GetReih(0).SetWert(3);
    satz = leer;
    // Byte 53 is boiler A's position, 48 + 5. The record read is for two boilers, so the limit is
    // 2 by the time this byte is checked.
    satz[53] = 3;
    EXPECT_EQ(LiesSatz(*gelesen, satz),
              (std::vector<std::string>{"Adresse 0x0135: Byte hat Wert 3, erlaubt 1 bis 2"}));
    EXPECT_EQ(gelesen->GetReih(0).GetWert(), 1);
    // The sensor of the boiler that dropped out is not just hidden: its source is gone and its pin
    // is marked as unused.
    EXPECT_FALSE(gelesen->GetFg3().HatQuelle());
    EXPECT_EQ(gelesen->GetFg3().GetBenTyp(), r500BenTyp::Unbenutzt);
}

TEST_F(R500FunkBet, CascadeProjectElementAndDocumentation)
{
    auto* ww = Platziere<r500FunkAnfWW>();
    auto* kas = Platziere<r500FunkKesKas>();
    kas->GetBetFunks()[0] = ww->GetFunkId();
    kas->GetAnzahl().SetWert(2);
    kas->SetStd(0, 1200);
    // Boiler C is not in use with two boilers, yet its hours are saved so that they are not lost.
    kas->SetStd(2, 777);
    kas->GetTau(1).SetWert(1);
    auto* k = Geladen(*kas);
    ASSERT_TRUE(k);
    EXPECT_NE(m_Text.find("<int k0=\"1200\" k1=\"0\" k2=\"777\"/>"), std::string::npos) << m_Text;
    EXPECT_EQ(k->GetStd(2), 777);
    EXPECT_EQ(k->GetTau(1).GetWert(), 1);
    EXPECT_EQ(k->GetBetFunks()[0], ww->GetFunkId());

    const std::string doku = r500test::Doku(*kas);
    // The outputs are listed for all three boilers, the settings of the service menu only for the
    // two in use.
    const std::string erwartet =
        "    beteil. Funktionen:\n        " + ww->GetBez().utf8_string() +
        "\n        - - - - - - -\nAusgangsvariable:\n"
        "    Anforderung Kessel A:\n        Ausgang: Keiner\n"
        "    Anforderung Kessel B:\n        Ausgang: Keiner\n"
        "    Anforderung Kessel C:\n        Ausgang: Keiner\n"
        "Anzahl Kessel: 2\nServicemenü:\n"
        "    Kesselreihenfolge:\n        Kessel A: 1\n        Kessel B: 2\n"
        "    Automatischer Kesseltausch:\n        Kessel A: Nein\n        Kessel B: Ja\n"
        "    Betriebsdauer bisher:\n        Kessel A: 1200 Std\n        Kessel B: 0 Std\n";
    EXPECT_NE(doku.find(erwartet), std::string::npos) << doku;
    EXPECT_NE(doku.find("Kessel 2:\n"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Kessel 3:"), std::string::npos) << doku;
    // The indentation is part of the search: it matches a boiler C row in the service menu, but
    // not the output's line "Anforderung Kessel C:", which has to be there.
    EXPECT_EQ(doku.find("        Kessel C:"), std::string::npos) << doku;

    // An operating time the record cannot carry keeps the default.
    const std::string text = std::regex_replace(m_Text, std::regex("k2=\"777\""), "k2=\"70000\"");
    pelkotest::LogCapture log;
    ASSERT_TRUE(r500test::LoadText(text, m_Gelesen));
    auto* kaputt = wxDynamicCast(m_Gelesen->GetChildObjectList()->front().Get(), r500FunkKesKas);
    ASSERT_TRUE(kaputt);
    EXPECT_EQ(kaputt->GetStd(2), 0);
    // One bad attribute does not spoil its neighbours in the same element.
    EXPECT_EQ(kaputt->GetStd(0), 1200);
}

TEST_F(R500FunkBet, CascadeDialogKeepsBoilerCAndTheDifferencesInOrder)
{
    auto* kas = Platziere<r500FunkKesKas>();
    // Hours for a boiler that is not in use at first. They must survive the changes of the boiler
    // count below.
    kas->SetStd(2, 55);
    d2aSmrtPtr<r500FunkKesKas> kopie(
        static_cast<r500FunkKesKas*>(kas->Clone(d2aCanvasObject::CloneSetOriginal)));
    r500DlgKesKas dlg(nullptr);
    // The dialog is loaded and driven directly, without a modal loop, and works on a clone of the
    // placed block.
    dlg.LoadFunktion(*kopie);
    EXPECT_FALSE(dlg.GetDEinZeile(2)->IsEnabled());
    EXPECT_FALSE(dlg.GetReihZeile(2)->IsEnabled());
    EXPECT_EQ(dlg.GetStdFeld(2)->GetValue(), "");
    // The list starts at two boilers, so n stands at index n - 2, and 1 means three boilers.
    const auto kessel = [&dlg](int n) {
        r500test::Waehle(dlg, dlg.GetKessZeile(), n - 2, r500DlgKesKas::IdKesselAnz);
    };
    kessel(3);
    EXPECT_TRUE(dlg.GetDEinZeile(2)->IsEnabled());
    // The empty field only hid the time; raising the count brings the 55 back.
    EXPECT_EQ(dlg.GetStdFeld(2)->GetValue(), "55");
    dlg.GetStdFeld(2)->ChangeValue("123");
    dlg.GetStdFeld(0)->ChangeValue("9");
    kessel(2);
    EXPECT_EQ(dlg.GetStdFeld(2)->GetValue(), "");
    kessel(3);
    // The dialog remembers the edited text over the change and does not go back to the 55 of the
    // block.
    EXPECT_EQ(dlg.GetStdFeld(2)->GetValue(), "123");
    EXPECT_EQ(dlg.GetStdFeld(0)->GetValue(), "9");
    // A text boiler C's entry does not take would go out of sight with the
    // third boiler: it is refused with the entry's message and the three
    // boilers stay, never made 0 in place of the time the block has.
    dlg.Show();
    // One text for each way to fail: a letter after the digits, a number beyond the record's
    // 65535, and a sign.
    for (const char* refused : {"7x", "100000", "+5"}) {
        dlg.GetStdFeld(2)->ChangeValue(refused);
        kessel(2);
        EXPECT_EQ(dlg.GetKessZeile()->GetIndex(), 1) << refused;
        EXPECT_TRUE(dlg.GetStdFeld(2)->IsEnabled()) << refused;
        EXPECT_EQ(dlg.GetStdFeld(2)->GetValue(), refused);
    }
    dlg.Hide();
    // A valid text has to be back before the count can go down again.
    dlg.GetStdFeld(2)->ChangeValue("123");
    kessel(2);
    EXPECT_TRUE(dlg.TakeOverFunktion(*kopie));
    // The hours typed for boiler C reach the block although its field is hidden and only two
    // boilers are set.
    EXPECT_EQ(kopie->GetStd(2), 123);
    EXPECT_EQ(kopie->GetKesselAnz(), 2);

    // A difference chosen out of order pulls the other row along.
    r500WertJitBox* ein = dlg.GetDEinZeile(1);
    r500WertJitBox* aus = dlg.GetDAusZeile(1);
    // The ids run in pairs per boiler, switch-on first: for boiler B that is IdDiff + 2 and IdDiff
    // + 3. Here "Ein" moves four steps past "Aus", which has to follow to the same index.
    r500test::Waehle(dlg, ein, aus->GetIndex() + 4, r500DlgKesKas::IdDiff + 2);
    EXPECT_EQ(aus->GetIndex(), ein->GetIndex());
    // And back: "Aus" drops by six, and "Ein" goes down with it.
    r500test::Waehle(dlg, aus, ein->GetIndex() - 6, r500DlgKesKas::IdDiff + 3);
    EXPECT_EQ(ein->GetIndex(), aus->GetIndex());
    r500Wert dEin(kopie->GetDEin(1)), dAus(kopie->GetDAus(1));
    ein->GetWert(dEin);
    aus->GetWert(dAus);
    // Equal indices are still in order, because the switch-off list begins one step higher. For
    // the cascade "Ein" has to be the smaller value, the reverse of the solar-control block.
    EXPECT_LT(dEin.GetZahl(), dAus.GetZahl());

    // A bad entry keeps the dialog open on "Parameter".
    dlg.GetStdFeld(1)->ChangeValue("7x");
    // Starting from another page and with a neutral return code makes both effects visible: the
    // jump to the page with the bad entry, and the OK that does not go through.
    dlg.GetNotebook()->ChangeSelection(r500DlgFunktion::SeiteEingaenge);
    dlg.SetReturnCode(0);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dlg.ProcessWindowEvent(ok);
    EXPECT_EQ(dlg.GetNotebook()->GetSelection(), int(r500DlgFunktion::SeiteParameter));
    EXPECT_NE(dlg.GetReturnCode(), wxID_OK);
}

// Every text of the parameter page shows whole: as wide as the toolkit
// draws it (the service menu's caption is bold, the rows in it plain), and
// inside the box it stands in.
TEST_F(R500FunkBet, CascadeDialogShowsItsTextsWhole)
{
    auto* kas = Platziere<r500FunkKesKas>();
    d2aSmrtPtr<r500FunkKesKas> kopie(
        static_cast<r500FunkKesKas*>(kas->Clone(d2aCanvasObject::CloneSetOriginal)));
    r500DlgKesKas dlg(nullptr);
    dlg.LoadFunktion(*kopie);
    dlg.GetNotebook()->ChangeSelection(r500DlgFunktion::SeiteParameter);
    dlg.Show();
    // Lets the pending size and layout events run, so that the texts have their final places when
    // they are measured.
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);
    size_t texte = 0;
    // Walks all windows below the page, children first. It needs a std::function because it calls
    // itself, which a lambda held by auto cannot do by name.
    std::function<void(wxWindow&)> pruefe = [&](wxWindow& at) {
        for (wxWindow* child : at.GetChildren()) {
            pruefe(*child);
            auto* text = wxDynamicCast(child, wxStaticText);
            if (!text || !text->IsShownOnScreen())
                continue;
            ++texte;
            const wxString label = text->GetLabel();
            // Drops the cached best size, so that the text is measured afresh with the font it has
            // now.
            text->InvalidateBestSize();
            EXPECT_GE(text->GetSize().x, text->GetBestSize().x) << label << " is cut";
            // A child's rectangle is relative to its parent's client area, so the box to compare
            // with starts at 0, 0.
            const wxRect innen(wxPoint(), text->GetParent()->GetClientSize());
            EXPECT_TRUE(innen.Contains(text->GetRect()))
                << label << " at " << text->GetRect().x << "+" << text->GetRect().width
                << " beyond its box of width " << innen.width;
        }
    };
    pruefe(*dlg.GetPanel(r500DlgFunktion::SeiteParameter));
    // Without this the test would also pass if the walk met no visible text at all.
    EXPECT_GT(texte, 20u);
    dlg.Hide();
}

TEST_F(R500FunkBet, CascadeDialogOpensWithStageThreeInOrder)
{
    // Stages 1 and 3 stored at 3.0 K on, 0.1 K off: only stage 3 is shown
    // put right, its switch-off difference one step above at 3.1 K.
    auto* kas = Platziere<r500FunkKesKas>();
    for (int i : {0, 2}) {
        kas->GetDEin(i).SetWert(30);
        kas->GetDAus(i).SetWert(1);
    }
    d2aSmrtPtr<r500FunkKesKas> kopie(
        static_cast<r500FunkKesKas*>(kas->Clone(d2aCanvasObject::CloneSetOriginal)));
    r500DlgKesKas dlg(nullptr);
    dlg.LoadFunktion(*kopie);
    // Reads a row's choice as text. The block's value is copied first and serves as the template
    // for unit and decimals, so the block itself is not changed.
    const auto text = [](r500WertJitBox* zeile, const r500Wert& vorlage) {
        r500Wert wert(vorlage);
        zeile->GetWert(wert);
        return wert.GetText().utf8_string();
    };
    // The same index means one step apart: 30 tenths on and 31 tenths off.
    EXPECT_EQ(dlg.GetDAusZeile(2)->GetIndex(), dlg.GetDEinZeile(2)->GetIndex());
    EXPECT_EQ(text(dlg.GetDEinZeile(2), kopie->GetDEin(2)), "3.0 K");
    EXPECT_EQ(text(dlg.GetDAusZeile(2), kopie->GetDAus(2)), "3.1 K");
    EXPECT_EQ(text(dlg.GetDAusZeile(0), kopie->GetDAus(0)), "0.1 K") << "stage 1 as stored";
}

TEST_F(R500FunkBet, CascadeEditIsOneUndoStep)
{
    auto* ww = Platziere<r500FunkAnfWW>();
    auto* kas = Platziere<r500FunkKesKas>();
    // Through the dialog's own OK, which checks the entries.
    ModalAnswers answers;
    pelkotest::Drive<r500DlgKesKas>(
        answers,
        [](r500DlgKesKas& dlg) {
            // The hot-water request is a valid participant too, and as the only one placed it is
            // choice 1.
            dlg.GetBetFunkBox()->GetZeile(0)->SetChoice(1);
            dlg.GetStdFeld(0)->ChangeValue("4321");
        },
        wxID_OK);
    EXPECT_TRUE(Bearbeite(kas));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(kas->GetBetFunks()[0], ww->GetFunkId());
    EXPECT_EQ(kas->GetStd(0), 4321);
    ASSERT_TRUE(Processor()->CanUndo());
    // The entry and the hours were changed on different controls, but one undo must reset both.
    Processor()->Undo();
    EXPECT_EQ(kas->GetStd(0), 0);
    EXPECT_EQ(kas->GetBetFunks()[0], -1);
}

TEST_F(R500FunkBet, EntryTextsAreDrawnBesideThePins)
{
    // A tenth of a pixel per unit: maintenance in rows 2 to 6 on the left,
    // solar priority in two columns of five from row 3.
    const wxColour schwarz(0, 0, 0);
    auto* w = Platziere<r500FunkWartung>();
    const wxImage wartung = elementtest::DrawOnWhite(w, 500, 0.1);
    // Rows are 30 pixels high here, so entry 4 is looked for from y = 270. One black pixel inside
    // the box of 120 by 15 is enough: it proves that a text is drawn, not which one.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(elementtest::HasColour(wartung, 30, 150 + 30 * i, 150, 165 + 30 * i, schwarz)) << i;
    auto* v = Platziere<r500FunkSolVor>();
    const wxImage vorrang = elementtest::DrawOnWhite(v, 500, 0.1);
    for (int i = 0; i < 10; ++i) {
        // The first five entries go down the left column, the others down the one 240 pixels to
        // the right. Entry 7 gives x = 30 + 240 = 270 and y = 90 + 30 * (3 + 2) = 240.
        const int x = 30 + 240 * (i / 5), y = 90 + 30 * (3 + i % 5);
        EXPECT_TRUE(elementtest::HasColour(vorrang, x, y, x + 120, y + 15, schwarz)) << i;
    }
    // The cascade's six entries below its four inputs.
    auto* k = Platziere<r500FunkKesKas>();
    const wxImage kaskade = elementtest::DrawOnWhite(k, 500, 0.1);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(elementtest::HasColour(kaskade, 30, 240 + 30 * i, 150, 255 + 30 * i, schwarz)) << i;
    // The start function's columns stand below its three inputs.
    auto* s = Platziere<r500FunkStart>();
    const wxImage start = elementtest::DrawOnWhite(s, 500, 0.1);
    for (int i = 0; i < 10; ++i) {
        // The same two columns as for solar priority, but one row lower: entry 0 starts at y = 210
        // instead of 180.
        const int x = 30 + 240 * (i / 5), y = 210 + 30 * (i % 5);
        EXPECT_TRUE(elementtest::HasColour(start, x, y, x + 120, y + 15, schwarz)) << i;
    }
}

} // namespace
