// The drop target every drawing part gives its display window: canvas
// objects dropped there are added, at the drop point, to the object the
// part shows, as one undoable step.
#pragma once

#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectData.h>
#include <derav2a/general/d2aSmrtPtr.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include <wx/dnd.h>

class d2aDrawingPart;

using d2aDnDCanvasObjectDataCVG = d2aDnDCanvasObjectData<d2aIOHandlerCVGIn, d2aIOHandlerCVGOut>;

class d2aDnDCanvasObjectDropTarget : public wxDropTarget
{
public:
    // The part is not held: it reads null once the part is gone.
    explicit d2aDnDCanvasObjectDropTarget(d2aDrawingPart* part);

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult defaultResult) override;
    // Adds what the data object carries at the device point (OnData after
    // the data arrived).
    wxDragResult DropCarried(wxCoord x, wxCoord y, wxDragResult defaultResult);
    d2aDnDCanvasObjectDataCVG* GetCanvasData() const
    {
        return static_cast<d2aDnDCanvasObjectDataCVG*>(GetDataObject());
    }
    d2aDrawingPart* GetDrawingPart() const { return m_part.Get(); }

private:
    d2aAutoZeroPtr<d2aDrawingPart> m_part;
};
