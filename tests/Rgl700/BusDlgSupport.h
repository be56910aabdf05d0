// Driving a bus channel dialog as the user does: a grid row changed (the
// grid's change event follows), a choice row set by its label, the channel
// or kind choice switched, and the background of a row.
#pragma once

#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/bus/DataBusDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "SpeicherTestSupport.h"
#include "common/ZOComboBox.h"

#include <wx/propgrid/propgrid.h>

#include <gtest/gtest.h>

namespace rgltest
{

// The fixture of the bus dialog tests: settings kept apart from the user's,
// and a controller that nothing holds on to once a test is over.
struct BusDlgTest : ::testing::Test {
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    PortableSettings settings;
    d2aSmrtPtr<DlgTestModell> regler{new DlgTestModell};
};

inline void Aendere(r700BusDlg& dlg, size_t zeile, const wxVariant& value)
{
    pelkotest::ChangeRow(*dlg.GetPGParam(), dlg.GetRow(zeile), value);
}

inline void Waehle(r700BusDlg& dlg, size_t zeile, const wxString& text)
{
    pelkotest::ChooseRow(*dlg.GetPGParam(), dlg.GetRow(zeile), text);
}

// A selection in a combo box of the dialog, with the event it sends.
inline void WaehleCombo(ZOComboBox& box, int index, int id)
{
    box.SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, id);
    event.SetEventObject(&box);
    box.GetEventHandler()->ProcessEvent(event);
}

inline void Zeige(r700BusDlg& dlg, int index)
{
    WaehleCombo(*dlg.GetNrChoice(), index, ID_R700_BUS_NR);
}

inline bool IstGelb(const r700BusDlg& dlg, size_t zeile)
{
    return dlg.GetRow(zeile)->GetCell(1).GetBgCol() == wxColour(255, 250, 150);
}

} // namespace rgltest
