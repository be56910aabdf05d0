// The sample-and-hold block's dialog.
#include "Rgl700/FunkSampleHold/FunkSampleHold.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

// Lays out input groups, a parameter page and output groups for the sample-and-hold block and
// reacts to edits. A change of quantity passes through a scratch block, which converts the own
// result to the new unit and range. UpdatePropStates locks that result while its input is in use.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSampleHold, r700DlgFunktion);

namespace
{

// Group 0 belongs to m_Fg, so the group index equals input index 1.
constexpr size_t SampleHoldGruppeEFgA = 1;

} // namespace

r700DlgSampleHold::r700DlgSampleHold() = default;

r700DlgSampleHold::r700DlgSampleHold(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    // The value returned here is needed again for the output groups at the end.
    const Vorlage vorlage = NeueEinVarGruppen();

    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    m_PropFktGr = m_Zeilen.AddEnum(grid, ZOTr("Funktionsgröße"), "WFkt",
                                   [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGr(); });
    m_PropFlanke = m_Zeilen.AddEnum(grid, _("Flanke"), "WFlanke",
                                    [](r700Funktion& f) -> WertEnum& { return Block(f).GetFlank(); });
    m_PropErg = m_Zeilen.AddWert(grid, _("Ergebnis (Freigabe = Aus)"), "WErg", _("E.V."),
                                 [](r700Funktion& f) -> Wert& { return Block(f).GetEFgA().GetWert(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgSampleHold::UpdatePropStates()
{
    // Without the result row there is nothing to lock yet.
    if (!m_PropErg)
        return;
    const r700EinVar* efga = r700FunkDlgRahmen::GruppenEinVar(*this, SampleHoldGruppeEFgA);
    // A missing group counts as not in use and leaves the row editable.
    m_PropErg->EnableContent(!efga || !efga->IsBenutzt());
}

void r700DlgSampleHold::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (event.GetProperty() == m_PropFktGr) {
        const d2aSmrtPtr<r700FunkSampleHold> temp(new r700FunkSampleHold);
        // Both rows must be readable; otherwise the result row keeps its content.
        if (m_PropFktGr->GetWert(temp->GetFktGr()) && m_PropErg->GetWert(temp->GetEFgA().GetWert())) {
            temp->SetFktGr(temp->GetFktGr());
            m_PropErg->SetWert(temp->GetEFgA().GetWert());
        }
    }
    event.Skip();
}
