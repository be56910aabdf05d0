// The reference-day memory block: operand A in place of the enable input,
// its 625-byte record with the controller's history area, the rounding of
// older images and files, the formula in documentation and dialog, and its
// simulation button.
#include "Rgl700/FunkStichtag/FunkStichtag.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using FunkStichtagTest = funktest::MitDlg<r700FunkStichtag>;

// Builds the whole expected image by hand and compares it in one step, so a byte written at a
// wrong offset fails as surely as a wrong value.
TEST_F(FunkStichtagTest, NewBlockRecordWithTheHistoryArea)
{
    d2aSmrtPtr<r700FunkStichtag> funk = Neu();
    std::vector<uint8_t> erwartet(626, 0);
    // Each operand takes 11 bytes and holds its value at offset 7, so the four values start at 7,
    // 18, 29 and 40. The raw 100000 is 1.00000 with five decimals.
    for (size_t k = 0; k < 4; ++k)
        funktest::Setze(erwartet, 11 * k + 7, 100000, 4); // operands 1.00000
    // The parameter bytes follow directly on the last operand: 4 * 11 = 44.
    const uint8_t werte[] = {0x02, 0x00, 0x02, 0x02, 0x02, 0x00};
    std::copy(std::begin(werte), std::end(werte), erwartet.begin() + 44);
    // The history area holds 32 equal words from 226 up to 353: (354 - 226) / 4 = 32.
    for (size_t i = 226; i < 354; i += 4)
        funktest::Setze(erwartet, i, 0x076C0101, 4);
    // Index 625 lies one past the record. The filler must still stand there, so a block that
    // writes a byte too many is noticed.
    erwartet[625] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 626), erwartet);
}

TEST_F(FunkStichtagTest, OperandAInPlaceOfTheEnableInput)
{
    d2aSmrtPtr<r700FunkStichtag> funk = Neu();
    // The accessor of the enable input returns operand A here, so base code that asks for the
    // enable input works on an operand with its own name, unit and range.
    const r700EinVar& a = funk->GetFreigabe();
    EXPECT_EQ(a.GetXmlName(), "EVarA");
    EXPECT_EQ(a.GetLabel(), "Eingangsvariable A");
    EXPECT_EQ(a.GetTyp().GetWert(), 2);
    EXPECT_EQ(a.GetBenTyp().GetWert(), 3);
    EXPECT_EQ(a.GetWert().GetTextZahlEh(), "1.00000");
    EXPECT_EQ(a.GetWert().GetRange().Min, -999999999);
    const auto& fip = funk->GetFipDatas();
    ASSERT_EQ(fip.size(), 4u);
    // Names run with the index, 'A' + 0 to 'A' + 3, and the rows are 0 to 3 without a gap.
    for (size_t i = 0; i < fip.size(); ++i) {
        EXPECT_EQ(fip[i].m_Row, int(i));
        EXPECT_EQ(fip[i].m_Pin->GetName(), wxString::Format("EVar%c", char('A' + i)));
    }
    EXPECT_EQ(funk->GetFopDatas()[0].m_Label, "Vortageswert");
    EXPECT_EQ(funk->GetFktGr().GetWert(), 2);
    EXPECT_EQ(funk->GetFktGr().GetMask().GetSize(), 48);

    // The file must hold no element of the name "Fg", and the children are compared as a list
    // because their order counts too.
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_EQ(text.find("\"Fg\""), std::string::npos);
    EXPECT_EQ(funktest::Kinder(text),
              (std::vector<std::string>{"wert FktGr", "ev EVarA", "ev EVarB", "ev EVarC", "ev EVarD",
                                        "wert Mode", "wert MFkt", "wert OpAB", "wert OpBC", "wert OpCD",
                                        "wert Rund", "av ErgVT"}));

    const r700SimButtonListe knoepfe = funk->GetSimButtons();
    ASSERT_EQ(knoepfe.size(), 1u);
    EXPECT_TRUE(dynamic_cast<const r700SimWertButtonImpuls*>(knoepfe[0].get()));
    EXPECT_EQ(knoepfe[0]->GetLabel().utf8_string(), "Historie löschen");
}

TEST_F(FunkStichtagTest, OlderImagesAndFilesCutOff)
{
    // Byte 624, the last of the record, is the rounding. A new block has 0 there, so a result of 1
    // comes from the image and a result of 3 from the rule for older versions.
    std::vector<uint8_t> record = funktest::Record(*Neu(), 625);
    record[624] = 1;
    record[400] = 0x77; // the history area is the controller's: never read
    // The limit lies between 15 and 16: from 16 on the stored 1 is taken, before that the byte is
    // ignored and the rounding becomes 3.
    for (const auto& [version, rund] :
         std::vector<std::pair<int32_t, int32_t>>{{21, 1}, {16, 1}, {15, 3}, {0, 3}}) {
        funktest::RecordImage image(record, version);
        d2aSmrtPtr<r700FunkStichtag> funk = Neu();
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << version;
        EXPECT_EQ(funk->GetRund().GetWert(), rund) << version;
        // Writing the block again gives 0 at 400, so the 0x77 put into the image was not carried
        // over.
        EXPECT_EQ(funktest::Record(*funk, 401)[400], 0) << version;
    }

    d2aSmrtPtr<r700FunkStichtag> funk = Neu();
    funk->GetRund() = 1;
    const std::string text = funktest::Gespeichert(*funk);
    // The same text is loaded under each version, so the version alone decides. For files the
    // limit lies between 1.0.14 and 1.0.15, one number lower than for images.
    for (const auto& [version, rund] : std::vector<std::pair<const char*, int32_t>>{
             {"1.0.9", 3}, {"1.0.14", 3}, {"1.0.15", 1}, {"1.0.20", 1}}) {
        d2aSmrtPtr<r700FunkStichtag> gelesen = funktest::Geladen<r700FunkStichtag>(text, version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetRund().GetWert(), rund) << version;
    }
}

TEST_F(FunkStichtagTest, DocumentationWithoutOutputsAndWithTheUnfedOperands)
{
    d2aSmrtPtr<r700FunkStichtag> funk = Neu();
    // Input 2 is operand C. Once it has a source, its constant has no place in the documentation.
    funk->GetEingang(2).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    const std::string doku = funktest::Doku(*funk);
    EXPECT_EQ(doku.find("Ausgangsvariable"), std::string::npos);
    EXPECT_EQ(doku.find("Vortageswert"), std::string::npos);
    // The two escapes are the UTF-8 bytes of a capital delta. The literal is split after them
    // because A to D are hex digits and would otherwise be read as part of the escape.
    EXPECT_NE(doku.find("( ( \xCE\x94"
                        "A x \xCE\x94"
                        "B ) x ( \xCE\x94"
                        "C x \xCE\x94"
                        "D ) )"),
              std::string::npos);
    EXPECT_LT(doku.find("Modus"), doku.find("Runden"));
    // Collects the letter of each operand line that shows the constant, in order of appearance.
    // "ABD" therefore checks the set, the order and that no line comes twice.
    const std::regex operand("\n +Eingangsvariable ([A-D]): +1\\.00000");
    std::string mitWert;
    for (auto it = std::sregex_iterator(doku.begin(), doku.end(), operand); it != std::sregex_iterator();
         ++it)
        mitWert += (*it)[1].str();
    EXPECT_EQ(mitWert, "ABD") << "fed operands left out";
}

TEST_F(FunkStichtagTest, DialogShowsTheFormulaAsItIsChosen)
{
    auto* funk = funktest::ImRegler<r700FunkStichtag>(*dlgRegler);
    // The source is set before the dialog is built; the checks on value row 1 at the end depend on
    // it.
    funk->GetEingang(1).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgStichtag> dlg = funktest::Dlg<r700DlgStichtag>(*funk);
    // Reads the label anew at each call, since every change below may rewrite it.
    const auto formel = [&dlg] { return dlg->GetPropFormel()->GetLabel().utf8_string(); };
    EXPECT_EQ(formel(), "Formel:   ( ( \xCE\x94"
                        "A x \xCE\x94"
                        "B ) x ( \xCE\x94"
                        "C x \xCE\x94"
                        "D ) )");
    funktest::Aendere(*dlg, dlg->GetPropModus(), 1L);
    EXPECT_EQ(formel(), "Formel:   ( ( A x B ) x ( C x D ) )");
    // Function 2 puts sqrt around the formula, and the operators 0, 1 and 3 are +, - and :. They
    // stand between A and B, B and C, C and D.
    funktest::Aendere(*dlg, dlg->GetPropFunktion(), 2L);
    funktest::Aendere(*dlg, dlg->GetPropOp(0), 0L);
    funktest::Aendere(*dlg, dlg->GetPropOp(1), 1L);
    funktest::Aendere(*dlg, dlg->GetPropOp(2), 3L);
    EXPECT_EQ(formel(), "Formel:   sqrt( ( A + B ) - ( C : D ) )");
    EXPECT_EQ(dlg->GetPropOp(2)->GetLabel(), "Operator 3");
    // Rounding and quantity are no part of the formula, so the text must stay as it was.
    funktest::Aendere(*dlg, dlg->GetPropRunden(), 3L);
    funktest::Aendere(*dlg, dlg->GetPropFktGr(), 6L);
    EXPECT_EQ(formel(), "Formel:   sqrt( ( A + B ) - ( C : D ) )");
    EXPECT_FALSE(dlg->GetPropWert(1)->IsContentEnabled());
    EXPECT_EQ(dlg->GetPropWert(1)->GetValueAsString(), "E.V.");
    EXPECT_TRUE(dlg->GetPropWert(0)->IsContentEnabled());
}

TEST_F(FunkStichtagTest, OkIsOneUndoStepCancelLeavesNoTrace)
{
    auto* funk = funktest::ImRegler<r700FunkStichtag>(*dlgRegler);
    // Operator 1 stands between B and C, so the change shows in GetOpBC: 2 before, 4 after OK, 2
    // again after the undo.
    const auto aendern = [](r700DlgStichtag& dlg) { funktest::Aendere(dlg, dlg.GetPropOp(1), 4L); };
    // Cancel runs first, while the history is still empty; after the OK a step left by Cancel
    // could not be told apart.
    EXPECT_TRUE(funktest::Edit<r700DlgStichtag>(*funk, wxID_CANCEL, aendern));
    EXPECT_FALSE(dlgRegler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<r700DlgStichtag>(*funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetOpBC().GetWert(), 4);
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetOpBC().GetWert(), 2);
}

} // namespace
