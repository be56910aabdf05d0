/*
 * Carries the cut, copy, paste, undo and redo handling of the drawing editors as a template over
 * their window base. Clipboard commands go to ZoShapeClipboard with the current drawing part, and
 * history steps go to ZoEditorHistory with the command processor held in m_menuStringsProcessor.
 * The matching update handlers ask the same helpers whether a command may run, so menus and tool
 * bars follow the state of the part.
 */
#include "editing/ZoSymbolEdit/ZoDrawingEditorBase.h"

#include "editing/ZoSymbolEdit/ZoEditorHistory.h"
#include "editing/ZoSymbolEdit/ZoShapeClipboard.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

template <class Window> void ZoDrawingEditorBase<Window>::OnCutShape(wxCommandEvent&)
{
    ZoShapeClipboard::Cut(m_drawingPart);
}

template <class Window> void ZoDrawingEditorBase<Window>::OnCopyShape(wxCommandEvent&)
{
    ZoShapeClipboard::Copy(m_drawingPart);
}

template <class Window> void ZoDrawingEditorBase<Window>::OnPasteShape(wxCommandEvent&)
{
    ZoShapeClipboard::Paste(m_drawingPart, m_canvas);
}

template <class Window> void ZoDrawingEditorBase<Window>::OnUpdatePaste(wxUpdateUIEvent& event)
{
    event.Enable(ZoShapeClipboard::CanPaste(m_drawingPart));
}

template <class Window> void ZoDrawingEditorBase<Window>::OnUpdateCutCopy(wxUpdateUIEvent& event)
{
    event.Enable(ZoShapeClipboard::CanCutCopy(m_drawingPart));
}

template <class Window> void ZoDrawingEditorBase<Window>::OnUndo(wxCommandEvent&)
{
    ZoEditorHistory::Step(m_drawingPart, m_menuStringsProcessor, false);
}

template <class Window> void ZoDrawingEditorBase<Window>::OnRedo(wxCommandEvent&)
{
    ZoEditorHistory::Step(m_drawingPart, m_menuStringsProcessor, true);
}

template <class Window> void ZoDrawingEditorBase<Window>::OnUpdateUndo(wxUpdateUIEvent& event)
{
    // The drawing goes along as well, because a remembered processor only counts if it belongs to
    // this drawing or to the current document.
    ZoEditorHistory::Update(event, m_drawingPart, m_menuStringsProcessor, m_drawing.Get(), false);
}

template <class Window> void ZoDrawingEditorBase<Window>::OnUpdateRedo(wxUpdateUIEvent& event)
{
    ZoEditorHistory::Update(event, m_drawingPart, m_menuStringsProcessor, m_drawing.Get(), true);
}

// The member bodies live in this source file, so other units can link only the instantiations
// named here. A further window base needs a line of its own.
template class ZoDrawingEditorBase<wxFrame>;
template class ZoDrawingEditorBase<wxDialog>;
