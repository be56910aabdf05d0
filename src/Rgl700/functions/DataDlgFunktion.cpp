// The dialog base of the function blocks and the edit every block runs.
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/button.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgFunktion, r700DlgZocoModul);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgFunktion, r700DlgZocoModul)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgFunktion::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    constexpr int ParameterSeite = 1;

} // namespace

r700DlgFunktion::r700DlgFunktion() = default;

r700DlgFunktion::r700DlgFunktion(wxWindow* parent) : r700DlgZocoModul(parent) {}

void r700DlgFunktion::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}

r700DlgFunktion::~r700DlgFunktion() = default;

const r700ZocoModul* r700DlgFunktion::GetModul() const
{
    return m_Funktion;
}

bool r700DlgFunktion::SetFunktion(r700Funktion* funk)
{
    wxCHECK_MSG(funk, false, "no block to edit");
    ReglerQ9* regler = funk->GetQ9();
    SetRegler(dynamic_cast<ReglerQ9SimAccess*>(regler), funk->GetTypName().Strip(wxString::both));
    m_Funktion = funk;
    const bool ok = m_BezPropGrp && m_BezPropGrp->LoadBez(regler, *funk);
    UpdateTitle();
    if (m_Notebook && m_Notebook->GetPageCount() > ParameterSeite)
        m_Notebook->ChangeSelection(ParameterSeite);
    return ok;
}

r700EinVarPropGroup* r700DlgFunktion::NeueEinVarPropGrp(int idx, wxPropertyGridInterface& grid,
                                                        const r700EinVar& var)
{
    if (!NeueVarGruppe(idx, m_EVP.size(), true))
        return nullptr;
    auto& group = m_EVP.emplace_back(std::make_unique<r700EinVarPropGroup>(idx));
    group->SetEinVar(var);
    group->AppendTo(grid);
    return group.get();
}

r700AusVarPropGroup* r700DlgFunktion::NeueAusVarPropGrp(int idx, wxPropertyGridInterface& grid,
                                                        const r700AusVar& var)
{
    if (!NeueVarGruppe(idx, m_AVP.size(), false))
        return nullptr;
    auto& group = m_AVP.emplace_back(std::make_unique<r700AusVarPropGroup>(idx));
    group->SetAusVar(var);
    group->AppendTo(grid);
    return group.get();
}

void r700DlgFunktion::SetShowPins(bool eingaenge, bool on)
{
    if (eingaenge)
        SetShowPin(m_EVP, on);
    else
        SetShowPin(m_AVP, on);
}

bool r700DlgFunktion::ApplyBez(r700Funktion& funk) const
{
    return m_BezPropGrp && m_BezPropGrp->SaveBez(funk);
}

void r700DlgFunktion::ShowBezDlg(r700BezPropGroup* rows)
{
    wxCHECK_RET(m_Funktion && rows, "no block bound");
    d2aSmrtPtr<r700Funktion> kopie(dynamic_cast<r700Funktion*>(m_Funktion->Clone(1)));
    wxCHECK_RET(kopie, "the block cannot be copied");
    rows->SaveBez(*kopie);
    BDBErsatz ersatz;
    ersatz.m_Funktion = kopie.Get();
    ersatz.m_FunktionNr = m_Funktion->GetNr();
    DoShowBezDlg(&ersatz, rows);
}

void r700DlgFunktion::UpdateTitle()
{
    r700DataDlg::UpdateTitle();
    // The rows exist once the block's dialog has put them on its grid.
    if (!m_Funktion || !m_BezPropGrp || !m_BezPropGrp->GetPropBez() || !m_BezPropGrp->GetPropBez()->GetGrid())
        return;
    const ReglerQ9* regler = m_Funktion->GetQ9();
    const r700Funktionen* funks = regler ? regler->GetFunktionen() : nullptr;
    const wxString text = m_BezPropGrp->GetBezText();
    int n = 1;
    for (int i = 0; funks && i < funks->GetAnz(); ++i) {
        const r700Funktion* andere = funks->GetFunk(i);
        if (andere->GetNr() != m_Funktion->GetNr() && andere->GetBez() == text)
            ++n;
    }
    m_BezPropGrp->MarkMultipleUse(n);
}

void r700DlgFunktion::UpdateSimValues()
{
    for (const auto& group : m_AVP)
        group->UpdateSimValue();
}

// ---------------------------------------------------------------- the edit

bool r700EditFunktion(r700Funktion& editCopy, const r700FunkEditSchritte& schritte)
{
    auto* funk = dynamic_cast<r700Funktion*>(editCopy.GetOriginal());
    d2aDrawing* drawing = funk ? funk->GetRoot() : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!processor)
        return false;
    // The dialog shows and edits the edit copy, which may already hold more
    // than the block (a block's start of edit brings it up to date); the
    // command then hands the copy's data to the block.
    const int nummer = funk->GetNum();
    r700EditSchritte modul;
    modul.create = [&]() -> std::unique_ptr<r700DataDlg> {
        std::unique_ptr<r700DlgFunktion> dlg = schritte.create();
        if (dlg->SetFunktion(&editCopy) && schritte.fill)
            schritte.fill(*dlg, editCopy);
        dlg->UpdatePropStates();
        return dlg;
    };
    modul.writeBack = [&](r700DataDlg& dlg) {
        auto& funkDlg = static_cast<r700DlgFunktion&>(dlg);
        const bool ganz = funkDlg.ApplyBez(editCopy) && schritte.writeBack(funkDlg, editCopy);
        if (!ganz && !schritte.immerUebernehmen)
            return false;
        editCopy.SetNumBez(nummer, editCopy.GetBez());
        return true;
    };
    modul.change = [&]() -> d2aCommand* { return new d2aCommand_r700Funktion(funk, &editCopy); };
    return r700EditModul(*processor, funk->GetClassInfo()->GetClassName() + wxString(" edit"), modul);
}
