/*
 * Paints the preview panes of the page setup dialog: the paper with its margins, the grid of
 * pages, and the header and footer text. OnDraw picks the painter by m_kind, and each painter asks
 * the dialog again for its values, so nothing is cached between repaints. The paper, header and
 * footer painters share one scheme: fit the sheet in whole pixels, derive millimetres per pixel
 * from its width and convert the distances with that. Paper sizes are in tenths of a millimetre.
 */
#include "project/ZoPageSetup.h"

#include "model/HeaderFooterData.h"

#include <wx/dc.h>

#include <algorithm>

namespace
{

// The paper, its shadow 5 pixels down and right of it and the page 5
// pixels up and left; the page's corner.
wxPoint ZoPreviewSheet(wxDC& dc, wxWindow& window, int x, int y, int width, int height)
{
    // Callers must place things by the returned corner, not by the x and y they passed: with d =
    // 5, a sheet asked for at (43, 70) has its page at (38, 65) and its shadow at (48, 75). The
    // shadow goes first because the white page covers most of it.
    const int d = window.FromDIP(5), pen = window.FromDIP(1);
    dc.SetPen(wxPen(*wxLIGHT_GREY, pen));
    dc.SetBrush(*wxLIGHT_GREY_BRUSH);
    dc.DrawRectangle(x + d, y + d, width, height);
    dc.SetPen(wxPen(*wxBLACK, pen));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x - d, y - d, width, height);
    return wxPoint(x - d, y - d);
}

int ZoPreviewPixels(double millimetres, double mmPerPixel)
{
    return int(millimetres / mmPerPixel + 0.5);
}

void ZoPreviewPrintable(wxDC& dc, wxWindow& window, const wxRect& area)
{
    dc.SetPen(wxPen(*wxBLACK, window.FromDIP(1), wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(area);
}

} // namespace

ZoPageSetupDialog::PrevCanvas::PrevCanvas(wxWindow* parent, ZoPageSetupDialog* dialog, int kind,
                                          const wxPoint& pos, const wxSize& size, long style)
    : m_dialog(dialog), m_kind(kind)
{
    if (!(style & (wxHSCROLL | wxVSCROLL)))
        style |= wxHSCROLL | wxVSCROLL;
    Create(parent, wxID_ANY, pos, size, style, "panel");
}

void ZoPageSetupDialog::PrevCanvas::OnDraw(wxDC& dc)
{
    switch (m_kind) {
    case 1:
        DrawPaper(dc);
        break;
    case 2:
        DrawPageGrid(dc);
        break;
    case 3:
    case 4:
        m_dialog->DrawHeaderFooterPreview(dc, m_kind == 3);
        break;
    default:
        break;
    }
}

bool ZoPageSetupDialog::PrevCanvas::ClearForPaper(wxDC& dc, wxSize& client, wxSize& paper) const
{
    // Clearing comes before the size check, so a false return leaves an empty pane and not the old
    // picture. Callers divide by these sizes and have to stop on false.
    dc.Clear();
    client = GetClientSize();
    paper = m_dialog->GetOrientedPaper();
    return paper.x > 0 && paper.y > 0 && client.x > 0 && client.y > 0;
}

void ZoPageSetupDialog::PrevCanvas::DrawPaper(wxDC& dc)
{
    wxSize client, paper;
    // No paper selected or nothing to draw into: no page.
    if (!ClearForPaper(dc, client, paper))
        return;
    const int W = client.x, H = client.y;
    // The sheet fits into a centred square of 80 percent of the shorter client side. In a pane of
    // 200 x 300 with paper of 2100 x 2970, s is 160 and r is 0.707, so the sheet is 113 x 160 at
    // (43, 70).
    const int s = int(std::min(W, H) / 100.0 * 80);
    const double r = double(paper.x) / paper.y;
    int px = 0, py = 0, pwid = 0, phei = 0;
    if ((double(W) / H < r && paper.y < paper.x) || (H < W && m_dialog->IsLandscape())) {
        pwid = s;
        phei = int(s / r);
        px = (W - s) / 2;
        py = (H - s) / 2 + (s - phei) / 2;
    } else {
        pwid = int(s * r);
        phei = s;
        px = (W - s) / 2 + (s - pwid) / 2;
        py = (H - s) / 2;
    }
    const wxPoint corner = ZoPreviewSheet(dc, *this, px, py, pwid, phei);
    if (pwid <= 0)
        return;
    // Millimetres per pixel, 210 / 113 = 1.858 for that sheet; a 25 mm margin is then 13 pixels.
    // One factor serves both axes because the sheet keeps the paper's proportions.
    const double k = double(paper.x / 10) / pwid;
    const int L = ZoPreviewPixels(m_dialog->ReadMillimetres(ID_MARGIN_LEFT, true), k);
    const int T = ZoPreviewPixels(m_dialog->ReadMillimetres(ID_MARGIN_TOP, true), k);
    const int R = ZoPreviewPixels(m_dialog->ReadMillimetres(ID_MARGIN_RIGHT, true), k);
    const int B = ZoPreviewPixels(m_dialog->ReadMillimetres(ID_MARGIN_BOTTOM, true), k);
    const int HP = ZoPreviewPixels(m_dialog->ReadMillimetres(ID_HEADER_POSITION, true), k);
    const int FP = ZoPreviewPixels(m_dialog->ReadMillimetres(ID_FOOTER_POSITION, true), k);
    const int t = std::max(1, ZoPreviewPixels(2, k));
    const wxColour bar(255, 180, 180);
    dc.SetPen(wxPen(bar, FromDIP(1)));
    dc.SetBrush(wxBrush(bar));
    dc.DrawRectangle(corner.x + L, corner.y + HP, pwid - L - R, t);
    dc.DrawRectangle(corner.x + L, corner.y + phei - t - FP, pwid - L - R, t);
    ZoPreviewPrintable(dc, *this, wxRect(corner.x + L, corner.y + T, pwid - L - R, phei - T - B));
}

void ZoPageSetupDialog::PrevCanvas::DrawPageGrid(wxDC& dc)
{
    const int nx = m_dialog->ReadPages(ID_PAGES_X), ny = m_dialog->ReadPages(ID_PAGES_Y);
    wxSize client, paper;
    if (!ClearForPaper(dc, client, paper))
        return;
    const int W = client.x, H = client.y;
    int gw = int(W / 100.0 * 80);
    const int gh = int(H / 100.0 * 80);
    // Height of the whole grid if it took the full width. With gw and gh both 240, paper of 2100 x
    // 2970 and 2 x 3 pages, it is 120 / 0.707 * 3 = 509; that exceeds 240, so the width shrinks by
    // the same ratio to 113.
    const int need = int((gw / nx) / (double(paper.x) / paper.y) * ny + 0.5);
    int height = need;
    if (gh < need) {
        gw = int(gw / (double(need) / gh));
        height = gh;
    }
    const int x0 = (W - gw) / 2, y0 = (H - height) / 2;
    dc.SetPen(wxPen(*wxBLACK, FromDIP(1)));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x0, y0, gw, height);
    dc.SetPen(wxPen(*wxBLUE, FromDIP(1), wxPENSTYLE_DOT));
    for (int i = 1; i < ny; ++i) {
        const int y = int(double(i) * height / ny + y0);
        dc.DrawLine(x0, y, x0 + gw, y);
    }
    for (int i = 1; i < nx; ++i) {
        const int x = int(double(i) * gw / nx + x0);
        dc.DrawLine(x, y0, x, y0 + height);
    }
    dc.SetTextForeground(*wxBLACK);
    // Stands for the widest page number: 6 pages are measured with 9, 12 pages with 99. The loop
    // takes the largest size from 11 down that fits a cell with the 3 and 1 pixel offsets used
    // below; if none fits, size 1 stays set.
    const wxString sample = wxString::Format("%d", nx * ny < 10 ? 9 : nx * ny < 100 ? 99 : 999);
    for (int size = 11; size >= 1; --size) {
        dc.SetFont(wxFont(wxFontInfo(size)));
        const wxSize extent = dc.GetTextExtent(sample);
        if (extent.x + 3 < gw / nx && extent.y + 1 < height / ny)
            break;
    }
    for (int r = 0; r < ny; ++r)
        for (int c = 0; c < nx; ++c)
            dc.DrawText(wxString::Format("%d", r * nx + c + 1), int(double(c) * gw / nx + x0 + 3),
                        int(double(r) * height / ny + y0 + 1));
}

void ZoPageSetupDialog::DrawHeaderFooterPreview(wxDC& dc, bool header)
{
    PrevCanvas& canvas = *m_previews[header ? 2 : 3];
    dc.Clear();
    const wxSize client = canvas.GetClientSize();
    const wxSize paper = GetOrientedPaper();
    const int W = client.x, H = client.y;
    const int pageW = W - canvas.FromDIP(10) - canvas.FromDIP(1);
    if (paper.x <= 0 || paper.y <= 0 || pageW <= 0 || H <= 0)
        return;
    const int pageH = int(pageW / (double(paper.x) / paper.y));
    const int x0 = (W - pageW) / 2;
    // The sheet is as wide as the pane allows and may be taller than it, so the end that matters
    // is anchored. With H = 100, a page height of 282 and 10 pixels of space, the header sheet
    // starts at 10 and runs off the bottom, the footer sheet starts at -192 and ends at 90.
    const int y0 = header ? canvas.FromDIP(10) : H - canvas.FromDIP(10) - pageH;
    const wxPoint corner = ZoPreviewSheet(dc, canvas, x0, y0, pageW, pageH);
    const double k = double(paper.x / 10) / pageW;
    const int L = ZoPreviewPixels(ReadMillimetres(ID_MARGIN_LEFT, false), k);
    const int T = ZoPreviewPixels(ReadMillimetres(ID_MARGIN_TOP, false), k);
    const int R = ZoPreviewPixels(ReadMillimetres(ID_MARGIN_RIGHT, false), k);
    const int B = ZoPreviewPixels(ReadMillimetres(ID_MARGIN_BOTTOM, false), k);
    const int HP = ZoPreviewPixels(ReadMillimetres(ID_HEADER_POSITION, false), k);
    const int FP = ZoPreviewPixels(ReadMillimetres(ID_FOOTER_POSITION, false), k);
    // An 8-point line, 1/9 inch, at the preview's scale.
    const int fontHeight = std::max(1, int((1.0 / 9) / ((paper.y / 10) / 25.4) * pageH + 0.5));
    ZoPreviewPrintable(dc, canvas, wxRect(corner.x + L, corner.y + T, pageW - R - L, pageH - B - T));
    dc.SetTextForeground(*wxBLACK);
    // A pixel height, not a point size; the width of 0 leaves the glyph width to the font.
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, fontHeight))));
    const HeaderFooterData& record = header ? m_data.m_header : m_data.m_footer;
    const wxString texts[] = {record.GetLeft(), record.GetMiddle(), record.GetRight()};
    const HeaderFooterData::FieldValues values = HeaderFooterData::MakeFieldValues(m_drawing, m_document);
    for (int i = 0; i < 3; ++i) {
        const wxString text = HeaderFooterData::ExpandFields(texts[i], 1, values);
        if (text.empty())
            continue;
        const wxSize extent = dc.GetTextExtent(text);
        // The left and right texts keep to the margins, but the middle one is centred on the page,
        // so unequal margins do not shift it.
        const int x = i == 0   ? corner.x + L
                      : i == 1 ? corner.x + pageW / 2 - extent.x / 2
                               : corner.x + pageW - R - extent.x;
        const int y = header ? corner.y + HP : corner.y + pageH - FP - extent.y;
        dc.DrawText(text, x, y);
    }
}
