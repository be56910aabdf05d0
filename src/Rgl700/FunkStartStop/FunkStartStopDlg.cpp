// The start/stop block's dialog.
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/designations/DataBezPropGroup.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgStartStop, r700DlgFunktion);

r700DlgStartStop::r700DlgStartStop() = default;

r700DlgStartStop::r700DlgStartStop(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();
    // No parameters: the page keeps its designation rows only.
    GetBezPropGroup()->AppendTo(*GetPGParam());
    NeueAusVarGruppen(vorlage);
}

void r700DlgStartStop::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}
