#include "common/ZoModalDialogHook.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

TEST(ZoModalDialogHook, CountsTheModalDialogsThatAreOpen)
{
    ZoModalDialogHook hook;
    std::vector<int32_t> countWhenAllClosed;
    hook.SetOnAllClosed([&] { countWhenAllClosed.push_back(hook.GetCount()); });
    hook.Register();
    wxDialog outer(nullptr, wxID_ANY, "outer");
    wxDialog inner(&outer, wxID_ANY, "inner");
    int32_t seenInOuter = -1, seenInInner = -1;
    outer.CallAfter([&] {
        seenInOuter = hook.GetCount();
        inner.CallAfter([&] {
            seenInInner = hook.GetCount();
            inner.EndModal(wxID_OK);
        });
        inner.ShowModal();
        outer.EndModal(wxID_OK);
    });
    EXPECT_FALSE(hook.IsModalDialogOpen());
    EXPECT_EQ(outer.ShowModal(), wxID_OK);
    hook.Unregister();
    EXPECT_EQ(seenInOuter, 1);
    EXPECT_EQ(seenInInner, 2);
    EXPECT_EQ(hook.GetCount(), 0);
    EXPECT_EQ(countWhenAllClosed, std::vector<int32_t>{0}) << "once, after the outer dialog";
    EXPECT_FALSE(hook.IsModalDialogOpen());
}
