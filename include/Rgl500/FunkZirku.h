// The circulation block (type 5): a circulation pump run by time programs,
// by pulses or by both, from the circulation return temperature against a
// set value, with a mixing protection from the store temperature.
#pragma once

#include "Rgl500/DataZeitProg.h"
#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// 0 "Zeit", 1 "Puls", 2 "Zeit/Puls".
class r500ZirkModus : public r500WertEnum
{
public:
    // The combined mode 2 has no constant, so a test for one mode must allow for it: with 2, "!=
    // Puls" and "!= Zeit" are both true, which picks the modes with time programs and those with
    // pulses.
    static constexpr uint8_t Zeit = 0;
    static constexpr uint8_t Puls = 1;
    static const r500Labels& Labels();
    explicit r500ZirkModus(const wxString& name = "Mod", uint8_t wert = Zeit);
    // Copies as the derived type, so a copy held as a plain r500Wert keeps this class's behaviour.
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500ZirkModus>(*this); }
};

// Unlike the heat-meter and counter blocks, this one overrides neither LoadMembers, SaveMembers
// nor SchreibEeprom, so the versions it inherits handle its members.
class r500FunkZirku : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkZirku);

public:
    static constexpr uint8_t Typ = 5;

    // The default argument lets run-time class creation call this constructor, which then gets
    // mitPins as false.
    explicit r500FunkZirku(bool mitPins = false);
    r500FunkZirku(const r500FunkZirku& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    // Points into the block itself: never null, not to be deleted, and valid only while the block
    // lives.
    r500ZeitProg* GetZeitProg() override { return &m_ZeitProg; }
    // The caller owns the dialog, but a wx parent deletes its children too, so the pointer must
    // let go before the parent is destroyed.
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetWW() { return m_WW; }
    r500EinVar& GetSoll() { return m_Soll; }
    r500EinVar& GetSpei() { return m_Spei; }
    r500Wert& GetMod() { return m_Mod; }
    r500Wert& GetDEin() { return m_DEin; }
    r500Wert& GetDAus() { return m_DAus; }
    r500Wert& GetDDEin() { return m_DDEin; }
    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetInt() { return m_Int; }
    r500Wert& GetDVerm() { return m_DVerm; }
    r500Wert& GetSpMin() { return m_SpMin; }
    r500AusVar& GetStat() { return m_Stat; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    wxString AusVarDokuText(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_RL;
    r500EinVar m_WW;
    r500EinVar m_Soll;
    r500EinVar m_Spei;
    r500ZeitProg m_ZeitProg;
    r500ZirkModus m_Mod;
    r500Wert m_DEin;
    r500Wert m_DAus;
    r500Wert m_DDEin;
    r500Wert m_Lauf;
    r500Wert m_Int;
    r500Wert m_DVerm;
    r500Wert m_SpMin;
    r500AusVar m_Stat;
    // A value only: no outputs, no bytes, no element.
    r500AusVar m_Eff;
    // Declared last, so it is constructed after the variables and values above and destroyed
    // before them.
    r500FunkGlieder m_Glieder;
};

class r500DlgZirku : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgZirku);

public:
    static constexpr int IdBetrieb = 11131;
    static constexpr int IdDEin = 11121;
    static constexpr int IdDAus = 11122;

    // Leaves the control pointers null and both row lists empty.
    r500DlgZirku() = default;
    explicit r500DlgZirku(wxWindow* parent);
    void CreateControls() override;
    // Lesen is not overridden to match, so reading back is left to the inherited version.
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;

    // Pulse rows for the pulse modes, the time programs for the time modes.
    void SetModus(int modus);
    // The class declares no event table of its own, so its handlers have to be bound at run time.
    void OnBetrieb(wxCommandEvent& event);
    void OnDiff(wxCommandEvent& event);

    r500WertRadioBox* GetBetriebBox() const { return m_Betrieb; }
    r500WertJitBox* GetSollZeile() const { return m_Soll; }
    r500WertJitBox* GetDEinZeile() const { return m_DEin; }
    r500WertJitBox* GetDAusZeile() const { return m_DAus; }
    const std::vector<r500WertJitBox*>& GetPulsZeilen() const { return m_Puls; }
    const std::vector<r500WertJitBox*>& GetVermZeilen() const { return m_Verm; }
    wxButton* GetZeitProgKnopf() const { return m_ZeitProgKnopf; }

private:
    r500WertRadioBox* m_Betrieb = nullptr;
    r500WertJitBox* m_Soll = nullptr;
    r500WertJitBox* m_DEin = nullptr;
    r500WertJitBox* m_DAus = nullptr;
    // The rows are windows that their wx parent deletes; these lists only refer to them.
    std::vector<r500WertJitBox*> m_Puls;
    std::vector<r500WertJitBox*> m_Verm;
    wxButton* m_ZeitProgKnopf = nullptr;
};
