// The function block classes join the factory when the program starts.
#include "Rgl700/FunkAnalog/FunkAnalog.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "Rgl700/FunkBereich/FunkBereich.h"
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"
#include "Rgl700/FunkEManager/FunkEManager.h"
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"
#include "Rgl700/FunkGradient/FunkGradient.h"
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "Rgl700/FunkKaskade/FunkKaskade.h"
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "Rgl700/FunkLogik/FunkLogik.h"
#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "Rgl700/FunkMeldung/FunkMeldung.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkPID/FunkPID.h"
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "Rgl700/FunkSampleHold/FunkSampleHold.h"
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/FunkSkalier/FunkSkalier.h"
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/FunkStichtag/FunkStichtag.h"
#include "Rgl700/FunkStufen/FunkStufen.h"
#include "Rgl700/FunkSync/FunkSync.h"
#include "Rgl700/FunkTimer/FunkTimer.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "Rgl700/FunkWartung/FunkWartung.h"
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"
#include "Rgl700/FunkZaehler/FunkZaehler.h"
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "Rgl700/functions/FunkRahmen.h"

#include <wx/module.h>

void r700RegistriereFunktionen()
{
    r700FunkHeizkreis::Registriere();
    r700FunkVergleich::Registriere();
    r700FunkLogik::Registriere();
    r700FunkAnalog::Registriere();
    r700FunkStartStop::Registriere();
    r700FunkSkalier::Registriere();
    r700FunkMathematik::Registriere();
    r700FunkBereich::Registriere();
    r700FunkSampleHold::Registriere();
    r700FunkGradient::Registriere();
    r700FunkStichtag::Registriere();
    r700FunkAnfHeiz::Registriere();
    r700FunkAnfWW::Registriere();
    r700FunkLadepumpe::Registriere();
    r700FunkZirku::Registriere();
    r700FunkSolReg::Registriere();
    r700FunkSolVor::Registriere();
    r700FunkSolStart::Registriere();
    r700FunkSolKuehl::Registriere();
    r700FunkKuehlkreis::Registriere();
    r700FunkAnfKuehl::Registriere();
    r700FunkKaskade::Registriere();
    r700FunkLegionellen::Registriere();
    r700FunkEinzelraum::Registriere();
    r700FunkMischer::Registriere();
    r700FunkWartung::Registriere();
    r700FunkWMZ::Registriere();
    r700FunkZaehler::Registriere();
    r700FunkEZaehler::Registriere();
    r700FunkLeistReg::Registriere();
    r700FunkEManager::Registriere();
    r700FunkMeldung::Registriere();
    r700FunkKennlinie::Registriere();
    r700FunkKennlin2d::Registriere();
    r700FunkKontrFunk::Registriere();
    r700FunkStufen::Registriere();
    r700FunkPID::Registriere();
    r700FunkSchaltuhr::Registriere();
    r700FunkBeschattung::Registriere();
    r700FunkTimer::Registriere();
    r700FunkProfil::Registriere();
    r700FunkKalender::Registriere();
    r700FunkSync::Registriere();
    r700FunkJalousie::Registriere();
    r700FunkWintergarten::Registriere();
}

class r700FunkModul : public wxModule
{
public:
    bool OnInit() override
    {
        r700RegistriereFunktionen();
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(r700FunkModul);
};

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkModul, wxModule);
