/*
 * Shows a library element and, on a left press, arms a deep copy of it in the application together
 * with the id of its drawing. Events that are not held back here go on to the base canvas.
 */
#include "project/ZoPreviewCanvas.h"

#include "shell/AppPelko.h"

#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aRefMap.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoPreviewCanvas, d2aCanvas);

ZoPreviewCanvas::ZoPreviewCanvas()
{
    m_windowStyle = wxHSCROLL | wxVSCROLL;
}

ZoPreviewCanvas::ZoPreviewCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
    : d2aCanvas(parent, id, pos, size, style)
{
}

bool ZoPreviewCanvas::ProcessEvent(wxEvent& event)
{
    // The preview edits nothing: no mouse, wheel or framework signal
    // reaches the canvas's own handling.
    if (event.GetEventType() == d2aEVT_COM_EVENT)
        return true;
    if (wxDynamicCast(&event, wxMouseEvent)) {
        if (event.GetEventType() == wxEVT_LEFT_DOWN)
            ArmCopy();
        return true;
    }
    return d2aCanvas::ProcessEvent(event);
}

void ZoPreviewCanvas::ArmCopy()
{
    AppPelko* app = AppPelko::Get();
    if (!app || !m_previewObject)
        return;
    // The clone fills the map, and references are linked only once the whole copy exists. Without
    // an element the function has already returned, and what was armed before stays.
    d2aSmrtPtr<d2aRefMap> refs(new d2aRefMap);
    app->m_pendingLibElement = static_cast<d2aCanvasObject*>(m_previewObject->Clone(clone_deep, refs.Get()));
    refs->LinkReferences(true);
    app->m_pendingLibDrawingId = m_previewDrawingId;
}
