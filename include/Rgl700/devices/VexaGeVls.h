// The volume-flow sensor VLS (device type 2, linked over VEXA-SX only):
// flow, pressure and two temperatures for the program; its size and two
// temperature corrections are its parameters. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>

class r700DlgVexaGeVls;

class r700VexaGeVls : public r700VexaGeRahmen::Modell<r700VexaGeVls, r700DlgVexaGeVls,
                                                      r700VexaGeRahmen::Variablen<r700VexaGeVls>>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeVls);
    friend r700VexaGeRahmen::Variablen<r700VexaGeVls>;

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Vls;
    static constexpr int RecordSize = 75;
    static constexpr int AnzAV = 5;
    static constexpr int DlgHoehe = 230;

    R700_VEXA_MODELL(r700VexaGeVls);

    r700VlsTyp& GetVlsTyp() { return m_VlsTyp; }
    Wert& GetKorrTExt() { return m_KorrTExt; }
    Wert& GetKorrTInt() { return m_KorrTInt; }

private:
    r700VlsTyp m_VlsTyp{L"VlsTyp", 1, U8};
    Wert m_KorrTExt{L"KorrTExt", 0, Einheit(1), {-2000, 2000}, S16};
    Wert m_KorrTInt{L"KorrTInt", 0, Einheit(1), {-2000, 2000}, S16};
    std::array<r700AusVarVexaGe, AnzAV - 1> m_AV;
};

// Its dialog: the sensor size and the two corrections.
class r700DlgVexaGeVls : public r700VexaGeRahmen::Dialog<r700VexaGeVls, 5>
{
    R700_FUNK_DLG(r700DlgVexaGeVls);

protected:
    void CreatePropGrid() override;
};
