#include "Rgl700/bus/DataKNXDlg.h"

#include "Rgl700/bus/DataKNXSettingsPanel.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

const wxColour KnxDlgDoppelt(255, 250, 150);
const wxColour KnxDlgWeiss(255, 255, 255);

bool KnxDlgIstEnum(const wxPGProperty* row)
{
    return dynamic_cast<const WertEnumProperty*>(row) != nullptr;
}

// The signal kind as a choice of its own; an output offers no "unbenutzt".
r700NWTyp KnxDlgTyp(int32_t wert, bool mitUnbenutzt)
{
    r700NWTyp typ("typ", wert);
    if (!mitUnbenutzt)
        typ.SetMask({r700NWEinAus::Digital, r700NWEinAus::Analog});
    return typ;
}

} // namespace

// ---------------------------------------------------------------- shared

r700KnxDlgBase::r700KnxDlgBase(wxWindow* parent, bool eingang) : r700DataDlg(parent, true, true), m_Eingang(eingang)
{
}

r700KnxDlgBase::~r700KnxDlgBase() = default;

void r700KnxDlgBase::CreateControls()
{
    const int b = FromDIP(5);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    m_mainSizer->Add(zeile, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    zeile->Add(new wxStaticText(this, wxID_STATIC, _("Zeichnungsobjekt") + ":"), 0, wxALIGN_CENTER_VERTICAL);
    zeile->AddSpacer(b);
    m_NrChoice = new ZOComboBox(this, ID_R700_KNX_NR, ConvertDialogToPixels(wxSize(150, 0)).x, wxArrayString(),
                                wxCB_READONLY);
    zeile->Add(m_NrChoice, 0, wxALIGN_CENTER_VERTICAL);
    SetInitialFocus(m_NrChoice);

    m_Notebook = new wxNotebook(this, wxID_ANY);
    m_mainSizer->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    const wxSize seite = ConvertDialogToPixels(wxSize(240, 290));
    m_Settings = new r700KnxSettingsPanel(m_Notebook, seite, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL, "panel");
    m_Notebook->AddPage(m_Settings, _("Gerät"));
    m_ParamPage = new wxPanel(m_Notebook, wxID_ANY);
    m_Notebook->AddPage(m_ParamPage, _("Parameter"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_ParamPage->SetSizer(sizer);
    m_PGParam = new ZOPropertyGrid(m_ParamPage, ID_R700_MODUL_PARAM_GRID, wxDefaultPosition, seite, 0,
                                   "wxPropertyGrid");
    sizer->Add(m_PGParam, 1, wxEXPAND | wxALL, b);
    m_BezPropGrp->AppendTo(*m_PGParam);
    AppendRows();
    m_PGParam->FitColumns();

    m_okButton->SetLabel(m_Eingang ? _("Parameter übernehmen und Eingang zuweisen")
                                   : _("Parameter übernehmen und Ausgang zuweisen"));
    if (m_noAssignButton) {
        m_noAssignButton->SetLabel(m_Eingang ? _("Parameter übernehmen, aber Eingang nicht zuweisen")
                                             : _("Parameter übernehmen, aber Ausgang nicht zuweisen"));
        m_noAssignButton->Bind(wxEVT_BUTTON, &r700KnxDlgBase::OnOhneZuweisen, this);
    }
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);
    m_NrChoice->Bind(wxEVT_COMBOBOX, &r700KnxDlgBase::OnNrChanged, this);
    m_mainSizer->SetSizeHints(this);
    Centre(wxBOTH);
}

wxPGProperty* r700KnxDlgBase::AddZeile(wxPGProperty* row, wxPGProperty* parent)
{
    wxPGProperty* neu = parent ? m_PGParam->AppendIn(parent, row) : m_PGParam->Append(row);
    m_Rows.push_back(neu);
    return neu;
}

void r700KnxDlgBase::Inhalt(size_t zeile, bool an)
{
    wxPGProperty* row = GetRow(zeile);
    if (KnxDlgIstEnum(row))
        static_cast<WertEnumProperty*>(row)->EnableContent(an);
    else
        static_cast<WertProperty*>(row)->EnableContent(an);
}

void r700KnxDlgBase::SetRowWert(size_t zeile, const WertBase& wert)
{
    wxPGProperty* row = GetRow(zeile);
    if (KnxDlgIstEnum(row))
        static_cast<WertEnumProperty*>(row)->SetWert(static_cast<const WertEnum&>(wert));
    else
        static_cast<WertProperty*>(row)->SetWert(static_cast<const Wert&>(wert));
}

void r700KnxDlgBase::GetRowWert(size_t zeile, WertBase& wert) const
{
    wxPGProperty* row = GetRow(zeile);
    if (KnxDlgIstEnum(row))
        static_cast<WertEnumProperty*>(row)->GetWert(static_cast<WertEnum&>(wert));
    else
        static_cast<WertProperty*>(row)->GetWert(static_cast<Wert&>(wert));
}

void r700KnxDlgBase::SelectAgain(wxPGProperty* row)
{
    m_PGParam->SelectProperty(row, true);
}

bool r700KnxDlgBase::SetKnx(ReglerQ9* regler, int nr)
{
    SetRegler(regler, m_Eingang ? _("KNX-Eingänge") : _("KNX-Ausgänge"));
    if (regler && regler->GetKnx())
        m_Bus = *regler->GetKnx();
    m_Settings->SetSettings(m_Bus.m_Settings);
    // A number past the channels (a damaged file) shows no channel.
    m_Index = m_LastSel = nr >= 0 && nr <= GetAnz() ? nr : 0;
    if (GetAnz() < 0 || (m_Eingang ? m_Bus.m_Eingaenge.empty() : m_Bus.m_Ausgaenge.empty()))
        return false;
    LoadChannel(m_Index);
    FillNrChoice();
    m_Notebook->SetSelection(1);
    m_NrChoice->SetFocus();
    return true;
}

bool r700KnxDlgBase::GetKnx(r700KnxBus& bus, int& nr)
{
    if (m_Eingang ? m_Bus.m_Eingaenge.empty() : m_Bus.m_Ausgaenge.empty())
        return false;
    StoreChannel(m_Index);
    m_Settings->GetSettings(m_Bus.m_Settings);
    bus = m_Bus;
    nr = m_Index;
    return true;
}

void r700KnxDlgBase::FillNrChoice()
{
    wxArrayString eintraege;
    eintraege.Add(_("unbenutzt"));
    const wxString wort = m_Eingang ? _("Eingang") : _("Ausgang");
    for (int i = 1; i <= GetAnz(); ++i) {
        if (IsBenutzt(i, true))
            eintraege.Add(wxString::Format("%s %d - %s", wort, i,
                                           i == m_Index ? m_BezPropGrp->GetBezText() : GetKanal(i).GetBez()));
        else
            eintraege.Add(wxString::Format("%s %d", wort, i));
    }
    m_NrChoice->Set(eintraege);
    m_NrChoice->SetSelection(m_Index);
}

void r700KnxDlgBase::UpdateTitle()
{
    if (!m_Eingang)
        m_BezPropGrp->SaveBez(GetKanal(m_Index));
    const bool benutzt = m_Eingang ? GetKanal(m_Index).GetNWTyp() != r700NWEinAus::Unbenutzt : m_Index != 0;
    wxString titel = GetTitlePrefix() + GetKanalName(m_Index);
    int anz = 1;
    if (benutzt) {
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

void r700KnxDlgBase::ShowBezDlg(r700BezPropGroup* rows)
{
    StoreChannel(m_Index);
    m_Settings->GetSettings(m_Bus.m_Settings);
    BDBErsatz ersatz;
    const BDBErsatz::Halter halter =
        m_Eingang ? BDBErsatz::HalterVon(m_Bus.m_Eingaenge) : BDBErsatz::HalterVon(m_Bus.m_Ausgaenge);
    ersatz.m_Listen[m_Eingang ? BDBErsatz::KnxEin : BDBErsatz::KnxAus] = &halter;
    DoShowBezDlg(&ersatz, rows);
}

void r700KnxDlgBase::OnNrChanged(wxCommandEvent&)
{
    const int n = m_NrChoice->GetSelection();
    if (n < 0 || n == m_LastSel)
        return;
    StoreChannel(m_Index);
    m_LastSel = m_Index = n;
    LoadChannel(n);
    m_PGParam->ClearSelection(false);
    m_PGParam->Refresh();
    m_NrChoice->SetFocus();
}

void r700KnxDlgBase::OnOhneZuweisen(wxCommandEvent&)
{
    ConfirmWithoutAssign();
}

// A group address another channel in use (an input with a signal kind, an
// output with a source) has as well: rows 1 to 3 of both dialogs turn pale
// yellow.
template <class K> void r700KnxDlgBase::MarkAdresse(const std::vector<K>& kanaele, bool pruefen)
{
    const K& k = kanaele[size_t(m_Index)];
    bool doppelt = false;
    for (size_t i = 1; pruefen && i < kanaele.size() && !doppelt; ++i) {
        const K& o = kanaele[i];
        doppelt = int(i) != m_Index && !o.IsUnbenutzt() && o.m_HaG.GetWert() == k.m_HaG.GetWert() &&
                  o.m_MiG.GetWert() == k.m_MiG.GetWert() && o.m_UnG.GetWert() == k.m_UnG.GetWert();
    }
    for (size_t z : {1, 2, 3})
        m_PGParam->SetPropertyBackgroundColour(GetRow(z), doppelt ? KnxDlgDoppelt : KnxDlgWeiss, wxPG_RECURSE);
    m_PGParam->Refresh();
}

// ---------------------------------------------------------------- input

r700KnxEinDlg::r700KnxEinDlg(wxWindow* parent) : r700KnxDlgBase(parent, true)
{
    CreateControls();
}

void r700KnxEinDlg::AppendRows()
{
    auto kat = [this](const wxString& label, const wxString& name) {
        m_PGParam->Append(new wxPropertyCategory(label, name));
    };
    auto wert = [](const wxString& label, const wxString& name = wxString()) {
        return new WertProperty(label, name.empty() ? label : name, wxString());
    };
    auto wahl = [](const wxString& label, const wxString& name = wxString()) {
        return new WertEnumProperty(label, name.empty() ? label : name);
    };
    kat(_("Allgemein"), "Allgemein");
    AddZeile(wahl(_("Typ")));
    kat(_("Gruppenadresse"), "Gruppenadressekategorie");
    AddZeile(wert(_("Hauptgruppe")));
    AddZeile(wert(_("Mittelgruppe")));
    AddZeile(wert(_("Untergruppe")));
    kat(wxString(), "Leerkategorie");
    AddZeile(wahl(_("beim Starten abfragen")));
    AddZeile(wahl(_("Datenpunkttyp")));
    AddZeile(wert(_("Teiler")));
    AddZeile(wert(_("Faktor")));
    AddZeile(wahl(_("Einheit")));
    AddZeile(wert(_("Sensorkorrektur")));
    AddZeile(wahl(_("Startwert"), "WWertStartDig"));
    AddZeile(wert(_("Startwert"), "WWertStartAna"));
    kat(_("Sensorcheck"), "Sensorkategorie");
    AddZeile(wahl(_("Sensorcheck")));
    for (const char* eltern : {"Kurzschlussschwelle", "Kurzschlusswert", "Unterbrechungsschwelle",
                               "Unterbrechungswert"}) {
        wxPGProperty* row = AddZeile(wahl(wxGetTranslation(eltern), eltern));
        const bool schwelle = wxString(eltern).EndsWith("schwelle");
        AddZeile(wert(schwelle ? _("Schwellwert") : _("Ausgabewert"), schwelle ? "Schwellwert" : "Ausgabewert"),
              row);
    }
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700KnxEinDlg::OnPropertyChanged, this);
}

WertBase* r700KnxEinDlg::WertVon(r700KnxEingang& e, size_t zeile)
{
    r700NWEingWerte& w = e.m_Werte;
    switch (zeile) {
    case ZHaG:
        return &e.m_HaG;
    case ZMiG:
        return &e.m_MiG;
    case ZUnG:
        return &e.m_UnG;
    case ZStabf:
        return &e.m_Stabf;
    case ZDpt:
        return &e.m_Dpt;
    case ZTeil:
        return &e.m_Teil;
    case ZFakt:
        return &e.m_Fakt;
    case ZEinheit:
        if (e.IsAnalog())
            return &w.m_FktGr;
        return e.GetNWTyp() == r700NWEinAus::Digital ? &w.m_FktGrDig : nullptr;
    case ZSenk:
        return &w.m_SensorKorr;
    case ZStartDig:
        return &e.GetStartDigital();
    case ZStartAna:
        return &e.GetStartAnalog();
    case ZSchk:
        return &w.m_SensorCheck;
    case ZNkss:
        return &w.m_NutzKsSchwelle;
    case ZKss:
        return &w.m_KsSchwelle;
    case ZNksw:
        return &w.m_NutzKsWert;
    case ZKsw:
        return &w.m_KsWert;
    case ZNubs:
        return &w.m_NutzUbSchwelle;
    case ZUbs:
        return &w.m_UbSchwelle;
    case ZNubw:
        return &w.m_NutzUbWert;
    case ZUbw:
        return &w.m_UbWert;
    default:
        return nullptr;
    }
}

void r700KnxEinDlg::LoadChannel(int nr)
{
    r700KnxEingang& e = Gezeigt(nr);
    SetRowWert(ZTyp, KnxDlgTyp(e.GetNWTyp(), true));
    for (size_t z = ZHaG; z < ZAnz; ++z)
        if (const WertBase* w = WertVon(e, z))
            SetRowWert(z, *w);
    m_BezPropGrp->LoadBez(e.GetRegler(), e);
    UpdatePropStates();
    UpdateTitle();
}

void r700KnxEinDlg::StoreChannel(int nr)
{
    r700KnxEingang& e = Gezeigt(nr);
    // Channel 0 stands for no channel: nothing of it is edited.
    if (nr == 0)
        return;
    r700NWTyp typ = KnxDlgTyp(e.GetNWTyp(), true);
    GetRowWert(ZTyp, typ);
    for (size_t z = ZHaG; z < ZAnz; ++z)
        if (WertBase* w = WertVon(e, z))
            GetRowWert(z, *w);
    e.SetNWTyp(typ.GetWert());
    m_BezPropGrp->SaveBez(e);
}

bool r700KnxEinDlg::IsBenutzt(int nr, bool) const
{
    return !m_Bus.m_Eingaenge[size_t(nr)].IsUnbenutzt();
}

void r700KnxEinDlg::UpdatePropStates()
{
    r700KnxEingang& e = Gezeigt();
    const bool c = m_Index != 0, d = !e.IsUnbenutzt(), a = e.IsAnalog();
    const r700NWEingWerte& w = e.m_Werte;
    const bool s = w.m_SensorCheck.GetWert() == 1;
    m_BezPropGrp->Enable(c && d);
    Inhalt(ZTyp, c);
    for (size_t z : {ZHaG, ZMiG, ZUnG, ZStabf, ZEinheit, ZStartDig, ZStartAna})
        Inhalt(z, c && d);
    for (size_t z : {ZDpt, ZTeil, ZFakt, ZSenk, ZSchk})
        Inhalt(z, c && a);
    const bool pruefen = c && s && a;
    const std::pair<size_t, const r700KsUbNutzung*> grenzen[] = {{ZNkss, &w.m_NutzKsSchwelle},
                                                                 {ZNksw, &w.m_NutzKsWert},
                                                                 {ZNubs, &w.m_NutzUbSchwelle},
                                                                 {ZNubw, &w.m_NutzUbWert}};
    for (const auto& [z, nutzung] : grenzen) {
        Inhalt(z, pruefen);
        Inhalt(z + 1, pruefen && nutzung->GetWert() == 1);
    }
    m_PGParam->HideProperty(GetRow(ZStartDig), a, wxPG_RECURSE);
    m_PGParam->HideProperty(GetRow(ZStartAna), !a, wxPG_RECURSE);

    MarkAdresse(m_Bus.m_Eingaenge, d);
}

void r700KnxEinDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (m_Index == 0 || !row)
        return;
    r700KnxEingang& e = Gezeigt();
    r700NWEingWerte& w = e.m_Werte;
    if (row == GetRow(ZTyp)) {
        StoreChannel(m_Index);
        e.ClearBez();
        LoadChannel(m_Index);
        SelectAgain(GetRow(ZTyp));
    } else if (row == GetRow(ZHaG) || row == GetRow(ZMiG) || row == GetRow(ZUnG) || row == GetRow(ZSchk) ||
               row == GetRow(ZNksw) || row == GetRow(ZNubw)) {
        StoreChannel(m_Index);
        UpdatePropStates();
        SelectAgain(row);
    } else if (row == GetRow(ZEinheit)) {
        const int32_t vorher = e.IsAnalog() ? w.m_FktGr.GetWert() : w.m_FktGrDig.GetWert();
        StoreChannel(m_Index);
        const int32_t nachher = e.IsAnalog() ? w.m_FktGr.GetWert() : w.m_FktGrDig.GetWert();
        if (vorher != nachher) {
            if (e.IsAnalog())
                e.SetFktGr(r700WertFktGr(wxString(), nachher));
            else
                e.SetFktGrDigital(r700FktGrDigital(wxString(), nachher));
            LoadChannel(m_Index);
        }
        SelectAgain(GetRow(ZEinheit));
    } else if (row == GetRow(ZNkss) || row == GetRow(ZNubs) || row == GetRow(ZKss) || row == GetRow(ZUbs)) {
        StoreChannel(m_Index);
        // The short-circuit threshold stays one step below the interruption
        // threshold: the row changed wins, the other moves.
        const bool ksGeaendert = row == GetRow(ZNkss) || row == GetRow(ZKss);
        if (w.m_KsSchwelle.GetWert() >= w.m_UbSchwelle.GetWert()) {
            if (ksGeaendert) {
                w.m_UbSchwelle = w.m_KsSchwelle.GetWert() + 1;
                SetRowWert(ZUbs, w.m_UbSchwelle);
            } else {
                w.m_KsSchwelle = w.m_UbSchwelle.GetWert() - 1;
                SetRowWert(ZKss, w.m_KsSchwelle);
            }
        }
        if (row == GetRow(ZNkss) || row == GetRow(ZNubs)) {
            UpdatePropStates();
            SelectAgain(row);
        }
    }
}

// ---------------------------------------------------------------- output

r700KnxAusDlg::r700KnxAusDlg(wxWindow* parent)
    : r700KnxDlgBase(parent, false), m_EinVarRows(std::make_unique<r700EinVarPropGroup>(0))
{
    CreateControls();
}

r700KnxAusDlg::~r700KnxAusDlg() = default;

void r700KnxAusDlg::AppendRows()
{
    m_EinVarRows->AppendTo(*m_PGParam);
    auto kat = [this](const wxString& label, const wxString& name) {
        m_PGParam->Append(new wxPropertyCategory(label, name));
    };
    auto wert = [](const wxString& label) { return new WertProperty(label, label, wxString()); };
    auto wahl = [](const wxString& label) { return new WertEnumProperty(label, label); };
    kat(_("Allgemein"), "Allgemeinkategorie");
    AddZeile(wahl(_("Typ")));
    kat(_("Gruppenadresse"), "Gruppenadressekategorie");
    AddZeile(wert(_("Hauptgruppe")));
    AddZeile(wert(_("Mittelgruppe")));
    AddZeile(wert(_("Untergruppe")));
    kat(wxString(), "Leerkategorie");
    AddZeile(wahl(_("Datenpunkttyp")));
    AddZeile(wert(_("Teiler")));
    AddZeile(wert(_("Faktor")));
    kat(_("Sendebedingungen"), "Sendebedingungen");
    AddZeile(wert(_("bei Änderung >")));
    AddZeile(wahl(_("bei Änderung")));
    AddZeile(wert(_("Blockierzeit")));
    AddZeile(wahl(_("Im Intervall senden")));
    AddZeile(wert(_("Intervallzeit")));
    AddZeile(wahl(_("Lesen erlaubt")));
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700KnxAusDlg::OnPropertyChanged, this);
}

WertBase* r700KnxAusDlg::WertVon(r700KnxAusgang& a, size_t zeile)
{
    WertBase* const werte[ZAnz] = {nullptr,      &a.m_HaG,     &a.m_MiG,      &a.m_UnG,           &a.m_Dpt,
                                   &a.m_Teil,    &a.m_Fakt,    &a.m_SendAna,  &a.m_SendDig,       &a.m_Blockier,
                                   &a.m_IntervallSenden, &a.m_Intervall, &a.m_LesenErlaubt};
    return zeile < ZAnz ? werte[zeile] : nullptr;
}

void r700KnxAusDlg::LoadChannel(int nr)
{
    r700KnxAusgang& a = Gezeigt(nr);
    m_EinVarRows->SetEinVar(a.GetEinVar());
    SetRowWert(ZTyp, KnxDlgTyp(a.GetNWTyp(), false));
    for (size_t z = ZHaG; z < ZAnz; ++z)
        SetRowWert(z, *WertVon(a, z));
    m_BezPropGrp->LoadBez(a.GetRegler(), a);
    UpdatePropStates();
    UpdateTitle();
}

void r700KnxAusDlg::StoreChannel(int nr)
{
    if (nr == 0)
        return;
    r700KnxAusgang& a = Gezeigt(nr);
    m_EinVarRows->GetEinVar(a.GetEinVar());
    r700NWTyp typ = KnxDlgTyp(a.GetNWTyp(), false);
    GetRowWert(ZTyp, typ);
    a.SetNWTyp(typ.GetWert());
    for (size_t z = ZHaG; z < ZAnz; ++z)
        GetRowWert(z, *WertVon(a, z));
    m_BezPropGrp->SaveBez(a);
}

bool r700KnxAusDlg::IsBenutzt(int nr, bool inChoice) const
{
    const r700KnxAusgang& a = m_Bus.m_Ausgaenge[size_t(nr)];
    return a.GetBezGrp() != 0 || a.GetBezNr() != 0 || a.GetBezIdx() != 0 || a.GetEinVar().IsBenutzt() ||
           (inChoice && a.GetEinVar().IsMehrfach());
}

void r700KnxAusDlg::UpdatePropStates()
{
    r700KnxAusgang& a = Gezeigt();
    const bool c = m_Index != 0, an = a.IsAnalog(), dig = a.GetNWTyp() == r700NWEinAus::Digital;
    m_BezPropGrp->Enable(c);
    m_EinVarRows->SetEditable(c);
    for (size_t z : {ZTyp, ZHaG, ZMiG, ZUnG, ZBlo, ZIvs, ZLeEr})
        Inhalt(z, c);
    for (size_t z : {ZDpt, ZTeil, ZFakt, ZSendAna})
        Inhalt(z, c && an);
    Inhalt(ZSendDig, c && dig);
    Inhalt(ZIvzt, c && a.m_IntervallSenden.GetWert() == 1);
    m_PGParam->HideProperty(GetRow(ZSendDig), an, wxPG_RECURSE);
    m_PGParam->HideProperty(GetRow(ZSendAna), dig, wxPG_RECURSE);

    MarkAdresse(m_Bus.m_Ausgaenge, c);
}

void r700KnxAusDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (m_Index == 0 || !row)
        return;
    if (row == GetRow(ZTyp)) {
        StoreChannel(m_Index);
        Gezeigt().ClearBez();
        LoadChannel(m_Index);
        SelectAgain(row);
    } else if (row == GetRow(ZIvs)) {
        StoreChannel(m_Index);
        LoadChannel(m_Index);
        SelectAgain(GetRow(ZIvs));
    } else if (row == GetRow(ZHaG) || row == GetRow(ZMiG) || row == GetRow(ZUnG)) {
        StoreChannel(m_Index);
        UpdatePropStates();
    }
}
