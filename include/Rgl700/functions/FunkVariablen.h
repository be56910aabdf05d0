// The numbered variables of a block on base B (r700Funktion or one of its
// kinds): input 0 is the base's enable input "Fg", inputs 1 to E - 1 and
// outputs 0 to A - 1 are the block's own, made in place in number order.
#pragma once

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <utility>

template <int E, int A, class B = r700Funktion> class r700FunkVariablen : public B
{
public:
    static constexpr int AnzEingaenge = E;
    static constexpr int AnzAusgaenge = A;

    r700EinVar* GetEV(int32_t index) const override
    {
        if (index == 0)
            return const_cast<r700EinVar*>(&this->m_Fg);
        return index >= 1 && index < E ? const_cast<r700EinVar*>(&m_EV[size_t(index - 1)]) : nullptr;
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        return index >= 0 && index < A ? const_cast<r700AusVar*>(&m_Av[size_t(index)]) : nullptr;
    }
    r700EinVar& GetEingang(int32_t index) { return *GetEV(index); }
    const r700EinVar& GetEingang(int32_t index) const { return *GetEV(index); }

protected:
    // Input i + 1 is neuEin(this, i), output i neuAus(this, i); the base is
    // made from basis.
    template <class NeuEin, class NeuAus, class... Basis>
    requires std::invocable<NeuEin&, r700FunkVariablen*, size_t>
    r700FunkVariablen(NeuEin&& neuEin, NeuAus&& neuAus, Basis&&... basis)
        : B(std::forward<Basis>(basis)...),
          m_EV(r700FunkRahmen::Reihe<E - 1>([this, &neuEin](size_t i) { return neuEin(this, i); })),
          m_Av(r700FunkRahmen::Reihe<A>([this, &neuAus](size_t i) { return neuAus(this, i); }))
    {
    }
    // Input i + 1 from ein[i] with the own value vorlage(i + 1), output i
    // from aus[i].
    template <class Vorlage, class... Basis>
    r700FunkVariablen(const r700FunkRahmen::EingangDef* ein, Vorlage vorlage,
                      const r700FunkRahmen::AusgangDef* aus, Basis&&... basis)
        : r700FunkVariablen(
              [ein, vorlage](ZocoAccess* self, size_t i) {
                  return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, ein[i], vorlage(int32_t(i) + 1));
              },
              [aus](ZocoAccess* self, size_t i) {
                  return r700FunkRahmen::NeueAusVar(self, int32_t(i), aus[i]);
              },
              std::forward<Basis>(basis)...)
    {
    }
    // Copies of src's variables, owned by this block.
    r700FunkVariablen(const r700FunkVariablen& src, d2aCloneOptions options, d2aRefMap* refs)
        : B(src, options, refs), m_EV(r700FunkRahmen::Kopien(src.m_EV, this)),
          m_Av(r700FunkRahmen::Kopien(src.m_Av, this))
    {
    }

    // "Fg" and the inputs into ev, the outputs into av, in number order.
    void VariablenIn(r700FunkGlieder& g) const
    {
        auto& self = const_cast<r700FunkVariablen&>(*this);
        g.ev = {&self.m_Fg};
        for (r700EinVar& ev : self.m_EV)
            g.ev.push_back(&ev);
        for (r700AusVar& av : self.m_Av)
            g.av.push_back(&av);
    }

    std::array<r700EinVar, E - 1> m_EV;
    std::array<r700AusVar, A> m_Av;
};
