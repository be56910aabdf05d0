#include "Rgl700/devices/VexaKanal.h"

#include "Rgl700/controller/ReglerQ9Access.h"

r700VexaKanal::r700VexaKanal(ZocoAccess* vexaGe, int32_t nr, int32_t typMgl)
    : m_VexaGe(vexaGe), m_Nr(nr), m_TypMgl(typMgl), m_MgrS1(L"mgrs1", S32), m_MgrS2(L"mgrs2", S32),
      m_PgrS1(L"pgrs1", S32), m_PgrS2(L"pgrs2", S32)
{
}

ReglerQ9Access* r700VexaKanal::GetRegler() const
{
    return m_VexaGe ? m_VexaGe->GetReglerQ9() : nullptr;
}
