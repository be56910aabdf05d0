// The charging pump block (type 4): a feed temperature against its minimum,
// a reference temperature against its maximum and the feed against the
// reference, each with a switch-on and a switch-off difference, switching
// the charging pump. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkLadepumpe : public r700FunkBlock<r700FunkLadepumpe, r700FunkSatz<4, 71, 1, 18>>
{
    R700_FUNK_BLOCK(r700FunkLadepumpe);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetMin() { return m_Min; }
    r700EinVar& GetMax() { return m_Max; }
    Wert& GetDEZub() { return m_DEZub; }
    Wert& GetDAZub() { return m_DAZub; }
    Wert& GetDERef() { return m_DERef; }
    Wert& GetDARef() { return m_DARef; }
    Wert& GetDEZR() { return m_DEZR; }
    Wert& GetDAZR() { return m_DAZR; }
    r700AusVar& GetPump() { return m_Pump; }

private:
    r700EinVar m_Zub;
    r700EinVar m_Ref;
    r700EinVar m_Min;
    r700EinVar m_Max;
    Wert m_DEZub;
    Wert m_DAZub;
    Wert m_DERef;
    Wert m_DARef;
    Wert m_DEZR;
    Wert m_DAZR;
    r700AusVar m_Pump;
    r700AusVar m_TZubGrMin;
    r700AusVar m_TRefKlMax;
    r700AusVar m_TZubGrRef;
};

// The charging pump's dialog: the feed minimum, the reference maximum and
// the three difference pairs, each pair kept in its order.
class r700DlgLadepumpe : public r700DlgFunkBlock<r700DlgLadepumpe, r700FunkLadepumpe>
{
    R700_FUNK_DLG(r700DlgLadepumpe);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
