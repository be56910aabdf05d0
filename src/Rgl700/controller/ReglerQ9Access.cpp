/*
 * Collects a controller's outputs as designation holders, in ascending number order; any other
 * kind leaves the caller's vector unchanged.
 */
#include "Rgl700/controller/ReglerQ9Access.h"

#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/designations/DataBenDefBez.h"

void ReglerQ9Access::GetBezHalter(int art, std::vector<const r700Bezeichnung*>& halter) const
{
    if (art != BDBErsatz::Ausgaenge)
        return;
    for (int nr = 1; nr <= GetAnzAusgaenge(); ++nr)
        if (const r700Ausgang* aus = GetAusgang(nr))
            halter.push_back(aus);
}
