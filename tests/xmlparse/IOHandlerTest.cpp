/*
 * Exercises object creation by class name, refusal to clone a reader, and copying of tags.
 * CreatesObjectsByClassName runs one table of names through two ways of creating: a direct
 * CreateObject call on the test Reader, and a start tag fed to d2aIOHandlerXmlSerIn. Both must
 * agree on replacements, on the required base class and on names that yield null. The two small
 * classes at the top exist so that their names can be found in the toolkit's class registry.
 */
#include "TestSupport.h"
#include "XmlTestHandlers.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// Creatable classes for the class-name lookups: one object of the core,
// one plain toolkit object.
class CreatableObject : public d2aObject
{
public:
    CreatableObject() = default;

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return new CreatableObject; }

private:
    wxDECLARE_DYNAMIC_CLASS(CreatableObject);
};
wxIMPLEMENT_DYNAMIC_CLASS(CreatableObject, d2aObject);

class CreatablePlain : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(CreatablePlain);
};
wxIMPLEMENT_DYNAMIC_CLASS(CreatablePlain, wxObject);

TEST(IOHandler, CreatesObjectsByClassName)
{
    xmltest::Reader r;
    r.SetClassNameReplacement("OldName", "CreatableObject");
    struct Case {
        const char* name;
        const wxClassInfo* base;
        const wxClassInfo* made; // none expected when null
    } const cases[] = {
        {"CreatableObject", nullptr, wxCLASSINFO(CreatableObject)},
        {"OldName", wxCLASSINFO(d2aObject), wxCLASSINFO(CreatableObject)},
        {"CreatablePlain", nullptr, wxCLASSINFO(CreatablePlain)},
        // A file must not make the loader build objects of other kinds.
        {"CreatablePlain", wxCLASSINFO(d2aObject), nullptr},
        {"NoSuchClass", nullptr, nullptr},
        // Abstract classes have no creator.
        {"d2aObject", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    // The object reader finds the class named in the current start tag.
    d2aIOHandlerXmlSerIn in;
    // The replacement is set on this reader too, because pass 0 asks r and the later passes ask
    // in.
    in.SetClassNameReplacement("OldName", "CreatableObject");
    // Runs one complete load per name: Next moves to the o element, whose classname attribute
    // CreateTagObject then looks up. The object made outlives ResetLoad and belongs to the caller.
    const auto fromTag = [&in](const char* name, const wxClassInfo* base) {
        std::istringstream stream(std::string("<o classname=\"") + name + "\"/>");
        in.SetStream(&stream);
        in.InitializeLoad();
        in.Next();
        wxObject* made = in.CreateTagObject(base);
        in.ResetLoad();
        return made;
    };
    for (const auto& c : cases) {
        // Pass 2 repeats pass 1 on the same reader, so a name asked for a second time must give
        // the same result as the first time.
        for (int pass = 0; pass < 3; ++pass) {
            std::unique_ptr<wxObject> made(pass == 0 ? r.CreateObject(c.name, c.base)
                                                     : fromTag(c.name, c.base));
            if (!c.made) {
                EXPECT_EQ(made, nullptr) << c.name << pass;
                continue;
            }
            ASSERT_NE(made, nullptr) << c.name << pass;
            EXPECT_EQ(made->GetClassInfo(), c.made) << c.name << pass;
        }
    }
    // A replacement set later counts for names looked up before.
    std::unique_ptr<wxObject> before(fromTag("NoSuchClass", nullptr));
    in.SetClassNameReplacement("NoSuchClass", "CreatablePlain");
    std::unique_ptr<wxObject> after(fromTag("NoSuchClass", nullptr));
    EXPECT_EQ(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetClassInfo(), wxCLASSINFO(CreatablePlain));
}

TEST(IOHandler, HandlersCannotBeCloned)
{
    pelkotest::ExpectAsserts expect;
    xmltest::Reader r;
    EXPECT_EQ(r.Clone(clone_deep), nullptr);
    EXPECT_TRUE(expect.Saw("cannot clone d2aIOHandler"));
}

TEST(IOHandler, TagCopyKeepsNameKindAndAttributes)
{
    xmltest::Reader r;
    r.Begin("<a x=\"1\" y=\"2\">text</a>");
    r.Next();
    // Attaches "text" to the current tag, so the empty text of the copy below shows that Copy
    // leaves text behind.
    r.GetContent();
    d2aSmrtPtr<d2aXMLTag> copy(r.GetCurrent()->Copy());
    EXPECT_EQ(copy->GetName(), "a");
    EXPECT_EQ(copy->GetType(), START_TAG);
    ASSERT_EQ(copy->GetAttributes().size(), 2u);
    EXPECT_EQ(*copy->FindAttribute("y"), "2");
    EXPECT_EQ(copy->GetText(), "");
    EXPECT_EQ(copy->GetLine(), 0);
    EXPECT_EQ(copy->Clone(clone_deep), nullptr);
}

} // namespace
