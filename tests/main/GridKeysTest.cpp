// The keys of the parameter grids as a keyboard user meets them in the
// dialogs: a typed number is checked whole when it is taken, Escape ends an
// open list or an edit before it ends the dialog, and Tab leaves the grid
// for the dialog's other controls.
#include "GestureJourney.h"
#include "UserKeys.h"

#include "Rgl700/bus/DataModbusDlg.h"
#include "common/ZOComboBox.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using programtest::ProgramDriver;

namespace
{

constexpr int Rgl700 = 1;
constexpr int DorV7 = 12;

class GridKeys : public programtest::GestureJourney
{
protected:
    using Script = std::function<void(wxDialog&)>;

    // The row's text as the grid shows it.
    static std::string Shown(wxDialog& dialog, const wxString& label)
    {
        wxPropertyGrid* grid = nullptr;
        wxPGProperty* row = RowLabelled(dialog, label, grid);
        return row ? row->GetValueAsString().utf8_string() : "(no row " + label.utf8_string() + ")";
    }
    // A click on the row, in its value cell or on its label.
    void ClickRow(wxDialog& dialog, const wxString& label, bool onValue = true)
    {
        wxPropertyGrid* grid = nullptr;
        wxPGProperty* row = RowLabelled(dialog, label, grid);
        ASSERT_TRUE(row) << "the dialog shows no row \"" << label << "\"";
        grid->EnsureVisible(row);
        ProgramDriver::Settle(5);
        const wxRect rect = grid->GetPropertyRect(row, row);
        const int splitter = grid->GetSplitterPosition();
        const int x = onValue ? splitter + grid->FromDIP(20) : splitter / 2;
        const wxPoint at = grid->CalcScrolledPosition(wxPoint(x, rect.y + rect.height / 2));
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(grid->ClientToScreen(at));
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        ProgramDriver::Settle(10);
    }
    // The text typed over what the focused field holds.
    void TypeOver(const wxString& text)
    {
        m_drive.Key('A', wxMOD_CONTROL);
        m_drive.Simulator().Text(text.utf8_str());
        ProgramDriver::Settle(10);
    }
    // The text the row's cell shows: its editor's while it has one.
    static std::string InCell(wxPropertyGrid& grid, wxPGProperty* row)
    {
        if (grid.GetSelection() == row)
            if (auto* editor = wxDynamicCast(grid.GetEditorControl(), wxTextCtrl))
                return editor->GetValue().utf8_string();
        return row->GetValueAsString().utf8_string();
    }
    // The darkest grey of the row's label on screen (0 black, 255 white).
    int DarkestOfLabel(wxPropertyGrid& grid, wxPGProperty* row, const std::string& shot)
    {
        wxImage picture;
        if (!picture.LoadFile(wxString::FromUTF8(m_drive.Shot(shot, &grid)), wxBITMAP_TYPE_PNG))
            return -1;
        const wxRect cell = grid.GetPropertyRect(row, row);
        const wxPoint offset = grid.ClientToScreen(wxPoint()) - grid.GetScreenPosition();
        const wxPoint at = grid.CalcScrolledPosition(cell.GetPosition()) + offset;
        int darkest = 255;
        for (int y = at.y + 2; y < at.y + cell.height - 2 && y < picture.GetHeight(); ++y)
            for (int x = at.x + grid.FromDIP(12);
                 x < at.x + grid.GetSplitterPosition() - 2 && x < picture.GetWidth(); ++x)
                darkest = std::min(
                    darkest, (picture.GetRed(x, y) + picture.GetGreen(x, y) + picture.GetBlue(x, y)) / 3);
        return darkest;
    }
    // Enter that the grid refuses: the message it shows, answered OK.
    std::string RefusedEnter(int key = WXK_RETURN)
    {
        return ToldAfter([&] { m_drive.Key(key); });
    }
    // The message a gesture brings, answered OK.
    std::string ToldAfter(const std::function<void()>& gesture)
    {
        pelkotest::ModalAnswers answers;
        std::string message;
        answers.Then([&message](wxDialog* dialog) {
            if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
                message = box->GetMessage().utf8_string();
            return int(wxID_OK);
        });
        gesture();
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 1500);
        return answers.Remaining() == 0 ? message : std::string("(no message)");
    }
    // A click on the dialog's button of that id; false when it stayed open.
    bool Press(wxDialog& dialog, int id)
    {
        auto* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
        EXPECT_TRUE(button) << "no button " << id;
        if (!button)
            return false;
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        return ProgramDriver::Until([&] { return !dialog.IsModal(); }, 3000);
    }
    // Runs script in the dialog's loop; the script ends the dialog, or
    // the test fails and the dialog is cancelled.
    pelkotest::ModalAnswers::Answer Run(const Script& script, bool* ran)
    {
        return [script, ran](wxDialog* dialog) {
            *ran = true;
            script(*dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "\"" << dialog->GetTitle() << "\" stayed open after the script";
                dialog->EndModal(wxID_CANCEL);
            }
            return int(wxID_NONE);
        };
    }
    // The element's dialog opened by a double click, the script run in it.
    void InDialogOf(d2aCanvasObject& element, const Script& script)
    {
        bool ran = false;
        std::string report;
        DoubleClickAnswered(CentreOf(element), Run(script, &ran), &report);
        EXPECT_TRUE(ran) << "no dialog on a double click";
    }
    // The dialog of a menu command, the script run in it.
    void InDialogOfMenu(int id, const char* name, const Script& script)
    {
        bool ran = false;
        pelkotest::ModalAnswers answers;
        answers.Then(Run(script, &ran));
        Menu(id);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        EXPECT_TRUE(ran) << name << " did not open";
    }
    // Geräteeinstellungen from the menu, the script run in it.
    void InDeviceSettings(const Script& script)
    {
        InDialogOfMenu(ID_GERAETE_EINST, "Geräteeinstellungen", script);
    }
    // Objekt > Erweiterte Füllung und Linie der Auswahl setzen.
    void InStyleDialog(const Script& script)
    {
        InDialogOfMenu(CmdMenu_Selected_SetExtStyle().GetId(), "the stroke and fill dialog", script);
    }
    // The list of the row, opened by a click on its value (a second click
    // when the first only made the cell editor); null when it did not open.
    wxComboCtrl* OpenRowList(wxDialog& dialog, const wxString& label)
    {
        wxPropertyGrid* grid = nullptr;
        if (!RowLabelled(dialog, label, grid))
            return nullptr;
        const auto list = [&] { return wxDynamicCast(grid->GetEditorControl(), wxComboCtrl); };
        ClickRow(dialog, label);
        if (!list() || !list()->IsPopupShown())
            ClickRow(dialog, label);
        return list() && list()->IsPopupShown() ? list() : nullptr;
    }
    // The first choice box of the dialog that is shown, outside its grids.
    static wxComboCtrl* FirstComboOf(wxWindow& window)
    {
        for (wxWindow* child : window.GetChildren()) {
            if (child->IsTopLevel() || wxDynamicCast(child, wxPropertyGrid))
                continue;
            if (auto* box = wxDynamicCast(child, wxComboCtrl); box && box->IsShownOnScreen())
                return box;
            if (wxComboCtrl* box = FirstComboOf(*child))
                return box;
        }
        return nullptr;
    }
    // A click on a choice box; whether its list opened.
    bool ClickOpen(wxComboCtrl& box)
    {
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(box.GetScreenRect().GetPosition() + box.GetSize() / 2);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        return ProgramDriver::Until([&] { return box.IsPopupShown(); }, 2000);
    }
    // In a CAN input's dialog: the kind Digital and the first node chosen,
    // so that the channel's time-out can be edited.
    void ChooseDigitalChannel(wxDialog& dialog)
    {
        wxComboCtrl* kind = FirstComboOf(dialog);
        ASSERT_TRUE(kind && ClickOpen(*kind)) << "a click did not open the kind list";
        m_drive.Key(WXK_DOWN);
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(10);
        ClickRow(dialog, "Knotennummer");
        m_drive.Key(WXK_DOWN);
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(10);
    }
    // A right-click into the middle of the grid's cell editor, which then
    // shows its menu.
    void RightClickInto(wxPropertyGrid& grid)
    {
        wxWindow* editor = grid.GetEditorControl();
        ASSERT_TRUE(editor) << "no cell editor";
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(editor->GetScreenRect().GetPosition() + editor->GetSize() / 2);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick(wxMOUSE_BTN_RIGHT);
        ProgramDriver::Settle(30);
    }
    // The focused window or one of its parents is that one.
    static bool FocusIn(const wxWindow* window)
    {
        for (const wxWindow* at = wxWindow::FindFocus(); at; at = at->GetParent())
            if (at == window)
                return true;
        return false;
    }
};

// A number above the row's limit is refused with the range and the value
// stays; one whose first digit lies below a lower limit above 0 can be
// typed whole.
TEST_F(GridKeys, TypedNumbersAreCheckedWhole)
{
    struct Case {
        int devType;
        const char* entry; // empty: Geräteeinstellungen
        const char* label;
        const char* refused;
        const char* range;
        const char* taken;
        const char* shown;
    };
    const Case cases[] = {
        {Rgl700, "Heizkreisregelung", "T.Raum Normal", "46", "von 0.0 bis 45.0", "40", "40.0"},
        {DorV7, "", "Helligkeit", "101", "von 5.0 bis 100.0", "10", "10.0"},
    };
    m_drive.Frame().Raise();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " of device type " << c.devType);
        ASSERT_TRUE(NewProjectWith(c.devType));
        d2aCanvasObject* element = *c.entry ? PlaceEntry(c.entry, Middle()) : nullptr;
        const auto open = [&](const Script& script) {
            if (element)
                InDialogOf(*element, script);
            else
                InDeviceSettings(script);
        };
        open([&](wxDialog& dialog) {
            ClickRow(dialog, c.label);
            TypeOver(c.refused);
            const std::string message = RefusedEnter();
            EXPECT_NE(message.find(std::string("Wertebereich ") + c.range), std::string::npos) << message;
            TypeOver(c.taken);
            m_drive.Key(WXK_RETURN);
            EXPECT_EQ(Shown(dialog, c.label), c.shown);
            EXPECT_TRUE(Press(dialog, wxID_OK));
        });
        open([&](wxDialog& dialog) {
            EXPECT_EQ(Shown(dialog, c.label), c.shown) << "after OK and opening again";
            Press(dialog, wxID_CANCEL);
        });
        CloseDeviceProject();
    }
}

// A text pasted into a row that is no number of it (a decimal mark in a
// duration) is refused with one message, the row's own range, and the user
// is back in the cell with the pasted text; the row keeps its value. A text
// with a character the row does not take at all is refused as it goes in
// (NumberRowsTable).
TEST_F(GridKeys, APastedTextThatIsNoNumberIsRefusedWithOneMessage)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    // The time-out of a CAN input is edited once the channel has a kind
    // and a node.
    const Script digitalChannel = [&](wxDialog& dialog) { ChooseDigitalChannel(dialog); };
    const struct {
        const char* entry;
        Script prepare;
        const char* label;
        const char* pasted;
        const char* range;
    } cases[] = {
        {"CAN-Eingang", digitalChannel, "CAN-Bus Timeout", "2,5", "Wertebereich von 00:05 bis 03:59"},
    };
    double y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        d2aCanvasObject* element = PlaceEntry(c.entry, Middle() + wxPoint2DDouble(0, y));
        y += 8000;
        ASSERT_TRUE(element) << "not placed";
        InDialogOf(*element, [&](wxDialog& dialog) {
            if (c.prepare)
                c.prepare(dialog);
            const std::string before = Shown(dialog, c.label);
            ClickRow(dialog, c.label);
            wxPropertyGrid* grid = nullptr;
            ASSERT_TRUE(RowLabelled(dialog, c.label, grid));
            m_drive.Key('A', wxMOD_CONTROL);
            ASSERT_TRUE(pelkotest::UserKeys::Paste(c.pasted));
            ProgramDriver::Settle(10);
            std::vector<std::string> told;
            pelkotest::ModalAnswers answers;
            for (int box = 0; box < 2; ++box)
                answers.Then([&told](wxDialog* shown) {
                    auto* message = dynamic_cast<wxMessageDialogBase*>(shown);
                    told.push_back(message ? message->GetMessage().utf8_string()
                                           : shown->GetTitle().utf8_string());
                    return int(wxID_OK);
                });
            m_drive.Key(WXK_RETURN);
            ProgramDriver::Until([&] { return !told.empty(); }, 1500);
            ProgramDriver::Settle(30);
            ASSERT_EQ(told.size(), 1u) << "told: " << ::testing::PrintToString(told);
            EXPECT_NE(told[0].find(c.range), std::string::npos) << told[0];
            EXPECT_TRUE(ProgramDriver::Until(
                [&] { return grid->GetEditorControl() && FocusIn(grid->GetEditorControl()); }, 1500))
                << "the user is not back in the cell";
            EXPECT_EQ(InCell(*grid, grid->GetSelection()), c.pasted);
            EXPECT_EQ(Shown(dialog, c.label), before) << "the refused text was taken";
            Press(dialog, wxID_CANCEL);
        });
    }
    CloseDeviceProject();
}

// Every entry a row refuses is told, not only the first: a second wrong
// time-out typed after the first was refused, Enter on it again, and a
// click on another row's value with a wrong one in the cell each bring the
// message with the range; the cell keeps the user until a right one is
// typed.
TEST_F(GridKeys, EveryRefusedEntryIsTold)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    d2aCanvasObject* input = PlaceEntry("CAN-Eingang", Middle());
    ASSERT_TRUE(input) << "not placed";
    InDialogOf(*input, [&](wxDialog& dialog) {
        // The time-out is edited once the channel has a kind and a node.
        wxComboCtrl* kind = FirstComboOf(dialog);
        ASSERT_TRUE(kind) << "the dialog shows no kind choice";
        ASSERT_TRUE(ClickOpen(*kind)) << "a click did not open the kind list";
        m_drive.Key(WXK_DOWN);
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(10);
        ASSERT_EQ(kind->GetValue(), "Digital");
        ClickRow(dialog, "Knotennummer");
        m_drive.Key(WXK_DOWN);
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(10);
        ASSERT_EQ(Shown(dialog, "Knotennummer"), "1");

        const std::string range = "Wertebereich von 00:05 bis 03:59";
        ClickRow(dialog, "CAN-Bus Timeout");
        wxPropertyGrid* grid = nullptr;
        ASSERT_TRUE(RowLabelled(dialog, "CAN-Bus Timeout", grid));
        // Once the message is answered the user types on in the cell.
        const auto typingInTheCell = [&] {
            return ProgramDriver::Until(
                [&] { return grid->GetEditorControl() && FocusIn(grid->GetEditorControl()); }, 1500);
        };
        TypeOver("04:00");
        std::string message = RefusedEnter();
        EXPECT_NE(message.find(range), std::string::npos) << "first wrong entry: " << message;
        EXPECT_TRUE(typingInTheCell()) << "the focus did not come back to the cell after the first message";
        TypeOver("00:04");
        message = RefusedEnter();
        EXPECT_NE(message.find(range), std::string::npos) << "second wrong entry: " << message;
        EXPECT_TRUE(typingInTheCell()) << "the focus did not come back to the cell after the second message";
        message = RefusedEnter();
        EXPECT_NE(message.find(range), std::string::npos) << "Enter again on it: " << message;
        {
            TypeOver("05:00");
            pelkotest::ModalAnswers answers;
            answers.Then([&message](wxDialog* box) {
                if (auto* shown = dynamic_cast<wxMessageDialogBase*>(box))
                    message = shown->GetMessage().utf8_string();
                return int(wxID_OK);
            });
            message = "(no message)";
            ClickRow(dialog, "Ausgangsnummer");
            ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 1500);
            EXPECT_NE(message.find(range), std::string::npos) << "a click on another row: " << message;
        }
        EXPECT_EQ(Shown(dialog, "CAN-Bus Timeout"), "00:20") << "a refused entry was taken";
        ClickRow(dialog, "CAN-Bus Timeout");
        TypeOver("01:30");
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(10);
        EXPECT_EQ(Shown(dialog, "CAN-Bus Timeout"), "01:30");
        Press(dialog, wxID_CANCEL);
    });
    CloseDeviceProject();
}

// A right value typed and taken with Tab after a refused one is shown in
// the cell at once, and while a row is refused the rows that cannot be
// edited keep their grey labels.
TEST_F(GridKeys, AValueTakenAfterARefusalIsShownAtOnce)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(10)); // RGL300-MODB
    d2aCanvasObject* input = PlaceEntry("Modbus-Eingang", Middle());
    ASSERT_TRUE(input) << "not placed";
    InDialogOf(*input, [&](wxDialog& dialog) {
        auto* modbus = dynamic_cast<r700ModbusEinDlg*>(&dialog);
        ASSERT_TRUE(modbus) << "another dialog came: " << dialog.GetTitle();
        pelkotest::Choose(modbus->GetNrChoice(), wxEVT_COMBOBOX, 1);
        wxPropertyGrid& grid = *modbus->GetPGParam();
        pelkotest::ChooseRow(grid, grid.GetPropertyByName("Typ-Master"), wxGetTranslation("Analog"));
        ProgramDriver::Settle(10);
        wxPGProperty* locked = nullptr;
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd() && !locked; ++it)
            if (!(*it)->IsCategory() && !(*it)->IsEnabled())
                locked = *it;
        ASSERT_TRUE(locked) << "the grid has no row that cannot be edited";
        const int grey = DarkestOfLabel(grid, locked, "refusal-before");
        ASSERT_GT(grey, 40) << "the label of \"" << locked->GetLabel() << "\" is not grey to begin with";

        wxPGProperty* address = grid.GetPropertyByName("Adresse");
        ClickRow(dialog, address->GetLabel());
        TypeOver("70000");
        const std::string message = RefusedEnter(WXK_TAB);
        // The address takes whole numbers, and says so.
        EXPECT_NE(message.find("Nur ganze Zahlen von 0 bis 65535"), std::string::npos) << message;
        EXPECT_EQ(DarkestOfLabel(grid, locked, "refusal-red"), grey)
            << "the label of \"" << locked->GetLabel() << "\" changed while a row was refused";

        TypeOver("5");
        m_drive.Key(WXK_TAB);
        ProgramDriver::Settle(10);
        EXPECT_EQ(GestureJourney::HeldBy(address), 5) << "the right value was not taken";
        EXPECT_EQ(InCell(grid, address), "5") << "the cell does not show what was taken";
        Press(dialog, wxID_CANCEL);
    });
    CloseDeviceProject();
}

// Escape closes an open drop-down list, or takes a field being edited back
// to its value, and the dialog stays with what was already changed in it;
// the keys typed next go over that value, as after the first click. With
// nothing open, or nothing typed since, Escape is the dialog's own again. The lists of the grid,
// of a choice box beside it and of the stroke and fill dialog.
TEST_F(GridKeys, EscapeEndsTheOpenListOrTheEditFirst)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    d2aCanvasObject* device = PlaceEntry("BRENVIK3", Middle());
    ASSERT_TRUE(device) << "not placed";
    InDialogOf(*device, [&](wxDialog& dialog) {
        ClickRow(dialog, "VEXA ID");
        TypeOver("55");
        m_drive.Key(WXK_RETURN);
        ASSERT_EQ(Shown(dialog, "VEXA ID"), "00000055");

        wxComboCtrl* list = OpenRowList(dialog, "Anbindung");
        ASSERT_TRUE(list) << "a click did not open the list";
        m_drive.Key(WXK_ESCAPE);
        ASSERT_TRUE(dialog.IsModal()) << "Escape in the open list closed the dialog";
        EXPECT_FALSE(list->IsPopupShown()) << "Escape left the list open";

        ClickRow(dialog, "VEXA ID");
        TypeOver("66");
        m_drive.Key(WXK_ESCAPE);
        ASSERT_TRUE(dialog.IsModal()) << "Escape in the field being edited closed the dialog";
        EXPECT_EQ(Shown(dialog, "VEXA ID"), "00000055") << "Escape took the typed text";
        m_drive.Simulator().Text("77");
        ProgramDriver::Settle(10);
        wxPropertyGrid* grid = nullptr;
        wxPGProperty* row = RowLabelled(dialog, "VEXA ID", grid);
        ASSERT_TRUE(row);
        EXPECT_EQ(InCell(*grid, row), "77") << "the digits typed after Escape did not go over the cell";
        m_drive.Key(WXK_ESCAPE);
        ASSERT_TRUE(dialog.IsModal()) << "Escape in the field being edited closed the dialog";
        EXPECT_TRUE(Press(dialog, wxID_OK));
    });
    for (const bool onValue : {false, true})
        InDialogOf(*device, [&](wxDialog& dialog) {
            EXPECT_EQ(Shown(dialog, "VEXA ID"), "00000055") << "after OK and opening again";
            ClickRow(dialog, "VEXA ID", onValue);
            if (onValue) {
                TypeOver("88");
                m_drive.Key(WXK_ESCAPE);
                ASSERT_TRUE(dialog.IsModal()) << "Escape in the field being edited closed the dialog";
            }
            m_drive.Key(WXK_ESCAPE);
            EXPECT_TRUE(ProgramDriver::Until([&] { return !dialog.IsModal(); }, 3000))
                << "Escape with nothing open or typed left the dialog open";
        });
    // The list of a choice box beside the grid, and one of the stroke and
    // fill dialog.
    const auto escapeInTheBoxList = [&](wxDialog& dialog) {
        wxComboCtrl* box = FirstComboOf(dialog);
        ASSERT_TRUE(box) << "the dialog shows no choice box";
        ASSERT_TRUE(ClickOpen(*box)) << "a click did not open the list";
        m_drive.Key(WXK_ESCAPE);
        ASSERT_TRUE(dialog.IsModal()) << "Escape in the open list closed the dialog";
        EXPECT_TRUE(ProgramDriver::Until([&] { return !box->IsPopupShown(); }, 2000))
            << "Escape left the list open";
        m_drive.Key(WXK_ESCAPE);
        EXPECT_TRUE(ProgramDriver::Until([&] { return !dialog.IsModal(); }, 3000))
            << "Escape with the list closed left the dialog open";
    };
    d2aCanvasObject* input = PlaceEntry("Eingang", Middle() + wxPoint2DDouble(0, 8000));
    ASSERT_TRUE(input) << "not placed";
    InDialogOf(*input, escapeInTheBoxList);
    InStyleDialog(escapeInTheBoxList);
    CloseDeviceProject();
}

// A dialog that the program ends while one of its lists is open closes the
// list before the list's box goes: the list, which has the focus, must not
// outlive the box it draws for. The designation list of a device and a list
// of the stroke and fill dialog, each opened by a click.
TEST_F(GridKeys, ADialogEndedWithAListOpenClosesTheListFirst)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    d2aCanvasObject* device = PlaceEntry("BRENVIK3", Middle());
    ASSERT_TRUE(device) << "not placed";
    InDialogOf(*device, [&](wxDialog& dialog) {
        ASSERT_TRUE(OpenRowList(dialog, "Bezeichnung")) << "a click did not open the list";
        dialog.EndModal(wxID_CANCEL);
    });
    InStyleDialog([&](wxDialog& dialog) {
        wxComboCtrl* box = FirstComboOf(dialog);
        ASSERT_TRUE(box && ClickOpen(*box)) << "a click did not open the list";
        dialog.EndModal(wxID_CANCEL);
    });
    CloseDeviceProject();
}

// Tab and Shift+Tab move from the grid to the dialog's other controls, so
// that a keyboard user reaches OK and Abbrechen; a value typed in a cell
// goes with the Tab that leaves it.
TEST_F(GridKeys, TabLeavesTheGridForTheOtherControls)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    d2aCanvasObject* block = PlaceEntry("Heizkreisregelung", Middle());
    ASSERT_TRUE(block) << "not placed";
    const auto travel = [&](wxDialog& dialog, const wxString& label) {
        wxPropertyGrid* grid = nullptr;
        ASSERT_TRUE(RowLabelled(dialog, label, grid));
        ClickRow(dialog, label, false);
        ASSERT_TRUE(FocusIn(grid)) << "a click on the row did not focus the grid";
        const wxWindow* ok = dialog.FindWindow(wxID_OK);
        const wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
        bool reached = false;
        for (int press = 0; press < 12 && !reached; ++press) {
            m_drive.Key(WXK_TAB);
            reached = FocusIn(ok) || FocusIn(cancel);
        }
        EXPECT_TRUE(reached) << "Tab did not reach OK or Abbrechen";
        ClickRow(dialog, label, false);
        m_drive.Key(WXK_TAB, wxMOD_SHIFT);
        EXPECT_FALSE(FocusIn(grid)) << "Shift+Tab stayed in the grid";
    };
    // Escape drops the typing, the cell's text chosen; Tab then leaves the
    // cell as from one not typed in, slowly and in one burst.
    const auto tabAfterEscape = [&](wxDialog& dialog, const wxString& label, const wxString& typed) {
        const std::string before = Shown(dialog, label);
        wxPropertyGrid* grid = nullptr;
        ASSERT_TRUE(RowLabelled(dialog, label, grid));
        for (const bool burst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << label << (burst ? ", Escape and Tab in one burst" : ", Tab after Escape"));
            ClickRow(dialog, label);
            TypeOver(typed);
            if (burst) {
                pelkotest::UserKeys::Hit(WXK_ESCAPE);
                pelkotest::UserKeys::Press(WXK_TAB);
            } else {
                m_drive.Key(WXK_ESCAPE);
                m_drive.Key(WXK_TAB);
            }
            ProgramDriver::Settle(10);
            EXPECT_TRUE(wxWindow::FindFocus() && FocusIn(&dialog)) << "the keyboard went nowhere";
            EXPECT_FALSE(FocusIn(grid)) << "Tab after Escape stayed in the cell";
            EXPECT_EQ(Shown(dialog, label), before) << "the dropped typing was taken";
        }
    };
    InDialogOf(*block, [&](wxDialog& dialog) {
        travel(dialog, "T.Raum Normal");
        ClickRow(dialog, "T.Raum Normal");
        TypeOver("40");
        m_drive.Key(WXK_TAB);
        wxPropertyGrid* grid = nullptr;
        RowLabelled(dialog, "T.Raum Normal", grid);
        EXPECT_FALSE(FocusIn(grid)) << "Tab stayed in the cell";
        EXPECT_EQ(Shown(dialog, "T.Raum Normal"), "40.0") << "Tab did not take the typed value";
        tabAfterEscape(dialog, "T.Raum Normal", "41");
        Press(dialog, wxID_CANCEL);
    });
    InDeviceSettings([&](wxDialog& dialog) {
        travel(dialog, "Zeitzone");
        tabAfterEscape(dialog, "Helligkeit", "12");
        tabAfterEscape(dialog, "Zeitzone", "1:30");
        Press(dialog, wxID_CANCEL);
    });
    CloseDeviceProject();
}

} // namespace

// A value chosen in the open list of a grid's row, then Alt with a button's
// letter: the button is pressed (Abbrechen, OK), and the letter chooses no
// entry of the row.
TEST_F(GridKeys, AltWithAButtonsLetterPressesTheButton)
{
    const struct {
        const char* entry;
        const char* row;
        int key;
        int pressed;
        // Whether the first output is chosen first, in the list that has
        // the keyboard as the dialog opens: an unused one has no type.
        bool choose;
    } cases[] = {
        {"Ausgang", "Typ", 'A', wxID_CANCEL, true},
        {"Ausgang", "Typ", 'O', wxID_OK, true},
        {"BRENVIK3", "Bezeichnung", 'A', wxID_CANCEL, false},
    };
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    double y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << ", " << c.row << ", Alt+" << char(c.key));
        d2aCanvasObject* element = PlaceEntry(c.entry, Middle() + wxPoint2DDouble(0, y));
        y += 8000;
        ASSERT_TRUE(element) << "not placed";
        std::string chosen, afterKey;
        int ended = wxID_NONE;
        InDialogOf(*element, [&](wxDialog& dialog) {
            if (c.choose) {
                m_drive.Key(WXK_DOWN);
                ProgramDriver::Settle(10);
            }
            wxPropertyGrid* grid = nullptr;
            ASSERT_TRUE(RowLabelled(dialog, c.row, grid));
            ASSERT_TRUE(ShowPageOf(*grid));
            ASSERT_TRUE(OpenRowList(dialog, c.row)) << "a click did not open the list";
            m_drive.Key(WXK_DOWN);
            m_drive.Key(WXK_RETURN);
            ProgramDriver::Settle(10);
            chosen = Shown(dialog, c.row);
            m_drive.Key(c.key, wxMOD_ALT);
            ProgramDriver::Until([&] { return !dialog.IsModal(); }, 2000);
            afterKey = Shown(dialog, c.row);
            ended = dialog.IsModal() ? wxID_NONE : dialog.GetReturnCode();
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(ended, c.pressed) << "the button was not pressed";
        EXPECT_EQ(afterKey, chosen) << "the letter went into the row";
    }
    CloseDeviceProject();
}
// A cell being edited, of each kind of text cell: a right-click into it
// leaves the edit open with the entry's own menu, whose Einfügen puts
// another program's text in at the caret; the cell emptied and left by a
// click on another row is refused with the range, as Enter refuses it.
TEST_F(GridKeys, ATextCellKeepsItsEditForTheMenuAndRefusesBeingEmptied)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    const Script digitalChannel = [&](wxDialog& dialog) { ChooseDigitalChannel(dialog); };
    const struct {
        const char* entry;
        Script prepare;
        const char* label;
        // Another row a click goes to.
        const char* other;
        const char* typed;
        const char* offered;
        const char* shown;
        const char* range;
    } cases[] = {
        {"Heizkreisregelung", nullptr, "T.Raum Normal", "T.Raum Absenk", "1", "5", "15.0",
         "Wertebereich von 0.0 bis 45.0"},
        {"CAN-Eingang", digitalChannel, "CAN-Bus Timeout", "Knotennummer", "01:3", "0", "01:30",
         "Wertebereich von 00:05 bis 03:59"},
    };
    double y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        d2aCanvasObject* element = PlaceEntry(c.entry, Middle() + wxPoint2DDouble(0, y));
        y += 8000;
        ASSERT_TRUE(element) << "not placed";
        InDialogOf(*element, [&](wxDialog& dialog) {
            if (c.prepare)
                c.prepare(dialog);
            wxPropertyGrid* grid = nullptr;
            ASSERT_TRUE(RowLabelled(dialog, c.label, grid));
            ASSERT_TRUE(pelkotest::UserKeys::Offer(pelkotest::UserKeys::Selection::Clipboard, c.offered));
            ClickRow(dialog, c.label);
            TypeOver(c.typed);
            auto* editor = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
            ASSERT_TRUE(editor) << "no text editor in the cell";
            RightClickInto(*grid);
            EXPECT_EQ(grid->GetEditorControl(), editor) << "the right-click ended the edit";
            // The menu's first item that can be chosen: Einfügen.
            m_drive.Key(WXK_DOWN);
            m_drive.Key(WXK_RETURN);
            ProgramDriver::Settle(30);
            const std::string expected = std::string(c.typed) + c.offered;
            EXPECT_EQ(InCell(*grid, grid->GetSelection()), expected) << "Einfügen of the entry's menu";
            m_drive.Key(WXK_RETURN);
            ProgramDriver::Settle(10);
            EXPECT_EQ(Shown(dialog, c.label), c.shown);

            const std::string before = Shown(dialog, c.label);
            ClickRow(dialog, c.label);
            m_drive.Key('A', wxMOD_CONTROL);
            m_drive.Key(WXK_DELETE);
            ProgramDriver::Settle(10);
            // The menu opened on the emptied cell and closed with Escape:
            // the cell stays empty, nothing is taken or put back.
            RightClickInto(*grid);
            m_drive.Key(WXK_ESCAPE);
            ProgramDriver::Settle(20);
            EXPECT_EQ(InCell(*grid, grid->GetSelection()), "") << "the emptied cell got a value back";
            EXPECT_EQ(Shown(dialog, c.label), before);
            const std::string told = ToldAfter([&] { ClickRow(dialog, c.other); });
            EXPECT_NE(told.find(c.range), std::string::npos) << "an emptied cell left: " << told;
            EXPECT_EQ(Shown(dialog, c.label), before);
            Press(dialog, wxID_CANCEL);
        });
    }
    CloseDeviceProject();
}

// An emptied cell left by a click on the choice beside the grid: refused
// once, with the range, and the choice does not open over the message.
TEST_F(GridKeys, AnEmptiedCellLeftForTheChoiceBesideTheGridIsRefusedOnce)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    d2aCanvasObject* element = PlaceEntry("CAN-Eingang", Middle());
    ASSERT_TRUE(element) << "not placed";
    std::vector<std::string> told;
    std::string step;
    InDialogOf(*element, [&](wxDialog& dialog) {
        // Every message of the dialog from here on, answered OK.
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 4; ++i)
            answers.Then([&](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialogBase*>(shown))
                    told.push_back(step + ": " + box->GetMessage().utf8_string());
                return int(wxID_OK);
            });
        ChooseDigitalChannel(dialog);
        wxPropertyGrid* grid = nullptr;
        ASSERT_TRUE(RowLabelled(dialog, "CAN-Bus Timeout", grid));
        const std::string before = Shown(dialog, "CAN-Bus Timeout");
        ClickRow(dialog, "CAN-Bus Timeout");
        m_drive.Key('A', wxMOD_CONTROL);
        m_drive.Key(WXK_DELETE);
        ProgramDriver::Settle(10);
        wxComboCtrl* kind = FirstComboOf(dialog);
        ASSERT_TRUE(kind);
        step = "click on the choice";
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(kind->GetScreenRect().GetPosition() + kind->GetSize() / 2);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        ProgramDriver::Until([&] { return !told.empty(); }, 1500);
        ProgramDriver::Settle(60);
        step = "Escape";
        if (kind->IsPopupShown()) {
            m_drive.Key(WXK_ESCAPE);
            ProgramDriver::Settle(60);
        }
        EXPECT_EQ(Shown(dialog, "CAN-Bus Timeout"), before);
        step = "Abbrechen";
        Press(dialog, wxID_CANCEL);
    });
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told.front().find("click on the choice: "), std::string::npos) << told.front();
    EXPECT_NE(told.front().find("Wertebereich von 00:05 bis 03:59"), std::string::npos) << told.front();
    CloseDeviceProject();
}

// A number typed into the list of a grid's row: the entry of that number,
// or, where the list has none, a refusal with the balloon and the row's
// value kept, never an entry that starts with some of its digits.
TEST_F(GridKeys, ANumberTypedIntoARowsListIsItsEntryOrRefused)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(Rgl700));
    d2aCanvasObject* input = PlaceEntry("CAN-Eingang", Middle());
    ASSERT_TRUE(input) << "not placed";
    InDialogOf(*input, [&](wxDialog& dialog) {
        ChooseDigitalChannel(dialog);
        const std::string before = Shown(dialog, "Knotennummer");
        ClickRow(dialog, "Knotennummer");
        wxPropertyGrid* grid = nullptr;
        ASSERT_TRUE(RowLabelled(dialog, "Knotennummer", grid));
        wxWindow* editor = grid->GetEditorControl();
        ASSERT_TRUE(editor && wxDynamicCast(editor, wxComboCtrl)) << "no list in the cell";
        if (!FocusIn(editor))
            pelkotest::UserKeys::Focus(*editor);
        pelkotest::UserKeys::Type("999");
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(20);
        EXPECT_EQ(Shown(dialog, "Knotennummer"), before) << "999 chose another entry";
        pelkotest::UserKeys::Type("12");
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(20);
        EXPECT_EQ(Shown(dialog, "Knotennummer"), "12");
        Press(dialog, wxID_CANCEL);
    });
    CloseDeviceProject();
}
