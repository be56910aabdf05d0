// The synchronisation block's dialog.
#include "Rgl700/FunkSync/FunkSync.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/propgrid/propgrid.h>

#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgSync, r700DlgFunktion);

// clang-format off
wxBEGIN_EVENT_TABLE(r700DlgSync, r700DlgFunktion)
    EVT_PG_CHANGED(ID_R700_MODUL_PARAM_GRID, r700DlgSync::OnPropertyGridChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    r700FunkSync& Sy(r700Funktion & funk)
    {
        return static_cast<r700FunkSync&>(funk);
    }

} // namespace

r700DlgSync::r700DlgSync() = default;

r700DlgSync::r700DlgSync(wxWindow* parent) : r700DlgFunktion(parent)
{
    CreatePropGrid();
}

void r700DlgSync::CreatePropGrid()
{
    using SyDlgF = r700FunkSync;
    const d2aSmrtPtr<SyDlgF> vorlage(new SyDlgF);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700FunkDlgRahmen::NeueEinVarGruppen(*this, glieder);

    r700ZeilenBau bau(*this, m_Zeilen, m_Nr);
    bau.Wahl("Modus", "WMod", [](r700Funktion& f) -> WertEnum& { return Sy(f).GetMod(); });
    bau.Wahl("Zyklisch", "WEinm", [](r700Funktion& f) -> WertEnum& { return Sy(f).GetEinm(); })
        ->SetLabel(wxString());
    // Every window row is made with the widest of its labels, so that the
    // fitted label column holds each; the state update gives its own.
    wxString breitestes;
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
        bau.Zahl("von", von.c_str(), [i](r700Funktion& f) -> Wert& { return Sy(f).GetEin(i); })
            ->SetLabel(breitestes);
        bau.Zahl("bis", bis.c_str(), [i](r700Funktion& f) -> Wert& { return Sy(f).GetAus(i); })
            ->SetLabel(breitestes);
    }
    bau.Ende();

    r700FunkDlgRahmen::NeueAusVarGruppen(*this, glieder);
}

bool r700DlgSync::FunkToDlg(const r700FunkSync& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    UpdatePropStates();
    return ok;
}

bool r700DlgSync::DlgToFunk(r700FunkSync& funk)
{
    return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
}

void r700DlgSync::UpdatePropStates()
{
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
        const d2aSmrtPtr<r700FunkSync> temp(new r700FunkSync);
        if (m_Nr.EnumZeile(WMod)->GetWert(temp->GetMod())) {
            temp->SetZeitModus(temp->GetMod().GetWert(), true);
            for (int i = 0; i < r700FunkSync::AnzZF; ++i) {
                GetWertZeile(Von(i))->SetWert(temp->GetEin(i));
                GetWertZeile(Bis(i))->SetWert(temp->GetAus(i));
            }
        }
        UpdatePropStates();
    }
    event.Skip();
}
