/*
 * Gives dialogs a common frame: a main sizer, a row of OK and cancel buttons with an optional
 * third, and a size that is neither too small for the content nor, when shown modally, too large
 * for the display. Closing goes through EndModal, which first takes or discards what is being
 * typed in property grid cells and keeps the dialog open if a value is refused. ZOMessageDlg is a
 * separate dialog showing a message with an icon and a read-only details field.
 */
#include "common/ZODialog.h"

#include "common/ZOPropertyGrid.h"

#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(ZODialog, wxDialog);
wxIMPLEMENT_DYNAMIC_CLASS(ZOMessageDlg, wxDialog);

ZODialog::ZODialog() = default;

ZODialog::ZODialog(wxWindow* parent, wxWindowID id, const wxString& title, bool withNoAssign, bool resizable)
{
    // Command events of the dialog's controls stay in the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
    if (resizable)
        style |= wxRESIZE_BORDER;
    Create(parent, id, title, wxDefaultPosition, wxDefaultSize, style, wxDialogNameStr);
    CreateButtons(withNoAssign);
}

ZODialog::~ZODialog()
{
    // A row in the dialog's sizers goes with them; one that no subclass
    // took belongs to nobody else. Its buttons are the dialog's children.
    wxSizer* top = GetSizer();
    // The search goes into nested sizers too; deleting a row that one of them holds would free it
    // twice.
    if (m_buttonSizer && !(top && (top == m_buttonSizer || top->GetItem(m_buttonSizer, true))))
        delete m_buttonSizer;
}

// The button row is made but not put into the main sizer; a subclass places it where its layout
// wants it.
void ZODialog::CreateButtons(bool withNoAssign)
{
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_mainSizer);
    Bind(wxEVT_SIZE, &ZODialog::OnSize, this);
    m_buttonSizer = new wxStdDialogButtonSizer();

    m_okButton = new wxButton(this, wxID_OK, _("OK"));
    // Enter in a field of the dialog confirms it as OK does.
    m_okButton->SetDefault();
    m_initialFocus = m_okButton;
    m_buttonSizer->AddButton(m_okButton);
    if (withNoAssign) {
        m_noAssignButton = new wxButton(this, wxID_NO, _("OK, ohne Zuweisen"));
        m_buttonSizer->AddButton(m_noAssignButton);
    }
    m_cancelButton = new wxButton(this, wxID_CANCEL, _("Abbrechen"));
    m_buttonSizer->AddButton(m_cancelButton);
    // Realize puts the buttons into the platform's order and so comes after the last AddButton.
    m_buttonSizer->Realize();
}

bool ZODialog::HasRoom()
{
    wxSizer* sizer = GetSizer();
    if (!sizer)
        return true;
    const wxSize least = sizer->GetMinSize();
    const wxSize room = GetClientSize();
    return room.x >= least.x && room.y >= least.y;
}

void ZODialog::OnSize(wxSizeEvent& event)
{
    if (HasRoom()) {
        event.Skip();
        return;
    }
    // Without Skip the toolkit does not lay out at the too small size. Growing waits until this
    // size event is done, and the size event it causes then finds room.
    CallAfter(&ZODialog::AskForRoom);
}

void ZODialog::AskForRoom()
{
    // Asked again, as the size may have changed since the call was queued. Past this line a sizer
    // exists, since HasRoom is true without one.
    if (HasRoom() || IsBeingDeleted())
        return;
    const wxSize least = GetSizer()->GetMinSize();
    const wxSize room = GetClientSize();
    // Each direction only grows: a client area of 420 x 280 with a least size of 400 x 300 becomes
    // 420 x 300.
    SetClientSize(wxSize(std::max(room.x, least.x), std::max(room.y, least.y)));
}

void ZOKeepWithinRoom(wxDialog& dialog)
{
    const int index = wxDisplay::GetFromWindow(&dialog);
    ZOKeepWithinRoom(dialog, wxDisplay(index == wxNOT_FOUND ? 0u : unsigned(index)).GetClientArea());
}

void ZOKeepWithinRoom(wxDialog& dialog, const wxRect& area)
{
    // The window manager's title bar above the dialog.
    constexpr int TitleBar = 30;
    // An area of 1024 x 600 leaves 1024 x 570; a dialog of 900 x 700 becomes 900 x 570 and is
    // centred, while one that fits keeps its size and place.
    const wxSize room(area.width, area.height - TitleBar);
    const wxSize size = dialog.GetSize();
    if (area.IsEmpty() || (size.x <= room.x && size.y <= room.y))
        return;
    dialog.SetSize(wxSize(std::min(size.x, room.x), std::min(size.y, room.y)));
    dialog.Centre(wxBOTH);
}

int ZODialog::ShowModal()
{
    ZOKeepWithinRoom(*this);
    if (m_initialFocus)
        m_initialFocus->SetFocus();
    return wxDialog::ShowModal();
}

void ZODialog::EndModal(int retCode)
{
    if (TakeCellEdits(retCode))
        wxDialog::EndModal(retCode);
}

bool ZODialog::TakeCellEdits(int retCode)
{
    // Both OK buttons take the typed cell values, and a refused one returns false; any other code
    // discards them and lets the dialog close.
    if (retCode == wxID_OK || retCode == wxID_NO)
        return ZOCommitCellEdits(*this);
    ZODiscardCellEdits(*this);
    return true;
}

void ZODialog::ConfirmWithoutAssign()
{
    // The toolkit runs these checks by itself for the affirmative button, not for wxID_NO, so they
    // are made here; if either fails, the dialog stays open.
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_NO);
}

ZOMessageDlg::ZOMessageDlg(wxWindow* parent, const wxString& title, const wxString& message,
                           const wxString& details, long style, int detailsWidth)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               style | wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER, wxDialogNameStr)
{
    const int border = FromDIP(5);

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND, 0);
    m_icon =
        new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_ERROR, wxART_MESSAGE_BOX));
    row->Add(m_icon, 0, wxALL, 2 * border);
    row->Add(new wxStaticText(this, wxID_STATIC, message), 1, wxRIGHT | wxTOP | wxBOTTOM, border);

    auto* text = new wxTextCtrl(this, wxID_STATIC, details, wxDefaultPosition,
                                wxSize(detailsWidth, wxDefaultCoord), wxTE_MULTILINE | wxTE_READONLY);
    // Room for a few lines: in a field of one line the toolkit has no
    // height to give the scroll bar that longer details need.
    text->SetMinSize(wxSize(detailsWidth, 5 * text->GetCharHeight()));
    top->Add(text, 1, wxEXPAND | wxALL, border);

    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    buttons->AddButton(ok);
    top->Add(buttons, 0, wxEXPAND | wxALL, border);

    buttons->Realize();
    ok->SetFocus();
    // The fit needs all the controls in place, and centring needs the size it gives.
    SetSizerAndFit(top);
    // Over the window it reports on, where it has one.
    if (style & wxCENTRE)
        Centre(wxBOTH);
}

void ZOMessageDlg::UseWarningIcon()
{
    if (m_icon)
        m_icon->SetBitmap(wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_MESSAGE_BOX));
}
