// The mixer block (type 19): one mixer output pair controlled from a control
// temperature and a set temperature, offering the effective control set
// temperature as a value.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

class r500AusMischBox;

// Where the mixer goes while the block is not enabled: 0 "Öffnen",
// 1 "Schließen", 2 "Unverändert".
class r500WertMischPos : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertMischPos(const wxString& name = "Pos", uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertMischPos>(*this); }
};

class r500FunkMischer : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkMischer);

public:
    static constexpr uint8_t Typ = 19;

    explicit r500FunkMischer(bool mitPins = false);
    r500FunkMischer(const r500FunkMischer& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetSoll() { return m_Soll; }
    r500Wert& GetDiff() { return m_Diff; }
    r500Wert& GetPos() { return m_Pos; }
    r500Wert& GetInv() { return m_Inv; }
    r500AusVar& GetMisch() { return m_Misch; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_RegT;
    r500EinVar m_Soll;
    r500Wert m_Diff;
    r500WertMischPos m_Pos;
    r500WertNormInv m_Inv;
    // A value only: no outputs, no bytes, no element.
    r500AusVar m_RegST;
    r500AusVar m_Misch;
    r500FunkGlieder m_Glieder;
};

class r500DlgMischer : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgMischer);

public:
    r500DlgMischer() = default;
    explicit r500DlgMischer(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    void UpdateStates() override;

    r500WertJitBox* GetSollZeile() const { return m_SollZeile; }

private:
    r500WertJitBox* m_SollZeile = nullptr;
    r500AusMischBox* m_Misch = nullptr;
};
