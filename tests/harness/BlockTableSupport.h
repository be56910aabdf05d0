// What the table-driven tests of every block class of a controller check
// alike: the share of memory a block adds to the counters, and the names of
// the instantiated cases (each row's class name).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace pelkotest
{

// funk adds the row's share (ramA, ramB) to counters that already hold 5
// and 7.
template <class F, class Row> void ExpectRamShare(F& funk, const Row& row)
{
    int a = 5, b = 7;
    EXPECT_TRUE(funk.GetRam(a, b));
    EXPECT_EQ(a, 5 + row.ramA);
    EXPECT_EQ(b, 7 + row.ramB);
}

// Names a case after its row's class (field klasse).
struct ByClassName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.klasse);
    }
};

} // namespace pelkotest
