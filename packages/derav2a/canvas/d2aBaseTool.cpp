#include <derav2a/canvas/d2aBaseTool.h>

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

wxIMPLEMENT_ABSTRACT_CLASS(d2aBaseTool, d2aObject);

d2aBaseTool::d2aBaseTool(d2aToolContr* controller) : m_controller(controller)
{
    if (d2aDrawingPart* part = GetDrawingPart())
        m_parentobject = part->GetShowObject();
}

d2aDrawingPart* d2aBaseTool::GetDrawingPart() const
{
    return m_controller ? m_controller->GetDrawingPart() : nullptr;
}

d2aDrawing* d2aBaseTool::GetDrawing() const
{
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->GetDrawing() : nullptr;
}

d2aCanvasCommandProcessor* d2aBaseTool::GetCanvasCommandProcessor() const
{
    d2aDrawing* drawing = GetDrawing();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

wxWindow* d2aBaseTool::GetDisplayWindow() const
{
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->GetDisplayWindow() : nullptr;
}

void d2aBaseTool::AddEditobject(d2aCanvasObject* object)
{
    object->SetToolOwned(true);
    d2aCanvasObject::PropIdToolObject->SetValue(object, this);
    d2aCanvasObject::PropIdViewSpecific->SetValue(object, d2aSmrtPtr<d2aObject>(GetDrawingPart()));
    d2aCanvasObject* parent = m_parentobject.Get();
    if (!parent || !parent->GetRoot()) {
        wxFAIL_MSG("parentobject of tools has no drawing root set");
        return;
    }
    parent->Append(object);
    object->SetSnapTo(false);
}
