// The canvas classes that files and the library panel create by name.
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWalkers.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CanvasRegistrations, ShapesAreMadeByNameAndKnowTheirBase)
{
    for (const char* name : {"d2aText", "d2aImage"}) {
        d2aSmrtPtr<d2aObject> made = static_cast<d2aObject*>(wxCreateDynamicObject(name));
        ASSERT_NE(made.Get(), nullptr) << name;
        EXPECT_EQ(wxString(made->GetClassInfo()->GetClassName()), name);
        EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(d2aCanvasObject))) << name;
    }
    const wxClassInfo* walker = wxClassInfo::FindClass("d2aWalker_SetRoot");
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->IsKindOf(wxCLASSINFO(d2aWalkerIOHandler)));
}
