// What every bus device class of the current generation writes alike over
// the frame: its documentation options, its copies, a new device of the
// same variant and the class test; a device with variants also keeps its
// variant value here and rebuilds the variant's objects when it changes.
// The device's constructors stay its own: the frame's Init and InitKopie
// call the device's virtuals, which answer only once the device is built,
// so a copy is given the source's data after it is made.
#pragma once

#include "Rgl700/family/Q9Geraet.h"

#include <algorithm>
#include <type_traits>

template <class D, class Doku> class Q9GeraetT : public Q9Geraet
{
public:
    // A new device of this variant, with drawing and the model's name;
    // none, with an internal error, for a variant the model lacks.
    Regler* CreateNewObject() const override
    {
        const int variante = GetVariante();
        if (variante < 0 || variante >= std::max(GetDaten().anzVarianten, 1)) {
            wxFAIL_MSG("Assert failure");
            return nullptr;
        }
        if constexpr (std::is_constructible_v<D, double, double, const wxString&, bool, int>)
            return new D(0, 0, GetDaten().name, true, variante);
        else
            return new D(0, 0, GetDaten().name, true);
    }
    r700DokuOptBase* GetDokuOpt() override { return &m_DokuOpt; }
    const r700DokuOptBase* GetDokuOpt() const override { return &m_DokuOpt; }

protected:
    Q9GeraetT(double x, double y, const wxString& name, const Q9GeraetDaten& daten, const Q9ModelInfo& info)
        : Q9Geraet(x, y, name, daten)
    {
        m_ModelInfo = info;
    }
    Q9GeraetT(const D& src, d2aCloneOptions options, d2aRefMap* refs) : Q9Geraet(src, options, refs) {}

    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        const D& self = static_cast<const D&>(*this);
        D* kopie = new D(self, options, refs);
        kopie->InitKopie(self, options, refs);
        return kopie;
    }
    bool IstGleicheKlasse(const Regler& other) const override { return dynamic_cast<const D*>(&other); }

    Doku m_DokuOpt;
};

// A device with variants: Model is its variant value ("rglModel"), and D
// gives each variant's row through a static GetModelInfo(variante).
template <class D, class Doku, class Model> class Q9GeraetVariantenT : public Q9GeraetT<D, Doku>
{
public:
    int GetVariante() const override { return m_Variante.GetWert(); }
    using Q9Geraet::GetModelName;
    // Kind 1 names the variant.
    wxString GetModelName(int kind) const override
    {
        return kind == 1 ? m_Variante.GetText() : wxString(this->GetDaten().name);
    }

protected:
    Q9GeraetVariantenT(double x, double y, const wxString& name, const Q9GeraetDaten& daten, int variante)
        : Q9GeraetT<D, Doku>(x, y, name, daten, D::GetModelInfo(variante))
    {
        m_Variante = variante;
    }
    Q9GeraetVariantenT(const D& src, d2aCloneOptions options, d2aRefMap* refs)
        : Q9GeraetT<D, Doku>(src, options, refs), m_Variante(src.m_Variante)
    {
    }

    void SetVariante(int variante) override
    {
        m_Variante = variante;
        this->m_ModelInfo = D::GetModelInfo(variante);
        this->CreateModelObjects();
    }

private:
    Model m_Variante{"rglModel"};
};
