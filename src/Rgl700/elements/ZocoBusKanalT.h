// The shared part of the bus channel elements (r700ZocoBusKanalT), made for
// each element class in the file of its bus.
#pragma once

#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoModbus.h"

#include "ZocoElement.h"

// What the elements take from bus B: the bus of a controller, its channel
// lists, the text stroke and where the info text starts.
template <class B> struct r700ZocoBusArt;

// The channel lists of a bus with inputs and outputs.
template <class B> struct r700ZocoEinAusListen {
    template <bool E> static auto& Kanaele(B& bus)
    {
        if constexpr (E)
            return bus.m_Eingaenge;
        else
            return bus.m_Ausgaenge;
    }
};

template <> struct r700ZocoBusArt<r700SX> : r700ZocoEinAusListen<r700SX> {
    static r700SX* Von(ReglerQ9& regler) { return regler.GetSXBus(); }
    static const d2aStroke& Strich() { return ZoGetStrokeNetwork(); }
    static constexpr double InfoX = 800;
};

template <> struct r700ZocoBusArt<r700MBus> {
    static r700MBus* Von(ReglerQ9& regler) { return regler.GetMBus(); }
    template <bool E> static auto& Kanaele(r700MBus& bus) { return bus.m_MBEs; }
    static const d2aStroke& Strich() { return ZoGetStrokeSignal(); }
    static constexpr double InfoX = 1075;
};

template <> struct r700ZocoBusArt<r700KnxBus> : r700ZocoEinAusListen<r700KnxBus> {
    static r700KnxBus* Von(ReglerQ9& regler) { return regler.GetKnx(); }
    static const d2aStroke& Strich() { return ZoGetStrokeFieldBus(); }
    static constexpr double InfoX = 1075;
};

template <> struct r700ZocoBusArt<r700Modbus> : r700ZocoEinAusListen<r700Modbus> {
    static r700Modbus* Von(ReglerQ9& regler) { return regler.GetModbus(); }
    static const d2aStroke& Strich() { return ZoGetStrokeFieldBus(); }
    static constexpr double InfoX = 1075;
};

template <class Z, class B, class K, bool E, int32_t A> K* r700ZocoBusKanalT<Z, B, K, E, A>::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    B* bus = regler ? r700ZocoBusArt<B>::Von(*regler) : nullptr;
    return bus ? r700Element::Eintrag(&r700ZocoBusArt<B>::template Kanaele<E>(*bus), m_num) : nullptr;
}

template <class Z, class B, class K, bool E, int32_t A>
bool r700ZocoBusKanalT<Z, B, K, E, A>::UpdateKanal(ReglerQ9& regler)
{
    const B* bus = r700ZocoBusArt<B>::Von(regler);
    return bus ? static_cast<Z&>(*this).SetBusKanal(*bus, m_num) : SetTexte(false, wxString(), wxString());
}

template <class Z, class B, class K, bool E, int32_t A>
const d2aStroke& r700ZocoBusKanalT<Z, B, K, E, A>::GetTextStroke() const
{
    return r700ZocoBusArt<B>::Strich();
}

template <class Z, class B, class K, bool E, int32_t A>
double r700ZocoBusKanalT<Z, B, K, E, A>::GetInfoX() const
{
    return r700ZocoBusArt<B>::InfoX;
}

// ------------------------------------------------------------ CAN elements

// The analog channels or, for signal kind 1, the digital ones of side E
// (the inputs when E) of the CAN bus.
template <bool E, class Bus> auto& r700ZocoCANKanaele(Bus& bus, int32_t typ)
{
    const bool digital = typ == r700NWEinAus::Digital;
    if constexpr (E)
        return digital ? bus.m_CanDigEs : bus.m_CanAnaEs;
    else
        return digital ? bus.m_CanDigAs : bus.m_CanAnaAs;
}

template <class Z, bool E> auto r700ZocoCANKanalT<Z, E>::GetEinAus() const -> Kanal*
{
    const int32_t typ = m_NWTyp.GetWert();
    ReglerQ9* regler = r700Element::Q9(*this);
    r700CANBus* bus = regler ? regler->GetCANBus() : nullptr;
    if (!bus || typ == r700NWEinAus::Unbenutzt)
        return nullptr;
    return r700Element::Eintrag(&r700ZocoCANKanaele<E>(*bus, typ), m_num);
}

template <class Z, bool E> auto r700ZocoCANKanalT<Z, E>::KanalVon(const r700CANBus& bus) const -> const Kanal*
{
    const int32_t typ = m_NWTyp.GetWert();
    return r700Element::Eintrag(&r700ZocoCANKanaele<E>(bus, typ), typ == r700NWEinAus::Unbenutzt ? 0 : m_num,
                                0);
}

template <class Z, bool E> bool r700ZocoCANKanalT<Z, E>::UpdateKanal(ReglerQ9& regler)
{
    const r700CANBus* bus = regler.GetCANBus();
    return bus ? static_cast<Z&>(*this).SetBusKanal(*bus, m_num, m_NWTyp.GetWert())
               : SetTexte(false, wxString(), wxString());
}

template <class Z, bool E> const d2aStroke& r700ZocoCANKanalT<Z, E>::GetTextStroke() const
{
    return ZoGetStrokeIO();
}
