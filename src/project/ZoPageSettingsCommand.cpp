#include "project/ZoPageSettingsCommand.h"

#include "project/ZoView.h"

#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawingEvent.h>
#include <derav2a/docview/d2aView.h>

d2aCommand_ZoPageSettingsDrawing::d2aCommand_ZoPageSettingsDrawing(ZoDrawing* drawing, d2aView* view,
                                                                   const ZoDrawing::PageSetup& setup)
    : d2aCommand(true, CommandId(), NoCommandTypeId, wxString()), m_drawing(drawing), m_view(view),
      m_setup(setup)
{
}

const d2aCommandId& d2aCommand_ZoPageSettingsDrawing::CommandId()
{
    static const d2aCommandId id("ZoPageSettingsDrawing");
    return id;
}

bool d2aCommand_ZoPageSettingsDrawing::Do()
{
    wxCHECK_MSG(m_drawing, false, "no drawing for the page settings");
    const ZoDrawing::PageSetup before = m_drawing->GetPageSetup();
    m_drawing->SetPageSetup(m_setup);
    m_setup = before;
    d2aView* view = m_view.Get();
    if (auto* canvas = view ? dynamic_cast<d2aCanvas*>(view->GetDisplayWindow()) : nullptr) {
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        ZoViewCanvas::PageScrollArea(*m_drawing, minX, minY, maxX, maxY);
        canvas->SetScrollMaximum(minX, minY, maxX, maxY);
    }
    m_drawing->SendUpdateEvent(d2aUPDATE_ALL);
    return true;
}

bool d2aCommand_ZoPageSettingsDrawing::Undo()
{
    Do();
    return true;
}
