/*
 * Attaches two callbacks to the canvas globals and to whichever drawing part is active, together
 * with that drawing's command processor. Each communication event first compares the active pair
 * with the one held and moves the bindings if either differs, then reaches the callback. Both are
 * held as weak references, so a destroyed one reads as null and is skipped on release.
 */
#include <derav2a/canvas/src/dialogs/d2aActiveViewFollower.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aCommandProcessor.h>

d2aActiveViewFollower::d2aActiveViewFollower(ComHandler onCom, DoneHandler onDone)
    : m_onCom(std::move(onCom)), m_onDone(std::move(onDone))
{
    // Bound once for the follower's whole life and not in FollowActive, so notices arrive even
    // while no part is active.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Bind(d2aEVT_COM_EVENT, &d2aActiveViewFollower::OnCom, this);
    FollowActive();
}

d2aActiveViewFollower::~d2aActiveViewFollower()
{
    Release();
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->Unbind(d2aEVT_COM_EVENT, &d2aActiveViewFollower::OnCom, this);
}

void d2aActiveViewFollower::Release()
{
    if (d2aDrawingPart* part = m_part.get())
        part->Unbind(d2aEVT_COM_EVENT, &d2aActiveViewFollower::OnCom, this);
    if (d2aCanvasCommandProcessor* processor = m_processor.get()) {
        processor->Unbind(d2aEVT_COM_EVENT, &d2aActiveViewFollower::OnCom, this);
        processor->Unbind(d2aEVT_COMMAND_DONE, &d2aActiveViewFollower::OnDone, this);
    }
    m_part = nullptr;
    m_processor = nullptr;
}

void d2aActiveViewFollower::FollowActive()
{
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    // Binding an unchanged pair again would add second entries, and each event would then call its
    // handler twice.
    if (part == m_part.get() && processor == m_processor.get())
        return;
    // Must run before the references are overwritten, because Release unbinds through them.
    Release();
    m_part = part;
    m_processor = processor;
    if (part)
        part->Bind(d2aEVT_COM_EVENT, &d2aActiveViewFollower::OnCom, this);
    if (processor) {
        processor->Bind(d2aEVT_COM_EVENT, &d2aActiveViewFollower::OnCom, this);
        processor->Bind(d2aEVT_COMMAND_DONE, &d2aActiveViewFollower::OnDone, this);
    }
}

void d2aActiveViewFollower::OnCom(d2aComEvent& event)
{
    event.Skip();
    // Not only on a change of the active part: the part may have been given
    // another drawing meanwhile.
    FollowActive();
    // Called after following, so GetPart and GetProcessor already answer the current pair.
    if (m_onCom)
        m_onCom(event);
}

void d2aActiveViewFollower::OnDone(d2aCommandProcessorEvent& event)
{
    event.Skip();
    if (m_onDone)
        m_onDone(event);
}
