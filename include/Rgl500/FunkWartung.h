// The maintenance block (type 13): started by an external switch or from
// the controller, it requests the burner for a run time at a set power
// together with up to five heating circuits of the controller.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/FunkBetRahmen.h"

class r500AusDrehBox;
class r500AusSchaltBox;
class r500WertJitBox;

class r500FunkWartung : public r500FunkBetRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkWartung);

public:
    static constexpr uint8_t Typ = 13;
    static constexpr int AnzBet = 5;

    explicit r500FunkWartung(bool mitPins = false);
    r500FunkWartung(const r500FunkWartung& src, d2aCloneOptions options, d2aRefMap* refs);

    void Assign(const r500Funktion& src) override;
    r500EinVar* GetEV(int n) override;
    r500AusVar* GetAV(int n) override;
    bool GetRam(int& a, int& b) const override;
    void ZuText(DokuTextFile& doku) const override;
    void SetPins() override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;

    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetBr() { return m_Br; }
    r500AusVar& GetAnf() { return m_Anf; }
    r500AusVar& GetBrAus() { return m_BrAus; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void SchreibEigene(char* start) const override;
    void NachFeldern(DatEeprom& ctx, const char* start) override;
    wxPoint BetNamenOrt(int i) const override;

private:
    void BaueTabellen();

    r500Wert m_Lauf;
    r500Wert m_Br;
    r500AusVar m_Anf;
    r500AusVar m_BrAus;
};

class r500DlgWartung : public r500DlgFunktion
{
public:
    explicit r500DlgWartung(wxWindow* parent);
    void CreateControls() override;

    bool LoadFunktion(r500FunkWartung& funk);
    bool TakeOverFunktion(r500FunkWartung& funk);

    r500WertJitBox* GetLaufZeile() const { return m_Lauf; }
    r500WertJitBox* GetBrZeile() const { return m_Br; }

private:
    r500WertJitBox* m_Lauf = nullptr;
    r500WertJitBox* m_Br = nullptr;
    r500AusSchaltBox* m_Anf = nullptr;
    r500AusDrehBox* m_BrAus = nullptr;
};
