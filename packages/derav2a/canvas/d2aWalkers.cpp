/*
 * Runs single tasks over a canvas tree by handing a walker to the tree, whose objects call
 * WalkTask back at the phases of their walk. A WalkTask picks out the phases it cares about, acts
 * on the object and mostly ends in d2aWalkPhaseAnswer, while m_stopWalking steers the walk and
 * m_result carries the outcome to Start. Some tasks go through d2aWalkQuickly, which calls
 * WalkTask directly where an object's own walk would add nothing; the others take the full walk.
 * What a task needs, such as a member, a target or a root, must be set before the walk begins.
 */
#include <derav2a/canvas/d2aWalkers.h>

#include <derav2a/canvas/d2aCameleonInst.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_CallMemberFuncW, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_ConnectEvent, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_FindCameleonInst, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_FindCanvasObject, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_FindAndSetCorridorPath, d2aWalker_FindCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_RemovePropertyCandoc, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_SetAvailable, d2aWalkerIOHandler);
wxIMPLEMENT_ABSTRACT_CLASS(d2aWalker_SetRoot, d2aWalkerIOHandler);

// ------------------------------------------------------------------ quickly

namespace
{

// Recurses over the plain objects itself and hands an object with a walk of its own, together with
// all below it, to Walker. Neither m_stopWalking nor the answer of WalkTask is looked at here, so
// a task cannot keep this path out of the children. For a group with one live and one released
// child the task runs twice: for the group, then one level deeper for the live child.
void WalkCanvasQuickly(d2aCanvasObject& object, wxObject* parent, d2aWalkerIOHandler& walker, int phase,
                       bool entersProperties)
{
    // Properties that walk an object matter only to a walker that enters them; with
    // entersProperties false such an object still takes the short path.
    if (!object.WalksPropertiesAndChildrenOnly() || (entersProperties && object.PropertiesWalkAnObject())) {
        object.Walker(parent, walker);
        return;
    }
    // The depth goes up before the task, which may read it, and comes down only after the
    // children, so siblings see equal depths.
    walker.IncDepth();
    walker.WalkTask(parent, &object, phase);
    if (object.HasChildren())
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (child && !child->GetRelease())
                WalkCanvasQuickly(*child, &object, walker, phase, entersProperties);
    walker.DecDepth();
}

} // namespace

void d2aWalkQuickly(d2aObject& object, wxObject* parent, d2aWalkerIOHandler& walker, int phase,
                    bool entersProperties)
{
    auto* canvasObject = wxDynamicCast(&object, d2aCanvasObject);
    // The short path makes no use check, so a walker that asks for one gets the ordinary walk, as
    // does an object that is not a canvas object.
    if (!canvasObject || walker.GetUseCheck()) {
        object.Walker(parent, walker);
        return;
    }
    WalkCanvasQuickly(*canvasObject, parent, walker, phase, entersProperties);
}

// --------------------------------------------------------------- call member

bool d2aWalker_CallMemberFuncW::WalkTask(wxObject* parent, wxObject* object, int event)
{
    m_currentParent = parent;
    // With a null member the walk still runs but calls nothing.
    if (d2aCanvasObject* o = d2aCanvasObjectBegun(object, event); o && m_member)
        (o->*m_member)(*this);
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_CallMemberFuncW::Start(d2aObject* object, Member member)
{
    m_member = member;
    // Passing true sends objects whose properties walk an object through the full walk, so that
    // canvas objects held there are called too.
    d2aWalkQuickly(*object, nullptr, *this, d2aWalkEvent_CanvasObjectBegin, true);
    return true;
}

// ------------------------------------------------------------ connect event

d2aWalker_ConnectEvent::d2aWalker_ConnectEvent(d2aObject* handler, wxEventType type, bool connect)
    : m_handler(handler), m_connect(connect), m_events{Event{type, {}, {}, {}}}
{
}

void d2aWalker_ConnectEvent::Initialize()
{
    d2aWalkerIOHandler::Initialize();
    // Without a handler WalkTask passes over every object; the event types and their classes are
    // kept.
    m_handler = nullptr;
    m_connect = true;
}

bool d2aWalker_ConnectEvent::Event::Chosen(const wxObject* object) const
{
    // Class infos are compared by address, one per class. A remembered answer holds only while the
    // class lists stay the same, which is why adding a class clears the answers.
    const wxClassInfo* const info = object->GetClassInfo();
    for (const auto& [known, chosen] : answers)
        if (known == info)
            return chosen;
    const bool chosen = ChosenClass(info);
    // A walk over a strange tree of very many classes asks on without them.
    if (answers.size() < 64)
        answers.emplace_back(info, chosen);
    return chosen;
}

bool d2aWalker_ConnectEvent::Event::ChosenClass(const wxClassInfo* info) const
{
    // Compared with the class's own text: no string is made per class.
    const wxChar* const className = info->GetClassName();
    // A name picks exactly that class, a class info also those derived from it: with B derived
    // from A, the name of A leaves B out while the class info of A takes it in. With both lists
    // empty nothing is chosen.
    if (std::any_of(classNames.begin(), classNames.end(),
                    [className](const wxString& name) { return name.Cmp(className) == 0; }))
        return true;
    return std::any_of(classInfos.begin(), classInfos.end(),
                       [info](const wxClassInfo* base) { return info->IsKindOf(base); });
}

bool d2aWalker_ConnectEvent::WalkTask(wxObject*, wxObject* object, int event)
{
    if ((event != d2aWalkEvent_CanvasObjectBegin && event != d2aWalkEvent_DrawingStart) || !m_handler)
        return d2aWalkPhaseAnswer(event);
    // The loop goes on after a match, so an object chosen by two entries gets both event types.
    for (const Event& chosen : m_events) {
        if (!chosen.Chosen(object))
            continue;
        // The cast is unchecked and relies on these two phases being raised for a d2aObject only.
        auto* o = static_cast<d2aObject*>(object);
        if (m_connect)
            o->ConnectEvent(chosen.type, m_handler.Get());
        else
            o->DisconnectEvent(chosen.type, m_handler.Get());
        m_result = true;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_ConnectEvent::Start(d2aObject* object)
{
    // The task acts at two phases, and the quick walk would call it for just one.
    object->Walker(nullptr, *this);
    return m_result;
}

// ---------------------------------------------------------------------- find

void d2aWalker_FindCanvasObject::Initialize()
{
    d2aWalkerIOHandler::Initialize();
    // Nothing matches a null target, so SetTarget must follow before the next Start.
    m_target = nullptr;
}

bool d2aWalker_FindCanvasObject::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == d2aWalkEvent_CanvasObjectBegin && m_target && object == m_target.Get()) {
        // Stop stays set: nothing more is entered.
        m_result = true;
        m_stopWalking = true;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_FindCanvasObject::Start(d2aObject* object)
{
    // An old hit would be reported again, and would keep the corridor walker, which shares this
    // Start, from marking anything.
    m_result = false;
    object->Walker(nullptr, *this);
    return m_result;
}

bool d2aWalker_FindCameleonInst::WalkTask(wxObject*, wxObject* object, int event)
{
    if (event == d2aWalkEvent_CanvasObjectBegin)
        if (auto* instance = wxDynamicCast(object, d2aCameleonInst))
            if (const d2aCameleon* cameleon = instance->GetCameleon()) {
                // The walk is not stopped at a hit, since Uses must know the cameleons of the
                // whole tree. Without a cameleon to look for, m_result stays false but the set is
                // still filled.
                m_used.insert(cameleon);
                m_result = m_result || cameleon == m_cameleon;
            }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_FindCameleonInst::Start(d2aObject* object)
{
    m_result = false;
    // A null object therefore leaves an empty set and the answer false.
    m_used.clear();
    if (object)
        object->Walker(nullptr, *this);
    return m_result;
}

bool d2aWalker_FindAndSetCorridorPath::WalkTask(wxObject*, wxObject* object, int event)
{
    // The stop keeps the walk out of an object's body and is lifted at its end so that the
    // children are reached. After a hit it must stay set.
    if (event == d2aWalkEvent_ObjectBodyStart) {
        m_stopWalking = true;
    } else if (event == d2aWalkEvent_ObjectBodyEnd) {
        if (!m_result)
            m_stopWalking = false;
    } else if (event == d2aWalkEvent_CanvasObjectBegin || event == d2aWalkEvent_CanvasObjectDone) {
        auto* o = dynamic_cast<d2aCanvasObject*>(object);
        if (!o || m_result)
            return true;
        // Set on the way down, cleared again on the way back up unless the
        // target was found below.
        const bool begin = event == d2aWalkEvent_CanvasObjectBegin;
        // With R holding A and B, and the target T in B: R and A are set, A is cleared when done,
        // then B and T are set. The hit makes the done phases of T, B and R return early above, so
        // R, B and T stay marked.
        o->SetIsOnCorridorPath(begin);
        if (begin && o == m_target.Get()) {
            m_result = true;
            m_stopWalking = true;
        }
    }
    return d2aWalkPhaseAnswer(event);
}

// ----------------------------------------------------------- remove property

d2aWalker_RemovePropertyCandoc::d2aWalker_RemovePropertyCandoc(const d2aPropertyId* id,
                                                               d2aCanvasOFlagsMask mask, bool all,
                                                               bool setPending)
    : m_mask(mask), m_all(all), m_setPending(setPending)
{
    // A null id leaves the list empty, and the walk then removes nothing until AddPropertyId is
    // called.
    if (id)
        m_ids.push_back(id);
}

bool d2aWalker_RemovePropertyCandoc::WalkTask(wxObject*, wxObject* object, int event)
{
    // These phases arrive only from objects that take the full walk; the quick one calls this for
    // the begin phase alone.
    if (event == d2aWalkEvent_ObjectBodyStart)
        m_stopWalking = true;
    else if (event == d2aWalkEvent_ObjectBodyEnd)
        m_stopWalking = false;
    d2aCanvasObject* o = d2aCanvasObjectBegun(object, event);
    if (o && o->CheckMask(m_mask)) {
        bool removed = false;
        // RemoveProperty stands before the or, so it runs for every id. The other way round, the
        // first success would skip the remaining ids.
        for (const d2aPropertyId* id : m_ids)
            removed = o->RemoveProperty(id, m_all) || removed;
        if (removed) {
            m_result = true;
            if (m_setPending)
                o->SetPending(true);
        }
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_RemovePropertyCandoc::Start(d2aObject* object)
{
    // The walk stops at every body: properties are never entered.
    d2aWalkQuickly(*object, nullptr, *this, d2aWalkEvent_CanvasObjectBegin, false);
    return m_result;
}

// ----------------------------------------------------------------- available

bool d2aWalker_SetAvailable::WalkTask(wxObject*, wxObject* object, int event)
{
    d2aCanvasObject* o = d2aCanvasObjectBegun(object, event);
    if (o && m_layers)
        m_layers->GetLayerInfo(o->GetLayer())->SetAvailable(true);
    if (o && m_part)
        m_part->GetLayerRenderInfo(o->GetLayer()).available = true;
    // True once one object was visited with a table or view to mark; with neither, nothing is
    // marked and it stays false.
    m_result = m_result || (o && (m_layers || m_part));
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_SetAvailable::Start(d2aObject* object)
{
    // A cameleon's layers are the same through each of its instances.
    SetCameleonsOnce(true);
    d2aWalkQuickly(*object, nullptr, *this, d2aWalkEvent_CanvasObjectBegin, true);
    return m_result;
}

// ---------------------------------------------------------------------- root

d2aWalker_SetRoot::d2aWalker_SetRoot(d2aDrawing* root) : m_root(root)
{
    m_skipCameleonDrawings = true;
}

bool d2aWalker_SetRoot::WalkTask(wxObject*, wxObject* object, int event)
{
    // Refuses both children passes of this one object. Its other phases, and the children of
    // objects reached through its properties, are answered as usual.
    if (object == m_childrenLater &&
        (event == d2aWalkEvent_ChildrenPass || event == d2aWalkEvent_SecondChildrenPass))
        return false;
    if (d2aCanvasObject* o = d2aCanvasObjectBegun(object, event))
        o->SetRoot(m_root, false);
    // A drawing held inside the tree (a cameleon's) is the root of its own
    // objects; the drawing does not let this walk descend.
    if (event == d2aWalkEvent_DrawingStart)
        if (auto* drawing = dynamic_cast<d2aDrawing*>(object); drawing && drawing != m_root)
            drawing->SetRootRecursive();
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_SetRoot::Start(d2aObject* object)
{
    object->Walker(nullptr, *this);
    return true;
}

void d2aWalker_SetRoot::WalkProperties(d2aCanvasObject& object, d2aDrawing* root)
{
    d2aWalkerIOHandler::Initialize();
    m_root = root;
    // The qualified call bypasses any override of DoWalker, so only the d2aObject share of the
    // walk runs.
    object.d2aObject::DoWalker(nullptr, *this);
}

bool d2aWalker_SetRoot::Start(d2aObject* object, d2aDrawing* root)
{
    // The reset comes first, so that nothing left from an earlier walk steers this one.
    d2aWalkerIOHandler::Initialize();
    m_root = root;
    return Start(object);
}

void d2aWalker_SetRoot::StartLeavingChildren(d2aCanvasObject* object)
{
    d2aWalkerIOHandler::Initialize();
    // A null root makes the same task clear roots instead of setting them. Drawings met inside
    // differ from null and so still give their objects their own root.
    m_root = nullptr;
    m_childrenLater = object;
    object->Walker(nullptr, *this);
    // The pointer is dropped at once, since the object may be gone before the walker is used
    // again.
    m_childrenLater = nullptr;
}
