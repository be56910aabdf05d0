// The charging-pump block (type 4): a charging pump switched from a feed
// temperature and the temperature of the store it loads, with three
// ordered pairs of switch-on and switch-off differences, a minimum feed
// and a maximum store temperature.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

class r500FunkLadepumpe : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkLadepumpe);

public:
    static constexpr uint8_t Typ = 4;

    explicit r500FunkLadepumpe(bool mitPins = false);
    r500FunkLadepumpe(const r500FunkLadepumpe& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetMin() { return m_Min; }
    r500EinVar& GetMax() { return m_Max; }
    r500Wert& GetDEZub() { return m_DEZub; }
    r500Wert& GetDAZub() { return m_DAZub; }
    r500Wert& GetDERef() { return m_DERef; }
    r500Wert& GetDARef() { return m_DARef; }
    r500Wert& GetDEZR() { return m_DEZR; }
    r500Wert& GetDAZR() { return m_DAZR; }
    r500AusVar& GetPump() { return m_Pump; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_Zub;
    r500EinVar m_Ref;
    r500EinVar m_Min;
    r500EinVar m_Max;
    r500Wert m_DEZub;
    r500Wert m_DAZub;
    r500Wert m_DERef;
    r500Wert m_DARef;
    r500Wert m_DEZR;
    r500Wert m_DAZR;
    r500AusVar m_Pump;
    r500FunkGlieder m_Glieder;
};

class r500DlgLadepumpe : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgLadepumpe);

public:
    // Switch-on and switch-off rows of the feed, reference and difference
    // pairs.
    static constexpr int IdDEZub = 11121;
    static constexpr int IdDAZub = 11122;
    static constexpr int IdDERef = 11123;
    static constexpr int IdDARef = 11124;
    static constexpr int IdDEZR = 11125;
    static constexpr int IdDAZR = 11126;

    r500DlgLadepumpe() = default;
    explicit r500DlgLadepumpe(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    void OnDiffSelected(wxCommandEvent& event);

    r500WertJitBox* GetZeile(int id) const;
    r500WertJitBox* GetMinZeile() const { return m_MinZeile; }
    r500WertJitBox* GetMaxZeile() const { return m_MaxZeile; }

private:
    // By id - IdDEZub.
    std::array<r500WertJitBox*, 6> m_Diff{};
    r500WertJitBox* m_MinZeile = nullptr;
    r500WertJitBox* m_MaxZeile = nullptr;

    wxDECLARE_EVENT_TABLE();
};
