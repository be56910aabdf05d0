// The value rows of the parameter dialogs in a real property grid: texts,
// validation, composite child rows, disabled content, choices, counts and
// the bit-set dialog.
#include "GridTestSupport.h"
#include "Rgl700/values/DataWertProperty.h"
#include "TestSupport.h"
#include "common/ZOPropertyGrid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/valtext.h>

using pelkotest::ClickButton;
using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// Fixture for the tests below, which append their rows to the inherited grid. A row made with new
// belongs to the grid once it is appended, so the tests never delete one. The helpers return UTF-8
// so that results compare directly with literals such as "[°C]".
struct WertGrid : pelkotest::GridTest {
    // The unit, brackets included, is an attribute of the row and not part of its value text, so a
    // test has to check the two separately.
    std::string Units(wxPGProperty* p) const
    {
        return p->GetAttribute(wxPG_ATTR_UNITS).GetString().utf8_string();
    }
    std::string Text(wxPGProperty* p) const { return p->GetValueAsString().utf8_string(); }
};

Wert Temperatur(int32_t v)
{
    // The number is held in tenths: 215 shows as 21.5, and the limits -200 and 1000 mean -20.0 to
    // 100.0. The expected messages and texts below depend on these limits.
    return Wert("ts", v, Einheit(1), {-200, 1000}, S16);
}

// A room-sensor value: temperature -45.0 to 45.0 and mode 0 to 3.
Wert RaumFuehler(int32_t temperatur, int32_t modus)
{
    // All three words start at 0 because the fields are then set into them one at a time; a field
    // that is not set stays 0.
    int32_t packed = 0, min = 0, max = 0;
    WertRmfTemperaturBits.SetWert(packed, temperatur);
    WertRmfModusBits.SetWert(packed, modus);
    // No mode is set in the lower bound, which leaves it at 0, the lowest mode.
    WertRmfTemperaturBits.SetWert(min, -450);
    WertRmfTemperaturBits.SetWert(max, 450);
    WertRmfModusBits.SetWert(max, 3);
    // The bounds are packed in the same way as the value, so they are to be read field by field
    // and not as plain numbers.
    return Wert("rmf", packed, Einheit(46), {min, max}, S32);
}

// A row of whole numbers (a bus address, say) refuses 2.5 saying that it
// takes whole numbers only, where a decimal row names its range alone.
TEST_F(WertGrid, AWholeNumberRowSaysSoWhenItRefuses)
{
    auto* row = new WertProperty("Adresse", "adr", wxString());
    grid->Append(row);
    row->SetWert(Wert("adr", 5, Einheit(), {1, 247}, S16));
    // Both decimal separators are tried. 248 is a whole number but one above the maximum, and it
    // gets the same message.
    for (const char* text : {"2.5", "2,5", "248"}) {
        wxVariant typed(text);
        wxPGValidationInfo info;
        // Calling the validation directly leaves the message in info and opens no message box.
        EXPECT_FALSE(row->ValidateValue(typed, info)) << text;
        EXPECT_EQ(info.GetFailureMessage(), "Ungültige Eingabe. Nur ganze Zahlen von 1 bis 247.") << text;
    }
}

TEST_F(WertGrid, NumberRowShowsValidatesAndRewritesTypedTexts)
{
    auto* row = new WertProperty("Soll", "soll", "E.V.");
    grid->Append(row);
    row->SetWert(Temperatur(215));
    EXPECT_EQ(Text(row), "21.5");
    EXPECT_EQ(Units(row), "[°C]");

    // 120 would be 1200 in tenths, above the maximum of 1000.
    wxVariant typed("120");
    wxPGValidationInfo info;
    EXPECT_FALSE(row->ValidateValue(typed, info));
    EXPECT_EQ(info.GetFailureMessage(), "Ungültige Eingabe. Wertebereich von -20.0 bis 100.0.");

    // The grid's own path: refused with a message box, value kept.
    ModalAnswers answers;
    // Filled by the handler while the box is open. If the dialog were no message box, the text
    // would stay empty and the check for the range below would fail.
    wxString shown;
    // The answer has to be queued before the change, since the box opens inside
    // ChangePropertyValue.
    answers.Then([&shown](wxDialog* dlg) {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dlg))
            shown = box->GetMessage();
        return wxID_OK;
    });
    EXPECT_FALSE(grid->ChangePropertyValue(row, "abc"));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(shown.Contains("Wertebereich von -20.0 bis 100.0.")) << shown;

    // 99.95 is 999.5 tenths and is rounded to 1000, which still lies within the limits, so the row
    // rewrites the text as 100.0.
    EXPECT_TRUE(grid->ChangePropertyValue(row, "99.95"));
    EXPECT_EQ(Text(row), "100.0");
    // Starts as an empty value, so the name, type and minimum checked below can only come from the
    // row, which kept them from SetWert through the edits.
    Wert out;
    ASSERT_TRUE(row->GetWert(out));
    EXPECT_EQ(out.GetWert(), 1000);
    EXPECT_EQ(out.GetXmlName(), "ts");
    EXPECT_EQ(out.GetTyp(), S16);
    EXPECT_EQ(out.GetMin(), -200);

    EXPECT_TRUE(grid->ChangePropertyValue(row, "5"));
    EXPECT_EQ(Text(row), "5.0");
}

// Every key of a typed number gets through the row's validator, whatever
// the range; the whole text is then taken or refused with the range.
TEST_F(WertGrid, TypedNumbersPassKeyByKeyAndAreCheckedWhole)
{
    struct Case {
        // The limits are the stored whole numbers, and the unit decides the decimals: 450 is 45.0
        // with unit 1, 100 stays 100 with unit 0, and -0.5 shows as -0.50 with unit 10.
        int32_t eh, min, max;
        const char* typed;
        const char* shown; // null: refused
        // The middle part of the message; the common opening and the final full stop are added at
        // the comparison.
        const char* message;
    } cases[] = {
        {1, 0, 450, "46", nullptr, "Wertebereich von 0.0 bis 45.0"},
        {1, 0, 450, "40", "40.0", ""},
        {0, 5, 100, "10", "10", ""},
        {0, 5, 100, "101", nullptr, "Nur ganze Zahlen von 5 bis 100"},
        {0, 0, 31, "40", nullptr, "Nur ganze Zahlen von 0 bis 31"},
        {10, -100, 12345, "-0.5", "-0.50", ""},
    };
    auto* row = new WertProperty("Zahl", "zahl", wxString());
    grid->Append(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "unit " << c.eh << " " << c.min << ".." << c.max << ": " << c.typed);
        // Each case starts at its minimum, which is the value a refused text must leave in place.
        // The same row is used again, so a change of unit and range is tested as well.
        row->SetWert(Wert("z", c.min, Einheit(c.eh), {c.min, c.max}, S32));
        // Fetched anew after SetWert, so that the validator matches the range of the current case.
        auto* keys = dynamic_cast<wxTextValidator*>(row->GetValidator());
        ASSERT_TRUE(keys);
        // Each character is tested alone, without regard to the range: for "46" with a maximum of
        // 45.0 both keys pass, and the text is refused as a whole afterwards.
        for (const char* key = c.typed; *key; ++key)
            EXPECT_TRUE(keys->IsValid(wxString(*key)).empty()) << "key " << *key << " refused";
        wxVariant typed(c.typed);
        wxPGValidationInfo info;
        if (c.shown) {
            EXPECT_TRUE(grid->ChangePropertyValue(row, c.typed));
            EXPECT_EQ(Text(row), c.shown);
        } else {
            // Refused texts skip the grid's own path, which would open a message box for them.
            EXPECT_FALSE(row->ValidateValue(typed, info));
            EXPECT_EQ(info.GetFailureMessage(), std::string("Ungültige Eingabe. ") + c.message + ".");
            Wert kept;
            ASSERT_TRUE(row->GetWert(kept));
            EXPECT_EQ(kept.GetWert(), c.min) << "the refused text changed the value";
        }
    }
}

TEST_F(WertGrid, DisabledContentShowsItsTextAndNoUnit)
{
    auto* row = new WertProperty("Soll", "soll", "E.V.");
    grid->Append(row);
    row->SetWert(Temperatur(215));
    row->EnableContent(false);
    EXPECT_EQ(Text(row), "E.V.");
    EXPECT_EQ(Units(row), "");
    EXPECT_FALSE(row->IsEnabled());
    row->SetDisabledText("Extern");
    EXPECT_EQ(Text(row), "Extern");
    // The new value is stored although it is not shown; enabling the content brings it up as 10.0.
    row->SetWert(Temperatur(100)); // a new value keeps the content hidden
    EXPECT_EQ(Text(row), "Extern");
    row->EnableContent(true);
    EXPECT_EQ(Text(row), "10.0");
    EXPECT_EQ(Units(row), "[°C]");
    EXPECT_TRUE(row->IsEnabled());
}

TEST_F(WertGrid, RoomSensorRowPacksTemperatureAndChildMode)
{
    auto* row = new WertProperty("Raum", "raum", "E.V.");
    grid->Append(row);
    row->SetWert(RaumFuehler(215, 1));
    EXPECT_EQ(Text(row), "21.5");
    EXPECT_EQ(Units(row), "[°C]");
    ASSERT_EQ(row->GetChildCount(), 1u);
    // The mode is a row of its own below the temperature. The cast is asserted because the
    // following lines use the pointer.
    auto* mode = dynamic_cast<WertEnumProperty*>(row->Item(0));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetBaseName(), "WChild1");
    EXPECT_EQ(mode->GetChoices().GetCount(), 4u);
    EXPECT_EQ(mode->GetSelection(), 1);

    EXPECT_TRUE(grid->ChangePropertyValue(row, "-3.5"));
    // The number is the position in the choices, which here equals the mode.
    EXPECT_TRUE(grid->ChangePropertyValue(mode, 3L));
    Wert out;
    ASSERT_TRUE(row->GetWert(out));
    EXPECT_EQ(out.GetEinheit(), 46);
    EXPECT_EQ(out.GetXmlName(), "rmf");
    // Both edits have to survive side by side: -3.5 arrives as -35 and the mode as 3, so neither
    // change may overwrite the other's part of the packed value.
    EXPECT_EQ(WertRmfTemperaturBits.GetWert(out.GetWert()), -35);
    EXPECT_EQ(WertRmfModusBits.GetWert(out.GetWert()), 3);

    // Disabling reaches the child; a plain value removes it again.
    row->EnableContent(false);
    EXPECT_FALSE(mode->IsContentEnabled());
    EXPECT_TRUE(mode->IsValueUnspecified());
    row->EnableContent(true);
    // The child goes away with this call, so mode must not be used after it.
    row->SetWert(Temperatur(0));
    EXPECT_EQ(row->GetChildCount(), 0u);
}

TEST_F(WertGrid, CompositeRowOutsideAGridMakesNoChildrenAndFailsItsCount)
{
    // Lives on the stack, since no grid takes ownership of it.
    WertProperty row("Raum", "raum", "");
    {
        // The inner block ends this collector before the next one starts, so the later count of 1
        // covers GetWert alone.
        ExpectAsserts asserts;
        row.SetWert(RaumFuehler(100, 2));
        EXPECT_TRUE(asserts.Saw("Property must first be appended to the property grid!"));
    }
    EXPECT_EQ(row.GetChildCount(), 0u);
    // Filled with a foreign name and value to show that they are overwritten.
    Wert out("alt", 7, Einheit(0), {0, 10}, U8);
    ExpectAsserts asserts;
    // A false result does not mean that out is untouched: it already holds the name and the
    // complete packed value, mode 2 included.
    EXPECT_FALSE(row.GetWert(out));
    EXPECT_EQ(asserts.Count(), 1u);
    EXPECT_EQ(out.GetXmlName(), "rmf");
    EXPECT_EQ(out.GetWert(), RaumFuehler(100, 2).GetWert());
}

TEST_F(WertGrid, EnumRowWithMaskOffersItsValuesInMaskOrder)
{
    auto* row = new WertEnumProperty("Modus", "modus");
    grid->Append(row);
    WertRmfModus modus("m", 1, U8);
    // The order of the mask is the order of the choices: position 0 stands for value 3 and
    // position 1 for value 1.
    modus.SetMask({3, 1});
    row->SetWert(modus);
    ASSERT_EQ(row->GetChoices().GetCount(), 2u);
    EXPECT_EQ(row->GetChoices().GetLabel(0), WertRmfModus::GetText(3));
    EXPECT_EQ(row->GetSelection(), 1);

    // Chooses by position, so 0 has to come back as value 3 and not as 0.
    EXPECT_TRUE(grid->ChangePropertyValue(row, 0L));
    WertRmfModus out("m", 0, U8);
    out.SetMask({3, 1});
    ASSERT_TRUE(row->GetWert(out));
    EXPECT_EQ(out.GetWert(), 3);
    EXPECT_TRUE(grid->ChangePropertyValue(row, 1L));
    row->GetWert(out);
    EXPECT_EQ(out.GetWert(), 1);

    row->EnableContent(false);
    EXPECT_TRUE(row->IsValueUnspecified());
    // The choice made before disabling comes back, although the row had no value in between.
    row->EnableContent(true);
    EXPECT_EQ(row->GetChoiceSelection(), 1);
}

TEST_F(WertGrid, EnumRowWithoutMaskSelectsTheValueItself)
{
    auto* row = new WertEnumProperty("Modus", "modus");
    grid->Append(row);
    row->SetWert(WertRmfModus("m", 2, U8));
    EXPECT_EQ(row->GetChoices().GetCount(), 4u);
    EXPECT_EQ(row->GetChoiceSelection(), 2);
    // Sets the row by its label this time, which has to lead to the same value as a position
    // would.
    EXPECT_TRUE(grid->ChangePropertyValue(row, WertRmfModus::GetText(3)));
    WertRmfModus out("m", 0, U8);
    row->GetWert(out);
    EXPECT_EQ(out.GetWert(), 3);
}

TEST_F(WertGrid, CountRowOffersMinimumToMaximum)
{
    auto* row = new WertAnzahlProperty("Anzahl", "anz");
    grid->Append(row);
    row->SetWert(Wert("anz", 3, Einheit::dimlos, {1, 5}, U8));
    const wxPGChoices& choices = row->GetChoices();
    ASSERT_EQ(choices.GetCount(), 5u);
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(choices.GetLabel(i), wxString::Format("%u", i + 1));
    // The position is the value less the minimum: 3 - 1 = 2.
    EXPECT_EQ(row->GetChoiceSelection(), 2);

    EXPECT_TRUE(grid->ChangePropertyValue(row, 0L));
    EXPECT_EQ(row->GetAnzahl(), 1);
    Wert out;
    ASSERT_TRUE(row->GetWert(out));
    EXPECT_EQ(out.GetWert(), 1);
    EXPECT_EQ(out.GetXmlName(), "anz");
    EXPECT_EQ(out.GetTyp(), U8);
    EXPECT_EQ(out.GetMax(), 5);

    // Created just before the call that is meant to assert. Temperatur carries unit 1, which this
    // row does not accept. The text looked for is the asserted condition itself, so rewording that
    // condition breaks this check.
    ExpectAsserts asserts;
    row->SetWert(Temperatur(10));
    EXPECT_TRUE(asserts.Saw("wert.GetEinheit() == Einheit::dimlos"));
}

TEST_F(WertGrid, BitSetDialogLaysOutBoxesAndWritesTheTickedBits)
{
    struct Case {
        // Up to eight boxes share a line: 7 gives one line of 7 columns, while 9 and 12 need two
        // lines of 8.
        int32_t anz;
        int rows;
        int cols;
    } cases[] = {{12, 2, 8}, {7, 1, 7}, {8, 1, 8}, {9, 2, 8}};
    for (const Case& c : cases) {
        // All cases share one grid, so each row gets a name of its own, such as a12.
        auto* row = new WertBitfeldProperty("Ausgänge", wxString::Format("a%d", c.anz));
        grid->Append(row);
        row->SetWert(WertAusgaenge("aus", 0x5, c.anz, U32));
        // 0x5 has bits 0 and 2 set, and the text counts from 1.
        EXPECT_EQ(row->GetValueAsString(), "1, 3");

        ModalAnswers answers;
        answers.Then([&](wxDialog* dlg) {
            auto* editor = dynamic_cast<WertBitfeldProperty::EditorDlg*>(dlg);
            EXPECT_NE(editor, nullptr);
            // An ASSERT cannot be used in a lambda that returns a value, so the missing dialog is
            // handled by hand and answered with cancel.
            if (!editor)
                return wxID_CANCEL;
            // The cast to size_t selects the overload that takes an index; a bare 0 could also
            // mean a null window or sizer.
            auto* sizer = dynamic_cast<wxGridSizer*>(editor->GetMainSizer()->GetItem(size_t(0))->GetSizer());
            EXPECT_NE(sizer, nullptr);
            if (sizer) {
                EXPECT_EQ(sizer->GetRows(), c.rows) << c.anz;
                EXPECT_EQ(sizer->GetCols(), c.cols) << c.anz;
            }
            EXPECT_EQ(dlg->GetTitle(), "Ausgänge");
            const auto& boxes = editor->GetCheckBoxes();
            EXPECT_EQ(static_cast<int32_t>(boxes.size()), c.anz);
            EXPECT_TRUE(boxes[0]->GetValue());
            EXPECT_FALSE(boxes[1]->GetValue());
            EXPECT_EQ(boxes[0]->GetName(), "check");
            // Clears the first bit and sets the last, while bit 2 is left alone to show that it is
            // kept.
            boxes[0]->SetValue(false);
            boxes[c.anz - 1]->SetValue(true);
            return wxID_OK;
        });
        ClickButton(grid, row);
        EXPECT_EQ(answers.Shown(), 1u);
        WertAusgaenge out("aus", 0, c.anz, U32);
        ASSERT_TRUE(row->GetWert(out));
        // For 12 boxes this is 0x4 | 0x800 = 0x804, for 7 it is 0x44.
        EXPECT_EQ(out.GetWert(), 0x4 | (1 << (c.anz - 1))) << c.anz;
        EXPECT_EQ(row->GetValueAsString(), out.GetText());
    }
}

TEST_F(WertGrid, BitSetDialogCancelChangesNothingAndTakesItsTitle)
{
    auto* row = new WertBitfeldProperty("Tage", "tage");
    grid->Append(row);
    // Replaces the row's label, which is the title when this attribute is not set, as in the test
    // above.
    row->SetAttribute("DialogTitle", "Wochentage wählen");
    row->SetWert(WertWochentage("wt", 0x41));
    const wxString before = row->GetValueAsString();
    ModalAnswers answers;
    answers.Then([](wxDialog* dlg) {
        EXPECT_EQ(dlg->GetTitle(), "Wochentage wählen");
        // Ticks all the boxes, so that any leak past the cancel would change 0x41.
        for (wxCheckBox* box : dynamic_cast<WertBitfeldProperty::EditorDlg*>(dlg)->GetCheckBoxes())
            box->SetValue(true);
        return wxID_CANCEL;
    });
    ClickButton(grid, row);
    EXPECT_EQ(answers.Shown(), 1u);
    WertWochentage out("wt");
    row->GetWert(out);
    EXPECT_EQ(out.GetWert(), 0x41);
    EXPECT_EQ(row->GetValueAsString(), before);
}

} // namespace
