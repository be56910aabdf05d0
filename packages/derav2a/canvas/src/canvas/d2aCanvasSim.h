// A minimal scrolled window that shows a drawing part's buffer, without
// tools or scroll management of its own: it paints, keeps the buffer a
// little larger than itself and maps a world area onto its client area.
#pragma once

#include <wx/scrolwin.h>

#include <cstdint>

class d2aDrawingPart;

class d2aCanvasSim : public wxScrolledWindow
{
    wxDECLARE_CLASS(d2aCanvasSim);
    wxDECLARE_EVENT_TABLE();

public:
    // The part is not held; it shows its buffer here until it is gone.
    d2aCanvasSim(d2aDrawingPart* drawingPart, wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxHSCROLL | wxVSCROLL);
    ~d2aCanvasSim() override;

    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart; }
    void SetSizeMargin(std::int32_t pixels) { m_sizeMargin = pixels; }
    void SetScrollBarWidth(std::int16_t pixels) { m_scrollBarWidth = pixels; }

    void SetMappingShowAll(bool centre = true);
    void SetMappingWidthHeight(double x, double y, double width, double height);
    void SetMappingUpp(double x, double y, double uppX, double uppY);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnSize(wxSizeEvent& event);

private:
    // Client size with 0 taken as 1000 pixels.
    wxSize MappingClientSize() const;

    d2aDrawingPart* m_drawingPart;
    std::int32_t m_sizeMargin = 0;
    std::int16_t m_scrollBarWidth = 0;
};
