// The time-switch block (type 15): weekly time programs switch its status
// output and give a set value, with a set value of its own while no program
// is fulfilled; a blocking input holds the switch off for a blocking time
// once its condition lasted a minimum time, each as days and a time.
#pragma once

#include "Rgl500/DataZeitProg.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

class r500FunkSchaltuhr : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkSchaltuhr);

public:
    static constexpr uint8_t Typ = 15;

    explicit r500FunkSchaltuhr(bool mitPins = false);
    r500FunkSchaltuhr(const r500FunkSchaltuhr& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    r500ZeitProg* GetZeitProg() override { return &m_ZeitProg; }
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetBlock() { return m_Block; }
    r500Wert& GetSoll() { return m_Soll; }
    r500Wert& GetBedT() { return m_BedT; }
    r500Wert& GetBedS() { return m_BedS; }
    r500Wert& GetBlT() { return m_BlT; }
    r500Wert& GetBlS() { return m_BlS; }
    r500AusVar& GetStat() { return m_Stat; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_Block;
    r500ZeitProg m_ZeitProg;
    r500Wert m_Soll;
    r500Wert m_BedT;
    r500Wert m_BedS;
    r500Wert m_BlT;
    r500Wert m_BlS;
    // The set value drives no outputs: no bytes, no element.
    r500AusVar m_SollAus;
    r500AusVar m_Stat;
    r500FunkGlieder m_Glieder;
};

class r500DlgSchaltuhr : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgSchaltuhr);

public:
    r500DlgSchaltuhr() = default;
    explicit r500DlgSchaltuhr(wxWindow* parent);
    void CreateControls() override;
    // The set value of its own counts with set values in the programs, the
    // blocking durations with a blocking input.
    void UpdateStates() override;

    r500WertJitBox* GetSollZeile() const { return m_Soll; }
    r500WertJitBox* GetBlockZeile(int i) const { return m_Blockade[size_t(i)]; }

private:
    r500WertJitBox* m_Soll = nullptr;
    std::array<r500WertJitBox*, 4> m_Blockade{};
};
