#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aDrawing, d2aObject);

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
    // The habitat's table as it stands now; a later change of it (the global
    // layer dialog edits it in place) is not this drawing's.
    m_layersSource = HabitatLayerSource();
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
    // A new root has nothing below it to walk, and the layer table is not
    // made yet.
    m_rootObject->SetRoot(this, false);
    // The clock alone: the local time of Now looks up the time zone with
    // every call, which every drawing read from a library would pay.
    m_creationTime = m_lastCheckTime = wxDateTime::UNow();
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
    else
        m_layersSource = other.m_layersSource;
    if ((options & 1) && other.m_rootObject) {
        const d2aCloneOptions rootOptions = (options & ~d2aCloneOptions(0x20)) | 0x200;
        if (refs) {
            m_rootObject = static_cast<d2aCanvasObject*>(other.m_rootObject->Clone(rootOptions, refs));
            refs->LinkReferences(true);
        } else {
            d2aSmrtPtr<d2aRefMap> local(new d2aRefMap);
            m_rootObject = static_cast<d2aCanvasObject*>(other.m_rootObject->Clone(rootOptions, local.Get()));
            // References out of the copied tree stay unresolved: that is
            // what a copy of part of a document is.
            local->LinkReferences(true);
        }
    } else {
        m_rootObject = other.m_rootObject;
    }
    SetRootRecursive();
    if (m_rootObject)
        m_rootObject->Update(3);
    m_contentObject = m_rootObject;
    m_creationTime = m_lastCheckTime = wxDateTime::UNow();
}

void d2aDrawing::ReleaseCommandProcessor()
{
    RemoveCommandProcessor();
}

d2aDrawing::~d2aDrawing()
{
    // The processor goes first: commands in its history may still refer to
    // the tree. Objects dying with the drawing must not make a new one.
    m_wantsCommandProcessor = false;
    m_commandProcessor = nullptr;
    // Objects that outlive the drawing (a root shared with a copy, an
    // object held elsewhere, a table held elsewhere) must not report to it
    // any more.
    if (m_rootObject && m_rootObject->GetRoot() == this) {
        if (m_rootObject->GetRefCount() > OwnHoldsOfRoot()) {
            m_rootObject->LeaveDrawingWithReleased(this);
            if (m_contentObject && m_contentObject->GetRoot() == this)
                m_contentObject->LeaveDrawingWithReleased(this);
        } else {
            EndTree();
        }
    }
    if (m_layersetup && m_layersetup->GetRefCount() > 1 && m_layersetup->GetRoot() == this)
        m_layersetup->SetRootRecursive(nullptr);
}

constinit thread_local const d2aDrawing::EndingLink* d2aDrawing::t_ending = nullptr;

bool d2aDrawing::IsEnding(const d2aDrawing* drawing)
{
    for (const EndingLink* link = t_ending; link; link = link->outer)
        if (link->drawing == drawing)
            return true;
    return false;
}

int d2aDrawing::OwnHoldsOfRoot() const
{
    return m_contentObject == m_rootObject ? 2 : 1;
}

void d2aDrawing::EndTree()
{
    const EndingLink link{this, t_ending};
    t_ending = &link;
    // The root and the content go before the rest of the drawing, which
    // stays whole for what the dying objects still tell it. A content that
    // is not the root (a root replaced, kept by the undo step that brings
    // it back) leaves as a child does.
    d2aSmrtPtr<d2aCanvasObject> content = std::move(m_contentObject);
    d2aSmrtPtr<d2aCanvasObject> root = std::move(m_rootObject);
    if (content && content != root)
        content->LeaveEndingDrawing();
    content = nullptr;
    root->LeaveEndingDrawing();
    root = nullptr;
    t_ending = link.outer;
}

bool d2aDrawing::SmrtPtrRelease()
{
    return ReleaseReference("d2aDrawing::Release Negative reference count");
}

d2aObject* d2aDrawing::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aDrawing(*this, options, refs);
}

d2aCanvasCommandProcessor* d2aDrawing::GetCanvasCommandProcessor() const
{
    if (!m_commandProcessor && m_wantsCommandProcessor)
        const_cast<d2aDrawing*>(this)->CreateCommandProcessor();
    return m_commandProcessor.Get();
}

void d2aDrawing::CreateCommandProcessor()
{
    m_wantsCommandProcessor = true;
    if (m_commandProcessor)
        m_commandProcessor->DisconnectEvent(wxEVT_NULL, this);
    m_commandProcessor = new d2aCanvasCommandProcessor(this, -1);
    // Views connect to the drawing alone: it hands these on to them.
    const wxEventType relayed[] = {d2aEVT_COMMAND_DONE, d2aEVT_COMMAND_UNDONE, d2aEVT_COMMAND_REDONE,
                                   d2aEVT_QUERY_UNDO,   d2aEVT_QUERY_REDO,     d2aEVT_UNDO_REDO_LABELS};
    for (const wxEventType type : relayed)
        m_commandProcessor->ConnectEvent(type, this);
}

void d2aDrawing::RemoveCommandProcessor()
{
    m_wantsCommandProcessor = false;
    if (m_commandProcessor)
        m_commandProcessor->DisconnectEvent(wxEVT_NULL, this);
    m_commandProcessor = nullptr;
}

void d2aDrawing::ArrangeCameleons(int columns)
{
    wxCHECK_RET(columns >= 1, "columns >= 1");
    if (!m_rootObject || !m_rootObject->GetChildObjectList())
        return;
    double x = 50, y = 50;
    int count = 0;
    // A copy: moving a child must not disturb the walk over the list.
    const d2aCanvasObjectList children = *m_rootObject->GetChildObjectList();
    for (const d2aCanvasObjectPtr& child : children) {
        auto* cameleon = wxDynamicCast(child.Get(), d2aCameleon);
        if (!cameleon || cameleon->GetRelease())
            continue;
        const d2aBoundingBox& box = cameleon->GetBbox();
        if (count % columns == 0) {
            x = 50;
            y += box.GetHeight() + d2aCameleon::PlacementSpacingY;
        } else {
            x += box.GetWidth() + d2aCameleon::PlacementSpacingX;
        }
        cameleon->SetPosXY(x, y);
        ++count;
    }
}

void d2aDrawing::CloneRootFrom(d2aDrawing* other)
{
    wxCHECK_RET(other && other->m_rootObject, "no drawing root to clone");
    d2aSmrtPtr<d2aRefMap> refs(new d2aRefMap);
    m_rootObject = static_cast<d2aCanvasObject*>(other->m_rootObject->Clone(0x2CF, refs.Get()));
    refs->LinkReferences(false);
    SetRootRecursive();
}

bool d2aDrawing::LinkReference(d2aObject* other)
{
    if (!other || m_rootObject)
        return false;
    auto* root = dynamic_cast<d2aCanvasObject*>(other);
    if (!root)
        return false;
    m_rootObject = root;
    root->SetCheck(true);
    return true;
}

d2aLayers* d2aDrawing::HabitatLayerSource() const
{
    d2aLayers* source = m_habitat ? m_habitat->GetLayerSnapshot() : nullptr;
    if (!source && m_useGlobalLayerSetup && DefaultHabitat())
        source = DefaultHabitat()->GetLayerSnapshot();
    return source;
}

d2aLayers* d2aDrawing::Layers() const
{
    // Cloned from the habitat's snapshot, which nobody changes: the same
    // table a clone made when the source was taken would be.
    if (!m_layersetup && m_layersSource) {
        m_layersetup = static_cast<d2aLayers*>(m_layersSource->Clone(clone_deep));
        m_layersSource = nullptr;
        m_layersetup->SetRootRecursive(const_cast<d2aDrawing*>(this));
    }
    return m_layersetup.Get();
}

bool d2aDrawing::IsListenedTo() const
{
    if (m_parent || GetNextHandler())
        return true;
    // Entries waiting for removal are null and listen no more.
    return m_dynamicEvents && std::any_of(m_dynamicEvents->begin(), m_dynamicEvents->end(),
                                          [](const wxDynamicEventTableEntry* entry) { return entry; });
}

d2aLayers* d2aDrawing::GetLayerSetup() const
{
    return Layers();
}

void d2aDrawing::SetLayerSetup(d2aLayers* layers)
{
    m_layersetup = layers;
    // Without a table of its own, the habitat's as it stands now, cloned
    // when it is asked for: a library of many drawings makes no copies
    // nobody looks at. Who listens is told of the table the drawing has
    // from now on.
    m_layersSource = layers ? nullptr : HabitatLayerSource();
    if (m_layersetup)
        m_layersetup->SetRootRecursive(this);
    d2aComEvent event(this, layers || IsListenedTo() ? Layers() : static_cast<d2aObject*>(nullptr),
                      d2aSIG_LAYERS_CHANGED);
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
    AnnounceCameleon(object);
}

void d2aDrawing::AnnounceCameleon(d2aCanvasObject* object)
{
    // The document learns of cameleons placed in it (it makes its root the
    // cameleon root).
    d2aCameleon* cameleon = wxDynamicCast(object, d2aCameleon);
    if (auto* instance = wxDynamicCast(object, d2aCameleonInst))
        cameleon = instance->GetCameleon();
    if (cameleon || wxDynamicCast(object, d2aCameleonInst)) {
        d2aCameleonEvent event(this, cameleon);
        ProcessEvent(event);
    }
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
    // A root-setting walk gives objects their own drawing: it does not
    // descend into another (the walker sets that one's tree itself).
    if (dynamic_cast<d2aWalker_SetRoot*>(&walker))
        return;
    // Walkers are about what is drawn: the layer table is no object of the
    // drawing's tree, and whoever needs it (its check flags for a save, its
    // drawing root) reaches it by itself.
    if (m_rootObject)
        m_rootObject->Walker(this, walker);
    d2aObject::DoWalker(parent, walker);
    walker.WalkTask(parent, this, d2aWalkEvent_DrawingEnd);
}
