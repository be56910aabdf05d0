// The undoable changes of peripheral devices: the data of one device
// replaced by an edited copy, and a new order of a controller's devices.
#pragma once

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <vector>

class ReglerQ9;
class r700VexaGeraet;

// Swaps the data of a device on the drawing with those of a detached device
// of the same model; undo and redo swap again. The device keeps its
// selection state.
class d2aCommand_r700VexaGeraet : public d2aCommand
{
public:
    d2aCommand_r700VexaGeraet(r700VexaGeraet* ziel, r700VexaGeraet* zustand);
    ~d2aCommand_r700VexaGeraet() override;

    bool Do() override;
    bool Undo() override { return Do(); }

    static const d2aCommandId& CommandId();

private:
    d2aSmrtPtr<r700VexaGeraet> m_Ziel;
    d2aSmrtPtr<r700VexaGeraet> m_Zustand;
};

// Gives the controller's devices a new order: entry i of the order is the
// 0-based position, before the command, of the device that goes to
// position i. Ids stay, numbers follow the order. The command lives in the
// history of the controller's own drawing, so it does not count the
// controller; a controller gone leaves it without effect.
class d2aCommand_r700RearrangeVexaGeraete : public d2aCommand
{
public:
    d2aCommand_r700RearrangeVexaGeraete(ReglerQ9* regler, const std::vector<int>& reihenfolge);
    ~d2aCommand_r700RearrangeVexaGeraete() override;

    // Both fail, changing nothing, when the order does not fit the list.
    bool Do() override;
    bool Undo() override;

    static const d2aCommandId& CommandId();

private:
    bool Ordne(bool rueckwaerts);

    d2aAutoZeroPtr<ReglerQ9> m_Regler;
    std::vector<int> m_Reihenfolge;
};
