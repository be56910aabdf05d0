// The gradient detection block's dialog.
#include "Rgl700/FunkGradient/FunkGradient.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgGradient, r700DlgFunktion);

namespace
{

constexpr size_t GradientGruppeDiff = 3;

} // namespace

r700DlgGradient::r700DlgGradient() = default;

r700DlgGradient::r700DlgGradient(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();

    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    m_PropFktGr = m_Zeilen.AddEnum(grid, ZOTr("Funktionsgröße"), "WFktGr",
                                   [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGr(); });
    m_PropModus = m_Zeilen.AddEnum(grid, _("Modus"), "WModus",
                                   [](r700Funktion& f) -> WertEnum& { return Block(f).GetModus(); });
    m_PropFlanke = m_Zeilen.AddEnum(grid, _("Flanke"), "WFlanke",
                                    [](r700Funktion& f) -> WertEnum& { return Block(f).GetFlanke(); });
    // Labelled first by the wider of its two labels, so that the label
    // column fits both.
    const wxString differenz = _("Differenz"), wertAenderung = ZOTr("Wertänderung");
    const wxString breiter =
        grid.GetTextExtent(differenz).GetWidth() > grid.GetTextExtent(wertAenderung).GetWidth()
            ? differenz
            : wertAenderung;
    m_PropDiff = m_Zeilen.AddWert(grid, breiter, "WDiff", _("E.V."),
                                  [](r700Funktion& f) -> Wert& { return Block(f).GetDiff().GetWert(); });
    m_PropQuasiPeak = m_Zeilen.AddEnum(grid, _("Quasi Peak"), "WQuasiPeak",
                                       [](r700Funktion& f) -> WertEnum& { return Block(f).GetQuPe(); });
    m_PropAbsenkwert = m_Zeilen.AddWert(
        grid, _("Wert"), "WAbsenkwert", wxString(),
        [](r700Funktion& f) -> Wert& { return Block(f).GetAbsW(); }, m_PropQuasiPeak);
    m_PropZeiteinhQP = m_Zeilen.AddWert(
        grid, _("Zeiteinheit"), "WZeiteinhQP", wxString(),
        [](r700Funktion& f) -> Wert& { return Block(f).GetZeQP(); }, m_PropQuasiPeak);
    m_PropIntervZeit = m_Zeilen.AddEnum(grid, _("Zeiteinheit"), "WIntervZeit",
                                        [](r700Funktion& f) -> WertEnum& { return Block(f).GetIntZt(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgGradient::Fuellen(const r700FunkGradient& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    QuasiPeakZeilen();
    UpdatePropStates();
    return ok;
}

void r700DlgGradient::QuasiPeakZeilen()
{
    const bool ja = m_PropQuasiPeak->GetSelection() == 1;
    GetPGParam()->EnableProperty(m_PropAbsenkwert, ja);
    GetPGParam()->EnableProperty(m_PropZeiteinhQP, ja);
}

void r700DlgGradient::UpdatePropStates()
{
    if (!m_PropModus)
        return;
    const bool flanke = m_PropModus->GetSelection() == 0;
    m_PropDiff->SetLabel(flanke ? _("Differenz") : ZOTr("Wertänderung"));
    const r700EinVar* diff = r700FunkDlgRahmen::GruppenEinVar(*this, GradientGruppeDiff);
    m_PropDiff->EnableContent(!diff || !diff->IsBenutzt());
    GetPGParam()->HideProperty(m_PropFlanke, !flanke);
    GetPGParam()->HideProperty(m_PropQuasiPeak, !flanke, wxPG_RECURSE);
    GetPGParam()->HideProperty(m_PropIntervZeit, flanke);
    GetPGParam()->RefreshProperty(m_PropDiff);
}

void r700DlgGradient::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_PropFktGr) {
        const d2aSmrtPtr<r700FunkGradient> temp(new r700FunkGradient);
        if (m_PropFktGr->GetWert(temp->GetFktGr()) && m_PropDiff->GetWert(temp->GetDiff().GetWert()) &&
            m_PropAbsenkwert->GetWert(temp->GetAbsW())) {
            temp->SetFktGr(temp->GetFktGr());
            m_PropDiff->SetWert(temp->GetDiff().GetWert());
            m_PropAbsenkwert->SetWert(temp->GetAbsW());
        }
    } else if (row == m_PropModus) {
        QuasiPeakZeilen();
        UpdatePropStates();
    } else if (row == m_PropQuasiPeak)
        QuasiPeakZeilen();
    event.Skip();
}
