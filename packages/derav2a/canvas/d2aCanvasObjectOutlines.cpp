// A canvas object's outline as polygons and polylines: from its vertex list
// where it has one, else from its vector paths.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <memory>

namespace
{

// Every vector path of the list converted, in path order; null when nothing
// came of them.
d2aCanvasObjectList* ConvertVpaths(d2aCanvasObjectList* paths)
{
    if (!paths || paths == wxNullCanvasObjectList)
        return nullptr;
    const std::unique_ptr<d2aCanvasObjectList> owned(paths);
    auto result = std::make_unique<d2aCanvasObjectList>();
    for (const d2aCanvasObjectPtr& object : *paths) {
        const auto* path = wxDynamicCast(object.Get(), d2aVectorPath);
        if (!path)
            continue;
        const std::unique_ptr<d2aCanvasObjectList> converted(path->ConvertToCanvasObjects());
        result->splice(result->end(), *converted);
    }
    return result->empty() ? nullptr : result.release();
}

bool IsPlainPolygon(const d2aCanvasObject* object)
{
    return object && wxDynamicCast(object, d2aPolygonL) && !wxDynamicCast(object, d2aPolylineL);
}

} // namespace

d2aCanvasObjectList* d2aCanvasObject::GetAsPolygons(bool) const
{
    bool isPolygon = true;
    if (d2aVertexList* vertices = GetAsVertexList(isPolygon)) {
        // An open outline is no polygon: the list is dropped.
        const d2aSmrtPtr<d2aVertexList> held(vertices);
        if (isPolygon) {
            auto* list = new d2aCanvasObjectList();
            list->push_back(new d2aPolygonL(vertices));
            return list;
        }
    }
    d2aCanvasObjectList* converted = ConvertVpaths(GetAsCanvasVpaths(true));
    return converted ? converted : wxNullCanvasObjectList;
}

d2aCanvasObjectList* d2aCanvasObject::GetAsPolylines(bool) const
{
    d2aCanvasObjectList* list = nullptr;
    bool isPolygon = false;
    if (d2aVertexList* vertices = GetAsVertexList(isPolygon)) {
        // A shape that can only give its closed outline gives it closed.
        if (isPolygon)
            d2aShape::CloseRun(*vertices);
        list = new d2aCanvasObjectList();
        list->push_back(new d2aPolylineL(vertices));
    } else {
        list = ConvertVpaths(GetAsCanvasVpaths(true));
        if (!list)
            return wxNullCanvasObjectList;
    }
    // Polygons become lines on their own points; lines appended here are not
    // looked at again.
    const std::size_t count = list->size();
    auto entry = list->begin();
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsPlainPolygon(entry->Get()) ||
            static_cast<d2aPolygonL*>(entry->Get())->GetSegments()->size() < 3) {
            ++entry;
            continue;
        }
        auto* polygon = static_cast<d2aPolygonL*>(entry->Get());
        d2aShape::CloseRun(*polygon->GetSegments());
        auto* polyline = new d2aPolylineL(polygon->GetSegments());
        polyline->SetLayer(GetLayer());
        list->push_back(polyline);
        entry = list->erase(entry);
    }
    return list;
}
