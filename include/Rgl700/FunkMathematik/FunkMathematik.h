// The mathematics block (type 32): four operands A to D in the formula
// "%s( ( A %s B ) %s ( C %s D ) )" with three operators, an optional
// function and a rounding; four results (the whole term, ABCD, AB, CD),
// each with the value that stands while the block is disabled. A quantity
// gives those four values their unit and range. With its dialog, which
// shows the formula as it is being chosen.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkBlock.h"
#include "Rgl700/functions/FunkDlgBlock.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>

// The function over the whole term: none (an empty label), "abs" to "log".
R700_WERT_ENUM(r700WertMathFunktion, 15);
// "+", "-", "x", ":", "%", "^".
R700_WERT_ENUM(r700WertMathOperator, 6);
// "Runden", "Aufrunden", "Abrunden", "Abschneiden".
R700_WERT_ENUM(r700WertMathRunden, 4);

// The formula with the given function and operator texts.
wxString r700MathFormel(const wxString& funktion, const wxString& opAB, const wxString& opBC,
                        const wxString& opCD);

class r700FunkMathematik : public r700FunkBlock<r700FunkMathematik, r700FunkSatz<32, 121, 8, 18>>
{
    R700_FUNK_BLOCK(r700FunkMathematik);

    // The rounding byte came with data-format version 16 (older images and
    // files before 1.0.15 cut off), the output records with version 4.
    static constexpr int32_t VersionRunden = 16;
    static constexpr int32_t VersionAusgaenge = 4;
    static constexpr int32_t RundenAlt = 3;

    // Takes the quantity over; the four result values take its unit and
    // range, held to it. The operands keep theirs.
    void SetFktGr(const r700WertFktGr& fktGr);
    wxString GetFormel() const;

    void LadeGlieder(d2aIOHandlerXmlSerIn& in);
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void LiesSatz(DatEeprom& ctx, const char* start, const char*& pos);

    r700FunkRahmen::VorabListe Vorab() const { return {&m_FktGr}; }

    // Input 1 to 8: the four result values, then the operands A to D.
    r700EinVar& GetEingang(int32_t index) { return m_EV[size_t(index - 1)]; }
    const r700EinVar& GetEingang(int32_t index) const { return m_EV[size_t(index - 1)]; }
    r700WertMathFunktion& GetFunk() { return m_Funk; }
    r700WertMathOperator& GetOpAB() { return m_OpAB; }
    r700WertMathOperator& GetOpBC() { return m_OpBC; }
    r700WertMathOperator& GetOpCD() { return m_OpCD; }
    r700WertMathRunden& GetRund() { return m_Rund; }
    r700WertFktGr& GetFktGr() { return m_FktGr; }

private:
    std::array<r700EinVar, 8> m_EV;
    r700WertMathFunktion m_Funk;
    r700WertMathOperator m_OpAB;
    r700WertMathOperator m_OpBC;
    r700WertMathOperator m_OpCD;
    r700WertMathRunden m_Rund;
    r700WertFktGr m_FktGr;
    std::array<r700AusVar, 4> m_Av;
};

// The mathematics block's dialog: quantity, rounding, the four result
// values, and under "Formel" (whose label shows the formula) the function
// and the operands with the operators between them.
class r700DlgMathematik : public r700DlgFunkBlock<r700DlgMathematik, r700FunkMathematik>
{
    R700_FUNK_DLG(r700DlgMathematik);

    bool Fuellen(const r700FunkMathematik& funk);
    void UpdatePropStates() override;

    wxPropertyCategory* GetPropFormel() const { return m_PropFormel; }
    WertEnumProperty* GetPropFktGr() const { return m_PropFktGr; }
    WertEnumProperty* GetPropFunktion() const { return m_PropFunktion; }
    WertEnumProperty* GetPropOp(size_t i) const { return m_PropOp[i]; }
    // Row of input 1 to 8.
    WertProperty* GetPropWert(int32_t index) const { return m_PropWert[size_t(index - 1)]; }

private:
    void OnPropertyGridChanged(wxPropertyGridEvent& event) override;
    void UpdateFormel();

    WertEnumProperty* m_PropFktGr = nullptr;
    WertEnumProperty* m_PropFunktion = nullptr;
    std::array<WertEnumProperty*, 3> m_PropOp{};
    std::array<WertProperty*, 8> m_PropWert{};
    wxPropertyCategory* m_PropFormel = nullptr;
};
