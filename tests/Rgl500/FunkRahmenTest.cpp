// The block frame, shown on the logic block: variables by number, pins,
// the record in a filled slot and read back with its messages, the project
// element with its fixed child order, documentation, and the edit in the
// block's dialog as one undo step.
#include "R500FunkSupport.h"
#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkLogik.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <map>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// Checks what the blocks have in common, using the logic block with its enable input, six inputs
// and two outputs. Sources and outputs are set on the variables, and from there they reach the
// record, the project text, the documentation and the dialog. The count is derived from the
// highest input in use, so several tests expect it to change after reading or editing. Reading a
// record tolerates bad bytes with a message, while the project text must keep its exact child
// order.
struct R500FunkRahmen : r500test::FunkFixture {
};

// Collects the pins among the children of a block under their names and passes over children of
// other kinds. The pointers still belong to the block, so the map may be used only while the block
// lives.
std::map<std::string, FunkPin*> PinsVon(r500Funktion& funk)
{
    std::map<std::string, FunkPin*> pins;
    for (const d2aCanvasObjectPtr& child : *funk.GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), FunkPin))
            pins[pin->GetName().utf8_string()] = pin;
    return pins;
}

TEST_F(R500FunkRahmen, VariablesByNumber)
{
    d2aSmrtPtr<r500FunkLogik> logik = new r500FunkLogik;
    // Number 0 is the enable input, and the inputs proper start at 1. Outputs have no number 0,
    // which is why asking for it below raises an assert, while numbers past the end quietly give
    // null.
    EXPECT_EQ(logik->GetEV(0), &logik->GetFreigabe());
    EXPECT_EQ(logik->GetEV(4), &logik->GetEingang(4));
    EXPECT_EQ(logik->GetEV(4)->GetFunktion(), logik.Get());
    EXPECT_EQ(logik->GetEV(7), nullptr);
    EXPECT_EQ(logik->GetEV(-1), nullptr);
    EXPECT_EQ(logik->GetAV(2), &logik->GetInv());
    EXPECT_EQ(logik->GetAV(3), nullptr);
    // Catches the assert so that its condition and text can be checked. The null result must come
    // in addition to it.
    ExpectAsserts asserts;
    EXPECT_EQ(logik->GetAV(0), nullptr);
    ASSERT_EQ(asserts.Count(), 1u);
    EXPECT_EQ(asserts.Records()[0].cond, "\"idx\"");
    EXPECT_EQ(asserts.Records()[0].msg, "r500FunkLogik::GetAV");
}

TEST_F(R500FunkRahmen, PinsStandInTheirRows)
{
    d2aSmrtPtr<r500FunkLogik> logik = new r500FunkLogik(true);
    EXPECT_EQ(logik->GetWidth(), 4800);
    EXPECT_EQ(logik->GetHeight(), 2900);
    std::map<std::string, FunkPin*> pins = PinsVon(*logik);
    // One enable input, six inputs and two outputs make nine.
    ASSERT_EQ(pins.size(), 9u);
    struct Case {
        const char* key;
        double x, y;
        int nr;
        const char* label;
        // Holds the output kind for an output pin but the hide-source setting for an input pin.
        // The cast at the end of the loop decides which one is compared.
        int kind;
    };
    // Inputs sit on the left edge at x 0, outputs on the right edge at the block's width of 4800.
    // Input n lies at 900 + 300 * n, so input 1 is at 1200 and input 6 at 2700.
    for (const Case& c :
         {Case{"Fg", 0, 900, 0, "Freigabe Funktion", 0}, Case{"EV1", 0, 1200, 1, "Eingangsvariable 1", 0},
          Case{"EV6", 0, 2700, 6, "Eingangsvariable 6", 0}, Case{"Erg", 4800, 900, 1, "Ergebnis", 2},
          Case{"Inv", 4800, 1500, 2, "Inv. Ergebnis", 2}}) {
        // Looking up a missing name in the map yields a null pointer, which the next line catches
        // before it is used.
        FunkPin* pin = pins[c.key];
        ASSERT_TRUE(pin) << c.key;
        EXPECT_EQ(pin->GetX(), c.x) << c.key;
        EXPECT_EQ(pin->GetY(), c.y) << c.key;
        EXPECT_EQ(pin->GetVarIndex(), c.nr) << c.key;
        EXPECT_EQ(pin->GetLabel().utf8_string(), c.label) << c.key;
        if (auto* aus = wxDynamicCast(pin, FunkOutPin))
            EXPECT_EQ(aus->GetOutputKind(), c.kind) << c.key;
        else
            EXPECT_EQ(wxDynamicCast(pin, FunkInPin)->GetHideSource(), c.kind) << c.key;
    }
    logik->SetPins();
    EXPECT_EQ(PinsVon(*logik).size(), 9u) << "pins are not doubled";
}

TEST_F(R500FunkRahmen, RecordWritesOnlyItsFields)
{
    d2aSmrtPtr<r500FunkLogik> logik = new r500FunkLogik;
    const std::vector<uint8_t> slot = r500test::Slot(*logik);
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 8),
              (std::vector<uint8_t>{0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}));
    // The slot was filled with 0xA5 beforehand, so a byte that still has this value was not
    // written. From 0x40 to 0x4B there are two bytes for each of the six inputs, all 0 while
    // nothing is connected.
    for (size_t i = 0x08; i < 0x80; ++i)
        if (i < 0x40 || i >= 0x4C)
            EXPECT_EQ(slot[i], 0xA5) << "byte " << i;
        else
            EXPECT_EQ(slot[i], 0x00) << "byte " << i;

    logik->GetErg().SetAusgang(1, true);
    logik->GetErg().SetAusgang(16, true);
    logik->GetInv().SetAusgang(9, true);
    logik->GetEingang(2).SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    logik->GetEingang(2).SetInvers(true);
    const std::vector<uint8_t> voll = r500test::Slot(*logik);
    // Output n is bit n - 1 of a 16-bit mask with the low byte first. Outputs 1 and 16 give
    // 0x8001, stored as 01 80, and output 9 gives 0x0100, stored as 00 01.
    EXPECT_EQ(std::vector<uint8_t>(voll.begin() + 2, voll.begin() + 6),
              (std::vector<uint8_t>{0x01, 0x80, 0x00, 0x01}));
    // Input 2 has the second pair of bytes. The first combines the kind of source with the
    // inversion, the second holds the source number 5.
    EXPECT_EQ(voll[0x42], 0x81);
    EXPECT_EQ(voll[0x43], 0x05);
}

TEST_F(R500FunkRahmen, RecordReadsBackWithItsMessages)
{
    auto* logik = Platziere<r500FunkLogik>();
    logik->GetFunk().SetWert(3);
    logik->GetEingang(4).SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    logik->GetErg().SetAusgang(3, true);
    // 0xC001 stands for the outputs 1, 15 and 16.
    logik->GetInv().SetAlle(0xC001);
    std::vector<uint8_t> record = r500test::Slot(*logik);
    // A count of 6 is within its range and so raises no message, but it does not fit the single
    // fed input 4.
    record[0x00] = 6;

    auto* gelesen = Platziere<r500FunkLogik>();
    EXPECT_TRUE(r500test::Lies(*gelesen, record).empty());
    EXPECT_EQ(gelesen->GetAnz().GetWert(), 4) << "the count follows the inputs read";
    EXPECT_EQ(gelesen->GetErg().GetAlle(), 0x0004u);
    EXPECT_EQ(gelesen->GetInv().GetAlle(), 0xC001u);
    EXPECT_EQ(gelesen->GetEingang(4).GetIndex(), 2);
    record[0x00] = 6;
    // The derived count is what gets written, so the 6 from the record is not passed on.
    EXPECT_EQ(r500test::Slot(*gelesen)[0x00], 4);

    // 0 and 4 lie just outside the two ranges. The function falls back to its default, while the
    // count becomes 4 again because input 4 is still read as fed.
    record[0x00] = 0;
    record[0x01] = 4;
    auto* falsch = Platziere<r500FunkLogik>();
    const std::vector<std::string> meldungen = r500test::Lies(*falsch, record);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0], "Adresse 0x0100: Byte hat Wert 0, erlaubt 1 bis 6");
    EXPECT_EQ(meldungen[1], "Adresse 0x0101: Byte hat Wert 4, erlaubt 0 bis 3");
    EXPECT_EQ(falsch->GetFunk().GetText().utf8_string(), "Oder") << "a bad byte keeps the default";
    EXPECT_EQ(falsch->GetAnz().GetWert(), 4);
}

TEST_F(R500FunkRahmen, MemoryFollowsTheCount)
{
    d2aSmrtPtr<r500FunkLogik> logik = new r500FunkLogik;
    struct Case {
        std::vector<int> gespeist;
        int anz, parameter;
    };
    // The highest number counts, not how many inputs are fed: input 4 alone gives 4. With no input
    // fed the count is still 1. The parameter memory is 8 + 2 * count, so 10, 16 and 20.
    for (const Case& c : {Case{{}, 1, 10}, Case{{4}, 4, 16}, Case{{1, 2, 3, 4, 5, 6}, 6, 20}}) {
        // The same block serves all cases, so the sources of the case before must be removed
        // first.
        for (int n = 1; n <= 6; ++n)
            logik->GetEingang(n).ResetQuelle();
        for (int n : c.gespeist)
            logik->GetEingang(n).SetQuelle(r500QuelleTyp::Eingang, 1, 0);
        logik->AnzUpdate();
        // Starting values other than 0 show that GetRam adds to the sums it is given: 3 becomes 5,
        // and b grows from 5 by the parameter memory.
        int a = 3, b = 5;
        EXPECT_TRUE(logik->GetRam(a, b));
        EXPECT_EQ(logik->GetAnz().GetWert(), c.anz);
        EXPECT_EQ(a, 5);
        EXPECT_EQ(b, 5 + c.parameter);
    }
}

TEST_F(R500FunkRahmen, ProjectElementKeepsItsChildOrder)
{
    auto* logik = Platziere<r500FunkLogik>();
    logik->GetFunk().SetWert(2);
    logik->GetEingang(3).SetQuelle(r500QuelleTyp::Ausgang, 7, 0);
    logik->GetInv().SetAusgang(4, true);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r500FunkLogik> kopie(static_cast<r500FunkLogik*>(logik->Clone(0)));
    sheet->Append(kopie.Get());
    const std::string text = r500test::SaveText(*sheet);
    const size_t anz = text.find("<wert name=\"Anz\""), f = text.find("<wert name=\"F\""),
                 inv = text.find("<av name=\"Inv\""), fg = text.find("<ev name=\"Fg\""),
                 ev6 = text.find("<ev name=\"EV6\"");
    // Checking the last key is enough. A missing earlier one would be npos, the largest possible
    // position, and fail the comparisons that follow.
    ASSERT_NE(ev6, std::string::npos) << text;
    EXPECT_LT(anz, f);
    EXPECT_LT(f, inv);
    EXPECT_LT(inv, fg);
    EXPECT_LT(fg, ev6);

    d2aSmrtPtr<d2aCanvasObject> gelesen;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    ASSERT_EQ(gelesen->GetChildObjectsCount(), 1u);
    auto* block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkLogik);
    ASSERT_TRUE(block);
    // Comparing the records covers the function, the sources and the outputs in one step, without
    // asking for the fields one by one.
    EXPECT_EQ(r500test::Slot(*block), r500test::Slot(*logik));
    EXPECT_EQ(PinsVon(*block).size(), 9u);

    // Two children swapped: the load ends naming the line and the key.
    std::string vertauscht = text;
    // The 2 takes in the closing characters of the element, so the whole element is moved.
    const size_t a = vertauscht.find("<wert name=\"Anz\""), e = vertauscht.find("/>", a) + 2;
    const size_t b = vertauscht.find("<wert name=\"F\""), be = vertauscht.find("/>", b) + 2;
    // The first element must end before the second begins, or the replacements would overlap.
    ASSERT_TRUE(a != std::string::npos && b != std::string::npos && e <= b);
    const std::string anzText = vertauscht.substr(a, e - a), fText = vertauscht.substr(b, be - b);
    // The later element is replaced first. The two may differ in length, and this order keeps the
    // positions of the earlier one valid.
    vertauscht.replace(b, be - b, anzText);
    vertauscht.replace(a, e - a, fText);
    pelkotest::LogCapture log;
    // Takes in asserts raised by the failing load, so that the test can go on to check the log.
    ExpectAsserts asserts;
    EXPECT_FALSE(r500test::LoadText(vertauscht, gelesen));
    EXPECT_TRUE(log.Contains("expected: wert 'Anz'")) << "the expected key";
    EXPECT_TRUE(log.Contains("at line")) << "and the line";
}

TEST_F(R500FunkRahmen, DocumentationInTheFramesOrder)
{
    auto* logik = Platziere<r500FunkLogik>();
    logik->GetFunk().SetWert(2);
    logik->GetErg().SetAusgang(3, true);
    logik->GetErg().SetAusgang(5, true);
    logik->GetEingang(2).SetQuelle(r500QuelleTyp::Ausgang, 4, 0);
    rgl->m_AusgangListe[4].SetBez(0, 1, 0);
    std::string evs;
    // Only input 2 is fed, by output 4. Its name is taken from the controller, so the expected
    // text does not depend on the wording of that name.
    for (int n = 1; n <= 6; ++n)
        evs += "    Eingangsvariable " + std::to_string(n) + ":\n" +
               (n == 2 ? std::string("        Quelle: Ausgang\n             4: ") +
                             rgl->m_AusgangListe[4].GetBez().utf8_string() + "\n" + "         Modus: Normal\n"
                       : std::string("        Quelle: Benutzer\n                unbenutzt\n"));
    // Here the whole text is compared, which fixes the order: inputs, outputs, then the block's
    // own parameters.
    EXPECT_EQ(r500test::Doku(*logik), "Eingangsvariable:\n"
                                      "    Freigabe Funktion:\n"
                                      "        Quelle: Benutzer\n"
                                      "        Status: Ein\n" +
                                          evs +
                                          "Ausgangsvariable:\n"
                                          "    Ergebnis:\n"
                                          "        Ausgang: 3, 5\n"
                                          "    Inv.Ergebnis:\n"
                                          "        Ausgang: Keiner\n"
                                          "Funktion: Und\n");
}

TEST_F(R500FunkRahmen, EditIsOneUndoStepAndCancelLeavesNoTrace)
{
    auto* logik = Platziere<r500FunkLogik>();
    logik->GetEingang(5).SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    // Deselects the block first, so that the selection found later must come from the edit.
    logik->SetSelected(false);
    ModalAnswers answers;
    // Makes a handler that selects a function and closes with the given button. It expects
    // function 1 each time, which in the second run also proves that the cancelled choice of 3 was
    // dropped.
    const auto waehle = [](int index, int id) {
        return [index, id](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500DlgLogik*>(d);
            EXPECT_TRUE(dlg);
            if (!dlg)
                return wxID_CANCEL;
            EXPECT_EQ(dlg->GetTitle().utf8_string().rfind("Logikfunktion", 0), 0u) << dlg->GetTitle();
            EXPECT_EQ(dlg->GetFunktionBox()->GetIndex(), 1) << "filled from the block";
            EXPECT_FALSE(dlg->GetEinVarBox(5)->GetQuelleText()->GetLabel().empty());
            dlg->GetFunktionBox()->GetButton(size_t(index))->SetValue(true);
            return id;
        };
    };
    answers.Then(waehle(3, wxID_CANCEL)).Then(waehle(2, wxID_OK));
    EXPECT_TRUE(Bearbeite(logik));
    EXPECT_FALSE(Processor()->CanUndo()) << "Cancel leaves no trace";
    EXPECT_EQ(logik->GetFunk().GetWert(), 1);

    EXPECT_TRUE(Bearbeite(logik));
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(logik->GetFunk().GetWert(), 2);
    EXPECT_EQ(logik->GetAnz().GetWert(), 5) << "the count follows the inputs on OK";
    // The variables must still point to this block after the dialog's values were taken over.
    EXPECT_EQ(logik->GetEingang(5).GetFunktion(), logik) << "variables keep their owner";
    EXPECT_TRUE(logik->GetSelected()) << "the edited block is selected";
    ASSERT_TRUE(Processor()->CanUndo());
    Processor()->Undo();
    EXPECT_EQ(logik->GetFunk().GetWert(), 1);
    EXPECT_TRUE(logik->GetSelected()) << "undo keeps the selection";
    // One undo has to use up the whole edit, function and count together.
    EXPECT_FALSE(Processor()->CanUndo()) << "one step";
    Processor()->Redo();
    EXPECT_EQ(logik->GetFunk().GetWert(), 2);
}

} // namespace
