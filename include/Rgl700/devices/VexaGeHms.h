// The humidity sensor HMS (device type 6, linked over VEXA-SX only):
// relative humidity, temperature, dew point and absolute humidity for the
// program, with a correction of the measured temperature. With its dialog.
#pragma once

#include "Rgl700/devices/VexaGeRahmen.h"

#include <array>

class r700DlgVexaGeHms;

class r700VexaGeHms : public r700VexaGeRahmen::Modell<r700VexaGeHms, r700DlgVexaGeHms,
                                                      r700VexaGeRahmen::Variablen<r700VexaGeHms>>
{
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeHms);
    friend r700VexaGeRahmen::Variablen<r700VexaGeHms>;

public:
    static constexpr int32_t Typ = r700VexaGeTyp::Hms;
    static constexpr int RecordSize = 72;
    static constexpr int AnzAV = 5;
    static constexpr int DlgHoehe = 230;
    // Images from this version on hold the correction.
    static constexpr int32_t VersionKorr = 21;

    R700_VEXA_MODELL(r700VexaGeHms);

    Wert& GetKoTe() { return m_KoTe; }

private:
    Wert m_KoTe{L"KoTe", 0, Einheit(1), {-2000, 2000}, S16};
    std::array<r700AusVarVexaGe, AnzAV - 1> m_AV;
};

// Its dialog: the temperature correction.
class r700DlgVexaGeHms : public r700VexaGeRahmen::Dialog<r700VexaGeHms, 2>
{
    R700_FUNK_DLG(r700DlgVexaGeHms);

protected:
    void CreatePropGrid() override;
};
