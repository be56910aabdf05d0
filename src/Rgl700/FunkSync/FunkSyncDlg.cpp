// The synchronisation block's dialog.
#include "Rgl700/FunkSync/FunkSync.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <string>

// Builds the rows of the block's dialog and keeps them in step with the chosen mode. The mode
// decides the labels of the start and end rows of each time window, and changing it also puts new
// times into them. These times come from a temporary block, so the change handler leaves the
// edited block alone.
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSync, r700DlgFunktion);

r700DlgSync::r700DlgSync() = default;

r700DlgSync::r700DlgSync(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgSync::CreatePropGrid()
{
    using SyDlgF = r700FunkSync;
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Modus", "WMod", Glied<&r700FunkSync::GetMod>);
        bau.Wahl("Zyklisch", "WEinm", Glied<&r700FunkSync::GetEinm>)->SetLabel(wxString());
        // Every window row is made with the widest of its labels, so that the
        // fitted label column holds each; the state update gives its own.
        wxString breitestes;
        // Starting below zero lets the first label win even if its measured width is 0.
        int breite = -1;
        for (int32_t modus = 0; modus < 4; ++modus)
            for (bool start : {true, false}) {
                const wxString label = SyDlgF::GetZFLabel(modus, start);
                if (GetTextExtent(label).GetWidth() > breite) {
                    breite = GetTextExtent(label).GetWidth();
                    breitestes = label;
                }
            }
        for (int i = 0; i < SyDlgF::AnzZF; ++i) {
            bau.Kategorie(wxString::Format(ZOTr("Zeitfenster %d"), i + 1), wxString::Format("ZF%d", i + 1));
            const std::string von = wxString::Format("Wv%d", i + 1).utf8_string(),
                              bis = wxString::Format("Wb%d", i + 1).utf8_string();
            // The window number is captured by value, so each accessor keeps its own after the
            // loop has moved on.
            bau.Zahl("von", von.c_str(), [i](r700Funktion& f) -> Wert& { return Block(f).GetEin(i); })
                ->SetLabel(breitestes);
            bau.Zahl("bis", bis.c_str(), [i](r700Funktion& f) -> Wert& { return Block(f).GetAus(i); })
                ->SetLabel(breitestes);
        }
    });
}

void r700DlgSync::UpdatePropStates()
{
    // The row lookups below need built rows, so an earlier call ends here.
    if (!m_Nr.Gebaut())
        return;
    r700WertSyncModus modus("Mod", 0, U8);
    m_Nr.EnumZeile(WMod)->GetWert(modus);
    for (int i = 0; i < r700FunkSync::AnzZF; ++i) {
        GetZeile(Von(i))->SetLabel(r700FunkSync::GetZFLabel(modus.GetWert(), true));
        GetZeile(Bis(i))->SetLabel(r700FunkSync::GetZFLabel(modus.GetWert(), false));
    }
    GetPGParam()->Refresh();
}

void r700DlgSync::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    if (m_Nr.Gebaut() && event.GetProperty() == GetZeile(WMod)) {
        // A scratch block works out the times that go with the new mode.
        const d2aSmrtPtr<r700FunkSync> temp(new r700FunkSync);
        if (m_Nr.EnumZeile(WMod)->GetWert(temp->GetMod())) {
            // Has to come before the loop, which copies the times from the scratch block into the
            // rows.
            temp->SetZeitModus(temp->GetMod().GetWert(), true);
            for (int i = 0; i < r700FunkSync::AnzZF; ++i) {
                GetWertZeile(Von(i))->SetWert(temp->GetEin(i));
                GetWertZeile(Bis(i))->SetWert(temp->GetAus(i));
            }
        }
        // Runs even if the mode could not be read; only the times then stay as they were.
        UpdatePropStates();
    }
    event.Skip();
}
