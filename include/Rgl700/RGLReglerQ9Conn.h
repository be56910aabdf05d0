// The connection check of the current generation: the rules of one
// connection graph, the entries they leave for the report, and the driver
// that walks a controller's programming drawing, runs the per-kind checks
// of the controller (ReglerQ9::CheckFor...) and writes the report.
//
// A graph sorts its pins into sources and targets by pin class. One source
// that counts gives itself to every block input and bus output of the
// graph; the outputs of the graph tell each block output variable which
// controller outputs it switches; several sources mark every target as used
// more than once. Each violated rule is an entry with the pins it concerns;
// the driver asks each entry once for its text and counts it.
#pragma once

#include "model/RGLGeneric.h"
#include "model/ZoConnEntry.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <cstdint>
#include <memory>
#include <vector>

class ReglerQ9;
class ZocoEinAus;
class d2aCanvasObject;
class r700AusVar;
class r700EinVar;
class r700ZocoModul;

namespace RGLReglerQ9Conn
{

using ZoConnGraph::EntryListe;
using ZoConnGraph::PinListe;

// The entries of this generation: they name a module's pin by its type,
// designation and variable.
class CEBase : public ZoConnGraph::Entry
{
public:
    using Entry::Entry;

protected:
    wxString PinBez(const ZocoPin* pin) const override;
};

#define RGL_CONN_ENTRY(Name)                                                                                 \
    class Name final : public CEBase                                                                         \
    {                                                                                                        \
    public:                                                                                                  \
        using CEBase::CEBase;                                                                                \
        bool Text(wxString& out, const d2aCanvasObject* focus) const override;                               \
    };
RGL_CONN_ENTRY(CESourcesTooMany)
RGL_CONN_ENTRY(CESourceRequired)
RGL_CONN_ENTRY(CESourceCAN)
RGL_CONN_ENTRY(CESourceModb)
RGL_CONN_ENTRY(CESourceKnx)
RGL_CONN_ENTRY(CESourceMisch)
RGL_CONN_ENTRY(CESourceOutputs)
RGL_CONN_ENTRY(CEAVNoOutputs)
RGL_CONN_ENTRY(CEAVMixMixers)
RGL_CONN_ENTRY(CEAVMixNoMix)
RGL_CONN_ENTRY(CEAVRPMNoRPM)
RGL_CONN_ENTRY(CEAVDigNoMix)
RGL_CONN_ENTRY(CWUnusedInputZoco)
RGL_CONN_ENTRY(CWUnusedOutputZoco)
#undef RGL_CONN_ENTRY

// The kinds of element the check tells apart. Every element pin is asked
// for its element's kind by several rules, so the kind is made once per
// class (in the order of the list: a device before a module, a signal
// before an input/output element).
enum class ZocoArt {
    Keine,
    VexaGeraet,
    Modul,
    Signal,
    Eingang,
    Ausgang,
    AusPaar,
    Fixwert,
    Systemwert,
    SXEin,
    SXAus,
    CANEin,
    CANAus,
    MBusEin,
    ModbusEin,
    ModbusAus,
    KnxEin,
    KnxAus,
    AndereEinAus, // an input/output element of none of the kinds above
    AndereZoco    // an element that is no input/output element nor module
};
ZocoArt ArtVon(const d2aCanvasObject* element);

// What the rules ask of one pin of a graph, worked out once when the graph
// is sorted: its role, its element's kind, the element as an input/output
// element and its number, the variable a target feeds (FindZielEinVar) and
// the output variable of a block's source.
struct GraphPin {
    ZoConnGraph::PinRef ref;
    d2aCanvasObject* element = nullptr;
    ZoConnGraph::Rolle rolle = ZoConnGraph::Rolle::Keine;
    ZocoArt art = ZocoArt::Keine;
    ZocoEinAus* einAus = nullptr;
    int num = 0;
    r700EinVar* ev = nullptr;
    r700AusVar* av = nullptr;

    explicit GraphPin(ZoConnGraph::PinRef pin);
    // The element as a block or device; none for other elements.
    r700ZocoModul* Modul() const;
    // The controller of the current generation that owns the element (see
    // ReglerVon).
    ReglerQ9* Regler() const;
    ZocoPin* Get() const { return ref.Get(); }
};

// A graph's pins in graph order and, as places in that order, every source
// and every target and each role on its own; the mandatory block inputs
// among the block inputs.
struct SortiertePins {
    using Liste = std::vector<std::uint32_t>;
    std::vector<GraphPin> pins;
    Liste sources, targets;
    Liste sensorOuts, outputOuts, networkOuts, funcOuts;
    Liste outputIns, networkIns, funcIns;
    Liste requiredFuncIns;

    // Sorts graph into the emptied lists; a pin of no role is reported and
    // left out. The lists keep their room for the next graph.
    void Sortiere(ZoConnGraph::GraphView graph);
    void Clear();
    const GraphPin& operator[](std::uint32_t i) const { return pins[i]; }
    // The pins of a list, as the entries keep them: all, or those welche
    // picks.
    PinListe Refs(const Liste& liste) const;
    template <class Welche> PinListe Refs(const Liste& liste, Welche&& welche) const
    {
        PinListe refs;
        for (std::uint32_t i : liste)
            if (welche(pins[i]))
                refs.push_back(pins[i].ref);
        return refs;
    }
};

// Sorts the graph, clearing on the way the source and multiple-use mark of
// every block input and the switched outputs of every block output.
void ConnUpdatePreparePins(ZoConnGraph::GraphView graph, SortiertePins& pins);
// Applies the rules to one graph: true when it is sound.
bool ConnCheckGraph(EntryListe& entries, ZoConnGraph::GraphView graph);
// Gives target's variable the source; true.
bool ConnectSourceEV(EntryListe& entries, const GraphPin& source, const GraphPin& target);
// The outputs funcOut's variable switches; true when no rule was violated.
bool ConnectAVOutputs(EntryListe& entries, const GraphPin& funcOut, const SortiertePins& pins);
void MarkMultiSourceTarget(const GraphPin& target);
// Bus inputs and output-pair variables feeding bus outputs; sources other
// than module outputs feeding outputs. True when no entry was added.
bool ConnCheckBusSources(EntryListe& entries, const SortiertePins& pins);
bool ConnCheckBusSources(EntryListe& entries, const PinListe& networkOuts, const PinListe& funcOuts,
                         const PinListe& networkIns);
bool ConnCheckOutputSources(EntryListe& entries, const SortiertePins& pins);
// Sources and targets that stand for channels not in use; true.
bool ConnCheckUnusedZocos(EntryListe& entries, const SortiertePins& pins);

// The input variable a target pin feeds: a block input's, or the channel
// variable of a bus output element; none for a bus output numbered 0 or
// past its channels, and for other pins.
r700EinVar* FindZielEinVar(ZocoPin* target);

// The text naming a pin's element, and one report line "    label: text".
wxString GetPinParentBez(const ZocoPin* pin);
wxString GetPinLine(const wxString& label, const ZocoPin* pin);

// The whole check (see ReglerQ9::ConnUpdate): the report replaces report.
// Run by the quiet entry it writes neither the entries' texts nor the
// warnings, which change nothing.
ConnErgebnis ConnUpdate(ReglerQ9& regler, Zoco* focus, wxString& report, int& ram1, int& ram2,
                        bool deleteFaulty);
// The search for designations used twice keeps, per thread, what each of
// its passes read and reported, and reports again what reads the same
// (see BezSpur); this forgets it all, so that the next check searches
// from scratch.
void VergissBezSpuren();

} // namespace RGLReglerQ9Conn
