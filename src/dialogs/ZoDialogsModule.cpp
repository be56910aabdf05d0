// Start-up of the dialogs room: the main window's search and its style and
// font commands of the selection open this room's dialogs.
#include "dialogs/DialogFind.h"
#include "dialogs/DialogFont.h"
#include "dialogs/DialogStyle.h"
#include "shell/FrameAppServices.h"

#include <wx/module.h>

class ZoDialogsModule : public wxModule
{
public:
    bool OnInit() override
    {
        FrameAppServices& services = ZoFrameAppServices();
        services.showFind = &ZoShowFind;
        services.editExtStyle = [](d2aDrawingPart* part, d2aCanvasObject* edited) {
            return ZoEditSelectedExtStyle(part, edited);
        };
        // The main window's text command leaves the settings' custom
        // colours as they were.
        services.editTextChanges = [](d2aDrawingPart* part, d2aText* edited) {
            return ZoEditSelectedTextChanges(part, edited, false);
        };
        return true;
    }
    void OnExit() override
    {
        FrameAppServices& services = ZoFrameAppServices();
        services.showFind = nullptr;
        services.editExtStyle = nullptr;
        services.editTextChanges = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ZoDialogsModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZoDialogsModule, wxModule);
