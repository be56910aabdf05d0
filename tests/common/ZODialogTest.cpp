/*
 * Runs live dialogs through showing, resizing, clicking and closing, and checks the sizes, return
 * codes and grid values they end with. ShowModal blocks its caller, so what should happen inside
 * it is handed over beforehand, either with CallAfter, which the dialog's own loop then runs, or
 * as an answer queued in ModalAnswers. Clicks are command events given directly to a button's
 * handler, with no mouse involved. Dialogs that need a layout place the button row in the main
 * sizer themselves, because a plain ZODialog leaves that sizer empty. The small subclasses at file
 * level add what a test must watch or control: focus calls, validity, or a grid cell with text
 * still in its editor.
 */
#include "common/ZODialog.h"
#include "common/ZOPropertyGrid.h"
#include "TestSupport.h"
#include "ToolkitMessages.h"
#include "WindowManagerResize.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/propgrid/props.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{

// Spacers and nested sizers carry no window id and are skipped. The ids come in sizer order, which
// depends on the platform.
std::vector<wxWindowID> ButtonIds(const wxSizer* sizer)
{
    std::vector<wxWindowID> ids;
    for (const wxSizerItem* item : sizer->GetChildren())
        if (item->IsWindow())
            ids.push_back(item->GetWindow()->GetId());
    return ids;
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    // The sizes must match before the data is compared, since the compare below takes its length
    // from the first image alone and would otherwise read past the end of a smaller second one.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    // wxImage holds 3 bytes a pixel, so a 32 x 32 icon compares 3072 bytes. Its alpha is stored
    // apart and does not take part.
    wxImage ia = a.ConvertToImage(), ib = b.ConvertToImage();
    return std::equal(ia.GetData(), ia.GetData() + 3 * ia.GetWidth() * ia.GetHeight(), ib.GetData());
}

// Clicks the button with this id once the dialog's modal loop runs.
void ClickWhenShown(wxDialog& dlg, wxWindowID id)
{
    // The dialog is captured by reference and must outlive the queued call; the id is copied, as
    // the parameter is gone by the time the loop runs. The dialog must contain a window with this
    // id, because the lookup result is used directly.
    dlg.CallAfter([&dlg, id] {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dlg.FindWindow(id));
        dlg.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    });
}

// A window manager learns the size of its own frame around a dialog only as
// it maps it, and the toolkit then takes that frame off the room the dialog
// asked for; a user can also drag a dialog smaller than its controls. The
// controls are never squeezed below their size (the toolkit complains of a
// button lower than its frame), and the dialog gets its room back.
TEST(ZODialog, LessRoomThanItsControlsNeedSqueezesNone)
{
    // The window manager answers asynchronously, so a single wxYield can return before its reply
    // has arrived. Twenty rounds with a 5 ms pause give it at least 100 ms.
    const auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    };
    for (const bool resizable : {false, true}) {
        ZODialog dlg(nullptr, wxID_ANY, "Zu klein", false, resizable);
        dlg.GetMainSizer()->Add(new wxStaticText(&dlg, wxID_ANY, "Signal-Name:"), 0, wxALL, 5);
        dlg.GetMainSizer()->Add(new wxTextCtrl(&dlg, wxID_ANY, "Pumpe_Kessel_1"), 0, wxEXPAND | wxALL, 5);
        dlg.GetMainSizer()->Add(dlg.GetButtonSizer(), 0, wxEXPAND | wxALL, 5);
        dlg.Fit();
        dlg.Show();
        settle();
        // Taken only after settling, when the frame is known; the smaller sizes below all derive
        // from this one and not from each other.
        const wxSize size = dlg.GetSize();
        const wxRect ok = dlg.GetOKButton()->GetRect();
        pelkotest::ToolkitMessageCount messages;
        // The first size takes height only, the second takes both directions, and the third leaves
        // almost nothing for the controls.
        for (const wxSize less : {wxSize(size.x, size.y - 25), wxSize(size.x - 60, size.y - 40), wxSize(4, 26)}) {
            ASSERT_TRUE(pelkotest::ResizeAsWindowManager(dlg, less));
            settle();
            EXPECT_EQ(messages.Count(), 0) << resizable << " " << less.x << " x " << less.y << ": "
                                           << messages.Last();
            EXPECT_EQ(dlg.GetOKButton()->GetSize(), ok.GetSize()) << resizable << " " << less.x;
            // The minimum is asked from the sizer again at each size, so the check follows what
            // the controls need now and not a figure stored before the resize.
            const wxSize room = dlg.GetClientSize(), least = dlg.GetMainSizer()->GetMinSize();
            EXPECT_TRUE(room.x >= least.x && room.y >= least.y)
                << resizable << " " << less.x << ": " << room.x << " x " << room.y << " for " << least.x << " x "
                << least.y;
        }
        // Inside the loop only the button's size is compared. Here its position counts too, so the
        // layout must be back where it started.
        EXPECT_EQ(dlg.GetOKButton()->GetRect(), ok) << resizable;
        dlg.Hide();
    }
}

} // namespace

// A dialog taller than its display's work area leaves it is made as small
// as that room below a title bar, its buttons whole; where the room is
// larger it keeps its size.
TEST(ZODialog, ATallDialogIsMadeNoLargerThanItsDisplayLeavesIt)
{
    ZODialog dlg(nullptr, wxID_ANY, "Hoch", false, true);
    auto* grid = new ZOPropertyGrid(&dlg, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
    for (int i = 0; i < 40; ++i)
        grid->Append(new wxStringProperty(wxString::Format("Zeile %d", i)));
    // Proportion 1 lets the grid absorb a change of height, while the button row below, with
    // proportion 0, keeps its own.
    dlg.GetMainSizer()->Add(grid, 1, wxEXPAND | wxALL, 5);
    dlg.GetMainSizer()->Add(dlg.GetButtonSizer(), 0, wxEXPAND | wxALL, 5);
    // This fits the dialog and makes the fitted size its minimum. The client height of 900 has to
    // be set afterwards, or the fit would undo it.
    dlg.GetMainSizer()->SetSizeHints(&dlg);
    dlg.SetClientSize(dlg.GetClientSize().x, 900);
    const wxSize tall = dlg.GetSize();
    ZOKeepWithinRoom(dlg, wxRect(0, 0, 1600, 1200));
    EXPECT_EQ(dlg.GetSize(), tall) << "the room of 1200 lines holds it";
    pelkotest::ToolkitMessageCount messages;
    ZOKeepWithinRoom(dlg, wxRect(0, 0, 1024, 768 - 32));
    // The room is 768 - 32 = 736 lines high and 30 of them are kept for the title bar, which
    // leaves at most 706 for the dialog. The width already fits and must stay as it was.
    EXPECT_LE(dlg.GetSize().y, 768 - 32 - 30);
    EXPECT_EQ(dlg.GetSize().x, tall.x);
    // The dialog is never shown in this test, so the sizer is run by hand before the button's
    // position is read.
    dlg.Layout();
    EXPECT_LE(dlg.GetOKButton()->GetRect().GetBottom(), dlg.GetClientSize().y) << "the buttons are cut";
    EXPECT_EQ(messages.Count(), 0) << messages.Last();
}

TEST(ZODialog, ButtonRowWithAndWithoutNoAssign)
{
    struct Case {
        bool withNoAssign;
        std::vector<wxWindowID> ids;
    };
    // GTK's platform order puts cancel before the affirmative buttons.
    const Case cases[] = {
        {false, {wxID_CANCEL, wxID_OK}},
        {true, {wxID_NO, wxID_CANCEL, wxID_OK}},
    };
    for (const Case& c : cases) {
        ZODialog dlg(nullptr, wxID_ANY, "t", c.withNoAssign);
        auto ids = ButtonIds(dlg.GetButtonSizer());
        // Sorting both sides takes the platform's button order out of the comparison; a missing,
        // extra or doubled button still fails it.
        std::vector<wxWindowID> sorted = ids, expected = c.ids;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << c.withNoAssign;
        EXPECT_EQ(dlg.GetNoAssignButton() != nullptr, c.withNoAssign);
        EXPECT_EQ(dlg.GetOKButton()->GetLabel(), "OK");
        EXPECT_EQ(dlg.GetCancelButton()->GetLabel(), "Abbrechen");
        if (c.withNoAssign) {
            EXPECT_EQ(dlg.GetNoAssignButton()->GetLabel(), "OK, ohne Zuweisen");
        }
        // The row is the subclass's to place; the main sizer is the dialog's.
        EXPECT_EQ(dlg.GetSizer(), dlg.GetMainSizer());
        EXPECT_EQ(dlg.GetMainSizer()->GetItemCount(), 0u);
        EXPECT_EQ(dlg.GetInitialFocus(), dlg.GetOKButton());
    }
}

TEST(ZODialog, StyleAndEventBlocking)
{
    for (bool resizable : {false, true}) {
        ZODialog dlg(nullptr, wxID_ANY, "t", false, resizable);
        long style = dlg.GetWindowStyleFlag();
        for (long bit : {wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxTAB_TRAVERSAL})
            EXPECT_TRUE(style & bit) << bit;
        // Of the style bits checked here only the resize border depends on the constructor
        // argument; the four above must be present in both cases.
        EXPECT_EQ((style & wxRESIZE_BORDER) != 0, resizable);
        // With this extra style wxWidgets stops command events at the dialog, so they do not
        // travel on to the handlers of a parent window.
        EXPECT_EQ(dlg.GetExtraStyle() & wxWS_EX_BLOCK_EVENTS, wxWS_EX_BLOCK_EVENTS);
    }
}

TEST(ZODialog, DefaultConstructorMakesNoWindow)
{
    // Creating by class name goes through the wxWidgets class information and the default
    // constructor, the first half of two-step creation. Neither the native window nor the buttons
    // exist at that point, so code that gets such an object must expect a null OK button.
    wxObject* obj = wxCreateDynamicObject("ZODialog");
    ASSERT_NE(obj, nullptr);
    auto* dlg = wxDynamicCast(obj, ZODialog);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->GetHandle());
    EXPECT_EQ(dlg->GetOKButton(), nullptr);
    EXPECT_TRUE(wxClassInfo::FindClass("ZODialog")->IsKindOf(wxCLASSINFO(wxDialog)));
    EXPECT_TRUE(wxClassInfo::FindClass("ZOMessageDlg")->IsKindOf(wxCLASSINFO(wxDialog)));
    delete obj;
}

// Records that the dialog gave it the focus before its modal loop ran.
class FocusSpy : public wxButton
{
public:
    FocusSpy(wxWindow* parent) : wxButton(parent, wxID_ANY, "spy") {}
    void SetFocus() override
    {
        ++m_calls;
        // Overwritten by each call, so it describes the last one: a further call after the dialog
        // appeared would turn it false and fail the test, even if the first call came in time.
        m_beforeShown = !GetParent()->IsShown();
        wxButton::SetFocus();
    }
    int m_calls = 0;
    bool m_beforeShown = false;
};

TEST(ZODialog, ShowModalFocusesInitialWindowAndReturnsCode)
{
    ZODialog dlg(nullptr, wxID_ANY, "t");
    auto* spy = new FocusSpy(&dlg);
    dlg.GetMainSizer()->Add(spy);
    dlg.GetMainSizer()->Add(dlg.GetButtonSizer());
    dlg.Fit();
    dlg.SetInitialFocus(spy);
    // EndModal needs a running modal loop, hence the queued call. Its argument is what ShowModal
    // returns.
    dlg.CallAfter([&] { dlg.EndModal(wxID_CANCEL); });
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
    EXPECT_GE(spy->m_calls, 1);
    EXPECT_TRUE(spy->m_beforeShown);
}

// A subclass that offers the no-assign button and refuses invalid data.
class NoAssignDlg : public ZODialog
{
public:
    // The last argument asks for the no-assign button. Without it GetNoAssignButton gives null,
    // and the Bind below would have nothing to bind to.
    NoAssignDlg() : ZODialog(nullptr, wxID_ANY, "t", true)
    {
        m_mainSizer->Add(m_buttonSizer);
        m_noAssignButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfirmWithoutAssign(); });
    }
    bool Validate() override { return m_valid; }
    bool m_valid = true;
};

TEST(ZODialog, NoAssignConfirmsOnlyValidData)
{
    NoAssignDlg dlg;
    ClickWhenShown(dlg, wxID_NO);
    EXPECT_EQ(dlg.ShowModal(), wxID_NO);

    // Queued calls run in order: the click comes first and must leave the dialog open, then the
    // second call ends it with wxID_CANCEL. Without that second call a refused click would leave
    // ShowModal waiting forever.
    dlg.m_valid = false;
    ClickWhenShown(dlg, wxID_NO);
    dlg.CallAfter([&] { dlg.EndModal(wxID_CANCEL); });
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}

TEST(ZOMessageDlg, LayoutIconAndDetails)
{
    // A warning bit still gets the error icon; without wxCENTRE the dialog
    // is not centred (not checked: the window manager decides).
    const wxString details = wxString('x', 5000);
    ZOMessageDlg dlg(nullptr, "Fehler", "Read failed", details, wxOK | wxICON_WARNING, 500);
    EXPECT_EQ(dlg.GetTitle(), "Fehler");
    EXPECT_TRUE(dlg.GetWindowStyleFlag() & wxRESIZE_BORDER);

    auto* text = wxDynamicCast(dlg.FindWindow(wxID_STATIC), wxWindow);
    wxTextCtrl* field = nullptr;
    wxStaticBitmap* icon = nullptr;
    // The message is found by its id, the field and the icon by their class. If there were several
    // children of one class, the last would be kept.
    for (wxWindow* child : dlg.GetChildren()) {
        if (auto* t = wxDynamicCast(child, wxTextCtrl))
            field = t;
        if (auto* b = wxDynamicCast(child, wxStaticBitmap))
            icon = b;
    }
    ASSERT_NE(text, nullptr);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(field->IsMultiLine());
    EXPECT_FALSE(field->IsEditable());
    EXPECT_EQ(field->GetValue(), details);
    EXPECT_GE(field->GetSize().x, 500);

    // The second compare shows that the art provider really has two different pictures; if they
    // were equal, the first would not tell which icon was used.
    EXPECT_TRUE(SamePixels(icon->GetBitmap(), wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX)));
    EXPECT_FALSE(SamePixels(icon->GetBitmap(), wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX)));

    // The details field grows with the dialog.
    wxSize before = field->GetSize();
    dlg.SetSize(dlg.GetSize() + wxSize(200, 200));
    dlg.Layout();
    EXPECT_GT(field->GetSize().x, before.x);
    EXPECT_GT(field->GetSize().y, before.y);
    EXPECT_EQ(dlg.FindWindow(wxID_OK)->GetLabel(), "OK");
}

TEST(ZOMessageDlg, CentredOnScreenAndClosedByOk)
{
    ZOMessageDlg dlg(nullptr, "Fehler", "m", "d", wxCENTRE | wxOK | wxICON_ERROR, 550);
    const wxRect screen(wxGetDisplaySize());
    // The centre is the top left corner plus half the size. Halving whole pixels rounds, hence the
    // tolerance of 2: on a screen 1280 wide, 638 to 642 pass.
    const wxPoint centre = dlg.GetRect().GetPosition() + dlg.GetSize() / 2;
    EXPECT_NEAR(centre.x, screen.width / 2, 2);
    EXPECT_NEAR(centre.y, screen.height / 2, 2);
    ClickWhenShown(dlg, wxID_OK);
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
}

// A dialog whose grid has a row for 0 to 10 holding 5, with a value typed
// into its cell and not yet taken, as the user leaves it without Enter.
class TypedCellDlg : public ZODialog
{
public:
    TypedCellDlg() : ZODialog(nullptr, wxID_ANY, "t", true)
    {
        m_grid = new ZOPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
        m_row = m_grid->Append(new wxIntProperty("Wert", wxPG_LABEL, 5));
        m_row->SetAttribute(wxPG_ATTR_MIN, 0);
        m_row->SetAttribute(wxPG_ATTR_MAX, 10);
        // Counts the values the grid has accepted; text that is merely typed does not raise this
        // event.
        m_grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent&) { ++m_changed; });
        m_mainSizer->Add(m_grid, 1, wxEXPAND);
        m_mainSizer->Add(m_buttonSizer);
        m_noAssignButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfirmWithoutAssign(); });
        Fit();
    }
    // Needs the row's editor to be a text control. The ASSERT macros leave only this method when
    // they fail, so the calling test carries on after it.
    void Type(const wxString& text)
    {
        m_grid->SelectProperty(m_row, true);
        auto* field = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
        ASSERT_TRUE(field);
        // SetValue sends a text event, as typing does, and that is how the grid learns of the
        // edit. ChangeValue would send none and leave the editor unmodified.
        field->SetValue(text);
        ASSERT_TRUE(m_grid->IsEditorsValueModified());
    }
    // Gives the value the grid has taken, not the editor's text: after Type("7") it is still 5
    // until the dialog is confirmed.
    long Held() const { return m_row->GetValue().GetLong(); }

    ZOPropertyGrid* m_grid = nullptr;
    wxPGProperty* m_row = nullptr;
    int m_changed = 0;
};

TEST(ZODialog, TypedCellValueIsTakenByConfirmingAndDroppedOtherwise)
{
    struct Case {
        const char* typed;
        wxWindowID button; // wxID_NONE: EndModal(wxID_CANCEL), as Escape and the close box end it
        int code;
        long held;
        int changed;
    };
    // Both confirming buttons take the 7 and raise one change event. Cancel and a plain EndModal
    // leave the row at 5 with no event.
    const Case cases[] = {
        {"7", wxID_OK, wxID_OK, 7, 1},
        {"7", wxID_NO, wxID_NO, 7, 1},
        {"7", wxID_CANCEL, wxID_CANCEL, 5, 0},
        {"7", wxID_NONE, wxID_CANCEL, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " " << c.button);
        TypedCellDlg dlg;
        // Typing and clicking share one queued call, so no other event is dispatched between them
        // that could take the value before the button does.
        dlg.CallAfter([&] {
            dlg.Type(c.typed);
            if (c.button == wxID_NONE) {
                dlg.EndModal(wxID_CANCEL);
                return;
            }
            wxCommandEvent click(wxEVT_BUTTON, c.button);
            click.SetEventObject(dlg.FindWindow(c.button));
            dlg.FindWindow(c.button)->GetEventHandler()->ProcessEvent(click);
        });
        EXPECT_EQ(dlg.ShowModal(), c.code);
        EXPECT_EQ(dlg.Held(), c.held);
        EXPECT_EQ(dlg.m_changed, c.changed);
    }
}

TEST(ZODialog, RefusedTypedValueKeepsTheDialogOpen)
{
    for (const wxWindowID button : {wxID_OK, wxID_NO}) {
        TypedCellDlg dlg;
        bool stayed = false;
        pelkotest::ModalAnswers answers;
        // The first answer stands in for the user of the dialog itself. The 20 is above the row's
        // maximum of 10, so the click brings up the row's message, which uses the second answer
        // while this one is still running.
        answers.Then([&](wxDialog*) {
            dlg.Type("20");
            wxCommandEvent click(wxEVT_BUTTON, button);
            click.SetEventObject(dlg.FindWindow(button));
            dlg.FindWindow(button)->GetEventHandler()->ProcessEvent(click);
            // Read straight after the click, before this answer ends the dialog with wxID_CANCEL;
            // later it could no longer tell a refused click from an accepted one.
            stayed = dlg.IsModal();
            return int(wxID_CANCEL);
        });
        answers.Then(wxID_OK); // the row's message
        EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL) << button;
        EXPECT_TRUE(stayed) << button;
        EXPECT_EQ(answers.Shown(), 2u) << "the row's message, " << button;
        EXPECT_EQ(dlg.Held(), 5) << button;
    }
}

TEST(ZODialog, TypedCellValueStaysOutOfADialogBeingDestroyed)
{
    // Kept outside the dialog, since m_changed is gone once the dialog is deleted.
    int changed = 0;
    {
        auto* dlg = new TypedCellDlg;
        dlg->Show();
        dlg->Type("7");
        // Handlers bound last are called first, and this one does not skip the event. A change
        // raised during destruction is therefore counted here and does not reach the handler that
        // writes to the dialog's own member.
        dlg->m_grid->Bind(wxEVT_PG_CHANGED, [&](wxPropertyGridEvent&) { ++changed; });
        delete dlg;
    }
    EXPECT_EQ(changed, 0);
}
