// The shading block (type 39): from the window's compass direction with its
// angle differences, the sun-elevation limits and a correction, the maximum
// shading height and the slat geometry it gives the automatic set position
// of a shading device; inputs open, close or level it, and four switch
// conditions say what the device does when the block or its automatic mode
// is off, the shading range ends or the sun stands highest. With its
// dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Öffnen", "Schließen", "Unverändert", "Waagrecht stellen".
R700_WERT_ENUM(r700WertSchaltbBeschattung, 4);

class r700FunkBeschattung
    : public r700FunkBlock<r700FunkBeschattung, r700FunkSatz<39, 103, 8, 18>, r700FunkVariablen<6, 6>>
{
    R700_FUNK_BLOCK(r700FunkBeschattung);

    enum Eingang : int32_t { FgAuto = 1, Oef, Schl, WaSt, MaxBH };
    // Images from version 2 hold the maximum shading height as input 5,
    // from 7 the slats' level point, from 14 slat sizes in tenths of a
    // millimetre, from 15 the top rail's inclination.
    static constexpr int32_t VersionMaxBH = 2;
    static constexpr int32_t VersionLWb = 7;
    static constexpr int32_t VersionZehntelMm = 14;
    static constexpr int32_t VersionNgO = 15;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    WertNeinJa& GetLam() { return m_Lam; }
    Wert& GetLBr() { return m_LBr; }
    Wert& GetLAb() { return m_LAb; }
    Wert& GetLWb() { return m_LWb; }
    Wert& GetNgO() { return m_NgO; }
    Wert& GetHiR() { return m_HiR; }
    Wert& GetRDE() { return m_RDE; }
    Wert& GetRDA() { return m_RDA; }
    Wert& GetKoSH() { return m_KoSH; }
    Wert& GetMinSH() { return m_MinSH; }
    Wert& GetMaxSH() { return m_MaxSH; }
    Wert& GetIntzt() { return m_Intzt; }
    // The maximum shading height of older files, read but never written.
    Wert& GetAltMaxBH() { return m_AltMaxBH; }
    r700WertSchaltbBeschattung& GetFGAus() { return m_FGAus; }
    r700WertSchaltbBeschattung& GetFGAAus() { return m_FGAAus; }
    r700WertSchaltbBeschattung& GetWBBEnde() { return m_WBBEnde; }
    r700WertSchaltbBeschattung& GetWMaxSH() { return m_WMaxSH; }

private:
    // Older files and images held the slat sizes in whole millimetres.
    void LamellenInZehntelMm();

    WertNeinJa m_Lam{"Lam", 1, U8};
    Wert m_LBr{"LBr", 900, Einheit(27), {0, 5000}, U16};
    Wert m_LAb{"LAb", 800, Einheit(27), {0, 5000}, U16};
    Wert m_LWb{"LWb", 0, Einheit(59), {0, 100}, U8};
    Wert m_NgO{"NgO", 0, Einheit(54), {-900, 900}, S16};
    Wert m_HiR{"HiR", 1800, Einheit(54), {0, 3600}, U16};
    Wert m_RDE{"RDE", -800, Einheit(54), {-1800, 1800}, S16};
    Wert m_RDA{"RDA", 800, Einheit(54), {-1800, 1800}, S16};
    Wert m_KoSH{"KoSH", 0, Einheit(54), {-900, 900}, S16};
    Wert m_MinSH{"MinSH", 0, Einheit(54), {-900, 900}, S16};
    Wert m_MaxSH{"MaxSH", 750, Einheit(54), {0, 900}, S16};
    Wert m_Intzt{"Intzt", 1800, Einheit(4), {0, 172799}, U32};
    Wert m_AltMaxBH{"MaxBH", 1000, Einheit(8), {-10000, 10000}, U16};
    r700WertSchaltbBeschattung m_FGAus{"FGAus", 2, U8};
    r700WertSchaltbBeschattung m_FGAAus{"FGAAus", 2, U8};
    r700WertSchaltbBeschattung m_WBBEnde{"WBBEnde", 0, U8};
    r700WertSchaltbBeschattung m_WMaxSH{"WMaxSH", 0, U8};
};

// The shading block's dialog: the slat rows enabled while the block has
// slats, the window's angles with "Diff. Ein" kept not above "Diff. Aus",
// the interval time, the maximum shading height ("E.V." while input 5
// gives it) and the four switch conditions.
class r700DlgBeschattung : public r700DlgFunkTabelle<r700FunkBeschattung, 21>
{
    R700_FUNK_DLG(r700DlgBeschattung);

    enum Zeile : int {
        WLam = 2,
        WLamBreite,
        WLamAbstand,
        WLamWaagrBei,
        WNeigObersch,
        WHimmelsr = 8,
        WRichtungDE,
        WRichtungDA,
        WKorrSonnenh,
        WMinSonnenh,
        WMaxSonnenh,
        WIntervallzt = 15,
        WMaxBeschatth,
        WFgAus = 18,
        WFgAutoAus,
        WWBeschattBerEnde,
        WWMaxSonnenh
    };

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
