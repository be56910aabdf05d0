/*
 * Plays the user's part in tests: it sets the value of a control or dialog and sends the event
 * that a handler waits for. ChooseRow turns a label into its index for ChangeRow, which changes
 * the value and passes the row on to SendRowChanged. ChooseFile returns an answer to be run once a
 * file dialog is shown, while MessageOf registers its own answer around a step and hands back the
 * message box's text.
 */
#include "ModalDrive.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/tglbtn.h>

#include <dlfcn.h>

namespace pelkotest
{

void Choose(wxWindow* control, wxEventType type, int selection)
{
    ASSERT_TRUE(control);
    // Setting a selection or toggle from code sends no command event, so one is built below. The
    // control changes first, because a handler may read it instead of the event. A negative
    // selection leaves a list as it is.
    if (auto* items = dynamic_cast<wxItemContainer*>(control); items && selection >= 0)
        items->SetSelection(selection);
    if (auto* toggle = dynamic_cast<wxToggleButtonBase*>(control))
        toggle->SetValue(true);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(selection);
    if (auto* items = dynamic_cast<wxItemContainer*>(control); items && selection >= 0)
        event.SetString(items->GetString(unsigned(selection)));
    control->GetEventHandler()->ProcessEvent(event);
}

void SendRowChanged(wxPropertyGrid& grid, wxPGProperty* row, int id)
{
    ASSERT_TRUE(row);
    // Another id than wxID_ANY takes the place of the grid's own, for handlers bound to that id.
    wxPropertyGridEvent event(wxEVT_PG_CHANGED, id == wxID_ANY ? grid.GetId() : id);
    event.SetEventObject(&grid);
    event.SetProperty(row);
    grid.GetEventHandler()->ProcessEvent(event);
}

void ChangeRow(wxPropertyGrid& grid, wxPGProperty* row, const wxVariant& value)
{
    ASSERT_TRUE(row);
    // A value the grid refuses ends the function here, before SendRowChanged.
    ASSERT_TRUE(grid.ChangePropertyValue(row, value)) << row->GetName();
    SendRowChanged(grid, row);
}

void ChooseRow(wxPropertyGrid& grid, wxPGProperty* row, const wxString& label)
{
    ASSERT_TRUE(row);
    const int index = row->GetChoices().Index(label);
    ASSERT_NE(index, wxNOT_FOUND) << label << ": " << wxJoin(row->GetChoices().GetLabels(), ',');
    ChangeRow(grid, row, long(index));
}

ModalAnswers::Answer ChooseFile(const std::string& path, std::function<void(wxFileDialog*)> check)
{
    // Path and check are captured by copy, since the answer runs after this function has returned.
    return [path, check](wxDialog* dialog) {
        auto* files = wxDynamicCast(dialog, wxFileDialog);
        EXPECT_NE(files, nullptr);
        if (!files)
            return int(wxID_CANCEL);
        if (check)
            check(files);
        // The toolkit's chooser takes the file only once it has read the
        // folder, which it does from the event loop.
        const wxString wanted = wxString::FromUTF8(path);
        files->SetPath(wanted);
        // At most 300 rounds with pauses of 10 ms, some 3 seconds plus the time the events take;
        // the expectation below then reports a path that was not taken.
        for (int i = 0; i < 300 && files->GetPath() != wanted; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        EXPECT_EQ(files->GetPath(), wanted);
        return int(wxID_OK);
    };
}

void SetChooserColour(wxDialog* colourDialog, const wxColour& colour)
{
    ASSERT_TRUE(colourDialog);
    // The chooser widget's "rgba" property, a GdkRGBA of four doubles; found
    // at run time, so that the tests need no toolkit headers of their own.
    struct Rgba {
        // Channels run from 0 to 1 here: 51 becomes 0.2.
        double red, green, blue, alpha;
    } rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, colour.Alpha() / 255.0};
    using Setter = void (*)(void*, const char*, ...);
    using Selection = void* (*)(void*);
    auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, "g_object_set"));
    auto selection =
        reinterpret_cast<Selection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
    ASSERT_TRUE(set && selection);
    set(selection(colourDialog->GetHandle()), "current-rgba", &rgba, nullptr);
}

std::string MessageOf(const std::function<void()>& step, const std::string& caption)
{
    std::string text;
    ModalAnswers answers;
    // The answer runs inside step, so its references to text and caption still hold.
    answers.Then([&](wxDialog* shown) {
        auto* box = dynamic_cast<wxMessageDialog*>(shown);
        EXPECT_NE(box, nullptr);
        if (box) {
            text = box->GetMessage().utf8_string();
            EXPECT_EQ(box->GetTitle(), caption);
        }
        return int(wxID_OK);
    });
    step();
    EXPECT_EQ(answers.Shown(), 1u);
    return text;
}

} // namespace pelkotest
