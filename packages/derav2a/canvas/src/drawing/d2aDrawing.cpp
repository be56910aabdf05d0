#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawing, d2aObject);

const d2aSignal d2aSIG_LAYERS_CHANGED = wxNewEventType();
const d2aSignal d2aSIG_LAYER_AVAILABILITY_CHANGED = wxNewEventType();

namespace
{

d2aHabitat* DefaultHabitat()
{
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
}

} // namespace

d2aDrawing::d2aDrawing(const wxString& name, d2aHabitat* habitat)
{
    d2aDrawingId_noId();
    d2aDrawingId_cameleonrefs();
    m_drawingId = d2aDrawingId_normal();
    d2aDrawingId_physical();
    d2aDrawingId_programming();
    d2aDrawingId_appearances();
    m_habitat = habitat ? habitat : DefaultHabitat();
    m_layersetup = HabitatLayerSetup();
    if (m_habitat) {
        m_unitsAccuracy = m_habitat->GetUnitsAccuracy();
        m_unitsScale = m_habitat->GetUnitsScale();
        m_normalizeScale = m_habitat->GetNormalizeScale();
        m_units = m_habitat->GetUnits();
        m_unitsMeasure = m_habitat->GetUnitsMeasure();
    }
    m_rootObject = new d2aCanvasObject(0, 0);
    m_rootObject->Update(3);
    m_rootObject->SetAnyLayer(true);
    m_contentObject = m_rootObject;
    SetRootRecursive();
    m_creationTime = m_lastCheckTime = wxDateTime::Now();
    if (!name.empty())
        SetName(name);
}

d2aDrawing::d2aDrawing(const d2aDrawing& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aObject(other, options, refs), m_drawingId(other.m_drawingId), m_parent(other.m_parent),
      m_initialSizeX(other.m_initialSizeX), m_initialSizeY(other.m_initialSizeY),
      m_unitsAccuracy(other.m_unitsAccuracy), m_unitsScale(other.m_unitsScale),
      m_normalizeScale(other.m_normalizeScale), m_units(other.m_units), m_unitsMeasure(other.m_unitsMeasure),
      m_mayEdit(other.m_mayEdit), m_saveLayerSetup(other.m_saveLayerSetup),
      m_useGlobalLayerSetup(other.m_useGlobalLayerSetup), m_habitat(other.m_habitat)
{
    if (other.m_layersetup)
        m_layersetup = static_cast<d2aLayers*>(other.m_layersetup->Clone(clone_deep));
    if ((options & 1) && other.m_rootObject) {
        const d2aCloneOptions rootOptions = (options & ~d2aCloneOptions(0x20)) | 0x200;
        if (refs) {
            m_rootObject = static_cast<d2aCanvasObject*>(other.m_rootObject->Clone(rootOptions, refs));
            refs->LinkReferences(true);
        } else {
            d2aSmrtPtr<d2aRefMap> local(new d2aRefMap);
            m_rootObject = static_cast<d2aCanvasObject*>(other.m_rootObject->Clone(rootOptions, local.Get()));
            local->LinkReferences(false);
        }
    } else {
        m_rootObject = other.m_rootObject;
    }
    SetRootRecursive();
    if (m_rootObject)
        m_rootObject->Update(3);
    m_contentObject = m_rootObject;
    m_creationTime = m_lastCheckTime = wxDateTime::Now();
}

d2aDrawing::~d2aDrawing()
{
    // Objects that outlive the drawing (a root shared with a copy, a table
    // held elsewhere) must not report to it any more.
    if (m_rootObject && m_rootObject->GetRefCount() > 1 && m_rootObject->GetRoot() == this)
        m_rootObject->SetRootRecursive(nullptr);
    if (m_layersetup && m_layersetup->GetRefCount() > 1 && m_layersetup->GetRoot() == this)
        m_layersetup->SetRootRecursive(nullptr);
}

d2aObject* d2aDrawing::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aDrawing(*this, options, refs);
}

d2aLayers* d2aDrawing::HabitatLayerSetup() const
{
    const d2aLayers* source = m_habitat ? m_habitat->GetLayerSetup() : nullptr;
    if (!source && m_useGlobalLayerSetup && DefaultHabitat())
        source = DefaultHabitat()->GetLayerSetup();
    return source ? static_cast<d2aLayers*>(source->Clone(clone_deep)) : nullptr;
}

d2aLayers* d2aDrawing::GetLayerSetup() const
{
    return m_layersetup.Get();
}

void d2aDrawing::SetLayerSetup(d2aLayers* layers)
{
    m_layersetup = layers ? layers : HabitatLayerSetup();
    if (m_layersetup)
        m_layersetup->SetRootRecursive(this);
    d2aComEvent event(this, m_layersetup.Get(), d2aSIG_LAYERS_CHANGED);
    ProcessEvent(event);
}

void d2aDrawing::SetRootObject(d2aCanvasObject* root)
{
    wxCHECK_RET(root, "d2aDrawing its root object can not be NULL");
    m_rootObject = root;
    SetRootRecursive();
}

void d2aDrawing::SetRootRecursive()
{
    if (m_rootObject)
        m_rootObject->SetRootRecursive(this);
    if (m_layersetup)
        m_layersetup->SetRootRecursive(this);
}

void d2aDrawing::Append(d2aCanvasObject* object)
{
    wxCHECK_RET(object, "object must not be null");
    m_rootObject->Append(object);
}

void d2aDrawing::ClearPending(d2aCanvasObject* object)
{
    object->SetPending(false);
    if (const d2aCanvasObjectList* children = object->GetChildObjectList();
        children != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *children)
            if (child)
                ClearPending(child.Get());
}

void d2aDrawing::SetUpdatesPending(bool pending)
{
    if (m_ignorePendingObjects)
        return;
    if (!pending) {
        if (m_rootObject)
            ClearPending(m_rootObject.Get());
        if (m_layersetup)
            ClearPending(m_layersetup.Get());
    }
    m_updatesPending = pending;
}

bool d2aDrawing::ProcessEvent(wxEvent& event)
{
    if (!GetEvtHandlerEnabled())
        return false;
    // A handler may drop the last other reference to the drawing.
    d2aSmrtPtr<d2aDrawing> keep(GetRefCount() != 0 ? this : nullptr);
    if (m_parent)
        m_parent->ProcessEvent(event);
    event.Skip();
    return d2aObject::ProcessEvent(event);
}

void d2aDrawing::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    walker.WalkTask(parent, this, d2aWalkEvent_DrawingStart);
    if (m_layersetup)
        m_layersetup->Walker(this, walker);
    if (m_rootObject)
        m_rootObject->Walker(this, walker);
    d2aObject::DoWalker(parent, walker);
    walker.WalkTask(parent, this, d2aWalkEvent_DrawingEnd);
}
