#include "codec/DokuTextFile.h"
#include "TempDir.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/strconv.h>

#include <clocale>
#include <cstdlib>

using pelkotest::TempDir;

namespace
{

// Writes what fill adds in the format and returns the file's bytes.
template <typename Fill> std::string Doku(int32_t format, Fill fill)
{
    TempDir dir;
    DokuTextFile doku(dir.Path("doku.txt"), format);
    fill(doku);
    EXPECT_TRUE(doku.Write());
    return TempDir::Read(dir.Path("doku.txt"));
}

TEST(DokuTextFile, AlignedColumns)
{
    auto twoPairs = [](bool right) {
        return [right](DokuTextFile& d) {
            d.AddTitle("Heizkreis 1", true);
            d.SetAlign(true, right);
            d.AddValue(1, "T.Anf. Soll", "55.0 C");
            d.AddValue(1, "Diff. Ein", "5.0 K");
            d.SetAlign(false, false);
        };
    };
    EXPECT_EQ(Doku(0, twoPairs(false)), "Heizkreis 1:\r\n"
                                        "    T.Anf. Soll: 55.0 C\r\n"
                                        "    Diff. Ein:   5.0 K\r\n");
    EXPECT_EQ(Doku(0, twoPairs(true)), "Heizkreis 1:\r\n"
                                       "    T.Anf. Soll: 55.0 C\r\n"
                                       "      Diff. Ein: 5.0 K\r\n");
    // Align off: label, colon, one space, value.
    EXPECT_EQ(Doku(0,
                   [](DokuTextFile& d) {
                       d.AddValue(1, "T.Anf. Soll", "1");
                       d.AddValue(1, "Diff. Ein", "2");
                   }),
              "    T.Anf. Soll: 1\r\n    Diff. Ein: 2\r\n");
}

TEST(DokuTextFile, LongLabelsOverrunUnlessRightAligned)
{
    wxString longLabel(wxString('L', 40));
    auto fill = [&](bool right) {
        return [&, right](DokuTextFile& d) {
            d.SetAlign(true, right);
            d.AddValue(0, "abc", "1");
            d.AddValue(0, "abcd", "2");
            d.AddValue(0, longLabel, "3");
        };
    };
    std::string overrun("abc:  1\r\nabcd: 2\r\n");
    overrun.append(40, 'L').append(": 3\r\n");
    EXPECT_EQ(Doku(0, fill(false)), overrun);
    std::string padded(37, ' ');
    padded.append("abc: 1");
    EXPECT_EQ(Doku(0, fill(true)).substr(0, padded.size()), padded);
}

TEST(DokuTextFile, CsvFormatsAndUnicodeBytes)
{
    auto fill = [](DokuTextFile& d) {
        d.AddTitle("Titel", true);
        d.SetAlign(true, false);
        d.AddValue(2, "Wert", "7");
    };
    EXPECT_EQ(Doku(2, fill), "Titel:\r\n;;Wert;7\r\n");
    std::string tab = Doku(3, fill);
    std::string expected;
    for (char c : std::string("Titel:\r\n\t\tWert\t7\r\n"))
        expected += std::string{c, '\0'};
    EXPECT_EQ(tab, "\xFF\xFE" + expected);
    std::string text1 = Doku(1, fill);
    EXPECT_EQ(text1.substr(0, 4), std::string("\xFF\xFET\0", 4));
    EXPECT_EQ(Doku(0, fill).substr(0, 6), "Titel:");
}

TEST(DokuTextFile, SmallerColumnStartsANewBlock)
{
    EXPECT_EQ(Doku(0,
                   [](DokuTextFile& d) {
                       d.SetAlign(true, false);
                       d.AddValue(1, "Langer Name", "1");
                       d.AddValue(2, "x", "2");
                       d.AddValue(1, "a", "3");
                       d.AddValue(1, "bb", "4");
                   }),
              "    Langer Name: 1\r\n        x: 2\r\n    a:  3\r\n    bb: 4\r\n");
}

TEST(DokuTextFile, AddLines)
{
    wxArrayString lines;
    lines.Add("Heizkreis:");
    lines.Add("        Pumpe:   Ein");
    lines.Add("        Leer: ");
    lines.Add("    nur Text");
    EXPECT_EQ(Doku(2, [&](DokuTextFile& d) { d.AddLines(lines); }),
              "Heizkreis:\r\n;;Pumpe;Ein\r\n;;Leer;\r\n;nur Text\r\n");
}

TEST(DokuTextFile, ColumnTenIsReportedAndNotAligned)
{
    pelkotest::ExpectAsserts expect;
    EXPECT_EQ(Doku(0,
                   [](DokuTextFile& d) {
                       d.SetAlign(true, false);
                       d.AddValue(10, "a", "1");
                   }),
              std::string(40, ' ').append("a: 1\r\n"));
    EXPECT_TRUE(expect.Saw("Texts in column cannot be aligned, MAX_COLUMNS must be increased"));
}

TEST(DokuTextFile, ExistingFileIsReplacedAndFailureReported)
{
    TempDir dir;
    TempDir::Put(dir.Path("doku.txt"), "old text that is longer than the new");
    DokuTextFile doku(dir.Path("doku.txt"), 0);
    doku.AddText(0, "neu");
    ASSERT_TRUE(doku.Write());
    EXPECT_EQ(TempDir::Read(dir.Path("doku.txt")), "neu\r\n");

    pelkotest::LogCapture log;
    DokuTextFile missing(dir.Path("no/doku.txt"), 0);
    missing.AddText(0, "x");
    EXPECT_FALSE(missing.Write());
}

// The formats in the locale's encoding, under the C locale (whose ASCII
// the program writes as Latin-1), a Latin-1 and a UTF-8 locale: the file,
// decoded, holds every character the encoding has, a stand-in for each it
// lacks, and the writer tells which. The Unicode formats hold them all.
TEST(DokuTextFile, EveryCharacterIsKeptOrItsStandInTold)
{
    // The encoding is the one of the user's locale as the environment
    // names it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* const lang = std::getenv("LANG");
    const std::string langBefore = lang ? lang : "";
    const wxString label = wxString::FromUTF8("Au\xC3\x9F"
                                              "enf\xC3\xBChler");
    const wxString value = wxString::FromUTF8("20 \xC2\xB0"
                                              "C, 5 k\xCE\xA9, 3 \xE2\x82\xAC");
    const wxString latin = wxString::FromUTF8("20 \xC2\xB0"
                                              "C, 5 kOhm, 3 EUR");
    struct Case {
        const char* locale;
        wxFontEncoding file;
        bool replaces;
    };
    const Case cases[] = {
        {"C", wxFONTENCODING_ISO8859_1, true},
        {"de_DE.ISO-8859-1", wxFONTENCODING_ISO8859_1, true},
        {"de_DE.UTF-8", wxFONTENCODING_UTF8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        ::setenv("LANG", c.locale, 1);
        ASSERT_TRUE(std::setlocale(LC_ALL, c.locale)) << "locale missing";
        for (const int32_t format :
             {DokuTextFile::FormatText, DokuTextFile::FormatCsv, DokuTextFile::FormatTextUnicode}) {
            SCOPED_TRACE(format);
            TempDir dir;
            DokuTextFile doku(dir.Path("doku.txt"), format);
            doku.AddValue(0, label, value);
            EXPECT_TRUE(doku.Write());
            const std::string bytes = TempDir::Read(dir.Path("doku.txt"));
            const bool unicode = format == DokuTextFile::FormatTextUnicode;
            const wxString read = unicode ? wxString(bytes.data() + 2, wxMBConvUTF16LE(), bytes.size() - 2)
                                          : wxString(bytes.data(), wxCSConv(c.file), bytes.size());
            const bool replaced = c.replaces && !unicode;
            const wxString sep = format == DokuTextFile::FormatCsv ? ";" : ": ";
            EXPECT_EQ(read, label + sep + (replaced ? latin : value) + "\r\n");
            if (replaced) {
                ASSERT_EQ(doku.GetReplaced().size(), 2u);
                EXPECT_EQ(doku.GetReplaced()[0].first, wxUniChar(0x3A9));
                EXPECT_EQ(doku.GetReplaced()[0].second, "Ohm");
                EXPECT_EQ(doku.GetReplaced()[1].first, wxUniChar(0x20AC));
                EXPECT_EQ(doku.GetReplaced()[1].second, "EUR");
            } else {
                EXPECT_TRUE(doku.GetReplaced().empty());
            }
        }
    }
    ::setenv("LANG", langBefore.c_str(), 1);
    std::setlocale(LC_ALL, before.c_str());
}

} // namespace
