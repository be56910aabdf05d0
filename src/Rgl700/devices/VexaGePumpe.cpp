#include "Rgl700/devices/VexaGePumpe.h"

#include "Rgl700/devices/VexaGeRahmen.h"

r700VexaGePumpe::r700VexaGePumpe()
{
    m_DrzGr.SetMask(r700VexaGeRahmen::DrzGrMaske());
}
