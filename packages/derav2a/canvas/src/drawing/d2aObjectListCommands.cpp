#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{

// The position of object among the children that are not released, -1 when
// the parent does not hold it as a live child. Positions among live children
// stay right when the released ones are purged between a release and its
// undo, which all-children positions do not.
int LiveIndexOf(const d2aCanvasObject& parent, const d2aCanvasObject* object)
{
    if (!parent.HasChildren())
        return -1;
    int index = 0;
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        if (!child || child->GetRelease())
            continue;
        if (child.Get() == object)
            return index;
        ++index;
    }
    return -1;
}

// Whether the parent still lists the object, marked released and not yet
// purged by an update.
bool ListedReleased(const d2aCanvasObject& parent, const d2aCanvasObject* object)
{
    return object->GetRelease() && parent.Find(object);
}

// The object below from whose list the object waits to be purged, other
// than the one excepted, and the object's place among its live children.
d2aCanvasObject* ReleasingHolder(d2aCanvasObject& from, const d2aCanvasObject* object,
                                 const d2aCanvasObject* except, std::size_t& index)
{
    if (!from.HasChildren())
        return nullptr;
    std::size_t place = 0;
    for (const d2aCanvasObjectPtr& child : *from.GetChildObjectList()) {
        if (child.Get() == object && &from != except) {
            index = place;
            return &from;
        }
        place += child && !child->GetRelease();
    }
    for (const d2aCanvasObjectPtr& child : *from.GetChildObjectList())
        if (child && child.Get() != object)
            if (d2aCanvasObject* holder = ReleasingHolder(*child, object, except, index))
                return holder;
    return nullptr;
}

// Takes the object out of the parent's list at once, leaving its pins as
// they are: it stands joined in another parent.
void TakeOutOfList(d2aCanvasObject& parent, d2aCanvasObject* object)
{
    if (parent.HasChildren())
        parent.GetChildObjectList()->Release(object, false, false, true);
    parent.SetPending(true);
}

// The adds that are done, by object: an object may stand in two parents
// for a while, and a release from one of them must know it. Never freed:
// commands kept in statics may outlive any static of this file.
std::unordered_multimap<const d2aCanvasObject*, d2aCommand_AddObject*>& DoneAdds()
{
    static auto* adds = new std::unordered_multimap<const d2aCanvasObject*, d2aCommand_AddObject*>();
    return *adds;
}

} // namespace

// ---------------------------------------------------------------------------
// d2aCommand_AddObject
// ---------------------------------------------------------------------------

d2aCommand_AddObject::d2aCommand_AddObject(d2aCanvasObject* parent, d2aCanvasObject* object)
    : d2aCommand(true, d2aCommandId_AddObject, NoCommandTypeId), m_object(object), m_parent(parent)
{
}

d2aCommand_AddObject::~d2aCommand_AddObject()
{
    Register(false);
}

void d2aCommand_AddObject::Register(bool done)
{
    if (done == m_registered)
        return;
    m_registered = done;
    auto& adds = DoneAdds();
    if (done) {
        adds.emplace(m_object.Get(), this);
        return;
    }
    const auto [first, last] = adds.equal_range(m_object.Get());
    for (auto it = first; it != last; ++it)
        if (it->second == this) {
            adds.erase(it);
            return;
        }
}

d2aCommand_AddObject* d2aCommand_AddObject::AddedElsewhere(const d2aCanvasObject* object,
                                                           const d2aCanvasObject* except)
{
    const auto [first, last] = DoneAdds().equal_range(object);
    for (auto it = first; it != last; ++it) {
        d2aCanvasObject* parent = it->second->m_parent.Get();
        if (parent != except && LiveIndexOf(*parent, object) != -1)
            return it->second;
    }
    return nullptr;
}

bool d2aCommand_AddObject::Do()
{
    wxCHECK_MSG(m_object && m_parent, false, "d2aCommand_AddObject needs a parent and an object");
    // A redo before the parent's next update finds the object still listed:
    // it goes to the end once, not twice.
    if (ListedReleased(*m_parent, m_object.Get()))
        m_parent->ReleaseChild(m_object.Get(), false, false, true);
    else if (m_object->GetRelease())
        TakeFromReleasingParent();
    m_object->SetRelease(false);
    m_object->SetPending(true);
    m_object->SetParent(m_parent.Get());
    m_parent->Append(m_object.Get());
    Register(true);
    return true;
}

bool d2aCommand_AddObject::Undo()
{
    wxCHECK_MSG(m_object && m_parent, false, "d2aCommand_AddObject needs a parent and an object");
    m_object->SetParent(nullptr);
    Register(false);
    const d2aCanvasObjectPtr sharedWith = m_sharedWith;
    m_sharedWith = nullptr;
    if (sharedWith && LiveIndexOf(*sharedWith, m_object.Get()) != -1) {
        TakeOutOfList(*m_parent, m_object.Get());
        return true;
    }
    if (!m_takenFrom) {
        m_parent->ReleaseChild(m_object.Get(), false, false, false, false);
        return true;
    }
    // Marked released here, it would vanish from the parent the release's
    // undo gives it back to as well.
    m_parent->ReleaseChild(m_object.Get(), false, false, true, false);
    m_object->SetRelease(true);
    m_takenFrom->Insert(m_takenIndex, m_object.Get(), true);
    m_takenFrom = nullptr;
    return true;
}

void d2aCommand_AddObject::TakeFromReleasingParent()
{
    // The release flag is the object's own: cleared while another parent
    // still lists the object, it would stand there again as well.
    d2aDrawing* drawing = m_object->GetRoot();
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    std::size_t index = 0;
    d2aCanvasObject* holder = root ? ReleasingHolder(*root, m_object.Get(), m_parent.Get(), index) : nullptr;
    if (!holder)
        return;
    m_takenFrom = holder;
    m_takenIndex = index;
    holder->ReleaseChild(m_object.Get(), false, false, true, false);
}

// ---------------------------------------------------------------------------
// d2aCommand_AddObjects
// ---------------------------------------------------------------------------

d2aCommand_AddObjects::d2aCommand_AddObjects(d2aCanvasObject* parent, const d2aCanvasObjectList& objects)
    : d2aCommand(true, d2aCommandId_AddObjects, NoCommandTypeId), m_objects(objects), m_parent(parent)
{
}

bool d2aCommand_AddObjects::Do()
{
    wxCHECK_MSG(m_parent, false, "d2aCommand_AddObjects needs a parent");
    for (const d2aCanvasObjectPtr& object : m_objects)
        if (object)
            m_parent->Append(object.Get());
    return true;
}

bool d2aCommand_AddObjects::Undo()
{
    wxCHECK_MSG(m_parent, false, "d2aCommand_AddObjects needs a parent");
    if (m_parent->HasChildren()) {
        std::unordered_set<const d2aCanvasObject*> added;
        for (const d2aCanvasObjectPtr& object : m_objects)
            added.insert(object.Get());
        m_parent->GetChildObjectList()->remove_if(
            [&added](const d2aCanvasObjectPtr& child) { return added.count(child.Get()) != 0; });
    }
    m_parent->SetPending(true);
    return true;
}

// ---------------------------------------------------------------------------
// d2aCommand_ReleaseObject
// ---------------------------------------------------------------------------

d2aCommand_ReleaseObject::d2aCommand_ReleaseObject(d2aCanvasObject* parent, d2aCanvasObject* object,
                                                   std::int32_t noParentLink)
    : d2aCommand(true, d2aCommandId_ReleaseObject, NoCommandTypeId), m_object(object), m_parent(parent),
      m_noParentLink(noParentLink)
{
}

bool d2aCommand_ReleaseObject::PreDo()
{
    wxCHECK_MSG(m_object && m_parent, false, "d2aCommand_ReleaseObject needs a parent and an object");
    // Alone, the release and what it submits to keep the wires joined are
    // one step; none at all when the release is not kept for undo.
    d2aCanvasCommandProcessor* processor = d2aCanvasCommandProcessor::Of(*m_parent);
    if (processor && processor->GetCurrentGroup() == processor->GetRootGroup()) {
        m_group = processor->CommandGroupStart(GetName());
        m_forgetGroup = !processor->IsStoringSubmission();
    }
    m_object->PrepareCommand(m_parent.Get(), this);
    Unhook();
    return true;
}

bool d2aCommand_ReleaseObject::PostDo()
{
    if (m_group) {
        if (d2aCanvasCommandProcessor* processor = d2aCanvasCommandProcessor::Of(*m_parent)) {
            if (m_forgetGroup)
                processor->CommandGroupForget(m_group.Get());
            else
                processor->CommandGroupEnd(m_group.Get());
        }
        m_group = nullptr;
        m_forgetGroup = false;
    }
    return true;
}

void d2aCommand_ReleaseObject::Unhook()
{
    d2aCanvasObject* object = m_object.Get();
    if (!object->HasChildren())
        return;
    // What met at the object stays joined once the object is gone, and the
    // wires that met there are tidied (wires going too carry Bin).
    std::vector<d2aSmrtPtr<d2aWirePolylineL>> wires;
    if (object->GetHasPins()) {
        const d2aCanvasObjectList children = *object->GetChildObjectList();
        for (const d2aCanvasObjectPtr& child : children)
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && !pin->GetRelease())
                RememberWires(pin->GetConnections(), wires);
        for (const d2aCanvasObjectPtr& child : children)
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && !pin->GetRelease())
                pin->ConnectConnectionsTogether(true);
        object->DisConnectWith(nullptr, wxEmptyString, true);
    }
    UnhookMembers(wires);
    for (const d2aSmrtPtr<d2aWirePolylineL>& wire : wires)
        wire->OptimizeRerouteWires(m_parent.Get(), true, true, true);
}

void d2aCommand_ReleaseObject::RememberWires(const d2aPin::Connections& connections,
                                             std::vector<d2aSmrtPtr<d2aWirePolylineL>>& wires) const
{
    for (d2aPin* other : connections) {
        auto* wire =
            other && !other->GetRelease() ? wxDynamicCast(other->GetParent(), d2aWirePolylineL) : nullptr;
        if (wire && wire != m_object.Get() && wire->IsConnect() && !wire->GetBin() && !wire->GetRelease() &&
            std::find(wires.begin(), wires.end(), wire) == wires.end())
            wires.push_back(wire);
    }
}

void d2aCommand_ReleaseObject::UnhookMembers(std::vector<d2aSmrtPtr<d2aWirePolylineL>>& wires)
{
    // The pins of a group's members hold wires of the drawing as an
    // object's own pins do: left joined, they would point at pins the file
    // no longer writes. Joins inside the object go with it and stay.
    std::unordered_set<const d2aCanvasObject*> inside;
    std::vector<d2aCanvasObjectPtr> members;
    std::vector<const d2aCanvasObject*> open{m_object.Get()};
    while (!open.empty()) {
        const d2aCanvasObject* holder = open.back();
        open.pop_back();
        inside.insert(holder);
        if (holder->HasChildren())
            for (const d2aCanvasObjectPtr& child : *holder->GetChildObjectList())
                if (child && !child->GetRelease() && !wxDynamicCast(child.Get(), d2aPin)) {
                    members.push_back(child);
                    open.push_back(child.Get());
                }
    }
    for (const d2aCanvasObjectPtr& member : members) {
        if (!member->GetHasPins())
            continue;
        const d2aCanvasObjectList children = *member->GetChildObjectList();
        for (const d2aCanvasObjectPtr& child : children) {
            auto* pin = wxDynamicCast(child.Get(), d2aPin);
            if (!pin || pin->GetRelease())
                continue;
            d2aPin::Connections outside;
            for (d2aPin* other : pin->GetConnections())
                if (other && !other->GetRelease() && !inside.count(other->GetParent()))
                    outside.push_back(other);
            RememberWires(outside, wires);
            for (d2aPin* a : outside)
                for (d2aPin* b : outside)
                    if (a != b && !a->IsConnectedTo(b) && !d2aSubmitPinCommand(member.Get(), a, b, true))
                        a->ConnectTo(b);
            for (d2aPin* other : outside)
                if (!d2aSubmitPinCommand(member.Get(), pin, other, false))
                    pin->Disconnect(other);
        }
    }
}

bool d2aCommand_ReleaseObject::Do()
{
    wxCHECK_MSG(m_object && m_parent, false, "d2aCommand_ReleaseObject needs a parent and an object");
    // The hint holds only for this first run, and only while nothing was
    // submitted since it was given; a redo searches again.
    const bool hinted = m_hint >= 0 && !m_object->GetRelease() &&
                        d2aCommandProcessor::GetExecutionCount() == m_hintExecutions;
    m_index = hinted ? m_hint : LiveIndexOf(*m_parent, m_object.Get());
    m_hint = -1;
    if (m_index == -1) {
        // Marking an object the parent does not hold would hide it wherever
        // it does stand, and undo would then add it here.
        TheGeneralGlobal->ReportError(d2aError_canvasObjectRelease);
        return false;
    }
    if (m_noParentLink == 0)
        d2aCanvasObject::PropIdParent->SetValue(m_object.Get(), m_parent);
    m_takenNow = false;
    if (d2aCommand_AddObject* add = d2aCommand_AddObject::AddedElsewhere(m_object.Get(), m_parent.Get())) {
        TakeOutOfList(*m_parent, m_object.Get());
        add->SetSharedWith(m_parent.Get());
        m_takenNow = true;
        return true;
    }
    m_object->SetRelease(true);
    m_object->SetPending(true);
    return true;
}

bool d2aCommand_ReleaseObject::Undo()
{
    wxCHECK_MSG(m_object && m_parent, false, "d2aCommand_ReleaseObject needs a parent and an object");
    if (m_index == -1)
        return true;
    if (m_takenNow) {
        m_takenNow = false;
        m_object->SetPending(true);
        m_parent->Insert(std::size_t(m_index), m_object.Get(), true);
        return true;
    }
    const bool listed = ListedReleased(*m_parent, m_object.Get());
    m_object->SetRelease(false);
    m_object->SetPending(true);
    // Until the parent's next update the object still stands in its place;
    // inserting it again would show it twice.
    if (!listed)
        m_parent->Insert(std::size_t(m_index), m_object.Get(), true);
    return true;
}
