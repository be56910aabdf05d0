#include "common/DialogAbout.h"
#include "common/ZOTranslation.h"

#include "common/Version.h"

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace
{

constexpr int kNoticeYear = 2026;
const char* const kMakerName = "Pelko Regeltechnik GmbH";
const char* const kMakerWeb = "https://www.pelko-regeltechnik.example";

// The program's icon from the art folder, where the main window takes it
// from too; empty space of the same size where no icon is installed. The
// main window has told already when the art folder is unknown.
wxStaticBitmap* AppIcon(wxWindow* parent)
{
    // Given in DIPs; the control's own size is converted for the parent's display below.
    const wxSize size(32, 32);
    wxBitmapBundle icon;
    // Without an art folder the bundle stays empty, and the control only holds the space.
    if (!TheGeneralGlobal->d2aGetArtRoot(true, true).empty())
        icon = d2aMenuIdItem::LoadArtBitmap("AppIcon", size);
    return new wxStaticBitmap(parent, wxID_ANY, icon, wxDefaultPosition, parent->FromDIP(size));
}

wxStaticText* BoldText(wxWindow* parent, const wxString& text)
{
    auto* label =
        new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    // Derived from the parent's font, so the label keeps its face and size and differs in weight
    // only.
    label->SetFont(parent->GetFont().Bold());
    return label;
}

} // namespace

DialogAbout::DialogAbout(wxWindow* parent) : wxDialog(parent, wxID_ANY, _("Info"))
{
    const int b = FromDIP(5);
    // Nested sizers belong to the sizer they are added to, and this one to the dialog once it is
    // set.
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* head = new wxBoxSizer(wxHORIZONTAL);
    head->Add(AppIcon(this), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    wxStaticText* title = BoldText(this, "P E L K O 2");
    wxFont titleFont = title->GetFont();
    // A width of 0 lets the system choose the width that fits the height. The font is a copy, so
    // the label needs SetFont again.
    titleFont.SetPixelSize(wxSize(0, 28));
    title->SetFont(titleFont);
    // Proportion 1 gives the title the spare width and keeps the icons at the outer edges.
    head->Add(title, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 2 * b);
    head->Add(AppIcon(this), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, b);
    top->Add(head, 0, wxEXPAND | wxALL, b);

    top->Add(BoldText(this, wxString::Format(_("Version %s"), GetVersionString())), 0, wxALIGN_CENTER | wxALL,
             b);

    auto* notice = new wxBoxSizer(wxVERTICAL);
    const wxString legal =
        wxString::Format(ZOTr("© %d %s, alle Rechte vorbehalten."), kNoticeYear, kMakerName);
    notice->Add(new wxStaticText(this, wxID_ANY, legal), 0, wxTOP | wxBOTTOM, 2);
    notice->Add(new wxStaticText(this, wxID_ANY, kMakerName), 0, wxTOP | wxBOTTOM, 2);
    auto* web = new wxBoxSizer(wxHORIZONTAL);
    web->Add(new wxStaticText(this, wxID_ANY, _("Homepage:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    // Without a URL the link opens its own label.
    web->Add(new wxHyperlinkCtrl(this, wxID_ANY, kMakerWeb, wxString()), 0, wxALIGN_CENTER_VERTICAL);
    notice->Add(web, 0, wxTOP | wxBOTTOM, 2);
    top->Add(notice, 0, wxALIGN_CENTER | wxALL, b);

    top->Add(new wxStaticLine(this, wxID_ANY), 0, wxEXPAND | wxALL, b);

    // wxDialog itself closes on wxID_OK, so no handler is bound.
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    ok->SetFocus();
    top->Add(ok, 0, wxALIGN_CENTER | wxALL, b);

    // Comes after all controls were added, since the fit measures them; centring then needs the
    // final size.
    SetSizerAndFit(top);
    CentreOnParent(wxBOTH);
}
