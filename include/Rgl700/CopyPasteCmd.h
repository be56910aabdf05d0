// The data a paste of inputs and outputs puts into a current-generation
// controller, and the undoable command that swaps it with the controller's
// own: executing and undoing are the same exchange.
#pragma once

#include "Rgl700/RearrangeIOs.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"

#include <array>
#include <memory>
#include <vector>

// Copies of a controller's input and output data; a bus the controller
// lacks has none.
struct r700CPDaten {
    std::vector<r700Eingang> eingaenge;
    std::vector<r700Ausgang> ausgaenge;
    std::vector<r700Fixwert> fixwerte;
    std::vector<r700CANEingang> canEinAnalog;
    std::vector<r700CANEingang> canEinDigital;
    std::vector<r700CANAusgang> canAusAnalog;
    std::vector<r700CANAusgang> canAusDigital;
    std::unique_ptr<std::vector<r700SXEingang>> sxEin;
    std::unique_ptr<std::vector<r700SXAusgang>> sxAus;
    std::unique_ptr<std::vector<r700MBusEingang>> mbusEin;
    std::unique_ptr<std::vector<r700ModbusEingang>> modbusEin;
    std::unique_ptr<std::vector<r700ModbusAusgang>> modbusAus;
    std::unique_ptr<std::vector<r700KnxEingang>> knxEin;
    std::unique_ptr<std::vector<r700KnxAusgang>> knxAus;
    std::unique_ptr<r700BenDefBezListe> benDefBez;

    using Arten = std::array<bool, r700cp::Anz>;
    static constexpr Arten Alle{true, true, true, true, true, true, true, true,
                                true, true, true, true, true, true, true, true};

    // Copies of the kinds of nur (kind 2 goes with the outputs).
    static r700CPDaten Von(ReglerQ9& regler, const Arten& nur = Alle);
    // Keeps only the copies of the kinds of nur, so that a paste that
    // touches a few kinds copies only those into and out of the controller.
    void Behalte(const Arten& nur);
    r700CPVektoren Vektoren();
    // Copies into the controller's own vectors and list, assigned in place;
    // a kind not held and a bus only one side has are left alone. Data of
    // marked rows goes into those rows only.
    void In(ReglerQ9& regler);

    // Row z (a number into the vectors) of a kind was changed.
    void Markiere(int kind, int z);
    // Keeps only the marked rows of each held kind, rising: a paste changes
    // a few rows of vectors that hold hundreds.
    void Verdichte();
    // Copies of the controller's rows this data holds, alike marked.
    r700CPDaten ZeilenVon(ReglerQ9& regler) const;

    // The kinds whose copies are held.
    Arten mit{};
    // The vectors hold only the rows listed for their kind (after
    // Verdichte), or the rows listed are the ones changed (before).
    std::array<std::vector<int>, r700cp::Anz> zeilen;
    bool nurZeilen = false;

private:
    // Every held vector whole.
    void InGanz(const r700CPVektoren& v) const;
};

class d2aCommand_r700CopyPasteIOs : public d2aCommand_r700RearrangeIOs
{
public:
    static const d2aCommandId& PasteCommandId();

    d2aCommand_r700CopyPasteIOs(ReglerQ9* regler, r700CPDaten daten, const r700cp::Map& map);
    ~d2aCommand_r700CopyPasteIOs() override;

    bool Do() override;
    bool Undo() override;

    const r700CPDaten& GetDaten() const { return m_daten; }

private:
    bool ExchangeData(bool undo);

    r700CPDaten m_daten;
};
