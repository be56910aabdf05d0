// What every shape class of the canvas shares: its own table of property
// ids searched before its base's, the rules for its attributes in the canvas
// XML, the margin and drawing of a contour band, and the curve tolerances of
// its drawing.
#pragma once

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aPropertyId.h>
#include <derav2a/xmlparse/d2aXMLTag.h>

#include <functional>
#include <utility>
#include <vector>

class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;
class d2aHandle;
class d2aHandleMouseEvent;
class d2aHitEvent;
class d2aIterC;
class d2aPinClass;
class d2aVpath;
class wxKeyEvent;

// In the class body of a shape with property ids of its own: the lookups
// that consult the class's table first and then the base's.
#define D2A_DECLARE_SHAPE_PROPERTY_IDS()                                                                     \
public:                                                                                                      \
    /* A name taken already keeps its first id (reported); always true. */                                   \
    D2A_DECLARE_PROPERTY_ID_LOOKUPS()                                                                        \
                                                                                                             \
private:                                                                                                     \
    static d2aPropertyIdTable& PropertyIdTable();

// In the source of that shape; the table is made on first use, so the ids
// may be registered from any static initialiser.
#define D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(Class, Base)                                                        \
    d2aPropertyIdTable& Class::PropertyIdTable()                                                             \
    {                                                                                                        \
        static d2aPropertyIdTable table;                                                                     \
        return table;                                                                                        \
    }                                                                                                        \
    bool Class::AddPropertyId(d2aPropertyId* id)                                                             \
    {                                                                                                        \
        return PropertyIdTable().Add(id);                                                                    \
    }                                                                                                        \
    const d2aPropertyId* Class::GetPropertyIdByName(const wxString& name) const                              \
    {                                                                                                        \
        if (const d2aPropertyId* id = PropertyIdTable().Find(name))                                          \
            return id;                                                                                       \
        return Base::GetPropertyIdByName(name);                                                              \
    }                                                                                                        \
    bool Class::HasPropertyId(const d2aPropertyId* id) const                                                 \
    {                                                                                                        \
        return PropertyIdTable().Has(id) || Base::HasPropertyId(id);                                         \
    }                                                                                                        \
    void Class::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id, std::uint32_t mask)   \
    {                                                                                                        \
        PropertyIdTable().Collect(this, list, id, mask);                                                     \
        Base::CollectProperties(list, id, mask);                                                             \
    }                                                                                                        \
    d2aNamedProperty* Class::FindPropertyByName(const wxString& name)                                        \
    {                                                                                                        \
        if (const d2aPropertyId* id = PropertyIdTable().Find(name))                                          \
            return FindProperty(id, 0).Get();                                                                \
        return Base::FindPropertyByName(name);                                                               \
    }

// In the class body of a shape that draws itself: its box before its own
// matrix, its hit test, its drawing and its outline as vector paths; its copy
// and its canvas XML (protected). What follows is public.
#define D2A_DECLARE_SHAPE_OVERRIDES()                                                                        \
public:                                                                                                      \
    d2aBoundingBox DoGetUnTransformedBbox(int flags) const override;                                         \
    bool DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent) override;                                         \
    void DoRender(d2aIterC& ic, int clipparent) override;                                                    \
    d2aCanvasObjectList* GetAsCanvasVpaths(bool transform = true) const override;                            \
                                                                                                             \
protected:                                                                                                   \
    D2A_DECLARE_COPY_AND_XML()                                                                               \
                                                                                                             \
public:

// The same with the outline's vertices of the shape's own.
#define D2A_DECLARE_OUTLINE_SHAPE_OVERRIDES()                                                                \
    D2A_DECLARE_SHAPE_OVERRIDES()                                                                            \
    d2aVertexList* GetAsVertexList(bool& isPolygon) const override;

// A shape of a contour band (its width in m_contourwidth) that starts its own
// edit and keeps the exact box of its mapped outline on update. What follows
// is public.
#define D2A_DECLARE_CONTOURED_SHAPE_OVERRIDES()                                                              \
    D2A_DECLARE_OUTLINE_SHAPE_OVERRIDES()                                                                    \
    void SetContourWidth(double width) override;                                                             \
    double GetContourWidth() const override                                                                  \
    {                                                                                                        \
        return m_contourwidth;                                                                               \
    }                                                                                                        \
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;                              \
                                                                                                             \
protected:                                                                                                   \
    bool DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,                   \
                  const d2aBoundingBox& propbox) override;                                                   \
                                                                                                             \
public:

namespace d2aShape
{

// The shape classes that files create by name. The canvas module asks for
// them at start-up, which keeps each in every program that links the canvas.
const std::vector<const wxClassInfo*>& ClassInfos();

// Lengths in the canvas XML are scaled by the handler's length scale. An
// optional one is written only when it is not 0 and reads as 0 when absent;
// a mandatory one fails the load with "No such attribute: " and its name.
void WriteOptionalLength(d2aIOHandlerXmlSerOut& out, d2aXMLName name, double value);
void WriteLength(d2aIOHandlerXmlSerOut& out, d2aXMLName name, double value);
double ReadLength(const d2aIOHandlerXmlSerIn& in, d2aXMLName name);
double RequireLength(const d2aIOHandlerXmlSerIn& in, d2aXMLName name);

// A band of a positive contour width reaches half its width beyond the
// outline on every side.
void AddContourMargin(d2aBoundingBox& box, double contourWidth);

// Draws a shape that shows a contour band through its outline as vector
// paths, each drawing its own band.
void RenderVpaths(const d2aCanvasObject& shape, d2aIterC& ic, int clipparent);

// The tolerances of curve conversions: the habitat's aberrations divided by
// the units scale of the shape's drawing (1 outside a drawing).
double ArcAberration(const d2aCanvasObject& shape);
double SplineAberration(const d2aCanvasObject& shape);

// The inverse of the shape's local matrix applied to (x, y): a point in the
// parent's coordinates becomes one in the shape's.
void ToLocal(const d2aCanvasObject& shape, double& x, double& y);
wxPoint2DDouble ToLocal(const d2aCanvasObject& shape, const wxPoint2DDouble& point);

// A handle event's world position in the coordinates of the edit copy, and
// back. The event's context stands at the copy while the walk that found
// the handle runs: its transform holds the matrices of every object the
// copy stands in, so a copy inside a moved group follows the pointer too.
// A context that stands elsewhere (or none) leaves the copy's own matrix.
wxPoint2DDouble EventToLocal(const d2aCanvasObject& copy, const d2aIterC* ic, double x, double y);
wxPoint2DDouble LocalToEvent(const d2aCanvasObject& copy, const d2aIterC* ic, double x, double y);

// The list of one vector path made of segments (taken over) with the
// shape's stroke, fill and layer; with transform the segments are mapped
// through the shape's local matrix (arcs flattened where it bends circles).
d2aCanvasObjectList* OutlineList(const d2aCanvasObject& shape, d2aVpath* segments, bool transform);

// The outline of the box from (x, y) of size w by h as the rectangle family
// traces it: four corners; a band of two boxes joined by unstroked moves for
// a contour width without radius; else the corners rounded outward
// (radius > 0) or inward (radius < 0), carrying the contour width.
d2aCanvasObjectList* RectOutline(const d2aCanvasObject& shape, double x, double y, double w, double h,
                                 double radius, double contourwidth, bool transform);

// The shared vertex list of the rectangle family and the round shapes: the
// first outline path in the parent's coordinates, arcs flattened within the
// drawing's arc aberration, one straight vertex per segment end. Always a
// polygon.
d2aVertexList* VertexListFromOutline(const d2aCanvasObject& shape, bool& isPolygon);

// Connection pins at the centre ("pinc", internal) and at eight outline
// points ("pin1" to "pin8"), made only where no pin of that name that
// counts (by the reuse rule) is left from before. False when the shape does not generate pins or the
// connection generator gives no pin class for the task.
// Which pins left from before keep a new one of their name from being made.
enum class PinReuse {
    // Only unconnected ones: every connection gets a free pin of its own
    // (the rectangle and the text).
    FreeOnly,
    // Any outline pin, connected or not; only a free centre pin (the round
    // shapes).
    AnyOnOutline,
    // Any pin of the name, the centre's included (the rectangle by corners).
    Any,
};
bool GeneratePinsAt(d2aCanvasObject& shape, d2aPinClass* pinClass, int task, const wxPoint2DDouble& centre,
                    const wxPoint2DDouble (&outline)[8], PinReuse reuse = PinReuse::FreeOnly);

// The angle of (x, y) in radians; a point at the centre counts as 0.
double AngleOf(double x, double y);
// The counter-clockwise sweep from s to e in radians: equal angles give a
// full turn.
double ArcSweep(double s, double e);
// Whether angle a lies on the arc from s to e (radians).
bool OnArc(double a, double s, double e);
// The curve of an arc of half-axes a and b from the angle s over the sweep
// (radians) in steps of at most a 128th of a turn; a pie (without chord)
// closes through the centre.
d2aVpath* ArcPath(double a, double b, double s, double sweep, bool chord);

// The hit records of the round shapes.
enum class RoundHit { None, Fill, StrokeOutside, StrokeInside };
// Writes the record into the event; true for a hit.
bool SetRoundHit(d2aHitEvent& hitEvent, RoundHit hit);

// The parameter angles at which the ellipse of half-axes a and b, mapped
// through the matrix, reaches its extremes in x and in y; the extremes lie
// at these angles and half a turn further.
void EllipseExtremeAngles(const d2aAffineMatrix& matrix, double a, double b, double& thetaX, double& thetaY);
// The point of the ellipse at a parameter angle, mapped.
wxPoint2DDouble MappedEllipsePoint(const d2aAffineMatrix& matrix, double a, double b, double angle);

// Edit modes a shape has no handles of its own for: the canvas object's
// box handles on the copy, without its children, rotating and skewing.
bool StartBoxEdit(d2aCanvasObject& copy, std::uint16_t editmode, std::uint16_t editstyle);
// The edit start of a shape with handles of its own in edit mode 1: other
// modes start a box edit; in mode 1 the copy shows its children on its own
// layer, addHandles adds the handles and guides and they become edit aids.
// False when the copy may not be edited.
bool StartHandleEdit(d2aCanvasObject& copy, std::uint16_t editmode, std::uint16_t editstyle,
                     const std::function<void()>& addHandles);
// The handle a handle event on an edit copy is about, while the copy is
// shown for editing in edit mode 1 (or 2 where secondMode is set); else
// the event goes on and the answer is null.
d2aHandle* OwnModeHandle(d2aCanvasObject& copy, d2aHandleMouseEvent& event, bool secondMode = false);
// The gestures of a box shape's handle: a press is taken, a release
// commits, any other event but a drag goes on. True for a drag, which the
// caller follows.
bool FollowsDrag(d2aHandleMouseEvent& event, const std::function<void()>& commit);
// The point of a handle event, restricted by the habitat's engine with
// the snap features of the mask, in the copy's own coordinates.
wxPoint2DDouble RestrictedLocal(const d2aCanvasObject& copy, const d2aHandleMouseEvent& event,
                                std::uint32_t snapMask);

// Tab on an edit copy: the edit mode goes from 0 to 1 and from 1 (or any
// other mode) back to 0, and the edit restarts in it. False, the key left to
// others, for other keys and on objects that are no edit copy; a copy
// without an edit mode takes the key and stays as it is.
bool SwitchEditModeOnTab(d2aCanvasObject& copy, const wxKeyEvent& key);

// A handle of size 0 named by its role, on the copy's layer.
void AddHandle(d2aCanvasObject& copy, const wxString& name, double x, double y);

// The dotted red guide box "around" of the round shapes' edit copies, from
// (-r, -r) of size 2r; placing it again follows a new radius.
void AddRoundGuide(d2aCanvasObject& copy, double r);
void PlaceRoundGuide(d2aCanvasObject& copy, double r);

// After a shape's edit start has added its handles: they and the edit aids
// are drawn after the copy and removed with the edit; the copy is updated.
void MarkEditAids(d2aCanvasObject& copy);

// A closed outline drawn as an open line needs its closing edge as a last
// vertex of its own.
void CloseRun(d2aVertexList& vertices);

// Whether the matrix maps circles onto circles (turns, mirrors, uniform
// scales and moves), so that an arc stays an arc through its mapped points.
bool KeepsCircles(const d2aAffineMatrix& matrix);

} // namespace d2aShape

// The radius of the round shapes: the circle's own and the corner rounding
// of the rectangles. Setting it marks the shape for update. Shape is the
// class that stands on it, so that each shape's "Radius" id reaches only
// objects of that shape, as an id made from the shape's own accessors does.
template <class Shape, class Base> class d2aRadiusShape : public Base
{
public:
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius)
    {
        m_radius = radius;
        this->SetPending(true);
    }

protected:
    d2aRadiusShape() = default;
    // The radius, then what the base is made from.
    template <class... Args>
    explicit d2aRadiusShape(double radius, Args&&... args)
        : Base(std::forward<Args>(args)...), m_radius(radius)
    {
    }
    d2aRadiusShape(const d2aRadiusShape& other, d2aCloneOptions options, d2aRefMap* refs)
        : Base(other, options, refs), m_radius(other.m_radius)
    {
    }

    double m_radius = 0;
};
