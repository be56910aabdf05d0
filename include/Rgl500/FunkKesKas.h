// The boiler-cascade block (type 23): two or three boilers A, B and C run
// in three stages with their switching differences and delays, in a
// sequence that an automatic swap changes by their operating hours; up to
// six heat-request and hot-water-request blocks take part. Boiler C's and
// stage 3's settings stay stored while the cascade has two boilers.
#pragma once

#include "Rgl500/DataAusVar.h"
#include "Rgl500/DataFunktion.h"
#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/FunkRahmen.h"

#include <array>
#include <utility>
#include <vector>

class r500AusSchaltBox;
class r500WertJitBox;
class wxTextCtrl;

class r500FunkKesKas : public r500FunkMitBetFunk
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkKesKas);

public:
    static constexpr uint8_t Typ = 23;
    static constexpr int AnzBet = 6;
    static constexpr int AnzKessel = 3;
    static constexpr int BetStart = 32;
    static constexpr int GruppeStart = 48;
    static constexpr int GruppeGroesse = 6;
    // The record's four copies of the three operating times.
    static constexpr std::array<int, 4> StdKopien = {80, 90, 104, 114};
    static constexpr int32_t StdMax = 65535;

    explicit r500FunkKesKas(bool mitPins = false);
    r500FunkKesKas(const r500FunkKesKas& src, d2aCloneOptions options, d2aRefMap* refs);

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

    // Fits the members to the number of boilers: "Fg3" is used (and keeps
    // its source) only with three, and boilers A and B rank among those
    // there are.
    void KesAnzUpdate();

    int GetKesselAnz() const { return m_Kess.GetWert(); }
    r500EinVar& GetVL() { return m_VL; }
    r500EinVar& GetFg2() { return m_Fg2; }
    r500EinVar& GetFg3() { return m_Fg3; }
    r500Wert& GetKess() { return m_Kess; }
    r500Wert& GetZDT() { return m_ZDT; }
    // Boiler i (0 A, 1 B, 2 C) and stage i + 1.
    r500Wert& GetReih(int i) { return m_Reih[size_t(i)]; }
    r500Wert& GetTau(int i) { return m_Tau[size_t(i)]; }
    int32_t GetStd(int i) const { return m_Std[size_t(i)]; }
    void SetStd(int i, int32_t stunden) { m_Std[size_t(i)] = stunden; }
    r500Wert& GetDEin(int i) { return m_DEin[size_t(i)]; }
    r500Wert& GetDAus(int i) { return m_DAus[size_t(i)]; }
    r500Wert& GetVerz(int i) { return m_Verz[size_t(i)]; }
    r500AusVar& GetAnf(int i) { return m_Anf[size_t(i)]; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    void BaueTabellen();

    r500EinVar m_VL;
    r500EinVar m_Fg2;
    r500EinVar m_Fg3;
    r500Wert m_Kess;
    r500Wert m_ZDT;
    std::array<r500Wert, AnzKessel> m_Reih;
    std::array<int32_t, AnzKessel> m_Std{};
    std::array<r500WertNeinJa, AnzKessel> m_Tau;
    std::array<r500Wert, AnzKessel> m_DEin;
    std::array<r500Wert, AnzKessel> m_DAus;
    std::array<r500Wert, AnzKessel> m_Verz;
    r500AusVar m_Soll;
    std::array<r500AusVar, AnzKessel> m_Sta;
    std::array<r500AusVar, AnzKessel> m_StdAus;
    std::array<r500AusVar, AnzKessel> m_Anf;
    std::vector<r500SatzFeld> m_Satz;
    std::vector<r500XmlGlied> m_XmlKopf;
    std::vector<r500XmlGlied> m_XmlEin;
    std::vector<r500XmlGlied> m_XmlWerte;
};

class r500DlgKesKas : public r500DlgFunktion
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgKesKas);

public:
    static constexpr int IdKesselAnz = 11102;
    // Stage i's switch-on row is IdDiff + 2i, its switch-off row one more.
    static constexpr int IdDiff = 11121;
    static constexpr int IdStd = 11150;

    r500DlgKesKas() = default;
    explicit r500DlgKesKas(wxWindow* parent);
    void CreateControls() override;

    bool LoadFunktion(r500FunkKesKas& funk);
    bool TakeOverFunktion(r500FunkKesKas& funk);
    // Stage 3's and boiler C's rows are enabled with three boilers.
    void UpdateKesselAnz();

    r500WertJitBox* GetKessZeile() const { return m_Kess; }
    r500WertJitBox* GetDEinZeile(int i) const { return m_DEin[size_t(i)]; }
    r500WertJitBox* GetDAusZeile(int i) const { return m_DAus[size_t(i)]; }
    r500WertJitBox* GetReihZeile(int i) const { return m_Reih[size_t(i)]; }
    wxTextCtrl* GetStdFeld(int i) const { return m_StdFeld[size_t(i)]; }
    int32_t GetGespeichertC() const { return m_StdC; }

private:
    r500FunkKesKas* Block() const;
    // The value rows with their members, in the order they are filled.
    std::vector<std::pair<r500WertJitBox*, r500Wert*>> Zeilen(r500FunkKesKas& funk) const;
    void OnKesselAnz(wxCommandEvent& event);
    void OnDiff(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    r500WertJitBox* m_Kess = nullptr;
    std::array<r500WertJitBox*, r500FunkKesKas::AnzKessel> m_DEin{};
    std::array<r500WertJitBox*, r500FunkKesKas::AnzKessel> m_DAus{};
    std::array<r500WertJitBox*, r500FunkKesKas::AnzKessel> m_Verz{};
    std::array<r500WertJitBox*, r500FunkKesKas::AnzKessel> m_Reih{};
    std::array<r500WertJitBox*, r500FunkKesKas::AnzKessel> m_Tau{};
    std::array<wxTextCtrl*, r500FunkKesKas::AnzKessel> m_StdFeld{};
    std::array<r500AusSchaltBox*, r500FunkKesKas::AnzKessel> m_Anf{};
    r500WertJitBox* m_ZDT = nullptr;
    // Boiler C's operating time while its entry is switched off.
    int32_t m_StdC = 0;
};
