// The gradient detection block (type 38): watches an analog signal for an
// edge of a given difference (with an optional quasi peak) or for a value
// change per time base. The difference of both modes is the own value of
// the input "Diff", which a quantity gives the unit of a difference. Only
// "Status" switches controller outputs. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

// "Flankenerkennung", "Gradientenerkennung".
R700_WERT_ENUM(r700WertGrdModus, 2);
// "Positiv", "Negativ".
R700_WERT_ENUM(r700WertGrdRichtungFlanke, 2);
// The time base of a value change, "/1 Sek" to "/60 Min".
R700_WERT_ENUM(r700WertGrdIntervZt, 14);

// The 35 quantities the block offers, in the order of its choices.
const WertEnumMask& r700GradientFktGrMaske();

class r700FunkGradient : public r700FunkBlock<r700FunkGradient, r700FunkSatz<38, 61, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkGradient);

    // Data-format versions: the "Diff" input record came with 2 (the
    // parameter before it), the shifted time bases with 4, "ZeQP" with 21.
    static constexpr int32_t VersionDiffEingang = 2;
    static constexpr int32_t VersionIntZt = 4;
    static constexpr int32_t VersionZeQP = 21;
    // "ZeQP" of data that had none.
    static constexpr int32_t ZeQPAlt = 6;

    // Takes the quantity over; the difference, the former parameters and
    // "AbsW" take its offset unit and range, held to it.
    void SetFktGr(const r700WertFktGr& fktGr);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void AssignFunk(const r700Funktion& src) override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FGr}; }
    // The record of images of data-format version 1 and older.
    r700FunkGlieder GliederVersion1() const;

    r700EinVar& GetDiff() { return m_DiffEV; }
    const r700EinVar& GetDiff() const { return m_DiffEV; }
    r700WertFktGr& GetFktGr() { return m_FGr; }
    r700WertGrdModus& GetModus() { return m_Modus; }
    r700WertGrdRichtungFlanke& GetFlanke() { return m_Flanke; }
    Wert& GetDiffAlt() { return m_Diff; }
    Wert& GetWAend() { return m_WAend; }
    WertNeinJa& GetQuPe() { return m_QuPe; }
    Wert& GetAbsW() { return m_AbsW; }
    r700WertGrdIntervZt& GetIntZt() { return m_IntZt; }
    Wert& GetZeQP() { return m_ZeQP; }

private:
    r700EinVar m_Signal;
    r700EinVar m_Reset;
    r700EinVar m_DiffEV;
    r700WertFktGr m_FGr;
    r700WertGrdModus m_Modus;
    r700WertGrdRichtungFlanke m_Flanke;
    // Former parameters, read from old data only and never written.
    Wert m_Diff;
    Wert m_WAend;
    WertNeinJa m_QuPe;
    Wert m_AbsW;
    r700WertGrdIntervZt m_IntZt;
    Wert m_ZeQP;
    r700AusVar m_AWert;
    r700AusVar m_Stat;
    r700AusVar m_Max;
    r700AusVar m_Min;
};

// The gradient detection block's dialog: quantity and mode; in edge
// detection the edge, the difference and the quasi peak with its value and
// time unit (enabled only with a quasi peak); in gradient detection the
// value change and its time base. The difference row is labelled by mode.
class r700DlgGradient : public r700DlgFunkBlock<r700DlgGradient, r700FunkGradient>
{
    R700_FUNK_DLG(r700DlgGradient);

    bool Fuellen(const r700FunkGradient& funk);
    void UpdatePropStates() override;

    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertEnumProperty* GetPropModus() const { return m_PropModus; }
    WertEnumProperty* GetPropFlanke() const { return m_PropFlanke; }
    WertProperty* GetPropDiff() const { return m_PropDiff; }
    WertEnumProperty* GetPropQuasiPeak() const { return m_PropQuasiPeak; }
    WertProperty* GetPropAbsenkwert() const { return m_PropAbsenkwert; }
    WertProperty* GetPropZeiteinhQP() const { return m_PropZeiteinhQP; }
    WertEnumProperty* GetPropIntervZeit() const { return m_PropIntervZeit; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The quasi peak's rows are editable only with a quasi peak.
    void QuasiPeakZeilen();

    WertEnumProperty* m_PropFktGr = nullptr;
    WertEnumProperty* m_PropModus = nullptr;
    WertEnumProperty* m_PropFlanke = nullptr;
    WertProperty* m_PropDiff = nullptr;
    WertEnumProperty* m_PropQuasiPeak = nullptr;
    WertProperty* m_PropAbsenkwert = nullptr;
    WertProperty* m_PropZeiteinhQP = nullptr;
    WertEnumProperty* m_PropIntervZeit = nullptr;
};
