// What every tool shares with the objects it edits: its controller and, by
// it, the drawing part, the drawing, its command processor and the display
// window; the object inside which it works; and the adding of its edit
// copies to that object as tool objects of this view.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/general/d2aObject.h>

class d2aCanvasCommandProcessor;
class d2aDrawing;
class d2aDrawingPart;
class d2aToolContr;
class wxWindow;

class d2aBaseTool : public d2aObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aBaseTool);

public:
    // The parent object is the drawing part's show object.
    explicit d2aBaseTool(d2aToolContr* controller);

    d2aToolContr* GetToolController() const { return m_controller; }
    d2aDrawingPart* GetDrawingPart() const;
    // Null when the drawing part shows nothing.
    d2aDrawing* GetDrawing() const;
    d2aCanvasCommandProcessor* GetCanvasCommandProcessor() const;
    wxWindow* GetDisplayWindow() const;

    d2aCanvasObject* GetParentObject() const { return m_parentobject.Get(); }
    void SetParentObject(d2aCanvasObject* parent) { m_parentobject = parent; }

    // The object becomes a tool object of this tool in this view and a child
    // of the parent object; it is no snap target while it is edited.
    void AddEditobject(d2aCanvasObject* object);

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }

    // Not owned: the controller's stack holds the tool.
    d2aToolContr* m_controller;
    d2aCanvasObjectPtr m_parentobject;
};
