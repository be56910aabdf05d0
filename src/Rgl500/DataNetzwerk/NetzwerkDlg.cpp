// The frame both network dialogs share: the row "Zeichnungsobjekt", the
// notebook with its page "Regler", the button row and the working copy.
#include "Rgl500/DataNetzwerk/NetzwerkDlg.h"

#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/translation.h>

r500NWDlg::r500NWDlg(wxWindow* parent) : r500DataDlg(parent, true) {}

wxString r500NWDlg::Zeile(const char* text)
{
    return wxGetTranslation(text) + PTR_(":");
}

void r500NWDlg::CreateKopf()
{
    const int b = FromDIP(5);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->Add(new wxStaticText(this, wxID_STATIC, Zeile("Zeichnungsobjekt")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    m_TypWahl = new ZOComboBox(this, IdTyp, ZOStdBreiten::Auswahl10(), wxArrayString(), wxCB_READONLY);
    zeile->Add(m_TypWahl, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    wxArrayString nummern;
    for (int n = 1; n <= 16; ++n)
        nummern.Add(wxString::Format("%d", n));
    m_NummerBox = new ZOComboBox(this, IdNummer, ZOStdBreiten::Zahl2(), nummern, wxCB_READONLY);
    zeile->Add(m_NummerBox, 0, wxALIGN_CENTER_VERTICAL);
    GetMainSizer()->Add(zeile, 0, wxALL, b);
    SetInitialFocus(m_TypWahl);

    m_Notebook = new ZoNotebook(this, wxID_ANY);
    GetMainSizer()->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    wxPanel* regler = NeueSeite(wxGetTranslation("Regler"));
    const int breite = ZOStdBreiten::WertEinheit();
    m_Knoten = new r500WertJitBox(regler, wxID_ANY, Zeile("Knoten-Nr."), breite, wxString());
    m_Freigabe = new r500WertJitBox(regler, wxID_ANY, Zeile(PTRNC_("22", "Freigabe")), breite, wxString());
    m_Auto = new r500WertJitBox(regler, wxID_ANY, Zeile("Autooperat."), breite, wxString());
    for (r500WertJitBox* row : {m_Knoten, m_Freigabe, m_Auto})
        regler->GetSizer()->Add(row, 0, wxEXPAND | wxALL, b);
}

wxPanel* r500NWDlg::NeueSeite(const wxString& titel)
{
    auto* panel = new wxPanel(m_Notebook, wxID_ANY);
    panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_Notebook->AddPage(panel, titel);
    return panel;
}

void r500NWDlg::CreateKnoepfe(const wxString& okTip, const wxString& ohneTip)
{
    GetOKButton()->SetToolTip(okTip);
    GetNoAssignButton()->SetToolTip(ohneTip);
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, FromDIP(5));
}

void r500NWDlg::SetzeAllgemein(RGL500* regler, const wxString& titel, int n, int maxN)
{
    SetRegler(regler, titel);
    m_Netz = regler->m_Netzwerk;
    // The source texts of the input-variable box are the controller's.
    m_Netz.SetRegler(regler);
    m_Aktuell = n >= 0 && n <= maxN ? n : 0;
    m_Art = ArtVon(m_Aktuell);
    m_NummerWahl = NummerVon(m_Aktuell);
    m_TypWahl->SetSelection(m_Art);
    m_Knoten->SetWert(m_Netz.m_Knoten);
    m_Freigabe->SetWert(m_Netz.m_Freigabe);
    m_Auto->SetWert(m_Netz.m_Auto);
}

void r500NWDlg::HoleAllgemein()
{
    m_Knoten->GetWert(m_Netz.m_Knoten);
    m_Freigabe->GetWert(m_Netz.m_Freigabe);
    m_Auto->GetWert(m_Netz.m_Auto);
}

void r500NWDlg::ZeigeNummer(bool aktiv)
{
    m_NummerBox->SetSelection(aktiv ? m_NummerWahl - 1 : wxNOT_FOUND);
    m_NummerBox->Enable(aktiv);
}

int r500NWDlg::GewaehlteArt() const
{
    return m_TypWahl->GetSelection();
}

int r500NWDlg::GewaehlteNummer() const
{
    return m_NummerBox->GetSelection() + 1;
}
