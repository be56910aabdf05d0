// The PID block (type 8): absolute-value, difference and event control,
// each switched on its own, shaping one controlled variable ("Stellgröße")
// for a speed-controlled or analog output within its maximum and minimum.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

class r500AusDrehBox;

// 0 "Aus", 1 "Normal", 2 "Invers".
class r500WertPIDModusReg : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertPIDModusReg(const wxString& name = wxString(), uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertPIDModusReg>(*this); }
};

// 0 "Ist > Schw", 1 "Ist < Schw".
class r500WertPIDEreignisBed : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertPIDEreignisBed(const wxString& name = wxString(), uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override
    {
        return std::make_unique<r500WertPIDEreignisBed>(*this);
    }
};

class r500FunkPID : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkPID);

public:
    static constexpr uint8_t Typ = 8;
    // The input variables whose own values are set values (absolute,
    // activation threshold, event control).
    static constexpr std::array<int, 3> SollEV = {2, 6, 8};

    explicit r500FunkPID(bool mitPins = false);
    r500FunkPID(const r500FunkPID& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;
    // A set value above 150 °C that no source replaces needs A3.20.
    bool GetMinAnf(r500AnfAbfrage& abfrage) const override;

    r500EinVar& GetVar(int nr) { return *m_Glieder.ev[size_t(nr)]; }
    r500Wert& GetAMod() { return m_AMod; }
    r500Wert& GetDMod() { return m_DMod; }
    r500Wert& GetDSoll() { return m_DSoll; }
    r500Wert& GetEMod() { return m_EMod; }
    r500Wert& GetEBed() { return m_EBed; }
    r500Wert& GetStMax() { return m_StMax; }
    r500Wert& GetStMin() { return m_StMin; }
    r500Wert& GetP() { return m_P; }
    r500Wert& GetI() { return m_I; }
    r500Wert& GetD() { return m_D; }
    r500AusVar& GetStGr() { return m_StGr; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    wxString AusVarDokuLabel(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_ATemp;
    r500EinVar m_ASoll;
    r500EinVar m_DTPlus;
    r500EinVar m_DTMinus;
    r500EinVar m_EAktT;
    r500EinVar m_ESchw;
    r500EinVar m_ERegT;
    r500EinVar m_ESoll;
    r500WertPIDModusReg m_AMod;
    r500WertPIDModusReg m_DMod;
    r500Wert m_DSoll;
    r500WertPIDModusReg m_EMod;
    r500WertPIDEreignisBed m_EBed;
    r500Wert m_StMax;
    r500Wert m_StMin;
    r500Wert m_P;
    r500Wert m_I;
    r500Wert m_D;
    r500AusVar m_StGr;
    r500FunkGlieder m_Glieder;
};

class r500DlgPID : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgPID);

public:
    r500DlgPID() = default;
    explicit r500DlgPID(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;

    // The row of the own value of input variable 2, 6 or 8.
    r500WertJitBox* GetSollZeile(int nr) const;

private:
    std::array<r500WertJitBox*, 3> m_Soll{};
    r500AusDrehBox* m_StGr = nullptr;
};
