/*
 * Writes a view's drawing part as SVG: after clearing leftover check flags, WriteSVG lends the
 * writer a local iterator, which must outlive the ExportToFile call that uses it.
 */
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>
#include <derav2a/svgio/d2aIOHandlerSVGOut.h>

bool d2aCanvasDocument::WriteSVG(d2aCanvasView* view, const wxString& filename, d2aCanvasObject*, double,
                                 double, const wxString&)
{
    wxCHECK_MSG(view && view->GetDrawingPart(), false, "no d2aCanvasView set for d2aCanvasDocument");
    ClearChecks();
    d2aIOHandlerSVGOut writer;
    d2aIterC ic(view->GetDrawingPart());
    writer.SetIterC(&ic);
    return ExportToFile(filename, &writer);
}
