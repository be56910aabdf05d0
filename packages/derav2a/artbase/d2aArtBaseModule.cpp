#include <derav2a/artbase/d2aArtBaseModule.h>

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aArtBaseModule, wxModule);

d2aArtBaseModule::d2aArtBaseModule()
{
    AddDependency(wxCLASSINFO(d2aGeneralModule));
    AddDependency(wxCLASSINFO(d2aFreetypeModule));
    // The canvas reads the layer file's name and the folder new layer files
    // (and the bitmaps of their pattern styles) are saved to.
    d2aVariableMap& variables = d2aGeneralGlobal::GetVariableMap();
    variables.SetVariableString("derav2alayers", "derav2alayers.cvg");
    variables.SetVariableString("layerFileSavePath", wxGetHomeDir());
}

namespace
{
// The canvas base's one global object while the module is up.
d2aGlobal* theGlobal = nullptr;
} // namespace

d2aGlobal* d2aTheGlobal()
{
    return theGlobal;
}

bool d2aArtBaseModule::OnInit()
{
    // Making the global fills the search paths and sets the class-wide
    // defaults.
    theGlobal = new d2aGlobal;
    theGlobal->SmrtPtrOwn();
    d2aCreateStockStyles();
    return true;
}

void d2aArtBaseModule::OnExit()
{
    if (theGlobal)
        theGlobal->SmrtPtrRelease();
    theGlobal = nullptr;
    d2aDeleteStockStyles();
}
