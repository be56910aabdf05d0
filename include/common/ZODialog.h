// The base of the program's modal edit dialogs and the program's error
// report dialog.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

// Every edit dialog gets the same frame from this base: a vertical main sizer
// for its own controls and a standard button row with OK, an optional
// "OK, ohne Zuweisen" and cancel. The button row is created but left for the
// subclass to append to the main sizer, as a rule at the bottom.
class ZODialog : public wxDialog
{
public:
    // Only for creation by class name: makes no window and no buttons.
    ZODialog();
    ZODialog(wxWindow* parent, wxWindowID id, const wxString& title, bool withNoAssign = false,
             bool resizable = false);
    // Frees the button row when no subclass took it into its sizers.
    ~ZODialog() override;

    // Puts the focus on the initial focus window, then runs modally, no
    // larger than the screen leaves it (ZOKeepWithinRoom).
    int ShowModal() override;
    // A value still being typed into a grid cell is taken on wxID_OK and
    // wxID_NO (the dialog stays open when its row refuses it) and dropped
    // on any other code, before the dialog ends.
    void EndModal(int retCode) override;

    virtual void CreateButtons(bool withNoAssign);

    wxBoxSizer* GetMainSizer() const { return m_mainSizer; }
    wxStdDialogButtonSizer* GetButtonSizer() const { return m_buttonSizer; }
    wxButton* GetOKButton() const { return m_okButton; }
    // Null unless the dialog was made with the no-assign button.
    wxButton* GetNoAssignButton() const { return m_noAssignButton; }
    wxButton* GetCancelButton() const { return m_cancelButton; }
    wxWindow* GetInitialFocus() const { return m_initialFocus; }
    void SetInitialFocus(wxWindow* window) { m_initialFocus = window; }

protected:
    // The typed cell values for ending with retCode, as EndModal takes
    // them; false when a row refused its value.
    bool TakeCellEdits(int retCode);
    // What a subclass binds to the no-assign button: confirms like OK but
    // ends the modal loop with wxID_NO, so the caller leaves the offered
    // assignment out.
    void ConfirmWithoutAssign();

    wxBoxSizer* m_mainSizer = nullptr;
    wxStdDialogButtonSizer* m_buttonSizer = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_noAssignButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxWindow* m_initialFocus = nullptr;

private:
    // Less room than the controls need: the window manager took its frame
    // off the dialog's size as it mapped it, or the user dragged it smaller.
    // The controls keep their places rather than being squeezed, and the
    // dialog asks for its room again.
    void OnSize(wxSizeEvent& event);
    void AskForRoom();
    bool HasRoom();

    wxDECLARE_DYNAMIC_CLASS(ZODialog);
};

// A dialog sized for its contents alone may be taller than a small screen,
// its buttons below the screen's edge: it is made no larger than its
// display's work area leaves below the window manager's title bar, as its
// least size allows, and centred again. Every dialog's least size fits a
// screen of 1024 x 768. The second form takes the work area given.
void ZOKeepWithinRoom(wxDialog& dialog);
void ZOKeepWithinRoom(wxDialog& dialog, const wxRect& area);

// The program's error report: error icon, one-line message, a scrollable
// read-only details text and an OK button. The style carries message-box
// bits; wxCENTRE centres the dialog over its parent (on the screen when it
// has none).
class wxStaticBitmap;

class ZOMessageDlg : public wxDialog
{
public:
    ZOMessageDlg() = default;
    ZOMessageDlg(wxWindow* parent, const wxString& title, const wxString& message, const wxString& details,
                 long style, int detailsWidth);

    // The warning icon in place of the error icon.
    void UseWarningIcon();

private:
    wxStaticBitmap* m_icon = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ZOMessageDlg);
};
