// The solar control block (type 6): a solar circuit switched from a
// collector and a reference temperature, with a switch-on and a switch-off
// difference each for the collector maximum and minimum, the reference
// maximum, the collector-reference difference and an optional limit
// temperature, and a stabilisation time in a daily window. Solar priority
// and solar start blocks name it as a participant. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkSolReg : public r700FunkBlock<r700FunkSolReg, r700FunkSatz<6, 113, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkSolReg);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // "T.Beg. Max" is a setpoint only while the limit temperature is fed.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetBeg() { return m_Beg; }
    r700EinVar& GetKollMin() { return m_KollMin; }
    r700EinVar& GetRefMax() { return m_RefMax; }
    r700EinVar& GetBegMax() { return m_BegMax; }
    Wert& GetKMax() { return m_KMax; }
    Wert& GetKMaxDE() { return m_KMaxDE; }
    Wert& GetKMaxDA() { return m_KMaxDA; }
    Wert& GetKMinDE() { return m_KMinDE; }
    Wert& GetKMinDA() { return m_KMinDA; }
    Wert& GetRMaxDE() { return m_RMaxDE; }
    Wert& GetRMaxDA() { return m_RMaxDA; }
    Wert& GetBMaxDE() { return m_BMaxDE; }
    Wert& GetBMaxDA() { return m_BMaxDA; }
    Wert& GetDKRE() { return m_DKRE; }
    Wert& GetDKRA() { return m_DKRA; }
    Wert& GetStabZ() { return m_StabZ; }
    Wert& GetSZfv() { return m_SZfv; }
    Wert& GetSZfb() { return m_SZfb; }
    r700AusVar& GetSol() { return m_Sol; }

private:
    r700EinVar m_Koll;
    r700EinVar m_Ref;
    r700EinVar m_Beg;
    r700EinVar m_KollMin;
    r700EinVar m_RefMax;
    r700EinVar m_BegMax;
    Wert m_KMax;
    Wert m_KMaxDE;
    Wert m_KMaxDA;
    Wert m_KMinDE;
    Wert m_KMinDA;
    Wert m_RMaxDE;
    Wert m_RMaxDA;
    Wert m_BMaxDE;
    Wert m_BMaxDA;
    Wert m_DKRE;
    Wert m_DKRA;
    Wert m_StabZ;
    Wert m_SZfv;
    Wert m_SZfb;
    r700AusVar m_Sol;
    r700AusVar m_Max;
    r700AusVar m_TKKlMax;
    r700AusVar m_TKGrMin;
    r700AusVar m_TRKlMax;
    r700AusVar m_TBKlMax;
    r700AusVar m_TKGrRef;
    r700AusVar m_Vorr;
    r700AusVar m_SZF;
    r700AusVar m_SzZ;
    r700AusVar m_BDb;
};

// The solar control's dialog: seventeen value rows under six categories,
// the setpoints of fed inputs showing "E.V.", the limit temperature's rows
// only while it is fed, and the five difference pairs kept in order.
class r700DlgSolReg : public r700DlgFunkBlock<r700DlgSolReg, r700FunkSolReg>
{
    R700_FUNK_DLG(r700DlgSolReg);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
