// The extension module KX310 (device type 10): two configurable inputs
// whose values reach the program through output variables E1 and E2, and
// sixteen switched outputs A1 to A16 driven through input variables, with
// their anti-blocking protection. It has no parameters of its own. With
// its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

class r700DlgVexaGeKx310;

class r700VexaGeKx310 : public r700VexaGeRahmen::Modell<r700VexaGeKx310, r700DlgVexaGeKx310>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeKx310);

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Kx310;
    static constexpr int RecordSize = 915;
    static constexpr int AnzEingaenge = 2;
    static constexpr int AnzAusgaenge = 16;
    // Client height of the dialog in dialog units.
    static constexpr int DlgHoehe = 300;

    R700_VEXA_MODELL(r700VexaGeKx310);

    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    // Inputs: unused, digital or analog; outputs: unused or switched.
    int32_t GetTypMglMaskeEingang(int32_t) const override { return 7; }
    int32_t GetTypMglMaskeAusgang(int32_t) const override { return 3; }

protected:
};

class r700DlgVexaGeKx310 : public r700DlgVexaGeraet
{
    R700_FUNK_DLG(r700DlgVexaGeKx310);

    // After SetGeraet: the timeout output's group; the same back.
    bool Fuellen(const r700VexaGeKx310& geraet);
    bool Lesen(r700VexaGeKx310& geraet);

protected:
    void CreatePropGrid() override;
};
