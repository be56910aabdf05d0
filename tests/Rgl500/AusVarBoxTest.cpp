// The boxes that show an RGL500 output variable's outputs, built under Xvfb.
#include "Rgl500/DataAusVarBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

using pelkotest::ExpectAsserts;

namespace
{

// Each test builds an output variable, opens a box for it on the frame and compares labels,
// enabled state and marks with the variable. SetAusVar carries the variable's outputs into the
// controls, and GetAusVar carries the ticks back into the variable passed to it. The frame belongs
// to one test and goes through Destroy, the wxWidgets way to delete a top-level window, taking its
// child windows with it.
struct AusVarBoxes : ::testing::Test {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "outputs");
    ~AusVarBoxes() override { frame->Destroy(); }

    static std::vector<wxString> Labels(wxStaticBoxSizer* box)
    {
        std::vector<wxString> labels;
        // Children are listed in the order they were created, so comparing the result also fixes
        // the order of the controls.
        for (wxWindow* child : box->GetStaticBox()->GetChildren())
            labels.push_back(child->GetLabel());
        return labels;
    }
};

TEST_F(AusVarBoxes, SpeedAndMixerBoxesOfferTheAllowedOutputsReadOnly)
{
    r500AusVar dreh(nullptr, 1, r500AusVarTyp::Drehzahl, "d", "Pumpe");
    dreh.SetAusgang(6, true);
    auto* drehBox = new r500AusDrehBox(frame, dreh, "Pumpe");
    frame->SetSizer(drehBox);
    EXPECT_EQ(drehBox->GetStaticBox()->GetLabel(), "Pumpe (Drehz.ausg.)");
    EXPECT_EQ(Labels(drehBox), (std::vector<wxString>{"A1", "A2", "A6", "A7", "A15", "A16"}));
    for (wxWindow* child : drehBox->GetStaticBox()->GetChildren())
        EXPECT_FALSE(child->IsEnabled()) << child->GetLabel();
    // GetCheck takes the output number, not a position; a number the type does not offer gives
    // null.
    EXPECT_EQ(drehBox->GetCheck(3), nullptr);
    drehBox->SetAusVar(dreh);
    EXPECT_TRUE(drehBox->GetCheck(6)->GetValue());
    EXPECT_FALSE(drehBox->GetCheck(7)->GetValue());

    r500AusVar misch(nullptr, 2, r500AusVarTyp::Mischer, "m", "Mischer");
    auto* mischBox = new r500AusMischBox(frame, misch, "Mischer");
    // SetSizer deletes the sizer set before, so drehBox must not be used from here on.
    frame->SetSizer(mischBox);
    EXPECT_EQ(mischBox->GetStaticBox()->GetLabel(), "Mischer (Mischerausg.)");
    EXPECT_EQ(Labels(mischBox), (std::vector<wxString>{"Keiner", "A3/4", "A8/9", "A10/11", "A12/13"}));
    for (wxWindow* child : mischBox->GetStaticBox()->GetChildren())
        EXPECT_FALSE(child->IsEnabled()) << child->GetLabel();
    mischBox->SetAusVar(misch);
    EXPECT_TRUE(mischBox->GetKeiner()->GetValue());
    misch.SetAusgang(10, true);
    misch.SetAusgang(8, true);
    mischBox->SetAusVar(misch);
    // A pair goes by its lower output, so 8 is "A8/9". The image byte of a mixer names the highest
    // output instead.
    EXPECT_TRUE(mischBox->GetRadio(8)->GetValue()) << "the lowest assigned pair";
    EXPECT_FALSE(mischBox->GetKeiner()->GetValue());
}

TEST_F(AusVarBoxes, SwitchBoxIsEditableOnlyForASelectableVariable)
{
    r500AusVar verdrahtet(nullptr, 1, r500AusVarTyp::Schalt15, "s", "Relais");
    auto* fest = new r500AusSchaltBox(frame, verdrahtet, "Relais");
    frame->SetSizer(fest);
    EXPECT_EQ(fest->GetStaticBox()->GetLabel(), "Relais (Schaltausg.)");
    EXPECT_EQ(fest->GetCheck(1)->GetLabel(), "A1");
    EXPECT_EQ(fest->GetCheck(14)->GetLabel(), "A14");
    EXPECT_EQ(fest->GetCheck(16)->GetLabel(), "A16 (Analog)");
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(fest->GetCheck(n)->IsEnabled()) << n;

    // Same type as above; only the last argument makes the boxes editable.
    r500AusVar waehlbar(nullptr, 1, r500AusVarTyp::Schalt15, "s", "Relais", true);
    waehlbar.SetAusgang(2, true);
    waehlbar.SetAusgang(15, true);
    auto* box = new r500AusSchaltBox(frame, waehlbar, "Relais");
    frame->SetSizer(box);
    for (int n = 1; n <= 16; ++n)
        EXPECT_TRUE(box->GetCheck(n)->IsEnabled()) << n;
    box->SetAusVar(waehlbar);
    EXPECT_TRUE(box->GetCheck(2)->GetValue());
    EXPECT_TRUE(box->GetCheck(15)->GetValue());
    box->GetCheck(2)->SetValue(false);
    box->GetCheck(4)->SetValue(true);
    box->GetAusVar(waehlbar);
    // Output n is bit n - 1: 4 and 15 give 0x4008. Output 2 is gone, so GetAusVar replaces the old
    // outputs and does not add to them.
    EXPECT_EQ(waehlbar.GetAlle(), (1u << 3) | (1u << 14));
    box->GetCheck(4)->SetValue(false);
    box->GetCheck(15)->SetValue(false);
    box->GetAusVar(waehlbar);
    EXPECT_EQ(waehlbar.GetAlle(), 0u) << "nothing ticked clears the outputs";

    ExpectAsserts asserts;
    // The box has a sixteenth check for a 15-output variable too, so the refusal comes when the
    // ticks are read back.
    box->GetCheck(16)->SetValue(true);
    box->GetAusVar(waehlbar);
    EXPECT_EQ(asserts.Count(), 1u) << "output 16 is not one of a 15-output variable";
}

} // namespace
