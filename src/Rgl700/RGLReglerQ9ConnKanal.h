// What the connection check asks of a controller's channels: whether one is
// in use, and the channel an element stands for. Numbers past a channel
// vector (files can hold them) find no channel.
#pragma once

#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "controller/ReglerQ9Kanaele.h"
#include "model/ZoKindCast.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace RGLReglerQ9Conn
{

inline bool Verwendet(const r700Eingang& e)
{
    return e.GetTyp().GetWert() != 0;
}
// An output counts in use by its type; the graph check counts the second
// output of a pair too.
inline bool Verwendet(const r700Ausgang& a, bool paarTeil)
{
    return a.GetTyp().GetWert() != 0 || (paarTeil && a.IsPaarTeil());
}
inline bool Verwendet(const r700Fixwert& f)
{
    return f.GetTyp() != 0;
}
// SX, M-Bus, Modbus and KNX inputs: a signal kind.
inline bool Verwendet(const r700NWEinAus& kanal)
{
    return kanal.GetNWTyp() != r700NWEinAus::Unbenutzt;
}
inline bool Verwendet(const r700CANEingang& e)
{
    return e.m_Knoten.GetWert() != 0;
}
// Bus outputs count in use while they carry a designation.
inline bool Bezeichnet(const r700Bezeichnung& b)
{
    return b.GetBezNr() != 0 || b.GetBezIdx() != 0 || b.GetBezGrp() == int(b.GetBezGruppen().size()) - 1;
}

// The controller of the current generation that owns an element; none for
// another owner.
inline ReglerQ9* ReglerVon(const d2aCanvasObject* element)
{
    const auto* zoco = ZoKindCast<Zoco>(element);
    return zoco ? ZoKindCast<ReglerQ9>(zoco->GetRegler()) : nullptr;
}

// The analog or the digital CAN input or output vector; none without bus.
template <class Bus> auto* CANEin(Bus* can, bool analog)
{
    return can ? (analog ? &can->m_CanAnaEs : &can->m_CanDigEs) : nullptr;
}
template <class Bus> auto* CANAus(Bus* can, bool analog)
{
    return can ? (analog ? &can->m_CanAnaAs : &can->m_CanDigAs) : nullptr;
}

// Links the elements von..n-1 that take part by equal keys, in their
// order: erster[i] is the first element of i's key, naechster[i] the next
// one (n when there is none); letzter maps each key to the last element
// linked so far. The searches for things used twice compare each element
// with those of its own key alone this way.
template <class Map, class Teil, class Key>
void VerketteGleiche(size_t von, size_t n, Teil&& teil, Key&& key, Map&& letzter, std::vector<size_t>& erster,
                     std::vector<size_t>& naechster)
{
    erster.assign(n, n);
    naechster.assign(n, n);
    for (size_t i = von; i < n; ++i) {
        if (!teil(i))
            continue;
        const auto [it, neu] = letzter.try_emplace(key(i), i);
        if (neu) {
            erster[i] = i;
            continue;
        }
        naechster[it->second] = i;
        erster[i] = erster[it->second];
        it->second = i;
    }
}

// The same links for keys that sort (operator<), made by sorting the
// elements that take part by key and place once, without a map.
template <class Teil, class Key>
void VerketteGleicheSortiert(size_t von, size_t n, Teil&& teil, Key&& key, std::vector<size_t>& erster,
                             std::vector<size_t>& naechster)
{
    erster.assign(n, n);
    naechster.assign(n, n);
    using K = std::decay_t<std::invoke_result_t<Key&, size_t>>;
    std::vector<std::pair<K, size_t>> folge;
    folge.reserve(n > von ? n - von : 0);
    for (size_t i = von; i < n; ++i)
        if (teil(i))
            folge.emplace_back(key(i), i);
    std::sort(folge.begin(), folge.end());
    for (size_t k = 0; k < folge.size(); ++k) {
        const bool neu = k == 0 || folge[k - 1].first < folge[k].first;
        const size_t i = folge[k].second;
        if (neu) {
            erster[i] = i;
            continue;
        }
        const size_t vorher = folge[k - 1].second;
        naechster[vorher] = i;
        erster[i] = erster[vorher];
    }
}

} // namespace RGLReglerQ9Conn
