// The network-output dialog: the source of one network output at a time
// and the send conditions of all of them.
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataNetzwerk/NetzwerkDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500NWAusDlg, r500DataDlg);

wxBEGIN_EVENT_TABLE(r500NWAusDlg, r500DataDlg) EVT_COMBOBOX(r500NWDlg::IdTyp, r500NWAusDlg::OnTyp)
    EVT_COMBOBOX(r500NWDlg::IdNummer, r500NWAusDlg::OnNummer) wxEND_EVENT_TABLE()

        namespace
{

    // The group values in the order of the record: threshold, interval,
    // blocking time; the dialog shows threshold, blocking time, interval.
    constexpr int r500NWAnaFolge[] = {0, 2, 1};

} // namespace

r500NWAusDlg::r500NWAusDlg(wxWindow* parent) : r500NWDlg(parent)
{
    CreateControls();
    GetSizer()->Fit(this);
    Centre();
}

void r500NWAusDlg::CreateControls()
{
    CreateKopf();
    for (const char* text : {PTRNC_("22", "unbenutzt"), PTRNC_("22", "Digital"), PTRNC_("22", "Analog")})
        m_TypWahl->Append(wxGetTranslation(text));
    const int b = FromDIP(5);
    wxPanel* parameter = NeueSeite(wxGetTranslation("Parameter"));
    m_EinVarBox = new r500EinVarBox(parameter, this, 0);
    m_EinVarBoxen[0] = m_EinVarBox;
    parameter->GetSizer()->Add(m_EinVarBox, 0, wxALL, b);

    wxPanel* senden = NeueSeite(wxGetTranslation("Sendebedingungen"));
    const int breite = ZOStdBreiten::WertEinheit();
    const auto zeilen = [&](wxStaticBoxSizer* box, const wxString& aenderung,
                            std::vector<r500WertJitBox*>& ziel) {
        wxWindow* parent = box->GetStaticBox();
        for (const wxString& label : {aenderung, Zeile("Blockierzeit"), Zeile("Intervallzeit")}) {
            auto* row = new r500WertJitBox(parent, wxID_ANY, label, breite, wxString());
            box->Add(row, 0, wxEXPAND | wxALL, b);
            ziel.push_back(row);
        }
    };
    auto* digital = new wxStaticBoxSizer(wxVERTICAL, senden, ZOTr("Digital Ausgänge 1..16"));
    std::vector<r500WertJitBox*> dig;
    zeilen(digital, ZOTr("Bei Änderung") + PTR_(":"), dig);
    m_DigSend = dig[0];
    m_DigBl = dig[1];
    m_DigInt = dig[2];
    senden->GetSizer()->Add(digital, 0, wxEXPAND | wxALL, b);
    auto* grid = new wxFlexGridSizer(2, b, b);
    for (int k = 0; k < 4; ++k) {
        auto* box = new wxStaticBoxSizer(
            wxVERTICAL, senden, wxString::Format(ZOTr("Analog Ausgänge %d..%d"), 4 * k + 1, 4 * k + 4));
        zeilen(box, ZOTr("Bei Änderung") + " >", m_AnaZeilen);
        grid->Add(box, 0, wxEXPAND);
    }
    senden->GetSizer()->Add(grid, 0, wxALL, b);
    CreateKnoepfe(ZOTr("Parameter übernehmen und Ausgang zuweisen"),
                  ZOTr("Parameter übernehmen, aber Ausgang nicht zuweisen"));
}

void r500NWAusDlg::Set(RGL500* regler, int n)
{
    SetzeAllgemein(regler, ZOTr("Netzwerk Ausgänge"), n, r500Netzwerk::AnzAusgaenge - 1);
    m_DigSend->SetWert(m_Netz.m_DigSend);
    m_DigBl->SetWert(m_Netz.m_DigBl);
    m_DigInt->SetWert(m_Netz.m_DigInt);
    for (size_t i = 0; i < m_AnaZeilen.size(); ++i)
        m_AnaZeilen[i]->SetWert(m_Netz.m_AnaGruppen[i / 3 * 3 + size_t(r500NWAnaFolge[i % 3])]);
    m_EinVarBox->SetEinVar(m_Netz.m_Ausgaenge[size_t(m_Aktuell)]);
    UpdateTitle();
    UpdateStates();
    m_Notebook->SetSelection(1);
}

bool r500NWAusDlg::Get()
{
    m_EinVarBox->GetEinVar(m_Netz.m_Ausgaenge[size_t(m_Aktuell)]);
    HoleAllgemein();
    m_DigSend->GetWert(m_Netz.m_DigSend);
    m_DigBl->GetWert(m_Netz.m_DigBl);
    m_DigInt->GetWert(m_Netz.m_DigInt);
    for (size_t i = 0; i < m_AnaZeilen.size(); ++i)
        m_AnaZeilen[i]->GetWert(m_Netz.m_AnaGruppen[i / 3 * 3 + size_t(r500NWAnaFolge[i % 3])]);
    return true;
}

void r500NWAusDlg::Wechsle(int n)
{
    m_EinVarBox->GetEinVar(m_Netz.m_Ausgaenge[size_t(m_Aktuell)]);
    m_Aktuell = n;
    m_EinVarBox->SetEinVar(m_Netz.m_Ausgaenge[size_t(m_Aktuell)]);
    UpdateTitle();
    UpdateStates();
}

void r500NWAusDlg::OnTyp(wxCommandEvent&)
{
    const int k = GewaehlteArt();
    if (k == m_Art || k < 0 || k > 2)
        return;
    if (k == 0)
        m_NummerWahl = 1;
    m_Art = k;
    Wechsle(k == 0 ? 0 : Eintrag(k, m_NummerWahl));
}

void r500NWAusDlg::OnNummer(wxCommandEvent&)
{
    const int m = GewaehlteNummer();
    if (m == m_NummerWahl || m < 1 || m > 16 || m_Art == 0)
        return;
    m_NummerWahl = m;
    Wechsle(Eintrag(m_Art, m));
}

void r500NWAusDlg::UpdateStates()
{
    ZeigeNummer(m_Art != 0);
}

void r500NWAusDlg::UpdateTitle()
{
    SetTitle(m_Prefix + m_Netz.m_Ausgaenge[size_t(m_Aktuell)].GetName());
}
