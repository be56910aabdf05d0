// Connectors that place each new view into one given view window.
#pragma once

#include <derav2a/docview/d2aViewConnector.h>
#include <derav2a/docview/d2aViewWindow.h>

// Waits for the event that a view template has made a view and puts that view into the window.
// Without a window the event is ignored and the view stays unplaced.
template <class W> class d2aWindowConnector : public d2aViewConnector
{
public:
    explicit d2aWindowConnector(W* displayWindow = nullptr) : m_displayWindow(displayWindow)
    {
        // Bound at run time, since the class is a template and declares no event table of its own.
        Bind(d2aEVT_TEMPLATE_VIEW_CREATED, &d2aWindowConnector::OnPostCreateView, this);
    }

    W* GetDisplayWindow() const { return m_displayWindow; }
    void SetDisplayWindow(W* window) { m_displayWindow = window; }

protected:
    void OnPostCreateView(d2aTemplateEvent& event)
    {
        if (!m_displayWindow || !event.GetView())
            return;
        // The view gets its display window here, so the update that follows already has a place to
        // draw.
        m_displayWindow->SetView(event.GetView());
        event.GetView()->Update(0, nullptr);
    }

private:
    // A plain pointer: the connector neither owns the window nor notices its destruction.
    W* m_displayWindow;
};

class d2aWindowViewConnector : public d2aWindowConnector<d2aDocumentViewWindow>
{
public:
    using d2aWindowConnector<d2aDocumentViewWindow>::d2aWindowConnector;

    wxDECLARE_DYNAMIC_CLASS(d2aWindowViewConnector);
};

class d2aScrolledWindowViewConnector : public d2aWindowConnector<d2aDocumentViewScrolledWindow>
{
public:
    using d2aWindowConnector<d2aDocumentViewScrolledWindow>::d2aWindowConnector;

    wxDECLARE_DYNAMIC_CLASS(d2aScrolledWindowViewConnector);
};

// A connector kind for frames; registered by name for files that name it.
class d2aFrameViewConnector : public d2aViewConnector
{
    wxDECLARE_ABSTRACT_CLASS(d2aFrameViewConnector);
};
