/*
 * Supplies what the element dialogs have in common: the designation box with its title, the
 * user-defined designations, the boxes for input variables and a group of scaling fields. Combo
 * box events arrive here by id range and are passed to the box concerned, after which the title is
 * rebuilt. The free function r500EditElement shows a dialog and turns its result into a command,
 * so that the change goes through the command processor.
 */
#include "Rgl500/DataDlg.h"

#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(r500DataDlg, ZODialog);

wxBEGIN_EVENT_TABLE(r500DataDlg, ZODialog) EVT_COMBOBOX(r500BezBox::IdGruppe, r500DataDlg::OnComboBox)
    EVT_COMBOBOX(r500BezBox::IdBez, r500DataDlg::OnComboBox)
        EVT_COMBOBOX(r500BezBox::IdIndex, r500DataDlg::OnComboBox)
            EVT_BUTTON(r500BezBox::IdBenDef, r500DataDlg::OnButtonBenDefBezClick)
                EVT_BUTTON(wxID_NO, r500DataDlg::OnOhneZuweisen)
                    EVT_COMMAND_RANGE(r500EinVarBox::IdBasis, r500EinVarBox::IdBasis + 99, wxEVT_COMBOBOX,
                                      r500DataDlg::OnEinVarBox) wxEND_EVENT_TABLE()

                        r500DataDlg::r500DataDlg(wxWindow* parent, bool mitOhneZuweisen)
    : ZODialog(parent, 11100, wxString(), mitOhneZuweisen)
{
}

// Stores only the prefix; the title itself changes with the next UpdateTitle, which appends the
// text of the designation box.
bool r500DataDlg::SetRegler(RGL500* regler, const wxString& text)
{
    m_Regler = regler;
    m_Prefix = text + " - ";
    return true;
}

void r500DataDlg::UpdateTitle()
{
    SetTitle(m_Prefix + (m_BezBox ? m_BezBox->GetText() : wxString()));
}

void r500DataDlg::OnComboBox(wxCommandEvent& event)
{
    if (!m_BezBox)
        return;
    switch (event.GetId()) {
    case r500BezBox::IdGruppe:
        m_BezBox->OnGruppe(event.GetSelection());
        break;
    case r500BezBox::IdBez:
        m_BezBox->OnBezeichnung(event.GetSelection());
        break;
    // The event table sends just three ids here, so what remains is the index box.
    default:
        m_BezBox->OnIndex(event.GetSelection());
        break;
    }
    UpdateTitle();
}

void r500DataDlg::OnButtonBenDefBezClick(wxCommandEvent&)
{
    if (!m_Regler)
        return;
    r500BenDefBezDlg dlg(this);
    dlg.Set(m_Regler->m_BenDefBez);
    if (dlg.ShowModal() == wxID_OK) {
        d2aDrawing* drawing = m_Regler->GetDrawing();
        wxASSERT_MSG(drawing, "drawing");
        // Starts from a copy of the present list, so the controller's own list changes only
        // through the submitted command.
        r500BenDefBezListe neu = m_Regler->m_BenDefBez;
        dlg.Get(neu);
        if (drawing && drawing->GetCanvasCommandProcessor())
            drawing->GetCanvasCommandProcessor()->Submit(new d2aCommand_r500BenDefBez(m_Regler, neu), true);
        // The box shows texts from this list and has to be refreshed before the title is taken
        // from it.
        if (m_BezBox)
            m_BezBox->UpdateBenDefBez();
        UpdateTitle();
    }
    Refresh();
}

void r500DataDlg::OnOhneZuweisen(wxCommandEvent&)
{
    ConfirmWithoutAssign();
}

void r500DataDlg::OnEinVarBox(wxCommandEvent& event)
{
    // Each box occupies IdSchritt consecutive ids: the quotient gives the box and the remainder
    // the control in it. IdBasis + IdSchritt + 2 is therefore control 2 of box 1.
    const int rel = event.GetId() - r500EinVarBox::IdBasis;
    r500EinVarBox* box = GetEinVarBox(rel / r500EinVarBox::IdSchritt);
    // The source and index are static texts: only the value row changes.
    if (box && rel % r500EinVarBox::IdSchritt == 2)
        box->SetInvers();
}

bool r500EditElement(d2aCommandProcessor& processor, const wxString& groupName,
                     const std::function<int()>& show, const std::function<d2aCommand*(int result)>& change)
{
    const int result = show();
    // OK and No both lead to a change, and change receives the result to tell them apart. Any
    // other result ends here without a command.
    if (result != wxID_OK && result != wxID_NO)
        return false;
    d2aCommand* command = change(result);
    // Tested before a group is started, so that no empty group is left behind.
    if (!command)
        return false;
    if (groupName.empty())
        return processor.Submit(command, true);
    // With a name the command runs inside a group, which is completed only if Submit succeeds and
    // abandoned otherwise. Each started group has to be closed in one of these two ways.
    d2aCommandGroup* group = processor.CommandGroupStart(groupName);
    const bool ok = processor.Submit(command, true);
    if (ok)
        processor.CommandGroupEnd(group);
    else
        processor.CommandGroupAbandon(group);
    return ok;
}

// Creates four value boxes and returns them through the reference parameters, two to a row with a
// colon between them. The first of each row gets the caller's id, so its events can be told apart;
// the second has none of its own. The caller still has to add the returned sizer to its layout.
wxStaticBoxSizer* r500DataDlg::SkalierungsBox(wxWindow* parent, int breite, int b, wxWindowID idMgrs1,
                                              wxWindowID idMgrs2, r500WertJitBox*& mgrs1,
                                              r500WertJitBox*& pgrs1, r500WertJitBox*& mgrs2,
                                              r500WertJitBox*& pgrs2)
{
    auto* skalierung = new wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation("Skalierung"));
    // The controls inside are children of the static box, not of parent, as wxWidgets advises for
    // a static box sizer.
    wxWindow* sbox = skalierung->GetStaticBox();
    auto* sgrid = new wxFlexGridSizer(3, b, b);
    mgrs1 = new r500WertJitBox(sbox, idMgrs1, wxString(), breite, wxString());
    pgrs1 = new r500WertJitBox(sbox, wxID_ANY, wxString(), breite, wxString());
    mgrs2 = new r500WertJitBox(sbox, idMgrs2, wxString(), breite, wxString());
    pgrs2 = new r500WertJitBox(sbox, wxID_ANY, wxString(), breite, wxString());
    for (auto [m, p] : {std::pair{mgrs1, pgrs1}, std::pair{mgrs2, pgrs2}}) {
        sgrid->Add(m);
        sgrid->Add(new wxStaticText(sbox, wxID_STATIC, " : "), 0, wxALIGN_CENTER_VERTICAL);
        sgrid->Add(p);
    }
    skalierung->Add(sgrid, 0, wxALL, b);
    return skalierung;
}
