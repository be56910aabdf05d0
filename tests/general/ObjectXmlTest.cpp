/*
 * Saves Holder objects to XML text and loads such text back, comparing the text, the loaded
 * objects and the reported errors. The common thread is object identity: a save marks what it has
 * written as checked, a repeated object then goes out as a refid element, and the reader has to
 * turn that refid back into the one object with the matching id, whichever of the two comes first.
 * Most cases go through SaveToText and LoadFromText, while those about marks or refused documents
 * drive the writer or reader directly to see its state. Lf evens out the line ends wherever they
 * are not the point.
 */
#include "PropertyTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <derav2a/general/d2aGeneralGlobal.h>

#include <memory>
#include <sstream>

using namespace proptest;
using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

// The decimal form of the unique id, as it stands in the id and refid attributes.
std::string IdOf(const d2aObject& o)
{
    return std::to_string(o.GetUniqueId());
}

} // namespace

TEST(ObjectXml, PlainObjectLayoutWithPropertiesBlock)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    Holder::PROPID_Visible()->SetValue(holder, false);
    // Quotes and an ampersand cannot stand as they are in a quoted XML attribute, so this value
    // shows the escaping.
    Holder::PROPID_Tag()->SetValue(holder, "a \"b\" & c");
    // The comparison is exact: the empty first line, the lines of four spaces around the
    // properties block and the missing line break at the end are all part of the layout.
    EXPECT_EQ(Lf(SaveToText(*holder)),
              "\n"
              "<o classname=\"Holder\">\n"
              "    \n"
              "    <properties>\n"
              "        <o classname=\"d2aBoolProperty\" name=\"Visible\" value=\"false\">\n"
              "        </o>\n"
              "        <o classname=\"d2aStringProperty\" name=\"Tag\" "
              "value=\"a &quot;b&quot; &amp; c\">\n"
              "        </o>\n"
              "    </properties>\n"
              "    \n"
              "</o>");
    // Saved again without Lf, which would hide the very line ends looked for here.
    const std::string text = SaveToText(*holder);
    EXPECT_NE(text.find("\r\n"), std::string::npos) << "lines end with CR LF";
}

TEST(ObjectXml, IdIsWrittenForSharedObjectsAndWhenAsked)
{
    // A row gives the number of smart pointers on the object, the two switches and whether an id
    // is expected. Two owners are enough for an id; with one owner it takes alwaysWriteId; the row
    // without an owner covers a non-dynamic object.
    struct Case {
        int owners;
        bool always;
        bool nonDynamic;
        bool id;
    } cases[] = {
        {1, false, false, false}, {2, false, false, true}, {1, true, false, true}, {0, false, true, true}};
    for (const Case& c : cases) {
        // A plain pointer, because the last row needs an object that no smart pointer holds while
        // it is saved.
        Holder* holder = new Holder;
        if (c.nonDynamic)
            holder->SetNonDynamic();
        holder->alwaysWriteId = c.always;
        // The temporary pointer is gone at the end of this statement, so exactly c.owners
        // references remain during the save. It also takes and releases a reference when owners is
        // 0, which is why SetNonDynamic has to come before: a dynamic object would be deleted
        // here.
        std::vector<d2aSmrtPtr<Holder>> owners(c.owners, d2aSmrtPtr<Holder>(holder));
        const std::string text = SaveToText(*holder);
        EXPECT_EQ(text.find(" id=\"" + IdOf(*holder) + "\"") != std::string::npos, c.id) << text;
        // Smart pointers do not delete a non-dynamic object, so this row frees it by hand. In the
        // other rows the vector does it.
        if (c.nonDynamic)
            delete holder;
    }
}

TEST(ObjectXml, NameAttributeOnlyForNamesOutsideTheList)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    holder->SetName("Kessel");
    const std::string text = Lf(SaveToText(*holder));
    // The property element carries Kessel in its value attribute, so a match here could come only
    // from a name attribute on the object itself.
    EXPECT_EQ(text.find("name=\"Kessel\""), std::string::npos);
    EXPECT_NE(text.find("<o classname=\"d2aStringProperty\" name=\"Name\" value=\"Kessel\">"),
              std::string::npos);
    holder->SetCheck(false);
    // With no name in the start tag, the name has to come back through the Name property.
    EXPECT_EQ(LoadFromText(SaveToText(*holder))->GetName(), "Kessel");
}

TEST(ObjectXml, NameAttributeOnlyForNamesOtherThanTheId)
{
    // Takes its name from a member instead of the property list and says so through
    // KeepsNameOfItsOwn, so the start tag is the place where the name has to appear.
    struct Named : Holder {
        wxString name;
        wxString GetName() const override { return name; }
        bool KeepsNameOfItsOwn() const override { return true; }
    };
    d2aSmrtPtr<Named> named = new Named;
    const std::string id = IdOf(*named);
    // For an id of 42 the names are Pumpe, 42, 420, 2 and the empty name. Just the one equal to
    // the whole id is left out, so comparing a prefix or suffix would not do. An empty name
    // differs from the id too and is written as an empty attribute.
    struct Case {
        std::string name;
        bool written;
    } const cases[] = {{"Pumpe", true}, {id, false}, {id + "0", true}, {id.substr(1), true}, {"", true}};
    for (const Case& c : cases) {
        named->name = wxString::FromUTF8(c.name);
        named->SetCheck(false);
        const std::string text = SaveToText(*named);
        // Cut before the first closing bracket, so that a name attribute of a property element
        // further down cannot satisfy the search.
        const std::string startTag = text.substr(0, text.find('>'));
        EXPECT_EQ(startTag.find(" name=\"" + c.name + "\"") != std::string::npos, c.written) << startTag;
    }
}

TEST(ObjectXml, RepeatedObjectBecomesReferenceElement)
{
    d2aSmrtPtr<Holder> root = new Holder;
    d2aSmrtPtr<Holder> shared = new Holder;
    root->children = {shared, shared};
    const std::string text = Lf(SaveToText(*root));
    const std::string id = IdOf(*shared);
    // shared has three owners here, the local pointer and the two entries in children, so its full
    // element carries the id that the second entry refers to.
    EXPECT_NE(text.find("<o classname=\"Holder\" id=\"" + id + "\">"), std::string::npos) << text;
    EXPECT_NE(text.find("    <o classname=\"Holder\" refid=\"" + id + "\">\n    </o>"), std::string::npos)
        << text;

    // The marks of a save end with it: a second save writes the same file.
    EXPECT_FALSE(root->GetCheck());
    EXPECT_FALSE(shared->GetCheck());
    EXPECT_EQ(Lf(SaveToText(*root)), text);

    d2aSmrtPtr<Holder> loaded = LoadFromText(SaveToText(*root));
    ASSERT_EQ(loaded->children.size(), 2u);
    // Both entries must be one object, not two equal ones. It also takes over the id from the
    // file, although shared is still alive with the same id.
    EXPECT_EQ(loaded->children.front().Get(), loaded->children.back().Get());
    EXPECT_EQ(loaded->children.front()->GetUniqueId(), shared->GetUniqueId());
}

// A save's marks count as checks while the save lasts, whatever happens to
// the marked objects meanwhile: an inner save sees the outer one's marks and
// takes only its own along when it ends, a walk that clears checks clears
// them, and an object that dies marked leaves nothing behind.
TEST(ObjectXml, WrittenMarksLastAsLongAsTheirSave)
{
    // The count is kept for the class as a whole, so the test compares with the value found at the
    // start instead of zero.
    const std::ptrdiff_t checked = d2aObject::CheckedObjects();
    d2aSmrtPtr<Holder> kept = new Holder;
    d2aSmrtPtr<Holder> dying = new Holder;
    d2aSmrtPtr<Holder> cleared = new Holder;
    // Held by a pointer so that the writer can be destroyed in the middle of the test.
    auto outer = std::make_unique<d2aIOHandlerXmlSerOut>();
    outer->MarkWritten(kept.Get());
    outer->MarkWritten(dying.Get());
    outer->MarkWritten(cleared.Get());
    // Releases the object while it is marked. The comparison of the counts further down shows that
    // its mark went with it.
    dying = nullptr;
    EXPECT_TRUE(kept->GetCheck());
    cleared->SetCheck(false);
    EXPECT_FALSE(cleared->GetCheck());
    {
        d2aIOHandlerXmlSerOut inner;
        // Declared after inner and so destroyed before it: at the end of the block this object
        // dies while its second mark is still set, and the writer goes after it.
        d2aSmrtPtr<Holder> innerOnly = new Holder;
        inner.MarkWritten(innerOnly.Get());
        EXPECT_TRUE(innerOnly->GetCheck());
        EXPECT_TRUE(kept->GetCheck());
        inner.ResetSave();
        EXPECT_FALSE(innerOnly->GetCheck());
        EXPECT_TRUE(kept->GetCheck());
        inner.MarkWritten(innerOnly.Get()); // a second save of the same writer, never reset
    }
    // Checked by the save already: no flag of its own that would outlive it.
    kept->SetCheck(true);
    outer->ResetSave();
    EXPECT_FALSE(kept->GetCheck());
    EXPECT_EQ(d2aObject::CheckedObjects(), checked);

    outer->MarkWritten(kept.Get());
    outer.reset();
    EXPECT_FALSE(kept->GetCheck()) << "the marks of a writer go with it";
    // With the writer gone, a check set by hand is a flag of the object again and lasts until it
    // is cleared by hand.
    kept->SetCheck(true);
    EXPECT_TRUE(kept->GetCheck());
    kept->SetCheck(false);
    EXPECT_EQ(d2aObject::CheckedObjects(), checked);
}

// A document that is nothing but a reference (as a save once wrote when the
// marks of an earlier save were left set) has nothing to read: it is
// reported and leaves the object empty and writable.
TEST(ObjectXml, DocumentThatIsOnlyAReferenceIsRefused)
{
    d2aSmrtPtr<Holder> earlier = new Holder;
    // The id belongs to an object that is alive in this process, yet the reader must not take that
    // one up.
    const std::string text = "<o classname=\"Holder\" refid=\"" + IdOf(*earlier) + "\">\n</o>";
    LogCapture log;
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<Holder> loaded = new Holder;
    in.Load(stream, loaded.Get());
    EXPECT_TRUE(in.GetError() == d2aError_XMLparse);
    EXPECT_TRUE(log.Contains("only a reference"));
    // A check left behind would make the save below write a reference instead of the object, which
    // the last expectation rules out.
    EXPECT_FALSE(loaded->GetCheck());
    EXPECT_TRUE(loaded->children.empty());
    const std::string saved = Lf(SaveToText(*loaded));
    EXPECT_EQ(saved.find("refid"), std::string::npos) << saved;
}

TEST(ObjectXml, ReferencesAreLinkedForwardAndBackward)
{
    const std::string target = "<o classname=\"Holder\" id=\"77\"><properties>"
                               "<o classname=\"d2aStringProperty\" name=\"Name\" value=\"Ziel\"/>"
                               "</properties></o>";
    const std::string reference = "<o classname=\"Holder\" refid=\"77\"></o>";
    // Puts the first text inside the Ref property and the second behind the properties block as a
    // child. Swapping the arguments turns a forward reference into a backward one.
    const auto document = [](const std::string& inProperty, const std::string& child) {
        return "<o classname=\"Holder\"><properties><o classname=\"d2aProperty\" name=\"Ref\">" + inProperty +
               "</o></properties>" + child + "</o>";
    };
    // The reference first (linked after the load), then the reference last
    // (resolved at once).
    for (const std::string& text : {document(reference, target), document(target, reference)}) {
        d2aSmrtPtr<Holder> loaded = LoadFromText(text);
        // In the second order the full object stands in the property and the child is the
        // reference, so links have to work for both kinds of place.
        ASSERT_EQ(loaded->children.size(), 1u);
        d2aObject* ref = Holder::PROPID_Ref()->GetPropertyValue(loaded);
        EXPECT_EQ(ref, loaded->children.front().Get()) << text;
        ASSERT_NE(ref, nullptr);
        EXPECT_EQ(ref->GetName(), "Ziel");
        EXPECT_EQ(ref->GetUniqueId(), 77);
    }
}

TEST(ObjectXml, AutoZeroReferenceAimsButNeverKeeps)
{
    const std::string target = "<o classname=\"Holder\" id=\"77\"/>";
    // The same frame as in the case before, but around a property that does not own its target.
    const auto document = [](const std::string& inProperty, const std::string& child) {
        return "<o classname=\"Holder\"><properties><o classname=\"d2aAutoZeroProperty\" name=\"Weak\">" +
               inProperty + "</o></properties>" + child + "</o>";
    };
    const std::string reference = "<o classname=\"Holder\" refid=\"77\"></o>";
    for (const std::string& text : {document(reference, target), document(target, reference)}) {
        d2aSmrtPtr<Holder> loaded = LoadFromText(text);
        ASSERT_EQ(loaded->children.size(), 1u) << text;
        d2aNamedProperty* weak = loaded->FindLocalProperty(Holder::PROPID_Weak());
        ASSERT_NE(weak, nullptr) << text;
        // Also when the property meets the object first: the child still
        // finds it and keeps it.
        EXPECT_NE(weak->GetRefObject(), nullptr) << text;
        EXPECT_EQ(weak->GetRefObject(), loaded->children.front().Get()) << text;
    }
    // An object of its own has no owner: it is gone, and the property aims
    // at nothing.
    d2aSmrtPtr<Holder> loaded = LoadFromText(document("<o classname=\"Holder\"/>", ""));
    d2aNamedProperty* weak = loaded->FindLocalProperty(Holder::PROPID_Weak());
    // Losing the target does not remove the property: it stays in the list and answers with null.
    ASSERT_NE(weak, nullptr);
    EXPECT_EQ(weak->GetRefObject(), nullptr);
}

TEST(ObjectXml, NothingForTemporaryObjectsOrUnsavedProperties)
{
    d2aSmrtPtr<Holder> root = new Holder;
    d2aSmrtPtr<Holder> temporary = new Holder;
    temporary->temporary = true;
    root->children = {temporary};
    Holder::PROPID_Secret()->SetValue(root, "geheim");
    // Both things root holds are left out. With no property to write, the properties block and the
    // lines of spaces around it go too.
    EXPECT_EQ(Lf(SaveToText(*root)), "\n<o classname=\"Holder\">\n</o>");
}

TEST(ObjectXml, UnknownPropertyClassIsSkippedWithItsLine)
{
    const std::string text = "<?xml version=\"1.0\"?>\n"
                             "<o classname=\"Holder\">\n"
                             "<properties>\n"
                             "<o classname=\"NoSuchProperty\" name=\"Visible\"><x/></o>\n"
                             "<o classname=\"d2aInt32Property\" name=\"Count\" value=\"7\"/>\n"
                             "</properties>\n"
                             "</o>\n";
    ExpectAsserts expect;
    LogCapture log;
    d2aSmrtPtr<Holder> loaded = LoadFromText(text);
    EXPECT_TRUE(log.Contains("could not create d2aNamedProperty NoSuchProperty, will be skipped line 4"));
    // Count stands behind the unknown element, so the 7 shows that reading went on after it and
    // its nested content.
    EXPECT_EQ(loaded->m_count, 7);
}

TEST(ObjectXml, ReferenceWithIdZeroLeavesItsHolderEmpty)
{
    const std::string text = "<o classname=\"Holder\"><o classname=\"Holder\" refid=\"0\"></o></o>";
    LogCapture log;
    d2aSmrtPtr<Holder> loaded = LoadFromText(text);
    // The child entry is kept and holds null, so whoever walks children after such a load has to
    // expect null entries.
    ASSERT_EQ(loaded->children.size(), 1u);
    EXPECT_EQ(loaded->children.front().Get(), nullptr);
}

TEST(ObjectXml, CycleThroughPropertiesIsWrittenOnce)
{
    d2aSmrtPtr<Holder> a = new Holder;
    d2aSmrtPtr<Holder> b = new Holder;
    Holder::PROPID_Ref()->SetValue(a, b);
    Holder::PROPID_Ref()->SetValue(b, a);
    // a is written first, b inside the Ref property of a, and the Ref of b closes the ring with a
    // reference to a. This works because a is marked before its properties are written; otherwise
    // the save would go round without end.
    d2aSmrtPtr<Holder> loaded = LoadFromText(SaveToText(*a));
    d2aObject* loadedB = Holder::PROPID_Ref()->GetPropertyValue(loaded);
    ASSERT_NE(loadedB, nullptr);
    EXPECT_EQ(Holder::PROPID_Ref()->GetPropertyValue(loadedB).Get(), loaded.Get());
    // Break the cycles so that both sides are freed.
    Holder::PROPID_Ref()->SetValue(b, nullptr);
    Holder::PROPID_Ref()->SetValue(loadedB, nullptr);
}

TEST(ObjectXml, ReplacedPropertyWaitingForALinkIsHarmless)
{
    // Two elements of one property id, both referring forward: the second
    // replaces the first on the object while the first still waits.
    const std::string ref =
        "<o classname=\"d2aProperty\" name=\"Ref\"><o classname=\"Holder\" refid=\"78\"></o></o>";
    d2aSmrtPtr<Holder> loaded = LoadFromText("<o classname=\"Holder\"><properties>" + ref + ref +
                                             "</properties><o classname=\"Holder\" id=\"78\"/></o>");
    ASSERT_EQ(loaded->children.size(), 1u);
    EXPECT_EQ(Holder::PROPID_Ref()->GetPropertyValue(loaded).Get(), loaded->children.front().Get());
    // One property is left although the file has two elements, so the second took the place of the
    // first instead of being added beside it.
    EXPECT_EQ(loaded->GetPropertyList().size(), 1u);
}

TEST(ObjectXml, BrokenFilesFailWithAReport)
{
    // In order: text that ends inside a start tag, a property without a name, text that ends
    // inside an element of an unknown class, a reference with content, a foreign root element, and
    // no text at all.
    const char* texts[] = {
        "<o classname=\"Holder\"><properties><o classname=\"d2aBoolProperty\" name=\"Visible\"",
        "<o classname=\"Holder\"><properties><o classname=\"d2aBoolProperty\"/></properties></o>",
        "<o classname=\"Holder\"><properties><o classname=\"Nowhere\"><x>",
        "<o classname=\"Holder\" refid=\"5\"><o classname=\"Holder\"/></o>",
        "<other/>",
        "",
    };
    for (const char* text : texts) {
        std::istringstream stream(text);
        d2aIOHandlerXmlSerIn in;
        d2aSmrtPtr<Holder> holder = new Holder;
        // A new capture for each text, so that the report of an earlier round cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(in.Load(stream, holder)) << text;
        EXPECT_TRUE(log.Contains("CVG parsing error: ")) << text;
    }
}
