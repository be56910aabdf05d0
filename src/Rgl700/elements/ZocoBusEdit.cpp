// The edits of the bus channel elements through their dialogs.
#include "Rgl700/bus/DataCANDlg.h"
#include "Rgl700/bus/DataKNXDlg.h"
#include "Rgl700/bus/DataMBusDlg.h"
#include "Rgl700/bus/DataModbusDlg.h"
#include "Rgl700/bus/DataSXDlg.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/elements/ZocoBefehl.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEdit.h"
#include "Rgl700/elements/ZocoModbus.h"

#include <functional>
#include <utility>

namespace
{

// The bus the command takes, filled by the dialog.
template <class B> std::unique_ptr<B> BusEditNeu()
{
    return std::make_unique<B>(nullptr);
}

template <> std::unique_ptr<r700CANBus> BusEditNeu<r700CANBus>()
{
    return std::make_unique<r700CANBus>(nullptr, 1, wxString());
}

// The dialog D of a bus element E whose controller has the bus B (busVon);
// laden fills the dialog for the element, nehmen takes the edited bus and
// gives the edit copy its new channel (the element's own unless
// zuweisen); the command C swaps both.
template <class D, class E, class B, class C>
bool BusEdit(E& editCopy, const B* (ReglerQ9::*busVon)() const, std::function<bool(D&, ReglerQ9*, E&)> laden,
             std::function<bool(D&, B&, E& element, E& kopie, bool zuweisen)> nehmen)
{
    r700ZocoEditSchritte schritte;
    schritte.create = [busVon, laden](wxWindow* parent, Zoco& element) -> std::unique_ptr<r700DataDlg> {
        auto* regler = dynamic_cast<ReglerQ9*>(element.GetRegler());
        if (!regler || !(std::as_const(*regler).*busVon)())
            return nullptr;
        auto dlg = std::make_unique<D>(parent);
        if (!laden(*dlg, regler, static_cast<E&>(element)))
            return nullptr;
        return dlg;
    };
    schritte.change = [nehmen](r700DataDlg& dlg, Zoco& element, Zoco& kopie, bool zuweisen) -> d2aCommand* {
        std::unique_ptr<B> neu = BusEditNeu<B>();
        if (!nehmen(static_cast<D&>(dlg), *neu, static_cast<E&>(element), static_cast<E&>(kopie), zuweisen))
            return nullptr;
        return new C(static_cast<E*>(&element), static_cast<E*>(&kopie), neu.release());
    };
    return r700EditZoco(editCopy, schritte);
}

// Elements whose number alone names the channel.
template <class D, class E, class B, class C>
bool BusEditNr(E& editCopy, const B* (ReglerQ9::*busVon)() const, bool (D::*setzen)(ReglerQ9*, int),
               bool (D::*holen)(B&, int&))
{
    return BusEdit<D, E, B, C>(
        editCopy, busVon,
        [setzen](D& dlg, ReglerQ9* regler, E& element) { return (dlg.*setzen)(regler, element.GetNum()); },
        [holen](D& dlg, B& bus, E& element, E& kopie, bool zuweisen) {
            int nr = 0;
            if (!(dlg.*holen)(bus, nr))
                return false;
            kopie.SetBusKanal(bus, zuweisen ? nr : element.GetNum());
            return true;
        });
}

// The CAN elements: signal kind and number name the channel.
template <class D, class E> bool CANEdit(E& editCopy)
{
    return BusEdit<D, E, r700CANBus, d2aCommand_r700ZocoCAN>(
        editCopy, &ReglerQ9::GetCANBus,
        [](D& dlg, ReglerQ9* regler, E& element) {
            return dlg.SetCAN(regler, element.GetNum(), element.GetNWTyp());
        },
        [](D& dlg, r700CANBus& bus, E& element, E& kopie, bool zuweisen) {
            int nr = 0;
            r700NWTyp typ("typ", r700NWEinAus::Unbenutzt);
            if (!dlg.GetCAN(bus, nr, typ))
                return false;
            if (zuweisen)
                kopie.SetBusKanal(bus, nr, typ.GetWert());
            else
                kopie.SetBusKanal(bus, element.GetNum(), element.GetNWTyp().GetWert());
            return true;
        });
}

// The Modbus elements: their number names the channel, whose texts they
// take with UpdateText.
template <class D, class E> bool ModbusEdit(E& editCopy)
{
    return BusEdit<D, E, r700Modbus, d2aCommand_r700ZocoModbus>(
        editCopy, &ReglerQ9::GetModbus,
        [](D& dlg, ReglerQ9* regler, E& element) { return dlg.SetModbus(regler, element.GetNum()); },
        [](D& dlg, r700Modbus& bus, E& element, E& kopie, bool zuweisen) {
            int nr = 0;
            if (!dlg.GetModbusDaten(bus, nr))
                return false;
            kopie.UpdateText(bus, zuweisen ? nr : element.GetNum());
            return true;
        });
}

} // namespace

bool r700ZocoModbusEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return ModbusEdit<r700ModbusEinDlg>(*this);
}

bool r700ZocoModbusAusgang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return ModbusEdit<r700ModbusAusDlg>(*this);
}

bool r700ZocoCANEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return CANEdit<r700CANEinDlg>(*this);
}

bool r700ZocoCANAusgang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return CANEdit<r700CANAusDlg>(*this);
}

bool r700ZocoKnxEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return BusEditNr<r700KnxEinDlg, r700ZocoKnxEingang, r700KnxBus, d2aCommand_r700ZocoKNX>(
        *this, &ReglerQ9::GetKnx, &r700KnxDlgBase::SetKnx, &r700KnxDlgBase::GetKnx);
}

bool r700ZocoKnxAusgang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return BusEditNr<r700KnxAusDlg, r700ZocoKnxAusgang, r700KnxBus, d2aCommand_r700ZocoKNX>(
        *this, &ReglerQ9::GetKnx, &r700KnxDlgBase::SetKnx, &r700KnxDlgBase::GetKnx);
}

bool r700ZocoSXEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return BusEditNr<r700SXEinDlg, r700ZocoSXEingang, r700SX, d2aCommand_r700ZocoSX>(
        *this, &ReglerQ9::GetSXBus, &r700SXDlgBase::SetSX, &r700SXDlgBase::GetSX);
}

bool r700ZocoSXAusgang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return BusEditNr<r700SXAusDlg, r700ZocoSXAusgang, r700SX, d2aCommand_r700ZocoSX>(
        *this, &ReglerQ9::GetSXBus, &r700SXDlgBase::SetSX, &r700SXDlgBase::GetSX);
}

bool r700ZocoMBusEingang::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return BusEditNr<r700MBusEinDlg, r700ZocoMBusEingang, r700MBus, d2aCommand_r700ZocoMBus>(
        *this, &ReglerQ9::GetMBus, &r700MBusEinDlg::SetMBusEin, &r700MBusEinDlg::GetMBusEin);
}
