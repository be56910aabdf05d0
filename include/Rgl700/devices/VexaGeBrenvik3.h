// The heat-source device BRENVIK3 (device type 4, linked over VEXA-SX
// only): a fresh-water station that prepares hot water and runs a
// circulation loop. The program sends it four values and reads twelve
// back; it has no parameters of its own. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>

class r700DlgVexaGeBrenvik3;

class r700VexaGeBrenvik3 : public r700VexaGeRahmen::Modell<r700VexaGeBrenvik3, r700DlgVexaGeBrenvik3,
                                                           r700VexaGeRahmen::Variablen<r700VexaGeBrenvik3>>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeBrenvik3);
    friend r700VexaGeRahmen::Variablen<r700VexaGeBrenvik3>;

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Brenvik3;
    static constexpr int RecordSize = 154;
    static constexpr int AnzEV = 4;
    static constexpr int AnzAV = 13;
    static constexpr int DlgHoehe = 230;

    R700_VEXA_MODELL(r700VexaGeBrenvik3);

private:
    std::array<r700EinVarVexaGe, AnzEV> m_EV;
    std::array<r700AusVarVexaGe, AnzAV - 1> m_AV;
};

// Its dialog: the variable groups only.
class r700DlgVexaGeBrenvik3 : public r700DlgVexaGeraet
{
    R700_FUNK_DLG(r700DlgVexaGeBrenvik3);

    // After SetGeraet: the variable groups; the same back.
    bool Fuellen(const r700VexaGeBrenvik3& geraet);
    bool Lesen(r700VexaGeBrenvik3& geraet);

protected:
    void CreatePropGrid() override;
};
