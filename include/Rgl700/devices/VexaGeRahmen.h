// The shape every peripheral device model is built to. A model lists its
// members once (r700FunkGlieder: its input variables by index, its own
// parameters in the order of its project element, its output variables
// with the timeout output first, and the fields of its record behind the
// link block and the channels); the routines here run the device
// operations over that list, so that a model class only says what is its
// own: its members, pin texts, record order, conversions and dialog rows.
#pragma once

#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraetDlg.h"
#include "Rgl700/functions/FunkDlgRahmen.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <cstdint>

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class DatEeprom;
class DokuTextFile;
class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

namespace r700VexaGeRahmen
{

// ------------------------------------------------------------- variables

// One input variable of a model's table, as a block's (label translated
// when the variable is made); a device's inputs are never required. With
// a nummer above 0 the translated label and pin text are formats that take
// it ("Anzeigewert %d"); the key is the variable's own.
struct EinVarDef : r700FunkRahmen::EingangDef {
    int32_t nummer = 0;
};
// One output variable of a model's table: value kind 1 "Sollwert" keeps a
// value at timeout of unit eh in range, kind 2 "Aus / Ein" an on/off
// value; its pin text in context kontext, and numbered as an input's.
struct AusVarDef : r700FunkRahmen::VarText {
    bool shown;
    int benTyp;
    Einheit eh;
    WertRange range;
    const char* kontext = "16";
    int32_t nummer = 0;
};

// The flow rate output of the models with a flow sensor, shown on a new
// device.
inline constexpr AusVarDef DurchflussAus{
    "Fluss",   PTRNCC_("16", "20", "Durchfluss"), PTRNCC_("16", "20", "Durchfluss"), true, 1, Einheit(3),
    {0, 30000}};

// The relative humidity and dew point outputs of the models with a
// humidity sensor, shown on a new device.
inline constexpr AusVarDef RelFeuchteAus{
    "RelF",         PTRNC_("22", "Relative Feuchte"), PTRC_("16", "Rel. Feuchte"), true, 1, Einheit(8),
    {-10000, 10000}};
inline constexpr AusVarDef TaupunktAus{
    "Tau",         PTRNCC_("16", "22", "Taupunkt"), PTRNCC_("16", "22", "Taupunkt"), true, 1, Einheit(1),
    {-2732, 20000}};

// Input variable index of geraet with the own-value template vorlage.
r700EinVarVexaGe NeueEinVar(r700VexaGeraet* geraet, int32_t index, const EinVarDef& def, const Wert& vorlage);
// Output variable index of geraet (kind 4, timeout behaviour
// "Unverändert", value at timeout 0 stored in 4 bytes).
r700AusVarVexaGe NeueAusVar(r700VexaGeraet* geraet, int32_t index, const AusVarDef& def);
// The output variables of a table with the indexes erste on.
template <size_t N>
std::array<r700AusVarVexaGe, N> NeueAusVars(r700VexaGeraet* geraet, const AusVarDef (&defs)[N],
                                            int32_t erste = 1)
{
    return r700FunkRahmen::Reihe<N>(
        [geraet, &defs, erste](size_t i) { return NeueAusVar(geraet, erste + int32_t(i), defs[i]); });
}
// Copies of another device's variables for geraet.
template <class V, size_t N> std::array<V, N> KopieVars(r700VexaGeraet* geraet, const std::array<V, N>& src)
{
    return r700FunkRahmen::Reihe<N>([geraet, &src](size_t i) { return V(src[i], geraet); });
}
// The pins of a table's variables, the first numbered erste.
void EinVarPins(std::vector<r700FunkRahmen::PinText>& pins, const EinVarDef* defs, size_t anz,
                int32_t erste = 0);
void AusVarPins(std::vector<r700FunkRahmen::PinText>& pins, const AusVarDef* defs, size_t anz,
                int32_t erste = 1);
// The pins of a model whose variables are its tables': the inputs', then
// the timeout output's and the outputs' from 1 on.
void TabellenPins(r700VexaGeraet& geraet, std::span<const EinVarDef> ein, std::span<const AusVarDef> aus);

// The device's input records, or its anti-blocking protection and output
// records, as one field of a record that holds them after fields of its
// own (satz: KanalSatz::Feld).
class KanalSatz : public EepromInhalt
{
public:
    enum Art { Eingaenge, Ausgaenge };
    KanalSatz(r700VexaGeraet& geraet, Art art) : m_Geraet(&geraet), m_Art(art) {}
    void SchreibEeprom(char*& pos) const override;
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override;
    // The field, with the bytes the channels take.
    r700SatzFeld Feld(int32_t abVersion = 0);

private:
    r700VexaGeraet* m_Geraet;
    Art m_Art;
};

// The record fields of the members in their plain order: input variables,
// parameters, then the output variables but the timeout output (which has
// no field).
r700FunkGlieder::SatzListe StandardSatz(const r700FunkGlieder& glieder);

// ------------------------------------------------------------------ image

// A model's SchreibEeprom: the link block, the records of the device's
// inputs, its anti-blocking protection and the records of its outputs,
// then the fields of glieder.satz; pos then stands VexaGeParEepromSize
// behind start (more used is reported as wo's internal error).
void SchreibSatz(const r700VexaGeraet& geraet, const r700FunkGlieder& glieder, char*& pos, const char* wo);
// Its LiesEeprom, the fields in the layout of the image's data-format
// version.
void LiesSatz(r700VexaGeraet& geraet, DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
              const char* wo);
// The same for a model whose glieder.satz places the channels itself
// (KanalSatz): the link block, then glieder.satz.
void SchreibEigenenSatz(const r700VexaGeraet& geraet, const r700FunkGlieder& glieder, char*& pos,
                        const char* wo);
void LiesEigenenSatz(r700VexaGeraet& geraet, DatEeprom& ctx, const r700FunkGlieder& glieder, const char*& pos,
                     const char* wo);
// The end of a record a model reads or writes its own way.
void EepromEnde(const char* start, const char*& pos, const char* wo);
void EepromEnde(const char* start, char*& pos, const char* wo);

// ----------------------------------------------------------- project file

// "anb", then "ein" and "aus" where the device has inputs or outputs.
void SaveKopf(d2aIOHandlerXMLWrite& writer, const r700VexaGeraet& geraet);
void LoadKopf(d2aIOHandlerXMLPull& reader, r700VexaGeraet& geraet);
// The parameters (those not in vorab: the model reads them first); numbers
// read are held to their ranges.
void SaveWerte(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder);
void LoadWerte(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder,
               std::initializer_list<const WertBase*> vorab = {});
// The input variables, then the output variables with the timeout output
// first, each list by key.
void SaveVariablen(d2aIOHandlerXMLWrite& writer, const r700FunkGlieder& glieder);
void LoadVariablen(d2aIOHandlerXMLPull& reader, const r700FunkGlieder& glieder);
// The element of a model whose parameters stand before its channels:
// "anb", the parameters, "ein" and "aus" where the device has them, the
// variables.
void SaveWerteVorKanaelen(d2aIOHandlerXMLWrite& writer, const r700VexaGeraet& geraet,
                          const r700FunkGlieder& glieder);
// All of it in that order; loading ends with the pin layout.
void SaveGlieder(d2aIOHandlerXMLWrite& writer, const r700VexaGeraet& geraet, const r700FunkGlieder& glieder);
void LoadGlieder(d2aIOHandlerXMLPull& reader, r700VexaGeraet& geraet, const r700FunkGlieder& glieder);

// ----------------------------------------------------------- documentation

// "Eingangsvariable" with the input variables (none such heading without
// them), "Ausgangsvariable" with the output variables but the timeout
// output, then the link.
void ZuTextKopf(DokuTextFile& doc, const r700VexaGeraet& geraet, const r700FunkGlieder& glieder);

// ------------------------------------------------------------------ copies

using r700FunkRahmen::GleicheKlasse;
// The variables keep owner and pin link; the parameters are copied whole.
void AssignGlieder(const r700FunkGlieder& ziel, const r700FunkGlieder& quelle);
// A model's whole AssignGeraet when all its members are in its Glieder().
template <class M> void AssignModell(M& self, const r700VexaGeraet& src)
{
    r700FunkRahmen::AssignMitGliedern(
        self, src, [&] { self.r700VexaGeraet::AssignGeraet(src); }, AssignGlieder);
}

// The 21 quantities a speed input of a pump may have (heating rod, pump
// group), in the order the dialogs list them.
const WertEnumMask& DrzGrMaske();

// What the models with a pump on a speed signal share (heating rod, pump
// group): the quantity of the speed input takes the scaling input values
// (and any other value in werte) into its unit and range, clamping them.
void SetzeDrzGr(r700WertFktGr& drzGr, const r700WertFktGr& fktGr, std::initializer_list<Wert*> werte);

// Their dialog rows: the speed scaling under the category "Skalierung" in
// drehzahl, two pairs of input and target value; the pump status's rows
// into the category appended last.
template <class M> void PumpenSkalierung(r700GeraetZeilenBau& bau, wxPGProperty* drehzahl)
{
    using G = r700VexaGeraet;
    bau.Kategorie(ZOTr("Skalierung"), "Skalierung", drehzahl);
    bau.Zahl("Eingangswert 1", "WDrzSkal1", [](G& g) -> Wert& { return static_cast<M&>(g).GetDrzS1(); });
    bau.Zahl("Zielwert 1", "WPwmSkal1", [](G& g) -> Wert& { return static_cast<M&>(g).GetPwmS1(); });
    bau.Zahl("Eingangswert 2", "WDrzSkal2", [](G& g) -> Wert& { return static_cast<M&>(g).GetDrzS2(); });
    bau.Zahl("Zielwert 2", "WPwmSkal2", [](G& g) -> Wert& { return static_cast<M&>(g).GetPwmS2(); });
}
template <class M> void PumpenStatus(r700GeraetZeilenBau& bau)
{
    using G = r700VexaGeraet;
    bau.Wahl("EIN wenn", "WStatPumpeBed", [](G& g) -> WertEnum& { return static_cast<M&>(g).GetPuStaBed(); });
    bau.Zahl("Schwelle", "WStatPumpeSchw", [](G& g) -> Wert& { return static_cast<M&>(g).GetPuStaSchw(); });
}

// Every model's share of the controller's two memory counters.
inline bool GetRam(int& a, int& b)
{
    a += 6;
    b += 10;
    return true;
}

// ------------------------------------------------------------------- edit

// The groups a device's dialog builds from a fresh device (vorlage): one
// per input variable in ev from number 0 on the first page, the timeout
// output's as number 0 on the third and one per output variable of av
// behind it. Channel variables are the base's (NeueEinVarPropGrps and its
// kin).
void NeueEinVarGruppen(r700DlgVexaGeraet& dlg, const r700FunkGlieder::EvListe& ev);
void NeueAusVarGruppen(r700DlgVexaGeraet& dlg, const r700FunkGlieder::AvListe& av);
// The groups numbered from erste and the rows from the device, stopping at
// the first that fails; the same back.
bool Fuellen(r700DlgVexaGeraet& dlg, const r700GeraetZeilen* zeilen, const r700VexaGeraet& geraet,
             const r700FunkGlieder::EvListe& ev, const r700FunkGlieder::AvListe& av);
bool Lesen(r700DlgVexaGeraet& dlg, const r700GeraetZeilen* zeilen, r700VexaGeraet& geraet,
           const r700FunkGlieder::EvListe& ev, const r700FunkGlieder::AvListe& av);
// Whether input variable group index, as the dialog shows it, has a source.
bool GruppeGespeist(const r700DlgVexaGeraet& dlg, size_t index);

// The edit of a device from its edit copy: nothing when the element may
// not be edited (false); else the edited device is selected, the dialog
// made by create runs as one step of the history (r700EditVexaGeraet),
// sized to hoehe dialog units, and the Editing flag is cleared.
bool StartEdit(r700VexaGeraet& editCopy, const r700VexaEditSchritte& schritte, int hoehe);

// The edit of model M through its dialog D, which fills with D::Fuellen (M)
// and writes back with D::Lesen (M).
template <class M, class D> bool StartEdit(M& geraet, int hoehe)
{
    r700VexaEditSchritte schritte;
    schritte.create = [](wxWindow* parent) -> std::unique_ptr<r700DlgVexaGeraet> {
        return std::make_unique<D>(parent);
    };
    schritte.fill = [](r700DlgVexaGeraet& dlg, const r700VexaGeraet& g) {
        if (const auto* m = dynamic_cast<const M*>(&g))
            static_cast<D&>(dlg).Fuellen(*m);
    };
    schritte.writeBack = [](r700DlgVexaGeraet& dlg, r700VexaGeraet& g) {
        auto* m = dynamic_cast<M*>(&g);
        return m && static_cast<D&>(dlg).Lesen(*m);
    };
    return StartEdit(geraet, schritte, hoehe);
}

// Registers model M with the device factory under M::Typ, made with pins.
template <class M> void RegistriereModell()
{
    r700VexaGeraet::RegisterVexaGeraet(M::Typ, [] { return static_cast<r700VexaGeraet*>(new M(true)); });
}

// The variables of a model M that keeps its input variables in the array
// m_EV (where it has any: M::AnzEV) and its output variables but the
// timeout output in m_AV, on base B: by index for the pins (none outside
// the arrays), and as the model's inputs from 0 and outputs from 1. M
// makes it a friend.
template <class M, class B = r700VexaGeraet> class Variablen : public B
{
public:
    using B::B;

    r700EinVar* GetEV(int32_t index) const override
    {
        if constexpr (requires { M::AnzEV; }) {
            const auto& ev = Self().m_EV;
            return index >= 0 && size_t(index) < ev.size() ? const_cast<r700EinVarVexaGe*>(&ev[size_t(index)])
                                                           : nullptr;
        } else {
            return nullptr;
        }
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        if (index == 0)
            return const_cast<r700AusVarVexaGe*>(&this->m_To);
        const auto& av = Self().m_AV;
        return index >= 1 && size_t(index) <= av.size()
                   ? const_cast<r700AusVarVexaGe*>(&av[size_t(index - 1)])
                   : nullptr;
    }

    r700EinVarVexaGe& GetEingang(int32_t index) { return Self().m_EV[size_t(index)]; }
    const r700EinVarVexaGe& GetEingang(int32_t index) const { return Self().m_EV[size_t(index)]; }
    r700AusVarVexaGe& GetAusgang(int32_t index) { return Self().m_AV[size_t(index - 1)]; }

protected:
    // The model's parts from the arrays: the input variables, and the
    // timeout output followed by the output variables; the model adds its
    // values and its record.
    r700FunkGlieder KanalGlieder() const
    {
        M& m = const_cast<M&>(Self());
        r700FunkGlieder glieder;
        if constexpr (requires { M::AnzEV; })
            for (r700EinVarVexaGe& ev : m.m_EV)
                glieder.ev.push_back(&ev);
        glieder.av = {&m.m_To};
        for (r700AusVarVexaGe& av : m.m_AV)
            glieder.av.push_back(&av);
        return glieder;
    }

private:
    M& Self() { return static_cast<M&>(*this); }
    const M& Self() const { return static_cast<const M&>(*this); }
};

// The dialog of model M whose parameter page numbers N rows as they are
// built into m_Zeilen (categories included where the model counts them):
// after SetGeraet the input variable groups, the rows and the output
// variable groups from the device, stopping at the first that fails; the
// same back. A dialog that fills or reads more hides Fuellen or Lesen with
// its own.
template <class M, int N> class Dialog : public r700DlgVexaGeraet
{
public:
    static constexpr int AnzZeilen = N;

    using r700DlgVexaGeraet::r700DlgVexaGeraet;

    bool Fuellen(const M& geraet)
    {
        const r700FunkGlieder glieder = geraet.Glieder();
        return r700VexaGeRahmen::Fuellen(*this, &m_Zeilen, geraet, glieder.ev, glieder.av);
    }
    bool Lesen(M& geraet)
    {
        const r700FunkGlieder glieder = geraet.Glieder();
        return r700VexaGeRahmen::Lesen(*this, &m_Zeilen, geraet, glieder.ev, glieder.av);
    }

protected:
    r700ZeilenNr m_Nr{N};
    r700GeraetZeilen m_Zeilen;
};

// The device operations model M runs the same way over its Glieder(), on
// base B: the record (SchreibSatz, LiesSatz), the project element
// (SaveGlieder, LoadGlieder), the copies (AssignModell and the clone), the
// memory counters, the edit through its dialog D sized M::DlgHoehe, and
// the registration. A model whose record or element is laid out its own
// way overrides those routines itself.
template <class M, class D, class B = r700VexaGeraet> class Modell : public B
{
public:
    using B::B;

    static void Registriere() { RegistriereModell<M>(); }

    bool DoStartEdit(std::uint16_t, std::uint16_t) override { return StartEdit<M, D>(Self(), M::DlgHoehe); }
    void LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part) override
    {
        B::LoadMembers(parent, in, part);
        if (part != d2aXmlSer_attrib)
            LoadGlieder(in, Self(), Self().Glieder());
    }
    void SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite) override
    {
        B::SaveMembers(parent, out, part, towrite);
        if (part != d2aXmlSer_attrib)
            SaveGlieder(out, Self(), Self().Glieder());
    }
    void AssignGeraet(const r700VexaGeraet& src) override { AssignModell(Self(), src); }
    bool GetRam(int& a, int& b) const override { return r700VexaGeRahmen::GetRam(a, b); }
    void SchreibEeprom(char*& pos) const override
    {
        SchreibSatz(Self(), Self().Glieder(), pos, __PRETTY_FUNCTION__);
    }
    void LiesEeprom(DatEeprom& ctx, const char*& pos) override
    {
        LiesSatz(Self(), ctx, Self().Glieder(), pos, __PRETTY_FUNCTION__);
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new M(Self(), options, refs);
    }

private:
    M& Self() { return static_cast<M&>(*this); }
    const M& Self() const { return static_cast<const M&>(*this); }
};

} // namespace r700VexaGeRahmen

// What every model M on the frame declares and defines itself: its
// constructors (the pins made at once where pinsNow) and destructor, its
// pins, its documentation and its parts, from which the frame runs the
// rest.
#define R700_VEXA_MODELL(M)                                                                                  \
    explicit M(bool pinsNow = false);                                                                        \
    M(const M& src, d2aCloneOptions options, d2aRefMap* refs = nullptr);                                     \
    ~M() override;                                                                                           \
    void SetPins() override;                                                                                 \
    void ZuText(DokuTextFile& doc) const override;                                                           \
    r700FunkGlieder Glieder() const

// Registers every device model with the device factory by its type. A
// module runs it when the program starts; a test that registered models
// of its own runs it again to get the program's.
void r700RegistriereVexaGeraete();
