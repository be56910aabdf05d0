// The solar start's dialog.
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Edits the solar start block: mode, activation time, the times of both modes, start conditions
// and the list of participants. CreatePropGrid builds the rows and keeps pointers to those whose
// state can change; Fuellen loads a block into them and GetFunktion writes them back.
// UpdatePropStates derives the enabled rows from the mode row and the connected inputs, so it has
// to run after filling and after each mode change. Participants travel apart from the other
// values, through m_Bet and a local id array.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSolStart, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

// Input groups by index.
constexpr size_t SolStartStr = 1, SolStartTemp = 2;

} // namespace

r700DlgSolStart::r700DlgSolStart() = default;

r700DlgSolStart::r700DlgSolStart(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgSolStart::CreatePropGrid()
{
    // Must precede the output groups, which are built from this template at the end.
    const Vorlage vorlage = NeueEinVarGruppen();

    // The mode stands under the category without a label.
    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    using F = r700Funktion;
    m_WModus = m_Zeilen.AddEnum(grid, ZOTr("Modus"), "WModus",
                                [](F& f) -> WertEnum& { return Block(f).GetModus(); });
    // Translates the label, adds the row and returns it, so that callers can keep the pointer. The
    // rows for begin and end drop it, as they are never switched.
    const auto zeile = [this, &grid](const char* label, const char* name,
                                     r700FunkZeilen::WertZugriff zugriff) {
        return m_Zeilen.AddWert(grid, ZOTr(label), name, wxString(), std::move(zugriff));
    };
    r700FunkDlgRahmen::NeueKategorie(grid, "Aktivierungszeit");
    zeile("von", "WAnfang", [](F& f) -> Wert& { return Block(f).GetAnfang(); });
    zeile("bis", "WEnde", [](F& f) -> Wert& { return Block(f).GetEnde(); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTRNC_("22", "Solarstart"));
    // Rows of both modes are created once and stay in the grid; UpdatePropStates switches their
    // content instead of removing them.
    m_WSpuel = zeile(PTR_("Spülzeit"), "WSpuel", [](F& f) -> Wert& { return Block(f).GetSpuel(); });
    m_WInt = zeile("Intervallzeit", "WInt", [](F& f) -> Wert& { return Block(f).GetInt(); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTRNC_("22", "Drainback"));
    m_WFuell = zeile(PTR_("Füllzeit"), "WFuell", [](F& f) -> Wert& { return Block(f).GetFuell(); });
    m_WBlock = zeile("Blockierzeit", "WBlock", [](F& f) -> Wert& { return Block(f).GetBlock(); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Startbedingung"));
    m_WAktG = zeile(PTR_("Aktivierungsgradient"), "WAktG", [](F& f) -> Wert& { return Block(f).GetAktG(); });
    m_WAktS = zeile(PTR_("Strahlungsschwelle"), "WAktS", [](F& f) -> Wert& { return Block(f).GetAktS(); });
    r700FunkDlgRahmen::NeueKategorie(grid, "Beteiligte Funktionen");
    m_Bet.AppendToGrid(grid);
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgSolStart::Fuellen(const r700FunkSolStart& funk)
{
    // Filled first, because UpdatePropStates below reads the mode back from its row, not from the
    // block.
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    const r700BetModulList& bet = funk.GetBetFunks();
    int ids[r700FunkSolStart::AnzBet];
    for (int i = 0; i < r700FunkSolStart::AnzBet; ++i)
        ids[i] = bet.GetId(i);
    // Prepares the participant rows for this block type before Set gives them the count and ids.
    // All AnzBet ids are handed over, also those beyond the count.
    m_Bet.Init(this, r700FunkTyp("typ", r700FunkSolStart::Typ, S8));
    m_Bet.Set(bet.GetAnz(), ids);
    UpdatePropStates();
    return ok;
}

bool r700DlgSolStart::GetFunktion(r700FunkSolStart& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    const bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder);
    // The participants are taken even when the variables were not.
    int ids[r700FunkSolStart::AnzBet];
    // Writes the count straight into the block, while the ids go through the array and are stored
    // one by one.
    m_Bet.Get(funk.GetBetF(), ids);
    for (int i = 0; i < r700FunkSolStart::AnzBet; ++i)
        funk.GetBetFunks().SetId(i, ids[i]);
    // Evaluation stops at the first failure: if the inputs could not be read, neither the value
    // rows nor the outputs are written to the block.
    return ok && m_Zeilen.Get(funk) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

void r700DlgSolStart::UpdatePropStates()
{
    // The mode row exists only after CreatePropGrid, which the default constructor does not call;
    // without it there is nothing to switch.
    if (!m_WModus)
        return;
    // A scratch mode receives the row's current choice, so the rows follow the edit before
    // anything reaches the block.
    r700StartModus modus("Modus", 0, U8);
    m_WModus->GetWert(modus);
    const bool solarstart = modus.GetWert() == 0;
    const bool str = GruppeGespeist(*this, SolStartStr);
    m_WSpuel->EnableContent(solarstart);
    m_WInt->EnableContent(solarstart);
    m_WFuell->EnableContent(!solarstart);
    m_WBlock->EnableContent(!solarstart);
    // Gradient and threshold exclude each other: a fed radiation group enables the threshold and
    // locks the gradient, even if the temperature is fed as well. With neither input fed, both are
    // locked.
    m_WAktG->EnableContent(solarstart && !str && GruppeGespeist(*this, SolStartTemp));
    m_WAktS->EnableContent(str);
}

void r700DlgSolStart::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    // Two rows have effects on others: the participant count, handled by m_Bet, and the mode. The
    // rest need no update.
    if (m_Bet.IsAnzProperty(row))
        m_Bet.OnAnzChanged();
    else if (row == m_WModus)
        UpdatePropStates();
    // Lets further handlers of the event run too.
    event.Skip();
}
