#include "Rgl700/fixed/DataFixwertDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>

#include <algorithm>

r700FixwertDlg::r700FixwertDlg(wxWindow* parent) : r700BusDlg(parent, true)
{
    CreateControls(wxSize(240, 140));
}

r700FixwertDlg::~r700FixwertDlg() = default;

wxString r700FixwertDlg::GetKanalWort() const
{
    return _("Fixwert");
}

wxString r700FixwertDlg::GetKanalName(int nr) const
{
    return nr == 0 ? _("unbenutzt") : wxString::Format("%s %d", _("Fixwert"), nr);
}

wxString r700FixwertDlg::GetZuweisenText() const
{
    return _("Parameter übernehmen und Fixwert zuweisen");
}

wxString r700FixwertDlg::GetOhneZuweisenText() const
{
    return _("Parameter übernehmen, aber Fixwert nicht zuweisen");
}

bool r700FixwertDlg::SetFixwerte(ReglerQ9* regler, int nr)
{
    SetRegler(regler, _("Fixwerte"));
    if (regler && regler->GetFixwerte())
        m_Fixwerte = *regler->GetFixwerte();
    return ZeigeAnfang(nr);
}

bool r700FixwertDlg::GetFixwerte(std::vector<r700Fixwert>& fixwerte, int& nr)
{
    if (GetAnz() < 0)
        return false;
    StoreChannel(m_Index);
    fixwerte = m_Fixwerte;
    nr = m_Index;
    return true;
}

void r700FixwertDlg::ShowBezDlg(r700BezPropGroup* rows)
{
    ShowBezDlgMit(rows, m_Fixwerte, BDBErsatz::Fixwerte);
}

void r700FixwertDlg::UpdateTitle()
{
    r700BusDlg::UpdateTitle();
    if (m_Index != 0 && !IsBenutzt(m_Index, false))
        SetTitle(GetTitle() + " - " + _("unbenutzt"));
}

void r700FixwertDlg::AppendRows()
{
    Kategorie(_("Allgemein"), "Allgemein");
    AddWahl(_("Typ"));
    AddWahl(_("Funktionsgröße"), "WFGAnalog");
    AddWahl(_("Funktionsgröße"), "WFGDigital");
    AddWahl(_("Funktionsgröße"), "WFGImpuls");
    AddWahl(_("Umschalten"));
    AddWert(_("Minimum"));
    AddWert(_("Maximum"));
    Kategorie(_("Fixwert"), "Fixwert");
    AddWahl(_("Wert"), "WFixwDig");
    AddWert(_("Wert"));
    AddWahl(_("Änderbar durch"));
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700FixwertDlg::OnPropertyChanged, this);
}

WertBase* r700FixwertDlg::WertVon(r700Fixwert& f, size_t zeile)
{
    WertBase* const werte[ZAnz] = {&f.m_Typ,     &f.m_FgrAna, &f.m_FgrDig, &f.m_FgrImp,
                                   &f.m_Ausw,    &f.m_Min,    &f.m_Max,    &f.m_FixwDig.GetWertDigital(),
                                   &f.m_FixwAna, &f.m_Bed};
    return zeile < ZAnz ? werte[zeile] : nullptr;
}

void r700FixwertDlg::LoadChannel(int nr)
{
    r700Fixwert& f = m_Fixwerte[size_t(nr)];
    for (size_t z = 0; z < ZAnz; ++z)
        SetRowWert(z, *WertVon(f, z));
    m_BezPropGrp->LoadBez(f.GetRegler(), f);
    UpdateTitle();
    UpdatePropStates();
}

void r700FixwertDlg::StoreChannel(int nr)
{
    // Entry 0 stands for no fixed value: nothing of it is edited.
    if (nr == 0)
        return;
    r700Fixwert& f = m_Fixwerte[size_t(nr)];
    for (size_t z = 0; z < ZAnz; ++z)
        GetRowWert(z, *WertVon(f, z));
    m_BezPropGrp->SaveBez(f);
}

void r700FixwertDlg::UpdatePropStates()
{
    const int32_t t = Gezeigt().GetTyp();
    const bool sel = m_Index != 0, typ = sel && t != r700Fixwert::TypUnbenutzt;
    const bool dig = t == r700Fixwert::Digital, ana = t == r700Fixwert::Analog,
               imp = t == r700Fixwert::Impuls;
    m_BezPropGrp->Enable(typ);
    Inhalt(ZTyp, sel);
    for (size_t z : {ZFgrAna, ZFgrDig, ZFgrImp, ZBed})
        Inhalt(z, typ);
    for (size_t z : {ZAusw, ZWertDig})
        Inhalt(z, sel && dig);
    for (size_t z : {ZMin, ZMax, ZWertAna})
        Inhalt(z, sel && ana);
    HideRow(ZFgrAna, dig || imp);
    HideRow(ZFgrDig, !dig);
    HideRow(ZFgrImp, !imp);
    HideRow(ZWertDig, ana);
    HideRow(ZWertAna, !ana);
}

void r700FixwertDlg::OrdneGrenzen(bool minGeaendert)
{
    r700Fixwert& f = Gezeigt();
    if (f.m_Max.GetWert() < f.m_Min.GetWert()) {
        if (minGeaendert)
            f.m_Max = f.m_Min.GetWert();
        else
            f.m_Min = f.m_Max.GetWert();
    }
    f.m_FixwAna.SetEhRange(f.m_FixwAna.GetEinheit(), {f.m_Min.GetWert(), f.m_Max.GetWert()});
    f.m_FixwAna = std::clamp(f.m_FixwAna.GetWert(), f.m_Min.GetWert(), f.m_Max.GetWert());
}

void r700FixwertDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (m_Index == 0 || !row)
        return;
    r700Fixwert& f = Gezeigt();
    size_t zeile = 0;
    while (zeile < ZAnz && GetRow(zeile) != row)
        ++zeile;
    if (zeile == ZWertAna) {
        StoreChannel(m_Index);
        // The value the user sets in a run follows the fixed value.
        r700SimBenWert& ben = f.GetSimWert().GetBenWert();
        ben.SetEinheitWie(f.m_FixwAna);
        ben.GetWert() = f.m_FixwAna.GetWert();
        return;
    }
    if (zeile != ZTyp && zeile != ZFgrAna && zeile != ZFgrDig && zeile != ZMin && zeile != ZMax)
        return;
    const int32_t vorher = WertVon(f, zeile)->GetWert();
    StoreChannel(m_Index);
    const int32_t nachher = WertVon(f, zeile)->GetWert();
    if (vorher == nachher)
        return;
    switch (zeile) {
    case ZTyp:
        f.ClearBez();
        break;
    case ZFgrAna:
        // The quantity brings its unit and range; its standard designations
        // are others.
        f.SetFktGr(r700WertFktGr(wxString(), nachher));
        f.ClearBez();
        break;
    case ZFgrDig:
        f.SetFktGrDigital(nachher);
        break;
    default:
        OrdneGrenzen(zeile == ZMin);
        break;
    }
    LoadChannel(m_Index);
    SelectAgain(row);
}
