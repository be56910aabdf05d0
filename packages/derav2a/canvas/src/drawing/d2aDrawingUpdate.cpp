// The update bookkeeping of a drawing: pending objects, the update pass that
// tells the views what to redraw, the idle handler, the modification count
// and the events the drawing answers itself.
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/canvas/d2aCanvasProperties.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/general/d2aCommandProcessor.h>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawing, d2aObject)
    EVT_IDLE(d2aDrawing::OnIdle)
    EVT_COM_EVENT(d2aDrawing::OnComEvent)
    EVT_D2A_CAMELEON(d2aDrawing::OnCameleonEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aDrawing::OnCommandDone)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aDrawing::OnCommandUndone)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aDrawing::OnCommandDone)
    EVT_D2A_DRAWING_MODIFIED(d2aDrawing::OnModified)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // How long the idle handler waits between two runs of the propagation.
    const wxTimeSpan PropagationInterval = wxTimeSpan::Milliseconds(4000);

    template <class Visit> void ForEachLayer(d2aLayers * layers, Visit visit)
    {
        if (!layers)
            return;
        for (const auto& [number, layer] : layers->GetLayerIndex())
            if (layer)
                visit(*layer);
    }

} // namespace

void d2aDrawing::SetUpdatesPending(bool pending)
{
    // While suspended, a change is still noted (the objects keep their
    // marks), so that the first pass after the suspension draws it; only
    // clearing waits.
    if (m_ignorePendingObjects) {
        m_updatesPending = m_updatesPending || pending;
        return;
    }
    if (!pending)
        ResetPendingFlags();
    m_updatesPending = pending;
}

void d2aDrawing::ResetPendingFlags()
{
    d2aWalker_ResetPendingFlags reset;
    reset.Clear(m_rootObject.Get());
    reset.Clear(m_layersetup.Get());
}

void d2aDrawing::PropagatePendingDependencies()
{
    if (m_ignorePendingObjects)
        return;
    const bool pending = m_updatesPending;
    if (pending && m_rootObject) {
        // An object made pending by the walk sets the flag again; repeat
        // until the walk marks nothing new.
        do {
            m_updatesPending = false;
            d2aWalker_CallMemberFuncW walker;
            walker.Start(m_rootObject.Get(), &d2aCanvasObject::DependencyPending);
        } while (m_updatesPending);
    }
    m_updatesPending = pending;
}

bool d2aDrawing::UpdatePendingObjects()
{
    if (m_ignorePendingObjects || !m_updatesPending)
        return false;
    d2aLayers* layers = Layers();
    if (layers && layers->GetPending())
        return UpdateAfterLayerChange(true);
    bool layerPending = false;
    ForEachLayer(layers, [&](d2aLayerInfo& layer) { layerPending = layerPending || layer.GetPending(); });
    if (layerPending)
        return UpdateAfterLayerChange(false);
    UpdatePendingPass();
    return true;
}

bool d2aDrawing::UpdateAfterLayerChange(bool signal)
{
    if (signal)
        SendSignal(Layers(), d2aSIG_LAYERS_CHANGED);
    SendHint(d2aUPDATE_FIRST | d2aUPDATE_PENDING);
    PropagatePendingDependencies();
    if (m_rootObject)
        m_rootObject->Update(2);
    SetUpdatesPending(false);
    SendUpdateEvent(d2aUPDATE_ALL);
    return true;
}

void d2aDrawing::UpdatePendingPass()
{
    PropagatePendingDependencies();
    d2aLayers* layers = Layers();
    ForEachLayer(layers, [](d2aLayerInfo& layer) { layer.SetObjectCount(0); });
    // While they handle the "before" hint the views collect the areas of the
    // pending objects, and the objects they visit count themselves on their
    // layers.
    SendHint(d2aUPDATE_FIRST | d2aUPDATE_PENDING);
    SendHint(d2aUPDATE_BEFORE | d2aUPDATE_PENDING);
    ForEachLayer(layers, [](d2aLayerInfo& layer) { layer.SetPreviousObjectCount(layer.GetObjectCount()); });
    if (m_rootObject)
        m_rootObject->Update(2);
    SendHint(d2aUPDATE_AFTER | d2aUPDATE_PENDING);
    ForEachLayer(layers, [](d2aLayerInfo& layer) { layer.SetAvailable(layer.GetObjectCount() != 0); });
    if (layers)
        for (const auto& [number, layer] : layers->GetLayerIndex())
            if (layer && (layer->GetPreviousObjectCount() == 0) != (layer->GetObjectCount() == 0)) {
                d2aComEvent event(this, number, d2aSIG_LAYER_AVAILABILITY_CHANGED);
                ProcessEvent(event);
            }
    // A view may have suspended the handling meanwhile; then the marks stay
    // for the pass after it.
    if (!m_ignorePendingObjects) {
        ResetPendingFlags();
        m_updatesPending = false;
    }
    // The walk that lets go of the areas objects covered before their change
    // visits every object of the drawing; while no such area is held
    // anywhere it would remove nothing.
    if (m_rootObject && d2aBoudingBoxProperty::Held != 0) {
        d2aWalker_RemovePropertyCandoc removeOldAreas(d2aCanvasObject::PropIdBoundingBox,
                                                      d2aCanvasOFlags::AllFlags, true);
        removeOldAreas.Start(m_rootObject.Get());
    }
}

void d2aDrawing::SendUpdateEvent(std::int32_t hint, void*)
{
    if ((hint & d2aUPDATE_ALL) && GetUpdatesPending()) {
        SendHint(d2aUPDATE_BEFORE_DIRECT);
        if (m_rootObject)
            m_rootObject->Update(2);
        SetUpdatesPending(false);
    }
    SendHint(hint);
}

void d2aDrawing::SendHint(std::int32_t hint)
{
    d2aDrawingEvent event(hint, this);
    ProcessEvent(event);
}

void d2aDrawing::SendSignal(d2aObject* value, d2aSignal signal)
{
    d2aComEvent event(this, value, signal);
    ProcessEvent(event);
}

void d2aDrawing::OnIdle(wxIdleEvent& event)
{
    const wxDateTime now = wxDateTime::UNow();
    if (!m_lastCheckTime.IsValid() || now > m_lastCheckTime + PropagationInterval) {
        PropagatePendingDependencies();
        m_lastCheckTime = now;
    }
    if (UpdatePendingObjects())
        SendUpdateEvent(d2aUPDATE_VIEW_8 | d2aUPDATE_VIEW_20);
    event.Skip();
}

void d2aDrawing::Modify(bool increase, bool fresh)
{
    const std::int32_t delta = increase ? 1 : -1;
    m_modificationCount += delta;
    d2aDrawingEvent event = d2aDrawingEvent::Modification(this, delta, fresh);
    ProcessEvent(event);
}

void d2aDrawing::OnCommandDone(d2aCommandProcessorEvent& event)
{
    // A redo walks back along the history; only a command done anew drops
    // the redo steps.
    if (event.GetCommand() && event.GetCommand()->GetModifies())
        Modify(true, event.GetEventType() == d2aEVT_COMMAND_DONE);
}

void d2aDrawing::OnCommandUndone(d2aCommandProcessorEvent& event)
{
    if (event.GetCommand() && event.GetCommand()->GetModifies())
        Modify(false);
}

void d2aDrawing::OnModified(d2aDrawingEvent& event)
{
    event.Skip();
}

void d2aDrawing::OnCameleonEvent(d2aCameleonEvent&) {}

void d2aDrawing::OnComEvent(d2aComEvent& event)
{
    // The signals of a changed layer or of a switch of all layers; the next
    // pass then takes the layer route and redraws everything.
    const d2aSignal signal = event.GetId();
    const bool layerChange = signal == d2aLayers::LayersChanged || signal == d2aLayers::VisibleAllChanged ||
                             signal == d2aLayers::SelectableAllChanged ||
                             signal == d2aLayers::ReadAllChanged || signal == d2aLayers::OutlineAllChanged;
    // Not the toolkit's cast macro: it casts down statically before it
    // checks, which is undefined for the many senders of other classes.
    auto* sender = dynamic_cast<d2aCanvasObject*>(event.GetEventObject());
    if (!GetEvtHandlerEnabled() || !layerChange || !sender || sender->GetRoot() != this || !m_layersetup) {
        event.Skip();
        return;
    }
    m_layersetup->SetPending(true);
}
