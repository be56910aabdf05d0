// The extension module ZBN8 (device type 8): five measuring inputs whose
// values reach the program through output variables E1 to E5. It has no
// input variables and no parameters of its own. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

class r700DlgVexaGeZbn8;

class r700VexaGeZbn8 : public r700VexaGeRahmen::Modell<r700VexaGeZbn8, r700DlgVexaGeZbn8>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeZbn8);

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Zbn8;
    static constexpr int RecordSize = 195;
    static constexpr int AnzEingaenge = 5;
    static constexpr int DlgHoehe = 300;

    R700_VEXA_MODELL(r700VexaGeZbn8);

    r700EinVar* GetEV(int32_t) const override { return nullptr; }
    r700AusVar* GetAV(int32_t index) const override;
    // Every input: unused, digital or analog; voltage on inputs 1 to 3,
    // current on inputs 3 to 5.
    int32_t GetTypMglMaskeEingang(int32_t nr) const override;

protected:
};

class r700DlgVexaGeZbn8 : public r700DlgVexaGeraet
{
    R700_FUNK_DLG(r700DlgVexaGeZbn8);

    // After SetGeraet: the timeout output's group; the same back.
    bool Fuellen(const r700VexaGeZbn8& geraet);
    bool Lesen(r700VexaGeZbn8& geraet);

protected:
    void CreatePropGrid() override;
};
