#include "TestSupport.h"
#include "XmlTestHandlers.h"

#include <gtest/gtest.h>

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
    for (const auto& c : cases) {
        std::unique_ptr<wxObject> made(r.CreateObject(c.name, c.base));
        if (!c.made) {
            EXPECT_EQ(made, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(made, nullptr) << c.name;
        EXPECT_EQ(made->GetClassInfo(), c.made) << c.name;
    }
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
