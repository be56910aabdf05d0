// The drag-and-drop record of a program drawing: gathered from the
// drawing, compatibility with a target controller, and the byte form the
// clipboard carries.
#include "Rgl700/controller/DnDZocoInfo.h"

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/devices/DataVexaGeraet.h"
#include "Rgl700/values/EepromBytes.h"
#include "Rgl700/controller/ElementIndex.h"
#include "Rgl700/controller/ReglerQ9.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/debug.h>

#include <algorithm>

void r700DnDZocoInfo::AddVexaGeraet(uint32_t mask)
{
    m_Flags |= VexaGeraet;
    if (std::find(m_VexaMasks.begin(), m_VexaMasks.end(), mask) == m_VexaMasks.end())
        m_VexaMasks.push_back(mask);
}

bool r700DnDZocoInfo::IsCompatible(const ReglerQ9& target) const
{
    if ((m_Flags & ~target.GetModelFlags()) != 0)
        return false;
    if (HasFlag(VexaGeraet)) {
        const uint32_t angeboten = uint32_t(target.GetVexaAnbindungen());
        for (uint32_t mask : m_VexaMasks)
            if ((mask & angeboten) == 0)
                return false;
    }
    return true;
}

bool r700DnDZocoInfo::GetDataHere(void* buf) const
{
    char* const start = static_cast<char*>(buf);
    char* pos = start;
    *pos++ = static_cast<char>(m_Art);
    EepromSchreibS32(pos, static_cast<int32_t>(m_Flags));
    EepromSchreibS32(pos, static_cast<int32_t>(m_VexaMasks.size()));
    for (uint32_t mask : m_VexaMasks)
        EepromSchreibS32(pos, static_cast<int32_t>(mask));
    if (size_t(pos - start) != GetDataSize()) {
        wxFAIL_MSG("pos - start == GetDataSize()");
        return false;
    }
    return true;
}

bool r700DnDZocoInfo::SetData(size_t len, const void* buf)
{
    // The count comes from outside: the length must be checked against it
    // (in 64 bits, so a huge count cannot wrap) before anything is
    // allocated or read past the head.
    const char* pos = static_cast<const char*>(buf);
    int64_t anz = -1;
    if (buf && len >= KopfGroesse) {
        const char* kopf = pos + 5;
        anz = EepromLiesS32(kopf);
    }
    if (anz < 0 || uint64_t(len) != uint64_t(KopfGroesse) + 4 * uint64_t(anz)) {
        wxFAIL_MSG("pos == start + len");
        return false;
    }
    m_Art = EepromLiesU8(pos);
    m_Flags = static_cast<uint32_t>(EepromLiesS32(pos));
    pos += 4;
    m_VexaMasks.resize(size_t(anz));
    for (uint32_t& mask : m_VexaMasks)
        mask = static_cast<uint32_t>(EepromLiesS32(pos));
    return true;
}

namespace
{

// The measured quantities of r700EinMessgr and the system-value group of
// r700SysWertGruppen that the record has bits for.
constexpr int32_t MgrStrom = 4;
constexpr int32_t MgrDurchfluss = 6;
constexpr int GruppeLeistung = 5;

// Record nr of a record vector (0 the placeholder); none outside it.
template <class T> const T* Record(const std::vector<T>* v, int nr)
{
    return v && nr >= 0 && size_t(nr) < v->size() ? &(*v)[size_t(nr)] : nullptr;
}

} // namespace

r700DnDZocoInfo ReglerQ9::GetDnDCompatibilityInfo() const
{
    using F = r700DnDZocoInfo;
    r700DnDZocoInfo info;
    const uint32_t modelFlags = GetModelFlags();
    const d2aCanvasObject* root = GetDrawing() ? GetDrawing()->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return info;
    for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList()) {
        const r700ZocoArt art = r700GetZocoArt(kind.Get());
        const int nr = art == r700ZocoArt::KeinZoco ? 0 : static_cast<const Zoco&>(*kind).GetNum();
        switch (art) {
        case r700ZocoArt::Eingang: {
            info.AddFlags((modelFlags & 3) == 2 ? F::Eingang2 : F::Eingang);
            const r700Eingang* ein = Record(GetEingaenge(), nr);
            const int32_t mgr = ein ? ein->GetMgr().GetWert() : 0;
            if (mgr == MgrStrom)
                info.AddFlags(F::EingangStrom);
            else if (mgr == MgrDurchfluss)
                info.AddFlags(F::EingangDurchfluss);
            break;
        }
        case r700ZocoArt::Ausgang: {
            info.AddFlags(F::Ausgang);
            const r700Ausgang* aus = Record(GetAusgaenge(), nr);
            if (aus && aus->GetTyp().GetWert() == r700Ausgang::Drehzahlregelung)
                info.AddFlags(F::AusgangDrehzahl);
            break;
        }
        case r700ZocoArt::AusPaar:
            info.AddFlags(F::AusPaar);
            break;
        case r700ZocoArt::CANEingang:
            info.AddFlags(F::CANEingang);
            break;
        case r700ZocoArt::CANAusgang:
            info.AddFlags(F::CANAusgang);
            break;
        case r700ZocoArt::SXEingang:
            info.AddFlags(F::SXEingang);
            break;
        case r700ZocoArt::SXAusgang:
            info.AddFlags(F::SXAusgang);
            break;
        case r700ZocoArt::Fixwert:
            info.AddFlags(F::Fixwert);
            break;
        case r700ZocoArt::Systemwert:
            // The number of a system-value element is its group.
            info.AddFlags(nr == GruppeLeistung ? F::Systemwert | F::SystemwertLeistung : F::Systemwert);
            break;
        case r700ZocoArt::MBusEingang: {
            info.AddFlags(F::MBusEingang);
            const r700MBusEingang* ein = GetMBus() ? Record(&GetMBus()->m_MBEs, nr) : nullptr;
            if (ein && ein->m_Ger.GetWert() > 4)
                info.AddFlags(F::MBusGeraetUeber4);
            break;
        }
        case r700ZocoArt::ModbusEingang:
            info.AddFlags(F::ModbusEingang);
            break;
        case r700ZocoArt::ModbusAusgang:
            info.AddFlags(F::ModbusAusgang);
            break;
        case r700ZocoArt::KnxEingang:
            info.AddFlags(F::KnxEingang);
            break;
        case r700ZocoArt::KnxAusgang:
            info.AddFlags(F::KnxAusgang);
            break;
        case r700ZocoArt::VexaGeraet:
            info.AddVexaGeraet(uint32_t(static_cast<const r700VexaGeraet&>(*kind).GetAnbindungMaske()));
            break;
        case r700ZocoArt::Signal:
        case r700ZocoArt::Funktion:
        case r700ZocoArt::KeinZoco:
            break;
        case r700ZocoArt::Unbekannt:
            // A paste target cannot judge what it does not know.
            wxFAIL_MSG("Unknown zoco type, compatibility info cannot be generated.");
            info.SetArt(F::ArtUnbekannt);
            return info;
        }
    }
    return info;
}
