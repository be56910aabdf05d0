/*
 * Checks the flag bits of templates, how a document template recognises files and makes documents,
 * and what objects report when released once too often. Templates are built by hand where the
 * filter or a missing class is the point, and taken from a ProcessorScope where a reader or a
 * working document class is needed. Expected asserts and log lines are collected by helper objects
 * that must be alive before the call that raises them.
 */
#include "DocviewFixtures.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using docviewtest::ProcessorScope;
using docviewtest::TextDocument;
using pelkotest::TempDir;

TEST(TemplateFlag, SetGetAndMask)
{
    d2aTemplateFlag flags;
    // SetFlags changes the low six bits and keeps the top two. 64 does not fit in six bits and
    // sets them all, so 0xC0 becomes 0xFF; 13 is 0x0D and gives 0xCD.
    flags.SetRawByte(0xC0);
    flags.SetFlags(64);
    EXPECT_EQ(flags.GetRawByte(), 0xFF);
    flags.SetFlags(13);
    EXPECT_EQ(flags.GetRawByte(), 0xCD);
    EXPECT_TRUE(flags.GetFlag(d2aTemplateFlag::save));
    EXPECT_FALSE(flags.GetFlag(d2aTemplateFlag::mark));

    struct Case {
        std::uint32_t flags;
        std::uint32_t mask;
        bool passes;
    };
    // A mask passes when all its bits are set in the flags: 13 (8+4+1) contains 5 (4+1), but 9
    // (8+1) lacks the 4, and 49 (32+16+1) lacks the 8 and 4 of 61. A mask of 64 passes even on 0.
    const Case cases[] = {
        {0, 0, true},  {0, 64, true},  {13, 1, true},   {13, 5, true},
        {9, 5, false}, {49, 16, true}, {49, 61, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d2aTemplateFlag(c.flags).CheckMask(c.mask), c.passes) << c.flags << " " << c.mask;

    pelkotest::ExpectAsserts expect;
    // 3 is no single flag bit, so the query asserts and answers false.
    EXPECT_FALSE(flags.GetFlag(3));
    EXPECT_TRUE(expect.Saw("This Flag not implemented"));
}

TEST(DocumentTemplate, FileMatching)
{
    TempDir dir;
    // These files really exist, so a false result for one of them comes from its name and not from
    // a file that cannot be opened.
    TempDir::Put(dir.Path("a.dat"), "x");
    TempDir::Put(dir.Path("b.pdw"), "x");
    TempDir::Put(dir.Path("notes"), "x");
    struct Case {
        const char* filter;
        std::string path;
        bool matches;
    };
    // Matching goes by extension, and case counts: *.PDW does not take b.pdw. Each pattern of a
    // list split at ";" is tried, so the second one can match.
    const Case cases[] = {
        {"*.txt", dir.Path("missing.txt"), true}, // the default extension, never opened
        {"*.txt", dir.Path("missing.dat"), false},
        {"*.*", dir.Path("a.dat"), true},
        {"*", dir.Path("a.dat"), true},
        {"*.txt;*.pdw", dir.Path("b.pdw"), true},
        {"*.txt;*.PDW", dir.Path("b.pdw"), false},
        // A pattern without a dot has no extension, as a file without one.
        {"README", dir.Path("notes"), true},
        {"README", dir.Path("a.dat"), false},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aDocumentTemplate> docTemplate =
            new d2aDocumentTemplate("Text", c.filter, "", "txt", "text", wxCLASSINFO(TextDocument), nullptr);
        EXPECT_EQ(docTemplate->FileMatchesTemplate(c.path), c.matches) << c.filter << " " << c.path;
    }
    // A reader that accepts the file makes it match whatever its name.
    ProcessorScope scope;
    // The scope's reader accepts everything in CanLoad, so the extension no longer decides.
    EXPECT_TRUE(scope.m_docTemplate->FileMatchesTemplate(dir.Path("a.dat")));
}

TEST(DocumentTemplate, PrototypeDocumentsAreClonesSharingItsProcessor)
{
    ProcessorScope scope;
    d2aSmrtPtr<TextDocument> prototype = new TextDocument;
    prototype->m_text = "from prototype";
    // With a prototype set, CreateDocument clones it, so the new document arrives with the
    // prototype's text.
    scope.m_docTemplate->SetDocumentPrototype(prototype);
    d2aSmrtPtr<d2aDocument> plain = scope.m_docTemplate->CreateDocument(wxFileName("p.txt"));
    EXPECT_EQ(static_cast<TextDocument*>(plain.Get())->m_text, "from prototype");
    // The prototype has no command processor yet, but the document still gets one.
    EXPECT_NE(plain->GetCommandProcessor(), nullptr);

    // From here on the prototype has a processor, and clones take over that same object instead of
    // getting their own.
    prototype->CreateCommandProcessor();
    d2aSmrtPtr<d2aDocument> shared = scope.m_docTemplate->CreateDocument(wxFileName("q.txt"));
    EXPECT_EQ(shared->GetCommandProcessor(), prototype->GetCommandProcessor());
    EXPECT_EQ(shared->GetDocumentTemplate(), scope.m_docTemplate.Get());
    EXPECT_EQ(shared->GetDocumentTypeName(), "text");
    EXPECT_EQ(shared->GetFilename().GetFullPath(), "q.txt");
    scope.m_docTemplate->SetDocumentPrototype(nullptr);
}

TEST(DocumentTemplate, NoClassMakesNoDocumentAndTemplatesAreNotCloned)
{
    // The first null is the document class. Without it there is nothing to create, and
    // CreateDocument answers null.
    d2aSmrtPtr<d2aDocumentTemplate> docTemplate =
        new d2aDocumentTemplate("None", "*.n", "", "n", "none", nullptr, nullptr);
    EXPECT_EQ(docTemplate->CreateDocument(wxFileName("x.n")), nullptr);
    pelkotest::LogCapture log;
    EXPECT_EQ(docTemplate->Clone(clone_deep), nullptr);
    EXPECT_TRUE(log.Contains("Not implemented"));
}

// An unmatched release names the class whose counting went wrong. (A view
// holds itself alive until it is closed, so it has no plain release to test.)
TEST(DocviewObjects, UnmatchedReleaseNamesItsClass)
{
    ProcessorScope scope;
    struct Case {
        // A factory instead of an object, because each case needs two: one for a matched release
        // and one for an unmatched one.
        std::function<d2aObject*()> make;
        const char* message;
    };
    const Case cases[] = {
        {[] { return new TextDocument; }, "d2aDocument::Release Negative reference count"},
        {[] { return new d2aDocumentTemplate("T", "*.t", "", "t", "t", nullptr, nullptr); },
         "d2aDocumentTemplate::Release Negative reference count"},
        {[] { return new d2aViewTemplate("V", "t", "v", nullptr, nullptr); },
         "d2aViewTemplate::Release Negative reference count"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a message from an earlier case cannot satisfy this one.
        pelkotest::ExpectAsserts expect;
        d2aObject* object = c.make();
        object->SmrtPtrOwn();
        EXPECT_TRUE(object->SmrtPtrRelease()) << c.message; // matched: deleted at 0, nothing reported
        EXPECT_FALSE(expect.Saw(c.message));
        // A new object starts with count 0, so releasing it without owning it first takes the
        // count below zero. That is reported, and the release still returns true as the matched
        // one did.
        EXPECT_TRUE(c.make()->SmrtPtrRelease()) << c.message;
        EXPECT_TRUE(expect.Saw(c.message)) << c.message;
    }
}
