// Windows that show one view each: a plain one and a scrolled one. The
// window connectors place new views into them.
#pragma once

#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/docview/d2aView.h>

#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

template <class W> class d2aViewWindow : public W
{
public:
    d2aViewWindow() { BindHandlers(); }
    d2aViewWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0)
        : W(parent, id, pos, size, style)
    {
        BindHandlers();
    }
    ~d2aViewWindow() override
    {
        // The view must not keep pointing at a window that is gone.
        if (m_view && m_view->GetDisplayWindow() == this)
            m_view->SetDisplayWindow(nullptr);
    }

    // Shows view in this window.
    void SetView(d2aView* view)
    {
        m_view = view;
        if (view)
            view->SetDisplayWindow(this);
        this->Refresh();
    }
    d2aView* GetView() const { return m_view; }

protected:
    void OnCloseView(d2aCloseViewEvent& event)
    {
        wxASSERT_MSG(event.GetView() == m_view.Get(), "view in d2aCloseViewEvent not equal to m_view");
        m_view = nullptr;
        this->Refresh(true);
        event.Skip();
    }
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        if constexpr (std::is_base_of_v<wxScrolledWindow, W>)
            this->DoPrepareDC(dc);
        if (m_view)
            m_view->OnDraw(dc);
    }

private:
    void BindHandlers()
    {
        this->Bind(d2aEVT_VIEW_CLOSE, &d2aViewWindow::OnCloseView, this);
        this->Bind(wxEVT_PAINT, &d2aViewWindow::OnPaint, this);
    }

    d2aSmrtPtr<d2aView> m_view;
};

class d2aDocumentViewWindow : public d2aViewWindow<wxWindow>
{
public:
    using d2aViewWindow<wxWindow>::d2aViewWindow;

    wxDECLARE_CLASS(d2aDocumentViewWindow);
};

class d2aDocumentViewScrolledWindow : public d2aViewWindow<wxScrolledWindow>
{
public:
    using d2aViewWindow<wxScrolledWindow>::d2aViewWindow;

    wxDECLARE_CLASS(d2aDocumentViewScrolledWindow);
};
