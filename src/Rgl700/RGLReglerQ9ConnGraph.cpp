// The rules of one connection graph of a current-generation controller.
#include "RGLReglerQ9ConnKanal.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"
#include "model/ZocoSignal.h"

#include <algorithm>
#include <optional>

namespace RGLReglerQ9Conn
{

using ZoConnGraph::Rolle;

namespace
{

// The speed-capable modes of an output: speed control, 0-10 V, PWM.
constexpr int32_t DrehzahlModi = (1 << 2) | (1 << 4) | (1 << 5);

bool IsDrehzahlfaehig(const ReglerQ9* regler, int nr)
{
    const r700Ausgang* a = regler ? r700kanal::Bei(regler->GetAusgaenge(), nr) : nullptr;
    // The constant is 4 + 16 + 32 = 52, and one common bit is enough: mask 6 shares bit 2 and
    // qualifies, mask 3 shares none. A missing controller or output is not speed-capable.
    return a && (a->GetTypMaske() & DrehzahlModi) != 0;
}

// Whether the number an input/output element carries is 0, which makes it
// a source that does not count.
bool IsOhneNummer(const GraphPin& pin)
{
    // The test for einAus is needed because only such elements carry a number; a module's pin must
    // not be taken for a source numbered 0.
    return pin.einAus && pin.num == 0;
}

// The bus output elements' channel variables, by channel number.
template <class V> r700EinVar* EinVarBei(V* kanaele, int nr)
{
    auto* kanal = r700kanal::Bei(kanaele, nr);
    // Null for a number without channel, which ConnectSourceEV takes as a target that sets
    // nothing.
    return kanal ? &kanal->GetEinVar() : nullptr;
}

// Source kind, number and index of a numbered element; false (reported)
// for a kind that is no source.
bool QuelleVon(const ZocoEinAus& s, int32_t& typ, int32_t& nr, int32_t& index)
{
    // The element's number is the channel number for every kind but the system value, which
    // overwrites it below.
    nr = s.GetNum();
    index = 0;
    switch (ArtVon(&s)) {
    case ZocoArt::Eingang:
        typ = r700EinVar::QEingang;
        return true;
    case ZocoArt::Ausgang:
        typ = r700EinVar::QAusgang;
        return true;
    case ZocoArt::SXEin:
        typ = r700EinVar::QSXEin;
        return true;
    case ZocoArt::CANEin:
        // Analog and digital CAN inputs are numbered separately, so the number alone would not
        // tell which channel is meant.
        typ = static_cast<const r700ZocoCANEingang&>(s).GetNWTyp().GetWert() == r700NWEinAus::Analog
                  ? r700EinVar::QCANEinAnalog
                  : r700EinVar::QCANEinDigital;
        return true;
    case ZocoArt::MBusEin:
        typ = r700EinVar::QMBusEin;
        return true;
    case ZocoArt::ModbusEin:
        typ = r700EinVar::QModbusEin;
        return true;
    case ZocoArt::KnxEin:
        typ = r700EinVar::QKnxEin;
        return true;
    case ZocoArt::Fixwert:
        typ = r700EinVar::QFixwert;
        return true;
    case ZocoArt::Systemwert: {
        const auto& sys = static_cast<const r700ZocoSystemwert&>(s);
        typ = r700EinVar::QSystemwert;
        // A system value has no channel; its group and its value within the group identify it, in
        // place of number and index.
        nr = sys.GetSystemwert().GetGruppe();
        index = sys.GetSystemwert().GetWert();
        return true;
    }
    default:
        wxFAIL_MSG("Assert failure");
        // Here typ has not been written, so the caller may use the results only after a return of
        // true.
        return false;
    }
}

} // namespace

namespace
{

ZocoArt ArtDerKlasse(const wxClassInfo* klasse)
{
    const auto ist = [klasse](const wxClassInfo* art) { return klasse->IsKindOf(art); };
    // IsKindOf also holds for base classes, so the order goes from special to general. The device
    // comes before the module because it is a module as well, as the cast in GraphPin::Modul
    // shows.
    if (ist(wxCLASSINFO(r700VexaGeraet)))
        return ZocoArt::VexaGeraet;
    if (ist(wxCLASSINFO(r700ZocoModul)))
        return ZocoArt::Modul;
    // Must precede the test for ZocoEinAus below, which a signal element would pass too and so end
    // up as AndereEinAus.
    if (ist(wxCLASSINFO(ZocoSignal)))
        return ZocoArt::Signal;
    const std::pair<const wxClassInfo*, ZocoArt> einAus[] = {
        {wxCLASSINFO(r700ZocoEingang), ZocoArt::Eingang},
        {wxCLASSINFO(r700ZocoAusgang), ZocoArt::Ausgang},
        {wxCLASSINFO(r700ZocoAusPaar), ZocoArt::AusPaar},
        {wxCLASSINFO(r700ZocoFixwert), ZocoArt::Fixwert},
        {wxCLASSINFO(r700ZocoSystemwert), ZocoArt::Systemwert},
        {wxCLASSINFO(r700ZocoSXEingang), ZocoArt::SXEin},
        {wxCLASSINFO(r700ZocoSXAusgang), ZocoArt::SXAus},
        {wxCLASSINFO(r700ZocoCANEingang), ZocoArt::CANEin},
        {wxCLASSINFO(r700ZocoCANAusgang), ZocoArt::CANAus},
        {wxCLASSINFO(r700ZocoMBusEingang), ZocoArt::MBusEin},
        {wxCLASSINFO(r700ZocoModbusEingang), ZocoArt::ModbusEin},
        {wxCLASSINFO(r700ZocoModbusAusgang), ZocoArt::ModbusAus},
        {wxCLASSINFO(r700ZocoKnxEingang), ZocoArt::KnxEin},
        {wxCLASSINFO(r700ZocoKnxAusgang), ZocoArt::KnxAus},
    };
    for (const auto& [art, zocoArt] : einAus)
        if (ist(art))
            return zocoArt;
    // Reached by input/output elements that the table does not list. They still have a number, so
    // they get a kind of their own.
    if (ist(wxCLASSINFO(ZocoEinAus)))
        return ZocoArt::AndereEinAus;
    // Keine is left for classes that are no Zoco at all; GraphPin::Regler relies on that before it
    // casts.
    return ist(wxCLASSINFO(Zoco)) ? ZocoArt::AndereZoco : ZocoArt::Keine;
}

} // namespace

ZocoArt ArtVon(const d2aCanvasObject* element)
{
    if (!element)
        return ZocoArt::Keine;
    // The kind depends on the class alone and is kept by class, which saves the long row of
    // IsKindOf tests for each pin. Being per thread, the table needs no lock.
    thread_local zokind::NachKlasse<ZocoArt> arten;
    return arten.Wert(element->GetClassInfo(), ArtDerKlasse);
}

// ----------------------------------------------------------------- sorting

namespace
{

bool IsEinAus(ZocoArt art)
{
    // Relies on the order of the enumeration: every kind from Signal to AndereEinAus must be a
    // ZocoEinAus, since the constructor of GraphPin casts on the strength of this answer. A new
    // input/output kind belongs between these two.
    return art >= ZocoArt::Signal && art <= ZocoArt::AndereEinAus;
}

// The variable a target pin feeds (see FindZielEinVar).
r700EinVar* ZielEinVar(const GraphPin& target)
{
    const ZocoArt art = target.art;
    // A block input's variable belongs to the module and is found by the pin, without a channel
    // number.
    if (target.rolle == Rolle::FunctionIn) {
        const r700ZocoModul* modul = target.Modul();
        return modul ? modul->FindEinVar(target.Get()) : nullptr;
    }
    // Only these four kinds of target write into a channel variable. Outputs, output pairs and
    // signal hand-overs have none and yield null.
    if (art != ZocoArt::CANAus && art != ZocoArt::SXAus && art != ZocoArt::ModbusAus &&
        art != ZocoArt::KnxAus)
        return nullptr;
    const ZocoEinAus* einAus = target.einAus;
    ReglerQ9* r = target.Regler();
    const int nr = target.num;
    if (!r || nr == 0)
        return nullptr;
    switch (art) {
    case ZocoArt::CANAus:
        // The signal kind selects the vector before the number selects the channel.
        return EinVarBei(
            CANAus(r->GetCANBus(), static_cast<const r700ZocoCANAusgang*>(einAus)->GetNWTyp().GetWert() ==
                                       r700NWEinAus::Analog),
            nr);
    case ZocoArt::SXAus:
        return EinVarBei(r700kanal::Feld(r->GetSXBus(), &r700SX::m_Ausgaenge), nr);
    case ZocoArt::ModbusAus:
        return EinVarBei(r700kanal::Feld(r->GetModbus(), &r700Modbus::m_Ausgaenge), nr);
    // Only KnxAus can arrive here, as the test above has let four kinds through and three have
    // their own case.
    default:
        return EinVarBei(r700kanal::Feld(r->GetKnx(), &r700KnxBus::m_Ausgaenge), nr);
    }
}

} // namespace

// The pin must not be null. The kind is derived from the element, which therefore has to be
// declared before it in the class, as members are initialised in the order of their declaration.
GraphPin::GraphPin(ZoConnGraph::PinRef pin)
    : ref(pin), element(pin->GetParent()), rolle(ZoConnGraph::GetRolle(pin.Get())), art(ArtVon(element))
{
    if (IsEinAus(art)) {
        einAus = static_cast<ZocoEinAus*>(element);
        num = einAus->GetNum();
    }
    // Comes after the number is set, because ZielEinVar reads kind, element and number from this
    // half-built object. A target gets its input variable, a module's source pin its output
    // variable.
    if (rolle == Rolle::FunctionIn || rolle == Rolle::NetworkIn)
        ev = ZielEinVar(*this);
    else if (ZoConnGraph::IsQuelle(rolle))
        if (const r700ZocoModul* modul = Modul())
            av = modul->FindAusVar(pin.Get());
}

ReglerQ9* GraphPin::Regler() const
{
    // Every element of a kind is an element of the program.
    return art == ZocoArt::Keine ? nullptr
                                 : ZoKindCast<ReglerQ9>(static_cast<const Zoco*>(element)->GetRegler());
}

r700ZocoModul* GraphPin::Modul() const
{
    // A device counts as a module here, so its pins find their variables in the same way as those
    // of a function block.
    return art == ZocoArt::Modul || art == ZocoArt::VexaGeraet ? static_cast<r700ZocoModul*>(element)
                                                               : nullptr;
}

void SortiertePins::Clear()
{
    // Each list on its own: a loop over their addresses cost more than the
    // clearing itself, once for every graph.
    pins.clear();
    sources.clear();
    targets.clear();
    sensorOuts.clear();
    outputOuts.clear();
    networkOuts.clear();
    funcOuts.clear();
    outputIns.clear();
    networkIns.clear();
    funcIns.clear();
    // This list is emptied here but not filled by Sortiere; ConnUpdatePreparePins adds to it after
    // sorting.
    requiredFuncIns.clear();
}

void SortiertePins::Sortiere(ZoConnGraph::GraphView graph)
{
    Clear();
    for (const ZoConnGraph::PinRef& ref : graph) {
        const GraphPin pin(ref);
        Liste* rolle = ZoConnGraph::RollenListe(pin.rolle, sensorOuts, outputOuts, networkOuts, funcOuts,
                                                outputIns, networkIns, funcIns);
        // A pin without role is left out altogether, even of pins, so no later rule sees it.
        if (!rolle) {
            wxFAIL_MSG("Assert failure");
            continue;
        }
        // The lists hold positions, not pointers, because pins may move its elements as it grows.
        // The third pin accepted gets position 2, entered once under sources or targets and once
        // under its role.
        const auto platz = std::uint32_t(pins.size());
        pins.push_back(pin);
        (ZoConnGraph::IsQuelle(pin.rolle) ? sources : targets).push_back(platz);
        rolle->push_back(platz);
    }
}

// Copies the references out, so that an entry stays valid when the next graph overwrites the
// sorted lists.
PinListe SortiertePins::Refs(const Liste& liste) const
{
    PinListe refs;
    refs.reserve(liste.size());
    for (std::uint32_t i : liste)
        refs.push_back(pins[i].ref);
    return refs;
}

void ConnUpdatePreparePins(ZoConnGraph::GraphView graph, SortiertePins& pins)
{
    pins.Sortiere(graph);
    // Block inputs start without source on every run; otherwise an input whose wire was removed
    // would keep its old one. The mandatory ones are noted on the way, for the rule about missing
    // sources.
    for (std::uint32_t i : pins.funcIns) {
        if (r700EinVar* ev = pins[i].ev) {
            ev->SetQuelle(r700EinVar::QKeine, 0, 0, 0);
            ev->SetMehrfach(false);
            if (ev->IsPflicht())
                pins.requiredFuncIns.push_back(i);
        }
    }
    // Clears the outputs each variable switches before ConnectAVOutputs sets them anew, so none is
    // left from an earlier wiring.
    for (std::uint32_t i : pins.funcOuts)
        if (r700AusVar* av = pins[i].av)
            av->SetAlle(0);
}

// ------------------------------------------------------------- the graph

namespace
{

// A graph of one pin, most often an unwired pin, settled as the full rules
// settle it, without sorting: a block input loses its source and its
// multiple-use mark and, when mandatory, is reported as without source; a
// block output switches no output; a lone source counts unless its element
// has no number; no other rule has a partner pin to look at. A pin of no
// role takes the full path, which reports it.
std::optional<bool> EinzelnerPin(EntryListe& entries, const GraphPin& pin)
{
    switch (pin.rolle) {
    case Rolle::Keine:
        // No value means undecided and sends the caller to the full rules; it must not be confused
        // with false, which is a finished result.
        return std::nullopt;
    case Rolle::FunctionIn: {
        r700EinVar* ev = pin.ev;
        if (!ev)
            return true;
        ev->SetQuelle(r700EinVar::QKeine, 0, 0, 0);
        ev->SetMehrfach(false);
        if (!ev->IsPflicht())
            return true;
        // The list of sources stays empty: the pin stands alone, so there is none to name.
        entries.push_back(std::make_unique<CESourceRequired>(PinListe{}, PinListe{pin.ref}));
        return false;
    }
    case Rolle::FunctionOut:
        if (pin.av)
            pin.av->SetAlle(0);
        return !IsOhneNummer(pin);
    default:
        // A lone target that is no block input is in order, and so is a source, unless its element
        // carries number 0.
        return !ZoConnGraph::IsQuelle(pin.rolle) || !IsOhneNummer(pin);
    }
}

} // namespace

bool ConnCheckGraph(EntryListe& entries, ZoConnGraph::GraphView graph)
{
    if (graph.size() == 1)
        if (const std::optional<bool> ok = EinzelnerPin(entries, GraphPin(graph.front())))
            return *ok;
    // One sorting per thread serves every graph: the lists keep their room.
    // They hold no pin, so the next graph's sorting empties them.
    thread_local SortiertePins pins;
    ConnUpdatePreparePins(graph, pins);
    size_t n = pins.sources.size();
    // Listed by the raw number of source pins: two sources count as too many even if one of them
    // has number 0.
    if (n > 1)
        entries.push_back(
            std::make_unique<CESourcesTooMany>(pins.Refs(pins.sources), pins.Refs(pins.targets)));
    // A single source without number is treated as no source, but stays in pins.sources. That is
    // why later tests ask sometimes for n and sometimes for the size of the list.
    if (n == 1 && IsOhneNummer(pins[pins.sources.front()]))
        n = 0;
    const bool eineQuelle = n == 1;

    bool quelleOk = eineQuelle;
    // With several sources the entry above already covers the targets, and a mandatory input is
    // not reported as lacking one in addition. With none, or one numbered 0, each mandatory input
    // gets its own entry.
    if (!eineQuelle && pins.sources.size() <= 1) {
        for (std::uint32_t pflicht : pins.requiredFuncIns)
            entries.push_back(
                std::make_unique<CESourceRequired>(pins.Refs(pins.sources), PinListe{pins[pflicht].ref}));
        quelleOk = pins.requiredFuncIns.empty();
    }
    // The remaining rules judge pairs of source and target. Without a source only the mandatory
    // inputs can spoil the result.
    if (pins.sources.empty())
        return quelleOk;

    // Each rule is run and its result stored before they are combined; joining the calls with &&
    // would drop the entries of all rules after the first failure.
    const bool busOk = ConnCheckBusSources(entries, pins);
    const bool ausgOk = ConnCheckOutputSources(entries, pins);
    bool avOk = true;
    // ConnectAVOutputs demands at least one output, which is ensured here. The &= still calls it
    // for the remaining variables after one has failed.
    if (!pins.outputIns.empty())
        for (std::uint32_t funcOut : pins.funcOuts)
            avOk &= ConnectAVOutputs(entries, pins[funcOut], pins);

    bool setzenOk = true;
    // A source is written only if it is the only one. With several, the targets are marked
    // instead, as none of the sources can be preferred.
    if (eineQuelle) {
        const GraphPin& quelle = pins[pins.sources.front()];
        for (std::uint32_t ziel : pins.funcIns)
            setzenOk &= ConnectSourceEV(entries, quelle, pins[ziel]);
        for (std::uint32_t ziel : pins.networkIns)
            setzenOk &= ConnectSourceEV(entries, quelle, pins[ziel]);
    } else if (pins.sources.size() > 1) {
        for (std::uint32_t ziel : pins.targets)
            MarkMultiSourceTarget(pins[ziel]);
    }

    const bool regelnOk = quelleOk && busOk && ausgOk && avOk && setzenOk;
    // Hints about unused channels would only distract while the wiring itself is wrong, so they
    // wait until no rule objects.
    if (regelnOk)
        ConnCheckUnusedZocos(entries, pins);
    // A single source numbered 0 with no mandatory input passes the rules and can get its unused
    // warning, yet the result is false because it does not count as a source.
    return eineQuelle && regelnOk;
}

// -------------------------------------------------------- sources, targets

r700EinVar* FindZielEinVar(ZocoPin* target)
{
    // Builds the complete pin description for the sake of one field, which keeps the lookup in a
    // single place. The target must not be null.
    return GraphPin(target).ev;
}

// Every path returns true: writing a source does not make a graph invalid, and combinations that
// should not occur are only reported in debug builds.
bool ConnectSourceEV(EntryListe&, const GraphPin& source, const GraphPin& target)
{
    if (source.art == ZocoArt::Keine) {
        wxFAIL_MSG("zoco");
        return true;
    }
    ZocoEinAus* einAus = source.einAus;
    // A source without number leaves the target's variable as it is.
    if (einAus && source.num == 0)
        return true;
    r700EinVar* ev = target.ev;
    if (!ev) {
        // A signal hand-over carries no variable, and a bus output element
        // without a channel (number 0 or past its bus) sets nothing; any
        // other target without a variable is a fault.
        wxASSERT_MSG(target.einAus && target.rolle == Rolle::NetworkIn, "ev");
        return true;
    }
    // Modules are handled first because they have no channel number; they are identified by their
    // id and the variable's index.
    if (const r700ZocoModul* modul = source.Modul()) {
        int32_t typ = r700EinVar::QKeine;
        if (modul->GetArt() == r700ZocoModul::Funktion)
            typ = r700EinVar::QFunktion;
        else if (modul->GetArt() == r700ZocoModul::VexaGeraet)
            typ = r700EinVar::QVexaGe;
        if (typ == r700EinVar::QKeine) {
            wxFAIL_COND_MSG("qt != r700QuelleTyp::QTBenutzer", "QuelleTyp missing for such a ZocoModul.");
            return true;
        }
        const r700AusVar* av = source.av;
        // The second argument, the channel number, stays 0 for a module; a source pin without
        // variable is entered with index 0.
        ev->UpdateQuelle(typ, 0, modul->GetId(), av ? av->GetIndex() : 0);
        return true;
    }
    if (!einAus) {
        wxFAIL_MSG("Assert failure");
        return true;
    }
    int32_t typ = 0, nr = 0, index = 0;
    // The reverse of the module case: number and index are filled in and the module id is 0.
    if (QuelleVon(*einAus, typ, nr, index))
        ev->UpdateQuelle(typ, nr, 0, index);
    return true;
}

namespace
{

// An entry of type E about source and those pins of a list welche picks.
template <class E, class Welche>
void Melde(EntryListe& entries, const PinListe& quellen, const SortiertePins& pins,
           const SortiertePins::Liste& liste, Welche&& welche)
{
    // The caller has to make sure that welche picks at least one pin; otherwise the entry would
    // have an empty target list.
    entries.push_back(std::make_unique<E>(quellen, pins.Refs(liste, welche)));
}

// An entry of type E about the sources welche picks, with every bus output
// of the graph; false when it was made.
template <class E, class Welche>
bool MeldeBus(EntryListe& entries, const SortiertePins& pins, const SortiertePins::Liste& quellen,
              Welche&& welche)
{
    // Without a matching source no entry may arise, since an entry stands for a broken rule.
    if (std::none_of(quellen.begin(), quellen.end(), [&](std::uint32_t i) { return welche(pins[i]); }))
        return true;
    entries.push_back(std::make_unique<E>(pins.Refs(quellen, welche), pins.Refs(pins.networkIns)));
    return false;
}

bool IsEinzeln(const GraphPin& pin)
{
    return pin.art == ZocoArt::Ausgang;
}

bool IsPaar(const GraphPin& pin)
{
    return pin.art == ZocoArt::AusPaar;
}

} // namespace

bool ConnectAVOutputs(EntryListe& entries, const GraphPin& funcOut, const SortiertePins& pins)
{
    const SortiertePins::Liste& outputIns = pins.outputIns;
    // An empty list ends with true, as there is nothing to switch.
    wxCHECK_MSG(!outputIns.empty(), true, "outputs.size() > 0");
    r700AusVar* av = funcOut.av;
    if (!av)
        return true;
    const r700AusVarTyp t = av->GetTyp();
    wxASSERT_MSG(t != r700AusVarTyp::Unbenutzt, "avt != r700AusVarTyp::Unbenutzt");
    const PinListe quelle{funcOut.ref};
    // Such a variable may not reach any output, so all of them are listed and none is switched.
    if (t == r700AusVarTyp::KeinAusgang) {
        Melde<CEAVNoOutputs>(entries, quelle, pins, outputIns, [](const GraphPin&) { return true; });
        return false;
    }
    // Counting once up front lets the cases below tell apart no pair, one pair and several without
    // walking the list again.
    size_t einzelne = 0, paare = 0;
    for (std::uint32_t i : outputIns) {
        einzelne += IsEinzeln(pins[i]);
        paare += IsPaar(pins[i]);
        if (!IsEinzeln(pins[i]) && !IsPaar(pins[i]))
            wxFAIL_MSG("Assert failure");
    }
    const ReglerQ9* regler = funcOut.Regler();
    // Number 0 is excluded before the lookup; such an element stands for no output whose modes
    // could be asked.
    const auto drehzahl = [regler](const GraphPin& p) {
        return IsEinzeln(p) && p.num != 0 && IsDrehzahlfaehig(regler, p.num);
    };
    bool ok = true;
    // Which of the outputs the variable switches.
    enum class Schaltet { Keine, Paare, Drehzahl, Einzelne } schaltet = Schaltet::Keine;
    switch (t) {
    // Exactly one pair is allowed. One pair plus a single output gives the entry about the single
    // output, but the pair is still switched; two pairs switch nothing, as the choice would be
    // arbitrary.
    case r700AusVarTyp::Paar:
        if (paare == 1)
            schaltet = Schaltet::Paare;
        else if (paare > 1) {
            Melde<CEAVMixMixers>(entries, quelle, pins, outputIns, IsPaar);
            ok = false;
        }
        if (einzelne != 0) {
            Melde<CEAVMixNoMix>(entries, quelle, pins, outputIns, IsEinzeln);
            ok = false;
        }
        break;
    case r700AusVarTyp::Modulierend: {
        // An output numbered 0 is neither switched nor wrong.
        const auto falsch = [&](const GraphPin& p) {
            return (IsEinzeln(p) && p.num != 0 && !drehzahl(p)) || IsPaar(p);
        };
        // Tested first because Melde makes its entry in any case, even with no pin picked.
        if (std::any_of(outputIns.begin(), outputIns.end(),
                        [&](std::uint32_t i) { return falsch(pins[i]); })) {
            Melde<CEAVRPMNoRPM>(entries, quelle, pins, outputIns, falsch);
            ok = false;
        }
        // Set even after a finding: the capable outputs are switched, while the wrong ones are
        // sorted out again by the test in the loop below.
        schaltet = Schaltet::Drehzahl;
        break;
    }
    case r700AusVarTyp::Schaltend:
        if (paare != 0) {
            Melde<CEAVDigNoMix>(entries, quelle, pins, outputIns, IsPaar);
            ok = false;
        }
        // Single outputs are switched even if a pair is wired as well and has just been reported.
        schaltet = Schaltet::Einzelne;
        break;
    default:
        break;
    }
    // The vector has one slot more than there are outputs, because slot 0 is unused: size 9 means
    // numbers 1 to 8. Without controller or vector the limit is 0 and the loop switches nothing.
    const int anzAusgaenge = regler && regler->GetAusgaenge() ? int(regler->GetAusgaenge()->size()) - 1 : 0;
    for (std::uint32_t i : outputIns) {
        const GraphPin& p = pins[i];
        const bool geschaltet = (schaltet == Schaltet::Paare && IsPaar(p)) ||
                                (schaltet == Schaltet::Drehzahl && drehzahl(p)) ||
                                (schaltet == Schaltet::Einzelne && IsEinzeln(p));
        // A number past the controller's outputs (a file can hold one)
        // switches nothing.
        if (geschaltet && p.num != 0 && p.num <= anzAusgaenge)
            av->SetAusgang(p.num, true);
    }
    return ok;
}

void MarkMultiSourceTarget(const GraphPin& target)
{
    // Only block inputs and bus outputs own a variable that can carry the mark; outputs and output
    // pairs are passed over.
    if (target.rolle != Rolle::FunctionIn && target.rolle != Rolle::NetworkIn)
        return;
    if (r700EinVar* ev = target.ev)
        ev->SetMehrfach(true);
}

// ------------------------------------------------------ bus and outputs

bool ConnCheckBusSources(EntryListe& entries, const SortiertePins& pins)
{
    if (pins.networkIns.empty())
        return true;
    bool canAus = false, modbusAus = false, knxAus = false;
    // The prohibition holds only within one bus: a CAN input on a KNX output is accepted, the same
    // input on a CAN output is not. So the kinds of bus output present are determined first.
    if (!pins.networkOuts.empty())
        for (std::uint32_t ziel : pins.networkIns) {
            canAus |= pins[ziel].art == ZocoArt::CANAus;
            modbusAus |= pins[ziel].art == ZocoArt::ModbusAus;
            knxAus |= pins[ziel].art == ZocoArt::KnxAus;
        }
    const auto can = [&](const GraphPin& p) { return canAus && p.art == ZocoArt::CANEin; };
    const auto modbus = [&](const GraphPin& p) { return modbusAus && p.art == ZocoArt::ModbusEin; };
    const auto knx = [&](const GraphPin& p) { return knxAus && p.art == ZocoArt::KnxEin; };
    // Unlike the three tests above, this one does not ask for the kind of bus: a variable for an
    // output pair may not go to any bus output.
    const auto misch = [](const GraphPin& p) { return p.av && p.av->GetTyp() == r700AusVarTyp::Paar; };
    const bool canOk = MeldeBus<CESourceCAN>(entries, pins, pins.networkOuts, can);
    const bool modbusOk = MeldeBus<CESourceModb>(entries, pins, pins.networkOuts, modbus);
    const bool knxOk = MeldeBus<CESourceKnx>(entries, pins, pins.networkOuts, knx);
    const bool mischOk = MeldeBus<CESourceMisch>(entries, pins, pins.funcOuts, misch);
    // The four results exist before they are joined, so one graph can receive an entry from each
    // of the rules.
    return canOk && modbusOk && knxOk && mischOk;
}

bool ConnCheckBusSources(EntryListe& entries, const PinListe& networkOuts, const PinListe& funcOuts,
                         const PinListe& networkIns)
{
    ZoConnGraph::Graph graph = networkOuts;
    graph.insert(graph.end(), funcOuts.begin(), funcOuts.end());
    graph.insert(graph.end(), networkIns.begin(), networkIns.end());
    // A local object, so that a call from outside does not disturb the lists ConnCheckGraph keeps
    // for its thread. The pins are only sorted, not prepared; preparing would reset the variables.
    SortiertePins pins;
    pins.Sortiere(graph);
    return ConnCheckBusSources(entries, pins);
}

bool ConnCheckOutputSources(EntryListe& entries, const SortiertePins& pins)
{
    if (pins.outputIns.empty())
        return true;
    // What remains as a source are block outputs, the one kind that may drive an output directly;
    // ConnectAVOutputs judges those.
    if (pins.sensorOuts.empty() && pins.outputOuts.empty() && pins.networkOuts.empty())
        return true;
    // One entry names all wrong sources together: sensors first, then outputs, then bus inputs.
    SortiertePins::Liste quellen = pins.sensorOuts;
    quellen.insert(quellen.end(), pins.outputOuts.begin(), pins.outputOuts.end());
    quellen.insert(quellen.end(), pins.networkOuts.begin(), pins.networkOuts.end());
    entries.push_back(std::make_unique<CESourceOutputs>(pins.Refs(quellen), pins.Refs(pins.outputIns)));
    return false;
}

// ------------------------------------------------------- unused channels

namespace
{

// Whether a source pin's element stands for a channel not in use (or for
// none at all).
bool IsUnbenutzteQuelle(const GraphPin& pin)
{
    d2aCanvasObject* eltern = pin.element;
    const ZocoArt art = pin.art;
    // A device's pin stands for one of the device's own inputs, so it is judged by that input's
    // type and needs neither controller nor number. A pin without such an input is not called
    // unused.
    if (art == ZocoArt::VexaGeraet) {
        const r700VexaEingang* e = static_cast<r700VexaGeraet*>(eltern)->GetEingang(pin.Get());
        return e && e->GetTyp().GetWert() == 0;
    }
    // A signal take-over stands for no channel.
    if (art == ZocoArt::Keine || art == ZocoArt::Modul || art == ZocoArt::AndereZoco ||
        art == ZocoArt::Signal)
        return false;
    ReglerQ9* r = pin.Regler();
    // Without controller nothing can be looked up, and the pin is given the benefit of the doubt.
    if (!r)
        return false;
    const int n = pin.num;
    // A number that leads to no channel counts as unused, just like a channel that exists but is
    // not in use.
    const auto frei = [](const auto* kanal) { return !kanal || !Verwendet(*kanal); };
    // A controller without the bus has no channel to look at: only number
    // 0 counts as unused then.
    const auto bus = [n](const auto* kanaele) {
        if (n == 0)
            return true;
        if (!kanaele)
            return false;
        const auto* kanal = r700kanal::Bei(kanaele, n);
        // The cast to the common base lets one function serve the input channels of all four buses
        // that use it.
        return !kanal || !Verwendet(static_cast<const r700NWEinAus&>(*kanal));
    };
    switch (art) {
    case ZocoArt::Eingang:
        return n == 0 || frei(r700kanal::Bei(r->GetEingaenge(), n));
    case ZocoArt::Ausgang: {
        const r700Ausgang* a = r700kanal::Bei(r->GetAusgaenge(), n);
        return n == 0 || !a || !Verwendet(*a, true);
    }
    case ZocoArt::Fixwert:
        return n == 0 || frei(r700kanal::Bei(r->GetFixwerte(), n));
    case ZocoArt::CANEin: {
        const bool analog =
            static_cast<const r700ZocoCANEingang*>(eltern)->GetNWTyp().GetWert() == r700NWEinAus::Analog;
        // The signal kind selects between the two CAN vectors, since input 3 exists in both.
        return n == 0 || frei(r700kanal::Bei(CANEin(r->GetCANBus(), analog), n));
    }
    case ZocoArt::SXEin:
        return bus(r700kanal::Feld(r->GetSXBus(), &r700SX::m_Eingaenge));
    case ZocoArt::MBusEin:
        return bus(r700kanal::Feld(r->GetMBus(), &r700MBus::m_MBEs));
    case ZocoArt::ModbusEin:
        return bus(r700kanal::Feld(r->GetModbus(), &r700Modbus::m_Eingaenge));
    case ZocoArt::KnxEin:
        return bus(r700kanal::Feld(r->GetKnx(), &r700KnxBus::m_Eingaenge));
    case ZocoArt::Systemwert:
        // A system value is supplied by the controller itself, so only a missing number makes it
        // unused.
        return n == 0;
    default:
        wxFAIL_MSG("Assert failure");
        return false;
    }
}

bool IsUnbenutztesZiel(const GraphPin& pin)
{
    d2aCanvasObject* eltern = pin.element;
    const ZocoArt art = pin.art;
    if (art == ZocoArt::VexaGeraet) {
        const r700VexaAusgang* a = static_cast<r700VexaGeraet*>(eltern)->GetAusgang(pin.Get());
        return a && a->GetTyp().GetWert() == 0;
    }
    // A signal hand-over stands for no channel.
    if (art == ZocoArt::Keine || art == ZocoArt::Modul || art == ZocoArt::AndereZoco ||
        art == ZocoArt::Signal)
        return false;
    ReglerQ9* r = pin.Regler();
    if (!r)
        return false;
    const int n = pin.num;
    // Fetched for every kind, but read only for outputs and output pairs; for the bus kinds the
    // number has nothing to do with this vector.
    const r700Ausgang* a = r700kanal::Bei(r->GetAusgaenge(), n);
    switch (art) {
    case ZocoArt::Ausgang:
        // An output of type 0 is still in use when it forms part of a pair.
        return !a || (a->GetTyp().GetWert() == 0 && !a->IsPaarTeil());
    case ZocoArt::AusPaar:
        // A pair is looked up by the number its element carries, and the type of that output
        // speaks for the pair.
        return !a || a->GetTyp().GetWert() == 0;
    case ZocoArt::CANAus:
    case ZocoArt::SXAus:
    case ZocoArt::ModbusAus:
    case ZocoArt::KnxAus:
        // For bus outputs only the missing number counts; whether the channel exists or is
        // configured is not asked.
        return n == 0;
    default:
        wxFAIL_MSG("Assert failure");
        return false;
    }
}

} // namespace

bool ConnCheckUnusedZocos(EntryListe& entries, const SortiertePins& pins)
{
    SortiertePins::Liste unbenutzt;
    // Sources are examined only if a target is there, since the warning names the targets that get
    // nothing useful.
    if (!pins.targets.empty() && !pins.sources.empty()) {
        for (std::uint32_t i : pins.sources)
            if (IsUnbenutzteQuelle(pins[i]))
                unbenutzt.push_back(i);
        if (!unbenutzt.empty()) {
            entries.push_back(
                std::make_unique<CWUnusedInputZoco>(pins.Refs(unbenutzt), pins.Refs(pins.targets), true));
            // A graph gets one warning at most: after an unused source its targets are not
            // examined. This also means that the list is still empty when the loop below begins to
            // fill it.
            return true;
        }
    }
    for (std::uint32_t i : pins.targets)
        if (IsUnbenutztesZiel(pins[i]))
            unbenutzt.push_back(i);
    if (!unbenutzt.empty())
        entries.push_back(
            std::make_unique<CWUnusedOutputZoco>(pins.Refs(pins.sources), pins.Refs(unbenutzt), true));
    // The result is true in every case, because warnings do not make the graph invalid;
    // ConnCheckGraph does not read it.
    return true;
}

} // namespace RGLReglerQ9Conn
