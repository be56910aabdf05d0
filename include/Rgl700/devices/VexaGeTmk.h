// The radiator thermostat TMK (device type 3, by radio or over VEXA-SX):
// a battery-powered valve drive with a window contact and one input of its
// own. The program may send it six values and reads eight back; its
// parameters are the battery minimum and a correction of its room
// temperature. Its record and element gained fields over time; the
// readers take the older forms. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>

class r700DlgVexaGeTmk;

class r700VexaGeTmk : public r700VexaGeRahmen::Modell<r700VexaGeTmk, r700DlgVexaGeTmk>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeTmk);

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Tmk;
    static constexpr int RecordSize = 184;
    static constexpr int AnzEV = 6;
    // The timeout output, outputs 1 to 7 and the input's output 8.
    static constexpr int AnzAV = 9;
    static constexpr int DlgHoehe = 250;
    // Images from this version on hold the battery minimum, the input's
    // record and outputs 7 and 8; from the next one the correction.
    static constexpr int32_t VersionBatMin = 20;
    static constexpr int32_t VersionKorr = 21;
    enum Ausgang : int32_t { BatKlMin = 7, E1 = 8 };

    R700_VEXA_MODELL(r700VexaGeTmk);

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The input takes every kind.
    int32_t GetTypMglMaskeEingang(int32_t) const override { return 7; }

    // The output variables in the order of their pins, the documentation
    // and the dialog's groups: the low-battery signal follows the battery
    // state.
    r700FunkGlieder::AvListe AvInPinFolge() const;

    r700EinVarVexaGe& GetEingang(int32_t index) { return m_EV[size_t(index)]; }
    Wert& GetBatMin() { return m_BatMin; }
    Wert& GetKorrTInt() { return m_KorrTInt; }
    // Outputs 1 to 8.
    r700AusVarVexaGe& GetAusgang(int32_t index);

private:
    std::array<r700EinVarVexaGe, AnzEV> m_EV;
    Wert m_BatMin{L"BatMin", 100, Einheit(8), {0, 1000}, U16};
    Wert m_KorrTInt{L"KorrTInt", 0, Einheit(1), {-2000, 2000}, S16};
    // Outputs 1 to 7.
    std::array<r700AusVarVexaGe, 7> m_AV;
    r700VexaGeRahmen::KanalSatz m_EingSatz{*this, r700VexaGeRahmen::KanalSatz::Eingaenge};
};

// Its dialog: the battery minimum, the correction and the input's record.
class r700DlgVexaGeTmk : public r700VexaGeRahmen::Dialog<r700VexaGeTmk, 4>
{
    R700_FUNK_DLG(r700DlgVexaGeTmk);

    // After SetGeraet (which takes the input's record and group 8): the
    // input groups, the rows and output groups 0 to 7; the same back.
    bool Fuellen(const r700VexaGeTmk& geraet);
    bool Lesen(r700VexaGeTmk& geraet);

protected:
    void CreatePropGrid() override;
};
