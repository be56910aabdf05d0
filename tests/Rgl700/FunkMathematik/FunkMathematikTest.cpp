// The mathematics block: its 121-byte record and the layouts of versions 15
// and 3, files before 1.0.15 that cut off, the formula in documentation and
// dialog, the result rows following the quantity and "E.V." for fed inputs.
#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using FunkMathematikTest = funktest::MitDlg<r700FunkMathematik>;

TEST_F(FunkMathematikTest, NewBlockRecord)
{
    d2aSmrtPtr<r700FunkMathematik> funk = Neu();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(122); // "Fg" on
    // Nine input records of 11 bytes fill bytes 0 to 98, "Fg" first, and a record's value starts 7
    // bytes in. This k counts from the input after "Fg": k = 4 gives 11 + 44 + 7 = 62, the value
    // of input 5, operand A. The operands carry five decimals, so 1.00000 is held as 100000.
    for (size_t k = 4; k < 8; ++k)
        funktest::Setze(erwartet, 11 + 11 * k + 7, 100000, 4); // operands 1.00000
    erwartet[99] = 4;                                          // "FktGr"
    erwartet[101] = erwartet[102] = erwartet[103] = 2;         // "x"; "Funk" 0, "Rund" 0
    // One byte more than the record is asked for. It has to keep the fill 0xA5; any other value
    // would mean the block wrote past its 121 bytes.
    erwartet[121] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 122), erwartet);
    EXPECT_EQ(funk->GetEingang(5).GetWert().GetTextZahlEh(), "1.00000");
    EXPECT_EQ(funk->GetEingang(1).GetWert().GetTextZahlEh().utf8_string(), "0.0 [°C]");
    EXPECT_EQ(funk->GetFormel(), "( ( A x B ) x ( C x D ) )");
    EXPECT_EQ(funk->GetFipDatas()[2].m_Label, "Erg. ABCD (Frg.=Aus)");
}

TEST_F(FunkMathematikTest, OlderImagesCutOffAndMayLackTheOutputs)
{
    // The images of versions 15 and 3 have no rounding byte, so their outputs start at 104 instead
    // of 105 and the block has to come out with 3, cutting off. From version 3 the outputs are not
    // taken over either.
    struct Case {
        int32_t version;
        size_t ausgaenge;
        int32_t rund;
        bool ausgangGelesen;
    } cases[] = {{21, 105, 1, true}, {16, 105, 1, true}, {15, 104, 3, true}, {3, 104, 3, false}};
    for (const Case& c : cases) {
        std::vector<uint8_t> record = funktest::Record(*Neu(), 121);
        record[104] = 1; // "Aufrunden" where the rounding is held
        record[105] = 0;
        // Has to follow the clearing of byte 105, which in versions 16 and 21 is itself the first
        // output byte. For 15 and 3 the mark lands on 104 in place of the rounding. Bit 0 stands
        // for output 1.
        record[c.ausgaenge] = 0x01;
        funktest::RecordImage image(record, c.version);
        d2aSmrtPtr<r700FunkMathematik> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetRund().GetWert(), c.rund) << c.version;
        EXPECT_EQ(funk->GetAV(0)->HatAusgang(1), c.ausgangGelesen) << c.version;
    }
}

TEST_F(FunkMathematikTest, FilesBefore1015CutOff)
{
    d2aSmrtPtr<r700FunkMathematik> funk = Neu();
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_EQ(funktest::Kinder(text)[0], "wert FktGr");
    EXPECT_EQ(funktest::Kinder(text)[13], "wert OPCD");
    // Both loads use the same text, which holds the new block's rounding 0. The 3 under "1.0.14"
    // therefore comes from the version and not from the file's value.
    for (const char* version : {"1.0.14", "1.0.15"}) {
        d2aSmrtPtr<r700FunkMathematik> gelesen = funktest::Geladen<r700FunkMathematik>(text, version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetRund().GetWert(), std::string(version) == "1.0.14" ? 3 : 0) << version;
    }
}

TEST_F(FunkMathematikTest, DocumentationListsFormulaThenTheOperandsOneStepIn)
{
    d2aSmrtPtr<r700FunkMathematik> funk = Neu();
    funk->GetFunk() = 3;
    // Operators are held as indices: 0 is "+", 1 is "-", 2 is "x" and 3 is ":". OpBC joins the two
    // brackets.
    funk->GetOpAB() = 0;
    funk->GetOpBC() = 3;
    funk->GetOpCD() = 1;
    // Inputs 5 to 8 are the operands A to D, so this feeds B, which then has no fixed value to
    // list.
    funk->GetEingang(6).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    const std::string doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("sin( ( A + B ) : ( C - D ) )"), std::string::npos);
    EXPECT_LT(doku.find("Runden"), doku.find("Ergebnis CD (Frg.=Aus)"));
    EXPECT_LT(doku.find("Formel"), doku.rfind("Eingangsvariable A"));
    // The blanks required after the line break prove the indentation, and the required value
    // passes over mentions of an operand without one. The captured letters, strung together, check
    // selection and order at once.
    const std::regex operand("\n +Eingangsvariable ([A-D]): +1\\.00000");
    std::string mitWert;
    for (auto it = std::sregex_iterator(doku.begin(), doku.end(), operand); it != std::sregex_iterator();
         ++it)
        mitWert += (*it)[1].str();
    EXPECT_EQ(mitWert, "ACD") << "operands one step in, fed ones left out";
}

TEST_F(FunkMathematikTest, DialogShowsTheFormulaAndTheResultsFollowTheQuantity)
{
    auto* funk = funktest::ImRegler<r700FunkMathematik>(*dlgRegler);
    funk->GetEingang(2).GetWert() = 1500;
    funk->GetEingang(7).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgMathematik> dlg = funktest::Dlg<r700DlgMathematik>(*funk);
    EXPECT_EQ(dlg->GetPropFormel()->GetLabel(), "Formel:   ( ( A x B ) x ( C x D ) )");
    EXPECT_EQ(dlg->GetPropOp(1)->GetLabel(), "Operator 2");
    // The rows take indices: function 2 is sqrt, and the operators 1, 5 and 4 are "-", "^" and
    // "%".
    funktest::Aendere(*dlg, dlg->GetPropFunktion(), 2L);
    funktest::Aendere(*dlg, dlg->GetPropOp(0), 1L);
    funktest::Aendere(*dlg, dlg->GetPropOp(1), 5L);
    funktest::Aendere(*dlg, dlg->GetPropOp(2), 4L);
    EXPECT_EQ(dlg->GetPropFormel()->GetLabel(), "Formel:   sqrt( ( A - B ) ^ ( C % D ) )");

    r700WertFktGr prozent("FktGr", 6, U8);
    // The row expects the position in the list of choices, not the quantity's number, hence
    // GetIndex.
    funktest::Aendere(*dlg, dlg->GetPropFktGr(), long(r700FktGrMaske().GetIndex(6)));
    EXPECT_EQ(dlg->GetPropWert(2)->GetEditWert().GetEinheit(), r700GetFktGrEinh(prozent));
    // Input 2 is a result value. Its raw 1500 survives the new quantity only as far as that
    // quantity's range allows.
    EXPECT_EQ(dlg->GetPropWert(2)->GetEditWert().GetWert(),
              std::clamp(1500, r700GetFktGrRange(prozent).Min, r700GetFktGrRange(prozent).Max));
    // Input 5 is an operand and keeps its unit when the quantity changes.
    EXPECT_EQ(dlg->GetPropWert(5)->GetEditWert().GetEinheit(), Einheit(53));
    EXPECT_FALSE(dlg->GetPropWert(7)->IsContentEnabled());
    EXPECT_TRUE(dlg->GetPropWert(6)->IsContentEnabled());
}

TEST_F(FunkMathematikTest, OkIsOneUndoStep)
{
    auto* funk = funktest::ImRegler<r700FunkMathematik>(*dlgRegler);
    EXPECT_TRUE(funktest::Edit<r700DlgMathematik>(
        *funk, wxID_OK, [](r700DlgMathematik& dlg) { funktest::Aendere(dlg, dlg.GetPropOp(2), 0L); }));
    // The edit took the last operator from 2, "x", to 0, "+"; a single Undo has to bring the 2
    // back.
    EXPECT_EQ(funk->GetOpCD().GetWert(), 0);
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetOpCD().GetWert(), 2);
}

} // namespace
