// The synchronisation block (type 21): up to eight time windows, each a
// start and an end within the hour, the day, the month or the year (the
// time mode), repeating or once. It gives the synchronisation status,
// whether summer time is in force and the controller-start signal. With
// its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Stunde", "Tag", "Monat", "Jahr".
R700_WERT_ENUM(r700WertSyncModus, 4);
// "Zyklisch", "Einmalig".
R700_WERT_ENUM(r700WertSyncEinmalig, 2);

class r700FunkSync : public r700FunkBlock<r700FunkSync, r700FunkSatz<21, 49>>
{
    R700_FUNK_BLOCK(r700FunkSync);

    static constexpr int AnzEingaenge = 1;
    static constexpr int AnzAusgaenge = 3;
    static constexpr int AnzZF = 8;

    // Unit and range of every window value by the time mode, the values
    // held to it; with reset each takes the minimum. Another mode changes
    // nothing.
    void SetZeitModus(int32_t modus, bool reset);
    // "von Minute", "bis TT.MM." and so on; empty for another mode.
    static wxString GetZFLabel(int32_t modus, bool start);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700WertSyncModus& GetMod() { return m_Mod; }
    r700WertSyncEinmalig& GetEinm() { return m_Einm; }
    // Window index + 1: its start and its end.
    Wert& GetEin(int index) { return m_ZF[size_t(index)][0]; }
    Wert& GetAus(int index) { return m_ZF[size_t(index)][1]; }

private:
    r700WertSyncModus m_Mod{"Mod", 0, U8};
    r700WertSyncEinmalig m_Einm{"Einm", 0, U8};
    std::array<std::array<Wert, 2>, AnzZF> m_ZF;
    std::array<r700AusVar, AnzAusgaenge> m_Av;
};

// The synchronisation block's dialog: the time mode, which re-units,
// resets and relabels the window rows at once, the repetition and the
// eight windows.
class r700DlgSync : public r700DlgFunkTabelle<r700FunkSync, 3 + 3 * r700FunkSync::AnzZF>
{
    R700_FUNK_DLG(r700DlgSync);

    enum Zeile : int { WMod = 2, WEinm };
    // The start (bis: end) row of window index + 1.
    static constexpr int Von(int index) { return WEinm + 2 + 3 * index; }
    static constexpr int Bis(int index) { return Von(index) + 1; }

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
