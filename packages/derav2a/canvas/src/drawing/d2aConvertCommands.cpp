/*
 * Replaces or supplements the chosen children of a parent with converted shapes, as one undoable
 * step. PreDo checks the target layer and picks the children, so it has to run before the first
 * Do. Do converts them all before it touches the parent, then parts pins, releases the replaced
 * children and appends the results. Undo uses the lists Do filled to take the results out, put the
 * children back and join the pins again. The offset family at the end shares the layer check but
 * only records its selection.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aConvertCommands.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <memory>

namespace
{

// The shared empty list answers "nothing" and is not the caller's.
struct ConvertedListDeleter {
    void operator()(d2aCanvasObjectList* list) const
    {
        if (list && list != wxNullCanvasObjectList)
            delete list;
    }
};
using ConvertedList = std::unique_ptr<d2aCanvasObjectList, ConvertedListDeleter>;

bool IsConvertedPolyline(const d2aCanvasObject* object)
{
    return wxDynamicCast(object, d2aPolylineL) != nullptr;
}

std::size_t ConvertedSegmentCount(const d2aPolygonL& polygon)
{
    return polygon.GetSegments()->size();
}

// Copies fill and stroke only; layer and Bin are set later by the add step in Convert. Returns its
// argument so that it can wrap a new expression.
d2aPolygonL* WithConvertedStyleOf(d2aPolygonL* made, const d2aCanvasObject& source)
{
    made->SetFill(source.GetFill());
    made->SetStroke(source.GetStroke());
    return made;
}

} // namespace

namespace
{

// The outlines a conversion starts from: a list the caller owns, the shared
// empty list or null.
d2aCanvasObjectList* ConversionOutlines(std::int32_t conversion, const d2aCanvasObject& object)
{
    // PolygonToArcs and PolylineToArcs end in the default branch: they work on the object itself
    // and need no outlines. The others ask for outlines with the transform applied, since the
    // results become children of the parent and no longer carry the source's matrix.
    switch (conversion) {
    case d2aCommand_ConvertMask::ToPolygonsWithArcs:
    case d2aCommand_ConvertMask::ToPolygonsWithoutArcs:
    case d2aCommand_ConvertMask::ToLinesArcs:
        return object.GetAsPolygons(true);
    case d2aCommand_ConvertMask::ToPolylines:
        return object.GetAsPolylines(true);
    case d2aCommand_ConvertMask::ToVectorPaths:
        return ConvertToVectorPaths(&object, true);
    default:
        return nullptr;
    }
}

} // namespace

d2aCanvasObjectList* ConvertToVectorPaths(const d2aCanvasObject* object, bool transform)
{
    if (!object)
        return wxNullCanvasObjectList;
    // The primitive shapes that draw themselves as vector paths, in the
    // order they are asked for; derived classes answer through their own
    // conversion.
    static const wxClassInfo* const shapes[] = {
        wxCLASSINFO(d2aRect),     wxCLASSINFO(d2aRectC),    wxCLASSINFO(d2aArrow),
        wxCLASSINFO(d2aCircle),   wxCLASSINFO(d2aEllipse),  wxCLASSINFO(d2aEllipticArc),
        wxCLASSINFO(d2aArc),      wxCLASSINFO(d2aPolygonL), wxCLASSINFO(d2aVectorPath),
        wxCLASSINFO(d2aText),     wxCLASSINFO(d2aEndsLine), wxCLASSINFO(d2aSLine),
        wxCLASSINFO(d2aPolylineL)};
    // Whichever class matches, the same virtual call follows, so the table decides only whether an
    // object is converted, not how. A null answer is turned into the shared empty list, which
    // spares callers a null check.
    for (const wxClassInfo* shape : shapes)
        if (object->IsKindOf(shape)) {
            d2aCanvasObjectList* paths = object->GetAsCanvasVpaths(transform);
            return paths ? paths : wxNullCanvasObjectList;
        }
    return wxNullCanvasObjectList;
}

double d2aDrawingLength(const d2aCommand* command, const d2aUnitValue& value)
{
    auto* processor = wxDynamicCast(command->GetCommandProcessor(), d2aCanvasCommandProcessor);
    const d2aDrawing* drawing = processor ? processor->GetDrawing() : nullptr;
    // A missing processor, a missing drawing or a scale of 0 counts as scale 1, which returns the
    // value unchanged and avoids a division by zero. With a value of 0.5 and a scale of 0.001 the
    // result is 500.
    const double scale = drawing && drawing->GetUnitsScale() != 0 ? drawing->GetUnitsScale() : 1;
    return value.GetValue() / scale;
}

// ---------------------------------------------------------------------------
// d2aCommand_ConvertMask
// ---------------------------------------------------------------------------

d2aCommand_ConvertMask::d2aCommand_ConvertMask(d2aCanvasObject* parent, std::int32_t conversion,
                                               std::int32_t targetLayer, d2aCanvasOFlagsMask mask,
                                               bool replace, bool useObjectLayer)
    : d2aCommand(true, d2aCommandId_ConvertMask, NoCommandTypeId), m_conversion(conversion),
      m_targetLayer(targetLayer), m_mask(mask), m_replace(replace), m_useObjectLayer(useObjectLayer),
      m_parent(parent)
{
}

d2aCommand_ConvertMask::~d2aCommand_ConvertMask() = default;

d2aObject* d2aCommand_ConvertMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    // Only the settings are passed on. The copy starts with empty lists and has to choose its own
    // children in its PreDo.
    return new d2aCommand_ConvertMask(m_parent.Get(), m_conversion, m_targetLayer, m_mask, m_replace,
                                      m_useObjectLayer);
}

bool d2aCommand_ConvertMask::PreDo()
{
    // The parent is tested first, so a null parent is refused without asking for a habitat. The
    // outcome is kept because Do and PostDo both read it.
    m_refused =
        !m_parent || !d2aCheckTargetLayer(d2aCommandHabitat(this, m_parent.Get()), m_targetLayer, true);
    if (m_refused)
        return false;
    // The choice is made once and reused by every later Do, so a redo converts the same children
    // even if the selection has changed since. Each entry in m_positions belongs to the entry of
    // m_chosen with the same index.
    d2aChooseChildren(*m_parent, m_mask, m_chosen, m_positions);
    return true;
}

// Disconnects the pins of a child that is about to leave the parent. Each parting is a command of
// its own, run directly and stored in m_partings, so that Undo can restore exactly these
// connections.
void d2aCommand_ConvertMask::PartPins(d2aCanvasObject* object)
{
    if (!object->HasChildren() || !object->GetHasPins())
        return;
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList()) {
        auto* pin = wxDynamicCast(child.Get(), d2aPin);
        if (!pin || pin->GetRelease())
            continue;
        // Parting rewrites the list it walks, and a connection parted and
        // joined again by an earlier undo leaves an empty slot behind.
        const d2aPin::Connections connections = pin->GetConnections();
        for (d2aPin* other : connections) {
            if (!other)
                continue;
            d2aSmrtPtr<d2aCommand_DisConnectPins> parting(new d2aCommand_DisConnectPins(pin, other));
            parting->Do();
            m_partings.push_back(parting);
        }
    }
}

bool d2aCommand_ConvertMask::Do()
{
    const d2aHabitat* habitat = d2aCommandHabitat(this, m_parent.Get());
    // The layer is checked again because it may have become unavailable between PreDo and a later
    // redo.
    if (m_refused || !m_parent || !d2aCheckTargetLayer(habitat, m_targetLayer, true))
        return false;
    wxCHECK_MSG(habitat, false, "a conversion needs the habitat of its drawing");
    // The habitat's lengths are brought into drawing units once, before the loop, and serve all
    // children.
    const Lengths lengths{d2aDrawingLength(this, habitat->GetRadiusMin()),
                          d2aDrawingLength(this, habitat->GetRadiusMax()),
                          d2aDrawingLength(this, habitat->GetConversionAberration()),
                          d2aDrawingLength(this, habitat->GetArcConversionAberration())};
    // A redo converts anew what the undo put back.
    m_added.clear();
    m_removed.clear();
    m_removedPositions.clear();
    m_partings.clear();
    auto position = m_positions.begin();
    for (const d2aCanvasObjectPtr& object : m_chosen) {
        // The position is read before the empty-result test below: skipping the increment for a
        // child without a result would pair all later children with wrong positions.
        const int at = *position++;
        d2aCanvasObjectList results;
        Convert(object.Get(), lengths, results);
        if (results.empty())
            continue;
        m_added.insert(m_added.end(), results.begin(), results.end());
        // Without replace, m_removed stays empty, so the originals remain and the results are
        // simply added beside them.
        if (m_replace) {
            m_removed.push_back(object);
            m_removedPositions.push_back(at);
        }
    }
    // Releasing starts only after every child has been converted. The pins are parted first, while
    // the object is still in place under its parent.
    for (const d2aCanvasObjectPtr& object : m_removed) {
        PartPins(object.Get());
        m_parent->ReleaseChild(object.Get(), false, false, true);
    }
    for (const d2aCanvasObjectPtr& made : m_added)
        m_parent->Append(made.Get());
    m_parent->SetPending(true);
    return true;
}

bool d2aCommand_ConvertMask::Undo()
{
    if (!m_parent)
        return false;
    // The results leave first, so that the list is back to the children that stayed and the
    // recorded positions fit again.
    if (m_parent->HasChildren()) {
        for (const d2aCanvasObjectPtr& made : m_added)
            m_parent->ReleaseChild(made.Get(), false, false, true);
    }
    m_added.clear();
    auto position = m_removedPositions.begin();
    for (const d2aCanvasObjectPtr& object : m_removed) {
        object->SetRelease(false);
        object->SetPending(true);
        // Putting the children back in recorded order makes each position valid when it is used.
        // If B (1) and C (2) were taken from A B C D, the list is A D; B at 1 gives A B D, then C
        // at 2 gives A B C D. In reverse order C at 2 would land behind D.
        m_parent->Insert(std::size_t(*position++), object.Get(), true);
    }
    // Pins are joined only after their owners are back in the parent, the last parting first, so
    // each undo meets the state its parting left.
    for (auto parting = m_partings.rbegin(); parting != m_partings.rend(); ++parting)
        (*parting)->Undo();
    // The records are spent now; m_chosen and m_positions stay, because a redo starts from them.
    m_removed.clear();
    m_removedPositions.clear();
    m_partings.clear();
    m_parent->SetPending(true);
    return true;
}

void d2aCommand_ConvertMask::Convert(d2aCanvasObject* object, const Lengths& lengths,
                                     d2aCanvasObjectList& results) const
{
    // One layer for all results of this child: its own, or the target layer narrowed to 16 bits.
    const std::uint16_t layer = m_useObjectLayer ? object->GetLayer() : std::uint16_t(m_targetLayer);
    auto add = [&](d2aCanvasObject* made) {
        made->SetLayer(layer);
        made->SetBin(true);
        // The results list holds its own reference, so shapes picked from the outlines survive
        // when that list is deleted at the end of this method.
        results.push_back(made);
    };
    // The outlines, owned here for the whole conversion.
    const ConvertedList outlines(ConversionOutlines(m_conversion, *object));
    const d2aCanvasObjectList none;
    // Null outlines are replaced by an empty list, so the loops below need no check of their own.
    const d2aCanvasObjectList& items = outlines ? *outlines : none;
    switch (m_conversion) {
    case PolygonToArcs: {
        auto* polyline = wxDynamicCast(object, d2aPolylineL);
        // A polyline with a width becomes a new polygon around its contour. One with width 0 is
        // still a d2aPolygonL and takes the next branch, where a copy of it is converted.
        if (polyline && polyline->GetContourWidth() != 0) {
            bool closed = true;
            d2aPolygonL* outline =
                WithConvertedStyleOf(new d2aPolygonL(polyline->GetAsVertexList(closed)), *object);
            outline->GetSegments()->ConvertPolylineToArcs(lengths.aberration, lengths.radiusMin,
                                                          lengths.radiusMax);
            add(outline);
        } else if (wxDynamicCast(object, d2aPolygonL)) {
            // The arc conversion rewrites the segments in place, so it runs on a deep copy; the
            // original has to stay unchanged for Undo to put back.
            auto* copy = static_cast<d2aPolygonL*>(object->Clone(clone_deep));
            copy->GetSegments()->ConvertPolygonToArcs(lengths.aberration, lengths.radiusMin,
                                                      lengths.radiusMax);
            add(copy);
        }
        break;
    }
    case PolylineToArcs:
        // A plain polygon gives no result here and therefore stays in the parent, even with
        // replace.
        if (IsConvertedPolyline(object)) {
            auto* copy = static_cast<d2aPolygonL*>(object->Clone(clone_deep));
            copy->GetSegments()->ConvertPolylineToArcs(lengths.aberration, lengths.radiusMin,
                                                       lengths.radiusMax);
            add(copy);
        }
        break;
    // Outlines need at least 3 segments: one with 2 is dropped, one with 3 is kept.
    case ToPolygonsWithArcs:
        for (const d2aCanvasObjectPtr& item : items)
            if (auto* polygon = wxDynamicCast(item.Get(), d2aPolygonL);
                polygon && ConvertedSegmentCount(*polygon) > 2)
                add(polygon);
        break;
    case ToPolygonsWithoutArcs:
        for (const d2aCanvasObjectPtr& item : items) {
            auto* polygon = wxDynamicCast(item.Get(), d2aPolygonL);
            if (!polygon)
                continue;
            if (IsConvertedPolyline(polygon)) {
                // Closed into a polygon of its outline, unless too few
                // points are left for one.
                bool closed = true;
                d2aPolygonL* outline =
                    WithConvertedStyleOf(new d2aPolygonL(polygon->GetAsVertexList(closed)), *polygon);
                // Keeps the new outline owned whichever shape is picked. If it has 2 segments, the
                // polyline itself is used and the outline is freed at the end of this block; if it
                // has 3, the results list takes a second reference and it lives on.
                d2aSmrtPtr<d2aCanvasObject> held(outline);
                d2aPolygonL* made = ConvertedSegmentCount(*outline) < 3 ? polygon : outline;
                made->GetSegments()->ConvertToLines(lengths.arcAberration);
                add(made);
            } else {
                // The segments are counted after the split into lines, not before: an outline of
                // two arcs has only 2 segments, yet its lines can be more than 2 and make a valid
                // polygon.
                polygon->GetSegments()->ConvertToLines(lengths.arcAberration);
                if (ConvertedSegmentCount(*polygon) > 2)
                    add(polygon);
            }
        }
        break;
    case ToVectorPaths:
        for (const d2aCanvasObjectPtr& path : items)
            add(path.Get());
        break;
    case ToLinesArcs:
        for (const d2aCanvasObjectPtr& item : items) {
            auto* polygon = wxDynamicCast(item.Get(), d2aPolygonL);
            if (!polygon)
                continue;
            polygon->SetLayer(layer);
            polygon->SetBin(true);
            const std::unique_ptr<d2aCanvasObjectList> pieces(polygon->GetAsLinesArcs(true));
            // Every piece becomes a separate result, so one child can be replaced by many lines
            // and arcs.
            for (const d2aCanvasObjectPtr& piece : *pieces)
                add(piece.Get());
        }
        break;
    case ToPolylines:
        for (const d2aCanvasObjectPtr& item : items) {
            auto* line = wxDynamicCast(item.Get(), d2aPolygonL);
            // A line of 1 or 2 segments gives no result, so Do leaves such a child where it is.
            if (!line || ConvertedSegmentCount(*line) <= 2)
                continue;
            // An outline that is a polyline already is taken as it is. Any other polygon is
            // rebuilt as a polyline from its segments and needs the style copied, since segments
            // carry no fill or stroke.
            add(IsConvertedPolyline(line)
                    ? line
                    : WithConvertedStyleOf(new d2aPolylineL(line->GetSegments()), *line));
        }
        break;
    // An unknown conversion yields no results, so Do removes and adds nothing.
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// The offset family
// ---------------------------------------------------------------------------

d2aCommand_OffsetFamilyMask::d2aCommand_OffsetFamilyMask(const d2aCommandId& id, d2aCanvasObject* parent,
                                                         d2aCanvasOFlagsMask mask, std::int32_t targetLayer,
                                                         bool flag, bool record, std::int32_t count)
    : d2aCommand(true, id, NoCommandTypeId), m_targetLayer(targetLayer), m_flag(flag), m_record(record),
      m_count(count), m_mask(mask), m_parent(parent)
{
}

bool d2aCommand_OffsetFamilyMask::PreDo()
{
    // A refusal is remembered for PostDo and also stops Do, should it be called all the same.
    m_refused = !d2aCheckTargetLayer(d2aCommandHabitat(this, m_parent.Get()), m_targetLayer, true);
    return !m_refused;
}

bool d2aCommand_OffsetFamilyMask::Do()
{
    if (m_refused || !d2aCheckTargetLayer(d2aCommandHabitat(this, m_parent.Get()), m_targetLayer, false))
        return false;
    // The records are rebuilt on every run, so a redo reflects the children that match the mask at
    // that time, unlike the conversion above, which keeps its first choice.
    m_chosen.clear();
    m_positions.clear();
    // With record off or without a parent the lists stay empty, and the command still succeeds.
    if (m_record && m_parent)
        d2aChooseChildren(*m_parent, m_mask, m_chosen, m_positions);
    return true;
}

bool d2aCommand_OffsetFamilyMask::Undo()
{
    // Nothing was released or added by Do: the records only go.
    m_chosen.clear();
    m_added.clear();
    m_positions.clear();
    return true;
}

// Defines the constructor and DoClone of one family member. The members differ only in class name
// and command id; DoClone has to be written per class so that a copy has the same type and id as
// its source.
#define D2A_OFFSET_FAMILY_COMMAND_IMPL(Name, Id)                                                             \
    Name::Name(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask, std::int32_t targetLayer, bool flag,       \
               bool record, std::int32_t count)                                                              \
        : d2aCommand_OffsetFamilyMask(Id, parent, mask, targetLayer, flag, record, count)                    \
    {                                                                                                        \
    }                                                                                                        \
    d2aObject* Name::DoClone(d2aCloneOptions, d2aRefMap*) const                                              \
    {                                                                                                        \
        return new Name(m_parent.Get(), m_mask, m_targetLayer, m_flag, m_record, m_count);                   \
    }

// Each class named here is declared by the matching macro list in the header, so a new member
// needs an entry in both places.
D2A_OFFSET_FAMILY_COMMAND_IMPL(d2aCommand_OffsetMask, d2aCommandId_OffsetMask)
D2A_OFFSET_FAMILY_COMMAND_IMPL(d2aCommand_MergeMask, d2aCommandId_MergeMask)
D2A_OFFSET_FAMILY_COMMAND_IMPL(d2aCommand_CreateRingMask, d2aCommandId_CreateRingMask)
D2A_OFFSET_FAMILY_COMMAND_IMPL(d2aCommand_PolygonToSurfaceMask, d2aCommandId_PolygonToSurfaceMask)
D2A_OFFSET_FAMILY_COMMAND_IMPL(d2aCommand_SurfaceToPolygonMask, d2aCommandId_SurfaceToPolygonMask)
