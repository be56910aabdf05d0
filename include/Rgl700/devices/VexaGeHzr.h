// The electric heating rod HZR (device type 1): it delivers its momentary
// power, its power stages, four temperatures, an error code, the status
// and PWM of its pump and a power-above-zero signal; it takes a speed
// signal, a forced operation and a set temperature for its pump; and it
// carries the parameters of its pump control and its manual operation.
// In a simulation it also carries the rod's variant. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGePumpe.h"
#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>

// Operation of the rod, the pump's mode, when the pump's status is on, the
// pump's operation, and the rod's variant in a simulation.
R700_WERT_ENUM(r700HzrBetrieb, 2);
R700_WERT_ENUM(r700HzrPuModus, 2);
R700_WERT_ENUM(r700HzrPuStaBed, 2);
R700_WERT_ENUM(r700HzrPuBetr, 3);
R700_WERT_ENUM(r700SimHzrTyp, 3);

class r700DlgVexaGeHzr;

class r700VexaGeHzr : public r700VexaGeRahmen::Modell<r700VexaGeHzr, r700DlgVexaGeHzr,
                                                      r700VexaGeRahmen::Variablen<r700VexaGeHzr>>,
                      public r700VexaGePumpe
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeHzr);
    friend r700VexaGeRahmen::Variablen<r700VexaGeHzr>;

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Hzr;
    static constexpr int RecordSize = 163;
    static constexpr int AnzEV = 3;
    static constexpr int AnzAV = 12;
    static constexpr int DlgHoehe = 310;
    // The data-format versions that brought the pump fields, and the pump
    // mode with the TLX inputs and the power signal.
    static constexpr int32_t VersionPumpe = 20;
    static constexpr int32_t VersionTlx = 21;
    enum Eingang : int32_t { Drehz = 0, TlxPuZw = 1, TlxSoll = 2 };
    enum Ausgang : int32_t { Leis = 1, PuSta = 9, PuDrz = 10, LeGr0 = 11 };

    R700_VEXA_MODELL(r700VexaGeHzr);

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // Everything but the simulated variant, which stays the device's own.
    // The rod on "Hand" or the pump not on "Automatik".
    bool IsInBetrieb() const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;

    // The quantity of the speed input: its unit and range go to both
    // scaling input values, clamping them.
    void SetDrzGr(const r700WertFktGr& fktGr);

    r700HzrBetrieb& GetBetr() { return m_Betr; }
    Wert& GetHaLe() { return m_HaLe; }
    r700HzrPuModus& GetPuMod() { return m_PuMod; }
    r700HzrPuStaBed& GetPuStaBed() { return m_PuStaBed; }
    r700HzrPuBetr& GetPuBetr() { return m_PuBetr; }

    // The variant the simulator reports; set, it is to be sent to it.
    r700SimHzrTyp& GetSimTyp() { return m_SimTyp; }
    bool IsSimGeaendert() const { return m_SimGeaendert; }
    void SetSimGeaendert(bool on) { m_SimGeaendert = on; }
    // The variant bound for its display and popup.
    r700SimWertEnum GetSimWertEnum() { return r700SimWertEnum(&m_SimTyp, &m_SimGeaendert); }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

private:
    // The link block of version 13: 32 reserved bytes first, 49 in all.
    void LiesEepromAnb13(DatEeprom& ctx, const char*& pos);

    std::array<r700EinVarVexaGe, AnzEV> m_EV;
    r700HzrBetrieb m_Betr{L"Betr", 0, U8};
    Wert m_HaLe{L"HaLe", 0, Einheit(10), {0, 1000}, S32};
    r700HzrPuModus m_PuMod{L"PuMod", 0, U8};
    r700HzrPuStaBed m_PuStaBed{L"PuStaBed", 1, U8};
    r700HzrPuBetr m_PuBetr{L"PuBetr", 2, U8};
    // Outputs 1 to 11; output 0 is the timeout output.
    std::array<r700AusVarVexaGe, AnzAV - 1> m_AV;
    r700SimHzrTyp m_SimTyp{wxString(), 1, U8};
    bool m_SimGeaendert = false;
};

// The heating rod's dialog: the pump's mode with the TLX set temperature,
// the speed scaling and the pump status (shown only with a source on the
// speed input, disabled in TLX mode), and manual operation of rod and
// pump.
// Rows counted: the rows of the parameter page, categories included.
class r700DlgVexaGeHzr : public r700VexaGeRahmen::Dialog<r700VexaGeHzr, 18>
{
    R700_FUNK_DLG(r700DlgVexaGeHzr);

    // After SetGeraet: groups and rows, the speed's categories shown with a
    // source on the speed input, then the states; the same back.
    bool Fuellen(const r700VexaGeHzr& geraet);
    void UpdatePropStates() override;

protected:
    void CreatePropGrid() override;

private:
    void OnPropertyChanged(wxPropertyGridEvent& event);

    wxPGProperty* m_KatDrehzahl = nullptr;
    wxPGProperty* m_KatStatus = nullptr;
};
