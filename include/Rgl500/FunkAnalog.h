// The analog-function block (type 11): up to six analog inputs, each with
// an offset, combined by minimum, maximum, mean, sum or filter into one
// result, and a second input that stands for the result while the block is
// not enabled. All own values and offsets follow one process quantity
// ("dim.los", "Temperatur", "Strahlung"), which re-types them together.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

class r500AusDrehBox;

// 0 "Null", 1 "Minimum", 2 "Maximum", 3 "Mittelwert", 4 "Summe", 5 "Filter".
class r500WertAnaFunk : public r500WertEnum
{
public:
    enum : uint8_t { Filter = 5 };
    static const r500Labels& Labels();
    explicit r500WertAnaFunk(const wxString& name = "F", uint8_t wert = 2);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertAnaFunk>(*this); }
};

// 0 "dim.los", 1 "Temperatur", 2 "Strahlung".
class r500WertAnaPrGr : public r500WertEnum
{
public:
    enum : uint8_t { DimLos = 0, Temperatur = 1, Strahlung = 2 };
    static const r500Labels& Labels();
    explicit r500WertAnaPrGr(const wxString& name = "PGr", uint8_t wert = Temperatur);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertAnaPrGr>(*this); }
};

class r500FunkAnalog : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkAnalog);

public:
    static constexpr uint8_t Typ = 11;
    static constexpr int AnzEingaenge = 6;

    explicit r500FunkAnalog(bool mitPins = false);
    r500FunkAnalog(const r500FunkAnalog& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;

    // "PGr" becomes q and every own value and offset takes its type.
    void SetProzgr(const r500Wert& q);
    // "Anz" rises to the highest input with a source (never falls); the
    // inputs up to it are set values, the others unused.
    void AnzUpdate() override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetEFgA() { return m_EFgA; }
    r500Wert& GetEFgAO() { return m_EFgAO; }
    r500EinVar& GetEingang(int n) { return m_EV[size_t(n - 1)]; }
    r500Wert& GetOffset(int n) { return m_Off[size_t(n - 1)]; }
    r500Wert& GetAnz() { return m_Anz; }
    r500WertAnaPrGr& GetPGr() { return m_PGr; }
    r500WertAnaFunk& GetFunk() { return m_F; }
    r500Wert& GetFilt() { return m_Filt; }
    r500AusVar& GetErg() { return m_Erg; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachVorab() override { SetProzgr(m_PGr); }
    void NachLesen(DatEeprom&, const char*) override { AnzUpdate(); }
    void NachXmlWert(const r500Wert& wert) override;
    void NachLaden() override { AnzUpdate(); }
    void ZuTextEinVar(DokuTextFile& doku, int nr) const override;
    wxString AusVarDokuLabel(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_EFgA;
    r500Wert m_EFgAO;
    std::array<r500EinVar, AnzEingaenge> m_EV;
    std::array<r500Wert, AnzEingaenge> m_Off;
    r500Wert m_Anz;
    r500WertAnaPrGr m_PGr;
    r500WertAnaFunk m_F;
    r500Wert m_Filt;
    r500AusVar m_Erg;
    r500FunkGlieder m_Glieder;
};

class r500DlgAnalog : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgAnalog);

public:
    static constexpr int IdAnz = 11102;
    static constexpr int IdPGr = 11103;
    static constexpr int IdFunktion = 11151;

    r500DlgAnalog() = default;
    explicit r500DlgAnalog(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;
    // The chosen number of variables to the input boxes and value rows.
    void UpdateAnzVariablen();
    void OnProzgrChanged(wxCommandEvent& event);
    void OnFunktion(wxCommandEvent& event);
    void OnAnz(wxCommandEvent& event);

    r500WertJitBox* GetPGrZeile() const { return m_PGr; }
    r500WertJitBox* GetFunktionZeile() const { return m_F; }
    r500WertJitBox* GetFiltZeile() const { return m_Filt; }
    r500WertJitBox* GetAnzZeile() const { return m_Anz; }
    r500WertJitBox* GetVariablenZeile(int n) const { return m_Var[size_t(n - 1)]; }
    r500WertJitBox* GetEFgAZeile() const { return m_EFgA; }
    uint8_t GetAktPGr() const { return m_AktPGr; }

private:
    // The boxes and rows into the block's variables and back.
    void InBlock(r500FunkAnalog& block) const;
    void AusBlock(r500FunkAnalog& block);

    r500WertJitBox* m_PGr = nullptr;
    r500WertJitBox* m_F = nullptr;
    r500WertJitBox* m_Filt = nullptr;
    r500WertJitBox* m_Anz = nullptr;
    std::array<r500WertJitBox*, r500FunkAnalog::AnzEingaenge> m_Var{};
    r500WertJitBox* m_EFgA = nullptr;
    r500AusDrehBox* m_Erg = nullptr;
    uint8_t m_AktPGr = r500WertAnaPrGr::Temperatur;

    wxDECLARE_EVENT_TABLE();
};
