// The solar priority's dialog.
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <algorithm>

// Edits the solar priority block: participants with their priorities, and the values of the
// subordinate timer. Fuellen and GetFunktion carry a block into the rows and back, with the
// participants passing through m_Bet and the other values through m_Zeilen. One rule ties the two
// together: the priority stage in m_WVorr may not exceed the participant count, and
// OnBetAnzChanged enforces it from the rows as they stand.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSolVor, r700DlgFunktion);

namespace
{

// The radiation input's group.
constexpr size_t SolVorStr = 1;

} // namespace

r700DlgSolVor::r700DlgSolVor() = default;

r700DlgSolVor::r700DlgSolVor(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgSolVor::CreatePropGrid()
{
    // Taken first, as the output groups at the end need this template.
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    r700FunkDlgRahmen::NeueKategorie(grid, "Beteiligte Funktionen / Vorrangzuordnung");
    m_Bet.AppendToGrid(grid);
    r700FunkDlgRahmen::NeueKategorie(grid, "Nachrangzeitglied");
    const auto zeile = [this, &grid](const char* label, const char* name,
                                     r700FunkZeilen::WertZugriff zugriff) {
        return m_Zeilen.AddWert(grid, ZOTr(label), name, wxString(), std::move(zugriff));
    };
    using F = r700Funktion;
    // This row and the next are kept as pointers because their range or state changes later; the
    // others are reached through m_Zeilen alone.
    m_WVorr = zeile("Ab Vorrangstufe", "WVorr", [](F& f) -> Wert& { return Block(f).GetVorr(); });
    m_WSchw = zeile("Schwellwert", "WSchw", [](F& f) -> Wert& { return Block(f).GetSchw(); });
    zeile("Laufzeit", "WLfz", [](F& f) -> Wert& { return Block(f).GetLauf(); });
    zeile("Wartezeit", "WWz", [](F& f) -> Wert& { return Block(f).GetWart(); });
    zeile(PTR_("Spüldauer"), "WSpd", [](F& f) -> Wert& { return Block(f).GetSpdr(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgSolVor::Fuellen(const r700FunkSolVor& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    const r700BetModulList& bet = funk.GetBetFunks();
    int ids[r700FunkSolVor::AnzBet];
    for (int i = 0; i < r700FunkSolVor::AnzBet; ++i)
        ids[i] = bet.GetId(i);
    m_Bet.Init(this, r700FunkTyp("typ", r700FunkSolVor::Typ, S8));
    // Passes the priorities together with the ids, so both parts of a participant's row are filled
    // in one step.
    m_Bet.Set(bet.GetAnz(), ids, funk.GetPrios().data(), nullptr);
    // Reads the count from m_Bet and the stage from its row, so it has to follow both fills.
    OnBetAnzChanged();
    UpdatePropStates();
    return ok;
}

bool r700DlgSolVor::GetFunktion(r700FunkSolVor& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder);
    // The participants are taken even when the variables were not.
    int ids[r700FunkSolVor::AnzBet];
    // Count and priorities are written directly into the block, the ids into the array and from
    // there by SetId.
    m_Bet.Get(funk.GetBetF(), ids, funk.GetPrios().data());
    for (int i = 0; i < r700FunkSolVor::AnzBet; ++i)
        funk.GetBetFunks().SetId(i, ids[i]);
    // Stops at the first failed step, so after a failure with the inputs the value rows and
    // outputs stay unread.
    return ok && m_Zeilen.Get(funk) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgSolVor::OnBetAnzChanged()
{
    // Without CreatePropGrid there is no stage row to adjust.
    if (!m_WVorr)
        return;
    const int32_t anz = m_Bet.GetAnz();
    // Starts from the value now in the row, so an edit not yet written to the block is kept.
    Wert vorr = m_WVorr->GetEditWert();
    // A stage above the count drops to it: stage 5 with 3 participants becomes 3, while stage 2
    // stays. A later rise of the count widens the range but does not bring the 5 back.
    const int32_t wert = std::min(vorr.GetWert(), anz);
    vorr.SetEhRange(Einheit::dimlos, {1, anz});
    vorr = wert;
    m_WVorr->SetWert(vorr);
}

void r700DlgSolVor::UpdatePropStates()
{
    // The threshold can be edited only while the radiation group is fed.
    if (m_WSchw)
        m_WSchw->EnableContent(r700FunkDlgRahmen::GruppeGespeist(*this, SolVorStr));
}

void r700DlgSolVor::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // Only the count row affects other rows here; the event is passed on in either case.
    if (m_Bet.IsAnzProperty(event.GetProperty()))
        m_Bet.OnAnzChanged();
    event.Skip();
}
