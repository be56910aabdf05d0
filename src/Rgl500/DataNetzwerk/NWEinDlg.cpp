// The network-input dialog: the link of one network input at a time (bus,
// sending node and its output) and the timeouts of all of them; in status
// mode it also offers the entry of all network inputs.
#include "Rgl500/DataNetzwerk/NetzwerkDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500NWEinDlg, r500DataDlg);

wxBEGIN_EVENT_TABLE(r500NWEinDlg, r500DataDlg) EVT_COMBOBOX(r500NWDlg::IdTyp, r500NWEinDlg::OnTyp)
    EVT_COMBOBOX(r500NWDlg::IdNummer, r500NWEinDlg::OnNummer)
        EVT_COMBOBOX(r500NWDlg::IdBus, r500NWEinDlg::OnBus) wxEND_EVENT_TABLE()

            r500NWEinDlg::r500NWEinDlg(wxWindow* parent)
    : r500NWDlg(parent)
{
    CreateControls();
    GetSizer()->Fit(this);
    Centre();
}

void r500NWEinDlg::CreateControls()
{
    CreateKopf();
    const int b = FromDIP(5);
    const int breite = ZOStdBreiten::WertEinheit();
    wxPanel* parameter = NeueSeite(wxGetTranslation("Parameter"));
    m_Bus = new r500WertJitBox(parameter, IdBus, Zeile("Quelle"), breite, wxString());
    m_NWKnoten = new r500WertJitBox(parameter, wxID_ANY, Zeile("NW.Knoten"), breite, wxString());
    m_NWAusgang =
        new r500WertJitBox(parameter, wxID_ANY, Zeile(PTRNCC_("16", "22", "Ausgang")), breite, wxString());
    for (r500WertJitBox* row : {m_Bus, m_NWKnoten, m_NWAusgang})
        parameter->GetSizer()->Add(row, 0, wxEXPAND | wxALL, b);

    wxPanel* timeouts = NeueSeite(wxGetTranslation("Timeouts"));
    auto* grid = new wxFlexGridSizer(2, b, 4 * b);
    for (int k = 0; k < 4; ++k)
        for (const char* art : {PTR_("Digital Eing. %d..%d:"), PTR_("Analog Eing. %d..%d:")}) {
            const wxString label = wxString::Format(wxGetTranslation(art), 4 * k + 1, 4 * k + 4);
            auto* row = new r500WertJitBox(timeouts, wxID_ANY, label, breite, wxString());
            grid->Add(row, 0, wxEXPAND);
            m_Timeouts.push_back(row);
        }
    timeouts->GetSizer()->Add(grid, 0, wxALL, b);
    CreateKnoepfe(ZOTr("Parameter übernehmen und Eingang zuweisen"),
                  ZOTr("Parameter übernehmen, aber Eingang nicht zuweisen"));
}

void r500NWEinDlg::Set(RGL500* regler, int n, bool statusModus)
{
    m_Status = statusModus;
    m_TypWahl->Clear();
    for (const char* text : {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"), PTRNC_("22", "Analog")})
        m_TypWahl->Append(wxGetTranslation(text));
    if (statusModus)
        m_TypWahl->Append(wxGetTranslation("Alle Eing."));
    // Outside status mode the entry of all inputs is not offered.
    SetzeAllgemein(regler, ZOTr("Netzwerk Eingänge"), n,
                   statusModus ? r500Netzwerk::Alle : r500Netzwerk::Alle - 1);
    for (int k = 0; k < 4; ++k) {
        GetTimeout(false, k)->SetWert(m_Netz.m_TimeoutDig[size_t(k)]);
        GetTimeout(true, k)->SetWert(m_Netz.m_TimeoutAna[size_t(k)]);
    }
    SetEingang(m_Aktuell);
    m_Notebook->SetSelection(1);
}

bool r500NWEinDlg::Get()
{
    GetEingang(m_Aktuell);
    HoleAllgemein();
    for (int k = 0; k < 4; ++k) {
        GetTimeout(false, k)->GetWert(m_Netz.m_TimeoutDig[size_t(k)]);
        GetTimeout(true, k)->GetWert(m_Netz.m_TimeoutAna[size_t(k)]);
    }
    return true;
}

void r500NWEinDlg::SetEingang(int n)
{
    const r500NWEingang& e = m_Netz.m_Eingaenge[size_t(n)];
    m_GewBus = e.m_Bus.GetWert();
    m_Bus->SetWert(e.m_Bus);
    m_NWKnoten->SetWert(e.m_Knoten);
    m_NWAusgang->SetWert(e.m_Ausgang);
    UpdateTyp();
    UpdateTitle();
}

void r500NWEinDlg::GetEingang(int n)
{
    r500NWEingang& e = m_Netz.m_Eingaenge[size_t(n)];
    m_Bus->GetWert(e.m_Bus);
    m_NWKnoten->GetWert(e.m_Knoten);
    m_NWAusgang->GetWert(e.m_Ausgang);
}

void r500NWEinDlg::UpdateTyp()
{
    static const char* const labels[] = {PTRNCC_("16", "22", "Ausgang"), PTR_("Digital Ausg."),
                                         PTR_("Analog Ausg."), PTRNCC_("16", "22", "Ausgang")};
    const bool verknuepfbar = m_Art == 1 || m_Art == 2;
    m_NWAusgang->SetLabel(Zeile(labels[m_Art]));
    ZeigeNummer(verknuepfbar);
    m_Bus->Enable(verknuepfbar);
    UpdateStates();
}

void r500NWEinDlg::Wechsle(int n)
{
    GetEingang(m_Aktuell);
    m_Aktuell = n;
    SetEingang(n);
}

void r500NWEinDlg::OnTyp(wxCommandEvent&)
{
    const int k = GewaehlteArt();
    if (k == m_Art || k < 0 || k > (m_Status ? 3 : 2))
        return;
    if (k == 0 || k == 3)
        m_NummerWahl = 1;
    m_Art = k;
    Wechsle(k == 0 ? 0 : k == 3 ? r500Netzwerk::Alle : Eintrag(k, m_NummerWahl));
}

void r500NWEinDlg::OnNummer(wxCommandEvent&)
{
    const int m = GewaehlteNummer();
    if (m == m_NummerWahl || m < 1 || m > 16 || (m_Art != 1 && m_Art != 2))
        return;
    m_NummerWahl = m;
    Wechsle(Eintrag(m_Art, m));
}

void r500NWEinDlg::OnBus(wxCommandEvent&)
{
    const int bus = m_Bus->GetAuswahlWert();
    if (bus == m_GewBus)
        return;
    m_GewBus = bus;
    UpdateStates();
}

void r500NWEinDlg::UpdateStates()
{
    const bool an = (m_Art == 1 || m_Art == 2) && m_GewBus != 0;
    m_NWKnoten->Enable(an);
    m_NWAusgang->Enable(an);
}

void r500NWEinDlg::UpdateTitle()
{
    const wxString name = m_Netz.m_Eingaenge[size_t(m_Aktuell)].GetName();
    SetTitle(m_Status ? wxGetTranslation("Netzwerk-Status") + " - " + name : m_Prefix + name);
}
