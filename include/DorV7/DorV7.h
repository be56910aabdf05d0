// The DORV7, the bus monitor of the current generation: six analog inputs
// preset for room climate (room temperature, relative humidity, dew point,
// air pressure, CO2 content, absolute humidity), 128 function blocks, 16
// peripheral devices, CAN bus and data logging; no SX-Bus, outputs or
// field bus. Its compressed image is read back from every data-format
// version, those below 13 in their old layout.
#pragma once

#include "Rgl700/family/Q9GeraetDokuOpt.h"
#include "Rgl700/family/Q9GeraetT.h"

R700_WERT_ENUM(drv7RglTyp, 1);

class drv7DokuOpt : public Q9GeraetDokuOptT<drv7DokuOpt, drv7RglTyp>
{
public:
    drv7DokuOpt() { CreateForModel(0); }

protected:
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class DorV7 : public Q9GeraetT<DorV7, drv7DokuOpt>
{
    wxDECLARE_DYNAMIC_CLASS(DorV7);

public:
    static constexpr int32_t GeraetId = 0x8C;
    // Images below this version have the old layout.
    static constexpr int32_t ErsteNeueVersion = 13;

    DorV7() : DorV7(0, 0, wxString(), false) {}
    DorV7(double x, double y, const wxString& name, bool mitDrawing);
    // The copy DoClone makes and then gives the source's data.
    DorV7(const DorV7& src, d2aCloneOptions options, d2aRefMap* refs) : Q9GeraetT(src, options, refs) {}

    // Operating system 1.61; peripheral devices need serial 10071 or more,
    // and the long lines name them.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int& anzFehler,
                   int& anzWarnungen) const override;

    using Q9Geraet::InterpretEeprom;
    // The old layout: 3 (below version 6) or 5 inputs, the CAN bus with 32
    // outputs of each kind, device settings, data logging and 100 user
    // designations. Blocks, fixed values and devices are left alone.
    bool InterpretEepromOfOldFormat(DatEeprom& ee);

protected:
    // Analog only, with the measurement fixed.
    int32_t GetEingangMaske(int nr) const override;
    // The inputs with their presets, then the fixed values.
    void CreateRglElements() override;
    bool InterpretEeprom(DatEeprom& ee, bool alsPlain) override;
};
