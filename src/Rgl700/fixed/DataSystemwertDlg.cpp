#include "Rgl700/fixed/DataSystemwertDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

r700SystemwertDlg::r700SystemwertDlg(wxWindow* parent) : r700DataDlg(parent, false, true)
{
    CreateControls();
}

r700SystemwertDlg::~r700SystemwertDlg() = default;

void r700SystemwertDlg::CreateControls()
{
    const int b = FromDIP(5);
    m_mainSizer->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    auto* notebook = new ZoNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    m_mainSizer->Add(notebook, 1, wxEXPAND | wxALL, b);
    auto* seite = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    notebook->AddPage(seite, _("Parameter"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    seite->SetSizer(sizer);
    m_PGParam = new ZOPropertyGrid(seite, ID_R700_MODUL_PARAM_GRID, wxDefaultPosition,
                                   ConvertDialogToPixels(wxSize(220, 35)), 0, "wxPropertyGrid");
    sizer->Add(m_PGParam, 1, wxEXPAND | wxALL, b);
    m_GruppeRow = new WertEnumProperty(_("Gruppe"), "Gruppe");
    m_WertRow = new WertEnumProperty(_("Wert"), PTRNCC_("16", "20", "Wert"));
    m_PGParam->Append(m_GruppeRow);
    m_PGParam->Append(m_WertRow);
    static_cast<ZOPropertyGrid*>(m_PGParam)->FitColumns();
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700SystemwertDlg::OnPropertyChanged, this);
    m_mainSizer->SetSizeHints(this);
    Centre(wxBOTH);
}

void r700SystemwertDlg::SetSystemwert(ReglerQ9* regler, const r700Systemwert& wert)
{
    SetRegler(regler, _("Systemwert"));
    const int gruppe = wert.GetGruppe();
    m_Systemwert = wert;
    if (const r700Systemwert* angebot = regler ? regler->GetSystemwerte() : nullptr) {
        m_Systemwert.m_Gruppe.SetMask(angebot->m_Gruppe.GetMask());
        m_Systemwert.m_Gruppe = angebot->m_Gruppe.GetMask().HasWert(gruppe) ? gruppe : 0;
    }
    m_GruppeRow->SetWert(m_Systemwert.m_Gruppe);
    SelectGruppe(m_Systemwert.GetGruppe());
}

void r700SystemwertDlg::SelectGruppe(int g)
{
    if (const WertEnum* werte = m_Systemwert.GetGruppePtr(g))
        m_WertRow->SetWert(*werte);
    UpdateTitle();
    m_WertRow->EnableContent(g != 0);
}

void r700SystemwertDlg::UpdateTitle()
{
    SetTitle(GetTitlePrefix() + m_Systemwert.GetText());
}

void r700SystemwertDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (row == m_GruppeRow) {
        const int vorher = m_Systemwert.GetGruppe();
        m_GruppeRow->GetWert(m_Systemwert.m_Gruppe);
        if (m_Systemwert.GetGruppe() != vorher)
            SelectGruppe(m_Systemwert.GetGruppe());
    } else if (row == m_WertRow) {
        if (WertEnum* werte = m_Systemwert.GetGruppePtr(m_Systemwert.GetGruppe()))
            m_WertRow->GetWert(*werte);
        UpdateTitle();
    }
}
