// The cascade's dialog and the block's edit through it.
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOTranslation.h"

#include <wx/propgrid/propgrid.h>

// Edits a cascade in a property grid, with a second cascade, m_Kaskade, working out which stage
// counts and order values fit together. Fuellen carries a block into the rows and from there into
// the working cascade. When a count or order row changes, OnPropertyGridChanged passes the change
// to the working cascade and writes the corrected values back to the rows. GetFunktion finally
// takes the rows, along with the working cascade's masks, into the block it is given.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgKaskade, r700DlgFunktion);

namespace
{

constexpr size_t KaskDlgAnz = r700FunkKaskade::AnzPos;

// Count and allowed counts of a position from another one.
void KaskUebernimm(r700WertZuordErz& ziel, const r700WertZuordErz& quelle)
{
    // The mask goes first, so that the count is set under its own allowed counts and not under
    // those the position had before.
    ziel.SetMask(quelle.GetMask());
    ziel = quelle.GetWert();
}

} // namespace

// No rows exist after this constructor, which is why Fuellen and UpdatePropStates look at
// m_ZuErz[0] first. The working cascade is made without pins, as the dialog uses only its values,
// labels and names.
r700DlgKaskade::r700DlgKaskade() : m_Kaskade(new r700FunkKaskade(false)) {}

r700DlgKaskade::r700DlgKaskade(wxWindow* parent)
    : r700DlgFunkBlock(parent), m_Kaskade(new r700FunkKaskade(false))
{
    CreatePropGrid();
}

r700DlgKaskade::~r700DlgKaskade() = default;

void r700DlgKaskade::CreatePropGrid()
{
    const Vorlage vorlage = NeueEinVarGruppen();

    wxPropertyGrid& grid = *GetPGParam();
    GetBezPropGroup()->AppendTo(grid);
    // A row holds an accessor instead of a pointer to a value, so the same rows serve whichever
    // block is passed in later.
    const auto wert = [this, &grid](const wxString& label, const wxString& name,
                                    r700FunkZeilen::WertZugriff zugriff) {
        return m_Zeilen.AddWert(grid, label, name, wxString(), std::move(zugriff));
    };
    // These names belong to the grid and may differ from the block's keys: the minimum run time of
    // position A is MinlaufA here but LfztA in the block.
    const auto posName = [](const char* stamm, size_t k) {
        return wxString::Format("%s%c", stamm, char('A' + k));
    };

    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Zeitverzögerung Kaskadenstufen"));
    for (size_t n = 0; n < KaskDlgAnz; ++n)
        m_Verz[n] =
            wert(wxString::Format(ZOTr("Stufe %d"), int(n + 1)), wxString::Format("Stf%d", int(n + 1)),
                 [n](r700Funktion& f) -> Wert& { return Block(f).GetVerz(n); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Erzeugerzuordnung"));
    // The label stays empty until UpdatePropStates assigns the letters, which depend on the
    // counts.
    for (size_t k = 0; k < KaskDlgAnz; ++k)
        m_ZuErz[k] = m_Zeilen.AddEnum(grid, wxString(), posName("ZuordErz", k),
                                      [k](r700Funktion& f) -> WertEnum& { return Block(f).GetZuErz(k); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Mindestlaufzeit Erzeuger"));
    for (size_t k = 0; k < KaskDlgAnz; ++k)
        m_Lfzt[k] = wert(wxString(), posName("Minlauf", k),
                         [k](r700Funktion& f) -> Wert& { return Block(f).GetLfzt(k); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Erzeugerreihenfolge"));
    for (size_t k = 0; k < KaskDlgAnz; ++k)
        m_Zuord[k] = wert(wxString(), posName("Zuord", k),
                          [k](r700Funktion& f) -> Wert& { return Block(f).GetZuord(k); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Automatischer Erzeugertausch"));
    for (size_t k = 0; k < KaskDlgAnz; ++k)
        m_Tausch[k] = m_Zeilen.AddEnum(grid, wxString(), posName("Tausch", k),
                                       [k](r700Funktion& f) -> WertEnum& { return Block(f).GetTausch(k); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Unterschied Betriebsdauer für Erzeugertausch"));
    m_Diff = wert(ZOTr("Differenz"), "DiffBetrStd",
                  [](r700Funktion& f) -> Wert& { return Block(f).GetDiffBetrStd(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

bool r700DlgKaskade::Fuellen(const r700FunkKaskade& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    // The working cascade takes the rows' counts and order values; a
    // position the block covers comes back as "unb" in UpdatePropStates.
    if (m_ZuErz[0]) {
        for (size_t k = 0; k < KaskDlgAnz; ++k)
            m_ZuErz[k]->GetWert(m_Kaskade->GetZuErz(k));
        ZuordLesen();
    }
    // Runs even if filling reported a failure; ok is only passed on to the caller.
    UpdatePropStates();
    return ok;
}

// Stops at the first row that does not deliver its value, so after false the block may hold a
// mixture of new and old values.
bool r700DlgKaskade::GetFunktion(r700FunkKaskade& funk)
{
    const r700FunkGlieder glieder = funk.Glieder();
    bool ok = r700FunkDlgRahmen::LesenEinVar(*this, funk, glieder);
    for (size_t n = 0; ok && n < KaskDlgAnz; ++n)
        ok = m_Verz[n]->GetWert(funk.GetVerz(n));
    // The allowed counts go with the block even when an earlier step
    // failed: the count rows' choices are looked up in them.
    for (size_t k = 0; k < KaskDlgAnz; ++k)
        funk.GetZuErz(k).SetMask(m_Kaskade->GetZuErz(k).GetMask());
    if (!ok)
        return false;
    // The rows of each position into the member get gives.
    const auto zeilen = [](const auto& rows, auto get) {
        for (size_t k = 0; k < KaskDlgAnz; ++k)
            if (!rows[k]->GetWert(get(k)))
                return false;
        return true;
    };
    if (!zeilen(m_ZuErz, [&funk](size_t k) -> WertEnum& { return funk.GetZuErz(k); }) ||
        !zeilen(m_Lfzt, [&funk](size_t k) -> Wert& { return funk.GetLfzt(k); }) ||
        !zeilen(m_Zuord, [&funk](size_t k) -> Wert& { return funk.GetZuord(k); }) ||
        !zeilen(m_Tausch, [&funk](size_t k) -> WertEnum& { return funk.GetTausch(k); }))
        return false;
    return m_Diff->GetWert(funk.GetDiffBetrStd()) && r700FunkDlgRahmen::LesenAusVar(*this, glieder);
}

// GetWert of a row writes into the value passed to it, so the data goes from the rows into the
// working cascade.
void r700DlgKaskade::ZuordLesen()
{
    for (size_t k = 0; k < KaskDlgAnz; ++k)
        m_Zuord[k]->GetWert(m_Kaskade->GetZuord(k));
}

void r700DlgKaskade::UpdatePropStates()
{
    if (!m_ZuErz[0])
        return;
    r700FunkKaskade& kaskade = *m_Kaskade;
    // The counts have to be settled first, because the ranges and the following order values are
    // derived from them. The loop then shows the corrected results in the rows.
    kaskade.UpdateZuordErz();
    kaskade.UpdateErzReihenfolge();
    for (size_t k = 0; k < KaskDlgAnz; ++k) {
        m_ZuErz[k]->SetWert(kaskade.GetZuErz(k));
        m_Zuord[k]->SetWert(kaskade.GetZuord(k));
    }

    // The groups of the generator-dependent variables take its labels.
    const auto& evp = GetEVP();
    // Group 0 is the enable of the function itself, so position k has group 1 + k.
    for (size_t k = 0; k < KaskDlgAnz && 1 + k < evp.size(); ++k)
        evp[1 + k]->SetLabel(kaskade.GetFreig(k).GetLabel());
    const auto& avp = GetAVP();
    for (size_t i = 0; i < avp.size(); ++i) {
        // The indices follow GetAV: demands, operating hours, run time counters and ranks. The
        // labels at 8 to 15, 24 and 41 do not depend on the counts and stay as they are.
        const bool erzeuger = i < 8 || (i >= 16 && i < 24) || (i >= 25 && i < 41);
        if (erzeuger)
            avp[i]->SetLabel(kaskade.GetAV(int32_t(i))->GetLabel());
    }

    // Letters go to the positions where a generator starts.
    const wxString erzeuger = ZOTr("Erzeuger %s");
    const std::array<wxString, KaskDlgAnz> buchstaben = r700FunkKaskade::GetErzeugerBuchstaben();
    size_t buchstabe = 0;
    for (size_t k = 0; k < KaskDlgAnz; ++k) {
        // A covered position has no count or exchange setting to choose, so those rows disappear.
        // Its order value follows from the generator's first stage and is shown but locked. With
        // counts beginning 2, 0, 1, the letters A and B go to the first and third position, while
        // the names further down read A1, A2, B.
        const bool erster = kaskade.GetZuErz(k).GetWert() != 0;
        m_ZuErz[k]->Hide(!erster);
        m_Tausch[k]->Hide(!erster);
        m_Zuord[k]->Enable(erster);
        if (erster) {
            const wxString label = wxString::Format(erzeuger, buchstaben[buchstabe++]);
            m_ZuErz[k]->SetLabel(label);
            m_Tausch[k]->SetLabel(label);
        }
    }
    // Every stage has its own minimum run time and order value.
    const wxArrayString names = kaskade.GetErzeugerNames();
    for (size_t k = 0; k < KaskDlgAnz; ++k) {
        m_Lfzt[k]->SetLabel(wxString::Format(erzeuger, names[k]));
        m_Zuord[k]->SetLabel(wxString::Format(erzeuger, names[k]));
    }
    GetPGParam()->Refresh();
}

// The working cascade still holds the count from before the change, so alt has to be taken before
// the row is read into it. The difference tells how many positions the later generators move.
void r700DlgKaskade::ZuErzGeaendert(size_t k)
{
    r700FunkKaskade& kaskade = *m_Kaskade;
    const int32_t alt = kaskade.GetZuErz(k).GetWert();
    m_ZuErz[k]->GetWert(kaskade.GetZuErz(k));
    const int32_t neu = kaskade.GetZuErz(k).GetWert();
    const auto n = int32_t(KaskDlgAnz);
    if (neu > alt) {
        // The later counts move towards H; the last ones are dropped.
        const int32_t d = neu - alt;
        // Runs down from H so that each count is read before it is overwritten. Take 1, 2, 0, 1,
        // 1, 1, 1, 1 with A raised to 2: the 2 moves from B to C and its 0 from C to D.
        // UpdatePropStates then covers B, which gives 2, 0, 2, 0, 1, 1, 1, 1.
        for (int32_t j = n - 1; j >= 2; --j)
            if (j - d > int32_t(k))
                KaskUebernimm(kaskade.GetZuErz(size_t(j)), kaskade.GetZuErz(size_t(j - d)));
        // A count that has moved may reach beyond H, so it is cut to the positions left: 1 at j =
        // 7, 2 at j = 6.
        for (int32_t j = n - 1; j >= 2; --j) {
            const int32_t grenze = n - j;
            if (kaskade.GetZuErz(size_t(j)).GetWert() > grenze)
                kaskade.GetZuErz(size_t(j)) = grenze;
        }
    } else if (neu < alt) {
        // They move towards A; the last ones come back as "1-stufig".
        const int32_t d = alt - neu;
        // Runs upwards, again to read each count before overwriting it. Take 3, 0, 0, 1, 1, 1, 1,
        // 1 with A lowered to 1: d is 2, B to F take the counts of D to H, and G and H become 1.
        for (int32_t i = std::max(1, int32_t(k) + 1); i < n; ++i) {
            r700WertZuordErz& ziel = kaskade.GetZuErz(size_t(i));
            if (i + d < n) {
                KaskUebernimm(ziel, kaskade.GetZuErz(size_t(i + d)));
            } else {
                // Replaces a mask that may have allowed only 0; UpdatePropStates sets the fitting
                // one afterwards.
                ziel.SetMask(WertEnumMask());
                ziel = 1;
            }
        }
    }
    // Order values do not move with the counts. Each position starts from the one its row shows,
    // and UpdatePropStates recomputes those of the covered positions.
    ZuordLesen();
    UpdatePropStates();
}

void r700DlgKaskade::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    for (size_t k = 0; k < KaskDlgAnz; ++k) {
        if (row == m_ZuErz[k]) {
            ZuErzGeaendert(k);
            GetPGParam()->SelectProperty(row, true);
        } else if (row == m_Zuord[k]) {
            // A new order value leaves counts, names and hidden rows untouched, so refreshing the
            // eight order rows is enough.
            m_Zuord[k]->GetWert(m_Kaskade->GetZuord(k));
            m_Kaskade->UpdateErzReihenfolge();
            for (size_t i = 0; i < KaskDlgAnz; ++i)
                m_Zuord[i]->SetWert(m_Kaskade->GetZuord(i));
            GetPGParam()->SelectProperty(row, true);
        }
    }
    // Lets further handlers of this event run as well.
    event.Skip();
}

// ------------------------------------------------------------------- edit

bool r700FunkKaskade::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // Ties the block to its dialog class; the two arguments of DoStartEdit play no part.
    return r700FunkDlgRahmen::StartEdit<r700FunkKaskade, r700DlgKaskade>(*this, 410);
}
