// Start-up of the editing room for the main window: objects pasted into a
// controller's drawing are placed by the program's placing tool, which
// makes the controller their owner; a cameleon's symbol is viewed in the
// symbol editor.
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoSymbolEdit/ZoSymbolEditScope.h"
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
        ZoFrameAppServices().viewSymbol = [](d2aDrawing* drawing) { ZoShowSymbolEditor(drawing, nullptr); };
        return true;
    }
    void OnExit() override
    {
        ZoFrameAppServices().makePlacingTool = nullptr;
        ZoFrameAppServices().viewSymbol = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ZoEditingFrameModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZoEditingFrameModule, wxModule);
