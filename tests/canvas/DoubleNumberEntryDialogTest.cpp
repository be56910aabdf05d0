/*
 * Checks the number prompt by letting a scripted answer play the user. Ask queues an answer, makes
 * the blocking call that opens the dialog, and returns the number that comes out; Type builds the
 * usual answer, which fills the field and presses a button. The answer runs while the dialog is
 * open, so whatever a test wants to see of the dialog has to be read inside it. Two tests also
 * build the dialog directly to see states the function's result hides.
 */
#include <derav2a/canvas/src/drawing/d2aDoubleNumberEntryDialog.h>

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <cfloat>

using pelkotest::ModalAnswers;

namespace
{

wxTextCtrl* Field(wxDialog* dialog)
{
    // The control is looked up by its window name below the dialog. The cast gives null when
    // nothing of that name and type is found, and callers use the result unchecked.
    return wxDynamicCast(wxWindow::FindWindowByName("text", dialog), wxTextCtrl);
}

// Types text into the field and presses a button as the user would.
ModalAnswers::Answer Type(const wxString& text, int button = wxID_OK)
{
    // Text and button are captured by value because the answer runs after Type has returned.
    return [text, button](wxDialog* dialog) {
        Field(dialog)->ChangeValue(text);
        wxCommandEvent press(wxEVT_BUTTON, button);
        press.SetEventObject(dialog);
        // The event is handled before this call returns, so the return code read next already
        // reflects the dialog's verdict on the text.
        dialog->ProcessWindowEvent(press);
        return dialog->GetReturnCode();
    };
}

double Ask(const ModalAnswers::Answer& answer)
{
    // The queue must be in place before the prompt opens, or the call would have nobody to answer
    // it.
    ModalAnswers answers;
    answers.Then(answer);
    const double result = wxGetDoubleNumberFromUser("Give normalize factor:", "Normalize", "Normalize factor",
                                                    1.0, 0.0, 10000.0);
    EXPECT_EQ(answers.Shown(), 1u);
    return result;
}

} // namespace

TEST(DoubleNumberEntryDialog, FieldShowsTheValueSelected)
{
    wxString shown, selected, title;
    size_t inputRow = 0;
    Ask([&](wxDialog* dialog) {
        shown = Field(dialog)->GetValue();
        selected = Field(dialog)->GetStringSelection();
        title = dialog->GetTitle();
        inputRow = Field(dialog)->GetContainingSizer()->GetItemCount();
        return wxID_CANCEL;
    });
    EXPECT_EQ(shown, "1.000000");
    EXPECT_EQ(selected, "1.000000");
    EXPECT_EQ(title, "Normalize factor");
    EXPECT_EQ(inputRow, 2u); // prompt and field

    // Without a prompt the row holds the field alone.
    wxDoubleNumberEntryDialog bare(nullptr, "Give angle to rotate:", "", "Angle", 0.0, -180.0, 180.0);
    EXPECT_EQ(Field(&bare)->GetContainingSizer()->GetItemCount(), 1u);
    EXPECT_EQ(Field(&bare)->GetValue(), "0.000000");
}

TEST(DoubleNumberEntryDialog, OnlyFiniteNumbersWithinTheBoundsCount)
{
    // Ask uses the bounds 0 to 10000, and both ends count: "10000" is returned as it is, while
    // "10000.001" gives DBL_MAX, the same result as Cancel.
    struct Case {
        const char* typed;
        int button;
        double expected;
    } cases[] = {
        {"1.000000", wxID_OK, 1.0},    {"2.5", wxID_OK, 2.5},           {"0", wxID_OK, 0.0},
        {"10000", wxID_OK, 10000.0},   {"10000.001", wxID_OK, DBL_MAX}, {"-0.5", wxID_OK, DBL_MAX},
        {"", wxID_OK, DBL_MAX},        {"abc", wxID_OK, DBL_MAX},       {"2.5x", wxID_OK, DBL_MAX},
        {"nan", wxID_OK, DBL_MAX},     {"inf", wxID_OK, DBL_MAX},       {"-inf", wxID_OK, DBL_MAX},
        {"2.5", wxID_CANCEL, DBL_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(Type(c.typed, c.button)), c.expected) << '"' << c.typed << '"';
    EXPECT_EQ(Ask([](wxDialog*) { return wxID_CANCEL; }), 1.7976931348623157e308);
}

TEST(DoubleNumberEntryDialog, ValueOutsideTheBoundsReadsAsMinusOne)
{
    wxDoubleNumberEntryDialog dialog(nullptr, "Give angle to rotate:", "Rotate", "Angle", 0.0, -180.0, 180.0);
    Field(&dialog)->ChangeValue("181");
    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
    dialog.ProcessWindowEvent(press);
    // Pressing OK on 181 with an upper bound of 180 ends as Cancel. The -1 alone does not show
    // this, since -1 is itself within -180 to 180; the return code tells the two apart.
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(dialog.GetValue(), -1.0);
}

TEST(DoubleNumberEntryDialog, TextRoundTripsUnderADecimalComma)
{
    const bool ran = pelkotest::WithLocale("de_DE.UTF-8", [] {
        wxString shown;
        const double result = Ask([&shown](wxDialog* dialog) {
            shown = Field(dialog)->GetValue();
            // Feeds back exactly the text the field showed, so formatting and parsing must agree
            // on the decimal comma.
            return Type(shown)(dialog);
        });
        EXPECT_EQ(shown, "1,000000");
        EXPECT_EQ(result, 1.0);
        EXPECT_EQ(Ask(Type("2,5")), 2.5);
    });
    // The expectations sit inside the callback, so without the locale none of them has run and the
    // test is marked as skipped rather than passed.
    if (!ran)
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
}
