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

// ---------------------------------------------------------------- shared

r700KnxDlgBase::r700KnxDlgBase(wxWindow* parent, bool eingang) : r700BusDlg(parent, eingang) {}

r700KnxDlgBase::~r700KnxDlgBase() = default;

void r700KnxDlgBase::CreateControls()
{
    r700BusDlg::CreateControls(wxSize(240, 290));
}

wxWindow* r700KnxDlgBase::CreateSettingsPage(wxNotebook* notebook, const wxSize& seite)
{
    m_Settings = new r700KnxSettingsPanel(notebook, seite, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL, "panel");
    return m_Settings;
}

int r700KnxDlgBase::GetNrChoiceWidth() const
{
    return ConvertDialogToPixels(wxSize(150, 0)).x;
}

bool r700KnxDlgBase::SetKnx(ReglerQ9* regler, int nr)
{
    SetRegler(regler, m_Eingang ? _("KNX-Eingänge") : _("KNX-Ausgänge"));
    if (regler && regler->GetKnx())
        m_Bus = *regler->GetKnx();
    m_Settings->SetSettings(m_Bus.m_Settings);
    if (m_Eingang ? m_Bus.m_Eingaenge.empty() : m_Bus.m_Ausgaenge.empty())
        return false;
    return ZeigeAnfang(nr);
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

void r700KnxDlgBase::ShowBezDlg(r700BezPropGroup* rows)
{
    m_Settings->GetSettings(m_Bus.m_Settings);
    if (m_Eingang)
        ShowBezDlgMit(rows, m_Bus.m_Eingaenge, BDBErsatz::KnxEin);
    else
        ShowBezDlgMit(rows, m_Bus.m_Ausgaenge, BDBErsatz::KnxAus);
}

void r700KnxDlgBase::AddAdresse(const wxString& allgemein)
{
    Kategorie(_("Allgemein"), allgemein);
    AddWahl(_("Typ"));
    Kategorie(_("Gruppenadresse"), "Gruppenadressekategorie");
    AddWert(_("Hauptgruppe"));
    AddWert(_("Mittelgruppe"));
    AddWert(_("Untergruppe"));
    Kategorie(wxString(), "Leerkategorie");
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
    MarkRows({1, 2, 3}, doppelt);
}

// ---------------------------------------------------------------- input

r700KnxEinDlg::r700KnxEinDlg(wxWindow* parent) : r700BusKanalDlgT(parent, true)
{
    CreateControls();
}

void r700KnxEinDlg::AppendRows()
{
    AddAdresse("Allgemein");
    AddWahl(_("beim Starten abfragen"));
    AddWahl(_("Datenpunkttyp"));
    AddWert(_("Teiler"));
    AddWert(_("Faktor"));
    AddWahl(_("Einheit"));
    AddWert(_("Sensorkorrektur"));
    AddWahl(_("Startwert"), "WWertStartDig");
    AddWert(_("Startwert"), "WWertStartAna");
    Kategorie(_("Sensorcheck"), "Sensorkategorie");
    AddWahl(_("Sensorcheck"));
    AddGrenzen();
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
    SetRowWert(ZTyp, TypWahl(e.GetNWTyp(), true));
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
    r700NWTyp typ = TypWahl(e.GetNWTyp(), true);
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
    HideRow(ZStartDig, a);
    HideRow(ZStartAna, !a);

    MarkAdresse(m_Bus.m_Eingaenge, d);
}

void r700KnxEinDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (m_Index == 0 || !row)
        return;
    r700KnxEingang& e = Gezeigt();
    if (row == GetRow(ZTyp)) {
        StoreChannel(m_Index);
        e.ClearBez();
        LoadChannel(m_Index);
        SelectAgain(GetRow(ZTyp));
    } else if (row == GetRow(ZHaG) || row == GetRow(ZMiG) || row == GetRow(ZUnG) || row == GetRow(ZSchk)) {
        StoreChannel(m_Index);
        UpdatePropStates();
        SelectAgain(row);
    } else if (row == GetRow(ZEinheit)) {
        OnEinheitChanged(row, e.m_Werte, e.GetNWTyp());
    } else {
        // The limits keep their order as in every bus input's dialog.
        OnGrenzeChanged(row, e.m_Werte, ZNkss);
    }
}

// ---------------------------------------------------------------- output

r700KnxAusDlg::r700KnxAusDlg(wxWindow* parent)
    : r700BusKanalDlgT(parent, false), m_EinVarRows(std::make_unique<r700EinVarPropGroup>(0))
{
    CreateControls();
}

r700KnxAusDlg::~r700KnxAusDlg() = default;

void r700KnxAusDlg::AppendRows()
{
    m_EinVarRows->AppendTo(*m_PGParam);
    AddAdresse("Allgemeinkategorie");
    AddWahl(_("Datenpunkttyp"));
    AddWert(_("Teiler"));
    AddWert(_("Faktor"));
    Kategorie(_("Sendebedingungen"), "Sendebedingungen");
    AddWert(_("bei Änderung >"));
    AddWahl(_("bei Änderung"));
    AddWert(_("Blockierzeit"));
    AddWahl(_("Im Intervall senden"));
    AddWert(_("Intervallzeit"));
    AddWahl(_("Lesen erlaubt"));
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700KnxAusDlg::OnPropertyChanged, this);
}

WertBase* r700KnxAusDlg::WertVon(r700KnxAusgang& a, size_t zeile)
{
    WertBase* const werte[ZAnz] = {nullptr,
                                   &a.m_HaG,
                                   &a.m_MiG,
                                   &a.m_UnG,
                                   &a.m_Dpt,
                                   &a.m_Teil,
                                   &a.m_Fakt,
                                   &a.m_SendAna,
                                   &a.m_SendDig,
                                   &a.m_Blockier,
                                   &a.m_IntervallSenden,
                                   &a.m_Intervall,
                                   &a.m_LesenErlaubt};
    return zeile < ZAnz ? werte[zeile] : nullptr;
}

void r700KnxAusDlg::LoadChannel(int nr)
{
    r700KnxAusgang& a = Gezeigt(nr);
    m_EinVarRows->SetEinVar(a.GetEinVar());
    SetRowWert(ZTyp, TypWahl(a.GetNWTyp(), false));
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
    r700NWTyp typ = TypWahl(a.GetNWTyp(), false);
    GetRowWert(ZTyp, typ);
    a.SetNWTyp(typ.GetWert());
    for (size_t z = ZHaG; z < ZAnz; ++z)
        GetRowWert(z, *WertVon(a, z));
    m_BezPropGrp->SaveBez(a);
}

bool r700KnxAusDlg::IsBenutzt(int nr, bool inChoice) const
{
    const r700KnxAusgang& a = m_Bus.m_Ausgaenge[size_t(nr)];
    return IsAusgangBenutzt(a, a.GetEinVar(), inChoice);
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
    HideRow(ZSendDig, an);
    HideRow(ZSendAna, dig);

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
