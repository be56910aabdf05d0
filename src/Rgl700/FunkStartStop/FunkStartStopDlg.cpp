// The start/stop block's dialog.
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/designations/DataBezPropGroup.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgStartStop, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgStartStop, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgStartStop::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
// clang-format on

r700DlgStartStop::r700DlgStartStop() = default;

r700DlgStartStop::r700DlgStartStop(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const d2aSmrtPtr<r700FunkStartStop> vorlage(new r700FunkStartStop);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);
    // No parameters: the page keeps its designation rows only.
    GetBezPropGroup()->AppendTo(*GetPGParam());
    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

void r700DlgStartStop::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}
