/*
 * Wraps the joining and parting of two pins as commands that mirror each other, and passes them,
 * or the addition of an object, to the drawing's command processor. Each command holds its pins
 * through smart pointers, so they are still there when it is undone or redone later. Do and Undo
 * must alternate, since ConnectTo does not look for an existing entry and would add a second one.
 */
#include <derav2a/canvas/d2aPinCommands.h>

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

d2aCommand_ConnectPins::d2aCommand_ConnectPins(d2aPin* pin1, d2aPin* pin2)
    : d2aCommand(true, d2aCommandId_ConnectPins, NoCommandTypeId), m_pin1(pin1), m_pin2(pin2)
{
    wxASSERT_MSG(pin1, "pin1");
}

bool d2aCommand_ConnectPins::Do()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "pin1");
    // Joining what the classes refuse would leave a connection no file
    // reader would make; the command fails instead.
    const bool first = m_pin1->MayConnectTo(m_pin2.Get());
    wxCHECK_MSG(first, false, "!m_pin1 || m_pin1->MayConnectTo( m_pin2 )");
    // MayConnectTo is virtual, so each pin is asked in its own right; both answers come before
    // ConnectTo, and a refusal changes neither pin.
    const bool second = m_pin2->MayConnectTo(m_pin1.Get());
    wxCHECK_MSG(second, false, "!m_pin2 || m_pin2->MayConnectTo( m_pin1 )");
    m_pin1->ConnectTo(m_pin2.Get());
    return true;
}

bool d2aCommand_ConnectPins::Undo()
{
    // Without erase the entries become null and stay in the lists until RemoveEmptyConnections.
    m_pin1->Disconnect(m_pin2.Get(), false);
    return true;
}

d2aCommand_DisConnectPins::d2aCommand_DisConnectPins(d2aPin* pin1, d2aPin* pin2)
    : d2aCommand(true, d2aCommandId_DisConnectPins, NoCommandTypeId), m_pin1(pin1), m_pin2(pin2)
{
    wxASSERT_MSG(pin1, "pin1");
    wxASSERT_MSG(pin2, "pin2");
}

bool d2aCommand_DisConnectPins::Do()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "pin1");
    m_pin1->Disconnect(m_pin2.Get(), false);
    return true;
}

bool d2aCommand_DisConnectPins::Undo()
{
    wxCHECK_MSG(m_pin1 && m_pin2, false, "pin1");
    m_pin1->ConnectTo(m_pin2.Get());
    return true;
}

namespace
{

} // namespace

bool d2aSubmitPinCommand(const d2aCanvasObject* owner, d2aPin* a, d2aPin* b, bool connect)
{
    d2aCanvasCommandProcessor* processor = d2aCanvasCommandProcessor::Of(owner);
    if (!processor)
        return false;
    d2aCommand* command = connect ? static_cast<d2aCommand*>(new d2aCommand_ConnectPins(a, b))
                                  : new d2aCommand_DisConnectPins(a, b);
    // The outcome of Submit is not looked at: true tells the caller that a processor was given the
    // command, not that the pins were joined.
    processor->Submit(command, true);
    return true;
}

bool d2aSubmitAddObject(d2aCanvasObject* parent, d2aCanvasObject* object)
{
    d2aCanvasCommandProcessor* processor = d2aCanvasCommandProcessor::Of(parent);
    if (!processor)
        return false;
    processor->Submit(new d2aCommand_AddObject(parent, object), true);
    return true;
}
