// The solar-priority block (type 7): ranks up to ten solar-control blocks
// of the controller by priority, with a subordinate time element from a
// priority level on, and a flushing output.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

class r500AusSchaltBox;
class r500BetFunkRangBox;
class r500WertJitBox;

class r500FunkSolVor : public r500FunkMitBetFunk
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkSolVor);

public:
    static constexpr uint8_t Typ = 7;
    static constexpr int AnzBet = 10;
    static constexpr int BetStart = 0x40;

    explicit r500FunkSolVor(bool mitPins = false);
    r500FunkSolVor(const r500FunkSolVor& src, d2aCloneOptions options, d2aRefMap* refs);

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

    r500EinVar& GetStr() { return m_Str; }
    r500Wert& GetSchw() { return m_Schw; }
    r500Wert& GetLauf() { return m_Lauf; }
    r500Wert& GetWart() { return m_Wart; }
    r500Wert& GetVorr() { return m_Vorr; }
    r500Wert& GetPrio(int i) { return m_Prio[size_t(i)]; }
    std::vector<r500Wert> GetPrios() const { return {m_Prio.begin(), m_Prio.end()}; }
    void SetPrios(const std::vector<r500Wert>& prios);
    r500AusVar& GetSpuel() { return m_Spuel; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void BaueTabellen();

    r500EinVar m_Str;
    std::array<r500Wert, AnzBet> m_Prio;
    r500Wert m_Schw;
    r500Wert m_Lauf;
    r500Wert m_Wart;
    r500Wert m_Vorr;
    r500AusVar m_Spuel;
    std::vector<r500SatzFeld> m_Satz;
    std::vector<r500XmlGlied> m_Xml;
    std::vector<r500XmlGlied> m_XmlPrio;
};

class r500DlgSolVor : public r500DlgFunktion
{
public:
    explicit r500DlgSolVor(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    // "Ab Vorrangstufe" ranges over the levels in use.
    void BetFunkAnzUpdate() override;

    bool LoadFunktion(r500FunkSolVor& funk);
    bool TakeOverFunktion(r500FunkSolVor& funk);

    r500BetFunkRangBox* GetRangBox() const { return m_RangBox; }
    r500WertJitBox* GetVorrZeile() const { return m_Vorr; }
    r500WertJitBox* GetSchwZeile() const { return m_Schw; }

private:
    r500BetFunkRangBox* m_RangBox = nullptr;
    r500WertJitBox* m_Vorr = nullptr;
    r500WertJitBox* m_Lauf = nullptr;
    r500WertJitBox* m_Schw = nullptr;
    r500WertJitBox* m_Wart = nullptr;
    r500AusSchaltBox* m_Spuel = nullptr;
};
