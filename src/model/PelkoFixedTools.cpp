/*
 * Receives the com events of the fixed tools and, in builds with asserts, checks that an added
 * object comes with its canvas object.
 */
#include "model/PelkoFixedTools.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aNamedProperty.h>

wxIMPLEMENT_CLASS(PelkoFixedTools, d2aStToolFixedToolStyleEvtHandler);

// clang-format off
wxBEGIN_EVENT_TABLE(PelkoFixedTools, d2aStToolFixedToolStyleEvtHandler)
    EVT_COM_EVENT(PelkoFixedTools::OnComEvent)
wxEND_EVENT_TABLE();
// clang-format on

PelkoFixedTools::PelkoFixedTools(d2aToolContr* controller) : d2aStToolFixedToolStyleEvtHandler(controller) {}

void PelkoFixedTools::OnComEvent(d2aComEvent& event)
{
    // Skipped before the early return, so that every event goes on to further handlers.
    event.Skip();
    if (event.GetId() != sig_toolComEventAddObject)
        return;
    // Only the assert reads it, hence maybe_unused.
    [[maybe_unused]] d2aNamedProperty* property = event.GetProperty();
    wxASSERT_MSG(property && dynamic_cast<d2aCanvasObject*>(property->GetRefObject()),
                 "wxStaticCast() used incorrectly");
}
