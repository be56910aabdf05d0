// The element index of a program drawing and the kinds of its elements.
#include "Rgl700/controller/ElementIndex.h"

#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSignal700.h"
#include "Rgl700/elements/ZocoSystemwert.h"

namespace
{

const r700ElementListe& KeineElemente()
{
    static const r700ElementListe leer;
    return leer;
}

} // namespace

void r700ElementIndex::AddArt(int anzahl)
{
    m_Arten.emplace_back(size_t(anzahl < 0 ? 0 : anzahl) + 1);
}

void r700ElementIndex::Append(r700ElementIndex&& other)
{
    if (m_Arten.empty()) {
        m_Arten = std::move(other.m_Arten);
    } else {
        for (auto& art : other.m_Arten)
            m_Arten.push_back(std::move(art));
    }
    other.m_Arten.clear();
}

int r700ElementIndex::GetAnzahl(int art) const
{
    if (art < 0 || size_t(art) >= m_Arten.size())
        return -1;
    return int(m_Arten[size_t(art)].size()) - 1;
}

bool r700ElementIndex::Add(int art, int nr, Zoco* element)
{
    if (nr < 0 || nr > GetAnzahl(art))
        return false;
    r700ElementListe& slot = m_Arten[size_t(art)][size_t(nr)];
    // A channel is mostly shown a few times: room for those at once, so a
    // save's index does not grow each slot step by step.
    if (slot.empty())
        slot.reserve(4);
    slot.emplace_back(element);
    return true;
}

const r700ElementListe& r700ElementIndex::GetElemente(int art, int nr) const
{
    if (nr < 0 || nr > GetAnzahl(art))
        return KeineElemente();
    return m_Arten[size_t(art)][size_t(nr)];
}

r700ZocoArt r700GetZocoArt(const d2aCanvasObject* object)
{
    // The first class of the list that the element is kind of decides; none
    // of these classes derives from another.
    struct Klasse {
        const wxClassInfo* info;
        r700ZocoArt art;
    };
    static const Klasse klassen[] = {
        {wxCLASSINFO(r700ZocoEingang), r700ZocoArt::Eingang},
        {wxCLASSINFO(r700ZocoAusgang), r700ZocoArt::Ausgang},
        {wxCLASSINFO(r700ZocoAusPaar), r700ZocoArt::AusPaar},
        {wxCLASSINFO(r700ZocoCANEingang), r700ZocoArt::CANEingang},
        {wxCLASSINFO(r700ZocoCANAusgang), r700ZocoArt::CANAusgang},
        {wxCLASSINFO(r700ZocoSXEingang), r700ZocoArt::SXEingang},
        {wxCLASSINFO(r700ZocoSXAusgang), r700ZocoArt::SXAusgang},
        {wxCLASSINFO(r700ZocoMBusEingang), r700ZocoArt::MBusEingang},
        {wxCLASSINFO(r700ZocoModbusEingang), r700ZocoArt::ModbusEingang},
        {wxCLASSINFO(r700ZocoModbusAusgang), r700ZocoArt::ModbusAusgang},
        {wxCLASSINFO(r700ZocoKnxEingang), r700ZocoArt::KnxEingang},
        {wxCLASSINFO(r700ZocoKnxAusgang), r700ZocoArt::KnxAusgang},
        {wxCLASSINFO(r700ZocoFixwert), r700ZocoArt::Fixwert},
        {wxCLASSINFO(r700ZocoSystemwert), r700ZocoArt::Systemwert},
        {wxCLASSINFO(r700ZocoSignal), r700ZocoArt::Signal},
        {wxCLASSINFO(r700Funktion), r700ZocoArt::Funktion},
        {wxCLASSINFO(r700VexaGeraet), r700ZocoArt::VexaGeraet},
    };
    if (!object || !object->IsKindOf(wxCLASSINFO(Zoco)))
        return r700ZocoArt::KeinZoco;
    for (const Klasse& k : klassen)
        if (object->IsKindOf(k.info))
            return k.art;
    return r700ZocoArt::Unbekannt;
}
