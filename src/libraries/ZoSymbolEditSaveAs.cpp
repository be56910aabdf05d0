/*
 * Hands the drawing editor its save-as dialog as a callback, so the editor needs no knowledge of
 * the dialog class. A wxWidgets module installs it at startup and takes it away at exit.
 */
#include "libraries/ZoSymbolEditSaveAs.h"

#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/DialogLibElementSaveAs.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/module.h>

void ZoInstallSymbolEditSaveAs()
{
    ZoDrawingEditorModal::SetSaveAsDialog(
        [](d2aCameleon* cameleon, const wxString& name, LibrariesDirectory* folder, LibraryFile* file) {
            // The dialog lives only for this call; its modal result goes back to the editor.
            DialogLibElementSaveAs dialog(d2aDialogParent(), cameleon, name, folder, file);
            return dialog.ShowModal();
        });
}

class ZoSymbolEditSaveAsModule : public wxModule
{
public:
    bool OnInit() override
    {
        ZoInstallSymbolEditSaveAs();
        return true;
    }
    void OnExit() override { ZoDrawingEditorModal::SetSaveAsDialog(nullptr); }

private:
    wxDECLARE_DYNAMIC_CLASS(ZoSymbolEditSaveAsModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZoSymbolEditSaveAsModule, wxModule);
