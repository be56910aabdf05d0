// The function block classes join the factory when the program starts.
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"

#include <wx/module.h>

void r700RegistriereFunktionen()
{
    r700FunkVergleich::Registriere();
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
