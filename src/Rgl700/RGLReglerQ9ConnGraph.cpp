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

#include <optional>

namespace RGLReglerQ9Conn
{

using ZoConnGraph::Rolle;

namespace
{

template <class T> T* ElementVon(const ZocoPin* pin)
{
    return ZoKindCast<T>(pin->GetParent());
}

// The speed-capable modes of an output: speed control, 0-10 V, PWM.
constexpr int32_t DrehzahlModi = (1 << 2) | (1 << 4) | (1 << 5);

bool IsDrehzahlfaehig(const ReglerQ9* regler, int nr)
{
    const r700Ausgang* a = regler ? r700kanal::Bei(regler->GetAusgaenge(), nr) : nullptr;
    return a && (a->GetTypMaske() & DrehzahlModi) != 0;
}

// Whether the number an input/output element carries is 0, which makes it
// a source that does not count.
bool IsOhneNummer(const ZocoPin* pin)
{
    const auto* einAus = ElementVon<ZocoEinAus>(pin);
    return einAus && einAus->GetNum() == 0;
}

// The bus output elements' channel variables, by channel number.
template <class V> r700EinVar* EinVarBei(V* kanaele, int nr)
{
    auto* kanal = r700kanal::Bei(kanaele, nr);
    return kanal ? &kanal->GetEinVar() : nullptr;
}

// Source kind, number and index of a numbered element; false (reported)
// for a kind that is no source.
bool QuelleVon(const ZocoEinAus& s, int32_t& typ, int32_t& nr, int32_t& index)
{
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
        nr = sys.GetSystemwert().GetGruppe();
        index = sys.GetSystemwert().GetWert();
        return true;
    }
    default:
        wxFAIL_MSG("Assert failure");
        return false;
    }
}

} // namespace

namespace
{

ZocoArt ArtDerKlasse(const wxClassInfo* klasse)
{
    const auto ist = [klasse](const wxClassInfo* art) { return klasse->IsKindOf(art); };
    if (ist(wxCLASSINFO(r700VexaGeraet)))
        return ZocoArt::VexaGeraet;
    if (ist(wxCLASSINFO(r700ZocoModul)))
        return ZocoArt::Modul;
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
    if (ist(wxCLASSINFO(ZocoEinAus)))
        return ZocoArt::AndereEinAus;
    return ist(wxCLASSINFO(Zoco)) ? ZocoArt::AndereZoco : ZocoArt::Keine;
}

} // namespace

ZocoArt ArtVon(const d2aCanvasObject* element)
{
    if (!element)
        return ZocoArt::Keine;
    thread_local zokind::NachKlasse<ZocoArt> arten;
    return arten.Wert(element->GetClassInfo(), ArtDerKlasse);
}

void SortiertePins::Clear()
{
    RollenPins::Clear();
    requiredFuncIns.clear();
}

// ----------------------------------------------------------------- sorting

void ConnUpdatePreparePins(const ZoConnGraph::Graph& graph, SortiertePins& pins)
{
    // Sorting empties the role lists itself.
    pins.requiredFuncIns.clear();
    pins.Sortiere(graph);
    for (const ZoConnGraph::PinRef& pin : pins.funcIns) {
        const auto* modul = ElementVon<r700ZocoModul>(pin.Get());
        if (r700EinVar* ev = modul ? modul->FindEinVar(pin.Get()) : nullptr) {
            ev->SetQuelle(r700EinVar::QKeine, 0, 0, 0);
            ev->SetMehrfach(false);
            if (ev->IsPflicht())
                pins.requiredFuncIns.push_back(pin);
        }
    }
    for (const ZoConnGraph::PinRef& pin : pins.funcOuts) {
        const auto* modul = ElementVon<r700ZocoModul>(pin.Get());
        if (r700AusVar* av = modul ? modul->FindAusVar(pin.Get()) : nullptr)
            av->SetAlle(0);
    }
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
std::optional<bool> EinzelnerPin(EntryListe& entries, ZocoPin* pin)
{
    const Rolle rolle = ZoConnGraph::GetRolle(pin);
    switch (rolle) {
    case Rolle::Keine:
        return std::nullopt;
    case Rolle::FunctionIn: {
        const auto* modul = ElementVon<r700ZocoModul>(pin);
        r700EinVar* ev = modul ? modul->FindEinVar(pin) : nullptr;
        if (!ev)
            return true;
        ev->SetQuelle(r700EinVar::QKeine, 0, 0, 0);
        ev->SetMehrfach(false);
        if (!ev->IsPflicht())
            return true;
        entries.push_back(std::make_unique<CESourceRequired>(PinListe{}, PinListe{pin}));
        return false;
    }
    case Rolle::FunctionOut:
        if (const auto* modul = ElementVon<r700ZocoModul>(pin))
            if (r700AusVar* av = modul->FindAusVar(pin))
                av->SetAlle(0);
        return !IsOhneNummer(pin);
    default:
        return !ZoConnGraph::IsQuelle(rolle) || !IsOhneNummer(pin);
    }
}

} // namespace

bool ConnCheckGraph(EntryListe& entries, const ZoConnGraph::Graph& graph)
{
    if (graph.size() == 1)
        if (const std::optional<bool> ok = EinzelnerPin(entries, graph.front().Get()))
            return *ok;
    // One sorting per thread serves every graph: the lists keep their room.
    // They hold no pin, so the next graph's sorting empties them.
    thread_local SortiertePins pins;
    ConnUpdatePreparePins(graph, pins);
    size_t n = pins.sources.size();
    if (n > 1)
        entries.push_back(std::make_unique<CESourcesTooMany>(pins.sources, pins.targets));
    if (n == 1 && IsOhneNummer(pins.sources.front().Get()))
        n = 0;
    const bool eineQuelle = n == 1;

    bool quelleOk = eineQuelle;
    if (!eineQuelle && pins.sources.size() <= 1) {
        for (const ZoConnGraph::PinRef& pflicht : pins.requiredFuncIns)
            entries.push_back(std::make_unique<CESourceRequired>(pins.sources, PinListe{pflicht}));
        quelleOk = pins.requiredFuncIns.empty();
    }
    if (pins.sources.empty())
        return quelleOk;

    const bool busOk = ConnCheckBusSources(entries, pins.networkOuts, pins.funcOuts, pins.networkIns);
    const bool ausgOk =
        ConnCheckOutputSources(entries, pins.sensorOuts, pins.outputOuts, pins.networkOuts, pins.outputIns);
    bool avOk = true;
    if (!pins.outputIns.empty())
        for (const ZoConnGraph::PinRef& funcOut : pins.funcOuts)
            avOk &= ConnectAVOutputs(entries, funcOut.Get(), pins.outputIns);

    bool setzenOk = true;
    if (eineQuelle) {
        ZocoPin* quelle = pins.sources.front().Get();
        for (const ZoConnGraph::PinRef& ziel : pins.funcIns)
            setzenOk &= ConnectSourceEV(entries, quelle, ziel.Get());
        for (const ZoConnGraph::PinRef& ziel : pins.networkIns)
            setzenOk &= ConnectSourceEV(entries, quelle, ziel.Get());
    } else if (pins.sources.size() > 1) {
        for (const ZoConnGraph::PinRef& ziel : pins.targets)
            MarkMultiSourceTarget(ziel.Get());
    }

    const bool regelnOk = quelleOk && busOk && ausgOk && avOk && setzenOk;
    if (regelnOk)
        ConnCheckUnusedZocos(entries, pins.sources, pins.targets);
    return eineQuelle && regelnOk;
}

// -------------------------------------------------------- sources, targets

r700EinVar* FindZielEinVar(ZocoPin* target)
{
    d2aCanvasObject* eltern = target->GetParent();
    const ZocoArt art = ArtVon(eltern);
    if (ZoConnGraph::GetRolle(target) == Rolle::FunctionIn) {
        const bool modul = art == ZocoArt::Modul || art == ZocoArt::VexaGeraet;
        return modul ? static_cast<const r700ZocoModul*>(eltern)->FindEinVar(target) : nullptr;
    }
    if (art != ZocoArt::CANAus && art != ZocoArt::SXAus && art != ZocoArt::ModbusAus &&
        art != ZocoArt::KnxAus)
        return nullptr;
    auto* einAus = static_cast<ZocoEinAus*>(eltern);
    ReglerQ9* r = ReglerVon(eltern);
    const int nr = einAus->GetNum();
    if (!r || nr == 0)
        return nullptr;
    switch (art) {
    case ZocoArt::CANAus:
        return EinVarBei(
            CANAus(r->GetCANBus(), static_cast<const r700ZocoCANAusgang*>(einAus)->GetNWTyp().GetWert() ==
                                       r700NWEinAus::Analog),
            nr);
    case ZocoArt::SXAus:
        return EinVarBei(r700kanal::Feld(r->GetSXBus(), &r700SX::m_Ausgaenge), nr);
    case ZocoArt::ModbusAus:
        return EinVarBei(r700kanal::Feld(r->GetModbus(), &r700Modbus::m_Ausgaenge), nr);
    default:
        return EinVarBei(r700kanal::Feld(r->GetKnx(), &r700KnxBus::m_Ausgaenge), nr);
    }
}

bool ConnectSourceEV(EntryListe&, ZocoPin* source, ZocoPin* target)
{
    auto* s = ZoKindCast<Zoco>(source->GetParent());
    if (!s) {
        wxFAIL_MSG("zoco");
        return true;
    }
    auto* einAus = ZoKindCast<ZocoEinAus>(s);
    if (einAus && einAus->GetNum() == 0)
        return true;
    r700EinVar* ev = FindZielEinVar(target);
    if (!ev) {
        // A signal hand-over carries no variable, and a bus output element
        // without a channel (number 0 or past its bus) sets nothing; any
        // other target without a variable is a fault.
        const auto* ziel = ZoKindCast<ZocoEinAus>(target->GetParent());
        wxASSERT_MSG(ziel && ZoConnGraph::GetRolle(target) == Rolle::NetworkIn, "ev");
        return true;
    }
    if (auto* modul = ZoKindCast<r700ZocoModul>(s)) {
        int32_t typ = r700EinVar::QKeine;
        if (modul->GetArt() == r700ZocoModul::Funktion)
            typ = r700EinVar::QFunktion;
        else if (modul->GetArt() == r700ZocoModul::VexaGeraet)
            typ = r700EinVar::QVexaGe;
        if (typ == r700EinVar::QKeine) {
            wxFAIL_COND_MSG("qt != r700QuelleTyp::QTBenutzer", "QuelleTyp missing for such a ZocoModul.");
            return true;
        }
        const r700AusVar* av = modul->FindAusVar(source);
        ev->UpdateQuelle(typ, 0, modul->GetId(), av ? av->GetIndex() : 0);
        return true;
    }
    if (!einAus) {
        wxFAIL_MSG("Assert failure");
        return true;
    }
    int32_t typ = 0, nr = 0, index = 0;
    if (QuelleVon(*einAus, typ, nr, index))
        ev->UpdateQuelle(typ, nr, 0, index);
    return true;
}

bool ConnectAVOutputs(EntryListe& entries, ZocoPin* funcOut, const PinListe& outputIns)
{
    wxCHECK_MSG(!outputIns.empty(), true, "outputs.size() > 0");
    const auto* modul = ElementVon<r700ZocoModul>(funcOut);
    r700AusVar* av = modul ? modul->FindAusVar(funcOut) : nullptr;
    if (!av)
        return true;
    const r700AusVarTyp t = av->GetTyp();
    wxASSERT_MSG(t != r700AusVarTyp::Unbenutzt, "avt != r700AusVarTyp::Unbenutzt");
    const PinListe quelle{funcOut};
    if (t == r700AusVarTyp::KeinAusgang) {
        entries.push_back(std::make_unique<CEAVNoOutputs>(quelle, outputIns));
        return false;
    }
    PinListe einzeln, paare, verbinden;
    for (const ZoConnGraph::PinRef& pin : outputIns) {
        if (ElementVon<r700ZocoAusgang>(pin.Get()))
            einzeln.push_back(pin);
        else if (ElementVon<r700ZocoAusPaar>(pin.Get()))
            paare.push_back(pin);
        else
            wxFAIL_MSG("Assert failure");
    }
    bool ok = true;
    const ReglerQ9* regler = ReglerVon(modul);
    switch (t) {
    case r700AusVarTyp::Paar:
        if (paare.size() == 1)
            verbinden = paare;
        else if (paare.size() > 1) {
            entries.push_back(std::make_unique<CEAVMixMixers>(quelle, paare));
            ok = false;
        }
        if (!einzeln.empty()) {
            entries.push_back(std::make_unique<CEAVMixNoMix>(quelle, einzeln));
            ok = false;
        }
        break;
    case r700AusVarTyp::Modulierend: {
        PinListe falsch;
        for (const ZoConnGraph::PinRef& pin : outputIns) {
            const auto* ausgang = ElementVon<r700ZocoAusgang>(pin.Get());
            if (ausgang && ausgang->GetNum() == 0)
                continue;
            if (ausgang && IsDrehzahlfaehig(regler, ausgang->GetNum()))
                verbinden.push_back(pin);
            else if (ausgang || ElementVon<r700ZocoAusPaar>(pin.Get()))
                falsch.push_back(pin);
        }
        if (!falsch.empty()) {
            entries.push_back(std::make_unique<CEAVRPMNoRPM>(quelle, falsch));
            ok = false;
        }
        break;
    }
    case r700AusVarTyp::Schaltend:
        if (!paare.empty()) {
            entries.push_back(std::make_unique<CEAVDigNoMix>(quelle, paare));
            ok = false;
        }
        verbinden = einzeln;
        break;
    default:
        break;
    }
    const int anzAusgaenge = regler && regler->GetAusgaenge() ? int(regler->GetAusgaenge()->size()) - 1 : 0;
    for (const ZoConnGraph::PinRef& pin : verbinden) {
        const int nr = ElementVon<ZocoEinAus>(pin.Get())->GetNum();
        // A number past the controller's outputs (a file can hold one)
        // switches nothing.
        if (nr != 0 && nr <= anzAusgaenge)
            av->SetAusgang(nr, true);
    }
    return ok;
}

void MarkMultiSourceTarget(ZocoPin* target)
{
    const Rolle rolle = ZoConnGraph::GetRolle(target);
    if (rolle != Rolle::FunctionIn && rolle != Rolle::NetworkIn)
        return;
    if (r700EinVar* ev = FindZielEinVar(target))
        ev->SetMehrfach(true);
}

// ------------------------------------------------------ bus and outputs

bool ConnCheckBusSources(EntryListe& entries, const PinListe& networkOuts, const PinListe& funcOuts,
                         const PinListe& networkIns)
{
    if (networkIns.empty())
        return true;
    PinListe can, modbus, knx, misch;
    if (!networkOuts.empty()) {
        bool canAus = false, modbusAus = false, knxAus = false;
        for (const ZoConnGraph::PinRef& ziel : networkIns) {
            canAus |= ElementVon<r700ZocoCANAusgang>(ziel.Get()) != nullptr;
            modbusAus |= ElementVon<r700ZocoModbusAusgang>(ziel.Get()) != nullptr;
            knxAus |= ElementVon<r700ZocoKnxAusgang>(ziel.Get()) != nullptr;
        }
        for (const ZoConnGraph::PinRef& quelle : networkOuts) {
            if (canAus && ElementVon<r700ZocoCANEingang>(quelle.Get()))
                can.push_back(quelle);
            else if (modbusAus && ElementVon<r700ZocoModbusEingang>(quelle.Get()))
                modbus.push_back(quelle);
            else if (knxAus && ElementVon<r700ZocoKnxEingang>(quelle.Get()))
                knx.push_back(quelle);
        }
    }
    for (const ZoConnGraph::PinRef& quelle : funcOuts) {
        const auto* modul = ElementVon<r700ZocoModul>(quelle.Get());
        const r700AusVar* av = modul ? modul->FindAusVar(quelle.Get()) : nullptr;
        if (av && av->GetTyp() == r700AusVarTyp::Paar)
            misch.push_back(quelle);
    }
    if (!can.empty())
        entries.push_back(std::make_unique<CESourceCAN>(can, networkIns));
    if (!modbus.empty())
        entries.push_back(std::make_unique<CESourceModb>(modbus, networkIns));
    if (!knx.empty())
        entries.push_back(std::make_unique<CESourceKnx>(knx, networkIns));
    if (!misch.empty())
        entries.push_back(std::make_unique<CESourceMisch>(misch, networkIns));
    return can.empty() && modbus.empty() && knx.empty() && misch.empty();
}

bool ConnCheckOutputSources(EntryListe& entries, const PinListe& sensorOuts, const PinListe& outputOuts,
                            const PinListe& networkOuts, const PinListe& outputIns)
{
    if (outputIns.empty())
        return true;
    PinListe quellen = sensorOuts;
    quellen.insert(quellen.end(), outputOuts.begin(), outputOuts.end());
    quellen.insert(quellen.end(), networkOuts.begin(), networkOuts.end());
    if (quellen.empty())
        return true;
    entries.push_back(std::make_unique<CESourceOutputs>(std::move(quellen), outputIns));
    return false;
}

// ------------------------------------------------------- unused channels

namespace
{

// Whether a source pin's element stands for a channel not in use (or for
// none at all).
bool IsUnbenutzteQuelle(const ZocoPin* pin)
{
    d2aCanvasObject* eltern = pin->GetParent();
    const ZocoArt art = ArtVon(eltern);
    if (art == ZocoArt::VexaGeraet) {
        const r700VexaEingang* e = static_cast<r700VexaGeraet*>(eltern)->GetEingang(pin);
        return e && e->GetTyp().GetWert() == 0;
    }
    // A signal take-over stands for no channel.
    if (art == ZocoArt::Keine || art == ZocoArt::Modul || art == ZocoArt::AndereZoco ||
        art == ZocoArt::Signal)
        return false;
    ReglerQ9* r = ReglerVon(eltern);
    if (!r)
        return false;
    const int n = static_cast<ZocoEinAus*>(eltern)->GetNum();
    const auto frei = [n](const auto* kanal) { return !kanal || !Verwendet(*kanal); };
    // A controller without the bus has no channel to look at: only number
    // 0 counts as unused then.
    const auto bus = [n](const auto* kanaele) {
        if (n == 0)
            return true;
        if (!kanaele)
            return false;
        const auto* kanal = r700kanal::Bei(kanaele, n);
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
        return n == 0;
    default:
        wxFAIL_MSG("Assert failure");
        return false;
    }
}

bool IsUnbenutztesZiel(const ZocoPin* pin)
{
    d2aCanvasObject* eltern = pin->GetParent();
    const ZocoArt art = ArtVon(eltern);
    if (art == ZocoArt::VexaGeraet) {
        const r700VexaAusgang* a = static_cast<r700VexaGeraet*>(eltern)->GetAusgang(pin);
        return a && a->GetTyp().GetWert() == 0;
    }
    // A signal hand-over stands for no channel.
    if (art == ZocoArt::Keine || art == ZocoArt::Modul || art == ZocoArt::AndereZoco ||
        art == ZocoArt::Signal)
        return false;
    ReglerQ9* r = ReglerVon(eltern);
    if (!r)
        return false;
    const int n = static_cast<ZocoEinAus*>(eltern)->GetNum();
    const r700Ausgang* a = r700kanal::Bei(r->GetAusgaenge(), n);
    switch (art) {
    case ZocoArt::Ausgang:
        return !a || (a->GetTyp().GetWert() == 0 && !a->IsPaarTeil());
    case ZocoArt::AusPaar:
        return !a || a->GetTyp().GetWert() == 0;
    case ZocoArt::CANAus:
    case ZocoArt::SXAus:
    case ZocoArt::ModbusAus:
    case ZocoArt::KnxAus:
        return n == 0;
    default:
        wxFAIL_MSG("Assert failure");
        return false;
    }
}

} // namespace

bool ConnCheckUnusedZocos(EntryListe& entries, const PinListe& sources, const PinListe& targets)
{
    PinListe unbenutzt;
    if (!targets.empty() && !sources.empty()) {
        for (const ZoConnGraph::PinRef& pin : sources)
            if (IsUnbenutzteQuelle(pin.Get()))
                unbenutzt.push_back(pin);
        if (!unbenutzt.empty()) {
            entries.push_back(std::make_unique<CWUnusedInputZoco>(std::move(unbenutzt), targets, true));
            return true;
        }
    }
    for (const ZoConnGraph::PinRef& pin : targets)
        if (IsUnbenutztesZiel(pin.Get()))
            unbenutzt.push_back(pin);
    if (!unbenutzt.empty())
        entries.push_back(std::make_unique<CWUnusedOutputZoco>(sources, std::move(unbenutzt), true));
    return true;
}

} // namespace RGLReglerQ9Conn
