#include <derav2a/docview/d2aPreviewFrame.h>

#include <wx/display.h>
#include <wx/intl.h>
#include <wx/print.h>

wxPreviewFrame* d2aShowPreviewFrame(wxPrintPreview* preview, wxWindow* parent)
{
    // Floating on a parent needs one.
    const long style = wxDEFAULT_FRAME_STYLE | (parent ? wxFRAME_FLOAT_ON_PARENT : 0);
    const int display = parent ? wxDisplay::GetFromWindow(parent) : wxNOT_FOUND;
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const wxSize size(area.width * 4 / 5, area.height * 9 / 10);
    auto* frame =
        new wxPreviewFrame(preview, parent, _("Print Preview"), wxDefaultPosition, size, style, "frame");
    frame->Initialize();
    // Initialize lays the frame out at the size it has; the size asked for
    // again, in case the layout shrank it to its controls.
    frame->SetSize(size);
    if (parent)
        frame->CentreOnParent(wxBOTH);
    else
        frame->Centre(wxBOTH);
    frame->Show();
    frame->Raise();
    if (wxWindow* page = preview->GetCanvas())
        page->SetFocus();
    return frame;
}
