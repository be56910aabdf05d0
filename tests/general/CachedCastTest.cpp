#include <derav2a/general/d2aCachedCast.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cachedcasttest
{

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Left : Base {
    int left = 1;
};
struct Right : Base {
    int right = 2;
};
// Two Base parts: which one a pointer shows decides nothing about the
// object, but it is part of what the answer depends on.
struct Both : Left, Right {
    int both = 3;
};
struct LeftOne : Left {
};
struct LeftTwo : Left {
};
// Two Left parts: a cast to Left finds the one around the Base it starts
// from.
struct TwoLefts : LeftOne, LeftTwo {
};
struct Mixin {
    virtual ~Mixin() = default;
    int mixin = 4;
};
struct Other : Base {
};
struct WithMixin : Other, Mixin {
};
struct Deeper : WithMixin {
};

} // namespace cachedcasttest

using namespace cachedcasttest;

TEST(CachedCast, GivesWhatDynamicCastGivesForEveryClassAndPart)
{
    Both both1, both2;
    WithMixin mixed1, mixed2;
    Deeper deeper;
    Other other;
    TwoLefts lefts;
    Left left;
    Right right;
    // More classes and parts than the cast remembers, asked three times
    // over, so that answers are found, forgotten and found again.
    const std::vector<Base*> objects = {static_cast<Left*>(&both1),
                                        static_cast<Right*>(&both1),
                                        static_cast<Left*>(&both2),
                                        static_cast<Right*>(&both2),
                                        static_cast<LeftOne*>(&lefts),
                                        static_cast<LeftTwo*>(&lefts),
                                        &mixed1,
                                        &mixed2,
                                        &deeper,
                                        &other,
                                        &left,
                                        &right};
    for (int round = 0; round < 3; ++round) {
        for (Base* object : objects) {
            EXPECT_EQ(d2aCachedCast<Left>(object), dynamic_cast<Left*>(object));
            EXPECT_EQ(d2aCachedCast<Right>(object), dynamic_cast<Right*>(object));
            EXPECT_EQ(d2aCachedCast<Both>(object), dynamic_cast<Both*>(object));
            EXPECT_EQ(d2aCachedCast<Mixin>(object), dynamic_cast<Mixin*>(object));
            EXPECT_EQ(d2aCachedCast<const WithMixin>(static_cast<const Base*>(object)),
                      dynamic_cast<const WithMixin*>(object));
        }
    }
    // The answers point into the object asked about, not the one before.
    EXPECT_EQ(d2aCachedCast<Right>(static_cast<Left*>(&both2)), static_cast<Right*>(&both2));
    EXPECT_EQ(d2aCachedCast<Left>(static_cast<Base*>(static_cast<LeftTwo*>(&lefts))),
              static_cast<Left*>(static_cast<LeftTwo*>(&lefts)));
    EXPECT_EQ(d2aCachedCast<Mixin>(static_cast<Base*>(&mixed2))->mixin, 4);
    EXPECT_EQ(d2aCachedCast<Base>(static_cast<Mixin*>(&deeper)), static_cast<Base*>(&deeper));
    EXPECT_EQ(d2aCachedCast<Left>(static_cast<Base*>(nullptr)), nullptr);
}

TEST(CachedCast, AnObjectMadeWhereAnotherDiedGetsItsOwnAnswer)
{
    // Freed memory is taken again by an object of another class.
    auto storage = std::make_unique<unsigned char[]>(sizeof(Both) + sizeof(WithMixin));
    Base* first = new (storage.get()) Other;
    EXPECT_EQ(d2aCachedCast<Mixin>(first), nullptr);
    first->~Base();
    auto* second = new (storage.get()) WithMixin;
    EXPECT_EQ(d2aCachedCast<Mixin>(static_cast<Base*>(second)), static_cast<Mixin*>(second));
    second->~WithMixin();
}
