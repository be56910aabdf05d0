// The RGL500's side of a paste of elements from another RGL500.
#include "Rgl500/CopyPasteWiz.h"

#include "Rgl500/CopyPaste.h"
#include "Rgl500/CopyPasteCmd.h"
#include "Rgl500/RGL500.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/log.h>

std::unique_ptr<d2aCommand> r500PasteIOs(wxWindow* /*parent*/, RGL500& target, RGL500& source)
{
    if (d2aDrawing* drawing = source.GetDrawing())
        d2aWalker_SetRegler(&source).Start(drawing->GetRootObject());
    source.m_Funktionen.MapPasteFunks(&target, false);
    // The sources of the input variables are taken as the controllers hold
    // them: the RGL500 has no quiet connection check of its own yet.
    r500CopyPaste model;
    model.InitZuordnung(&target, &source);
    if (model.IsWizardNoetig()) {
        // Without the wizard's decisions the elements would be pasted
        // unconnected: nothing is pasted.
        wxLogStatus("Pasting these inputs and outputs needs the paste wizard, which is not available yet");
        return nullptr;
    }
    std::vector<r500Eingang> eingaenge = target.m_EingangListe;
    std::vector<r500Ausgang> ausgaenge = target.m_AusgangListe;
    std::vector<r500NWEingang> nwEingaenge = target.m_Netzwerk.m_Eingaenge;
    auto benDefBez = std::make_unique<r500BenDefBezListe>(target.m_BenDefBez);
    model.GetErgebnis(eingaenge, ausgaenge, nwEingaenge, *benDefBez);
    return std::make_unique<d2aCommand_r500CopyPasteIOs>(&target, eingaenge, ausgaenge, nwEingaenge,
                                                         std::move(benDefBez));
}
