#include "Rgl700/controller/DataGeraetCmd.h"

#include "Rgl700/bus/DataSX.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ConfigPelko.h"

namespace
{

ConfigPelko* GeraetSettings()
{
    return ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
}

template <class T> std::unique_ptr<T> GeraetKopie(const T* quelle)
{
    return quelle ? std::make_unique<T>(*quelle) : nullptr;
}

// The channels of a Modbus keep their places: a copy with other counts (a
// device of another variant) is refused, never fitted.
bool GeraetModbusPasst(const r700Modbus& ziel, const r700Modbus& quelle)
{
    return ziel.m_Eingaenge.size() == quelle.m_Eingaenge.size() &&
           ziel.m_Ausgaenge.size() == quelle.m_Ausgaenge.size();
}

} // namespace

r700GeraetZustand r700GeraetZustand::Von(const ReglerQ9& regler)
{
    r700GeraetZustand z;
    z.einst = GeraetKopie(regler.GetGeraeteEinst());
    if (const r700CANBus* can = regler.GetCANBus())
        z.can = can->m_Settings;
    if (const r700SX* sx = regler.GetSXBus())
        z.sxAusgabe = std::make_unique<WertAusEin>(sx->m_DatenAusgabe);
    if (const r700MBus* mbus = regler.GetMBus())
        z.mbus = std::make_unique<r700MBusSettings>(mbus->m_Settings);
    z.modbus = GeraetKopie(regler.GetModbus());
    if (const r700CANBus2* can2 = regler.GetCANBus2())
        z.can2 = std::make_unique<r700CANBus2Settings>(can2->m_Settings);
    if (const r700KnxBus* knx = regler.GetKnx())
        z.knx = std::make_unique<r700KnxSettings>(knx->m_Settings);
    return z;
}

const d2aCommandId& d2aCommand_r700Geraet::CommandId()
{
    static const d2aCommandId id("r700Geraet");
    return id;
}

d2aCommand_r700Geraet::d2aCommand_r700Geraet(ReglerQ9* regler, r700GeraetZustand neu)
    : d2aCommand(true, CommandId(), NoCommandTypeId, wxString()), m_Regler(regler), m_Neu(std::move(neu))
{
    if (regler)
        m_Alt = r700GeraetZustand::Von(*regler);
    if (ConfigPelko* settings = GeraetSettings()) {
        m_AltExpCode = settings->m_rgl700ExpCode;
        m_AltFachCode = settings->m_rgl700FachCode;
    }
}

d2aCommand_r700Geraet::~d2aCommand_r700Geraet() = default;

void d2aCommand_r700Geraet::Setze(const r700GeraetZustand& z)
{
    ReglerQ9& regler = *m_Regler;
    if (z.einst && regler.GetGeraeteEinst())
        *regler.GetGeraeteEinst() = *z.einst;
    if (r700CANBus* can = regler.GetCANBus())
        can->m_Settings = z.can;
    if (r700SX* sx = regler.GetSXBus(); sx && z.sxAusgabe)
        sx->m_DatenAusgabe = *z.sxAusgabe;
    if (r700MBus* mbus = regler.GetMBus(); mbus && z.mbus)
        mbus->m_Settings = *z.mbus;
    if (r700Modbus* modbus = regler.GetModbus(); modbus && z.modbus) {
        if (GeraetModbusPasst(*modbus, *z.modbus))
            *modbus = *z.modbus;
        else
            wxFAIL_MSG("d2aCommand_r700Geraet: the Modbus has other channel counts");
    }
    if (r700CANBus2* can2 = regler.GetCANBus2(); can2 && z.can2)
        can2->m_Settings = *z.can2;
    if (r700KnxBus* knx = regler.GetKnx(); knx && z.knx)
        knx->m_Settings = *z.knx;
    regler.SetModified(true);
}

bool d2aCommand_r700Geraet::Do()
{
    if (!m_Regler)
        return false;
    Setze(m_Neu);
    if (ConfigPelko* settings = GeraetSettings(); settings && m_Neu.einst)
        m_Neu.einst->SetConfigCodes(*settings);
    return true;
}

bool d2aCommand_r700Geraet::Undo()
{
    if (!m_Regler)
        return false;
    Setze(m_Alt);
    ConfigPelko* settings = GeraetSettings();
    if (settings && m_Neu.einst && m_Neu.einst->HatNeueCodes() && m_AltExpCode && m_AltFachCode) {
        settings->m_rgl700ExpCode = *m_AltExpCode;
        settings->m_rgl700FachCode = *m_AltFachCode;
    }
    return true;
}
