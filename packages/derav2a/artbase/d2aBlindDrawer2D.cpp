/*
 * Keeps the buffer size and the nesting count of drawing passes as plain numbers, and answers
 * requests that need real pixels with a debug report.
 */
#include <derav2a/artbase/d2aBlindDrawer2D.h>

#include <wx/debug.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aBlindDrawer2D, d2aDrawer2D);

d2aBlindDrawer2D::d2aBlindDrawer2D(int width, int height) : d2aDrawer2D(width, height) {}

void d2aBlindDrawer2D::SetBufferSize(int width, int height)
{
    m_bufferWidth = width;
    m_bufferHeight = height;
}

void d2aBlindDrawer2D::BlitBuffer(wxDC*, wxRect, const wxPoint&)
{
    wxFAIL_MSG("not useful here");
}

wxBitmap d2aBlindDrawer2D::GetSubBitmap(wxRect) const
{
    wxFAIL_MSG("d2aBlindDrawer2D has no buffer");
    // The asked rectangle plays no part: the bitmap has the buffer's size, with a side of 0 raised
    // to 1.
    return wxBitmap(std::max(m_bufferWidth, 1), std::max(m_bufferHeight, 1));
}

void d2aBlindDrawer2D::BeginDraw()
{
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "d2aBlindDrawer2D, unbalanced BeginDraw EndDraw");
    ++m_beginDraw_endDraw;
}

void d2aBlindDrawer2D::EndDraw()
{
    --m_beginDraw_endDraw;
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "d2aBlindDrawer2D, unbalanced BeginDraw EndDraw");
}
