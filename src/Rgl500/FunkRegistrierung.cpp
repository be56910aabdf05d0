// The RGL500's block classes join the factory when the program starts; each
// block's own folder adds its registration here.
#include "Rgl500/DataFunktion.h"

#include <wx/module.h>

void r500RegistriereFunktionen() {}

class r500FunkModul : public wxModule
{
public:
    bool OnInit() override
    {
        r500RegistriereFunktionen();
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(r500FunkModul);
};

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkModul, wxModule);
