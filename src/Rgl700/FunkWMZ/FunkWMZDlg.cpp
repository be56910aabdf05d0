// The heat meter's dialog.
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

// Builds the heat meter's parameter rows and disables those whose value comes from a connected
// input. The rows for the readings are built by a shared part, m_Stand.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgWMZ, r700DlgFunktion);

r700DlgWMZ::r700DlgWMZ() = default;

r700DlgWMZ::r700DlgWMZ(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgWMZ::CreatePropGrid()
{
    using W = r700FunkWMZ;
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Zahl("Frostschutz", "WFrost", Glied<&r700FunkWMZ::GetFrost>, true);
        bau.Zahl(PTRNCC_("16", "20", "Durchfluss"), "WFluss", EigenerWert(W::Fluss), true);
        bau.Zahl("Preis pro Einheit", "WPreis", EigenerWert(W::Preis), true);
        bau.Wahl("Rücklaufsperre", "WRzSperre", Glied<&r700FunkWMZ::GetRzSp>);
        // The shared part gets an accessor to the block's meter and adds its rows after the four
        // above.
        m_Stand.Baue(bau, [](r700Funktion& f) -> r700Zaehlerstand& { return Block(f).GetZs(); });
    });
}

void r700DlgWMZ::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700FunkDlgRahmen::GruppeGespeist;
    // Rows 2, 3 and 4 are antifreeze, flow and price in the order they were built, so a row
    // inserted before them would shift these numbers. The antifreeze share depends on the heat
    // capacity input.
    GetWertZeile(2)->EnableContent(!GruppeGespeist(*this, r700FunkWMZ::Waermekap));
    GetWertZeile(3)->EnableContent(!GruppeGespeist(*this, r700FunkWMZ::Fluss));
    GetWertZeile(4)->EnableContent(!GruppeGespeist(*this, r700FunkWMZ::Preis));
}

// The rows follow no other row; the designation rows see the event after.
void r700DlgWMZ::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}
