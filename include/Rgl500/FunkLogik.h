// The logic block (type 10): up to six digital inputs combined by "Oder",
// "Und" or "Flip Flop" (or switched off), with the result and the inverted
// result as switch outputs. The number of inputs the controller evaluates
// follows the highest input that has a source.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

// 0 "Aus", 1 "Oder", 2 "Und", 3 "Flip Flop".
class r500WertLogikFunk : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertLogikFunk(const wxString& name = "F", uint8_t wert = 1);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertLogikFunk>(*this); }
};

class r500FunkLogik : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkLogik);

public:
    static constexpr uint8_t Typ = 10;
    static constexpr int AnzEingaenge = 6;

    explicit r500FunkLogik(bool mitPins = false);
    r500FunkLogik(const r500FunkLogik& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;

    // "Anz" follows the highest input with a source (at least 1).
    void AnzUpdate() override;
    void NachEinVarUebernahme() override { AnzUpdate(); }
    bool GetRam(int& a, int& b) const override;

    r500EinVar& GetEingang(int n) { return m_EV[size_t(n - 1)]; }
    r500Wert& GetAnz() { return m_Anz; }
    r500WertLogikFunk& GetFunk() { return m_F; }
    r500AusVar& GetErg() { return m_Erg; }
    r500AusVar& GetInv() { return m_Inv; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachLesen(DatEeprom&, const char*) override { AnzUpdate(); }
    void ZuTextParameter(DokuTextFile& doku) const override;
    wxString AusVarDokuText(int n) const override;

private:
    void BaueGlieder();

    std::array<r500EinVar, AnzEingaenge> m_EV;
    r500Wert m_Anz;
    r500WertLogikFunk m_F;
    r500AusVar m_Erg;
    r500AusVar m_Inv;
    r500FunkGlieder m_Glieder;
};

class r500DlgLogik : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgLogik);

public:
    static constexpr int IdFunktion = 11400;

    r500DlgLogik() = default;
    explicit r500DlgLogik(wxWindow* parent);
    void CreateControls() override;

    r500WertRadioBox* GetFunktionBox() const { return m_Funktion; }

private:
    r500WertRadioBox* m_Funktion = nullptr;
};
