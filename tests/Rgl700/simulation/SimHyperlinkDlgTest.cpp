// The notice of a missing simulator: its frame and controls, and the link
// that opens only the address the caller gave.
#include "Rgl700/simulation/ZoSimHyperlinkDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <vector>

using pelkotest::ModalAnswers;

namespace
{

// Looks at the direct children only, in the order the parent lists them, and returns the first
// whose dynamic type is or derives from T. A control inside a nested panel is not found and gives
// null.
template <class T> T* Find(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

struct SimHyperlinkDlg : ::testing::Test {
    void SetUp() override
    {
        saved = ZoSimHyperlinkDlg::LinkOpener();
        // LinkOpener() hands out a reference to an opener shared by the dialogs, so assigning to
        // it diverts a click into the opened list instead of the system's browser.
        ZoSimHyperlinkDlg::LinkOpener() = [this](const wxString& link) {
            opened.push_back(link);
            return true;
        };
    }
    // The replacement captures this fixture, so it must not stay installed once the fixture is
    // destroyed.
    void TearDown() override { ZoSimHyperlinkDlg::LinkOpener() = saved; }

    ZoSimHyperlinkDlg::Opener saved;
    std::vector<wxString> opened;
    const wxString link = "https://example.org/Q9-Simulator";
};

TEST_F(SimHyperlinkDlg, ShowsTheMessageTheLinkAndOk)
{
    ZoSimHyperlinkDlg dlg(nullptr, "Der Simulator ist nicht installiert.", link);
    EXPECT_EQ(dlg.GetTitle(), "Pelko2");
    EXPECT_EQ(dlg.GetName(), "dialog");
    EXPECT_TRUE(dlg.HasFlag(wxCAPTION) && dlg.HasFlag(wxSYSTEM_MENU) && dlg.HasFlag(wxCLOSE_BOX));
    ASSERT_NE(Find<wxStaticText>(&dlg), nullptr);
    EXPECT_EQ(Find<wxStaticText>(&dlg)->GetLabel(), "Der Simulator ist nicht installiert.");
    ASSERT_NE(Find<wxStaticBitmap>(&dlg), nullptr);
    // The icon is 32 by 32 in device-independent pixels; at a display scale of 200% the bitmap has
    // to measure 64 by 64.
    EXPECT_EQ(Find<wxStaticBitmap>(&dlg)->GetBitmap().GetSize(), dlg.FromDIP(wxSize(32, 32)));
    wxHyperlinkCtrl* hyperlink = Find<wxHyperlinkCtrl>(&dlg);
    ASSERT_NE(hyperlink, nullptr);
    EXPECT_EQ(hyperlink->GetURL(), link);
    EXPECT_EQ(hyperlink->GetLabel(), link);
    auto* ok = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(dlg.GetDefaultItem(), ok);

    // The answers must be in place before ShowModal, which otherwise waits for a user.
    ModalAnswers answers;
    answers.Then(wxID_OK);
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(answers.Shown(), 1u);
}

TEST_F(SimHyperlinkDlg, TheLinkOpensTheCallersAddressOnly)
{
    ZoSimHyperlinkDlg dlg(nullptr, "Der Simulator ist zu alt.", link);
    wxHyperlinkCtrl* hyperlink = Find<wxHyperlinkCtrl>(&dlg);
    ASSERT_NE(hyperlink, nullptr);
    // Whatever address the click reports, the given one is opened.
    wxHyperlinkEvent click(hyperlink, hyperlink->GetId(), "file:///etc/passwd");
    // ProcessEvent runs the handler before it returns, so the list can be compared at once.
    // Comparing the whole list also catches a second opening.
    hyperlink->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(opened, std::vector<wxString>{link});
}

} // namespace
