// The import's bus outputs and used channels: the sources wired to the
// drawing's bus output elements are checked against the file, bus outputs
// the file feeds from a module output or from an element are added and
// wired, and every channel the file uses without an element in the drawing
// gets an unconnected one.
#include "ReglerQ9Import.h"

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataEinVar.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>
#include <functional>
#include <set>

namespace
{

// The channel variable n of a list whose position 0 is a placeholder.
template <class V> const r700EinVar* ImportBusKanal(const V* kanaele, int n)
{
    // Position 0 is refused like a number past the end, so a list of 9 entries answers for 1 to 8
    // and gives null for the rest.
    if (!kanaele || n < 1 || size_t(n) >= kanaele->size())
        return nullptr;
    return &(*kanaele)[size_t(n)].GetEinVar();
}

// Whether a bus output channel has a designation.
bool ImportHatBez(const r700Bezeichnung& b)
{
    // One non-zero field is enough. With number and index both 0 the group still counts when it is
    // the last one: of 5 groups that is group 4.
    return b.GetBezNr() != 0 || b.GetBezIdx() != 0 || b.GetBezGrp() == int(b.GetBezGruppen().size()) - 1;
}

// An element without a CAN signal reads as Unbenutzt, so callers can compare the result without a
// cast of their own.
int32_t ImportCANSignal(const d2aCanvasObject* element)
{
    const auto* can = dynamic_cast<const r700ZocoCANSignal*>(element);
    return can ? can->GetNWTyp().GetWert() : r700NWEinAus::Unbenutzt;
}

// The numbers of the live elements of the drawing's top objects that pass.
std::vector<bool> ImportBelegt(d2aCanvasObject* root, int anz,
                               const std::function<bool(d2aCanvasObject*)>& passt)
{
    // One entry more than the count lets an element's number be the index directly: a count of 8
    // gives entries 0 to 8. A negative count is taken as 0.
    std::vector<bool> belegt(size_t(std::max(anz, 0) + 1), false);
    if (!root || !root->GetChildObjectList())
        return belegt;
    // Only direct children of the root are looked at. Released elements don't hold their number
    // any more, and numbers outside 0 to anz are passed over, as they have no entry.
    for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList()) {
        auto* ea = wxDynamicCast(kind.Get(), ZocoEinAus);
        if (ea && !ea->GetRelease() && passt(ea) && ea->GetNum() >= 0 && ea->GetNum() <= anz)
            belegt[size_t(ea->GetNum())] = true;
    }
    return belegt;
}

// Puts the cast test into a plain function, which the tables and filters below can hold as a
// std::function.
template <class T> bool ImportIst(d2aCanvasObject* element)
{
    return wxDynamicCast(element, T) != nullptr;
}

} // namespace

// Combines both controllers: the clone says how many channels it has, the file's list caps that. A
// number from 1 to the result therefore exists on both sides, and FileBusAus and FileBusAusBez
// rely on this when they index the file's lists.
int r700Import::AnzBusAus(Bus bus) const
{
    auto anz = [](int n, const auto* kanaele) {
        // The last usable index is size - 1, because position 0 is the placeholder. A clone with
        // 32 channels and a file list of 17 entries give 16.
        return kanaele ? std::clamp(n, 0, int(kanaele->size()) - 1) : 0;
    };
    const r700CANBus* can = m_Imp.GetCANBus();
    switch (bus) {
    case Bus::SX:
        return anz(m_Rgl.GetAnzSXAus(), m_Imp.GetSXBus() ? &m_Imp.GetSXBus()->m_Ausgaenge : nullptr);
    case Bus::CANAnalog:
        return anz(m_Rgl.GetAnzCANAusAnalog(), can ? &can->m_CanAnaAs : nullptr);
    case Bus::CANDigital:
        return anz(m_Rgl.GetAnzCANAusDigital(), can ? &can->m_CanDigAs : nullptr);
    case Bus::Modbus:
        return anz(m_Rgl.GetAnzModbusAus(), m_Imp.GetModbus() ? &m_Imp.GetModbus()->m_Ausgaenge : nullptr);
    case Bus::Knx:
        return anz(m_Rgl.GetAnzKnxAus(), m_Imp.GetKnx() ? &m_Imp.GetKnx()->m_Ausgaenge : nullptr);
    }
    return 0;
}

const r700EinVar* r700Import::FileBusAus(Bus bus, int n) const
{
    // This test also covers a bus the file lacks: its count is 0, so no n passes. The pointers
    // below are dereferenced untested for that reason, and the check has to stay ahead of the
    // switch.
    if (n < 1 || n > AnzBusAus(bus))
        return nullptr;
    switch (bus) {
    case Bus::SX:
        return ImportBusKanal(&m_Imp.GetSXBus()->m_Ausgaenge, n);
    case Bus::CANAnalog:
        return ImportBusKanal(&m_Imp.GetCANBus()->m_CanAnaAs, n);
    case Bus::CANDigital:
        return ImportBusKanal(&m_Imp.GetCANBus()->m_CanDigAs, n);
    case Bus::Modbus:
        return ImportBusKanal(&m_Imp.GetModbus()->m_Ausgaenge, n);
    case Bus::Knx:
        return ImportBusKanal(&m_Imp.GetKnx()->m_Ausgaenge, n);
    }
    return nullptr;
}

bool r700Import::IsBusAus(const d2aCanvasObject* element, Bus bus)
{
    if (!element || element->GetRelease())
        return false;
    switch (bus) {
    case Bus::SX:
        return wxDynamicCast(element, r700ZocoSXAusgang) != nullptr;
    case Bus::CANAnalog:
        // Analog and digital CAN outputs share one class, so the signal kind decides. The two
        // number their channels separately: analog output 3 and digital output 3 are different
        // channels.
        return wxDynamicCast(element, r700ZocoCANAusgang) && ImportCANSignal(element) == r700NWEinAus::Analog;
    case Bus::CANDigital:
        return wxDynamicCast(element, r700ZocoCANAusgang) &&
               ImportCANSignal(element) == r700NWEinAus::Digital;
    case Bus::Modbus:
        return wxDynamicCast(element, r700ZocoModbusAusgang) != nullptr;
    case Bus::Knx:
        return wxDynamicCast(element, r700ZocoKnxAusgang) != nullptr;
    }
    return false;
}

ZocoEinAus* r700Import::NewBusAus(Bus bus)
{
    switch (bus) {
    case Bus::SX:
        return new r700ZocoSXAusgang(true);
    case Bus::CANAnalog:
    // The signal kind has to be set right at creation, because IsBusAus tells the two CAN buses
    // apart by nothing else. The caller takes over the new element.
    case Bus::CANDigital: {
        auto* can = new r700ZocoCANAusgang(true);
        can->SetNWTyp(bus == Bus::CANAnalog ? r700NWEinAus::Analog : r700NWEinAus::Digital);
        return can;
    }
    case Bus::Modbus:
        return new r700ZocoModbusAusgang(true);
    case Bus::Knx:
        return new r700ZocoKnxAusgang(true);
    }
    return nullptr;
}

// Looks from the bus output back to its source: the pins on each output's net are collected, and
// the element behind each one is judged against the channel the file has under the output's
// number. Needs a clone whose drawing has a root with a child list, as both are used untested.
void r700Import::Imp_VerifyBusAs(Bus bus)
{
    // The bus's own inputs are never a bus output's source here.
    auto eigenerEingang = [bus](d2aCanvasObject* g) {
        switch (bus) {
        case Bus::CANAnalog:
        case Bus::CANDigital:
            return ImportIst<r700ZocoCANEingang>(g);
        case Bus::Modbus:
            return ImportIst<r700ZocoModbusEingang>(g);
        case Bus::Knx:
            return ImportIst<r700ZocoKnxEingang>(g);
        // SX has no exemption: an SX input wired to an SX output is judged like other sources.
        case Bus::SX:
            break;
        }
        return false;
    };
    d2aCanvasObject* root = Root();
    // Kept across all elements of the bus, so each channel number gets one accepted source even
    // when two elements carry the same number.
    std::set<int> angenommen;
    // A copy of the child list is walked, so changes the calls below make to the list itself can't
    // upset the loop.
    std::vector<d2aCanvasObjectPtr> kinder(root->GetChildObjectList()->begin(),
                                           root->GetChildObjectList()->end());
    for (const d2aCanvasObjectPtr& kind : kinder) {
        // A CAN output of neither signal kind is checked by neither call
        // and keeps no wire.
        if (!IsBusAus(kind.Get(), bus))
            continue;
        auto* e = static_cast<ZocoEinAus*>(kind.Get());
        const int n = e->GetNum();
        ZocoPin* pin = e->GetPin(0);
        if (!pin)
            continue;
        // Null for a number outside the channels. The wires are then judged as if the file gave
        // the output no source, which makes each element that can be a source a contradiction.
        const r700EinVar* kanal = FileBusAus(bus, n);
        ClearBin();
        d2aCanvasObjectList gesammelt;
        e->FindConnectedPins(gesammelt, pin, true);
        if (gesammelt.empty()) {
            // Taken out of the list, it goes with the elements that lost
            // their connection, and the adding step places a wired one.
            if (kanal && kanal->IsBenutzt())
                m_Open.remove_if([e](const d2aCanvasObjectPtr& offen) { return offen.Get() == e; });
            continue;
        }
        for (const d2aCanvasObjectPtr& gefunden : gesammelt) {
            auto* p = wxDynamicCast(gefunden.Get(), ZocoPin);
            if (!p)
                continue;
            d2aCanvasObject* g = p->GetParent();
            // Module pins on the net are left to Imp_VerifyAVRoute, which checks the same
            // connection from the module's side.
            if (!wxDynamicCast(g, ZocoEinAus) || eigenerEingang(g))
                continue;
            const r700ImportQuelle test =
                kanal ? r700ImportPruefeQuelle(g, kanal->GetQTyp(), kanal->GetQEANr(), kanal->GetQAvIndex())
                      : r700ImportPruefeQuelle(g, r700EinVar::QKeine, 0, 0);
            if (test == r700ImportQuelle::Fremd)
                continue;
            if (test == r700ImportQuelle::Gueltig) {
                // A second matching source for the same number is neither traced nor marked; it
                // just stays out of the accepted ones.
                if (angenommen.insert(n).second) {
                    // The collecting walk above has left its marks, and the route search has to
                    // start without them.
                    ClearBin();
                    pin->FindWiresToPin(p, nullptr);
                }
                continue;
            }
            // The source goes along with the output only when its pin is the sole one found. With
            // two or more pins on the net it may still feed something else.
            bool auchQuelle = gesammelt.size() == 1;
            // A controller output has two sides. Reached at a pin other than OutputPinOut it is
            // itself a destination on this net, not the source, and is passed over. As a source it
            // may go only when nothing is wired to its own input, or a module's switched output
            // would lose its element.
            if (wxDynamicCast(g, r700ZocoAusgang)) {
                if (p->GetPinClass() != OutputPinOut)
                    continue;
                const ZocoPin* eingang = static_cast<ZocoEinAus*>(g)->GetPin(0);
                auchQuelle = auchQuelle && eingang && eingang->GetConnectedPinsNr() == 0;
            }
            m_Rgl.MarkForRemoval(e, auchQuelle, g);
        }
    }
}

d2aCanvasObjectList r700Import::Imp_VerbundenePins(r700ZocoModul& u, ZocoPin* pin)
{
    ClearBin();
    d2aCanvasObjectList gesammelt;
    u.FindConnectedPins(gesammelt, pin, true);
    ClearBin();
    return gesammelt;
}

// Works from the file's channels back to the module: u is the module in the clone, v the same one
// in the file. Each channel whose source is v's output with dv's index gets an element at the pin,
// unless one is wired there. False means that no place was had; without a pin there is nothing to
// do.
bool r700Import::Imp_AddNWOutputs(r700AusVar& dv, ZocoPin* pin, r700ZocoModul& u, const r700ZocoModul& v)
{
    if (!pin)
        return true;
    d2aCanvasObjectList gesammelt = Imp_VerbundenePins(u, pin);
    // Numbers already wired to this pin, for each bus. If SX output 3 hangs on it and the file
    // feeds SX channels 3 and 5 from this variable, only 5 is placed.
    std::map<Bus, std::set<int>> vorhanden;
    for (const d2aCanvasObjectPtr& gefunden : gesammelt) {
        d2aCanvasObject* e = gefunden->GetParent();
        if (!wxDynamicCast(gefunden.Get(), ZocoPin) || !wxDynamicCast(e, ZocoEinAus))
            continue;
        for (Bus bus : {Bus::SX, Bus::CANAnalog, Bus::CANDigital, Bus::Modbus, Bus::Knx})
            if (IsBusAus(e, bus))
                vorhanden[bus].insert(static_cast<ZocoEinAus*>(e)->GetNum());
    }
    // The id alone doesn't name a module, since blocks and devices are looked up in separate
    // lists. The source kind has to match as well.
    const int32_t typ = v.GetArt() == r700ZocoModul::Funktion ? r700EinVar::QFunktion : r700EinVar::QVexaGe;
    for (Bus bus : {Bus::SX, Bus::CANAnalog, Bus::CANDigital, Bus::Modbus, Bus::Knx})
        for (int n = 1; n <= AnzBusAus(bus); ++n) {
            const r700EinVar* kanal = FileBusAus(bus, n);
            if (!kanal || kanal->GetQTyp() != typ || kanal->GetQFunkId() != v.GetId() ||
                kanal->GetQAvIndex() != dv.GetIndex() || vorhanden[bus].count(n))
                continue;
            // Showing a hidden pin lays the module out anew, so this comes before the element is
            // placed relative to the pin.
            Imp_ShowAvPin(&dv, &u);
            d2aSmrtPtr<ZocoEinAus> element(NewBusAus(bus));
            element->Update(d2aCanvasObject::UpdateAll);
            // The width is known only after the Update above. It is taken off the distance, so an
            // element 1000 wide is placed with 3000.
            const double breite = ZoDrawing::OwnBox(element.Get()).GetWidth();
            double unten = 0;
            if (!m_Rgl.PlaceZocoEinAus(element.Get(), n, pin, &u, 4000 - breite, unten))
                return false;
            // Imp_AddModulIOs reads this afterwards to learn how far down the module's elements
            // reach.
            m_Hoehe = std::max(m_Hoehe, unten);
            Connect(pin, element->GetPin(0));
        }
    return true;
}

bool r700Import::PlaceFrei(ZocoEinAus* element, int nr, double dx)
{
    auto* zd = dynamic_cast<ZoDrawing*>(m_Rgl.GetDrawing());
    if (!zd || !element)
        return false;
    // Controller and number are set before the Update, and the Update comes before the search, so
    // that FindFreePlace gets the element with its final content and size.
    element->SetRegler(&m_Rgl);
    element->SetNum(nr);
    element->Update(d2aCanvasObject::UpdateAll);
    double x = 0, y = 0;
    int spalte = 0, zeile = 0;
    if (!m_Rgl.FindFreePlace(x, y, element, spalte, zeile, 0))
        return false;
    element->SetPosXY(x + dx, y);
    zd->Append(element);
    return true;
}

bool r700Import::Imp_PlaceBusAs(Bus bus)
{
    // The source kinds an element is placed for on each bus: never an
    // input of the bus itself, never a module (those come with the
    // module's outputs).
    static const std::map<Bus, std::set<int32_t>> quellen = {
        {Bus::SX, {1, 2, 4, 5, 7, 8, 9, 11, 10}},      {Bus::CANAnalog, {1, 2, 4, 5, 6, 9, 11, 10}},
        {Bus::CANDigital, {1, 2, 4, 5, 6, 9, 11, 10}}, {Bus::Modbus, {1, 2, 4, 5, 7, 8, 6, 9, 10}},
        {Bus::Knx, {1, 2, 4, 5, 7, 8, 6, 9, 11}},
    };
    const int anz = AnzBusAus(bus);
    const std::vector<bool> belegt =
        ImportBelegt(Root(), anz, [bus](d2aCanvasObject* e) { return IsBusAus(e, bus); });
    // Each free channel with a permitted source gets two elements: the bus output on a free spot,
    // then its source, placed relative to the output's own pin as it would be to a module's. The
    // first failed placement ends the pass with false.
    for (int n = 1; n <= anz; ++n) {
        const r700EinVar* kanal = FileBusAus(bus, n);
        // A drawn element of that number blocks the channel even when it is unwired. A new value
        // of Bus needs its own set above, as at() throws for a missing key.
        if (!kanal || !quellen.at(bus).count(kanal->GetQTyp()) || belegt[size_t(n)])
            continue;
        d2aSmrtPtr<ZocoEinAus> element(NewBusAus(bus));
        if (!PlaceFrei(element.Get(), n, 0))
            return false;
        // A source number the clone doesn't have also returns true: the output then stays in the
        // drawing without a wire.
        if (!Imp_AddEvSource(*kanal, element->GetPin(0), element.Get()))
            return false;
    }
    return true;
}

bool r700Import::Imp_PlaceUsedInputs()
{
    // One row for each kind of input: the clone's count, the test for drawn elements, the test
    // whether the file uses a channel, the factory and the numbering. The loop at the end handles
    // all rows alike, so a new kind needs just a row.
    struct Art {
        int anz;
        std::function<bool(d2aCanvasObject*)> passt;
        std::function<bool(int)> benutzt;
        std::function<ZocoEinAus*()> neu;
        // Called after benutzt has passed, so the list exists and the index is inside it. Hardware
        // inputs take the number stored in the file's entry, the other kinds the position itself.
        std::function<int(int)> nummer;
    };
    const auto n = [](int nr) { return nr; };
    const auto* eingaenge = m_Imp.GetEingaenge();
    const auto* fixwerte = m_Imp.GetFixwerte();
    const r700SX* sx = m_Imp.GetSXBus();
    const r700CANBus* can = m_Imp.GetCANBus();
    const r700MBus* mbus = m_Imp.GetMBus();
    const r700Modbus* modbus = m_Imp.GetModbus();
    const r700KnxBus* knx = m_Imp.GetKnx();
    // The loop runs to the clone's count, and the file's list may be missing or shorter. Such a
    // channel counts as unused.
    auto in = [](const auto* v, int nr) { return v && nr >= 0 && size_t(nr) < v->size(); };
    auto canNeu = [](int32_t signal) {
        auto* e = new r700ZocoCANEingang(true);
        e->SetNWTyp(signal);
        return e;
    };
    // The lambdas hold references to the locals above, so the table must not outlive this call.
    const std::vector<Art> arten = {
        {m_Rgl.GetAnzEingaenge(), ImportIst<r700ZocoEingang>,
         [&](int nr) { return in(eingaenge, nr) && (*eingaenge)[size_t(nr)].GetTyp().GetWert() != 0; },
         [] { return new r700ZocoEingang(true); }, [&](int nr) { return (*eingaenge)[size_t(nr)].GetNr(); }},
        {m_Rgl.GetAnzFixwerte(), ImportIst<r700ZocoFixwert>,
         [&](int nr) { return in(fixwerte, nr) && (*fixwerte)[size_t(nr)].GetTyp() != 0; },
         [] { return new r700ZocoFixwert(true); }, n},
        {m_Rgl.GetAnzSXEin(), ImportIst<r700ZocoSXEingang>,
         [&](int nr) {
             return sx && in(&sx->m_Eingaenge, nr) && sx->m_Eingaenge[size_t(nr)].GetNWTyp() != 0;
         },
         [] { return new r700ZocoSXEingang(true); }, n},
        {m_Rgl.GetAnzCANEinAnalog(),
         [](d2aCanvasObject* e) {
             return ImportIst<r700ZocoCANEingang>(e) && ImportCANSignal(e) == r700NWEinAus::Analog;
         },
         [&](int nr) {
             // CAN inputs are judged by their node, the other bus inputs by their signal kind.
             return can && in(&can->m_CanAnaEs, nr) && can->m_CanAnaEs[size_t(nr)].m_Knoten.GetWert() != 0;
         },
         [&] { return canNeu(r700NWEinAus::Analog); }, n},
        {m_Rgl.GetAnzCANEinDigital(),
         [](d2aCanvasObject* e) {
             return ImportIst<r700ZocoCANEingang>(e) && ImportCANSignal(e) == r700NWEinAus::Digital;
         },
         [&](int nr) {
             return can && in(&can->m_CanDigEs, nr) && can->m_CanDigEs[size_t(nr)].m_Knoten.GetWert() != 0;
         },
         [&] { return canNeu(r700NWEinAus::Digital); }, n},
        {m_Rgl.GetAnzMBusEin(), ImportIst<r700ZocoMBusEingang>,
         [&](int nr) { return mbus && in(&mbus->m_MBEs, nr) && mbus->m_MBEs[size_t(nr)].GetNWTyp() != 0; },
         [] { return new r700ZocoMBusEingang(true); }, n},
        {m_Rgl.GetAnzModbusEin(), ImportIst<r700ZocoModbusEingang>,
         [&](int nr) {
             return modbus && in(&modbus->m_Eingaenge, nr) && modbus->m_Eingaenge[size_t(nr)].GetNWTyp() != 0;
         },
         [] { return new r700ZocoModbusEingang(true); }, n},
        {m_Rgl.GetAnzKnxEin(), ImportIst<r700ZocoKnxEingang>,
         [&](int nr) {
             return knx && in(&knx->m_Eingaenge, nr) && knx->m_Eingaenge[size_t(nr)].GetNWTyp() != 0;
         },
         [] { return new r700ZocoKnxEingang(true); }, n},
    };
    for (const Art& art : arten) {
        // Taken afresh for each kind. Numbers are unique within a kind only: the two CAN rows each
        // have their own set.
        const std::vector<bool> belegt = ImportBelegt(Root(), art.anz, art.passt);
        for (int nr = 1; nr <= art.anz; ++nr) {
            if (belegt[size_t(nr)] || !art.benutzt(nr))
                continue;
            d2aSmrtPtr<ZocoEinAus> element(art.neu());
            if (!PlaceFrei(element.Get(), art.nummer(nr), -4000))
                return false;
        }
    }
    return true;
}

bool r700Import::Imp_PlaceUsedOutputs()
{
    d2aCanvasObject* root = Root();
    const auto* ausgaenge = m_Imp.GetAusgaenge();
    const int anz = m_Rgl.GetAnzAusgaenge();
    // Single outputs and pairs share one range of numbers, so a pair drawn as 4 also keeps a
    // single output 4 from being placed.
    const std::vector<bool> belegt = ImportBelegt(root, anz, [](d2aCanvasObject* e) {
        return ImportIst<r700ZocoAusgang>(e) || ImportIst<r700ZocoAusPaar>(e);
    });
    // Bounded by both sides: the clone's count and the length of the file's list. Without a list
    // the loop doesn't run.
    for (int nr = 1; ausgaenge && nr <= anz && size_t(nr) < ausgaenge->size(); ++nr) {
        const r700Ausgang& ausgang = (*ausgaenge)[size_t(nr)];
        const int32_t typ = ausgang.GetTyp().GetWert();
        if (belegt[size_t(nr)] || typ == 0)
            continue;
        // Type 3 becomes a pair, other non-zero types a single output. The cast gives both
        // branches a common pointer type, which the conditional operator needs.
        d2aSmrtPtr<ZocoEinAus> element(typ == 3 ? static_cast<ZocoEinAus*>(new r700ZocoAusPaar(true))
                                                : new r700ZocoAusgang(true));
        if (!PlaceFrei(element.Get(), ausgang.GetNr(), -4200))
            return false;
    }
    for (Bus bus : {Bus::SX, Bus::CANAnalog, Bus::CANDigital, Bus::Modbus, Bus::Knx}) {
        const int anzBus = AnzBusAus(bus);
        const std::vector<bool> busBelegt =
            ImportBelegt(root, anzBus, [bus](d2aCanvasObject* e) { return IsBusAus(e, bus); });
        for (int nr = 1; nr <= anzBus; ++nr) {
            // The designation decides here, not the source: a channel that has a source but no
            // designation gets no element from this step.
            if (busBelegt[size_t(nr)] || !FileBusAusBez(bus, nr))
                continue;
            d2aSmrtPtr<ZocoEinAus> element(NewBusAus(bus));
            if (!PlaceFrei(element.Get(), nr, -4000))
                return false;
        }
    }
    return true;
}

bool r700Import::FileBusAusBez(Bus bus, int n) const
{
    // As in FileBusAus, the range test stands in for the null checks: a bus the file lacks has
    // count 0 and never reaches the switch.
    if (n < 1 || n > AnzBusAus(bus))
        return false;
    switch (bus) {
    case Bus::SX:
        return ImportHatBez(m_Imp.GetSXBus()->m_Ausgaenge[size_t(n)]);
    case Bus::CANAnalog:
        return ImportHatBez(m_Imp.GetCANBus()->m_CanAnaAs[size_t(n)]);
    case Bus::CANDigital:
        return ImportHatBez(m_Imp.GetCANBus()->m_CanDigAs[size_t(n)]);
    case Bus::Modbus:
        return ImportHatBez(m_Imp.GetModbus()->m_Ausgaenge[size_t(n)]);
    case Bus::Knx:
        return ImportHatBez(m_Imp.GetKnx()->m_Ausgaenge[size_t(n)]);
    }
    return false;
}
