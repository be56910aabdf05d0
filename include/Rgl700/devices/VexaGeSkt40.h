// The switchable socket SKT40 (device type 11, linked by radio only): two
// outputs the program switches, two inputs, and the electrical measurement
// of the connected load. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeMessung.h"

class r700DlgVexaGeSkt40;

class r700VexaGeSkt40 : public r700VexaGeRahmen::Modell<r700VexaGeSkt40, r700DlgVexaGeSkt40>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeSkt40);

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Skt40;
    static constexpr int RecordSize = 252;
    static constexpr int AnzKanaele = 2;
    static constexpr int AnzEV = 2;
    // The timeout output, the inputs' outputs 1 and 2, the measured values
    // 3 to 9.
    static constexpr int AnzAV = 10;
    static constexpr int32_t ErsterMesswert = 3;
    static constexpr int DlgHoehe = 300;

    R700_VEXA_MODELL(r700VexaGeSkt40);

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override;
    r700EinVar* GetEV(int32_t index) const override;
    r700AusVar* GetAV(int32_t index) const override;
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // Input 1 may measure a current, input 2 a voltage; output 2 may also
    // give 0-10 V or PWM.
    int32_t GetTypMglMaskeEingang(int32_t nr) const override;
    int32_t GetTypMglMaskeAusgang(int32_t nr) const override;

    r700VexaGeMessung& GetMessung() { return m_Messung; }
    const r700VexaGeMessung& GetMessung() const { return m_Messung; }

private:
    // "MgI", "MgL" and outputs 3 to 9.
    r700VexaGeMessung m_Messung;
    r700VexaGeRahmen::KanalSatz m_EingSatz{*this, r700VexaGeRahmen::KanalSatz::Eingaenge};
    r700VexaGeRahmen::KanalSatz m_AusgSatz{*this, r700VexaGeRahmen::KanalSatz::Ausgaenge};
};

// Its dialog: the two units, which re-unite the values at timeout that
// follow them, and the channels.
class r700DlgVexaGeSkt40 : public r700VexaGeRahmen::Dialog<r700VexaGeSkt40, 3>
{
    R700_FUNK_DLG(r700DlgVexaGeSkt40);

    // After SetGeraet (which takes the channels and their variables): the
    // rows and the groups of the timeout output and the measured values;
    // the same back.
    bool Fuellen(const r700VexaGeSkt40& geraet);
    bool Lesen(r700VexaGeSkt40& geraet);

protected:
    void CreatePropGrid() override;

private:
    void OnPropertyChanged(wxPropertyGridEvent& event);
};
