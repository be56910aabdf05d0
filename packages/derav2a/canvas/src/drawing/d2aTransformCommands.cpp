#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>

#include <algorithm>

namespace
{

constexpr std::uint32_t alignSnapSources = 0x6002400;

double AlignWidth(const d2aBoundingBox& box)
{
    return box.GetMaxX() - box.GetMinX();
}

double AlignHeight(const d2aBoundingBox& box)
{
    return box.GetMaxY() - box.GetMinY();
}

void AlignMoveBy(d2aCanvasObject* object, double dx, double dy)
{
    const d2aAffineMatrix& matrix = object->GetTransformMatrix();
    object->SetPosXY(matrix.GetValue(2, 0) + dx, matrix.GetValue(2, 1) + dy);
}

// Negates x (or y) about a centre.
void AlignMirrorAbout(d2aCanvasObject* object, bool negateX, const wxPoint2DDouble& centre)
{
    object->Translate(-centre.m_x, -centre.m_y);
    object->Mirror(!negateX, negateX);
    object->Translate(centre.m_x, centre.m_y);
}

void TurnAbout(d2aCanvasObject* object, double angle, double cx, double cy)
{
    d2aAffineMatrix matrix = object->GetTransformMatrix();
    matrix.Rotate(angle, cx, cy);
    object->SetTransformMatrix(matrix);
    object->SetPending(true);
}

} // namespace

// ---------------------------------------------------------------------------
// d2aCommand_MatrixMask
// ---------------------------------------------------------------------------

d2aCommand_MatrixMask::d2aCommand_MatrixMask(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask,
                                             bool withWires, const d2aCommandId& commandId)
    : d2aCommandMasked(parent, nullptr, mask, d2aCanvasOFlags::Selected2, false, withWires, commandId)
{
    SetModifies(true);
}

bool d2aCommand_MatrixMask::Begin()
{
    if (!OpenGroup())
        return false;
    m_matrices.clear();
    d2aCommandMasked::Do();
    return true;
}

std::vector<d2aCanvasObject*> d2aCommand_MatrixMask::Chosen() const
{
    std::vector<d2aCanvasObject*> chosen;
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || !parent->HasChildren())
        return chosen;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && !child->GetRelease() && child->CheckMask(GetObjectMask()) && !child->IsConnect())
            chosen.push_back(child.Get());
    return chosen;
}

void d2aCommand_MatrixMask::RecordMatrix(d2aCanvasObject* object)
{
    m_matrices.emplace_back(object, object->GetTransformMatrix());
}

void d2aCommand_MatrixMask::Exchange()
{
    for (auto& [object, matrix] : m_matrices) {
        const d2aAffineMatrix current = object->GetTransformMatrix();
        object->SetTransformMatrix(matrix);
        matrix = current;
        object->SetPending(true);
    }
}

bool d2aCommand_MatrixMask::Undo()
{
    d2aCommandMasked::Undo();
    Exchange();
    return true;
}

bool d2aCommand_MatrixMask::Redo()
{
    Exchange();
    d2aCommandMasked::Redo();
    return true;
}

bool d2aCommand_MatrixMask::PostDo()
{
    d2aCommandMasked::PostDo();
    CloseGroup();
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_TransformMask
// ---------------------------------------------------------------------------

d2aCommand_TransformMask::d2aCommand_TransformMask(d2aCanvasObject* parent, const d2aAffineMatrix& matrix,
                                                   d2aCanvasOFlagsMask mask, bool withWires)
    : d2aCommand_MatrixMask(parent, mask, withWires, d2aCommandId_TransformMask), m_matrix(matrix)
{
}

d2aObject* d2aCommand_TransformMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_TransformMask(GetParentObject(), m_matrix, GetObjectMask(), true);
}

bool d2aCommand_TransformMask::Do()
{
    if (!Begin())
        return false;
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || !parent->HasChildren())
        return true;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        if (!child || child->GetRelease() || !child->CheckMask(GetObjectMask()) ||
            (GetWithWires() && child->IsConnect()))
            continue;
        RecordMatrix(child.Get());
        child->SetTransformMatrix(m_matrix * child->GetTransformMatrix());
        child->SetPending(true);
    }
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_RotateMask
// ---------------------------------------------------------------------------

d2aCommand_RotateMask::d2aCommand_RotateMask(d2aCanvasObject* parent, double angle, std::int32_t mode,
                                             d2aCanvasOFlagsMask mask)
    : d2aCommand_MatrixMask(parent, mask, true, d2aCommandId_RotateMask), m_angle(angle), m_mode(mode)
{
}

d2aCommand_RotateMask::d2aCommand_RotateMask(d2aCanvasObject* parent, double angle, bool aboutCentre,
                                             d2aCanvasOFlagsMask mask)
    : d2aCommand_RotateMask(parent, angle, aboutCentre ? AboutOwnCentre : AboutPosition, mask)
{
}

d2aObject* d2aCommand_RotateMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_RotateMask(GetParentObject(), m_angle, m_mode, GetObjectMask());
}

bool d2aCommand_RotateMask::Do()
{
    if (!Begin())
        return false;
    const std::vector<d2aCanvasObject*> chosen = Chosen();
    // A common centre needs two objects; one alone turns about its own.
    std::int32_t mode = m_mode;
    wxPoint2DDouble common;
    if (mode == AboutCommonCentre) {
        d2aBoundingBox all;
        for (d2aCanvasObject* object : chosen)
            all.Expand(object->GetAlignmentBbox());
        if (chosen.size() >= 2)
            common = all.GetCentre();
        else
            mode = AboutOwnCentre;
    }
    for (d2aCanvasObject* object : chosen) {
        RecordMatrix(object);
        if (mode == AboutCommonCentre) {
            TurnAbout(object, m_angle, common.m_x, common.m_y);
        } else if (mode == AboutOwnCentre && !wxDynamicCast(object, d2aPort)) {
            const wxPoint2DDouble centre = object->GetBbox().GetCentre();
            TurnAbout(object, m_angle, centre.m_x, centre.m_y);
        } else {
            // About its own position, which stays exactly where it is.
            d2aAffineMatrix matrix = object->GetTransformMatrix();
            const double x = matrix.GetValue(2, 0), y = matrix.GetValue(2, 1);
            matrix.Rotate(m_angle, x, y);
            matrix.SetValue(2, 0, x);
            matrix.SetValue(2, 1, y);
            object->SetTransformMatrix(matrix);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_AlignMask
// ---------------------------------------------------------------------------

d2aCommand_AlignMask::d2aCommand_AlignMask(d2aCanvasObject* parent, std::int32_t mode,
                                           d2aCanvasOFlagsMask mask, bool snap)
    : d2aCommand_MatrixMask(parent, mask, true, d2aCommandId_AlignMask), m_mode(mode), m_snap(snap)
{
}

d2aObject* d2aCommand_AlignMask::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aCommand_AlignMask(GetParentObject(), m_mode, GetObjectMask(), false);
}

namespace
{

// The plain mode a dest mode stands for, -1 for none.
std::int32_t AlignPlainOfDest(std::int32_t mode)
{
    switch (mode) {
    case d2aCommand_AlignMask::MidYDest:
        return d2aCommand_AlignMask::MidY;
    case d2aCommand_AlignMask::MidXDest:
        return d2aCommand_AlignMask::MidX;
    case d2aCommand_AlignMask::MinXDest:
        return d2aCommand_AlignMask::MinX;
    case d2aCommand_AlignMask::MaxXDest:
        return d2aCommand_AlignMask::MaxX;
    case d2aCommand_AlignMask::MinYDest:
        return d2aCommand_AlignMask::MinY;
    case d2aCommand_AlignMask::MaxYDest:
        return d2aCommand_AlignMask::MaxY;
    case d2aCommand_AlignMask::MirrorXExtentDest:
        return d2aCommand_AlignMask::MirrorXExtent;
    case d2aCommand_AlignMask::MirrorYExtentDest:
        return d2aCommand_AlignMask::MirrorYExtent;
    default:
        return -1;
    }
}

} // namespace

wxPoint2DDouble d2aCommand_AlignMask::SnapOffset(d2aCanvasObject* object) const
{
    wxPoint2DDouble vertex;
    double dx = 0, dy = 0;
    if (m_engine && m_engine->RestrictObject(object, vertex, dx, dy, m_snapTargets))
        return wxPoint2DDouble(dx, dy);
    return wxPoint2DDouble(0, 0);
}

void d2aCommand_AlignMask::Place(d2aCanvasObject* object, std::int32_t mode, const d2aBoundingBox& extent,
                                 const d2aCanvasObject* reference)
{
    RecordMatrix(object);
    const bool isReference = object == reference;
    const d2aBoundingBox box = object->GetAlignmentBbox();
    const wxPoint2DDouble middle = extent.GetCentre();
    // Aligning leaves the reference where it is; mirroring turns it too.
    switch (mode) {
    case MidY:
        if (!isReference)
            AlignMoveBy(object, 0, middle.m_y - box.GetCentre().m_y);
        break;
    case MidX:
        if (!isReference)
            AlignMoveBy(object, middle.m_x - box.GetCentre().m_x, 0);
        break;
    case MinX:
        if (!isReference)
            AlignMoveBy(object, extent.GetMinX() - box.GetMinX(), 0);
        break;
    case MaxX:
        if (!isReference)
            AlignMoveBy(object, extent.GetMaxX() - box.GetMaxX(), 0);
        break;
    case MinY:
        if (!isReference)
            AlignMoveBy(object, 0, extent.GetMinY() - box.GetMinY());
        break;
    case MaxY:
        if (!isReference)
            AlignMoveBy(object, 0, extent.GetMaxY() - box.GetMaxY());
        break;
    case MirrorX:
        AlignMirrorAbout(object, true, box.GetCentre());
        break;
    case MirrorY:
        AlignMirrorAbout(object, false, box.GetCentre());
        break;
    case MirrorXExtent:
        AlignMirrorAbout(object, true, middle);
        break;
    case MirrorYExtent:
        AlignMirrorAbout(object, false, middle);
        break;
    default:
        return;
    }
    const wxPoint2DDouble snap = SnapOffset(object);
    if (snap.m_x != 0 || snap.m_y != 0)
        AlignMoveBy(object, snap.m_x, snap.m_y);
}

void d2aCommand_AlignMask::Distribute(const std::vector<d2aCanvasObject*>& chosen, bool inY,
                                      const d2aBoundingBox& extent)
{
    // One object has nothing to be spread against.
    if (chosen.size() < 2)
        return;
    auto low = [inY](const d2aBoundingBox& box) { return inY ? box.GetMinY() : box.GetMinX(); };
    auto size = [inY](const d2aBoundingBox& box) { return inY ? AlignHeight(box) : AlignWidth(box); };
    std::vector<std::pair<d2aCanvasObject*, d2aBoundingBox>> order;
    double sum = 0;
    // Later children first among equals: the list is taken backwards into
    // a stable sort.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        order.emplace_back(*it, (*it)->GetAlignmentBbox());
        sum += size(order.back().second);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto& a, const auto& b) { return low(a.second) < low(b.second); });
    const double first = inY ? extent.GetMinY() : extent.GetMinX();
    const double last = inY ? extent.GetMaxY() : extent.GetMaxX();
    const double gap = (last - first - sum) / double(order.size() - 1);
    double running = first;
    for (const auto& [object, box] : order) {
        RecordMatrix(object);
        const wxPoint2DDouble snap = SnapOffset(object);
        const double shift = running - low(box);
        AlignMoveBy(object, (inY ? 0 : shift) + snap.m_x, (inY ? shift : 0) + snap.m_y);
        running += size(box) + gap;
    }
}

bool d2aCommand_AlignMask::Do()
{
    if (!Begin())
        return false;
    d2aCanvasObject* parent = GetParentObject();
    const d2aHabitat* habitat = parent ? parent->GetHabitat() : nullptr;
    m_engine = m_snap && habitat ? habitat->GetRestrictionEngine() : nullptr;
    std::uint32_t sources = 0;
    if (m_engine) {
        sources = m_engine->GetSnapSourceFeatures();
        m_snapTargets = m_engine->GetSnapTargetFeatures();
        m_engine->SetSnapSourceFeatures(alignSnapSources);
        m_engine->SignalChange();
    }
    const std::vector<d2aCanvasObject*> chosen = Chosen();
    d2aBoundingBox extent;
    for (d2aCanvasObject* object : chosen)
        extent.Expand(object->GetAlignmentBbox());
    std::int32_t mode = m_mode;
    d2aCanvasObject* reference = nullptr;
    if (const std::int32_t plain = AlignPlainOfDest(m_mode); plain != -1) {
        mode = plain;
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected2())
                reference = child.Get();
        if (reference)
            extent = reference->GetAlignmentBbox();
    }
    if (mode == DistributeY || mode == DistributeX)
        Distribute(chosen, mode == DistributeY, extent);
    else
        for (d2aCanvasObject* object : chosen)
            Place(object, mode, extent, reference);
    if (m_engine) {
        m_engine->SetSnapSourceFeatures(sources);
        m_engine->SignalChange();
    }
    m_engine = nullptr;
    return true;
}
