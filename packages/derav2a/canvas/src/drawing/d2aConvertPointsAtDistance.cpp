#include <derav2a/canvas/src/drawing/d2aConvertPointsAtDistance.h>

#include <derav2a/canvas/d2aPolylineL.h>

#include <memory>

bool d2aConvertPointsAtDistance::operator()(d2aWalker_LayerGroup& walker, d2aCanvasObject* parent,
                                            d2aCanvasObject* object) const
{
    if (!walker.InGroupA(object->GetLayer()))
        return false;
    if (walker.GetSelectedOnly() && !object->GetSelected())
        return false;
    auto make = [&](const d2aPolygonL& outline) {
        d2aPolygonL* made = d2aOutlineAtDistance(outline, m_distance, m_pointOption, true, m_aberration);
        made->SetBin(true);
        parent->Prepend(made);
        made->SetLayer(walker.GetTarget());
    };
    // A thin polygon or polyline that is only moved is its own outline: its
    // vertices with its matrix give the same points as its mapped copy,
    // without the copy. A scale, turn or skew would space the points in the
    // shape's own units instead of the drawing's.
    if (const auto* shape = wxDynamicCast(object, d2aPolygonL);
        shape && shape->GetContourWidth() == 0 && shape->GetTransformMatrix().IsTranslation()) {
        if (shape->GetSegments()->size() > 2)
            make(*shape);
        return true;
    }
    d2aCanvasObjectList* outlines = object->GetAsPolygons(true);
    if (outlines == wxNullCanvasObjectList || !outlines)
        return true;
    const std::unique_ptr<d2aCanvasObjectList> owned(outlines);
    for (const d2aCanvasObjectPtr& entry : *outlines) {
        const auto* outline = wxDynamicCast(entry.Get(), d2aPolygonL);
        if (!outline || outline->GetSegments()->size() <= 2)
            continue;
        make(*outline);
    }
    return true;
}
