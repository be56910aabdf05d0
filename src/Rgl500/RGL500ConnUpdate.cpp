// The RGL500's connection check as a whole: the graphs of its drawing, the
// network check, the warning sections and the resource limits, with the
// report and its three entries (quiet, with report, before an element's
// dialog).
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/RGL500Conn.h"
#include "common/ZOTranslation.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

namespace
{

// Both limits are inclusive: exactly 384 bytes of variables are accepted, and 385 are an error.
constexpr int MaxVariablenBytes = 384;
constexpr int MaxParameterBytes = 832;
const wxString Ebene = "    ";

// One limit's error line, two levels in.
void Ueberschritten(wxString& rest, const wxString& fehlerPrefix, const char* format, int mehr,
                    ConnErgebnis& ergebnis)
{
    // mehr is the excess and not the total: 400 bytes of variables are reported as 16 too many.
    // Each exceeded limit counts as one error.
    rest << Ebene << Ebene << fehlerPrefix << wxString::Format(ZOTr(format), mehr);
    ++ergebnis.fehler;
}

// The function blocks' count and memory against the device's limits.
void FunktionsGrenzen(const r500Funktionen& funks, bool fokussiert, wxString& rest, int& ramA, int& ramB,
                      const wxString& fehlerPrefix, ConnErgebnis& ergebnis)
{
    // The memory figures are fetched before the early return, so the caller receives them even if
    // no text is written.
    funks.GetRam(ramA, ramB);
    const int n = funks.GetAnz();
    const int max = RGL500::AnzFunktionen;
    // With a focused element the section appears only if a limit is exceeded, but then with all
    // figures and not just the offending one.
    if (fokussiert && n <= max && ramA <= MaxVariablenBytes && ramB <= MaxParameterBytes)
        return;
    rest << wxString::Format(ZOTr("Funktionen: %1$d von %2$d\n"), n, max);
    if (n > max)
        Ueberschritten(rest, fehlerPrefix, "%d Funktion(en) mehr als zulässig.\n", n - max, ergebnis);
    rest << ZOTr("Speicherbedarf der Funktionen:\n");
    rest << Ebene << wxString::Format(ZOTr("Variablen: %1$d von %2$d Bytes\n"), ramA, MaxVariablenBytes);
    if (ramA > MaxVariablenBytes)
        Ueberschritten(rest, fehlerPrefix, PTR_("%d Bytes mehr als zulässig.\n"), ramA - MaxVariablenBytes,
                       ergebnis);
    rest << Ebene << wxString::Format(ZOTr("Parameter: %1$d von %2$d Bytes\n"), ramB, MaxParameterBytes);
    if (ramB > MaxParameterBytes)
        Ueberschritten(rest, fehlerPrefix, PTR_("%d Bytes mehr als zulässig.\n"), ramB - MaxParameterBytes,
                       ergebnis);
}

void MeldungsGrenze(const r500Meldungen& melds, bool fokussiert, wxString& rest, const wxString& fehlerPrefix,
                    ConnErgebnis& ergebnis)
{
    const int m = melds.GetAnz();
    const int max = RGL500::AnzMeldungen;
    // As with the blocks, a focused message sees this line only when there are too many.
    if (fokussiert && m <= max)
        return;
    rest << wxString::Format(ZOTr("Meldungen: %1$d von %2$d\n"), m, max);
    if (m > max)
        Ueberschritten(rest, fehlerPrefix, PTR_("%d Meldung(en) mehr als zulässig.\n"), m - max, ergebnis);
}

} // namespace

ConnErgebnis RGL500::ConnUpdate(Zoco* element, wxString& report, int& ramA, int& ramB, bool cleanUp)
{
    const ZoConnGraph::Prefixe prefixe;
    ConnErgebnis ergebnis;
    // The sorting of a graph resets block pins only. Network outputs have to be cleared here,
    // before the walk, or one that is no longer connected would keep its old source.
    for (size_t n = 1; n < m_Netzwerk.m_Ausgaenge.size(); ++n)
        m_Netzwerk.m_Ausgaenge[n].ResetQuelle();

    RGL500Conn::EntryListe entries;
    d2aDrawing* drawing = GetDrawing();
    // Without a drawing there are no graphs to check, but the checks on the controller's records
    // below still run.
    if (drawing)
        ZoConnGraph::Walk(
            *drawing,
            [&entries](ZoConnGraph::GraphView graph) { return RGL500Conn::ConnCheckGraph(entries, graph); },
            cleanUp);

    wxString text;
    ZoConnGraph::TakeEntryTexts(entries, element, prefixe, text, ergebnis);
    // Any earlier content of report is replaced here; the remaining sections are appended at the
    // end.
    report = text;

    for (const d2aSmrtPtr<r500Funktion>& funk : m_Funktionen.GetListe())
        funk->AnzUpdate();

    // Stands in for a missing child list, so that the checks can take a reference in either case.
    static const d2aCanvasObjectList keine;
    const d2aCanvasObjectList* objekte =
        drawing && drawing->GetRootObject() ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
    const d2aCanvasObjectList& liste = objekte ? *objekte : keine;

    wxString rest;
    wxArrayString fehler;
    // Must follow the walk, because it takes back the sources which the graphs have stored for
    // network outputs drawn more than once.
    CheckNWConn(element, liste, fehler);
    ergebnis.fehler += ZoConnGraph::AppendFindings(rest, fehler, element ? wxString() : prefixe.fehler);
    // The counter includes the errors of the graphs, so the blank line also appears if the network
    // check itself found nothing.
    if (ergebnis.fehler != 0)
        rest << "\n";

    // These warnings concern the controller as a whole and would only distract before the dialog
    // of a single element.
    if (!element) {
        wxArrayString warnungen;
        CheckForUnusedIOs(warnungen);
        CheckSignals(liste, warnungen);
        CheckDuplicateBez(warnungen);
        ergebnis.warnungen += ZoConnGraph::AppendFindings(rest, warnungen, prefixe.warnung);
    }
    if (ergebnis.warnungen != 0)
        rest << "\n";

    const bool meldung = wxDynamicCast(element, r500FunkMeldung) != nullptr;
    // A message has a limit of its own and is kept out of the block section. When that section is
    // skipped, ramA and ramB stay untouched, which is why the callers below set them to 0.
    if (!element || (wxDynamicCast(element, r500Funktion) && !meldung))
        FunktionsGrenzen(m_Funktionen, element != nullptr, rest, ramA, ramB, prefixe.fehler, ergebnis);
    if (!element || meldung)
        MeldungsGrenze(m_Meldungen, element != nullptr, rest, prefixe.fehler, ergebnis);

    rest << ZoConnGraph::ResultLine(ergebnis);
    report << rest;
    return ergebnis;
}

// Text and counts are dropped. What remains is the effect of the check: the connections stored in
// the blocks and network outputs.
void RGL500::ConnUpdateQuiet(bool cleanUp)
{
    wxString report;
    int ramA = 0;
    int ramB = 0;
    ConnUpdate(nullptr, report, ramA, ramB, cleanUp);
}

ConnErgebnis RGL500::ConnUpdateReport(wxString& report, int& ramA, int& ramB)
{
    return ConnUpdate(nullptr, report, ramA, ramB, false);
}

// Runs the check limited to the element and leaves the decision to ConfirmReport, which receives
// both the text and the counts.
bool RGL500::ConnUpdateConfirm(Zoco* element)
{
    wxString report;
    int ramA = 0;
    int ramB = 0;
    const ConnErgebnis ergebnis = ConnUpdate(element, report, ramA, ramB, false);
    return ZoConnGraph::ConfirmReport(report, ergebnis);
}
