#include "Rgl700/simulation/ZoSimHyperlinkDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

ZoSimHyperlinkDlg::ZoSimHyperlinkDlg(wxWindow* parent, const wxString& message, const wxString& link)
    : wxDialog(parent, wxID_ANY, "Pelko2", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      m_Link(link)
{
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND);
    const wxBitmap icon = wxArtProvider::GetBitmap(wxART_WARNING, wxART_OTHER, FromDIP(wxSize(32, 32)));
    row->Add(new wxStaticBitmap(this, wxID_STATIC, icon), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2 * b);

    auto* text = new wxBoxSizer(wxVERTICAL);
    row->Add(text, 1, wxEXPAND | wxALL, b);
    text->Add(new wxStaticText(this, wxID_STATIC, message), 0, wxLEFT | wxRIGHT | wxTOP, b);
    auto* hyperlink = new wxHyperlinkCtrl(this, wxID_ANY, link, link, wxDefaultPosition, wxDefaultSize,
                                          wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxBORDER_NONE);
    text->Add(hyperlink, 0, wxLEFT | wxRIGHT | wxBOTTOM, b);
    hyperlink->Bind(wxEVT_HYPERLINK, &ZoSimHyperlinkDlg::OnLink, this);

    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    // The keyboard starts on OK, not on the link before it: Enter ends the
    // notice as in every other message box.
    ok->SetFocus();
    buttons->AddButton(ok);
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxTOP | wxBOTTOM, b);

    top->Fit(this);
    Centre(wxBOTH);
}

ZoSimHyperlinkDlg::Opener& ZoSimHyperlinkDlg::LinkOpener()
{
    static Opener opener = [](const wxString& link) { return wxLaunchDefaultBrowser(link); };
    return opener;
}

void ZoSimHyperlinkDlg::OnLink(wxHyperlinkEvent&)
{
    if (!m_Link.empty())
        LinkOpener()(m_Link);
}
