// The RGL500's block classes join the factory when the program starts; each
// block's own folder adds its registration here.
#include "Rgl500/DataFunktion.h"
#include "Rgl500/FunkAnalog.h"
#include "Rgl500/FunkAnfHeiz.h"
#include "Rgl500/FunkAnfWW.h"
#include "Rgl500/FunkFunkKontr.h"
#include "Rgl500/FunkHeizkreis.h"
#include "Rgl500/FunkKesKas.h"
#include "Rgl500/FunkKuehl.h"
#include "Rgl500/FunkLadepumpe.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMischer.h"
#include "Rgl500/FunkPID.h"
#include "Rgl500/FunkProfil.h"
#include "Rgl500/FunkSchaltuhr.h"
#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkSolVor.h"
#include "Rgl500/FunkStart.h"
#include "Rgl500/FunkSync.h"
#include "Rgl500/FunkTimer.h"
#include "Rgl500/FunkVergleich.h"
#include "Rgl500/FunkWMZ.h"
#include "Rgl500/FunkWartung.h"
#include "Rgl500/FunkZaehler.h"
#include "Rgl500/FunkZirku.h"

#include <wx/module.h>

namespace
{

// Makes the RGL500 block classes creatable by type number. When wxWidgets initialises its modules,
// the module's OnInit calls the registration function, which stores one creating function per
// class under the class's Typ. A class listed there therefore needs a static Typ and a constructor
// taking the flag that says whether pins are set up. Blocks can be created this way only after the
// modules have been initialised.
template <class F> void r500Registriere()
{
    r500Funktion::RegistriereTyp(F::Typ, [](bool mitPins) -> r500Funktion* { return new F(mitPins); });
}

} // namespace

void r500RegistriereFunktionen()
{
    r500Registriere<r500FunkHeizkreis>();
    r500Registriere<r500FunkLogik>();
    r500Registriere<r500FunkAnalog>();
    r500Registriere<r500FunkVergleich>();
    r500Registriere<r500FunkKuehl>();
    r500Registriere<r500FunkProfil>();
    r500Registriere<r500FunkPID>();
    r500Registriere<r500FunkWMZ>();
    r500Registriere<r500FunkAnfHeiz>();
    r500Registriere<r500FunkAnfWW>();
    r500Registriere<r500FunkLadepumpe>();
    r500Registriere<r500FunkSolReg>();
    r500Registriere<r500FunkSolVor>();
    r500Registriere<r500FunkWartung>();
    r500Registriere<r500FunkMischer>();
    r500Registriere<r500FunkZirku>();
    r500Registriere<r500FunkTimer>();
    r500Registriere<r500FunkZaehler>();
    r500Registriere<r500FunkFunkKontr>();
    r500Registriere<r500FunkStart>();
    r500Registriere<r500FunkKesKas>();
    r500Registriere<r500FunkSchaltuhr>();
    r500Registriere<r500FunkSync>();
}

// wxWidgets finds and creates modules through their class information, so nothing here has to
// construct this class; without the dynamic class macros it would not be found.
class r500FunkModul : public wxModule
{
public:
    bool OnInit() override
    {
        r500RegistriereFunktionen();
        // Returning false would make wxWidgets abort its initialisation and with it the program
        // start.
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(r500FunkModul);
};

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkModul, wxModule);
