/*
 * Walks a drawing and applies one operation to the objects whose layer is in group A. Start clears
 * the Bin marks and sends the walker through the tree; WalkTask filters each object as it is begun
 * and hands the ones that pass to the virtual Process of the derived class. Process copies, moves,
 * deletes, measures or converts the object, and most new objects go through Make, which marks them
 * with Bin so that the same walk passes them by. The settings, such as groups, target, operation
 * and tolerances, must be in place before Start, because Initialize puts many of them back to
 * defaults.
 */
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aLayerGroupWalkers.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aConvertCommands.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <limits>

wxIMPLEMENT_ABSTRACT_CLASS(d2aWalker_LayerGroup, d2aWalker_FilterCanvasObjects);
// The dynamic classes can be created by name without arguments, which works because their
// constructors give a default for each parameter. A new walker class needs its own entry here for
// wxDynamicCast to know it.
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_DetectSmall, d2aWalker_LayerGroup);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_LayerCanvasObjects, d2aWalker_LayerGroup);

namespace
{

// The shared empty list answers "nothing" and is not the caller's.
struct ListDeleter {
    void operator()(d2aCanvasObjectList* list) const
    {
        if (list != wxNullCanvasObjectList)
            delete list;
    }
};
using OwnedList = std::unique_ptr<d2aCanvasObjectList, ListDeleter>;

// Null for anything that is not a polygon. Polylines pass as well, since d2aPolylineL derives from
// d2aPolygonL, so a caller that needs a closed outline must also ask IsOpen.
d2aPolygonL* AsPolygon(const d2aCanvasObjectPtr& object)
{
    return wxDynamicCast(object.Get(), d2aPolygonL);
}

// Open or closed is a matter of the class alone; the first and last points are not compared.
bool IsOpen(const d2aCanvasObject* object)
{
    return wxDynamicCast(object, d2aPolylineL) != nullptr;
}

// A line or a polygon of the list, as the list says it is.
d2aPolygonL* OutlineOf(d2aVertexList* vertices, bool open)
{
    return open ? new d2aPolylineL(vertices) : new d2aPolygonL(vertices);
}

} // namespace

// ------------------------------------------------------------ layer group

d2aWalker_LayerGroup::d2aWalker_LayerGroup(d2aCanvasOFlagsMask mask) : d2aWalker_FilterCanvasObjects(mask)
{
    d2aWalker_LayerGroup::Initialize();
    // Set after Initialize, so that the mask given by the caller is the one that stands whatever
    // the base class reset.
    m_mask = mask;
}

void d2aWalker_LayerGroup::Initialize()
{
    d2aWalker_FilterCanvasObjects::Initialize();
    m_groupA.clear();
    m_groupB.clear();
    m_target = 0;
    m_selectedOnly = false;
}

void d2aWalker_LayerGroup::SetTarget(std::uint16_t layer)
{
    wxASSERT_MSG(d2aLayerInfo::FirstReserved > layer, " targetlayer > wxMAXLAYER, index to high");
    m_target = layer;
}

bool d2aWalker_LayerGroup::InGroupA(std::uint16_t layer) const
{
    // An empty group matches no layer, so a run without group A does nothing. With the group {3,
    // AllLayers} every layer matches, because one AllLayers entry is enough.
    return std::any_of(m_groupA.begin(), m_groupA.end(),
                       [layer](std::uint16_t member) { return member == AllLayers || member == layer; });
}

bool d2aWalker_LayerGroup::WalkTask(wxObject* parent, wxObject* object, int event)
{
    d2aCanvasObject* begun = d2aCanvasObjectBegun(object, event);
    auto* canvasParent = wxDynamicCast(parent, d2aCanvasObject);
    // An object without a canvas parent is passed over, as Process needs the parent to append
    // results to or to release the object from. The Bin test keeps the walk from working on its
    // own results, which would otherwise be copied again when the walk reaches them.
    if (begun && canvasParent && !begun->GetAnyLayer() && !begun->GetBin() && Allowed(begun) &&
        InGroupA(begun->GetLayer()) && (!m_selectedOnly || begun->GetSelected())) {
        Process(canvasParent, begun);
        // True means that an object passed the filter, not that something was made: an object too
        // large for the small-object search still counts.
        m_result = true;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_LayerGroup::Start(d2aCanvasObject* object)
{
    if (!object)
        return false;
    // Marks left by an earlier run must go first, or WalkTask would skip the objects which that
    // run made.
    d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlags::Bin).Start(object, false);
    object->Walker(nullptr, *this);
    return m_result;
}

void d2aWalker_LayerGroup::Make(d2aCanvasObject* parent, d2aCanvasObject* made)
{
    // Marked before it is appended, so that the new child never stands in the tree without the
    // mark that WalkTask looks for.
    made->SetBin(true);
    parent->Append(made);
    made->SetLayer(m_target);
}

// ----------------------------------------------------------- detect small

d2aWalker_DetectSmall::d2aWalker_DetectSmall(d2aCanvasOFlagsMask mask, double size, bool toFile)
    : d2aWalker_LayerGroup(mask), m_size(size), m_toFile(toFile)
{
}

// Defined here because the header only forward-declares the writer class, and the unique_ptr needs
// the complete type to delete it.
d2aWalker_DetectSmall::~d2aWalker_DetectSmall() = default;

void d2aWalker_DetectSmall::Initialize()
{
    d2aWalker_LayerGroup::Initialize();
    m_toFile = false;
}

bool d2aWalker_DetectSmall::Start(d2aCanvasObject* object)
{
    if (!object)
        return false;
    // The text of the last run is dropped, then one enclosing element is opened before the walk
    // and closed after it. Process writes the small objects in between, so they become its
    // children. Outside file mode the report is just the empty group.
    m_report.str(std::string());
    m_out = std::make_unique<d2aIOHandlerXmlSerOut>();
    m_out->SetStream(&m_report);
    m_out->InitializeSave();
    m_out->WriteStartElementAttributes("o");
    m_out->WriteAttribute("classname", "d2aCanvasObject");
    m_out->WriteEndAttributes();
    const bool result = d2aWalker_LayerGroup::Start(object);
    m_out->WriteEndElement();
    m_out->WriteEndDocument();
    m_out->ResetSave();
    // The writer lives only for the length of the walk; Process takes a missing writer as a sign
    // not to write.
    m_out.reset();
    return result;
}

void d2aWalker_DetectSmall::Process(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    const d2aBoundingBox box = object->GetBbox();
    // Both sides must be strictly below the size. With size 5 a box of 4 by 4.9 is small, one of 4
    // by 5 is not, and with the default size 0 no box with sides of zero or more is.
    if (!(box.GetWidth() < m_size && box.GetHeight() < m_size))
        return;
    if (m_toFile && m_out) {
        object->Save(parent, *m_out, nullptr);
        return;
    }
    Make(parent, static_cast<d2aCanvasObject*>(object->Clone(clone_deep)));
}

// ------------------------------------------------------ layer operations

const int d2aWalker_LayerCanvasObjects::Move = wxNewId();
// The numbers come from wxNewId at start-up and are no compile-time constants, so Process compares
// them in an if chain; a switch would not compile.
const int d2aWalker_LayerCanvasObjects::Copy = wxNewId();
const int d2aWalker_LayerCanvasObjects::Delete = wxNewId();
const int d2aWalker_LayerCanvasObjects::PolylineContour = wxNewId();
const int d2aWalker_LayerCanvasObjects::ToPolygonsWithArcs = wxNewId();
const int d2aWalker_LayerCanvasObjects::ToPolygonsWithoutArcs = wxNewId();
const int d2aWalker_LayerCanvasObjects::PolygonToArcs = wxNewId();
const int d2aWalker_LayerCanvasObjects::PolylineToArcs = wxNewId();
const int d2aWalker_LayerCanvasObjects::ToVectorPaths = wxNewId();
const int d2aWalker_LayerCanvasObjects::PolygonPieces = wxNewId();
const int d2aWalker_LayerCanvasObjects::ToPolylines = wxNewId();
const int d2aWalker_LayerCanvasObjects::Reduce = wxNewId();
const int d2aWalker_LayerCanvasObjects::Area = wxNewId();
const int d2aWalker_LayerCanvasObjects::Outline = wxNewId();

d2aWalker_LayerCanvasObjects::d2aWalker_LayerCanvasObjects(d2aCanvasOFlagsMask mask)
    : d2aWalker_LayerGroup(mask), m_operation(Move)
{
    // The base constructor could run only its own Initialize, so the fields of this class get
    // their defaults here. The mask is stored again afterwards for the same reason as in the base
    // class.
    d2aWalker_LayerCanvasObjects::Initialize();
    m_mask = mask;
}

void d2aWalker_LayerCanvasObjects::Initialize()
{
    d2aWalker_LayerGroup::Initialize();
    m_operation = Move;
    // From 0 to the largest double: until the caller narrows the range, no arc is turned down for
    // its radius.
    m_radiusMin = 0;
    m_radiusMax = std::numeric_limits<double>::max();
    // The globals or the habitat may be missing, in which case the library's constant serves as
    // the tolerance.
    const d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    m_arcAberration =
        habitat ? habitat->GetArcConversionAberration().GetValue() : d2aGlobal::ArcToLineAberration;
    m_distance = 100.0;
    m_corners = false;
    m_dropLast = true;
    m_detectCircles = false;
    m_area = 0;
}

void d2aWalker_LayerCanvasObjects::Process(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    // An operation number that matches no branch leaves the object untouched.
    const int op = m_operation;
    if (op == Move) {
        object->SetLayer(GetTarget());
    } else if (op == Copy) {
        Make(parent, static_cast<d2aCanvasObject*>(object->Clone(clone_deep)));
    } else if (op == Delete) {
        parent->ReleaseChild(object);
    } else if (op == PolylineContour) {
        // A polyline of contour width 0 covers no area, so no contour is made for it.
        auto* polyline = wxDynamicCast(object, d2aPolylineL);
        bool closed = true;
        if (polyline && polyline->GetContourWidth() != 0)
            Make(parent, new d2aPolygonL(polyline->GetAsVertexList(closed)));
    } else if (op == ToPolygonsWithArcs || op == ToPolygonsWithoutArcs) {
        MakeOutlines(parent, object->GetAsPolygons(), op == ToPolygonsWithoutArcs);
    } else if (op == PolygonToArcs || op == PolylineToArcs) {
        // PolygonToArcs takes closed and open outlines alike, PolylineToArcs just the open ones;
        // MakeArcs itself turns away what is no polygon.
        if (op == PolygonToArcs || IsOpen(object))
            MakeArcs(parent, object);
    } else if (op == ToVectorPaths) {
        // The list keeps its references until the end of the branch; the paths appended to the
        // parent live on through the parent's own reference, other entries go with the list.
        const OwnedList paths(ConvertToVectorPaths(object, true));
        for (const d2aCanvasObjectPtr& path : *paths)
            if (wxDynamicCast(path.Get(), d2aVectorPath))
                Make(parent, path.Get());
    } else if (op == PolygonPieces) {
        MakePieces(parent, object);
    } else if (op == ToPolylines) {
        MakePolylines(parent, object);
    } else if (op == Reduce) {
        ReducePoints(object);
    } else if (op == Area) {
        AddArea(object);
    } else if (op == Outline) {
        MakeEquidistant(parent, object);
    }
}

void d2aWalker_LayerCanvasObjects::MakeOutlines(d2aCanvasObject* parent, d2aCanvasObjectList* list,
                                                bool withoutArcs)
{
    // Takes over the list from the caller, so each way out of the loop releases it.
    const OwnedList owned(list);
    for (const d2aCanvasObjectPtr& entry : *list) {
        d2aPolygonL* polygon = AsPolygon(entry);
        // At least three vertices are needed; anything shorter is passed over.
        if (!polygon || polygon->GetSegments()->size() <= 2)
            continue;
        if (withoutArcs)
            polygon->GetSegments()->ConvertToLines(m_lineAberration);
        Make(parent, polygon);
    }
}

d2aCircle* d2aWalker_LayerCanvasObjects::CircleOf(const d2aPolygonL& polygon)
{
    // A ring of arcs that closes on itself is one arc vertex whose mid point
    // lies opposite its end point.
    const d2aVertexList& vertices = *polygon.GetSegments();
    if (vertices.size() != 1)
        return nullptr;
    const auto* arc = dynamic_cast<const d2aArcSegment*>(vertices.front());
    if (!arc)
        return nullptr;
    // With the end point at (10, 0) and the mid point at (-10, 0) the centre is (0, 0) and the
    // radius 20 / 2 = 10.
    const wxPoint2DDouble p = arc->GetPoint(), m = arc->GetMidPoint();
    const wxPoint2DDouble centre((p.m_x + m.m_x) / 2, (p.m_y + m.m_y) / 2);
    auto* circle =
        new d2aCircle(0, 0, std::hypot(p.m_x - m.m_x, p.m_y - m.m_y) / 2, polygon.GetContourWidth());
    // The source's matrix, moved onto the centre.
    d2aAffineMatrix matrix = polygon.GetTransformMatrix();
    // The circle is built around its own origin, so the matrix must carry that origin to where the
    // centre lands. For a matrix that scales by 2 and moves by (5, 5), the centre (2, 0) lands on
    // (9, 5); that replaces the translation while the scale stays.
    wxPoint2DDouble placed;
    matrix.TransformPoint(centre.m_x, centre.m_y, placed.m_x, placed.m_y);
    matrix.SetValue(2, 0, placed.m_x);
    matrix.SetValue(2, 1, placed.m_y);
    circle->SetTransformMatrix(matrix);
    circle->SetStroke(polygon.GetStroke());
    circle->SetFill(polygon.GetFill());
    return circle;
}

void d2aWalker_LayerCanvasObjects::MakeArcs(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    if (!wxDynamicCast(object, d2aPolygonL))
        return;
    // The conversion rewrites the vertex list in place, so it works on a deep clone and the source
    // keeps its points.
    auto* copy = static_cast<d2aPolygonL*>(object->Clone(clone_deep));
    if (IsOpen(copy)) {
        copy->GetSegments()->ConvertPolylineToArcs(m_arcAberration, m_radiusMin, m_radiusMax);
    } else {
        copy->GetSegments()->ConvertPolygonToArcs(m_arcAberration, m_radiusMin, m_radiusMax);
        if (d2aCircle* circle = m_detectCircles ? CircleOf(*copy) : nullptr) {
            // The clone was never made: it goes with this reference.
            d2aSmrtPtr<d2aCanvasObject> dropped(copy);
            Make(parent, circle);
            return;
        }
    }
    // The vertices were changed behind the object's back through GetSegments, so it has to be
    // marked for an update.
    copy->SetPending(true);
    Make(parent, copy);
}

void d2aWalker_LayerCanvasObjects::MakePieces(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    const OwnedList polygons(object->GetAsPolygons());
    for (const d2aCanvasObjectPtr& entry : *polygons) {
        d2aPolygonL* polygon = AsPolygon(entry);
        if (!polygon)
            continue;
        // Layer and mark go on the polygon before it is split, because the pieces are appended
        // below as they come, without passing through Make.
        polygon->SetLayer(GetTarget());
        polygon->SetBin(true);
        const std::unique_ptr<d2aCanvasObjectList> pieces(polygon->GetAsLinesArcs(true));
        for (const d2aCanvasObjectPtr& piece : *pieces)
            parent->Append(piece.Get());
    }
}

void d2aWalker_LayerCanvasObjects::MakePolylines(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    const OwnedList lines(object->GetAsPolylines());
    for (const d2aCanvasObjectPtr& entry : *lines) {
        d2aPolygonL* line = AsPolygon(entry);
        if (!line || line->GetSegments()->size() <= 2)
            continue;
        // A line that is open already is appended itself; a closed polygon lends its vertices to a
        // new polyline.
        Make(parent, IsOpen(line) ? line : new d2aPolylineL(line->GetSegments()));
    }
}

void d2aWalker_LayerCanvasObjects::ReducePoints(d2aCanvasObject* object)
{
    auto* polygon = wxDynamicCast(object, d2aPolygonL);
    if (!polygon)
        return;
    // Works on the object itself rather than on a copy. It already has its parent, so Make is not
    // used, and the layer and the Bin mark are set by hand. The first argument says whether the
    // outline is closed.
    polygon->GetSegments()->RemoveRedundant(!IsOpen(polygon), m_reductionDistance);
    polygon->SetLayer(GetTarget());
    polygon->SetBin(true);
    polygon->SetPending(true);
}

void d2aWalker_LayerCanvasObjects::AddArea(d2aCanvasObject* object)
{
    const OwnedList polygons(object->GetAsPolygons());
    for (const d2aCanvasObjectPtr& entry : *polygons) {
        const d2aPolygonL* polygon = AsPolygon(entry);
        // Open lines enclose nothing and are left out. The sum grows from object to object until
        // Initialize sets it to zero.
        if (polygon && !IsOpen(polygon))
            m_area += polygon->GetSegments()->CalcArea();
    }
}

void d2aWalker_LayerCanvasObjects::MakeEquidistant(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    const OwnedList polygons(object->GetAsPolygons());
    for (const d2aCanvasObjectPtr& entry : *polygons) {
        const d2aPolygonL* polygon = AsPolygon(entry);
        if (!polygon || polygon->GetSegments()->size() <= 2)
            continue;
        Make(parent, d2aOutlineAtDistance(*polygon, m_distance, m_corners, m_dropLast, m_lineAberration));
    }
}

d2aPolygonL* d2aOutlineAtDistance(const d2aPolygonL& outline, double distance, bool keepVertices,
                                  bool dropLast, double aberration)
{
    const bool open = IsOpen(&outline);
    // Only arcs need a copy of the outline to turn into lines.
    const d2aVertexList* vertices = outline.GetSegments();
    // Declared outside the block because the vertices pointer may refer to this copy until the
    // conversion below is done. An outline without arcs is read directly.
    std::unique_ptr<d2aVertexList> lines;
    if (vertices->HasArcs()) {
        lines = std::make_unique<d2aVertexList>(*vertices);
        lines->ConvertToLines(aberration);
        vertices = lines.get();
    }
    d2aPolygonL* made =
        OutlineOf(vertices->ConvertToEquidistant(distance, !open, keepVertices, dropLast), open);
    // The outline lies in the parent's coordinates already: only its own
    // matrix, none of the source object's, is carried over.
    made->SetTransformMatrix(outline.GetTransformMatrix());
    return made;
}
