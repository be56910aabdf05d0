// The device models join the device factory when the program starts.
#include "Rgl700/devices/VexaGeAmpx.h"
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "Rgl700/devices/VexaGeHms.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/devices/VexaGeKx310.h"
#include "Rgl700/devices/VexaGePgk.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "Rgl700/devices/VexaGeRmfK9.h"
#include "Rgl700/devices/VexaGeSkt40.h"
#include "Rgl700/devices/VexaGeTmk.h"
#include "Rgl700/devices/VexaGeVls.h"
#include "Rgl700/devices/VexaGeZbn8.h"

#include <wx/module.h>

void r700RegistriereVexaGeraete()
{
    r700VexaGeHzr::Registriere();
    r700VexaGePgk::Registriere();
    r700VexaGeRmfK9::Registriere();
    r700VexaGeZbn8::Registriere();
    r700VexaGeKx310::Registriere();
    r700VexaGeBrenvik3::Registriere();
    r700VexaGeVls::Registriere();
    r700VexaGeTmk::Registriere();
    r700VexaGeAmpx::Registriere();
    r700VexaGeHms::Registriere();
    r700VexaGeSkt40::Registriere();
}

class r700VexaGeModul : public wxModule
{
public:
    bool OnInit() override
    {
        r700RegistriereVexaGeraete();
        return true;
    }
    void OnExit() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(r700VexaGeModul);
};

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeModul, wxModule);
