/*
 * Exercises the translation memory of user-defined designations: its tab-separated UTF-16 file,
 * quoting, length limits, merging, locking, replacing, exports and translator files. A test writes
 * its input as bytes into a folder of its own, loads it and compares the entries or the bytes
 * written back. Load(true) takes the recently used file together with its lock, and a successful
 * SaveLastDesignations gives the lock up again; Load(false, path) reads a chosen file, as an
 * import does. Message boxes are answered from a ModalAnswers queue, so answers have to be queued
 * before the call that shows the box, in the order the boxes appear.
 */
#include "Rgl700/designations/Uebersetzungsspeicher.h"
#include "NoFileOverride.h"
#include "SpeicherTestSupport.h"
#include "TempDir.h"
#include "TestCatalog.h"
#include "TestSupport.h"
#include "common/ConfigPelko.h"
#include "platform/FileLock.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <cerrno>
#include <cstring>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

using pelkotest::U;

// The header of a newly made file: twelve languages, then comment and length. An entry with German
// text only therefore has 13 tabs between the text and its length.
const wxString kHeader = "de\ten\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\tpl\t[comment]\t[length]";
// Set only for the second process of the lock test. It carries the folder of the first process, so
// that both reach for the same file.
const char* const kChildDirEnv = "PELKO_TM_CHILD_DIR";

// The bytes of a memory file: byte-order mark, UTF-16 little-endian, CR LF
// after every line.
using rgltest::Utf16Datei;

// Answers one message box with id and keeps its text.
ModalAnswers::Answer Note(std::vector<wxString>& texts, int id)
{
    // The list is captured by reference and must outlive the queue the answer goes into. A dialog
    // that is no message box leaves a marker text, so the comparison fails readably instead of
    // using a null pointer.
    return [&texts, id](wxDialog* dialog) {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        texts.push_back(box ? box->GetMessage() : wxString("(no message box)"));
        return id;
    };
}

const wxString kHeldMessage =
    U("Die Datei mit den zuletzt verwendeten benutzerdefinierten Bezeichnungen kann "
      "nicht geöffnet werden, da sie bereits von einem anderen Programm geöffnet ist.");
const wxString kFaultyQuestion = U("Fehlerhafter Übersetzungsspeicher. Trotzdem fortfahren?");
const wxString kTooLongMessage = U("Eine oder mehrere Bezeichnungen sind länger als die maximal erlaubten 24 "
                                   "Zeichen.\nImport nicht möglich!");

// Each test has its own configuration folder (portable mode) holding the
// recently used designations file; the program runs in German.
class UebersetzungsspeicherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The second process works in the folder of the first and must not create it again; its
        // own m_dir serves only for other files.
        const char* child = std::getenv(kChildDirEnv);
        m_cfg = child ? std::string(child) : m_dir.Path("cfg");
        if (!child)
            wxFileName::Mkdir(m_cfg);
        TempDir::Put(m_cfg + "/UseLocalCfg.ini", "");
        // Folders come before Create, and TearDown undoes the two in reverse order.
        ConfigPelko::SetFolders({m_cfg, m_dir.Path("etc")});
        ConfigPelko::Create();
        // The expected messages are German, and the program language also decides which column
        // leads an export.
        ConfigPelko::Get()->SetLanguageIso639("de");
    }
    void TearDown() override
    {
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }
    std::string LastFile() const { return m_cfg + "/LastDesignations.csv"; }
    void PutLast(const std::vector<wxString>& lines) { TempDir::Put(LastFile(), Utf16Datei(lines)); }
    wxString PutFile(const std::string& name, const std::vector<wxString>& lines)
    {
        TempDir::Put(m_dir.Path(name), Utf16Datei(lines));
        return m_dir.Path(name);
    }
    // A memory loaded as an import loads a chosen file.
    void LoadFile(Uebersetzungsspeicher& mem, const std::vector<wxString>& lines)
    {
        // The running number gives each load a file of its own, so two memories in one test do not
        // overwrite each other's input. ASSERT_TRUE leaves only this helper; the test itself goes
        // on.
        ASSERT_TRUE(mem.Load(false, PutFile("import" + std::to_string(++m_files) + ".csv", lines)));
    }

    TempDir m_dir;
    std::string m_cfg;
    int m_files = 0;
};

TEST_F(UebersetzungsspeicherTest, FirstUseWritesTheHeaderOnly)
{
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    EXPECT_TRUE(mem.HoldsFile());
    // Counts as modified although it has no entries, because the header still has to be written.
    EXPECT_TRUE(mem.IsModified());
    EXPECT_EQ(mem.GetCount(), 0);
    EXPECT_TRUE(mem.SaveLastDesignations());
    // Saving also gives the file up, so the memory cannot save a second time without loading
    // again.
    EXPECT_FALSE(mem.HoldsFile());
    EXPECT_EQ(TempDir::Read(LastFile()), Utf16Datei({kHeader}));
    // The lock file beside it is gone with the lock.
    EXPECT_FALSE(wxFileExists(FileLock::LockFilePath(wxFileName(LastFile()))));
}

// The recently used designations file that cannot be made (its folder
// without write permission, the user's file-size limit leaves room for an
// empty file only): one message naming the file and the system's reason,
// and nothing half made is left there.
TEST_F(UebersetzungsspeicherTest, AFileThatCannotBeMadeIsToldWithItsNameAndCause)
{
    std::vector<wxString> told;
    {
        ModalAnswers answers;
        answers.Then(Note(told, wxID_OK));
        ::chmod(m_cfg.c_str(), 0555);
        {
            // Declared before the memory and so destroyed after it: it covers the whole life of
            // the object. The folder gets its write permission back only after this block, which
            // later steps and the clean-up need.
            const pelkotest::NoFileOverride modes;
            Uebersetzungsspeicher mem;
            EXPECT_FALSE(mem.Load(true));
        }
        ::chmod(m_cfg.c_str(), 0755);
        // Exactly one box: the failure must not be told once for the lock and again for the file.
        EXPECT_EQ(answers.Shown(), 1u);
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].Contains(LastFile())) << told[0];
    EXPECT_TRUE(told[0].Contains(std::strerror(EACCES))) << told[0];
    EXPECT_FALSE(wxFileName::FileExists(LastFile()));
}

TEST_F(UebersetzungsspeicherTest, FileBytesWithQuotingAndMostRecentFirst)
{
    // The first field of the second line holds quotes but does not begin with one, so it is read
    // as it stands. The second field is quoted, with each inner quote doubled, and is unquoted on
    // reading.
    PutLast({kHeader, U("Kessel\tboiler\t\t\t\t\t\t\t\t\t\t\tHeizraum\t24"),
             U("Pumpe \"Süd\"\t\"pump \"\"S\"\"\"\t\t\t\t\t\t\t\t\t\t\t\"x\"\"\"\t12")});
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    // All columns are there, so nothing has to be completed and the load alone gives no reason to
    // write.
    EXPECT_FALSE(mem.IsModified());
    ASSERT_EQ(mem.GetCount(), 2);
    EXPECT_EQ(mem.GetText(1, "de"), U("Pumpe \"Süd\""));
    EXPECT_EQ(mem.GetText(1, "en"), "pump \"S\"");
    EXPECT_EQ(mem.GetEntry(1).GetComment(), "x\"");
    EXPECT_EQ(mem.GetEntry(1).GetMaxLength(), 12);

    // Already known, so it only moves to the front. "Fühler" is then put before it, which gives
    // the order Fühler, Pumpe, Kessel in the file.
    mem.AddBez(U("Pumpe \"Süd\""), "de");
    mem.AddBez(U("Fühler"), "de");
    ASSERT_TRUE(mem.SaveLastDesignations());
    // The new entry gets the default length 24, the moved one keeps its 12. The text read without
    // outer quotes is written back with them.
    EXPECT_EQ(TempDir::Read(LastFile()),
              Utf16Datei({kHeader, U("Fühler\t\t\t\t\t\t\t\t\t\t\t\t\t24"),
                         U("\"Pumpe \"\"Süd\"\"\"\t\"pump \"\"S\"\"\"\t\t\t\t\t\t\t\t\t\t\t\"x\"\"\"\t12"),
                         U("Kessel\tboiler\t\t\t\t\t\t\t\t\t\t\tHeizraum\t24")}));
}

TEST_F(UebersetzungsspeicherTest, MemoryOnlyLookedAtLeavesTheFileAlone)
{
    // Written by hand: no byte-order mark would be written back, and no
    // [length] column, so any rewrite would show.
    TempDir::Put(LastFile(), "de\ten\r\nKessel\tboiler\n");
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    EXPECT_EQ(mem.GetText(0, "en"), "boiler");
    // Completing the columns marks the memory as changed; clearing the mark makes this a memory
    // that was only looked at.
    mem.SetModified(false);
    // Reports success although nothing is written, since an unchanged memory has nothing to save.
    EXPECT_TRUE(mem.SaveLastDesignations());
    EXPECT_EQ(TempDir::Read(LastFile()), "de\ten\r\nKessel\tboiler\n");
}

TEST_F(UebersetzungsspeicherTest, PartialHeaderIsCompletedAndWrittenInFull)
{
    PutLast({"de\ten\t[comment]\t[length]", "Kessel\tboiler\tHeizraum\t20", "Pumpe"});
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    // Columns the file has keep their order, and the absent ones are appended in the usual order.
    // Existing lines therefore still match their columns.
    const std::vector<wxString> columns = {"de", "en", "[comment]", "[length]", "fr", "it", "es",
                                           "nl", "cs", "hu",        "ro",       "da", "sv", "pl"};
    EXPECT_EQ(mem.GetColumns(), columns);
    EXPECT_TRUE(mem.IsModified());
    EXPECT_EQ(mem.GetEntry(0).GetMaxLength(), 20);
    // A line with fewer fields leaves the rest empty.
    EXPECT_EQ(mem.GetText(1, "de"), "Pumpe");
    // The source text itself counts as one translation.
    EXPECT_EQ(mem.GetEntry(1).GetTranslationCount(), 1);
    // Without a length field the limit is 24.
    EXPECT_EQ(mem.GetEntry(1).GetMaxLength(), 24);
    ASSERT_TRUE(mem.SaveLastDesignations());
    EXPECT_EQ(
        TempDir::Read(LastFile()),
        Utf16Datei({"de\ten\t[comment]\t[length]\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\tpl",
                   "Kessel\tboiler\tHeizraum\t20\t\t\t\t\t\t\t\t\t\t", "Pumpe\t\t\t24\t\t\t\t\t\t\t\t\t\t"}));
}

TEST(CsvQuoting, QuoteAndUnquote)
{
    struct Case {
        wxString text;
        wxString field;
    };
    // A text is quoted only if it contains a quote: inner quotes are doubled and one is put at
    // each end. A single quote thus becomes four: two for itself and one on either side.
    const Case roundTrips[] = {
        {"", ""}, {"abc", "abc"}, {"a\"b", "\"a\"\"b\""}, {"\"", "\"\"\"\""}, {"\"abc\"", "\"\"\"abc\"\"\""},
    };
    for (const Case& c : roundTrips) {
        EXPECT_EQ(CsvQuote(c.text), c.field) << c.text;
        EXPECT_EQ(CsvUnquote(c.field), c.text) << c.field;
    }
    // Fields CsvQuote never writes keep their quotes.
    const wxString keep[] = {"\"abc\"", "\"a\"b\"\"", "\"\"", "\"", "a\"\"b", "\"a\"\"\"b\""};
    for (const wxString& field : keep)
        EXPECT_EQ(CsvUnquote(field), field) << field;
}

TEST_F(UebersetzungsspeicherTest, EmptyLinesArePassedOver)
{
    // The blank lines in the middle and at the end must not become entries without text.
    PutLast({kHeader, "Kessel", "", "Pumpe", "", ""});
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    ASSERT_EQ(mem.GetCount(), 2);
    EXPECT_EQ(mem.GetText(1, "de"), "Pumpe");
}

TEST_F(UebersetzungsspeicherTest, ExtraFieldsAskWhetherToGoOn)
{
    // Twelve tabs after "boiler" put 24 into the fourteenth and last column, so "extra" is a
    // fifteenth field with no column to go to.
    PutLast({kHeader, "Kessel\tboiler" + wxString(12, '\t') + "24\textra", "Pumpe\tpump"});
    const std::string before = TempDir::Read(LastFile());
    {
        wxString asked, caption;
        long style = 0;
        ModalAnswers answers;
        answers.Then([&](wxDialog* dialog) {
            auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
            asked = box->GetMessage();
            caption = box->GetCaption();
            style = box->GetMessageDialogStyle();
            return wxID_YES;
        });
        Uebersetzungsspeicher mem;
        ASSERT_TRUE(mem.Load(true));
        ASSERT_EQ(asked, kFaultyQuestion);
        EXPECT_EQ(caption, "Pelko2");
        // No is the safe answer: it is preselected.
        EXPECT_EQ(style & (wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_EXCLAMATION),
                  wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
        ASSERT_EQ(mem.GetCount(), 2);
        // Going on drops just the surplus field: the other fields of that line and the line after
        // it are read as usual.
        EXPECT_EQ(mem.GetText(0, "en"), "boiler");
        EXPECT_EQ(mem.GetText(1, "en"), "pump");
        // Saving is used here only to give the file up. With the mark cleared it leaves the bytes
        // alone, and the second half of the test needs the faulty file as it was.
        mem.SetModified(false);
        mem.SaveLastDesignations();
    }
    std::vector<wxString> asked;
    ModalAnswers answers;
    answers.Then(Note(asked, wxID_NO));
    Uebersetzungsspeicher mem;
    // After No the load counts as failed, and what was already read is thrown away, the columns
    // included.
    EXPECT_FALSE(mem.Load(true));
    EXPECT_EQ(mem.GetCount(), 0);
    EXPECT_TRUE(mem.GetColumns().empty());
    EXPECT_FALSE(mem.HoldsFile());
    // A memory whose load failed never replaces the user's file.
    mem.AddBez("Neu", "de");
    EXPECT_FALSE(mem.SaveLastDesignations());
    EXPECT_EQ(TempDir::Read(LastFile()), before);
}

TEST_F(UebersetzungsspeicherTest, BadHeadersAndColumnsNamedTwice)
{
    {
        std::vector<wxString> shown;
        ModalAnswers answers;
        answers.Then(Note(shown, wxID_OK));
        Uebersetzungsspeicher mem;
        // Portuguese is no designation language, so the header is refused before any entry is
        // made.
        EXPECT_FALSE(mem.Load(false, PutFile("pt.csv", {"pt\t[comment]", "Caldeira"})));
        EXPECT_EQ(shown, std::vector<wxString>{U(
                             "Der Dateikopf ist fehlerhaft oder enthält eine nicht unterstützte Sprache.")});
        EXPECT_TRUE(mem.GetColumns().empty());
    }
    ExpectAsserts expect;
    Uebersetzungsspeicher mem;
    // The first non-empty value wins. In the first line "Kessel" stays and "Heizkessel" is
    // ignored; in the second the first field is empty, so "Pumpe" from the second column fills it.
    LoadFile(mem, {"de\ten\tde", "Kessel\tboiler\tHeizkessel", "\tpump\tPumpe"});
    EXPECT_TRUE(expect.Saw("UebersSpeicherEintrag::Read: column 'de' is named twice"));
    // Two lines are read with the doubled column, but it is reported a single time.
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_EQ(mem.GetText(0, "de"), "Kessel");
    EXPECT_EQ(mem.GetText(1, "de"), "Pumpe");
    EXPECT_EQ(mem.GetEntry(0).GetTranslationCount(), 3);

    // The length named twice keeps its first value as well.
    ExpectAsserts lengths;
    Uebersetzungsspeicher twice;
    LoadFile(twice, {"de\t[length]\t[length]", "Kessel\t30\t40"});
    EXPECT_TRUE(lengths.Saw("UebersSpeicherEintrag::Read: column '[length]' is named twice"));
    EXPECT_EQ(twice.GetEntry(0).GetMaxLength(), 30);
}

TEST_F(UebersetzungsspeicherTest, AddBezMovesAnExactMatchToTheFront)
{
    Uebersetzungsspeicher mem;
    LoadFile(mem,
             {"de\ten\t[comment]", "Kessel\tboiler", "Pumpe\tpump", "Vorlauf\tflow\tHK1", U("Rücklauf")});
    // The load has already marked the memory, so the mark is cleared to show that moving an entry
    // sets it.
    mem.SetModified(false);
    mem.AddBez("Vorlauf", "de");
    EXPECT_TRUE(mem.IsModified());
    ASSERT_EQ(mem.GetCount(), 4);
    // The whole entry moves, with translation and comment. Those that stood before it each go down
    // by one, and "Rücklauf" behind it stays last.
    EXPECT_EQ(mem.GetText(0, "de"), "Vorlauf");
    EXPECT_EQ(mem.GetText(0, "en"), "flow");
    EXPECT_EQ(mem.GetEntry(0).GetComment(), "HK1");
    EXPECT_EQ(mem.GetText(1, "de"), "Kessel");
    EXPECT_EQ(mem.GetText(3, "de"), U("Rücklauf"));

    // Upper and lower case count as different, so this makes a new entry with this one text and
    // the default length, and takes no translation from "Vorlauf".
    mem.AddBez("vorlauf", "de");
    ASSERT_EQ(mem.GetCount(), 5);
    EXPECT_EQ(mem.GetText(0, "de"), "vorlauf");
    EXPECT_EQ(mem.GetText(0, "en"), "");
    EXPECT_EQ(mem.GetEntry(0).GetTranslationCount(), 1);
    EXPECT_EQ(mem.GetEntry(0).GetMaxLength(), 24);

    // The search runs in the column of the language given. "pump" finds the entry whose German
    // text is "Pumpe", and that one comes to the front.
    mem.AddBez("pump", "en");
    EXPECT_EQ(mem.GetText(0, "de"), "Pumpe");

    ExpectAsserts expect;
    mem.AddBez("Bomba", "pt");
    // An unsupported language is reported as a programming error and nothing is added.
    EXPECT_TRUE(expect.Saw("Uebersetzungsspeicher::AddBez: unsupported language 'pt'"));
    EXPECT_EQ(mem.GetCount(), 5);

    // The order is now Pumpe, vorlauf, Vorlauf, Kessel, Rücklauf. Index 1 removes the lower-case
    // one and "Vorlauf" moves up into its place.
    mem.RemoveEntry(1);
    EXPECT_EQ(mem.GetText(1, "de"), "Vorlauf");
    EXPECT_EQ(mem.GetCount(), 4);
}

TEST_F(UebersetzungsspeicherTest, LongTextsCutInUtf16UnitsCommentsNever)
{
    // One character that takes two UTF-16 units.
    const wxString smiley = U("\xF0\x9F\x98\x80");
    const wxString thirty(30, 'a');
    // The English text has 23 + 2 = 25 units, one over the limit. The comment is as long as the
    // German text but has no limit.
    PutLast({"de\ten\t[comment]", thirty + "\t" + wxString(23, 'b') + smiley + "\t" + thirty});
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    EXPECT_EQ(mem.GetText(0, "de"), wxString(24, 'a'));
    // The pair would end at unit 25: it goes whole.
    EXPECT_EQ(mem.GetText(0, "en"), wxString(23, 'b'));
    EXPECT_EQ(mem.GetEntry(0).GetComment(), thirty);
    EXPECT_TRUE(mem.IsModified());

    // Without cutting, a load keeps the texts, and the check refuses them.
    Uebersetzungsspeicher import;
    // Texts from a chosen file are not cut silently, so that an import can be refused instead of
    // losing letters.
    LoadFile(import, {"de", thirty});
    EXPECT_EQ(import.GetText(0, "de"), thirty);
    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    // Returns false and shows the message itself, so the caller has to show none of its own.
    EXPECT_FALSE(import.CheckLength(nullptr, false));
    EXPECT_EQ(shown, std::vector<wxString>{kTooLongMessage});
}

// --- merging ---------------------------------------------------------------

struct MergeCase {
    // Shown with a failing check, as the cases all run through one loop.
    const char* name;
    std::vector<wxString> own;
    std::vector<wxString> other;
    std::vector<int> answers; // message boxes and their answers
    // The expected return value. It is true after No as well: only Cancel and a text that is too
    // long end the merge.
    bool merged;
    // Expected mark after the merge, which is cleared just before it.
    bool modified;
    std::vector<wxString> expected; // own entries afterwards: de|en|fr|comment
};

// Puts an entry on one line for comparing. It asks by language and not by column position, so
// memories with different column orders can be compared.
wxString Row(const UebersSpeicherEintrag& e)
{
    return e.GetText("de") + "|" + e.GetText("en") + "|" + e.GetText("fr") + "|" + e.GetComment();
}

TEST_F(UebersetzungsspeicherTest, MergeCases)
{
    const wxString head = "de\ten\tfr\t[comment]";
    // One real difference is enough for the question, asked once for the whole merge. No keeps
    // even the gaps: "Kessel" does not get "chaudière", though its French text is empty. Yes takes
    // the other entry as a whole, so its empty fields clear "chaudron" and "mein". The second
    // "Ventil" is passed over, as is the line without a German text. A text of 25 letters also
    // undoes what was already filled in, so "Kessel" loses "boiler" again.
    const MergeCase cases[] = {
        {"fills in without asking",
         {head, "Kessel\tboiler", "Pumpe\t\tpompe"},
         {head, U("Kessel\tboiler\tchaudière\tHeizraum"), "Pumpe\tpump"},
         {},
         true,
         true,
         {U("Kessel|boiler|chaudière|Heizraum"), "Pumpe|pump|pompe|"}},
        {"conflict asked once, No keeps everything",
         {head, "Kessel\tboiler", "Pumpe\tpump\t\tA"},
         {head, U("Kessel\tkettle\tchaudière"), "Pumpe\tpump\tpompe\tB"},
         {wxID_NO},
         true,
         false,
         {"Kessel|boiler||", "Pumpe|pump||A"}},
        {"Yes gives the other texts, empty ones included",
         {head, "Kessel\tboiler\tchaudron\tmein", "Pumpe\tpump"},
         {head, "Kessel\tkettle", "Pumpe\tpumps"},
         {wxID_YES},
         true,
         true,
         {"Kessel|kettle||", "Pumpe|pumps||"}},
        {"Cancel leaves all as it was",
         {head, "Kessel\tboiler", "Pumpe"},
         {head, "Kessel\tkettle", "Pumpe\tpump", "Ventil\tvalve"},
         {wxID_CANCEL},
         false,
         false,
         {"Kessel|boiler||", "Pumpe|||"}},
        {"new entries appended once per source text",
         {head, "Kessel"},
         {head, "Ventil\tvalve", "\tpump", "Ventil\tflap\t\tzweites", "Mischer\t\t\tM"},
         {},
         true,
         true,
         {"Kessel|||", "Ventil|valve||", "Mischer|||M"}},
        {"a text too long undoes it all",
         {head, "Kessel"},
         {head, "Kessel\tboiler", "Ventil\t" + wxString(25, 'v')},
         {wxID_OK},
         false,
         false,
         {"Kessel|||"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Uebersetzungsspeicher own, other;
        LoadFile(own, c.own);
        LoadFile(other, c.other);
        // Loading can mark the memory as changed; from here on only the merge can.
        own.SetModified(false);
        std::vector<wxString> shown;
        {
            ModalAnswers answers;
            for (int id : c.answers)
                answers.Then(Note(shown, id));
            EXPECT_EQ(own.Merge(other, "de"), c.merged);
            // An answer left over would mean that an expected box never appeared.
            EXPECT_EQ(answers.Remaining(), 0u);
        }
        std::vector<wxString> rows;
        for (int32_t i = 0; i < own.GetCount(); ++i)
            rows.push_back(Row(own.GetEntry(i)));
        EXPECT_EQ(rows, c.expected);
        EXPECT_EQ(own.IsModified(), c.modified);
        // A lone OK marks the case of the text that is too long, as the question is answered with
        // Yes, No or Cancel.
        if (c.answers == std::vector<int>{wxID_OK}) {
            EXPECT_EQ(shown, std::vector<wxString>{kTooLongMessage});
        } else if (!c.answers.empty()) {
            EXPECT_EQ(shown, std::vector<wxString>{
                                 U("Möchten Sie bereits vorhandene Übersetzungen und Kommentare ersetzen?")});
        }
    }
}

// Replacing translations loses the ones the memory holds: No, which keeps
// them, is preselected.
TEST_F(UebersetzungsspeicherTest, MergeQuestionPreselectsNo)
{
    Uebersetzungsspeicher own, other;
    LoadFile(own, {"de\ten", "Kessel\tboiler"});
    LoadFile(other, {"de\ten", "Kessel\tkettle"});
    long stil = 0;
    ModalAnswers answers;
    // Reads the style while the box is up, then answers No. If something other than a message box
    // came, stil would stay 0 and the checks below would fail.
    answers.Then([&stil](wxDialog* frage) {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(frage))
            stil = box->GetMessageDialogStyle();
        return int(wxID_NO);
    });
    // No is an answer and not an abort, so the merge reports success with the old text kept.
    EXPECT_TRUE(own.Merge(other, "de"));
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_TRUE(stil & wxNO_DEFAULT);
    EXPECT_TRUE(stil & wxCANCEL);
    EXPECT_EQ(own.GetText(0, "en"), "boiler");
}

TEST_F(UebersetzungsspeicherTest, MergeTakesOnlyColumnsBothMemoriesHave)
{
    Uebersetzungsspeicher own, other;
    // A header without entries: what the memory holds afterwards can only come from the merge.
    LoadFile(own, {"de\ten"});
    LoadFile(other, {"de\ten\t[length]", "Ventil\tvalve\t12"});
    // Without a comment column the other memory still brings no comment;
    // its length comes along.
    ASSERT_TRUE(own.Merge(other, "de"));
    ASSERT_EQ(own.GetCount(), 1);
    EXPECT_EQ(own.GetText(0, "en"), "valve");
    EXPECT_EQ(own.GetEntry(0).GetMaxLength(), 12);
    // An entry taken over must point to the memory it now belongs to. A pointer to the other one
    // would dangle as soon as that memory is gone.
    EXPECT_EQ(own.GetEntry(0).GetOwner(), &own);
}

// --- the lock ---------------------------------------------------------------

TEST_F(UebersetzungsspeicherTest, SecondMemoryRefusedWhileTheFirstHoldsTheFile)
{
    Uebersetzungsspeicher first;
    ASSERT_TRUE(first.Load(true));
    // Not yet in the file, so it must survive the attempts of the second memory and be written at
    // the end.
    first.AddBez("Kessel", "de");
    {
        std::vector<wxString> shown;
        ModalAnswers answers;
        answers.Then(Note(shown, wxID_OK));
        Uebersetzungsspeicher second;
        EXPECT_FALSE(second.Load(true));
        EXPECT_EQ(shown, std::vector<wxString>{kHeldMessage});
        EXPECT_EQ(second.GetCount(), 0);
        // A chosen file that happens to be the held one is refused as well.
        answers.Then(Note(shown, wxID_OK));
        // The lock belongs to the file and not to the way it is opened. The message names the
        // chosen file this time, as the user picked it.
        EXPECT_FALSE(second.Load(false, LastFile()));
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1], wxString::Format(U("Die Datei \"%s\" kann nicht geöffnet werden, da sie bereits "
                                               "von einem anderen Programm geöffnet ist."),
                                             LastFile()));
        second.AddBez("Pumpe", "de");
        // A memory whose load was refused must not write, or it would replace the entries of the
        // one holding the file.
        EXPECT_FALSE(second.SaveLastDesignations());
    }
    ASSERT_TRUE(first.SaveLastDesignations());
    Uebersetzungsspeicher third;
    ASSERT_TRUE(third.Load(true));
    // Only "Kessel" is there, so nothing of the second memory reached the file.
    ASSERT_EQ(third.GetCount(), 1);
    EXPECT_EQ(third.GetText(0, "de"), "Kessel");
}

// Run by the test below in a second process: loading must be refused.
TEST_F(UebersetzungsspeicherTest, ChildProcessIsRefused)
{
    // In an ordinary run the variable is not set and there is no first process to be refused by.
    if (!std::getenv(kChildDirEnv))
        GTEST_SKIP() << "runs only as the second process of SecondProcessIsRefused";
    // A log message kept for the end would be shown in a box nobody answers.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    Uebersetzungsspeicher mem;
    // The marker file carries the result to the first process. This test has no expectation of its
    // own that fails if the load succeeds, so its exit code could not tell the two outcomes apart.
    if (!mem.Load(true) && shown == std::vector<wxString>{kHeldMessage})
        TempDir::Put(m_cfg + "/child-refused", "yes");
}

TEST_F(UebersetzungsspeicherTest, SecondProcessIsRefused)
{
    // Keeps a second process from starting further ones.
    if (std::getenv(kChildDirEnv))
        GTEST_SKIP();
    Uebersetzungsspeicher first;
    ASSERT_TRUE(first.Load(true));
    wxExecuteEnv env;
    // An environment given to wxExecute replaces the inherited one altogether, so the current
    // variables are copied before the new one is added.
    wxGetEnvMap(&env.env);
    env.env[kChildDirEnv] = m_cfg;
    char path[4096] = {};
    // readlink writes no terminating zero. The zero-filled buffer and the size less one make sure
    // that there is one.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    ASSERT_GT(n, 0);
    const wxString command =
        wxString::Format("timeout 120 \"%s\" --gtest_filter=UebersetzungsspeicherTest.ChildProcessIsRefused",
                         wxString::FromUTF8(path));
    wxArrayString output, errors;
    EXPECT_EQ(wxExecute(command, output, errors, wxEXEC_SYNC, &env), 0);
    EXPECT_EQ(TempDir::Read(m_cfg + "/child-refused"), "yes");
    // Released, the file is free for the other process again.
    first.SaveLastDesignations();
    // The marker of the first run has to go, or it would be taken for a refusal in the second.
    std::remove((m_cfg + "/child-refused").c_str());
    wxExecute(command, output, errors, wxEXEC_SYNC, &env);
    // No marker means that the second process could load the file, or at least was not turned away
    // with the message.
    EXPECT_FALSE(wxFileExists(m_cfg + "/child-refused"));
}

// --- saving -----------------------------------------------------------------

TEST_F(UebersetzungsspeicherTest, FailedSaveIsReportedAndKeepsNothingHalfWritten)
{
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    mem.AddBez("Kessel", "de");
    // The target became a folder: the replacing rename cannot succeed.
    wxRemoveFile(LastFile());
    // A file cannot be renamed onto a folder, which gives the EISDIR text expected below.
    wxFileName::Mkdir(LastFile());
    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    EXPECT_FALSE(mem.SaveLastDesignations());
    EXPECT_EQ(shown, std::vector<wxString>{U("Die Datei mit den zuletzt verwendeten benutzerdefinierten "
                                             "Bezeichnungen kann nicht erzeugt werden.\n") +
                                           wxString::FromUTF8(LastFile()) + "\n" + std::strerror(EISDIR)});
    wxArrayString left;
    // The pattern also finds working files whose name continues after ".csv". Only files are
    // listed, so the folder made above is not among them.
    wxDir::GetAllFiles(m_cfg, &left, "*.csv*", wxDIR_FILES);
    // left[0] is evaluated only when the check fails, which means the list has an entry.
    EXPECT_TRUE(left.empty()) << left[0];
}

TEST_F(UebersetzungsspeicherTest, ReplacedWhileHeldAndKeptWhenTheReplacementFails)
{
    PutLast({kHeader, "Kessel\tboiler"});
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    // Checks that the memory still shows its one entry and is not marked as changed. The label
    // tells the two uses apart.
    auto behalten = [&mem, this](const char* fall) {
        ASSERT_EQ(mem.GetCount(), 1) << fall;
        EXPECT_EQ(mem.GetText(0, "en"), "boiler") << fall;
        EXPECT_FALSE(mem.IsModified()) << fall;
    };
    std::vector<wxString> shown;
    {
        // A file that cannot be read leaves file and memory alone.
        ModalAnswers answers;
        answers.Then(Note(shown, wxID_OK));
        const wxString fehlt = m_dir.Path("fehlt.csv");
        // The new file has to be readable before the old one is touched. Failing here leaves the
        // lock in place as well, so the user can go on as before.
        EXPECT_FALSE(mem.ReplaceLastDesignations(fehlt));
        EXPECT_EQ(shown.back(), wxString::Format(U("Die Datei %s konnte nicht geöffnet werden!"), fehlt));
        behalten("unreadable");
        EXPECT_TRUE(mem.HoldsFile());
    }
    const wxString neu = PutFile("neu.csv", {"de\ten", "Ventil\tvalve", "Pumpe\tpump"});
    // Takes over the content of the chosen file, and neither the old entries nor the lock are lost
    // in between: "Kessel" is replaced and the file stays held.
    ASSERT_TRUE(mem.ReplaceLastDesignations(neu));
    ASSERT_EQ(mem.GetCount(), 2);
    EXPECT_EQ(mem.GetText(0, "de"), "Ventil");
    EXPECT_TRUE(mem.HoldsFile());
    // Still held: no second memory reads it meanwhile.
    {
        ModalAnswers answers;
        answers.Then(Note(shown, wxID_OK));
        Uebersetzungsspeicher second;
        EXPECT_FALSE(second.Load(true));
    }
    // Gives the file up, so that the test can write new content and load it into the same object.
    ASSERT_TRUE(mem.SaveLastDesignations());

    // A replacement that cannot be read back: reported, the memory shows
    // what it held and no longer writes the file.
    PutLast({kHeader, "Kessel\tboiler"});
    ASSERT_TRUE(mem.Load(true));
    // The header names an unknown language. The file itself can be opened, so the failure comes
    // only when its content is read.
    const wxString kaputt = PutFile("kaputt.csv", {"de\txx-unbekannt", "Ventil\tvalve"});
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    EXPECT_FALSE(mem.ReplaceLastDesignations(kaputt));
    behalten("unreadable replacement");
    // With the lock given up, the old entries are there to look at only. Saving them is refused
    // even after a new one is added.
    EXPECT_FALSE(mem.HoldsFile());
    mem.AddBez("Pumpe", "de");
    EXPECT_FALSE(mem.SaveLastDesignations());
}

TEST_F(UebersetzungsspeicherTest, ExportLeadsWithTheProgramLanguageAndReadsBack)
{
    // The export is expected to start with English although the memory has German first.
    ConfigPelko::Get()->SetLanguageIso639("en");
    PutLast({kHeader, U("Kessel\tboiler\tchaudière\t\t\t\t\t\t\t\t\t\tHeizraum\t20")});
    Uebersetzungsspeicher mem;
    ASSERT_TRUE(mem.Load(true));
    ASSERT_TRUE(mem.SaveAsFile(m_dir.Path("export")));
    // Program language first, then comment and length, then the other languages in the order the
    // memory has them.
    const wxString head = "en\t[comment]\t[length]\tde\tfr\tit\tes\tnl\tcs\thu\tro\tda\tsv\tpl";
    const std::string exported = TempDir::Read(m_dir.Path("export.csv"));
    EXPECT_EQ(exported, Utf16Datei({head, U("boiler\tHeizraum\t20\tKessel\tchaudière\t\t\t\t\t\t\t\t\t")}));
    // Nothing was changed, so this only frees the file for the next step.
    mem.SaveLastDesignations();

    // Put in place of the recently used file, it reads back to the same memory.
    TempDir::Put(LastFile(), exported);
    Uebersetzungsspeicher again;
    ASSERT_TRUE(again.Load(true));
    // The order of the columns is free. As all are present, nothing has to be completed or written
    // back.
    EXPECT_FALSE(again.IsModified());
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(Row(again.GetEntry(0)), U("Kessel|boiler|chaudière|Heizraum"));
    EXPECT_EQ(again.GetEntry(0).GetMaxLength(), 20);
    again.SaveLastDesignations();

    // A program language that is no designation language keeps the
    // memory's own column order, so the file stays readable.
    ConfigPelko::Get()->SetLanguageIso639("pt");
    ASSERT_TRUE(again.SaveAsFile(m_dir.Path("pt.csv")));
    Uebersetzungsspeicher pt;
    ASSERT_TRUE(pt.Load(false, m_dir.Path("pt.csv")));
    // The memory was read from the export that leads with English, and that order is now its own.
    EXPECT_EQ(pt.GetColumns()[0], "en");
    EXPECT_EQ(Row(pt.GetEntry(0)), U("Kessel|boiler|chaudière|Heizraum"));
}

TEST_F(UebersetzungsspeicherTest, ExportNamesGetCsvAppended)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    // Only an ending of exactly ".csv" is left alone. The comparison minds the case, so "c.CSV"
    // gets a second ending, and ".csv" in the middle of a name does not count.
    const Case cases[] = {
        {"a.csv", "a.csv"}, {"b", "b.csv"}, {"c.CSV", "c.CSV.csv"}, {"d.csv.txt", "d.csv.txt.csv"}};
    // Never loaded, and still it can be exported: an export needs neither entries nor the lock.
    Uebersetzungsspeicher mem;
    for (const Case& c : cases) {
        EXPECT_TRUE(mem.SaveAsFile(m_dir.Path(c.chosen)));
        EXPECT_TRUE(wxFileExists(m_dir.Path(c.written))) << c.chosen;
    }
    EXPECT_FALSE(wxFileExists(m_dir.Path("c.CSV")));

    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    // A folder that does not exist is not created. The message gives the full path and the
    // system's reason.
    EXPECT_FALSE(mem.SaveAsFile(m_dir.Path("no-folder/e.csv")));
    EXPECT_EQ(shown, std::vector<wxString>{wxString::Format("Die Datei %s konnte nicht gespeichert werden.\n%s",
                                                            m_dir.Path("no-folder/e.csv"),
                                                            std::strerror(ENOENT))});
}

// The native file chooser cannot be given a name without being shown, so
// only its set-up and a cancel are checked.
TEST_F(UebersetzungsspeicherTest, SaveAsCancelledWritesNothing)
{
    wxString title, wildcard;
    long style = 0;
    ModalAnswers answers;
    answers.Then([&](wxDialog* dialog) {
        // Gives null for any other kind of dialog; the title then stays empty and the check below
        // fails.
        if (auto* files = wxDynamicCast(dialog, wxFileDialog)) {
            title = files->GetMessage();
            wildcard = files->GetWildcard();
            style = files->GetWindowStyle();
        }
        return wxID_CANCEL;
    });
    Uebersetzungsspeicher mem;
    EXPECT_FALSE(mem.SaveAs());
    EXPECT_EQ(title, U("Übersetzungsspeicher speichern unter"));
    EXPECT_EQ(wildcard, "CSV Unicode (Tabulator-getrennt) (*.csv)|*.csv");
    // The chooser itself asks before an existing file is overwritten.
    EXPECT_TRUE(style & wxFD_OVERWRITE_PROMPT);
}

} // namespace

TEST_F(UebersetzungsspeicherTest, TabsAndLineEndsBecomeBlanksSoColumnsSurvive)
{
    {
        Uebersetzungsspeicher mem;
        ASSERT_TRUE(mem.Load(true));
        // Each tab, carriage return and line feed becomes one blank, so CR LF gives two, and the
        // text turns into "Kessel Vor  lauf A B".
        mem.AddBez(U("Kessel\tVor\r\nlauf\rA\nB"), "de");
        UebersSpeicherEintrag entry = mem.GetEntry(0);
        entry.SetComment("HK1\tHK2");
        EXPECT_EQ(entry.GetComment(), "HK1 HK2");
        // Blanks are put in before the search. Otherwise the stored text would not be found and
        // there would be two entries.
        mem.AddBez(U("Kessel Vor  lauf A B"), "de"); // the same text once blanked
        EXPECT_EQ(mem.GetCount(), 1);
        ASSERT_TRUE(mem.SaveLastDesignations());
    }
    Uebersetzungsspeicher again;
    ASSERT_TRUE(again.Load(true));
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(again.GetText(0, "de"), U("Kessel Vor  lauf A B"));
    // A tab left in the text would have started a new field and put "Vor" into the English column.
    EXPECT_EQ(again.GetText(0, "en"), "");
}

TEST_F(UebersetzungsspeicherTest, PathThatIsNoRegularFileIsRefused)
{
    const std::string fifo = m_dir.Path("pipe.csv");
    // Opening a FIFO for reading waits until someone writes to it. The kind of file must therefore
    // be found out before an ordinary open, or the test would hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    Uebersetzungsspeicher mem;
    EXPECT_FALSE(mem.Load(false, fifo)); // would block on the FIFO
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("not a regular file"), wxString::npos);
}

// ---------------------------------------------------------------------------
// Translator files

const wxString kUebersetzerKopf = U("de\tKommentar\tmax. Länge\tfr");

TEST_F(UebersetzungsspeicherTest, TranslatorExportHasTheFixedHeaderAndOnlyUntranslatedEntries)
{
    Uebersetzungsspeicher mem;
    // Four entries: untranslated with a quoted comment, translated, without a German text, and
    // untranslated without a comment.
    LoadFile(mem, {"de\tfr\t[comment]", U("Kessel\t\tHeizraum \"A\""), U("Pumpe\tpompe\t"), U("\tvanne\t"),
                   U("Ventil\t\t")});
    // Leaves out "Pumpe", which already has its French text, and the entry that has only "vanne",
    // as a translator would have no source text to work from. The name gets ".csv" appended.
    ASSERT_TRUE(mem.ExportForTranslatorFile(m_dir.Path("fr"), "de", "fr", false));
    EXPECT_EQ(TempDir::Read(m_dir.Path("fr.csv")),
              Utf16Datei({kUebersetzerKopf, U("Kessel\t\"Heizraum \"\"A\"\"\"\t24\t"), U("Ventil\t\t24\t")}));

    // The last argument brings in translated entries too. The one without a source text stays out
    // even so.
    ASSERT_TRUE(mem.ExportForTranslatorFile(m_dir.Path("alle.csv"), "de", "fr", true));
    EXPECT_EQ(TempDir::Read(m_dir.Path("alle.csv")),
              Utf16Datei({kUebersetzerKopf, U("Kessel\t\"Heizraum \"\"A\"\"\"\t24\t"), U("Pumpe\t\t24\tpompe"),
                         U("Ventil\t\t24\t")}));

    // A program language outside the twelve would write a file no import
    // reads; a folder that cannot take the file fails with its message.
    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK)).Then(Note(shown, wxID_OK));
    EXPECT_FALSE(mem.ExportForTranslatorFile(m_dir.Path("pt.csv"), "pt", "fr", false));
    // The language is checked before the file is made, so a refusal leaves nothing behind.
    EXPECT_FALSE(wxFileExists(m_dir.Path("pt.csv")));
    EXPECT_FALSE(mem.ExportForTranslatorFile(m_dir.Path("fehlt/x.csv"), "de", "fr", false));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], U("Die Ausgangssprachen \"pt\" wird nicht unterstützt."));
    EXPECT_EQ(shown[1], "Die Datei " + m_dir.Path("fehlt/x.csv") + " konnte nicht gespeichert werden.\n" +
                            std::strerror(ENOENT));
}

TEST_F(UebersetzungsspeicherTest, TranslatorImportTakesFieldsByPositionIntoMatchingEntriesOnly)
{
    struct Case {
        const char* name;
        std::vector<wxString> lines; // after the header
        // What the user chose to take over. The other column of the file must then have no effect.
        bool translations, comments;
        wxString kessel, pumpe;      // Row() of the two entries afterwards
    };
    // Six letters, a blank, the quoted "Nord" with six, a blank and ten digits make 24. In the
    // file it takes 28 with its doubled and outer quotes, so measuring before unquoting would
    // refuse it.
    const wxString quote24 = U("Kessel \"\"Nord\"\" 1234567890"); // 24 characters once unquoted
    // An empty field counts as a value: it clears "pompe". A field the line does not have changes
    // nothing, so the bare "Kessel" keeps its comment. With only comments chosen, "x" and "y" are
    // ignored. "Brenner" is not in the memory and is not added, since a translator file only
    // completes entries that exist.
    const Case cases[] = {
        {"translations, an empty one clears", {U("Kessel\tneu\t24\tchaudière"), U("Pumpe\t\t24\t")}, true, false,
         U("Kessel||chaudière|alt"), U("Pumpe|||")},
        {"comments only", {U("Kessel\t\"sagt \"\"hi\"\"\"\t24\tx"), U("Pumpe\t\t24\ty")}, false, true,
         U("Kessel|||sagt \"hi\""), U("Pumpe||pompe|")},
        {"short lines change what they lack nothing", {U("Kessel"), U("Pumpe\tKommentar")}, true, true,
         U("Kessel|||alt"), U("Pumpe||pompe|Kommentar")},
        {"unknown source adds nothing", {U("Brenner\t\t24\tbrûleur")}, true, true, U("Kessel|||alt"),
         U("Pumpe||pompe|")},
        {"24 characters with quotes", {"Kessel\t\t24\t\"" + quote24 + "\""}, true, false,
         U("Kessel||Kessel \"Nord\" 1234567890|alt"), U("Pumpe||pompe|")},
    };
    for (const Case& c : cases) {
        Uebersetzungsspeicher mem;
        // Loaded anew for each case, as the import changes the entries.
        LoadFile(mem, {"de\tfr\t[comment]", U("Kessel\t\talt"), U("Pumpe\tpompe\t")});
        std::vector<wxString> lines = {kUebersetzerKopf};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        ASSERT_TRUE(mem.ImportTranslation(PutFile("t.csv", lines), c.translations, c.comments)) << c.name;
        ASSERT_EQ(mem.GetCount(), 2) << c.name;
        EXPECT_EQ(Row(mem.GetEntry(0)), c.kessel) << c.name;
        EXPECT_EQ(Row(mem.GetEntry(1)), c.pumpe) << c.name;
    }
}

TEST_F(UebersetzungsspeicherTest, TranslatorFilesRefusedWithTheirMessages)
{
    Uebersetzungsspeicher mem;
    LoadFile(mem, {"de\tfr", U("Kessel\t")});
    // The translation has 26 characters, two more than allowed.
    const wxString lang = PutFile("lang.csv", {kUebersetzerKopf, U("Kessel\t\t24\t12345678901234567890123456")});
    const wxString pt = PutFile("pt.csv", {U("pt\tKommentar\tmax. Länge\tfr")});
    const wxString xx = PutFile("xx.csv", {U("de\tKommentar\tmax. Länge\txx")});
    std::vector<wxString> shown;
    ModalAnswers answers;
    // Six imports follow and five are refused; the one that looks only at comments shows no box.
    for (int i = 0; i < 5; ++i)
        answers.Then(Note(shown, wxID_OK));
    EXPECT_FALSE(mem.ImportTranslation(lang, true, true));
    EXPECT_TRUE(mem.ImportTranslation(lang, false, true)); // the length counts only for translations
    EXPECT_FALSE(mem.ImportTranslation(pt, true, true));
    EXPECT_FALSE(mem.ImportTranslation(xx, true, true));
    EXPECT_FALSE(mem.ImportTranslation(m_dir.Path("fehlt.csv"), true, true));
    {
        // Written in German, read while the program runs in English.
        pelkotest::TestCatalog english({{"Kommentar", "Comment"}, {U("max. Länge").utf8_string(), "max. length"}});
        // Translations are switched off here, so the length cannot be the cause of the refusal;
        // only the header is left.
        EXPECT_FALSE(mem.ImportTranslation(lang, false, true));
    }
    // None of the refused files may have left a text behind.
    EXPECT_EQ(mem.GetText(0, "fr"), "");
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0], kTooLongMessage);
    EXPECT_EQ(shown[1], U("Die Ausgangssprachen \"pt\" wird nicht unterstützt.\nImport nicht möglich!"));
    EXPECT_EQ(shown[2], U("Die Zielsprache \"xx\" wird nicht unterstützt.\nImport nicht möglich!"));
    EXPECT_EQ(shown[3], "Die Datei " + m_dir.Path("fehlt.csv") + U(" konnte nicht geöffnet werden!"));
    EXPECT_EQ(shown[4], U("Dateikopf fehlerhaft oder nicht in der Sprache, in der das Programm derzeit "
                          "ausgeführt wird.\nImport nicht möglich!"));
}

// A character beyond the basic plane takes two of the 24 units.
TEST_F(UebersetzungsspeicherTest, TranslatorTranslationLengthCountsUtf16Units)
{
    auto schluessel = [](int anz) {
        wxString text;
        // Adds a character that needs a surrogate pair, so the text has twice as many UTF-16 units
        // as characters.
        for (int i = 0; i < anz; ++i)
            text += wxUniChar(0x1D11E);
        return text;
    };
    Uebersetzungsspeicher mem;
    LoadFile(mem, {"de\tfr", U("Kessel\t")});
    std::vector<wxString> shown;
    ModalAnswers answers;
    answers.Then(Note(shown, wxID_OK));
    // 13 characters are 26 units and too long. Counting characters would let them pass.
    const wxString zuLang = PutFile("lang.csv", {kUebersetzerKopf, "Kessel\t\t24\t" + schluessel(13)});
    EXPECT_FALSE(mem.ImportTranslation(zuLang, true, false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], kTooLongMessage);
    EXPECT_EQ(mem.GetText(0, "fr"), "");
    // 12 characters are exactly 24 units: the limit itself is still allowed.
    const wxString voll = PutFile("voll.csv", {kUebersetzerKopf, "Kessel\t\t24\t" + schluessel(12)});
    EXPECT_TRUE(mem.ImportTranslation(voll, true, false));
    EXPECT_EQ(mem.GetText(0, "fr"), schluessel(12));
}

TEST_F(UebersetzungsspeicherTest, FileTypeOfMemoryAndTranslatorFiles)
{
    struct Case {
        std::vector<wxString> lines;
        bool memory, translator;
    };
    // The first line alone decides. An empty one makes it a memory file even if a translator
    // header follows, and a line that names no known column fits neither kind.
    const Case cases[] = {
        {{kHeader, "Kessel"}, true, false},
        {{kUebersetzerKopf, "Kessel\t\t24\t"}, false, true},
        {{"", kUebersetzerKopf}, true, false}, // an empty header line: a memory file
        {{"Kessel\tKommentar"}, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        Uebersetzungsspeicher probe;
        // Both start as true, so a flag that GetFileType does not set fails wherever false is
        // expected.
        bool memory = true, translator = true;
        probe.GetFileType(PutFile("typ" + std::to_string(++n) + ".csv", c.lines), memory, translator);
        EXPECT_EQ(memory, c.memory) << n;
        EXPECT_EQ(translator, c.translator) << n;
    }
}
