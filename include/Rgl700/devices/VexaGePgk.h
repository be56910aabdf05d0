// The pump group PGK (device type 7): a pump with a speed signal and a
// mixing valve with its own flow-temperature control, a volume-flow sensor
// and a safety temperature limiter. The program sends it a set
// temperature, pump on/off, a speed and cooling, and reads nine values
// back; its twenty parameters set the mixer control, the mixer's
// behaviour while the limiter trips or the pump is off, the anti-blocking
// runs, the speed-to-PWM scaling, the pump status and manual operation.
// With its dialog.
#pragma once

#include "Rgl700/devices/VexaGePumpe.h"
#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>
#include <memory>

// What the mixer does in manual operation, while the limiter trips or
// the pump is off, the pump's operation and when its status is on.
R700_WERT_ENUM(r700PgkMiBetr, 4);
R700_WERT_ENUM(r700PgkMisch, 4);
R700_WERT_ENUM(r700PgkPuBetr, 3);
R700_WERT_ENUM(r700PgkPuStaBed, 2);

class r700DlgVexaGePgk;

class r700VexaGePgk : public r700VexaGeRahmen::Modell<r700VexaGePgk, r700DlgVexaGePgk,
                                                      r700VexaGeRahmen::Variablen<r700VexaGePgk>>,
                      public r700VexaGePumpe
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGePgk);
    friend r700VexaGeRahmen::Variablen<r700VexaGePgk>;

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Pgk;
    static constexpr int RecordSize = 171;
    static constexpr int AnzEV = 4;
    static constexpr int AnzAV = 10;
    static constexpr int DlgHoehe = 410;
    enum Eingang : int32_t { Soll = 0, Pumpe = 1, Drehz = 2, Kuehl = 3 };

    R700_VEXA_MODELL(r700VexaGePgk);

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    // Pump or mixer in manual operation.
    bool IsInBetrieb() const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;

    // The quantity of the speed input: its unit and range go to the
    // speed's own value and both scaling input values, clamping them.
    void SetDrzGr(const r700WertFktGr& fktGr);

    r700VlsTyp& GetVlsTyp() { return m_VlsTyp; }
    WertNormInv& GetMiMod() { return m_MiMod; }
    Wert& GetMiGe() { return m_MiGe; }
    Wert& GetMiLz() { return m_MiLz; }
    WertNeinJa& GetMiLzBg() { return m_MiLzBg; }
    r700PgkMisch& GetMiStb() { return m_MiStb; }
    r700PgkMisch& GetMiPuAus() { return m_MiPuAus; }
    WertNeinJa& GetBsPu() { return m_BsPu; }
    WertNeinJa& GetBsMi() { return m_BsMi; }
    Wert& GetBsIv() { return m_BsIv; }
    r700PgkPuStaBed& GetPuStaBed() { return m_PuStaBed; }
    r700PgkPuBetr& GetPuBetr() { return m_PuBetr; }
    r700PgkMiBetr& GetMiBetr() { return m_MiBetr; }

private:
    std::array<r700EinVarVexaGe, AnzEV> m_EV;
    r700VlsTyp m_VlsTyp{L"VlsTyp", 2, U8};
    WertNormInv m_MiMod{L"MiMod", 0, U8};
    Wert m_MiGe{L"MiGe", 1000, Einheit(8), {200, 5000}, U16};
    Wert m_MiLz{L"MiLz", 30, Einheit(4), {10, 1859}, U16};
    WertNeinJa m_MiLzBg{L"MiLzBg", 1, U8};
    r700PgkMisch m_MiStb{L"MiStb", 1, U8};
    r700PgkMisch m_MiPuAus{L"MiPuAus", 1, U8};
    WertNeinJa m_BsPu{L"BsPu", 1, U8};
    WertNeinJa m_BsMi{L"BsMi", 1, U8};
    Wert m_BsIv{L"BsIv", 2, Einheit(16), {1, 14}, U8};
    r700PgkPuStaBed m_PuStaBed{L"PuStaBed", 1, U8};
    r700PgkPuBetr m_PuBetr{L"PuBetr", 2, U8};
    r700PgkMiBetr m_MiBetr{L"MiBetr", 0, U8};
    // Outputs 1 to 9; output 0 is the timeout output.
    std::array<r700AusVarVexaGe, AnzAV - 1> m_AV;
};

// The pump group's dialog: the mixer control with the set temperature
// while no input supplies it, the limiter and pump-off behaviour, the
// anti-blocking runs, the speed scaling re-united as the quantity
// changes, the pump status and manual operation, the pump's manual value
// only for "Hand/Ein".
// Rows counted: the rows of the parameter page from its empty category on.
class r700DlgVexaGePgk : public r700VexaGeRahmen::Dialog<r700VexaGePgk, 31>
{
    R700_FUNK_DLG(r700DlgVexaGePgk);

    // After SetGeraet: groups and rows, then the states; the same back.
    bool Fuellen(const r700VexaGePgk& geraet);
    void UpdatePropStates() override;

protected:
    void CreatePropGrid() override;

private:
    void OnPropertyChanged(wxPropertyGridEvent& event);
};
