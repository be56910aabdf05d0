#include "Rgl700/bus/DataSXDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>

// ---------------------------------------------------------------- shared

r700SXDlgBase::r700SXDlgBase(wxWindow* parent, bool eingang) : r700BusKopieDlgT(parent, eingang) {}

bool r700SXDlgBase::SetSX(ReglerQ9* regler, int nr)
{
    KopiereBus(regler, regler ? regler->GetSXBus() : nullptr, _("SX-Eingänge"), _("SX-Ausgänge"));
    return ZeigeAnfang(nr);
}

template <class K> void r700SXDlgBase::MarkAdresse(const std::vector<K>& kanaele, size_t adr, bool pruefen)
{
    const K& k = kanaele[size_t(m_Index)];
    bool doppelt = false;
    for (size_t i = 1; pruefen && i < kanaele.size() && !doppelt; ++i) {
        const K& o = kanaele[i];
        doppelt = int(i) != m_Index && !o.IsUnbenutzt() && o.m_Adr.GetWert() == k.m_Adr.GetWert() &&
                  o.m_Indx.GetWert() == k.m_Indx.GetWert();
    }
    MarkRows({adr, adr + 1}, doppelt);
}

// ---------------------------------------------------------------- input

r700SXEinDlg::r700SXEinDlg(wxWindow* parent) : r700BusKanalDlgT(parent, true)
{
    CreateControls(wxSize(240, 260));
}

void r700SXEinDlg::AppendRows()
{
    Kategorie(_("Allgemein"), "Allgemein");
    AddWahl(_("Typ"));
    AddWert(_("Adresse"));
    AddWert(_("Index"));
    AppendWerte();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700SXEinDlg::OnPropertyChanged, this);
}

void r700SXEinDlg::UpdatePropStates()
{
    const r700SXEingang& e = Gezeigt();
    const bool c = m_Index != 0, d = !e.IsUnbenutzt(), a = e.GetNWTyp() == r700NWEinAus::Analog;
    m_BezPropGrp->Enable(c && d);
    Inhalt(ZTyp, c);
    Inhalt(ZAdr, c && d);
    Inhalt(ZIndx, c && d);
    WerteStates(e.m_Werte, c && d, true, a, a);
    MarkAdresse(m_Bus.m_Eingaenge, ZAdr, d && e.m_Adr.GetWert() != 0);
}

void r700SXEinDlg::OnZeileGeaendert(wxPGProperty* row)
{
    r700SXEingang& e = Gezeigt();
    if (row == GetRow(ZAdr) || row == GetRow(ZIndx))
        NeuZeigen(row);
    else
        OnWerteChanged(row, e.m_Werte, e.GetNWTyp());
}

// ---------------------------------------------------------------- output

r700SXAusDlg::r700SXAusDlg(wxWindow* parent) : r700BusKanalDlgT(parent, false)
{
    CreateControls(wxSize(240, 125));
}

void r700SXAusDlg::AppendRows()
{
    m_EinVarRows->AppendTo(*m_PGParam);
    Kategorie(_("Ziel"), "Ziel");
    AddWert(_("Adresse"));
    AddWert(_("Index"));
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700SXAusDlg::OnPropertyChanged, this);
}

void r700SXAusDlg::UpdatePropStates()
{
    const bool c = m_Index != 0;
    m_BezPropGrp->Enable(c);
    m_EinVarRows->SetEditable(c);
    Inhalt(ZAdr, c);
    Inhalt(ZIndx, c);
    MarkAdresse(m_Bus.m_Ausgaenge, ZAdr, c);
}

void r700SXAusDlg::OnZeileGeaendert(wxPGProperty* row)
{
    if (row == GetRow(ZAdr) || row == GetRow(ZIndx)) {
        StoreChannel(m_Index);
        UpdatePropStates();
    }
}
