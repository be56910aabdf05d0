#include <derav2a/canvas/src/drawing/d2aTreeRecord.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPolygonL.h>

void d2aTreeRecord::Record(d2aCanvasObject* object, bool below, bool segments)
{
    State state{object,
                {},
                object->GetTransformMatrix(),
                object->GetLayer(),
                object->GetSelected(),
                object->GetRelease(),
                nullptr};
    if (object->HasChildren())
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
            state.children.push_back(child.Get());
    if (auto* pin = wxDynamicCast(object, d2aPin))
        for (d2aPin* other : pin->GetConnections())
            m_connections.emplace_back(pin, other);
    if (auto* polygon = wxDynamicCast(object, d2aPolygonL); segments && polygon && polygon->GetSegments())
        state.segments = new d2aVertexList(*polygon->GetSegments());
    m_states.push_back(std::move(state));
    if (!below)
        return;
    // Copied: the vector of states grows while the children are recorded.
    const std::vector<d2aCanvasObject*> children = m_states.back().children;
    for (d2aCanvasObject* child : children)
        if (child)
            Record(child, true, segments);
}

void d2aTreeRecord::Restore()
{
    for (const State& state : m_states) {
        d2aCanvasObject& object = *state.object;
        if (!state.children.empty() || object.HasChildren()) {
            // Held while the list is refilled: it may hold the only
            // reference to some of them.
            const std::vector<d2aCanvasObjectPtr> keep(state.children.begin(), state.children.end());
            d2aCanvasObjectList& children = *object.CreateChildObjectList();
            children.clear();
            for (const d2aCanvasObjectPtr& child : keep)
                children.push_back(child.Get());
        }
        object.SetTransformMatrix(state.matrix);
        object.SetLayer(state.layer);
        object.SetRelease(state.released);
        if (object.GetSelectable())
            object.SetSelected(state.selected);
        if (state.segments)
            static_cast<d2aPolygonL&>(object).SetSegments(state.segments.Get());
        object.SetPending(true);
    }
    for (const auto& [pin, other] : m_connections)
        if (!pin->IsConnectedTo(other))
            pin->ConnectTo(other);
    Clear();
}

void d2aTreeRecord::Clear()
{
    m_states.clear();
    m_connections.clear();
}
