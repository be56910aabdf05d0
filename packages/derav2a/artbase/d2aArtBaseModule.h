// The module of the canvas base: sets up the search paths and the stock
// styles before the application runs, after FreeType has started.
#pragma once

#include <wx/module.h>

class d2aGlobal;

// The global object the module made; null before it starts and after it ends.
d2aGlobal* d2aTheGlobal();

class d2aArtBaseModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(d2aArtBaseModule);

public:
    d2aArtBaseModule();
    bool OnInit() override;
    void OnExit() override;
};
