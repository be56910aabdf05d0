// The hot-water-demand block (type 3): a heat request from the hot-water
// temperature against a set value with switch-on and switch-off
// differences, a minimum temperature and time programs, with the burner's
// power as a speed-controlled output.
#pragma once

#include "Rgl500/DataZeitProg.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// Holds the inputs, values, time programs and outputs of a hot-water demand and names them in
// m_Glieder, through which the block frame reaches them. NeuerDialog supplies the dialog that
// edits them. Its rows are bound by position in those lists, so the template and the edited block
// need the same order. Fuellen loads the rows from a block, and the frame's Lesen writes them
// back.
class r500FunkAnfWW : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkAnfWW);

public:
    static constexpr uint8_t Typ = 3;

    // Dynamic creation by class name calls this without arguments, so the default has to stay;
    // such a block gets mitPins false.
    explicit r500FunkAnfWW(bool mitPins = false);
    r500FunkAnfWW(const r500FunkAnfWW& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    r500ZeitProg* GetZeitProg() override { return &m_ZeitProg; }
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetSoll() { return m_Soll; }
    r500Wert& GetWwMin() { return m_WwMin; }
    r500Wert& GetDEin() { return m_DEin; }
    r500Wert& GetDAus() { return m_DAus; }
    r500Wert& GetBr() { return m_Br; }
    r500AusVar& GetAnf() { return m_Anf; }
    r500AusVar& GetBrAus() { return m_BrAus; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    wxString AusVarDokuText(int n) const override;
    wxString AusVarDokuLabel(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_WW;
    r500EinVar m_Soll;
    r500EinVar m_Ext;
    r500ZeitProg m_ZeitProg;
    r500Wert m_WwMin;
    r500Wert m_DEin;
    r500Wert m_DAus;
    r500Wert m_Br;
    // 1 and 5 are values only, 3 drives nothing: no bytes, no element.
    r500AusVar m_EffS;
    r500AusVar m_Anf;
    // Keeps number 3 taken, counting from m_EffS as 1: without it m_BrAus would move from 4 to 3.
    r500AusVar m_Unb;
    r500AusVar m_BrAus;
    r500AusVar m_Spei;
    // Declared last, so that it is constructed after the members it lists and destroyed before
    // them.
    r500FunkGlieder m_Glieder;
};

class r500DlgAnfWW : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgAnfWW);

public:
    static constexpr int IdDEin = 11121;
    static constexpr int IdDAus = 11122;

    r500DlgAnfWW() = default;
    explicit r500DlgAnfWW(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;
    void OnDiffChoice(wxCommandEvent& event);

    r500WertJitBox* GetSollZeile() const { return m_Soll; }
    r500WertJitBox* GetDEinZeile() const { return m_DEin; }
    r500WertJitBox* GetDAusZeile() const { return m_DAus; }

private:
    r500WertJitBox* m_Soll = nullptr;
    r500WertJitBox* m_DEin = nullptr;
    r500WertJitBox* m_DAus = nullptr;
    // The frame's row lists have no place for a box of this kind, so the frame's own filling does
    // not reach it through them.
    r500AusDrehBox* m_BrBox = nullptr;
};
