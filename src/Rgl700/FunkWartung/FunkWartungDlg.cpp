// The maintenance block's dialog.
#include "Rgl700/FunkWartung/FunkWartung.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Shows the maintenance block's two values and its participants in a property grid and writes them
// back. The constructor builds the rows once; FunkToDlg then fills them from a block and DlgToFunk
// reads them into one. The participant rows are kept by m_Bet, apart from the table rows in
// m_Zeilen, so both directions handle them separately.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgWartung, r700DlgFunktion);

r700DlgWartung::r700DlgWartung() = default;

r700DlgWartung::r700DlgWartung(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgWartung::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Zahl("Gesamtlaufzeit", "WLaufzeit", Glied<&r700FunkWartung::GetLauf>);
        bau.Zahl(PTRNC_("16", "Erzeugerleistung"), "WBrLeistung", Glied<&r700FunkWartung::GetBr>);
        bau.Kategorie("Beteiligte Funktionen");
        m_Bet.AppendToGrid(*GetPGParam());
    });
}

bool r700DlgWartung::FunkToDlg(const r700FunkWartung& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    const r700BetModulList& bet = funk.GetBetFunks();
    int ids[r700FunkWartung::AnzBet];
    // All twelve ids are handed over, not just the first ones up to the count, so entries beyond
    // the count reach the dialog too.
    for (int i = 0; i < r700FunkWartung::AnzBet; ++i)
        ids[i] = bet.GetId(i);
    // The participants are offered whatever the groups gave.
    m_Bet.Init(this, r700FunkTyp("typ", r700FunkWartung::Typ, S8));
    // Init comes first with the block's type; only then are the count and the ids set.
    m_Bet.Set(bet.GetAnz(), ids);
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, glieder);
    UpdatePropStates();
    return ok;
}

bool r700DlgWartung::DlgToFunk(r700FunkWartung& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder);
    int ids[r700FunkWartung::AnzBet];
    m_Bet.Get(funk.GetBetF(), ids);
    for (int i = 0; i < r700FunkWartung::AnzBet; ++i)
        funk.GetBetFunks().SetId(i, ids[i]);
    // The chain stops at the first failure: if the inputs could not be read, neither the rows nor
    // the outputs are. The participants have been stored by then in either case.
    return ok && m_Zeilen.Get(funk) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgWartung::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    // Only a change of the count row needs work here; the event is passed on whichever row
    // changed.
    if (m_Bet.IsAnzProperty(event.GetProperty()))
        m_Bet.OnAnzChanged();
    event.Skip();
}
