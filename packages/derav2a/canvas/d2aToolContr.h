// The interactive side of one drawing part: what edit copies and tools need
// of the controller that hands them the part's window events. The tool stack
// and the event dispatch come with the tool framework; an edit copy only
// asks for its drawing part and for sub-edits.
#pragma once

#include <derav2a/general/d2aObject.h>

class d2aCanvasObject;
class d2aDrawingPart;
class d2aIterC;

class d2aToolContr : public d2aObject
{
    wxDECLARE_ABSTRACT_CLASS(d2aToolContr);

public:
    // The drawing part holds the controller, so it is not counted here.
    explicit d2aToolContr(d2aDrawingPart* drawingPart = nullptr);

    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart; }

    // Starts editing object (a child met inside an edit copy) in the
    // context's corridor. The base has no edit tool and answers false.
    virtual bool StartEditingObject(d2aCanvasObject* object, d2aIterC& ic);
    virtual bool StartEditingObject(d2aCanvasObject* object);

protected:
    // A controller belongs to its view and is never copied.
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }

private:
    d2aDrawingPart* m_drawingPart;
};
