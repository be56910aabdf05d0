#include "Rgl700/functions/DataDlg.h"

#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/simulation/SimulationCommand.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <derav2a/general/d2aCommandProcessor.h>

#include <algorithm>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/richmsgdlg.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DataDlg, ZODialog);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgZocoModul, r700DataDlg);

namespace
{
constexpr wxWindowID DataDlgId = 11100;
}

// ---------------------------------------------------------------- r700DataDlg

r700DataDlg::r700DataDlg() = default;

r700DataDlg::r700DataDlg(wxWindow* parent, bool withNoAssign, bool resizable)
    : ZODialog(parent, DataDlgId, wxString(), withNoAssign, resizable),
      m_BezPropGrp(std::make_unique<r700BezPropGroup>(this))
{
    Bind(wxEVT_PG_CHANGED, &r700DataDlg::OnBezPropertyChanged, this);
}

r700DataDlg::~r700DataDlg() = default;

bool& r700DataDlg::ShowSimRestartNotice()
{
    static bool show = true;
    return show;
}

void r700DataDlg::SetRegler(ReglerQ9SimAccess* regler, const wxString& name)
{
    m_Regler = regler;
    m_TitlePrefix = name + " - ";
}

void r700DataDlg::UpdateTitle()
{
    SetTitle(m_TitlePrefix + (m_BezPropGrp ? m_BezPropGrp->GetBezText() : wxString()));
}

void r700DataDlg::ShowBezDlg(r700BezPropGroup*)
{
    // Every dialog with designation rows overrides this with its working
    // copies as the target.
    wxFAIL_MSG("Assert failure");
}

void r700DataDlg::DoShowBezDlg(const BDBErsatz* ersatz, r700BezPropGroup* rows)
{
    wxCHECK_RET(m_PGParam && rows && rows->IsPropertyBez(m_PGParam->GetSelectedProperty()),
                "m_PGParam && bezPropGrp && bezPropGrp->IsPropertyBez( m_PGParam->GetSelectedProperty() )");
    rows->DoShowBezDlg(ersatz);
}

void r700DataDlg::OnBezPropertyChanged(wxPropertyGridEvent& event)
{
    if (!m_BezPropGrp || !m_BezPropGrp->HasProperty(event.GetProperty())) {
        event.Skip();
        return;
    }
    m_BezPropGrp->OnPropertyChanged(event.GetProperty());
    UpdateTitle();
}

d2aCommand_r700Simulation* r700DataDlg::GetSimStopCommand() const
{
    return m_SimStop.Get();
}

void r700DataDlg::EndModal(int retCode)
{
    // A typed value the row refuses keeps the dialog open before the run
    // is asked about.
    if (!TakeCellEdits(retCode))
        return;
    if (retCode != wxID_OK && retCode != wxID_NO) {
        ZODialog::EndModal(retCode);
        return;
    }
    if (!m_Regler) {
        wxFAIL_COND_MSG("m_Regler", "Regler not set, status of simulation cannot be checked!");
        return;
    }
    Q9SimulationAccess* simulation = m_Regler->GetQ9Simulation();
    if (simulation && simulation->IsRunning()) {
        if (!ConfirmSimRestart())
            return;
        d2aCommandProcessor* processor = m_Regler->GetDrawingCommandProcessor();
        wxCHECK_RET(processor, "drawing");
        m_SimStop = d2aCommand_r700Simulation::CreateStopIfRunning(m_Regler->GetReglerObject(), simulation);
        if (m_SimStop)
            processor->Submit(m_SimStop.Get(), false);
    }
    ZODialog::EndModal(retCode);
}

bool r700DataDlg::ConfirmSimRestart()
{
    if (!ShowSimRestartNotice())
        return true;
    wxRichMessageDialog notice(this, ZOTr("Zum Übernehmen der Änderungen wird die Simulation neu gestartet."),
                               "Pelko2", wxOK | wxCANCEL | wxICON_WARNING);
    notice.ShowCheckBox(_("Diese Meldung nicht mehr anzeigen"));
    if (notice.ShowModal() != wxID_OK)
        return false;
    if (notice.IsCheckBoxChecked())
        ShowSimRestartNotice() = false;
    return true;
}

void r700DataDlg::SubmitSimRestart(d2aCommandProcessor& processor)
{
    if (!m_SimStop)
        return;
    if (d2aCommand_r700Simulation* restart = m_SimStop->Restart())
        processor.Submit(restart, true);
}

// ---------------------------------------------------------------- the edit flow

bool r700EditModul(d2aCommandProcessor& processor, const wxString& groupName,
                   const r700EditSchritte& schritte)
{
    d2aCommandGroup* group = processor.CommandGroupStart(groupName);
    std::unique_ptr<r700DataDlg> dlg = schritte.create();
    if (!dlg) {
        processor.CommandGroupAbandon(group);
        return false;
    }
    if (schritte.fill)
        schritte.fill(*dlg);
    const int result = dlg->ShowModal();
    // The write-back reads the end code from the dialog, also when a modal
    // hook answered in the dialog's place.
    dlg->SetReturnCode(result);
    const bool confirmed = (result == wxID_OK || result == wxID_NO) && schritte.writeBack(*dlg);
    d2aCommand* change = confirmed ? schritte.change() : nullptr;
    if (change) {
        processor.Submit(change, true);
        dlg->SubmitSimRestart(processor);
        processor.CommandGroupEnd(group);
        return true;
    }
    processor.CommandGroupAbandon(group);
    // Nothing changed, but the dialog may have stopped the run on OK: it
    // goes on with the old data, outside the history.
    if (d2aCommand_r700Simulation* stop = dlg->GetSimStopCommand())
        if (d2aCommand_r700Simulation* restart = stop->Restart())
            processor.Submit(restart, false);
    return false;
}

// ---------------------------------------------------------------- r700DlgZocoModul

r700DlgZocoModul::r700DlgZocoModul() = default;

r700DlgZocoModul::r700DlgZocoModul(wxWindow* parent) : r700DataDlg(parent, false, true)
{
    CreateControls();
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    SetMaxSize(wxSize(wxDefaultCoord, area.GetHeight()));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetShowPins(true, true); }, ID_R700_MODUL_EV_ALLE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetShowPins(true, false); }, ID_R700_MODUL_EV_KEINE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetShowPins(false, true); }, ID_R700_MODUL_AV_ALLE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetShowPins(false, false); }, ID_R700_MODUL_AV_KEINE);
}

r700DlgZocoModul::~r700DlgZocoModul()
{
    // Also when the run stopped while the dialog was open. A dialog that
    // never registered leaves the simulation alone: it may outlive its
    // controller, and another dialog may be the open one.
    if (!m_SimRegistriert)
        return;
    if (Q9SimulationAccess* simulation = Simulation())
        simulation->SetOpenModuleDialog(nullptr);
}

bool r700DlgZocoModul::NeueVarGruppe(int idx, size_t count, bool eingaenge)
{
    if (idx != int(count)) {
        wxFAIL_MSG(eingaenge ? "idx == m_EVP.Count()" : "idx == m_AVP.Count()");
        return false;
    }
    wxBoxSizer* pinRow = eingaenge ? m_EinVarPinRow : m_AusVarPinRow;
    if (idx == 0 && pinRow) {
        pinRow->ShowItems(true);
        Layout();
    }
    return true;
}

Q9SimulationAccess* r700DlgZocoModul::Simulation() const
{
    return m_Regler ? m_Regler->GetQ9Simulation() : nullptr;
}

int r700DlgZocoModul::ShowModal()
{
    Q9SimulationAccess* simulation = Simulation();
    if (simulation && simulation->IsRunning()) {
        simulation->SetOpenModuleDialog(this);
        m_SimRegistriert = true;
    }
    // The keyboard starts where every parameter dialog starts it, on OK
    // unless the dialog chose another control: Enter confirms.
    return r700DataDlg::ShowModal();
}

wxPanel* r700DlgZocoModul::CreateVarPage(const wxString& title, wxWindowID gridId, wxWindowID keineId,
                                         wxWindowID alleId, wxBoxSizer*& sizer, wxPropertyGrid*& grid,
                                         wxBoxSizer*& pinRow)
{
    const int b = FromDIP(5);
    const wxSize g = ConvertDialogToPixels(wxSize(240, 100));
    auto* page =
        new wxPanel(m_Notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_Notebook->AddPage(page, title, false);
    sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    grid = new ZOPropertyGrid(page, gridId, wxDefaultPosition, g, 0, "wxPropertyGrid");
    sizer->Add(grid, 1, wxEXPAND | wxALL, b);
    pinRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(pinRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, b);
    pinRow->Add(new wxStaticText(page, wxID_STATIC, _("Pins anzeigen:")), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    pinRow->Add(new wxButton(page, keineId, _("Auswahl aufheben")), 1, wxRIGHT, b);
    pinRow->Add(new wxButton(page, alleId, ZOTr("Alle auswählen")), 1, wxLEFT, b);
    pinRow->ShowItems(false);
    return page;
}

void r700DlgZocoModul::CreateControls()
{
    const int b = FromDIP(5);
    m_Notebook = new ZoNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    m_mainSizer->Add(m_Notebook, 1, wxEXPAND | wxALL, b);

    m_EinVarPage = CreateVarPage(_("Eingangsvariablen"), wxID_ANY, ID_R700_MODUL_EV_KEINE,
                                 ID_R700_MODUL_EV_ALLE, m_EinVarSizer, m_PGEinVar, m_EinVarPinRow);

    m_ParamPage =
        new wxPanel(m_Notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_Notebook->AddPage(m_ParamPage, _("Parameter"), false);
    m_ParamSizer = new wxBoxSizer(wxVERTICAL);
    m_ParamPage->SetSizer(m_ParamSizer);
    m_PGParam = new ZOPropertyGrid(m_ParamPage, ID_R700_MODUL_PARAM_GRID, wxDefaultPosition,
                                   ConvertDialogToPixels(wxSize(240, 100)), 0, "wxPropertyGrid");
    m_ParamSizer->Add(m_PGParam, 1, wxEXPAND | wxALL, b);

    m_AusVarPage = CreateVarPage(_("Ausgangsvariablen"), ID_R700_MODUL_AUSVAR_GRID, ID_R700_MODUL_AV_KEINE,
                                 ID_R700_MODUL_AV_ALLE, m_AusVarSizer, m_PGAusVar, m_AusVarPinRow);

    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);
}

// ---------------------------------------------------------------- ordering routines

namespace
{

// The values of two value rows, or false when either is no value row.
bool RowWerte(wxPGProperty* first, wxPGProperty* second, WertProperty*& r1, WertProperty*& r2, Wert& w1,
              Wert& w2)
{
    r1 = dynamic_cast<WertProperty*>(first);
    r2 = dynamic_cast<WertProperty*>(second);
    wxCHECK_MSG(r1 && r2, false, "the rows to keep in order are value rows");
    return r1->GetWert(w1) && r2->GetWert(w2);
}

// Writes value into the row, in the row's own unit and range.
void Korrigiere(WertProperty* row, Wert wert, int64_t value)
{
    wert = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    row->SetWert(wert);
}

} // namespace

bool r700EnsurePropGreaterEqual(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed)
{
    WertProperty *r1, *r2;
    Wert w1, w2;
    if (!RowWerte(first, second, r1, r2, w1, w2) || w1.GetWert() >= w2.GetWert())
        return false;
    if (changed == first)
        Korrigiere(r2, w2, w1.GetWert());
    else
        Korrigiere(r1, w1, w2.GetWert());
    return true;
}

bool r700EnsurePropLessEqual(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed)
{
    WertProperty *r1, *r2;
    Wert w1, w2;
    if (!RowWerte(first, second, r1, r2, w1, w2) || w1.GetWert() <= w2.GetWert())
        return false;
    if (changed == second)
        Korrigiere(r1, w1, w2.GetWert());
    else
        Korrigiere(r2, w2, w1.GetWert());
    return true;
}

bool r700EnsurePropLess(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed)
{
    WertProperty *r1, *r2;
    Wert w1, w2;
    if (!RowWerte(first, second, r1, r2, w1, w2) || w1.GetWert() < w2.GetWert())
        return false;
    if (changed == second)
        Korrigiere(r1, w1, int64_t(w2.GetWert()) - 1);
    else
        Korrigiere(r2, w2, int64_t(w1.GetWert()) + 1);
    return true;
}
