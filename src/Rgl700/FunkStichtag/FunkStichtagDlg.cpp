// The reference-day memory's dialog.
#include "Rgl700/FunkStichtag/FunkStichtag.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgStichtag, r700DlgFunktion);

namespace
{

const char* const STagSpDlgOpName[3] = {"WOpAB", "WOpBC", "WOpCD"};

} // namespace

r700DlgStichtag::r700DlgStichtag() = default;

r700DlgStichtag::r700DlgStichtag(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = ParameterSeiteMitModus(m_PropModus, m_PropFktGr);
    m_PropRunden = m_Zeilen.AddEnum(grid, _("Runden"), "WRunden",
                                    [](r700Funktion& f) -> WertEnum& { return Block(f).GetRund(); });
    m_PropFormel = new wxPropertyCategory(_("Formel"), PTRNC_("22", "Formel"));
    grid.Append(m_PropFormel);
    m_PropFunktion = m_Zeilen.AddEnum(grid, _("Funktion"), "WMathFkt",
                                      [](r700Funktion& f) -> WertEnum& { return Block(f).GetMFkt(); });
    using OpZugriff = r700WertSTagSpOperator& (r700FunkStichtag::*)();
    const OpZugriff ops[3] = {&r700FunkStichtag::GetOpAB, &r700FunkStichtag::GetOpBC,
                              &r700FunkStichtag::GetOpCD};
    for (int32_t k = 0; k < r700FunkStichtag::AnzEingaenge; ++k) {
        m_PropWert[size_t(k)] = m_Zeilen.AddWert(
            grid, vorlage.block->GetEingang(k).GetLabel(), wxString::Format("WEinVar%c", char('A' + k)),
            _("E.V."), [k](r700Funktion& f) -> Wert& { return Block(f).GetEingang(k).GetWert(); });
        if (k == r700FunkStichtag::AnzEingaenge - 1)
            break;
        const OpZugriff op = ops[k];
        m_PropOp[size_t(k)] =
            m_Zeilen.AddEnum(grid, wxString::Format(_("Operator %d"), int(k + 1)), STagSpDlgOpName[k],
                             [op](r700Funktion& f) -> WertEnum& { return (Block(f).*op)(); });
    }
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

void r700DlgStichtag::UpdatePropStates()
{
    for (size_t k = 0; k < m_PropWert.size(); ++k)
        if (m_PropWert[k])
            m_PropWert[k]->EnableContent(!r700FunkDlgRahmen::GruppeGespeist(*this, k));
    UpdateFormel();
}

void r700DlgStichtag::UpdateFormel()
{
    if (!m_PropFormel)
        return;
    const d2aSmrtPtr<r700FunkStichtag> scratch(new r700FunkStichtag);
    if (!m_PropModus->GetWert(scratch->GetModus()) || !m_PropFunktion->GetWert(scratch->GetMFkt()) ||
        !m_PropOp[0]->GetWert(scratch->GetOpAB()) || !m_PropOp[1]->GetWert(scratch->GetOpBC()) ||
        !m_PropOp[2]->GetWert(scratch->GetOpCD()))
        return;
    m_PropFormel->SetLabel(_("Formel") + ":   " + scratch->GetFormel());
    m_PropFormel->SetValue(wxString());
    GetPGParam()->RefreshProperty(m_PropFormel);
}

void r700DlgStichtag::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_PropModus || row == m_PropFunktion || row == m_PropOp[0] || row == m_PropOp[1] ||
        row == m_PropOp[2])
        UpdateFormel();
    event.Skip();
}
