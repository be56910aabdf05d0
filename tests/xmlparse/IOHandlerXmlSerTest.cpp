/*
 * Checks loading and saving of objects as XML through the general d2aIOHandlerXmlSer classes and
 * the CVG classes. Small in-memory streams are fed to the readers, and the tests look at the
 * objects returned, the logged messages, the error codes and the tag the reader stops at. Leaf
 * serves as the plain object to be created, loaded or written.
 */
#include "LineFeeds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <sstream>

using pelkotest::LogCapture;

namespace
{

// Adds no state to d2aObject. Its registration as a dynamic class is what lets classname="Leaf"
// create one.
class Leaf : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(Leaf);

public:
    Leaf() = default;
    Leaf(const Leaf& other, d2aCloneOptions options, d2aRefMap* refs) : d2aObject(other, options, refs) {}

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Leaf(*this, options, refs);
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(Leaf, d2aObject);

using pelkotest::Lf;

} // namespace

TEST(IOHandlerXmlSer, RecognisesXmlByItsDeclaration)
{
    // The first two flags differ per reader. A byte order mark, or a tab in place of the space
    // after "<?xml", makes both refuse. A comment of more than 160 characters before the cvg
    // element hides that element from the CVG reader, while the general one still accepts the
    // text.
    struct Case {
        std::string text;
        bool xml;
        bool cvg;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<cvg classname=\"d2aIOHandlerCVGOut\">", true, true},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><cvg classname=\"x\">", false, false},
        {"<?xml\t?><cvg classname=\"x\">", false, false},
        {"<?xml ?><pelko classname=\"x\">", true, false},
        {"<?xml ?><!--" + std::string(160, '-') + "--><cvg classname=\"x\">", true, false},
        {"<?xml", false, false},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.text);
        d2aIOHandlerXmlSerIn xml;
        d2aIOHandlerCVGIn cvg;
        EXPECT_EQ(xml.CanLoad(stream), c.xml) << c.text;
        EXPECT_EQ(cvg.CanLoad(stream), c.cvg) << c.text;
        // tellg gives -1 on a failed stream, so this also shows that a text as short as "<?xml"
        // leaves no failure state behind. The second reader above relies on the first one having
        // gone back to the start.
        EXPECT_EQ(stream.tellg(), 0) << "left at its start";
    }
    // An object that is neither a drawing nor a layer table is refused
    // without a look at the stream.
    std::istringstream stream("<?xml ?><cvg classname=\"x\">");
    d2aSmrtPtr<Leaf> leaf = new Leaf;
    d2aIOHandlerCVGIn cvg;
    EXPECT_FALSE(cvg.CanLoad(stream, leaf));
    EXPECT_EQ(cvg.GetStream(), nullptr);
}

TEST(IOHandlerXmlSer, CvgReaderReplacesStyleClassNames)
{
    d2aIOHandlerCVGIn cvg;
    EXPECT_EQ(cvg.GetClassNameReplacement("d2aOneColourFill"), "d2aFill");
    EXPECT_EQ(cvg.GetClassNameReplacement("d2aLinearGradientFill"), "d2aFill");
    EXPECT_EQ(cvg.GetClassNameReplacement("d2aRadialGradientFill"), "d2aFill");
    EXPECT_EQ(cvg.GetClassNameReplacement("d2aOneColourStroke"), "d2aStroke");
    // A name without a replacement comes back unchanged.
    EXPECT_EQ(cvg.GetClassNameReplacement("Leaf"), "Leaf");
}

TEST(IOHandlerXmlSer, BrokenInputIsReportedWithItsPosition)
{
    std::istringstream stream("<?xml version=\"1.0\"?>\n<o classname=\"Leaf\">\n<oops></o>");
    d2aSmrtPtr<Leaf> leaf = new Leaf;
    d2aIOHandlerXmlSerIn in;
    LogCapture log;
    EXPECT_FALSE(in.Load(stream, leaf));
    EXPECT_TRUE(log.Contains("CVG parsing error: an end tag that does not match its start tag at line 3 column"));
    EXPECT_EQ(in.GetError(), d2aError_XMLparse);
}

TEST(IOHandlerXmlSer, UnusableStreamWritesNothing)
{
    std::ostringstream stream;
    stream.setstate(std::ios::badbit);
    d2aSmrtPtr<Leaf> leaf = new Leaf;
    d2aIOHandlerXmlSerOut out;
    LogCapture log;
    EXPECT_FALSE(out.Save(stream, leaf));
    EXPECT_TRUE(log.Contains("Sorry, could not open stream for saving"));
    EXPECT_EQ(TheGeneralGlobal->GetLastError(), d2aError_FileCouldNotOpen);
    EXPECT_EQ(stream.str(), "");
}

TEST(IOHandlerXmlSer, OneObjectAtATime)
{
    std::istringstream stream(
        "<?xml version=\"1.0\"?>\n<list>\n<o classname=\"Gone\"><o classname=\"Leaf\"/></o>\n"
        "<o classname=\"d2aBoolProperty\"/>\n<o classname=\"Leaf\" id=\"12\"/>\n</list>");
    d2aIOHandlerXmlSerIn in;
    in.SetStream(&stream);
    in.InitializeLoad();
    in.Next();
    EXPECT_EQ(in.LoadOneObject(nullptr), nullptr) << "not an object element";
    EXPECT_EQ(in.GetTagName(), "list");
    in.Next();
    LogCapture log;
    // The whole Gone element is skipped, including the Leaf inside it. The reader then stands on
    // the next element, so the following calls need no Next in between.
    EXPECT_EQ(in.LoadOneObject(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("could not create d2aObject Gone, will be skipped line 3"));
    EXPECT_EQ(in.LoadOneObject(nullptr), nullptr) << "a class that is no model object";
    EXPECT_TRUE(log.Contains("could not create d2aObject d2aBoolProperty, will be skipped line 4"));
    d2aSmrtPtr<d2aObject> leaf = in.LoadOneObject(nullptr);
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->GetUniqueId(), 12);
    // After the last object the current tag is the end tag of list, which has the same name as the
    // start tag seen earlier.
    EXPECT_EQ(in.GetTagName(), "list");
    in.ResetLoad();
}

TEST(IOHandlerXmlSer, CvgDocumentOfSingleObjects)
{
    d2aSmrtPtr<Leaf> first = new Leaf;
    d2aSmrtPtr<Leaf> second = new Leaf;
    // The mark does not keep first from being written: the expected text holds both objects.
    first->SetCheck(true); // written before: cleared by WriteObject
    std::ostringstream stream;
    d2aIOHandlerCVGOut out;
    ASSERT_TRUE(out.WriteCvgStartDocument(stream));
    out.WriteObject(first);
    out.WriteObject(second);
    EXPECT_TRUE(out.WriteCvgEndDocument());
    // Title and desc are written even though no values were given, and the text ends right after
    // the closing cvg tag without a line break.
    EXPECT_EQ(Lf(stream.str()), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                "\n"
                                "<cvg classname=\"d2aIOHandlerCVGOut\">\n"
                                "    <title></title>\n"
                                "    <desc></desc>\n"
                                "    <o classname=\"Leaf\">\n"
                                "    </o>\n"
                                "    <o classname=\"Leaf\">\n"
                                "    </o>\n"
                                "</cvg>");
}
