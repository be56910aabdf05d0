#include <derav2a/artbase/d2aArtBaseModule.h>

#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/artbase/d2aStockStyles.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aArtBaseModule, wxModule);

d2aArtBaseModule::d2aArtBaseModule()
{
    AddDependency(wxCLASSINFO(d2aFreetypeModule));
}

bool d2aArtBaseModule::OnInit()
{
    d2aGlobal::ResetDefaults();
    d2aFillDefaultSearchPaths();
    d2aCreateStockStyles();
    return true;
}

void d2aArtBaseModule::OnExit()
{
    d2aDeleteStockStyles();
}
