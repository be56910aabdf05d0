// The find dialog's categories as the controllers fill them.
#include "model/FindCategory.h"
#include "TestSupport.h"
#include "model/Zoco.h"

#include <gtest/gtest.h>

TEST(FindCategory, EntriesKeepTheirObjectsCounted)
{
    FindCategory kat("Eingang");
    EXPECT_EQ(kat.GetName(), "Eingang");
    EXPECT_EQ(kat.GetObjCount(), 0u);
    EXPECT_FALSE(kat.GetSortObjects());
    EXPECT_FALSE(kat.GetNameMatched());

    d2aSmrtPtr<Zoco> a = new Zoco, b = new Zoco;
    d2aCanvasObjectList beide;
    beide.push_back(a.Get());
    beide.push_back(b.Get());
    kat.AddObject("1: Vorlauf", a.Get());
    kat.AddObject("2: Ruecklauf", beide);
    // Emptying the caller's list must leave entry 1 with its two objects, as the category keeps a
    // list of its own.
    beide.clear();
    ASSERT_EQ(kat.GetObjCount(), 2u);
    EXPECT_EQ(kat.GetObjectName(1), "2: Ruecklauf");
    EXPECT_EQ(kat.GetObjCanvasObjectList(0).size(), 1u);
    EXPECT_EQ(kat.GetObjCanvasObjectList(1).size(), 2u);
    EXPECT_FALSE(kat.GetObjects()[1].m_matched);
    // The entries hold their objects: the caller's references may go.
    EXPECT_EQ(a->GetRefCount(), 3);
    // The count of 3 is a itself, entry 0 and entry 1; once a lets go, the two entries keep the
    // object at 2.
    a = nullptr;
    EXPECT_EQ(kat.GetObjects()[0].m_objects.front()->GetRefCount(), 2);
}

TEST(FindCategory, AnEntryPastTheEndIsAnInternalError)
{
    FindCategory kat("Fixwert");
    kat.AddObject("1: Sollwert", new Zoco);
    // Must be alive before the two bad lookups: index 1 is the first past the single entry, and
    // each lookup raises one assert and answers with an empty result.
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(kat.GetObjectName(1), "");
    EXPECT_TRUE(kat.GetObjCanvasObjectList(5).empty());
    EXPECT_EQ(asserts.Count(), 2u);
    EXPECT_TRUE(asserts.Saw("nr < m_objects.size()"));
}
