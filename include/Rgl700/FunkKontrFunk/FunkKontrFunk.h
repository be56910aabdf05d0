// The control function block (type 20): supervises value A against a
// minimum, a maximum or both, each limit with its switch-on and switch-off
// difference and its delay, and reports an error for the whole and for
// each limit. A function quantity gives the limits and the differences
// their units and ranges. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgTabelle.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/FunkVariablen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Bereich", "Minimum", "Maximum".
R700_WERT_ENUM(r700WertKontrFunkModus, 3);

class r700FunkKontrFunk
    : public r700FunkBlock<r700FunkKontrFunk, r700FunkSatz<20, 85, 8, 18>, r700FunkVariablen<5, 6>>
{
    R700_FUNK_BLOCK(r700FunkKontrFunk);

    enum Eingang : int32_t { KwA = 1, KwB = 2, Min = 3, Max = 4 };
    enum Modus : int32_t { Bereich = 0, Minimum = 1, Maximum = 2 };

    // Takes the quantity over and gives both limits its unit and range, the
    // four differences its offset unit and range; values are clamped.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FGr}; }

    r700WertFktGr& GetFGr() { return m_FGr; }
    r700WertKontrFunkModus& GetMod() { return m_Mod; }
    Wert& GetZtMin() { return m_ZtMin; }
    Wert& GetZtMax() { return m_ZtMax; }
    Wert& GetMinDfE() { return m_MinDfE; }
    Wert& GetMinDfA() { return m_MinDfA; }
    Wert& GetMaxDfE() { return m_MaxDfE; }
    Wert& GetMaxDfA() { return m_MaxDfA; }

private:
    Wert m_ZtMin{"ZtMin", 60, Einheit(4), {1, 172799}, U32};
    Wert m_ZtMax{"ZtMax", 60, Einheit(4), {1, 172799}, U32};
    r700WertFktGr m_FGr{"FGr", 4, U8};
    Wert m_MinDfE{"MinDfE", 0, Einheit(7), {-2000, 2000}, S16};
    Wert m_MinDfA{"MinDfA", 10, Einheit(7), {-2000, 2000}, S16};
    Wert m_MaxDfE{"MaxDfE", 0, Einheit(7), {-2000, 2000}, S16};
    Wert m_MaxDfA{"MaxDfA", -10, Einheit(7), {-2000, 2000}, S16};
    r700WertKontrFunkModus m_Mod{"Mod", 0, U8};
};

// The control function's dialog: mode and quantity, then the minimum's and
// the maximum's group, each shown only while the mode uses it, with their
// differences kept in order; a quantity change re-ranges both groups.
class r700DlgKontrFunk : public r700DlgFunkTabelle<r700FunkKontrFunk, 13>
{
    R700_FUNK_DLG(r700DlgKontrFunk);

    bool FunkToDlg(const r700FunkKontrFunk& funk);
    void UpdatePropStates() override;
    // The groups of the limits the "Kontrolle" row uses shown, the other
    // hidden.
    void UpdateModusRows();

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
