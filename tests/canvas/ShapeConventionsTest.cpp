/*
 * Puts a small shape, Plate, through what a canvas shape has to provide: property ids of its own,
 * XML attributes, cloning, and an outline that can be drawn as a band. Its ids are static, shared
 * by its objects and registered once during static initialisation, before a test runs. The tests
 * then look ids up, save and load, and render on a recording part. The last test leaves Plate
 * aside and drags the handles of the library's own shapes within a moved parent.
 */
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectMM.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

using canvastest::LoadText;
using canvastest::SaveText;

namespace
{

// A shape of the conventions: a width bound to a member, an optional
// corner length and a mandatory height in the file, its outline as a path.
class Plate : public d2aCanvasObject
{
    // The wxWidgets run-time class information lets an object be created from its class name; it
    // needs the default constructor below.
    wxDECLARE_DYNAMIC_CLASS(Plate);
    D2A_DECLARE_SHAPE_PROPERTY_IDS()

public:
    Plate() = default;
    // DoClone() comes through here, so a new member has to be added to this list, or clones
    // silently get its default.
    Plate(const Plate& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aCanvasObject(other, options, refs), m_width(other.m_width), m_height(other.m_height),
          m_corner(other.m_corner), m_contour(other.m_contour)
    {
    }

    static bool RegisterIds();
    static d2aPropertyIdDouble* PropIdWidth;
    static d2aPropertyIdDouble* PropIdLayer;

    void SetContourWidth(double width) override { m_contour = width; }
    double GetContourWidth() const override { return m_contour; }
    d2aBoundingBox DoGetUnTransformedBbox(int) const override
    {
        // The plain box runs from (0, 0) to (m_width, m_height). The contour margin is added
        // afterwards, since a band reaches beyond the outline.
        d2aBoundingBox box(0, 0, m_width, m_height);
        d2aShape::AddContourMargin(box, m_contour);
        return box;
    }
    // A contour of 0 draws the filled rectangle itself. Any other value, negative ones included,
    // leaves the drawing to the outline paths.
    void DoRender(d2aIterC& ic, int clipparent) override
    {
        if (m_contour != 0)
            d2aShape::RenderVpaths(*this, ic, clipparent);
        else
            ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, m_width, m_height, 0);
    }
    // The outline is two lines and stays open: with the default sizes (0, 0) to (10, 0) to (10,
    // 5). The path carries the contour width, and the list is made anew on each call and left to
    // the caller.
    d2aCanvasObjectList* GetAsCanvasVpaths(bool) const override
    {
        auto* segments = new d2aVpath();
        segments->MoveTo(0, 0);
        segments->LineTo(m_width, 0);
        segments->LineTo(m_width, m_height);
        auto* path = new d2aVectorPath(segments);
        path->SetContourWidth(m_contour);
        auto* list = new d2aCanvasObjectList();
        list->push_back(path);
        return list;
    }

    double m_width = 10;
    double m_height = 5;
    double m_corner = 0;
    double m_contour = 0;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Plate(*this, options, refs);
    }
    // Saving runs in several parts. The base gets every part, while the attributes may be written
    // in the attribute part alone. The names must match those in DoLoad().
    void DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                d2aObjectList* towrite) override
    {
        d2aCanvasObject::DoSave(parent, out, part, towrite);
        if (part != d2aXmlSer_attrib)
            return;
        d2aShape::WriteLength(out, "height", m_height);
        // Left out of the file while the corner is 0, whereas the height is written even at its
        // default of 5.
        d2aShape::WriteOptionalLength(out, "corner", m_corner);
    }
    void DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override
    {
        d2aCanvasObject::DoLoad(parent, in, part);
        if (part != d2aXmlSer_attrib)
            return;
        // A missing height makes the whole load fail with a log message; a missing corner does
        // not.
        m_height = d2aShape::RequireLength(in, "height");
        m_corner = d2aShape::ReadLength(in, "corner");
    }
};

wxIMPLEMENT_DYNAMIC_CLASS(Plate, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(Plate, d2aCanvasObject)

d2aPropertyIdDouble* Plate::PropIdWidth = nullptr;
// A name the canvas object has already: the shape's own comes first.
d2aPropertyIdDouble* Plate::PropIdLayer = nullptr;

// Width is bound to the member, so setting the property writes m_width directly. Layer has no
// member behind it, just the default 0.0. The result is there so that a constant can be
// initialised with the call.
bool Plate::RegisterIds()
{
    PropIdWidth = new d2aPropertyIdDouble("Width", 0, &Plate::m_width);
    AddPropertyId(PropIdWidth);
    PropIdLayer = new d2aPropertyIdDouble("Layer", 0, 0.0);
    AddPropertyId(PropIdLayer);
    return true;
}

// Runs the registration at start-up. The null pointers above are constant-initialised, which
// happens earlier, so they cannot overwrite the ids set here.
const bool plateIdsRegistered = Plate::RegisterIds();

} // namespace

TEST(ShapeConventions, OwnPropertyIdsComeBeforeTheBases)
{
    ASSERT_TRUE(plateIdsRegistered);
    d2aSmrtPtr<Plate> plate = new Plate();
    EXPECT_EQ(plate->GetPropertyIdByName("Width"), Plate::PropIdWidth);
    EXPECT_EQ(plate->GetPropertyIdByName("Layer"), Plate::PropIdLayer);
    // A name Plate does not define is still found in the base class.
    EXPECT_EQ(plate->GetPropertyIdByName("Visible"), d2aCanvasObject::PropIdVisible);
    EXPECT_TRUE(plate->HasPropertyId(Plate::PropIdWidth));
    EXPECT_TRUE(plate->HasPropertyId(d2aCanvasObject::PropIdSelected));
    d2aSmrtPtr<d2aCanvasObject> plain = new d2aCanvasObject();
    // The lookup goes from the shape to its base and not the other way: a plain canvas object does
    // not get Plate's id.
    EXPECT_NE(plain->GetPropertyIdByName("Width"), Plate::PropIdWidth);

    // Bound to the member.
    Plate::PropIdWidth->SetValue(plate.Get(), 42.0);
    EXPECT_EQ(plate->m_width, 42);
    d2aNamedPropertyList list;
    plate->CollectProperties(list, Plate::PropIdWidth);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->GetDouble(), 42);
}

TEST(ShapeConventions, ADuplicateNameKeepsTheFirstId)
{
    pelkotest::ExpectAsserts asserts;
    d2aPropertyIdPtr second = new d2aPropertyIdDouble("Width", 0, 1.0);
    // The call returns true for the duplicate as well; that it was turned down shows in the assert
    // and in the lookup, which still gives the first id.
    EXPECT_TRUE(Plate::AddPropertyId(second.Get()));
    EXPECT_EQ(asserts.Count(), 1u);
    EXPECT_TRUE(asserts.Saw("The property id name 'Width' already exists in #classname"));
    d2aSmrtPtr<Plate> plate = new Plate();
    EXPECT_EQ(plate->GetPropertyIdByName("Width"), Plate::PropIdWidth);
}

TEST(ShapeConventions, OptionalAndMandatoryAttributes)
{
    d2aSmrtPtr<Plate> plate = new Plate();
    std::string text = SaveText(*plate);
    EXPECT_NE(text.find("height=\"5\""), std::string::npos) << text;
    EXPECT_EQ(text.find("corner="), std::string::npos) << text;
    d2aSmrtPtr<Plate> cornered = new Plate();
    cornered->m_corner = 1.5;
    text = SaveText(*cornered);
    EXPECT_NE(text.find("corner=\"1.5\""), std::string::npos) << text;
    EXPECT_EQ(LoadText<Plate>(text)->m_corner, 1.5);

    // Without the mandatory height the load fails and says why.
    pelkotest::LogCapture log;
    // An element with a class name and no attributes of the shape, so the height is what the load
    // misses.
    std::istringstream stream("<o classname=\"Plate\"/>");
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<Plate> read = new Plate();
    EXPECT_FALSE(in.Load(stream, read.Get()));
    EXPECT_TRUE(log.Contains("No such attribute: height"));
}

TEST(ShapeConventions, ABandIsDrawnThroughTheVectorPaths)
{
    // The sign of the contour must not matter for the way it is drawn: 2 and -2 both have to give
    // a band.
    for (double contour : {0.0, 2.0, -2.0}) {
        d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
        d2aSmrtPtr<Plate> plate = new Plate();
        plate->m_contour = contour;
        plate->SetPosXY(20, 20);
        plate->Update(d2aCanvasObject::UpdateAll);
        d2aIterC ic(part);
        passtest::RenderTop(ic, plate);
        // The plain rectangle reaches the recorder as a polygon too, so the corner count is what
        // tells the two ways of drawing apart.
        const auto polygons = passtest::Recorder(part).Of("polygon");
        ASSERT_EQ(polygons.size(), 1u) << contour;
        // The rectangle has four corners; a band around two lines has more.
        EXPECT_EQ(polygons[0].points.size() == 4, contour == 0) << contour;
    }
}

TEST(ShapeConventions, HandleDragsFollowThePointerInsideAMovedParent)
{
    // Each copy stands in a parent moved by (100, 0); the pointer's world
    // position is taken through both matrices into the copy's coordinates.
    d2aAffineMatrix parent;
    parent.Translate(100, 0);
    {
        canvastest::EditCopy<d2aCircle> edit(new d2aCircle(10, 0, 2), 1);
        // World (113, 4) is (13, 4) in the parent and (3, 4) from the centre at (10, 0), a
        // distance of 5.
        edit.DragWithin(parent, "__radius__", 113, 4);
        EXPECT_DOUBLE_EQ(edit.copy->GetRadius(), 5) << "circle";
    }
    {
        canvastest::EditCopy<d2aArc> edit(new d2aArc(10, 0, 5, 0, 45), 1);
        // The pointer is at (0, 7) from the centre, straight along y, so the angle is a quarter
        // turn. Its distance of 7 is ignored: this handle changes the angle and keeps the radius.
        edit.DragWithin(parent, "startangle", 110, 7);
        EXPECT_NEAR(edit.copy->GetStartAngle(), M_PI / 2, 1e-12) << "arc";
        EXPECT_NEAR(edit.copy->GetRadius(), 5, 1e-12) << "arc";
    }
    {
        canvastest::EditCopy<d2aEllipticArc> edit(new d2aEllipticArc(0, 0, 20, 10, 0, 45), 1);
        edit.DragWithin(parent, "startangle", 100, 5);
        // This getter gives degrees, where the arc's start angle above is in radians.
        EXPECT_DOUBLE_EQ(edit.copy->GetStart(), 90) << "elliptic arc";
    }
    {
        canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 50, 20, 20), 1);
        // (140, 95) is (40, 95) in the parent; less the corner at (0, 50) that leaves 40 by 45.
        edit.DragWithin(parent, "handle3", 140, 95);
        EXPECT_DOUBLE_EQ(edit.copy->GetWidth(), 40) << "rectangle";
        EXPECT_DOUBLE_EQ(edit.copy->GetHeight(), 45) << "rectangle";
    }
    {
        // The ellipse's box (-50, -25)-(50, 25) grows by half the way to x 70.
        canvastest::EditCopy<d2aEllipse> edit(new d2aEllipse(0, 0, 100, 50), 1);
        // x 70 is 20 past the edge at 50, and half of that is 10: 100 wide becomes 110, a factor
        // of 1.1. It ends up in the matrix. y stays on the edge at 25.
        edit.DragWithin(parent, "handle3", 170, 25);
        EXPECT_NEAR(edit.copy->GetTransformMatrix().GetValue(0, 0), 1.1, 1e-12) << "ellipse";
    }
    {
        canvastest::EditCopy<d2aSLine> edit(new d2aSLine(0, 0, 10, 0), 1);
        edit.DragWithin(parent, "__endpoint__", 104, 4);
        EXPECT_EQ(edit.copy->GetPosX2(false), 4) << "line";
        EXPECT_EQ(edit.copy->GetPosY2(false), 4) << "line";
    }
    {
        canvastest::EditCopy<d2aRectMM> edit(new d2aRectMM(0, 0, 10, 10), 1);
        // The rectangle holds its corners rather than a size, so the upper corner becomes the
        // pointer's (20, 30).
        edit.DragWithin(parent, "handle3", 120, 30);
        EXPECT_EQ(edit.copy->GetMaxX(), 20) << "rectangle by corners";
        EXPECT_EQ(edit.copy->GetMaxY(), 30) << "rectangle by corners";
    }
}
