// The language set-up runs its steps by rank, in the order they were added
// within one rank, and takes each step once.
#include "common/ZoSprachSetup.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string protokoll;
void A()
{
    protokoll += "a";
}
void B()
{
    protokoll += "b";
}
void C()
{
    protokoll += "c";
}

} // namespace

TEST(SprachSetup, StepsRunByRankThenInOrderAdded)
{
    ZoSprachSetup::AddSchritt(1000001, "c", C);
    ZoSprachSetup::AddSchritt(1000000, "a", A);
    ZoSprachSetup::AddSchritt(1000001, "b", B);
    ZoSprachSetup::AddSchritt(1000000, "a again", A);
    protokoll.clear();
    ZoSprachSetup::Run();
    EXPECT_EQ(protokoll, "acb");
    const auto namen = ZoSprachSetup::GetNamen();
    ASSERT_GE(namen.size(), 3u);
    EXPECT_STREQ(namen[namen.size() - 3], "a");
    EXPECT_STREQ(namen.back(), "b");
}
