#include <derav2a/editor/d2aViewPrintout.h>

#include <derav2a/editor/d2aCanvasView.h>

namespace
{

// What the drawing printout prints for the kind: the view's visible area
// or the whole shown object.
std::int16_t DrawingPrintType(std::uint16_t kind)
{
    return kind == 1 || kind == 3 || kind == 4 ? d2aPRINT_DRAWING_PART : d2aPRINT_DRAWING;
}

} // namespace

d2aViewPrintout::d2aViewPrintout(wxPageSetupDialogData* pageSetup, d2aCanvasView* view, const wxString& title,
                                 const wxString& fileName, std::uint16_t kind, bool drawFrame, double number,
                                 bool stretched)
    : d2aDrawingPrintOut(pageSetup, view ? view->GetDrawingPart() : nullptr, title, fileName,
                         DrawingPrintType(kind), drawFrame, 0, stretched),
      m_view(view), m_kind(kind), m_number(number)
{
    SetFramePen(*wxRED_PEN);
}
