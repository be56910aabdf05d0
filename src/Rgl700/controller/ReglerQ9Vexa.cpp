// What the records ask of a controller's peripheral devices, answered from
// its device list.
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/controller/ReglerQ9.h"

namespace
{

// Null both for a controller without a device list and for an unknown id, so the callers below
// need only one check. The list is asked whether it has the id before the device is fetched.
const r700VexaGeraet* GeraetMitId(const ReglerQ9& regler, int id)
{
    const r700VexaGeraete* liste = regler.GetVexaGeraete();
    return liste && liste->HatVexaGe(id) ? liste->GetVexaGeById(id) : nullptr;
}

} // namespace

bool ReglerQ9::HasVexaGeId(int id) const
{
    return GeraetMitId(*this, id) != nullptr;
}

int ReglerQ9::GetVexaGeNr(int id) const
{
    const r700VexaGeraet* g = GeraetMitId(*this, id);
    // 0 stands for no such device.
    return g ? g->GetNr() : 0;
}

wxString ReglerQ9::GetVexaGeBez(int id) const
{
    const r700VexaGeraet* g = GeraetMitId(*this, id);
    return g ? g->GetBez() : wxString();
}

wxArrayString ReglerQ9::GetVexaGeAusVarBez(int id) const
{
    wxArrayString labels;
    // The position in the result is the variant's index k; an unknown id gives an empty array.
    if (const r700VexaGeraet* g = GeraetMitId(*this, id))
        for (int32_t k = 0, anz = g->GetAusVarAnz(); k < anz; ++k)
            labels.Add(g->GetAusVarBez(k));
    return labels;
}

int ReglerQ9::GetAnzVexaGeraete() const
{
    const r700VexaGeraete* liste = GetVexaGeraete();
    return liste ? liste->GetAnz() : 0;
}

void ReglerQ9::GetVexaBezHalter(int nr, std::vector<const r700Bezeichnung*>& halter) const
{
    const r700VexaGeraete* liste = GetVexaGeraete();
    // Device numbers count from 1, list places from 0: number 3 is place 2. Without a device,
    // halter stays as it was.
    const r700VexaGeraet* g = liste ? liste->Get(nr - 1) : nullptr;
    if (g)
        g->GetBezHalter(halter);
}
