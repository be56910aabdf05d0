/*
 * Turns two typed numbers into an absolute point and hands it on in one of two ways. The entry,
 * radio and checkbox events lead to CalcCoord, which reads the controls afresh, stores the point
 * in m_x and m_y and prints it in the result field. Apply works the point out once more; a modal
 * dialog then closes and leaves the point to GetX and GetY, a modeless one submits a cursor
 * command to the active drawing. BuildControls must have run before CalcCoord, which uses the
 * controls without testing them.
 */
#include <derav2a/canvas/src/snap/d2aCoordinateEntry.h>

#include <derav2a/general/d2aNumberText.h>

#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCoordinateEntry, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCoordinateEntry, wxDialog)
    EVT_TEXT(d2aCoordinateEntry::ID_FIRST, d2aCoordinateEntry::OnEntry)
    EVT_TEXT(d2aCoordinateEntry::ID_SECOND, d2aCoordinateEntry::OnEntry)
    EVT_RADIOBOX(d2aCoordinateEntry::ID_CART_POLAR, d2aCoordinateEntry::OnCartPolar)
    EVT_RADIOBOX(d2aCoordinateEntry::ID_ABS_REL, d2aCoordinateEntry::OnEntry)
    EVT_CHECKBOX(d2aCoordinateEntry::ID_SNAP, d2aCoordinateEntry::OnEntry)
    EVT_BUTTON(d2aCoordinateEntry::ID_HIDE, d2aCoordinateEntry::OnHide)
    EVT_BUTTON(d2aCoordinateEntry::ID_CANCEL, d2aCoordinateEntry::OnHide)
    EVT_BUTTON(d2aCoordinateEntry::ID_APPLY, d2aCoordinateEntry::OnApply)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The whole number the entry starts with, as a decimal integer: "12mm"
    // is 12, "12.7" is 12; text that starts with none counts as 0. The
    // result field shows the point this gives before it is used.
    double EntryNumber(const wxTextCtrl* entry)
    {
        std::int64_t value = 0;
        return d2aTextToNumber(entry->GetValue(), value, d2aNumberEnd::Prefix) ? double(value) : 0;
    }

} // namespace

// BuildControls reads m_modal to choose the buttons, so the flag is set in the initialiser list,
// ahead of the callback.
d2aCoordinateEntry::d2aCoordinateEntry(wxWindow* parent, wxWindowID id, bool modal, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
    : m_modal(modal)
{
    d2aCreateToolDialog(
        *this, parent, id, caption, pos, size, style, [this] { BuildControls(); }, true);
}

void d2aCoordinateEntry::BuildControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxALL, 1);

    // The entries are children of the static box itself, not of the dialog, as wxWidgets wants for
    // controls laid out inside a wxStaticBoxSizer.
    auto* coordinates = new wxStaticBoxSizer(wxVERTICAL, this, _("Coordinates"));
    wxWindow* box = coordinates->GetStaticBox();
    row->Add(coordinates, 1, wxGROW);
    auto* entries = new wxBoxSizer(wxHORIZONTAL);
    coordinates->Add(entries, 0, wxGROW | wxALL, 5);
    m_firstLabel = new wxStaticText(box, wxID_STATIC, _("X"));
    entries->Add(m_firstLabel, 0, wxALL, 5);
    m_first = new wxTextCtrl(box, ID_FIRST);
    entries->Add(m_first, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_secondLabel = new wxStaticText(box, wxID_STATIC, _("Y"));
    entries->Add(m_secondLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_second = new wxTextCtrl(box, ID_SECOND);
    entries->Add(m_second, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* result = new wxBoxSizer(wxHORIZONTAL);
    coordinates->Add(result, 0, wxGROW | wxALL, 5);
    result->Add(new wxStaticText(box, wxID_STATIC, _("Calc Coord")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Output for the user: Apply takes m_x and m_y, not this text, and the next CalcCoord
    // overwrites whatever is typed here.
    m_result = new wxTextCtrl(box, ID_RESULT);
    result->Add(m_result, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* options = new wxBoxSizer(wxVERTICAL);
    row->Add(options, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The order is fixed by use: CalcCoord and OnCartPolar take selection 1 as polar.
    const wxString cartPolar[] = {_("&Cart"), _("&Polar")};
    m_cartPolar = new wxRadioBox(this, ID_CART_POLAR, _("Cart-Polar"), wxDefaultPosition, wxDefaultSize, 2,
                                 cartPolar, 1, wxRA_SPECIFY_ROWS);
    options->Add(m_cartPolar, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1);
    // Selection 1 means relative in CalcCoord, so these two must keep their order as well.
    const wxString absRel[] = {_("&Abs"), _("&Rel")};
    m_absRel = new wxRadioBox(this, ID_ABS_REL, _("Abs-Rel"), wxDefaultPosition, wxDefaultSize, 2, absRel, 1,
                              wxRA_SPECIFY_ROWS);
    options->Add(m_absRel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1);
    m_snap = new wxCheckBox(this, ID_SNAP, _("Use Snapping"));
    options->Add(m_snap, 0, wxALIGN_CENTER_HORIZONTAL);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    if (!m_modal)
        buttons->Add(new wxButton(this, ID_HIDE, _("Hide")), 0, wxALIGN_CENTER_VERTICAL);
    auto* apply = new wxButton(this, ID_APPLY, m_modal ? _("Oke") : _("Apply"));
    // Enter confirms the modal form as its OK does.
    if (m_modal)
        apply->SetDefault();
    buttons->Add(apply, 0, wxALIGN_CENTER_VERTICAL);
    buttons->Add(new wxButton(this, ID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL);
    // Escape does what Cancel does; the toolkit only knows its own cancel id.
    SetEscapeId(ID_CANCEL);
}

// Polar entries 90 and 10 give cos(90°) * 10, about 0, and sin(90°) * 10 = 10. If relative is
// chosen with the cursor at (5, 5), the point becomes about (5, 15).
void d2aCoordinateEntry::CalcCoord()
{
    const double a = EntryNumber(m_first);
    const double b = EntryNumber(m_second);
    const bool polar = m_cartPolar->GetSelection() == 1;
    const bool relative = m_absRel->GetSelection() == 1;
    d2aHabitat* habitat = d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
    // A relative point without a habitat is counted from (0, 0), so it equals the absolute one.
    const wxPoint2DDouble from = relative && habitat ? habitat->GetCursorPosition() : wxPoint2DDouble(0, 0);
    const double angle = a * M_PI / 180;
    m_x = (polar ? std::cos(angle) * b : a) + from.m_x;
    m_y = (polar ? std::sin(angle) * b : b) + from.m_y;
    // ChangeValue raises no text event. The text is rounded to six significant digits, while m_x
    // and m_y keep the full value.
    m_result->ChangeValue(wxString::Format(" x = %lg, y = %lg", m_x, m_y));
}

void d2aCoordinateEntry::OnEntry(wxCommandEvent&)
{
    CalcCoord();
}

// The typed numbers stay and are read in the new sense: 90 and 10 change from x and y to angle and
// radius. The labels differ in width, hence the new fit of the dialog.
void d2aCoordinateEntry::OnCartPolar(wxCommandEvent&)
{
    const bool polar = m_cartPolar->GetSelection() == 1;
    m_firstLabel->SetLabel(polar ? "Ang" : "X");
    m_secondLabel->SetLabel(polar ? "Radius" : "Y");
    GetSizer()->Fit(this);
    CalcCoord();
}

// Serves Hide, Cancel and Escape. EndModal is valid only while a modal loop runs, so the actual
// state is asked here; a hidden modeless dialog keeps its entries for the next showing.
void d2aCoordinateEntry::OnHide(wxCommandEvent&)
{
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

// The point is worked out again because the cursor may have moved since the last entry. A relative
// 10 shown as 15 with the cursor at 5 becomes 30 once the cursor stands at 20.
void d2aCoordinateEntry::OnApply(wxCommandEvent&)
{
    CalcCoord();
    if (m_modal) {
        EndModal(wxID_OK);
        return;
    }
    // The point the result field shows, as it stands: the command would
    // add the cursor position a second time to a relative one.
    d2aCommand_SetCursor::Args args;
    args.x = m_x;
    args.y = m_y;
    // Held by a counted pointer from the start, so the command is released too when there is no
    // active drawing to submit it to.
    const d2aSmrtPtr<d2aCommand> command(new d2aCommand_SetCursor(args));
    d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
    if (d2aDrawing* drawing = part ? part->GetDrawing() : nullptr)
        drawing->GetCanvasCommandProcessor()->Submit(command.Get());
}
