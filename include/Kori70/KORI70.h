// The KORI70, the bus input/output module of the current generation: four
// inputs, five outputs, 44 function blocks, CAN bus and SX-Bus, no
// variants and no field bus. Its uncompressed image follows the
// generation's area order with these counts.
#pragma once

#include "Rgl700/family/Q9GeraetDokuOpt.h"
#include "Rgl700/family/Q9GeraetT.h"

// The documented device type: one value.
R700_WERT_ENUM(kri70RglTyp, 1);

class kri70DokuOpt : public Q9GeraetDokuOptT<kri70DokuOpt, kri70RglTyp>
{
public:
    kri70DokuOpt() { CreateForModel(0); }

protected:
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class KORI70 : public Q9GeraetT<KORI70, kri70DokuOpt>
{
    wxDECLARE_DYNAMIC_CLASS(KORI70);

public:
    static constexpr int32_t GeraetId = 0x89;

    // The class-info creation: at (0, 0), unnamed, without drawing.
    KORI70() : KORI70(0, 0, wxString(), false) {}
    KORI70(double x, double y, const wxString& name, bool mitDrawing);
    // The copy DoClone makes and then gives the source's data.
    KORI70(const KORI70& src, d2aCloneOptions options, d2aRefMap* refs) : Q9GeraetT(src, options, refs) {}

protected:
    // Switching on all; output pairs on 2 and 4; 0-10 V and PWM on 4 and 5.
    int32_t GetAusgangMaske(int nr) const override;
};
