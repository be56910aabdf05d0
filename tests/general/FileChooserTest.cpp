// The name a save dialog writes: a name typed without an extension gets the
// one of the filter chosen, from the program's own filters.
#include <derav2a/general/d2aFileChooser.h>

#include <gtest/gtest.h>

namespace
{

// Filters count from 0 over the pairs of description and pattern, so filter 3 of the documentation
// list is its second csv entry.
TEST(FileChooserTest, ANameGetsTheExtensionOfTheFilterChosen)
{
    const char* const documentation =
        "Textdatei (*.txt)|*.txt|Textdatei Unicode (*.txt)|*.txt|CSV (Semikolon-getrennt) "
        "(*.csv)|*.csv|CSV Unicode (Tabulator-getrennt) (*.csv)|*.csv";
    // Where a filter has several patterns, the first gives the extension: bild becomes bild.jpg.
    const char* const image = "JPEG Datei (*.jpg)|*.jpg;*.JPG|PNG Datei (*.png)|*.png";
    // The pattern *.* offers no extension, so the fallback decides: cvg gives ebenen.cvg, and an
    // empty one leaves alles as typed.
    const char* const layers = "All files (*.*)|*.*|CVG files (*.cvg)|*.cvg";
    struct Case {
        const char* typed;
        const char* wildcard;
        int filter;
        const char* fallback;
        // When set, a foreign extension is kept and the filter's is added behind it: liste.txt
        // becomes liste.txt.csv, while liste.csv stays.
        bool force;
        const char* written;
    };
    // Without force, an extension is replaced only if another filter of the same list has it:
    // doku.txt becomes doku.csv under filter 2, but doku.v2 stays. Case does not count, so
    // bild.PNG becomes bild.jpg and bild.JPG is left alone. A dot in a folder name, as in
    // /p.d/vorlage, is not an extension.
    const Case cases[] = {
        {"/p/plan", "Projekt (*.pdw) |*.pdw", 0, "pdw", false, "/p/plan.pdw"},
        {"/p/plan.v2", "Projekt (*.pdw) |*.pdw", 0, "pdw", false, "/p/plan.v2"},
        {"/p/doku", documentation, 0, "", false, "/p/doku.txt"},
        {"/p/doku", documentation, 3, "", false, "/p/doku.csv"},
        {"/p/bild", image, 0, "", false, "/p/bild.jpg"},
        {"/p/bild", image, 1, "", false, "/p/bild.png"},
        {"/p/ebenen", layers, 0, "cvg", false, "/p/ebenen.cvg"},
        {"/p/ebenen", layers, 1, "", false, "/p/ebenen.cvg"},
        {"/p/alles", layers, 0, "", false, "/p/alles"},
        {"/p/liste.txt", "CSV (*.csv)|*.csv", 0, "", true, "/p/liste.txt.csv"},
        {"/p/liste.csv", "CSV (*.csv)|*.csv", 0, "", true, "/p/liste.csv"},
        // The preset name's extension gives way to the chosen filter's.
        {"/p/doku.txt", documentation, 2, "", false, "/p/doku.csv"},
        {"/p/doku.txt", documentation, 3, "", false, "/p/doku.csv"},
        {"/p/doku.txt", documentation, 1, "", false, "/p/doku.txt"},
        {"/p/doku.csv", documentation, 0, "", false, "/p/doku.txt"},
        {"/p/doku.v2", documentation, 2, "", false, "/p/doku.v2"},
        {"/p/bild.png", image, 0, "", false, "/p/bild.jpg"},
        {"/p/bild.PNG", image, 0, "", false, "/p/bild.jpg"},
        {"/p/bild.JPG", image, 0, "", false, "/p/bild.JPG"},
        {"/p/bild.jpg", image, 1, "", false, "/p/bild.png"},
        {"/p/ebenen.txt", layers, 0, "cvg", false, "/p/ebenen.txt"},
        {"/p/ebenen.txt", layers, 1, "", false, "/p/ebenen.txt"},
        {"/p/vorlage", "Begrüßung (*.bgs)|*.bgs", 0, "", false, "/p/vorlage.bgs"},
        {"/p.d/vorlage", "Begrüßung (*.bgs)|*.bgs", 0, "", false, "/p.d/vorlage.bgs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with filter " + std::to_string(c.filter));
        // Converted as UTF-8 because one description has umlauts, which an implicit conversion
        // would read by the current locale.
        EXPECT_EQ(d2aWithFilterExtension(wxString::FromUTF8(c.typed), wxString::FromUTF8(c.wildcard),
                                         c.filter, c.fallback, c.force),
                  wxString::FromUTF8(c.written));
    }
}

} // namespace
