// The coordinate entry dialog's point from its entries, and the relabelling
// between Cartesian and polar entries.
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/snap/d2aCoordinateEntry.h>

#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

TEST(CoordinateEntry, EntriesGiveTheAbsolutePoint)
{
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    const wxPoint2DDouble saved = habitat->GetCursorPosition();
    habitat->SetCursorPosition(wxPoint2DDouble(100, 200));
    struct Case {
        const char* first;
        const char* second;
        bool polar, relative;
        double x, y;
        const char* shown; // empty: not compared
    } cases[] = {
        {"10", "20", false, false, 10, 20, " x = 10, y = 20"},
        {"90", "10", true, false, 0, 10, ""},
        {"5", "5", false, true, 105, 205, " x = 105, y = 205"},
        // Whole numbers: fractions are cut off; text that is no number
        // counts as 0.
        {"3.9", "seven", false, false, 3, 0, " x = 3, y = 0"},
        {"12.7", "-0.5", false, false, 12, 0, " x = 12, y = 0"},
        // An entry is read up to the first character that is no number.
        {"12mm", " -7 px", false, false, 12, -7, " x = 12, y = -7"},
    };
    d2aCoordinateEntry dialog(nullptr, wxID_ANY, false, "SetCursor");
    for (const Case& c : cases) {
        dialog.GetCartPolar()->SetSelection(c.polar ? 1 : 0);
        dialog.GetAbsRel()->SetSelection(c.relative ? 1 : 0);
        dialog.GetFirstEntry()->ChangeValue(c.first);
        dialog.GetSecondEntry()->ChangeValue(c.second);
        dialog.CalcCoord();
        EXPECT_NEAR(dialog.GetX(), c.x, 1e-9) << c.first;
        EXPECT_NEAR(dialog.GetY(), c.y, 1e-9) << c.first;
        if (*c.shown) {
            EXPECT_EQ(dialog.GetResult()->GetValue(), c.shown);
        }
    }
    habitat->SetCursorPosition(saved);
}

TEST(CoordinateEntry, PolarRelabelsAndRecalculates)
{
    d2aCoordinateEntry dialog(nullptr, wxID_ANY, true, "XY for copy");
    dialog.GetFirstEntry()->ChangeValue("0");
    dialog.GetSecondEntry()->ChangeValue("4");
    dialog.GetCartPolar()->SetSelection(1);
    wxCommandEvent choice(wxEVT_RADIOBOX, d2aCoordinateEntry::ID_CART_POLAR);
    choice.SetEventObject(dialog.GetCartPolar());
    dialog.GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(dialog.GetFirstLabel()->GetLabel(), "Ang");
    EXPECT_NEAR(dialog.GetX(), 4, 1e-9);
    EXPECT_NEAR(dialog.GetY(), 0, 1e-9);
}

} // namespace
