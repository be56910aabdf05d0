// The HVB30, the room/system controller of the current generation: six
// inputs, ten outputs, 44 function blocks, CAN bus and SX-Bus, in two
// variants: the plain HVB30 and the HVB30-MBUS with an M-Bus, whose
// output 9 is given over to the bus and stays unused.
#pragma once

#include "Rgl700/family/Q9GeraetDokuOpt.h"
#include "Rgl700/family/Q9GeraetT.h"

// The variant; "rglModel" in project files from 1.0.7 on, the model of the
// function-data file.
R700_WERT_ENUM(hv30Model, 2);
// The documented device type, the same labels.
R700_WERT_ENUM(hv30RglTyp, 2);

class hv30DokuOpt : public Q9GeraetDokuOptT<hv30DokuOpt, hv30RglTyp>
{
protected:
    // The M-Bus rows in the HVB30-MBUS only.
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class HVB30 : public Q9GeraetVariantenT<HVB30, hv30DokuOpt, hv30Model>
{
    wxDECLARE_DYNAMIC_CLASS(HVB30);

public:
    static constexpr int32_t GeraetId = 0x88;
    enum Variante : int { Hvb30 = 0, Hvb30MBus = 1 };

    // The class-info creation: at (0, 0), unnamed, without drawing, plain.
    HVB30() : HVB30(0, 0, wxString(), false, Hvb30) {}
    HVB30(double x, double y, const wxString& name, bool mitDrawing, int variante);
    // The copy DoClone makes and then gives the source's data.
    HVB30(const HVB30& src, d2aCloneOptions options, d2aRefMap* refs) : Q9GeraetVariantenT(src, options, refs)
    {
    }

    // The variant's row: the HVB30-MBUS for 1, the plain model otherwise.
    static Q9ModelInfo GetModelInfo(int variante);

protected:
    // Switching on all; pairs on 1, 3, 5, 7 and 9; 0-10 V and PWM on 7 to
    // 10; the HVB30-MBUS's output 9 unused only.
    int32_t GetAusgangMaske(int nr) const override;
    // Outputs anew (output 9 depends on the variant), the M-Bus of the
    // HVB30-MBUS and the variant's documentation rows.
    void CreateModelObjects() override;
};
