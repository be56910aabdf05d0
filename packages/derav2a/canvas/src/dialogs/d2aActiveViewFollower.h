// What keeps a modeless dialog on the view the user works in: the canvas
// globals' notices, and the communication and command-done events of the
// active drawing part and of its drawing's command processor. It binds anew
// whenever the active drawing part changes, so a dialog made for one
// drawing goes on following the next, and a part or a processor that goes
// away simply drops out.
#pragma once

#include <wx/event.h>
#include <wx/weakref.h>

#include <functional>

class d2aCanvasCommandProcessor;
class d2aComEvent;
class d2aCommandProcessorEvent;
class d2aDrawingPart;

class d2aActiveViewFollower : public wxEvtHandler
{
public:
    using ComHandler = std::function<void(d2aComEvent&)>;
    using DoneHandler = std::function<void(d2aCommandProcessorEvent&)>;

    // Follows the part active now. The handlers get every event with the
    // event already skipped, so that other receivers still see it.
    explicit d2aActiveViewFollower(ComHandler onCom, DoneHandler onDone = {});
    ~d2aActiveViewFollower() override;

    d2aDrawingPart* GetPart() const { return m_part.get(); }
    d2aCanvasCommandProcessor* GetProcessor() const { return m_processor.get(); }

private:
    void FollowActive();
    void Release();
    void OnCom(d2aComEvent& event);
    void OnDone(d2aCommandProcessorEvent& event);

    ComHandler m_onCom;
    DoneHandler m_onDone;
    wxWeakRef<d2aDrawingPart> m_part;
    wxWeakRef<d2aCanvasCommandProcessor> m_processor;
};
