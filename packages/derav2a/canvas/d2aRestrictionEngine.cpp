/*
 * Snaps points, angles and whole sets of points to other objects, a grid, angle steps or a
 * reference point. RestrictPoint is the centre: it refreshes the grid, tries the kinds of target
 * in a fixed order and changes the caller's coordinates when one applies. The object and list
 * variants run it for each of their points and report the smallest shift. During a call the point
 * being snapped and the best target so far are kept in members that the helpers share, so an
 * engine handles one point at a time. Distances are compared in world units, with the pixel
 * threshold converted through the active view.
 */
#include <derav2a/canvas/d2aRestrictionEngine.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/intl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(d2aRestrictionEngine, d2aObject);

// The number is drawn at start-up, so compare against this constant and do not store the value.
const d2aSignal d2aRestrictionEngine::ChangedEvent = wxNewId();

d2aPropertyIdBool* d2aRestrictionEngine::PropIdSnapGetSet = nullptr;
d2aPropertyIdUint32* d2aRestrictionEngine::PropIdSnapSourceFeatures = nullptr;
d2aPropertyIdUint32* d2aRestrictionEngine::PropIdSnapTargetFeatures = nullptr;
d2aPropertyIdDouble* d2aRestrictionEngine::PropIdRotationAngle = nullptr;
d2aPropertyIdUint32* d2aRestrictionEngine::PropIdRotationRationalNom = nullptr;
d2aPropertyIdUint32* d2aRestrictionEngine::PropIdRotationRationalDen = nullptr;
d2aPropertyIdInt32* d2aRestrictionEngine::PropIdSnapThresHold = nullptr;
d2aPropertyIdPoint2D* d2aRestrictionEngine::PropIdPointToSnap = nullptr;
d2aPropertyIdPoint2D* d2aRestrictionEngine::PropIdPointToRestrictTo = nullptr;
d2aPropertyIdBool* d2aRestrictionEngine::PropIdSnapOnlyVisbleObjects = nullptr;
d2aPropertyIdBool* d2aRestrictionEngine::PropIdSnap = nullptr;
d2aPropertyIdBool* d2aRestrictionEngine::PropIdAltDown = nullptr;
d2aPropertyIdBool* d2aRestrictionEngine::PropIdShiftDown = nullptr;
d2aPropertyIdUint32* d2aRestrictionEngine::PropIdSnapSourceFeaturesMem = nullptr;

// Registers the ids during static initialisation. The null pointers above are constant
// initialisers, which take effect before any dynamic one, so they cannot wipe the ids again.
const bool d2aRestrictionEngine::sm_propertyIdsRegistered = d2aRestrictionEngine::InitializePropertyIds();

namespace
{

// The table is a local static, created at first use. Registration runs during static
// initialisation, where a global table might not have been constructed yet.
d2aPropertyIdTable& RestrictionPropIdRegistry()
{
    static d2aPropertyIdTable registry;
    return registry;
}

template <class Id, class... Args> void MakeRestrictionPropId(Id*& member, Args&&... args)
{
    member = new Id(std::forward<Args>(args)...);
    d2aRestrictionEngine::AddPropertyId(member);
}

// Yields null when there are no canvas globals or no active part; callers then work without a view
// or a unit scale.
d2aDrawingPart* ActivePart()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
}

constexpr double Pi = M_PI;

} // namespace

// Some settings have two ids. SnapGetSet and SnapSourceFeatures go through the setters and so
// signal a change, while Snap and SnapSourceFeaturesMem are bound to the same values as plain
// fields and bypass SignalChange.
bool d2aRestrictionEngine::InitializePropertyIds()
{
    using E = d2aRestrictionEngine;
    MakeRestrictionPropId(PropIdSnapGetSet, "SnapGetSet", 0, &E::GetSnap, &E::SetSnap);
    MakeRestrictionPropId(PropIdSnapSourceFeatures, "SnapSourceFeatures", 0, &E::GetSnapSourceFeatures,
                          &E::SetSnapSourceFeatures);
    MakeRestrictionPropId(PropIdSnapTargetFeatures, "SnapTargetFeatures", 0, &E::GetSnapTargetFeatures,
                          &E::SetSnapTargetFeatures);
    MakeRestrictionPropId(PropIdRotationAngle, "RotationAngle", 0, &E::GetRotationAngle,
                          &E::SetRotationAngle);
    MakeRestrictionPropId(PropIdRotationRationalNom, "RotationRationalNom", 0, &E::m_rationalNumerators);
    MakeRestrictionPropId(PropIdRotationRationalDen, "RotationRationalDen", 0, &E::m_rationalDenominators);
    MakeRestrictionPropId(PropIdSnapThresHold, "SnapThresHold", 0, &E::m_snapThreshold);
    MakeRestrictionPropId(PropIdPointToSnap, "PointToSnap", 0, &E::m_pointToSnap);
    MakeRestrictionPropId(PropIdPointToRestrictTo, "PointToRestrictTo", 0, &E::m_pointToRestrictTo);
    MakeRestrictionPropId(PropIdSnapOnlyVisbleObjects, "SnapOnlyVisbleObjects", 0, &E::m_snapOnlyVisible);
    MakeRestrictionPropId(PropIdSnap, "Snap", 0, &E::m_snap);
    MakeRestrictionPropId(PropIdAltDown, "AltDown", 0, &E::m_altDown);
    MakeRestrictionPropId(PropIdShiftDown, "ShiftDown", 0, &E::m_shiftDown);
    MakeRestrictionPropId(PropIdSnapSourceFeaturesMem, "SnapSourceFeaturesMem", 0, &E::m_sourceFeatures);
    return true;
}

bool d2aRestrictionEngine::AddPropertyId(d2aPropertyId* id)
{
    return RestrictionPropIdRegistry().Add(id);
}

// The engine's own ids are searched first, so one of them hides a base id of the same name.
const d2aPropertyId* d2aRestrictionEngine::GetPropertyIdByName(const wxString& name) const
{
    const d2aPropertyId* id = RestrictionPropIdRegistry().Find(name);
    return id ? id : d2aObject::GetPropertyIdByName(name);
}

bool d2aRestrictionEngine::HasPropertyId(const d2aPropertyId* id) const
{
    return RestrictionPropIdRegistry().Has(id) || d2aObject::HasPropertyId(id);
}

void d2aRestrictionEngine::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id,
                                             std::uint32_t mask)
{
    RestrictionPropIdRegistry().Collect(this, list, id, mask);
    d2aObject::CollectProperties(list, id, mask);
}

d2aNamedProperty* d2aRestrictionEngine::FindPropertyByName(const wxString& name)
{
    const d2aPropertyId* id = RestrictionPropIdRegistry().Find(name);
    return id ? FindProperty(id, 0).Get() : d2aObject::FindPropertyByName(name);
}

// ------------------------------------------------------------ life

d2aRestrictionEngine::d2aRestrictionEngine() = default;

// Settings are copied, working state is not: key state, the point being snapped, the best point
// and the table of rational angles start afresh. The grid values in world units are left out too,
// since RestrictPoint recalculates them from the copied unit values.
d2aRestrictionEngine::d2aRestrictionEngine(const d2aRestrictionEngine& other, d2aCloneOptions options,
                                           d2aRefMap* refs)
    : d2aObject(other, options, refs), m_sourceFeatures(other.m_sourceFeatures),
      m_targetFeatures(other.m_targetFeatures), m_gridX(other.m_gridX), m_gridY(other.m_gridY),
      m_originX(other.m_originX), m_originY(other.m_originY), m_rotationAngle(other.m_rotationAngle),
      m_rationalNumerators(other.m_rationalNumerators), m_rationalDenominators(other.m_rationalDenominators),
      m_snapThreshold(other.m_snapThreshold), m_angleTolerance(other.m_angleTolerance),
      m_pointToRestrictTo(other.m_pointToRestrictTo), m_snapOnlyVisible(other.m_snapOnlyVisible),
      m_snap(other.m_snap)
{
}

d2aObject* d2aRestrictionEngine::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aRestrictionEngine(*this, options, refs);
}

// The engine has no XML form, so saving or loading one is a programming error and raises an
// assertion in debug builds.
void d2aRestrictionEngine::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxFAIL_MSG("0");
}

void d2aRestrictionEngine::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxFAIL_MSG("0");
}

// -------------------------------------------------------- settings

void d2aRestrictionEngine::SetSnap(bool snap)
{
    m_snap = snap;
    SignalChange();
}

void d2aRestrictionEngine::SetSnapSourceFeatures(std::uint32_t features)
{
    m_sourceFeatures = features;
    SignalChange();
}

void d2aRestrictionEngine::SetSnapTargetFeatures(std::uint32_t features)
{
    m_targetFeatures = features;
    SignalChange();
}

void d2aRestrictionEngine::SetRotationAngle(double degrees)
{
    m_rotationAngle = degrees;
    SignalChange();
}

// The world values are derived from the unit values, so they are updated before listeners hear of
// the change.
void d2aRestrictionEngine::SetSnapGrid(const d2aUnitValue& x, const d2aUnitValue& y)
{
    m_gridX = x;
    m_gridY = y;
    UpdateGridValues();
    SignalChange();
}

void d2aRestrictionEngine::SetSnapGridOrigin(const d2aUnitValue& x, const d2aUnitValue& y)
{
    m_originX = x;
    m_originY = y;
    UpdateGridValues();
    SignalChange();
}

void d2aRestrictionEngine::SetRationalMasks(std::uint32_t numerators, std::uint32_t denominators)
{
    m_rationalNumerators = numerators;
    m_rationalDenominators = denominators;
}

void d2aRestrictionEngine::SignalChange()
{
    d2aComEvent event(this, ChangedEvent);
    ProcessEvent(event);
}

// Converts grid and origin to world units by dividing by the drawing's scale: a spacing of 10 at
// scale 2 becomes 5. Without a drawing, or with a scale of 0, the plain values stand, which also
// avoids a division by zero.
void d2aRestrictionEngine::UpdateGridValues()
{
    m_gridValueX = m_gridX.GetValue();
    m_gridValueY = m_gridY.GetValue();
    m_originValueX = m_originX.GetValue();
    m_originValueY = m_originY.GetValue();
    const d2aDrawingPart* part = ActivePart();
    const d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (!drawing || drawing->GetUnitsScale() == 0)
        return;
    const double scale = drawing->GetUnitsScale();
    m_gridValueX /= scale;
    m_gridValueY /= scale;
    m_originValueX /= scale;
    m_originValueY /= scale;
}

// A threshold of 8 pixels at a view scale of 2 is 4 world units. With no drawer or a zero scale
// the result is 0, and the strict "less than" tests against the reference point then fail.
double d2aRestrictionEngine::GetThresholdWorld() const
{
    const d2aDrawingPart* part = ActivePart();
    const d2aDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawer)
        return 0;
    // The length of the x column is the scale whatever the view's rotation
    // or mirroring; its first element alone is 0 or negative there.
    const d2aAffineMatrix& m = drawer->GetUserToDevice();
    const double scale = std::hypot(m.GetValue(0, 0), m.GetValue(0, 1));
    return scale > 0 ? m_snapThreshold / scale : 0;
}

// --------------------------------------------------------- points

template <class Visit>
void d2aRestrictionEngine::ForEachCandidate(double x, double y, double threshold, Visit visit)
{
    // Only the direct children of m_parent are offered as targets; without a parent or children
    // the visitor is not called.
    d2aCanvasObject* parent = m_parent.Get();
    if (!parent || !parent->HasChildren())
        return;
    // The box test first: it turns most children away, before their flags
    // are read.
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        if (!child || child->GetRelease() || !child->GetBbox().PointInBox(x, y, threshold))
            continue;
        if (child->GetSnapTo() && (!m_snapOnlyVisible || child->GetVisible()))
            visit(child.Get());
    }
}

// The result goes to m_bestPoint and not to x and y, which serve the box test alone; RestrictPoint
// copies it out on success.
bool d2aRestrictionEngine::RestrictToObjects(double x, double y, std::uint32_t features, double threshold)
{
    // One context for all children, made only once a child is asked.
    std::optional<d2aIterC> ic;
    bool moved = false;
    ForEachCandidate(x, y, threshold, [&](d2aCanvasObject* child) {
        if (!ic) {
            if (d2aDrawingPart* part = ActivePart())
                ic.emplace(part);
            else
                ic.emplace();
        }
        // The call stands on the right of |=, so it runs for every candidate even after one has
        // matched. That lets a later child offer a better point than the first hit.
        moved |= child->RestrictToObject(*ic, m_pointToSnap, m_bestPoint, features, threshold);
    });
    return moved;
}

// Turns the point around m_pointToRestrictTo and keeps its distance r. The near step comes first,
// then the unconditional step, then the rational angles. With a step of 15 and a tolerance of 3
// degrees, a point at 47 degrees goes to 45; at 52 degrees the near step does not apply and the
// next enabled mode decides.
bool d2aRestrictionEngine::RestrictToAngles(double& x, double& y, std::uint32_t features) const
{
    if (!(features & (SnapAngleStepNear | SnapAngleStep | SnapAngleRational)))
        return false;
    const double dx = x - m_pointToRestrictTo.m_x, dy = y - m_pointToRestrictTo.m_y;
    const double r = std::hypot(dx, dy);
    const double a = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx);
    const auto place = [&](double s) {
        x = m_pointToRestrictTo.m_x + r * std::cos(s);
        y = m_pointToRestrictTo.m_y + r * std::sin(s);
    };
    const double step = m_rotationAngle / 180 * Pi;
    // A step of 0 would divide by zero, so both step modes are skipped and only the rational mode
    // is left.
    if (step != 0) {
        const double s = std::floor(a / step + 0.5) * step;
        if ((features & SnapAngleStepNear) && std::fabs(s - a) < m_angleTolerance / 180 * Pi) {
            place(s);
            return true;
        }
        if (features & SnapAngleStep) {
            place(s);
            return true;
        }
    }
    if (features & SnapAngleRational) {
        // The cast is needed because the table of rational angles is built at its first use, from
        // within this const method.
        place(const_cast<d2aRestrictionEngine*>(this)->RoundToRationalAngle(a));
        return true;
    }
    return false;
}

// Rounds to the nearest grid line counted from the origin: with origin 2 and spacing 5, x = 11
// gives floor(1.8 + 0.5) = 2 steps, so 12. The spacing must not be 0; callers test that first.
double d2aRestrictionEngine::SnapToGridX(double x) const
{
    return std::floor((x - m_originValueX) / m_gridValueX + 0.5) * m_gridValueX + m_originValueX;
}

double d2aRestrictionEngine::SnapToGridY(double y) const
{
    return std::floor((y - m_originValueY) / m_gridValueY + 0.5) * m_gridValueY + m_originValueY;
}

// Tries the reference point itself, then its vertical line, then its horizontal line, each within
// the threshold. After that, SnapPointXY or a held Shift forces the point onto one of the two
// lines at any distance.
bool d2aRestrictionEngine::RestrictToReferencePoint(double& x, double& y, std::uint32_t features,
                                                    double threshold) const
{
    const double dx = x - m_pointToRestrictTo.m_x, dy = y - m_pointToRestrictTo.m_y;
    // Has to precede the single-axis tests: they return after setting one coordinate, so a point
    // close on both axes would land on a line and not on the reference point.
    if ((features & (SnapPointX | SnapPointY)) && std::fabs(dx) < threshold && std::fabs(dy) < threshold) {
        x = m_pointToRestrictTo.m_x;
        y = m_pointToRestrictTo.m_y;
        return true;
    }
    if ((features & SnapPointX) && std::fabs(dx) < threshold) {
        x = m_pointToRestrictTo.m_x;
        return true;
    }
    if ((features & SnapPointY) && std::fabs(dy) < threshold) {
        y = m_pointToRestrictTo.m_y;
        return true;
    }
    if (!(features & SnapPointXY) && !m_shiftDown)
        return false;
    // The longer distance decides which axis stays free. With the reference at (10, 10), the point
    // (12, 30) is 20 away in y and 2 in x, so x becomes 10 and y is kept, or rounded to the grid
    // if that is enabled.
    if (std::fabs(dy) > std::fabs(dx)) {
        x = m_pointToRestrictTo.m_x;
        if ((features & SnapGridY) && m_gridY.GetValue() != 0)
            y = SnapToGridY(y);
    } else {
        y = m_pointToRestrictTo.m_y;
        if ((features & SnapGridX) && m_gridX.GetValue() != 0)
            x = SnapToGridX(x);
    }
    return true;
}

namespace
{

// Calls visit with every point-carrying segment of the paths.
template <class Visit> void ForEachSnapPoint(const d2aCanvasObjectList& paths, Visit visit)
{
    for (const d2aCanvasObjectPtr& object : paths) {
        const auto* path = wxDynamicCast(object.Get(), d2aVectorPath);
        // Objects that are not vector paths, and paths without segments, contribute no points.
        const d2aVpath* segments = path ? path->GetSegments() : nullptr;
        if (!segments)
            continue;
        for (std::size_t i = 0; i < segments->size(); ++i) {
            const d2aVpathSegment* segment = segments->Item(i);
            // Relies on the segment types that carry a point lying in one unbroken range of the
            // enumeration. A new type with a point has to fall inside it to be seen here.
            if (segment->GetType() >= d2aPATHSEG_MOVETO && segment->GetType() <= d2aPATHSEG_ARCTO_NOSTROKE)
                visit(segment->GetPoint());
        }
    }
}

} // namespace

// Offers the points of the candidates' snap paths. The box test uses copies of x and y, so moving
// the caller's point in the middle of the loop does not change which children are considered.
bool d2aRestrictionEngine::RestrictToSnapPaths(double& x, double& y, std::uint32_t features, double threshold)
{
    bool moved = false;
    ForEachCandidate(x, y, threshold, [&](d2aCanvasObject* child) {
        // The list returned by GetSnapVpath belongs to the caller, and the unique_ptr frees it
        // after each child.
        const std::unique_ptr<d2aCanvasObjectList> paths(child->GetSnapVpath(features));
        ForEachSnapPoint(*paths, [&](const wxPoint2DDouble& point) {
            // The distance is taken from m_pointToSnap, the point as it came in, and not from x
            // and y, which may already hold an earlier match.
            if (!d2aCanvasObject::SetPointIfCloser(m_pointToSnap, point, m_bestPoint, threshold))
                return;
            x = point.m_x;
            y = point.m_y;
            moved = true;
        });
    });
    return moved;
}

bool d2aRestrictionEngine::RestrictToGrid(double& x, double& y, std::uint32_t features, double threshold)
{
    // Starts as the given point, so an axis without grid snapping keeps its coordinate: with only
    // SnapGridX and spacing 10, (13, 7) becomes (10, 7).
    wxPoint2DDouble g(x, y);
    if ((features & SnapGridX) && m_gridX.GetValue() != 0)
        g.m_x = SnapToGridX(x);
    if ((features & SnapGridY) && m_gridY.GetValue() != 0)
        g.m_y = SnapToGridY(y);
    // 0.51, not 0.5: the nearest grid point always qualifies.
    const double limit =
        (features & SnapGridForced) ? 0.51 * std::max(m_gridValueX, m_gridValueY) : threshold;
    // m_bestPoint may already hold a path point found earlier in the same call, so the grid
    // competes with it. On failure x and y stay untouched and that earlier match stands.
    if (!d2aCanvasObject::SetPointIfCloser(m_pointToSnap, g, m_bestPoint, limit))
        return false;
    x = g.m_x;
    y = g.m_y;
    return true;
}

// The order sets the priority: objects, angles, the reference point, snap paths and finally the
// grid. The first three end the search when they succeed; a path match still lets the grid have
// its turn. The result tells whether a target was applied, and x and y are left alone otherwise.
bool d2aRestrictionEngine::RestrictPoint(double& x, double& y, std::uint32_t features,
                                         bool ignoreEngineFeatures)
{
    // Comes before the early return, so the grid values follow the current drawing and its scale
    // even while snapping is off.
    UpdateGridValues();
    if (!m_snap || m_altDown || m_snapSuspended)
        return false;
    // Normally the caller's features are limited to those enabled in the engine;
    // ignoreEngineFeatures takes them as they are.
    if (!ignoreEngineFeatures)
        features &= m_targetFeatures;
    m_pointToSnap = wxPoint2DDouble(x, y);
    // DBL_MAX stands for "no target yet", so any real candidate is nearer. Both members must be
    // set anew for each point before a helper runs.
    m_bestPoint = wxPoint2DDouble(DBL_MAX, DBL_MAX);
    const double threshold = GetThresholdWorld();
    if ((features & ObjectGroup) && RestrictToObjects(x, y, features, threshold)) {
        x = m_bestPoint.m_x;
        y = m_bestPoint.m_y;
        return true;
    }
    // Shift asks for a horizontal or vertical line through the reference point, which is handled
    // next, so the angle modes must not answer first.
    if (!m_shiftDown && RestrictToAngles(x, y, features))
        return true;
    if ((features & (SnapPointX | SnapPointY | SnapPointAxis | SnapPointXY)) || m_shiftDown)
        if (RestrictToReferencePoint(x, y, features, threshold))
            return true;
    bool moved = false;
    if (features & SnapObjectPaths)
        moved = RestrictToSnapPaths(x, y, features, threshold);
    if ((features & (SnapGridX | SnapGridY | SnapGridForced)) && RestrictToGrid(x, y, features, threshold))
        return true;
    return moved;
}

// --------------------------------------------------------- angles

bool d2aRestrictionEngine::RestrictAngle(double& angle, std::uint32_t features, bool ignoreEngineFeatures)
{
    if (!ignoreEngineFeatures)
        features &= m_targetFeatures;
    if (features & SnapAngleStepNear) {
        angle = RoundToRotationAngle(angle);
        return true;
    }
    if (features & SnapAngleRational) {
        angle = RoundToRationalAngle(angle);
        return true;
    }
    return false;
}

// Rounds to the nearest multiple of the step: with 15 degrees, 22 becomes 15 and 23 becomes 30. A
// step of 0 returns the angle as it is.
double d2aRestrictionEngine::RoundToRotationAngle(double angle) const
{
    const double step = m_rotationAngle / 180 * Pi;
    return step == 0 ? angle : std::floor(angle / step + 0.5) * step;
}

// Gives the angles whose tangent is a fraction n/d, in ascending order. The table is built at the
// first call and kept.
const std::vector<double>& d2aRestrictionEngine::GetRationalAngles()
{
    if (m_rationalBuilt)
        return m_rationalAngles;
    m_rationalBuilt = true;
    // The angle 0 is put in unconditionally, so the table has at least one entry.
    std::vector<double> angles{0.0};
    for (int n = 1; n < 32; ++n) {
        if (!(m_rationalNumerators & (std::uint32_t(1) << n)))
            continue;
        // Starting at n keeps the fraction at 1 or below and the angles within 0 to 45 degrees,
        // the part of the circle to which RoundToRationalAngle folds its input.
        for (int d = n; d < 32; ++d)
            // d shifted by n reaches past 32 bits for large pairs.
            if (std::uint64_t(m_rationalDenominators) & (std::uint64_t(d) << n))
                angles.push_back(std::atan(double(n) / d));
    }
    // Different pairs can give the same angle, as 1/2 and 2/4 do. After sorting, equal angles are
    // neighbours and the small tolerance merges them despite rounding errors; the binary search
    // also needs this order.
    std::sort(angles.begin(), angles.end());
    for (double angle : angles)
        if (m_rationalAngles.empty() || angle - m_rationalAngles.back() >= 1e-13)
            m_rationalAngles.push_back(angle);
    return m_rationalAngles;
}

// Folds the angle into 0 to 45 degrees, looks it up and unfolds the result. For 170 degrees,
// quadrant 1 leaves 80, which mirrors to 10; if 0 is the nearest entry, the way back gives 90 - 0
// + 90 = 180. Only one full turn is added to a negative input, so it must not lie below minus one
// turn or above one turn. The result is not negative, even for a negative input.
double d2aRestrictionEngine::RoundToRationalAngle(double a)
{
    int quadrant = 0;
    bool mirrored = false;
    if (a < 0)
        a += 2 * Pi;
    if (a > Pi) {
        a -= Pi;
        quadrant = 2;
    }
    if (a > Pi / 2) {
        a -= Pi / 2;
        quadrant += 1;
    }
    if (a > Pi / 4) {
        a = Pi / 2 - a;
        mirrored = true;
    }
    const std::vector<double>& table = GetRationalAngles();
    // With 0 as the only entry, b stays 0 and the angle goes to the nearest multiple of 90
    // degrees.
    double b = 0;
    if (table.size() >= 2) {
        std::size_t lo = 0, hi = table.size() - 1;
        // Narrows the table down to two neighbours that enclose a. The nearer one is taken, and a
        // tie goes to the larger.
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            if (a > table[mid])
                lo = mid;
            else
                hi = mid;
        }
        b = table[hi] - a > a - table[lo] ? table[lo] : table[hi];
    }
    return (mirrored ? Pi / 2 - b : b) + quadrant * Pi / 2;
}

// -------------------------------------------------------- objects

bool d2aRestrictionEngine::RestrictObject(d2aCanvasObject* object, wxPoint2DDouble& vertex, double& dx,
                                          double& dy, std::uint32_t features, bool ignoreEngineFeatures)
{
    // Set before any early return, so on failure both hold DBL_MAX. Callers must check the result
    // before moving anything by them.
    dx = dy = DBL_MAX;
    if (!m_snap || m_altDown || !object)
        return false;
    if (!ignoreEngineFeatures)
        features &= m_targetFeatures;
    if (!object->GetSnap())
        return false;
    bool result = false;
    // m_sourceFeatures chooses which points of the object itself may snap, while features chooses
    // what they may snap to.
    const std::unique_ptr<d2aCanvasObjectList> paths(object->GetSnapVpath(m_sourceFeatures));
    ForEachSnapPoint(*paths, [&](const wxPoint2DDouble& source) {
        // RestrictPoint overwrites its arguments, so it works on copies and the source point
        // remains for measuring the shift.
        double x = source.m_x, y = source.m_y;
        if (!RestrictPoint(x, y, features, ignoreEngineFeatures))
            return;
        // A later point replaces the best one only if its shift is smaller on both axes: after (3,
        // 4), a shift of (1, 2) is taken and (1, 5) is not.
        if (std::fabs(dx) > std::fabs(x - source.m_x) && std::fabs(dy) > std::fabs(y - source.m_y)) {
            dx = x - source.m_x;
            dy = y - source.m_y;
            vertex = source;
            result = true;
        }
    });
    return result;
}

template <class Points>
bool d2aRestrictionEngine::RestrictPoints(const Points& points, wxPoint2DDouble& vertex, double& dx,
                                          double& dy, std::uint32_t features, bool ignoreEngineFeatures)
{
    // An empty list, or one where no point snaps, returns false and leaves DBL_MAX in both.
    // Whether snapping is on at all is tested by RestrictPoint for each point.
    dx = dy = DBL_MAX;
    bool result = false;
    for (const wxPoint2DDouble& v : points) {
        double x = v.m_x, y = v.m_y;
        if (!RestrictPoint(x, y, features, ignoreEngineFeatures))
            continue;
        const double ax = std::fabs(x - v.m_x), ay = std::fabs(y - v.m_y);
        if (dx > ax && dy > ay) {
            dx = ax;
            dy = ay;
            vertex = v;
            result = true;
        }
    }
    return result;
}

bool d2aRestrictionEngine::RestrictVertexList(d2aVertexList& points, wxPoint2DDouble& vertex, double& dx,
                                              double& dy, std::uint32_t features, bool ignoreEngineFeatures)
{
    // The points are copied into a plain vector so that lists and arrays, which are walked
    // differently, can share RestrictPoints. The caller's vertices are not changed.
    std::vector<wxPoint2DDouble> copy;
    for (const auto& segment : points)
        copy.push_back(segment->GetPoint());
    return RestrictPoints(copy, vertex, dx, dy, features, ignoreEngineFeatures);
}

bool d2aRestrictionEngine::RestrictVertexArray(d2aVertexArray& points, wxPoint2DDouble& vertex, double& dx,
                                               double& dy, std::uint32_t features, bool ignoreEngineFeatures)
{
    std::vector<wxPoint2DDouble> copy;
    for (std::size_t i = 0; i < points.size(); ++i)
        copy.push_back(points.Item(i)->GetPoint());
    return RestrictPoints(copy, vertex, dx, dy, features, ignoreEngineFeatures);
}
