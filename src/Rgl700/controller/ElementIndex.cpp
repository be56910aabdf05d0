// The kinds of the elements of a current-generation program drawing.
#include "Rgl700/controller/ElementIndex.h"

#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/elements/ZocoModbus.h"
#include "Rgl700/elements/ZocoSignal700.h"
#include "Rgl700/elements/ZocoSystemwert.h"
#include "Rgl700/functions/DataFunktion.h"
#include "model/ZoKindCast.h"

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
    if (!object)
        return r700ZocoArt::KeinZoco;
    // The kind follows from the class alone; a save and the element index
    // ask for every element of a drawing, so the answer is kept per class.
    thread_local zokind::NachKlasse<r700ZocoArt> arten;
    return arten.Wert(object->GetClassInfo(), [](const wxClassInfo* info) {
        if (!info->IsKindOf(wxCLASSINFO(Zoco)))
            return r700ZocoArt::KeinZoco;
        for (const Klasse& k : klassen)
            if (info->IsKindOf(k.info))
                return k.art;
        return r700ZocoArt::Unbekannt;
    });
}
