/*
 * Tests the pull reader: Next moves from event to event, GetContent gives the text that follows
 * the current tag, and attribute calls read the current start tag. Several tests hold tags beyond
 * their turn, since the reader reuses tag storage and may lend texts from its own memory. Others
 * run the same bytes through a seekable stream and through one that can only be read forwards, and
 * demand equal events, positions and failures. Raised catches reader exceptions, while Seen and
 * EventsOf turn a document into a comparable list.
 */
#include "TestSupport.h"
#include "XmlTestHandlers.h"

#include <gtest/gtest.h>
#include <wx/dir.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

using xmltest::Reader;
using xmltest::Writer;

namespace
{

const std::string Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Runs fn and yields the message of the exception it raises, if any.
std::optional<d2aIOHandlerXMLException> Raised(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const d2aIOHandlerXMLException& e) {
        // Hands back a copy of the exception, so callers can check its line and column as well as
        // its message. Exceptions of other types pass through and fail the test.
        return e;
    }
    return std::nullopt;
}

TEST(XMLPull, WalksEventsAndStaysAtTheEnd)
{
    Reader r;
    r.Begin(Declaration + "\n  <root>\n<a x=\"1\"/>tail</root>\n");
    EXPECT_EQ(r.GetTagName(), "startdocument");
    EXPECT_EQ(r.GetEventType(), START_DOCUMENT);
    EXPECT_EQ(r.Next(), START_TAG);
    EXPECT_EQ(r.GetTagName(), "root");
    EXPECT_EQ(r.GetCurrentLineNumber(), 3);
    EXPECT_EQ(r.GetCurrentColumnNumber(), 2);
    EXPECT_EQ(r.Next(), START_TAG);
    EXPECT_EQ(r.GetTagName(), "a");
    EXPECT_EQ(r.GetAttributeValue("x"), "1");
    // An empty element such as <a/> gives a start and an end event, just like a written-out pair.
    EXPECT_EQ(r.Next(), END_TAG);
    EXPECT_EQ(r.GetTagName(), "a");
    // On an end tag the content is the text between it and the next tag.
    EXPECT_EQ(r.GetContent(), "tail");
    EXPECT_FALSE(r.HasAttribute("x"));
    EXPECT_EQ(r.Next(), END_TAG);
    // Text after the root element is no part of the document.
    EXPECT_EQ(r.GetContent(), "");
    EXPECT_EQ(r.Next(), END_DOCUMENT);
    EXPECT_EQ(r.GetTagName(), "enddocument");
    // Asking again at the end is allowed and keeps giving the same event.
    EXPECT_EQ(r.Next(), END_DOCUMENT);
    r.ResetLoad();
    EXPECT_EQ(r.GetCurrentLineNumber(), -1);
}

TEST(XMLPull, HeldEventStaysAsItWas)
{
    Reader r;
    // Events after the padding are parsed once the held one was dropped.
    r.Begin("<r><a x=\"1\">t</a><pad>" + std::string(3000, 'p') + "</pad><b y=\"2\"/><c/></r>");
    r.Next();
    r.Next();
    // Reads "t" into the tag before it is held; the text is expected on the held tag later.
    r.GetContent();
    const d2aSmrtPtr<d2aXMLTag> held(r.GetCurrent());
    while (r.Next() != END_DOCUMENT) {
    }
    EXPECT_EQ(held->GetName(), "a");
    EXPECT_EQ(held->GetText(), "t");
    ASSERT_EQ(held->GetAttributes().size(), 1u);
    EXPECT_EQ(*held->FindAttribute("x"), "1");
}

// A document read whole lends its events the texts of the reading: a
// held event keeps them after the load, also when the next load's texts
// take the same memory, whether it was passed (a) or still current (b).
TEST(XMLPull, HeldEventsKeepTheirTextsAfterTheLoad)
{
    // Both documents have the same shape and the same lengths and differ only in the fill
    // character. A held text that still pointed into the first load's memory could therefore show
    // up as q instead of p.
    auto document = [](char fill) {
        return "<r><a x=\"" + std::string(500, fill) + "\" y=\"1\">" + std::string(300, fill) + "</a><pad>" +
               std::string(200000, fill) + "</pad><b z=\"" + std::string(40, fill) + "\"/></r>";
    };
    Reader r;
    r.Begin(document('p'));
    r.Next();
    r.Next();
    r.GetContent();
    const d2aSmrtPtr<d2aXMLTag> passed(r.GetCurrent());
    while (r.Next() != START_TAG || r.GetTagName() != "b") {
    }
    const d2aSmrtPtr<d2aXMLTag> current(r.GetCurrent());
    // Ends the load while b is still the current event, so this covers a tag that Next never moved
    // past.
    r.ResetLoad();
    r.Begin(document('q'));
    while (r.Next() != END_DOCUMENT) {
    }
    r.ResetLoad();
    EXPECT_EQ(passed->GetName(), "a");
    EXPECT_EQ(passed->GetText(), std::string(300, 'p'));
    ASSERT_EQ(passed->GetAttributes().size(), 2u);
    EXPECT_EQ(*passed->FindAttribute("x"), std::string(500, 'p'));
    EXPECT_EQ(*passed->FindAttribute("y"), "1");
    EXPECT_EQ(current->GetName(), "b");
    ASSERT_EQ(current->GetAttributes().size(), 1u);
    EXPECT_EQ(*current->FindAttribute("z"), std::string(40, 'p'));
    const d2aSmrtPtr<d2aXMLTag> copy(current->Copy());
    EXPECT_EQ(*copy->FindAttribute("z"), std::string(40, 'p'));
}

TEST(XMLPull, ReusedEventsShowOnlyTheirOwnAttributesAndText)
{
    // Enough elements for several blocks, so that later events come in
    // tags released by earlier ones with more attributes and text.
    std::string body;
    // Each round has an e with three attributes and text, followed by an f with one attribute and
    // none. An f put into a used tag would show leftovers of an e as extra attributes or as
    // content.
    for (int n = 0; n < 3000; ++n)
        body += "<e a=\"" + std::string(40, 'v') + "\" b=\"2\" c=\"3\">text</e><f x=\"" + std::to_string(n) +
                "\"/>";
    Reader r;
    r.Begin("<r>" + body + "</r>");
    int fs = 0;
    while (r.Next() != END_DOCUMENT) {
        if (r.GetEventType() != START_TAG || r.GetTagName() != "f")
            continue;
        const d2aSmrtPtr<d2aXMLTag> copy(r.GetCurrent()->Copy());
        ASSERT_EQ(r.GetCurrent()->GetAttributes().size(), 1u);
        ASSERT_EQ(copy->GetAttributes().size(), 1u);
        ASSERT_FALSE(r.HasAttribute("a"));
        // The values of x count up together with fs, so a lost, repeated or swapped element fails
        // at once.
        ASSERT_EQ(r.GetAttributeValueInt("x", -1), fs);
        ASSERT_EQ(r.GetContent(), "");
        ++fs;
    }
    EXPECT_EQ(fs, 3000);
}

TEST(XMLPull, AttributesStayAsTheyWereWhileATagTakesMore)
{
    // Values that grow, so that the tag's storage moves several times while
    // earlier attributes are in it.
    const d2aSmrtPtr<d2aXMLTag> tag = new d2aXMLTag(START_TAG, std::string_view("e"));
    std::vector<std::pair<std::string, std::string>> expected;
    for (int i = 0; i < 40; ++i) {
        // Value i has i * 37 characters: n0 is empty, n1 has 37 times b, and n39 has 1443 times n.
        // Together they come to 28860 characters.
        expected.emplace_back("n" + std::to_string(i), std::string(size_t(i) * 37, char('a' + i % 26)));
        tag->AddAttribute(expected.back().first, expected.back().second);
    }
    for (const auto& [name, value] : expected)
        EXPECT_EQ(*tag->FindAttribute(name), value) << name;
    // A copy keeps them once the tag is reused.
    const d2aSmrtPtr<d2aXMLTag> copy(tag->Copy());
    // Reset drops all 40 attributes. The n1 added next must be found with its new value here and
    // keep its old value in the copy.
    tag->Reset(START_TAG, std::string_view("g"));
    tag->AddAttribute("n1", "other");
    for (const auto& [name, value] : expected)
        EXPECT_EQ(*copy->FindAttribute(name), value) << name;
    ASSERT_EQ(copy->GetAttributes().size(), expected.size());
    EXPECT_EQ(copy->GetAttributes()[39].first, "n39");
    EXPECT_EQ(*tag->FindAttribute("n1"), "other");
    // An absent attribute gives a null pointer, so the result may be dereferenced only when the
    // name is known to be there.
    EXPECT_EQ(tag->FindAttribute("n0"), nullptr);
    EXPECT_EQ(tag->GetAttributes().size(), 1u);
}

TEST(XMLPull, ContentCrossingBlocksIsWhole)
{
    // Texts that start before, at and after the first block boundary and
    // span several blocks, with a character of two bytes cut in half.
    for (size_t pad : {1000u, 1010u, 1023u, 1024u, 1030u}) {
        std::string text;
        // Each round adds six bytes, 4200 in all. The literal is split in two because a d directly
        // after \xA4 would be read as a further hex digit.
        for (int i = 0; i < 700; ++i)
            text += "ab\xC3\xA4"
                    "d ";
        const std::string head = Declaration + "<root><t a=\"" + std::string(pad, 'x') + "\">";
        Reader r;
        r.Begin(head + text + "</t><u/></root>");
        ASSERT_EQ(r.Next(), START_TAG);
        ASSERT_EQ(r.Next(), START_TAG);
        EXPECT_EQ(r.GetContent(), wxString::FromUTF8(text)) << pad;
        // Reading the content must not swallow the end tag that stopped it.
        EXPECT_EQ(r.Next(), END_TAG);
        EXPECT_EQ(r.Next(), START_TAG);
        EXPECT_EQ(r.GetTagName(), "u");
    }
}

TEST(XMLPull, AttributeLongerThanBlocksIsWhole)
{
    // Tags that end just inside the first block, span a few blocks, or span
    // so many that the blocks grow, each followed by more events.
    constexpr size_t block = d2aIOHandlerXMLPullExpat::BlockSize;
    for (size_t length : {block - 40, 3 * block + 7, 40 * block}) {
        std::string value(length, 'x');
        // Puts a changing letter at every 997th place, such as a at 0, j at 997 and s at 1994.
        // With x alone, a block that was lost and another repeated would go unnoticed.
        for (size_t i = 0; i < length; i += 997)
            value[i] = char('a' + i % 26);
        Reader r;
        r.Begin(Declaration + "<root><t a=\"" + value + "\" b=\"2\"/><u/></root>");
        ASSERT_EQ(r.Next(), START_TAG);
        ASSERT_EQ(r.Next(), START_TAG);
        EXPECT_EQ(r.GetAttributeValue("a").ToStdString(), value) << length;
        EXPECT_EQ(r.GetAttributeValue("b"), "2");
        EXPECT_EQ(r.Next(), END_TAG);
        EXPECT_EQ(r.Next(), START_TAG);
        EXPECT_EQ(r.GetTagName(), "u");
    }
}

TEST(XMLPull, ContentBeforeFirstNextKeepsTheEvents)
{
    Reader r;
    r.Begin(Declaration + "<root/>");
    // Asking for content at the start of the document gives an empty text and must not use up the
    // root element.
    EXPECT_EQ(r.GetContent(), "");
    EXPECT_EQ(r.Next(), START_TAG);
    EXPECT_EQ(r.GetTagName(), "root");
}

TEST(XMLPull, WrittenTextsReadBackExactly)
{
    // Parsers turn a raw line break or tab in an attribute into a space, and a raw \r\n in content
    // into \n. Reading these texts back unchanged therefore needs the writer to write such
    // characters as references. "R&amp;D" must come back with its five characters "&amp;" and not
    // as "R&D".
    const char* texts[] = {
        "a \"b\" & c <d>",     "R&amp;D", "&lt;", "it's", "a\nb", "a\r\nb", "a\tb", "  lead", "x\r", "",
        "\xC3\xA4\xE2\x82\xAC"};
    Writer w;
    w.Begin();
    w.WriteStartDocument("1.0", "UTF-8", true);
    w.WriteStartElement("root");
    for (const char* text : texts) {
        w.WriteStartElementAttributes("e");
        w.WriteAttributeEnt("a", wxString::FromUTF8(text));
        w.WriteEndAttributes();
        w.WriteStringEnt(wxString::FromUTF8(text));
        w.WriteEndElement(false);
    }
    w.WriteEndElement();
    w.WriteEndDocument();
    Reader r;
    r.Begin(w.End());
    r.Next();
    // Require raises when the current event is of another kind or name, which ends the test
    // without a separate assertion.
    r.Require(START_TAG, "root");
    for (const char* text : texts) {
        r.Next();
        r.Require(START_TAG, "e");
        EXPECT_EQ(r.GetAttributeValue("a"), wxString::FromUTF8(text)) << text;
        EXPECT_EQ(r.GetContent(), wxString::FromUTF8(text)) << text;
        r.Next();
        r.Require(END_TAG, "e");
    }
}

TEST(XMLPull, AttributeConversions)
{
    // Numbers are read from the start of the text as far as they go: "12px" gives 12, "0x10" gives
    // 0, and "2.5e1" gives 2 as an integer but 25 as a double. A text without a leading number, or
    // one whose value does not fit the type, gives the default: 4294967296 is too big for int but
    // fine for long long. For a boolean "1" does not count as true.
    struct Case {
        const char* text;
        bool asBool;          // default false
        int asInt;            // default -1
        long long asLongLong; // default -1
        double asDouble;      // default -1
    } const cases[] = {
        {"TRUE", true, -1, -1, -1},
        {"True", true, -1, -1, -1},
        {"yes", false, -1, -1, -1},
        {"1", false, 1, 1, 1},
        {"", false, -1, -1, -1},
        {"0x10", false, 0, 0, 0},
        {" 5", false, 5, 5, 5},
        {"abc", false, -1, -1, -1},
        {"1,5", false, 1, 1, 1},
        {"12px", false, 12, 12, 12},
        {"-7", false, -7, -7, -7},
        {"2.5e1", false, 2, 2, 25},
        {"4294967296", false, -1, 4294967296LL, 4294967296.0},
        {"1e999", false, 1, 1, -1},
        {"nan", false, -1, -1, -1},
        {"-Inf", false, -1, -1, -1},
    };
    for (const auto& c : cases) {
        // Only a number the double cannot hold is reported; a text that is
        // no number gives the default without a word.
        const std::string text = c.text;
        const bool reported = text == "1e999" || text == "nan" || text == "-Inf";
        // Created anew for each case, so a message logged for an earlier text cannot satisfy the
        // check.
        pelkotest::LogCapture log;
        Reader r;
        r.Begin("<e v=\"" + std::string(c.text) + "\"/>");
        r.Next();
        EXPECT_EQ(r.GetAttributeValueBool("v", false), c.asBool) << c.text;
        EXPECT_EQ(r.GetAttributeValueInt("v", -1), c.asInt) << c.text;
        EXPECT_EQ(r.GetAttributeValueLongLong("v", -1), c.asLongLong) << c.text;
        EXPECT_EQ(r.GetAttributeValueDouble("v", -1), c.asDouble) << c.text;
        EXPECT_EQ(r.GetAttributeValue("v", "d"), c.text);
        EXPECT_EQ(log.Contains("Not a finite number"), reported) << c.text;
    }
}

TEST(XMLPull, AttributeAccessRules)
{
    Reader r;
    r.Begin("<e Name=\"n\" empty=\"\" small=\"70000\" flag=\"true\" bad=\"x1\"/>");
    r.Next();
    EXPECT_TRUE(r.HasAttribute("Name"));
    EXPECT_FALSE(r.HasAttribute("name"));
    EXPECT_EQ(r.GetAttributeValue("missing", "d"), "d");
    EXPECT_EQ(r.GetAttributeValue("empty", "d"), "");
    // An empty value is no boolean, so the default true stands. As a text it is present, so the
    // default "d" in the line before is not used.
    EXPECT_TRUE(r.GetAttributeValueBool("empty", true));
    // 70000 is beyond the 32767 an int16_t can hold, so the default 3 comes back. The Require form
    // further down raises for the same value instead.
    EXPECT_EQ(r.GetAttributeValueNumber<int16_t>("small", 3), 3);
    EXPECT_EQ(r.GetAttributeValueNumber<uint32_t>("small", 3), 70000u);
    EXPECT_EQ(r.RequireAttributeValue("Name"), "n");
    EXPECT_TRUE(r.RequireAttributeValueBool("flag"));
    EXPECT_EQ(r.RequireAttributeValueLongLong("small"), 70000);

    auto missing = Raised([&] { r.RequireAttributeValueInt("nope"); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetMessage(), "No such attribute: nope");
    EXPECT_EQ(missing->GetLine(), 1);
    auto notNumber = Raised([&] { r.RequireAttributeValueDouble("bad"); });
    ASSERT_TRUE(notNumber);
    EXPECT_EQ(notNumber->GetMessage(), "Not a number in attribute: bad");
    auto tooBig = Raised([&] { r.RequireAttributeValueNumber<int16_t>("small"); });
    ASSERT_TRUE(tooBig);

    r.Next();
    // On an end tag HasAttribute merely answers false, while asking for a value raises.
    EXPECT_FALSE(r.HasAttribute("Name"));
    auto onEnd = Raised([&] { r.GetAttributeValue("Name"); });
    ASSERT_TRUE(onEnd);
    EXPECT_EQ(onEnd->GetMessage(), "GetAttributeValue on non starttag");
}

TEST(XMLPull, AttributesAreFoundInAnyOrderOfAsking)
{
    // In order, backwards, repeated, absent ones between, and on the next
    // events, whose tags the reader reuses with fewer attributes.
    Reader r;
    r.Begin("<e a=\"1\" b=\"2\" c=\"3\" d=\"4\" e=\"5\"><f d=\"6\" a=\"7\"/><g/></e>");
    r.Next();
    const std::pair<const char*, const char*> asked[] = {
        {"a", "1"}, {"b", "2"}, {"c", "3"}, {"x", "-"}, {"d", "4"}, {"e", "5"},
        {"a", "1"}, {"e", "5"}, {"e", "5"}, {"d", "4"}, {"c", "3"}, {"b", "2"},
        {"a", "1"}, {"x", "-"}, {"c", "3"}, {"A", "-"}, {"b", "2"},
    };
    for (const auto& [name, value] : asked)
        EXPECT_EQ(r.GetAttributeValue(name, "-"), value) << name;
    r.Next();
    // Here d stands before a, the reverse of the first element, and e and b existed only on the
    // previous tag. A position or value remembered from there would give a wrong answer.
    for (const auto& [name, value] :
         {std::pair{"e", "-"}, {"a", "7"}, {"d", "6"}, {"d", "6"}, {"b", "-"}, {"a", "7"}})
        EXPECT_EQ(r.GetAttributeValue(name, "-"), value) << name;
    // Two steps are needed to reach g: the first lands on the end tag of f.
    r.Next();
    r.Next();
    EXPECT_FALSE(r.HasAttribute("a"));
}

TEST(XMLPull, RequireReportsExactTexts)
{
    pelkotest::LogCapture log;
    Reader r;
    r.Begin(Declaration + "<o>\n</o>");
    // Before the first Next there is no element yet, and Require reports this with the same
    // message as at the end of the file.
    auto before = Raised([&] { r.Require(START_TAG, "o"); });
    ASSERT_TRUE(before);
    EXPECT_EQ(before->GetMessage(), "XML end of file reached");

    r.Next();
    r.Require(START_TAG, "o");
    auto wrong = Raised([&] { r.Require(END_TAG, "o"); });
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->GetMessage(), "expected:o");
    EXPECT_EQ(wrong->GetLine(), 2);
    EXPECT_EQ(wrong->GetColumn(), 0);
    EXPECT_TRUE(log.Contains("expected: END_TAG 'o'\ngot START_TAG 'o' at line 2"));

    // The first Next moves to the end tag of o and the second to the end of the document, where
    // the line is reported as 0.
    r.Next();
    r.Next();
    // Empties the log, so the message looked for below can only come from the last Require.
    log.Clear();
    auto end = Raised([&] { r.Require(END_TAG, "o"); });
    ASSERT_TRUE(end);
    EXPECT_EQ(end->GetMessage(), "XML end of file reached");
    EXPECT_EQ(end->GetLine(), 0);
    EXPECT_TRUE(log.Contains("XML end of file reached  at line 0"));
}

TEST(XMLPull, SkipSubTreeStopsAtItsEndTag)
{
    Reader r;
    r.Begin("<r><skip><a><b/></a>text<a/></skip><next/></r>");
    r.Next();
    r.Next();
    // The inner elements named a, one of them empty, must be counted as nested. The skip ends on
    // the end tag of skip itself, so one more Next is needed to reach the element after it.
    r.SkipSubTree();
    r.Require(END_TAG, "skip");
    r.Next();
    r.Require(START_TAG, "next");
}

TEST(XMLPull, BrokenInputFailsInsteadOfHanging)
{
    struct Case {
        std::string xml;
        const char* error;
    } const cases[] = {
        {"<r><a></a>", "the file ends too early"},
        {"<r><a></b></r>", "an end tag that does not match its start tag"},
        {"", "the file ends too early"},
        {"<r a=\"1\" a=\"2\"/>", "the text is no well-formed XML"},
    };
    for (const auto& c : cases) {
        pelkotest::LogCapture log;
        Reader r;
        r.Begin(c.xml);
        // Which call raises depends on the input: the empty text fails at the first Next, whereas
        // a missing end tag can only be noticed while the subtree is being skipped.
        auto e = Raised([&] {
            r.Next();
            r.SkipSubTree();
            r.Next();
        });
        ASSERT_TRUE(e) << c.xml;
        EXPECT_EQ(e->GetMessage(), c.error);
        EXPECT_TRUE(log.Contains(std::string("XML parsing error: '") + c.error + "' at line 1")) << c.xml;
        // The failure is raised once. After it the reader answers END_DOCUMENT, so a loop waiting
        // for the end finishes.
        EXPECT_EQ(r.Next(), END_DOCUMENT);
    }
}

TEST(XMLPull, SkipSubTreeAtTheEndRaises)
{
    pelkotest::LogCapture log;
    Reader r;
    r.Begin("<r/>");
    r.Next();
    r.Next();
    // The current event is the end tag of the root, so no further end tag can close the skip. It
    // must raise at the end of the document and not loop there.
    auto e = Raised([&] { r.SkipSubTree(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), "XML end of file reached");
}

TEST(XMLPull, NestingDepthIsBounded)
{
    auto nested = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i)
            xml += "<a>";
        for (int i = 0; i < depth; ++i)
            xml += "</a>";
        return xml;
    };
    {
        Reader r;
        r.Begin(nested(d2aIOHandlerXMLPull::MaxDepth));
        // Each element gives a start and an end event, so the deepest document allowed gives
        // exactly twice MaxDepth events. One level more must raise.
        int events = 0;
        while (r.Next() != END_DOCUMENT)
            ++events;
        EXPECT_EQ(events, 2 * d2aIOHandlerXMLPull::MaxDepth);
    }
    pelkotest::LogCapture log;
    Reader r;
    r.Begin(nested(d2aIOHandlerXMLPull::MaxDepth + 1));
    auto e = Raised([&] {
        while (r.Next() != END_DOCUMENT) {
        }
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetMessage(), "elements nested too deeply");
}

TEST(XMLPull, DocumentTypeEntitiesAreNotExpanded)
{
    Reader r;
    r.Begin("<!DOCTYPE r [<!ENTITY e \"boom\">]><r>a&e;b&amp;</r>");
    r.Next();
    // The declared entity e disappears from the text without an error, while the predefined &amp;
    // still becomes an ampersand.
    EXPECT_EQ(r.GetContent(), "ab&");
}

// A stream that cannot tell its length or move: the reader takes it in
// blocks as far as the pulling needs.
class OneWayBuffer : public std::streambuf
{
public:
    explicit OneWayBuffer(std::string bytes) : m_bytes(std::move(bytes))
    {
        // The read pointers refer to the member and not to the parameter, which has been moved
        // from, and m_bytes must not change afterwards. The seek functions are not overridden, and
        // those of std::streambuf report failure, so neither a position nor a length can be
        // obtained.
        setg(m_bytes.data(), m_bytes.data(), m_bytes.data() + m_bytes.size());
    }

private:
    std::string m_bytes;
};

// One event reduced to plain values, so that it can be compared after the reader has moved on. A
// failure is stored in the same form.
struct Seen {
    d2aXMLEventType type;
    std::string name;
    int line;
    int column;
    std::string text;
    // A start tag's attributes in their order, as name=value lines.
    std::string attributes;
    bool operator==(const Seen&) const = default;
};

// Lets a failed comparison print the events in readable form.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.type << " " << seen.name << " " << seen.line << ":" << seen.column << " '" << seen.text
               << "' " << seen.attributes;
}

std::string AttributesOf(const Reader& r)
{
    std::string lines;
    // Other events give an empty string.
    if (r.GetEventType() == START_TAG)
        for (const auto& [name, value] : r.GetCurrent()->GetAttributes())
            lines.append(name).append("=").append(value).append("\n");
    return lines;
}

// Every event of the bytes with its position, asked for at each event or
// (askAt >= 0) only at that one, the others left without.
std::vector<Seen> EventsOf(std::istream& in, int askAt = -1)
{
    Reader r;
    r.SetStream(&in);
    r.InitializeLoad();
    std::vector<Seen> seen;
    try {
        while (r.Next() != END_DOCUMENT) {
            // Entries whose position was not asked for carry 0:0, so with askAt set only the entry
            // at that index can be compared with a full run.
            const bool ask = askAt < 0 || int(seen.size()) == askAt;
            // Values in braces are evaluated from left to right. The position is therefore taken
            // before GetContent reads on to the next tag.
            seen.push_back({r.GetEventType(), r.GetTagName().ToStdString(wxConvUTF8),
                            ask ? r.GetCurrentLineNumber() : 0, ask ? r.GetCurrentColumnNumber() : 0,
                            r.GetContent().ToStdString(wxConvUTF8), AttributesOf(r)});
        }
    } catch (const d2aIOHandlerXMLException& e) {
        // A failure becomes the last entry, with the message as its name and the failure reason as
        // its text. Two runs are equal only if they also fail alike.
        seen.push_back({NO_EVENT, e.GetMessage().ToStdString(wxConvUTF8), e.GetLine(), e.GetColumn(),
                        r.GetFailureReason().ToStdString(wxConvUTF8), std::string()});
    }
    r.ResetLoad();
    return seen;
}

TEST(XMLPull, AWholeDocumentGivesWhatTheBlocksGive)
{
    // Mixes \r\n, a lone \r and \n with characters of two, three and four bytes, because line and
    // column counting depends on both. CDATA, a comment, a processing instruction and references
    // cut the text into pieces.
    std::string mixed = Declaration +
                        "<!-- c\r\n -->\r\n<root a=\"x\r\ny\">\r<t>\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"
                        "\t<u v=\"\xF0\x9F\x98\x80\xC3\xA4\"/></t>\n\r\n<![CDATA[a\r\nb]]>&amp;&#10;"
                        "<?pi x?><w\r\n  k=\"1\"\n/>\r";
    // Lines longer than a block, tags and text across the block bounds.
    for (int i = 0; i < 3000; ++i)
        mixed += "<e n=\"" + std::to_string(i) + "\">\xC3\xA4" + std::string(size_t(i % 50), ' ') +
                 (i % 7 ? "" : "\r\n") + (i % 11 ? "" : "\r") + "</e>";
    // More attributes than the whole reading measures at once, some empty.
    mixed += "<many";
    // Attribute i has (i % 4) * i characters: a5 has five times f, a7 has 21 times h, and every
    // fourth one is empty.
    for (int i = 0; i < 45; ++i)
        mixed += " a" + std::to_string(i) + "=\"" +
                 std::string(size_t(i % 4) * size_t(i), char('a' + i % 26)) + "\"";
    mixed += "/>";
    mixed += "<big b=\"" + std::string(3 * d2aIOHandlerXMLPullExpat::BlockSize, 'q') + "\"/>\n</root>\n";
    const std::string latin =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r a=\"\xE4\xF6\">\xFC\xFC<s/>\n<s/></r>";
    const std::string utf16 = [] {
        const std::string narrow = "<r>\n  <s a=\"1\"/>\r\n<s/></r>";
        std::string wide = "\xFF\xFE";
        // Little-endian UTF-16 after its byte order mark: each ASCII character is followed by a
        // zero byte. The braces matter, as they make a string of these two characters.
        for (const char c : narrow)
            wide += std::string{c, '\0'};
        return wide;
    }();
    for (const std::string& bytes : {mixed, latin, utf16}) {
        OneWayBuffer oneWay(bytes);
        std::istream blocks(&oneWay);
        // The forward-only stream gives the reference that the seekable one must match.
        const std::vector<Seen> want = EventsOf(blocks);
        ASSERT_GT(want.size(), 2u);
        std::istringstream whole(bytes);
        EXPECT_EQ(EventsOf(whole), want);
        // Asked for at one event only, late in the document.
        const int late = int(want.size()) - 2;
        std::istringstream once(bytes);
        const std::vector<Seen> got = EventsOf(once, late);
        ASSERT_EQ(got.size(), want.size());
        EXPECT_EQ(got[size_t(late)], want[size_t(late)]);
    }
}

TEST(XMLPull, FuzzInputsGiveTheSameEventsAndFailuresReadWhole)
{
    // Every input kept for the fuzz targets, whole and cut in half: broken
    // ones fail at the same event with the same message and position.
    pelkotest::LogCapture log;
    const wxString corpus = wxString::FromUTF8(pelkotest::DataDir() + "/../../fuzz/corpus");
    wxArrayString files;
    wxDir::GetAllFiles(corpus, &files);
    // Without this a wrong path would give an empty list, and the loop would pass without testing
    // anything.
    ASSERT_GT(files.size(), 50u);
    for (const wxString& file : files) {
        std::ifstream in(file.fn_str(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The half may end inside a tag or a character, which adds broken inputs to the ones kept
        // as files.
        for (const std::string& input : {bytes, bytes.substr(0, bytes.size() / 2)}) {
            OneWayBuffer oneWay(input);
            std::istream blocks(&oneWay);
            std::istringstream whole(input);
            EXPECT_EQ(EventsOf(whole), EventsOf(blocks)) << file << " " << input.size();
        }
    }
}

// A text that is a line break and spaces is kept as the count of its
// spaces: every form of such texts, and of texts that only start like one,
// reads as the block reading gives it, also when a held event outlives
// the load.
TEST(XMLPull, IndentationTextsReadAsTheyStand)
{
    const std::vector<std::string> texts = {
        "\n",
        "\n ",
        "\n" + std::string(1023, ' '),
        "\n" + std::string(1024, ' '),
        "\n" + std::string(5000, ' '),
        "\n    x",
        "\n    \n    ",
        "\n\n",
        " \n  ",
        "\n \t ",
        "\r\n    ",
        "\n  &#32; ",
        "\n  <![CDATA[  ]]>  ",
        "<![CDATA[\n   ]]>",
        "\n" + std::string(300, ' ') + "&amp;",
    };
    // Each text is placed three times: inside an element, after it, and after an empty element. It
    // is thus read both at start tags and at end tags.
    std::string body = Declaration + "<root>";
    for (const std::string& text : texts)
        body += "<t>" + text + "</t>" + text + "<e/>" + text;
    // The closing tag, the line break and the two spaces are ten characters. The insertions below
    // count back by that number to land right before </root>.
    body += "</root>\n  ";
    // The same over block bounds: a long run of indented lines.
    for (int i = 0; i < 2000; ++i)
        body.insert(body.size() - 10, "\n" + std::string(size_t(i % 90), ' ') + "<i/>");
    OneWayBuffer oneWay(body);
    std::istream blocks(&oneWay);
    const std::vector<Seen> want = EventsOf(blocks);
    std::istringstream whole(body);
    const std::vector<Seen> got = EventsOf(whole);
    // Equal sizes are required first, as the loop indexes both lists. Comparing one by one names
    // the event that differs.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << i;
    ASSERT_GT(want.size(), 3u);
    // Event 0 is root and event 1 the first t, so event 2 is the end tag of t, followed by the
    // first text again.
    EXPECT_EQ(want[2].text, "\n");

    // An indentation held past the load, current or passed.
    Reader r;
    r.Begin(Declaration + "<r><a/>\n      <b/>\n" + std::string(1023, ' ') + "</r>");
    r.Next();
    r.Next();
    r.Next();
    // The third Next stopped at the end tag of a, so this reads the break and six spaces before b.
    r.GetContent();
    const d2aSmrtPtr<d2aXMLTag> passed(r.GetCurrent());
    r.Next();
    r.Next();
    r.GetContent();
    // No Next follows, so this tag is still the current one when the load is reset.
    const d2aSmrtPtr<d2aXMLTag> current(r.GetCurrent());
    r.ResetLoad();
    EXPECT_EQ(passed->GetText(), "\n      ");
    EXPECT_EQ(current->GetText(), wxString("\n" + std::string(1023, ' ')));
}

TEST(XMLPull, AWholeDocumentLeavesTheStreamAtItsEnd)
{
    std::istringstream in(Declaration + "<r/>");
    Reader r;
    r.SetStream(&in);
    r.InitializeLoad();
    EXPECT_EQ(r.Next(), START_TAG);
    EXPECT_EQ(r.GetCurrentLineNumber(), 2);
    // The stream is used up although two events are still to come, so its position says nothing
    // about how far the events have been pulled.
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(r.Next(), END_TAG);
    EXPECT_EQ(r.Next(), END_DOCUMENT);
}

TEST(XMLPull, StreamAccess)
{
    Reader r;
    // The bytes need not be XML here, since nothing is parsed before the first Next.
    r.Begin("xyz");
    char buffer[8];
    EXPECT_EQ(r.Read(buffer, sizeof buffer), 3u);
    EXPECT_EQ(r.GetC(), -1);
    // Seeking must work even after a read has hit the end of the stream.
    r.SeekI(0);
    EXPECT_EQ(r.GetC(), 'x');
    r.SeekI(2);
    EXPECT_EQ(r.GetC(), 'z');
    // Without a stream the reads answer as they do at the end: -1 for a character and 0 for a
    // count.
    r.SetStream(nullptr);
    EXPECT_EQ(r.GetC(), -1);
    EXPECT_EQ(r.Read(buffer, 1), 0u);
}

} // namespace
