// The solar cooling block (type 18): cooling in a daily window while a
// reference temperature stands above its minimum, with a switch-on and a
// switch-off difference and a control value. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkSolKuehl : public r700FunkBlock<r700FunkSolKuehl, r700FunkSatz<18, 64, 2, 14>>
{
    R700_FUNK_BLOCK(r700FunkSolKuehl);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetMin() { return m_Min; }
    Wert& GetZEin() { return m_ZEin; }
    Wert& GetZAus() { return m_ZAus; }
    Wert& GetDEin() { return m_DEin; }
    Wert& GetDAus() { return m_DAus; }
    Wert& GetStGr() { return m_StGr; }
    r700AusVar& GetKuehl() { return m_Kuehl; }
    r700AusVar& GetStGrAus() { return m_StGrAus; }

private:
    r700EinVar m_Ref;
    r700EinVar m_Min;
    r700EinVar m_Off;
    Wert m_ZEin;
    Wert m_ZAus;
    Wert m_DEin;
    Wert m_DAus;
    Wert m_StGr;
    r700AusVar m_Kuehl;
    r700AusVar m_StGrAus;
    r700AusVar m_Soll;
    r700AusVar m_ZeitF;
    r700AusVar m_RefGrMin;
};

// The solar cooling's dialog: the time window, the reference's minimum
// ("E.V." while its input is fed) with its pair kept "Diff. Ein" >= "Diff.
// Aus", and the control value.
class r700DlgSolKuehl : public r700DlgFunkBlock<r700DlgSolKuehl, r700FunkSolKuehl>
{
    R700_FUNK_DLG(r700DlgSolKuehl);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
