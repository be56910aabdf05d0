// The current sensor AMPX (device type 5, linked over VEXA-SX only): the
// electrical measurement of one circuit through a current transformer,
// seven measured values for the program. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeMessung.h"

// The current transformer fitted to the sensor.
R700_WERT_ENUM(r700AmpxStromwTyp, 4);

class r700DlgVexaGeAmpx;

class r700VexaGeAmpx : public r700VexaGeRahmen::Modell<r700VexaGeAmpx, r700DlgVexaGeAmpx>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeAmpx);

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Ampx;
    static constexpr int RecordSize = 88;
    static constexpr int AnzAV = 8;
    static constexpr int DlgHoehe = 230;
    // Images from this version on hold the unit of the powers and the
    // values but the current.
    static constexpr int32_t VersionLeistung = 18;

    R700_VEXA_MODELL(r700VexaGeAmpx);

    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override;
    r700EinVar* GetEV(int32_t) const override { return nullptr; }
    r700AusVar* GetAV(int32_t index) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;

    r700AmpxStromwTyp& GetWa() { return m_Wa; }
    r700VexaGeMessung& GetMessung() { return m_Messung; }
    const r700VexaGeMessung& GetMessung() const { return m_Messung; }
    // Outputs 1 to 7.
    r700AusVarVexaGe& GetAusgang(int32_t index) { return m_Messung.GetAusgang(index - 1); }

private:
    r700AmpxStromwTyp m_Wa{L"Wa", 0, U8};
    // "Mgr", "MgL" and outputs 1 to 7.
    r700VexaGeMessung m_Messung;
};

// Its dialog: the transformer and the two units, which re-unite the
// values at timeout that follow them.
class r700DlgVexaGeAmpx : public r700VexaGeRahmen::Dialog<r700VexaGeAmpx, 4>
{
    R700_FUNK_DLG(r700DlgVexaGeAmpx);

protected:
    void CreatePropGrid() override;

private:
    void OnPropertyChanged(wxPropertyGridEvent& event);
};
