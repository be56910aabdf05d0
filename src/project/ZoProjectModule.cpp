// Start-up of the project room: new projects ask for their first device
// through the new-document dialog, which knows the device models.
#include "project/ZoNewDocumentDialog.h"

#include "model/ZoDocument.h"

#include <wx/module.h>

class ZoProjectModule : public wxModule
{
public:
    bool OnInit() override
    {
        ZoDocument::SetDeviceChooser(&ZoNewDocumentDialog::ChooseDevice);
        return true;
    }
    void OnExit() override { ZoDocument::SetDeviceChooser(nullptr); }

private:
    wxDECLARE_DYNAMIC_CLASS(ZoProjectModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZoProjectModule, wxModule);
