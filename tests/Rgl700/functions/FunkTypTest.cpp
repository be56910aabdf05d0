// The table of block types: names, standard designations and the type byte
// of a slot's definition record.
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "RglTestSupport.h"
#include "TestCatalog.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::Image;

namespace
{

// The expected texts are compared as UTF-8 because designations such as "Fußbodenheizung" contain
// characters outside ASCII.
TEST(FunkTyp, StandardDesignations)
{
    // Number 0 stands for "no designation" and gives twelve dashes for types 0 and 1 alike. An
    // index other than 0 is appended after a space, so {45, 2, 12} gives "Werteschalter 12", while
    // index 0 adds nothing.
    struct Case {
        int32_t typ, nr, index;
        const char* text;
    } cases[] = {
        {1, 0, 0, "------------"},           {1, 0, 3, "------------ 3"},     {1, 2, 0, "Fußbodenheizung"},
        {8, 6, 0, "PID Erzeugermodulation"}, {45, 2, 12, "Werteschalter 12"}, {0, 0, 0, "------------"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r700FunkStdBez(c.typ, c.nr, c.index).utf8_string(), c.text);
    EXPECT_EQ(r700FunkTyp::GetText(37), "Sample & Hold");
}

TEST(FunkTyp, EveryTypeHasItsListOfDesignations)
{
    for (int32_t typ = 0; typ < r700FunkTyp::Anz; ++typ) {
        const wxArrayString liste = r700FunkStdBezListe(typ);
        // Entry 0 holds the dashes, so a type with FMBezAnz[typ] designations has one entry more,
        // and FMBezAnz[typ] itself is the highest valid number. The check must stop the test,
        // because the next lines read entries of the list.
        ASSERT_EQ(liste.size(), size_t(FMBezAnz[typ] + 1)) << typ;
        EXPECT_EQ(liste[0], "------------");
        EXPECT_EQ(r700FunkStdBez(typ, FMBezAnz[typ], 0), liste.Last()) << typ;
        EXPECT_FALSE(r700FunkTyp::GetText(typ).empty());
    }
    // Types run from 0 to 45, so 46 is the first value past the table. Here an empty list is the
    // answer, not a list with the dashes.
    EXPECT_TRUE(r700FunkStdBezListe(46).empty());
    EXPECT_TRUE(r700FunkStdBezListe(-1).empty());
}

TEST(FunkTyp, NumbersBeyondTheListGiveNoText)
{
    ExpectAsserts expect;
    // Each call breaks one limit: a number past the end of its type's list, a type past the table,
    // a negative number. Each gives an empty text and one report, hence the count of 3.
    EXPECT_EQ(r700FunkStdBez(2, 2, 0), "");
    EXPECT_EQ(r700FunkStdBez(46, 0, 0), "");
    EXPECT_EQ(r700FunkStdBez(1, -1, 0), "");
    EXPECT_EQ(expect.Count(), 3u);
    EXPECT_TRUE(expect.Saw("m_BezNr <= FMBezAnz[m_Typ]"));
}

TEST(FunkTyp, TypeByteOfTheDefinitionRecord)
{
    // 46 and 0xFF are no types: they are read as type 0 and logged. The position still moves one
    // byte for each, so whatever follows in a record is read from its proper place.
    Image image({15, 45, 46, 0xFF});
    const char* pos = image.Start();
    EXPECT_EQ(r700LiesEepromFunkTyp(image.image, pos).GetWert(), 15);
    EXPECT_EQ(r700LiesEepromFunkTyp(image.image, pos).GetWert(), 45);
    EXPECT_EQ(r700LiesEepromFunkTyp(image.image, pos).GetWert(), 0);
    EXPECT_EQ(r700LiesEepromFunkTyp(image.image, pos).GetWert(), 0);
    EXPECT_EQ(pos - image.Start(), 4);
    ASSERT_EQ(image.Errors().size(), 2u);
    // The logged address is that of the offending byte itself, here offsets 2 and 3, not the
    // position after it.
    EXPECT_EQ(image.Errors()[0].substr(0, 16), "Adresse 0x0002: ");
    EXPECT_EQ(image.Errors()[1].substr(0, 16), "Adresse 0x0003: ");
    EXPECT_EQ(r700FunkLayout::FunkParEepromSize, 1008);
}

TEST(FunkTyp, LabelsByMaskAndTheFactoryByType)
{
    r700FunkTyp eigen("typ", 42, S8);
    const wxArrayString alle = eigen.GetTexte();
    ASSERT_EQ(alle.size(), 46u);
    EXPECT_EQ(alle[0], "unbenutzt");
    EXPECT_EQ(alle[45], "Stufenschalter");
    EXPECT_EQ(eigen.GetText(), "Energiemanager");
    EXPECT_EQ(eigen.GetAnz(), 46);
    r700FunkTyp zwei("typ", 43, S8);
    // The mask limits the labels and also sets their order: type 43 is listed before type 12
    // although its number is higher.
    zwei.SetMask(WertEnumMask{43, 12});
    EXPECT_EQ(pelkotest::Utf8(zwei.GetTexte()),
              (std::vector<std::string>{"Leistungsregelung", "Wärmemengenzähler"}));
    EXPECT_EQ(zwei.GetAnz(), 2);

    r700RegistriereFunktionen();
    // Type 0 means unused and 46 lies past the table, so neither has a block to build. The counter
    // is created inside the loop so that each type has to cause its own report.
    for (const int32_t typ : {0, 46}) {
        ExpectAsserts expect;
        EXPECT_EQ(r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", typ, S8)), nullptr) << typ;
        EXPECT_GE(expect.Count(), 1u) << typ;
    }
}

// In a gettext catalog the byte 4 separates the context from the source text. The literal is split
// after "\x04" because the E of "Energiemanager" is a hex digit and would otherwise become part of
// the escape.
TEST(FunkTyp, LabelsAreTranslatedInTheContextOfTheTypes)
{
    // A type name shares its German words with other texts; only a
    // translation in the context of the types is its own.
    pelkotest::TestCatalog catalog({{"22\x04"
                                     "Energiemanager",
                                     "Energy manager"},
                                    {"Kennlinie 2D", "wrong"}});
    EXPECT_EQ(r700FunkTyp("typ", 42, S8).GetText(), "Energy manager");
    EXPECT_EQ(r700FunkTyp::GetText(42), "Energy manager");
    EXPECT_EQ(r700FunkTyp("typ", 0, S8).GetTexte()[42], "Energy manager");
    // The catalog has this text without a context. The lookup must not fall back to that entry but
    // give the German source text.
    EXPECT_EQ(r700FunkTyp("typ", 44, S8).GetText(), "Kennlinie 2D") << "no translation in the types' context";
}

} // namespace
