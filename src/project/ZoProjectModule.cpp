// Start-up of the project room: new projects ask for their first device
// through the new-document dialog, which knows the device models; the
// image export asks its size in this room's size dialog, and the page
// setup of a drawing is edited in this room's dialog.
#include "project/ImageResolutionDlg.h"
#include "project/ZoNewDocumentDialog.h"
#include "project/ZoPageSetup.h"
#include "shell/FrameAppServices.h"

#include "model/ZoDocument.h"

#include <derav2a/general/d2aFileChooser.h>

#include <wx/module.h>

class ZoProjectModule : public wxModule
{
public:
    bool OnInit() override
    {
        ZoDocument::SetDeviceChooser(&ZoNewDocumentDialog::ChooseDevice);
        ZoFrameAppServices().askImageSize = &ZoProjectModule::AskImageSize;
        ZoFrameAppServices().editPageSetup = &ZoPageSetupDialog::EditPageSetup;
        return true;
    }
    void OnExit() override
    {
        ZoDocument::SetDeviceChooser(nullptr);
        ZoFrameAppServices().askImageSize = nullptr;
        ZoFrameAppServices().editPageSetup = nullptr;
    }

    static bool AskImageSize(const wxString& title, double width, double height, int& imageWidth,
                             int& imageHeight)
    {
        ImageResolutionDlg dialog(d2aDialogParent(), wxID_ANY, title);
        dialog.SetAreaSize(width, height);
        if (dialog.ShowModal() == wxID_CANCEL)
            return false;
        imageWidth = dialog.GetImageWidth();
        imageHeight = dialog.GetImageHeight();
        return true;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(ZoProjectModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ZoProjectModule, wxModule);
