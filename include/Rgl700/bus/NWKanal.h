// What the channel records of the buses say the same way. A channel class
// S keeps its number in m_Nr (0: the unused channel of each list) and its
// name in m_Name; an input is in use with a signal kind, an output while
// its input variable m_EinVar has a source, and an output's designation
// follows its number.
#pragma once

#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/values/DataEinVar.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

// ziel becomes quelle but for the members Behalten (pointers to members of
// S or its bases), which keep ziel's values: a channel that takes another's
// parameters stays the channel of its place.
template <auto... Behalten, class S> void r700ZuweisenAusser(S& ziel, const S& quelle)
{
    const std::tuple alt{ziel.*Behalten...};
    ziel = quelle;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((ziel.*Behalten = std::get<I>(alt)), ...);
    }
    (std::index_sequence_for<decltype(Behalten)...>{});
}

template <class S> class r700NWKanal : public r700NWEinAus
{
public:
    using r700NWEinAus::r700NWEinAus;

    RglEinAus* Clone() const override { return new S(Self()); }
    int32_t GetNr() const { return Self().m_Nr; }
    const wxString& GetName() const { return Self().m_Name; }
    bool IsAnalog() const { return GetNWTyp() == Analog; }

protected:
    const S& Self() const { return static_cast<const S&>(*this); }
};

// An input; S gives the source kind its channels are to input variables
// (S::QuellTyp).
template <class S> class r700NWEingangT : public r700NWKanal<S>
{
public:
    using r700NWKanal<S>::r700NWKanal;

    bool IsUnbenutzt() const override { return this->GetNWTyp() == r700NWEinAus::Unbenutzt; }
    // Whether one of the variables takes its value from this input.
    bool IsQuelle(const std::vector<const r700EinVar*>& vars) const
    {
        return r700NWEinAus::IsQuelleVon(vars, S::QuellTyp, this->Self().m_Nr);
    }
};

// An output: sends the value of its input variable.
template <class S> class r700NWAusgangT : public r700NWKanal<S>
{
public:
    using r700NWKanal<S>::r700NWKanal;

    bool IsUnbenutzt() const override { return !this->Self().m_EinVar.IsBenutzt(); }
    r700EinVar& GetEinVar() { return static_cast<S&>(*this).m_EinVar; }
    const r700EinVar& GetEinVar() const { return this->Self().m_EinVar; }

    wxString GetBez() const override { return this->NWGetBez(Null(), this->IsBenutzerGruppe(Null())); }
    int GetBezListIdx() const override { return this->NWGetBezListIdx(true, this->IsBenutzerGruppe(Null())); }
    const wxArrayString& GetBezGruppen() const override { return this->NWGetBezGruppen(Null()); }
    const std::vector<r700BezList>& GetBezListe() override { return this->NWGetBezListe(Null()); }

private:
    bool Null() const { return this->Self().m_Nr == 0; }
};
