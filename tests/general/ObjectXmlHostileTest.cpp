// Crafted files that once crashed, leaked or silently changed what the
// object reader read; each stays here so that it never comes back.
#include "PropertyTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace proptest;
using pelkotest::LogCapture;

namespace
{

std::string Ref(const std::string& name, const std::string& refid)
{
    return "<o classname=\"d2aProperty\" name=\"" + name + "\"><o classname=\"Holder\" refid=\"" + refid +
           "\"/></o>";
}

// Loads text into a fresh holder; the result of the load goes to ok.
d2aSmrtPtr<Holder> Load(const std::string& text, bool* ok = nullptr)
{
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<Holder> holder = new Holder;
    const bool loaded = in.Load(stream, holder.Get());
    if (ok)
        *ok = loaded;
    return holder;
}

} // namespace

TEST(ObjectXmlHostile, ObjectReferredToByItsOwnDroppedPropertyStaysAlive)
{
    // The child (counted by nobody while it loads) is held only by its own
    // property for a while; that property is then dropped: for an unknown
    // name, and when a second element of the same id replaces it.
    const std::string cases[] = {Ref("NoSuchRef", "5"), Ref("Ref", "5") + Ref("Ref", "5")};
    for (const std::string& properties : cases) {
        LogCapture log;
        d2aSmrtPtr<Holder> root =
            Load("<o classname=\"Holder\"><o classname=\"Holder\" id=\"5\"><properties>" + properties +
                 "</properties></o></o>");
        ASSERT_EQ(root->children.size(), 1u);
        d2aObject* child = root->children.front();
        EXPECT_EQ(child->GetUniqueId(), 5);
        // Break the ring of the kept property so that the child is freed.
        Holder::PROPID_Ref()->SetValue(child, nullptr);
    }
}

TEST(ObjectXmlHostile, ObjectCannotBeItsOwnOrItsAncestorsChild)
{
    const int before = Holder::live;
    const std::string cases[] = {
        "<o classname=\"Holder\" id=\"7\"><o classname=\"Holder\" refid=\"7\"/></o>",
        "<o classname=\"Holder\" id=\"7\"><o classname=\"Holder\" id=\"8\"><o classname=\"Holder\" "
        "refid=\"7\"/></o></o>",
        "<o classname=\"Holder\"><o classname=\"Holder\" id=\"8\"><o classname=\"Holder\" "
        "refid=\"8\"/></o></o>",
    };
    for (const std::string& text : cases) {
        LogCapture log;
        bool ok = false;
        {
            d2aSmrtPtr<Holder> root = Load(text, &ok);
            EXPECT_TRUE(log.Contains("refused: the object would hold itself")) << text;
            // The file loads; the ring is not made, so a save ends and
            // everything is freed.
            EXPECT_FALSE(SaveToText(*root).empty());
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(Holder::live, before) << text;
    }
    // A reference to an object that is not an ancestor stays a link.
    d2aSmrtPtr<Holder> root = Load("<o classname=\"Holder\"><o classname=\"Holder\" id=\"8\"/><o "
                                   "classname=\"Holder\" refid=\"8\"/></o>");
    ASSERT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children.front().Get(), root->children.back().Get());
}

TEST(ObjectXmlHostile, FailureInsideNestedObjectsFreesThemAll)
{
    const int before = Holder::live;
    const char* texts[] = {
        "<o classname=\"Holder\"><o classname=\"Holder\"><o classname=\"Holder\"><properties>"
        "<o classname=\"d2aBoolProperty\"/></properties></o></o></o>",
        "<o classname=\"Holder\"><o classname=\"Holder\" id=\"3\"><o classname=\"Holder\"><x>",
        "<o classname=\"Holder\"><o classname=\"Holder\"><properties><o classname=\"d2aProperty\" "
        "name=\"Ref\">"
        "<o classname=\"Holder\"><o classname=\"Holder\"></o></o></o></properties></x></o>",
    };
    for (const char* text : texts) {
        LogCapture log;
        bool ok = true;
        Load(text, &ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(Holder::live, before) << text;
    }
}

TEST(ObjectXmlHostile, IdsBeyondTheGeneratorsRangeAreRefused)
{
    for (const char* id : {"9223372036854775807", "-5", "1000000000000000001", "9223372036854775808",
                           "123456789012345678901234567890", "0"}) {
        LogCapture log;
        d2aSmrtPtr<Holder> root = Load(std::string("<o classname=\"Holder\"><o classname=\"Holder\" id=\"") +
                                       id + "\"/><o classname=\"Holder\" refid=\"" + id + "\"/></o>");
        EXPECT_TRUE(log.Contains("out of range")) << id;
        ASSERT_EQ(root->children.size(), 2u);
        // Links still find the object under the file's id.
        EXPECT_EQ(root->children.front().Get(), root->children.back().Get()) << id;
        EXPECT_LE(root->children.front()->GetUniqueId(), d2aMaxUniqueId);
        const std::int64_t next = d2aNewUniqueId();
        EXPECT_GT(next, 0);
        EXPECT_LT(next, d2aNewUniqueId());
    }
}

TEST(ObjectXmlHostile, NonFiniteNumbersAreReportedNotTakenSilently)
{
    struct Case {
        const char* propertyClass;
        const char* value;
    } const cases[] = {
        {"d2aDoubleProperty", "nan"},   {"d2aDoubleProperty", "inf"}, {"d2aDoubleProperty", "-inf"},
        {"d2aDoubleProperty", "1e400"}, {"d2aFloatProperty", "1e39"}, {"d2aFloatProperty", "nan"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Load(std::string("<o classname=\"Holder\"><properties><o classname=\"") + c.propertyClass +
             "\" name=\"Odd\" value=\"" + c.value + "\"/></properties></o>");
        EXPECT_TRUE(log.Contains("Not a finite number in attribute value")) << c.value;
    }
    LogCapture log;
    Load("<o classname=\"Holder\"><properties><o classname=\"d2aFloatProperty\" name=\"Odd\" "
         "value=\"3.4e38\"/></properties></o>");
    EXPECT_FALSE(log.Contains("Not a finite number"));
}

TEST(ObjectXmlHostile, UnresolvedReferenceLeavesThePropertyEmpty)
{
    for (const char* refid : {"404", "0", "x"}) {
        LogCapture log;
        d2aSmrtPtr<Holder> root =
            Load("<o classname=\"Holder\"><properties>" + Ref("Ref", refid) + "</properties></o>");
        EXPECT_EQ(Holder::PROPID_Ref()->GetPropertyValue(root).Get(), nullptr) << refid;
        EXPECT_TRUE(log.Contains("Reference not resolved")) << refid;
        // A later save writes no stand-in in its place.
        root->SetCheck(false);
        EXPECT_EQ(SaveToText(*root).find("Holder\" id="), std::string::npos);
    }
}

TEST(ObjectXmlHostile, LongAttributeIsReadInLinearTime)
{
    // Fed in small blocks, the parser would scan this token again with
    // every block (minutes); in large ones it is read at once.
    const std::string value(8 << 20, 'a');
    d2aSmrtPtr<Holder> root = Load("<o classname=\"Holder\"><properties><o classname=\"d2aStringProperty\" "
                                   "name=\"Tag\" value=\"" +
                                   value + "\"/></properties></o>");
    EXPECT_EQ(Holder::PROPID_Tag()->GetPropertyValue(root).length(), value.size());
}

TEST(ObjectXmlHostile, UnknownPropertyNamesCannotGrowTheIdTableWithoutBound)
{
    // Each unknown name once made an id that lives as long as the program.
    const auto file = [](const std::string& prefix, int count) {
        std::string text = "<o classname=\"Holder\"><properties>";
        for (int i = 0; i < count; ++i)
            text += "<o classname=\"d2aBoolProperty\" name=\"" + prefix + std::to_string(i) + "\" value=\"true\"/>";
        return text + "</properties></o>";
    };
    // A small cap, so that the other tests of the run keep theirs.
    const size_t before = d2aNamedProperty::GetIdsCreatedOnLoad();
    const size_t max = d2aNamedProperty::SetMaxIdsCreatedOnLoad(before + 5);
    LogCapture log;
    Load(file("Fremd", 200));
    EXPECT_EQ(d2aNamedProperty::GetIdsCreatedOnLoad(), before + 5);
    const d2aSmrtPtr<Holder> probe = new Holder;
    EXPECT_NE(probe->GetPropertyIdByName("Fremd4"), nullptr);
    EXPECT_EQ(probe->GetPropertyIdByName("Fremd5"), nullptr);
    Load(file("Anders", 10));
    EXPECT_EQ(probe->GetPropertyIdByName("Anders0"), nullptr);
    size_t reports = 0;
    for (const LogCapture::Entry& entry : log.Entries())
        reports += entry.text.find("Too many unknown property names") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    d2aNamedProperty::SetMaxIdsCreatedOnLoad(max);
}
