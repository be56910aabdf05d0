// The heat meter's dialog.
#include "Rgl700/FunkWMZ/FunkWMZ.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgWMZ, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgWMZ, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgWMZ::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkWMZ& Wmz(r700Funktion & funk)
    {
        return static_cast<r700FunkWMZ&>(funk);
    }

} // namespace

r700DlgWMZ::r700DlgWMZ() = default;

r700DlgWMZ::r700DlgWMZ(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgWMZ::CreatePropGrid()
{
    using W = r700FunkWMZ;
    const d2aSmrtPtr<r700FunkWMZ> vorlage(new r700FunkWMZ);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    bau.Zahl(
        "Frostschutz", "WFrost", [](r700Funktion& f) -> Wert& { return Wmz(f).GetFrost(); }, true);
    bau.Zahl(
        "Durchfluss", "WFluss",
        [](r700Funktion& f) -> Wert& { return Wmz(f).GetEingang(W::Fluss).GetWert(); }, true);
    bau.Zahl(
        "Preis pro Einheit", "WPreis",
        [](r700Funktion& f) -> Wert& { return Wmz(f).GetEingang(W::Preis).GetWert(); }, true);
    bau.Wahl("Rücklaufsperre", "WRzSperre", [](r700Funktion& f) -> WertEnum& { return Wmz(f).GetRzSp(); });
    m_Stand.Baue(bau, [](r700Funktion& f) -> r700Zaehlerstand& { return Wmz(f).GetZs(); });
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgWMZ::FunkToDlg(const r700FunkWMZ& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgWMZ::DlgToFunk(r700FunkWMZ& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgWMZ::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    GetWertZeile(2)->EnableContent(!GruppeGespeist(*this, r700FunkWMZ::Waermekap));
    GetWertZeile(3)->EnableContent(!GruppeGespeist(*this, r700FunkWMZ::Fluss));
    GetWertZeile(4)->EnableContent(!GruppeGespeist(*this, r700FunkWMZ::Preis));
}

// The rows follow no other row; the designation rows see the event after.
void r700DlgWMZ::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}
