// The PID block: its record, reading its mode fields, the requirement of
// set values above 150 °C, documentation and the dialog's set-value rows.
#include "Rgl500/FunkPID.h"
#include "../model/ElementPinsSupport.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500Helfer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Covers the PID block from its packed record to its dialog. Values set through the accessors are
// checked in the written bytes, in the minimum requirement, in the documentation, in the drawing
// and in the rows of the dialog. The set values of inputs 2, 6 and 8 run through several tests:
// while such an input is fed from elsewhere, its own value counts neither for the requirement nor
// for the text, and its dialog row is disabled.
struct R500FunkPID : r500test::FunkFixture {
};

TEST_F(R500FunkPID, RecordOfANewAndAChangedBlock)
{
    auto* p = Platziere<r500FunkPID>();
    const std::vector<uint8_t> slot = r500test::Slot(*p);
    // The defaults can be found again in the documentation: 0x50 is 80 for 8.0 K, 0x32 is 50 °C,
    // 0x3C is 60 °C, 0x5A is 90 °C, 0x1E is the maximum 30 and 0x0A is P 10.
    EXPECT_EQ(
        std::vector<uint8_t>(slot.begin(), slot.begin() + 0x1A),
        (std::vector<uint8_t>{0x00, 0x50, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x5A, 0x1E, 0x00, 0x0A, 0x00, 0x00}));
    for (size_t i = 0x1A; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    p->GetAMod().SetWert(2);
    p->GetDMod().SetWert(1);
    p->GetEMod().SetWert(1);
    p->GetEBed().SetWert(1);
    p->GetStGr().SetAusgang(6, true);
    p->GetStGr().SetAusgang(16, true);
    const std::vector<uint8_t> voll = r500test::Slot(*p, 0xFF);
    // The four mode fields share this byte. AMod 2 gives 0x02, EBed 1 gives 0x40, and DMod and
    // EMod at 1 add 0x04 and 0x10, together 0x56.
    EXPECT_EQ(voll[0x00], 0x56) << "bit 7 is written as 0";
    // Two outputs make two bits in a single byte, 0x20 and 0x04. This is not the 16-bit mask of
    // the logic block, where output 16 is bit 15.
    EXPECT_EQ(voll[0x02], 0x24);
}

TEST_F(R500FunkPID, ReadingChecksModesAndBytes)
{
    auto* p = Platziere<r500FunkPID>();
    std::vector<uint8_t> slot = r500test::Slot(*p);
    slot[0x00] = 0x43; // AMod 3, EBed 1
    // One above the upper limit of 189, as the 0 below is one under the lower limit of 1 for P.
    slot[0x01] = 190;
    slot[0x17] = 0;
    auto* gelesen = Platziere<r500FunkPID>();
    // The messages come in address order, and a bad field does not end the reading.
    EXPECT_EQ(r500test::Lies(*gelesen, slot),
              (std::vector<std::string>{"Adresse 0x0100: Bits 0-1 haben Wert 3, erlaubt 0 bis 2",
                                        "Adresse 0x0101: Byte hat Wert 190, erlaubt 0 bis 189",
                                        "Adresse 0x0117: Byte hat Wert 0, erlaubt 1 bis 100"}));
    // The fields of one byte are judged separately: AMod falls back to 0 while EBed from the same
    // byte is kept.
    EXPECT_EQ(gelesen->GetAMod().GetWert(), 0);
    EXPECT_EQ(gelesen->GetEBed().GetWert(), 1);
    EXPECT_EQ(gelesen->GetDSoll().GetWert(), 80);
    EXPECT_EQ(gelesen->GetP().GetWert(), 10);
}

TEST_F(R500FunkPID, SetValuesAbove150NeedA320)
{
    struct Case {
        int nr;
        uint8_t wert;
        bool quelle;
        bool noetig;
    };
    // 150 is the last value without a requirement and 151 the first with one. The third case has
    // 151 too, but the input is fed, so the stored number no longer matters.
    for (const Case& c : {Case{8, 151, false, true}, Case{8, 150, false, false}, Case{8, 151, true, false},
                          Case{2, 200, false, true}, Case{6, 151, false, true}}) {
        auto* p = Platziere<r500FunkPID>();
        p->GetVar(c.nr).GetWert().SetWert(c.wert);
        if (c.quelle)
            p->GetVar(c.nr).SetQuelle(r500QuelleTyp::Eingang, 3, 0);
        // The query starts at 228 and is raised by the block. A fresh one is needed for each case,
        // because a 320 left from the case before would hide the result.
        r500AnfAbfrage abfrage(r500RglTyp(r500RglTyp::A), 228, 0);
        // The return value tells whether the block raised the requirement, and m_MinOs holds the
        // level reached.
        EXPECT_EQ(p->GetMinAnf(abfrage), c.noetig) << c.nr << " " << int(c.wert);
        EXPECT_EQ(abfrage.m_MinOs, c.noetig ? 320 : 228);
    }
}

TEST_F(R500FunkPID, Documentation)
{
    auto* p = Platziere<r500FunkPID>();
    p->GetEBed().SetWert(1);
    p->GetAMod().SetWert(1);
    const std::string ende = "Ausgangsvariable:\n"
                             "    Stellgröße:\n"
                             "        Drehz.Ausg.: Keiner\n"
                             "Absolutwertreg.:\n"
                             "    Modus: Normal\n"
                             "    T.Abs.Soll: 50 °C\n"
                             "Differenzregelung:\n"
                             "    Modus: Aus\n"
                             "    Diff. Soll: 8.0 K\n"
                             "Ereignisregelung:\n"
                             "    Modus: Aus\n"
                             "    Beding.: Ist < Schw\n"
                             "    T.Akt.Schw: 60 °C\n"
                             "    T.Reg.Soll: 90 °C\n"
                             "Stellgröße:\n"
                             "    Maximal: 30\n"
                             "    Minimal: 0\n"
                             "Regelparameter:\n"
                             "    P: 10\n"
                             "    I: 0\n"
                             "    D: 0\n";
    const std::string doku = r500test::Doku(*p);
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    // SollEV holds the numbers of the inputs with a set value of their own. Once they are all fed,
    // the three labels must be gone from the whole text, not just from its end.
    for (const int nr : r500FunkPID::SollEV)
        p->GetVar(nr).SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    const std::string ohne = r500test::Doku(*p);
    for (const char* label : {"T.Abs.Soll", "T.Akt.Schw", "T.Reg.Soll"})
        EXPECT_EQ(ohne.find(label), std::string::npos) << label;
}

TEST_F(R500FunkPID, CaptionsStandInTheRowsWithoutPins)
{
    auto* p = Platziere<r500FunkPID>();
    // A tenth of a pixel per unit: 480 by 440 pixels.
    const wxImage bild = elementtest::DrawOnWhite(p, 500, 0.1);
    const wxColour schwarz(0, 0, 0);
    // At this scale the rows lie at 1200, 2100 and 3000 units. The band of 8 pixels to either side
    // leaves room for the height of the letters.
    for (const int y : {120, 210, 300})
        EXPECT_TRUE(elementtest::HasColour(bild, 30, y - 8, 150, y + 8, schwarz)) << y;
    // The title stands on the white body: black, as yellow would not read.
    EXPECT_TRUE(elementtest::HasColour(bild, 34, 14, 180, 32, schwarz)) << "the title";
    EXPECT_FALSE(elementtest::HasColour(bild, 34, 14, 180, 32, wxColour(255, 255, 0))) << "the title";
}

TEST_F(R500FunkPID, VariablesByNumber)
{
    auto* p = Platziere<r500FunkPID>();
    // The addresses are compared, so both ways must lead to the same variable and not to a copy.
    // Numbers above the last variable give a null pointer, which callers have to expect.
    EXPECT_EQ(p->GetEV(8), &p->GetVar(8));
    EXPECT_EQ(p->GetEV(9), nullptr);
    EXPECT_EQ(p->GetAV(1), &p->GetStGr());
    EXPECT_EQ(p->GetAV(2), nullptr);
}

TEST_F(R500FunkPID, DialogDisablesFedSetValuesAndTakesOverOnOk)
{
    auto* p = Platziere<r500FunkPID>();
    p->GetVar(6).SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgPID*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetSollZeile(2)->IsEnabled());
        // The rows are addressed by the number of the input variable, not by their position in the
        // dialog.
        EXPECT_FALSE(dlg->GetSollZeile(6)->IsEnabled()) << "a fed threshold has no set value";
        EXPECT_TRUE(dlg->GetSollZeile(8)->IsEnabled());
        // The row starts at the default 90, and 61 steps lead to 151, just past the limit that the
        // requirement test uses.
        dlg->GetSollZeile(8)->SetIndex(dlg->GetSollZeile(8)->GetIndex() + 61);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(p));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(p->GetVar(8).GetWert().GetWert(), 151);
    // The value taken over from the dialog must count for the requirement in the same way as one
    // set directly.
    r500AnfAbfrage abfrage(r500RglTyp(r500RglTyp::A), 228, 0);
    EXPECT_TRUE(p->GetMinAnf(abfrage));
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500FunkPID, DialogCancelLeavesNoTrace)
{
    auto* p = Platziere<r500FunkPID>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        if (auto* dlg = dynamic_cast<r500DlgPID*>(d))
            dlg->GetSollZeile(2)->SetIndex(0);
        return wxID_CANCEL;
    });
    // The edit reports true after Cancel as well, so the result does not tell whether anything was
    // changed. The value and the undo state do.
    EXPECT_TRUE(Bearbeite(p));
    EXPECT_EQ(p->GetVar(2).GetWert().GetWert(), 50);
    EXPECT_FALSE(Processor()->CanUndo());
}

} // namespace
