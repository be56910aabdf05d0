#include "Rgl700/bus/DataKNXDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// ---------------------------------------------------------------- shared

r700KnxDlgBase::r700KnxDlgBase(wxWindow* parent, bool eingang) : r700BusKopieDlgT(parent, eingang) {}

void r700KnxDlgBase::CreateControls()
{
    // 260 dialog units high, as the other bus dialogs' pages: at 290 the
    // dialog is taller than a screen of 768 lines leaves it.
    r700BusDlg::CreateControls(wxSize(240, 260));
}

bool r700KnxDlgBase::Leer() const
{
    return m_Eingang ? m_Bus.m_Eingaenge.empty() : m_Bus.m_Ausgaenge.empty();
}

bool r700KnxDlgBase::SetKnx(ReglerQ9* regler, int nr)
{
    KopiereBus(regler, regler ? regler->GetKnx() : nullptr, _("KNX-Eingänge"), _("KNX-Ausgänge"));
    m_Settings->SetSettings(m_Bus.m_Settings);
    return !Leer() && ZeigeAnfang(nr);
}

void r700KnxDlgBase::SettingsInKopie()
{
    m_Settings->GetSettings(m_Bus.m_Settings);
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
// output with a source) has as well: its rows turn pale yellow.
template <class K> void r700KnxDlgBase::MarkAdresse(const std::vector<K>& kanaele, bool pruefen)
{
    const K& k = kanaele[size_t(m_Index)];
    bool doppelt = false;
    for (size_t i = 1; pruefen && i < kanaele.size() && !doppelt; ++i) {
        const K& o = kanaele[i];
        doppelt = int(i) != m_Index && !o.IsUnbenutzt() && o.m_HaG.GetWert() == k.m_HaG.GetWert() &&
                  o.m_MiG.GetWert() == k.m_MiG.GetWert() && o.m_UnG.GetWert() == k.m_UnG.GetWert();
    }
    MarkRows({ZHaG, ZMiG, ZUnG}, doppelt);
}

// ---------------------------------------------------------------- input

r700KnxEinDlg::r700KnxEinDlg(wxWindow* parent) : r700BusKanalDlgT(parent, true)
{
    CreateControls();
}

void r700KnxEinDlg::AppendRows()
{
    AddAdresse("Allgemein");
    AddZeilen({{AlsWahl, PTR_("beim Starten abfragen")},
               {AlsWahl, PTR_("Datenpunkttyp")},
               {AlsWert, PTR_("Teiler")},
               {AlsWert, PTR_("Faktor")},
               {AlsWahl, PTR_("Einheit")},
               {AlsWert, PTR_("Sensorkorrektur")},
               {AlsWahl, PTR_("Startwert"), "WWertStartDig"},
               {AlsWert, PTR_("Startwert"), "WWertStartAna"}});
    AddSensorcheck();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700KnxEinDlg::OnPropertyChanged, this);
}

WertBase* r700KnxEinDlg::WertVon(r700KnxEingang& e, size_t zeile)
{
    WertBase* const eigene[ZEinheit] = {nullptr,    &e.m_HaG, &e.m_MiG,  &e.m_UnG,
                                        &e.m_Stabf, &e.m_Dpt, &e.m_Teil, &e.m_Fakt};
    // From the unit on, the rows every bus input shares but its time-out.
    if (zeile < ZEinheit)
        return eigene[zeile];
    if (zeile >= ZAnz)
        return nullptr;
    const size_t w = zeile - ZEinheit + WEinheit;
    return WerteWert(e.m_Werte, WerteZeile(w < WTimeout ? w : w + 1), e.GetNWTyp());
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
    Inhalt({ZHaG, ZMiG, ZUnG, ZStabf, ZEinheit, ZStartDig, ZStartAna}, c && d);
    Inhalt({ZDpt, ZTeil, ZFakt, ZSenk, ZSchk}, c && a);
    GrenzenStates(w, ZNkss, c && s && a);
    HideRow(ZStartDig, a);
    HideRow(ZStartAna, !a);

    MarkAdresse(m_Bus.m_Eingaenge, d);
}

void r700KnxEinDlg::OnZeileGeaendert(wxPGProperty* row)
{
    r700KnxEingang& e = Gezeigt();
    if (row == GetRow(ZHaG) || row == GetRow(ZMiG) || row == GetRow(ZUnG) || row == GetRow(ZSchk)) {
        NeuZeigen(row);
    } else if (row == GetRow(ZEinheit)) {
        OnEinheitChanged(row, e.m_Werte, e.GetNWTyp());
    } else {
        // The limits keep their order as in every bus input's dialog.
        OnGrenzeChanged(row, e.m_Werte, ZNkss);
    }
}

// ---------------------------------------------------------------- output

r700KnxAusDlg::r700KnxAusDlg(wxWindow* parent) : r700BusKanalDlgT(parent, false)
{
    CreateControls();
}

void r700KnxAusDlg::AppendRows()
{
    m_EinVarRows->AppendTo(*m_PGParam);
    AddAdresse("Allgemeinkategorie");
    AddWahl(_("Datenpunkttyp"));
    AddWert(_("Teiler"));
    AddWert(_("Faktor"));
    AddSendebedingungen();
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

void r700KnxAusDlg::UpdatePropStates()
{
    r700KnxAusgang& a = Gezeigt();
    const bool c = m_Index != 0, an = a.IsAnalog(), dig = a.GetNWTyp() == r700NWEinAus::Digital;
    m_BezPropGrp->Enable(c);
    m_EinVarRows->SetEditable(c);
    Inhalt({ZTyp, ZHaG, ZMiG, ZUnG, ZBlo, ZIvs, ZLeEr}, c);
    Inhalt({ZDpt, ZTeil, ZFakt, ZSendAna}, c && an);
    Inhalt(ZSendDig, c && dig);
    Inhalt(ZIvzt, c && a.m_IntervallSenden.GetWert() == 1);
    HideRow(ZSendDig, an);
    HideRow(ZSendAna, dig);

    MarkAdresse(m_Bus.m_Ausgaenge, c);
}

void r700KnxAusDlg::OnZeileGeaendert(wxPGProperty* row)
{
    if (row == GetRow(ZIvs)) {
        StoreChannel(m_Index);
        LoadChannel(m_Index);
        SelectAgain(GetRow(ZIvs));
    } else if (row == GetRow(ZHaG) || row == GetRow(ZMiG) || row == GetRow(ZUnG)) {
        StoreChannel(m_Index);
        UpdatePropStates();
    }
}
