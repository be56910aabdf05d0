// Damaged copies of a project of two RGL700s (tests/data/Rgl700/
// projekt-alle-bloecke.pdw, larger than the reader's blocks) give, message
// for message, what tests/data/Rgl700/open-messages-broken.txt holds: the
// parser's and the loaders' texts with their lines and columns, the reason
// the user reads and the error the document keeps.
#include "TempDir.h"
#include "TestSupport.h"

#include "Rgl700/controller/RGL700.h"
#include "model/ZoDocument.h"
#include "model/d2aIOHandlerPelko.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{

// Both paths start with a slash because they are appended directly to DataDir().
const char* const ProjectFile = "/Rgl700/projekt-alle-bloecke.pdw";
const char* const MessagesFile = "/Rgl700/open-messages-broken.txt";

// The first `from` at or after `offset` becomes `to`.
std::string ReplacedAfter(std::string text, size_t offset, const std::string& from, const std::string& to)
{
    // The search starts at the offset, so a large one puts the damage deep in the text; an offset
    // past the end finds nothing. The text is taken by value, so the caller's copy stays whole for
    // the next case.
    const size_t at = text.find(from, offset);
    // A missing pattern fails the test but does not stop it: the text then comes back undamaged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Expects bare LF line ends: "a\nb" becomes "a\r\nb", while a CR already there would be doubled.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

// Everything an open of the bytes tells: the document's error, the reason
// and each message logged, one line each (line ends in them as "\n").
std::string OpenMessages(const std::string& bytes)
{
    // Capturing starts before the document and reader exist, so messages from CanLoad and from the
    // load both land in the log.
    pelkotest::LogCapture log;
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    // Nothing is read from this name; the bytes come from the string stream.
    document->SetFilename(wxFileName("kaputt.pdw"));
    std::istringstream in(bytes);
    d2aIOHandlerPelkoIn reader;
    std::string out;
    if (reader.CanLoad(in, document.Get())) {
        document->LoadFromStream(in, &reader);
        out += "error " + std::to_string(document->GetLastError().GetErrorId()) + "\n";
        out += "reason " + std::string(reader.GetFailureReason().utf8_str()) + "\n";
    } else {
        // A refused file has no error or reason line, but what was logged up to then still
        // follows.
        out += "refused\n";
    }
    for (const pelkotest::LogCapture::Entry& entry : log.Entries()) {
        std::string text = entry.text;
        // One character becomes two, so the search resumes at + 2: in "a\nb" the break at 1 turns
        // into a backslash and an n, and the search goes on at 3.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        // The level is written as a number, so a message that only changes its severity also
        // breaks the comparison.
        out += std::to_string(int(entry.level)) + " " + text + "\n";
    }
    return out;
}

TEST(ProjectOpenMessages, DamagedProjectsTellWhatAndWhereAsTheyDid)
{
    // Created by name from the file.
    const d2aSmrtPtr<RGL700> keepLinked(new RGL700);
    const std::string good = pelkotest::TempDir::Read(pelkotest::DataDir() + ProjectFile);
    ASSERT_GT(good.size(), 400000u);
    const std::string crlf = WithCrLf(good);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cuts need their find to match: "<o classname" plus 5 leaves "<o cl", but npos plus 5
    // wraps round to 4. "Nix" goes in front of a class name, so "RGL700" would become "NixRGL700".
    // The wrong root changes start and end tag alike, so the two still match.
    const Case cases[] = {
        {"cut inside a tag", good.substr(0, good.find("<o classname", 350000) + 5)},
        {"cut between tags", good.substr(0, good.find('\n', 250000) + 1)},
        {"cut in the first block", good.substr(0, good.find("<o classname", 20000) + 9)},
        {"end tag of another element", ReplacedAfter(good, 300000, "</o>", "</wert>")},
        {"control character in a value", ReplacedAfter(good, 200000, "name=\"", "name=\"\x01")},
        {"byte that is no UTF-8", ReplacedAfter(good, 450000, "name=\"", "name=\"\xff")},
        {"value without quotes", ReplacedAfter(good, 400000, "=\"", "=")},
        {"attribute given twice",
         ReplacedAfter(good, 150000, "<o classname=\"", "<o x=\"1\" x=\"2\" classname=\"")},
        {"wrong root",
         ReplacedAfter(ReplacedAfter(good, 0, "<pelko ", "<pelco "), 500000, "</pelko>", "</pelco>")},
        {"root of another class",
         ReplacedAfter(good, 0, "classname=\"ZoDocument\"", "classname=\"ZoDrawing\"")},
        {"first element of another class",
         ReplacedAfter(good, 0, "classname=\"ZoDrawing\"", "classname=\"ZoDocument\"")},
        {"unknown class late in the file", ReplacedAfter(good, 320000, "classname=\"", "classname=\"Nix")},
        {"unknown class in the first block", ReplacedAfter(good, 3000, "classname=\"", "classname=\"Nix")},
        {"unknown element late in the file", ReplacedAfter(good, 330000, "<ev ", "<xv ")},
        {"number that is none", ReplacedAfter(good, 340000, "val=\"", "val=\"zwei")},
        {"unknown class, lines ending CR LF", ReplacedAfter(crlf, 380000, "classname=\"", "classname=\"Nix")},
        {"end tag of another element, lines ending CR LF", ReplacedAfter(crlf, 310000, "</o>", "</wert>")},
        {"end tag of another element after a wide character",
         ReplacedAfter(good, 0, "Haus\">", "Haus\"></wert>")},
        {"unknown element after a wide character", ReplacedAfter(good, 0, "Haus\">", "Haus\"><xv/>")},
    };
    std::string got;
    // The order of the cases is part of the expected text; a case added or moved changes the file
    // too.
    for (const Case& c : cases)
        got += std::string("== ") + c.name + "\n" + OpenMessages(c.bytes);

    const std::string path = pelkotest::DataDir() + MessagesFile;
    // With the variable set, to whatever value, the expected file is overwritten first and then
    // read back, so the comparison checks the output against itself.
    if (std::getenv("PELKO_WRITE_OPEN_MESSAGES"))
        pelkotest::TempDir::Put(path, got);
    const std::string want = pelkotest::TempDir::Read(path);
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(got, want);
}

} // namespace
