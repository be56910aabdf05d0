#include "Rgl700/devices/BetModulList.h"
#include "../../model/ElementPinsSupport.h"
#include "FakeReglerQ9.h"
#include "ModulTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;
using pelkotest::TestModul;

namespace
{

struct BetModulListTest : ::testing::Test {
    BetModulListTest()
    {
        elementtest::UseConnectionRules();
        owner->m_Rgl = &rgl;
        rgl.funktionen[4] = {1, "Kessel", {}};
        rgl.funktionen[6] = {2, "Puffer", {}};
        rgl.funktionen[7] = {3, "Solar", {}};
        rgl.vexaGeraete[4] = {1, "Zähler", {}};
    }
    FakeReglerQ9 rgl;
    d2aSmrtPtr<TestModul> owner{TestModul::Standard()};
};

} // namespace

TEST_F(BetModulListTest, NewListHasNoEntriesAndItsHeading)
{
    struct Case {
        int32_t art, kapazitaet;
        const char* heading;
    };
    for (const Case& c : {Case{1, 1, "Beteiligte Funktion"}, Case{1, 4, "Beteiligte Funktionen"},
                          Case{2, 1, "Beteiligtes Gerät"}, Case{2, 8, "Beteiligte Geräte"}}) {
        r700BetModulList liste(owner.Get(), c.art, "anz", 0, c.kapazitaet);
        EXPECT_EQ(liste.GetHeading(), wxGetTranslation(wxString::FromUTF8(c.heading)));
        EXPECT_EQ(liste.GetAnz().GetWert(), 0);
        EXPECT_EQ(liste.GetRows(), 0);
        EXPECT_FALSE(liste.IsAnySet());
        EXPECT_EQ(liste.GetId(c.kapazitaet - 1), -1);
    }
    ExpectAsserts asserts;
    r700BetModulList ohne(owner.Get(), 0, "anz", 0, 2);
    EXPECT_TRUE(asserts.Saw("!m_Heading.IsEmpty()"));
}

TEST_F(BetModulListTest, ThreeOfFourInUseTakeThreeRowsAndDashTheRest)
{
    r700BetModulList liste(owner.Get(), 1, "anz", 0, 4);
    liste.GetAnz() = 3;
    liste.SetId(0, 4);
    liste.SetId(1, 6);
    liste.SetId(3, 7);
    EXPECT_TRUE(liste.UpdateRows());
    EXPECT_EQ(liste.GetRows(), 3);
    EXPECT_FALSE(liste.UpdateRows());
    EXPECT_TRUE(liste.UpdateTexte());
    EXPECT_EQ(liste.GetText(0), "Kessel");
    EXPECT_EQ(liste.GetText(1), "Puffer");
    EXPECT_EQ(liste.GetText(2), r700BetModulList::KeinModul); // no id
    EXPECT_EQ(liste.GetText(3), r700BetModulList::KeinModul); // not in use
    EXPECT_FALSE(liste.UpdateTexte());
    rgl.funktionen[6].bez = "Speicher";
    EXPECT_TRUE(liste.UpdateTexte());
    EXPECT_EQ(liste.GetText(1), "Speicher");

    liste.GetAnz() = 0;
    EXPECT_TRUE(liste.UpdateRows());
    EXPECT_EQ(liste.GetRows(), 0);
}

TEST_F(BetModulListTest, DevicesAreLookedUpInTheDeviceList)
{
    r700BetModulList liste(owner.Get(), 2, "anz", 1, 1);
    liste.SetId(0, 4);
    liste.UpdateTexte();
    EXPECT_EQ(liste.GetText(0), wxString::FromUTF8("Zähler"));
}

TEST_F(BetModulListTest, UnresolvedOwnerKeepsItsTexts)
{
    r700BetModulList liste(owner.Get(), 1, "anz", 1, 2);
    liste.SetId(0, 4);
    owner->SetRefsUngeloest(true);
    EXPECT_FALSE(liste.UpdateTexte());
    EXPECT_EQ(liste.GetText(0), "");
}

TEST_F(BetModulListTest, IdsAreFoundReplacedAndRemoved)
{
    r700BetModulList liste(owner.Get(), 1, "anz", 3, 3);
    liste.SetId(0, 5);
    liste.SetId(2, 5);
    EXPECT_TRUE(liste.Contains(5));
    EXPECT_TRUE(liste.Contains(-1));
    liste.ReplaceId(5, 8);
    EXPECT_EQ(liste.GetId(0), 8);
    EXPECT_EQ(liste.GetId(2), 8);
    liste.RemoveId(8);
    EXPECT_FALSE(liste.IsAnySet());
    ExpectAsserts asserts;
    liste.SetId(3, 1);
    EXPECT_TRUE(asserts.Saw("idx < m_Ids.size()"));
    EXPECT_FALSE(liste.IsAnySet());
}

TEST_F(BetModulListTest, CopiesKeepTheirOwnerAndCapacity)
{
    r700BetModulList src(owner.Get(), 1, "anz", 1, 4);
    src.GetAnz() = 2;
    src.SetId(1, 6);
    src.UpdateRows();
    src.UpdateTexte();
    d2aSmrtPtr<TestModul> other = TestModul::Standard();
    r700BetModulList copy(src, other.Get());
    EXPECT_EQ(copy.GetOwner(), other.Get());
    EXPECT_EQ(copy.GetId(1), 6);
    EXPECT_EQ(copy.GetText(1), "Puffer");
    EXPECT_EQ(copy.GetRows(), 2);

    r700BetModulList klein(other.Get(), 1, "anz", 1, 2);
    klein = src;
    EXPECT_EQ(klein.GetOwner(), other.Get());
    EXPECT_EQ(klein.GetKapazitaet(), 2);
    EXPECT_EQ(klein.GetAnz().GetWert(), 2);
    EXPECT_EQ(klein.GetId(1), 6);
    EXPECT_EQ(klein.GetId(2), -1);
}

TEST_F(BetModulListTest, PasteMapsIdsOrKeepsThoseOfTheTarget)
{
    r700MapIds map(8);
    map.Set(4, 1);
    r700BetModulList liste(owner.Get(), 1, "anz", 3, 3);
    liste.SetId(0, 4);
    liste.SetId(1, 6);
    liste.MapPaste(map, true, nullptr);
    // One of them was pasted along: all are mapped.
    EXPECT_EQ(liste.GetId(0), 1);
    EXPECT_EQ(liste.GetId(1), -1);
    EXPECT_EQ(liste.GetId(2), -1);
    EXPECT_FALSE(owner->IsRefsUngeloest());

    // None pasted along from the same source: the target's own modules.
    liste.SetId(0, 6);
    liste.SetId(1, 7);
    owner->SetModified();
    liste.MapPaste(map, true, nullptr);
    EXPECT_EQ(liste.GetId(0), 6);
    EXPECT_EQ(liste.GetId(1), 7);
    EXPECT_TRUE(owner->IsRefsUngeloest());
    EXPECT_FALSE(owner->GetUpdateFlag());

    // From another source nothing is kept.
    liste.MapPaste(map, false, nullptr);
    EXPECT_FALSE(liste.IsAnySet());
}

TEST(MapIds, LookupsOutsideTheTableAreUnmapped)
{
    r700MapIds map(3);
    EXPECT_EQ(map.Get(0), -1);
    map.Set(2, 9);
    EXPECT_EQ(map.Get(2), 9);
    EXPECT_EQ(map.Get(3), -1);
    EXPECT_EQ(map.Get(-1), -1);
    {
        ExpectAsserts asserts;
        map.Set(3, 1);
        EXPECT_TRUE(asserts.Saw("fromId < m_MapIds.size()"));
    }
    EXPECT_EQ(map.GetSize(), 3u);
    map.Init(5);
    EXPECT_EQ(map.GetSize(), 5u);
    EXPECT_EQ(map.Get(2), -1);
}
