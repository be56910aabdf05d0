// What every controller generation's connection check shares once it has
// cut the drawing into graphs: the pins of a graph sorted by role, the
// entries the rules leave for the report with their "Quelle" and "Ziel"
// lines, and the pieces of the report around them (prefixes, the counted
// findings, the result line and the question before an element's dialog).
#pragma once

#include "model/RGLGeneric.h"
#include "model/ZoConnGraph.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class d2aCanvasObject;

namespace ZoConnGraph
{

using PinListe = std::vector<PinRef>;

// The list of a role among the seven role lists; none for a pin of no
// role.
template <class L>
L* RollenListe(Rolle rolle, L& sensorOuts, L& outputOuts, L& networkOuts, L& funcOuts, L& outputIns,
               L& networkIns, L& funcIns)
{
    switch (rolle) {
    case Rolle::SensorOut:
        return &sensorOuts;
    case Rolle::OutputOut:
        return &outputOuts;
    case Rolle::NetworkOut:
        return &networkOuts;
    case Rolle::FunctionOut:
        return &funcOuts;
    case Rolle::OutputIn:
        return &outputIns;
    case Rolle::NetworkIn:
        return &networkIns;
    case Rolle::FunctionIn:
        return &funcIns;
    case Rolle::Keine:
        break;
    }
    return nullptr;
}

// A graph's pins by role, each list in graph order: every source and every
// target, and the seven roles on their own.
struct RollenPins {
    PinListe sources, targets;
    PinListe sensorOuts, outputOuts, networkOuts, funcOuts;
    PinListe outputIns, networkIns, funcIns;

    // Sorts graph into the emptied lists; a pin of no role is reported and
    // left out.
    void Sortiere(GraphView graph);
    void Clear();
};

// One violation: the source and target pins it concerns, and whether it is
// a warning. Text appends the finding for the report and answers true, or
// answers false when the finding is not to be reported for the focus (none:
// the whole drawing). The generation names the pins' elements.
class Entry
{
public:
    Entry(PinListe quellen, PinListe ziele, bool warnung = false);
    virtual ~Entry();
    virtual bool Text(wxString& out, const d2aCanvasObject* focus) const;

    const PinListe& GetQuellen() const { return m_Quellen; }
    const PinListe& GetZiele() const { return m_Ziele; }
    bool IsWarnung() const { return m_Warnung; }

protected:
    // The text naming the element of a pin in a report line.
    virtual wxString PinBez(const ZocoPin* pin) const = 0;
    // Whether a pin of the lists belongs to the focus element.
    bool Betrifft(const d2aCanvasObject* focus, bool quellen, bool ziele) const;
    // The heading, then the "Quelle" and "Ziel" lines.
    void Schreibe(wxString& out, const wxString& heading) const;
    // An error entry's text: nothing for a focus it does not concern (with
    // nurZiele only its targets count).
    bool FehlerText(wxString& out, const d2aCanvasObject* focus, const char* heading,
                    bool nurZiele = false) const;
    // A warning entry's text: never for a focus; with nurMitZielen the
    // heading only when the entry lists targets.
    bool WarnText(wxString& out, const d2aCanvasObject* focus, const char* heading,
                  bool nurMitZielen = false) const;

    PinListe m_Quellen;
    PinListe m_Ziele;
    bool m_Warnung;
};

using EntryListe = std::vector<std::unique_ptr<Entry>>;

// One report line: "    label: text".
wxString PinLine(const wxString& label, const wxString& text);

// The translated "Fehler: " and "Warnung: ".
struct Prefixe {
    Prefixe();
    wxString fehler;
    wxString warnung;
};

// The entries' texts in the order they were made, each behind its prefix
// (none for a focus), counted as an error or a warning; every entry is
// destroyed on the way.
void TakeEntryTexts(EntryListe& entries, const d2aCanvasObject* focus, const Prefixe& prefixe, wxString& text,
                    ConnErgebnis& ergebnis);
// Appends each finding behind the prefix; returns their count.
std::int32_t AppendFindings(wxString& text, const wxArrayString& findings, const wxString& prefix);
// Adds text to the findings without a copy (a group of designations used
// twice runs to thousands of characters); text is left empty.
void AddFinding(wxArrayString& findings, wxString& text);
// An empty line and "Ergebnis: n Fehler, m Warnungen" with its line break.
wxString ResultLine(const ConnErgebnis& ergebnis);
// Without errors true; otherwise the report in the "Fehler" box with OK and
// Cancel, true for OK.
bool ConfirmReport(const wxString& report, const ConnErgebnis& ergebnis);

} // namespace ZoConnGraph
