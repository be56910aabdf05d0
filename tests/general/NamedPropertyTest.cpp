/*
 * Checks properties, typed values tied to an id: their text forms, how they are made from text,
 * and their way through saved XML. The file tests mostly work on a Holder, written by SaveToText
 * and read by LoadFromText, with WithProperty wrapping the elements to load. Results are read back
 * through the Holder's ids or its property list. Where an assert or a log message is expected, the
 * object that collects it is made before the call that raises it.
 */
#include "PropertyTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <derav2a/general/d2aGeneralGlobal.h>

#include <derav2a/general/d2aValueUtils.h>

#include <limits>
#include <sstream>

using namespace proptest;
using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

// Ids that no class registers, for properties shown or written on their own.
d2aPropertyIdBool checkId("Check", 0, false);
d2aPropertyIdInt32 countId("Count", 0, 0);
d2aPropertyIdUint32 maskId("Mask", 0, 0);
d2aPropertyIdDouble ratioId("Ratio", 0, 0);
d2aPropertyIdString textId("Text", 0, wxString());
d2aPropertyIdColour colourId("Colour", 0, wxColour());
d2aPropertyIdUint16 smallId("Small", 0, 0);
d2aPropertyIdDateTime whenId("When", 0, wxDateTime());

// The properties block of a loaded holder, for one property element.
std::string WithProperty(const std::string& element)
{
    return "<o classname=\"Holder\"><properties>" + element + "</properties></o>";
}

} // namespace

TEST(NamedProperty, TextForms)
{
    wxArrayString items;
    items.Add("a");
    items.Add("b");
    // The day comes first in this constructor; the expected text turns the order round to
    // 2024-01-31T12:00:00.
    const wxDateTime noon(31, wxDateTime::Jan, 2024, 12, 0, 0);
    struct Case {
        d2aNamedPropertyPtr property;
        const char* shown;
        const char* value;
    } cases[] = {
        {new d2aBoolProperty(&checkId, true), "Checktrue", "true"},
        {new d2aInt32Property(&countId, -5), "Count = -5", "-5"},
        {new d2aUint32Property(&maskId, 4294967295u), "Mask = 4294967295", "4294967295"},
        {new d2aDoubleProperty(&ratioId, 0.5), "Ratio = 0.5", "0.5"},
        {new d2aStringProperty(&textId, "abc"), "Textabc", "abc"},
        {new d2aColourProperty(&colourId, wxColour(200, 100, 50)), "Colour = {200 100 50}", "{200 100 50}"},
        {new d2aDateTimeProperty(&whenId, noon), "When = 2024-01-31T12:00:00", "2024-01-31T12:00:00"},
        {new d2aArrayStringProperty(&textId, items), "Text = ab", "ab"},
    };
    // The first text carries the id's name, the second the value alone. How the name is joined
    // depends on the type, "Count = -5" but "Checktrue", and the entries of a list follow each
    // other without a comma.
    for (const Case& c : cases) {
        EXPECT_EQ(c.property->StringRepresentation(), c.shown);
        EXPECT_EQ(c.property->StringValueRepresentation(), c.value);
    }
    // The value text of a number does not follow the user's locale.
    pelkotest::WithLocale("de_DE.UTF-8", [] {
        // German number format would write 0,5 here.
        EXPECT_EQ(d2aDoubleProperty(&ratioId, 0.5).StringValueRepresentation(), "0.5");
    });
}

TEST(NamedProperty, MadeFromText)
{
    // A bool is read without regard to case or outer blanks: yes, y and 1 are true, while 2 is
    // false. A number takes its leading digits, so "-12abc" gives -12 and "abc" gives 0. The two
    // unsigned sizes differ beyond their range: "-1" becomes 0 for 32 bits, while 70000 wraps in
    // 16 bits to 70000 - 65536 = 4464. Plain text keeps its blanks.
    struct Case {
        const d2aPropertyId* id;
        const char* text;
        const char* value;
    } cases[] = {
        {&checkId, "  YES ", "true"},
        {&checkId, "y", "true"},
        {&checkId, "1", "true"},
        {&checkId, "no", "false"},
        {&checkId, "2", "false"},
        {&countId, "-12abc", "-12"},
        {&countId, "abc", "0"},
        {&maskId, "4294967295", "4294967295"},
        {&maskId, "-1", "0"},
        {&smallId, "70000", "4464"},
        {&textId, " as is ", " as is "},
        {&colourId, "#C86432", "{200 100 50}"},
        {&whenId, "2024-01-31T12:00:00", "2024-01-31T12:00:00"},
    };
    for (const Case& c : cases) {
        // The id decides which property type is made, so the same call serves every row.
        d2aNamedPropertyPtr property = c.id->CreatePropertyFromString(c.text);
        ASSERT_TRUE(property) << c.text;
        EXPECT_EQ(property->StringValueRepresentation(), c.value) << c.text;
    }
    const d2aNamedPropertyPtr dateOnly =
        d2aPropertyIdDateTime("When", 0, wxDateTime()).CreatePropertyFromString("2024-01-31");
    EXPECT_NE(dateOnly->GetId(), nullptr);
    // One stray character after a date spoils all of it, unlike a number, where the leading part
    // still counts. A property is returned all the same, and the caller has to test its value with
    // IsValid.
    d2aNamedPropertyPtr bad = whenId.CreatePropertyFromString("2024-01-31T12:00:00x");
    EXPECT_FALSE(static_cast<d2aDateTimeProperty*>(bad.Get())->GetValue().IsValid());
    // A pointer has no text form to be read from, so the result is null and not a property with a
    // null value.
    EXPECT_EQ(d2aPropertyIdVoidPtr("P", 0, nullptr).CreatePropertyFromString("x"), nullptr);
}

TEST(NamedProperty, SvgColourTexts)
{
    // In hexadecimal C8 is 200, 64 is 100 and 32 is 50; a fourth pair is the alpha, 40 being 64. A
    // pair that is not hexadecimal counts as 0, so "#C8XX32" gives 200 0 50, and the form with
    // three digits gives black. The leading # may be left out, and blanks or commas may part
    // decimal values.
    struct Case {
        const char* text;
        wxColour colour;
    } cases[] = {
        {"200 100 50", wxColour(200, 100, 50)},      {"200,100,50", wxColour(200, 100, 50)},
        {"rgb(200,100,50)", wxColour(200, 100, 50)}, {" RGB(200, 100, 50) ", wxColour(200, 100, 50)},
        {"#C86432", wxColour(200, 100, 50)},         {"C86432", wxColour(200, 100, 50)},
        {"#C8643240", wxColour(200, 100, 50, 64)},   {"#F80", wxColour(0, 0, 0)},
        {"#C8XX32", wxColour(200, 0, 50)},           {"red", *wxRED},
    };
    for (const Case& c : cases) {
        const wxColour parsed = ParseSvgColour(c.text);
        ASSERT_TRUE(parsed.IsOk()) << c.text;
        // GetRGBA packs all four channels, so a lost alpha fails the comparison as well.
        EXPECT_EQ(parsed.GetRGBA(), c.colour.GetRGBA()) << c.text;
    }
    EXPECT_FALSE(ParseSvgColour("no such colour").IsOk());
    LogCapture log;
    // With only two values the missing blue is 0 and the colour is still valid; just the log tells
    // that the text was wrong.
    EXPECT_EQ(ParseSvgColour("rgb(1,2)").GetRGBA(), wxColour(1, 2, 0).GetRGBA());
    EXPECT_TRUE(log.Contains("Invalid RGB value"));
}

TEST(NamedProperty, WrongAccessAndWrongAssignAreAsserted)
{
    ExpectAsserts expect;
    d2aBoolProperty flag(&checkId, true);
    // Asking a property for another type raises an assert and then returns an empty text, so
    // execution goes on.
    EXPECT_EQ(flag.GetString(), "");
    EXPECT_TRUE(expect.Saw("Not derived from d2aStringProperty"));
    d2aInt32Property count(&countId, 3);
    // A value of another type is refused as a whole: the count keeps its 3.
    count.Assign(flag);
    EXPECT_EQ(count.GetInt32(), 3);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    // A property made without an id is allowed; the assert comes when the id is asked for.
    d2aBoolProperty noId;
    EXPECT_EQ(noId.GetId(), nullptr);
    EXPECT_TRUE(expect.Saw("id not set in property"));
}

TEST(NamedProperty, ElementOfOneProperty)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    Holder::PROPID_Visible()->SetValue(holder, true);
    const std::string text = Lf(SaveToText(*holder));
    // The line break and the blanks before the end tag belong to the expected text, so a change of
    // the writer's indentation shows up here.
    EXPECT_NE(text.find("<o classname=\"d2aBoolProperty\" name=\"Visible\" value=\"true\">\n        </o>"),
              std::string::npos)
        << text;
    // Without a value a bool reads as true.
    d2aSmrtPtr<Holder> loaded =
        LoadFromText(WithProperty("<o classname=\"d2aBoolProperty\" name=\"Visible\"/>"));
    EXPECT_TRUE(Holder::PROPID_Visible()->GetPropertyValue(loaded));
    // Loading this one element counts as two changes, not one.
    EXPECT_EQ(loaded->changes["Visible"], 2);
}

TEST(NamedProperty, ValuesTravelThroughAFile)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // The largest 32 bit unsigned value; a way through a signed 32 bit number would not bring it
    // back.
    Holder::PROPID_Mask()->SetValue(holder, 4294967295u);
    // Holds the characters with a meaning in XML, which must be escaped on writing and restored on
    // reading.
    Holder::PROPID_Tag()->SetValue(holder, "x<y>&\"z\"");
    // Values bound to members are the class's own to write; only the list
    // travels.
    Holder::PROPID_Width()->SetValue(holder, 0.1);
    d2aSmrtPtr<Holder> loaded;
    // Saving and loading both run under the German locale, and the result is assigned to an outer
    // variable so that the checks can follow outside it.
    pelkotest::WithLocale("de_DE.UTF-8", [&] { loaded = LoadFromText(SaveToText(*holder)); });
    EXPECT_EQ(Holder::PROPID_Mask()->GetPropertyValue(loaded), 4294967295u);
    EXPECT_EQ(Holder::PROPID_Tag()->GetPropertyValue(loaded), "x<y>&\"z\"");
    EXPECT_EQ(loaded->GetWidth(), 0);
}

TEST(NamedProperty, SixteenBitValuesOutOfRangeReadAsTheDefault)
{
    struct Case {
        const char* text;
        uint16_t expected;
    };
    // 65535 is the most that 16 bits hold. Beyond it the loader gives the default 0 and does not
    // wrap, so 70000 is 0 here, while CreatePropertyFromString makes it 4464.
    const Case cases[] = {{"65535", 65535}, {"65536", 0}, {"70000", 0}, {"-1", 0}, {"12", 12}};
    for (const Case& c : cases) {
        d2aSmrtPtr<Holder> loaded = LoadFromText(WithProperty(
            std::string("<o classname=\"d2aUint16Property\" name=\"Small\" value=\"") + c.text + "\"/>"));
        EXPECT_EQ(Holder::PROPID_Small()->GetPropertyValue(loaded), c.expected) << c.text;
    }
}

TEST(NamedProperty, ColourKeepsItsAlpha)
{
    struct Case {
        wxColour colour;
        // An opaque colour is written as three decimal numbers. As soon as the alpha is not full,
        // the form changes to hexadecimal with the alpha as the last pair, 64 being 40.
        const char* attribute;
    } cases[] = {{wxColour(200, 100, 50), "colour=\"200 100 50\""},
                 {wxColour(200, 100, 50, 64), "colour=\"#C8643240\""}};
    for (const Case& c : cases) {
        d2aSmrtPtr<Holder> holder = new Holder;
        Holder::PROPID_Tint()->SetValue(holder, c.colour);
        const std::string text = SaveToText(*holder);
        EXPECT_NE(text.find(c.attribute), std::string::npos) << text;
        EXPECT_EQ(Holder::PROPID_Tint()->GetPropertyValue(LoadFromText(text)).GetRGBA(), c.colour.GetRGBA());
    }
}

TEST(NamedProperty, DateTimeNotSetIsSavedAsNowAndKept)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // Puts in a property that exists but whose date is not valid, the case that saving has to
    // fill.
    holder->AddProperty(new d2aDateTimeProperty(Holder::PROPID_When(), wxDateTime()));
    const wxDateTime before = wxDateTime::Now();
    const std::string text = SaveToText(*holder);
    // Saving changes the holder as well: the time put in for the missing date stays in the
    // property.
    const wxDateTime kept = Holder::PROPID_When()->GetPropertyValue(holder);
    ASSERT_TRUE(kept.IsValid());
    // The clock was read before the save, so the time kept may lie at most a second after it.
    EXPECT_LE((kept - before).GetSeconds().ToLong(), 1);
    // File and holder must carry the same moment; two separate readings of the clock could differ.
    EXPECT_NE(text.find("datetime=\"" + DateTimeToText(kept, 'T').ToStdString() + "\""), std::string::npos);

    d2aSmrtPtr<Holder> loaded = LoadFromText(WithProperty(
        "<o classname=\"d2aDateTimeProperty\" name=\"When\" datetime=\"2024-01-31T12:00:00\"/>"));
    EXPECT_EQ(Holder::PROPID_When()->GetPropertyValue(loaded),
              wxDateTime(31, wxDateTime::Jan, 2024, 12, 0, 0));
}

TEST(NamedProperty, ListOfTextsSplitsAtCommas)
{
    // An empty entry between two commas is kept, so "a,,b" has three items, but a comma at the end
    // opens no new one: "a," has only "a". No text gives an empty list.
    struct Case {
        const char* attribute;
        std::vector<std::string> items;
    } cases[] = {{"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"", {}}};
    for (const Case& c : cases) {
        d2aSmrtPtr<Holder> loaded = LoadFromText(
            WithProperty(std::string("<o classname=\"d2aArrayStringProperty\" name=\"Items\" value=\"") +
                         c.attribute + "\"/>"));
        const d2aNamedPropertyPtr found = loaded->FindProperty(Holder::PROPID_Items());
        ASSERT_TRUE(found) << c.attribute;
        const wxArrayString& items = static_cast<d2aArrayStringProperty*>(found.Get())->GetValue();
        // Must stop the test on a mismatch, since the loop below indexes both lists by the size of
        // one.
        ASSERT_EQ(items.size(), c.items.size()) << c.attribute;
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i], c.items[i]);
        loaded->SetCheck(false);
        // Saving joins the items again, so "a," comes back as "a". The lists of two and three
        // items return exactly as they were read.
        EXPECT_NE(SaveToText(*loaded).find(std::string("value=\"") +
                                           (c.items.size() > 1 ? c.attribute
                                            : c.items.empty()  ? ""
                                                               : "a") +
                                           "\""),
                  std::string::npos);
    }
}

TEST(NamedProperty, UnknownNamesWhileLoading)
{
    LogCapture log;
    d2aSmrtPtr<Holder> loaded =
        LoadFromText(WithProperty("<o classname=\"d2aInt16Property\" name=\"Stray16\" value=\"3\"/>"));
    // An unknown name of this 16 bit type is reported and its property dropped, which leaves the
    // list empty.
    EXPECT_TRUE(log.Contains("Property with name: Stray16 has no internal d2aPropertyId, binding this name "
                             "to an internal property"));
    EXPECT_TRUE(loaded->GetPropertyList().empty());

    loaded = LoadFromText(WithProperty("<o classname=\"d2aBoolProperty\" name=\"Stray\" value=\"false\"/>"));
    // An unknown name of bool type is treated otherwise: loading makes an id for it, which can
    // then be found by name.
    const d2aPropertyId* created = loaded->GetPropertyIdByName("Stray");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetFlags(), 0x200u);
    EXPECT_EQ(d2aObject::PROPID_Name()->GetName(), "Name");
    EXPECT_FALSE(loaded->FindProperty(created)->GetBool());
    loaded->SetCheck(false);
    // The value is written again under its unknown name, so loading and saving does not lose it.
    EXPECT_NE(SaveToText(*loaded).find("name=\"Stray\" value=\"false\""), std::string::npos);
}

TEST(NamedProperty, NameMetWithAnotherTypeInALaterFileIsKept)
{
    // The result is dropped on purpose: this load only has to bring up the name with type bool
    // before the next file uses it for an int32.
    LoadFromText(WithProperty("<o classname=\"d2aBoolProperty\" name=\"Shifty\" value=\"true\"/>"));
    d2aSmrtPtr<Holder> later =
        LoadFromText(WithProperty("<o classname=\"d2aInt32Property\" name=\"Shifty\" value=\"42\"/>"));
    // Checked before front() is called, which is undefined on an empty list.
    ASSERT_EQ(later->GetPropertyList().size(), 1u);
    EXPECT_EQ(later->GetPropertyList().front()->GetInt32(), 42);
    later->SetCheck(false);
    EXPECT_NE(SaveToText(*later).find("classname=\"d2aInt32Property\" name=\"Shifty\" value=\"42\""),
              std::string::npos);
}

TEST(NamedProperty, OneNameOfTwoTypesInOneFileKeepsBoth)
{
    // Ids are bound by name and value type alike, also when one file
    // repeats a name; a name without an id is reported each time.
    LogCapture log;
    d2aSmrtPtr<Holder> loaded =
        LoadFromText(WithProperty("<o classname=\"d2aBoolProperty\" name=\"Twice\" value=\"true\"/>"
                                  "<o classname=\"d2aInt16Property\" name=\"Lost16\" value=\"1\"/>"
                                  "<o classname=\"d2aInt32Property\" name=\"Twice\" value=\"7\"/>"
                                  "<o classname=\"d2aInt16Property\" name=\"Lost16\" value=\"2\"/>"));
    // Each of the two Lost16 elements must leave an entry of its own; reporting a name only once
    // would give 1.
    const auto lost = std::count_if(log.Entries().begin(), log.Entries().end(),
                                    [](const auto& e) { return e.text.find("Lost16") != std::string::npos; });
    EXPECT_EQ(lost, 2);
    const d2aNamedPropertyList& list = loaded->GetPropertyList();
    // Of the four elements the two Lost16 ones are dropped. The rest keep the order of the file,
    // bool first and int32 last.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list.front()->GetBool());
    EXPECT_EQ(list.back()->GetInt32(), 7);
    // The same name with two value types needs two ids; with one shared id, a lookup could not
    // tell the values apart.
    EXPECT_NE(list.front()->GetId(), list.back()->GetId());
}

TEST(NamedProperty, NotSavedIdWritesNothing)
{
    d2aSmrtPtr<Holder> holder = new Holder;
    // Saved directly and not through a holder, so nothing but this property could write a value.
    d2aStringProperty secret(Holder::PROPID_Secret(), "x");
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    out.SetStream(&stream);
    out.InitializeSave();
    secret.Save(holder.Get(), out, nullptr);
    // The stream is read after the save is closed. It must be empty even then, so opening and
    // closing a save write nothing by themselves either.
    out.ResetSave();
    EXPECT_EQ(stream.str(), "");
}
