// The base of the program's main frame. It knows one current view, passes
// whatever it does not handle itself to the document command processor,
// turns closing the window into closing documents, handles the exit and
// recent-file commands, keeps its title in step with the active view's
// document and draws its view when it is that view's display window.
#pragma once

#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/frame.h>

class d2aView;
class wxDC;

class d2aDocumentFrame : public wxFrame
{
public:
    d2aDocumentFrame();
    ~d2aDocumentFrame() override;

    // parentFrame: the frame is the application's main frame, whose closing
    // closes the documents and which alone acts on exit and recent files.
    bool Create(bool parentFrame, wxWindow* parent, d2aView* view, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxASCII_STR(wxFrameNameStr));

    bool ProcessEvent(wxEvent& event) override;
    virtual void OnDraw(wxDC& dc);

    d2aView* GetView() const;
    void SetView(d2aView* view);
    bool IsParentFrame() const { return m_parentFrame; }
    void SetParentFrame(bool parentFrame) { m_parentFrame = parentFrame; }
    // A frame that is not the main frame destroys itself when its view
    // closes while this is set.
    bool GetDestroyOnCloseView() const { return m_destroyOnCloseView; }
    void SetDestroyOnCloseView(bool destroy) { m_destroyOnCloseView = destroy; }

protected:
    void OnCloseWindow(wxCloseEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnMRUFile(wxCommandEvent& event);
    void OnChangeFilename(d2aViewEvent& event);
    void OnCloseView(d2aCloseViewEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnActivateViewSentFromChild(d2aViewEvent& event);

private:
    bool RouteClose(wxCloseEvent& event);
    // The view when it is open, else null.
    d2aView* OpenView() const;

    d2aSmrtPtr<d2aView> m_view;
    bool m_parentFrame = true;
    bool m_destroyOnCloseView = true;

    wxDECLARE_CLASS(d2aDocumentFrame);
    wxDECLARE_EVENT_TABLE();
};
