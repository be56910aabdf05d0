// Pasting into a controller of the current generation: the transient
// controller that holds the pasted elements prepares them for the target.
#include "Rgl700/BetModulList.h"
#include "Rgl700/DataVexaGeraete.h"
#include "Rgl700/Funktionen.h"
#include "Rgl700/ReglerQ9.h"

void ReglerQ9::MapPasteModuls(ReglerQ9* target, bool sameSource)
{
    wxCHECK_RET(target, "pasting needs a target");
    r700Funktionen* funks = GetFunktionen();
    wxCHECK_RET(funks, "a controller of this generation has a function list");
    r700MapIds funkIds;
    r700MapIds vexaIds;
    // Devices take part only when the target has a list for them.
    r700VexaGeraete* geraete = target->GetVexaGeraete() ? GetVexaGeraete() : nullptr;

    funks->MapPasteFunks(target, sameSource, funkIds);
    if (geraete)
        geraete->MapPasteVexaGs(*target, sameSource, vexaIds);
    funks->MapPasteBetVexaGes(vexaIds, sameSource, target);
    if (geraete)
        geraete->MapPasteBetFunks(funkIds, sameSource, *target);

    // From here until a target list registers them, the modules keep the
    // texts of their participating modules.
    funks->UpdateNew();
    if (geraete)
        geraete->UpdateAfterPaste();
}
