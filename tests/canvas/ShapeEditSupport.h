// Edit copies as the editing code makes them, and the handle gestures a
// test sends to them, for the shapes' own edit modes.
#pragma once

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/event.h>

#include <sstream>
#include <string>

namespace canvastest
{

// The original lives in a drawing whose processor takes the commands; the
// copy is a clone marked as the original's edit copy in the given mode.
template <class T> struct EditCopy {
    EditCopy(T* shape, std::uint16_t editmode) : drawing(new d2aDrawing), original(shape)
    {
        drawing->GetRootObject()->Append(shape);
        shape->SetRoot(drawing.Get());
        shape->SetEditable(true);
        copy = static_cast<T*>(shape->Clone(d2aCanvasObject::CloneDeep));
        copy->SetRoot(drawing.Get());
        d2aCanvasObject::PropIdOriginal->SetValue(copy.Get(), d2aSmrtPtr<d2aCanvasObject>(shape));
        d2aCanvasObject::PropIdEditmode->SetValue(copy.Get(), editmode);
        copy->SetEditingRender(true);
        for (auto* id : {d2aCanvasObject::PropIdAllowrotation, d2aCanvasObject::PropIdAllowsizing,
                         d2aCanvasObject::PropIdAllowskew})
            id->SetValue(copy.Get(), true);
        if constexpr (requires { copy->DoStartEdit(editmode, editmode); })
            copy->DoStartEdit(editmode, 0);
    }
    // A restarted edit (Tab) links the original back to its copy, as a real
    // edit does until it ends: that link goes here, else the pair would
    // keep each other.
    ~EditCopy()
    {
        if (original)
            original->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
    }
    EditCopy(const EditCopy&) = delete;
    EditCopy& operator=(const EditCopy&) = delete;

    d2aHandle* Handle(const wxString& name) const { return wxDynamicCast(copy->Find(name), d2aHandle); }
    // A mouse event of the type on the named handle at (x, y), in the
    // copy's parent's coordinates; true when the copy acted on it.
    bool Send(const wxString& handle, wxEventType type, double x, double y)
    {
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(type != wxEVT_LEFT_UP);
        d2aHandleMouseEvent event(&ic, Handle(handle), x, y, mouse);
        return copy->ProcessEvent(event);
    }
    void Drag(const wxString& handle, double x, double y) { Send(handle, wxEVT_MOTION, x, y); }
    // A drag as the walk that finds the handle sends it: its context stands
    // at the copy, which stands in a parent with the given matrix; (x, y)
    // is a world position.
    void DragWithin(const d2aAffineMatrix& parent, const wxString& handle, double x, double y)
    {
        d2aIterC walk(ic.GetDrawingPart());
        const d2aIterCU outer(walk, parent);
        const d2aIterCU level(walk, copy.Get());
        wxMouseEvent mouse(wxEVT_MOTION);
        mouse.SetLeftDown(true);
        d2aHandleMouseEvent event(&walk, Handle(handle), x, y, mouse);
        copy->ProcessEvent(event);
    }
    void Release(const wxString& handle) { Send(handle, wxEVT_LEFT_UP, 0, 0); }
    d2aCanvasCommandProcessor& Processor() const { return *drawing->GetCanvasCommandProcessor(); }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<T> original;
    d2aSmrtPtr<T> copy;
    d2aIterC ic;
};

// Whether reading the text into a new object of the class fails.
template <class T> bool LoadFails(const std::string& text)
{
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    d2aSmrtPtr<T> object = new T;
    return !in.Load(stream, object.Get());
}

} // namespace canvastest
