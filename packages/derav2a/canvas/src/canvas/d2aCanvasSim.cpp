/*
 * Paints a scrolled window by copying from the off-screen buffer of a drawing part, and steers
 * that buffer's size and world mapping. Size events resize the buffer through the part and queue
 * updates; paint events bring the part up to date and blit the invalid rectangles. The mapping
 * methods work out world units per pixel and hand them to the part's drawer. Without a part or
 * drawer nothing is drawn or mapped.
 */
#include <derav2a/canvas/src/canvas/d2aCanvasSim.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>

#include <wx/dcclient.h>

#include <algorithm>
#include <cstdlib>

wxIMPLEMENT_CLASS(d2aCanvasSim, wxScrolledWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasSim, wxScrolledWindow)
    EVT_PAINT(d2aCanvasSim::OnPaint)
    EVT_ERASE_BACKGROUND(d2aCanvasSim::OnEraseBackground)
    EVT_SIZE(d2aCanvasSim::OnSize)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aCanvasSim::d2aCanvasSim(d2aDrawingPart* drawingPart, wxWindow* parent, wxWindowID id,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style), m_drawingPart(drawingPart)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (m_drawingPart)
        m_drawingPart->SetDisplayWindow(this);
}

d2aCanvasSim::~d2aCanvasSim()
{
    // Another window may have taken over the part since, and its registration must stay. The part
    // is read here, so it has to outlive this window.
    if (m_drawingPart && m_drawingPart->GetDisplayWindow() == this)
        m_drawingPart->SetDisplayWindow(nullptr);
}

wxSize d2aCanvasSim::MappingClientSize() const
{
    wxSize client = GetClientSize();
    if (client.x <= 0)
        client.x = 1000;
    if (client.y <= 0)
        client.y = 1000;
    return client;
}

void d2aCanvasSim::OnPaint(wxPaintEvent&)
{
    // Made before the early return because wxWidgets wants a wxPaintDC in each paint handler; on
    // Windows the area would otherwise stay invalid and paint events would keep coming.
    wxPaintDC dc(this);
    if (!m_drawingPart || m_drawingPart->GetFreezeCount() != 0 || !m_drawingPart->GetDrawer2D())
        return;
    m_drawingPart->UpdateForPaint();
    d2aDrawer2D* drawer = m_drawingPart->GetDrawer2D();
    drawer->BeginDraw();
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
        wxRect rect = it.GetRect();
        // The buffer holds the unscrolled picture; the paint DC is scrolled.
        const wxPoint origin = CalcUnscrolledPosition(rect.GetPosition());
        drawer->BlitBuffer(&dc, wxRect(origin, rect.GetSize()), origin - rect.GetPosition());
    }
    drawer->EndDraw();
}

void d2aCanvasSim::OnSize(wxSizeEvent&)
{
    d2aDrawer2D* drawer = m_drawingPart ? m_drawingPart->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    const wxSize client = GetClientSize();
    const int wantWidth = client.x + 20 + m_sizeMargin, wantHeight = client.y + 20 + m_sizeMargin;
    const int oldWidth = std::max(0, drawer->GetBufferWidth()),
              oldHeight = std::max(0, drawer->GetBufferHeight());
    // The margin saves a new buffer for small changes. With a margin of 100, a client 800 wide
    // gives a buffer of 920; at 900 the wanted 1020 differs by only 100, so the old buffer stays
    // and still covers the client.
    if (std::abs(oldWidth - wantWidth) > m_sizeMargin || std::abs(oldHeight - wantHeight) > m_sizeMargin) {
        m_drawingPart->Update(d2aUPD_AREAS | d2aUPD_BLIT);
        m_drawingPart->SetBufferSize(wantWidth, wantHeight);
        if (wantWidth > oldWidth)
            m_drawingPart->AddPendingUpdateArea(oldWidth, 0, wantWidth - oldWidth, wantHeight);
        if (wantHeight > oldHeight)
            m_drawingPart->AddPendingUpdateArea(0, oldHeight, wantWidth, wantHeight - oldHeight);
    }
    m_drawingPart->Update(d2aUPD_ALL | d2aUPD_BLIT);
}

void d2aCanvasSim::SetMappingUpp(double x, double y, double uppX, double uppY)
{
    d2aDrawer2D* drawer = m_drawingPart ? m_drawingPart->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    const wxSize client = MappingClientSize();
    drawer->SetMappingDeviceRect(0, 0, client.x, client.y);
    drawer->SetMappingUpp(x, y, uppX, uppY);
}

void d2aCanvasSim::SetMappingWidthHeight(double x, double y, double width, double height)
{
    const wxSize client = MappingClientSize();
    const double uy = height / client.y, ux = width / client.x;
    // The larger ratio fits the whole area at equal scales: 2000 by 500 units in 1000 by 500
    // pixels give 2 and 1, so 2 is used. A zero width or height gives 1.
    const double upp = uy == 0 || ux == 0 ? 1 : std::max(ux, uy);
    SetMappingUpp(x, y, upp, upp);
}

void d2aCanvasSim::SetMappingShowAll(bool centre)
{
    d2aDrawer2D* drawer = m_drawingPart ? m_drawingPart->GetDrawer2D() : nullptr;
    d2aCanvasObject* top = m_drawingPart ? m_drawingPart->GetShowObject() : nullptr;
    if (!drawer || !top)
        return;
    const d2aBoundingBox box = m_drawingPart->GetShowObjectBox(1000);
    const double minX = box.GetMinX(), minY = box.GetMinY(), width = box.GetWidth(), height = box.GetHeight();
    drawer->HoldMappingEvents();
    // If the new mapping changes the client size, as scroll bars coming or going would, a second
    // pass fits to the new size. The limit of two keeps this from going back and forth.
    for (int pass = 0; pass < 2; ++pass) {
        const wxSize client = GetClientSize();
        const int w = client.x - m_scrollBarWidth < 1 ? client.x : client.x - m_scrollBarWidth;
        const int h = client.y - m_scrollBarWidth < 1 ? client.y : client.y - m_scrollBarWidth;
        const double upp = std::max(width / std::max(1, w), height / std::max(1, h));
        drawer->SetMappingDeviceRect(0, 0, client.x, client.y);
        // Puts the middle of the box on the middle of the client. A box from 0 to 1000 in 600
        // pixels at 2 units each starts at 500 - 300 * 2 = -100.
        if (centre)
            drawer->SetMappingUpp(minX + width / 2 - client.x / 2.0 * upp,
                                  minY + height / 2 - client.y / 2.0 * upp, upp, upp);
        else
            SetMappingWidthHeight(minX, minY, width, height);
        if (GetClientSize() == client)
            break;
    }
    m_drawingPart->Update(d2aUPD_ALL);
    drawer->ResumeMappingEvents();
    Refresh();
}
