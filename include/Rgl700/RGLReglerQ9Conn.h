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

#include <memory>
#include <vector>

class ReglerQ9;
class d2aCanvasObject;
class r700EinVar;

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

// A graph's pins by role: every source and every target, and each role on
// its own; the mandatory block inputs among the block inputs.
struct SortiertePins : ZoConnGraph::RollenPins {
    PinListe requiredFuncIns;

    void Clear();
};

// Sorts the graph, clearing on the way the source and multiple-use mark of
// every block input and the switched outputs of every block output.
void ConnUpdatePreparePins(const ZoConnGraph::Graph& graph, SortiertePins& pins);
// Applies the rules to one graph: true when it is sound.
bool ConnCheckGraph(EntryListe& entries, const ZoConnGraph::Graph& graph);
// Gives target's variable the source; true.
bool ConnectSourceEV(EntryListe& entries, ZocoPin* source, ZocoPin* target);
// The outputs funcOut's variable switches; true when no rule was violated.
bool ConnectAVOutputs(EntryListe& entries, ZocoPin* funcOut, const PinListe& outputIns);
void MarkMultiSourceTarget(ZocoPin* target);
// Bus inputs and output-pair variables feeding bus outputs; sources other
// than module outputs feeding outputs. True when no entry was added.
bool ConnCheckBusSources(EntryListe& entries, const PinListe& networkOuts, const PinListe& funcOuts,
                         const PinListe& networkIns);
bool ConnCheckOutputSources(EntryListe& entries, const PinListe& sensorOuts, const PinListe& outputOuts,
                            const PinListe& networkOuts, const PinListe& outputIns);
// Sources and targets that stand for channels not in use; true.
bool ConnCheckUnusedZocos(EntryListe& entries, const PinListe& sources, const PinListe& targets);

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

} // namespace RGLReglerQ9Conn
