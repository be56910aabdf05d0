// The older controller's input and output dialogs as a user goes through
// them: another input or output chosen in "Zeichnungsobjekt", a type
// clicked, OK, and the dialog opened again. The radio boxes show the
// record's own choices whenever they are enabled, and OK keeps them.
#include "GestureJourney.h"

#include "Rgl500/DataAusgangDlg.h"
#include "Rgl500/DataEingangDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"

#include <wx/dialog.h>
#include <wx/radiobut.h>

#include <gtest/gtest.h>

#include <string>

using programtest::ProgramDriver;

namespace
{

// Type 0 of the new-project dialog is the older controller.
constexpr int OlderControllerType = 0;

class OlderControllerIo : public programtest::GestureJourney
{
protected:
    RGL500* Older() { return wxDynamicCast(Device(), RGL500); }

    // The entry chosen as a user chooses it: a click opens the list, the
    // arrow keys walk to the entry and Enter takes it.
    void Choose(ZOComboBox& box, const wxString& entry)
    {
        const int target = box.FindString(entry);
        ASSERT_NE(target, wxNOT_FOUND) << "the list has no " << entry;
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(box.GetScreenRect().GetPosition() + box.GetSize() / 2);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        ASSERT_TRUE(ProgramDriver::Until([&] { return box.IsPopupShown(); }, 2000))
            << "the list did not open";
        const int from = box.GetSelection() < 0 ? 0 : box.GetSelection();
        for (int i = from; i != target; i += target > from ? 1 : -1)
            m_drive.Key(target > from ? WXK_DOWN : WXK_UP);
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Until([&] { return !box.IsPopupShown(); }, 2000);
        ProgramDriver::Settle(10);
        ASSERT_EQ(box.GetValue(), entry);
    }
    // A click on the button of the radio box that shows the text.
    void Click(r500WertRadioBox& box, const wxString& text)
    {
        for (size_t i = 0; i < box.GetButtonCount(); ++i)
            if (wxRadioButton* button = box.GetButton(i); button->GetLabel() == text) {
                ASSERT_TRUE(button->IsEnabled()) << text << " is disabled";
                const wxRect rect = button->GetScreenRect();
                m_drive.ClickScreen(wxPoint(rect.x + rect.height / 2, rect.y + rect.height / 2));
                ProgramDriver::Settle(10);
                ASSERT_TRUE(button->GetValue()) << "a click did not check " << text;
                return;
            }
        FAIL() << "no button " << text;
    }
    // The label of the checked button, empty when none is checked.
    static std::string Checked(r500WertRadioBox& box)
    {
        for (size_t i = 0; i < box.GetButtonCount(); ++i)
            if (box.GetButton(i)->GetValue())
                return box.GetButton(i)->GetLabel().utf8_string();
        return {};
    }
    template <class D> void InDialog(d2aCanvasObject& element, std::function<void(D&)> drive)
    {
        EXPECT_EQ(DriveDialog(element,
                              [this, drive](wxDialog& shown) {
                                  auto* dialog = dynamic_cast<D*>(&shown);
                                  EXPECT_TRUE(dialog) << "another dialog came: " << shown.GetTitle();
                                  if (dialog)
                                      drive(*dialog);
                                  if (shown.IsModal() && testing::Test::HasFatalFailure())
                                      EndDialogBy(shown, Ending::Cancel);
                              }),
                  1u);
        ProgramDriver::Until([&] { return !wxDynamicCast(wxTheApp->GetTopWindow(), D); }, 3000);
        ProgramDriver::Settle(20);
    }
};

TEST_F(OlderControllerIo, AnotherInputShowsAndKeepsItsOwnQuantityAndSensor)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    d2aCanvasObject* element = PlaceEntry("Eingang", Middle());
    ASSERT_TRUE(element) << "not placed";
    RGL500& rgl = *Older();
    const auto analogPt1000 = [&](r500EingangDlg& dialog, const char* when) {
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Analog") << when;
        EXPECT_EQ(Checked(*dialog.GetMessgrBox()), "Temperatur") << when;
        EXPECT_EQ(Checked(*dialog.GetSensorBox()), "Pt1000") << when;
    };

    // Input 1 digital, input 2 analog, both in one go from "unbenutzt".
    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 1");
        Click(*dialog.GetTypBox(), "Digital");
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 2");
        Click(*dialog.GetTypBox(), "Analog");
        analogPt1000(dialog, "after Analog");
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 1");
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(rgl.m_EingangListe[1].m_Typ.GetWert(), r500EinTyp::Digital);
    EXPECT_EQ(rgl.m_EingangListe[2].m_SensorTyp.GetWert(), 2) << "Pt1000";

    // Opened on the digital input, switched to the analog one.
    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Digital");
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 2");
        analogPt1000(dialog, "switched from the digital input");
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(rgl.m_EingangListe[2].m_Messgr.GetWert(), r500EinMessgr::Temperatur);
    EXPECT_EQ(rgl.m_EingangListe[2].m_SensorTyp.GetWert(), 2) << "OK stored another sensor";

    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        analogPt1000(dialog, "opened again");
        m_drive.Shot("r500-input-dialog-kept", &dialog);
        EndDialogBy(dialog, Ending::Cancel);
    });
    CloseDeviceProject();
}

TEST_F(OlderControllerIo, AnOutputChosenFromUnbenutztKeepsItsType)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    d2aCanvasObject* first = PlaceEntry("Ausgang", Middle());
    d2aCanvasObject* second = PlaceEntry("Ausgang", Middle() + wxPoint2DDouble(0, 8000));
    ASSERT_TRUE(first && second) << "not placed";
    RGL500& rgl = *Older();

    InDialog<r500AusgangDlg>(*first, [&](r500AusgangDlg& dialog) {
        Choose(*dialog.GetAusgangWahl(), "Ausgang 1");
        Click(*dialog.GetTypBox(), "Schaltausgang");
        EndDialogBy(dialog, Ending::Ok);
    });
    ASSERT_EQ(rgl.m_AusgangListe[1].m_DigTyp.GetWert(), r500AusDigTyp::Schalt);

    // The second element, still without an output, chooses output 1.
    InDialog<r500AusgangDlg>(*second, [&](r500AusgangDlg& dialog) {
        Choose(*dialog.GetAusgangWahl(), "Ausgang 1");
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Schaltausgang");
        m_drive.Shot("r500-output-dialog-kept", &dialog);
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(rgl.m_AusgangListe[1].m_DigTyp.GetWert(), r500AusDigTyp::Schalt)
        << "OK made output 1 unbenutzt";
    CloseDeviceProject();
}

} // namespace
