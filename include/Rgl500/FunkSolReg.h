// The solar-control block (type 6): a solar circuit switched from the
// difference of a collector and a reference temperature, limited by the
// maxima of collector, reference and an optional limitation sensor, each
// with a hysteresis; a second output reports the maximum limitation.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

// Bundles the inputs, temperature values and outputs of a solar circuit as plain members and
// exposes them to the shared frame through Glieder and PinTabelle. The frame reaches the block
// through virtual overrides for cloning, checks while reading, and documentation text. NeuerDialog
// hands out the matching dialog as an owning pointer to the frame's dialog type, so callers can
// edit the block without naming r500DlgSolReg.
class r500FunkSolReg : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkSolReg);

public:
    static constexpr uint8_t Typ = 6;

    // The default argument also makes this the default constructor, which wxWidgets needs to
    // create a dynamic class by name; explicit keeps a bool from silently turning into a block.
    explicit r500FunkSolReg(bool mitPins = false);
    r500FunkSolReg(const r500FunkSolReg& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetBeg() { return m_Beg; }
    r500Wert& GetDKRE() { return m_DKRE; }
    r500Wert& GetDKRA() { return m_DKRA; }
    r500Wert& GetKTMax() { return m_KTMax; }
    r500Wert& GetKTMHy() { return m_KTMHy; }
    r500Wert& GetRTMax() { return m_RTMax; }
    r500Wert& GetRTMHy() { return m_RTMHy; }
    r500Wert& GetBTMax() { return m_BTMax; }
    r500Wert& GetBTMHy() { return m_BTMHy; }
    r500AusVar& GetSol() { return m_Sol; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void PruefeBeimLesen(DatEeprom& ctx, const char* start, int nr) override;
    wxString AusVarDokuText(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_Koll;
    r500EinVar m_Ref;
    r500EinVar m_Beg;
    r500Wert m_DKRE;
    r500Wert m_DKRA;
    r500Wert m_KTMax;
    r500Wert m_KTMHy;
    r500Wert m_RTMax;
    r500Wert m_RTMHy;
    r500Wert m_BTMax;
    r500Wert m_BTMHy;
    r500AusVar m_Sol;
    // A value only: no outputs, no bytes, no element.
    r500AusVar m_Max;
    // Declared last, so the members above are constructed before it and destroyed after it.
    r500FunkGlieder m_Glieder;
};

class r500DlgSolReg : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgSolReg);

public:
    static constexpr int IdDKRE = 11121;
    static constexpr int IdDKRA = 11122;

    r500DlgSolReg() = default;
    explicit r500DlgSolReg(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    // Must stay a non-virtual-signature match for wxCommandEvent handlers, since the event table
    // refers to it by member pointer.
    void OnDiffChoice(wxCommandEvent& event);

    r500WertJitBox* GetDKREZeile() const { return m_DKRE; }
    r500WertJitBox* GetDKRAZeile() const { return m_DKRA; }
    r500WertJitBox* GetBTMaxZeile() const { return m_BTMax; }
    r500WertJitBox* GetBTMHyZeile() const { return m_BTMHy; }

private:
    r500WertJitBox* m_DKRE = nullptr;
    r500WertJitBox* m_DKRA = nullptr;
    r500WertJitBox* m_BTMax = nullptr;
    r500WertJitBox* m_BTMHy = nullptr;

    // The macro changes the access level for whatever follows it, so it stays at the end of the
    // class.
    wxDECLARE_EVENT_TABLE();
};
