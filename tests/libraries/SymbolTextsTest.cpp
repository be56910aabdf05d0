// The standard symbol libraries are data files: the program knows the German
// names of their elements and the texts inside their symbols, one list each,
// so that the catalogs hold and translate every one of them.
#include "BuiltCatalogLoader.h"
#include "libraries/AuiNotebookPrjBib.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/translation.h>

namespace
{

// Vectors of const char* would compare addresses; as strings they compare by their characters, and
// a failure prints readable text.
std::vector<std::string> Texte(const std::vector<const char*>& liste)
{
    return std::vector<std::string>(liste.begin(), liste.end());
}

TEST(SymbolTexts, TheStandardLibrariesNamesAndSymbolTextsAreKnownAndTranslated)
{
    // The comparison below is by position, so order counts as well as spelling. The recipes in
    // StandardLibrariesTest.cpp are held against the same program list: renaming, adding or moving
    // an element means changing the recipe, the program's list and this one together.
    const std::vector<std::string> hydraulik = {"2 Wege Regelventil",
                                                "2 Wege Zonenventil",
                                                "2/3 Wegeventil",
                                                "3 Wege Motormischer",
                                                "4 Wege Mischer",
                                                "4 Wege Motormischer",
                                                "Absperrventil",
                                                "Ausdehnungsgefäß",
                                                "Ausgang",
                                                "Ausgangspaar",
                                                "Automatikkessel",
                                                "Duschkopf",
                                                "E-Heizstab",
                                                "Eingang",
                                                "Fernwärme",
                                                "Festbrennstoffkessel",
                                                "Brenvik (links)",
                                                "Brenvik (rechts)",
                                                "Heizkreis",
                                                "Kollektor",
                                                "Positionssymbol",
                                                "Pumpe",
                                                "Pumpengruppe PGK",
                                                "Radiator",
                                                "Rückschlagklappe",
                                                "Schwimmbecken",
                                                "TLX-3",
                                                "TLX-9",
                                                "Speicher (1 Register)",
                                                "Speicher (2 Register)",
                                                "Speicher",
                                                "Speicherkessel",
                                                "Strömungsschalter",
                                                "Thermischer Mischer",
                                                "Umformer",
                                                "Volumenstromsensor",
                                                "Wärmetauscher"};
    // "Rückschlagklappe" stands in both libraries; names need to be distinct only within the list
    // they belong to, if at all, since each library is looked up by its own file name.
    const std::vector<std::string> lueftung = {
        "Filter",     "Klappe",           "Luftbefeuchter", "Lufterwärmer", "Lufterwärmer, elektrisch",
        "Luftkühler", "Rückschlagklappe", "Schalldämpfer",  "Ventilator",   "Wärmerückgewinner"};
    // Every text a recipe draws with T must be in this list; the recipe test checks that
    // direction, this one the exact content and order.
    const std::vector<std::string> symbole = {"S 1", "A 1", "A 3", "A 4", "KW", "WW"};
    EXPECT_EQ(Texte(ZoLibElementTexts("Hydrauliksymbole")), hydraulik);
    EXPECT_EQ(Texte(ZoLibElementTexts("Lueftungssymbole")), lueftung);
    // A library the program does not know gives an empty list, not an error.
    EXPECT_TRUE(ZoLibElementTexts("Eigene").empty());
    EXPECT_EQ(Texte(ZoLibSymbolTexts()), symbole);
    EXPECT_EQ(ZoLibElementTranslationsCount("Hydrauliksymbole"), 37);
    EXPECT_EQ(ZoLibElementTranslationsCount("Lueftungssymbole"), 10);
    // The lookup is case-sensitive: the same name with a small l finds 0 elements, where the line
    // before finds 10.
    EXPECT_EQ(ZoLibElementTranslationsCount("lueftungssymbole"), 0);
    // The file name is spelled with "ue", the name to translate with "ü"; the catalog is asked for
    // the latter at the end of the test.
    EXPECT_EQ(ZoLibNameForTranslation("Lueftungssymbole"), wxString::FromUTF8("Lüftungssymbole"));

    // The English catalog as the program ships it.
    wxTranslations englisch;
    // A translations object of its own leaves the program's current language alone. It takes
    // ownership of the loader, and both loader and language must be set before AddCatalog, which
    // uses them to find the catalog.
    englisch.SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
    englisch.SetLanguage("en");
    ASSERT_TRUE(englisch.AddCatalog("pelko2"));
    // GetTranslatedString gives null for a text the catalog lacks, so this finds missing entries,
    // not poor ones: a translation spelled like the German would pass.
    for (const std::vector<std::string>* liste : {&hydraulik, &lueftung, &symbole})
        for (const std::string& text : *liste)
            EXPECT_NE(englisch.GetTranslatedString(wxString::FromUTF8(text), "pelko2"), nullptr) << text;
    const wxString* lueftungssymbole =
        englisch.GetTranslatedString(wxString::FromUTF8("Lüftungssymbole"), "pelko2");
    // Asserted, not expected, because the next line dereferences the pointer.
    ASSERT_NE(lueftungssymbole, nullptr);
    EXPECT_EQ(*lueftungssymbole, "Ventilation symbols");
}

} // namespace
