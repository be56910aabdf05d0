// The program's About dialog: name, version, legal notice and homepage.
#pragma once

#include <wx/dialog.h>

class DialogAbout : public wxDialog
{
public:
    explicit DialogAbout(wxWindow* parent);
};
