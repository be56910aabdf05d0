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
