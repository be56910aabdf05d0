#include "project/ImageResolutionDlg.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>
#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(ImageResolutionDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(ImageResolutionDlg, wxDialog)
    EVT_SPINCTRL(ImageResolutionDlg::WidthId, ImageResolutionDlg::OnSpin)
    EVT_TEXT(ImageResolutionDlg::WidthId, ImageResolutionDlg::OnSizeChange)
    EVT_SPINCTRL(ImageResolutionDlg::HeightId, ImageResolutionDlg::OnSpin)
    EVT_TEXT(ImageResolutionDlg::HeightId, ImageResolutionDlg::OnSizeChange)
    EVT_BUTTON(wxID_OK, ImageResolutionDlg::OnOK)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

// Shared by every dialog of the run; only a confirmed dialog changes them.
struct ImageResolutionLast {
    std::int32_t entry = ImageResolutionDlg::WidthSetLast;
    std::int32_t width = 1024;
    std::int32_t height = -1;
};

ImageResolutionLast& ImageResolutionShared()
{
    static ImageResolutionLast last;
    return last;
}

} // namespace

void ImageResolutionDlg::ResetLastEntry()
{
    ImageResolutionShared() = ImageResolutionLast();
}

ImageResolutionDlg::ImageResolutionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    const wxString heading = _("Größe:");
    top->Add(new wxStaticText(this, wxID_ANY, heading), 0, wxALL, 5);
    // Wide enough that the whole title shows.
    top->Add(GetTextExtent(title + " " + heading).x + 30, 0);
    auto* grid = new wxFlexGridSizer(3, 5, 5);
    const wxString pixel = wxGetTranslation("Pixel", "Pixel", 50);
    m_width = new wxSpinCtrl(this, WidthId, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                             10000, 800);
    m_height = new wxSpinCtrl(this, HeightId, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                              0, 10000, 600);
    d2aRefuseDecimalMark(*m_width);
    d2aRefuseDecimalMark(*m_height);
    for (const auto& [label, control] : {std::pair{_("Breite:"), m_width}, std::pair{_("Höhe:"), m_height}}) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control);
        grid->Add(new wxStaticText(this, wxID_ANY, pixel), 0, wxALIGN_CENTER_VERTICAL);
    }
    top->Add(grid, 0, wxALL, 5);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK);
    ok->SetDefault();
    // At the button, so that it comes before the sides' own check of their
    // range at the dialog: a click and Enter both go through the button.
    ok->Bind(wxEVT_BUTTON, &ImageResolutionDlg::OnLeastSize, this);
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(top);
    Centre();
}

int ImageResolutionDlg::GetImageWidth() const
{
    return m_width ? m_width->GetValue() : 0;
}

int ImageResolutionDlg::GetImageHeight() const
{
    return m_height ? m_height->GetValue() : 0;
}

void ImageResolutionDlg::SetAreaSize(double w, double h)
{
    // An empty side counts as 1000 drawing units.
    w = w == 0 ? 1000 : w;
    h = h == 0 ? 1000 : h;
    m_areaWidth = w;
    m_areaHeight = h;
    int maxWidth = 10000, maxHeight = 10000;
    if (w > h) {
        m_minWidth = 10;
        maxHeight = Rounded(h / (w / 10000));
        m_minHeight = Rounded(h / (w / 10));
    } else {
        maxWidth = Rounded(w / (h / 10000));
        m_minWidth = Rounded(w / (h / 10));
        m_minHeight = 10;
    }
    if (m_minHeight < 1) {
        m_minHeight = 1;
        m_minWidth = Rounded(w / h);
    }
    if (m_minWidth < 1) {
        m_minWidth = 1;
        m_minHeight = Rounded(h / w);
    }
    // Each side's range is the one its field tells and OK checks: the least
    // image, up to the greatest.
    m_width->SetRange(m_minWidth, std::max(m_minWidth, maxWidth));
    m_height->SetRange(m_minHeight, std::max(m_minHeight, maxHeight));
    const ImageResolutionLast& last = ImageResolutionShared();
    m_lastEntry = last.entry;
    if (last.entry == HeightSetLast && last.height > 0) {
        m_enteredWidth = -1;
        m_enteredHeight = last.height;
        m_width->SetValue(Rounded(w / (h / last.height)));
        m_height->SetValue(last.height);
    } else {
        m_lastEntry = WidthSetLast;
        m_enteredWidth = last.width;
        m_enteredHeight = -1;
        m_width->SetValue(last.width);
        m_height->SetValue(Rounded(h / (w / last.width)));
    }
}

void ImageResolutionDlg::OnSizeChange(wxCommandEvent& event)
{
    // Setting the other side sends its own change, which must not come back.
    if (m_updating || m_areaWidth <= 0 || m_areaHeight <= 0 || !m_width || !m_height)
        return;
    m_updating = true;
    // Only a number of the side's range sets the other side: the toolkit
    // would read 1000 of a 20000 on its way, or the least width of a 5.
    const std::optional<double> shown = d2aNumberShown(event.GetId() == WidthId ? *m_width : *m_height);
    if (!shown) {
        m_updating = false;
        return;
    }
    if (event.GetId() == WidthId) {
        const int v = int(*shown);
        m_enteredWidth = v;
        m_enteredHeight = -1;
        m_lastEntry = WidthSetLast;
        // A width of 0 gives no proportion; the height stays.
        if (v > 0)
            m_height->SetValue(Rounded(m_areaHeight / (m_areaWidth / v)));
    } else if (event.GetId() == HeightId) {
        const int v = int(*shown);
        m_enteredHeight = v;
        m_enteredWidth = -1;
        m_lastEntry = HeightSetLast;
        if (v > 0)
            m_width->SetValue(Rounded(m_areaWidth / (m_areaHeight / v)));
    }
    m_updating = false;
}

bool ImageResolutionDlg::IsBelowLeast(const wxSpinCtrl& side)
{
    double number = 0;
    return side.GetMin() > 0 && d2aReadFieldNumber(side.GetTextValue(), 0, 0, side.GetMin() - 1, number);
}

void ImageResolutionDlg::OnLeastSize(wxCommandEvent& event)
{
    // A side too small for the image is told by the least image the area's
    // proportion gives, not by the side's range, which starts at the same
    // least size: one refusal, one message. The side shows what it keeps.
    for (wxSpinCtrl* side : {m_width, m_height}) {
        if (!side || !IsBelowLeast(*side))
            continue;
        d2aShowSpinText(*side, wxString::Format("%d", side->GetValue()));
        wxMessageBox(
            wxString::Format(_("Das Bild muss mindestes %i x %i Pixel groß sein."), m_minWidth, m_minHeight),
            "Pelko2", wxOK | wxCENTRE, this);
        side->SetFocus();
        side->SetSelection(-1, -1);
        return;
    }
    event.Skip();
}

void ImageResolutionDlg::OnOK(wxCommandEvent& event)
{
    // A side that is no whole number of its range is told with the range,
    // never clamped into it.
    if (!d2aCheckNumber(*m_width) || !d2aCheckNumber(*m_height))
        return;
    SetReturnCode(wxID_OK);
    ImageResolutionShared() = {m_lastEntry, m_enteredWidth, m_enteredHeight};
    event.Skip();
}
