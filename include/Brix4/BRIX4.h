// The BRIX4, the bus converter of the current generation: no inputs or
// outputs, 22 function blocks working on the values of its buses (two CAN
// buses, SX-Bus, M-Bus), in three variants: the plain BRIX4, the
// BRIX4-MODB with a Modbus and a larger M-Bus, and the BRIX4-KNX with a KNX
// bus. Its image is not compressed.
#pragma once

#include "Rgl700/family/Q9GeraetDokuOpt.h"
#include "Rgl700/family/Q9GeraetT.h"

// The variant; "rglModel" in every project file, the model of the
// function-data file.
R700_WERT_ENUM(brx4Model, 3);
// The documented device type, the same labels.
R700_WERT_ENUM(brx4RglTyp, 3);

class brx4DokuOpt : public Q9GeraetDokuOptT<brx4DokuOpt, brx4RglTyp>
{
protected:
    // The variant's field bus after the M-Bus rows.
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class BRIX4 : public Q9GeraetVariantenT<BRIX4, brx4DokuOpt, brx4Model>
{
    wxDECLARE_DYNAMIC_CLASS(BRIX4);

public:
    static constexpr int32_t GeraetId = 0x8D;
    enum Variante : int { Brix4 = 0, Brix4Modb = 1, Brix4Knx = 2 };

    // The class-info creation: at (0, 0), unnamed, without drawing, plain.
    BRIX4() : BRIX4(0, 0, wxString(), false, Brix4) {}
    BRIX4(double x, double y, const wxString& name, bool mitDrawing, int variante);
    // The copy DoClone makes and then gives the source's data.
    BRIX4(const BRIX4& src, d2aCloneOptions options, d2aRefMap* refs) : Q9GeraetVariantenT(src, options, refs)
    {
    }

    // The variant's row; every value but 1 and 2 gives the plain model.
    static Q9ModelInfo GetModelInfo(int variante);

    using Q9Geraet::InterpretEeprom;

protected:
    // The M-Bus, the Modbus of the BRIX4-MODB, the KNX bus of the
    // BRIX4-KNX and the variant's rows.
    void CreateModelObjects() override;
    // A file of the plain model fits every variant and is read with the
    // plain model's M-Bus.
    bool FileAkzeptiert(int32_t model, bool& alsPlain) const override;
    bool InterpretEeprom(DatEeprom& ee, bool alsPlain) override;
};
