// The synchronisation block (type 21): up to five time windows repeated
// within every hour, day, month or year, cyclically or once, with the
// status output "Status Sync" and the signal outputs "Sommerzeit" and
// "Reglerstart". The window fields' ranges follow the time mode.
#pragma once

#include "Rgl500/FunkDlgRahmen.h"
#include "Rgl500/FunkRahmen.h"

#include <array>

// The time mode: 0 "Stunde", 1 "Tag", 2 "Monat", 3 "Jahr".
class r500WertSyncModus : public r500WertEnum
{
public:
    enum : uint8_t { Stunde = 0, Tag = 1, Monat = 2, Jahr = 3 };
    static const r500Labels& Labels();
    explicit r500WertSyncModus(const wxString& name = wxString(), uint8_t wert = Stunde);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertSyncModus>(*this); }
};

// 0 "Zyklisch", 1 "Einmalig".
class r500WertSyncEinmalig : public r500WertEnum
{
public:
    static const r500Labels& Labels();
    explicit r500WertSyncEinmalig(const wxString& name = wxString(), uint8_t wert = 0);
    std::unique_ptr<r500Wert> Clone() const override { return std::make_unique<r500WertSyncEinmalig>(*this); }
};

class r500FunkSync : public r500FunkRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500FunkSync);

public:
    static constexpr uint8_t Typ = 21;
    static constexpr int AnzFenster = 5;
    // Per window its start (ZE1, ZE2) and its end (ZA1, ZA2).
    static constexpr int FelderProFenster = 4;
    static constexpr int FensterStart = 0x40;

    explicit r500FunkSync(bool mitPins = false);
    r500FunkSync(const r500FunkSync& src, d2aCloneOptions options, d2aRefMap* refs);

    const r500FunkGlieder& Glieder() const override { return m_Glieder; }
    const std::vector<r500PinZeile>& PinTabelle() const override;
    std::unique_ptr<r500DlgRahmen> NeuerDialog(wxWindow* parent) const override;
    bool GetRam(int& a, int& b) const override;
    void SchreibEeprom(char*& pos) const override;

    // The mode becomes modus and the window fields take its ranges; with
    // reset every field takes the mode's start value.
    void SetZeitModus(const r500Wert& modus, bool reset);

    r500Wert& GetMod() { return m_Mod; }
    r500Wert& GetEinm() { return m_Einm; }
    r500Wert& GetAnz() { return m_Anz; }
    // Field f (0 ZE1, 1 ZE2, 2 ZA1, 3 ZA2) of window n (0..4).
    r500Wert& GetFeld(int n, int f) { return m_Fenster[size_t(FelderProFenster * n + f)]; }
    r500AusVar& GetStat() { return m_Stat; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    void NachVorab() override;
    void NachLesen(DatEeprom& ctx, const char* start) override;
    void NachXmlWert(const r500Wert& wert) override;
    void ZuTextParameter(DokuTextFile& doku) const override;

private:
    void BaueGlieder();
    // Start (f 0) or end (f 2) of window n in the mode's form.
    wxString Zeitpunkt(int n, int f) const;

    r500WertSyncModus m_Mod;
    r500WertSyncEinmalig m_Einm;
    r500Wert m_Anz;
    std::array<r500Wert, AnzFenster * FelderProFenster> m_Fenster;
    // The signal outputs drive no outputs: no bytes, no element.
    r500AusVar m_Stat;
    r500AusVar m_Somm;
    r500AusVar m_Start;
    r500FunkGlieder m_Glieder;
};

class r500DlgSync : public r500DlgRahmen
{
    wxDECLARE_DYNAMIC_CLASS(r500DlgSync);

public:
    static constexpr int IdModus = 11151;
    static constexpr int IdAnz = 11102;

    r500DlgSync() = default;
    explicit r500DlgSync(wxWindow* parent);
    void CreateControls() override;
    // Captions by the mode shown; the rows of windows in use whose field
    // the mode uses are enabled.
    void UpdateStates() override;

    r500WertJitBox* GetModZeile() const { return m_Mod; }
    r500WertJitBox* GetAnzZeile() const { return m_Anz; }
    r500WertJitBox* GetFeldZeile(int n, int f) const
    {
        return m_Felder[size_t(r500FunkSync::FelderProFenster * n + f)];
    }
    wxStaticText* GetKopf(int i) const { return m_Kopf[size_t(i)]; }

private:
    void OnModus(wxCommandEvent& event);
    void OnAnz(wxCommandEvent& event);

    r500WertJitBox* m_Mod = nullptr;
    r500WertJitBox* m_Anz = nullptr;
    std::array<r500WertJitBox*, r500FunkSync::AnzFenster * r500FunkSync::FelderProFenster> m_Felder{};
    std::array<wxStaticText*, 4> m_Kopf{};
};
