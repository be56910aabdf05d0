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

class r500DlgWartung;

class r500FunkWartung : public r500FunkBetBlock<r500FunkWartung, r500DlgWartung>
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkWartung);
    R500_BET_BLOCK(r500FunkWartung);

    static constexpr uint8_t Typ = 13;
    static constexpr int AnzBet = 5;

    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetBr() { return m_Br; }
    r500AusVar& GetAnf() { return m_Anf; }
    r500AusVar& GetBrAus() { return m_BrAus; }

protected:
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
    wxDECLARE_DYNAMIC_CLASS(r500DlgWartung);

public:
    r500DlgWartung() = default;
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
