// The system-value dialog as the user opens it from a system-value element:
// the groups the controller offers, "Zeit" and "Stunde" chosen and confirmed
// as one undo step, each group keeping its value while the user switches,
// a group the controller lacks reduced to "unbenutzt", Cancel leaving no
// trace.
#include "BusDlgSupport.h"
#include "EditTestSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/fixed/DataSystemwertDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "SpeicherTestSupport.h"
#include "ZocoTestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Each test gets its own controller. TearDown hands it to LetGoFrees and fails the test when that
// reports false.
struct SystemwertDlg : ::testing::Test {
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    // Callers pass the German source text. It is translated here, before ChooseRow gets it, so the
    // choice is looked up by its translated label.
    static void Waehle(r700SystemwertDlg& dlg, wxPGProperty* row, const wxString& text)
    {
        pelkotest::ChooseRow(*dlg.GetPGParam(), row, wxGetTranslation(text));
    }

    rgltest::PortableSettings settings;
    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(SystemwertDlg, ZeitStundeChosenAndConfirmedInOneUndoStep)
{
    auto* element = rgltest::Platziere<r700ZocoSystemwert>(*regler, 0);
    element->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(element->GetBez(), wxGetTranslation("unbenutzt"));
    // The same steps run twice, first ended with Cancel and then with OK, so only the ending can
    // explain a different result. A failing ASSERT in here leaves just the lambda; the test itself
    // goes on.
    auto treiben = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700SystemwertDlg&>(*shown);
        EXPECT_EQ(dlg.GetTitle(), "Systemwert - unbenutzt");
        const wxPGChoices& gruppen = dlg.GetGruppeRow()->GetChoices();
        // Indices run from 0, "unbenutzt", to 4, "Sonne". Group 5 is not offered for this
        // controller.
        ASSERT_EQ(gruppen.GetCount(), 5u);
        EXPECT_EQ(gruppen.GetLabel(4), "Sonne");
        // The value row stays disabled while the group is "unbenutzt" and is enabled by choosing
        // "Zeit" below.
        EXPECT_FALSE(dlg.GetWertRow()->IsContentEnabled());
        Waehle(dlg, dlg.GetGruppeRow(), "Zeit");
        EXPECT_TRUE(dlg.GetWertRow()->IsContentEnabled());
        Waehle(dlg, dlg.GetWertRow(), "Stunde");
        EXPECT_EQ(dlg.GetTitle(), "Systemwert - Stunde");
        // Another group and back: "Zeit" keeps its value.
        Waehle(dlg, dlg.GetGruppeRow(), "Datum");
        EXPECT_NE(dlg.GetTitle(), "Systemwert - Stunde");
        Waehle(dlg, dlg.GetGruppeRow(), "Zeit");
        EXPECT_EQ(dlg.GetTitle(), "Systemwert - Stunde");
        EXPECT_EQ(dlg.GetWertRow()->GetValueAsString(), "Stunde");
    };
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_CANCEL, treiben));
    // After Cancel the element still has group 0, and the four choices made in the dialog left no
    // command behind.
    EXPECT_EQ(element->GetSystemwert().GetGruppe(), 0);
    EXPECT_FALSE(regler->Processor()->CanUndo());

    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, treiben));
    element->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(element->GetNum(), 2);
    EXPECT_EQ(element->GetSystemwert().GetGruppe(), 2);
    EXPECT_EQ(element->GetSystemwert().GetWert(), 2);
    EXPECT_EQ(element->GetZocoLongBez(), "Systemwert - Stunde");
    // The second run made four choices as well, yet the history holds a single command, so one
    // Undo takes back group and value together.
    ASSERT_EQ(regler->Processor()->GetRootGroup()->GetCommands().size(), 1u);
    ASSERT_TRUE(regler->Processor()->Undo());
    element->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(element->GetNum(), 0);
    EXPECT_EQ(element->GetBez(), wxGetTranslation("unbenutzt"));
    ASSERT_TRUE(regler->Processor()->Redo());
    EXPECT_EQ(element->GetSystemwert().GetWert(), 2);
}

// The element starts with group 5, value 3, which the dialog cannot offer. Confirming without
// touching a row is enough to store group 0.
TEST_F(SystemwertDlg, AGroupTheControllerLacksBecomesUnused)
{
    auto* element = rgltest::PlatziereSystemwert(*regler, 5, 3);
    ASSERT_EQ(element->GetSystemwert().GetGruppe(), 5);
    ASSERT_TRUE(rgltest::Bearbeite(element, wxID_OK, [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700SystemwertDlg&>(*shown);
        // The group is already reduced when the dialog opens, before any choice is made.
        EXPECT_EQ(dlg.GetSystemwert().GetGruppe(), 0);
        EXPECT_EQ(dlg.GetTitle(), "Systemwert - unbenutzt");
        EXPECT_FALSE(dlg.GetWertRow()->IsContentEnabled());
    }));
    EXPECT_EQ(element->GetSystemwert().GetGruppe(), 0);
    EXPECT_EQ(element->GetNum(), 0);
}

} // namespace
