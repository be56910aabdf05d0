#include "DialogAbout.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

namespace
{

std::vector<wxStaticText*> Texts(wxWindow* dialog)
{
    std::vector<wxStaticText*> texts;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = wxDynamicCast(child, wxStaticText))
            texts.push_back(text);
    return texts;
}

} // namespace

TEST(DialogAbout, ShowsNameVersionAndHomepage)
{
    DialogAbout dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Info");
    const auto texts = Texts(&dlg);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0]->GetLabel(), "P E L K O 2");
    EXPECT_EQ(texts[0]->GetFont().GetPixelSize().y, 28);
    EXPECT_EQ(texts[0]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(texts[1]->GetLabel(), "Version 1.25");
    EXPECT_EQ(texts[1]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(texts[2]->GetLabel().Find("2026"), wxNOT_FOUND);
    EXPECT_EQ(texts[4]->GetLabel(), "Homepage:");

    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : dlg.GetChildren())
        if (auto* l = wxDynamicCast(child, wxHyperlinkCtrl))
            link = l;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL(), link->GetLabel());

    auto* ok = wxDynamicCast(dlg.FindWindow(wxID_OK), wxButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLabel(), "OK");
    EXPECT_EQ(dlg.GetDefaultItem(), ok);
}

TEST(DialogAbout, OkClosesIt)
{
    DialogAbout dlg(nullptr);
    dlg.CallAfter([&dlg] {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dlg.FindWindow(wxID_OK));
        dlg.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
}
