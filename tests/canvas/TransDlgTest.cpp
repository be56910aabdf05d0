// The transform dialog's matrix from its fields, and its refusal of fields
// that would give no usable matrix.
#include <ModalDrive.h>
#include <TestSupport.h>
#include <UserKeys.h>
#include <derav2a/canvas/src/transdlg/d2aTransDlg.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace
{

struct Fields {
    const char* moveX = "0";
    const char* moveY = "0";
    const char* scaleX = "1";
    const char* scaleY = "1";
    const char* angle = "0";
    bool vertical = false;
    bool horizontal = false;
    bool clockwise = false;
};

void Fill(d2aTransDlg& dialog, const Fields& fields)
{
    const auto text = [&](const char* name, const char* value) {
        wxDynamicCast(dialog.FindWindow(name), wxTextCtrl)->ChangeValue(value);
    };
    text("x", fields.moveX);
    text("y", fields.moveY);
    text("scalex", fields.scaleX);
    text("scaley", fields.scaleY);
    text("rotateangle", fields.angle);
    wxDynamicCast(dialog.FindWindow("vertical"), wxCheckBox)->SetValue(fields.vertical);
    wxDynamicCast(dialog.FindWindow("horizontal"), wxCheckBox)->SetValue(fields.horizontal);
    wxDynamicCast(dialog.FindWindow(fields.clockwise ? "clockwise" : "counterclockwise"), wxRadioButton)
        ->SetValue(true);
}

TEST(TransDlg, FieldsBecomeOneMatrix)
{
    struct Case {
        const char* what;
        Fields fields;
        double x, y;     // a point
        double toX, toY; // where the matrix puts it
    } cases[] = {
        {"initial values", {}, 3, 4, 3, 4},
        {"scaled about the move", {.moveX = "10", .moveY = "0", .scaleX = "2", .scaleY = "2"}, 0, 0, 10, 0},
        {"scaled about the move, off the origin",
         {.moveX = "10", .moveY = "0", .scaleX = "2", .scaleY = "2"},
         1,
         0,
         12,
         0},
        {"counter clockwise", {.angle = "90"}, 1, 0, 0, 1},
        {"clockwise", {.angle = "90", .clockwise = true}, 1, 0, 0, -1},
        {"vertical", {.vertical = true}, 3, 4, 3, -4},
        {"horizontal", {.horizontal = true}, 3, 4, -3, 4},
        {"both", {.vertical = true, .horizontal = true}, 3, 4, -3, -4},
        // Mirrored, moved, turned about the origin, then scaled about the
        // move: (3, 4) -> (3, -4) -> (13, -4) -> (4, 13) -> (-2, 13).
        {"all in their order",
         {.moveX = "10", .moveY = "0", .scaleX = "2", .scaleY = "1", .angle = "90", .vertical = true},
         3,
         4,
         -2,
         13},
    };
    d2aTransDlg dialog(nullptr, false);
    for (const Case& c : cases) {
        Fill(dialog, c.fields);
        ASSERT_TRUE(dialog.BuildTransform()) << c.what;
        double x = 0, y = 0;
        dialog.GetTransform().TransformPoint(c.x, c.y, x, y);
        EXPECT_NEAR(x, c.toX, 1e-9) << c.what;
        EXPECT_NEAR(y, c.toY, 1e-9) << c.what;
    }
}

// A fresh dialog has no sense chosen: an angle typed and applied without
// choosing one turns counter-clockwise.
TEST(TransDlg, AnAngleAppliedWithoutASenseTurnsCounterClockwise)
{
    d2aTransDlg dialog(nullptr, true);
    bool clockwise = true, counterClockwise = true;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aTransDlg>(
        answers,
        [&](d2aTransDlg& shown) {
            clockwise = wxDynamicCast(shown.FindWindow("clockwise"), wxRadioButton)->GetValue();
            counterClockwise = wxDynamicCast(shown.FindWindow("counterclockwise"), wxRadioButton)->GetValue();
            auto* angle = wxDynamicCast(shown.FindWindow("rotateangle"), wxTextCtrl);
            ASSERT_TRUE(pelkotest::UserKeys::Focus(*angle));
            angle->SelectAll();
            pelkotest::UserKeys::Type("90");
            wxUIActionSimulator mouse;
            const wxWindow* apply = shown.FindWindow("apply");
            mouse.MouseMove(apply->GetScreenRect().GetPosition() + apply->GetSize() / 2);
            pelkotest::UserKeys::Settle();
            mouse.MouseClick();
            pelkotest::UserKeys::Settle();
        },
        wxID_CANCEL);
    ASSERT_EQ(dialog.ShowModal(), wxID_OK) << "Apply did not end the dialog";
    EXPECT_FALSE(clockwise);
    EXPECT_FALSE(counterClockwise);
    double x = 0, y = 0;
    dialog.GetTransform().TransformPoint(1, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 1, 1e-9);
}

TEST(TransDlg, NoMatrixFromAZeroScaleOrAWord)
{
    d2aTransDlg dialog(nullptr, false);
    Fill(dialog, {.moveX = "5"});
    ASSERT_TRUE(dialog.BuildTransform());
    const d2aAffineMatrix kept = dialog.GetTransform();
    for (const Fields& fields : {Fields{.scaleX = "0"}, Fields{.angle = "ninety"}}) {
        Fill(dialog, fields);
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_OK);
        EXPECT_FALSE(dialog.BuildTransform());
        EXPECT_EQ(answers.Shown(), 1u);
        EXPECT_TRUE(dialog.GetTransform() == kept);
    }
}

} // namespace
