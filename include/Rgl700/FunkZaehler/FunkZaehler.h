// The counter block (type 17): counts the operating time or the pulses at
// up to six digital inputs (each pulse input with its direction, a divider,
// a factor and the counted quantity), or takes an external reading with a
// maximum step, and gives the readings and amounts per day, week, month,
// year and in total. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/functions/FunkZaehlerstand.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Betriebsstundenzähler", "Impulszähler".
R700_WERT_ENUM(r700ModusZaehler, 2);
// "Positiv", "Negativ".
R700_WERT_ENUM(r700RichtungZaehler, 2);
// The unit of older files, four values that are never shown.
R700_WERT_ENUM(r700EinheitZaehler, 4);

class r700FunkZaehler
    : public r700FunkBlock<r700FunkZaehler, r700FunkSatz<17, 211>, r700FunkVariablen<11, 18>>
{
    R700_FUNK_BLOCK(r700FunkZaehler);

    static constexpr int AnzZaehlEingaenge = 6;
    enum Eingang : int32_t { Reset = 1, Preis = 2, EV1 = 3, ExtZ = 9, MaxZS = 10 };
    // The data-format versions that brought the function size, the
    // external reading and the maximum step.
    static constexpr int32_t VersionFktGr = 14;
    static constexpr int32_t VersionExtZ = 19;
    static constexpr int32_t VersionMaxZS = 20;

    // The function size from the unit of older files (0 pulses, 1 litres,
    // 2 kWh, 3 cubic metres; any other is an internal error and counts
    // pulses).
    void SetFktGr(const r700EinheitZaehler& eh);
    // Takes the function size, then the readings' units.
    void AssignFktGr(const r700WertFktGr& fktGr);
    // The readings' unit and range by the external reading, the mode and
    // the function size; their raw integers stay.
    void UpdateZaehlerstandEinh();

    // The count: the highest counted input with a source (1 without any);
    // then the readings' units.
    void UpdateEinVarStates() override;
    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // "Zähler rücksetzen".
    r700SimButtonListe GetSimButtons() const override;
    void AssignFunk(const r700Funktion& src) override;
    bool GetRam(int& a, int& b) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_Modus, &m_FktGr}; }

    Wert& GetAnz() { return m_Anz; }
    r700ModusZaehler& GetModus() { return m_Modus; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    r700EinheitZaehler& GetEH() { return m_EH; }
    Wert& GetTeil() { return m_Teil; }
    Wert& GetFak() { return m_Fak; }
    // Direction of counted input n (1 to 6).
    r700RichtungZaehler& GetRichtung(int32_t n) { return m_R[size_t(n - 1)]; }
    r700Zaehlerstand& GetZs() { return m_Zs; }
    const r700Zaehlerstand& GetZs() const { return m_Zs; }

private:
    // Inputs 1 to 10.
    Wert m_Anz{"Anz", 0, Einheit(0), {0, AnzZaehlEingaenge}, U8};
    r700ModusZaehler m_Modus{"Modus", 0, U8};
    r700WertFktGr m_FktGr{"FktGr", 27, U8};
    r700EinheitZaehler m_EH{"EH", 0, U8};
    Wert m_Teil{"Teil", 1, Einheit(0), {1, 1000}, U16};
    Wert m_Fak{"Fak", 1, Einheit(0), {1, 1000}, U16};
    std::array<r700RichtungZaehler, AnzZaehlEingaenge> m_R;
    r700Zaehlerstand m_Zs{Einheit(4), -INT32_MAX};
};

// The counter's dialog: mode, price and maximum step, the pulse counter's
// function size, divider, factor and directions, and the readings, which
// take the units of the chosen mode and function size at once. Rows of
// what an external reading makes pointless are hidden.
class r700DlgZaehler : public r700DlgFunkTabelle<r700FunkZaehler, 23>
{
    R700_FUNK_DLG(r700DlgZaehler);

    enum Zeile : int { ModusZeile = 2, PreisZeile = 3, MaxZeile = 4, ImpulsZeile = 5, FktGrZeile = 6 };

    // Rows are only ever hidden here, never shown again.
    void UpdatePropStates() override;

    const r700ZaehlerstandZeilen& GetStand() const { return m_Stand; }

    // From the block as its inputs' sources make it now: its count of
    // counted inputs and the readings' units are brought up to date first.
    bool SetFunk(const r700FunkZaehler& funk);
    // Into the block, brought up to date the same way first.
    bool GetFunk(r700FunkZaehler& funk);

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The readings in the units of the mode and function size the rows
    // show (mode 1 when only the function size changed).
    void NeueEinheiten(bool nurFktGr);

    r700ZaehlerstandZeilen m_Stand;
    // The copy of the block the dialog was filled from.
    d2aSmrtPtr<r700FunkZaehler> m_Aktuell;
};
