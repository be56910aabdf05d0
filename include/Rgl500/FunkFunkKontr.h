// The function-control block (type 20): control value a against control
// value b or a fixed temperature, with a minimum duration, a value error
// and a difference error output and the flag to store errors. Its enable
// input is the enable of the difference control, number 2 after the two
// control values.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

class r500FunkFunkKontr : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkFunkKontr);

public:
    static constexpr uint8_t Typ = 20;

    explicit r500FunkFunkKontr(bool mitPins = false);
    r500FunkFunkKontr(const r500FunkFunkKontr& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;

    r500EinVar& GetKwA() { return m_KwA; }
    r500EinVar& GetKwB() { return m_KwB; }
    r500Wert& GetVerz() { return m_Verz; }
    r500Wert& GetDiff() { return m_Diff; }
    r500Wert& GetSpei() { return m_Spei; }
    r500AusVar& GetWertFehler() { return m_Wert; }
    r500AusVar& GetDiffFehler() { return m_DiffAus; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // "Spei" is bit 7 of the value error's second byte.
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_KwA;
    r500EinVar m_KwB;
    r500Wert m_Verz;
    r500Wert m_Diff;
    r500WertNeinJa m_Spei;
    r500AusVar m_Wert;
    r500AusVar m_DiffAus;
    r500FunkGlieder m_Glieder;
};

class r500DlgFunkKontr : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgFunkKontr);

public:
    r500DlgFunkKontr() = default;
    explicit r500DlgFunkKontr(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;

    r500WertJitBox* GetDiffZeile() const { return m_Diff; }
    r500WertJitBox* GetAZeile() const { return m_A; }

private:
    r500WertJitBox* m_Diff = nullptr;
    r500WertJitBox* m_A = nullptr;
};
