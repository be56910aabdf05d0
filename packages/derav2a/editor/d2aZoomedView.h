// An overview window of a canvas view: the extent of the whole drawing, and
// inside it the area the view shows. It forgets its view when that view
// closes, and is redrawn whenever it is sized or the view's mapping
// changes.
#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <optional>
#include <utility>

class d2aBoundingBox;
class d2aCanvasView;
class d2aCloseViewEvent;
class d2aDocumentEvent;

class d2aZoomedView : public wxWindow
{
    wxDECLARE_DYNAMIC_CLASS(d2aZoomedView);
    wxDECLARE_EVENT_TABLE();

public:
    d2aZoomedView() = default;
    d2aZoomedView(wxWindow* parent, wxWindowID id, d2aCanvasView* view,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    d2aCanvasView* GetView() const { return m_view; }
    void SetView(d2aCanvasView* view) { m_view = view; }

    // The drawing's rectangle and the visible area's inside it for a client
    // of that size (at least 1 by 1); nothing for a drawing without extent.
    static std::optional<std::pair<wxRect, wxRect>> Rectangles(wxSize client, const d2aBoundingBox& drawing,
                                                               const d2aBoundingBox& visible);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMappingChanged(wxEvent& event);
    void OnUpdateViews(d2aDocumentEvent& event);
    void OnCloseView(d2aCloseViewEvent& event);

private:
    d2aCanvasView* m_view = nullptr;
};
