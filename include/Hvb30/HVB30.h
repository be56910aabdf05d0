// The HVB30, the room/system controller of the current generation: six
// inputs, ten outputs, 44 function blocks, CAN bus and SX-Bus, in two
// variants: the plain HVB30 and the HVB30-MBUS with an M-Bus, whose
// output 9 is given over to the bus and stays unused.
#pragma once

#include "Rgl700/family/Q9Geraet.h"
#include "Rgl700/family/Q9GeraetDokuOpt.h"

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

class HVB30 : public Q9Geraet
{
    wxDECLARE_DYNAMIC_CLASS(HVB30);

public:
    static constexpr int32_t GeraetId = 0x88;
    enum Variante : int { Hvb30 = 0, Hvb30MBus = 1 };

    // The class-info creation: at (0, 0), unnamed, without drawing, plain.
    HVB30() : HVB30(0, 0, wxString(), false, Hvb30) {}
    HVB30(double x, double y, const wxString& name, bool mitDrawing, int variante);
    HVB30(const HVB30& src, d2aCloneOptions options, d2aRefMap* refs);

    int GetVariante() const override { return m_Variante.GetWert(); }
    // The variant's row: the HVB30-MBUS for 1, the plain model otherwise.
    static Q9ModelInfo GetModelInfo(int variante);

    // A new device of this variant; none, with an internal error, for a
    // variant the model lacks.
    Regler* CreateNewObject() const override;
    using Q9Geraet::GetModelName;
    // Kind 1 names the variant.
    wxString GetModelName(int kind) const;
    r700DokuOptBase* GetDokuOpt() override { return &m_DokuOpt; }
    const r700DokuOptBase* GetDokuOpt() const override { return &m_DokuOpt; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    // Switching on all; pairs on 1, 3, 5, 7 and 9; 0-10 V and PWM on 7 to
    // 10; the HVB30-MBUS's output 9 unused only.
    int32_t GetAusgangMaske(int nr) const override;
    // Outputs anew (output 9 depends on the variant), the M-Bus of the
    // HVB30-MBUS and the variant's documentation rows.
    void CreateModelObjects() override;
    void SetVariante(int variante) override;
    bool IstGleicheKlasse(const Regler& other) const override;

private:
    hv30Model m_Variante{"rglModel"};
    hv30DokuOpt m_DokuOpt;
};
