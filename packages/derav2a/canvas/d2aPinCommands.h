// Undoable joining and parting of two pins, and the way the pin code
// submits them to the command processor of the drawing their objects
// belong to.
#pragma once

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/general/d2aCommand.h>

class d2aCanvasObject;

// Joins two pins; undo parts them. Pins whose classes refuse each other are
// not joined: the command fails and says which side refused.
class d2aCommand_ConnectPins : public d2aCommand
{
public:
    d2aCommand_ConnectPins(d2aPin* pin1, d2aPin* pin2);
    bool Do() override;
    bool Undo() override;

private:
    d2aSmrtPtr<d2aPin> m_pin1;
    d2aSmrtPtr<d2aPin> m_pin2;
};

// Parts two pins; undo joins them again.
class d2aCommand_DisConnectPins : public d2aCommand
{
public:
    d2aCommand_DisConnectPins(d2aPin* pin1, d2aPin* pin2);
    bool Do() override;
    bool Undo() override;

private:
    d2aSmrtPtr<d2aPin> m_pin1;
    d2aSmrtPtr<d2aPin> m_pin2;
};

// Submits the join (connect) or the parting of a and b to the command
// processor of owner's drawing; false when there is none to take it, so
// that the caller changes the pins directly.
bool d2aSubmitPinCommand(const d2aCanvasObject* owner, d2aPin* a, d2aPin* b, bool connect);

// Submits the addition of object as parent's last child to the command
// processor of parent's drawing; false when there is none to take it, so
// that the caller appends directly.
bool d2aSubmitAddObject(d2aCanvasObject* parent, d2aCanvasObject* object);
