#include "Rgl700/bus/DataMBusDlg.h"

#include "Rgl700/bus/DataMBusSettingsPanel.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>

namespace
{

bool MBusDlgGeraeteinfo(const r700MBusEingang& e)
{
    return e.GetNWTyp() == r700NWEinAus::Analog && e.m_WTyp.GetWert() == r700MBusEingang::DtGeraeteinfo;
}

} // namespace

r700MBusEinDlg::r700MBusEinDlg(wxWindow* parent) : r700BusKanalDlgT(parent, true)
{
    CreateControls(wxSize(240, 260));
}

r700MBusEinDlg::~r700MBusEinDlg() = default;

wxWindow* r700MBusEinDlg::CreateSettingsPage(wxNotebook* notebook, const wxSize& seite)
{
    m_Settings = new r700MBusSettingsPanel(notebook, seite);
    return m_Settings;
}

bool r700MBusEinDlg::SetMBusEin(ReglerQ9* regler, int nr)
{
    SetRegler(regler, _("M-Bus Eingänge"));
    if (regler && regler->GetMBus())
        m_MBus = *regler->GetMBus();
    m_Settings->SetSettings(m_MBus.m_Settings);
    return ZeigeAnfang(nr);
}

bool r700MBusEinDlg::GetMBusEin(r700MBus& bus, int& nr)
{
    if (GetAnz() < 0)
        return false;
    StoreChannel(m_Index);
    m_Settings->GetSettings(m_MBus.m_Settings);
    bus = m_MBus;
    nr = m_Index;
    return true;
}

void r700MBusEinDlg::ShowBezDlg(r700BezPropGroup* rows)
{
    m_Settings->GetSettings(m_MBus.m_Settings);
    ShowBezDlgMit(rows, m_MBus.m_MBEs, BDBErsatz::MBusEin);
}

void r700MBusEinDlg::AppendRows()
{
    Kategorie(_("Allgemein"), "Allgemein");
    AddWahl(_("Typ"));
    AddWert(_("Gerät"));
    AddWahl(_("Datentyp"));
    AddWert(_("Wertnummer"));
    AddWahl(_("Geräteinformation"));
    AddWert(_("Teiler"));
    AddWert(_("Faktor"));
    AppendWerte();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700MBusEinDlg::OnPropertyChanged, this);
}

void r700MBusEinDlg::LoadChannel(int nr)
{
    r700MBusEingang& e = m_MBus.m_MBEs[size_t(nr)];
    SetRowWert(ZTyp, r700NWTyp("typ", e.GetNWTyp()));
    SetRowWert(ZGer, e.m_Ger);
    SetRowWert(ZWTyp, e.m_WTyp);
    SetRowWert(ZWert, e.m_Wert);
    SetRowWert(ZGerIn, e.m_GerInfo);
    SetRowWert(ZTeil, e.m_Teil);
    SetRowWert(ZFakt, e.m_Fakt);
    LoadWerte(e.m_Werte, e.GetNWTyp());
    m_BezPropGrp->LoadBez(e.GetRegler(), e);
    UpdatePropStates();
    UpdateTitle();
}

void r700MBusEinDlg::StoreChannel(int nr)
{
    // Input 0 stands for no input: nothing of it is edited.
    if (nr == 0)
        return;
    r700MBusEingang& e = m_MBus.m_MBEs[size_t(nr)];
    r700NWTyp typ("typ", e.GetNWTyp());
    GetRowWert(ZTyp, typ);
    GetRowWert(ZGer, e.m_Ger);
    GetRowWert(ZWTyp, e.m_WTyp);
    GetRowWert(ZWert, e.m_Wert);
    GetRowWert(ZGerIn, e.m_GerInfo);
    GetRowWert(ZTeil, e.m_Teil);
    GetRowWert(ZFakt, e.m_Fakt);
    // The unit row belongs to the kind it was loaded with.
    StoreWerte(e.m_Werte, e.GetNWTyp());
    e.SetNWTyp(typ.GetWert());
    m_BezPropGrp->SaveBez(e);
}

void r700MBusEinDlg::UpdatePropStates()
{
    const r700MBusEingang& e = Gezeigt();
    const bool c = m_Index != 0, d = !e.IsUnbenutzt(), a = e.GetNWTyp() == r700NWEinAus::Analog;
    const bool g = e.m_WTyp.GetWert() == r700MBusEingang::DtGeraeteinfo;
    // A digital input, or an analog one of data kind "Wert", delivers a
    // measured value.
    const bool w = !a || !g;
    const bool info = c && d && a && g;
    m_BezPropGrp->Enable(c && d);
    Inhalt(ZTyp, c);
    Inhalt(ZGer, c && d);
    Inhalt(ZWTyp, c && d && a);
    Inhalt(ZWert, c && d && w);
    Inhalt(ZGerIn, info);
    Inhalt(ZTeil, c && d && a && !g);
    Inhalt(ZFakt, c && d && a && !g);
    WerteStates(e.m_Werte, c && d, w, a && !g, a);
    HideRow(ZWTyp, !a);
    HideRow(ZWert, info);
    HideRow(ZGerIn, !info);
    MarkDoppelt();
}

void r700MBusEinDlg::MarkDoppelt()
{
    const r700MBusEingang& e = Gezeigt();
    MarkRows({ZGer, ZWTyp, ZWert, ZGerIn}, false);
    if (e.IsUnbenutzt() || e.m_Ger.GetWert() == 0)
        return;
    const bool info = MBusDlgGeraeteinfo(e);
    for (int i = 1; i <= GetAnz(); ++i) {
        const r700MBusEingang& o = m_MBus.m_MBEs[size_t(i)];
        if (i == m_Index || o.IsUnbenutzt() || o.m_Ger.GetWert() != e.m_Ger.GetWert())
            continue;
        // A value number and an information field never meet.
        if (info && MBusDlgGeraeteinfo(o) && o.m_GerInfo.GetWert() == e.m_GerInfo.GetWert()) {
            MarkRows({ZGer, ZGerIn, ZWTyp}, true);
            return;
        }
        if (!info && o.m_WTyp.GetWert() != r700MBusEingang::DtGeraeteinfo &&
            o.m_Wert.GetWert() == e.m_Wert.GetWert()) {
            MarkRows({ZGer, ZWTyp, ZWert}, true);
            return;
        }
    }
}

void r700MBusEinDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (m_Index == 0 || !row)
        return;
    r700MBusEingang& e = Gezeigt();
    if (row == GetRow(ZTyp)) {
        StoreChannel(m_Index);
        e.ClearBez();
        LoadChannel(m_Index);
        SelectAgain(row);
    } else if (row == GetRow(ZGer) || row == GetRow(ZWTyp) || row == GetRow(ZWert) || row == GetRow(ZGerIn)) {
        StoreChannel(m_Index);
        UpdatePropStates();
        SelectAgain(row);
    } else {
        OnWerteChanged(row, e.m_Werte, e.GetNWTyp());
    }
}
