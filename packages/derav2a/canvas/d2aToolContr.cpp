#include <derav2a/canvas/d2aToolContr.h>

wxIMPLEMENT_ABSTRACT_CLASS(d2aToolContr, d2aObject);

d2aToolContr::d2aToolContr(d2aDrawingPart* drawingPart) : m_drawingPart(drawingPart) {}

bool d2aToolContr::StartEditingObject(d2aCanvasObject*, d2aIterC&)
{
    return false;
}

bool d2aToolContr::StartEditingObject(d2aCanvasObject*)
{
    return false;
}
