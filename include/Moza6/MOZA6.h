// The MOZA6, the current energy meter of the current generation: eight
// inputs (the last two measure flow when analog), 128 function blocks,
// 16 peripheral devices, CAN bus, SX-Bus and Modbus, electrical
// measurement with an S0 pulse output, and a compressed function-data
// file.
#pragma once

#include "Rgl700/family/Q9GeraetDokuOpt.h"
#include "Rgl700/family/Q9GeraetT.h"

R700_WERT_ENUM(mza6RglTyp, 1);

class mza6DokuOpt : public Q9GeraetDokuOptT<mza6DokuOpt, mza6RglTyp>
{
public:
    mza6DokuOpt() { CreateForModel(0); }

protected:
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class MOZA6 : public Q9GeraetT<MOZA6, mza6DokuOpt>
{
    wxDECLARE_DYNAMIC_CLASS(MOZA6);

public:
    static constexpr int32_t GeraetId = 0x8F;

    MOZA6() : MOZA6(0, 0, wxString(), false) {}
    MOZA6(double x, double y, const wxString& name, bool mitDrawing);
    // The copy DoClone makes and then gives the source's data.
    MOZA6(const MOZA6& src, d2aCloneOptions options, d2aRefMap* refs) : Q9GeraetT(src, options, refs) {}

    // Operating system 1.45; a Modbus in use or an S0 pulse output needs
    // serial 3600 or more, and the long lines name those features.
    bool GetMinAnf(std::vector<ZOArrayString>& anfKurz, std::vector<ZOArrayString>& anfLang, int& anzFehler,
                   int& anzWarnungen) const override;

protected:
    // Inputs 7 and 8 measure flow when analog.
    int32_t GetEingangMaske(int nr) const override;
    void CreateModelObjects() override;
};
