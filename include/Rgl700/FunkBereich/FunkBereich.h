// The range block (type 33): a reference value against up to ten
// thresholds, one status output per range they bound. A quantity gives the
// thresholds and both differentials their units and ranges; the binary
// decoder (mode 5) works without one. The count of thresholds follows the
// highest threshold that has a source. With its dialog.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// The mode: "nur Bereich" to "Schwelle = Wert".
R700_WERT_ENUM(r700WertBereichModus, 7);

class r700FunkBereich : public r700FunkBlock<r700FunkBereich, r700FunkSatz<33, 183, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkBereich);

    static constexpr int AnzSchwellen = 10;
    static constexpr int AnzAusgaenge = 11;
    // The binary decoder: no quantity (0), no differentials.
    static constexpr int ModusBinaer = 5;
    static constexpr int ModusGleich = 6;

    // Takes the quantity over; the thresholds take its value unit and
    // range, the differentials its offset unit and range, values held.
    void SetFktGr(const r700WertFktGr& fktGr);
    // Mode 5 goes without quantity: one stored anyway becomes 0.
    void KorrigiereBinaer();

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    // "Anz" rises to the highest threshold with a source; thresholds up to
    // it use their own value, the others not.
    void UpdateEinVarStates() override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    // Threshold k (0 "A" to 9 "J").
    r700EinVar& GetSchwelle(size_t k) { return m_Sw[k]; }
    const r700EinVar& GetSchwelle(size_t k) const { return m_Sw[k]; }
    Wert& GetAnz() { return m_Anz; }
    r700WertBereichModus& GetModus() { return m_Mode; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    Wert& GetDEin() { return m_DEin; }
    Wert& GetDAus() { return m_DAus; }

private:
    r700EinVar m_Ref;
    std::array<r700EinVar, AnzSchwellen> m_Sw;
    Wert m_Anz;
    r700WertBereichModus m_Mode;
    r700WertFktGr m_FktGr;
    Wert m_DEin;
    Wert m_DAus;
    std::array<r700AusVar, AnzAusgaenge> m_Av;
};

// The range block's dialog: mode, quantity, the differentials kept in
// order, the count offered from the highest fed threshold on, and one row
// per threshold in use.
class r700DlgBereich : public r700DlgFunkBlock<r700DlgBereich, r700FunkBereich>
{
    R700_FUNK_DLG(r700DlgBereich);

    bool Fuellen(const r700FunkBereich& funk);
    bool GetFunktion(r700FunkBereich& funk);
    void UpdatePropStates() override;

    WertEnumProperty* GetPropModus() const { return m_PropModus; }
    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertProperty* GetPropDEin() const { return m_PropDEin; }
    WertProperty* GetPropDAus() const { return m_PropDAus; }
    wxEnumProperty* GetPropAnzahl() const { return m_PropAnzahl; }
    WertProperty* GetPropSchwelle(size_t k) const { return m_PropSchwelle[k]; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    // The differential and threshold rows in the units of the chosen
    // quantity; after a change to mode 5 the quantity becomes 0 first.
    void UpdateFktGr(bool modusGeaendert);
    int32_t Anzahl() const;

    WertEnumProperty* m_PropModus = nullptr;
    WertEnumProperty* m_PropFktGr = nullptr;
    WertProperty* m_PropDEin = nullptr;
    WertProperty* m_PropDAus = nullptr;
    wxEnumProperty* m_PropAnzahl = nullptr;
    std::array<WertProperty*, r700FunkBereich::AnzSchwellen> m_PropSchwelle{};
    int32_t m_MinAnzahl = 2;
};
