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

#include <cstdint>

namespace ZoConnGraph
{

namespace
{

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
                if (auto* zp = ZoKindCast<ZocoPin>(p.Get()))
                    graph.emplace_back(zp);
                else
                    wxFAIL_MSG("pin");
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
        if (auto* zp = ZoKindCast<ZocoPin>(q))
            graph.emplace_back(zp);
        else
            wxFAIL_MSG("pin");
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
                check(graph);
                return;
            }
            pin->SetBin(true);
            marked.push_back(pin);
            Sammle(pin, graph, marked);
            graph.emplace_back(pin);
            if (!check(graph) && deleteFaulty && graph.size() > 1) {
                released = true;
                DeleteGraph(pin, element, root, drawing);
            }
        });
    }
    if (released || d2aCanvasObject::BinMarksMade - stand != marked.size()) {
        ClearMarks(root);
        return;
    }
    for (d2aPin* pin : marked)
        pin->SetBin(false);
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
