// The import's reconciling of module connections: for every module the
// drawing and the file share, the wires of its pins are checked against
// the sources and switched outputs the file gives, contradicting ones are
// taken out, and missing source and destination elements are placed and
// wired; the file's modules the drawing lacks are placed with theirs.
#include "ReglerQ9Import.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataBlockierSchutz.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

namespace
{

// Distances from the pin, negative for sources. Imp_AddAVDest uses them with the sign turned for
// destinations.
constexpr double importQuelleAbstand = -4000;
constexpr double importAusgangAbstand = -4200;

// Such a source is named by module id and output index, other kinds by an element number. This
// split decides which fields of a variable count and which pass makes the wire.
bool ImportModulQuelle(int32_t typ)
{
    return typ == r700EinVar::QFunktion || typ == r700EinVar::QVexaGe;
}

// Whether the drawing's variable names the same source as the file's, by
// the rule of its kind.
bool ImportGleicheQuelle(const r700EinVar& fv, const r700EinVar& dv)
{
    if (fv.GetQTyp() != dv.GetQTyp())
        return false;
    if (ImportModulQuelle(fv.GetQTyp()))
        return fv.GetQAvIndex() == dv.GetQAvIndex() && fv.GetQFunkId() == dv.GetQFunkId();
    if (fv.GetQTyp() == r700EinVar::QSystemwert)
        return fv.GetQEANr() == dv.GetQEANr() && fv.GetQAvIndex() == dv.GetQAvIndex();
    // For these kinds the number alone counts: input 5 with index 0 and input 5 with index 2 are
    // the same source.
    return fv.GetQEANr() == dv.GetQEANr();
}

// The kinds of source a variable names by number among the controller's
// elements of the kind: how many the controller has, the element placed
// for one and the test whether a drawn element is one of the kind.
struct ImportQuellArt {
    int32_t typ;
    // A member function pointer, called on the clone in AnzQuellen. The two members below are
    // plain function pointers, so what is stored there must not capture anything.
    int (ReglerQ9Access::*anzahl)() const;
    ZocoEinAus* (*neu)();
    bool (*ist)(const d2aCanvasObject*);
};

// The kind typ of elements Z; a CAN input is made with its signal kind.
template <class Z, int32_t Signal = r700NWEinAus::Unbenutzt>
constexpr ImportQuellArt ImportArt(int32_t typ, int (ReglerQ9Access::*anzahl)() const)
{
    // The signal kind is a template parameter because a lambda that captured it would not convert
    // to a function pointer. With if constexpr, classes without SetNWTyp compile too.
    auto neu = []() -> ZocoEinAus* {
        auto* element = new Z(true);
        if constexpr (Signal != r700NWEinAus::Unbenutzt)
            element->SetNWTyp(Signal);
        return element;
    };
    // Tests the class alone, so both CAN rows accept a CAN input of either signal kind. That is
    // why r700ImportPruefeQuelle handles CAN inputs before it goes through the table.
    auto ist = [](const d2aCanvasObject* e) { return wxDynamicCast(e, Z) != nullptr; };
    return {typ, anzahl, neu, ist};
}

// System values and modules have no row, as a number alone doesn't name them. For a kind without a
// row AnzQuellen gives 0, and Imp_AddEvSource places nothing unless it is a system value.
const ImportQuellArt importQuellArten[] = {
    ImportArt<r700ZocoEingang>(r700EinVar::QEingang, &ReglerQ9Access::GetAnzEingaenge),
    ImportArt<r700ZocoAusgang>(r700EinVar::QAusgang, &ReglerQ9Access::GetAnzAusgaenge),
    ImportArt<r700ZocoFixwert>(r700EinVar::QFixwert, &ReglerQ9Access::GetAnzFixwerte),
    ImportArt<r700ZocoSXEingang>(r700EinVar::QSXEin, &ReglerQ9Access::GetAnzSXEin),
    ImportArt<r700ZocoCANEingang, r700NWEinAus::Analog>(r700EinVar::QCANEinAnalog,
                                                        &ReglerQ9Access::GetAnzCANEinAnalog),
    ImportArt<r700ZocoCANEingang, r700NWEinAus::Digital>(r700EinVar::QCANEinDigital,
                                                         &ReglerQ9Access::GetAnzCANEinDigital),
    ImportArt<r700ZocoMBusEingang>(r700EinVar::QMBusEin, &ReglerQ9Access::GetAnzMBusEin),
    ImportArt<r700ZocoKnxEingang>(r700EinVar::QKnxEin, &ReglerQ9Access::GetAnzKnxEin),
    ImportArt<r700ZocoModbusEingang>(r700EinVar::QModbusEin, &ReglerQ9Access::GetAnzModbusEin),
};

const ImportQuellArt* ImportQuellArtVon(int32_t typ)
{
    for (const ImportQuellArt& art : importQuellArten)
        if (art.typ == typ)
            return &art;
    return nullptr;
}

} // namespace

// Gueltig and Ungueltig both mean that the element could be a source; they differ in whether it is
// the one named. If the variable names analog CAN input 3, analog 3 is Gueltig, while analog 4 and
// digital 3 are Ungueltig. Callers detach or mark on Ungueltig and leave Fremd alone.
r700ImportQuelle r700ImportPruefeQuelle(const d2aCanvasObject* e, int32_t typ, int32_t nr, int32_t index)
{
    const auto* ea = wxDynamicCast(e, ZocoEinAus);
    if (!ea)
        return r700ImportQuelle::Fremd;
    const int32_t l = ea->GetNum();
    auto test = [&](bool gueltig) {
        return gueltig ? r700ImportQuelle::Gueltig : r700ImportQuelle::Ungueltig;
    };
    // Group and value identify a system value, so its element number isn't compared.
    if (const auto* sys = wxDynamicCast(e, r700ZocoSystemwert))
        return test(typ == r700EinVar::QSystemwert && nr == sys->GetSystemwert().GetGruppe() &&
                    index == sys->GetSystemwert().GetWert());
    if (const auto* can = wxDynamicCast(e, r700ZocoCANEingang))
        return test(nr == l &&
                    ((typ == r700EinVar::QCANEinAnalog && can->GetNWTyp() == r700NWEinAus::Analog) ||
                     (typ == r700EinVar::QCANEinDigital && can->GetNWTyp() == r700NWEinAus::Digital)));
    // The first row with a matching class decides. A wrong number gives Ungueltig at once and
    // doesn't go on to Fremd.
    for (const ImportQuellArt& art : importQuellArten)
        if (art.ist(e))
            return test(typ == art.typ && nr == l);
    return r700ImportQuelle::Fremd;
}

namespace
{

// The element pin of the class, none without.
ZocoPin* ImportPinDerKlasse(const d2aCanvasObject& element, const d2aPinClass* klasse)
{
    // Needed for controller outputs, whose OutputPinIn is switched by a module while OutputPinOut
    // passes the state on as a source.
    if (!element.GetChildObjectList())
        return nullptr;
    for (const d2aCanvasObjectPtr& kind : *element.GetChildObjectList())
        if (auto* pin = wxDynamicCast(kind.Get(), ZocoPin); pin && pin->GetPinClass() == klasse)
            return pin;
    return nullptr;
}

// The first pin of an element.
ZocoPin* ImportErsterPin(const d2aCanvasObject& element)
{
    const auto* ea = wxDynamicCast(&element, ZocoEinAus);
    return ea ? ea->GetPin(0) : nullptr;
}

// A pin a walk found, none for other objects and for a pin outside an
// element.
ZocoPin* ImportPinAnElement(const d2aCanvasObjectPtr& gefunden)
{
    auto* p = wxDynamicCast(gefunden.Get(), ZocoPin);
    if (p && !wxDynamicCast(p->GetParent(), Zoco)) {
        wxFAIL_MSG("conZoco");
        return nullptr;
    }
    return p;
}

double ImportBreite(d2aCanvasObject& element)
{
    // The box is current only after an update, which is also why the element can't be const.
    element.Update(d2aCanvasObject::UpdateAll);
    return ZoDrawing::OwnBox(&element).GetWidth();
}

} // namespace

// One pass over the modules both sides have, steered by three flags: verify checks existing wires,
// add places missing elements for modules not in known, and connectSources wires module to module.
// Each call takes maps of one kind, blocks or devices; mixed maps end it with false, as does a
// failed placement.
bool r700Import::Imp_AdjustModulsRun(bool verify, bool add, bool connectSources,
                                     const r700ImpModulMap& drawing, const r700ImpModulMap& file,
                                     const r700ImpModulMap& known)
{
    for (const auto& [i, f] : file)
        for (const auto& [j, d] : drawing) {
            if (f.art != d.art) {
                wxFAIL_MSG("module kinds differ");
                return false;
            }
            if (f.id != d.id || f.typ != d.typ)
                continue;
            // The maps are a snapshot, so both modules are looked up again. One that has gone
            // since, or whose type no longer agrees, is skipped.
            r700ZocoModul* u = FindModul(m_Rgl, d.art, d.id);
            r700ZocoModul* v = FindModul(m_Imp, f.art, f.id);
            if (!u || !v || u->GetTyp().GetWert() != v->GetTyp().GetWert())
                continue;
            ClearBin();
            // Compared by id alone, which is enough as long as known holds the same kind of module
            // as drawing.
            const bool bekannt = std::any_of(known.begin(), known.end(),
                                             [u](const auto& k) { return k.second.id == u->GetId(); });
            if (!RunInputs(verify, add, connectSources, bekannt, *u, *v) ||
                !RunOutputs(verify, add, bekannt, *u, *v))
                return false;
        }
    return true;
}

bool r700Import::RunInputs(bool verify, bool add, bool connectSources, bool known, r700ZocoModul& u,
                           r700ZocoModul& v)
{
    // Inputs are paired by rank, and the shorter list sets the limit.
    const size_t anz = std::min(v.GetFipDatas().size(), u.GetFipDatas().size());
    for (size_t r = 0; r < anz; ++r) {
        const r700EinVar* fv = v.GetFipDatas()[r].m_EinVar;
        r700EinVar* dv = u.GetFipDatas()[r].m_EinVar;
        if (!fv || !u.GetFipDatas()[r].m_Pin)
            continue;
        if (!dv) {
            wxFAIL_MSG("dv");
            continue;
        }
        // An input the file leaves unused gets no new source, but it is still verified, so that
        // wires the file doesn't have can go.
        if (fv->IsBenutzt() && !ImportGleicheQuelle(*fv, *dv)) {
            // Both ends of a wire between modules must be in the drawing, so these sources wait
            // for the pass with connectSources. Elements are placed in the adding pass.
            if (ImportModulQuelle(fv->GetQTyp())) {
                if (connectSources)
                    Imp_AddEvSourceConn(*fv, *dv, u.GetFipPinByRank(r), u);
            } else if (add && !known) {
                Imp_ShowEvPin(dv, &u);
                if (!Imp_AddEvSource(*fv, u.GetFipPinByRank(r), &u))
                    return false;
            }
        }
        // Comes after the adding, so in a pass with both flags the check also sees the wire just
        // made.
        if (verify)
            Imp_VerifyEVRoute(u.GetFipPinByRank(r), u, v, r);
    }
    return true;
}

bool r700Import::RunOutputs(bool verify, bool add, bool known, r700ZocoModul& u, r700ZocoModul& v)
{
    const size_t anz = std::min(v.GetFopDatas().size(), u.GetFopDatas().size());
    for (size_t r = 0; r < anz; ++r) {
        const r700AusVar* fv = v.GetFopDatas()[r].m_AusVar;
        r700AusVar* dv = u.GetFopDatas()[r].m_AusVar;
        ZocoPin* pin = u.GetFopDatas()[r].m_Pin;
        // The final pass wires only inputs: nothing to do here.
        if (!fv || !dv || !pin || (!verify && !(add && !known)))
            continue;
        ClearBin();
        if (add && !known && !Imp_AddAVDests(*fv, *dv, r, u, v))
            return false;
        // The pin is fetched again by rank, because the adding step may have shown it and laid the
        // module out anew.
        if (verify)
            Imp_VerifyAVRoute(u.GetFopPinByRank(r), u, v, r);
    }
    return true;
}

void r700Import::Imp_AddEvSourceConn(const r700EinVar& fv, r700EinVar& dv, ZocoPin* pin, r700ZocoModul& u)
{
    Imp_ShowEvPin(&dv, &u);
    const int32_t art =
        fv.GetQTyp() == r700EinVar::QFunktion ? r700ZocoModul::Funktion : r700ZocoModul::VexaGeraet;
    r700ZocoModul* s = FindModul(m_Rgl, art, fv.GetQFunkId());
    // A file naming a module it does not have wires nothing.
    if (!s)
        return;
    // The output index comes from the file. If the module has no such output, no wire is made.
    r700AusVar* av = s->GetFopVarByIndex(fv.GetQAvIndex());
    if (!av)
        return;
    // The output may be hidden so far. It is shown first, then its pin is looked up for the wire.
    Imp_ShowAvPin(av, s);
    Connect(s->GetFopPinByIndex(fv.GetQAvIndex()), pin);
}

// Goes through the pins on the input's net until the file's source is found with a route to the
// pin. Contradicting sources met on the way are detached, and what comes after the accepted one
// isn't looked at.
void r700Import::Imp_VerifyEVRoute(ZocoPin* pin, r700ZocoModul& u, r700ZocoModul& v, size_t rank)
{
    const r700EinVar* fv = v.GetFipVarByRank(rank);
    r700EinVar* dv = u.GetFipVarByRank(rank);
    if (!pin || !fv || !dv)
        return;
    d2aCanvasObjectList gesammelt = Imp_VerbundenePins(u, pin);
    for (const d2aCanvasObjectPtr& gefunden : gesammelt) {
        ZocoPin* p = ImportPinAnElement(gefunden);
        if (!p)
            continue;
        d2aCanvasObject* e = p->GetParent();
        // An element numbered 0 ends the check of this input; pins later in the list keep their
        // wires.
        if (const auto* ea = wxDynamicCast(e, ZocoEinAus); ea && ea->GetNum() == 0)
            return;
        // Other module inputs on the same net are fellow receivers and say nothing about the
        // source.
        if (p->GetPinClass() == FunctionPinIn)
            continue;
        if (auto* modul = wxDynamicCast(e, r700ZocoModul)) {
            // The module's id is compared directly, its kind and output index through dv, the
            // drawing's own variable. An id alone could belong to a block as well as to a device.
            if (!ImportModulQuelle(fv->GetQTyp()) || modul->GetId() != fv->GetQFunkId() ||
                fv->GetQAvIndex() != dv->GetQAvIndex() || fv->GetQTyp() != dv->GetQTyp()) {
                pin->Disconnect();
                continue;
            }
        } else {
            const r700ImportQuelle test =
                r700ImportPruefeQuelle(e, fv->GetQTyp(), fv->GetQEANr(), fv->GetQAvIndex());
            if (test == r700ImportQuelle::Fremd)
                continue;
            if (test == r700ImportQuelle::Ungueltig) {
                // Decides whether the element is marked along with the detaching. A controller
                // output found at its input side is a receiver here and is passed over. Found as a
                // source, it is marked only when its own input has no wire, since otherwise
                // something still switches it.
                bool markieren = true;
                if (wxDynamicCast(e, r700ZocoAusgang)) {
                    if (p->GetPinClass() != OutputPinOut)
                        continue;
                    const ZocoPin* eingang = ImportErsterPin(*e);
                    markieren = eingang && eingang->GetPinClass() == OutputPinIn &&
                                eingang->GetConnectedPinsNr() == 0;
                }
                m_Rgl.DetachPinMark(pin, gesammelt, e, markieren);
                continue;
            }
        }
        // The wire proves the file's source: a source the connection check
        // cleared comes back.
        if (!ImportGleicheQuelle(*fv, *dv))
            dv->SetQuelle(fv->GetQTyp(), fv->GetQEANr(), fv->GetQFunkId(), fv->GetQAvIndex());
        // The route search needs cleared marks. When it finds no route, the loop goes on to the
        // next pin.
        ClearBin();
        if (p->FindWiresToPin(pin, nullptr))
            return;
    }
}

// The counterpart for outputs, where several receivers may be right at once, so the whole net is
// gone through. Each element is kept, cut off or marked.
void r700Import::Imp_VerifyAVRoute(ZocoPin* pin, r700ZocoModul& u, r700ZocoModul& v, size_t rank)
{
    if (!pin)
        return;
    d2aCanvasObjectList gesammelt = Imp_VerbundenePins(u, pin);
    std::map<Bus, std::vector<bool>> gesehen;
    // One entry more than the count, so that element numbers serve as indexes. The lists live for
    // this one pin and let a pair or bus output number count once.
    std::vector<bool> gesehenAus(size_t(std::max(m_Rgl.GetAnzAusgaenge(), 0) + 1), false);
    for (Bus bus : {Bus::SX, Bus::CANAnalog, Bus::CANDigital, Bus::Modbus, Bus::Knx})
        gesehen[bus].assign(size_t(AnzBusAus(bus) + 1), false);
    for (const d2aCanvasObjectPtr& gefunden : gesammelt) {
        ZocoPin* p = ImportPinAnElement(gefunden);
        if (!p)
            continue;
        d2aCanvasObject* e = p->GetParent();
        if (!wxDynamicCast(e, ZocoEinAus))
            continue;
        if (Imp_IsValidAVDest(e, rank, v, gesehen, gesehenAus, u)) {
            ClearBin();
            p->FindWiresToPin(pin, nullptr);
        } else if (const ZocoPin* zustand = ImportPinDerKlasse(*e, OutputPinOut);
                   wxDynamicCast(e, r700ZocoAusgang) && zustand && zustand->GetConnectedPinsNr() > 0) {
            // The output's state still feeds something, so the element stays and just this pin is
            // detached.
            m_Rgl.DetachPin(p);
        } else {
            // Marked only; the element stays in the drawing while the loop runs.
            e->SetBin2(true);
        }
    }
}

// Besides the answer it records what it accepted in seen and seenOutputs, so the order of the
// calls matters: the first pair or bus output with a number is valid, a second one is not.
bool r700Import::Imp_IsValidAVDest(d2aCanvasObject* element, size_t rank, r700ZocoModul& v,
                                   std::map<Bus, std::vector<bool>>& seen, std::vector<bool>& seenOutputs,
                                   r700ZocoModul& u)
{
    const r700AusVar* fv = v.GetFopVarByRank(rank);
    const auto* ea = wxDynamicCast(element, ZocoEinAus);
    if (!fv || !ea)
        return false;
    const int n = ea->GetNum();
    // Single outputs aren't recorded, so several elements for the same output may all be valid.
    if (wxDynamicCast(element, r700ZocoAusgang))
        return fv->HatAusgang(n);
    if (wxDynamicCast(element, r700ZocoAusPaar)) {
        if (!fv->HatAusgang(n) || n >= int(seenOutputs.size()) || seenOutputs[size_t(n)])
            return false;
        // Output n is bit n - 1 of the mask. Pair 3 adds 1 << 2 = 4, so a mask of 1 becomes 5 and
        // output 3 counts as switched.
        seenOutputs[size_t(n)] = true;
        // The adding pass then places no single output n for it.
        if (r700AusVar* dv = u.GetFopVarByRank(rank))
            dv->SetAlle(dv->GetAusgaenge() | (1u << (n - 1)));
        return true;
    }
    Bus bus;
    if (const auto* can = wxDynamicCast(element, r700ZocoCANAusgang)) {
        if (can->GetNWTyp() == r700NWEinAus::Analog)
            bus = Bus::CANAnalog;
        else if (can->GetNWTyp() == r700NWEinAus::Digital)
            bus = Bus::CANDigital;
        else
            return false;
    } else if (wxDynamicCast(element, r700ZocoSXAusgang)) {
        bus = Bus::SX;
    } else if (wxDynamicCast(element, r700ZocoModbusAusgang)) {
        bus = Bus::Modbus;
    } else if (wxDynamicCast(element, r700ZocoKnxAusgang)) {
        bus = Bus::Knx;
    } else {
        return false;
    }
    // Null for numbers below 1 or past the channels, so the index into gesehen further down can't
    // be negative.
    const r700EinVar* kanal = FileBusAus(bus, n);
    const int32_t typ = v.GetArt() == r700ZocoModul::Funktion ? r700EinVar::QFunktion : r700EinVar::QVexaGe;
    std::vector<bool>& gesehen = seen[bus];
    // The same comparison of kind, id and index as in Imp_AddNWOutputs. The two must agree, or an
    // element placed there would be rejected here.
    if (!kanal || kanal->GetQTyp() != typ || kanal->GetQFunkId() != v.GetId() ||
        kanal->GetQAvIndex() != fv->GetIndex() || n >= int(gesehen.size()) || gesehen[size_t(n)])
        return false;
    gesehen[size_t(n)] = true;
    return true;
}

int r700Import::AnzQuellen(int32_t quelleTyp) const
{
    const ImportQuellArt* art = ImportQuellArtVon(quelleTyp);
    // The arrow binds before the member pointer operator: the row's function is read first, then
    // called on the clone.
    return art ? (m_Rgl.*art->anzahl)() : 0;
}

// True also covers all cases where there is nothing to place: an unknown kind, a system value or
// number the clone lacks, no pin. Only a failed placement gives false, which ends the import step,
// so an unusable entry in the file must not return it.
bool r700Import::Imp_AddEvSource(const r700EinVar& fv, ZocoPin* pin, d2aCanvasObject* modul)
{
    const int32_t typ = fv.GetQTyp();
    const int32_t nr = fv.GetQEANr();
    // Holds the new element through the early returns below, which drop it again.
    d2aSmrtPtr<ZocoEinAus> element;
    if (typ == r700EinVar::QSystemwert) {
        if (!m_Rgl.IsSystemwert(nr, fv.GetQAvIndex()))
            return true;
        auto* sys = new r700ZocoSystemwert(true);
        element = sys;
        sys->SetSystemwert(nr, fv.GetQAvIndex());
    } else if (const ImportQuellArt* art = ImportQuellArtVon(typ)) {
        element = art->neu();
    } else {
        return true;
    }
    // A number past the controller's elements of the kind names nothing.
    if (typ != r700EinVar::QSystemwert && (nr < 1 || nr > AnzQuellen(typ)))
        return true;
    if (!pin || !modul)
        return true;
    const bool ausgang = typ == r700EinVar::QAusgang;
    double unten = 0;
    // The pin serves as reference for the place, so callers show it beforehand.
    if (!m_Rgl.PlaceZocoEinAus(element.Get(), nr, pin, modul,
                               ausgang ? importAusgangAbstand : importQuelleAbstand, unten))
        return false;
    m_Hoehe = std::max(m_Hoehe, unten);
    // The first pin of a controller output is its input side. As a source it has to be wired at
    // OutputPinOut, or the wire would switch it instead of reading it.
    Connect(ausgang ? ImportPinDerKlasse(*element, OutputPinOut) : element->GetPin(0), pin);
    return true;
}

bool r700Import::Imp_AddAVDest(int n, const r700AusVar& dv, ZocoPin* pin, d2aCanvasObject* modul)
{
    if (n < 1 || n > m_Rgl.GetAnzAusgaenge() || !pin || !modul)
        return true;
    d2aSmrtPtr<ZocoEinAus> element;
    double abstand = 0;
    // The variable's type selects the element. For types without one nothing is placed, which
    // isn't a failure.
    switch (dv.GetTyp()) {
    case r700AusVarTyp::Schaltend:
    case r700AusVarTyp::Modulierend:
        element = new r700ZocoAusgang(true);
        abstand = -importAusgangAbstand;
        break;
    case r700AusVarTyp::Paar:
        element = new r700ZocoAusPaar(true);
        abstand = -importQuelleAbstand;
        break;
    default:
        return true;
    }
    double unten = 0;
    // The width is taken off the turned distance: a single output 1200 wide is placed with 4200 -
    // 1200 = 3000.
    if (!m_Rgl.PlaceZocoEinAus(element.Get(), n, pin, modul, abstand - ImportBreite(*element), unten))
        return false;
    m_Hoehe = std::max(m_Hoehe, unten);
    Connect(element->GetPin(0), pin);
    return true;
}

bool r700Import::Imp_AddAVDests(const r700AusVar& fv, r700AusVar& dv, size_t rang, r700ZocoModul& u,
                                const r700ZocoModul& v)
{
    // Adds what the file has in excess and leaves the rest to the verification. With outputs 1 and
    // 3 in the file and 1 and 2 in the drawing, just 3 is placed.
    if (fv.GetAusgaenge() != dv.GetAusgaenge())
        for (int n = 1; n <= m_Rgl.GetAnzAusgaenge(); ++n)
            if (fv.HatAusgang(n) && !dv.HatAusgang(n)) {
                Imp_ShowAvPin(&dv, &u);
                if (!Imp_AddAVDest(n, dv, u.GetFopPinByRank(rang), &u))
                    return false;
            }
    // Runs even when the masks are equal, because bus channels aren't part of them.
    return Imp_AddNWOutputs(dv, u.GetFopPinByRank(rang), u, v);
}

bool r700Import::Imp_AddNewModuls(const r700ImpModulMap& file)
{
    auto* zd = dynamic_cast<ZoDrawing*>(m_Rgl.GetDrawing());
    // Without a drawing this succeeds only if there was nothing to place.
    if (!zd)
        return file.empty();
    for (const auto& [key, info] : file) {
        r700ZocoModul* m = FindModul(m_Imp, info.art, info.id);
        if (!m)
            continue;
        // A deep copy, so the file's module m keeps its sources and outputs. They are read again
        // below, after the copy's have been cleared.
        d2aSmrtPtr<r700ZocoModul> c(wxDynamicCast(m->Clone(clone_deep), r700ZocoModul));
        wxCHECK_MSG(c, false, "r700ZocoModul");
        // The copy starts without sources. Otherwise Imp_AddModulIOs would find them equal to the
        // file's and place nothing. The first missing variable ends the loop.
        for (int32_t i = 0; i < 256; ++i) {
            r700EinVar* ev = c->GetEV(i);
            if (!ev)
                break;
            ev->SetQuelle(r700EinVar::QKeine, 0, 0, 0);
        }
        // The outputs are emptied for the same reason: Imp_AddAVDests places only what the copy
        // doesn't switch yet.
        for (int32_t i = 0; i < 256; ++i) {
            r700AusVar* av = c->GetAV(i);
            if (!av)
                break;
            av->SetAlle(0);
        }
        c->SetRegler(&m_Rgl);
        // Put at the place its number gives; the file's numbers are list
        // positions, which the kept modules before it already fill.
        if (auto* funk = wxDynamicCast(c.Get(), r700Funktion)) {
            r700Funktionen* funks = m_Rgl.GetFunktionen();
            // An id already in use or a full list skips this module and goes on with the next one.
            if (!funks || funks->HatFunkId(funk->GetId()) || funks->GetAnz() >= m_Rgl.GetMaxFunktionen())
                continue;
            // Keeps the list without gaps: with 3 blocks present, number 7 from the file becomes
            // 4.
            funk->SetNr(std::clamp(funk->GetNr(), 1, funks->GetAnz() + 1));
            funks->FunkAdded(funk, false);
        } else if (auto* geraet = wxDynamicCast(c.Get(), r700VexaGeraet)) {
            r700VexaGeraete* geraete = m_Rgl.GetVexaGeraete();
            if (!geraete || geraete->HatVexaGe(geraet->GetId()) ||
                geraete->GetAnz() >= geraete->GetKapazitaet())
                continue;
            geraet->SetNr(std::clamp(geraet->GetNr(), 1, geraete->GetAnz() + 1));
            geraete->AddVexaGe(*geraet, false);
        } else {
            continue;
        }
        // Layout and update come before the search, so that the free place fits the module's real
        // size.
        c->Relayout();
        c->Update(d2aCanvasObject::UpdateAll);
        double x = 0, y = 0;
        int spalte = 0, zeile = 0;
        if (!m_Rgl.FindFreePlace(x, y, c.Get(), spalte, zeile, 0))
            return false;
        c->SetPosXY(x, y);
        zd->Append(c.Get());
        double hoehe = 0;
        // The module has to be in its place by now, since its elements are set relative to its
        // pins.
        if (!Imp_AddModulIOs(hoehe, *c, *m))
            return false;
        // Done after the module's own elements, so that the wires added by the last pass find
        // their output pins shown.
        Imp_ShowSourceAVPins(*c);
        // Gets the height of the module together with its elements, so the group is handled as a
        // whole and not just the module's box.
        if (!m_Rgl.KeepGroupOnPage(c.Get(), hoehe, x, y, spalte, zeile))
            return false;
    }
    return true;
}

bool r700Import::Imp_AddModulIOs(double& height, r700ZocoModul& c, r700ZocoModul& m)
{
    // Starts anew for each module; the placing methods raise it to the lowest edge they reach.
    m_Hoehe = 0;
    const size_t anzEin = std::min(m.GetFipDatas().size(), c.GetFipDatas().size());
    for (size_t r = 0; r < anzEin; ++r) {
        const r700EinVar* fm = m.GetFipDatas()[r].m_EinVar;
        r700EinVar* dc = c.GetFipDatas()[r].m_EinVar;
        if (!fm || !dc || !fm->IsBenutzt() || ImportGleicheQuelle(*fm, *dc))
            continue;
        // Also for block and device sources, whose wires the last pass adds.
        Imp_ShowEvPin(dc, &c);
        // Places nothing for block and device sources and still returns true, so the loop goes on.
        if (!Imp_AddEvSource(*fm, c.GetFipPinByRank(r), &c))
            return false;
    }
    const size_t anzAus = std::min(m.GetFopDatas().size(), c.GetFopDatas().size());
    for (size_t r = 0; r < anzAus; ++r) {
        const r700AusVar* fm = m.GetFopDatas()[r].m_AusVar;
        r700AusVar* dc = c.GetFopDatas()[r].m_AusVar;
        if (!fm || !dc)
            continue;
        ClearBin();
        if (!Imp_AddAVDests(*fm, *dc, r, c, m))
            return false;
    }
    // Pins shown above may have changed the box, so it is measured after another update.
    c.Update(d2aCanvasObject::UpdateAll);
    const d2aBoundingBox box = ZoDrawing::OwnBox(&c);
    // From the module's upper edge to the lower of the two ends: a module from 1000 to 3000 with
    // elements down to 4500 gives 3500.
    height = std::max(box.GetMaxY(), m_Hoehe) - box.GetMinY();
    return true;
}

// The file is asked who reads the output, as the clone has no wires from a newly placed module to
// others yet. All the file's blocks are searched, then its devices, until one reader is found.
void r700Import::Imp_ShowSourceAVPins(r700ZocoModul& c)
{
    for (size_t r = 0; r < c.GetFopDatas().size(); ++r) {
        r700AusVar* dc = c.GetFopDatas()[r].m_AusVar;
        if (!dc || dc->IsShowPin())
            continue;
        bool quelle = false;
        if (const r700Funktionen* funks = m_Imp.GetFunktionen())
            for (int i = 0; !quelle && i < funks->GetAnz(); ++i)
                quelle = Imp_IsAVSource(*dc, c, *funks->GetFunk(i));
        if (const r700VexaGeraete* geraete = m_Imp.GetVexaGeraete())
            for (int i = 0; !quelle && i < geraete->GetAnz(); ++i)
                quelle = Imp_IsAVSource(*dc, c, *geraete->Get(i));
        if (quelle)
            Imp_ShowAvPin(dc, &c);
    }
}

bool r700Import::Imp_IsAVSource(const r700AusVar& dc, const r700ZocoModul& c, const r700ZocoModul& x)
{
    const int32_t typ = c.GetArt() == r700ZocoModul::Funktion ? r700EinVar::QFunktion : r700EinVar::QVexaGe;
    // The file's reader is matched by c's id and kind, so c has to carry the id it has in the
    // file. The first missing variable ends the search.
    for (int32_t i = 0; i < 256; ++i) {
        const r700EinVar* ev = x.GetEV(i);
        if (!ev)
            return false;
        if (ev->IsBenutzt() && ev->GetQTyp() == typ && ev->GetQFunkId() == c.GetId() &&
            ev->GetQAvIndex() == dc.GetIndex())
            return true;
    }
    return false;
}

bool r700Import::Imp_AddSourceConns(const r700ImpMaps& known)
{
    r700ImpMaps jetzt;
    // Filled anew because modules may have been added since known was taken, and their inputs need
    // wires too.
    Imp_FillModulMaps(jetzt);
    if (m_Rgl.GetBlockierSchutz() && m_Imp.GetBlockierSchutz()) {
        *m_Rgl.GetBlockierSchutz() = *m_Imp.GetBlockierSchutz();
        // Must follow the assignment, so that the copied data ends up belonging to the clone and
        // not to the file's controller.
        m_Rgl.GetBlockierSchutz()->SetRegler(&m_Rgl);
    }
    ClearBin();
    // Neither verifies nor places, just wires module to module. It belongs after the placing of
    // new modules, as a source that isn't in the clone yet gets no wire. If the blocks fail, the
    // devices aren't tried.
    return Imp_AdjustModulsRun(false, false, true, jetzt.zeichFunks, jetzt.dateiFunks, known.zeichFunks) &&
           Imp_AdjustModulsRun(false, false, true, jetzt.zeichGeraete, jetzt.dateiGeraete,
                               known.zeichGeraete);
}
