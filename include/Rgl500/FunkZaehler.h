// The counter block (type 17): operating hours or pulses of up to six
// counting inputs, a reset input, a divider for pulses and the counter
// reading, which the image holds in four copies and the project element in
// two number elements.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

// 0 "Betriebsstundenzähler", 1 "Impulszähler".
class r500ModusZaehler : public r500WertEnum
{
public:
    enum : uint8_t { Stunden = 0, Impulse = 1 };
    static const r500Labels& Labels();
    explicit r500ModusZaehler(const wxString& name = "StImp", uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500ModusZaehler>(*this); }
};

class r500FunkZaehler : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkZaehler);

public:
    static constexpr uint8_t Typ = 17;
    static constexpr int AnzEingaenge = 6;
    // The four copies of the reading: minutes, then hours (pulses).
    static constexpr std::array<int32_t, 4> Kopien = {0x50, 0x58, 0x70, 0x78};

    explicit r500FunkZaehler(bool mitPins = false);
    r500FunkZaehler(const r500FunkZaehler& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;
    // "Anz" follows the highest counting input with a source (at least 1).
    void AnzUpdate() override;
    void NachEinVarUebernahme() override { AnzUpdate(); }

    void Assign(const r500Funktion& src) override;
    void SchreibEeprom(char*& pos) const override;
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    void ZuText(DokuTextFile& doku) const override;

    bool IstImpulsZaehler() const { return m_StImp.GetWert() != r500ModusZaehler::Stunden; }
    r500EinVar& GetEingang(int n) { return m_EV[size_t(n - 1)]; }
    r500EinVar& GetReset() { return m_Reset; }
    r500Wert& GetAnz() { return m_Anz; }
    r500Wert& GetStImp() { return m_StImp; }
    r500Wert& GetRes() { return m_Res; }
    r500Wert& GetTeil() { return m_Teil; }
    // Hours or pulses, and minutes.
    int32_t GetStunden() const { return m_Std; }
    int32_t GetMinuten() const { return m_Min; }
    void SetStand(int32_t stunden, int32_t minuten);

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();

    r500EinVar m_Reset;
    std::array<r500EinVar, AnzEingaenge> m_EV;
    r500Wert m_Anz;
    r500ModusZaehler m_StImp;
    r500WertNeinJa m_Res;
    r500Wert m_Teil;
    int32_t m_Std = 0;
    int32_t m_Min = 0;
    r500AusVar m_Zae;
    r500FunkGlieder m_Glieder;
};

class r500DlgZaehler : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgZaehler);

public:
    static constexpr int IdStunden = 11131;
    static constexpr int IdImpulse = 11132;

    r500DlgZaehler() = default;
    explicit r500DlgZaehler(wxWindow* parent);
    void CreateControls() override;
    bool Fuellen(r500FunkRahmen& funk) override;
    bool Lesen(r500FunkRahmen& funk) override;

    // Shows the fields of operating hours (stunden) or of pulses.
    void ZeigeModus(bool stunden);
    // Shows the "Parameter" page and runs the validators of the mode's
    // fields; false keeps the dialog open.
    bool Pruefe();

    r500WertRadioBox* GetModus() const { return m_Modus; }
    r500WertJitBox* GetTeiler() const { return m_Teiler; }
    wxTextCtrl* GetStundenFeld() const { return m_Stunden; }
    wxTextCtrl* GetMinutenFeld() const { return m_Minuten; }
    wxStaticText* GetEinheit() const { return m_Einheit; }
    wxStaticBoxSizer* GetStandBox() const { return m_StandBox; }

private:
    void OnModus(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    r500WertRadioBox* m_Modus = nullptr;
    r500WertJitBox* m_Teiler = nullptr;
    wxStaticBoxSizer* m_StandBox = nullptr;
    wxTextCtrl* m_Stunden = nullptr;
    wxTextCtrl* m_Minuten = nullptr;
    wxStaticText* m_Einheit = nullptr;
    wxStaticText* m_MinLabel = nullptr;
};
