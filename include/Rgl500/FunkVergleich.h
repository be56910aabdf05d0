// The comparison block (type 9): value a (always from a source) against
// value b (a source or the block's set value) with a switch-on and a
// switch-off difference, driving "Wa > Wb + diff" and "Wa < Wb + diff".
// Set value and differences follow one of twelve process quantities.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// 0 "dim.los" ... 11 "Druck".
class r500WertVerglPrGr : public r500WertEnum
{
public:
    enum : uint8_t { DimLos = 0, Temperatur = 1, Feuchte = 10, Druck = 11 };
    static const r500Labels& Labels();
    explicit r500WertVerglPrGr(const wxString& name = "PGr", uint8_t wert = Temperatur);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertVerglPrGr>(*this); }
};

class r500FunkVergleich : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkVergleich);

public:
    static constexpr uint8_t Typ = 9;

    explicit r500FunkVergleich(bool mitPins = false);
    r500FunkVergleich(const r500FunkVergleich& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;

    // "PGr" becomes q; the set value and both differences take its types.
    void SetProzgr(const r500Wert& q);
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetWa() { return m_Wa; }
    r500EinVar& GetWb() { return m_Wb; }
    r500WertVerglPrGr& GetPGr() { return m_PGr; }
    r500Wert& GetDEin() { return m_DEin; }
    r500Wert& GetDAus() { return m_DAus; }
    r500AusVar& GetGr() { return m_Gr; }
    r500AusVar& GetKl() { return m_Kl; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachVorab() override { SetProzgr(m_PGr); }
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    void NachXmlWert(const r500Wert& wert) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_Wa;
    r500EinVar m_Wb;
    r500WertVerglPrGr m_PGr;
    r500Wert m_DEin;
    r500Wert m_DAus;
    r500AusVar m_Gr;
    r500AusVar m_Kl;
    r500FunkGlieder m_Glieder;
};

class r500DlgVergleich : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgVergleich);

public:
    static constexpr int IdPGr = 11103;
    static constexpr int IdDEin = 11121;
    static constexpr int IdDAus = 11122;

    r500DlgVergleich() = default;
    explicit r500DlgVergleich(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    void OnDiffChanged(wxCommandEvent& event);
    void OnProzgrChanged(wxCommandEvent& event);

    r500WertJitBox* GetPGrZeile() const { return m_PGr; }
    r500WertJitBox* GetWbZeile() const { return m_Wb; }
    r500WertJitBox* GetDEinZeile() const { return m_DEin; }
    r500WertJitBox* GetDAusZeile() const { return m_DAus; }

private:
    r500WertJitBox* m_PGr = nullptr;
    r500WertJitBox* m_Wb = nullptr;
    r500WertJitBox* m_DEin = nullptr;
    r500WertJitBox* m_DAus = nullptr;

    wxDECLARE_EVENT_TABLE();
};
