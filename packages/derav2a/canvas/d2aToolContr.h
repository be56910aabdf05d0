// The interactive side of one drawing part: a stack of tools whose first
// (top) tool is the active one. The drawing part hands the controller its
// window events; the controller offers each to the tools from the top down
// until one processes it, pops tools that stopped themselves, and tells the
// tools with signals when they are pushed over, pushed or uncovered.
#pragma once

#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <list>

class d2aBaseTool;
class d2aCanvasObject;
class d2aDrawingPart;
class d2aIterC;

// Sent to the first tool before another is pushed over it (carries the new
// tool); a tool that wants to go first answers sig_toolPopBeforePush.
extern const d2aSignal sig_toolBeforePush;
extern const d2aSignal sig_toolPopBeforePush;
// Sent to a tool just pushed.
extern const d2aSignal sig_toolPushed;
// Sent to the tool uncovered by a pop (carries the popped tool).
extern const d2aSignal sig_toolPopped;

// Sees a tool's events before the tool's own table does; one handler may
// serve many tools, so an application changes every tool's keys or style
// reactions without deriving from each tool.
class d2aToolEvtHandler : public d2aObject
{
    wxDECLARE_CLASS(d2aToolEvtHandler);
    wxDECLARE_EVENT_TABLE();

public:
    d2aToolEvtHandler() = default;
    void OnComEvent(d2aComEvent& event) { event.Skip(); }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

class d2aToolContr : public d2aObject
{
    wxDECLARE_CLASS(d2aToolContr);
    wxDECLARE_EVENT_TABLE();

public:
    using ToolStack = std::list<d2aSmrtPtr<d2aBaseTool>>;

    // Binds itself to the drawing part, which holds it; without a part the
    // controller processes nothing.
    explicit d2aToolContr(d2aDrawingPart* drawingPart = nullptr);
    ~d2aToolContr() override;

    d2aDrawingPart* GetDrawingPart() const { return m_drawingPart; }
    d2aBaseTool* GetFirstTool() const;
    const ToolStack& GetToolStack() const { return m_tools; }

    virtual void ReStart() {}
    virtual bool PushTool(d2aBaseTool* tool);
    // The popped tool is handed back (empty when none was popped).
    virtual bool PopTool(d2aSmrtPtr<d2aBaseTool>& popped, bool abort);
    virtual void StopAllTools(bool abort);
    void ActivateFirstTool(bool active);
    // Steps 4 of the event processing alone: offers the event to the tools.
    bool DispatchToTools(wxEvent& event);
    // The drawing part takes another controller: tools go, events stop.
    void DetachDrawingPart();

    // Starts editing object (a child met inside an edit copy) in the
    // context's corridor. The base has no edit tool and answers false.
    virtual bool StartEditingObject(d2aCanvasObject* object, d2aIterC& ic);
    virtual bool StartEditingObject(d2aCanvasObject* object);
    virtual bool ForwardToEditTool(int) { return false; }
    // Every tool's own graphics, the first tool's last.
    virtual void Render();
    virtual void SetStatusText(const wxString&, int) {}

    bool GetSnap() const { return m_snap; }
    void SetSnap(bool snap);
    d2aToolEvtHandler* GetDefaultToolEventHandler() const { return m_defaultHandler.Get(); }
    void SetDefaultToolEventHandler(d2aToolEvtHandler* handler) { m_defaultHandler = handler; }
    d2aToolEvtHandler* GetFixedStyleEventHandler() const { return m_fixedStyleHandler.Get(); }
    void SetFixedStyleEventHandler(d2aToolEvtHandler* handler) { m_fixedStyleHandler = handler; }

    bool ProcessEvent(wxEvent& event) override;

    // Held while the view paints: nothing the tools do then may paint
    // another window, so a stopped tool is popped after the paint.
    class PaintScope
    {
    public:
        explicit PaintScope(d2aToolContr* contr);
        ~PaintScope();
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;

    private:
        d2aToolContr* m_contr;
        d2aSmrtPtr<d2aToolContr> m_keep;
    };

    void OnPaint(wxPaintEvent& event);
    void OnIdle(wxIdleEvent& event);

protected:
    // A controller belongs to its view and is never copied.
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }

private:
    bool WalkTools(wxEvent& event);
    // Pops the first tool when it has stopped; true when one was popped.
    // During a paint the pop is queued for after it.
    bool PopStoppedFirstTool();
    void QueuePopAfterPaint();
    void HandSnapToEngine();

    ToolStack m_tools;
    d2aDrawingPart* m_drawingPart;
    bool m_popping = false;
    int m_painting = 0;
    bool m_popQueued = false;
    bool m_snap = false;
    d2aSmrtPtr<d2aToolEvtHandler> m_defaultHandler;
    d2aSmrtPtr<d2aToolEvtHandler> m_fixedStyleHandler;
};
