// The MOZA5, the older energy meter of the current generation: six inputs
// (the last two measure flow when analog), 44 function blocks, CAN bus and
// SX-Bus, no outputs, peripheral devices or field bus, and an uncompressed
// function-data file.
#pragma once

#include "Rgl700/family/Q9GeraetDokuOpt.h"
#include "Rgl700/family/Q9GeraetT.h"

R700_WERT_ENUM(mza5RglTyp, 1);

class mza5DokuOpt : public Q9GeraetDokuOptT<mza5DokuOpt, mza5RglTyp>
{
public:
    mza5DokuOpt() { CreateForModel(0); }

protected:
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class MOZA5 : public Q9GeraetT<MOZA5, mza5DokuOpt>
{
    wxDECLARE_DYNAMIC_CLASS(MOZA5);

public:
    static constexpr int32_t GeraetId = 0x8B;

    MOZA5() : MOZA5(0, 0, wxString(), false) {}
    MOZA5(double x, double y, const wxString& name, bool mitDrawing);
    // The copy DoClone makes and then gives the source's data.
    MOZA5(const MOZA5& src, d2aCloneOptions options, d2aRefMap* refs) : Q9GeraetT(src, options, refs) {}

protected:
    // Inputs 5 and 6 measure flow when analog.
    int32_t GetEingangMaske(int nr) const override;
};
