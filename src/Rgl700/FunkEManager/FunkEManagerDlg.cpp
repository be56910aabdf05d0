// The energy manager's dialog.
#include "Rgl700/FunkEManager/FunkEManager.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Shows the mode, the own set value and the participants of the energy manager, and carries them
// between block and grid. The ordinary rows go through m_Zeilen, while the participants, whose
// number can change, are handled by m_Bet, which works on plain arrays of ids, priorities and
// input pointers. FunkToDlg fills both and DlgToFunk reads both back.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgEManager, r700DlgFunktion);

r700DlgEManager::r700DlgEManager() = default;

r700DlgEManager::r700DlgEManager(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgEManager::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Modus", "WModus", Glied<&r700FunkEManager::GetMode>);
        bau.Zahl(PTRNCCC_("16", "20", "22", "Sollwert"), "WSollw", EigenerWert(r700FunkEManager::Soll), true);
        bau.Kategorie("Beteiligte Funktionen / Vorrangzuordnung");
        m_Bet.AppendToGrid(*GetPGParam());
    });
}

bool r700DlgEManager::FunkToDlg(const r700FunkEManager& funk)
{
    // The block is the edit copy; the group only asks its inputs whether
    // they have sources.
    auto& block = const_cast<r700FunkEManager&>(funk);
    // The ids are gathered into a plain array, AnzBet long whatever the count is, because m_Bet
    // does not work on the block itself.
    int ids[r700FunkEManager::AnzBet];
    r700EinVar* prioVars[r700FunkEManager::AnzBet];
    for (int i = 0; i < r700FunkEManager::AnzBet; ++i) {
        ids[i] = block.GetBetFunks().GetId(i);
        prioVars[i] = &block.GetEingang(r700FunkEManager::Prio1 + i);
    }
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    // The participants are offered whatever the groups gave.
    m_Bet.Init(this, r700FunkTyp("typ", r700FunkEManager::Typ, S8));
    m_Bet.Set(block.GetBetF(), ids, block.GetPrios().data(), prioVars);
    UpdatePropStates();
    return ok;
}

bool r700DlgEManager::DlgToFunk(r700FunkEManager& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    // The rows are read only if the inputs were accepted. The participants below are read in
    // either case, and the outputs again only if everything before them succeeded.
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder) && m_Zeilen.Get(funk);
    int ids[r700FunkEManager::AnzBet];
    m_Bet.Get(funk.GetBetF(), ids, funk.GetPrios().data());
    // Completes the way back of the ids, which m_Bet.Get delivers in the local array, unlike the
    // count and priorities it writes into the block.
    for (int i = 0; i < r700FunkEManager::AnzBet; ++i)
        funk.GetBetFunks().SetId(i, ids[i]);
    return ok && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgEManager::UpdatePropStates()
{
    // The own set value can be edited only while no source feeds the Soll input.
    if (m_Nr.Gebaut())
        GetWertZeile(SollZeile)->EnableContent(
            !r700FunkDlgRahmen::GruppeGespeist(*this, r700FunkEManager::Soll));
}

void r700DlgEManager::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // A new participant count affects the participant rows, so m_Bet has to follow it at once.
    if (m_Bet.IsAnzProperty(event.GetProperty()))
        m_Bet.OnAnzChanged();
    event.Skip();
}
