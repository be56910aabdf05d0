// The undoable command that installs what a paste of inputs and outputs
// gives an RGL500: its inputs, outputs, network inputs and user
// designations. Network outputs and the drawing's elements are not part of it.
#pragma once

#include "Rgl500/DataAusgang.h"
#include "Rgl500/DataBenDefBez.h"
#include "Rgl500/DataEingang.h"
#include "Rgl500/DataNetzwerk.h"

#include <derav2a/general/d2aCommandProcessor.h>

#include <memory>
#include <vector>

class RGL500;

class d2aCommand_r500CopyPasteIOs : public d2aCommand
{
public:
    static const d2aCommandId& PasteCommandId();

    // Keeps the controller's current lists as the state before the paste;
    // takes over the new designation list. The controller is not changed.
    d2aCommand_r500CopyPasteIOs(RGL500* regler, const std::vector<r500Eingang>& eingaenge,
                                const std::vector<r500Ausgang>& ausgaenge,
                                const std::vector<r500NWEingang>& nwEingaenge,
                                std::unique_ptr<r500BenDefBezListe> benDefBez);
    ~d2aCommand_r500CopyPasteIOs() override;

    bool Do() override;
    bool Undo() override;

private:
    struct Stand {
        std::vector<r500Eingang> eingaenge;
        std::vector<r500Ausgang> ausgaenge;
        std::vector<r500NWEingang> nwEingaenge;
        std::unique_ptr<r500BenDefBezListe> benDefBez;
    };
    bool Installiere(const Stand& stand);

    // Not counted: the command lives in the history of the controller's own
    // drawing, and a count would keep both alive for good.
    d2aAutoZeroPtr<RGL500> m_Regler;
    Stand m_Vorher;
    Stand m_Neu;
};
