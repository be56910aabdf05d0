// The paste command of an RGL500.
#include "Rgl500/CopyPasteCmd.h"

#include "Rgl500/RGL500.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <algorithm>

namespace
{

// Assigned record by record: the records keep their addresses, which
// commands further back in the history hold.
template <class T> void CmdKopiereIn(std::vector<T>& ziel, const std::vector<T>& von)
{
    const size_t anz = std::min(ziel.size(), von.size());
    for (size_t i = 0; i < anz; ++i)
        ziel[i] = von[i];
}

} // namespace

const d2aCommandId& d2aCommand_r500CopyPasteIOs::PasteCommandId()
{
    static const d2aCommandId id("r500CopyPasteIOs");
    return id;
}

d2aCommand_r500CopyPasteIOs::d2aCommand_r500CopyPasteIOs(RGL500* regler,
                                                         const std::vector<r500Eingang>& eingaenge,
                                                         const std::vector<r500Ausgang>& ausgaenge,
                                                         const std::vector<r500NWEingang>& nwEingaenge,
                                                         std::unique_ptr<r500BenDefBezListe> benDefBez)
    : d2aCommand(true, PasteCommandId(), NoCommandTypeId, wxString()), m_Regler(regler)
{
    if (regler) {
        m_Vorher.eingaenge = regler->m_EingangListe;
        m_Vorher.ausgaenge = regler->m_AusgangListe;
        m_Vorher.nwEingaenge = regler->m_Netzwerk.m_Eingaenge;
        m_Vorher.benDefBez = std::make_unique<r500BenDefBezListe>(regler->m_BenDefBez);
    }
    m_Neu.eingaenge = eingaenge;
    m_Neu.ausgaenge = ausgaenge;
    m_Neu.nwEingaenge = nwEingaenge;
    m_Neu.benDefBez = std::move(benDefBez);
}

d2aCommand_r500CopyPasteIOs::~d2aCommand_r500CopyPasteIOs() = default;

bool d2aCommand_r500CopyPasteIOs::Do()
{
    return Installiere(m_Neu);
}

bool d2aCommand_r500CopyPasteIOs::Undo()
{
    return Installiere(m_Vorher);
}

bool d2aCommand_r500CopyPasteIOs::Installiere(const Stand& stand)
{
    RGL500* regler = m_Regler.Get();
    if (!regler)
        return false;
    CmdKopiereIn(regler->m_EingangListe, stand.eingaenge);
    CmdKopiereIn(regler->m_AusgangListe, stand.ausgaenge);
    CmdKopiereIn(regler->m_Netzwerk.m_Eingaenge, stand.nwEingaenge);
    if (stand.benDefBez) {
        regler->m_BenDefBez = *stand.benDefBez;
        // A list made for another controller must not take the owner along.
        regler->m_BenDefBez.SetRegler(regler);
    }
    // Undo marks the drawing too: the restored elements would stay stale
    // on screen otherwise.
    d2aDrawing* drawing = regler->GetDrawing();
    wxASSERT_MSG(drawing, "drawing");
    if (drawing && drawing->GetRootObject())
        drawing->GetRootObject()->SetPending(true);
    regler->SetModified(true);
    return true;
}
