// The driver of the connection check, and the module that installs it as
// the check of every controller of the current generation.
#include "Rgl700/RGLReglerQ9Conn.h"
#include "RGLReglerQ9ConnBez.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/BezTexteScope.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "common/ZOTranslation.h"
#include "model/ZoKindCast.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/module.h>

namespace RGLReglerQ9Conn
{

namespace
{

template <class V> void LeereBusAusgaenge(V* kanaele)
{
    if (!kanaele)
        return;
    for (size_t i = 1; i < kanaele->size(); ++i) {
        r700EinVar& ev = (*kanaele)[i].GetEinVar();
        ev.SetQuelle(r700EinVar::QKeine, 0, 0, 0);
        ev.SetMehrfach(false);
    }
}

// Every bus output loses its source and its multiple-use mark: the graphs
// give them back.
void LeereBusAusgaenge(ReglerQ9& regler)
{
    if (r700CANBus* can = regler.GetCANBus()) {
        LeereBusAusgaenge(&can->m_CanAnaAs);
        LeereBusAusgaenge(&can->m_CanDigAs);
    }
    if (r700SX* sx = regler.GetSXBus())
        LeereBusAusgaenge(&sx->m_Ausgaenge);
    if (r700Modbus* modbus = regler.GetModbus())
        LeereBusAusgaenge(&modbus->m_Ausgaenge);
    if (r700KnxBus* knx = regler.GetKnx())
        LeereBusAusgaenge(&knx->m_Ausgaenge);
}

void BusUndLinks(ReglerQ9& regler, const d2aCanvasObject* focus, const d2aCanvasObjectList& objekte,
                 wxArrayString& fehler)
{
    regler.CheckForCANDuplicates(focus, objekte, fehler);
    if (regler.GetSXBus())
        regler.CheckForSXDuplicates(focus, objekte, fehler);
    if (regler.GetVexaGeraete())
        regler.CheckForVexaLinks(focus, objekte, fehler);
    if (regler.GetMBus())
        regler.CheckForMBusDuplicates(focus, objekte, fehler);
    if (regler.GetKnx())
        regler.CheckForKnxDuplicates(focus, objekte, fehler);
    if (regler.GetModbus())
        regler.CheckForModbusDuplicates(focus, objekte, fehler);
}

void Warnungen(ReglerQ9& regler, const d2aCanvasObjectList& objekte, wxArrayString& warnungen)
{
    regler.CheckForCANSendCondition(warnungen);
    regler.CheckForManualMode(warnungen);
    regler.CheckForDeactivatedFunctions(warnungen);
    regler.CheckForUnusedIOs(objekte, warnungen);
    regler.CheckSignals(objekte, warnungen);
    regler.CheckForDuplicateBez(objekte, warnungen);
}

// The lines of the block and device limits.
void Grenzen(ReglerQ9& regler, const d2aCanvasObject* focus, wxString& rest, int& ram1, int& ram2,
             const wxString& fehlerPrefix, ConnErgebnis& ergebnis)
{
    if (!focus || ZoKindCast<r700Funktion>(focus)) {
        int n = 0;
        if (r700Funktionen* funks = regler.GetFunktionen()) {
            funks->GetRam(ram1, ram2);
            n = funks->GetAnz();
        }
        const int max = regler.GetMaxFunktionen();
        if (!focus || n > max)
            rest << wxString::Format(ZOTr("Funktionen: %1$d von %2$d\n"), n, max);
        if (n > max) {
            rest << "        " << fehlerPrefix
                 << wxString::Format(ZOTr("%d Funktion(en) mehr als zulässig.\n"), n - max);
            ++ergebnis.fehler;
        }
    }
    const r700VexaGeraete* geraete = regler.GetVexaGeraete();
    if (geraete && (!focus || ZoKindCast<r700VexaGeraet>(focus))) {
        const int n = geraete->GetAnz();
        const int max = regler.GetMaxVexaGeraete();
        if (!focus || n > max)
            rest << wxString::Format(ZOTr("VEXA-Geräte: %1$d von %2$d"), n, max) << "\n";
        if (n > max) {
            const int k = n - max;
            rest << "        " << fehlerPrefix
                 << wxString::Format(ZOTrPlural("%d VEXA-Gerät mehr als zulässig.",
                                                "%d VEXA-Geräte mehr als zulässig.", unsigned(k)),
                                     k)
                 << "\n";
            ++ergebnis.fehler;
        }
    }
}

} // namespace

ConnErgebnis ConnUpdate(ReglerQ9& regler, Zoco* focus, wxString& report, int& ram1, int& ram2,
                        bool deleteFaulty)
{
    // Every channel, block and device is asked for its designation, some
    // more than once; the language stays as it is within one check.
    const r700BezTexteScope bezTexte;
    const ZoConnGraph::Prefixe prefixe;
    const wxString& fehlerPrefix = prefixe.fehler;
    ConnErgebnis ergebnis;
    LeereBusAusgaenge(regler);

    EntryListe entries;
    d2aDrawing* drawing = regler.GetDrawing();
    if (drawing)
        ZoConnGraph::Walk(
            *drawing, [&entries](ZoConnGraph::GraphView graph) { return ConnCheckGraph(entries, graph); },
            deleteFaulty);

    // The quiet entry's report goes unread: its entries need no texts, and
    // the warnings change nothing.
    const bool still = !focus && r700ConnCheckIstStill();
    if (still) {
        entries.clear();
    } else {
        wxString text;
        ZoConnGraph::TakeEntryTexts(entries, focus, prefixe, text, ergebnis);
        report = text;
    }

    // The findings follow the entries in the report itself: the report of
    // a full drawing runs to tens of thousands of characters, and a text of
    // its own would be copied into it once more.
    wxString& rest = report;
    if (r700Funktionen* funks = regler.GetFunktionen())
        for (const d2aSmrtPtr<r700Funktion>& funk : funks->GetListe())
            funk->UpdateEinVarStates();
    if (r700VexaGeraete* geraete = regler.GetVexaGeraete())
        for (const auto& geraet : geraete->GetListe())
            geraet->UpdateEinVarStates();

    static const d2aCanvasObjectList keine;
    const d2aCanvasObjectList* objekte =
        drawing && drawing->GetRootObject() ? drawing->GetRootObject()->GetChildObjectList() : nullptr;
    const d2aCanvasObjectList& liste = objekte ? *objekte : keine;

    wxArrayString fehler;
    BusUndLinks(regler, focus, liste, fehler);
    ergebnis.fehler += ZoConnGraph::AppendFindings(rest, fehler, focus ? wxString() : fehlerPrefix);
    if (ergebnis.fehler != 0)
        rest << wxS("\n");

    if (!focus && !still) {
        wxArrayString warnungen;
        Warnungen(regler, liste, warnungen);
        ergebnis.warnungen += ZoConnGraph::AppendFindings(rest, warnungen, prefixe.warnung);
        // The search for designations used twice lent its warnings.
        BezSpurenZurueck(warnungen);
    }
    if (ergebnis.warnungen != 0)
        rest << wxS("\n");

    Grenzen(regler, focus, rest, ram1, ram2, fehlerPrefix, ergebnis);
    if (auto* modul = ZoKindCast<r700ZocoModul>(focus))
        modul->UpdateConnState();

    rest << ZoConnGraph::ResultLine(ergebnis);
    return ergebnis;
}

namespace
{

// Installs the check at start-up, in place of the stand-in.
class ConnCheckModul : public wxModule
{
public:
    bool OnInit() override
    {
        r700SetConnCheck(&ConnUpdate);
        return true;
    }
    void OnExit() override { r700SetConnCheck({}); }

private:
    wxDECLARE_DYNAMIC_CLASS(ConnCheckModul);
};

wxIMPLEMENT_DYNAMIC_CLASS(ConnCheckModul, wxModule);

} // namespace

} // namespace RGLReglerQ9Conn
