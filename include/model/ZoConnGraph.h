// The connection graphs of a controller's programming drawing, as every
// controller generation's connection check cuts them: one graph per group
// of element pins joined by wires (several wires at one pin join their
// graphs; the pins of one element are never joined by the element), each
// visited once. A pin's role in a graph follows its pin class alone.
//
// The walk marks visited pins with the Bin flag and leaves the whole drawing
// without marks: it clears them before it while any object carries one, and
// after it; with deleting, the wires of a faulty
// graph are released through undoable commands of the drawing's history.
#pragma once

#include <derav2a/general/d2aSmrtPtr.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class d2aCanvasObject;
class d2aDrawing;
class d2aPin;
class ZocoPin;

namespace ZoConnGraph
{

// A pin in the graphs and lists of one check. Its element holds it for the
// whole check (the walk holds the elements), so the graphs and lists need
// not hold it as well: every copy of a held pin costs two virtual calls,
// and a graph's pins are copied into several lists.
class PinRef
{
public:
    PinRef(ZocoPin* pin = nullptr) : m_Pin(pin) {}
    PinRef(const d2aSmrtPtr<ZocoPin>& pin) : m_Pin(pin.Get()) {}
    ZocoPin* Get() const { return m_Pin; }
    ZocoPin* operator->() const { return m_Pin; }
    bool operator==(const PinRef&) const = default;

private:
    ZocoPin* m_Pin;
};

// The pins of one graph: those the wire walk reached, in walk order (a pin
// follows the pins reached beyond it), then the start pin.
using Graph = std::vector<PinRef>;
// A graph as the checks are handed it: the pins lie where the walk keeps
// them, so that a drawing walked before hands over its graphs uncopied.
using GraphView = std::span<const PinRef>;

// What a pin is in a graph, by its class. Sources feed values, targets take
// them; pins of the wire, water, electric and any classes take no part.
enum class Rolle {
    Keine,
    SensorOut,   // inputs, fixed values, system values
    OutputOut,   // the state pin of outputs
    NetworkOut,  // bus inputs, signal take-overs
    FunctionOut, // output variables of modules
    OutputIn,    // outputs and output pairs
    NetworkIn,   // bus outputs, signal hand-overs
    FunctionIn   // input variables of modules
};

Rolle GetRolle(const d2aPin* pin);
inline bool IsQuelle(Rolle r)
{
    return r == Rolle::SensorOut || r == Rolle::OutputOut || r == Rolle::NetworkOut ||
           r == Rolle::FunctionOut;
}

// Checks one graph: true when it is sound. It may change the elements'
// data, but adds and releases no object of the drawing.
using GraphCheck = std::function<bool(GraphView graph)>;

// Walks the graphs of the drawing's root: every element directly under it
// but signal elements starts graphs at its pins not yet visited (the pins of
// signal elements still join the graphs they are wired to). A child of an
// element that is not an element pin is reported ("pin") and skipped. With
// deleteFaulty the wires of a graph check refuses are released when the
// graph holds more than one pin. The walk marks are clear afterwards.
//
// A walk without deleting over a drawing that has not changed since its
// last walk (no change anywhere raised the revision, see d2aRevision) hands
// the check the graphs of that walk again, in the same order, without
// walking; a walk that reported something is not kept. Virtual
// connections are kept like wires: the names that join them raise the
// revision when they change.
void Walk(d2aDrawing& drawing, const GraphCheck& check, bool deleteFaulty);
// While true, every walk walks and every pick of ZoListenAuswahl is made
// anew (for comparing with what is kept).
bool& NeuSchneiden();
// The walks on this thread that cut their graphs anew.
std::uint64_t& WalksCut();

// Releases the wires reached from pin of element (on through wires joined
// to wires) from the root, each as an undoable command of the drawing's
// history; the visited marks of the elements' pins survive it.
void DeleteGraph(ZocoPin* pin, d2aCanvasObject* element, d2aCanvasObject* root, d2aDrawing& drawing);

// Clears the walk mark of root and of every object under it down to tiefe
// levels below it (all by default).
void ClearMarks(d2aCanvasObject* root, int tiefe = INT_MAX);

} // namespace ZoConnGraph
