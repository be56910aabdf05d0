#include "Rgl500/DataZeitProgDlg.h"

#include "Rgl500/DataWertBox.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500ZeitProgDlg, ZODialog);

wxBEGIN_EVENT_TABLE(r500ZeitProgDlg, ZODialog)
    EVT_COMBOBOX(r500ZeitProgDlg::IdAnzZP, r500ZeitProgDlg::OnAnzZP)
    EVT_COMBOBOX(r500ZeitProgDlg::IdAnzZF, r500ZeitProgDlg::OnUpdate)
    EVT_COMBOBOX(r500ZeitProgDlg::IdMitSollwert, r500ZeitProgDlg::OnUpdate)
wxEND_EVENT_TABLE()

namespace
{
wxString ZeitProgSeitenTitel(int p)
{
    return wxGetTranslation("Zeitprog.") + wxString::Format(" %d", p + 1);
}
} // namespace

r500ZeitProgDlg::r500ZeitProgDlg() = default;

r500ZeitProgDlg::r500ZeitProgDlg(wxWindow* parent)
    : ZODialog(parent, 11100, wxGetTranslation("Zeitprogramme"))
{
    CreateControls();
    GetSizer()->Fit(this);
    Centre();
}

void r500ZeitProgDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* optionen = new wxStaticBoxSizer(wxHORIZONTAL, this, wxGetTranslation("Optionen"));
    GetMainSizer()->Add(optionen, 0, wxEXPAND | wxALL, b);
    optionen->AddStretchSpacer();
    m_AnzZP = new r500WertJitBox(optionen->GetStaticBox(), IdAnzZP, wxGetTranslation("Programme") + PTR_(":"),
                                 ZOStdBreiten::Zahl2(), wxString());
    m_AnzZF = new r500WertJitBox(optionen->GetStaticBox(), IdAnzZF, wxGetTranslation("Fenster") + PTR_(":"),
                                 ZOStdBreiten::Zahl2(), wxString());
    m_MitSollwert = new r500WertJitBox(optionen->GetStaticBox(), IdMitSollwert,
                                       wxGetTranslation("Mit Sollwert?"), ZOStdBreiten::WertEinheit(), wxString());
    for (r500WertJitBox* row : {m_AnzZP, m_AnzZF, m_MitSollwert})
        optionen->Add(row, 0, wxEXPAND | wxALL, b);
    optionen->AddStretchSpacer();

    m_Notebook = new ZoNotebook(this, wxID_ANY, wxDefaultPosition, wxSize(FromDIP(260), -1), 0, "notebook");
    GetMainSizer()->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    static const char* const tage[] = {PTR_("Mo"), PTR_("Di"), PTR_("Mi"), PTR_("Do"),
                                       PTR_("Fr"), PTR_("Sa"), PTR_("So")};
    for (int p = 0; p < r500ZeitProg::AnzProgramme; ++p) {
        auto* panel = new wxPanel(m_Notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
        m_Panels[size_t(p)] = panel;
        auto* vertikal = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(vertikal);
        auto* tagGrid = new wxGridSizer(1, 7, 0, 0);
        vertikal->Add(tagGrid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
        for (int t = 0; t < 7; ++t) {
            auto* check = new wxCheckBox(panel, wxID_ANY, wxString::Format("%2s", wxGetTranslation(tage[t])),
                                         wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
            m_Tage[size_t(p)][size_t(t)] = check;
            tagGrid->Add(check, 0, wxALL, b);
        }
        auto* fensterGrid = new wxFlexGridSizer(5, 0, 0);
        vertikal->Add(fensterGrid, 0, wxALIGN_CENTER_HORIZONTAL);
        for (int f = 0; f < r500ZeitProg::AnzFenster; ++f) {
            auto& ein = m_Ein[size_t(p)][size_t(f)];
            auto& aus = m_Aus[size_t(p)][size_t(f)];
            auto& sw = m_Sw[size_t(p)][size_t(f)];
            ein = new r500WertJitBox(panel, wxID_ANY, wxString(), ZOStdBreiten::Breit6(), wxString());
            aus = new r500WertJitBox(panel, wxID_ANY, wxString(), ZOStdBreiten::Breit6(), wxString());
            sw = new r500WertJitBox(panel, wxID_ANY, wxString(), ZOStdBreiten::WertEinheit(), wxString());
            fensterGrid->Add(ein, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
            fensterGrid->Add(new wxStaticText(panel, wxID_STATIC, " - "), 0, wxALIGN_CENTER | wxALL, b);
            fensterGrid->Add(aus, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
            fensterGrid->Add(6 * b, 0);
            fensterGrid->Add(sw, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
        }
        m_Notebook->AddPage(panel, ZeitProgSeitenTitel(p), false);
    }
    m_Seiten = r500ZeitProg::AnzProgramme;
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, b);
}

void r500ZeitProgDlg::SetZeitProg(const r500ZeitProg& zp)
{
    m_AnzZP->SetWert(zp.m_AnzZP);
    m_AnzZF->SetWert(zp.m_AnzZF);
    m_MitSollwert->SetWert(zp.m_MitSollwert);
    for (size_t p = 0; p < zp.m_Programme.size(); ++p) {
        const r500ZeitProg::Programm& prog = zp.m_Programme[p];
        for (size_t t = 0; t < 7; ++t)
            m_Tage[p][t]->SetValue((prog.m_Wochentage.GetWert() >> t) & 1);
        for (size_t f = 0; f < prog.m_Fenster.size(); ++f) {
            m_Ein[p][f]->SetWert(prog.m_Fenster[f].m_Ein);
            m_Aus[p][f]->SetWert(prog.m_Fenster[f].m_Aus);
            m_Sw[p][f]->SetWert(prog.m_Fenster[f].m_Sollwert);
        }
    }
    UpdateStates();
    UpdatePages();
    const int seiten = int(m_Notebook->GetPageCount());
    if (seiten > 0)
        m_Notebook->ChangeSelection(zp.m_LetzteSeite < 0 || zp.m_LetzteSeite >= seiten ? 0 : zp.m_LetzteSeite);
}

bool r500ZeitProgDlg::GetZeitProg(r500ZeitProg& zp)
{
    m_AnzZP->GetWert(zp.m_AnzZP);
    m_AnzZF->GetWert(zp.m_AnzZF);
    m_MitSollwert->GetWert(zp.m_MitSollwert);
    for (size_t p = 0; p < zp.m_Programme.size(); ++p) {
        r500ZeitProg::Programm& prog = zp.m_Programme[p];
        uint8_t maske = 0;
        for (size_t t = 0; t < 7; ++t)
            if (m_Tage[p][t]->GetValue())
                maske |= uint8_t(1u << t);
        prog.m_Wochentage.SetWertImBereich(maske);
        for (size_t f = 0; f < prog.m_Fenster.size(); ++f) {
            m_Ein[p][f]->GetWert(prog.m_Fenster[f].m_Ein);
            m_Aus[p][f]->GetWert(prog.m_Fenster[f].m_Aus);
            m_Sw[p][f]->GetWert(prog.m_Fenster[f].m_Sollwert);
        }
    }
    zp.m_LetzteSeite = m_Notebook->GetSelection();
    return true;
}

void r500ZeitProgDlg::UpdatePages()
{
    const int n = std::min<int>(m_AnzZP->GetAuswahlWert(), r500ZeitProg::AnzProgramme);
    while (m_Seiten > n)
        m_Notebook->RemovePage(size_t(--m_Seiten));
    while (m_Seiten < n) {
        m_Notebook->AddPage(m_Panels[size_t(m_Seiten)], ZeitProgSeitenTitel(m_Seiten), false);
        ++m_Seiten;
    }
}

void r500ZeitProgDlg::UpdateStates()
{
    m_Fenster = m_AnzZF->GetAuswahlWert();
    m_SollwertAn = m_MitSollwert->GetAuswahlWert() != 0;
    auto setze = [](r500WertJitBox* row, bool an) {
        if (row->IsEnabled() != an)
            row->Enable(an);
    };
    for (size_t p = 0; p < m_Ein.size(); ++p)
        for (int i = 0; i < r500ZeitProg::AnzFenster; ++i) {
            setze(m_Ein[p][size_t(i)], i < m_Fenster);
            setze(m_Aus[p][size_t(i)], i < m_Fenster);
            setze(m_Sw[p][size_t(i)], i < m_Fenster && m_SollwertAn);
        }
}

void r500ZeitProgDlg::OnAnzZP(wxCommandEvent&)
{
    UpdatePages();
    if (!m_AnzZP->HasFocus())
        m_AnzZP->SetFocus();
}

void r500ZeitProgDlg::OnUpdate(wxCommandEvent&)
{
    UpdateStates();
}
