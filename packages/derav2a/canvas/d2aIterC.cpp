#include <derav2a/canvas/d2aIterC.h>

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>

namespace
{

const d2aAffineMatrix& Identity()
{
    static const d2aAffineMatrix identity;
    return identity;
}

// Pixels as world units at the drawer's horizontal scale.
double PixelsToWorld(const d2aDrawer2D* drawer, double pixels)
{
    const double scale = drawer->GetWorldToDevice().GetValue(0, 0);
    return scale ? pixels / scale : pixels;
}

} // namespace

bool d2aIterPP::SmrtPtrRelease()
{
    --m_refcount;
    if (m_refcount < 0) {
        wxASSERT_MSG(m_refcount >= 0, "d2aIterCU Own/Release not matched (extra Release calls)");
        m_refcount = 0;
        return false;
    }
    if (m_refcount > 0)
        return false;
    delete this;
    return true;
}

d2aIterC::d2aIterC(d2aDrawingPart* drawingPart, int level)
    : m_drawingPart(drawingPart), m_hitMargin(drawingPart->GetHitMarginWorld()), m_level(level)
{
    m_levels.reserve(16);
}

d2aIterC::d2aIterC() : m_drawingPart(new d2aDrawingPart(100, 100, new d2aBlindDrawer2D(100, 100)))
{
    m_levels.reserve(16);
    const d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    m_hitMargin = habitat ? habitat->GetHitMarginWorld() : 2.0;
}

d2aIterC::~d2aIterC()
{
    // Levels first: their objects may be held by nothing else.
    m_levels.clear();
    m_filter = nullptr;
    m_objectHit = nullptr;
}

void d2aIterC::SetHitMarginDevice(int pixels)
{
    m_hitMargin = PixelsToWorld(GetDrawer2D(), pixels);
}

double d2aIterC::GetTransformedHitMargin() const
{
    return GetInverseParentTransform().TransformDistance(m_hitMargin);
}

const d2aAffineMatrix& d2aIterC::GetTransform() const
{
    return m_levels.empty() ? Identity() : m_levels.back()->m_transform;
}

const d2aAffineMatrix& d2aIterC::GetInverseTransform() const
{
    return m_levels.empty() ? Identity() : m_levels.back()->m_inverse;
}

const d2aAffineMatrix& d2aIterC::GetInverseParentTransform() const
{
    // Level 1 is the drawing part's matrix, level 2 the top object.
    return m_levels.size() < 3 ? Identity() : m_levels[m_levels.size() - 2]->m_inverse;
}

d2aCanvasObject* d2aIterC::GetParent() const
{
    return m_levels.size() < 3 ? nullptr : m_levels[m_levels.size() - 2]->GetObject();
}

const d2aAffineMatrix& d2aIterC::GetMappingTransform() const
{
    return GetDrawer2D()->GetWorldToDevice();
}

const d2aAffineMatrix& d2aIterC::GetUserToDeviceTransform() const
{
    return GetDrawer2D()->GetUserToDevice();
}

void d2aIterC::Push(d2aCanvasObject* object, const d2aAffineMatrix& local, bool objectLevel)
{
    d2aSmrtPtr<d2aIterPP> level(new d2aIterPP(object, local, objectLevel));
    // A point of the new level goes through its local matrix first and the
    // parent's transform after.
    level->m_transform = m_levels.empty() ? local : m_levels.back()->m_transform * local;
    if (!m_disableInverse) {
        level->m_inverse = level->m_transform;
        level->m_inverse.Invert();
    }
    m_levels.push_back(std::move(level));
    if (objectLevel)
        ++m_level;
    GetDrawer2D()->PushTransform(local);
}

void d2aIterC::Pop()
{
    GetDrawer2D()->PopTransform();
    wxCHECK_RET(!m_levels.empty(), "level popped without a matching push");
    if (m_levels.back()->IsObjectLevel())
        --m_level;
    m_levels.pop_back();
}

d2aCanvasObject* d2aIterC::FlagLevelsOnCorridor()
{
    d2aCanvasObject* first = nullptr;
    for (const d2aSmrtPtr<d2aIterPP>& level : m_levels) {
        d2aCanvasObject* object = level->GetObject();
        if (!object)
            continue;
        object->SetIsOnCorridorPath(true);
        if (!first)
            first = object;
    }
    return first;
}

void d2aIterC::SetCorridorPathToObject(d2aCanvasObject* captureObject)
{
    // Without an object to capture there is no corridor to make.
    wxCHECK_RET(captureObject, "captureObject must not be null");
    m_foundCorridorEnd = false;
    d2aCanvasObject* first = FlagLevelsOnCorridor();
    captureObject->SetIsOnCorridorPath(true);
    m_drawingPart->SetCorridorCapture(first, captureObject);
    // The part takes the marks off its previous start and end, and those
    // may stand on this path (an edit copy in a group gives the mouse to
    // one of its handles): the path is marked again whole.
    FlagLevelsOnCorridor();
}

void d2aIterC::SetCorridorPath()
{
    m_foundCorridorEnd = false;
    d2aCanvasObject* first = FlagLevelsOnCorridor();
    if (m_levels.empty()) {
        m_drawingPart->SetCorridorCapture(first, first);
        return;
    }
    d2aCanvasObject* current = m_levels.back()->GetObject();
    if (current)
        current->SetIsOnCorridorPath(false);
    d2aCanvasObject* end = GetParent();
    if (!end)
        end = first;
    m_drawingPart->SetCorridorCapture(first, end);
    // As above: the previous start or end may stand on the path.
    FlagLevelsOnCorridor();
    if (current && current != first && current != end)
        current->SetIsOnCorridorPath(false);
}

void d2aIterC::Reset()
{
    m_perLayerMode = true;
    m_renderChildDerived = true;
    m_strokeWorldExtend = 0;
    m_updateHint = 0;
}

d2aIterCU::d2aIterCU(d2aIterC& ic, d2aCanvasObject* object) : m_ic(ic)
{
    ic.Push(object, object->GetTransformMatrix(), true);
}

d2aIterCU::d2aIterCU(d2aIterC& ic, const d2aAffineMatrix& matrix) : m_ic(ic)
{
    ic.Push(nullptr, matrix, false);
}

d2aIterCU::~d2aIterCU()
{
    m_ic.Pop();
}
