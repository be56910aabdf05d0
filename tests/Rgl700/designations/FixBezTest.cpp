// The standard designation tables of fixed values and the choice of one.
#include "Rgl700/fixed/DataFixwert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(FixBezTabelle, ChoiceByTypeAndQuantity)
{
    // Types 1 and 3 have a table of their own, while 0 and 7 get FixBezTabAnz, which stands for no
    // table. For type 2 the quantity fktGr decides, and several quantities can share a table, such
    // as 8, 34 and 35. Quantities without a special table, -1 among them, end at
    // FixBezTabAllgWert.
    struct Case {
        int32_t typ, fktGr;
        r700FixBezTabelle tabelle;
    };
    const Case cases[] = {
        {1, 4, FixBezTabAllgDig},      {3, 0, FixBezTabAllgImp},      {0, 4, FixBezTabAnz},
        {7, 4, FixBezTabAnz},          {2, 4, FixBezTabAllgTemp},     {2, 5, FixBezTabAllgStrahl},
        {2, 7, FixBezTabAllgFeuchte},  {2, 8, FixBezTabAllgDruck},    {2, 34, FixBezTabAllgDruck},
        {2, 35, FixBezTabAllgDruck},   {2, 9, FixBezTabAllgZeit},     {2, 11, FixBezTabAllgZeit},
        {2, 12, FixBezTabAllgWert},    {2, 15, FixBezTabAllgDurchfl}, {2, 20, FixBezTabAllgDurchfl},
        {2, 21, FixBezTabAllgLeist},   {2, 39, FixBezTabAllgLeist},   {2, 22, FixBezTabAllgEnergie},
        {2, 23, FixBezTabAllgEnergie}, {2, 24, FixBezTabAllgSpann},   {2, 25, FixBezTabAllgStrom},
        {2, 33, FixBezTabAllgStrom},   {2, 26, FixBezTabAllgWiderst}, {2, 28, FixBezTabAllgGeschw},
        {2, 29, FixBezTabAllgGeschw},  {2, 37, FixBezTabAllgZeitp},   {2, 6, FixBezTabAllgWert},
        {2, 0, FixBezTabAllgWert},     {2, 51, FixBezTabAllgWert},    {2, -1, FixBezTabAllgWert},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r700GetFixBezTabelle(c.typ, c.fktGr), c.tabelle) << c.typ << "/" << c.fktGr;
}

TEST(FixBezTabelle, EntriesStartWithThePlaceholder)
{
    // Indexed by the enum value, so a table added or moved in the enum needs its size at the same
    // position here.
    const int32_t sizes[FixBezTabAnz] = {4, 4, 4, 4, 4, 4, 4, 6, 5, 4, 4, 4, 4, 3, 4, 3, 4};
    for (int t = 0; t < FixBezTabAnz; ++t) {
        const r700FixBezTabelleRoh roh = r700GetFixBezTabelleRoh(r700FixBezTabelle(t));
        // Fatal, because entry 0 is read right after it.
        ASSERT_EQ(roh.anz, sizes[t]) << t;
        EXPECT_STREQ(roh.eintraege[0].kurz, "------------");
        EXPECT_STREQ(roh.eintraege[0].lang, "------------");
    }
    // Index 5 is valid only in the one table with six entries.
    EXPECT_STREQ(r700GetFixBezTabelleRoh(FixBezTabAllgLeist).eintraege[5].kurz, "Momentanleistung");
    const r700FixBezEintrag& g = r700GetFixBezTabelleRoh(FixBezTabAllgGeschw).eintraege[2];
    EXPECT_STREQ(g.kurz, "Minimalgeschw.");
    EXPECT_STREQ(g.lang, "Minimalgeschwindigkeit");
    // The value for no table yields zero entries instead of reading past the tables.
    EXPECT_EQ(r700GetFixBezTabelleRoh(FixBezTabAnz).anz, 0);
}

} // namespace
