// The RGL500's connection check: the rules of one graph of its programming
// drawing and the entries they leave for the report. The drawing is the
// master: every graph gives its one parameterised source to the block
// inputs and network outputs on it, and its output elements tell each
// block output variable which outputs it drives. The driver and the
// whole-controller checks are RGL500::ConnUpdate and its Check... members.
#pragma once

#include "common/ZOTranslation.h"
#include "model/ZoConnEntry.h"

class r500AusVar;

namespace RGL500Conn
{

using ZoConnGraph::EntryListe;
using ZoConnGraph::PinListe;

// The entries of this controller: a block's pin is named by its type, its
// designation and its variable.
class CEBase : public ZoConnGraph::Entry
{
public:
    using Entry::Entry;

protected:
    wxString PinBez(const ZocoPin* pin) const override;
};

#define R500_CONN_ENTRY(Name)                                                                                \
    class Name final : public CEBase                                                                         \
    {                                                                                                        \
    public:                                                                                                  \
        using CEBase::CEBase;                                                                                \
        bool Text(wxString& out, const d2aCanvasObject* focus) const override;                               \
    };
R500_CONN_ENTRY(CESourcesTooMany)
R500_CONN_ENTRY(CWUnusedInputZoco)
R500_CONN_ENTRY(CWUnusedOutputZoco)
#undef R500_CONN_ENTRY

// The error kinds that differ by their heading alone.
#define R500_CONN_ERROR(Name, heading)                                                                       \
    class Name final : public CEBase                                                                         \
    {                                                                                                        \
    public:                                                                                                  \
        using CEBase::CEBase;                                                                                \
        bool Text(wxString& out, const d2aCanvasObject* focus) const override                                \
        {                                                                                                    \
            return FehlerText(out, focus, heading);                                                          \
        }                                                                                                    \
    };
R500_CONN_ERROR(
    CESourceRequired,
    PTR_("Pflicht-Eingangsvariablen müssen mit genau einer parametrierten Quelle verbunden werden:\n"))
R500_CONN_ERROR(CESourceNWA,
                PTR_("NW-Eingänge oder Mischer-Funktionsausgangsvariablen dürfen nicht mit NW-Ausgängen "
                     "verbunden werden:\n"))
R500_CONN_ERROR(CESourceOutputs, PTR_("Eingänge, NW-Eingänge und Ausgänge von Ausgängen dürfen nicht direkt "
                                      "mit Ausgängen verbunden werden:\n"))
R500_CONN_ERROR(CEAVNoOutputs, PTR_("Ausgangsvariable darf mit gar keinem Ausgang verbunden werden:\n"))
R500_CONN_ERROR(CEAVMixMixers,
                PTR_("Ausgangsvariable darf nur mit maximal einem Mischer-Ausgang verbunden werden:\n"))
R500_CONN_ERROR(CEAVMixNoMix, PTR_("Ausgangsvariable darf nur mit einem Mischer-Ausgang verbunden werden:\n"))
R500_CONN_ERROR(CEAVRPMNoRPM,
                PTR_("Ausgangsvariable darf nur mit drehzahlregelungsfähigen Ausgängen verbunden werden:\n"))
R500_CONN_ERROR(CEAVDigNoMix,
                PTR_("Ausgangsvariable darf nicht mit einem Mischer-Ausgang verbunden werden:\n"))
R500_CONN_ERROR(CEAVDigNoA16, PTR_("Ausgangsvariable darf nicht mit Ausgang A16 verbunden werden:\n"))
#undef R500_CONN_ERROR

// Sorts the graph, resetting on the way the source of every block input
// and the outputs of every block output on it.
void ConnUpdatePreparePins(ZoConnGraph::GraphView graph, ZoConnGraph::RollenPins& pins);
// Applies the rules to one graph and sets the data behind its pins: true
// when it is sound.
bool ConnCheckGraph(EntryListe& entries, ZoConnGraph::GraphView graph);
// Gives target's variable the source; true.
bool ConnectSourceEV(EntryListe& entries, ZocoPin* source, ZocoPin* target);
// The rules; each is true when it added no entry.
bool ConnCheckSourceRequired(EntryListe& entries, const PinListe& sources, const PinListe& funcIns);
bool ConnCheckSourceNWA(EntryListe& entries, const PinListe& networkOuts, const PinListe& funcOuts,
                        const PinListe& networkIns);
bool ConnCheckSourceOutputs(EntryListe& entries, const PinListe& sensorOuts, const PinListe& outputOuts,
                            const PinListe& networkOuts, const PinListe& outputIns);
// Also gives funcOut's variable the outputs its type allows.
bool ConnectAVOutputs(EntryListe& entries, ZocoPin* funcOut, const PinListe& outputIns);
// Sources, else targets, whose record is not in use, as a warning; true.
bool ConnCheckUnusedZocos(EntryListe& entries, const PinListe& sources, const PinListe& targets);

// An input/output element's kind by its most derived class (the sensor
// status is an input element, the analog output and the mixer are switch
// outputs); Keine for anything else.
enum class ElementArt {
    Keine,
    Eingang,
    SensorStatus,
    Schalt,
    Analog,
    Mischer,
    NWEingang,
    NWStatus,
    NWAusgang
};
ElementArt GetElementArt(const d2aCanvasObject* objekt);
// The source kind an element of the kind gives (r500QuelleTyp); Benutzer
// for kinds that are no source.
int32_t GetQuelleTyp(ElementArt art);

// The output variable behind a block output pin; none for other pins.
r500AusVar* GetPinAV(const ZocoPin* pin);
// The text naming a pin's element, and one report line "    label: text".
wxString GetPinParentBez(const ZocoPin* pin);
wxString FormatPinLine(const wxString& label, const ZocoPin* pin);

} // namespace RGL500Conn
