/*
 * Builds a small canvas holding a text and two crossing lines, then fits the view to the text's
 * current box. MakeSample has to run first, because FitSample does nothing until the sample
 * exists.
 */
#include <derav2a/canvas/src/dialogs/d2aFontDialogParts.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

d2aCanvas* d2aFontDialogParts::MakeSample(wxWindow* parent, const wxSize& size, const wxString& text,
                                          int crossPixels)
{
    m_canvas = new d2aCanvas(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SUNKEN);
    m_canvas->SetYaxis(true);
    m_canvas->SetKeepScaleOnResize(true);
    d2aCanvasObject* root = m_canvas->GetDrawing()->GetRootObject();
    m_sample = new d2aText(text);
    m_sample->SetFill(*d2aStockFillTransparent);
    m_sample->SetStroke(d2aStroke(wxColour(0, 0, 0), 0.0, d2aSTROKE_SOLID));
    root->Append(m_sample);
    // These unit lengths only last until FitSample stretches the lines to suit the text.
    m_crossX = new d2aSLine(0, 0, 1, 0);
    m_crossY = new d2aSLine(0, 0, 0, 1);
    for (d2aSLine* line : {m_crossX, m_crossY}) {
        // A width in pixels: in the drawing's units the cross would grow
        // with the zoom and cover a small sample.
        line->SetStroke(d2aStroke(wxColour(192, 192, 192), crossPixels, d2aSTROKE_SOLID));
        root->Append(line);
    }
    return m_canvas;
}

void d2aFontDialogParts::FitSample(int alignment, const d2aFill* background)
{
    if (!m_sample)
        return;
    const d2aBoundingBox box = m_sample->GetCalculatedBoundingBox(1);
    if (!box.GetValid())
        return;
    const double w = box.GetWidth(), h = box.GetHeight();
    // Both lines take their length from the width, so the arms of the cross are equal even for a
    // long, low text.
    m_crossX->SetPosXY12(-2 * w, 0, 2 * w, 0, true);
    m_crossY->SetPosXY12(0, -2 * w, 0, 2 * w, true);
    // The margin is a sixth of the height on each side. A box at 0, 0 of 60 by 24 gives a view
    // from -4, -4 of 68 by 32. With wxMINX the view starts at -7 and ends at 61, so the text still
    // fits, as the shift of h / 8 is less than the margin.
    double x = box.GetMinX() - h / 6, y = box.GetMinY() - h / 6;
    const double width = w + h / 3, height = h + h / 3;
    x += (alignment & wxMINX ? -h / 8 : 0) + (alignment & wxMAXX ? h / 8 : 0);
    y += (alignment & wxMINY ? -h / 8 : 0) + (alignment & wxMAXY ? h / 8 : 0);
    // The else branch also removes a background set by an earlier call.
    if (background && (alignment & wxBASELINE_CONTRA))
        m_sample->SetFill(*background);
    else
        m_sample->SetFill(*d2aStockFillTransparent);
    if (width > 0 && height > 0)
        m_canvas->SetMappingWidthHeight(x, y, width, height, false);
    m_canvas->Refresh();
}
