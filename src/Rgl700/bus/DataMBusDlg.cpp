#include "Rgl700/bus/DataMBusDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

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

bool r700MBusEinDlg::SetMBusEin(ReglerQ9* regler, int nr)
{
    KopiereBus(regler, regler ? regler->GetMBus() : nullptr, _("M-Bus Eingänge"), _("M-Bus Eingänge"));
    m_Settings->SetSettings(m_Bus.m_Settings);
    return ZeigeAnfang(nr);
}

void r700MBusEinDlg::SettingsInKopie()
{
    m_Settings->GetSettings(m_Bus.m_Settings);
}

void r700MBusEinDlg::AppendRows()
{
    Kategorie(_("Allgemein"), "Allgemein");
    AddZeilen({{AlsWahl, PTR_("Typ")},
               {AlsWert, PTR_("Gerät")},
               {AlsWahl, PTR_("Datentyp")},
               {AlsWert, PTR_("Wertnummer")},
               {AlsWahl, PTR_("Geräteinformation")},
               {AlsWert, PTR_("Teiler")},
               {AlsWert, PTR_("Faktor")}});
    AppendWerte();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700MBusEinDlg::OnPropertyChanged, this);
}

WertBase* r700MBusEinDlg::WertVon(r700MBusEingang& e, size_t zeile)
{
    WertBase* const werte[ZAnz] = {nullptr,      &e.m_Ger,  &e.m_WTyp, &e.m_Wert,
                                   &e.m_GerInfo, &e.m_Teil, &e.m_Fakt};
    return zeile < ZAnz ? werte[zeile] : nullptr;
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
        const r700MBusEingang& o = m_Bus.m_MBEs[size_t(i)];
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

void r700MBusEinDlg::OnZeileGeaendert(wxPGProperty* row)
{
    r700MBusEingang& e = Gezeigt();
    if (row == GetRow(ZGer) || row == GetRow(ZWTyp) || row == GetRow(ZWert) || row == GetRow(ZGerIn))
        NeuZeigen(row);
    else
        OnWerteChanged(row, e.m_Werte, e.GetNWTyp());
}
