/*
 * Two notebook dialogs edit a working copy of a controller's Modbus block, one for its inputs and
 * one for its outputs, on a shared base. SetModbus fills the copy; from then on the device page
 * and the parameter page take turns, each writing to the copy as it is left and reading it as it
 * is entered. On the parameter page WertVon maps a row index to a value of the shown channel, so
 * row order and tables must agree. UpdatePropStates derives from channel, type and master or slave
 * role which rows are editable, hidden or marked.
 */
#include "Rgl700/bus/DataModbusDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/notebook.h>

namespace
{

// The values are compared with the notebook's page indices, so they must follow the order of its
// pages.
enum : int { ModbusDlgSeiteGeraet = 0, ModbusDlgSeiteParameter = 1 };

// Another channel in use whose registers meet those of channel k.
template <class K> bool ModbusDlgKollision(const std::vector<K>& kanaele, int k)
{
    // Entry 0 is no partner, just as the dialogs treat index 0 as no editable channel. k itself is
    // an unchecked index and must lie below the size.
    for (size_t j = 1; j < kanaele.size(); ++j)
        if (int(j) != k && kanaele[size_t(k)].Ueberlappt(kanaele[j]) != 0)
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- shared

r700ModbusDlgBase::r700ModbusDlgBase(wxWindow* parent, bool eingang) : r700BusKopieDlgT(parent, eingang) {}

r700ModbusDlgBase::r700ModbusDlgBase(bool eingang) : r700BusKopieDlgT(eingang) {}

void r700ModbusDlgBase::CreateControls(const wxSize& seite)
{
    r700BusDlg::CreateControls(seite, m_Eingang ? ID_R700_MODBUS_EIN_NR : ID_R700_MODBUS_AUS_NR,
                               m_Eingang ? ID_R700_MODBUS_EIN_NOTEBOOK : ID_R700_MODBUS_AUS_NOTEBOOK);
    m_Notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &r700ModbusDlgBase::OnPageChanged, this);
}

bool r700ModbusDlgBase::SetModbus(ReglerQ9* regler, int nr)
{
    // A null controller is passed on together with a null bus. The copy has to be filled before
    // the settings page and the first channel are shown from it.
    KopiereBus(regler, regler ? regler->GetModbus() : nullptr, _("Modbus-Eingänge"), _("Modbus-Ausgänge"));
    m_Settings->TransferToPanel(m_Bus);
    return ZeigeAnfang(nr);
}

// Only the visible page can hold edits the copy lacks, because OnPageChanged has stored the other
// one when it was left.
void r700ModbusDlgBase::SeitenInKopie()
{
    if (m_Notebook->GetSelection() == ModbusDlgSeiteGeraet)
        m_Settings->TransferFromPanel(m_Bus);
    else
        StoreChannel(m_Index);
}

void r700ModbusDlgBase::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // Page events are command events and travel up from child windows, so a book control nested in
    // a page could send one here; its page numbers would mean nothing for this notebook.
    if (event.GetEventObject() != m_Notebook)
        return;
    // Each page's edits go into the working copy as it is left, and the
    // page entered shows the working copy.
    if (event.GetOldSelection() == ModbusDlgSeiteGeraet)
        m_Settings->TransferFromPanel(m_Bus);
    else if (event.GetOldSelection() == ModbusDlgSeiteParameter)
        StoreChannel(m_Index);
    // Loading comes after storing, so a role switched on the device page is already in m_Bus when
    // LoadChannel shows the parameter rows.
    if (event.GetSelection() == ModbusDlgSeiteGeraet)
        m_Settings->TransferToPanel(m_Bus);
    else if (event.GetSelection() == ModbusDlgSeiteParameter)
        LoadChannel(m_Index);
}

// The order is a contract with both WertVon tables: type is row 0, device 1, function 2, the two
// slave texts 3 and 4, address 5, and so on to the idle time at 10. A row inserted here shifts all
// later indices in both dialogs.
void r700ModbusDlgBase::AddAdresse()
{
    AddWahl(_("Typ"), m_Eingang ? "Typ-Master" : "Typ");
    AddWert(_("Gerät"), m_Eingang ? "Gerät-Master" : "Gerät");
    AddWahl(_("Funktion"), m_Eingang ? "Funktion-Master" : "Funktion");
    // These two are text rows without a channel value behind them, hence the null entries in
    // WertVon; SetSlaveZeilen fills them. Their names differ from those above because the labels
    // are the same.
    AddZeile(new wxStringProperty(_("Gerät"), "Gerät-Slave"));
    AddZeile(new wxStringProperty(_("Funktion"), "Funktion-Slave"));
    AddZeilen({{AlsWert, PTR_("Adresse")},
               {AlsWahl, PTR_("Datentyp")},
               {AlsWahl, PTR_("Byte-Reihenfolge")},
               {AlsWert, PTR_("Teiler")},
               {AlsWert, PTR_("Faktor")},
               {AlsWert, PTR_("Ruhezeit [ms]")}});
}

// The device number comes from the bus settings, not from the channel, since a slave answers under
// one number of its own. The texts are set in either role; ZeigeRolle hides them for a master.
void r700ModbusDlgBase::SetSlaveZeilen(bool zeigen, int32_t funktion)
{
    GetRow(ZGerSlave)->SetValueFromString(
        zeigen ? wxString::Format("%d", int(m_Bus.m_Settings.m_Geraet.GetWert())) : wxString());
    GetRow(ZFunkSlave)->SetValueFromString(zeigen ? r700ModbusFunktion::GetText(funktion) : wxString());
}

// Exactly one of the two device and function pairs is visible. The slave pair is never editable,
// as its contents are derived.
void r700ModbusDlgBase::ZeigeRolle(bool benutzt)
{
    const bool slave = IsSlave();
    Inhalt(ZGer, benutzt);
    Inhalt(ZFunk, benutzt);
    Inhalt(ZGerSlave, false);
    Inhalt(ZFunkSlave, false);
    HideRow(ZGer, slave);
    HideRow(ZFunk, slave);
    HideRow(ZGerSlave, !slave);
    HideRow(ZFunkSlave, !slave);
}

// ---------------------------------------------------------------- input

wxIMPLEMENT_DYNAMIC_CLASS(r700ModbusEinDlg, r700DataDlg);

r700ModbusEinDlg::r700ModbusEinDlg(wxWindow* parent) : r700BusKanalDlgT(parent, true)
{
    CreateControls(wxSize(240, 260));
}

// wxWidgets' dynamic creation needs a default constructor. Unlike the constructor above, it does
// not create the controls.
r700ModbusEinDlg::r700ModbusEinDlg() : r700BusKanalDlgT(true) {}

void r700ModbusEinDlg::AppendRows()
{
    Kategorie(_("Allgemein"), "Allgemein");
    AddAdresse();
    AddWert(_("Intervallzeit"));
    Kategorie(_("Einheit"), "Einheitkategorie");
    // Both start value rows exist at once under one label, digital first, and UpdatePropStates
    // hides the one that does not fit the type.
    AddZeilen({{AlsWahl, PTR_("Einheit")},
               {AlsWert, PTR_("Sensorkorrektur")},
               {AlsWahl, PTR_("Startwert"), "WWertStartwDig"},
               {AlsWert, PTR_("Startwert"), "WWertStartwAna"},
               {AlsWert, PTR_("Timeout"), "WTimeout"},
               {AlsWahl, PTR_("Wert bei Timeout")}});
    AddSensorcheck();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700ModbusEinDlg::OnPropertyChanged, this);
}

WertBase* r700ModbusEinDlg::WertVon(r700ModbusEingang& e, size_t zeile)
{
    WertBase* const eigene[ZEinheit] = {nullptr,     &e.m_Geraet, &e.m_Funktion, nullptr,
                                        nullptr,     &e.m_Adr,    &e.m_Datentyp, &e.m_Byteorder,
                                        &e.m_Teiler, &e.m_Faktor, &e.m_Ruhezeit, &e.m_Intervall};
    // The rows every bus input shares, but for the time-out, which the
    // input has of its own between the start values and the sensor check.
    const WerteZeile gemeinsam[] = {WEinheit, WSenk, WTmoDig, WTmoAna};
    if (zeile < ZEinheit)
        return eigene[zeile];
    // The entries of gemeinsam stand in the row order of AppendRows. The start values come from
    // the time-out entries because m_Werte keeps them in its time-out members.
    if (zeile < ZTmot)
        return WerteWert(e.m_Werte, gemeinsam[zeile - ZEinheit], e.GetNWTyp());
    if (zeile == ZTmot)
        return &e.m_Timeout;
    if (zeile == ZVhTmo)
        return &e.m_VhTimeout;
    // The sensor check rows run in the same order as their WerteZeile counterparts, so a fixed
    // shift converts them: ZSchk + 2 becomes WSchk + 2. Rows from ZAnz on give null.
    return zeile < ZAnz ? WerteWert(e.m_Werte, WerteZeile(zeile - ZSchk + WSchk), e.GetNWTyp()) : nullptr;
}

void r700ModbusEinDlg::UpdatePropStates()
{
    const r700ModbusEingang& e = Gezeigt();
    const bool c = m_Index != 0, u = c && !e.IsUnbenutzt(), a = e.GetNWTyp() == r700NWEinAus::Analog;
    const bool slave = IsSlave();
    m_BezPropGrp->Enable(u);
    Inhalt(ZTyp, c);
    ZeigeRolle(u);
    SetSlaveZeilen(!e.IsUnbenutzt(), e.GetSlaveZugriff().funktion);
    Inhalt({ZAdr, ZEinheit, ZStartDig, ZStartAna, ZVhTmo}, u);
    Inhalt({ZDtyp, ZBord, ZTeil, ZFakt, ZSenk, ZSchk}, u && a);
    // A master polls and needs idle time and interval; a slave waits for the external master and
    // has a time-out instead.
    Inhalt(ZRuhe, u && !slave);
    Inhalt(ZIvzt, u && !slave);
    Inhalt(ZTmot, u && slave);
    HideRow(ZTmot, !slave);
    HideRow(ZStartDig, a);
    HideRow(ZStartAna, !a);
    GrenzenStates(e.m_Werte, ZNkss, u && a && e.m_Werte.m_SensorCheck.GetWert() == 1);
    MarkRows({ZGer, ZFunk, ZAdr}, ModbusDlgKollision(m_Bus.m_Eingaenge, m_Index));
}

void r700ModbusEinDlg::OnZeileGeaendert(wxPGProperty* row)
{
    r700ModbusEingang& e = Gezeigt();
    r700NWEingWerte& w = e.m_Werte;
    // The first four rows affect which registers the input occupies and whether it collides, and
    // the sensor check decides whether the limit rows are editable.
    if (row == GetRow(ZGer) || row == GetRow(ZFunk) || row == GetRow(ZAdr) || row == GetRow(ZDtyp) ||
        row == GetRow(ZSchk)) {
        NeuZeigen(row);
    } else if (row == GetRow(ZEinheit)) {
        OnEinheitChanged(row, w, e.GetNWTyp());
    } else {
        OnGrenzeChanged(row, w, ZNkss);
    }
}

// ---------------------------------------------------------------- output

r700ModbusAusDlg::r700ModbusAusDlg(wxWindow* parent) : r700BusKanalDlgT(parent, false)
{
    CreateControls(wxSize(240, 240));
}

void r700ModbusAusDlg::AppendRows()
{
    m_EinVarRows->AppendTo(*m_PGParam);
    Kategorie(_("Allgemein"), "Allgemeinkategorie");
    AddAdresse();
    AddSendebedingungen();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700ModbusAusDlg::OnPropertyChanged, this);
}

WertBase* r700ModbusAusDlg::WertVon(r700ModbusAusgang& a, size_t zeile)
{
    // One flat table suffices here: entries 0 to 10 follow AddAdresse, the rest the sending
    // conditions.
    WertBase* const werte[ZAnz] = {nullptr,      &a.m_Geraet,   &a.m_Funktion,        nullptr,
                                   nullptr,      &a.m_Adr,      &a.m_Datentyp,        &a.m_Byteorder,
                                   &a.m_Teiler,  &a.m_Faktor,   &a.m_Ruhezeit,        &a.m_SendAna,
                                   &a.m_SendDig, &a.m_Blockier, &a.m_IntervallSenden, &a.m_Intervall};
    return zeile < ZAnz ? werte[zeile] : nullptr;
}

void r700ModbusAusDlg::UpdatePropStates()
{
    const r700ModbusAusgang& a = Gezeigt();
    const bool c = m_Index != 0, an = a.GetNWTyp() == r700NWEinAus::Analog, m = c && !IsSlave();
    m_BezPropGrp->Enable(c);
    m_EinVarRows->SetEditable(c);
    Inhalt(ZTyp, c);
    ZeigeRolle(c);
    // An external master reads an analog value's input registers, else
    // the discrete inputs.
    SetSlaveZeilen(c, an ? 4 : 2);
    Inhalt(ZAdr, c);
    Inhalt({ZDtyp, ZBord, ZTeil, ZFakt}, c && an);
    Inhalt({ZRuhe, ZSendAna, ZSendDig, ZBlo, ZIvs}, m);
    Inhalt(ZIvzt, m && a.m_IntervallSenden.GetWert() == 1);
    HideRow(ZSendAna, !an);
    HideRow(ZSendDig, an);
    MarkRows({ZGer, ZFunk, ZAdr}, c && ModbusDlgKollision(m_Bus.m_Ausgaenge, m_Index));
}

void r700ModbusAusDlg::OnZeileGeaendert(wxPGProperty* row)
{
    if (row == GetRow(ZFunk)) {
        // The other rows' edits are stored first; otherwise LoadChannel would overwrite them with
        // the old values.
        StoreChannel(m_Index);
        // The function decides which data types and byte orders remain.
        Gezeigt().SetFunktion(Gezeigt().m_Funktion.GetWert());
        LoadChannel(m_Index);
        SelectAgain(row);
    } else if (row == GetRow(ZGer) || row == GetRow(ZAdr) || row == GetRow(ZDtyp) || row == GetRow(ZIvs)) {
        StoreChannel(m_Index);
        UpdatePropStates();
        if (row == GetRow(ZIvs))
            SelectAgain(row);
    }
}
