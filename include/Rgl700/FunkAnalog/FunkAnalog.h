// The analog function block (type 11): up to ten analog variables, each
// with an offset and an enable input of its own, combined by "Minimum",
// "Maximum", "Mittelwert", "Summe", "Filter", "Multiplexer",
// "Demultiplexer" or "Rampe" into a result and ten values. A quantity gives
// the values and offsets their units and ranges; the number of variables in
// use never stays below the highest one that is fed. With its dialog, whose
// rows follow the mode and which asks before a standard designation naming
// another mode is taken.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Minimum", "Maximum", "Mittelwert", "Summe", "Filter", "Multiplexer",
// "Demultiplexer", "Rampe".
R700_WERT_ENUM(r700WertAnaModus, 8);
// What "Wert 1" to "Wert 10" give: "Variable + Offset" or whether it is the
// result.
R700_WERT_ENUM(r700WertAnaErg, 2);

class r700FunkAnalog : public r700FunkBlock<r700FunkAnalog, r700FunkSatz<11, 330>>
{
    R700_FUNK_BLOCK(r700FunkAnalog);

    static constexpr int AnzVar = 10;
    // Data-format versions: the variables' enable inputs came with 16,
    // "Erg110" with 7.
    static constexpr int32_t VersionFreigaben = 16;
    static constexpr int32_t VersionErg110 = 7;
    // Standard designations 2 to 9 name the modes 0 to 7.
    static constexpr int BezErsterModus = 2;
    enum Modus : int32_t {
        Minimum = 0,
        Maximum = 1,
        Filter = 4,
        Multiplexer = 5,
        Demultiplexer = 6,
        Rampe = 7
    };

    // Takes the quantity over; the result value and the variables take its
    // unit and range, their offsets its offset unit and range, held to them.
    void SetFktGr(const r700WertFktGr& fktGr);
    // The variables a mode works on: one for "Filter" and "Demultiplexer",
    // three for "Rampe", else the count anz.
    static int32_t VariablenInGebrauch(int32_t modus, int32_t anz);

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // "Anz" rises to the highest variable whose input or enable input is
    // fed; the variables up to it are in use, the others not.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    bool GetRam(int& a, int& b) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    r700EinVar& GetEFgA() { return m_EFgA; }
    r700EinVar& GetMux() { return m_Mux; }
    // Variable k (1 to 10), its enable input and its offset.
    r700EinVar& GetVar(int32_t k) { return m_EV[size_t(k - 1)]; }
    const r700EinVar& GetVar(int32_t k) const { return m_EV[size_t(k - 1)]; }
    r700EinVar& GetVarFg(int32_t k) { return m_EVFg[size_t(k - 1)]; }
    const r700EinVar& GetVarFg(int32_t k) const { return m_EVFg[size_t(k - 1)]; }
    Wert& GetOff(int32_t k) { return m_Off[size_t(k - 1)]; }
    Wert& GetEFgAO() { return m_EFgAO; }
    Wert& GetMuxO() { return m_MuxO; }
    Wert& GetAnz() { return m_Anz; }
    const Wert& GetAnz() const { return m_Anz; }
    r700WertAnaModus& GetModus() { return m_Mode; }
    const r700WertAnaModus& GetModus() const { return m_Mode; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    Wert& GetFilt() { return m_Filt; }
    WertNeinJa& GetReset() { return m_Reset; }
    r700WertAnaErg& GetErg110() { return m_Erg110; }

private:
    r700EinVar m_EFgA;
    r700EinVar m_Mux;
    std::array<r700EinVar, AnzVar> m_EV;
    std::array<r700EinVar, AnzVar> m_EVFg;
    Wert m_EFgAO;
    Wert m_MuxO;
    std::array<Wert, AnzVar> m_Off;
    Wert m_Anz;
    r700WertAnaModus m_Mode;
    r700WertFktGr m_FktGr;
    Wert m_Filt;
    WertNeinJa m_Reset;
    r700WertAnaErg m_Erg110;
    std::array<r700AusVar, AnzVar + 1> m_Av;
};

// The analog function block's dialog: mode, quantity, the rows each mode
// uses, the count offered from the highest fed variable on, and a row with
// its offset per variable in use; on OK the designation is checked against
// the mode.
class r700DlgAnalog : public r700DlgFunkBlock<r700DlgAnalog, r700FunkAnalog>
{
    R700_FUNK_DLG(r700DlgAnalog);

    bool Fuellen(const r700FunkAnalog& funk);
    bool GetFunktion(r700FunkAnalog& funk);
    void UpdatePropStates() override;
    // The count's choices from the lowest the fed variables allow.
    void UpdateAnzahl(int32_t anz);
    // The value rows in the units of the chosen quantity.
    void UpdateFktGr();

    WertEnumProperty* GetPropModus() const { return m_PropModus; }
    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertProperty* GetPropFilt() const { return m_PropFilt; }
    WertProperty* GetPropMuxO() const { return m_PropMuxO; }
    WertEnumProperty* GetPropReset() const { return m_PropReset; }
    WertEnumProperty* GetPropErg110() const { return m_PropErg110; }
    WertProperty* GetPropEFgA() const { return m_PropEFgA; }
    WertProperty* GetPropEFgAO() const { return m_PropEFgAO; }
    wxEnumProperty* GetPropAnzahl() const { return m_PropAnzahl; }
    // Rows of variable k (1 to 10).
    WertProperty* GetPropVar(int32_t k) const { return m_PropVar[size_t(k - 1)]; }
    WertProperty* GetPropOff(int32_t k) const { return m_PropOff[size_t(k - 1)]; }
    int32_t GetMinAnzahl() const { return m_MinAnzahl; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void OnOk(wxCommandEvent& event);
    int32_t Modus() const;

    WertEnumProperty* m_PropModus = nullptr;
    WertEnumProperty* m_PropFktGr = nullptr;
    WertProperty* m_PropFilt = nullptr;
    WertProperty* m_PropMuxO = nullptr;
    WertEnumProperty* m_PropReset = nullptr;
    WertEnumProperty* m_PropErg110 = nullptr;
    WertProperty* m_PropEFgA = nullptr;
    WertProperty* m_PropEFgAO = nullptr;
    wxEnumProperty* m_PropAnzahl = nullptr;
    std::array<WertProperty*, r700FunkAnalog::AnzVar> m_PropVar{};
    std::array<WertProperty*, r700FunkAnalog::AnzVar> m_PropOff{};
    int32_t m_MinAnzahl = 1;

    wxDECLARE_EVENT_TABLE();
};
