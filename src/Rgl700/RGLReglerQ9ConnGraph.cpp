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
    if (ZoKindCast<r700ZocoEingang>(&s))
        typ = r700EinVar::QEingang;
    else if (ZoKindCast<r700ZocoAusgang>(&s))
        typ = r700EinVar::QAusgang;
    else if (ZoKindCast<r700ZocoSXEingang>(&s))
        typ = r700EinVar::QSXEin;
    else if (const auto* can = ZoKindCast<r700ZocoCANEingang>(&s))
        typ = can->GetNWTyp().GetWert() == r700NWEinAus::Analog ? r700EinVar::QCANEinAnalog
                                                                : r700EinVar::QCANEinDigital;
    else if (ZoKindCast<r700ZocoMBusEingang>(&s))
        typ = r700EinVar::QMBusEin;
    else if (ZoKindCast<r700ZocoModbusEingang>(&s))
        typ = r700EinVar::QModbusEin;
    else if (ZoKindCast<r700ZocoKnxEingang>(&s))
        typ = r700EinVar::QKnxEin;
    else if (ZoKindCast<r700ZocoFixwert>(&s))
        typ = r700EinVar::QFixwert;
    else if (const auto* sys = ZoKindCast<r700ZocoSystemwert>(&s)) {
        typ = r700EinVar::QSystemwert;
        nr = sys->GetSystemwert().GetGruppe();
        index = sys->GetSystemwert().GetWert();
    } else {
        wxFAIL_MSG("Assert failure");
        return false;
    }
    return true;
}

} // namespace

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

bool ConnCheckGraph(EntryListe& entries, const ZoConnGraph::Graph& graph)
{
    // One sorting per thread serves every graph: the lists keep their room
    // and are emptied before the graph is done, so that no pin stays held.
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
    if (pins.sources.empty()) {
        pins.Clear();
        return quelleOk;
    }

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
    pins.Clear();
    return eineQuelle && regelnOk;
}

// -------------------------------------------------------- sources, targets

r700EinVar* FindZielEinVar(ZocoPin* target)
{
    d2aCanvasObject* eltern = target->GetParent();
    const ReglerQ9* regler = ReglerVon(eltern);
    if (ZoConnGraph::GetRolle(target) == Rolle::FunctionIn) {
        const auto* modul = ZoKindCast<r700ZocoModul>(eltern);
        return modul ? modul->FindEinVar(target) : nullptr;
    }
    auto* einAus = ZoKindCast<ZocoEinAus>(eltern);
    if (!einAus || !regler || einAus->GetNum() == 0)
        return nullptr;
    auto* r = const_cast<ReglerQ9*>(regler);
    const int nr = einAus->GetNum();
    if (const auto* can = ZoKindCast<r700ZocoCANAusgang>(einAus))
        return EinVarBei(CANAus(r->GetCANBus(), can->GetNWTyp().GetWert() == r700NWEinAus::Analog), nr);
    if (ZoKindCast<r700ZocoSXAusgang>(einAus))
        return EinVarBei(r700kanal::Feld(r->GetSXBus(), &r700SX::m_Ausgaenge), nr);
    if (ZoKindCast<r700ZocoModbusAusgang>(einAus))
        return EinVarBei(r700kanal::Feld(r->GetModbus(), &r700Modbus::m_Ausgaenge), nr);
    if (ZoKindCast<r700ZocoKnxAusgang>(einAus))
        return EinVarBei(r700kanal::Feld(r->GetKnx(), &r700KnxBus::m_Ausgaenge), nr);
    return nullptr;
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
    if (auto* ge = ZoKindCast<r700VexaGeraet>(eltern)) {
        const r700VexaEingang* e = ge->GetEingang(pin);
        return e && e->GetTyp().GetWert() == 0;
    }
    auto* einAus = ZoKindCast<ZocoEinAus>(eltern);
    ReglerQ9* r = ReglerVon(eltern);
    // A signal take-over stands for no channel.
    if (!einAus || !r || ZoKindCast<ZocoSignal>(einAus))
        return false;
    const int n = einAus->GetNum();
    const auto frei = [n](const auto* kanal) { return !kanal || !Verwendet(*kanal); };
    if (ZoKindCast<r700ZocoEingang>(einAus))
        return n == 0 || frei(r700kanal::Bei(r->GetEingaenge(), n));
    if (ZoKindCast<r700ZocoAusgang>(einAus)) {
        const r700Ausgang* a = r700kanal::Bei(r->GetAusgaenge(), n);
        return n == 0 || !a || !Verwendet(*a, true);
    }
    if (ZoKindCast<r700ZocoFixwert>(einAus))
        return n == 0 || frei(r700kanal::Bei(r->GetFixwerte(), n));
    if (const auto* can = ZoKindCast<r700ZocoCANEingang>(einAus))
        return n == 0 || frei(r700kanal::Bei(
                             CANEin(r->GetCANBus(), can->GetNWTyp().GetWert() == r700NWEinAus::Analog), n));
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
    if (ZoKindCast<r700ZocoSXEingang>(einAus))
        return bus(r700kanal::Feld(r->GetSXBus(), &r700SX::m_Eingaenge));
    if (ZoKindCast<r700ZocoMBusEingang>(einAus))
        return bus(r700kanal::Feld(r->GetMBus(), &r700MBus::m_MBEs));
    if (ZoKindCast<r700ZocoModbusEingang>(einAus))
        return bus(r700kanal::Feld(r->GetModbus(), &r700Modbus::m_Eingaenge));
    if (ZoKindCast<r700ZocoKnxEingang>(einAus))
        return bus(r700kanal::Feld(r->GetKnx(), &r700KnxBus::m_Eingaenge));
    if (ZoKindCast<r700ZocoSystemwert>(einAus))
        return n == 0;
    wxFAIL_MSG("Assert failure");
    return false;
}

bool IsUnbenutztesZiel(const ZocoPin* pin)
{
    d2aCanvasObject* eltern = pin->GetParent();
    if (auto* ge = ZoKindCast<r700VexaGeraet>(eltern)) {
        const r700VexaAusgang* a = ge->GetAusgang(pin);
        return a && a->GetTyp().GetWert() == 0;
    }
    auto* einAus = ZoKindCast<ZocoEinAus>(eltern);
    ReglerQ9* r = ReglerVon(eltern);
    // A signal hand-over stands for no channel.
    if (!einAus || !r || ZoKindCast<ZocoSignal>(einAus))
        return false;
    const int n = einAus->GetNum();
    const r700Ausgang* a = r700kanal::Bei(r->GetAusgaenge(), n);
    if (ZoKindCast<r700ZocoAusgang>(einAus))
        return !a || (a->GetTyp().GetWert() == 0 && !a->IsPaarTeil());
    if (ZoKindCast<r700ZocoAusPaar>(einAus))
        return !a || a->GetTyp().GetWert() == 0;
    if (ZoKindCast<r700ZocoCANAusgang>(einAus) || ZoKindCast<r700ZocoSXAusgang>(einAus) ||
        ZoKindCast<r700ZocoModbusAusgang>(einAus) || ZoKindCast<r700ZocoKnxAusgang>(einAus))
        return n == 0;
    wxFAIL_MSG("Assert failure");
    return false;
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
