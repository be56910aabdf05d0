// One page with the drawing of a canvas view: the page setup's margins, the
// document's description centred at the top, its file at the bottom left,
// the drawing in the printable area and a red frame around it. Kinds 1, 3
// and 4 print what the view shows, the others the whole shown object.
#pragma once

#include <derav2a/canvas/src/drawer/d2aDrawingPrintOut.h>

class d2aCanvasView;

class d2aViewPrintout : public d2aDrawingPrintOut
{
public:
    // Neither the page setup nor the view is held.
    d2aViewPrintout(wxPageSetupDialogData* pageSetup, d2aCanvasView* view, const wxString& title,
                    const wxString& fileName, std::uint16_t kind, bool drawFrame, double number,
                    bool stretched);

    d2aCanvasView* GetView() const { return m_view; }
    std::uint16_t GetKind() const { return m_kind; }
    double GetNumber() const { return m_number; }

private:
    d2aCanvasView* m_view;
    std::uint16_t m_kind;
    double m_number;
};
