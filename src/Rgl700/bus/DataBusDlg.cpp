/*
 * Common part of the dialogs that edit numbered bus channels, inputs or outputs, in a property
 * grid. Number 0 stands for unused, and m_Index holds the channel the rows show. Picking another
 * number stores the rows into the old channel, moves m_Index and loads the new one. A changed row
 * that affects others is stored first, then the row states are worked out again. Rows are
 * addressed by their position in m_Rows, so the order of appending has to match the row numbers
 * used for loading, storing and enabling.
 */
#include "Rgl700/bus/DataBusDlg.h"

#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/io/AuswahlZeile.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOFixedColours.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <type_traits>

namespace
{

const wxColour BusDlgDoppelt(255, 250, 150);

bool BusDlgIstEnum(const wxPGProperty* row)
{
    return dynamic_cast<const WertEnumProperty*>(row) != nullptr;
}

} // namespace

// ---------------------------------------------------------------- frame

r700BusDlg::r700BusDlg(wxWindow* parent, bool eingang) : r700DataDlg(parent, true, true), m_Eingang(eingang)
{
}

r700BusDlg::r700BusDlg(bool eingang) : m_Eingang(eingang) {}

r700BusDlg::~r700BusDlg() = default;

int r700BusDlg::GetNrChoiceWidth() const
{
    // Without a positive width from ZoChoiceWidth, 150 dialog units are converted to pixels, which
    // scales the choice with the dialog's font.
    const int breite = ZoChoiceWidth();
    return breite > 0 ? breite : ConvertDialogToPixels(wxSize(150, 0)).x;
}

// Needs m_BezPropGrp to be set beforehand, since its rows go into the grid ahead of those from
// AppendRows.
void r700BusDlg::CreateControls(const wxSize& seite, int nrId, int notebookId)
{
    const int b = FromDIP(5);
    wxBoxSizer* zeile = r700ZeileZeichnungsobjekt(this, m_mainSizer, b);
    AddVorNrChoice(zeile);
    m_NrChoice = new ZOComboBox(this, nrId, GetNrChoiceWidth(), wxArrayString(), wxCB_READONLY);
    zeile->Add(m_NrChoice, 0, wxALIGN_CENTER_VERTICAL);
    if (!GetInitialFocus())
        SetInitialFocus(m_NrChoice);

    m_Notebook = new ZoNotebook(this, notebookId);
    m_mainSizer->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    const wxSize pixel = ConvertDialogToPixels(seite);
    // The settings page is optional. It is added before the parameter page, and ZeigeAnfang relies
    // on that order when it opens the last page.
    if (wxWindow* settings = CreateSettingsPage(m_Notebook, pixel))
        m_Notebook->AddPage(settings, _("Gerät"));
    m_ParamPage = new wxPanel(m_Notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_Notebook->AddPage(m_ParamPage, _("Parameter"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_ParamPage->SetSizer(sizer);
    m_PGParam = new ZOPropertyGrid(m_ParamPage, ID_R700_MODUL_PARAM_GRID, wxDefaultPosition, pixel, 0,
                                   "wxPropertyGrid");
    sizer->Add(m_PGParam, 1, wxEXPAND | wxALL, b);
    m_BezPropGrp->AppendTo(*m_PGParam);
    AppendRows();
    m_PGParam->FitColumns();

    m_okButton->SetLabel(GetZuweisenText());
    if (m_noAssignButton) {
        m_noAssignButton->SetLabel(GetOhneZuweisenText());
        m_noAssignButton->Bind(wxEVT_BUTTON, &r700BusDlg::OnOhneZuweisen, this);
    }
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);
    m_NrChoice->Bind(wxEVT_COMBOBOX, &r700BusDlg::OnNrChanged, this);
    m_mainSizer->SetSizeHints(this);
    Centre(wxBOTH);
}

// Headings go straight to the grid and take no place in m_Rows, so adding one does not shift any
// row number.
wxPGProperty* r700BusDlg::Kategorie(const wxString& label, const wxString& name)
{
    return m_PGParam->Append(new wxPropertyCategory(label, name));
}

wxPGProperty* r700BusDlg::AddWert(const wxString& label, const wxString& name, wxPGProperty* parent)
{
    // An empty name falls back to the label. Rows that share a label under one parent, such as the
    // two output values for the timeout, pass names of their own to stay distinct.
    return AddZeile(new WertProperty(label, name.empty() ? label : name, wxString()), parent);
}

wxPGProperty* r700BusDlg::AddWahl(const wxString& label, const wxString& name, wxPGProperty* parent)
{
    return AddZeile(new WertEnumProperty(label, name.empty() ? label : name), parent);
}

// Child rows are numbered like top-level ones: a parent and its child appended in turn take two
// consecutive places. The grid owns the rows, m_Rows just points at them.
wxPGProperty* r700BusDlg::AddZeile(wxPGProperty* row, wxPGProperty* parent)
{
    wxPGProperty* neu = parent ? m_PGParam->AppendIn(parent, row) : m_PGParam->Append(row);
    m_Rows.push_back(neu);
    return neu;
}

// Counterpart of Inhalt: value rows answer with their own content state, other rows with the
// grid's enabled state, and a missing row counts as disabled.
bool r700BusDlg::IsInhalt(size_t zeile) const
{
    const wxPGProperty* row = GetRow(zeile);
    if (const auto* w = dynamic_cast<const WertProperty*>(row))
        return w->IsContentEnabled();
    if (const auto* e = dynamic_cast<const WertEnumProperty*>(row))
        return e->IsContentEnabled();
    return row && row->IsEnabled();
}

void r700BusDlg::Inhalt(size_t zeile, bool an)
{
    wxPGProperty* row = GetRow(zeile);
    if (auto* w = dynamic_cast<WertProperty*>(row))
        w->EnableContent(an);
    else if (auto* e = dynamic_cast<WertEnumProperty*>(row))
        e->EnableContent(an);
    else if (row)
        m_PGParam->EnableProperty(row, an);
}

void r700BusDlg::Inhalt(std::initializer_list<size_t> zeilen, bool an)
{
    for (size_t z : zeilen)
        Inhalt(z, an);
}

// The row's type picks the cast, so a row from AddWahl must be paired with a WertEnum and one from
// AddWert with a Wert. The row itself must exist.
void r700BusDlg::SetRowWert(size_t zeile, const WertBase& wert)
{
    wxPGProperty* row = GetRow(zeile);
    if (BusDlgIstEnum(row))
        static_cast<WertEnumProperty*>(row)->SetWert(static_cast<const WertEnum&>(wert));
    else
        static_cast<WertProperty*>(row)->SetWert(static_cast<const Wert&>(wert));
}

void r700BusDlg::GetRowWert(size_t zeile, WertBase& wert) const
{
    wxPGProperty* row = GetRow(zeile);
    if (BusDlgIstEnum(row))
        static_cast<WertEnumProperty*>(row)->GetWert(static_cast<WertEnum&>(wert));
    else
        static_cast<WertProperty*>(row)->GetWert(static_cast<Wert&>(wert));
}

void r700BusDlg::AddZeilen(std::initializer_list<NeueZeile> zeilen)
{
    for (const NeueZeile& z : zeilen) {
        // A null name becomes an empty one, which makes the row take its label as name. The labels
        // in the table are untranslated and are looked up here, at run time.
        const wxString name = z.name ? wxString(z.name) : wxString();
        if (z.art == AlsWahl)
            AddWahl(wxGetTranslation(z.label), name);
        else
            AddWert(wxGetTranslation(z.label), name);
    }
}

void r700BusDlg::AddSensorcheck()
{
    Kategorie(_("Sensorcheck"), "Sensorkategorie");
    AddWahl(_("Sensorcheck"));
    // Each parent is directly followed by its one child, giving four pairs of use and value.
    // GrenzenStates and OnGrenzeChanged count on this order with their fixed offsets.
    for (const char* eltern :
         {"Kurzschlussschwelle", "Kurzschlusswert", "Unterbrechungsschwelle", "Unterbrechungswert"}) {
        wxPGProperty* row = AddWahl(wxGetTranslation(eltern), eltern);
        const bool schwelle = wxString(eltern).EndsWith("schwelle");
        AddWert(schwelle ? _("Schwellwert") : _("Ausgabewert"), schwelle ? "Schwellwert" : "Ausgabewert",
                row);
    }
}

void r700BusDlg::AddSendebedingungen()
{
    Kategorie(_("Sendebedingungen"), "Sendebedingungen");
    AddZeilen({{AlsWert, PTR_("bei Änderung >")},
               {AlsWahl, PTR_("bei Änderung")},
               {AlsWert, PTR_("Blockierzeit")},
               {AlsWahl, PTR_("Im Intervall senden")},
               {AlsWert, PTR_("Intervallzeit")}});
}

void r700BusDlg::HideRow(size_t zeile, bool hide)
{
    m_PGParam->HideProperty(GetRow(zeile), hide, wxPG_RECURSE);
}

void r700BusDlg::SelectAgain(wxPGProperty* row)
{
    m_PGParam->SelectProperty(row, true);
}

wxPGProperty* r700BusDlg::GeaenderteZeile(wxPropertyGridEvent& event)
{
    // Skip lets other handlers see the event too. With channel 0 shown there is nothing to store
    // into, which the null result tells the caller.
    event.Skip();
    return m_Index == 0 ? nullptr : event.GetProperty();
}

// Storing comes first because the row states depend on the stored values. Selecting the row again
// at the end gives its editor the focus back.
void r700BusDlg::NeuZeigen(wxPGProperty* row)
{
    StoreChannel(m_Index);
    UpdatePropStates();
    SelectAgain(row);
}

// Rows that are not double go back to the theme colours, so the same call also removes an earlier
// mark. Missing rows are skipped.
void r700BusDlg::MarkRows(std::initializer_list<size_t> zeilen, bool doppelt)
{
    for (size_t z : zeilen) {
        if (wxPGProperty* row = GetRow(z); row && doppelt)
            ZOColourRow(*row, BusDlgDoppelt);
        else if (row)
            ZOThemeRow(*row);
    }
    m_PGParam->Refresh();
}

wxString r700BusDlg::BezVon(int nr)
{
    // The shown channel's text is taken from the grid, as an edit there may not have reached the
    // channel yet.
    return nr == m_Index ? m_BezPropGrp->GetBezText() : GetKanal(nr).GetBez();
}

wxString r700BusDlg::GetKanalWort() const
{
    return m_Eingang ? _("Eingang") : _("Ausgang");
}

wxString r700BusDlg::GetZuweisenText() const
{
    return m_Eingang ? _("Parameter übernehmen und Eingang zuweisen")
                     : _("Parameter übernehmen und Ausgang zuweisen");
}

wxString r700BusDlg::GetOhneZuweisenText() const
{
    return m_Eingang ? _("Parameter übernehmen, aber Eingang nicht zuweisen")
                     : _("Parameter übernehmen, aber Ausgang nicht zuweisen");
}

void r700BusDlg::FillNrChoice()
{
    wxArrayString eintraege;
    // The entry for unused takes position 0, so each channel's position in the list equals its
    // number and m_Index can serve as the selection.
    eintraege.Add(_("unbenutzt"));
    const wxString wort = GetKanalWort();
    for (int i = 1; i <= GetAnz(); ++i) {
        if (IsBenutzt(i, true))
            eintraege.Add(wxString::Format("%s %d - %s", wort, i, BezVon(i)));
        else
            eintraege.Add(wxString::Format("%s %d", wort, i));
    }
    m_NrChoice->Set(eintraege);
    m_NrChoice->SetSelection(m_Index);
}

bool r700BusDlg::IsAusgangBenutzt(const r700NWEinAus& a, const r700EinVar& var, bool inChoice)
{
    // An output counts as used once any part of its designation is set or its variable is in use.
    // The number list also counts multiple use.
    return a.GetBezGrp() != 0 || a.GetBezNr() != 0 || a.GetBezIdx() != 0 || var.IsBenutzt() ||
           (inChoice && var.IsMehrfach());
}

bool r700BusDlg::IsTitelMitBez() const
{
    // An unused input gets no designation in the title, while an output gets one for every number
    // but 0.
    return m_Eingang ? IsBenutzt(m_Index, false) : m_Index != 0;
}

void r700BusDlg::UpdateTitle()
{
    if (!m_Eingang)
        m_BezPropGrp->SaveBez(GetKanal(m_Index));
    wxString titel = GetTitlePrefix() + GetKanalName(m_Index);
    // The count starts at 1 for the shown channel itself. If channel 3 is shown and the used
    // channels 1 and 7 carry the same text, anz becomes 3, and MarkMultipleUse receives that
    // number.
    int anz = 1;
    if (IsTitelMitBez()) {
        const wxString text = m_BezPropGrp->GetBezText();
        titel += " - " + text;
        for (int i = 1; i <= GetAnz(); ++i)
            if (i != m_Index && IsBenutzt(i, false) && GetKanal(i).GetBez() == text)
                ++anz;
    }
    SetTitle(titel);
    m_BezPropGrp->MarkMultipleUse(anz);
    FillNrChoice();
}

void r700BusDlg::OnNrChanged(wxCommandEvent&)
{
    const int n = m_NrChoice->GetSelection();
    // Ignores an empty selection, a repeated choice of the same number and a number past the last
    // channel.
    if (n < 0 || n == m_LastSel || n > GetAnz())
        return;
    m_LastSel = n;
    ShowNr(n);
}

void r700BusDlg::ShowNr(int n)
{
    // The rows still hold the old channel's values here, so they must be stored before m_Index
    // moves on.
    StoreChannel(m_Index);
    m_Index = n;
    LoadChannel(n);
    m_PGParam->ClearSelection(false);
    m_PGParam->Refresh();
    m_NrChoice->SetFocus();
}

bool r700BusDlg::ZeigeAnfang(int nr)
{
    if (GetAnz() < 0)
        return false;
    // A number outside 0 to GetAnz() opens the dialog on 0. Nothing is stored beforehand, since
    // the rows hold no channel yet. Setting m_LastSel as well makes OnNrChanged ignore a choice of
    // the number already shown.
    m_Index = m_LastSel = nr >= 0 && nr <= GetAnz() ? nr : 0;
    LoadChannel(m_Index);
    FillNrChoice();
    // ChangeSelection switches the page without sending page events.
    m_Notebook->ChangeSelection(m_Notebook->GetPageCount() - 1);
    m_NrChoice->SetFocus();
    return true;
}

r700NWTyp r700BusDlg::TypWahl(int32_t wert, bool mitUnbenutzt)
{
    r700NWTyp typ("typ", wert);
    // The mask narrows the choice to digital and analog when unused is not to be offered.
    if (!mitUnbenutzt)
        typ.SetMask({r700NWEinAus::Digital, r700NWEinAus::Analog});
    return typ;
}

void r700BusDlg::OnOhneZuweisen(wxCommandEvent&)
{
    ConfirmWithoutAssign();
}

// ---------------------------------------------------------------- input values

void r700BusDlg::AppendWerte()
{
    // Remembers where the shared rows begin; a WerteZeile value is added to m_W0 to get the row
    // number. This must run before the first of these rows is added.
    m_W0 = m_Rows.size();
    Kategorie(_("Einheit"), "Einheitkategorie");
    AddWahl(_("Messgröße"));
    AddWahl(_("Einheit"));
    AddWert(_("Sensorkorrektur"));
    wxPGProperty* timeout = AddWahl(_("Wert bei Timeout"));
    AddWahl(_("Ausgabewert"), "WWertTmoDig", timeout);
    AddWert(_("Ausgabewert"), "WWertTmoAna", timeout);
    AddSensorcheck();
}

namespace
{

// The value a shared row edits; none for the unit of an unused channel.
template <class W> auto* NWEingWertVon(W& w, size_t zeile, int32_t signal)
{
    using Basis = std::conditional_t<std::is_const_v<W>, const WertBase, WertBase>;
    // The entries stand in the order in which AppendWerte adds the rows, so one number serves as
    // index here and as offset from m_W0. The null entry holds the place of the unit, whose value
    // depends on the signal and is picked below.
    Basis* const werte[r700BusDlg::WAnz] = {&w.m_EhNutzung,
                                            nullptr,
                                            &w.m_SensorKorr,
                                            &w.m_VhTimeout,
                                            &w.m_WertTimeoutDig.GetWertDigital(),
                                            &w.m_WertTimeoutAna,
                                            &w.m_SensorCheck,
                                            &w.m_NutzKsSchwelle,
                                            &w.m_KsSchwelle,
                                            &w.m_NutzKsWert,
                                            &w.m_KsWert,
                                            &w.m_NutzUbSchwelle,
                                            &w.m_UbSchwelle,
                                            &w.m_NutzUbWert,
                                            &w.m_UbWert};
    if (zeile == r700BusDlg::WEinheit) {
        if (signal == r700NWEinAus::Analog)
            return static_cast<Basis*>(&w.m_FktGr);
        return signal == r700NWEinAus::Digital ? static_cast<Basis*>(&w.m_FktGrDig) : nullptr;
    }
    return zeile < r700BusDlg::WAnz ? werte[zeile] : nullptr;
}

} // namespace

WertBase* r700BusDlg::WerteWert(r700NWEingWerte& werte, WerteZeile w, int32_t signal)
{
    return NWEingWertVon(werte, w, signal);
}

void r700BusDlg::LoadWerte(const r700NWEingWerte& w, int32_t signal)
{
    // A row without a value, the unit of an unused channel, is passed over and keeps what it
    // showed. StoreWerte skips the same row.
    for (size_t z = 0; z < WAnz; ++z)
        if (const WertBase* wert = NWEingWertVon(w, z, signal))
            SetRowWert(m_W0 + z, *wert);
}

void r700BusDlg::StoreWerte(r700NWEingWerte& w, int32_t signal)
{
    for (size_t z = 0; z < WAnz; ++z)
        if (WertBase* wert = NWEingWertVon(w, z, signal))
            GetRowWert(m_W0 + z, *wert);
}

// Most rows open only with a user-defined unit. With basis, mess and analog all true but no such
// unit, just the unit choice WMess and the sensor check WSchk stay open. Both timeout values get
// the same state, and analogForm decides which of the two is visible.
void r700BusDlg::WerteStates(const r700NWEingWerte& w, bool basis, bool mess, bool analog, bool analogForm)
{
    const bool m = basis && w.IsBenutzerEinheit();
    Inhalt(m_W0 + WMess, basis && mess);
    Inhalt(m_W0 + WEinheit, m && mess);
    Inhalt(m_W0 + WTimeout, m && mess);
    Inhalt(m_W0 + WSenk, m && analog);
    Inhalt(m_W0 + WTmoDig, m && mess && w.IsBenutzerTimeout());
    Inhalt(m_W0 + WTmoAna, m && mess && w.IsBenutzerTimeout());
    Inhalt(m_W0 + WSchk, basis && analog);
    GrenzenStates(w, m_W0 + WNkss, m && analog && w.m_SensorCheck.GetWert() == 1);
    HideRow(m_W0 + WTmoDig, analogForm);
    HideRow(m_W0 + WTmoAna, !analogForm);
}

// Returns true when the row was dealt with here or in OnGrenzeChanged. False means that its change
// affects no other row, as with the sensor correction or the output values.
bool r700BusDlg::OnWerteChanged(wxPGProperty* row, r700NWEingWerte& w, int32_t signal)
{
    auto ist = [this, row](WerteZeile w) { return row == GetRow(m_W0 + w); };
    if (ist(WMess) || ist(WTimeout) || ist(WSchk)) {
        NeuZeigen(row);
    } else if (ist(WEinheit)) {
        OnEinheitChanged(row, w, signal);
    } else {
        return OnGrenzeChanged(row, w, m_W0 + WNkss);
    }
    return true;
}

void r700BusDlg::OnEinheitChanged(wxPGProperty* row, r700NWEingWerte& w, int32_t signal)
{
    const bool analog = signal == r700NWEinAus::Analog;
    // The old unit has to be read before StoreChannel, which overwrites it with the row's value.
    // This works only if w belongs to the shown channel.
    const int32_t vorher = analog ? w.m_FktGr.GetWert() : w.m_FktGrDig.GetWert();
    StoreChannel(m_Index);
    const int32_t nachher = analog ? w.m_FktGr.GetWert() : w.m_FktGrDig.GetWert();
    // A new unit is set through the setter of w, and the whole channel is then loaded again so
    // that all rows show the result. An unchanged unit skips both.
    if (vorher != nachher) {
        if (analog)
            w.SetFktGr(r700WertFktGr(wxString(), nachher));
        else
            w.SetFktGrDigital(r700FktGrDigital(wxString(), nachher));
        LoadChannel(m_Index);
    }
    SelectAgain(row);
}

void r700BusDlg::GrenzenStates(const r700NWEingWerte& w, size_t nkss, bool pruefen)
{
    const r700KsUbNutzung* const nutzungen[] = {&w.m_NutzKsSchwelle, &w.m_NutzKsWert, &w.m_NutzUbSchwelle,
                                                &w.m_NutzUbWert};
    // The uses sit at even offsets from nkss and their values right behind them: i = 2 gives the
    // use of the interruption threshold at nkss + 4 and the threshold at nkss + 5. A value opens
    // only while its use is 1.
    for (size_t i = 0; i < 4; ++i) {
        Inhalt(nkss + 2 * i, pruefen);
        Inhalt(nkss + 2 * i + 1, pruefen && nutzungen[i]->GetWert() == 1);
    }
}

bool r700BusDlg::OnGrenzeChanged(wxPGProperty* row, r700NWEingWerte& w, size_t nkss)
{
    const size_t kss = nkss + 1, nksw = nkss + 2, nubs = nkss + 4, ubs = nkss + 5, nubw = nkss + 6;
    auto ist = [this, row](size_t z) { return row == GetRow(z); };
    // These two uses only open or close their output value, so no thresholds need comparing.
    if (ist(nksw) || ist(nubw)) {
        NeuZeigen(row);
    } else if (ist(nkss) || ist(nubs) || ist(kss) || ist(ubs)) {
        StoreChannel(m_Index);
        // The short-circuit threshold stays below the interruption
        // threshold. A changed use moves its own threshold, a changed
        // threshold the other one.
        const bool ksBewegt = ist(nkss) || ist(ubs);
        // Equal thresholds count as a conflict as well. With 50 for short circuit, entering 40 for
        // interruption lowers the short circuit to 39. If instead the short circuit was raised to
        // 50 over an interruption of 40, the interruption becomes 51.
        if (w.m_KsSchwelle.GetWert() >= w.m_UbSchwelle.GetWert()) {
            if (ksBewegt) {
                w.m_KsSchwelle = w.m_UbSchwelle.GetWert() - 1;
                SetRowWert(kss, w.m_KsSchwelle);
            } else {
                w.m_UbSchwelle = w.m_KsSchwelle.GetWert() + 1;
                SetRowWert(ubs, w.m_UbSchwelle);
            }
        }
        // Only a changed use can open or close other rows; for a changed threshold, SetRowWert has
        // already shown the moved one.
        if (ist(nkss) || ist(nubs)) {
            UpdatePropStates();
            SelectAgain(row);
        }
    } else {
        return false;
    }
    return true;
}
