// The energy counter block (type 26): counts a rate (a power, a volume flow
// or a dimensionless rate) in the quantity of its function size, or takes
// an external reading with a maximum step, and gives the rate and the
// readings and amounts per day, week, month, year and in total. With its
// dialog.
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

// When the rate counts: "positiv oder negativ", "positiv", "negativ".
R700_WERT_ENUM(r700EZaehlerBed, 3);

class r700FunkEZaehler
    : public r700FunkBlock<r700FunkEZaehler, r700FunkSatz<26, 151>, r700FunkVariablen<6, 19>>
{
    R700_FUNK_BLOCK(r700FunkEZaehler);

    enum Eingang : int32_t { PIn = 1, Reset = 2, Preis = 3, ExtZ = 4, MaxZS = 5 };
    // The data-format versions that brought the function size, the
    // condition and direction (with the date), the external reading and
    // the maximum step.
    static constexpr int32_t VersionFktGr = 13;
    static constexpr int32_t VersionBed = 16;
    static constexpr int32_t VersionExtZ = 19;
    static constexpr int32_t VersionMaxZS = 20;

    // Takes the function size, then gives the rate and the maximum step
    // its rate unit and range and the readings its counted unit; values
    // outside a new range move to its nearer bound, raw integers stay.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // "Zähler rücksetzen".
    r700SimButtonListe GetSimButtons() const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    Wert& GetFaktor() { return m_Faktor; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    r700EZaehlerBed& GetBed() { return m_Bed; }
    WertNormInv& GetRic() { return m_Ric; }
    r700Zaehlerstand& GetZs() { return m_Zs; }
    const r700Zaehlerstand& GetZs() const { return m_Zs; }

private:
    // Inputs 1 to 5.
    Wert m_Faktor{"Faktor", 1, Einheit(0), {1, 100}, U32};
    r700WertFktGr m_FktGr{"FktGr", 22, U8};
    r700EZaehlerBed m_Bed{"Bed", 0, U8};
    WertNormInv m_Ric{"Ric", 0, U8};
    r700Zaehlerstand m_Zs{Einheit(11), INT32_MIN};
};

// The energy counter's dialog: the function size (the rate, the maximum
// step and the readings take its units at once), the rate, price, factor,
// condition and direction, or with an external reading its maximum step,
// and the readings.
class r700DlgEZaehler : public r700DlgFunkTabelle<r700FunkEZaehler, 17>
{
    R700_FUNK_DLG(r700DlgEZaehler);

    enum Zeile : int {
        FktGrZeile = 2,
        PInZeile = 3,
        PreisZeile = 4,
        FaktorZeile = 5,
        BedZeile = 6,
        RicZeile = 7,
        MaxZeile = 8
    };

    // Rows are only ever hidden here, never shown again.
    void UpdatePropStates() override;

    const r700ZaehlerstandZeilen& GetStand() const { return m_Stand; }

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The rate, maximum step and readings in the units of the function size
    // the row shows.
    void FktGrGeaendert();

    r700ZaehlerstandZeilen m_Stand;
};
