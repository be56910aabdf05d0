// The cooling circuit block (type 28): a circuit pump and a mixer driven as
// an output pair or 0-100 %, controlled from room, flow and outdoor
// temperatures against set values with a dew-point minimum, switch-off
// conditions of their own and the mixer positions while the pump or the
// mixer's enable is off. With its dialog and the values of the mixer
// positions.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// What the mixer does while the pump is off: 0 "Öffnen", 1 "Schließen",
// 2 "Unverändert", 3 "Regeln".
R700_WERT_ENUM(r700KuehlkreisMisch, 4);
// Where the mixer stays while its enable is off: 0 "Öffnen", 1 "Schließen",
// 2 "Unverändert".
R700_WERT_ENUM(r700KuehlkreisMischPos, 3);

class r700FunkKuehlkreis : public r700FunkBlock<r700FunkKuehlkreis, r700FunkSatz<28, 208, 24, 41>>
{
    R700_FUNK_BLOCK(r700FunkKuehlkreis);

    // Inputs by index.
    enum : int32_t { RT = 3, VLT = 4, AT = 5, RTSoll = 7, VLSoll = 8, Tau = 9, AnzEV = 15 };

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700EinVar& GetEingang(int32_t index) { return *GetEV(index); }
    Wert& GetRegelgeschw() { return m_Regelgeschw; }
    Wert& GetMWVorlauf() { return m_MWVorlauf; }
    Wert& GetVorhaltezeit() { return m_Vorhaltezeit; }
    Wert& GetOffT() { return m_OffT; }
    WertNeinJa& GetRaumIstKlSoll() { return m_RaumIstKlSoll; }
    Wert& GetRaumDEin() { return m_RaumDEin; }
    Wert& GetRaumDAus() { return m_RaumDAus; }
    WertNeinJa& GetVLIstKlMin() { return m_VLIstKlMin; }
    Wert& GetVLDEin() { return m_VLDEin; }
    Wert& GetVLDAus() { return m_VLDAus; }
    WertNeinJa& GetAussenMWaKlMin() { return m_AussenMWaKlMin; }
    Wert& GetAssenMin() { return m_AssenMin; }
    Wert& GetAussenDEin() { return m_AussenDEin; }
    Wert& GetAussenDAus() { return m_AussenDAus; }
    r700KuehlkreisMisch& GetMischerAus() { return m_MischerAus; }
    r700KuehlkreisMischPos& GetFgMischerAus() { return m_FgMischerAus; }

private:
    r700EinVar m_FgP;
    r700EinVar m_FgM;
    r700EinVar m_RT;
    r700EinVar m_VLT;
    r700EinVar m_AT;
    r700EinVar m_StatZb;
    r700EinVar m_RTSoll;
    r700EinVar m_VLSoll;
    r700EinVar m_Tau;
    r700EinVar m_Betr;
    r700EinVar m_KalR;
    r700EinVar m_Fenst;
    r700EinVar m_OffR;
    r700EinVar m_OffV;
    Wert m_Regelgeschw;
    Wert m_MWVorlauf;
    Wert m_Vorhaltezeit;
    Wert m_OffT;
    WertNeinJa m_RaumIstKlSoll;
    Wert m_RaumDEin;
    Wert m_RaumDAus;
    WertNeinJa m_VLIstKlMin;
    Wert m_VLDEin;
    Wert m_VLDAus;
    WertNeinJa m_AussenMWaKlMin;
    Wert m_AssenMin;
    Wert m_AussenDEin;
    Wert m_AussenDAus;
    r700KuehlkreisMisch m_MischerAus;
    r700KuehlkreisMischPos m_FgMischerAus;
    r700AusVar m_VLST;
    r700AusVar m_EffRST;
    r700AusVar m_Pumpe;
    r700AusVar m_Digital;
    r700AusVar m_Analog;
    r700AusVar m_Vor;
    r700AusVar m_RaumGrSoll;
    r700AusVar m_AussenGrMin;
    r700AusVar m_VLTGrMin;
    r700AusVar m_Rest;
    r700AusVar m_Mischo;
    r700AusVar m_Mischz;
    r700AusVar m_MWATAbsch;
};

// The cooling circuit's dialog: the set values ("E.V." while their inputs
// are fed), the general parameters, the switch-off conditions enabled by
// their temperatures' sources and their "Ja", each condition's differences
// kept "Diff. Ein" >= "Diff. Aus", and the mixer positions.
class r700DlgKuehlkreis : public r700DlgFunkBlock<r700DlgKuehlkreis, r700FunkKuehlkreis>
{
    R700_FUNK_DLG(r700DlgKuehlkreis);

    void UpdatePropStates() override;

    WertEnumProperty* GetWahl(const wxString& name) const;

private:
    // One switch-off condition: the temperature's input, its "Ja"/"Nein"
    // and the rows that need "Ja".
    struct Bedingung {
        int32_t eingang = 0;
        WertEnumProperty* wahl = nullptr;
        std::vector<WertProperty*> zeilen;
    };

    void CreatePropGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    std::vector<WertProperty*> m_Sollwerte;
    std::vector<Bedingung> m_Bedingungen;
};
