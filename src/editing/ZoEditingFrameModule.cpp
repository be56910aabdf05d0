// Start-up of the editing room for the main window: objects pasted into a
// controller's drawing are placed by the program's placing tool, which
// makes the controller their owner.
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "shell/FrameAppServices.h"

#include <wx/module.h>

class ZoEditingFrameModule : public wxModule
{
public:
    bool OnInit() override
    {
        ZoFrameAppServices().makePlacingTool = [](d2aStToolContr* tools, const d2aCanvasObjectList& objects,
                                                  Regler* regler) -> d2aDragMultiNewTool* {
            return new ZoDragMultiNewTool(tools, objects, regler);
        };
        return true;
    }
    void OnExit() override { ZoFrameAppServices().makePlacingTool = nullptr; }

private:
    wxDECLARE_DYNAMIC_CLASS(ZoEditingFrameModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZoEditingFrameModule, wxModule);
