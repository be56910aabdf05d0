// What commands that change a whole subtree need to put it back exactly:
// per object its child list, matrix, layer, selection and release marks,
// the connections of its pins and, on request, its own vertex list. The
// very same objects come back, so that wires and references that point at
// them stay valid.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObject.h>

#include <cstdint>
#include <utility>
#include <vector>

#include <derav2a/canvas/d2aPin.h>

class d2aTreeRecord
{
public:
    // Records the object and, with below, every object under it; with
    // segments the vertex lists of polygons and polylines are copied. The
    // children of an object recorded without below must outlive the record.
    void Record(d2aCanvasObject* object, bool below, bool segments = false);
    // Puts every recorded object back as it was recorded and forgets it.
    void Restore();
    void Clear();
    bool IsEmpty() const { return m_states.empty(); }

private:
    // Only the recorded object itself is held: every child of a recorded
    // subtree is recorded in turn. Further references would make the
    // objects look shared to code that copies shared children apart.
    struct State {
        d2aCanvasObjectPtr object;
        std::vector<d2aCanvasObject*> children;
        d2aAffineMatrix matrix;
        std::uint16_t layer;
        bool selected;
        bool released;
        d2aSmrtPtr<d2aVertexList> segments;
    };

    std::vector<State> m_states;
    std::vector<std::pair<d2aPin*, d2aPin*>> m_connections;
};
