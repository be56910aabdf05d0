// What the symbol editor's frame and its dialog share: the drawing part the
// user edits in, its drawing and canvas, the processor whose menu texts
// arrived last, and the handlers of the shape clipboard and of undo and
// redo, which work on them alike. Window is the frame or the dialog.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>
#include <wx/frame.h>

class d2aCanvas;
class d2aCommandProcessor;
class d2aDrawing;
class d2aDrawingPart;

template <class Window> class ZoDrawingEditorBase : public Window
{
public:
    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart; }

    void OnCutShape(wxCommandEvent& event);
    void OnCopyShape(wxCommandEvent& event);
    void OnPasteShape(wxCommandEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnUpdateCutCopy(wxUpdateUIEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);

protected:
    d2aDrawingPart* m_drawingPart = nullptr;
    d2aSmrtPtr<d2aDrawing> m_drawing;
    d2aCanvas* m_canvas = nullptr;
    d2aCommandProcessor* m_menuStringsProcessor = nullptr;
};

extern template class ZoDrawingEditorBase<wxFrame>;
extern template class ZoDrawingEditorBase<wxDialog>;
