// The MOZA5, the older energy meter of the current generation: six inputs
// (the last two measure flow when analog), 44 function blocks, CAN bus and
// SX-Bus, no outputs, peripheral devices or field bus, and an uncompressed
// function-data file.
#pragma once

#include "Rgl700/family/Q9Geraet.h"
#include "Rgl700/family/Q9GeraetDokuOpt.h"

R700_WERT_ENUM(mza5RglTyp, 1);

class mza5DokuOpt : public Q9GeraetDokuOptT<mza5DokuOpt, mza5RglTyp>
{
public:
    mza5DokuOpt() { CreateForModel(0); }

protected:
    std::vector<Zeile> GetZeilen(int variante) const override;
};

class MOZA5 : public Q9Geraet
{
    wxDECLARE_DYNAMIC_CLASS(MOZA5);

public:
    static constexpr int32_t GeraetId = 0x8B;

    MOZA5() : MOZA5(0, 0, wxString(), false) {}
    MOZA5(double x, double y, const wxString& name, bool mitDrawing);
    MOZA5(const MOZA5& src, d2aCloneOptions options, d2aRefMap* refs);

    Regler* CreateNewObject() const override;
    r700DokuOptBase* GetDokuOpt() override { return &m_DokuOpt; }
    const r700DokuOptBase* GetDokuOpt() const override { return &m_DokuOpt; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Inputs 5 and 6 measure flow when analog.
    int32_t GetEingangMaske(int nr) const override;
    bool IstGleicheKlasse(const Regler& other) const override;

private:
    mza5DokuOpt m_DokuOpt;
};
