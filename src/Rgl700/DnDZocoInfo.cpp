// The drag-and-drop record of a program drawing: compatibility with a
// target controller and the byte form the clipboard carries.
#include "Rgl700/DnDZocoInfo.h"

#include "Rgl700/EepromBytes.h"
#include "Rgl700/ReglerQ9.h"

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
