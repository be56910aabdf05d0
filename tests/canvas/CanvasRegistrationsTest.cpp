// The canvas classes that files and the library panel create by name.
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CanvasRegistrations, ShapesAreMadeByNameAndKnowTheirBase)
{
    for (const char* name : {"d2aText", "d2aImage", "d2aCameleon", "d2aCameleonInst"}) {
        // A name without a registered class or default constructor gives null, and the cast keeps
        // it null, so the check has to come before made is used.
        d2aSmrtPtr<d2aObject> made = static_cast<d2aObject*>(wxCreateDynamicObject(name));
        ASSERT_NE(made.Get(), nullptr) << name;
        EXPECT_EQ(wxString(made->GetClassInfo()->GetClassName()), name);
        EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(d2aCanvasObject))) << name;
    }
    // FindClass also finds classes that cannot be created, so being registered and being creatable
    // are checked apart.
    const wxClassInfo* walker = wxClassInfo::FindClass("d2aWalker_SetRoot");
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->IsKindOf(wxCLASSINFO(d2aWalkerIOHandler)));
    // A walk is started by code with its drawing, never made by name.
    EXPECT_FALSE(walker->IsDynamic());
    EXPECT_EQ(wxCreateDynamicObject("d2aWalker_SetRoot"), nullptr);
}

TEST(CanvasRegistrations, TheMasterToolsAreKnownByNameButNotMadeByIt)
{
    const wxClassInfo* const* known = d2aMasterDrawBase::ClassesKnownByName();
    // The list ends with a null pointer. Stopping here when it holds fewer than two classes keeps
    // known[2] from being read past its end.
    ASSERT_TRUE(known[0] && known[1]);
    EXPECT_EQ(known[2], nullptr);
    for (const char* name : {"d2aGraphicsMasterTool", "d2aMasterTagGroups", "d2aDragNewTool"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_FALSE(info->IsDynamic()) << name;
        EXPECT_EQ(wxCreateDynamicObject(name), nullptr) << name;
    }
    // The loop above has asserted these lookups, so the results are used here without a null
    // check.
    for (const char* name : {"d2aGraphicsMasterTool", "d2aMasterTagGroups"})
        EXPECT_EQ(wxString(wxClassInfo::FindClass(name)->GetBaseClassName1()), "d2aMasterDrawBase") << name;
}
