/*
 * Moves canvas objects carried by drag-and-drop data into the object that the drawing part shows.
 * OnData first has the data object filled, then DropCarried shifts the carried objects to the drop
 * point, detaches them from the carried drawing and submits them as one command. When there is no
 * command processor, they are appended directly.
 */
#include <derav2a/canvas/src/drawer/d2aDnDCanvasObjectDropTarget.h>

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <wx/log.h>

d2aDnDCanvasObjectDropTarget::d2aDnDCanvasObjectDropTarget(d2aDrawingPart* part)
    : wxDropTarget(new d2aDnDCanvasObjectDataCVG(nullptr, wxDataObject::Set)), m_part(part)
{
}

wxDragResult d2aDnDCanvasObjectDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult defaultResult)
{
    if (!GetData()) {
        wxLogError(_("Failed to get drag and drop data"));
        return wxDragNone;
    }
    return DropCarried(x, y, defaultResult);
}

wxDragResult d2aDnDCanvasObjectDropTarget::DropCarried(wxCoord x, wxCoord y, wxDragResult defaultResult)
{
    d2aDrawingPart* part = m_part.Get();
    if (!part || !part->GetDisplayWindow())
        return defaultResult;
    d2aDnDCanvasObjectDataCVG* data = GetCanvasData();
    d2aDrawing* carried = data ? data->GetDrawing() : nullptr;
    d2aCanvasObject* target = part->GetShowObject();
    if (!carried || !target || !carried->GetRootObject()->HasChildren())
        return defaultResult;
    const wxPoint2DDouble at = part->DeviceToWorld(x, y);
    d2aCanvasObjectList objects;
    // The drop point is added as an offset to every child, so the objects keep their distances
    // from one another. They are gathered in a list of their own because the carried drawing's
    // child list is emptied before they reach the target.
    for (const d2aCanvasObjectPtr& child : *carried->GetRootObject()->GetChildObjectList()) {
        if (!child)
            continue;
        child->Translate(at.m_x, at.m_y);
        child->SetPending(true);
        objects.push_back(child);
    }
    // The objects change owner: the carried drawing lets go of them.
    carried->GetRootObject()->GetChildObjectList()->clear();
    // The data object has to forget the objects as well, since they now belong to the target's
    // drawing.
    data->ForgetObjects();
    // One step the user can undo, seen by the tools as any other addition.
    d2aDrawing* drawing = part->GetDrawing();
    if (d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr) {
        processor->Submit(new d2aCommand_AddObjects(target, objects));
    } else {
        for (const d2aCanvasObjectPtr& object : objects)
            target->Append(object.Get());
    }
    return defaultResult;
}
