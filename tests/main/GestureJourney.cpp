/*
 * Plays a user's mouse and keyboard gestures against the running program and reads back what its
 * drawing, dialogs and property grids show. Answers to dialogs are queued in a ModalAnswers before
 * the gesture that opens the dialog, and that object has to live until the gesture is over. An
 * answer that gives back wxID_NONE leaves the dialog running, to be ended by a key or a click; a
 * timer then records a failure and cancels a dialog that stays. Most gestures take effect later
 * than the call that sends them, so the methods wait with ProgramDriver::Until for a visible
 * result and judge that.
 */
#include "GestureJourney.h"

#include "UserKeys.h"

#include "Rgl700/io/DataEingangDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "editing/ZoSymbolEdit/ZoDrawingEditorModal.h"
#include "libraries/BibTreeCtrl.h"
#include "model/RGLGeneric.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

namespace programtest
{

namespace
{

// Longer than any dialog needs to close after a key or a click.
constexpr int CloseWaitMs = 3000;

// Null both when no window has the id and when the window with it is no wxButton, so callers test
// the result before they use it.
wxButton* ButtonOf(wxDialog& dialog, int id)
{
    return wxDynamicCast(dialog.FindWindow(id), wxButton);
}

// Once the gesture had its time, a dialog still open is a failure; it is
// cancelled so that the journey goes on.
void WatchClosing(wxDialog* dialog, const char* gesture)
{
    // On the heap, because the timer has to outlive this call. It keeps the gesture pointer as it
    // is, so callers pass string literals.
    auto* watch = new wxTimer;
    // The dialog may be gone by then.
    const wxWeakRef<wxDialog> shown(dialog);
    // The delete is put off with CallAfter: the handler runs inside the timer, and deleting it
    // here would destroy the lambda while it still executes.
    watch->Bind(wxEVT_TIMER, [watch, shown, gesture](wxTimerEvent&) {
        GestureJourney::EndIfStillOpen(shown.get(), gesture);
        watch->CallAfter([watch] { delete watch; });
    });
    watch->StartOnce(CloseWaitMs);
}

} // namespace

// The first match wins, so the order of the tests is part of the result. The group "Funktionen"
// beats whatever the class name says, and a name with both "CAN" and "Eingang" is a "bus value",
// not an "input".
std::string KindOf(const wxString& group, const std::string& className)
{
    if (group == wxGetTranslation("Funktionen"))
        return "block";
    if (className.find("Signal") != std::string::npos)
        return "signal";
    // The search minds upper and lower case: "Modbus" does not contain "MBus" and needs its own
    // place in the list.
    for (const char* bus : {"CAN", "SX", "MBus", "Modbus", "Knx", "NW"})
        if (className.find(bus) != std::string::npos)
            return "bus value";
    if (className.find("Fixwert") != std::string::npos || className.find("Systemwert") != std::string::npos)
        return "fixed value";
    if (className.find("Eingang") != std::string::npos || className.find("SensorStatus") != std::string::npos)
        return "input";
    if (className.find("Aus") != std::string::npos)
        return "output";
    if (className.find("Vexa") != std::string::npos)
        return "device";
    return "other";
}

// Lists the built-in elements depth first, in the order of the tree. The group handed to KindOf is
// the text of the item directly above an element, not that of the topmost folder.
std::vector<CatalogueEntry> CatalogueEntries(wxTreeCtrl& tree)
{
    std::vector<CatalogueEntry> entries;
    // A std::function rather than auto, so that the lambda can call itself by name.
    std::function<void(const wxTreeItemId&, const wxString&)> walk = [&](const wxTreeItemId& item,
                                                                         const wxString& group) {
        // Each level of the recursion needs its own cookie, since the walk below a child runs
        // between GetFirstChild and GetNextChild of this level.
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
             child = tree.GetNextChild(item, cookie)) {
            // An item with this data is an entry and is not searched further. Other items count as
            // groups; one without children adds nothing.
            if (auto* builtin = dynamic_cast<BibTreeItemData_BuiltinElement*>(tree.GetItemData(child))) {
                const std::string className = wxString(builtin->m_classInfo->GetClassName()).utf8_string();
                entries.push_back({tree.GetItemText(child), KindOf(group, className), className});
            } else {
                walk(child, tree.GetItemText(child));
            }
        }
    };
    walk(tree.GetRootItem(), wxString());
    return entries;
}

// googletest takes only ASCII letters, digits and underscores in the name of a parameter, so a
// label like "A-1 b" becomes "A_1_b". Labels must still differ after this, because googletest
// refuses two equal names. An index outside the device types throws from at().
std::string DeviceTestName(const ::testing::TestParamInfo<int>& info)
{
    std::string name = ZoNewDocumentDialog::DeviceTypes().at(size_t(info.param)).label;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Sets the dialog's selection first and the row "Typ" after it, so that the type is given to the
// chosen input. The grid belongs to the dialog and must not be used once that is gone.
wxPropertyGrid* GestureJourney::AnalogInputOne(wxDialog& dialog)
{
    auto* input = dynamic_cast<r700EingangDlg*>(&dialog);
    EXPECT_TRUE(input) << "another dialog came: " << dialog.GetTitle();
    // EXPECT_TRUE records the failure but goes on, so the null has to be caught here.
    if (!input)
        return nullptr;
    pelkotest::Choose(input->GetAuswahl(), wxEVT_COMBOBOX, 1);
    wxPropertyGrid* grid = input->GetPGParam();
    pelkotest::ChooseRow(*grid, grid->GetPropertyByName("Typ"), wxGetTranslation("Analog"));
    return grid;
}

// Collects the texts for failure messages, each in quotes and followed by a space: a label Name
// beside a field holding 7 gives "Name" "7". Hidden windows are read too, while child windows that
// are top level, such as a dialog opened over this one, are left out.
std::string GestureJourney::TextsOf(wxWindow& window)
{
    // A message dialog may be a native one without child windows to walk, so its text is asked
    // from the object itself.
    std::string texts;
    if (auto* message = wxDynamicCast(&window, wxMessageDialog))
        texts += "\"" + (message->GetMessage() + " " + message->GetExtendedMessage()).utf8_string() + "\" ";
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (wxDynamicCast(child, wxStaticText))
            texts += "\"" + child->GetLabel().utf8_string() + "\" ";
        else if (auto* text = wxDynamicCast(child, wxTextCtrl))
            texts += "\"" + text->GetValue().utf8_string() + "\" ";
        texts += TextsOf(*child);
    }
    return texts;
}

// Asked anew on each call, because opening and closing projects changes the answer. Null is what
// CloseDeviceProject waits for as the sign that the project has gone.
Regler* GestureJourney::Device()
{
    return m_drive.Frame().GetActiveRegler();
}

// Null without a device and also for a device without a drawing; Elements turns both into an empty
// list.
d2aCanvasObject* GestureJourney::DeviceRoot()
{
    Regler* device = Device();
    return device && device->GetDrawing() ? device->GetDrawing()->GetRootObject() : nullptr;
}

d2aCanvasCommandProcessor* GestureJourney::History()
{
    Regler* device = Device();
    return device && device->GetDrawing() ? device->GetDrawing()->GetCanvasCommandProcessor() : nullptr;
}

d2aDocument* GestureJourney::Document()
{
    return d2aDocviewProcessor() ? d2aDocviewProcessor()->GetCurrentDocument() : nullptr;
}

// Without a history or a document the members concerned keep the defaults of HistoryState, so this
// can be called with no project open.
HistoryState GestureJourney::StateNow()
{
    HistoryState state;
    if (d2aCanvasCommandProcessor* history = History()) {
        state.steps = history->GetRootGroup()->GetCount();
        state.current = history->GetCurrentCommand();
        state.canRedo = history->CanRedo();
    }
    if (d2aDocument* document = Document())
        state.changes = document->GetModificationCount();
    return state;
}

// True once the new device's own drawing is the one in the displayed part and its window is on the
// screen. Waiting for the device alone would let the next gesture go to a part that still shows
// another drawing or none.
bool GestureJourney::NewProjectWith(int devType)
{
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<ZoNewDocumentDialog>(
        answers, [devType](ZoNewDocumentDialog& dialog) { dialog.SetSelDevType(devType); }, wxID_OK);
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileNew().GetId());
    return ProgramDriver::Until([&] {
        Regler* device = Device();
        return device && m_drive.Part() && m_drive.Part()->GetDrawing() == device->GetDrawing() &&
               m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
    });
}

// Takes the direct children of the root, not what is nested in them. Objects marked as released
// can still be in the list and are left out. The pointers are borrowed from the drawing.
std::vector<d2aCanvasObject*> GestureJourney::Elements()
{
    std::vector<d2aCanvasObject*> found;
    if (d2aCanvasObject* root = DeviceRoot())
        for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
            if (child && !child->GetRelease())
                found.push_back(child.Get());
    return found;
}

// Compares addresses and never looks into the element, so it can be asked about one that has been
// removed.
bool GestureJourney::OnDrawing(const d2aCanvasObject* element)
{
    const std::vector<d2aCanvasObject*> elements = Elements();
    return std::find(elements.begin(), elements.end(), element) != elements.end();
}

// Finds the new element by comparing the drawing before and after the click. Exactly one more is
// accepted: from 3 elements to 4 gives the new one, from 3 to 5 gives null, as does a click that
// fails.
d2aCanvasObject* GestureJourney::PlaceEntry(const wxString& label, const wxPoint2DDouble& at)
{
    const std::vector<d2aCanvasObject*> before = Elements();
    if (!m_drive.ClickTreeItem(label))
        return nullptr;
    m_drive.LeaveDrawing();
    // The pointer first comes to a spot 500 units short of the target on both axes, so that it
    // moves across the drawing before the click.
    m_drive.MoveTo(at.m_x - 500, at.m_y - 500);
    if (!m_drive.ClickAt(at.m_x, at.m_y))
        return nullptr;
    // The result of the wait is not used; the count below decides, also when the time has run out.
    ProgramDriver::Until([&] { return Elements().size() > before.size(); }, 10000);
    const std::vector<d2aCanvasObject*> now = Elements();
    if (now.size() != before.size() + 1)
        return nullptr;
    for (d2aCanvasObject* element : now)
        if (std::find(before.begin(), before.end(), element) == before.end())
            return element;
    return nullptr;
}

wxPoint2DDouble GestureJourney::CentreOf(d2aCanvasObject& element)
{
    return element.GetBbox().GetCentre();
}

// Clicks 4 percent inside the corner of the smallest visible coordinates: with 0 to 1000 by 0 to
// 500 in view, at (40, 20). That is empty paper only as long as the journey places nothing there,
// and a part must be open.
void GestureJourney::ClickEmptyPaper()
{
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double width = drawer->GetVisibleMaxX() - drawer->GetVisibleMinX();
    const double height = drawer->GetVisibleMaxY() - drawer->GetVisibleMinY();
    m_drive.ClickAt(drawer->GetVisibleMinX() + width * 0.04, drawer->GetVisibleMinY() + height * 0.04);
}

// The click comes first so that the key goes to the drawing and not to the window that had the
// focus before.
void GestureJourney::KeyOnPaper(int keycode, int modifiers)
{
    ClickEmptyPaper();
    m_drive.Key(keycode, modifiers);
    ProgramDriver::Settle(5);
}

// Starts the text at 30 percent of the visible width and 60 percent of the height, so at (300,
// 600) with 0 to 1000 in view both ways. Keys are sent byte by byte, which means that the text has
// to be plain ASCII.
void GestureJourney::TypeText(const std::string& text)
{
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double x = drawer->GetVisibleMinX() + (drawer->GetVisibleMaxX() - drawer->GetVisibleMinX()) * 0.3;
    const double y = drawer->GetVisibleMinY() + (drawer->GetVisibleMaxY() - drawer->GetVisibleMinY()) * 0.6;
    m_drive.ClickTool(CmdMenu_PushTool_DrawText().GetId());
    m_drive.AwaitClickOfItsOwn();
    m_drive.ClickAt(x, y);
    for (const char key : text)
        m_drive.Key(key);
    // Another tool is chosen after the last key, so that later clicks do not go to the text tool.
    m_drive.ClickTool(CmdMenu_PushTool_Ma1().GetId());
    ProgramDriver::Settle();
}

// An editor that has ended its loop may still be among the top level windows until it is
// destroyed, hence the test for IsModal.
ZoDrawingEditorModal* GestureJourney::RunningSymbolEditor()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* editor = dynamic_cast<ZoDrawingEditorModal*>(window); editor && editor->IsModal())
            return editor;
    return nullptr;
}

// The gesture may not return before the editor closes, so the body cannot simply follow it. A
// timer started beforehand keeps ticking inside the editor's modal loop and starts the body from
// there. False means that the body did not run to its end.
bool GestureJourney::InSymbolEditorOpenedBy(const std::function<void()>& gesture,
                                            const std::function<void(ZoDrawingEditorModal&)>& body)
{
    bool ran = false;
    bool scheduled = false;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ZoDrawingEditorModal* editor = RunningSymbolEditor();
        // The timer goes on every 50 ms while the body runs and handles events; without the flag
        // the body would be started again.
        if (!editor || scheduled)
            return;
        scheduled = true;
        wxTheApp->CallAfter([&, editor] {
            ProgramDriver::Settle();
            body(*editor);
            ran = true;
            // The body may have closed the editor itself, and EndModal is meant for a dialog that
            // is still modal.
            if (RunningSymbolEditor() == editor)
                editor->EndModal(wxID_CANCEL);
        });
    });
    watch.Start(50);
    gesture();
    // Covers a gesture that returns before the editor has opened: both the end of the body and the
    // closing of the editor are awaited.
    ProgramDriver::Until([&] { return ran && !RunningSymbolEditor(); }, 10000);
    watch.Stop();
    ProgramDriver::Settle();
    return ran;
}

// Does nothing without a project. A question that closing brings up is answered with No, so
// changes are dropped.
void GestureJourney::CloseDeviceProject()
{
    if (!Device())
        return;
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    Menu(CmdMenu_FileClose().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Device() == nullptr; })) << "the project stayed open";
}

// Both the kind of dialog and the title count. The title is compared in translation, so the test
// holds in whichever language the program runs; another message box with the same title counts as
// a report as well.
bool GestureJourney::IsConnectionReport(wxDialog& dialog)
{
    return wxDynamicCast(&dialog, wxMessageDialog) && dialog.GetTitle() == wxGetTranslation("Fehler");
}

// Gives the number of dialogs shown, not counting a report. A report followed by the element's
// dialog is 2 - 1 = 1, a report alone 1 - 1 = 0. The string behind report must be empty on entry,
// since text in it is the sign that a report came.
size_t GestureJourney::DoubleClickAnswered(const wxPoint2DDouble& at, pelkotest::ModalAnswers::Answer answer,
                                           std::string* report)
{
    pelkotest::ModalAnswers answers;
    // Whether a report comes first is known only when a dialog is there. If it is one, its text is
    // kept, the real answer is queued for the next dialog and the report is closed with OK;
    // otherwise the real answer is used at once.
    if (report)
        answers.Then([&answers, &answer, report](wxDialog* dialog) {
            if (!IsConnectionReport(*dialog))
                return answer(dialog);
            *report = TextsOf(*dialog);
            answers.Then(std::move(answer));
            return int(wxID_OK);
        });
    else
        answers.Then(std::move(answer));
    m_drive.AwaitClickOfItsOwn();
    m_drive.LeaveDrawing();
    if (!m_drive.DoubleClickAt(at.m_x, at.m_y))
        return 0;
    // Ends early when the queued answers are used up. Where no dialog opens, the full 1500 ms pass
    // and the count stays 0.
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 1500);
    ProgramDriver::Settle(10);
    // A dialog that was not shown leaves its answer for no one.
    return answers.Shown() - (report && !report->empty() ? 1 : 0);
}

// The pointer is null when the dialog was destroyed in the meantime. One that has ended its loop
// but still exists is not modal any more and counts as closed.
void GestureJourney::EndIfStillOpen(wxDialog* dialog, const char* gesture)
{
    if (!dialog || !dialog->IsModal())
        return;
    ADD_FAILURE() << "\"" << dialog->GetTitle() << "\" stayed open after " << gesture;
    dialog->EndModal(wxID_CANCEL);
}

// The answer keeps a pointer to this journey, so it must not be used after the journey has gone.
pelkotest::ModalAnswers::Answer GestureJourney::Escape()
{
    return [this](wxDialog* dialog) {
        // Keys go to the window under the pointer on a display without a
        // window manager.
        m_drive.Simulator().MouseMove(dialog->GetScreenRect().GetPosition() + wxPoint(20, 20));
        m_drive.Simulator().Char(WXK_ESCAPE);
        WatchClosing(dialog, "Escape");
        return int(wxID_NONE);
    };
}

// With the button found, the dialog ends by the real click at its centre. Without it the id itself
// is the answer, so that the dialog closes and the journey goes on after the recorded failure.
pelkotest::ModalAnswers::Answer GestureJourney::ClickButton(int id, const char* name, const char* gesture)
{
    return [this, id, name, gesture](wxDialog* dialog) {
        wxButton* button = ButtonOf(*dialog, id);
        EXPECT_TRUE(button && button->IsShownOnScreen())
            << "\"" << dialog->GetTitle() << "\" has no " << name << "; it says: " << TextsOf(*dialog);
        if (!button)
            return id;
        m_drive.Simulator().MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        m_drive.Simulator().MouseClick();
        WatchClosing(dialog, gesture);
        return int(wxID_NONE);
    };
}

pelkotest::ModalAnswers::Answer GestureJourney::ClickCancel()
{
    return ClickButton(wxID_CANCEL, "Abbrechen", "a click on Abbrechen");
}

pelkotest::ModalAnswers::Answer GestureJourney::ClickOk()
{
    return ClickButton(wxID_OK, "OK", "a click on OK");
}

// The drive is put off with CallAfter, so that it runs in the dialog's own event loop after this
// answer has returned. It has to end the dialog itself, for example with EndDialogBy. The watch
// starts when the drive is done, so a long drive does not use up the closing time.
pelkotest::ModalAnswers::Answer GestureJourney::Driven(std::function<void(wxDialog&)> drive)
{
    return [drive](wxDialog* dialog) {
        dialog->CallAfter([dialog, drive] {
            drive(*dialog);
            WatchClosing(dialog, "the journey in it");
        });
        return int(wxID_NONE);
    };
}

// A connection report in front of the element's dialog is closed and left out of the count; its
// text is dropped here.
size_t GestureJourney::DriveDialog(d2aCanvasObject& element, std::function<void(wxDialog&)> drive)
{
    std::string report;
    return DoubleClickAnswered(CentreOf(element), Driven(std::move(drive)), &report);
}

const char* GestureJourney::NameOf(Entering entering)
{
    switch (entering) {
    case Entering::Typed:
        return "typed";
    case Entering::Pasted:
        return "pasted";
    case Entering::FromContextMenu:
        return "pasted from the context menu";
    case Entering::ByMiddleClick:
        return "pasted by a middle click";
    }
    return "";
}

// Spin controls are read by their text and not their number, so that what was typed can be
// compared letter by letter. Another kind of control is a failure and gives an empty string.
wxString GestureJourney::ShownBy(wxWindow& control)
{
    if (auto* text = wxDynamicCast(&control, wxTextCtrl))
        return text->GetValue();
    if (auto* spin = wxDynamicCast(&control, wxSpinCtrl))
        return spin->GetTextValue();
    if (auto* spin = wxDynamicCast(&control, wxSpinCtrlDouble))
        return spin->GetTextValue();
    ADD_FAILURE() << "no text field: " << control.GetClassInfo()->GetClassName();
    return wxString();
}

// An empty shown means that the row is to show the text as entered. With text "007" and shown "7"
// the wait is for "7".
bool GestureJourney::TypeIntoRow(wxPropertyGrid& grid, wxPGProperty* row, const wxString& text,
                                 const wxString& shown, Entering how)
{
    const wxString expected = shown.empty() ? text : shown;
    if (!row) {
        ADD_FAILURE() << "no row to type " << text << " into";
        return false;
    }
    // The click below is made on the screen, so the row must be scrolled into view first and the
    // grid given time to do it.
    grid.EnsureVisible(row);
    ProgramDriver::Settle(5);
    const wxRect rect = grid.GetPropertyRect(row, row);
    // The row's place counts from the top of the whole list and is turned into one in the visible
    // part. With the splitter at 150, a row at y 400 that is 20 high and a list scrolled by 300,
    // (162, 410) becomes (162, 110).
    const wxPoint cell =
        grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 12, rect.y + rect.height / 2));
    m_drive.ClickScreen(grid.ClientToScreen(cell));
    auto* field = wxDynamicCast(grid.GetEditorControl(), wxTextCtrl);
    // The field is looked up on each try, because the click makes the grid create an editor for
    // the new row and the one found before may belong to the old row.
    ProgramDriver::Until([&] {
        field = wxDynamicCast(grid.GetEditorControl(), wxTextCtrl);
        return grid.GetSelection() == row && field && field->IsShownOnScreen();
    });
    if (!field) {
        ADD_FAILURE() << "a click on the value of " << row->GetLabel() << " opens no field";
        return false;
    }
    Enter(*field, text, how);
    ProgramDriver::Until([&] { return field->GetValue() == expected; }, 2000);
    EXPECT_EQ(field->GetValue(), expected) << NameOf(how) << " " << text << " into " << row->GetLabel();
    return field->GetValue() == expected;
}

// Follows the same rule for an empty shown as TypeIntoRow. The screenshot is taken only on a
// failure, since googletest evaluates the streamed message only then.
bool GestureJourney::TypeIntoField(wxTextCtrl& field, const wxString& text, const wxString& shown,
                                   Entering how)
{
    const wxString expected = shown.empty() ? text : shown;
    ClickInto(field);
    Enter(field, text, how);
    ProgramDriver::Until([&] { return field.GetValue() == expected; }, 2000);
    EXPECT_EQ(field.GetValue(), expected)
        << NameOf(how) << " " << text << " into the field " << field.GetName() << ": "
        << m_drive.Shot("typed-field", wxGetTopLevelParent(&field));
    return field.GetValue() == expected;
}

// Unlike TypeIntoField this expects no certain text but hands back what the control made of it. If
// the control shows the same as before, the wait takes its full second and no failure is recorded.
wxString GestureJourney::EnterInto(wxWindow& control, const wxString& text, Entering how)
{
    ClickInto(control);
    const wxString before = ShownBy(control);
    Enter(control, text, how);
    // What the control makes of it comes with the last key, or with the
    // other program's answer to the paste.
    ProgramDriver::Until([&] { return ShownBy(control) != before; }, 1000);
    ProgramDriver::Settle(10);
    return ShownBy(control);
}

// A point in the text near the left edge: 20 DIP in, or the middle of a narrower control. At
// normal scale a width of 200 gives 20 and a width of 30 gives 15.
wxPoint GestureJourney::TextOf(wxWindow& control)
{
    const wxRect area = control.GetScreenRect();
    return wxPoint(area.x + std::min(area.width / 2, control.FromDIP(20)), area.y + area.height / 2);
}

void GestureJourney::ClickInto(wxWindow& control)
{
    m_drive.ClickScreen(TextOf(control));
    // The toolkit does not tell the focus of a window in front that no
    // window manager made active: the typed text shows it came. Under a
    // window manager the click first makes the dialog active, which on a
    // loaded machine may come after the keys typed next.
    if (ProgramDriver::UnderWindowManager())
        ProgramDriver::Until(
            [&control] {
                // In a control made of several windows an inner one may take the focus, so
                // descendants count too.
                wxWindow* focus = wxWindow::FindFocus();
                return focus && (focus == &control || control.IsDescendant(focus));
            },
            2000);
    ProgramDriver::Settle(5);
}

void GestureJourney::Enter(wxWindow& control, const wxString& text, Entering how)
{
    using pelkotest::UserKeys;
    // All it shows selected, so that the text replaces it.
    m_drive.Key('A', wxMOD_CONTROL);
    // No case waits for the text to arrive. The callers do that, by watching what the control
    // shows.
    switch (how) {
    case Entering::Typed:
        m_drive.Simulator().Text(text.utf8_str());
        return;
    case Entering::Pasted:
        EXPECT_TRUE(UserKeys::Paste(text)) << "no other program took the clipboard";
        return;
    case Entering::FromContextMenu:
        EXPECT_TRUE(UserKeys::Offer(UserKeys::Selection::Clipboard, text))
            << "no other program took the clipboard";
        // Over the selection the menu's third row, after Ausschneiden and
        // Kopieren.
        m_drive.AwaitClickOfItsOwn();
        m_drive.MoveToScreen(TextOf(control));
        m_drive.Simulator().MouseClick(wxMOUSE_BTN_RIGHT);
        ProgramDriver::Settle(20);
        // The first Down marks the first row, so three of them reach the third.
        for (int row = 0; row < 3; ++row)
            m_drive.Key(WXK_DOWN);
        m_drive.Key(WXK_RETURN);
        return;
    case Entering::ByMiddleClick:
        // A middle click inserts at the pointer and does not replace the selection, so the old
        // text has to go first. The offer comes after Ctrl+A, because selecting in the field can
        // itself take over the primary selection.
        m_drive.Key(WXK_DELETE);
        EXPECT_TRUE(UserKeys::Offer(UserKeys::Selection::Primary, text))
            << "no other program took the selection";
        m_drive.AwaitClickOfItsOwn();
        m_drive.MoveToScreen(TextOf(control));
        m_drive.Simulator().MouseClick(wxMOUSE_BTN_MIDDLE);
        return;
    }
}

// Climbs from the control to its top level window and clicks the tab of each notebook page on the
// way that is hidden. A page already shown is left alone, and a control outside notebooks is only
// checked for being on the screen.
bool GestureJourney::ShowPageOf(wxWindow& control)
{
    for (wxWindow* page = &control; page && !page->IsTopLevel(); page = page->GetParent()) {
        auto* book = wxDynamicCast(page->GetParent(), wxNotebook);
        if (!book || page->IsShown())
            continue;
        const int number = book->FindPage(page);
        // The tab is found where the notebook tells it is hit.
        const wxSize size = book->GetClientSize();
        wxPoint tab = wxDefaultPosition;
        // Tries points 4 pixels apart in the top 40 DIP, row by row, until one belongs to the
        // page. The click goes a little further in than that first hit, from (100, 4) to (108, 8),
        // to keep off the tab's edge.
        for (int y = 4; y < std::min(size.y, book->FromDIP(40)) && tab == wxDefaultPosition; y += 4)
            for (int x = 4; x < size.x && tab == wxDefaultPosition; x += 4)
                if (book->HitTest(wxPoint(x, y)) == number)
                    tab = wxPoint(x + 8, y + 4);
        if (tab == wxDefaultPosition) {
            ADD_FAILURE() << "no tab of page " << number << " shows";
            return false;
        }
        m_drive.ClickScreen(book->ClientToScreen(tab));
        ProgramDriver::Until([&] { return book->GetSelection() == number; }, 2000);
        // The page lays its windows out once it shows.
        ProgramDriver::Settle(10);
    }
    return control.IsShownOnScreen();
}

// Gives the first match, depth first, and sets grid only then; on null the caller's grid is
// unchanged. Grids on hidden pages are searched too, so a found row may need ShowPageOf before a
// click.
wxPGProperty* GestureJourney::RowLabelled(wxWindow& window, const wxString& label, wxPropertyGrid*& grid)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* found = wxDynamicCast(child, wxPropertyGrid)) {
            // This iteration leaves out hidden rows and those under a collapsed parent. A category
            // can carry the same label as a row, so categories are passed over.
            for (wxPropertyGridIterator it = found->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
                if ((*it)->GetLabel() == label && !(*it)->IsCategory()) {
                    grid = found;
                    return *it;
                }
            continue;
        }
        if (wxPGProperty* row = RowLabelled(*child, label, grid))
            return row;
    }
    return nullptr;
}

// Skips hidden windows with all they contain, so among notebook pages it finds the grid of the one
// in front.
wxPropertyGrid* GestureJourney::ShownGrid(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen())
            continue;
        if (auto* grid = wxDynamicCast(child, wxPropertyGrid))
            return grid;
        if (wxPropertyGrid* grid = ShownGrid(*child))
            return grid;
    }
    return nullptr;
}

// -1 also stands for a null row and for a property of another kind, so a held -1 cannot be told
// from these.
std::int32_t GestureJourney::HeldBy(wxPGProperty* row)
{
    auto* value = dynamic_cast<WertProperty*>(row);
    return value ? value->GetEditWert().GetWert() : -1;
}

const char* GestureJourney::NameOf(Ending ending)
{
    switch (ending) {
    case Ending::Ok:
        return "a click on OK";
    case Ending::Cancel:
        return "a click on Abbrechen";
    case Ending::Escape:
        break;
    }
    return "Escape";
}

namespace
{

// Notes that the program has taken an Escape from the server, whichever
// window it went to.
class EscapeSeen : public wxEventFilter
{
public:
    // The filter is registered for the whole program and sees events before their handlers do. It
    // stays registered exactly as long as the object lives.
    EscapeSeen() { wxEvtHandler::AddFilter(this); }
    ~EscapeSeen() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        // Either of the two events may be the first to show the key. Both carry a wxKeyEvent, so
        // the type has to be tested before the cast.
        if ((type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) &&
            static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE)
            m_seen = true;
        // Only watches: Event_Skip lets the event go on to its window as usual.
        return Event_Skip;
    }
    bool Seen() const { return m_seen; }

private:
    bool m_seen = false;
};

} // namespace

void GestureJourney::EscapeTwiceIfTyping(wxDialog& dialog)
{
    // Made before the key is sent, so that its arrival cannot be missed. The timer's handler
    // shares it, which keeps the filter registered after this method returns and removes it with
    // the timer.
    auto seen = std::make_shared<EscapeSeen>();
    m_drive.Simulator().Char(WXK_ESCAPE);
    // A first Escape may end only the typing: a dialog still open once the
    // program has taken that Escape gets a second one. Asked before the
    // Escape arrived, a second one would reach whatever comes after the
    // dialog.
    auto* again = new wxTimer;
    const wxWeakRef<wxDialog> shown(&dialog);
    const wxLongLong until = wxGetLocalTimeMillis() + CloseWaitMs;
    // Looks every 100 ms. A dialog that closed needs no second key; an open one gets it once the
    // first was seen. If the first is not seen within 3000 ms, none is sent and the watch that
    // Driven starts deals with the dialog.
    again->Bind(wxEVT_TIMER, [this, again, shown, seen, until](wxTimerEvent&) {
        const bool open = shown && shown->IsModal();
        if (open && !seen->Seen() && wxGetLocalTimeMillis() < until)
            return;
        if (open && seen->Seen())
            m_drive.Simulator().Char(WXK_ESCAPE);
        // Stopped first, so that no further tick can send another Escape before the delete that
        // was put off takes place.
        again->Stop();
        again->CallAfter([again] { delete again; });
    });
    again->Start(100);
}

// Sends the gesture and returns without waiting for the dialog to close. If the button is missing
// or hidden, the failure is recorded and the dialog stays open for the watch of Driven to cancel.
void GestureJourney::EndDialogBy(wxDialog& dialog, Ending ending)
{
    if (ending == Ending::Escape) {
        EscapeTwiceIfTyping(dialog);
        return;
    }
    wxButton* button = ButtonOf(dialog, ending == Ending::Ok ? wxID_OK : wxID_CANCEL);
    if (!button || !button->IsShownOnScreen()) {
        ADD_FAILURE() << "\"" << dialog.GetTitle() << "\" shows no button for " << NameOf(ending);
        return;
    }
    m_drive.ClickScreen(button->GetScreenRect().GetPosition() + button->GetSize() / 2, false);
}

} // namespace programtest
