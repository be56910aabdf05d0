// The element index as a container: slots 0..count of each kind, numbers
// outside refused, kinds appended in order.
#include "Rgl700/controller/ElementIndex.h"

#include <gtest/gtest.h>

TEST(ElementIndex, SlotsFromZeroToTheCountOfEachKind)
{
    r700ElementIndex index;
    index.AddArt(2);
    index.AddArt(0);
    d2aSmrtPtr<Zoco> a = new Zoco, b = new Zoco;
    EXPECT_TRUE(index.Add(0, 0, a.Get()));
    EXPECT_TRUE(index.Add(0, 2, a.Get()));
    EXPECT_TRUE(index.Add(0, 2, b.Get()));
    EXPECT_TRUE(index.Add(1, 0, b.Get()));
    // Numbers and kinds without a slot leave the index as it was.
    EXPECT_FALSE(index.Add(0, 3, a.Get()));
    EXPECT_FALSE(index.Add(0, -1, a.Get()));
    EXPECT_FALSE(index.Add(1, 1, a.Get()));
    EXPECT_FALSE(index.Add(2, 0, a.Get()));

    EXPECT_EQ(index.GetAnzahl(0), 2);
    EXPECT_EQ(index.GetAnzahl(1), 0);
    EXPECT_EQ(index.GetAnzahl(2), -1);
    ASSERT_EQ(index.GetElemente(0, 2).size(), 2u);
    EXPECT_EQ(index.GetElemente(0, 2)[1].Get(), b.Get());
    EXPECT_FALSE(index.IsGezeigt(0, 1));
    EXPECT_TRUE(index.GetElemente(0, 3).empty());
    EXPECT_TRUE(index.GetElemente(7, 0).empty());
    // The index holds its elements.
    EXPECT_EQ(a->GetRefCount(), 3);

    r700ElementIndex ziel;
    ziel.AddArt(5);
    ziel.Append(std::move(index));
    EXPECT_EQ(ziel.GetAnzArten(), 3u);
    EXPECT_EQ(ziel.GetAnzahl(1), 2);
    EXPECT_TRUE(ziel.IsGezeigt(2, 0));
    EXPECT_EQ(index.GetAnzArten(), 0u);
}
