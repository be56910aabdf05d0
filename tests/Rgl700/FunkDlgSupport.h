// The parameter grid of a block dialog as the user changes it: a row set to
// a text as the grid's editor sets it, which sends the grid's change event;
// or, for another grid id, the row set and that id's change event sent.
#pragma once

#include "ModalDrive.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/values/DataWertProperty.h"

#include <gtest/gtest.h>
#include <wx/propgrid/propgrid.h>

namespace rgltest
{

inline void AendereZeile(r700DlgFunktion& dlg, wxPGProperty* row, const wxString& text,
                         int gridId = ID_R700_MODUL_PARAM_GRID)
{
    ASSERT_TRUE(row);
    wxPropertyGrid* grid = dlg.GetPGParam();
    if (gridId == grid->GetId()) {
        ASSERT_TRUE(grid->ChangePropertyValue(row, text));
        return;
    }
    wxVariant value(text);
    wxPGValidationInfo info;
    ASSERT_TRUE(row->ValidateValue(value, info));
    grid->SetPropertyValue(row, value);
    pelkotest::SendRowChanged(*grid, row, gridId);
}

// The number a value row holds.
inline int32_t ZeilenZahl(const WertProperty* row)
{
    return row->GetEditWert().GetWert();
}

} // namespace rgltest
