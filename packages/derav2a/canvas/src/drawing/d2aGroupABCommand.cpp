/*
 * Carries out one numbered operation on the objects of the group A layers. PreDo fills the options
 * from the habitat and checks the target layer; Do then picks a walker, hands it the layers,
 * target and converted lengths, and returns whether the walk changed anything. A refusal found in
 * PreDo is kept in m_refused, which stops Do and makes PostDo fail. Since Undo restores nothing,
 * the result of Do is what tells the drawing that it was modified.
 */
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aGroupABCommand.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayerGroupWalkers.h>
#include <derav2a/canvas/src/drawing/d2aConvertCommands.h>
#include <derav2a/canvas/src/drawing/d2aConvertPointsAtDistance.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/intl.h>

namespace
{

// The walkers' target layers stop below this one.
constexpr std::int32_t groupTargetLimit = 32766;

} // namespace

// The range from Or to SurfaceToPolygon covers the numbers 13 to 22. PointsAtDistance, 23, lies
// just outside it and so counts as modifying, as do 0 to 12.
d2aCommand_GroupAB::d2aCommand_GroupAB(d2aCanvasObject* start, const Args& args)
    : d2aCommand(false, d2aCommandId_GroupAB, NoCommandTypeId), m_args(args), m_start(start)
{
    // The operations between the groups are accepted and do nothing: they
    // leave the drawing unmodified.
    SetModifies(!(args.operation >= Or && args.operation <= SurfaceToPolygon));
}

d2aCommand_GroupAB::~d2aCommand_GroupAB() = default;

// The clone works on the same start object. It gets the options as they are now, but those without
// their own-value flag are read from the habitat again in its PreDo.
d2aObject* d2aCommand_GroupAB::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_GroupAB(m_start.Get(), m_args);
}

// Overwrites each option whose own-value flag is off, so a repeated PreDo follows the habitat's
// present settings. Without a habitat it fails before any option is touched.
bool d2aCommand_GroupAB::ResolveOptions()
{
    d2aHabitat* habitat = d2aCommandHabitat(this, m_start.Get());
    wxCHECK_MSG(habitat, false, "the group operations need the habitat of their drawing");
    if (!m_args.useOwnTarget)
        m_args.target = habitat->GetTarget();
    if (!m_args.useOwnClearTarget)
        m_args.clearTarget = habitat->GetClearTarget();
    if (!m_args.useOwnSelectedA)
        m_args.selectedA = habitat->GetGroupASelectedOnly();
    if (!m_args.useOwnSelectedB)
        m_args.selectedB = habitat->GetGroupBSelectedOnly();
    // The check takes a 32-bit layer by reference and treats -1 as a request for the habitat's
    // target. An unsigned 16-bit target can never be -1, so here only the limit counts: 32765
    // passes and 32766 is refused.
    std::int32_t target = m_args.target;
    // The user is told only if the previous check had not refused, so repeated attempts do not
    // repeat the message. A target that is available again clears the refusal.
    m_refused = !d2aCheckTargetLayer(habitat, target, !m_refused, groupTargetLimit);
    return !m_refused;
}

bool d2aCommand_GroupAB::PreDo()
{
    return m_start && ResolveOptions();
}

bool d2aCommand_GroupAB::Do()
{
    if (!m_start || m_refused)
        return false;
    const d2aHabitat* habitat = d2aCommandHabitat(this, m_start.Get());
    wxCHECK_MSG(habitat, false, "the group operations need the habitat of their drawing");
    // Success without a walk. The constructor turned the modifying mark off for this same range,
    // so the two conditions have to stay alike.
    if (m_args.operation >= Or && m_args.operation <= SurfaceToPolygon)
        return true;
    // True only when the walk changed something: the drawing then counts
    // the step as a modification, so the change is not lost on closing.
    return Walk(*habitat);
}

bool d2aCommand_GroupAB::Undo()
{
    // The operations are not undoable: undo stops at them and changes
    // nothing, neither the tree nor the drawing's modification count.
    return false;
}

// The habitat's lengths carry a unit while the walkers take plain numbers, so each length passes
// through here on its way to a walker.
double d2aCommand_GroupAB::Length(const d2aUnitValue& value) const
{
    return d2aDrawingLength(this, value);
}

// Translates the command's numbers into the walker's own codes, which are a separate set with
// partly different names: ToLinesArcs becomes PolygonPieces and RemoveRedundant becomes Reduce. An
// unknown number changes nothing and gives false.
bool d2aCommand_GroupAB::Walk(const d2aHabitat& habitat)
{
    using W = d2aWalker_LayerCanvasObjects;
    switch (m_args.operation) {
    case Delete:
        return WalkLayers(habitat, W::Delete);
    case Move:
        return WalkLayers(habitat, W::Move);
    case Copy:
        return WalkLayers(habitat, W::Copy);
    case PolylineContour:
        return WalkLayers(habitat, W::PolylineContour);
    case ToPolygons:
        return WalkLayers(habitat, W::ToPolygonsWithArcs);
    case ToPolygonsPlain:
        return WalkLayers(habitat, W::ToPolygonsWithoutArcs);
    case PolygonToArcs:
        return WalkLayers(habitat, W::PolygonToArcs);
    case PolylineToArcs:
        return WalkLayers(habitat, W::PolylineToArcs);
    case ToVectorPaths:
        return WalkLayers(habitat, W::ToVectorPaths);
    case ToLinesArcs:
        return WalkLayers(habitat, W::PolygonPieces);
    case ToPolylines:
        return WalkLayers(habitat, W::ToPolylines);
    case RemoveRedundant:
        return WalkLayers(habitat, W::Reduce);
    case DetectSmall:
        return WalkSmall(habitat);
    case PointsAtDistance:
        return WalkPointsAtDistance(habitat);
    default:
        return false;
    }
}

// One setup serves all layer operations, so lengths and circle detection are set even for those
// that move or delete. The walker must be complete before Start, which does the work and returns
// whether something changed.
bool d2aCommand_GroupAB::WalkLayers(const d2aHabitat& habitat, int operation)
{
    using W = d2aWalker_LayerCanvasObjects;
    W walker(d2aCanvasOFlags::AllFlags);
    walker.SetOperation(operation);
    walker.SetGroupA(habitat.GetGroupALayers());
    // Deleting, moving and copying keep to this drawing; the conversions
    // also go into the drawings of symbols.
    walker.SetSkipCameleonDrawings(operation == W::Delete || operation == W::Move || operation == W::Copy);
    // Deleting has no destination, so the walker gets no target layer for it.
    if (operation != W::Delete)
        walker.SetTarget(m_args.target);
    walker.SetRadiusMin(Length(habitat.GetRadiusMin()));
    walker.SetRadiusMax(Length(habitat.GetRadiusMax()));
    walker.SetArcAberration(Length(habitat.GetConversionAberration()));
    walker.SetLineAberration(Length(habitat.GetArcConversionAberration()));
    walker.SetDetectCircles(m_args.detectCircles);
    walker.SetReductionDistance(Length(habitat.GetSmallSize()));
    return walker.Start(m_start.Get());
}

bool d2aCommand_GroupAB::WalkSmall(const d2aHabitat& habitat)
{
    d2aWalker_DetectSmall walker(d2aCanvasOFlags::AllFlags, Length(habitat.GetSmallSize()));
    walker.SetGroupA(habitat.GetGroupALayers());
    walker.SetTarget(m_args.target);
    // The walk comes first because it gathers the report. A report that cannot be written is shown
    // as an error but leaves the result alone, as the drawing may have changed by then.
    const bool changed = walker.Start(m_start.Get());
    if (m_args.writeReport) {
        const std::string report = walker.GetReport();
        wxString error;
        if (!d2aAtomicFile::WriteFile(m_args.fileName, report.data(), report.size(),
                                      d2aAtomicFile::DefaultMode, &error))
            TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, error);
    }
    return changed;
}

// The conversion holds its distances and option as fixed values, and the walker template applies
// it to the objects it visits. It is therefore built before the walker.
bool d2aCommand_GroupAB::WalkPointsAtDistance(const d2aHabitat& habitat)
{
    const d2aConvertPointsAtDistance conversion(Length(habitat.GetPointDistance()), habitat.GetPointOption(),
                                                true, Length(habitat.GetArcConversionAberration()));
    d2aWalker_ForEachCanvasObject<d2aConvertPointsAtDistance> walker(conversion);
    walker.SetGroupA(habitat.GetGroupALayers());
    walker.SetTarget(m_args.target);
    return walker.Start(m_start.Get());
}
