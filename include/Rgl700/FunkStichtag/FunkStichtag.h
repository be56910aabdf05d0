// The reference-day memory block (type 41): four operands A to D, fed or
// fixed, in the formula "%s( ( A %s B ) %s ( C %s D ) )" (their changes,
// ΔA to ΔD, in mode "Differenz") with three operators, an optional
// function and a rounding; the result is the previous day's value. It has
// no enable input: its input 0 is operand A. Its record carries an area the
// controller keeps its history in, written in its initial state. With its
// dialog, which shows the formula as it is being chosen.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// "Differenz", "Wert".
R700_WERT_ENUM(r700WertSTagSpModus, 2);
// The function over the whole term: none (an empty label), "abs" to "log".
R700_WERT_ENUM(r700WertSTagSpMathFkt, 15);
// "+", "-", "x", ":", "%", "^".
R700_WERT_ENUM(r700WertSTagSpOperator, 6);
// "Runden", "Aufrunden", "Abrunden", "Abschneiden".
R700_WERT_ENUM(r700WertSTagSpRunden, 4);

// The formula of the mode (0: of the changes ΔA to ΔD) with the given
// function and operator texts.
wxString r700STagSpFormel(int32_t modus, const wxString& funktion, const wxString& opAB, const wxString& opBC,
                          const wxString& opCD);

class r700FunkStichtag : public r700FunkBlock<r700FunkStichtag, r700FunkSatz<41, 625, 6, 10>>
{
    R700_FUNK_BLOCK(r700FunkStichtag);

    static constexpr int AnzEingaenge = 4;
    // The rounding byte came with data-format version 16 (older images and
    // files before 1.0.15 cut off).
    static constexpr int32_t VersionRunden = 16;
    static constexpr int32_t RundenAlt = 3;

    wxString GetFormel() const;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    r700SimButtonListe GetSimButtons() const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    // Operand 0 to 3 (A to D).
    r700EinVar& GetEingang(int32_t index) { return *GetEV(index); }
    const r700EinVar& GetEingang(int32_t index) const { return *GetEV(index); }
    r700WertSTagSpModus& GetModus() { return m_Mode; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }
    r700WertSTagSpMathFkt& GetMFkt() { return m_MFkt; }
    r700WertSTagSpOperator& GetOpAB() { return m_OpAB; }
    r700WertSTagSpOperator& GetOpBC() { return m_OpBC; }
    r700WertSTagSpOperator& GetOpCD() { return m_OpCD; }
    r700WertSTagSpRunden& GetRund() { return m_Rund; }

private:
    // Inputs B to D; A is the base's input 0.
    std::array<r700EinVar, 3> m_EV;
    r700WertSTagSpModus m_Mode;
    r700WertFktGr m_FktGr;
    r700WertSTagSpMathFkt m_MFkt;
    r700WertSTagSpOperator m_OpAB;
    r700WertSTagSpOperator m_OpBC;
    r700WertSTagSpOperator m_OpCD;
    r700WertSTagSpRunden m_Rund;
    r700AusVar m_ErgVT;
};

// The reference-day memory's dialog: mode, quantity, rounding, and under
// "Formel" (whose label shows the formula) the function and the operands
// with the operators between them.
class r700DlgStichtag : public r700DlgFunkBlock<r700DlgStichtag, r700FunkStichtag>
{
    R700_FUNK_DLG(r700DlgStichtag);

    void UpdatePropStates() override;
    void UpdateFormel();

    wxPropertyCategory* GetPropFormel() const { return m_PropFormel; }
    WertEnumProperty* GetPropModus() const { return m_PropModus; }
    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertEnumProperty* GetPropRunden() const { return m_PropRunden; }
    WertEnumProperty* GetPropFunktion() const { return m_PropFunktion; }
    WertEnumProperty* GetPropOp(size_t i) const { return m_PropOp[i]; }
    // Row of operand 0 to 3.
    WertProperty* GetPropWert(int32_t index) const { return m_PropWert[size_t(index)]; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;

    WertEnumProperty* m_PropModus = nullptr;
    WertEnumProperty* m_PropFktGr = nullptr;
    WertEnumProperty* m_PropRunden = nullptr;
    WertEnumProperty* m_PropFunktion = nullptr;
    std::array<WertEnumProperty*, 3> m_PropOp{};
    std::array<WertProperty*, 4> m_PropWert{};
    wxPropertyCategory* m_PropFormel = nullptr;
};
