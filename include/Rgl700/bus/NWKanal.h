// What the channel records of the buses say the same way. A channel keeps
// its number in m_Nr (0: the unused channel of each list) and its name in
// m_Name; an input is in use with a signal kind, an output while its input
// variable m_EinVar has a source, and an output's designation follows its
// number. Record, element and documentation are one frame
// around each channel's own fields: the frame is here, the fields are in
// the member S::Satz that each channel's source defines.
#pragma once

#include "Rgl700/bus/DataNWEingWerte.h"
#include "Rgl700/bus/DataNetzwerk.h"
#include "Rgl700/values/DataEinVar.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

class DatEeprom;
class DokuTextFile;
class d2aVersion;

// The send conditions of an output (senda, sendd, blo, ivs, ivzt) to their
// defaults; the send interval's default is the bus's own.
template <class S> void r700NWSendeVorgabe(S& k, int32_t intervall)
{
    k.m_SendAna = 10;
    k.m_SendDig = 1;
    k.m_Blockier = 10;
    k.m_IntervallSenden = 0;
    k.m_Intervall = intervall;
}

// The constants of a channel class, its second base: the bytes of its
// record, the simulator object of its value and, for an input, that of an
// analog value's status and the source kind its channels are to input
// variables.
template <int32_t RecordT, uint16_t SimObjWertT, uint16_t SimObjStatusT = 0, int32_t QuellTypT = 0>
struct r700NWKonst {
    static constexpr int32_t Record = RecordT;
    static constexpr uint16_t SimObjWert = SimObjWertT;
    static constexpr uint16_t SimObjStatus = SimObjStatusT;
    static constexpr int32_t QuellTyp = QuellTypT;
};

// What the frame asks of a channel class: its name for messages, the tag of
// its element, and how the element names the channel: "name" from the
// format name ("E%d"), else "nr", which with nrPflicht must be there (a
// reader error otherwise). An output gives its placed element's kind.
struct r700NWArt {
    const char* klasse;
    const char* tag;
    const char* name = nullptr;
    bool nrPflicht = false;
    int zocoArt = 0;
};

// S::Satz holds `static constexpr r700NWArt Art` and the fields behind
// the designation: Schreib(k, pos, start) and Lies(k, image, pos, start) of
// the record that begins at start, Save(k, writer) and Load(k, reader,
// version) of the element's attributes, ZuText(k, doku) after the lines
// the frame writes.
template <class S> class r700NWKanal : public r700NWEinAus
{
public:
    RglEinAus* Clone() const override { return new S(Self()); }
    void Assign(const RglEinAus& src) override;
    int32_t GetNr() const { return m_Nr; }
    const wxString& GetName() const { return m_Name; }
    bool IsAnalog() const { return GetNWTyp() == Analog; }

    // The record of S::Record bytes: the designation, then the channel's
    // fields; pos moves past it whatever was written or read.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);

    int32_t m_Nr;
    wxString m_Name;

protected:
    r700NWKanal(ReglerQ9Access* regler, const r700NWTyp& nwTyp, int32_t art, int32_t nr,
                const wxString& name);

    const S& Self() const { return static_cast<const S&>(*this); }
    // The element's start: tag, the channel's number and its designation.
    void SaveStart(d2aIOHandlerXMLWrite& writer) const;
    // Whether the reader stands at this channel's element.
    bool IsEigenes(const d2aIOHandlerXMLPull& reader) const;
};

// An input, of kind art and at first without a signal kind; S gives the
// source kind its channels are to input variables (S::QuellTyp) and its
// simulator objects (S::SimObjWert, and S::SimObjStatus for an analog
// value's status).
template <class S> class r700NWEingangT : public r700NWKanal<S>
{
public:
    bool IsUnbenutzt() const override { return this->GetNWTyp() == r700NWEinAus::Unbenutzt; }
    // Whether one of the variables takes its value from this input.
    bool IsQuelle(const std::vector<const r700EinVar*>& vars) const
    {
        return r700NWEinAus::IsQuelleVon(vars, S::QuellTyp, this->m_Nr);
    }
    // A read clears the designation of an input without a signal kind.
    bool IsBezFrei() const { return IsUnbenutzt(); }

    // Written only while the input has a signal kind.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    // Heading and signal kind, then the fields while the input has one;
    // with nurBenutzte an input without one writes nothing.
    void ZuText(DokuTextFile& doku, bool nurBenutzte) const;

    // Poll entries of an input in use, none for one that is not; an input
    // not in use takes nothing.
    void AddSimObjects(r700SimPollListe& liste) const
    {
        if (!IsUnbenutzt())
            this->AddSimEingang(liste, this->m_Nr, S::SimObjWert, Status());
    }
    void InterpretSimCanObject(const r700SimCanObject& objekt)
    {
        if (!IsUnbenutzt())
            this->SetSimEingang(m_SimWert, objekt, this->m_Nr, S::SimObjWert, Status());
    }

    // Quantities, start values, sensor correction and sensor check.
    r700NWEingWerte m_Werte;
    r700SimWertCanValueEing m_SimWert;

protected:
    r700NWEingangT(ReglerQ9Access* regler, int32_t art, int32_t nr, const wxString& name);

    r700NWEingWerte* GetEingWerte() override { return &m_Werte; }

    // The head of the record: the signal kind, the channel's fields, the
    // uses of the shared values (with the sensor check's where mitCheck)
    // and the values of the signal kind.
    void SchreibKopf(char*& pos, std::initializer_list<const WertBase*> felder, bool mitCheck) const;
    // Reads it back; an analog input calls migriere() before its values,
    // whose rules follow the designation older images gave it.
    template <class M>
    void LiesKopf(DatEeprom& image, const char*& pos, std::initializer_list<WertBase*> felder, bool mitCheck,
                  M migriere);

private:
    uint16_t Status() const { return this->IsAnalog() ? S::SimObjStatus : 0; }
};

// An output: sends the value of its input variable; S gives its simulator
// object (S::SimObjWert).
template <class S> class r700NWAusgangT : public r700NWKanal<S>
{
public:
    bool IsUnbenutzt() const override { return !m_EinVar.IsBenutzt(); }
    r700EinVar& GetEinVar() { return m_EinVar; }
    const r700EinVar& GetEinVar() const { return m_EinVar; }
    // Only the unused output 0 has no designation.
    bool IsBezFrei() const { return Null(); }
    // The input variable takes the controller too.
    void SetRegler(ReglerQ9Access* regler) override
    {
        r700NWEinAus::SetRegler(regler);
        GetEinVar() = r700EinVar(GetEinVar(), nullptr, regler);
    }

    wxString GetBez() const override { return this->NWGetBez(Null(), this->IsBenutzerGruppe(Null())); }
    r700Bezeichnung::Teile GetBezTeile() const override
    {
        return this->NWGetBezTeile(Null(), this->IsBenutzerGruppe(Null()));
    }
    int GetBezListIdx() const override { return this->NWGetBezListIdx(true, this->IsBenutzerGruppe(Null())); }
    const wxArrayString& GetBezGruppen() const override { return this->NWGetBezGruppen(Null()); }
    const std::vector<r700BezList>& GetBezListe() override { return this->NWGetBezListe(Null()); }

    // Written when the input variable has a source or an element stands
    // for the output on the drawing.
    void Save(d2aIOHandlerXMLWrite& writer) const override;
    void Load(d2aIOHandlerXMLPull& reader) override;
    // The input variable's lines, then designation and fields while it has
    // a source; with nurBenutzte an output without one writes nothing.
    void ZuText(DokuTextFile& doku, bool nurBenutzte) const;

    // Polls the value while the input variable has a source.
    void AddSimObjects(r700SimPollListe& liste) const
    {
        if (!IsUnbenutzt())
            this->AddSimObjekte(liste, this->m_Nr, {S::SimObjWert});
    }
    void InterpretSimCanObject(const r700SimCanObject& objekt)
    {
        this->SetSimAusgang(m_SimWert, objekt, this->m_Nr, S::SimObjWert);
    }

    r700EinVar m_EinVar; // NWA
    r700SimWertCanValue m_SimWert{true};

protected:
    // Of kind art with signal kind typ; the input variable, named key,
    // takes analog values but for output 0's.
    r700NWAusgangT(ReglerQ9Access* regler, int32_t typ, int32_t art, int32_t nr, const wxString& name,
                   const WertKey& key);

private:
    bool Null() const { return this->m_Nr == 0; }
};

// What every channel class with a record of its own declares alike: the
// fields of record, element and documentation (S::Satz, in the source), its
// constructor, and the reset and take-over its frame calls.
#define R700_NW_KANAL(Klasse)                                                                                \
    struct Satz;                                                                                             \
    Klasse(ReglerQ9Access* regler, int32_t nr);                                                              \
    void Reset() override;                                                                                   \
    void TakeOver(const Klasse& src)

// The frame Rahmen (r700NWEingangT or r700NWAusgangT) of channel class
// Klasse, made in the class's source (with vorsatz extern: named as made
// there).
#define R700_NW_RAHMEN(vorsatz, Rahmen, Klasse)                                                              \
    vorsatz template class r700NWKanal<Klasse>;                                                              \
    vorsatz template class Rahmen<Klasse>

// The frames of a bus's input and output class, made in their sources.
#define R700_NW_KANAELE_EXTERN(Eingang, Ausgang)                                                             \
    R700_NW_RAHMEN(extern, r700NWEingangT, Eingang);                                                         \
    R700_NW_RAHMEN(extern, r700NWAusgangT, Ausgang)
