// The hot-water request block (type 3): when a hot-water store calls for
// heat, from the temperature at its top and, optionally, at its bottom
// against setpoints and minimums, a time condition, an external switch and
// a one-time charge; its switch-off difference belongs to the bottom sensor
// while that one is fed. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

class r700FunkAnfWW : public r700FunkBlock<r700FunkAnfWW, r700FunkSatz<3, 170, 8, 16>>
{
    R700_FUNK_BLOCK(r700FunkAnfWW);

    // The data-format version that brought "Solltemperatur Einmal Laden".
    static constexpr int EinmalLadenVersion = 7;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // The bottom setpoint and minimum are setpoints only while the bottom
    // sensor is fed.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override;
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetTO() { return m_TO; }
    r700EinVar& GetTU() { return m_TU; }
    const r700EinVar& GetTU() const { return m_TU; }
    r700EinVar& GetSollTO() { return m_SollTO; }
    r700EinVar& GetSollTU() { return m_SollTU; }
    r700EinVar& GetMinTO() { return m_MinTO; }
    r700EinVar& GetMinTU() { return m_MinTU; }
    r700EinVar& GetSollEL() { return m_SollEL; }
    Wert& GetODE() { return m_ODE; }
    Wert& GetODA() { return m_ODA; }
    Wert& GetUDA() { return m_UDA; }
    Wert& GetP() { return m_P; }
    r700AusVar& GetAnf() { return m_Anf; }
    r700AusVar& GetEP() { return m_EP; }

private:
    r700FunkGlieder::SatzListe Satz(Wert& diffAus) const;

    r700EinVar m_TO;
    r700EinVar m_TU;
    r700EinVar m_StatZb;
    r700EinVar m_SollTO;
    r700EinVar m_SollTU;
    r700EinVar m_MinTO;
    r700EinVar m_MinTU;
    r700EinVar m_OffO;
    r700EinVar m_OffU;
    r700EinVar m_Ext;
    r700EinVar m_eLad;
    r700EinVar m_fLad;
    r700EinVar m_SollEL;
    Wert m_ODE;
    Wert m_ODA;
    Wert m_UDA;
    Wert m_P;
    r700AusVar m_eSoll;
    r700AusVar m_Soll;
    r700AusVar m_Anf;
    r700AusVar m_EP;
    r700AusVar m_ToklS;
    r700AusVar m_TuklS;
    r700AusVar m_StatEL;
};

// The hot-water request's dialog: nine value rows under four categories,
// the bottom sensor's rows enabled only while it is fed, and the top
// switch-on/switch-off pair kept in order.
class r700DlgAnfWW : public r700DlgFunkBlock<r700DlgAnfWW, r700FunkAnfWW>
{
    R700_FUNK_DLG(r700DlgAnfWW);

    void UpdatePropStates() override;

private:
    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
};
