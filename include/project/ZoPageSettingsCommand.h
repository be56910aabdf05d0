// The undoable change of a drawing's page setup: doing, undoing and redoing
// all exchange the drawing's page setup with the one the command holds.
// The view the change was made in gets a scroll area that fits the new
// page grid, as long as it still has its canvas.
#pragma once

#include "model/ZoDrawing.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

class d2aView;

class d2aCommand_ZoPageSettingsDrawing : public d2aCommand
{
public:
    d2aCommand_ZoPageSettingsDrawing(ZoDrawing* drawing, d2aView* view, const ZoDrawing::PageSetup& setup);

    static const d2aCommandId& CommandId();

    bool Do() override;
    bool Undo() override;

    // The page setup the next Do puts into the drawing.
    const ZoDrawing::PageSetup& GetPageSetup() const { return m_setup; }

private:
    d2aSmrtPtr<ZoDrawing> m_drawing;
    d2aAutoZeroPtr<d2aView> m_view;
    ZoDrawing::PageSetup m_setup;
};
