/*
 * Drives xmltest::Writer, and through it the XML writing code, and compares the resulting bytes
 * with exact expected texts. In most tests Begin starts a save in memory, the write calls append
 * to it, and End returns all bytes so far, also while tags are still open. The writer keeps a
 * current element, which start calls push and end calls pop, so the nesting and indentation of a
 * line depend on the calls before it. The stream tests hand the writer their own std::ostream and
 * frame a save with InitializeSave and ResetSave instead. Misuse, lost characters and stream
 * failures are watched through asserts, the log and IsOk.
 */
#include "TestSupport.h"
#include "XmlTestHandlers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using xmltest::Writer;

namespace
{

// Covers the whole layout at once: a blank line after the declaration, four blanks per level, CR
// LF between lines and none after the last end tag. An end tag goes on its own line unless
// WriteEndElement gets false, as for p, whose text would otherwise gain a line break before
// "</p>".
TEST(XMLWrite, DocumentLayoutIsExact)
{
    Writer w;
    w.Begin();
    w.WriteStartDocument("1.0", "UTF-8", true);
    w.WriteStartElementAttributes("cvg");
    w.WriteAttribute("classname", "d2aIOHandlerCVGOut");
    w.WriteEndAttributes();
    w.WriteElement("title", "layersettings");
    w.WriteStartElementAttributes("o");
    w.WriteAttribute("classname", "d2aLayers");
    w.WriteEndAttributes(true);
    w.WriteStartElement("desc");
    w.WriteStartElement("p");
    w.WriteContent("text");
    w.WriteEndElement(false);
    w.WriteEndElement();
    w.WriteEndElement();
    w.WriteEndDocument();
    // The position getters report 0 although several lines have been written by now; they do not
    // follow the output.
    EXPECT_EQ(w.GetCurrentLineNumber(), 0);
    EXPECT_EQ(w.GetCurrentColumnNumber(), 0);
    EXPECT_EQ(w.End(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                       "\r\n"
                       "<cvg classname=\"d2aIOHandlerCVGOut\">\r\n"
                       "    <title>layersettings</title>\r\n"
                       "    <o classname=\"d2aLayers\"/>\r\n"
                       "    <desc>\r\n"
                       "        <p>text</p>\r\n"
                       "    </desc>\r\n"
                       "</cvg>");
}

// A prepared attribute piece carries the leading blank, the name, the equals sign and the opening
// quote, so the call adds just the value and the closing quote: " id=\"" with 12 becomes id="12"
// in the tag.
TEST(XMLWrite, PreparedStartTagsNestAndCloseAsNamedOnes)
{
    Writer w;
    w.Begin();
    w.WriteStartElementAttributes("root", false);
    w.WriteEndAttributes();
    w.WritePreparedStart("o");
    w.WritePreparedAttribute(" id=\"", 12);
    w.WriteEndAttributes();
    w.WritePreparedStart("ev");
    w.WritePreparedAttribute(" name=\"", wxString("EV1"));
    // The element becomes current as soon as its start tag is begun, before WriteEndAttributes.
    // Passing true there ends the element as well, so connect, written next, becomes a child of o
    // and not of ev.
    EXPECT_EQ(w.GetCurrent()->GetNameUTF8(), "ev");
    EXPECT_TRUE(w.GetCurrent()->GetHasAttributes());
    w.WriteEndAttributes(true);
    w.WriteStartElementAttributes("connect");
    w.WriteEndAttributes();
    // No child or text was written, yet the end tag stands on a line of its own, because the start
    // tag was closed with WriteEndAttributes() and not with true.
    w.WriteEndElement();
    EXPECT_EQ(w.GetCurrent()->GetNameUTF8(), "o");
    w.WriteEndElement();
    w.WriteEndElement();
    w.WriteEndDocument();
    EXPECT_EQ(w.End(), "<root>\r\n"
                       "    <o id=\"12\">\r\n"
                       "        <ev name=\"EV1\"/>\r\n"
                       "        <connect>\r\n"
                       "        </connect>\r\n"
                       "    </o>\r\n"
                       "</root>");
}

// Elements without children sit among the others as if written by name, at
// the root too, which then ends the document.
TEST(XMLWrite, LeavesStandAmongOpenElements)
{
    Writer w;
    w.Begin();
    w.WriteStartElementAttributes("root", false);
    w.WriteEndAttributes();
    w.BeginLeaf("ev");
    w.WritePreparedAttribute(" name=\"", wxString("a<b"));
    w.WriteAttribute("qu", 7);
    w.EndLeaf();
    w.WritePreparedStart("o");
    w.WriteEndAttributes();
    w.BeginLeaf("o");
    w.WritePreparedAttribute(" id=\"", 12);
    w.EndLeafOnNextLine("o");
    // The leaf never became the current element. As both are named "o", the name alone would not
    // show this; the missing attribute does, since the leaf had an id and the enclosing element
    // has none.
    EXPECT_EQ(w.GetCurrent()->GetNameUTF8(), "o");
    EXPECT_FALSE(w.GetCurrent()->GetHasAttributes());
    w.WriteEndElement();
    w.WriteEndElement();
    w.WriteEndDocument();
    EXPECT_EQ(w.End(), "<root>\r\n"
                       "    <ev name=\"a&lt;b\" qu=\"7\"/>\r\n"
                       "    <o>\r\n"
                       "        <o id=\"12\">\r\n"
                       "        </o>\r\n"
                       "    </o>\r\n"
                       "</root>");

    // The same writer is used for a second save, with a leaf as the root. The leaf still starts
    // with a line end, as there is no argument here to suppress it, and neither it nor
    // WriteEndDocument may raise an assert.
    pelkotest::ExpectAsserts none;
    w.Begin();
    w.BeginLeaf("wert");
    w.EndLeaf();
    w.WriteEndDocument();
    EXPECT_EQ(w.End(), "\r\n<wert/>");
    EXPECT_EQ(none.Count(), 0u);
}

// Lines are indented in runs of blanks of a fixed size: at the depths where
// one run ends and the next begins the blanks must come out exact, on the
// lines of leaves and of open elements alike.
TEST(XMLWrite, EveryDepthIsIndentedByFourBlanks)
{
    // Depths 24 and 48 need 96 and 192 blanks; the depths next to them need four fewer or four
    // more. Depth 1 opens no "o" at all, so the leaves stand directly in the root.
    for (const int depth : {1, 3, 4, 23, 24, 25, 47, 48, 49, 60}) {
        Writer w;
        w.Begin();
        w.WriteStartElementAttributes("root", false);
        w.WriteEndAttributes();
        std::string expected = "<root>";
        // Opens depth - 1 elements below the root, which puts the leaves at level depth. The
        // expected text is built in step with the calls, and the closing loop runs the levels
        // backwards.
        for (int d = 1; d < depth; ++d) {
            w.WritePreparedStart("o");
            w.WriteEndAttributes();
            expected += "\r\n" + std::string(size_t(4 * d), ' ') + "<o>";
        }
        // Bytes before the leaf that are not blanks, where an indentation
        // written short would show them.
        w.WriteContent(std::string(200, 'x'));
        expected += std::string(200, 'x');
        const std::string blanks(size_t(4 * depth), ' ');
        w.BeginLeaf("ev");
        w.WritePreparedAttribute(" qu=\"", 7);
        w.EndLeafOnNextLine("ev");
        w.BeginLeaf("av");
        w.EndLeaf();
        expected += "\r\n" + blanks + "<ev qu=\"7\">\r\n" + blanks + "</ev>\r\n" + blanks + "<av/>";
        for (int d = depth - 1; d >= 1; --d) {
            w.WriteEndElement();
            expected += "\r\n" + std::string(size_t(4 * d), ' ') + "</o>";
        }
        w.WriteEndElement();
        w.WriteEndDocument();
        EXPECT_EQ(w.End(), expected + "\r\n</root>") << depth;
    }
}

TEST(XMLWrite, EmptyRootEndsWithoutLineEnd)
{
    Writer w;
    w.Begin();
    w.WriteStartDocument("1.0", "UTF-8", false);
    w.WriteStartElementAttributes("root");
    w.WriteEndAttributes(true);
    w.WriteEndDocument();
    EXPECT_EQ(w.End(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n\r\n<root/>");
}

TEST(XMLWrite, AttributeValuesByType)
{
    // Each case runs inside a start tag that is still open, and text is exactly what the call adds
    // there. Doubles keep the digits they need to read back (0.1 + 0.2 gives 0.30000000000000004),
    // while a float is written with float precision, so 0.1f stays 0.1. wxLongLong(1, 0) has 1 in
    // its high half, thus 4294967296. A third argument of true leaves out a false value, as
    // WritePreparedFlag does; WritePreparedBool writes both values.
    struct Case {
        std::function<void(Writer&)> write;
        const char* text;
    } const cases[] = {
        {[](Writer& w) { w.WriteAttribute("v", int16_t(-1)); }, " v=\"-1\""},
        {[](Writer& w) { w.WriteAttribute("v", uint16_t(0xFFFF)); }, " v=\"65535\""},
        {[](Writer& w) { w.WriteAttribute("v", int32_t(INT32_MIN)); }, " v=\"-2147483648\""},
        {[](Writer& w) { w.WriteAttribute("v", uint32_t(UINT32_MAX)); }, " v=\"4294967295\""},
        {[](Writer& w) { w.WriteAttribute("v", int64_t(INT64_MIN)); }, " v=\"-9223372036854775808\""},
        {[](Writer& w) { w.WriteAttribute("v", int16_t(INT16_MIN)); }, " v=\"-32768\""},
        {[](Writer& w) { w.WriteAttribute("v", UINT64_MAX); }, " v=\"18446744073709551615\""},
        {[](Writer& w) { w.WriteAttribute("v", std::numeric_limits<double>::max()); },
         " v=\"1.7976931348623157e+308\""},
        {[](Writer& w) { w.WriteAttribute("v", std::numeric_limits<double>::denorm_min()); },
         " v=\"4.94066e-324\""},
        {[](Writer& w) { w.WriteAttribute("v", std::numeric_limits<float>::max()); }, " v=\"3.4028235e+38\""},
        {[](Writer& w) { w.WriteAttribute("v", wxLongLong(1, 0)); }, " v=\"4294967296\""},
        {[](Writer& w) { w.WriteAttribute("v", 1e6); }, " v=\"1e+06\""},
        {[](Writer& w) { w.WriteAttribute("v", 0.1 + 0.2); }, " v=\"0.30000000000000004\""},
        {[](Writer& w) { w.WriteAttribute("v", 0.1f); }, " v=\"0.1\""},
        {[](Writer& w) { w.WriteAttribute("v", true); }, " v=\"true\""},
        {[](Writer& w) { w.WriteAttribute("v", false); }, " v=\"false\""},
        {[](Writer& w) { w.WriteAttribute("v", false, true); }, ""},
        {[](Writer& w) { w.WriteAttribute("v", true, true); }, " v=\"true\""},
        {[](Writer& w) { w << int16_t(-2) << " " << 2.5 << wxString(" x"); }, "-2 2.5 x"},
        // Names as prepared pieces: the digits at either side of one digit,
        // the limits of each width, and text escaped as any attribute value.
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", int16_t(-1)); }, " v=\"-1\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", int32_t(0)); }, " v=\"0\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", int32_t(9)); }, " v=\"9\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", int32_t(10)); }, " v=\"10\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", int32_t(INT32_MIN)); }, " v=\"-2147483648\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", uint16_t(0xFFFF)); }, " v=\"65535\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", uint32_t(UINT32_MAX)); }, " v=\"4294967295\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", int64_t(INT64_MIN)); },
         " v=\"-9223372036854775808\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", UINT64_MAX); }, " v=\"18446744073709551615\""},
        {[](Writer& w) { w.WritePreparedAttribute(" id=\"", 1798493131578468LL); },
         " id=\"1798493131578468\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", wxString(L"a<\"&\n\u00e4")); },
         " v=\"a&lt;&quot;&amp;&#10;\xc3\xa4\""},
        {[](Writer& w) { w.WritePreparedAttribute(" v=\"", wxString()); }, " v=\"\""},
        {[](Writer& w) { w.WritePreparedFlag(" v=\"", true); }, " v=\"true\""},
        {[](Writer& w) { w.WritePreparedFlag(" v=\"", false); }, ""},
        {[](Writer& w) { w.WritePreparedBool(" v=\"", true); }, " v=\"true\""},
        {[](Writer& w) { w.WritePreparedBool(" v=\"", false); }, " v=\"false\""},
        {[](Writer& w) { w.WritePreparedUtf8(" v=\"", "translate( 1 0 )&\xC3\xA4\""); },
         " v=\"translate( 1 0 )&amp;\xC3\xA4&quot;\""},
    };
    for (const auto& c : cases) {
        Writer w;
        w.Begin();
        w.WriteStartElementAttributes("e", false);
        // Measures what precedes the case's output, here the two bytes "<e", by writing the
        // opening once alone. The second Begin discards it, and the same opening is written again
        // before the case runs.
        const size_t start = w.End().size();
        w.Begin();
        w.WriteStartElementAttributes("e", false);
        c.write(w);
        EXPECT_EQ(w.End().substr(start), c.text);
    }
}

// German number format has a decimal comma, which would make the values unreadable as XML numbers.
// The values also pin where exponents start: 1234567 and 100000 stay plain, 0.00001 becomes 1e-05.
TEST(XMLWrite, DoublesIgnoreTheUsersLocale)
{
    const bool ran = pelkotest::WithLocale("de_DE.UTF-8", [] {
        Writer w;
        w.Begin();
        w.WriteDouble(-0.5);
        w << " " << 1234567.0 << " " << 100000.0 << " " << 0.00001;
        w.WriteStartElementAttributes("e", false);
        w.WriteAttribute("x", 2.25);
        // Nothing closes the start tag, so the expected text ends right after the attribute's
        // closing quote.
        EXPECT_EQ(w.End(), "-0.5 1234567 100000 1e-05<e x=\"2.25\"");
    });
    // The lambda did not run if the locale could not be set, so nothing was checked; the test is
    // then skipped and not counted as passed.
    if (!ran)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
}

TEST(XMLWrite, EscapingTable)
{
    // One input with its expected form in an attribute and in element content. The two differ for
    // line breaks and tabs: an XML parser turns a literal line feed or tab in an attribute into a
    // blank, so these become &#10; and &#9;, while content takes CR LF and a plain tab. A carriage
    // return of the text itself is written as &#13; in both, since a parser would merge a literal
    // one into the line end.
    struct Case {
        const char* text;
        const char* attribute;
        const char* content;
    };
    // Longer than the blocks in which plain text is passed on.
    std::string longText(300, 'x'), longEscaped(300, 'x');
    // The special characters sit at offsets 300 and 603, past long plain runs, and the last one
    // follows a two-byte character directly.
    longText.append("<").append(300, 'y').append("\xC3\xA4&");
    longEscaped.append("&lt;").append(300, 'y').append("\xC3\xA4&amp;");
    // Longer than the blocks in which a save passes its bytes to the stream.
    std::string hugeText(300000, 'z'), hugeEscaped(300000, 'z');
    hugeText.append("\"");
    hugeEscaped.append("&quot;");
    std::string euros;
    // 1200 bytes of three-byte characters: a cut after any power of two of bytes falls inside a
    // character, so a block that does not respect character bounds would spoil the text.
    for (int i = 0; i < 400; ++i)
        euros.append("\xE2\x82\xAC");
    const Case cases[] = {
        {"a \"b\" & c <d>", "a &quot;b&quot; &amp; c &lt;d&gt;", "a &quot;b&quot; &amp; c &lt;d&gt;"},
        // An escaped-looking text is text like any other: it must read back
        // as itself, so its ampersand is escaped as well.
        {"R&amp;D", "R&amp;amp;D", "R&amp;amp;D"},
        {"&lt;", "&amp;lt;", "&amp;lt;"},
        {"it's", "it's", "it's"},
        // The longest text kept in its plain form, and one byte more.
        {"12345678901234567890123456789012", "12345678901234567890123456789012",
         "12345678901234567890123456789012"},
        {"123456789012345678901234567890123", "123456789012345678901234567890123",
         "123456789012345678901234567890123"},
        {"1234567890123456789012345678901&", "1234567890123456789012345678901&amp;",
         "1234567890123456789012345678901&amp;"},
        {"a\nb", "a&#10;b", "a\r\nb"},
        {"a\r\nb", "a&#13;&#10;b", "a&#13;\r\nb"},
        {"a\tb", "a&#9;b", "a\tb"},
        {"a\x01"
         "b\x1f",
         "ab", "ab"},
        {"\xC3\xA4", "\xC3\xA4", "\xC3\xA4"},
        {"", "", ""},
        // Special characters at the ends of the eight-byte steps plain text
        // is passed over in.
        {"1234567&9012345>\xC3\xA4\x7F\xE2\x82\xAC 789\x01",
         "1234567&amp;9012345&gt;\xC3\xA4\x7F\xE2\x82\xAC 789",
         "1234567&amp;9012345&gt;\xC3\xA4\x7F\xE2\x82\xAC 789"},
        {longText.c_str(), longEscaped.c_str(), longEscaped.c_str()},
        {hugeText.c_str(), hugeEscaped.c_str(), hugeEscaped.c_str()},
        {euros.c_str(), euros.c_str(), euros.c_str()},
        // The first and last code points of each UTF-8 length, and DEL.
        {"\xC2\x80\xDF\xBF|\xE0\xA0\x80\xEF\xBF\xBD|\xF0\x90\x80\x80\xF4\x8F\xBF\xBF|\x7F",
         "\xC2\x80\xDF\xBF|\xE0\xA0\x80\xEF\xBF\xBD|\xF0\x90\x80\x80\xF4\x8F\xBF\xBF|\x7F",
         "\xC2\x80\xDF\xBF|\xE0\xA0\x80\xEF\xBF\xBD|\xF0\x90\x80\x80\xF4\x8F\xBF\xBF|\x7F"},
        {"\xF0\x9F\x98\x80<\xE2\x82\xAC>", "\xF0\x9F\x98\x80&lt;\xE2\x82\xAC&gt;",
         "\xF0\x9F\x98\x80&lt;\xE2\x82\xAC&gt;"},
    };
    // Every case goes through five attribute calls, which take wxString, UTF-8 bytes, wide
    // characters or a plain form, and through two content calls. All must agree with the same two
    // expected strings, so a change to one path cannot drift from the others unnoticed.
    for (const auto& c : cases) {
        const wxString text = wxString::FromUTF8(c.text);
        Writer w;
        w.Begin();
        w.WriteStartElementAttributes("e", false);
        w.WriteAttributeEnt("a", text);
        w.WriteAttribute("b", text);
        w.WriteAttribute("c", c.text);
        w.WriteAttribute("d", text.wc_str());
        // A text kept in its plain form where it has one (as the keys of a
        // block's members are), which must give the same bytes.
        w.WritePreparedAttribute(" g=\"", d2aXMLPlainText::Of(c.text), text);
        w.WriteEndAttributes(false);
        w.WriteStringEnt(text);
        w.WriteEndElement(false);
        w.WriteElement("f", text, false);
        const std::string a(c.attribute), t(c.content);
        EXPECT_EQ(w.End(), "<e a=\"" + a + "\" b=\"" + a + "\" c=\"" + a + "\" d=\"" + a + "\" g=\"" + a +
                               "\">" + t + "</e><f>" + t + "</f>")
            << c.text;
    }
}

TEST(XMLWrite, HeldTagStaysAsItWas)
{
    // Finished elements' tags are used again for later ones, but never one
    // that a caller still holds.
    Writer w;
    w.Begin();
    w.WriteStartElement("r", false);
    w.WriteStartElement("a", false);
    // Must be taken while "a" is still current, since the end call below pops it. The two elements
    // that follow give the writer the chance to reuse the tag; if it did, held would read "b" or
    // "c" at the end.
    const d2aSmrtPtr<d2aXMLTag> held(w.GetCurrent());
    w.WriteEndElement(false);
    for (const char* name : {"b", "c"}) {
        w.WriteStartElementAttributes(name, false);
        w.WriteEndAttributes(true);
    }
    w.WriteEndElement(false);
    EXPECT_EQ(w.End(), "<r><a></a><b/><c/></r>");
    EXPECT_EQ(held->GetName(), "a");
    EXPECT_EQ(held->GetType(), START_TAG);
}

TEST(XMLWrite, LineFeedsInNamesBecomeCrLfAtEveryLength)
{
    // Short names are copied a word at a time; the line feed may sit in any
    // of the words, or in a name too long to be copied that way.
    const std::string names[] = {"a\nb",
                                 "abcd\n",
                                 "\nabcdefg",
                                 "abcdefgh\nijk",
                                 "abcdefghijklmno\n",
                                 std::string(40, 'x') + "\n",
                                 "abcdefghijkl"};
    for (const std::string& name : names) {
        std::string written = name;
        // The insertion moves the line feed to at + 1, so the search goes on at at + 2. Starting
        // one earlier would find the same line feed again without end.
        for (size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 2))
            written.insert(at, "\r");
        Writer w;
        w.Begin();
        w.WriteStartElementAttributes(name, false);
        w.WriteAttribute(name, 1);
        w.WriteEndAttributes(false);
        w.WriteEndElement(false);
        EXPECT_EQ(w.End(), "<" + written + " " + written + "=\"1\"></" + written + ">") << name;
    }
}

// WriteContent passes markup through unescaped, so callers must hand it valid XML. An empty string
// adds nothing, and WriteStringOnNewLine puts the line end before its text, not after.
TEST(XMLWrite, StringsGetCrLfAndUtf8)
{
    Writer w;
    w.Begin();
    w.WriteString("a\nb");
    w.WriteString(wxString::FromUTF8("\xC3\xBC"));
    w.WriteString("");
    w.WriteContent("<raw/>");
    w.WriteStringOnNewLine("x");
    EXPECT_EQ(w.End(), "a\r\nb\xC3\xBC<raw/>\r\nx");
}

TEST(XMLWrite, MisuseIsAsserted)
{
    pelkotest::ExpectAsserts expect;
    Writer w;
    w.Begin();
    w.WriteStartElement("o", false);
    // WriteStartElement has already written the ">", so attributes come too late from here on. The
    // Clear between the two attempts is needed because both raise the same message, and the second
    // check would otherwise be met by the first assert.
    w.WriteAttribute("late", "1");
    EXPECT_TRUE(expect.Saw("Wrong start tago"));
    expect.Clear();
    w.WritePreparedAttribute(" later=\"", 2);
    EXPECT_TRUE(expect.Saw("Wrong start tago"));
    // Here the opposite order is wrong: the start tag still waits for WriteEndAttributes when the
    // end tag is written, which gives "<p</p>". The element "o" stays open on purpose for the
    // check in WriteEndDocument.
    w.WriteStartElementAttributes("p", false);
    w.WriteEndElement(false);
    EXPECT_TRUE(expect.Saw("Wrong start tag or attributes not written"));
    w.WriteEndDocument();
    EXPECT_TRUE(expect.Saw("not end of document, still elements open"));
    // The calls still wrote what they were asked to.
    EXPECT_EQ(w.End(), "<o> late=\"1\" later=\"2\"<p</p>");

    // An element without children holds no other element.
    expect.Clear();
    w.Begin();
    w.WriteStartElement("o", false);
    w.BeginLeaf("ev");
    w.WritePreparedStart("o");
    EXPECT_TRUE(expect.Saw("an element without children holds no other element"));

    // A new save starts with no element left open from a broken one.
    expect.Clear();
    // The save before this left "o" and a leaf open. Had Begin kept them, the end call below would
    // write "</o>"; with nothing open it writes nothing, and the output stays empty.
    w.Begin();
    w.WriteEndDocument();
    EXPECT_TRUE(expect.Saw("unBalanced"));
    w.WriteEndElement(false);
    EXPECT_EQ(w.End(), "");
}

// Accepts a fixed number of bytes, then fails like a full disk.
class FullDisk : public std::streambuf
{
public:
    explicit FullDisk(size_t room) : m_room(room) {}

protected:
    // No put area is set, so each byte written arrives here singly. Returning eof makes the
    // ostream set its badbit, which is how the failure reaches the writer; not_eof keeps an
    // accepted byte from being taken for eof.
    int_type overflow(int_type c) override
    {
        if (m_room == 0)
            return traits_type::eof();
        --m_room;
        return traits_type::not_eof(c);
    }

private:
    size_t m_room;
};

TEST(XMLWrite, FailedStreamShowsInIsOk)
{
    Writer w;
    // Ten bytes are fewer than the declaration needs. IsOk is asked after ResetSave, as the writer
    // holds back small output until then.
    FullDisk disk(10);
    std::ostream out(&disk);
    w.SetStream(&out);
    w.InitializeSave();
    EXPECT_TRUE(w.IsOk());
    w.WriteStartDocument("1.0", "UTF-8", true);
    w.ResetSave();
    EXPECT_FALSE(w.IsOk());

    // The state follows the stream now set: a good one makes the writer usable again after a
    // failure, and having none counts as not ok.
    std::ostringstream good;
    w.SetStream(&good);
    EXPECT_TRUE(w.IsOk());
    w.SetStream(nullptr);
    EXPECT_FALSE(w.IsOk());
}

// Keeps every piece a writer hands on, and how long each one was.
class Pieces : public std::streambuf
{
public:
    std::string bytes;
    std::vector<size_t> lengths;

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            bytes += traits_type::to_char_type(c);
            lengths.push_back(1);
        }
        return traits_type::not_eof(c);
    }
    // Overridden so that one call is recorded as one piece; the default would pass the bytes on
    // one at a time through overflow. Returning count reports all of them as taken.
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        bytes.append(data, size_t(count));
        lengths.push_back(size_t(count));
        return count;
    }
};

TEST(XMLWrite, BytesReachTheStreamInPiecesOfOneSize)
{
    // Texts of many lengths, some longer than the largest room a piece of
    // the output asks for, so that the pieces end at every place of the
    // writer's block; a second save with the same writer starts as the
    // first one did.
    constexpr size_t Piece = 256 * 1024;
    Writer w;
    for (int save = 0; save < 2; ++save) {
        Pieces pieces;
        std::ostream out(&pieces);
        w.SetStream(&out);
        w.InitializeSave();
        std::string expected;
        // A fixed seed gives the same texts on every run, and the second save gets different ones.
        // Unsigned arithmetic wraps by definition, and the shift drops the low bits, which repeat
        // quickly in this kind of generator. With seed 7 the first r is 13397077, so the first
        // text is 278 times 'a'.
        std::uint32_t seed = 7 + std::uint32_t(save);
        while (expected.size() < 5 * Piece / 2) {
            seed = seed * 1103515245u + 12345u;
            const std::uint32_t r = seed >> 8;
            const size_t length = r % 41 == 0 ? 60000 + r % 15000 : r % 300 + 1;
            const std::string text(length, char('a' + expected.size() % 26));
            w.WriteContent(text);
            expected += text;
        }
        w.ResetSave();
        // Compared with == inside EXPECT_TRUE so that a mismatch prints the sizes and not hundreds
        // of thousands of characters.
        EXPECT_TRUE(pieces.bytes == expected)
            << "save " << save << ": " << pieces.bytes.size() << " bytes of " << expected.size();
        // The loop stops between 655360 and 730358 bytes, which is always two full pieces of
        // 262144 and a remainder that is never empty, so three pieces are expected. The last one
        // is exempt from the size check below.
        ASSERT_EQ(pieces.lengths.size(), expected.size() / Piece + 1) << "save " << save;
        for (size_t i = 0; i + 1 < pieces.lengths.size(); ++i)
            EXPECT_EQ(pieces.lengths[i], Piece) << "save " << save << ", piece " << i;
    }
}

} // namespace

// Numbers that are not finite lose their whole attribute, and the report names it. Control
// characters are dropped singly, and the attribute stays with the rest of its text.
TEST(XMLWrite, WhatXmlCannotHoldIsLeftOutWithAReport)
{
    pelkotest::LogCapture log;
    Writer w;
    w.Begin();
    w.WriteStartElementAttributes("e", false);
    w.WriteAttribute("finite", 1.5);
    w.WriteAttribute("nan", std::numeric_limits<double>::quiet_NaN());
    w.WriteAttribute("inf", -std::numeric_limits<float>::infinity());
    // The literal is split because "b" is a hex digit and would otherwise become part of the
    // escape \x01.
    w.WriteAttribute("text", wxString::FromUTF8("a\x01"
                                                "b\x02"));
    w.WriteAttribute("more", wxString::FromUTF8("c\x1f"));
    w.WriteEndAttributes(true);
    EXPECT_EQ(w.End(), "<e finite=\"1.5\" text=\"ab\" more=\"c\"/>");
    EXPECT_TRUE(log.Contains("Not a finite number in attribute nan"));
    EXPECT_TRUE(log.Contains("Not a finite number in attribute inf"));
    // Three control characters in two attributes are dropped in this save, but only one log entry
    // may mention them.
    size_t dropped = 0;
    for (const auto& entry : log.Entries())
        dropped += entry.text.find("Control characters") != std::string::npos;
    EXPECT_EQ(dropped, 1u) << "reported once per save";
}

TEST(XMLWrite, CodePointsXmlCannotHoldAreLeftOut)
{
    pelkotest::LogCapture log;
    // The first and last surrogate, U+FFFE, U+FFFF and the first value past Unicode each stand
    // between letters, so a wrongly dropped neighbour would show. U+10FFFF is the last valid code
    // point and must be kept, as F4 8F BF BF. The values above 0xFFFF need a 32-bit wchar_t, and
    // the 0 ends the text for both calls.
    const wchar_t wide[] = {L'a', wchar_t(0xD800), L'b', wchar_t(0xDFFF),   L'c', wchar_t(0xFFFE),
                            L'd', wchar_t(0xFFFF), L'e', wchar_t(0x110000), L'f', wchar_t(0x10FFFF),
                            0};
    Writer w;
    w.Begin();
    w.WriteStartElementAttributes("e", false);
    w.WriteAttribute("t", wide);
    w.WriteEndAttributes(false);
    w.WriteStringEnt(wxString(wide));
    w.WriteEndElement(false);
    EXPECT_EQ(w.End(), "<e t=\"abcdef\xF4\x8F\xBF\xBF\">abcdef\xF4\x8F\xBF\xBF</e>");
    EXPECT_TRUE(log.Contains("Control characters"));
}
