// The dialog base of the peripheral devices and the edit every model runs.
#include "Rgl700/devices/DataVexaGeraetDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/devices/DataVexaAusgPropGroup.h"
#include "Rgl700/devices/DataVexaBlockierSchutzPropGroup.h"
#include "Rgl700/devices/DataVexaEingPropGroup.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/devices/DataVexaUniv.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOTranslation.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/app.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeraet, r700DlgZocoModul);

namespace
{

// Page numbers start at 0, so this is the second page of the notebook.
constexpr int VexaParameterSeite = 1;

// Group i of a list, or none (an internal error) when the list is shorter
// than the device's channels.
template <class G> G* VexaGruppe(const std::vector<std::unique_ptr<G>>& gruppen, size_t i)
{
    // The size is tested first so that a slot past the end is never read. The list keeps ownership
    // of the group returned.
    wxCHECK_MSG(i < gruppen.size() && gruppen[i], nullptr, "the dialog has a group for every channel");
    return gruppen[i].get();
}

// The group's variable into var, which stays with its own device (the
// group's working copy belongs to the dialog's copy of the device).
bool VexaNimmVar(r700EinVarVexaGePropGroup& group, r700EinVarVexaGe& var)
{
    // The group writes into a temporary, so var keeps its old contents when a row has no valid
    // value.
    r700EinVarVexaGe gelesen(var);
    if (!group.GetEinVar(gelesen))
        return false;
    var.Assign(gelesen);
    return true;
}

bool VexaNimmVar(r700AusVarVexaGePropGroup& group, r700AusVarVexaGe& var)
{
    r700AusVarVexaGe gelesen(var);
    if (!group.GetAusVar(gelesen))
        return false;
    var.Assign(gelesen);
    return true;
}

// The two overloads share one name so that the generic handler in OnParamChanged can show either
// kind of variable.
void VexaZeigeVar(r700EinVarVexaGePropGroup& group, const r700EinVarVexaGe& var)
{
    group.SetEinVar(var);
}

void VexaZeigeVar(r700AusVarVexaGePropGroup& group, const r700AusVarVexaGe& var)
{
    group.SetAusVar(var);
}

} // namespace

r700DlgVexaGeraet::r700DlgVexaGeraet() = default;

r700DlgVexaGeraet::r700DlgVexaGeraet(wxWindow* parent) : r700DlgZocoModul(parent)
{
    // The designation rows are appended before CreatePropGrid adds the link rows, which puts them
    // on top.
    m_BezPropGrp->AppendTo(*m_PGParam);
    // The qualified name fixes the call to this class; a constructor could not reach a derived
    // dialog's version anyway.
    r700DlgVexaGeraet::CreatePropGrid();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGeraet::OnParamChanged, this);
    m_PGAusVar->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGeraet::OnAusVarChanged, this);
}

r700DlgVexaGeraet::~r700DlgVexaGeraet() = default;

// The grid owns the rows appended here. The members only point to them, so they must not be
// deleted through these pointers.
void r700DlgVexaGeraet::CreatePropGrid()
{
    wxPGProperty* cat = m_PGParam->Append(new wxPropertyCategory(wxString(), "VexaAnb"));
    m_WAnbindung = new WertEnumProperty(ZOTr("Anbindung"), "WAnbindung");
    m_PGParam->AppendIn(cat, m_WAnbindung);
    m_WVexaId = new WertProperty(ZOTr("VEXA ID"), "WVexaId", wxString());
    m_PGParam->AppendIn(cat, m_WVexaId);
    for (int n = 1; n <= 3; ++n) {
        // The array counts from 0, while the row names and GetHopId count from 1: element 0 is the
        // row WHop1Id.
        m_WHopId[n - 1] =
            new WertProperty(wxString::Format(ZOTr("HOP%d ID"), n), wxString::Format("WHop%dId", n), wxString());
        m_PGParam->AppendIn(cat, m_WHopId[n - 1]);
    }
    m_WAutoVerb = new WertEnumProperty(ZOTr("Automatisch verbinden"), "WAutoVerb");
    m_PGParam->AppendIn(cat, m_WAutoVerb);
}

const r700ZocoModul* r700DlgVexaGeraet::GetModul() const
{
    return m_Geraet;
}

// Null without a grid or for an unknown name.
wxPGProperty* r700DlgVexaGeraet::GetZeile(const wxString& name) const
{
    return m_PGParam ? m_PGParam->GetPropertyByName(name) : nullptr;
}

WertProperty* r700DlgVexaGeraet::GetWertZeile(const wxString& name) const
{
    // The cast passes a null row through, so an unknown name and a row of another kind both give
    // null.
    return dynamic_cast<WertProperty*>(GetZeile(name));
}

WertEnumProperty* r700DlgVexaGeraet::GetEnumZeile(const wxString& name) const
{
    return dynamic_cast<WertEnumProperty*>(GetZeile(name));
}

// ---------------------------------------------------------------- groups

r700EinVarVexaGePropGroup* r700DlgVexaGeraet::NeueEinVarPropGrp(int idx, wxPropertyGridInterface& grid,
                                                                const r700EinVarVexaGe& var)
{
    // Later lookups use the index as the position in m_EVP, so the groups have to be created in
    // index order and without gaps. A refused index gives null.
    if (!NeueVarGruppe(idx, m_EVP.size(), true))
        return nullptr;
    auto& group = m_EVP.emplace_back(std::make_unique<r700EinVarVexaGePropGroup>(idx));
    group->SetEinVar(var);
    group->AppendTo(grid);
    return group.get();
}

r700AusVarVexaGePropGroup* r700DlgVexaGeraet::NeueAusVarPropGrp(int idx, wxPropertyGridInterface& grid,
                                                                const r700AusVarVexaGe& var)
{
    if (!NeueVarGruppe(idx, m_AVP.size(), false))
        return nullptr;
    auto& group = m_AVP.emplace_back(std::make_unique<r700AusVarVexaGePropGroup>(idx));
    group->AppendTo(grid);
    group->SetAusVar(var);
    return group.get();
}

int r700DlgVexaGeraet::NeueEinVarPropGrps(int first, wxPropertyGridInterface& grid,
                                          const r700VexaGeraet& geraet)
{
    // Remembered because loading, reading back and OnParamChanged add it to the channel position
    // to find the group: with first = 2, channel position 1 uses group 3. It is set even for a
    // device without channels.
    m_ErsteEVIO = first;
    const r700VexaUniv* univ = geraet.GetUniv();
    if (!univ)
        return 0;
    const int anz = int(univ->m_AusgEinVars.size());
    for (int i = 0; i < anz; ++i)
        NeueEinVarPropGrp(first + i, grid, *univ->m_AusgEinVars[size_t(i)]);
    return anz;
}

int r700DlgVexaGeraet::NeueAusVarPropGrps(int first, wxPropertyGridInterface& grid,
                                          const r700VexaGeraet& geraet)
{
    // The directions cross: each input channel goes with an output variable in m_AVP, each output
    // channel with an input variable in m_EVP.
    m_ErsteAVIO = first;
    const r700VexaUniv* univ = geraet.GetUniv();
    if (!univ)
        return 0;
    const int anz = int(univ->m_EingAusVars.size());
    for (int i = 0; i < anz; ++i)
        NeueAusVarPropGrp(first + i, grid, *univ->m_EingAusVars[size_t(i)]);
    return anz;
}

void r700DlgVexaGeraet::NeueEingPropGroups(wxPropertyGridInterface& grid, const r700VexaGeraet& geraet)
{
    const std::vector<r700VexaEingang>* eingaenge = geraet.GetEingaenge();
    // Groups are numbered from 1, so channel position 0 gets group number 1. The pointer is tested
    // before size() is read, and a device without inputs adds nothing.
    for (size_t n = 1; eingaenge && n <= eingaenge->size(); ++n)
        m_EingGrps.emplace_back(std::make_unique<r700VexaEingPropGroup>(int(n), this))->AppendTo(grid);
}

void r700DlgVexaGeraet::NeueAusgPropGroups(wxPropertyGridInterface& grid, const r700VexaGeraet& geraet)
{
    const std::vector<r700VexaAusgang>* ausgaenge = geraet.GetAusgaenge();
    const size_t anz = ausgaenge ? ausgaenge->size() : 0;
    for (size_t n = 1; n <= anz; ++n)
        m_AusgGrps.emplace_back(std::make_unique<r700VexaAusgPropGroup>(int(n), this))->AppendTo(grid);
    if (geraet.GetBlockierSchutz()) {
        // An earlier group's rows leave the grid with it.
        if (m_BsGrp && m_BsGrp->GetHead()->GetGrid())
            grid.DeleteProperty(m_BsGrp->GetHead());
        // Replacing the pointer destroys the earlier group, so its head row had to be taken off
        // the grid before this.
        m_BsGrp = std::make_unique<r700VexaBlockierSchutzPropGroup>(int(anz));
        m_BsGrp->AppendTo(grid);
    }
}

// ---------------------------------------------------------------- device and rows

bool r700DlgVexaGeraet::SetGeraet(r700VexaGeraet* geraet)
{
    wxCHECK_MSG(geraet, false, "no device to edit");
    ReglerQ9* regler = geraet->GetQ9();
    SetRegler(regler, r700VexaGeTyp::GetText(geraet->GetTyp().GetWert()));
    // Must be set before UpdateTitle, SetEinAusgaenge and UpdatePropStates, which all read the
    // bound device.
    m_Geraet = geraet;
    bool ok = m_BezPropGrp && m_BezPropGrp->LoadBez(regler, *geraet);
    UpdateTitle();
    // ChangeSelection switches the page without sending page-change events, which SetSelection
    // would do.
    if (m_Notebook && m_Notebook->GetPageCount() > VexaParameterSeite)
        m_Notebook->ChangeSelection(VexaParameterSeite);
    if (ok && m_WAnbindung) {
        const r700VexaGeAnb& anb = geraet->GetAnb();
        m_WAnbindung->SetWert(anb.GetAnbindung());
        m_WVexaId->SetWert(anb.GetFuGeId());
        for (int n = 1; n <= 3; ++n)
            m_WHopId[n - 1]->SetWert(anb.GetHopId(n));
        m_WAutoVerb->SetWert(anb.GetAutoVerb());
    }
    // Channels are loaded only if the designation could be loaded. After a failure the row states
    // are still updated, and false tells the caller that the rows are incomplete.
    if (ok && geraet->GetUniv())
        ok = SetEinAusgaenge(*geraet);
    r700DlgVexaGeraet::UpdatePropStates();
    return ok;
}

bool r700DlgVexaGeraet::SetEinAusgaenge(const r700VexaGeraet& geraet)
{
    wxCHECK_MSG(geraet.GetUniv(), false, "vexaGe_.m_Univ");
    // The groups are given the channel lists of this clone, so m_Kopie has to keep it alive after
    // the call. The bound device itself is not touched by edits in the rows.
    m_Kopie = dynamic_cast<r700VexaGeraet*>(geraet.Clone(clone_deep));
    wxCHECK_MSG(m_Kopie && m_Kopie->GetUniv(), false, "the device cannot be copied");
    r700VexaUniv& univ = *m_Kopie->GetUniv();
    ReglerQ9Access* regler = m_Geraet ? m_Geraet->GetQ9() : nullptr;
    for (size_t i = 0; i < univ.m_AusgEinVars.size(); ++i) {
        r700EinVarVexaGePropGroup* ev = VexaGruppe(m_EVP, size_t(m_ErsteEVIO) + i);
        if (!ev || !ev->SetEinVar(*univ.m_AusgEinVars[i]))
            return false;
    }
    for (size_t i = 0; i < univ.m_Eingaenge.size(); ++i) {
        r700VexaEingPropGroup* ein = VexaGruppe(m_EingGrps, i);
        // The input group also gets the output variable group of the same channel, which the last
        // loop fills.
        if (!ein || !ein->Set(regler, univ.m_Eingaenge, i, VexaGruppe(m_AVP, size_t(m_ErsteAVIO) + i)))
            return false;
        ein->CheckForMultiBez(&univ.m_Eingaenge);
    }
    for (size_t i = 0; i < univ.m_Ausgaenge.size(); ++i) {
        r700VexaAusgPropGroup* aus = VexaGruppe(m_AusgGrps, i);
        if (!aus || !aus->Set(regler, univ.m_Ausgaenge, i))
            return false;
        aus->CheckForMultiBez(&univ.m_Ausgaenge);
    }
    // A device with this protection needs a group that accepts it; a device without it passes.
    if (univ.m_BlockierSchutz && !(m_BsGrp && m_BsGrp->Set(*univ.m_BlockierSchutz)))
        return false;
    // Comes last, after the input channels have been set, because these groups were handed to the
    // input groups above.
    for (size_t i = 0; i < univ.m_EingAusVars.size(); ++i) {
        r700AusVarVexaGePropGroup* av = VexaGruppe(m_AVP, size_t(m_ErsteAVIO) + i);
        if (!av || !av->SetAusVar(*univ.m_EingAusVars[i]))
            return false;
    }
    return true;
}

// Stores the rows one after another and stops at the first invalid one, so false can leave geraet
// partly changed. For that reason the callers here pass a clone and not the bound device.
bool r700DlgVexaGeraet::GetGeraet(r700VexaGeraet& geraet)
{
    if (!m_BezPropGrp || !m_BezPropGrp->SaveBez(geraet))
        return false;
    if (m_WAnbindung) {
        r700VexaGeAnb& anb = geraet.GetAnb();
        m_WAnbindung->GetWert(anb.GetAnbindung());
        // Only the ID rows can end the reading here; the results of the two choice rows are not
        // used.
        if (!m_WVexaId->GetWert(anb.GetFuGeId()))
            return false;
        for (int n = 1; n <= 3; ++n)
            if (!m_WHopId[n - 1]->GetWert(anb.GetHopId(n)))
                return false;
        m_WAutoVerb->GetWert(anb.GetAutoVerb());
    }
    return !geraet.GetUniv() || GetEinAusgaenge(geraet);
}

// Goes through the groups in the same order as SetEinAusgaenge. A missing group or an invalid row
// ends it, with the channels before it already stored.
bool r700DlgVexaGeraet::GetEinAusgaenge(r700VexaGeraet& geraet)
{
    wxCHECK_MSG(geraet.GetUniv(), false, "vexaGe.m_Univ");
    r700VexaUniv& univ = *geraet.GetUniv();
    for (size_t i = 0; i < univ.m_AusgEinVars.size(); ++i) {
        r700EinVarVexaGePropGroup* ev = VexaGruppe(m_EVP, size_t(m_ErsteEVIO) + i);
        if (!ev || !VexaNimmVar(*ev, *univ.m_AusgEinVars[i]))
            return false;
    }
    for (size_t i = 0; i < univ.m_Eingaenge.size(); ++i) {
        r700VexaEingPropGroup* ein = VexaGruppe(m_EingGrps, i);
        if (!ein || !ein->Get(univ.m_Eingaenge, i))
            return false;
    }
    for (size_t i = 0; i < univ.m_Ausgaenge.size(); ++i) {
        r700VexaAusgPropGroup* aus = VexaGruppe(m_AusgGrps, i);
        if (!aus || !aus->Get(univ.m_Ausgaenge, i))
            return false;
    }
    if (univ.m_BlockierSchutz && !(m_BsGrp && m_BsGrp->Get(*univ.m_BlockierSchutz)))
        return false;
    for (size_t i = 0; i < univ.m_EingAusVars.size(); ++i) {
        r700AusVarVexaGePropGroup* av = VexaGruppe(m_AVP, size_t(m_ErsteAVIO) + i);
        if (!av || !VexaNimmVar(*av, *univ.m_EingAusVars[i]))
            return false;
    }
    return true;
}

d2aSmrtPtr<r700VexaGeraet> r700DlgVexaGeraet::KopieMitZeilen()
{
    if (!m_Geraet)
        return {};
    d2aSmrtPtr<r700VexaGeraet> kopie(dynamic_cast<r700VexaGeraet*>(m_Geraet->Clone(clone_deep)));
    // The result is not used: after an invalid row the copy has the rows read so far and the
    // device's stored values for the rest.
    if (kopie)
        GetGeraet(*kopie);
    return kopie;
}

// ---------------------------------------------------------------- title, designations, states

void r700DlgVexaGeraet::UpdateTitle()
{
    r700DataDlg::UpdateTitle();
    // The rows exist once they are on the grid.
    if (!m_Geraet || !m_BezPropGrp || !m_BezPropGrp->GetPropBez() || !m_BezPropGrp->GetPropBez()->GetGrid())
        return;
    const ReglerQ9* regler = m_Geraet->GetQ9();
    const r700VexaGeraete* geraete = regler ? regler->GetVexaGeraete() : nullptr;
    const wxString text = m_BezPropGrp->GetBezText();
    // Starts at 1 for the device itself: if two others carry the same text, 3 is passed on, and 1
    // means the text is used once.
    int n = 1;
    for (int i = 0; geraete && i < geraete->GetAnz(); ++i) {
        const r700VexaGeraet* anderes = geraete->Get(i);
        // The device skips itself by number, because the list holds its stored designation while
        // text comes from the rows and may already differ.
        if (anderes && anderes->GetNr() != m_Geraet->GetNr() && anderes->GetBez() == text)
            ++n;
    }
    m_BezPropGrp->MarkMultipleUse(n);
}

void r700DlgVexaGeraet::ShowBezDlg(r700BezPropGroup* rows)
{
    wxCHECK_RET(m_Geraet && rows, "no device bound");
    d2aSmrtPtr<r700VexaGeraet> kopie = KopieMitZeilen();
    wxCHECK_RET(kopie, "the device cannot be copied");
    BDBErsatz::Halter halter;
    // The list points into the copy, and ersatz points to the list, so both must live until the
    // designation dialog has returned.
    kopie->GetBezHalter(halter);
    BDBErsatz ersatz;
    ersatz.m_VexaGeraet = &halter;
    // The copy stands in for the bound device, so it goes in under that device's number.
    ersatz.m_VexaNr = m_Geraet->GetNr();
    DoShowBezDlg(&ersatz, rows);
    if (!kopie->GetUniv())
        return;
    // The user-defined texts may have changed: every channel shows its own
    // again, from the copy that has the rows' choices. The groups go on
    // editing a lasting copy of it, since this one is released on return.
    GetGeraet(*kopie);
    // Has to come before UpdateTitle, which reads the text back from these rows to count its uses.
    m_BezPropGrp->LoadBez(m_Geraet->GetQ9(), *kopie);
    UpdateTitle();
    SetEinAusgaenge(*kopie);
}

void r700DlgVexaGeraet::UpdatePropStates()
{
    // Without a device or a chosen link there is nothing to decide, and the rows stay as they are.
    if (!m_Geraet || !m_WAnbindung || m_WAnbindung->GetSelection() < 0)
        return;
    // The choice in the row counts, so the other rows follow a change before it is written to a
    // device.
    const int32_t anbindung = m_WAnbindung->GetWertAt(m_Geraet->GetAnb().GetAnbindung());
    // Repeaters and the automatic connection exist only for radio.
    const bool funk = anbindung == r700VexaGeAnbindung::Funk;
    // The casts give the list one element type, since the rows belong to two different classes.
    for (wxPGProperty* row :
         {static_cast<wxPGProperty*>(m_WHopId[0]), static_cast<wxPGProperty*>(m_WHopId[1]),
          static_cast<wxPGProperty*>(m_WHopId[2]), static_cast<wxPGProperty*>(m_WAutoVerb)})
        m_PGParam->HideProperty(row, !funk, wxPG_RECURSE);
}

void r700DlgVexaGeraet::UpdateSimValues()
{
    for (const auto& group : m_AVP)
        group->UpdateSimValue();
}

void r700DlgVexaGeraet::SetShowPins(bool eingaenge, bool on)
{
    // The flag names the kind of variable, not the channel: true reaches the input variables,
    // which go with the output channels.
    if (eingaenge)
        SetShowPin(m_EVP, on);
    else
        SetShowPin(m_AVP, on);
}

// ---------------------------------------------------------------- changes

void r700DlgVexaGeraet::OnParamChanged(wxPropertyGridEvent& event)
{
    // The designation rows of the dialog base see the event too.
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (!row || !m_Geraet)
        return;
    // A change of the link only shows or hides rows; no channel needs to be checked for it.
    if (row == m_WAnbindung) {
        UpdatePropStates();
        return;
    }
    // The group that owns the row handles it; then every group of its kind
    // checks its designation against all rows, and the variable of the
    // changed channel follows (its kind and range come from the channel).
    const auto behandle = [&](const auto& gruppen, auto liste, const auto& varGruppen, int erste, auto vars) {
        for (size_t i = 0; i < gruppen.size(); ++i) {
            if (!gruppen[i]->IsOwnProperty(row))
                continue;
            // Runs before the copy is made, so that the copy has the rows as the group left them.
            gruppen[i]->OnChanged(row);
            d2aSmrtPtr<r700VexaGeraet> kopie = KopieMitZeilen();
            r700VexaUniv* univ = kopie ? kopie->GetUniv() : nullptr;
            // Still reports the row as handled, since its owner was found and the other kind need
            // not be searched.
            if (!univ)
                return true;
            // The lists are passed as member pointers, so the same code serves inputs and outputs
            // and reads them from the fresh copy.
            for (const auto& gruppe : gruppen)
                gruppe->CheckForMultiBez(&(univ->*liste));
            // With erste = 1, a change in the second channel (i = 1) updates group 2 from variable
            // 1. The size test covers a channel that has no variable.
            if (auto* varGruppe = VexaGruppe(varGruppen, size_t(erste) + i);
                varGruppe && i < (univ->*vars).size())
                VexaZeigeVar(*varGruppe, *(univ->*vars)[i]);
            return true;
        }
        return false;
    };
    // The outputs are searched only when no input group owns the row. Each call must name the
    // channel list and the variable list that belong together.
    if (!behandle(m_EingGrps, &r700VexaUniv::m_Eingaenge, m_AVP, m_ErsteAVIO, &r700VexaUniv::m_EingAusVars))
        behandle(m_AusgGrps, &r700VexaUniv::m_Ausgaenge, m_EVP, m_ErsteEVIO, &r700VexaUniv::m_AusgEinVars);
}

void r700DlgVexaGeraet::OnAusVarChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    // Each group gets the event; this handler does not look for the one that owns the row.
    for (const auto& group : m_AVP)
        group->OnTimeoutVerhChanged(event);
}

// ---------------------------------------------------------------- the edit

bool r700EditVexaGeraet(r700VexaGeraet& editCopy, const r700VexaEditSchritte& schritte)
{
    // The canvas hands in an edit copy, while the dialog and the command work on its original.
    // Without an original, a drawing, a command processor or a create step, the edit ends before a
    // dialog is made.
    auto* geraet = dynamic_cast<r700VexaGeraet*>(editCopy.GetOriginal());
    d2aDrawing* drawing = geraet ? geraet->GetRoot() : nullptr;
    d2aCanvasCommandProcessor* processor = drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    if (!processor || !schritte.create)
        return false;
    // Connects the steps: writeBack fills it and change hands it to the command, so change needs a
    // successful writeBack first. The steps capture local variables by reference and are valid
    // only during this function.
    d2aSmrtPtr<r700VexaGeraet> kopie;
    r700EditSchritte modul;
    modul.create = [&]() -> std::unique_ptr<r700DataDlg> {
        std::unique_ptr<r700DlgVexaGeraet> dlg =
            schritte.create(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
        if (!dlg)
            return nullptr;
        // The model's own rows are filled only after the common ones have loaded; if loading
        // fails, the dialog is still returned.
        if (dlg->SetGeraet(geraet) && schritte.fill)
            schritte.fill(*dlg, *geraet);
        // Repeated after fill, which may have changed the rows since the call in SetGeraet.
        dlg->UpdatePropStates();
        return dlg;
    };
    modul.writeBack = [&](r700DataDlg& dlg) {
        // The cast holds because create returns only dialogs of this class or derived from it.
        auto& vexaDlg = static_cast<r700DlgVexaGeraet&>(dlg);
        // Each write-back starts from a new clone of the device, so nothing is left over from an
        // earlier attempt.
        kopie = dynamic_cast<r700VexaGeraet*>(geraet->Clone(clone_deep));
        if (!kopie)
            return false;
        // A row without a valid value ends the write-back; the copy goes
        // in as it then stands, as for the blocks that always take their
        // edit (r700FunkEditSchritte).
        if (vexaDlg.GetGeraet(*kopie) && schritte.writeBack)
            schritte.writeBack(vexaDlg, *kopie);
        // GetBez composes the text from the designation just written back, so this has to follow
        // GetGeraet. A text such as TMK Wand is stored with one blank on either side.
        kopie->Zoco::SetBez(" " + kopie->GetBez() + " ");
        return true;
    };
    // The constructor of the command lays the copy out again, so the edit does not have to call
    // Relayout itself.
    modul.change = [&]() -> d2aCommand* { return new d2aCommand_r700VexaGeraet(geraet, kopie.Get()); };
    return r700EditModul(*processor, geraet->GetClassInfo()->GetClassName() + wxString(" edit"), modul);
}
