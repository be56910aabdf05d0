/*
 * Builds a centred dialog row that starts with the label "Zeichnungsobjekt"; the second function
 * puts an empty read-only combo box behind it, which the caller fills.
 */
#include "Rgl700/io/AuswahlZeile.h"

#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBoxSizer* r700ZeileZeichnungsobjekt(wxWindow* dlg, wxSizer* main, int rand)
{
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    // The sizer main owns the row from here on, so a caller may add to the returned pointer but
    // must not delete it.
    main->Add(zeile, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, rand);
    zeile->Add(new wxStaticText(dlg, wxID_STATIC, _("Zeichnungsobjekt") + PTR_(":")), 0,
               wxALIGN_CENTER_VERTICAL);
    zeile->AddSpacer(rand);
    return zeile;
}

ZOComboBox* r700AuswahlZeichnungsobjekt(wxWindow* dlg, wxSizer* main, int rand, wxWindowID id)
{
    wxBoxSizer* zeile = r700ZeileZeichnungsobjekt(dlg, main, rand);
    auto* auswahl =
        new ZOComboBox(dlg, id, ZoChoiceWidth(), wxArrayString(), wxCB_READONLY);
    zeile->Add(auswahl, 0, wxALIGN_CENTER_VERTICAL);
    return auswahl;
}
