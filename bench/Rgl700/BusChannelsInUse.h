// Every channel of a CAN bus and of an SX bus in use, as the benchmarks
// that write or exchange them want: CAN inputs from node 2, CAN and SX
// outputs fed from input 1, SX inputs analog and digital by turns.
#pragma once

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataSX.h"

#include <cstddef>

inline void AllBusChannelsInUse(r700CANBus& can, r700SX* sx)
{
    for (auto* v : {&can.m_CanAnaEs, &can.m_CanDigEs})
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].m_Knoten = 2;
    for (auto* v : {&can.m_CanAnaAs, &can.m_CanDigAs})
        for (size_t nr = 1; nr < v->size(); ++nr)
            (*v)[nr].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    if (!sx)
        return;
    for (size_t nr = 1; nr < sx->m_Eingaenge.size(); ++nr)
        sx->m_Eingaenge[nr].SetNWTyp(nr % 2 ? r700NWEinAus::Analog : r700NWEinAus::Digital);
    for (size_t nr = 1; nr < sx->m_Ausgaenge.size(); ++nr)
        sx->m_Ausgaenge[nr].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
}
