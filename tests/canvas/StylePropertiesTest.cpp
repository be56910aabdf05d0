/*
 * Checks the style and value properties of canvas objects: what they write to a file, what comes
 * back, and how they share or replace their values. The file tests set properties on an object,
 * turn it into text with Save and search that text for fragments. Where the way back matters, Load
 * builds a second object from text, saved or written by hand, and its values are compared. The
 * remaining tests work on properties and setters in memory, where a null fill or stroke means that
 * the object keeps no property.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>

using C = d2aCanvasObject;
using canvastest::Box;

namespace
{

std::string Save(d2aObject& object)
{
    return canvastest::SaveText(object);
}

d2aSmrtPtr<C> Load(const std::string& text)
{
    return canvastest::LoadText<C>(text);
}

} // namespace

TEST(StyleProperties, FillIsWrittenOnlyWithStyleDataAndReadBack)
{
    d2aSmrtPtr<C> object = new C;
    C::PropIdFill->SetValue(object, d2aFill()); // the null fill stays out of the file
    // A property with a null fill is also added by hand, so the check covers the writing itself
    // and not only what SetValue does with a null fill.
    object->AddProperty(new d2aFillProperty(C::PropIdFill, d2aFill()));
    EXPECT_EQ(Save(*object).find("d2aFillProperty"), std::string::npos);

    // The null property has to go first, so that the fill set next is the one found in the second
    // text.
    object->RemoveProperty(C::PropIdFill, true);
    object->SetFill(wxColour(0, 128, 255), d2aFILL_SOLID);
    object->SetCheck(false); // written marks of the first save
    const std::string text = Save(*object);
    // The colour is written as hex pairs with alpha last: 0, 128, 255 becomes 00, 80, FF, and the
    // opaque default alpha adds the final FF. The fragment includes indentation and line ends, so
    // a change of layout fails here too.
    EXPECT_NE(
        text.find("        <o classname=\"d2aFillProperty\" name=\"Fill\">\n"
                  "            <o classname=\"d2aFill\" type=\"d2aFILL_ONE_COLOUR\" colour=\"#0080FFFF\">\n"
                  "            </o>\n"
                  "        </o>\n"),
        std::string::npos)
        << text;

    const d2aSmrtPtr<C> read = Load(text);
    EXPECT_EQ(read->GetFill().GetColour(), wxColour(0, 128, 255));
    EXPECT_EQ(read->GetFill().GetStyle(), d2aFILL_SOLID);
}

TEST(StyleProperties, FontPropertyCarriesOnlyClassAndName)
{
    // Declared before the object, so it is destroyed after it; the property added below is built
    // with the address of this local id.
    d2aPropertyIdFont font("Font", 0);
    font.SmrtPtrOwn();
    d2aSmrtPtr<C> object = new C;
    object->AddProperty(new d2aFontProperty(&font, d2aFont()));
    const std::string text = Save(*object);
    // The bracket right after the name shows that no further attribute follows.
    EXPECT_NE(text.find("<o classname=\"d2aFontProperty\" name=\"Font\">\n"), std::string::npos) << text;
    object->RemoveProperty(&font, true);
    EXPECT_EQ(d2aFontProperty().GetValue().GetData(), nullptr);
}

TEST(StyleProperties, CopiesShareUntilOneChanges)
{
    d2aFillProperty first(C::PropIdFill, d2aFill(*wxRED, d2aFILL_SOLID));
    std::unique_ptr<d2aNamedProperty> clone(first.Clone(0));
    auto& second = static_cast<d2aFillProperty&>(*clone);
    // Equal data pointers show that Clone shares the value instead of copying it.
    EXPECT_EQ(second.GetValue().GetData(), first.GetValue().GetData());
    // Writing through GetValueRef must separate the two values first; without that the red of the
    // first property would turn blue as well.
    second.GetValueRef().SetColour(*wxBLUE);
    EXPECT_EQ(first.GetValue().GetColour(), *wxRED);
    EXPECT_EQ(second.GetValue().GetColour(), *wxBLUE);
    EXPECT_EQ(second.GetId(), C::PropIdFill);

    d2aStrokeProperty stroke(C::PropIdStroke, d2aStroke(*wxRED, 2, d2aSTROKE_SOLID));
    std::unique_ptr<d2aStrokeProperty> styleCopy(stroke.CloneStyle(0x47));
    EXPECT_EQ(styleCopy->GetValue().GetData(), stroke.GetValue().GetData());

    // The casts give both addresses one type, which the braced list needs before the loop can
    // deduce its element.
    for (const d2aNamedProperty* property :
         {static_cast<d2aNamedProperty*>(&first), static_cast<d2aNamedProperty*>(&stroke)}) {
        EXPECT_EQ(property->StringRepresentation(), "VOID");
        EXPECT_EQ(property->StringValueRepresentation(), "VOID");
    }
    d2aFontProperty font;
    EXPECT_EQ(font.StringValueRepresentation(), "VOID");
    // A font property may be saved even without font data, while a stroke property without data
    // may not.
    EXPECT_TRUE(font.CanSave());
    EXPECT_FALSE(d2aStrokeProperty().CanSave());
}

TEST(StyleProperties, ObjectStyleSettersKeepOneProperty)
{
    d2aSmrtPtr<Box> object = new Box("o", 0, 0, 40, 10);
    object->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    object->SetFillColour(*wxGREEN);
    // Each comparison adds 0 or 1, so the sum is the number of fill properties. A colour setter
    // that added its own property instead of changing the existing fill would make it 2.
    int fills = 0;
    for (const d2aNamedPropertyPtr& property : object->GetPropertyList())
        fills += property->GetId() == C::PropIdFill;
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(C::PropIdFillColour->GetPropertyValue(object), *wxGREEN);
    // Setting a null fill takes the local property away rather than storing an empty one.
    object->SetFill(d2aFill());
    EXPECT_EQ(object->FindLocalProperty(C::PropIdFill), nullptr);

    // A linear gradient without extent runs down the box at its width.
    object->SetFill(d2aFill(*wxRED, *wxBLUE, wxPoint2DDouble(0, 0), wxPoint2DDouble(0, 0)));
    // Both points were equal, so they are replaced: x is the width 40 for both, and y runs from
    // the height 10 to 0. Points that differ, as in the next fill, are kept.
    EXPECT_EQ(object->GetFill().GetStart(), wxPoint2DDouble(40, 10));
    EXPECT_EQ(object->GetFill().GetStop(), wxPoint2DDouble(40, 0));
    object->SetFill(d2aFill(*wxRED, *wxBLUE, wxPoint2DDouble(1, 2), wxPoint2DDouble(3, 4)));
    EXPECT_EQ(object->GetFill().GetStart(), wxPoint2DDouble(1, 2));

    object->SetStroke(*wxRED, 3, d2aSTROKE_SOLID);
    object->SetStrokeColour(*wxBLUE);
    EXPECT_EQ(object->GetStrokeColour(), *wxBLUE);
    EXPECT_TRUE(object->GetStroke().GetPixelStroke());

    d2aCanvasObjectList list;
    list.push_back(object);
    // A null stroke given through the list removes the property of its member, just as a null fill
    // does on a single object.
    list.SetFillStroke(d2aFill(), d2aStroke(), d2aCanvasOFlags::NoFlags);
    EXPECT_EQ(object->FindLocalProperty(C::PropIdStroke), nullptr);
}

TEST(CanvasValueProperties, ReferencesTagsAndBoxesInFiles)
{
    d2aSmrtPtr<C> object = new C;
    d2aSmrtPtr<C> begin = new C(4, 5);
    begin->SetName("start");
    C::PropIdBegin->SetValue(object, begin.Get());
    C::PropIdTags->SetValue(object, d2aTagVec{1, 200});
    // Set only so that its absence from the text below means something.
    C::PropIdBoundingBox->SetValue(object, d2aBoundingBox(0, 1, 2, 3));
    const std::string text = Save(*object);
    EXPECT_NE(text.find("<o classname=\"d2aTagVecProperty\" name=\"Tags\">\n"
                        "            <tag v=\"1\"/>\n"
                        "            <tag v=\"200\"/>\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("BoundingBox"), std::string::npos) << "never saved";

    const d2aSmrtPtr<C> read = Load(text);
    EXPECT_EQ(C::PropIdTags->GetPropertyValue(read), (d2aTagVec{1, 200}));
    const d2aSmrtPtr<C> readBegin = C::PropIdBegin->GetPropertyValue(read);
    ASSERT_TRUE(readBegin);
    EXPECT_EQ(readBegin->GetName(), "start");
    // A different address with the same name shows that the referenced object was written into the
    // text and built anew, not looked up in memory.
    EXPECT_NE(readBegin.Get(), begin.Get());

    d2aBoudingBoxProperty box(C::PropIdBoundingBox, d2aBoundingBox(0, 1, 2.5, 3));
    EXPECT_EQ(box.StringValueRepresentation(), "0 1 2.5 3");
    // Tags have no text form: both texts are empty, without an assertion.
    const d2aTagVecProperty tags(C::PropIdTags, d2aTagVec{3, 250});
    EXPECT_EQ(tags.StringValueRepresentation(), "");
    EXPECT_EQ(tags.StringRepresentation(), "");
}

TEST(StyleProperties, ShadowStyleKeepsDepthAngleAndStylesInTheFile)
{
    d2aSmrtPtr<C> object = new C;
    d2aShadowStyleProperty shadowStyle(C::PropIdShadowstyle, d2aStroke(wxColour(1, 2, 3), 2, d2aSTROKE_SOLID),
                                       d2aFill(wxColour(4, 5, 6), d2aFILL_SOLID), 3, 45);
    object->SetProperty(shadowStyle);
    const std::string text = Save(*object);
    EXPECT_NE(text.find("depth=\"3\""), std::string::npos) << text;
    const d2aSmrtPtr<C> read = Load(text);
    // The cast gives null when the property is missing or of another class, so the assertion below
    // has to come before any access.
    const auto* shadow =
        dynamic_cast<const d2aShadowStyleProperty*>(read->FindLocalProperty(C::PropIdShadowstyle));
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->GetDepth(), 3);
    EXPECT_EQ(shadow->GetAngle(), 45);
    EXPECT_EQ(shadow->GetFill().GetColour(), wxColour(4, 5, 6));
    EXPECT_EQ(shadow->GetStroke().GetColour(), wxColour(1, 2, 3));
    // Each style name is followed by a space, including the last, and fill comes before stroke
    // although the constructor takes the stroke first.
    EXPECT_EQ(shadow->StringValueRepresentation(), "fill stroke ");
    // The default angle of 30 belongs to a property made in code; one read without the attribute
    // gets 0, as the next test shows.
    EXPECT_EQ(d2aShadowStyleProperty().GetAngle(), 30);
}

TEST(StyleProperties, ShadowWithoutAttributesAndUnknownStyleReadsEmpty)
{
    // The capture has to exist before Load runs, because the message is logged during reading.
    pelkotest::LogCapture log;
    const d2aSmrtPtr<C> read =
        Load("<o classname=\"d2aCanvasObject\"><properties><o classname=\"d2aShadowStyleProperty\" "
             "name=\"Shadowstyle\"><o classname=\"NoStyle\"/></o></properties></o>");
    const auto* shadow =
        dynamic_cast<const d2aShadowStyleProperty*>(read->FindLocalProperty(C::PropIdShadowstyle));
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->GetAngle(), 0);
    EXPECT_FALSE(shadow->GetFill().GetData());
    EXPECT_TRUE(log.Contains("could not create style NoStyle"));
}

TEST(CanvasValueProperties, ReferenceToAnObjectThatIsNoCanvasObjectIsSkipped)
{
    pelkotest::LogCapture log;
    const d2aSmrtPtr<C> read =
        Load("<o classname=\"d2aCanvasObject\"><properties>"
             "<o classname=\"d2aCanvasObjectPtrProperty\" name=\"Begin\"><o classname=\"d2aHabitat\"/></o>"
             "<o classname=\"d2aTagVecProperty\" name=\"Tags\"><tag v=\"7\"/></o>"
             "</properties></o>");
    EXPECT_TRUE(log.Contains("could not create d2aCanvasObject d2aHabitat, will be skipped line"));
    EXPECT_FALSE(C::PropIdBegin->GetPropertyValue(read));
    // The tags come after the skipped reference, so reading them shows that one bad element does
    // not end the loading of the others.
    EXPECT_EQ(C::PropIdTags->GetPropertyValue(read), d2aTagVec{7});
}
