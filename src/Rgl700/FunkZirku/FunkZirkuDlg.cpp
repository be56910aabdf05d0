// The circulation's dialog.
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgZirku, r700DlgFunktion);

namespace
{

using r700FunkDlgRahmen::GruppeGespeist;

// Input groups by index.
constexpr size_t ZirkuWWT = 2, ZirkuSoll = 4, ZirkuSpT = 5;

} // namespace

// Needed by the class registration, which creates objects without arguments. It builds no rows;
// only the constructor with a parent does.
r700DlgZirku::r700DlgZirku() = default;

r700DlgZirku::r700DlgZirku(wxWindow* parent) : r700DlgFunkBlock(parent)
{
    CreatePropGrid();
}

void r700DlgZirku::CreatePropGrid()
{
    // Kept until the end of the method, because the output groups are built from it once the
    // parameter page is complete.
    const Vorlage vorlage = NeueEinVarGruppen();

    // The mode stands under the category without a label.
    r700FunkDlgRahmen::NeueParameterSeite(*this);
    wxPropertyGrid& grid = *GetPGParam();
    m_Modus = new WertEnumProperty(ZOTr("Betriebsart"), ZOTr("Betriebsart"));
    grid.Append(m_Modus);
    // Each call adds a row and enters it in m_Zeilen together with the function that finds its
    // value in a block. Fuellen and GetFunktion work through that list, so a row made this way
    // needs no further code there. The mode row is appended by hand and is therefore handled
    // separately in both.
    const r700FunkDlgRahmen::WertZeilen zeile{m_Zeilen, grid};
    r700FunkDlgRahmen::NeueKategorie(grid, "Zirkulation Rücklauf");
    m_Soll = zeile(PTR_("T.Zirku. Soll"), "Soll", true,
                   [](r700Funktion& f) -> Wert& { return Block(f).GetSoll().GetWert(); });
    m_DEin = zeile("Diff. Ein", "DEin", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDEin(); });
    m_DAus = zeile("Diff. Aus", "DAus", false, [](r700Funktion& f) -> Wert& { return Block(f).GetDAus(); });
    r700FunkDlgRahmen::NeueKategorie(grid, "Pulsbetrieb");
    m_dDEin = zeile(PTR_("dDiff. Ein"), "dDEin", false,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetdDEin(); });
    m_Lauf = zeile("Laufzeit", "Lauf", false, [](r700Funktion& f) -> Wert& { return Block(f).GetLauf(); });
    m_Pause =
        zeile("Pausenzeit", "Pause", false, [](r700Funktion& f) -> Wert& { return Block(f).GetPause(); });
    r700FunkDlgRahmen::NeueKategorie(grid, PTR_("Vermischungsschutz"));
    m_SpMin = zeile(PTR_("T.Speicher Min"), "SpMin", false,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetSpMin(); });
    m_DVerm = zeile(PTR_("Diff. Vermischung"), "DVerm", false,
                    [](r700Funktion& f) -> Wert& { return Block(f).GetDVerm(); });
    r700FunkDlgRahmen::FitParameter(*this);

    NeueAusVarGruppen(vorlage);
}

// Without a source at the hot water input only "Zeit" remains, and a mode of 2, say, is set to 0
// as well, so that the value never lies outside its own mask. Fuellen passes a copy, GetFunktion
// the block's own mode.
void r700DlgZirku::SetModusMaske(r700WertZirkuModus& modus) const
{
    if (GruppeGespeist(*this, ZirkuWWT)) {
        modus.SetMask(WertEnumMask());
    } else {
        modus.SetMask(r700ZirkuModusNurZeit());
        modus = 0;
    }
}

void r700DlgZirku::PulsZeilen(bool on)
{
    m_dDEin->EnableContent(on);
    m_Lauf->EnableContent(on);
    m_Pause->EnableContent(on);
}

bool r700DlgZirku::Fuellen(const r700FunkZirku& funk)
{
    bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    if (ok) {
        // The block on the drawing keeps its mode; only the row offers less.
        r700WertZirkuModus modus = funk.GetModus();
        SetModusMaske(modus);
        m_Modus->SetWert(modus);
        // Uses the mode after masking: a block holding "Puls" without a hot water source shows
        // "Zeit" with its pulse rows closed.
        PulsZeilen(modus.GetWert() != 0);
    }
    UpdatePropStates();
    return ok;
}

bool r700DlgZirku::GetFunktion(r700FunkZirku& funk)
{
    if (!r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder()))
        return false;
    // Narrows the mode of the block itself before the row's choice is read into it. When the other
    // rows cannot be read, the method has already returned and the mode is untouched.
    SetModusMaske(funk.GetModus());
    return m_Modus->GetWert(funk.GetModus());
}

void r700DlgZirku::UpdatePropStates()
{
    // Guards against a call before CreatePropGrid has made the rows.
    if (!m_Soll)
        return;
    // The two conditions run in opposite directions: a source at Soll replaces the fixed setpoint
    // and closes its row, while a source at SpT is what gives the mixing protection rows a meaning
    // and opens them.
    m_Soll->EnableContent(!GruppeGespeist(*this, ZirkuSoll));
    const bool spT = GruppeGespeist(*this, ZirkuSpT);
    m_SpMin->EnableContent(spT);
    m_DVerm->EnableContent(spT);
}

void r700DlgZirku::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (row == m_DEin || row == m_DAus) {
        // Holds the rule that LiesSatz checks on reading, Diff. Ein not above Diff. Aus, and
        // passes the row that was just edited.
        r700EnsurePropLessEqual(m_DEin, m_DAus, row);
    } else if (row == m_Modus) {
        // The choice's value is its position; "Zeit" is the first in every
        // list the row offers.
        const wxVariant wert = event.GetPropertyValue();
        // Only a long of 0 closes the pulse rows; a value of another type leaves them open.
        PulsZeilen(wert.GetType() != "long" || wert.GetLong() != 0);
    }
    event.Skip();
}
