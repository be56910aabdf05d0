// The row above the pages of the record dialogs (inputs, outputs, bus
// channels): "Zeichnungsobjekt:" and the choice of the record shown.
#pragma once

#include <wx/defs.h>

class ZOComboBox;
class wxBoxSizer;
class wxSizer;
class wxWindow;

// The row with its label, centred in main with border rand; the dialog
// adds its choice.
wxBoxSizer* r700ZeileZeichnungsobjekt(wxWindow* dlg, wxSizer* main, int rand);
// The row with a read-only choice 150 dialog units wide.
ZOComboBox* r700AuswahlZeichnungsobjekt(wxWindow* dlg, wxSizer* main, int rand, wxWindowID id);
