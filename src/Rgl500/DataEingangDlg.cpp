/*
 * Edits a copy of the controller's input list, showing one entry at a time. Set takes the copy and
 * selects an entry, SetEingang spreads that entry over the controls, and GetEingang gathers them
 * back before the entry is left, changed by a radio button or returned. Type, measured quantity
 * and process quantity go into the entry as soon as their button is clicked, while the other
 * values stay in the controls until the next GetEingang. TakeEingaenge hands the edited list to
 * the caller, and nothing here writes it to the controller.
 */
#include "Rgl500/DataEingangDlg.h"

#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOArrayString.h"
#include "common/ZOComboBox.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500EingangDlg, r500DataDlg);

// Each radio range covers ten consecutive ids, and the handler subtracts the base to get the code:
// IdTyp + 2 means code 2. The id ranges must therefore not overlap. The sensor buttons have no
// handler here, so their choice is picked up by the next GetEingang.
wxBEGIN_EVENT_TABLE(r500EingangDlg, r500DataDlg)
    EVT_COMBOBOX(r500EingangDlg::IdZeichnungsobjekt, r500EingangDlg::OnObjekt)
        EVT_COMMAND_RANGE(r500EingangDlg::IdTyp, r500EingangDlg::IdTyp + 9, wxEVT_RADIOBUTTON,
                          r500EingangDlg::OnTyp)
            EVT_COMMAND_RANGE(r500EingangDlg::IdMessgr, r500EingangDlg::IdMessgr + 9, wxEVT_RADIOBUTTON,
                              r500EingangDlg::OnMessgr)
                EVT_COMMAND_RANGE(r500EingangDlg::IdProzgr, r500EingangDlg::IdProzgr + 9, wxEVT_RADIOBUTTON,
                                  r500EingangDlg::OnProzgr)
                    EVT_COMBOBOX(r500EingangDlg::IdMgrs1, r500EingangDlg::OnSkalierung)
                        EVT_COMBOBOX(r500EingangDlg::IdMgrs2, r500EingangDlg::OnSkalierung)
                            wxEND_EVENT_TABLE()

                                namespace
{
    const char* const r500EinDlgGruppen[] = {PTR_("Allgemein"),   PTRNC_("22", "Erzeuger"),
                                             PTR_("Verbraucher"), PTR_("Leitung"),
                                             PTR_("Klima"),       PTR_("Benutzerdef.")};
} // namespace

r500EingangDlg::r500EingangDlg(wxWindow* parent) : r500DataDlg(parent, true)
{
    // The controls must exist before they are measured, and centring comes last because it depends
    // on the final size.
    CreateControls();
    ZOStdBreiten::CaptionsFit(*this);
    GetSizer()->Fit(this);
    Centre();
}

void r500EingangDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    zeile->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Zeichnungsobjekt")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    // Created empty because the entries depend on the sensorStatus passed to Set.
    m_Objekt =
        new ZOComboBox(this, IdZeichnungsobjekt, ZOStdBreiten::Gemeinsam(), wxArrayString(), wxCB_READONLY);
    zeile->Add(m_Objekt, 0, wxALIGN_CENTER_VERTICAL);
    GetMainSizer()->Add(zeile, 0, wxALL, b);

    auto* notebook = new ZoNotebook(this, wxID_ANY);
    auto* panel = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    notebook->AddPage(panel, wxGetTranslation("Parameter"), true);
    auto* vertikal = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(vertikal);
    m_BezBox =
        new r500BezBox(panel, ZOArrayString(std::size(r500EinDlgGruppen), r500EinDlgGruppen, 0), false);
    vertikal->Add(m_BezBox, 0, wxALL, b);

    const int breite = ZOStdBreiten::WertEinheit();
    auto* grid = new wxFlexGridSizer(4, b, b);
    auto* spalte1 = new wxBoxSizer(wxVERTICAL);
    m_Typ = new r500WertRadioBox(panel, IdTyp, r500EinTyp(), wxGetTranslation("Typ"));
    spalte1->Add(m_Typ, 0, wxEXPAND);
    m_Mittelwert = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation("Mittelwert"), breite, wxString());
    m_Quotient = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation("Quot."), breite, wxString());
    m_Teiler = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation("Teiler"), breite, wxString());
    for (r500WertJitBox* row : {m_Mittelwert, m_Quotient, m_Teiler})
        spalte1->Add(row, 0, wxEXPAND | wxTOP, b);
    grid->Add(spalte1, 0, wxEXPAND);
    m_Messgr = new r500WertRadioBox(panel, IdMessgr, r500EinMessgr(), ZOTr("Messgröße"));
    // The button for code 0 is hidden rather than left out, so that button numbers still equal the
    // codes.
    m_Messgr->GetButton(0)->Hide();
    grid->Add(m_Messgr, 0, wxEXPAND);
    m_Prozgr = new r500WertRadioBox(panel, IdProzgr, r500EinProzgr(), ZOTr("Prozessgröße"));
    grid->Add(m_Prozgr, 0, wxEXPAND);
    m_Sensor = new r500WertRadioBox(panel, wxID_ANY, r500SensorTyp(), wxGetTranslation("Sensor"));
    m_Sensor->GetButton(0)->Hide();
    // Check and Korr are children of the static box, since they are laid out inside it.
    m_Check =
        new r500WertJitBox(m_Sensor->GetStaticBox(), wxID_ANY, wxGetTranslation("Check"), breite, wxString());
    m_Korr =
        new r500WertJitBox(m_Sensor->GetStaticBox(), wxID_ANY, wxGetTranslation("Korr."), breite, wxString());
    m_Sensor->Add(m_Check, 0, wxEXPAND | wxALL, b);
    m_Sensor->Add(m_Korr, 0, wxEXPAND | wxALL, b);
    grid->Add(m_Sensor, 0, wxEXPAND);
    vertikal->Add(grid, 0, wxALL, b);

    // This call supplies the four scaling controls, so it has to run before SetEingang, GetEingang
    // or UpdateStates use them.
    wxStaticBoxSizer* skalierung =
        SkalierungsBox(panel, breite, b, IdMgrs1, IdMgrs2, m_Mgrs1, m_Pgrs1, m_Mgrs2, m_Pgrs2);
    vertikal->Add(skalierung, 0, wxALL, b);
    GetMainSizer()->Add(notebook, 1, wxEXPAND | wxALL, b);

    GetOKButton()->SetLabel(ZOTr("Parameter übernehmen und Eingang zuweisen"));
    GetNoAssignButton()->SetLabel(ZOTr("Parameter übernehmen, aber Eingang nicht zuweisen"));
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, b);
}

// The position in the combo box is also the index into m_Eingaenge: 0 is "unbenutzt", n is input
// n, and "Alle Eingänge" follows the last input only with sensorStatus. Clearing first lets the
// dialog be filled again for another controller. A negative nr, such as -1, selects entry 0.
void r500EingangDlg::Set(RGL500* regler, int nr, bool sensorStatus)
{
    SetRegler(regler, ZOTr("Eingänge"));
    m_Eingaenge = regler->m_EingangListe;
    m_SensorStatus = sensorStatus;
    m_Objekt->Clear();
    m_Objekt->Append(wxGetTranslation("unbenutzt"));
    for (int n = 1; n <= RGL500::AnzEingaenge; ++n)
        m_Objekt->Append(wxGetTranslation("Eingang") + wxString::Format(" %d", n));
    if (sensorStatus)
        m_Objekt->Append(ZOTr("Alle Eingänge"));
    // An element number beyond the list (a damaged file) shows "unbenutzt".
    m_Index = nr >= 0 && unsigned(nr) < m_Objekt->GetCount() ? nr : 0;
    m_Objekt->SetSelection(m_Index);
    SetEingang(Gezeigt());
}

// Expects e to be the entry at m_Index, because UpdateTitle and UpdateStates read the shown entry
// and not the argument. They come last, since the title uses the text that SetBez has just put
// into the designation box.
void r500EingangDlg::SetEingang(const r500Eingang& e)
{
    m_Typ->SetWert(e.m_Typ);
    m_Messgr->SetWert(e.m_Messgr);
    m_Prozgr->SetWert(e.m_Prozgr);
    // Works on a copy so that showing an entry doesn't alter it. For an analog input measuring
    // Solarstr, the stored sensor code 1 is shown as SLX02, and GetEingang turns SLX02 back into
    // 1.
    r500SensorTyp sensor = e.m_SensorTyp;
    if (e.m_Typ.GetWert() == r500EinTyp::Analog && e.m_Messgr.GetWert() == r500EinMessgr::Solarstr &&
        sensor.GetWert() == 1)
        sensor.SetWert(r500SensorTyp::SLX02);
    m_Sensor->SetWert(sensor);
    m_Check->SetWert(e.m_SensorCheck);
    m_Mittelwert->SetWert(e.m_Mittelwert);
    m_Korr->SetWert(e.m_SensorKorr);
    m_Quotient->SetWert(e.m_Quotient);
    m_Teiler->SetWert(e.m_Teiler);
    m_Mgrs1->SetWert(e.m_Mgrs1);
    m_Mgrs2->SetWert(e.m_Mgrs2);
    m_Pgrs1->SetWert(e.m_Pgrs1);
    m_Pgrs2->SetWert(e.m_Pgrs2);
    m_BezBox->SetBez(m_Regler, e);
    UpdateTitle();
    UpdateStates();
}

// Leaves type, measured quantity and process quantity alone, because the radio handlers have
// already stored them in the entry. The sensor type is read only if the entry has a sensor;
// otherwise the stored code stays as it was.
void r500EingangDlg::GetEingang(r500Eingang& e) const
{
    m_Mittelwert->GetWert(e.m_Mittelwert);
    m_Quotient->GetWert(e.m_Quotient);
    m_Teiler->GetWert(e.m_Teiler);
    if (e.MitSensor()) {
        m_Sensor->GetWert(e.m_SensorTyp);
        if (e.m_Messgr.GetWert() == r500EinMessgr::Solarstr &&
            e.m_SensorTyp.GetWert() == r500SensorTyp::SLX02)
            e.m_SensorTyp.SetWert(1);
    }
    m_Check->GetWert(e.m_SensorCheck);
    m_Korr->GetWert(e.m_SensorKorr);
    m_Mgrs1->GetWert(e.m_Mgrs1);
    m_Mgrs2->GetWert(e.m_Mgrs2);
    m_Pgrs1->GetWert(e.m_Pgrs1);
    m_Pgrs2->GetWert(e.m_Pgrs2);
    m_BezBox->GetBez(e);
}

std::vector<r500Eingang> r500EingangDlg::TakeEingaenge()
{
    // Values typed since the last switch or radio click are still only in the controls, and would
    // be missing from the result without this step.
    GetEingang(Gezeigt());
    return m_Eingaenge;
}

// Decides from the stored entry, not from the controls, so the entry has to be up to date before
// this is called.
void r500EingangDlg::UpdateStates()
{
    const r500Eingang& e = Gezeigt();
    const uint8_t typ = e.m_Typ.GetWert();
    const uint8_t mg = e.m_Messgr.GetWert();
    m_BezBox->Enable(typ != r500EinTyp::Unbenutzt);
    // The first and the last list entry have a fixed type. For the others only the four lowest
    // bits of the mask count, so 0x1F would act like 0x0F.
    if (m_Index != 0 && m_Index != int(m_Eingaenge.size()) - 1)
        m_Typ->EnableMaske(e.GetTypMaske() & 0x0F);
    else
        m_Typ->Enable(false);
    // Example: an Impuls input measuring Durchfluss enables Mittelwert and Quotient but not
    // Teiler; if it measures Impuls, only Teiler is enabled.
    m_Mittelwert->Enable(typ == r500EinTyp::Analog ||
                         (typ == r500EinTyp::Impuls && mg != r500EinMessgr::Impuls));
    m_Quotient->Enable(mg == r500EinMessgr::Durchfluss || mg == r500EinMessgr::Windgeschw);
    m_Teiler->Enable(mg == r500EinMessgr::Impuls);
    if (typ == r500EinTyp::Analog || typ == r500EinTyp::Impuls)
        m_Messgr->EnableMaske(uint32_t(e.GetMessgrMaske()));
    else
        m_Messgr->Enable(false);
    // No input offers "dim.los", but a file may give it to an analog input,
    // which keeps it: then it shows, as every quantity an input has does.
    wxRadioButton* dimLos = m_Messgr->GetButton(r500EinMessgr::DimLos);
    const bool zeigeDimLos = typ == r500EinTyp::Analog && mg == r500EinMessgr::DimLos;
    // The size and layout work runs only when the visibility really changes, not on each refresh.
    if (dimLos->IsShown() != zeigeDimLos) {
        dimLos->Show(zeigeDimLos);
        // The dialog grows when the shown button needs room, never shrinks.
        wxSize groesse = GetSize();
        // IncTo takes the larger value per direction: a 400x300 dialog that needs 420x280 becomes
        // 420x300.
        groesse.IncTo(GetSizer()->ComputeFittingWindowSize(this));
        SetSize(groesse);
        // Needed even if the size stayed the same, because an unchanged size triggers no layout of
        // its own.
        Layout();
    }
    m_Prozgr->Enable(e.MitSkalierung());
    if (e.MitSensor())
        m_Sensor->EnableMaske(uint32_t(e.GetSensorMaske()));
    else
        m_Sensor->Enable(false);
    m_Check->Enable(e.MitSensor());
    m_Korr->Enable(e.MitSensor());
    for (r500WertJitBox* row : {m_Mgrs1, m_Mgrs2, m_Pgrs1, m_Pgrs2})
        row->Enable(e.MitSkalierung());
}

void r500EingangDlg::UpdateTitle()
{
    const wxString prefix = m_SensorStatus ? wxGetTranslation("Sensor-Status") + " - " : m_Prefix;
    const r500Eingang& e = Gezeigt();
    const uint8_t typ = e.m_Typ.GetWert();
    if (typ == r500EinTyp::Unbenutzt) {
        SetTitle(prefix + m_Objekt->GetValue());
        m_BezBox->ShowWarnung(1);
        return;
    }
    const wxString text = m_BezBox->GetText();
    SetTitle(prefix + m_Objekt->GetValue() + " - " + text);
    // Counts the inputs in use that share this designation, starting with the shown one: if two
    // others have the same text, the box gets 3. Entry 0 is skipped, as it stands for "unbenutzt".
    int anzahl = 1;
    for (size_t i = 1; i < m_Eingaenge.size(); ++i)
        if (int(i) != m_Index && !m_Eingaenge[i].Unbenutzt() && m_Eingaenge[i].GetBez() == text)
            ++anzahl;
    m_BezBox->ShowWarnung(anzahl);
}

// Common path for the radio handlers. The controls are read first, while the entry still has its
// old codes, because SetEingang later overwrites them all and unsaved input would be lost. The
// callback gets a reference into m_Eingaenge and so must not resize that list.
void r500EingangDlg::Aendere(const std::function<void(r500Eingang&)>& aenderung)
{
    r500Eingang& e = Gezeigt();
    GetEingang(e);
    aenderung(e);
    // The designation lists follow the codes.
    e.r500Bezeichnung::Reset();
    SetEingang(e);
}

void r500EingangDlg::OnTyp(wxCommandEvent& event)
{
    const int n = event.GetId() - IdTyp;
    // Clicking the code already stored changes nothing, so the designation isn't reset.
    if (n == Gezeigt().m_Typ.GetWert())
        return;
    Aendere([n](r500Eingang& e) { e.SetTyp(uint8_t(n)); });
}

void r500EingangDlg::OnMessgr(wxCommandEvent& event)
{
    const int n = event.GetId() - IdMessgr;
    if (n == Gezeigt().m_Messgr.GetWert())
        return;
    Aendere([n](r500Eingang& e) { e.SetMessgr(uint8_t(n)); });
}

void r500EingangDlg::OnProzgr(wxCommandEvent& event)
{
    const int n = event.GetId() - IdProzgr;
    if (n == Gezeigt().m_Prozgr.GetWert())
        return;
    Aendere([n](r500Eingang& e) { e.SetProzgr(uint8_t(n)); });
}

void r500EingangDlg::OnObjekt(wxCommandEvent& event)
{
    const int auswahl = event.GetSelection();
    if (auswahl == m_Index || auswahl < 0 || size_t(auswahl) >= m_Eingaenge.size())
        return;
    // Must run before m_Index changes; afterwards the values of the old input would be written
    // into the newly chosen one.
    GetEingang(Gezeigt());
    m_Index = auswahl;
    SetEingang(Gezeigt());
}

// Keeps the index of m_Mgrs1 from exceeding that of m_Mgrs2 by moving the box the user did not
// touch. With 5 and 3, a change in the first box sets the second to 5, and a change in the second
// sets the first to 3. Only the controls change here; the entry follows at the next GetEingang.
void r500EingangDlg::OnSkalierung(wxCommandEvent& event)
{
    if (m_Mgrs1->GetIndex() < m_Mgrs2->GetIndex())
        return;
    if (event.GetId() == IdMgrs1)
        m_Mgrs2->SetIndex(m_Mgrs1->GetIndex());
    else
        m_Mgrs1->SetIndex(m_Mgrs2->GetIndex());
}
