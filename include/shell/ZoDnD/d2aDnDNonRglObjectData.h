// Copy and paste of canvas objects that belong to no controller: the main
// window uses it in drawings that are no controller's own, the symbol
// editor for its shapes. The custom format is named after what was copied,
// so that a paste target can refuse content that does not belong into it.
#pragma once

#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectDropTarget.h>

class d2aDnDNonRglObjectData : public d2aDnDCanvasObjectDataCVG
{
public:
    // The three names of the custom format.
    static constexpr const char* FormatCanvasObject = "d2aCanvasObject";
    static constexpr const char* FormatOnlyTopDrawing = "OnlyTopDrawing";
    static constexpr const char* FormatOnlySymEditor = "OnlySymEditor";

    d2aDnDNonRglObjectData(d2aDrawingPart* part, Direction direction);

    // "OnlySymEditor" when one of the objects only a symbol may hold is
    // among them (ports, splines, circles, ellipses and arcs), else
    // "OnlyTopDrawing" when one only a project drawing may hold is (an
    // element, a placed symbol, a water wire), else "d2aCanvasObject".
    static const char* FormatNameFor(const d2aCanvasObjectList& objects);
    // Whether format is one of the three names.
    static bool IsCustomFormat(const wxDataFormat& format);

protected:
    std::vector<wxDataFormat> Formats(Direction direction) const override;
    bool IsObjectsFormat(const wxDataFormat& format) const override { return IsCustomFormat(format); }
    bool AcceptsBitmap() const override { return false; }
};
