#include "model/ZoConnGraph.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoKindCast.h"
#include "model/ZoPin.h"
#include "model/Zoco.h"
#include "model/ZocoSignal.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <derav2a/general/d2aRevision.h>

#include <array>
#include <cstdint>

namespace ZoConnGraph
{

namespace
{

// Set where the walk reports something: such a walk is not kept, so that
// the next one reports it again.
thread_local bool ungedeckt = false;

// The graphs of the last walks over a few drawings, cut at one revision:
// while the revision stands, the objects under the root, their child lists,
// pins, connections, classes and flags are all as that walk met them, so a
// walk would cut the same graphs in the same order.
struct Schnitt {
    const d2aDrawing* drawing = nullptr;
    const d2aCanvasObject* root = nullptr;
    std::uint64_t revision = 0;
    // The pins of every graph one after the other; each graph ends where
    // its entry in enden says.
    std::vector<PinRef> pins;
    std::vector<std::uint32_t> enden;
};

constexpr std::size_t AnzSchnitte = 4;
thread_local std::array<Schnitt, AnzSchnitte> schnitte;
thread_local std::size_t naechsterSchnitt = 0;

const Schnitt* GehaltenerSchnitt(const d2aDrawing& drawing, const d2aCanvasObject* root)
{
    const std::uint64_t jetzt = d2aRevision::Now();
    for (const Schnitt& schnitt : schnitte)
        if (schnitt.revision == jetzt && schnitt.drawing == &drawing && schnitt.root == root)
            return &schnitt;
    return nullptr;
}

// Takes over the graphs of a walk: the record of the same drawing, else
// the one taken longest ago.
void HalteSchnitt(const d2aDrawing& drawing, const d2aCanvasObject* root, std::uint64_t revision,
                  Schnitt&& neu)
{
    Schnitt* ziel = nullptr;
    for (Schnitt& schnitt : schnitte)
        if (schnitt.drawing == &drawing)
            ziel = &schnitt;
    if (!ziel)
        ziel = &schnitte[naechsterSchnitt++ % AnzSchnitte];
    *ziel = std::move(neu);
    ziel->drawing = &drawing;
    ziel->root = root;
    ziel->revision = revision;
}

// Hands the kept graphs to check; marks the checks made are cleared after,
// as the walk clears them.
void Wiederhole(const Schnitt& schnitt, const GraphCheck& check, d2aCanvasObject* root)
{
    const std::uint64_t stand = d2aCanvasObject::BinMarksMade;
    std::uint32_t anfang = 0;
    for (const std::uint32_t ende : schnitt.enden) {
        check(GraphView(schnitt.pins.data() + anfang, ende - anfang));
        anfang = ende;
    }
    if (d2aCanvasObject::BinMarksMade != stand)
        ClearMarks(root);
}

// The objects directly under root, held: releasing a graph's wires must not
// upset the walk over them.
std::vector<d2aCanvasObjectPtr> RootSchnappschuss(d2aCanvasObject* root)
{
    std::vector<d2aCanvasObjectPtr> kinder;
    if (const d2aCanvasObjectList* liste = root->GetChildObjectList()) {
        kinder.reserve(liste->size());
        for (const d2aCanvasObjectPtr& kind : *liste)
            if (kind)
                kinder.push_back(kind);
    }
    return kinder;
}

// The element pins among an element's children; anything else is reported.
template <class F> void FuerPins(d2aCanvasObject* element, F&& f)
{
    const d2aCanvasObjectList* kinder = element->GetChildObjectList();
    if (!kinder)
        return;
    for (const d2aCanvasObjectPtr& kind : *kinder) {
        auto* pin = ZoKindCast<ZocoPin>(kind.Get());
        if (!pin) {
            ungedeckt = true;
            wxFAIL_MSG("pin");
            continue;
        }
        f(pin);
    }
}

// A direct child of the root that starts graphs.
Zoco* StartElement(d2aCanvasObject* objekt)
{
    auto* zoco = ZoKindCast<Zoco>(objekt);
    if (!zoco || zoco->GetRelease() || ZoKindCast<ZocoSignal>(objekt))
        return nullptr;
    return zoco;
}

// The pins the wire walk reaches from pin, which is marked, as the canvas's
// FindConnectedPins collects them: through wires and wires joined to wires
// to the element pins at their far ends, and from each such pin on over the
// other wires attached to it (never to another pin of its element); a pin
// follows the pins reached beyond it. Visited pins carry the walk mark. It
// holds no list of its own, so that a graph costs no allocation but the
// room its pins take; the pins it marks go to marked.
void Sammle(d2aPin* pin, Graph& graph, std::vector<d2aPin*>& marked)
{
    for (d2aPin* q : pin->GetConnections()) {
        if (!q || q->GetRelease() || q->GetBin())
            continue;
        if (!q->IsConnectedTo(pin)) {
            ungedeckt = true;
            wxFAIL_MSG("connected pinc not reflected in connected pin");
            continue;
        }
        d2aCanvasObject* o = q->GetParent();
        if (!o)
            continue;
        if (o->IsVirtualConnect()) {
            d2aCanvasObjectList gefunden;
            o->FindConnectedPins(gefunden, nullptr, true);
            for (const d2aCanvasObjectPtr& p : gefunden) {
                if (auto* zp = ZoKindCast<ZocoPin>(p.Get())) {
                    graph.emplace_back(zp);
                } else {
                    ungedeckt = true;
                    wxFAIL_MSG("pin");
                }
            }
            continue;
        }
        if (o->IsConnect()) {
            if (const d2aCanvasObjectList* kinder = o->GetChildObjectList())
                for (const d2aCanvasObjectPtr& kind : *kinder) {
                    auto* drahtPin = ZoKindCast<d2aPin>(kind.Get());
                    if (!drahtPin || drahtPin->GetRelease() || drahtPin->GetBin())
                        continue;
                    drahtPin->SetBin(true);
                    marked.push_back(drahtPin);
                    Sammle(drahtPin, graph, marked);
                }
            continue;
        }
        q->SetBin(true);
        marked.push_back(q);
        Sammle(q, graph, marked);
        if (auto* zp = ZoKindCast<ZocoPin>(q)) {
            graph.emplace_back(zp);
        } else {
            ungedeckt = true;
            wxFAIL_MSG("pin");
        }
    }
}

} // namespace

Rolle GetRolle(const d2aPin* pin)
{
    const d2aPinClass* klasse = pin ? pin->GetPinClass() : nullptr;
    if (!klasse)
        return Rolle::Keine;
    if (klasse == FunctionPinIn)
        return Rolle::FunctionIn;
    if (klasse == FunctionPinOut)
        return Rolle::FunctionOut;
    if (klasse == SensorPinOut)
        return Rolle::SensorOut;
    if (klasse == OutputPinIn)
        return Rolle::OutputIn;
    if (klasse == OutputPinOut)
        return Rolle::OutputOut;
    if (klasse == NetworkPinOut)
        return Rolle::NetworkOut;
    if (klasse == NetworkPinIn)
        return Rolle::NetworkIn;
    return Rolle::Keine;
}

void ClearMarks(d2aCanvasObject* root, int tiefe)
{
    if (!root)
        return;
    root->SetBin(false);
    if (tiefe <= 0)
        return;
    if (const d2aCanvasObjectList* kinder = root->GetChildObjectList())
        for (const d2aCanvasObjectPtr& kind : *kinder)
            if (kind)
                ClearMarks(kind.Get(), tiefe - 1);
}

void Walk(d2aDrawing& drawing, const GraphCheck& check, bool deleteFaulty)
{
    d2aCanvasObject* root = drawing.GetRootObject();
    if (!root)
        return;
    // Marks found before the walk (read from a file, left by another search)
    // would make it skip pins; while no object carries one there is nothing
    // to clear.
    if (d2aCanvasObject::BinMarksHeld != 0)
        ClearMarks(root);
    // A drawing unchanged since its last walk gives the graphs of that walk;
    // a walk that may delete always walks.
    if (!deleteFaulty && !NeuSchneiden())
        if (const Schnitt* schnitt = GehaltenerSchnitt(drawing, root)) {
            Wiederhole(*schnitt, check, root);
            return;
        }
    const std::uint64_t revision = d2aRevision::Now();
    ungedeckt = false;
    ++WalksCut();
    Schnitt neu;
    const auto pruefe = [&](const Graph& graph) {
        if (!deleteFaulty) {
            neu.pins.insert(neu.pins.end(), graph.begin(), graph.end());
            neu.enden.push_back(std::uint32_t(neu.pins.size()));
        }
        return check(graph);
    };
    // The walk's own marks, so that clearing them afterwards need not walk
    // the whole drawing again: only while no mark but these was made since
    // (the count of marks made tells) and nothing was released.
    const std::uint64_t stand = d2aCanvasObject::BinMarksMade;
    // Nothing is released but by DeleteGraph, after which the whole drawing
    // is cleared instead: the pins the walk reached stay alive without the
    // walk's lists holding them. Where the walk releases wires, the objects
    // under the root stay held until the marks are cleared; otherwise the
    // drawing keeps them (holding each would touch every object once more).
    const std::vector<d2aCanvasObjectPtr> gehalten =
        deleteFaulty ? RootSchnappschuss(root) : std::vector<d2aCanvasObjectPtr>();
    std::vector<d2aCanvasObject*> objekte;
    if (const d2aCanvasObjectList* liste = root->GetChildObjectList()) {
        objekte.reserve(liste->size());
        for (const d2aCanvasObjectPtr& kind : *liste)
            if (kind)
                objekte.push_back(kind.Get());
    }
    // Room for the marks of about three pins an object (an element's pins,
    // a wire's two ends), so that the list is seldom moved as it grows.
    std::vector<d2aPin*> marked;
    marked.reserve(3 * objekte.size());
    bool released = false;
    Graph graph;
    for (d2aCanvasObject* objekt : objekte) {
        Zoco* element = StartElement(objekt);
        if (!element)
            continue;
        FuerPins(element, [&](ZocoPin* pin) {
            if (pin->GetBin() || pin->GetRelease())
                return;
            graph.clear();
            // Most pins are wired to nothing: such a pin is a graph of its
            // own that no other graph reaches, so it needs no mark.
            if (pin->GetConnections().empty()) {
                graph.emplace_back(pin);
                pruefe(graph);
                return;
            }
            pin->SetBin(true);
            marked.push_back(pin);
            Sammle(pin, graph, marked);
            graph.emplace_back(pin);
            if (!pruefe(graph) && deleteFaulty && graph.size() > 1) {
                released = true;
                DeleteGraph(pin, element, root, drawing);
            }
        });
    }
    if (released || d2aCanvasObject::BinMarksMade - stand != marked.size()) {
        ClearMarks(root);
    } else {
        for (d2aPin* pin : marked)
            pin->SetBin(false);
    }
    // Kept only when nothing the revision covers changed while the graphs
    // were cut (the checks of the graphs change no object of the drawing).
    if (!deleteFaulty && !ungedeckt && d2aRevision::Now() == revision)
        HalteSchnitt(drawing, root, revision, std::move(neu));
}

bool& NeuSchneiden()
{
    thread_local bool neu = false;
    return neu;
}

std::uint64_t& WalksCut()
{
    thread_local std::uint64_t walks = 0;
    return walks;
}

void DeleteGraph(ZocoPin* pin, d2aCanvasObject* element, d2aCanvasObject* root, d2aDrawing& drawing)
{
    const std::vector<d2aCanvasObjectPtr> kinder = RootSchnappschuss(root);
    for (const d2aCanvasObjectPtr& kind : kinder)
        if (ZoKindCast<Zoco>(kind.Get()))
            FuerPins(kind.Get(), [](ZocoPin* p) { p->SetBin2(p->GetBin()); });
    ClearMarks(root);
    d2aCanvasObjectList draehte;
    element->FindConnectedWires(draehte, pin, true);
    d2aCanvasCommandProcessor* processor = drawing.GetCanvasCommandProcessor();
    for (const d2aCanvasObjectPtr& draht : draehte)
        if (processor && !draht->GetRelease())
            processor->Submit(new d2aCommand_ReleaseObject(root, draht.Get()), true);
    for (const d2aCanvasObjectPtr& kind : kinder)
        if (ZoKindCast<Zoco>(kind.Get()))
            FuerPins(kind.Get(), [](ZocoPin* p) {
                p->SetBin(p->GetBin2());
                p->SetBin2(false);
            });
}

} // namespace ZoConnGraph
