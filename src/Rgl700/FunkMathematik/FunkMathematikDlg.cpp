// The mathematics block's dialog.
#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgMathematik, r700DlgFunktion);

namespace
{

const char* const MathDlgErgebnis[4] = {PTR_("Ergebnis (Freigabe = Aus)"), PTR_("Ergebnis ABCD (Frg.=Aus)"),
                                        PTR_("Ergebnis AB (Frg.=Aus)"), PTR_("Ergebnis CD (Frg.=Aus)")};
const char* const MathDlgErgebnisName[4] = {"WEFgA", "WEFgAABCD", "WEFgAAB", "WEFgACD"};
const char* const MathDlgOpName[3] = {"WOpAB", "WOpBC", "WOpCD"};

} // namespace

r700DlgMathematik::r700DlgMathematik() = default;

r700DlgMathematik::r700DlgMathematik(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    const Vorlage vorlage = NeueEinVarGruppen();

    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    m_PropFktGr = m_Zeilen.AddEnum(grid, ZOTr("Funktionsgröße"), "WFktGr",
                                   [](r700Funktion& f) -> WertEnum& { return Block(f).GetFktGr(); });
    m_Zeilen.AddEnum(grid, _("Runden"), "WRunden",
                     [](r700Funktion& f) -> WertEnum& { return Block(f).GetRund(); });
    grid.Append(new wxPropertyCategory(wxString(), "Ergebnisse"));
    for (int32_t i = 1; i <= 4; ++i)
        m_PropWert[size_t(i - 1)] = m_Zeilen.AddWert(
            grid, wxGetTranslation(MathDlgErgebnis[i - 1]), MathDlgErgebnisName[i - 1], _("E.V."),
            [i](r700Funktion& f) -> Wert& { return Block(f).GetEingang(i).GetWert(); });
    m_PropFormel = new wxPropertyCategory(_("Formel"), PTRNC_("22", "Formel"));
    grid.Append(m_PropFormel);
    m_PropFunktion = m_Zeilen.AddEnum(grid, _("Funktion"), "WFunktion",
                                      [](r700Funktion& f) -> WertEnum& { return Block(f).GetFunk(); });
    using OpZugriff = r700WertMathOperator& (r700FunkMathematik::*)();
    const OpZugriff ops[3] = {&r700FunkMathematik::GetOpAB, &r700FunkMathematik::GetOpBC,
                              &r700FunkMathematik::GetOpCD};
    for (int32_t i = 5; i <= 8; ++i) {
        const char buchstabe = char('A' + i - 5);
        m_PropWert[size_t(i - 1)] = m_Zeilen.AddWert(
            grid, vorlage.block->GetEingang(i).GetLabel(), wxString::Format("WEinVar%c", buchstabe),
            _("E.V."), [i](r700Funktion& f) -> Wert& { return Block(f).GetEingang(i).GetWert(); });
        if (i == 8)
            break;
        const size_t n = size_t(i - 5);
        const OpZugriff op = ops[n];
        m_PropOp[n] = m_Zeilen.AddEnum(grid, wxString::Format(_("Operator %d"), int(n + 1)), MathDlgOpName[n],
                                       [op](r700Funktion& f) -> WertEnum& { return (Block(f).*op)(); });
    }
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgMathematik::Fuellen(const r700FunkMathematik& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdateFormel();
    UpdatePropStates();
    return ok;
}

void r700DlgMathematik::UpdatePropStates()
{
    for (size_t i = 1; i <= m_PropWert.size(); ++i) {
        const r700EinVar* ev = r700FunkDlgRahmen::GruppenEinVar(*this, i);
        if (m_PropWert[i - 1])
            m_PropWert[i - 1]->EnableContent(!ev || !ev->IsBenutzt());
    }
}

void r700DlgMathematik::UpdateFormel()
{
    if (!m_PropFormel)
        return;
    const auto text = [](const WertEnumProperty* row) { return row->GetValueAsString(); };
    m_PropFormel->SetLabel(
        _("Formel") + ":   " +
        r700MathFormel(text(m_PropFunktion), text(m_PropOp[0]), text(m_PropOp[1]), text(m_PropOp[2])));
    GetPGParam()->RefreshProperty(m_PropFormel);
}

void r700DlgMathematik::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_PropFktGr) {
        const d2aSmrtPtr<r700FunkMathematik> temp(new r700FunkMathematik);
        bool ok = m_PropFktGr->GetWert(temp->GetFktGr());
        for (int32_t i = 1; ok && i <= 4; ++i)
            ok = m_PropWert[size_t(i - 1)]->GetWert(temp->GetEingang(i).GetWert());
        if (ok) {
            temp->SetFktGr(temp->GetFktGr());
            for (int32_t i = 1; i <= 4; ++i)
                m_PropWert[size_t(i - 1)]->SetWert(temp->GetEingang(i).GetWert());
        }
    } else if (row == m_PropFunktion || row == m_PropOp[0] || row == m_PropOp[1] || row == m_PropOp[2])
        UpdateFormel();
    event.Skip();
}
