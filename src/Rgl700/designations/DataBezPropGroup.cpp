// The designation rows of the parameter dialogs.
#include "Rgl700/designations/DataBezPropGroup.h"

#include "common/ZOFixedColours.h"

#include "../values/PropGroupRows.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezDlg.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/controller/ReglerQ9Access.h"
#include "Rgl700/designations/Uebersetzungsspeicher.h"

#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/intl.h>

namespace
{

// Without a prefix the bare base is the row name. With one, letter and number are appended:
// "BezGrp", 'A' and 3 give "BezGrpA3". That keeps the names apart when several groups share one
// grid.
wxString BezRowName(const char* base, char prefix, int prefixNr)
{
    return prefix ? wxString::Format("%s%c%d", base, prefix, prefixNr) : wxString(base);
}

// The value stored with each choice is its position, so a row's selection can serve directly as
// group, number or index.
wxPGChoices Positionen(const wxArrayString& texte)
{
    wxPGChoices choices;
    for (size_t i = 0; i < texte.size(); ++i)
        choices.Add(texte[i], static_cast<int>(i));
    return choices;
}

// The language the controller's user-defined designations are written in.
wxString SpracheBDB(const ReglerQ9Access* regler)
{
    // A missing controller and missing settings both yield "none", the same code an undefined
    // language has.
    const r700GeraeteEinst* einst = regler ? regler->GetGeraeteEinst() : nullptr;
    return einst ? einst->GetSpracheBDB() : wxString("none");
}

// Entry 0 is blank and stands for no index, so the selected position is the index itself: 17
// entries for 0 to 16.
wxArrayString Indizes()
{
    wxArrayString texte;
    texte.Add(wxString());
    for (int i = 1; i <= 16; ++i)
        texte.Add(wxString::Format("%d", i));
    return texte;
}

} // namespace

r700BezPropGroup::BezProperty::BezProperty(const wxString& label, const wxString& name,
                                           r700BezPropGroup* group)
    : wxEnumProperty(label, name), m_Group(group)
{
}

bool r700BezPropGroup::BezProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    // Only the button next to the drop-down is handled here. All other events must reach the base
    // class, or the drop-down would stop working.
    if (event.GetEventType() != wxEVT_BUTTON)
        return wxEnumProperty::OnEvent(grid, primary, event);
    if (m_Group->GetDlg())
        m_Group->GetDlg()->ShowBezDlg(m_Group);
    // False tells the grid that this event brought no value to commit. The dialog has already set
    // the rows through DoShowBezDlg.
    return false;
}

r700BezPropGroup::r700BezPropGroup(r700DataDlg* dlg, char prefix, int prefixNr)
    : m_Dlg(dlg), m_PropGrp(new wxEnumProperty(_("Bez.-Gruppe"), BezRowName("BezGrp", prefix, prefixNr))),
      m_PropBez(new BezProperty(_("Bezeichnung"), BezRowName("BezBez", prefix, prefixNr), this)),
      m_PropIdx(new wxEnumProperty(_("Bez.-Index"), BezRowName("BezIdx", prefix, prefixNr), Indizes()))
{
}

r700BezPropGroup::~r700BezPropGroup()
{
    // A grid owns and deletes the rows appended to it, so the rows cannot simply be deleted here.
    r700rows::DeleteFree({m_PropGrp, m_PropBez, m_PropIdx});
}

void r700BezPropGroup::AppendTo(wxPropertyGridInterface& grid)
{
    grid.Append(m_PropGrp);
    grid.Append(m_PropBez);
    grid.Append(m_PropIdx);
    // A marking made before the rows had a grid shows now.
    if (m_MultipleUse > 1)
        MarkMultipleUse(m_MultipleUse);
}

// Fills the rows from the designation and keeps the controller for a later DoShowBezDlg. The lists
// and m_SelGrp must be set before UpdateBezChoices, which picks the texts by them.
bool r700BezPropGroup::LoadBez(ReglerQ9Access* regler, r700Bezeichnung& bez)
{
    m_Regler = regler;
    m_BezGruppen = bez.GetBezGruppen();
    m_PropGrp->SetChoices(Positionen(m_BezGruppen));
    m_BezListen = bez.GetBezListe();
    m_PropBez->SetEditor(wxPGEditor_ChoiceAndButton);
    m_SelGrp = bez.GetBezGrp();
    m_PropGrp->SetChoiceSelection(m_SelGrp);
    UpdateBezChoices(bez.GetBezNr());
    m_SelIdx = bez.GetBezIdx();
    m_PropIdx->SetChoiceSelection(m_SelIdx);
    return true;
}

// Offers the texts of the group in m_SelGrp and selects nr. A group without a list leaves the
// drop-down empty.
void r700BezPropGroup::UpdateBezChoices(int nr)
{
    wxArrayString texte;
    if (m_SelGrp >= 0 && size_t(m_SelGrp) < m_BezListen.size())
        texte = m_BezListen[size_t(m_SelGrp)].GetBezShortList();
    m_PropBez->SetChoices(Positionen(texte));
    // An open drop-down offers the old texts until its control is rebuilt.
    wxPropertyGrid* grid = m_PropBez->GetGrid();
    if (grid && grid->GetSelection() == m_PropBez && grid->GetEditorControl())
        grid->RefreshEditor();
    // The selection comes after SetChoices because it is a position in the new list.
    m_PropBez->SetChoiceSelection(nr);
    m_SelNr = nr;
}

bool r700BezPropGroup::SaveBez(r700Bezeichnung& bez) const
{
    // The values are taken from the rows, not from the m_Sel fields.
    bez.SetBez(m_PropGrp->GetChoiceSelection(), m_PropBez->GetChoiceSelection(),
               m_PropIdx->GetChoiceSelection());
    return true;
}

void r700BezPropGroup::Enable(bool on)
{
    m_PropGrp->Enable(on);
    m_PropBez->Enable(on);
    m_PropIdx->Enable(on);
}

bool r700BezPropGroup::HasProperty(const wxPGProperty* row) const
{
    // Rows are compared by pointer, so a null row belongs to no group.
    return row && (row == m_PropGrp || row == m_PropBez || row == m_PropIdx);
}

bool r700BezPropGroup::IsPropertyBez(const wxPGProperty* row) const
{
    return row && row == m_PropBez;
}

// Keeps the m_Sel fields in step with the rows after the user's edits; GetBezText and the dialog
// work from these fields.
void r700BezPropGroup::OnPropertyChanged(wxPGProperty* row)
{
    if (row == m_PropGrp) {
        const int grp = m_PropGrp->GetChoiceSelection();
        // Choosing the same group again must not reset the number and the index.
        if (grp == m_SelGrp)
            return;
        m_SelGrp = grp;
        // Number and index belong to the old group's list. Going from group 2, number 5, index 3
        // to group 4 gives 4, 0, 0.
        UpdateBezChoices(0);
        m_PropIdx->SetChoiceSelection(0);
        m_SelIdx = 0;
    } else if (row == m_PropBez)
        m_SelNr = m_PropBez->GetChoiceSelection();
    else if (row == m_PropIdx)
        m_SelIdx = m_PropIdx->GetChoiceSelection();
}

wxString r700BezPropGroup::GetBezText() const
{
    if (m_SelGrp < 0 || size_t(m_SelGrp) >= m_BezListen.size())
        return wxString();
    return r700Bezeichnung::ComposeBez(m_BezListen[size_t(m_SelGrp)].GetBezShortList(), m_SelNr, m_SelIdx);
}

// Lets the user pick a designation and edit the user-defined texts. OK takes over both, No only
// the texts, and any other result neither.
void r700BezPropGroup::DoShowBezDlg(const BDBErsatz* ersatz)
{
    r700BenDefBezListe* liste = m_Regler ? m_Regler->GetBenDefBezListe() : nullptr;
    ReglerQ9SimAccess* drawing = m_Dlg ? m_Dlg->GetRegler() : nullptr;
    d2aCommandProcessor* processor = drawing ? drawing->GetDrawingCommandProcessor() : nullptr;
    // Without the drawing's history the edited texts could not be kept: the
    // dialog is not offered at all.
    wxCHECK_RET(liste && processor && !m_BezListen.empty(), "drawing");
    const wxString sprache = SpracheBDB(m_Regler);

    r700BezDlg dlg(m_Dlg);
    if (dlg.GetLastBez().GetColumns().empty())
        return;
    dlg.FillGrid(m_BezGruppen, m_BezListen, *liste, m_SelGrp, m_SelNr, sprache, ersatz);
    const int result = dlg.ShowModal();
    if (result != wxID_OK && result != wxID_NO) {
        dlg.GetLastBez().SetModified(false);
        return;
    }
    // The edits go into a copy. The controller's list must stay as it was until the command is
    // submitted, because UpdateLastDesignations is given the old and the new texts.
    r700BenDefBezListe neu(*liste);
    int grp = -1, nr = -1;
    dlg.GetResult(neu, grp, nr);
    dlg.UpdateLastDesignations(*liste, neu, sprache);
    // A group or number of -1 means nothing was picked, and the rows keep their selection.
    if (result == wxID_OK && grp >= 0 && size_t(grp) < m_BezListen.size() && nr >= 0) {
        m_PropGrp->SetChoiceSelection(grp);
        m_SelGrp = grp;
        UpdateBezChoices(nr);
    }
    processor->Submit(new d2aCommand_r700BenDefBez(liste, neu), true);
    // The last list is the user-defined one and is refilled now that the command has been
    // submitted.
    r700GetBenDefBezList(m_Regler, m_BezListen.back());
    // With four lists the user-defined group is 3, and 3 + 1 == 4. Only then does the drop-down
    // show texts that may have changed; the selected number stays.
    if (size_t(m_SelGrp) + 1 == m_BezListen.size())
        UpdateBezChoices(m_SelNr);
    if (m_Dlg)
        m_Dlg->UpdateTitle();
}

// From a count of 2 on, the designation and index rows turn light yellow; below that they return
// to the theme's colours. The group row is left alone.
void r700BezPropGroup::MarkMultipleUse(int count)
{
    m_MultipleUse = count;
    // Cell colours need the grid's columns: rows not yet on a grid keep the
    // count until AppendTo.
    if (!m_PropBez->GetParentState() || !m_PropIdx->GetParentState())
        return;
    for (wxPGProperty* row : {static_cast<wxPGProperty*>(m_PropBez), static_cast<wxPGProperty*>(m_PropIdx)}) {
        if (count < 2)
            ZOThemeRow(*row);
        else
            ZOColourRow(*row, wxColour(255, 250, 150));
    }
    if (wxPropertyGrid* grid = m_PropBez->GetGrid())
        grid->Refresh();
}
