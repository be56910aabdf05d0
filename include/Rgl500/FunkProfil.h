// The profile block (type 22): up to 64 step values of one of eight process
// quantities, run by its start, stop, reset and clock inputs; its outputs
// are the set value, the current step and "Profil Aktiv". The quantity
// types every step and the set value while the block is not enabled.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

// 0 "dim.los", 1 "Temperatur", 2 "Solarstr.", 3 "Zeit", 4 "Anzahl Imp.",
// 5 "Wärmem.kWh", 6 "Wärmem.MWh", 7 "Leistung".
class r500WertProfilPrGr : public r500WertEnum
{
public:
    enum : uint8_t { DimLos = 0, Temperatur = 1 };
    static const r500Labels& Labels();
    explicit r500WertProfilPrGr(const wxString& name = "PGr", uint8_t wert = Temperatur);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertProfilPrGr>(*this); }
};

class r500FunkProfil : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkProfil);

public:
    static constexpr uint8_t Typ = 22;
    static constexpr int AnzStufen = 64;

    explicit r500FunkProfil(bool mitPins = false);
    r500FunkProfil(const r500FunkProfil& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;

    // "PGr" becomes q; the set value while disabled takes its type, and
    // with alle every step takes that type too.
    void SetProzgr(const r500Wert& q, bool alle);
    // The type of one value by a process quantity.
    static void TypNachProzgr(r500Wert& wert, uint8_t q);
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetSFgA() { return m_SFgA; }
    r500EinVar& GetTakt() { return m_Takt; }
    r500Wert& GetStufe(int n) { return m_St[size_t(n - 1)]; }
    r500Wert& GetAnz() { return m_Anz; }
    r500WertProfilPrGr& GetPGr() { return m_PGr; }
    r500WertNeinJa& GetZykl() { return m_Zykl; }
    r500AusVar& GetStat() { return m_Stat; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachVorab() override { SetProzgr(m_PGr, true); }
    void NachXmlWert(const r500Wert& wert) override;
    wxString AusVarDokuText(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_SFgA;
    r500EinVar m_Start;
    r500EinVar m_Stop;
    r500EinVar m_Reset;
    r500EinVar m_Takt;
    std::array<r500Wert, AnzStufen> m_St;
    r500Wert m_Anz;
    r500WertProfilPrGr m_PGr;
    r500WertNeinJa m_Zykl;
    r500Wert m_Stufe;
    r500AusVar m_Stat;
    r500AusVar m_Soll;
    r500AusVar m_AktStufe;
    r500FunkGlieder m_Glieder;
};

class r500DlgProfil : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgProfil);

public:
    static constexpr int IdAnz = 11102;
    static constexpr int IdPGr = 11103;

    r500DlgProfil() = default;
    explicit r500DlgProfil(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;
    void OnAnzStufenChanged(wxCommandEvent& event);
    void OnProzgrChanged(wxCommandEvent& event);

    r500WertJitBox* GetAnzZeile() const { return m_Anz; }
    r500WertJitBox* GetPGrZeile() const { return m_PGr; }
    r500WertJitBox* GetTaktZeile() const { return m_Takt; }
    r500WertJitBox* GetSFgAZeile() const { return m_SFgA; }
    r500WertJitBox* GetStufenZeile(int n) const { return m_St[size_t(n - 1)]; }

private:
    void StufenFreigeben();

    r500WertJitBox* m_Anz = nullptr;
    r500WertJitBox* m_PGr = nullptr;
    r500WertJitBox* m_Takt = nullptr;
    r500WertJitBox* m_SFgA = nullptr;
    std::array<r500WertJitBox*, r500FunkProfil::AnzStufen> m_St{};
    uint8_t m_AktPGr = r500WertProfilPrGr::Temperatur;

    wxDECLARE_EVENT_TABLE();
};
