/*
 * Turns the numbers and choices in a dialog into one affine matrix and, in the modeless form,
 * submits it as a command on the active drawing. The constructor builds the controls once;
 * pressing Apply runs BuildTransform, which reads them and stores the result in m_transform. From
 * there m_modal decides: the modal form ends with wxID_OK and leaves the matrix for its caller to
 * fetch, while the modeless form looks up the active drawing and submits the transform itself.
 */
#include <derav2a/canvas/src/transdlg/d2aTransDlg.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/dialogs/d2aFieldNumber.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/general/d2aNoChoiceButton.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <cmath>

// Creation by class name runs only the default constructor, so the control pointers of such an
// object stay null.
wxIMPLEMENT_DYNAMIC_CLASS(d2aTransDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aTransDlg, wxDialog)
    EVT_BUTTON(d2aTransDlg::ID_APPLY, d2aTransDlg::OnApply)
    EVT_BUTTON(d2aTransDlg::ID_HIDE, d2aTransDlg::OnHide)
wxEND_EVENT_TABLE();
// clang-format on

d2aTransDlg::d2aTransDlg(wxWindow* parent, bool modal, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : m_modal(modal)
{
    // m_modal is already set by the initialiser list here, which matters because CreateControls
    // reads it to choose the buttons.
    d2aCreateToolDialog(*this, parent, id, title.empty() ? _("transform") : title, pos, size, style,
                        [this] { CreateControls(); });
}

// The field becomes a child of the static box, and the sizer only places it. The starting text has
// to parse as a number, because BuildTransform reads untouched fields too.
wxTextCtrl* d2aTransDlg::AddField(wxWindow* box, wxSizer* sizer, wxWindowID id, const wxString& value,
                                  const wxString& help, const wxString& name)
{
    auto* field =
        new wxTextCtrl(box, id, value, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, name);
    field->SetToolTip(help);
    field->SetHelpText(help);
    sizer->Add(field, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    return field;
}

void d2aTransDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* move = new wxStaticBoxSizer(wxVERTICAL, this, _("Move (x,y)"));
    m_moveX = AddField(move->GetStaticBox(), move, ID_MOVE_X, "0", _("Move by x"), "x");
    m_moveY = AddField(move->GetStaticBox(), move, ID_MOVE_Y, "0", _("Move by y"), "y");
    top->Add(move, 0, wxALL, 2);

    auto* scale = new wxStaticBoxSizer(wxVERTICAL, this, _("Scale (x,y)"));
    m_scaleX =
        AddField(scale->GetStaticBox(), scale, ID_SCALE_X, "1", _("Scale in x with this value"), "scalex");
    m_scaleY =
        AddField(scale->GetStaticBox(), scale, ID_SCALE_Y, "1", _("Scale in y with this value"), "scaley");
    top->Add(scale, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* mirror = new wxStaticBoxSizer(wxVERTICAL, this, _("Mirror"));
    const auto check = [&](wxWindowID id, const wxString& label, const wxString& help, const wxString& name) {
        auto* box = new wxCheckBox(mirror->GetStaticBox(), id, label, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, name);
        box->SetToolTip(help);
        box->SetHelpText(help);
        mirror->Add(box, 0, wxALL, 2);
        return box;
    };
    m_vertical = check(ID_VERTICAL, _("Vertical"), _("Mirror on vertical axis"), "vertical");
    m_horizontal = check(ID_HORIZONTAL, _("Horizontal"), _("Mirror the object on horizontal"), "horizontal");
    top->Add(mirror, 0, wxALL, 2);

    auto* rotate = new wxStaticBoxSizer(wxVERTICAL, this, _("Rotate"));
    wxWindow* rotateBox = rotate->GetStaticBox();
    m_angle = new wxTextCtrl(rotateBox, ID_ANGLE, "0", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "rotateangle");
    m_angle->SetToolTip(_("Rotate object by this angle"));
    m_angle->SetHelpText(_("Rotate object by this angle"));
    rotate->Add(m_angle, 0, wxALL, 2);
    // Neither sense is chosen at first: the angle turns counter-clockwise
    // unless Clockwise is chosen.
    d2aNoChoiceButton(rotateBox);
    m_clockwise = new wxRadioButton(rotateBox, ID_CLOCKWISE, _("Clockwise"), wxDefaultPosition, wxDefaultSize,
                                    0, wxDefaultValidator, "clockwise");
    m_clockwise->SetToolTip(_("Rotate clockwise"));
    m_clockwise->SetHelpText(_("Rotate clockwise"));
    rotate->Add(m_clockwise, 0, wxALL, 2);
    m_counterClockwise =
        new wxRadioButton(rotateBox, ID_COUNTER_CLOCKWISE, _("Counter clockwise"), wxDefaultPosition,
                          wxDefaultSize, 0, wxDefaultValidator, "counterclockwise");
    m_counterClockwise->SetToolTip(_("Rotate counter clockwise"));
    rotate->Add(m_counterClockwise, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    top->Add(rotate, 0, wxALL, 2);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const auto button = [&](wxWindowID id, const wxString& label, const wxString& tip, const wxString& help,
                            const wxString& name) {
        auto* made =
            new wxButton(this, id, label, wxDefaultPosition, wxSize(50, -1), 0, wxDefaultValidator, name);
        made->SetToolTip(tip);
        made->SetHelpText(help);
        buttons->Add(made, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    };
    // Both forms use the same two ids and differ only in labels and tips, so one event table
    // serves them, and OnApply and OnHide test m_modal themselves.
    if (m_modal) {
        button(ID_HIDE, _("Cancel"), _("Cancel this dialog"), _("Cancel this action"), "hide");
        button(ID_APPLY, _("Oke"), _("Apply transform"), _("Apply transform"), "apply");
    } else {
        button(ID_HIDE, _("Hide"), _("Hide this dialog"), _("Hide this dialog"), "hide");
        button(ID_APPLY, _("Apply"), _("Apply transform"), _("Apply transform"), "apply");
    }
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Escape does what the button of this id does (Cancel, or Hide in the
    // modeless form); the toolkit only knows its own cancel id.
    SetEscapeId(ID_HIDE);
}

// The five numbers are read into locals first and m_transform is assigned only at the end, so a
// rejected entry leaves the matrix of the last good call in place.
bool d2aTransDlg::BuildTransform()
{
    double dx = 0, dy = 0, angle = 0, sx = 1, sy = 1;
    if (!d2aFieldNumber(m_moveX, dx) || !d2aFieldNumber(m_moveY, dy) || !d2aFieldNumber(m_angle, angle) ||
        !d2aFieldNumber(m_scaleX, sx) || !d2aFieldNumber(m_scaleY, sy) || sx == 0 || sy == 0) {
        wxMessageBox(_("Each field needs a number, and a scale other than 0"), _("transform"),
                     wxOK | wxICON_INFORMATION, this);
        return false;
    }
    d2aAffineMatrix matrix;
    matrix.Mirror(m_vertical->GetValue(), m_horizontal->GetValue());
    matrix.Translate(dx, dy);
    // Counter-clockwise counts as positive: 30 with Clockwise chosen goes in as -30, and with the
    // other button or neither it stays 30.
    matrix.Rotate(m_clockwise->GetValue() ? -angle : angle, 0, 0);
    // Scaling about the move vector keeps the move itself from being scaled. With a move of 10, a
    // scale of 2 and no rotation, the point x = 3 goes to 13 and then to 10 + 2 * 3 = 16, not to
    // 26.
    matrix.Scale(sx, sy, dx, dy);
    m_transform = matrix;
    return true;
}

// When BuildTransform fails, the user has been told and the dialog stays open for a correction.
void d2aTransDlg::OnApply(wxCommandEvent&)
{
    if (!BuildTransform())
        return;
    if (m_modal) {
        EndModal(wxID_OK);
        return;
    }
    // The active part is looked up at each press, since a modeless dialog can stay open while the
    // user changes views. Without a part, a drawing or a shown object, only m_transform has
    // changed.
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    d2aDrawing* drawing = part ? part->GetDrawing() : nullptr;
    if (drawing && part->GetShowObject())
        drawing->GetCanvasCommandProcessor()->Submit(new d2aCommand_TransformMask(
            part->GetShowObject(), m_transform, d2aCanvasOFlags::Selected, true));
}

// Hiding keeps the modeless window and its field values for the next showing. The modal form ends
// with wxID_CANCEL, which its caller can tell from the wxID_OK of OnApply.
void d2aTransDlg::OnHide(wxCommandEvent&)
{
    if (m_modal)
        EndModal(wxID_CANCEL);
    else
        Hide();
}
