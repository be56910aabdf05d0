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
#include "model/ZoConnGraph.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <memory>
#include <vector>

class ReglerQ9;
class d2aCanvasObject;
class r700EinVar;

namespace RGLReglerQ9Conn
{

using PinListe = std::vector<d2aSmrtPtr<ZocoPin>>;

// One violation: the source and target pins it concerns, and whether it is
// a warning. Text appends the finding for the report and answers true, or
// answers false when the finding is not to be reported for the focus (none:
// the whole drawing).
class CEBase
{
public:
    CEBase(PinListe quellen, PinListe ziele, bool warnung = false);
    virtual ~CEBase();
    virtual bool Text(wxString& out, const d2aCanvasObject* focus) const;

    const PinListe& GetQuellen() const { return m_Quellen; }
    const PinListe& GetZiele() const { return m_Ziele; }
    bool IsWarnung() const { return m_Warnung; }

protected:
    // Whether a pin of the lists belongs to the focus element.
    bool Betrifft(const d2aCanvasObject* focus, bool quellen, bool ziele) const;
    // The heading, then the "Quelle" and "Ziel" lines.
    void Schreibe(wxString& out, const wxString& heading) const;
    // An error entry's text: nothing for a focus it does not concern.
    bool FehlerText(wxString& out, const d2aCanvasObject* focus, const char* heading,
                    bool nurZiele = false) const;
    // A warning entry's text: never for a focus, the heading only with
    // targets.
    bool WarnText(wxString& out, const d2aCanvasObject* focus, const char* heading) const;

    PinListe m_Quellen;
    PinListe m_Ziele;
    bool m_Warnung;
};

using EntryListe = std::vector<std::unique_ptr<CEBase>>;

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
struct SortiertePins {
    PinListe sources, targets;
    PinListe sensorOuts, outputIns, outputOuts, networkOuts, networkIns;
    PinListe funcIns, requiredFuncIns, funcOuts;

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
ConnErgebnis ConnUpdate(ReglerQ9& regler, Zoco* focus, wxString& report, int& ram1, int& ram2,
                        bool deleteFaulty);

} // namespace RGLReglerQ9Conn
