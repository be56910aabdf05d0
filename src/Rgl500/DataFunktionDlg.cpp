/*
 * Builds and runs the dialog for one block's data: a notebook with pages for inputs, parameters
 * and outputs above the button row. SetFunktion stores the controller and the block, which
 * UpdateTitle needs before it can count equal texts. TakeOverFunktion copies the content of
 * m_BezBox into a block, and events of the participating functions are passed on to m_BetFunkBox.
 */
#include "Rgl500/DataFunktionDlg.h"

#include "common/ZOStdBreiten.h"
#include "common/ZoNotebook.h"

#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/RGL500.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgFunktion, r500DataDlg);

wxBEGIN_EVENT_TABLE(r500DlgFunktion, r500DataDlg)
    EVT_COMBOBOX(r500DlgFunktion::IdBetFunkAnzahl, r500DlgFunktion::OnBetFunkAnzahl)
    EVT_COMMAND_RANGE(r500DlgFunktion::IdBetFunk, r500DlgFunktion::IdBetFunk + 9, wxEVT_COMBOBOX,
                      r500DlgFunktion::OnBetFunk)
wxEND_EVENT_TABLE()

r500DlgFunktion::r500DlgFunktion(wxWindow* parent) : r500DataDlg(parent, false)
{
    r500DlgFunktion::CreateControls();
}

void r500DlgFunktion::CreateControls()
{
    const int b = FromDIP(5);
    m_Notebook = new ZoNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    GetMainSizer()->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    // The order has to agree with the Seite constants, since these index m_Panels, m_Sizer and the
    // notebook pages alike.
    const char* const titel[] = {"Eingangsvariablen", "Parameter", "Ausgangsvariablen"};
    for (int seite = 0; seite < 3; ++seite) {
        m_Panels[seite] = new wxPanel(m_Notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
        m_Sizer[seite] = new wxBoxSizer(wxVERTICAL);
        m_Panels[seite]->SetSizer(m_Sizer[seite]);
        m_Notebook->AddPage(m_Panels[seite], wxGetTranslation(titel[seite]), false);
    }
    m_Sizer[SeiteEingaenge]->AddSpacer(b);
    m_BezBox = new r500BezBox(m_Panels[SeiteParameter], r500FunkTypen::BezGruppen(), true);
    m_Sizer[SeiteParameter]->Add(m_BezBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    m_Sizer[SeiteParameter]->AddSpacer(b);
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, b);
}

// Stores controller and block before UpdateTitle, which otherwise stops early. ChangeSelection,
// unlike SetSelection, sends no page events.
bool r500DlgFunktion::SetFunktion(r500Funktion* funk)
{
    if (!funk)
        return false;
    SetRegler(funk->GetRGL(), funk->GetZocoLongBez());
    m_Funktion = funk;
    m_BezBox->SetBez(m_Regler, *funk);
    UpdateTitle();
    m_Notebook->ChangeSelection(SeiteParameter);
    return true;
}

bool r500DlgFunktion::TakeOverFunktion(r500Funktion* funk)
{
    if (!funk)
        return false;
    m_BezBox->GetBez(*funk);
    return true;
}

r500EinVarBox* r500DlgFunktion::NeueEinVarBox(int index, wxSizer* sizer, const r500EinVar& var)
{
    if (index < 0 || index >= AnzEVB || !sizer) {
        wxFAIL_COND_MSG("nummer>=0 && nummer<AnzEVB", "nummer>=0 && nummer<AnzEVB");
        return nullptr;
    }
    const int b = FromDIP(5);
    auto* rahmen = new wxStaticBoxSizer(wxHORIZONTAL, m_Panels[SeiteEingaenge], var.GetName());
    ZOStdBreiten::CaptionFits(*rahmen);
    sizer->Add(rahmen, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, b);
    // The static box, not the page, is the parent of what stands inside the frame.
    auto* box = new r500EinVarBox(rahmen->GetStaticBox(), this, index);
    rahmen->Add(box, 1, wxEXPAND);
    m_EinVarBoxen[index] = box;
    return box;
}

// Counts the blocks that would carry the text now in the box, this one included: with two others
// of that text the count is 3. Comparing numbers instead of pointers also leaves out a listed
// block of which m_Funktion is a copy.
void r500DlgFunktion::UpdateTitle()
{
    r500DataDlg::UpdateTitle();
    if (!m_BezBox || !m_Regler || !m_Funktion)
        return;
    const wxString text = m_BezBox->GetText();
    int anzahl = 1;
    for (const d2aSmrtPtr<r500Funktion>& funk : m_Regler->m_Funktionen.GetListe())
        if (funk->GetNr() != m_Funktion->GetNr() && funk->GetBez() == text)
            ++anzahl;
    m_BezBox->ShowWarnung(anzahl);
}

// Turns to the parameter page first, so that it is in front when a validator reports. Checking
// stops at the first field whose validator refuses; fields without one pass.
bool r500DlgFunktion::PruefeFelder(const std::vector<wxWindow*>& felder)
{
    Freeze();
    if (m_Notebook->GetSelection() != SeiteParameter)
        m_Notebook->SetSelection(SeiteParameter);
    Thaw();
    for (wxWindow* feld : felder)
        if (feld->GetValidator() && !feld->GetValidator()->Validate(this))
            return false;
    return true;
}

void r500DlgFunktion::OnBetFunkAnzahl(wxCommandEvent&)
{
    if (m_BetFunkBox)
        m_BetFunkBox->OnAnzahl();
}

// The ten ids of the event range become an index from 0 to 9: IdBetFunk + 3 gives 3. Without a box
// the event is dropped.
void r500DlgFunktion::OnBetFunk(wxCommandEvent& event)
{
    if (m_BetFunkBox)
        m_BetFunkBox->OnBetFunk(event.GetId() - IdBetFunk);
}
