/*
 * Changes the controller's device settings as one undoable step. r500EditGeraet fills the dialog
 * from the controller, lets it write into copies after OK and submits a command. The command holds
 * the old and the new settings, and Do and Undo both pass through Setze.
 */
#include "Rgl500/DataGeraet/GeraetDlg.h"

#include "Rgl500/RGL500.h"
#include "common/ConfigPelko.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

const d2aCommandId& d2aCommand_r500Geraet::CommandId()
{
    static const d2aCommandId id("r500Geraet");
    return id;
}

// Reads the old settings from the controller here, so the command has to be built before anything
// is changed, and regler must not be null.
d2aCommand_r500Geraet::d2aCommand_r500Geraet(RGL500* regler, const r500KontrollFunk& kf, const r500Wert& knot,
                                             const r500WertAusEin& fgnw, const r500WertNeinJa& autoOp,
                                             const r500Begruessung& bgs)
    : d2aCommand(true, CommandId(), NoCommandTypeId, wxString()),
      m_Regler(regler), m_Alt{regler->m_KontrollFunk, regler->m_Netzwerk.m_Knoten,
                              regler->m_Netzwerk.m_Freigabe, regler->m_Netzwerk.m_Auto,
                              regler->m_Begruessung},
      m_Neu{kf, knot, fgnw, autoOp, bgs}
{
}

d2aCommand_r500Geraet::~d2aCommand_r500Geraet() = default;

void d2aCommand_r500Geraet::SetExpCode(const r500KontrollFunk& kf)
{
    if (ConfigPelko::Exists())
        ConfigPelko::Get()->m_rgl500ExpCode = kf.GetExpCode();
}

// Writes the whole set and marks the controller modified, on undo as well. SetExpCode is part of
// it, so a configuration that exists follows the controller's code in both directions.
bool d2aCommand_r500Geraet::Setze(const Zustand& z)
{
    RGL500* const vorhanden = m_Regler.Get();
    if (!vorhanden)
        return false;
    RGL500& regler = *vorhanden;
    regler.m_KontrollFunk = z.kf;
    SetExpCode(z.kf);
    regler.m_Netzwerk.m_Knoten = z.knot;
    regler.m_Netzwerk.m_Freigabe = z.fgnw;
    regler.m_Netzwerk.m_Auto = z.autoOp;
    regler.m_Begruessung = z.bgs;
    regler.SetModified(true);
    return true;
}

bool d2aCommand_r500Geraet::Do()
{
    return Setze(m_Neu);
}

bool d2aCommand_r500Geraet::Undo()
{
    return Setze(m_Alt);
}

bool r500EditGeraet(wxWindow* parent, RGL500& regler)
{
    d2aDrawing* drawing = regler.GetDrawing();
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    wxCHECK_MSG(processor, false, "controller without drawing");
    r500GeraetDlg dlg(parent);
    dlg.Set(regler);
    if (dlg.ShowModal() != wxID_OK)
        return false;
    // Starting from the controller's values keeps whatever the dialog does not write, such as
    // greeting lines beyond its own.
    r500KontrollFunk kf = regler.m_KontrollFunk;
    r500Wert knot = regler.m_Netzwerk.m_Knoten;
    r500WertAusEin fgnw = regler.m_Netzwerk.m_Freigabe;
    r500WertNeinJa autoOp = regler.m_Netzwerk.m_Auto;
    r500Begruessung bgs = regler.m_Begruessung;
    dlg.Get(kf, knot, fgnw, autoOp, bgs);
    return processor->Submit(new d2aCommand_r500Geraet(&regler, kf, knot, fgnw, autoOp, bgs), true);
}
