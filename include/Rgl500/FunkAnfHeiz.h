// The heating-demand block (type 2): a heat request switched from a demand
// temperature and, when one is fed, a separate switch-off temperature, each
// against a set value and a difference, with a base temperature, the
// burner's minimum run time and an eco mode.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

class r500FunkAnfHeiz : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkAnfHeiz);

public:
    static constexpr uint8_t Typ = 2;

    explicit r500FunkAnfHeiz(bool mitPins = false);
    r500FunkAnfHeiz(const r500FunkAnfHeiz& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;

    // The switch-off set value is used only while the switch-off
    // temperature has a source.
    void SetzeAbBenutzung();

    r500EinVar& GetAnfT() { return m_AnfT; }
    r500EinVar& GetAbT() { return m_AbT; }
    r500EinVar& GetSAnf() { return m_SAnf; }
    r500EinVar& GetSAb() { return m_SAb; }
    r500Wert& GetDEin() { return m_DEin; }
    r500Wert& GetDAnf() { return m_DAnf; }
    r500Wert& GetDAb() { return m_DAb; }
    r500Wert& GetSock() { return m_Sock; }
    r500Wert& GetBr() { return m_Br; }
    r500Wert& GetOeko() { return m_Oeko; }
    r500AusVar& GetAnf() { return m_Anf; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void NachLaden() override { SetzeAbBenutzung(); }
    wxString AusVarDokuText(int n) const override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_AnfT;
    r500EinVar m_AbT;
    r500EinVar m_SAnf;
    r500EinVar m_SAb;
    r500Wert m_DEin;
    r500Wert m_DAnf;
    r500Wert m_DAb;
    r500Wert m_Sock;
    r500Wert m_Br;
    r500Wert m_Oeko;
    r500AusVar m_Anf;
    // Drives nothing: no pin, no bytes and no element.
    r500AusVar m_Unb;
    r500FunkGlieder m_Glieder;
};

class r500AusSchaltBox;

class r500DlgAnfHeiz : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgAnfHeiz);

public:
    static constexpr int IdDEin = 11121;
    static constexpr int IdDAnf = 11122;

    r500DlgAnfHeiz() = default;
    explicit r500DlgAnfHeiz(wxWindow* parent);
    void CreateControls() override;
    void UpdateStates() override;
    void OnDiffChoice(wxCommandEvent& event);

    r500WertJitBox* GetSAnfZeile() const { return m_SAnf; }
    r500WertJitBox* GetDEinZeile() const { return m_DEin; }
    r500WertJitBox* GetDAnfZeile() const { return m_DAnf; }
    r500WertJitBox* GetSAbZeile() const { return m_SAb; }
    r500WertJitBox* GetDAbZeile() const { return m_DAb; }

private:
    r500WertJitBox* m_SAnf = nullptr;
    r500WertJitBox* m_DEin = nullptr;
    r500WertJitBox* m_DAnf = nullptr;
    r500WertJitBox* m_SAb = nullptr;
    r500WertJitBox* m_DAb = nullptr;

    wxDECLARE_EVENT_TABLE();
};
