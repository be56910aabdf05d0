// The property editing of canvas objects. It lives beside the drawing, as
// edits with undo go through the command processor of the object's drawing.
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

bool d2aCanvasObject::EditProperties(const d2aPropertyId* id, bool withUndo)
{
    d2aNamedPropertyList properties;
    CollectProperties(properties, id, 0);
    d2aPropertyEditEvent event(this, &properties);
    ProcessEvent(event);
    if (!event.GetEdited() || properties.empty())
        return false;
    d2aCanvasCommandProcessor* processor = withUndo && m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (!processor) {
        for (const d2aNamedPropertyPtr& property : properties)
            SetProperty(property.Get());
        return true;
    }
    // Each value is a step of its own in the history.
    for (const d2aNamedPropertyPtr& property : properties)
        processor->Submit(new d2aCommand_SetCanvasProperty(this, property.Get()));
    return true;
}
