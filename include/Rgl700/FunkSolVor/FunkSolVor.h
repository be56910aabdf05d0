// The solar priority block (type 7): two to twelve solar control blocks of
// its controller, each with a priority, and a subordinate timer from a
// priority level on with a radiation threshold, run, waiting and flushing
// times. With its dialog.
#pragma once

#include "Rgl700/devices/BetModulPropGroup.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

class r700FunkSolVor : public r700FunkBlock<r700FunkSolVor, r700FunkSatz<7, 99>, r700FunkMitBetFunk>
{
    R700_FUNK_BLOCK(r700FunkSolVor);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    bool GetRam(int& a, int& b) const override;
    // A priority above the count read with it is refused.
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetStr() { return m_Str; }
    const r700EinVar& GetStr() const { return m_Str; }
    // Priority of participant i (0 "Aus").
    Wert& GetPrio(int i) { return m_Prio[size_t(i)]; }
    std::array<Wert, AnzBet>& GetPrios() { return m_Prio; }
    const std::array<Wert, AnzBet>& GetPrios() const { return m_Prio; }
    Wert& GetVorr() { return m_Vorr; }
    Wert& GetSchw() { return m_Schw; }
    Wert& GetLauf() { return m_Lauf; }
    Wert& GetWart() { return m_Wart; }
    Wert& GetSpdr() { return m_Spdr; }
    r700AusVar& GetSpuel() { return m_Spuel; }

private:
    r700EinVar m_Str;
    std::array<Wert, AnzBet> m_Prio;
    Wert m_Vorr;
    Wert m_Schw;
    Wert m_Lauf;
    Wert m_Wart;
    Wert m_Spdr;
    r700AusVar m_Spuel;
    r700AusVar m_Lfzz;
    r700AusVar m_Wzz;
    r700AusVar m_AVrr;
};

// The solar priority's dialog: the participants with their priorities, the
// subordinate timer with "Ab Vorrangstufe" held to 1..count and the
// threshold only while the radiation input is fed.
class r700DlgSolVor : public r700DlgFunkBlock<r700DlgSolVor, r700FunkSolVor>
{
    R700_FUNK_DLG(r700DlgSolVor);

    bool Fuellen(const r700FunkSolVor& funk);
    bool GetFunktion(r700FunkSolVor& funk);
    void UpdatePropStates() override;
    // "Ab Vorrangstufe" to 1..count.
    void OnBetAnzChanged() override;

    r700BetModulPropGroup& GetBetGroup() { return m_Bet; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    r700BetModulPropGroup m_Bet{r700ZocoModul::Funktion, true};
    WertProperty* m_WVorr = nullptr;
    WertProperty* m_WSchw = nullptr;
};
