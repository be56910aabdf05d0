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

#include "ZocoBusKanalT.h"

#include <functional>
#include <type_traits>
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

// The dialogs of a bus whose elements name their channel by number: the
// input's (EinD) and the output's (AusD), the command C that swaps the bus,
// where the controller keeps it and how a dialog is filled and read back.
template <class EinD, class AusD, class C, class B, const B* (ReglerQ9::*V)() const, auto S, auto H>
struct BusEditTabelle {
    template <bool E> using Dlg = std::conditional_t<E, EinD, AusD>;
    using Befehl = C;
    static constexpr const B* (ReglerQ9::*Von)() const = V;
    static constexpr auto Setzen = S;
    static constexpr auto Holen = H;
};

template <class B> struct BusEditArt;

template <>
struct BusEditArt<r700SX>
    : BusEditTabelle<r700SXEinDlg, r700SXAusDlg, d2aCommand_r700ZocoSX, r700SX, &ReglerQ9::GetSXBus,
                     &r700SXDlgBase::SetSX, &r700SXDlgBase::GetSX> {
};
template <>
struct BusEditArt<r700MBus>
    : BusEditTabelle<r700MBusEinDlg, r700MBusEinDlg, d2aCommand_r700ZocoMBus, r700MBus, &ReglerQ9::GetMBus,
                     &r700MBusEinDlg::SetMBusEin, &r700MBusEinDlg::GetMBusEin> {
};
template <>
struct BusEditArt<r700KnxBus>
    : BusEditTabelle<r700KnxEinDlg, r700KnxAusDlg, d2aCommand_r700ZocoKNX, r700KnxBus, &ReglerQ9::GetKnx,
                     &r700KnxDlgBase::SetKnx, &r700KnxDlgBase::GetKnx> {
};
template <>
struct BusEditArt<r700Modbus>
    : BusEditTabelle<r700ModbusEinDlg, r700ModbusAusDlg, d2aCommand_r700ZocoModbus, r700Modbus,
                     &ReglerQ9::GetModbus, &r700ModbusDlgBase::SetModbus,
                     &r700ModbusDlgBase::GetModbusDaten> {
};

} // namespace

template <class Z, class B, class K, bool E, int32_t A>
bool r700ZocoBusKanalT<Z, B, K, E, A>::DoStartEdit(std::uint16_t, std::uint16_t)
{
    using Art = BusEditArt<B>;
    return BusEditNr<typename Art::template Dlg<E>, Z, B, typename Art::Befehl>(
        static_cast<Z&>(*this), Art::Von, Art::Setzen, Art::Holen);
}

template class r700ZocoBusKanalT<r700ZocoSXEingang, r700SX, r700SXEingang, true, r700NWEinAus::SXEingang>;
template class r700ZocoBusKanalT<r700ZocoSXAusgang, r700SX, r700SXAusgang, false, r700NWEinAus::SXAusgang>;
template class r700ZocoBusKanalT<r700ZocoMBusEingang, r700MBus, r700MBusEingang, true,
                                 r700NWEinAus::MBusEingang>;
template class r700ZocoBusKanalT<r700ZocoKnxEingang, r700KnxBus, r700KnxEingang, true,
                                 r700NWEinAus::KnxEingang>;
template class r700ZocoBusKanalT<r700ZocoKnxAusgang, r700KnxBus, r700KnxAusgang, false,
                                 r700NWEinAus::KnxAusgang>;
template class r700ZocoBusKanalT<r700ZocoModbusEingang, r700Modbus, r700ModbusEingang, true,
                                 r700NWEinAus::ModbusEingang>;
template class r700ZocoBusKanalT<r700ZocoModbusAusgang, r700Modbus, r700ModbusAusgang, false,
                                 r700NWEinAus::ModbusAusgang>;

template <class Z, bool E> bool r700ZocoCANKanalT<Z, E>::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return CANEdit<std::conditional_t<E, r700CANEinDlg, r700CANAusDlg>>(static_cast<Z&>(*this));
}

template class r700ZocoCANKanalT<r700ZocoCANEingang, true>;
template class r700ZocoCANKanalT<r700ZocoCANAusgang, false>;
