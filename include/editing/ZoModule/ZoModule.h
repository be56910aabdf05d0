// The canvas set-up of the program. The toolkit's module registry makes
// the module by class name before the application starts, and starts it
// after the framework's modules: it finds the program root, points the
// framework's variables and search paths at it, installs the program's
// canvas global with the controller and outside-world habitats, and makes
// the fonts, strokes and fills every element draws with.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/module.h>

class d2aToolContr;

class ZoModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(ZoModule);

public:
    ZoModule();

    bool OnInit() override;
    void OnExit() override;

    // The program root for this executable and PELKO2_ROOT; asserts when
    // neither names a folder with "art" and there is no variable.
    static wxString DeterminePelko2Root();
};

// The icon of that name from the art folder's "resources": the first of
// NAME.svg (made at the default size), NAME.ico, NAME.png and NAME.bmp; an
// empty bundle, with a logged error, when none loads.
wxBitmapBundle ZoLoadBitmapBundle(const wxString& name, const wxSize& defaultSize = wxSize(20, 20));

