// The time-program row and dialog.
#include "Rgl700/values/DataZeitProgDlg.h"

#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

namespace
{

// Index i belongs to weekday bit i of m_Wt, so Monday must stay first. The texts are translated
// when the checkboxes are created.
const char* const WochentagLabels[7] = {PTR_("Mo"), PTR_("Di"), PTR_("Mi"), PTR_("Do"),
                                        PTR_("Fr"), PTR_("Sa"), PTR_("So")};

} // namespace

// ---------------------------------------------------------------- page

r700ZeitProgDlg::ZpPage::ZpPage(wxWindow* parent, int nr)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      m_Nr(nr)
{
}

// Creates the controls and fills the pointer arrays, so it has to run before the transfer methods.
// The grid owns the rows appended to it; the arrays only refer to them. Each window forms a
// category in which a time row hangs below its offset row and a value row below its source row.
void r700ZeitProgDlg::ZpPage::CreateControls()
{
    const int border = FromDIP(5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    auto* tage = new wxGridSizer(1, 7, 0, 0);
    for (int i = 0; i < 7; ++i) {
        // The ids run consecutively from ID_R700_ZP_WOCHENTAG, and the loop that binds OnWochentag
        // relies on the same seven ids.
        m_Tage[size_t(i)] = new wxCheckBox(this, ID_R700_ZP_WOCHENTAG + i, _(WochentagLabels[i]),
                                           wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        tage->Add(m_Tage[size_t(i)], 0, wxALIGN_CENTER | wxALL, border);
    }
    sizer->Add(tage, 0, wxALL, border);

    m_Grid =
        new ZOPropertyGrid(this, ID_R700_ZP_GRID, wxDefaultPosition, ConvertDialogToPixels(wxSize(220, 120)),
                           wxPG_DEFAULT_STYLE, "wxPropertyGrid");
    sizer->Add(m_Grid, 1, wxEXPAND | wxALL, border);

    for (int w = 0; w < r700ZeitProg::AnzFenster; ++w) {
        const int n = w + 1;
        m_Grid->Append(new wxPropertyCategory(wxString::Format(_("Zeitfenster %d"), n)));
        // Labels such as Uhrzeit repeat in the grid, so the internal names carry the window number
        // to stay unique: window 2 has WOE2 and WE2.
        m_OffsEin[size_t(w)] = new WertEnumProperty(_("von"), wxString::Format("WOE%d", n));
        m_Grid->Append(m_OffsEin[size_t(w)]);
        m_Ein[size_t(w)] = new WertProperty(_("Uhrzeit"), wxString::Format("WE%d", n), wxString());
        m_Grid->AppendIn(m_OffsEin[size_t(w)], m_Ein[size_t(w)]);
        m_OffsAus[size_t(w)] = new WertEnumProperty(_("bis"), wxString::Format("WOA%d", n));
        m_Grid->Append(m_OffsAus[size_t(w)]);
        m_Aus[size_t(w)] = new WertProperty(_("Uhrzeit"), wxString::Format("WA%d", n), wxString());
        m_Grid->AppendIn(m_OffsAus[size_t(w)], m_Aus[size_t(w)]);
        for (int j = 0; j < r700ZeitProg::AnzSWMax; ++j) {
            // A reference to the array slot, so that the assignment below stores the new row
            // there. The setpoint is the first index and the window the second, the reverse of the
            // nesting in the data.
            auto*& quelle = m_Quelle[size_t(j)][size_t(w)];
            quelle = new WertEnumProperty(wxString::Format(_("Sollwert %d"), j + 1),
                                          wxString::Format("WSQ%d_%d", j + 1, n));
            m_Grid->Append(quelle);
            m_Sw[size_t(j)][size_t(w)] =
                new WertProperty(_("Wert"), wxString::Format("WSW%d_%d", j + 1, n), wxString());
            m_Grid->AppendIn(quelle, m_Sw[size_t(j)][size_t(w)]);
        }
    }

    for (int i = 0; i < 7; ++i)
        Bind(wxEVT_CHECKBOX, &ZpPage::OnWochentag, this, ID_R700_ZP_WOCHENTAG + i);
    Bind(wxEVT_PG_CHANGED, &ZpPage::OnGridChanged, this, ID_R700_ZP_GRID);
}

// Fills the page from prog. Rows of setpoints beyond anzSw are hidden but still filled, so
// TransferFromPage hands their values back instead of leaving blanks.
void r700ZeitProgDlg::ZpPage::TransferToPage(const r700ZeitProg::Programm& prog, int anzSw)
{
    // Bit i drives checkbox i: 65, which is 1 + 64, ticks Monday and Sunday.
    for (int i = 0; i < 7; ++i)
        m_Tage[size_t(i)]->SetValue((prog.m_Wt.GetWert() >> i) & 1);
    for (int w = 0; w < r700ZeitProg::AnzFenster; ++w) {
        const r700ZeitProg::Fenster& f = prog.m_Fenster[w];
        m_OffsEin[size_t(w)]->SetWert(f.m_OffsEin);
        m_Ein[size_t(w)]->SetWert(f.m_Ein);
        m_OffsAus[size_t(w)]->SetWert(f.m_OffsAus);
        m_Aus[size_t(w)]->SetWert(f.m_Aus);
        for (int j = 0; j < r700ZeitProg::AnzSWMax; ++j) {
            m_Quelle[size_t(j)][size_t(w)]->SetWert(f.m_Quelle[j]);
            m_Sw[size_t(j)][size_t(w)]->SetWert(f.m_Sw[j]);
            // The value row is a child of the source row, and wxPG_RECURSE hides or shows both
            // together. With anzSw at 2, Sollwert 1 and 2 remain visible.
            m_Quelle[size_t(j)][size_t(w)]->Hide(j >= anzSw, wxPG_RECURSE);
        }
    }
    // Setting a checkbox from code sends no event, so the handlers do not run and the tab title
    // and the locked rows are brought up to date here.
    UpdateZpActivated();
    EnableSetValues();
}

// Overwrites the weekdays and all windows of prog, including setpoints whose rows are hidden. Also
// serves UpdateZpActivated, which reads the page into a temporary program.
bool r700ZeitProgDlg::ZpPage::TransferFromPage(r700ZeitProg::Programm& prog) const
{
    // Built up from 0, so a cleared checkbox removes its day. All seven ticked give 127, the upper
    // limit of m_Wt.
    int32_t wt = 0;
    for (int i = 0; i < 7; ++i)
        if (m_Tage[size_t(i)]->GetValue())
            wt += 1 << i;
    prog.m_Wt = wt;
    for (int w = 0; w < r700ZeitProg::AnzFenster; ++w) {
        r700ZeitProg::Fenster& f = prog.m_Fenster[w];
        m_OffsEin[size_t(w)]->GetWert(f.m_OffsEin);
        m_Ein[size_t(w)]->GetWert(f.m_Ein);
        m_OffsAus[size_t(w)]->GetWert(f.m_OffsAus);
        m_Aus[size_t(w)]->GetWert(f.m_Aus);
        for (int j = 0; j < r700ZeitProg::AnzSWMax; ++j) {
            m_Quelle[size_t(j)][size_t(w)]->GetWert(f.m_Quelle[j]);
            m_Sw[size_t(j)][size_t(w)]->GetWert(f.m_Sw[j]);
        }
    }
    return true;
}

// Both formats have the same number of characters, with the star marking an active program. m_Nr
// counts from 0, the title from 1.
wxString r700ZeitProgDlg::ZpPage::GetTitle(bool active) const
{
    return wxString::Format(active ? "  %d * " : "  %d   ", m_Nr + 1);
}

// Judges the current input rather than the stored data: the controls are read into a temporary
// program, so IsAktiv decides by the same rule as the documentation text. The parent must be the
// notebook, otherwise the function asserts and returns.
void r700ZeitProgDlg::ZpPage::UpdateZpActivated()
{
    auto* notebook = dynamic_cast<wxNotebook*>(GetParent());
    wxCHECK_RET(notebook, "notebook");
    r700ZeitProg::Programm prog;
    TransferFromPage(prog);
    const int index = notebook->FindPage(this);
    // A page that has not been added to the notebook has no index, and its title is then left
    // alone.
    if (index != wxNOT_FOUND)
        notebook->SetPageText(size_t(index), GetTitle(prog.IsAktiv()));
}

// A value can be edited only while its source is user-defined. The 1 stands for BenutzerDef, which
// is local to DataZeitProg.cpp, so the two must be changed together.
void r700ZeitProgDlg::ZpPage::EnableSetValues()
{
    for (int w = 0; w < r700ZeitProg::AnzFenster; ++w)
        for (int j = 0; j < r700ZeitProg::AnzSWMax; ++j)
            m_Sw[size_t(j)][size_t(w)]->EnableContent(m_Quelle[size_t(j)][size_t(w)]->GetSelection() == 1);
}

void r700ZeitProgDlg::ZpPage::OnWochentag(wxCommandEvent& event)
{
    UpdateZpActivated();
    event.Skip();
}

// Finds the changed row by comparing pointers. Offsets and times can switch a program between
// active and inactive, so they refresh the title; a source affects only whether its value row is
// enabled. Changing a value row needs neither.
void r700ZeitProgDlg::ZpPage::OnGridChanged(wxPropertyGridEvent& event)
{
    const wxPGProperty* row = event.GetProperty();
    for (int w = 0; w < r700ZeitProg::AnzFenster; ++w) {
        if (row == m_OffsEin[size_t(w)] || row == m_Ein[size_t(w)] || row == m_OffsAus[size_t(w)] ||
            row == m_Aus[size_t(w)])
            UpdateZpActivated();
        for (int j = 0; j < r700ZeitProg::AnzSWMax; ++j)
            if (row == m_Quelle[size_t(j)][size_t(w)])
                EnableSetValues();
    }
    event.Skip();
}

// ---------------------------------------------------------------- dialog

r700ZeitProgDlg::r700ZeitProgDlg(wxWindow* parent, const wxString& title) : ZODialog(parent, wxID_ANY, title)
{
}

// Must be called once before the transfer methods, because it fills m_Pages. Each page is a child
// of the notebook and is destroyed with it.
void r700ZeitProgDlg::CreateControls()
{
    const int border = FromDIP(5);
    m_Notebook = new ZoNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    m_mainSizer->Add(m_Notebook, 1, wxEXPAND | wxALL, border);
    for (int p = 0; p < r700ZeitProg::AnzProg; ++p) {
        auto* page = new ZpPage(m_Notebook, p);
        page->CreateControls();
        // The star is provisional. TransferToPage sets the real title later, which works only
        // because the page is already in the notebook by then.
        m_Notebook->AddPage(page, page->GetTitle(true), false);
        m_Pages[size_t(p)] = page;
    }
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, border);
}

// Loads all pages, then reopens the page last selected in zp.
void r700ZeitProgDlg::TransferToDialog(const r700ZeitProg& zp)
{
    const int anzSw = zp.GetAnzSw().GetWert();
    for (int p = 0; p < r700ZeitProg::AnzProg; ++p)
        m_Pages[size_t(p)]->TransferToPage(zp.GetProgramm(p), anzSw);
    const int anz = int(m_Notebook->GetPageCount());
    if (anz > 0) {
        // A remembered page outside the notebook falls back to the first one; -1, for example,
        // selects page 0.
        const int last = zp.GetLastPage();
        m_Notebook->SetSelection(size_t(last >= 0 && last < anz ? last : 0));
    }
}

// Writes straight into zp, page by page, and remembers the selected page for the next opening.
// Call it only when the input is to be kept.
void r700ZeitProgDlg::TransferFromDialog(r700ZeitProg& zp) const
{
    for (int p = 0; p < r700ZeitProg::AnzProg; ++p)
        if (!m_Pages[size_t(p)]->TransferFromPage(zp.GetProgramm(p)))
            break;
    zp.SetLastPage(m_Notebook->GetSelection());
}

// ---------------------------------------------------------------- row

r700ZeitProgProperty::r700ZeitProgProperty(const wxString& label, const wxString& name)
    : wxStringProperty(label, name, _("Hier klicken") + " -->")
{
}

// Hands out a copy; the row keeps its own time programs, separate from the text it displays.
bool r700ZeitProgProperty::GetZeitProg(r700ZeitProg& out) const
{
    out = m_ZeitProg;
    return true;
}

bool r700ZeitProgProperty::SetZeitProg(const r700ZeitProg& zp)
{
    m_ZeitProg = zp;
    return true;
}

// Adds a button beside the text field; its click arrives in OnEvent.
const wxPGEditor* r700ZeitProgProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// Opens the dialog on a button click and leaves other events to the base class. The dialog edits
// its own controls, so cancelling keeps m_ZeitProg as it was, including the remembered page.
bool r700ZeitProgProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (event.GetEventType() != wxEVT_BUTTON)
        return wxStringProperty::OnEvent(grid, primary, event);
    r700ZeitProgDlg dlg(grid->GetPanel(), _("Zeitprogramme"));
    // The controls must exist before Fit can measure them and before TransferToDialog can fill
    // them.
    dlg.CreateControls();
    dlg.Fit();
    // Keeps the width found by Fit but sets the height to 350 dialog units, since the grid can
    // scroll.
    dlg.SetClientSize(dlg.GetClientSize().x, dlg.ConvertDialogToPixels(wxSize(0, 350)).y);
    dlg.Centre(wxBOTH);
    dlg.TransferToDialog(m_ZeitProg);
    if (dlg.ShowModal() == wxID_OK)
        dlg.TransferFromDialog(m_ZeitProg);
    // The text of the row does not change even after OK; the new data is in m_ZeitProg, so no
    // changed value is reported to the grid.
    return false;
}
