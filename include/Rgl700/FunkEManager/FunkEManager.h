// The energy manager block (type 42): shares the grid power at its input
// among up to twelve power control blocks in an order of priority, each
// priority fixed or from an input of its own, and gives the remaining and
// the used power and the effective priority of each participant. With its
// dialog.
#pragma once

#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Verbrauch", "Erzeugung".
R700_WERT_ENUM(r700EManModus, 2);

class r700FunkEManager : public r700FunkBlock<r700FunkEManager, r700FunkSatz<42, 238>, r700FunkMitBetFunk>
{
    R700_FUNK_BLOCK(r700FunkEManager);

    static constexpr int AnzEingaenge = 4 + AnzBet;
    static constexpr int AnzAusgaenge = 2 + AnzBet;
    enum Eingang : int32_t { Netz = 1, Soll = 2, Off = 3, Prio1 = 4 };
    enum Ausgang : int32_t { Rest = 0, Verw = 1, EfPr1 = 2 };
    // The data-format versions that brought the offset, and the priority
    // inputs with the mode.
    static constexpr int32_t VersionOff = 18;
    static constexpr int32_t VersionPrio = 21;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    bool GetRam(int& a, int& b) const override;
    // A priority is read against the count read before it.
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetEingang(int32_t index) { return *GetEV(index); }
    const r700EinVar& GetEingang(int32_t index) const { return *GetEV(index); }
    r700AusVar& GetAusgang(int32_t index) { return *GetAV(index); }
    // The fixed priority of entry n (1 to 12); 0 is "Aus".
    Wert& GetPrio(int32_t n) { return m_Prio[size_t(n - 1)]; }
    std::array<Wert, AnzBet>& GetPrios() { return m_Prio; }
    r700EManModus& GetMode() { return m_Mode; }

private:
    // Inputs 1 to 15.
    std::array<r700EinVar, AnzEingaenge - 1> m_EV;
    std::array<Wert, AnzBet> m_Prio;
    r700EManModus m_Mode{"Mode", 0, U8};
    std::array<r700AusVar, AnzAusgaenge> m_Av;
};

// The energy manager's dialog: mode and setpoint ("E.V." while its input
// has a source when the dialog opens), and the power control blocks taking
// part with their priorities, "E.V." for a priority an input supplies.
class r700DlgEManager : public r700DlgFunkTabelle<r700FunkEManager, 4>
{
    R700_FUNK_DLG(r700DlgEManager);

    enum Zeile : int { ModusZeile = 2, SollZeile = 3 };

    // After SetFunktion: groups, participants and rows from the block.
    bool FunkToDlg(const r700FunkEManager& funk);
    // The participants are written back even when a variable was not;
    // entries behind the count become empty, their priorities 0.
    bool DlgToFunk(r700FunkEManager& funk);
    void UpdatePropStates() override;

    r700BetModulPropGroup& GetBetGroup() { return m_Bet; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    r700BetModulPropGroup m_Bet{r700ZocoModul::Funktion, true};
};
