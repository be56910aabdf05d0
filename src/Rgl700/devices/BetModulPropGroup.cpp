/*
 * Offers the modules that may take part in a function or device as rows of a property grid: one
 * for the count, a selector per place and, if wanted, a priority beneath each selector. An Init
 * collects the admissible modules, a Set fills the rows from those lists, and a Get turns the
 * selections back into ids and priorities, so the calls belong in that order. m_Anz holds the
 * count in force. OnAnzChanged has to run after the count row was edited, because the Get methods
 * read m_Anz and not the row.
 */
#include "Rgl700/devices/BetModulPropGroup.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/devices/DataVexaGeTyp.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/values/DataEinVar.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{

// The position doubles as the choice's value, so value and selection index are the same number.
wxPGChoices BetModulChoices(const wxArrayString& labels)
{
    wxPGChoices choices;
    for (size_t i = 0; i < labels.size(); ++i)
        choices.Add(labels[i], int(i));
    return choices;
}

wxString BetModulSelectorLabel(int32_t art, int nr)
{
    if (art == r700ZocoModul::Funktion)
        return wxString::Format(_("Funktion %d"), nr);
    if (art == r700ZocoModul::VexaGeraet)
        return wxString::Format(_("Gerät %d"), nr);
    return wxString();
}

// Null without a dialog or when its controller is of another class; the lists then offer nothing
// but the empty entry.
ReglerQ9* BetModulRegler(r700DataDlg* dlg)
{
    return dlg ? dynamic_cast<ReglerQ9*>(dlg->GetRegler()) : nullptr;
}

} // namespace

// Entry 0 stands for no module and has the id -1. Labels and ids grow together, so a row's
// selection index can be used directly as an index into ids.
void r700BetModulPropGroup::Auswahl::Reset()
{
    labels.clear();
    ids.clear();
    labels.Add("-------");
    ids.push_back(-1);
}

void r700BetModulPropGroup::Auswahl::Add(const r700ZocoModul& modul)
{
    labels.Add(modul.GetBez());
    ids.push_back(modul.GetId());
}

// Rows for all AnzBetMax places are created at once; the count merely shows or hides them later.
r700BetModulPropGroup::r700BetModulPropGroup(const int& art, bool withPrio)
    : m_Art("", art, U8), m_WithPrio(withPrio), m_AnzRow(new wxEnumProperty(_("Anzahl"), _("Anzahl")))
{
    for (int i = 0; i < AnzBetMax; ++i) {
        m_Selectors[size_t(i)] =
            new wxEnumProperty(BetModulSelectorLabel(art, i + 1), wxString::Format("BM%d", i + 1));
        if (m_WithPrio)
            m_Prios[size_t(i)] = new wxEnumProperty(_("Priorität"), wxString::Format("Prio%d", i + 1));
    }
    m_Liste.Reset();
}

r700BetModulPropGroup::~r700BetModulPropGroup()
{
    // Once appended, the grid owns every row.
    if (m_AnzRow->GetGrid() || m_AnzRow->GetParent())
        return;
    delete m_AnzRow;
    for (size_t i = 0; i < size_t(AnzBetMax); ++i) {
        delete m_Selectors[i];
        delete m_Prios[i];
    }
}

void r700BetModulPropGroup::AppendToGrid(wxPropertyGridInterface& grid)
{
    grid.Append(m_AnzRow);
    for (size_t i = 0; i < size_t(AnzBetMax); ++i) {
        grid.Append(m_Selectors[i]);
        // The priority is a child of its selector, which is why hiding a selector recursively
        // hides its priority as well.
        if (m_WithPrio)
            grid.AppendIn(m_Selectors[i], m_Prios[i]);
    }
}

// For a device whose participants are functions; with another art the call fails and the previous
// lists stay. Type RmfK9 gets a second list, because its places differ in which functions they
// admit. A function that suits both kinds of place appears in both lists.
void r700BetModulPropGroup::Init(r700DataDlg* dlg, const r700VexaGeTyp& geraetTyp)
{
    m_Dlg = dlg;
    if (m_Art.GetWert() != r700ZocoModul::Funktion) {
        wxFAIL_MSG("Assert failure in r700BetModulPropGroup::Init");
        return;
    }
    const int typ = geraetTyp.GetWert();
    m_Liste.Reset();
    m_Liste2.reset();
    if (typ == r700VexaGeTyp::RmfK9) {
        m_Liste2 = std::make_unique<Auswahl>();
        m_Liste2->Reset();
    }
    const ReglerQ9* regler = BetModulRegler(dlg);
    const r700Funktionen* funks = regler ? regler->GetFunktionen() : nullptr;
    if (!funks)
        return;
    for (const d2aSmrtPtr<r700Funktion>& funk : funks->GetListe()) {
        if (!funk)
            continue;
        if (r700VexaGeraete::IsBetFunkTypMgl(typ, 0, funk->GetFunkTyp()))
            m_Liste.Add(*funk);
        if (m_Liste2 && r700VexaGeraete::IsBetFunkTypMgl(typ, 1, funk->GetFunkTyp()))
            m_Liste2->Add(*funk);
    }
}

// For a function, whose participants are functions or devices depending on m_Art. One list serves
// all places here, so a second list left by an earlier Init is dropped.
void r700BetModulPropGroup::Init(r700DataDlg* dlg, const r700FunkTyp& funkTyp)
{
    m_Dlg = dlg;
    const int art = m_Art.GetWert();
    if (art != r700ZocoModul::Funktion && art != r700ZocoModul::VexaGeraet) {
        wxFAIL_MSG("Assert failure in r700BetModulPropGroup::Init");
        return;
    }
    const int typ = funkTyp.GetWert();
    m_Liste.Reset();
    m_Liste2.reset();
    const ReglerQ9* regler = BetModulRegler(dlg);
    if (!regler)
        return;
    if (art == r700ZocoModul::Funktion) {
        if (const r700Funktionen* funks = regler->GetFunktionen())
            for (const d2aSmrtPtr<r700Funktion>& funk : funks->GetListe())
                if (funk && r700Funktionen::IsBetFunkTypMgl(typ, r700FunkTyp("typ", funk->GetFunkTyp(), S8)))
                    m_Liste.Add(*funk);
    } else if (const r700VexaGeraete* geraete = regler->GetVexaGeraete()) {
        for (const d2aSmrtPtr<r700VexaGeraet>& geraet : geraete->GetListe())
            if (geraet && r700Funktionen::IsBetVexaGeTypMgl(typ, geraet->GetTyp().GetWert()))
                m_Liste.Add(*geraet);
    }
}

const r700BetModulPropGroup::Auswahl& r700BetModulPropGroup::AuswahlVon(int i) const
{
    // Places count from 0, so with a second list i = 1, shown to the user as number 2, draws from
    // it, while i = 0 and i = 2 use the first.
    return m_Liste2 && i % 2 == 1 ? *m_Liste2 : m_Liste;
}

void r700BetModulPropGroup::Set(const Wert& anz, const int ids[])
{
    // The count goes first: SetIds loops up to m_MaxAnz and shows rows according to m_Anz, and
    // SetAnz determines both.
    SetAnz(anz);
    SetIds(ids);
}

void r700BetModulPropGroup::Set(const Wert& anz, const int ids[], const Wert prios[], r700EinVar* const prioVars[])
{
    SetAnz(anz);
    SetIds(ids);
    if (!m_WithPrio) {
        wxFAIL_MSG("m_bWithPrio in r700BetModulPropGroup::Set");
        return;
    }
    SetPrios(prios, prioVars);
}

void r700BetModulPropGroup::Get(Wert& anz, int ids[]) const
{
    anz = m_Anz;
    GetIds(ids);
}

void r700BetModulPropGroup::Get(Wert& anz, int ids[], Wert prios[]) const
{
    Get(anz, ids);
    if (!m_WithPrio) {
        wxFAIL_MSG("m_bWithPrio in r700BetModulPropGroup::Get");
        return;
    }
    // prios needs room for m_MaxAnz values. A place beyond the count, a disabled row or one bound
    // to an r700EinVar yields 0, the same as the choice for off.
    for (int i = 0; i < m_MaxAnz; ++i) {
        const wxEnumProperty* row = m_Prios[size_t(i)];
        prios[i] = i >= m_Anz || m_PrioEV[size_t(i)] || !row->IsEnabled() ? 0 : std::max(0, row->GetChoiceSelection());
    }
}

int r700BetModulPropGroup::GetAnz() const
{
    // Selection 0 means the minimum: with a range of 2 to 6, selection 3 is a count of 5.
    return m_AnzRow->GetChoiceSelection() + m_MinAnz;
}

bool r700BetModulPropGroup::IsAnzProperty(const wxPGProperty* row) const
{
    return row && row == m_AnzRow;
}

void r700BetModulPropGroup::SetAnz(const Wert& anz)
{
    wxASSERT_MSG(anz.GetMax() <= AnzBetMax, "anz.GetMaxWert() <= AnzBetMax");
    m_MinAnz = std::max(0, int(anz.GetMin()));
    m_MaxAnz = std::clamp(int(anz.GetMax()), m_MinAnz, int(AnzBetMax));
    m_Anz = std::clamp(int(anz.GetWert()), m_MinAnz, m_MaxAnz);
    wxArrayString zahlen;
    for (int n = m_MinAnz; n <= m_MaxAnz; ++n)
        zahlen.Add(wxString::Format("%d", n));
    m_AnzRow->SetChoices(BetModulChoices(zahlen));
    // The choices begin at m_MinAnz, so a count of 3 in the range 1 to 4 selects index 2.
    m_AnzRow->SetChoiceSelection(m_Anz - m_MinAnz);
    // A lone place needs no number in its label.
    if (m_MaxAnz == 1) {
        const int32_t art = m_Art.GetWert();
        m_Selectors[0]->SetLabel(art == r700ZocoModul::Funktion     ? _("Funktion")
                                 : art == r700ZocoModul::VexaGeraet ? _("Gerät")
                                                                    : wxString());
    }
    m_AnzRow->Hide(m_MinAnz == m_MaxAnz);
    // Places from m_MaxAnz on are not touched by SetIds or SetPrios, so they are hidden here,
    // priority rows included.
    for (int i = m_MaxAnz; i < AnzBetMax; ++i)
        m_Selectors[size_t(i)]->Hide(true, wxPG_RECURSE);
}

void r700BetModulPropGroup::SetIds(const int ids[])
{
    // Reads m_MaxAnz ids, not just m_Anz of them. Places past the count are filled but hidden, so
    // they reappear with their module when the count is raised.
    for (int i = 0; i < m_MaxAnz; ++i) {
        const Auswahl& liste = AuswahlVon(i);
        wxEnumProperty* row = m_Selectors[size_t(i)];
        row->SetChoices(BetModulChoices(liste.labels));
        // A module that is gone or no longer qualifies falls back to none.
        int sel = 0;
        for (size_t p = 0; p < liste.ids.size(); ++p)
            if (liste.ids[p] == ids[i])
                sel = int(p);
        row->SetChoiceSelection(sel);
        ShowSelector(i, i < m_Anz);
    }
}

void r700BetModulPropGroup::GetIds(int ids[]) const
{
    for (int i = 0; i < m_MaxAnz; ++i) {
        // A hidden place may still hold a selection; it is reported as -1 all the same. The array
        // needs room for m_MaxAnz ids.
        ids[i] = -1;
        if (i >= m_Anz)
            continue;
        const Auswahl& liste = AuswahlVon(i);
        const int sel = m_Selectors[size_t(i)]->GetChoiceSelection();
        if (sel >= 0 && size_t(sel) < liste.ids.size())
            ids[i] = liste.ids[size_t(sel)];
        else if (sel >= 0)
            wxFAIL_MSG("idx < m_size");
    }
}

// Entry 0 is off and entry n is priority n, so index and priority agree. A value that no longer
// fits turns to off: after the count drops to 2 the entries are 0 to 2, and a former priority 3
// becomes 0.
void r700BetModulPropGroup::FillPrioChoices(int i, int sel)
{
    wxArrayString labels;
    labels.Add(_("Aus"));
    for (int n = 1; n <= m_Anz; ++n)
        labels.Add(wxString::Format("%d", n));
    wxEnumProperty* row = m_Prios[size_t(i)];
    row->SetChoices(BetModulChoices(labels));
    row->SetChoiceSelection(sel >= 0 && sel <= m_Anz ? sel : 0);
}

void r700BetModulPropGroup::SetPrios(const Wert prios[], r700EinVar* const prioVars[])
{
    for (int i = 0; i < m_MaxAnz; ++i) {
        wxEnumProperty* row = m_Prios[size_t(i)];
        // Remembered for later: OnAnzChanged must not give such a row number choices again, and
        // Get reports 0 for it.
        m_PrioEV[size_t(i)] = prioVars && prioVars[i] && prioVars[i]->IsBenutzt();
        if (m_PrioEV[size_t(i)]) {
            wxArrayString ev;
            ev.Add(_("E.V."));
            row->SetChoices(BetModulChoices(ev));
            row->SetChoiceSelection(0);
            row->Enable(false);
        } else {
            FillPrioChoices(i, prios[i].GetWert());
            row->Enable(true);
        }
    }
    for (int i = 0; i < m_MaxAnz; ++i)
        ShowSelector(i, i < m_Anz);
}

void r700BetModulPropGroup::ShowSelector(int i, bool show)
{
    // Not recursive, because the priority row gets its own call below.
    m_Selectors[size_t(i)]->Hide(!show, wxPG_DONT_RECURSE);
    if (m_WithPrio)
        m_Prios[size_t(i)]->Hide(!show);
}

void r700BetModulPropGroup::OnAnzChanged()
{
    // The clamp also covers a count row without a selection, where GetAnz yields m_MinAnz - 1.
    m_Anz = std::clamp(GetAnz(), m_MinAnz, m_MaxAnz);
    for (int i = 0; i < m_MaxAnz; ++i) {
        // The priorities on offer depend on the count. The old selection is read as the argument,
        // before FillPrioChoices replaces the choices.
        if (m_WithPrio && !m_PrioEV[size_t(i)])
            FillPrioChoices(i, m_Prios[size_t(i)]->GetChoiceSelection());
        ShowSelector(i, i < m_Anz);
    }
    // The dialog is told last, when the rows and m_Anz agree again.
    if (m_Dlg)
        m_Dlg->OnBetAnzChanged();
}
