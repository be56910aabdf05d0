/*
 * Edits a working copy of the controller's outputs and of its anti-blocking settings; the
 * controller itself is not written here, and the result leaves through Get. Set copies the data,
 * fills the output chooser and shows one output. On each change of output the controls are first
 * read back into the entry being left, then the new entry is shown, and Get reads back the last
 * one. m_Nummern translates a chooser row into an output number, and m_Aktuell holds that number
 * as the index into m_Ausgaenge. An output's partner flag has to be settled before it is shown,
 * because the display and the enabled controls depend on it.
 */
#include "Rgl500/DataAusgangDlg.h"

#include <derav2a/general/d2aFitToText.h>

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"
#include "common/ZOFixedColours.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500AusgangDlg, r500DataDlg);

// A type button's ID is IdModus plus the type value, so OnModus gets the type by subtraction; the
// range covers values 0 to 9. Both scaling combos share one handler, which tells them apart by
// their ID.
wxBEGIN_EVENT_TABLE(r500AusgangDlg, r500DataDlg)
    EVT_NOTEBOOK_PAGE_CHANGED(r500AusgangDlg::IdNotebook, r500AusgangDlg::OnSeite)
        EVT_COMBOBOX(r500AusgangDlg::IdAusgang, r500AusgangDlg::OnAusgangWahl)
            EVT_COMBOBOX(r500AusgangDlg::IdRglE, r500AusgangDlg::OnRglE)
                EVT_COMMAND_RANGE(r500AusgangDlg::IdModus, r500AusgangDlg::IdModus + 9, wxEVT_RADIOBUTTON,
                                  r500AusgangDlg::OnModus)
                    EVT_COMBOBOX(r500AusgangDlg::IdAnaModus, r500AusgangDlg::OnAnaModus)
                        EVT_COMBOBOX(r500AusgangDlg::IdMgrs1, r500AusgangDlg::OnSkalierung)
                            EVT_COMBOBOX(r500AusgangDlg::IdMgrs2, r500AusgangDlg::OnSkalierung)
                                wxEND_EVENT_TABLE()

                                    r500AusgangDlg::r500AusgangDlg(wxWindow* parent)
    : r500DataDlg(parent, true)
{
    // The controls must exist before captions can be fitted, and the dialog is sized and centred
    // only after the captions have their final widths.
    CreateControls();
    ZOStdBreiten::CaptionsFit(*this);
    GetSizer()->Fit(this);
    Centre();
}

// Page order matters: OnSeite and OnAusgangWahl take index 0 for the list of links, and Set opens
// index 1, the parameters. The digital and analog rows are both built on the parameter page, and
// Set later shows the block that suits the group.
void r500AusgangDlg::CreateControls()
{
    const int b = FromDIP(5);
    const int breite = ZOStdBreiten::WertEinheit();
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Zeichnungsobjekt") + PTR_(":")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    m_Wahl = new ZOComboBox(this, IdAusgang, ZOStdBreiten::Gemeinsam(), wxArrayString(), wxCB_READONLY);
    zeile->Add(m_Wahl, 0, wxALIGN_CENTER_VERTICAL);
    GetMainSizer()->Add(zeile, 0, wxALL, b);

    m_Notebook = new ZoNotebook(this, IdNotebook);
    auto* seite1 = new wxPanel(m_Notebook, wxID_ANY);
    auto* s1 = new wxBoxSizer(wxVERTICAL);
    seite1->SetSizer(s1);
    m_Liste =
        new wxListCtrl(seite1, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxBORDER_THEME);
    for (const wxString& heading : {wxGetTranslation("Funktion"), wxGetTranslation("Ausgangsvariable")})
        m_Liste->AppendColumn(heading, wxLIST_FORMAT_LEFT,
                              d2aHeadingWidth(*m_Liste, heading, wxLIST_DEFAULT_COL_WIDTH));
    s1->Add(m_Liste, 1, wxEXPAND | wxALL, b);
    m_Notebook->AddPage(seite1, ZOTr("Verknüpfungen"));

    auto* seite2 = new wxPanel(m_Notebook, wxID_ANY);
    m_ParameterSizer = new wxBoxSizer(wxVERTICAL);
    seite2->SetSizer(m_ParameterSizer);
    m_BezBox = new r500BezBox(seite2, wxArrayString(), false);
    m_ParameterSizer->Add(m_BezBox, 0, wxALL, b);
    auto* digital = new wxBoxSizer(wxHORIZONTAL);
    m_Typ = new r500WertRadioBox(seite2, IdModus, r500AusDigTyp(), wxGetTranslation("Typ"));
    digital->Add(m_Typ, 0, wxALL, b);
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    m_WellePhase =
        new r500WertJitBox(seite2, wxID_ANY, wxGetTranslation("Modus") + PTR_(":"), breite, wxString());
    m_Verz = new r500WertJitBox(seite2, wxID_ANY, ZOTr("Verzögerung") + PTR_(":"), breite, wxString());
    m_Nachlauf =
        new r500WertJitBox(seite2, wxID_ANY, wxGetTranslation("Nachlauf") + PTR_(":"), breite, wxString());
    m_Laufzeit =
        new r500WertJitBox(seite2, wxID_ANY, wxGetTranslation("Laufzeit") + PTR_(":"), breite, wxString());
    m_RglE = new r500WertJitBox(seite2, IdRglE, "RGL500-D:", breite, wxString());
    m_NetzwSx = new r500WertJitBox(seite2, wxID_ANY, wxGetTranslation("Netzw.Eg.=>SX.") + PTR_(":"), breite,
                                   wxString());
    for (r500WertJitBox* row : {m_WellePhase, m_Verz, m_Nachlauf, m_Laufzeit, m_RglE, m_NetzwSx})
        spalte->Add(row, 0, wxEXPAND | wxALL, b);
    digital->Add(spalte, 1, wxEXPAND);
    // The sizer is kept so that Set can show or hide all digital rows in one call; m_AnalogBlock
    // below serves the same purpose.
    m_DigitalBlock = digital;
    m_ParameterSizer->Add(digital, 0, wxEXPAND);

    auto* analog = new wxBoxSizer(wxVERTICAL);
    m_AnaModus =
        new r500WertJitBox(seite2, IdAnaModus, wxGetTranslation("Modus") + PTR_(":"), breite, wxString());
    m_Spg = new r500WertJitBox(seite2, wxID_ANY, wxGetTranslation("Ausg.Spg.Digital") + PTR_(":"), breite,
                               wxString());
    analog->Add(m_AnaModus, 0, wxEXPAND | wxALL, b);
    analog->Add(m_Spg, 0, wxEXPAND | wxALL, b);
    // The four scaling rows come back through the last arguments; they are used like the other
    // rows in ZeigeAusgang and LiesAusgang.
    wxStaticBoxSizer* skalierung =
        SkalierungsBox(seite2, breite, b, IdMgrs1, IdMgrs2, m_Mgrs1, m_Pgrs1, m_Mgrs2, m_Pgrs2);
    analog->Add(skalierung, 0, wxALL, b);
    m_AnalogBlock = analog;
    m_ParameterSizer->Add(analog, 0, wxEXPAND);
    m_Notebook->AddPage(seite2, wxGetTranslation("Parameter"));

    auto* seite3 = new wxPanel(m_Notebook, wxID_ANY);
    auto* s3 = new wxBoxSizer(wxVERTICAL);
    seite3->SetSizer(s3);
    auto* tage = new wxGridSizer(1, 7, b, b);
    // The position in this table is also the bit number in the day mask: Monday is bit 0, Sunday
    // bit 6. Set and Get rely on this order.
    static const char* const namen[] = {PTR_("Mo"), PTR_("Di"), PTR_("Mi"), PTR_("Do"),
                                        PTR_("Fr"), PTR_("Sa"), PTR_("So")};
    for (size_t t = 0; t < 7; ++t) {
        m_Tage[t] = new wxCheckBox(seite3, wxID_ANY, wxString::Format("%2s", wxGetTranslation(namen[t])),
                                   wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        tage->Add(m_Tage[t]);
    }
    s3->Add(tage, 0, wxALL, b);
    m_Um = new r500WertJitBox(seite3, wxID_ANY, wxGetTranslation("Um:"), breite, wxString());
    s3->Add(m_Um, 0, wxALL, b);
    m_AbsBox = new r500AusSchaltBox(seite3, m_Abs.m_AusVar, ZOTr("Ausgänge"));
    s3->Add(m_AbsBox, 0, wxALL, b);
    m_Notebook->AddPage(seite3, wxGetTranslation("Antiblockierschutz"));
    GetMainSizer()->Add(m_Notebook, 1, wxEXPAND | wxALL, b);

    GetOKButton()->SetLabel(ZOTr("Parameter übernehmen und Ausgang zuweisen"));
    GetNoAssignButton()->SetLabel(ZOTr("Parameter übernehmen, aber Ausgang nicht zuweisen"));
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, b);
}

// Finds a parameter row by its short key. The comparison is exact, and an unknown key gives
// nullptr, so callers must check the result.
r500WertJitBox* r500AusgangDlg::GetZeile(const char* name) const
{
    const std::pair<const char*, r500WertJitBox*> zeilen[] = {
        {"wp", m_WellePhase}, {"verz", m_Verz},    {"nl", m_Nachlauf}, {"lz", m_Laufzeit}, {"rgl_e", m_RglE},
        {"sx", m_NetzwSx},    {"ana", m_AnaModus}, {"spg", m_Spg},     {"mgrs1", m_Mgrs1}, {"mgrs2", m_Mgrs2},
        {"pgrs1", m_Pgrs1},   {"pgrs2", m_Pgrs2},  {"um", m_Um}};
    for (const auto& [n, row] : zeilen)
        if (wxString(n) == name)
            return row;
    return nullptr;
}

// Settles whether output nr is the second half of a mixer, which is the case when the output just
// before it has the mixer type. With output 3 as mixer, output 4 becomes its partner. Entry 0 has
// no predecessor, hence the test for nr > 0.
void r500AusgangDlg::SetzePartner(int nr)
{
    r500Ausgang& a = m_Ausgaenge[size_t(nr)];
    const bool partner = nr > 0 && m_Ausgaenge[size_t(nr - 1)].m_DigTyp.GetWert() == r500AusDigTyp::Mischer;
    // The entry is reset only at the moment it becomes a partner, so repeated calls for an
    // existing partner change nothing. When the mixer in front is gone, only the flag is cleared.
    if (partner && !a.IsMischPartner())
        a.Reset();
    a.SetMischPartner(partner);
}

// Loads the dialog for one output group. regler must not be null and its output list must contain
// entry 0, which stands for "unused". If nr is not offered in this group, the dialog falls back to
// that entry.
bool r500AusgangDlg::Set(RGL500* regler, int nr, uint8_t gruppe)
{
    SetRegler(regler, ZOTr("Ausgänge"));
    m_Ausgaenge = regler->m_AusgangListe;
    m_Abs = regler->m_AntiBlockierSchutz;
    m_Zeit.SetWert(m_Abs.m_Zeit.GetWert());
    wxASSERT_MSG(gruppe != r500AusGruppe::Unbenutzt, "r500AusgangDlg::Set: grp != r500AusGruppe::Unbenutzt");
    m_Gruppe.SetWert(gruppe);
    // At most one block is visible: analog rows for the analog group, digital rows for the digital
    // and mixer groups.
    m_ParameterSizer->Show(m_AnalogBlock, gruppe == r500AusGruppe::Analog, true);
    m_ParameterSizer->Show(m_DigitalBlock,
                           gruppe == r500AusGruppe::Digital || gruppe == r500AusGruppe::Mischer, true);

    // Chooser and m_Nummern are cleared and filled together so that row and index stay equal. If
    // outputs 2 and 5 qualify, m_Nummern is {0, 2, 5} and nr 5 selects row 2.
    m_Wahl->Clear();
    m_Nummern.clear();
    m_Wahl->Append(wxGetTranslation("unbenutzt"));
    m_Nummern.push_back(0);
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n) {
        const r500Ausgang& a = m_Ausgaenge[n];
        wxString text;
        // The text stays empty for an output that does not belong to the group, and such an output
        // is skipped below. GetMoeglich holds one bit per digital type, so shifting by the mixer
        // type tests whether the output can drive a mixer. A mixer also occupies the next output
        // and is therefore labelled as a pair, such as 3/4.
        if (gruppe == r500AusGruppe::Analog && a.IsAnalog())
            text =
                wxGetTranslation("Ausgang") + wxString::Format(" %d ", int(n)) + wxGetTranslation("(analog)");
        else if (gruppe == r500AusGruppe::Mischer && ((a.GetMoeglich() >> r500AusDigTyp::Mischer) & 1u))
            text = wxGetTranslation("Ausgang") + wxString::Format(" %d/%d", int(n), int(n + 1));
        else if (gruppe == r500AusGruppe::Digital && a.IsDigital())
            text = wxGetTranslation("Ausgang") + wxString::Format(" %d", int(n));
        if (text.empty())
            continue;
        m_Wahl->Append(text);
        m_Nummern.push_back(int(n));
    }
    if (m_Wahl->FitEntries())
        GetSizer()->Fit(this);
    size_t eintrag = 0;
    for (size_t i = 0; i < m_Nummern.size(); ++i)
        if (m_Nummern[i] == nr)
            eintrag = i;
    m_Wahl->SetSelection(int(eintrag));
    // m_Aktuell and the chooser selection must be set before ZeigeAusgang, which builds the title
    // from the chooser text and takes the enabled states from the current entry.
    m_Aktuell = m_Nummern[eintrag];
    SetzePartner(m_Aktuell);
    ZeigeAusgang(m_Ausgaenge[size_t(m_Aktuell)]);

    // Bit t of the mask ticks day t: a value of 17 (1 + 16) ticks Monday and Friday.
    for (size_t t = 0; t < 7; ++t)
        m_Tage[t]->SetValue((m_Abs.m_Tage.GetWert() >> t) & 1);
    m_Um->SetWert(m_Zeit);
    m_AbsBox->SetAusVar(m_Abs.m_AusVar);
    // ChangeSelection sends no page event, so OnSeite does not run here.
    m_Notebook->ChangeSelection(1);
    m_Wahl->SetFocus();
    Layout();
    return true;
}

// Copies an entry into the controls. A mixer partner is shown with the mixer type and with the
// designation of the output in front of it, although neither is stored in the partner itself.
void r500AusgangDlg::ZeigeAusgang(const r500Ausgang& a)
{
    // Works on a copy, so that the type shown for a partner does not get into the entry.
    r500AusDigTyp modus = a.m_DigTyp;
    if (a.IsMischPartner())
        modus.SetWert(r500AusDigTyp::Mischer);
    m_Typ->SetWert(modus);
    m_WellePhase->SetWert(a.m_WellePhase);
    m_Verz->SetWert(a.m_Verz);
    m_Nachlauf->SetWert(a.m_Nachlauf);
    m_Laufzeit->SetWert(a.m_Laufzeit);
    m_RglE->SetWert(a.m_RglE);
    m_NetzwSx->SetWert(a.m_NetzwSx);
    m_AnaModus->SetWert(a.m_AnaModus);
    m_Spg->SetWert(a.m_Spg);
    m_Mgrs1->SetWert(a.m_Mgrs1);
    m_Mgrs2->SetWert(a.m_Mgrs2);
    m_Pgrs1->SetWert(a.m_Pgrs1);
    m_Pgrs2->SetWert(a.m_Pgrs2);
    const r500Ausgang& bez = a.IsMischPartner() && a.GetNr() > 0 ? m_Ausgaenge[size_t(a.GetNr() - 1)] : a;
    m_BezBox->SetBez(m_Regler, bez);
    // Title and states come last: the title uses the text of the designation box, and UpdateStates
    // looks at the selected row of m_RglE.
    UpdateTitle();
    UpdateStates();
}

// Counterpart of ZeigeAusgang: reads the controls back into the entry. For a partner it does
// nothing, because the controls then show the mixer's type and name, and storing them would turn
// the partner into a mixer of its own.
void r500AusgangDlg::LiesAusgang(r500Ausgang& a)
{
    if (a.IsMischPartner())
        return;
    m_Typ->GetWert(a.m_DigTyp);
    m_WellePhase->GetWert(a.m_WellePhase);
    m_Verz->GetWert(a.m_Verz);
    m_Nachlauf->GetWert(a.m_Nachlauf);
    m_Laufzeit->GetWert(a.m_Laufzeit);
    m_RglE->GetWert(a.m_RglE);
    m_NetzwSx->GetWert(a.m_NetzwSx);
    m_Spg->GetWert(a.m_Spg);
    m_Mgrs1->GetWert(a.m_Mgrs1);
    m_Mgrs2->GetWert(a.m_Mgrs2);
    m_Pgrs1->GetWert(a.m_Pgrs1);
    m_Pgrs2->GetWert(a.m_Pgrs2);
    // The analog mode goes through SetAnaModus instead of straight into the field, and only after
    // voltage and scaling have been read, so that whatever the setter adjusts is not overwritten
    // by the controls.
    r500AusAnaModus modus;
    m_AnaModus->GetWert(modus);
    a.SetAnaModus(modus.GetWert());
    m_BezBox->GetBez(a);
}

bool r500AusgangDlg::Editierbar() const
{
    const r500Ausgang& a = GetAktuell();
    return a.GetAusTyp() != r500AusTyp::Unbenutzt && !a.IsMischPartner();
}

// Enables the rows that have a meaning for the current entry. The type is taken from the stored
// entry, not from the radio buttons, so a new choice must be read back by LiesAusgang before this
// is called.
void r500AusgangDlg::UpdateStates()
{
    const bool edit = Editierbar();
    const r500Ausgang& a = GetAktuell();
    if (m_Gruppe.GetWert() == r500AusGruppe::Analog) {
        for (r500WertJitBox* row : {m_AnaModus, m_Spg, m_Mgrs1, m_Mgrs2, m_Pgrs1, m_Pgrs2})
            row->Enable(edit);
        m_BezBox->Enable(false);
        return;
    }
    const uint8_t m = a.m_DigTyp.GetWert();
    // A type can be picked only if its bit is set in GetMoeglich; a mask of 0 leaves none for an
    // output that cannot be edited.
    m_Typ->EnableMaske(edit ? a.GetMoeglich() : 0);
    if (!edit)
        m_Typ->Enable(false);
    m_WellePhase->Enable(edit && m == r500AusDigTyp::Drehzahl);
    m_Verz->Enable(edit && (m == r500AusDigTyp::Schalt || m == r500AusDigTyp::Drehzahl));
    m_Nachlauf->Enable(edit && (m == r500AusDigTyp::Schalt || m == r500AusDigTyp::Drehzahl));
    m_Laufzeit->Enable(edit && m == r500AusDigTyp::Mischer);
    // The RGL500-D row needs a switching output whose hardware mask also allows the data line
    // type.
    const bool rglE =
        edit && m == r500AusDigTyp::Schalt && ((a.GetMoeglich() >> r500AusDigTyp::Datenleitung) & 1u);
    m_RglE->Enable(rglE);
    // Looks at the live selection of m_RglE, which is why OnRglE needs no more than a call to
    // UpdateStates: leaving the first row makes m_NetzwSx editable at once.
    m_NetzwSx->Enable(edit && (m == r500AusDigTyp::Datenleitung || (rglE && m_RglE->GetIndex() > 0)));
    m_BezBox->Enable(edit && m != r500AusDigTyp::Unbenutzt);
}

// Builds the title and counts how many outputs carry the designation shown. The count starts at 1
// for the current output, so two others with the same name make 3 for ShowWarnung.
void r500AusgangDlg::UpdateTitle()
{
    const r500Ausgang& a = GetAktuell();
    wxString titel = m_Prefix + m_Wahl->GetValue();
    int anzahl = 1;
    if (a.IsDigital()) {
        const wxString text = m_BezBox->GetText();
        titel << " - " << text;
        // An unused output is not compared, which leaves the count at 1. Otherwise outputs 1 to 14
        // are searched; partners are skipped, so a mixer pair counts once.
        if (a.m_DigTyp.GetWert() != r500AusDigTyp::Unbenutzt)
            for (size_t n = 1; n <= 14 && n < m_Ausgaenge.size(); ++n)
                if (int(n) != m_Aktuell && !m_Ausgaenge[n].Unbenutzt() && !m_Ausgaenge[n].IsMischPartner() &&
                    m_Ausgaenge[n].GetBez() == text)
                    ++anzahl;
    }
    SetTitle(titel);
    m_BezBox->ShowWarnung(anzahl);
}

void r500AusgangDlg::OnAusgangWahl(wxCommandEvent& event)
{
    const int idx = event.GetSelection();
    wxCHECK_RET(idx >= 0 && size_t(idx) < m_Nummern.size(), "idx < m_size");
    const int nr = m_Nummern[size_t(idx)];
    if (nr == m_Aktuell)
        return;
    // The old entry is read back while m_Aktuell still points to it. SetzePartner comes after that
    // because it needs the stored type: if output 3 has just been made a mixer and 4 is chosen, 4
    // is recognised as partner.
    LiesAusgang(m_Ausgaenge[size_t(m_Aktuell)]);
    m_Aktuell = nr;
    SetzePartner(nr);
    ZeigeAusgang(m_Ausgaenge[size_t(nr)]);
    // The list of links depends on the output, but is rebuilt here only while its page is open;
    // otherwise OnSeite does it when the page is opened.
    if (m_Notebook->GetSelection() == 0)
        UpdateVerknuepfungen();
}

void r500AusgangDlg::OnModus(wxCommandEvent& event)
{
    const int neu = event.GetId() - IdModus;
    r500Ausgang& a = m_Ausgaenge[size_t(m_Aktuell)];
    const int alt = a.m_DigTyp.GetWert();
    if (neu == alt)
        return;
    // The radio box already shows the new type, so this stores it along with the other edits. alt
    // had to be saved before.
    LiesAusgang(a);
    // A designation survives a change between switching and speed control in either direction. For
    // any other change the qualified call clears just the designation part of the entry. It must
    // follow LiesAusgang, which would otherwise write the old name back from the box.
    const bool schaltDreh = (alt == r500AusDigTyp::Schalt && neu == r500AusDigTyp::Drehzahl) ||
                            (alt == r500AusDigTyp::Drehzahl && neu == r500AusDigTyp::Schalt);
    if (!schaltDreh)
        a.r500Bezeichnung::Reset();
    ZeigeAusgang(a);
}

void r500AusgangDlg::OnAnaModus(wxCommandEvent&)
{
    r500Ausgang& a = m_Ausgaenge[size_t(m_Aktuell)];
    const uint8_t modus = m_AnaModus->GetAuswahlWert();
    if (modus == a.m_AnaModus.GetWert())
        return;
    // Edits to voltage and scaling are stored first, so that SetAnaModus works on the current
    // values. Afterwards the same three rows are shown again, as the new mode may have changed
    // them.
    m_Spg->GetWert(a.m_Spg);
    m_Pgrs1->GetWert(a.m_Pgrs1);
    m_Pgrs2->GetWert(a.m_Pgrs2);
    a.SetAnaModus(modus);
    m_Spg->SetWert(a.m_Spg);
    m_Pgrs1->SetWert(a.m_Pgrs1);
    m_Pgrs2->SetWert(a.m_Pgrs2);
}

// Keeps the index of the first combo from exceeding that of the second. The combo just used wins
// and the other follows: if the first is set to 5 while the second stands at 3, the second moves
// to 5.
void r500AusgangDlg::OnSkalierung(wxCommandEvent& event)
{
    const int a = m_Mgrs1->GetIndex();
    const int b = m_Mgrs2->GetIndex();
    if (a < b)
        return;
    if (event.GetId() == IdMgrs1)
        m_Mgrs2->SetIndex(a);
    else
        m_Mgrs1->SetIndex(b);
}

void r500AusgangDlg::OnRglE(wxCommandEvent&)
{
    UpdateStates();
}

void r500AusgangDlg::OnSeite(wxBookCtrlEvent& event)
{
    if (event.GetSelection() == 0)
        UpdateVerknuepfungen();
    // Skip lets the notebook's own handling of the page change go on.
    event.Skip();
}

// Lists what drives the current output. Blocks and messages are read from the controller, while
// the anti-blocking entry reflects the ticks in this dialog. For entry 0 the list stays empty.
void r500AusgangDlg::UpdateVerknuepfungen()
{
    m_Liste->DeleteAllItems();
    if (m_Aktuell == 0)
        return;
    const auto zeile = [this](const wxString& funktion, const wxString& variable) {
        const long i = m_Liste->InsertItem(m_Liste->GetItemCount(), funktion);
        m_Liste->SetItem(i, 1, variable);
    };
    // Every output variable that drives the output: blocks in list order,
    // then messages, then the anti-blocking protection as ticked here.
    const auto variablen = [this, &zeile](r500Funktion* funk) {
        // Output variables are numbered from 1, and a null pointer marks the end.
        for (int n = 1; const r500AusVar* av = funk->GetAV(n); ++n)
            if (av->IsGesetzt(m_Aktuell))
                zeile(funk->GetBez(), av->GetName());
    };
    if (m_Regler) {
        for (int i = 0; i < m_Regler->m_Funktionen.GetAnz(); ++i)
            if (r500Funktion* funk = m_Regler->m_Funktionen.GetFunk(i))
                variablen(funk);
        for (int i = 0; i < m_Regler->m_Meldungen.GetAnz(); ++i)
            if (r500Funktion* meld = m_Regler->m_Meldungen.GetMeld(i))
                variablen(meld);
    }
    // Moves the ticks into the working copy m_Abs, so the list is right even before Get.
    m_AbsBox->GetAusVar(m_Abs.m_AusVar);
    if (m_Abs.m_AusVar.IsGesetzt(m_Aktuell))
        zeile(wxGetTranslation("Antiblockierschutz"), wxString());
    for (long i = 0; i < m_Liste->GetItemCount(); ++i)
        ZOColourListLine(*m_Liste, i, i % 2 ? wxColour(232, 232, 232) : *wxWHITE);
    for (int c = 0; c < 2; ++c) {
        // Autosizing measures the cell texts, so short contents would make a column very narrow;
        // the common width is the lower limit.
        m_Liste->SetColumnWidth(c, wxLIST_AUTOSIZE);
        if (m_Liste->GetColumnWidth(c) < ZOStdBreiten::Gemeinsam())
            m_Liste->SetColumnWidth(c, ZOStdBreiten::Gemeinsam());
    }
}

// Hands out the edited copies; the caller's variables are overwritten and the result is always
// true. An nr of 0 means that no output was chosen.
bool r500AusgangDlg::Get(std::vector<r500Ausgang>& liste, r500AntiBlockierSchutz& abs, int& nr)
{
    LiesAusgang(m_Ausgaenge[size_t(m_Aktuell)]);
    // Entries not visited since a type change still need their partner flag. Going upwards
    // matters, because each test looks at the predecessor, which must already be settled itself.
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n)
        SetzePartner(int(n));
    liste = m_Ausgaenge;
    nr = m_Aktuell;
    uint8_t tage = 0;
    for (size_t t = 0; t < 7; ++t)
        if (m_Tage[t]->GetValue())
            tage |= uint8_t(1u << t);
    m_Abs.m_Tage.SetWertImBereich(tage);
    m_Um->GetWert(m_Zeit);
    m_Abs.m_Zeit.SetWert(m_Zeit.GetWert());
    m_AbsBox->GetAusVar(m_Abs.m_AusVar);
    abs = m_Abs;
    return true;
}
