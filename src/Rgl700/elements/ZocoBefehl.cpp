#include "Rgl700/elements/ZocoBefehl.h"

#include <utility>

d2aCommand_r700ZocoEingang::d2aCommand_r700ZocoEingang(r700ZocoEingang* element, r700ZocoEingang* kopie,
                                                       std::vector<r700Eingang>* neu)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoEingang, element, kopie, neu)
{
}

d2aCommand_r700ZocoFixwert::d2aCommand_r700ZocoFixwert(r700ZocoFixwert* element, r700ZocoFixwert* kopie,
                                                       std::vector<r700Fixwert>* neu)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoFixwert, element, kopie, neu)
{
}

d2aCommand_r700ZocoModbus::d2aCommand_r700ZocoModbus(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie,
                                                     r700Modbus* neu)
    : r700ZocoDatenTausch(r700ZocoModbusCommandId, element, kopie, neu)
{
}

d2aCommand_r700ZocoAusgang::d2aCommand_r700ZocoAusgang(ZocoEinAus* element, ZocoEinAus* kopie,
                                                       std::vector<r700Ausgang>* neu,
                                                       r700BlockierSchutz* neuerSchutz)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoAusgang, element, kopie, neu), m_Schutz(neuerSchutz)
{
    wxASSERT_MSG(!element || !kopie || element->GetClassInfo() == kopie->GetClassInfo(),
                 "wxStaticCast() used incorrectly");
}

bool d2aCommand_r700ZocoAusgang::TauscheDaten(ReglerQ9& regler)
{
    r700BlockierSchutz* live = regler.GetBlockierSchutz();
    wxCHECK_MSG(live && m_Schutz, false, "controller without the data");
    if (!r700ZocoDatenTausch::TauscheDaten(regler))
        return false;
    // Through a third protection without owner: each side's output variable
    // keeps its own.
    r700BlockierSchutz kopie;
    kopie.AssignDaten(*live);
    live->AssignDaten(*m_Schutz);
    m_Schutz->AssignDaten(kopie);
    return true;
}

// ---------------------------------------------------------------- bus channels

d2aCommand_r700ZocoCAN::d2aCommand_r700ZocoCAN(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie,
                                               r700CANBus* neu)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoCAN, element, kopie, neu)
{
}

d2aCommand_r700ZocoSX::d2aCommand_r700ZocoSX(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie, r700SX* neu)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoSX, element, kopie, neu)
{
}

d2aCommand_r700ZocoKNX::d2aCommand_r700ZocoKNX(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie,
                                               r700KnxBus* neu)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoKNX, element, kopie, neu)
{
}

d2aCommand_r700ZocoMBus::d2aCommand_r700ZocoMBus(r700ZocoBusKanal* element, r700ZocoBusKanal* kopie,
                                                 r700MBus* neu)
    : r700ZocoDatenTausch(d2aCommandId_r700ZocoMBus, element, kopie, neu)
{
}
