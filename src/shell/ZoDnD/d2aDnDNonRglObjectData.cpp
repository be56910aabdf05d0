/*
 * Picks the clipboard format name for copied canvas objects by the kind of drawing that can hold
 * them, and lists the names a paste accepts. On a copy, the constructor runs the cloned objects
 * through FormatNameFor and hands the result to the base class.
 */
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"

#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "model/Zoco.h"

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

namespace
{

bool IsOnlyForTopDrawing(d2aCanvasObject* object)
{
    if (wxDynamicCast(object, Zoco) || wxDynamicCast(object, d2aCameleonInst))
        return true;
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    // Without the test of WaterPin itself, a null one would equal a null begin pin class and the
    // wire would count.
    return wire && WaterPin && wire->GetWireBeginPinClass() == WaterPin;
}

bool IsOnlyForSymbol(d2aCanvasObject* object)
{
    if (wxDynamicCast(object, ZoPort) || wxDynamicCast(object, d2aCircle) ||
        wxDynamicCast(object, d2aEllipse) || wxDynamicCast(object, d2aEllipticArc) ||
        wxDynamicCast(object, d2aArc))
        return true;
    // Polylines and wires are polygons too.
    auto* polygon = wxDynamicCast(object, d2aPolygonL);
    return polygon && polygon->GetSpline();
}

} // namespace

d2aDnDNonRglObjectData::d2aDnDNonRglObjectData(d2aDrawingPart* part, Direction direction)
    : d2aDnDCanvasObjectDataCVG(part, direction)
{
    // Only a copy has clones to classify, so for Set the format stays as the base constructor left
    // it.
    if (direction == Set || !part || !GetDrawing())
        return;
    // The clones are of the classes and flags of what was copied.
    SetObjectsFormat(wxDataFormat(FormatNameFor(*GetDrawing()->GetRootObject()->GetChildObjectList())));
}

const char* d2aDnDNonRglObjectData::FormatNameFor(const d2aCanvasObjectList& objects)
{
    bool topDrawing = false;
    for (const d2aCanvasObjectPtr& object : objects) {
        if (!object)
            continue;
        // One symbol-only object settles the name at once, whatever came before: a Zoco followed
        // by a ZoPort gives FormatOnlySymEditor, a Zoco alone FormatOnlyTopDrawing. An empty list
        // ends as FormatCanvasObject.
        if (IsOnlyForSymbol(object.Get()))
            return FormatOnlySymEditor;
        topDrawing = topDrawing || IsOnlyForTopDrawing(object.Get());
    }
    return topDrawing ? FormatOnlyTopDrawing : FormatCanvasObject;
}

bool d2aDnDNonRglObjectData::IsCustomFormat(const wxDataFormat& format)
{
    return d2aDnDIsFormatNamed(format, FormatCanvasObject) ||
           d2aDnDIsFormatNamed(format, FormatOnlyTopDrawing) ||
           d2aDnDIsFormatNamed(format, FormatOnlySymEditor);
}

std::vector<wxDataFormat> d2aDnDNonRglObjectData::Formats(Direction direction) const
{
    if (direction != Set)
        return d2aDnDCanvasObjectDataCVG::Formats(direction);
    // These are the three names IsCustomFormat tests, so a new format has to be added in both
    // places.
    std::vector<wxDataFormat> list{wxDataFormat(FormatCanvasObject), wxDataFormat(FormatOnlyTopDrawing),
                                   wxDataFormat(FormatOnlySymEditor)};
    AddTextFormats(list, Set);
    return list;
}
