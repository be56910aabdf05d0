/*
 * Splits the making of a dialog so that its controls are built between creating the window and
 * sizing it.
 */
#include <derav2a/canvas/src/dialogs/d2aToolDialog.h>

#include <wx/sizer.h>

void d2aCreateToolDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style,
                         const std::function<void()>& buildControls, bool fit)
{
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    dialog.wxDialog::Create(parent, id, title, pos, size, style, wxDialogNameStr);
    // Has to give the dialog a sizer, which the lines below use.
    buildControls();
    if (fit)
        dialog.GetSizer()->Fit(&dialog);
    dialog.GetSizer()->SetSizeHints(&dialog);
    dialog.Centre(wxBOTH);
}
