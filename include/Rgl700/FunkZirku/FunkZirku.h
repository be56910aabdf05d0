// The circulation block (type 5): the circulation return temperature
// against its setpoint with a switch-on and a switch-off difference, run by
// time, by pulses or both (pulses only while the hot-water temperature is
// fed), with a mixing protection while a store temperature is fed. With its
// dialog and the value of its operating mode.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// The operating mode: 0 "Zeit", 1 "Puls", 2 "Zeit/Puls".
R700_WERT_ENUM(r700WertZirkuModus, 3);

// The modes offered while the hot-water temperature has no source: "Zeit".
const WertEnumMask& r700ZirkuModusNurZeit();

class r700FunkZirku : public r700FunkBlock<r700FunkZirku, r700FunkSatz<5, 89, 9, 21>>
{
    R700_FUNK_BLOCK(r700FunkZirku);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetWWT() { return m_WWT; }
    const r700EinVar& GetWWT() const { return m_WWT; }
    r700EinVar& GetSoll() { return m_Soll; }
    r700EinVar& GetSpT() { return m_SpT; }
    r700WertZirkuModus& GetModus() { return m_Modus; }
    const r700WertZirkuModus& GetModus() const { return m_Modus; }
    Wert& GetDEin() { return m_DEin; }
    Wert& GetDAus() { return m_DAus; }
    Wert& GetdDEin() { return m_dDEin; }
    Wert& GetLauf() { return m_Lauf; }
    Wert& GetPause() { return m_Pause; }
    Wert& GetSpMin() { return m_SpMin; }
    Wert& GetDVerm() { return m_DVerm; }
    r700AusVar& GetStat() { return m_Stat; }

private:
    r700EinVar m_RL;
    r700EinVar m_WWT;
    r700EinVar m_StatZb;
    r700EinVar m_Soll;
    r700EinVar m_SpT;
    r700WertZirkuModus m_Modus;
    Wert m_DEin;
    Wert m_DAus;
    Wert m_dDEin;
    Wert m_Lauf;
    Wert m_Pause;
    Wert m_SpMin;
    Wert m_DVerm;
    r700AusVar m_RLSoll;
    r700AusVar m_Stat;
    r700AusVar m_Laufzz;
    r700AusVar m_Pausenzz;
    r700AusVar m_SpgrSpMin;
    r700AusVar m_ZrlklEff;
};

// The circulation's dialog: the mode ("Zeit" only while the hot-water
// temperature has no source), the return's setpoint and differences kept in
// order, the pulse rows following the mode and the mixing protection's rows
// following the store temperature's source.
class r700DlgZirku : public r700DlgFunkBlock<r700DlgZirku, r700FunkZirku>
{
    R700_FUNK_DLG(r700DlgZirku);

    // Fills from the block on the drawing, which stays as it is: the mode
    // row offers "Zeit" only while the hot-water temperature has no source.
    bool Fuellen(const r700FunkZirku& funk);
    // Into the edited copy: there the mode takes the offered modes as its
    // mask, so that "Zeit" is stored while no pulse mode was offered.
    bool GetFunktion(r700FunkZirku& funk);
    void UpdatePropStates() override;

    WertEnumProperty* GetPropModus() const { return m_Modus; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The mode's offered values by the hot-water temperature's source.
    void SetModusMaske(r700WertZirkuModus& modus) const;
    void PulsZeilen(bool on);

    WertEnumProperty* m_Modus = nullptr;
    WertProperty* m_Soll = nullptr;
    WertProperty* m_DEin = nullptr;
    WertProperty* m_DAus = nullptr;
    WertProperty* m_dDEin = nullptr;
    WertProperty* m_Lauf = nullptr;
    WertProperty* m_Pause = nullptr;
    WertProperty* m_SpMin = nullptr;
    WertProperty* m_DVerm = nullptr;
};
