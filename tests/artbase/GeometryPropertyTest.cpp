/*
 * Checks how matrix and point properties become text, are made again from text, and survive a
 * round trip through the XML writer and reader. Placed supplies the two property ids and finds
 * them by name or pointer through its own table. Save and Load pass an object through string
 * streams, and Document wraps hand-written items in the element Load reads. The error list is
 * static, so the test that provokes errors clears it before and after.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>

using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

// An object that keeps a transform and an anchor point in its property list.
class Placed : public d2aObject
{
    wxDECLARE_DYNAMIC_CLASS(Placed);

public:
    static d2aPropertyIdMatrix* PROPID_Transform()
    {
        // Made on the first call and never deleted, so each call gives the same pointer and tests
        // can compare ids by address.
        static d2aPropertyIdMatrix* id = new d2aPropertyIdMatrix("Transform", 0, d2aAffineMatrix());
        return id;
    }
    static d2aPropertyIdPoint2D* PROPID_Anchor()
    {
        static d2aPropertyIdPoint2D* id = new d2aPropertyIdPoint2D("Anchor", 0, wxPoint2DDouble(0, 0));
        return id;
    }
    static d2aPropertyIdTable& Table()
    {
        static d2aPropertyIdTable table;
        // The initialiser of a function static runs once, so the ids are added on the first call
        // only. Because of the &&, Anchor is added only if Transform was.
        static bool filled = table.Add(PROPID_Transform()) && table.Add(PROPID_Anchor());
        (void)filled;
        return table;
    }

    const d2aPropertyId* GetPropertyIdByName(const wxString& name) const override
    {
        // The own table comes first: a name known to both resolves to Placed's id.
        if (const d2aPropertyId* id = Table().Find(name))
            return id;
        return d2aObject::GetPropertyIdByName(name);
    }
    bool HasPropertyId(const d2aPropertyId* id) const override
    {
        return Table().Has(id) || d2aObject::HasPropertyId(id);
    }

protected:
    // Gives a bare Placed and ignores both arguments; no state is copied here.
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return new Placed; }
};

wxIMPLEMENT_DYNAMIC_CLASS(Placed, d2aObject);

std::string Save(d2aObject& object)
{
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    // ASSERT_ macros need a function returning void, so a failed save is recorded and the text
    // written so far is still returned.
    EXPECT_TRUE(out.Save(stream, &object));
    return stream.str();
}

d2aSmrtPtr<Placed> Load(const std::string& text)
{
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<Placed> placed = new Placed;
    EXPECT_TRUE(in.Load(stream, placed.Get()));
    return placed;
}

std::string Document(const std::string& properties)
{
    return "<o classname=\"Placed\">\n<properties>\n" + properties + "</properties>\n</o>\n";
}

} // namespace

TEST(GeometryProperty, TextForms)
{
    d2aAffineMatrix m(5, 6, 2, 2);
    d2aMatrixProperty matrix(Placed::PROPID_Transform(), m);
    // The text puts the offset last: scale 2, 2 fills the first four numbers and 5, 6 follow.
    EXPECT_EQ(matrix.StringValueRepresentation(), "matrix( 2 0 0 2 5 6 )");
    EXPECT_EQ(matrix.StringRepresentation(), "Transform = matrix( 2 0 0 2 5 6 )");
    EXPECT_TRUE(d2aMatrixProperty().GetValue().IsIdentityFlagged());

    d2aPoint2DProperty point(Placed::PROPID_Anchor(), {1.5, 2}, 3, true);
    // The third number is the index; the after-inversion flag follows the bracket without a space.
    EXPECT_EQ(point.StringValueRepresentation(), "point2d( 1.5, 2, 3 )true");
    EXPECT_EQ(point.StringRepresentation(), "Anchor = point2d( 1.5, 2, 3 )true");
    EXPECT_EQ(d2aPoint2DProperty().StringValueRepresentation(), "point2d( 0, 0, 0 )false");
}

TEST(GeometryProperty, CreateFromStringCloneAndAssign)
{
    EXPECT_EQ(d2aMatrixProperty::CreatePropertyFromString(Placed::PROPID_Transform(), ""), nullptr);
    EXPECT_EQ(d2aMatrixProperty::CreatePropertyFromString(Placed::PROPID_Transform(), "spin(3)"), nullptr);
    d2aSmrtPtr<d2aMatrixProperty> made =
        d2aMatrixProperty::CreatePropertyFromString(Placed::PROPID_Transform(), "translate(3,4)");
    ASSERT_TRUE(made);
    // Column 2 holds the offset, x in row 0 and y in row 1, so translate(3,4) gives 4 here.
    EXPECT_EQ(made->GetValue().GetValue(2, 1), 4);

    d2aSmrtPtr<d2aNamedProperty> copy = made->Clone(0);
    EXPECT_EQ(copy->GetId(), Placed::PROPID_Transform());
    EXPECT_EQ(copy->StringValueRepresentation(), "matrix( 1 0 0 1 3 4 )");

    d2aPoint2DProperty point(Placed::PROPID_Anchor(), {1, 2}, 7, true);
    d2aSmrtPtr<d2aNamedProperty> pointCopy = point.Clone(0);
    EXPECT_EQ(pointCopy->StringValueRepresentation(), "point2d( 1, 2, 7 )true");

    d2aPoint2DProperty target;
    target.Assign(point);
    EXPECT_EQ(target.GetIndex(), 7);
    EXPECT_TRUE(target.GetAfterInversion());

    ExpectAsserts expect;
    // A matrix property is the wrong class for a point: the cast asserts and the target keeps its
    // value 1, 2. The reverse assignment below adds the second assert.
    target.Assign(*made);
    EXPECT_TRUE(expect.Saw("wxStaticCast() used incorrectly"));
    EXPECT_EQ(target.GetValue(), wxPoint2DDouble(1, 2));
    made->Assign(point);
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(GeometryProperty, SavedAndLoadedAsAttributes)
{
    d2aSmrtPtr<Placed> placed = new Placed;
    d2aAffineMatrix m;
    m.Rotate(90, 0, 0);
    // An offset as small as 1e-9 is lost if the text is cut to a few decimals, which the exact
    // comparison after loading would show.
    m.Translate(0.1, 1e-9);
    Placed::PROPID_Transform()->SetValue(placed, m);
    placed->AddProperty(new d2aPoint2DProperty(Placed::PROPID_Anchor(), {-1.25, 3}, 2, true));
    const std::string text = Save(*placed);
    EXPECT_NE(text.find("<o classname=\"d2aMatrixProperty\" name=\"Transform\" transform=\"matrix( "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<o classname=\"d2aPoint2DProperty\" name=\"Anchor\" "
                        "point2d=\"point2d( -1.25, 3, 2 )true\""),
              std::string::npos)
        << text;

    d2aSmrtPtr<Placed> loaded = Load(text);
    EXPECT_TRUE(Placed::PROPID_Transform()->GetPropertyValue(loaded) == m) << "numbers read back exactly";
    auto* anchor = dynamic_cast<d2aPoint2DProperty*>(loaded->FindLocalProperty(Placed::PROPID_Anchor(), 0));
    // Stops the test here on a missing or differently typed property, before the pointer is used.
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->GetValue(), wxPoint2DDouble(-1.25, 3));
    EXPECT_EQ(anchor->GetIndex(), 2);
    EXPECT_TRUE(anchor->GetAfterInversion());
}

TEST(GeometryProperty, BadValuesAreReportedWithTheirLine)
{
    TheGeneralGlobal->ClearErrors();
    LogCapture log;
    d2aSmrtPtr<Placed> loaded = Load(Document(
        "<o classname=\"d2aMatrixProperty\" name=\"Transform\" transform=\"translate(2) bogus(1)\"/>\n"
        "<o classname=\"d2aPoint2DProperty\" name=\"Anchor\" point2d=\"point2d( x, 1, 0 )false\"/>\n"));
    EXPECT_TRUE(log.Contains("CVG : invalid transform translate(2) bogus(1) at line 3"))
        << log.Entries().size();
    EXPECT_TRUE(log.Contains("CVG : invalid point2d point2d( x, 1, 0 )false at line 4"));
    // What read before the broken item stays; loading went on.
    EXPECT_EQ(Placed::PROPID_Transform()->GetPropertyValue(loaded).GetValue(2, 0), 2);
    // Calling back() on an empty list is undefined, so this has to end the test rather than just
    // record a failure.
    ASSERT_FALSE(d2aGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().back(), d2aError_XMLparse);

    log.Clear();
    // An empty attribute loads silently as identity, whereas CreatePropertyFromString gives null
    // for an empty string.
    d2aSmrtPtr<Placed> empty =
        Load(Document("<o classname=\"d2aMatrixProperty\" name=\"Transform\" transform=\"\"/>\n"));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(Placed::PROPID_Transform()->GetPropertyValue(empty).IsIdentityFlagged());
    TheGeneralGlobal->ClearErrors();
}
