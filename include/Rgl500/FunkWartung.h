// The maintenance block (type 13): started by an external switch or from
// the controller, it requests the burner for a run time at a set power
// together with up to five heating circuits of the controller.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/FunkRahmen.h"

class r500AusDrehBox;
class r500AusSchaltBox;
class r500WertJitBox;

class r500FunkWartung : public r500FunkMitBetFunk
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkWartung);

public:
    static constexpr uint8_t Typ = 13;
    static constexpr int AnzBet = 5;
    static constexpr int BetStart = 0x40;

    explicit r500FunkWartung(bool mitPins = false);
    r500FunkWartung(const r500FunkWartung& src, d2aCloneOptions options, d2aRefMap* refs);

    void Assign(const r500Funktion& src) override;
    r500EinVar* GetEV(int n) override;
    r500AusVar* GetAV(int n) override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    void ZuText(DokuTextFile& doku) const override;
    void SetPins() override;
    void DoRender(d2aIterC& ic, int clipparent) override;
    bool DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle) override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;

    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetBr() { return m_Br; }
    r500AusVar& GetAnf() { return m_Anf; }
    r500AusVar& GetBrAus() { return m_BrAus; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void BaueTabellen();

    r500Wert m_Lauf;
    r500Wert m_Br;
    r500AusVar m_Anf;
    r500AusVar m_BrAus;
    std::vector<r500SatzFeld> m_Satz;
    std::vector<r500XmlGlied> m_Xml;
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
